#pragma once
// What the census expects of ride type 37, shared by its rt37 and rt37-complete tests: the
// floors, fences and frames, and the object's car and rider pictures with no train and with
// a full train at frame byte 11.
#include "game/core/sprite.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_types.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

constexpr uint8_t RT37_CENSUS_FRAME = 11;

inline TrackPaintCensusExpectation rt37_census() {
    TrackPaintCensusExpectation e;
    e.m_RideType = 37;
    e.m_Length = 123;
    e.m_Painted = {{122, 122}};
    e.m_Images = {{0x569D, 0x569F}, {0x56A1, 0x56A4}, {0x56AD, 0x56B0}};
    for (uint32_t d = 0; d < 4; ++d) {
        e.m_ObjectFrames.push_back({8 * d, 8 * d});
        e.m_ObjectFrames.push_back({8 * d + (RT37_CENSUS_FRAME & 7), 8 * d + (RT37_CENSUS_FRAME & 7)});
        // Pairs 0-14 from 11 on by eights, pair 15 wrapped to 3.
        e.m_ObjectFrames.push_back({32 + 128 * d + 3, 32 + 128 * d + 3});
        for (uint32_t k = 0; k < 15; ++k)
            e.m_ObjectFrames.push_back({32 + 128 * d + 8 * k + 11, 32 + 128 * d + 8 * k + 11});
    }
    e.m_Dispatchers = 4;
    e.m_Entries = 16;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    // Variants stay set for the entries after: no train, then one train made once.
    e.m_Variants.push_back(
        [](TrackPaintFixture& f) { f.TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT); });
    e.m_Variants.push_back([](TrackPaintFixture& f) {
        f.TheRide().m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
        if (track_paint_ride_vehicle(&f.TheRide()) != nullptr)
            return;
        Vehicle* car = f.AddTrain();
        if (car == nullptr)
            return;
        car->m_Pitch = RT37_CENSUS_FRAME;
        for (int k = 0; k < 16; ++k) {
            Peep* guest = f.AddGuest();
            if (guest == nullptr)
                return;
            guest->m_State = PEEP_STATE_ON_RIDE;
            car->m_Riders[2 * k] = sprite_index_of(peep_sprite(*guest));
        }
    });
    return e;
}
