// The switch and its knob: the knob's default size and ends, taps on the body and the knob,
// drags decided by the nearer end, the events at the next update and on arrival, the fill
// cut at the knob, and a knob under another parent.
#include "gui/GUISwitch.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/GUIManager.h"
#include "gui/GUISwitchToggle.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchScript.h"

namespace {

// A 90 x 30 switch around (200, 200): its knob is 30 x 30, at x 170 when off and 230 when on.
class GuiSwitch : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Switch = GUISwitch::FromObject(m_Gui->SpawnObject(GUITYPE_SWITCH, 1));
        ASSERT_NE(m_Switch, nullptr);
        m_Switch->SetSize(90, 30);
        m_Switch->SetPositionXY(200, 200);
        Frame();
    }
    // The switch's own value events (60 to 63).
    static std::vector<int> ValueEvents(const TouchScript& script, GUIObject* widget) {
        std::vector<int> values;
        for (int type : script.Types(widget))
            if (type >= 60 && type <= 63)
                values.push_back(type);
        return values;
    }
    float KnobX() {
        MthVector2 p;
        m_Switch->GetKnob()->GetPosition(&p);
        return p.x;
    }

    GUISwitch* m_Switch = nullptr;
};

}  // namespace

TEST_F(GuiSwitch, TheKnobIsAThirdWideAndAsHighAtTheOffEnd) {
    GUISwitchToggle* knob = m_Switch->GetKnob();
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->GetParent(), m_Switch);
    EXPECT_EQ(m_Gui->GetObjectLayer(knob), 0);
    EXPECT_TRUE(knob->HasFlags(GUI_FLAG_CAN_COLLIDE | GUI_FLAG_CAN_DRAG));
    EXPECT_FLOAT_EQ(knob->GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(knob->GetHeight(), 30.0f);
    EXPECT_FLOAT_EQ(m_Switch->GetOffPos().x, -30.0f);
    EXPECT_FLOAT_EQ(m_Switch->GetOnPos().x, 30.0f);
    EXPECT_FLOAT_EQ(KnobX(), -30.0f);
    EXPECT_FLOAT_EQ(m_Switch->GetKnobFraction(), 0.0f);
    // The fill has no width yet.
    EXPECT_FLOAT_EQ(m_Switch->GetFillVerts()[2], m_Switch->GetFillVerts()[0]);
    EXPECT_FLOAT_EQ(m_Switch->GetFillVerts()[0], 155.0f);
}

TEST_F(GuiSwitch, ATapOnTheBodyUnderTheTapTimeFlipsAndALongerPressDoesNot) {
    struct Case {
        const char* what;
        float held;
        std::vector<int> values;
        bool on;
    };
    const Case cases[] = {
        {"tap", 0.1f, {60, 62}, true},
        {"long press", 0.35f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchScript script(m_Engine.get());
        script.Run({touch_begin(0, 235, 200), touch_frame(), touch_wait(c.held), touch_end(0), touch_frame(),
                    touch_wait(1.0f)});
        EXPECT_EQ(ValueEvents(script, m_Switch), c.values);
        EXPECT_EQ(m_Switch->GetToggleState(), c.on);
        EXPECT_FLOAT_EQ(KnobX(), c.on ? 30.0f : -30.0f);
        m_Switch->SetToggleState(false);
        Frame();
    }
}

TEST_F(GuiSwitch, ADragDecidesByTheNearerEndAndTheKnobEasesHome) {
    struct Case {
        const char* what;
        float releaseAt;  // screen x of the knob's centre when let go
        std::vector<int> atOnce;
        bool easing;
        std::vector<int> arrived;
        bool on;
    };
    const Case cases[] = {
        {"two thirds", 210, {60}, true, {60, 62}, true},
        {"half-way is on", 200, {60}, true, {60, 62}, true},
        {"a third", 190, {61}, true, {61, 63}, false},
        {"past the on end: clamped there, home at once", 400, {60, 62}, false, {60, 62}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchScript script(m_Engine.get());
        script.Run({touch_begin(0, 170, 200), touch_frame(), touch_move(0, c.releaseAt, 200), touch_frame()});
        // The finger leaves the knob before it moves; the drag goes on.
        EXPECT_EQ(script.Types(m_Switch->GetKnob()), (std::vector<int>{21, 23, 31, 22, 32}));
        EXPECT_GT(m_Switch->GetFillVerts()[2], m_Switch->GetFillVerts()[0]);  // the fill follows
        script.Run({touch_wait(0.25f), touch_end(0), touch_frame()});
        EXPECT_EQ(ValueEvents(script, m_Switch), c.atOnce);
        EXPECT_EQ(m_Switch->IsKnobAnimating(), c.easing);
        script.Run({touch_wait(1.0f)});
        EXPECT_EQ(ValueEvents(script, m_Switch), c.arrived);
        EXPECT_EQ(m_Switch->GetToggleState(), c.on);
        EXPECT_FLOAT_EQ(KnobX(), c.on ? 30.0f : -30.0f);
        EXPECT_FLOAT_EQ(m_Switch->GetKnobFraction(), c.on ? 1.0f : 0.0f);
        m_Switch->SetToggleState(false);
        Frame();
    }
}

TEST_F(GuiSwitch, ATapOnTheKnobFlipsAndTheFillReachesIt) {
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 170, 200), touch_frame(), touch_end(0), touch_frame(), touch_wait(1.0f)});
    EXPECT_EQ(ValueEvents(script, m_Switch), (std::vector<int>{60, 62}));
    EXPECT_TRUE(m_Switch->GetToggleState());
    // Fully on: the fill covers the track.
    EXPECT_FLOAT_EQ(m_Switch->GetFillVerts()[0], 155.0f);
    EXPECT_FLOAT_EQ(m_Switch->GetFillVerts()[2], 245.0f);
    EXPECT_FLOAT_EQ(m_Switch->GetFillVerts()[6], 245.0f);
    // Drawn as the track, the fill as a strip over it, then the knob.
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 3u);
    const DrawRecord& fill = m_Engine->m_Draws[1];
    EXPECT_FALSE(fill.m_WithShader);
    EXPECT_EQ(fill.m_Primitive, 0);
    EXPECT_EQ(fill.m_Count, 4);
    EXPECT_EQ(fill.m_Texture, nullptr);
    EXPECT_FLOAT_EQ(fill.Vertex(1, 0), 245.0f);
    EXPECT_TRUE(m_Engine->m_Draws[2].m_WithShader);
}

TEST_F(GuiSwitch, AKnobUnderAnotherParentLogsOnEachDragCallback) {
    GUIView* plain = SpawnAt(600, 200, 90, 30);
    plain->SetCanCollide(true);
    GUISwitchToggle* knob = GUISwitchToggle::FromObject(m_Gui->SpawnObject(GUITYPE_SWITCH_TOGGLE, 1));
    ASSERT_NE(knob, nullptr);
    knob->SetParent(plain);
    knob->SetSize(30, 30);
    knob->SetPositionXY(15, 15);  // centred at (570, 200)
    knob->SetDraggable(true);
    Frame();
    LogCapture log;
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 570, 200), touch_frame(), touch_move(0, 580, 200), touch_frame(), touch_wait(0.25f),
                touch_end(0), touch_frame()});
    EXPECT_EQ(log.Count("GUISwitch: Can't convert from GUIObject!"), 3);
    EXPECT_EQ(script.Types(knob), (std::vector<int>{21, 23, 31, 32, 24, 33, 22}));
}

TEST_F(GuiSwitch, DestroyingTheSwitchTakesItsKnob) {
    GUISwitchToggle* knob = m_Switch->GetKnob();
    m_Gui->DestroyObject(m_Switch);
    EXPECT_TRUE(knob->IsDestroyed());
    EXPECT_EQ(m_Switch->GetKnob(), nullptr);
    Frame();
    EXPECT_EQ(m_Gui->GetHighestSlot(0), -1);
    EXPECT_EQ(m_Gui->GetHighestSlot(1), -1);
}
