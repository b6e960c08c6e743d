#pragma once
// The ride selector's picture of a ride that runs on track: a short straight run of its own
// track model with a train of its own cars on it, each in its first colours, so that rides
// of one kind of car still look apart by their track. The colours are put into the picture
// (the selector draws it without remapping), the track's and the cars' each from their own
// presets. Boats on open water float on a patch of it.
#include <cstdint>

#include "tools/assetgen/ContentImages.h"

struct ContentRosterRow;

// Whether the row's picture is its track and train: a row of cars whose first ride type has
// a track model.
bool content_ride_preview_has_track(const ContentRosterRow& row);

// The picture, centred in the selection list's frame (CONTENT_RIDE_OBJECT_PREVIEW_SIZE),
// scaled up to fill it. Its colours hold no remap colour: the track's are the ride type's
// first track colour preset, the cars' the row's first colour preset.
ContentPicture content_ride_track_preview(const ContentRosterRow& row);

// The picture's remap colours put in ride colours `main`, `additional` and `third`: the
// selector shows a picture unremapped.
void content_ride_preview_bake(ContentPicture& p, int main, int additional, int third);

// The palette index of shade `shade` (0-11) of ride colour `colour` (0-31) as a picture
// that is not remapped shows it: the nearest colour outside the remap ranges and the water
// cycles.
uint8_t content_ride_preview_colour(int colour, int shade);
