#include "tools/assetgen/ContentManifest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// An object the last build listed and this one did not write goes; what it wrote stays, and
// lines that are not plain object names (another folder, another kind of file) touch nothing.
TEST(ContentManifest, AnObjectNoLongerWrittenIsRemovedAndNothingElse) {
    TempDir root;
    ASSERT_TRUE(root.Write("outside.pob", "x"));
    ASSERT_TRUE(root.Write("res/old1.pob", "x"));
    ASSERT_TRUE(root.Write("res/kept.pob", "x"));
    ASSERT_TRUE(root.Write("res/notes.txt", "x"));
    ASSERT_TRUE(root.Write("res/Upper.pob", "x"));
    const std::string folder = root.File("res");
    const std::string previous = "old1.pob\nkept.pob\n../outside.pob\nnotes.txt\nUpper.pob\ngone.pob\n\n.pob";
    EXPECT_EQ(content_remove_stale_objects(folder, previous, {"kept.pob", "new.pob"}), 1);
    EXPECT_FALSE(exists(folder + "/old1.pob"));
    for (const char* stays : {"res/kept.pob", "res/notes.txt", "res/Upper.pob", "outside.pob"})
        EXPECT_TRUE(exists(root.File(stays))) << stays;
    // No earlier manifest (a fresh tree): nothing to remove.
    EXPECT_EQ(content_remove_stale_objects(folder, "", {}), 0);
    EXPECT_TRUE(exists(folder + "/kept.pob"));
}
