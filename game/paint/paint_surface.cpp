// The land surface painter.
#include "game/paint/paint_surface.h"

#include "game/core/GameState.h"
#include "game/core/debug_options.h"
#include "game/core/game_config.h"
#include "game/core/map_selection.h"
#include "game/map/map.h"
#include "game/map/map_types.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/view_render.h"
#include "game/peeps/staff_patrol.h"

// Paints the land of one tile: the ground sprite, its overlays, the faces down to lower
// neighbours, the water and the park fences, then the heights the supports read.
// paint_surface_element has analyse fill a Land with the tile's corners and its four neighbours,
// turned to the view, and hands it to the later steps. Corner heights count in 16-unit steps,
// while sprite z is in units. Order matters: attached sprites hang on the parent added last, the
// interaction kind is switched between steps, and faces consult the tunnel lists in g_PaintTunnels
// as they are drawn.
PaintGameInputs g_PaintGameInputs;

// ---- Shared ----------------------------------------------------------------------------------------

uint8_t paint_screen_mode() { return g_GameState.m_Park.m_Mode.m_GameModeFlags; }

// The label counts whole 16-unit steps, since z >> 4 drops the remainder: z = 59 adds 3 and z = 67
// adds 4. The sum is signed until the end so that a base above the step count can be subtracted
// before `set` is added.
uint32_t paint_height_marker_image(int32_t z, uint32_t set) {
    const uint32_t step = game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP);
    return uint32_t(int32_t(step) + (z >> 4) - int32_t(g_PaintGameInputs.m_HeightMarkerBase)) + set;
}

namespace {

// Maps a slope code to its place in an image set. Places run from 0 to 18, so a set of ground
// images spans 19, as 1947 and 1966 in GROUND show. Codes 23, 27, 29 and 30 are the steep slopes
// with one corner two steps up; unused codes fall back to 0.
constexpr uint8_t SLOPE_OFFSETS[32] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7,  12, 14, 13, 15,
                                       0, 0, 0, 0, 0, 0,  0, 17, 0, 0, 0, 16, 0,  18, 15, 0};

}  // namespace

// Expects a slope already turned to the view; the result is also the index into the 19-entry BLEND
// tables.
uint32_t paint_slope_offset(int rotated_slope) { return SLOPE_OFFSETS[rotated_slope & 31]; }

namespace {

// Rotates the four corner bits left within their nibble and leaves bit 4 alone. Slope 23 (1 0111)
// turned by 1 becomes 30 (1 1110). For r = 0 the right shift by 4 yields 0, so the slope comes
// back unchanged.
constexpr int rotate_slope(int slope, int r) {
    const int corners = slope & 0x0F;
    return (((corners << r) | (corners >> (4 - r))) & 0x0F) | (slope & 0x10);
}

// Every slope as seen from each rotation: the land painter turns five slopes a tile.
struct RotatedSlopes {
    // Indexed by rotation first, so that analyse can take one row and use it for the tile and its
    // neighbours.
    uint8_t m_Slope[4][32];
};
constexpr RotatedSlopes make_rotated_slopes() {
    RotatedSlopes t{};
    for (int r = 0; r < 4; ++r)
        for (int slope = 0; slope < 32; ++slope)
            t.m_Slope[r][slope] = uint8_t(rotate_slope(slope, r));
    return t;
}
constexpr RotatedSlopes ROTATED_SLOPES = make_rotated_slopes();

}  // namespace

int paint_rotate_slope(int slope, uint32_t rotation) { return ROTATED_SLOPES.m_Slope[rotation & 3][slope & 31]; }

uint32_t paint_patrol_colour(int x, int y) { return staff_patrol_overlay_colour(x, y); }

// ---- Tables ----------------------------------------------------------------------------------------

namespace {

constexpr int STYLE_COUNT = 16;
// First image of a style's set, without and with the grid; the slope offset is added to it. Styles
// 8-11 share the images 0x8F1 and 0x904 and differ in the bits above the image number.
constexpr uint32_t GROUND[STYLE_COUNT][2] = {
    {1947, 1966},
    {2118, 2137},
    {2517, 2536},
    {2574, 2593},
    {2346, 2365},
    {2403, 2422},
    {2232, 2251},
    {2175, 2194},
    {0x20E008F1, 0x20E00904},
    {0x209008F1, 0x20900904},
    {0x202808F1, 0x20280904},
    {0x207008F1, 0x20700904},
    {2061, 2080},
    {2004, 2023},
    {2460, 2479},
    {1985, 2156},
};
constexpr uint32_t UNDERGROUND_GRID[STYLE_COUNT] = {1985, 2156, 2555,       2612,       2384,       2441,
                                                    2270, 2213, 0x20E00917, 0x20900917, 0x20280917, 0x20700917,
                                                    2099, 2042, 2498,       29008};
constexpr uint32_t GRASS_LONG[8] = {2771, 2790, 2809, 2828, 2847, 2866, 2885, 2904};
constexpr uint32_t GRASS_LONGEST[8] = {2923, 2942, 2961, 2980, 2999, 3018, 3037, 3056};
constexpr uint32_t GRASS_MOWN[8] = {2733, 2752, 2695, 2714, 2733, 2752, 2695, 2714};
constexpr uint32_t EDITOR_LAND = 0xA5F;
// Applied before the glass bits go in: it keeps the image number in the low 19 bits and clears
// bits 19-25, 29 and 30, so that no earlier colour mixes with the glass.
constexpr uint32_t SEE_THROUGH_KEEP = 0x9C07FFFF;

// Image fields hold the first of a run: +0 is the straight piece, +1 to +4 the slanted ones, and
// +5 starts the same five for the y sides. The outline run is different: three images a side,
// chosen by how the top edge tilts.
struct EdgeStyle {
    uint16_t m_Front;
    uint16_t m_SeeThrough;
    uint16_t m_BackWater;
    uint16_t m_BackOutline;
    uint8_t m_TunnelSet;
};
constexpr int EDGE_STYLE_COUNT = 4;
constexpr EdgeStyle EDGE_STYLES[EDGE_STYLE_COUNT] = {{1611, 1631, 1621, 1641, 0},
                                                     {1779, 1799, 1789, 1809, 16},
                                                     {1695, 1715, 1705, 1725, 32},
                                                     {1863, 1883, 1873, 1893, 48}};

constexpr uint16_t TUNNEL_SET_0[16] = {1647, 1651, 1655, 1659, 1663, 1667, 1671, 1675,
                                       1679, 1683, 1687, 1691, 1647, 1659, 1671, 1683};
// The shifts equal the distances between the m_Front values of the edge styles (1779 - 1611 =
// 168), so a tunnel matches the face around it. A set is stored as 0, 16, 32 or 48, hence the
// shift by 4. Types lie four images apart, two for the +x side and two for the +y side.
uint32_t tunnel_image(int set, int type) {
    constexpr uint16_t SET_SHIFT[4] = {0, 168, 84, 252};
    return uint32_t(TUNNEL_SET_0[type & 15] + SET_SHIFT[(set >> 4) & 3]);
}

// m_Height is how many steps of face the opening replaces. m_BoxHeight is in steps too, but m_BoxZ
// is in units from the sprite's z. m_Smaller is the type to use when the face ends too soon, and
// it may be the type itself.
struct TunnelType {
    uint8_t m_Height;
    uint8_t m_BoxHeight;
    int8_t m_BoxZ;
    uint8_t m_Smaller;
};
constexpr TunnelType TUNNEL_TYPES[16] = {
    {2, 2, 0, 0},    {3, 3, 0, 0},    {3, 5, -32, 0},  {3, 3, 0, 3},    {4, 4, 0, 3},    {4, 6, -48, 3},
    {2, 2, 0, 6},    {3, 3, 0, 6},    {3, 5, -32, 6},  {3, 3, 0, 6},    {2, 3, -16, 10}, {2, 3, -16, 11},
    {2, 3, -16, 12}, {3, 4, -16, 13}, {2, 3, -16, 14}, {3, 4, -16, 14},
};

// Height of the tile's centre above its base, in units: 8 with two neighbouring corners up, 16
// with three, 0 with one or two opposite corners. The centre does not move when the view turns, so
// this is indexed by the unrotated slope.
constexpr uint8_t MARKER_RAISE[32] = {0, 0, 0, 8, 0, 0, 8, 16, 0, 8, 0, 16, 8, 16, 16, 0,
                                      0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 16, 0, 16, 16, 0};

// Picks the water sprite for land with one low corner, where shallow water fills that corner
// alone; other slopes get the full sheet, 0. Takes the slope as seen from the view.
uint32_t water_shape(int rotated_slope) {
    switch (rotated_slope) {
    case 7: return 2;
    case 11: return 3;
    case 13: return 1;
    case 14: return 4;
    default: return 0;
    }
}

// Park fences by edge bit (0 +y, 1 +x, 2 -y, 3 -x) and rotated slope: image offset, z.
struct FenceShape {
    // Even images belong to edges 0 and 2, odd ones to edges 1 and 3: 0 and 1 are level, 2 to 5
    // tilted. m_Z is 16 where both corners of the edge are raised, as for edge 1 on slope 3.
    uint8_t m_Image;
    uint8_t m_Z;
};
struct FenceRow {
    FenceShape m_Shapes[32];
};
constexpr FenceRow make_fence_row(const FenceShape (&first)[15], FenceShape s23, FenceShape s27, FenceShape s29,
                                  FenceShape s30) {
    FenceRow r{};
    // Slopes given no shape of their own (15-22, 24-26, 28 and 31) keep image 6, so a lookup with
    // any 5-bit slope stays defined.
    for (auto& s : r.m_Shapes)
        s = {6, 0};
    for (int i = 0; i < 15; ++i)
        r.m_Shapes[i] = first[i];
    r.m_Shapes[23] = s23;
    r.m_Shapes[27] = s27;
    r.m_Shapes[29] = s29;
    r.m_Shapes[30] = s30;
    return r;
}
constexpr FenceRow FENCES[4] = {
    make_fence_row({{0, 0},
                    {4, 0},
                    {0, 0},
                    {4, 0},
                    {0, 0},
                    {4, 0},
                    {0, 0},
                    {4, 0},
                    {2, 0},
                    {0, 16},
                    {2, 0},
                    {0, 16},
                    {2, 0},
                    {0, 16},
                    {2, 0}},
                   {4, 0}, {4, 16}, {2, 16}, {2, 0}),
    make_fence_row({{1, 0},
                    {5, 0},
                    {3, 0},
                    {1, 16},
                    {1, 0},
                    {5, 0},
                    {3, 0},
                    {1, 16},
                    {1, 0},
                    {5, 0},
                    {3, 0},
                    {1, 16},
                    {1, 0},
                    {5, 0},
                    {3, 0}},
                   {3, 16}, {5, 16}, {5, 0}, {3, 0}),
    make_fence_row({{0, 0},
                    {0, 0},
                    {4, 0},
                    {4, 0},
                    {2, 0},
                    {2, 0},
                    {0, 16},
                    {0, 16},
                    {0, 0},
                    {0, 0},
                    {4, 0},
                    {4, 0},
                    {2, 0},
                    {2, 0},
                    {0, 16}},
                   {4, 16}, {4, 0}, {2, 0}, {2, 16}),
    make_fence_row({{1, 0},
                    {1, 0},
                    {1, 0},
                    {1, 0},
                    {3, 0},
                    {3, 0},
                    {3, 0},
                    {3, 0},
                    {5, 0},
                    {5, 0},
                    {5, 0},
                    {5, 0},
                    {1, 16},
                    {1, 16},
                    {1, 16}},
                   {3, 0}, {5, 0}, {5, 16}, {3, 16}),
};
struct FenceGeometry {
    int8_t m_X, m_Y, m_LengthX, m_LengthY, m_BoxX, m_BoxY;
};
constexpr FenceGeometry FENCE_GEOMETRY[4] = {
    {1, 31, 30, 1, 1, 31}, {31, 0, 1, 30, 31, 1}, {1, 0, 30, 1, 1, 1}, {1, 1, 1, 30, 1, 1}};
constexpr uint32_t FENCE_IMAGE = 22911;

// Style blending.
constexpr uint8_t STYLE_PROPERTIES[STYLE_COUNT] = {0, 0, 0, 2, 2, 3, 0, 0, 3, 3, 3, 3, 0, 0, 2, 5};
// Base of the second image of a masked blend, by the neighbour's style; the neighbour's BLEND
// value is added to it.
constexpr uint16_t BLEND_COLOURS[STYLE_COUNT] = {29008, 29032, 29026, 29038, 29044, 29008, 29050, 29056,
                                                 29008, 29008, 29008, 29008, 29020, 29014, 0,     1647};
// P, Q, R and S give a look from 0 to 5 for the +x, -y, -x and +y side of a tile, by slope offset.
// Two tiles that meet compare opposite tables: P of one against R of the other, Q against S.
constexpr uint8_t BLEND_P[19] = {2, 5, 1, 4, 2, 5, 1, 2, 2, 4, 1, 2, 1, 3, 0, 3, 1, 5, 0};
constexpr uint8_t BLEND_Q[19] = {2, 5, 2, 4, 2, 5, 1, 1, 3, 4, 3, 2, 1, 2, 0, 3, 1, 5, 0};
constexpr uint8_t BLEND_R[19] = {2, 2, 2, 4, 0, 0, 1, 1, 3, 4, 3, 5, 1, 2, 2, 3, 1, 5, 0};
constexpr uint8_t BLEND_S[19] = {2, 2, 1, 4, 0, 0, 1, 2, 2, 4, 1, 5, 1, 3, 2, 3, 1, 5, 0};

// ---- Working state ---------------------------------------------------------------------------------

// The sides of the tile as seen from the view.
enum Side { SIDE_PX = 0, SIDE_PY = 1, SIDE_MY = 2, SIDE_MX = 3 };

// Indexed by side, then rotation, giving the map step to the tile seen on that side. A turn of the
// view shifts the row by one: the +x side is map +x at rotation 0 and map +y at rotation 1.
constexpr int8_t NEIGHBOUR_STEPS[4][4][2] = {
    {{32, 0}, {0, 32}, {-32, 0}, {0, -32}},  // +x by rotation
    {{0, 32}, {-32, 0}, {0, -32}, {32, 0}},  // +y
    {{0, -32}, {32, 0}, {0, 32}, {-32, 0}},  // -y
    {{-32, 0}, {0, -32}, {32, 0}, {0, 32}},  // -x
};
// The corner bits along each side, in screen order from left to right, of this tile and
// of the neighbour's side that meets it.
constexpr uint8_t OWN_CORNERS[4][2] = {{1, 0}, {0, 3}, {1, 2}, {2, 3}};
constexpr uint8_t NEIGHBOUR_CORNERS[4][2] = {{2, 3}, {1, 2}, {0, 3}, {1, 0}};

// With m_Element null the other fields are left unset, so test it before reading them.
struct Neighbour {
    const TileElement* m_Element;
    int m_Style;
    int m_Slope;         // seen from the view
    uint32_t m_Corners;  // a byte a corner (by corner bit): its height in 16-unit steps
};

// One tile's working values, filled once by analyse. m_Height is in units but m_Corners in 16-unit
// steps, indexed by corner bit.
struct Land {
    const TileElement* m_Element;
    int m_X, m_Y;
    int m_Height;  // h
    int m_Style;
    int m_Slope;  // seen from the view
    uint32_t m_SlopeOffset;
    uint32_t m_Rotation;
    int m_Zoom;
    uint16_t m_Flags;
    int m_Corners[4];
    Neighbour m_Next[4];
};

int clamp_style(int style) { return style < STYLE_COUNT ? style : 0; }

// Directional styles need another image when the view is turned a quarter: 5 becomes 14, while 14
// and 15 fall back to 0. This is for choosing images; neighbour comparisons use the unchanged
// m_Style.
int odd_rotation_style(int style, uint32_t rotation) {
    if ((rotation & 1) == 0)
        return style;
    if (style == 5)
        return 14;
    if (style == 14 || style == 15)
        return 0;
    return style;
}

// Each corner's rise above the base, in 16-unit steps, by slope seen from the view.
struct CornerRises {
    uint8_t m_Rise[32][4];
};
constexpr CornerRises make_corner_rises() {
    CornerRises t{};
    for (int slope = 0; slope < 32; ++slope) {
        for (int b = 0; b < 4; ++b)
            t.m_Rise[slope][b] = uint8_t((slope >> b) & 1);
        // The corner opposite the low one rises two steps.
        switch (slope) {
        case 23: t.m_Rise[slope][1] = 2; break;
        case 27: t.m_Rise[slope][0] = 2; break;
        case 29: t.m_Rise[slope][3] = 2; break;
        case 30: t.m_Rise[slope][2] = 2; break;
        default: break;
        }
    }
    return t;
}
constexpr CornerRises CORNER_RISES = make_corner_rises();

// `base16` is a height in 16-unit steps, not in units, and the slope must already be turned to the
// view.
void corner_heights(int base16, int rotated_slope, int* out) {
    const uint8_t* rise = CORNER_RISES.m_Rise[rotated_slope & 31];
    for (int b = 0; b < 4; ++b)
        out[b] = base16 + rise[b];
}

// The rises a byte a corner: a neighbour's four corners in one add (its base in steps is
// an element's height byte halved, below 128, and a rise at most 2, so no byte carries).
struct PackedRises {
    uint32_t m_Rise[32];
};
constexpr PackedRises make_packed_rises() {
    PackedRises t{};
    for (int slope = 0; slope < 32; ++slope)
        for (int b = 0; b < 4; ++b)
            t.m_Rise[slope] |= uint32_t(CORNER_RISES.m_Rise[slope][b]) << (8 * b);
    return t;
}
constexpr PackedRises PACKED_RISES = make_packed_rises();

// Multiplying by 0x01010101 copies the base into four bytes. A height byte of 14 gives 7 steps, or
// 0x07070707; slope 23 adds 0x00010201, so the corners read 8, 9, 8 and 7 from corner 0 to corner
// 3.
uint32_t packed_corner_heights(const TileElement* e, int rotated_slope) {
    return uint32_t(tile_element_get_base(e) >> 1) * 0x01010101u + PACKED_RISES.m_Rise[rotated_slope & 31];
}

int packed_corner(uint32_t corners, int b) { return int((corners >> (8 * b)) & 0xFF); }

// Gathers what the later steps need, so that neighbours are looked up once. The tile's corners
// come from the `height` passed in, a neighbour's from its own height byte; both end up in steps
// and can be compared directly.
void analyse(Land& land, const TileElement* e, int x, int y, int height) {
    const PaintSession& s = g_PaintSession;
    land.m_Element = e;
    land.m_X = x;
    land.m_Y = y;
    land.m_Height = height;
    land.m_Style = clamp_style(surface_element_get_style(e));
    land.m_Rotation = s.m_Rotation & 3;
    const uint8_t* rotated = ROTATED_SLOPES.m_Slope[land.m_Rotation];
    land.m_Slope = rotated[surface_element_get_slope(e)];
    land.m_SlopeOffset = paint_slope_offset(land.m_Slope);
    // Without a target the zoom counts as 0, the level at which height marks, long grass and
    // blending are drawn.
    land.m_Zoom = s.m_Target ? s.m_Target->m_Zoom : 0;
    land.m_Flags = s.m_PaintFlags;
    corner_heights(height >> 4, land.m_Slope, land.m_Corners);
    const uint32_t limit = uint32_t(map_get_size() * MAP_TILE_SIZE);
    // Four sides, unrolled: the compiler keeps the loop otherwise.
#pragma GCC unroll 4
    for (int side = 0; side < 4; ++side) {
        Neighbour& n = land.m_Next[side];
        // Cleared before the bounds test, so a side off the map or without land is marked as
        // having no neighbour when the loop moves on.
        n.m_Element = nullptr;
        const int nx = x + NEIGHBOUR_STEPS[side][land.m_Rotation][0];
        const int ny = y + NEIGHBOUR_STEPS[side][land.m_Rotation][1];
        // Negative coordinates wrap past the limit.
        if (uint32_t(nx) >= limit || uint32_t(ny) >= limit)
            continue;
        const TileElement* ne = map_get_surface_element_at(nx, ny);
        if (ne == nullptr)
            continue;
        n.m_Element = ne;
        n.m_Style = clamp_style(surface_element_get_style(ne));
        n.m_Slope = rotated[surface_element_get_slope(ne)];
        n.m_Corners = packed_corner_heights(ne, n.m_Slope);
    }
}

// ---- Faces -----------------------------------------------------------------------------------------

struct FaceGeometry {
    int8_t m_X, m_Y;            // straight pieces
    int8_t m_SlantX, m_SlantY;  // slanted feet and tops
    uint8_t m_LengthX, m_LengthY;
};
constexpr FaceGeometry FRONT_PX = {30, 0, 30, 0, 0, 30};
constexpr FaceGeometry FRONT_PY = {0, 30, 0, 30, 30, 0};
constexpr FaceGeometry BACK_MY = {0, -2, 0, -2, 30, 0};
constexpr FaceGeometry BACK_MX = {-2, 0, -2, 0, 0, 30};
// Faces behind water sit on the edge itself, while their slanted pieces keep the two-unit step
// back that dry back faces have.
constexpr FaceGeometry WATER_BACK_MY = {0, 0, 0, -2, 30, 0};
constexpr FaceGeometry WATER_BACK_MX = {0, 0, -2, 0, 0, 30};

// Links a front face to the list of openings on its side. The list is borrowed and not const,
// because paint_face may change an entry's type.
struct TunnelSide {
    PaintTunnel* m_List;  // null: this side has no tunnels
    int m_Set;
    bool m_PlusY;
};

// A front face's pieces deeper than the step at the waterline of the water before it: drawn
// with the faces seen under water (no bank at their tops), so a deep pond shows one
// waterline, not one at every step. Their straight pieces sit on the edge, two units on.
struct Submerged {
    uint32_t m_Face;  // the back water face of the side
    int m_Below;      // pieces starting below this step
    int8_t m_StepX, m_StepY;
};

// The box is 15 high, one unit short of a step, so the boxes of stacked pieces do not overlap.
void add_face(uint32_t image, int step, int8_t x, int8_t y, const FaceGeometry& g) {
    paint_add_sprite(image, step * 16, x, y, g.m_LengthX, g.m_LengthY, 15);
}

// Draws an opening as two sprites, `image` and `image + 1`, whose boxes lie 31 units apart along
// the edge, one for each end.
void add_tunnel(const TunnelSide& t, int type, int step, const FaceGeometry& g) {
    const TunnelType& tt = TUNNEL_TYPES[type & 15];
    const int32_t z = step * 16;
    int32_t box_z = z + tt.m_BoxZ;
    int32_t box_height = tt.m_BoxHeight * 16;
    // A box that would start in the lowest step is lifted by one and shortened by one, which
    // leaves its top in place. Type 10 at step 1 starts at 0 with height 48 and becomes 16 with
    // height 32.
    if (box_z < 16) {
        box_z += 16;
        box_height -= 16;
    }
    const uint32_t image = tunnel_image(t.m_Set, type) + (t.m_PlusY ? 2 : 0);
    const int lx = t.m_PlusY ? 1 : 32;
    const int ly = t.m_PlusY ? 32 : 1;
    paint_add_sprite_box(image, z, g.m_X, g.m_Y, lx, ly, box_height, 0, 0, box_z - z);
    paint_add_sprite_box(image + 1, z, g.m_X, g.m_Y, lx, ly, box_height, t.m_PlusY ? 31 : 0, t.m_PlusY ? 0 : 31,
                         box_z - z);
}

// A slanted piece (`piece` 1-4) at step `lo`, under water when the submerged pieces reach it.
void add_slant(uint32_t face, int piece, int lo, const FaceGeometry& g, const Submerged* under) {
    if (under != nullptr && lo < under->m_Below)
        face = under->m_Face;
    add_face(face + uint32_t(piece), lo, g.m_SlantX, g.m_SlantY, g);
}

// One face from the lower corners (e, f) up to the upper (b, c), in 16-unit steps.
void paint_face(uint32_t face, int b, int c, int e, int f, const FaceGeometry& g, const TunnelSide* tunnels,
                const Submerged* under = nullptr) {
    // The land across the edge reaches at least as high at both corners, so nothing is exposed.
    if (e >= b && f >= c)
        return;
    int lo = f;
    // A sloping foot takes a slanted piece first: 4 when f is the higher corner, 3 when e is. With
    // b = 5, c = 4, e = 2, f = 3 this puts piece 4 at step 2, then a straight piece at 3 and top
    // piece 1 at step 4.
    if (e != f) {
        lo = e < f ? e : f;
        // If the lower foot already meets an upper corner, only the slanted top is left to draw,
        // and a foot piece would double it. With b = 2, c = 4, e = 2, f = 3 the single piece is
        // number 2 at step 2.
        if (lo != b && lo != c) {
            add_slant(face, 3 + (f >= e ? 1 : 0), lo, g, under);
            ++lo;
        }
    }
    const int top = b < c ? b : c;
    int next = 0;
    while (lo < top) {
        if (tunnels != nullptr && tunnels->m_List != nullptr) {
            // `next` only moves up as `lo` does, so the list must be in ascending height and
            // closed by PAINT_TUNNEL_END unless it is full. Openings below the foot of the face
            // are passed over.
            while (next < PAINT_TUNNEL_CAPACITY && tunnels->m_List[next].m_Height != PAINT_TUNNEL_END &&
                   tunnels->m_List[next].m_Height < lo)
                ++next;
            PaintTunnel& entry = tunnels->m_List[next];
            if (next < PAINT_TUNNEL_CAPACITY && entry.m_Height != PAINT_TUNNEL_END && entry.m_Height == lo) {
                int type = entry.m_Type & 15;
                // An opening too tall for the rest of the face takes its smaller type: type 5 (4
                // steps) at step 6 under a top of 9 becomes type 3 (3 steps) and ends level with
                // the top. The new type is written back, so later readers of the list see the one
                // drawn.
                if (lo + TUNNEL_TYPES[type].m_Height > top) {
                    type = TUNNEL_TYPES[type].m_Smaller;
                    entry.m_Type = uint8_t(type);
                }
                add_tunnel(*tunnels, type, lo, g);
                // Jumps over the steps the opening covers. Every type is at least 2 steps high, so
                // the loop keeps advancing.
                lo += TUNNEL_TYPES[type].m_Height;
                ++next;
                continue;
            }
        }
        // The sprite moves by the extra two units while its box stays at the face's own place, so
        // sorting is the same as for a dry piece.
        if (under != nullptr && lo < under->m_Below)
            paint_add_sprite_box(under->m_Face, lo * 16, g.m_X + under->m_StepX, g.m_Y + under->m_StepY, g.m_LengthX,
                                 g.m_LengthY, 15, g.m_X, g.m_Y, 0);
        else
            add_face(face, lo, g.m_X, g.m_Y, g);
        ++lo;
    }
    // The triangle that closes a tilted top edge: 1 when b is the higher corner, 2 when c is. It
    // starts at `lo`, where the straight pieces stopped.
    if (b != c)
        add_slant(face, 1 + (b < c ? 1 : 0), lo, g, under);
}

void own_pair(const Land& land, int side, int* b, int* c) {
    *b = land.m_Corners[OWN_CORNERS[side][0]];
    *c = land.m_Corners[OWN_CORNERS[side][1]];
}

void neighbour_pair(const Land& land, int side, int* e, int* f) {
    const Neighbour& n = land.m_Next[side];
    // With no neighbour the face runs down to step 1, which shows the cut side of the map.
    if (n.m_Element == nullptr) {
        *e = *f = 1;
        return;
    }
    *e = packed_corner(n.m_Corners, NEIGHBOUR_CORNERS[side][0]);
    *f = packed_corner(n.m_Corners, NEIGHBOUR_CORNERS[side][1]);
}

// One side's edge, the side a constant: most land meets its neighbours flush and paints none,
// found with the corners' places known.
template <int SIDE>
void dry_edge(const Land& land, const EdgeStyle& style, uint32_t front, bool see_through) {
    int b, c, e, f;
    own_pair(land, SIDE, &b, &c);
    neighbour_pair(land, SIDE, &e, &f);
    // Repeats paint_face's own test so that the usual flush side costs no tunnel, water or image
    // work.
    if (e >= b && f >= c)
        return;
    if (SIDE == SIDE_MY || SIDE == SIDE_MX) {
        // Back faces are hidden behind their own land, so a solid view draws just an outline of
        // the top edge.
        if (!see_through) {
            // c - b lies between -1 and 1, since corners along one side differ by at most a step.
            // It selects images 0 to 2 for -x and 3 to 5 for -y. The y offset lifts the line by 16
            // for each step that corner b stands above the base.
            const uint32_t outline = uint32_t(int32_t(style.m_BackOutline) + (c - b) + (SIDE == SIDE_MY ? 4 : 1));
            paint_attach_sprite(outline, 0, int16_t(((land.m_Height >> 4) - b) * 16));
            return;
        }
        paint_face(style.m_SeeThrough + (SIDE == SIDE_MY ? 5 : 0), b, c, e, f, SIDE == SIDE_MY ? BACK_MY : BACK_MX,
                   nullptr);
        return;
    }
    const TunnelSide tunnels = {SIDE == SIDE_PX ? g_PaintTunnels.m_Left : g_PaintTunnels.m_Right, style.m_TunnelSet,
                                SIDE == SIDE_PY};
    const uint32_t side = SIDE == SIDE_PY ? 5 : 0;
    // Water before the face: the pieces under the one at its waterline are seen under water.
    const TileElement* next = land.m_Next[SIDE].m_Element;
    // 0 turns the underwater pieces off: in the see-through view, with no neighbour, or next to
    // dry land.
    const int level = see_through || next == nullptr ? 0 : surface_element_get_water_level(next);
    // The limit is one step under the surface. With water at level 5, pieces starting at steps 0
    // to 3 use the underwater face, and the piece at step 4 shows the waterline.
    const Submerged under = {style.m_BackWater + side, level - 1, int8_t(SIDE == SIDE_PX ? 2 : 0),
                             int8_t(SIDE == SIDE_PY ? 2 : 0)};
    paint_face(front + side, b, c, e, f, SIDE == SIDE_PX ? FRONT_PX : FRONT_PY, &tunnels, level > 1 ? &under : nullptr);
}

// The back sides come first because their outlines are attached sprites: they must hang on the
// ground, and the front faces add parents of their own.
void dry_edges(const Land& land, const EdgeStyle& style) {
    const bool see_through = land.m_Flags & PAINT_FLAG_SEE_THROUGH_WALLS;
    const uint32_t front = see_through ? style.m_SeeThrough : style.m_Front;
    dry_edge<SIDE_MY>(land, style, front, see_through);
    dry_edge<SIDE_MX>(land, style, front, see_through);
    dry_edge<SIDE_PX>(land, style, front, see_through);
    dry_edge<SIDE_PY>(land, style, front, see_through);
}

// Draws the sides of the water body, from the neighbour's land up to the water level. Where that
// land is as high as the water, paint_face finds nothing exposed and returns.
void water_edges(const Land& land, const EdgeStyle& style, int level) {
    const bool see_through = land.m_Flags & PAINT_FLAG_SEE_THROUGH_WALLS;
    for (int side : {SIDE_MY, SIDE_MX, SIDE_PX, SIDE_PY}) {
        const Neighbour& n = land.m_Next[side];
        int b = level, c = level, e = 1, f = 1;
        if (n.m_Element != nullptr) {
            // Equal levels join into one sheet, so there is no side between them.
            if (surface_element_get_water_level(n.m_Element) == level)
                continue;
            neighbour_pair(land, side, &e, &f);
        } else {
            own_pair(land, side, &b, &c);
        }
        if (side == SIDE_MY || side == SIDE_MX) {
            const uint32_t face = (see_through ? style.m_SeeThrough : style.m_BackWater) + (side == SIDE_MY ? 5 : 0);
            paint_face(face, b, c, e, f, side == SIDE_MY ? WATER_BACK_MY : WATER_BACK_MX, nullptr);
            continue;
        }
        const TunnelSide tunnels = {side == SIDE_PX ? g_PaintTunnels.m_Left : g_PaintTunnels.m_Right, style.m_TunnelSet,
                                    side == SIDE_PY};
        const uint32_t front = see_through ? style.m_SeeThrough : style.m_Front;
        paint_face(front + (side == SIDE_PY ? 5 : 0), b, c, e, f, side == SIDE_PX ? FRONT_PX : FRONT_PY, &tunnels);
    }
}

// ---- Ground and overlays ---------------------------------------------------------------------------

// Returns whether the ground sprite was drawn.
bool ground(const Land& land) {
    const PaintSession& s = g_PaintSession;
    const int h = land.m_Height;
    // A vertical opening exactly at ground height replaces the land with four sprites around the
    // hole. Returning false keeps the caller from blending land that was not drawn.
    if (g_PaintTunnels.m_Single.m_Height != PAINT_TUNNEL_END && h == g_PaintTunnels.m_Single.m_Height * 16) {
        paint_add_sprite_box(1607, h, 0, 0, 1, 30, 40, -2, 1, -40);
        paint_add_sprite_box(1608, h, 0, 0, 30, 1, 1, 1, 31, 0);
        paint_add_sprite_box(1609, h, 0, 0, 1, 30, 1, 31, 1, 0);
        paint_add_sprite_box(1610, h, 0, 0, 30, 1, 40, 1, -2, -40);
        return false;
    }
    const bool see_through = land.m_Flags & (PAINT_FLAG_SEE_THROUGH_WALLS | PAINT_FLAG_SEE_THROUGH_LAND);
    const int grid = (land.m_Flags & PAINT_FLAG_GRID) ? 1 : 0;
    // Grass lengths have their own images only close up, for style 0 and in a solid view. Lengths
    // 1, 2, 3 and 7 leave `grass` at 0 and go on to the plain ground.
    if (land.m_Zoom == 0 && land.m_Style == 0 && !see_through) {
        const int length = surface_element_get_grass(land.m_Element) & 7;
        // Alternates images from tile to tile so that long grass shows no repeated pattern. At x =
        // 96, y = 32 with the grid on this is 1 + 2 + 4 = 7. Mown grass follows the rotation
        // instead, so its stripes turn with the view.
        const int parity = grid + 2 * ((land.m_X >> 5) & 1) + 4 * ((land.m_Y >> 5) & 1);
        uint32_t grass = 0;
        if (length == 4 || length == 5)
            grass = GRASS_LONG[parity];
        else if (length == 6)
            grass = GRASS_LONGEST[parity];
        else if (length == 0)
            grass = GRASS_MOWN[grid + 2 * int(land.m_Rotation)];
        if (grass != 0) {
            paint_add_sprite(grass + land.m_SlopeOffset, h, 0, 0, 32, 32, 0);
            return true;
        }
    }
    uint32_t image = 0;
    const int style = odd_rotation_style(land.m_Style, land.m_Rotation);
    if (paint_screen_mode() & PAINT_SCREEN_EDITORS)
        image = EDITOR_LAND;
    else
        image = GROUND[style][grid];
    // Editor land stays solid while picking; in other cases see-through ground is redrawn as
    // glass.
    if (see_through && !(image == EDITOR_LAND && s.m_PickMode))
        image = (image & SEE_THROUGH_KEEP) | IMAGE_ID_GLASS;
    paint_add_sprite(image + land.m_SlopeOffset, h, 0, 0, 32, 32, 0);
    return true;
}

// Both corners belong to the rectangle, so X1 = X2 and Y1 = Y2 selects a single tile.
bool in_selection(int x, int y) {
    const MapSelection& sel = g_MapSelection;
    return x >= sel.m_X1 && x <= sel.m_X2 && y >= sel.m_Y1 && y <= sel.m_Y2;
}

bool is_selection_centre(int x, int y) {
    return (g_MapSelection.m_Flags & MAP_SELECTION_FLAG_MARKER) && g_PaintGameInputs.m_SelectionCentreX == x &&
           g_PaintGameInputs.m_SelectionCentreY == y;
}

// For a free-standing sprite added amid attachments. Restoring the last parent and last attached
// sprite lets what follows still hang on the ground; otherwise it would join the marker and take
// its position.
void add_keeping_parent(uint32_t image, int32_t z, int32_t x, int32_t y, int32_t lx, int32_t ly, int32_t lz) {
    PaintSession& s = g_PaintSession;
    PaintStruct* parent = s.m_LastParent;
    PaintAttachedSprite* attached = s.m_LastAttached;
    paint_add_sprite(image, z, x, y, lx, ly, lz);
    s.m_LastParent = parent;
    s.m_LastAttached = attached;
}

// Marks the tile for the rectangle and for the tile list; the two are independent, so one tile can
// get both.
void selection(const Land& land) {
    const MapSelection& sel = g_MapSelection;
    const uint32_t so = land.m_SlopeOffset;
    const uint32_t r = land.m_Rotation;
    if ((sel.m_Flags & MAP_SELECTION_FLAG_RECTANGLE) && in_selection(land.m_X, land.m_Y)) {
        const uint32_t t = sel.m_MarkerKind;
        if (t <= 3) {
            // Adding the rotation to the kind keeps the mark on the same map corner as the view
            // turns. The sum picks one of four colours from 33 up, placed above the 19-bit image
            // number.
            paint_attach_sprite(((((t + r) & 3) + 33) << 19 | so) + 0x20000C03, 0, 0);
        } else if (t == 4) {
            const uint32_t colour = is_selection_centre(land.m_X, land.m_Y) ? 4 + 79 : 4 + 33;
            paint_attach_sprite((colour << 19 | so) + 0x20000C03, 0, 0);
        } else if (t == 5) {
            // Kind 5 lies on the water where there is any above the base, else on the land with
            // its slope.
            const int w = surface_element_get_water_level(land.m_Element) * 16;
            int32_t z = land.m_Height;
            uint32_t offset = so;
            if (w > land.m_Height) {
                z = w;
                offset = 0;
                // On a steep slope with water one step up, the peak still stands a step above the
                // surface, so the marker raises that corner. For slope 23 the low corner is 3, the
                // expression gives slope 2, and corner 1, the peak, is lifted.
                const int s = land.m_Slope;
                if (w == land.m_Height + 16 && (s & 0x10))
                    offset = paint_slope_offset(((~s & 3) << 2) | ((~s >> 2) & 3));
            }
            const uint32_t base = is_selection_centre(land.m_X, land.m_Y) ? 0x22780C03 : 0x21300C03;
            add_keeping_parent(base + offset, z, 0, 0, 32, 32, 2);
        } else if (t <= 9) {
            // Same turning with the view as above: adding 0x100000 and masking with 0x180000
            // yields (t + r + 2) & 3 in bits 19 and 20.
            paint_attach_sprite((so | (((t + r) * 0x80000 + 0x100000) & 0x180000)) + 0x21380C29, 0, 0);
        } else {
            paint_attach_sprite((so | (((t + r) * 0x80000 - 0x80000) & 0x180000)) + 0x21080C16, 0, 0);
        }
    }
    if (sel.m_Flags & MAP_SELECTION_FLAG_TILE_LIST) {
        // Reading stops at the end marker, and a tile listed twice is marked once.
        for (const MapSelectionTile& tile : sel.m_Tiles) {
            if (tile.m_X == MAP_SELECTION_TILE_LIST_END)
                break;
            if (tile.m_X == land.m_X && tile.m_Y == land.m_Y) {
                const uint32_t colour = (sel.m_Flags & 0x08) ? 0x1580000 : 0x1280000;
                paint_attach_sprite((colour | so) + 0x20000C03, 0, 0);
                break;
            }
        }
    }
}

// One side's blend into a neighbour of another look, the side a constant as in dry_edge.
template <int SIDE>
void blend_side(const Land& land, const uint8_t* own, const uint8_t* other, uint32_t mask) {
    const Neighbour& n = land.m_Next[SIDE];
    if (n.m_Element == nullptr)
        return;
    int b, c, e, f;
    own_pair(land, SIDE, &b, &c);
    neighbour_pair(land, SIDE, &e, &f);
    // Blending needs the two tiles to meet flush at both shared corners; otherwise there is a face
    // between them.
    if (b != e || c != f)
        return;
    const uint32_t own_offset = land.m_SlopeOffset;
    const uint8_t u = other[paint_slope_offset(n.m_Slope)];
    // Within one style a blend is needed only where slopes give the two sides different looks, and
    // bit 1 of the properties turns it off. Between styles, bit 0 on either one turns it off.
    if (n.m_Style == land.m_Style) {
        if (own[own_offset] == u || (STYLE_PROPERTIES[land.m_Style] & 2))
            return;
    } else if ((STYLE_PROPERTIES[land.m_Style] & 1) || (STYLE_PROPERTIES[n.m_Style] & 1)) {
        return;
    }
    // Attaching can fail, and m_LastAttached would then be some earlier sprite, so the mask and
    // second image are set only on success.
    if (paint_attach_sprite(mask + own_offset, 0, 0)) {
        PaintAttachedSprite* a = g_PaintSession.m_LastAttached;
        a->m_Second = uint32_t(BLEND_COLOURS[n.m_Style]) + u;
        a->m_Flags |= PAINT_ATTACHED_MASK;
    }
}

// Own and opposite tables swap for opposite sides: Q and S for -y, S and Q for +y. The last
// argument is the first mask image for that side.
void blend(const Land& land) {
    blend_side<SIDE_MY>(land, BLEND_Q, BLEND_S, 0x713D);
    blend_side<SIDE_MX>(land, BLEND_R, BLEND_P, 0x7104);
    blend_side<SIDE_PX>(land, BLEND_P, BLEND_R, 0x712A);
    blend_side<SIDE_PY>(land, BLEND_S, BLEND_Q, 0x7117);
}

void fences(const Land& land) {
    const int bits = surface_element_get_ownership(land.m_Element) & 0x0F;
    const int r = int(land.m_Rotation);
    // Turns the fence bits to the view the same way as slope corners: map edge 0 at rotation 1
    // becomes edge 1.
    const int rotated = ((bits << r) | (bits >> (4 - r))) & 0x0F;
    if (rotated == 0 || (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_DESIGN_SCENERY))
        return;
    // Set before the sprites go in, so that picking a fence reports the park boundary rather than
    // the land.
    paint_interaction().m_Kind = PAINT_KIND_PARK_ENTRANCE;
    // Edges here follow the ownership bits, with +y first, and not the Side order, which begins
    // with +x.
    for (int edge = 0; edge < 4; ++edge) {
        if (!(rotated & (1 << edge)))
            continue;
        const FenceShape& shape = FENCES[edge].m_Shapes[land.m_Slope & 31];
        const FenceGeometry& g = FENCE_GEOMETRY[edge];
        paint_add_sprite_box(FENCE_IMAGE + shape.m_Image, land.m_Height + shape.m_Z, g.m_X, g.m_Y, g.m_LengthX,
                             g.m_LengthY, 10, g.m_BoxX, g.m_BoxY, 1);
    }
}

}  // namespace

// ---- The painter -----------------------------------------------------------------------------------

void paint_surface_element(TileElement* element, int, int height) {
    // Stored before the null test, so a tile without land also replaces the previous tile's
    // surface.
    g_PaintTileSurface = element;
    if (element == nullptr)
        return;
    PaintSession& s = g_PaintSession;
    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = PAINT_KIND_LAND;
    g_PaintTileContent |= PAINT_TILE_HAS_LAND;
    Land land;
    analyse(land, element, s.m_TileX, s.m_TileY, height);
    const int h = height;
    const uint16_t flags = land.m_Flags;
    const uint8_t screen = paint_screen_mode();
    const int ownership = surface_element_get_ownership(element);
    // The raise keeps markers on sloping ground: slope 3 at h = 48 gives z = 48 + 8 + 3 = 59.
    const int raise = MARKER_RAISE[surface_element_get_slope(element) & 31];

    // Added ahead of the ground so that the ground is the last parent when the overlays attach.
    if ((flags & PAINT_FLAG_LAND_HEIGHTS) && land.m_Zoom == 0 && !(screen & PAINT_SCREEN_FRONT_END)) {
        const int32_t z = h + raise + 3;
        paint_add_sprite(paint_height_marker_image(z, 0x207816AC), z, 16, 16, 1, 1, 1);
    }

    const bool drawn = ground(land);

    if (g_PaintGameInputs.m_PatrolDisplay != 0xFFFF) {
        const uint32_t word = paint_patrol_colour(land.m_X, land.m_Y);
        if (word != 0)
            paint_attach_sprite(word + 0xA47 + land.m_SlopeOffset, 0, 0);
    }

    if ((screen & PAINT_SCREEN_SCENARIO_EDITOR) && (flags & PAINT_FLAG_ENTRY_POINTS)) {
        for (int i = 0; i < 2; ++i) {
            const MapSpawnPoint* p = map_get_spawn_point(i);
            if (p == nullptr || !map_spawn_point_exists(i) || (p->m_X & ~31) != land.m_X || (p->m_Y & ~31) != land.m_Y)
                continue;
            const int32_t z = p->m_Z * 16;
            paint_add_sprite(2656, z, 0, 0, 32, 32, 17);
            // `^ 2` turns the direction round to its opposite before the view's rotation is added:
            // direction 1 at rotation 3 gives (3 + 3) & 3 = 2.
            paint_add_sprite(0x20380C47 + (((uint32_t(p->m_Direction) ^ 2) + land.m_Rotation) & 3), z, 0, 0, 32, 32,
                             20);
        }
    }

    // Ownership bit 0x20 suppresses these marks. Of the other two, 0x10 tints the ground and wins
    // over 0x40, which puts a sign above the tile's centre.
    if (flags & PAINT_FLAG_RIGHTS) {
        if (!(ownership & 0x20)) {
            if (ownership & 0x10)
                paint_attach_sprite(0xA74 + land.m_SlopeOffset, 0, 0);
            else if (ownership & 0x40)
                add_keeping_parent(0x59D3, h + raise + 3, 16, 16, 1, 1, 1);
        }
    }

    if (g_PaintGameInputs.m_SelectionInView)
        selection(land);

    // The counterpart of the marks above: 0x20 tints the ground here, and 0x80 shows its sign only
    // when 0x20 is clear.
    if (flags & PAINT_FLAG_ENTRY_POINTS) {
        if (ownership & 0x20)
            paint_attach_sprite(0xA61 + land.m_SlopeOffset, 0, 0);
        else if (ownership & 0x80)
            add_keeping_parent(0x59D2, h + raise + 3, 16, 16, 1, 1, 0);
    }

    const bool see_through = flags & (PAINT_FLAG_SEE_THROUGH_WALLS | PAINT_FLAG_SEE_THROUGH_LAND);
    if (drawn && land.m_Zoom == 0 &&
        (debug_flag_is_set(DEBUG_OPTION_SMOOTH_LAND) || (!see_through && game_get_smoothing())))
        blend(land);

    // With see-through walls but solid land, the grid image is laid over the ground, taken from
    // the same rotated style as the ground image.
    if ((flags & PAINT_FLAG_SEE_THROUGH_WALLS) && !(flags & PAINT_FLAG_SEE_THROUGH_LAND) &&
        !(screen & PAINT_SCREEN_EDITORS))
        paint_attach_sprite(UNDERGROUND_GRID[odd_rotation_style(land.m_Style, land.m_Rotation)] + land.m_SlopeOffset, 0,
                            0);

    const int edge_style = surface_element_get_edge_style(element);
    // An edge style outside the table gives null, and then neither the land's faces nor the
    // water's are drawn.
    const EdgeStyle* edges = edge_style < EDGE_STYLE_COUNT ? &EDGE_STYLES[edge_style] : nullptr;
    if (!(flags & PAINT_FLAG_NO_EDGES) && edges != nullptr)
        dry_edges(land, *edges);

    const int level = surface_element_get_water_level(element);
    if (level != 0) {
        // Changed before the water sprites are added so that they are picked as water. `rec` is
        // the shared record, so the kind also stays for what follows until the fences set theirs.
        rec.m_Kind = PAINT_KIND_WATER;
        if (!(g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_DESIGN_SCENERY)) {
            // Recorded in units for the support painters; on dry tiles the entry keeps the value
            // it had from the reset.
            g_PaintSupports.m_Entries[PAINT_SUPPORT_WATER].m_Height = uint16_t(level * 16);
            // A shaped sheet is for water at most one step above the base. With h = 32, level 3
            // (48) follows the slope, while level 4 (64) covers the tile and uses shape 0.
            const uint32_t shape = h + 16 < level * 16 ? 0 : water_shape(land.m_Slope);
            paint_add_sprite(0x610013DB + shape, level * 16, 0, 0, 32, 32, 0);
            paint_attach_sprite(5088 + shape, 0, 0);
            if (edges != nullptr)
                water_edges(land, *edges, level);
        }
    }

    // Last of the sprites, as it changes the interaction kind and does not put it back.
    fences(land);

    // Or-ed in so that the entry's other flag bits survive.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;
    // The slope turned to the view is passed, because the segments are numbered in the view's
    // frame.
    paint_set_segment_heights_for_slope(land.m_Slope, uint16_t(h));
}
