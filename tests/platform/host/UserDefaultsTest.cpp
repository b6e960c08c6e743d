/*
 * The tests drive the key and value store through its file: one UserDefaults object writes, and a
 * new one on the same path shows what reached the disk. Set writes straight away, so the file can
 * be read while the object is still alive. Damaged, oversized and non-regular files are put in
 * place of the store to check what is kept, what is logged and where the old bytes go. Failed
 * writes are forced through atomic_file_fail_next.
 */
#include "platform/host/UserDefaults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/host/AtomicFile.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(HostUserDefaults, ValuesPersistAndAreBinarySafe) {
    TempDir dir;
    // The folder "sub" does not exist yet, so the first Set has to create it.
    std::string path = dir.File("sub/defaults.bin");
    // The zero byte and 0xff would be lost or changed if values were handled as C strings.
    const char binary[] = {'a', '\0', 'b', '\xff'};
    {
        host::UserDefaults defaults(path);
        EXPECT_TRUE(defaults.Set("bin", binary, sizeof binary));
        // A null pointer with length 0 stores an empty value. It is still a present key: Get
        // returns true for it below, and false for the removed one.
        EXPECT_TRUE(defaults.Set("empty", nullptr, 0));
        EXPECT_TRUE(defaults.Set("gone", "x", 1));
        EXPECT_TRUE(defaults.Remove("gone"));
        // An empty key is refused.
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
        // These bytes are the sound store from which the damaged variants are cut.
        good = read_file(path);
    }
    // "truncated" drops 2 of the 5 bytes of "value". "huge key length" keeps the 8-byte header and
    // follows it with a length far beyond the end of the file, which must be refused before it is
    // used as a size.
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
        // The damaged file must not block later changes: the new key has to reach the disk, where
        // a second object finds it.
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
    // The write fails half way: the old file stays.
    LogCapture log;
    // The failure is armed after the first Set has succeeded, so it hits the write of "new" and
    // leaves a good file to compare with.
    atomic_file_fail_next(AtomicFileStep::Write);
    EXPECT_FALSE(defaults.Set("key", "new", 3));
    // Disarmed again so that no later write in this process can fail by accident.
    atomic_file_fail_next(AtomicFileStep::None);
    EXPECT_TRUE(log.Contains("UserDefaults: cannot write"));
    // A new object is used because the question is what the file holds, not what the first object
    // remembers.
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
    // Starting from true means the final check passes only if Get really ran and returned false.
    bool found = true;
    ASSERT_TRUE(finishes_on_fifo(path, [&] { found = defaults.Get("key", value); })) << "the load blocked";
    EXPECT_FALSE(found);
}

TEST(HostUserDefaults, UuidsAreVersionFour) {
    std::string a = host::make_uuid(), b = host::make_uuid();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_NE(a, b);
    // In the 8-4-4-4-12 layout the third group starts at index 14 (8 + 1 + 4 + 1), and its first
    // digit is the version.
    EXPECT_EQ(a[14], '4');
    EXPECT_EQ(a[8], '-');
}

// A damaged store gives the values before the damage and is kept aside, never written over:
// a second damaged one is kept beside the first, and the store is written whole again.
TEST(HostUserDefaultsDamage, TheValuesBeforeTheDamageStayAndTheFileIsKeptAside) {
    TempDir dir;
    const std::string path = dir.File("userdefaults.bin");
    std::string whole;
    {
        host::UserDefaults defaults(path);
        // The key names sort in the order they are set, so "UDID" is the last record either way.
        // The cases below rely on that when they count bytes from the end.
        ASSERT_TRUE(defaults.Set("A-first", "1", 1));
        ASSERT_TRUE(defaults.Set("B-second", "22", 2));
        ASSERT_TRUE(defaults.Set("UDID", "ID-1234", 7));
        whole = read_file(path);
    }
    struct Case {
        const char* m_What;
        std::string m_Bytes;
        int m_Kept;  // values read back
        const char* m_Told;
    };
    // The last record ("UDID", key and value: 4 + 4 + 4 + 7 bytes) cut or spoilt.
    std::string spoilt = whole;
    // Counting 19 bytes back from the end lands on the first byte of the last record. The two
    // records before it stay whole.
    spoilt[whole.size() - 19] = '\x7f';  // its key length
    // Cutting 3 bytes leaves 4 of the 7 in "ID-1234", so that record is dropped and the two before
    // it are kept. With no valid header nothing is kept, and the message differs.
    const Case cases[] = {
        {"cut in the last value", whole.substr(0, whole.size() - 3), 2, "is damaged at byte "},
        {"a key length past the end", spoilt, 2, "is damaged at byte "},
        {"not a store", "hello world", 0, "is not a defaults file"},
        {"empty", "", 0, "is not a defaults file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TempDir folder;
        const std::string file = folder.File("userdefaults.bin");
        // An earlier damaged store kept aside stays as it is.
        ASSERT_TRUE(folder.Write("userdefaults.bin.old", "earlier"));
        ASSERT_TRUE(folder.Write("userdefaults.bin", c.m_Bytes));
        LogCapture log;
        host::UserDefaults defaults(file);
        std::string value;
        // m_Kept counts from the front: 2 means both early keys are found, 0 means neither.
        EXPECT_EQ(defaults.Get("A-first", value), c.m_Kept >= 1);
        EXPECT_EQ(defaults.Get("B-second", value), c.m_Kept >= 2);
        EXPECT_FALSE(defaults.Get("UDID", value));
        // Three Get calls were made, yet the damage is reported just once.
        EXPECT_EQ(log.Count("UserDefaults: "), 1);
        EXPECT_EQ(log.Count(c.m_Told), 1);
        // ".old" is taken by the earlier file, so the next free name is ".old-2".
        EXPECT_EQ(log.Count("the file is kept as " + file + ".old-2"), 1);
        EXPECT_EQ(read_file(file + ".old-2"), c.m_Bytes);
        EXPECT_EQ(read_file(file + ".old"), "earlier");
        // The next change writes a whole store of what was kept.
        ASSERT_TRUE(defaults.Set("UDID", "ID-5678", 7));
        host::UserDefaults again(file);
        EXPECT_EQ(again.Get("B-second", value), c.m_Kept >= 2);
        ASSERT_TRUE(again.Get("UDID", value));
        EXPECT_EQ(value, "ID-5678");
        // Writing the new store must not touch the copy that was set aside.
        EXPECT_EQ(read_file(file + ".old-2"), c.m_Bytes);
    }
}

// A store over the cap is refused before a byte of it is read, and kept aside.
TEST(HostUserDefaultsDamage, AnOversizedStoreIsNotRead) {
    TempDir dir;
    const std::string path = dir.File("userdefaults.bin");
    ASSERT_TRUE(dir.Write("userdefaults.bin", "PWUDEF1\n"));
    // truncate extends the file with zeros to one byte over the cap. The header is a valid one, so
    // the size is the only reason to refuse it.
    ASSERT_EQ(truncate(path.c_str(), off_t(host::UserDefaults::MAX_FILE) + 1), 0);
    LogCapture log;
    host::UserDefaults defaults(path);
    std::string value;
    EXPECT_FALSE(defaults.Get("UDID", value));
    EXPECT_EQ(log.Count("is larger than " + std::to_string(host::UserDefaults::MAX_FILE) + " bytes and was not read"),
              1);
    struct stat st;
    // No ".old" existed here, so the plain name is used. The unchanged size shows that the whole
    // file was kept.
    ASSERT_EQ(stat((path + ".old").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, off_t(host::UserDefaults::MAX_FILE) + 1);
}
