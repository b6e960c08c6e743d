#pragma once
// The construction's piece choice: a curve, slopes and banks at both ends, a lift and a few
// options, turned into one track type with its origin, direction and command words. Which
// choices are offered is construction_options.h; the construction state is
// ride_construction.h. Main thread only.
#include <cstdint>

// ---- The choice -----------------------------------------------------------------------------------

// Curve kinds besides TRACK_CURVE_SPECIAL + t.
enum : uint16_t {
    TRACK_CURVE_STRAIGHT = 0,
    TRACK_CURVE_LEFT_LARGE = 1,  // quarter turn over 3 by 3
    TRACK_CURVE_RIGHT_LARGE = 2,
    TRACK_CURVE_LEFT = 3,  // over 2 by 2
    TRACK_CURVE_RIGHT = 4,
    TRACK_CURVE_LEFT_SMALL = 5,  // within one tile
    TRACK_CURVE_RIGHT_SMALL = 6,
    TRACK_CURVE_LEFT_DIAGONAL = 7,  // between straight and diagonal
    TRACK_CURVE_RIGHT_DIAGONAL = 8,
    TRACK_CURVE_SPECIAL = 0x100,  // + the track type
    TRACK_CURVE_NONE = 0xFFFF,
};

enum : uint8_t {
    TRACK_SELECTION_OPTION_ALTERNATIVE = 0x01,
    TRACK_SELECTION_OPTION_INVERTED = 0x02,
};

// Piece group bits read here and by the options.
enum : uint32_t {
    TRACK_GROUP_A_STEEP_LIFT = 1u << 4,
    TRACK_GROUP_A_CURVED_LIFT = 1u << 5,
    TRACK_GROUP_B_BANKED_SLOPES = 1u << 7,
    TRACK_GROUP_B_LONG_TRANSITIONS = 1u << 8,
};

struct TrackSelection {
    uint16_t m_CurveKind = TRACK_CURVE_NONE;
    uint8_t m_JointSlope = 0;
    uint8_t m_FarSlope = 0;
    uint8_t m_JointBank = 0;
    uint8_t m_FarBank = 0;
    uint8_t m_Lift = 0;     // bit 0
    uint8_t m_Options = 0;  // TRACK_SELECTION_OPTION_*
    uint8_t m_BrakeSpeed = 8;
    uint8_t m_BoosterSpeed = 18;
    uint8_t m_SeatRotation = 4;
    uint32_t m_PieceMaskA = 0;
    uint32_t m_PieceMaskB = 0;
};

// Where the piece joins: the construction position (the open end) and its direction
// (0-3, + 4 diagonal); building backwards the new piece ends there.
struct TrackSelectionPlace {
    int m_Ride = 0;
    int m_X = 0;
    int m_Y = 0;
    int m_Z = 0;
    int m_Direction = 0;
    bool m_Backwards = false;
};

struct TrackSelectionResult {
    int m_Type = -1;
    int32_t m_PieceWord = 0;   // ride, type << 8, lift 0x10000, inverted 0x20000
    int32_t m_HeightWord = 0;  // origin height, speed in bits 16-23 or seat rotation in 28-31
    int32_t m_X = 0;           // origin
    int32_t m_Y = 0;
    int32_t m_Z = 0;
    int m_Direction = 0;  // 0-3, + 4 for a diagonal start
};

// ---- Resolving ------------------------------------------------------------------------------------

// The track type a choice makes for a ride type (steps of the table and the long
// transitions, then the alternative track), -1 for none. `diagonal`: the construction
// direction is diagonal.
int track_selection_choose_type(const TrackSelection& sel, int ride_type, bool diagonal, bool backwards);

// The whole rule at a place: type, origin, direction and words. False when the choice makes
// no piece or the ride's table set has no data for it. A lift the piece may not carry is
// dropped from the choice as well.
bool track_selection_resolve_at(TrackSelection& sel, const TrackSelectionPlace& at, TrackSelectionResult* out);

// The same for the construction in progress (ride_construction.h); the result is kept with
// the construction's selection.
bool track_selection_resolve();

// ---- After moves and on every request -------------------------------------------------------------

// After the construction position moved to an open end: the choice is proposed from the piece
// beside it (or the ride type's first piece when there is none).
void track_selection_defaults_after_move();
// The enabled piece groups of the ride being built: the ride object's masks and the park's.
void track_groups_update();
// For ride types that face their footpath: resolves, then turns the piece towards a flat
// footpath beside its origin tile at its height; none keeps the direction.
void track_selection_face_path();

// The two masks for a ride (object and park), for the inverted option's ride type when asked,
// less the groups the form being built does not draw (track_groups_drawn_in_form).
void track_groups_for_ride(int ride, bool inverted, uint32_t* mask_a, uint32_t* mask_b);

// Takes out of the masks the groups whose pieces `ride_type` built in that form has no
// pictures for: a ride type with an inverted variant draws the climbing half of its banked
// slopes only inverted, so built upright it offers no banked slopes at all (the descending
// half alone would leave the bank buttons on climbs that make nothing).
void track_groups_drawn_in_form(int ride_type, bool inverted, uint32_t* mask_a, uint32_t* mask_b);
