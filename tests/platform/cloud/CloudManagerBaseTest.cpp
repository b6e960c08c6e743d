// The neutral cloud manager: its conflict list, the compaction in the update and the file
// list trim.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/CloudManager.h"

namespace {

class CountingManager : public CloudManager {
public:
    CountingManager() { SetCallback(&CountingManager::OnEvent, this); }
    void ResolveConflictsInFile(const char* fileName) override { m_Resolved.push_back(fileName); }
    static void OnEvent(CloudCallbackArgs* args) {
        static_cast<CountingManager*>(args->m_UserData)->m_Events.push_back(args->m_Event->m_Type);
    }
    std::vector<std::string> m_Resolved;
    std::vector<int> m_Events;
};

CloudDocEntry version(const char* path, double time) {
    CloudDocEntry entry;
    std::snprintf(entry.m_Path, sizeof entry.m_Path, "%s", path);
    entry.m_ModificationTime = time;
    return entry;
}

}  // namespace

TEST(CloudManagerBase, ResolvingOutsideTheListDoesNothing) {
    CountingManager manager;
    ASSERT_TRUE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin", 1.0)));
    for (int index : {-1, 1}) {
        manager.ResolveConflictByIndex(index);
        manager.Update(0.0f);
    }
    EXPECT_TRUE(manager.m_Resolved.empty());
    ASSERT_EQ(manager.GetDocumentList().size(), 1u);
    EXPECT_FALSE(manager.GetDocumentList()[0].m_Resolved);
    EXPECT_TRUE(manager.m_Events.empty());
}

// Busy: the record is marked without the platform's resolution; the next update removes it,
// clears the busy flag and tells the handler the conflicts are resolved.
TEST(CloudManagerBase, ABusyResolutionIsOnlyMarkedAndTheUpdateEndsIt) {
    CountingManager manager;
    ASSERT_TRUE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin", 1.0)));
    manager.SetBusyFlag();
    manager.ResolveConflictByIndex(0);
    EXPECT_TRUE(manager.m_Resolved.empty());
    EXPECT_TRUE(manager.GetDocumentList()[0].m_Resolved);
    manager.Update(0.0f);
    EXPECT_TRUE(manager.GetDocumentList().empty());
    EXPECT_FALSE(manager.IsBusy());
    EXPECT_EQ(manager.m_Events, std::vector<int>{CloudEvent_ConflictsResolved});

    // Not busy: the platform resolves the document by name.
    ASSERT_TRUE(manager.OnDocumentStateChanged("b.bin", version("/c/b.bin", 2.0)));
    manager.ResolveConflictByIndex(0);
    EXPECT_EQ(manager.m_Resolved, std::vector<std::string>{"b.bin"});
}

TEST(CloudManagerBase, AnUpdateWithAnEmptyListSendsNothing) {
    CountingManager manager;
    ASSERT_TRUE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin", 1.0)));
    manager.ResolveConflictByIndex(0);
    manager.ClearDocumentList();
    manager.Update(0.0f);
    EXPECT_TRUE(manager.m_Events.empty());
}

// A version is known by its modification time alone.
TEST(CloudManagerBase, AVersionIsNewOnlyOncePerModificationTime) {
    CountingManager manager;
    EXPECT_TRUE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin", 5.0)));
    EXPECT_FALSE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin", 5.0)));
    EXPECT_FALSE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin.conflict-1", 5.0)));
    EXPECT_TRUE(manager.OnDocumentStateChanged("a.bin", version("/c/a.bin.conflict-1", 6.0)));
    EXPECT_TRUE(manager.OnDocumentStateChanged("b.bin", version("/c/b.bin", 5.0)));
    ASSERT_EQ(manager.GetDocumentList().size(), 2u);
    EXPECT_EQ(manager.GetDocumentList()[0].m_Versions.size(), 2u);
    EXPECT_EQ(manager.GetDocumentList()[1].m_Versions.size(), 1u);
}

TEST(CloudManagerBase, TrimKeepsTheLeadingNonEmptyPaths) {
    const struct {
        int32_t m_Count;
        int m_Filled;  // paths 0 .. filled-1 are set, except `m_Hole`
        int m_Hole;
        int32_t m_Expected;
    } cases[] = {
        {3, 3, 0, 0},                                         // the first path empty
        {64, 64, -1, 64},                                     // all full
        {3, 3, 2, 2},                                         // the third empty
        {2, 5, -1, 2},                                        // later paths are not looked at
        {0, 3, -1, 0},    {-4, 3, -1, 0}, {100, 64, -1, 64},  // a count past the table is cut to it
    };
    for (const auto& c : cases) {
        CloudFileList list;
        for (int i = 0; i < c.m_Filled; ++i)
            if (i != c.m_Hole)
                std::snprintf(list.m_Paths[i], sizeof list.m_Paths[i], "/d/f%d", i);
        list.m_Count = c.m_Count;
        CloudManager::TrimFileList(&list);
        EXPECT_EQ(list.m_Count, c.m_Expected) << c.m_Count << " " << c.m_Hole;
    }
}
