/*
 * Runs the staff state handlers on a test map and checks the state, counters and map data they
 * leave. The fixture hires members through the real hire command, then sets them up as patrolling
 * on a chosen tile; tests call one staff function directly or step peep_call_state_handler until a
 * state ends. The mechanic fixture adds a small ride with an exit, a path and a one-car train.
 * Game state is global, so tests that loop over cases remove the sprites and elements that could
 * disturb the next case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/map/plugin.h"
#include "game/map/plugin_internal.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_behaviour.h"
#include "game/peeps/staff_patrol.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int TX = 40;
constexpr int TY = 40;
constexpr uint16_t ADDITION_BIN = 0x0001;

struct StaffBehaviourTest : PeepTest {
    void SetUp() override {
        PeepTest::SetUp();
        plugin_data_init();
        // Patrol areas are cleared so that one set by an earlier test cannot limit where members
        // here may go.
        staff_reset_patrol_areas();
    }
    void TearDown() override {
        plugin_data_init();
        PeepTest::TearDown();
    }

    // A patrolling member of `type` at the centre of tile (tx, ty), at the ground.
    static Peep& Staff(int type, int tx = TX, int ty = TY, uint8_t next_flags = 0) {
        // Stays -1 unless the command reports the index of the new sprite through its out pointer,
        // which is how a failed hire is noticed.
        int32_t sprite = -1;
        execute_game_command(GAME_COMMAND_HIRE_STAFF, tx * 32 + 16, ty * 32 + 16, GAME_COMMAND_FLAG_APPLY, Ground() * 8,
                             type, 0, 0, &sprite, nullptr);
        EXPECT_GE(sprite, 0);
        Peep& p = *peep_of(sprite_get(sprite));
        p.m_State = PEEP_STATE_PATROLLING;
        // These fields name the tile the member stands on. Heights here are in steps of 8 units,
        // while the command above took the height in units.
        p.m_NextX = uint16_t(tx * 32);
        p.m_NextY = uint16_t(ty * 32);
        p.m_NextZ = uint8_t(Ground());
        p.m_NextFlags = next_flags;
        // With the destination at the current position there is no walk left to finish, so the
        // first handler call can already choose new work.
        p.m_DestX = p.m_X;
        p.m_DestY = p.m_Y;
        p.m_DestTolerance = 10;
        p.m_Direction = 2;
        return p;
    }
    static SpriteRecord* Litter(int x, int y, int z) {
        SpriteRecord* litter = sprite_allocate(0);
        EXPECT_NE(litter, nullptr);
        sprite_move_to_list(litter, SPRITE_LIST_LITTER);
        litter->m_Kind = SPRITE_KIND_LITTER;
        sprite_move(litter, x, y, z);
        return litter;
    }
    static void AddAddition(TileElement* path, uint16_t flags) {
        // Empties the plugin slots first, so that slot 0 is free again when a test calls this once
        // per case.
        plugin_data_init();
        const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION];
        auto* data = static_cast<uint8_t*>(std::calloc(1, length));
        // Only the low byte of the flags is written, so a flag above 0xFF would be lost.
        data[PATH_ADDITION_FLAGS] = uint8_t(flags);
        ObjectHeader header;
        header.m_Flags = OBJECT_TYPE_PATH_ADDITION;
        plugin_install_in_slot(OBJECT_TYPE_PATH_ADDITION, 0, data, length, header);
        // Additions on a path are numbered from 1, with 0 for none, so 1 means slot 0.
        path_element_set_addition(path, 1);
    }
    // Runs the member's handler until it leaves `state` (at most `limit` calls).
    static int RunWhile(Peep& p, uint8_t state, int limit = 2000) {
        int calls = 0;
        // The limit keeps a state that never ends from hanging the test; the callers check the
        // state afterwards.
        while (p.m_State == state && calls < limit) {
            peep_call_state_handler(p);
            ++calls;
        }
        return calls;
    }
    // The search for litter depends on the scenario ticks plus the member's index. This makes the
    // sum 0x200 whatever the index is: index 7 gives 505 ticks. The mask keeps an index above
    // 0x200 within 16 bits.
    static void SweepPhase(const Peep& p) { g_GameState.m_Park.m_ScenarioTicks = (0x200u - p.m_Index) & 0xFFFF; }
};

// ---- Handyman ----

TEST_F(StaffBehaviourTest, LitterInSightIsAimedAt) {
    struct Case {
        int m_Dx, m_Dy, m_Dz;
        int m_Direction;
    };
    // Sight reaches 96 units along an axis and 10 units in height, both included; 97 and 11 give
    // -1. The first four offsets also fix the direction numbers used throughout: 0 is -x, 1 is +y,
    // 2 is +x and 3 is -y.
    const Case cases[] = {
        {96, 0, 0, 2}, {97, 0, 0, -1}, {-96, 0, 0, 0}, {0, 96, 0, 1}, {0, -96, 0, 3}, {56, 0, 10, 2}, {56, 0, 11, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Dx << "," << c.m_Dy << "," << c.m_Dz);
        Peep& h = Staff(STAFF_TYPE_HANDYMAN);
        SweepPhase(h);
        SpriteRecord* litter = Litter(h.m_X + c.m_Dx, h.m_Y + c.m_Dy, h.m_Z + c.m_Dz);
        EXPECT_EQ(staff_handyman_litter_aim(h), c.m_Direction);
        // Both sprites go, or the next member could aim at litter from this case.
        sprite_remove(litter);
        sprite_remove(peep_sprite(h));
    }
}

// Starts from a setup that works, then breaks one condition at a time and restores it before the
// next, so that each -1 has a single cause.
TEST_F(StaffBehaviourTest, LitterAimNeedsOrdersPhaseAndNoTrackAhead) {
    Peep& h = Staff(STAFF_TYPE_HANDYMAN);
    Litter(h.m_X + 64, h.m_Y, h.m_Z);
    SweepPhase(h);
    EXPECT_EQ(staff_handyman_litter_aim(h), 2);
    g_GameState.m_Park.m_ScenarioTicks = (100u - h.m_Index) & 0xFFFF;
    EXPECT_EQ(staff_handyman_litter_aim(h), -1);
    SweepPhase(h);
    h.m_TargetTimer = STAFF_ORDER_MOW;
    EXPECT_EQ(staff_handyman_litter_aim(h), -1);
    h.m_TargetTimer = STAFF_ORDER_SWEEP;
    // The height is rounded down to an even step: a member at 112 units gives (112 + 8) / 8 = 15,
    // and so 14.
    AddElement(TX - 1, TY, TILE_ELEMENT_KIND_TRACK, ((h.m_Z + 8) / 8) & ~1);
    EXPECT_EQ(staff_handyman_litter_aim(h), -1);
}

TEST_F(StaffBehaviourTest, GrassBesideASlopedPathOnMatchingLand) {
    struct Case {
        int m_LandSlope;
        uint8_t m_RideTime;
        uint8_t m_Expected;
    };
    // The job needs both land slope 12 and a m_RideTime of 12; a different slope or a time of 11
    // gives 255, which means no grass was found.
    const Case cases[] = {{12, 12, 0}, {9, 12, 255}, {0, 12, 255}, {12, 11, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_LandSlope);
        PeepTest::SetUpOwnership();
        for (int d = -1; d <= 1; ++d)
            for (int e = -1; e <= 1; ++e)
                surface_element_set_grass(map_get_surface_element_at((TX + d) * 32, (TY + e) * 32), 0);
        // The one tile of long grass lies towards -x, which is why the matching case expects
        // direction 0. The loop above cuts its neighbours, so no other tile can be picked.
        surface_element_set_grass(map_get_surface_element_at((TX - 1) * 32, TY * 32), 6);
        surface_element_set_slope(map_get_surface_element_at(TX * 32, TY * 32), c.m_LandSlope);
        // The map lasts through all the cases, so only the first one has to add the path.
        TileElement* path = FindPath(TX, TY, Ground());
        if (path == nullptr)
            path = AddPath(TX, TY, 0x0F, -1, 0);
        Peep& h = Staff(STAFF_TYPE_HANDYMAN, TX, TY, PEEP_NEXT_SLOPED);
        h.m_TargetTimer = STAFF_ORDER_MOW;
        h.m_RideTime = c.m_RideTime;
        // Has to run before the search, which takes no directions as an argument; the allowed set
        // is kept as shared state.
        staff_get_allowed_directions(h, TX * 32, TY * 32);
        EXPECT_EQ(staff_handyman_find_grass(h), c.m_Expected);
        sprite_remove(peep_sprite(h));
    }
}

TEST_F(StaffBehaviourTest, BinSidesAndEmptying) {
    struct Case {
        int m_Edges;
        int m_Status;
        int m_Side;  // -1: no job
    };
    // Side j's fill bits are bits 2j and 2j + 1; 0 is full, 3 empty.
    const Case cases[] = {{0x05, 0x33, 1}, {0x06, 0x33, 3}, {0x0A, 0x33, -1}, {0x00, 0xFF, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Side);
        TileElement* path = FindPath(TX, TY, Ground());
        if (path == nullptr)
            path = AddPath(TX, TY, 0);
        path_element_set_edges(path, c.m_Edges);
        AddAddition(path, ADDITION_BIN);
        path_element_set_addition_status(path, c.m_Status);
        Peep& h = Staff(STAFF_TYPE_HANDYMAN);
        h.m_TargetTimer = STAFF_ORDER_EMPTY_BINS;
        // One call is enough to take the job or pass it by.
        peep_call_state_handler(h);
        if (c.m_Side < 0) {
            EXPECT_NE(h.m_State, PEEP_STATE_EMPTYING_BIN);
            sprite_remove(peep_sprite(h));
            continue;
        }
        ASSERT_EQ(h.m_State, PEEP_STATE_EMPTYING_BIN);
        EXPECT_EQ(h.m_StateVar, c.m_Side);
        RunWhile(h, PEEP_STATE_EMPTYING_BIN);
        EXPECT_EQ(h.m_State, PEEP_STATE_LANDED);
        // Only the two bits of the emptied side are read; they must be back at 3.
        EXPECT_EQ((path_element_get_addition_status(path) >> (2 * c.m_Side)) & 3, 3);
        EXPECT_EQ(staff_counter(h, STAFF_COUNTER_BINS), 1);
        sprite_remove(peep_sprite(h));
    }
}

TEST_F(StaffBehaviourTest, WateringIncludesDiagonals) {
    constexpr int SLOT = 0;
    SmallSceneryObject tree_object;
    tree_object.flags = SMALL_SCENERY_FLAG_NEEDS_WATER;
    scenery_test_small_object(SLOT, tree_object);
    struct Case {
        int m_Dx, m_Dy;
        int m_Age;
        int m_Direction;  // -1: no job
    };
    // A plant on a neighbouring tile is watered from age 40, a diagonal one only from 55.
    // Directions 4 to 7 are the diagonals: (1, 1) is 5 and (-1, -1) is 7.
    const Case cases[] = {{1, 0, 40, 2}, {1, 0, 39, -1}, {1, 1, 55, 5}, {1, 1, 54, -1}, {-1, -1, 60, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Direction);
        TileElement* tree = AddElement(TX + c.m_Dx, TY + c.m_Dy, TILE_ELEMENT_KIND_SMALL_SCENERY);
        small_scenery_element_set_slot(tree, SLOT);
        small_scenery_element_set_age(tree, c.m_Age);
        Peep& h = Staff(STAFF_TYPE_HANDYMAN, TX, TY, PEEP_NEXT_SURFACE);
        h.m_TargetTimer = STAFF_ORDER_WATER;
        peep_call_state_handler(h);
        if (c.m_Direction < 0) {
            EXPECT_NE(h.m_State, PEEP_STATE_WATERING);
        } else {
            ASSERT_EQ(h.m_State, PEEP_STATE_WATERING);
            EXPECT_EQ(h.m_StateVar, c.m_Direction);
            RunWhile(h, PEEP_STATE_WATERING);
            // Watering sets the age back to 0, so the plant is no longer due.
            EXPECT_EQ(small_scenery_element_get_age(tree), 0);
            EXPECT_EQ(staff_counter(h, STAFF_COUNTER_GARDENS), 1);
        }
        // A plant left standing could give the next member a job its case does not expect.
        map_remove_element(tree);
        sprite_remove(peep_sprite(h));
    }
}

TEST_F(StaffBehaviourTest, OutsideItsAreaAHandymanStillSteps) {
    AddPath(TX, TY, 0x0F);
    Peep& h = Staff(STAFF_TYPE_HANDYMAN);
    // The toggle names no member, so it has to come between selecting one and ending the tool. The
    // tile at 4000, 4000 is far from the member at 1296, 1296, which leaves him outside his own
    // area.
    staff_patrol_tool_select(h.m_Index);
    staff_toggle_patrol_tile(4000, 4000);
    staff_patrol_tool_end();
    // Without orders there is no litter, grass or other work to steer him.
    h.m_TargetTimer = 0;
    EXPECT_EQ(staff_handyman_choose_direction(h), 1);
    // All four path edges stay open (15), because limiting him to his area would leave no way to
    // go.
    EXPECT_EQ(staff_allowed_directions(), 15);
    EXPECT_NE(h.m_DestX == TX * 32 + 16 && h.m_DestY == TY * 32 + 16, true);
}

// ---- Mechanic ----

// A ride of three station pieces (50..52, 50) facing -x, its exit on (50, 51) facing the
// path on (50, 52), and a train of one car on the first piece.
struct StaffMechanicTest : StaffBehaviourTest {
    static constexpr int RIDE = 0;
    static constexpr int SX = 50;
    static constexpr int SY = 50;

    void SetUp() override {
        StaffBehaviourTest::SetUp();
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        r.m_Type = 72;
        r.m_Status = RIDE_STATUS_OPEN;
        // Tiles are packed with x in the low byte and y in the high byte: 50 | 50 << 8 is 12850.
        r.m_StationStarts[0] = uint16_t(SX | SY << 8);
        r.m_StationHeights[0] = uint8_t(Ground());
        r.m_Exits[0] = uint16_t(SX | (SY + 1) << 8);
        r.m_NumStations = 1;
        for (int i = 0; i < 3; ++i) {
            TileElement* t = AddElement(SX + i, SY, TILE_ELEMENT_KIND_TRACK);
            track_element_set_type(t, 1);
            track_element_set_ride(t, RIDE);
            track_element_set_direction(t, 0);
        }
        TileElement* exit = AddElement(SX, SY + 1, TILE_ELEMENT_KIND_ENTRANCE);
        entrance_element_set_entrance_kind(exit, ENTRANCE_KIND_RIDE_EXIT);
        entrance_element_set_ride(exit, RIDE);
        entrance_element_set_station(exit, 0);
        entrance_element_set_direction(exit, 3);
        // Edge bit 3 points to -y, from the path towards the exit.
        AddPath(SX, SY + 2, 0x08);
        SpriteRecord* car = sprite_allocate(0);
        ASSERT_NE(car, nullptr);
        sprite_move_to_list(car, SPRITE_LIST_VEHICLES);
        car->m_Kind = SPRITE_KIND_VEHICLE;
        Vehicle& v = *reinterpret_cast<Vehicle*>(car);
        // The track type sits above two direction bits, so this is type 1, direction 0, the same
        // as the pieces laid above.
        v.m_TrackTypeDir = 1 << 2;
        v.m_NextCar = SPRITE_INDEX_NONE;
        // Both faults are set from the start, so that the repair test can show they are gone at
        // the end.
        v.m_UpdateFlags = VEHICLE_UPDATE_RESTRAINTS_STUCK | VEHICLE_UPDATE_MALFUNCTION;
        sprite_move(car, SX * 32 + 16, SY * 32 + 16, Ground() * 8);
        r.m_Trains[0] = car->m_Index;
        r.m_NumTrains = 1;
        m_Car = &v;
    }

    // Puts the mechanic on the exit tile, facing the station, with sub-state 0, so that the first
    // handler call picks the opening step of the job.
    Peep& Mechanic(uint8_t state) {
        Peep& m = Staff(STAFF_TYPE_MECHANIC, SX, SY + 1);
        m.m_State = state;
        m.m_SubState = 0;
        m.m_CurrentRide = RIDE;
        m.m_CurrentStation = 0;
        m.m_Direction = 3;
        return m;
    }
    static Ride& TheRide() { return g_GameState.m_Park.m_Rides[RIDE]; }

    // The steps the member runs through until it leaves `state`.
    static std::vector<int> Steps(Peep& m, uint8_t state) {
        std::vector<int> steps;
        for (int calls = 0; m.m_State == state && calls < 20000; ++calls) {
            peep_call_state_handler(m);
            // A step that lasts many calls is listed once, and one that begins and ends within a
            // single call is not seen. The sub-state left over after the state changes is not
            // recorded either.
            if (m.m_State == state && (steps.empty() || steps.back() != m.m_SubState))
                steps.push_back(m.m_SubState);
        }
        return steps;
    }

    Vehicle* m_Car = nullptr;
};

TEST_F(StaffMechanicTest, RepairStepsByReason) {
    // Reasons 1 to 5 go to the car (step 1) and then do one step of their own, which does not
    // follow the reason's number: reason 2 does step 4 and reason 3 does step 3. Reason 6 works at
    // the station ends, and reasons 0 and 7 take the longer round of an inspection. All finish
    // with 12, 13 and 14.
    struct Case {
        uint8_t m_Reason;
        std::vector<int> m_Steps;
    };
    const Case cases[] = {
        {0, {7, 8, 9, 10, 12, 13, 14}},   {1, {1, 2, 12, 13, 14}},
        {2, {1, 4, 12, 13, 14}},          {3, {1, 3, 12, 13, 14}},
        {4, {1, 5, 12, 13, 14}},          {5, {1, 6, 12, 13, 14}},
        {6, {9, 11, 12, 13, 14}},         {7, {7, 8, 9, 10, 12, 13, 14}},
        {200, {7, 8, 9, 10, 12, 13, 14}},  // a loaded reason past the table reads as an inspection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Reason));
        TheRide().m_BreakdownReason = c.m_Reason;
        // Set again for each case, since starting a repair moves the status on to fixing.
        TheRide().m_MechanicStatus = RIDE_MECHANIC_HEADING;
        Peep& m = Mechanic(PEEP_STATE_FIXING);
        EXPECT_EQ(Steps(m, PEEP_STATE_FIXING), c.m_Steps);
        EXPECT_EQ(m.m_State, PEEP_STATE_FALLING);
        EXPECT_EQ(staff_counter(m, STAFF_COUNTER_RIDES_FIXED), 1);
        sprite_remove(peep_sprite(m));
    }
    // Working on the car mended it.
    EXPECT_EQ(m_Car->m_UpdateFlags & (VEHICLE_UPDATE_RESTRAINTS_STUCK | VEHICLE_UPDATE_MALFUNCTION), 0);
}

TEST_F(StaffMechanicTest, FarStationEndComesFirstForReasonSix) {
    // With the last piece at x 52, the target is 52 * 32 + 16 - 12 = 1668.
    TheRide().m_BreakdownReason = 6;
    Peep& m = Mechanic(PEEP_STATE_FIXING);
    peep_call_state_handler(m);
    ASSERT_EQ(m.m_SubState, 9);
    // The last piece backwards from the start, short of its centre by the station offset.
    EXPECT_EQ(m.m_DestX, (SX + 2) * 32 + 16 - 12);
    EXPECT_EQ(TheRide().m_MechanicStatus, RIDE_MECHANIC_FIXING);
}

TEST_F(StaffMechanicTest, ReasonOneGoesToTheCarFirst) {
    TheRide().m_BreakdownReason = 1;
    Peep& m = Mechanic(PEEP_STATE_FIXING);
    peep_call_state_handler(m);
    ASSERT_EQ(m.m_SubState, 1);
    // 12 units short of the car along its direction (-x).
    EXPECT_EQ(m.m_DestX, SX * 32 + 16 + 12);
    EXPECT_EQ(m.m_DestY, SY * 32 + 16);
}

TEST_F(StaffMechanicTest, InspectionCountsAndEnds) {
    TheRide().m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
    Peep& m = Mechanic(PEEP_STATE_INSPECTING);
    // The same round as a repair for reason 0, but without step 13.
    EXPECT_EQ(Steps(m, PEEP_STATE_INSPECTING), (std::vector<int>{7, 8, 9, 10, 12, 14}));
    EXPECT_EQ(staff_counter(m, STAFF_COUNTER_RIDES_INSPECTED), 1);
    EXPECT_EQ(staff_counter(m, STAFF_COUNTER_RIDES_FIXED), 0);
}

TEST_F(StaffMechanicTest, InspectionWithoutAnExitClearsTheRequest) {
    // Leaves the ride with only an entrance. The mechanic does not use that instead: a single call
    // ends the job and drops the request.
    TheRide().m_Exits[0] = RIDE_TILE_NONE;
    TheRide().m_Entrances[0] = uint16_t(SX | (SY + 1) << 8);
    TheRide().m_MechanicStatus = RIDE_MECHANIC_HEADING;
    TheRide().m_Lifecycle |= RIDE_LIFECYCLE_INSPECTION_DUE;
    Peep& m = Mechanic(PEEP_STATE_HEADING_TO_INSPECT);
    peep_call_state_handler(m);
    EXPECT_EQ(m.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(TheRide().m_Lifecycle & RIDE_LIFECYCLE_INSPECTION_DUE, 0u);
}

TEST_F(StaffMechanicTest, AMechanicThatCannotArriveGivesUp) {
    // A path of its own in a ring of land the park does not own.
    for (int ty = 19; ty <= 21; ++ty)
        for (int tx = 19; tx <= 22; ++tx)
            if (ty != 20 || tx == 19 || tx == 22)
                surface_element_set_ownership(map_get_surface_element_at(tx * 32, ty * 32), 0);
    // The only two tiles within the ring that stay owned, so the mechanic can walk to and fro but
    // never reach the ride.
    Route({{20, 20}, {21, 20}});
    TheRide().m_MechanicStatus = RIDE_MECHANIC_HEADING;
    Peep& m = Staff(STAFF_TYPE_MECHANIC, 20, 20);
    m.m_State = PEEP_STATE_ANSWERING;
    m.m_SubState = 2;
    m.m_CurrentRide = RIDE;
    m.m_CurrentStation = 0;
    m.m_NextInQueue = 0;
    for (int i = 0; i < STAFF_MECHANIC_GIVE_UP_STEPS; ++i)
        staff_update_answering(m);
    EXPECT_EQ(m.m_State, PEEP_STATE_ANSWERING);
    // The limit itself is still allowed; the call after it ends the attempt. The ride goes back to
    // calling, so that a mechanic can be sent again.
    staff_update_answering(m);
    EXPECT_EQ(m.m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(TheRide().m_MechanicStatus, RIDE_MECHANIC_CALLING);
    EXPECT_TRUE(TheRide().m_WindowRefresh & RIDE_REFRESH_MAINTENANCE);
}

TEST_F(StaffMechanicTest, AnsweringWalksIntoTheExit) {
    TheRide().m_MechanicStatus = RIDE_MECHANIC_HEADING;
    TheRide().m_BreakdownReason = 1;
    Peep& m = Staff(STAFF_TYPE_MECHANIC, SX, SY + 2);
    m.m_State = PEEP_STATE_ANSWERING;
    m.m_SubState = 0;
    m.m_CurrentRide = RIDE;
    m.m_CurrentStation = 0;
    m.m_Direction = 3;
    for (int i = 0; i < 2000 && m.m_State == PEEP_STATE_ANSWERING; ++i)
        staff_update_answering(m);
    EXPECT_EQ(m.m_State, PEEP_STATE_FIXING);
    // Sub-state 0 is where the repair tests above begin, so answering hands over exactly the start
    // they assume.
    EXPECT_EQ(m.m_SubState, 0);
}

// ---- Entertainer and security guard ----

TEST_F(StaffBehaviourTest, EntertainerCheersGuestsNearby) {
    Peep& e = Staff(STAFF_TYPE_ENTERTAINER);
    struct Case {
        int m_Dx;
        uint8_t m_State;
        uint8_t m_Target;
        uint8_t m_Expected;
    };
    // Range is 96 units, included. A walking guest gains 4 and a queuing one 3, a sitting guest
    // nothing, and 251 + 4 just reaches the byte's top value, 255.
    const Case cases[] = {
        {96, PEEP_STATE_WALKING, 100, 104}, {97, PEEP_STATE_WALKING, 100, 100}, {0, PEEP_STATE_QUEUING, 100, 103},
        {0, PEEP_STATE_WALKING, 251, 255},  {0, PEEP_STATE_SITTING, 100, 100},
    };
    std::vector<Peep*> guests;
    // All the guests stand there together, so that a single search has to sort them out.
    for (const Case& c : cases) {
        Peep& g = AddGuest(TX, TY);
        sprite_move(peep_sprite(g), e.m_X + c.m_Dx, e.m_Y, e.m_Z);
        g.m_State = c.m_State;
        g.m_HappinessTarget = c.m_Target;
        g.m_TimeInQueue = 150;
        guests.push_back(&g);
    }
    staff_entertainer_find_guests(e);
    for (size_t i = 0; i < guests.size(); ++i)
        EXPECT_EQ(guests[i]->m_HappinessTarget, cases[i].m_Expected) << i;
    EXPECT_EQ(guests[2]->m_TimeInQueue, 0);
}

TEST_F(StaffBehaviourTest, SecurityGuardLooksByState) {
    Peep& s = Staff(STAFF_TYPE_SECURITY);
    staff_update_security_sprite(s);
    EXPECT_EQ(s.m_SpriteSet, 23);
    s.m_State = PEEP_STATE_FALLING;
    // The sprite set follows the state only when this is called: 23 while patrolling, 3 while
    // falling.
    staff_update_security_sprite(s);
    EXPECT_EQ(s.m_SpriteSet, 3);
}

}  // namespace
