// The scenery catalogue: its objects load through the object manager with every image their
// flags reach drawn, the listed identifiers are all there, and bad rows are refused with
// their file and line before anything is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/scenery_group.h"
#include "game/map/small_scenery.h"
#include "game/paint/sprite_data.h"
#include "tests/support/TempDir.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/common/ToolFiles.h"

namespace {

using ContentCatalogueLoad = ContentObjectFolders;

// Gives bare entry names, subfolders included but not descended into, in whatever order the file
// system yields them. A missing folder makes the iterator throw, so callers pass one that exists.
std::vector<std::string> folder_files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

// Every catalogue object loads and validates; each image its painter reaches is drawn (not
// the one-pixel placeholder) and stored; each group holds its members.
TEST_F(ContentCatalogueLoad, EveryObjectLoadsWithEveryReachedImageDrawn) {
    std::vector<ObjectHeader> headers;
    // The ASSERT checks inside LoadCatalogue return only from that helper. This wrapper ends the
    // test as well; otherwise a failed load would run on with too few headers, and headers[k]
    // below could read past the end.
    ASSERT_NO_FATAL_FAILURE(LoadCatalogue(headers));
    for (const ContentCatalogueRow& row : built_catalogue().m_Rows) {
        SCOPED_TRACE(row.m_Identifier);
        const ContentObject* o = catalogue_object(row.m_Identifier);
        ASSERT_NE(o, nullptr);
        // The pointer leads into the shared object vector, so subtracting its start gives the
        // object's position. LoadCatalogue pushes one header per object in that same order, which
        // makes headers[k] the header of this very object.
        const size_t k = size_t(o - built_catalogue().m_Objects.data());
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        EXPECT_EQ(type, row.m_Type);
        // An object with no recorded uses would skip the loop below and pass without one image
        // looked at.
        ASSERT_FALSE(o->m_Recorded.Uses().empty());
        // A ride object's first image follows its three strings; every other type's its name.
        const uint32_t first = read_le32(plugin_slot_data(type, slot) + (type == OBJECT_TYPE_RIDE ? 4 : 2));
        // The recorded keys count from the object's own first image, while the sprite table is
        // indexed globally. With first at 1000, for example, key 3 is looked up as sprite 1003.
        for (const auto& [index, use] : o->m_Recorded.Uses()) {
            const SpriteEntry* e = sprite_table_get(first + index);
            ASSERT_NE(e, nullptr) << index;
            EXPECT_GT(e->m_DataSize, 1u) << index;
            // The area must be more than 4 pixels, so a 1 by 1 or 2 by 2 image fails and a 5 by 1
            // image passes.
            EXPECT_GT(int(e->m_Width) * int(e->m_Height), 4) << index;
        }
        // A group row's parameters are its member identifiers, so the loaded group must count as
        // many items as the row has parameters.
        if (type == OBJECT_TYPE_SCENERY_GROUP) {
            EXPECT_EQ(scenery_group_item_count(slot), int(row.m_Parameters.size()));
        }
    }
}

// A row per painter feature: the images it reaches were recorded and drawn.
TEST(ContentCatalogue, EachFeatureReachesItsImages) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    struct Case {
        const char* m_Identifier;
        const char* m_Feature;
        // Both ends are included. Withering takes images 0 to 3 and the same four shifted by 4 and
        // by 8, so its last is 3 + 8 = 11. The clock's minute hands fill 8 to 67, 60 images, and
        // its hour hands follow at 68 to 115, 48 images.
        uint32_t m_First, m_Last;  // images reached
    } cases[] = {
        {"TSH1", "quarter tile", 0, 3},
        {"TSH2", "half tile", 0, 3},
        {"TSH4", "full tile", 0, 3},
        {"TSH3", "withering +4 and +8", 0, 11},
        {"TGF1", "withering flower bed", 0, 11},
        {"TAG1", "glass +4", 0, 7},
        {"TGFN1", "animation cycle (flag 11)", 4, 19},
        {"TIW1", "turning animation (flag 12)", 4, 39},
        {"TGCL1", "clock (flag 13): minute hands", 8, 67},
        {"TGCL1", "clock (flag 13): hour hands", 68, 115},
        {"TPL1", "animation by position (flag 14)", 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Identifier) + ": " + c.m_Feature);
        const ContentObject* o = catalogue_object(c.m_Identifier);
        ASSERT_NE(o, nullptr);
        for (uint32_t i = c.m_First; i <= c.m_Last; ++i) {
            EXPECT_TRUE(o->m_Recorded.Uses().count(i)) << i;
            // This one is an ASSERT because the next line indexes m_Pictures with i, and an index
            // past the end would be undefined behaviour.
            ASSERT_LT(i, o->m_Pictures.size());
            EXPECT_GT(o->m_Pictures[i].m_Width * o->m_Pictures[i].m_Height, 4) << i;
        }
    }
    // Sizes as the rows say.
    for (const auto& [id, flag] : std::vector<std::pair<const char*, uint32_t>>{
             {"TSH2", SMALL_SCENERY_FLAG_HALF_TILE}, {"TSH4", SMALL_SCENERY_FLAG_FULL_TILE}}) {
        const ContentObject* o = catalogue_object(id);
        ASSERT_NE(o, nullptr);
        // The built catalogue is const and shared by the tests of the binary, so the record is
        // read through a private copy.
        ContentObject copy = *o;
        EXPECT_TRUE(read_le32(copy.m_Writer.Record().data() + SMALL_SCENERY_FLAGS) & flag) << id;
    }
}

// The groups and footpaths the object selection names are all built.
TEST(ContentCatalogue, TheListedGroupsAndFootpathsArePresent) {
    // Stopping here reports the read, parse or build error itself instead of a null object for the
    // first identifier looked up.
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    const std::pair<const char*, int> listed[] = {
        {"SCGTREES", OBJECT_TYPE_SCENERY_GROUP}, {"SCGSHRUB", OBJECT_TYPE_SCENERY_GROUP},
        {"SCGGARDN", OBJECT_TYPE_SCENERY_GROUP}, {"SCGFENCE", OBJECT_TYPE_SCENERY_GROUP},
        {"SCGWALLS", OBJECT_TYPE_SCENERY_GROUP}, {"SCGPATHX", OBJECT_TYPE_SCENERY_GROUP},
        {"SCGABSTR", OBJECT_TYPE_SCENERY_GROUP}, {"SCGINDUS", OBJECT_TYPE_SCENERY_GROUP},
        {"SCGWATER", OBJECT_TYPE_SCENERY_GROUP}, {"TARMAC", OBJECT_TYPE_FOOTPATH},
        {"TARMACB", OBJECT_TYPE_FOOTPATH},       {"PATHSPCE", OBJECT_TYPE_FOOTPATH},
        {"PATHDIRT", OBJECT_TYPE_FOOTPATH},      {"PATHCRZY", OBJECT_TYPE_FOOTPATH},
        {"PATHASH", OBJECT_TYPE_FOOTPATH},
    };
    for (const auto& [id, type] : listed) {
        // The match is on the whole identifier after the padding is cut at the first space, so
        // TARMAC does not find TARMACB. SCGTREES fills all eight characters, has no space and is
        // compared whole.
        const ContentObject* o = catalogue_object(id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(o->m_Writer.Type(), type) << id;
    }
    // Each identifier once.
    std::set<std::string> ids;
    // The set's insert reports false for an identifier already in it. A duplicate would otherwise
    // go unnoticed, since catalogue_object returns the first match.
    for (const ContentObject& o : built_catalogue().m_Objects)
        EXPECT_TRUE(ids.insert(catalogue_id_of(o)).second) << catalogue_id_of(o);
}

// A bad row stops the generator with its file and line, and nothing is written.
TEST(ContentCatalogue, BadRowsAreRefusedWithTheirLineAndNothingIsWritten) {
    const std::string good =
        "group | GA | A | - | - | 0 | 0 | - | tab | TA1 | grey\n"
        "small | TA1 | A | - | full | 16 | 1 | GA | block | 4 | grey\n";
    struct Case {
        const char* m_Line;
        // A fragment looked for anywhere in the error message, so the text around it may change
        // freely.
        const char* m_Reason;
    } cases[] = {
        {"tree | TB1 | B | - | full | 16 | 1 | - | block | 4 | grey", "unknown type"},
        {"small | TB1 | B | - | full | 16 | 1 | - | teapot | 4 | grey", "unknown recipe"},
        {"small | TA1 | B | - | full | 16 | 1 | - | block | 4 | grey", "identifier TA1 again"},
        {"group | GB | B | - | - | 0 | 0 | - | tab | TNONE | grey", "names a missing member TNONE"},
        {"small | TB1 | B | withers | full | 16 | 1 | - | block | 4 | grey", "which recipe block lacks"},
        {"small | TB1 | B | clock | full | 16 | 1 | - | statue | 4 | grey", "which recipe statue lacks"},
        {"small | TB1 | B | - | full | 16 | 1 | - | round | 150 | grass", "pixels wide, over 256"},
        {"small | TB1 | B | - | full | 16 | 1 | GA | block | 4 | grey", "which does not hold it"},
        {"small | TB1 | B | sparkles | full | 16 | 1 | - | block | 4 | grey", "unknown flag"},
        {"small | TB1 | B | - | full | 16 | 1 | - | block | 4", "11 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Line);
        // Both folders are new for each case. The catalogue goes into dir and the generator's
        // outputs into out, so the input file cannot upset the check that out is empty.
        TempDir dir, out;
        ASSERT_TRUE(dir.Write("catalogue.txt", good + c.m_Line + "\n"));
        std::vector<ContentObject> objects;
        std::string error;
        EXPECT_FALSE(content_build_objects(&objects, &error, dir.File("catalogue.txt")));
        // The 3 depends on the good text being exactly two lines; adding a row there means
        // changing this number.
        EXPECT_NE(error.find("catalogue.txt:3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
        // The generator stops before it writes a file.
        const std::string command = std::string("\"") + PW_MAKE_CONTENT + "\" \"" + out.File("g1.dat") + "\" \"" +
                                    out.Path() + "\" \"" + dir.File("catalogue.txt") + "\" \"" +
                                    out.File("objects.manifest") + "\" > /dev/null 2>&1";
        // The image file, object folder and manifest paths given to the command all lie in out, so
        // one listing covers them.
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_TRUE(folder_files(out.Path()).empty());
    }
    // The good rows alone build.
    TempDir dir;
    // The control case: the same two rows without a third must build, which shows that the
    // refusals above come from the appended line.
    ASSERT_TRUE(dir.Write("catalogue.txt", good));
    std::vector<ContentObject> objects;
    std::string error;
    EXPECT_TRUE(content_build_objects(&objects, &error, dir.File("catalogue.txt"))) << error;
}
