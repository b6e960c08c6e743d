#pragma once
// The park map image: the whole park as a 512 x 512 diamond of palette indices, each tile
// two pixels side by side, turned with the main view. Drawn 16 tile rows a frame; each
// frame the picture is the image with the people (land map) or trains (ride map) dotted
// onto a copy, and a marker of the main view. The map window reads the record every
// operation returns. Main thread only.
#include <cstdint>

#include "game/map/park_map_types.h"

constexpr int PARK_MAP_SIZE = 512;
constexpr int PARK_MAP_ROWS_PER_UPDATE = 16;
constexpr uint8_t PARK_MAP_BACKGROUND = 10;
constexpr int PARK_MAP_LEGEND_COLOURS = 8;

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
};

const ParkMapRecord* park_map_open(int width, int height, float scale);
// Releases the view the map draws on and clears the open flag; nothing when closed.
void park_map_close();
const ParkMapRecord* park_map_set_mode(int mode);
const ParkMapRecord* park_map_set_view(int width, int height, float scale);
const ParkMapRecord* park_map_set_scale(float scale);
// Scroll -= (dx, dy), each kept within 0 to 512.
const ParkMapRecord* park_map_scroll(float dx, float dy);
void park_map_create_surface();
void park_map_clear_image();
// Draws the next 16 rows while the map is open (every frame).
void park_map_update();
// Composes the frame's picture (widget at x, y) into the surface view's bitmap.
const ParkMapRecord* park_map_draw_overlay(int x, int y);
// A widget point as a map position (tile corner, world units) and the land height there;
// always 1.
int park_map_screen_to_tile(int x, int y, int* tile_x, int* tile_y, int* height);
// The dots onto a picture of 512 x 512.
void park_map_draw_peeps(uint8_t* picture);
void park_map_draw_vehicles(uint8_t* picture);

// At start-up: no image state, the row marker -1.
void park_map_reset_image_state();

// The image, and the next tile row to draw (-1 before the first opening).
const uint8_t* park_map_image();
int park_map_next_row();
const ParkMapRecord& park_map_record();
// A tile's two pixels in the image for the rotation: row, and the first of two columns.
void park_map_tile_pixel(int tile_x, int tile_y, int rotation, int* row, int* column);
