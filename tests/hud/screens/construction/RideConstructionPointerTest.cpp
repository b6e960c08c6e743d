// The pointer places a flat ride or a stall where it points: on raised and on sloped land, in
// every rotation of the view, the ghost stands on the pointed tile at the height of the land
// under its footprint and a click builds it there. Beside a path it stands on the land too, and
// where its footprint would cover the path it is refused, never lifted over the path on stilts.
// A click where the entrance cannot go says why. A refused click says why over the pointed
// tile, for every kind of ride.
#include <cstdio>
#include <cstring>

#include "game/core/game_text.h"
#include "game/map/map.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

enum class Land { Raised, Sloped };

struct PointerCase {
    uint8_t m_Type;
    Land m_Land;
    int m_Rotation;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << "ride type " << int(c.m_Type) << (c.m_Land == Land::Raised ? ", raised land" : ", sloped land")
        << ", rotation " << c.m_Rotation;
}

class RideConstructionPointer : public RideConstructionHarness {
public:
    static constexpr int RAISED = LAND + 16;
    static constexpr uint8_t ONE_CORNER_UP = 0x01;

    // The land of a square around the tile set to `base` (wide enough for a four by four ride
    // from its corner tile), the tile itself sloped when asked.
    static void ShapeLand(int tx, int ty, int base, uint8_t slope) {
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                TileElement* s = map_get_surface_element_at((tx + dx) * 32, (ty + dy) * 32);
                ASSERT_NE(s, nullptr);
                const bool here = dx == 0 && dy == 0;
                tile_element_set_base(s, uint8_t(base));
                tile_element_set_clearance(s, uint8_t(base + (here && slope != 0 ? 2 : 0)));
                surface_element_set_slope(s, here ? slope : 0);
            }
    }
    // The ride's track elements that are not ghosts, and whether all stand at `z`.
    static int BuiltAt(int ride, int z, bool* allAtZ) {
        int n = 0;
        *allAtZ = true;
        for (int x = 0; x < map_get_size(); ++x)
            for (int y = 0; y < map_get_size(); ++y)
                for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && !tile_element_is_ghost(e) &&
                        track_element_get_ride(e) == ride) {
                        ++n;
                        *allAtZ = *allAtZ && tile_element_get_base(e) * 8 == z;
                    }
        return n;
    }
    static int GhostsOf(int ride) {
        int n = 0;
        for (int x = 0; x < map_get_size(); ++x)
            for (int y = 0; y < map_get_size(); ++y)
                for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                    n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_is_ghost(e) &&
                         track_element_get_ride(e) == ride;
        return n;
    }
    // The tool for the ride with the pointer resting on the tile's land at `base`.
    void PointAt(uint8_t type, int tx, int ty, int base) {
        PointerMode(true);
        NewRide(type);
        const MthVector2 p = TilePoint(tx, ty, base);
        MoveMouse(p.x + 2.0f, p.y);
        Frames(2);
        MoveMouse(p.x, p.y);
        Frames(2);
        m_Point = p;
    }
    void Click() {
        const int slot = Engine()->TouchAddPosition(&m_Point, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(2);
    }
    MthVector2 m_Point{};
};

class RideConstructionPointerLand : public RideConstructionPointer, public testing::WithParamInterface<PointerCase> {};

TEST_P(RideConstructionPointerLand, TheGhostStandsOnThePointedLandAndAClickBuildsIt) {
    const PointerCase c = GetParam();
    PlayPark();
    const bool raised = c.m_Land == Land::Raised;
    const int base = raised ? RAISED : LAND;
    ShapeLand(FREE_X, FREE_Y, base, raised ? 0 : ONE_CORNER_UP);
    m_Session->RotateView(0, c.m_Rotation);
    CentreOn(FREE_X, FREE_Y);
    Frames(2);
    PointAt(c.m_Type, FREE_X, FREE_Y, base);
    // On a raised corner a piece stands a step up.
    const int z = base * 8 + (raised ? 0 : 16);
    ASSERT_TRUE(Tool()->IsPlaced()) << Record().m_MessageText;
    EXPECT_EQ(Tool()->GetCursorX(), FREE_X * 32);
    EXPECT_EQ(Tool()->GetCursorY(), FREE_Y * 32);
    EXPECT_EQ(Tool()->GetCursorZ(), z);
    const int ride = Tool()->GetRide();
    EXPECT_GT(GhostsOf(ride), 0);
    Click();
    bool allAtZ = false;
    EXPECT_GT(BuiltAt(ride, z, &allAtZ), 0);
    EXPECT_TRUE(allAtZ);
}

constexpr uint8_t TYPES[] = {RideConstructionHarness::FLAT_TYPE, RideConstructionHarness::SQUARE_FLAT_TYPE,
                             RideConstructionHarness::STALL_TYPE};

// The flat rides of the other footprints (four by four, five by one, four by one, the tower's
// three by three): their ghosts stand where the pointer rests too.
constexpr uint8_t OTHER_FOOTPRINTS[] = {RideConstructionHarness::WIDE_FLAT_TYPE,
                                        RideConstructionHarness::LONG_FLAT_TYPE, RideConstructionHarness::ROW_FLAT_TYPE,
                                        RideConstructionHarness::TOWER_FLAT_TYPE};

std::vector<PointerCase> land_cases() {
    std::vector<PointerCase> cases;
    for (uint8_t type : TYPES)
        for (Land land : {Land::Raised, Land::Sloped})
            for (int rotation = 0; rotation < 4; ++rotation)
                cases.push_back(PointerCase{type, land, rotation});
    for (uint8_t type : OTHER_FOOTPRINTS)
        for (int rotation = 0; rotation < 4; ++rotation)
            cases.push_back(PointerCase{type, Land::Raised, rotation});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, RideConstructionPointerLand, testing::ValuesIn(land_cases()));

// Beside the park's queue (the path along x = 62 from y = 66): a two by two ride that reaches
// the path's tiles is refused at the land's height; one beside it and a stall stand on the land.
TEST_F(RideConstructionPointer, BesideAPathTheGhostStaysOnTheLandAndIsRefusedOverThePath) {
    struct Case {
        uint8_t m_Type;
        int m_X, m_Y;
        bool m_Placed;
    };
    PlayPark();
    CentreOn(61, 67);
    Frames(2);
    for (const Case c :
         {Case{FLAT_TYPE, 60, 66, true}, Case{STALL_TYPE, 61, 67, true}, Case{FLAT_TYPE, 61, 66, false}}) {
        SCOPED_TRACE(testing::Message() << "ride type " << int(c.m_Type) << " at " << c.m_X << "," << c.m_Y);
        PointAt(c.m_Type, c.m_X, c.m_Y, LAND);
        const int ride = Tool()->GetRide();
        EXPECT_EQ(Tool()->IsPlaced(), c.m_Placed);
        if (c.m_Placed) {
            EXPECT_EQ(Tool()->GetCursorX(), c.m_X * 32);
            EXPECT_EQ(Tool()->GetCursorY(), c.m_Y * 32);
            EXPECT_EQ(Tool()->GetCursorZ(), LAND * 8);
        } else {
            EXPECT_EQ(GhostsOf(ride), 0);
        }
        g_HudGame->CloseRideTool();
        // The ride's window the closing opens would lie under the next point.
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Frames(3);
        ASSERT_EQ(Tool(), nullptr);
    }
}

// With a built flat ride waiting for its entrance: a click where the gate cannot go says why
// (away from the ride, where nothing was tried, and beside it in the water), once a click, and
// builds nothing; the hover alone says nothing.
TEST_F(RideConstructionPointer, AClickWhereTheEntranceCannotGoSaysWhy) {
    struct Case {
        int m_X, m_Y;
        uint16_t m_Reason;
    };
    PlayPark();
    PointAt(FLAT_TYPE, FREE_X, FREE_Y, LAND);
    Click();
    const int ride = Tool()->GetRide();
    ASSERT_GT(TrackElementsOf(ride), 0);
    ASSERT_TRUE(Tool()->IsPlacingEntrance());
    surface_element_set_water_level(map_get_surface_element_at((FREE_X - 1) * 32, FREE_Y * 32), LAND / 2 + 2);
    for (const Case& c :
         {Case{FREE_X + 5, FREE_Y, TEXT_ENTRANCE_BESIDE_STATION}, Case{FREE_X - 1, FREE_Y, TEXT_NOT_IN_WATER}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.m_X << "," << c.m_Y);
        const int shown = Logs().Count("HudManager: warning");
        m_Point = TilePoint(c.m_X, c.m_Y);
        MoveMouse(m_Point.x, m_Point.y);
        Frames(2);
        EXPECT_EQ(Logs().Count("HudManager: warning"), shown);
        Click();
        EXPECT_EQ(Logs().Count("HudManager: warning"), shown + 1);
        char reason[256];
        get_string(c.m_Reason, reason, sizeof reason);
        EXPECT_NE(std::strstr(Record().m_MessageText, reason), nullptr) << Record().m_MessageText;
        ASSERT_TRUE(Tool()->IsPlacingEntrance());
        EXPECT_EQ(ride_get_used(ride)->m_Entrances[0], RIDE_TILE_NONE);
    }
    // Beside the ride on dry land the click builds the gate, silently.
    const int shown = Logs().Count("HudManager: warning");
    m_Point = TilePoint(FREE_X, FREE_Y - 1);
    MoveMouse(m_Point.x, m_Point.y);
    Frames(2);
    Click();
    EXPECT_NE(ride_get_used(ride)->m_Entrances[0], RIDE_TILE_NONE);
    EXPECT_EQ(Logs().Count("HudManager: warning"), shown);
}

// A ghost stood on free land, then the pointer went on to land the park does not own: a click
// there is refused and its bubble stands over the pointed tile, not where the last ghost stood.
TEST_F(RideConstructionPointer, ARefusedClickSaysWhyOverThePointedTile) {
    constexpr int AWAY_X = FREE_X + 8;
    PlayPark();
    for (int dx = -3; dx <= 6; ++dx)
        for (int dy = -3; dy <= 6; ++dy)
            surface_element_set_ownership(map_get_surface_element_at((AWAY_X + dx) * 32, (FREE_Y + dy) * 32), 0);
    for (const uint8_t type : {TRACK_TYPE, FLAT_TYPE, SQUARE_FLAT_TYPE, STALL_TYPE, MAZE_TYPE}) {
        SCOPED_TRACE(testing::Message() << "ride type " << int(type));
        CentreOn(FREE_X + 4, FREE_Y);
        Frames(2);
        PointAt(type, FREE_X, FREE_Y, LAND);
        ASSERT_TRUE(Tool()->IsPlaced()) << Record().m_MessageText;
        m_Point = TilePoint(AWAY_X, FREE_Y);
        MoveMouse(m_Point.x, m_Point.y);
        Frames(2);
        Logs().Clear();
        Click();
        int x = -1, y = -1, z = -1;
        for (const std::string& line : Logs().Lines())
            if (std::sscanf(line.c_str(), "HudManager: warning (%*f s) at %d, %d, %d", &x, &y, &z) == 3)
                break;
        EXPECT_EQ(x & ~31, AWAY_X * 32) << Record().m_MessageText;
        EXPECT_EQ(y & ~31, FREE_Y * 32);
        EXPECT_EQ(TrackElementsOf(Tool()->GetRide()), 0);
        g_HudGame->CloseRideTool();
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Layouts()->CloseLayoutsOfType(LAYOUT_WARNING);
        Frames(3);
        ASSERT_EQ(Tool(), nullptr);
    }
}

}  // namespace
