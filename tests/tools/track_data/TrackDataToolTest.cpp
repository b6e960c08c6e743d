/*
 * Checks the track piece data at each stage: the declared rows, the pieces derived from them, the
 * tables compiled into the game and the tool that writes those tables. Rows are read through
 * track_source_row, derived pieces come from one shared build made on first use, and the tool runs
 * as a separate process judged by its exit status and output file. Refusal cases copy a good row
 * or piece and spoil the copy, so the shared data must stay untouched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rides/track_data.h"
#include "tests/support/TempDir.h"
#include "tools/track_data/TrackDataWriter.h"

namespace {

// Tells which joints stand at 8 modulo 16 on the height grid; flat, vertical and any other slope
// count as 0.
bool sloped(uint8_t slope) {
    return slope == TRACK_SLOPE_GENTLE_UP || slope == TRACK_SLOPE_STEEP_UP || slope == TRACK_SLOPE_GENTLE_DOWN ||
           slope == TRACK_SLOPE_STEEP_DOWN;
}

// One build for the cases that read it.
const TrackDataBuild& built() {
    // Kept for the life of the process, so later tests get the same object and must copy a piece
    // before changing it. A failed build leaves s_Built false: the next call tries again and that
    // test reports the failure too.
    static TrackDataBuild s_Data;
    static bool s_Built = false;
    if (!s_Built) {
        std::string error;
        s_Built = track_data_build(s_Data, error);
        EXPECT_TRUE(s_Built) << error;
    }
    return s_Data;
}

// Run in `folder` when given, where a flag taken for a file name would be written.
int run_tool(const std::string& arguments, const std::string& folder = "") {
    // The && keeps the tool from running in the wrong folder when cd fails.
    std::string command = (folder.empty() ? std::string() : "cd \"" + folder + "\" && ") + "\"" + PW_MAKE_TRACK_DATA +
                          "\" " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    // system returns a wait status, not the exit code. A tool ended by a signal has no exit code
    // and gives -1, which matches none of the codes expected.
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
            // In C++ the remainder of a negative number is never positive, hence the + 16. A flat
            // entry with a height change of -8 gives -8, then 8, the grid of a sloped exit; a
            // plain % would leave -8 and fail.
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
            // The origin lies m_EntryHeight below the entry. A sloped entry with m_EntryHeight 0
            // leaves 8 - 0 = 8, so the flag is due; with 8 it leaves 0 and the flag must be clear.
            const bool half = ((entry_grid - g->m_EntryHeight) % 16 + 16) % 16 == 8;
            EXPECT_EQ((track_piece_flags(set, type) & TRACK_FLAG_HALF_STEP) != 0, half);
        }
    // Without a single piece the loop would check nothing and still pass.
    EXPECT_GT(generated, 0);
}

// Every standard type has its piece; the flat-ride set holds its footprints, stalls and
// facilities and leaves out the types no ride builds there.
TEST(TrackDataDeclared, EveryStandardTypeAndTheFootprintsArePresent) {
    for (int type = 0; type < TRACK_TYPE_COUNT; type++)
        EXPECT_TRUE(track_data_has_piece(TRACK_SET_STANDARD, type)) << "type " << type;
    for (int type : {95, 110, 111, 116, 118, 119, 121, 122, 123})
        EXPECT_TRUE(track_data_has_piece(TRACK_SET_FLAT_RIDE, type)) << "type " << type;
    for (int type : {66, 113, 115, 127, 129, 173, 187, 188, 189, 190, 191, 192, 206, 207, 208})
        EXPECT_FALSE(track_data_has_piece(TRACK_SET_FLAT_RIDE, type)) << "type " << type;
    const int counts[][2] = {{95, 4}, {110, 4}, {111, 16}, {116, 5}, {119, 4}, {122, 4}, {123, 9}};
    for (const auto& c : counts)
        EXPECT_EQ(track_piece_block_count(TRACK_SET_FLAT_RIDE, c[0]), c[1]) << "type " << c[0];
    // The flat ride's station is its first block; entrances stand on its outer sides.
    EXPECT_EQ(track_block_sides(TRACK_SET_FLAT_RIDE, 123, 0) & TRACK_SIDES_STATION, TRACK_SIDES_STATION);
    EXPECT_EQ(track_block_sides(TRACK_SET_FLAT_RIDE, 123, 0) & 0x0F, 0);
    EXPECT_EQ(track_block_sides(TRACK_SET_FLAT_RIDE, 123, 1) & 0x0F, 0x09);
    EXPECT_EQ(track_block_sides(TRACK_SET_STANDARD, 66, 0) & 0x1F, TRACK_SIDES_STATION);
    EXPECT_EQ(track_block_sides(TRACK_SET_STANDARD, 66, 8) & 0x0F, 0x04);
}

// track_shape_follow derives the defaults from a declared row, while track_follow_defaults, in the
// last check, looks them up by set and type. The two directions are separate values: type 18 has 1
// forward and 0 backward.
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
    const TrackDataBuild& data = built();
    for (int set = 0; set < TRACK_SET_COUNT; set++)
        for (int type = 0; type < TRACK_TYPE_COUNT; type++) {
            SCOPED_TRACE(testing::Message() << "set " << set << " type " << type);
            const TrackPieceBuild& piece = data.Piece(set, type);
            ASSERT_EQ(track_data_has_piece(set, type), piece.m_Present);
            if (!piece.m_Present)
                continue;
            // Checked before the loop, so no block is asked for that the game's table does not
            // have.
            ASSERT_EQ(size_t(track_piece_block_count(set, type)), piece.m_Blocks.size());
            for (size_t b = 0; b < piece.m_Blocks.size(); b++) {
                const TrackBlock* block = track_piece_block(set, type, int(b));
                // Compares three 16-bit values in one go from m_X on, so the coordinates must stay
                // next to each other, in the same order, on both sides.
                EXPECT_EQ(std::memcmp(&block->m_X, &piece.m_Blocks[b].m_X, sizeof(int16_t) * 3), 0);
                EXPECT_EQ(block->m_Quadrants, piece.m_Blocks[b].m_Quadrants);
                EXPECT_EQ(block->m_Clearance, piece.m_Blocks[b].m_Clearance);
                EXPECT_EQ(track_block_walls(set, type, int(b)), piece.m_Walls[b]);
                EXPECT_EQ(track_block_sides(set, type, int(b)), piece.m_Sides[b]);
            }
            EXPECT_EQ(track_piece_flags(set, type), piece.m_Flags);
            EXPECT_EQ(track_piece_price(set, type), piece.m_Price);
            // track_piece_length takes no set, so only the standard set's lengths can be compared.
            if (set == TRACK_SET_STANDARD) {
                EXPECT_EQ(track_piece_length(type), piece.m_Length);
            }
        }
    // The sizes must agree first, since memcmp reads the built block's full length from both.
    ASSERT_EQ(VEHICLE_MOTION_DATA_BLOCK_SIZE, data.m_MotionBlock.size());
    EXPECT_EQ(std::memcmp(VEHICLE_MOTION_DATA_BLOCK, data.m_MotionBlock.data(), data.m_MotionBlock.size()), 0);
}

// ---- The tool ----

// The build wrote the game's tables; a second run writes the same bytes over an older file.
TEST(TrackDataTool, ASecondRunWritesTheSameBytes) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("old.cpp", "previous"));
    ASSERT_EQ(run_tool("\"" + dir.File("old.cpp") + "\""), 0);
    const std::string a = read_file(dir.File("old.cpp"));
    // Keeps two missing or empty files from passing as equal.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a, read_file(PW_TRACK_DATA_SOURCE));
}

TEST(TrackDataTool, RefusesBadArgumentsAndMissingFolders) {
    TempDir dir;
    // Exit code 2 stands for arguments the tool does not accept, 1 for an output it cannot write.
    EXPECT_EQ(run_tool(""), 2);
    for (const char* flag : {"--help", "-o"}) {
        EXPECT_EQ(run_tool(flag, dir.Path()), 2) << flag;
        EXPECT_FALSE(std::filesystem::exists(dir.File(flag))) << flag;
    }
    EXPECT_EQ(run_tool("\"" + dir.File("missing/tables.cpp") + "\""), 1);
}

// Rows that break a rule of the model are refused, naming set and type.
TEST(TrackDataTool, RefusesRowsTheModelBreaks) {
    struct Case {
        const char* m_Why;
        TrackSourceRow m_Row;
    };
    // Returns a copy, so spoiling a field leaves the table's own row as it was.
    auto row = [](int type) { return *track_source_row(TRACK_SET_STANDARD, type); };
    std::vector<Case> cases;
    TrackSourceRow r = row(0);
    r.m_Size = 17;
    cases.push_back({"more tiles than a piece may have", r});
    r = row(0);
    r.m_Blocks = 2;
    cases.push_back({"a block count other than the numbering's", r});
    r = row(126);
    r.m_EntrySlope = TRACK_SLOPE_FLAT;
    cases.push_back({"an entry slope other than the row's", r});
    r = row(52);
    r.m_Roll = 90;
    cases.push_back({"an exit bank other than the row's", r});
    r = row(42);
    r.m_Size = 24;
    // With the footprint cleared there is no printed list for the changed curve to contradict,
    // which leaves the exit's position to be refused.
    r.m_Footprint = nullptr;
    cases.push_back({"an exit off its tile's edge", r});
    // Static because the row keeps only a pointer to the list, which has to stay valid until the
    // cases are run.
    static const TrackGivenBlock SHIFTED[] = {{0, 0, 0}, {0, -32, 0}, {-32, 0, 0}, {-64, -32, 0}};
    r = row(42);
    r.m_Footprint = SHIFTED;
    cases.push_back({"a printed footprint the curve contradicts", r});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Why);
        TrackPieceBuild build;
        std::string error;
        EXPECT_FALSE(track_shape_build(c.m_Row, build, error));
        EXPECT_EQ(error.rfind("set 0 type " + std::to_string(c.m_Row.m_Type) + ":", 0), 0u) << error;
    }
    // Copies and mirror images whose runs disagree.
    const TrackDataBuild& data = built();
    EXPECT_TRUE(track_data_check_copy(data.Piece(TRACK_SET_STANDARD, 16), data.Piece(TRACK_SET_STANDARD, 81)));
    EXPECT_FALSE(track_data_check_copy(data.Piece(TRACK_SET_STANDARD, 16), data.Piece(TRACK_SET_STANDARD, 82)));
    EXPECT_TRUE(track_data_check_mirror(data.Piece(TRACK_SET_STANDARD, 16), data.Piece(TRACK_SET_STANDARD, 17)));
    // A check that merely compared for equality would accept a piece as its own mirror image.
    EXPECT_FALSE(track_data_check_mirror(data.Piece(TRACK_SET_STANDARD, 16), data.Piece(TRACK_SET_STANDARD, 16)));
    EXPECT_FALSE(track_data_check_mirror(data.Piece(TRACK_SET_STANDARD, 34), data.Piece(TRACK_SET_STANDARD, 37)));
    // A progress point the motion step reads outside its run, or the reverser's jump apart.
    EXPECT_EQ(track_data_check_progress(117, data.Piece(TRACK_SET_STANDARD, 117)), 0);
    TrackPieceBuild short_splash = data.Piece(TRACK_SET_STANDARD, 117);
    // The run is cut to points 0-99, and the check returns the point it misses, 128; 0, as for the
    // whole piece above, means no fault.
    short_splash.m_Run.resize(100);
    EXPECT_EQ(track_data_check_progress(117, short_splash), 128);
    TrackPieceBuild reverser = data.Piece(TRACK_SET_STANDARD, 172);
    // Point 33 is set 3 units from point 16 along x, a distance the check does not accept, and 33
    // is reported.
    reverser.m_Run[33].m_X = int16_t(reverser.m_Run[16].m_X - 3);
    EXPECT_EQ(track_data_check_progress(172, reverser), 33);
}

}  // namespace
