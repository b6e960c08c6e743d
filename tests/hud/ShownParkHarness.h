#pragma once
// A GL harness whose fixture park is drawn under the widgets, the way the game shows a built
// park: the built sprite data and palette, the session's renderer in the engine's world layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
#include "tests/support/TempDir.h"

// Draws the session's park in the engine's world layer, under the widgets.
class ParkDrawer : public IExternalObject {
public:
    explicit ParkDrawer(GameSession* session) : m_Session(session) {}
    void Draw(int) override { m_Session->Render(); }

private:
    GameSession* m_Session;
};

// The built sprite data file read into `bytes` (whole, not byte by byte: it is 11 MB) and loaded.
inline void load_built_sprite_data(std::vector<uint8_t>& bytes) {
    const std::string file = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat");
    bytes.assign(file.begin(), file.end());
    ASSERT_EQ(sprite_data_load_bytes(bytes.data(), bytes.size()), 1) << sprite_data_last_error();
}

// A harness whose session's park is drawn under the widgets once DrawPark has run, and taken
// out of the engine again at the end.
template <class Harness>
struct ParkDrawnUnder : Harness {
    // The start-up runs to its end first: it goes on once the renderer is active and would put
    // the front end's HUD in place of the park's.
    void DrawPark() {
        palette_set_default();  // the start-up steps only count here
        this->m_Session->OnBecomeActive();
        for (int i = 0; i < 60 && this->m_Session->GetStatus().m_Kind != GAME_STATUS_IDLE; ++i)
            this->Frames(1);
        ASSERT_EQ(this->m_Session->GetStatus().m_Kind, GAME_STATUS_IDLE);
        ASSERT_NE(g_GameInterface, nullptr);
        g_GameInterface->RequestBuiltTitlePark();
        this->m_Session->EnsureRendererActive();
        m_Drawer = std::make_unique<ParkDrawer>(this->m_Session);
        this->Engine()->AddWorldLayerExternalObject(m_Drawer.get(), 0);
        this->Frames(10);
    }

    void TearDown() override {
        if (m_Drawer != nullptr && this->Engine() != nullptr)
            this->Engine()->RemoveExternalObject(m_Drawer.get());
        Harness::TearDown();
    }

    std::unique_ptr<ParkDrawer> m_Drawer;
};

struct ShownParkHarness : ParkDrawnUnder<HudHarness> {
    ShownParkHarness() { m_Options.m_Gl = true; }

    void ShowPark() {
        ASSERT_TRUE(BuildTestPark());
        ASSERT_NO_FATAL_FAILURE(load_built_sprite_data(m_SpriteData));
        DrawPark();
    }

    // The shown park with the test park laid anew over it: its map and ride table are the
    // fixture's own (its ride of type 72 in the ride table's first slot), not what the park
    // shown at start-up left.
    void ShowTestPark() {
        ShowPark();
        ASSERT_TRUE(BuildTestPark());
        Frames(2);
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

    std::vector<uint8_t> m_SpriteData;
};
