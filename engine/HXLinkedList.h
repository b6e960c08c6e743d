#pragma once
// Intrusive doubly linked list: the links live in the objects, so the lists never allocate.
//
// Walk a list with
//     for (HXLinkedListNode* n = list.GetFirst(); n; n = list.GetNext()) { ... }
// The cursor stays one link ahead, so the link just returned may be removed (or destroyed)
// inside the loop. Each list has one cursor: starting a second walk of the same list while
// one is under way is a programming error, caught by an assert in debug builds. A walk ends
// when GetNext returns null; a loop that leaves early (break, return) must call EndWalk, or
// use HXLinkedListWalk below, which does it on scope exit.
// Not thread-safe: the engine uses its lists on the frame thread only.

#include <cstdint>

class HXLinkedList;

class HXLinkedListNode {
public:
    HXLinkedListNode() = default;
    // A link destroyed while still in a list unlinks itself, so no list keeps a dangling link.
    ~HXLinkedListNode();
    HXLinkedListNode(const HXLinkedListNode&) = delete;
    HXLinkedListNode& operator=(const HXLinkedListNode&) = delete;

    HXLinkedList* GetList() const { return m_List; }

    // The object this link belongs to: set by the owner, never changed by the list.
    void* m_Data = nullptr;

private:
    friend class HXLinkedList;
    HXLinkedListNode* m_Next = nullptr;
    HXLinkedListNode* m_Prev = nullptr;
    HXLinkedList* m_List = nullptr;
};

class HXLinkedList {
public:
    HXLinkedList() = default;
    // Links still held are detached (their list becomes null), so none points at a dead list.
    ~HXLinkedList();
    HXLinkedList(const HXLinkedList&) = delete;
    HXLinkedList& operator=(const HXLinkedList&) = delete;

    // Appends at the tail. False for null, and for a link already in a list (logged).
    bool Add(HXLinkedListNode* link);
    // False for null and for a link this list does not hold. The cursor moves past the link.
    bool Remove(HXLinkedListNode* link);

    // Starts a walk: returns the head and sets the cursor to the link after it.
    HXLinkedListNode* GetFirst();
    // Returns the cursor and advances it; null ends the walk.
    HXLinkedListNode* GetNext();
    // Ends a walk that stopped before GetNext returned null. Harmless when no walk is on.
    void EndWalk() {
        m_Walking = false;
        m_Cursor = nullptr;
    }

    int32_t GetCount() const { return m_Count; }

private:
    HXLinkedListNode* m_Head = nullptr;
    HXLinkedListNode* m_Tail = nullptr;
    HXLinkedListNode* m_Cursor = nullptr;
    int32_t m_Count = 0;
    bool m_Walking = false;  // a walk is under way (checked by the nesting assert)
};

// A walk that ends itself on scope exit, for loops that may leave early:
//     HXLinkedListWalk walk(list);
//     for (HXLinkedListNode* n = walk.First(); n; n = walk.Next()) { if (...) break; }
class HXLinkedListWalk {
public:
    explicit HXLinkedListWalk(HXLinkedList& list) : m_List(list) {}
    ~HXLinkedListWalk() { m_List.EndWalk(); }
    HXLinkedListWalk(const HXLinkedListWalk&) = delete;
    HXLinkedListWalk& operator=(const HXLinkedListWalk&) = delete;

    HXLinkedListNode* First() { return m_List.GetFirst(); }
    HXLinkedListNode* Next() { return m_List.GetNext(); }

private:
    HXLinkedList& m_List;
};
