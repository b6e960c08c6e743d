#pragma once
// What the census expects of the three-by-three flat rides 33, 39, 41, 46 and 47 (one piece,
// track type 123, nine tiles), shared by their rtNN and rtNN-complete tests, and a fixture
// that reads back the pictures drawn from the ride object.
#include <string>
#include <vector>

#include "game/core/sprite.h"
#include "game/paint/paint_session.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_types.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"

inline TrackPaintCensusExpectation flat3x3_census(int ride_type) {
    TrackPaintCensusExpectation e;
    e.m_RideType = ride_type;
    e.m_Length = 124;
    e.m_Painted = {{123, 123}};
    if (ride_type == 41)
        e.m_Images = {{22173, 22176}, {22185, 22188}};
    else
        e.m_Images = {{22173, 22180}};
    // Without a vehicle: the structure's frame of each direction.
    if (ride_type == 33)
        e.m_ObjectFrames = {{0, 0}};
    else if (ride_type == 46)
        e.m_ObjectFrames = {{0, 0}, {8, 8}, {16, 16}};
    else
        e.m_ObjectFrames = {{0, 3}};
    e.m_Dispatchers = 4;
    e.m_Entries = 4 * 9;
    e.m_Variants = TRACKED_RIDE_CENSUS_STATIONS;
    return e;
}

class Flat3x3Fixture : public TrackElementFixture {
protected:
    explicit Flat3x3Fixture(int ride_type) : TrackElementFixture(ride_type) {}

    // The object's pictures of the last painting as frames past its first image, in order.
    std::vector<uint32_t> Frames() const {
        std::vector<uint32_t> frames;
        for (uint32_t image : m_Log.Images())
            if ((image & 0x7FFFF) >= TRACK_PAINT_TEST_OBJECT_IMAGE)
                frames.push_back((image & 0x7FFFF) - TRACK_PAINT_TEST_OBJECT_IMAGE);
        return frames;
    }
    // The full words of those pictures.
    std::vector<uint32_t> FrameWords() const {
        std::vector<uint32_t> words;
        for (uint32_t image : m_Log.Images())
            if ((image & 0x7FFFF) >= TRACK_PAINT_TEST_OBJECT_IMAGE)
                words.push_back(image);
        return words;
    }
    static uint16_t IndexOf(Peep* guest) { return sprite_index_of(peep_sprite(*guest)); }
};
