// Every player and resource text file is measured before it is read: one over its cap is
// refused at once, naming the file and the cap, however large it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/ResourceParse.h"
#include "game/core/game_config.h"
#include "game/core/game_session.h"
#include "game/core/key_bindings_types.h"
#include "game/files/filer.h"
#include "game/files/quick_dump.h"
#include "game/files/records.h"
#include "game/map/plugin.h"
#include "platform/MediaPlayers.h"
#include "platform/host/HostGameCentre.h"
#include "platform/host/HostMailOutbox.h"
#include "platform/host/RegularFile.h"
#include "platform/host/UserDefaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr off_t HUGE_FILE = off_t(1) << 30;

// A sparse file of `size` bytes starting with `head`.
void make_file(const std::string& path, const std::string& head, off_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(head.data(), 1, head.size(), f);
    std::fclose(f);
    ASSERT_EQ(truncate(path.c_str(), size), 0);
}

// Bytes this process has read through read() and its kin, or -1 where the kernel does not say.
// Counting them, not timing the read, tells a refused file from one read whole on a busy machine.
long long bytes_read_so_far() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

}  // namespace

TEST(FileBoundedReads, EachReaderRefusesAHugeFileAtOnceNamingItAndTheCap) {
    TempDir dir;
    filer_set_search_path(FILER_PATH_DOCUMENTS, dir.Path().c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, dir.Path().c_str());
    GameSession* session = game_session_create();
    struct Case {
        const char* m_File;
        std::string m_Head;
        std::string m_Told;  // the refusal's line, without the folder
        std::function<void(const std::string& path)> m_Read;
    };
    std::vector<std::string> tracks;
    const Case cases[] = {
        {"keymap.cfg", "", "\"keymap.cfg\" is larger than 65536 bytes, refused unread",
         [&](const std::string&) { session->LoadKeymap(); }},
        {"game.cfg", "", "\"game.cfg\" is larger than 65536 bytes and was not read",
         [](const std::string&) { game_config_load(); }},
        {"list.m3u", "", "list.m3u cannot be read: larger than 1048576 bytes",
         [&](const std::string& path) { EXPECT_FALSE(HostMusicLibrary(path).Load(tracks)); }},
        // Lines that start with NUL count towards the list's cap like any others.
        {"nul.m3u", std::string("\0a.ogg\n\0b.ogg\n", 14), "nul.m3u cannot be read: larger than 1048576 bytes",
         [&](const std::string& path) { EXPECT_FALSE(HostMusicLibrary(path).Load(tracks)); }},
        {"mail.ini", "xdg-email=on\n", "mail.ini is larger than 4096 bytes, ignored",
         [](const std::string& path) { EXPECT_FALSE(host::mail_options_want_program(path)); }},
        {"userdefaults.bin", "PWUDEF1\n", "is larger than 67108864 bytes and was not read",
         [](const std::string& path) {
             host::UserDefaults defaults(path);
             std::string value;
             EXPECT_FALSE(defaults.Get("UDID", value));
         }},
        {"layout.xml", "<a/>", "layout.xml is larger than 16777216 bytes, refused unread",
         [](const std::string& path) {
             std::string text;
             EXPECT_FALSE(resource_read_file(path.c_str(), text));
         }},
        // The start-up's binary reads: the records, the object list cache and the dumps.
        {"records.idx", "", "\"records.idx\" is larger than 16777216 bytes, refused unread",
         [](const std::string&) { records_load(); }},
        {"plugin.idx", "", "\"plugin.idx\" is larger than 67108864 bytes, refused unread",
         [](const std::string&) { EXPECT_EQ(plugin_list_load_cache(), 0); }},
        {"dezu.qds", std::string(140, '\0'), "\"dezu.qds\" is larger than 67108864 bytes, refused unread",
         [](const std::string&) { EXPECT_EQ(qds_find_latest(), QDS_NONE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_File);
        const std::string path = dir.File(c.m_File);
        make_file(path, c.m_Head, HUGE_FILE);
        LogCapture log;
        const long long before = bytes_read_so_far();
        c.m_Read(path);
        const long long after = bytes_read_so_far();
        if (before >= 0 && after >= 0) {
            EXPECT_LT(after - before, HUGE_FILE / 64) << "the file was read";
        }
        EXPECT_EQ(log.Count(c.m_Told), 1) << (log.Lines().empty() ? std::string("no line") : log.Lines().back());
        unlink(path.c_str());
        unlink((path + ".old").c_str());
    }
    game_session_destroy();
    filer_destroy();
}

// The capped read itself: a file at the cap is read whole, one byte more is refused before
// it is read, and only a regular file is opened.
TEST(FileBoundedReads, TheCapIsCheckedBeforeTheRead) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("at", std::string(100, 'x')));
    ASSERT_TRUE(dir.Write("over", std::string(101, 'x')));
    struct Case {
        std::string m_Path;
        bool m_Ok;
        std::string m_Reason;
        long long m_Size;
    };
    const Case cases[] = {
        {dir.File("at"), true, "", 100},
        {dir.File("over"), false, "larger than 100 bytes", 101},
        {dir.File("none"), false, "No such file or directory", -1},
        {dir.Path(), false, "a folder, not a file", -1},
        {"/dev/zero", false, "not a regular file", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Path);
        std::string bytes = "stale", reason;
        long long size = 0;
        EXPECT_EQ(read_regular_capped(c.m_Path, 100, bytes, reason, &size), c.m_Ok);
        EXPECT_EQ(reason, c.m_Reason);
        EXPECT_EQ(size, c.m_Size);
        EXPECT_EQ(bytes.size(), c.m_Ok ? 100u : 0u);
    }
}
