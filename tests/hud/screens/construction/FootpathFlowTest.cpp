// Building footpaths by touch, end to end: tap twice to build, change and remove single pieces
// on the piece tab; choose a start and extend a run piece by piece on the run tab.
#include <string>

#include "game/core/game_command.h"
#include "game/core/locator.h"
#include "game/paint/paint_session_types.h"
#include "gui/GUIText.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

// By the test park's ride: its station runs along row 64, its entrance and exit face it from
// row 65 at columns 62 and 64.
constexpr int BY_RIDE_X = 63;
constexpr int BY_RIDE_Y = 65;
constexpr int HIGH = TEST_PARK_LAND + 6;  // a raised path

// A scripted pick: the raised path on the tile, found again at each pick (the ghosts the
// tool adds and removes move the tile's elements).
InteractionRecord s_Picked{};
const InteractionRecord* picked_path(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                     Locator*) {
    s_Picked.m_Element = FootpathHarness::PathAt(s_Picked.m_TileX / 32, s_Picked.m_TileY / 32, HIGH);
    return &s_Picked;
}

struct FootpathFlow : FootpathHarness {
    void SetUp() override {
        FootpathHarness::SetUp();
        PlayPark();
        OpenTool();
    }
    int FloatingCosts() const {
        Hud3DView* view = g_HudGame != nullptr ? g_HudGame->GetParkView() : nullptr;
        return view != nullptr && view->GetFloatingInfo() != nullptr ? view->GetFloatingInfo()->CountActive() : 0;
    }
    // Two taps on the piece tab: a real path of the selected type on the land there.
    void BuildPiece(int tx, int ty) {
        TapTile(tx, ty);
        TapTile(tx, ty);
        ASSERT_NE(PathAt(tx, ty), nullptr) << tx << ", " << ty;
    }
    // A start on the run tab on the piece at the tile, then a direction by its box code.
    void StartRun(int tx, int ty, int direction) {
        ASSERT_TRUE(Tap("PathConsTab1"));
        TapTile(tx, ty);
        ASSERT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD);
        GUIObject* button = Window()->GetDirectionButton(direction);
        ASSERT_TRUE(Drawn(button));
        if (Tool()->GetButtonState(direction) != 2)
            TapWidget(button);
        ASSERT_EQ(Tool()->GetButtonState(direction), 2);
    }
};

TEST_F(FootpathFlow, ThePieceTabBuildsOnASecondTapAtTheSameTileAndHeight) {
    const int32_t cash = Cash();
    TapTile(FREE_X, FREE_Y);
    EXPECT_EQ(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_TRUE(Drawn(Window()->GetBuildButton()));
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(FloatingCosts(), 0);

    TapTile(FREE_X, FREE_Y);
    TileElement* path = PathAt(FREE_X, FREE_Y);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path_element_get_type(path), 0);
    EXPECT_FALSE(path_element_is_queue(path));
    EXPECT_EQ(Cash(), cash - FOOTPATH_BUILD_COST);
    EXPECT_EQ(FloatingCosts(), 1);
    // The spot is forgotten: the next tap there only marks again.
    EXPECT_EQ(Window()->GetLastTapX(), -1);

    // A path above another tile's land: tapping the land, then the path on the same tile,
    // is no second tap at the same height. The path is drawn by no picture here, so the
    // second pick is scripted.
    const int x = FREE_X + 3;
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, x * 32, FREE_Y * 32, GAME_COMMAND_FLAG_APPLY, HIGH, 0, 0),
              GAME_COMMAND_FAILURE);
    ASSERT_NE(PathAt(x, FREE_Y, HIGH), nullptr);
    TapTile(x, FREE_Y);
    EXPECT_EQ(Window()->GetLastTapHeight(), LAND * 8);
    ASSERT_TRUE(footpath_tool_has_ghost());
    {
        s_Picked = {PAINT_KIND_FOOTPATH, uint16_t(x * 32), uint16_t(FREE_Y * 32), nullptr};
        LocatorPickGuard scripted(picked_path);
        TapTile(x, FREE_Y);
    }
    EXPECT_EQ(Window()->GetLastTapHeight(), HIGH * 8);
    EXPECT_FALSE(Window()->IsSameSpot());
    EXPECT_EQ(PathAt(x, FREE_Y), nullptr);
}

TEST_F(FootpathFlow, ChangeTurnsAPieceToTheChosenTypeAndRemoveRefunds) {
    BuildPiece(FREE_X, FREE_Y);
    BuildPiece(FREE_X + 1, FREE_Y);
    // The other type, from the footpath list.
    ASSERT_TRUE(Tap("PathConsTypePath"));
    Frames(1);
    ASSERT_TRUE(Tap("PathPathSelectorBasaltButtonSelector1"));
    Frames(3);
    ASSERT_EQ(Tool()->GetTypes().m_Selected, 1);

    // A piece of the other type: Change comes first, then Remove; no Build.
    TapTile(FREE_X, FREE_Y);
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_BUILD), 0);
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_CHANGE), 1);
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_REMOVE), 1);
    EXPECT_TRUE(Drawn(Window()->GetChangeButton()));
    EXPECT_FALSE(Drawn(Window()->GetBuildButton()));
    TapTile(FREE_X, FREE_Y);
    ASSERT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(path_element_get_type(PathAt(FREE_X, FREE_Y)), 1);

    // Remove, by its button, gives money back.
    TapTile(FREE_X + 1, FREE_Y);
    ASSERT_TRUE(Drawn(Window()->GetRemoveButton()));
    ASSERT_TRUE(Enabled(Window()->GetRemoveButton()));
    EXPECT_LT(Tool()->GetRemoveCost(), 0);
    const int32_t cash = Cash();
    TapWidget(Window()->GetRemoveButton());
    EXPECT_EQ(PathAt(FREE_X + 1, FREE_Y), nullptr);
    EXPECT_GT(Cash(), cash);
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
}

TEST_F(FootpathFlow, TheRunTabExtendsARunPieceByPieceAndTakesTheLastBack) {
    BuildPiece(FREE_X, FREE_Y);
    // Box code 4 is lower left on the screen: +x in view rotation 0.
    StartRun(FREE_X, FREE_Y, 4);
    EXPECT_TRUE(Tool()->IsStartShown());
    EXPECT_TRUE(Drawn(Window()->GetPreviewPanel()));
    EXPECT_TRUE(Drawn(Window()->GetSlopeButton(PATH_BOX_SLOPE_LEVEL)));
    TapWidget(Window()->GetSlopeButton(PATH_BOX_SLOPE_LEVEL));
    const int32_t cash = Cash();
    for (int i = 0; i < 3; ++i)
        TapWidget(Window()->GetBuildButton());
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(PathAt(FREE_X + i, FREE_Y), nullptr) << i;
    EXPECT_EQ(PathAt(FREE_X + 4, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), cash - 3 * FOOTPATH_BUILD_COST);
    EXPECT_TRUE(Tool()->IsPieceBuilt());
    EXPECT_TRUE(Tool()->IsConstructing());

    TapWidget(Window()->GetRemoveButton());
    EXPECT_EQ(PathAt(FREE_X + 3, FREE_Y), nullptr);
    EXPECT_NE(PathAt(FREE_X + 2, FREE_Y), nullptr);
}

TEST_F(FootpathFlow, ARunIntoTheRideIsRefusedWithTheGamesTextWhereItStopped) {
    CentreOn(BY_RIDE_X, BY_RIDE_Y);
    Frames(1);
    BuildPiece(BY_RIDE_X, BY_RIDE_Y);
    // Box code 5 is upper left: -y, into the station.
    StartRun(BY_RIDE_X, BY_RIDE_Y, 5);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    TapWidget(Window()->GetBuildButton());
    EXPECT_EQ(PathAt(BY_RIDE_X, BY_RIDE_Y - 1), nullptr);
    EXPECT_FALSE(Tool()->IsPieceBuilt());
    auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->GetText(), nullptr);
    EXPECT_NE(std::string(warning->GetText()->GetText()), "");
    // Shown once: the record's message is cleared.
    EXPECT_EQ(Record().m_NewText, 0);
    EXPECT_EQ(Record().m_ErrorX, BY_RIDE_X * 32);
    EXPECT_EQ(Record().m_ErrorY, BY_RIDE_Y * 32);
    Wait(2.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
}

}  // namespace

namespace {

// After a type is chosen on the piece tab the next refusal the window applies is dropped once;
// either way it is cleared at once, so it never comes back.
TEST_F(FootpathFlow, ARefusalAfterATypeChoiceIsDroppedOnceAndEveryRefusalIsCleared) {
    ASSERT_TRUE(Tap("PathConsTypePath"));
    Frames(1);
    ASSERT_TRUE(Tap("PathPathSelectorBasaltButtonSelector1"));
    Frames(3);
    EXPECT_TRUE(Tool()->IsSuppressNextMessage());
    finance_payment(Cash());  // nothing left to build with
    ASSERT_EQ(Cash(), 0);

    TapTile(FREE_X, FREE_Y);
    TapTile(FREE_X, FREE_Y);
    EXPECT_EQ(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    EXPECT_FALSE(Tool()->IsSuppressNextMessage());
    EXPECT_EQ(Record().m_NewText, 0);

    TapTile(FREE_X + 2, FREE_Y);
    TapTile(FREE_X + 2, FREE_Y);
    EXPECT_EQ(PathAt(FREE_X + 2, FREE_Y), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
    EXPECT_EQ(Record().m_NewText, 0);
}

}  // namespace
