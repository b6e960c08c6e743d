#pragma once
// The painter fixture for the pieces of one ride type: one track element per tile of the
// block, set to the piece asked for (its other bits clear) and painted through the
// dispatch, so a case reads as "type, direction, tile -> the calls".
#include <string>

#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

class TrackPieceFixture : public TrackPaintFixture {
protected:
    explicit TrackPieceFixture(int ride_type) : m_RideType(ride_type) {}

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

    int m_RideType;
};
