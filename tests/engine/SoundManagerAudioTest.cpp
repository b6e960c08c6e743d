// The sound manager over a kit in Manual mode: the mix advances only when a test renders,
// and what reaches the kit is read back from its channel table.
#include "engine/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/AudioTestEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

// RecordSetMode takes any mode number, whereas PlayMonitored takes only a loop flag, so this is
// how a test can hand over a mode the manager doesn't know. The channel indexes m_Monitored
// directly with no range check here, so callers must pass an index inside the pool.
class SoundManagerTestAccess {
public:
    static void SetMonitoredMode(SoundManager& m, int channel, int mode) {
        m.RecordSetMode(SoundManager::Pool::Monitored, m.m_Monitored[channel], mode);
    }
};

namespace {

// Only the length and the rate are set, the other layout fields keep their defaults. Playing time
// is frames divided by rate: 441 frames at 44100 last 10 ms.
std::string constant_wav(int frames, int rate = 44100) {
    fixtures::WavLayout s;
    s.frames = frames;
    s.rate = rate;
    return fixtures::make_wav(s);
}

// Builds a fresh manager for each test over three small files in a temporary folder. Nothing plays
// on by itself in Manual mode, so a test controls time by calling Render and then compares what
// Channels, Playing or the log report.
class AudioSoundManager : public ::testing::Test {
protected:
    void SetUp() override {
        // This default outlives the test, which is why TearDown sets it back to Device. It has to
        // be set before the manager is built, since the manager's constructor creates the system
        // that Render pulls from.
        host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
        ASSERT_TRUE(m_Dir.Write("long.wav", constant_wav(44100)));  // 1 s
        ASSERT_TRUE(m_Dir.Write("short.wav", constant_wav(441)));   // 10 ms
        // The track lasts 0.2 s at 44100, read back in the loading test as a length of about 200
        // and a frequency of 44100.
        ASSERT_TRUE(m_Dir.Write("theme.ogg", fixtures::make_ogg_sine(2, 44100, 0.2)));
        m_Engine = new AudioTestEngine(m_Dir);
        m_Engine->Init();
        m_Manager = new SoundManager();
        // A fatal failure here skips the test body but still runs TearDown, where the pointers are
        // either set or null, so deleting them works in both cases.
        ASSERT_NE(m_Manager->GetSystem(), nullptr);
    }
    void TearDown() override {
        // Reverse order of SetUp: the manager goes before the engine it was built after. The
        // pointer may be null if the life cycle test stopped halfway, and deleting null does
        // nothing.
        delete m_Manager;
        delete m_Engine;
        host::audio_kit_set_default_output(host::AudioOutputMode::Device);
    }

    // Advances the mix by exactly this many frames. A failed ASSERT leaves only this helper, so
    // the calling test goes on with the failure recorded.
    void Render(int frames) {
        // Two floats for each frame, one for each side of a stereo mix.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        ASSERT_EQ(m_Manager->GetSystem()->Render(out.data(), frames), frames);
    }

    std::vector<host::AudioChannelInfo> Channels() {
        // The table is sized generously first, then cut to the number of entries the kit reports,
        // so the size of the result is the number of live channels.
        std::vector<host::AudioChannelInfo> info(600);
        int n = m_Manager->GetSystem()->ListChannels(info.data(), static_cast<int>(info.size()));
        info.resize(static_cast<size_t>(n));
        return info;
    }

    // Counts what the kit is still playing, not the records the manager holds. The two differ once
    // a sound has run out: its channel is gone while its record may still be taken.
    int Playing() { return m_Manager->GetSystem()->PlayingCount(); }

    TempDir m_Dir;
    AudioTestEngine* m_Engine = nullptr;
    SoundManager* m_Manager = nullptr;
};

}  // namespace

TEST_F(AudioSoundManager, LifeCycleLogsAndPublishes) {
    EXPECT_EQ(SoundManager::GetInstance(), m_Manager);
    LogCapture log;
    delete m_Manager;
    // Cleared so that TearDown doesn't delete the manager a second time if the test ends before a
    // new one is made.
    m_Manager = nullptr;
    EXPECT_EQ(SoundManager::GetInstance(), nullptr);
    std::vector<std::string> lines = log.Lines();
    const std::vector<std::string> expected = {"SoundManager: Removing Sounds", "SoundManager: Removing Moosic",
                                               "SoundManager: close system", "SoundManager: release system"};
    // The whole list is compared, so an extra line or a changed order of shutdown steps fails as
    // well.
    EXPECT_EQ(lines, expected);

    // The kit has no debug logging: the only line a fresh manager logs.
    LogCapture start;
    m_Manager = new SoundManager();
    EXPECT_EQ(start.Lines(), std::vector<std::string>{"SoundManager: Debug Init Audio Kit error! (5)"});

    // Resume right after construction reaches the kit; a second suspend does not.
    LogCapture mixer;
    // Five calls give three lines. The second suspend and the last resume repeat the state already
    // set and log nothing.
    m_Manager->MixerResume();
    m_Manager->MixerSuspend();
    m_Manager->MixerSuspend();
    m_Manager->MixerResume();
    m_Manager->MixerResume();
    const std::vector<std::string> states = {"SoundManager: Audio Kit Resumed", "SoundManager: Audio Kit Suspended",
                                             "SoundManager: Audio Kit Resumed"};
    EXPECT_EQ(mixer.Lines(), states);
}

TEST_F(AudioSoundManager, LoadingRefusesUsedSlotsUnknownTypesAndBadIds) {
    LogCapture log;
    m_Manager->CreateSound(3, "long", "wav", 1);
    m_Manager->CreateSound(3, "short", "wav", 1);
    EXPECT_TRUE(log.Contains("Create Sound (Slot already used) error!"));
    m_Manager->CreateSound(4, "short", "wav", 7);
    // The number in brackets is the type that was passed in. The 7 in the next message is the
    // kit's own error code, and the two agree only by chance.
    EXPECT_TRUE(log.Contains("SoundManager: Create Sound (Unknown type) error! (7)"));
    m_Manager->CreateSound(5, "missing", "wav", 1);
    EXPECT_TRUE(log.Contains("SoundManager: Create Sound Audio Kit error! (7)"));  // file not found
    m_Manager->CreateMusic(2, "theme", "ogg", 2);
    m_Manager->CreateMusic(2, "theme", "ogg", 1);
    EXPECT_TRUE(log.Contains("Create Music (Slot already used) error!"));
    EXPECT_NEAR(m_Manager->GetMusicTrackLength(2), 200, 1);
    EXPECT_EQ(m_Manager->GetMusicTrackFrequency(2), 44100);
    // Slot 9 is a valid id with nothing loaded, so the answer is 0 with a "No Data" line. Ids
    // outside the range are tried further down and log a different text.
    EXPECT_EQ(m_Manager->GetMusicTrackLength(9), 0);
    EXPECT_TRUE(log.Contains("SoundManager: Music Get Track Length (No Data) error!"));
    EXPECT_EQ(m_Manager->GetMusicTrackFrequency(9), 0);
    EXPECT_TRUE(log.Contains("SoundManager: Music Get Track Frequency (No Data) error!"));

    // Emptied so that the exact counts below start from zero.
    log.Clear();
    // Id 64 is a usable slot in another test, while 66 is already refused. Every call with a bad
    // id must return its failure value and log one line.
    for (int id : {-1, 66, 1000}) {
        m_Manager->CreateSound(id, "long", "wav", 1);
        m_Manager->RemoveSound(id);
        m_Manager->PlayUnmonitored(id, 1.0f, 0.0f);
        EXPECT_EQ(m_Manager->PlayMonitored(id, false, 1.0f, 0.0f), -1);
        EXPECT_FALSE(m_Manager->PlayUISound(0, id, 1.0f, 0.0f));
    }
    // 48 is the first id past the last music slot, as 47 still loads in the title track test.
    for (int id : {-1, 48}) {
        m_Manager->CreateMusic(id, "theme", "ogg", 1);
        m_Manager->RemoveMusic(id);
        EXPECT_EQ(m_Manager->PlayMusic(id, false, 0, 1.0f, 0.0f), -1);
        EXPECT_EQ(m_Manager->GetMusicTrackLength(id), 0);
        EXPECT_EQ(m_Manager->GetMusicTrackFrequency(id), 0);
    }
    // Three bad sound ids times five calls make 15 lines, and two bad music ids times five calls
    // make 10.
    EXPECT_EQ(log.Count("sound id"), 15);
    EXPECT_EQ(log.Count("music id"), 10);
    EXPECT_EQ(Playing(), 0);

    m_Manager->RemoveSound(3);
    m_Manager->RemoveMusic(2);
    EXPECT_EQ(m_Manager->GetMusicTrackLength(2), 0);
}

// Sound 17 may play four times at once and sound 64 once, while sound 1 serves as a bystander that
// must survive the others' limits.
TEST_F(AudioSoundManager, InstanceLimitsStopTheOldestPlay) {
    m_Manager->CreateSound(17, "long", "wav", 1);
    m_Manager->CreateSound(64, "long", "wav", 1);
    m_Manager->CreateSound(1, "long", "wav", 1);
    // Five plays of 17, 100 frames apart: the first (oldest) is the one stopped.
    for (int i = 0; i < 5; ++i) {
        // No time passes after the last play, so at that moment the five have run 400, 300, 200,
        // 100 and 0 frames. Stopping the first leaves 300 as the largest position, which the
        // bounds of 250 and 350 single out.
        m_Manager->PlayUnmonitored(17, 1.0f, 0.0f);
        if (i < 4)
            Render(100);
    }
    EXPECT_EQ(Playing(), 4);
    int64_t oldest = 0;
    for (const host::AudioChannelInfo& c : Channels())
        oldest = std::max(oldest, c.positionFrames);
    EXPECT_LT(oldest, 350) << "the play that had run 400 frames is gone";
    EXPECT_GT(oldest, 250);

    // Limit 0: each play of 64 first stops the one before; other sounds are untouched.
    m_Manager->PlayUnmonitored(1, 1.0f, 0.0f);
    m_Manager->PlayUnmonitored(64, 1.0f, 0.0f);
    Render(50);
    m_Manager->PlayUnmonitored(64, 1.0f, 0.0f);
    // Four plays of 17, one of 1 and one of 64: the second play of 64 replaced the first instead
    // of adding to it.
    EXPECT_EQ(Playing(), 4 + 1 + 1);
    m_Manager->PlayUnmonitored(64, 1.0f, 0.0f);
    EXPECT_EQ(Playing(), 6);
    m_Manager->StopAllUnmonitored();
    EXPECT_EQ(Playing(), 0);
}

// The pool holds 128 records, and a record stays taken after its sound has ended until Update
// runs. Unlike 17, sound 0 can fill the pool without an instance limit stopping its older plays.
TEST_F(AudioSoundManager, UnmonitoredPoolExhaustsAndRefillsAfterUpdate) {
    m_Manager->CreateSound(0, "long", "wav", 1);
    m_Manager->CreateSound(1, "short", "wav", 1);
    m_Manager->PlayUnmonitored(1, 1.0f, 0.0f);
    for (int i = 0; i < 127; ++i)
        m_Manager->PlayUnmonitored(0, 1.0f, 0.0f);
    EXPECT_EQ(Playing(), 128);
    LogCapture log;
    m_Manager->PlayUnmonitored(0, 1.0f, 0.0f);
    // The 129th play is dropped with a log line, and no running sound is stopped to make room.
    EXPECT_EQ(log.Count("SoundManager: No Unmonitored sound slot available"), 1);

    Render(1000);  // the short sound ends
    EXPECT_EQ(Playing(), 127);
    m_Manager->PlayUnmonitored(0, 1.0f, 0.0f);  // its record is reclaimed only by Update
    EXPECT_EQ(log.Count("SoundManager: No Unmonitored sound slot available"), 2);
    m_Manager->Update();
    m_Manager->PlayUnmonitored(0, 1.0f, 0.0f);
    EXPECT_EQ(log.Count("SoundManager: No Unmonitored sound slot available"), 2);
    EXPECT_EQ(Playing(), 128);
}

// The kit receives the square of the volume asked for: 0.5 arrives as 0.25 and 0.4 as 0.16. UI
// sounds pass theirs through unchanged, so 0.2 stays 0.2.
TEST_F(AudioSoundManager, VolumesAreSquaredExceptOnUIChannels) {
    m_Manager->CreateSound(0, "long", "wav", 1);
    m_Manager->CreateMusic(0, "theme", "ogg", 1);

    // Expects exactly one live channel, so each section must stop its sound before the next one
    // starts. With none alive it returns a default entry, which lets the checks fail without
    // reading past the end.
    auto only = [this]() {
        std::vector<host::AudioChannelInfo> c = Channels();
        EXPECT_EQ(c.size(), 1u);
        return c.empty() ? host::AudioChannelInfo() : c[0];
    };

    m_Manager->PlayUnmonitored(0, 0.5f, -0.25f);
    host::AudioChannelInfo c = only();
    EXPECT_FLOAT_EQ(c.volume, 0.25f);
    EXPECT_FLOAT_EQ(c.pan, -0.25f);
    EXPECT_FALSE(c.paused);
    m_Manager->StopAllUnmonitored();

    // Started at full volume, where squaring changes nothing, so the 0.25 read below can only come
    // from SetMonitoredVolume.
    int m = m_Manager->PlayMonitored(0, true, 1.0f, 0.0f);
    ASSERT_EQ(m, 0);
    m_Manager->SetMonitoredVolume(m, 0.5f);
    m_Manager->SetMonitoredPan(m, 0.75f);
    m_Manager->SetMonitoredFrequency(m, 22050);
    c = only();
    EXPECT_FLOAT_EQ(c.volume, 0.25f);
    EXPECT_FLOAT_EQ(c.pan, 0.75f);
    EXPECT_FLOAT_EQ(c.frequency, 22050.0f);
    EXPECT_EQ(c.mode, host::AUDIO_MODE_LOOP_NORMAL);
    EXPECT_TRUE(m_Manager->IsMonitoredPlaying(m));
    m_Manager->StopMonitored(m);
    EXPECT_FALSE(m_Manager->IsMonitoredPlaying(m));

    // The third argument is the start position. Nothing is rendered before the query, so
    // GetMusicPosition gives back the same 50.
    int music = m_Manager->PlayMusic(0, false, 50, 0.5f, 0.0f);
    ASSERT_EQ(music, 0);
    c = only();
    EXPECT_FLOAT_EQ(c.volume, 0.25f);
    EXPECT_EQ(m_Manager->GetMusicPosition(music), 50);
    m_Manager->SetMusicVolume(music, 0.4f);
    m_Manager->SetMusicFrequency(music, 48000);
    c = only();
    // A tolerance is used because 0.4f squared in float need not equal 0.16f exactly.
    EXPECT_NEAR(c.volume, 0.16f, 1e-6);
    EXPECT_FLOAT_EQ(c.frequency, 48000.0f);
    m_Manager->StopMusicChannel(music);
    EXPECT_EQ(m_Manager->GetMusicPosition(music), -1);

    EXPECT_TRUE(m_Manager->PlayUISound(3, 0, 0.2f, 0.5f));
    c = only();
    EXPECT_FLOAT_EQ(c.volume, 0.2f);
    EXPECT_FLOAT_EQ(c.pan, 0.5f);
    // A second UI sound on the same record leaves the first playing.
    EXPECT_TRUE(m_Manager->PlayUISound(3, 0, 0.2f, 0.5f));
    EXPECT_EQ(Playing(), 2);
}

// Tries the first index past each pool (128 monitored, 32 music, 7 UI) and negative ones while
// channel 0 of both pools is playing, then checks that those two channels are untouched.
TEST_F(AudioSoundManager, OutOfRangeChannelsDoNothing) {
    m_Manager->CreateSound(0, "long", "wav", 1);
    m_Manager->CreateMusic(0, "theme", "ogg", 1);
    int m = m_Manager->PlayMonitored(0, false, 1.0f, 0.0f);
    int music = m_Manager->PlayMusic(0, false, 0, 1.0f, 0.0f);
    ASSERT_EQ(m, 0);
    ASSERT_EQ(music, 0);
    std::vector<host::AudioChannelInfo> before = Channels();

    LogCapture log;
    for (int i : {128, -1, 1 << 30}) {
        m_Manager->StopMonitored(i);
        m_Manager->SetMonitoredVolume(i, 0.0f);
        // Pan -1 and frequency 1 differ from what is playing, so a call that wrongly landed on a
        // live channel would show in the comparison below.
        m_Manager->SetMonitoredPan(i, -1.0f);
        m_Manager->SetMonitoredFrequency(i, 1);
        EXPECT_FALSE(m_Manager->IsMonitoredPlaying(i));
    }
    for (int i : {32, -1}) {
        m_Manager->SetMusicVolume(i, 1.0f);
        m_Manager->SetMusicPan(i, 1.0f);
        m_Manager->SetMusicFrequency(i, 1);
        m_Manager->StopMusicChannel(i);
        EXPECT_EQ(m_Manager->GetMusicPosition(i), -1);
    }
    EXPECT_FALSE(m_Manager->PlayUISound(7, 0, 1.0f, 0.0f));
    EXPECT_FALSE(m_Manager->PlayUISound(-1, 0, 1.0f, 0.0f));
    // One line for each refused call: 15 for the monitored indices, 10 for the music ones and 2
    // for the UI sounds, 27 in all.
    EXPECT_EQ(log.Count("out of range"), 3 * 5 + 2 * 5 + 2);

    std::vector<host::AudioChannelInfo> after = Channels();
    // Equal sizes also show that no stop call ended a channel, and the ASSERT keeps the loop
    // within both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].volume, before[i].volume);
        EXPECT_EQ(after[i].pan, before[i].pan);
        EXPECT_EQ(after[i].frequency, before[i].frequency);
    }
    EXPECT_TRUE(m_Manager->IsMonitoredPlaying(m));
}

// Id 10 is in range but nothing was loaded there, so each kind of play fails with its own "Slot
// empty" line.
TEST_F(AudioSoundManager, FailedPlaysHandNoChannelOut) {
    LogCapture log;
    EXPECT_EQ(m_Manager->PlayMonitored(10, false, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: Monitored sound Play Sound (Slot empty) error!"));
    EXPECT_EQ(m_Manager->PlayMusic(10, false, 0, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: Music Play Sound (Slot empty) error!"));
    m_Manager->PlayUnmonitored(10, 1.0f, 0.0f);
    EXPECT_TRUE(log.Contains("SoundManager: Play Sound (Slot empty) error!"));
    EXPECT_FALSE(m_Manager->PlayUISound(0, 10, 1.0f, 0.0f));
    EXPECT_TRUE(log.Contains("SoundManager: Play UISound (Slot empty) error!"));

    // The record the failed play would have had goes to the next play.
    m_Manager->CreateSound(0, "long", "wav", 1);
    EXPECT_EQ(m_Manager->PlayMonitored(0, false, 1.0f, 0.0f), 0);

    // A music file that went bad after loading: a kit error, still no channel.
    m_Manager->CreateMusic(1, "theme", "ogg", 1);
    // The file is opened again when the music is played, so the damage shows up as a kit error
    // from PlayMusic although CreateMusic had filled the slot.
    ASSERT_TRUE(m_Dir.Write("theme.ogg", "OggS, but no longer a stream"));
    EXPECT_EQ(m_Manager->PlayMusic(1, false, 0, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: Music Play Sound Audio Kit error! (8)"));
}

// The caller of PlayMonitored owns the returned index until StopMonitored. Update must not free it
// when the sound ends, or the index could pass to another sound while the caller still uses it.
TEST_F(AudioSoundManager, MonitoredRecordsStayUntilStopped) {
    m_Manager->CreateSound(1, "short", "wav", 1);
    int a = m_Manager->PlayMonitored(1, false, 1.0f, 0.0f);
    int b = m_Manager->PlayMonitored(1, true, 1.0f, 0.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // 2000 frames outlast the 441 of the short sound, so the first play has ended and only the
    // looping one goes on.
    Render(2000);
    m_Manager->Update();
    EXPECT_FALSE(m_Manager->IsMonitoredPlaying(a));  // ended, but its record is still held
    EXPECT_TRUE(m_Manager->IsMonitoredPlaying(b));   // looping
    EXPECT_EQ(m_Manager->PlayMonitored(1, false, 1.0f, 0.0f), 2);
    LogCapture log;
    m_Manager->StopMonitored(a);
    m_Manager->StopMonitored(a);
    // The first stop frees the record of the ended sound silently. The second finds it empty and
    // logs the single line.
    EXPECT_EQ(log.Count("SoundManager: Monitored sound Stop (Slot empty) error!"), 1);
    // Records 1 and 2 are still held, so the next play gets the freed index 0.
    EXPECT_EQ(m_Manager->PlayMonitored(1, false, 1.0f, 0.0f), a);
}

TEST_F(AudioSoundManager, UnknownModeLogsAndUsesTheDefault) {
    m_Manager->CreateSound(0, "long", "wav", 1);
    int m = m_Manager->PlayMonitored(0, true, 1.0f, 0.0f);
    ASSERT_EQ(m, 0);
    LogCapture log;
    // The sound was started looping, so reading the default mode afterwards proves that the
    // unknown mode replaced the old one and was not just ignored.
    SoundManagerTestAccess::SetMonitoredMode(*m_Manager, m, 5);
    EXPECT_TRUE(log.Contains("SoundManager: Set Mode (Unknown mode) error! (5)"));
    EXPECT_EQ(Channels()[0].mode, host::AUDIO_MODE_DEFAULT);
    // Nothing was played on record 1, so the empty record is reported even though the index is in
    // range.
    SoundManagerTestAccess::SetMonitoredMode(*m_Manager, 1, 2);
    EXPECT_TRUE(log.Contains("SoundManager: Monitored sound Set Mode (Slot empty) error!"));
}

// Tracks 47 and 14 count as title tracks and 3 doesn't: playing 3 calls no hook. The hook belongs
// to the class, not to one manager, so it must be cleared before the counter it points to goes out
// of scope.
TEST_F(AudioSoundManager, TitleTracksCallTheRegisteredHook) {
    ASSERT_TRUE(m_Dir.Write("title.ogg", fixtures::make_ogg_sine(1, 22050, 0.2)));
    m_Manager->CreateMusic(47, "title", "ogg", 1);
    m_Manager->CreateMusic(14, "title", "ogg", 1);
    m_Manager->CreateMusic(3, "title", "ogg", 1);
    EXPECT_EQ(m_Manager->GetTitleTrack(), 0);
    // Without a hook only the title track is recorded.
    EXPECT_GE(m_Manager->PlayMusic(47, true, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(m_Manager->GetTitleTrack(), 47);

    int calls = 0;
    SoundManager::SetTitleTrackHook([](void* context) { ++*static_cast<int*>(context); }, &calls);
    EXPECT_GE(m_Manager->PlayMusic(3, false, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(calls, 0);
    int ch = m_Manager->PlayMusic(14, false, 0, 1.0f, 0.0f);
    EXPECT_GE(ch, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_Manager->GetTitleTrack(), 14);
    // With a null function the context is not used, so the counter stays at 1 although 47 is a
    // title track.
    SoundManager::SetTitleTrackHook(nullptr, &calls);
    EXPECT_GE(m_Manager->PlayMusic(47, false, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(calls, 1);

    // Music plays through its stream: the channel ends after the track.
    Render(44100);
    EXPECT_EQ(m_Manager->GetMusicPosition(ch), -1);
}

TEST_F(AudioSoundManager, ATitleTrackStartReachesTheRegisteredHook) {
    ASSERT_TRUE(m_Dir.Write("title.ogg", fixtures::make_ogg_sine(1, 22050, 0.2)));
    m_Manager->CreateMusic(14, "title", "ogg", 1);
    int calls = 0;
    SoundManager::SetTitleTrackHook([](void* context) { ++*static_cast<int*>(context); }, &calls);
    EXPECT_GE(m_Manager->PlayMusic(14, false, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(calls, 1);
    // Cleared (as the front end does when it goes): a later title track reaches nobody.
    SoundManager::SetTitleTrackHook(nullptr, nullptr);
    // The same track that raised the counter before is played again, so an unchanged count comes
    // from the cleared hook alone.
    EXPECT_GE(m_Manager->PlayMusic(14, false, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(calls, 1);
}
