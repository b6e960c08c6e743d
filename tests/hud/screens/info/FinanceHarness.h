#pragma once
// The finance window open in a played park, for the tests of its pages: the game's money is set
// directly or played forward through the calendar, the window is read back through its page
// slots and its record.

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/finance.h"
#include "game/core/game_session.h"
#include "game/core/window_update.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/LoFinance.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"

class FinanceHarness : public PlayedParkHarness {
protected:
    FinanceHarness() { StubMainBarsAndWindows(); }
    // The game paused: the calendar moves only through the Run calls below.
    void PlayPark(bool noMoney = false) {
        StartPlayedPark(noMoney);
        m_Session->SetPaused(true);
    }

    static FinanceState& Money() { return g_GameState.m_Park.m_Finance; }
    // Cash and loan as a loaded park brings them (the guarded copies rebuilt).
    static void SetMoney(int32_t cash, int32_t loan, int32_t maxLoan = FINANCE_DEFAULT_MAX_LOAN) {
        Money().m_Cash = cash;
        Money().m_Loan = loan;
        Money().m_MaxLoan = maxLoan;
        finance_rescramble_cash();
        finance_update_cash_check();
    }
    static int32_t Cash() { return finance_get_cash(); }

    // The finance window on a tab, opened as the main bar opens it.
    ::LoFinance* Open(int tab = 0) {
        if (Layouts() == nullptr)
            return nullptr;
        Layouts()->OpenLayout(LAYOUT_FINANCE, false);
        Frames(1);
        ::LoFinance* window = Window();
        if (window != nullptr && tab != 0) {
            window->SelectTab(tab);
            Frames(1);
        }
        return window;
    }
    ::LoFinance* Window() const { return static_cast<::LoFinance*>(FindLayout(LAYOUT_FINANCE)); }
    GUIObject* Page(int slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }
    // The text of a slot's widget, "" without one.
    std::string Text(int slot) const { return TextOf(Page(slot)); }
    static std::string TextOf(GUIObject* object) {
        GUIText* text = GUIText::FromObject(object);
        return text != nullptr ? text->GetText() : std::string();
    }
    // A finger on a widget for a frame, then lifted.
    void Press(GUIObject* widget) {
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(widget, nullptr);
        const MthVector2 at = Centre(widget);
        const int touch = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(touch, 0);
        Frames(1);
        Engine()->TouchRemovePosition(touch);
        Frames(1);
    }
    void PressSlot(int slot) { Press(Page(slot)); }

    // The calendar played forward: every date job runs (histories, month ends, interest), and
    // the finance updates it posts reach the window through the HUD, once, as a frame's batch.
    static void RunTicks(int ticks) {
        begin_window_update_batch();
        for (int i = 0; i < ticks; ++i) {
            ++g_GameState.m_Date.m_TickCounter;
            date_tick();
        }
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
        flush_window_updates();
    }
    static void RunWeeks(int weeks) { RunTicks(weeks * DATE_TICKS_PER_MONTH / 4); }
    static void RunMonths(int months) { RunTicks(months * DATE_TICKS_PER_MONTH); }
    // To the first tick of the next month (the month-end shift done).
    static void RunToNextMonth() {
        begin_window_update_batch();
        const uint16_t month = g_GameState.m_Date.m_MonthYear;
        int guard = DATE_TICKS_PER_MONTH + 1;
        while (g_GameState.m_Date.m_MonthYear == month && guard-- > 0) {
            ++g_GameState.m_Date.m_TickCounter;
            date_tick();
        }
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
        flush_window_updates();
    }
};
