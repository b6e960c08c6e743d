#pragma once
// What the census expects of ride type 21: 111 entries, track type 110 alone; its floors,
// fences and structure, and the shown guest's pictures with a show at each of its frames.
#include "game/peeps/peep_record.h"
#include "game/rides/ride_types.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

// The ride shows a guest (made on first use) at frame `frame`.
inline void rt21_census_show(TrackPaintFixture& f, uint8_t frame, uint8_t colour = 0) {
    Ride& ride = f.TheRide();
    if (peep_get(ride.m_SlideGuest) == nullptr) {
        const Peep* guest = f.AddGuest();
        ride.m_SlideGuest = guest != nullptr ? guest->m_Index : 0xFFFF;
    }
    ride.m_SlideInUse = 1;
    ride.m_SlideProgress = frame;
    ride.m_SlideShirtColour = colour;
}

inline TrackPaintCensusExpectation rt21_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 21;
    e.m_Length = 111;
    e.m_Painted = {{110, 110}};
    e.m_Images = {{20587, 20790}};
    e.m_Dispatchers = 4;
    e.m_Entries = 16;
    e.m_Reused = 0;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    for (uint8_t frame = 0; frame <= 48; ++frame)
        e.m_Variants.push_back([frame](TrackPaintFixture& f) { rt21_census_show(f, frame, frame & 31); });
    e.m_Variants.push_back([](TrackPaintFixture& f) { f.TheRide().m_SlideInUse = 0; });
    return e;
}
