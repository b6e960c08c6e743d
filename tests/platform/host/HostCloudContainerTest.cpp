// The cloud folder container: support, the scan of named documents, conflict-copy names,
// copies that keep the old file on failure, bounded reads, and the query's notices through
// the frame queue; the run options that choose the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/HelixEngineConfig.h"
#include "engine/HelixEngineiPhone.h"
#include "platform/app/RunOptions.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/TempDir.h"

namespace {

// Gives each test its own temporary folder with a cloud folder two levels below it, which does not
// exist until a test puts a document there. m_Dir is declared before m_Folder because m_Folder's
// path is built from it.
class CloudHostContainer : public ::testing::Test {
protected:
    // The frame queue is shared by the whole process, so it is emptied before and after each test;
    // a notice left by one test would otherwise run in the next one's Drain.
    CloudHostContainer() : m_Folder(m_Dir.Path() + "/sync/Cloud") { host::FrameQueue::Shared().Clear(); }
    ~CloudHostContainer() override { host::FrameQueue::Shared().Clear(); }

    std::string Doc(const std::string& name) const { return m_Folder.Root() + "/Documents/" + name; }
    // Writes the same file that Doc() names, but by its path relative to m_Dir; the "sync/Cloud"
    // part has to match the root given in the constructor.
    bool Put(const std::string& name, const std::string& bytes) const {
        return m_Dir.Write("sync/Cloud/Documents/" + name, bytes);
    }

    TempDir m_Dir;
    host::HostCloudFolder m_Folder;
};

}  // namespace

// Supported when the folder can be made; no folder is made by asking.
TEST_F(CloudHostContainer, SupportIsAFolderThatCanBeMade) {
    EXPECT_TRUE(m_Folder.IsSupported());
    EXPECT_EQ(m_Folder.DocumentsFolder(), m_Dir.Path() + "/sync/Cloud/Documents");
    struct stat st;
    // Not even the parent "sync" may exist after the two questions above.
    EXPECT_NE(stat((m_Dir.Path() + "/sync").c_str(), &st), 0);

    ASSERT_TRUE(m_Dir.Write("file", "x"));
    // No folder can be made below a regular file, so support is refused and the documents path
    // comes back empty.
    host::HostCloudFolder underFile(m_Dir.File("file") + "/Cloud");
    EXPECT_FALSE(underFile.IsSupported());
    EXPECT_EQ(underFile.DocumentsFolder(), "");
    // The second argument switches the container off, even though this folder exists and would do.
    host::HostCloudFolder off(m_Dir.Path(), false);
    EXPECT_FALSE(off.IsSupported());

    host::HostCloudFolder byDefault;
    EXPECT_EQ(byDefault.Root(), host::player_data_folder() + "/Cloud");
    EXPECT_TRUE(byDefault.IsSupported());
}

TEST_F(CloudHostContainer, TheScanFindsOnlyTheNamedFiles) {
    std::vector<host::CloudQueryItem> items;
    EXPECT_TRUE(m_Folder.Scan({"a.bin"}, &items));  // no folder yet: nothing, no failure
    EXPECT_TRUE(items.empty());
    ASSERT_TRUE(Put("a.bin", "A"));
    ASSERT_TRUE(Put("b.bin", "B"));
    ASSERT_TRUE(Put("a.bin.conflict-1", "A1"));
    ASSERT_TRUE(Put("sub/c.bin", "C"));
    // Asked for out of order, yet a.bin comes back first. Of the other names, "sub" is a folder,
    // "../a.bin" leads out of the documents folder and "none.bin" is missing: each is left out
    // without failing the scan. The conflict copy was not named, so it is not reported either.
    ASSERT_TRUE(m_Folder.Scan({"b.bin", "a.bin", "sub", "../a.bin", "none.bin"}, &items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].m_Name, "a.bin");
    EXPECT_EQ(items[0].m_Path, Doc("a.bin"));
    // A file found in the folder counts as current and uploaded, with no transfer under way.
    EXPECT_TRUE(items[0].m_Current && items[0].m_Uploaded && !items[0].m_Downloading && !items[0].m_Uploading);
    EXPECT_GT(items[0].m_Changed, 0.0);
    EXPECT_EQ(items[1].m_Name, "b.bin");
}

TEST_F(CloudHostContainer, ConflictCopiesAreKnownByTheirNames) {
    // Two kinds of name count. One adds ".conflict-" and a number to the full name, so a missing
    // number or a trailing letter is refused. The other puts the marker between stem and
    // extension, and both of these must match the document: "b (conflicted copy).bin" and "a
    // (conflicted copy).sv6" do not belong to a.bin. The last two rows show that brackets and
    // stars in a document's name are compared literally, not as a pattern.
    const struct {
        const char* m_Document;
        const char* m_Candidate;
        bool m_Conflict;
    } cases[] = {
        {"a.bin", "a.bin.conflict-1", true},
        {"a.bin", "a.bin.conflict-12", true},
        {"a.bin", "a.bin.conflict-", false},
        {"a.bin", "a.bin.conflict-1x", false},
        {"a.bin", "a (conflicted copy 2026-12-29).bin", true},
        {"a.bin", "a (Machine B's conflicted copy 2026-12-29).bin", true},
        {"a.bin", "a.sync-conflict-20261229-120000-ABCDEFG.bin", true},
        {"a.bin", "a (conflict 1).bin", true},
        {"a.bin", "a-conflict-20261229.bin", true},
        {"a.bin", "a.bin", false},
        {"a.bin", "ab.bin", false},
        {"a.bin", "b (conflicted copy).bin", false},
        {"a.bin", "a (conflicted copy).sv6", false},
        {"[x]*.bin", "[x]*.bin.conflict-2", true},
        {"[x]*.bin", "x.bin.conflict-2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::cloud_is_conflict_name(c.m_Document, c.m_Candidate), c.m_Conflict)
            << c.m_Document << " / " << c.m_Candidate;
}

// Conflict versions oldest first; removing them keeps the current version.
TEST_F(CloudHostContainer, VersionsAreListedAndRemoved) {
    ASSERT_TRUE(Put("a.bin", "A"));
    ASSERT_TRUE(Put("a.bin.conflict-1", "A1"));
    ASSERT_TRUE(Put("a (conflicted copy).bin", "A2"));
    // Sets both access and modification time to 100 seconds after the epoch, which makes this copy
    // older than the one just written, so it must be listed first.
    struct timespec old[2] = {{100, 0}, {100, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Doc("a (conflicted copy).bin").c_str(), old, 0), 0);
    host::CloudFileVersion current;
    ASSERT_TRUE(m_Folder.CurrentVersion(Doc("a.bin"), &current));
    EXPECT_EQ(current.m_Path, Doc("a.bin"));
    const std::vector<host::CloudFileVersion> versions = m_Folder.ConflictVersions(Doc("a.bin"));
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].m_Path, Doc("a (conflicted copy).bin"));
    EXPECT_EQ(versions[0].m_Modified, 100.0);
    EXPECT_EQ(versions[1].m_Path, Doc("a.bin.conflict-1"));
    EXPECT_TRUE(m_Folder.RemoveOtherVersions(Doc("a.bin")));
    EXPECT_TRUE(m_Folder.ConflictVersions(Doc("a.bin")).empty());
    EXPECT_EQ(read_file(Doc("a.bin")), "A");
}

// A copy keeps the source's dates; one that fails half-way leaves the target as it was.
TEST_F(CloudHostContainer, CopiesAreWholeOrNothing) {
    ASSERT_TRUE(Put("from.sv6", std::string(200000, 'f')));
    ASSERT_TRUE(Put("to.sv6", "old"));
    // Whole seconds, so the time compares exactly as a double below.
    struct timespec when[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Doc("from.sv6").c_str(), when, 0), 0);
    std::string error;
    // Makes the write break off after 70000 of the 200000 bytes. The setting outlasts the call, so
    // -1 has to switch it off again before the copy that is meant to succeed.
    atomic_file_fail_after(70000);
    EXPECT_FALSE(m_Folder.Copy(Doc("from.sv6"), Doc("to.sv6"), &error));
    atomic_file_fail_after(-1);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(Doc("to.sv6")), "old");
    // A missing source must fail as well, and without touching the target.
    EXPECT_FALSE(m_Folder.Copy(Doc("none.sv6"), Doc("to.sv6"), &error));
    EXPECT_EQ(read_file(Doc("to.sv6")), "old");
    ASSERT_TRUE(m_Folder.Copy(Doc("from.sv6"), Doc("to.sv6"), &error)) << error;
    host::CloudFileInfo info;
    ASSERT_TRUE(m_Folder.Attributes(Doc("to.sv6"), &info, &error));
    EXPECT_EQ(info.m_Size, 200000u);
    EXPECT_EQ(info.m_Modified, 1700000000.0);
    std::vector<std::string> names;
    ASSERT_TRUE(m_Folder.List(m_Folder.DocumentsFolder(), &names, &error));
    EXPECT_EQ(names, (std::vector<std::string>{"from.sv6", "to.sv6"}));  // no temporary left
}

TEST_F(CloudHostContainer, ReadsAreBoundedAndEmptyFilesKeepTheirContents) {
    ASSERT_TRUE(Put("a.bin", std::string(100, 'a')));
    std::vector<uint8_t> bytes;
    std::string error;
    // A file over the limit is refused outright, not cut short: 100 bytes against a limit of 99
    // leaves the buffer empty, while a limit of exactly 100 is enough.
    EXPECT_FALSE(m_Folder.ReadFile(Doc("a.bin"), 99, &bytes, &error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(m_Folder.ReadFile(Doc("a.bin"), 100, &bytes, &error));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(m_Folder.ReadFile(m_Folder.DocumentsFolder(), 100, &bytes, &error));  // a folder
    // Succeeds on an existing file but does not truncate it; a new empty file is made just where
    // none was.
    EXPECT_TRUE(m_Folder.CreateEmpty(Doc("a.bin"), &error));
    EXPECT_EQ(read_file(Doc("a.bin")), std::string(100, 'a'));
    EXPECT_TRUE(m_Folder.CreateEmpty(Doc("b.bin"), &error));
    EXPECT_EQ(read_file(Doc("b.bin")), "");
}

// Notices come through the frame queue: the gathering once, then an update only when the scan
// changed; a notice of a query stopped since is dropped.
TEST_F(CloudHostContainer, QueryNoticesArriveThroughTheFrameQueue) {
    ASSERT_TRUE(Put("a.bin", "A"));
    host::CloudMetadataQuery query(m_Folder);
    int gathered = 0;
    int updated = 0;
    query.SetObservers([&] { ++gathered; }, [&] { ++updated; });
    query.SetNames({"a.bin"});
    // Start only queues the notice. The observer runs inside Drain, so the count stays 0 and the
    // query keeps gathering until then.
    query.Start();
    EXPECT_TRUE(query.IsGathering());
    EXPECT_EQ(gathered, 0);
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(gathered, 1);
    EXPECT_FALSE(query.IsGathering());
    ASSERT_EQ(query.Results().size(), 1u);
    // Nothing in the folder has changed since the gathering, so this poll must queue no update.
    query.Poll();
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(updated, 0);
    // Moves the date alone and leaves the contents as they are; that is enough for the next poll
    // to report a change.
    struct timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Doc("a.bin").c_str(), later, 0), 0);
    query.Poll();
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(query.Results()[0].m_Changed, 2000000000.0);

    // The stop comes while the gathering notice is still queued, so the drain must not deliver it
    // and the count stays at 1.
    query.Start();
    query.Stop();
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(gathered, 1);
    {
        // Here the query is destroyed with its notice still queued. The drain after the block must
        // not reach the dead object or its observer.
        host::CloudMetadataQuery gone(m_Folder);
        gone.SetObservers([&] { ++gathered; }, nullptr);
        gone.Start();
    }
    host::FrameQueue::Shared().Drain();
    EXPECT_EQ(gathered, 1);
}

TEST_F(CloudHostContainer, TheCommandLineChoosesTheFolder) {
    // The count passed to the parser includes the program name, hence 4 for three arguments.
    const char* args[] = {"parkwright", "--cloud-folder", "/srv/sync", "--no-cloud"};
    RunOptions options;
    std::string reason;
    ASSERT_TRUE(run_options_parse(4, args, options, reason)) << reason;
    EXPECT_EQ(options.m_CloudFolder, "/srv/sync");
    EXPECT_TRUE(options.m_NoCloud);
    const char* none[] = {"parkwright"};
    // Parses into the same options object on purpose: the folder and the flag from the first run
    // must not survive into this one.
    ASSERT_TRUE(run_options_parse(1, none, options, reason));
    EXPECT_EQ(options.m_CloudFolder, "");
    EXPECT_FALSE(options.m_NoCloud);
    const char* empty[] = {"parkwright", "--cloud-folder", ""};
    EXPECT_FALSE(run_options_parse(3, empty, options, reason));
    EXPECT_EQ(reason, "--cloud-folder needs a folder name");
    EXPECT_NE(std::string(run_options_usage()).find("--cloud-folder DIR"), std::string::npos);

    host::cloud_container_configure(m_Dir.Path() + "/chosen", true);
    // Shared() is cast to the concrete folder class to get at Root(), so this relies on the shared
    // container being a HostCloudFolder.
    auto& shared = static_cast<host::HostCloudFolder&>(host::HostCloudContainer::Shared());
    EXPECT_EQ(shared.Root(), m_Dir.Path() + "/chosen");
    EXPECT_TRUE(shared.IsSupported());
    // Reconfigures the same shared object: the reference taken above stays in use and shows the
    // new root and the lost support.
    host::cloud_container_configure("", false);
    EXPECT_FALSE(shared.IsSupported());
    EXPECT_EQ(shared.Root(), host::player_data_folder() + "/Cloud");
    // The configuration is process-wide, so the cloud is switched on again for the tests that
    // follow.
    host::cloud_container_configure("", true);
}

// --no-cloud leaves the engine without a cloud manager, so nothing in the run asks the cloud
// (the HUD's start then says nothing either); otherwise the engine makes one.
TEST_F(CloudHostContainer, NoCloudMakesNoCloudManager) {
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "cloud" : "--no-cloud");
        // Has to come before the engine is built, since the manager is looked for straight after
        // construction. The engine of the first round is gone before the second round changes the
        // setting.
        host::cloud_container_configure(m_Dir.Path() + "/chosen", enabled);
        EXPECT_EQ(host::cloud_container_enabled(), enabled);
        HelixEngineConfig config = helix_startup_config();
        HelixEngineiPhone engine(&config);
        EXPECT_EQ(engine.GetCloudManager() != nullptr, enabled);
    }
    host::cloud_container_configure("", true);
}
