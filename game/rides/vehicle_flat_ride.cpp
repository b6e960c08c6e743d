// Flat-ride motions: statuses 11 to 20 of the head of a flat ride's train.
#include "game/rides/vehicle_flat_ride.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/window_update.h"
#include "game/rides/flat_ride_tables.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"

namespace {

// Moves a flat ride's train by one step a tick, picked by the status of its head, and sends it to
// the arriving status once the motion ends. A motion either walks a byte table into the pitch and
// bank, turns the pitch round 128 positions at a varying pace, or counts the frames of a timed
// show. Progress is kept in the head, and the swing angle and sub-state mean different things for
// different motions. vehicle_flat_ride_start therefore has to reset the head before
// vehicle_update_flat_ride takes over the later ticks.
constexpr int RIDE_TYPE_LONG_ROTATION = 81;
constexpr uint8_t RUNNING_FROZEN = 0;
constexpr uint8_t RUNNING_SPINNING_OUT = 7;  // breakdown kind 7: the rotation runs away
constexpr int SWING_CARRY = 4;
constexpr int ROTATION_CARRY = 2;
constexpr int ROTATION_CARRY_LONG = 11;
constexpr int WHEEL_STAGE_RUN = 3;
constexpr int WHEEL_STAGE_LAST = -8;
constexpr int WHEEL_POSITIONS = 128;
constexpr int EFFECT_FRAMES = 19;  // the show's animation runs frames 1 to 18
enum : uint8_t {
    SOUND_SHOW_START = 45,
    SOUND_SHOW_MIDDLE = 46,
    SOUND_SHOW_LATE = 47,
};

// Views the vehicle's own memory as its sprite record, so a write through the result changes the
// vehicle itself.
SpriteRecord* sprite_of(Vehicle* v) { return reinterpret_cast<SpriteRecord*>(v); }

void redraw(Vehicle* head) { invalidate_entity(sprite_of(head)); }

uint32_t object_flags(const Vehicle* head) {
    const RideObject* o = ride_object_record(head->m_RideObject);
    return o ? o->Flags() : 0;
}

bool has(uint32_t flags, uint32_t bit) { return (flags & bit) != 0; }

// Back to the station.
void done(Vehicle* head) {
    vehicle_set_status(head, VEHICLE_STATUS_ARRIVING);
    head->m_SubState = 0;
    head->m_StatusTimer = 0;
}

enum class Walk { STEPPED, FINISHED, BROKEN };

// One step of `step` entries along a table; the entry goes into pitch (and bank).
Walk walk(Vehicle* head, int table, int step) {
    const FlatMotionTable t = flat_motion_table(table);
    // The swing angle is the index of the entry now shown, so -1 with a step of 1 leads to entry
    // 0. It is stored only after the end checks and stays on the last shown entry when the table
    // finishes.
    const int i = head->m_SwingAngle + step;
    if (t.m_Data == nullptr || i < 0)
        return Walk::BROKEN;
    if (i >= t.m_Count)
        return Walk::FINISHED;
    const uint8_t* e = t.m_Data + i * t.m_Width;
    // Tables before FLAT_TABLE_ROTATION have their own end mark; testing for the wrong one could
    // show the mark as a position.
    const uint8_t end = table < FLAT_TABLE_ROTATION ? FLAT_SWING_END : FLAT_TABLE_END;
    if (e[0] == end)
        return Walk::FINISHED;
    head->m_SwingAngle = int16_t(i);
    bool changed = false;
    if (head->m_Pitch != e[0]) {
        head->m_Pitch = e[0];
        changed = true;
    }
    if (t.m_Width == 2 && head->m_Bank != e[1]) {
        head->m_Bank = e[1];
        changed = true;
    }
    if (changed)
        redraw(head);
    return Walk::STEPPED;
}

// Walks a table that ends the motion when it is finished.
void walk_once(Vehicle* head, int table) {
    if (walk(head, table, 1) != Walk::STEPPED)
        done(head);
}

// ---- Swinging and rotating ----

int swing_table(const Vehicle* head) {
    const uint32_t f = object_flags(head);
    // Each group has four tables, one per sub-state, and the two flags add up: an object with both
    // at sub-state 2 uses FLAT_TABLE_SWING + 10.
    return FLAT_TABLE_SWING + head->m_SubState + (has(f, RIDE_OBJECT_FLAG_LARGE_SWING) ? 4 : 0) +
           (has(f, RIDE_OBJECT_FLAG_SWING_FURTHER) ? 4 : 0);
}

void update_swinging(const Ride& r, Vehicle* head) {
    if (head->m_SubState > 3) {
        done(head);
        return;
    }
    const Walk w = walk(head, swing_table(head), 1);
    if (w == Walk::STEPPED)
        return;
    if (w == Walk::BROKEN) {
        done(head);
        return;
    }
    // Rewinds so that walk_once below shows entry 0 of the next table in this same tick.
    head->m_SwingAngle = -1;
    const uint8_t n = head->m_LapCount++;
    // The carry leaves room to swing down again. With an option of 10 and a start at sub-state 0,
    // the first six finished tables raise the sub-state to 3 and hold it, the seventh starts
    // lowering it and the tenth ends the motion.
    const bool more = r.m_Status != RIDE_STATUS_CLOSED && r.m_OperationOption > uint8_t(n + SWING_CARRY);
    if (more) {
        if (head->m_SubState < 3)
            ++head->m_SubState;
    } else {
        if (head->m_SubState == 0) {
            done(head);
            return;
        }
        --head->m_SubState;
    }
    walk_once(head, swing_table(head));
}

int rotation_table(const Vehicle* head) {
    const uint32_t f = object_flags(head);
    // Set 1 wins when both flags are present. A set has three tables, so set 2 at sub-state 1 is
    // FLAT_TABLE_ROTATION + 7.
    const int set = has(f, RIDE_OBJECT_FLAG_ROTATION_SET_1) ? 1 : has(f, RIDE_OBJECT_FLAG_ROTATION_SET_2) ? 2 : 0;
    return FLAT_TABLE_ROTATION + set * 3 + head->m_SubState;
}

void update_rotating(const Ride& r, Vehicle* head, uint8_t running) {
    if (running == RUNNING_FROZEN)
        return;
    if (head->m_SubState > 2) {
        done(head);
        return;
    }
    // A runaway rotation skips entries: a m_BreakdownSound of 128 gives a step of 4, which enters
    // a fresh table at entry 3.
    const int step = running == RUNNING_SPINNING_OUT ? 2 + r.m_BreakdownSound / 64 : 1;
    const Walk w = walk(head, rotation_table(head), step);
    if (w == Walk::STEPPED)
        return;
    if (w == Walk::BROKEN) {
        done(head);
        return;
    }
    head->m_SwingAngle = -1;
    const uint8_t n = head->m_LapCount++;
    const bool long_type = r.m_Type == RIDE_TYPE_LONG_ROTATION;
    // Running away counts as more turns to come, even on a closed ride. Otherwise an option of 5
    // from sub-state 0 plays the first table once, the middle one three times and the last one
    // once.
    const bool more = running == RUNNING_SPINNING_OUT ||
                      (r.m_Status != RIDE_STATUS_CLOSED &&
                       r.m_OperationOption > uint8_t(n + (long_type ? ROTATION_CARRY_LONG : ROTATION_CARRY)));
    switch (head->m_SubState) {
    case 0: head->m_SubState = 1; break;
    case 1: head->m_SubState = more ? 1 : 2; break;
    default:
        // Only the long type can go from the last stage back to the middle one; other types end
        // here even while running away.
        if (!(long_type && more)) {
            done(head);
            return;
        }
        head->m_SubState = 1;
        break;
    }
    if (walk(head, rotation_table(head), step) != Walk::STEPPED)
        done(head);
}

// ---- The wheel ----

// The head's swing angle holds the speed stage (low byte, signed) and the countdown.
int8_t wheel_stage(const Vehicle* head) { return int8_t(uint16_t(head->m_SwingAngle) & 0xFF); }
uint8_t wheel_countdown(const Vehicle* head) { return uint8_t(uint16_t(head->m_SwingAngle) >> 8); }
// The stage goes into the low byte in two's complement, so its sign survives: stage -3 with
// countdown 3 becomes 0x03FD. The size of the stage is the number of ticks per position, and a
// negative stage means slowing down.
void set_wheel(Vehicle* head, int stage, int countdown) {
    head->m_SwingAngle = int16_t(uint16_t(uint8_t(int8_t(stage)) | uint8_t(countdown) << 8));
}

void update_wheel(const Ride& r, Vehicle* head, uint8_t running) {
    if (running == RUNNING_FROZEN)
        return;
    // Adding 127 modulo 128 is one position back, so mode 18 turns the other way without a
    // negative pitch.
    const int y = r.m_Mode == 18 ? WHEEL_POSITIONS - 1 : 1;
    // A stored countdown of 8 gives seven waiting ticks and a move on the eighth.
    int countdown = wheel_countdown(head) - 1;
    int stage = wheel_stage(head);
    if (countdown > 0) {
        set_wheel(head, stage, countdown);
        return;
    }
    if (stage > WHEEL_STAGE_RUN) {
        --stage;
        countdown = stage;
    } else if (stage < 0) {
        stage = std::max(stage - 1, WHEEL_STAGE_LAST);
        countdown = -stage;
    } else {
        // Stage 3 runs on; a stage of 0 to 2 (never set by the wheel itself) does the same.
        stage = WHEEL_STAGE_RUN;
        countdown = WHEEL_STAGE_RUN;
    }
    // The sub-state keeps the pitch the run started from, which is what laps and the stopping
    // point are measured against.
    const int start = head->m_SubState & (WHEEL_POSITIONS - 1);
    head->m_Pitch = uint8_t((head->m_Pitch + y) % WHEEL_POSITIONS);
    if (head->m_Pitch == start)
        ++head->m_LapCount;
    redraw(head);
    // Slowing is decided one position past the start, after the lap there was counted. Running
    // forwards from start 0 at stage 3, position 1 sets stage -3, position 6 reaches -8 and
    // position 8 ends the motion.
    if (head->m_Pitch == (start + y) % WHEEL_POSITIONS &&
        !(r.m_Status != RIDE_STATUS_CLOSED && r.m_OperationOption > head->m_LapCount)) {
        countdown = std::abs(stage);
        stage = -countdown;
    }
    set_wheel(head, stage, countdown);
    const int stop = (start + (r.m_Mode == 18 ? WHEEL_POSITIONS - 8 : 8)) % WHEEL_POSITIONS;
    if (stage == WHEEL_STAGE_LAST && head->m_Pitch == stop)
        done(head);
}

// ---- Shows ----

int show_index(int status, int variant) {
    switch (status) {
    case VEHICLE_STATUS_SHOW: return variant >= 0 && variant <= 2 ? FLAT_SHOW_STATUS_15 + variant : -1;
    case VEHICLE_STATUS_SHOW_WITH_EFFECTS: return variant == 0 ? FLAT_SHOW_STATUS_18 : -1;
    case VEHICLE_STATUS_LONG_SHOW: return variant == 0 ? FLAT_SHOW_STATUS_19 : -1;
    case VEHICLE_STATUS_SHORT_SHOW: return variant == 0 ? FLAT_SHOW_STATUS_20 : -1;
    default: return -1;
    }
}

// One tick of a timed show; false when it ended.
bool show_tick(Vehicle* head) {
    // An unknown variant has a duration of -1, so even frame 0 lies past the end and the show
    // finishes on its first tick.
    const int frame = head->m_SwingAngle + 1;
    if (frame > flat_show_duration(head->m_Status, head->m_SubState)) {
        done(head);
        return false;
    }
    head->m_SwingAngle = int16_t(frame);
    return true;
}

void play_at(Vehicle* head, int sound) {
    const SpriteRecord* s = sprite_of(head);
    play_sound_at_position(sound, s->m_X, s->m_Y, s->m_Z);
}

void update_show_with_effects(Vehicle* head) {
    // The effect runs beside the show's frame count: pitch 0 is rest, and any other value advances
    // on odd ticks only until it wraps to 0.
    if (head->m_Pitch != 0 && (g_GameState.m_Park.m_ScenarioTicks & 1)) {
        head->m_Pitch = uint8_t(head->m_Pitch + 1);
        if (head->m_Pitch >= EFFECT_FRAMES)
            head->m_Pitch = 0;
        redraw(head);
    }
    // Taken before show_tick advances it, so case 44 is the tick that goes from frame 44 to 45.
    const int before = head->m_SwingAngle;
    if (!show_tick(head))
        return;
    switch (before) {
    case 44:
    case 744: play_at(head, SOUND_SHOW_START); break;
    case 74:
    case 774:
        head->m_Pitch = 1;
        redraw(head);
        break;
    case 399: play_at(head, SOUND_SHOW_MIDDLE); break;
    case 1099: play_at(head, SOUND_SHOW_LATE); break;
    default: break;
    }
}

}  // namespace

// ---- Tables ----

FlatMotionTable flat_motion_table(int index) {
    if (index < 0 || index >= FLAT_MOTION_TABLE_COUNT)
        return {};
    const FlatMotionTableRecord& r = FLAT_MOTION_TABLES[index];
    // The check below counts one entry more for the end mark: ten entries of width 2 need 22
    // bytes. Testing the offset first keeps the subtraction from wrapping.
    const int width = index >= FLAT_TABLE_TWO_AXIS ? 2 : 1;
    // The entries and the end mark after them lie inside the data.
    if (r.m_Offset > FLAT_MOTION_DATA_SIZE ||
        (uint64_t(r.m_Count) + 1) * uint64_t(width) > FLAT_MOTION_DATA_SIZE - r.m_Offset)
        return {};
    return {FLAT_MOTION_DATA + r.m_Offset, r.m_Count, width};
}

int flat_show_duration(int status, int variant) {
    const int i = show_index(status, variant);
    return i < 0 ? -1 : FLAT_SHOW_DURATIONS[i];
}

// ---- Statuses ----

void vehicle_flat_ride_start(Vehicle* head) {
    head->m_LapCount = 0;
    head->m_SwingAngle = -1;
    switch (head->m_Status) {
    case VEHICLE_STATUS_WHEEL_ROTATING:
        // For the wheel the sub-state is its start position, not a variant, and the packed stage
        // and countdown replace the -1 set above.
        head->m_SubState = head->m_Pitch;
        set_wheel(head, 8, 8);
        break;
    case VEHICLE_STATUS_TWO_AXIS_SEQUENCE: head->m_Bank = 0; [[fallthrough]];
    case VEHICLE_STATUS_SECOND_SEQUENCE:
    case VEHICLE_STATUS_SHOW_WITH_EFFECTS:
    case VEHICLE_STATUS_SHORT_SHOW: head->m_Pitch = 0; break;
    default: break;
    }
    vehicle_update_flat_ride(head);
}

void vehicle_update_flat_ride(Vehicle* head) {
    const Ride* r = ride_get_used(head->m_Ride);
    if (!r)
        return;
    const uint8_t running = vehicle_running_state(*r);
    // Swinging comes before the frozen check, so it goes on in running state 0, while the other
    // statuses hold still with their counters unchanged.
    if (head->m_Status == VEHICLE_STATUS_SWINGING) {
        update_swinging(*r, head);
        return;
    }
    if (running == RUNNING_FROZEN)
        return;
    switch (head->m_Status) {
    case VEHICLE_STATUS_ROTATING: update_rotating(*r, head, running); break;
    case VEHICLE_STATUS_WHEEL_ROTATING: update_wheel(*r, head, running); break;
    case VEHICLE_STATUS_MOTION_SEQUENCE: walk_once(head, FLAT_TABLE_SEQUENCE); break;
    case VEHICLE_STATUS_SECOND_SEQUENCE: walk_once(head, FLAT_TABLE_SEQUENCE + 1); break;
    case VEHICLE_STATUS_TWO_AXIS_SEQUENCE:
        // A larger sub-state would index past the two-axis tables, so it ends the motion instead.
        if (head->m_SubState >= FLAT_TABLE_TWO_AXIS_COUNT)
            done(head);
        else
            walk_once(head, FLAT_TABLE_TWO_AXIS + head->m_SubState);
        break;
    case VEHICLE_STATUS_SHOW:
    case VEHICLE_STATUS_LONG_SHOW:
    case VEHICLE_STATUS_SHORT_SHOW: show_tick(head); break;
    case VEHICLE_STATUS_SHOW_WITH_EFFECTS: update_show_with_effects(head); break;
    default: break;
    }
}
