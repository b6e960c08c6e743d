// The ride construction session: requests against states, a scripted build of a whole
// circuit with its entrance and exit, deletion, speeds and the end of a construction.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/locator_types.h"
#include "game/map/map.h"
#include "game/rides/ride.h"
#include "game/rides/ride_map.h"
#include "game/rides/track_check.h"
#include "tests/game/rides/ConstructionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "text_ids.h"

namespace {

// Straight, stations, lift, banks, gentle slopes, 3 x 3 turns, brakes.
constexpr uint32_t GROUPS = 1u << 1 | 1u << 2 | 1u << 3 | 1u << 6 | 1u << 8 | 1u << 16 | 1u << 24;
// Tile (80, 64). Direction 0 runs towards lower x, so three station pieces laid from here stand on
// tiles 80, 79 and 78.
constexpr int START_X = 80 * 32;
constexpr int START_Y = 64 * 32;

// Drives the global construction session through its requests. The session writes its results to
// m_Record, which it is given once at the start, so the record has to live as long as the session
// does.
struct RideConstruction : ConstructionTest {
    // The ride must exist before the session starts. It has type 0 and no track, and the track
    // groups limit which pieces can be chosen.
    void Start() {
        AddRide(0, GROUPS);
        ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    }
    // What the forwarders do: the request, then the refresh.
    void Press(int code) {
        // The refresh may put down the ghost of the next piece. Tests that need the state straight
        // after a request call ride_construction_button themselves.
        ride_construction_button(code);
        ride_construction_refresh();
    }
    void Tap(int x, int y, int z) {
        ride_construction_tap(x, y, z);
        ride_construction_refresh();
    }
    // Counts over the whole map, so a ghost left behind at an old position is found as well.
    int GhostElements() const {
        int n = 0;
        for (int x = 0; x < MAP_WORLD_SIZE; x += 32)
            for (int y = 0; y < MAP_WORLD_SIZE; y += 32)
                for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
                    n += tile_element_is_ghost(e) ? 1 : 0;
        return n;
    }
};

// ---- Requests against states ----

struct CodeCase {
    // One row: run m_Before if there is one, send m_Code, then compare the state, the result, the
    // condition in m_Check and the highlighted buttons.
    int m_Code;
    std::function<void(RideConstruction&)> m_Before;
    int m_State;
    int32_t m_Result;
    std::function<bool()> m_Check;
    // Codes whose buttons must be shown as chosen. Others may be highlighted too without failing
    // the row; an empty list checks none.
    std::vector<int> m_SelectedOn;
};

// Every row starts from a new session in the placing state. Rotation wraps round four directions:
// from 0 a left turn gives 3 and a right turn gives 1.
TEST_F(RideConstruction, RequestsFromPlacingAsTable) {
    // A reference to the global selection, so the conditions below read the values of the session
    // running at that moment and not a copy from before the loop.
    const TrackSelection& s = g_RideConstruction.m_Selection;
    const std::vector<CodeCase> cases = {
        {RIDE_CODE_STRAIGHT,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_CurveKind == TRACK_CURVE_STRAIGHT; },
         {11, 23, 29}},
        {RIDE_CODE_LEFT_LARGE,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_CurveKind == TRACK_CURVE_LEFT_LARGE; },
         {14}},
        {RIDE_CODE_RIGHT_SMALL,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_CurveKind == TRACK_CURVE_RIGHT_SMALL; },
         {16}},
        {RIDE_CODE_GENTLE_UP,
         [](RideConstruction& t) { t.Press(RIDE_CODE_STRAIGHT); },
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_FarSlope == TRACK_SLOPE_GENTLE_UP; },
         {11, 20}},
        {RIDE_CODE_GENTLE_DOWN,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_FarSlope == TRACK_SLOPE_GENTLE_DOWN; },
         {24}},
        {RIDE_CODE_LIFT,
         [](RideConstruction& t) { t.Press(RIDE_CODE_STRAIGHT); },
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_Lift == 1; },
         {27}},
        {RIDE_CODE_BANK_LEFT,
         [](RideConstruction& t) { t.Press(RIDE_CODE_STRAIGHT); },
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_FarBank == TRACK_BANK_LEFT; },
         {28}},
        {RIDE_CODE_BANK_RIGHT,
         [](RideConstruction& t) { t.Press(RIDE_CODE_STRAIGHT); },
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return s.m_FarBank == TRACK_BANK_RIGHT; },
         {30}},
        {RIDE_CODE_ROTATE_LEFT,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return g_RideConstruction.m_Direction == 3; },
         {}},
        {RIDE_CODE_ROTATE_RIGHT,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return g_RideConstruction.m_Direction == 1; },
         {}},
        {RIDE_CODE_NONE,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_UNHANDLED,
         [] { return true; },
         {}},
        {43, nullptr, RIDE_CONSTRUCTION_PLACING, RIDE_CONSTRUCTION_RESULT_UNHANDLED, [] { return true; }, {}},
        // Placing at the position of a fresh construction (the map corner) is refused.
        {RIDE_CODE_PLACE,
         nullptr,
         RIDE_CONSTRUCTION_PLACING,
         RIDE_CONSTRUCTION_RESULT_REFUSED,
         [&] { return m_Record.m_MessageId == RIDE_CONSTRUCTION_MESSAGE_TEXT; },
         {}},
        {RIDE_CODE_ENTRANCE,
         nullptr,
         RIDE_CONSTRUCTION_ENTRANCE_EXIT,
         RIDE_CONSTRUCTION_RESULT_DONE,
         [&] { return m_Record.m_PlacingEntrance == 1; },
         {5}},
    };
    for (const CodeCase& c : cases) {
        // A full restart per row: choices build on earlier ones, so a slope or bank left over from
        // the row before would change what the next request does.
        TearDown();
        SetUp();
        Start();
        if (c.m_Before)
            c.m_Before(*this);
        // No refresh here, so the checks see what the request alone did.
        ride_construction_button(c.m_Code);
        EXPECT_EQ(g_RideConstruction.m_State, c.m_State) << "code " << c.m_Code;
        EXPECT_EQ(m_Record.m_Result, c.m_Result) << "code " << c.m_Code;
        EXPECT_TRUE(c.m_Check()) << "code " << c.m_Code;
        for (int code : c.m_SelectedOn)
            EXPECT_EQ(m_Record.m_Selected[code], 1) << "code " << c.m_Code << " highlights " << code;
        // The special piece button is lit for curve kinds from TRACK_CURVE_SPECIAL upwards.
        // TRACK_CURVE_NONE is ruled out by name because it would otherwise count as one of them.
        if (!c.m_SelectedOn.empty() && c.m_Code != RIDE_CODE_ENTRANCE) {
            EXPECT_EQ(m_Record.m_Selected[RIDE_CODE_SPECIAL_CHOSEN],
                      s.m_CurveKind >= TRACK_CURVE_SPECIAL && s.m_CurveKind != TRACK_CURVE_NONE ? 1 : 0);
        }
    }
}

TEST_F(RideConstruction, UnhandledRequestsLogAndGiveMinus19) {
    Start();
    // Made after Start, so messages from starting the session stay out of the counts. The counts
    // add up over the whole test, which is why the sixth unhandled request below gives 6 and not
    // 1.
    LogCapture log;
    // Takes in a negative code and one as large as 200: they must end in the same result as an
    // unused code.
    for (int code : {int(RIDE_CODE_NONE), 43, 61, 200, -1}) {
        // Cleared each round, or the result of the previous code would pass for this one.
        m_Record.m_Result = 0;
        ride_construction_button(code);
        EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_UNHANDLED) << code;
    }
    EXPECT_EQ(log.Count("Unhandled button press"), 5);
    // Place outside states 1, 2, 4 and 5.
    g_RideConstruction.m_State = RIDE_CONSTRUCTION_IDLE;
    // Code 43 is unhandled in any state tried here, but this request is known and is turned away
    // because of the state.
    ride_construction_button(RIDE_CODE_PLACE);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_UNHANDLED);
    EXPECT_EQ(log.Count("Unhandled button press"), 6);
    // Height steps without a ghost.
    g_RideConstruction.m_State = RIDE_CONSTRUCTION_PLACING;
    // Start puts no ghost down, so there is nothing to move. That is logged, yet the result is
    // DONE and not the unhandled one.
    ride_construction_button(RIDE_CODE_HEIGHT_UP);
    ride_construction_button(RIDE_CODE_HEIGHT_DOWN);
    EXPECT_EQ(log.Count("No posiiton to adjust"), 2);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    // Maze steps of a tracked ride.
    ride_construction_button(RIDE_CODE_MAZE_DIRECTION_0);
    EXPECT_EQ(log.Count("Maze button - not handled!"), 1);
}

// ---- A whole ride ----

TEST_F(RideConstruction, ScriptedSessionBuildsACircuitWithEntranceAndExit) {
    Start();
    // The tap lies 10 units inside the tile in x and y. The piece still goes to the tile's corner,
    // 2570 becoming 2560, and the positions used later count on that.
    Tap(START_X + 10, START_Y + 10, TRACK_TEST_GROUND);
    ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE) << m_Record.m_MessageText;
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_PLACING);
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1);
    // The height one step up from the ghost, which stands on the ground.
    EXPECT_EQ(m_Record.m_AboveHeight, TRACK_TEST_GROUND + 16);

    // The circuit of the track tests, by requests: codes to press before each placement.
    const std::vector<std::vector<int>> script = {
        {},
        {},
        {},  // three station pieces
        {RIDE_CODE_STRAIGHT, RIDE_CODE_GENTLE_UP},
        {},
        {RIDE_CODE_FLAT},  // 6, 4, 9
        {},                // 0
        {RIDE_CODE_LEFT_LARGE},
        {RIDE_CODE_STRAIGHT},
        {RIDE_CODE_LEFT_LARGE},
        {RIDE_CODE_STRAIGHT},
        {RIDE_CODE_GENTLE_DOWN},
        {},
        {RIDE_CODE_FLAT},  // 12, 10, 15
        {},
        {},
        {},
        {},  // 0 x 4
        {RIDE_CODE_LEFT_LARGE},
        {RIDE_CODE_STRAIGHT},
        {RIDE_CODE_LEFT_LARGE},
        {RIDE_CODE_STRAIGHT},
    };
    const std::vector<int> types = track_test_circuit_types();
    // The loop uses one index for both lists, so a script longer than the circuit would read past
    // the end of types.
    ASSERT_EQ(script.size(), types.size());
    for (size_t i = 0; i < script.size(); ++i) {
        // A request sets the far end of the next piece, while its near end follows from the piece
        // before. Gentle up after the station gives type 6, from flat into the slope. The same
        // choice left alone gives 4, wholly on the slope, and flat then gives 9, back to level.
        for (int code : script[i])
            Press(code);
        // Resolving turns the choices into one piece type. Checked before placing, so a wrong
        // choice is reported at its own step and not as a circuit that fails to close later.
        ASSERT_TRUE(track_selection_resolve()) << "piece " << i;
        EXPECT_EQ(g_RideConstruction.m_Resolved.m_Type, types[i]) << "piece " << i;
        Press(RIDE_CODE_PLACE);
        ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT) << "piece " << i << ": " << m_Record.m_MessageText;
        // The last piece is left out because it meets the first station piece and ends the
        // building, which leads to another state.
        if (i + 1 < script.size()) {
            ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_FORWARDS) << "piece " << i;
        }
    }
    // Closed: the first station piece is selected, no open end is left.
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_SELECTED);
    EXPECT_EQ(track_count_ride_pieces(TRACK_TEST_RIDE), int(types.size()));
    int32_t fx = 0;
    int32_t fy = 0;
    TileElement* first = nullptr;
    ASSERT_TRUE(ride_find_first_track_element(TRACK_TEST_RIDE, &fx, &fy, &first));
    // Both the start and the result of the walk below, which is why it is passed by address.
    TrackPosition pos{fx, fy, first};
    // True means the walk came round to its start without finding a break.
    EXPECT_TRUE(track_circuit_find_break(&pos));
    EXPECT_EQ(GhostElements(), 0);

    // Going backwards and forwards walks the circuit.
    Press(RIDE_CODE_BACKWARD);
    // A closed circuit has a neighbour on both sides of each piece, so stepping selects another
    // piece and never reaches an open end.
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_SELECTED);
    Press(RIDE_CODE_FORWARD);
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_SELECTED);

    // Entrance and exit beside the middle station piece, on the sides of the station.
    Press(RIDE_CODE_ENTRANCE);
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_ENTRANCE_EXIT);
    // One tile below START_X in x is tile 79, the middle of the three station pieces. The entrance
    // then goes to y tile 63, or to 65 if that side is taken.
    const int side_x = START_X - 32;
    int entrance_y = START_Y - 32;
    ride_construction_set_cursor(side_x + 4, entrance_y + 4, TRACK_TEST_GROUND);
    // An enabled place button means that the ghost entrance could stand there. The second side is
    // a fallback, and the assertion after it fails when neither will do.
    if (m_Record.m_Enabled[RIDE_CODE_PLACE] == 0) {
        entrance_y = START_Y + 32;
        ride_construction_set_cursor(side_x + 4, entrance_y + 4, TRACK_TEST_GROUND);
    }
    ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1) << m_Record.m_MessageText;
    EXPECT_GT(GhostElements(), 0) << "the ghost entrance";
    Press(RIDE_CODE_PLACE);
    ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    // The exit is asked for next.
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_ENTRANCE_EXIT);
    EXPECT_EQ(m_Record.m_PlacingExit, 1);
    // The side the entrance did not take, whichever way the choice above went.
    const int exit_y = entrance_y == START_Y - 32 ? START_Y + 32 : START_Y - 32;
    ride_construction_set_cursor(side_x + 4, exit_y + 4, TRACK_TEST_GROUND);
    ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1) << m_Record.m_MessageText;
    Press(RIDE_CODE_PLACE);
    // Looks at the ride itself, since the session's own answers do not show that both ends were
    // really built for the station.
    EXPECT_EQ(ride_check_entrances_exits_strict(TRACK_TEST_RIDE), 1);
    EXPECT_NE(g_RideConstruction.m_State, RIDE_CONSTRUCTION_ENTRANCE_EXIT);
    EXPECT_EQ(m_Record.m_Complete, 0) << "only single-build rides complete on their own";
    EXPECT_EQ(GhostElements(), 0);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

// Deleting the last real piece puts the session back to its first state, but the choice made for
// the next piece survives and is used for the new first piece.
TEST_F(RideConstruction, DeletingTheOnlyPieceReturnsToPlacingWithTheEarlierChoice) {
    Start();
    Tap(START_X, START_Y, TRACK_TEST_GROUND);
    Press(RIDE_CODE_PLACE);
    ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT) << m_Record.m_MessageText;
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_FORWARDS);
    Press(RIDE_CODE_STRAIGHT);
    Press(RIDE_CODE_GENTLE_UP);
    // Makes sure that the choice differs from the one the session started with before the deletion
    // is tested. Otherwise finding it afterwards would prove nothing.
    ASSERT_EQ(g_RideConstruction.m_Selection.m_CurveKind, TRACK_CURVE_STRAIGHT);
    // Checked before the refresh, which puts the next ghost down at once.
    ride_construction_button(RIDE_CODE_DELETE);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE) << m_Record.m_MessageText;
    EXPECT_EQ(track_count_ride_pieces(TRACK_TEST_RIDE), 0);
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_PLACING);
    // With its only piece gone the ride has no place on the map, so the stored view tile has to be
    // cleared as well.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_OverallView, RIDE_TILE_NONE);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_CurveKind, TRACK_CURVE_STRAIGHT);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_FarSlope, TRACK_SLOPE_GENTLE_UP);
}

TEST_F(RideConstruction, SpeedsStayWithinTwoAndThirty) {
    Start();
    // Piece 1 is selected next, so the list needs at least two entries.
    ASSERT_GE(m_Record.m_SpecialPieces.m_Count, 2);
    ride_construction_select_special_piece(1);
    // While a brake is selected, two of the bank buttons change its speed instead:
    // RIDE_CODE_NO_BANK raises it and RIDE_CODE_BANK_RIGHT lowers it.
    ASSERT_EQ(g_RideConstruction.m_SpeedKind, RIDE_SPEED_KIND_BRAKE);
    // A reference, so it follows the speed through the button presses below.
    const uint8_t& speed = g_RideConstruction.m_Selection.m_BrakeSpeed;
    // More presses than the range needs, so the last ones push against the limit and must neither
    // pass it nor wrap round.
    for (int i = 0; i < 20; ++i)
        Press(RIDE_CODE_NO_BANK);
    EXPECT_EQ(speed, 30);
    // The shown speed is the stored one times 9 / 4 in whole numbers: 30 * 9 = 270, and 270 / 4
    // gives 67.
    EXPECT_EQ(m_Record.m_SpeedShown, 30 * 9 / 4);
    for (int i = 0; i < 20; ++i)
        Press(RIDE_CODE_BANK_RIGHT);
    EXPECT_EQ(speed, 2);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_FarBank, TRACK_BANK_NONE) << "speed buttons, not banks";
}

// A ghost does not count as track. Ending the session takes it off the map, finds no real piece
// and frees the ride's slot.
TEST_F(RideConstruction, EndLeavesNoGhostAndDemolishesARideWithoutTrack) {
    Start();
    Tap(START_X, START_Y, TRACK_TEST_GROUND);
    ASSERT_NE(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
    ASSERT_GT(GhostElements(), 0);
    ride_construction_end();
    EXPECT_EQ(GhostElements(), 0);
    EXPECT_FALSE(g_RideConstruction.m_Active);
    EXPECT_EQ(ride_construction_get_ride(), RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Type, RIDE_TYPE_NONE);
}

// The counterpart of the test above: with one real piece the ride stays, and only the ghost of the
// next piece goes.
TEST_F(RideConstruction, EndKeepsARideWithTrack) {
    Start();
    Tap(START_X, START_Y, TRACK_TEST_GROUND);
    Press(RIDE_CODE_PLACE);
    ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT);
    ASSERT_GT(GhostElements(), 0) << "the next piece's ghost";
    ride_construction_end();
    EXPECT_EQ(GhostElements(), 0);
    // Type 0 is what Start gave the ride, so this says that it was not demolished.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Type, 0);
    EXPECT_EQ(track_count_ride_pieces(TRACK_TEST_RIDE), 1);
}

TEST_F(RideConstruction, StartEditSelectsTheTrackOrReportsNothing) {
    // No track has been laid yet, so the first edit has nothing to select.
    AddRide(0, GROUPS);
    ride_construction_start_edit(TRACK_TEST_RIDE, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_NOTHING);
    // Two station pieces and a straight in a row leave both ends open. The edit may carry on from
    // either one, so both building states are accepted below.
    track_test_lay(TRACK_TEST_RIDE, {1, 1, 0}, {START_X, START_Y, TRACK_TEST_GROUND, 0});
    ride_construction_start_edit(TRACK_TEST_RIDE, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_TRUE(g_RideConstruction.m_Active);
    EXPECT_TRUE(g_RideConstruction.m_State == RIDE_CONSTRUCTION_FORWARDS ||
                g_RideConstruction.m_State == RIDE_CONSTRUCTION_BACKWARDS)
        << int(g_RideConstruction.m_State);
}

// Editing a ride that is not closed (testing, a train stuck on it) is refused and leaves no
// construction behind: the refused edit kept the ride as the one being built, so its status
// could not be changed any more (a ride being built keeps its status) and it could never be
// closed and edited.
TEST_F(RideConstruction, ARefusedEditLeavesTheRideFreeToClose) {
    AddRide(0, GROUPS);
    track_test_lay(TRACK_TEST_RIDE, {1, 1, 0}, {START_X, START_Y, TRACK_TEST_GROUND, 0});
    // A reference into the park, so the status read at the end is the one the command has changed.
    Ride& ride = g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE];
    ride.m_Status = RIDE_STATUS_TESTING;
    m_Record.m_Result = RIDE_CONSTRUCTION_RESULT_NOTHING;
    ride_construction_start_edit(TRACK_TEST_RIDE, &m_Record);
    EXPECT_LT(m_Record.m_Result, 0);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_RIDE_MUST_BE_CLOSED);
    // Both traces of the refused session are checked. Either the active flag or the remembered
    // ride could go on marking the ride as being built.
    EXPECT_FALSE(g_RideConstruction.m_Active);
    EXPECT_EQ(ride_construction_get_ride(), RIDE_CONSTRUCTION_NO_RIDE);
    // This goes through the ordinary command, which refuses a ride under construction. Success
    // here shows that the refused edit let go of it.
    EXPECT_NE(execute_game_command(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, GAME_COMMAND_FLAG_APPLY, TRACK_TEST_RIDE,
                                   RIDE_STATUS_CLOSED, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(ride.m_Status, RIDE_STATUS_CLOSED);
    // Closed, the same edit goes ahead.
    ride_construction_start_edit(TRACK_TEST_RIDE, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_EQ(ride_construction_get_ride(), TRACK_TEST_RIDE);
}

}  // namespace

namespace {

// A locator naming a map element, as a pick leaves it.
Locator element_locator(TileElement* e, int x, int y) {
    // Carries the element twice over: as a pointer, and as a key of its position and some of its
    // bytes. The two must describe the same element, so the key is read from the element itself.
    Locator l{};
    l.m_Id = LOCATOR_KIND_RIDE;
    l.m_ElementFlag = 1;
    l.m_Key.m_X = int16_t(x);
    l.m_Key.m_Y = int16_t(y);
    // An element stores its height in units of 8, so a base of 14 becomes a z of 112.
    l.m_Key.m_Z = int16_t(tile_element_get_base(e) * 8);
    l.m_Key.m_Byte0 = tile_element_get_byte(e, 0);
    // Element bytes 4 to 7 go to indexes 0 to 3 of the key.
    for (int i = 0; i < 4; ++i)
        l.m_Key.m_Bytes4To7[i] = tile_element_get_byte(e, 4 + i);
    l.m_Pointer = e;
    return l;
}

TEST_F(RideConstruction, SelectingAPickedPieceOfAClosedRide) {
    AddRide(0, GROUPS);
    const TrackCursor start{START_X, START_Y, TRACK_TEST_GROUND, 0};
    track_test_lay(TRACK_TEST_RIDE, track_test_circuit_types(), start);
    // Finds the first piece laid, a station piece of type 1, at the cursor the circuit started
    // from.
    TileElement* station = track_test_block(TRACK_TEST_RIDE, TRACK_SET_STANDARD, 1, start);
    ASSERT_NE(station, nullptr);
    const Locator picked = element_locator(station, START_X, START_Y);
    EXPECT_EQ(ride_construction_ride_of_element(picked), TRACK_TEST_RIDE);
    ride_construction_select_locator(picked, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_DONE);
    EXPECT_TRUE(g_RideConstruction.m_Active);
    EXPECT_EQ(m_Record.m_Ride, TRACK_TEST_RIDE);
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_SELECTED) << "a closed circuit has no open end";
    EXPECT_EQ(g_RideConstruction.m_X, START_X);
    // An open ride is refused with its reason; nothing picked finds no ride.
    g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Status = RIDE_STATUS_OPEN;
    // The same locator named the ride while it was closed. The element has not changed; the ride's
    // status alone makes the difference.
    EXPECT_EQ(ride_construction_ride_of_element(picked), RIDE_CONSTRUCTION_NO_RIDE);
    Locator none{};
    EXPECT_EQ(ride_construction_ride_of_element(none), RIDE_CONSTRUCTION_NO_RIDE);
    ride_construction_select_locator(none, &m_Record);
    EXPECT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_NOTHING);
    // The session from the first selection was still active, so choosing nothing also ends a
    // running construction.
    EXPECT_FALSE(g_RideConstruction.m_Active);
}

}  // namespace

namespace {

TEST_F(RideConstruction, HeightStepsMoveTheGhostAndFindTheNeighbours) {
    Start();
    Tap(START_X, START_Y, TRACK_TEST_GROUND);
    ASSERT_NE(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
    // Sent without a refresh, so the request itself has to take up the old ghost, put down the new
    // one and work out the heights above and below.
    ride_construction_button(RIDE_CODE_HEIGHT_UP);
    EXPECT_EQ(g_RideConstruction.m_Z, TRACK_TEST_GROUND + 16);
    EXPECT_NE(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
    // Both neighbours are 16 away from the new height: from ground + 16 that is ground + 32 above
    // and the ground below.
    EXPECT_EQ(m_Record.m_AboveHeight, TRACK_TEST_GROUND + 32);
    EXPECT_EQ(m_Record.m_BelowHeight, TRACK_TEST_GROUND);
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_HEIGHT_DOWN], 1);
    ride_construction_button(RIDE_CODE_HEIGHT_DOWN);
    EXPECT_EQ(g_RideConstruction.m_Z, TRACK_TEST_GROUND);
    // Moving the ghost removes it for a moment. The ride has no real track then, and it must not
    // be demolished for that as it would be at the end of a session.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Type, 0);
    int ghosts = 0;
    // Looks along the row from two tiles before the start to two after. A station piece covers one
    // tile, so a second ghost would be one left over from a height step.
    for (int x = START_X - 64; x <= START_X + 64; x += 32)
        for (TileElement* e = map_get_first_element_at(x, START_Y); e; e = map_next_element(e))
            ghosts += tile_element_is_ghost(e) ? 1 : 0;
    EXPECT_EQ(ghosts, 1) << "one ghost at a time";
}

}  // namespace
