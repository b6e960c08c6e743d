#include "game/core/sprite.h"

#include <array>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_tick_bits.h"

namespace {

constexpr int EXTEND_BELOW_FREE = 5700;
constexpr const char* LOCKING_LINE = "Attempted to getobjaddr for index 0xffff - LOCKING!";

// Chain heads live outside the game state: they are rebuilt after every load.
constinit std::array<uint16_t, SPRITE_TILE_CHAIN_COUNT> s_TileHeads = [] {
    std::array<uint16_t, SPRITE_TILE_CHAIN_COUNT> heads{};
    for (uint16_t& head : heads)
        head = SPRITE_INDEX_NONE;
    return heads;
}();

// Beside the chains, never saved: each slot's tile link as the chain functions last wrote
// it, the record's own, so that a walk along a chain reads this small array for its next
// step instead of waiting for each record in turn.
constinit std::array<uint16_t, SPRITE_SLOT_COUNT> s_TileNext = [] {
    std::array<uint16_t, SPRITE_SLOT_COUNT> next{};
    for (uint16_t& n : next)
        n = SPRITE_INDEX_NONE;
    return next;
}();

void set_tile_link(SpriteRecord& sprite, uint16_t index, uint16_t next) {
    sprite.m_NextInTile = next;
    if (index < SPRITE_SLOT_COUNT)
        s_TileNext[index] = next;
}

// Handed out for a bad index; reset every time so that what a caller wrote into it
// last time never leaks into the next caller.
SpriteRecord s_Scratch;

SpriteRecord* slots() { return g_GameState.m_Sprites; }
SpritePoolState& pool() { return g_GameState.m_Park.m_SpritePool; }

bool extended() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_EXTENDED_SPRITES) != 0; }

bool index_valid(uint16_t index) { return index < SPRITE_SLOT_COUNT; }
bool link_valid(uint16_t link) { return link == SPRITE_INDEX_NONE || link < SPRITE_SLOT_COUNT; }
bool list_code_valid(int list) { return list >= 0 && list <= SPRITE_LIST_NEW && (list & 1) == 0; }

void log_locking() { engine_log("%s", LOCKING_LINE); }

// The header of a free slot: kind and list code free, linked into no list or tile chain.
void set_free_header(SpriteRecord& sprite, uint16_t index) {
    sprite.m_Kind = SPRITE_KIND_FREE;
    sprite.m_Index = index;
    sprite.m_List = SPRITE_LIST_FREE;
    sprite.m_Next = SPRITE_INDEX_NONE;
    sprite.m_Previous = SPRITE_INDEX_NONE;
    set_tile_link(sprite, index, SPRITE_INDEX_NONE);
}

SpriteRecord* scratch_record() {
    std::memset(&s_Scratch, 0, sizeof(s_Scratch));
    set_free_header(s_Scratch, SPRITE_INDEX_NONE);
    s_Scratch.m_X = SPRITE_LOCATION_NULL;
    s_Scratch.m_Y = SPRITE_LOCATION_NULL;
    s_Scratch.m_BoxLeft = SPRITE_LOCATION_NULL;
    return &s_Scratch;
}

// The slot index of a record inside the pool, or -1 (silently) for anything else.
int slot_of(const SpriteRecord* sprite) {
    if (sprite == nullptr)
        return -1;
    const SpriteRecord* first = slots();
    if (sprite < first || sprite >= first + SPRITE_SLOT_COUNT)
        return -1;
    return int(sprite - first);
}

// Mutating calls on the scratch record or a foreign pointer are refused with the line.
int checked_slot(const SpriteRecord* sprite) {
    int index = slot_of(sprite);
    if (index < 0)
        log_locking();
    return index;
}

// Beside the chains, never saved: the slot before each one in its chain, as the last push
// or unlink left it (PREVIOUS_HEAD at the head). Only a shortcut for an unlink, which
// uses it when it still holds (the slot before links to this one and lies on the same
// tile, or this one heads the chain) and walks the chain from its head otherwise.
constexpr uint16_t PREVIOUS_HEAD = SPRITE_INDEX_NONE;
constexpr uint16_t PREVIOUS_UNKNOWN = 0xFFFE;
constinit std::array<uint16_t, SPRITE_SLOT_COUNT> s_TilePrevious = [] {
    std::array<uint16_t, SPRITE_SLOT_COUNT> previous{};
    for (uint16_t& p : previous)
        p = PREVIOUS_UNKNOWN;
    return previous;
}();

void chain_push(uint32_t key, uint16_t index) {
    SpriteRecord& sprite = slots()[index];
    const uint16_t head = s_TileHeads[key];
    set_tile_link(sprite, index, head);
    s_TileHeads[key] = index;
    s_TilePrevious[index] = PREVIOUS_HEAD;
    if (index_valid(head))
        s_TilePrevious[head] = index;
}

// The link that holds `index` in the chain of `key` by the kept slot before it, or null.
uint16_t* kept_link(uint32_t key, uint16_t index) {
    const uint16_t previous = s_TilePrevious[index];
    if (previous == PREVIOUS_HEAD)
        return s_TileHeads[key] == index ? &s_TileHeads[key] : nullptr;
    if (!index_valid(previous))
        return nullptr;
    // A free slot is on no chain, whatever its link says.
    SpriteRecord& before = slots()[previous];
    if (before.m_Kind == SPRITE_KIND_FREE || before.m_NextInTile != index ||
        sprite_tile_key(before.m_X, before.m_Y) != key)
        return nullptr;
    return &before.m_NextInTile;
}

// Unlinks `index` from the chain of `key`; false when it is not found there (a walk
// longer than the pool or a bad link ends the search too).
bool chain_unlink(uint32_t key, uint16_t index) {
    uint16_t* link = kept_link(key, index);
    uint16_t previous = s_TilePrevious[index];
    if (link == nullptr) {
        link = &s_TileHeads[key];
        previous = PREVIOUS_HEAD;
        for (int steps = 0;; ++steps) {
            const uint16_t current = *link;
            if (!index_valid(current) || steps >= SPRITE_SLOT_COUNT)
                return false;
            if (current == index)
                break;
            link = &slots()[current].m_NextInTile;
            previous = current;
        }
    }
    SpriteRecord& sprite = slots()[index];
    const uint16_t next = sprite.m_NextInTile;
    *link = next;
    if (index_valid(previous))
        s_TileNext[previous] = next;
    set_tile_link(sprite, index, SPRITE_INDEX_NONE);
    s_TilePrevious[index] = PREVIOUS_UNKNOWN;
    if (index_valid(next))
        s_TilePrevious[next] = previous;
    return true;
}

void list_push(int list, uint16_t index) {
    SpritePoolState& state = pool();
    SpriteRecord& sprite = slots()[index];
    int slot = list >> 1;
    sprite.m_List = uint8_t(list);
    sprite.m_Previous = SPRITE_INDEX_NONE;
    sprite.m_Next = state.m_ListHeads[slot];
    if (sprite.m_Next != SPRITE_INDEX_NONE)
        slots()[sprite.m_Next].m_Previous = index;
    state.m_ListHeads[slot] = index;
    ++state.m_ListCounts[slot];
    if (list == SPRITE_LIST_PEOPLE)
        peep_motion_list_joined(index);
}

// Unlinks `index` from its list; false (nothing changed) when its list code or links
// do not agree with the pool.
bool list_unlink(uint16_t index) {
    SpritePoolState& state = pool();
    SpriteRecord& sprite = slots()[index];
    if (!list_code_valid(sprite.m_List))
        return false;
    int slot = sprite.m_List >> 1;
    uint16_t previous = sprite.m_Previous;
    uint16_t next = sprite.m_Next;
    if (!link_valid(previous) || !link_valid(next))
        return false;
    if (previous == SPRITE_INDEX_NONE) {
        if (state.m_ListHeads[slot] != index)
            return false;
    } else if (slots()[previous].m_Next != index) {
        return false;
    }
    if (next != SPRITE_INDEX_NONE && slots()[next].m_Previous != index)
        return false;
    if (sprite.m_List == SPRITE_LIST_PEOPLE) {
        peep_name_order_forget(index);
        peep_motion_list_leaving(index);
    }

    if (previous == SPRITE_INDEX_NONE)
        state.m_ListHeads[slot] = next;
    else
        slots()[previous].m_Next = next;
    if (next != SPRITE_INDEX_NONE)
        slots()[next].m_Previous = previous;
    if (state.m_ListCounts[slot] > 0)
        --state.m_ListCounts[slot];
    sprite.m_Next = SPRITE_INDEX_NONE;
    sprite.m_Previous = SPRITE_INDEX_NONE;
    return true;
}

void compute_box(SpriteRecord& sprite) {
    if (sprite.m_X == SPRITE_LOCATION_NULL) {
        sprite.m_BoxLeft = SPRITE_LOCATION_NULL;
        return;
    }
    int sx = 0;
    int sy = 0;
    sprite_world_to_screen(sprite.m_X, sprite.m_Y, sprite.m_Z, view_current_rotation(), &sx, &sy);
    sprite.m_BoxLeft = int16_t(sx - sprite.m_HalfWidth);
    sprite.m_BoxRight = int16_t(sx + sprite.m_HalfWidth);
    sprite.m_BoxTop = int16_t(sy - sprite.m_ExtentAbove);
    sprite.m_BoxBottom = int16_t(sy + sprite.m_ExtentBelow);
}

// The list a slot belongs on after a repair: its own code when that is valid and
// agrees with a known kind (or a slot just taken, still kind 255), else the list of
// its kind; free for anything else.
int repaired_list(const SpriteRecord& sprite) {
    bool known_kind = sprite.m_Kind <= SPRITE_KIND_LITTER;
    if (list_code_valid(sprite.m_List)) {
        if (sprite.m_List == SPRITE_LIST_FREE)
            return known_kind ? -1 : SPRITE_LIST_FREE;
        if (known_kind || sprite.m_Kind == SPRITE_KIND_FREE)
            return sprite.m_List;
        return SPRITE_LIST_FREE;
    }
    return -1;
}

int list_of_kind(uint8_t kind) {
    switch (kind) {
    case SPRITE_KIND_VEHICLE: return SPRITE_LIST_VEHICLES;
    case SPRITE_KIND_PERSON: return SPRITE_LIST_PEOPLE;
    case SPRITE_KIND_EFFECT: return SPRITE_LIST_EFFECTS;
    case SPRITE_KIND_LITTER: return SPRITE_LIST_LITTER;
    default: return SPRITE_LIST_FREE;
    }
}

int repair_target_list(const SpriteRecord& sprite) {
    int list = repaired_list(sprite);
    return list < 0 ? list_of_kind(sprite.m_Kind) : list;
}

}  // namespace

SpriteRecord* sprite_get(int index) {
    if (index < 0 || index >= SPRITE_SLOT_COUNT) {
        log_locking();
        return scratch_record();
    }
    return &slots()[index];
}

uint16_t sprite_index_of(const SpriteRecord* sprite) {
    int index = checked_slot(sprite);
    return index < 0 ? SPRITE_INDEX_NONE : uint16_t(index);
}

SpriteRecord* sprite_allocate(uint32_t flags) {
    SpritePoolState& state = pool();
    if (!extended() && state.m_ListCounts[0] < EXTEND_BELOW_FREE)
        sprite_pool_extend();
    int list = (flags & SPRITE_ALLOCATE_EFFECT) ? SPRITE_LIST_EFFECTS : SPRITE_LIST_NEW;
    if (state.m_ListCounts[0] == 0)
        return nullptr;

    uint16_t head = state.m_ListHeads[0];
    if (!index_valid(head) || slots()[head].m_List != SPRITE_LIST_FREE) {
        log_locking();
        sprite_pool_repair();
        if (state.m_ListHeads[0] == SPRITE_INDEX_NONE && !extended())
            sprite_pool_extend();
        head = state.m_ListHeads[0];
        if (!index_valid(head))
            return nullptr;
    }

    SpriteRecord& sprite = slots()[head];
    peep_counters_forget(head);
    // Nothing of the slot's last use stays: what a new sprite holds must not depend on
    // whether a save has cleared the free slots since.
    const SpriteRecord links = sprite;
    std::memset(&sprite, 0, sizeof(sprite));
    peep_tick_bits_clear(sprite, PEEP_TICK_SLOW_WALK);  // that bit is exact; the flags are clear now
    sprite.m_Kind = links.m_Kind;
    sprite.m_NextInTile = links.m_NextInTile;
    sprite.m_Next = links.m_Next;
    sprite.m_Previous = links.m_Previous;
    sprite.m_List = links.m_List;
    sprite.m_Index = head;
    sprite_move_to_list(&sprite, list);
    chain_push(SPRITE_TILE_KEY_OFF_MAP, head);
    sprite.m_NameId = 0;
    sprite.m_HalfWidth = 16;
    sprite.m_ExtentBelow = 8;
    sprite.m_BoxLeft = SPRITE_LOCATION_NULL;
    sprite.m_ExtentAbove = 20;
    sprite.m_Flags = 0;
    sprite.m_X = SPRITE_LOCATION_NULL;
    sprite.m_Y = SPRITE_LOCATION_NULL;
    sprite.m_Z = 0;
    return &sprite;
}

void sprite_move_to_list(SpriteRecord* sprite, int list) {
    int index = checked_slot(sprite);
    if (index < 0)
        return;
    if (!list_code_valid(list)) {
        engine_log("Sprite %d: no list %d", index, list);
        return;
    }
    if (sprite->m_List == list)
        return;
    if (!list_unlink(uint16_t(index))) {
        log_locking();
        sprite_pool_repair();
        if (sprite->m_List == list)
            return;
        // A repair leaves the pool consistent, so this unlink holds.
        if (!list_unlink(uint16_t(index)))
            return;
    }
    list_push(list, uint16_t(index));
}

namespace {

void place(SpriteRecord* sprite, int16_t x, int16_t y, int z) {
    sprite->m_X = x;
    sprite->m_Y = y;
    sprite->m_Z = int16_t(z);
    compute_box(*sprite);
}

// A move that may change the sprite's chain. Out of line, so that the move within one
// 32-unit square, most moves, calls nothing and saves no registers.
[[gnu::noinline]] void move_across(SpriteRecord* sprite, uint16_t index, int16_t x, int16_t y, int z) {
    const uint32_t old_key = sprite_tile_key(sprite->m_X, sprite->m_Y);
    const uint32_t new_key = sprite_tile_key(x, y);
    bool rebuild = false;
    if (old_key != new_key) {
        if (chain_unlink(old_key, index)) {
            chain_push(new_key, index);
        } else {
            log_locking();
            rebuild = true;
        }
    }
    place(sprite, x, y, z);
    if (rebuild)
        sprite_rebuild_spatial_hash();
}

}  // namespace

void sprite_move(SpriteRecord* sprite, int x, int y, int z) {
    int index = checked_slot(sprite);
    if (index < 0)
        return;
    const int16_t nx = int16_t(x);
    const int16_t ny = int16_t(y);
    // Within one square the chain key cannot change (its edges, the map's among them,
    // lie on multiples of 32).
    if (((nx ^ sprite->m_X) | (ny ^ sprite->m_Y)) & ~31) {
        move_across(sprite, uint16_t(index), nx, ny, z);
        return;
    }
    place(sprite, nx, ny, z);
}

void sprite_remove(SpriteRecord* sprite) {
    int index = checked_slot(sprite);
    if (index < 0)
        return;
    if (sprite->m_Kind == SPRITE_KIND_PERSON) {
        // The freed slot keeps the record's last bytes, counted up to now.
        peep_counters_settle(*sprite);
        guest_trail_clear(sprite);
    }
    peep_counters_forget(size_t(index));
    sprite_move_to_list(sprite, SPRITE_LIST_FREE);
    user_string_free(sprite->m_NameId);
    sprite->m_Kind = SPRITE_KIND_FREE;
    if (!chain_unlink(sprite_tile_key(sprite->m_X, sprite->m_Y), uint16_t(index))) {
        log_locking();
        sprite_rebuild_spatial_hash();
    }
}

int sprite_spare_count() {
    const SpritePoolState& state = pool();
    int spare = int(state.m_ListCounts[0]) + int(state.m_ListCounts[SPRITE_LIST_EFFECTS >> 1]) - SPRITE_SPARE_RESERVE;
    return spare < 0 ? 0 : spare;
}

void sprite_pool_reset() {
    peep_name_order_reset();
    peep_tick_bits_drop();
    peep_counters_reset();
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_EXTENDED_SPRITES;
    std::memset(slots(), 0, sizeof(SpriteRecord) * SPRITE_SLOT_COUNT);
    SpritePoolState& state = pool();
    for (int i = 0; i < SPRITE_LIST_COUNT; ++i) {
        state.m_ListHeads[i] = SPRITE_INDEX_NONE;
        state.m_ListCounts[i] = 0;
    }
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i)
        set_free_header(slots()[i], uint16_t(i));
    for (int i = 0; i < SPRITE_BASE_SLOT_COUNT; ++i) {
        SpriteRecord& sprite = slots()[i];
        sprite.m_Previous = i == 0 ? SPRITE_INDEX_NONE : uint16_t(i - 1);
        sprite.m_Next = i + 1 == SPRITE_BASE_SLOT_COUNT ? SPRITE_INDEX_NONE : uint16_t(i + 1);
    }
    state.m_ListHeads[0] = 0;
    state.m_ListCounts[0] = SPRITE_SLOT_COUNT;
    sprite_rebuild_spatial_hash();
}

void sprite_pool_extend() {
    if (extended())
        return;
    SpritePoolState& state = pool();
    for (int i = SPRITE_BASE_SLOT_COUNT; i < SPRITE_SLOT_COUNT; ++i) {
        uint16_t index = uint16_t(i);
        SpriteRecord& sprite = slots()[index];
        set_free_header(sprite, index);
        sprite.m_Next = state.m_ListHeads[0];
        if (index_valid(sprite.m_Next))
            slots()[sprite.m_Next].m_Previous = index;
        state.m_ListHeads[0] = index;
    }
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_EXTENDED_SPRITES;
}

void sprite_tile_links_forget() { s_TilePrevious.fill(PREVIOUS_UNKNOWN); }

namespace {

// The chains rebuilt, and with `copy` each slot also copied there once it is relinked.
void rebuild_chains(SpriteRecord* copy) {
    s_TileHeads.fill(SPRITE_INDEX_NONE);
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord& sprite = slots()[i];
        if (sprite.m_Kind != SPRITE_KIND_FREE)
            chain_push(sprite_tile_key(sprite.m_X, sprite.m_Y), uint16_t(i));
        if (copy)
            std::memcpy(&copy[i], &sprite, sizeof(sprite));
    }
}

// The free slots reset, and with `copy` each also copied there as it is left.
void reset_free_slots(SpriteRecord* copy) {
    uint16_t index = pool().m_ListHeads[0];
    for (int steps = 0; steps < SPRITE_SLOT_COUNT && index_valid(index); ++steps) {
        SpriteRecord& sprite = slots()[index];
        uint16_t next = sprite.m_Next;
        uint16_t previous = sprite.m_Previous;
        std::memset(reinterpret_cast<uint8_t*>(&sprite) + 1, 0, sizeof(SpriteRecord) - 1);
        sprite.m_Kind = SPRITE_KIND_FREE;
        sprite.m_List = SPRITE_LIST_FREE;
        sprite.m_Index = index;
        sprite.m_Next = next;
        sprite.m_Previous = previous;
        if (copy)
            std::memcpy(&copy[index], &sprite, sizeof(sprite));
        index = next;
    }
}

}  // namespace

void sprite_rebuild_spatial_hash() { rebuild_chains(nullptr); }

void sprite_reset_free_slots() { reset_free_slots(nullptr); }

void sprite_save_upkeep_into(SpriteRecord* copy) {
    rebuild_chains(copy);
    reset_free_slots(copy);
}

void sprites_reposition_all() {
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord& sprite = slots()[i];
        if (sprite.m_Kind == SPRITE_KIND_FREE)
            continue;
        sprite_move(&sprite, sprite.m_X, sprite.m_Y, sprite.m_Z);
    }
}

bool sprite_pool_check() {
    const SpritePoolState& state = pool();
    const bool is_extended = extended();
    // Which list each slot was reached from, to find slots on two lists or on none.
    static std::array<uint8_t, SPRITE_SLOT_COUNT> seen;
    seen.fill(0xFF);
    int unlinked_free = 0;
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord& sprite = slots()[i];
        if (sprite.m_Index != i)
            return false;
        // Used or free by the list; a slot just taken keeps kind 255 until its caller
        // sets the kind.
        if (!list_code_valid(sprite.m_List))
            return false;
        if (sprite.m_List == SPRITE_LIST_FREE) {
            if (sprite.m_Kind != SPRITE_KIND_FREE)
                return false;
            if (!is_extended && i >= SPRITE_BASE_SLOT_COUNT)
                ++unlinked_free;
        } else if (sprite.m_Kind > SPRITE_KIND_LITTER && sprite.m_Kind != SPRITE_KIND_FREE) {
            return false;
        } else if (!is_extended && i >= SPRITE_BASE_SLOT_COUNT) {
            return false;
        }
    }
    if (!is_extended && unlinked_free != SPRITE_SLOT_COUNT - SPRITE_BASE_SLOT_COUNT)
        return false;

    int linked = 0;
    for (int list = 0; list < SPRITE_LIST_COUNT; ++list) {
        uint16_t previous = SPRITE_INDEX_NONE;
        uint16_t index = state.m_ListHeads[list];
        int count = 0;
        while (index != SPRITE_INDEX_NONE) {
            if (!index_valid(index) || seen[index] != 0xFF)
                return false;
            const SpriteRecord& sprite = slots()[index];
            if (sprite.m_List != list * 2 || sprite.m_Previous != previous)
                return false;
            if (!is_extended && index >= SPRITE_BASE_SLOT_COUNT)
                return false;
            seen[index] = uint8_t(list);
            ++count;
            previous = index;
            index = sprite.m_Next;
        }
        int expected = count + (list == 0 ? unlinked_free : 0);
        if (state.m_ListCounts[list] != expected)
            return false;
        linked += count;
    }
    return linked + unlinked_free == SPRITE_SLOT_COUNT;
}

void sprite_pool_repair() {
    peep_name_order_reset();
    peep_tick_bits_drop();
    SpritePoolState& state = pool();
    if (!extended()) {
        // A slot just taken (kind still free, on the new list) is in use as well.
        for (int i = SPRITE_BASE_SLOT_COUNT; i < SPRITE_SLOT_COUNT; ++i) {
            if (repair_target_list(slots()[i]) != SPRITE_LIST_FREE) {
                g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_EXTENDED_SPRITES;
                break;
            }
        }
    }
    const bool is_extended = extended();
    peep_motion_list_changed();  // every list is laid again, the people's unseen by its hooks
    for (int i = 0; i < SPRITE_LIST_COUNT; ++i) {
        state.m_ListHeads[i] = SPRITE_INDEX_NONE;
        state.m_ListCounts[i] = 0;
    }
    int unlinked_free = 0;
    // From the top down, so that each list runs in increasing index order.
    for (int i = SPRITE_SLOT_COUNT - 1; i >= 0; --i) {
        SpriteRecord& sprite = slots()[i];
        uint16_t index = uint16_t(i);
        sprite.m_Index = index;
        int list = repair_target_list(sprite);
        if (list == SPRITE_LIST_FREE) {
            sprite.m_Kind = SPRITE_KIND_FREE;
            sprite.m_List = SPRITE_LIST_FREE;
            if (!is_extended && i >= SPRITE_BASE_SLOT_COUNT) {
                sprite.m_Next = SPRITE_INDEX_NONE;
                sprite.m_Previous = SPRITE_INDEX_NONE;
                ++unlinked_free;
                continue;
            }
        }
        list_push(list, index);
    }
    state.m_ListCounts[0] = uint16_t(state.m_ListCounts[0] + unlinked_free);
    sprite_rebuild_spatial_hash();
    engine_log("Sprite pool relinked from its slots");
}

bool sprite_pool_after_load() {
    peep_name_order_reset();
    peep_tick_bits_drop();
    peep_counters_reset();
    bool sound = sprite_pool_check();
    if (!sound) {
        engine_log("Sprite pool from the file is inconsistent");
        sprite_pool_repair();
    } else {
        sprite_rebuild_spatial_hash();
    }
    return sound;
}

bool sprite_pool_is_extended() { return extended(); }

uint16_t sprite_list_head(int list) {
    return list_code_valid(list) ? pool().m_ListHeads[list >> 1] : SPRITE_INDEX_NONE;
}

uint16_t sprite_list_count(int list) { return list_code_valid(list) ? pool().m_ListCounts[list >> 1] : 0; }

uint16_t sprite_free_count() { return pool().m_ListCounts[0]; }

uint32_t sprite_tile_key(int x, int y) {
    // The shifted key only stays inside the chain table for coordinates on the map.
    if (x < 0 || x > 8191 || y < 0 || y > 8191)
        return SPRITE_TILE_KEY_OFF_MAP;
    return (uint32_t(x << 3) & 0x7FF00u) | uint32_t(y >> 5);
}

uint16_t sprite_tile_chain_head(uint32_t key) {
    return key < uint32_t(SPRITE_TILE_CHAIN_COUNT) ? s_TileHeads[key] : SPRITE_INDEX_NONE;
}

uint16_t sprite_first_on_tile(int x, int y) { return s_TileHeads[sprite_tile_key(x, y)]; }

uint16_t sprite_next_on_tile(uint16_t index) {
    return index < SPRITE_SLOT_COUNT ? s_TileNext[index] : SPRITE_INDEX_NONE;
}

void sprite_world_to_screen(int x, int y, int z, int rotation, int* sx, int* sy) {
    int px = 0;
    int py = 0;
    switch (rotation & 3) {
    case 0:
        px = y - x;
        py = (x + y) / 2 - z;
        break;
    case 1:
        px = -(x + y);
        py = (y - x) / 2 - z;
        break;
    case 2:
        px = x - y;
        py = -((x + y) / 2) - z;
        break;
    default:
        px = x + y;
        py = (x - y) / 2 - z;
        break;
    }
    if (sx)
        *sx = px;
    if (sy)
        *sy = py;
}

bool sprite_screen_box(const SpriteRecord& sprite, int rotation, int* box) {
    if (sprite.m_BoxLeft == SPRITE_LOCATION_NULL)
        return false;
    if ((rotation & 3) == view_current_rotation()) {
        box[0] = sprite.m_BoxLeft;
        box[1] = sprite.m_BoxTop;
        box[2] = sprite.m_BoxRight;
        box[3] = sprite.m_BoxBottom;
        return true;
    }
    int sx = 0, sy = 0;
    sprite_world_to_screen(sprite.m_X, sprite.m_Y, sprite.m_Z, rotation, &sx, &sy);
    box[0] = int16_t(sx - sprite.m_HalfWidth);
    box[1] = int16_t(sy - sprite.m_ExtentAbove);
    box[2] = int16_t(sx + sprite.m_HalfWidth);
    box[3] = int16_t(sy + sprite.m_ExtentBelow);
    return true;
}
