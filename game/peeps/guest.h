#pragma once
// Guests as the park creates them and as a completed scenario makes them cheer.
struct SpriteRecord;

// A new guest at a world position, outside the park and falling; null when fewer than
// 400 sprite slots are free. Counts it among the guests heading for the park.
SpriteRecord* guest_create(int x, int y, int z);

// On scenario completion the guests cheer.
void peep_applaud_scenario_complete();
