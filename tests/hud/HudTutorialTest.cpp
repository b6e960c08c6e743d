// The tutorial hints in the harness: the timed chain while a park is played (a stand-in hint
// screen records the hint it was opened with), what blocks it, the idle hint, the hints of
// opened screens and used controls, and the seen set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButton.h"
#include "gui/GUITypes.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudPath.h"
#include "hud/HudScenery.h"
#include "hud/HudTutorialManager.h"
#include "tests/support/HudHarness.h"

namespace hud_tutorial_tests {

namespace {

// A ride window whose ride is ready, on the tab the test sets.
int s_RideTab = 0;

class ReadyRideWindow : public StubLayout {
public:
    using StubLayout::StubLayout;
    int GetCurrentTab() override { return s_RideTab; }
    bool IsSubjectReady() override { return true; }
};

HudLayout* ready_ride_window(const HudLayoutArgs& args) {
    StubLayoutShape window;
    window.m_Window = true;
    return new ReadyRideWindow(args, window);
}

}  // namespace

class HudTutorial : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        StubRootless({LAYOUT_MAIN01, LAYOUT_MAIN02, LAYOUT_MAIN03_INVISIBLE});
        Stub(LAYOUT_TUTORIAL_HINT);
        m_Session->SetTutorialHints(true);
        m_Session->ResetTutorialHintsSeen();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        ASSERT_NE(Tutorial(), nullptr);
    }
    HudTutorialManager* Tutorial() const { return g_HudTutorialManager; }
    void SetStatus(int kind) { const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_Kind = uint8_t(kind); }
    // The main view over the screen and a park played (status 4).
    void PlayPark() {
        MainViewOverScreen();
        SetStatus(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
    }
    // The hints the open hint screens were opened with, oldest first.
    std::vector<int> Hints() const {
        std::vector<int> hints;
        for (StubLayout* stub : StubLayout::Alive())
            if (stub->GetLayoutId() == LAYOUT_TUTORIAL_HINT && !stub->IsFinished())
                hints.push_back(stub->m_A);
        return hints;
    }
    // The hint screen goes, as it does when the player dismisses it.
    void DismissHints() {
        Layouts()->CloseLayoutsOfType(LAYOUT_TUTORIAL_HINT);
        Frames(1);
        Tutorial()->ResetHintTimer();
    }
    // A fresh profile with only these hints seen, and no hint screen open.
    void Profile(std::initializer_list<int> seen) {
        DismissHints();
        m_Session->ResetTutorialHintsSeen();
        for (int n : seen)
            m_Session->MarkTutorialHintSeen(n);
    }
    // A control of a stand-in screen, tapped (touch) or clicked (pointer).
    void Use(const char* id, bool pointer) {
        Stub(LAYOUT_OPTIONS);
        auto* screen = static_cast<StubLayout*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
        ASSERT_NE(screen, nullptr);
        screen->GetButton()->SetId(id);
        Frames(1);
        PointerMode(pointer);
        if (pointer)
            EXPECT_TRUE(Click(id));
        else
            EXPECT_TRUE(Tap(id));
        screen->CloseNow();
        Frames(1);
    }
    static constexpr float STEP = 0.1f;
};

TEST_F(HudTutorial, WithTheOptionOffNothingShowsAndTheTimersStayAtZero) {
    m_Session->SetTutorialHints(false);
    Stub(LAYOUT_RIDE_SELECTOR);
    PlayPark();
    for (int i = 0; i < 60; ++i) {
        Hud()->TutorialIdle(10);
        Frames(1, STEP);
    }
    Tutorial()->ShowHint(5);
    Layouts()->OpenLayout(LAYOUT_RIDE_SELECTOR, false);
    EXPECT_TRUE(Hints().empty());
    EXPECT_EQ(Tutorial()->GetChainTimer(), 0.0f);
    EXPECT_EQ(Tutorial()->GetIdleTimer(), 0.0f);
    EXPECT_FALSE(Tutorial()->IsHintShown());
    EXPECT_FALSE(m_Session->IsTutorialHintSeen(0));
}

TEST_F(HudTutorial, OnAFreshProfileHintZeroComesTwoSecondsIntoPlayAndTheCornerButtonsHintTwoSecondsAfterIt) {
    Wait(3.0f, STEP);  // not played yet
    EXPECT_TRUE(Hints().empty());
    PlayPark();
    Wait(1.8f, STEP);
    EXPECT_TRUE(Hints().empty());
    Wait(0.4f, STEP);
    EXPECT_EQ(Hints(), std::vector<int>{0});
    EXPECT_TRUE(m_Session->IsTutorialHintSeen(0));
    EXPECT_TRUE(Tutorial()->IsHintShown());
    // The open hint holds the chain however long it stays.
    Wait(5.0f, STEP);
    EXPECT_EQ(Hints(), std::vector<int>{0});
    DismissHints();
    Wait(1.8f, STEP);
    EXPECT_TRUE(Hints().empty());
    Wait(0.4f, STEP);
    EXPECT_EQ(Hints(), std::vector<int>{2});
    // Then the rides button's hint, 3 and 4 at five seconds each.
    for (int n : {1, 3, 4}) {
        DismissHints();
        Wait(4.8f, STEP);
        EXPECT_TRUE(Hints().empty()) << n;
        Wait(0.4f, STEP);
        EXPECT_EQ(Hints(), std::vector<int>{n});
    }
}

TEST_F(HudTutorial, TheLaterRowsWaitForTheirConditionsAndTouchModeEndsTheChainAtRowEight) {
    HudLayoutRegistry::Unregister(LAYOUT_INFO_RIDE);
    HudLayoutRegistry::Register(LAYOUT_INFO_RIDE, HUD_OPEN_LAYOUT, ready_ride_window, "ReadyRideWindow");
    PlayPark();
    const std::initializer_list<int> basics = {0, 1, 2, 3, 4};
    const struct {
        std::vector<int> m_Seen;
        bool m_Path, m_Scenery, m_Pointer;
        int m_Hint;  // -1: none within 12 s
        float m_Delay;
        int m_RideTab = -1;  // a ready ride's window open on the tab
    } cases[] = {
        {{}, false, false, false, -1, 0.0f},
        {{8}, false, false, false, 9, 10.0f},
        {{16}, false, false, false, 9, 10.0f},
        {{8, 9}, false, false, false, -1, 0.0f},
        {{12}, false, false, false, -1, 0.0f},  // no ride window ready
        {{12}, false, false, false, 13, 10.0f, 0},
        {{12}, false, false, false, -1, 0.0f, 1},
        {{}, false, false, false, -1, 0.0f, 0},
        {{20}, false, false, false, -1, 0.0f},
        {{20}, true, false, false, 21, 5.0f},
        {{23}, false, true, false, -1, 0.0f},
        {{23}, false, true, true, 25, 5.0f},
        {{23}, false, false, true, -1, 0.0f},
        // The scenery tool opens its selector, whose own hint (23) comes first unless seen.
        {{23, 25}, false, true, true, 26, 5.0f},
        {{8, 20, 23}, true, true, true, 9, 10.0f},  // the first row that holds wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hint " + std::to_string(c.m_Hint) + " pointer " + std::to_string(c.m_Pointer));
        Profile(basics);
        for (int n : c.m_Seen)
            m_Session->MarkTutorialHintSeen(n);
        PointerMode(c.m_Pointer);
        std::unique_ptr<HudPath> path(c.m_Path ? new HudPath() : nullptr);
        std::unique_ptr<HudScenery> scenery(c.m_Scenery ? new HudScenery() : nullptr);
        HudLayout* ride = nullptr;
        if (c.m_RideTab >= 0) {
            s_RideTab = c.m_RideTab;
            ride = Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
            ASSERT_NE(ride, nullptr);
        }
        if (c.m_Hint < 0) {
            Wait(12.0f, STEP);
            EXPECT_TRUE(Hints().empty());
        } else {
            Wait(c.m_Delay - 0.3f, STEP);
            EXPECT_TRUE(Hints().empty());
            Wait(0.5f, STEP);
            EXPECT_EQ(Hints(), std::vector<int>{c.m_Hint});
        }
        if (ride != nullptr)
            ride->CloseNow();
    }
}

// The hints about the corner's build buttons wait while a build screen covers them (it came
// while the ride list the player had opened stood there), and the rides button's hint is
// left out once the ride list was opened.
TEST_F(HudTutorial, TheCornerButtonsHintsWaitWhileABuildScreenIsOpen) {
    PlayPark();
    StubLayoutShape window;
    window.m_Window = true;
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_PATH_CONSTRUCTION})
        Stub(type, window);
    // The screens' own hints (5, 20) seen, so that opening them shows none.
    const struct {
        std::vector<int> m_Seen;
        int m_Screen;  // open while the chain runs; 0 for none
        int m_Hint;    // the hint that comes
        float m_Delay;
        int m_Next;  // the hint that comes once the screen has closed
    } cases[] = {
        {{0}, 0, 2, 2.0f, -1},
        {{0, 5}, LAYOUT_RIDE_SELECTOR, 3, 5.0f, 2},  // 2 and 1 wait, 3 goes ahead
        {{0, 20}, LAYOUT_PATH_CONSTRUCTION, 3, 5.0f, 2},
        {{0, 2}, 0, 1, 5.0f, -1},
        {{0, 2, 20}, LAYOUT_PATH_CONSTRUCTION, 3, 5.0f, 1},
        {{0, 2, 5}, 0, 3, 5.0f, -1},  // the ride list was opened: no rides button hint
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hint " + std::to_string(c.m_Hint) + " screen " + std::to_string(c.m_Screen));
        Profile({});
        for (int n : c.m_Seen)
            m_Session->MarkTutorialHintSeen(n);
        HudLayout* open = c.m_Screen != 0 ? Layouts()->OpenLayout(c.m_Screen, false) : nullptr;
        Wait(c.m_Delay - 0.3f, STEP);
        EXPECT_TRUE(Hints().empty());
        Wait(0.5f, STEP);
        EXPECT_EQ(Hints(), std::vector<int>{c.m_Hint});
        if (open != nullptr) {
            // Closed, the waiting hint comes when its turn does.
            DismissHints();
            open->CloseNow();
            Frames(1);
            Wait(5.2f, STEP);
            EXPECT_EQ(Hints(), std::vector<int>{c.m_Next});
        }
    }
}

TEST_F(HudTutorial, APauseAKeyboardOrALoadingHintHoldsTheChain) {
    PlayPark();
    Stub(LAYOUT_KEYBOARD);
    Stub(LAYOUT_LOADING_HINT);
    for (int blocker : {0, int(LAYOUT_KEYBOARD), int(LAYOUT_LOADING_HINT)}) {
        Profile({});
        HudLayout* open = nullptr;
        if (blocker == 0)
            m_Session->SetPaused(true);
        else
            open = Layouts()->OpenLayout(blocker, false);
        Wait(3.0f, STEP);
        EXPECT_TRUE(Hints().empty()) << blocker;
        EXPECT_EQ(Tutorial()->GetChainTimer(), 0.0f);
        m_Session->SetPaused(false);
        if (open != nullptr)
            open->CloseNow();
        Wait(2.2f, STEP);
        EXPECT_EQ(Hints(), std::vector<int>{0}) << blocker;
    }
}

TEST_F(HudTutorial, TheIdleHintComesAfterTenSecondsOfCodeTen) {
    const auto idle = [&](int code, float seconds) {
        for (float t = 0.0f; t < seconds; t += STEP) {
            Hud()->TutorialIdle(code);
            Frames(1, STEP);
        }
    };
    idle(9, 12.0f);
    EXPECT_TRUE(Hints().empty());
    EXPECT_EQ(Tutorial()->GetIdleTimer(), 0.0f);
    idle(10, 9.7f);
    EXPECT_TRUE(Hints().empty());
    idle(10, 0.5f);
    EXPECT_EQ(Hints(), std::vector<int>{10});
    DismissHints();
    idle(10, 12.0f);
    EXPECT_TRUE(Hints().empty());  // seen
}

TEST_F(HudTutorial, OpenedScreensAndTheConstructionKindChooseTheirHints) {
    const struct {
        int m_Type;
        int m_Kind;
        int m_Hint;  // -1: none
    } cases[] = {
        {LAYOUT_SCENERY_SELECTOR, -1, 23}, {LAYOUT_RIDE_SELECTOR, -1, 5},      {LAYOUT_RIDE_DESIGN, -1, 6},
        {LAYOUT_RIDE_DESIGN_PLACE, -1, 7}, {LAYOUT_PATH_CONSTRUCTION, -1, 20}, {LAYOUT_LIST_STAFF, -1, 27},
        {LAYOUT_RIDE_CONSTRUCTION, 1, 11}, {LAYOUT_RIDE_CONSTRUCTION, 2, 14},  {LAYOUT_RIDE_CONSTRUCTION, 3, -1},
        {LAYOUT_RIDE_CONSTRUCTION, 4, 17}, {LAYOUT_RIDE_CONSTRUCTION, 5, 17},  {LAYOUT_RIDE_CONSTRUCTION, -1, -1},
        {LAYOUT_OPTIONS, -1, -1},
    };
    EXPECT_EQ(Tutorial()->GetConstructionKind(), -1);
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.m_Type) + " kind " + std::to_string(c.m_Kind));
        Profile({});
        Tutorial()->SetConstructionKind(c.m_Kind);
        Stub(c.m_Type);
        HudLayout* screen = Layouts()->OpenLayout(c.m_Type, false);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Hints(), c.m_Hint < 0 ? std::vector<int>{} : std::vector<int>{c.m_Hint});
        screen->CloseNow();
        Frames(1);
    }

    // The calls of the construction screens; hint 16 only in kind 2.
    Profile({});
    Tutorial()->SetConstructionKind(1);
    Tutorial()->ShowHint16InRideMode();
    EXPECT_TRUE(Hints().empty());
    Tutorial()->SetConstructionKind(2);
    Tutorial()->ShowHint16InRideMode();
    EXPECT_EQ(Hints(), std::vector<int>{16});
    // A new hint sends the open one away first.
    Tutorial()->ShowHint8();
    ASSERT_EQ(Hints().size(), 2u);
    EXPECT_EQ(StubLayout::Alive().front()->m_Tabs, std::vector<int>{0});
    Profile({});
    Tutorial()->ShowHint12();
    Tutorial()->ShowHint15();
    Tutorial()->ShowHint18();
    Tutorial()->ShowHint19();
    EXPECT_EQ(Hints(), (std::vector<int>{12, 15, 18, 19}));
}

TEST_F(HudTutorial, UsedControlsShowTheirHintsAndGroundOrHeightOnlyByTouch) {
    const struct {
        const char* m_Id;
        bool m_Pointer;
        int m_Hint;
    } cases[] = {
        {"PathConsTab1", false, 22},      {"PathConsTab1", true, 22},      {"SceneryConsRePaint", true, 24},
        {"SceneryConsGround", false, 25}, {"SceneryConsGround", true, -1}, {"SceneryConsRaise", false, 26},
        {"SceneryConsLower", false, 26},  {"SceneryConsLower", true, -1},  {"StaffListTab1", false, 28},
        {"StaffListTab2", false, 29},     {"StaffListTab3", true, 30},     {"StaffListHire", false, 31},
        {"StaffListTab0", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.m_Id) + (c.m_Pointer ? " pointer" : " touch"));
        Profile({});
        Use(c.m_Id, c.m_Pointer);
        EXPECT_EQ(Hints(), c.m_Hint < 0 ? std::vector<int>{} : std::vector<int>{c.m_Hint});
    }
}

TEST_F(HudTutorial, ASeenHintNeverShowsAgainAndAnUnopenedOneStaysUnseen) {
    Tutorial()->ShowHint(5);
    DismissHints();
    Tutorial()->ShowHint(5);
    EXPECT_TRUE(Hints().empty());
    // On a played park the chain skips a seen row (and, hint 5 seen, the rides button's).
    m_Session->MarkTutorialHintSeen(0);
    PlayPark();
    Wait(2.2f, STEP);
    EXPECT_EQ(Hints(), std::vector<int>{2});

    // No hint screen to open: the hint is kept for later and the chain tries again.
    DismissHints();
    Registry().Stub(LAYOUT_TUTORIAL_HINT, {}, HUD_OPEN_LAYOUT);  // not with an argument
    Wait(5.2f, STEP);
    EXPECT_TRUE(Hints().empty());
    EXPECT_FALSE(m_Session->IsTutorialHintSeen(3));
    EXPECT_FALSE(Tutorial()->IsHintShown());
    EXPECT_LT(Tutorial()->GetChainTimer(), 1.0f);

    // No hint screen in the build: nothing, and no line at every try.
    HudLayoutRegistry::Unregister(LAYOUT_TUTORIAL_HINT);
    Logs().Clear();
    Wait(12.0f, STEP);
    EXPECT_FALSE(m_Session->IsTutorialHintSeen(3));
    EXPECT_EQ(Logs().Count("Unknown Layout type"), 0);
}

}  // namespace hud_tutorial_tests
