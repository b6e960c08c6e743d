#include "platform/host/UserDefaults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/FifoGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(HostUserDefaults, ValuesPersistAndAreBinarySafe) {
    TempDir dir;
    std::string path = dir.File("sub/defaults.bin");
    const char binary[] = {'a', '\0', 'b', '\xff'};
    {
        host::UserDefaults defaults(path);
        EXPECT_TRUE(defaults.Set("bin", binary, sizeof binary));
        EXPECT_TRUE(defaults.Set("empty", nullptr, 0));
        EXPECT_TRUE(defaults.Set("gone", "x", 1));
        EXPECT_TRUE(defaults.Remove("gone"));
        EXPECT_FALSE(defaults.Set("", "x", 1));
    }
    host::UserDefaults reread(path);
    std::string value;
    ASSERT_TRUE(reread.Get("bin", value));
    EXPECT_EQ(value, std::string(binary, sizeof binary));
    ASSERT_TRUE(reread.Get("empty", value));
    EXPECT_TRUE(value.empty());
    EXPECT_FALSE(reread.Get("gone", value));
    EXPECT_FALSE(read_file(path + ".tmp").size() > 0);
}

TEST(HostUserDefaults, DamagedFilesAreIgnoredAndReplacedWhole) {
    TempDir dir;
    std::string path = dir.File("defaults.bin");
    std::string good;
    {
        host::UserDefaults defaults(path);
        defaults.Set("key", "value", 5);
        good = read_file(path);
    }
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"foreign", "hello world"},
        {"truncated", good.substr(0, good.size() - 2)},
        {"huge key length", good.substr(0, 8) + std::string("\xff\xff\xff\x7f", 4)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dir.Write("defaults.bin", c.bytes));
        LogCapture log;
        host::UserDefaults defaults(path);
        std::string value;
        EXPECT_FALSE(defaults.Get("key", value)) << c.what;
        EXPECT_TRUE(defaults.Set("other", "1", 1)) << c.what;
        host::UserDefaults again(path);
        EXPECT_TRUE(again.Get("other", value)) << c.what;
    }
}

TEST(HostUserDefaults, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    std::string path = dir.File("defaults.bin");
    host::UserDefaults defaults(path);
    ASSERT_TRUE(defaults.Set("key", "old", 3));
    // The temporary name is taken by a folder: the write fails and the old file stays.
    ASSERT_TRUE(dir.Write("defaults.bin.tmp/x", "", 0));
    LogCapture log;
    EXPECT_FALSE(defaults.Set("key", "new", 3));
    EXPECT_TRUE(log.Contains("UserDefaults: cannot write"));
    host::UserDefaults reread(path);
    std::string value;
    ASSERT_TRUE(reread.Get("key", value));
    EXPECT_EQ(value, "old");
}

TEST(HostUserDefaults, PipeInPlaceOfTheStoreIsIgnored) {
    TempDir dir;
    std::string path = dir.File("defaults.bin");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    host::UserDefaults defaults(path);
    std::string value;
    bool found = true;
    ASSERT_TRUE(finishes_on_fifo(path, [&] { found = defaults.Get("key", value); })) << "the load blocked";
    EXPECT_FALSE(found);
}

TEST(HostUserDefaults, UuidsAreVersionFour) {
    std::string a = host::make_uuid(), b = host::make_uuid();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a[14], '4');
    EXPECT_EQ(a[8], '-');
}
