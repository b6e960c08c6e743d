#pragma once
// The track shape model: a piece is a centre curve in its own frame (origin at the origin
// tile's corner, direction 0 travelling towards -x, the entry point at the origin), made of
// cubic segments, with its height following the slope profile along the arc. From the
// curve come the blocks (the tiles the centre line +- TRACK_SHAPE_HALF_WIDTH sweeps), the
// walls, the geometry and the motion run. Integer and fixed-point arithmetic only, so every
// machine derives the same bytes. Track sprite rendering reuses the curve.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rides/track_data.h"
#include "tools/track_data/TrackSource.h"

// Fixed point: 16 fraction bits.
constexpr int64_t TRACK_FIXED_ONE = 65536;
// Half the swept width: 9.5 units. The known footprint of the three-tile quarter turn
// needs a half-width between 8.45 and 10.5; the S-bend's four tiles need it small enough
// not to graze the tiles beside its ends.
constexpr int64_t TRACK_SHAPE_HALF_WIDTH = TRACK_FIXED_ONE * 19 / 2;

// A point of the centre curve: horizontal position, height, horizontal arc length so far
// and the curve's direction there (not normalised), all in fixed point.
struct TrackCurveSample {
    int64_t m_X = 0;
    int64_t m_Y = 0;
    int64_t m_Z = 0;
    int64_t m_S = 0;
    int64_t m_DirX = 0;
    int64_t m_DirY = 0;
    uint8_t m_Bank = 0;  // bank code of the motion point
};

// Everything derived for one (set, type).
struct TrackPieceBuild {
    bool m_Present = false;
    TrackPieceGeometry m_Geometry{};
    TrackPieceProfile m_Profile{};
    std::vector<TrackBlock> m_Blocks;  // without the end record
    uint8_t m_Sides[TRACK_BLOCK_MAX] = {};
    uint8_t m_Walls[TRACK_BLOCK_MAX] = {};
    uint16_t m_Flags = 0;
    int32_t m_Price = 0;
    uint32_t m_Length = 0;
    TrackFollowDefaults m_Follow{TRACK_FOLLOW_NONE, TRACK_FOLLOW_NONE};
    uint16_t m_SpecialName = 0;
    uint8_t m_Alternative = 0;
    std::vector<VehicleMotionPoint> m_Run;  // kind 0, direction 0; empty without a centre line
    uint32_t m_RunCost = 0;                 // point costs, the entry step included
};

// The centre curve of a row, sampled densely; false (and no samples) for rows without one.
bool track_shape_curve(const TrackSourceRow& row, std::vector<TrackCurveSample>& out);

// Derives every table value of a row. A row without a shape gives a build that is not
// present; a shape that breaks a rule of the model (a run step over one unit, more than 16
// blocks) fails with `error`.
bool track_shape_build(const TrackSourceRow& row, TrackPieceBuild& out, std::string& error);

// The rules that need no shape: flags from the profile and the curve's turn, the follow
// defaults, the alternative piece.
uint16_t track_shape_flags(const TrackSourceRow& row, int turn);
TrackFollowDefaults track_shape_follow(const TrackSourceRow& row);
uint8_t track_shape_alternative(int type);

// The cost of a motion step from `a` to `b` (the ordinary row of the cost table).
uint32_t track_shape_step_cost(const VehicleMotionPoint& a, const VehicleMotionPoint& b);
// Turns a direction-0 run by a quarter turn: (x, y) -> (y, 31 - x), heading + 8.
VehicleMotionPoint track_shape_rotate_point(const VehicleMotionPoint& p);
// Heading step 0-31 of a direction (x, y) in the piece frame (0 is -x, 8 is +y).
int track_shape_heading(int64_t dx, int64_t dy);
// Pitch code 0-8 of a climb dz over a horizontal run ds (ds > 0).
int track_shape_pitch(int64_t dz, int64_t ds);
