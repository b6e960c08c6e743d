#pragma once
// The platform service objects the engine creates on this machine. They keep the interfaces
// of the phone's services (game centre, cloud documents, music library, movie player, mail
// composer, network) where no such service exists here. Device queries: platform/IPhoneDeviceUtils.h.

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

// Plays full-view movies; nothing in the game starts one and no movie codec exists here, so a
// request is logged and nothing plays.
class MoviePlayer {
public:
    void Play(const char* name, const char* extension);
    // True when a movie was playing.
    bool Stop();
    bool IsPlaying() const { return m_Playing; }
    void Pause() {}
    void Resume() {}

private:
    bool m_Playing = false;
};

// The device's music library; none exists here. The volume is remembered.
class MusicLibraryPlayer {
public:
    void ShowMediaPicker();
    void Pause() {}
    void Resume() {}
    bool IsPlaying() const { return false; }
    void SetVolume(float volume) { m_Volume = volume; }
    float GetVolume() const { return m_Volume; }

private:
    float m_Volume = 1.0f;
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
