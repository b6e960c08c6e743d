#pragma once
// What the census expects of ride types 68 and 51 (two coasters sharing their track's
// shapes), shared by their rtNN and rtNN-complete tests.
#include <string>

#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// Station plates, and the on-ride photo's plate, posts and cameras; each ride type's platforms.
#define RT68_51_COMMON_IMAGES \
    {22465, 22466}, {22471, 22471}, { 25662, 25673 }

inline TrackPaintCensusExpectation rt68_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 68;
    e.m_Length = 249;
    e.m_Painted = {{0, 39},    {42, 49},   {87, 100},  {110, 111}, {114, 116},
                   {118, 119}, {121, 123}, {133, 153}, {158, 171}, {216, 248}};
    e.m_Images = {{18111, 18776}, {22401, 22414}, {22419, 22430}, RT68_51_COMMON_IMAGES};
    e.m_Dispatchers = 296;
    e.m_Entries = -1;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

inline TrackPaintCensusExpectation rt51_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 51;
    e.m_Length = 253;
    e.m_Painted = {{0, 49},    {56, 61},   {87, 100},  {110, 111}, {114, 116}, {118, 119}, {121, 122},
                   {126, 131}, {133, 153}, {158, 171}, {174, 186}, {207, 208}, {216, 252}};
    // Its pictures lie within 17181 to 18110, but for the gaps the families' different steps
    // below 68's leave and the vertical pieces' four unused layers.
    e.m_Images = {{17181, 17488}, {17513, 17516}, {17523, 17852}, {17861, 17922},
                  {17931, 18036}, {18038, 18039}, {18041, 18042}, {18044, 18049},
                  {18051, 18110}, {22409, 22410}, {22451, 22456}, RT68_51_COMMON_IMAGES};
    e.m_Dispatchers = 380;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

// One element painted with some of its bits set, and what it draws.
enum : uint8_t { RT68_51_LIFT = 1, RT68_51_CABLE = 2, RT68_51_CLOSED = 4 };
struct Rt68_51Case {
    int m_Type, m_Direction, m_Sequence;
    uint8_t m_Bits;
    std::string m_Expected;
};

class Rt68_51Fixture : public TrackElementFixture {
protected:
    explicit Rt68_51Fixture(int ride_type) : TrackElementFixture(ride_type) {}
    template <size_t N>
    void ExpectCases(const Rt68_51Case (&cases)[N]) {
        for (const Rt68_51Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.m_Type) + " d" + std::to_string(c.m_Direction) + " s" +
                         std::to_string(c.m_Sequence));
            TileElement* e = Set(c.m_Type, c.m_Direction, c.m_Sequence);
            track_element_set_lift(e, (c.m_Bits & RT68_51_LIFT) != 0);
            track_element_set_cable_lift_run(e, (c.m_Bits & RT68_51_CABLE) != 0);
            track_element_set_block_closed(e, (c.m_Bits & RT68_51_CLOSED) != 0);
            Paint(e);
            EXPECT_TRUE(m_Log.Matches(c.m_Expected)) << m_Log.Text();
        }
    }
};
