#pragma once
// A GL harness whose fixture park is drawn under the widgets, the way the game shows a built
// park: the built sprite data and palette, the session's renderer in the engine's world layer.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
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

    void TearDown() override {
        if (m_Drawer != nullptr && Engine() != nullptr)
            Engine()->RemoveExternalObject(m_Drawer.get());
        HudHarness::TearDown();
    }

    std::vector<uint8_t> m_SpriteData;
    std::unique_ptr<ParkDrawer> m_Drawer;
};
