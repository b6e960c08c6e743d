#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/support/TempDir.h"

namespace {

void noop(const TileElement*, int32_t, int32_t, int32_t) {}
constexpr TrackPainter ONE[4] = {noop, noop, noop, noop};
constexpr TrackPaintRow ROWS[] = {track_row(0, ONE)};
using Expansion = TrackPaintExpansion<ROWS>;

}  // namespace

// The marker a ride type's file writes, for ride type 89, which never has painters (the
// build lists only the files of game/paint/tracks, so this row stays out of the table).
TRACK_PAINT_RIDE_TYPE(89, Expansion);

namespace {

std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The row list the build writes from a folder of painter files; the script's exit code.
int list_rows(const TempDir& dir, const std::string& files, const std::string& out) {
    const std::string command = std::string("\"") + PW_CMAKE_COMMAND + "\" \"-DPW_SOURCES=" + files +
                                "\" \"-DPW_OUTPUT=" + out + "\" -P \"" + PW_TRACK_PAINT_ROWS_SCRIPT + "\" > \"" +
                                dir.Path() + "/log.txt\" 2>&1";
    return std::system(command.c_str());
}

}  // namespace

TEST(TrackPaintRows, EveryRowIsItsDeclarationsTable) {
    for (int type = 0; type < RIDE_TYPE_PAINT_ROWS; ++type) {
        const TrackPaintDeclaration* d = track_paint_declaration(type);
        EXPECT_EQ(d != nullptr, g_RideTypePaintTable.m_Rows[type] != nullptr) << type;
        if (d != nullptr) {
            EXPECT_EQ(d->m_Table, g_RideTypePaintTable.m_Rows[type]) << type;
            EXPECT_EQ(ride_type_paint_row(type), d->m_Table) << type;
        }
    }
    // Ride types 85 and 89 have no painters.
    EXPECT_EQ(g_RideTypePaintTable.m_Rows[85], nullptr);
    EXPECT_EQ(g_RideTypePaintTable.m_Rows[89], nullptr);
    EXPECT_EQ(track_paint_declaration(-1), nullptr);
    EXPECT_EQ(track_paint_declaration(RIDE_TYPE_PAINT_ROWS), nullptr);
}

TEST(TrackPaintRows, TheMarkerMakesTheRowsObjects) {
    EXPECT_EQ(g_TrackPaintTable89.m_Quads, Expansion::TABLE.m_Quads);
    EXPECT_EQ(g_TrackPaintTable89.m_Count, 1u);
    EXPECT_EQ(g_TrackPaintDeclaration89.m_Table, &g_TrackPaintTable89);
    EXPECT_EQ(g_TrackPaintDeclaration89.m_Rows, ROWS);
    EXPECT_EQ(g_TrackPaintDeclaration89.m_RowCount, 1u);
    EXPECT_EQ(g_RideTypePaintTable.m_Rows[89], nullptr);
}

TEST(TrackPaintRows, AGuardSwapsTheRowAndItsDeclaration) {
    const TrackPaintElementTable* before = ride_type_paint_row(85);
    {
        RideTypePaintRowGuard guard(85, &Expansion::DECLARATION);
        EXPECT_EQ(ride_type_paint_row(85), &Expansion::TABLE);
        EXPECT_EQ(track_paint_declaration(85), &Expansion::DECLARATION);
        {
            RideTypePaintRowGuard table_only(85, &Expansion::TABLE);
            EXPECT_EQ(ride_type_paint_row(85), &Expansion::TABLE);
            EXPECT_EQ(track_paint_declaration(85), nullptr);
        }
        EXPECT_EQ(track_paint_declaration(85), &Expansion::DECLARATION);
    }
    EXPECT_EQ(ride_type_paint_row(85), before);
    EXPECT_EQ(track_paint_declaration(85), nullptr);
}

TEST(TrackPaintRows, TheListComesFromTheFilesPresent) {
    TempDir dir;
    const std::string a = dir.Path() + "/rt11.cpp";
    const std::string b = dir.Path() + "/rt62_64.cpp";
    const std::string c = dir.Path() + "/rt11_again.cpp";
    std::ofstream(a) << "// paints 11\nTRACK_PAINT_RIDE_TYPE(11, Rt11);\n";
    std::ofstream(b) << "TRACK_PAINT_RIDE_TYPE(64, Rt62);\n  TRACK_PAINT_RIDE_TYPE( 62 , Rt62);\n"
                     << "// TRACK_PAINT_RIDE_TYPE(70, in a comment)\n";
    std::ofstream(c) << "TRACK_PAINT_RIDE_TYPE(11, Other);\n";
    const std::string out = dir.Path() + "/rows.inc";
    ASSERT_EQ(list_rows(dir, a + "|" + b, out), 0) << read(dir.Path() + "/log.txt");
    const std::string rows = read(out);
    EXPECT_NE(rows.find("TRACK_PAINT_ROW(11)\nTRACK_PAINT_ROW(62)\nTRACK_PAINT_ROW(64)\n"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("(70)"), std::string::npos);
    // A ride type named by two files stops the build.
    EXPECT_NE(list_rows(dir, a + "|" + c, dir.Path() + "/twice.inc"), 0);
    EXPECT_NE(read(dir.Path() + "/log.txt").find("Ride type 11 is painted by two files"), std::string::npos);
}
