// Tutorial hints as the tutorial manager opens them: a tap only after 1.2 seconds, Escape at
// once, the fade at 17 seconds, the next hint dismissing the open one, the pointer wording, the
// help toggle writing the option with the open options screen following it, its words clicked
// as the toggle is (by touch and by the desktop's mouse), and the hint out from under an open
// window at every window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/frontend/LoOptions.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "tests/hud/screens/frontend/HintsHarness.h"

namespace {

class TutorialHint : public HintsHarness {
protected:
    void SetUp() override {
        HintsHarness::SetUp();
        ASSERT_EQ(g_HudTutorialManager, nullptr);  // no park is played: no HudGame
        m_Tutorial = std::make_unique<HudTutorialManager>();
        m_Session->SetTutorialHints(true);
        m_Session->ResetTutorialHintsSeen();
    }
    void TearDown() override {
        m_Tutorial.reset();
        HintsHarness::TearDown();
    }
    LoTutorialHint* Hint(int n) const {
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
            auto* layout = Layouts()->GetLayout(slot);
            if (layout != nullptr && layout->GetLayoutId() == LAYOUT_TUTORIAL_HINT &&
                static_cast<LoTutorialHint*>(layout)->GetHintNumber() == n)
                return static_cast<LoTutorialHint*>(layout);
        }
        return nullptr;
    }
    LoTutorialHint* Show(int n) {
        m_Tutorial->ShowHint(n);
        return Hint(n);
    }
    std::unique_ptr<HudTutorialManager> m_Tutorial;
};

TEST_F(TutorialHint, HintsIgnoreATapInTheirFirstSecondsThenLeaveFast) {
    struct Case {
        float m_At;  // seconds since the hint opened
        bool m_Leaves;
    };
    const Case cases[] = {{1.0f, false}, {1.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_At);
        m_Session->ResetTutorialHintsSeen();
        LoTutorialHint* hint = Show(3);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(m_Tutorial->IsHintShown());
        EXPECT_EQ(hint->GetBody()->GetText(), std::string("HUD_TUTORIALHINTS_TIP_3"));
        // The release comes a frame after the touch goes down.
        while (hint->GetAge() + 2.0f * FRAME < c.m_At)
            Frames(1);
        ASSERT_TRUE(Tap("TutorialHintPanel"));
        if (!c.m_Leaves) {
            Wait(0.5f);
            ASSERT_EQ(Hint(3), hint);
            EXPECT_FALSE(hint->IsAnimatingOut());
            EXPECT_TRUE(m_Tutorial->IsHintShown());
            hint->CloseNow();
            Frames(1);
            continue;
        }
        // Out of sight within the fast fade, and the tutorial's timers start again; closed once
        // a double click's second click would have come.
        Wait(HINT_OUT_FAST_SECONDS + 0.05f);
        ASSERT_EQ(Hint(3), hint);
        EXPECT_LT(hint->GetPanel()->GetMasterAlpha(), 0.01f);
        EXPECT_FALSE(m_Tutorial->IsHintShown());
        Wait(LoTutorialHint::TAP_HOLD_SECONDS);
        EXPECT_EQ(Hint(3), nullptr);
    }
}

// Escape dismisses the hint as a late tap does, even in its first seconds, before it closes
// the window under it; a hint already fading passes the key on.
TEST_F(TutorialHint, EscapeDismissesTheHintFastBeforeTheWindowUnderIt) {
    constexpr int ESCAPE = 27;
    constexpr int WINDOW = LAYOUT_INFO_PARK;
    StubLayoutShape window;
    window.m_Window = true;
    Stub(WINDOW, window);
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    ASSERT_NE(Layouts()->OpenLayout(WINDOW, false), nullptr);
    Frames(1);
    LoTutorialHint* hint = Show(6);
    ASSERT_NE(hint, nullptr);
    Frames(1);
    ASSERT_LT(hint->GetAge(), LoTutorialHint::TAP_SECONDS);
    KeyCode(ESCAPE);
    EXPECT_TRUE(hint->IsAnimatingOut());
    ASSERT_NE(FindLayout(WINDOW), nullptr);
    EXPECT_FALSE(FindLayout(WINDOW)->IsFinished());
    Wait(HINT_OUT_FAST_SECONDS + 0.05f);
    EXPECT_EQ(Hint(6), nullptr);
    EXPECT_FALSE(m_Tutorial->IsHintShown());
    KeyCode(ESCAPE);
    Frames(1);
    EXPECT_EQ(FindLayout(WINDOW), nullptr);
}

TEST_F(TutorialHint, HintsCloseThemselvesSeventeenSecondsAfterOpening) {
    LoTutorialHint* hint = Show(4);
    ASSERT_NE(hint, nullptr);
    Wait(16.8f);
    ASSERT_EQ(Hint(4), hint);
    EXPECT_FALSE(hint->IsAnimatingOut());
    while (!hint->IsAnimatingOut() && hint->GetAge() < 18.0f)
        Frames(1);
    EXPECT_NEAR(hint->GetAge(), 17.0f, 2.0f * FRAME);
    EXPECT_TRUE(m_Tutorial->IsHintShown());
    Frames(1);  // the update after the close
    EXPECT_FALSE(m_Tutorial->IsHintShown());
    // The slow fade: still there half-way through it.
    Wait(HINT_OUT_SECONDS / 2.0f);
    EXPECT_EQ(Hint(4), hint);
    Wait(HINT_OUT_SECONDS / 2.0f + 0.1f);
    EXPECT_EQ(Hint(4), nullptr);
}

TEST_F(TutorialHint, HintsGiveWayFastToTheNextOne) {
    LoTutorialHint* first = Show(1);
    ASSERT_NE(first, nullptr);
    Wait(0.5f);
    LoTutorialHint* second = Show(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsAnimatingOut());
    EXPECT_STREQ(second->GetKey(), "HUD_TUTORIALHINTS_TIP_2");
    Wait(HINT_OUT_FAST_SECONDS + 0.05f);
    EXPECT_EQ(Hint(1), nullptr);
    EXPECT_EQ(Hint(2), second);
    EXPECT_FALSE(second->IsAnimatingOut());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TUTORIAL_HINT), 1);
}

TEST_F(TutorialHint, HintsOneTwentyTwentyThreeToTwentySixHaveAPointerWording) {
    PointerMode(true);
    for (int n : {1, 2, 20, 21, 23, 24, 25, 26, 27}) {
        const bool pointer = n == 1 || n == 20 || (n >= 23 && n <= 26);
        LoTutorialHint* hint = Show(n);
        ASSERT_NE(hint, nullptr) << n;
        EXPECT_EQ(std::string(hint->GetKey()), "HUD_TUTORIALHINTS_TIP_" + std::to_string(n) + (pointer ? "_DT" : ""));
        EXPECT_EQ(hint->GetBody()->GetText(), std::string(hint->GetKey()));
    }
}

TEST_F(TutorialHint, HintsHelpToggleWritesTheOptionAndAnOpenOptionsScreenFollows) {
    auto* options = static_cast<LoOptions*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
    ASSERT_NE(options, nullptr);
    const auto optionShown = [options] {
        auto* toggle = static_cast<GUIButton*>(options->FindControl("TutorialHintsOnOff"));
        EXPECT_NE(toggle, nullptr);
        return toggle != nullptr && toggle->GetToggleState();
    };
    EXPECT_TRUE(optionShown());
    LoTutorialHint* hint = Show(5);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->GetHelpToggle(), nullptr);
    EXPECT_TRUE(hint->GetHelpToggle()->GetToggleState());
    ClearSounds();
    ASSERT_TRUE(Tap("TutorialHintHelp"));
    EXPECT_FALSE(m_Session->GetTutorialHints());
    EXPECT_FALSE(hint->GetHelpToggle()->GetToggleState());
    EXPECT_FALSE(optionShown());
    ASSERT_GE(Sounds().size(), 2u);
    EXPECT_EQ(Sounds()[0].m_Sound, HUD_SOUND_CLICK);
    EXPECT_EQ(Sounds()[1].m_Sound, HUD_SOUND_RELEASE);
    // The toggle is no tap on the hint: it stays.
    EXPECT_FALSE(hint->IsAnimatingOut());
    ASSERT_TRUE(Tap("TutorialHintHelp"));
    EXPECT_TRUE(m_Session->GetTutorialHints());
    EXPECT_TRUE(optionShown());
    // The option changed elsewhere: the hint's own refresh shows it.
    m_Session->SetTutorialHints(false);
    hint->RefreshOptions();
    EXPECT_FALSE(hint->GetHelpToggle()->GetToggleState());
}

// The toggle and its words, each clicked as a player clicks them once the hint has been read
// (past the first 1.2 seconds, when a click on the panel dismisses it): a finger's tap, and
// the desktop's left button in pointer mode, slow and quick (down and up in one frame). Each
// click flips the option once, the box shows it, and the hint stays.
TEST_F(TutorialHint, HintsHelpToggleAndItsWordsTakeEveryClickAndTheHintStays) {
    enum class Input { Tap, Mouse, QuickMouse };
    struct Case {
        const char* m_Id;
        Input m_Input;
    };
    const Case cases[] = {
        {"TutorialHintHelp", Input::Tap},        {"TutorialHintHelpText", Input::Tap},
        {"TutorialHintHelp", Input::Mouse},      {"TutorialHintHelpText", Input::Mouse},
        {"TutorialHintHelp", Input::QuickMouse}, {"TutorialHintHelpText", Input::QuickMouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Id) + " input " + std::to_string(int(c.m_Input)));
        PointerMode(c.m_Input != Input::Tap);
        m_Session->SetTutorialHints(true);
        m_Session->ResetTutorialHintsSeen();
        LoTutorialHint* hint = Show(7);
        ASSERT_NE(hint, nullptr);
        Wait(LoTutorialHint::TAP_SECONDS + 0.3f);
        for (const bool on : {false, true}) {
            ClearSounds();
            if (c.m_Input == Input::Tap)
                ASSERT_TRUE(Tap(c.m_Id));
            else
                ASSERT_TRUE(MouseClick(c.m_Id, c.m_Input == Input::QuickMouse));
            EXPECT_EQ(m_Session->GetTutorialHints(), on);
            EXPECT_EQ(hint->GetHelpToggle()->GetToggleState(), on);
            ASSERT_GE(Sounds().size(), 2u);
            EXPECT_EQ(Sounds()[0].m_Sound, HUD_SOUND_CLICK);
            EXPECT_EQ(Sounds()[1].m_Sound, HUD_SOUND_RELEASE);
            Wait(0.2f);
            ASSERT_EQ(Hint(7), hint);
            EXPECT_FALSE(hint->IsAnimatingOut());
        }
        // The panel itself still dismisses it.
        ASSERT_TRUE(MouseClick("TutorialHintPanel"));
        EXPECT_TRUE(hint->IsAnimatingOut());
        EXPECT_TRUE(m_Session->GetTutorialHints());
        Wait(HINT_OUT_FAST_SECONDS + 0.05f);
        EXPECT_LT(hint->GetPanel()->GetMasterAlpha(), 0.01f);
        Wait(LoTutorialHint::TAP_HOLD_SECONDS);
        EXPECT_EQ(Hint(7), nullptr);
    }
}

// A press that starts on the help control and ends on the panel, or the other way round, is no
// click on either: the option stays and so does the hint.
TEST_F(TutorialHint, HintsHelpControlPressedAndReleasedElsewhereChangesNothing) {
    PointerMode(true);
    LoTutorialHint* hint = Show(8);
    ASSERT_NE(hint, nullptr);
    Wait(LoTutorialHint::TAP_SECONDS + 0.3f);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 toggle = Centre(hint->GetHelpToggle());
    const MthVector2 words = Centre(hint->GetHelpWords());
    MthVector2 min{0, 0}, max{0, 0};
    hint->GetPanel()->GetClipBounds(&min, &max);
    const MthVector2 panel{max.x - 20.0f, (min.y + max.y) / 2.0f};
    const MthVector2 ways[][2] = {{toggle, words}, {words, toggle}, {toggle, panel}, {words, panel}};
    for (const auto& way : ways) {
        MousePressRelease(way[0], way[1]);
        EXPECT_TRUE(m_Session->GetTutorialHints());
        EXPECT_TRUE(hint->GetHelpToggle()->GetToggleState());
        EXPECT_FALSE(hint->IsAnimatingOut());
    }
    ASSERT_EQ(Hint(8), hint);
}

// An information window of a ride window's size in the middle of the screen, at each window
// size: where it reaches the hint's usual place the hint moves under the top bar or beside the
// window, covering none of it, clear of the top bar and the corner controls, at least its
// narrowest; its toggle still takes clicks there; with the window gone it comes back. Where the
// window leaves no room for it anywhere (800 x 600: the window fills the middle both ways) it
// stands where less of it is covered.
TEST_F(TutorialHint, HintsStandClearOfAnOpenWindowAtEveryWindowSize) {
    struct Size {
        int m_Width, m_Height;
        bool m_Room;  // a place clear of the window exists
    };
    const Size sizes[] = {{1280, 720, true}, {1920, 1080, true}, {800, 600, false},
                          {720, 1280, true}, {2048, 1536, true}, {1024, 768, true}};
    int hintNumber = 9;
    const auto box = [](GUIObject* widget) {
        MthVector2 min{0, 0}, max{0, 0};
        widget->GetClipBounds(&min, &max);
        return std::pair<MthVector2, MthVector2>{min, max};
    };
    const auto covered = [](std::pair<MthVector2, MthVector2> a, std::pair<MthVector2, MthVector2> b) {
        const float w = std::min(a.second.x, b.second.x) - std::max(a.first.x, b.first.x);
        const float h = std::min(a.second.y, b.second.y) - std::max(a.first.y, b.first.y);
        return w > 0.0f && h > 0.0f ? w * h : 0.0f;
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        const float s = Engine()->GetUIScale();
        LoTutorialHint* hint = Show(hintNumber++);
        ASSERT_NE(hint, nullptr);
        Frames(2);
        const auto usual = box(hint->GetPanel());
        EXPECT_EQ(hint->GetPlace(), LoHintPlace::Bottom);

        StubLayoutShape window;
        window.m_Window = true;
        window.m_X = float(size.m_Width) / 2.0f;
        window.m_Y = float(size.m_Height) / 2.0f;
        window.m_Width = 228.0f;
        window.m_Height = 170.0f;
        Stub(LAYOUT_INFO_RIDE, window);
        HudLayout* ride = Layouts()->OpenLayout(LAYOUT_INFO_RIDE, false);
        ASSERT_NE(ride, nullptr);
        Frames(2);
        const auto windowBox = box(ride->GetRoot());
        const auto moved = box(hint->GetPanel());
        const float left = covered(moved, windowBox);
        if (covered(usual, windowBox) <= 0.0f) {
            EXPECT_EQ(hint->GetPlace(), LoHintPlace::Bottom) << "nothing over its usual place";
            EXPECT_FLOAT_EQ(moved.first.y, usual.first.y);
            EXPECT_FLOAT_EQ(moved.second.x, usual.second.x);
        } else if (size.m_Room) {
            EXPECT_EQ(left, 0.0f) << "hint " << moved.first.x << "," << moved.first.y << " " << moved.second.x << ","
                                  << moved.second.y << " window " << windowBox.first.x << "," << windowBox.first.y
                                  << " " << windowBox.second.x << "," << windowBox.second.y;
            EXPECT_GE(hint->GetSpot().m_Width, LO_HINT_MIN_WIDTH);
        } else {
            EXPECT_LT(left, covered(usual, windowBox));
        }
        EXPECT_LE(moved.second.y, float(size.m_Height) - 32.0f * s) << "under the top bar";
        EXPECT_GE(moved.first.x, 0.0f);
        EXPECT_LE(moved.second.x, float(size.m_Width));
        EXPECT_GE(moved.first.y, 40.0f * s) << "over the bottom bars";
        const BuildBarCorner corner = build_bar_corner();
        EXPECT_TRUE(moved.second.x <= float(size.m_Width) - BUILD_BAR_CORNER_WIDTH * s ||
                    moved.second.y <= float(size.m_Height) - corner.m_Height * s)
            << "clear of the corner controls";
        // The words still take their click where the hint now stands.
        Wait(LoTutorialHint::TAP_SECONDS);
        ASSERT_TRUE(MouseClick("TutorialHintHelpText"));
        EXPECT_FALSE(m_Session->GetTutorialHints());
        EXPECT_FALSE(hint->IsAnimatingOut());
        m_Session->SetTutorialHints(true);

        ride->CloseNow();
        Frames(2);
        const auto back = box(hint->GetPanel());
        EXPECT_EQ(hint->GetPlace(), LoHintPlace::Bottom);
        EXPECT_FLOAT_EQ(back.first.y, usual.first.y);
        EXPECT_FLOAT_EQ(back.first.x, usual.first.x);
        EXPECT_FLOAT_EQ(back.second.x, usual.second.x);
        hint->CloseNow();
        Frames(1);
    }
}

// A tall window (a list of rides at 800 x 600) leaves no room in either band: the hint stood
// under the top bar, where less of it was covered, and hid the window's title and close
// button; it goes over the window's lower rows instead.
TEST_F(TutorialHint, WithNoRoomAnywhereTheHintLeavesAWindowsTitleClear) {
    ResizeScreen(800, 600);
    const float s = Engine()->GetUIScale();
    StubLayoutShape window;
    window.m_Window = true;
    // In units: a handle 20 tall under the top bar, the list 180 tall under it.
    window.m_Width = 280.0f;
    window.m_Height = 20.0f;
    window.m_X = 400.0f;
    window.m_Y = 600.0f - 94.0f * s;
    Stub(LAYOUT_LIST_RIDE, window);
    HudLayout* list = Layouts()->OpenLayout(LAYOUT_LIST_RIDE, false);
    ASSERT_NE(list, nullptr);
    GUIObject* handle = list->GetRoot();
    ASSERT_NE(handle, nullptr);
    GUIObject* body = Gui()->SpawnObject(GUITYPE_VIEW, handle->GetLayer());
    ASSERT_NE(body, nullptr);
    body->SetParent(handle);
    body->SetHorzAnchor(GUI_ANCHOR_CENTER);
    body->SetVertAnchor(GUI_ANCHOR_CENTER);
    body->SetSizeScaled(true, true, 280.0f, 180.0f);
    body->SetPositionXY(0.0f, -100.0f);
    body->SetColor(0.3f, 0.3f, 0.3f, 1.0f);
    Frames(2);
    MthVector2 handleMin{0, 0}, handleMax{0, 0}, bodyMin{0, 0}, bodyMax{0, 0};
    handle->GetClipBounds(&handleMin, &handleMax);
    body->GetClipBounds(&bodyMin, &bodyMax);
    ASSERT_LT(bodyMin.y, 40.0f * s) << "the list reaches the bottom bars";
    ASSERT_GT(handleMax.y, 600.0f - 100.0f * s) << "the handle reaches under the top bar";

    LoTutorialHint* hint = Show(9);
    ASSERT_NE(hint, nullptr);
    Frames(2);
    MthVector2 min{0, 0}, max{0, 0};
    hint->GetPanel()->GetClipBounds(&min, &max);
    const bool overHandle = std::min(max.x, handleMax.x) > std::max(min.x, handleMin.x) &&
                            std::min(max.y, handleMax.y) > std::max(min.y, handleMin.y);
    EXPECT_FALSE(overHandle) << "hint " << min.x << "," << min.y << " " << max.x << "," << max.y;
    EXPECT_EQ(hint->GetPlace(), LoHintPlace::Bottom);
    hint->CloseNow();
    list->CloseNow();
    Frames(1);
}

}  // namespace
