#pragma once
// The census of a ride type's painters: what its declaration and table hold (length,
// painted types, per type direct or dispatched and its tiles, dispatchers, entries, own
// and reused entries, distinct painters) and the images its painters add over every
// (type, direction, tile) in every variant and rotation, checked against the ride type's
// expectation. A ride type's test holds two:
//   TEST_F(Rt11, Census)         rtNN: the shape, nothing outside the expected sets, tiles
//   TEST_F(Rt11Complete, Census) rtNN-complete: everything expected present, counts equal
// Tile counts must equal the track tables' block counts (the flat-ride set for ride types
// with the flat-ride flag), or for types the tables only declare, the source row's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/game/paint/tracks/TrackPaintFixture.h"

// An inclusive range of track types or sprite indices.
struct TrackPaintInterval {
    uint32_t m_First, m_Last;
};

struct TrackPaintCensusExpectation {
    int m_RideType = 0;
    int m_Length = -1;                          // element table entries; -1 unchecked
    std::vector<TrackPaintInterval> m_Painted;  // track types painted
    std::vector<TrackPaintInterval> m_Images;   // sprite indices of the painters' adds
    // Frames drawn from the ride object's first image (relative to it).
    std::vector<TrackPaintInterval> m_ObjectFrames;
    // -1 unchecked.
    int m_Dispatchers = -1;  // sequence dispatchers (4 per type of several dispatched tiles)
    int m_Entries = -1;      // their sequence table entries
    int m_Own = -1;          // entries (quad entries of direct types, sequence entries) from own rows
    int m_Reused = -1;       // ... from reuse rows
    int m_Distinct = -1;     // distinct painters
    // More states of the world to paint in (vehicle frames, show fields): each is called
    // before a pass over every (type, direction, tile).
    std::vector<std::function<void(TrackPaintFixture&)>> m_Variants;
};

struct TrackPaintCensusType {
    int m_Type;
    bool m_Dispatched;
    int m_Tiles;
    int m_BlockTiles;  // the track tables' count; 0 when they give none
    bool m_Own;        // a row of its own painters (not all reused)
};

struct TrackPaintCensusResult {
    bool m_Declared = false;
    size_t m_Length = 0;
    std::vector<TrackPaintCensusType> m_Types;  // every row but the nothing rows
    std::set<int> m_Painted;                    // types whose painters add, support or record
    int m_Dispatchers = 0, m_Entries = 0, m_Own = 0, m_Reused = 0, m_Distinct = 0;
    std::set<uint32_t> m_Images;
    std::set<uint32_t> m_ObjectFrames;
};

// Counts the ride type's row (its declaration and table) and paints every entry of it in
// the fixture's world: variants lift, alternate form, cable-lift run, block closed, station
// signal, countdown, ticks 0-63, the expectation's own, each rotation.
TrackPaintCensusResult track_paint_census(TrackPaintFixture& fixture, int ride_type,
                                          const TrackPaintCensusExpectation& expectation);

// The problems of a census against the expectation (empty: it holds). Complete: equal sets
// and counts and every id of the image intervals used; else no more than expected.
std::vector<std::string> track_paint_census_problems(const TrackPaintCensusResult& census,
                                                     const TrackPaintCensusExpectation& expectation, bool complete);

// Both, as one assertion.
::testing::AssertionResult track_paint_census_holds(TrackPaintFixture& fixture,
                                                    const TrackPaintCensusExpectation& expectation, bool complete);
