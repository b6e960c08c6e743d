#pragma once
// The ride window's preview records: the mechanic's locator answer and the areas and draws of
// the vehicle preview.
#include <cstdint>
#include "game/core/locator_types.h"

constexpr int RIDE_MECHANIC_TEXT_BYTES = 256;

// Found 1 with the mechanic as a person locator; found 0 with the
// text that says why there is nothing to show.
struct RideMechanicResult {
    uint8_t m_Found;
    Locator m_Locator;
    char m_Text[RIDE_MECHANIC_TEXT_BYTES];
};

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

// One image of a preview at (x, y) of its area, with the third colour of a three-colour car.
struct RidePreviewDraw {
    int m_Area;
    uint32_t m_Image;
    int32_t m_X;
    int32_t m_Y;
    uint32_t m_ThirdColour;
};
