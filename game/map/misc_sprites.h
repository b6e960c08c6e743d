#pragma once
// Effect sprites (kind 2, on the effects list): smoke puffs, crash debris, explosions,
// splashes, the jets of jumping fountains, released balloons and ducks; their creators,
// their per-tick update, the tap reaction and the quarter-month ducks. Litter (kind 3)
// is game/map/litter.h; the painters of both are game/paint/paint_misc.h. The kind's
// fields have fixed offsets in the 256-byte record: the pool is saved with the park.
// Main thread only.
#include <cstdint>

struct SpriteRecord;
struct TileElement;

// The subtype byte of an effect sprite.
enum MiscSpriteType : uint8_t {
    MISC_SPRITE_RISING_PUFF = 0,
    MISC_SPRITE_REMOVED = 1,  // removed by its first update
    MISC_SPRITE_CRASH_PARTICLE = 2,
    MISC_SPRITE_EXPLOSION_CLOUD = 3,
    MISC_SPRITE_SPLASH = 4,
    MISC_SPRITE_EXPLOSION_FLARE = 5,
    MISC_SPRITE_FOUNTAIN_JET = 6,
    MISC_SPRITE_BALLOON = 7,
    MISC_SPRITE_DUCK = 8,
    MISC_SPRITE_FOUNTAIN_JET_B = 9,
};
constexpr int MISC_SPRITE_TYPE_COUNT = 10;

constexpr int LITTER_FIELD_CREATION_TICK = 36;  // u32: scenario tick counter when dropped

// Kind-specific fields (byte offsets in the record).
enum : int {
    MISC_FIELD_ANIMATION = 38,       // u16 for every type; most paint its high byte
    MISC_FIELD_PUFF_RISE = 36,       // u16
    MISC_FIELD_PARTICLE_TICKS = 36,  // u16 ticks left
    MISC_FIELD_PARTICLE_COLOUR_1 = 44,
    MISC_FIELD_PARTICLE_COLOUR_2 = 45,
    MISC_FIELD_PARTICLE_SHAPE = 46,       // u16, 0-4
    MISC_FIELD_PARTICLE_FRACTION_X = 48,  // u16 each: x, y, z
    MISC_FIELD_PARTICLE_VELOCITY_X = 56,  // i32 each, 1/65536 units a tick: x, y, z at 56, 60, 64
    MISC_FIELD_JET_ACCUMULATOR = 38,      // u8
    MISC_FIELD_JET_FRAME = 39,            // u8
    MISC_FIELD_JET_DIRECTION = 46,        // u8, 0-3
    MISC_FIELD_JET_FLAGS = 47,            // u8
    MISC_FIELD_JET_GENERATION = 70,       // u16
    MISC_FIELD_BALLOON_POPPED = 36,       // u16, 0 or 1
    MISC_FIELD_BALLOON_COLOUR = 44,
    MISC_FIELD_DUCK_FRAME = 38,     // u16 position in the state's frame list
    MISC_FIELD_DUCK_TARGET_X = 48,  // u16 each: x, y
    MISC_FIELD_DUCK_TARGET_Y = 50,
    MISC_FIELD_DUCK_STATE = 72,  // u8, 0-4
};

// Fountain jet flags.
enum : uint8_t {
    FOUNTAIN_FLAG_EARLY_FOLLOW_UP = 0x01,
    FOUNTAIN_FLAG_PREFER_STRAIGHT = 0x02,
    FOUNTAIN_FLAG_SPLIT = 0x04,
    FOUNTAIN_FLAG_NO_FOLLOW_UP = 0x08,
    FOUNTAIN_FLAG_TURN_BACK = 0x10,
    FOUNTAIN_FLAG_SIDE = 0x80,
};

enum : uint8_t {
    DUCK_STATE_FLYING_IN = 0,
    DUCK_STATE_SWIMMING = 1,
    DUCK_STATE_DRINKING = 2,
    DUCK_STATE_DIVING = 3,
    DUCK_STATE_FLYING_OUT = 4,
};

constexpr int MISC_SOUND_SPLASH = 17;
constexpr int MISC_SOUND_BALLOON_POP = 33;
constexpr int MISC_SOUND_DUCK = 38;
constexpr int DUCK_FLYING_HEIGHT = 496;
constexpr int DUCK_SPAWN_TRIES = 100;

// Reads and writes of the kind's fields.
uint8_t misc_field_u8(const SpriteRecord& sprite, int offset);
uint16_t misc_field_u16(const SpriteRecord& sprite, int offset);
uint32_t misc_field_u32(const SpriteRecord& sprite, int offset);
void misc_set_field_u8(SpriteRecord& sprite, int offset, uint8_t value);
void misc_set_field_u16(SpriteRecord& sprite, int offset, uint16_t value);
void misc_set_field_u32(SpriteRecord& sprite, int offset, uint32_t value);

// Every effect sprite's update for one tick (tick slot misc_update_all). The next link is
// read before a handler runs, so a handler may remove its sprite; a subtype of 10 or more
// (a damaged park) is removed with a log line.
void misc_update_all();
void misc_update(SpriteRecord* sprite);

// ---- Creators -------------------------------------------------------------------------------
// Each takes a slot for the effects list and returns it; null (nothing made) when no slot
// is free or the point lies off the map.

// Only at or above the base of the tile's surface; its counter starts at 256.
SpriteRecord* misc_create_rising_puff(int x, int y, int z);
SpriteRecord* misc_create_crash_particle(int x, int y, int z, int colour1, int colour2);
SpriteRecord* misc_create_explosion_cloud(int x, int y, int z);  // at z + 4
SpriteRecord* misc_create_explosion_flare(int x, int y, int z);  // at z + 4
SpriteRecord* misc_create_crash_splash(int x, int y, int z);     // at z + 3
SpriteRecord* misc_create_balloon(int x, int y, int z, bool popped, int colour);
// A duck flying in from a map edge towards (target x, target y) and a little beyond.
SpriteRecord* misc_create_duck(int target_x, int target_y);
SpriteRecord* misc_create_fountain_jet_a(int x, int y, int z, int direction, int flags, int generation);
SpriteRecord* misc_create_fountain_jet_b(int x, int y, int z, int direction, int flags, int generation);

// ---- Fountains ----------------------------------------------------------------------------

// Starts the jets of a jumping fountain on the path of tile (x, y) by the pattern of the
// moment (the tick counter's bits 11-13).
void fountain_start_jets_a(int x, int y, const TileElement* path);
void fountain_start_jets_b(int x, int y, const TileElement* path);
// A jet's follow-up towards the next fountain, by its flags.
void fountain_jet_continue(SpriteRecord* jet);
void fountain_jet_b_continue(SpriteRecord* jet);

// ---- Ducks ----------------------------------------------------------------------------------

// One try: 2 to 5 ducks on open water of an owned tile chosen at random; true when made.
bool misc_spawn_ducks();
// The quarter-month date job: with a water object that allows ducks, up to 100 tries.
void misc_ducks_quarter_month();
// The sprite frame a duck shows: its state's frame list at its position (0 past the list).
int misc_duck_frame(const SpriteRecord& duck);
// Removes every duck (park start, front-end restore).
void misc_remove_all_ducks();

// ---- Taps -----------------------------------------------------------------------------------

// The reaction to the player tapping an effect sprite: a duck quacks; a balloon may dodge
// (every eighth sprite index, by chance) or pops. Nothing while the game is paused.
void misc_sprite_sounds(SpriteRecord* sprite);
