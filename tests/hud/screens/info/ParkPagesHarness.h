#pragma once
// The park window open in a played, cleared park, for the tests of its pages: the park state
// the pages read is set directly, the window is read back through its page slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/park.h"
#include "game/core/park_internal.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoPark.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"

using park_detail::park;

class ParkPagesHarness : public PlayedParkHarness {
protected:
    ParkPagesHarness() { StubMainBarsAndWindows(); }
    void PlayPark(bool noMoney = false) {
        StartPlayedPark(noMoney);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    Locator ParkLocator() const { return m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator; }
    // The park window on a tab.
    ::LoInfoPark* Open(int tab) {
        Hud()->GetHudGame()->OpenParkInfo(ParkLocator(), 0);
        Frames(1);
        ::LoInfoPark* window = Window();
        if (window != nullptr && tab != 0) {
            window->SelectTab(tab);
            Frames(1);
        }
        return window;
    }
    ::LoInfoPark* Window() const { return static_cast<::LoInfoPark*>(FindLayout(LAYOUT_INFO_PARK)); }
    GUIObject* Page(int slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }
    // The page text in a slot, "" without one.
    std::string Text(int slot) const {
        GUIText* text = GUIText::FromObject(Page(slot));
        return text != nullptr ? text->GetText() : std::string();
    }
    bool Shown(int slot) const { return Page(slot) != nullptr && Page(slot)->GetCanDraw(); }
    // A finger on a page widget for `frames` frames, then lifted.
    void Press(int slot, int frames) {
        Gui()->RefreshAllLayouts(true);
        GUIObject* widget = Page(slot);
        ASSERT_NE(widget, nullptr) << slot;
        const MthVector2 at = Centre(widget);
        const int touch = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(touch, 0);
        Frames(frames);
        Engine()->TouchRemovePosition(touch);
        Frames(1);
    }
    std::string Subject(const char* format) const {
        char name[64];
        info_subject_name(name, sizeof name, format, Window() != nullptr ? Window()->GetSubject() : 0);
        return name;
    }
};
