/*
 * Drives MusicPlayer with a short tone and no sound device: in manual mode the sound moves on only
 * when a test renders frames from the kit the players share. Finishes, errors and interruptions
 * reach the delegate from the player's Update, so Advance renders first and updates after, and
 * Recorder keeps what was heard in order. The last test uses no player and calls the audio session
 * directly.
 */
#include "platform/host/MusicPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/host/AudioSession.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

using host::AudioSessionInterruption;
using host::MusicPlayer;

namespace {

struct Recorder : host::MusicPlayerDelegate {
    std::vector<std::string> events;
    std::thread::id thread;
    // Points at the test's own pointer, so the reset destroys the player while its Update is still
    // running; the player must not touch its members after that call.
    std::unique_ptr<MusicPlayer>* owner = nullptr;  // set: destroy the player on finish
    bool playOnInterruptionEnd = true;

    void Note(const char* e) {
        events.emplace_back(e);
        // Keeps the thread of the latest call, to show that the delegate is called on the thread
        // that runs Update.
        thread = std::this_thread::get_id();
    }
    void MusicPlayerDidFinish(MusicPlayer*, bool success) override {
        Note(success ? "finished" : "failed");
        if (owner != nullptr)
            owner->reset();
    }
    void MusicPlayerDecodeError(MusicPlayer*) override { Note("decode error"); }
    void MusicPlayerInterruptionBegan(MusicPlayer*) override { Note("interruption began"); }
    void MusicPlayerInterruptionEnded(MusicPlayer* p) override {
        Note("interruption ended");
        // Play is called from inside the player's own callback, so Update must allow its state to
        // change there.
        if (playOnInterruptionEnd)
            p->Play();
    }
};

class AudioMusicPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
        ASSERT_TRUE(m_Dir.Write("track.ogg", fixtures::make_ogg_sine(2, 44100, 0.2)));
    }
    void TearDown() override { host::audio_kit_set_default_output(host::AudioOutputMode::Device); }

    // Renders through the players' shared kit, then runs the player's update.
    void Advance(MusicPlayer* p, int frames) {
        // Two floats to a frame, left and right interleaved.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        ASSERT_NE(MusicPlayer::SharedKit(), nullptr);
        MusicPlayer::SharedKit()->Render(out.data(), frames);
        m_LastLevel = fixtures::stereo_level(out.data(), frames).rmsLeft;
        // Comes last because the delegate may destroy the player in here; p must not be used
        // afterwards.
        if (p != nullptr)
            p->Update();
    }

    std::string Track() const { return m_Dir.File("track.ogg"); }

    TempDir m_Dir;
    double m_LastLevel = 0;
};

}  // namespace

TEST_F(AudioMusicPlayer, RefusesFilesItCannotOpen) {
    EXPECT_EQ(MusicPlayer::Create(m_Dir.File("none.ogg").c_str()), nullptr);
    ASSERT_TRUE(m_Dir.Write("bad.ogg", "not a sound"));
    EXPECT_EQ(MusicPlayer::Create(m_Dir.File("bad.ogg").c_str()), nullptr);
    EXPECT_EQ(MusicPlayer::Create(nullptr), nullptr);
    // Null also shows that the refused files left no kit behind.
    EXPECT_EQ(MusicPlayer::SharedKit(), nullptr) << "the kit goes with the last player";
}

TEST_F(AudioMusicPlayer, PlaysLoopsAndReportsTheEndOnUpdate) {
    // Declared before the player so that it outlives it, as the player holds a pointer to it.
    Recorder rec;
    auto player = MusicPlayer::Create(Track().c_str());
    ASSERT_NE(player, nullptr);
    player->SetDelegate(&rec);
    // The number counts repeats after the first pass: 1 plays 2 x 8820 = 17640 frames, 0 plays
    // 8820.
    player->SetNumberOfLoops(1);  // twice through: 0.4 s
    player->SetVolume(0.5f);
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying());

    host::AudioChannelInfo info[4];
    ASSERT_EQ(MusicPlayer::SharedKit()->ListChannels(info, 4), 1);
    EXPECT_EQ(info[0].volume, 0.5f);

    Advance(player.get(), 4410);
    EXPECT_GT(m_LastLevel, 0.05);
    // 13230 frames in all, past the first end at 8820, which must raise no event.
    Advance(player.get(), 4410 * 2);  // 0.3 s: into the second pass
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(rec.events.empty());
    // Brings the total to 22050 frames, past the last end at 17640.
    Advance(player.get(), 4410 * 2);
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0], "finished");
    EXPECT_EQ(rec.thread, std::this_thread::get_id());
    Advance(player.get(), 100);
    EXPECT_EQ(rec.events.size(), 1u) << "one finish per play";

    // Play again starts from the beginning; a delegate may destroy the player in its call.
    rec.owner = &player;
    player->SetNumberOfLoops(0);
    ASSERT_TRUE(player->Play());
    // The player is tested at each turn because Advance may have destroyed it. One pass ends
    // within a few steps; the limit of ten stops the loop if no finish comes.
    for (int i = 0; i < 10 && player; ++i)
        Advance(player.get(), 4410);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(rec.events.back(), "finished");
}

TEST_F(AudioMusicPlayer, PauseHoldsThePlaceAndStopRewinds) {
    auto player = MusicPlayer::Create(Track().c_str());
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->Play());
    Advance(player.get(), 4410);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    // A full second, five times the track's length: a place that still moved would be far off or
    // at the end.
    Advance(player.get(), 44100);
    EXPECT_EQ(m_LastLevel, 0.0);
    host::AudioChannelInfo info[4];
    ASSERT_EQ(MusicPlayer::SharedKit()->ListChannels(info, 4), 1);
    // A paused player keeps its channel, and with it the position; Stop below takes the channel
    // off the list.
    EXPECT_NEAR(static_cast<double>(info[0].positionFrames), 4410.0, 2.0);
    ASSERT_TRUE(player->Play());
    Advance(player.get(), 100);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(MusicPlayer::SharedKit()->ListChannels(info, 4), 0);
}

TEST_F(AudioMusicPlayer, DecodeErrorIsReported) {
    Recorder rec;
    auto player = MusicPlayer::Create(Track().c_str());
    ASSERT_NE(player, nullptr);
    player->SetDelegate(&rec);
    // Create has already accepted the good file, so the damage is met only by Play. The text opens
    // with the mark of an Ogg page, but no valid page follows.
    ASSERT_TRUE(m_Dir.Write("track.ogg", std::string("OggS") + std::string(3000, '#')));
    EXPECT_FALSE(player->Play());
    player->Update();
    player->Update();
    // Two Updates give exactly one error and then one unsuccessful finish; neither is repeated.
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0], "decode error");
    EXPECT_EQ(rec.events[1], "failed");
}

TEST_F(AudioMusicPlayer, InterruptionsPauseAndTheDelegateResumes) {
    Recorder rec;
    auto player = MusicPlayer::Create(Track().c_str());
    ASSERT_NE(player, nullptr);
    player->SetDelegate(&rec);
    player->SetNumberOfLoops(-1);
    ASSERT_TRUE(player->Play());
    Advance(player.get(), 1000);

    host::audio_session_raise_interruption(AudioSessionInterruption::Begin);
    // The pause takes hold inside the raise itself; only the report waits for Update.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(rec.events.empty()) << "delegate calls wait for Update";
    Advance(player.get(), 4410);
    EXPECT_EQ(m_LastLevel, 0.0);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0], "interruption began");

    host::audio_session_raise_interruption(AudioSessionInterruption::End);
    // Delivers the end to Recorder, whose Play call is what the IsPlaying check below relies on.
    player->Update();
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[1], "interruption ended");
    EXPECT_TRUE(player->IsPlaying());
    // 1000 frames before the pause and 4410 now make 5410 of 8820, still inside the first pass.
    Advance(player.get(), 4410);
    EXPECT_GT(m_LastLevel, 0.05);
}

TEST(AudioSession, RecordsCallsAndRaisesInterruptions) {
    // The session's state belongs to the whole process, so what earlier tests left is dropped
    // first.
    host::audio_session_reset();
    struct Heard {
        std::vector<AudioSessionInterruption> states;
    } heard;
    // Captures nothing, so it converts to a plain function pointer; the user pointer carries the
    // record instead.
    auto listener = [](void* user, AudioSessionInterruption s) { static_cast<Heard*>(user)->states.push_back(s); };
    EXPECT_EQ(host::audio_session_initialize(listener, &heard), 0);
    EXPECT_EQ(host::audio_session_set_category(host::AudioSessionCategory::Ambient), 0);
    EXPECT_EQ(host::audio_session_set_active(true), 0);
    EXPECT_EQ(host::audio_session_category(), host::AudioSessionCategory::Ambient);
    EXPECT_TRUE(host::audio_session_active());

    host::audio_session_raise_interruption(AudioSessionInterruption::Begin);
    host::audio_session_raise_interruption(AudioSessionInterruption::End);
    ASSERT_EQ(heard.states.size(), 2u);
    EXPECT_EQ(heard.states[0], AudioSessionInterruption::Begin);
    EXPECT_EQ(heard.states[1], AudioSessionInterruption::End);

    // Takes the same function and user pointer as the initialize call. The Begin raised next must
    // leave the count at 2.
    host::audio_session_clear_listener(listener, &heard);
    host::audio_session_raise_interruption(AudioSessionInterruption::Begin);
    EXPECT_EQ(heard.states.size(), 2u);
    // heard is a local, so no listener that points to it may outlast the test.
    host::audio_session_reset();
}
