// The main bar's long presses through the HUD harness: the view options from the map button,
// the game speed pop-up from the pause and date controls, the answers both send back, and
// the speed indicator over the pause button.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTrace.h"
#include "hud/LoSpeedSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/frontend/LoMain01.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/TempDir.h"

namespace {

// The options screen stand-in: what the view-option bits were when it was told to refresh.
class OptionsScreen : public StubLayout {
public:
    using StubLayout::StubLayout;
    void RefreshOptions() override {
        m_SeenFlags.push_back(g_GameInterface != nullptr ? g_GameInterface->GetViewOptionFlags() : 0);
    }
    std::vector<uint16_t> m_SeenFlags;
};

HudLayout* make_options_screen(const HudLayoutArgs& args) { return new OptionsScreen(args, StubLayoutShape{}); }

class MainBarPopups : public MainBarHarness {
protected:
    void PlayPark() {
        MainBarHarness::PlayPark();
        Gui()->RefreshAllLayouts(true);
    }
    LoSpeedSelector* SpeedPopUp() const { return static_cast<LoSpeedSelector*>(FindLayout(LAYOUT_SPEED_SELECTOR)); }
    HudLayout* ViewOptions() const { return FindLayout(LAYOUT_TEXT_SELECTOR); }
    // A touch at the point held for the time, moved by `drift` once on the way, then lifted.
    void HoldAt(MthVector2 at, float seconds, float drift = 0.0f) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        const int frames = int(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (i == 2 && drift != 0.0f) {
                at.x += drift;
                Engine()->TouchMovePosition(slot, &at);
            }
            Frames(1);
        }
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    // A finger, or in pointer mode the pointer and its button, down at the point.
    int Press(const MthVector2& at) {
        MoveMouse(at.x, at.y);
        Engine()->MouseButtonDown(0);
        const int slot = Engine()->TouchAddPosition(&at, -1);
        EXPECT_GE(slot, 0);
        Frames(1);
        return slot;
    }
    void Lift(int slot) {
        Engine()->MouseButtonUp();
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void ClosePopUps() {
        Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
        Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
        Frames(2);
    }
    int CountSound(int sound) const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Sound == sound ? 1 : 0;
        return n;
    }
    uint16_t Flags() const { return g_GameInterface->GetViewOptionFlags(); }
};

TEST_F(MainBarPopups, MapHeldOpensTheViewOptionsAndItsLiftOpensNoMapWindow) {
    PlayPark();
    ASSERT_TRUE(Hold("Main01Map", 0.31f));
    Frames(1);
    ASSERT_NE(ViewOptions(), nullptr);
    for (int n = 0; n < LoMain01::VIEW_OPTIONS; ++n)
        EXPECT_NE(Widget(("ViewOptionsPopUpTextSelector" + std::to_string(n)).c_str()), nullptr) << n;
    EXPECT_EQ(Widget("ViewOptionsPopUpTextSelector10"), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);
    EXPECT_FALSE(Bar()->IsViewOptionsPressPending());

    // Released sooner it is a tap: the map window and no pop-up.
    ClosePopUps();
    ASSERT_TRUE(Hold("Main01Map", 0.2f));
    Frames(1);
    EXPECT_EQ(ViewOptions(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
}

TEST_F(MainBarPopups, AHoldOnTheMapAreasEdgeLeavesTheMapButtonsNextTapAlone) {
    PlayPark();
    // Inside the map area, beside the button: only the area is under the finger.
    MthVector2 min{0, 0}, max{0, 0};
    Widget("Main01Map")->GetClipBounds(&min, &max);
    const MthVector2 edge{max.x + 3.0f, (min.y + max.y) / 2.0f};
    HoldAt(edge, 0.4f);
    Frames(1);
    ASSERT_NE(ViewOptions(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);
    ClosePopUps();
    ASSERT_TRUE(Tap("Main01Map"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
}

TEST_F(MainBarPopups, MovingBeyondTheDragThresholdCancelsALongPress) {
    PlayPark();
    const MthVector2 map = Centre(Widget("Main01Map"));
    const struct {
        float m_Drift;  // screen units; the threshold is the UI scale, 2
        bool m_Opens;
    } cases[] = {{1.0f, true}, {6.0f, false}};
    for (const auto& c : cases) {
        ClosePopUps();
        Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
        Frames(1);
        HoldAt(map, 0.4f, c.m_Drift);
        Frames(1);
        EXPECT_EQ(ViewOptions() != nullptr, c.m_Opens) << c.m_Drift;
    }
    // The pause button's long press is cancelled the same way (its lift is then a tap).
    ClosePopUps();
    MthVector2 pause = Centre(Widget("Main01Pause"));
    const int slot = Press(pause);
    pause.x += 6.0f;
    Engine()->TouchMovePosition(slot, &pause);
    Wait(0.4f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    Lift(slot);
}

TEST_F(MainBarPopups, ViewOptionAnswersInvertOnlyTheirOwnBitAndTheOptionsScreenFollows) {
    Registry();  // the guard puts type 7 back after the test
    HudLayoutRegistry::Unregister(LAYOUT_OPTIONS);
    ASSERT_TRUE(HudLayoutRegistry::Register(LAYOUT_OPTIONS, HUD_OPEN_LAYOUT, make_options_screen, "options"));
    PlayPark();
    auto* options = static_cast<OptionsScreen*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
    ASSERT_NE(options, nullptr);
    Frames(1);
    ASSERT_TRUE(Hold("Main01Map", 0.31f));
    Frames(1);
    const uint16_t before = Flags();
    ASSERT_TRUE(Choose("ViewOptionsPopUp", 4));
    Frames(1);
    EXPECT_EQ(Flags(), uint16_t(before ^ (1u << 4)));
    ASSERT_EQ(options->m_SeenFlags.size(), 1u);
    EXPECT_EQ(options->m_SeenFlags[0], Flags());

    // Answers named by anything but the pop-up's ten entries change nothing.
    const struct {
        const char* m_Id;
        bool m_Flips;
        int m_Bit;
    } answers[] = {{"ViewOptionsPopUpTextSelector9", true, 9},
                   {"ViewOptionsPopUpTextSelector10", false, 10},
                   {"ViewOptionsPopUpTextSelector12", false, 12},
                   {"OtherPopUpTextSelector3", false, 3}};
    GUIObject* forged = lo_box_spawn(GUITYPE_VIEW, 15);
    ASSERT_NE(forged, nullptr);
    for (const auto& a : answers) {
        forged->SetId(a.m_Id);
        const uint16_t was = Flags();
        Bar()->OnEvent(forged, GUI_EVENT_RELEASE);
        EXPECT_EQ(Flags(), a.m_Flips ? uint16_t(was ^ (1u << a.m_Bit)) : was) << a.m_Id;
    }
    lo_box_destroy(forged);
    EXPECT_EQ(options->m_SeenFlags.size(), 2u);
}

TEST_F(MainBarPopups, HeldPauseOrDateOpensTheSpeedPopUpWithItsCatcherAndNoPause) {
    PlayPark();
    const struct {
        bool m_OnPause;  // else the date button's middle
        bool m_Pointer;
    } cases[] = {{true, true}, {true, false}, {false, false}};  // the last leaves it open
    for (const auto& c : cases) {
        ClosePopUps();
        PointerMode(c.m_Pointer);
        const MthVector2 at = c.m_OnPause ? Centre(Widget("Main01Pause")) : Centre(Bar()->GetDateButton());
        const int slot = Press(at);
        Wait(0.25f);
        EXPECT_EQ(SpeedPopUp(), nullptr);
        Wait(0.1f);
        ASSERT_NE(SpeedPopUp(), nullptr) << c.m_OnPause << c.m_Pointer;
        EXPECT_NE(SpeedPopUp()->GetCatcher(), nullptr);
        EXPECT_EQ(SpeedPopUp()->IsDragSelect(), c.m_Pointer);
        Lift(slot);
        Frames(1);
        // The lift was not a click: not paused, no recent messages.
        EXPECT_FALSE(m_Session->IsPaused());
        EXPECT_TRUE(Bar()->GetPauseButton()->GetToggleState());
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE_RECENT), 0);
    }
    ASSERT_TRUE(Tap("GameSpeedPopUpSpeedSelector3"));
    Frames(1);
    EXPECT_EQ(m_Session->GetGameSpeed(), 3);
    // No ignore is left behind: the next tap pauses.
    ClosePopUps();
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    EXPECT_TRUE(m_Session->IsPaused());
}

// A driver outside the game reads its pace from the trace: the pause button pauses and opens
// the selector, a speed chosen there ends the pause as well (a second tap on the pause button
// would pause again), and each change is one line.
TEST_F(MainBarPopups, ASpeedChosenFromThePauseEndsItAndTheTraceTellsEachPace) {
    TempDir dir;
    HudTrace trace;
    std::string error;
    ASSERT_TRUE(trace.OpenTrace(dir.File("trace.txt"), error)) << error;
    PlayPark();
    trace.Poll(nullptr, Gui());
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    trace.Poll(nullptr, Gui());
    ASSERT_NE(SpeedPopUp(), nullptr);
    EXPECT_TRUE(m_Session->IsPaused());
    ASSERT_TRUE(Tap("GameSpeedPopUpSpeedSelector3"));
    Frames(1);
    trace.Poll(nullptr, Gui());
    trace.Poll(nullptr, Gui());
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_EQ(m_Session->GetGameSpeed(), 3);
    EXPECT_EQ(Hud()->GetHudGame()->GetPause(), nullptr);
    std::istringstream lines(read_file(dir.File("trace.txt")));
    std::string paces;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("pace ", 0) == 0)
            paces += line + ";";
    EXPECT_EQ(paces, "pace 0 0;pace 0 1;pace 3 0;");
}

TEST_F(MainBarPopups, APressWhilePausedDoesNothingButItsSound) {
    PlayPark();
    ASSERT_TRUE(Tap("Main01Pause"));
    Frames(1);
    ASSERT_TRUE(m_Session->IsPaused());
    ClosePopUps();
    for (bool onPause : {true, false}) {
        ClearSounds();
        MthVector2 at = onPause ? Centre(Widget("Main01Pause")) : Centre(Bar()->GetDateButton());
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        Wait(0.5f);
        EXPECT_FALSE(Bar()->IsSpeedPressPending()) << onPause;
        EXPECT_EQ(SpeedPopUp(), nullptr) << onPause;
        EXPECT_TRUE(m_Session->IsPaused()) << onPause;
        // The pause button clicks; the date button is silent while paused.
        EXPECT_EQ(CountSound(HUD_SOUND_CLICK), onPause ? 1 : 0) << onPause;
        // Leaving the button before the lift: no click either.
        at.x += 200.0f;
        Engine()->TouchMovePosition(slot, &at);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
        EXPECT_TRUE(m_Session->IsPaused()) << onPause;
    }
}

TEST_F(MainBarPopups, TheSpeedIndicatorShowsTheSpeedAndBlinks) {
    PlayPark();
    GUIView* indicator = Bar()->GetSpeedIndicator();
    GUIView* area = Bar()->GetSpeedIndicatorArea();
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(area, nullptr);
    m_Session->SetGameSpeed(0);
    Frames(1);
    EXPECT_FALSE(indicator->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
    EXPECT_FALSE(Bar()->HitTest(Centre(area)));  // the tenth box counts only while shown
    for (int speed : {1, 2, 3}) {
        m_Session->SetGameSpeed(unsigned(speed));
        Frames(1);
        EXPECT_EQ(indicator->GetDisplayedRegion(), 246 + speed) << speed;
        EXPECT_TRUE(indicator->GetCanDraw()) << speed;
        EXPECT_TRUE(area->GetCanDraw()) << speed;
    }
    EXPECT_TRUE(Bar()->HitTest(Centre(area)));

    // 0.2 s on, 0.2 s off: count the frames of each run over 1.2 s in 10 ms steps.
    m_Session->SetGameSpeed(2);
    const std::vector<int> runs = BlinkRuns(indicator, 120, 0.01f);
    ASSERT_GE(runs.size(), 4u);
    for (size_t i = 1; i < runs.size(); ++i)  // the first run began before the count
        EXPECT_NEAR(runs[i], 20, 1) << i;

    // Hidden while the speed pop-up is open.
    Hud()->OpenSpeedSelector(Bar()->GetDateButton(), "GameSpeedPopUp", 0);
    Frames(1);
    EXPECT_FALSE(indicator->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
    ClosePopUps();
    EXPECT_TRUE(indicator->GetCanDraw());
}

TEST_F(MainBarPopups, TappingTheSpeedIndicatorOpensThePopUp) {
    PlayPark();
    m_Session->SetGameSpeed(1);
    Frames(1);
    GUIView* area = Bar()->GetSpeedIndicatorArea();
    ASSERT_TRUE(area->GetCanDraw());
    const struct {
        bool m_Pointer;
        bool m_Paused;
        bool m_Opens;
    } cases[] = {{false, false, true}, {true, false, true}, {false, true, false}};
    for (const auto& c : cases) {
        ClosePopUps();
        PointerMode(c.m_Pointer);
        if (c.m_Paused != (m_Session->IsPaused() != 0)) {
            ASSERT_TRUE(Tap("Main01Pause"));
            ClosePopUps();
        }
        Gui()->RefreshAllLayouts(true);
        // A pointer opens it on the press, a finger on the lift.
        const int slot = Press(Centre(area));
        Frames(2);
        EXPECT_EQ(SpeedPopUp() != nullptr, c.m_Opens && c.m_Pointer) << c.m_Pointer << c.m_Paused;
        Lift(slot);
        if (!c.m_Pointer) {
            ASSERT_EQ(SpeedPopUp() != nullptr, c.m_Opens) << c.m_Pointer << c.m_Paused;
        }
        if (SpeedPopUp() != nullptr) {
            EXPECT_NE(SpeedPopUp()->GetCatcher(), nullptr);
            EXPECT_EQ(SpeedPopUp()->IsDragSelect(), c.m_Pointer);
        }
    }
}

}  // namespace
namespace {

// With a mouse, as the window hands the button on (down, a frame, up): a click on the speed marks
// leaves the pop-up open for a second click that picks (it opened on the press over the marks'
// place and closed as the button came up there), a click outside dismisses it, and press, drag
// onto a speed and release still picks. The date button held and let go in place leaves it open.
TEST_F(MainBarPopups, WithAMouseAClickOnTheSpeedMarksLeavesThePopUpOpenForASecondClick) {
    PlayPark();
    PointerMode(true);
    m_Session->SetGameSpeed(1);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 marks = Centre(Bar()->GetSpeedIndicatorArea());
    for (const bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "down and up between the same two frames" : "a frame between");
        MousePressRelease(marks, marks, sameFrame);
        Wait(0.2f);
        ASSERT_NE(SpeedPopUp(), nullptr) << "the click leaves it open";
        Gui()->RefreshAllLayouts(true);
        ASSERT_TRUE(MouseClick("GameSpeedPopUpSpeedSelector2"));
        Wait(0.2f);
        EXPECT_EQ(SpeedPopUp(), nullptr);
        EXPECT_EQ(m_Session->GetGameSpeed(), 2);
        m_Session->SetGameSpeed(1);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }

    // Click, click outside: dismissed, nothing chosen.
    MousePressRelease(marks, marks);
    Wait(0.2f);
    ASSERT_NE(SpeedPopUp(), nullptr);
    MousePressRelease(MthVector2{500.0f, 300.0f}, MthVector2{500.0f, 300.0f});
    Wait(0.2f);
    EXPECT_EQ(SpeedPopUp(), nullptr) << "dismissed";
    EXPECT_EQ(m_Session->GetGameSpeed(), 1);

    // Press on the marks, drag onto a speed, release there.
    Gui()->RefreshAllLayouts(true);
    const int touch = MousePressHold(marks);
    ASSERT_GE(touch, 0);
    ASSERT_NE(SpeedPopUp(), nullptr) << "opened by the press";
    EXPECT_TRUE(SpeedPopUp()->IsDragSelect());
    Gui()->RefreshAllLayouts(true);
    GUIObject* three = Widget("GameSpeedPopUpSpeedSelector3");
    ASSERT_NE(three, nullptr);
    MouseDragRelease(touch, Centre(three));
    Wait(0.2f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    EXPECT_EQ(m_Session->GetGameSpeed(), 3);

    // The date button held until the pop-up opens, let go in place.
    Gui()->RefreshAllLayouts(true);
    const int held = Press(Centre(Bar()->GetDateButton()));
    Wait(0.4f);
    ASSERT_NE(SpeedPopUp(), nullptr);
    Lift(held);
    Wait(0.2f);
    ASSERT_NE(SpeedPopUp(), nullptr) << "let go where it was held";
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(MouseClick("GameSpeedPopUpSpeedSelector0"));
    Wait(0.2f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    EXPECT_EQ(m_Session->GetGameSpeed(), 0);
}

}  // namespace
namespace {

// With a mouse the map button held until the view options open over it and let go in place
// leaves them open and changes nothing (the entry that came under the still pointer was hovered
// and the release inverted it); a click on an entry there inverts that one.
TEST_F(MainBarPopups, WithAMouseTheMapHeldAndLetGoInPlaceLeavesTheViewOptionsOpenAndUnchanged) {
    PlayPark();
    PointerMode(true);
    Gui()->RefreshAllLayouts(true);
    const uint16_t before = Flags();
    const int held = Press(Centre(Widget("Main01Map")));
    Wait(0.4f);
    ASSERT_NE(ViewOptions(), nullptr);
    Lift(held);
    Wait(0.2f);
    ASSERT_NE(ViewOptions(), nullptr) << "let go where it was held";
    EXPECT_EQ(Flags(), before);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(MouseClick("ViewOptionsPopUpTextSelector2"));
    Wait(0.2f);
    EXPECT_EQ(ViewOptions(), nullptr);
    EXPECT_EQ(Flags(), uint16_t(before ^ 4u));
}

}  // namespace
