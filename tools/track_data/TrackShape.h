#pragma once
// The track shape model: a piece is a centre curve in its own frame (origin at the origin
// tile's corner, direction 0 travelling towards -x, the entry point on the origin tile),
// made of cubic segments, with its height following the slope profile along the arc (or
// given in the segments for pieces that climb to vertical and over the top) and a roll
// profile from the entry bank to the exit bank. From the curve come the blocks (the tiles
// the centre line +- TRACK_SHAPE_HALF_WIDTH sweeps), the walls, the geometry and the motion
// run. Integer and fixed-point arithmetic only, so every machine derives the same bytes.
// Track sprite rendering reuses the curve.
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

// A point of the centre curve, all in fixed point: position, horizontal and 3D arc length
// so far, the curve's horizontal direction there (not normalised), the car's reference
// heading (unit; it holds through verticals and over the top), its climb (unit cosine and
// sine: the cosine is negative over the top) and its roll (degrees, left positive).
struct TrackCurveSample {
    int64_t m_X = 0;
    int64_t m_Y = 0;
    int64_t m_Z = 0;
    int64_t m_S = 0;
    int64_t m_L = 0;
    int64_t m_DirX = 0;
    int64_t m_DirY = 0;
    int64_t m_DirZ = 0;
    int64_t m_HeadX = 0;
    int64_t m_HeadY = 0;
    int64_t m_ClimbCos = TRACK_FIXED_ONE;
    int64_t m_ClimbSin = 0;
    int64_t m_Roll = 0;
    int m_Section = 0;    // the part of the piece the sample lies in (the halves of a helix)
    bool m_Held = false;  // near vertical: the heading is the one held from before
    uint8_t m_Pitch = 0;  // codes of the motion point
    uint8_t m_Bank = 0;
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
    // Kinds 1 to 8, direction 0: the chairlift's outward and return cables and its turns at
    // the far and near bullwheels, the go-kart lanes and their lane changes; empty where the
    // kind has no run on the piece.
    std::vector<VehicleMotionPoint> m_KindRuns[9];
    uint32_t m_RunCost = 0;  // point costs, the entry step included
};

// The centre curve of a row, sampled densely; false (and no samples) for rows without one.
bool track_shape_curve(const TrackSourceRow& row, std::vector<TrackCurveSample>& out);

// Derives every table value of a row. A row without a shape gives a build that is not
// present; a shape that breaks a rule of the model fails with `error`, naming set and type:
// a run step over one unit, a block count other than the row's (or over 16), an end slope,
// bank or heading other than the row's, an exit off its tile's edge, a printed footprint
// the curve contradicts, a code without an angle row.
bool track_shape_build(const TrackSourceRow& row, TrackPieceBuild& out, std::string& error);

// The rules that need no shape: flags from the profile and the curve's turn, the follow
// defaults (the alternative piece is the track type's, track_type_alternative).
uint16_t track_shape_flags(const TrackSourceRow& row, int turn);
TrackFollowDefaults track_shape_follow(const TrackSourceRow& row);

// The cost of a motion step from `a` to `b` (the ordinary row of the cost table).
uint32_t track_shape_step_cost(const VehicleMotionPoint& a, const VehicleMotionPoint& b);
// Turns a direction-0 run by a quarter turn: (x, y) -> (y, 31 - x), heading + 8.
VehicleMotionPoint track_shape_rotate_point(const VehicleMotionPoint& p);
// Heading step 0-31 of a direction (x, y) in the piece frame (0 is -x, 8 is +y).
int track_shape_heading(int64_t dx, int64_t dy);
// Pitch code 0-8 of a climb dz over a horizontal run ds (ds > 0).
int track_shape_pitch(int64_t dz, int64_t ds);
// Bank code of a roll in degrees (16 fraction bits, left positive): the nearest angle row.
int track_shape_bank(int64_t roll);
// The nearest pitch code of a unit climb (cosine, sine), among the plain codes 0-23 or
// (diagonal) 0 and 50-55.
int track_shape_pitch_code(int64_t climb_cos, int64_t climb_sin, bool diagonal);
// The lanes of the motion kinds, in units right of the centre line (the ordinary run's 1/2):
// the chairlift's cables, the go-karts' lanes.
constexpr int TRACK_CABLE_OUT_LANE = 8;  // + 1/2
constexpr int TRACK_CABLE_BACK_LANE = -8;
constexpr int TRACK_KART_LANE_5 = -5;
constexpr int TRACK_KART_LANE_6 = 5;
// Cosine of an angle in degrees, both 16 fraction bits.
int64_t track_shape_cos(int64_t degrees);
