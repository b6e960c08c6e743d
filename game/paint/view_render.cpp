#include "game/paint/view_render.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/map_selection.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/paint/element_painters.h"
#include "game/paint/paint_misc.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/peep_paint.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/vehicle_paint.h"

TileElement* g_PaintTileSurface;
uint16_t g_PaintTileContent;

namespace {

GameViewRenderFn s_Render = nullptr;
SavedMainView s_SavedMainView{};
int32_t s_CurrentView = 0;
bool s_ChainReported = false;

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
        if (sprite->m_BoxRight < window.m_Left || sprite->m_BoxLeft > window.m_Right ||
            sprite->m_BoxBottom < window.m_Top || sprite->m_BoxTop > window.m_Bottom)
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

// The moving sprites linked to one tile whose boxes touch the window.
void paint_sprites_in_window(uint16_t x, uint16_t y, const SpriteWindow& window) {
    if (!tile_in_range(x, y))
        return;
    const uint16_t first = sprite_first_on_tile(x, y);
    if (first != 0xFFFF)
        paint_sprite_chain(first, x, y, window);
}

void paint_strip(DrawingTarget& strip) {
    PaintSession& s = session();
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    s.m_Target = &strip;
    paint_session_reset();
    map_paint_visible_tiles();
    paint_arrange();
    paint_draw_structs();
}

}  // namespace

ElementPainterTable g_ElementPainterTable = DEFAULT_PAINTERS;

const ElementPainterTable& element_painter_table_default() { return DEFAULT_PAINTERS; }

SpritePainterTable g_SpritePainterTable = DEFAULT_SPRITE_PAINTERS;

const SpritePainterTable& sprite_painter_table_default() { return DEFAULT_SPRITE_PAINTERS; }

const SavedMainView& view_render_saved_main_view() { return s_SavedMainView; }

void paint_nothing_element(TileElement*, int, int) {}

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

    const bool all = view_is_wholly_dirty(view);
    int32_t column = first_column(target.m_X, rotation);
    const uint8_t background = (paint_flags & PAINT_FLAG_NO_SPRITES) ? 0 : PAINT_BACKGROUND_COLOUR;
    DrawingTarget strip = target;
    int32_t remaining = target.m_Width;
    int32_t width = VIEW_RENDER_STRIP_WIDTH - (target.m_X & (VIEW_RENDER_STRIP_WIDTH - 1));
    while (remaining > 0) {
        // A target narrower than its first strip is one strip of its own width.
        if (width > remaining)
            width = remaining;
        strip.m_Width = uint16_t(width);
        const bool inside = column >= 0 && column < VIEW_RENDER_COLUMNS;
        if (!inside) {
            fill_rect(strip, background);
        } else if (all || view_column_is_dirty(view, column)) {
            fill_rect(strip, background);
            paint_strip(strip);
        }
        strip.m_X = int16_t(strip.m_X + width);
        remaining -= width;
        strip.m_Bits += width >> target.m_Zoom;
        width = remaining > VIEW_RENDER_STRIP_WIDTH - 1 ? VIEW_RENDER_STRIP_WIDTH : remaining;
        ++column;
    }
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
    const uint16_t a = uint16_t(int16_t(t->m_Y - 16)) & uint16_t(~31u);
    const uint16_t b = uint16_t(int16_t(t->m_X) >> 1) & 0xFFF0u;
    const int steps = (int32_t(t->m_Height) + WALK_EXTRA_HEIGHT) >> 5;
    const uint16_t mask = uint16_t(~31u);
    auto tile = [](uint16_t x, uint16_t y) { map_paint_tile(x, y, 0); };
    SpriteWindow window;
    const bool any_sprites = sprite_window(&window);
    auto sprites = [&](uint16_t x, uint16_t y) {
        if (any_sprites)
            paint_sprites_in_window(x, y, window);
    };
    auto u = [](int32_t v) { return uint16_t(v); };
    uint16_t x = 0;
    uint16_t y = 0;
    switch (s.m_Rotation & 3) {
    case 0:
        x = u(a - b) & mask;
        y = u(a + b) & mask;
        for (int i = 0; i < steps; ++i) {
            tile(x, y);
            sprites(x, y);
            sprites(u(x - 32), u(y + 32));
            tile(x, u(y + 32));
            sprites(x, u(y + 32));
            sprites(u(x + 32), y);
            x = u(x + 32);
            y = u(y + 32);
        }
        break;
    case 1:
        x = u(-(a + b)) & mask;
        y = u(a - b - 16) & mask;
        for (int i = 0; i < steps; ++i) {
            tile(x, y);
            sprites(x, y);
            sprites(u(x - 32), u(y - 32));
            tile(u(x - 32), y);
            sprites(u(x - 32), y);
            sprites(x, u(y + 32));
            x = u(x - 32);
            y = u(y + 32);
        }
        break;
    case 2:
        x = u(b - a) & mask;
        y = u(-(a + b)) & mask;
        for (int i = 0; i < steps; ++i) {
            tile(x, y);
            sprites(x, y);
            sprites(u(x + 32), u(y - 32));
            tile(x, u(y - 32));
            sprites(x, u(y - 32));
            sprites(u(x - 32), y);
            x = u(x - 32);
            y = u(y - 32);
        }
        break;
    default:
        x = u(a + b) & mask;
        y = u(b - a - 16) & mask;
        for (int i = 0; i < steps; ++i) {
            tile(x, y);
            sprites(x, y);
            sprites(u(x + 32), u(y + 32));
            tile(u(x + 32), y);
            sprites(u(x + 32), y);
            sprites(x, u(y - 32));
            x = u(x + 32);
            y = u(y - 32);
        }
        break;
    }
}

void map_paint_tile(uint16_t x, uint16_t y, int32_t highlight) {
    if (!tile_in_range(x, y))
        return;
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
    int32_t top = 0;
    TileElement* last = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_clearance(e) > top)
            top = tile_element_get_clearance(e);
        last = e;
    }
    if (last && tile_element_get_kind(last) == TILE_ELEMENT_KIND_SURFACE && surface_element_get_water_level(last) != 0)
        top = surface_element_get_water_level(last) * 2;
    if (half - top * 8 - CULL_BELOW >= int32_t(t->m_Y) + int32_t(t->m_Height))
        return;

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
        const ElementPainter painter = g_ElementPainterTable.m_Painters[tile_element_get_kind(e) & 15];
        if (painter)
            painter(e, (e->m_Bytes[0] + int(rotation)) & 3, tile_element_get_base(e) * 8);
    }
}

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

GameViewRenderGuard::GameViewRenderGuard(GameViewRenderFn render) : m_Previous(s_Render) { s_Render = render; }

GameViewRenderGuard::~GameViewRenderGuard() { s_Render = m_Previous; }
