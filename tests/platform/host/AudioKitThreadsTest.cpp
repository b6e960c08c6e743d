// The kit with its own threads running (clock or device output, stream feeder) while two
// caller threads play, change and stop channels. Also built into the ThreadSanitizer tree.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/host/AudioKit.h"
#include "platform/host/MusicPlayer.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

using host::AudioChannel;
using host::AudioKit;
using host::AudioResult;
using host::AudioSound;

namespace {

// Each ASSERT_ returns from this function on failure, so they all stand before the second thread
// starts; returning with that thread unjoined would end the process. Results inside the loops are
// tolerated, since one caller may stop a channel the other is using.
void stress(host::AudioOutputMode mode) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("a.wav", fixtures::wav_8bit_mono(2000, 22050, 0.3)));
    ASSERT_TRUE(dir.Write("b.ogg", fixtures::make_ogg_sine(2, 44100, 0.2)));
    ASSERT_TRUE(dir.Write("c.ogg", fixtures::make_ogg_sine(1, 22050, 0.2)));
    AudioKit* kit = nullptr;
    ASSERT_EQ(AudioKit::Create(host::AUDIO_KIT_HEADER_VERSION, &kit), AudioResult::Ok);
    ASSERT_EQ(kit->SetOutputMode(mode), AudioResult::Ok);
    ASSERT_EQ(kit->Init(64, host::AUDIO_INIT_NORMAL), AudioResult::Ok);
    AudioSound* effect = nullptr;
    AudioSound* streams[2] = {};
    ASSERT_EQ(kit->CreateSound(dir.File("a.wav").c_str(), host::AUDIO_MODE_2D, &effect), AudioResult::Ok);
    ASSERT_EQ(kit->CreateStream(dir.File("b.ogg").c_str(), host::AUDIO_MODE_2D, &streams[0]), AudioResult::Ok);
    ASSERT_EQ(kit->CreateStream(dir.File("c.ogg").c_str(), host::AUDIO_MODE_2D, &streams[1]), AudioResult::Ok);

    // Atomics, so the flag and the id passed between the two callers are no data race of their
    // own.
    std::atomic<bool> stop{false};
    std::atomic<uint32_t> shared{0};  // the last channel the frame thread started
    // A second caller pokes at whatever channel the first started last.
    std::thread other([&] {
        while (!stop.load()) {
            AudioChannel ch;
            ch.id = shared.load();
            bool playing = false;
            kit->ChannelIsPlaying(ch, &playing);
            kit->ChannelSetPan(ch, playing ? 0.5f : -0.5f);
            uint32_t ms = 0;
            kit->ChannelGetPosition(ch, &ms);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    int i = 0;
    AudioChannel looping;
    while (std::chrono::steady_clock::now() < end) {
        AudioChannel ch;
        // Started paused, so volume and frequency are in place before the channel runs. The
        // frequency goes from 11025 (i % 20 == 0) to 30025 (i % 20 == 19) and then starts over.
        if (kit->PlaySound(effect, true, &ch) == AudioResult::Ok) {
            kit->ChannelSetVolume(ch, 0.2f);
            kit->ChannelSetFrequency(ch, 11025.0f + 1000.0f * (i % 20));
            kit->ChannelSetPaused(ch, false);
            shared.store(ch.id);
            // The id is already published, so the other caller can go on using a channel that is
            // stopped here.
            if (i % 7 == 0)
                kit->ChannelStop(ch);
        }
        // The two streams take turns: i = 0 plays streams[0], i = 25 streams[1], i = 50 streams[0]
        // again.
        if (i % 25 == 0) {
            AudioChannel s;
            if (kit->PlaySound(streams[(i / 25) % 2], false, &s) == AudioResult::Ok) {
                kit->ChannelSetMode(s, host::AUDIO_MODE_LOOP_NORMAL);
                kit->ChannelSetPosition(s, 50);
                looping = s;
            }
        }
        // Stands after the stream start, so that at i = 0 looping can already hold a started
        // channel. Positions wrap at 150: i = 120 seeks to 120, i = 160 to 10.
        if (i % 40 == 0)
            kit->ChannelSetPosition(looping, static_cast<uint32_t>(i % 150));
        // First at i = 50, in the same pass that has just started streams[0]; the other caller is
        // not held back meanwhile.
        if (i % 100 == 50) {
            kit->MixerSuspend();
            kit->MixerResume();
        }
        kit->Update();
        ++i;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The other thread uses kit and the atomics by reference, so it has to be joined before the
    // kit is closed and released.
    stop.store(true);
    other.join();
    // Streams released while their plays run; then the whole system.
    EXPECT_EQ(kit->ReleaseSound(streams[0]), AudioResult::Ok);
    EXPECT_EQ(kit->Close(), AudioResult::Ok);
    EXPECT_EQ(kit->PlayingCount(), 0);
    EXPECT_EQ(kit->Release(), AudioResult::Ok);
}

}  // namespace

TEST(AudioKitThreads, ClockOutputUnderLoad) { stress(host::AudioOutputMode::Silent); }

TEST(AudioKitThreads, DeviceOutputUnderLoad) { stress(host::AudioOutputMode::Device); }

TEST(AudioKitThreads, MusicPlayersWithInterruptionsFromAnotherThread) {
    host::audio_kit_set_default_output(host::AudioOutputMode::Silent);
    TempDir dir;
    ASSERT_TRUE(dir.Write("m.ogg", fixtures::make_ogg_sine(2, 44100, 0.1)));
    auto player = host::MusicPlayer::Create(dir.File("m.ogg").c_str());
    ASSERT_NE(player, nullptr);
    player->SetNumberOfLoops(2);
    player->Play();
    // Fifty raises alternate Begin and End; the last, i = 49, is an End, so the sequence does not
    // finish on an open interruption.
    std::thread raiser([] {
        for (int i = 0; i < 50; ++i) {
            host::audio_session_raise_interruption(i % 2 == 0 ? host::AudioSessionInterruption::Begin
                                                              : host::AudioSessionInterruption::End);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (int i = 0; i < 200; ++i) {
        player->Update();
        // Whatever ended the playing, it is asked for again, possibly while an interruption is
        // still open.
        if (!player->IsPlaying())
            player->Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joined first, so no interruption is raised from that thread while the player is being
    // destroyed.
    raiser.join();
    player.reset();
    host::audio_kit_set_default_output(host::AudioOutputMode::Device);
}
