/*
 * Runs a game session's key table against a real key map file in a temporary directory and
 * compares both with bytes built by hand. The fixture points the documents path at that directory
 * before it creates the session, so the session's loads and saves and the tests' raw reads and
 * writes meet in one file. The tests drive the table through load, set, reset and save, then look
 * at the slots, the dirty flag or the file. A save writes only while that flag is set, which is
 * why several tests check flag and file together.
 */
#include "game/core/key_bindings_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

// "keymap.cfg" bytes from {slot, value} records, as many whole records as given.
std::string keymap_bytes(const std::vector<KeyBindingPair>& records) {
    std::string bytes;
    for (const KeyBindingPair& r : records) {
        uint8_t record[8];
        // Both numbers are stored little-endian: {5, 0xC051} becomes 05 00 00 00 51 C0 00 00. No
        // terminator is added, so a caller that wants one passes END as a record.
        write_le32(record, uint32_t(r.m_Slot));
        write_le32(record + 4, uint32_t(r.m_Value));
        // The size is given because a record holds zero bytes, at which an append of a plain C
        // string would stop.
        bytes.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return bytes;
}

const KeyBindingPair END = {KEY_BINDING_LIST_END, KEY_BINDING_LIST_END};

struct KeyBindings : ::testing::Test {
    TempDir m_Dir;
    GameSession* m_Session = nullptr;

    void SetUp() override {
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Dir.Path().c_str());
        m_Session = game_session_create();
    }
    void TearDown() override {
        game_session_destroy();
        filer_destroy();
    }

    // The load of a key map that binds nothing: an empty table to start from.
    void LoadNothingBound() {
        // Loading with no file would bind the defaults, so an empty table needs a file that holds
        // the terminator. The load also leaves the dirty flag clear, which a reset does not.
        WriteFile(keymap_bytes({END}));
        m_Session->LoadKeymap();
    }
    // A missing file reads as an empty string, so tests that need the file to be absent also ask
    // filer_exists.
    std::string File() const { return read_file(m_Dir.File(KEY_BINDING_FILE_NAME)); }
    // ASSERT_TRUE returns only from this helper: after a failed write the test goes on, already
    // marked as failed.
    void WriteFile(const std::string& bytes) const { ASSERT_TRUE(m_Dir.Write(KEY_BINDING_FILE_NAME, bytes)); }
    std::vector<int32_t> Table() const {
        std::vector<int32_t> table;
        for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot)
            table.push_back(m_Session->GetKeyBinding(slot));
        return table;
    }
};

}  // namespace

TEST_F(KeyBindings, DefaultsBindSlots0To38) {
    m_Session->LoadKeymap();
    m_Session->ApplyDefaultKeyBindings(KEY_BINDING_DEFAULTS);
    EXPECT_TRUE(m_Session->KeyBindingsDirty());
    EXPECT_EQ(m_Session->CountKeyBindings(), 39);
    // Written out rather than taken from KEY_BINDING_DEFAULTS, so a change to that list shows up
    // here. High bits are modifiers on top of the key: 0x8055 is 0x8000 with 0x55, the letter U.
    const std::vector<int32_t> expected = {8,  0x8008, 112, 113, 114, 115, 116, 117, 27,     19,  33,  34,     13,
                                           90, 49,     72,  86,  51,  52,  53,  54,  56,     57,  48,  70,     68,
                                           82, 80,     71,  83,  77,  9,   87,  65,  0x8041, 187, 189, 0x4055, 0x8055};
    for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot)
        EXPECT_EQ(m_Session->GetKeyBinding(slot), slot < 39 ? expected[size_t(slot)] : KEY_BINDING_NONE) << slot;
}

TEST_F(KeyBindings, ATableSurvivesASaveAndALoad) {
    LoadNothingBound();
    m_Session->SetKeyBinding(0, 8);
    m_Session->SetKeyBinding(5, KEY_BINDING_SHIFT | KEY_BINDING_CTRL | 'Q');
    m_Session->SetKeyBinding(63, 27);
    m_Session->SaveKeymap();
    EXPECT_FALSE(m_Session->KeyBindingsDirty());
    // Bound slots are written in rising order and unbound ones left out. The combined value is
    // 0xC000 | 0x51 = 0xC051.
    EXPECT_EQ(File(), keymap_bytes({{0, 8}, {5, 0xC051}, {63, 27}, END}));

    const std::vector<int32_t> saved = Table();
    // The reset empties the table, so the equality after the load can only come from the file.
    m_Session->ResetKeyBindings();
    m_Session->LoadKeymap();
    EXPECT_EQ(Table(), saved);
    EXPECT_FALSE(m_Session->KeyBindingsDirty());
}

TEST_F(KeyBindings, FilesReadUpToTheirTerminatorOrLastWholeRecord) {
    struct Case {
        const char* m_What;
        std::string m_Bytes;
        std::vector<KeyBindingPair> m_Bound;  // every other slot unbound
    };
    const std::string one = keymap_bytes({{3, 51}});
    // A record whose slot is outside 0 to 63 is passed over and reading goes on, so {4, 40} behind
    // two of them is still bound. One and a half records are 8 + 4 = 12 bytes, of which the last
    // four are dropped.
    const Case cases[] = {
        {"terminator only", keymap_bytes({END}), {}},
        {"three and terminator", keymap_bytes({{1, 10}, {2, 20}, {9, 90}, END}), {{1, 10}, {2, 20}, {9, 90}}},
        {"records after the terminator", keymap_bytes({{1, 10}, END, {2, 20}}), {{1, 10}}},
        {"no terminator", keymap_bytes({{1, 10}, {2, 20}}), {{1, 10}, {2, 20}}},
        {"one and a half records", one + one.substr(0, 4), {{3, 51}}},
        {"slots 64 and -5 skipped", keymap_bytes({{64, 1}, {-5, 2}, {4, 40}, END}), {{4, 40}}},
        {"empty", "", {}},
        {"three bytes", "abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        WriteFile(c.m_Bytes);
        m_Session->SetKeyBinding(7, 70);  // anything in the table before is replaced
        m_Session->LoadKeymap();
        std::vector<int32_t> expected(KEY_BINDING_SLOTS, KEY_BINDING_NONE);
        for (const KeyBindingPair& p : c.m_Bound)
            expected[size_t(p.m_Slot)] = p.m_Value;
        EXPECT_EQ(Table(), expected);
        EXPECT_FALSE(m_Session->KeyBindingsDirty());
    }
}

// Without a key map the keys the reset gives are bound (a keyboard that does nothing is no
// start); they are not written until the player changes one.
TEST_F(KeyBindings, AMissingFileGivesTheDefaultsUnwritten) {
    // Slot 50 has no default, so finding it unbound later shows that the defaults replace the
    // table and are not merged into it.
    m_Session->SetKeyBinding(50, 7);
    m_Session->LoadKeymap();
    EXPECT_EQ(m_Session->CountKeyBindings(), 39);
    for (const KeyBindingPair* pair = KEY_BINDING_DEFAULTS; pair->m_Slot != KEY_BINDING_LIST_END; ++pair)
        EXPECT_EQ(m_Session->GetKeyBinding(pair->m_Slot), pair->m_Value) << pair->m_Slot;
    EXPECT_EQ(m_Session->GetKeyBinding(50), KEY_BINDING_NONE);
    EXPECT_FALSE(m_Session->KeyBindingsDirty());
    m_Session->SaveKeymap();
    EXPECT_FALSE(filer_exists(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS));
}

TEST_F(KeyBindings, AllUnboundIsWrittenAsTheTerminatorAlone) {
    m_Session->LoadKeymap();
    // The load before it bound the defaults with the flag clear; the reset is what makes the save
    // write.
    m_Session->ResetKeyBindings();
    m_Session->SaveKeymap();
    EXPECT_EQ(File(), std::string(8, '\xFF'));
}

TEST_F(KeyBindings, NothingIsWrittenRightAfterALoad) {
    WriteFile(keymap_bytes({{1, 10}, END}));
    m_Session->LoadKeymap();
    // With the file deleted, a save that did write would bring it back.
    ASSERT_EQ(std::remove(m_Dir.File(KEY_BINDING_FILE_NAME).c_str()), 0);
    m_Session->SaveKeymap();
    EXPECT_EQ(File(), "");
    EXPECT_FALSE(filer_exists(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS));
}

TEST_F(KeyBindings, SlotsOutsideTheTableChangeNothing) {
    LoadNothingBound();
    m_Session->SetKeyBinding(64, 1);
    m_Session->SetKeyBinding(-5, 1);
    const KeyBindingPair list[] = {{64, 1}, {-5, 2}, END};
    // A list that binds nothing must not raise the flag, be it two slots out of range, as here, or
    // the bare terminator below.
    m_Session->ApplyDefaultKeyBindings(list);
    EXPECT_FALSE(m_Session->KeyBindingsDirty());
    EXPECT_EQ(m_Session->CountKeyBindings(), 0);
    // Taken as unsigned, -1 is above 63.
    EXPECT_EQ(m_Session->GetKeyBinding(-1), KEY_BINDING_NONE);
    EXPECT_EQ(m_Session->GetKeyBinding(64), KEY_BINDING_NONE);
    const KeyBindingPair empty[] = {END};
    m_Session->ApplyDefaultKeyBindings(empty);
    EXPECT_FALSE(m_Session->KeyBindingsDirty());
}

TEST_F(KeyBindings, AFailedSaveKeepsTheOldFile) {
    const std::string old = keymap_bytes({{1, 10}, END});
    WriteFile(old);
    m_Session->LoadKeymap();
    for (AtomicFileStep step : {AtomicFileStep::Write, AtomicFileStep::Sync, AtomicFileStep::Rename}) {
        m_Session->SetKeyBinding(2, 20);
        atomic_file_fail_next(step);
        m_Session->SaveKeymap();
        // A failure at any of the three steps leaves the former bytes in place, while the table in
        // memory keeps the change.
        EXPECT_EQ(File(), old) << int(step);
        // The flag was cleared before the write: the next change writes again.
        EXPECT_FALSE(m_Session->KeyBindingsDirty());
    }
    atomic_file_fail_next(AtomicFileStep::None);
    EXPECT_EQ(m_Session->GetKeyBinding(2), 20);
    // 21 differs from the 20 already in the table, so this counts as a change, and the next save
    // brings slot 2 into the file for the first time.
    m_Session->SetKeyBinding(2, 21);
    m_Session->SaveKeymap();
    EXPECT_EQ(File(), keymap_bytes({{1, 10}, {2, 21}, END}));
}
