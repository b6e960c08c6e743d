#pragma once
// The painter of guests and staff.
struct SpriteRecord;

// Paints nothing yet: the people's images come with their animations.
void paint_peep(const SpriteRecord* person, int z, int direction);
