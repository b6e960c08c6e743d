// The screen base: a close asked while opening waits for the opening, an input-less animation
// during a close, a second close ignored, one-step and halving slides, a screen without a
// root that closes at once, and scroll indicators over long, short and empty content.
#include <gtest/gtest.h>

#include <vector>

#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "tests/support/HudHarness.h"

// The suite is named after the class it tests; inside the namespace the fixture hides it.
namespace hud_layout_test {

constexpr int STUB = 41;

struct HudLayout : HudHarness {
    StubLayout* Open(const StubLayoutShape& shape = {}) {
        Stub(STUB, shape);
        return static_cast<StubLayout*>(Layouts()->OpenLayout(STUB, false));
    }
    // The stub's state after each frame until the manager deletes it (at most `limit` frames).
    std::vector<int> StatesUntilClosed(StubLayout* stub, int limit) {
        std::vector<int> states;
        for (int i = 0; i < limit && FindLayout(STUB) == stub; ++i) {
            Frames(1);
            states.push_back(FindLayout(STUB) == stub ? stub->GetAnimState() : -1);
        }
        return states;
    }
    static int Count(const std::vector<int>& states, int state) {
        int n = 0;
        for (int s : states)
            n += s == state;
        return n;
    }
};

TEST_F(HudLayout, ACloseAskedWhileOpeningWaitsForTheOpeningThenFinishesAfterItsOwn) {
    StubLayout* stub = Open();
    ASSERT_NE(stub, nullptr);
    stub->PlayAnim("AlphaInAnim");
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_OPENING);
    stub->Close(1);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_CLOSE_QUEUED);
    EXPECT_STREQ(stub->GetQueuedAnim(), "AlphaOutAnim");
    EXPECT_FALSE(stub->AcceptsInput());
    const std::vector<int> states = StatesUntilClosed(stub, 120);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), -1) << "never closed";
    // 0.3 s of opening at 1/60 s, then 0.3 s of closing.
    EXPECT_GE(Count(states, HUD_ANIM_CLOSE_QUEUED), 17);
    EXPECT_GE(Count(states, HUD_ANIM_CLOSING), 17);
    EXPECT_EQ(Count(states, HUD_ANIM_IDLE), 0);
}

TEST_F(HudLayout, AnInputlessAnimationDuringACloseReturnsToIdleUnfinished) {
    StubLayout* stub = Open();
    ASSERT_NE(stub, nullptr);
    stub->CloseWithAnim("AlphaOutAnim");
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_CLOSING);
    stub->PlayAnimNoInput("Highlight");
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_NO_INPUT);
    stub->PlayAnimNoInput("AlphaInAnim");  // ignored in state 2
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_NO_INPUT);
    Wait(0.5f);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    EXPECT_FALSE(stub->IsFinished());
    EXPECT_EQ(FindLayout(STUB), stub);
    EXPECT_FALSE(stub->AcceptsInput());
}

TEST_F(HudLayout, ASecondCloseKeepsTheFirstClosingAnimation) {
    StubLayout* stub = Open();
    ASSERT_NE(stub, nullptr);
    stub->CloseWithAnim("AlphaOutAnim");
    Frames(9);
    // "Highlight" keeps the alpha at 1; the fade goes on.
    stub->CloseWithAnim("Highlight");
    Frames(3);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_CLOSING);
    EXPECT_LT(stub->GetRoot()->GetMasterAlpha(), 0.5f);
    const std::vector<int> states = StatesUntilClosed(stub, 60);
    EXPECT_EQ(states.back(), -1);
}

TEST_F(HudLayout, ASlideWithinOneEndsAtOnceAndALongerOneHalvesEachUpdate) {
    StubLayoutShape shape;
    shape.m_Window = true;
    // The stack target of a lone 100 x 60 window at UI scale 2: (104 s + 50 s, -10 s - 20 s).
    const MthVector2 target{308.0f, -60.0f};
    shape.m_X = target.x + 0.9f;
    shape.m_Y = target.y - 0.6f;
    StubLayout* stub = Open(shape);
    ASSERT_NE(stub, nullptr);
    stub->SlideToStackSlot(-1);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_SLIDING);
    EXPECT_FLOAT_EQ(stub->GetTargetPosition().x, target.x);
    EXPECT_FLOAT_EQ(stub->GetTargetPosition().y, target.y);
    Frames(1);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_AT_TARGET);
    MthVector2 at;
    stub->GetRoot()->GetPosition(&at);
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.y, target.y);

    // Back home from the target: 0.9 and 0.6 away, also within one.
    stub->SlideBack();
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_SLIDING_BACK);
    Frames(1);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    stub->SlideBack();  // not sliding: nothing
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);

    // 64 to the right: half the way per update, whatever the frame time.
    stub->GetRoot()->SetPositionXYScaled(target.x + 64.0f, target.y, false, false);
    stub->SlideToStackSlot(-1);
    Frames(1, 0.5f);
    stub->GetRoot()->GetPosition(&at);
    EXPECT_FLOAT_EQ(at.x, target.x + 32.0f);
    Frames(1, 0.001f);
    stub->GetRoot()->GetPosition(&at);
    EXPECT_FLOAT_EQ(at.x, target.x + 16.0f);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_SLIDING);
}

TEST_F(HudLayout, AScreenWithoutARootClosesAtOnceAsCloseNowDoes) {
    StubLayoutShape shape;
    shape.m_Root = false;
    StubLayout* stub = Open(shape);
    ASSERT_NE(stub, nullptr);
    stub->PlayAnim("AlphaInAnim");  // nothing to play on
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    stub->PlayAnimNoInput("Highlight");
    EXPECT_FALSE(stub->AcceptsInput());
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    stub->CloseWithAnim("AlphaOutAnim");
    EXPECT_TRUE(stub->IsFinished());
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    Frames(1);
    EXPECT_EQ(FindLayout(STUB), nullptr);
}

TEST_F(HudLayout, AnIndicatorFollowsLongContentAndStaysHiddenOverShortOrEmptyContent) {
    GUIMultiView* view = GUIMultiView::FromObject(Gui()->SpawnObject(GUITYPE_MULTI_VIEW, 1));
    GUIView* bar = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 1));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(view->GetContentView(), nullptr);
    view->SetSize(50.0f, 100.0f);
    bar->SetSize(4.0f, 10.0f);
    StubLayout* stub = Open();
    ASSERT_NE(stub, nullptr);
    ScrollIndicator& indicator = *stub->GetScrollIndicator(0);
    indicator.m_Axis = 2;
    indicator.m_View = view;
    indicator.m_Indicator = bar;
    indicator.m_Fade = 1.0f;

    struct Case {
        const char* what;
        float viewHeight;
        float contentHeight;
        float alpha;
    };
    const Case cases[] = {
        {"four times the view", 100.0f, 400.0f, 0.75f},
        {"shorter than the view", 100.0f, 50.0f, 0.0f},
        {"empty content", 100.0f, 0.0f, 0.0f},
        {"a view of no height", 0.0f, 400.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->SetSize(50.0f, c.viewHeight);
        view->SetContentSize(50.0f, c.contentHeight);
        view->GetContentView()->SetPositionXY(0.0f, 0.0f);
        bar->SetAlpha(0.5f);
        stub->UpdateScrollIndicator(indicator, 0.0f);
        EXPECT_FLOAT_EQ(bar->GetAlpha(), c.alpha);
    }
    // Content at its start: a bar of 100 x 100 / 400 = 25 hanging from the top.
    view->SetSize(50.0f, 100.0f);
    view->SetContentSize(50.0f, 400.0f);
    view->GetContentView()->SetPositionXY(0.0f, 0.0f);
    stub->UpdateScrollIndicator(indicator, 0.0f);
    EXPECT_FLOAT_EQ(bar->GetHeight(), 25.0f);
    EXPECT_FLOAT_EQ(bar->GetWidth(), 4.0f);
    MthVector2 at;
    bar->GetPosition(&at);
    EXPECT_FLOAT_EQ(at.y, -12.5f);

    // Released over the content: the bar fades at 1.5 a second.
    stub->OnEvent(view->GetContentView(), GUI_EVENT_RELEASE);
    EXPECT_TRUE(indicator.m_Fading);
    stub->UpdateScrollIndicator(indicator, 0.5f);
    EXPECT_FLOAT_EQ(indicator.m_Fade, 0.25f);
    stub->UpdateScrollIndicator(indicator, 0.5f);
    EXPECT_FLOAT_EQ(indicator.m_Fade, 0.0f);
    EXPECT_FALSE(indicator.m_Fading);
    stub->OnEvent(view->GetContentView(), GUI_EVENT_PRESS);
    EXPECT_FLOAT_EQ(indicator.m_Fade, 1.0f);
    stub->ClearScrollRegion(0);
    stub->ClearScrollRegion(7);
    EXPECT_EQ(indicator.m_Axis, 0);
    EXPECT_EQ(indicator.m_View, nullptr);
}

}  // namespace hud_layout_test
