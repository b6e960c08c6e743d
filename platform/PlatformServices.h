#pragma once
// The platform service objects the engine creates on this machine. They keep the interfaces
// of the phone's services (game centre, cloud documents, mail composer, network, device
// queries) where no such service exists here. The movie and music-library players are in
// MediaPlayers.h.

#include <cstddef>
#include <cstdint>

#include "platform/CloudManager.h"
#include "platform/SocialManager.h"

class HelixEngine;

// No game-centre service exists here: not available, never logged in.
class SocialManagerHost : public SocialManager {
public:
    SocialManagerHost(SocialEventCallback callback, void* userData) { SetCallback(callback, userData); }
};

// No cloud storage exists here: every operation keeps the base's neutral answer.
class CloudManagerHost : public CloudManager {
public:
    CloudManagerHost(CloudEventCallback callback, void* userData) { SetCallback(callback, userData); }
};

// Mail composition. No mail account exists here, so every request reports failure at once
// and nothing is paused.
class MailComposer {
public:
    explicit MailComposer(HelixEngine* engine) : m_Engine(engine) {}
    void OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType);

private:
    HelixEngine* m_Engine;
};

// The network object: every operation does nothing on this platform.
class NetworkSession {};

// Device queries.
class DeviceUtils {
public:
    // The machine's model code (uname's machine field), e.g. "x86_64".
    static void GetDeviceNameCode(char* buffer, size_t capacity);
    // The graphics settings level 0 to 5; a model code without a comma gives 5.
    static int GetGfxSettingsFromDevice();
    // Dots per inch; `isKnown` receives false when the fallback value was used.
    static int GetDPIFromDevice(bool* isKnown);
};
