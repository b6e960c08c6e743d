// Music player over the shared kit.
#include "platform/host/MusicPlayer.h"

#include <cmath>

#include "engine/EngineLog.h"

namespace host {
namespace {

// Music streams need few channels: one per player, and players are few.
constexpr int SHARED_KIT_CHANNELS = 8;

std::mutex s_KitMutex;  // guards the shared kit and its count
AudioKit* s_Kit = nullptr;
// Counts the acquire_kit calls that returned a kit and have not been released; the kit is freed
// when this falls to 0.
int s_KitUsers = 0;

AudioKit* acquire_kit() {
    std::lock_guard<std::mutex> lock(s_KitMutex);
    if (s_Kit == nullptr) {
        // Kept in a local until Init succeeds, so s_Kit never holds a half-made kit and the next
        // caller tries afresh. A null return has not raised the count and must not be matched by
        // release_kit.
        AudioKit* kit = nullptr;
        AudioResult r = AudioKit::Create(AUDIO_KIT_HEADER_VERSION, &kit);
        if (r == AudioResult::Ok)
            r = kit->Init(SHARED_KIT_CHANNELS, AUDIO_INIT_NORMAL);
        if (r != AudioResult::Ok) {
            engine_log("Music Player: audio kit error (%d)", audio_result_code(r));
            if (kit != nullptr)
                kit->Release();
            return nullptr;
        }
        s_Kit = kit;
    }
    ++s_KitUsers;
    return s_Kit;
}

void release_kit() {
    std::lock_guard<std::mutex> lock(s_KitMutex);
    if (--s_KitUsers == 0 && s_Kit != nullptr) {
        s_Kit->Release();
        s_Kit = nullptr;
    }
}

}  // namespace

// The pointer is borrowed and does not raise the count: it is null before a kit is made and stays
// valid only while some player keeps the kit in use.
AudioKit* MusicPlayer::SharedKit() {
    std::lock_guard<std::mutex> lock(s_KitMutex);
    return s_Kit;
}

std::unique_ptr<MusicPlayer> MusicPlayer::Create(const char* path) {
    if (path == nullptr)
        return nullptr;
    AudioKit* kit = acquire_kit();
    if (kit == nullptr)
        return nullptr;
    AudioSound* sound = nullptr;
    if (kit->CreateStream(path, AUDIO_MODE_2D, &sound) != AudioResult::Ok) {
        // Gives back the count taken above, since no player exists whose destructor would do it.
        release_kit();
        return nullptr;
    }
    std::unique_ptr<MusicPlayer> player(new MusicPlayer(kit, sound));
    // Registers the bare address, which stays the same when the unique_ptr is moved; the
    // destructor takes it off again.
    audio_session_add_observer(&MusicPlayer::OnInterruption, player.get());
    return player;
}

MusicPlayer::MusicPlayer(AudioKit* kit, AudioSound* sound) : m_Kit(kit), m_Sound(sound) {}

// The order matters. The observer goes first, so that an interruption is not sent to a player
// being torn down; the channel stops before its sound is released; release_kit comes last because
// it may free the kit the other calls use.
MusicPlayer::~MusicPlayer() {
    audio_session_remove_observer(&MusicPlayer::OnInterruption, this);
    m_Kit->ChannelStop(m_Channel);
    m_Kit->ReleaseSound(m_Sound);
    release_kit();
}

void MusicPlayer::SetDelegate(MusicPlayerDelegate* delegate) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Delegate = delegate;
}

void MusicPlayer::SetNumberOfLoops(int loops) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Every negative count is stored as -1: -5 becomes -1, while 3 stays 3.
    m_Loops = loops < -1 ? -1 : loops;
    ApplyLoopsLocked();
}

int MusicPlayer::NumberOfLoops() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Loops;
}

// The caller holds m_Mutex, which is not recursive, so locking here would deadlock. Without a
// channel nothing is sent; the count waits in m_Loops until Play applies it to a new one.
void MusicPlayer::ApplyLoopsLocked() {
    if (!m_Channel)
        return;
    if (m_Loops == 0) {
        m_Kit->ChannelSetMode(m_Channel, AUDIO_MODE_LOOP_OFF);
    } else {
        m_Kit->ChannelSetLoopCount(m_Channel, m_Loops);
        m_Kit->ChannelSetMode(m_Channel, AUDIO_MODE_LOOP_NORMAL);
    }
}

void MusicPlayer::SetVolume(float volume) {
    // NaN would slip through the clamp below, as both of its comparisons are false. Infinities are
    // ignored too, and the last volume stays.
    if (!std::isfinite(volume))
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    if (m_Channel)
        m_Kit->ChannelSetVolume(m_Channel, m_Volume);
}

float MusicPlayer::Volume() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Volume;
}

bool MusicPlayer::Play() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    bool alive = false;
    // A channel the kit still reports alive, such as a paused one, is only unpaused and not
    // started over.
    if (m_Channel && m_Kit->ChannelIsPlaying(m_Channel, &alive) == AudioResult::Ok && alive) {
        m_Kit->ChannelSetPaused(m_Channel, false);
        m_Playing = true;
        return true;
    }
    m_Channel = AudioChannel();
    // Started paused, so that volume and loops are in place before anything is heard; the pause is
    // lifted below.
    AudioResult r = m_Kit->PlaySound(m_Sound, true, &m_Channel);
    if (r != AudioResult::Ok) {
        m_Channel = AudioChannel();
        m_Playing = false;
        // Two events for one failure: Update hands out one per call, so the delegate hears of the
        // decode error first and of the unsuccessful finish on a later call.
        PushLocked(Event::DecodeError);
        PushLocked(Event::Failed);
        return false;
    }
    m_Kit->ChannelSetVolume(m_Channel, m_Volume);
    ApplyLoopsLocked();
    m_Kit->ChannelSetPaused(m_Channel, false);
    m_Playing = true;
    return true;
}

void MusicPlayer::Pause() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Channel)
        m_Kit->ChannelSetPaused(m_Channel, true);
    m_Playing = false;
}

// Queues no event. With m_Playing false, Update does not take the stopped channel for a finished
// piece.
void MusicPlayer::Stop() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Kit->ChannelStop(m_Channel);
    m_Channel = AudioChannel();
    m_Playing = false;
}

bool MusicPlayer::IsPlaying() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    bool alive = false;
    // m_Playing stays true after the music runs out until Update notices, so the kit is asked as
    // well.
    return m_Playing && m_Kit->ChannelIsPlaying(m_Channel, &alive) == AudioResult::Ok && alive;
}

// The caller holds m_Mutex. When the queue is full the new event is dropped and the older ones
// keep their order.
void MusicPlayer::PushLocked(Event e) {
    if (m_EventCount < MAX_EVENTS)
        m_Events[m_EventCount++] = e;
}

// Notices the end of the music and delivers at most one queued event per call. The delegate is
// called after the lock is released, because it may call Play, Stop or another method that takes
// the same mutex.
void MusicPlayer::Update() {
    MusicPlayerDelegate* delegate = nullptr;
    Event e = Event::None;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Kit->Update();
        bool alive = false;
        // A result other than Ok is taken as the end of the channel; the sound's decode error flag
        // then tells a failure from a normal finish.
        if (m_Playing && m_Kit->ChannelIsPlaying(m_Channel, &alive) != AudioResult::Ok) {
            bool failed = false;
            m_Kit->SoundGetDecodeError(m_Sound, &failed);
            if (failed) {
                PushLocked(Event::DecodeError);
                PushLocked(Event::Failed);
            } else {
                PushLocked(Event::Finished);
            }
            m_Playing = false;
            m_Channel = AudioChannel();
        }
        if (m_EventCount == 0)
            return;
        e = m_Events[0];
        for (int i = 1; i < m_EventCount; ++i)
            m_Events[i - 1] = m_Events[i];
        --m_EventCount;
        delegate = m_Delegate;
    }
    // The event has already left the queue, so without a delegate it is lost and not kept for a
    // later one.
    if (delegate == nullptr)
        return;
    // Last: the delegate may destroy this player.
    switch (e) {
    case Event::Finished: delegate->MusicPlayerDidFinish(this, true); break;
    case Event::Failed: delegate->MusicPlayerDidFinish(this, false); break;
    case Event::DecodeError: delegate->MusicPlayerDecodeError(this); break;
    case Event::InterruptionBegan: delegate->MusicPlayerInterruptionBegan(this); break;
    case Event::InterruptionEnded: delegate->MusicPlayerInterruptionEnded(this); break;
    case Event::None: break;
    }
}

// Only pauses and queues; the delegate hears of it from Update, not from inside the audio
// session's call.
void MusicPlayer::OnInterruption(void* self, AudioSessionInterruption state) {
    auto* player = static_cast<MusicPlayer*>(self);
    std::lock_guard<std::mutex> lock(player->m_Mutex);
    if (state == AudioSessionInterruption::Begin) {
        if (player->m_Playing && player->m_Channel)
            player->m_Kit->ChannelSetPaused(player->m_Channel, true);
        player->m_Playing = false;
        player->PushLocked(Event::InterruptionBegan);
    } else {
        // Nothing resumes by itself: m_Playing stays false after an interruption until Play is
        // called.
        player->PushLocked(Event::InterruptionEnded);
    }
}

}  // namespace host
