// The audio kit's mixer: one 1024-frame block (23 ms of output) with many voices playing,
// pitched so every voice resamples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/host/AudioMixer.h"

namespace {

// Takes the voice count from range(0) and the source's channel count from range(1).
void BM_MixBlock(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    std::vector<float> samples(static_cast<size_t>(22050) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
    host::AudioMixer mixer(512);
    host::MixSource source;
    source.samples = samples.data();
    // Counted in frames, not floats: a stereo source holds 44100 floats but still 22050 frames.
    source.lengthFrames = 22050;
    source.channels = channels;
    source.rate = 22050;
    source.frequency = 22050.0f;
    for (int i = 0; i < voices; ++i) {
        host::AudioChannel ch;
        host::MixReclaimed reclaimed;
        mixer.Start(source, false, ch, reclaimed);
        // Looping keeps every voice sounding however many blocks are rendered; the source is only
        // 22050 frames long.
        mixer.SetMode(ch, host::AUDIO_MODE_LOOP_NORMAL);
        // No voice lands on the source's own 22050: i = 55 gives 22035 and i = 56 gives 22072.
        mixer.SetFrequency(ch, 20000.0f + 37.0f * static_cast<float>(i));
        mixer.SetPan(ch, static_cast<float>(i % 21) / 10.0f - 1.0f);
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts voice-frames, so rates compare across voice counts: 32 voices make 32768 items a
    // block.
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}

}  // namespace

BENCHMARK(BM_MixBlock)->Args({32, 1})->Args({128, 1})->Args({512, 1})->Args({512, 2});
