#pragma once
// The contract between the track element dispatch and the track painters of every ride
// type. A ride type's painters are reached through one row of RideTypePaintTable: an
// element table by track type (element byte 4), a quad of four painters by direction
// (element direction + view rotation), and for pieces of several tiles a sequence
// dispatcher that picks the tile's painter (element byte 5 & 15). docs/track-painting.md
// says how to add a ride type.
//
// A painter is called with the session's origin at the tile and adds its sprites through
// the paint session (paint_session.h) in the view's frame, OR-ing the colour words onto its
// images: the track word on track sprites, the supports word on support-coloured parts,
// the third and fourth on fixed-colour parts. Then, in this order, it draws its supports
// from the tile's recorded heights (paint_supports.h), records the tunnels it punches into
// the land (paint_push_tunnel), and finishes with track_paint_finish: the segments it
// covers are taken and the general support height rises to the piece's top.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/paint/paint_scenery.h"  // paint_interaction, paint_current_zoom
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"

struct TileElement;

// ---- Painters and their tables ---------------------------------------------------------------------

// direction 0-3 as seen from the view, height = base x 8, sequence 0-15 the piece's tile.
using TrackPainter = void (*)(const TileElement* element, int32_t direction, int32_t height, int32_t sequence);

struct TrackPaintQuad {
    TrackPainter m_Painters[4];
};

// Quads by track type; a type past m_Count, a null quad or a null painter paints nothing.
struct TrackPaintElementTable {
    const TrackPaintQuad* const* m_Quads;
    size_t m_Count;
};

// An element table over an array of quad pointers.
template <size_t N>
constexpr TrackPaintElementTable track_paint_element_table(const TrackPaintQuad* const (&quads)[N]) {
    return TrackPaintElementTable{quads, N};
}

// The painter of tile `sequence` of `table` (count entries) with the same arguments; a
// sequence past the table or a null entry paints nothing.
void track_paint_sequence(const TrackPainter* table, size_t count, const TileElement* element, int32_t direction,
                          int32_t height, int32_t sequence);

// A quad entry for a piece of several tiles: dispatches by sequence into TABLE, an array
// of TrackPainter with static storage.
template <const auto& TABLE>
void track_paint_sequence_dispatcher(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    track_paint_sequence(TABLE, std::size(TABLE), element, direction, height, sequence);
}

// The empty painter of track types a ride type never builds.
void paint_nothing(const TileElement* element, int32_t direction, int32_t height, int32_t sequence);
extern const TrackPaintQuad g_TrackPaintNothingQuad;

// ---- The ride type table ---------------------------------------------------------------------------

constexpr int RIDE_TYPE_PAINT_ROWS = 91;

// One row per ride type; null until that ride type's painters are written (the element
// is then not painted and "Abort on type" is logged).
struct RideTypePaintTable {
    const TrackPaintElementTable* m_Rows[RIDE_TYPE_PAINT_ROWS];
};
extern const RideTypePaintTable g_RideTypePaintTable;

// The row the dispatch uses for `type` (a test's row while its guard lives), null for
// none or a type outside the table.
const TrackPaintElementTable* ride_type_paint_row(int type);

// ---- What painters read ----------------------------------------------------------------------------

// The colour words of the element being painted (g_PaintColourWords, paint_session.h):
// ride colours, or all the ghost or highlight word.
inline uint32_t track_paint_track_colour() { return g_PaintColourWords.m_Track; }
inline uint32_t track_paint_supports_colour() { return g_PaintColourWords.m_Supports; }
inline uint32_t track_paint_third_colour() { return g_PaintColourWords.m_Third; }
inline uint32_t track_paint_fourth_colour() { return g_PaintColourWords.m_Fourth; }

// The element whose painter is running (set just before the call).
extern const TileElement* g_PaintCurrentTrackElement;

// The animated pieces' clock: the scenario's tick counter, which stands still while the
// game is paused.
uint32_t track_paint_ticks();

// Interaction kinds a painter may leave in the record (paint_interaction()): PAINT_KIND_TRACK
// (set before the call, | PAINT_KIND_GHOST for a ghost), PAINT_KIND_ENTITY for the moving
// parts of flat rides; the kind a struct was added with is what picking reports.

// ---- Stations --------------------------------------------------------------------------------------

constexpr int TRACK_STATION_STYLE_COUNT = 12;
struct StationStyle {
    uint32_t m_ImageBase;  // 0: no station structure; bit 30 glass, bit 31 three colours
    uint32_t m_Data;       // bit 0 the style shows the main colour, bit 1 the additional (the ride window)
};
extern const StationStyle g_StationStyles[TRACK_STATION_STYLE_COUNT];

// The station images of the ride's entrance style; flags bit 0 the second set, bits 0-1
// the height of the walls and roof (flags 0 to 3: 23, 39, 31, 47). A style outside the
// table has none.
void track_paint_setup_station_images(uint8_t ride, uint32_t flags);
// The next wall image of the set (the roof stays).
void track_paint_next_station_image();
// A station wall on side 0 (along x) or another side (along y), z = height - offset.
void track_paint_station_wall(int32_t height, int32_t side, int32_t offset);
// The roof over the platform; variant 3 takes the other roof image.
void track_paint_station_roof(int32_t height, int32_t variant, int32_t offset);
// Whether the tile ahead of the element (behind it when forward is 0) holds a piece of
// the same ride at the same height or one step lower.
int track_paint_has_adjacent_piece(const TileElement* element, int32_t forward);

// ---- Supports, tunnels and the epilogue ------------------------------------------------------------

// paint_wooden_support[_variant], paint_metal_support_segment[_simple, _from_general],
// paint_metal_support_alternate_tiles and paint_push_tunnel (paint_supports.h,
// paint_tunnels.h) are the painters' supports and tunnels.

// The piece epilogue: `segments` (PAINT_SEGMENT_* bits) are taken and the general support
// height rises to `top` with the flat-top code (0xFFFF blocks the whole tile).
inline void track_paint_finish(uint16_t segments, int32_t top) {
    paint_block_segments(segments);
    paint_raise_general_support(uint16_t(top));
}
