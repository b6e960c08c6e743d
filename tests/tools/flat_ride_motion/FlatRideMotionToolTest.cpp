/*
 * Checks the flat ride motion builder at three levels: its fixed-point sine, the tables it builds
 * in memory against those compiled into the game, and the command line tool run as a separate
 * process. Changing the builder without regenerating the game's source fails the last two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/rides/flat_ride_tables.h"
#include "tests/support/TempDir.h"
#include "tools/flat_ride_motion/FlatRideMotionBuilder.h"

namespace {

// Run in `folder` when given, where a flag taken for a file name would be written.
int run_tool(const std::string& arguments, const std::string& folder = "") {
    // Paths are quoted for spaces; the tool's error text is dropped, since only the exit code is
    // tested.
    std::string command = (folder.empty() ? std::string() : "cd \"" + folder + "\" && ") + "\"" +
                          PW_MAKE_FLAT_RIDE_MOTION + "\" " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    // A tool that did not exit normally gives -1, which matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(FlatRideMotionTool, TheSineHitsItsKnownValues) {
    // Sines are scaled by 2^30 and a turn is 65536 phases, so 8192 is 45 degrees: 0.70710678 *
    // 2^30 = 759250125.
    constexpr int64_t ONE = int64_t(1) << 30;
    struct Case {
        int64_t m_Phase;
        int64_t m_Sine;
    };
    for (const Case& c : {Case{0, 0}, Case{16384, ONE}, Case{32768, 0}, Case{49152, -ONE}, Case{65536, 0},
                          Case{-16384, -ONE}, Case{8192, 759250125}})
        EXPECT_NEAR(double(flat_motion_sine(c.m_Phase)), double(c.m_Sine), 64.0) << c.m_Phase;
}

// The game compiles exactly what the builder makes.
TEST(FlatRideMotionTool, GameTablesAreTheBuildersOutput) {
    FlatMotionBuild data;
    std::string error;
    ASSERT_TRUE(flat_ride_motion_build(data, error)) << error;
    ASSERT_EQ(data.m_Tables.size(), size_t(FLAT_MOTION_TABLE_COUNT));
    for (int i = 0; i < FLAT_MOTION_TABLE_COUNT; i++) {
        const FlatMotionTableRecord& r = FLAT_MOTION_TABLES[i];
        const std::vector<uint8_t>& t = data.m_Tables[size_t(i)];
        // The count is of entries, and a two-axis entry takes two bytes.
        const size_t width = i >= FLAT_TABLE_TWO_AXIS ? 2 : 1;
        ASSERT_EQ(size_t(r.m_Count) * width, t.size()) << i;
        // Fatal, because the comparison below would otherwise read past the data.
        ASSERT_LE(r.m_Offset + t.size(), FLAT_MOTION_DATA_SIZE) << i;
        EXPECT_EQ(std::memcmp(FLAT_MOTION_DATA + r.m_Offset, t.data(), t.size()), 0) << i;
    }
}

TEST(FlatRideMotionTool, TwoRunsWriteIdenticalFilesAndBadArgumentsAreRefused) {
    TempDir dir;
    ASSERT_EQ(run_tool("\"" + dir.File("a.cpp") + "\""), 0);
    ASSERT_EQ(run_tool("\"" + dir.File("b.cpp") + "\""), 0);
    const std::string a = read_file(dir.File("a.cpp"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, read_file(dir.File("b.cpp")));
    EXPECT_EQ(a, read_file(PW_FLAT_RIDE_MOTION_SOURCE));
    // Refused arguments exit with 2, an output that cannot be written with 1.
    EXPECT_EQ(run_tool(""), 2);
    for (const char* flag : {"--help", "-o"}) {
        EXPECT_EQ(run_tool(flag, dir.Path()), 2) << flag;
        EXPECT_FALSE(std::filesystem::exists(dir.File(flag))) << flag;
    }
    EXPECT_EQ(run_tool("\"" + dir.File("missing/tables.cpp") + "\""), 1);
}
