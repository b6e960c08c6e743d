// Files from outside parked in the documents folder: names, refusals of untrusted files and
// clashes with files parked before.
#include "platform/app/DocumentImport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Hands files from one temporary folder to the importer and looks at what appears in another, the
// documents folder. Each accepted file is parked under a changed name and followed by a notice,
// which the fixture counts; a refused one must leave no file, no notice and one log line. The
// later tests pin down the naming rule by itself and the numbering used when names clash.
class DocumentImport : public ::testing::Test {
protected:
    DocumentImport() : m_Import(m_Docs.Path()) {
        m_Import.SetImportedNotice([this] { ++m_Notices; });
    }
    int DocumentCount() const {
        int n = 0;
        // Only regular files directly in the folder count; subfolders are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(m_Docs.Path()))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }

    // Declared before the importer because members are built in this order and the importer is
    // constructed from this folder's path.
    TempDir m_Docs;
    TempDir m_Outside;
    ::DocumentImport m_Import;
    int m_Notices = 0;
};

TEST_F(DocumentImport, AFileIsParkedWithItsLastCharacterReplaced) {
    ASSERT_TRUE(m_Outside.Write("a.SV6", "park"));
    ASSERT_TRUE(m_Outside.Write("readme", "text"));
    LogCapture log;
    EXPECT_TRUE(m_Import.importFileFromURL(m_Outside.File("a.SV6")));
    EXPECT_TRUE(m_Import.importFileFromURL(m_Outside.File("readme")));
    EXPECT_EQ(read_file(m_Docs.File("a.SV_")), "park");
    // The rule works on the last character, not on the extension, so a name without one is changed
    // too.
    EXPECT_EQ(read_file(m_Docs.File("readm_")), "text");
    EXPECT_EQ(m_Notices, 2);
    EXPECT_TRUE(log.Contains("Imported file " + m_Docs.File("a.SV_") + " successfully!"));
    // Each import reports its Inbox clean-up, even with nothing to delete.
    EXPECT_EQ(log.Count("Deleted 0 temp inbox files"), 2);
    // The source is left as it was.
    EXPECT_EQ(read_file(m_Outside.File("a.SV6")), "park");
}

TEST_F(DocumentImport, UntrustedFilesAreRefusedAndNothingIsWritten) {
    ASSERT_TRUE(m_Outside.Write("real.sv6", "park"));
    // The link's target is a good file, so the refusal can only come from its being a link.
    ASSERT_EQ(symlink(m_Outside.File("real.sv6").c_str(), m_Outside.File("link.sv6").c_str()), 0);
    // A plain blocking open of a pipe with no writer would never return, so this case also shows
    // that the importer does not wait on one.
    ASSERT_EQ(mkfifo(m_Outside.File("pipe.sv6").c_str(), 0600), 0);
    ASSERT_TRUE(m_Outside.Write("huge.sv6", ""));
    // Extends the empty file to 100 MiB without writing the data.
    ASSERT_EQ(truncate(m_Outside.File("huge.sv6").c_str(), 100ll << 20), 0);
    ASSERT_TRUE(m_Outside.Write("bad\x01name.sv6", "park"));
    std::filesystem::create_directory(m_Outside.File("folder.sv6"));
    const char* refused[] = {"link.sv6", "pipe.sv6", "huge.sv6", "bad\x01name.sv6", "folder.sv6", "missing.sv6"};
    for (const char* name : refused) {
        LogCapture log;
        EXPECT_FALSE(m_Import.importFileFromURL(m_Outside.File(name))) << name;
        EXPECT_EQ(log.Count("Import refused: "), 1) << name;
    }
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_EQ(m_Notices, 0);
    // Following the link must not have left a parked name beside its target either.
    EXPECT_FALSE(std::filesystem::exists(m_Outside.File("real.sv_")));
}

TEST_F(DocumentImport, OnlyAPlainBoundedNameIsParked) {
    struct Case {
        std::string m_Name;
        std::string m_Parked;  // "" refused
    };
    // The bound is 128 bytes: 128 letters pass and become 127 and an underscore, 129 are refused.
    // A one-letter name is left with the underscore alone.
    const Case cases[] = {
        {"Park.sv6", "Park.sv_"},
        {"x", "_"},
        {"../x", ""},
        {"a/b.sv6", ""},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"tab\there.sv6", ""},
        {"del\x7f.sv6", ""},
        {std::string(128, 'n'), std::string(127, 'n') + "_"},
        {std::string(129, 'n'), ""},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(::DocumentImport::ParkedName(c.m_Name, reason), c.m_Parked) << c.m_Name;
        // The reason is filled exactly when the name is refused.
        EXPECT_EQ(reason.empty(), !c.m_Parked.empty()) << c.m_Name;
    }
}

TEST_F(DocumentImport, AClashWithADifferentParkedFileTakesANumber) {
    TempDir second;
    ASSERT_TRUE(m_Outside.Write("a.sv6", "first"));
    ASSERT_TRUE(second.Write("a.sv6", "second"));
    ASSERT_TRUE(m_Import.importFileFromURL(m_Outside.File("a.sv6")));
    ASSERT_TRUE(m_Import.importFileFromURL(second.File("a.sv6")));
    // The same file again replaces itself.
    ASSERT_TRUE(m_Import.importFileFromURL(second.File("a.sv6")));
    // The first file keeps its name and contents; the number goes before the extension of the
    // later one.
    EXPECT_EQ(read_file(m_Docs.File("a.sv_")), "first");
    EXPECT_EQ(read_file(m_Docs.File("a (2).sv_")), "second");
    EXPECT_EQ(DocumentCount(), 2);
    // The numbers are bounded: past them the file is refused, not written.
    for (int n = 3; n <= ::DocumentImport::MAX_CLASH_NUMBER; ++n)
        ASSERT_TRUE(m_Docs.Write("a (" + std::to_string(n) + ").sv_", "other"));
    // Same name, but contents unlike those of the files already parked; a match could be replaced
    // and would need no free number.
    ASSERT_TRUE(m_Outside.Write("b/a.sv6", "third"));
    LogCapture log;
    EXPECT_FALSE(m_Import.importFileFromURL(m_Outside.File("b/a.sv6")));
    EXPECT_TRUE(log.Contains("files parked under its name"));
}

}  // namespace
