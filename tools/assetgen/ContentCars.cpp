#include "tools/assetgen/ContentCars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "game/core/le_fields.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_paint.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentTrackStyle.h"

namespace {

// Groups 1-13 of a probe entry start this many images apart, so an image tells its group.
constexpr uint32_t GROUP_SPAN = 4096;
constexpr int GROUPS = 13;

uint32_t group_slot(int group) {
    if (group == 12)
        return VEHICLE_ENTRY_GROUP_IMAGE_12;
    if (group == 13)
        return VEHICLE_ENTRY_GROUP_IMAGE_13;
    return VEHICLE_ENTRY_GROUP_IMAGE_1 + 4u * uint32_t(group - 1);
}

const RideVehicleEntry& probe_entry() {
    static const RideVehicleEntry s_Entry = [] {
        RideVehicleEntry e{};
        write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS, uint16_t(VEHICLE_IMAGE_GROUP_USED | 0x3FFE));
        write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
        write_le32(e.m_Bytes + VEHICLE_ENTRY_FIRST_IMAGE, 0);
        for (int g = 1; g <= GROUPS; ++g)
            write_le32(e.m_Bytes + group_slot(g), uint32_t(g) * GROUP_SPAN);
        return e;
    }();
    return s_Entry;
}

}  // namespace

std::vector<ContentCarCode> content_car_codes(int ride_type) {
    std::vector<ContentCarCode> codes;
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr || d->m_Table == nullptr)
        return codes;
    if (vehicle_motion_data_get(0, 0).m_Count == 0)
        track_data_init_motion();
    for (size_t i = 0; i < d->m_RowCount; ++i) {
        if (d->m_Rows[i].m_Kind == TRACK_ROW_NOTHING)
            continue;
        const int type = d->m_Rows[i].m_Type;
        if (!track_data_has_piece(TRACK_SET_STANDARD, type))
            continue;
        for (int direction = 0; direction < 4; ++direction) {
            const VehicleMotionRun run = vehicle_motion_data_get(0, type * 4 + direction);
            VehicleMotionPoint p{};
            for (int k = 0; vehicle_motion_point(run, k, p); ++k)
                codes.push_back({p.m_Pitch, p.m_Bank});
        }
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

int content_car_group_of(const ContentCarCode& code) {
    Vehicle car{};
    car.m_Pitch = code.m_Pitch;
    car.m_Bank = code.m_Bank;
    const RideVehicleEntry* entries[4] = {&probe_entry(), nullptr, nullptr, nullptr};
    VehicleImagePick pick{};
    if (!vehicle_paint_pick(car, entries, 0, 0, &pick))
        return 0;
    return int(std::min<uint32_t>(pick.m_Image / GROUP_SPAN, GROUPS));
}

uint16_t content_car_groups(int ride_type) {
    uint16_t groups = 0;
    for (const ContentCarCode& c : content_car_codes(ride_type)) {
        const int g = content_car_group_of(c);
        if (g > 0)
            groups = uint16_t(groups | (1u << g));
    }
    return groups;
}

int content_car_largest_box(int ride_type, uint16_t groups) {
    RideVehicleEntry e = probe_entry();
    write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS, uint16_t(VEHICLE_IMAGE_GROUP_USED | groups));
    const RideVehicleEntry* entries[4] = {&e, nullptr, nullptr, nullptr};
    std::vector<ContentCarCode> codes = content_car_codes(ride_type);
    if (codes.empty())
        codes.push_back({0, 0});
    int largest = 0;
    for (const ContentCarCode& c : codes) {
        Vehicle car{};
        car.m_Pitch = c.m_Pitch;
        car.m_Bank = c.m_Bank;
        for (int d = 0; d < 32; ++d) {
            VehicleImagePick pick{};
            if (vehicle_paint_pick(car, entries, 0, d, &pick))
                largest = std::max(largest, pick.m_Box);
        }
    }
    return largest;
}

// ---- Angles ------------------------------------------------------------------------------------------

float content_pitch_degrees(int pitch) {
    // The motion runs' codes (the angle rows of the track model): 1-4 climbing, 5-8 the
    // same falling, 9-16 on up through the vertical (10) to over the top (16), 17-23 the
    // same falling; on the diagonal 50-52 climbing, 53-55 falling. Through a corkscrew
    // (24-43: left up, left down, right up, right down, five phases each) the climb is the
    // phase's share of 45 degrees.
    constexpr float CLIMB[5] = {0.0f, 11.25f, 22.5f, 40.35f, 58.3f};
    constexpr float OVER[8] = {88.4f, 90.0f, 105.0f, 120.0f, 135.0f, 150.0f, 165.0f, 180.0f};
    constexpr float DIAGONAL[3] = {8.1f, 16.2f, 48.9f};
    if (pitch >= 0 && pitch <= 4)
        return CLIMB[pitch];
    if (pitch >= 5 && pitch <= 8)
        return -CLIMB[pitch - 4];
    if (pitch >= 9 && pitch <= 16)
        return OVER[pitch - 9];
    if (pitch >= 17 && pitch <= 23)
        return -OVER[pitch - 17];
    if (pitch >= 24 && pitch <= 43) {
        const int k = pitch - 24;
        const float phase = 30.0f + 30.0f * float(k % 5);
        return (k / 5 % 2 == 0 ? 45.0f : -45.0f) * std::sin(phase * CONTENT_DEGREES);
    }
    if (pitch >= 50 && pitch <= 52)
        return DIAGONAL[pitch - 50];
    if (pitch >= 53 && pitch <= 55)
        return -DIAGONAL[pitch - 53];
    return 0.0f;
}

float content_corkscrew_roll_degrees(int pitch) {
    if (pitch < 24 || pitch > 43)
        return 0.0f;
    const int k = pitch - 24;
    return (k < 10 ? 1.0f : -1.0f) * (30.0f + 30.0f * float(k % 5));
}

float content_bank_degrees(int bank) {
    if (bank >= 16 && bank <= 19)
        bank -= 15;
    switch (bank) {
    case 1: return 12.5f;
    case 2: return 25.0f;
    case 3: return -12.5f;
    case 4: return -25.0f;
    case 15: return 180.0f;
    default: break;
    }
    if (bank >= 5 && bank <= 9)
        return 50.0f + 25.0f * float(bank - 5);
    if (bank >= 10 && bank <= 14)
        return -(50.0f + 25.0f * float(bank - 10));
    return 0.0f;
}

// ---- Families ----------------------------------------------------------------------------------------

namespace {

struct FamilyName {
    ContentCarFamily m_Family;
    const char* m_Name;
    float m_Width, m_Height, m_Lift;  // proportions: across, body height, floor over the car's point
    bool m_Bogies;
};

constexpr FamilyName FAMILIES[] = {
    {CONTENT_CAR_STEEL, "steel", 12, 7, 3, true},
    {CONTENT_CAR_STANDUP, "standup", 12, 4, 3, true},
    {CONTENT_CAR_WOODEN, "wooden", 13, 8, 3, true},
    {CONTENT_CAR_SUSPENDED, "suspended", 11, 8, -10, false},
    {CONTENT_CAR_INVERTED, "inverted", 12, 6, -12, false},
    {CONTENT_CAR_FLYING, "flying", 12, 4, -14, false},
    {CONTENT_CAR_FLYING_UP, "flyingup", 12, 4, 3, true},
    {CONTENT_CAR_LAYDOWN, "laydown", 12, 3, 3, true},
    {CONTENT_CAR_WINGED, "winged", 20, 6, 1, false},
    {CONTENT_CAR_BOBSLEIGH, "bobsleigh", 9, 6, 2, false},
    {CONTENT_CAR_MINE, "mine", 12, 7, 4, false},
    {CONTENT_CAR_MINE_ENGINE, "mineengine", 12, 10, 4, false},
    {CONTENT_CAR_MOUSE, "mouse", 13, 8, 3, false},
    {CONTENT_CAR_SPINNING, "spinning", 15, 7, 3, false},
    {CONTENT_CAR_LAUNCHED, "launched", 12, 8, 3, true},
    {CONTENT_CAR_TALL, "tall", 18, 6, 3, true},
    {CONTENT_CAR_SHUTTLE, "shuttle", 12, 8, 3, true},
    {CONTENT_CAR_WATERBOAT, "waterboat", 14, 8, 3, true},
    {CONTENT_CAR_RAFT, "raft", 22, 6, 1, false},
    {CONTENT_CAR_LOG, "log", 10, 7, 1, false},
    {CONTENT_CAR_SPLASH, "splash", 14, 8, 1, false},
    {CONTENT_CAR_CANAL, "canal", 13, 6, 1, false},
    {CONTENT_CAR_ROWBOAT, "rowboat", 11, 5, 1, false},
    {CONTENT_CAR_KART, "kart", 9, 4, 1, false},
    {CONTENT_CAR_VINTAGE, "vintage", 11, 8, 2, false},
    {CONTENT_CAR_RACER, "racer", 10, 5, 1, false},
    {CONTENT_CAR_LOCOMOTIVE, "locomotive", 10, 14, 3, true},
    {CONTENT_CAR_CARRIAGE, "carriage", 11, 13, 3, true},
    {CONTENT_CAR_MONORAIL, "monorail", 12, 12, 3, false},
    {CONTENT_CAR_CHAIR, "chair", 10, 6, -20, false},
    {CONTENT_CAR_SKYRAIL, "skyrail", 10, 12, -22, false},
    {CONTENT_CAR_CART, "cart", 11, 11, 2, false},
    {CONTENT_CAR_GOLFER, "golfer", 4, 11, 0, false},
    {CONTENT_CAR_BALL, "ball", 2, 2, 0, false},
    {CONTENT_CAR_DODGEM, "dodgem", 12, 6, 1, false},
    {CONTENT_CAR_SAUCER, "saucer", 14, 5, 1, false},
    {CONTENT_CAR_CABIN, "cabin", 20, 14, 0, false},
    {CONTENT_CAR_RING, "ring", 22, 10, 0, false},
    {CONTENT_CAR_LIFT, "lift", 16, 16, 0, false},
    {CONTENT_CAR_LAUNCH_RING, "launchring", 20, 6, 0, false},
};
static_assert(std::size(FAMILIES) == CONTENT_CAR_FAMILIES);

const FamilyName& family_of(ContentCarFamily f) { return FAMILIES[f < CONTENT_CAR_FAMILIES ? f : 0]; }

}  // namespace

bool content_car_family_named(const std::string& name, ContentCarFamily* family) {
    for (const FamilyName& f : FAMILIES)
        if (name == f.m_Name) {
            *family = f.m_Family;
            return true;
        }
    return false;
}

const char* content_car_family_name(ContentCarFamily family) { return family_of(family).m_Name; }

ContentCarShape content_car_shape(ContentCarFamily family, float length, int rows) {
    const FamilyName& f = family_of(family);
    ContentCarShape s;
    s.m_Family = family;
    s.m_Length = length;
    s.m_Width = f.m_Width;
    s.m_Height = f.m_Height;
    s.m_Lift = f.m_Lift;
    s.m_Bogies = f.m_Bogies;
    s.m_Rows = std::max(rows, 0);
    return s;
}

// ---- Drawing -----------------------------------------------------------------------------------------

namespace {

constexpr int RAMP_HIDE = CONTENT_RAMP_GREY;  // what hides the riders' covered parts (taken out after)

enum Posture : uint8_t { SIT, STAND, HANG, PRONE, SUPINE, DRIVE };

// Where one rider sits: the hip in the car's frame, which way the rider faces (degrees from
// forward, left positive) and how.
struct Seat {
    float m_F, m_L, m_U;
    float m_Yaw;
    Posture m_Posture;
};

// The materials a car is drawn in; all of them the hiding grey while riders are drawn.
struct Mats {
    ContentMaterial m_Body, m_Trim, m_Seat, m_Iron, m_Wood, m_Dark, m_Metal, m_Glass, m_Water, m_Skin, m_Cut, m_Roof;
};

// Glass and roofs hide no rider: while riders are drawn they are left out.
constexpr int RAMP_SKIP = -1;
bool skipped(const ContentMaterial& m) { return !m.m_Remap && m.m_Ramp == RAMP_SKIP; }

Mats car_mats(bool hide) {
    Mats m;
    if (hide) {
        const ContentMaterial h = content_ramp(RAMP_HIDE), skip = content_ramp(RAMP_SKIP);
        m = {h, h, h, h, h, h, h, skip, h, h, h, skip};
        return m;
    }
    m.m_Body = content_remap(1);
    m.m_Trim = content_remap(2, 1);
    m.m_Seat = content_remap(3);
    m.m_Iron = content_ramp(CONTENT_RAMP_GREY, -7);
    m.m_Wood = content_ramp(CONTENT_RAMP_EARTH, -1);
    m.m_Dark = content_ramp(CONTENT_RAMP_GREY, -9);
    m.m_Metal = content_ramp(CONTENT_RAMP_GREY, 2);
    m.m_Glass = content_ramp(CONTENT_RAMP_SKY, 1);
    m.m_Water = content_ramp(CONTENT_RAMP_WATER);
    m.m_Skin = content_ramp(CONTENT_RAMP_SKIN, 1);
    m.m_Cut = content_ramp(CONTENT_RAMP_SAND, 1);
    // A roof is most of what a car with one shows: the player's main colour paints it.
    m.m_Roof = content_remap(1);
    return m;
}

struct Car {
    ContentCanvas& m_C;
    ContentFrame m_Fr;
    const ContentCarShape& m_S;
    const ContentCarPose& m_P;
    Mats m_M;
    std::vector<Seat> m_Seats;

    float HL() const { return m_S.m_Length * 0.5f; }
    // While riders are drawn the car only hides what it covers.
    bool Hiding() const { return skipped(m_M.m_Glass); }
    float HW() const { return m_S.m_Width * 0.5f; }
    void Box(float f0, float f1, float l0, float l1, float u0, float u1, const ContentMaterial& m) {
        if (!skipped(m))
            content_solid_box(m_C, m_Fr, f0, f1, l0, l1, u0, u1, m);
    }
    void Wheel(float f, float u, float r, float l0, float l1, const ContentMaterial& m, int sides = 8) {
        if (!skipped(m))
            content_solid_wheel(m_C, m_Fr, f, u, r, l0, l1, sides, m);
    }
    void Drum(float f, float l, float u0, float u1, float r0, float r1, const ContentMaterial& m, int sides = 10) {
        if (!skipped(m))
            content_solid_drum(m_C, m_Fr, f, l, u0, u1, r0, r1, sides, m);
    }
    void Bar(ContentVec p, ContentVec q, float w, const ContentMaterial& m) {
        if (!skipped(m))
            content_solid_bar(m_C, m_Fr, p, q, w, m);
    }
    void Ball(float f, float l, float u, float r, const ContentMaterial& m) {
        content_solid_sphere(m_C, m_Fr.At(f, l, u), r, r, m);
    }
    void Loft(const std::vector<ContentVec>& lower, const std::vector<ContentVec>& upper, const ContentMaterial& m) {
        if (!skipped(m))
            content_solid_loft(m_C, m_Fr, lower, upper, m);
    }
    // The centres of `n` rows along the seating length [f0, f1], front row first.
    float Row(int row, int n, float f0, float f1) const {
        n = std::max(n, 1);
        const float pitch = (f1 - f0) / float(n);
        return f1 - pitch * (float(row) + 0.5f);
    }
    // Two seats side by side in each row, or one behind the other.
    void PairSeats(int rows, float f0, float f1, float u, float across, Posture posture, bool inline_pair = false) {
        for (int r = 0; r < rows; ++r) {
            const float f = Row(r, rows, f0, f1);
            if (inline_pair) {
                const float d = (f1 - f0) / float(std::max(rows, 1)) * 0.25f;
                m_Seats.push_back({f + d, 0, u, 0, posture});
                m_Seats.push_back({f - d, 0, u, 0, posture});
            } else {
                m_Seats.push_back({f, across, u, 0, posture});
                m_Seats.push_back({f, -across, u, 0, posture});
            }
        }
    }
    // A restraint's opening (0 closed) as an angle.
    float Open() const { return float(std::clamp(m_P.m_Restraint, 0, 3)) * 28.0f; }
};

// A slab hull between two outlines: a rectangle whose front end narrows to `nose` of the
// width over `taper` units, from u0 to u1.
void hull(Car& c, float f0, float f1, float hw, float u0, float u1, float nose, float taper, const ContentMaterial& m,
          float tail_nose = 1.0f) {
    const float t = std::min(taper, (f1 - f0) * 0.5f);
    const std::vector<ContentVec> lo = {{f1, -hw * nose, u0},      {f1 - t, -hw, u0},        {f0 + t, -hw, u0},
                                        {f0, -hw * tail_nose, u0}, {f0, hw * tail_nose, u0}, {f0 + t, hw, u0},
                                        {f1 - t, hw, u0},          {f1, hw * nose, u0}};
    std::vector<ContentVec> hi = lo;
    for (ContentVec& v : hi)
        v.m_Z = u1;
    c.Loft(lo, hi, m);
}

// An open hull: the same outline's sides as a shell `wall` thick from u0 to u1, its gunwale
// capped, its inside (walls and a floor at u0 + 1) in `inside`, so the view into it reads
// apart from the sides; riders sit down in it, not on a slab.
void open_hull(Car& c, float f0, float f1, float hw, float u0, float u1, float nose, float taper, float wall,
               const ContentMaterial& m, const ContentMaterial& inside, float tail_nose = 1.0f) {
    if (skipped(m))
        return;
    const float t = std::min(taper, (f1 - f0) * 0.5f);
    const std::vector<ContentVec> lo = {{f1, -hw * nose, u0},      {f1 - t, -hw, u0},        {f0 + t, -hw, u0},
                                        {f0, -hw * tail_nose, u0}, {f0, hw * tail_nose, u0}, {f0 + t, hw, u0},
                                        {f1 - t, hw, u0},          {f1, hw * nose, u0}};
    // The inside: the outline drawn in by the wall's thickness about its middle.
    const float fc = (f0 + f1) * 0.5f, hf = std::max((f1 - f0) * 0.5f, 1.0f);
    const float kf = std::max(hf - wall, 0.5f) / hf, kl = std::max(hw - wall, 0.5f) / std::max(hw, 1.0f);
    std::vector<ContentVec> in = lo;
    for (ContentVec& v : in)
        v = {fc + (v.m_A - fc) * kf, v.m_B * kl, u0};
    const auto at = [&](const ContentVec& v, float u) { return c.m_Fr.At(v.m_A, v.m_B, u); };
    const size_t n = lo.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        c.m_C.Quad(at(lo[i], u0), at(lo[j], u0), at(lo[j], u1), at(lo[i], u1), m);
        if (!skipped(inside))
            c.m_C.Quad(at(in[i], u0 + 1.0f), at(in[j], u0 + 1.0f), at(in[j], u1), at(in[i], u1), inside);
        c.m_C.Quad(at(lo[j], u1), at(lo[i], u1), at(in[i], u1), at(in[j], u1), m);
    }
    // The keel under it and the floor inside; a ring (nothing inside) has neither.
    if (skipped(inside))
        return;
    for (size_t i = 1; i + 1 < n; ++i)
        c.m_C.Triangle(at(lo[0], u0), at(lo[i], u0), at(lo[i + 1], u0), m);
    for (size_t i = 1; i + 1 < n; ++i)
        c.m_C.Triangle(at(in[0], u0 + 1.0f), at(in[i], u0 + 1.0f), at(in[i + 1], u0 + 1.0f), inside);
}

// A band round a hull's outside (its trim or secondary colour), a little proud of it.
void band(Car& c, float f0, float f1, float hw, float u0, float u1, float nose, float taper, const ContentMaterial& m,
          float tail_nose = 1.0f) {
    hull(c, f0 - 0.3f, f1 + 0.3f, hw + 0.35f, u0, u1, nose, taper, m, tail_nose);
}

// An open tub about the car's point: a round wall `wall` thick from u0 to u1, its rim capped,
// its inside (wall and a floor at u0 + 1) in `inside`; with `inside` skipped a ring alone.
void open_tub(Car& c, float r, float u0, float u1, float wall, const ContentMaterial& m, const ContentMaterial& inside,
              int sides) {
    if (skipped(m))
        return;
    const float ri = std::max(r - wall, 0.5f);
    const auto at = [&](float radius, float t, float u) {
        return c.m_Fr.At(radius * std::cos(t), radius * std::sin(t), u);
    };
    for (int k = 0; k < sides; ++k) {
        const float t0 = 2.0f * CONTENT_PI * float(k) / float(sides),
                    t1 = 2.0f * CONTENT_PI * float(k + 1) / float(sides);
        c.m_C.Quad(at(r, t0, u0), at(r, t1, u0), at(r, t1, u1), at(r, t0, u1), m);
        c.m_C.Quad(at(r, t0, u1), at(r, t1, u1), at(ri, t1, u1), at(ri, t0, u1), m);
        if (skipped(inside))
            continue;
        c.m_C.Quad(at(ri, t0, u0 + 1.0f), at(ri, t1, u0 + 1.0f), at(ri, t1, u1), at(ri, t0, u1), inside);
        c.m_C.Triangle(c.m_Fr.At(0, 0, u0), at(r, t1, u0), at(r, t0, u0), m);
        c.m_C.Triangle(c.m_Fr.At(0, 0, u0 + 1.0f), at(ri, t0, u0 + 1.0f), at(ri, t1, u0 + 1.0f), inside);
    }
}

// The same band round an open hull: only its outside, so it leaves the hull open.
void open_band(Car& c, float f0, float f1, float hw, float u0, float u1, float nose, float taper,
               const ContentMaterial& m, float tail_nose = 1.0f) {
    open_hull(c, f0 - 0.3f, f1 + 0.3f, hw + 0.35f, u0, u1, nose, taper, 0.4f, m, content_ramp(RAMP_SKIP), tail_nose);
}

// Bogies under the floor, or four wheels at the corners.
void running_gear(Car& c, float floor) {
    const float hl = c.HL(), hw = c.HW();
    if (c.m_S.m_Bogies) {
        for (const float f : {-hl * 0.6f, hl * 0.6f})
            c.Box(f - 2.0f, f + 2.0f, -hw + 1.0f, hw - 1.0f, floor - 3.0f, floor, c.m_M.m_Iron);
    } else {
        for (const float f : {-hl * 0.65f, hl * 0.65f})
            for (const float l : {-hw - 0.2f, hw - 1.3f})
                c.Wheel(f, floor - 1.0f, 1.8f, l, l + 1.5f, c.m_M.m_Iron, 6);
    }
}

// A lap bar over each row: a bar across the car on two arms, raised by the restraint.
void lap_bars(Car& c, int rows, float f0, float f1, float floor, const ContentMaterial& m) {
    const float hw = c.HW() - 1.5f;
    const float open = c.Open() * CONTENT_DEGREES;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        const float pf = f + 2.0f, pu = floor + 3.0f;  // the bar's pivot
        const float len = 3.5f;
        const float bf = pf - len * std::cos(open) * 0.3f + len * std::sin(open) * 0.2f;
        const float bu = pu + 1.5f + len * std::sin(open);
        c.Bar({pf, -hw, pu}, {bf, -hw, bu}, 0.8f, m);
        c.Bar({pf, hw, pu}, {bf, hw, bu}, 0.8f, m);
        c.Bar({bf, -hw, bu}, {bf, hw, bu}, 0.9f, m);
    }
}

// An open tub: floor, sides, a cowl in front and a tail; seat cushions and backs per row.
void tub(Car& c, float floor, float top, bool rounded_nose) {
    const float hl = c.HL(), hw = c.HW();
    const Mats& m = c.m_M;
    c.Box(-hl, hl - 4.0f, -hw, hw, floor, floor + 2.0f, m.m_Body);
    if (rounded_nose)
        hull(c, hl - 6.0f, hl + 1.0f, hw, floor, top - 1.0f, 0.45f, 4.0f, m.m_Body, 1.0f);
    else
        c.Box(hl - 5.0f, hl, -hw, hw, floor, top - 1.0f, m.m_Body);
    c.Box(-hl, -hl + 2.5f, -hw, hw, floor, top - 2.0f, m.m_Body);
    c.Box(-hl, hl - 4.0f, -hw, -hw + 1.5f, floor, top - 2.5f, m.m_Body);
    c.Box(-hl, hl - 4.0f, hw - 1.5f, hw, floor, top - 2.5f, m.m_Body);
    // Trim along the sides' tops.
    c.Box(-hl, hl - 4.0f, -hw - 0.3f, -hw + 1.8f, top - 2.5f, top - 1.5f, m.m_Trim);
    c.Box(-hl, hl - 4.0f, hw - 1.8f, hw + 0.3f, top - 2.5f, top - 1.5f, m.m_Trim);
}

void seats_in_rows(Car& c, int rows, float f0, float f1, float floor, float back, const ContentMaterial& m) {
    const float hw = c.HW() - 1.5f;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 2.5f, f + 1.5f, -hw, hw, floor, floor + 1.0f, m);
        c.Box(f - 3.0f, f - 1.8f, -hw, hw, floor, floor + back, m);
    }
}

// ---- The families ----

void steel(Car& c) {
    const float floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    const float f0 = -c.HL() + 2.0f, f1 = c.HL() - 5.0f;
    tub(c, floor, top, true);
    seats_in_rows(c, rows, f0, f1, floor + 2.0f, c.m_S.m_Height - 2.0f, c.m_M.m_Seat);
    lap_bars(c, rows, f0, f1, floor + 2.0f, c.m_M.m_Trim);
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 3.0f, c.m_S.m_Width * 0.24f, SIT);
}

void standup(Car& c) {
    const float floor = c.m_S.m_Lift;
    const float hl = c.HL(), hw = c.HW();
    const int rows = std::max(c.m_S.m_Rows, 1);
    const Mats& m = c.m_M;
    c.Box(-hl, hl, -hw, hw, floor, floor + 1.5f, m.m_Body);
    hull(c, hl - 5.0f, hl + 1.5f, hw, floor, floor + 3.5f, 0.4f, 3.5f, m.m_Body);
    const float f0 = -hl + 1.0f, f1 = hl - 4.0f;
    const float open = c.Open() * CONTENT_DEGREES;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        // A shoulder frame behind each rider: a post and a hoop raised by the restraint.
        for (const float l : {-hw * 0.5f, hw * 0.5f}) {
            c.Box(f - 2.5f, f - 1.5f, l - 0.6f, l + 0.6f, floor, floor + 12.0f, m.m_Seat);
            const float hu = floor + 11.0f + 3.0f * std::sin(open);
            c.Bar({f - 2.0f, l - 1.6f, hu}, {f + 1.5f, l - 1.6f, hu - 3.0f}, 0.7f, m.m_Trim);
            c.Bar({f - 2.0f, l + 1.6f, hu}, {f + 1.5f, l + 1.6f, hu - 3.0f}, 0.7f, m.m_Trim);
        }
    }
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 6.0f, hw * 0.5f, STAND);
}

void wooden(Car& c) {
    const float floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const float hl = c.HL(), hw = c.HW();
    const int rows = std::max(c.m_S.m_Rows, 1);
    const Mats& m = c.m_M;
    c.Box(-hl, hl, -hw, hw, floor, floor + 2.0f, m.m_Body);
    // Boxy: a square front, side boards of planks (the wood) with a rail on top.
    c.Box(hl - 3.0f, hl, -hw, hw, floor, top, m.m_Body);
    c.Box(-hl, -hl + 2.0f, -hw, hw, floor, top - 1.5f, m.m_Body);
    for (const float l : {-hw, hw - 1.2f}) {
        for (int k = 0; k < 3; ++k) {
            const float u0 = floor + 1.5f + float(k) * 1.8f;
            c.Box(-hl + 0.5f, hl - 3.0f, l, l + 1.2f, u0, u0 + 1.5f, m.m_Wood);
        }
        c.Box(-hl, hl - 3.0f, l - 0.2f, l + 1.4f, top - 2.0f, top - 1.0f, m.m_Trim);
    }
    const float f0 = -hl + 2.0f, f1 = hl - 3.5f;
    seats_in_rows(c, rows, f0, f1, floor + 2.0f, c.m_S.m_Height - 3.0f, m.m_Seat);
    lap_bars(c, rows, f0, f1, floor + 2.0f, m.m_Trim);
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 3.0f, c.m_S.m_Width * 0.24f, SIT);
}

// Hanging cars hang from the car's point (on the rail) down.
void suspended(Car& c) {
    const Mats& m = c.m_M;
    // The hanger and the swing: the car rolls about the rail.
    c.Box(-1.5f, 1.5f, -1.0f, 1.0f, -3.0f, 1.0f, m.m_Iron);
    c.m_Fr = c.m_Fr.Rolled(c.m_P.m_Swing);
    const float hl = c.HL(), hw = c.HW();
    const float top = c.m_S.m_Lift + c.m_S.m_Height, floor = c.m_S.m_Lift;
    // A canopy against the rail round the hanger, corner posts and an open car under it.
    hull(c, -hl, hl, hw, top, top + 1.0f, 0.6f, 3.0f, m.m_Roof, 0.6f);
    for (const float f : {-hl + 1.0f, hl - 2.0f})
        for (const float l : {-hw + 0.5f, hw - 1.5f})
            c.Box(f, f + 1.0f, l, l + 1.0f, floor + 3.0f, top, m.m_Trim);
    open_hull(c, -hl, hl, hw, floor, floor + 4.0f, 0.6f, 3.0f, 1.0f, m.m_Body, m.m_Seat, 0.6f);
    open_band(c, -hl, hl, hw, floor + 1.0f, floor + 2.0f, 0.6f, 3.0f, m.m_Trim, 0.6f);
    const int rows = std::max(c.m_S.m_Rows, 1);
    seats_in_rows(c, rows, -hl + 3.0f, hl - 2.0f, floor + 1.0f, 4.0f, m.m_Seat);
    c.PairSeats(rows, -hl + 3.0f, hl - 2.0f, floor + 2.0f, hw * 0.45f, SIT);
}

// A chassis on the rail; seats hang under it.
void under_rail_chassis(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL();
    // Wheels round the rail, a spine under it in the trim colour, the body below.
    c.Box(-hl, hl, -2.0f, 2.0f, -1.5f, 1.5f, m.m_Iron);
    c.Box(-hl - 0.5f, hl + 0.5f, -2.4f, 2.4f, -2.5f, -1.5f, m.m_Trim);
    c.Box(-hl * 0.7f, hl * 0.7f, -2.5f, 2.5f, -4.0f, -2.5f, m.m_Body);
}

void inverted(Car& c) {
    under_rail_chassis(c);
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW();
    const int rows = std::max(c.m_S.m_Rows, 1);
    const float seat_u = c.m_S.m_Lift;  // the seat pan under the rail
    const float f0 = -hl + 1.5f, f1 = hl - 1.5f;
    const float open = c.Open() * CONTENT_DEGREES;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        // Seat backs hanging from the chassis, a pan, and a collar over the shoulders.
        // The back reaches the riders' shoulders, a post up to the chassis behind it.
        // The backs, most of what shows of the car, are its body's colour.
        c.Box(f - 2.8f, f - 1.6f, -hw, hw, seat_u, seat_u + 5.0f, m.m_Body);
        c.Box(f - 2.6f, f - 1.8f, -1.0f, 1.0f, seat_u + 5.0f, -3.0f, m.m_Iron);
        c.Box(f - 2.5f, f + 1.5f, -hw, hw, seat_u - 1.0f, seat_u, m.m_Seat);
        for (const float l : {-hw * 0.5f, hw * 0.5f}) {
            const float cu = seat_u + 6.5f + 2.0f * std::sin(open);
            c.Bar({f - 1.5f, l - 1.8f, cu}, {f + 0.8f + 2.0f * std::cos(open), l - 1.8f, cu - 3.0f}, 0.7f, m.m_Trim);
            c.Bar({f - 1.5f, l + 1.8f, cu}, {f + 0.8f + 2.0f * std::cos(open), l + 1.8f, cu - 3.0f}, 0.7f, m.m_Trim);
        }
    }
    c.PairSeats(rows, f0, f1, seat_u, hw * 0.5f, HANG);
}

void flying(Car& c) {
    under_rail_chassis(c);
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW();
    const int rows = std::max(c.m_S.m_Rows, 1);
    const float u = c.m_S.m_Lift;
    const float f0 = -hl + 1.0f, f1 = hl - 1.0f;
    // Short wings off the spine: the flying car's outline.
    for (const float l : {-1.0f, 1.0f})
        c.Bar({-hl * 0.6f, l * 2.0f, -2.0f}, {-hl * 0.9f, l * (hw + 2.0f), -1.0f}, 1.2f, m.m_Trim);
    // A deep spine in the body's colour hangs from the chassis, as the upright car's stands on
    // its bogies: on iron posts alone the body showed as a thin line along the rail.
    c.Box(-hl + 1.0f, hl - 1.0f, -1.6f, 1.6f, u + 4.0f, -4.0f, m.m_Body);
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        // A back plate the riders lie against, face down, hung from the spine.
        c.Box(f - 3.5f, f + 3.0f, -hw * 0.45f, hw * 0.45f, u + 1.5f, u + 2.5f, m.m_Seat);
        c.Box(f - 0.8f, f + 0.8f, -1.0f, 1.0f, u + 2.5f, u + 4.0f, m.m_Iron);
    }
    c.PairSeats(rows, f0, f1, u, hw * 0.5f, PRONE);
}

// The flying car where its track runs the right way up: the riders lie back on the plates
// they are later turned face down on, the chassis on its bogies under them.
void flying_up(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW();
    const int rows = std::max(c.m_S.m_Rows, 1);
    const float floor = c.m_S.m_Lift;
    const float f0 = -hl + 1.0f, f1 = hl - 1.0f;
    // A deep spine between the bogies and the plates high on their posts: on a bank the far
    // rail drawn over the car crosses the spine, under the riders lying on the plates.
    constexpr float PLATE = 5.0f;
    c.Box(-hl, hl, -2.4f, 2.4f, floor - 4.5f, floor + 1.5f, m.m_Body);
    for (const float l : {-1.0f, 1.0f})
        c.Bar({-hl * 0.6f, l * 2.0f, floor + 1.0f}, {-hl * 0.9f, l * (hw + 2.0f), floor + 2.0f}, 1.2f, m.m_Trim);
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 0.8f, f + 0.8f, -1.0f, 1.0f, floor + 1.5f, floor + PLATE, m.m_Iron);
        c.Box(f - 3.5f, f + 3.0f, -hw * 0.45f, hw * 0.45f, floor + PLATE, floor + PLATE + 1.0f, m.m_Seat);
    }
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + PLATE + 1.0f, hw * 0.5f, SUPINE);
}

// The lay-down car rides on its track, whose painters draw it the right way up: a low open
// cradle, rounded at the nose, its riders lying on their backs in it, heads forward, each
// row's heads on a rest under a hoop over their shoulders.
void laydown(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    const float f0 = -hl + 1.0f, f1 = hl - 1.0f;
    open_hull(c, -hl, hl + 1.0f, hw, floor, top, 0.5f, 4.0f, 1.0f, m.m_Body, m.m_Body, 0.7f);
    open_band(c, -hl, hl + 1.0f, hw, floor + 1.0f, floor + 2.0f, 0.5f, 4.0f, m.m_Trim, 0.7f);
    const float open = c.Open() * CONTENT_DEGREES;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f + 3.5f, f + 5.5f, -hw + 1.0f, hw - 1.0f, floor + 1.0f, floor + 2.5f, m.m_Seat);
        c.Box(f - 3.0f, f + 3.5f, -hw + 2.0f, hw - 2.0f, floor + 1.0f, floor + 1.6f, m.m_Seat);
        // The hoop swings up and forward as the restraint opens.
        const float hf = f + 2.5f + 2.0f * std::sin(open), hu = top + 2.5f + 1.5f * std::sin(open);
        for (const float l : {-hw + 0.6f, hw - 0.6f})
            c.Bar({f + 2.0f, l, top}, {hf, l, hu}, 0.8f, m.m_Trim);
        c.Bar({hf, -hw + 0.6f, hu}, {hf, hw - 0.6f, hu}, 0.9f, m.m_Trim);
    }
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 2.2f, hw * 0.45f, SUPINE);
}

// The winged car rides on its track: a spine on bogies over the rails, a wing across it at
// each row and a seat on each wing, clear of the rails, the riders' feet hanging free.
void winged(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    c.Box(-hl, hl, -2.5f, 2.5f, floor, floor + 3.5f, m.m_Body);
    for (const float f : {-hl * 0.6f, hl * 0.6f})
        c.Box(f - 2.0f, f + 2.0f, -2.0f, 2.0f, floor - 2.0f, floor, m.m_Iron);
    const float u = floor + 4.0f;
    const float f0 = -hl + 1.0f, f1 = hl - 1.0f;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 1.5f, f, -hw + 1.0f, hw - 1.0f, floor + 2.0f, floor + 3.0f, m.m_Trim);
        for (const float l : {-hw + 3.0f, hw - 3.0f}) {
            c.Box(f - 2.5f, f - 1.2f, l - 2.0f, l + 2.0f, u, u + 7.0f, m.m_Seat);
            c.Box(f - 2.5f, f + 1.5f, l - 2.0f, l + 2.0f, u - 1.0f, u, m.m_Body);
        }
    }
    c.PairSeats(rows, f0, f1, u, hw - 3.0f, HANG);
}

void bobsleigh(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A sled: a pointed, curved front, low sides, runners.
    hull(c, -hl, hl - 3.0f, hw, floor, floor + 3.0f, 1.0f, 1.0f, m.m_Body, 0.9f);
    hull(c, hl - 6.0f, hl + 2.0f, hw, floor, floor + 5.0f, 0.15f, 6.0f, m.m_Body);
    c.Box(-hl, hl - 3.0f, -hw - 0.2f, -hw + 1.0f, floor + 3.0f, floor + 4.0f, m.m_Trim);
    c.Box(-hl, hl - 3.0f, hw - 1.0f, hw + 0.2f, floor + 3.0f, floor + 4.0f, m.m_Trim);
    band(c, -hl, hl - 3.0f, hw, floor + 1.0f, floor + 2.0f, 1.0f, 1.0f, m.m_Seat, 0.9f);
    c.Box(-hl + 0.5f, hl - 4.0f, -hw + 1.0f, hw - 1.0f, floor + 0.5f, floor + 1.5f, m.m_Seat);
    for (const float l : {-hw + 1.0f, hw - 2.0f})
        c.Box(-hl - 1.0f, hl, l, l + 1.0f, floor - 1.5f, floor, m.m_Iron);
    c.PairSeats(rows, -hl + 1.0f, hl - 4.0f, floor + 1.5f, 0, SIT, true);
}

void mine(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A wagon of planks in an iron frame, flared a little.
    c.Box(-hl, hl, -hw, hw, floor, floor + 1.5f, m.m_Iron);
    for (int k = 0; k < 3; ++k) {
        const float u0 = floor + 1.5f + float(k) * 1.8f;
        c.Box(-hl, hl, -hw, -hw + 1.2f, u0, u0 + 1.6f, m.m_Wood);
        c.Box(-hl, hl, hw - 1.2f, hw, u0, u0 + 1.6f, m.m_Wood);
        c.Box(hl - 1.2f, hl, -hw, hw, u0, u0 + 1.6f, m.m_Wood);
        c.Box(-hl, -hl + 1.2f, -hw, hw, u0, u0 + 1.6f, m.m_Wood);
    }
    for (const float f : {-hl, hl - 1.2f})
        c.Box(f, f + 1.2f, -hw - 0.3f, hw + 0.3f, floor, top, m.m_Body);
    open_band(c, -hl, hl, hw, top - 1.0f, top, 1.0f, 0.1f, m.m_Trim);
    // Straps in the body's colour up the sides, so the player's main colour is most of the
    // wagon and not its ends alone.
    for (const float f : {-hl * 0.4f, hl * 0.4f})
        for (const float l : {-hw - 0.3f, hw - 0.9f})
            c.Box(f - 1.2f, f + 1.2f, l, l + 1.2f, floor, top, m.m_Body);
    band(c, -hl, hl, hw, floor, floor + 1.2f, 1.0f, 0.1f, m.m_Seat);
    seats_in_rows(c, rows, -hl + 2.0f, hl - 1.5f, floor + 1.5f, 4.0f, m.m_Seat);
    for (const float f : {-hl * 0.6f, hl * 0.6f})
        for (const float l : {-hw - 0.5f, hw - 0.7f})
            c.Wheel(f, floor - 1.2f, 2.0f, l, l + 1.2f, m.m_Iron, 8);
    c.PairSeats(rows, -hl + 2.0f, hl - 1.5f, floor + 2.5f, hw * 0.45f, SIT);
}

void mine_engine(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    // An engine: a boxy hood in front with a stack, a cab behind with a roof, a cow-catcher.
    c.Box(-hl, hl, -hw, hw, floor, floor + 2.0f, m.m_Iron);
    c.Box(-1.0f, hl - 1.0f, -hw + 1.5f, hw - 1.5f, floor + 2.0f, floor + 7.0f, m.m_Body);
    c.Drum(hl - 3.5f, 0, floor + 7.0f, floor + 11.0f, 1.3f, 1.8f, m.m_Dark, 8);
    c.Box(-hl, -1.0f, -hw, hw, floor + 2.0f, floor + 4.0f, m.m_Body);
    for (const float f : {-hl + 0.5f, -1.8f})
        for (const float l : {-hw + 0.5f, hw - 1.3f})
            c.Box(f, f + 0.8f, l, l + 0.8f, floor + 4.0f, floor + 10.0f, m.m_Iron);
    c.Box(-hl - 0.5f, -0.5f, -hw - 0.5f, hw + 0.5f, floor + 10.0f, floor + 11.0f, m.m_Roof);
    hull(c, hl, hl + 2.5f, hw, floor - 1.0f, floor + 1.0f, 0.2f, 2.5f, m.m_Trim);
    band(c, -hl, hl, hw, floor, floor + 2.0f, 1.0f, 0.1f, m.m_Seat);
    band(c, -1.0f, hl - 1.0f, hw - 1.5f, floor + 5.5f, floor + 6.5f, 1.0f, 0.1f, m.m_Trim);
    for (const float f : {-hl * 0.6f, hl * 0.6f})
        for (const float l : {-hw - 0.5f, hw - 0.7f})
            c.Wheel(f, floor - 1.2f, 2.0f, l, l + 1.2f, m.m_Iron, 8);
    c.PairSeats(1, -hl + 1.0f, -1.0f, floor + 2.5f, hw * 0.45f, SIT);
}

void mouse(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A single square car with rounded corners, big bumpers and a high front.
    hull(c, -hl, hl, hw, floor, floor + 3.0f, 0.7f, 2.0f, m.m_Body, 0.7f);
    hull(c, hl - 4.0f, hl, hw, floor + 3.0f, top, 0.7f, 2.0f, m.m_Body);
    c.Box(-hl, -hl + 2.0f, -hw + 1.0f, hw - 1.0f, floor + 3.0f, top - 2.0f, m.m_Body);
    for (const float l : {-hw, hw - 1.5f})
        c.Box(-hl + 1.0f, hl - 3.0f, l, l + 1.5f, floor + 3.0f, top - 2.5f, m.m_Body);
    c.Box(hl - 0.5f, hl + 1.5f, -hw + 0.5f, hw - 0.5f, floor + 0.5f, floor + 2.5f, m.m_Trim);
    c.Box(-hl - 1.5f, -hl + 0.5f, -hw + 0.5f, hw - 0.5f, floor + 0.5f, floor + 2.5f, m.m_Trim);
    const float f0 = -hl + 2.0f, f1 = hl - 4.0f;
    seats_in_rows(c, rows, f0, f1, floor + 2.0f, 5.0f, m.m_Seat);
    lap_bars(c, rows, f0, f1, floor + 2.0f, m.m_Trim);
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 3.0f, hw * 0.45f, SIT);
}

void spinning(Car& c) {
    const Mats& m = c.m_M;
    const float floor = c.m_S.m_Lift, r = c.m_S.m_Width * 0.5f;
    // A turntable on the chassis, and a round tub turning on it.
    // Round all through, so a heading less the spin looks the same on level track.
    c.Drum(0, 0, floor - 2.5f, floor - 0.5f, r * 0.5f, r * 0.5f, m.m_Iron, 16);
    c.Drum(0, 0, floor - 0.5f, floor + 0.5f, r * 0.8f, r * 0.8f, m.m_Seat, 16);
    c.m_Fr = c.m_Fr.Yawed(float(c.m_P.m_Spin) * 360.0f / 32.0f);
    // Open: the riders sit down inside its wall, on a floor in the seats' colour.
    open_tub(c, r, floor + 0.5f, floor + 5.5f, 1.2f, m.m_Body, m.m_Seat, 14);
    open_tub(c, r + 0.3f, floor + 2.0f, floor + 3.2f, 0.3f, m.m_Seat, content_ramp(RAMP_SKIP), 14);
    open_tub(c, r + 0.3f, floor + 5.5f, floor + 6.5f, 1.5f, m.m_Trim, content_ramp(RAMP_SKIP), 14);
    // Seats back to back in the middle, facing out in pairs.
    const int rows = std::max(c.m_S.m_Rows, 1);
    for (int k = 0; k < rows; ++k) {
        const float yaw = float(k) * 360.0f / float(rows);
        const ContentFrame back = c.m_Fr.Yawed(yaw);
        content_solid_box(c.m_C, back, -1.5f, -0.5f, -r * 0.6f, r * 0.6f, floor + 0.5f, floor + 6.0f, m.m_Body);
        for (const float l : {-r * 0.3f, r * 0.3f}) {
            const float a = yaw * CONTENT_DEGREES;
            c.m_Seats.push_back(
                {1.5f * std::cos(a) - l * std::sin(a), 1.5f * std::sin(a) + l * std::cos(a), floor + 1.5f, yaw, SIT});
        }
    }
}

void launched(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // Low sleek sides, a long wedge nose, high seat backs with head rests.
    c.Box(-hl, hl - 5.0f, -hw, hw, floor, floor + 2.0f, m.m_Body);
    hull(c, hl - 6.0f, hl + 3.0f, hw, floor, floor + 4.0f, 0.25f, 7.0f, m.m_Body);
    for (const float l : {-hw, hw - 1.3f})
        c.Box(-hl, hl - 5.0f, l, l + 1.3f, floor, floor + 3.5f, m.m_Body);
    c.Box(-hl - 0.5f, hl - 4.0f, -hw - 0.3f, hw + 0.3f, floor - 0.5f, floor + 0.5f, m.m_Trim);
    const float f0 = -hl + 1.5f, f1 = hl - 5.0f;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 2.5f, f + 1.5f, -hw + 1.3f, hw - 1.3f, floor + 2.0f, floor + 3.0f, m.m_Seat);
        c.Box(f - 3.2f, f - 2.0f, -hw + 1.3f, hw - 1.3f, floor + 2.0f, floor + 8.0f, m.m_Seat);
        for (const float l : {-hw * 0.48f, hw * 0.48f})
            for (const float side : {-2.2f, 1.4f})
                c.Box(f - 3.2f, f - 2.0f, l + side, l + side + 0.8f, floor + 8.0f, floor + 11.0f, m.m_Trim);
    }
    lap_bars(c, rows, f0, f1, floor + 2.0f, m.m_Trim);
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 3.0f, hw * 0.48f, SIT);
}

void shuttle(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // Tall rounded sides like a bullet, a fin on the tail and a roll hoop behind each row.
    hull(c, -hl, hl + 1.0f, hw, floor, floor + 5.0f, 0.6f, 5.0f, m.m_Body, 0.8f);
    band(c, -hl, hl + 1.0f, hw, floor + 3.0f, floor + 4.0f, 0.6f, 5.0f, m.m_Trim, 0.8f);
    c.Box(-hl, -hl + 4.0f, -0.6f, 0.6f, floor + 5.0f, top + 5.0f, m.m_Trim);
    const float f0 = -hl + 3.0f, f1 = hl - 3.0f;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 2.5f, f + 1.5f, -hw + 1.0f, hw - 1.0f, floor + 2.0f, floor + 3.0f, m.m_Seat);
        c.Box(f - 3.0f, f - 2.0f, -hw + 1.0f, hw - 1.0f, floor + 3.0f, top + 1.0f, m.m_Seat);
        c.Bar({f - 3.5f, -hw + 0.5f, floor + 5.0f}, {f - 3.5f, -hw + 0.5f, top + 3.0f}, 0.8f, m.m_Trim);
        c.Bar({f - 3.5f, hw - 0.5f, floor + 5.0f}, {f - 3.5f, hw - 0.5f, top + 3.0f}, 0.8f, m.m_Trim);
        c.Bar({f - 3.5f, -hw + 0.5f, top + 3.0f}, {f - 3.5f, hw - 0.5f, top + 3.0f}, 0.8f, m.m_Trim);
    }
    lap_bars(c, rows, f0, f1, floor + 2.0f, m.m_Trim);
    running_gear(c, floor);
    c.PairSeats(rows, f0, f1, floor + 3.0f, hw * 0.45f, SIT);
}

void tall(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // Wide and floorless: a beam across the track carrying a row of four seats; the riders'
    // feet hang free.
    c.Box(-hl * 0.5f, hl * 0.5f, -3.0f, 3.0f, floor - 2.5f, floor + 1.0f, m.m_Iron);
    hull(c, hl - 3.0f, hl + 2.5f, 4.0f, floor - 1.0f, floor + 2.0f, 0.3f, 3.0f, m.m_Body);
    for (int r = 0; r < (rows + 1) / 2; ++r) {
        const float f = c.Row(r, (rows + 1) / 2, -hl + 1.0f, hl - 2.0f);
        c.Box(f - 1.5f, f + 1.5f, -hw, hw, floor + 1.0f, floor + 3.0f, m.m_Seat);
        for (int k = 0; k < 4; ++k) {
            const float l = -hw * 0.75f + float(k) * hw * 0.5f;
            // The seat backs, most of what shows of the car, are its body's colour.
            c.Box(f - 2.2f, f - 1.2f, l - 1.8f, l + 1.8f, floor + 3.0f, floor + 8.5f, m.m_Body);
            c.m_Seats.push_back({f, l, floor + 4.0f, 0, HANG});
        }
    }
    lap_bars(c, (rows + 1) / 2, -hl + 1.0f, hl - 2.0f, floor + 3.0f, m.m_Trim);
    running_gear(c, floor - 2.0f);
}

void waterboat(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A boat's hull, pointed at the bow, with a gunwale; coaster bogies under it.
    hull(c, -hl, hl, hw, floor - 1.0f, floor + 1.5f, 0.2f, 7.0f, m.m_Body, 0.75f);
    open_hull(c, -hl, hl, hw, floor + 1.5f, top - 2.0f, 0.25f, 7.0f, 1.2f, m.m_Body, m.m_Wood, 0.8f);
    open_hull(c, -hl - 0.3f, hl + 0.3f, hw + 0.4f, top - 2.0f, top - 1.0f, 0.25f, 7.0f, 1.6f, m.m_Trim,
              content_ramp(RAMP_SKIP), 0.8f);
    band(c, -hl, hl, hw, floor, floor + 1.2f, 0.22f, 7.0f, m.m_Seat, 0.78f);
    const float f0 = -hl + 2.0f, f1 = hl - 6.0f;
    seats_in_rows(c, rows, f0, f1, floor + 1.5f, 4.0f, m.m_Seat);
    running_gear(c, floor - 1.0f);
    c.PairSeats(rows, f0, f1, floor + 2.5f, hw * 0.42f, SIT);
}

void raft(Car& c) {
    const Mats& m = c.m_M;
    const float floor = c.m_S.m_Lift, r = c.m_S.m_Width * 0.5f;
    // A round raft: a fat ring round a floor, seats round the inside facing the middle.
    c.m_Fr = c.m_Fr.Yawed(float(c.m_P.m_Spin) * 360.0f / 32.0f);
    c.Drum(0, 0, floor - 1.0f, floor, r - 1.0f, r - 1.0f, m.m_Dark, 12);
    for (int k = 0; k < 12; ++k) {
        const float a0 = float(k) * 2.0f * CONTENT_PI / 12.0f, a1 = float(k + 1) * 2.0f * CONTENT_PI / 12.0f;
        c.Bar({r * std::cos(a0), r * std::sin(a0), floor + 1.5f}, {r * std::cos(a1), r * std::sin(a1), floor + 1.5f},
              3.0f, k % 2 ? m.m_Body : m.m_Trim);
    }
    const int seats = std::max(c.m_S.m_Rows, 1) * 2;
    for (int k = 0; k < seats; ++k) {
        const float a = float(k) * 2.0f * CONTENT_PI / float(seats);
        const float sf = (r - 3.0f) * std::cos(a), sl = (r - 3.0f) * std::sin(a);
        c.Box(sf - 1.5f, sf + 1.5f, sl - 1.5f, sl + 1.5f, floor, floor + 1.2f, m.m_Seat);
        c.m_Seats.push_back({(r - 3.0f) * std::cos(a), (r - 3.0f) * std::sin(a), floor + 1.0f,
                             float(k) * 360.0f / float(seats) + 180.0f, SIT});
    }
}

void log(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A hollowed log: a round trunk along its length, bark outside, opened along its top where
    // the riders sit in line; its ends round cut faces with the rings of the wood.
    const ContentMaterial bark = m.m_Wood, cut = m.m_Cut;
    const float rv = hw * 0.8f, uc = floor - 1.0f + rv;  // the trunk is a little flattened
    constexpr int STEPS = 20;
    constexpr float OPEN = 60.0f * CONTENT_DEGREES;  // the opening each side of the top
    const auto ring = [&](float r, float s, int k) {
        const float a = CONTENT_PI * 0.5f + OPEN + float(k) * (2.0f * CONTENT_PI - 2.0f * OPEN) / float(STEPS);
        return ContentVec{0, r * std::cos(a), uc + r * s * std::sin(a)};
    };
    // Ridges of darker bark along the trunk.
    const ContentMaterial ridge = c.Hiding() ? bark : content_ramp(CONTENT_RAMP_EARTH, -4);
    if (!skipped(bark))
        for (int k = 0; k < STEPS; ++k) {
            const ContentVec p = ring(hw, 0.8f, k), q = ring(hw, 0.8f, k + 1);
            c.m_C.Quad(c.m_Fr.At(-hl, p.m_B, p.m_Z), c.m_Fr.At(hl, p.m_B, p.m_Z), c.m_Fr.At(hl, q.m_B, q.m_Z),
                       c.m_Fr.At(-hl, q.m_B, q.m_Z), k % 3 == 1 ? ridge : bark);
        }
    // The cut ends: round faces closing the trunk, a darker heart ring on each.
    const ContentMaterial heart = c.Hiding() ? cut : content_ramp(CONTENT_RAMP_SAND, -2);
    for (const float f : {-hl - 0.2f, hl + 0.2f})
        for (int k = 0; k < STEPS && !skipped(cut); ++k) {
            const ContentVec p = ring(hw, 0.8f, k), q = ring(hw, 0.8f, k + 1);
            c.m_C.Triangle(c.m_Fr.At(f, 0, uc), c.m_Fr.At(f, p.m_B, p.m_Z), c.m_Fr.At(f, q.m_B, q.m_Z), cut);
            const float g = f + (f > 0 ? 0.15f : -0.15f);
            const ContentVec p2 = ring(hw * 0.55f, 0.8f, k), q2 = ring(hw * 0.55f, 0.8f, k + 1);
            const ContentVec p3 = ring(hw * 0.4f, 0.8f, k), q3 = ring(hw * 0.4f, 0.8f, k + 1);
            c.m_C.Quad(c.m_Fr.At(g, p2.m_B, p2.m_Z), c.m_Fr.At(g, q2.m_B, q2.m_Z), c.m_Fr.At(g, q3.m_B, q3.m_Z),
                       c.m_Fr.At(g, p3.m_B, p3.m_Z), heart);
        }
    // A painted rim along the opening's edges and bands round the trunk (the player's colours).
    for (const int k : {0, STEPS}) {
        const ContentVec p = ring(hw, 0.8f, k);
        c.Box(-hl + 0.5f, hl - 0.5f, p.m_B - 0.8f, p.m_B + 0.8f, p.m_Z - 0.2f, p.m_Z + 0.8f, m.m_Body);
    }
    // The bands are broad: the channel hides the trunk's lower half.
    for (const float f : {-hl * 0.55f, hl * 0.55f})
        for (int k = 0; k < STEPS && !skipped(m.m_Trim); ++k) {
            const ContentVec p = ring(hw + 0.35f, 0.8f, k), q = ring(hw + 0.35f, 0.8f, k + 1);
            c.m_C.Quad(c.m_Fr.At(f - 1.4f, p.m_B, p.m_Z), c.m_Fr.At(f + 1.4f, p.m_B, p.m_Z),
                       c.m_Fr.At(f + 1.4f, q.m_B, q.m_Z), c.m_Fr.At(f - 1.4f, q.m_B, q.m_Z), m.m_Trim);
        }
    // Cushions in a line down the hollow.
    for (int r = 0; r < 2 * rows; ++r) {
        const float f = c.Row(r, 2 * rows, -hl + 1.5f, hl - 1.5f);
        c.Box(f - 1.5f, f + 1.0f, -hw + 2.0f, hw - 2.0f, floor + 0.5f, floor + 2.5f, m.m_Seat);
        c.Box(f - 1.8f, f - 1.0f, -hw + 2.0f, hw - 2.0f, floor + 1.5f, floor + 5.0f, m.m_Seat);
    }
    c.PairSeats(rows, -hl + 1.5f, hl - 1.5f, floor + 2.5f, 0, SIT, true);
}

void splash(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // An open boat whose bow sweeps up high, a flat stern.
    open_hull(c, -hl, hl - 4.0f, hw, floor - 1.0f, top - 3.0f, 1.0f, 1.0f, 1.2f, m.m_Body, m.m_Wood, 0.85f);
    hull(c, hl - 7.0f, hl + 1.0f, hw, floor, top - 1.0f, 0.15f, 7.0f, m.m_Body);
    open_hull(c, -hl - 0.3f, hl - 4.0f, hw + 0.3f, top - 3.0f, top - 2.0f, 1.0f, 1.0f, 1.5f, m.m_Trim,
              content_ramp(RAMP_SKIP), 0.85f);
    open_band(c, -hl, hl - 6.0f, hw, floor + 2.0f, floor + 3.2f, 1.0f, 1.0f, m.m_Seat, 0.85f);
    const float f0 = -hl + 1.5f, f1 = hl - 6.0f;
    seats_in_rows(c, rows, f0, f1, floor + 0.5f, 5.5f, m.m_Seat);
    c.PairSeats(rows, f0, f1, floor + 1.5f, hw * 0.42f, SIT);
}

void canal(Car& c, bool oars) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A long open boat pointed at both ends, thwarts across it.
    // Open inside: the riders sit down on the thwarts below the gunwale, which shows as a
    // rim in the trim colour all round.
    const float gunwale = floor + 3.0f;
    open_hull(c, -hl, hl, hw, floor - 1.0f, gunwale, 0.2f, std::min(6.0f, hl), 1.2f, m.m_Body, m.m_Wood, 0.2f);
    open_hull(c, -hl - 0.3f, hl + 0.3f, hw + 0.3f, gunwale, gunwale + 0.8f, 0.2f, std::min(6.0f, hl), 0.9f, m.m_Trim,
              content_ramp(RAMP_SKIP), 0.2f);
    open_band(c, -hl + 1.0f, hl - 1.0f, hw, floor, floor + 1.2f, 0.25f, std::min(5.0f, hl - 1.0f), m.m_Seat, 0.25f);
    const float f0 = -hl + 3.0f, f1 = hl - 3.0f;
    for (int r = 0; r < rows; ++r) {
        const float f = c.Row(r, rows, f0, f1);
        c.Box(f - 1.5f, f + 1.0f, -hw + 1.0f, hw - 1.0f, floor + 1.0f, floor + 2.0f, m.m_Wood);
    }
    if (oars)
        for (const float l : {-1.0f, 1.0f})
            c.Bar({0, l * (hw - 0.5f), gunwale + 1.0f}, {-4.0f, l * (hw + 5.0f), floor - 1.0f}, 0.8f, m.m_Wood);
    c.PairSeats(rows, f0, f1, floor + 2.0f, hw * 0.4f, SIT);
}

void kart(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    // A low kart: a tray, a nose, side pods, fat wheels, the driver low down.
    c.Box(-hl, hl - 2.0f, -hw + 1.5f, hw - 1.5f, floor, floor + 1.0f, m.m_Iron);
    hull(c, hl - 4.0f, hl + 1.0f, hw - 1.0f, floor + 0.5f, floor + 2.5f, 0.5f, 3.0f, m.m_Body);
    for (const float l : {-hw + 1.5f, hw - 3.0f}) {
        c.Box(-hl + 2.0f, hl - 4.0f, l, l + 1.5f, floor + 0.5f, floor + 2.5f, m.m_Body);
        c.Box(-hl + 2.0f, hl - 4.0f, l - 0.2f, l + 1.7f, floor + 2.5f, floor + 3.0f, m.m_Trim);
    }
    c.Box(-hl + 1.0f, -hl + 4.0f, -hw + 2.0f, hw - 2.0f, floor + 1.0f, floor + 4.0f, m.m_Seat);
    c.Box(hl - 5.0f, hl - 4.0f, -1.5f, 1.5f, floor + 2.5f, floor + 4.0f, m.m_Dark);
    for (const float f : {-hl + 1.5f, hl - 2.0f})
        for (const float l : {-hw, hw - 2.0f})
            c.Wheel(f, floor + 0.5f, 1.8f, l, l + 2.0f, m.m_Dark, 8);
    c.m_Seats.push_back({-hl + 4.0f, 0, floor + 1.0f, 0, DRIVE});
}

void vintage(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A long bonnet with a radiator, mudguards over spoked wheels, a windscreen and seats.
    c.Box(-hl, hl, -hw + 1.0f, hw - 1.0f, floor, floor + 1.5f, m.m_Dark);
    c.Box(hl * 0.2f, hl - 1.0f, -hw + 2.0f, hw - 2.0f, floor + 1.5f, floor + 5.5f, m.m_Body);
    c.Box(hl - 1.0f, hl, -hw + 2.0f, hw - 2.0f, floor + 1.0f, floor + 6.0f, m.m_Metal);
    c.Box(-hl, hl * 0.2f, -hw + 1.0f, hw - 1.0f, floor + 1.5f, floor + 4.5f, m.m_Body);
    c.Box(hl * 0.2f - 0.6f, hl * 0.2f, -hw + 1.5f, hw - 1.5f, floor + 5.0f, floor + 8.5f, m.m_Glass);
    seats_in_rows(c, rows, -hl + 1.0f, hl * 0.2f - 0.5f, floor + 1.5f, 5.0f, m.m_Seat);
    for (const float f : {-hl * 0.6f, hl * 0.65f})
        for (const float l : {-hw - 0.5f, hw - 0.7f}) {
            c.Wheel(f, floor + 0.5f, 2.4f, l, l + 1.2f, m.m_Dark, 10);
            c.Wheel(f, floor + 0.5f, 1.1f, l - 0.1f, l + 1.3f, m.m_Metal, 6);
            c.Box(f - 2.6f, f + 2.6f, l - 0.2f, l + 1.4f, floor + 2.6f, floor + 3.2f, m.m_Trim);
        }
    c.PairSeats(rows, -hl + 1.0f, hl * 0.2f - 0.5f, floor + 2.5f, hw * 0.4f, SIT);
}

void racer(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    // A racing car: a long thin nose, a cockpit behind, a wing at the back, open wheels.
    hull(c, -hl + 2.0f, hl + 1.0f, hw * 0.45f, floor, floor + 3.0f, 0.3f, hl, m.m_Body, 0.8f);
    c.Box(-hl + 0.5f, -hl + 2.5f, -hw + 0.5f, hw - 0.5f, floor + 4.0f, floor + 5.0f, m.m_Trim);
    for (const float l : {-2.0f, 1.5f})
        c.Box(-hl + 1.0f, -hl + 2.0f, l, l + 0.5f, floor + 2.5f, floor + 4.0f, m.m_Trim);
    c.Box(hl - 1.0f, hl + 1.0f, -hw + 0.5f, hw - 0.5f, floor + 0.3f, floor + 1.0f, m.m_Trim);
    band(c, -3.0f, 1.5f, hw * 0.45f, floor + 3.0f, floor + 3.8f, 1.0f, 0.1f, m.m_Seat);
    for (const float f : {-hl + 3.0f, hl - 3.5f})
        for (const float l : {-hw, hw - 2.0f})
            c.Wheel(f, floor + 1.0f, 2.0f, l, l + 2.0f, m.m_Dark, 8);
    c.m_Seats.push_back({-1.0f, 0, floor + 1.0f, 0, DRIVE});
}

void locomotive(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    // An engine: a round boiler in front with a chimney and a dome, a cab with a roof
    // behind, a buffer beam, big wheels.
    c.Box(-hl, hl, -hw + 0.5f, hw - 0.5f, floor, floor + 1.5f, m.m_Dark);
    c.Box(hl - 0.5f, hl + 0.5f, -hw, hw, floor, floor + 2.5f, m.m_Trim);
    const float r = hw - 1.5f;
    content_solid_wheel(c.m_C, c.m_Fr.Yawed(90.0f), 0, floor + 2.0f + r, r, -hl + 0.5f + hl * 0.2f, hl - 0.5f, 10,
                        m.m_Body);
    c.Drum(hl - 3.0f, 0, floor + 2.0f + 2.0f * r - 0.5f, floor + 2.0f + 2.0f * r + 4.0f, 1.2f, 1.6f, m.m_Dark, 8);
    c.Drum(0, 0, floor + 2.0f + 2.0f * r - 0.5f, floor + 2.0f + 2.0f * r + 1.5f, 1.3f, 0.8f, m.m_Trim, 8);
    const float cab = -hl + hl * 0.6f;
    c.Box(-hl, cab, -hw, hw, floor + 1.5f, floor + 8.0f, m.m_Body);
    for (const float l : {-hw, hw - 1.0f})
        c.Box(-hl, -hl + 1.0f, l, l + 1.0f, floor + 8.0f, floor + 12.0f, m.m_Body);
    c.Box(-hl - 0.5f, cab + 0.5f, -hw - 0.5f, hw + 0.5f, floor + 12.0f, floor + 13.0f, m.m_Roof);
    band(c, -hl, hl, hw - 0.5f, floor + 0.5f, floor + 1.5f, 1.0f, 0.1f, m.m_Seat);
    band(c, -hl, cab, hw, floor + 6.5f, floor + 7.5f, 1.0f, 0.1f, m.m_Trim);
    for (const float f : {-hl * 0.55f, 0.0f, hl * 0.55f})
        for (const float l : {-hw - 0.3f, hw - 0.9f})
            c.Wheel(f, floor + 0.5f, 2.3f, l, l + 1.2f, m.m_Iron, 10);
    c.m_Seats.push_back({(-hl + cab) * 0.5f, 0, floor + 3.5f, 0, STAND});
    c.m_Seats.push_back({(-hl + cab) * 0.5f - 1.5f, 1.5f, floor + 3.5f, 0, STAND});
}

void carriage(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // An open carriage: a floor, low sides, benches, a roof on corner posts.
    c.Box(-hl, hl, -hw, hw, floor, floor + 1.5f, m.m_Dark);
    for (const float l : {-hw, hw - 1.0f})
        c.Box(-hl, hl, l, l + 1.0f, floor + 1.5f, floor + 4.5f, m.m_Body);
    for (const float f : {-hl, hl - 1.0f})
        c.Box(f, f + 1.0f, -hw, hw, floor + 1.5f, floor + 4.5f, m.m_Body);
    for (const float f : {-hl, hl - 1.0f})
        for (const float l : {-hw, hw - 1.0f})
            c.Box(f, f + 1.0f, l, l + 1.0f, floor + 4.5f, top - 1.0f, m.m_Trim);
    c.Box(-hl - 0.5f, hl + 0.5f, -hw - 0.5f, hw + 0.5f, top - 1.0f, top, m.m_Roof);
    band(c, -hl, hl, hw, floor + 3.0f, floor + 4.0f, 1.0f, 0.1f, m.m_Seat);
    seats_in_rows(c, rows, -hl + 1.5f, hl - 1.0f, floor + 1.5f, 4.0f, m.m_Seat);
    for (const float f : {-hl * 0.6f, hl * 0.6f})
        for (const float l : {-hw - 0.3f, hw - 0.9f})
            c.Wheel(f, floor, 1.6f, l, l + 1.2f, m.m_Iron, 8);
    c.PairSeats(rows, -hl + 1.5f, hl - 1.0f, floor + 2.5f, hw * 0.42f, SIT);
}

void monorail(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // A streamlined car astride the beam: skirts down its sides, a band of windows, a
    // rounded roof and nose.
    for (const float l : {-3.0f, 2.0f})
        c.Box(-hl + 2.0f, hl - 2.0f, l, l + 1.0f, floor - 4.0f, floor, m.m_Trim);
    hull(c, -hl, hl, hw, floor, floor + 5.0f, 0.5f, 4.0f, m.m_Body, 0.5f);
    hull(c, -hl + 0.5f, hl - 0.5f, hw - 0.3f, floor + 5.0f, floor + 9.0f, 0.45f, 4.0f, m.m_Glass, 0.45f);
    hull(c, -hl + 1.0f, hl - 1.0f, hw - 0.8f, floor + 9.0f, top, 0.4f, 4.0f, c.Hiding() ? m.m_Roof : m.m_Body, 0.4f);
    band(c, -hl, hl, hw, floor + 4.0f, floor + 5.0f, 0.5f, 4.0f, m.m_Trim, 0.5f);
    band(c, -hl, hl, hw, floor + 1.0f, floor + 2.0f, 0.5f, 4.0f, m.m_Seat, 0.5f);
    c.PairSeats(rows, -hl + 2.0f, hl - 2.0f, floor + 1.5f, hw * 0.42f, SIT);
}

// How far in towards the chairlift's middle line its rope runs from a chair's point: the
// chairs' runs carry them beside the line (the outward and the return run either side of it),
// the ropes lie nearer it.
float chair_to_rope() {
    static const float s_In = [] {
        if (vehicle_motion_data_get(0, 0).m_Count == 0)
            track_data_init_motion();
        const VehicleMotionRun run = vehicle_motion_data_get(1, 0);
        VehicleMotionPoint p{};
        if (!vehicle_motion_point(run, run.m_Count / 2, p))
            return 0.0f;
        const std::vector<ContentTrackRail> ropes = content_track_model_rails(content_track_style(18));
        const float rope = ropes.empty() ? 0.0f : std::fabs(ropes[0].m_Across);
        return std::max(0.0f, std::fabs(float(p.m_Y) - 16.0f) - rope);
    }();
    return s_In;
}

void chair(Car& c) {
    const Mats& m = c.m_M;
    const float hw = c.HW(), seat = c.m_S.m_Lift;
    // The chair hangs under its rope, not under its point beside it: it hung off the rope's
    // side, over the station's platform edge in some views.
    c.m_Fr = c.m_Fr.Moved(0, chair_to_rope(), 0);
    // A grip on the cable, a hanger down and back, a bench with a back and a foot bar. The
    // hanger is the trim: a foot bar alone showed the second colour in a few pixels.
    c.Box(-1.5f, 1.5f, -1.0f, 1.0f, -2.0f, 1.0f, m.m_Iron);
    c.m_Fr = c.m_Fr.Rolled(c.m_P.m_Swing);
    c.Bar({0, 0, -1.0f}, {0, 0, seat + 10.0f}, 0.8f, m.m_Trim);
    c.Bar({0, -hw, seat + 10.0f}, {0, hw, seat + 10.0f}, 0.8f, m.m_Trim);
    for (const float l : {-hw, hw})
        c.Bar({0, l, seat + 10.0f}, {-2.0f, l, seat}, 0.8f, m.m_Trim);
    c.Box(-2.0f, 2.0f, -hw, hw, seat - 1.0f, seat, m.m_Seat);
    c.Box(-3.2f, -1.5f, -hw, hw, seat, seat + 5.5f, m.m_Body);
    c.Bar({3.5f, -hw, seat - 3.0f}, {3.5f, hw, seat - 3.0f}, 0.7f, m.m_Trim);
    c.PairSeats(1, -1.0f, 1.0f, seat, hw * 0.45f, HANG);
}

void skyrail(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), top = c.m_S.m_Lift + c.m_S.m_Height, floor = c.m_S.m_Lift;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // Wheels on the rail, a hanger, and a cabin with windows all round under it.
    c.Box(-hl * 0.5f, hl * 0.5f, -1.5f, 1.5f, -2.5f, 1.5f, m.m_Iron);
    c.Box(-1.0f, 1.0f, -0.8f, 0.8f, top, -2.5f, m.m_Iron);
    hull(c, -hl, hl, hw, floor, floor + 4.0f, 0.55f, 3.0f, m.m_Trim, 0.55f);
    hull(c, -hl, hl, hw, floor + 4.0f, top - 2.0f, 0.55f, 3.0f, m.m_Glass, 0.55f);
    hull(c, -hl, hl, hw, top - 2.0f, top, 0.55f, 3.0f, m.m_Roof, 0.55f);
    band(c, -hl, hl, hw, floor + 1.0f, floor + 2.0f, 0.55f, 3.0f, m.m_Seat, 0.55f);
    c.PairSeats(rows, -hl + 2.0f, hl - 2.0f, floor + 1.0f, hw * 0.42f, SIT);
}

void cart(Car& c) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    const int rows = std::max(c.m_S.m_Rows, 1);
    // An electric cart: a short rounded front, a bench, a canopy on four posts.
    c.Box(-hl, hl, -hw, hw, floor, floor + 2.0f, m.m_Body);
    hull(c, hl - 4.0f, hl + 0.5f, hw, floor + 2.0f, floor + 5.0f, 0.6f, 3.0f, m.m_Body);
    c.Box(-hl, -hl + 1.5f, -hw, hw, floor + 2.0f, floor + 4.0f, m.m_Body);
    seats_in_rows(c, rows, -hl + 1.5f, hl - 4.0f, floor + 2.0f, 4.0f, m.m_Seat);
    for (const float f : {-hl + 0.5f, hl - 4.5f})
        for (const float l : {-hw + 0.3f, hw - 1.0f})
            c.Box(f, f + 0.7f, l, l + 0.7f, floor + 2.0f, top - 1.0f, m.m_Metal);
    c.Box(-hl - 0.5f, hl - 3.5f, -hw - 0.5f, hw + 0.5f, top - 1.0f, top, m.m_Roof);
    // With the canopy in the main colour the trim is the band alone: deep enough to show.
    band(c, -hl, hl, hw, floor + 0.3f, floor + 1.9f, 1.0f, 0.1f, m.m_Trim);
    for (const float f : {-hl * 0.6f, hl * 0.6f})
        for (const float l : {-hw - 0.3f, hw - 0.9f})
            c.Wheel(f, floor, 1.5f, l, l + 1.2f, m.m_Dark, 8);
    c.PairSeats(rows, -hl + 1.5f, hl - 4.0f, floor + 3.0f, hw * 0.42f, SIT);
}

void dodgem(Car& c, bool saucer) {
    const Mats& m = c.m_M;
    const float hl = c.HL(), hw = c.HW(), floor = c.m_S.m_Lift;
    if (saucer) {
        // A round saucer with a rubber rim and a dome of glass behind the rider.
        c.Drum(0, 0, floor, floor + 2.0f, hw, hw, m.m_Dark, 14);
        c.Drum(0, 0, floor + 2.0f, floor + 4.0f, hw - 1.0f, hw - 2.0f, m.m_Body, 14);
        c.Drum(0, 0, floor + 1.5f, floor + 2.5f, hw + 0.3f, hw + 0.3f, m.m_Trim, 14);
        c.Drum(-1.5f, 0, floor + 4.0f, floor + 5.0f, 2.5f, 1.5f, m.m_Seat, 10);
        c.m_Seats.push_back({-1.0f, 0, floor + 3.0f, 0, SIT});
        return;
    }
    // A bumper car: a rubber skirt all round, a rounded body, a pole to the ceiling grid.
    hull(c, -hl, hl, hw, floor, floor + 2.0f, 0.7f, 3.0f, m.m_Dark, 0.7f);
    hull(c, -hl + 0.5f, hl - 0.5f, hw - 0.5f, floor + 2.0f, floor + 5.0f, 0.6f, 3.0f, m.m_Body, 0.7f);
    band(c, -hl + 0.5f, hl - 0.5f, hw - 0.5f, floor + 4.2f, floor + 5.0f, 0.6f, 3.0f, m.m_Trim, 0.7f);
    c.Box(-hl + 1.5f, -hl + 3.0f, -hw + 2.0f, hw - 2.0f, floor + 5.0f, floor + 8.0f, m.m_Seat);
    c.Bar({-hl + 1.0f, 0, floor + 5.0f}, {-hl + 1.0f, 0, floor + 27.0f}, 0.6f, m.m_Metal);
    c.m_Seats.push_back({-hl + 4.5f, 0, floor + 3.0f, 0, DRIVE});
}

void golfer(Car& c) {
    // The player himself is the car's picture (shirt remap 1, trousers remap 2), swinging the
    // club by the animation frame.
    const ContentMaterial shirt = c.m_M.m_Body, trousers = c.m_M.m_Trim;
    const float swing = float(c.m_P.m_Frame % 8) * 25.0f - 60.0f;
    for (const float l : {-0.9f, 0.9f})
        content_solid_limb(c.m_C, c.m_Fr, l, 0, 0, 0, 5.0f, 1.2f, trousers);
    content_solid_box(c.m_C, c.m_Fr, -1.0f, 1.0f, -1.6f, 1.6f, 5.0f, 9.0f, shirt);
    content_solid_sphere(c.m_C, c.m_Fr.At(0.2f, 0, 10.2f), 1.3f, 1.4f, c.m_M.m_Skin);
    const float a = swing * CONTENT_DEGREES;
    const ContentVec hands{1.5f, 0, 6.5f};
    const ContentVec head{1.5f + 5.0f * std::sin(a), 0.8f, 6.5f - 5.0f * std::cos(a)};
    content_solid_bar(c.m_C, c.m_Fr, {0, -1.4f, 8.5f}, hands, 0.8f, shirt);
    content_solid_bar(c.m_C, c.m_Fr, {0, 1.4f, 8.5f}, hands, 0.8f, shirt);
    content_solid_bar(c.m_C, c.m_Fr, hands, head, 0.5f, c.m_M.m_Metal);
}

void ball(Car& c) { c.Ball(0, 0, 1.0f, 1.0f, content_ramp(CONTENT_RAMP_GREY, 5)); }

void cabin(Car& c) {
    const Mats& m = c.m_M;
    const float r = c.m_S.m_Width * 0.5f, floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    // A round cabin: a floor ring, glass, a roof ring; its riders stand round the inside.
    c.Drum(0, 0, floor, floor + 2.0f, r, r, m.m_Body, 16);
    c.Drum(0, 0, floor + 2.0f, floor + 3.0f, r + 0.3f, r + 0.3f, m.m_Seat, 16);
    c.Drum(0, 0, floor + 3.0f, top - 2.0f, r - 0.3f, r - 0.3f, m.m_Glass, 16);
    c.Drum(0, 0, top - 2.0f, top, r, r - 1.0f, m.m_Roof, 16);
    c.Drum(0, 0, top - 3.0f, top - 2.0f, r + 0.2f, r + 0.2f, m.m_Trim, 16);
    // Each pair stands on opposite sides, so neither hides the other.
    const int pairs = std::max(c.m_S.m_Rows, 1);
    for (int k = 0; k < 2 * pairs; ++k) {
        const float turn = float(k / 2) * 180.0f / float(pairs) + (k % 2 ? 180.0f : 0.0f);
        const float a = turn * CONTENT_DEGREES;
        c.m_Seats.push_back({(r - 2.5f) * std::cos(a), (r - 2.5f) * std::sin(a), floor + 8.0f, turn + 180.0f, STAND});
    }
}

// A ring of seats round the tower: a collar that grips the mast, a floor ring, and a seat
// for each rider facing out, its back to the mast, its pan under the rider. Riders fill the
// ring shoulder to shoulder, so a seat reads by what stands clear of its rider: its back in
// front of the far riders, its pan past the knees and its restraint over the near riders'
// fronts (a seat smaller than its rider, inside it, hid under it whole). The backs reach no
// higher than the riders' shoulders, which show over them across the ring. The drop tower's
// seats have shoulder harnesses; the launch tower's ring is slimmer: a short collar with a
// band, a thin floor ring and padded lap bars. The seats are most of the car: they take the
// main colour, the collar (and the launch ring's floor ring) the third.
struct RingSeat {
    float m_Radius, m_Hip;  // the rider's hip: out from the mast, over the floor
    float m_Back, m_Width;  // the back's top over the hip, and its width
    bool m_Harness;         // over the shoulders, else across the lap
};

// One seat, `c` framed at its rider's hip facing out.
void ring_seat(Car& c, const RingSeat& s) {
    const Mats& m = c.m_M;
    const float hw = s.m_Width * 0.5f;
    // The pan under the thighs and the back behind the rider's back (the torso's back lies
    // 1.5 behind the hip).
    c.Box(-1.6f, 3.6f, -hw, hw, -1.4f, 0.0f, m.m_Body);
    c.Box(-2.5f, -1.5f, -hw, hw, -1.0f, s.m_Back, m.m_Body);
    // The restraint swings up and forward about its pivot as it opens.
    const float open = c.Open() * CONTENT_DEGREES;
    const auto swung = [&](float pf, float pu, float f, float u) {
        const float df = f - pf, du = u - pu;
        return ContentVec{pf + df * std::cos(open) - du * std::sin(open), 0,
                          pu + df * std::sin(open) + du * std::cos(open)};
    };
    const auto bar = [&](ContentVec p, ContentVec q, float l, float w) {
        p.m_B = q.m_B = l;
        c.Bar(p, q, w, m.m_Body);
    };
    if (s.m_Harness) {
        // From the back's top over each shoulder, down the chest to a bar across the lap.
        const float PF = -2.0f, PU = s.m_Back;
        const ContentVec top = swung(PF, PU, PF, PU), over = swung(PF, PU, 0.0f, 6.4f),
                         front = swung(PF, PU, 1.3f, 5.2f), lap = swung(PF, PU, 1.3f, 1.6f);
        for (const float l : {-1.0f, 1.0f}) {
            bar(top, over, l, 1.1f);
            bar(over, front, l, 1.1f);
            bar(front, lap, l, 1.1f);
        }
        ContentVec a = lap, b = lap;
        a.m_B = -1.6f;
        b.m_B = 1.6f;
        c.Bar(a, b, 1.2f, m.m_Body);
    } else {
        // A padded bar across the lap on a stem from the pan's front.
        constexpr float PF = 3.0f, PU = -0.5f;
        const ContentVec foot = swung(PF, PU, PF, PU), pad = swung(PF, PU, 2.0f, 2.6f);
        bar(foot, pad, 0, 0.9f);
        ContentVec a = pad, b = pad;
        a.m_B = -1.7f;
        b.m_B = 1.7f;
        c.Bar(a, b, 1.6f, m.m_Body);
    }
}

void ring(Car& c, bool launch) {
    const Mats& m = c.m_M;
    const float r = c.m_S.m_Width * 0.5f, floor = c.m_S.m_Lift;
    constexpr int SIDES = 16;
    if (launch) {
        c.Drum(0, 0, floor + 2.0f, floor + 4.5f, 6.0f, 6.0f, m.m_Seat, SIDES);
        c.Drum(0, 0, floor + 4.5f, floor + 5.2f, 6.3f, 6.3f, m.m_Trim, SIDES);
        c.Drum(0, 0, floor + 2.0f, floor + 2.8f, r, r, m.m_Seat, SIDES);
    } else {
        // Low enough that the riders across the ring show over it.
        c.Drum(0, 0, floor + 2.0f, floor + 6.0f, 6.5f, 6.5f, m.m_Seat, SIDES);
        c.Drum(0, 0, floor + 6.0f, floor + 7.0f, 7.0f, 6.0f, m.m_Seat, SIDES);
        c.Drum(0, 0, floor + 2.0f, floor + 3.5f, r, r, m.m_Trim, SIDES);
    }
    const RingSeat s = launch ? RingSeat{7.6f, 3.8f, 5.5f, 2.7f, false} : RingSeat{8.8f, 4.5f, 4.5f, 3.0f, true};
    const int seats = 2 * std::max(c.m_S.m_Rows, 1);
    for (int k = 0; k < seats; ++k) {
        const float turn = float(k / 2) * 360.0f / float(seats) + (k % 2 ? 180.0f : 0.0f);
        const float a = turn * CONTENT_DEGREES, ca = std::cos(a), sa = std::sin(a);
        const ContentFrame seat = c.m_Fr.Moved(s.m_Radius * ca, s.m_Radius * sa, floor + s.m_Hip).Yawed(turn);
        Car at{c.m_C, seat, c.m_S, c.m_P, c.m_M, {}};
        ring_seat(at, s);
        c.m_Seats.push_back({s.m_Radius * ca, s.m_Radius * sa, floor + s.m_Hip, turn, SIT});
    }
}

// A lift's cabin: a square box with a roof and its winding gear, glass to the front, two
// doors at the side and a lamp; riders stand inside.
void lift(Car& c) {
    const Mats& m = c.m_M;
    const float hw = c.m_S.m_Width * 0.5f, floor = c.m_S.m_Lift, top = floor + c.m_S.m_Height;
    c.Box(-hw, hw, -hw, hw, floor, floor + 2.0f, m.m_Body);
    c.Box(-hw + 0.5f, hw - 0.5f, -hw + 0.5f, hw - 0.5f, floor + 2.0f, top - 2.5f, m.m_Glass);
    // Corner posts, a rail at waist height, the doors (closed) at the side.
    for (const float f : {-hw + 0.6f, hw - 0.6f})
        for (const float l : {-hw + 0.6f, hw - 0.6f})
            c.Box(f - 0.6f, f + 0.6f, l - 0.6f, l + 0.6f, floor + 2.0f, top - 2.5f, m.m_Body);
    c.Box(-hw, hw, -hw, hw, floor + 6.5f, floor + 7.2f, m.m_Seat);
    c.Box(-hw - 0.2f, hw + 0.2f, -hw - 0.2f, hw + 0.2f, floor + 1.2f, floor + 2.0f, m.m_Trim);
    c.Box(-hw + 0.2f, hw - 0.2f, -hw - 0.1f, -hw + 0.4f, floor + 2.0f, top - 2.5f, m.m_Body);
    c.Box(-0.25f, 0.25f, -hw - 0.3f, -hw + 0.4f, floor + 2.0f, top - 2.5f, m.m_Dark);
    c.Box(-hw - 0.3f, hw + 0.3f, -hw - 0.3f, hw + 0.3f, top - 2.5f, top, m.m_Roof);
    c.Box(-2.5f, 2.5f, -2.5f, 2.5f, top, top + 2.0f, m.m_Metal);
    c.Ball(hw - 1.0f, 0, top + 0.6f, 0.8f, content_ramp(CONTENT_RAMP_YELLOW, 5));
    const int pairs = std::max(c.m_S.m_Rows, 1);
    for (int k = 0; k < 2 * pairs; ++k) {
        const int row = k / 2, rows = (pairs + 1) / 2;
        const float f =
            -hw + 3.0f + (2.0f * hw - 6.0f) * (float(row % std::max(rows, 1)) + 0.5f) / float(std::max(rows, 1));
        const float l = (row >= rows ? -1.0f : 1.0f) * (k % 2 ? 2.0f : 5.0f) * (hw > 6.0f ? 1.0f : 0.5f);
        c.m_Seats.push_back({f, l, floor + 8.0f, 0.0f, STAND});
    }
}

void draw_family(Car& c) {
    switch (c.m_S.m_Family) {
    case CONTENT_CAR_STEEL: steel(c); break;
    case CONTENT_CAR_STANDUP: standup(c); break;
    case CONTENT_CAR_WOODEN: wooden(c); break;
    case CONTENT_CAR_SUSPENDED: suspended(c); break;
    case CONTENT_CAR_INVERTED: inverted(c); break;
    case CONTENT_CAR_FLYING: flying(c); break;
    case CONTENT_CAR_FLYING_UP: flying_up(c); break;
    case CONTENT_CAR_LAYDOWN: laydown(c); break;
    case CONTENT_CAR_WINGED: winged(c); break;
    case CONTENT_CAR_BOBSLEIGH: bobsleigh(c); break;
    case CONTENT_CAR_MINE: mine(c); break;
    case CONTENT_CAR_MINE_ENGINE: mine_engine(c); break;
    case CONTENT_CAR_MOUSE: mouse(c); break;
    case CONTENT_CAR_SPINNING: spinning(c); break;
    case CONTENT_CAR_LAUNCHED: launched(c); break;
    case CONTENT_CAR_TALL: tall(c); break;
    case CONTENT_CAR_SHUTTLE: shuttle(c); break;
    case CONTENT_CAR_WATERBOAT: waterboat(c); break;
    case CONTENT_CAR_RAFT: raft(c); break;
    case CONTENT_CAR_LOG: log(c); break;
    case CONTENT_CAR_SPLASH: splash(c); break;
    case CONTENT_CAR_CANAL: canal(c, false); break;
    case CONTENT_CAR_ROWBOAT: canal(c, true); break;
    case CONTENT_CAR_KART: kart(c); break;
    case CONTENT_CAR_VINTAGE: vintage(c); break;
    case CONTENT_CAR_RACER: racer(c); break;
    case CONTENT_CAR_LOCOMOTIVE: locomotive(c); break;
    case CONTENT_CAR_CARRIAGE: carriage(c); break;
    case CONTENT_CAR_MONORAIL: monorail(c); break;
    case CONTENT_CAR_CHAIR: chair(c); break;
    case CONTENT_CAR_SKYRAIL: skyrail(c); break;
    case CONTENT_CAR_CART: cart(c); break;
    case CONTENT_CAR_GOLFER: golfer(c); break;
    case CONTENT_CAR_BALL: ball(c); break;
    case CONTENT_CAR_DODGEM: dodgem(c, false); break;
    case CONTENT_CAR_SAUCER: dodgem(c, true); break;
    case CONTENT_CAR_CABIN: cabin(c); break;
    case CONTENT_CAR_RING: ring(c, false); break;
    case CONTENT_CAR_LIFT: lift(c); break;
    case CONTENT_CAR_LAUNCH_RING: ring(c, true); break;
    case CONTENT_CAR_FAMILIES: break;
    }
}

// ---- Riders ----

// One rider at a seat, in one colour (remap 1 or 2) with skin and hair: a torso, a head,
// arms, and the legs the posture shows.
void draw_rider(ContentCanvas& canvas, const ContentFrame& car, const Seat& seat, int colour) {
    const ContentFrame fr = car.Moved(seat.m_F, seat.m_L, seat.m_U).Yawed(seat.m_Yaw);
    const ContentMaterial shirt = content_remap(colour), legs = content_remap(colour, -2);
    const ContentMaterial skin = content_ramp(CONTENT_RAMP_SKIN, 1), hair = content_ramp(CONTENT_RAMP_EARTH, -2);
    const auto head = [&](const ContentFrame& f, float hf, float hu) {
        content_solid_sphere(canvas, f.At(hf, 0, hu), 1.7f, 1.9f, skin);
        content_solid_sphere(canvas, f.At(hf - 0.5f, 0, hu + 0.6f), 1.6f, 1.5f, hair);
    };
    switch (seat.m_Posture) {
    case SIT:
    case DRIVE:
    case HANG: {
        content_solid_box(canvas, fr, -1.5f, 0.8f, -1.8f, 1.8f, 0, 5.5f, shirt);
        const float reach = seat.m_Posture == DRIVE ? 3.2f : 2.5f;
        content_solid_limb(canvas, fr, -2.1f, 0, 5.0f, reach, 3.0f, 1.0f, shirt);
        content_solid_limb(canvas, fr, 2.1f, 0, 5.0f, reach, 3.0f, 1.0f, shirt);
        for (const float l : {-0.9f, 0.9f}) {
            content_solid_limb(canvas, fr, l, 0, 0.6f, 3.2f, 0.6f, 1.2f, legs);
            if (seat.m_Posture == HANG)
                content_solid_limb(canvas, fr, l, 3.2f, 0.6f, 3.6f, -4.5f, 1.1f, legs);
        }
        head(fr, -0.3f, 7.3f);
        break;
    }
    case STAND: {
        for (const float l : {-0.9f, 0.9f})
            content_solid_limb(canvas, fr, l, 0, -6.0f, 0, 0, 1.2f, legs);
        content_solid_box(canvas, fr, -1.2f, 1.0f, -1.8f, 1.8f, 0, 5.0f, shirt);
        content_solid_limb(canvas, fr, -2.1f, 0, 4.6f, 1.5f, 1.5f, 1.0f, shirt);
        content_solid_limb(canvas, fr, 2.1f, 0, 4.6f, 1.5f, 1.5f, 1.0f, shirt);
        head(fr, 0, 6.8f);
        break;
    }
    case PRONE:
    case SUPINE: {
        // Lying along the car, head forward: face down (prone) or up (supine).
        const float face = seat.m_Posture == PRONE ? -1.0f : 1.0f;
        content_solid_box(canvas, fr, -2.0f, 3.5f, -1.8f, 1.8f, -1.2f, 1.2f, shirt);
        for (const float l : {-0.9f, 0.9f})
            content_solid_limb(canvas, fr, l, -2.0f, 0, -7.5f, 0.5f * face, 1.2f, legs);
        content_solid_limb(canvas, fr, -2.1f, 3.0f, 0, 5.5f, -1.0f * face, 1.0f, shirt);
        content_solid_limb(canvas, fr, 2.1f, 3.0f, 0, 5.5f, -1.0f * face, 1.0f, shirt);
        content_solid_sphere(canvas, fr.At(5.0f, 0, 0.3f * face), 1.7f, 1.7f, skin);
        content_solid_sphere(canvas, fr.At(5.2f, 0, -1.0f * face), 1.5f, 1.2f, hair);
        break;
    }
    }
}

// Diagonal slopes are drawn by quarter (their images are), on the diagonal heading.
float car_heading(const ContentCarPose& pose) {
    if (pose.m_Pitch >= 50 && pose.m_Pitch <= 55)
        return float((pose.m_Direction & ~7) + 4);
    return float(pose.m_Direction);
}

}  // namespace

ContentCarPose content_car_pose_canonical(const ContentCarShape& shape, const ContentCarPose& pose) {
    ContentCarPose p = pose;
    const bool round = shape.m_Family == CONTENT_CAR_SPINNING || shape.m_Family == CONTENT_CAR_RAFT;
    // A heading of d turned by spin s faces d - s (content_heading_frame, ContentFrame::Yawed).
    if (round && p.m_Pitch == 0 && p.m_Bank == 0) {
        p.m_Direction = (p.m_Direction - p.m_Spin) & 31;
        p.m_Spin = 0;
    }
    return p;
}

void content_draw_car(ContentCanvas& canvas, const ContentCarShape& s, const ContentCarPose& pose) {
    content_draw_car_scaled(canvas, s, pose, 1.0f);
}

float content_car_track_drop(int ride_type) {
    const RideTypeVehicleDataEntry* v = ride_type_is_valid(ride_type) ? ride_type_vehicle_data(ride_type) : nullptr;
    return v ? float(v->m_HeightOffset) : 0.0f;
}

bool content_car_stands_on(int ride_type) {
    return ride_type_is_valid(ride_type) && content_track_running_height(content_track_style(ride_type)) >= 0.0f;
}

float content_car_channel_lift(int ride_type, const ContentCarShape& s) {
    if (!ride_type_is_valid(ride_type) || s.m_Lift < 0.0f)
        return s.m_Lift;
    const float floor = content_track_channel_floor(content_track_style(ride_type), s.m_Width * 0.5f);
    if (floor < -50.0f)
        return s.m_Lift;
    return std::round((floor - float(ride_type_vehicle_data(ride_type)->m_HeightOffset)) * 2.0f) * 0.5f;
}

int content_car_track_key(int ride_type) {
    if (!content_car_stands_on(ride_type))
        return -1;
    const ContentTrackStyle& style = content_track_style(ride_type);
    return int(style.m_Family) << 16 | int(style.m_Form) << 8 | int(ride_type_vehicle_data(ride_type)->m_HeightOffset);
}

bool content_car_pose_rests(const ContentCarPose& pose) {
    // Upside down, steep and rolled far over there is no far rail for the body to rest on.
    return content_corkscrew_roll_degrees(pose.m_Pitch) == 0.0f &&
           std::abs(content_pitch_degrees(pose.m_Pitch)) <= 60.0f &&
           std::abs(content_bank_degrees(pose.m_Bank)) <= 70.0f;
}

float content_car_sink(int ride_type) {
    if (!content_car_stands_on(ride_type))
        return 0.0f;
    const float running = content_track_running_height(content_track_style(ride_type));
    // On the level the body of a car carried this high over the rails rests on the far
    // rail's line.
    constexpr float LEVEL_CLEARANCE = 4.0f;
    return std::max(0.0f,
                    std::round(float(ride_type_vehicle_data(ride_type)->m_HeightOffset) - running - LEVEL_CLEARANCE));
}

bool content_car_pose_sinks(const ContentCarPose& pose) {
    if (!content_car_pose_rests(pose))
        return false;
    if (content_bank_degrees(pose.m_Bank) != 0.0f)
        return true;
    // Heading step d faces (-cos, sin) of d/32 of a turn; towards the viewer is +a +b.
    const float t = float(pose.m_Direction & 31) * 2.0f * CONTENT_PI / 32.0f;
    return content_pitch_degrees(pose.m_Pitch) * (std::sin(t) - std::cos(t)) > 0.1f;
}

namespace {

ContentFrame posed_frame(const ContentCarPose& pose) {
    return content_heading_frame(car_heading(pose))
        .Pitched(content_pitch_degrees(pose.m_Pitch))
        .Rolled(content_bank_degrees(pose.m_Bank) + content_corkscrew_roll_degrees(pose.m_Pitch));
}

// The lowest (or highest) opaque row of each screen column of a canvas, by column.
std::map<int, int> column_edges(const ContentCanvas& canvas, bool lowest) {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<uint8_t> px;
    canvas.Crop(0, &x0, &y0, &w, &h, &px);
    std::map<int, int> out;
    for (int x = 0; x < w; ++x)
        for (int k = 0; k < h; ++k) {
            const int y = lowest ? h - 1 - k : k;
            if (px[size_t(y) * size_t(w) + size_t(x)] != 0) {
                out[x0 + x] = y0 + y;
                break;
            }
        }
    return out;
}

// The rows of land between a car of `s` in `pose` and its rails (below 0: the track crosses
// the car): the car drawn alone, and a straight length of its track under it along its
// heading, pitch and bank, as far under its point as its ride type carries it; in each
// screen column the car's lowest pixel against the track's highest (the far rail's line),
// the middle of the columns' gaps.
float rail_gap(const ContentCarShape& s, const ContentCarPose& pose) {
    ContentCarPose body;
    body.m_Direction = pose.m_Direction;
    body.m_Pitch = pose.m_Pitch;
    body.m_Bank = pose.m_Bank;
    const ContentFrame fr = posed_frame(body);
    constexpr int LEFT = -96, TOP = -112, WIDTH = 192, HEIGHT = 208;
    ContentCanvas car_canvas(LEFT, TOP, WIDTH, HEIGHT, {0, 0, 0});
    Car car{car_canvas, fr, s, body, car_mats(false), {}};
    draw_family(car);

    const float drop = content_car_track_drop(s.m_Track);
    const float reach = s.m_Length * 0.5f + 10.0f;
    std::vector<ContentPoint> path;
    std::vector<float> roll;
    for (float t = -reach; t <= reach + 0.01f; t += 2.0f) {
        const ContentPoint p = fr.At(t, 0, 0);
        path.push_back({p.m_A, p.m_B, p.m_Z - drop});
        roll.push_back(content_bank_degrees(pose.m_Bank));
    }
    ContentCanvas track_canvas(LEFT, TOP, WIDTH, HEIGHT, {0, 0, 0});
    const ContentTrackClip everywhere{-1e4f, 1e4f, -1e4f, 1e4f, -1e4f, 1e4f};
    content_draw_track_model(track_canvas, everywhere, content_track_style(s.m_Track), 0, path, roll);

    const std::map<int, int> low = column_edges(car_canvas, true), high = column_edges(track_canvas, false);
    std::vector<int> gaps;
    for (const auto& [x, y] : low) {
        const auto t = high.find(x);
        if (t != high.end())
            gaps.push_back(t->second - y - 1);
    }
    if (gaps.empty())
        return 0;
    const size_t m = gaps.size() / 2;
    std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(m), gaps.end());
    return float(gaps[m]);
}

// The winged car's riders hang under seats out beside the rails: banked towards the viewer,
// the near seat drops by its reach across the roll behind the track's near rail, which is
// drawn over the car, so the car rises half as much again (as far as keeps its spine on the
// far rail's line), and the rail crosses those riders lower down.
float winged_rise(const ContentCarShape& s, const ContentCarPose& pose) {
    if (pose.m_Bank == 0)
        return 0.0f;
    const ContentFrame fr = posed_frame(pose);
    const float reach = s.m_Width * 0.5f - 3.0f;
    const ContentPoint left = fr.At(0, reach, 0), right = fr.At(0, -reach, 0);
    const ContentPoint& near = left.m_A + left.m_B > right.m_A + right.m_B ? left : right;
    return std::max(0.0f, -near.m_Z) * 1.5f;
}

// Rows past its far rail's line a banked car's body reaches at most.
constexpr float FAR_RAIL_DEPTH = 3.0f;

// How far a car of `s` in `pose` is drawn lower so its body rests on its track's rails: the
// track is drawn over the cars on its tile, so the car's lowest pixels must reach the far
// rail's line. Poses that already rest on or in the rails are left as they are; banked and
// climbing towards the viewer a car sinks at least by its ride type's content_car_sink,
// unless banked its body reaches FAR_RAIL_DEPTH rows past the far rail's line or more: then
// it is drawn as high as puts it there.
float measured_sink(const ContentCarShape& s, const ContentCarPose& pose) {
    using Key = std::array<int32_t, 11>;
    static std::map<Key, float> s_Sinks;
    const auto q = [](float v) { return int32_t(std::lround(v * 64.0f)); };
    const Key key{int32_t(s.m_Family),   q(s.m_Length),      q(s.m_Width), q(s.m_Height),
                  q(s.m_Lift),           s.m_Bogies ? 1 : 0, s.m_Rows,     content_car_track_key(s.m_Track),
                  pose.m_Direction & 31, pose.m_Pitch,       pose.m_Bank};
    const auto it = s_Sinks.find(key);
    if (it != s_Sinks.end())
        return it->second;
    // A pitched or banked car stands on track that curves into or out of its slope or bank,
    // whose far rail lies a little under the straight length's: it settles a pixel deeper.
    const float settle = pose.m_Pitch != 0 || pose.m_Bank != 0 ? 1.0f : 0.0f;
    const float g = rail_gap(s, pose);
    float sink = std::max(0.0f, g + settle);
    // Banked with its body well past the far rail's line (rolled towards the viewer, the far
    // rail up behind it, or carried low over its rails) a car sinks no deeper and rises to
    // it: its bank's near lip draws that rail over it, low on its body, under the riders.
    const bool past_far_rail = content_bank_degrees(pose.m_Bank) != 0.0f && g <= -FAR_RAIL_DEPTH;
    if (content_car_pose_sinks(pose))
        sink = past_far_rail ? g + FAR_RAIL_DEPTH : std::max(sink, content_car_sink(s.m_Track));
    if (s.m_Family == CONTENT_CAR_WINGED)
        sink -= winged_rise(s, pose);
    s_Sinks.emplace(key, sink);
    return sink;
}

}  // namespace

void content_draw_car_scaled(ContentCanvas& canvas, const ContentCarShape& s, const ContentCarPose& pose, float scale,
                             const ContentPoint& at) {
    ContentFrame fr = posed_frame(pose).Scaled(scale);
    fr.m_Origin = {at.m_A, at.m_B, at.m_Z};
    if (s.m_Lift >= 0.0f && content_car_stands_on(s.m_Track) && content_car_pose_rests(pose))
        fr.m_Origin.m_Z -= measured_sink(s, pose) * scale;
    const bool riders = pose.m_Riders > 0;
    Car car{canvas, fr, s, pose, car_mats(riders), {}};
    if (riders && pose.m_Unhidden) {
        // Only the seats' places, nothing drawn.
        ContentCanvas scratch(0, 0, 1, 1, {0, 0, 0});
        Car places{scratch, fr, s, pose, car_mats(true), {}};
        draw_family(places);
        car.m_Fr = places.m_Fr;
        car.m_Seats = places.m_Seats;
    } else {
        draw_family(car);
    }
    if (!riders)
        return;
    // Rider set k: seats 2k and 2k + 1, the first in remap 1, the second in remap 2; the car
    // was drawn only to hide what it covers, and is taken out again.
    const size_t first = size_t(pose.m_Riders - 1) * 2;
    for (size_t k = first; k < first + 2 && k < car.m_Seats.size(); ++k)
        draw_rider(canvas, car.m_Fr, car.m_Seats[k], int(k - first) + 1);
    canvas.Recolour([](int, int, uint8_t v) { return v >= 10 && v < 22 ? uint8_t(0) : v; });
}
