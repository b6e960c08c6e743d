/*
 * Paints one ride type's track pieces tile by tile and gathers what goes wrong into a single gtest
 * result. One track element is rewritten for each combination tried, then painted through the
 * fixture, whose log of paint calls picks the check: an empty log is judged by comparing two
 * snapshots of the global paint state, any other by whether it raises the general support. Tiles
 * inside a piece are painted once more as ghosts to check the colour bits of their image words.
 * The options excuse intended exceptions, and a separate registry records which ride types have
 * such a test.
 */
#include "tests/game/paint/tracks/TrackPaintSweep.h"

#include <cstring>
#include <set>
#include <string>

#include "game/paint/paint_scenery.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace {

// The set is built on first use because registrations arrive from static initialisers in other
// source files, whose order is not fixed; a plain global might not exist yet when the first one
// comes.
std::set<int>& registered() {
    static std::set<int> s_Registered;
    return s_Registered;
}

// What a call that paints nothing must leave as it was.
struct Untouched {
    SegmentSupportEntry m_Supports[PAINT_SUPPORT_ENTRY_COUNT];
    // One slot more than the capacity, so that the entry just after the last counted one can be
    // kept too.
    PaintTunnel m_Left[PAINT_TUNNEL_CAPACITY + 1];
    PaintTunnel m_Right[PAINT_TUNNEL_CAPACITY + 1];
    uint8_t m_LeftCount, m_RightCount;
    PaintTunnel m_Single;
    uint32_t m_NextFree;
    int16_t m_BoxX, m_BoxY, m_BoxZ;
    const void* m_Anchor;
    const void* m_LastParent;

    static Untouched Take() {
        Untouched u;
        // Diff compares the tunnel arrays whole with memcmp, so slots that are not copied below
        // must hold the same bytes in both snapshots.
        std::memset(&u, 0, sizeof u);
        for (int i = 0; i < PAINT_SUPPORT_ENTRY_COUNT; ++i)
            u.m_Supports[i] = g_PaintSupports.m_Entries[i];
        const TunnelList& t = g_PaintTunnels;
        u.m_LeftCount = t.m_LeftCount;
        u.m_RightCount = t.m_RightCount;
        // The bound includes the count itself: with two tunnels, slots 0, 1 and 2 are copied, so a
        // write to the next slot shows even if the count did not move. The second bound keeps the
        // index inside the copy.
        for (int i = 0; i <= t.m_LeftCount && i <= PAINT_TUNNEL_CAPACITY; ++i)
            u.m_Left[i] = t.m_Left[i];
        for (int i = 0; i <= t.m_RightCount && i <= PAINT_TUNNEL_CAPACITY; ++i)
            u.m_Right[i] = t.m_Right[i];
        u.m_Single = t.m_Single;
        const PaintSession& s = g_PaintSession;
        u.m_NextFree = s.m_NextFree;
        u.m_BoxX = s.m_BoxOffsetX;
        u.m_BoxY = s.m_BoxOffsetY;
        u.m_BoxZ = s.m_BoxOffsetZ;
        u.m_Anchor = s.m_SupportAnchor;
        u.m_LastParent = s.m_LastParent;
        return u;
    }
    // What differs, or empty.
    std::string Diff(const Untouched& o) const {
        // Each part starts with a space, so the result can be put straight after "changes" in the
        // message.
        std::string out;
        for (int i = 0; i < PAINT_SUPPORT_ENTRY_COUNT; ++i)
            if (m_Supports[i].m_Height != o.m_Supports[i].m_Height ||
                m_Supports[i].m_Slope != o.m_Supports[i].m_Slope || m_Supports[i].m_Flags != o.m_Supports[i].m_Flags)
                out += " support entry " + std::to_string(i);
        if (m_LeftCount != o.m_LeftCount || m_RightCount != o.m_RightCount ||
            std::memcmp(m_Left, o.m_Left, sizeof m_Left) != 0 || std::memcmp(m_Right, o.m_Right, sizeof m_Right) != 0 ||
            m_Single.m_Height != o.m_Single.m_Height || m_Single.m_Type != o.m_Single.m_Type)
            out += " tunnels";
        if (m_NextFree != o.m_NextFree)
            out += " pool cursor";
        if (m_BoxX != o.m_BoxX || m_BoxY != o.m_BoxY || m_BoxZ != o.m_BoxZ)
            out += " box register";
        if (m_Anchor != o.m_Anchor)
            out += " support anchor";
        if (m_LastParent != o.m_LastParent)
            out += " last parent";
        return out;
    }
};

// Both ends of an interval count, so a single image is listed with the same number twice.
bool fixed(const TrackPaintSweepOptions& o, uint32_t index) {
    for (const TrackPaintInterval& i : o.m_FixedImages)
        if (index >= i.m_First && index <= i.m_Last)
            return true;
    return false;
}

// A negative direction or tile in the list matches all of them; the type must match exactly.
bool no_general(const TrackPaintSweepOptions& o, int type, int d, int s) {
    for (const TrackPaintSweepTile& t : o.m_NoGeneral)
        if (t.m_Type == type && (t.m_Direction < 0 || t.m_Direction == d) && (t.m_Sequence < 0 || t.m_Sequence == s))
            return true;
    return false;
}

bool raises_general(const std::vector<TrackPaintEvent>& events) {
    for (const TrackPaintEvent& e : events)
        if (e.m_Call.m_Kind == PAINT_CALL_RAISE_GENERAL || e.m_Call.m_Kind == PAINT_CALL_GENERAL)
            return true;
    return false;
}

// These are the kinds whose arguments the ghost check reads an image word from. A new kind that
// carries an image has to be added here, or its images go unchecked.
bool is_image_call(uint8_t kind) {
    return kind == PAINT_CALL_SPRITE || kind == PAINT_CALL_BOX || kind == PAINT_CALL_BOX_UNSORTED ||
           kind == PAINT_CALL_CHILD || kind == PAINT_CALL_ATTACH || kind == PAINT_CALL_ATTACH_AFTER ||
           kind == PAINT_CALL_TWO_LAYER;
}

}  // namespace

// Returns a value so that the test macro can call it as the initialiser of a static. A second call
// for the same ride type gives false and changes nothing.
bool track_paint_sweep_register(int ride_type) { return registered().insert(ride_type).second; }

bool track_paint_sweep_registered(int ride_type) { return registered().count(ride_type) != 0; }

::testing::AssertionResult track_paint_sweep(TrackPaintFixture& f, int ride_type, const TrackPaintSweepOptions& o) {
    std::vector<std::string> problems;
    int per_type[256] = {};
    // A few problems of each type, so that one type's do not hide another's.
    auto problem = [&](int type, int d, int s, const char* variant, const std::string& what) {
        // The first four problems of a type are written out, the fifth becomes one closing line
        // and later ones are only counted, so ten problems leave five lines.
        if (++per_type[type] <= 4)
            problems.push_back("type " + std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s) +
                               " (" + variant + "): " + what);
        else if (per_type[type] == 5)
            problems.push_back("type " + std::to_string(type) + ": more of the same");
    };
    const TrackPaintElementTable* table = ride_type_paint_row(ride_type);
    // A missing row is a failure; otherwise a sweep that found no painters could pass for a good
    // one.
    if (table == nullptr)
        return ::testing::AssertionFailure() << "ride type " << ride_type << " has no row";
    // Tiles per type from the declaration (16 where there is none).
    int tiles[256];
    for (int& t : tiles)
        t = TRACK_PAINT_MAX_TILES;
    if (const TrackPaintDeclaration* d = track_paint_declaration(ride_type))
        for (size_t i = 0; i < d->m_RowCount; ++i)
            tiles[d->m_Rows[i].m_Type] = track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(i)).m_Tiles;

    f.SetRideType(ride_type);
    f.m_Rotation = 0;
    TileElement* e = f.Track(0);
    if (e == nullptr)
        return ::testing::AssertionFailure() << "no room for the element";
    for (int type = 0; type < 256; ++type) {
        // The count is tested before the quads are indexed, since a table may hold fewer than 256
        // types. A null quad and the shared "nothing" quad both count as having no painters.
        const bool own = size_t(type) < table->m_Count && table->m_Quads != nullptr &&
                         table->m_Quads[type] != nullptr && table->m_Quads[type] != &g_TrackPaintNothingQuad;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 16; ++s) {
                // Past the piece (or with no painters) the dispatch's bound decides: the
                // first tile past it and the last stand for the rest.
                const bool inside = own && s < tiles[type];
                // For a type of its own with 4 tiles, 0 to 3 are inside, 4 and 15 are tried and 5
                // to 14 skipped. A type without painters gets only 0 and 15, and one with 16 tiles
                // has nothing outside.
                if (!inside && s != (own ? tiles[type] : 0) && s != 15)
                    continue;
                // The element's bits are varied only inside the piece; elsewhere the first variant
                // is enough.
                for (size_t v = 0; v < (inside ? std::size(TRACK_PAINT_ELEMENT_VARIANTS) : 1); ++v) {
                    // The same element serves the whole sweep, so it is cleared and filled anew
                    // each time and no bits of the previous variant stay behind. The variant is
                    // applied last, on top of a complete track element.
                    tile_element_clear(e);
                    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
                    tile_element_set_base(e, TrackPaintFixture::LAND + 4);
                    tile_element_set_clearance(e, TrackPaintFixture::LAND + 8);
                    tile_element_set_quarters(e, 0xF);
                    tile_element_set_last(e, true);
                    track_element_set_ride(e, TrackPaintFixture::RIDE);
                    track_element_set_type(e, type);
                    track_element_set_direction(e, d);
                    track_element_set_sequence(e, s);
                    TRACK_PAINT_ELEMENT_VARIANTS[v].m_Set(e);
                    f.PaintPrepare(e);
                    // The snapshot has to sit between PaintPrepare and PaintRun, so that what the
                    // preparation itself changes is not blamed on the painter.
                    const Untouched before = Untouched::Take();
                    f.PaintRun(e);
                    const std::vector<TrackPaintEvent> events = f.m_Log.Events();
                    if (events.empty()) {
                        // With nothing in the log, a painter that wrote to the shared state
                        // directly can be noticed only through this comparison.
                        const std::string diff = before.Diff(Untouched::Take());
                        if (!diff.empty())
                            problem(type, d, s, TRACK_PAINT_ELEMENT_VARIANTS[v].m_Name,
                                    "paints no call but changes" + diff);
                    } else if (!raises_general(events) && !no_general(o, type, d, s)) {
                        problem(type, d, s, TRACK_PAINT_ELEMENT_VARIANTS[v].m_Name,
                                "does not raise the general support: " + f.m_Log.Text());
                    }
                    // Ghost drawing is checked once per tile, on the element as the first variant
                    // left it.
                    if (!inside || v != 0)
                        continue;
                    // Ghost drawing: every image in the ghost word.
                    tile_element_set_ghost(e, true);
                    f.Paint(e);
                    const uint32_t ghost = paint_ghost_colour_word();
                    for (const TrackPaintEvent& ev : f.m_Log.Events()) {
                        if (!is_image_call(ev.m_Call.m_Kind))
                            continue;
                        // A two-layer call has its image word in argument 2, the other image calls
                        // in argument 0. The low 19 bits (0x7FFFF) are the image index and the
                        // bits above them the colouring.
                        const uint32_t word =
                            uint32_t(ev.m_Call.m_Args[ev.m_Call.m_Kind == PAINT_CALL_TWO_LAYER ? 2 : 0]);
                        // The bits above the index must equal the whole ghost word, not merely
                        // contain it, so any other colour bit counts as a problem too.
                        if ((word & ~0x7FFFFu) != ghost && !fixed(o, word & 0x7FFFF))
                            problem(type, d, s, "ghost",
                                    "image " + std::to_string(word & 0x7FFFF) + " is drawn without the ghost word");
                    }
                    tile_element_set_ghost(e, false);
                }
            }
    }
    if (problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "ride type " << ride_type << ":\n";
    for (const std::string& p : problems)
        r << "  " << p << "\n";
    return r;
}
