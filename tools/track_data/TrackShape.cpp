#include "tools/track_data/TrackShape.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// ---- Fixed point ----

constexpr int64_t ONE = TRACK_FIXED_ONE;
constexpr int64_t TILE = 32 * ONE;
constexpr int64_t HALF_TILE = 16 * ONE;
constexpr int SEGMENT_STEPS = 4096;      // samples per curve segment
constexpr int BAND_STEPS = 76;           // cross-section samples each side: 9.5 units in eighths
constexpr int64_t SWEEP_STEP = ONE / 8;  // the band is laid each time the centre moves this far
constexpr int64_t EDGE_REACH = ONE / 8;
constexpr int64_t LAND_CLEAR = 16 * ONE;   // track this far above the block clears raised land
constexpr int64_t HANG = 32 * ONE;         // a car upside down hangs this far below its rail
constexpr int64_t REVISIT_GAP = 40 * ONE;  // travel away from a tile after which a touch is a new pass
// A cubic segment standing in for a circular arc: handle = 0.5522847 x radius (a quarter).
constexpr int64_t QUARTER_HANDLE = 36195;
// The S-bend: three tiles on, one aside, handles of 60 units.
constexpr int64_t S_BEND_HANDLE = 60;
// The turns between straight and diagonal: handles of 32 on the straight end (the arc's 29
// and the lead before it) and 29 on the diagonal one.
constexpr int64_t STRAIGHT_HANDLE = 32 * TRACK_FIXED_ONE;
constexpr int64_t DIAGONAL_HANDLE = 29 * TRACK_FIXED_ONE;
// sin 45 and cos 45, 16 fraction bits.
constexpr int64_t DIAGONAL_UNIT = 46341;

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

int64_t isqrt(int64_t v) {
    if (v <= 0)
        return 0;
    int64_t r = 0;
    // The highest power of four not above v.
    int64_t bit = int64_t(1) << ((63 - __builtin_clzll(uint64_t(v))) & ~1);
    while (bit != 0) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

int64_t abs64(int64_t v) { return v < 0 ? -v : v; }

int64_t sign64(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int64_t lerp(int64_t a, int64_t b, int64_t t) { return a + (((b - a) * t) >> 16); }

bool fail(std::string& error, const TrackSourceRow& row, const char* what) {
    char text[160];
    std::snprintf(text, sizeof(text), "set %d type %d: %s", row.m_Set, row.m_Type, what);
    error = text;
    return false;
}

// Length of a vector with fixed-point components, without overflow for track sizes.
int64_t length2(int64_t x, int64_t y) { return isqrt(x * x + y * y); }
int64_t length3(int64_t x, int64_t y, int64_t z) { return isqrt(x * x + y * y + z * z); }

// ---- Angle rows ----

// The pitch codes' (cosine, sine), 31 fraction bits: the plain codes 0-23, then 50-55.
struct AngleRow {
    uint8_t m_Code;
    int64_t m_Cos;
    int64_t m_Sin;
};
constexpr AngleRow PITCH_ROWS[] = {
    {0, 2147483647, 0},
    {1, 2106585154, 417115092},
    {2, 1985590284, 817995863},
    {3, 1636362342, 1390684831},
    {4, 1127484953, 1827693544},
    {5, 2106585154, -417115092},
    {6, 1985590284, -817995863},
    {7, 1636362342, -1390684831},
    {8, 1127484953, -1827693544},
    {9, 58579923, 2066040965},
    {10, 0, 2147483647},
    {11, -555809667, 2074309916},
    {12, -1073741824, 1859775393},
    {13, -1518500249, 1518500249},
    {14, -1859775391, 1073741824},
    {15, -2074309916, 555809666},
    {16, -2147483647, 0},
    {17, 58579923, -2066040965},
    {18, 0, -2147483647},
    {19, -555809667, -2074309916},
    {20, -1073741824, -1859775393},
    {21, -1518500249, -1518500249},
    {22, -1859775391, -1073741824},
    {23, -2074309916, -555809666},
    {50, 2125953864, 303325208},
    {51, 2061796213, 600568389},
    {52, 1411702590, 1618265062},
    {53, 2125953864, -303325208},
    {54, 2061796213, -600568389},
    {55, 1411702590, -1618265062},
};
constexpr int PLAIN_PITCH_ROWS = 24;

// The bank codes' roll angles in degrees (left positive): the cosine rows of the bank
// table, 15 upside down.
struct BankRow {
    uint8_t m_Code;
    int16_t m_Degrees10;  // tenths of a degree
};
constexpr BankRow BANK_ROWS[] = {
    {0, 0},    {1, 125},   {2, 250},   {3, -125},   {4, -250},   {5, 500},    {6, 750},   {7, 1000},   {8, 1250},
    {9, 1500}, {10, -500}, {11, -750}, {12, -1000}, {13, -1250}, {14, -1500}, {15, 1800}, {15, -1800},
};

// sin of x (radians, 30 fraction bits, |x| <= pi / 2) by its series.
int64_t sin_series(int64_t x) {
    const int64_t x2 = (x * x) >> 30;
    int64_t term = x, sum = x;
    for (int k = 1; k <= 8; k++) {
        term = -((term * x2) >> 30) / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// ---- Centre curve ----

// A cubic segment in three dimensions (fixed point); a line when m_Line.
struct Segment {
    int64_t m_X[4];
    int64_t m_Y[4];
    int64_t m_Z[4];
    bool m_Line;
    bool m_Section;  // starts a new part of the piece for the block order
};

// Knot of the roll profile: at this fraction (16 bits) of the 3D length, this roll.
struct RollKnot {
    int64_t m_At;
    int64_t m_Degrees;
};

struct Path {
    std::vector<Segment> m_Segments;
    bool m_ExplicitZ = false;  // heights in the segments; otherwise the slope profile over the arc
    bool m_Diagonal = false;   // climbs take the diagonal pitch codes
    bool m_StartOver = false;  // the car starts over the top: its heading is the travel's reverse
    int m_Corkscrew = 0;       // the first of the five corkscrew pitch codes the roll's phase takes, 0 none
    std::vector<RollKnot> m_Roll;
    std::vector<RollKnot> m_Yaw;  // degrees turned right from the entry heading, where the curve cannot say
};

Segment line(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return {{x0, 0, 0, x1}, {y0, 0, 0, y1}, {0, 0, 0, 0}, true, false};
}

Segment cubic(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3) {
    return {{x0, x1, x2, x3}, {y0, y1, y2, y3}, {0, 0, 0, 0}, false, false};
}

// A quarter arc of radius r from (x, y) heading (hx, hy) (a unit step along an axis),
// turning to side -1 (left) or +1 (right).
Segment quarter_arc(int64_t x, int64_t y, int hx, int hy, int64_t r, int side) {
    // The right of heading (hx, hy) is (hy, -hx) in this frame (heading -x has right +y).
    const int rx = hy * side, ry = -hx * side;
    const int64_t handle = (r * QUARTER_HANDLE) >> 16;
    const int64_t ex = x + hx * r + rx * r, ey = y + hy * r + ry * r;
    return cubic(x, y, x + hx * handle, y + hy * handle, ex - rx * handle, ey - ry * handle, ex, ey);
}

int64_t degrees_of_bank(uint8_t bank, int side) {
    switch (bank) {
    case TRACK_BANK_LEFT: return 25 * ONE;
    case TRACK_BANK_RIGHT: return -25 * ONE;
    case TRACK_BANK_UPSIDE_DOWN: return 180 * ONE * (side > 0 ? -1 : 1);
    default: return 0;
    }
}

// ---- Shapes in three dimensions ----

// A point in the piece frame, in units.
struct P3 {
    int64_t m_X, m_Y, m_Z;
};

Segment space(P3 a, P3 b, P3 c, P3 d) {
    return {{a.m_X * ONE, b.m_X * ONE, c.m_X * ONE, d.m_X * ONE},
            {a.m_Y * ONE, b.m_Y * ONE, c.m_Y * ONE, d.m_Y * ONE},
            {a.m_Z * ONE, b.m_Z * ONE, c.m_Z * ONE, d.m_Z * ONE},
            false,
            false};
}

Segment space_line(P3 a, P3 b) {
    Segment s = space(a, a, b, b);
    s.m_Line = true;
    return s;
}

// The column of a tile: vertical track stands on its centre.
constexpr int64_t COLUMN = 16;

// The path travelled the other way, in the frame of the piece that enters where this one
// leaves: turned so that it enters heading -x (from an exit heading `exit_direction`),
// moved so that it enters at (32, 16) height 0, its rolls and yaws reversed.
void reverse_path(Path& path, int exit_direction) {
    std::vector<Segment> reversed;
    for (size_t i = path.m_Segments.size(); i-- > 0;) {
        Segment s = path.m_Segments[i];
        std::swap(s.m_X[0], s.m_X[3]);
        std::swap(s.m_X[1], s.m_X[2]);
        std::swap(s.m_Y[0], s.m_Y[3]);
        std::swap(s.m_Y[1], s.m_Y[2]);
        std::swap(s.m_Z[0], s.m_Z[3]);
        std::swap(s.m_Z[1], s.m_Z[2]);
        s.m_Section = false;
        reversed.push_back(s);
    }
    // A quarter turn (x, y) -> (y, -x) takes direction a to a + 1.
    const int turns = ((-exit_direction - 2) % 4 + 4) % 4;
    for (Segment& s : reversed)
        for (int k = 0; k < 4; k++)
            for (int t = 0; t < turns; t++) {
                const int64_t x = s.m_X[k];
                s.m_X[k] = s.m_Y[k];
                s.m_Y[k] = -x;
            }
    const int64_t dx = 32 * ONE - reversed.front().m_X[0], dy = HALF_TILE - reversed.front().m_Y[0];
    const int64_t dz = -reversed.front().m_Z[0];
    for (Segment& s : reversed)
        for (int k = 0; k < 4; k++) {
            s.m_X[k] += dx;
            s.m_Y[k] += dy;
            s.m_Z[k] += dz;
        }
    path.m_Segments = reversed;
    for (std::vector<RollKnot>* knots : {&path.m_Roll, &path.m_Yaw}) {
        std::vector<RollKnot> r;
        for (size_t i = knots->size(); i-- > 0;)
            r.push_back({ONE - (*knots)[i].m_At, -(*knots)[i].m_Degrees});
        *knots = r;
    }
}

// A roll from `from` to `to` degrees across the middle of the piece (between the fractions
// a and b, 16 bits).
void roll_over(Path& path, int64_t from, int64_t to, int64_t a, int64_t b) {
    path.m_Roll = {{0, from * ONE}, {a, from * ONE}, {b, to * ONE}, {ONE, to * ONE}};
}

// The vertical loop, leaving one tile aside to `side`: a gentle tile, a steep climb through
// the second onto a column over the third, over the top across both rows, and the same
// turned about the loop's centre down to the exit. Symmetric about its top.
void make_loop(Path& out, int side) {
    const int64_t y0 = 16, y1 = 16 + 32 * side, ym = 16 + 16 * side;
    // The columns stand clear of the top's tiles; the top is over 112 across them.
    const int64_t column = 44, front = 90, top = 122;
    out.m_Segments.push_back(space({32, y0, 0}, {20, y0, 6}, {10, y0, 14}, {0, y0, 24}));
    out.m_Segments.push_back(space({0, y0, 24}, {-20, y0, 44}, {-column, y0, front - 24}, {-column, y0, front}));
    out.m_Segments.push_back(
        space({-column, y0, front}, {-column, y0, front + 30}, {-12, ym - 8 * side, top}, {0, ym, top}));
    out.m_Segments.push_back(
        space({0, ym, top}, {12, ym + 8 * side, top}, {column, y1, front + 30}, {column, y1, front}));
    out.m_Segments.push_back(space({column, y1, front}, {column, y1, front - 24}, {20, y1, 44}, {0, y1, 24}));
    out.m_Segments.push_back(space({0, y1, 24}, {-10, y1, 14}, {-20, y1, 6}, {-32, y1, 0}));
}

// The first half of a loop to a top of `height`, ending at the top heading back over the
// second tile; the large one (`aside` 1) climbs over two tiles onto a column on the fourth
// and comes over the top onto the neighbouring row to `side`.
void make_half_loop(Path& out, int64_t height, int side, int aside) {
    const int64_t y0 = 16, y1 = 16 + 32 * side * aside;
    const int64_t leg = aside ? -32 : 0, column = aside ? -80 : -48;
    const int64_t front = height / 2;
    out.m_Segments.push_back(space_line({32, y0, 0}, {leg, y0, (32 - leg) / 2}));
    const int64_t z0 = (32 - leg) / 2;
    out.m_Segments.push_back(
        space({leg, y0, z0}, {leg - 20, y0, z0 + 10}, {column, y0, front - 28}, {column, y0, front}));
    out.m_Segments.push_back(space({column, y0, front}, {column, y0, front + (height - front) * 11 / 20},
                                   {leg - 26, y1, height}, {leg, y1, height}));
}

// A quarter turn to `side` climbing `height` (negative: falling) while rolling over to
// upside down: on along the entry tile, round the corner tile, off along the exit tile.
void make_corkscrew(Path& out, int64_t height, int side) {
    const int64_t ex = -16, ey = 16 + 48 * side;
    out.m_Segments.push_back(space({32, 16, 0}, {-10, 16, 0}, {ex, ey - 42 * side, height}, {ex, ey, height}));
}

// Straight on for `tiles`, climbing `height` with level ends; the roll is set by the caller.
void make_twist(Path& out, int tiles, int64_t height) {
    const int64_t length = 32 * tiles;
    out.m_Segments.push_back(
        space({32, 16, 0}, {32 - length / 3, 16, 0}, {32 - length * 2 / 3, 16, height}, {32 - length, 16, height}));
}

// The pieces whose heights are in their curve.
bool make_space_path(const TrackSourceRow& row, Path& out) {
    const int64_t h = row.m_Height;
    const int side = row.m_Side;
    switch (row.m_Shape) {
    case TRACK_SHAPE_VERTICAL:
        out.m_Segments.push_back(space_line({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, h}));
        if (side != 0)
            out.m_Yaw = {{0, 0}, {ONE, 90 * ONE * side}};
        return true;
    case TRACK_SHAPE_TO_VERTICAL: {
        const int64_t s = h > 0 ? 1 : -1;
        out.m_Segments.push_back(space({32, 16, 0}, {24, 16, 16 * s}, {COLUMN, COLUMN, 32 * s}, {COLUMN, COLUMN, h}));
        return true;
    }
    case TRACK_SHAPE_FROM_VERTICAL: {
        const int64_t s = h > 0 ? 1 : -1;
        out.m_Segments.push_back(space({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, 24 * s}, {8, 16, h - 16 * s}, {0, 16, h}));
        return true;
    }
    case TRACK_SHAPE_LONG_TO_VERTICAL: {
        const int64_t x = COLUMN - 32 * (row.m_Size - 1);
        const int64_t run = 32 - x;
        out.m_Segments.push_back(space({32, 16, 0}, {32 - run * 11 / 20, 16, 0}, {x, 16, h - h * 11 / 20}, {x, 16, h}));
        return true;
    }
    case TRACK_SHAPE_LONG_FROM_VERTICAL: {
        const int64_t x = -32 * (row.m_Size - 1);
        const int64_t run = COLUMN - x;
        out.m_Segments.push_back(
            space({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, h * 11 / 20}, {x + run * 11 / 20, 16, h}, {x, 16, h}));
        return true;
    }
    case TRACK_SHAPE_OVER_THE_TOP: {
        const int64_t r = 32, handle = (r * QUARTER_HANDLE) >> 16;
        out.m_Segments.push_back(
            space({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, handle}, {COLUMN - r + handle, 16, r}, {COLUMN - r, 16, r}));
        out.m_Segments.push_back(space({COLUMN - r, 16, r}, {COLUMN - r - handle, 16, r}, {COLUMN - 2 * r, 16, handle},
                                       {COLUMN - 2 * r, 16, 0}));
        return true;
    }
    case TRACK_SHAPE_TOWER_BASE:
    case TRACK_SHAPE_TOWER_SECTION:
        // A tower's car rides straight up its column: its points climb vertically, so gravity
        // pulls a launched car back (the tower cars' objects hold level pictures alone).
        out.m_Segments.push_back(space_line({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, h}));
        return true;
    case TRACK_SHAPE_LOOP: make_loop(out, side); return true;
    case TRACK_SHAPE_HALF_LOOP: make_half_loop(out, h, side, row.m_Size); return true;
    case TRACK_SHAPE_HALF_LOOP_DOWN:
        // The climbing half travelled back down: its top is this piece's entry.
        make_half_loop(out, -h, -side, row.m_Size);
        reverse_path(out, 2);
        out.m_StartOver = true;
        roll_over(out, 0, row.m_Roll, ONE / 4, ONE * 3 / 4);
        return true;
    case TRACK_SHAPE_CORKSCREW:
        make_corkscrew(out, h, side);
        roll_over(out, 0, -180 * side, ONE / 8, ONE * 7 / 8);
        out.m_Corkscrew = (side < 0 ? 24 : 34) + (h < 0 ? 5 : 0);
        return true;
    case TRACK_SHAPE_CORKSCREW_DOWN:
        make_corkscrew(out, -h, -side);
        roll_over(out, 0, 180 * side, ONE / 8, ONE * 7 / 8);
        reverse_path(out, side < 0 ? 1 : 3);
        out.m_Corkscrew = (side > 0 ? 24 : 34) + 5;
        return true;
    case TRACK_SHAPE_TWIST:
        // Three-tile twists roll over their middle, six-tile inverting straights all along.
        make_twist(out, row.m_Size, h);
        roll_over(out, 0, row.m_Roll, ONE / (2 * row.m_Size), ONE - ONE / (2 * row.m_Size));
        return true;
    case TRACK_SHAPE_TWIST_DOWN:
        make_twist(out, row.m_Size, -h);
        roll_over(out, 0, row.m_Roll, ONE / 6, ONE * 5 / 6);
        reverse_path(out, 0);
        return true;
    case TRACK_SHAPE_DIVE: {
        // Over forwards from flat onto a column two tiles on: the rise over travelled the
        // other way, its tight bend first.
        const int64_t lift = -h > 100 ? 50 : 90, lead = -h > 100 ? 20 : 50;
        out.m_Segments.push_back(
            space({32, 16, 0}, {32 - lead, 16, 0}, {COLUMN - 64, 16, h - h * lift / 100}, {COLUMN - 64, 16, h}));
        if (row.m_EntryBank == TRACK_BANK_UPSIDE_DOWN)
            out.m_Roll = {{0, 180 * ONE}, {ONE, 180 * ONE}};
        return true;
    }
    case TRACK_SHAPE_RISE_OVER: {
        // Up the column and over backwards onto the top heading back, two tiles on; the bend
        // tight at the top, so that the run is about 138 points as its curve implies.
        const int64_t lift = h > 100 ? 50 : 90, lead = h > 100 ? 20 : 50;
        out.m_Segments.push_back(space({COLUMN, COLUMN, 0}, {COLUMN, COLUMN, h * lift / 100},
                                       {COLUMN + 80 - lead, 16, h}, {COLUMN + 80, 16, h}));
        return true;
    }
    case TRACK_SHAPE_SPLASH: {
        // Down 16 over two tiles, level over the middle one, up 16 over the last two: the
        // curve's parts 32 points each (crest, valley, level, valley, crest).
        const int64_t third = 64 / 3;
        out.m_Segments.push_back(space({32, 16, 0}, {32 - third, 16, 0}, {-32 + third, 16, -16}, {-32, 16, -16}));
        out.m_Segments.push_back(space_line({-32, 16, -16}, {-64, 16, -16}));
        out.m_Segments.push_back(space({-64, 16, -16}, {-64 - third, 16, -16}, {-128 + third, 16, 0}, {-128, 16, 0}));
        return true;
    }
    case TRACK_SHAPE_TURN_BACK: {
        // Up 16 over the two tiles (a valley then a crest, 32 points each), across onto the
        // next row along the far tile's edge (32 points) and back up 16 over the two tiles of
        // that row. Halfway across (point 80, the piece's middle) the car is turned about at
        // once, between two samples, so that it never stands across the edge.
        const int64_t third = 64 / 3, rise = h / 2, row_y = 16 + 32 * (side < 0 ? -1 : 1);
        const int64_t turn = 180 * ONE * (side < 0 ? -1 : 1);
        out.m_Segments.push_back(space({32, 16, 0}, {32 - third, 16, 0}, {-32 + third, 16, rise}, {-32, 16, rise}));
        out.m_Segments.push_back(space_line({-32, 16, rise}, {-32, row_y, rise}));
        // The row back is a part of its own, so that the blocks follow the track and the
        // last one is the exit tile, where the piece after looks for it.
        Segment back = space({-32, row_y, rise}, {-32 + third, row_y, rise}, {32 - third, row_y, h}, {32, row_y, h});
        back.m_Section = true;
        out.m_Segments.push_back(back);
        out.m_Yaw = {{0, 0}, {ONE / 2, 0}, {ONE / 2 + 1, turn}, {ONE, turn}};
        return true;
    }
    default: return false;
    }
}

bool make_path(const TrackSourceRow& row, Path& out) {
    const int64_t side = row.m_Side;
    switch (row.m_Shape) {
    case TRACK_SHAPE_STRAIGHT:
    case TRACK_SHAPE_HILL:
        out.m_Segments.push_back(line(32 * ONE, HALF_TILE, (32 - 32 * row.m_Size) * ONE, HALF_TILE));
        break;
    case TRACK_SHAPE_TURN:
        out.m_Segments.push_back(quarter_arc(32 * ONE, HALF_TILE, -1, 0, row.m_Size * ONE, row.m_Side));
        break;
    case TRACK_SHAPE_HALF_TURN: {
        const int64_t r = row.m_Size * ONE;
        out.m_Segments.push_back(quarter_arc(32 * ONE, HALF_TILE, -1, 0, r, row.m_Side));
        Segment second = quarter_arc(32 * ONE - r, HALF_TILE + side * r, 0, row.m_Side, r, row.m_Side);
        second.m_Section = true;
        out.m_Segments.push_back(second);
        break;
    }
    case TRACK_SHAPE_REVERSER: out.m_Segments.push_back(line(32 * ONE, HALF_TILE, 0, HALF_TILE)); break;
    case TRACK_SHAPE_SHORT_TURN: {
        // A tile on, a quarter of radius 16 within the second tile, a tile off to the side.
        out.m_Segments.push_back(line(32 * ONE, HALF_TILE, 0, HALF_TILE));
        out.m_Segments.push_back(quarter_arc(0, HALF_TILE, -1, 0, HALF_TILE, row.m_Side));
        const int64_t y = HALF_TILE + side * HALF_TILE;
        out.m_Segments.push_back(line(-HALF_TILE, y, -HALF_TILE, y + side * 32 * ONE));
        break;
    }
    case TRACK_SHAPE_S_BEND:
        out.m_Segments.push_back(cubic(32 * ONE, HALF_TILE, (32 - S_BEND_HANDLE) * ONE, HALF_TILE,
                                       (-64 + S_BEND_HANDLE) * ONE, (16 + 32 * side) * ONE, -64 * ONE,
                                       (16 + 32 * side) * ONE));
        break;
    case TRACK_SHAPE_DIAGONAL:
        // From the centre of the origin tile to the centre of its diagonal neighbour.
        out.m_Segments.push_back(line(HALF_TILE, HALF_TILE, -HALF_TILE, 48 * ONE));
        out.m_Diagonal = true;
        break;
    case TRACK_SHAPE_TO_DIAGONAL: {
        // An eighth of a circle of radius 109 (its handles 29) after a short straight lead,
        // half a tile aside onto the diagonal, ending on the centre of the second tile along
        // and one aside.
        const int64_t ex = -48 * ONE, ey = HALF_TILE + side * 32 * ONE;
        const int64_t h = (DIAGONAL_HANDLE * DIAGONAL_UNIT) >> 16;
        out.m_Segments.push_back(
            cubic(32 * ONE, HALF_TILE, 32 * ONE - STRAIGHT_HANDLE, HALF_TILE, ex + h, ey - side * h, ex, ey));
        out.m_Diagonal = true;
        break;
    }
    case TRACK_SHAPE_FROM_DIAGONAL: {
        // The turn onto the diagonal travelled the other way: from the origin tile's centre
        // along the diagonal (-1, +1), turning left onto -x (exit on the third tile along, one
        // aside) or right onto +y.
        const int64_t h = (DIAGONAL_HANDLE * DIAGONAL_UNIT) >> 16;
        if (row.m_Side < 0)
            out.m_Segments.push_back(cubic(HALF_TILE, HALF_TILE, HALF_TILE - h, HALF_TILE + h,
                                           -64 * ONE + STRAIGHT_HANDLE, 48 * ONE, -64 * ONE, 48 * ONE));
        else
            out.m_Segments.push_back(cubic(HALF_TILE, HALF_TILE, HALF_TILE - h, HALF_TILE + h, -HALF_TILE,
                                           96 * ONE - STRAIGHT_HANDLE, -HALF_TILE, 96 * ONE));
        out.m_Diagonal = true;
        break;
    }
    default: out.m_ExplicitZ = true; return make_space_path(row, out);
    }
    // Roll: from the entry bank to the exit bank across the piece.
    const int roll_side = row.m_Side != 0 ? row.m_Side : -1;
    out.m_Roll.push_back({0, degrees_of_bank(row.m_EntryBank, roll_side)});
    out.m_Roll.push_back({ONE, degrees_of_bank(row.m_ExitBank, roll_side)});
    return true;
}

// Position and derivative at t (16 fraction bits) by de Casteljau.
void eval(const Segment& s, int64_t t, int64_t p[3], int64_t d[3]) {
    const int64_t* c[3] = {s.m_X, s.m_Y, s.m_Z};
    for (int k = 0; k < 3; k++) {
        const int64_t* v = c[k];
        if (s.m_Line) {
            p[k] = lerp(v[0], v[3], t);
            d[k] = v[3] - v[0];
            continue;
        }
        int64_t a0 = lerp(v[0], v[1], t), a1 = lerp(v[1], v[2], t), a2 = lerp(v[2], v[3], t);
        int64_t b0 = lerp(a0, a1, t), b1 = lerp(a1, a2, t);
        p[k] = lerp(b0, b1, t);
        d[k] = b1 - b0;
    }
    if (!s.m_Line && d[0] == 0 && d[1] == 0 && d[2] == 0) {  // an end whose handle is empty
        for (int k = 0; k < 3; k++)
            d[k] = c[k][3] - c[k][0];
    }
}

// Height change per horizontal unit at an end, 16 fraction bits.
bool slope_ratio(uint8_t slope, int64_t& out) {
    switch (slope) {
    case TRACK_SLOPE_FLAT: out = 0; return true;
    case TRACK_SLOPE_GENTLE_UP: out = ONE / 2; return true;
    case TRACK_SLOPE_STEEP_UP: out = 2 * ONE; return true;
    case TRACK_SLOPE_GENTLE_DOWN: out = -ONE / 2; return true;
    case TRACK_SLOPE_STEEP_DOWN: out = -2 * ONE; return true;
    default: return false;
    }
}

// The cubic at f (16 fraction bits) from z0 to z1 with end tangents m0 and m1.
int64_t hermite(int64_t f, int64_t z0, int64_t z1, int64_t m0, int64_t m1) {
    int64_t f2 = (f * f) >> 16, f3 = (f2 * f) >> 16;
    int64_t h00 = 2 * f3 - 3 * f2 + ONE, h10 = f3 - 2 * f2 + f, h01 = 3 * f2 - 2 * f3, h11 = f3 - f2;
    return (h00 * z0 + h10 * m0 + h01 * z1 + h11 * m1) >> 16;
}

int64_t roll_at(const std::vector<RollKnot>& knots, int64_t at) {
    if (knots.empty())
        return 0;
    if (at <= knots.front().m_At)
        return knots.front().m_Degrees;
    for (size_t i = 1; i < knots.size(); i++) {
        if (at <= knots[i].m_At) {
            const RollKnot& a = knots[i - 1];
            const RollKnot& b = knots[i];
            const int64_t span = b.m_At - a.m_At;
            return span <= 0 ? b.m_Degrees : a.m_Degrees + (b.m_Degrees - a.m_Degrees) * (at - a.m_At) / span;
        }
    }
    return knots.back().m_Degrees;
}

bool sample_path(const TrackSourceRow& row, const Path& path, std::vector<TrackCurveSample>& out) {
    int64_t entry_ratio = 0, exit_ratio = 0;
    if (!path.m_ExplicitZ && (!slope_ratio(row.m_EntrySlope, entry_ratio) || !slope_ratio(row.m_ExitSlope, exit_ratio)))
        return false;
    entry_ratio = entry_ratio * row.m_EntryEase / 100;
    exit_ratio = exit_ratio * row.m_ExitEase / 100;
    if (row.m_Shape == TRACK_SHAPE_DIAGONAL) {
        // A diagonal step climbs a slope's height over sqrt 2 times the distance.
        entry_ratio = (entry_ratio * DIAGONAL_UNIT) >> 16;
        exit_ratio = (exit_ratio * DIAGONAL_UNIT) >> 16;
    }
    int section = 0;
    out.reserve(path.m_Segments.size() * SEGMENT_STEPS + 1);
    for (const Segment& segment : path.m_Segments) {
        if (segment.m_Section)
            section++;
        for (int i = out.empty() ? 0 : 1; i <= SEGMENT_STEPS; i++) {
            TrackCurveSample s;
            int64_t p[3], d[3];
            eval(segment, int64_t(i) * ONE / SEGMENT_STEPS, p, d);
            s.m_X = p[0];
            s.m_Y = p[1];
            s.m_Z = p[2];
            s.m_DirX = d[0];
            s.m_DirY = d[1];
            s.m_DirZ = d[2];
            s.m_Section = section;
            if (!out.empty()) {
                const TrackCurveSample& b = out.back();
                s.m_S = b.m_S + length2(s.m_X - b.m_X, s.m_Y - b.m_Y);
            }
            out.push_back(s);
        }
    }
    if (!path.m_ExplicitZ) {
        // Height: a cubic from 0 to the height change whose end slopes are those of the
        // profile; a hill is two, meeting level at its crest halfway.
        const int64_t length = out.back().m_S;
        const int64_t height = int64_t(row.m_Height) * ONE;
        for (TrackCurveSample& s : out) {
            const int64_t f = s.m_S * ONE / length;
            if (row.m_Shape == TRACK_SHAPE_HILL) {
                int64_t half = length / 2, crest = int64_t(row.m_Crest) * ONE;
                s.m_Z = s.m_S < half ? hermite(s.m_S * ONE / half, 0, crest, (entry_ratio * half) >> 16, 0)
                                     : hermite((s.m_S - half) * ONE / (length - half), crest, height, 0,
                                               (exit_ratio * (length - half)) >> 16);
            } else {
                s.m_Z = hermite(f, 0, height, (entry_ratio * length) >> 16, (exit_ratio * length) >> 16);
            }
        }
        // The climb from the neighbouring samples, scaled to the horizontal derivative.
        for (size_t i = 0; i < out.size(); i++) {
            const TrackCurveSample& a = out[i == 0 ? 0 : i - 1];
            const TrackCurveSample& b = out[i + 1 < out.size() ? i + 1 : i];
            const int64_t ds = b.m_S - a.m_S;
            out[i].m_DirZ = ds > 0 ? (b.m_Z - a.m_Z) * length2(out[i].m_DirX, out[i].m_DirY) / ds : 0;
        }
    }
    for (size_t i = 1; i < out.size(); i++) {
        const TrackCurveSample& b = out[i - 1];
        TrackCurveSample& s = out[i];
        s.m_L = b.m_L + length3(s.m_X - b.m_X, s.m_Y - b.m_Y, s.m_Z - b.m_Z);
    }
    // Reference heading and climb: the heading follows the horizontal direction, held
    // through verticals and turned about when the curve goes over the top.
    bool over = path.m_StartOver;
    int64_t hx = over ? ONE : -ONE, hy = 0;
    if (row.m_Shape == TRACK_SHAPE_DIAGONAL || row.m_Shape == TRACK_SHAPE_FROM_DIAGONAL) {
        hx = -DIAGONAL_UNIT;
        hy = DIAGONAL_UNIT;
    }
    const int64_t total = out.back().m_L;
    for (TrackCurveSample& s : out) {
        const int64_t h = length2(s.m_DirX, s.m_DirY);
        const int64_t t = length3(s.m_DirX, s.m_DirY, s.m_DirZ);
        if (!path.m_Yaw.empty()) {
            // Turning on the column: the heading is the yaw's, from -x.
            const int64_t yaw = roll_at(path.m_Yaw, total > 0 ? s.m_L * ONE / total : 0);
            hx = -track_shape_cos(yaw);
            hy = track_shape_cos(yaw - 90 * ONE);
        } else if (h > 0 && h * 4 > t) {
            int64_t cx = s.m_DirX * ONE / h, cy = s.m_DirY * ONE / h;
            if (over) {
                cx = -cx;
                cy = -cy;
            }
            if (cx * hx + cy * hy < 0) {
                over = !over;
                cx = -cx;
                cy = -cy;
            }
            hx = cx;
            hy = cy;
        }
        s.m_HeadX = hx;
        s.m_HeadY = hy;
        s.m_Held = path.m_Yaw.empty() && !(h > 0 && h * 4 > t);
        if (t > 0) {
            // Turned by a yaw, the car climbs along its track whichever way it faces.
            s.m_ClimbCos = path.m_Yaw.empty() ? (s.m_DirX * hx + s.m_DirY * hy) / t : h * ONE / t;
            s.m_ClimbSin = s.m_DirZ * ONE / t;
        }
        s.m_Roll = roll_at(path.m_Roll, total > 0 ? s.m_L * ONE / total : 0);
    }
    return true;
}

// ---- Derived tables ----

// The tiles the band sweeps, split where the curve comes back to a tile it left (a loop
// passing over its own track) and where the path starts a new part.
struct Visit {
    int64_t m_TileX = 0;  // tile corner, world units
    int64_t m_TileY = 0;
    int m_Pass = 0;
    int m_Quadrants = 0;
    int m_Edges = 0;
    int64_t m_Low = INT64_MAX;      // lowest the car reaches, hanging below an upside-down rail
    int64_t m_High = INT64_MIN;     // highest rail
    int64_t m_RailLow = INT64_MAX;  // lowest rail
    bool m_Marker = false;          // the exit tile of a vertical exit: no track, the next piece's column beyond
    int64_t m_QuadrantLow[4] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    int64_t m_LastTouch = 0;  // 3D arc length of the last touch
};

struct Pass {
    size_t m_First = 0;  // sample indexes
    size_t m_Last = 0;
};

// Quadrant bit of a point inside its tile: 0 both halves upper, 1 upper x, 2 both lower,
// 3 upper y.
int quadrant_of(int64_t lx, int64_t ly) {
    bool hx = lx >= HALF_TILE, hy = ly >= HALF_TILE;
    return hx ? (hy ? 0 : 1) : (hy ? 3 : 2);
}

using TileKey = std::pair<int64_t, int64_t>;  // tile corner in world units

void touch(const TrackCurveSample& s, int64_t px, int64_t py, int64_t low, std::vector<Visit>& visits,
           std::map<TileKey, size_t>& latest, std::vector<Pass>& passes, size_t sample, TileKey& cached_key,
           size_t& cached) {
    const int64_t tx = floor_div(px, TILE), ty = floor_div(py, TILE);
    const TileKey key{tx * 32, ty * 32};
    size_t index;
    if (cached != SIZE_MAX && cached_key == key && visits[cached].m_Pass + 1 == int(passes.size())) {
        index = cached;
    } else {
        auto found = latest.find(key);
        if (found != latest.end() && s.m_L - visits[found->second].m_LastTouch <= REVISIT_GAP) {
            index = found->second;
        } else {
            // A tile of the current pass visited again starts another pass.
            if (found != latest.end() && visits[found->second].m_Pass + 1 == int(passes.size()))
                passes.push_back({sample, sample});
            Visit v;
            v.m_TileX = key.first;
            v.m_TileY = key.second;
            v.m_Pass = int(passes.size()) - 1;
            visits.push_back(v);
            index = visits.size() - 1;
            latest[key] = index;
        }
        cached_key = key;
        cached = index;
    }
    Visit& v = visits[index];
    const int64_t lx = px - tx * TILE, ly = py - ty * TILE;
    const int q = quadrant_of(lx, ly);
    v.m_Quadrants |= 1 << q;
    v.m_Low = std::min(v.m_Low, low);
    v.m_High = std::max(v.m_High, s.m_Z);
    v.m_RailLow = std::min(v.m_RailLow, s.m_Z);
    v.m_QuadrantLow[q] = std::min(v.m_QuadrantLow[q], low);
    v.m_LastTouch = s.m_L;
    if (lx < EDGE_REACH)
        v.m_Edges |= 1 << 0;
    if (ly >= TILE - EDGE_REACH)
        v.m_Edges |= 1 << 1;
    if (lx >= TILE - EDGE_REACH)
        v.m_Edges |= 1 << 2;
    if (ly < EDGE_REACH)
        v.m_Edges |= 1 << 3;
}

void sweep(const std::vector<TrackCurveSample>& curve, std::vector<Visit>& visits, std::vector<Pass>& passes) {
    std::map<TileKey, size_t> latest;
    passes.assign(1, {0, 0});
    TileKey cached_key{0, 0};
    size_t cached = SIZE_MAX;
    int section = 0;
    int64_t swept_at = -SWEEP_STEP;
    for (size_t i = 1; i < curve.size(); i++) {
        const bool last = i + 1 == curve.size();
        if (!last && curve[i].m_L - swept_at < SWEEP_STEP && curve[i].m_Section == section)
            continue;
        swept_at = curve[i].m_L;
        if (curve[i].m_Section != section) {
            section = curve[i].m_Section;
            passes.push_back({i, i});
            cached = SIZE_MAX;
        }
        passes.back().m_Last = i;
        // Between two neighbouring samples, so that the ends' edges belong to the piece's
        // own tiles.
        TrackCurveSample s = curve[i];
        const TrackCurveSample& a = curve[i - 1];
        s.m_X = (a.m_X + s.m_X) / 2;
        s.m_Y = (a.m_Y + s.m_Y) / 2;
        s.m_Z = (a.m_Z + s.m_Z) / 2;
        s.m_HeadX = (a.m_HeadX + s.m_HeadX) / 2;
        s.m_HeadY = (a.m_HeadY + s.m_HeadY) / 2;
        // Upside down (the car's up pointing down) the car hangs below its rail.
        const int64_t up = (s.m_ClimbCos * track_shape_cos(s.m_Roll)) >> 16;
        const int64_t low = s.m_Z + (up < 0 ? (HANG * up) >> 16 : 0);
        // Across the reference heading: (-hy, hx) is its left.
        const int64_t nx = -s.m_HeadY, ny = s.m_HeadX;
        for (int j = -BAND_STEPS; j <= BAND_STEPS; j++) {
            const int64_t px = s.m_X + ((nx * j) >> 3), py = s.m_Y + ((ny * j) >> 3);
            touch(s, px, py, low, visits, latest, passes, i, cached_key, cached);
        }
        // Near vertical, track (and the car on it) fills its column: the band along the
        // heading as well, both a little aside, so that the column reaches all four quadrants.
        if (abs64(s.m_ClimbCos) < ONE / 4)
            for (int64_t shift : {int64_t(0), -EDGE_REACH})
                for (int j = -BAND_STEPS; j <= BAND_STEPS; j++) {
                    const int64_t px = s.m_X + shift + ((s.m_HeadX * j) >> 3),
                                  py = s.m_Y + shift + ((s.m_HeadY * j) >> 3);
                    touch(s, px, py, low, visits, latest, passes, i, cached_key, cached);
                    const int64_t qx = s.m_X + shift + ((nx * j) >> 3), qy = s.m_Y + shift + ((ny * j) >> 3);
                    touch(s, qx, qy, low, visits, latest, passes, i, cached_key, cached);
                }
    }
}

// The cars ride half a unit right of the centre line, so that the four directions' lanes
// are one another's quarter turns about the tile centre; other lanes lie whole units aside.
constexpr int64_t LANE = ONE / 2;

bool make_run(const TrackSourceRow& row, const std::vector<TrackCurveSample>& curve,
              std::vector<VehicleMotionPoint>& run, std::string& error, int64_t lane = LANE) {
    std::vector<int64_t> qx(curve.size()), qy(curve.size());
    for (size_t i = 0; i < curve.size(); i++) {
        const TrackCurveSample& c = curve[i];
        qx[i] = c.m_X + c.m_HeadY * lane / ONE;
        qy[i] = c.m_Y - c.m_HeadX * lane / ONE;
    }
    // The run's length in Chebyshev steps (the largest of the x, y and z changes).
    int64_t total = 0;
    std::vector<int64_t> reach(curve.size(), 0);
    for (size_t i = 1; i < curve.size(); i++) {
        total += std::max({abs64(qx[i] - qx[i - 1]), abs64(qy[i] - qy[i - 1]), abs64(curve[i].m_Z - curve[i - 1].m_Z)});
        reach[i] = total;
    }
    // A point each time the Chebyshev arc length passes k + 1/2, and a last one half a step
    // short of the exit, as the first is half a step past the entry: the step across every
    // joint is then a unit too.
    auto point_at = [&](size_t i) {
        VehicleMotionPoint p;
        p.m_X = int16_t(floor_div(qx[i], ONE));
        p.m_Y = int16_t(floor_div(qy[i], ONE));
        p.m_Z = int16_t(floor_div(curve[i].m_Z, ONE) + row.m_EntryHeight);
        p.m_Direction = uint8_t(track_shape_heading(curve[i].m_HeadX, curve[i].m_HeadY));
        p.m_Pitch = curve[i].m_Pitch;
        p.m_Bank = curve[i].m_Bank;
        return p;
    };
    auto unit_from = [](const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
        return std::abs(a.m_X - b.m_X) <= 1 && std::abs(a.m_Y - b.m_Y) <= 1 && std::abs(a.m_Z - b.m_Z) <= 1;
    };
    auto same = [](const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
        return a.m_X == b.m_X && a.m_Y == b.m_Y && a.m_Z == b.m_Z;
    };
    int64_t target = ONE / 2;
    const int64_t last_target = total - ONE / 2;
    size_t last_sample = 0;
    for (size_t i = 1; i < curve.size() && target <= last_target; i++) {
        if (reach[i] < target)
            continue;
        while (target <= reach[i])
            target += ONE;
        if (target > last_target && reach[i] < last_target)
            target = last_target;
        const VehicleMotionPoint p = point_at(i);
        if (!run.empty() && same(run.back(), p))
            continue;
        // Where a point lands just short of a unit's edge and the next just past the
        // following one, the position between them is taken as well.
        while (!run.empty() && !unit_from(run.back(), p)) {
            size_t j = i;
            while (j > last_sample + 1 &&
                   !(unit_from(run.back(), point_at(j - 1)) && !same(run.back(), point_at(j - 1))))
                j--;
            if (j <= last_sample + 1)
                return fail(error, row, "a run step over one unit");
            run.push_back(point_at(j - 1));
            last_sample = j - 1;
        }
        run.push_back(p);
        last_sample = i;
    }
    return !run.empty();
}

int turn_of(const TrackPieceGeometry& g) {
    int turn = (g.m_ExitDirection - g.m_EntryDirection) & 3;
    return turn == 3 ? -1 : turn == 1 ? 1 : 0;
}

int slope_class(uint8_t slope) {
    switch (slope) {
    case TRACK_SLOPE_GENTLE_UP:
    case TRACK_SLOPE_GENTLE_DOWN: return 2;
    case TRACK_SLOPE_STEEP_UP:
    case TRACK_SLOPE_STEEP_DOWN: return 4;
    case TRACK_SLOPE_VERTICAL_UP:
    case TRACK_SLOPE_VERTICAL_DOWN: return 6;
    default: return 0;
    }
}

bool is_side_bank(uint8_t bank) { return bank == TRACK_BANK_LEFT || bank == TRACK_BANK_RIGHT; }

// The blocks in order: part by part, in rows along the part's first heading, each row from
// the entry's side towards the side the part moves to.
std::vector<size_t> block_order(const TrackSourceRow& row, const std::vector<TrackCurveSample>& curve,
                                const std::vector<Visit>& visits, const std::vector<Pass>& passes) {
    struct Key {
        int m_Pass;
        int64_t m_Row;
        int64_t m_Across;
    };
    std::vector<Key> keys(visits.size());
    for (size_t i = 0; i < visits.size(); i++) {
        const Visit& v = visits[i];
        const Pass& pass = passes[size_t(v.m_Pass)];
        const TrackCurveSample& a = curve[pass.m_First];
        const TrackCurveSample& b = curve[pass.m_Last];
        // The way the part travels: its first heading (turned about over the top), or where
        // it starts vertical, the way it goes.
        int64_t tx = a.m_HeadX, ty = a.m_HeadY;
        if (a.m_ClimbCos < 0) {
            tx = -tx;
            ty = -ty;
        }
        if (abs64(a.m_ClimbCos) < ONE / 4) {
            tx = b.m_X - a.m_X;
            ty = b.m_Y - a.m_Y;
        }
        const bool along_x = abs64(tx) >= abs64(ty);
        const int64_t forward = along_x ? sign64(tx) : sign64(ty);
        const int64_t moved = along_x ? b.m_Y - a.m_Y : b.m_X - a.m_X;
        // Without a sideways move: towards the piece's side, the right of the heading
        // being (hy, -hx).
        const int64_t right = along_x ? -sign64(tx) : sign64(ty);
        const int64_t aside = abs64(moved) >= 4 * ONE ? sign64(moved) : (row.m_Side < 0 ? -right : right);
        keys[i] = {v.m_Pass, (along_x ? v.m_TileX : v.m_TileY) * forward, (along_x ? v.m_TileY : v.m_TileX) * aside};
    }
    std::vector<size_t> order(visits.size());
    for (size_t i = 0; i < order.size(); i++)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) {
        if (keys[a].m_Pass != keys[b].m_Pass)
            return keys[a].m_Pass < keys[b].m_Pass;
        if (keys[a].m_Row != keys[b].m_Row)
            return keys[a].m_Row < keys[b].m_Row;
        return keys[a].m_Across < keys[b].m_Across;
    });
    return order;
}

// Pitch and bank codes of every sample.
bool set_codes(const Path& path, std::vector<TrackCurveSample>& curve) {
    for (size_t i = 0; i < curve.size(); i++) {
        TrackCurveSample& s = curve[i];
        if (!path.m_ExplicitZ && !path.m_Diagonal) {
            // Plain slopes: the climb between neighbouring samples.
            const TrackCurveSample& b = curve[i == 0 ? 0 : i - 1];
            const TrackCurveSample& n = curve[i == 0 ? 1 : i];
            s.m_Pitch = uint8_t(track_shape_pitch(n.m_Z - b.m_Z, n.m_S - b.m_S));
        } else {
            s.m_Pitch = uint8_t(track_shape_pitch_code(s.m_ClimbCos, s.m_ClimbSin, path.m_Diagonal));
        }
        s.m_Bank = uint8_t(track_shape_bank(s.m_Roll));
        const int64_t phase = abs64(s.m_Roll);
        if (path.m_Corkscrew && phase >= 15 * ONE && phase < 165 * ONE) {
            // Through a corkscrew the pitch codes carry the roll's phase: 30 to 150 degrees.
            s.m_Pitch = uint8_t(path.m_Corkscrew + std::clamp<int64_t>((phase - 15 * ONE) / (30 * ONE), 0, 4));
            s.m_Bank = 0;
        }
    }
    return true;
}

// The codes a joint of this slope and bank carries.
int joint_pitch(uint8_t slope, bool diagonal) {
    switch (slope) {
    case TRACK_SLOPE_GENTLE_UP: return diagonal ? 51 : 2;
    case TRACK_SLOPE_STEEP_UP: return diagonal ? 52 : 4;
    case TRACK_SLOPE_GENTLE_DOWN: return diagonal ? 54 : 6;
    case TRACK_SLOPE_STEEP_DOWN: return diagonal ? 55 : 8;
    case TRACK_SLOPE_VERTICAL_UP: return 10;
    case TRACK_SLOPE_VERTICAL_DOWN: return 18;
    default: return 0;
    }
}

int joint_bank(uint8_t bank) {
    switch (bank) {
    case TRACK_BANK_LEFT: return 2;
    case TRACK_BANK_RIGHT: return 4;
    case TRACK_BANK_UPSIDE_DOWN: return 15;
    default: return 0;
    }
}

// A car level upside down, or on a vertical, is the same car heading the other way with
// the other roll: over the top (pitch 16) it is upside down on the level (bank 15).
bool flip(VehicleMotionPoint& p) {
    const int pitch = p.m_Pitch == 0 ? 16 : p.m_Pitch == 16 ? 0 : p.m_Pitch;
    if ((pitch != 16 && pitch != 0 && pitch != 10 && pitch != 18) || (p.m_Bank != 0 && p.m_Bank != 15))
        return false;
    p.m_Pitch = uint8_t(pitch);
    p.m_Bank = uint8_t(p.m_Bank == 0 ? 15 : 0);
    p.m_Direction = uint8_t((p.m_Direction + 16) & 31);
    return true;
}

// Where a run reaches an end in the other form of its joint's codes, the stretch up to the
// end takes the joint's form.
void flip_ends(std::vector<VehicleMotionPoint>& run, int entry_pitch, int entry_bank, int exit_pitch, int exit_bank) {
    auto matches = [](const VehicleMotionPoint& p, int pitch, int bank) {
        return p.m_Pitch == pitch && p.m_Bank == bank;
    };
    auto flip_from = [&run](size_t start, int step) {
        for (size_t i = start; i < run.size(); i += size_t(step)) {
            VehicleMotionPoint q = run[i];
            if (!flip(q))
                break;
            run[i] = q;
        }
    };
    VehicleMotionPoint q = run.front();
    if (!matches(q, entry_pitch, entry_bank) && flip(q) && matches(q, entry_pitch, entry_bank))
        flip_from(0, 1);
    q = run.back();
    if (!matches(q, exit_pitch, exit_bank) && flip(q) && matches(q, exit_pitch, exit_bank))
        flip_from(run.size() - 1, -1);
}

}  // namespace

// ---- Rules ----

int64_t track_shape_cos(int64_t degrees) {
    int64_t a = degrees % (360 * ONE);
    if (a < 0)
        a += 360 * ONE;
    int sign = 1;
    if (a > 180 * ONE)
        a = 360 * ONE - a;
    if (a > 90 * ONE) {
        a = 180 * ONE - a;
        sign = -1;
    }
    // cos a = sin (90 - a), the argument in radians with 30 fraction bits.
    constexpr int64_t PI_30 = 3373259426;
    const int64_t x = (90 * ONE - a) * PI_30 / (180 * ONE);
    return sign * ((sin_series(x) + (1 << 13)) >> 14);
}

int track_shape_heading(int64_t dx, int64_t dy) {
    // tan of 5.625, 16.875, 28.125 and 39.375 degrees, 16 fraction bits.
    static const int64_t STEP_TAN[4] = {6455, 19880, 35030, 53784};
    int64_t u = -dx, v = dy;  // along heading 0 and heading 8
    int64_t a = abs64(u), b = abs64(v);
    if (a == 0 && b == 0)
        return 0;
    int j = 0;
    if (b <= a) {
        while (j < 4 && b * ONE > STEP_TAN[j] * a)
            j++;
    } else {
        int k = 0;
        while (k < 4 && a * ONE > STEP_TAN[k] * b)
            k++;
        j = 8 - k;
    }
    int h;
    if (u >= 0 && v >= 0)
        h = j;
    else if (u < 0 && v >= 0)
        h = 16 - j;
    else if (u < 0)
        h = 16 + j;
    else
        h = 32 - j;
    return h & 31;
}

int track_shape_pitch(int64_t dz, int64_t ds) {
    // Midway between the angles of pitch codes 0 to 4 (0, 11.25, 22.5, 40.4, 58.3 degrees):
    // tan of 5.63, 16.88, 31.43 and 49.35 degrees, 16 fraction bits.
    static const int64_t STEP_TAN[4] = {6455, 19880, 40054, 76364};
    if (ds <= 0)
        return 0;
    int64_t a = abs64(dz);
    int code = 0;
    while (code < 4 && a * ONE >= STEP_TAN[code] * ds)
        code++;
    return dz < 0 && code > 0 ? code + 4 : code;
}

int track_shape_pitch_code(int64_t climb_cos, int64_t climb_sin, bool diagonal) {
    int best = 0;
    int64_t best_distance = INT64_MAX;
    for (size_t i = 0; i < sizeof(PITCH_ROWS) / sizeof(PITCH_ROWS[0]); i++) {
        const AngleRow& r = PITCH_ROWS[i];
        const bool plain = i < size_t(PLAIN_PITCH_ROWS);
        if (diagonal ? (plain && r.m_Code != 0) : !plain)
            continue;
        const int64_t dc = climb_cos - (r.m_Cos >> 15), ds = climb_sin - (r.m_Sin >> 15);
        const int64_t distance = dc * dc + ds * ds;
        if (distance < best_distance) {
            best_distance = distance;
            best = r.m_Code;
        }
    }
    return best;
}

int track_shape_bank(int64_t roll) {
    roll %= 360 * ONE;
    if (roll > 180 * ONE)
        roll -= 360 * ONE;
    if (roll < -180 * ONE)
        roll += 360 * ONE;
    int best = 0;
    int64_t best_distance = INT64_MAX;
    for (const BankRow& r : BANK_ROWS) {
        const int64_t distance = abs64(roll - int64_t(r.m_Degrees10) * ONE / 10);
        if (distance < best_distance) {
            best_distance = distance;
            best = r.m_Code;
        }
    }
    return best;
}

uint32_t track_shape_step_cost(const VehicleMotionPoint& a, const VehicleMotionPoint& b) {
    static const uint32_t COST[8] = {0, 8716, 8716, 12327, 6554, 10905, 10905, 13961};
    int changed = (a.m_X != b.m_X ? 1 : 0) | (a.m_Y != b.m_Y ? 2 : 0) | (a.m_Z != b.m_Z ? 4 : 0);
    return COST[changed];
}

VehicleMotionPoint track_shape_rotate_point(const VehicleMotionPoint& p) {
    VehicleMotionPoint r = p;
    r.m_X = p.m_Y;
    r.m_Y = int16_t(31 - p.m_X);
    r.m_Direction = uint8_t((p.m_Direction + 8) & 31);
    return r;
}

uint16_t track_shape_flags(const TrackSourceRow& row, int turn) {
    uint16_t flags = 0;
    bool sloped = row.m_EntrySlope != TRACK_SLOPE_FLAT || row.m_ExitSlope != TRACK_SLOPE_FLAT;
    bool banked = is_side_bank(row.m_EntryBank) || is_side_bank(row.m_ExitBank);
    if (turn < 0)
        flags |= TRACK_FLAG_TURN_LEFT;
    if (turn > 0)
        flags |= TRACK_FLAG_TURN_RIGHT;
    if (turn != 0 && banked)
        flags |= TRACK_FLAG_BANKED_TURN;
    if (turn != 0 && sloped)
        flags |= TRACK_FLAG_SLOPED_TURN;
    if (row.m_Height < 0)
        flags |= TRACK_FLAG_DESCENDS;
    if (row.m_Height > 0)
        flags |= TRACK_FLAG_ASCENDS;
    flags |= row.m_Marks & (TRACK_MARK_LARGE | TRACK_MARK_HELIX | TRACK_MARK_INVERSION);
    // The origin stands at 8 modulo 16 when the entry does (gentle and steep joints) and
    // the entry lies a whole step above it.
    const bool half_entry = slope_class(row.m_EntrySlope) == 2 || slope_class(row.m_EntrySlope) == 4;
    if (half_entry != (((row.m_EntryHeight % 16) + 16) % 16 == 8))
        flags |= TRACK_FLAG_HALF_STEP;
    if (row.m_Set == TRACK_SET_STANDARD && (row.m_Type == 101 || row.m_Type == 114))
        flags |= TRACK_FLAG_NOT_BELOW_GROUND;
    if (slope_class(row.m_EntrySlope) == 4 || slope_class(row.m_ExitSlope) == 4)
        flags |= TRACK_FLAG_STEEP;
    if (row.m_Group == 0 && !(row.m_Marks & TRACK_MARK_NO_LIFT) && !(row.m_Sides & TRACK_SIDES_STATION) &&
        row.m_Shape != TRACK_SHAPE_FOOTPRINT) {
        flags |= TRACK_FLAG_LIFT_ALLOWED;
        if (turn != 0)
            flags |= TRACK_FLAG_CURVED_LIFT;
    }
    if (banked)
        flags |= TRACK_FLAG_BANKED;
    return flags;
}

TrackFollowDefaults track_shape_follow(const TrackSourceRow& row) {
    if (row.m_Shape == TRACK_SHAPE_FOOTPRINT)
        return {TRACK_FOLLOW_NONE, TRACK_FOLLOW_NONE};
    if (row.m_Sides & TRACK_SIDES_STATION)
        return {uint16_t(TRACK_FOLLOW_SPECIAL + 1), uint16_t(TRACK_FOLLOW_SPECIAL + 1)};
    if (row.m_Shape == TRACK_SHAPE_TURN) {
        // Curve kinds: 1/2 three by three, 3/4 two by two, 5/6 one tile; left first.
        uint16_t kind = row.m_Size >= 80 ? 1 : row.m_Size >= 48 ? 3 : 5;
        kind = uint16_t(kind + (row.m_Side > 0 ? 1 : 0));
        return {kind, kind};
    }
    if (row.m_Shape == TRACK_SHAPE_TO_DIAGONAL || row.m_Shape == TRACK_SHAPE_FROM_DIAGONAL) {
        const uint16_t kind = uint16_t(row.m_Side > 0 ? 8 : 7);
        return {kind, kind};
    }
    auto by_bank = [](uint8_t bank) -> uint16_t {
        return bank == TRACK_BANK_LEFT ? 1 : bank == TRACK_BANK_RIGHT ? 2 : 0;
    };
    uint16_t forward = row.m_FollowSpecial ? row.m_FollowSpecial : by_bank(row.m_ExitBank);
    return {forward, by_bank(row.m_EntryBank)};
}

// ---- Curve and build ----

bool track_shape_curve(const TrackSourceRow& row, std::vector<TrackCurveSample>& out) {
    out.clear();
    Path path;
    if (!make_path(row, path) || !sample_path(row, path, out)) {
        out.clear();
        return false;
    }
    return set_codes(path, out);
}

namespace {

// The blocks: the swept tiles in order, or the printed footprint where the row gives one
// (its tiles must be the swept ones; its heights stand).
bool make_blocks(const TrackSourceRow& row, const std::vector<TrackCurveSample>& curve, int exit_direction,
                 TrackPieceBuild& out, std::string& error) {
    std::vector<Visit> visits;
    std::vector<Pass> passes;
    sweep(curve, visits, passes);
    // Diagonal track shares its end tiles with the next piece by quadrants: the piece keeps
    // only the quadrant its own track lies in, ahead of the entry or behind the exit.
    auto quadrant_towards = [](int64_t hx, int64_t hy) { return quadrant_of(hx > 0 ? TILE : 0, hy > 0 ? TILE : 0); };
    const TrackCurveSample& first = curve.front();
    const TrackCurveSample& last = curve.back();
    const bool diagonal_entry = abs64(first.m_HeadX) > ONE / 4 && abs64(first.m_HeadY) > ONE / 4;
    const bool diagonal_exit = abs64(last.m_HeadX) > ONE / 4 && abs64(last.m_HeadY) > ONE / 4;
    if (diagonal_entry)
        visits.front().m_Quadrants &= 1 << quadrant_towards(first.m_HeadX, first.m_HeadY);
    if (diagonal_exit) {
        const int64_t tx = floor_div(last.m_X - last.m_HeadX / 64, TILE) * 32;
        const int64_t ty = floor_div(last.m_Y - last.m_HeadY / 64, TILE) * 32;
        for (size_t i = visits.size(); i-- > 0;)
            if (visits[i].m_TileX == tx && visits[i].m_TileY == ty) {
                visits[i].m_Quadrants &= 1 << quadrant_towards(-last.m_HeadX, -last.m_HeadY);
                break;
            }
    }
    std::vector<size_t> order = block_order(row, curve, visits, passes);
    // A vertical exit ends on the column; the exit tile lies a step behind it, where the
    // next piece's origin is found one step on.
    const bool vertical_exit =
        row.m_ExitSlope == TRACK_SLOPE_VERTICAL_UP || row.m_ExitSlope == TRACK_SLOPE_VERTICAL_DOWN;
    if (vertical_exit && !row.m_Platform) {
        static const int STEP_X[4] = {-32, 0, 32, 0}, STEP_Y[4] = {0, 32, 0, -32};
        Visit marker;
        marker.m_TileX = floor_div(last.m_X, TILE) * 32 - STEP_X[exit_direction & 3];
        marker.m_TileY = floor_div(last.m_Y, TILE) * 32 - STEP_Y[exit_direction & 3];
        marker.m_Low = marker.m_High = marker.m_RailLow = last.m_Z;
        marker.m_Marker = true;
        visits.push_back(marker);
        order.push_back(visits.size() - 1);
    }
    if (visits.size() > TRACK_BLOCK_MAX)
        return fail(error, row, "sweeps more tiles than a piece may have");
    std::vector<int64_t> bases(visits.size());
    for (size_t i = 0; i < visits.size(); i++)
        bases[i] = floor_div(visits[i].m_Low, 8 * ONE) * 8;
    std::vector<bool> platform;
    if (row.m_Footprint) {
        if (row.m_Platform ? row.m_FootprintCount < visits.size() : row.m_FootprintCount != visits.size())
            return fail(error, row, "the curve sweeps another number of tiles than its printed footprint");
        std::vector<bool> used(visits.size(), false);
        std::vector<size_t> given;
        for (int b = 0; b < row.m_FootprintCount; b++) {
            const TrackGivenBlock& g = row.m_Footprint[b];
            size_t match = SIZE_MAX;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < visits.size() && g.m_Z != TRACK_GIVEN_BY_RULE; i++) {
                if (used[i] || visits[i].m_TileX != g.m_X || visits[i].m_TileY != g.m_Y)
                    continue;
                // The printed base may lie below the lowest rail on the tile, or a step above it.
                const int64_t above = (g.m_Z - row.m_EntryHeight) * ONE - visits[i].m_RailLow;
                const int64_t distance = above > 0 ? above : -above / 64;
                if (distance < best) {
                    best = distance;
                    match = i;
                }
            }
            for (size_t i = 0; i < visits.size() && g.m_Z == TRACK_GIVEN_BY_RULE && match == SIZE_MAX; i++)
                if (!used[i] && visits[i].m_TileX == g.m_X && visits[i].m_TileY == g.m_Y) {
                    match = i;
                    best = 0;
                }
            if (match == SIZE_MAX && row.m_Platform) {
                // A tile of the platform the track stands on.
                Visit tile;
                tile.m_TileX = g.m_X;
                tile.m_TileY = g.m_Y;
                tile.m_Low = tile.m_High = tile.m_RailLow = 0;
                tile.m_Quadrants = 0x0F;
                tile.m_Edges = 0x0F;
                visits.push_back(tile);
                used.push_back(false);
                bases.push_back(g.m_Z - row.m_EntryHeight);
                match = visits.size() - 1;
                best = 0;
            }
            if (match == SIZE_MAX || best > 8 * ONE)
                return fail(error, row, "the curve contradicts its printed footprint");
            used[match] = true;
            given.push_back(match);
            if (g.m_Z != TRACK_GIVEN_BY_RULE)
                bases[match] = g.m_Z - row.m_EntryHeight;
        }
        for (size_t i = 0; i < visits.size(); i++)
            if (!used[i])
                return fail(error, row, "the curve contradicts its printed footprint");
        order = given;
    }
    const bool tower = row.m_Shape == TRACK_SHAPE_TOWER_BASE || row.m_Shape == TRACK_SHAPE_TOWER_SECTION;
    constexpr int64_t TOWER_CLEARANCE = 24;
    // Where the column goes on straight up from the exit, or came straight down into the
    // entry, the next (or the last) piece stands on this block's top on the same tile.
    const bool joint_above_exit = vertical_exit && row.m_ExitSlope == TRACK_SLOPE_VERTICAL_UP && !tower;
    const bool joint_above_entry = row.m_EntrySlope == TRACK_SLOPE_VERTICAL_DOWN && !tower;
    const auto on_tile_of = [](const Visit& v, const TrackCurveSample& s) {
        return v.m_TileX == floor_div(s.m_X, TILE) * 32 && v.m_TileY == floor_div(s.m_Y, TILE) * 32;
    };
    for (size_t i = 0; i < order.size(); i++) {
        const Visit& v = visits[order[i]];
        const int64_t base = bases[order[i]];
        const int64_t top = std::max(base, ceil_div(v.m_High, 8 * ONE) * 8);
        int land = 0;
        for (int q = 0; q < 4; q++)
            if ((v.m_Quadrants & (1 << q)) && v.m_QuadrantLow[q] - base * ONE >= LAND_CLEAR)
                land |= 1 << q;
        TrackBlock block{};
        block.m_Index = uint8_t(i);
        block.m_X = int16_t(v.m_TileX);
        block.m_Y = int16_t(v.m_TileY);
        block.m_Z = int16_t(base + row.m_EntryHeight);
        block.m_Clearance = uint8_t(v.m_Marker ? 0 : top - base);
        block.m_Quadrants = uint8_t(v.m_Quadrants | land << 4);
        // The exit mark of a vertical: bit 2, the ride type's clearance counts at most 24.
        block.m_Flags = uint8_t(v.m_Marker ? 5 : 0);
        // A tower's column reaches just to the next section's base with the ride type's
        // clearance (24 at most), so sections stack and the car sees the tower go on; so does
        // a vertical column to the piece that goes on up it or came down it.
        const bool joint_on_top =
            !v.m_Marker && ((joint_above_exit && on_tile_of(v, last) && top * ONE >= last.m_Z) ||
                            (joint_above_entry && on_tile_of(v, first) && top * ONE >= first.m_Z));
        if ((tower || joint_on_top) && !v.m_Marker && top > base) {
            block.m_Clearance = uint8_t(std::max<int64_t>(top - base - TOWER_CLEARANCE, 0));
            block.m_Flags |= 4;
        }
        out.m_Blocks.push_back(block);
        out.m_Sides[i] = row.m_Sides;
        out.m_Walls[i] = uint8_t(~v.m_Edges & 0x0F);
    }
    return true;
}

}  // namespace

namespace {

// ---- Motion kinds ----

// The codes of a point seen travelling the other way: heading turned about, climbs and
// banks mirrored.
VehicleMotionPoint travelled_back(VehicleMotionPoint p) {
    static const uint8_t PITCH[60] = {0,  5,  6,  7,  8,  1,  2,  3,  4,  17, 18, 19, 20, 21, 22, 23, 16, 9,  10, 11,
                                      12, 13, 14, 15, 29, 30, 31, 32, 33, 24, 25, 26, 27, 28, 39, 40, 41, 42, 43, 34,
                                      35, 36, 37, 38, 46, 47, 44, 45, 49, 48, 53, 54, 55, 50, 51, 52, 2,  3,  4,  59};
    static const uint8_t BANK[16] = {0, 3, 4, 1, 2, 10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 15};
    p.m_Direction = uint8_t((p.m_Direction + 16) & 31);
    if (p.m_Pitch < 60)
        p.m_Pitch = PITCH[p.m_Pitch];
    if (p.m_Bank < 16)
        p.m_Bank = BANK[p.m_Bank];
    return p;
}

// The run of a small level path of the kinds' own on a tile, at height z.
bool tile_run(const TrackSourceRow& row, const Path& path, int z, std::vector<VehicleMotionPoint>& out,
              std::string& error) {
    TrackSourceRow level = row;
    level.m_Height = 0;
    level.m_EntrySlope = level.m_ExitSlope = TRACK_SLOPE_FLAT;
    level.m_EntryHeight = int16_t(z);
    level.m_EntryEase = level.m_ExitEase = 100;
    std::vector<TrackCurveSample> curve;
    if (!sample_path(level, path, curve) || !set_codes(path, curve))
        return false;
    return make_run(level, curve, out, error, 0);
}

// A half turn on the entry side of a tile whose piece heads -x: in at the entry edge on the
// lane at y `in`, round and back out there on the lane at y `out` (units).
Path bullwheel_path(int64_t in, int64_t out) {
    Path path;
    in = in * ONE + LANE;
    out = out * ONE + LANE;
    const int64_t r = abs64(in - out) / 2;
    const int side = in > out ? -1 : 1;  // towards the other lane
    path.m_Segments.push_back(line(32 * ONE, in, HALF_TILE, in));
    path.m_Segments.push_back(quarter_arc(HALF_TILE, in, -1, 0, r, side));
    path.m_Segments.push_back(quarter_arc(HALF_TILE - r, (in + out) / 2, 0, in > out ? -1 : 1, r, side));
    path.m_Segments.push_back(line(HALF_TILE, out, 32 * ONE, out));
    return path;
}

// Moves a run made in a tile's own frame (heading -x) onto the exit tile of a piece.
void onto_exit_tile(std::vector<VehicleMotionPoint>& run, const TrackPieceGeometry& g) {
    for (VehicleMotionPoint& p : run) {
        for (int k = 0; k < (g.m_ExitDirection & 3); k++)
            p = track_shape_rotate_point(p);
        p.m_X = int16_t(p.m_X + g.m_ExitX);
        p.m_Y = int16_t(p.m_Y + g.m_ExitY);
    }
}

// Through a vertical stretch the heading turns from the one held to the one after it
// evenly, so that lanes well aside of the centre line stay continuous.
void ease_held_headings(std::vector<TrackCurveSample>& out) {
    for (size_t i = 0; i < out.size();) {
        if (!out[i].m_Held || i == 0) {
            i++;
            continue;
        }
        size_t end = i;
        while (end < out.size() && out[end].m_Held)
            end++;
        if (end < out.size()) {
            const TrackCurveSample& a = out[i - 1];
            const TrackCurveSample& b = out[end];
            const int64_t span = int64_t(end - i + 1);
            for (size_t k = i; k < end; k++) {
                const int64_t f = int64_t(k - i + 1) * ONE / span;
                int64_t x = a.m_HeadX + (((b.m_HeadX - a.m_HeadX) * f) >> 16);
                int64_t y = a.m_HeadY + (((b.m_HeadY - a.m_HeadY) * f) >> 16);
                const int64_t n = length2(x, y);
                if (n > 0) {
                    out[k].m_HeadX = x * ONE / n;
                    out[k].m_HeadY = y * ONE / n;
                }
            }
        }
        i = end;
    }
}

bool make_kind_runs(const TrackSourceRow& row, const std::vector<TrackCurveSample>& centre, TrackPieceBuild& out,
                    std::string& error) {
    std::vector<TrackCurveSample> curve = centre;
    ease_held_headings(curve);
    const int type = row.m_Type;
    const bool diagonal_entry = row.m_Shape == TRACK_SHAPE_DIAGONAL || row.m_Shape == TRACK_SHAPE_FROM_DIAGONAL;
    const TrackCurveSample& last = curve.back();
    const bool diagonal_exit = abs64(last.m_HeadX) > ONE / 4 && abs64(last.m_HeadY) > ONE / 4;
    auto lane_run = [&](int lane, std::vector<VehicleMotionPoint>& run) {
        if (!make_run(row, curve, run, error, LANE + lane * ONE))
            return false;
        flip_ends(run, joint_pitch(row.m_EntrySlope, diagonal_entry), joint_bank(row.m_EntryBank),
                  joint_pitch(row.m_ExitSlope, diagonal_exit), joint_bank(row.m_ExitBank));
        return true;
    };
    // Chairlift cables: out on the right lane, back on the left one travelling the piece the
    // other way.
    if (type < VEHICLE_MOTION_KIND_TYPES[1]) {
        if (!lane_run(TRACK_CABLE_OUT_LANE, out.m_KindRuns[1]))
            return false;
        std::vector<VehicleMotionPoint> back;
        if (!lane_run(TRACK_CABLE_BACK_LANE, back))
            return false;
        for (size_t i = back.size(); i-- > 0;)
            out.m_KindRuns[2].push_back(travelled_back(back[i]));
    }
    // The bullwheels: at the far end in on the outward cable and back on the return one, at
    // the near end in on the return cable and out on the outward one; level, unbanked ends.
    const bool level_entry = row.m_EntrySlope == TRACK_SLOPE_FLAT && row.m_EntryBank == TRACK_BANK_NONE;
    const bool level_exit = row.m_ExitSlope == TRACK_SLOPE_FLAT && row.m_ExitBank == TRACK_BANK_NONE;
    if (type < VEHICLE_MOTION_KIND_TYPES[3]) {
        if (level_entry && !diagonal_entry &&
            !tile_run(row, bullwheel_path(16 + TRACK_CABLE_OUT_LANE, 16 + TRACK_CABLE_BACK_LANE), row.m_EntryHeight,
                      out.m_KindRuns[3], error))
            return false;
        if (level_exit && !diagonal_exit) {
            // Made on the entry side of a tile (the lanes half a unit off the other way) and
            // turned about onto the exit side: in on the return cable, out on the outward one.
            std::vector<VehicleMotionPoint> turn;
            if (!tile_run(row, bullwheel_path(15 - TRACK_CABLE_BACK_LANE, 15 - TRACK_CABLE_OUT_LANE),
                          out.m_Geometry.m_ExitHeight, turn, error))
                return false;
            for (VehicleMotionPoint& p : turn)
                p = track_shape_rotate_point(track_shape_rotate_point(p));
            onto_exit_tile(turn, out.m_Geometry);
            out.m_KindRuns[4] = turn;
        }
    }
    // Go-kart lanes, and on straight level pieces the changes from one to the other.
    if (type < VEHICLE_MOTION_KIND_TYPES[5]) {
        if (!lane_run(TRACK_KART_LANE_5, out.m_KindRuns[5]) || !lane_run(TRACK_KART_LANE_6, out.m_KindRuns[6]))
            return false;
        if (type <= 3) {
            for (int kind : {7, 8}) {
                const int64_t from = HALF_TILE + LANE + (kind == 7 ? TRACK_KART_LANE_5 : TRACK_KART_LANE_6) * ONE;
                const int64_t to = HALF_TILE + LANE + (kind == 7 ? TRACK_KART_LANE_6 : TRACK_KART_LANE_5) * ONE;
                Path change;
                change.m_Segments.push_back(cubic(32 * ONE, from, 21 * ONE, from, 11 * ONE, to, 0, to));
                if (!tile_run(row, change, 0, out.m_KindRuns[kind], error))
                    return false;
            }
        }
    }
    return true;
}

// Entrances and exits may stand on every outer side of a footprint or platform; the
// station is block 0.
void set_outer_sides(const TrackSourceRow& row, TrackPieceBuild& out) {
    static const int STEP_X[4] = {-32, 0, 32, 0}, STEP_Y[4] = {0, 32, 0, -32};
    for (size_t b = 0; b < out.m_Blocks.size(); b++) {
        const TrackBlock& block = out.m_Blocks[b];
        uint8_t sides = uint8_t(row.m_Sides | (b == 0 ? TRACK_SIDES_STATION : 0));
        for (int e = 0; e < 4; e++) {
            bool inside = false;
            for (const TrackBlock& other : out.m_Blocks)
                inside = inside || (other.m_X == block.m_X + STEP_X[e] && other.m_Y == block.m_Y + STEP_Y[e]);
            if (!inside)
                sides = uint8_t(sides | (1 << e));
        }
        out.m_Sides[b] = sides;
    }
}

}  // namespace

bool track_shape_build(const TrackSourceRow& row, TrackPieceBuild& out, std::string& error) {
    out = TrackPieceBuild{};
    out.m_SpecialName = row.m_SpecialName;
    out.m_Alternative = track_type_alternative(row.m_Type);
    if (row.m_Shape == TRACK_SHAPE_NONE)
        return true;

    out.m_Profile = {row.m_Group, row.m_ExitSlope, row.m_EntrySlope, row.m_ExitBank, row.m_EntryBank, 0, {0, 0}};
    out.m_Follow = track_shape_follow(row);

    if (row.m_Shape == TRACK_SHAPE_FOOTPRINT) {
        // Flat tiles that the ride's building stands on.
        out.m_Present = true;
        out.m_Geometry = {0, 0, 0, 0, 0, 0};
        if (row.m_Footprint) {
            for (int b = 0; b < row.m_FootprintCount; b++) {
                const TrackGivenBlock& g = row.m_Footprint[b];
                out.m_Blocks.push_back({uint8_t(b), g.m_X, g.m_Y, g.m_Z, 0, 0x0F, 0});
            }
            set_outer_sides(row, out);
        } else {
            out.m_Blocks.push_back({0, 0, 0, 0, 0, 0x0F, 0});
            out.m_Sides[0] = row.m_Sides;
        }
        if (out.m_Blocks.size() != row.m_Blocks)
            return fail(error, row, "its footprint has another number of blocks than the numbering gives");
        out.m_Flags = track_shape_flags(row, 0);
        out.m_Price = int32_t(TRACK_FIXED_ONE);
        return true;
    }

    std::vector<TrackCurveSample> curve;
    if (!track_shape_curve(row, curve))
        return fail(error, row, "the model has no curve for its shape or slopes");
    if (!make_run(row, curve, out.m_Run, error)) {
        if (error.empty())
            fail(error, row, "the curve gives no motion point");
        return false;
    }
    if (row.m_Shape == TRACK_SHAPE_REVERSER && out.m_Run.size() > 17) {
        // The spur: from the middle point (16) out aside eight units and back onto it (17 to
        // 32), where the cars turn about; fast cars go on from 16 to 33.
        std::vector<VehicleMotionPoint> run(out.m_Run.begin(), out.m_Run.begin() + 17);
        VehicleMotionPoint p = run.back();
        for (int k = 1; k <= 16; k++) {
            p.m_Y = int16_t(run[16].m_Y + (k <= 8 ? k : 16 - k));
            run.push_back(p);
        }
        run.insert(run.end(), out.m_Run.begin() + 17, out.m_Run.end());
        out.m_Run = run;
    }
    const bool diagonal_entry = row.m_Shape == TRACK_SHAPE_DIAGONAL || row.m_Shape == TRACK_SHAPE_FROM_DIAGONAL;
    const TrackCurveSample& before = curve[curve.size() - 2];
    const TrackCurveSample& last = curve.back();
    const bool diagonal_exit = abs64(last.m_HeadX) > ONE / 4 && abs64(last.m_HeadY) > ONE / 4;
    // A tower's car climbs its column from the base's floor on: vertical at both ends.
    const bool tower = row.m_Shape == TRACK_SHAPE_TOWER_BASE || row.m_Shape == TRACK_SHAPE_TOWER_SECTION;
    const int entry_pitch =
        tower ? joint_pitch(TRACK_SLOPE_VERTICAL_UP, false) : joint_pitch(row.m_EntrySlope, diagonal_entry);
    const int exit_pitch = joint_pitch(row.m_ExitSlope, diagonal_exit);
    flip_ends(out.m_Run, entry_pitch, joint_bank(row.m_EntryBank), exit_pitch, joint_bank(row.m_ExitBank));
    const VehicleMotionPoint& head = out.m_Run.front();
    const VehicleMotionPoint& tail = out.m_Run.back();
    if (head.m_Pitch != entry_pitch || head.m_Bank != joint_bank(row.m_EntryBank) || tail.m_Pitch != exit_pitch ||
        tail.m_Bank != joint_bank(row.m_ExitBank))
        return fail(error, row, "an end slope or bank other than its row's");
    if (head.m_Direction != (diagonal_entry ? 4 : 0))
        return fail(error, row, "an entry heading other than its row's");

    // The exit heading is the curve's, turned about where the run's end took the other form.
    int exit_heading = track_shape_heading(last.m_HeadX, last.m_HeadY);
    if (((tail.m_Direction - exit_heading + 4) & 31) >= 8)
        exit_heading = (exit_heading + 16) & 31;
    if (exit_heading % 4 != 0)
        return fail(error, row, "its exit heading is neither straight nor diagonal");
    const uint8_t exit_direction = uint8_t(exit_heading % 8 == 0 ? exit_heading / 8 : 4 + exit_heading / 8);
    if (!make_blocks(row, curve, exit_direction, out, error))
        return false;
    if (out.m_Blocks.size() != row.m_Blocks)
        return fail(error, row, "the curve sweeps another number of tiles than the numbering gives");
    if (row.m_Platform)
        set_outer_sides(row, out);

    // Geometry: the exit tile is the one the curve's last stretch lies on, or for a vertical
    // exit the one behind its column (the last block).
    const bool vertical_exit =
        row.m_ExitSlope == TRACK_SLOPE_VERTICAL_UP || row.m_ExitSlope == TRACK_SLOPE_VERTICAL_DOWN;
    out.m_Geometry.m_EntryDirection = uint8_t(diagonal_entry ? TRACK_DIRECTION_DIAGONAL : 0);
    out.m_Geometry.m_ExitDirection = exit_direction;
    out.m_Geometry.m_EntryHeight = row.m_EntryHeight;
    out.m_Geometry.m_ExitHeight = int16_t(floor_div(last.m_Z, ONE) + row.m_EntryHeight);
    out.m_Geometry.m_ExitX = int16_t(floor_div((before.m_X + last.m_X) / 2, TILE) * 32);
    out.m_Geometry.m_ExitY = int16_t(floor_div((before.m_Y + last.m_Y) / 2, TILE) * 32);
    if (vertical_exit && !row.m_Platform) {
        out.m_Geometry.m_ExitX = out.m_Blocks.back().m_X;
        out.m_Geometry.m_ExitY = out.m_Blocks.back().m_Y;
    } else if (vertical_exit) {
        static const int STEP_X[4] = {-32, 0, 32, 0}, STEP_Y[4] = {0, 32, 0, -32};
        out.m_Geometry.m_ExitX = int16_t(floor_div(last.m_X, TILE) * 32 - STEP_X[exit_direction & 3]);
        out.m_Geometry.m_ExitY = int16_t(floor_div(last.m_Y, TILE) * 32 - STEP_Y[exit_direction & 3]);
    }
    out.m_Flags = track_shape_flags(row, turn_of(out.m_Geometry));
    // The run ends on its exit tile's edge, a diagonal one on the tile's centre, a vertical
    // one on the column beyond.
    {
        static const int STEP_X[4] = {-32, 0, 32, 0}, STEP_Y[4] = {0, 32, 0, -32};
        int lx = tail.m_X - out.m_Geometry.m_ExitX, ly = tail.m_Y - out.m_Geometry.m_ExitY;
        bool on_edge;
        if (vertical_exit) {
            lx -= STEP_X[exit_direction & 3];
            ly -= STEP_Y[exit_direction & 3];
            on_edge = std::abs(lx - 16) + std::abs(ly - 16) <= 1;
        } else if (diagonal_exit) {
            on_edge = std::abs(lx - 16) + std::abs(ly - 16) <= 2;
        } else {
            const int edge[4] = {lx, 31 - ly, 31 - lx, ly};
            on_edge = lx >= 0 && lx < 32 && ly >= 0 && ly < 32 && edge[exit_direction & 3] == 0;
        }
        if (!on_edge)
            return fail(error, row, "an exit off its tile's edge");
    }
    for (const VehicleMotionPoint& p : out.m_Run)
        if (!((p.m_Pitch <= 43) || (p.m_Pitch >= 50 && p.m_Pitch <= 55)) || p.m_Bank > 15)
            return fail(error, row, "a code without an angle row");

    if (row.m_Set == TRACK_SET_STANDARD && !make_kind_runs(row, curve, out, error)) {
        if (error.empty())
            fail(error, row, "a motion kind's run could not be made");
        return false;
    }

    VehicleMotionPoint behind = out.m_Run.front();
    behind.m_X = int16_t(behind.m_X + 1);
    out.m_RunCost = track_shape_step_cost(behind, out.m_Run.front());
    for (size_t i = 1; i < out.m_Run.size(); i++)
        out.m_RunCost += track_shape_step_cost(out.m_Run[i - 1], out.m_Run[i]);

    // Length: what the cars' point costs measure, in level-straight units, unless given.
    out.m_Length = row.m_Length ? uint32_t(row.m_Length) : (out.m_RunCost + 8716 / 2) / 8716;
    // Price: 1/65536 money units, 8 eighths per 32 units of a level straight, more for
    // slopes, banks, inversions and machinery.
    int eighths = 8 + std::max(slope_class(row.m_EntrySlope), slope_class(row.m_ExitSlope)) +
                  (out.m_Flags & TRACK_FLAG_BANKED ? 2 : 0) + (out.m_Flags & TRACK_FLAG_INVERSION ? 8 : 0) +
                  row.m_PriceExtra;
    out.m_Price = int32_t(256 * out.m_Length * uint32_t(eighths));
    out.m_Present = true;
    return true;
}
