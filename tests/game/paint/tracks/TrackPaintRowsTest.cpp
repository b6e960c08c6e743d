/*
 * Follows a ride type's painters from the marker in a .cpp file to the row in
 * g_RideTypePaintTable, comparing tables and declarations by address and without painting
 * anything. The row tests check that the table and track_paint_declaration agree, that the marker
 * defines a table and a declaration named by ride type, and that guards swap both and put them
 * back. The list test runs the build's CMake script on small files in a temporary folder and reads
 * its output and log. The docs test parses the real painter folder and the documentation page and
 * compares the two.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/support/TempDir.h"

namespace {

// Only the address of this painter matters, as the tests below compare pointers and counts.
void noop(const TileElement*, int32_t, int32_t, int32_t) {}
constexpr TrackPainter ONE[4] = {noop, noop, noop, noop};
// A table reaches up to its highest type, so this single row for type 0 gives the count of 1
// checked below.
constexpr TrackPaintRow ROWS[] = {track_row(0, ONE)};
using Expansion = TrackPaintExpansion<ROWS>;

}  // namespace

// The marker a ride type's file writes, for ride type 89, which never has painters (the
// build lists only the files of game/paint/tracks, so this row stays out of the table).
TRACK_PAINT_RIDE_TYPE(89, Expansion);

namespace {

// A file that can't be opened reads as an empty string with no error of its own, so callers have
// to check for the text they expect.
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The row list the build writes from a folder of painter files; the script's exit code.
int list_rows(const TempDir& dir, const std::string& files, const std::string& out) {
    // Each argument is quoted because the sources are joined by "|", which the shell would
    // otherwise take as a pipe. Output and errors both go to log.txt, which every run overwrites.
    const std::string command = std::string("\"") + PW_CMAKE_COMMAND + "\" \"-DPW_SOURCES=" + files +
                                "\" \"-DPW_OUTPUT=" + out + "\" -P \"" + PW_TRACK_PAINT_ROWS_SCRIPT + "\" > \"" +
                                dir.Path() + "/log.txt\" 2>&1";
    // How the exit code is packed into this value depends on the platform, so the tests compare it
    // with 0 and nothing else.
    return std::system(command.c_str());
}

// The source tree: the folder above the build's cmake/ scripts.
std::filesystem::path source_root() {
    return std::filesystem::path(PW_TRACK_PAINT_ROWS_SCRIPT).parent_path().parent_path();
}

}  // namespace

TEST(TrackPaintRows, EveryRowIsItsDeclarationsTable) {
    for (int type = 0; type < RIDE_TYPE_PAINT_ROWS; ++type) {
        const TrackPaintDeclaration* d = track_paint_declaration(type);
        // Fails in both directions: for a declaration without a row and for a row without a
        // declaration.
        EXPECT_EQ(d != nullptr, g_RideTypePaintTable.m_Rows[type] != nullptr) << type;
        if (d != nullptr) {
            // Pointers are compared, so an equal copy of the table would not pass.
            EXPECT_EQ(d->m_Table, g_RideTypePaintTable.m_Rows[type]) << type;
            EXPECT_EQ(ride_type_paint_row(type), d->m_Table) << type;
        }
    }
    // Ride types 85 and 89 have no painters.
    EXPECT_EQ(g_RideTypePaintTable.m_Rows[85], nullptr);
    EXPECT_EQ(g_RideTypePaintTable.m_Rows[89], nullptr);
    // The indexes just outside the range, one below and one above, give null instead of an entry.
    EXPECT_EQ(track_paint_declaration(-1), nullptr);
    EXPECT_EQ(track_paint_declaration(RIDE_TYPE_PAINT_ROWS), nullptr);
}

TEST(TrackPaintRows, TheMarkerMakesTheRowsObjects) {
    // The marker's table has to use the expansion's quads themselves, while the declaration below
    // points to the table the marker named.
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
            // A guard given a bare table has no declaration to offer, so the lookup gives null
            // while it lasts, not the outer guard's declaration, which still exists.
            RideTypePaintRowGuard table_only(85, &Expansion::TABLE);
            EXPECT_EQ(ride_type_paint_row(85), &Expansion::TABLE);
            EXPECT_EQ(track_paint_declaration(85), nullptr);
        }
        // Guards nest: the end of the inner one brings back what the outer one had set, not the
        // state before both.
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
    // Between them the files cover types out of order (64 before 62), indentation, spaces inside
    // the brackets, a commented marker and the second marker form.
    std::ofstream(a) << "// paints 11\nTRACK_PAINT_RIDE_TYPE(11, Rt11);\n";
    std::ofstream(b) << "TRACK_PAINT_RIDE_TYPE(64, Rt62);\n  TRACK_PAINT_RIDE_TYPE( 62 , Rt62);\n"
                     << "// TRACK_PAINT_RIDE_TYPE(70, in a comment)\nTRACK_PAINT_RIDE_TYPE_ROWS(50, RT50_ROWS);\n";
    std::ofstream(c) << "TRACK_PAINT_RIDE_TYPE(11, Other);\n";
    const std::string out = dir.Path() + "/rows.inc";
    ASSERT_EQ(list_rows(dir, a + "|" + b, out), 0) << read(dir.Path() + "/log.txt");
    const std::string rows = read(out);
    // Searching for the four lines as one string checks their order as well: 11, 50, 62, 64,
    // though 50 is written last.
    EXPECT_NE(rows.find("TRACK_PAINT_ROW(11)\nTRACK_PAINT_ROW(50)\nTRACK_PAINT_ROW(62)\nTRACK_PAINT_ROW(64)\n"),
              std::string::npos)
        << rows;
    EXPECT_EQ(rows.find("(70)"), std::string::npos);
    // A ride type named by two files stops the build.
    EXPECT_NE(list_rows(dir, a + "|" + c, dir.Path() + "/twice.inc"), 0);
    // The log now holds the second run alone, so the message can't come from the first.
    EXPECT_NE(read(dir.Path() + "/log.txt").find("Ride type 11 is painted by two files"), std::string::npos);
}

// docs/track-painting.md indexes the ride types by the file that names them; the index and
// the painter files it names must be the ones in the folder.
TEST(TrackPaintRows, TheDocsIndexIsTheFolder) {
    const std::filesystem::path tracks = source_root() / "game/paint/tracks";
    const std::string marker = "TRACK_PAINT_RIDE_TYPE(";
    const std::string rows_marker = "TRACK_PAINT_RIDE_TYPE_ROWS(";
    std::map<int, std::string> declared;
    for (const auto& entry : std::filesystem::directory_iterator(tracks)) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::istringstream lines(read(entry.path().string()));
        for (std::string line; std::getline(lines, line);) {
            // The marker must be the first thing on its line after any indentation, which leaves
            // out markers inside comments.
            const size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos)
                continue;
            // The two forms can't be confused, since the first includes its opening bracket. The
            // number is read from just behind the bracket up to the first character that isn't a
            // digit.
            for (const std::string& m : {marker, rows_marker})
                if (line.compare(at, m.size(), m) == 0)
                    declared[std::atoi(line.c_str() + at + m.size())] = entry.path().filename().string();
        }
    }
    // Without this check an empty folder and an index that parses to nothing would compare equal.
    ASSERT_FALSE(declared.empty()) << tracks;

    // The index's rows: "| 55, 56 | `rt55_track.cpp` |".
    const std::string doc = read((source_root() / "docs/track-painting.md").string());
    ASSERT_FALSE(doc.empty());
    std::map<int, std::string> indexed;
    std::istringstream lines(doc);
    for (std::string line; std::getline(lines, line);) {
        const size_t tick = line.find(" | `");
        // For "| 55, 56 | `rt55_track.cpp` |" tick is 8, and the first character from position 2
        // that isn't a digit, comma or space is the bar at 9, so the line counts. Headings and
        // other tables have letters earlier and are skipped.
        if (line.rfind("| ", 0) != 0 || tick == std::string::npos || line.size() < tick + 6 ||
            line.compare(line.size() - 3, 3, "` |") != 0 || line.find_first_not_of("0123456789, ", 2) != tick + 1)
            continue;
        const std::string file = line.substr(tick + 4, line.size() - 3 - (tick + 4));
        // Splitting "55, 56" at the comma leaves " 56", whose leading space atoi skips.
        std::istringstream types(line.substr(2, tick - 2));
        for (std::string type; std::getline(types, type, ',');)
            EXPECT_TRUE(indexed.emplace(std::atoi(type.c_str()), file).second) << "indexed twice: " << type;
    }
    // Comparing whole maps catches a type absent on either side as well as a wrong file name.
    EXPECT_EQ(indexed, declared);

    // Every painter file or header the page names is there: a word ending in .h or .cpp that
    // starts as the folder's files do.
    const char* const starts[] = {"rt", "shop_", "flat3x3", "station_", "track_paint"};
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.'; };
    for (size_t i = 0; i < doc.size();) {
        // Stops only where a word starts. A slash is no word character, so a path such as
        // game/paint/tracks/track_paint_ops.h is judged by its last part.
        if (!word_char(doc[i]) || (i > 0 && word_char(doc[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < doc.size() && word_char(doc[end]))
            ++end;
        std::string word = doc.substr(i, end - i);
        // Drops the full stop of a sentence that ends in a file name; i still moves on by the
        // untrimmed length.
        while (!word.empty() && word.back() == '.')
            word.pop_back();
        i = end;
        const bool source = word.size() > 2 && (word.compare(word.size() - 2, 2, ".h") == 0 ||
                                                (word.size() > 4 && word.compare(word.size() - 4, 4, ".cpp") == 0));
        bool painter = false;
        for (const char* start : starts)
            painter = painter || word.rfind(start, 0) == 0;
        // The page's pattern "rtNN_track.cpp" names no file.
        if (source && painter && word.find("NN") == std::string::npos) {
            EXPECT_TRUE(std::filesystem::exists(tracks / word)) << word;
        }
    }
}
