/*
 * Keeps a ring of notable events for each sprite slot, fills the trail window from it and turns
 * single events into text. Events come in through guest_trail_add_event, which finds the place and
 * adjusts the type, and guest_trail_write_event puts them in the ring. All records lie in one
 * static array that is also handed out as raw bytes for loading and saving, so slot numbers are
 * checked before the event paths use them as indexes. A record in the store has to be announced
 * with will_change or guest_trails_will_change before it is written, because a watch may still
 * want the old bytes.
 */
#include "game/peeps/guest_trail.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

static_assert(GUEST_TRAIL_RECORD_BYTES * GUEST_TRAIL_RECORD_COUNT == GUEST_TRAIL_STORE_BYTES);

namespace {

constexpr int RIDE_TYPE_TRAIL_48 = 48;
// Thought types run from 0 to 173, so the last event type with a thought text is 62 + 173 = 235.
constexpr int THOUGHT_TYPE_COUNT = 174;
constexpr int PEEP_OFFSET_GUEST_ID = 156;

// Static storage starts as zero bytes, which matches the empty changed range below: a zero record
// has equal slots and counts as empty.
GuestTrail s_Trails[GUEST_TRAIL_RECORD_COUNT];
GuestTrail s_Spare;
GuestTrailObserver s_Observer;
GuestTrailChangeWatch s_Watch;

// The records [s_ChangedFirst, s_ChangedEnd) may hold other than zero bytes: those changed
// (or handed out to be changed) since the last restart, which clears only them. Every
// failed park load restarts the 7.5 MB store, mostly when nothing but a few records, or none,
// has changed since the last.
uint32_t s_ChangedFirst = 0;
uint32_t s_ChangedEnd = 0;

// Keeps one range that covers all changes, not a list. Changes to records 10 and 14000 give [10,
// 14001), so the next restart also clears what lies between. Too wide a range costs only time,
// while too narrow a one would leave old bytes behind.
void note_changed(uint32_t first, uint32_t end) {
    if (s_ChangedFirst >= s_ChangedEnd) {
        s_ChangedFirst = first;
        s_ChangedEnd = end;
        return;
    }
    s_ChangedFirst = std::min(s_ChangedFirst, first);
    s_ChangedEnd = std::max(s_ChangedEnd, end);
}

// Every change of a record is told to the watch first; the spare is no part of the store.
void will_change(const GuestTrail& t) {
    // start_at and empty_record can also be given the spare, which has no index in the store, so
    // it is sorted out here before the subtraction.
    if (&t < s_Trails || &t >= s_Trails + GUEST_TRAIL_RECORD_COUNT)
        return;
    const auto index = uint32_t(&t - s_Trails);
    note_changed(index, index + 1);
    if (s_Watch)
        s_Watch(index, 1);
}

// Thoughts whose argument is a ride.
constexpr uint8_t RIDE_THOUGHTS[] = {0, 8, 18, 23, 28, 29};

bool thought_names_ride(int thought) {
    for (uint8_t t : RIDE_THOUGHTS)
        if (t == thought)
            return true;
    return false;
}

// A started trail has its slots at 0 and 1, and the ring write pushes the oldest slot on before
// the two can meet. Equal slots therefore mean that no trail was started or written since the
// record was emptied.
bool is_empty(const GuestTrail& t) { return t.m_Oldest == t.m_Current; }

// Slot bytes from a file are checked before they index the ring.
bool is_sound(const GuestTrail& t) { return t.m_Oldest < GUEST_TRAIL_SLOTS && t.m_Current < GUEST_TRAIL_SLOTS; }

void empty_record(GuestTrail& t) {
    will_change(t);
    std::memset(&t, 0xFF, sizeof(t));
    // The slot bytes must go back to 0 after the fill: 0xFF is no valid slot, and the record would
    // fail is_sound again.
    t.m_Oldest = t.m_Current = t.m_Changes = t.m_Reserved = 0;
}

// Gives a trail without events: the start marker in slot 0 and the current marker in slot 1, both
// at the same place. Map units become tiles of 32 and height steps of 16, so x = 100 is stored as
// tile 3. The other slots stay 0xFF, the empty type.
void start_at(GuestTrail& t, int x, int y, int z) {
    will_change(t);
    std::memset(&t, 0xFF, sizeof(t));
    t.m_Oldest = 0;
    t.m_Current = 1;
    t.m_Changes = 1;
    t.m_Reserved = 0;
    const GuestTrailEvent at{0, 0xFF, uint8_t(x / 32), uint8_t(y / 32), uint8_t(z / 16)};
    t.m_Events[0] = at;
    t.m_Events[0].m_Type = TRAIL_EVENT_START;
    t.m_Events[1] = at;
    t.m_Events[1].m_Type = TRAIL_EVENT_CURRENT;
}

// Comparing raw bytes works because the event is five single bytes without padding. Two events are
// the same only if type, parameter, tile and height all agree.
bool same_event(const GuestTrailEvent& a, const GuestTrailEvent& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

uint8_t thought_class(int thought) {
    struct Range {
        uint8_t m_Last;
        uint8_t m_Class;
    };
    // Each range begins after the one before it and the first match wins, so the entries must stay
    // in ascending order. Thought 8 passes 3 and 7 and stops at {9, 1}, giving class 1.
    static constexpr Range RANGES[] = {{3, 1},  {7, 2},  {9, 1},  {10, 0},  {11, 2},  {12, 1},  {14, 2},  {16, 1},
                                       {17, 0}, {33, 1}, {70, 0}, {103, 1}, {135, 0}, {169, 1}, {170, 0}, {173, 2}};
    for (const Range& r : RANGES)
        if (thought <= r.m_Last)
            return r.m_Class;
    return 0;
}

uint16_t display_kind(int type) {
    if (type >= 2 && type <= 5)
        return uint16_t(type - 1);
    if (type == 6 || type == 7)
        return 5;
    if (type >= 8 && type <= 57)
        return 263;
    if (type == TRAIL_EVENT_VOMIT)
        return 262;
    if (type >= 59 && type <= 61)
        return 10;
    // Thoughts give kinds 8 to 10 by class, so class 2 shares kind 10 with the events of
    // demolished rides. The two markers and the empty type fall through to 0.
    if (type >= TRAIL_EVENT_THOUGHT && type < 255)
        return uint16_t(8 + thought_class(type - TRAIL_EVENT_THOUGHT));
    return 0;
}

// The display record's memory of what it last showed.
uint16_t s_ShownSprite = 0xFFFF;
uint8_t s_ShownChanges;
int16_t s_ShownX, s_ShownY, s_ShownZ;
uint8_t s_ShownRiding = 0xFF;

// What the trail window last showed belongs to the park before: the next look draws afresh.
void forget_shown() {
    // No record has index 0xFFFF and the riding flag is only ever 0 or 1, so these values force
    // both a rebuild of the entries and a reported move.
    s_ShownSprite = 0xFFFF;
    s_ShownRiding = 0xFF;
}

}  // namespace

GuestTrail& guest_trail_record(int sprite) {
    if (sprite >= 0 && sprite < int(GUEST_TRAIL_RECORD_COUNT)) {
        // The caller gets a reference it can write through, so the record counts as changed even
        // if it is only read. This does not tell the watch; code that writes must still call
        // will_change.
        note_changed(uint32_t(sprite), uint32_t(sprite) + 1);
        return s_Trails[sprite];
    }
    engine_log("TRAIL DATA REQUEST FOR TOO HIGH AN INDEX");
    return s_Spare;
}

uint8_t* guest_trail_store() {
    note_changed(0, GUEST_TRAIL_RECORD_COUNT);
    return reinterpret_cast<uint8_t*>(s_Trails);
}

uint8_t* guest_trail_store_announced() { return reinterpret_cast<uint8_t*>(s_Trails); }

void guest_trail_clear(SpriteRecord* sprite) {
    if (sprite == nullptr)
        return;
    GuestTrail& t = guest_trail_record(sprite->m_Index);
    will_change(t);
    // Only the four leading bytes are cleared, which is enough to make the record empty. The old
    // events stay in their slots until guest_trails_validate overwrites them before a save.
    t.m_Oldest = t.m_Current = t.m_Changes = t.m_Reserved = 0;
}

void guest_trails_reset() {
    forget_shown();
    // The 0xFF fill below is not zero, so the whole store has to count as changed or the next
    // restart would leave it standing.
    guest_trails_will_change(0, GUEST_TRAIL_RECORD_COUNT);
    std::memset(s_Trails, 0xFF, sizeof(s_Trails));
    std::memset(&s_Spare, 0xFF, sizeof(s_Spare));
}

void guest_trails_restart() {
    forget_shown();
    if (s_Watch)
        s_Watch(0, GUEST_TRAIL_RECORD_COUNT);
    if (s_ChangedFirst < s_ChangedEnd)
        std::memset(&s_Trails[s_ChangedFirst], 0, size_t(s_ChangedEnd - s_ChangedFirst) * sizeof(GuestTrail));
    // The range is emptied before the new trails start, since each start marks its own record.
    // Done afterwards, it would forget those marks and the next restart would not clear them.
    s_ChangedFirst = s_ChangedEnd = 0;
    peep_for_each([](SpriteRecord& person) { guest_trail_start(person); });
}

void guest_trails_check_loaded() {
    int restarted = 0;
    for (uint32_t i = 0; i < GUEST_TRAIL_RECORD_COUNT; ++i) {
        if (is_sound(s_Trails[i]))
            continue;
        // Emptying leaves equal slots, and that is how the second pass finds the people who need a
        // new trail. That pass runs only if a bad record was found, and then also starts trails
        // for people whose records were sound but empty.
        empty_record(s_Trails[i]);
        ++restarted;
    }
    if (restarted == 0)
        return;
    engine_log("Guest trails: %d records with bad slots restarted", restarted);
    peep_for_each([](SpriteRecord& person) {
        if (is_empty(guest_trail_record(person.m_Index)))
            guest_trail_start(person);
    });
}

namespace {

// Whether every slot byte is 0xFF already (most empty records at every save after the
// first): a read is cheaper than writing them again.
bool all_unused(const GuestTrail& t) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(t.m_Events);
    uint64_t all = ~uint64_t(0);
    size_t i = 0;
    for (; i + 8 <= sizeof(t.m_Events); i += 8) {
        uint64_t w;
        // The events begin 4 bytes into the record, so they need not be aligned for 8-byte reads;
        // memcpy makes the read valid.
        std::memcpy(&w, bytes + i, sizeof w);
        all &= w;
    }
    // The 500 event bytes make 62 words and leave 4 bytes. The upper bits are set for these, so
    // that only the byte itself can clear a bit in the result.
    for (; i < sizeof(t.m_Events); ++i)
        all &= bytes[i] | ~uint64_t(0xFF);
    return all == ~uint64_t(0);
}

}  // namespace

void guest_trails_validate() { guest_trails_validate_bytes(0, GUEST_TRAIL_STORE_BYTES); }

void guest_trails_validate_bytes(uint32_t first_byte, uint32_t length) {
    if (length == 0 || first_byte >= GUEST_TRAIL_STORE_BYTES)
        return;
    const uint32_t first = first_byte / GUEST_TRAIL_RECORD_BYTES;
    // Works from the last byte, not the end, so that a piece stopping at a record's edge leaves
    // the next record alone. Bytes 0 to 503 touch record 0 only, while 10 bytes from 500 touch
    // records 0 and 1.
    const uint32_t last = std::min(first_byte + (length - 1), GUEST_TRAIL_STORE_BYTES - 1) / GUEST_TRAIL_RECORD_BYTES;
    for (uint32_t i = first; i <= last; ++i)
        if (is_empty(s_Trails[i]) && !all_unused(s_Trails[i])) {
            will_change(s_Trails[i]);
            std::memset(s_Trails[i].m_Events, 0xFF, sizeof(s_Trails[i].m_Events));
        }
}

void guest_trails_forget_ride(int ride) {
    const Ride* r = ride_get_used(ride);
    // The class is read from the ride's own entry, so the ride must still be in use when this is
    // called; otherwise it counts as RIDE_CLASS_RIDE.
    const uint8_t ride_class = r ? ride_type_class(r->m_Type) : uint8_t(RIDE_CLASS_RIDE);
    const uint8_t gone = uint8_t(TRAIL_EVENT_GONE_RIDE + (ride_class <= RIDE_CLASS_FACILITY ? ride_class : 0));
    for (GuestTrail& t : s_Trails) {
        if (!is_sound(t) || is_empty(t))
            continue;
        bool changed = false;
        int slot = t.m_Oldest;
        // The walk steps before it looks, so it passes over the start marker, and it normally ends
        // at the current marker. The limit of 100 steps ends it for a loaded record that has no
        // marker.
        for (int n = 0; n < GUEST_TRAIL_SLOTS; ++n) {
            slot = (slot + 1) % GUEST_TRAIL_SLOTS;
            GuestTrailEvent& e = t.m_Events[slot];
            if (e.m_Type == TRAIL_EVENT_START || e.m_Type == TRAIL_EVENT_CURRENT)
                break;
            if (e.m_Parameter != ride)
                continue;
            switch (e.m_Type) {
            case 2:
            case 3:
            case 4:
            case 5:
            case 11:
            case 36:
            case 37:
            case 38:
                if (!changed)
                    will_change(t);
                // The event keeps its type and loses only the ride, and set_ride shows 255 as a
                // ride that is gone. With the old index left in place, the text would name
                // whatever ride uses that index later. The cases here match the events whose text
                // takes a ride.
                e.m_Parameter = 255;
                changed = true;
                break;
            default:
                if (e.m_Type >= TRAIL_EVENT_THOUGHT && e.m_Type != 255 &&
                    thought_names_ride(e.m_Type - TRAIL_EVENT_THOUGHT)) {
                    if (!changed)
                        will_change(t);
                    // A thought about the ride is replaced altogether by a gone-ride event, so its
                    // thought type is lost. Its place in the ring and on the map stays.
                    e.m_Type = gone;
                    e.m_Parameter = 0;
                    changed = true;
                }
                break;
            }
        }
        // One step for each record, however many events changed, is enough for guest_trail_get to
        // see a difference and rebuild the entries.
        if (changed)
            ++t.m_Changes;
    }
}

void guest_trail_init(Peep& guest) { start_at(guest_trail_record(guest.m_Index), guest.m_X, guest.m_Y, guest.m_Z); }

void guest_trail_start(SpriteRecord& person) {
    int32_t x = 0, y = 0, z = 0;
    peep_get_display_position(person, &x, &y, &z);
    start_at(guest_trail_record(person.m_Index), x, y, z);
}

void guest_trail_set_event_observer(GuestTrailObserver observer) { s_Observer = observer; }

void guest_trail_set_change_watch(GuestTrailChangeWatch watch) { s_Watch = watch; }

void guest_trails_will_change(uint32_t first, uint32_t count) {
    if (first >= GUEST_TRAIL_RECORD_COUNT || count == 0)
        return;
    // Clipping to what is left of the store keeps first + count inside the array for both the
    // range and the watch.
    count = std::min(count, GUEST_TRAIL_RECORD_COUNT - first);
    note_changed(first, first + count);
    if (s_Watch)
        s_Watch(first, count);
}

void guest_trail_add_event(Peep& guest, int type, int parameter) {
    // The observer is called before the position test and the type change below, so it also sees
    // events that are never recorded, and it sees the type as the caller gave it.
    if (s_Observer)
        s_Observer(guest, type, parameter);
    SpriteRecord& person = *peep_sprite(guest);
    int32_t x = 0, y = 0, z = 0;
    if (!peep_get_display_position(person, &x, &y, &z))
        return;
    if (type == TRAIL_EVENT_RIDE) {
        if (const Ride* r = ride_get_used(parameter)) {
            // The toilet flag is tested first and wins over ride type 48. If the ride is not in
            // use, the event keeps the plain ride type.
            if (ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_IS_TOILET))
                type = TRAIL_EVENT_FACILITY;
            else if (r->m_Type == RIDE_TYPE_TRAIL_48)
                type = TRAIL_EVENT_RIDE_48;
        }
    }
    guest_trail_write_event(person, type, parameter, x / 32, y / 32, z / 16);
}

void guest_trail_write_event(SpriteRecord& person, int type, int parameter, int tile_x, int tile_y, int height) {
    GuestTrail& t = guest_trail_record(person.m_Index);
    if (!is_sound(t))
        start_at(t, tile_x * 32, tile_y * 32, height * 16);
    const int c = t.m_Current;
    const GuestTrailEvent e{uint8_t(type), uint8_t(parameter), uint8_t(tile_x), uint8_t(tile_y), uint8_t(height)};
    // A thought is dropped if it equals the newest event, or the one before when the newest is a
    // thought too. With c = 5 these are slots 4 and 3; with c = 0 they are 99 and 98. Two thoughts
    // taking turns on one tile thus do not fill the ring, but a thought repeated after a ride is
    // kept.
    if (type > 61) {
        const GuestTrailEvent& newest = t.m_Events[(c + 99) % GUEST_TRAIL_SLOTS];
        if (same_event(e, newest))
            return;
        if (newest.m_Type > 61 && same_event(e, t.m_Events[(c + 98) % GUEST_TRAIL_SLOTS]))
            return;
    }
    will_change(t);
    // The event takes the slot of the current marker, and the marker moves to the next slot with
    // the same place.
    t.m_Events[c] = e;
    const int next = (c + 1) % GUEST_TRAIL_SLOTS;
    t.m_Current = uint8_t(next);
    t.m_Events[next] = {TRAIL_EVENT_CURRENT, 0, uint8_t(tile_x), uint8_t(tile_y), uint8_t(height)};
    // The ring is full when the marker reaches the oldest slot. With oldest 0 and c = 99, the
    // marker goes to slot 0 and slot 1 becomes the start marker, losing its event but keeping its
    // place. That leaves 98 events between the two markers.
    if (next == t.m_Oldest) {
        t.m_Oldest = uint8_t((t.m_Oldest + 1) % GUEST_TRAIL_SLOTS);
        t.m_Events[t.m_Oldest].m_Type = TRAIL_EVENT_START;
        t.m_Events[t.m_Oldest].m_Parameter = 0;
    }
    ++t.m_Changes;
}

// ---- Display ----

void guest_trail_get(int sprite, GuestTrailDisplay& display) {
    GuestTrail& t = guest_trail_record(sprite);
    if (!is_sound(t))
        empty_record(t);
    const SpriteRecord* person = sprite_get(sprite);
    display.m_Changed = 0;
    // Without a change the entries are left as they were, and there is one memory for all
    // displays, so the caller must pass the same display object each time. A sprite without a
    // location is rebuilt on every call.
    if (sprite != s_ShownSprite || t.m_Changes != s_ShownChanges || person->m_X == SPRITE_LOCATION_NULL) {
        display.m_Changed = 1;
        s_ShownSprite = uint16_t(sprite);
        s_ShownChanges = t.m_Changes;
        display.m_Sprite = uint16_t(sprite);
        display.m_Changes = t.m_Changes;
        display.m_Oldest = t.m_Oldest;
        for (int i = 0; i < GUEST_TRAIL_SLOTS; ++i) {
            const GuestTrailEvent& e = t.m_Events[i];
            GuestTrailDisplayEntry& d = display.m_Entries[i];
            // Adding 16 puts the entry in the middle of its tile: tile 3 becomes 3 * 32 + 16 =
            // 112.
            d = {0,
                 e.m_Type,
                 e.m_Parameter,
                 0,
                 int16_t(e.m_X * 32 + 16),
                 int16_t(e.m_Y * 32 + 16),
                 int16_t(e.m_Z * 16),
                 display_kind(e.m_Type)};
        }
        // Numbers the events that share a place, from oldest to newest: three on one spot get 0, 1
        // and 2. A stack number other than 0 means an earlier event has already counted this one,
        // so it starts no count of its own. Markers are left out.
        for (int a = 0; a < GUEST_TRAIL_SLOTS; ++a) {
            GuestTrailDisplayEntry& first = display.m_Entries[(t.m_Oldest + a) % GUEST_TRAIL_SLOTS];
            if (first.m_Stack != 0 || first.m_Type < 2)
                continue;
            uint8_t n = 0;
            for (int b = a + 1; b < GUEST_TRAIL_SLOTS; ++b) {
                GuestTrailDisplayEntry& later = display.m_Entries[(t.m_Oldest + b) % GUEST_TRAIL_SLOTS];
                if (later.m_Type >= 2 && later.m_X == first.m_X && later.m_Y == first.m_Y && later.m_Z == first.m_Z)
                    later.m_Stack = ++n;
            }
        }
    }
    int32_t x = 0, y = 0, z = 0;
    if (person->m_X == SPRITE_LOCATION_NULL || !peep_get_display_position(*person, &x, &y, &z)) {
        // With no position on the map, the person is shown at the current marker, the place of the
        // last recorded event or of the start.
        const GuestTrailEvent& c = t.m_Events[t.m_Current];
        x = c.m_X * 32 + 16, y = c.m_Y * 32 + 16, z = c.m_Z * 16;
    }
    const uint8_t riding = peep_field_u8(*person, PEEP_FIELD_STATE) == PEEP_STATE_ON_RIDE ? 1 : 0;
    display.m_Moved = 0;
    if (int16_t(x) != s_ShownX || int16_t(y) != s_ShownY || int16_t(z) != s_ShownZ || riding != s_ShownRiding) {
        s_ShownX = int16_t(x), s_ShownY = int16_t(y), s_ShownZ = int16_t(z), s_ShownRiding = riding;
        display.m_Moved = 1;
    }
    display.m_X = s_ShownX, display.m_Y = s_ShownY, display.m_Z = s_ShownZ, display.m_Riding = riding;
}

// ---- Event text ----

namespace {

// Several of these are the first of a run: the event type, item or thought number is added to them
// below. The texts of each run must keep consecutive ids in the same order as those numbers.
constexpr uint16_t TRAIL_TEXT_RIDE = TEXT_TRAIL_RODE;
constexpr uint16_t TRAIL_TEXT_ENTER = TEXT_TRAIL_ENTERED_PARK;
constexpr uint16_t TRAIL_TEXT_BOUGHT = TEXT_TRAIL_BOUGHT;
constexpr uint16_t TRAIL_TEXT_VOMIT = TEXT_TRAIL_WAS_SICK;
constexpr uint16_t TRAIL_TEXT_GONE = TEXT_TRAIL_VISITED;
constexpr uint16_t TRAIL_TEXT_THOUGHT = TEXT_TRAIL_THOUGHT;
constexpr uint16_t TRAIL_TEXT_GONE_RIDE = TEXT_TRAIL_GONE_RIDE;
constexpr uint16_t TRAIL_TEXT_GONE_FACILITY = TEXT_TRAIL_GONE_FACILITY;
constexpr uint16_t TRAIL_TEXT_ITEM_LOW = TEXT_ITEM_CARRIED;
constexpr uint16_t TRAIL_TEXT_ITEM_HIGH = TEXT_ITEM_CARRIED_HIGH;
constexpr uint16_t TRAIL_TEXT_THOUGHT_FIRST = TEXT_THOUGHT;

// A ride argument, or `gone` when the parameter names no ride.
void set_ride(GameTextArgs& args, int offset, int parameter, uint16_t gone) {
    const Ride* r = parameter == 255 ? nullptr : ride_get_used(parameter);
    if (r)
        ride_set_name_args(*r, args, offset);
    else
        game_text_args_set_u16(args, offset, gone);
}

void set_park(GameTextArgs& args, int offset) {
    const ParkHead& h = g_GameState.m_Park.m_Head;
    game_text_args_set_u16(args, offset, h.m_NameId);
    game_text_args_set_u16(args, offset + 2, h.m_NameArg0);
    game_text_args_set_u16(args, offset + 4, h.m_NameArg1);
}

// Cuts `text` to fit `length` bytes without splitting a UTF-8 character.
void cut_utf8(char* text, size_t length) {
    // With room for 5 bytes, a text of three plain letters and a two-byte character needs 6 with
    // its end. The cut at 4 falls on the second byte of that character, moves back to 3 and keeps
    // the three letters. The length must be at least 1, which the caller has checked.
    size_t n = std::strlen(text);
    if (n < length)
        return;
    n = length - 1;
    while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n;
    text[n] = 0;
}

}  // namespace

void guest_trail_event_text(int sprite, int type, int parameter, char* out, size_t length) {
    if (out == nullptr || length == 0)
        return;
    out[0] = 0;
    const SpriteRecord* person = sprite_get(sprite);
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, person->m_NameId);
    game_text_args_set_u32(args, 2, peep_field_u32(*person, PEEP_OFFSET_GUEST_ID));
    // The name id takes bytes 0 and 1 and the guest id bytes 2 to 5, so the event's own arguments
    // begin at 6. An item or thought id fills two bytes there, and its ride or park follows at 8.
    const int more = 6;
    uint16_t text = STRING_ID_NONE;
    if (type == 2) {
        text = TRAIL_TEXT_RIDE;
        set_ride(args, more, parameter, TRAIL_TEXT_GONE_RIDE);
    } else if (type >= 3 && type <= 5) {
        text = uint16_t(TRAIL_TEXT_RIDE + type - 2);
        set_ride(args, more, parameter, TRAIL_TEXT_GONE_FACILITY);
    } else if (type == 6 || type == 7) {
        text = uint16_t(TRAIL_TEXT_ENTER + type - 6);
        set_park(args, more);
    } else if (type >= 8 && type <= 57) {
        text = TRAIL_TEXT_BOUGHT;
        const bool low = type <= 35;
        game_text_args_set_u16(args, more,
                               uint16_t(low ? TRAIL_TEXT_ITEM_LOW + type - 8 : TRAIL_TEXT_ITEM_HIGH + type - 36));
        // These four item types carry a ride in their parameter, and guest_trails_forget_ride
        // lists the same ones; a change here has to be made there too. Other items name the park.
        if (type == 11 || (type >= 36 && type <= 38))
            set_ride(args, more + 2, parameter, TRAIL_TEXT_GONE_RIDE);
        else
            set_park(args, more + 2);
    } else if (type == TRAIL_EVENT_VOMIT) {
        text = TRAIL_TEXT_VOMIT;
    } else if (type >= 59 && type <= 61) {
        text = TRAIL_TEXT_GONE;
        game_text_args_set_u16(args, more, uint16_t(TRAIL_TEXT_GONE_RIDE + type - 59));
    } else if (type >= TRAIL_EVENT_THOUGHT && type < 255 && type - TRAIL_EVENT_THOUGHT < THOUGHT_TYPE_COUNT) {
        const int thought = type - TRAIL_EVENT_THOUGHT;
        text = TRAIL_TEXT_THOUGHT;
        game_text_args_set_u16(args, more, uint16_t(TRAIL_TEXT_THOUGHT_FIRST + thought));
        if (thought_names_ride(thought))
            set_ride(args, more + 2, parameter, TRAIL_TEXT_GONE_RIDE);
    }
    // The markers, the empty type and thoughts past the last known one have no text and show their
    // raw numbers.
    if (text == STRING_ID_NONE) {
        snprintf(out, length, "Trail event type %d event param %d", type, parameter);
        return;
    }
    char game[512];
    format_string(text, game, sizeof(game), &args);
    char utf8[1024];
    game_charset_to_utf8(game, utf8, sizeof(utf8));
    // The cut comes before the copy, so that the text and its closing zero fit in the caller's
    // buffer.
    cut_utf8(utf8, length);
    std::memcpy(out, utf8, std::strlen(utf8) + 1);
}
