/*
 * Hires, fires and instructs staff members, pays them, numbers and sorts them, and picks the
 * security guard's look. A member is a person record whose guest fields carry staff data:
 * m_RidesRidden is the staff type, m_GuestId the staff number, m_TargetRide the slot in the staff
 * slot table, m_TargetTimer the orders. The three commands set the cost to failure first, make
 * their checks, change the park only when the apply flag is set, and finish with cost 0. After a
 * load, staff_validate_after_load checks types and slots and has the patrol maps rebuilt.
 */
#include "game/peeps/staff.h"

#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/peep_walk.h"
#include "game/peeps/staff_patrol.h"
#include "text_ids.h"

const StaffTypeInfo g_StaffTypes[4] = {
    {1, TEXT_STAFF_NAME_HANDYMAN, STAFF_ORDER_SWEEP | STAFF_ORDER_WATER | STAFF_ORDER_EMPTY_BINS, 500},
    {2, TEXT_STAFF_NAME_MECHANIC, STAFF_ORDER_INSPECT | STAFF_ORDER_FIX, 800},
    {3, TEXT_STAFF_NAME_SECURITY, 0, 600},
    {4, TEXT_STAFF_NAME_ENTERTAINER, 0, 550},
};

namespace {

// Marks a member that staff_update_names has yet to re-sort; it is cleared just before the
// member's turn.
constexpr uint16_t SPRITE_FLAG_RENAME_MARK = 0x100;
// Splits the value byte of the orders command: 0x82 is costume 2, hence sprite set 4 + 2 = 6,
// while 0x02 is an orders byte.
constexpr uint8_t COSTUME_FLAG = 0x80;
constexpr uint8_t ENTERTAINER_SPRITE_SET = 4;
constexpr uint8_t SECURITY_SPRITE_SET = 3;
constexpr uint8_t SECURITY_PATROL_SPRITE_SET = 23;
// Uniform colour of each type: entertainers wear the security guards' colour.
constexpr int UNIFORM_OF_TYPE[4] = {0, 1, 2, 2};

uint8_t s_StaffFlag;

ParkState& park() { return g_GameState.m_Park; }
StaffSlotTable& slots() { return park().m_StaffSlots; }

// The work counters live in the guest's spending fields. A number outside 0 to 3 gives null, so a
// caller that does not fix the range itself has to test the result.
uint16_t* counter_field(Peep& p, int counter) {
    switch (counter) {
    case 0: return &p.m_EntrySpending;
    case 1: return &p.m_RideSpending;
    case 2: return &p.m_ItemSpendingTally1;
    case 3: return &p.m_ItemSpendingTally2;
    default: return nullptr;
    }
}

// Gives -1 when each slot has its in-use bit set, which the hire command reports as too many
// staff.
int first_free_slot() {
    for (int i = 0; i < STAFF_SLOT_COUNT; ++i)
        if ((slots().m_Flags[i] & STAFF_SLOT_IN_USE) == 0)
            return i;
    return -1;
}

// The lowest number from 1 that no other member of the type holds.
uint32_t free_staff_number(uint8_t type) {
    // Each candidate number takes a full pass over the people list. With 1, 2 and 4 held by
    // members of the type, the third pass finds 3 free.
    for (uint32_t n = 1;; ++n) {
        bool taken = false;
        peep_for_each([&](const SpriteRecord& sprite) {
            const Peep& p = *peep_of(&sprite);
            if (p.m_PeepType == PEEP_TYPE_STAFF && p.m_RidesRidden == type && p.m_GuestId == n)
                taken = true;
        });
        if (!taken)
            return n;
    }
}

// Reads the box of the animation group from the member's current sprite set, so m_SpriteSet has to
// be set before the call.
void take_group_bounds(Peep& p, int group) {
    const PeepAnimationGroup& g = peep_animation_group(p.m_SpriteSet, group);
    p.m_SpriteWidth = g.m_Width;
    p.m_SpriteHeightBelow = g.m_HeightBelow;
    p.m_SpriteHeightAbove = g.m_HeightAbove;
}

// Returns nothing so that a command can leave with "return fail(...)" in one statement.
void fail(int32_t* cost, uint16_t reason) {
    g_GameCommandErrorReason = reason;
    *cost = GAME_COMMAND_FAILURE;
}

}  // namespace

// ---- Record ----

uint16_t staff_counter(const Peep& staff, int counter) {
    const uint16_t* field = counter_field(const_cast<Peep&>(staff), counter);
    return field ? *field : 0;
}

// Stops at 65535 instead of wrapping to 0, and ignores a counter number that has no field.
void staff_add_to_counter(Peep& staff, int counter) {
    if (uint16_t* field = counter_field(staff, counter))
        if (*field < UINT16_MAX)
            ++*field;
}

Peep* staff_get(uint16_t index) {
    Peep* p = peep_get(index);
    return p != nullptr && p->m_PeepType == PEEP_TYPE_STAFF ? p : nullptr;
}

int staff_type_of(const Peep& staff) { return staff.m_RidesRidden < STAFF_TYPE_COUNT ? staff.m_RidesRidden : -1; }

// ---- Commands ----

void game_command_hire_staff(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t type, int32_t, int32_t,
                             int32_t* cost, int32_t* res1, int32_t*) {
    g_GameCommandExpenditureCategory = STAFF_EXPENDITURE_WAGES;
    // x 0x8000 stands for no place on the map, so the command gets no position; otherwise its
    // position lies 12 above the given height.
    if (x == 0x8000)
        g_GameCommandPosition = {GAME_COMMAND_POSITION_NONE, 0, 0};
    else
        game_command_set_position(x, y, z + 12);
    *cost = GAME_COMMAND_FAILURE;
    // Every check comes before anything changes, in both passes.
    if (type < 0 || type >= STAFF_TYPE_COUNT)
        return;
    // Hiring is refused while fewer than 400 sprite slots are free, well before the table itself
    // is full.
    if (sprite_free_count() < STAFF_HIRE_FREE_SLOTS)
        return fail(cost, TEXT_TOO_MANY_PEOPLE);
    const int slot = first_free_slot();
    if (slot < 0)
        return fail(cost, TEXT_TOO_MANY_STAFF);
    // A call without the apply flag ends here: the checks have passed, the cost is 0 and nothing
    // has been allocated.
    if ((flags & GAME_COMMAND_FLAG_APPLY) == 0) {
        *cost = 0;
        return;
    }
    // The staff slot is marked in use only at the end, so a failed allocation leaves the slot
    // table as it was.
    SpriteRecord* sprite = sprite_allocate(0);
    if (sprite == nullptr)
        return fail(cost, TEXT_TOO_MANY_PEOPLE);
    sprite_move_to_list(sprite, SPRITE_LIST_PEOPLE);
    Peep& p = *peep_of(sprite);
    // Clears the record from m_NextX to its end and leaves the fields before it as the allocation
    // and the list move set them. Fields in the cleared part must be set after this line.
    std::memset(reinterpret_cast<uint8_t*>(&p) + offsetof(Peep, m_NextX), 0, sizeof(Peep) - offsetof(Peep, m_NextX));
    p.m_Kind = SPRITE_KIND_PERSON;
    p.m_SpriteWidth = 8;
    p.m_SpriteHeightBelow = 15;
    p.m_SpriteHeightAbove = 5;
    p.m_SpriteDirection = 0;
    sprite_move(sprite, x, y, z);
    p.m_State = x == 0x8000 ? PEEP_STATE_PICKED_UP : PEEP_STATE_FALLING;
    p.m_Action = PEEP_ACTION_NONE;
    p.m_PeepType = PEEP_TYPE_STAFF;
    p.m_NextInQueue = SPRITE_INDEX_NONE;
    // This number ties the member to its flags and patrol area in the slot table;
    // staff_validate_after_load checks it.
    p.m_TargetRide = uint8_t(slot);
    p.m_CurrentRide = RIDE_INDEX_NONE;
    p.m_Thoughts[0].m_Type = PEEP_THOUGHT_NONE;
    const StaffTypeInfo& info = g_StaffTypes[type];
    p.m_TargetTimer = info.m_DefaultOrders;

    // The new member is of no type while its number is chosen.
    p.m_RidesRidden = 255;
    p.m_GuestId = free_staff_number(uint8_t(type));
    p.m_RidesRidden = uint8_t(type);
    p.m_SpriteSet = info.m_SpriteSet;
    p.m_NameId = info.m_NameId;
    take_group_bounds(p, 0);
    // Moved to the same place a second time, now that take_group_bounds has replaced the
    // provisional bounds of 8, 15 and 5.
    sprite_move(sprite, x, y, z);
    invalidate_entity(sprite);
    p.m_ParkEntryTime = g_GameState.m_Date.m_MonthYear;
    p.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF};
    p.m_ShirtColour = park().m_Values.m_StaffColours[UNIFORM_OF_TYPE[type]];
    p.m_TrousersColour = p.m_ShirtColour;
    p.m_Energy = 96;
    p.m_EnergyTarget = 96;
    p.m_RideTime = 0;

    // The list is sorted by name, so this waits until the type, the number and the name text are
    // set.
    peep_sort_into_list(p);
    slots().m_Flags[slot] = STAFF_SLOT_IN_USE;
    // A reused slot must not pass its former holder's patrol area on to the new member.
    std::memset(slots().m_Patrol[slot], 0, sizeof(slots().m_Patrol[slot]));
    if (res1)
        *res1 = p.m_Index;
    *cost = 0;
}

void game_command_fire_staff(int32_t, int32_t, uint32_t flags, int32_t sprite, int32_t, int32_t, int32_t, int32_t* cost,
                             int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = STAFF_EXPENDITURE_WAGES;
    *cost = GAME_COMMAND_FAILURE;
    Peep* staff = staff_get(uint16_t(sprite));
    // The range test needs the full value, because staff_get sees it cut to 16 bits: 65541 would
    // become 5 and name another member.
    if (sprite < 0 || sprite >= SPRITE_SLOT_COUNT || staff == nullptr)
        return;
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        peep_remove(*staff);
        post_window_update(WINDOW_UPDATE_STAFF_LIST, 0xFFFF);
    }
    *cost = 0;
}

void game_command_set_staff_orders(int32_t, int32_t, uint32_t flags, int32_t sprite, int32_t value, int32_t, int32_t,
                                   int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = STAFF_EXPENDITURE_WAGES;
    *cost = GAME_COMMAND_FAILURE;
    Peep* staff = staff_get(uint16_t(sprite));
    if (sprite < 0 || sprite >= SPRITE_SLOT_COUNT || staff == nullptr)
        return;
    const uint8_t byte = uint8_t(value);
    const bool costume = (byte & COSTUME_FLAG) != 0;
    const int set = ENTERTAINER_SPRITE_SET + (byte & 0x7F);
    // Refused in both passes, so the sprite set stays within the table. For an orders byte the
    // computed set is not used.
    if (costume && set >= PEEP_SPRITE_SET_COUNT)
        return;
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        if (costume) {
            staff->m_SpriteSet = uint8_t(set);
            if (peep_sprite_set_is_slow(set))
                staff->m_PeepFlags |= PEEP_FLAG_SLOW_WALK;
            else
                staff->m_PeepFlags &= ~PEEP_FLAG_SLOW_WALK;
            peep_tick_bits_note(*staff);
            // The animation starts over, as the step reached belongs to the old costume's
            // animation.
            staff->m_ActionStep = 0;
            peep_update_action_sprite(*staff);
            invalidate_entity(peep_sprite(*staff));
        } else {
            staff->m_TargetTimer = byte;
        }
        post_window_update(WINDOW_UPDATE_PERSON, staff->m_Index);
        post_window_update(WINDOW_UPDATE_STAFF_LIST, staff->m_Index);
    }
    *cost = 0;
}

// ---- Park-wide ----

void staff_pay_wages() {
    if (park().m_Head.m_Flags & PARK_FLAG_NO_MONEY)
        return;
    peep_for_each([](const SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        // The type test guards the index into g_StaffTypes below.
        if (p.m_PeepType != PEEP_TYPE_STAFF || p.m_RidesRidden >= STAFF_TYPE_COUNT)
            return;
        g_GameCommandExpenditureCategory = STAFF_EXPENDITURE_WAGES;
        // Whole-number division drops the remainder: a handyman's 500 gives 125, an entertainer's
        // 550 gives 137, so four payments make 548.
        finance_payment(g_StaffTypes[p.m_RidesRidden].m_MonthlyWage / 4);
    });
}

int staff_count() {
    int count = 0;
    peep_for_each([&](const SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) == PEEP_TYPE_STAFF)
            ++count;
    });
    return count;
}

void staff_update_names() {
    peep_for_each([](SpriteRecord& sprite) {
        Peep& p = *peep_of(&sprite);
        if (p.m_PeepType == PEEP_TYPE_STAFF)
            p.m_SpriteFlags |= SPRITE_FLAG_RENAME_MARK;
    });
    // One marked member at a time, each the first from the head: a re-insertion moves only
    // that member, now unmarked, so the members go in the order the list holds them now.
    std::vector<Peep*> marked;
    // The members are gathered first, because re-sorting inside peep_for_each would change the
    // list while it is being walked.
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& p = *peep_of(&sprite);
        if (p.m_PeepType == PEEP_TYPE_STAFF && (p.m_SpriteFlags & SPRITE_FLAG_RENAME_MARK))
            marked.push_back(&p);
    });
    for (Peep* p : marked) {
        if (!(p->m_SpriteFlags & SPRITE_FLAG_RENAME_MARK))
            continue;
        p->m_SpriteFlags &= ~SPRITE_FLAG_RENAME_MARK;
        peep_sort_into_list(*p);
    }
    request_full_window_refresh();
}

void staff_reset_stats_on_start() {
    const uint16_t now = g_GameState.m_Date.m_MonthYear;
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& p = *peep_of(&sprite);
        if (p.m_PeepType != PEEP_TYPE_STAFF)
            return;
        p.m_ParkEntryTime = now;
        for (int i = 0; i < 4; ++i)
            *counter_field(p, i) = 0;
    });
}

void staff_window_refresh(const Peep& staff) { post_window_update(WINDOW_UPDATE_STAFF_LIST, staff.m_Index); }

void staff_reset_flag() { s_StaffFlag = 0; }

// Problems are logged and turn the result false, but nothing is repaired and the pass goes on, so
// one load reports each of them. The patrol maps are rebuilt whatever the result.
bool staff_validate_after_load() {
    bool sound = true;
    peep_for_each([&](const SpriteRecord& sprite) {
        const Peep& p = *peep_of(&sprite);
        if (sprite.m_Kind != SPRITE_KIND_PERSON || p.m_PeepType != PEEP_TYPE_STAFF)
            return;
        if (p.m_RidesRidden >= STAFF_TYPE_COUNT) {
            engine_log("Staff: member %u has staff type %u", unsigned(p.m_Index), unsigned(p.m_RidesRidden));
            sound = false;
        }
        // The range test has to come first, as it guards the index into the slot flags.
        if (p.m_TargetRide >= STAFF_SLOT_COUNT || (slots().m_Flags[p.m_TargetRide] & STAFF_SLOT_IN_USE) == 0) {
            engine_log("Staff: member %u has staff slot %u, not in use", unsigned(p.m_Index), unsigned(p.m_TargetRide));
            sound = false;
        }
    });
    // The per-type maps are not in the file: a loaded park must not show the last one's.
    staff_build_patrol_bitmaps();
    return sound;
}

// ---- Looks ----

void staff_update_security_sprite(Peep& staff) {
    if (staff.m_PeepType != PEEP_TYPE_STAFF || staff.m_RidesRidden != STAFF_TYPE_SECURITY)
        return;
    const uint8_t set = staff.m_State == PEEP_STATE_PATROLLING ? SECURITY_PATROL_SPRITE_SET : SECURITY_SPRITE_SET;
    // Without this return each call in an unchanged state would set the walk and the animation
    // back to their first frame.
    if (staff.m_SpriteSet == set)
        return;
    staff.m_SpriteSet = set;
    staff.m_AnimFrame = 0;
    staff.m_WalkFrame = 0;
    staff.m_Action = PEEP_ACTION_NONE;
    peep_motion_touch(staff);
    if (peep_sprite_set_is_slow(set))
        staff.m_PeepFlags |= PEEP_FLAG_SLOW_WALK;
    else
        staff.m_PeepFlags &= ~PEEP_FLAG_SLOW_WALK;
    peep_tick_bits_note(staff);
    // Invalidated here with the old bounds and again below with the new ones, so that both areas
    // are redrawn.
    invalidate_entity(peep_sprite(staff));
    peep_update_action_sprite(staff);
    take_group_bounds(staff, staff.m_AnimGroup);
    invalidate_entity(peep_sprite(staff));
}
