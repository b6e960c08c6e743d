#pragma once
// Guest trails: the recorded path of each person, kept in the trail store that follows
// the game state in park files.
struct SpriteRecord;

// Empties the trail record of a person whose sprite is being removed.
void guest_trail_clear(SpriteRecord* sprite);
// Empties the whole trail store (start-up, new parks).
void guest_trails_reset();
