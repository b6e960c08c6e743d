// The engine's audio layer: effects device and interruptions, the music track with its fade
// queue, sound buffers from WAV files, sound objects and the engine's sound-object slots.
#include "engine/iPhoneAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/DataSound.h"
#include "engine/SoundObject.h"
#include "platform/host/AudioSession.h"
#include "tests/support/AudioTestEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace {

// A current context on OpenAL Soft's loopback device: needs no sound device or setting.
class LoopbackContext {
public:
    // Each failure returns early and leaves the later members null. Ok() can therefore test the
    // context alone, and the destructor copes with a half-finished set-up. The open function
    // belongs to an extension, so it is looked up at run time, with a null device because none
    // exists yet.
    LoopbackContext() {
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        if (open == nullptr)
            return;
        m_Device = open(nullptr);
        if (m_Device == nullptr)
            return;
        // Key and value pairs closed by a 0. A loopback device has no hardware to take a format
        // from, so channel layout, sample type and rate must all be given here.
        const ALCint attrs[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, 44100, 0};
        m_Context = alcCreateContext(m_Device, attrs);
        if (m_Context != nullptr)
            alcMakeContextCurrent(m_Context);
    }
    // The order matters: the context is released as the current one, then destroyed, and the
    // device is closed last, since a device cannot be closed while it still has a context.
    ~LoopbackContext() {
        alcMakeContextCurrent(nullptr);
        if (m_Context != nullptr)
            alcDestroyContext(m_Context);
        if (m_Device != nullptr)
            alcCloseDevice(m_Device);
    }
    bool Ok() const { return m_Context != nullptr; }

private:
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
};

// Returns a sound the caller owns, or null when the file is refused. A context must be current,
// because LoadBuffer makes an OpenAL buffer. A failed upload is not reported here: the caller
// still gets a DataSound.
DataSound* load_sound(const std::string& path) {
    int size = 0, format = 0, frequency = 0;
    void* samples = OpenALGetAudioData(path.c_str(), &size, &format, &frequency);
    if (samples == nullptr)
        return nullptr;
    auto* sound = new DataSound();
    sound->LoadBuffer(samples, format, size, frequency);
    // The sample block belongs to this function and is released with free. OpenAL copied the
    // samples during the upload, so the sound does not need the block any longer.
    free(samples);
    return sound;
}

}  // namespace

// ---- Effects device and session ----------------------------------------------------------

TEST(AudioEffects, InterruptionSuspendsAndResumesTheEffectsContext) {
    // The session is shared by the whole process, so state left by another test would otherwise
    // reach the category and active checks below.
    host::audio_session_reset();
    LogCapture log;
    auto audio = std::make_unique<iPhoneAudio>();
    EXPECT_EQ(host::audio_session_category(), host::AudioSessionCategory::Ambient);
    EXPECT_TRUE(host::audio_session_active());
    ALCcontext* context = audio->GetSFX()->GetContext();
    if (context == nullptr)
        GTEST_SKIP() << "no OpenAL device (CTest sets ALSOFT_DRIVERS=null)";
    EXPECT_EQ(alcGetCurrentContext(), context);
    EXPECT_FALSE(log.Contains("iPhoneAudioSFX: Error after creating OpenAL Systems"));

    audio->SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->GetSFXVolume(), 0.5f);

    host::audio_session_raise_interruption(host::AudioSessionInterruption::Begin);
    EXPECT_TRUE(log.Contains("Audio: Interruption began"));
    EXPECT_FALSE(host::audio_session_active());
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    // This 0.25 must get lost: with no current context there is no listener to set. After the
    // interruption the volume therefore reads 0.5 again, the last value set while the context was
    // current.
    audio->SetSFXVolume(0.25f);  // no current context while interrupted
    EXPECT_TRUE(log.Contains("iPhoneAudioSFX: error setting master volume"));

    host::audio_session_raise_interruption(host::AudioSessionInterruption::End);
    EXPECT_TRUE(log.Contains("Audio: Interruption ended"));
    // Ending an interruption leaves a different category from the Ambient one seen after
    // construction.
    EXPECT_EQ(host::audio_session_category(), host::AudioSessionCategory::SoloAmbient);
    EXPECT_TRUE(host::audio_session_active());
    EXPECT_EQ(alcGetCurrentContext(), context);
    EXPECT_FLOAT_EQ(audio->GetSFXVolume(), 0.5f);
    EXPECT_FALSE(log.Contains("Error after suspending"));
    EXPECT_FALSE(log.Contains("Error after resuming"));

    // Gone: a later interruption reaches nothing.
    audio.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    // The log still holds the "Interruption began" line of the first interruption, which would
    // make the check below fail.
    log.Clear();
    host::audio_session_raise_interruption(host::AudioSessionInterruption::Begin);
    EXPECT_FALSE(log.Contains("Audio: Interruption began"));
    host::audio_session_reset();
}

// Runs in a fresh process, where no device can open.
TEST(AudioEffects, MasterVolumeIsZeroWithoutAContext) {
    // The threadsafe style starts the test program anew for the child instead of going on from a
    // plain fork. The driver setting must be in place before OpenAL Soft initialises, and earlier
    // tests in this process may already have done that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code, since a failed expectation in it would not reach
    // the parent. Setting the volume, suspending and resuming without a context have no result to
    // compare; they come before the exit so that a crash in one of them changes the exit status.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);
            LogCapture log;
            iPhoneAudioSFX sfx;
            bool ok = sfx.GetContext() == nullptr && sfx.GetMasterVolume() == 0.0f &&
                      log.Contains("iPhoneAudioSFX: Error after creating OpenAL Systems");
            sfx.SetMasterVolume(1.0f);
            sfx.Suspend();
            sfx.Resume();
            exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---- Music -------------------------------------------------------------------------------

namespace {

// Manual output means that sound advances when a test calls Render, and fades advance by the
// seconds passed to Update, so nothing here depends on the clock. The three tracks differ in
// length, which lets Channel tell which one is loaded.
class AudioMusic : public ::testing::Test {
protected:
    void SetUp() override {
        host::audio_kit_set_default_output(host::AudioOutputMode::Manual);
        ASSERT_TRUE(m_Dir.Write("one.ogg", fixtures::make_ogg_sine(2, 44100, 0.2)));
        ASSERT_TRUE(m_Dir.Write("two.ogg", fixtures::make_ogg_sine(2, 44100, 0.3)));
        ASSERT_TRUE(m_Dir.Write("three.ogg", fixtures::make_ogg_sine(2, 44100, 0.5)));
        m_Engine = std::make_unique<AudioTestEngine>(m_Dir);
        m_Engine->Init();
    }
    // The player goes before the engine it reports to, and both are gone before the output mode
    // changes back. Leaving this to the member destructors would switch the mode while they still
    // exist.
    void TearDown() override {
        m_Music.reset();
        m_Engine.reset();
        host::audio_kit_set_default_output(host::AudioOutputMode::Device);
    }

    // The one music channel in the players' kit: its volume and its track's length.
    bool Channel(float& volume, uint32_t& lengthMs) {
        host::AudioKit* kit = host::MusicPlayer::SharedKit();
        if (kit == nullptr)
            return false;
        // There is room for four entries though one is expected, so a channel left over from a
        // replaced track shows up as a count of two and makes the helper return false.
        host::AudioChannelInfo info[4];
        if (kit->ListChannels(info, 4) != 1)
            return false;
        volume = info[0].volume;
        auto* sound = const_cast<host::AudioSound*>(static_cast<const host::AudioSound*>(info[0].owner));
        return kit->SoundGetLength(sound, &lengthMs) == host::AudioResult::Ok;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the engine
    // built on it.
    TempDir m_Dir;
    std::unique_ptr<AudioTestEngine> m_Engine;
    std::unique_ptr<iPhoneAudioMusic> m_Music = std::make_unique<iPhoneAudioMusic>();
};

}  // namespace

TEST_F(AudioMusic, PlaysAtTheMusicVolumeAndResetsTheFrameTimer) {
    EXPECT_EQ(m_Music->GetVolume(), 1.0f);
    // Set while there is no player: the value is kept in the music object and applied to the
    // player that the load creates.
    m_Music->SetVolume(0.8f);
    m_Music->LoadAndPlayMusic("one", "ogg", true);
    ASSERT_NE(m_Music->GetPlayer(), nullptr);
    EXPECT_EQ(m_Engine->m_FrameTimerResets, 1);
    float volume = 0;
    uint32_t length = 0;
    ASSERT_TRUE(Channel(volume, length));
    EXPECT_FLOAT_EQ(volume, 0.8f);
    // 0.2 seconds is 200 ms; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(length, 200u, 1u);
    EXPECT_TRUE(m_Music->GetPlayer()->IsPlaying());

    m_Music->PauseMusic();
    EXPECT_FALSE(m_Music->GetPlayer()->IsPlaying());
    m_Music->ResumeMusic();
    EXPECT_TRUE(m_Music->GetPlayer()->IsPlaying());

    // A file that cannot be opened leaves no player; the old one is gone already.
    m_Music->LoadAndPlayMusic("missing", "ogg", false);
    EXPECT_EQ(m_Music->GetPlayer(), nullptr);
    // The failed load counts as well: 1 after the first track, 2 after the missing one.
    EXPECT_EQ(m_Engine->m_FrameTimerResets, 2);
    m_Music->LoadAndPlayMusic("one", "ogg", false);
    m_Music->StopMusic();
    // Stopping drops the player, unlike pausing, which keeps it for a later resume.
    EXPECT_EQ(m_Music->GetPlayer(), nullptr);
}

TEST_F(AudioMusic, FadeQueueStartsTheLastRequestAtThePreFadeVolume) {
    m_Music->SetVolume(0.8f);
    m_Music->FadeMusic(0.0f, 1.0f);  // no player: nothing
    EXPECT_FALSE(m_Music->IsFading());

    m_Music->LoadAndPlayMusic("one", "ogg", true);
    m_Music->FadeMusic(0.0f, 1.0f);
    EXPECT_TRUE(m_Music->IsFading());
    // The fade is linear: halfway through its one second, 0.8 falling to 0 stands at 0.8 * (1 -
    // 0.5) = 0.4.
    m_Music->Update(0.5f);
    float volume = 0;
    uint32_t length = 0;
    ASSERT_TRUE(Channel(volume, length));
    EXPECT_NEAR(volume, 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(m_Music->GetVolume(), 0.8f) << "the fade moves the player, not the music volume";

    host::MusicPlayer* playing = m_Music->GetPlayer();
    // During a fade a load starts nothing and just stores its request. The queue holds a single
    // entry, so the second call overwrites the first.
    m_Music->LoadAndPlayMusic("two", "ogg", false);
    m_Music->LoadAndPlayMusic("three", "ogg", false);  // replaces the queued request
    EXPECT_STREQ(m_Music->GetQueuedFilename(), "three");
    LogCapture log;
    m_Music->LoadAndPlayMusic("a_music_file_name_of_forty_chars_long", "ogg", false);
    EXPECT_TRUE(log.Contains("Music Player: queued track name too long"));
    // The refused name leaves the earlier request in place rather than clearing or truncating it.
    EXPECT_STREQ(m_Music->GetQueuedFilename(), "three");
    EXPECT_EQ(m_Music->GetPlayer(), playing) << "nothing starts during the fade";
    EXPECT_EQ(m_Engine->m_FrameTimerResets, 1);

    // 0.5 + 0.6 = 1.1 seconds, past the fade's length of 1. The new track plays at 0.8, the kept
    // music volume, and not at the 0 the fade ended on. Its 500 ms show that it is the last
    // request and not "two", which lasts 300 ms.
    m_Music->Update(0.6f);  // the fade ends; the queued track starts
    EXPECT_FALSE(m_Music->IsFading());
    EXPECT_STREQ(m_Music->GetQueuedFilename(), "");
    ASSERT_TRUE(Channel(volume, length));
    EXPECT_FLOAT_EQ(volume, 0.8f);
    EXPECT_NEAR(length, 500u, 1u);
    EXPECT_EQ(m_Engine->m_FrameTimerResets, 2);
}

TEST_F(AudioMusic, PlayerCallbacksAreLoggedAndInterruptionsResume) {
    m_Music->LoadAndPlayMusic("one", "ogg", false);
    ASSERT_NE(m_Music->GetPlayer(), nullptr);
    LogCapture log;
    host::audio_session_raise_interruption(host::AudioSessionInterruption::Begin);
    // Player callbacks are delivered during Update, so each event in this test is followed by a
    // short Update before its effects are checked.
    m_Music->Update(0.016f);
    EXPECT_TRUE(log.Contains("Music Player: Interruption began"));
    EXPECT_FALSE(m_Music->GetPlayer()->IsPlaying());
    host::audio_session_raise_interruption(host::AudioSessionInterruption::End);
    m_Music->Update(0.016f);
    EXPECT_TRUE(log.Contains("Music Player: Interruption ended"));
    EXPECT_TRUE(m_Music->GetPlayer()->IsPlaying());

    // One second of interleaved stereo, 44100 frames of two floats. That is longer than the 0.2
    // second track, which was loaded without looping and so reaches its end.
    std::vector<float> out(44100 * 2);
    host::MusicPlayer::SharedKit()->Render(out.data(), 44100);
    m_Music->Update(0.016f);  // the end of the track: delivered without a log line
    EXPECT_FALSE(m_Music->GetPlayer()->IsPlaying());

    // The file is spoiled after the track has ended. Resuming then has to read it again, which is
    // what brings out the decode error.
    ASSERT_TRUE(m_Dir.Write("one.ogg", "OggS gone bad"));
    m_Music->ResumeMusic();
    m_Music->Update(0.016f);
    EXPECT_TRUE(log.Contains("Music Player: Decode Error"));
}

// No track is loaded here, so there is no player. The volume is still stored and read back, while
// fading, updating, stopping, pausing and resuming must pass through without effect.
TEST(AudioMusicForwarding, NeedsItsParts) {
    host::audio_session_reset();
    iPhoneAudio audio;
    ASSERT_NE(audio.GetMusic(), nullptr);
    audio.SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.3f);
    audio.FadeMusic(0.0f, 1.0f);
    audio.Update(0.1f);
    audio.StopMusic();
    audio.PauseMusic();
    audio.ResumeMusic();
    EXPECT_EQ(audio.GetMusic()->GetPlayer(), nullptr);
    host::audio_session_reset();
}

// ---- Sound buffers -----------------------------------------------------------------------

TEST(AudioDataSound, BuffersFromWavFiles) {
    // Declared before the sounds so that it outlives them: their buffers have to be deleted while
    // the context is current.
    LoopbackContext al;
    ASSERT_TRUE(al.Ok());
    TempDir dir;
    ASSERT_TRUE(dir.Write("mono8.wav", fixtures::wav_8bit_mono(441, 22050)));
    ASSERT_TRUE(dir.Write("stereo16.wav", fixtures::wav_16bit_stereo(441, 44100)));
    ASSERT_TRUE(dir.Write("long.wav", fixtures::wav_data_size_past_file(300)));
    // The size is in bytes: 441 stereo frames of 16 bits make 441 * 2 * 2 = 1764, and 300 mono
    // samples of 16 bits make 600. Each row is checked twice, against what the reader returns and
    // against what OpenAL reports for the finished buffer.
    struct Case {
        const char* name;
        int format;
        int size;
        int frequency;
        int bits;
        int channels;
    } cases[] = {
        {"mono8.wav", AL_FORMAT_MONO8, 441, 22050, 8, 1},
        {"stereo16.wav", AL_FORMAT_STEREO16, 441 * 4, 44100, 16, 2},
        {"long.wav", AL_FORMAT_MONO16, 600, 22050, 16, 1},  // the data size is clamped to the file
    };
    for (const Case& c : cases) {
        int size = 0, format = 0, frequency = 0;
        void* samples = OpenALGetAudioData(dir.File(c.name).c_str(), &size, &format, &frequency);
        ASSERT_NE(samples, nullptr) << c.name;
        EXPECT_EQ(format, c.format) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_EQ(frequency, c.frequency) << c.name;

        DataSound sound;
        EXPECT_EQ(sound.GetKind(), DATA_KIND_SOUND);
        sound.LoadBuffer(samples, format, size, frequency);
        // Freed before the buffer is queried, so the checks below also hold that the buffer stands
        // without the block.
        free(samples);
        EXPECT_EQ(sound.GetLoadState(), DATA_STATE_READY) << c.name;
        ALuint b = sound.GetBuffer();
        ASSERT_NE(b, 0u);
        ALint v = 0;
        alGetBufferi(b, AL_BITS, &v);
        EXPECT_EQ(v, c.bits) << c.name;
        alGetBufferi(b, AL_CHANNELS, &v);
        EXPECT_EQ(v, c.channels) << c.name;
        alGetBufferi(b, AL_FREQUENCY, &v);
        EXPECT_EQ(v, c.frequency) << c.name;
        alGetBufferi(b, AL_SIZE, &v);
        EXPECT_EQ(v, c.size) << c.name;
    }
}

TEST(AudioDataSound, RefusedFilesPrintWhy) {
    TempDir dir;
    // The number at the end of a line is part of the check: "file open FAILED" comes with 2 for a
    // file of the wrong content and with 1 for a missing one. The last row gives its length of 12
    // explicitly, because a string built from the bare literal would end at the first zero byte,
    // after 5 characters.
    struct Case {
        const char* name;
        std::string bytes;
        const char* line;
    } cases[] = {
        {"24.wav", fixtures::wav_24bit(), "OpenALGetAudioData - Unsupported Format, must be 8 or 16 bit PCM"},
        {"3ch.wav", fixtures::wav_3_channels(),
         "OpenALGetAudioData - Unsupported Format, channel count is greater than stereo"},
        {"rifx.wav", fixtures::wav_rifx(), "OpenALGetAudioData - Unsupported Format, must be little-endian PCM"},
        {"float.wav", fixtures::wav_float(), "OpenALGetAudioData - Unsupported Format, must be little-endian PCM"},
        {"cut.wav", fixtures::wav_truncated_data(),
         "OpenALGetAudioData: reading the data byte count FAILED, Error = 9"},
        {"text.wav", "not a sound", "OpenALGetAudioData: file open FAILED, Error = 2"},
        {"nofmt.wav", std::string("RIFF\x04\0\0\0WAVE", 12),
         "OpenALGetAudioData: reading the data format FAILED, Error = 4"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dir.Write(c.name, c.bytes));
        LogCapture log;
        testing::internal::CaptureStdout();
        // Starting at 7 shows that the zeros expected for size and format were written by the
        // call.
        int size = 7, format = 7, frequency = 7;
        void* samples = OpenALGetAudioData(dir.File(c.name).c_str(), &size, &format, &frequency);
        // The capture ends before the expectations, so their failure messages are printed
        // normally. The same line must appear both on standard output and in the log.
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(samples, nullptr) << c.name;
        EXPECT_EQ(size, 0);
        EXPECT_EQ(format, 0);
        EXPECT_NE(out.find(c.line), std::string::npos) << c.name << ": " << out;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
    testing::internal::CaptureStdout();
    // The output pointers may be null, and so may the path.
    EXPECT_EQ(OpenALGetAudioData(dir.File("missing.wav").c_str(), nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(OpenALGetAudioData(nullptr, nullptr, nullptr, nullptr), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("OpenALGetAudioData: file open FAILED, Error = 1\n"), std::string::npos);
}

TEST(AudioDataSound, UploadFailuresAreLogged) {
    // The first part needs a thread of tests that leaves no context current; LoopbackContext
    // clears it in its destructor for that reason among others.
    LogCapture log;
    {
        // No current context: no buffer can be made.
        DataSound sound;
        uint8_t pcm[4] = {};
        sound.LoadBuffer(pcm, AL_FORMAT_MONO8, 4, 22050);
        EXPECT_TRUE(log.Contains("DataSound: Error Generating Buffers"));
        EXPECT_EQ(sound.GetBuffer(), 0u);
        EXPECT_EQ(sound.GetLoadState(), DATA_STATE_IDLE);
    }
    LoopbackContext al;
    ASSERT_TRUE(al.Ok());
    DataSound sound;
    // Null samples are turned away before a buffer is made, so the sound stays idle and can be
    // loaded again below.
    sound.LoadBuffer(nullptr, AL_FORMAT_MONO8, 4, 22050);
    EXPECT_EQ(sound.GetBuffer(), 0u);
    EXPECT_EQ(sound.GetLoadState(), DATA_STATE_IDLE);
    uint8_t pcm[3] = {};
    // A frame of 16-bit stereo takes 4 bytes, so OpenAL refuses 3. This differs from the first
    // case: there no buffer could be generated and the state stayed idle, while here the failure
    // comes at the later step of attaching the data.
    sound.LoadBuffer(pcm, AL_FORMAT_STEREO16, 3, 22050);  // not a whole frame
    EXPECT_TRUE(log.Contains("DataSound: Error attaching audio to buffer"));
    EXPECT_EQ(sound.GetLoadState(), DATA_STATE_READY) << "ready even when the upload failed";
    // Covers the destruction of the first sound, which had no buffer to delete; the second one is
    // still alive at this point.
    EXPECT_FALSE(log.Contains("DataSound: Error deleting Buffers"));
}

// ---- Sound objects -----------------------------------------------------------------------

TEST(AudioSoundObject, BindsAndStopsBeforeItIsDestroyed) {
    LoopbackContext al;
    ASSERT_TRUE(al.Ok());
    TempDir dir;
    ASSERT_TRUE(dir.Write("a.wav", fixtures::wav_16bit_stereo(4410)));
    // Declared before the object so that it is destroyed after it: OpenAL does not delete a buffer
    // that is still attached to a source.
    std::unique_ptr<DataSound> sound(load_sound(dir.File("a.wav")));
    ASSERT_NE(sound, nullptr);

    auto object = std::make_unique<SoundObject>();
    // A refused Init leaves the object usable, as the next line initialises the same one.
    EXPECT_FALSE(object->Init(nullptr));
    ASSERT_TRUE(object->Init(sound.get()));
    ALuint source = object->GetSource();
    ASSERT_NE(source, 0u);
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    EXPECT_EQ(static_cast<ALuint>(buffer), sound->GetBuffer());
    float reference = 0;
    alGetSourcef(source, AL_REFERENCE_DISTANCE, &reference);
    // OpenAL's own default is 1, so the 50 shows that the sound object set the distance.
    EXPECT_FLOAT_EQ(reference, 50.0f);
    EXPECT_FALSE(object->IsPlaying());

    // Nothing in the engine starts a source; the test does.
    alSourcei(source, AL_LOOPING, AL_TRUE);
    alSourcePlay(source);
    EXPECT_TRUE(object->IsPlaying());
    object->Stop();
    EXPECT_FALSE(object->IsPlaying());
    // Started again so that the destructor meets a playing source and has to stop it before
    // deleting it.
    alSourcePlay(source);

    LogCapture log;
    object.reset();
    EXPECT_TRUE(log.Contains("SoundObject: destroying sound that is currently playing....."));
    EXPECT_TRUE(log.Contains("SoundObject: sound stopped, continuing"));
    EXPECT_FALSE(log.Contains("SoundObject: Error deleting source"));
    EXPECT_FALSE(alIsSource(source));
}

TEST(AudioSoundObject, EngineSlotsHold128AndDestroyByIdentity) {
    LoopbackContext al;
    ASSERT_TRUE(al.Ok());
    TempDir dir;
    ASSERT_TRUE(dir.Write("a.wav", fixtures::wav_8bit_mono(100)));
    std::unique_ptr<DataSound> sound(load_sound(dir.File("a.wav")));
    ASSERT_NE(sound, nullptr);
    {
        // The inner scope ends the engine, and with it the remaining sources, before the sound
        // whose buffer they use and before the context.
        AudioTestEngine engine(dir);
        engine.Init();
        std::vector<SoundObject*> objects;
        for (int i = 0; i < HelixEngine::SOUND_OBJECT_SLOTS; ++i) {
            SoundObject* o = engine.CreateSoundObject(sound.get());
            ASSERT_NE(o, nullptr) << i;
            objects.push_back(o);
        }
        LogCapture log;
        EXPECT_EQ(engine.CreateSoundObject(sound.get()), nullptr);
        EXPECT_TRUE(log.Contains("No more free sound object slots!"));

        // The source name is copied first, because the object is gone after the next line. OpenAL
        // can still be asked about the bare name.
        ALuint source = objects[5]->GetSource();
        engine.DestroySoundObject(objects[5]);
        EXPECT_EQ(engine.GetSoundObjectSlot(5), nullptr);
        // The neighbour stays where it was: destroying an object empties its slot and does not
        // move the others down.
        EXPECT_EQ(engine.GetSoundObjectSlot(6), objects[6]);
        EXPECT_FALSE(alIsSource(source));
        // Objects are found by their address. This one lives on the stack, so the engine must not
        // delete it.
        SoundObject stranger;
        engine.DestroySoundObject(&stranger);  // not in a slot: nothing
        SoundObject* again = engine.CreateSoundObject(sound.get());
        // Slot 5 is the one free slot in a full table, so the new object has to land there.
        EXPECT_EQ(engine.GetSoundObjectSlot(5), again);
        EXPECT_EQ(engine.CreateSoundObject(nullptr), nullptr);
    }  // the engine's shutdown destroys the rest while the context is alive
}
