/*
 * Checks the index of track designs: building it from the two folders, saving and loading it, and
 * the list of names drawn from it. The index is one block of bytes, made of a head with the count
 * in its low bits, one entry for each design, and an end byte. Both the index and the list taken
 * from it are global, so a call that builds a new list changes what track_design_name_at and
 * track_design_list_entry return. Tests either write real designs and rebuild, or write index
 * bytes by hand to see which ones the loader accepts.
 */
#include "game/files/track_design_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/files/track_design_file.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// An index file of user entries of ride type 72 with the given names.
std::vector<uint8_t> index_file(uint32_t head, const std::vector<std::string>& names, bool end = true) {
    // An entry is the ride type, 16 bytes of 0xFF, the folder (1 for documents), a zero, and the
    // name with its zero byte. The name therefore starts at byte 19, and the entry for "kept" is
    // 24 bytes long.
    std::vector<uint8_t> out(4);
    write_le32(out.data(), head);
    for (const std::string& n : names) {
        out.push_back(72);
        out.insert(out.end(), 16, 0xFF);
        out.push_back(1);
        out.push_back(0);
        out.insert(out.end(), n.begin(), n.end());
        out.push_back(0);
    }
    if (end)
        out.push_back(TRACK_DESIGN_INDEX_END);
    return out;
}

struct TrackDesignIndexFixture : ::testing::Test {
    TempDir m_Resources;
    TempDir m_Documents;
    void SetUp() override {
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        // The list is global and may still hold names from another test.
        track_design_list_clear();
    }
    void TearDown() override {
        track_design_index_load();  // drops the index held (the folder is gone)
        filer_destroy();
    }
    // A version-2 design of the ride type written into the folder.
    void Design(int folder, const std::string& name, uint8_t ride_type) {
        // Overwrites g_TrackDesign. The three end marks make the piece, entrance and scenery lists
        // empty.
        std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
        g_TrackDesign[TD_RIDE_TYPE] = ride_type;
        g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
        g_TrackDesign[TRACK_DESIGN_ELEMENTS] = TRACK_DESIGN_LIST_END;
        g_TrackDesign[TRACK_DESIGN_ELEMENTS + 1] = TRACK_DESIGN_LIST_END;
        g_TrackDesign[TRACK_DESIGN_ELEMENTS + 2] = TRACK_DESIGN_LIST_END;
        // The resources folder is read only to the game: its designs are copied there.
        ASSERT_EQ(track_design_write_file(FILER_PATH_DOCUMENTS, name.c_str()), 1);
        // The copy in documents is deleted after it has been moved, or a rebuild would count the
        // design in both folders.
        if (folder == FILER_PATH_RESOURCES) {
            const std::string bytes = read_file(m_Documents.File(name));
            ASSERT_TRUE(m_Resources.Write(name, bytes));
            ASSERT_TRUE(filer_delete(name.c_str(), FILER_PATH_DOCUMENTS));
        }
    }
    // Building the list is what gives the names their positions, so track_design_list_user has to
    // run before the names are read. It stays the current list afterwards, which the callers use
    // to look at single entries.
    std::vector<std::string> UserNames() {
        std::vector<std::string> names;
        const int n = track_design_list_user();
        for (int i = 0; i < n; ++i)
            names.emplace_back(track_design_name_at(i));
        return names;
    }
};

}  // namespace

// Five files count: both a9 designs, a10, B2 with its upper case extension, and the broken one,
// while .td6x is left out. Order ignores case and takes numbers by value, so a9 comes before a10
// and B2 before broken.
TEST_F(TrackDesignIndexFixture, RebuildsInNaturalOrderWithEveryName) {
    Design(FILER_PATH_RESOURCES, "a9.td6", 72);
    Design(FILER_PATH_DOCUMENTS, "a10.td6", 72);
    Design(FILER_PATH_DOCUMENTS, "a9.td6", 72);
    Design(FILER_PATH_DOCUMENTS, "B2.TD6", 73);
    ASSERT_TRUE(m_Documents.Write("broken.td6", "xxxxxxxx"));
    ASSERT_TRUE(m_Documents.Write("other.td6x", "xxxxxxxx"));

    track_design_index_rebuild(1);
    size_t length = 0;
    const uint8_t* bytes = track_design_index_bytes(&length);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(read_le32(bytes), TRACK_DESIGN_INDEX_MAGIC | 5);
    EXPECT_EQ(bytes[length - 1], TRACK_DESIGN_INDEX_END);
    EXPECT_EQ(UserNames(), (std::vector<std::string>{"a9", "a10", "B2", "broken"}));
    // The broken file keeps its place in the list, with 255 where the ride type would be.
    EXPECT_EQ(track_design_list_entry(3)[0], 255);  // unreadable
    EXPECT_EQ(track_design_list_entry(2)[0], 73);
    // Four user designs have positions 0 to 3, so 4 gets the placeholder text. A folder asked for
    // at -1 gives 0.
    EXPECT_STREQ(track_design_name_at(4), "<<NO TRACK DESIGN AT THIS INDEX");
    EXPECT_EQ(track_design_list_entry_folder(0), 1);
    EXPECT_EQ(track_design_list_entry_folder(-1), 0);

    // The resources copy sorts before the documents one of the same name.
    const uint8_t* first = bytes + 4;
    EXPECT_EQ(first[17], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(first + 19), "a9");

    // The saved index reads back whole.
    const std::vector<uint8_t> saved(bytes, bytes + length);
    ASSERT_EQ(track_design_index_load(), 1);
    bytes = track_design_index_bytes(&length);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + length), saved);
}

// The hand-made index names a design that doesn't exist, so "kept" in the list proves that no
// rebuild took place. Rebuilding with 0 compares counts alone: one file against a count of 1 keeps
// it, and the second file forces a rebuild.
TEST_F(TrackDesignIndexFixture, KeepsTheSavedIndexUntilTheCountChanges) {
    Design(FILER_PATH_DOCUMENTS, "one.td6", 72);
    const std::vector<uint8_t> fake = index_file(TRACK_DESIGN_INDEX_MAGIC | 1, {"kept"});
    ASSERT_TRUE(m_Documents.Write(TRACK_DESIGN_INDEX_FILE, fake.data(), fake.size()));
    ASSERT_EQ(track_design_index_load(), 1);
    track_design_index_rebuild(0);
    EXPECT_EQ(UserNames(), (std::vector<std::string>{"kept"}));

    Design(FILER_PATH_DOCUMENTS, "two.td6", 72);
    track_design_index_rebuild(0);
    EXPECT_EQ(UserNames(), (std::vector<std::string>{"one", "two"}));

    LogCapture log;
    // The index now counts 2. Checking against 2 does nothing, and 3 rebuilds and logs it.
    EXPECT_EQ(track_design_index_check(2), 0);
    EXPECT_EQ(track_design_index_check(3), 1);
    EXPECT_TRUE(log.Contains("Track list rebuilt due to direct import"));
}

TEST_F(TrackDesignIndexFixture, RebuildCodesListNothing) {
    Design(FILER_PATH_DOCUMENTS, "one.td6", 72);
    // These codes go in where a ride type is expected. They build the index and list no designs,
    // so the result is 0 even though one design is there.
    for (int code : {TRACK_DESIGN_INDEX_REBUILD, TRACK_DESIGN_INDEX_REBUILD_FRESH}) {
        track_design_index_load();
        EXPECT_EQ(track_design_list_for_ride_type(code, 0), 0) << code;
        size_t length = 0;
        ASSERT_NE(track_design_index_bytes(&length), nullptr) << code;
        EXPECT_EQ(read_le32(track_design_index_bytes(nullptr)), TRACK_DESIGN_INDEX_MAGIC | 1);
    }
}

TEST_F(TrackDesignIndexFixture, DamagedIndexesAreRebuilt) {
    Design(FILER_PATH_DOCUMENTS, "one.td6", 72);
    struct Case {
        const char* m_What;
        std::vector<uint8_t> m_Bytes;
    };
    // Without the end byte, the last byte is the zero of the name; taking that off leaves the name
    // running to the end of the file.
    std::vector<uint8_t> unterminated = index_file(TRACK_DESIGN_INDEX_MAGIC | 1, {"kept"}, false);
    unterminated.pop_back();
    const Case cases[] = {
        {"no end byte", index_file(TRACK_DESIGN_INDEX_MAGIC | 1, {"kept"}, false)},
        {"unterminated name", unterminated},
        {"zero head", index_file(0, {"kept"})},
        {"short", {1, 2}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Documents.Write(TRACK_DESIGN_INDEX_FILE, c.m_Bytes.data(), c.m_Bytes.size()));
        EXPECT_EQ(track_design_index_load(), 0) << c.m_What;
        // The folder holds one design, and three of these heads either claim one or can't be read
        // as a count. A load that kept the bad bytes could let "kept" survive a rebuild with 0, so
        // getting "one" shows that they were dropped.
        track_design_index_rebuild(0);
        EXPECT_EQ(UserNames(), (std::vector<std::string>{"one"})) << c.m_What;
    }
}

TEST_F(TrackDesignIndexFixture, ListsAtMostTwoThousand) {
    std::vector<std::string> names;
    // One name more than the list takes, d0 to d2000. The index itself loads whole; it is the list
    // that stops at the limit and sets the overflow mark.
    for (int i = 0; i < TRACK_DESIGN_LIST_MAX + 1; ++i)
        names.push_back("d" + std::to_string(i));
    const std::vector<uint8_t> big = index_file(TRACK_DESIGN_INDEX_MAGIC | uint32_t(names.size()), names);
    ASSERT_TRUE(m_Documents.Write(TRACK_DESIGN_INDEX_FILE, big.data(), big.size()));
    ASSERT_EQ(track_design_index_load(), 1);
    EXPECT_EQ(track_design_list_user(), TRACK_DESIGN_LIST_MAX);
    EXPECT_TRUE(track_design_list_overflow());
    EXPECT_EQ(track_design_list_build(0, 0, 1), TRACK_DESIGN_LIST_MAX);
    // The call before replaced the current list, so the user list is built again before its last
    // position, 1999, is read.
    track_design_list_user();
    EXPECT_STREQ(track_design_name_at(1999), "d1999");
}
