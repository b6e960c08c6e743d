// Effect sprites.
#include "game/map/misc_sprites.h"

#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"

namespace {

// ---- Fields and lifetimes ----------------------------------------------------------------

uint8_t* bytes_of(SpriteRecord& s) { return reinterpret_cast<uint8_t*>(&s); }
const uint8_t* bytes_of(const SpriteRecord& s) { return reinterpret_cast<const uint8_t*>(&s); }

constexpr int RECORD_BYTES = int(sizeof(SpriteRecord));

// A puff starts at 256 and gains 64 per update, so it reaches the end value on its 52nd update.
constexpr uint16_t PUFF_COUNTER_START = 256;
// The step is a third of the 16-bit range. The stored value runs 0, 21845, 43690, 65535 and then
// wraps to 21844, so the puff climbs one unit on its fourth update and on each third one after
// that.
constexpr uint16_t PUFF_RISE_STEP = 21845;
constexpr uint16_t PUFF_RISE_AT = 43691;
constexpr uint16_t PUFF_COUNTER_STEP = 64;
constexpr uint16_t PUFF_COUNTER_END = 3584;
constexpr uint16_t CLOUD_COUNTER_STEP = 128;
constexpr int CLOUD_FRAMES = 9;  // counter / 512
constexpr uint16_t SPLASH_COUNTER_STEP = 85;
constexpr int SPLASH_FRAMES = 7;  // counter / 1024
constexpr uint16_t FLARE_COUNTER_STEP = 64;
constexpr int FLARE_FRAMES = 31;  // counter / 256
constexpr uint16_t BALLOON_COUNTER_STEP = 85;
constexpr uint16_t BALLOON_BURST_STEP = 256;
constexpr uint16_t BALLOON_BURST_END = 1280;
constexpr int BALLOON_POP_HEIGHT = 1967;
constexpr int BALLOON_DODGE = 15;
constexpr uint32_t BALLOON_DODGE_BITS = 0xE000;

constexpr int32_t PARTICLE_GRAVITY = 5041;
constexpr uint16_t PARTICLE_COUNTER_STEP = 85;
constexpr uint16_t PARTICLE_COUNTER_LAST = 3071;
constexpr int PARTICLE_FRACTION_Y = 50;
constexpr int PARTICLE_FRACTION_Z = 52;
constexpr int PARTICLE_VELOCITY_Y = 60;
constexpr int PARTICLE_VELOCITY_Z = 64;

// The accumulator loses 96 per update modulo 256, and a frame passes when the subtraction does not
// borrow. That gives five frames in eight updates.
constexpr uint8_t JET_ACCUMULATOR_STEP = 96;
constexpr int JET_FRAME_EARLY = 11;
constexpr int JET_FRAME_LAST = 16;
constexpr int JET_GENERATION_MAX = 7;
constexpr int JET_SPLIT_GENERATION_MAX = 2;
constexpr uint32_t JET_STOP_BELOW = 13107;  // of 65536: one time in five
constexpr uint32_t JET_GO_ON_BITS = 0xE000;
// Clears the low three bits, so follow-up jets start at a multiple of 8, the unit of element
// bases.
constexpr int JET_Z_MASK = 0x7F8;
constexpr uint16_t ADDITION_JETS_A = 0x10;
constexpr uint16_t ADDITION_JETS_B = 0x20;

constexpr uint32_t DUCK_SWIM_ACTION_BELOW = 1636;
constexpr uint32_t DUCK_LEAVE_BELOW = 108;
constexpr uint32_t DUCK_TURN_BELOW = 2730;
constexpr int DUCK_LAND_REACH = 5;
constexpr int DUCK_WATER_COUNT_MIN = 25;
constexpr int MAP_LAST_COORDINATE = MAP_WORLD_SIZE - 1;

// The drawing box of a sprite around its position. Rows of EXTENTS are indexed by subtype, so
// their order must follow the MISC_SPRITE_ values.
struct Extents {
    uint8_t m_Above;
    uint8_t m_HalfWidth;
    uint8_t m_Below;
};
constexpr Extents EXTENTS[MISC_SPRITE_TYPE_COUNT] = {
    {18, 20, 16}, {0, 0, 0},    {8, 8, 8},    {32, 44, 34}, {51, 33, 16},
    {85, 25, 8},  {36, 33, 12}, {22, 13, 11}, {12, 9, 9},   {36, 33, 12},
};

// Step vectors by direction (0 -x, 1 +y, 2 +x, 3 -y).
constexpr int STEP_X[4] = {-1, 0, 1, 0};
constexpr int STEP_Y[4] = {0, 1, 0, -1};

// Frame lists of the duck's states; 255 ends a list.
constexpr uint8_t DUCK_FRAMES_FLYING[] = {8, 9, 10, 11, 12, 13, 255};
constexpr uint8_t DUCK_FRAMES_SWIMMING[] = {0, 255};
constexpr uint8_t DUCK_FRAMES_DRINKING[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,  2,
                                            2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 255};
constexpr uint8_t DUCK_FRAMES_DIVING[] = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
                                          7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0, 255};
// The flying list without its end mark. The flying states wrap their frame here and so do not step
// onto the 255.
constexpr int DUCK_FLYING_FRAMES = 6;
constexpr uint8_t DUCK_FRAME_END = 255;

struct FrameList {
    const uint8_t* m_Frames;
    int m_Count;
};
// Indexed by duck state, so the order must match the DUCK_STATE_ values. Each count includes the
// closing 255.
constexpr FrameList DUCK_FRAME_LISTS[5] = {
    {DUCK_FRAMES_FLYING, int(sizeof(DUCK_FRAMES_FLYING))},
    {DUCK_FRAMES_SWIMMING, int(sizeof(DUCK_FRAMES_SWIMMING))},
    {DUCK_FRAMES_DRINKING, int(sizeof(DUCK_FRAMES_DRINKING))},
    {DUCK_FRAMES_DIVING, int(sizeof(DUCK_FRAMES_DIVING))},
    {DUCK_FRAMES_FLYING, int(sizeof(DUCK_FRAMES_FLYING))},
};

uint32_t tick() { return g_GameState.m_Date.m_TickCounter; }

// Effects that only the closest zoom draws are redrawn only there.
bool drawn_at_zoom_0_only(uint8_t type) {
    return type == MISC_SPRITE_CRASH_PARTICLE || type == MISC_SPRITE_FOUNTAIN_JET ||
           type == MISC_SPRITE_FOUNTAIN_JET_B || type == MISC_SPRITE_DUCK;
}

// The subtype picks the zoom levels to mark dirty, so it must be set before a sprite is first
// redrawn.
void redraw(const SpriteRecord* s) {
    if (drawn_at_zoom_0_only(s->m_Subtype))
        invalidate_entity_zoom0(s);
    else
        invalidate_entity(s);
}

// The redraw needs the record's position and subtype, so it comes before the removal. Callers must
// not touch the sprite afterwards.
void release(SpriteRecord* s) {
    redraw(s);
    sprite_remove(s);
}

// Marks the sprite dirty at the old place and again at the new one; without the first redraw its
// old image would stay on the screen.
void move_to(SpriteRecord* s, int x, int y, int z) {
    redraw(s);
    sprite_move(s, x, y, z);
    redraw(s);
}

// Common start of the effect creators. Returns null for a point off the map or when no sprite slot
// is free, and callers pass that null on. Fields of the particular kind must be written after this
// call, because the body is cleared here.
SpriteRecord* make(uint8_t type, int x, int y, int z) {
    if (!map_coords_valid(x, y))
        return nullptr;
    SpriteRecord* s = sprite_allocate(SPRITE_ALLOCATE_EFFECT);
    if (s == nullptr)
        return nullptr;
    s->m_Kind = SPRITE_KIND_EFFECT;
    s->m_Subtype = type;
    s->m_Orientation = 0;
    // The kind's fields of the slot's previous use go.
    std::memset(s->m_Body, 0, sizeof(s->m_Body));
    s->m_ExtentAbove = EXTENTS[type].m_Above;
    s->m_HalfWidth = EXTENTS[type].m_HalfWidth;
    s->m_ExtentBelow = EXTENTS[type].m_Below;
    sprite_move(s, x, y, z);
    redraw(s);
    return s;
}

// ---- Update handlers -------------------------------------------------------------------------

void update_puff(SpriteRecord* s) {
    const uint16_t rise = misc_field_u16(*s, MISC_FIELD_PUFF_RISE);
    misc_set_field_u16(*s, MISC_FIELD_PUFF_RISE, uint16_t(rise + PUFF_RISE_STEP));
    if (rise >= PUFF_RISE_AT)
        move_to(s, s->m_X, s->m_Y, s->m_Z + 1);
    const uint16_t counter = uint16_t(misc_field_u16(*s, MISC_FIELD_ANIMATION) + PUFF_COUNTER_STEP);
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, counter);
    redraw(s);
    if (counter >= PUFF_COUNTER_END)
        release(s);
}

// Counter-driven effects that stay put: removed once counter / `unit` reaches `frames`.
void update_counter(SpriteRecord* s, uint16_t step, int unit, int frames) {
    // From a counter of 0, a cloud lasts 36 updates (4608 / 128), a splash 85 (7168 / 85, rounded
    // up) and a flare 124 (7936 / 64).
    const uint16_t counter = uint16_t(misc_field_u16(*s, MISC_FIELD_ANIMATION) + step);
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, counter);
    redraw(s);
    if (counter / unit >= frames)
        release(s);
}

// Velocities are signed 16.16 fixed point kept in unsigned fields: 65536 is one world unit per
// update.
int32_t velocity(const SpriteRecord& s, int offset) { return int32_t(misc_field_u32(s, offset)); }

void update_particle(SpriteRecord* s) {
    // Counts down the lifetime set at creation; the particle goes on the update that reaches 0,
    // wherever it is.
    const uint16_t ticks = uint16_t(misc_field_u16(*s, MISC_FIELD_PARTICLE_TICKS) - 1);
    misc_set_field_u16(*s, MISC_FIELD_PARTICLE_TICKS, ticks);
    if (ticks == 0) {
        release(s);
        return;
    }
    int32_t vx = velocity(*s, MISC_FIELD_PARTICLE_VELOCITY_X);
    int32_t vy = velocity(*s, PARTICLE_VELOCITY_Y);
    int32_t vz = velocity(*s, PARTICLE_VELOCITY_Z);
    // Gravity acts on the height alone, then each axis loses 1/256 of its speed as drag.
    vz -= PARTICLE_GRAVITY;
    vx -= vx >> 8;
    vy -= vy >> 8;
    vz -= vz >> 8;
    auto advance = [&](int position, int fraction_offset, int32_t v, int* whole) {
        // Whole position and 16-bit fraction are joined, moved and split again, in 64 bits so the
        // sum cannot overflow. Position 100 with fraction 0x8000 and speed 0xC000 gives 101 with
        // fraction 0x4000. The shift rounds down, so the fraction stays positive below zero too.
        const int64_t fixed = int64_t(position) * 65536 + misc_field_u16(*s, fraction_offset) + v;
        *whole = int(fixed >> 16);
        misc_set_field_u16(*s, fraction_offset, uint16_t(fixed & 0xFFFF));
    };
    int nx = 0;
    int ny = 0;
    int nz = 0;
    advance(s->m_X, MISC_FIELD_PARTICLE_FRACTION_X, vx, &nx);
    advance(s->m_Y, PARTICLE_FRACTION_Y, vy, &ny);
    advance(s->m_Z, PARTICLE_FRACTION_Z, vz, &nz);
    // The answers arrive in the two globals and are copied at once, because a later height query
    // can replace them.
    land_get_height_and_slope(nx, ny);
    const int land = g_LandHeightAtPoint;
    const int water = g_WaterHeightAtPoint;
    const int old_z = s->m_Z;
    // Tests for crossing the surface from above during this step; a particle already under water
    // does not splash again. Water is tested before land, since a particle that falls in is
    // replaced by a splash and must not bounce off the bed.
    if (water != 0 && old_z >= water && nz < water) {
        play_sound_at_position(MISC_SOUND_SPLASH, nx, ny, water);
        misc_create_crash_splash(nx, ny, water);
        release(s);
        return;
    }
    // A bounce happens only on crossing the ground from above: from 100 to 94 over land at 96, the
    // particle is put at 96 and its downward speed becomes the same speed upward.
    if (old_z >= land && nz < land) {
        vz = -vz;
        nz = land;
    }
    misc_set_field_u32(*s, MISC_FIELD_PARTICLE_VELOCITY_X, uint32_t(vx));
    misc_set_field_u32(*s, PARTICLE_VELOCITY_Y, uint32_t(vy));
    misc_set_field_u32(*s, PARTICLE_VELOCITY_Z, uint32_t(vz));
    move_to(s, nx, ny, nz);
    uint16_t counter = uint16_t(misc_field_u16(*s, MISC_FIELD_ANIMATION) + PARTICLE_COUNTER_STEP);
    // The animation counter loops instead of ending the particle: 3060 + 85 passes the limit and
    // restarts at 0.
    if (counter > PARTICLE_COUNTER_LAST)
        counter = 0;
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, counter);
}

void update_jet(SpriteRecord* s) {
    const uint8_t acc = misc_field_u8(*s, MISC_FIELD_JET_ACCUMULATOR);
    misc_set_field_u8(*s, MISC_FIELD_JET_ACCUMULATOR, uint8_t(acc - JET_ACCUMULATOR_STEP));
    // The new accumulator value is stored before this test, so updates that show no new frame
    // still count. Starting from 0, frame 11 comes on the 18th update and frame 16 on the 26th.
    if (acc < JET_ACCUMULATOR_STEP)
        return;
    const int frame = misc_field_u8(*s, MISC_FIELD_JET_FRAME) + 1;
    misc_set_field_u8(*s, MISC_FIELD_JET_FRAME, uint8_t(frame));
    redraw(s);
    const bool early = (misc_field_u8(*s, MISC_FIELD_JET_FLAGS) & FOUNTAIN_FLAG_EARLY_FOLLOW_UP) != 0;
    if (s->m_Subtype == MISC_SPRITE_FOUNTAIN_JET) {
        // With the early flag the next jet starts at frame 11 and overlaps the last five frames of
        // this one; otherwise it starts as this one ends. The two tests exclude each other, so a
        // jet is continued once.
        if (frame == JET_FRAME_EARLY && early)
            fountain_jet_continue(s);
        if (frame == JET_FRAME_LAST) {
            if (!early)
                fountain_jet_continue(s);
            // Release comes last because the follow-up reads its position, direction and flags
            // from this record.
            release(s);
        }
    } else if (frame == JET_FRAME_LAST) {
        fountain_jet_b_continue(s);
        release(s);
    }
}

void update_balloon(SpriteRecord* s) {
    const uint16_t counter = misc_field_u16(*s, MISC_FIELD_ANIMATION);
    if (misc_field_u16(*s, MISC_FIELD_BALLOON_POPPED) == 0) {
        const uint16_t next = uint16_t(counter + BALLOON_COUNTER_STEP);
        misc_set_field_u16(*s, MISC_FIELD_ANIMATION, next);
        // The balloon climbs one unit when the high byte of the counter changes. At 85 per update
        // that is about every third update: 255 to 340 changes it, 340 to 425 does not.
        if ((next >> 8) == (counter >> 8))
            return;
        move_to(s, s->m_X, s->m_Y, s->m_Z + 1);
        // The position lowers the popping height by 0 to 31, so balloons in different places burst
        // at different heights. At x 100, y 70 the exclusive or is 34, its low five bits are 2,
        // and the balloon pops at 1965.
        if (s->m_Z >= BALLOON_POP_HEIGHT - ((s->m_X ^ s->m_Y) & 31)) {
            misc_set_field_u16(*s, MISC_FIELD_BALLOON_POPPED, 1);
            // The burst reuses the animation counter and must start from 0; at 256 per update it
            // then lasts five updates.
            misc_set_field_u16(*s, MISC_FIELD_ANIMATION, 0);
            play_sound_at_position(MISC_SOUND_BALLOON_POP, s->m_X, s->m_Y, s->m_Z);
        }
        return;
    }
    const uint16_t next = uint16_t(counter + BALLOON_BURST_STEP);
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, next);
    redraw(s);
    if (next >= BALLOON_BURST_END)
        release(s);
}

// ---- Ducks ----------------------------------------------------------------------------------

uint8_t duck_state(const SpriteRecord& s) { return misc_field_u8(s, MISC_FIELD_DUCK_STATE); }

// Sets state and frame together, because a frame is an index into the list of its state and means
// nothing in another.
void duck_set_state(SpriteRecord* s, uint8_t state, uint16_t frame) {
    misc_set_field_u8(*s, MISC_FIELD_DUCK_STATE, state);
    misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, frame);
}

// Orientation holds the direction times 8, so 0, 8, 16 and 24 give directions 0 to 3 of the step
// vectors.
int duck_direction(const SpriteRecord& s) { return (s.m_Orientation >> 3) & 3; }

void duck_swim(SpriteRecord* s);
void duck_fly_out(SpriteRecord* s);

// Flies two units on every fourth tick towards the target, sinks to its water and then hands over
// to swimming, or to flying out when there is nothing to land on.
void duck_fly_in(SpriteRecord* s) {
    if ((tick() & 3) != 0)
        return;
    uint16_t frame = uint16_t(misc_field_u16(*s, MISC_FIELD_DUCK_FRAME) + 1);
    if (frame >= DUCK_FLYING_FRAMES)
        frame = 0;
    misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, frame);
    const int d = duck_direction(*s);
    const int nx = s->m_X + 2 * STEP_X[d];
    const int ny = s->m_Y + 2 * STEP_Y[d];
    const int tx = misc_field_u16(*s, MISC_FIELD_DUCK_TARGET_X);
    const int ty = misc_field_u16(*s, MISC_FIELD_DUCK_TARGET_Y);
    const int now = std::abs(tx - s->m_X) + std::abs(ty - s->m_Y);
    const int next = std::abs(tx - nx) + std::abs(ty - ny);
    const TileElement* surface = map_get_surface_element_at(tx, ty);
    const int w = surface != nullptr ? surface_element_get_water_level(surface) * 16 : 0;
    // A growing distance means the duck has passed its target, so it lands or leaves here. Equal
    // distances do not count: flying -x from 1001 to 999 past a target at 1000, it takes one more
    // step before this is true.
    if (next > now) {
        // Swimming begins within five units of the water; the first swimming step then puts the
        // duck exactly on the surface.
        if (w != 0 && std::abs(s->m_Z - w) <= DUCK_LAND_REACH) {
            duck_set_state(s, DUCK_STATE_SWIMMING, 0);
            duck_swim(s);
        } else {
            duck_set_state(s, DUCK_STATE_FLYING_OUT, frame);
            duck_fly_out(s);
        }
        return;
    }
    // The water at the target may be gone since the duck set out; it keeps its height and flies
    // out from a later tick.
    if (w == 0) {
        duck_set_state(s, DUCK_STATE_FLYING_OUT, frame);
        return;
    }
    int z = s->m_Z;
    // The descent starts once the remaining way is shorter than the height difference. Both shrink
    // by two units a step, so a duck 88 units above the water starts down when fewer than 88 units
    // remain.
    if (next < std::abs(w - z)) {
        z += w > z ? 2 : -2;
        // Stops at the surface when the last step of two would pass it, as with an odd height
        // difference.
        if ((w > s->m_Z && z > w) || (w < s->m_Z && z < w))
            z = w;
        // Holds one wing position during the descent, undoing the frame advance made above.
        misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, 1);
    }
    move_to(s, nx, ny, z);
}

void duck_swim(SpriteRecord* s) {
    // Adding the sprite index spreads the ducks over the four ticks, so they do not all move on
    // the same one.
    if (((tick() + s->m_Index) & 3) != 0)
        return;
    const uint32_t r = game_random();
    // True for 819 of 32,768 values, about one time in 40. Bit 0 is left out of the test so that
    // it can choose between drinking and diving.
    if ((r & 0xFFFE) <= DUCK_SWIM_ACTION_BELOW) {
        // duck_act adds 1 before it reads the list, so 0xFFFF wraps to 0 and the list plays from
        // its first entry. The update below shows that entry on this same tick.
        duck_set_state(s, (r & 1) ? DUCK_STATE_DRINKING : DUCK_STATE_DIVING, 0xFFFF);
        misc_update(s);
        return;
    }
    // Uses the upper bits of the same number, about one chance in 300, and only in months whose
    // number modulo 8 is 6 or 7.
    if ((r >> 17) <= DUCK_LEAVE_BELOW && (g_GameState.m_Date.m_MonthYear & 6) == 6) {
        duck_set_state(s, DUCK_STATE_FLYING_OUT, 0);
        return;
    }
    land_get_height_and_slope(s->m_X, s->m_Y);
    const int water = g_WaterHeightAtPoint;
    // The land may have been raised or the water drained under the duck; it then flies off instead
    // of swimming on.
    if (g_LandHeightAtPoint >= s->m_Z || water == 0) {
        duck_set_state(s, DUCK_STATE_FLYING_OUT, 0);
        return;
    }
    const uint32_t r2 = game_random();
    // Turns about one time in 24. Masking with 0x18 yields 0, 8, 16 or 24, the four valid
    // orientations, so the new direction may equal the old.
    if ((r2 & 0xFFFE) < DUCK_TURN_BELOW) {
        redraw(s);
        s->m_Orientation = uint8_t((r2 >> 16) & 0x18);
    }
    const int d = duck_direction(*s);
    const int nx = s->m_X + STEP_X[d];
    const int ny = s->m_Y + STEP_Y[d];
    land_get_height_and_slope(nx, ny);
    // Steps only onto water of the same level, which keeps the duck off the shore and out of
    // higher or lower lakes. Otherwise it waits in place until a random turn leads elsewhere.
    if (g_LandHeightAtPoint < g_WaterHeightAtPoint && g_WaterHeightAtPoint == water)
        move_to(s, nx, ny, water);
    else
        redraw(s);
}

// Drinking and diving: the frame list plays to its end, then the duck swims on.
void duck_act(SpriteRecord* s) {
    const uint16_t frame = uint16_t(misc_field_u16(*s, MISC_FIELD_DUCK_FRAME) + 1);
    misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, frame);
    redraw(s);
    const FrameList& list = DUCK_FRAME_LISTS[duck_state(*s)];
    // The count is tested first so that a frame past the list is not read. At the end the duck
    // swims within the same tick, without a gap in its animation.
    if (frame >= list.m_Count || list.m_Frames[frame] == DUCK_FRAME_END) {
        duck_set_state(s, DUCK_STATE_SWIMMING, 0);
        duck_swim(s);
    }
}

void duck_fly_out(SpriteRecord* s) {
    if ((tick() & 3) != 0)
        return;
    uint16_t frame = uint16_t(misc_field_u16(*s, MISC_FIELD_DUCK_FRAME) + 1);
    if (frame >= DUCK_FLYING_FRAMES)
        frame = 0;
    misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, frame);
    const int d = duck_direction(*s);
    const int nx = s->m_X + 2 * STEP_X[d];
    const int ny = s->m_Y + 2 * STEP_Y[d];
    // Tested before the move, so a duck is removed at the map edge and is not placed beyond it.
    if (nx < 0 || ny < 0 || nx > MAP_LAST_COORDINATE || ny > MAP_LAST_COORDINATE) {
        release(s);
        return;
    }
    // Climbs at the same rate as it flies forward and levels off at the height at which ducks
    // arrive.
    int z = s->m_Z + 2;
    if (z > DUCK_FLYING_HEIGHT)
        z = DUCK_FLYING_HEIGHT;
    move_to(s, nx, ny, z);
}

void update_duck(SpriteRecord* s) {
    switch (duck_state(*s)) {
    case DUCK_STATE_FLYING_IN: duck_fly_in(s); break;
    case DUCK_STATE_SWIMMING: duck_swim(s); break;
    case DUCK_STATE_DRINKING:
    case DUCK_STATE_DIVING: duck_act(s); break;
    case DUCK_STATE_FLYING_OUT: duck_fly_out(s); break;
    // A state outside the five would leave the duck without a handler, so it is logged and
    // removed.
    default:
        engine_log("Effects: duck %d in state %d removed", int(s->m_Index), int(duck_state(*s)));
        release(s);
        break;
    }
}

// ---- Fountains ----------------------------------------------------------------------------

// Jet starts by index: offset from the tile corner, and the side bit; the direction is
// the index AND 3.
constexpr int JET_START_X[8] = {32, 0, 0, 32, 32, 32, 0, 0};
constexpr int JET_START_Y[8] = {0, 0, 32, 32, 32, 0, 0, 32};
// The side bit is stored in bit 7 of the jet flags. Starts i and i + 4 share a direction but have
// opposite sides.
constexpr uint8_t JET_START_SIDE[8] = {0, 0, 1, 1, 1, 1, 0, 0};
constexpr uint8_t JET_PATTERN_FLAGS[8] = {8, 3, 16, 5, 2, 7, 0, 1};
// Where the next fountains stand, from the point a jet lands on: bit 2d + s of the mask.
constexpr int JET_NEIGHBOUR_X[8] = {-32, -32, 0, -32, 0, 0, 0, -32};
constexpr int JET_NEIGHBOUR_Y[8] = {0, -32, 0, 0, 0, -32, -32, -32};

// Does not look for ghost additions; fountain_at tests for them itself.
uint16_t addition_flags(const TileElement* path) {
    const int addition = path_element_get_addition(path);
    if (addition == 0)
        return 0;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, addition - 1);
    if (data == nullptr ||
        plugin_slot_length(OBJECT_TYPE_PATH_ADDITION, addition - 1) < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return 0;
    return read_le16(data + PATH_ADDITION_FLAGS);
}

// The base must match exactly, so jets do not run on to a path above or below. The flag keeps the
// two kinds of fountain apart.
bool fountain_at(int x, int y, int base, uint16_t flag) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base &&
            !path_element_is_addition_ghost(e) && (addition_flags(e) & flag) != 0)
            return true;
    }
    return false;
}

using JetCreator = SpriteRecord* (*)(int, int, int, int, int, int);

void start_jets(int x, int y, const TileElement* path, JetCreator create) {
    if (path == nullptr)
        return;
    // The pattern comes from the tick counter alone, so fountains started at the same time share
    // it. It changes every 2,048 ticks and repeats after 16,384.
    const int pattern = int((tick() >> 11) & 7);
    const int z = tile_element_get_base(path) * 8;
    auto jet = [&](int i) {
        // The low flag bits come from the pattern and decide how the jet goes on; the generation
        // starts at 0.
        create(x + JET_START_X[i], y + JET_START_Y[i], z, i & 3, JET_PATTERN_FLAGS[pattern] | (JET_START_SIDE[i] << 7),
               0);
    };
    switch (pattern) {
    case 0:
        // Starts 0 to 3 send one jet in each direction.
        for (int i = 0; i < 4; ++i)
            jet(i);
        break;
    case 2: {
        const int k = int(game_random() & 1);
        // Two jets in opposite directions: 0 and 2, or 1 and 3.
        jet(k);
        jet(2 + k);
        break;
    }
    case 4: {
        const int k = int(game_random() & 3);
        // Two jets in the same direction, one on each side: k = 1 uses starts 1 and 5, both
        // direction 1.
        jet(k);
        jet(4 + k);
        break;
    }
    default: jet(int(game_random() & 7)); break;
    }
}

struct JetState {
    int m_X;  // where the follow-up starts
    int m_Y;
    int m_Z;
    int m_Direction;
    uint8_t m_Flags;
    int m_Generation;
};

// Works out where a jet lands: one tile, 32 units, along its direction. A jet at x 64 with
// direction 2 is followed from x 96.
JetState jet_state(const SpriteRecord& s) {
    const int d = misc_field_u8(s, MISC_FIELD_JET_DIRECTION) & 3;
    return {s.m_X + 32 * STEP_X[d],
            s.m_Y + 32 * STEP_Y[d],
            s.m_Z & JET_Z_MASK,
            d,
            misc_field_u8(s, MISC_FIELD_JET_FLAGS),
            misc_field_u16(s, MISC_FIELD_JET_GENERATION)};
}

}  // namespace

// ---- Fields ---------------------------------------------------------------------------------

uint8_t misc_field_u8(const SpriteRecord& s, int offset) {
    // Offsets count from the start of the whole record, not of its body. Reading outside the
    // record gives 0, and the setters ignore such a write.
    return offset >= 0 && offset < RECORD_BYTES ? bytes_of(s)[offset] : 0;
}
uint16_t misc_field_u16(const SpriteRecord& s, int offset) {
    // The little-endian helpers fix the byte order and work byte-wise on a record offset; the test
    // covers the last byte of the field as well as the first.
    return offset >= 0 && offset + 2 <= RECORD_BYTES ? read_le16(bytes_of(s) + offset) : 0;
}
uint32_t misc_field_u32(const SpriteRecord& s, int offset) {
    return offset >= 0 && offset + 4 <= RECORD_BYTES ? read_le32(bytes_of(s) + offset) : 0;
}
void misc_set_field_u8(SpriteRecord& s, int offset, uint8_t value) {
    if (offset >= 0 && offset < RECORD_BYTES)
        bytes_of(s)[offset] = value;
}
void misc_set_field_u16(SpriteRecord& s, int offset, uint16_t value) {
    if (offset >= 0 && offset + 2 <= RECORD_BYTES)
        write_le16(bytes_of(s) + offset, value);
}
void misc_set_field_u32(SpriteRecord& s, int offset, uint32_t value) {
    if (offset >= 0 && offset + 4 <= RECORD_BYTES)
        write_le32(bytes_of(s) + offset, value);
}

// ---- The update -----------------------------------------------------------------------------

void misc_update(SpriteRecord* s) {
    switch (s->m_Subtype) {
    case MISC_SPRITE_RISING_PUFF: update_puff(s); break;
    case MISC_SPRITE_REMOVED: release(s); break;
    case MISC_SPRITE_CRASH_PARTICLE: update_particle(s); break;
    case MISC_SPRITE_EXPLOSION_CLOUD: update_counter(s, CLOUD_COUNTER_STEP, 512, CLOUD_FRAMES); break;
    case MISC_SPRITE_SPLASH: update_counter(s, SPLASH_COUNTER_STEP, 1024, SPLASH_FRAMES); break;
    case MISC_SPRITE_EXPLOSION_FLARE: update_counter(s, FLARE_COUNTER_STEP, 256, FLARE_FRAMES); break;
    case MISC_SPRITE_FOUNTAIN_JET:
    case MISC_SPRITE_FOUNTAIN_JET_B: update_jet(s); break;
    case MISC_SPRITE_BALLOON: update_balloon(s); break;
    case MISC_SPRITE_DUCK: update_duck(s); break;
    // An unknown subtype cannot be animated or given a proper end, so it is logged and removed
    // instead of staying in the list.
    default:
        engine_log("Effects: sprite %d of subtype %d removed", int(s->m_Index), int(s->m_Subtype));
        invalidate_entity(s);
        sprite_remove(s);
        break;
    }
}

void misc_update_all() {
    uint16_t index = sprite_list_head(SPRITE_LIST_EFFECTS);
    // The step limit ends the walk even when the links of a damaged list form a circle.
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* s = sprite_get(index);
        // A sprite of another kind or list means the links have led out of the effects, so the
        // walk stops.
        if (s->m_Kind != SPRITE_KIND_EFFECT || s->m_List != SPRITE_LIST_EFFECTS)
            break;
        // Read before the update, which may release the sprite and its link with it.
        index = s->m_Next;
        misc_update(s);
    }
}

// ---- Creators -------------------------------------------------------------------------------

SpriteRecord* misc_create_rising_puff(int x, int y, int z) {
    const TileElement* surface = map_get_surface_element_at(x, y);
    // Refuses a puff below the ground; surface bases count 8 world units.
    if (surface == nullptr || z < tile_element_get_base(surface) * 8)
        return nullptr;
    SpriteRecord* s = make(MISC_SPRITE_RISING_PUFF, x, y, z);
    if (s != nullptr)
        misc_set_field_u16(*s, MISC_FIELD_ANIMATION, PUFF_COUNTER_START);
    return s;
}

SpriteRecord* misc_create_crash_particle(int x, int y, int z, int colour1, int colour2) {
    SpriteRecord* s = make(MISC_SPRITE_CRASH_PARTICLE, x, y, z);
    if (s == nullptr)
        return nullptr;
    // One random number supplies the fields below from overlapping groups of bits, so they are not
    // independent of each other.
    const uint32_t r = game_random();
    misc_set_field_u8(*s, MISC_FIELD_PARTICLE_COLOUR_1, uint8_t(colour1));
    misc_set_field_u8(*s, MISC_FIELD_PARTICLE_COLOUR_2, uint8_t(colour2));
    // At most 255 * 12 = 3060, which stays inside the animation loop ending at 3071.
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, uint16_t((r & 255) * 12));
    // A lifetime of 140 to 267 updates.
    misc_set_field_u16(*s, MISC_FIELD_PARTICLE_TICKS, uint16_t((r & 127) + 140));
    // Scales eight bits to a shape from 0 to 4: 255 * 5 = 1275, and 1275 >> 8 = 4.
    misc_set_field_u16(*s, MISC_FIELD_PARTICLE_SHAPE, uint16_t((((r >> 23) & 255) * 5) >> 8));
    // The horizontal speeds lie between -2 and just under 2 units per update; the vertical one
    // starts upward, from 1 to just under 2.
    misc_set_field_u32(*s, MISC_FIELD_PARTICLE_VELOCITY_X, uint32_t(int32_t(int16_t(r >> 16)) * 4));
    misc_set_field_u32(*s, PARTICLE_VELOCITY_Y, uint32_t(int32_t(int16_t(r & 0xFFFF)) * 4));
    misc_set_field_u32(*s, PARTICLE_VELOCITY_Z, uint32_t(65536 + ((r >> 8) & 65535)));
    return s;
}

SpriteRecord* misc_create_explosion_cloud(int x, int y, int z) {
    return make(MISC_SPRITE_EXPLOSION_CLOUD, x, y, z + 4);
}

SpriteRecord* misc_create_explosion_flare(int x, int y, int z) {
    return make(MISC_SPRITE_EXPLOSION_FLARE, x, y, z + 4);
}

SpriteRecord* misc_create_crash_splash(int x, int y, int z) { return make(MISC_SPRITE_SPLASH, x, y, z + 3); }

SpriteRecord* misc_create_balloon(int x, int y, int z, bool popped, int colour) {
    SpriteRecord* s = make(MISC_SPRITE_BALLOON, x, y, z);
    if (s == nullptr)
        return nullptr;
    misc_set_field_u16(*s, MISC_FIELD_BALLOON_POPPED, popped ? 1 : 0);
    misc_set_field_u8(*s, MISC_FIELD_BALLOON_COLOUR, uint8_t(colour));
    return s;
}

SpriteRecord* misc_create_duck(int target_x, int target_y) {
    const uint32_t r = game_random();
    // The same even offset of 0 to 30 is added to both coordinates, keeping a target given at a
    // tile corner inside that tile.
    const int d = int((r >> 8) & 30);
    const int tx = target_x + d;
    const int ty = target_y + d;
    const int e = int((r >> 16) & 63);
    int x = 0;
    int y = 0;
    // The low two bits are the flight direction, and the duck starts near the edge opposite to it.
    // Direction 0 flies -x, so it starts at the far x edge on the target's own y and reaches the
    // target in a straight line. The value e varies the start by up to 63 units.
    switch (r & 3) {
    case 0:
        x = MAP_LAST_COORDINATE - e;
        y = ty;
        break;
    case 1:
        x = tx;
        y = e;
        break;
    case 2:
        x = e;
        y = ty;
        break;
    default:
        x = tx;
        y = MAP_LAST_COORDINATE - e;
        break;
    }
    if (!map_coords_valid(tx, ty))
        return nullptr;
    SpriteRecord* s = make(MISC_SPRITE_DUCK, x, y, DUCK_FLYING_HEIGHT);
    if (s == nullptr)
        return nullptr;
    // Must come from the same two bits as the start edge above, or the duck would fly away from
    // its target.
    s->m_Orientation = uint8_t((r & 3) * 8);
    misc_set_field_u16(*s, MISC_FIELD_DUCK_TARGET_X, uint16_t(tx));
    misc_set_field_u16(*s, MISC_FIELD_DUCK_TARGET_Y, uint16_t(ty));
    duck_set_state(s, DUCK_STATE_FLYING_IN, 0);
    return s;
}

namespace {

// The direction is kept twice: as orientation and as the field that jet_state reads for the
// landing point. The creators for both jet kinds go through here and differ in subtype alone.
SpriteRecord* make_jet(uint8_t type, int x, int y, int z, int direction, int flags, int generation) {
    SpriteRecord* s = make(type, x, y, z);
    if (s == nullptr)
        return nullptr;
    s->m_Orientation = uint8_t((direction & 3) * 8);
    misc_set_field_u8(*s, MISC_FIELD_JET_DIRECTION, uint8_t(direction & 3));
    misc_set_field_u8(*s, MISC_FIELD_JET_FLAGS, uint8_t(flags));
    misc_set_field_u16(*s, MISC_FIELD_JET_GENERATION, uint16_t(generation));
    return s;
}

}  // namespace

SpriteRecord* misc_create_fountain_jet_a(int x, int y, int z, int direction, int flags, int generation) {
    return make_jet(MISC_SPRITE_FOUNTAIN_JET, x, y, z, direction, flags, generation);
}

SpriteRecord* misc_create_fountain_jet_b(int x, int y, int z, int direction, int flags, int generation) {
    return make_jet(MISC_SPRITE_FOUNTAIN_JET_B, x, y, z, direction, flags, generation);
}

// ---- Fountains ----------------------------------------------------------------------------

void fountain_start_jets_a(int x, int y, const TileElement* path) {
    start_jets(x, y, path, misc_create_fountain_jet_a);
}

void fountain_start_jets_b(int x, int y, const TileElement* path) {
    start_jets(x, y, path, misc_create_fountain_jet_b);
}

// Finds the fountains around the landing point and starts the next jets towards them. The flags
// are tested in a fixed order and the first match decides, so moving a test changes the behaviour
// of jets with several flags.
void fountain_jet_continue(SpriteRecord* jet) {
    if (jet == nullptr)
        return;
    JetState j = jet_state(*jet);
    const int h = jet->m_Z / 8;
    int mask = 0;
    // Bit b of the mask stands for direction b / 2 and side b & 1: bit 5 means direction 2 on side
    // 1.
    for (int i = 0; i < 8; ++i)
        if (fountain_at(j.m_X + JET_NEIGHBOUR_X[i], j.m_Y + JET_NEIGHBOUR_Y[i], h, ADDITION_JETS_A))
            mask |= 1 << i;
    if (mask == 0)
        return;
    const uint32_t r = game_random();
    auto follow = [&](int b, uint8_t flags, int generation) {
        // Keeps the seven pattern bits and replaces the side bit with that of the chosen fountain.
        misc_create_fountain_jet_a(j.m_X, j.m_Y, j.m_Z, b / 2, (flags & 0x7F) | ((b & 1) << 7), generation);
    };
    auto from_random_start = [&]() {
        int k = int(r & 7);
        // Looks from a random bit upward and wraps round to the first fountain present. With bits
        // 0 and 5 set and k = 6 it tries 6 and 7, then takes 0. The mask is not 0 here, so one is
        // found.
        for (int n = 0; n < 8; ++n, k = (k + 1) & 7) {
            if (mask & (1 << k)) {
                follow(k, j.m_Flags, j.m_Generation);
                return;
            }
        }
    };
    auto split = [&]() {
        // Splitting can start up to six jets at once, so the generation limit keeps the number
        // from growing without end. Generations 0 to 2 may split; their offspring of generation 3
        // do not.
        if (j.m_Generation > JET_SPLIT_GENERATION_MAX)
            return;
        // Removes both sides of the reverse direction: for direction 1 this is 2 ^ 4 = 6, so bits
        // 6 and 7, direction 3, are dropped and the water does not turn back.
        const int back = (2 * j.m_Direction) ^ 4;
        const int rest = mask & ~(3 << back);
        for (int b = 0; b < 8; ++b)
            if (rest & (1 << b))
                follow(b, j.m_Flags, j.m_Generation + 1);
    };
    const int own = 2 * j.m_Direction;
    if (j.m_Flags & FOUNTAIN_FLAG_NO_FOLLOW_UP)
        return;
    if (j.m_Flags & FOUNTAIN_FLAG_PREFER_STRAIGHT) {
        // Straight on along the same direction, side 0 first and then side 1. With neither present
        // the jet stops one time in five, else it splits or picks a fountain at random.
        if (mask & (1 << own)) {
            follow(own, j.m_Flags, j.m_Generation);
        } else if (mask & (1 << (own + 1))) {
            follow(own + 1, j.m_Flags, j.m_Generation);
        } else if ((r & 0xFFFF) >= JET_STOP_BELOW) {
            if (j.m_Flags & FOUNTAIN_FLAG_SPLIT)
                split();
            else
                from_random_start();
        }
        return;
    }
    if (j.m_Flags & FOUNTAIN_FLAG_TURN_BACK) {
        // Counts each reversal, so a jet going to and fro between two fountains ends: one that
        // already has generation 7 gets no follow-up.
        ++j.m_Generation;
        misc_set_field_u16(*jet, MISC_FIELD_JET_GENERATION, uint16_t(j.m_Generation));
        if (j.m_Generation > JET_GENERATION_MAX)
            return;
        const int back = own ^ 4;
        if (mask & (1 << back))
            follow(back, j.m_Flags, j.m_Generation);
        else if (mask & (1 << (back + 1)))
            follow(back + 1, j.m_Flags, j.m_Generation);
        return;
    }
    if (j.m_Flags & FOUNTAIN_FLAG_SPLIT) {
        split();
        return;
    }
    // Without one of the flags above, the jet goes on seven times in eight.
    if ((r & JET_GO_ON_BITS) != 0)
        from_random_start();
}

void fountain_jet_b_continue(SpriteRecord* jet) {
    if (jet == nullptr)
        return;
    JetState j = jet_state(*jet);
    // This kind looks at a single tile, the one at -x from the landing point, and its follow-ups
    // go in direction 0 with the side bit clear.
    if (!fountain_at(j.m_X + JET_NEIGHBOUR_X[0], j.m_Y + JET_NEIGHBOUR_Y[0], jet->m_Z / 8, ADDITION_JETS_B))
        return;
    const uint32_t r = game_random();
    auto follow = [&](int generation) {
        misc_create_fountain_jet_b(j.m_X, j.m_Y, j.m_Z, 0, j.m_Flags & 0x7F, generation);
    };
    auto split = [&]() {
        // Direction 2 is the reverse of 0, the one way these jets can go on, so splitting from it
        // would mean turning back.
        if (j.m_Generation <= JET_SPLIT_GENERATION_MAX && j.m_Direction != 2)
            follow(j.m_Generation + 1);
    };
    if (j.m_Flags & FOUNTAIN_FLAG_NO_FOLLOW_UP)
        return;
    if (j.m_Flags & FOUNTAIN_FLAG_PREFER_STRAIGHT) {
        if (j.m_Direction == 0)
            follow(j.m_Generation);
        else if ((r & 0xFFFF) >= JET_STOP_BELOW)
            (j.m_Flags & FOUNTAIN_FLAG_SPLIT) ? split() : follow(j.m_Generation);
        return;
    }
    if (j.m_Flags & FOUNTAIN_FLAG_TURN_BACK) {
        ++j.m_Generation;
        misc_set_field_u16(*jet, MISC_FIELD_JET_GENERATION, uint16_t(j.m_Generation));
        // Turning back is possible only from direction 2. The follow-up has direction 0, so it
        // ends the chain itself.
        if (j.m_Generation <= JET_GENERATION_MAX && j.m_Direction == 2)
            follow(j.m_Generation);
        return;
    }
    if (j.m_Flags & FOUNTAIN_FLAG_SPLIT) {
        split();
        return;
    }
    if ((r & JET_GO_ON_BITS) != 0)
        follow(j.m_Generation);
}

// ---- Ducks ----------------------------------------------------------------------------------

bool misc_spawn_ducks() {
    const uint32_t r = game_random();
    // Both coordinates are multiples of 32 from 2048 to 6112, so the trial tile lies in columns
    // and rows 64 to 191.
    const int x = 2048 + int((r >> 11) & 0xFE0);
    const int y = 2048 + int((r & 127) * 32);
    const TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr || (surface_element_get_ownership(surface) & OWNERSHIP_OWNED) == 0)
        return false;
    const int water = surface_element_get_water_level(surface);
    if (water == 0)
        return false;
    int same = 0;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            // The 10 units taken off shift the block back by one tile: from column 64 it covers
            // columns 63 to 69. More than half of its 49 tiles must have the same water level,
            // which rules out small ponds.
            const TileElement* s = map_get_surface_element_at(x - 10 + 32 * i, y - 10 + 32 * j);
            if (s != nullptr && surface_element_get_water_level(s) == water)
                ++same;
        }
    }
    if (same < DUCK_WATER_COUNT_MIN)
        return false;
    // Two to five ducks. The result is true once the place qualifies, even if sprites could not be
    // created for them.
    const int count = int(game_random() & 3) + 2;
    for (int i = 0; i < count; ++i) {
        const uint32_t t = game_random();
        misc_create_duck(x - 48 + int((t >> 16) & 127), y - 48 + int(t & 127));
    }
    return true;
}

void misc_ducks_quarter_month() {
    const uint8_t* water = plugin_slot_data(OBJECT_TYPE_WATER, 0);
    // The record length is tested before the flags byte is read; without a water object or with
    // its bit 0 clear, no ducks come.
    if (water == nullptr || plugin_slot_length(OBJECT_TYPE_WATER, 0) < OBJECT_RECORD_BYTES[OBJECT_TYPE_WATER] ||
        (water[WATER_FLAGS] & 1) == 0)
        return;
    for (int i = 0; i < DUCK_SPAWN_TRIES; ++i)
        if (misc_spawn_ducks())
            return;
}

int misc_duck_frame(const SpriteRecord& duck) {
    const uint8_t state = duck_state(duck);
    // There are five frame lists, so a higher state would index past the table; frame 0 is drawn
    // instead.
    if (state >= 5)
        return 0;
    const FrameList& list = DUCK_FRAME_LISTS[state];
    const int frame = misc_field_u16(duck, MISC_FIELD_DUCK_FRAME);
    // Also covers a frame of 0xFFFF, which duck_swim stores just before an action begins.
    if (frame >= list.m_Count || list.m_Frames[frame] == DUCK_FRAME_END)
        return 0;
    return list.m_Frames[frame];
}

void misc_remove_all_ducks() {
    // The walk reads each link before removing and is bounded, so a damaged list
    // cannot loop.
    uint16_t index = sprite_list_head(SPRITE_LIST_EFFECTS);
    for (int steps = 0; index != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(index);
        if (sprite->m_Kind != SPRITE_KIND_EFFECT)
            break;
        index = sprite->m_Next;
        if (sprite->m_Subtype == MISC_SPRITE_DUCK) {
            invalidate_entity_zoom0(sprite);
            sprite_remove(sprite);
        }
    }
}

// ---- Taps -----------------------------------------------------------------------------------

void misc_sprite_sounds(SpriteRecord* s) {
    if (s == nullptr || s->m_Kind != SPRITE_KIND_EFFECT || game_tick_is_paused())
        return;
    if (s->m_Subtype == MISC_SPRITE_DUCK) {
        play_sound_at_position(MISC_SOUND_DUCK, s->m_X, s->m_Y, s->m_Z);
        return;
    }
    if (s->m_Subtype != MISC_SPRITE_BALLOON || misc_field_u16(*s, MISC_FIELD_BALLOON_POPPED) != 0)
        return;
    // One balloon in eight, by sprite index, may dodge a tap. It jumps 15 units along x seven
    // times in eight, to the side given by the top bit of the random number, and stays whole;
    // otherwise it pops like the rest.
    if ((s->m_Index % 8) == 0) {
        const uint32_t r = game_random();
        if (r & BALLOON_DODGE_BITS) {
            move_to(s, s->m_X + (int32_t(r) < 0 ? -BALLOON_DODGE : BALLOON_DODGE), s->m_Y, s->m_Z);
            return;
        }
    }
    // The same three steps as when a balloon reaches its popping height: update_balloon sees the
    // mark and plays the burst from counter 0.
    misc_set_field_u16(*s, MISC_FIELD_BALLOON_POPPED, 1);
    misc_set_field_u16(*s, MISC_FIELD_ANIMATION, 0);
    play_sound_at_position(MISC_SOUND_BALLOON_POP, s->m_X, s->m_Y, s->m_Z);
}
