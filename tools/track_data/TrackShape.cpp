#include "tools/track_data/TrackShape.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace {

// ---- Fixed point ----

constexpr int64_t ONE = TRACK_FIXED_ONE;
constexpr int64_t TILE = 32 * ONE;
constexpr int64_t HALF_TILE = 16 * ONE;
constexpr int SEGMENT_STEPS = 4096;  // samples per curve segment
constexpr int BAND_STEPS = 76;       // cross-section samples each side: 9.5 units in eighths
constexpr int64_t EDGE_REACH = ONE / 8;
constexpr int64_t LAND_CLEAR = 16 * ONE;  // track this far above the block clears raised land
// A cubic segment standing in for a circular arc: handle = 0.5522847 x radius.
constexpr int64_t ARC_HANDLE = 36195;
// The S-bend: three tiles on, one aside, handles of 60 units.
constexpr int64_t S_BEND_HANDLE = 60;

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

int64_t isqrt(int64_t v) {
    if (v <= 0)
        return 0;
    int64_t r = 0;
    int64_t bit = int64_t(1) << 62;
    while (bit > v)
        bit >>= 2;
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

int64_t lerp(int64_t a, int64_t b, int64_t t) { return a + (((b - a) * t) >> 16); }

// ---- Centre curve ----

struct Segment {
    int64_t m_X[4];
    int64_t m_Y[4];
    bool m_Line;
};

Segment line(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    return {{x0 * ONE, 0, 0, x1 * ONE}, {y0 * ONE, 0, 0, y1 * ONE}, true};
}

bool make_segments(const TrackSourceRow& row, std::vector<Segment>& out) {
    switch (row.m_Shape) {
    case TRACK_SHAPE_STRAIGHT:
    case TRACK_SHAPE_HILL: out.push_back(line(32, 16, 32 - 32 * row.m_Size, 16)); return true;
    case TRACK_SHAPE_TURN: {
        // From the entry, turning towards -y (left) or +y (right) about (32, 16 -+ R).
        int64_t r = row.m_Size * ONE;
        int64_t handle = row.m_Size * ARC_HANDLE;
        int64_t side = row.m_Side;
        out.push_back({{32 * ONE, 32 * ONE - handle, 32 * ONE - r, 32 * ONE - r},
                       {16 * ONE, 16 * ONE, 16 * ONE + side * (r - handle), 16 * ONE + side * r},
                       false});
        return true;
    }
    case TRACK_SHAPE_S_BEND: {
        int64_t side = row.m_Side;
        out.push_back({{32 * ONE, (32 - S_BEND_HANDLE) * ONE, (-64 + S_BEND_HANDLE) * ONE, -64 * ONE},
                       {16 * ONE, 16 * ONE, (16 + 32 * side) * ONE, (16 + 32 * side) * ONE},
                       false});
        return true;
    }
    default: return false;
    }
}

// Position and direction at t (16 fraction bits) by de Casteljau.
void eval(const Segment& s, int64_t t, int64_t& x, int64_t& y, int64_t& dx, int64_t& dy) {
    if (s.m_Line) {
        x = lerp(s.m_X[0], s.m_X[3], t);
        y = lerp(s.m_Y[0], s.m_Y[3], t);
        dx = s.m_X[3] - s.m_X[0];
        dy = s.m_Y[3] - s.m_Y[0];
        return;
    }
    int64_t ax[3], ay[3];
    for (int i = 0; i < 3; i++) {
        ax[i] = lerp(s.m_X[i], s.m_X[i + 1], t);
        ay[i] = lerp(s.m_Y[i], s.m_Y[i + 1], t);
    }
    int64_t bx0 = lerp(ax[0], ax[1], t), bx1 = lerp(ax[1], ax[2], t);
    int64_t by0 = lerp(ay[0], ay[1], t), by1 = lerp(ay[1], ay[2], t);
    x = lerp(bx0, bx1, t);
    y = lerp(by0, by1, t);
    dx = bx1 - bx0;
    dy = by1 - by0;
    if (dx == 0 && dy == 0) {  // an end whose handle is empty
        dx = s.m_X[3] - s.m_X[0];
        dy = s.m_Y[3] - s.m_Y[0];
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

// ---- Derived tables ----

struct TileTouch {
    int m_Quadrants = 0;
    int m_Edges = 0;
    int64_t m_ZMin = INT64_MAX;
    int64_t m_ZMax = INT64_MIN;
    int64_t m_QuadrantZMin[4] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
};

// Quadrant bit of a point inside its tile: 0 both halves upper, 1 upper x, 2 both lower,
// 3 upper y.
int quadrant_of(int64_t lx, int64_t ly) {
    bool hx = lx >= HALF_TILE, hy = ly >= HALF_TILE;
    return hx ? (hy ? 0 : 1) : (hy ? 3 : 2);
}

using TileKey = std::pair<int64_t, int64_t>;  // tile corner in world units

void sweep(const std::vector<TrackCurveSample>& curve, std::map<TileKey, TileTouch>& tiles) {
    for (size_t i = 0; i + 1 < curve.size(); i++) {
        const TrackCurveSample& a = curve[i];
        const TrackCurveSample& b = curve[i + 1];
        int64_t cx = (a.m_X + b.m_X) / 2, cy = (a.m_Y + b.m_Y) / 2, cz = (a.m_Z + b.m_Z) / 2;
        // The curve's own direction: differences of neighbouring samples are too coarse.
        int64_t dx = (a.m_DirX + b.m_DirX) / 2, dy = (a.m_DirY + b.m_DirY) / 2;
        int64_t len = isqrt(dx * dx + dy * dy);
        if (len == 0)
            continue;
        int64_t nx = -dy * ONE / len, ny = dx * ONE / len;
        for (int j = -BAND_STEPS; j <= BAND_STEPS; j++) {
            int64_t px = cx + ((nx * j) >> 3), py = cy + ((ny * j) >> 3);
            int64_t tx = floor_div(px, TILE), ty = floor_div(py, TILE);
            int64_t lx = px - tx * TILE, ly = py - ty * TILE;
            TileTouch& touch = tiles[{tx * 32, ty * 32}];
            int q = quadrant_of(lx, ly);
            touch.m_Quadrants |= 1 << q;
            touch.m_ZMin = std::min(touch.m_ZMin, cz);
            touch.m_ZMax = std::max(touch.m_ZMax, cz);
            touch.m_QuadrantZMin[q] = std::min(touch.m_QuadrantZMin[q], cz);
            if (lx < EDGE_REACH)
                touch.m_Edges |= 1 << 0;
            if (ly >= TILE - EDGE_REACH)
                touch.m_Edges |= 1 << 1;
            if (lx >= TILE - EDGE_REACH)
                touch.m_Edges |= 1 << 2;
            if (ly < EDGE_REACH)
                touch.m_Edges |= 1 << 3;
        }
    }
}

bool make_run(const TrackSourceRow& row, const std::vector<TrackCurveSample>& curve,
              std::vector<VehicleMotionPoint>& run, std::string& error) {
    // The cars ride half a unit right of the centre line, so that the four directions'
    // lanes are one another's quarter turns about the tile centre.
    std::vector<int64_t> qx(curve.size()), qy(curve.size());
    for (size_t i = 0; i < curve.size(); i++) {
        const TrackCurveSample& c = curve[i];
        int64_t len = isqrt(c.m_DirX * c.m_DirX + c.m_DirY * c.m_DirY);
        qx[i] = c.m_X + (len ? c.m_DirY * ONE / len / 2 : 0);
        qy[i] = c.m_Y - (len ? c.m_DirX * ONE / len / 2 : 0);
    }
    // A point each time the Chebyshev arc length passes k + 1/2, short of the exit.
    int64_t total = 0;
    std::vector<int64_t> reach(curve.size(), 0);
    for (size_t i = 1; i < curve.size(); i++) {
        total += std::max({abs64(qx[i] - qx[i - 1]), abs64(qy[i] - qy[i - 1]), abs64(curve[i].m_Z - curve[i - 1].m_Z)});
        reach[i] = total;
    }
    int64_t target = ONE / 2;
    for (size_t i = 1; i < curve.size() && target < total; i++) {
        if (reach[i] < target)
            continue;
        while (target <= reach[i])
            target += ONE;
        VehicleMotionPoint p;
        p.m_X = int16_t(floor_div(qx[i], ONE));
        p.m_Y = int16_t(floor_div(qy[i], ONE));
        p.m_Z = int16_t(floor_div(curve[i].m_Z, ONE));
        p.m_Direction = uint8_t(track_shape_heading(curve[i].m_DirX, curve[i].m_DirY));
        p.m_Pitch = uint8_t(track_shape_pitch(curve[i].m_Z - curve[i - 1].m_Z, curve[i].m_S - curve[i - 1].m_S));
        p.m_Bank = curve[i].m_Bank;
        if (!run.empty()) {
            const VehicleMotionPoint& last = run.back();
            if (last.m_X == p.m_X && last.m_Y == p.m_Y && last.m_Z == p.m_Z)
                continue;
            if (std::abs(last.m_X - p.m_X) > 1 || std::abs(last.m_Y - p.m_Y) > 1 || std::abs(last.m_Z - p.m_Z) > 1) {
                char text[96];
                std::snprintf(text, sizeof(text), "set %d type %d: run step over one unit at point %zu", row.m_Set,
                              row.m_Type, run.size());
                error = text;
                return false;
            }
        }
        run.push_back(p);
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

}  // namespace

// ---- Rules ----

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
    if (slope_class(row.m_EntrySlope) == 2 || slope_class(row.m_EntrySlope) == 4)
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
    auto by_bank = [](uint8_t bank) -> uint16_t {
        return bank == TRACK_BANK_LEFT ? 1 : bank == TRACK_BANK_RIGHT ? 2 : 0;
    };
    uint16_t forward = row.m_FollowSpecial ? row.m_FollowSpecial : by_bank(row.m_ExitBank);
    return {forward, by_bank(row.m_EntryBank)};
}

uint8_t track_shape_alternative(int type) {
    if (type == 0)
        return 68;
    if (type >= 4 && type <= 17)
        return uint8_t(type - 4 + 69);
    if (type == 38 || type == 39)
        return uint8_t(type - 38 + 83);
    if (type == 42 || type == 43)
        return uint8_t(type - 42 + 85);
    return uint8_t(type);
}

// ---- Curve and build ----

bool track_shape_curve(const TrackSourceRow& row, std::vector<TrackCurveSample>& out) {
    out.clear();
    std::vector<Segment> segments;
    int64_t entry_ratio = 0, exit_ratio = 0;
    if (!make_segments(row, segments) || !slope_ratio(row.m_EntrySlope, entry_ratio) ||
        !slope_ratio(row.m_ExitSlope, exit_ratio))
        return false;
    for (const Segment& segment : segments) {
        for (int i = out.empty() ? 0 : 1; i <= SEGMENT_STEPS; i++) {
            TrackCurveSample s;
            eval(segment, int64_t(i) * ONE / SEGMENT_STEPS, s.m_X, s.m_Y, s.m_DirX, s.m_DirY);
            if (!out.empty()) {
                int64_t dx = s.m_X - out.back().m_X, dy = s.m_Y - out.back().m_Y;
                s.m_S = out.back().m_S + isqrt(dx * dx + dy * dy);
            }
            out.push_back(s);
        }
    }
    // Height: a cubic from 0 to the height change whose end slopes are those of the profile;
    // a hill is two, meeting level at its crest halfway.
    int64_t length = out.back().m_S;
    int64_t height = int64_t(row.m_Height) * ONE;
    for (TrackCurveSample& s : out) {
        int64_t f = s.m_S * ONE / length;
        if (row.m_Shape == TRACK_SHAPE_HILL) {
            int64_t half = length / 2, crest = int64_t(row.m_Crest) * ONE;
            s.m_Z = s.m_S < half ? hermite(s.m_S * ONE / half, 0, crest, (entry_ratio * half) >> 16, 0)
                                 : hermite((s.m_S - half) * ONE / (length - half), crest, height, 0,
                                           (exit_ratio * (length - half)) >> 16);
        } else {
            s.m_Z = hermite(f, 0, height, (entry_ratio * length) >> 16, (exit_ratio * length) >> 16);
        }
        s.m_Bank = f < ONE / 2 ? row.m_EntryBank : row.m_ExitBank;
    }
    return true;
}

bool track_shape_build(const TrackSourceRow& row, TrackPieceBuild& out, std::string& error) {
    out = TrackPieceBuild{};
    out.m_SpecialName = row.m_SpecialName;
    out.m_Alternative = track_shape_alternative(row.m_Type);
    if (row.m_Shape == TRACK_SHAPE_NONE)
        return true;

    out.m_Profile = {row.m_Group, row.m_ExitSlope, row.m_EntrySlope, row.m_ExitBank, row.m_EntryBank, 0, {0, 0}};
    out.m_Follow = track_shape_follow(row);
    char text[128];

    if (row.m_Shape == TRACK_SHAPE_FOOTPRINT) {
        // One flat tile that the ride's building stands on; walls around it come down.
        out.m_Present = true;
        out.m_Geometry = {0, 0, 0, 0, 0, 0};
        out.m_Blocks.push_back({0, 0, 0, 0, 0, 0x0F, 0});
        out.m_Sides[0] = row.m_Sides;
        out.m_Flags = track_shape_flags(row, 0);
        out.m_Price = int32_t(TRACK_FIXED_ONE);
        return true;
    }

    std::vector<TrackCurveSample> curve;
    if (!track_shape_curve(row, curve)) {
        std::snprintf(text, sizeof(text), "set %d type %d: the model has no curve for its shape or slopes", row.m_Set,
                      row.m_Type);
        error = text;
        return false;
    }

    // Blocks: the swept tiles in rows along the entry direction, each row from the entry's
    // side towards the side the piece turns or shifts to.
    std::map<TileKey, TileTouch> tiles;
    sweep(curve, tiles);
    if (tiles.size() > TRACK_BLOCK_MAX) {
        std::snprintf(text, sizeof(text), "set %d type %d: %zu tiles, more than a piece may have", row.m_Set,
                      row.m_Type, tiles.size());
        error = text;
        return false;
    }
    std::vector<TileKey> order;
    for (const auto& entry : tiles)
        order.push_back(entry.first);
    bool towards_plus_y = row.m_Side > 0;
    std::sort(order.begin(), order.end(), [towards_plus_y](const TileKey& a, const TileKey& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return towards_plus_y ? a.second < b.second : a.second > b.second;
    });
    for (size_t i = 0; i < order.size(); i++) {
        const TileTouch& touch = tiles[order[i]];
        int64_t base = floor_div(touch.m_ZMin, 8 * ONE) * 8;
        int64_t top = ceil_div(touch.m_ZMax, 8 * ONE) * 8;
        int land = 0;
        for (int q = 0; q < 4; q++)
            if ((touch.m_Quadrants & (1 << q)) && touch.m_QuadrantZMin[q] - base * ONE >= LAND_CLEAR)
                land |= 1 << q;
        TrackBlock block{};
        block.m_Index = uint8_t(i);
        block.m_X = int16_t(order[i].first);
        block.m_Y = int16_t(order[i].second);
        block.m_Z = int16_t(base);
        block.m_Clearance = uint8_t(top - base);
        block.m_Quadrants = uint8_t(touch.m_Quadrants | land << 4);
        block.m_Flags = 0;
        out.m_Blocks.push_back(block);
        out.m_Sides[i] = row.m_Sides;
        out.m_Walls[i] = uint8_t(~touch.m_Edges & 0x0F);
    }

    // Geometry: the exit tile is the one the curve's last stretch lies on.
    const TrackCurveSample& before = curve[curve.size() - 2];
    const TrackCurveSample& last = curve.back();
    int exit_heading = track_shape_heading(last.m_DirX, last.m_DirY);
    out.m_Geometry.m_EntryDirection = 0;
    out.m_Geometry.m_ExitDirection = uint8_t(exit_heading % 8 == 0 ? exit_heading / 8 : 4 + exit_heading / 8);
    out.m_Geometry.m_EntryHeight = 0;
    out.m_Geometry.m_ExitHeight = int16_t(floor_div(last.m_Z, ONE));
    out.m_Geometry.m_ExitX = int16_t(floor_div((before.m_X + last.m_X) / 2, TILE) * 32);
    out.m_Geometry.m_ExitY = int16_t(floor_div((before.m_Y + last.m_Y) / 2, TILE) * 32);
    out.m_Flags = track_shape_flags(row, turn_of(out.m_Geometry));

    if (!make_run(row, curve, out.m_Run, error)) {
        if (error.empty()) {
            std::snprintf(text, sizeof(text), "set %d type %d: the curve gives no motion point", row.m_Set, row.m_Type);
            error = text;
        }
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
