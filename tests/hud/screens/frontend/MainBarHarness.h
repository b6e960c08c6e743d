#pragma once
// The in-game main bar in a played fixture park: the HUD harness with the bar's neighbours and
// the windows its buttons open stood in by stubs, HudGame made and view 0 over the screen.

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/LoMain01.h"
#include "tests/support/HudHarness.h"

// A park as the game plays it: HudGame made, view 0 over the screen and the status record of
// a played park (with or without money). The screens' own harnesses build on it.
class PlayedParkHarness : public HudHarness {
protected:
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    void StartPlayedPark(bool noMoney) {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        MainViewOverScreen();
        Status().m_NoMoney = noMoney ? 1 : 0;
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
    }
    // An information window's title with a mouse: a press on it dragged away opens nothing (it
    // moves the window), a click on it opens the keyboard.
    void ExpectTitleClickOpensTheKeyboard() {
        Gui()->RefreshAllLayouts(true);
        GUIObject* title = Widget("DragLayoutTitleName");
        ASSERT_NE(title, nullptr);
        const MthVector2 at = Centre(title);
        MousePressRelease(at, MthVector2{at.x + 60.0f, at.y - 40.0f});
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);
        ASSERT_TRUE(MouseClick("DragLayoutTitleName"));
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);
    }
};

class MainBarHarness : public PlayedParkHarness {
protected:
    MainBarHarness() {
        StubRootless({LAYOUT_MAIN02, LAYOUT_PAUSE});
        StubInfoWindows({LAYOUT_LIST_GUEST, LAYOUT_FINANCE, LAYOUT_LIST_RIDE, LAYOUT_LIST_STAFF, LAYOUT_MESSAGE_RECENT,
                         LAYOUT_MAP, LAYOUT_INFO_PARK, LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF});
    }
    void PlayPark(bool noMoney = false) {
        StartPlayedPark(noMoney);
        ASSERT_NE(Bar(), nullptr);
    }
    ::LoMain01* Bar() const { return static_cast<::LoMain01*>(FindLayout(LAYOUT_MAIN01)); }
    // The record as set, read back at once (the frames' own status refresh left out).
    void Show() { Bar()->Update(0.0f); }
};
