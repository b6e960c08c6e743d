#pragma once
// What the census expects of ride type 40, shared by its rt40 and rt40-complete tests: the
// floors and fences, and the object's frames, arms, cars and riders with no train and with
// one at swing frame 10 and car frame 5, closed and opened, eight riders on board.
#include <set>

#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_types.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// The ride's first train, made on first use; the trains built.
inline Vehicle* rt40_census_train(TrackPaintFixture& f) {
    f.TheRide().m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    if (const Vehicle* v = track_paint_ride_vehicle(&f.TheRide()))
        return const_cast<Vehicle*>(v);
    return f.AddTrain();
}

inline std::vector<TrackPaintInterval> rt40_intervals(const std::set<uint32_t>& ids) {
    std::vector<TrackPaintInterval> out;
    for (uint32_t id : ids)
        if (!out.empty() && out.back().m_Last + 1 == id)
            out.back().m_Last = id;
        else
            out.push_back({id, id});
    return out;
}

inline TrackPaintCensusExpectation rt40_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 40;
    e.m_Length = 124;
    e.m_Painted = {{123, 123}};
    e.m_Images = {{0x569D, 0x56A4}};
    std::set<uint32_t> frames;
    for (uint32_t d = 0; d < 4; ++d) {
        const uint32_t q = d & 1;
        frames.insert({572 + 2 * q, 573 + 2 * q});
        for (uint32_t l : {0u, d < 2 ? 10u : 38u})
            frames.insert({380 + 48 * q + l, 476 + 48 * q + l});
        frames.insert(16 * d);
        for (uint32_t car : {16 * d + 5, 64 + 3 * d + 2})
            for (uint32_t k = 0; k < 5; ++k)
                frames.insert(car + 76 * k);
    }
    e.m_ObjectFrames = rt40_intervals(frames);
    e.m_Dispatchers = 4;
    e.m_Entries = 36;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    // Variants stay set for the entries after: no train, then the train closed and opened.
    e.m_Variants.push_back(
        [](TrackPaintFixture& f) { f.TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT); });
    for (uint8_t opening : {0, 255})
        e.m_Variants.push_back([opening](TrackPaintFixture& f) {
            if (Vehicle* car = rt40_census_train(f)) {
                car->m_Pitch = 10;
                car->m_Bank = 5;
                car->m_RiderCount = 8;
                car->m_RestraintPosition = opening;
            }
        });
    return e;
}
