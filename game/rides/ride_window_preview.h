#pragma once
// What a ride's window shows beyond its fields: the mechanic to zoom to, the tab icons and
// the vehicle previews. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"

struct ObjectPreviewRecord;

struct RideWindowData;

constexpr int RIDE_MECHANIC_TEXT_BYTES = 256;

// Found 1 with the mechanic as a person locator; found 0 with the
// text that says why there is nothing to show.
struct RideMechanicResult {
    uint8_t m_Found;
    Locator m_Locator;
    char m_Text[RIDE_MECHANIC_TEXT_BYTES];
};

void ride_get_mechanic_locator(int ride, RideMechanicResult* result);

// The window's off-screen preview view: 512 x 512, with four drawing areas packed one
// after another in its bitmap (each its own image, rows its width rounded up to 4 apart).
constexpr int RIDE_PREVIEW_VIEW_SIZE = 512;
enum RidePreviewArea : int {
    RIDE_PREVIEW_TRAINS = 0,    // 300 x 40: a row of cars per train
    RIDE_PREVIEW_TRACK = 1,     // 66 x 44: the track of the chosen scheme, or the stall's item
    RIDE_PREVIEW_VEHICLE = 2,   // 66 x 44: the chosen car turning
    RIDE_PREVIEW_ENTRANCE = 3,  // 66 x 44: the entrance style
    RIDE_PREVIEW_AREA_COUNT = 4,
};
struct RidePreviewAreaRect {
    int32_t m_Offset;
    int32_t m_Width;
    int32_t m_Height;
};
extern const RidePreviewAreaRect g_RidePreviewAreas[RIDE_PREVIEW_AREA_COUNT];

// One image of a preview at (x, y) of its area, with the third colour of a three-colour car.
struct RidePreviewDraw {
    int m_Area;
    uint32_t m_Image;
    int32_t m_X;
    int32_t m_Y;
    uint32_t m_ThirdColour;
};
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
