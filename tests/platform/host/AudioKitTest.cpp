/*
 * Checks the host audio kit from the caller's side: small sounds are generated, written to a
 * temporary folder, loaded, played, and then judged by result codes, reported positions and the
 * level of the rendered samples. The fixture owns one kit and one folder per test, and its helpers
 * carry the usual path of create, set mode, initialise, load, play and render. Most tests use
 * Manual mode, where the clock is the number of frames asked for, so ends and positions can be
 * worked out exactly at 44100 frames a second. The output tests replace that clock with a loopback
 * device, a real device or plain elapsed time.
 */
#include "platform/host/AudioKit.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

using host::AudioChannel;
using host::AudioKit;
using host::AudioResult;
using host::AudioSound;

namespace {

// A kit in Manual mode: nothing advances except through Render.
class KitFixture : public ::testing::Test {
protected:
    // The mode has to be set between Create and Init, because an initialised kit answers
    // SetOutputMode with AlreadyInitialised. A failed ASSERT here only leaves this helper; the
    // test that called it carries on.
    void StartKit(int channels = 32, host::AudioOutputMode mode = host::AudioOutputMode::Manual) {
        ASSERT_EQ(AudioKit::Create(host::AUDIO_KIT_HEADER_VERSION, &m_Kit), AudioResult::Ok);
        ASSERT_EQ(m_Kit->SetOutputMode(mode), AudioResult::Ok);
        ASSERT_EQ(m_Kit->Init(channels, host::AUDIO_INIT_NORMAL), AudioResult::Ok);
    }
    // Runs before the members are destroyed, so the folder with the sound files still exists while
    // the kit shuts down. The null check covers a test that never got a kit or has released it
    // itself.
    void TearDown() override {
        if (m_Kit != nullptr)
            m_Kit->Release();
    }

    // The file keeps its name in the folder, so a test can overwrite it later under a loaded
    // stream. Failures are recorded without stopping, and the caller may then get a null sound.
    AudioSound* Sound(const std::string& name, const std::string& bytes, bool stream = false,
                      uint32_t mode = host::AUDIO_MODE_2D) {
        EXPECT_TRUE(m_Dir.Write(name, bytes));
        AudioSound* s = nullptr;
        AudioResult r = stream ? m_Kit->CreateStream(m_Dir.File(name).c_str(), mode, &s)
                               : m_Kit->CreateSound(m_Dir.File(name).c_str(), mode, &s);
        EXPECT_EQ(r, AudioResult::Ok) << name;
        return s;
    }

    // The play starts paused and is released last, so volume and pan are in place before its first
    // frame is mixed. Without that, a mode running on its own clock could mix some frames at the
    // default gains.
    AudioChannel Play(AudioSound* s, float volume = 1.0f, float pan = 0.0f) {
        AudioChannel ch;
        EXPECT_EQ(m_Kit->PlaySound(s, true, &ch), AudioResult::Ok);
        EXPECT_EQ(m_Kit->ChannelSetVolume(ch, volume), AudioResult::Ok);
        EXPECT_EQ(m_Kit->ChannelSetPan(ch, pan), AudioResult::Ok);
        EXPECT_EQ(m_Kit->ChannelSetPaused(ch, false), AudioResult::Ok);
        return ch;
    }

    // The buffer holds interleaved left and right samples, hence two floats a frame. The full
    // count is expected back even when the sounds end part way through or nothing is playing.
    // Manual mode only: in Silent mode the same call returns 0.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        EXPECT_EQ(m_Kit->Render(out.data(), frames), frames);
        return out;
    }

    // Starts from true so that the kit itself has to write false for a dead handle. It also holds
    // the two answers together: Ok exactly when the play is alive, an error exactly when it is
    // not.
    bool Playing(AudioChannel ch) {
        bool p = true;
        AudioResult r = m_Kit->ChannelIsPlaying(ch, &p);
        EXPECT_EQ(r == AudioResult::Ok, p);
        return p;
    }

    // The handle must still be alive, since a stale one fails the check. The result is in whole
    // milliseconds, so 441 frames at 44100 Hz move it by 10.
    uint32_t PositionMs(AudioChannel ch) {
        uint32_t ms = 0;
        EXPECT_EQ(m_Kit->ChannelGetPosition(ch, &ms), AudioResult::Ok);
        return ms;
    }

    AudioKit* m_Kit = nullptr;
    TempDir m_Dir;
};

// A constant level makes the gains easy to read off the mix.
std::string constant_mono(int frames, int rate, double amplitude) {
    fixtures::WavLayout s;
    s.frames = frames;
    s.rate = rate;
    s.amplitude = amplitude;
    return fixtures::make_wav(s);
}

// Both channels carry the same level, so any difference between the sides of the mix comes from
// pan alone.
std::string constant_stereo(int frames, int rate, double amplitude) {
    fixtures::WavLayout s;
    s.channels = 2;
    s.frames = frames;
    s.rate = rate;
    s.amplitude = amplitude;
    return fixtures::make_wav(s);
}

}  // namespace

using AudioKitSystem = KitFixture;
using AudioKitChannels = KitFixture;
using AudioKitMix = KitFixture;
using AudioKitStream = KitFixture;
using AudioKitOutput = KitFixture;

TEST_F(AudioKitSystem, LifeCycleAndSettings) {
    // A junk, non-null pointer shows that a refused Create clears the output instead of leaving it
    // as it was.
    AudioKit* wrong = reinterpret_cast<AudioKit*>(1);
    EXPECT_EQ(AudioKit::Create(0x10000, &wrong), AudioResult::HeaderMismatch);
    EXPECT_EQ(wrong, nullptr);

    ASSERT_EQ(AudioKit::Create(host::AUDIO_KIT_HEADER_VERSION, &m_Kit), AudioResult::Ok);
    AudioSound* s = nullptr;
    EXPECT_EQ(m_Kit->CreateSound("x.wav", host::AUDIO_MODE_2D, &s), AudioResult::NotReady);
    // A refused Init leaves the kit uninitialised: the mode can still be set and the next Init
    // succeeds.
    EXPECT_EQ(m_Kit->Init(0, host::AUDIO_INIT_NORMAL), AudioResult::InvalidParam);
    ASSERT_EQ(m_Kit->SetOutputMode(host::AudioOutputMode::Manual), AudioResult::Ok);
    ASSERT_EQ(m_Kit->Init(512, host::AUDIO_INIT_NORMAL), AudioResult::Ok);
    EXPECT_EQ(m_Kit->Init(512, host::AUDIO_INIT_NORMAL), AudioResult::AlreadyInitialised);
    EXPECT_EQ(m_Kit->SetOutputMode(host::AudioOutputMode::Device), AudioResult::AlreadyInitialised);
    EXPECT_EQ(m_Kit->OutputMode(), host::AudioOutputMode::Manual);
    EXPECT_EQ(m_Kit->DebugInit(0), AudioResult::Unsupported);

    host::AudioChannelGroup* master = nullptr;
    ASSERT_EQ(m_Kit->GetMasterChannelGroup(&master), AudioResult::Ok);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(m_Kit->Set3DSettings(1.0f, 1.0f, 1.0f), AudioResult::Ok);
    // A refused call must not store part of its values; the three read back below are those of the
    // call before.
    EXPECT_EQ(m_Kit->Set3DSettings(NAN, 1.0f, 1.0f), AudioResult::InvalidParam);
    float d = 0, f = 0, r = 0;
    m_Kit->Get3DSettings(&d, &f, &r);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(r, 1.0f);

    AudioSound* sound = Sound("a.wav", constant_mono(100, 44100, 0.5), false, host::AUDIO_MODE_3D);
    EXPECT_EQ(m_Kit->SoundSet3DMinMaxDistance(sound, 1.0f, 1000.0f), AudioResult::Ok);
    // A minimum above the maximum is refused, and the pair 1 and 1000 set just before stays in
    // force.
    EXPECT_EQ(m_Kit->SoundSet3DMinMaxDistance(sound, 10.0f, 1.0f), AudioResult::InvalidParam);
    float mn = 0, mx = 0;
    m_Kit->SoundGet3DMinMaxDistance(sound, &mn, &mx);
    EXPECT_EQ(mn, 1.0f);
    EXPECT_EQ(mx, 1000.0f);
    // The two modes exclude each other, so asking for both is a parameter error although the file
    // itself is readable.
    EXPECT_EQ(m_Kit->CreateSound(m_Dir.File("a.wav").c_str(), host::AUDIO_MODE_2D | host::AUDIO_MODE_3D, &s),
              AudioResult::InvalidParam);

    EXPECT_EQ(m_Kit->Update(), AudioResult::Ok);
    EXPECT_EQ(m_Kit->MixerSuspend(), AudioResult::Ok);
    EXPECT_EQ(m_Kit->MixerResume(), AudioResult::Ok);
    EXPECT_EQ(m_Kit->ReleaseSound(sound), AudioResult::Ok);
    EXPECT_EQ(m_Kit->ReleaseSound(sound), AudioResult::InvalidHandle);  // not the kit's any more
    EXPECT_EQ(m_Kit->Close(), AudioResult::Ok);
    // Close takes the kit back to the not-ready state but does not free the object, which is why
    // it can still be called here and is released in TearDown.
    EXPECT_EQ(m_Kit->Close(), AudioResult::NotReady);
    EXPECT_EQ(m_Kit->Update(), AudioResult::NotReady);
}

TEST_F(AudioKitSystem, RefusesFilesItCannotRead) {
    StartKit();
    struct Case {
        const char* name;
        std::string bytes;
        // The result expected from both ways of loading, in memory and as a stream. Format is for
        // a well-formed file of a kind the kit does not play, FileBad for damaged or unrecognised
        // content.
        AudioResult memory;
    } cases[] = {
        {"24.wav", fixtures::wav_24bit(), AudioResult::Format},
        {"3ch.wav", fixtures::wav_3_channels(), AudioResult::Format},
        {"rifx.wav", fixtures::wav_rifx(), AudioResult::Format},
        {"float.wav", fixtures::wav_float(), AudioResult::Format},
        {"cut.wav", fixtures::wav_truncated_data(), AudioResult::FileBad},
        {"text.ogg", "OggS but not really an Ogg stream", AudioResult::FileBad},
        {"text.wav", "plain text", AudioResult::FileBad},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Dir.Write(c.name, c.bytes));
        // Set to a non-null value for each case, so the null check below proves that the failed
        // call cleared it.
        AudioSound* s = reinterpret_cast<AudioSound*>(1);
        EXPECT_EQ(m_Kit->CreateSound(m_Dir.File(c.name).c_str(), host::AUDIO_MODE_2D, &s), c.memory) << c.name;
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(m_Kit->CreateStream(m_Dir.File(c.name).c_str(), host::AUDIO_MODE_2D, &s), c.memory) << c.name;
    }
    AudioSound* s = nullptr;
    EXPECT_EQ(m_Kit->CreateSound(m_Dir.File("none.wav").c_str(), host::AUDIO_MODE_2D, &s), AudioResult::FileNotFound);
}

TEST_F(AudioKitChannels, PoolExhaustsAndSlotsComeBack) {
    StartKit(4);
    AudioSound* s = Sound("a.wav", constant_mono(441, 44100, 0.5));
    AudioChannel ch[4];
    for (auto& c : ch)
        c = Play(s);
    AudioChannel extra;
    // A full pool refuses the new play and leaves the four running ones alone; no older play is
    // stopped to make room.
    EXPECT_EQ(m_Kit->PlaySound(s, false, &extra), AudioResult::ChannelsExhausted);
    EXPECT_FALSE(extra);
    EXPECT_EQ(m_Kit->PlayingCount(), 4);

    // Each sound is 441 frames long, so 500 frames carry all four past their end in one call.
    Render(500);  // every play ends
    EXPECT_EQ(m_Kit->PlayingCount(), 0);
    for (auto& c : ch)
        EXPECT_FALSE(Playing(c));
    EXPECT_EQ(m_Kit->Update(), AudioResult::Ok);
    for (auto& c : ch)
        c = Play(s);
    EXPECT_EQ(m_Kit->PlayingCount(), 4);
}

TEST_F(AudioKitChannels, StaleHandlesNeverTouchAnotherPlay) {
    // With a single slot the second play has to reuse the first one's, which is the case where an
    // old handle could reach the wrong play.
    StartKit(1);
    AudioSound* s = Sound("a.wav", constant_mono(441, 44100, 0.5));
    AudioChannel first = Play(s, 1.0f);
    ASSERT_EQ(m_Kit->ChannelStop(first), AudioResult::Ok);
    AudioChannel second = Play(s, 0.5f);  // the same slot, a new generation
    ASSERT_NE(first, second);

    // The values sent through the old handle differ from the second play's own, so a call that
    // slipped through would show: volume 0 against 0.5, paused against running.
    EXPECT_EQ(m_Kit->ChannelSetVolume(first, 0.0f), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelSetPan(first, -1.0f), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelSetPaused(first, true), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelSetFrequency(first, 100.0f), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelSetMode(first, host::AUDIO_MODE_LOOP_NORMAL), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelSetPosition(first, 1), AudioResult::InvalidHandle);
    EXPECT_EQ(m_Kit->ChannelStop(first), AudioResult::InvalidHandle);
    EXPECT_FALSE(Playing(first));
    EXPECT_TRUE(Playing(second));
    float v = 0;
    bool paused = true;
    EXPECT_EQ(m_Kit->ChannelGetVolume(second, &v), AudioResult::Ok);
    EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(m_Kit->ChannelGetPaused(second, &paused), AudioResult::Ok);
    EXPECT_FALSE(paused);

    // A play that ended on its own is stale too, before and after the slot is reclaimed.
    Render(600);
    EXPECT_FALSE(Playing(second));
    // No Update has run since the sound ended, so the handle must be refused on the state of the
    // play alone.
    EXPECT_EQ(m_Kit->ChannelSetVolume(second, 1.0f), AudioResult::InvalidHandle);
    m_Kit->Update();
    AudioChannel third = Play(s);
    EXPECT_EQ(m_Kit->ChannelStop(second), AudioResult::InvalidHandle);
    EXPECT_TRUE(Playing(third));
    EXPECT_FALSE(Playing(AudioChannel()));
    AudioChannel forged;
    // An id the kit did not hand out, with all bits set, must be turned down like a stale one.
    forged.id = 0xFFFFFFFFu;
    EXPECT_FALSE(Playing(forged));
}

TEST_F(AudioKitMix, VolumeAndPanReachTheMix) {
    StartKit();
    AudioSound* mono = Sound("m.wav", constant_mono(4410, 44100, 0.5));
    AudioSound* stereo = Sound("s.wav", constant_stereo(4410, 44100, 0.5));
    const double a = 0.5;
    // The gain of each side for a centred mono sound: 0.7071, whose square is one half, so the two
    // sides together keep the full power. At amplitude 0.5 each side then measures about 0.354.
    const double centre = std::sqrt(0.5);
    struct Case {
        bool stereo;
        float volume;
        float pan;
        double left;
        // Expected levels per side. Mono is spread by constant power, while stereo only has the
        // far side turned down: pan 0.5 leaves the right at 0.5 and halves the left to 0.25.
        double right;
    } cases[] = {
        {false, 1.0f, 0.0f, a * centre, a * centre},  // constant power: -3 dB each side
        {false, 0.25f, 0.0f, 0.25 * a * centre, 0.25 * a * centre},
        {false, 1.0f, -1.0f, a, 0.0},
        {false, 1.0f, 1.0f, 0.0, a},
        {false, 0.0f, 0.0f, 0.0, 0.0},
        {true, 1.0f, 0.0f, a, a},  // balance: the centre leaves both sides whole
        {true, 1.0f, 0.5f, 0.5 * a, a},
        {true, 0.5f, -1.0f, 0.5 * a, 0.0},
    };
    for (const Case& c : cases) {
        AudioChannel ch = Play(c.stereo ? stereo : mono, c.volume, c.pan);
        std::vector<float> out = Render(1000);
        // The offset counts floats, not frames: 200 floats are 100 stereo frames, so frames 100 to
        // 699 of the 1000 are measured. For a constant signal the RMS is the level itself.
        fixtures::StereoLevel l = fixtures::stereo_level(out.data() + 200, 600);
        EXPECT_NEAR(l.rmsLeft, c.left, 1e-3) << c.stereo << " " << c.volume << " " << c.pan;
        EXPECT_NEAR(l.rmsRight, c.right, 1e-3) << c.stereo << " " << c.volume << " " << c.pan;
        // The sounds last 4410 frames and only 1000 were rendered, so a play left running would
        // add to the next case.
        m_Kit->ChannelStop(ch);
    }

    // Two plays sum; the master group scales the sum; paused plays add nothing.
    AudioChannel x = Play(mono, 1.0f, -1.0f);
    // Both plays are hard left at 0.5 and sum to 1.0; the master at 0.5 brings that back to 0.5.
    // With one of them paused, 0.5 times 0.5 leaves 0.25.
    AudioChannel y = Play(mono, 1.0f, -1.0f);
    host::AudioChannelGroup* master = nullptr;
    m_Kit->GetMasterChannelGroup(&master);
    master->SetVolume(0.5f);
    std::vector<float> out = Render(500);
    EXPECT_NEAR(fixtures::stereo_level(out.data(), 500).rmsLeft, a, 1e-3);
    m_Kit->ChannelSetPaused(y, true);
    out = Render(500);
    EXPECT_NEAR(fixtures::stereo_level(out.data(), 500).rmsLeft, 0.5 * a, 1e-3);
    // Suspended: silence, and nothing advances.
    uint32_t before = PositionMs(x);
    m_Kit->MixerSuspend();
    out = Render(500);
    EXPECT_EQ(fixtures::stereo_level(out.data(), 500).peakLeft, 0.0);
    EXPECT_EQ(PositionMs(x), before);
    m_Kit->MixerResume();
    Render(441);
    // 441 frames are exactly 10 ms, so the difference holds whatever fraction of a millisecond was
    // dropped from the first reading.
    EXPECT_EQ(PositionMs(x), before + 10);

    EXPECT_EQ(m_Kit->ChannelSetVolume(x, NAN), AudioResult::InvalidParam);
    EXPECT_EQ(m_Kit->ChannelSetPan(x, INFINITY), AudioResult::InvalidParam);
    // A finite pan out of range is accepted and limited to 1, unlike NaN and infinity, which are
    // refused.
    EXPECT_EQ(m_Kit->ChannelSetPan(x, 7.0f), AudioResult::Ok);
    float pan = 0;
    m_Kit->ChannelGetPan(x, &pan);
    EXPECT_EQ(pan, 1.0f);
}

TEST_F(AudioKitMix, FrequencySetsThePitch) {
    StartKit();
    // 0.1 s at 22050 Hz: twice as many output frames at its own pitch.
    AudioSound* s = Sound("a.wav", constant_mono(2205, 22050, 0.5));
    float hz = 0;
    ASSERT_EQ(m_Kit->SoundGetDefaults(s, &hz), AudioResult::Ok);
    EXPECT_EQ(hz, 22050.0f);
    uint32_t length = 0;
    ASSERT_EQ(m_Kit->SoundGetLength(s, &length), AudioResult::Ok);
    EXPECT_EQ(length, 100u);

    AudioChannel ch = Play(s);
    m_Kit->ChannelGetFrequency(ch, &hz);
    EXPECT_EQ(hz, 22050.0f);
    Render(2205);
    EXPECT_NEAR(PositionMs(ch), 50u, 1u);
    // The 2205 source frames last 4410 output frames. After 2205 + 2190 = 4395 the play has 15
    // left; the next 30 take it past the end.
    Render(2190);
    EXPECT_TRUE(Playing(ch));
    Render(30);
    EXPECT_FALSE(Playing(ch));

    ch = Play(s);
    // At 44100 Hz one source frame is used per output frame, so the sound ends after 2205 instead
    // of 4410: still playing at 2190, over at 2220.
    ASSERT_EQ(m_Kit->ChannelSetFrequency(ch, 44100.0f), AudioResult::Ok);
    Render(2190);
    EXPECT_TRUE(Playing(ch));
    Render(30);
    EXPECT_FALSE(Playing(ch));

    // A sine keeps its level through the resampler.
    fixtures::WavLayout sine;
    sine.rate = 22050;
    sine.frames = 22050;
    sine.sineHz = 441;
    sine.amplitude = 0.5;
    AudioSound* tone = Sound("sine.wav", fixtures::make_wav(sine));
    ch = Play(tone, 1.0f, -1.0f);
    // Each output frame now advances 33075 / 44100 = 0.75 source frames, so most samples fall
    // between two source frames. The 4410 frames use about 3308 of the 22050, well short of the
    // end.
    m_Kit->ChannelSetFrequency(ch, 33075.0f);
    std::vector<float> out = Render(4410);
    EXPECT_NEAR(fixtures::stereo_level(out.data(), 4410).rmsLeft, 0.5 / std::sqrt(2.0), 0.01);

    EXPECT_EQ(m_Kit->ChannelSetFrequency(ch, -1.0f), AudioResult::InvalidParam);
    EXPECT_EQ(m_Kit->ChannelSetFrequency(ch, NAN), AudioResult::InvalidParam);
}

TEST_F(AudioKitMix, LoopModes) {
    StartKit();
    AudioSound* s = Sound("a.wav", constant_mono(441, 44100, 0.5));
    struct Case {
        uint32_t mode;
        // Counts the repeats after the first pass: 2 gives three passes, 1323 frames, and 0 gives
        // a single pass even in loop mode. The marker -2 is not passed to the kit.
        int loopCount;  // -2: not set
        int endsAfter;  // frames; 0 = still playing after 3000
    } cases[] = {
        {host::AUDIO_MODE_DEFAULT, -2, 441},    {host::AUDIO_MODE_LOOP_OFF, -2, 441},
        {host::AUDIO_MODE_LOOP_NORMAL, -2, 0},  {host::AUDIO_MODE_LOOP_NORMAL, 2, 441 * 3},
        {host::AUDIO_MODE_LOOP_NORMAL, 0, 441},
    };
    for (const Case& c : cases) {
        AudioChannel ch = Play(s);
        ASSERT_EQ(m_Kit->ChannelSetMode(ch, c.mode), AudioResult::Ok);
        if (c.loopCount != -2) {
            ASSERT_EQ(m_Kit->ChannelSetLoopCount(ch, c.loopCount), AudioResult::Ok);
        }
        if (c.endsAfter == 0) {
            Render(3000);
            EXPECT_TRUE(Playing(ch)) << c.mode;
            // 3000 frames are six passes of 441 and 354 more, which is about 8 ms into the
            // seventh.
            EXPECT_LT(PositionMs(ch), 10u) << "the position wraps";
            m_Kit->ChannelStop(ch);
        } else {
            // Brackets the end by ten frames on each side: for 441, still playing at 431 and
            // finished at 451.
            Render(c.endsAfter - 10);
            EXPECT_TRUE(Playing(ch)) << c.mode << " " << c.loopCount;
            Render(20);
            EXPECT_FALSE(Playing(ch)) << c.mode << " " << c.loopCount;
        }
    }
    AudioChannel ch = Play(s);
    // Starts at a value that is not expected back, so the check below proves both that the getter
    // wrote it and that the refused mode was not stored.
    uint32_t mode = 9;
    EXPECT_EQ(m_Kit->ChannelSetMode(ch, 3), AudioResult::InvalidParam);
    EXPECT_EQ(m_Kit->ChannelGetMode(ch, &mode), AudioResult::Ok);
    EXPECT_EQ(mode, host::AUDIO_MODE_DEFAULT);
    EXPECT_EQ(m_Kit->ChannelSetPosition(ch, 5), AudioResult::Ok);
    EXPECT_EQ(PositionMs(ch), 5u);
    // 441 frames last exactly 10 ms, so the length itself is already out of range.
    EXPECT_EQ(m_Kit->ChannelSetPosition(ch, 10), AudioResult::InvalidParam);  // past the end
}

TEST_F(AudioKitStream, DecodesOggAndWavStreams) {
    StartKit();
    struct Case {
        const char* name;
        std::string bytes;
        int channels;
        float rate;
    } cases[] = {
        {"mono.ogg", fixtures::make_ogg_sine(1, 44100), 1, 44100.0f},
        {"stereo.ogg", fixtures::make_ogg_sine(2, 22050), 2, 22050.0f},
        {"stereo.wav", fixtures::wav_16bit_stereo(8820, 44100, 0.5), 2, 44100.0f},
    };
    for (const Case& c : cases) {
        // Stops on a fixture that could not be made, which would otherwise look like a decoding
        // fault of the kit.
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        AudioSound* s = Sound(c.name, c.bytes, true);
        ASSERT_NE(s, nullptr);
        uint32_t length = 0;
        float hz = 0;
        EXPECT_EQ(m_Kit->SoundGetLength(s, &length), AudioResult::Ok);
        EXPECT_NEAR(length, 200u, 1u) << c.name;
        EXPECT_EQ(m_Kit->SoundGetDefaults(s, &hz), AudioResult::Ok);
        EXPECT_EQ(hz, c.rate) << c.name;

        AudioChannel ch = Play(s, 1.0f, -1.0f);
        // Positions follow playing time, so 4410 output frames are 100 ms for the 22050 Hz file as
        // well.
        std::vector<float> out = Render(4410);
        // Skips 1000 floats, which are 500 frames, and measures frames 500 to 3499.
        fixtures::StereoLevel l = fixtures::stereo_level(out.data() + 1000, 3000);
        EXPECT_GT(l.rmsLeft, 0.2) << c.name;
        EXPECT_NEAR(PositionMs(ch), 100u, 2u) << c.name;

        // Seek forward: 50 ms are left.
        ASSERT_EQ(m_Kit->ChannelSetPosition(ch, 150), AudioResult::Ok);
        EXPECT_EQ(PositionMs(ch), 150u) << c.name;
        // 2000 frames are about 45 ms, taking the position from 150 to 195. The next 400 bring the
        // total to about 54 ms, past the 50 that were left.
        Render(2000);
        EXPECT_TRUE(Playing(ch)) << c.name;
        EXPECT_NEAR(PositionMs(ch), 195u, 2u) << c.name;
        Render(400);
        EXPECT_FALSE(Playing(ch)) << c.name;
        EXPECT_EQ(m_Kit->Update(), AudioResult::Ok);
        // Starts true so the kit has to write false: reaching the end of a stream is not a
        // decoding error.
        bool failed = true;
        EXPECT_EQ(m_Kit->SoundGetDecodeError(s, &failed), AudioResult::Ok);
        EXPECT_FALSE(failed);
    }
}

TEST_F(AudioKitStream, LoopsSeeksBackAndRestartsOnANewPlay) {
    StartKit();
    AudioSound* s = Sound("m.ogg", fixtures::make_ogg_sine(1, 44100), true);
    AudioChannel ch = Play(s);
    // Looping set after the play started, when the whole short file is already decoded.
    ASSERT_EQ(m_Kit->ChannelSetMode(ch, host::AUDIO_MODE_LOOP_NORMAL), AudioResult::Ok);
    Render(44100);  // five passes
    EXPECT_TRUE(Playing(ch));
    EXPECT_LT(PositionMs(ch), 201u);
    std::vector<float> out = Render(4410);
    EXPECT_GT(fixtures::stereo_level(out.data(), 4410).rmsLeft, 0.1);

    ASSERT_EQ(m_Kit->ChannelSetPosition(ch, 20), AudioResult::Ok);
    EXPECT_EQ(PositionMs(ch), 20u);
    // The stream is 200 ms long. A seek past it is refused even while looping, rather than
    // wrapped, and the play goes on undisturbed.
    EXPECT_EQ(m_Kit->ChannelSetPosition(ch, 5000), AudioResult::InvalidParam);
    EXPECT_TRUE(Playing(ch));

    AudioChannel again = Play(s);  // one play per stream: the old one stops
    EXPECT_FALSE(Playing(ch));
    EXPECT_TRUE(Playing(again));
    EXPECT_EQ(PositionMs(again), 0u);

    // Releasing a sound stops its plays.
    EXPECT_EQ(m_Kit->ReleaseSound(s), AudioResult::Ok);
    EXPECT_FALSE(Playing(again));
    // Renders once more with the sound gone, so a mixer still holding on to the released stream
    // would show up here.
    Render(100);
}

TEST_F(AudioKitStream, AFileThatGoesBadIsReported) {
    StartKit();
    AudioSound* s = Sound("m.ogg", fixtures::make_ogg_sine(2, 44100), true);
    // The file is replaced after the stream was created. It keeps the Ogg signature but nothing
    // behind it can be decoded, so the failure comes from starting the play, not from loading.
    ASSERT_TRUE(m_Dir.Write("m.ogg", std::string("OggS") + std::string(5000, 'z')));
    AudioChannel ch;
    EXPECT_EQ(m_Kit->PlaySound(s, false, &ch), AudioResult::FileBad);
    EXPECT_FALSE(ch);
    bool failed = false;
    m_Kit->SoundGetDecodeError(s, &failed);
    EXPECT_TRUE(failed);
}

TEST_F(AudioKitOutput, LoopbackDeviceHearsPlayingSoundsOnly) {
    StartKit(16, host::AudioOutputMode::Loopback);
    // The mode is read back because the kit can end up in another one than was asked for; without
    // the loopback device the rest would measure nothing.
    ASSERT_EQ(m_Kit->OutputMode(), host::AudioOutputMode::Loopback) << "no loopback device";
    fixtures::WavLayout sine;
    sine.rate = 44100;
    sine.frames = 44100;
    sine.sineHz = 440;
    sine.amplitude = 0.5;
    AudioSound* s = Sound("sine.wav", fixtures::make_wav(sine));
    AudioSound* stream = Sound("m.ogg", fixtures::make_ogg_sine(1, 44100, 1.0), true);
    AudioChannel ch = Play(s);
    std::vector<int16_t> out(4410 * 2);
    ASSERT_EQ(m_Kit->RenderOutput(out.data(), 4410), 4410);
    EXPECT_GT(fixtures::stereo_level(out.data(), 4410).rmsLeft, 0.1);

    m_Kit->ChannelStop(ch);
    m_Kit->RenderOutput(out.data(), 4410);
    // Leaves out the first 2048 frames, doubled because the offset counts samples, as sound from
    // before the stop may still come through in them. The remaining 2362 must be silent.
    EXPECT_LT(fixtures::stereo_level(out.data() + 2048 * 2, 4410 - 2048).peakLeft, 1e-3);

    ch = Play(stream);
    m_Kit->RenderOutput(out.data(), 4410);
    EXPECT_GT(fixtures::stereo_level(out.data() + 2048 * 2, 4410 - 2048).rmsRight, 0.1);
    m_Kit->ChannelSetPaused(ch, true);
    m_Kit->RenderOutput(out.data(), 4410);
    EXPECT_LT(fixtures::stereo_level(out.data() + 2048 * 2, 4410 - 2048).peakRight, 1e-3);
}

// The kit's device and context never replace the engine's current context.
TEST_F(AudioKitOutput, DeviceLeavesTheProcessContextAlone) {
    ALCdevice* engineDevice = alcOpenDevice(nullptr);
    if (engineDevice == nullptr)
        GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null is set by CTest)";
    ALCcontext* engineContext = alcCreateContext(engineDevice, nullptr);
    ASSERT_TRUE(alcMakeContextCurrent(engineContext));
    // An unusual gain marks the listener of this context. If the kit made its own context current
    // or set the gain here, the value read back at the end would differ.
    alListenerf(AL_GAIN, 0.3f);

    StartKit(16, host::AudioOutputMode::Device);
    EXPECT_EQ(m_Kit->OutputMode(), host::AudioOutputMode::Device);
    EXPECT_STRNE(m_Kit->OutputDeviceName(), "");
    AudioSound* s = Sound("a.wav", constant_mono(2205, 44100, 0.5));
    AudioChannel ch = Play(s);
    // The device plays in real time: 50 ms of sound end well within two seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The deadline turns a device that never advances into a failed check below instead of an
    // endless loop.
    while (Playing(ch) && std::chrono::steady_clock::now() < deadline) {
        m_Kit->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(Playing(ch));
    EXPECT_EQ(alcGetCurrentContext(), engineContext);
    float gain = 0;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.3f);

    // Released here rather than in TearDown because the context has to be checked after the kit
    // has gone. Clearing the pointer keeps TearDown from releasing it a second time.
    m_Kit->Release();
    m_Kit = nullptr;
    EXPECT_EQ(alcGetCurrentContext(), engineContext);
    // OpenAL wants this order: the context is no longer current before it is destroyed, and the
    // device is closed after its contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(engineContext);
    alcCloseDevice(engineDevice);
}

TEST_F(AudioKitOutput, SilentModeAdvancesOnTheClock) {
    StartKit(16, host::AudioOutputMode::Silent);
    EXPECT_EQ(m_Kit->OutputMode(), host::AudioOutputMode::Silent);
    AudioSound* s = Sound("a.wav", constant_mono(2205, 44100, 0.5));
    AudioSound* stream = Sound("m.ogg", fixtures::make_ogg_sine(1, 44100, 0.1), true);
    AudioChannel a = Play(s);
    AudioChannel b = Play(stream);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Neither Render nor Update is called while waiting, so the plays can only end because the kit
    // follows real time by itself.
    while ((Playing(a) || Playing(b)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(Playing(a));
    EXPECT_FALSE(Playing(b));
    std::vector<float> out(200);
    EXPECT_EQ(m_Kit->Render(out.data(), 100), 0) << "Render is for Manual mode only";
}
