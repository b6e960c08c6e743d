#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/rides/track_data.h"
#include "tests/support/TempDir.h"
#include "tools/track_data/TrackDataWriter.h"

namespace {

bool sloped(uint8_t slope) {
    return slope == TRACK_SLOPE_GENTLE_UP || slope == TRACK_SLOPE_STEEP_UP || slope == TRACK_SLOPE_GENTLE_DOWN ||
           slope == TRACK_SLOPE_STEEP_DOWN;
}

int run_tool(const std::string& arguments) {
    std::string command = std::string("\"") + PW_MAKE_TRACK_DATA + "\" " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- Declared rows ----

// The numbering holds together before any shape exists: a joint at a gentle or steep
// slope lies at 8 modulo 16, a flat or vertical one at 0, so every row's height change
// must carry its entry's grid to its exit's.
TEST(TrackDataDeclared, EveryRowKeepsTheHeightGrid) {
    for (int set = 0; set < TRACK_SET_COUNT; set++)
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            const TrackSourceRow* row = track_source_row(set, type);
            if (!row)
                continue;
            SCOPED_TRACE(testing::Message() << "set " << set << " type " << type);
            EXPECT_EQ(row->m_Type, type);
            EXPECT_LE(row->m_Blocks, TRACK_BLOCK_MAX);
            EXPECT_TRUE(row->m_Group < 64 || row->m_Group >= 128);
            int entry = sloped(row->m_EntrySlope) ? 8 : 0;
            int exit = sloped(row->m_ExitSlope) ? 8 : 0;
            EXPECT_EQ(((entry + row->m_Height) % 16 + 16) % 16, exit);
        }
    EXPECT_EQ(track_source_row(TRACK_SET_FLAT_RIDE, 253), nullptr);
    EXPECT_EQ(track_source_row(TRACK_SET_STANDARD, 256), nullptr);
    EXPECT_EQ(track_source_row(2, 0), nullptr);
}

TEST(TrackDataDeclared, GeneratedPiecesMatchTheirRows) {
    int generated = 0;
    for (int set = 0; set < TRACK_SET_COUNT; set++)
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            if (!track_data_has_piece(set, type))
                continue;
            generated++;
            SCOPED_TRACE(testing::Message() << "set " << set << " type " << type);
            const TrackSourceRow* row = track_source_row(set, type);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->m_Shape, TRACK_SHAPE_NONE);
            EXPECT_EQ(track_piece_block_count(set, type), row->m_Blocks);
            const TrackPieceGeometry* g = track_piece_geometry(set, type);
            EXPECT_EQ(g->m_ExitHeight - g->m_EntryHeight, row->m_Height);
            const TrackPieceProfile* p = track_piece_profile(set, type);
            EXPECT_EQ(p->m_Group, row->m_Group);
            EXPECT_EQ(p->m_EntrySlope, row->m_EntrySlope);
            EXPECT_EQ(p->m_ExitSlope, row->m_ExitSlope);
            EXPECT_EQ(p->m_EntryBank, row->m_EntryBank);
            EXPECT_EQ(p->m_ExitBank, row->m_ExitBank);
            // The origin stands at 8 modulo 16 exactly when the entry does, a whole step above it.
            const int entry_grid = sloped(row->m_EntrySlope) ? 8 : 0;
            const bool half = ((entry_grid - g->m_EntryHeight) % 16 + 16) % 16 == 8;
            EXPECT_EQ((track_piece_flags(set, type) & TRACK_FLAG_HALF_STEP) != 0, half);
        }
    EXPECT_GT(generated, 0);
}

TEST(TrackDataDeclared, FollowDefaultExamples) {
    TrackFollowDefaults bank = track_shape_follow(*track_source_row(TRACK_SET_STANDARD, 18));
    EXPECT_EQ(bank.m_Forward, 1);
    EXPECT_EQ(bank.m_Backward, 0);
    EXPECT_EQ(track_shape_follow(*track_source_row(TRACK_SET_STANDARD, 52)).m_Forward, 0x136);
    for (int station : {1, 2, 3}) {
        TrackFollowDefaults follow = track_shape_follow(*track_source_row(TRACK_SET_STANDARD, station));
        EXPECT_EQ(follow.m_Forward, 0x101);
        EXPECT_EQ(follow.m_Backward, 0x101);
    }
    EXPECT_EQ(track_follow_defaults(TRACK_SET_FLAT_RIDE, 118).m_Forward, TRACK_FOLLOW_NONE);
}

// The game compiles exactly what the tool derives from the source.
TEST(TrackDataDeclared, GameTablesAreTheToolsOutput) {
    TrackDataBuild data;
    std::string error;
    ASSERT_TRUE(track_data_build(data, error)) << error;
    for (int set = 0; set < TRACK_SET_COUNT; set++)
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            SCOPED_TRACE(testing::Message() << "set " << set << " type " << type);
            const TrackPieceBuild& piece = data.Piece(set, type);
            ASSERT_EQ(track_data_has_piece(set, type), piece.m_Present);
            if (!piece.m_Present)
                continue;
            ASSERT_EQ(size_t(track_piece_block_count(set, type)), piece.m_Blocks.size());
            for (size_t b = 0; b < piece.m_Blocks.size(); b++) {
                const TrackBlock* block = track_piece_block(set, type, int(b));
                EXPECT_EQ(std::memcmp(&block->m_X, &piece.m_Blocks[b].m_X, sizeof(int16_t) * 3), 0);
                EXPECT_EQ(block->m_Quadrants, piece.m_Blocks[b].m_Quadrants);
                EXPECT_EQ(block->m_Clearance, piece.m_Blocks[b].m_Clearance);
                EXPECT_EQ(track_block_walls(set, type, int(b)), piece.m_Walls[b]);
                EXPECT_EQ(track_block_sides(set, type, int(b)), piece.m_Sides[b]);
            }
            EXPECT_EQ(track_piece_flags(set, type), piece.m_Flags);
            EXPECT_EQ(track_piece_price(set, type), piece.m_Price);
            if (set == TRACK_SET_STANDARD) {
                EXPECT_EQ(track_piece_length(type), piece.m_Length);
            }
        }
    ASSERT_EQ(VEHICLE_MOTION_DATA_BLOCK_SIZE, data.m_MotionBlock.size());
    EXPECT_EQ(std::memcmp(VEHICLE_MOTION_DATA_BLOCK, data.m_MotionBlock.data(), data.m_MotionBlock.size()), 0);
}

// ---- The tool ----

TEST(TrackDataTool, TwoRunsWriteIdenticalFiles) {
    TempDir dir;
    ASSERT_EQ(run_tool("\"" + dir.File("a.cpp") + "\""), 0);
    ASSERT_EQ(run_tool("\"" + dir.File("b.cpp") + "\""), 0);
    std::string a = read_file(dir.File("a.cpp"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, read_file(dir.File("b.cpp")));
    EXPECT_EQ(a, read_file(PW_TRACK_DATA_SOURCE));
}

TEST(TrackDataTool, RefusesBadArgumentsAndUnwritablePaths) {
    TempDir dir;
    EXPECT_EQ(run_tool(""), 2);
    EXPECT_EQ(run_tool("\"" + dir.File("missing/tables.cpp") + "\""), 1);
    // An older file is replaced.
    ASSERT_TRUE(dir.Write("old.cpp", "previous"));
    ASSERT_EQ(run_tool("\"" + dir.File("old.cpp") + "\""), 0);
    EXPECT_NE(read_file(dir.File("old.cpp")), "previous");
}

}  // namespace
