#pragma once
// The painter fixture for the pieces of one ride type: one track element per tile of the
// block, set to the piece asked for (its other bits clear) and painted through the
// dispatch, so a case reads as "type, direction, tile -> the calls".
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"

#include "tests/game/paint/tracks/TrackPaintFixture.h"

class TrackElementFixture : public TrackPaintFixture {
protected:
    explicit TrackElementFixture(int ride_type) : m_RideType(ride_type) {}

    void SetUp() override {
        TrackPaintFixture::SetUp();
        SetRideType(m_RideType);
    }

    // The track element of tile (COL + dx, ROW + dy), laid on first use. Elements move when
    // others are laid, so it is looked up each time.
    TileElement* Element(int dx = 0, int dy = 0) {
        for (TileElement* e = map_get_first_element_at((COL + dx) * MAP_TILE_SIZE, (ROW + dy) * MAP_TILE_SIZE);
             e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                return e;
        return Track(0, 0, 0, LAND + 4, dx, dy);
    }
    // Sets the element of tile (dx, dy) to the piece with its flags clear.
    TileElement* Set(int type, int direction = 0, int sequence = 0, int dx = 0, int dy = 0) {
        TileElement* e = Element(dx, dy);
        track_element_set_type(e, type);
        track_element_set_direction(e, direction);
        track_element_set_sequence(e, sequence);
        track_element_set_station(e, 0);
        track_element_set_lift(e, false);
        track_element_set_block_closed(e, false);
        track_element_set_station_signal(e, false);
        track_element_set_inverted(e, false);
        tile_element_set_ghost(e, false);
        return e;
    }
    // The piece painted in rotation 0 (unless the test sets m_Rotation); the log's text.
    std::string Piece(int type, int direction = 0, int sequence = 0, bool lift = false, int dx = 0, int dy = 0) {
        TileElement* e = Set(type, direction, sequence, dx, dy);
        track_element_set_lift(e, lift);
        Paint(e);
        return m_Log.Text();
    }

    // Each entry draws exactly what its source's tile draws, unturned (and that is something).
    struct Reuse {
        int m_Type, m_Direction, m_Sequence, m_Source, m_SourceDirection, m_SourceSequence;
    };
    template <size_t N>
    void ExpectReuses(const Reuse (&cases)[N]) {
        for (const Reuse& c : cases) {
            SCOPED_TRACE(std::to_string(c.m_Type) + " d" + std::to_string(c.m_Direction) + " s" +
                         std::to_string(c.m_Sequence));
            const std::string source = Piece(c.m_Source, c.m_SourceDirection, c.m_SourceSequence);
            ASSERT_FALSE(source.empty());
            EXPECT_EQ(Piece(c.m_Type, c.m_Direction, c.m_Sequence), source);
        }
    }
    // Each type and tile draws nothing in any direction and leaves the general support as
    // the land left it.
    struct Tile {
        int m_Type, m_Sequence;
    };
    template <size_t N>
    void ExpectNothing(const Tile (&cases)[N]) {
        for (const Tile& c : cases)
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(std::to_string(c.m_Type) + " d" + std::to_string(d) + " s" + std::to_string(c.m_Sequence));
                EXPECT_EQ(Piece(c.m_Type, d, c.m_Sequence), "");
                EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
            }
    }
    // On the checkerboard's other tile (beside the centre) each one-tile type draws all but
    // its column: the same calls, no struct of a column.
    void ExpectAlternateColumns(std::initializer_list<int> types, std::initializer_list<int> directions) {
        ASSERT_NE(Parity(1, 0), Parity(0, 0));
        for (int type : types)
            for (int d : directions) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
                const std::string with_column = Piece(type, d, 0, false, 0, 0);
                const uint32_t placed_with_column = g_PaintSession.m_NextFree;
                EXPECT_EQ(Piece(type, d, 0, false, 1, 0), with_column);
                EXPECT_EQ(g_PaintSession.m_NextFree, m_Log.Images().size());
                EXPECT_GT(placed_with_column, g_PaintSession.m_NextFree);
            }
    }

    int m_RideType;
};

// The fixture of one ride type's tests: `using Rt13 = TrackRideTypeFixture<13>;`.
template <int RIDE_TYPE>
class TrackRideTypeFixture : public TrackElementFixture {
protected:
    TrackRideTypeFixture() : TrackElementFixture(RIDE_TYPE) {}
};
