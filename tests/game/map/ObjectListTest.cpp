/*
 * Tests how the list of object files is built from two folders and kept in the cache file
 * plugin.idx. A test writes small .pob files, then calls plugin_list_load_cache, which scans the
 * folders and returns 1 if the cache still fits them. On 0 the list is built anew by
 * plugin_list_rebuild_begin and repeated calls of plugin_list_rebuild_step, the last of which
 * returns non-zero with the cache written. BuildList serves as the short form of this: above 0
 * after a rebuild, 0 when the cache was taken.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

// Both suites run on this fixture, ObjectCache being an alias of it. The base supplies the two
// folders: m_Resources, listed with search path 0, and m_Extended, listed with search path 2 and
// also home to plugin.idx.
struct ObjectList : ObjectTestFolders {
    // Many small files without the atomic writer's syncs (fixtures only).
    ObjectHeader Quick(const TempDir& folder, int type, const std::string& identifier, uint8_t source = 8,
                       uint32_t images = 1) {
        // The identifier doubles as display name and file name, so "W1" is found in W1.pob.
        // Writing the same identifier again replaces the file, which the cache test uses to make
        // one grow.
        ObjectFileWriter w(type, identifier.c_str(), identifier.c_str(), source);
        w.SetPlaceholderImages(images);
        const std::vector<uint8_t> bytes = w.FileBytes();
        EXPECT_TRUE(folder.Write(identifier + ".pob", bytes.data(), bytes.size()));
        return w.FinalHeader();
    }
    void QuickWalls(const TempDir& folder, int count, const std::string& prefix = "W") {
        for (int i = 0; i < count; ++i) {
            Quick(folder, OBJECT_TYPE_WALL, prefix + std::to_string(i));
        }
    }
    std::string Cache() const { return read_file(m_Extended.File("plugin.idx")); }
    void SetDate(const std::string& path, time_t when) {
        // Access and modification time are both set, in whole seconds. A failed ASSERT here leaves
        // this helper but not the test that called it.
        struct timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

using ObjectCache = ObjectList;

}  // namespace

// The two folders hold 30 + 15 walls plus BAD and BROKEN, 47 files in all. At 20 files a step that
// makes 20, 40 and 47.
TEST_F(ObjectList, TwentyFilesPerStepFromBothFolders) {
    QuickWalls(m_Resources, 30, "R");
    QuickWalls(m_Extended, 15, "E");
    Quick(m_Resources, OBJECT_TYPE_WALL, "BAD");
    object_file_write(m_Resources.Path(), ObjectFileWriter(OBJECT_TYPE_WALL, "BROKEN", "x"),
                      ObjectFault::FailsValidation);
    EXPECT_EQ(plugin_list_load_cache(), 0);
    // The count is known from the scan in plugin_list_load_cache, before any file has been
    // processed.
    EXPECT_EQ(plugin_list_file_count(), 47);
    plugin_list_rebuild_begin();
    int steps = 0;
    std::vector<int> processed;
    // A step returns 0 while files are left. The step that ends the build is counted as well,
    // hence 3 and not 2.
    for (int result = 0; !result; ++steps) {
        result = plugin_list_rebuild_step();
        processed.push_back(plugin_list_files_processed());
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(processed, std::vector<int>({20, 40, 47}));
    // The broken file is left out of the list.
    ASSERT_EQ(plugin_list_count(), 46);
    const ObjectListEntry* first = plugin_list_entry(0);
    EXPECT_STREQ(first->m_FileName, "BAD.pob");
    EXPECT_EQ(first->m_SearchPath, 0);
    // The list runs folder by folder: sorted by name across both folders, an R file would come
    // last, not an E file from search path 2.
    EXPECT_EQ(plugin_list_entry(45)->m_SearchPath, 2);
    EXPECT_EQ(first->m_ImageCount, 1);
    EXPECT_STREQ(first->m_DisplayName, "BAD");
    EXPECT_EQ(first->m_EntryLength % 4, 0);
    // The same object is composed again to learn the size of its data, which the entry must give
    // whatever the file's encoding.
    ObjectFileWriter w(OBJECT_TYPE_WALL, "BAD", "BAD");
    w.SetPlaceholderImages(1);
    EXPECT_EQ(first->m_DecodedLength, w.Data().size());
    // The listing loads left nothing behind.
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_WALL, 0), nullptr);
    EXPECT_EQ(plugin_image_counter(), OBJECT_IMAGE_FIRST);

    // The cache holds the same list and is taken next time.
    const std::string cache = Cache();
    uint32_t length = 0;
    const uint8_t* bytes = plugin_list_bytes(&length);
    // After its head the cache is a byte for byte copy of the list in memory. The head's 32-bit
    // word at offset 16 counts the entries.
    ASSERT_EQ(cache.size(), PLUGIN_CACHE_HEAD_BYTES + length);
    EXPECT_EQ(cache.substr(PLUGIN_CACHE_HEAD_BYTES), std::string(reinterpret_cast<const char*>(bytes), length));
    EXPECT_EQ(read_le32(reinterpret_cast<const uint8_t*>(cache.data()) + 16), 46u);
    // The state in memory is reset first, so the entries checked below come from the file.
    plugin_data_init();
    EXPECT_EQ(plugin_list_load_cache(), 1);
    EXPECT_EQ(plugin_list_count(), 46);
    EXPECT_STREQ(plugin_list_entry(0)->m_FileName, "BAD.pob");
    EXPECT_EQ(BuildList(), 0);
}

TEST_F(ObjectCache, ChangesInTheFoldersOrTheLanguageRebuildIt) {
    QuickWalls(m_Resources, 5);
    Quick(m_Extended, OBJECT_TYPE_WALL, "EXT");
    ASSERT_GT(BuildList(), 0);
    ASSERT_EQ(BuildList(), 0);

    struct Change {
        const char* m_What;
        std::function<void()> m_Do;
    };
    // The order matters: a change works on the folders as the ones before it left them. The
    // rebuild after each change renews the cache, so the next change alone makes it stale.
    const Change changes[] = {
        {"a file added", [&] { Quick(m_Extended, OBJECT_TYPE_BANNER, "NEW"); }},
        {"a file removed", [&] { std::remove(m_Resources.File("W2.pob").c_str()); }},
        {"a file touched", [&] { SetDate(m_Resources.File("W1.pob"), 1000000000); }},
        {"a file grown", [&] { Quick(m_Extended, OBJECT_TYPE_WALL, "EXT", 8, 3); }},
        {"the language changed",
         [&] {
             game_text_unload_language();
             set_game_language(2);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.m_What);
        c.m_Do();
        // A stale cache gives 0, the rebuild writes a new one, and the same call then gives 1 with
        // the folders unchanged.
        EXPECT_EQ(plugin_list_load_cache(), 0);
        EXPECT_GT(BuildList(), 0);
        EXPECT_EQ(plugin_list_load_cache(), 1);
    }
    // The language is global state, so it is put back for the tests that follow.
    set_game_language(0);
}

TEST_F(ObjectCache, TheHeadCountsFilesInUnitsOf256) {
    QuickWalls(m_Resources, 300);
    plugin_list_load_cache();
    uint32_t three_hundred[3];
    plugin_list_scan_words(three_hundred);
    // 300 is 0x12C, and without its low byte 0x100 is left. 301 files give the same word, so the
    // second scan word has to show that a file was added.
    EXPECT_EQ(three_hundred[0], 0x100u);
    Quick(m_Resources, OBJECT_TYPE_WALL, "ONEMORE");
    plugin_list_load_cache();
    uint32_t one_more[3];
    plugin_list_scan_words(one_more);
    EXPECT_EQ(one_more[0], three_hundred[0]);
    EXPECT_NE(one_more[1], three_hundred[1]);
}

TEST_F(ObjectList, The773rdBuiltInObjectIsLeftOut) {
    // Quick writes source 8 by default, and these walls count as built in. One more than the limit
    // is written, so one wall is dropped.
    QuickWalls(m_Resources, PLUGIN_LIST_BUILT_IN_MAX + 1);
    const ObjectHeader custom = Quick(m_Extended, OBJECT_TYPE_BANNER, "CUSTOM", 0);
    const ObjectHeader source1 = Quick(m_Extended, OBJECT_TYPE_BANNER, "SOURCE1", 1);
    LogCapture log;
    BuildList();
    EXPECT_EQ(log.Count("Too many internal plug ins"), 1);
    // The objects of source 0 and 1 do not count towards the limit: the full number of built-in
    // ones is listed, plus these two.
    EXPECT_EQ(plugin_list_count(), PLUGIN_LIST_BUILT_IN_MAX + 2);
    EXPECT_NE(plugin_list_find_entry(custom), nullptr);
    EXPECT_NE(plugin_list_find_entry(source1), nullptr);
}

TEST_F(ObjectList, DisplayNamesAndWhatEntriesCarry) {
    // The name of ride type 7 is string 2 + 7 = 9 of the language file.
    const std::string language = make_language_file({{2 + 7, "Coaster"}});
    game_text_unload_language();
    ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
    ObjectFileWriter ride(OBJECT_TYPE_RIDE, "RIDEA", "Train");
    // With the flags at 0 the entry is named after the ride type, with the object's own name in
    // brackets. RIDEB leaves the flags as the writer sets them and keeps its own name.
    ride.SetU32(RIDE_OBJECT_FLAGS, 0);
    ride.SetU8(RIDE_OBJECT_RIDE_TYPES, 255);
    ride.SetU8(RIDE_OBJECT_RIDE_TYPES + 1, 7);
    const ObjectHeader r = Resource(ride);
    ObjectFileWriter own(OBJECT_TYPE_RIDE, "RIDEB", "Own name");
    own.SetU8(RIDE_OBJECT_RIDE_TYPES + 2, 9);
    Resource(own);
    ObjectFileWriter accents(OBJECT_TYPE_WALL, "WALLA", "Caf\xE9");
    Resource(accents);
    ObjectFileWriter longer(OBJECT_TYPE_WALL, "WALLB", std::string(300, 'n').c_str());
    Resource(longer);
    const ObjectHeader tree = Resource(ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, "TREE", "Tree"));
    ObjectFileWriter group(OBJECT_TYPE_SCENERY_GROUP, "SCGA", "Group");
    group.SetMembers({tree, object_file_header(OBJECT_TYPE_WALL, "WALLA")});
    Resource(group);
    BuildList();

    EXPECT_STREQ(plugin_list_find_entry(r)->m_DisplayName, "Coaster (Train)");
    // The three low bytes are the ride types, first type lowest: 255, 7 and 255 give FF, 07, FF.
    // The top byte is 0 here, where the flags are 0, and 1 for RIDEB.
    EXPECT_EQ(plugin_list_find_entry(r)->m_ExtraWord, 0x00FF07FFu);
    const ObjectListEntry* b = plugin_list_find_entry(object_file_header(OBJECT_TYPE_RIDE, "RIDEB"));
    EXPECT_STREQ(b->m_DisplayName, "Own name");
    EXPECT_EQ(b->m_ExtraWord, 0x0109FF00u);
    // Asked for with the wall type, the ride's word is still found: this lookup goes by the
    // identifier and not by the type.
    EXPECT_EQ(plugin_list_find_extra_word(object_file_header(OBJECT_TYPE_WALL, "RIDEB")), &b->m_ExtraWord);
    // The file's single byte E9 becomes the two UTF-8 bytes C3 A9 in the list.
    EXPECT_STREQ(plugin_list_find_entry(object_file_header(OBJECT_TYPE_WALL, "WALLA"))->m_DisplayName, "Caf\xC3\xA9");
    EXPECT_EQ(std::string(plugin_list_find_entry(object_file_header(OBJECT_TYPE_WALL, "WALLB"))->m_DisplayName),
              std::string(PLUGIN_DISPLAY_NAME_MAX, 'n'));
    const ObjectListEntry* g = plugin_list_find_entry(object_file_header(OBJECT_TYPE_SCENERY_GROUP, "SCGA"));
    ASSERT_EQ(g->m_MemberCount, 2);
    EXPECT_EQ(g->m_RequiredCount, 0);
    // Members are kept as raw header bytes and have to be decoded before they can be compared.
    EXPECT_TRUE(object_header_same(object_header_decode(g->m_Members), tree));
    EXPECT_EQ(plugin_list_find_entry(tree)->m_MemberCount, 0);
    // Entries after the group carry none of its members.
    for (int i = 0; i < plugin_list_count(); ++i) {
        if (plugin_list_entry(i) != g) {
            EXPECT_EQ(plugin_list_entry(i)->m_MemberCount, 0) << plugin_list_entry(i)->m_FileName;
        }
    }
    game_text_unload_language();
}

TEST_F(ObjectList, AFolderWhoseImagesPassTheLimitIsListedWhole) {
    // 8 * 32768 = 262144 images in total. The list can be whole because the images of one listed
    // object do not add to those of the next, as the counter back at its start shows.
    for (int i = 0; i < 8; ++i)
        Quick(m_Resources, OBJECT_TYPE_BANNER, "BIG" + std::to_string(i), 8, 32768);
    BuildList();
    EXPECT_EQ(plugin_list_count(), 8);
    EXPECT_EQ(plugin_list_entry(7)->m_ImageCount, 32768);
    EXPECT_EQ(plugin_image_counter(), OBJECT_IMAGE_FIRST);
}

TEST_F(ObjectList, FilesGoneDuringTheBuildEndIt) {
    QuickWalls(m_Resources, 30);
    EXPECT_EQ(plugin_list_load_cache(), 0);
    plugin_list_rebuild_begin();
    for (int i = 10; i < 30; ++i)
        std::remove(m_Resources.File("W" + std::to_string(i) + ".pob").c_str());
    // The scan taken at the start still names them: those files fail to open and are left out.
    int steps = 1;
    // The count starts at 1 and rises after an unfinished step, so the fourth call must end the
    // build. A build that never ended would fail here instead of hanging.
    while (!plugin_list_rebuild_step())
        ASSERT_LT(++steps, 5);
    EXPECT_LE(plugin_list_count(), 20);
    EXPECT_TRUE(filer_exists("plugin.idx", FILER_PATH_EXTENDED));
}

TEST_F(ObjectCache, ADamagedCacheIsRebuilt) {
    QuickWalls(m_Resources, 3);
    const ObjectHeader tree = Quick(m_Resources, OBJECT_TYPE_SMALL_SCENERY, "TREE");
    (void)tree;
    BuildList();
    const std::string good = Cache();
    // The furthest single byte changed below lies 40 bytes into the first entry, so the file must
    // reach beyond it.
    ASSERT_GT(good.size(), PLUGIN_CACHE_HEAD_BYTES + 40);
    // The first entry starts 20 bytes into the file, after the head, and keeps its own length 20
    // bytes further on.
    const uint32_t first_length = read_le16(reinterpret_cast<const uint8_t*>(good.data()) + 20 + 20);
    struct Damage {
        const char* m_What;
        std::function<void(std::string&)> m_Do;
    };
    // Both helpers write the low byte first, the order in which read_le16 and read_le32 read.
    auto set16 = [](std::string& s, size_t at, uint16_t v) {
        s[at] = char(v);
        s[at + 1] = char(v >> 8);
    };
    auto set32 = [](std::string& s, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s[at + size_t(i)] = char(v >> (8 * i));
    };
    // Offsets used within an entry: object header at 0, decoded length at 16, entry length at 20,
    // search path at 24, file name from 25. In the head, the list length is at 12 and the entry
    // count at 16.
    const size_t entry = PLUGIN_CACHE_HEAD_BYTES;
    const Damage damages[] = {
        {"cut short", [](std::string& s) { s.resize(s.size() - 3); }},
        {"cut inside the head", [](std::string& s) { s.resize(14); }},
        {"one entry more counted", [&](std::string& s) { set32(s, 16, read_le32((const uint8_t*)s.data() + 16) + 1); }},
        {"one entry fewer counted",
         [&](std::string& s) { set32(s, 16, read_le32((const uint8_t*)s.data() + 16) - 1); }},
        {"list length beyond the file", [&](std::string& s) { set32(s, 12, 0x7FFFFFF0); }},
        {"entry length 0", [&](std::string& s) { set16(s, entry + 20, 0); }},
        {"entry length past the list", [&](std::string& s) { set16(s, entry + 20, 0xFFFC); }},
        {"entry length not aligned", [&](std::string& s) { set16(s, entry + 20, uint16_t(first_length + 1)); }},
        {"file name unterminated",
         [&](std::string& s) {
             // Filling from the name's first byte to the end of the entry leaves no zero byte
             // inside it that could end the name.
             for (size_t i = entry + 25; i < entry + first_length; ++i)
                 s[i] = 'x';
         }},
        // The first entry is "TREE.pob", named "TREE": its member count follows both names.
        {"members past the entry", [&](std::string& s) { s[entry + 25 + 9 + 5 + 1] = char(200); }},
        {"unknown search path", [&](std::string& s) { s[entry + 24] = 7; }},
        {"unknown type", [&](std::string& s) { s[entry] = char(0x8C); }},
        {"decoded length beyond any object", [&](std::string& s) { set32(s, entry + 16, 0xFFFFFFF0); }},
        {"trailing bytes", [&](std::string& s) { s += std::string(4, 0); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.m_What);
        // A fresh copy for each case keeps the damages apart. The object files stay as they are,
        // so a refusal comes from the cache's bytes and not from a changed folder.
        std::string damaged = good;
        d.m_Do(damaged);
        ASSERT_TRUE(m_Extended.Write("plugin.idx", damaged));
        plugin_data_init();
        EXPECT_EQ(plugin_list_load_cache(), 0);
        // Nothing of a refused cache is kept, not even the entries before the damaged place.
        EXPECT_EQ(plugin_list_count(), 0);
    }
    // The undamaged bytes are still taken after all the refusals, so the folders did match the
    // whole time.
    ASSERT_TRUE(m_Extended.Write("plugin.idx", good));
    EXPECT_EQ(plugin_list_load_cache(), 1);
}

TEST_F(ObjectCache, AFailedCacheWriteKeepsTheOldCache) {
    QuickWalls(m_Resources, 2);
    BuildList();
    const std::string old = Cache();
    Quick(m_Resources, OBJECT_TYPE_WALL, "W9");
    ASSERT_EQ(plugin_list_load_cache(), 0);
    plugin_list_rebuild_begin();
    // The rename comes after the temporary file is written. Failing there must leave the old cache
    // in place and no plugin.idx.tmp behind.
    atomic_file_fail_next(AtomicFileStep::Rename);
    LogCapture log;
    while (!plugin_list_rebuild_step()) {
    }
    EXPECT_TRUE(log.Contains("Object list: \"plugin.idx\" could not be saved"));
    EXPECT_EQ(plugin_list_count(), 3);  // the list itself is complete
    EXPECT_EQ(Cache(), old);
    EXPECT_FALSE(std::filesystem::exists(m_Extended.File("plugin.idx.tmp")));
    // The old cache knows nothing of W9, so it is still stale and the next start has to rebuild.
    EXPECT_EQ(plugin_list_load_cache(), 0);
}
