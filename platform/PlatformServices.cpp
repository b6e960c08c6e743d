/*
 * Composes a mail over several frames and reports the outcome to the engine. OpenEmail checks that
 * a mail can be sent, pauses the engine, fills the message and posts Present, which posts Finish
 * for the frame after; Finish writes the mail and undoes the pauses. m_Shown marks the time
 * between, when the three pauses are held and a second mail is refused. The posted tasks reach the
 * composer through a weak pointer, so it may be destroyed while they wait.
 */
#include "platform/PlatformServices.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "platform/host/HostFrameQueue.h"

// ---- Mail ----------------------------------------------------------------------------------------

iPhoneEmail::iPhoneEmail(HelixEngine* engine, std::unique_ptr<host::MailOutbox> outbox)
    : m_Engine(engine), m_Outbox(std::move(outbox)), m_Self(std::make_shared<iPhoneEmail*>(this)) {}

iPhoneEmail::~iPhoneEmail() {
    // From here on the weak pointers in waiting tasks no longer lock, so no task calls into the
    // destroyed composer.
    m_Self.reset();
    if (!m_Shown)
        return;
    // Closing with the sheet up loses the mail, as on the phone; the pauses are given back.
    engine_log("Mail: closed while composing; nothing was written");
    if (m_Engine != nullptr) {
        m_Engine->PauseEngineUpdates(false);
        m_Engine->PauseExternalUpdates(false);
        m_Engine->PauseDraw(false);
    }
}

// With a sheet up, Finish sends through the new outbox. A null one makes that mail fail, and the
// next OpenEmail makes the default outbox again.
void iPhoneEmail::SetOutbox(std::unique_ptr<host::MailOutbox> outbox) { m_Outbox = std::move(outbox); }

std::string iPhoneEmail::AttachmentName(const char* path) {
    if (path == nullptr)
        return {};
    const char* slash = std::strrchr(path, '/');
    const std::string name = slash != nullptr ? slash + 1 : path;
    // "/a/b.txt" gives "b.txt", while "/a.d/readme" gives nothing: the dot has to be in the last
    // component, not in a folder's name.
    if (name.find('.') == std::string::npos || name == "." || name == "..")
        return {};
    return name;
}

void iPhoneEmail::OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType) {
    if (m_Engine == nullptr)
        return;
    if (m_Shown) {
        engine_log("Mail: a mail is being composed already");
        m_Engine->NotifyEmailResult(1);
        return;
    }
    // The player folder is looked for only once a mail is asked for.
    if (m_Outbox == nullptr)
        m_Outbox = std::make_unique<host::HostMailOutbox>(host::HostMailOutbox::DefaultFolder(),
                                                          host::HostMailOutbox::DefaultOptions());
    if (!m_Outbox->CanSendMail()) {
        engine_log("Mail: no writable outbox, no mail can be sent");
        m_Engine->NotifyEmailResult(1);
        return;
    }
    // The sheet's close comes through the frame queue; a queue too full to take it would leave
    // the engine paused, so the mail fails at once instead.
    if (host::FrameQueue::Shared().Pending() + 2 > host::FrameQueue::MAX_PENDING) {
        engine_log("Mail: the frame queue is full, no mail can be sent");
        m_Engine->NotifyEmailResult(1);
        return;
    }
    // All the checks that can refuse the mail come before this point, so a refusal has no pauses
    // to undo. Each pause here is matched by one in Finish or the destructor.
    m_Engine->PauseEngineUpdates(true);
    m_Engine->PauseExternalUpdates(true);
    m_Engine->PauseDraw(true);

    m_Message = host::MailMessage{};
    m_Message.m_Subject = subject != nullptr ? subject : "";
    m_Message.m_HtmlBody = body != nullptr ? body : "";
    // A missing, refused or unnamed attachment does not stop the mail; it goes out without one.
    if (attachmentPath != nullptr && mimeType != nullptr) {
        std::string bytes, why;
        switch (host::mail_read_attachment(attachmentPath, bytes, &why)) {
        case host::MailAttachmentRead::Missing: engine_log("Attachment file: %s not found!", attachmentPath); break;
        case host::MailAttachmentRead::Refused:
            engine_log("Attachment file: %s refused: %s", attachmentPath, why.c_str());
            break;
        case host::MailAttachmentRead::Read: {
            const std::string name = AttachmentName(attachmentPath);
            if (name.empty())
                break;
            m_Message.m_HasAttachment = true;
            m_Message.m_AttachmentName = name;
            m_Message.m_MimeType = mimeType;
            m_Message.m_AttachmentBytes = std::move(bytes);
            m_Message.m_AttachmentPath = attachmentPath;
            break;
        }
        }
    }
    // Set before the task is posted, because Finish does nothing unless a sheet is shown.
    m_Shown = true;
    std::weak_ptr<iPhoneEmail*> self = m_Self;
    host::FrameQueue::Shared().Post([self] {
        if (auto alive = self.lock())
            (*alive)->Present();
    });
}

void iPhoneEmail::Present() {
    // The sheet stays up for this whole frame; the player's answer comes with the next.
    std::weak_ptr<iPhoneEmail*> self = m_Self;
    host::FrameQueue::Shared().Post([self] {
        if (auto alive = self.lock())
            (*alive)->Finish();
    });
}

void iPhoneEmail::Finish() {
    if (!m_Shown)
        return;
    std::string error;
    const bool sent = m_Outbox != nullptr && m_Outbox->Send(m_Message, &error);
    if (!sent)
        engine_log("Mail ERROR: %s", error.empty() ? "the mail could not be written" : error.c_str());
    // The message is emptied at once, so a large attachment is not kept until the next mail.
    m_Message = host::MailMessage{};
    m_Shown = false;
    m_Engine->PauseEngineUpdates(false);
    m_Engine->PauseExternalUpdates(false);
    m_Engine->PauseDraw(false);
    // Told last, when the sheet is down and the pauses are undone, so the engine can open another
    // mail from within this call.
    m_Engine->NotifyEmailResult(sent ? 0 : 1);
}
