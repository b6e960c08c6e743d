// The park window's frame in a played fixture park: the tab row, the title that renames the
// park, and the shared information-window helpers (raise or open, reply names).
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/park.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoPark.h"
#include "tests/support/HudHarness.h"

namespace {

class ParkWindow : public HudHarness {
protected:
    ParkWindow() {
        StubLayoutShape rootless;
        rootless.m_Root = false;
        Stub(LAYOUT_MAIN01, rootless);
        Stub(LAYOUT_MAIN02, rootless);
    }
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    void PlayPark(bool noMoney = false) {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        GameViewList* views = g_GameInterface->GetViewList();
        views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        views->SetScreenOffset(0, 0, 0);
        Status().m_NoMoney = noMoney ? 1 : 0;
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    Locator Park() const { return m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator; }
    ::LoInfoPark* Open() {
        const Locator park = Park();
        Hud()->GetHudGame()->OpenParkInfo(park, 0);
        Frames(2);
        return Window();
    }
    ::LoInfoPark* Window() const { return static_cast<::LoInfoPark*>(FindLayout(LAYOUT_INFO_PARK)); }
    std::string Requester() const {
        char name[64];
        info_subject_name(name, sizeof name, "InfoParkText%llX", Window()->GetSubject());
        return name;
    }
    std::string GameParkName() {
        WorldInfoRecord info{};
        m_Session->GetWorldInfo(Park(), &info);
        return info.m_Park != nullptr ? info.m_Park->m_ParkName : "";
    }
};

TEST_F(ParkWindow, TheTabRowIsPackedAndTheCurrentTabStaysSelected) {
    for (const bool noMoney : {false, true}) {
        SCOPED_TRACE(noMoney ? "no money" : "money");
        PlayPark(noMoney);
        ::LoInfoPark* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
        EXPECT_EQ(window->GetSubject(), uint64_t(m_Session->GetLocatorUniqueId(Park())));
        const InfoTabRow& tabs = window->GetTabs();
        EXPECT_EQ(tabs.m_Count, noMoney ? 6 : 7);
        EXPECT_EQ(Widget("ParkInfoTab3") != nullptr, !noMoney);
        // Packed: the k-th button made sits 22 units right of the one before.
        int k = 0;
        for (int i = 0; i < LoInfoPark::TAB_COUNT; ++i) {
            GUIButtonBasaltDraw* button = tabs.m_Buttons[i];
            if (button == nullptr)
                continue;
            MthVector2 at{0.0f, 0.0f};
            button->GetPosition(&at);
            EXPECT_FLOAT_EQ(at.x, 14.0f + 22.0f * float(k)) << i;
            EXPECT_FLOAT_EQ(at.y, -30.0f) << i;
            EXPECT_EQ(button->GetToggleState(), i != 0) << i;
            ++k;
        }
        // Tapping the current tab changes nothing; another tab becomes current alone.
        ASSERT_TRUE(Tap("ParkInfoTab0"));
        Frames(1);
        EXPECT_EQ(window->GetCurrentTab(), 0);
        EXPECT_FALSE(tabs.m_Buttons[0]->GetToggleState());
        ASSERT_TRUE(Tap("ParkInfoTab4"));
        Frames(1);
        EXPECT_EQ(window->GetCurrentTab(), 4);
        for (int i = 0; i < LoInfoPark::TAB_COUNT; ++i)
            if (tabs.m_Buttons[i] != nullptr) {
                EXPECT_EQ(tabs.m_Buttons[i]->GetToggleState(), i != 4) << i;
            }
        window->CloseNow();
        Frames(2);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 0);
    }
}

TEST_F(ParkWindow, TheTitleRenamesTheParkByItsOwnReplyOnly) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string before = GameParkName();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(std::string(window->GetName()), before);

    // A drag that starts on the title is a move of the window, not a tap.
    ASSERT_TRUE(Drag("DragLayoutTitleName", "ParkInfoTab6"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);

    ASSERT_TRUE(Tap("DragLayoutTitleName"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);

    // Another window's answer, or a name that only begins like ours, is not ours.
    Type("InfoParkText0", "Other");
    Type((Requester() + "0").c_str(), "Longer");
    Frames(2);
    EXPECT_EQ(GameParkName(), before);

    Type(Requester().c_str(), "A=B#");
    Frames(2);
    EXPECT_EQ(GameParkName(), "A_B_");
    EXPECT_EQ(std::string(window->GetName()), "A_B_");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);

    Type(Requester().c_str(), "");
    Frames(2);
    EXPECT_EQ(GameParkName(), "A_B_");
    EXPECT_EQ(std::string(window->GetName()), "A_B_");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
}

TEST_F(ParkWindow, RaiseOrOpenRaisesTheOpenWindowAndKeepsToSeven) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    static int opened = 0;
    opened = 0;
    auto opener = [](void*) -> HudLayout* {
        ++opened;
        return nullptr;
    };
    EXPECT_EQ(info_raise_or_open(window->GetSubject(), opener, nullptr), window);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);

    // Six pinned screens beside the park window: a new subject closes the park window (the
    // oldest) to make room; with seven pinned nothing opens.
    StubLayoutShape pinned;
    pinned.m_Category = HUD_CATEGORY_INFO;
    Stub(LAYOUT_INFO_BANNER, pinned);
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    info_raise_or_open(0x1234u, opener, nullptr);
    Frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 0);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    EXPECT_EQ(info_raise_or_open(0x1234u, opener, nullptr), nullptr);
    EXPECT_EQ(opened, 1);
}

TEST_F(ParkWindow, ReplyNamesAreComparedWhole) {
    char name[24];
    EXPECT_TRUE(info_subject_name(name, sizeof name, "InfoParkText%llX", 0xAB12u));
    EXPECT_STREQ(name, "InfoParkTextAB12");
    EXPECT_TRUE(info_is_own_name("InfoParkTextAB12", "InfoParkText%llX", 0xAB12u));
    for (const char* other : {"InfoParkTextAB1", "InfoParkTextAB120", "InfoParkTextab12", "InfoParkEnterNameAB12", ""})
        EXPECT_FALSE(info_is_own_name(other, "InfoParkText%llX", 0xAB12u)) << other;
    EXPECT_FALSE(info_is_own_name(nullptr, "InfoParkText%llX", 0xAB12u));
    // A name that does not fit is no name.
    char small[8];
    EXPECT_FALSE(info_subject_name(small, sizeof small, "InfoParkText%llX", 0xAB12u));
    EXPECT_STREQ(small, "");
}

TEST(ParkWindowHoldRepeat, StepsAfterHalfASecondThenEveryTenthAndTheReleaseAddsNone) {
    GUIObject* plus = reinterpret_cast<GUIObject*>(uintptr_t(0x10));
    InfoHoldRepeat hold;
    // A plain tap steps once, on the release.
    hold.Press(plus);
    EXPECT_EQ(hold.Update(0.1f), nullptr);
    EXPECT_TRUE(hold.TakeActivation());
    EXPECT_EQ(hold.Update(1.0f), nullptr);

    hold.Press(plus);
    int steps = 0;
    float firstAt = -1.0f;
    for (int frame = 1; frame <= 50; ++frame) {  // 1 s in 20 ms frames
        if (hold.Update(0.02f) == plus) {
            ++steps;
            if (firstAt < 0.0f)
                firstAt = 0.02f * float(frame);
        }
    }
    EXPECT_GE(firstAt, 0.5f);  // the frame whose summed time passes 0.5 s
    EXPECT_LT(firstAt, 0.55f);
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 6);
    EXPECT_FALSE(hold.TakeActivation());

    // A cancelled hold repeats no more.
    hold.Press(plus);
    hold.Cancel();
    EXPECT_EQ(hold.Update(1.0f), nullptr);
}

}  // namespace
