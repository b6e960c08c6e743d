#pragma once
// The painters of effect sprites and litter. The tile painter calls them for each such
// sprite on a painted tile with the session's origin at the sprite's position, its z and
// its orientation seen from the view ((orientation + 8 x view rotation) mod 32). Litter,
// crash particles, fountain jets and ducks are drawn only at zoom level 0.
#include <cstdint>

struct SpriteRecord;

// Litter types 0-11 (others are not drawn).
constexpr int LITTER_TYPE_COUNT = 12;

void paint_litter(const SpriteRecord* litter, int z, int orientation);

void paint_misc_rising_puff(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_none(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_crash_particle(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_explosion_cloud(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_splash(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_explosion_flare(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_fountain_jet(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_balloon(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_duck(const SpriteRecord* sprite, int z, int orientation);
void paint_misc_fountain_jet_b(const SpriteRecord* sprite, int z, int orientation);

// The painter of the sprite's subtype; a subtype of 10 or more draws nothing (logged once).
void paint_misc_sprite(const SpriteRecord* sprite, int z, int orientation);
