#pragma once
// A GL harness whose fixture park is drawn under the widgets, the way the game shows a built
// park: the built sprite data and palette, the session's renderer in the engine's world layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIObject.h"
#include "hud/IExternalObject.h"
#include "tests/support/HudHarness.h"

// Draws the session's park in the engine's world layer, under the widgets.
class ParkDrawer : public IExternalObject {
public:
    explicit ParkDrawer(GameSession* session) : m_Session(session) {}
    void Draw(int) override { m_Session->Render(); }

private:
    GameSession* m_Session;
};

// A box of frame pixels from the bottom left, end exclusive.
struct FrameBox {
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
    // Inside the box grown by `margin` on every side (a negative margin shrinks it).
    bool Holds(int x, int y, int margin = 0) const {
        return x >= m_X0 - margin && x < m_X1 + margin && y >= m_Y0 - margin && y < m_Y1 + margin;
    }
    bool Inside(int x, int y, int inset) const { return Holds(x, y, -inset); }
    int Area() const { return std::max(0, m_X1 - m_X0) * std::max(0, m_Y1 - m_Y0); }
};

struct ShownParkHarness : HudHarness {
    ShownParkHarness() { m_Options.m_Gl = true; }

    void ShowPark() {
        ASSERT_TRUE(BuildTestPark());
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        palette_set_default();  // the start-up steps only count here
        m_Session->OnBecomeActive();
        for (int i = 0; i < 60 && m_Session->GetStatus().m_Kind != GAME_STATUS_IDLE; ++i)
            Frames(1);
        ASSERT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_IDLE);
        ASSERT_NE(g_GameInterface, nullptr);
        g_GameInterface->RequestBuiltTitlePark();
        m_Session->EnsureRendererActive();
        m_Drawer = std::make_unique<ParkDrawer>(m_Session);
        Engine()->AddWorldLayerExternalObject(m_Drawer.get(), 0);
        Frames(10);
    }

    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    // A widget's drawn box on screen, cut to the screen.
    FrameBox BoxOf(GUIObject* widget) const {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return FrameBox{std::max(0, int(min.x)), std::max(0, int(min.y)), std::min(Width(), int(max.x)),
                        std::min(Height(), int(max.y))};
    }
    // The colours inside the box.
    std::set<uint32_t> Colours(const std::vector<uint8_t>& frame, const FrameBox& box) const {
        std::set<uint32_t> seen;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        return seen;
    }

    void TearDown() override {
        if (m_Drawer != nullptr && Engine() != nullptr)
            Engine()->RemoveExternalObject(m_Drawer.get());
        HudHarness::TearDown();
    }

    std::vector<uint8_t> m_SpriteData;
    std::unique_ptr<ParkDrawer> m_Drawer;
};
