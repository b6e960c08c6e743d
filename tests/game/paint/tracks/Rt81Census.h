#pragma once
// What the census expects of ride type 81, shared by its rt81 and rt81-complete tests: the
// floors and fences, and the object's vehicle with no train (frame 0) and with one at frame
// 1 facing a quarter on, sixteen riders on board.
#include "game/core/sprite_types.h"
#include "tests/game/paint/tracks/Rt40Census.h"

inline TrackPaintCensusExpectation rt81_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 81;
    e.m_Length = 112;
    e.m_Painted = {{111, 111}};
    e.m_Images = {{0x569D, 0x56A4}};
    e.m_ObjectFrames = {{0, 7}, {196 + 16, 196 + 31}};
    e.m_Dispatchers = 4;
    e.m_Entries = 64;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    // Variants stay set for the entries after: no train, then the train.
    e.m_Variants.push_back(
        [](TrackPaintFixture& f) { f.TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT); });
    e.m_Variants.push_back([](TrackPaintFixture& f) {
        if (Vehicle* car = rt40_census_train(f)) {
            car->m_Pitch = 1;
            reinterpret_cast<SpriteRecord*>(car)->m_Orientation = 8;
            car->m_RiderCount = 16;
        }
    });
    return e;
}
