#pragma once
// The editor's landscape bar or the track designer's bar, entered from the front end: touches
// at a point held for a time, windows that stand in for the tools' screens and for pinned
// information windows, and the view options menu the held map button opens.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/game_view_list.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIObject.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/editor/LoEditorToolBar.h"
#include "tests/hud/screens/editor/EditorHarness.h"

class EditorBarHarness : public EditorHarness {
protected:
    // An information window type no editor screen uses: the pinned windows' stand-in.
    static constexpr int PINNED = LAYOUT_FINANCE;

    // The bar of the type, open and laid out, its first update done.
    LoEditorToolBar* Bar(int type) const {
        HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished() ? static_cast<LoEditorToolBar*>(layout) : nullptr;
    }
    // The touch-screen option on, as the game starts (in pointer mode a menu opened by a long
    // press closes when the button comes up off its entries).
    void TouchMode() { PointerMode(false); }
    void Settle() {
        Frames(2);
        Gui()->RefreshAllLayouts(true);
    }
    int Mode() const { return Hud()->GetConstructionMode(); }
    HudLayout* ViewOptions() const { return FindLayout(LAYOUT_TEXT_SELECTOR); }
    uint16_t Flags() const { return g_GameInterface->GetViewOptionFlags(); }
    void CloseMenus() {
        Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
        Frames(2);
    }

    // The built sprite data, so that picks find what the painters draw.
    void LoadSprites() {
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
    }
    // View 0 centred on the tile's surface; where that shows on the screen, as touches count.
    MthVector2 CentreOn(int tx, int ty) {
        const TileElement* ground = map_get_surface_element_at(tx * 32, ty * 32);
        const int z = ground != nullptr ? tile_element_get_base(ground) * 8 : 0;
        g_GameInterface->GetViewList()->SetViewCentre(0, tx * 32 + 16, ty * 32 + 16, z, GAME_VIEW_MOVE_JUMP, 1);
        Frames(1);
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, z, &sx, &sy));
        return MthVector2{float(sx), float(Hud()->GetScreenHeight() - 1 - sy)};
    }

    // ---- Touches, a frame after each step --------------------------------------------------------
    void HoldAt(MthVector2 at, float seconds) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        const int frames = int(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void TapAt(const MthVector2& at) { HoldAt(at, FRAME); }
    void TapWidget(GUIObject* widget) {
        ASSERT_NE(widget, nullptr);
        TapAt(Centre(widget));
    }
    void HoldWidget(GUIObject* widget, float seconds) {
        ASSERT_NE(widget, nullptr);
        HoldAt(Centre(widget), seconds);
    }

    // Information windows that refuse to close (`pinned`) or close when asked.
    std::vector<HudLayout*> OpenWindows(int count, bool pinned) {
        StubLayoutShape shape;
        shape.m_Window = true;
        shape.m_HoldOnBack = pinned;
        Stub(PINNED, shape);
        std::vector<HudLayout*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Layouts()->OpenLayout(PINNED, false));
        Frames(1);
        return out;
    }
    // Up to seven information windows in all, every one pinned.
    void FillWithPinnedWindows() {
        OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS - CountLayoutsOfCategory(HUD_CATEGORY_INFO), true);
        ASSERT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
    }
    // A tool's screen stands in as a window, opened and slid into the window stack.
    HudLayout* OpenStackedWindow(int type) {
        StubLayoutShape shape;
        shape.m_Window = true;
        Stub(type, shape);
        HudLayout* window = Layouts()->OpenLayout(type, false);
        EXPECT_NE(window, nullptr);
        Frames(1);
        Layouts()->ArrangeInfoLayouts(-1);
        Wait(1.0f);
        EXPECT_TRUE(window == nullptr || window->IsSliding());
        return window;
    }

private:
    std::vector<uint8_t> m_SpriteData;
};
