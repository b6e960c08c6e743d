#include "platform/PlatformServices.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

void MoviePlayer::Play(const char* name, const char* extension) {
    engine_log("MoviePlayer: cannot play %s.%s on this platform", name != nullptr ? name : "",
               extension != nullptr ? extension : "");
}

bool MoviePlayer::Stop() {
    bool was = m_Playing;
    m_Playing = false;
    return was;
}

void MusicLibraryPlayer::ShowMediaPicker() { engine_log("MusicLibraryPlayer: no music library on this platform"); }

void MailComposer::OpenEmail(const char* subject, const char* body, const char* attachmentPath, const char* mimeType) {
    (void)subject;
    (void)body;
    (void)attachmentPath;
    (void)mimeType;
    engine_log("MailComposer: no mail account on this platform");
    if (m_Engine != nullptr)
        m_Engine->NotifyEmailResult(1);
}
