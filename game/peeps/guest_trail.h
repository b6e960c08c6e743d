#pragma once
// Guest trails: each person's last 100 notable events (rides, purchases, thoughts, the
// park gates, vomiting) with the map position of each, one record per sprite slot. The
// store follows the game state as its own block in park files.
#include <cstddef>
#include <cstdint>

struct SpriteRecord;
struct Peep;

constexpr int GUEST_TRAIL_SLOTS = 100;
constexpr uint32_t GUEST_TRAIL_RECORD_BYTES = 504;
constexpr uint32_t GUEST_TRAIL_RECORD_COUNT = 15000;

enum : uint8_t {
    TRAIL_EVENT_START = 0,
    TRAIL_EVENT_CURRENT = 1,
    TRAIL_EVENT_RIDE = 2,
    TRAIL_EVENT_FACILITY = 3,  // a ride type with the toilet flag
    TRAIL_EVENT_RIDE_48 = 4,
    TRAIL_EVENT_RIDE_45 = 5,
    TRAIL_EVENT_ENTER_PARK = 6,
    TRAIL_EVENT_LEAVE_PARK = 7,
    TRAIL_EVENT_ITEM_FIRST = 8,  // items 0 to 31: 8 + item
    TRAIL_EVENT_ITEM_HIGH = 36,  // items 32 to 53: 36 + item - 32
    TRAIL_EVENT_VOMIT = 58,
    TRAIL_EVENT_GONE_RIDE = 59,  // + the demolished ride's class
    TRAIL_EVENT_THOUGHT = 62,    // + the thought type
    TRAIL_EVENT_EMPTY = 0xFF,
};

struct GuestTrailEvent {
    uint8_t m_Type;
    uint8_t m_Parameter;
    uint8_t m_X;  // tile
    uint8_t m_Y;  // tile
    uint8_t m_Z;  // height / 16
};
static_assert(sizeof(GuestTrailEvent) == 5);

struct GuestTrail {
    uint8_t m_Oldest;   // the start-marker slot
    uint8_t m_Current;  // slot after the newest event, holding the current position
    uint8_t m_Changes;  // +1 on every write
    uint8_t m_Reserved;
    GuestTrailEvent m_Events[GUEST_TRAIL_SLOTS];
};
static_assert(sizeof(GuestTrail) == GUEST_TRAIL_RECORD_BYTES);

struct GuestTrailDisplayEntry {
    uint8_t m_Stack;
    uint8_t m_Type;
    uint8_t m_Parameter;
    uint8_t m_Reserved;
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    uint16_t m_Kind;
};

struct GuestTrailDisplay {
    uint16_t m_Sprite;
    uint8_t m_Changes;
    uint8_t m_Changed;
    uint8_t m_Oldest;
    GuestTrailDisplayEntry m_Entries[GUEST_TRAIL_SLOTS];
    uint8_t m_Moved;
    int16_t m_X;
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_Riding;
};

// The record of a sprite slot; 15,000 or more gives the spare record, with a log line.
GuestTrail& guest_trail_record(int sprite);
// The whole store as bytes (GUEST_TRAIL_STORE_BYTES of game/core/GameState.h). What is
// handed out (here and by guest_trail_record) counts as changed: the next restart clears it.
uint8_t* guest_trail_store();
// The same for a writer that tells guest_trails_will_change of the records it writes before
// writing them (a load); only those count as changed.
uint8_t* guest_trail_store_announced();

// Empties the record of a person whose sprite is being removed.
void guest_trail_clear(SpriteRecord* sprite);
// Every record and the spare to 0xFF bytes (start-up, new parks, editor loads).
void guest_trails_reset();
// Every record to 0, then a fresh trail for every person; each load does this before a
// saved store is read over it.
void guest_trails_restart();
// After a saved store is read: a record whose slot bytes are not slots is started again.
void guest_trails_check_loaded();
// Before a save: every empty record's slots become 0xFF.
void guest_trails_validate();
// The same for the records holding any of the store's bytes [first_byte, first_byte + length):
// a writer validates each piece of the store just before coding it.
void guest_trails_validate_bytes(uint32_t first_byte, uint32_t length);
// A demolished ride: events naming it lose the ride.
void guest_trails_forget_ride(int ride);

// A new guest's trail at its own position.
void guest_trail_init(Peep& guest);
// A fresh trail at the person's display position.
void guest_trail_start(SpriteRecord& person);
// Records an event (a thought is 62 + its type) at the person's display position;
// nothing while the person is picked up.
void guest_trail_add_event(Peep& guest, int type, int parameter);
// The ring write itself.
void guest_trail_write_event(SpriteRecord& person, int type, int parameter, int tile_x, int tile_y, int height);

// Fills the trail window's record; entries are rebuilt only when something changed.
void guest_trail_get(int sprite, GuestTrailDisplay& display);
// The text of one event in UTF-8, cut to `length` bytes on a character boundary.
void guest_trail_event_text(int sprite, int type, int parameter, char* out, size_t length);

// A watch told of the records [first, first + count) just before any of them changes, so
// that a copy of the store can be taken lazily (a background dump's snapshot); null: none.
// Code that writes the store's bytes itself (a load) calls guest_trails_will_change first.
using GuestTrailChangeWatch = void (*)(uint32_t first, uint32_t count);
void guest_trail_set_change_watch(GuestTrailChangeWatch watch);
void guest_trails_will_change(uint32_t first, uint32_t count);

// Tests can watch events as they are added; null: none.
using GuestTrailObserver = void (*)(const Peep& guest, int type, int argument);
void guest_trail_set_event_observer(GuestTrailObserver observer);
