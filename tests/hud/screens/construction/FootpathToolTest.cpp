// The footpath tool object: its life with the park HUD and the taps it turns into placements.
#include "hud/screens/construction/HudPath.h"

#include <string>

#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

struct FootpathTool : FootpathHarness {
    void SetUp() override {
        FootpathHarness::SetUp();
        PlayPark();
        OpenTool();
    }
    // Forgets the last tap's outcome (and the game's ghost) before a case.
    void Fresh() {
        Window()->SwitchTab(PATH_TAB_RUN);
        Window()->SwitchTab(PATH_TAB_PIECE);
        Tool()->SetLastPlacementOk(false);
        Tool()->SetTapPending(false);
        Frames(1);
    }
    bool Placed() const { return Tool()->IsLastPlacementOk() && footpath_tool_has_ghost(); }
    MthVector2 WindowPoint() const { return Centre(Window()->GetFrame().m_Main); }
};

TEST_F(FootpathTool, OpensTheGameToolAndItsWindowAndEndsThemTogether) {
    EXPECT_TRUE(footpath_tool_is_open());
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_PATH);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_PATH_CONSTRUCTION), 1);
    EXPECT_EQ(Tool()->GetTypes().m_Count, 2);
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_PIECE_MODE), 2);
    // Only the box buttons have states.
    EXPECT_EQ(Tool()->GetButtonState(-1), 0);
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_COUNT), 0);
    ASSERT_TRUE(Tap("PathConsTypePath"));  // the type list is open
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);

    g_HudGame->ClosePathTool();
    Frames(2);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_FALSE(footpath_tool_is_open());
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_PATH_CONSTRUCTION), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

// The tap protocol: a one-finger touch that begins and ends off the HUD and never moves
// further than the HUD's drag threshold (the UI scale, 2 here) in one step.
TEST_F(FootpathTool, OnlyATapPlaces) {
    const MthVector2 land = TilePoint(FREE_X, FREE_Y);
    const MthVector2 window = WindowPoint();
    ASSERT_TRUE(Layouts()->IsPointOverLayout(window));
    ASSERT_FALSE(Layouts()->IsPointOverLayout(land));

    SCOPED_TRACE("a tap");
    Fresh();
    TapAt(land);
    EXPECT_TRUE(Placed());
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_BUILD), 1);

    {
        SCOPED_TRACE("a second finger");
        Fresh();
        const int first = Down(window);  // begins on the window: no tap
        const int second = Down(land);
        EXPECT_FALSE(Tool()->IsTapPending());
        Up(second);
        Up(first);
        EXPECT_FALSE(Placed());
    }
    {
        SCOPED_TRACE("a long step");
        Fresh();
        const int t = Down(land);
        EXPECT_TRUE(Tool()->IsTapPending());
        Move(t, MthVector2{land.x + 3.0f, land.y});
        EXPECT_FALSE(Tool()->IsTapPending());
        Move(t, land);
        Up(t);
        EXPECT_FALSE(Placed());
    }
    {
        SCOPED_TRACE("a slow drag of short steps");
        Fresh();
        const int t = Down(land);
        MthVector2 p = land;
        for (int i = 0; i < 20; ++i) {
            p.x += 1.5f;
            Move(t, p);
        }
        EXPECT_TRUE(Tool()->IsTapPending());
        Up(t);
        EXPECT_TRUE(Placed());
    }
    {
        SCOPED_TRACE("begun over the window");
        Fresh();
        TapAt(land);  // an earlier tap leaves nothing behind for the next touch
        Tool()->SetLastPlacementOk(false);
        const int t = Down(window);
        Engine()->TouchMovePosition(t, &land);
        Frames(1);
        Up(t);
        EXPECT_FALSE(Tool()->IsLastPlacementOk());
    }
    {
        SCOPED_TRACE("a finger on the park stays a tap through a touch on the window");
        Fresh();
        const int park = Down(land);
        const int hud = Down(window);
        EXPECT_TRUE(Tool()->IsTapPending());
        Up(hud);
        EXPECT_FALSE(Placed());
        Up(park);
        EXPECT_TRUE(Placed());
    }
    {
        SCOPED_TRACE("ended over the window");
        Fresh();
        const int t = Down(land);
        Engine()->TouchMovePosition(t, &window);
        Frames(1);
        Up(t);
        EXPECT_FALSE(Placed());
    }
    {
        SCOPED_TRACE("the terraform window open");
        Fresh();
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_TERRAFORM, false), nullptr);
        Frames(1);
        const MthVector2 other = TilePoint(FREE_X + 4, FREE_Y);
        ASSERT_FALSE(Layouts()->IsPointOverLayout(other));
        TapAt(other);
        EXPECT_FALSE(Placed());
        Layouts()->CloseLayoutsOfType(LAYOUT_TERRAFORM);
        Frames(1);
    }
}

// A touch begun on a tutorial hint is the hint's, even when the hint fades away before the
// finger lifts (its own time ran out, the next hint came): the park under it got the earlier
// tap's placement again, since the tool never heard this touch begin.
TEST_F(FootpathTool, ATouchBegunOnAHintThatLeavesPlacesNothing) {
    Fresh();
    TapAt(TilePoint(FREE_X, FREE_Y));
    ASSERT_TRUE(Placed());
    Tool()->SetLastPlacementOk(false);
    HudLayout* hint = nullptr;
    MthVector2 on{};
    ASSERT_NO_FATAL_FAILURE(OpenHint(&hint, &on));
    ASSERT_NO_FATAL_FAILURE(HoldWhileTheHintLeaves(hint, on));
    EXPECT_FALSE(Tool()->IsLastPlacementOk());
}

TEST_F(FootpathTool, PlacesOnlyWhereSomethingIsPickedAndShowsMessagesWhereAsked) {
    // Outside the view nothing is picked and nothing is handed to the game.
    EXPECT_FALSE(Tool()->PlaceAtScreenPoint(MthVector2{-50.0f, -50.0f}));
    EXPECT_FALSE(footpath_tool_has_ghost());
    EXPECT_TRUE(Tool()->PlaceAtScreenPoint(TilePoint(FREE_X, FREE_Y)));
    EXPECT_TRUE(footpath_tool_has_ghost());

    // A bubble for 2 seconds, plain or over the world point.
    for (int x : {-1, FREE_X * 32 + 16}) {
        Tool()->ShowMessage("Refused", x, FREE_Y * 32 + 16, LAND * 8);
        Frames(1);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
        Wait(2.5f);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    }
}

TEST_F(FootpathTool, IsConstructingOnceARunShowsItsStart) {
    EXPECT_FALSE(Tool()->IsConstructing());
    ASSERT_TRUE(Tap("PathConsTab1"));
    EXPECT_FALSE(Tool()->IsConstructing());
    // A start on the land: the build button shows, the placement found its tile.
    TapTile(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsStartShown());
    EXPECT_TRUE(Tool()->IsConstructing());
    // A tap on nothing leaves the placement not ok: only a built piece keeps it constructing.
    Tool()->SetLastPlacementOk(false);
    EXPECT_FALSE(Tool()->IsConstructing());
    Tool()->SetPieceBuilt(true);
    EXPECT_TRUE(Tool()->IsConstructing());
}

}  // namespace
