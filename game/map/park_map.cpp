// The park map image.
#include "game/map/park_map.h"

#include <cstring>
#include <utility>
#include <vector>

#include "game/core/game_interface.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "game/paint/palette.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

extern uint16_t g_ListWindowFlags;

namespace {

constexpr int TILES = MAP_TILE_COLUMNS;
constexpr int LAST_TILE = TILES - 1;
constexpr int WORLD_LAST = MAP_WORLD_SIZE - 1;
constexpr int IMAGE_LAST = PARK_MAP_SIZE - 1;
constexpr int NO_ROTATION = 255;
constexpr int SURFACE_STYLES = 14;
constexpr int32_t DISPLAY_FIELDS[8] = {1, 2049, 0, 0, 1, 2049, 1, 0};
constexpr int32_t SURFACE_CENTRE = 4112;
constexpr uint16_t HIGHLIGHT_GUESTS = 0x0002;
constexpr uint16_t HIGHLIGHT_STAFF = 0x0008;
constexpr uint16_t BLINK_PHASE = 0x8000;
constexpr uint16_t SPRITE_FLAG_HIGHLIGHT = 0x0200;
constexpr int16_t OFF_MAP = int16_t(0x8000);
constexpr int SPRITE_WALK_LIMIT = 15000;

// Colour pairs: the first pixel in the low byte.
constexpr uint16_t SURFACE_COLOURS[SURFACE_STYLES] = {0x4949, 0x2828, 0x6C6C, 0x0C0C, 0x3E3E, 0x0A10, 0x496C,
                                                      0x8D8D, 0xAC0A, 0x360A, 0xA20A, 0x660A, 0x6F6F, 0xDEDE};
constexpr uint16_t WATER_COLOUR = 0xC3C3;
constexpr uint16_t RIDE_MAP_BASE = 0x0D0D;
constexpr uint16_t RIDE_MAP_WATER = 0xC2C2;
constexpr uint16_t RIDE_MAP_PATH = 0x0E0E;
constexpr uint16_t RIDE_GROUP_COLOURS[PARK_MAP_LEGEND_COLOURS] = {0x3D3D, 0x2A2A, 0x1414, 0xD1D1,
                                                                  0x8888, 0x6666, 0x3737, 0xA1A1};

struct Overlay {
    uint16_t m_Mask;
    uint16_t m_Value;
};
// By element kind: colour = value | (colour & mask).
constexpr Overlay LAND_OVERLAYS[TILE_ELEMENT_KIND_COUNT] = {
    {0xFFFF, 0},       // surface
    {0, 0x1111},       // footpath
    {0x00FF, 0xB700},  // track
    {0xFF00, 0x0063},  // small scenery
    {0, 0xBABA},       // entrance
    {0xFFFF, 0},       // wall
    {0, 0x6363},       // large scenery
    {0xFFFF, 0},       // banner
};

uint8_t s_Image[PARK_MAP_SIZE * PARK_MAP_SIZE];
uint8_t s_Picture[PARK_MAP_SIZE * PARK_MAP_SIZE];
// The pixels written since a picture was last cleared lie inside: first and last column, first
// and last row (empty, first past last, when none were).
struct PixelBounds {
    int m_Column0 = PARK_MAP_SIZE, m_Column1 = -1, m_Row0 = PARK_MAP_SIZE, m_Row1 = -1;
    void Add(int column0, int column1, int row0, int row1) {
        m_Column0 = column0 < m_Column0 ? column0 : m_Column0;
        m_Column1 = column1 > m_Column1 ? column1 : m_Column1;
        m_Row0 = row0 < m_Row0 ? row0 : m_Row0;
        m_Row1 = row1 > m_Row1 ? row1 : m_Row1;
    }
};
PixelBounds s_ImageBounds;
PixelBounds s_PictureBounds;

// The picture is kept from frame to frame and only what changed is written again: the dots'
// pixels, and the image's pixels that a redrawn row changed, into the picture and then, where
// they differ, into the surface's bitmap, which therefore always holds the last picture whole.
// Per image row, the first and last column changed (first past last when none).
struct RowSpans {
    int16_t m_First[PARK_MAP_SIZE];
    int16_t m_Last[PARK_MAP_SIZE];
    bool m_Any = true;  // false only while every row is empty
    RowSpans() { Clear(); }
    void Clear() {
        if (!m_Any)
            return;
        for (int r = 0; r < PARK_MAP_SIZE; ++r) {
            m_First[r] = PARK_MAP_SIZE;
            m_Last[r] = -1;
        }
        m_Any = false;
    }
    void Add(int row, int first, int last) {
        m_Any = true;
        if (first < m_First[row])
            m_First[row] = int16_t(first);
        if (last > m_Last[row])
            m_Last[row] = int16_t(last);
    }
    bool Empty(int row) const { return m_Last[row] < m_First[row]; }
};
RowSpans s_ImageChanges;    // the image since the last picture
RowSpans s_PictureChanges;  // the bitmap, while a picture is composed
// The pixels the last picture's dots cover, and this one's, in the order drawn: each the pixel
// (row * size + column) with its colour above DOT_COLOUR_SHIFT.
constexpr int DOT_COLOUR_SHIFT = 24;
constexpr uint32_t DOT_PIXEL = (1u << DOT_COLOUR_SHIFT) - 1;
std::vector<uint32_t> s_Dots;
std::vector<uint32_t> s_NewDots;
bool s_DotsRecorded = false;
// The next picture is composed whole: nothing shown yet, the image cleared, or the surface
// not the one last written.
bool s_Whole = true;
struct Shown {
    const IndexedBitmap* m_Bitmap = nullptr;
    const uint8_t* m_Pixels = nullptr;
    int32_t m_Pitch = 0;
    int m_View = -1;
};
Shown s_Shown;
// Never reused in a run: a renderer that holds picture n knows whether it may take n + 1's changes.
uint32_t s_Stamp = 0;
// Clean rows up to this many between changed ones are sent with them as one rectangle.
constexpr int CHANGE_GAP_ROWS = 8;
int s_Row = -1;
int s_LastRotation = NO_ROTATION;
// No surface until the first opening: a zeroed record would name view 0, the main view, and
// the opening would give that view back.
ParkMapRecord closed_record() {
    ParkMapRecord record{};
    record.m_View = -1;
    return record;
}
ParkMapRecord s_Record = closed_record();

float clamp_scroll(float v) { return v < 0.0f ? 0.0f : (v > float(PARK_MAP_SIZE) ? float(PARK_MAP_SIZE) : v); }
int clamp_int(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

GameViewList* view_list() { return g_GameInterface ? g_GameInterface->GetViewList() : nullptr; }

int ride_group(int ride_type) {
    switch (ride_type) {
    case 28:
    case 29: return 1;
    case 30:
    case 31: return 2;
    case 32:
    case 34: return 3;
    case 35: return 4;
    case 48: return 5;
    case 45: return 6;
    case 36: return 7;
    default: return 0;
    }
}

uint16_t ride_colour(int ride_index) {
    const Ride* ride = ride_get_used(ride_index);
    return RIDE_GROUP_COLOURS[ride != nullptr ? ride_group(ride->m_Type) : 0];
}

// World (x, y) turned by the view rotation.
void turn_world(int x, int y, int rotation, int* d, int* e) {
    switch (rotation & 3) {
    case 0: *d = x, *e = y; break;
    case 1: *d = y, *e = WORLD_LAST - x; break;
    case 2: *d = WORLD_LAST - x, *e = WORLD_LAST - y; break;
    default: *d = WORLD_LAST - y, *e = x; break;
    }
}

// The tile of turned row a, position k.
void unturn_tile(int a, int k, int rotation, int* tx, int* ty) {
    switch (rotation & 3) {
    case 0: *tx = a, *ty = k; break;
    case 1: *tx = LAST_TILE - k, *ty = a; break;
    case 2: *tx = LAST_TILE - a, *ty = LAST_TILE - k; break;
    default: *tx = k, *ty = LAST_TILE - a; break;
    }
}

void main_view_centre(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (GameViewList* views = view_list())
        views->GetViewCentre(0, x, y);
}

void main_view_marker_point(int rotation, int* column, int* row) {
    int cx = 0;
    int cy = 0;
    main_view_centre(&cx, &cy);
    int d = 0;
    int e = 0;
    turn_world(clamp_int(cx, 0, WORLD_LAST), clamp_int(cy, 0, WORLD_LAST), rotation, &d, &e);
    *column = (e >> 5) - (d >> 5) + 255;
    *row = IMAGE_LAST - (e >> 5) - (d >> 5);
}

uint16_t land_colour(int x, int y) {
    const TileElement* surface = nullptr;
    uint16_t colour = 0;
    for (const TileElement* e = map_get_first_element_at(x, y); e != nullptr;
         e = map_next_element(const_cast<TileElement*>(e))) {
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE && surface == nullptr) {
            surface = e;
            const int style = surface_element_get_style(e);
            colour = surface_element_get_water_level(e) != 0 ? WATER_COLOUR
                                                             : SURFACE_COLOURS[style < SURFACE_STYLES ? style : 0];
            if ((surface_element_get_ownership(e) & OWNERSHIP_OWNED) == 0)
                colour = uint16_t((colour & 0xFF00) | PARK_MAP_BACKGROUND);
            continue;
        }
        if (kind < TILE_ELEMENT_KIND_COUNT)
            colour = uint16_t(LAND_OVERLAYS[kind].m_Value | (colour & LAND_OVERLAYS[kind].m_Mask));
    }
    return colour;
}

uint16_t ride_map_colour(int x, int y) {
    uint16_t base = RIDE_MAP_BASE;
    bool overlaid = false;
    uint16_t overlay = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        switch (tile_element_get_kind(e)) {
        case TILE_ELEMENT_KIND_SURFACE:
            base = surface_element_get_water_level(e) != 0 ? RIDE_MAP_WATER : RIDE_MAP_BASE;
            if ((surface_element_get_ownership(e) & OWNERSHIP_OWNED) == 0)
                base = uint16_t((base & 0xFF00) | PARK_MAP_BACKGROUND);
            break;
        case TILE_ELEMENT_KIND_PATH:
            overlay = RIDE_MAP_PATH;
            overlaid = true;
            break;
        case TILE_ELEMENT_KIND_TRACK:
            overlay = ride_colour(track_element_get_ride(e));
            overlaid = true;
            break;
        case TILE_ELEMENT_KIND_ENTRANCE:
            if (entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE) {
                overlay = ride_colour(entrance_element_get_ride(e));
                overlaid = true;
            }
            break;
        default: break;
        }
    }
    return overlaid ? overlay : base;
}

void draw_row(int a, int rotation) {
    const int limit = map_get_playable_limit();
    int first = TILES, last = -1;
    for (int k = 0; k < TILES; ++k) {
        int tx = 0;
        int ty = 0;
        unturn_tile(a, k, rotation, &tx, &ty);
        if (tx == 0 || ty == 0 || tx * MAP_TILE_SIZE >= limit || ty * MAP_TILE_SIZE >= limit)
            continue;
        const int x = tx * MAP_TILE_SIZE;
        const int y = ty * MAP_TILE_SIZE;
        const uint16_t colour = s_Record.m_Mode == PARK_MAP_MODE_RIDES ? ride_map_colour(x, y) : land_colour(x, y);
        uint8_t* p = s_Image + (a + k) * PARK_MAP_SIZE + (255 - a + k);
        if (p[0] != uint8_t(colour) || p[1] != uint8_t(colour >> 8)) {
            p[0] = uint8_t(colour);
            p[1] = uint8_t(colour >> 8);
            s_ImageChanges.Add(a + k, 255 - a + k, 256 - a + k);
        }
        first = k < first ? k : first;
        last = k;
    }
    // Tile k of the row sits at row a + k, columns 255 - a + k and the next.
    if (last >= 0)
        s_ImageBounds.Add(255 - a + first, 256 - a + last, a + first, a + last);
}

void fill_legend() {
    for (int i = 0; i < PARK_MAP_LEGEND_COLOURS; ++i) {
        const PaletteEntry& c = game_palette[RIDE_GROUP_COLOURS[i] & 0xFF];
        s_Record.m_Legend[i][0] = c.m_Red;
        s_Record.m_Legend[i][1] = c.m_Green;
        s_Record.m_Legend[i][2] = c.m_Blue;
    }
}

void release_surface() {
    if (GameViewList* views = view_list(); views != nullptr && s_Record.m_View >= 0)
        views->ReleaseView(s_Record.m_View);
    s_Record.m_View = -1;
    s_Whole = true;
}

// A dot of `size` pixels square, kept inside the picture.
void dot(uint8_t* picture, int column, int row, int size, uint8_t colour) {
    if (size == 1 && column >= 0 && column < PARK_MAP_SIZE && row >= 0 && row < PARK_MAP_SIZE) {
        // Nearly every dot: one pixel inside the picture.
        const uint32_t at = uint32_t(row * PARK_MAP_SIZE + column);
        picture[at] = colour;
        if (picture == s_Picture) {
            s_PictureBounds.Add(column, column, row, row);
            if (s_DotsRecorded)
                s_NewDots.push_back(at | uint32_t(colour) << DOT_COLOUR_SHIFT);
        }
        return;
    }
    if (picture == s_Picture)
        s_PictureBounds.Add(column, column + size - 1, row, row + size - 1);
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx) {
            const int c = column + dx;
            const int r = row + dy;
            if (c >= 0 && c < PARK_MAP_SIZE && r >= 0 && r < PARK_MAP_SIZE) {
                picture[r * PARK_MAP_SIZE + c] = colour;
                if (s_DotsRecorded)
                    s_NewDots.push_back(uint32_t(r * PARK_MAP_SIZE + c) | uint32_t(colour) << DOT_COLOUR_SHIFT);
            }
        }
}

void draw_dots() {
    s_NewDots.clear();
    s_DotsRecorded = true;
    if (s_Record.m_Mode == PARK_MAP_MODE_RIDES)
        park_map_draw_vehicles(s_Picture);
    else
        park_map_draw_peeps(s_Picture);
    s_DotsRecorded = false;
}

// The picture's pixel into the bitmap's drawing area where it differs, noted.
inline void show_pixel(uint8_t* area, int32_t pitch, int row, int column) {
    uint8_t& shown = area[size_t(row) * size_t(pitch) + size_t(column)];
    const uint8_t now = s_Picture[row * PARK_MAP_SIZE + column];
    if (shown != now) {
        shown = now;
        s_PictureChanges.Add(row, column, column);
    }
}

// The bitmap's changed rows as rectangles, rows close together as one; their count.
int changed_rects(int32_t (&rects)[PARK_MAP_CHANGE_RECTS][4]) {
    int count = 0;
    for (int r = s_PictureChanges.m_Any ? 0 : PARK_MAP_SIZE; r < PARK_MAP_SIZE;) {
        if (s_PictureChanges.Empty(r)) {
            ++r;
            continue;
        }
        int first = s_PictureChanges.m_First[r], last = s_PictureChanges.m_Last[r];
        const int top = r;
        int bottom = r;
        for (++r; r < PARK_MAP_SIZE && r - bottom <= CHANGE_GAP_ROWS; ++r)
            if (!s_PictureChanges.Empty(r)) {
                first = s_PictureChanges.m_First[r] < first ? s_PictureChanges.m_First[r] : first;
                last = s_PictureChanges.m_Last[r] > last ? s_PictureChanges.m_Last[r] : last;
                bottom = r;
            }
        if (count == PARK_MAP_CHANGE_RECTS) {
            // No room: the last rectangle grows over this one.
            int32_t* l = rects[count - 1];
            const int l0 = l[0] < first ? l[0] : first;
            const int l1 = l[0] + l[2] - 1 > last ? l[0] + l[2] - 1 : last;
            l[0] = l0;
            l[2] = l1 - l0 + 1;
            l[3] = bottom - l[1] + 1;
            continue;
        }
        int32_t* rect = rects[count++];
        rect[0] = first;
        rect[1] = top;
        rect[2] = last - first + 1;
        rect[3] = bottom - top + 1;
    }
    return count;
}

// A new picture's number.
void next_stamp() {
    if (++s_Stamp == 0)
        ++s_Stamp;
    s_Record.m_PictureStamp = s_Stamp;
}

// The frame's picture into the surface's bitmap: whole, or by what changed since the last one.
// A picture the same as the last keeps its number and its record of changes.
void compose_picture(IndexedBitmap* bitmap, int view) {
    uint8_t* area = bitmap->GetPixels();
    const int32_t pitch = bitmap->GetPitch();
    const bool fits = bitmap->GetClipWidth() >= PARK_MAP_SIZE && bitmap->GetClipHeight() >= PARK_MAP_SIZE;
    const bool whole = s_Whole || !fits || s_Shown.m_Bitmap != bitmap || s_Shown.m_Pixels != area ||
                       s_Shown.m_Pitch != pitch || s_Shown.m_View != view;
    if (whole) {
        std::memcpy(s_Picture, s_Image, sizeof s_Picture);
        draw_dots();
        bitmap->CopyRowsToArea(s_Picture, PARK_MAP_SIZE, PARK_MAP_SIZE);
        s_Record.m_PictureChangeCount = -1;
        next_stamp();
    } else {
        // The last dots and the image's changes put back, then this frame's dots.
        for (const uint32_t d : s_Dots)
            s_Picture[d & DOT_PIXEL] = s_Image[d & DOT_PIXEL];
        for (int r = s_ImageChanges.m_Any ? 0 : PARK_MAP_SIZE; r < PARK_MAP_SIZE; ++r)
            if (!s_ImageChanges.Empty(r)) {
                const int at = r * PARK_MAP_SIZE + s_ImageChanges.m_First[r];
                std::memcpy(s_Picture + at, s_Image + at,
                            size_t(s_ImageChanges.m_Last[r] - s_ImageChanges.m_First[r] + 1));
            }
        draw_dots();
        // Every pixel that may differ from the last picture, shown where it does: the image's
        // changes, and the dots that differ from the last picture's at the same place in the
        // drawing order (a pixel whose dots are all the same, in the same order, is the same).
        s_PictureChanges.Clear();
        const auto show_dot = [&](uint32_t d) {
            const uint32_t p = d & DOT_PIXEL;
            show_pixel(area, pitch, int(p / PARK_MAP_SIZE), int(p % PARK_MAP_SIZE));
        };
        const size_t both = s_Dots.size() < s_NewDots.size() ? s_Dots.size() : s_NewDots.size();
        for (size_t i = 0; i < both; ++i)
            if (s_Dots[i] != s_NewDots[i]) {
                show_dot(s_Dots[i]);
                show_dot(s_NewDots[i]);
            }
        for (size_t i = both; i < s_Dots.size(); ++i)
            show_dot(s_Dots[i]);
        for (size_t i = both; i < s_NewDots.size(); ++i)
            show_dot(s_NewDots[i]);
        for (int r = s_ImageChanges.m_Any ? 0 : PARK_MAP_SIZE; r < PARK_MAP_SIZE; ++r)
            for (int c = s_ImageChanges.m_First[r]; c <= s_ImageChanges.m_Last[r]; ++c)
                show_pixel(area, pitch, r, c);
        int32_t rects[PARK_MAP_CHANGE_RECTS][4] = {};
        const int count = changed_rects(rects);
        if (count > 0) {
            std::memcpy(s_Record.m_PictureChanges, rects, sizeof rects);
            s_Record.m_PictureChangeCount = count;
            next_stamp();
        }
    }
    s_ImageChanges.Clear();
    std::swap(s_Dots, s_NewDots);
    s_Whole = !fits;
    s_Shown = Shown{bitmap, area, pitch, view};
}

// The picture point of a world point, false outside the picture.
bool picture_point(int x, int y, int rotation, int* column, int* row) {
    if (x == OFF_MAP || x < 0 || y < 0 || x > WORLD_LAST || y > WORLD_LAST)
        return false;
    int d = 0;
    int e = 0;
    turn_world(x, y, rotation, &d, &e);
    *column = (e >> 5) - (d >> 5) + 255;
    *row = (e >> 5) + (d >> 5);
    return *column >= 0 && *column < PARK_MAP_SIZE && *row >= 0 && *row < PARK_MAP_SIZE;
}

}  // namespace

const ParkMapRecord* park_map_open(int width, int height, float scale) {
    release_surface();
    s_Record = ParkMapRecord{};
    s_Record.m_View = -1;
    park_map_create_surface();
    s_Record.m_Open = 1;
    s_Record.m_InGame = editor_mode_active() ? 0 : 1;
    s_Record.m_DisplayWidth = width;
    s_Record.m_DisplayHeight = height;
    s_Record.m_Scale = scale;
    fill_legend();
    std::memcpy(s_Record.m_Display, DISPLAY_FIELDS, sizeof DISPLAY_FIELDS);
    s_Record.m_Mode = PARK_MAP_MODE_LAND;
    park_map_clear_image();
    s_Row = 0;
    s_LastRotation = NO_ROTATION;
    return &s_Record;
}

void park_map_close() {
    if (!s_Record.m_Open)
        return;
    release_surface();
    s_Record.m_Open = 0;
}

const ParkMapRecord* park_map_set_mode(int mode) {
    s_Record.m_Mode = mode == PARK_MAP_MODE_RIDES ? PARK_MAP_MODE_RIDES : PARK_MAP_MODE_LAND;
    park_map_clear_image();
    s_Row = 0;
    return &s_Record;
}

const ParkMapRecord* park_map_set_view(int width, int height, float scale) {
    s_Record.m_CentreX = 0.0f;
    s_Record.m_CentreY = 0.0f;
    s_Record.m_DisplayWidth = width;
    s_Record.m_DisplayHeight = height;
    s_Record.m_Scale = scale;
    return &s_Record;
}

const ParkMapRecord* park_map_set_scale(float scale) {
    s_Record.m_Scale = scale;
    return &s_Record;
}

const ParkMapRecord* park_map_scroll(float dx, float dy) {
    s_Record.m_CentreX = clamp_scroll(s_Record.m_CentreX - dx);
    s_Record.m_CentreY = clamp_scroll(s_Record.m_CentreY - dy);
    return &s_Record;
}

void park_map_create_surface() {
    GameViewList* views = view_list();
    if (views == nullptr || s_Record.m_View >= 0)
        return;
    const int v = views->AcquireView(0, 0);
    if (v < 0)
        return;
    views->SetBackgroundColour(v, 64, 0, 0, 255);
    views->SetViewFlags(v, 1);
    views->ResizeView(v, PARK_MAP_SIZE, PARK_MAP_SIZE, 1);
    views->SetZoomLevel(v, 0, 0);
    views->SetRotation(v, 0);
    views->SetViewCentre(v, SURFACE_CENTRE, SURFACE_CENTRE, 0, GAME_VIEW_MOVE_JUMP, 1);
    s_Record.m_View = v;
}

void park_map_clear_image() {
    std::memset(s_Image, PARK_MAP_BACKGROUND, sizeof s_Image);
    s_ImageBounds = PixelBounds{};
    s_ImageChanges.Clear();
    s_Whole = true;
}

void park_map_update() {
    if (!s_Record.m_Open)
        return;
    if (s_Record.m_View < 0)
        park_map_create_surface();
    if (s_Row < 0)
        s_Row = 0;
    const int rotation = view_current_rotation() & 3;
    if (rotation != s_LastRotation) {
        s_LastRotation = rotation;
        s_Record.m_RotationChanged = 1;
        int column = 0;
        int row = 0;
        main_view_marker_point(rotation, &column, &row);
        s_Record.m_CentreX = clamp_scroll(float(column));
        s_Record.m_CentreY = clamp_scroll(float(row));
        park_map_clear_image();
    }
    for (int i = 0; i < PARK_MAP_ROWS_PER_UPDATE; ++i) {
        draw_row(s_Row, rotation);
        s_Row = (s_Row + 1) & LAST_TILE;
    }
}

const ParkMapRecord* park_map_draw_overlay(int x, int y) {
    s_Record.m_WidgetX = x;
    s_Record.m_WidgetY = y;
    GameViewList* views = view_list();
    if (views == nullptr || views->View(s_Record.m_View) == nullptr || !views->View(s_Record.m_View)->m_InUse) {
        s_Record.m_View = -1;
        s_Whole = true;
    } else {
        s_PictureBounds = s_ImageBounds;
        // Into the surface's drawing area, as the renderer uploads it: the surface's bitmap is
        // wider than the map, so its full rows lie farther apart than the drawn area's.
        if (IndexedBitmap* bitmap = views->View(s_Record.m_View)->m_Bitmap)
            compose_picture(bitmap, s_Record.m_View);
        else
            s_Whole = true;
        // Held to the picture: a dot at its edge is cut there.
        const auto held = [](int v) { return v < 0 ? 0 : (v > IMAGE_LAST ? IMAGE_LAST : v); };
        const PixelBounds& b = s_PictureBounds;
        const bool none = b.m_Column1 < b.m_Column0 || b.m_Row1 < b.m_Row0;
        s_Record.m_PictureColumns[0] = none ? 1 : held(b.m_Column0);
        s_Record.m_PictureColumns[1] = none ? 0 : held(b.m_Column1);
        s_Record.m_PictureRows[0] = none ? 1 : held(b.m_Row0);
        s_Record.m_PictureRows[1] = none ? 0 : held(b.m_Row1);
    }
    const int rotation = view_current_rotation() & 3;
    main_view_marker_point(rotation, &s_Record.m_MarkerX, &s_Record.m_MarkerY);
    const GameView* main = views != nullptr ? views->View(0) : nullptr;
    s_Record.m_MarkerHalfWidth = main != nullptr ? main->m_Width / 64 : 0;
    s_Record.m_MarkerHalfHeight = main != nullptr ? main->m_Height / 32 : 0;
    return &s_Record;
}

int park_map_screen_to_tile(int x, int y, int* tile_x, int* tile_y, int* height) {
    const float scale = s_Record.m_Scale > 0.0f ? s_Record.m_Scale : 1.0f;
    const float fx = float(x - s_Record.m_DisplayWidth / 2) / scale + s_Record.m_CentreX;
    const float fy = float(y - s_Record.m_DisplayHeight / 2) / scale + s_Record.m_CentreY;
    const int ix = fx < 0.0f ? 0 : (fx > float(IMAGE_LAST) ? IMAGE_LAST : int(fx));
    const int iy = fy < 0.0f ? 0 : (fy > float(IMAGE_LAST) ? IMAGE_LAST : int(fy));
    // The exact inverse of the tile geometry: image rows run upwards on screen, and the
    // tile's first pixel is the column of matching parity.
    const int row = IMAGE_LAST - iy;
    const int first = ((row + ix - 255) & 1) == 0 ? ix : ix - 1;
    const int k = clamp_int((row + first - 255) / 2, 0, LAST_TILE);
    const int a = clamp_int((row - first + 255) / 2, 0, LAST_TILE);
    int tx = 0;
    int ty = 0;
    unturn_tile(a, k, s_LastRotation == NO_ROTATION ? view_current_rotation() & 3 : s_LastRotation, &tx, &ty);
    const int wx = tx * MAP_TILE_SIZE;
    const int wy = ty * MAP_TILE_SIZE;
    if (tile_x)
        *tile_x = wx;
    if (tile_y)
        *tile_y = wy;
    if (height) {
        *height = 0;
        if (map_coords_valid(wx, wy) && land_get_height_and_slope(wx, wy) != nullptr)
            *height = g_LandHeightAtPoint;
    }
    return 1;
}

void park_map_draw_peeps(uint8_t* picture) {
    if (picture == nullptr)
        return;
    const int rotation = view_current_rotation() & 3;
    const bool blink = (g_ListWindowFlags & BLINK_PHASE) != 0;
    peep_for_each([&](SpriteRecord& peep) {
        int column = 0;
        int row = 0;
        if (!picture_point(peep.m_X, peep.m_Y, rotation, &column, &row))
            return;
        const bool staff = peep_field_u8(peep, PEEP_FIELD_TYPE) == PEEP_TYPE_STAFF;
        const bool asked = (g_ListWindowFlags & (staff ? HIGHLIGHT_STAFF : HIGHLIGHT_GUESTS)) != 0;
        if ((peep.m_Flags & SPRITE_FLAG_HIGHLIGHT) && asked) {
            const uint8_t colour =
                blink ? (staff ? PARK_MAP_DOT_STAFF : PARK_MAP_DOT_GUEST) : PARK_MAP_DOT_HIGHLIGHT_OFF;
            dot(picture, column, row, 2, colour);
        } else {
            dot(picture, column, row, 1, PARK_MAP_DOT_PERSON);
        }
    });
}

void park_map_draw_vehicles(uint8_t* picture) {
    if (picture == nullptr)
        return;
    const int rotation = view_current_rotation() & 3;
    int steps = 0;
    for (uint16_t i = sprite_list_head(SPRITE_LIST_VEHICLES); i != 0xFFFF && steps < SPRITE_WALK_LIMIT; ++steps) {
        const SpriteRecord* v = sprite_get(i);
        if (v == nullptr)
            break;
        int column = 0;
        int row = 0;
        if (v->m_Kind == SPRITE_KIND_VEHICLE && picture_point(v->m_X, v->m_Y, rotation, &column, &row))
            dot(picture, column, row, 1, PARK_MAP_DOT_CAR);
        i = v->m_Next;
    }
}

void park_map_reset_image_state() {
    s_Record = closed_record();
    s_Row = -1;
    s_LastRotation = NO_ROTATION;
    s_Whole = true;
    s_Shown = Shown{};
    s_Dots.clear();
    s_ImageChanges.Clear();
}

const uint8_t* park_map_image() { return s_Image; }
int park_map_next_row() { return s_Row; }
const ParkMapRecord& park_map_record() { return s_Record; }

void park_map_tile_pixel(int tile_x, int tile_y, int rotation, int* row, int* column) {
    int a = 0;
    int k = 0;
    switch (rotation & 3) {
    case 0: a = tile_x, k = tile_y; break;
    case 1: a = tile_y, k = LAST_TILE - tile_x; break;
    case 2: a = LAST_TILE - tile_x, k = LAST_TILE - tile_y; break;
    default: a = LAST_TILE - tile_y, k = tile_x; break;
    }
    if (row)
        *row = a + k;
    if (column)
        *column = 255 - a + k;
}
