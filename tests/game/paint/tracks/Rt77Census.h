#pragma once
// What the census expects of ride type 77, shared by its rt77 and rt77-complete tests: the
// floor, frames and arms, and the object's car and riders with no train (swing 0) and with
// one at swing frame 8, ten riders on board.
#include "tests/game/paint/tracks/Rt40Census.h"

inline TrackPaintCensusExpectation rt77_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 77;
    e.m_Length = 96;
    e.m_Painted = {{95, 95}};
    std::set<uint32_t> images = {0x57C7, 0x5619, 0x561A, 0x561B, 0x561C};
    for (uint32_t q = 0; q < 2; ++q)
        for (uint32_t a : {0u, 8u, 24u}) {
            images.insert(0x561D + 32 * q + a);
            images.insert(0x565D + 32 * q + a);
        }
    e.m_Images = rt40_intervals(images);
    e.m_ObjectFrames = {{0, 23}};
    e.m_Dispatchers = 4;
    e.m_Entries = 16;
    // Variants stay set for the entries after: no train, then the train.
    e.m_Variants.push_back(
        [](TrackPaintFixture& f) { f.TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT); });
    e.m_Variants.push_back([](TrackPaintFixture& f) {
        if (Vehicle* car = rt40_census_train(f)) {
            car->m_Pitch = 8;
            car->m_RiderCount = 10;
        }
    });
    return e;
}
