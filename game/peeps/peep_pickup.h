#pragma once
// The pick-up of a person by the player.

// Puts a picked-up person back where it was taken from; nothing when nobody is held.
void peep_pickup_cancel();
