#pragma once
// What the census expects of ride type 38: 111 entries, track type 110 alone; its floor,
// fences and the moving part's frame pictures, and the object's sixteen pictures (four parts,
// four frames) with no train, and with one opened to each stage.
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_types.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// The ride's first train, made on first use; the trains built.
inline Vehicle* rt38_census_train(TrackPaintFixture& f) {
    f.TheRide().m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    if (const Vehicle* v = track_paint_ride_vehicle(&f.TheRide()))
        return const_cast<Vehicle*>(v);
    return f.AddTrain();
}

inline TrackPaintCensusExpectation rt38_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 38;
    e.m_Length = 111;
    e.m_Painted = {{110, 110}};
    e.m_Images = {{20603, 20606}, {22173, 22173}, {22193, 22200}};
    e.m_ObjectFrames = {{0, 15}};
    e.m_Dispatchers = 4;
    e.m_Entries = 16;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    e.m_Variants.push_back(
        [](TrackPaintFixture& f) { f.TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT); });
    for (uint8_t opening : {64, 128, 192})
        e.m_Variants.push_back([opening](TrackPaintFixture& f) {
            if (Vehicle* car = rt38_census_train(f))
                car->m_RestraintPosition = opening;
        });
    return e;
}
