// The content of a scrolling list under scripted touches: the settle where it cannot scroll,
// the spring back with its events, the limits a content that cannot spring keeps, the speed
// cut, stopping on children, snaps, the finger that stops coasting, the mouse-wheel jump, the
// clamp rule and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/gui/GuiListFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int E51 = GUI_EVENT_CONTENT_VIEW_1;
constexpr int E52 = GUI_EVENT_CONTENT_VIEW_2;
constexpr int E53 = GUI_EVENT_CONTENT_VIEW_3;

class GuiContentView : public GuiListTest {
protected:
    // A Top list of `rows` rows (20 high each) on a 200 x 100 view, laid out.
    GUIContentView* MakeRows(int rows, int32_t order = GUIMultiView::ORDER_TOP) {
        GUIMultiView* list = MakeList(order, 200, ROW_HEIGHT * static_cast<float>(rows));
        if (list == nullptr || list->GetContentView() == nullptr)
            return nullptr;
        for (int j = 0; j < rows; ++j)
            if (AddRow(list->GetContentView(), j) == nullptr)
                return nullptr;
        m_List = list;
        Frame();
        return list->GetContentView();
    }
    static float Y(GUIObject* object) { return Position(object).y; }

    GUIMultiView* m_List = nullptr;
};

}  // namespace

// ---- Scrolling under the finger ----------------------------------------------------------------

TEST_F(GuiContentView, ASwipeWhereTheContentFitsSettlesWithEventsAtOnceAndAtTheUpdate) {
    GUIContentView* content = MakeRows(5);  // 100 high in a 100 high view
    ASSERT_NE(content, nullptr);
    float l[4];
    content->GetLimits(l);
    EXPECT_EQ((std::vector<float>{l[0], l[1], l[2], l[3]}), (std::vector<float>{0, 0, 0, 0}));

    TouchScript script(m_Engine.get());
    std::vector<int> atSwipe;  // the scroll events already sent when the swipe arrives
    script.SetReaction([&](GUIObject* widget, int type) {
        if (widget == content && type == GUI_EVENT_SWIPE)
            atSwipe = ScrollEvents(script, content);
    });
    script.Run({touch_begin(0, 300, 300), touch_frame(), touch_move(0, 300, 310), touch_frame(),
                touch_move(0, 300, 320), touch_frame()});
    EXPECT_EQ(Y(content), 0.0f);  // the drag cannot move it
    script.Clear();
    script.Run({touch_end(0), touch_frame()});
    // The drag end and the swipe each start a settle (51); the update of the frame arrives.
    EXPECT_EQ(atSwipe, (std::vector<int>{E51}));
    EXPECT_EQ(ScrollEvents(script, content), (std::vector<int>{E51, E51, E52, E53}));
    EXPECT_FALSE(content->IsMoving());
    script.Clear();
    script.Run({touch_wait(0.5f)});
    EXPECT_TRUE(ScrollEvents(script, content).empty());
}

TEST_F(GuiContentView, APulledSpringyContentIsHeldThenComesBackToItsLimit) {
    GUIContentView* content = MakeRows(15);  // Top: y 0..200
    ASSERT_NE(content, nullptr);
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 300, 300), touch_frame()});
    for (int y = 295; y >= 260; y -= 5)
        script.Run({touch_move(0, 300, static_cast<float>(y)), touch_frame()});
    EXPECT_FLOAT_EQ(Y(content), -40.0f);  // past the top limit, following the finger
    script.Run({touch_wait(0.2f)});
    EXPECT_FLOAT_EQ(Y(content), -40.0f);  // held: no spring back with a finger down
    EXPECT_TRUE(content->IsTouchHeld());

    script.Clear();
    script.Run({touch_end(0), touch_frame()});
    std::vector<int> events = ScrollEvents(script, content);
    // The drag end starts the settle (the finger rested too long for a swipe); the frame's
    // update already steers back.
    EXPECT_EQ(events, (std::vector<int>{E51, E52}));
    int frames = 1;
    float at53 = NAN;
    script.SetReaction([&](GUIObject* widget, int type) {
        if (widget == content && type == E53)
            at53 = Y(content);
    });
    bool swung = false;
    while (content->IsMoving() && frames < 300) {
        script.Run({touch_frame()});
        swung = swung || Y(content) > 0.0f;
        ++frames;
    }
    // Back within about 0.3 s and never past the limit the other way.
    EXPECT_LE(frames, 20);
    EXPECT_FALSE(swung);
    events = ScrollEvents(script, content);
    // One 52 for each frame of the return, and the 53 in the last one.
    EXPECT_EQ(std::count(events.begin(), events.end(), E52), frames);
    EXPECT_EQ(events.back(), E53);
    EXPECT_LT(std::fabs(at53), 4.0f);
    script.Run({touch_wait(1.0f)});
    EXPECT_FLOAT_EQ(Y(content), 0.0f);  // eased in to the limit
}

TEST_F(GuiContentView, WithoutSpringADragNeverLeavesTheLimits) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    LoadKeys(content, "<c><canSpring>false</canSpring></c>");
    ASSERT_FALSE(content->GetCanSpring());
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 300, 300), touch_frame()});
    const float path[] = {280, 260, 280, 320, 345, 300, 270, 330, 345};
    for (float y : path) {
        script.Run({touch_move(0, 300, y), touch_frame()});
        EXPECT_GE(Y(content), 0.0f) << y;
        EXPECT_LE(Y(content), 200.0f) << y;
    }
    script.Run({touch_end(0)});
    for (int i = 0; i < 60; ++i) {
        script.Run({touch_frame()});
        EXPECT_GE(Y(content), 0.0f);
        EXPECT_LE(Y(content), 200.0f);
    }
}

TEST_F(GuiContentView, AFingerStopsTheCoastingAtOnce) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 300, 280), touch_frame(), touch_move(0, 300, 290), touch_frame(),
                touch_move(0, 300, 310), touch_frame(), touch_end(0), touch_wait(0.1f)});
    ASSERT_TRUE(content->IsMoving());
    const float coasting = Y(content);
    EXPECT_GT(coasting, 30.0f);
    script.Run({touch_begin(0, 300, 300), touch_frame()});
    EXPECT_FALSE(content->IsMoving());
    EXPECT_TRUE(content->IsTouchHeld());
    EXPECT_EQ(content->GetVelocity().y, 0.0f);
    const float stopped = Y(content);
    script.Run({touch_wait(0.3f)});
    EXPECT_FLOAT_EQ(Y(content), stopped);
}

// ---- Speeds, stopping on children and snaps -----------------------------------------------------

TEST_F(GuiContentView, SpeedsAreCutTo6000AndTheBrakeFollowsTheTarget) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    struct Case {
        float m_TargetY, m_Speed, m_Speed_, m_Brake;
    };
    const Case cases[] = {
        {100, 10000, 6000, 6000 * 0.75f},  // inside the limits
        {100, 1000, 1000, 1000 * 0.75f},
        {250, 1000, 1000, 1000 * 0.25f},  // outside
    };
    for (const Case& c : cases) {
        content->ScrollTo(MthVector2{0, c.m_TargetY}, c.m_Speed);
        EXPECT_EQ(content->GetSpeed(), c.m_Speed_) << c.m_Speed;
        EXPECT_FLOAT_EQ(content->GetBrakeDistance(), c.m_Brake) << c.m_TargetY;
    }
}

TEST_F(GuiContentView, StoppingOnChildrenSettlesOnTheNearestRowAndSwipesKeepTheSnapSpeed) {
    // Rows hang from the content's top. The limits centre the first and the last row; the
    // start centres the row with the lowest centre; row 7 is centred at `m_Row7`.
    struct Case {
        int32_t m_Order;
        float m_MinY, m_MaxY, m_Row7;
    };
    const Case cases[] = {
        {GUIMultiView::ORDER_TOP, -40, 240, 100},
        {GUIMultiView::ORDER_BOTTOM, -240, 40, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Order);
        GUIContentView* content = MakeRows(15, c.m_Order);
        ASSERT_NE(content, nullptr);
        LoadKeys(content, "<c><stopOnChildren>true</stopOnChildren><snapSpeedCoef>1.5</snapSpeedCoef></c>");
        Frame();
        float l[4];
        content->GetLimits(l);
        EXPECT_FLOAT_EQ(l[1], c.m_MinY);
        EXPECT_FLOAT_EQ(l[3], c.m_MaxY);
        EXPECT_FLOAT_EQ(Y(content), c.m_MaxY);

        content->JumpBy(MthVector2{0, 1}, (c.m_Row7 - c.m_MaxY) / 16.0f);
        ASSERT_FLOAT_EQ(Y(content), c.m_Row7);
        Frame();
        // Dragged 6 off row 7 and let go after a rest: back onto row 7.
        TouchScript script(m_Engine.get());
        script.Run({touch_begin(0, 300, 300), touch_frame(), touch_move(0, 300, 303), touch_frame(),
                    touch_move(0, 300, 306), touch_frame(), touch_wait(0.2f), touch_end(0), touch_wait(2.0f)});
        EXPECT_FLOAT_EQ(Y(content), c.m_Row7);
        EXPECT_FALSE(content->IsMoving());

        // A swipe step of 3 flings 48: slower than the snap speed, which it keeps.
        script.Run({touch_begin(0, 300, 300), touch_frame(), touch_move(0, 300, 303), touch_frame(),
                    touch_move(0, 300, 306), touch_frame(), touch_end(0)});
        script.Run({touch_frame()});
        EXPECT_FLOAT_EQ(content->GetSpeed(), 1.5f * 2048.0f);
        m_Gui->DestroyObject(m_List);
        Frame();
    }
}

TEST_F(GuiContentView, SnapToChildTakesOnlyDirectChildrenAndImmediateArrivesInTheFrame) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    GUIObject* row10 = content->GetFirstChild();
    for (int j = 0; j < 10; ++j)
        row10 = row10->GetNextSibling();
    GUIView* outsider = SpawnAt(10, 10, 5, 5);
    ASSERT_NE(outsider, nullptr);
    GUIView* grandchild = SpawnAt(0, 0, 5, 5, row10);
    ASSERT_NE(grandchild, nullptr);

    TouchScript script(m_Engine.get());
    for (GUIObject* stranger : {static_cast<GUIObject*>(outsider), static_cast<GUIObject*>(grandchild)}) {
        content->SnapToChild(stranger, true);
        EXPECT_EQ(content->GetSnapTarget(), nullptr);
    }
    script.Run({touch_frame()});
    EXPECT_EQ(Y(content), 0.0f);
    EXPECT_TRUE(ScrollEvents(script, content).empty());

    // Row 10 hangs 200 below the top: its top edge comes to the view's top, clamped to 200.
    content->SnapToChild(row10, true);
    script.Run({touch_frame()});
    EXPECT_FLOAT_EQ(Y(content), 200.0f);
    EXPECT_FALSE(content->IsMoving());
    script.Run({touch_wait(0.2f)});
    EXPECT_EQ(ScrollEvents(script, content), (std::vector<int>{E51}));
}

TEST_F(GuiContentView, TheNearestChildOnATieIsTheEarlierSibling) {
    GUIContentView* content = MakeRows(2);
    ASSERT_NE(content, nullptr);
    // Under Top the centres lie 10 and 30 below the top edge: 20 below is as near to both.
    MthVector2 centre{0, 0};
    EXPECT_EQ(content->FindNearestChild(MthVector2{100, -20}, &centre), content->GetFirstChild());
    EXPECT_FLOAT_EQ(centre.y, -10.0f);
    EXPECT_EQ(content->FindNearestChild(MthVector2{100, -21}, nullptr), content->GetFirstChild()->GetNextSibling());
}

// ---- Jumps, the clamp, sizes and keys --------------------------------------------------------------

TEST_F(GuiContentView, AJumpMovesAtOnceWithinTheLimits) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    TouchScript script(m_Engine.get());
    content->JumpBy(MthVector2{0, 1}, 5);  // 5 x 16
    EXPECT_FLOAT_EQ(Y(content), 80.0f);
    content->JumpBy(MthVector2{0, 1}, 50);
    EXPECT_FLOAT_EQ(Y(content), 200.0f);
    content->JumpBy(MthVector2{0, -1}, 50);
    EXPECT_FLOAT_EQ(Y(content), 0.0f);
    EXPECT_EQ(script.Types(content), (std::vector<int>{GUI_EVENT_SWIPE, GUI_EVENT_SWIPE, GUI_EVENT_SWIPE}));
}

TEST_F(GuiContentView, TheClampHoldsOnlyAxesThatCannotScrollUnlessSpringIsOff) {
    GUIContentView* content = MakeRows(15);  // taller than its view, as wide
    ASSERT_NE(content, nullptr);
    MthVector2 p{30, -50};
    content->ClampToDragArea(&p);
    EXPECT_EQ(p.x, 0.0f);    // as wide: clamped
    EXPECT_EQ(p.y, -50.0f);  // taller: free to be pulled past
    LoadKeys(content, "<c><canSpring>false</canSpring></c>");
    p = MthVector2{30, -50};
    content->ClampToDragArea(&p);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
}

TEST_F(GuiContentView, SizesComeFromTheMultiViewAndEmptyContentHasNoExtentOrLimits) {
    GUIContentView* content = MakeRows(15);
    ASSERT_NE(content, nullptr);
    {
        LogCapture log;
        content->SetSize(50, 50);
        EXPECT_TRUE(log.Contains("GUIContentView: Please use SetContentSize() in GUIMultiview instead!"));
    }
    EXPECT_EQ(content->GetHeight(), 300.0f);
    float w = 0, h = 0;
    content->GetChildrenExtent(&w, &h);
    EXPECT_EQ(w, 200.0f);
    EXPECT_EQ(h, 300.0f);

    content->JumpBy(MthVector2{0, 1}, 5);
    content->DestroyChildren();
    Frame();
    EXPECT_EQ(Position(content).y, 0.0f);
    // Without children: its own box, and no limits to fly to.
    content->GetChildrenExtent(&w, &h);
    EXPECT_EQ(w, 200.0f);
    EXPECT_EQ(h, 300.0f);
    content->SetStopOnChildren(true);
    Frame();
    float l[4];
    content->GetLimits(l);
    EXPECT_EQ((std::vector<float>{l[0], l[1], l[2], l[3]}), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(Position(content).y, 0.0f);
}

TEST_F(GuiContentView, KeysSetTheCoefficientsAndMissingOnesKeepTheDefaults) {
    GUIContentView* content = MakeRows(3);
    ASSERT_NE(content, nullptr);
    LoadKeys(content,
             "<c><powerCoef>2</powerCoef><breakDistanceCoef>0.5</breakDistanceCoef>"
             "<springDampCoef>0.25</springDampCoef><canSpring>false</canSpring></c>");
    EXPECT_EQ(content->GetPowerCoef(), 2.0f);
    EXPECT_EQ(content->GetBreakDistanceCoef(), 0.5f);
    EXPECT_EQ(content->GetSnapSpeedCoef(), 1.0f);
    EXPECT_EQ(content->GetSpringDampCoef(), 0.25f);
    EXPECT_FALSE(content->GetCanSpring());
    EXPECT_FALSE(content->GetStopOnChildren());
    EXPECT_EQ(GUIContentView::FromObject(m_List), nullptr);
}

TEST_F(GuiContentView, ASnapSpeedOfZeroOrLessIsRefused) {
    GUIContentView* content = MakeRows(3);
    ASSERT_NE(content, nullptr);
    struct Case {
        const char* m_Keys;
        float m_Kept;
        bool m_Logged;
    };
    const Case cases[] = {
        {"<c><snapSpeedCoef>2</snapSpeedCoef></c>", 2.0f, false},
        {"<c><snapSpeedCoef>0</snapSpeedCoef></c>", 2.0f, true},
        {"<c><snapSpeedCoef>-1</snapSpeedCoef></c>", 2.0f, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        LoadKeys(content, c.m_Keys);
        EXPECT_EQ(content->GetSnapSpeedCoef(), c.m_Kept) << c.m_Keys;
        EXPECT_EQ(log.Contains("snapSpeedCoef"), c.m_Logged) << c.m_Keys;
    }
}
