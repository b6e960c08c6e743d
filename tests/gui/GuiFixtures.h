#pragma once
// Shared set-up of the toolkit's tests: textures with sizes and regions but no GL object, and
// a published recording engine.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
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

// Widgets on a 1024 x 768 phone screen at content scale 1 (UI scale 1), without safe insets,
// over a recording engine and its widget manager. Configure adjusts the record first.
class GuiWidgetTest : public testing::Test {
protected:
    virtual void Configure(HelixEngineConfig& config) { (void)config; }
    void SetUp() override {
        HelixEngineConfig config = helix_startup_config();
        config.m_DeviceType = 1;
        config.m_ContentScale = 1.0f;
        config.m_ScreenWidth = 1024;
        config.m_ScreenHeight = 768;
        Configure(config);
        m_Engine = std::make_unique<RecordingEngine>(&config);
        m_Engine->Init();
        m_Gui = m_Engine->GetGUIManager();
    }
    void TearDown() override { m_Engine.reset(); }

    GUIView* Spawn(int layer = 0) { return GUIView::FromObject(m_Gui->SpawnObject(GUITYPE_VIEW, layer)); }
    // A view of width x height at (x, y), its position and size scaled.
    GUIView* SpawnAt(float x, float y, float width, float height, GUIObject* parent = nullptr, int layer = 0) {
        GUIView* view = Spawn(layer);
        if (view == nullptr)
            return nullptr;
        view->SetParent(parent);
        view->SetSize(width, height);
        view->SetPositionXY(x, y);
        return view;
    }
    // The content scale of a phone: UI scale 1, 2 or 4 (for 3).
    void SetContentScale(float scale) { m_Engine->GetConfig().m_ContentScale = scale; }
    void Frame(float dt = 1.0f / 60.0f) { m_Gui->Update(dt); }
    // The UI pass alone, into a fresh record.
    void DrawFrame() {
        m_Engine->Clear();
        m_Engine->DrawUILayers();
    }

    std::unique_ptr<RecordingEngine> m_Engine;
    GUIManager* m_Gui = nullptr;
};
