#include "platform/PlatformServices.h"

#include <sys/utsname.h>

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

void MailComposer::OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType) {
    (void)subject;
    (void)body;
    (void)attachmentPath;
    (void)mimeType;
    engine_log("MailComposer: no mail account on this platform");
    if (m_Engine != nullptr)
        m_Engine->NotifyEmailResult(1);
}

void DeviceUtils::GetDeviceNameCode(char* buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0)
        return;
    struct utsname names;
    if (uname(&names) != 0) {
        buffer[0] = '\0';
        return;
    }
    snprintf(buffer, capacity, "%s", names.machine);
}

int DeviceUtils::GetGfxSettingsFromDevice() {
    char code[256];
    GetDeviceNameCode(code, sizeof code);
    if (code[0] == '\0') {
        engine_log("Can't find device name for graphics settings!");
        return 5;
    }
    // Model codes of the phone family carry a comma; this machine's never does.
    return 5;
}

int DeviceUtils::GetDPIFromDevice(bool* isKnown) {
    if (isKnown != nullptr)
        *isKnown = false;
    return 96;
}
