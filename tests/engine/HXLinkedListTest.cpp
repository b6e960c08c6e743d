/*
 * Checks an intrusive list whose one built-in cursor lets links leave while a walk is under way.
 * Items carry their own node and point back at themselves through m_Data, so a walk gets from node
 * to owner. GetFirst and GetNext share the cursor kept in the list, which is why walks must not
 * nest and one that stops early has to be closed with EndWalk or run through HXLinkedListWalk.
 * Nodes and lists may be destroyed in either order, and the survivor is left detached.
 */
#include "engine/HXLinkedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

struct Item {
    explicit Item(int id) : id(id) { link.m_Data = this; }
    int id;
    HXLinkedListNode link;
};

// Walks the list to its end and returns the ids in order.
std::vector<int> ids(HXLinkedList& list) {
    // Uses the list's only cursor, so it must not be called from inside another walk of the same
    // list.
    std::vector<int> out;
    for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext())
        out.push_back(static_cast<Item*>(n->m_Data)->id);
    return out;
}

class HXLinkedListWalks : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            items.push_back(std::make_unique<Item>(i));
            ASSERT_TRUE(list.Add(&items.back()->link));
        }
    }
    HXLinkedList list;
    // The list links nodes by address, so the items sit behind pointers and stay put when the
    // vector grows. Declared after the list, they are destroyed first and unlink from a list that
    // still exists.
    std::vector<std::unique_ptr<Item>> items;
};

}  // namespace

TEST_F(HXLinkedListWalks, VisitedLinkMayRemoveItself) {
    std::vector<int> visited;
    for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext()) {
        int id = static_cast<Item*>(n->m_Data)->id;
        visited.push_back(id);
        // The link may go before GetNext runs because the cursor already points at the one after
        // it.
        if (id % 2 == 0) {
            EXPECT_TRUE(list.Remove(n));
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(items[0]->link.GetList(), nullptr);
    EXPECT_EQ(items[1]->link.GetList(), &list);
}

TEST_F(HXLinkedListWalks, RemovingTheCursorLinkMovesItOn) {
    std::vector<int> visited;
    for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext()) {
        int id = static_cast<Item*>(n->m_Data)->id;
        visited.push_back(id);
        // While 1 is visited the cursor waits at 2; removing 2 moves it to 3, so 2 is never seen.
        // While 3 is visited it waits at 4, whose destruction ends the walk.
        if (id == 1)
            list.Remove(&items[2]->link);  // the link the cursor points at
        if (id == 3)
            items[4].reset();  // destroyed while it is the cursor: unlinks itself
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ids(list), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(HXLinkedListWalks, DestroyedLinksUnlinkThemselves) {
    items[0].reset();  // head
    items[2].reset();  // middle
    items[4].reset();  // tail
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.GetCount(), 2);
    Item extra(9);
    EXPECT_TRUE(list.Add(&extra.link));  // tail pointer still sound
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3, 9}));
}

TEST_F(HXLinkedListWalks, DestroyedListDetachesItsLinks) {
    auto other = std::make_unique<HXLinkedList>();
    Item a(7);
    ASSERT_TRUE(other->Add(&a.link));
    other.reset();
    // Add refuses a node that still names a list, so without this reset the link could never be
    // used again.
    EXPECT_EQ(a.link.GetList(), nullptr);
    EXPECT_TRUE(list.Add(&a.link));
}

TEST(HXLinkedList, AddAndRemoveRefusals) {
    HXLinkedList first, second;
    Item a(1), b(2);
    ASSERT_TRUE(first.Add(&a.link));
    LogCapture capture;
    EXPECT_FALSE(second.Add(&a.link));
    EXPECT_TRUE(capture.Contains("HXLinkedList::Add trying to add a node thats already in a list!"));
    EXPECT_FALSE(first.Add(&a.link));
    EXPECT_FALSE(first.Add(nullptr));
    EXPECT_EQ(a.link.GetList(), &first);
    EXPECT_EQ(second.GetCount(), 0);
    EXPECT_EQ(first.GetCount(), 1);

    // Remove checks the owner first; otherwise the count of the wrong list would drop.
    EXPECT_FALSE(second.Remove(&a.link));  // held by another list
    EXPECT_FALSE(first.Remove(&b.link));   // in no list
    EXPECT_FALSE(first.Remove(nullptr));
    EXPECT_TRUE(first.Remove(&a.link));
    EXPECT_EQ(first.GetCount(), 0);
    EXPECT_EQ(first.GetFirst(), nullptr);
    EXPECT_TRUE(second.Add(&a.link));
}

TEST_F(HXLinkedListWalks, EarlyExitEndsTheWalk) {
    for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext()) {
        if (static_cast<Item*>(n->m_Data)->id == 1)
            break;
    }
    list.EndWalk();
    {
        HXLinkedListWalk walk(list);
        for (HXLinkedListNode* n = walk.First(); n; n = walk.Next()) {
            if (static_cast<Item*>(n->m_Data)->id == 2)
                break;
        }
    }
    // A cursor left open by either early exit would trip the nested-walk assertion here in a debug
    // build.
    EXPECT_EQ(ids(list).size(), 5u);  // a new walk starts cleanly
}

#ifndef NDEBUG
TEST_F(HXLinkedListWalks, NestedWalkAssertsInDebug) {
    EXPECT_DEATH(
        {
            for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext())
                ids(list);
        },
        "nested walk");
}
#endif
