/*
 * Answers questions about a device from its hardware model code and passes pictures to the host's
 * photo library. The queries about this machine read its code through uname and hand it to the two
 * table lookups, which take any other code as well. The main screen's scale is shared state set
 * from outside, and it matters to the density when the code is not in the table. A picture is
 * saved inside the call, but its completion goes through the frame queue, so the engine hears the
 * result after the caller does.
 */
#include "platform/IPhoneDeviceUtils.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/HostPhotoLibrary.h"

namespace {

// The family is compared whole with the text before the comma, so "iPhone10,1" does not match
// "iPhone1" and ends at level 5.
struct GfxLevel {
    const char* m_Family;
    int m_Level;
};

// Compared in this order; "iPhone1" is told apart by its model number.
const GfxLevel GFX_LEVELS[] = {
    {"iPhone5", 5}, {"iPhone4", 4}, {"iPhone3", 3}, {"iPhone2", 2}, {"iPhone1", 0}, {"iPod5", 5}, {"iPod4", 3},
    {"iPod3", 2},   {"iPod2", 1},   {"iPod1", 0},   {"iPad3", 5},   {"iPad2", 4},   {"iPad1", 2},
};

struct Density {
    const char* m_Code;
    int m_Dpi;
};

// Codes are compared whole, model number included: an unlisted model of a listed family, such as
// "iPad2,2", takes the fallback calculation.
const Density DENSITIES[] = {
    {"iPad1,1", 132},   {"iPad2,1", 132},   {"iPad2,5", 163},   {"iPad2,6", 163},   {"iPad2,7", 163},
    {"iPhone2,1", 163}, {"iPad3,1", 264},   {"iPad3,4", 264},   {"iPad4,1", 264},   {"iPad4,2", 264},
    {"iPad6,7", 264},   {"iPad6,8", 264},   {"iPad4,4", 326},   {"iPad4,5", 326},   {"iPad4,6", 326},
    {"iPad4,7", 326},   {"iPad4,8", 326},   {"iPad4,9", 326},   {"iPad5,1", 326},   {"iPad5,2", 326},
    {"iPhone3,1", 326}, {"iPhone4,1", 326}, {"iPhone5,2", 326}, {"iPhone5,4", 326}, {"iPhone6,1", 326},
    {"iPhone7,2", 326}, {"iPhone8,1", 326}, {"iPhone7,1", 401}, {"iPhone8,2", 401},
};
// A row added or removed needs DENSITY_TABLE_ENTRIES changed with it, or the build stops here.
static_assert(sizeof DENSITIES / sizeof DENSITIES[0] == IPhoneDeviceUtils::DENSITY_TABLE_ENTRIES);

float s_MainScreenScale = 1.0f;

}  // namespace

std::string IPhoneDeviceUtils::GetDeviceName() {
    struct utsname names;
    if (uname(&names) != 0)
        return {};
    return std::string(names.machine, strnlen(names.machine, sizeof names.machine));
}

void IPhoneDeviceUtils::GetDeviceNameCode(char* buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0)
        return;
    // At most capacity - 1 characters are kept before the zero: 8 bytes hold "iPad4,4" whole but
    // cut "iPhone4,1" to "iPhone4".
    snprintf(buffer, capacity, "%s", GetDeviceName().c_str());
}

int IPhoneDeviceUtils::GetGfxSettingsFromDevice() { return GfxSettingsForCode(GetDeviceName().c_str()); }

int IPhoneDeviceUtils::GetDPIFromDevice(bool* isKnown) {
    return DensityForCode(GetDeviceName().c_str(), GetUserInterfaceIdiom(), GetMainScreenScale(), isKnown);
}

void IPhoneDeviceUtils::SetMainScreenScale(float scale) {
    s_MainScreenScale = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

float IPhoneDeviceUtils::GetMainScreenScale() { return s_MainScreenScale; }

int IPhoneDeviceUtils::GfxSettingsForCode(const char* code) {
    if (code == nullptr || code[0] == '\0') {
        engine_log("Can't find device name for graphics settings!");
        return 5;
    }
    const char* comma = std::strchr(code, ',');
    if (comma == nullptr)
        return 5;  // one part: the simulators and this machine
    const std::string family(code, size_t(comma - code));
    for (const GfxLevel& row : GFX_LEVELS) {
        if (family != row.m_Family)
            continue;
        // The model number decides here, so the row's own level is not used: "iPhone1,2" gives 1
        // and "iPhone1,1" gives 0.
        if (family == "iPhone1")
            return std::strcmp(comma + 1, "2") == 0 ? 1 : 0;
        return row.m_Level;
    }
    return 5;
}

int IPhoneDeviceUtils::DensityForCode(const char* code, int idiom, float scale, bool* isKnown) {
    const char* name = code != nullptr ? code : "";
    for (const Density& row : DENSITIES)
        if (std::strcmp(name, row.m_Code) == 0) {
            if (isKnown != nullptr)
                *isKnown = true;
            return row.m_Dpi;
        }
    engine_log("Device Code %s not found, fallback DPI calc used", name);
    const float base = idiom == DEVICE_IDIOM_PAD                                      ? 132.0f
                       : idiom == DEVICE_IDIOM_PHONE || idiom == DEVICE_IDIOM_UNKNOWN ? 163.0f
                                                                                      : 160.0f;
    // A scale that is not a sensible number counts as 1, so the density stays a plain integer.
    const float times = std::isfinite(scale) && scale > 0.0f && scale < 64.0f ? scale : 1.0f;
    if (isKnown != nullptr)
        *isKnown = false;
    // The cast drops the fraction: a phone at scale 1.5 gives 244 from 244.5, and a desktop at
    // scale 2 gives 320. The limit on the scale keeps the product well inside an int.
    return int(base * times);
}

bool IPhoneDeviceUtils::SaveImageToPhotos(const void* pixels, int length, int width, int height) {
    std::string error;
    bool saved = false;
    // Checked before the cast to size_t, which would turn a negative length into a huge one.
    if (length < 0)
        error = "the picture's length is negative";
    else
        saved = host::HostPhotoLibrary::Shared().Save(static_cast<const uint8_t*>(pixels), size_t(length), width,
                                                      height, nullptr, &error);
    // A failure leaves here with some text for the log. The task posted below keeps its own copy
    // of it, because this local is gone when the task runs.
    if (!saved && error.empty())
        error = "the picture could not be written";
    // The platform's library answers later; this one answers on the next frame as well.
    host::FrameQueue::Shared().Post([saved, error] { OnImageSavingFinished(saved ? nullptr : error.c_str()); });
    return saved;
}

void IPhoneDeviceUtils::OnImageSavingFinished(const char* error) {
    engine_log("Image Saving finished");
    if (error != nullptr)
        engine_log("Image Saving ERROR encountered: %s", error);
    // The completion runs a frame later, when there may be no engine; the result is then only
    // logged.
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->NotifyImageSaved(error != nullptr ? 1 : 0);
}
