// Rebuilding one label: a 300-character text (with a few two-byte characters) wrapped in a
// 240 x 60 box, centred both ways and shrunk to fit, laid out again from its text each
// iteration, on the fake engine over a font of 262 glyph regions. Reported per byte of the
// text, beside a floor measured in the same run: a plain UTF-8 decode of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/DataTexture.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/FontFixtures.h"

namespace {

// 300 characters of words and spaces, a few of them accented.
std::string label_text() {
    const char* words[] = {"The",   "park's", "new",         "ride",   "opens", "today,",       "and",   "guests",
                           "queue", "at",     "caf\xC3\xA9", "stalls", "for",   "cr\xC3\xA8me", "treats"};
    std::string text;
    int characters = 0;
    for (int i = 0; characters < 300; ++i) {
        const std::string word = words[i % 15];
        for (size_t b = 0; b < word.size() && characters < 300; ++b) {
            text += word[b];
            // A lead byte and its continuation count as one character.
            if ((static_cast<unsigned char>(word[b]) & 0xC0) != 0x80)
                ++characters;
        }
        if (characters < 300) {
            text += ' ';
            ++characters;
        }
    }
    // The last character may have been cut after its lead byte: finish it.
    if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xE0) == 0xC0)
        text.pop_back();
    return text;
}

struct Scene {
    std::unique_ptr<FakeEngine> m_Engine;
    DataTexture m_Font;
    GUIText* m_Label = nullptr;
    std::string m_Text;
};

bool build(Scene& scene) {
    HelixEngineConfig config = helix_startup_config();
    config.m_DeviceType = 1;
    config.m_ContentScale = 1.0f;
    config.m_ScreenWidth = 1024;
    config.m_ScreenHeight = 768;
    scene.m_Engine = std::make_unique<FakeEngine>(&config);
    scene.m_Engine->Init();
    if (!font_texture(scene.m_Font))
        return false;
    scene.m_Label = GUIText::FromObject(scene.m_Engine->GetGUIManager()->SpawnObject(GUITYPE_TEXT, 0));
    if (scene.m_Label == nullptr)
        return false;
    scene.m_Text = label_text();
    scene.m_Label->SetFont(&scene.m_Font);
    scene.m_Label->SetSize(240.0f, 60.0f);
    scene.m_Label->SetAutoScale(true, 0.5f);
    scene.m_Label->SetText(scene.m_Text.c_str());
    scene.m_Label->RebuildIfDirty();  // the arrays reach their size once
    return scene.m_Label->GetTextVertCount() > 0;
}

void rebuild(Scene& scene) {
    scene.m_Label->AddFlags(GUI_FLAG_TEXT_DIRTY, false);
    scene.m_Label->RebuildIfDirty();
}

// Seconds per byte of decoding the text `reps` times.
double decode_seconds_per_byte(const std::string& text, int reps) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) {
        uint32_t sum = 0;
        for (size_t pos = 0; pos < text.size();) {
            int length = 1;
            sum += utf8_decode_char(text.c_str() + pos, &length);
            pos += static_cast<size_t>(length < 1 ? 1 : length);
        }
        benchmark::DoNotOptimize(sum);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (static_cast<double>(reps) * static_cast<double>(text.size()));
}

void BM_GuiTextRebuild(benchmark::State& state) {
    Scene scene;
    if (!build(scene)) {
        state.SkipWithError("the label could not be built");
        return;
    }
    const double bytes = static_cast<double>(scene.m_Text.size());
    // The floor: the text decoded after each rebuild in the same loop.
    double floorSum = 0.0;
    std::chrono::duration<double> elapsed{};
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rebuild(scene);
        elapsed += std::chrono::steady_clock::now() - start;
        ++n;
        floorSum += decode_seconds_per_byte(scene.m_Text, 4);
    }
    const double floor = floorSum / static_cast<double>(n);
    const double perByte = elapsed.count() / (static_cast<double>(n) * bytes);
    float charWidth = 0.0f;
    scene.m_Label->GetCharSize(&charWidth, nullptr);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["bytes"] = bytes;
    state.counters["lines"] = scene.m_Label->GetLineCount();
    state.counters["char_size"] = charWidth;
    state.counters["ns_per_byte"] = perByte * 1e9;
    state.counters["decode_ns_per_byte"] = floor * 1e9;
    state.counters["x_decode"] = floor > 0.0 ? perByte / floor : 0.0;
}
BENCHMARK(BM_GuiTextRebuild)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
