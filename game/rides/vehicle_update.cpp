// The per-tick vehicle update and the train sounds.
#include "game/rides/vehicle_update.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/game_random.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_test.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_cable_lift.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_status.h"

namespace {

// The cap that ends a train walk whose links loop.
constexpr int TRAIN_CARS_MAX = 256;
constexpr int32_t RUNNING_SOUND_SPEED = 65536;
constexpr int32_t NOISE_SPEED = 262144;
constexpr int32_t SCREAM_SPEED = 180224;
constexpr uint8_t NOISE_SOUND_KIND_3 = 18;
constexpr uint8_t NOISE_SOUND_KIND_4 = 59;
constexpr uint8_t FADE_STEP = 15;
constexpr uint8_t FADE_DOWN = 9;
constexpr uint8_t FADE_SWITCH = 88;

// Fixed point with 16384 as one, so the table runs from -1.125 to 1.125. Directions 4 and 20 give
// no shift, and entries sixteen apart are opposite in sign.
constexpr int16_t DIRECTION_SHIFT[32] = {
    -16384, -12288, -8192,  -4096,  0,      4096,   8192,   12288,  16384,  18432,  18432,
    18432,  18432,  18432,  18432,  18432,  16384,  12288,  8192,   4096,   0,      -4096,
    -8192,  -12288, -16384, -18432, -18432, -18432, -18432, -18432, -18432, -18432,
};

// The next link is read after f returns, so f must leave the car's record and its m_NextCar
// usable.
template <typename F>
void for_each_car(Vehicle* head, F f) {
    int n = 0;
    for (Vehicle* car = head; car && n < TRAIN_CARS_MAX; car = vehicle_get(car->m_NextCar), ++n)
        f(car);
}

// The cars in the order the last tick's walk met them: a train's cars lie anywhere in the
// pool and are found link by link, so the walk fetches the records a few cars ahead by
// this trail. A stale trail only fetches the wrong records.
constexpr int TRAIL_AHEAD = 12;
// Two lists, so one tick can read the last trail while it writes the new one. m_Current names the
// list written last.
struct CarTrail {
    uint16_t m_Slots[2][SPRITE_SLOT_COUNT];
    int m_Count[2] = {0, 0};
    int m_Current = 0;
};
CarTrail s_Trail;

// The record is fetched for writing. A prefetch changes no data, so a wrong index costs only time.
void prefetch_car(uint16_t index) {
    if (index >= SPRITE_SLOT_COUNT)
        return;
    const char* record = reinterpret_cast<const char*>(&g_GameState.m_Sprites[index]);
    // Four lines: the records start on cache lines.
    for (size_t at = 0; at < sizeof(SpriteRecord); at += 64)
        __builtin_prefetch(record + at, 1);
}

bool pitch_in(int pitch, int low, int high) { return pitch >= low && pitch <= high; }

// Any car on a pitch that makes riders scream in the direction of travel.
bool scream_section(Vehicle* head, bool forwards) {
    // The walk visits the whole train even after a hit, as for_each_car cannot stop early.
    bool any = false;
    for_each_car(head, [&](Vehicle* car) {
        const int p = car->m_Pitch;
        any = any || (forwards ? pitch_in(p, 5, 8) || pitch_in(p, 17, 23) : pitch_in(p, 1, 4) || pitch_in(p, 9, 15));
    });
    return any;
}

// One random draw serves both choices. Bits 8 to 11 give 0 to 15, which must not exceed the
// riders: 3 riders scream in 4 of 16 cases, 15 or more in all. The table index uses only the bits
// below; for kind 1 the low byte 255 gives 1785 >> 8 = 6, the last entry.
uint8_t choose_scream(int kind, int riders) {
    const uint32_t r = game_random();
    if (int((r >> 8) & 15) > riders)
        return VEHICLE_SCREAM_SILENT;
    switch (kind) {
    case 0: return VEHICLE_SCREAMS_0[(r >> 7) & 1];
    case 1: return VEHICLE_SCREAMS_1[((r & 255) * 7) >> 8];
    case 2: return VEHICLE_SCREAMS_2[(r >> 7) & 1];
    default: return VEHICLE_SCREAM_SILENT;
    }
}

// The fading rule of one sound towards the wanted one.
void fade(uint8_t& id, uint8_t& volume, uint8_t wanted, uint8_t target, bool scream) {
    // A scream starts at full volume, another sound at a quarter of its target, such as 52 for
    // 208. With no sound wanted the old volume stays, unused until the next start.
    const auto start = [&] {
        id = wanted;
        if (wanted != VEHICLE_SOUND_NONE)
            volume = scream ? 255 : uint8_t(target / 4);
    };
    if (id == VEHICLE_SOUND_NONE) {
        start();
    } else if (id == wanted) {
        // The sound already playing rises by at most 15 a tick; a volume above the target is left
        // as it is.
        if (volume < target)
            volume = volume >= 240 ? target : uint8_t(std::min<int>(volume + FADE_STEP, target));
    } else if (volume > FADE_SWITCH) {
        // Another sound must first sink to 88 or less before its id is replaced, so the change is
        // not abrupt. From 255 that takes 19 ticks, down to 84, and the next tick switches.
        volume = uint8_t(volume - FADE_DOWN);
    } else {
        start();
    }
}

}  // namespace

bool vehicle_sound_pitch_doubled(const SpriteRecord* v) {
    const RideVehicleEntry* e = vehicle_entry_of(vehicle_of(v));
    return e && (e->m_Bytes[VEHICLE_ENTRY_SOUND_PITCH_DOUBLE] & 1);
}

// The product needs 64 bits: a large velocity times 18432 passes the 32-bit range. Velocity 262144
// gives 16, and direction 9 turns it into 16 * 18432 >> 14 = 18. The direction wraps at 32.
int8_t vehicle_sound_shift(int32_t velocity, int direction) {
    const int64_t shift = (int64_t(velocity >> 14) * DIRECTION_SHIFT[direction & 31]) >> 14;
    return int8_t(std::clamp<int64_t>(shift, -127, 127));
}

void vehicle_update_sounds(Vehicle* head) {
    const RideVehicleEntry* entry = vehicle_entry_of(head);
    const Ride* ride = ride_get_used(head->m_Ride);
    const int32_t v = head->m_Velocity;
    // Widened before taking the magnitude, since the lowest 32-bit value has no positive
    // counterpart.
    const int64_t speed = std::llabs(int64_t(v));
    uint8_t wanted1 = VEHICLE_SOUND_NONE;
    uint8_t target1 = 0;
    if (entry && speed >= RUNNING_SOUND_SPEED) {
        wanted1 = entry->m_Bytes[VEHICLE_ENTRY_RUNNING_SOUND];
        // Runs from 210 at the threshold speed to 255, so it fits the byte.
        target1 = uint8_t(std::min<int64_t>(speed >> 15, 47) + 208);
    }
    // Without an entry, kind 255 and no flags lead past both scream branches.
    const int kind = entry ? entry->m_Bytes[VEHICLE_ENTRY_SCREAM_KIND] : 255;
    const uint32_t flags = entry ? entry->Flags() : 0;
    uint8_t wanted2 = VEHICLE_SOUND_NONE;
    bool chosen = false;
    if (kind == 3 || kind == 4) {
        const bool fast = kind == 3 ? v >= NOISE_SPEED : speed >= NOISE_SPEED;
        // Noises start only on every 128th tick, with a chance of about one in three. One already
        // sounding at that tick is not chosen, so it is reset below and can be drawn again 128
        // ticks later at the earliest. In between it goes on whatever the speed. Kind 3 needs
        // forward speed, kind 4 takes either direction.
        if ((g_GameState.m_Date.m_TickCounter & 127) == 0) {
            if (fast && head->m_ScreamSound == 255) {
                if ((game_random() & 0xFFFE) < 21846)
                    head->m_ScreamSound = kind == 3 ? NOISE_SOUND_KIND_3 : NOISE_SOUND_KIND_4;
                chosen = head->m_ScreamSound != 255;
            }
        } else {
            chosen = head->m_ScreamSound != 255;
        }
    } else if ((flags & VEHICLE_ENTRY_FLAG_SCREAMS)) {
        int riders = 0;
        for_each_car(head, [&riders](Vehicle* car) { riders += car->m_RiderCount; });
        const bool forwards = v >= SCREAM_SPEED;
        const bool backwards = v <= -SCREAM_SPEED;
        if (riders > 0 && (forwards || backwards) && scream_section(head, forwards)) {
            // 255 means not drawn yet. The result, silence included, is kept for as long as the
            // section lasts; otherwise a silent train would draw again each tick.
            if (head->m_ScreamSound == 255)
                head->m_ScreamSound = choose_scream(kind, riders);
            chosen = true;
        }
    }
    uint8_t target2 = 255;
    if (chosen) {
        if (head->m_ScreamSound != VEHICLE_SCREAM_SILENT)
            wanted2 = head->m_ScreamSound;
    } else {
        // Leaving the section forgets the draw, so the next section makes its own.
        head->m_ScreamSound = 255;
        const RideTypeSettingsEntry* settings = ride ? ride_type_settings(ride->m_Type) : nullptr;
        if ((head->m_SoundFlags & 2) && settings)
            wanted2 = settings->m_LiftSound;
        target2 = VEHICLE_LIFT_VOLUME;
    }
    fade(head->m_Sound1Id, head->m_Sound1Volume, wanted1, target1, false);
    fade(head->m_Sound2Id, head->m_Sound2Volume, wanted2, target2, chosen);
    // Each view rotation is a quarter turn, 8 of the 32 directions. The sum may pass 31, as the
    // shift wraps it.
    const int direction = reinterpret_cast<const SpriteRecord*>(head)->m_Orientation + 8 * view_current_rotation();
    head->m_SoundShift = vehicle_sound_shift(v, direction);
}

void vehicle_update(Vehicle* head) {
    // A head without a ride object belongs to the cable lift and gets neither status step nor
    // sounds here.
    if (head->m_RideObject == RIDE_OBJECT_NONE) {
        cable_lift_update(head);
        return;
    }
    if (head->m_UpdateFlags & VEHICLE_UPDATE_TESTING)
        vehicle_update_test_measurements(head, head->m_Ride);
    const Ride* ride = ride_get_used(head->m_Ride);
    if (ride && vehicle_running_state(*ride) == 0) {
        // At running state 0 a powered train is held at once, but one with the water flag only at
        // pitch 2 and at a velocity of 131072 or less. The flag is set before the status step so
        // that it counts in the same tick.
        const uint32_t flags = vehicle_entry_flags(head);
        if ((flags & VEHICLE_ENTRY_FLAG_POWERED) &&
            (!(flags & VEHICLE_ENTRY_FLAG_WATER) || (head->m_Pitch == 2 && head->m_Velocity <= 131072)))
            head->m_UpdateFlags |= VEHICLE_UPDATE_HELD;
    }
    vehicle_update_status(head);
    // Comes last, so the sounds follow the speed and pitch the status step left.
    vehicle_update_sounds(head);
}

void vehicles_update_all() {
    if (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR)
        return;
    if ((g_EditorModeFlags & EDITOR_MODE_TRACK_DESIGNER) &&
        g_GameState.m_Park.m_Mode.m_EditorStage != EDITOR_STAGE_TRACK_DESIGNER)
        return;
    const int last = s_Trail.m_Current;
    // Swaps the lists: the one written last tick is now read, the other overwritten.
    s_Trail.m_Current ^= 1;
    uint16_t* trail = s_Trail.m_Slots[s_Trail.m_Current];
    const uint16_t* last_trail = s_Trail.m_Slots[last];
    const int last_count = s_Trail.m_Count[last];
    int count = 0;
    int fetched = 0;
    uint16_t next = sprite_list_head(SPRITE_LIST_VEHICLES);
    for (int n = 0; next != SPRITE_INDEX_NONE && n < SPRITE_SLOT_COUNT; ++n) {
        // Runs once per head and keeps the fetches 12 cars ahead of the cars met so far. With 30
        // cars in the old trail the first head fetches 0 to 11; if it has 5 cars, the second
        // fetches 12 to 16.
        for (const int until = std::min(last_count, count + TRAIL_AHEAD); fetched < until;)
            prefetch_car(last_trail[fetched++]);
        SpriteRecord* s = sprite_get(next);
        // Read before the update, so the walk goes on even if the update takes this head off the
        // list.
        next = s->m_Next;
        // A record of another kind or list means the chain is broken, and the walk ends instead of
        // skipping it.
        if (s->m_Kind != SPRITE_KIND_VEHICLE || s->m_List != SPRITE_LIST_VEHICLES)
            break;
        Vehicle* head = vehicle_of(s);
        for_each_car(head, [&](Vehicle* car) {
            // The bound matters when damaged links lead several heads to the same cars.
            if (count < SPRITE_SLOT_COUNT)
                trail[count++] = vehicle_index(car);
        });
        vehicle_update(head);
    }
    s_Trail.m_Count[s_Trail.m_Current] = count;
}
