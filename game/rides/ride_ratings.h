#pragma once
// The background ratings cycle: one step per unpaused tick walks the open rides one
// after another, a piece per tick, scores what surrounds each piece into the cycle's
// state record and then rates and values the ride. The cycle's state is part of the
// park state (g_GameState.m_Park.m_RideRatings), so a loaded park resumes it.
#include <cstdint>

#include "game/map/map_types.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_types.h"

// Cycle states.
enum : uint8_t {
    RIDE_RATINGS_STATE_FIND_RIDE = 0,
    RIDE_RATINGS_STATE_START = 1,
    RIDE_RATINGS_STATE_FORWARDS = 2,
    RIDE_RATINGS_STATE_CALCULATE = 3,
    RIDE_RATINGS_STATE_BACK_TO_START = 4,
    RIDE_RATINGS_STATE_BACKWARDS = 5,
};

constexpr uint8_t RIDE_RATINGS_TRACK_TYPE_ANY = 255;
constexpr uint16_t RIDE_RATINGS_STATION_NO_ENTRANCE = 0x0001;

// Value weights of a ride type.
struct RideTypeRatingData {
    int16_t m_Excitement;
    int16_t m_Intensity;
    int16_t m_Nausea;
};
// Zero weights for a type outside the table.
const RideTypeRatingData& ride_type_rating_data(int type);

// One step of the cycle (the editor leaves it where it stands).
void ride_ratings_update();
// The walk's step bound is kept outside the state: a load starts it again, as a fresh start does.
void ride_ratings_after_load();
// Scores the surroundings of the piece `element` at the state's x, y, z.
void ride_ratings_measure_track(const TileElement* element);
// Scores the tile beside the state's x, y in tile direction `direction`.
void ride_ratings_score_beside(const TileElement* element, int direction);
// The ride's value from its ratings, its age and how many rides share its type.
void ride_ratings_calculate_value(int ride);
