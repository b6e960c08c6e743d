#include "game/paint/view_render.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/debug_options.h"
#include "game/core/font.h"
#include "game/core/game_config.h"
#include "game/core/game_text.h"
#include "game/core/map_selection.h"
#include "game/core/scrolling_text.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/track_design_scenery.h"
#include "game/map/banner.h"
#include "game/map/map.h"
#include "game/map/marked_elements.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/paint/element_painters.h"
#include "game/paint/paint_misc.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_track.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/peeps/peep_paint.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle_paint.h"

TileElement* g_PaintTileSurface;
uint16_t g_PaintTileContent;

namespace {

GameViewRenderFn s_Render = nullptr;
SavedMainView s_SavedMainView{};
int32_t s_CurrentView = 0;
bool s_ChainReported = false;
bool s_StripsOnly = false;
bool s_FarViewCacheOn = true;

// While a band of a zoomed-out view is painted for the far-view cache: whether it painted
// anything that can change without the map changing (then it is not kept), and the tiles
// whose sprites it looked for.
bool s_Recording = false;
bool s_Unsteady = false;
std::vector<uint32_t> s_RecordedSpriteTiles;
std::vector<uint16_t> s_RecordedTiles;  // row * 256 + column of each tile its walk visits
// What its track and entrances read besides the map: the rides of their elements, the park's
// head (a park entrance's sign) and the clock.
std::vector<uint8_t> s_RecordedRides;
bool s_RecordedPark = false;
bool s_RecordedClock = false;
bool s_IgnoreReads = false;  // [tests] a kept band's reads are not looked at

// The construction arrow's images, one per direction seen from the view.
constexpr uint32_t ARROW_IMAGE = 0x20900C47;
// Tiles whose screen depth lies this far above the target still reach it.
constexpr int32_t CULL_ABOVE = 52;
constexpr int32_t CULL_BELOW = 32;
// Extra rows of tiles the walk covers below the target: the tallest elements.
constexpr int32_t WALK_EXTRA_HEIGHT = 2128;
// A one-pixel pick target takes sprites whose box lies this close.
constexpr int32_t PICK_SPRITE_MARGIN = 8;
constexpr uint8_t PAINT_SUPPRESS_DESIGN = 0x01;
constexpr uint8_t PAINT_SUPPRESS_ALL = 0x02;
constexpr uint8_t INTERACTION_SPRITE = 2;

void small_scenery_painter(TileElement* e, int direction, int height) { small_scenery_paint(e, direction, height); }
void large_scenery_painter(TileElement* e, int direction, int height) { paint_large_scenery(e, direction, height); }

constexpr ElementPainterTable DEFAULT_PAINTERS = {{
    paint_surface_element,
    paint_path_element,
    paint_track_element,
    small_scenery_painter,
    paint_entrance_element,
    paint_wall,
    large_scenery_painter,
    paint_banner,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
    paint_nothing_element,
}};

constexpr SpritePainterTable DEFAULT_SPRITE_PAINTERS = {{vehicle_paint, paint_peep, paint_misc_sprite, paint_litter}};

PaintSession& session() { return g_PaintSession; }

InteractionRecord& interaction() {
    PaintSession& s = session();
    return s.m_Interaction ? *s.m_Interaction : g_PaintInteraction;
}

// Tiles of the map's outer ring and beyond its edge are never painted.
bool tile_in_range(uint16_t x, uint16_t y) {
    const int32_t limit = (map_get_size() - 1) * MAP_TILE_SIZE;
    return x >= 32 && y >= 32 && int32_t(x) < limit && int32_t(y) < limit;
}

int32_t first_column(int16_t x, uint32_t rotation) {
    switch (rotation) {
    case 0:
    case 2: return (int32_t(x) + 0x2000) / 32;
    case 1: return (int32_t(x) + 0x4000) / 32;
    case 3: return int32_t(x) >> 5;  // rounded down
    default: return 0;
    }
}

// The screen area a sprite's box must touch to be painted in the current pass, for every
// tile of one walk: the target, the view restriction and the paint flags stay the same
// throughout. False when no sprite is painted in the pass at all.
struct SpriteWindow {
    int32_t m_Left;
    int32_t m_Top;
    int32_t m_Right;
    int32_t m_Bottom;
};

bool sprite_window(SpriteWindow* out) {
    const PaintSession& s = session();
    const DrawingTarget* t = s.m_Target;
    if (!t)
        return false;
    if (g_GameState.m_Park.m_Mode.m_ViewRestriction & (PAINT_SUPPRESS_DESIGN | PAINT_SUPPRESS_ALL))
        return false;
    if ((s.m_PaintFlags & PAINT_FLAG_NO_SPRITES) || t->m_Zoom > 2)
        return false;
    out->m_Left = t->m_X;
    out->m_Top = t->m_Y;
    out->m_Right = out->m_Left + t->m_Width;
    out->m_Bottom = out->m_Top + t->m_Height;
    if (t->m_Width == 1 && t->m_Height == 1) {
        out->m_Left -= PICK_SPRITE_MARGIN;
        out->m_Top -= PICK_SPRITE_MARGIN;
        out->m_Right += PICK_SPRITE_MARGIN;
        out->m_Bottom += PICK_SPRITE_MARGIN;
    }
    return true;
}

// The sprites of one tile's chain from `first` whose boxes touch the window. Kept out of
// line: most tiles have no sprites, and their call stays short.
[[gnu::noinline]] void paint_sprite_chain(uint16_t first, uint16_t x, uint16_t y, const SpriteWindow& window) {
    PaintSession& s = session();
    const uint32_t rotation = s.m_Rotation;
    const bool turned = int(rotation & 3) != view_current_rotation();
    int links = 0;
    for (uint16_t index = first; index != 0xFFFF;) {
        if (++links > VIEW_RENDER_SPRITE_CHAIN_LIMIT) {
            if (!s_ChainReported)
                engine_log("Paint: the sprite chain of tile %d,%d is cut after %d sprites", x, y,
                           VIEW_RENDER_SPRITE_CHAIN_LIMIT);
            s_ChainReported = true;
            break;
        }
        SpriteRecord* sprite = sprite_get(index);
        if (!sprite)
            break;
        index = sprite->m_NextInTile;
        // The stored boxes are the main view's: a view turned otherwise (a ride's or a
        // guest's window, a screenshot) tests the box as it sees it.
        int box[4] = {sprite->m_BoxLeft, sprite->m_BoxTop, sprite->m_BoxRight, sprite->m_BoxBottom};
        if (turned && !sprite_screen_box(*sprite, int(rotation), box))
            continue;
        if (box[2] < window.m_Left || box[0] > window.m_Right || box[3] < window.m_Top || box[1] > window.m_Bottom)
            continue;
        s.m_OriginX = sprite->m_X;
        s.m_OriginY = sprite->m_Y;
        InteractionRecord& rec = interaction();
        rec.m_Kind = INTERACTION_SPRITE;
        rec.m_Element = sprite;
        const int direction = int((sprite->m_Orientation + rotation * 8) & 31);
        if (sprite->m_Kind <= SPRITE_KIND_LITTER && g_SpritePainterTable.m_Painters[sprite->m_Kind])
            g_SpritePainterTable.m_Painters[sprite->m_Kind](sprite, sprite->m_Z, direction);
    }
}

// The moving sprites linked to one tile of the map's range whose boxes touch the window;
// inline: most tiles have none, and the walk asks for each of them.
[[gnu::always_inline]] inline void paint_sprites_inside(uint16_t x, uint16_t y, const SpriteWindow& window) {
    const uint16_t first = sprite_first_on_tile(x, y);
    if (s_Recording) {
        s_RecordedSpriteTiles.push_back(uint32_t(x) << 16 | y);
        s_Unsteady |= first != 0xFFFF;
    }
    if (first != 0xFFFF)
        paint_sprite_chain(first, x, y, window);
}

// The same for any tile.
void paint_sprites_in_window(uint16_t x, uint16_t y, const SpriteWindow& window) {
    if (tile_in_range(x, y))
        paint_sprites_inside(x, y, window);
}

void paint_tile_inside(uint16_t x, uint16_t y, int32_t highlight);

// ---- The walk -------------------------------------------------------------------------------------
// A pass walks the tiles of one 32-unit column from back to front: each step paints two
// tiles, each followed by its own sprites and those of its neighbour along the row.

struct WalkShape {
    int16_t m_Step[2];        // from a step's first tile to the next step's
    int16_t m_Second[2];      // the step's second tile, from its first
    int16_t m_FirstNext[2];   // the neighbour whose sprites follow the first tile's
    int16_t m_SecondNext[2];  // the same for the second tile
    int16_t m_AlongY;         // y step of the next tile along a row, for an x step of 32
};
constexpr WalkShape WALK_SHAPES[4] = {
    {{32, 32}, {0, 32}, {-32, 32}, {32, -32}, -32},
    {{-32, 32}, {-32, 0}, {-32, -32}, {32, 32}, 32},
    {{-32, -32}, {0, -32}, {32, -32}, {-32, 32}, -32},
    {{32, -32}, {32, 0}, {32, 32}, {-32, -32}, 32},
};

// The neighbours whose sprites follow a tile's lie one step along its row.
constexpr bool neighbours_along_rows() {
    for (const WalkShape& w : WALK_SHAPES)
        for (const int16_t* next : {w.m_FirstNext, w.m_SecondNext})
            if ((next[0] != 32 && next[0] != -32) || next[1] != w.m_AlongY * (next[0] / 32))
                return false;
    return true;
}
static_assert(neighbours_along_rows());

struct WalkStart {
    uint16_t m_X;
    uint16_t m_Y;
    int m_Steps;
};

WalkStart walk_start(const DrawingTarget& t, uint32_t rotation) {
    const uint16_t a = uint16_t(int16_t(t.m_Y - 16)) & uint16_t(~31u);
    const uint16_t b = uint16_t(int16_t(t.m_X) >> 1) & 0xFFF0u;
    const uint16_t mask = uint16_t(~31u);
    auto u = [](int32_t v) { return uint16_t(v); };
    WalkStart w{0, 0, (int32_t(t.m_Height) + WALK_EXTRA_HEIGHT) >> 5};
    switch (rotation & 3) {
    case 0:
        w.m_X = u(a - b) & mask;
        w.m_Y = u(a + b) & mask;
        break;
    case 1:
        w.m_X = u(-(a + b)) & mask;
        w.m_Y = u(a - b - 16) & mask;
        break;
    case 2:
        w.m_X = u(b - a) & mask;
        w.m_Y = u(-(a + b)) & mask;
        break;
    default:
        w.m_X = u(a + b) & mask;
        w.m_Y = u(b - a - 16) & mask;
        break;
    }
    return w;
}

// A tile's depth along the walk (16-bit, as the walk's coordinates are).
uint16_t walk_depth(uint16_t x, uint16_t y, uint32_t rotation) {
    switch (rotation & 3) {
    case 0: return uint16_t(x + y);
    case 1: return uint16_t(y - x);
    case 2: return uint16_t(-(x + y));
    default: return uint16_t(x - y);
    }
}

// Narrows [*from, *to) to the steps at which a coordinate of the walk, starting at v
// and moving by `step` (32 units either way), lies within 64 units of the map's range
// [32, 32 + span), all in 16-bit arithmetic. Counted in tiles round a circle of 2,048:
// a walk shorter than the circle less the range passes the range at most once.
void near_steps(uint16_t v, int16_t step, uint16_t span, int steps, int* from, int* to) {
    constexpr int CIRCLE = 65536 / 32;
    const int inside = (span + 128) / 32;
    if (steps + inside > CIRCLE)
        return;
    const int a = uint16_t(v - uint16_t(32 - 64)) / 32;  // tiles past the range's padded start
    int first = 0;
    int end = 0;
    if (step > 0) {
        first = a < inside ? 0 : CIRCLE - a;
        end = a < inside ? inside - a : first + inside;
    } else {
        first = a < inside ? 0 : a - inside + 1;
        end = a + 1;
    }
    *from = std::max(*from, first);
    *to = std::min(*to, end);
    if (*to < *from)
        *to = *from;
}

// The map's tile range as its first coordinate's distance: a tile lies inside when each of
// its coordinates less 32 is below the span (0 when the map has no inner tiles).
uint16_t map_span() {
    const int32_t limit = (map_get_size() - 1) * MAP_TILE_SIZE;
    return limit <= 32 ? 0 : uint16_t(limit - 32);
}

// ---- Strips and bands ----------------------------------------------------------------------------
// The view's target is cut into strips 32 units wide (the first narrower when the target's
// x is not a multiple of 32). Each run of neighbouring strips to repaint is filled once;
// its dirty strips are painted in bands: one tile walk over the band's width (each tile
// painted once), one sort and one draw clipped to the band. Painting strip by strip stays
// as the reference, and paints a band whose strips' walks do not join.

enum class StripState : uint8_t { CLEAN, FILL, PAINT };

struct Strip {
    int16_t m_X;
    uint16_t m_Width;
    uint32_t m_Offset;  // of its first pixel from the target's
    StripState m_State;
};

// A target is at most 65,535 units wide: 2,049 strips and a narrow first one.
constexpr int MAX_STRIPS = 65535 / VIEW_RENDER_STRIP_WIDTH + 2;
Strip s_Strips[MAX_STRIPS];

int cut_strips(const DrawingTarget& target, int32_t view, uint32_t rotation) {
    const bool all = view_is_wholly_dirty(view);
    int32_t column = first_column(target.m_X, rotation);
    int32_t x = target.m_X;
    uint32_t offset = 0;
    int32_t remaining = target.m_Width;
    int32_t width = VIEW_RENDER_STRIP_WIDTH - (target.m_X & (VIEW_RENDER_STRIP_WIDTH - 1));
    int count = 0;
    while (remaining > 0 && count < MAX_STRIPS) {
        // A target narrower than its first strip is one strip of its own width.
        if (width > remaining)
            width = remaining;
        StripState state = StripState::CLEAN;
        if (column < 0 || column >= VIEW_RENDER_COLUMNS)
            state = StripState::FILL;
        else if (all || view_column_is_dirty(view, column))
            state = StripState::PAINT;
        s_Strips[count++] = Strip{int16_t(x), uint16_t(width), offset, state};
        x += width;
        remaining -= width;
        offset += uint32_t(width) >> target.m_Zoom;
        width = remaining > VIEW_RENDER_STRIP_WIDTH - 1 ? VIEW_RENDER_STRIP_WIDTH : remaining;
        ++column;
    }
    return count;
}

DrawingTarget strip_target(const DrawingTarget& target, const Strip& strip) {
    DrawingTarget t = target;
    t.m_Bits = target.m_Bits + strip.m_Offset;
    t.m_X = strip.m_X;
    t.m_Width = strip.m_Width;
    return t;
}

// The surface columns of strips [first, last) filled (as a zoom-0 target of that many): a
// strip's painting stays within its own columns.
void fill_strips(const DrawingTarget& target, int first, int last, uint8_t background) {
    uint32_t columns = 0;
    for (int k = first; k < last; ++k)
        columns += uint32_t(s_Strips[k].m_Width) >> target.m_Zoom;
    DrawingTarget run = strip_target(target, s_Strips[first]);
    run.m_Width = uint16_t(columns);
    run.m_Height = uint16_t(target.m_Height >> target.m_Zoom);
    run.m_Zoom = 0;
    fill_rect(run, background);
}

// The end of the run of strips to repaint from `first`.
int run_end(int first, int count) {
    int end = first;
    while (end < count && s_Strips[end].m_State != StripState::CLEAN)
        ++end;
    return end;
}

// No fill: the band's columns were filled before.
constexpr int NO_FILL = -1;

void paint_band(const DrawingTarget& target, int first, int last, int fill);

// The reference: each strip painted on its own with its own pass (a far view's strip drawn
// from the far-view cache like a band, when it holds it).
void paint_strips(const DrawingTarget& target, int count, uint8_t background) {
    for (int i = 0; i < count;) {
        if (s_Strips[i].m_State == StripState::CLEAN) {
            ++i;
            continue;
        }
        const int end = run_end(i, count);
        fill_strips(target, i, end, background);
        for (; i < end; ++i)
            if (s_Strips[i].m_State == StripState::PAINT)
                paint_band(target, i, i + 1, NO_FILL);
    }
}

// The sort orders each pair of neighbouring depth rows by comparing all their structs:
// its cost grows with the square of a band's width, the walk's with the number of bands.
// Eight strips (256 world units at every zoom) balance the two.
constexpr int BAND_STRIPS = 8;
// The band pool: several times what a band of the dense park takes at any zoom, and less
// than eight strips' pools: a band that fills it is split, down to single strips, so no
// band loses a sprite that its strips would keep.
constexpr uint32_t BAND_POOL_SIZE = 16384;
constexpr uint32_t BAND_POOL_END_MARKER = BAND_POOL_SIZE - 64;
PaintSlot s_BandPool[BAND_POOL_SIZE];

// The tiles and sprite chains of a band's walk by depth row: the union of its strips'
// walks, without the tiles outside the map (which are never painted). Each strip meets a
// row at one tile (and the sprites of that tile and one neighbour along the row),
// neighbouring strips at the same or the next tile, so a row's tiles are a run along it.
struct BandRow {
    uint16_t m_X;  // the first tile met in this row; runs count from it, 32 units a step
    uint16_t m_Y;
    int16_t m_TileFirst;  // empty while first > last
    int16_t m_TileLast;
    int16_t m_SpriteFirst;
    int16_t m_SpriteLast;
    bool m_Used;
};
// Two rows a step of the walk, the step count taken from a target height below 2^15 less
// the walk's extra rows, and the rows the strips' starts differ by.
constexpr int BAND_ROW_SLACK = 4;
constexpr int MAX_BAND_ROWS = 2 * ((32767 + WALK_EXTRA_HEIGHT) >> 5) + 2 * BAND_ROW_SLACK;
BandRow s_BandRows[MAX_BAND_ROWS];

// A band's rows depend on its place and size, the rotation and the map's size alone: the
// bands of the last renders keep theirs (the first strip of a band is a whole one, so its
// strips lie 32 units apart from its x).
struct GatherKey {
    int16_t m_X;
    int16_t m_Y;
    uint16_t m_Width;
    uint16_t m_Height;
    int16_t m_Strips;
    uint16_t m_Span;
    uint8_t m_Rotation;

    bool operator==(const GatherKey&) const = default;
};
struct GatheredBand {
    GatherKey m_Key{};
    bool m_Used = false;
    bool m_Joined = false;
    int m_Rows = 0;
    std::vector<BandRow> m_Data;
};
// More than the bands of a zoomed-out view's frame.
constexpr size_t GATHERED_BANDS = 128;
GatheredBand s_Gathered[GATHERED_BANDS];
size_t s_NextGathered = 0;

class BandWalk {
public:
    // Gathers the walks of strips [first, last); false when they do not join into rows of
    // runs (the band is then painted strip by strip).
    bool Gather(const DrawingTarget& target, int first, int last, uint32_t rotation) {
        const GatherKey key{target.m_X, target.m_Y,           target.m_Width, target.m_Height, int16_t(last - first),
                            map_span(), uint8_t(rotation & 3)};
        for (const GatheredBand& g : s_Gathered)
            if (g.m_Used && g.m_Key == key) {
                m_Rotation = key.m_Rotation;
                m_Rows = g.m_Rows;
                std::copy(g.m_Data.begin(), g.m_Data.end(), s_BandRows);
                return g.m_Joined;
            }
        const bool joined = Find(target, first, last, rotation);
        GatheredBand& g = s_Gathered[s_NextGathered++ % GATHERED_BANDS];
        g.m_Key = key;
        g.m_Used = true;
        g.m_Joined = joined;
        g.m_Rows = m_Rows;
        g.m_Data.assign(s_BandRows, s_BandRows + (joined ? m_Rows : 0));
        return joined;
    }

    // Row by row from the back: the row's tiles, then the sprites linked to its tiles (all
    // inside the map's range, which the rows were gathered for).
    void Paint() const {
        const int16_t along_y = WALK_SHAPES[m_Rotation].m_AlongY;
        SpriteWindow window;
        const bool any_sprites = sprite_window(&window);
        for (int r = 0; r < m_Rows; ++r) {
            const BandRow& row = s_BandRows[r];
            if (!row.m_Used)
                continue;
            for (int i = row.m_TileFirst; i <= row.m_TileLast; ++i)
                paint_tile_inside(uint16_t(row.m_X + 32 * i), uint16_t(row.m_Y + along_y * i), 0);
            if (!any_sprites)
                continue;
            for (int i = row.m_SpriteFirst; i <= row.m_SpriteLast; ++i)
                paint_sprites_inside(uint16_t(row.m_X + 32 * i), uint16_t(row.m_Y + along_y * i), window);
        }
    }

private:
    bool Find(const DrawingTarget& target, int first, int last, uint32_t rotation) {
        m_Rotation = rotation & 3;
        const WalkShape& shape = WALK_SHAPES[m_Rotation];
        DrawingTarget probe = target;
        probe.m_X = s_Strips[first].m_X;
        const WalkStart w0 = walk_start(probe, m_Rotation);
        // Strips past the 16-bit x range wrap round: those are left to the strip path.
        if (w0.m_Steps * 2 + 2 * BAND_ROW_SLACK > MAX_BAND_ROWS || int32_t(target.m_Height) > 32767 ||
            int32_t(target.m_X) + int32_t(target.m_Width) > 32767)
            return false;
        const uint16_t depth0 = walk_depth(w0.m_X, w0.m_Y, m_Rotation);
        m_Rows = w0.m_Steps * 2 + 2 * BAND_ROW_SLACK;
        for (int r = 0; r < m_Rows; ++r)
            s_BandRows[r].m_Used = false;
        // tile_in_range as one unsigned compare a coordinate.
        const uint16_t span = map_span();
        if (span == 0)
            return true;
        auto inside = [span](uint16_t x, uint16_t y) { return uint16_t(x - 32) < span && uint16_t(y - 32) < span; };
        for (int k = first; k < last; ++k) {
            probe.m_X = s_Strips[k].m_X;
            const WalkStart w = walk_start(probe, m_Rotation);
            const int16_t d = int16_t(uint16_t(walk_depth(w.m_X, w.m_Y, m_Rotation) - depth0));
            if (d % 32 != 0 || d / 32 < -BAND_ROW_SLACK || d / 32 > BAND_ROW_SLACK)
                return false;
            // Only the steps near the map can meet it: a step's tiles lie within 64 units
            // of its first tile.
            int from = 0;
            int to = w.m_Steps;
            near_steps(w.m_X, shape.m_Step[0], span, w.m_Steps, &from, &to);
            near_steps(w.m_Y, shape.m_Step[1], span, w.m_Steps, &from, &to);
            int row = BAND_ROW_SLACK + d / 32 + 2 * from;
            uint16_t x = uint16_t(w.m_X + shape.m_Step[0] * from);
            uint16_t y = uint16_t(w.m_Y + shape.m_Step[1] * from);
            for (int i = from; i < to; ++i, row += 2) {
                const uint16_t x2 = uint16_t(x + shape.m_Second[0]);
                const uint16_t y2 = uint16_t(y + shape.m_Second[1]);
                const bool a = inside(x, y);
                const bool an = inside(uint16_t(x + shape.m_FirstNext[0]), uint16_t(y + shape.m_FirstNext[1]));
                const bool b = inside(x2, y2);
                const bool bn = inside(uint16_t(x2 + shape.m_SecondNext[0]), uint16_t(y2 + shape.m_SecondNext[1]));
                if ((a || an) && !Meet(row, x, y, a, shape.m_FirstNext, an))
                    return false;
                if ((b || bn) && !Meet(row + 1, x2, y2, b, shape.m_SecondNext, bn))
                    return false;
                x = uint16_t(x + shape.m_Step[0]);
                y = uint16_t(y + shape.m_Step[1]);
            }
        }
        return true;
    }

    // One strip's tile (x, y) of row r, painted when `tile`, and the sprites of it and of
    // its neighbour along the row at `next` (when `neighbour`).
    bool Meet(int r, uint16_t x, uint16_t y, bool tile, const int16_t* next, bool neighbour) {
        if (r < 0 || r >= m_Rows)
            return false;
        BandRow& row = s_BandRows[r];
        if (!row.m_Used)
            row = BandRow{x, y, 1, 0, 1, 0, true};
        int own = 0;
        if (!Along(row, x, y, &own))
            return false;
        const int other = own + (next[0] >> 5);
        if (tile && (!Join(row.m_TileFirst, row.m_TileLast, own) || !Join(row.m_SpriteFirst, row.m_SpriteLast, own)))
            return false;
        return !neighbour || Join(row.m_SpriteFirst, row.m_SpriteLast, other);
    }

    // Step v joins the run first..last (empty while first > last) when it touches it.
    static bool Join(int16_t& first, int16_t& last, int v) {
        if (first > last) {
            first = last = int16_t(v);
            return true;
        }
        if (v < first - 1 || v > last + 1)
            return false;
        first = int16_t(std::min<int>(first, v));
        last = int16_t(std::max<int>(last, v));
        return true;
    }

    // The step along the row from its first tile to (x, y); false when (x, y) is not on it.
    bool Along(const BandRow& row, uint16_t x, uint16_t y, int* step) const {
        const int16_t dx = int16_t(uint16_t(x - row.m_X));
        if (dx & 31)
            return false;
        *step = dx >> 5;
        return uint16_t(row.m_Y + WALK_SHAPES[m_Rotation].m_AlongY * *step) == y;
    }

    uint32_t m_Rotation = 0;
    int m_Rows = 0;
};

bool s_BandSplitReported = false;

// ---- The far-view cache --------------------------------------------------------------------------
// A zoomed-out view shows the whole park, and most of what it paints holds still: a band of
// one whose map and inputs are as they were when it was last painted, and that has no moving
// sprite on its tiles, is drawn again as its draws then left it (a copy of its pixels, or the
// draws again in the same order), and leaves the session and the painters' shared state as
// its painting left them.
//
// Kept only for bands that painted land, paths and small scenery alone (their painters read
// their elements, their neighbours' land, the objects and the inputs fingerprinted below;
// painters that also read a clock or a ride say so through view_render_cache_unsteady), no
// sprite, and whose world held still for a render before. The world is everything those
// painters read: the element store and tile index, the objects and images, the selection and
// painter inputs, the game mode and the painter tables. A change to any of it is a new world.

struct BandEntry {
    int16_t m_BoxOffset[3];
    uint8_t m_Kind;
    uint16_t m_TileX;
    uint16_t m_TileY;
    void* m_Element;
    PaintColourWords m_Words;
    uint16_t m_Font;
    TrackStationImages m_Station;
};

bool same_entry(const BandEntry& a, const BandEntry& b) {
    return std::memcmp(a.m_BoxOffset, b.m_BoxOffset, sizeof(a.m_BoxOffset)) == 0 && a.m_Kind == b.m_Kind &&
           a.m_TileX == b.m_TileX && a.m_TileY == b.m_TileY && a.m_Element == b.m_Element &&
           a.m_Words.m_Track == b.m_Words.m_Track && a.m_Words.m_Supports == b.m_Words.m_Supports &&
           a.m_Words.m_Third == b.m_Words.m_Third && a.m_Words.m_Fourth == b.m_Words.m_Fourth && a.m_Font == b.m_Font &&
           a.m_Station.m_Wall == b.m_Station.m_Wall && a.m_Station.m_Roof == b.m_Station.m_Roof &&
           a.m_Station.m_Height == b.m_Station.m_Height;
}

// What the band's painting reads from before it: the box-offset register, the interaction
// record, the colour words and the font.
BandEntry band_entry() {
    const PaintSession& s = session();
    const InteractionRecord& rec = interaction();
    return BandEntry{{s.m_BoxOffsetX, s.m_BoxOffsetY, s.m_BoxOffsetZ},
                     rec.m_Kind,
                     rec.m_TileX,
                     rec.m_TileY,
                     rec.m_Element,
                     g_PaintColourWords,
                     g_CurrentFontOffset,
                     g_TrackStationImages};
}

// The session from its pool's end on, as the band leaves it.
constexpr size_t SESSION_TAIL = offsetof(PaintSession, m_Slots);
constexpr size_t SESSION_TAIL_BYTES = sizeof(PaintSession) - SESSION_TAIL;

// What the band's painting leaves for what comes after it.
struct BandExit {
    uint8_t m_Session[SESSION_TAIL_BYTES];
    InteractionRecord m_Interaction;
    PaintColourWords m_Words;
    SegmentSupportBlock m_Supports;
    TunnelList m_Tunnels;
    TileElement* m_Surface;
    uint16_t m_Content;
    uint16_t m_Font;
    TrackStationImages m_Station;
    const TileElement* m_TrackElement;
    GameTextArgs m_Args;  // the signs' arguments
};

void save_exit(BandExit* out) {
    std::memcpy(out->m_Session, reinterpret_cast<const uint8_t*>(&session()) + SESSION_TAIL, SESSION_TAIL_BYTES);
    out->m_Interaction = interaction();
    out->m_Words = g_PaintColourWords;
    out->m_Supports = g_PaintSupports;
    out->m_Tunnels = g_PaintTunnels;
    out->m_Surface = g_PaintTileSurface;
    out->m_Content = g_PaintTileContent;
    out->m_Font = g_CurrentFontOffset;
    out->m_Station = g_TrackStationImages;
    out->m_TrackElement = g_PaintCurrentTrackElement;
    out->m_Args = g_CommonFormatArgs;
}

void load_exit(const BandExit& in) {
    std::memcpy(reinterpret_cast<uint8_t*>(&session()) + SESSION_TAIL, in.m_Session, SESSION_TAIL_BYTES);
    interaction() = in.m_Interaction;
    g_PaintColourWords = in.m_Words;
    g_PaintSupports = in.m_Supports;
    g_PaintTunnels = in.m_Tunnels;
    g_PaintTileSurface = in.m_Surface;
    g_PaintTileContent = in.m_Content;
    g_CurrentFontOffset = in.m_Font;
    g_TrackStationImages = in.m_Station;
    g_PaintCurrentTrackElement = in.m_TrackElement;
    g_CommonFormatArgs = in.m_Args;
}

struct BandKey {
    int16_t m_X;
    int16_t m_Y;
    uint16_t m_Width;
    uint16_t m_Height;
    uint16_t m_Zoom;
    uint16_t m_PaintFlags;
    uint32_t m_Rotation;

    bool operator==(const BandKey& o) const {
        return m_X == o.m_X && m_Y == o.m_Y && m_Width == o.m_Width && m_Height == o.m_Height && m_Zoom == o.m_Zoom &&
               m_PaintFlags == o.m_PaintFlags && m_Rotation == o.m_Rotation;
    }
};

struct BandKeyHash {
    size_t operator()(const BandKey& k) const {
        uint64_t h = uint64_t(uint16_t(k.m_X)) | uint64_t(uint16_t(k.m_Y)) << 16 | uint64_t(k.m_Width) << 32 |
                     uint64_t(k.m_Height) << 48;
        h ^=
            (uint64_t(k.m_Zoom) | uint64_t(k.m_PaintFlags) << 8 | uint64_t(k.m_Rotation) << 24) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 31));
    }
};

struct CachedBand {
    uint64_t m_World = 0;
    uint32_t m_Used = 0;  // the render that last drew or made it
    BandEntry m_Entry{};
    std::vector<PaintObservedDraw> m_Draws;
    std::vector<uint32_t> m_SpriteTiles;  // x << 16 | y of the tiles whose sprites its walk asks for
    std::vector<uint16_t> m_Tiles;        // the tiles it painted, row * 256 + column
    // What its track and entrances read (see band_reads) and its fingerprint then.
    std::vector<uint8_t> m_Rides;
    std::vector<uint8_t> m_SignSlots;  // the scrolling text slots its draws show
    bool m_Park = false;
    bool m_Clock = false;
    uint64_t m_Reads = 0;
    BandExit m_Exit;
    // The band's pixels as its draws left them over the filled background, row by row
    // (empty when the budget below was spent): drawn again by copying them.
    std::vector<uint8_t> m_Pixels;
};

// The kept pixels of all bands: a few views' frames.
constexpr size_t FAR_VIEW_PIXEL_BUDGET = 16u << 20;
size_t s_PixelBytes = 0;  // since the last count; never below what the kept bands hold

size_t band_pixel_bytes(const DrawingTarget& band) {
    return size_t(band.m_Width >> band.m_Zoom) * size_t(band.m_Height >> band.m_Zoom);
}

// Rows of `cols` bytes from `from` (rows `from_pitch` apart) to `to`: the view's strips are
// 32 units wide, 32 to 4 pixels by zoom, fixed sizes the compiler copies inline.
void copy_rows(uint8_t* to, size_t to_pitch, const uint8_t* from, size_t from_pitch, size_t cols, size_t rows) {
    auto copy = [&](auto bytes) {
        for (size_t r = 0; r < rows; ++r, to += to_pitch, from += from_pitch)
            std::memcpy(to, from, bytes);
    };
    switch (cols) {
    case 4: copy(std::integral_constant<size_t, 4>{}); return;
    case 8: copy(std::integral_constant<size_t, 8>{}); return;
    case 16: copy(std::integral_constant<size_t, 16>{}); return;
    case 32: copy(std::integral_constant<size_t, 32>{}); return;
    default: copy(cols); return;
    }
}

// A band's pixels are the filled background and its own draws alone (every draw is clipped
// to it), so a copy of them is the frame the draws give again.
void keep_pixels(CachedBand* c, const DrawingTarget& band) {
    c->m_Pixels.clear();
    const size_t bytes = band_pixel_bytes(band);
    if (bytes == 0 || s_PixelBytes + bytes > FAR_VIEW_PIXEL_BUDGET)
        return;
    s_PixelBytes += bytes;
    const size_t cols = size_t(band.m_Width >> band.m_Zoom);
    c->m_Pixels.resize(bytes);
    copy_rows(c->m_Pixels.data(), cols, band.m_Bits, band.m_Pitch, cols, bytes / cols);
}

void draw_kept(const CachedBand& c, const DrawingTarget& band) {
    const size_t bytes = band_pixel_bytes(band);
    if (c.m_Pixels.empty() || c.m_Pixels.size() != bytes || paint_draws_observed()) {
        paint_draw_list(c.m_Draws.data(), c.m_Draws.size());
        return;
    }
    const size_t cols = size_t(band.m_Width >> band.m_Zoom);
    copy_rows(band.m_Bits, band.m_Pitch, c.m_Pixels.data(), cols, cols, bytes / cols);
}

// Bands kept across renders: a few views' worth.
constexpr size_t FAR_VIEW_CACHE_BANDS = 512;
std::unordered_map<BandKey, CachedBand, BandKeyHash> s_FarView;
uint64_t s_World = 0;
uint64_t s_PreviousWorld = 0;
uint32_t s_RenderCount = 0;
bool s_CacheInUse = false;  // this render may draw and keep bands
FarViewCacheCounts s_CacheCounts{};

void count_kept_pixels() {
    s_PixelBytes = 0;
    for (const auto& [key, band] : s_FarView)
        s_PixelBytes += band.m_Pixels.size();
}

uint64_t mix(uint64_t h, uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

uint64_t mix_bytes(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    // Four lanes of words, so the multiplies of neighbouring words overlap.
    uint64_t lane[4] = {h, h ^ 1, h ^ 2, h ^ 3};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t w = 0;
            std::memcpy(&w, p + i + size_t(k) * 8, 8);
            lane[k] = (lane[k] ^ w) * 0x9E3779B97F4A7C15ull;
            lane[k] ^= lane[k] >> 29;
        }
    for (; i < n; ++i)
        lane[0] = mix(lane[0], p[i]);
    h = mix(lane[0], n);
    for (int k = 1; k < 4; ++k)
        h = mix(h, lane[k]);
    return h;
}

// Everything the steady painters read besides the band's key and the map's elements (which
// are compared tile by tile, see map_changes).
uint64_t world_fingerprint() {
    const TileGrid& g = g_TileGrid;
    const int size = std::clamp(map_get_size(), 0, MAP_TILE_COLUMNS);
    uint64_t h = mix(0x2545F4914F6CDD1Dull, uint64_t(reinterpret_cast<uintptr_t>(g.m_Store)));
    h = mix(h, uint64_t(size));
    h = mix(h, plugin_generation());
    h = mix(h, plugin_image_counter());
    h = mix(h, sprite_data_generation());
    h = mix_bytes(h, &g_MapSelection, sizeof(g_MapSelection));
    const PaintGameInputs& in = g_PaintGameInputs;
    h = mix(h, uint64_t(in.m_PatrolDisplay) | uint64_t(in.m_SelectionCentreX) << 16 |
                   uint64_t(in.m_SelectionCentreY) << 32 | uint64_t(in.m_HeightMarkerBase) << 48);
    h = mix(h, uint64_t(in.m_DesignRide) | uint64_t(in.m_PathHighlight) << 8 |
                   uint64_t(in.m_PathHighlightColour) << 16 | uint64_t(in.m_SelectionInView) << 24);
    const GameModeState& mode = g_GameState.m_Park.m_Mode;
    h = mix(h, uint64_t(mode.m_GameModeFlags) | uint64_t(mode.m_ViewRestriction) << 8);
    h = mix(h, game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP));
    h = mix(h, uint64_t(debug_flag_is_set(DEBUG_OPTION_SMOOTH_LAND)) | uint64_t(game_get_smoothing()) << 1 |
                   uint64_t(uint32_t(game_get_construction_markers())) << 8);
    h = mix_bytes(h, &g_ElementPainterTable, sizeof(g_ElementPainterTable));
    h = mix_bytes(h, &g_SpritePainterTable, sizeof(g_SpritePainterTable));
    return h;
}

// Whether this render of a view may use the cache: a zoomed-out band render without a
// tool's selection, overlay, highlight or marked elements (those follow the pointer).
bool far_view_cache_applies(const DrawingTarget& target, uint16_t paint_flags) {
    const PaintSession& s = session();
    const PaintGameInputs& in = g_PaintGameInputs;
    return s_FarViewCacheOn && target.m_Zoom >= 1 && g_MapSelection.m_Flags == 0 && in.m_PatrolDisplay == 0xFFFF &&
           in.m_PathHighlight == 0 && in.m_DesignRide == 0xFF && !s.m_PickMode && s.m_Interaction == nullptr &&
           !(paint_flags & PAINT_FLAG_ENTRY_POINTS) && (marked_elements_count() == 0 || marked_elements_flags() == 0) &&
           !track_design_scenery_select_is_active();
}

// ---- The map as the kept bands saw it ----
// A copy of the element store and of the tile index of the map's rows; the run starts of the
// copy's tiles in slot order, so a changed slot finds the tile whose run holds it.
std::vector<TileElement> s_StoreCopy;
std::vector<uint32_t> s_TileCopy;
int s_CopySize = 0;
std::vector<std::pair<uint32_t, uint16_t>> s_CopyStarts;
std::vector<std::pair<uint32_t, uint16_t>> s_NewStarts;
// Tiles changed since the copy, with their neighbours (the land painter reads its
// neighbours' land), over the box s_Changed* bounds.
uint8_t s_ChangedTiles[MAP_TILE_COUNT];
int s_ChangedColumns[2];
int s_ChangedRows[2];

void run_starts(const uint32_t* tiles, int size, size_t stride, uint32_t end,
                std::vector<std::pair<uint32_t, uint16_t>>* out) {
    out->clear();
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            const uint32_t first = tiles[size_t(row) * stride + size_t(col)];
            if (first < end)
                out->push_back({first, uint16_t(row * MAP_TILE_COLUMNS + col)});
        }
    std::sort(out->begin(), out->end());
}

// The copy of the map as it is now; the run starts are worked out again only when asked
// (the tile index changed).
void take_map_copy(bool starts) {
    const TileGrid& g = g_TileGrid;
    s_CopySize = std::clamp(map_get_size(), 0, MAP_TILE_COLUMNS);
    if (g.m_Store)
        s_StoreCopy.assign(g.m_Store, g.m_Store + g.m_End);
    else
        s_StoreCopy.clear();
    s_TileCopy.resize(size_t(s_CopySize) * size_t(s_CopySize));
    for (int row = 0; row < s_CopySize; ++row)
        std::memcpy(s_TileCopy.data() + size_t(row) * size_t(s_CopySize), g.m_Tiles + size_t(row) * MAP_TILE_COLUMNS,
                    size_t(s_CopySize) * sizeof(uint32_t));
    if (starts)
        run_starts(s_TileCopy.data(), s_CopySize, size_t(s_CopySize), uint32_t(s_StoreCopy.size()), &s_CopyStarts);
}

void mark_changed(uint16_t tile) {
    const int col = tile % MAP_TILE_COLUMNS;
    const int row = tile / MAP_TILE_COLUMNS;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, MAP_TILE_COLUMNS - 1); ++r)
        for (int c = std::max(col - 1, 0); c <= std::min(col + 1, MAP_TILE_COLUMNS - 1); ++c)
            s_ChangedTiles[r * MAP_TILE_COLUMNS + c] = 1;
    s_ChangedColumns[0] = std::min(s_ChangedColumns[0], col - 1);
    s_ChangedColumns[1] = std::max(s_ChangedColumns[1], col + 1);
    s_ChangedRows[0] = std::min(s_ChangedRows[0], row - 1);
    s_ChangedRows[1] = std::max(s_ChangedRows[1], row + 1);
}

// The tile of the last run starting at or before `slot` (an unused slot gives its
// neighbour, which is only marked the more).
void mark_slot(const std::vector<std::pair<uint32_t, uint16_t>>& starts, uint32_t slot) {
    auto it = std::upper_bound(starts.begin(), starts.end(), std::pair<uint32_t, uint16_t>{slot, 0xFFFF});
    if (it != starts.begin())
        mark_changed(std::prev(it)->second);
}

// Marks the tiles whose elements or place in the store differ from the copy; false when
// nothing differs. *index_moved: whether the tile index differs (s_NewStarts then holds its
// run starts).
bool map_changes(bool* moved) {
    const TileGrid& g = g_TileGrid;
    const int size = s_CopySize;
    const uint32_t old_end = uint32_t(s_StoreCopy.size());
    const uint32_t end = g.m_Store ? g.m_End : 0;
    bool index_moved = false;
    for (int row = 0; row < size && !index_moved; ++row)
        index_moved = std::memcmp(s_TileCopy.data() + size_t(row) * size_t(size),
                                  g.m_Tiles + size_t(row) * MAP_TILE_COLUMNS, size_t(size) * sizeof(uint32_t)) != 0;
    const uint32_t common = std::min(old_end, end);
    const bool store_moved = old_end != end || (common > 0 && std::memcmp(s_StoreCopy.data(), g.m_Store,
                                                                          size_t(common) * sizeof(TileElement)) != 0);
    *moved = index_moved;
    if (!index_moved && !store_moved)
        return false;
    s_ChangedColumns[0] = s_ChangedRows[0] = MAP_TILE_COLUMNS;
    s_ChangedColumns[1] = s_ChangedRows[1] = -1;
    if (index_moved) {
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col)
                if (s_TileCopy[size_t(row) * size_t(size) + size_t(col)] != g.m_Tiles[row * MAP_TILE_COLUMNS + col])
                    mark_changed(uint16_t(row * MAP_TILE_COLUMNS + col));
        run_starts(g.m_Tiles, size, MAP_TILE_COLUMNS, end, &s_NewStarts);
    }
    // A slot that differs belongs to a tile before and after; both are marked.
    auto slot_differs = [&](uint32_t slot) {
        mark_slot(s_CopyStarts, slot);
        if (index_moved)
            mark_slot(s_NewStarts, slot);
    };
    constexpr uint32_t BLOCK = 64;
    for (uint32_t b = 0; b < common; b += BLOCK) {
        const uint32_t n = std::min(BLOCK, common - b);
        if (std::memcmp(s_StoreCopy.data() + b, g.m_Store + b, size_t(n) * sizeof(TileElement)) == 0)
            continue;
        for (uint32_t i = b; i < b + n; ++i)
            if (std::memcmp(s_StoreCopy[i].m_Bytes, g.m_Store[i].m_Bytes, sizeof(TileElement)) != 0)
                slot_differs(i);
    }
    for (uint32_t i = common; i < std::max(old_end, end); ++i)
        slot_differs(i);
    return true;
}

// Drops the kept bands that painted a changed tile, then clears the marks.
void forget_changed_bands() {
    for (auto it = s_FarView.begin(); it != s_FarView.end();) {
        bool changed = false;
        for (const uint16_t tile : it->second.m_Tiles)
            if (s_ChangedTiles[tile]) {
                changed = true;
                break;
            }
        it = changed ? s_FarView.erase(it) : std::next(it);
    }
    for (int row = std::max(s_ChangedRows[0], 0); row <= std::min(s_ChangedRows[1], MAP_TILE_COLUMNS - 1); ++row) {
        const int c0 = std::max(s_ChangedColumns[0], 0);
        const int c1 = std::min(s_ChangedColumns[1], MAP_TILE_COLUMNS - 1);
        if (c1 >= c0)
            std::memset(s_ChangedTiles + row * MAP_TILE_COLUMNS + c0, 0, size_t(c1 - c0 + 1));
    }
}

void far_view_begin(const DrawingTarget& target, uint16_t paint_flags) {
    s_CacheInUse = far_view_cache_applies(target, paint_flags);
    if (!s_CacheInUse)
        return;
    ++s_RenderCount;
    s_PreviousWorld = s_World;
    s_World = world_fingerprint();
    bool moved = false;
    if (s_World != s_PreviousWorld) {
        s_FarView.clear();
        s_PixelBytes = 0;
        take_map_copy(true);
    } else if (map_changes(&moved)) {
        forget_changed_bands();
        if (moved)
            s_CopyStarts.swap(s_NewStarts);
        take_map_copy(false);
    }
}

void far_view_end() {
    if (!s_CacheInUse)
        return;
    s_CacheInUse = false;
    // Bands of an older world never match again.
    for (auto it = s_FarView.begin(); it != s_FarView.end();)
        it = it->second.m_World != s_World ? s_FarView.erase(it) : std::next(it);
    // Over the limit: the bands of earlier renders go, then (a render larger than the limit,
    // such as a whole-park picture) all.
    if (s_FarView.size() > FAR_VIEW_CACHE_BANDS)
        for (auto it = s_FarView.begin(); it != s_FarView.end();)
            it = it->second.m_Used != s_RenderCount ? s_FarView.erase(it) : std::next(it);
    if (s_FarView.size() > FAR_VIEW_CACHE_BANDS)
        s_FarView.clear();
    count_kept_pixels();
}

// What a band's track and entrances read now: the records of its rides, the park's head,
// the clock and the scrolling text slots its signs show (a slot remade since shows another
// text). Vehicles and guests are not among them: a painter that reads one marks its band
// unsteady.
uint64_t band_reads(const std::vector<uint8_t>& rides, const std::vector<uint8_t>& slots, bool park, bool clock) {
    uint64_t h = 0x5851F42D4C957F2Dull;
    for (const uint8_t index : rides) {
        const Ride* ride = ride_get_used(index);
        h = mix(h, uint64_t(index) | uint64_t(ride != nullptr) << 8);
        if (ride != nullptr)
            h = mix_bytes(h, ride, sizeof(Ride));
    }
    for (const uint8_t slot : slots) {
        const ScrollingTextSlot& t = g_ScrollingTextSlots[slot];
        h = mix(h,
                uint64_t(slot) | uint64_t(t.m_StringId) << 8 | uint64_t(t.m_Position) << 24 | uint64_t(t.m_Path) << 40);
        h = mix(h, uint64_t(t.m_Arg0) | uint64_t(t.m_Arg1) << 32);
        h = mix(h, t.m_Stamp);
    }
    if (park)
        h = mix_bytes(h, &g_GameState.m_Park.m_Head, sizeof(g_GameState.m_Park.m_Head));
    if (clock)
        h = mix(h, g_GameState.m_Park.m_ScenarioTicks);
    return h;
}

// The scrolling text slots the draws show, either size.
void sign_slots(const std::vector<PaintObservedDraw>& draws, std::vector<uint8_t>* out) {
    out->clear();
    for (const PaintObservedDraw& d : draws) {
        const uint32_t index = d.m_Image & IMAGE_ID_INDEX_MASK;
        if (index >= SCROLLING_TEXT_SPRITE_HALF && index < SCROLLING_TEXT_SPRITE + SCROLLING_TEXT_SLOT_COUNT)
            out->push_back(uint8_t((index - SCROLLING_TEXT_SPRITE_HALF) % SCROLLING_TEXT_SLOT_COUNT));
    }
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
}

BandKey band_key(const DrawingTarget& band) {
    const PaintSession& s = session();
    return BandKey{band.m_X, band.m_Y, band.m_Width, band.m_Height, band.m_Zoom, s.m_PaintFlags, s.m_Rotation};
}

// Draws the band from the cache when it holds it for this world and entry, with no sprite
// on the tiles its walk would look at; false when it must be painted.
bool far_view_draw(const DrawingTarget& target, const DrawingTarget& band, int first, int last, int fill) {
    auto it = s_FarView.find(band_key(band));
    if (it == s_FarView.end()) {
        ++s_CacheCounts.m_Missed;
        return false;
    }
    CachedBand& c = it->second;
    if (c.m_World != s_World || !same_entry(c.m_Entry, band_entry()) ||
        (!s_IgnoreReads && band_reads(c.m_Rides, c.m_SignSlots, c.m_Park, c.m_Clock) != c.m_Reads)) {
        ++s_CacheCounts.m_Missed;
        return false;
    }
    for (const uint32_t tile : c.m_SpriteTiles)
        if (sprite_first_on_tile(int(tile >> 16), int(tile & 0xFFFF)) != 0xFFFF) {
            ++s_CacheCounts.m_Missed;
            return false;
        }
    PaintSession& s = session();
    load_exit(c.m_Exit);
    s.m_Target = &band;
    if (fill != NO_FILL)
        fill_strips(target, first, last, uint8_t(fill));
    draw_kept(c, band);
    paint_session_use_slots(nullptr, 0);
    c.m_Used = s_RenderCount;
    ++s_CacheCounts.m_Drawn;
    return true;
}

// A box of the band's walk reaches past its tile (view_render_note_box_past_tile).
bool s_BoxPastTile = false;

// Strips [first, last) as one band; a band whose walk fills the pool is painted again as
// two halves, down to single strips, which keep the strip's rule (a full pool loses the
// strip's later sprites).
void paint_band(const DrawingTarget& target, int first, int last, int fill) {
    // A single strip is painted with its own pass, pool and rule.
    const bool single = last - first == 1;
    DrawingTarget band = strip_target(target, s_Strips[first]);
    int32_t width = 0;
    for (int k = first; k < last; ++k)
        width += s_Strips[k].m_Width;
    band.m_Width = uint16_t(width);
    if (s_CacheInUse && far_view_draw(target, band, first, last, fill))
        return;
    BandWalk walk;
    if (!single && !walk.Gather(band, first, last, session().m_Rotation)) {
        for (int k = first; k < last; ++k)
            paint_band(target, k, k + 1, fill);
        return;
    }
    PaintSession& s = session();
    if (single) {
        s.m_EndMarker = PAINT_POOL_END_MARKER;
    } else {
        paint_session_use_slots(s_BandPool, BAND_POOL_SIZE);
        s.m_EndMarker = BAND_POOL_END_MARKER;
    }
    s.m_Target = &band;
    paint_session_reset();
    // A band is kept once its world has held still for a render: a park that changes
    // every frame pays for no copies.
    const bool keep = s_CacheInUse && s_World == s_PreviousWorld;
    const BandEntry entry = keep ? band_entry() : BandEntry{};
    if (keep) {
        s_Recording = true;
        s_Unsteady = false;
        s_RecordedSpriteTiles.clear();
        s_RecordedTiles.clear();
        s_RecordedRides.clear();
        s_RecordedPark = false;
        s_RecordedClock = false;
    }
    s_BoxPastTile = false;
    if (single)
        map_paint_visible_tiles();
    else
        walk.Paint();
    s_Recording = false;
    // Its strips' order is the reference.
    if (!single && s_BoxPastTile) {
        paint_session_use_slots(nullptr, 0);
        for (int k = first; k < last; ++k)
            paint_band(target, k, k + 1, fill);
        return;
    }
    if (!single && s.m_NextFree >= BAND_POOL_END_MARKER) {
        paint_session_use_slots(nullptr, 0);
        if (!s_BandSplitReported)
            engine_log("View render: view %d, a band of %d strips at x %d filled the paint pool: painted in halves",
                       int(s_CurrentView), last - first, int(band.m_X));
        s_BandSplitReported = true;
        const int middle = first + (last - first) / 2;
        paint_band(target, first, middle, fill);
        paint_band(target, middle, last, fill);
        return;
    }
    paint_arrange();
    // A full-size band's rows are filled as its draws reach them (the target is the band's
    // strips' columns), so its pixels are still in the cache when drawn.
    if (fill != NO_FILL && (target.m_Zoom != 0 || (keep && !s_Unsteady))) {
        fill_strips(target, first, last, uint8_t(fill));
        fill = NO_FILL;
    }
    if (keep && !s_Unsteady) {
        CachedBand& c = s_FarView[band_key(band)];
        c.m_World = s_World;
        c.m_Used = s_RenderCount;
        c.m_Entry = entry;
        paint_list_draws(&c.m_Draws);
        // Each tile's sprites are asked for by up to three of its neighbours' steps.
        std::sort(s_RecordedSpriteTiles.begin(), s_RecordedSpriteTiles.end());
        s_RecordedSpriteTiles.erase(std::unique(s_RecordedSpriteTiles.begin(), s_RecordedSpriteTiles.end()),
                                    s_RecordedSpriteTiles.end());
        c.m_SpriteTiles = s_RecordedSpriteTiles;
        c.m_Tiles = s_RecordedTiles;
        std::sort(s_RecordedRides.begin(), s_RecordedRides.end());
        s_RecordedRides.erase(std::unique(s_RecordedRides.begin(), s_RecordedRides.end()), s_RecordedRides.end());
        c.m_Rides = s_RecordedRides;
        c.m_Park = s_RecordedPark;
        c.m_Clock = s_RecordedClock;
        sign_slots(c.m_Draws, &c.m_SignSlots);
        c.m_Reads = band_reads(c.m_Rides, c.m_SignSlots, c.m_Park, c.m_Clock);
        paint_draw_list(c.m_Draws.data(), c.m_Draws.size());
        keep_pixels(&c, band);
        save_exit(&c.m_Exit);
        ++s_CacheCounts.m_Kept;
    } else if (fill != NO_FILL) {
        paint_draw_structs_over(uint8_t(fill));
    } else {
        paint_draw_structs();
    }
    paint_session_use_slots(nullptr, 0);
}

// Each run of strips to repaint painted in bands (strips outside the view's columns only
// filled). A first strip narrower than 32 units is a band of its own: at a zoom its surface
// columns do not line up with a band's.
void paint_runs(const DrawingTarget& target, int count, uint8_t background) {
    s_BandSplitReported = false;
    int i = 0;
    while (i < count) {
        if (s_Strips[i].m_State == StripState::CLEAN) {
            ++i;
            continue;
        }
        const int end = run_end(i, count);
        // A full-size band is filled just before its draws; a zoomed-out run at once, as its
        // bands are narrow and mostly drawn from the far-view cache's copies.
        const bool fill_bands = target.m_Zoom == 0;
        if (!fill_bands)
            fill_strips(target, i, end, background);
        for (int k = i; k < end;) {
            if (s_Strips[k].m_State != StripState::PAINT) {
                if (fill_bands)
                    fill_strips(target, k, k + 1, background);
                ++k;
                continue;
            }
            int band_end = k + 1;
            const bool narrow_first = k == 0 && s_Strips[k].m_Width < VIEW_RENDER_STRIP_WIDTH;
            while (!narrow_first && band_end < end && band_end - k < BAND_STRIPS &&
                   s_Strips[band_end].m_State == StripState::PAINT)
                ++band_end;
            paint_band(target, k, band_end, fill_bands ? int(background) : NO_FILL);
            k = band_end;
        }
        i = end;
    }
}

}  // namespace

ElementPainterTable g_ElementPainterTable = DEFAULT_PAINTERS;

const ElementPainterTable& element_painter_table_default() { return DEFAULT_PAINTERS; }

SpritePainterTable g_SpritePainterTable = DEFAULT_SPRITE_PAINTERS;

const SpritePainterTable& sprite_painter_table_default() { return DEFAULT_SPRITE_PAINTERS; }

const SavedMainView& view_render_saved_main_view() { return s_SavedMainView; }

void view_render_forget_main_view() { s_SavedMainView = SavedMainView{}; }

void paint_nothing_element(TileElement*, int, int) {}

void view_render_note_box_past_tile() { s_BoxPastTile = true; }

// ---- The view ------------------------------------------------------------------------------------

int game_view_render(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags) {
    if (s_Render)
        return s_Render(target, view, rotation, paint_flags);
    if (target.m_Zoom > 3 || !target.m_Bits)
        return 1;
    PaintSession& s = session();
    s.m_Rotation = rotation;
    s.m_PaintFlags = paint_flags;
    s_CurrentView = view;
    if (view == 0)
        s_SavedMainView = {target, uint8_t(rotation), paint_flags};

    const int count = cut_strips(target, view, rotation);
    const uint8_t background = (paint_flags & PAINT_FLAG_NO_SPRITES) ? 0 : PAINT_BACKGROUND_COLOUR;
    far_view_begin(target, paint_flags);
    if (s_StripsOnly)
        paint_strips(target, count, background);
    else
        paint_runs(target, count, background);
    far_view_end();
    // The strip was local: nothing may draw through it later.
    s.m_Target = nullptr;
    return 1;
}

// ---- The tile walk -------------------------------------------------------------------------------

void map_paint_visible_tiles() {
    PaintSession& s = session();
    const DrawingTarget* t = s.m_Target;
    if (!t)
        return;
    const WalkStart w = walk_start(*t, s.m_Rotation);
    const WalkShape& shape = WALK_SHAPES[s.m_Rotation & 3];
    SpriteWindow window;
    const bool any_sprites = sprite_window(&window);
    auto sprites = [&](uint16_t x, uint16_t y) {
        if (any_sprites)
            paint_sprites_in_window(x, y, window);
    };
    // Only the steps near the map can meet it (a far view's column is mostly beyond it).
    const uint16_t span = map_span();
    if (span == 0)
        return;
    int from = 0;
    int to = w.m_Steps;
    near_steps(w.m_X, shape.m_Step[0], span, w.m_Steps, &from, &to);
    near_steps(w.m_Y, shape.m_Step[1], span, w.m_Steps, &from, &to);
    uint16_t x = uint16_t(w.m_X + shape.m_Step[0] * from);
    uint16_t y = uint16_t(w.m_Y + shape.m_Step[1] * from);
    for (int i = from; i < to; ++i) {
        map_paint_tile(x, y, 0);
        sprites(x, y);
        sprites(uint16_t(x + shape.m_FirstNext[0]), uint16_t(y + shape.m_FirstNext[1]));
        const uint16_t x2 = uint16_t(x + shape.m_Second[0]);
        const uint16_t y2 = uint16_t(y + shape.m_Second[1]);
        map_paint_tile(x2, y2, 0);
        sprites(x2, y2);
        sprites(uint16_t(x2 + shape.m_SecondNext[0]), uint16_t(y2 + shape.m_SecondNext[1]));
        x = uint16_t(x + shape.m_Step[0]);
        y = uint16_t(y + shape.m_Step[1]);
    }
}

void map_paint_tile(uint16_t x, uint16_t y, int32_t highlight) {
    if (tile_in_range(x, y))
        paint_tile_inside(x, y, highlight);
}

namespace {

void paint_tile_inside(uint16_t x, uint16_t y, int32_t highlight) {
    if (s_Recording)
        s_RecordedTiles.push_back(uint16_t(map_tile_index(x, y)));
    PaintSession& s = session();
    const DrawingTarget* t = s.m_Target;
    if (!t)
        return;
    s.m_TileX = int16_t(x);
    s.m_TileY = int16_t(y);
    InteractionRecord& rec = interaction();
    rec.m_TileX = x;
    rec.m_TileY = y;
    g_PaintTileSurface = nullptr;

    const uint32_t rotation = s.m_Rotation;
    int32_t ox = x;
    int32_t oy = y;
    int32_t depth = 0;
    switch (rotation) {
    case 0: depth = x + y; break;
    case 1:
        ox = x + 32;
        depth = y - (x + 32);
        break;
    case 2:
        ox = x + 32;
        oy = y + 32;
        depth = -((x + 32) + (y + 32));
        break;
    case 3:
        oy = y + 32;
        depth = x - (y + 32);
        break;
    default: break;
    }

    const MapSelection& sel = g_MapSelection;
    if ((sel.m_Flags & MAP_SELECTION_FLAG_ARROW) && sel.m_ArrowX == x && sel.m_ArrowY == y) {
        s_Unsteady |= s_Recording;
        s.m_OriginX = int16_t(ox);
        s.m_OriginY = int16_t(oy);
        rec.m_Kind = 0;
        const uint32_t d = sel.m_ArrowDirection;
        paint_add_sprite_box(ARROW_IMAGE + (((d + rotation) & 3) | (d & 0xFC)), sel.m_ArrowZ, 0, 0, 32, 32, 0, 0, 0,
                             18);
    }

    const int32_t half = depth / 2;
    if (half + CULL_ABOVE <= t->m_Y)
        return;
    // A tile's top is never below its ground: only a tile whose ground lies below the target
    // can be culled there, and only its elements are read for their top.
    const int32_t bottom = int32_t(t->m_Y) + int32_t(t->m_Height);
    if (half - CULL_BELOW >= bottom) {
        int32_t top = 0;
        TileElement* last = nullptr;
        for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
            if (tile_element_get_clearance(e) > top)
                top = tile_element_get_clearance(e);
            last = e;
        }
        if (last && tile_element_get_kind(last) == TILE_ELEMENT_KIND_SURFACE &&
            surface_element_get_water_level(last) != 0)
            top = surface_element_get_water_level(last) * 2;
        if (half - top * 8 - CULL_BELOW >= bottom)
            return;
    }

    paint_supports_reset();
    if (highlight)
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x02;
    paint_tunnels_reset();
    s.m_OriginX = int16_t(ox);
    s.m_OriginY = int16_t(oy);
    g_PaintTileContent = 0;

    // map_next_element ends a run without its last-element bit at the store's end.
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        interaction().m_Element = e;
        const uint8_t kind = tile_element_get_kind(e) & 15;
        // Land, paths and small scenery paint from their elements alone (and the few inputs
        // the far-view cache keys on); track and entrances from their rides as well (an
        // entrance's sign from the park's head or its ride's name and the clock); the rest
        // read texts and clocks of their own.
        if (s_Recording && kind != TILE_ELEMENT_KIND_SURFACE && kind != TILE_ELEMENT_KIND_PATH &&
            kind != TILE_ELEMENT_KIND_SMALL_SCENERY) {
            if (kind == TILE_ELEMENT_KIND_TRACK) {
                s_RecordedRides.push_back(uint8_t(track_element_get_ride(e)));
            } else if (kind == TILE_ELEMENT_KIND_ENTRANCE) {
                s_RecordedRides.push_back(uint8_t(entrance_element_get_ride(e)));
                s_RecordedPark = true;
                s_RecordedClock = true;
            } else {
                s_Unsteady = true;
            }
        }
        const ElementPainter painter = g_ElementPainterTable.m_Painters[kind];
        if (painter)
            painter(e, (e->m_Bytes[0] + int(rotation)) & 3, tile_element_get_base(e) * 8);
    }
}

}  // namespace

void map_paint_tile_highlighted(uint16_t x, uint16_t y) { map_paint_tile(x, y, 1); }

void paint_tile_sprites(uint16_t x, uint16_t y) {
    SpriteWindow window;
    if (sprite_window(&window))
        paint_sprites_in_window(x, y, window);
}

// ---- Selection ------------------------------------------------------------------------------------

void map_invalidate_selection_rect() {
    const MapSelection& sel = g_MapSelection;
    if (sel.m_Flags & MAP_SELECTION_FLAG_RECTANGLE) {
        for (int32_t x = sel.m_X1; x <= sel.m_X2; x += MAP_TILE_SIZE)
            for (int32_t y = sel.m_Y1; y <= sel.m_Y2; y += MAP_TILE_SIZE)
                invalidate_tile(x, y);
    }
    if (sel.m_Flags & MAP_SELECTION_FLAG_ARROW)
        invalidate_tile(sel.m_ArrowX, sel.m_ArrowY);
}

void map_invalidate_selection_list() {
    const MapSelection& sel = g_MapSelection;
    if (!(sel.m_Flags & MAP_SELECTION_FLAG_TILE_LIST))
        return;
    for (const MapSelectionTile& tile : sel.m_Tiles) {
        if (tile.m_X == MAP_SELECTION_TILE_LIST_END)
            break;
        invalidate_tile(tile.m_X, tile.m_Y);
    }
}

ViewRenderStripGuard::ViewRenderStripGuard() : m_Previous(s_StripsOnly) { s_StripsOnly = true; }

ViewRenderStripGuard::~ViewRenderStripGuard() { s_StripsOnly = m_Previous; }

GameViewRenderGuard::GameViewRenderGuard(GameViewRenderFn render) : m_Previous(s_Render) { s_Render = render; }

GameViewRenderGuard::~GameViewRenderGuard() { s_Render = m_Previous; }

void view_render_cache_unsteady() { s_Unsteady |= s_Recording; }

void view_render_cache_reads_clock() { s_RecordedClock |= s_Recording; }

void view_render_cache_forget() {
    s_FarView.clear();
    s_PixelBytes = 0;
}

FarViewCacheCounts view_render_cache_counts() { return s_CacheCounts; }

ViewRenderCacheIgnoreReadsGuard::ViewRenderCacheIgnoreReadsGuard() : m_Previous(s_IgnoreReads) { s_IgnoreReads = true; }

ViewRenderCacheIgnoreReadsGuard::~ViewRenderCacheIgnoreReadsGuard() { s_IgnoreReads = m_Previous; }

ViewRenderCacheGuard::ViewRenderCacheGuard(bool on) : m_Previous(s_FarViewCacheOn) { s_FarViewCacheOn = on; }

ViewRenderCacheGuard::~ViewRenderCacheGuard() { s_FarViewCacheOn = m_Previous; }
