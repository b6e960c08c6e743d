// The platform engine's service members: music library, network, movie player and mail
// composer, and the system language. Each forwarder does nothing (and answers false or 0)
// when its member does not exist.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/HelixEngineiPhone.h"
#include "platform/MediaPlayers.h"
#include "platform/PlatformServices.h"

namespace {

// The library's picker holds the engine still while it is shown, and its music replaces the
// game's own track.
class EngineMusicPickerHost : public MusicPickerHost {
public:
    // Keeps a reference, so the engine must outlive this object; the engine deletes it in
    // ReleaseNetworkAndMusicLibrary.
    explicit EngineMusicPickerHost(HelixEngineiPhone& engine) : m_Engine(engine) {}
    void PauseCounts() override { Move(true); }
    void ResumeCounts() override { Move(false); }
    void StopGameTrack() override { m_Engine.StopMusic(); }

private:
    // Pausing and resuming share this one path so that the same three switches are moved both
    // ways. A switch set on one side only would leave part of the engine held after the picker
    // closes.
    void Move(bool pause) {
        m_Engine.PauseEngineUpdates(pause);
        m_Engine.PauseExternalUpdates(pause);
        m_Engine.PauseDraw(pause);
    }
    HelixEngineiPhone& m_Engine;
};

}  // namespace

// Each member is made only if its pointer is still null, so a repeated call fills in what is
// missing and leaves the rest alone.
void HelixEngineiPhone::CreatePlatformMembers() {
    // The music library exists only with a view and a configured source that holds tracks.
    if (m_pView != nullptr && m_pMusicLibrary == nullptr) {
        // The host must exist before the player, which is created with a reference to it. If a
        // former call made the host but got no player, that host is used again.
        if (m_pMusicPickerHost == nullptr)
            m_pMusicPickerHost = new EngineMusicPickerHost(*this);
        // release() hands ownership to the raw pointer, which ReleaseNetworkAndMusicLibrary later
        // deletes. A null result is kept as it is and makes HasMusicLibraryPlayer answer false.
        m_pMusicLibrary = iPhoneiPodMusicPlayer::Create(music_library_source(), *m_pMusicPickerHost).release();
    }
    if (m_pNetwork == nullptr)
        m_pNetwork = new NetworkSession();
    // The callback captures this engine, so the player must be deleted before the engine is gone.
    if (m_pMoviePlayer == nullptr)
        m_pMoviePlayer = new iPhoneMoviePlayer([this] { NotifyMovieFinished(); });
    if (m_pEmail == nullptr)
        m_pEmail = new iPhoneEmail(this);
}

// The pointers are cleared after each delete, so a second call does no harm and the forwarders
// fall back to their null answers.
void HelixEngineiPhone::ReleaseNetworkAndMusicLibrary() {
    delete m_pNetwork;
    m_pNetwork = nullptr;
    // The player goes before its host because it was created with a reference to the host.
    delete m_pMusicLibrary;
    m_pMusicLibrary = nullptr;
    delete m_pMusicPickerHost;
    m_pMusicPickerHost = nullptr;
}

void HelixEngineiPhone::UpdatePlatformMembers(float dt) {
    if (m_pMoviePlayer != nullptr)
        m_pMoviePlayer->Update(dt);
    if (m_pMusicLibrary != nullptr)
        m_pMusicLibrary->Update();
}

void HelixEngineiPhone::ReleaseMovieAndMail() {
    delete m_pMoviePlayer;
    m_pMoviePlayer = nullptr;
    delete m_pEmail;
    m_pEmail = nullptr;
}

bool HelixEngineiPhone::HasMusicLibraryPlayer() { return m_pMusicLibrary != nullptr; }

void HelixEngineiPhone::ShowMediaPicker() {
    if (m_pMusicLibrary != nullptr)
        m_pMusicLibrary->ShowMediaPicker();
}

void HelixEngineiPhone::PauseMusicLibrary() {
    if (m_pMusicLibrary != nullptr)
        m_pMusicLibrary->Pause();
}

void HelixEngineiPhone::ResumeMusicLibrary() {
    if (m_pMusicLibrary != nullptr)
        m_pMusicLibrary->Resume();
}

bool HelixEngineiPhone::IsMusicLibraryPlaying() { return m_pMusicLibrary != nullptr && m_pMusicLibrary->IsPlaying(); }

void HelixEngineiPhone::SetMusicLibraryVolume(float volume) {
    if (m_pMusicLibrary != nullptr)
        m_pMusicLibrary->SetVolume(volume);
}

float HelixEngineiPhone::GetMusicLibraryVolume() {
    return m_pMusicLibrary != nullptr ? m_pMusicLibrary->GetVolume() : 0.0f;
}

void HelixEngineiPhone::PlayMovie(const char* name, const char* extension) {
    if (m_pMoviePlayer != nullptr)
        m_pMoviePlayer->Play(name, extension);
}

bool HelixEngineiPhone::IsMoviePlaying() { return m_pMoviePlayer != nullptr && m_pMoviePlayer->IsPlaying(); }

bool HelixEngineiPhone::StopMovie() { return m_pMoviePlayer != nullptr && m_pMoviePlayer->Stop(); }

void HelixEngineiPhone::PauseMovie() {
    if (m_pMoviePlayer != nullptr)
        m_pMoviePlayer->Pause();
}

void HelixEngineiPhone::ResumeMovie() {
    if (m_pMoviePlayer != nullptr)
        m_pMoviePlayer->Resume();
}

void HelixEngineiPhone::OpenEmail(const char* subject, const char* body, const char* attachmentPath,
                                  const char* mimeType) {
    if (m_pEmail != nullptr)
        m_pEmail->OpenEmail(subject, body, attachmentPath, mimeType);
}

// From the first preferred locale of the environment: "en" gives 3 with the country "GB",
// else 2; "de" 6, "fr" 4, "it" 5, "es" 7, "nl" 8; anything else 2. Case is ignored.
int HelixEngineiPhone::GetSystemLanguage() {
    // The first variable that is set and not empty wins, and later ones are not looked at: with
    // LANGUAGE empty, LC_ALL and LC_MESSAGES unset and LANG "de_DE.UTF-8", the result is 6.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const char* locale = nullptr;
    for (const char* name : names) {
        const char* value = getenv(name);
        if (value != nullptr && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    if (locale == nullptr)
        return 2;
    // The zeroed third character keeps the code terminated. The loop stops at the first character
    // that is no letter, so the locale "C" gives "c", matches nothing and ends as 2. The casts are
    // needed because isalpha and tolower are undefined for negative char values.
    char lang[3] = {0, 0, 0};
    for (int i = 0; i < 2 && isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang[i] = static_cast<char>(tolower(static_cast<unsigned char>(locale[i])));
    if (strcmp(lang, "en") == 0) {
        // The tests run left to right and stop at the first mismatch, which keeps a short string
        // from being read past its end: for "en", locale[2] is the terminator and locale[3] is not
        // touched. "en_GB.UTF-8" gives 3, "en-US" gives 2.
        if ((locale[2] == '_' || locale[2] == '-') && tolower(static_cast<unsigned char>(locale[3])) == 'g' &&
            tolower(static_cast<unsigned char>(locale[4])) == 'b')
            return 3;
        return 2;
    }
    struct Entry {
        const char* code;
        int language;
    } table[] = {{"de", 6}, {"fr", 4}, {"it", 5}, {"es", 7}, {"nl", 8}};
    for (const Entry& e : table)
        if (strcmp(lang, e.code) == 0)
            return e.language;
    return 2;
}
