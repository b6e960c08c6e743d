// The warning bubble and the help box: where they open, how a long text wraps, how they close
// (lifetime, opening fade, a touch), the help box's pop direction and its slide along the
// screen edges.
#include <gtest/gtest.h>

#include <string>

#include "engine/DataObjectAnimSet.h"
#include "game/core/game_session.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoHelpBox.h"
#include "hud/LoWarning.h"
#include "tests/hud/LoBoxFixtures.h"

namespace lo_box_tests {

TEST_F(LoWarning, OpensAtThePointerWithTheErrorSound) {
    Hud()->SetPointerPosition(MthVector2{400.0f, 300.0f});
    Hud()->ShowWarning("Not enough money", 2.0f);
    ASSERT_NE(Warning(), nullptr);
    const MthVector2 p = PanelPosition();
    EXPECT_FLOAT_EQ(p.x, 400.0f);
    // Panel y grows upwards, so the bubble sits 32 GUI units above the pointer; Scale() turns
    // those units into pixels.
    EXPECT_FLOAT_EQ(p.y, 300.0f + 32.0f * Scale());
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0].m_Channel, 4);
    EXPECT_EQ(Sounds()[0].m_Sound, 50);
    EXPECT_EQ(Warning()->GetText()->GetText(), "Not enough money");
    // Empty texts open nothing; a second warning replaces the first.
    Hud()->ShowWarning("", 2.0f);
    Hud()->ShowWarning("Second", 2.0f);
    // The count is taken a frame later, so the first bubble need not be gone the moment
    // ShowWarning returns.
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
    EXPECT_EQ(Warning()->GetText()->GetText(), "Second");
}

TEST_F(LoWarning, ATextWiderThanTheScreenWraps) {
    const float s = Scale();
    Hud()->ShowWarning("Short", 2.0f);
    // Read now, because the next ShowWarning replaces the bubble that Warning() returns.
    const float oneLine = Warning()->GetRoot()->GetHeight();
    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "Cannot build here ";
    Hud()->ShowWarning(wide.c_str(), 2.0f);
    Frames(1);
    GUIText* text = Warning()->GetText();
    // The text's limit is in pixels: the screen in GUI units, less 64, scaled back. A 1000 pixel
    // screen at scale 2 gives (500 - 64) * 2 = 872.
    EXPECT_FLOAT_EQ(text->GetMaxWidth(), (SCREEN_WIDTH / s - 64.0f) * s);
    EXPECT_GT(text->GetLineCount(), 1);
    EXPECT_GT(Warning()->GetRoot()->GetHeight(), oneLine);
    // The root's width is in GUI units, so the limit is not scaled back here; the root may be 6
    // units wider than the text, with 0.5 of tolerance.
    EXPECT_LE(Warning()->GetRoot()->GetWidth(), SCREEN_WIDTH / s - 64.0f + 6.0f + 0.5f);
}

TEST_F(LoWarning, OverAWorldPointWhereTheMainViewShowsIt) {
    // The main view over the whole screen, centred on (3000, 3000).
    g_GameViewRenderer->SetDeviceSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    // The calls below name view 0, so the acquired slot has to be that one.
    ASSERT_EQ(Views().AcquireView(1, 1), 0);
    Views().ResizeView(0, SCREEN_WIDTH, SCREEN_HEIGHT, 1);
    Views().SetViewCentre(0, 3000, 3000, 0, GAME_VIEW_MOVE_JUMP, 1);
    const int wx = 3040, wy = 2976, wz = 16;
    int32_t sx = 0, sy = 0;
    ASSERT_TRUE(m_Session->WorldToViewPoint(0, wx, wy, wz, &sx, &sy));
    // The projected point must lie well inside the screen, so that the exact position checked
    // below is that of a bubble with room on every side.
    ASSERT_TRUE(sx > 300 && sx < SCREEN_WIDTH - 300 && sy > 200 && sy < SCREEN_HEIGHT - 250) << sx << ", " << sy;
    Hud()->ShowWarningAtWorldPos("Here", wx, wy, wz, 2.0f);
    ASSERT_NE(Warning(), nullptr);
    const MthVector2 p = PanelPosition();
    EXPECT_FLOAT_EQ(p.x, float(sx));
    // The projection counts y down from the top and the panel counts it up from the bottom: on a
    // screen 768 high, an sy of 300 becomes 468 before the offset is added.
    EXPECT_FLOAT_EQ(p.y, float(SCREEN_HEIGHT - sy) + 32.0f * Scale());
}

TEST_F(LoWarning, ClosesAfterItsLifetimeAndAfterAnOpeningFade) {
    Hud()->ShowWarning("Brief", 0.5f);
    Wait(0.4f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
    Wait(0.6f);  // 0.5 s, then the 0.3 s fade
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);

    // A lifetime that ends while the opening fade still plays: the bubble stays open until
    // the fade has ended, then fades out at once, not 1000 s later.
    Hud()->ShowWarning("Blink", 0.05f);
    // The 0.05 s lifetime is over by now, but the opening fade is not.
    Wait(0.15f);
    ASSERT_NE(Warning(), nullptr);
    EXPECT_EQ(Warning()->GetAnimState(), HUD_ANIM_OPENING);
    // At 0.4 s in all, the opening fade has ended and the closing one is still running, so the
    // layout exists in its closing state.
    Wait(0.25f);
    ASSERT_NE(Warning(), nullptr);
    EXPECT_EQ(Warning()->GetAnimState(), HUD_ANIM_CLOSING);
    Wait(0.4f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
}

TEST_F(LoHelpBox, SideOnePopsDownNearTheTopAndUpElsewhere) {
    AddPopAnims();
    const float s = Scale();
    // The band is the top 48 GUI units of the screen; the first two cases lie 10 units to either
    // side of its lower edge.
    const float topBand = SCREEN_HEIGHT / s - 48.0f;
    const struct {
        int m_Side;
        float m_Y;
        float m_Alpha;  // 0.25 up, 0.75 down
    } cases[] = {
        {1, topBand + 10.0f, 0.75f},
        {1, topBand - 10.0f, 0.25f},
        {1, 40.0f, 0.25f},
        {2, 40.0f, 0.75f},
    };
    for (const auto& c : cases) {
        ::LoHelpBox* box = Open("Help text");
        ASSERT_NE(box, nullptr);
        box->AttachTo(Control(200.0f, c.m_Y), c.m_Side, 4.0f);
        Frames(8);
        // The panel's alpha serves as a marker: the up and down animations set different values,
        // so it tells which of them was played.
        EXPECT_FLOAT_EQ(box->GetPanel()->GetMasterAlpha(), c.m_Alpha) << "side " << c.m_Side << " y " << c.m_Y;
        // Each case closes its box and runs a frame, so that the next Open starts without it.
        box->CloseNow();
        Frames(1);
    }
}

TEST_F(LoHelpBox, SlidesAlongTheEdgeToStayOnScreen) {
    const float s = Scale();
    const float Wg = SCREEN_WIDTH / s;
    for (const float x : {2.0f, Wg - 2.0f}) {
        ::LoHelpBox* box = Open("A help text of some length to give the box a width");
        ASSERT_NE(box, nullptr);
        box->AttachTo(Control(x, 100.0f), 0, 0.0f);
        Frames(30);  // grown in
        // The slide depends on the panel's width, so the box must be at full size before its
        // position is compared.
        EXPECT_FLOAT_EQ(box->GetPopScale(), 1.0f);
        const float hw = box->GetPanel()->GetWidth() / 2.0f;
        MthVector2 at{0, 0};
        box->GetAnchor()->GetPosition(&at);
        // The anchor stops half a width from the edge: for a box 200 wide, a control at x = 2
        // would put the left side at -98, so the anchor moves to 100.
        EXPECT_NEAR(at.x, x < Wg / 2 ? hw : Wg - hw, 0.01f);
        box->CloseNow();
        Frames(1);
    }
}

TEST_F(LoHelpBox, ATouchAnywhereHidesItAndReachesTheScreenBelow) {
    Stub(LAYOUT_OPTIONS);
    // The cast holds because Stub() has registered a StubLayout for this type; its m_Events is
    // read after the tap.
    StubLayout* below = static_cast<StubLayout*>(Layouts()->OpenLayout(LAYOUT_OPTIONS, false));
    ASSERT_NE(below, nullptr);
    ::LoHelpBox* box = Open("Help");
    ASSERT_NE(box, nullptr);
    box->AttachTo(Widget("StubButton"), 1, 0.0f);
    Frames(2);
    GUIObject* button = Widget("StubButton");
    ASSERT_TRUE(Tap("StubButton"));
    bool released = false;
    // Other events may be recorded as well, so one release sent by the button is enough to show
    // that the box did not swallow the touch.
    for (const auto& [sender, type] : below->m_Events)
        released = released || (sender == button && type == GUI_EVENT_RELEASE);
    EXPECT_TRUE(released) << DumpWidgets();
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_HELP_BOX), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_OPTIONS), 1);

    // Untouched, it goes after its 5 seconds.
    Open("Later");
    Wait(4.8f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_HELP_BOX), 1);
    // This makes 5.4 s in all, which leaves 0.4 s after the lifetime for the box to close.
    Wait(0.6f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_HELP_BOX), 0);
}

}  // namespace lo_box_tests
