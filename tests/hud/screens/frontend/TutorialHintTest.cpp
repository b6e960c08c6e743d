// Tutorial hints as the tutorial manager opens them: a tap only after 1.2 seconds, Escape at
// once, the fade at 17 seconds, the next hint dismissing the open one, the pointer wording, and
// the help toggle writing the option with the open options screen following it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/HudTutorialManager.h"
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
        // Gone within the fast fade, and the tutorial's timers start again.
        Wait(HINT_OUT_FAST_SECONDS + 0.05f);
        EXPECT_EQ(Hint(3), nullptr);
        EXPECT_FALSE(m_Tutorial->IsHintShown());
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

}  // namespace
