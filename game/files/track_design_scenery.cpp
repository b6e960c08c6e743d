// The scenery selection for saving a ride design.
#include "game/files/track_design_scenery.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/window_update.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_save.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/paint_surface.h"

namespace {

// Keeps the player's choice of scenery for a ride design in two lists that change together: the
// picked map elements, and the design entries written straight into the shared design buffer. A
// toggle or the search around the ride ends up in track_design_scenery_set, which checks the
// element, makes its entry and adds to or removes from both lists. Removal builds the same entry
// again from the live element and deletes the entry with equal bytes, so an element must not
// change between the two. Selection begins by naming the source ride, because the search around
// the ride reads it back later.
constexpr uint8_t s_PauseBit = 0x04;

bool s_Active = false;
bool s_Measuring = false;
// Raw pointers into the map store, compared by address. A large scenery item has one pointer here
// for each of its tiles that was found, but a single entry in the buffer.
std::vector<TileElement*> s_Picked;

uint8_t* entries() { return g_TrackDesign + TRACK_DESIGN_SELECTION_STORE; }

// No count is stored: the list ends at the first entry whose first byte is 255, so each writer
// must leave that mark behind the last entry. The limit stops the walk at 749 even without a mark.
int entry_count() {
    int n = 0;
    while (n < TRACK_DESIGN_SCENERY_ENTRIES_MAX && entries()[size_t(n) * TRACK_DESIGN_SCENERY_BYTES] != 255)
        ++n;
    return n;
}

void entries_clear() { entries()[0] = TRACK_DESIGN_LIST_END; }

// Inverse of pick_kind_of. Both give -1 for a kind the selection does not take, and callers test
// for a negative value before using the result.
int map_kind_of(int pick_kind) {
    switch (pick_kind) {
    case TRACK_DESIGN_PICK_SMALL_SCENERY: return TILE_ELEMENT_KIND_SMALL_SCENERY;
    case TRACK_DESIGN_PICK_FOOTPATH: return TILE_ELEMENT_KIND_PATH;
    case TRACK_DESIGN_PICK_WALL: return TILE_ELEMENT_KIND_WALL;
    case TRACK_DESIGN_PICK_LARGE_SCENERY: return TILE_ELEMENT_KIND_LARGE_SCENERY;
    default: return -1;
    }
}

int pick_kind_of(int map_kind) {
    switch (map_kind) {
    case TILE_ELEMENT_KIND_SMALL_SCENERY: return TRACK_DESIGN_PICK_SMALL_SCENERY;
    case TILE_ELEMENT_KIND_PATH: return TRACK_DESIGN_PICK_FOOTPATH;
    case TILE_ELEMENT_KIND_WALL: return TRACK_DESIGN_PICK_WALL;
    case TILE_ELEMENT_KIND_LARGE_SCENERY: return TRACK_DESIGN_PICK_LARGE_SCENERY;
    default: return -1;
    }
}

// A held or picked element is used only while it is an element of the store of its kind.
bool element_usable(const TileElement* e, int kind) {
    // The order matters: the free-slot and kind tests are reached only for a non-null pointer that
    // lies inside the store.
    return e && map_element_in_store(e) && !tile_element_is_free_slot(e) && tile_element_get_kind(e) == kind;
}

bool is_picked(const TileElement* e) { return std::find(s_Picked.begin(), s_Picked.end(), e) != s_Picked.end(); }

void unpick(const TileElement* e) {
    auto it = std::find(s_Picked.begin(), s_Picked.end(), e);
    if (it != s_Picked.end())
        s_Picked.erase(it);
}

// The entry an element stands for (header, map tile, base, flags, colours).
struct Entry {
    uint8_t m_Bytes[TRACK_DESIGN_SCENERY_BYTES] = {};
};

bool make_entry(const TileElement* e, int kind, int x, int y, Entry* out) {
    auto b = [e](int i) { return tile_element_get_byte(e, i); };
    int type = 0;
    int slot = 0;
    int flags = 0;
    int c1 = 0;
    int c2 = 0;
    switch (kind) {
    case TRACK_DESIGN_PICK_SMALL_SCENERY:
        type = OBJECT_TYPE_SMALL_SCENERY;
        slot = b(4);
        // Bits 6-7 of byte 0 move to bits 2-3 and bits 0-1 stay: 0x83 gives 2 << 2 | 3 = 11.
        flags = (b(0) >> 6) << 2 | (b(0) & 3);
        c1 = b(6) & 0x1F;
        c2 = b(7) & 0x1F;
        break;
    case TRACK_DESIGN_PICK_FOOTPATH:
        type = OBJECT_TYPE_FOOTPATH;
        slot = b(4) >> 4;
        // Packs four fields into one byte. With byte 4 = 0x36, byte 6 = 0x05 and bit 0 of byte 0
        // set, this is 0x40 | 0x10 | 0x05 | 0x80 = 0xD5, while the slot above is 3.
        flags = (b(4) & 3) << 5 | (b(4) & 4) << 2 | (b(6) & 0x0F) | (b(0) & 1) << 7;
        break;
    case TRACK_DESIGN_PICK_WALL:
        type = OBJECT_TYPE_WALL;
        slot = b(4);
        flags = b(5) << 2 | (b(0) & 3);
        c1 = b(6) & 0x1F;
        // The second wall colour is split over two bytes: its low three bits are the top of byte
        // 6, its high two are bits 5-6 of byte 1. Byte 1 = 0x60 and byte 6 = 0xA3 give 0x18 | 5 =
        // 29, and a first colour of 3.
        c2 = ((b(1) >> 2) & 0x18) | b(6) >> 5;
        break;
    case TRACK_DESIGN_PICK_LARGE_SCENERY:
        type = OBJECT_TYPE_LARGE_SCENERY;
        slot = large_scenery_element_get_slot(e);
        flags = b(0) & 3;
        c1 = b(6) & 0x1F;
        c2 = b(7) & 0x1F;
        break;
    default: return false;
    }
    // The slot is checked against the count for its type before the lookup; a slot beyond it is
    // handled like one without a header.
    const ObjectHeader* h = slot < OBJECT_SLOT_COUNTS[type] ? plugin_slot_header(type, slot) : nullptr;
    uint8_t* p = out->m_Bytes;
    if (h) {
        p[0] = h->m_Flags;
        std::memcpy(p + 1, h->m_Extra, 3);
        std::memcpy(p + 4, h->m_Identifier, 8);
        write_le32(p + 12, h->m_Checksum);
    } else {
        std::memset(p, 0xFF, 16);
        // The fill has just set this byte to 255, which entry_count would read as the end of the
        // list. Writing the type under 0xF0 keeps the entry countable.
        p[0] = uint8_t(0xF0 | type);
    }
    // Bytes 0-15 hold the object header and 16-21 the place, flags and colours;
    // track_design_scenery_find compares in this same layout. World units become tiles here, so x
    // = 96 is stored as 3.
    p[16] = uint8_t(x >> 5);
    p[17] = uint8_t(y >> 5);
    p[18] = uint8_t(tile_element_get_base(e));
    p[19] = uint8_t(flags);
    p[20] = uint8_t(c1);
    p[21] = uint8_t(c2);
    return true;
}

void append_entry(const Entry& entry) {
    const int n = entry_count();
    if (n >= TRACK_DESIGN_SCENERY_ENTRIES_MAX)
        return;
    uint8_t* at = entries() + size_t(n) * TRACK_DESIGN_SCENERY_BYTES;
    std::memcpy(at, entry.m_Bytes, TRACK_DESIGN_SCENERY_BYTES);
    // The end mark moves behind the new entry. With 749 entries it lies one byte past the last of
    // them, so the store needs room for that byte too.
    at[TRACK_DESIGN_SCENERY_BYTES] = TRACK_DESIGN_LIST_END;
}

void remove_entry(const Entry& e) {
    const uint8_t* b = e.m_Bytes;
    track_design_scenery_find(b, b[16], b[17], b[18], b[19], b[20], b[21]);
}

// The tiles of a large scenery item: each tile's element (null when missing) and
// position, the tile-0 entry first.
struct LargeTile {
    TileElement* m_Element;
    int m_X;
    int m_Y;
};

// Works from whichever tile was picked: turns that tile's offset by the item's direction,
// subtracts it to get the item's origin, then walks the tile list from there. Returns nothing if
// the picked tile's index has no description.
std::vector<LargeTile> large_tiles(const TileElement* picked, int x, int y) {
    std::vector<LargeTile> out;
    const int slot = large_scenery_element_get_slot(picked);
    const int direction = large_scenery_element_get_direction(picked);
    LargeSceneryTile s;
    if (!large_scenery_get_tile(slot, large_scenery_element_get_tile_index(picked), &s))
        return out;
    int rx = 0;
    int ry = 0;
    large_scenery_rotate_offset(s.m_X, s.m_Y, direction, &rx, &ry);
    const int ox = x - rx;
    const int oy = y - ry;
    LargeSceneryTile t;
    for (int i = 0; i < LARGE_SCENERY_TILE_MAX && large_scenery_get_tile(slot, i, &t); ++i) {
        large_scenery_rotate_offset(t.m_X, t.m_Y, direction, &rx, &ry);
        const int tx = ox + rx;
        const int ty = oy + ry;
        // Goes from the picked tile's height to the item's own, then to this tile's. A picked base
        // of 14 with offset 16, and a tile with offset 0, give (112 - 16 + 0) >> 3 = 12.
        const int base = ((tile_element_get_base(picked) * 8 - s.m_Z) + t.m_Z) >> 3;
        TileElement* found = nullptr;
        for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY &&
                large_scenery_element_get_direction(e) == direction && large_scenery_element_get_tile_index(e) == i &&
                large_scenery_element_get_slot(e) == slot && tile_element_get_base(e) == base) {
                found = e;
                break;
            }
        }
        // Pushed even when no element was found, so that the position in the list stays equal to
        // the tile index. The caller relies on this to recognise tile 0.
        out.push_back({found, tx, ty});
    }
    return out;
}

void refresh_all() { request_full_window_refresh(); }

}  // namespace

// Empties both lists before the selection becomes active, so nothing carries over from an earlier
// ride.
void track_design_scenery_select_begin(int ride) {
    track_design_set_source_ride(ride);
    // The view shows only this ride while its scenery is chosen.
    g_PaintGameInputs.m_DesignRide = uint8_t(ride);
    s_Picked.clear();
    entries_clear();
    s_Active = true;
    g_GameState.m_Park.m_Mode.m_PauseFlags |= s_PauseBit;
    g_GameState.m_Park.m_Mode.m_ViewRestriction |= VIEW_RESTRICTION_DESIGN_SCENERY;
    game_audio_on_pause();
    refresh_all();
}

// Undoes the pause, the view restriction and the single-ride view. Both lists keep their contents;
// the next begin or a clear empties them.
void track_design_scenery_select_end() {
    s_Active = false;
    g_PaintGameInputs.m_DesignRide = 0xFF;
    g_GameState.m_Park.m_Mode.m_PauseFlags &= uint8_t(~s_PauseBit);
    g_GameState.m_Park.m_Mode.m_ViewRestriction &= uint8_t(~VIEW_RESTRICTION_DESIGN_SCENERY);
    game_audio_on_pause();
    refresh_all();
}

bool track_design_scenery_select_is_active() { return s_Active; }

// A large item needs room for all its tiles in both lists, although it adds one entry. With 747
// entries, a four-tile item is refused, since 751 exceeds 749. If its description cannot be read,
// it counts as one.
bool track_design_scenery_can_add(const TileElement* element) {
    int k = 1;
    if (element && tile_element_get_kind(element) == TILE_ELEMENT_KIND_LARGE_SCENERY) {
        LargeSceneryInfo info;
        if (large_scenery_get_info(large_scenery_element_get_slot(element), &info))
            k = info.m_TileCount;
    }
    return int(s_Picked.size()) + k <= TRACK_DESIGN_SCENERY_PICKED_MAX &&
           entry_count() + k <= TRACK_DESIGN_SCENERY_ENTRIES_MAX;
}

// Returns 0 solely for an add that does not fit; an unusable element, kind or position changes
// nothing and still returns 1. Adding a single-tile element does not look for it in the list
// first, so callers ask is_picked beforehand, or it would stand twice in both lists.
int track_design_scenery_set(int remove, TileElement* element, int kind, int x, int y) {
    const int map_kind = map_kind_of(kind);
    if (map_kind < 0 || !element_usable(element, map_kind) || !map_coords_valid(x, y))
        return 1;
    // Snaps to the tile corner, so 100 becomes 96.
    x &= ~31;
    y &= ~31;
    if (!remove && !track_design_scenery_can_add(element))
        return 0;
    if (kind != TRACK_DESIGN_PICK_LARGE_SCENERY) {
        Entry entry;
        make_entry(element, kind, x, y, &entry);
        invalidate_tile(x, y);
        if (remove) {
            unpick(element);
            remove_entry(entry);
        } else {
            s_Picked.push_back(element);
            append_entry(entry);
        }
        return 1;
    }
    const std::vector<LargeTile> tiles = large_tiles(element, x, y);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const LargeTile& t = tiles[i];
        if (!t.m_Element)
            continue;
        invalidate_tile(t.m_X, t.m_Y);
        if (remove)
            unpick(t.m_Element);
        else if (!is_picked(t.m_Element))
            s_Picked.push_back(t.m_Element);
        // The entry is built from tile 0 and its position, whichever tile was picked. An item
        // added through one tile can therefore be removed through another.
        if (i == 0) {
            Entry entry;
            make_entry(t.m_Element, kind, t.m_X, t.m_Y, &entry);
            if (remove)
                remove_entry(entry);
            else
                append_entry(entry);
        }
    }
    return 1;
}

void track_design_scenery_toggle(uint8_t* result, const TrackDesignScenerySelectPick& pick) {
    result[0] = 1;
    if (!pick.m_Found || map_kind_of(pick.m_Kind) < 0 || !element_usable(pick.m_Element, map_kind_of(pick.m_Kind)))
        return;
    // Any one tile of a large item answers for the whole, because its tiles are picked and
    // unpicked together.
    const int remove = is_picked(pick.m_Element) ? 1 : 0;
    if (track_design_scenery_set(remove, pick.m_Element, pick.m_Kind, pick.m_X, pick.m_Y) == 0) {
        result[0] = 0;
        format_two_strings(TEXT_CANT_ADD_SCENERY, TEXT_DESIGN_SCENERY_FULL, reinterpret_cast<char*>(result + 1),
                           TRACK_DESIGN_RESULT_BYTES - 1);
    }
}

TrackDesignScenerySelectPick track_design_scenery_pick_of(TileElement* element, int32_t x, int32_t y) {
    TrackDesignScenerySelectPick pick;
    if (element == nullptr || !map_element_in_store(element) || tile_element_is_free_slot(element))
        return pick;
    const int kind = pick_kind_of(tile_element_get_kind(element));
    if (kind < 0)
        return pick;
    // The position is passed on as given; track_design_scenery_set snaps it to the tile.
    pick.m_Found = true;
    pick.m_Kind = uint8_t(kind);
    pick.m_X = x;
    pick.m_Y = y;
    pick.m_Element = element;
    return pick;
}

void track_design_scenery_find(const uint8_t* header, int x, int y, int z, int flags, int colour1, int colour2) {
    const int n = entry_count();
    for (int i = 0; i < n; ++i) {
        uint8_t* e = entries() + size_t(i) * TRACK_DESIGN_SCENERY_BYTES;
        // The arguments are narrowed to bytes, as make_entry narrowed them when storing, so wider
        // values still match.
        if (std::memcmp(e, header, 16) != 0 || e[16] != uint8_t(x) || e[17] != uint8_t(y) || e[18] != uint8_t(z) ||
            e[19] != uint8_t(flags) || e[20] != uint8_t(colour1) || e[21] != uint8_t(colour2))
            continue;
        // The later entries and the end entry move down.
        std::memmove(e, e + TRACK_DESIGN_SCENERY_BYTES, size_t(n - i - 1) * TRACK_DESIGN_SCENERY_BYTES + 1);
        // One entry goes per call: of two equal entries the second stays. Without a match the list
        // is left as it was.
        return;
    }
}

// Scans the whole map for pieces of the source ride and offers what stands on the 3 by 3 tiles
// around each. The map can be walked meanwhile because adding changes the two lists and not the
// elements.
void track_design_scenery_select_near() {
    const int ride = track_design_source_ride();
    for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE) {
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE) {
            for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
                const int kind = tile_element_get_kind(e);
                bool ours = false;
                if (kind == TILE_ELEMENT_KIND_TRACK)
                    ours = track_element_get_ride(e) == ride;
                else if (kind == TILE_ELEMENT_KIND_ENTRANCE)
                    ours = entrance_element_get_entrance_kind(e) < ENTRANCE_KIND_PARK_ENTRANCE &&
                           entrance_element_get_ride(e) == ride;
                else if (kind == TILE_ELEMENT_KIND_PATH)
                    ours = path_element_is_queue(e) && path_element_get_ride(e) == ride;
                if (!ours)
                    continue;
                for (int dx = -MAP_TILE_SIZE; dx <= MAP_TILE_SIZE; dx += MAP_TILE_SIZE) {
                    for (int dy = -MAP_TILE_SIZE; dy <= MAP_TILE_SIZE; dy += MAP_TILE_SIZE) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        for (TileElement* n = map_get_first_element_at(nx, ny); n; n = map_next_element(n)) {
                            const int pick = pick_kind_of(tile_element_get_kind(n));
                            // Neighbouring track pieces share most of their surroundings, so the
                            // same element comes up repeatedly. This test keeps it from being
                            // added twice, and also skips the other tiles of a large item already
                            // taken.
                            if (pick < 0 || is_picked(n))
                                continue;
                            // Another ride's queue is left out, while ordinary paths and the
                            // source ride's own queue are taken.
                            if (pick == TRACK_DESIGN_PICK_FOOTPATH && path_element_is_queue(n) &&
                                path_element_get_ride(n) != ride)
                                continue;
                            // The result is not looked at: once something does not fit it is
                            // passed over without a message, and the scan goes on, so a smaller
                            // item may still get in.
                            track_design_scenery_set(0, n, pick, nx, ny);
                        }
                    }
                }
            }
        }
    }
    refresh_all();
}

void track_design_scenery_clear() {
    s_Picked.clear();
    entries_clear();
    refresh_all();
}

// Counts elements, so a complete four-tile item adds four here and one to the entry count.
int track_design_scenery_count() { return int(s_Picked.size()); }
int track_design_scenery_entry_count() { return entry_count(); }

bool track_design_scenery_is_selected(const TileElement* element) { return is_picked(element); }

bool track_design_measure_active() { return s_Measuring; }
void track_design_set_measure_active(bool on) { s_Measuring = on; }
