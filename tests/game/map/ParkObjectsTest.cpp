/*
 * Checks how a park file carries its objects: a table of object headers that says which slot each
 * object had, and the custom objects themselves. The tests write a small park file, or raw bytes
 * in its place, then read it back with the plugin calls and look at the slots, the installed files
 * and the read position. The chunk calls work on a shared current file, so writes and reads run
 * between a Begin and an End helper. BuildList has to follow the writing of object files, since
 * loading finds objects through that list.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

struct ParkObjects : ObjectTestFolders {
    // Stands in for the documents folder, so the park files stay apart from the object folders of
    // the base fixture.
    TempDir m_Parks;
    FilerHandle* m_File = nullptr;

    void SetUp() override {
        ObjectTestFolders::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Parks.Path().c_str());
    }
    void TearDown() override {
        // The current file is shared between tests, so it is let go of even when a test stops
        // before its End helper.
        file_set_current_file(nullptr);
        ObjectTestFolders::TearDown();
    }
    void BeginWrite() {
        m_File = filer_open_write("park.sv6", FILER_PATH_DOCUMENTS, true);
        ASSERT_NE(m_File, nullptr);
        file_set_current_file(m_File);
        file_set_current_encoding(FILE_CHUNK_RLE);
        // The checksum grows as data is written, so it has to start from zero for a test to
        // compare it with the file.
        file_checksum_clear();
    }
    void EndWrite() {
        ASSERT_TRUE(filer_close(m_File));
        file_set_current_file(nullptr);
    }
    void BeginRead() {
        m_File = filer_open_read("park.sv6", FILER_PATH_DOCUMENTS, true);
        ASSERT_NE(m_File, nullptr);
        file_set_current_file(m_File);
    }
    void EndRead() {
        filer_close(m_File);
        file_set_current_file(nullptr);
    }
    // A park file holding only an object table.
    void WriteTable(const std::vector<uint8_t>& table) {
        // Bytes of any size are accepted, which lets a test write a table of the wrong length.
        BeginWrite();
        file_write_chunk(table.data(), uint32_t(table.size()));
        EndWrite();
    }
    // An entry of 0xFF bytes counts as an empty position, so a table with one header put in reads
    // back as 1 object.
    static std::vector<uint8_t> EmptyTable() { return std::vector<uint8_t>(PLUGIN_TABLE_CHUNK_BYTES, 0xFF); }
    // The position counts through the whole table, across types. For a slot of a given type it is
    // object_first_position(type) + slot.
    static void Put(std::vector<uint8_t>& table, int position, const ObjectHeader& h) {
        object_header_encode(h, table.data() + size_t(position) * OBJECT_HEADER_BYTES);
    }
    // Counts the .pob files alone, so that a test can tell whether an install added one.
    int Files(const TempDir& dir) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            n += e.path().extension() == ".pob";
        return n;
    }
};

}  // namespace

// None of these objects is custom, so no object data goes into the file and the table alone has to
// bring them back. The order on reading is the same as on writing: carried objects first, here
// none, then the table.
TEST_F(ParkObjects, AParkWithoutCustomObjectsCarriesTheWholeTable) {
    std::vector<ObjectHeader> headers;
    for (const ObjectFileWriter& w : object_file_standard_set())
        headers.push_back(Resource(w));
    BuildList();
    for (const ObjectHeader& h : headers)
        ASSERT_EQ(plugin_load(h), 1);
    plugin_reinit_all();

    BeginWrite();
    EXPECT_EQ(plugin_count_embedded(), 0);
    plugin_write_embedded_objects();
    // Zero shows that the call before it wrote no bytes.
    EXPECT_EQ(file_checksum(), 0u);
    EXPECT_GT(plugin_write_object_list_chunk(), 0u);
    EndWrite();

    BeginRead();
    EXPECT_EQ(plugin_read_object_list_chunk(), OBJECT_TYPE_COUNT);
    EXPECT_EQ(file_decoded_length(), PLUGIN_TABLE_CHUNK_BYTES);
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_RIDE, 0), nullptr);  // the read starts from empty tables
    // A step gives the number of objects it loaded, and 0 once nothing is left, so a caller
    // repeats it until then.
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), OBJECT_TYPE_COUNT);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 0);
    EndRead();
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        EXPECT_NE(plugin_slot_data(type, 0), nullptr) << type;
}

TEST_F(ParkObjects, ObjectsComeBackIntoTheSlotsTheyHad) {
    const ObjectHeader texts = Resource(ObjectFileWriter(OBJECT_TYPE_SCENARIO_TEXT, "SCTEXT1", "Park"));
    const ObjectHeader wall = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WMF", "Fence"));
    BuildList();

    std::vector<uint8_t> only_texts = EmptyTable();
    // Position 720 is the last of the 721. The empty positions before it do not use up the step,
    // as the object is loaded by the first one.
    Put(only_texts, 720, texts);
    WriteTable(only_texts);
    BeginRead();
    EXPECT_EQ(plugin_read_object_list_chunk(), 1);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 1);
    EXPECT_NE(plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0), nullptr);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 0);
    EndRead();

    // 30 walls in slots 98 to 127: 24 in the first step, 6 in the second.
    std::vector<uint8_t> walls = EmptyTable();
    // The same wall goes into 30 slots. This needs no further files, and shows that the slot comes
    // from the position in the table and not from the object.
    for (int slot = 98; slot < 128; ++slot)
        Put(walls, object_first_position(OBJECT_TYPE_WALL) + slot, wall);
    WriteTable(walls);
    BeginRead();
    EXPECT_EQ(plugin_read_object_list_chunk(), 30);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 24);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 6);
    EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 0);
    EndRead();
    // Slot 97 stays empty: the walls are not moved together towards slot 0.
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_WALL, 97), nullptr);
    EXPECT_NE(plugin_slot_data(OBJECT_TYPE_WALL, 98), nullptr);
    EXPECT_NE(plugin_slot_data(OBJECT_TYPE_WALL, 127), nullptr);
}

// Reading the table only counts its entries, so a bad one passes there with 1 and fails in the
// load step with -1. The identifier kept afterwards names the object at fault, padded with spaces
// to 8 characters.
TEST_F(ParkObjects, AMismatchedOrMissingEntryFailsTheLoad) {
    const ObjectHeader wall = Resource(ObjectFileWriter(OBJECT_TYPE_WALL, "WMF", "Fence"));
    BuildList();
    struct Case {
        const char* m_What;
        int m_Position;
        ObjectHeader m_Header;
        const char* m_Identifier;
    };
    const Case cases[] = {
        {"a wall at a small scenery position", object_first_position(OBJECT_TYPE_SMALL_SCENERY) + 3, wall, "WMF     "},
        {"an object no file has", object_first_position(OBJECT_TYPE_WALL),
         object_file_header(OBJECT_TYPE_WALL, "MISSING"), "MISSING "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::vector<uint8_t> table = EmptyTable();
        Put(table, c.m_Position, c.m_Header);
        WriteTable(table);
        BeginRead();
        EXPECT_EQ(plugin_read_object_list_chunk(), 1);
        EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), -1);
        // The length of 8 is given because identifiers have a fixed width filled up with spaces.
        EXPECT_EQ(std::string(plugin_last_identifier(), 8), c.m_Identifier);
        EndRead();
    }
    // The table chunk must be exactly 721 headers.
    for (size_t size : {PLUGIN_TABLE_CHUNK_BYTES - 1, PLUGIN_TABLE_CHUNK_BYTES + 1}) {
        WriteTable(std::vector<uint8_t>(size, 0xFF));
        BeginRead();
        EXPECT_EQ(plugin_read_object_list_chunk(), -1) << size;
        // After a refused table there is nothing left to load, so the step gives 0 and not the
        // failure value.
        EXPECT_EQ(plugin_load_object_list_step(PLUGIN_LOAD_STEP_OBJECTS), 0);
        EndRead();
    }
}

// The file name is the identifier in lower case, cut at the first space, with dots and slashes
// turned into underscores. If that is taken, the first four characters get a four-digit number,
// and a space among them becomes an underscore: AB CDEFG gives ab.pob, then ab_c0000.pob. An
// identifier that starts with a space has no plain name and goes straight to the number.
TEST_F(ParkObjects, CarriedObjectsAreInstalledUnderSafeNames) {
    struct Case {
        const char* m_Identifier;
        std::vector<std::string> m_Taken;
        const char* m_Expected;
    };
    const Case cases[] = {
        {"PARK1   ", {}, "park1.pob"},
        {"PARK1   ", {"park1.pob"}, "park0000.pob"},
        {"PARK1   ", {"park1.pob", "park0000.pob"}, "park0001.pob"},
        {"AB CDEFG", {}, "ab.pob"},
        {"AB CDEFG", {"ab.pob"}, "ab_c0000.pob"},
        {"../X.Y/Z", {}, "___x_y_z.pob"},
        {" LEADING", {}, "_lea0000.pob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Identifier);
        TempDir extended;
        // Each case has a folder of its own, so the names in m_Taken are the only ones in use.
        filer_set_search_path(FILER_PATH_EXTENDED, extended.Path().c_str());
        for (const std::string& taken : c.m_Taken)
            ASSERT_TRUE(extended.Write(taken, "taken"));
        // Forgets the objects of the case before, which share the identifier PARK1 and could pass
        // for already known.
        plugin_data_init();
        ObjectFileWriter custom(OBJECT_TYPE_WALL, c.m_Identifier, "Custom fence", 0);
        // Kept to look the object up after the install, when the list is built again.
        const ObjectHeader h = custom.FinalHeader();
        const std::vector<uint8_t> file = custom.FileBytes(1);
        ASSERT_TRUE(m_Parks.Write("park.sv6", file.data(), file.size()));

        BeginRead();
        // Has to exist before the install, which writes the line looked for.
        LogCapture log;
        EXPECT_EQ(plugin_install_embedded(), 1);
        EndRead();
        EXPECT_TRUE(log.Contains(std::string("Plugin used filename: ") + c.m_Expected));
        ASSERT_TRUE(std::filesystem::exists(extended.File(c.m_Expected)));
        // What was written loads as the object it came from.
        BuildList();
        EXPECT_EQ(plugin_load(h), 1);
        EXPECT_STREQ(plugin_list_find_entry(h)->m_FileName, c.m_Expected);
    }
    // The folders of the cases are gone after the loop, so the path goes back to the fixture's
    // own.
    filer_set_search_path(FILER_PATH_EXTENDED, m_Extended.Path().c_str());
}

// Takes the plain name and the numbers 0000 to 9999, which leaves no name for the object FULL. The
// install then gives 0 and loads nothing.
TEST_F(ParkObjects, NumberedNamesStopAt9999) {
    for (int i = 0; i <= PLUGIN_INSTALL_NUMBER_MAX; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "full%04d.pob", i);
        // The content does not matter here, as a name counts as taken once the file exists.
        ASSERT_TRUE(m_Extended.Write(name, "x"));
    }
    ASSERT_TRUE(m_Extended.Write("full.pob", "x"));
    const std::vector<uint8_t> file = ObjectFileWriter(OBJECT_TYPE_WALL, "FULL", "Full", 0).FileBytes(1);
    ASSERT_TRUE(m_Parks.Write("park.sv6", file.data(), file.size()));
    BeginRead();
    EXPECT_EQ(plugin_install_embedded(), 0);
    EndRead();
    EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_WALL, 0), nullptr);
}

// A carried object that is not installed gives 0, whether it is known or broken. It must still be
// read to its end, because the next object starts right behind it.
TEST_F(ParkObjects, AKnownOrBrokenCarriedObjectIsNotWritten) {
    ObjectFileWriter custom(OBJECT_TYPE_WALL, "PARK1", "Custom fence", 0);
    object_file_write(m_Extended.Path(), custom);
    // The first case relies on this: the object counts as known because it is in the list.
    BuildList();
    const int before = Files(m_Extended);
    struct Case {
        const char* m_What;
        std::vector<uint8_t> m_Bytes;
    };
    const Case cases[] = {
        {"listed already", custom.FileBytes(1)},
        {"wrong checksum",
         object_file_test_bytes(ObjectFileWriter(OBJECT_TYPE_WALL, "NEW1", "x", 0), ObjectFault::WrongChecksum)},
        {"fails validation",
         object_file_test_bytes(ObjectFileWriter(OBJECT_TYPE_WALL, "NEW2", "x", 0), ObjectFault::FailsValidation)},
    };
    // A second object follows the first, so the position checked below is a boundary between two
    // objects and not the end of the file.
    const std::vector<uint8_t> after = ObjectFileWriter(OBJECT_TYPE_BANNER, "NEXT", "x", 0).FileBytes(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::vector<uint8_t> park = c.m_Bytes;
        park.insert(park.end(), after.begin(), after.end());
        ASSERT_TRUE(m_Parks.Write("park.sv6", park.data(), park.size()));
        BeginRead();
        EXPECT_EQ(plugin_install_embedded(), 0);
        // The next carried object is read in step.
        EXPECT_EQ(filer_tell(m_File), int32_t(c.m_Bytes.size()));
        EndRead();
        EXPECT_EQ(Files(m_Extended), before);
        EXPECT_EQ(plugin_slot_data(OBJECT_TYPE_WALL, 0), nullptr);
    }
}

// The carried objects end where the file does: a header counting more than it holds stops
// there (each try unloads every object, and a header may count 32,767), whatever the count.
TEST_F(ParkObjects, CarriedObjectsEndAtTheFilesEnd) {
    // The file holds this object and nothing else, so the second call already meets the end.
    const std::vector<uint8_t> one = ObjectFileWriter(OBJECT_TYPE_WALL, "ONLY1", "Only", 0).FileBytes(1);
    struct Case {
        const char* m_What;
        std::vector<uint8_t> m_Bytes;
        // 1 stands for an installed object and -1 for the end of the file. Calls after the end
        // repeat the -1.
        std::vector<int> m_Results;  // of each call in turn
    };
    const Case cases[] = {
        {"nothing", {}, {-1}},
        {"a cut header", std::vector<uint8_t>(10, 0x11), {-1}},
        {"one object", one, {1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        ASSERT_TRUE(m_Parks.Write("park.sv6", c.m_Bytes.data(), c.m_Bytes.size()));
        plugin_data_init();
        BeginRead();
        for (const int result : c.m_Results)
            EXPECT_EQ(plugin_install_embedded(), result);
        EndRead();
    }
}

// Loads a tree and a group that has it as a member, writes both into a park and reads the raw file
// back. The data has to match the checksum in its header although the group was loaded and set up
// before it was written.
TEST_F(ParkObjects, ACarriedGroupVerifiesAgainstItsChecksum) {
    const ObjectHeader tree =
        object_file_write(m_Extended.Path(), ObjectFileWriter(OBJECT_TYPE_SMALL_SCENERY, "TREE", "Tree", 0));
    ObjectFileWriter group(OBJECT_TYPE_SCENERY_GROUP, "SCGPARK", "Group", 0);
    group.SetMembers({tree});
    const ObjectHeader g = object_file_write(m_Extended.Path(), group);
    BuildList();
    ASSERT_EQ(plugin_load(tree), 1);
    ASSERT_EQ(plugin_load(g), 1);
    plugin_reinit_all();
    // The group has found its one member, which was loaded before it.
    ASSERT_EQ(plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, 0)[SCENERY_GROUP_ITEM_COUNT], 1);

    BeginWrite();
    EXPECT_EQ(plugin_count_embedded(), 2);
    plugin_write_embedded_objects();
    // Taken before the file is closed, to cover the two carried objects and nothing else.
    const uint32_t sum = file_checksum();
    EndWrite();
    plugin_reinit_all();

    const std::string park = read_file(m_Parks.File("park.sv6"));
    uint32_t bytes_sum = 0;
    for (char c : park)
        bytes_sum += uint8_t(c);
    EXPECT_EQ(sum, bytes_sum);
    BeginRead();
    // The tree is expected first, then the group. For each, the header is stored as plain bytes
    // and the data follows as a chunk.
    for (const ObjectHeader& expected : {tree, g}) {
        uint8_t raw[OBJECT_HEADER_BYTES];
        ASSERT_EQ(filer_read(m_File, sizeof(raw), raw), int32_t(sizeof(raw)));
        const ObjectHeader h = object_header_decode(raw);
        EXPECT_TRUE(object_header_same(h, expected));
        std::vector<uint8_t> data(PLUGIN_SCRATCH_BYTES);
        const uint32_t n = file_read_chunk(m_File, data.data(), uint32_t(data.size()));
        // The encoding found in the chunk has to be the one set for the object's type.
        EXPECT_EQ(file_current_encoding(), OBJECT_CARRY_ENCODING[h.Type()]);
        EXPECT_EQ(plugin_verify_checksum(h, data.data(), n), 1);
    }
    EndRead();
}
