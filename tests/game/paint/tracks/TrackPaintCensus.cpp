/*
 * Takes stock of what one ride type paints and compares it with a written expectation. The first
 * half of the census reads the declaration's rows and counts types, dispatchers and entries; the
 * second paints every listed type in all directions, tiles and a range of states, and collects the
 * images from the log. The result then goes to the comparison, which turns each difference into a
 * line of text, and the last function wraps those lines as a test result.
 */
#include "tests/game/paint/tracks/TrackPaintCensus.h"

#include <cstdio>
#include <iterator>

#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "tools/track_data/TrackSource.h"

namespace {

// Both ends belong to an interval, so {42, 43} holds two values. An empty list holds nothing,
// which makes any value found count as unexpected.
bool within(const std::vector<TrackPaintInterval>& intervals, uint32_t v) {
    for (const TrackPaintInterval& i : intervals)
        if (v >= i.m_First && v <= i.m_Last)
            return true;
    return false;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

int block_tiles(int ride_type, int type) {
    const int set =
        ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD;
    const int count = track_piece_block_count(set, type);
    if (count > 0)
        return count;
    // The source row is asked when the block count gives nothing. If that has no row either, the
    // result is 0, which the comparison takes as unknown and skips.
    const TrackSourceRow* row = track_source_row(set, type);
    return row != nullptr ? row->m_Blocks : 0;
}

}  // namespace

TrackPaintCensusResult track_paint_census(TrackPaintFixture& f, int ride_type, const TrackPaintCensusExpectation& ex) {
    TrackPaintCensusResult c;
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    // The result goes back with m_Declared still false, and the comparison then reports "no
    // painters" and nothing else.
    if (d == nullptr || d->m_Table == nullptr)
        return c;
    c.m_Declared = true;
    c.m_Length = d->m_Table->m_Count;
    std::set<TrackPainter> distinct;
    for (size_t i = 0; i < d->m_RowCount; ++i) {
        const TrackPaintRow& row = d->m_Rows[i];
        if (row.m_Kind == TRACK_ROW_NOTHING)
            continue;
        const track_paint_detail::Shape shape = track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(i));
        // A piece gets sequence dispatchers when it has more than one tile and isn't painted
        // directly; otherwise it has one entry for each direction.
        const bool dispatched = !shape.m_Direct && shape.m_Tiles > 1;
        c.m_Types.push_back(
            {row.m_Type, dispatched, shape.m_Tiles, block_tiles(ride_type, row.m_Type), row.m_OwnDirections != 0});
        // A shared row is its source's quad: no dispatchers of its own.
        if (dispatched && row.m_Kind != TRACK_ROW_SHARED) {
            // One dispatcher for each direction, with one entry per tile: a four-tile turn adds 4
            // and 16. Six such types give the 24 and 96 that ride type 9 expects.
            c.m_Dispatchers += 4;
            c.m_Entries += 4 * shape.m_Tiles;
        }
        for (int dir = 0; dir < 4; ++dir)
            for (int s = 0; s < (dispatched ? shape.m_Tiles : 1); ++s) {
                // Resolving follows a reused entry to the painter that really draws it, so a
                // painter reached from several entries goes into the set once.
                const track_paint_detail::Source src =
                    track_paint_detail::resolve(d->m_Rows, d->m_RowCount, int(i), dir, s);
                (src.m_Own ? c.m_Own : c.m_Reused) += 1;
                if (src.m_Painter != nullptr && src.m_Painter != paint_nothing)
                    distinct.insert(src.m_Painter);
            }
    }
    c.m_Distinct = int(distinct.size());

    // Paint every entry in every state of the world.
    f.SetRideType(ride_type);
    TileElement* e = f.Track(0);
    // The counts from the declaration are kept, but nothing has been painted, so a strict
    // comparison will list the expected types and images as absent.
    if (e == nullptr)
        return c;
    auto paint = [&](int type, int dir, int s, int rotation) {
        f.m_Rotation = rotation;
        track_element_set_type(e, type);
        track_element_set_sequence(e, s);
        // The rotation is taken off the element's direction so that the piece is still seen in
        // direction dir. For dir 0 and rotation 1 the element gets (0 - 1) & 3 = 3, which the view
        // turns back to 0.
        track_element_set_direction(e, (dir - rotation) & 3);
        f.Paint(e);
        // One logged event is enough, so a type counts as painted even if a tile of it draws no
        // image.
        if (!f.m_Log.Events().empty())
            c.m_Painted.insert(type);
        for (uint32_t image : f.m_Log.Images()) {
            const uint32_t index = image & 0x7FFFF;
            // Images in the 0x10000 from the test object's first one are stored relative to it, so
            // 0x9C42 becomes frame 2. The rest are stored as they are and checked against the
            // ride's own image ranges.
            if (index >= TRACK_PAINT_TEST_OBJECT_IMAGE && index < TRACK_PAINT_TEST_OBJECT_IMAGE + 0x10000)
                c.m_ObjectFrames.insert(index - TRACK_PAINT_TEST_OBJECT_IMAGE);
            else
                c.m_Images.insert(index);
        }
        return f.m_Log.Text();
    };
    for (const TrackPaintCensusType& t : c.m_Types)
        for (int dir = 0; dir < 4; ++dir)
            for (int s = 0; s < t.m_Tiles; ++s) {
                for (size_t v = 0; v < std::size(TRACK_PAINT_ELEMENT_VARIANTS); ++v) {
                    // Clearing first keeps the variants from piling up on the one element they
                    // share. The first variant is painted in all four rotations, the others in
                    // rotation 0.
                    track_paint_clear_variant(e);
                    TRACK_PAINT_ELEMENT_VARIANTS[v].m_Set(e);
                    for (int r = 0; r < (v == 0 ? 4 : 1); ++r)
                        paint(t.m_Type, dir, s, r);
                }
                track_paint_clear_variant(e);
                // Ticks: every frame of a painter that reads them (its calls change within 32 ticks).
                const std::string still = paint(t.m_Type, dir, s, 0);
                bool moves = false;
                // Ticks 1, 2, 4, 8, 16 and 32 are tried, stopping at the first that changes the
                // calls. Only then are all 64 ticks painted, which spares the still pieces, the
                // bulk of the work.
                for (uint32_t ticks = 1; ticks <= 32 && !moves; ticks *= 2) {
                    f.SetTicks(ticks);
                    moves = paint(t.m_Type, dir, s, 0) != still;
                }
                for (uint32_t ticks = 0; moves && ticks < 64; ++ticks) {
                    f.SetTicks(ticks);
                    paint(t.m_Type, dir, s, 0);
                }
                // Back to 0, or the next tile's still text would be taken at a late tick and the
                // expectation's own variants painted there.
                f.SetTicks(0);
                for (const auto& setter : ex.m_Variants) {
                    track_paint_clear_variant(e);
                    setter(f);
                    paint(t.m_Type, dir, s, 0);
                }
            }
    f.m_Rotation = 0;
    return c;
}

std::vector<std::string> track_paint_census_problems(const TrackPaintCensusResult& c,
                                                     const TrackPaintCensusExpectation& ex, bool complete) {
    std::vector<std::string> out;
    const std::string rt = "ride type " + std::to_string(ex.m_RideType) + ": ";
    if (!c.m_Declared) {
        out.push_back(rt + "no painters");
        return out;
    }
    // A negative expected length switches the check off. Against 66, a table of 60 passes the
    // loose form and fails the strict one, while 67 fails both.
    if (ex.m_Length >= 0 && (complete ? c.m_Length != size_t(ex.m_Length) : c.m_Length > size_t(ex.m_Length)))
        out.push_back(rt + "element table of " + std::to_string(c.m_Length) + " entries, expected " +
                      std::to_string(ex.m_Length));
    for (const TrackPaintCensusType& t : c.m_Types) {
        if (t.m_BlockTiles != 0 && t.m_Tiles != t.m_BlockTiles)
            out.push_back(rt + "track type " + std::to_string(t.m_Type) + " has " + std::to_string(t.m_Tiles) +
                          " tiles, its blocks " + std::to_string(t.m_BlockTiles));
    }
    for (int type : c.m_Painted)
        if (!within(ex.m_Painted, uint32_t(type)))
            out.push_back(rt + "track type " + std::to_string(type) + " is painted, not expected");
    // Types that are expected but absent are a problem in the strict form alone; the loop above
    // reports unexpected ones in both.
    if (complete)
        for (const TrackPaintInterval& i : ex.m_Painted)
            for (uint32_t type = i.m_First; type <= i.m_Last; ++type)
                if (!c.m_Painted.count(int(type)))
                    out.push_back(rt + "track type " + std::to_string(type) + " paints nothing");
    // The same two-way check for images and object frames: what was painted must be expected, and
    // in the strict form each expected index must have been painted at least once.
    auto images = [&](const std::set<uint32_t>& have, const std::vector<TrackPaintInterval>& want, const char* what) {
        for (uint32_t id : have)
            if (!within(want, id))
                out.push_back(rt + what + " " + hex(id) + " (" + std::to_string(id) + ") lies outside the expected");
        if (complete)
            for (const TrackPaintInterval& i : want)
                for (uint32_t id = i.m_First; id <= i.m_Last; ++id)
                    if (!have.count(id))
                        out.push_back(rt + what + " " + hex(id) + " (" + std::to_string(id) + ") is never painted");
    };
    images(c.m_Images, ex.m_Images, "image");
    images(c.m_ObjectFrames, ex.m_ObjectFrames, "object frame");
    auto count = [&](int have, int want, const char* what) {
        // A negative count is left unchecked. The loose form takes the expected number as an upper
        // limit, the strict form as the exact value.
        if (want >= 0 && (complete ? have != want : have > want))
            out.push_back(rt + std::to_string(have) + " " + what + ", expected " + std::to_string(want));
    };
    count(c.m_Dispatchers, ex.m_Dispatchers, "dispatchers");
    count(c.m_Entries, ex.m_Entries, "sequence entries");
    count(c.m_Own, ex.m_Own, "own entries");
    count(c.m_Reused, ex.m_Reused, "reused entries");
    count(c.m_Distinct, ex.m_Distinct, "distinct painters");
    return out;
}

::testing::AssertionResult track_paint_census_holds(TrackPaintFixture& fixture, const TrackPaintCensusExpectation& ex,
                                                    bool complete) {
    const std::vector<std::string> problems =
        track_paint_census_problems(track_paint_census(fixture, ex.m_RideType, ex), ex, complete);
    if (problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    // At most 40 lines are printed, since one wrong image range can yield a problem per index.
    // With 45 problems the text ends in "... and 5 more".
    const size_t shown = problems.size() < 40 ? problems.size() : 40;
    for (size_t i = 0; i < shown; ++i)
        r << problems[i] << "\n";
    if (shown < problems.size())
        r << "... and " << problems.size() - shown << " more\n";
    return r;
}
