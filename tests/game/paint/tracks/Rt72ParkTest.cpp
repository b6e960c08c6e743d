#include <gtest/gtest.h>

#include <set>

#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/view_render.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestParkBuilder.h"

// The test park's ride (ride type 72) painted as the view paints it: every tile of its
// circuit through the tile painter, land first, in each rotation.
namespace {

class Rt72Park : public TestParkTest {
protected:
    // Paints the tile (in tiles) for `rotation` on a session of its own; the structs after.
    void PaintTile(int tx, int ty, int rotation) {
        PaintSession& s = g_PaintSession;
        paint_session_use_slots(nullptr, 0);
        s.m_Target = &m_Target;
        s.m_Rotation = uint32_t(rotation);
        s.m_PaintFlags = 0;
        s.m_PickMode = 0;
        s.m_Interaction = nullptr;
        s.m_EndMarker = PAINT_POOL_END_MARKER;
        paint_session_reset();
        map_paint_tile(uint16_t(tx * MAP_TILE_SIZE), uint16_t(ty * MAP_TILE_SIZE), 0);
    }
    static int StructsOf(const TileElement* element) {
        int n = 0;
        for (uint32_t i = 0; i < g_PaintSession.m_NextFree; ++i)
            n += g_PaintSession.m_Pool[i].m_Struct.m_Element == element;
        return n;
    }

    DrawingTarget m_Target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
};

}  // namespace

TEST_F(Rt72Park, EveryPieceOfTheCircuitIsPaintedInEachRotation) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const uint8_t ride = builder.Park().m_Ride;
    // The types ride type 72 has painters for; its construction offers no slopes, and the
    // builder's hill (track types 4, 6, 9, 10, 12, 15) has none. The turns' tiles that the
    // track only grazes draw nothing either.
    const std::set<int> painted = {0, 1, 2, 3, 16, 17, 38, 39, 42, 43};
    const std::set<int> hill = {4, 6, 9, 10, 12, 15};
    auto grazed = [](int type, int sequence) {
        return ((type == 16 || type == 17) && (sequence == 1 || sequence == 4)) ||
               ((type == 42 || type == 43) && sequence == 1);
    };
    int low_x, high_x, low_y, high_y;
    TestParkBuilder::CircuitBox(low_x, high_x, low_y, high_y);

    LogCapture log;
    std::set<int> types_seen;
    for (int rotation = 0; rotation < 4; ++rotation) {
        int elements = 0;
        for (int tx = TEST_PARK_STATION_X + low_x - 1; tx <= TEST_PARK_STATION_X + high_x + 1; ++tx)
            for (int ty = TEST_PARK_STATION_Y + low_y - 1; ty <= TEST_PARK_STATION_Y + high_y + 1; ++ty) {
                std::vector<const TileElement*> track;
                for (TileElement* e = map_get_first_element_at(tx * MAP_TILE_SIZE, ty * MAP_TILE_SIZE); e != nullptr;
                     e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride)
                        track.push_back(e);
                if (track.empty())
                    continue;
                PaintTile(tx, ty, rotation);
                for (const TileElement* e : track) {
                    const int type = track_element_get_type(e);
                    SCOPED_TRACE(std::to_string(tx) + "," + std::to_string(ty) + " type " + std::to_string(type) +
                                 " rotation " + std::to_string(rotation));
                    types_seen.insert(type);
                    ++elements;
                    if (painted.count(type) != 0 && !grazed(type, track_element_get_sequence(e)))
                        EXPECT_GT(StructsOf(e), 0);
                    else
                        EXPECT_TRUE((painted.count(type) != 0 || hill.count(type) != 0) && StructsOf(e) == 0);
                }
            }
        // 18 one-tile pieces and four turns of seven tiles.
        EXPECT_EQ(elements, 18 + 4 * 7);
    }
    EXPECT_EQ(types_seen.count(1), 1u);
    EXPECT_EQ(types_seen.count(16), 1u);
    EXPECT_EQ(types_seen.count(0), 1u);
    EXPECT_FALSE(log.Contains("Abort on type"));
    EXPECT_FALSE(log.Contains("Piece left on map"));
}
