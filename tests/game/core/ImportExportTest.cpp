/*
 * Runs the session's handling of exchanged files against real folders: importing received files,
 * lowering upper-case extensions, the refresh after an import, and export. An import goes in steps
 * that share one status record: a scan picks a candidate and proposes a target name, the name may
 * be changed, and ImportFile moves the file or leaves it pending. Tests use the session's own
 * record through m_Session, or pass their own through Interface() to alter its fields.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>
#include <string>

#include "game/core/file_exchange_types.h"
#include "game/files/park_file.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TrackDesignFixtures.h"

namespace {

struct ImportExport : GameSessionTest {
    bool Exists(const std::string& name) const {
        // lstat looks at the name itself, so a symbolic link counts as present even when its
        // destination is gone.
        struct stat st;
        return lstat(m_Dir.File(name).c_str(), &st) == 0;
    }
    const ImportStatusRecord& Import() const { return m_Session->GetImportStatus(); }
};

}  // namespace

TEST_F(ImportExport, AReceivedParkTakesTheNextFreeName) {
    // Received files are classified by what they hold: this one reads as a saved park.
    const std::string second = park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0);
    // This file takes the plain name, so the scan proposes "Park (2)"; m_TargetExists is then 0
    // because the proposed name is free.
    ASSERT_TRUE(m_Dir.Write("Park.sv6", "old"));
    ASSERT_TRUE(m_Dir.Write("Park.sv_", second));
    // The scan answers the session's own record.
    EXPECT_EQ(&m_Session->ScanImportFiles(), &Import());
    ASSERT_EQ(Import().m_State, FILE_IMPORT_PENDING);
    EXPECT_EQ(Import().m_Kind, FILE_KIND_SAVED_PARK);
    EXPECT_STREQ(Import().m_SourceName, "Park.sv_");
    EXPECT_STREQ(Import().m_TargetName, "Park (2)");
    EXPECT_EQ(Import().m_TargetExists, 0);
    EXPECT_EQ(Import().m_Counts[FILE_IMPORT_COUNT_SV], 1);
    EXPECT_EQ(Import().m_Counts[FILE_IMPORT_COUNT_TOTAL], 1);
    m_Session->ImportFile();
    EXPECT_EQ(Import().m_State, FILE_IMPORT_NONE);
    EXPECT_EQ(read_file(m_Dir.File("Park (2).sv6")), second);
    EXPECT_EQ(read_file(m_Dir.File("Park.sv6")), "old");
    EXPECT_FALSE(Exists("Park.sv_"));

    const std::string third = park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0, 3);
    ASSERT_TRUE(m_Dir.Write("Park.sv_", third));
    m_Session->ScanImportFiles();
    EXPECT_STREQ(Import().m_TargetName, "Park (3)");
    m_Session->ImportFile();
    EXPECT_EQ(read_file(m_Dir.File("Park (3).sv6")), third);
    EXPECT_EQ(read_file(m_Dir.File("Park (2).sv6")), second);
}

TEST_F(ImportExport, UpperCaseExtensionsBecomeLowerCaseUnderAFreeName) {
    struct Case {
        const char* m_What;
        bool m_Taken;
        const char* m_Expected;
    };
    const Case cases[] = {{"free", false, "Coaster.td6"}, {"taken", true, "Coaster (2).td6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TempDir dir;
        filer_set_search_path(FILER_PATH_DOCUMENTS, dir.Path().c_str());
        if (c.m_Taken) {
            ASSERT_TRUE(dir.Write("Coaster.td6", "kept"));
        }
        // The taken case needs a file system that tells upper and lower case apart: elsewhere this
        // write would land on Coaster.td6.
        ASSERT_TRUE(dir.Write("Coaster.TD6", "design"));
        EXPECT_EQ(m_Session->PrepareImport(), 0);
        EXPECT_EQ(read_file(dir.File(c.m_Expected)), "design");
        EXPECT_EQ(read_file(dir.File("Coaster.TD6")), "");
        if (c.m_Taken) {
            EXPECT_EQ(read_file(dir.File("Coaster.td6")), "kept");
        }
    }
}

TEST_F(ImportExport, BadNamesAreRefused) {
    LogCapture log;
    // Received names with ".." are never candidates, nor is a folder.
    ASSERT_TRUE(m_Dir.Write("a..b.sv_", "x"));
    // Writing inner creates a folder whose name ends like a received file's, so the name alone
    // would let it pass.
    ASSERT_TRUE(m_Dir.Write("Folder.sc_/inner", "x"));
    m_Session->ScanImportFiles();
    EXPECT_EQ(Import().m_State, FILE_IMPORT_NONE);
    EXPECT_TRUE(log.Contains("file name refused: a..b.sv_"));

    // A target name with a folder part moves nothing.
    ASSERT_TRUE(m_Dir.Write("Park.sv_", "park"));
    ImportStatusRecord record{};
    Interface().ScanImportFiles(&record);
    ASSERT_EQ(record.m_State, FILE_IMPORT_PENDING);
    // The field is written directly, past the cleaning in SetImportFileName, so ImportFile itself
    // has to refuse the folder part.
    std::snprintf(record.m_TargetName, sizeof(record.m_TargetName), "../Park");
    Interface().ImportFile(&record);
    EXPECT_EQ(read_file(m_Dir.File("Park.sv_")), "park");
    EXPECT_EQ(record.m_State, FILE_IMPORT_PENDING);
    // The player's text is made safe before it names anything.
    EXPECT_EQ(Interface().SetImportFileName(&record, "../P\xC3\xA4rk"), 0);
    // The two dots and the slash each become an underscore, while the two bytes of the UTF-8
    // letter become a single one: "../" gives "___" and the rest gives "P_rk".
    EXPECT_STREQ(record.m_TargetName, "___P_rk");
}

TEST_F(ImportExport, AFailedRenameLeavesBothFiles) {
    const std::string received = park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0);
    ASSERT_TRUE(m_Dir.Write("Park.sv_", received));
    // Creates a folder called Blocked.sv6; a file cannot be renamed onto a folder, so the import
    // fails at the move itself.
    ASSERT_TRUE(m_Dir.Write("Blocked.sv6/inner", "old"));
    m_Session->ScanImportFiles();
    // The answer 1 says that the name is taken, where a free name gives 0 in BadNamesAreRefused;
    // the name is accepted all the same.
    EXPECT_EQ(m_Session->SetImportFileName("Blocked"), 1);
    m_Session->ImportFile();
    // The record stays pending, so the same candidate can be given another name below without a
    // new scan.
    EXPECT_EQ(Import().m_State, FILE_IMPORT_PENDING);
    EXPECT_EQ(read_file(m_Dir.File("Park.sv_")), received);
    EXPECT_EQ(read_file(m_Dir.File("Blocked.sv6/inner")), "old");
    // A file the player chose to replace is replaced in one step.
    ASSERT_TRUE(m_Dir.Write("Chosen.sv6", "old"));
    EXPECT_EQ(m_Session->SetImportFileName("Chosen"), 1);
    m_Session->ImportFile();
    EXPECT_EQ(read_file(m_Dir.File("Chosen.sv6")), received);
    EXPECT_EQ(Import().m_State, FILE_IMPORT_NONE);
}

TEST_F(ImportExport, EachKindGetsItsExtensionAndOnlyListKindsRefresh) {
    struct Case {
        int32_t m_Kind;
        const char* m_File;
        int m_Flag;
    };
    const Case cases[] = {
        {FILE_KIND_SCENARIO, "F.sc6", FILE_IMPORTED_SCENARIOS},
        {FILE_KIND_SCENARIO_ALT, "F.sc6", FILE_IMPORTED_SCENARIOS},
        {FILE_KIND_SAVED_PARK, "F.sv6", FILE_IMPORTED_SAVED_PARKS},
        {FILE_KIND_DESIGN, "F.td6", FILE_IMPORTED_DESIGNS},
        {FILE_KIND_OBJECT, "F.pob", FILE_IMPORTED_OBJECTS},
        {FILE_KIND_INVALID, "F.inv", FILE_IMPORTED_SCENARIOS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_File);
        TempDir dir;
        filer_set_search_path(FILER_PATH_DOCUMENTS, dir.Path().c_str());
        ASSERT_TRUE(dir.Write("F.sv_", "x"));
        ImportStatusRecord record{};
        Interface().ScanImportFiles(&record);
        // The kind found by the scan is overwritten, so the extension must follow m_Kind and not
        // the name F.sv_: the design kind turns it into F.td6.
        record.m_Kind = c.m_Kind;
        Interface().ImportFile(&record);
        EXPECT_EQ(read_file(dir.File(c.m_File)), "x");
        ImportRefreshRecord refresh{};
        // Exactly one flag may be up, the one of this case. A flag handed to an earlier refresh
        // must therefore not return: the saved-park case finds the scenario flag at 0 again.
        Interface().BeginImportRefresh(&refresh);
        for (int k = 0; k < FILE_IMPORTED_KINDS; ++k)
            EXPECT_EQ(refresh.m_Imported[k], k == c.m_Flag ? 1 : 0) << k;
    }
    ImportRefreshRecord refresh{};
    int progress[4];
    // Four steps run on a zeroed record, with no kind marked as imported; progress still goes
    // through 40 and 80 to 100, and m_Step ends at 3.
    for (int& p : progress) {
        Interface().StepImportRefresh(&refresh);
        p = refresh.m_Progress;
    }
    EXPECT_EQ(progress[0], 40);
    EXPECT_EQ(progress[1], 80);
    EXPECT_EQ(progress[3], 100);
    EXPECT_EQ(refresh.m_Done, 1);
    EXPECT_EQ(refresh.m_Step, 3);
}

TEST_F(ImportExport, SkipDeletesTheCandidateAndMovesOn) {
    ASSERT_TRUE(m_Dir.Write("A.sc_", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0xFF)));
    ASSERT_TRUE(m_Dir.Write("B.td_", track_design_fixture_file()));
    EXPECT_EQ(m_Session->CountImportFiles(), 2);
    m_Session->ScanImportFiles();
    EXPECT_STREQ(Import().m_SourceName, "A.sc_");
    EXPECT_EQ(Import().m_Kind, FILE_KIND_SCENARIO);
    m_Session->SkipImportFile();
    EXPECT_FALSE(Exists("A.sc_"));
    // No scan is called in between: SkipImportFile deletes A.sc_ and itself puts the next
    // candidate into the record.
    EXPECT_STREQ(Import().m_SourceName, "B.td_");
    EXPECT_EQ(Import().m_Kind, FILE_KIND_DESIGN);
    EXPECT_EQ(Import().m_Counts[FILE_IMPORT_COUNT_TD], 1);
}

TEST_F(ImportExport, ExportStates) {
    ASSERT_TRUE(m_Dir.Write("Park.sv6", "park"));
    ASSERT_TRUE(m_Dir.Write("Upper.SC6", "scenario"));
    ASSERT_TRUE(m_Dir.Write("Empty.td6", ""));
    ASSERT_TRUE(m_Dir.Write("Notes.txt", "text"));
    ASSERT_TRUE(m_Dir.Write("Long.sv6x", "park"));
    // The link points to a valid park in the same folder, so its refusal can come from nothing but
    // being a link.
    ASSERT_EQ(symlink(m_Dir.File("Park.sv6").c_str(), m_Dir.File("Link.sv6").c_str()), 0);
    struct Case {
        const char* m_Name;
        int m_Location;
        int32_t m_State;
    };
    // Park.sv6 appears twice to show that the location decides, and Upper.SC6 shows that an
    // upper-case extension is accepted for export.
    const Case cases[] = {
        {"Park.sv6", FILER_PATH_DOCUMENTS, FILE_EXPORT_PREPARED},
        {"Upper.SC6", FILER_PATH_DOCUMENTS, FILE_EXPORT_PREPARED},
        {"Park.sv6", FILER_PATH_RESOURCES, FILE_EXPORT_NOT_DOCUMENTS},
        {"Empty.td6", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"Missing.td6", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"Notes.txt", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"../Park.sv6", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"..", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"/etc/passwd.sv6", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        // The whole extension counts, and a link is not followed out of the folder.
        {"Long.sv6x", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
        {"Link.sv6", FILER_PATH_DOCUMENTS, FILE_EXPORT_NOT_A_PARK_FILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A new capture per row keeps the path line logged for one file from counting for the
        // next.
        LogCapture log;
        m_Session->BeginExport();
        EXPECT_EQ(m_Session->GetExportStatus().m_Enabled, 1);
        EXPECT_EQ(m_Session->ExportFile(c.m_Name, c.m_Location), c.m_State);
        EXPECT_EQ(m_Session->GetExportStatus().m_State, c.m_State);
        const bool prepared = c.m_State == FILE_EXPORT_PREPARED;
        EXPECT_EQ(log.Contains("File export path: "), prepared);
        if (prepared) {
            EXPECT_EQ(m_Session->GetExportStatus().m_Path, m_Dir.File(c.m_Name));
            EXPECT_EQ(m_Session->GetExportStatus().m_Size, read_file(m_Dir.File(c.m_Name)).size());
        }
    }
    // Clearing also resets m_Enabled, which BeginExport had turned on.
    m_Session->ClearExportStatus();
    EXPECT_EQ(m_Session->GetExportStatus().m_State, FILE_EXPORT_IDLE);
    EXPECT_EQ(m_Session->GetExportStatus().m_Enabled, 0);
}
