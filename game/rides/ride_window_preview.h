#pragma once
// What a ride's window shows beyond its fields: the mechanic to zoom to, the tab icons and
// the vehicle previews. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"
#include "game/rides/ride_window_preview_types.h"

struct ObjectPreviewRecord;

struct RideWindowData;

void ride_get_mechanic_locator(int ride, RideMechanicResult* result);
extern const RidePreviewAreaRect g_RidePreviewAreas[RIDE_PREVIEW_AREA_COUNT];
using RidePreviewSink = void (*)(void* user, const RidePreviewDraw& draw);

// What the preview of the kind (1 the vehicle tab, 4 the colour tab) draws for the ride the
// record was filled for, in drawing order; nothing for other kinds or a free slot.
void ride_window_preview_draws(const RideWindowData& record, int kind, RidePreviewSink sink, void* user);
// Advances the preview's clock and frame count, creates the preview view on the first
// call, clears the kind's areas and draws them. The view is left at its full 512 x 512.
void ride_window_render_vehicle_preview(RideWindowData* record, int kind, float seconds);
// Releases the record's preview view, if it has one.
void ride_window_release_preview(RideWindowData* record);

// The icon of ride window tab `m_Kind` (0 to 9) of the ride in the record's colour-entry
// byte, animated from `time` (1/32 s) when asked; other kinds get the default image.
void ride_button_image(ObjectPreviewRecord* record, int animated, uint32_t time);
// The other window icons (kinds 0 to 6), animated likewise.
void ride_button_image_misc(ObjectPreviewRecord* record, int animated, uint32_t time);
