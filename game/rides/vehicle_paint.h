#pragma once
// The painter of vehicle sprites.
struct SpriteRecord;

// Paints nothing yet: vehicle images come with the vehicle painters.
void vehicle_paint(const SpriteRecord* vehicle, int z, int direction);
