#pragma once
// Painting a view: the view's drawing target is cut into strips 32 view units wide; only
// dirty strips are repainted. A paint pass walks the map tiles that can reach its strips
// from back to front for the rotation; each tile's elements are painted through the
// element painter table, then the moving sprites linked to the tile. Neighbouring dirty
// strips are filled together and painted as one band: one walk, sort and draw for them
// all, with the pixels that painting them one by one gives.
// Main thread only; render and pick share the one paint session.
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/paint_session.h"

struct TileElement;
struct SpriteRecord;

// The colour of the area outside the map.
constexpr uint8_t PAINT_BACKGROUND_COLOUR = 10;
constexpr int VIEW_RENDER_STRIP_WIDTH = 32;
constexpr int VIEW_RENDER_COLUMNS = 512;
// A tile's sprite chain longer than this is taken as broken and cut.
constexpr int VIEW_RENDER_SPRITE_CHAIN_LIMIT = 15000;
// Bits of the tile content flags.
constexpr uint16_t PAINT_TILE_HAS_LAND = 0x0001;

// Painters of map elements, by element kind ((byte 0 >> 2) & 15).
using ElementPainter = void (*)(TileElement* element, int direction, int height);
struct ElementPainterTable {
    ElementPainter m_Painters[16];
};
// The table the tile walk uses; tests may swap entries.
extern ElementPainterTable g_ElementPainterTable;
// The table as the game sets it up.
const ElementPainterTable& element_painter_table_default();

// Painters of moving sprites, by sprite kind (vehicle, person, effect, litter); called with
// the sprite, its z and its direction seen from the view.
using SpritePainter = void (*)(const SpriteRecord* sprite, int z, int direction);
struct SpritePainterTable {
    SpritePainter m_Painters[4];
};
extern SpritePainterTable g_SpritePainterTable;
const SpritePainterTable& sprite_painter_table_default();

// Per-tile state shared with the painters: the tile's surface element (set by the land
// painter, null until then) and the content flags (PAINT_TILE_*).
extern TileElement* g_PaintTileSurface;
extern uint16_t g_PaintTileContent;

// Called by a painter as it adds a box reaching past its tile by more than its edge, as the
// park entrance's side tiles reach into its middle tile. The sort orders such a box against the
// structs of the tile it reaches, and through them the structs around it, so what it ends with
// depends on which of them share the pass: a band being painted holds more than a strip, and
// is painted again strip by strip.
void view_render_note_box_past_tile();

// The drawing target, rotation and paint flags of the last render of view 0.
struct SavedMainView {
    DrawingTarget m_Target;
    uint8_t m_Rotation;
    uint16_t m_PaintFlags;
};
const SavedMainView& view_render_saved_main_view();
// Forgets it: until view 0 is rendered again it reads as none (rotation 0).
void view_render_forget_main_view();

// Paints view `view` (0 to 14) for rotation 0 to 3 into the target; returns 1. Only the
// strips whose column is dirty (or all, when the view is wholly dirty) are repainted.
int game_view_render(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags);

// The tile walk of the session's current target and rotation.
void map_paint_visible_tiles();
// Paints one tile (world units); highlight marks the general support entry.
void map_paint_tile(uint16_t x, uint16_t y, int32_t highlight);
void map_paint_tile_highlighted(uint16_t x, uint16_t y);
// Paints the moving sprites linked to one tile.
void paint_tile_sprites(uint16_t x, uint16_t y);
void paint_nothing_element(TileElement* element, int direction, int height);

// Mark dirty the tiles of the selection rectangle (and the construction arrow's tile) and
// of the selected-tile list.
void map_invalidate_selection_rect();
void map_invalidate_selection_list();

// Painters whose images follow what the far-view cache does not key on (cars, guests, texts
// and clocks of their own) call this while they paint: the band they paint in is then not
// kept by the far-view cache (game_view_render keeps the
// draws of zoomed-out bands whose map and inputs hold still, and draws them again).
void view_render_cache_unsteady();
// Track painters that follow the park's clock call this while they paint: the band they
// paint in is kept only while the clock reads the same.
void view_render_cache_reads_clock();
// Drops every kept band.
void view_render_cache_forget();
// Bands drawn from the cache, kept into it, and looked for but painted, since start-up.
struct FarViewCacheCounts {
    uint64_t m_Drawn;
    uint64_t m_Kept;
    uint64_t m_Missed;
};
FarViewCacheCounts view_render_cache_counts();

// [For tests] While the guard lives, a kept band of track or entrances is drawn again without
// asking whether the rides, the clock or the signs it read changed (a deliberate fault the
// cache's tests show stale pixels with). Guards nest.
class ViewRenderCacheIgnoreReadsGuard {
public:
    ViewRenderCacheIgnoreReadsGuard();
    ~ViewRenderCacheIgnoreReadsGuard();
    ViewRenderCacheIgnoreReadsGuard(const ViewRenderCacheIgnoreReadsGuard&) = delete;
    ViewRenderCacheIgnoreReadsGuard& operator=(const ViewRenderCacheIgnoreReadsGuard&) = delete;

private:
    bool m_Previous;
};

// [For tests and benchmarks] Turns the far-view cache on or off for the life of the guard
// (it is on by default); what it kept stays. Guards nest.
class ViewRenderCacheGuard {
public:
    explicit ViewRenderCacheGuard(bool on);
    ~ViewRenderCacheGuard();
    ViewRenderCacheGuard(const ViewRenderCacheGuard&) = delete;
    ViewRenderCacheGuard& operator=(const ViewRenderCacheGuard&) = delete;

private:
    bool m_Previous;
};

// [For tests and benchmarks] Paints each dirty strip on its own with its own pass (the
// reference the bands are held to) for the life of the guard; guards nest. A far view's
// strips are drawn from the far-view cache as bands are, unless a ViewRenderCacheGuard
// turns it off.
class ViewRenderStripGuard {
public:
    ViewRenderStripGuard();
    ~ViewRenderStripGuard();
    ViewRenderStripGuard(const ViewRenderStripGuard&) = delete;
    ViewRenderStripGuard& operator=(const ViewRenderStripGuard&) = delete;

private:
    bool m_Previous;
};

// [For tests] Sends every game_view_render to `render` (null: the painter) for the life
// of the guard, then puts the previous one back; guards nest.
using GameViewRenderFn = int (*)(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags);
class GameViewRenderGuard {
public:
    explicit GameViewRenderGuard(GameViewRenderFn render);
    ~GameViewRenderGuard();
    GameViewRenderGuard(const GameViewRenderGuard&) = delete;
    GameViewRenderGuard& operator=(const GameViewRenderGuard&) = delete;

private:
    GameViewRenderFn m_Previous;
};
