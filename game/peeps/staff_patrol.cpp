/*
 * Keeps patrol areas as bitmaps of map cells, one per staff slot, and answers where a member may
 * work or walk. The areas live in the game state; s_TypeMaps holds their union per staff type, so
 * code that changes an area has to call staff_build_patrol_bitmaps afterwards. The tool functions
 * set the selection, staff_toggle_patrol_tile edits that member's area, and
 * staff_patrol_overlay_colour turns selection and bitmaps into a tile colour.
 */
#include "game/peeps/staff_patrol.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/paint/paint_surface.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff.h"

namespace {

constexpr uint32_t OVERLAY_OWN_AREA = 0x20380000;
constexpr uint32_t OVERLAY_TYPE_AREA = 0x20080000;
constexpr int STEP_DX[4] = {-32, 0, 32, 0};
constexpr int STEP_DY[4] = {0, 32, 0, -32};

uint32_t s_TypeMaps[4][STAFF_PATROL_WORDS];
uint8_t s_AllowedDirections;
uint16_t s_ToolSelection = STAFF_PATROL_TOOL_NONE;

StaffSlotTable& slots() { return g_GameState.m_Park.m_StaffSlots; }

// The selection is held twice: toggling reads s_ToolSelection, the overlay reads the paint input,
// so both must change together.
void set_tool(uint16_t selection) {
    s_ToolSelection = selection;
    g_PaintGameInputs.m_PatrolDisplay = selection;
}

bool map_covers(const uint32_t* map, int x, int y) {
    int word;
    uint32_t bit;
    return map != nullptr && staff_patrol_cell(x, y, &word, &bit) && (map[word] & bit) != 0;
}

}  // namespace

// A row of cells takes two 32-bit words, so column 37 in row 3 is word 7, bit 5. Off the map, word
// and bit stay untouched.
bool staff_patrol_cell(int x, int y, int* word, uint32_t* bit) {
    if (!map_coords_valid(x, y))
        return false;
    const int column = x / STAFF_PATROL_CELL_SIZE;
    const int row = y / STAFF_PATROL_CELL_SIZE;
    *word = row * 2 + (column >> 5);
    *bit = 1u << (column & 31);
    return true;
}

void staff_reset_patrol_areas() {
    StaffSlotTable& table = slots();
    std::memset(table.m_Flags, 0, sizeof(table.m_Flags));
    std::memset(table.m_TypeBytes, 1, sizeof(table.m_TypeBytes));
    staff_build_patrol_bitmaps();
}

// Built from zero, because a cell shared by several members must stay set when one of them drops
// it. For staff, m_RidesRidden is the type and m_TargetRide the slot.
void staff_build_patrol_bitmaps() {
    std::memset(s_TypeMaps, 0, sizeof(s_TypeMaps));
    const StaffSlotTable& table = slots();
    peep_for_each([&](const SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_STAFF || p.m_RidesRidden >= STAFF_TYPE_COUNT ||
            p.m_TargetRide >= STAFF_SLOT_COUNT)
            return;
        uint32_t* map = s_TypeMaps[p.m_RidesRidden];
        const uint32_t* area = table.m_Patrol[p.m_TargetRide];
        for (int i = 0; i < STAFF_PATROL_WORDS; ++i)
            map[i] |= area[i];
    });
}

const uint32_t* staff_type_patrol_map(int type) {
    if (type < 0 || type >= STAFF_TYPE_COUNT)
        return nullptr;
    return s_TypeMaps[type];
}

bool staff_has_patrol_area(const Peep& staff) {
    return staff.m_TargetRide < STAFF_SLOT_COUNT && (slots().m_Flags[staff.m_TargetRide] & STAFF_SLOT_HAS_PATROL) != 0;
}

bool staff_patrol_covers(const Peep& staff, int x, int y) {
    if (staff.m_TargetRide >= STAFF_SLOT_COUNT)
        return false;
    return map_covers(slots().m_Patrol[staff.m_TargetRide], x, y);
}

// Construction rights come first, so even a cell inside the patrol area is refused without them; a
// member with no area may work wherever the rights allow.
int staff_can_work_at(const Peep& staff, int x, int y) {
    if (!map_coords_valid(x, y) || !land_has_construction_rights(x, y, staff.m_Z + 16))
        return 0;
    if (!staff_has_patrol_area(staff))
        return 1;
    return staff_patrol_covers(staff, x, y) ? 1 : 0;
}

// Bit d stands for the neighbour one step along STEP_DX[d], STEP_DY[d]: if only the tiles at x -
// 32 and x + 32 are workable, the mask is 1 | 4 = 5.
uint8_t staff_get_allowed_directions(const Peep& staff, int x, int y) {
    uint8_t mask = 0;
    for (int d = 0; d < 4; ++d)
        if (staff_can_work_at(staff, x + STEP_DX[d], y + STEP_DY[d]))
            mask = uint8_t(mask | (1u << d));
    // A member outside its area may walk anywhere, so that it can come back.
    if (mask == 0)
        mask = 15;
    // Overwritten by each call, whichever member it was for, so read it before the next one.
    s_AllowedDirections = mask;
    return mask;
}

uint8_t staff_allowed_directions() { return s_AllowedDirections; }

// ---- The tool ----

void staff_patrol_tool_begin(uint16_t index) {
    set_tool(uint16_t(index | STAFF_PATROL_TOOL_NOT_EDITING));
    views_mark_all_dirty();
}

void staff_patrol_tool_select(uint16_t index) {
    set_tool(index);
    views_mark_all_dirty();
}

void staff_patrol_tool_end() {
    set_tool(STAFF_PATROL_TOOL_NONE);
    request_full_window_refresh();
}

uint16_t staff_patrol_tool_selection() { return s_ToolSelection; }

void staff_toggle_patrol_tile(int x, int y) {
    if (s_ToolSelection & STAFF_PATROL_TOOL_NOT_EDITING)
        return;
    Peep* staff = staff_get(s_ToolSelection);
    if (staff == nullptr || staff->m_X == SPRITE_LOCATION_NULL || staff->m_TargetRide >= STAFF_SLOT_COUNT)
        return;
    int word;
    uint32_t bit;
    if (!staff_patrol_cell(x, y, &word, &bit))
        return;
    StaffSlotTable& table = slots();
    uint32_t* area = table.m_Patrol[staff->m_TargetRide];
    // Flips the whole cell, so a second call for another tile of the same cell undoes the first.
    area[word] ^= bit;
    // An area emptied by the flip must lose its flag, otherwise staff_can_work_at would refuse the
    // member every tile.
    bool any = false;
    for (int i = 0; i < STAFF_PATROL_WORDS && !any; ++i)
        any = area[i] != 0;
    uint8_t& flags = table.m_Flags[staff->m_TargetRide];
    flags = uint8_t(any ? (flags | STAFF_SLOT_HAS_PATROL) : (flags & ~STAFF_SLOT_HAS_PATROL));
    views_mark_all_dirty();
    staff_build_patrol_bitmaps();
}

uint32_t staff_patrol_overlay_colour(int x, int y) {
    const uint16_t display = g_PaintGameInputs.m_PatrolDisplay;
    if (display == STAFF_PATROL_TOOL_NONE)
        return 0;
    if (display & STAFF_PATROL_TOOL_NOT_EDITING)
        return map_covers(staff_type_patrol_map(display & 0x7FFF), x, y) ? OVERLAY_OWN_AREA : 0;
    const Peep* staff = staff_get(display);
    if (staff == nullptr)
        return 0;
    // Tested first because the type map contains the member's own cells as well.
    if (staff_patrol_covers(*staff, x, y))
        return OVERLAY_OWN_AREA;
    return map_covers(staff_type_patrol_map(staff->m_RidesRidden), x, y) ? OVERLAY_TYPE_AREA : 0;
}
