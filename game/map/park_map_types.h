#pragma once
// The park map's record, which the map window reads after every operation, its modes (land:
// the people dotted; rides: the trains) and its limits.
#include <cstdint>

enum : int32_t {
    PARK_MAP_MODE_LAND = 0,
    PARK_MAP_MODE_RIDES = 1,
};

constexpr int PARK_MAP_SIZE = 512;
constexpr int PARK_MAP_ROWS_PER_UPDATE = 16;
constexpr uint8_t PARK_MAP_BACKGROUND = 10;
constexpr int PARK_MAP_LEGEND_COLOURS = 8;
// Rectangles a picture names as changed from the one before; more changes widen the last.
constexpr int PARK_MAP_CHANGE_RECTS = 8;

// Dot colours.
enum : uint8_t {
    PARK_MAP_DOT_PERSON = 20,
    PARK_MAP_DOT_HIGHLIGHT_OFF = 21,
    PARK_MAP_DOT_STAFF = 132,
    PARK_MAP_DOT_GUEST = 172,
    PARK_MAP_DOT_CAR = 171,
};

// Returned to the map screen by every operation; the renderer places the bitmap and the
// marker of the main view from it.
struct ParkMapRecord {
    int32_t m_Mode;
    int32_t m_Display[8];                          // the map screen's fields, set on opening
    uint8_t m_Legend[PARK_MAP_LEGEND_COLOURS][3];  // each ride group's colour, red, green, blue as the palette
    int32_t m_View;                                // the drawing surface, -1 none
    uint8_t m_Open;
    uint8_t m_InGame;
    float m_CentreX;  // the image point (pixels, 0 to 512) at the widget's centre: the scroll
    float m_CentreY;
    float m_Scale;
    uint8_t m_RotationChanged;
    int32_t m_WidgetX;
    int32_t m_WidgetY;
    int32_t m_DisplayWidth;  // the widget's size
    int32_t m_DisplayHeight;
    int32_t m_MarkerX;  // image pixels
    int32_t m_MarkerY;
    int32_t m_MarkerHalfWidth;
    int32_t m_MarkerHalfHeight;
    // The picture's pixels outside these (first and last column, first and last row) are all
    // PARK_MAP_BACKGROUND; the first column past the last when every pixel is. The whole
    // picture until one is composed.
    int32_t m_PictureColumns[2] = {0, PARK_MAP_SIZE - 1};
    int32_t m_PictureRows[2] = {0, PARK_MAP_SIZE - 1};
    // The picture the surface's bitmap holds: a number new with each picture composed (0 before
    // the first), and where it differs from the picture numbered one less, as rectangles of
    // column, row, width, height; a count of -1 when it is new as a whole.
    uint32_t m_PictureStamp = 0;
    int32_t m_PictureChangeCount = -1;
    int32_t m_PictureChanges[PARK_MAP_CHANGE_RECTS][4] = {};
};
