#include "game/rides/track_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_selection.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_gforce.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int DIRECTION_STEP_X[4] = {-32, 0, 32, 0};
constexpr int DIRECTION_STEP_Y[4] = {0, 32, 0, -32};
constexpr uint32_t COST_X = 8716;
constexpr int TOWER_GROUP = 20;

std::vector<VehicleMotionPoint> run_points(int type, int direction) {
    std::vector<VehicleMotionPoint> points;
    VehicleMotionRun run = vehicle_motion_data_get(0, type * 4 + direction);
    VehicleMotionPoint p{};
    for (int i = 0; vehicle_motion_point(run, i, p); i++)
        points.push_back(p);
    return points;
}

uint32_t step_cost(const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
    static const uint32_t COST[8] = {0, 8716, 8716, 12327, 6554, 10905, 10905, 13961};
    return COST[(a.m_X != b.m_X ? 1 : 0) | (a.m_Y != b.m_Y ? 2 : 0) | (a.m_Z != b.m_Z ? 4 : 0)];
}

// The run's cost with the step onto its first point from one unit behind the entry.
uint32_t run_cost(const std::vector<VehicleMotionPoint>& points) {
    VehicleMotionPoint behind = points.front();
    behind.m_X = int16_t(behind.m_X + 1);
    uint32_t cost = step_cost(behind, points.front());
    for (size_t i = 1; i < points.size(); i++)
        cost += step_cost(points[i - 1], points[i]);
    return cost;
}

bool unit_step(int ax, int ay, int az, int bx, int by, int bz) {
    int dx = std::abs(ax - bx), dy = std::abs(ay - by), dz = std::abs(az - bz);
    return dx <= 1 && dy <= 1 && dz <= 1 && dx + dy + dz > 0;
}

int heading_difference(int a, int b) {
    int d = (a - b) & 31;
    return d > 16 ? 32 - d : d;
}

std::vector<int> present_types(int set) {
    std::vector<int> types;
    for (int t = 0; t < TRACK_TYPE_COUNT; t++)
        if (track_data_has_piece(set, t))
            types.push_back(t);
    return types;
}

class TrackDataTest : public ::testing::Test {
protected:
    void SetUp() override { track_data_init_motion(); }
};

using TrackDataLookups = TrackDataTest;
using TrackDataKnownValues = TrackDataTest;
using TrackDataJoins = TrackDataTest;
using TrackDataRuns = TrackDataTest;
using TrackDataCensus = TrackDataTest;
using TrackDataFootprints = TrackDataTest;

// ---- Look-ups ----

TEST_F(TrackDataLookups, OutOfRangeAndMissingPiecesAreAbsent) {
    struct Case {
        int m_Set;
        int m_Type;
    };
    for (Case c : {Case{-1, 0}, Case{2, 0}, Case{TRACK_SET_STANDARD, -1}, Case{TRACK_SET_STANDARD, 256},
                   Case{TRACK_SET_FLAT_RIDE, 253}, Case{TRACK_SET_FLAT_RIDE, 255}, Case{TRACK_SET_FLAT_RIDE, 113},
                   Case{TRACK_SET_FLAT_RIDE, 66}}) {
        SCOPED_TRACE(testing::Message() << "set " << c.m_Set << " type " << c.m_Type);
        EXPECT_FALSE(track_data_has_piece(c.m_Set, c.m_Type));
        EXPECT_EQ(track_piece_geometry(c.m_Set, c.m_Type), nullptr);
        EXPECT_EQ(track_piece_profile(c.m_Set, c.m_Type), nullptr);
        EXPECT_EQ(track_piece_blocks(c.m_Set, c.m_Type), nullptr);
        EXPECT_EQ(track_piece_block_count(c.m_Set, c.m_Type), 0);
        EXPECT_EQ(track_piece_block(c.m_Set, c.m_Type, 0), nullptr);
        EXPECT_EQ(track_piece_flags(c.m_Set, c.m_Type), 0);
        EXPECT_EQ(track_block_sides(c.m_Set, c.m_Type, 0), 0);
        EXPECT_EQ(track_block_walls(c.m_Set, c.m_Type, 0), 0);
        EXPECT_EQ(track_piece_price(c.m_Set, c.m_Type), 0);
        EXPECT_EQ(track_follow_defaults(c.m_Set, c.m_Type).m_Forward, TRACK_FOLLOW_NONE);
    }
    EXPECT_EQ(track_piece_length(-1), 0u);
    EXPECT_EQ(track_piece_length(256), 0u);
    EXPECT_EQ(track_alternative_piece(-1), -1);
    EXPECT_EQ(track_alternative_piece(256), -1);
}

TEST_F(TrackDataLookups, BlockIndexesOutsideThePieceAreAbsent) {
    ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, 16), 7);
    EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, 16, -1), nullptr);
    EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, 16, 7), nullptr);
    EXPECT_EQ(track_block_sides(TRACK_SET_STANDARD, 1, 1), 0);
    EXPECT_EQ(track_block_walls(TRACK_SET_STANDARD, 0, 1), 0);
    EXPECT_EQ(track_block_walls(TRACK_SET_STANDARD, 16, 16), 0);
    ASSERT_NE(track_piece_block(TRACK_SET_STANDARD, 16, 6), nullptr);
    EXPECT_EQ(track_piece_blocks(TRACK_SET_STANDARD, 16)[7].m_Index, TRACK_BLOCK_END);
}

TEST_F(TrackDataLookups, FootpathAndDoorReadersAnswerFromTheTables) {
    EXPECT_EQ(track_block_path_connections(TRACK_SET_STANDARD, 1, 0), 0x5A);
    EXPECT_EQ(track_block_path_connections(TRACK_SET_STANDARD, 1, 1), 0);
    TrackDoorData door{};
    ASSERT_TRUE(track_piece_door_data(TRACK_SET_STANDARD, 16, door));
    EXPECT_EQ(door.m_EntryRotation, 0);
    EXPECT_EQ(door.m_ExitRotation, 3);
    EXPECT_FALSE(track_piece_door_data(TRACK_SET_FLAT_RIDE, 113, door));
    int offset = 1;
    bool last = false;
    ASSERT_TRUE(track_block_door_tile(TRACK_SET_STANDARD, 10, 0, offset, last));
    EXPECT_EQ(offset, -16);
    EXPECT_TRUE(last);
    ASSERT_TRUE(track_block_door_tile(TRACK_SET_STANDARD, 16, 5, offset, last));
    EXPECT_FALSE(last);
    EXPECT_FALSE(track_block_door_tile(TRACK_SET_STANDARD, 16, 7, offset, last));
}

TEST_F(TrackDataLookups, MotionLookupsBoundKindIndexAndPoint) {
    EXPECT_EQ(vehicle_motion_data_get(-1, 0).m_Count, 0);
    EXPECT_EQ(vehicle_motion_data_get(VEHICLE_MOTION_KIND_COUNT, 0).m_Count, 0);
    EXPECT_EQ(vehicle_motion_data_get(0, -1).m_Count, 0);
    EXPECT_EQ(vehicle_motion_data_get(0, 4 * 256).m_Count, 0);
    EXPECT_EQ(vehicle_motion_data_get(5, 4 * 52).m_Count, 0);   // beyond kind 5's types
    EXPECT_EQ(vehicle_motion_data_get(3, 4 * 101).m_Count, 0);  // beyond the bullwheels' types
    EXPECT_EQ(vehicle_motion_data_get(9, 16 * 4).m_Points, nullptr);
    VehicleMotionRun run = vehicle_motion_data_get(0, 0);
    ASSERT_GT(run.m_Count, 0);
    VehicleMotionPoint p{};
    EXPECT_FALSE(vehicle_motion_point(run, -1, p));
    EXPECT_FALSE(vehicle_motion_point(run, run.m_Count, p));
    EXPECT_FALSE(vehicle_motion_point(VehicleMotionRun{}, 0, p));
    for (int animation : {-1, 9})
        EXPECT_EQ(vehicle_motion_data_length(animation).m_Frames, nullptr);
    for (int animation = 0; animation < VEHICLE_MOTION_ANIMATION_COUNT; animation++)
        EXPECT_GT(vehicle_motion_data_length(animation).m_Length, 0) << animation;
}

// The golf scripts: every golf run's ordinary points step by at most a unit, instruction
// points carry x 0x8000, and the tee holds the wait, the animation and the hand-over.
TEST_F(TrackDataRuns, GolfScriptsOnTheirPieces) {
    for (int kind = 9; kind <= 14; kind++)
        for (int type : {0, 1, 4, 42, 50, 201, 202, 203, 204, 205}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " type " << type);
            for (int r = 0; r < 4; r++) {
                VehicleMotionRun run = vehicle_motion_data_get(kind, type * 4 + r);
                ASSERT_GT(run.m_Count, 0);
                VehicleMotionPoint p{}, last{};
                bool any = false;
                std::vector<int> instructions, animations;
                for (int i = 0; vehicle_motion_point(run, i, p); i++) {
                    if (p.m_X == -32768) {
                        instructions.push_back(p.m_Y);
                        if (p.m_Y == 4)
                            animations.push_back(p.m_Z & 0xFF);
                        continue;
                    }
                    if (any) {
                        EXPECT_TRUE(unit_step(last.m_X, last.m_Y, last.m_Z, p.m_X, p.m_Y, p.m_Z)) << i;
                    }
                    last = p;
                    any = true;
                }
                const bool player = (kind & 1) == 0;
                if (type == 1 && kind == 9) {
                    // The ball takes the choice as a hold at the next ordinary point, so the
                    // release comes after one: it leaves the tee holding nothing.
                    int last_choice = -1;
                    int release = -1;
                    for (int i = 0; vehicle_motion_point(run, i, p); i++) {
                        if (p.m_X == -32768 && p.m_Y == 7)
                            last_choice = i;
                        if (p.m_X == -32768 && p.m_Y == 6)
                            release = i;
                    }
                    EXPECT_GT(release, last_choice + 1);
                }
                if (type == 1) {
                    // The ball shows as the player stands to swing.
                    const std::vector<int> ball =
                        kind == 9 ? std::vector<int>{4, 2, 7, 7, 6} : std::vector<int>{4, 2, 7, 6};
                    EXPECT_EQ(instructions, player ? (std::vector<int>{1, 4, 5, 2, 7}) : ball);
                    if (!player) {
                        EXPECT_EQ(animations, std::vector<int>{1});
                    }
                } else if (type >= 201) {
                    // A hole: the ball shows and holds it, the player putts and hands over, the
                    // ball lets go and drops out of sight.
                    EXPECT_EQ(instructions, player ? (std::vector<int>{4, 5, 2}) : (std::vector<int>{4, 7, 2, 6, 4}));
                    if (!player) {
                        EXPECT_EQ(animations, (std::vector<int>{1, 0}));
                    }
                } else {
                    EXPECT_TRUE(instructions.empty());
                }
            }
        }
    EXPECT_EQ(vehicle_motion_data_get(9, 16 * 4).m_Count, 0);  // no golf on the large turn
}

TEST_F(TrackDataLookups, NoEntryOfAnyKindIsAnEmptyRun) {
    for (int kind = 0; kind < VEHICLE_MOTION_KIND_COUNT; kind++)
        for (int i = 0; i < 4 * VEHICLE_MOTION_KIND_TYPES[kind]; i++) {
            VehicleMotionRun run = vehicle_motion_data_get(kind, i);
            EXPECT_EQ(run.m_Points == nullptr, run.m_Count == 0) << "kind " << kind << " entry " << i;
        }
}

// ---- Known values ----

TEST_F(TrackDataKnownValues, KnownRowsOfTypes0And5And16) {
    const TrackBlock* straight = track_piece_blocks(TRACK_SET_STANDARD, 0);
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(track_piece_block_count(TRACK_SET_STANDARD, 0), 1);
    EXPECT_EQ(straight[0].m_X, 0);
    EXPECT_EQ(straight[0].m_Y, 0);
    EXPECT_EQ(straight[0].m_Z, 0);
    EXPECT_EQ(straight[0].m_Clearance, 0);
    EXPECT_EQ(straight[0].m_Quadrants, 0x0F);

    ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, 5), 1);
    EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, 5, 0)->m_Clearance, 64);
    EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, 5, 0)->m_Quadrants, 0xCF);

    struct Block {
        int m_X, m_Y, m_Quadrants;
    };
    const Block TURN[] = {{0, 0, 15},    {0, -32, 8},   {-32, 0, 7},   {-32, -32, 13},
                          {-32, -64, 8}, {-64, -32, 7}, {-64, -64, 15}};
    ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, 16), 7);
    for (int i = 0; i < 7; i++) {
        const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, 16, i);
        EXPECT_EQ(b->m_Index, i);
        EXPECT_EQ(b->m_X, TURN[i].m_X) << "block " << i;
        EXPECT_EQ(b->m_Y, TURN[i].m_Y) << "block " << i;
        EXPECT_EQ(b->m_Quadrants, TURN[i].m_Quadrants) << "block " << i;
    }
    EXPECT_EQ(track_piece_geometry(TRACK_SET_STANDARD, 16)->m_ExitX, -64);
    EXPECT_EQ(track_piece_geometry(TRACK_SET_STANDARD, 16)->m_ExitY, -64);
    EXPECT_EQ(track_piece_geometry(TRACK_SET_STANDARD, 17)->m_ExitY, 64);

    // 254 dives from its first tile and ends on a mark beyond its column.
    const int n = track_piece_block_count(TRACK_SET_STANDARD, 254);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, 254, 0)->m_Z, -32);
    const TrackBlock* mark = track_piece_block(TRACK_SET_STANDARD, 254, n - 1);
    EXPECT_EQ(mark->m_X, -96);
    EXPECT_EQ(mark->m_Y, 0);
    EXPECT_EQ(mark->m_Z, -128);
    EXPECT_EQ(mark->m_Clearance, 0);
    EXPECT_EQ(mark->m_Quadrants, 0);
    EXPECT_EQ(mark->m_Flags, 5);
}

TEST_F(TrackDataKnownValues, LengthsPriceWallsAndSides) {
    EXPECT_EQ(track_piece_length(0), 32u);
    EXPECT_EQ(track_piece_length(16), 124u);
    EXPECT_EQ(track_piece_length(17), 124u);
    for (int helix = 91; helix <= 94; helix++)
        EXPECT_EQ(track_piece_length(helix), 248u);
    EXPECT_EQ(track_piece_price(TRACK_SET_STANDARD, 0), 65536);
    EXPECT_EQ(track_block_walls(TRACK_SET_STANDARD, 0, 0), 0x0A);
    for (int station : {1, 2, 3}) {
        EXPECT_EQ(track_block_sides(TRACK_SET_STANDARD, station, 0), 0x5A);
        EXPECT_EQ(track_block_sides(TRACK_SET_FLAT_RIDE, station, 0), 0x1A);
        EXPECT_EQ(track_follow_defaults(TRACK_SET_STANDARD, station).m_Forward, 0x101);
        EXPECT_EQ(track_follow_defaults(TRACK_SET_STANDARD, station).m_Backward, 0x101);
    }
    EXPECT_EQ(track_block_sides(TRACK_SET_STANDARD, 0, 0), 0);
    EXPECT_EQ(track_special_piece_name(100), 1673);
}

// Every piece the special-piece list can offer has a name in the English texts: all but the
// brakes and the booster were unnamed, and the list and its button showed empty rows.
TEST_F(TrackDataKnownValues, EverySpecialPieceHasAName) {
    game_text_unload_language();
    const std::string image = read_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng");
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(load_language_file_bytes(image.data(), image.size()));
    std::set<std::string> names;
    int offered = 0;
    for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
        const TrackPieceProfile* p = track_piece_profile(TRACK_SET_STANDARD, type);
        if (p == nullptr || p->m_Group == 0 || p->m_Group == 32)
            continue;
        ++offered;
        const uint16_t id = track_special_piece_name(type);
        ASSERT_NE(id, 0) << "type " << type;
        char text[64];
        get_string(id, text, sizeof text);
        EXPECT_NE(std::string(text), "") << "type " << type << " text " << id;
        names.insert(text);
    }
    EXPECT_GT(offered, 80);
    EXPECT_GT(names.size(), 60u) << "the pieces are told apart";
    game_text_unload_language();
}

TEST_F(TrackDataKnownValues, AlternativeMap) {
    for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
        int expected = type;
        if (type == 0)
            expected = 68;
        else if (type >= 4 && type <= 17)
            expected = 69 + type - 4;
        else if (type == 38 || type == 39)
            expected = 83 + type - 38;
        else if (type == 42 || type == 43)
            expected = 85 + type - 42;
        EXPECT_EQ(track_alternative_piece(type), expected) << "type " << type;
    }
}

TEST_F(TrackDataKnownValues, AlternativeCopiesShareTheirPiecesShapeButNotTheLift) {
    const int ORIGINALS[] = {0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 38, 39, 42, 43};
    for (int original : ORIGINALS) {
        int copy = track_alternative_piece(original);
        SCOPED_TRACE(testing::Message() << "type " << original << " as " << copy);
        ASSERT_TRUE(track_data_has_piece(TRACK_SET_STANDARD, copy));
        ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, copy),
                  track_piece_block_count(TRACK_SET_STANDARD, original));
        for (int b = 0; b < track_piece_block_count(TRACK_SET_STANDARD, original); b++) {
            const TrackBlock* a = track_piece_block(TRACK_SET_STANDARD, original, b);
            const TrackBlock* c = track_piece_block(TRACK_SET_STANDARD, copy, b);
            EXPECT_EQ(a->m_X, c->m_X);
            EXPECT_EQ(a->m_Y, c->m_Y);
            EXPECT_EQ(a->m_Z, c->m_Z);
        }
        EXPECT_EQ(track_piece_flags(TRACK_SET_STANDARD, copy) & TRACK_FLAG_LIFT_ALLOWED, 0);
        EXPECT_EQ(run_points(copy, 0).size(), run_points(original, 0).size());
    }
    EXPECT_EQ(track_piece_profile(TRACK_SET_STANDARD, 83)->m_Group, 0);
    EXPECT_EQ(track_piece_profile(TRACK_SET_STANDARD, 38)->m_Group, 13);
}

TEST_F(TrackDataKnownValues, ExampleRunAndStraightCost) {
    std::vector<VehicleMotionPoint> points = run_points(0, 0);
    ASSERT_EQ(points.size(), 32u);
    for (int i = 0; i < 32; i++) {
        EXPECT_EQ(points[i].m_X, 31 - i);
        EXPECT_EQ(points[i].m_Y, 16);
        EXPECT_EQ(points[i].m_Z, 0);
        EXPECT_EQ(points[i].m_Direction, 0);
        EXPECT_EQ(points[i].m_Pitch, 0);
        EXPECT_EQ(points[i].m_Bank, 0);
    }
    EXPECT_EQ(run_cost(points), 278912u);
}

// ---- Footprints ----

// The block lists the painters are written against, in list order: tile offset and base.
struct PrintedBlock {
    int m_X, m_Y, m_Z;
};
struct PrintedFootprint {
    int m_Set;
    std::vector<int> m_Types;  // types sharing the list
    std::vector<PrintedBlock> m_Blocks;
    bool m_Mirror;  // the list with every y negated
};

std::vector<PrintedFootprint> printed_footprints() {
    const int S = TRACK_SET_STANDARD;
    const int F = TRACK_SET_FLAT_RIDE;
    std::vector<PrintedBlock> square4;
    for (int i = 0; i < 16; i++)
        square4.push_back({(i / 4) * 32, (i % 4) * 32, 0});
    const std::vector<PrintedBlock> turn3 = {{0, 0, 0},    {0, 32, 0},   {-32, 0, 0}, {-32, 32, 0},
                                             {-32, 64, 0}, {-64, 32, 0}, {-64, 64, 0}};
    const std::vector<PrintedBlock> rising3 = {{0, 0, 0},     {0, 32, 16},   {-32, 0, 16}, {-32, 32, 24},
                                               {-32, 64, 48}, {-64, 32, 32}, {-64, 64, 48}};
    const std::vector<PrintedBlock> falling3 = {{0, 0, 48},    {0, 32, 48},   {-32, 0, 32}, {-32, 32, 24},
                                                {-32, 64, 16}, {-64, 32, 16}, {-64, 64, 0}};
    const std::vector<PrintedBlock> turn2 = {{0, 0, 0}, {0, 32, 0}, {-32, 0, 0}, {-32, 32, 0}};
    const std::vector<PrintedBlock> rising2 = {{0, 0, 0}, {0, 32, 16}, {-32, 0, 16}, {-32, 32, 16}};
    const std::vector<PrintedBlock> falling2 = {{0, 0, 16}, {0, 32, 16}, {-32, 0, 16}, {-32, 32, 0}};
    const std::vector<PrintedBlock> small_up = {{0, 0, 0},    {0, 32, 0}, {-32, 0, 0},  {-32, 32, 0},
                                                {-32, 64, 8}, {0, 64, 8}, {-32, 96, 8}, {0, 96, 8}};
    const std::vector<PrintedBlock> small_down = {{0, 0, 8},    {0, 32, 8}, {-32, 0, 8},  {-32, 32, 8},
                                                  {-32, 64, 0}, {0, 64, 0}, {-32, 96, 0}, {0, 96, 0}};
    std::vector<PrintedBlock> large_up = {{0, 0, 0},     {0, 32, 0},   {-32, 0, 0},   {-32, 32, 0}, {-32, 64, 0},
                                          {-64, 32, 0},  {-64, 64, 0}, {-64, 96, 8},  {-32, 96, 8}, {-64, 128, 8},
                                          {-32, 128, 8}, {0, 128, 8},  {-32, 160, 8}, {0, 160, 8}};
    const std::vector<PrintedBlock> loop = {{0, 0, 0},   {-32, 0, 16},  {-64, 0, 32},  {-32, 0, 120}, {-32, -32, 120},
                                            {0, 0, 120}, {0, -32, 120}, {32, -32, 32}, {0, -32, 16},  {-32, -32, 0}};
    std::vector<PrintedBlock> large_down = large_up;
    for (size_t i = 0; i < large_down.size(); i++)
        large_down[i].m_Z = i < 7 ? 8 : 0;
    return {
        {S, {17, 23}, turn3, false},
        {S, {16, 22}, turn3, true},
        {S, {35}, rising3, false},
        {S, {34}, rising3, true},
        {S, {37}, falling3, false},
        {S, {36}, falling3, true},
        {S, {43, 45}, turn2, false},
        {S, {42, 44}, turn2, true},
        {S, {47}, rising2, false},
        {S, {46}, rising2, true},
        {S, {49}, falling2, false},
        {S, {48}, falling2, true},
        {S, {38}, {{0, 0, 0}, {-32, 0, 0}, {-32, -32, 0}, {-64, -32, 0}}, false},
        {S, {88}, small_up, false},
        {S, {87}, small_up, true},
        {S, {90}, small_down, false},
        {S, {89}, small_down, true},
        {S, {92}, large_up, false},
        {S, {91}, large_up, true},
        {S, {94}, large_down, false},
        {S, {93}, large_down, true},
        {S, {133, 137}, {{0, 0, 0}, {-32, 0, 0}, {-32, -32, 0}, {-64, 0, 0}, {-64, -32, 0}}, false},
        {S, {134, 138}, {{0, 0, 0}, {-32, 0, 0}, {-32, -32, 0}, {-64, 0, 0}, {-64, -32, 0}}, true},
        {S, {135, 139}, {{0, 0, 0}, {-32, 0, 0}, {0, 32, 0}, {-32, 32, 0}, {-64, 32, 0}}, false},
        {S, {136, 140}, {{0, 0, 0}, {0, 32, 0}, {-32, 0, 0}, {-32, 32, 0}, {-32, 64, 0}}, false},
        {S, {103, 105}, turn3, false},
        {F, {95, 119, 122}, {{0, 0, 0}, {-64, 0, 0}, {-32, 0, 0}, {32, 0, 0}}, false},
        {F, {110}, {{0, 0, 0}, {0, 32, 0}, {32, 0, 0}, {32, 32, 0}}, false},
        {F, {116}, {{0, 0, 0}, {-64, 0, 0}, {-32, 0, 0}, {32, 0, 0}, {64, 0, 0}}, false},
        {F,
         {123},
         {{0, 0, 0},
          {-32, -32, 0},
          {-32, 0, 0},
          {-32, 32, 0},
          {0, -32, 0},
          {0, 32, 0},
          {32, -32, 0},
          {32, 32, 0},
          {32, 0, 0}},
         false},
        {F, {111}, square4, false},
        {S, {40}, loop, false},
        {S, {41}, loop, true},
        {S, {52, 53}, {{0, 0, 0}, {-32, 0, 0}, {-64, 0, 16}}, false},
        {S, {54, 55}, {{0, 0, 0}, {-32, 0, -16}, {-64, 0, -16}}, false},
        {S, {56}, {{0, 0, 0}, {-32, 0, 16}, {-64, 0, 32}, {-32, 0, 120}}, false},
        {S, {57}, {{0, 0, -32}, {-32, 0, -120}, {0, 0, -136}, {32, 0, -152}}, false},
        {S, {58}, {{0, 0, 0}, {-32, 0, 24}, {-32, -32, 48}}, false},
        {S, {59}, {{0, 0, 0}, {-32, 0, 24}, {-32, -32, 48}}, true},
        {S, {60}, {{0, 0, -32}, {-32, 0, -56}, {-32, -32, -80}}, false},
        {S, {61}, {{0, 0, -32}, {-32, 0, -56}, {-32, -32, -80}}, true},
        {S, {102, 104}, turn3, true},
        {S, {39}, {{0, 0, 0}, {-32, 0, 0}, {-32, 32, 0}, {-64, 32, 0}}, false},
    };
}

// Vertical pieces of two tiles stand on their origin tile with the exit tile behind it (the
// next piece's origin one step on is the column again); their quarter turns put it to the
// side they turn to.
TEST_F(TrackDataFootprints, VerticalsStandOnTheirOriginTile) {
    struct Case {
        int m_Type;
        int m_Blocks;
        int m_ExitX, m_ExitY;
    };
    for (Case c : {Case{126, 2, 32, 0}, Case{127, 2, 32, 0}, Case{128, 2, 32, 0}, Case{131, 2, 32, 0},
                   Case{129, 1, 0, 0}, Case{130, 1, 0, 0}, Case{125, 2, 32, 0}, Case{214, 2, 32, 0},
                   Case{249, 2, 0, 32}, Case{250, 2, 0, -32}, Case{67, 2, 32, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.m_Type);
        ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, c.m_Type), c.m_Blocks);
        EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, c.m_Type, 0)->m_X, 0);
        EXPECT_EQ(track_piece_block(TRACK_SET_STANDARD, c.m_Type, 0)->m_Y, 0);
        const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, c.m_Type);
        EXPECT_EQ(g->m_ExitX, c.m_ExitX);
        EXPECT_EQ(g->m_ExitY, c.m_ExitY);
        if (c.m_Blocks == 2) {
            const TrackBlock* mark = track_piece_block(TRACK_SET_STANDARD, c.m_Type, 1);
            EXPECT_EQ(mark->m_X, c.m_ExitX);
            EXPECT_EQ(mark->m_Y, c.m_ExitY);
            EXPECT_EQ(mark->m_Z, g->m_ExitHeight);
            EXPECT_EQ(mark->m_Clearance, 0);
            EXPECT_EQ(mark->m_Quadrants, 0);
        }
    }
}

// Every diagonal piece covers the 2 x 2 layout from the corner tile it starts on to the
// opposite one, all four tiles at one height.
TEST_F(TrackDataFootprints, DiagonalPiecesShareTheTwoByTwoLayout) {
    const int X[4] = {0, 0, -32, -32}, Y[4] = {0, 32, 0, 32};
    for (int type = 141; type <= 171; type++) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        ASSERT_EQ(track_piece_block_count(TRACK_SET_STANDARD, type), 4);
        for (int i = 0; i < 4; i++) {
            const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, type, i);
            EXPECT_EQ(b->m_X, X[i]);
            EXPECT_EQ(b->m_Y, Y[i]);
            EXPECT_EQ(b->m_Z, track_piece_block(TRACK_SET_STANDARD, type, 0)->m_Z);
        }
        const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
        EXPECT_EQ(g->m_EntryDirection, TRACK_DIRECTION_DIAGONAL);
        EXPECT_EQ(g->m_ExitDirection, TRACK_DIRECTION_DIAGONAL);
        EXPECT_EQ(g->m_ExitX, -32);
        EXPECT_EQ(g->m_ExitY, 32);
    }
}

// The search for the piece before another looks for a last block on the tile the track
// leaves by, so every piece of the standard set ends its block list on its exit tile.
TEST_F(TrackDataFootprints, TheLastBlockHoldsTheExit) {
    for (int type : present_types(TRACK_SET_STANDARD)) {
        const int count = track_piece_block_count(TRACK_SET_STANDARD, type);
        ASSERT_GT(count, 0) << "type " << type;
        const TrackBlock* last = track_piece_block(TRACK_SET_STANDARD, type, count - 1);
        const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
        EXPECT_EQ(last->m_X, g->m_ExitX) << "type " << type;
        EXPECT_EQ(last->m_Y, g->m_ExitY) << "type " << type;
    }
}

TEST_F(TrackDataFootprints, PrintedBlockListsInOrder) {
    for (const PrintedFootprint& f : printed_footprints())
        for (int type : f.m_Types) {
            SCOPED_TRACE(testing::Message() << "set " << f.m_Set << " type " << type);
            ASSERT_EQ(track_piece_block_count(f.m_Set, type), int(f.m_Blocks.size()));
            for (size_t i = 0; i < f.m_Blocks.size(); i++) {
                const TrackBlock* b = track_piece_block(f.m_Set, type, int(i));
                EXPECT_EQ(b->m_X, f.m_Blocks[i].m_X) << "block " << i;
                EXPECT_EQ(b->m_Y, f.m_Mirror ? -f.m_Blocks[i].m_Y : f.m_Blocks[i].m_Y) << "block " << i;
                EXPECT_EQ(b->m_Z, f.m_Blocks[i].m_Z) << "block " << i;
            }
        }
}

// ---- Joins ----

// Every pair of the same set whose exit and entry profiles agree, in all four directions
// (a diagonal exit only onto a diagonal entry): B placed at A's exit by the placement
// geometry enters at A's exit height on the height grid its flags ask for, and the cars step
// from A's last point onto B's first by a unit, with equal pitch and bank codes and the
// heading within a step.
TEST_F(TrackDataJoins, EveryAllowedPairJoinsInEveryDirection) {
    struct Ends {
        bool m_Has = false;
        VehicleMotionPoint m_First{}, m_Last{};
    };
    std::vector<Ends> ends(size_t(TRACK_TYPE_COUNT) * 4);
    for (int t = 0; t < TRACK_TYPE_COUNT; t++)
        for (int r = 0; r < 4; r++) {
            VehicleMotionRun run = vehicle_motion_data_get(0, t * 4 + r);
            Ends& e = ends[size_t(t * 4 + r)];
            e.m_Has = run.m_Count > 0 && vehicle_motion_point(run, 0, e.m_First) &&
                      vehicle_motion_point(run, run.m_Count - 1, e.m_Last);
        }
    int pairs = 0;
    for (int set = 0; set < TRACK_SET_COUNT; set++) {
        std::vector<int> types = present_types(set);
        for (int a : types) {
            const TrackPieceProfile* pa = track_piece_profile(set, a);
            const TrackPieceGeometry* ga = track_piece_geometry(set, a);
            const bool exit_diagonal = (ga->m_ExitDirection & TRACK_DIRECTION_DIAGONAL) != 0;
            const int z = 64 + ((track_piece_flags(set, a) & TRACK_FLAG_HALF_STEP) ? 8 : 0);
            for (int b : types) {
                const TrackPieceProfile* pb = track_piece_profile(set, b);
                const TrackPieceGeometry* gb = track_piece_geometry(set, b);
                if (pa->m_ExitSlope != pb->m_EntrySlope || pa->m_ExitBank != pb->m_EntryBank ||
                    exit_diagonal != ((gb->m_EntryDirection & TRACK_DIRECTION_DIAGONAL) != 0))
                    continue;
                // A tower's pieces join only one another.
                if ((pa->m_Group == TOWER_GROUP) != (pb->m_Group == TOWER_GROUP))
                    continue;
                const bool half = (track_piece_flags(set, b) & TRACK_FLAG_HALF_STEP) != 0;
                for (int r = 0; r < 4; r++) {
                    pairs++;
                    const int x = 320, y = 320;
                    int ex, ey;
                    track_piece_rotate(ga->m_ExitX, ga->m_ExitY, r, ex, ey);
                    const int d = (r + ga->m_ExitDirection) & 3;  // the world side or diagonal
                    const int bx = x + ex + (exit_diagonal ? 0 : DIRECTION_STEP_X[d]);
                    const int by = y + ey + (exit_diagonal ? 0 : DIRECTION_STEP_Y[d]);
                    const int rb = (d - gb->m_EntryDirection) & 3;
                    const int bz = z + ga->m_ExitHeight - gb->m_EntryHeight;
                    if (((bz % 16) + 16) % 16 != (half ? 8 : 0))
                        ADD_FAILURE() << "set " << set << " " << a << " then " << b << " direction " << r << ": origin "
                                      << bz << " off the height grid";
                    if (set != TRACK_SET_STANDARD)
                        continue;  // the runs are the standard pieces'; flat-ride footprints carry no cars
                    const Ends& ea = ends[size_t(a * 4 + r)];
                    const Ends& eb = ends[size_t(b * 4 + rb)];
                    if (!ea.m_Has || !eb.m_Has)
                        continue;
                    const VehicleMotionPoint& last = ea.m_Last;
                    const VehicleMotionPoint& first = eb.m_First;
                    const bool step = unit_step(x + last.m_X, y + last.m_Y, z + last.m_Z, bx + first.m_X,
                                                by + first.m_Y, bz + first.m_Z);
                    if (!step || last.m_Pitch != first.m_Pitch || last.m_Bank != first.m_Bank ||
                        heading_difference(last.m_Direction, first.m_Direction) > 1)
                        ADD_FAILURE() << a << " then " << b << " direction " << r << ": last (" << x + last.m_X << ", "
                                      << y + last.m_Y << ", " << z + last.m_Z << ") heading " << int(last.m_Direction)
                                      << " pitch " << int(last.m_Pitch) << " bank " << int(last.m_Bank) << ", first ("
                                      << bx + first.m_X << ", " << by + first.m_Y << ", " << bz + first.m_Z
                                      << ") heading " << int(first.m_Direction) << " pitch " << int(first.m_Pitch)
                                      << " bank " << int(first.m_Bank);
                }
            }
        }
    }
    EXPECT_GT(pairs, 1000);
}

// ---- Runs ----

TEST_F(TrackDataRuns, EveryRunStaysOnItsPieceInUnitSteps) {
    for (int type : present_types(TRACK_SET_STANDARD)) {
        std::vector<VehicleMotionPoint> base = run_points(type, 0);
        ASSERT_FALSE(base.empty()) << "type " << type;
        const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
        for (int r = 0; r < 4; r++) {
            SCOPED_TRACE(testing::Message() << "type " << type << " direction " << r);
            std::vector<VehicleMotionPoint> points = run_points(type, r);
            ASSERT_EQ(points.size(), base.size());
            for (size_t i = 0; i < points.size(); i++) {
                const VehicleMotionPoint& p = points[i];
                if (i > 0) {
                    const VehicleMotionPoint& q = points[i - 1];
                    EXPECT_TRUE(unit_step(q.m_X, q.m_Y, q.m_Z, p.m_X, p.m_Y, p.m_Z)) << "point " << i;
                }
                // Over one of the piece's blocks, within its height span.
                bool over = false;
                for (int b = 0; b < track_piece_block_count(TRACK_SET_STANDARD, type); b++) {
                    const TrackBlock* block = track_piece_block(TRACK_SET_STANDARD, type, b);
                    int tx, ty;
                    track_piece_rotate(block->m_X, block->m_Y, r, tx, ty);
                    // A printed base may stand up to a step above the rail. A tower's column
                    // counts the ride type's clearance (24 at most) in its span.
                    const int span = block->m_Clearance + ((block->m_Flags & 5) == 4 ? 24 : 0);
                    if (p.m_X >= tx && p.m_X < tx + 32 && p.m_Y >= ty && p.m_Y < ty + 32 && p.m_Z >= block->m_Z - 8 &&
                        p.m_Z <= block->m_Z + span)
                        over = true;
                }
                EXPECT_TRUE(over) << "point " << i << " (" << p.m_X << ", " << p.m_Y << ", " << p.m_Z << ")";
            }
            // Direction r is direction 0 turned r times.
            for (size_t i = 0; i < points.size(); i++) {
                VehicleMotionPoint p = base[i];
                for (int k = 0; k < r; k++) {
                    int x = p.m_X;
                    p.m_X = p.m_Y;
                    p.m_Y = int16_t(31 - x);
                    p.m_Direction = uint8_t((p.m_Direction + 8) & 31);
                }
                EXPECT_EQ(points[i].m_X, p.m_X);
                EXPECT_EQ(points[i].m_Y, p.m_Y);
                EXPECT_EQ(points[i].m_Z, p.m_Z);
                EXPECT_EQ(points[i].m_Direction, p.m_Direction);
            }
        }
        // Entry and exit on their tiles' edges, in the piece's own frame; a diagonal end on its
        // tile's centre, where diagonal pieces meet.
        SCOPED_TRACE(testing::Message() << "type " << type);
        const VehicleMotionPoint& first = base.front();
        const TrackPieceProfile* profile = track_piece_profile(TRACK_SET_STANDARD, type);
        auto vertical = [](int slope) {
            return slope == TRACK_SLOPE_VERTICAL_UP || slope == TRACK_SLOPE_VERTICAL_DOWN;
        };
        if (vertical(profile->m_EntrySlope) || track_piece_profile(TRACK_SET_STANDARD, type)->m_Group == TOWER_GROUP) {
            EXPECT_LE(std::abs(first.m_X - 16) + std::abs(first.m_Y - 16), 1) << "on the column";
        } else if (g->m_EntryDirection & TRACK_DIRECTION_DIAGONAL) {
            EXPECT_LE(std::abs(first.m_X - 16) + std::abs(first.m_Y - 16), 2);
        } else {
            EXPECT_EQ(first.m_X, 31);
            EXPECT_GE(first.m_Y, 0);
            EXPECT_LE(first.m_Y, 31);
        }
        EXPECT_LE(std::abs(first.m_Z - g->m_EntryHeight), 1);
        const VehicleMotionPoint& last = base.back();
        int lx = last.m_X - g->m_ExitX, ly = last.m_Y - g->m_ExitY;
        if (vertical(profile->m_ExitSlope)) {
            // On the column of the tile beyond the exit tile.
            lx -= DIRECTION_STEP_X[g->m_ExitDirection & 3];
            ly -= DIRECTION_STEP_Y[g->m_ExitDirection & 3];
            EXPECT_LE(std::abs(lx - 16) + std::abs(ly - 16), 1) << "on the column";
        } else if (g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL) {
            EXPECT_LE(std::abs(lx - 16) + std::abs(ly - 16), 2);
        } else {
            EXPECT_TRUE(lx >= 0 && lx < 32 && ly >= 0 && ly < 32);
            const int EDGE[4] = {lx, 31 - ly, 31 - lx, ly};  // distance from the exit side
            EXPECT_EQ(EDGE[g->m_ExitDirection & 3], 0);
        }
        EXPECT_LE(std::abs(last.m_Z - g->m_ExitHeight), 1);
    }
}

// A run's cost is what the cars travel, and the length says how far that is in units of
// a level straight. The three-tile quarter turns keep their given 124: the stepped
// points of their arc cost 133 (left, its lane on the outside) and 131.
TEST_F(TrackDataRuns, CostMatchesTheLength) {
    for (int type : present_types(TRACK_SET_STANDARD)) {
        std::vector<VehicleMotionPoint> points = run_points(type, 0);
        double length = double(track_piece_length(type));
        double travelled = double(run_cost(points)) / COST_X;
        if (type == 172)
            continue;  // the reverser's given 16: its spur is not travelled on
        bool given = type == 16 || type == 17 || type == 81 || type == 82 || (type >= 91 && type <= 94);
        EXPECT_NEAR(travelled, length, length * (given ? 0.1 : 0.03)) << "type " << type;
    }
}

TEST_F(TrackDataRuns, SBendTurnsBackAtPoint48) {
    for (int type : {38, 39}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        std::vector<VehicleMotionPoint> points = run_points(type, 0);
        ASSERT_EQ(points.size(), 96u);
        int sign = type == 38 ? -1 : 1;  // the left S-bend turns left first
        auto signed_heading = [](int h) { return h > 16 ? h - 32 : h; };
        for (size_t i = 1; i < points.size(); i++) {
            int step = signed_heading(points[i].m_Direction) - signed_heading(points[i - 1].m_Direction);
            if (i < 48)
                EXPECT_GE(step * sign, 0) << "point " << i;
            else
                EXPECT_LE(step * sign, 0) << "point " << i;
        }
        EXPECT_NE(signed_heading(points[47].m_Direction), 0);
        EXPECT_EQ(points.front().m_Direction, 0);
        EXPECT_EQ(points.back().m_Direction, 0);
    }
}

// The runs are as long as the pieces' G-force curves imply: the loop's top (its curve's
// tightest point) at 155, the large half loops' at about 311 and the rises over backwards
// about 138 points long, each ending upside down heading back.
TEST_F(TrackDataRuns, LengthsTheCurvesImply) {
    for (int type : {40, 41}) {
        std::vector<VehicleMotionPoint> points = run_points(type, 0);
        int high = 0;
        for (const VehicleMotionPoint& p : points)
            high = std::max<int>(high, p.m_Z);
        int first = -1, last = -1;
        for (int i = 0; i < int(points.size()); i++)
            if (points[i].m_Z == high) {
                last = i;
                if (first < 0)
                    first = i;
            }
        EXPECT_NEAR((first + last) / 2, 155, 3) << "type " << type;
        EXPECT_EQ(points[155].m_Pitch, 16) << "type " << type;
    }
    for (int type : {183, 184})
        EXPECT_NEAR(double(run_points(type, 0).size()), 312, 20) << "type " << type;
    for (int type : {207, 253, 255}) {
        std::vector<VehicleMotionPoint> points = run_points(type, 0);
        EXPECT_NEAR(double(points.size()), 138, 4) << "type " << type;
        EXPECT_EQ(points.back().m_Bank, 15) << "type " << type;
        EXPECT_EQ(points.back().m_Direction, 16) << "type " << type;
    }
    for (int type : {56, 191})
        EXPECT_GT(run_points(type, 0).size(), 155u) << "type " << type;
}

TEST_F(TrackDataRuns, PitchFollowsTheSlope) {
    struct Case {
        int m_Type;
        int m_First;
        int m_Last;
    };
    for (Case c : {Case{4, 2, 2}, Case{5, 4, 4}, Case{6, 0, 2}, Case{7, 2, 4}, Case{9, 2, 0}, Case{10, 6, 6},
                   Case{11, 8, 8}, Case{15, 6, 0}, Case{182, 2, 2}}) {
        std::vector<VehicleMotionPoint> points = run_points(c.m_Type, 0);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front().m_Pitch, c.m_First) << "type " << c.m_Type;
        EXPECT_EQ(points.back().m_Pitch, c.m_Last) << "type " << c.m_Type;
    }
}

// The G-forces a car feels on each point at a fixed speed agree with the run's shape: a
// lateral force only where the run does not turn the other way, to the side it turns (left
// positive), and none (within 3) where it runs straight; a vertical curve term with the
// sign of the run's bend in the car's frame (a valley presses the riders down), and none
// (within 5) where the run neither bends nor turns.
constexpr int32_t G_SPEED = 200000;

struct PointG {
    int m_Vertical;  // the curve's part: at speed minus at rest
    int m_Lateral;
};

PointG g_at(int type, int progress, const VehicleMotionPoint& p) {
    Vehicle car{};
    car.m_Pitch = p.m_Pitch;
    car.m_Bank = p.m_Bank;
    car.m_TrackTypeDir = uint16_t(type * 4);
    car.m_TrackProgress = uint16_t(progress);
    int16_t rest = 0, vertical = 0, lateral = 0;
    car.m_Velocity = 0;
    vehicle_get_g_forces(&car, &rest, nullptr);
    car.m_Velocity = G_SPEED;
    vehicle_get_g_forces(&car, &vertical, &lateral);
    return {vertical - rest, lateral};
}

// The climb angle of a point's pitch code, degrees, continuous along a run.
double climb_degrees(int pitch) {
    return std::atan2(double(vehicle_pitch_sine(pitch)), double(vehicle_pitch_cosine(pitch))) * 180.0 / M_PI;
}

TEST_F(TrackDataRuns, GForcesFollowTheRunsShape) {
    constexpr int W = 8;       // points either side for turns and bends
    constexpr int LEVEL = 16;  // points either side without a bend for "neither bends nor turns"
    for (int type : present_types(TRACK_SET_STANDARD)) {
        std::vector<VehicleMotionPoint> points = run_points(type, 0);
        const int n = int(points.size());
        // Through an inversion the riders' sides and floor turn over; its curves follow
        // their own conventions (a hanging car's, a corkscrew's), so only its shape's other
        // checks hold.
        const bool inversion = (track_piece_flags(TRACK_SET_STANDARD, type) & TRACK_FLAG_INVERSION) != 0;
        // Continuous climb: the codes' angles unwrapped along the run.
        std::vector<double> climb(points.size());
        for (int i = 0; i < n; i++) {
            double a = climb_degrees(points[i].m_Pitch);
            if (i > 0) {
                while (a - climb[size_t(i - 1)] > 180)
                    a -= 360;
                while (a - climb[size_t(i - 1)] < -180)
                    a += 360;
            }
            climb[size_t(i)] = a;
        }
        auto at = [n](int i) { return size_t(std::clamp(i, 0, n - 1)); };
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(testing::Message() << "type " << type << " point " << i);
            const VehicleMotionPoint& a = points[at(i - W)];
            const VehicleMotionPoint& b = points[at(i)];
            const VehicleMotionPoint& c = points[at(i + W)];
            // Turn: the heading's change either side, or where that is too slow to show,
            // the cross product of the chords (left negative in headings, positive in chords).
            int turn = -(((c.m_Direction - a.m_Direction + 16) & 31) - 16);
            if (turn == 0) {
                const int cross = (b.m_X - a.m_X) * (c.m_Y - b.m_Y) - (b.m_Y - a.m_Y) * (c.m_X - b.m_X);
                turn = std::abs(cross) > 4 ? cross : 0;
            }
            const VehicleMotionPoint& far_a = points[at(i - LEVEL)];
            const VehicleMotionPoint& far_c = points[at(i + LEVEL)];
            const bool straight =
                (b.m_X - far_a.m_X) * (far_c.m_Y - b.m_Y) == (b.m_Y - far_a.m_Y) * (far_c.m_X - b.m_X);
            const bool flipped =
                b.m_Bank == 15 || (b.m_Bank >= 7 && b.m_Bank <= 9) || (b.m_Bank >= 12 && b.m_Bank <= 14);
            // Bend: the climb's change, seen from the riders' floor.
            const double bend = (climb[at(i + W)] - climb[at(i - W)]) * (flipped ? -1 : 1);
            bool level = true;  // flat and at one height over the wider window
            for (int k = i - LEVEL; k <= i + LEVEL; k++)
                level = level && points[at(k)].m_Z == b.m_Z && points[at(k)].m_Pitch == 0;
            const bool inside = i >= W && i < n - W;
            const PointG g = g_at(type, i, b);
            // Where the curve changes sides (the S-bends) the run is briefly straight.
            const bool same_sides =
                (g_at(type, int(at(i - W)), a).m_Lateral > 0) == (g_at(type, int(at(i + W)), c).m_Lateral > 0);
            bool rolling = false;  // a twist's lateral force comes from the roll
            for (int k = i - LEVEL; k <= i + LEVEL; k++)
                rolling = rolling || points[at(k)].m_Bank != b.m_Bank;
            if (g.m_Lateral > 3 && same_sides && !inversion) {
                EXPECT_GE(turn, 0) << "a left force on a right turn";
            }
            if (g.m_Lateral < -3 && same_sides && !inversion) {
                EXPECT_LE(turn, 0) << "a right force on a left turn";
            }
            if (straight && inside && same_sides && !rolling) {
                EXPECT_LE(std::abs(g.m_Lateral), 3) << "a lateral force on a straight stretch";
            }
            // A banked turn presses the riders down whatever its climb does.
            if (bend != 0 && turn == 0 && std::abs(g.m_Vertical) > 5 && !inversion) {
                EXPECT_EQ(bend > 0, g.m_Vertical > 0) << "bend " << bend << " vertical " << g.m_Vertical;
            }
            if (level && straight && inside) {
                EXPECT_LE(std::abs(g.m_Vertical), 5) << "a vertical force where the run neither bends nor turns";
            }
        }
    }
}

// ---- Census ----

// Every track type a ride type can build: its first piece, a tower's sections, and for the
// tracked rides every piece the choice gives over all curves, slopes, banks and options
// (forwards, backwards, on the diagonal) and every special piece, all groups on. Each is
// present in the ride's table set, with runs in all four directions when it carries cars.
std::vector<int> buildable_types(int ride_type) {
    std::vector<bool> seen(TRACK_TYPE_COUNT, false);
    const RideTypeLayoutEntry* layout = ride_type_layout(ride_type);
    seen[layout->m_FirstTrackType] = true;
    if (layout->m_Kind == RIDE_LAYOUT_TOWER)
        seen[67] = true;
    if (layout->m_Kind == RIDE_LAYOUT_TRACKED_4 || layout->m_Kind == RIDE_LAYOUT_TRACKED_5) {
        const uint8_t slopes[] = {TRACK_SLOPE_FLAT,         TRACK_SLOPE_GENTLE_UP,  TRACK_SLOPE_STEEP_UP,
                                  TRACK_SLOPE_GENTLE_DOWN,  TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_VERTICAL_UP,
                                  TRACK_SLOPE_VERTICAL_DOWN};
        const uint8_t banks[] = {TRACK_BANK_NONE, TRACK_BANK_LEFT, TRACK_BANK_RIGHT};
        TrackSelection sel;
        sel.m_PieceMaskA = sel.m_PieceMaskB = 0xFFFFFFFF;
        for (uint16_t curve = 0; curve <= TRACK_CURVE_RIGHT_DIAGONAL; curve++)
            for (uint8_t joint : slopes)
                for (uint8_t far : slopes)
                    for (uint8_t jb : banks)
                        for (uint8_t fb : banks)
                            for (uint8_t options : {0, int(TRACK_SELECTION_OPTION_ALTERNATIVE)})
                                for (int way = 0; way < 4; way++) {
                                    sel.m_CurveKind = curve;
                                    sel.m_JointSlope = joint;
                                    sel.m_FarSlope = far;
                                    sel.m_JointBank = jb;
                                    sel.m_FarBank = fb;
                                    sel.m_Options = options;
                                    const int t =
                                        track_selection_choose_type(sel, ride_type, (way & 1) != 0, (way & 2) != 0);
                                    if (t >= 0 && t < TRACK_TYPE_COUNT)
                                        seen[size_t(t)] = true;
                                }
        // The special-piece list: every type of an enabled group, or offered to this type only.
        for (int t = 0; t < TRACK_TYPE_COUNT; t++) {
            const TrackPieceProfile* p = track_piece_profile(TRACK_SET_STANDARD, t);
            if (p && p->m_Group != 0 && p->m_Group != 32 && (p->m_Group < 128 || p->m_Group - 128 == ride_type))
                seen[size_t(t)] = true;
        }
    }
    std::vector<int> types;
    for (int t = 0; t < TRACK_TYPE_COUNT; t++)
        if (seen[size_t(t)])
            types.push_back(t);
    return types;
}

TEST_F(TrackDataCensus, EveryTypeARideTypeCanBuildHasItsData) {
    int checked = 0;
    for (int ride_type = 0; ride_type < RIDE_TYPE_COUNT; ride_type++) {
        const int set =
            ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD;
        const bool cars = set == TRACK_SET_STANDARD && !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_NO_VEHICLES) &&
                          ride_type_layout(ride_type)->m_Kind != RIDE_LAYOUT_MAZE;
        for (int type : buildable_types(ride_type)) {
            checked++;
            if (!track_data_has_piece(set, type)) {
                ADD_FAILURE() << "ride type " << ride_type << " reaches the absent track type " << type;
                continue;
            }
            if (!cars)
                continue;
            for (int r = 0; r < 4; r++)
                if (vehicle_motion_data_get(0, type * 4 + r).m_Count == 0)
                    ADD_FAILURE() << "ride type " << ride_type << ": track type " << type << " has no run";
        }
    }
    EXPECT_GT(checked, 91 * 2);
}

}  // namespace

// ---- Motion kinds ----

namespace {

using TrackDataMotionKinds = TrackDataTest;

std::vector<VehicleMotionPoint> kind_points(int kind, int type, int direction) {
    std::vector<VehicleMotionPoint> points;
    VehicleMotionRun run = vehicle_motion_data_get(kind, type * 4 + direction);
    VehicleMotionPoint p{};
    for (int i = 0; vehicle_motion_point(run, i, p); i++)
        points.push_back(p);
    return points;
}

double apart(const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
    return std::hypot(double(a.m_X - b.m_X), double(a.m_Y - b.m_Y), double(a.m_Z - b.m_Z));
}

bool level_end(const TrackPieceProfile* p, bool entry) {
    return (entry ? p->m_EntrySlope : p->m_ExitSlope) == TRACK_SLOPE_FLAT &&
           (entry ? p->m_EntryBank : p->m_ExitBank) == TRACK_BANK_NONE;
}

}  // namespace

// Which pieces each kind covers, every run in unit steps in all four directions: the cables
// and the reverser bogies wherever the ordinary run goes, the bullwheels at level square
// ends, the kart lanes on their types and the lane changes on the level straights.
TEST_F(TrackDataMotionKinds, EachKindCoversItsPiecesInUnitSteps) {
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 15, 16}) {
        int covered = 0;
        for (int type : present_types(TRACK_SET_STANDARD)) {
            if (type >= VEHICLE_MOTION_KIND_TYPES[kind] || run_points(type, 0).empty())
                continue;
            const TrackPieceProfile* profile = track_piece_profile(TRACK_SET_STANDARD, type);
            const TrackPieceGeometry* g = track_piece_geometry(TRACK_SET_STANDARD, type);
            bool expected = true;
            if (kind == 3)
                expected = level_end(profile, true) && !(g->m_EntryDirection & TRACK_DIRECTION_DIAGONAL);
            if (kind == 4)
                expected = level_end(profile, false) && !(g->m_ExitDirection & TRACK_DIRECTION_DIAGONAL);
            if (kind == 7 || kind == 8)
                expected = type <= 3;
            for (int r = 0; r < 4; r++) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " type " << type << " direction " << r);
                std::vector<VehicleMotionPoint> points = kind_points(kind, type, r);
                ASSERT_EQ(!points.empty(), expected);
                for (size_t i = 1; i < points.size(); i++) {
                    const VehicleMotionPoint& a = points[i - 1];
                    const VehicleMotionPoint& b = points[i];
                    ASSERT_TRUE(unit_step(a.m_X, a.m_Y, a.m_Z, b.m_X, b.m_Y, b.m_Z)) << "point " << i;
                }
            }
            covered += expected ? 1 : 0;
        }
        EXPECT_GT(covered, 0) << "kind " << kind;
    }
    for (int kind : {15, 16})
        for (int type : {0, 99, 216})
            EXPECT_EQ(vehicle_motion_data_get(kind, type * 4).m_Points, vehicle_motion_data_get(0, type * 4).m_Points);
}

// The cables ride either side of the centre line, the return one the other way round; a
// bullwheel takes the car in on one cable and out on the other, turned about.
TEST_F(TrackDataMotionKinds, CablesAndBullwheelsOnStraightAndTurn) {
    for (int type : {0, 42, 16}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const std::vector<VehicleMotionPoint> centre = run_points(type, 0);
        const std::vector<VehicleMotionPoint> out = kind_points(1, type, 0);
        const std::vector<VehicleMotionPoint> back = kind_points(2, type, 0);
        ASSERT_FALSE(out.empty());
        ASSERT_FALSE(back.empty());
        // Both ends: out on one side, back on the other, some 17 units apart.
        EXPECT_NEAR(apart(out.front(), back.back()), 17, 1.5);
        EXPECT_NEAR(apart(out.back(), back.front()), 17, 1.5);
        EXPECT_NEAR(apart(out.front(), centre.front()), 8, 1.5);
        EXPECT_NEAR(apart(back.back(), centre.front()), 9, 1.5);
        EXPECT_EQ(out.front().m_Direction, centre.front().m_Direction);
        EXPECT_EQ(back.front().m_Direction, (centre.back().m_Direction + 16) & 31);
    }
    const std::vector<VehicleMotionPoint> out = kind_points(1, 0, 0);
    const std::vector<VehicleMotionPoint> back = kind_points(2, 0, 0);
    const std::vector<VehicleMotionPoint> far = kind_points(3, 0, 0);
    const std::vector<VehicleMotionPoint> near = kind_points(4, 0, 0);
    ASSERT_FALSE(far.empty());
    ASSERT_FALSE(near.empty());
    // Type 0 heads -x: the outward cable on the right (+y), the return on the left.
    EXPECT_GT(out.front().m_Y, 16);
    EXPECT_LT(back.front().m_Y, 16);
    EXPECT_EQ(far.front().m_Y, out.front().m_Y);
    EXPECT_EQ(far.back().m_Y, back.back().m_Y);
    EXPECT_EQ(far.front().m_Direction, 0);
    EXPECT_EQ(far.back().m_Direction, 16);
    EXPECT_EQ(near.front().m_Y, back.front().m_Y);
    EXPECT_EQ(near.back().m_Y, out.back().m_Y);
    EXPECT_EQ(near.front().m_Direction, 16);
    EXPECT_EQ(near.back().m_Direction, 0);
    // The far wheel turns at the entry edge, the near one at the exit edge.
    EXPECT_EQ(far.front().m_X, 31);
    EXPECT_EQ(far.back().m_X, 31);
    EXPECT_EQ(near.front().m_X, 0);
    EXPECT_EQ(near.back().m_X, 0);
}

// The kart lanes run side by side ten units apart over every piece they cover; a lane change
// starts in one lane and ends in the other (7 in lane 6, 8 in lane 5).
TEST_F(TrackDataMotionKinds, KartLanesAndLaneChanges) {
    for (int type : present_types(TRACK_SET_STANDARD)) {
        if (type >= VEHICLE_MOTION_KIND_TYPES[5] || run_points(type, 0).empty())
            continue;
        SCOPED_TRACE(testing::Message() << "type " << type);
        const std::vector<VehicleMotionPoint> five = kind_points(5, type, 0);
        const std::vector<VehicleMotionPoint> six = kind_points(6, type, 0);
        ASSERT_FALSE(five.empty());
        ASSERT_FALSE(six.empty());
        EXPECT_NEAR(apart(five.front(), six.front()), 10, 1.5);
        EXPECT_NEAR(apart(five.back(), six.back()), 10, 1.5);
    }
    for (int type = 0; type <= 3; type++) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const std::vector<VehicleMotionPoint> five = kind_points(5, type, 0);
        const std::vector<VehicleMotionPoint> six = kind_points(6, type, 0);
        const std::vector<VehicleMotionPoint> to_six = kind_points(7, type, 0);
        const std::vector<VehicleMotionPoint> to_five = kind_points(8, type, 0);
        ASSERT_FALSE(to_six.empty());
        ASSERT_FALSE(to_five.empty());
        EXPECT_NE(five.front().m_Y, six.front().m_Y);
        EXPECT_EQ(to_six.front().m_Y, five.front().m_Y);
        EXPECT_EQ(to_six.back().m_Y, six.back().m_Y);
        EXPECT_EQ(to_five.front().m_Y, six.front().m_Y);
        EXPECT_EQ(to_five.back().m_Y, five.back().m_Y);
        EXPECT_EQ(to_six.back().m_X, 0);
        EXPECT_EQ(to_six.back().m_Direction, 0);
    }
}

// The reverser's bogies: the rear one jumps from 96 to 168 and sets its neighbours to 86 and
// 158, all on the run, 72 units further along the straight.
TEST_F(TrackDataMotionKinds, ReverserPointsLieOnTheRun) {
    for (int type : {211, 212}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const std::vector<VehicleMotionPoint> rear = kind_points(16, type, 0);
        ASSERT_GT(rear.size(), 168u);
        EXPECT_EQ(rear[96].m_X - rear[168].m_X, 72);
        EXPECT_EQ(rear[86].m_X - rear[158].m_X, 72);
        EXPECT_EQ(kind_points(15, type, 0).size(), rear.size());
        EXPECT_GT(kind_points(15, type, 0).size(), 66u);
    }
}

// The points the motion step reads by number lie on their runs where the step expects them:
// the turn-backs turn about at 80, the reverser jumps 16 -> 33 past its spur (17-32), the
// splash dips over 48-128, and the sound, drop-brake and tower points exist.
TEST_F(TrackDataRuns, PointsTheStepReadsLieWhereItExpects) {
    struct Case {
        int m_Type;
        int m_Point;
    };
    const Case LAST_READ[] = {{15, 12}, {66, 3}, {132, 24}, {117, 128}, {172, 33}, {197, 80}, {198, 80}};
    for (const Case& c : LAST_READ)
        EXPECT_GT(int(run_points(c.m_Type, 0).size()), c.m_Point) << "type " << c.m_Type;
    for (int type = 68; type <= 86; type++)
        EXPECT_GT(run_points(type, 0).size(), 4u) << "type " << type;
    for (int type : {197, 198}) {
        const std::vector<VehicleMotionPoint> p = run_points(type, 0);
        ASSERT_GT(p.size(), 80u);
        EXPECT_EQ(heading_difference(p[79].m_Direction, p[80].m_Direction), 16) << "type " << type;
        EXPECT_EQ(heading_difference(p[0].m_Direction, p[79].m_Direction), 0) << "type " << type;
    }
    const std::vector<VehicleMotionPoint> reverser = run_points(172, 0);
    EXPECT_TRUE(unit_step(reverser[16].m_X, reverser[16].m_Y, reverser[16].m_Z, reverser[33].m_X, reverser[33].m_Y,
                          reverser[33].m_Z));
    EXPECT_TRUE(unit_step(reverser[16].m_X, reverser[16].m_Y, reverser[16].m_Z, reverser[17].m_X, reverser[17].m_Y,
                          reverser[17].m_Z));
    const std::vector<VehicleMotionPoint> splash = run_points(117, 0);
    for (int i = 48; i <= 128; i++)
        EXPECT_LT(splash[size_t(i)].m_Z, splash.front().m_Z) << "point " << i;
}
