// The button: its looks under touch (press, slide off, release; a toggle's flip and the click
// handler's view of it; an ignored click), enabling and toggling with the looks they leave,
// the state colour's alpha, the missing Off look of a toggle, and the XML keys.
#include "gui/GUIButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/HXShaderTexColor.h"
#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchScript.h"

namespace {

// Drives a GUIButton with scripted touches and direct calls, and reads the result from the colour
// it shows, its flags and the events it sent. The fixture gives each state its own red value, so
// Look() can turn the colour on screen back into a state. TouchScript plays touches frame by frame
// and records event types; WatchLooks() adds what the button looked like inside each handler. Many
// tests walk a table of cases on one shared button, so the state left by a case matters to the
// next.
constexpr int NORMAL = GUI_BUTTON_STATE_NORMAL;
constexpr int DOWN = GUI_BUTTON_STATE_DOWN;
constexpr int OVER = GUI_BUTTON_STATE_OVER;
constexpr int OFF = GUI_BUTTON_STATE_OFF;
constexpr int DISABLED = GUI_BUTTON_STATE_DISABLED;

// A 100 x 50 button around (200, 200) whose five states each have their own colour: the red
// channel tells the look on screen.
class GuiButton : public GuiWidgetTest {
protected:
    // The base SetUp has to come first, as m_Gui is used right after it. A failed ASSERT in here
    // ends the set-up and keeps the test body from running, so tests may use m_Button without a
    // null check.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Button = GUIButton::FromObject(m_Gui->SpawnObject(GUITYPE_BUTTON, 1));
        ASSERT_NE(m_Button, nullptr);
        m_Button->SetId("TestButton");
        m_Button->SetSize(100, 50);
        m_Button->SetPositionXY(200, 200);
        for (int state = 0; state < GUI_BUTTON_STATE_COUNT; ++state) {
            const float color[4] = {StateRed(state), 0.5f, 0.5f, 1.0f};
            // No texture and region -1: the record holds a colour alone, which is all Look()
            // needs.
            m_Button->SetStateImage(state, nullptr, -1, false, color);
        }
        Frame();
    }
    // State 0 gives 0.1 and state 4 gives 0.5. Look() inverts this, so the two must change
    // together.
    static float StateRed(int state) { return static_cast<float>(state + 1) / 10.0f; }
    // The state whose colour the button shows, -1 for none of them.
    int Look() const {
        float color[4];
        m_Button->GetColor(color);
        // Rounding is needed because tenths are not exact in a float: a red of 0.3 becomes 3, then
        // state 2. A red of 1.0 gives 9, which is no state, and so -1.
        const int state = static_cast<int>(std::lround(color[0] * 10.0f)) - 1;
        return state >= 0 && state < GUI_BUTTON_STATE_COUNT ? state : -1;
    }
    // The look at each event of the button, as the event's handler sees it.
    void WatchLooks(TouchScript& script) {
        // The reaction runs while the event is being sent, so it catches looks that are gone again
        // by the end of the frame. Events of other widgets are dropped.
        script.SetReaction([this](GUIObject* widget, int type) {
            if (widget == m_Button)
                m_Seen.push_back({type, Look(), m_Button->GetToggleState()});
        });
    }
    // One event of the button with its look and toggle state at that moment.
    struct Seen {
        int m_Type, m_Look;
        bool m_Toggle;
    };
    // Keeps the order of arrival, and is empty if no event of that type came. It covers everything
    // since m_Seen was last cleared.
    std::vector<int> SeenLooks(int type) const {
        std::vector<int> looks;
        for (const Seen& s : m_Seen)
            if (s.m_Type == type)
                looks.push_back(s.m_Look);
        return looks;
    }

    GUIButton* m_Button = nullptr;
    std::vector<Seen> m_Seen;
};

}  // namespace

TEST_F(GuiButton, StartsEnabledInTheIdleLookWithEveryRecord) {
    EXPECT_TRUE(m_Button->IsEnabled());
    EXPECT_TRUE(m_Button->HasFlags(GUI_FLAG_CAN_COLLIDE));
    EXPECT_EQ(m_Button->GetCurrentState(), NORMAL);
    EXPECT_EQ(Look(), NORMAL);
    for (int state = 0; state < GUI_BUTTON_STATE_COUNT; ++state)
        EXPECT_NE(m_Button->GetStateRecord(state), nullptr);
    // One past the last state: the lookup answers null for an index out of range.
    EXPECT_EQ(m_Button->GetStateRecord(5), nullptr);
    // FromObject checks the kind of object and gives null for a plain view.
    EXPECT_EQ(GUIButton::FromObject(m_Gui->SpawnObject(GUITYPE_VIEW, 0)), nullptr);
}

TEST_F(GuiButton, PressSlideOffAndReleaseInsideGiveTheirLooksAndOneClick) {
    struct Step {
        const char* what;
        std::vector<TouchStep> steps;
        int look;
        bool pressed;
    };
    // One script serves all three steps, so finger 0 stays down from the press until the lift, and
    // the order of the steps matters.
    TouchScript script(m_Engine.get());
    const Step steps[] = {
        {"press", {touch_begin(0, 200, 200), touch_frame()}, DOWN, true},
        {"slide off", {touch_move(0, 400, 400), touch_frame()}, NORMAL, false},
        {"lift outside", {touch_end(0), touch_frame()}, NORMAL, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        script.Run(s.steps);
        EXPECT_EQ(Look(), s.look);
        EXPECT_EQ(m_Button->IsPressed(), s.pressed);
    }
    // The types pile up over the three steps: 23 is the enter, 22 the leave, 24 the release. The
    // button spans x 150 to 250 and y 175 to 225, so the finger at (400, 400) has left it and the
    // lift there adds no 24.
    EXPECT_EQ(script.Types(m_Button), (std::vector<int>{21, 23, 22}));

    script.Clear();
    script.Run({touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()});
    EXPECT_EQ(Look(), NORMAL);
    // Lifted inside, the release comes before the leave.
    EXPECT_EQ(script.Types(m_Button), (std::vector<int>{21, 23, 24, 22}));
}

TEST_F(GuiButton, HiddenOrDisabledMidPressItLetsGoWithoutAClick) {
    struct Case {
        const char* m_What;
        // Called with false to make the change under the finger, and with true to undo it. The
        // lambdas capture nothing, so they convert to plain function pointers.
        void (*m_Change)(GUIButton* button, bool on);
        int m_Look;  // after the change; -1: the flag alone sets no look
    };
    const Case cases[] = {
        {"disable", [](GUIButton* b, bool on) { b->SetEnabled(on); }, DISABLED},
        {"hide", [](GUIButton* b, bool on) { b->SetCanDraw(on); }, NORMAL},
        {"no collide", [](GUIButton* b, bool on) { b->SetCanCollide(on); }, -1},
        {"transparent", [](GUIButton* b, bool on) { b->SetMasterAlpha(on ? 1.0f : 0.0f); }, NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TouchScript script(m_Engine.get());
        script.Run({touch_begin(0, 200, 200), touch_frame()});
        ASSERT_TRUE(m_Button->IsPressed());
        c.m_Change(m_Button, false);
        // The finger has not moved: a frame alone is enough for the button to let go.
        script.Run({touch_frame()});
        EXPECT_FALSE(m_Button->IsPressed());
        if (c.m_Look >= 0) {
            EXPECT_EQ(Look(), c.m_Look);
        }
        script.Run({touch_end(0), touch_frame()});
        // The leave is sent once and the later lift adds nothing, neither a second leave nor a
        // release.
        EXPECT_EQ(script.Types(m_Button), (std::vector<int>{21, 23, 22}));
        // Back again it takes a whole new press, and clicks.
        c.m_Change(m_Button, true);
        script.Clear();
        script.Run({touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()});
        const std::vector<int> types = script.Types(m_Button);
        EXPECT_EQ(std::count(types.begin(), types.end(), GUI_EVENT_RELEASE), 1);
    }
}

TEST_F(GuiButton, AToggleFlipsBeforeItsClickIsHeardAndNeverShowsOver) {
    m_Button->SetToggle(true);
    TouchScript script(m_Engine.get());
    WatchLooks(script);
    struct Click {
        int downLook, idleLook;
        bool toggleInHandler;
    };
    // The toggle starts switched on. The first click turns it off, so its handler reads false and
    // the button rests in Off; the second turns it on again and back to Normal.
    const Click clicks[] = {{DOWN, OFF, false}, {DOWN, NORMAL, true}};
    for (const Click& c : clicks) {
        // Each click is judged alone: without this the second round would find two releases.
        m_Seen.clear();
        script.Run({touch_begin(0, 200, 200), touch_frame()});
        EXPECT_EQ(Look(), c.downLook);
        script.Run({touch_end(0), touch_frame()});
        EXPECT_EQ(Look(), c.idleLook);
        // Must hold before the first element is read below.
        ASSERT_EQ(SeenLooks(24).size(), 1u);
        EXPECT_EQ(SeenLooks(24)[0], c.idleLook);
        for (const Seen& s : m_Seen) {
            if (s.m_Type == 24) {
                EXPECT_EQ(s.m_Toggle, c.toggleInHandler);
            }
        }
        // The enter left the idle look: no Over for a toggle.
        EXPECT_EQ(SeenLooks(23), (std::vector<int>{c.idleLook == OFF ? NORMAL : OFF}));
    }
}

TEST_F(GuiButton, APlainButtonShowsOverBetweenEnterAndPress) {
    TouchScript script(m_Engine.get());
    WatchLooks(script);
    script.Run({touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()});
    // The handler of the enter sees Over, although the same frame ends in Down, as the press test
    // shows.
    EXPECT_EQ(SeenLooks(23), (std::vector<int>{OVER}));
}

TEST_F(GuiButton, AnIgnoredClickLeavesTheToggleAndItsDownLook) {
    m_Button->SetToggle(true);
    TouchScript script(m_Engine.get());
    WatchLooks(script);
    script.Run({touch_begin(0, 200, 200), touch_frame()});
    // Added only after the press, so the button is already down when its release is swallowed.
    m_Gui->AddEventIgnore(m_Button, GUI_EVENT_RELEASE);
    script.Run({touch_end(0), touch_frame()});
    // The release changed nothing: the leave that follows it still found Down.
    EXPECT_TRUE(SeenLooks(24).empty());
    EXPECT_EQ(SeenLooks(22), (std::vector<int>{DOWN}));
    EXPECT_TRUE(m_Button->GetToggleState());
    // The ignore does not outlast this release, so a later click would be heard.
    EXPECT_FALSE(m_Gui->IsEventIgnored(m_Button, GUI_EVENT_RELEASE));
}

TEST_F(GuiButton, EnablingAndTogglingLeaveTheirLooks) {
    struct Case {
        const char* what;
        void (*act)(GUIButton*);
        int look;
        bool enabled;
    };
    const Case cases[] = {
        {"switched off while disabled keeps Disabled",
         [](GUIButton* b) {
             b->SetToggle(true);
             b->SetEnabled(false);
             // The switch is stored but not shown, as Disabled wins over Off. The next case
             // enables the button and finds the stored value.
             b->SetToggleState(false);
         },
         DISABLED, false},
        {"enabled again it shows Off",
         [](GUIButton* b) {
             b->SetToggle(true);
             b->SetEnabled(false);
             b->SetToggleState(false);
             b->SetEnabled(true);
         },
         OFF, true},
        {"a toggle made while disabled shows Normal and stays out of touches",
         [](GUIButton* b) {
             b->SetEnabled(false);
             // The opposite order to the cases above: SetToggle after SetEnabled replaces the
             // Disabled look, but the button stays disabled.
             b->SetToggle(true);
         },
         NORMAL, false},
        {"enabling an enabled button keeps a shown look",
         [](GUIButton* b) {
             b->ShowState(OVER);
             b->SetEnabled(true);
         },
         OVER, true},
        {"a refresh of a disabled button keeps Disabled",
         [](GUIButton* b) {
             b->SetEnabled(false);
             b->RefreshState();
         },
         DISABLED, false},
        {"switching a plain button off shows Off", [](GUIButton* b) { b->SetToggleState(false); }, OFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one button, so each begins by making it enabled, plain and switched on
        // again.
        m_Button->SetEnabled(true);
        m_Button->SetToggle(false);
        m_Button->SetToggleState(true);
        c.act(m_Button);
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(m_Button->IsEnabled(), c.enabled);
        // The collide flag follows the enabled state and not the look: the third case shows Normal
        // yet must not collide.
        EXPECT_EQ(m_Button->HasFlags(GUI_FLAG_CAN_COLLIDE), c.enabled);
    }
}

TEST_F(GuiButton, ShowStateIsNotRememberedButSetStateIs) {
    m_Button->ShowState(OVER);
    EXPECT_EQ(Look(), OVER);
    // ShowState changes only what is on screen; the state on record is still Normal.
    EXPECT_EQ(m_Button->GetCurrentState(), NORMAL);
    m_Button->SetState(DOWN);
    EXPECT_EQ(m_Button->GetCurrentState(), DOWN);
}

TEST_F(GuiButton, AStateAlphaMultipliesTheAlphaSetFromOutsideEveryTime) {
    const float half[4] = {0.2f, 0.2f, 0.2f, 0.5f};
    m_Button->SetStateImage(NORMAL, nullptr, -1, false, half);
    struct Case {
        const char* what;
        void (*set)(GUIButton*, float);
        float alpha;
    };
    const Case cases[] = {
        {"SetAlpha", [](GUIButton* b, float a) { b->SetAlpha(a); }, 0.8f},
        {"a colour setter", [](GUIButton* b, float a) { b->SetColor(1.0f, 1.0f, 1.0f, a); }, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(m_Button, c.alpha);
        // Applied twice to catch a product that builds up: 0.8 x 0.5 must give 0.4 both times, not
        // 0.2 the second time.
        for (int apply = 0; apply < 2; ++apply) {
            m_Button->SetState(NORMAL);
            EXPECT_FLOAT_EQ(m_Button->GetAlpha(), c.alpha * 0.5f);
        }
        m_Button->SetState(DOWN);  // a state alpha of 1
        // The full 0.8 is back, so the alpha set from outside is kept apart from the product
        // shown.
        EXPECT_FLOAT_EQ(m_Button->GetAlpha(), c.alpha);
    }
}

TEST_F(GuiButton, AToggleWithoutAnOffLookIsLoggedAndKeepsItsLook) {
    // Records are made by Setup: a fresh button has nothing in its Off record.
    GUIButton* bare = GUIButton::FromObject(m_Gui->SpawnObject(GUITYPE_BUTTON, 1));
    ASSERT_NE(bare, nullptr);
    bare->SetId("Bare");
    const float red[4] = {1, 0, 0, 1};
    bare->SetStateImage(NORMAL, nullptr, -1, false, red);
    bare->SetToggle(true);
    // Capturing starts after the set-up, so only messages from SetToggleState are counted.
    LogCapture log;
    bare->SetToggleState(false);
    EXPECT_EQ(log.Count("GUIButton: Warning! Toggle set but no OFF state ID:Bare"), 1);
    float color[4];
    bare->GetColor(color);
    EXPECT_FLOAT_EQ(color[0], 1.0f);
    // Not a toggle: no warning.
    bare->SetToggle(false);
    log.Clear();
    bare->ShowState(OFF);
    EXPECT_FALSE(log.Contains("no OFF state"));
}

TEST_F(GuiButton, AStateTextureIsAppliedWithANewShaderUnlessOneWasInstalled) {
    DataTexture texture;
    gui_texture_sizes(texture, 64, 32, 1, 1);
    // Two columns and one row: regions 0 and 1, one for each state below.
    texture.SetRegionGrid(2, 1);
    m_Button->SetStateImage(DOWN, &texture, 1, false, nullptr);
    m_Button->SetState(DOWN);
    EXPECT_EQ(m_Button->GetTexture(), &texture);
    EXPECT_EQ(m_Button->GetDisplayedRegion(), 1);
    // A shader the button made for itself does not count as custom.
    EXPECT_FALSE(m_Button->HasCustomShader());
    m_Button->SetStateImage(NORMAL, &texture, 0, false, nullptr);
    m_Button->SetShader(new HXShaderTexColor(), true);
    EXPECT_TRUE(m_Button->HasCustomShader());
    m_Button->SetState(NORMAL);
    // The state still changes the region while the installed shader stays. Only the explicit
    // CreateShader below replaces it.
    EXPECT_EQ(m_Button->GetDisplayedRegion(), 0);
    EXPECT_TRUE(m_Button->HasCustomShader());
    m_Button->CreateShader();
    EXPECT_FALSE(m_Button->HasCustomShader());
}

TEST_F(GuiButton, XmlStatesAndSwitchesLoadThroughTheReaders) {
    auto* texture = new DataTexture();
    texture->SetFileName("ui.png");
    gui_texture_sizes(*texture, 64, 32, 1, 1);
    texture->SetRegionGrid(2, 1);
    // Stored before the XML is read, because its texture key "ui,1" is looked up then: "ui" finds
    // ui.png and 1 is the region.
    m_Engine->StoreData(texture);
    const char* xml = R"(
<GUIObject GUIType="GUIButton" layer="2">
  <ID>XmlButton</ID><size>80,40</size>
  <buttonStates>
    <buttonState state="Down"><texture>ui,1</texture><color>0.5,0.25,1,0.5</color></buttonState>
    <buttonState state="Sideways"><color>0.3,0.3,0.3,1</color></buttonState>
    <buttonState><color>0,0,0,1</color></buttonState>
    <buttonState state="Off"><texture>NoSuchTexture</texture><color>1,0.5</color></buttonState>
  </buttonStates>
  <canToggle>true</canToggle><toggleState>false</toggleState><enabled>false</enabled>
</GUIObject>)";
    LogCapture log;
    ASSERT_EQ(m_Gui->SpawnFromXMLText(xml, strlen(xml)), 1);
    GUIButton* button = nullptr;
    // The highest slot is included and empty slots are skipped. The fixture's own button is on
    // layer 1, so it cannot be found here.
    for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(2); ++slot)
        if (GUIObject* o = m_Gui->GetObject(slot, 2))
            button = GUIButton::FromObject(o);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->GetId(), "XmlButton");
    const GUIButton::StateRecord* down = button->GetStateRecord(DOWN);
    EXPECT_EQ(down->m_Texture, texture);
    EXPECT_EQ(down->m_Region, 1);
    EXPECT_TRUE(down->m_HasColor);
    EXPECT_FLOAT_EQ(down->m_Color[1], 0.25f);
    // An unknown state name loads into Normal; an element without a name is skipped.
    EXPECT_TRUE(button->GetStateRecord(NORMAL)->m_HasColor);
    // The 0.3 is from the "Sideways" element. Had the nameless one after it been loaded too, this
    // would be 0.
    EXPECT_FLOAT_EQ(button->GetStateRecord(NORMAL)->m_Color[0], 0.3f);
    // What the readers refused leaves the Off record as it was.
    const GUIButton::StateRecord* off = button->GetStateRecord(OFF);
    EXPECT_EQ(off->m_Texture, nullptr);
    // Two values are too few for a colour, so none is taken over, not even the 1 and 0.5 that were
    // given.
    EXPECT_FALSE(off->m_HasColor);
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! NoSuchTexture"));
    EXPECT_TRUE(log.Contains("Not enough values for color!"));
    EXPECT_TRUE(button->GetCanToggle());
    EXPECT_FALSE(button->GetToggleState());
    // Disabled first, then made a toggle, which shows its idle look whether enabled or not.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetCurrentState(), NORMAL);
}
