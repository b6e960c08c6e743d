/*
 * Runs the strict census on every shop ride type, then requires each type's row to hold the same
 * m_Quads as the first, so matching pictures alone are not enough.
 */
#include <gtest/gtest.h>

#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class RtShopComplete : public TrackPaintFixture {};

}  // namespace

TEST_F(RtShopComplete, Census) {
    for (int ride_type : SHOP_RIDE_TYPES) {
        SCOPED_TRACE(ride_type);
        EXPECT_TRUE(track_paint_census_holds(*this, shop_census(ride_type), true));
    }
    // One table for all twelve.
    for (int ride_type : SHOP_RIDE_TYPES)
        EXPECT_EQ(ride_type_paint_row(ride_type)->m_Quads, ride_type_paint_row(SHOP_RIDE_TYPES[0])->m_Quads)
            << ride_type;
}
