#include "tools/flat_ride_motion/FlatRideMotionBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "game/rides/flat_ride_tables.h"
#include "tools/common/ToolFiles.h"

namespace {

constexpr int64_t Q30 = int64_t(1) << 30;
constexpr int64_t TURN = 65536;
constexpr int64_t PI_Q30 = 3373259426;  // pi with 30 fraction bits

using Table = std::vector<uint8_t>;

// Rounds num / den to the nearest integer, halves away from zero (den > 0).
int64_t round_div(int64_t num, int64_t den) { return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den); }

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// ---- Swings ----

// One cycle 0 -> +up -> 0 -> -down -> 0 over `count` ticks, both ends 0.
Table swing_cycle(int count, int up, int down) {
    Table t;
    for (int i = 0; i < count; i++) {
        int64_t s = flat_motion_sine(int64_t(i) * TURN / (count - 1));
        int64_t v = round_div(s * (s >= 0 ? up : down), Q30);
        t.push_back(uint8_t(int8_t(v)));
    }
    return t;
}

// The same cycle as positions on a circle of 32.
Table swing_circle(int count, int up, int down) {
    Table t = swing_cycle(count, up, down);
    for (uint8_t& v : t)
        v = uint8_t(int8_t(v) & 31);
    return t;
}

// One full turn: 0 up to 31, then 0.
Table full_turn(int count) {
    Table t;
    for (int i = 0; i < count - 1; i++)
        t.push_back(uint8_t(i * 32 / (count - 1)));
    t.push_back(0);
    return t;
}

// ---- Rotations ----

// Distance after t of n ticks of a spin-up over `distance` positions that ends at one
// position a tick: a cubic d t^2 ((3 d - n) n + (n - 2 d) t) / n^3.
int64_t spin_up(int64_t t, int64_t n, int64_t distance) {
    return floor_div(t * t * ((3 * distance - n) * n + (n - 2 * distance) * t), n * n * n);
}

// Spin-up, a run of whole turns at one position a tick and the mirrored run-down; each
// phase carries on from the last, and the run-down stops at position 0.
void rotation_set(int range, int up, int run, int down, int distance, std::vector<Table>& out) {
    Table a, b, c;
    for (int t = 0; t < up; t++)
        a.push_back(uint8_t(spin_up(t, up, distance) % range));
    for (int t = 0; t < run; t++)
        b.push_back(uint8_t((distance + t) % range));
    for (int t = 0; t < down; t++)
        c.push_back(uint8_t((distance - spin_up(down - t, down, distance)) % range));
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Eased from `from` to `to` over `count` ticks, both ends exact.
int64_t smooth(int64_t from, int64_t to, int64_t t, int64_t count) {
    int64_t n = count - 1;
    if (n <= 0)
        return to;
    return from + round_div((to - from) * t * t * (3 * n - 2 * t), n * n * n);
}

// The arm that rises, rocks at its top and comes down.
void rising_set(std::vector<Table>& out) {
    Table a, b, c;
    for (int t = 0; t < 618; t++)
        a.push_back(uint8_t(smooth(0, 45, t, 618)));
    static const uint8_t ROCK[4] = {46, 47, 48, 47};
    for (int t = 0; t < 96; t++)
        b.push_back(ROCK[t / 24]);
    for (int t = 0; t < 468; t++)
        c.push_back(uint8_t(smooth(43, 0, t, 468)));
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// ---- Sequences ----

enum StepKind { DWELL, RAMP, OSCILLATE };

struct Step {
    StepKind m_Kind;
    int m_A;  // dwell: value; ramp: from; oscillate: centre
    int m_B;  // ramp: to; oscillate: amplitude
    int m_Period;
    int m_Count;
};

Table sequence(std::initializer_list<Step> steps) {
    Table t;
    for (const Step& s : steps)
        for (int i = 0; i < s.m_Count; i++) {
            int64_t v = s.m_A;
            if (s.m_Kind == RAMP)
                v = smooth(s.m_A, s.m_B, i, s.m_Count);
            else if (s.m_Kind == OSCILLATE)
                v = s.m_A +
                    round_div(int64_t(s.m_B) * flat_motion_sine(int64_t(i % s.m_Period) * TURN / s.m_Period), Q30);
            t.push_back(uint8_t(v));
        }
    return t;
}

// Pitch: a turn on 48 positions that speeds up to half a position a tick and slows again;
// bank: `rocks` rocks from 0 to 15 and back, both ends 0.
Table two_axis(int count, int rocks) {
    Table t;
    const int64_t ramp = count / 4;
    const int64_t top = TURN / 2;  // speed, 16 fraction bits
    int64_t x = 0;
    for (int i = 0; i < count; i++) {
        int64_t speed = i < ramp ? top * i / ramp : i >= count - ramp ? top * (count - i) / ramp : top;
        t.push_back(uint8_t((x >> 16) % 48));
        int64_t c = flat_motion_sine(int64_t(i) * rocks * TURN / (count - 1) + TURN / 4);
        t.push_back(uint8_t(round_div(15 * (Q30 - c), 2 * Q30)));
        x += speed;
    }
    return t;
}

// ---- Checks ----

struct Shape {
    int m_Count;
    int m_Min;
    int m_Max;
    bool m_Signed;
};

bool check(const Table& t, int index, const Shape& s, int width, std::string& error) {
    char text[160];
    int count = int(t.size()) / width;
    int lo = 1 << 30, hi = -(1 << 30);
    for (size_t i = 0; i < t.size(); i += size_t(width)) {
        int v = s.m_Signed ? int(int8_t(t[i])) : int(t[i]);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (count != s.m_Count || lo != s.m_Min || hi != s.m_Max) {
        std::snprintf(text, sizeof(text), "table %d: %d entries of %d..%d, wanted %d of %d..%d", index, count, lo, hi,
                      s.m_Count, s.m_Min, s.m_Max);
        error = text;
        return false;
    }
    return true;
}

constexpr int16_t SHOW_DURATIONS[FLAT_SHOW_COUNT] = {5000, 6000, 7000, 1500, 5000, 600};

}  // namespace

int64_t flat_motion_sine(int64_t phase) {
    phase = ((phase % TURN) + TURN) % TURN;
    int64_t sign = 1;
    if (phase >= TURN / 2) {
        phase -= TURN / 2;
        sign = -1;
    }
    if (phase > TURN / 4)
        phase = TURN / 2 - phase;
    // x in radians with 30 fraction bits, at most pi / 2; the series to x^13.
    int64_t x = phase * 2 * PI_Q30 / TURN;
    int64_t x2 = (x * x) >> 30;
    int64_t term = x, sum = x;
    for (int k = 1; k <= 6; k++) {
        term = -((term * x2) >> 30) / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sign * std::min(sum, Q30);
}

bool flat_ride_motion_build(FlatMotionBuild& out, std::string& error) {
    std::vector<Table>& t = out.m_Tables;
    t.clear();
    // Swings: four cycles of growing reach, in two larger sizes, then as positions on a
    // circle for the swings that go over the top, the last one a full turn.
    t.push_back(swing_cycle(132, 3, 3));
    t.push_back(swing_cycle(142, 5, 5));
    t.push_back(swing_cycle(152, 7, 7));
    t.push_back(swing_cycle(158, 9, 9));
    t.push_back(swing_cycle(216, 7, 7));
    t.push_back(swing_cycle(308, 15, 15));
    t.push_back(swing_cycle(364, 25, 25));
    t.push_back(swing_cycle(216, 36, 35));
    t.push_back(swing_circle(216, 16, 15));
    t.push_back(swing_circle(216, 22, 22));
    t.push_back(swing_circle(357, 30, 30));
    t.push_back(full_turn(114));
    rotation_set(128, 537, 384, 537, 256, t);
    rotation_set(216, 801, 648, 801, 432, t);
    rising_set(t);
    t.push_back(sequence({{DWELL, 0, 0, 0, 50},
                          {RAMP, 0, 17, 0, 150},
                          {OSCILLATE, 17, 17, 240, 1200},
                          {RAMP, 17, 0, 0, 200},
                          {DWELL, 0, 0, 0, 42}}));
    t.push_back(sequence({{DWELL, 0, 0, 0, 62},
                          {RAMP, 0, 44, 0, 200},
                          {OSCILLATE, 44, 43, 300, 1500},
                          {RAMP, 44, 0, 0, 250},
                          {DWELL, 0, 0, 0, 50}}));
    t.push_back(two_axis(562, 3));
    t.push_back(two_axis(698, 4));
    t.push_back(two_axis(944, 5));
    if (t.size() != size_t(FLAT_MOTION_TABLE_COUNT)) {
        error = "wrong number of tables";
        return false;
    }

    static const Shape SHAPES[FLAT_MOTION_TABLE_COUNT] = {
        {132, -3, 3, true},   {142, -5, 5, true},   {152, -7, 7, true},   {158, -9, 9, true},   {216, -7, 7, true},
        {308, -15, 15, true}, {364, -25, 25, true}, {216, -35, 36, true}, {216, 0, 31, false},  {216, 0, 31, false},
        {357, 0, 31, false},  {114, 0, 31, false},  {537, 0, 127, false}, {384, 0, 127, false}, {537, 0, 127, false},
        {801, 0, 215, false}, {648, 0, 215, false}, {801, 0, 215, false}, {618, 0, 45, false},  {96, 46, 48, false},
        {468, 0, 43, false},  {1642, 0, 34, false}, {2062, 0, 87, false}, {562, 0, 47, false},  {698, 0, 47, false},
        {944, 0, 47, false},
    };
    for (int i = 0; i < FLAT_MOTION_TABLE_COUNT; i++) {
        bool two = i >= FLAT_TABLE_TWO_AXIS;
        if (!check(t[size_t(i)], i, SHAPES[i], two ? 2 : 1, error))
            return false;
        if (two) {
            Table bank;
            for (size_t j = 1; j < t[size_t(i)].size(); j += 2)
                bank.push_back(t[size_t(i)][j]);
            if (!check(bank, i, {SHAPES[i].m_Count, 0, 15, false}, 1, error))
                return false;
        }
    }
    // Swings start and end at rest so that their phases chain.
    for (int i = FLAT_TABLE_SWING; i < FLAT_TABLE_SWING + FLAT_TABLE_SWING_COUNT; i++)
        if (t[size_t(i)].front() != 0 || t[size_t(i)].back() != 0) {
            error = "a swing table does not start and end at 0";
            return false;
        }
    return true;
}

std::string flat_ride_motion_source_text(const FlatMotionBuild& data) {
    std::string out;
    out += "// Generated by make_flat_ride_motion from tools/flat_ride_motion; do not edit.\n";
    out += "#include \"game/rides/flat_ride_tables.h\"\n\n";
    out += "const uint8_t FLAT_MOTION_DATA[] = {\n";
    std::vector<uint32_t> offsets;
    uint32_t size = 0;
    for (size_t i = 0; i < data.m_Tables.size(); i++) {
        const Table& t = data.m_Tables[i];
        offsets.push_back(size);
        tool_append(out, "    // table %zu\n", i);
        Table bytes = t;
        bytes.push_back(int(i) < FLAT_TABLE_ROTATION ? FLAT_SWING_END : FLAT_TABLE_END);
        if (int(i) >= FLAT_TABLE_TWO_AXIS)
            bytes.push_back(0);
        for (size_t j = 0; j < bytes.size(); j += 16) {
            out += "   ";
            for (size_t k = j; k < bytes.size() && k < j + 16; k++)
                tool_append(out, " %u,", unsigned(bytes[k]));
            out += "\n";
        }
        size += uint32_t(bytes.size());
    }
    out += "};\n";
    tool_append(out, "const uint32_t FLAT_MOTION_DATA_SIZE = %u;\n\n", size);
    out += "const FlatMotionTableRecord FLAT_MOTION_TABLES[FLAT_MOTION_TABLE_COUNT] = {\n";
    for (size_t i = 0; i < data.m_Tables.size(); i++) {
        size_t count = data.m_Tables[i].size() / (int(i) >= FLAT_TABLE_TWO_AXIS ? 2 : 1);
        tool_append(out, "    {%u, %zu},\n", offsets[i], count);
    }
    out += "};\n\n";
    out += "const int16_t FLAT_SHOW_DURATIONS[FLAT_SHOW_COUNT] = {";
    for (int i = 0; i < FLAT_SHOW_COUNT; i++)
        tool_append(out, i ? ", %d" : "%d", SHOW_DURATIONS[i]);
    out += "};\n";
    return out;
}

bool flat_ride_motion_write(const std::string& path, std::string& error) {
    FlatMotionBuild data;
    if (!flat_ride_motion_build(data, error))
        return false;
    return tool_write_if_changed(path, flat_ride_motion_source_text(data), error);
}
