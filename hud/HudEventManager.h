#pragma once
// The HUD's deferred event queue. Screens and HUD objects push events while they handle input
// or game status; HudManager flushes the queue once per frame after the layouts' update, so
// every open screen hears of a change another screen made, in push order. One instance,
// owned by HudManager and published in g_HudEventManager (pushers test it for null). Main
// thread only.

#include <cstdint>

enum HudEventType : int32_t {
    HUD_EVENT_TYPE_EMPTY = -1,
    HUD_EVENT_TYPE_GAME = 0,    // for HudManager::OnGameEvent
    HUD_EVENT_TYPE_NOTIFY = 1,  // for every open screen's OnNotify
};

// Ids of notifications (type 1) and game events (type 0).
enum HudEventId : int32_t {
    HUD_EVENT_GAME_LOAD_FINISHED = 1,  // type 0
    HUD_EVENT_GAME_SAVE_FINISHED = 2,  // type 0
    HUD_EVENT_KEYBOARD_TEXT = 3,       // name: the requester, text: what was typed
    HUD_EVENT_CLOSE = 4,               // never queued: the pad's close action sends it directly
    HUD_EVENT_NEWS_READ = 5,
    HUD_EVENT_PATROL_MODE = 6,        // "InfoStaffPatrolOn%llX" or "ListStaffPatrol"
    HUD_EVENT_PAINT_MODE = 7,         // "InfoRidePaintOn%llX" or "InfoRidePaintOnScenery"
    HUD_EVENT_UNITS_CHANGED = 8,      // empty name and text
    HUD_EVENT_RIDE_CONSTRUCTION = 9,  // never queued: the construction state was recomputed
    HUD_EVENT_FOCUS_PRESSED = 10,     // "InfoFocusPressed%llX" or "InfoFocusPressedAll"
    HUD_EVENT_TRACKING_MODE = 11,     // "InfoVisitorTrack%llX"
    HUD_EVENT_DESIGN_SAVED = 12,      // text: the design name, a line break, the saved text
};

struct HudEvent {
    static constexpr int TEXT_BYTES = 256;

    int32_t m_Type;  // HudEventType
    int32_t m_Id;    // -1 when empty
    char m_Name[TEXT_BYTES];
    char m_Text[TEXT_BYTES];
};

class HudEventManager {
public:
    static constexpr int EVENT_SLOTS = 64;

    // Every record empty; publishes the queue.
    HudEventManager();
    // Clears the global pointer.
    virtual ~HudEventManager();
    HudEventManager(const HudEventManager&) = delete;
    HudEventManager& operator=(const HudEventManager&) = delete;

    // Queues a notification. A name or text over 255 bytes is cut before the character the
    // limit falls in, with a line. With 64 queued the event is lost with "HudEventManager
    // ERROR - Insufficient event slots" and no record changes.
    void PushEvent(int id, const char* name, const char* text);
    // Queues a game event (its record's name and text as they were).
    void PushGameEvent(int id);
    // Delivers every queued record in order and empties it: type 1 to
    // HudManager::BroadcastHudEvent, type 0 to HudManager::OnGameEvent, any other type
    // logged and left as it was. Events pushed by a receiver are delivered in the same
    // flush. Always false (never finished).
    bool Flush();

    int GetCount() const { return m_Count; }
    // Record `index` (0 to 63); the first for an index out of range.
    const HudEvent& GetEvent(int index) const { return m_Events[index >= 0 && index < EVENT_SLOTS ? index : 0]; }

private:
    friend class HudEventManagerTestAccess;  // queues records of other types in tests

    // The next free record, or null (logged) when all 64 are queued.
    HudEvent* Take();

    int32_t m_Count = 0;
    HudEvent m_Events[EVENT_SLOTS];
};

extern HudEventManager* g_HudEventManager;
