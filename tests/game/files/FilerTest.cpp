#include "game/files/filer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstring>

#include "engine/AtomicFile.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/TempDir.h"

namespace {

struct FilerFixture : ::testing::Test {
    TempDir m_Dir;
    void SetUp() override { filer_set_search_path(1, m_Dir.Path().c_str()); }
    void TearDown() override { filer_destroy(); }
};

}  // namespace

TEST_F(FilerFixture, WritesReadsAndListsByExtension) {
    FilerHandle* out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(filer_write(out, 3, "abc"));
    EXPECT_TRUE(filer_close(out));
    FilerHandle* tmp = filer_open_write("b.cfg.tmp", 1, true);
    EXPECT_TRUE(filer_write(tmp, 1, "x"));
    filer_close(tmp);

    EXPECT_TRUE(filer_exists("a.cfg", 1));
    FilerHandle* in = filer_open_read("a.cfg", 1, true);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(filer_size(in), 3u);
    char buffer[8] = {};
    EXPECT_EQ(filer_read(in, sizeof(buffer), buffer), 3u);
    EXPECT_STREQ(buffer, "abc");
    filer_close(in);

    const FilerFileRecord* r = filer_find_first(1, ".cfg");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->m_Name, "a.cfg");
    EXPECT_EQ(r->m_Size, 3u);
    EXPECT_EQ(filer_find_next(), nullptr);  // the ".tmp" file never matches
}

TEST_F(FilerFixture, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"../x", "a/b", "..", "", "/etc/passwd"}) {
        EXPECT_EQ(filer_open_write(name, 1, true), nullptr) << name;
        EXPECT_FALSE(filer_exists(name, 1)) << name;
    }
    EXPECT_EQ(filer_open_read("a", 7, true), nullptr);
    EXPECT_EQ(filer_open_read("a", -1, true), nullptr);
    char small[4];
    EXPECT_FALSE(filer_full_path(1, small, sizeof(small), "long-name.cfg"));
    EXPECT_EQ(small[0], 0);
    EXPECT_TRUE(filer_close(nullptr));
}

TEST_F(FilerFixture, ReadsOnlyRegularFiles) {
    ASSERT_EQ(mkfifo(m_Dir.File("game.cfg").c_str(), 0600), 0);
    ASSERT_TRUE(m_Dir.Write("folder.cfg/x", ""));
    for (const char* name : {"game.cfg", "folder.cfg"}) {
        FilerHandle* in = nullptr;
        ASSERT_TRUE(finishes_on_fifo(m_Dir.File("game.cfg"), [&] { in = filer_open_read(name, 1, true); })) << name;
        EXPECT_EQ(in, nullptr) << name;
        filer_close(in);
        EXPECT_FALSE(filer_exists(name, 1)) << name;
    }
}

TEST_F(FilerFixture, WriteReplacesTheFileOnlyWhenClosedWhole) {
    ASSERT_TRUE(m_Dir.Write("a.cfg", "old"));
    FilerHandle* out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(filer_write(out, 3, "new"));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "old");  // not before the close
    EXPECT_EQ(filer_read(out, 3, nullptr), 0u);
    EXPECT_TRUE(filer_close(out));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "new");

    out = filer_open_write("a.cfg", 1, true);
    ASSERT_NE(out, nullptr);
    atomic_file_fail_next(AtomicFileStep::Write);
    EXPECT_FALSE(filer_write(out, 5, "newer"));
    EXPECT_FALSE(filer_write(out, 1, "!"));
    EXPECT_FALSE(filer_close(out));
    EXPECT_EQ(read_file(m_Dir.File("a.cfg")), "new");
    EXPECT_FALSE(filer_exists("a.cfg.tmp", 1));
}
