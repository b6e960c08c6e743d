// One-tile pieces have no sequence: element byte 5's low nibble is no tile of theirs (track
// type 114 keeps its trigger countdown in the byte), so every ride type's one-tile rows paint
// the same whatever it holds (the maze's rows, whose byte 5 is their walls, aside).
#include <gtest/gtest.h>

#include <string>

#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class TrackPaintOneTile : public TrackPaintFixture {
protected:
    std::string PaintAt(TileElement* e, int type, int direction, int sequence) {
        track_element_set_type(e, type);
        track_element_set_direction(e, direction);
        track_element_set_sequence(e, sequence);
        Paint(e);
        return m_Log.Text();
    }
};

}  // namespace

TEST_F(TrackPaintOneTile, EveryRideTypesOneTilePiecesIgnoreTheSequence) {
    int checked = 0;
    for (int rideType = 0; rideType < RIDE_TYPE_PAINT_ROWS; ++rideType) {
        const TrackPaintDeclaration* d = track_paint_declaration(rideType);
        if (d == nullptr)
            continue;
        SetRideType(rideType);
        TileElement* e = Track(0);
        ASSERT_NE(e, nullptr);
        for (size_t i = 0; i < d->m_RowCount; ++i) {
            const TrackPaintRow& row = d->m_Rows[i];
            // The maze's byte 5 holds its walls: its painters read it on purpose.
            if (row.m_Kind == TRACK_ROW_NOTHING || row.m_Kind == TRACK_ROW_WHOLE ||
                track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(i)).m_Tiles != 1)
                continue;
            for (int direction = 0; direction < 4; ++direction) {
                const std::string tile0 = PaintAt(e, row.m_Type, direction, 0);
                if (tile0.empty())
                    continue;
                ++checked;
                for (int sequence : {1, 7, 15})
                    EXPECT_EQ(PaintAt(e, row.m_Type, direction, sequence), tile0)
                        << "ride type " << rideType << ", track type " << int(row.m_Type) << ", direction " << direction
                        << ", sequence " << sequence;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}
