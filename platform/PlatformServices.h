#pragma once
// The platform service objects the engine creates on this machine. They keep the interfaces
// of the phone's services (game centre, cloud documents, mail composer, network) where no such
// service exists here. Device queries: platform/IPhoneDeviceUtils.h. The movie and music-library
// players are in MediaPlayers.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/CloudManager.h"
#include "platform/SocialManager.h"
#include "platform/host/HostMailOutbox.h"

class HelixEngine;

// No game-centre service exists here: not available, never logged in.
class SocialManagerHost : public SocialManager {
public:
    SocialManagerHost(SocialEventCallback callback, void* userData) { SetCallback(callback, userData); }
};

// The mail composer. The sheet of this machine is the outbox (platform/host/HostMailOutbox.h):
// with no writable outbox the request fails at once and nothing is paused; otherwise the
// engine's updates, the HUD objects' updates and drawing pause while the sheet is up (one whole
// frame), then the mail is written, the three pause counts are given back and the result is
// told to the engine (failed when the write failed).
class iPhoneEmail {
public:
    // Without an outbox the host's one in the player folder is used (made at the first mail).
    explicit iPhoneEmail(HelixEngine* engine, std::unique_ptr<host::MailOutbox> outbox = nullptr);
    ~iPhoneEmail();
    iPhoneEmail(const iPhoneEmail&) = delete;
    iPhoneEmail& operator=(const iPhoneEmail&) = delete;

    // Each argument may be null. The attachment needs both a path and a MIME type.
    void OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType);
    bool IsSheetShown() const { return m_Shown; }
    host::MailOutbox* GetOutbox() const { return m_Outbox.get(); }
    void SetOutbox(std::unique_ptr<host::MailOutbox> outbox);

    // The attachment's name: the whole last path component, or "" when it holds no dot (or
    // is no name at all), which attaches nothing.
    static std::string AttachmentName(const char* path);

private:
    void Present();
    void Finish();

    HelixEngine* m_Engine;
    std::unique_ptr<host::MailOutbox> m_Outbox;
    host::MailMessage m_Message;
    bool m_Shown = false;
    // The frame tasks of a sheet hold this weakly: a composer that has gone ends nothing.
    std::shared_ptr<iPhoneEmail*> m_Self;
};

// The network object: every operation does nothing on this platform.
class NetworkSession {};
