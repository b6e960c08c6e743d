// Touch routing through the engine's touch slots: hits and their order, presses, releases,
// leaving, double taps, swipes, ReleaseOnMove, drags, event ignores, tool tips under a
// pointer device and the hit queries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchScript.h"

namespace {

// Named collidable views, built per case (public: the case table's scenes build them).
class GuiTouchRouting : public GuiWidgetTest {
public:
    GUIManager* Gui() { return m_Gui; }
    // Positions are centres: a view at 200 that is 100 wide covers 150..250. A child's position
    // counts from its parent's lower left corner. The name serves both as the widget's id and as
    // the key for View() and Name().
    GUIView* Add(const char* name, float x, float y, float width, float height, GUIObject* parent = nullptr,
                 int layer = 0) {
        GUIView* view = SpawnAt(x, y, width, height, parent, layer);
        view->SetCanCollide(true);
        view->SetId(name);
        // Adding a name a second time replaces the older pointer, as the ignore test below does
        // with "V". Destroying a widget does not remove its entry.
        m_Views[name] = view;
        return view;
    }
    // at() throws for a name that was not added, where operator[] would insert a null view and
    // crash later.
    GUIView* View(const char* name) { return m_Views.at(name); }
    // Compares addresses without touching the widget, so an event can still be named after its
    // widget has been destroyed. An event from a widget that Add() did not make shows up as "?"
    // and so fails the comparison instead of vanishing.
    std::string Name(const GUIObject* widget) const {
        for (const auto& [name, view] : m_Views)
            if (view == widget)
                return name;
        return "?";
    }
    // Keeps the order of the events, so a case can compare the complete list with == and a failure
    // prints names instead of addresses.
    std::vector<std::pair<std::string, int>> Named(const std::vector<TouchEvent>& events) const {
        std::vector<std::pair<std::string, int>> named;
        for (const TouchEvent& e : events)
            named.emplace_back(Name(e.m_Widget), e.m_Type);
        return named;
    }

    // Plain pointers without ownership. They dangle as soon as the engine is torn down, so whoever
    // restarts the engine has to empty the map first.
    std::map<std::string, GUIView*> m_Views;
};

using Scene = void (*)(GuiTouchRouting& t);
using Check = void (*)(GuiTouchRouting& t);

// One row of the table. The scene and the check are plain function pointers, so their lambdas
// cannot capture the test and get the fixture as an argument instead. That is also why the helpers
// they use are public.
struct RoutingCase {
    const char* m_What;
    // Set before the scene is built, on an engine that has just been started.
    float m_ContentScale;
    Scene m_Scene;
    // Touches listed ahead of the same touch_frame() fall into one frame: begin, end, frame is a
    // complete tap within a single frame, while begin, frame, end, frame spreads it over two.
    std::vector<TouchStep> m_Steps;
    // The complete expected list in order. A surplus event fails the case just as a missing one
    // does.
    std::vector<std::pair<std::string, int>> m_Events;
    // Runs after the events were compared, with the widgets still alive. It is null where the
    // event list says everything.
    Check m_Check;
};

// Covers 150..250 on both axes, so a finger at x 400 is well outside.
void big_button(GuiTouchRouting& t) { t.Add("B", 200, 200, 100, 100); }
// Covers 56..456 by 42..342 at scale 1. The short moves of the swipe cases stay inside it, so a
// leave cannot come from crossing an edge.
void huge_button(GuiTouchRouting& t) { t.Add("B", 256, 192, 400, 300); }
// The cases fix the limit from both sides: at scale 1 a move of 17 releases and 16 does not, at
// scale 2 a move of 33 releases and 32 does not. The limit is therefore 16 times the scale and has
// to be exceeded. After such a release the finger is still over the button, so it is entered
// again, but it is not pressed again and gets just a leave at the end.
void release_on_move_button(GuiTouchRouting& t) { t.Add("B", 256, 192, 400, 300)->SetReleaseOnMove(true); }

}  // namespace

// The rows share one table but no state. A double tap depends on the time of the tap before it,
// and an ignore waits for a later event, so a row run on a used engine could change the result of
// the next.
TEST_F(GuiTouchRouting, SequencesRaiseTheirEvents) {
    const RoutingCase cases[] = {
        {"overlapping widgets: the higher slot is pressed",
         1,
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             // A covers 150..250 and B covers 170..270, so the touch at 230 is inside both. Both
             // are entered in slot order, just B gets the press and release, and the leaves come
             // in the reverse order.
             s.Add("A", 200, 200, 100, 100);
             s.Add("B", 220, 200, 100, 100);
         },
         {touch_begin(0, 230, 200), touch_frame(), touch_end(0), touch_frame()},
         {{"A", 21}, {"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}, {"A", 22}},
         nullptr},
        {"outside its CheckParentCollision container a child is not hit",
         1,
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             GUIView* c = s.Add("C", 100, 100, 100, 100);  // 50..150
             // In screen units the centre is 50 + 90 = 140, so K spans 120..160 while its parent
             // ends at 150. The touch at 155 is on K but beyond C, and hits neither. Moved to 130
             // it enters both, yet raises no press because the touch did not begin there.
             s.Add("K", 90, 50, 40, 40, c);                // 120..160 inside its parent's frame
         },
         {touch_begin(0, 155, 100), touch_frame(), touch_move(0, 130, 100), touch_frame(), touch_end(0), touch_frame()},
         {{"C", 21}, {"K", 21}, {"K", 22}, {"C", 22}},
         nullptr},
        {"begin, leave, return, end: no release",
         1,
         big_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 400, 200), touch_frame(), touch_move(0, 200, 200),
          touch_frame(), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 22}, {"B", 21}, {"B", 22}},
         nullptr},
        {"two taps within 0.4 s: a double tap",
         1,
         big_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame(), touch_wait(0.2f),
          touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}, {"B", 21}, {"B", 23}, {"B", 24}, {"B", 26}, {"B", 22}},
         nullptr},
        {"two taps 0.5 s apart: none",
         1,
         big_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame(), touch_wait(0.5f),
          touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}, {"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"a last step of 10 released within 0.2 s swipes along its dominant axis",
         1,
         huge_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 210, 196), touch_frame(), touch_wait(0.1f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 27}, {"B", 22}},
         [](GuiTouchRouting& t) {
             // The last step was (10, -4). The x axis dominates, so its 10 is kept and the -4 is
             // dropped to 0.
             const MthVector2& v = t.View("B")->GetSwipeVector();
             EXPECT_FLOAT_EQ(v.x, 10.0f);
             EXPECT_FLOAT_EQ(v.y, 0.0f);
         }},
        {"after a 0.25 s rest: no swipe",
         1,
         huge_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 210, 196), touch_frame(), touch_wait(0.25f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"ReleaseOnMove: 17 units leave and release outside",
         1,
         release_on_move_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 217, 200), touch_frame(), touch_wait(0.25f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 22}, {"B", 25}, {"B", 21}, {"B", 22}},
         nullptr},
        {"ReleaseOnMove: 16 units keep the press",
         1,
         release_on_move_button,
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 216, 200), touch_frame(), touch_wait(0.25f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"ReleaseOnMove at UI scale 2: 33 units release",
         2,
         release_on_move_button,
         {touch_begin(0, 400, 300), touch_frame(), touch_move(0, 400, 333), touch_frame(), touch_wait(0.25f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 22}, {"B", 25}, {"B", 21}, {"B", 22}},
         nullptr},
        {"ReleaseOnMove at UI scale 2: 32 units do not",
         2,
         release_on_move_button,
         {touch_begin(0, 400, 300), touch_frame(), touch_move(0, 400, 332), touch_frame(), touch_wait(0.25f),
          touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"an ignore of the release is used up by a leave",
         1,
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             // The ignore is registered for type 24, but it also matches a leave. The first touch
             // slides off the button, and that leave is swallowed and uses up the entry. The
             // second tap therefore reports its release and leave as usual.
             s.Gui()->AddEventIgnore(s.Add("B", 200, 200, 100, 100), 24);
         },
         {touch_begin(0, 200, 200), touch_frame(), touch_move(0, 400, 200), touch_frame(), touch_end(0), touch_frame(),
          touch_begin(0, 200, 200), touch_frame(), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"a one-frame tap: enter, press, release, leave",
         1,
         big_button,
         {touch_begin(0, 200, 200), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 24}, {"B", 22}},
         nullptr},
        {"a press gives a CanFocus widget the focus",
         1,
         [](GuiTouchRouting& t) { t.Add("B", 200, 200, 100, 100)->AddFlags(GUI_FLAG_CAN_FOCUS, false); },
         {touch_begin(0, 200, 200), touch_end(0), touch_frame()},
         {{"B", 21}, {"B", 23}, {"B", 11}, {"B", 24}, {"B", 22}},
         nullptr},
        {"CanCollideFromBelow takes the press with the child under the finger",
         1,
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             // P covers 100..300. S lies exactly over it, and B sits in the middle with 175..225,
             // so the finger at 200 is over all three. Enters run from parent to child. B gets the
             // press first and S gets it as well; P lacks the flag and sees just an enter and a
             // leave.
             GUIView* p = s.Add("P", 200, 200, 200, 200);
             GUIView* c = s.Add("S", 100, 100, 200, 200, p);
             c->SetCanCollideFromBelow(true);
             s.Add("B", 100, 100, 50, 50, c);
         },
         {touch_begin(0, 200, 200), touch_end(0), touch_frame()},
         {{"P", 21}, {"S", 21}, {"B", 21}, {"B", 23}, {"S", 23}, {"B", 24}, {"B", 22}, {"S", 24}, {"S", 22}, {"P", 22}},
         nullptr},
        {"a drag is clamped to its area, and one view drags at a time",
         1,
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             GUIView* d1 = s.Add("D1", 200, 200, 100, 100);
             d1->SetDraggable(true);
             // The last two values act as upper limits for the position. The finger moves by (200,
             // 60), which would put the view at (400, 260); it stops at (300, 200).
             d1->SetDragArea(150, 150, 300, 200);
             // Draggable as well, but its finger comes down while D1 is already being dragged. It
             // is pressed and released like any button, raises no 31, and stays at 600 although
             // its finger moves on by 20.
             s.Add("D2", 600, 200, 100, 100)->SetDraggable(true);
         },
         {touch_begin(0, 200, 200), touch_frame(), touch_begin(1, 600, 200), touch_frame(), touch_move(0, 400, 260),
          touch_move(1, 620, 200), touch_frame(), touch_wait(0.25f), touch_end(0), touch_end(1), touch_frame()},
         {{"D1", 21},
          {"D1", 23},
          {"D1", 31},
          {"D2", 21},
          {"D2", 23},
          {"D1", 22},
          {"D1", 32},
          {"D2", 24},
          {"D2", 22},
          {"D1", 33}},
         [](GuiTouchRouting& t) {
             GuiTouchRouting& s = t;
             MthVector2 p;
             s.View("D1")->GetPosition(&p);
             EXPECT_FLOAT_EQ(p.x, 300.0f);
             EXPECT_FLOAT_EQ(p.y, 200.0f);
             s.View("D2")->GetPosition(&p);
             EXPECT_FLOAT_EQ(p.x, 600.0f);
             // Once the touch has ended, the manager must let go of the view, or it would still
             // count as dragged in later frames.
             EXPECT_EQ(s.Gui()->GetDraggedView(), nullptr);
         }},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        // The pointers belong to the engine that is about to go, so they are dropped before it.
        m_Views.clear();
        TearDown();  // each case on a fresh engine
        // The framework has already called SetUp() once before the test body, hence the TearDown()
        // first. The last SetUp() of the loop is matched by the framework's own final TearDown().
        SetUp();
        SetContentScale(c.m_ContentScale);
        c.m_Scene(*this);
        Frame();  // laid out before the first touch
        // Holds a plain pointer to this round's engine. Being local to the loop body, it is gone
        // before the next round tears that engine down.
        TouchScript script(m_Engine.get());
        script.Run(c.m_Steps);
        EXPECT_EQ(Named(script.Events()), c.m_Events);
        if (c.m_Check != nullptr)
            c.m_Check(*this);
    }
}

TEST_F(GuiTouchRouting, AGrabbedDragKeepsItsOffsetInsideAParent) {
    GUIView* parent = Add("P", 400, 300, 300, 200);
    GUIView* view = Add("V", 20, 30, 40, 40, parent);
    view->SetDraggable(true);
    // Lays the two out, so that the child has its screen place before the finger looks for it.
    Frame();
    TouchScript script(m_Engine.get());
    // The view sits at its parent's lower left (250, 200) plus (20, 30); grabbed 5 right of its
    // centre, it follows the finger even once the finger has left it.
    script.Run({touch_begin(0, 275, 230), touch_frame(), touch_move(0, 305, 250), touch_frame()});
    MthVector2 p;
    view->GetPosition(&p);
    // The finger moved by (30, 20), so (20, 30) becomes (50, 50). Had the view jumped to centre
    // itself under the finger, x would be 55.
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    EXPECT_FLOAT_EQ(p.y, 50.0f);
    view->GetScreenPosition(&p);
    // The finger ends at 305 and the centre at 300: the 5 units between them at the grab are still
    // there.
    EXPECT_FLOAT_EQ(p.x, 300.0f);
    EXPECT_FLOAT_EQ(p.y, 250.0f);
}

TEST_F(GuiTouchRouting, HandlersDestroyingWidgetsMidWalkLeaveTheRestOfTheFrameSafe) {
    // Covers 50..350. Its three children are all centred on (200, 200), so one touch there reaches
    // the root and each child in turn.
    GUIView* root = Add("R", 200, 200, 300, 300);
    GUIView* a = Add("A", 150, 150, 100, 100, root);
    GUIView* b = Add("B", 150, 150, 100, 100, root);
    GUIView* c = Add("C", 150, 150, 100, 100, root);
    Frame();
    TouchScript script(m_Engine.get());
    // A's enter destroys its next sibling and then A itself.
    script.SetReaction([&](GUIObject* widget, int type) {
        // The reaction sees the events of other widgets and types too. The test on both limits the
        // destruction to the one enter.
        if (widget == a && type == 21) {
            m_Gui->DestroyObject(b);
            m_Gui->DestroyObject(a);
        }
    });
    // Begin and end share a frame, so enter, press, release and leave are all due in the same pass
    // in which the siblings vanish.
    script.Run({touch_begin(0, 200, 200), touch_end(0), touch_frame()});
    // The script looks events up by widget address. B was destroyed before the walk reached it and
    // must get nothing at all. A gets nothing after the enter that ended it, not even a leave,
    // while C behind them receives a full tap.
    EXPECT_TRUE(script.Types(b).empty());
    EXPECT_EQ(script.Types(a), (std::vector<int>{21}));
    EXPECT_EQ(script.Types(c), (std::vector<int>{21, 23, 24, 22}));
    script.Run({touch_frame()});  // the two are deleted
    // Both deleted siblings must also be unlinked from the parent's list, which leaves the former
    // third child as the first.
    EXPECT_EQ(root->GetFirstChild(), c);
}

TEST_F(GuiTouchRouting, EventIgnoresSwallowOnceAndANinthIsRefused) {
    TouchScript script(m_Engine.get());
    GUIView* view = Add("V", 100, 100, 10, 10);
    GUIView* other = Add("W", 300, 100, 10, 10);
    // An ignore without a widget is not a wildcard: "W" is still not ignored for 22 below.
    m_Gui->AddEventIgnore(nullptr, 24);
    m_Gui->AddEventIgnore(view, 24);
    // An entry for 24 also answers for 12 and 22, but not for the press, 23. Asking does not use
    // the entry up, so the first 24 sent below is still swallowed after these queries.
    EXPECT_TRUE(m_Gui->IsEventIgnored(view, 24));
    EXPECT_TRUE(m_Gui->IsEventIgnored(view, 12));
    EXPECT_TRUE(m_Gui->IsEventIgnored(view, 22));
    EXPECT_FALSE(m_Gui->IsEventIgnored(view, 23));
    EXPECT_FALSE(m_Gui->IsEventIgnored(other, 22));
    m_Gui->SendEvent(view, 23);
    m_Gui->SendEvent(view, 24);  // swallowed
    m_Gui->SendEvent(view, 24);
    EXPECT_EQ(script.Types(view), (std::vector<int>{23, 24}));
    // The entry for "V" has been used up by now, so these eight fill the table.
    for (int i = 0; i < 8; ++i)
        m_Gui->AddEventIgnore(other, 40 + i);
    // Starts after the eight additions, so the line it finds can come only from the ninth.
    LogCapture log;
    m_Gui->AddEventIgnore(other, 50);
    EXPECT_TRUE(log.Contains("GUIManager: Too many Event ignores added"));
    // The refused ignore must not have replaced one of the stored entries either.
    EXPECT_FALSE(m_Gui->IsEventIgnored(other, 50));
}

TEST_F(GuiTouchRouting, ADeletedWidgetsIgnoresAreDropped) {
    TouchScript script(m_Engine.get());
    GUIView* other = Add("W", 300, 100, 10, 10);
    // Destroyed and deleted at the next update, or deleted from its slot at once.
    for (bool destroy : {true, false}) {
        // Spawned anew in each round, since the round before has deleted its predecessor.
        GUIView* closed = Add("V", 100, 100, 10, 10);
        for (int i = 0; i < 4; ++i)
            m_Gui->AddEventIgnore(closed, 30 + i);
        if (destroy) {
            m_Gui->DestroyObject(closed);
            // DestroyObject() leaves the widget in place until the next update, so a frame is
            // needed before its entries can be expected to be gone.
            script.Run({touch_frame()});
        } else {
            // Takes the layer first and the slot second. GetObject() takes them the other way
            // round, and both are plain integers, so a swap would compile.
            m_Gui->DeleteObjectAt(closed->GetLayer(), closed->GetSlot());
        }
        LogCapture log;
        // If the four entries of the deleted widget had stayed, 4 + 8 = 12 would not fit into the
        // eight places and the line would be logged.
        for (int i = 0; i < 8; ++i)
            m_Gui->AddEventIgnore(other, 40 + i);
        EXPECT_FALSE(log.Contains("Too many Event ignores")) << destroy;
        // Empties the table for the second round, which would otherwise start with all eight
        // places taken.
        for (int i = 0; i < 8; ++i)
            m_Gui->SendEvent(other, 40 + i);  // each swallowed once, freeing its entry
    }
}

TEST_F(GuiTouchRouting, TouchRecordsKeepTheirSlotStartAndFlagsForOneFrame) {
    const MthVector2 start{10, 20}, later{30, 40};
    m_Engine->TouchAddPosition(&start, 3);
    // The slot comes first here and last in TouchAddPosition().
    m_Engine->TouchMovePosition(3, &later);
    // A reference into the manager, not a copy, so the same variable shows the cleared flags after
    // the frame below.
    const GUITouchRecord& record = m_Gui->GetTouchRecord(3);
    EXPECT_EQ(record.m_Index, 3);
    // Both calls came within one frame, so the flags add up instead of the move replacing the
    // begin.
    EXPECT_EQ(record.m_Flags, GUI_TOUCH_BEGAN | GUI_TOUCH_MOVED);
    EXPECT_FLOAT_EQ(record.m_Start.x, 10.0f);
    // The previous position is still the start, since no frame has passed between the begin and
    // the move.
    EXPECT_FLOAT_EQ(record.m_Previous.x, 10.0f);
    EXPECT_FLOAT_EQ(record.m_Position.y, 40.0f);
    EXPECT_EQ(m_Gui->GetHighestTouch(), 3);
    m_Gui->TouchBegan(8, start);  // not a slot
    EXPECT_EQ(m_Gui->GetHighestTouch(), 3);
    Frame();
    EXPECT_EQ(record.m_Flags, 0);
    // No end was sent for the touch, yet without flags from the current frame the answer goes back
    // to -1, meaning none.
    EXPECT_EQ(m_Gui->GetHighestTouch(), -1);
    EXPECT_EQ(m_Gui->GetTouchHitOrder(3), 0);
    // An index beyond the slots is answered with 0, the same as a slot whose touch hit nothing.
    EXPECT_EQ(m_Gui->GetTouchHitOrder(9), 0);
}

TEST_F(GuiTouchRouting, HitQueriesAnswerTheTopmostWidget) {
    GUIView* low = Add("L", 200, 200, 100, 100, nullptr, 1);
    GUIView* high = Add("H", 200, 200, 100, 100, nullptr, 2);
    // Its centre is (150 + 50, 150 + 50) = (200, 200), so the same point lies on L, H and C.
    GUIView* child = Add("C", 50, 50, 20, 20, low, 1);
    GUIView* button = Add("Plain", 600, 200, 100, 100, nullptr, 3);
    low->SetHasToolTip(true);
    high->SetHasToolTip(true);
    child->SetHasToolTip(true);
    Frame();
    EXPECT_EQ(m_Gui->FindObjectAt(MthVector2{200, 200}), high);
    EXPECT_EQ(m_Gui->FindObjectAt(MthVector2{600, 200}), button);
    EXPECT_EQ(m_Gui->FindObjectAt(MthVector2{900, 700}), nullptr);
    // The second argument is the lowest root layer searched. From 0 the view on layer 2 is found,
    // and from 3 it is left out.
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{200, 200}, 0), high);
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{200, 200}, 3), nullptr);
    // Without a tool tip and not a button: not interactive.
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{600, 200}, 0), nullptr);
    // Practically invisible, and therefore no longer interactive although it is still collidable
    // and has its tool tip.
    high->SetMasterAlpha(0.0005f);
    EXPECT_FALSE(m_Gui->IsInteractive(high));
    // On the same root layer the later one wins: the child over its parent.
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{200, 200}, 1), child);
    // Special hover stands in for collision here: a widget that cannot collide stays interactive
    // with it.
    low->SetCanCollide(false);
    low->SetSpecialHover(true);
    EXPECT_TRUE(m_Gui->IsInteractive(low));
    m_Gui->DestroyObject(child);
    // A destroyed widget stops counting at once, before the next update deletes it, so the search
    // falls back to its parent.
    EXPECT_FALSE(m_Gui->IsInteractive(child));
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{200, 200}, 1), low);
}

// ---- Tool tips ---------------------------------------------------------------------------------

namespace {

// The same fixture on an engine that reports a pointer device, so that widgets can be entered by
// hovering without any touch.
class GuiToolTips : public GuiTouchRouting {
protected:
    void SetUp() override {
        // The base version has to run first because it creates the engine whose flag is set next.
        GuiTouchRouting::SetUp();
        m_Engine->m_PointerDevice = true;
    }
    // Moves the pointer without using a touch slot. The move raises no event until the next frame
    // is run.
    void Point(float x, float y) { m_Engine->SetPointerPosition(MthVector2{x, y}); }
};

}  // namespace

TEST_F(GuiToolTips, ShownAfterTheHoverTimeHiddenAndHeldOffAfterAPressForTwoLeaves) {
    GUIView* tip = Add("T", 200, 200, 100, 100);
    tip->SetHasToolTip(true);
    Frame();
    Point(200, 200);
    TouchScript script(m_Engine.get());
    script.Run({touch_frame()});
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21}));
    EXPECT_EQ(m_Gui->FindToolTipObjectAt(), tip);
    // Still too short. The next wait brings the total to 0.6 s, and then the tip appears.
    script.Run({touch_wait(0.4f)});
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21}));
    script.Run({touch_wait(0.2f)});
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21, 28}));
    // The pointer moved: the platform restarts the hover time.
    script.Clear();
    // The test plays the platform's part here. With the hover time back at zero the visible tip
    // has to go, which raises 29.
    m_Engine->SetHoverTime(0.0f);
    script.Run({touch_frame()});
    EXPECT_EQ(script.Types(tip), (std::vector<int>{29}));

    // A click: the press arms the tip with two leaves to wait; its end is the first leave.
    script.Clear();
    script.Run({touch_begin(0, 200, 200), touch_end(0), touch_frame()});
    // There is no 21, since the pointer had already entered the view before the click.
    EXPECT_EQ(script.Types(tip), (std::vector<int>{23, 24, 22}));
    EXPECT_EQ(tip->GetToolTipCounter(), 1);
    script.Clear();
    script.Run({touch_wait(0.7f)});  // back under the pointer; the press restarted the hover time
    // Long past the hover time, so a 28 would be due if the tip were not held off. What comes is
    // 29.
    m_Engine->SetHoverTime(1.0f);
    script.Run({touch_frame()});
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21, 29}));  // shown again only as armed
    Point(600, 600);
    script.Run({touch_frame()});
    // The pointer moving off is the second leave and takes the counter from 1 to 0, which ends the
    // wait.
    EXPECT_EQ(tip->GetToolTipCounter(), 0);
    Point(200, 200);
    script.Run({touch_frame()});
    // Everything since the last Clear(). The hover time is still 1.0, so on the pointer's return
    // the enter and the tip come in the same frame.
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21, 29, 22, 21, 28}));
}

TEST_F(GuiToolTips, TheToolTipObjectIsOnTheHighestRootLayer) {
    // All three share the same bounds and are spawned out of layer order, so neither place nor age
    // can decide between them.
    GUIView* high = Add("H", 200, 200, 100, 100, nullptr, 2);
    GUIView* low = Add("L", 200, 200, 100, 100, nullptr, 1);
    GUIView* hidden = Add("X", 200, 200, 100, 100, nullptr, 3);
    high->SetHasToolTip(true);
    low->SetHasToolTip(true);
    hidden->SetHasToolTip(true);
    hidden->SetCanCollide(false);
    Point(210, 210);
    Frame();
    EXPECT_EQ(m_Gui->FindToolTipObjectAt(), high);
    hidden->SetSpecialHover(true);  // counts without being collidable
    // No frame is run between the change and the question: the answer is worked out on each call.
    EXPECT_EQ(m_Gui->FindToolTipObjectAt(), hidden);
    Point(600, 600);
    EXPECT_EQ(m_Gui->FindToolTipObjectAt(), nullptr);
}

// Every object with a tool tip asks each frame which object is under the pointer; the answer
// is logged when it changes, not once an object a frame.
TEST_F(GuiToolTips, TheObjectUnderThePointerIsLoggedOnlyWhenItChanges) {
    Add("TipA", 200, 200, 100, 100)->SetHasToolTip(true);
    Add("TipB", 500, 200, 100, 100)->SetHasToolTip(true);
    Frame();
    LogCapture log;
    TouchScript script(m_Engine.get());
    // Four frames at each place, so that a line written every frame would push the counts far
    // above those expected.
    const TouchStep frames[] = {touch_frame(), touch_frame(), touch_frame(), touch_frame()};
    // The pointer goes to TipA, to empty space, to TipB and back to TipA. That makes two arrivals
    // on the first and one on the second.
    for (const auto& [x, y] : {std::pair{200.0f, 200.0f}, {600.0f, 600.0f}, {500.0f, 200.0f}, {200.0f, 200.0f}}) {
        Point(x, y);
        script.Run(std::vector<TouchStep>(std::begin(frames), std::end(frames)));
    }
    EXPECT_EQ(log.Count("GUIObject: tool tip object TipA"), 2);
    EXPECT_EQ(log.Count("GUIObject: tool tip object TipB"), 1);
    for (const std::string& line : log.Lines())
        EXPECT_TRUE(line != "TipA" && line != "TipB") << "a bare id line: " << line;
}

TEST_F(GuiToolTips, SpecialHoverRaisesItsOwnEnterAndLeave) {
    GUIView* tip = Add("T", 200, 200, 100, 100);
    tip->SetHasToolTip(true);
    tip->SetSpecialHover(true);
    // Without collision the ordinary hit test passes it over, so the enter has to come from the
    // special hover.
    tip->SetCanCollide(false);
    Frame();
    TouchScript script(m_Engine.get());
    LogCapture log;
    Point(200, 200);
    script.Run({touch_frame()});
    Point(600, 600);
    script.Run({touch_frame()});
    // Only the tool-tip object looks at its special hover, and the pointer outside its bounds
    // makes it no longer that object.
    EXPECT_EQ(script.Types(tip), (std::vector<int>{21}));
    // The special enter is also written to the log, which is where this test tells it from an
    // ordinary one.
    EXPECT_TRUE(log.Contains("Special Enter! "));
}
