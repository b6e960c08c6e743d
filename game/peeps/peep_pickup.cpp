/*
 * Lifts one person off the map, tests places to put it, and sets it down again or returns it to
 * where it was. While held, the person has no map position and is in the picked-up state, and
 * s_Pickup keeps its index, origin and last valid drop place. peep_pickup_test_drop must find a
 * place before peep_pickup_drop or the ghost can use it. Saving and loading also put down people
 * in the picked-up state whom the record does not hold, and a dump returns the held person to its
 * origin for a while without ending the hold.
 */
#include "game/peeps/peep_pickup.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"
#include "text_ids.h"

namespace {

constexpr uint16_t HELD_NONE = 0xFFFF;
constexpr int SELECTION_KIND_PICKUP = 4;
constexpr uint32_t GHOST_REMAP_FLAGS = 0xA0000000;

// m_Picked of HELD_NONE means nobody is held, and m_DropX of SPRITE_LOCATION_NULL means there is
// no valid place to drop; the other fields have meaning only beside these.
struct PickupRecord {
    uint16_t m_Picked = HELD_NONE;
    int16_t m_OriginX = SPRITE_LOCATION_NULL;
    int16_t m_OriginY = SPRITE_LOCATION_NULL;
    int16_t m_OriginZ = SPRITE_LOCATION_NULL;
    int32_t m_Scratch[2] = {-1, -1};
    int16_t m_DropX = SPRITE_LOCATION_NULL;
    int16_t m_DropY = SPRITE_LOCATION_NULL;
    int16_t m_DropZ = SPRITE_LOCATION_NULL;
};

PickupRecord s_Pickup;
SpriteRecord s_Ghost;
// The held person's full record, filled by peep_pickup_put_back_for_dump and used by the matching
// peep_pickup_lift_after_dump.
SpriteRecord s_HeldDuringDump;

// States from which a person can be lifted.
constexpr bool PICKUP_ALLOWED[PEEP_STATE_COUNT] = {
    true, false, false, false, false, true,  true, false, true, true, true, true,
    true, false, false, true,  false, false, true, true,  true, true, true, false,
};

Peep* held() { return s_Pickup.m_Picked == HELD_NONE ? nullptr : peep_get(s_Pickup.m_Picked); }

void redraw(Peep& p) { invalidate_entity(peep_sprite(p)); }

void move_to(Peep& p, int x, int y, int z) {
    // Redrawn on both sides of the move, so that the old place is cleared and the new one painted.
    redraw(p);
    sprite_move(peep_sprite(p), x, y, z);
    redraw(p);
}

// Back to falling from where it now is, with a fresh animation.
void set_falling(Peep& p) {
    peep_set_state(p, PEEP_STATE_FALLING);
    p.m_ActivitySprite = 0;
    p.m_AnimGroup = 0;
    p.m_Action = PEEP_ACTION_NONE;
    p.m_AnimFrame = 0;
    p.m_PathCheckCounter = 0;
    peep_motion_touch(p);
}

void end_pickup() {
    // Copied first, because the window update still needs the index after the hold is cleared.
    const uint16_t index = s_Pickup.m_Picked;
    s_Pickup.m_Picked = HELD_NONE;
    if (index != HELD_NONE)
        post_window_update(WINDOW_UPDATE_PERSON, index);
    selection_rect_clear();
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_RECTANGLE);
}

}  // namespace

bool peep_pickup_allowed(int state) { return state >= 0 && state < PEEP_STATE_COUNT && PICKUP_ALLOWED[state]; }

void peep_pickup_reset() { s_Pickup = PickupRecord{}; }

uint16_t peep_pickup_held() { return s_Pickup.m_Picked; }

void peep_pickup_begin(uint16_t index) {
    if (index == HELD_NONE)
        return;
    // There is a single record, so whoever is already held goes back first.
    if (s_Pickup.m_Picked != HELD_NONE)
        peep_pickup_cancel();
    Peep* p = peep_get(index);
    if (p == nullptr || p->m_Kind != SPRITE_KIND_PERSON || p->m_State >= PEEP_STATE_COUNT ||
        !PICKUP_ALLOWED[p->m_State])
        return;
    s_Pickup.m_Picked = index;
    // The origin must be taken before the sprite is moved away below, or there would be nothing to
    // return to.
    s_Pickup.m_OriginX = p->m_X;
    s_Pickup.m_OriginY = p->m_Y;
    s_Pickup.m_OriginZ = p->m_Z;
    s_Pickup.m_Scratch[0] = -1;
    s_Pickup.m_Scratch[1] = -1;
    s_Pickup.m_DropX = SPRITE_LOCATION_NULL;
    s_Pickup.m_DropY = SPRITE_LOCATION_NULL;
    s_Pickup.m_DropZ = SPRITE_LOCATION_NULL;
    // Redrawing and leaving the old state both come before the move, while the person still has
    // its position.
    redraw(*p);
    peep_leave_state(*p);
    sprite_move(peep_sprite(*p), SPRITE_LOCATION_NULL, p->m_Y, p->m_Z);
    peep_set_state(*p, PEEP_STATE_PICKED_UP);
    p->m_SubState = 0;
    post_window_update(WINDOW_UPDATE_PERSON, index);
}

void peep_pickup_cancel() {
    if (s_Pickup.m_Picked == HELD_NONE)
        return;
    if (Peep* p = held()) {
        move_to(*p, s_Pickup.m_OriginX, s_Pickup.m_OriginY, s_Pickup.m_OriginZ);
        if (s_Pickup.m_OriginX != SPRITE_LOCATION_NULL)
            set_falling(*p);
    }
    end_pickup();
}

void peep_pickup_cancel_if(uint16_t index) {
    if (index != HELD_NONE && index == s_Pickup.m_Picked)
        peep_pickup_cancel();
}

namespace {

// Where a person lifted with no hold comes down: its last tile, else the first park entrance.
bool put_down_place(const Peep& p, int* x, int* y, int* z) {
    const int tx = p.m_NextX & ~31;
    const int ty = p.m_NextY & ~31;
    // The last tile is used only if it lies inside the map's outer ring and has a surface. An
    // m_NextX of 100 gives tile 96 and the centre 112.
    if (tx >= 32 && ty >= 32 && tx < MAP_WORLD_SIZE - 32 && ty < MAP_WORLD_SIZE - 32 &&
        map_get_surface_element_at(tx, ty)) {
        *x = tx + 16;
        *y = ty + 16;
        *z = p.m_NextZ * 8;
        return true;
    }
    for (const ParkEntrance& e : g_GameState.m_Park.m_Head.m_Entrances)
        if (e.m_X != PARK_ENTRANCE_NONE && map_coords_valid(e.m_X, e.m_Y)) {
            *x = (e.m_X & ~31) + 16;
            *y = (e.m_Y & ~31) + 16;
            *z = e.m_Z;
            return true;
        }
    return false;
}

void put_down_unheld() {
    peep_for_each([](SpriteRecord& s) {
        Peep& p = *peep_of(&s);
        // The person in the record is left alone, as that hold is still in progress.
        if (p.m_State != PEEP_STATE_PICKED_UP || p.m_Index == s_Pickup.m_Picked)
            return;
        int x = p.m_X;
        int y = p.m_Y;
        int z = p.m_Z;
        // Someone who still has a map position comes down right there; a place is looked up only
        // for those without one.
        if (p.m_X == SPRITE_LOCATION_NULL && !put_down_place(p, &x, &y, &z)) {
            engine_log("PeepPickup: person %u was lifted with no hold and has no place to go: removed",
                       unsigned(p.m_Index));
            peep_remove(p);
            return;
        }
        engine_log("PeepPickup: person %u was lifted with no hold: put down at (%d, %d, %d)", unsigned(p.m_Index), x, y,
                   z);
        move_to(p, x, y, z);
        set_falling(p);
    });
}

}  // namespace

void peep_pickup_cancel_for_save() {
    // Cancelling first empties the record, so the pass after it covers everyone still in the
    // picked-up state.
    peep_pickup_cancel();
    put_down_unheld();
}

// The hold itself stays in s_Pickup. Pass the result to peep_pickup_lift_after_dump, which returns
// the person to the hand.
bool peep_pickup_put_back_for_dump() {
    Peep* p = held();
    if (p == nullptr)
        return false;
    peep_motion_touch(*p);
    std::memcpy(&s_HeldDuringDump, p, sizeof(s_HeldDuringDump));
    move_to(*p, s_Pickup.m_OriginX, s_Pickup.m_OriginY, s_Pickup.m_OriginZ);
    if (s_Pickup.m_OriginX != SPRITE_LOCATION_NULL)
        set_falling(*p);
    return true;
}

void peep_pickup_lift_after_dump(bool put_back) {
    Peep* p = held();
    if (!put_back || p == nullptr)
        return;
    SpriteRecord* s = peep_sprite(*p);
    // The move comes first so that the tile chains follow the position; the copy alone would
    // change the coordinates without relinking the sprite.
    sprite_move(s, s_HeldDuringDump.m_X, s_HeldDuringDump.m_Y, s_HeldDuringDump.m_Z);
    // The tile chain stays as the move left it; every other byte is the held record's.
    const uint16_t chain = s->m_NextInTile;
    std::memcpy(s, &s_HeldDuringDump, sizeof(*s));
    s->m_NextInTile = chain;
    peep_motion_touch(*s);
}

void peep_pickup_after_load() {
    // The record is emptied, not cancelled: its index and origin belong to the game before the
    // load. Everyone loaded in the picked-up state is then put down.
    s_Pickup = PickupRecord{};
    put_down_unheld();
}

void peep_pickup_test_drop(int flag, int x, int y, int z) {
    // Cleared at the start so that each early return below leaves no place to drop.
    s_Pickup.m_DropX = SPRITE_LOCATION_NULL;
    if (!map_coords_valid(x, y))
        return;
    const int tx = x & ~31, ty = y & ~31;
    selection_rect_set(tx / 32, ty / 32, 0, SELECTION_KIND_PICKUP);
    int height = z;
    // With flag 0 the height comes from the ground or the water, whichever is higher; otherwise
    // the caller's z is used.
    if (flag == 0) {
        land_get_height_and_slope(x, y);
        height = g_LandHeightAtPoint > g_WaterHeightAtPoint ? g_LandHeightAtPoint : g_WaterHeightAtPoint;
    }
    // People are let go 16 world units above that height. For a height of 112, d is 128 and the
    // clearance test covers height units 16 to 17.
    const int d = height + 16;
    if (!land_has_construction_rights(tx, ty, d))
        return;
    if (!map_test_clearance_no_callback(tx, ty, d / 8, d / 8 + 1, 15)) {
        const uint16_t reason = g_GameCommandErrorReason;
        // A footpath or the land itself in the way does not rule the place out; other obstacles
        // do.
        if (reason != TEXT_FOOTPATH_IN_THE_WAY && reason != TEXT_LAND_IN_THE_WAY)
            return;
    }
    s_Pickup.m_DropX = int16_t(tx + 16);
    s_Pickup.m_DropY = int16_t(ty + 16);
    s_Pickup.m_DropZ = int16_t(d);
}

void peep_pickup_drop(PeepPickupDropResult* out) {
    PeepPickupDropResult result{};
    // The result starts as a failure with its message, and a successful drop changes only the
    // status, so callers must check m_Status before showing the text.
    result.m_Status = 0;
    get_string(TEXT_CANT_PLACE_PERSON, result.m_Message, sizeof(result.m_Message));
    Peep* p = held();
    if (p != nullptr && s_Pickup.m_DropX != SPRITE_LOCATION_NULL) {
        move_to(*p, s_Pickup.m_DropX, s_Pickup.m_DropY, s_Pickup.m_DropZ);
        set_falling(*p);
        // Being dropped costs 10 points, stopping at 0 so that the byte cannot wrap: 50 becomes 40
        // and 7 becomes 0.
        p->m_HappinessTarget = uint8_t(p->m_HappinessTarget < 10 ? 0 : p->m_HappinessTarget - 10);
        peep_update_action_sprite(*p);
        end_pickup();
        result.m_Status = 1;
    }
    if (out != nullptr)
        *out = result;
}

// Gives a copy of the held person at the drop place, while the real sprite stays off the map. The
// copy is one static record, overwritten by the next call and not to be freed.
SpriteRecord* peep_pickup_get_ghost(int32_t* x, int32_t* y, int32_t* z) {
    Peep* p = held();
    if (p == nullptr || s_Pickup.m_DropX == SPRITE_LOCATION_NULL)
        return nullptr;
    peep_motion_touch(*p);
    std::memcpy(&s_Ghost, p, sizeof(s_Ghost));
    s_Ghost.m_X = s_Pickup.m_DropX;
    s_Ghost.m_Y = s_Pickup.m_DropY;
    s_Ghost.m_Z = s_Pickup.m_DropZ;
    if (x)
        *x = s_Pickup.m_DropX;
    if (y)
        *y = s_Pickup.m_DropY;
    if (z)
        *z = s_Pickup.m_DropZ;
    return &s_Ghost;
}

uint32_t peep_pickup_ghost_image(uint32_t frame) {
    const Peep* p = held();
    if (p == nullptr)
        return 0;
    const PeepAnimationGroup& group = peep_animation_group(p->m_SpriteSet, PEEP_ANIM_GROUP_HELD);
    // Twelve images are shown for four frames each in a cycle of 48: frame 47 gives image 11, and
    // frame 48 starts again at 0.
    const uint32_t image = group.m_FirstImage + (frame % 48) / 4;
    return image | uint32_t(p->m_ShirtColour) << 19 | uint32_t(p->m_TrousersColour) << 24 | GHOST_REMAP_FLAGS;
}
