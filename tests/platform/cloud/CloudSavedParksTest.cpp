// Saved parks between the local folder and the cloud folder: dates, the new-changes flag,
// downloads that never cost the local park, names another machine wrote, and uploads.
#include <gtest/gtest.h>

#include "platform/host/AtomicFile.h"
#include "tests/platform/cloud/CloudFixture.h"

namespace {

constexpr double NOON = 1767009600.0;  // a moment of 29 December 2026

class CloudSavedParks : public CloudFixture {
protected:
    void Check() { m_Manager->CheckAllSaves(); }
    bool Flag() { return m_Manager->GetNewChangesAvailable(); }
};

}  // namespace

// Equal dates are up to date; the cloud copy is newer only when strictly later.
TEST_F(CloudSavedParks, TheCloudCopyWinsOnlyWhenStrictlyLater) {
    const struct {
        double m_CloudOffset;
        bool m_Newer;
    } cases[] = {{0.0, false}, {1.0, true}, {-1.0, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteLocal("park.sv6", "local", NOON));
        ASSERT_TRUE(WriteCloud("park.sv6", "cloud", NOON + c.m_CloudOffset));
        Check();
        EXPECT_EQ(Flag(), c.m_Newer) << c.m_CloudOffset;
        EXPECT_EQ(m_Manager->CheckFile("park.sv6"), c.m_Newer) << c.m_CloudOffset;
        m_Manager->DownloadAllSaves();
        EXPECT_EQ(read_file(m_Local.File("park.sv6")), c.m_Newer ? "cloud" : "local") << c.m_CloudOffset;
    }
}

// A park only the cloud has: a change to offer, no newer copy of a local park, and the download
// brings it without a date check.
TEST_F(CloudSavedParks, ACloudOnlyParkIsAChangeAndComesDown) {
    ASSERT_TRUE(WriteCloud("new.sv6", "from elsewhere", NOON));
    Check();
    EXPECT_TRUE(Flag());
    EXPECT_FALSE(m_Manager->CheckFile("new.sv6"));
    EXPECT_TRUE(Flag());  // CheckFile leaves the flag alone
    m_Manager->DownloadAllSaves();
    EXPECT_EQ(read_file(m_Local.File("new.sv6")), "from elsewhere");
    Check();
    EXPECT_FALSE(Flag());  // the copy keeps the cloud's date: equal, so up to date
}

TEST_F(CloudSavedParks, TheCheckStopsAtTheFirstChange) {
    ASSERT_TRUE(WriteCloud("a.sv6", "A", NOON + 5));
    ASSERT_TRUE(WriteLocal("a.sv6", "A", NOON));
    ASSERT_TRUE(WriteCloud("b.sv6", "B", NOON + 5));
    ASSERT_TRUE(WriteCloud("notes.txt", "not a park"));
    LogCapture log;
    Check();
    EXPECT_TRUE(Flag());
    EXPECT_TRUE(log.Contains("Total files present in iCloud 2"));
    EXPECT_TRUE(log.Contains("Processing file: a.sv6"));
    EXPECT_TRUE(log.Contains("File Name : a.sv6 Local Date : "));
    EXPECT_FALSE(log.Contains("Processing file: b.sv6"));
}

// A download that fails half-way through the copy leaves the local park byte for byte.
TEST_F(CloudSavedParks, AFailedDownloadLeavesTheLocalParkAlone) {
    const std::string local(3000, 'L');
    ASSERT_TRUE(WriteLocal("park.sv6", local, NOON));
    ASSERT_TRUE(WriteCloud("park.sv6", std::string(9000, 'C'), NOON + 60));
    LogCapture log;
    atomic_file_fail_after(1000);
    m_Manager->DownloadAllSaves();
    atomic_file_fail_after(-1);
    EXPECT_EQ(read_file(m_Local.File("park.sv6")), local);
    EXPECT_TRUE(log.Contains("Error copying park.sv6: "));
    // A download that cannot start copies nothing either.
    m_Container.Fail(host::HostCloudScripted::Step::Download);
    m_Manager->DownloadFile("park.sv6");
    EXPECT_EQ(read_file(m_Local.File("park.sv6")), local);
    EXPECT_TRUE(log.Contains("Error downloading park.sv6: "));
}

// Names come from another machine: only safe ".sv6" names come down, by name or all at once.
TEST_F(CloudSavedParks, UntrustedNamesNeverComeDown) {
    ASSERT_TRUE(WriteCloud("game.cfg", "options"));
    ASSERT_TRUE(WriteCloud("records.idx", "records"));
    ASSERT_TRUE(WriteCloud(".hidden.sv6", "hidden"));
    m_Container.AddListedName("../x.sv6");
    m_Container.AddListedName("sub/y.sv6");
    m_Container.AddListedName("bad\nname.sv6");
    LogCapture log;
    Check();
    EXPECT_FALSE(Flag());
    m_Manager->DownloadAllSaves();
    for (const char* name : {"game.cfg", "records.idx"}) {
        m_Manager->DownloadFile(name);
        EXPECT_FALSE(m_Manager->CheckFile(name)) << name;
    }
    m_Manager->DownloadFile("../x.sv6");
    EXPECT_TRUE(log.Contains("Cloud file name refused: ../x.sv6"));
    EXPECT_TRUE(log.Contains("Invalid file name provided."));
    for (const char* name : {"game.cfg", "records.idx", ".hidden.sv6", "bad\nname.sv6"})
        EXPECT_FALSE(Exists(m_Local.File(name))) << name;
    EXPECT_FALSE(Exists(m_Local.Path() + "/../x.sv6"));
    EXPECT_FALSE(Exists(m_Local.File("y.sv6")));
    EXPECT_FALSE(Exists(m_Local.File("sub")));
}

TEST_F(CloudSavedParks, FailuresAreLoggedAndClearTheFlag) {
    LogCapture log;
    Check();  // no cloud folder yet
    EXPECT_FALSE(Flag());
    EXPECT_TRUE(log.Contains("iCloud Documents directory does not exist."));
    EXPECT_STREQ(m_Manager->GetInfoText(), "iCloud Documents directory does not exist.");
    ASSERT_TRUE(WriteCloud("a.sv6", "A"));
    m_Manager->SetNewChangesAvailable(true);
    m_Container.Fail(host::HostCloudScripted::Step::List);
    Check();
    EXPECT_FALSE(Flag());
    EXPECT_TRUE(log.Contains("Error fetching files from iCloud: scripted failure"));
    m_Manager->DownloadFile("missing.sv6");
    EXPECT_TRUE(log.Contains("File missing.sv6 not found in iCloud."));
    // An attribute failure is that file's alone.
    ASSERT_TRUE(WriteLocal("a.sv6", "A", NOON));
    ASSERT_TRUE(WriteCloud("b.sv6", "B"));
    m_Container.Fail(host::HostCloudScripted::Step::Attributes);
    Check();
    EXPECT_TRUE(log.Contains("Error getting attributes of local file a.sv6: scripted failure"));
    EXPECT_TRUE(Flag());  // b.sv6 has no local copy
}

// An upload keeps the park's date, so the two copies compare as equal afterwards; a missing
// park writes one error line; an upload that fails half-way leaves the cloud copy whole.
TEST_F(CloudSavedParks, UploadsCopyWholeFilesWithTheirDates) {
    ASSERT_TRUE(WriteLocal("park.sv6", "version 1", NOON));
    LogCapture log;
    m_Manager->UploadFile("park.sv6");
    EXPECT_EQ(read_file(CloudFile("park.sv6")), "version 1");
    EXPECT_TRUE(log.Contains("Uploading file: park.sv6 (Size: 9 bytes)"));
    EXPECT_TRUE(log.Contains("File successfully uploaded to iCloud: " + CloudFile("park.sv6")));
    EXPECT_FALSE(m_Manager->CheckFile("park.sv6"));

    m_Manager->UploadFile("none.sv6");
    EXPECT_TRUE(log.Contains("Local file not found at: " + m_Local.File("none.sv6")));

    ASSERT_TRUE(WriteLocal("park.sv6", std::string(5000, '2'), NOON + 10));
    atomic_file_fail_after(100);
    m_Manager->UploadFile("park.sv6");
    atomic_file_fail_after(-1);
    EXPECT_EQ(read_file(CloudFile("park.sv6")), "version 1");
    EXPECT_TRUE(log.Contains("Failed to copy file to iCloud: "));

    const std::string info = m_Manager->GetInfoText();
    EXPECT_NE(info.find("iCloud Info & Is Cloud Enable 0"), std::string::npos) << info;
    EXPECT_NE(info.find("cloud Changes available"), std::string::npos) << info;
    EXPECT_NE(info.find("Local file park.sv6 is up-to-date."), std::string::npos) << info;
}
