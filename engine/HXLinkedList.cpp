/*
 * Links and unlinks nodes it does not own and walks them through one cursor kept in the list. A
 * node's list pointer is the sole record of membership: Add refuses a node whose pointer is set,
 * Remove refuses one whose pointer is not this list, and both destructors go by it. Remove also
 * steers the cursor off the node it takes out, so a loop may drop nodes as it goes.
 */
#include "engine/HXLinkedList.h"

#include <cassert>

#include "engine/EngineLog.h"

HXLinkedListNode::~HXLinkedListNode() {
    if (m_List)
        m_List->Remove(this);
}

HXLinkedList::~HXLinkedList() {
    HXLinkedListNode* link = m_Head;
    while (link) {
        HXLinkedListNode* next = link->m_Next;
        link->m_Next = nullptr;
        link->m_Prev = nullptr;
        link->m_List = nullptr;
        link = next;
    }
}

bool HXLinkedList::Add(HXLinkedListNode* link) {
    if (!link)
        return false;
    if (link->m_List) {
        engine_log("HXLinkedList::Add trying to add a node thats already in a list!");
        return false;
    }
    link->m_Prev = m_Tail;
    link->m_Next = nullptr;
    if (m_Tail)
        m_Tail->m_Next = link;
    else
        m_Head = link;
    m_Tail = link;
    link->m_List = this;
    ++m_Count;
    return true;
}

bool HXLinkedList::Remove(HXLinkedListNode* link) {
    if (!link || link->m_List != this)
        return false;
    // Both end checks run before any pointer changes, so a refused removal leaves the list and the
    // node as they were.
    if (link == m_Head && link->m_Prev) {
        engine_log("HXLinkedList::Remove trying to remove a HEAD node with a previous link!");
        return false;
    }
    if (link == m_Tail && link->m_Next) {
        engine_log("HXLinkedList::Remove trying to remove a TAIL node with a next link!");
        return false;
    }
    if (link == m_Head)
        m_Head = link->m_Next;
    if (link == m_Tail)
        m_Tail = link->m_Prev;
    // With A, B, C linked and A just returned, the cursor is B. Removing B moves it to C, so
    // GetNext gives C, not the detached B.
    if (link == m_Cursor)
        m_Cursor = link->m_Next;
    if (link->m_Prev)
        link->m_Prev->m_Next = link->m_Next;
    if (link->m_Next)
        link->m_Next->m_Prev = link->m_Prev;
    --m_Count;
    link->m_Next = nullptr;
    link->m_Prev = nullptr;
    link->m_List = nullptr;
    return true;
}

HXLinkedListNode* HXLinkedList::GetFirst() {
    // A second walk would move the cursor of the one under way.
    assert(!m_Walking && "nested walk of one HXLinkedList (or a walk left without EndWalk)");
    // An empty list leaves m_Walking unset, so its loop needs no EndWalk.
    if (!m_Head) {
        m_Cursor = nullptr;
        return nullptr;
    }
    m_Walking = true;
    m_Cursor = m_Head->m_Next;
    return m_Head;
}

HXLinkedListNode* HXLinkedList::GetNext() {
    HXLinkedListNode* link = m_Cursor;
    if (link)
        m_Cursor = link->m_Next;
    else
        m_Walking = false;
    return link;
}
