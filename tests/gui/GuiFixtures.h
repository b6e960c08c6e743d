#pragma once
// Shared set-up of the toolkit's tests: textures with sizes and regions but no GL object, and
// a published recording engine.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "tests/support/RecordingEngine.h"
#include "tests/support/ResourceFixtures.h"

// An image of imageWidth x imageHeight pixels covering (maxU, maxV) of its texture.
inline void gui_texture_sizes(DataTexture& texture, float imageWidth, float imageHeight, float maxU, float maxV) {
    texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, imageWidth, imageHeight);
    texture.SetDeferredExtents(maxU, maxV);
}

// Regions from sheet frames (pixels of a sheetWidth x sheetHeight sheet); at least two.
inline bool gui_texture_regions(DataTexture& texture, const std::vector<SheetFrame>& frames, int sheetWidth,
                                int sheetHeight) {
    const std::string text = region_plist(frames, sheetWidth, sheetHeight);
    return texture.LoadRegionData(text.c_str(), text.size());
}

// A recording engine between Init and Shutdown for each test, with the start-up layers.
class GuiEngineTest : public testing::Test {
protected:
    void SetUp() override {
        HelixEngineConfig config = helix_startup_config();
        m_Engine = std::make_unique<RecordingEngine>(&config);
        m_Engine->Init();
    }
    void TearDown() override { m_Engine.reset(); }

    std::unique_ptr<RecordingEngine> m_Engine;
};
