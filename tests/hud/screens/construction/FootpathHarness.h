#pragma once
// The footpath tool and its window in a played fixture park: the test park (flat owned land at
// base 14, a ride, paths and queues, money), two footpath types in object slots 0 and 1, the
// park HUD made with view 0 over the whole screen, and touches fed through the engine one
// step at a time. The bars stand in as rootless stubs so that they claim no point of the park.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/map/footpath.h"
#include "game/map/footpath_tool.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/LoPathConstruction.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"

class FootpathHarness : public HudHarness {
public:
    static constexpr int LAND = TEST_PARK_LAND;  // base height of the flat land
    // An empty spot of owned flat land, away from the ride and the paths.
    static constexpr int FREE_X = 56;
    static constexpr int FREE_Y = 60;

    FootpathHarness() { StubMainBarsAndWindows({LAYOUT_TERRAFORM}); }

    // The park played, the footpath types installed, the view over the screen centred on the
    // free spot. With `editor` the session reports the scenario editor.
    void PlayPark(bool editor = false) {
        PointerMode(false);  // the touch-screen option on, as the game starts
        // The built sprite data: picks find what the painters draw.
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        ASSERT_TRUE(BuildTestPark());
        for (int slot = 0; slot < 2; ++slot)
            InstallFootpathType(slot);
        // The tool keeps its type from one opening to the next: every test starts on the first.
        footpath_tool_set_selected_type(0);
        footpath_save_selected_type();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        g_GameViewRenderer->SetDeviceSize(m_Options.m_ScreenWidth, m_Options.m_ScreenHeight);
        MainViewOverScreen();
        CentreOn(FREE_X, FREE_Y);
        Status().m_Kind = uint8_t(editor ? GAME_STATUS_PLAYING_FIRST + 2 : GAME_STATUS_PLAYING_FIRST + 1);
        Frames(2);
    }
    // A footpath object of the least kind in the slot (no images, not hidden).
    static void InstallFootpathType(int slot) {
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        ObjectHeader header;
        header.m_Flags = uint8_t(OBJECT_TYPE_FOOTPATH);
        plugin_install_in_slot(OBJECT_TYPE_FOOTPATH, slot, data, length, header);
    }
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    void CentreOn(int tx, int ty) {
        g_GameInterface->GetViewList()->SetViewCentre(0, tx * 32 + 16, ty * 32 + 16, LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
    }

    // The tool opened as the build bar opens it, then a frame for the window to lay out.
    void OpenTool() {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenPathTool();
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Tool(), nullptr);
        ASSERT_NE(Window(), nullptr);
    }
    HudPath* Tool() const { return g_HudPath; }
    LoPathConstruction* Window() const {
        return static_cast<LoPathConstruction*>(FindLayout(LAYOUT_PATH_CONSTRUCTION));
    }
    const FootpathPanelRecord& Record() const { return m_Session->GetPathToolRecord(); }

    // Where the middle of a tile's surface (at `base`) shows on the screen, as touches give it.
    MthVector2 TilePoint(int tx, int ty, int base = LAND) const {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, base * 8, &sx, &sy));
        // The view counts rows down from the top, touches up from the bottom.
        return MthVector2{float(sx), float(m_Options.m_ScreenHeight - 1 - sy)};
    }

    // ---- Touches, a frame after each step (Down, Move, Up and TapAt are the harness's) ----------
    void TapTile(int tx, int ty, int base = LAND) { TapAt(TilePoint(tx, ty, base)); }
    // A press and release on the window's widget (its centre), through the engine.
    void TapWidget(GUIObject* widget) {
        ASSERT_NE(widget, nullptr);
        Gui()->RefreshAllLayouts(true);
        TapAt(Centre(widget));
    }

    // ---- The park ----------------------------------------------------------------------------------
    // The real (not ghost) path on the tile at `base`, or null.
    static TileElement* PathAt(int tx, int ty, int base = LAND) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base &&
                !tile_element_is_ghost(e))
                return e;
        return nullptr;
    }
    static int32_t Cash() { return finance_get_cash(); }
    std::vector<uint8_t> m_SpriteData;

    static bool Drawn(GUIObject* w) { return w != nullptr && w->GetCanDraw(); }
    static bool Enabled(GUIObject* w) {
        auto* b = dynamic_cast<GUIButton*>(w);
        return b != nullptr && b->IsEnabled();
    }
};
