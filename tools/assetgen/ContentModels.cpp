#include "tools/assetgen/ContentModels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/core/le_fields.h"
#include "game/core/sprite_types.h"
#include "game/paint/drawing_target.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data_types.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_paint.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_paint.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float DEGREES = PI / 180.0f;
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_SKIN = 2;

// ---- Geometry ----------------------------------------------------------------------------------------

struct Vec {
    float m_A, m_B, m_Z;
};

Vec operator+(Vec p, Vec q) { return {p.m_A + q.m_A, p.m_B + q.m_B, p.m_Z + q.m_Z}; }
Vec operator*(float k, Vec p) { return {k * p.m_A, k * p.m_B, k * p.m_Z}; }

// A model's own axes in the painter frame: forward, left and up about an origin.
struct Frame {
    Vec m_Origin{0, 0, 0};
    Vec m_F{1, 0, 0}, m_L{0, 1, 0}, m_U{0, 0, 1};

    ContentPoint At(float f, float l, float u) const {
        const Vec p = m_Origin + f * m_F + l * m_L + u * m_U;
        return {p.m_A, p.m_B, p.m_Z};
    }
    // The frame turned about its own left axis by `degrees` (nose up), about its forward
    // axis (left side up), or moved along its axes.
    Frame Pitched(float degrees) const {
        const float c = std::cos(degrees * DEGREES), s = std::sin(degrees * DEGREES);
        Frame r = *this;
        r.m_F = c * m_F + s * m_U;
        r.m_U = c * m_U + (-s) * m_F;
        return r;
    }
    Frame Rolled(float degrees) const {
        const float c = std::cos(degrees * DEGREES), s = std::sin(degrees * DEGREES);
        Frame r = *this;
        r.m_U = c * m_U + (-s) * m_L;
        r.m_L = c * m_L + s * m_U;
        return r;
    }
    // The same axes `k` times as long: a model drawn smaller about its origin.
    Frame Scaled(float k) const {
        Frame r = *this;
        r.m_F = k * m_F;
        r.m_L = k * m_L;
        r.m_U = k * m_U;
        return r;
    }
    Frame Moved(float f, float l, float u) const {
        Frame r = *this;
        r.m_Origin = m_Origin + f * m_F + l * m_L + u * m_U;
        return r;
    }
};

// A frame heading along step `direction` of 32 (0 towards -a, 8 towards +b).
Frame heading_frame(float direction) {
    const float t = direction * 2.0f * PI / 32.0f;
    Frame f;
    f.m_F = {-std::cos(t), std::sin(t), 0};
    f.m_L = {-std::sin(t), -std::cos(t), 0};
    return f;
}

// A box in a frame: every face, so any turn shows the right ones (depth hides the rest).
void draw_box(ContentCanvas& canvas, const Frame& fr, float f0, float f1, float l0, float l1, float u0, float u1,
              const ContentMaterial& m) {
    const ContentPoint p[8] = {fr.At(f0, l0, u0), fr.At(f1, l0, u0), fr.At(f1, l1, u0), fr.At(f0, l1, u0),
                               fr.At(f0, l0, u1), fr.At(f1, l0, u1), fr.At(f1, l1, u1), fr.At(f0, l1, u1)};
    canvas.Quad(p[0], p[1], p[2], p[3], m);
    canvas.Quad(p[4], p[5], p[6], p[7], m);
    canvas.Quad(p[0], p[1], p[5], p[4], m);
    canvas.Quad(p[1], p[2], p[6], p[5], m);
    canvas.Quad(p[2], p[3], p[7], p[6], m);
    canvas.Quad(p[3], p[0], p[4], p[7], m);
}

// A limb: a square bar of side `w` from p to q in a frame's (f, u) plane at side l.
void draw_limb(ContentCanvas& canvas, const Frame& fr, float l, float f0, float u0, float f1, float u1, float w,
               const ContentMaterial& m) {
    const float df = f1 - f0, du = u1 - u0;
    const float len = std::max(std::sqrt(df * df + du * du), 0.001f);
    Frame bar = fr;
    const ContentPoint start = fr.At(f0, l, u0);
    bar.m_Origin = {start.m_A, start.m_B, start.m_Z};
    bar.m_F = (df / len) * fr.m_F + (du / len) * fr.m_U;
    bar.m_U = (-du / len) * fr.m_F + (df / len) * fr.m_U;
    draw_box(canvas, bar, 0, len, -w * 0.5f, w * 0.5f, -w * 0.5f, w * 0.5f, m);
}

// A ball of triangles.
void draw_sphere(ContentCanvas& canvas, const ContentPoint& c, float ra, float rz, const ContentMaterial& m) {
    constexpr int RINGS = 5, SEGMENTS = 8;
    const auto vertex = [&](int i, int j) {
        const float lat = PI * float(i) / float(RINGS);
        const float lon = 2.0f * PI * float(j % SEGMENTS) / float(SEGMENTS);
        return ContentPoint{c.m_A + ra * std::sin(lat) * std::cos(lon), c.m_B + ra * std::sin(lat) * std::sin(lon),
                            c.m_Z + rz * std::cos(lat)};
    };
    for (int i = 0; i < RINGS; ++i)
        for (int j = 0; j < SEGMENTS; ++j) {
            const ContentPoint p00 = vertex(i, j), p01 = vertex(i, j + 1), p10 = vertex(i + 1, j),
                               p11 = vertex(i + 1, j + 1);
            canvas.Triangle(p00, p10, p11, m);
            canvas.Triangle(p00, p11, p01, m);
        }
}

ContentMaterial ramp(int r, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = r;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial remap(int colour, int shift = 0) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = colour;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial remap1(int shift = 0) { return remap(1, shift); }

}  // namespace

// ---- Cars --------------------------------------------------------------------------------------------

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
        return (k / 5 % 2 == 0 ? 45.0f : -45.0f) * std::sin(phase * DEGREES);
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

namespace {

// Diagonal slopes are drawn by quarter (their images are), on the diagonal heading.
float car_heading(const ContentCarPose& pose) {
    if (pose.m_Pitch >= 50 && pose.m_Pitch <= 55)
        return float((pose.m_Direction & ~7) + 4);
    return float(pose.m_Direction);
}

// The seat places of row `row`: forward offset of its centre.
float seat_row(const ContentCarShape& s, int row) {
    const float pitch = (s.m_Length - 6.0f) / float(std::max(s.m_Rows, 1));
    return s.m_Length * 0.5f - 4.0f - pitch * (float(row) + 0.5f) + pitch * 0.5f - 1.0f;
}

// The body: a tub with a cowl in front, side walls and a tail.
void draw_body(ContentCanvas& canvas, const Frame& fr, const ContentCarShape& s, const ContentMaterial& m) {
    const float hl = s.m_Length * 0.5f, hw = s.m_Width * 0.5f, floor = s.m_Lift, top = s.m_Lift + s.m_Height;
    draw_box(canvas, fr, -hl, hl, -hw, hw, floor, floor + 2.0f, m);
    draw_box(canvas, fr, hl - 5.0f, hl, -hw, hw, floor, top - 1.0f, m);    // cowl
    draw_box(canvas, fr, -hl, -hl + 2.5f, -hw, hw, floor, top - 2.0f, m);  // tail
    draw_box(canvas, fr, -hl, hl, -hw, -hw + 1.5f, floor, top - 2.5f, m);  // sides
    draw_box(canvas, fr, -hl, hl, hw - 1.5f, hw, floor, top - 2.5f, m);
}

}  // namespace

void content_draw_car(ContentCanvas& canvas, const ContentCarShape& s, const ContentCarPose& pose) {
    const Frame fr = heading_frame(car_heading(pose))
                         .Pitched(content_pitch_degrees(pose.m_Pitch))
                         .Rolled(content_bank_degrees(pose.m_Bank) + content_corkscrew_roll_degrees(pose.m_Pitch));
    const float hl = s.m_Length * 0.5f, hw = s.m_Width * 0.5f, floor = s.m_Lift, top = s.m_Lift + s.m_Height;
    if (pose.m_Riders > 0) {
        // Two people side by side in the row: the body drawn first only to hide what it
        // covers, then taken out again, so the riders' image lays over the car's.
        const ContentMaterial hide = ramp(RAMP_GREY);
        draw_body(canvas, fr, s, hide);
        const int row = std::min(pose.m_Riders - 1, s.m_Rows - 1);
        const float f = seat_row(s, row);
        for (int seat = 0; seat < 2; ++seat) {
            const float l = (seat == 0 ? 1.0f : -1.0f) * s.m_Width * 0.24f;
            const ContentMaterial shirt = seat == 0 ? remap1() : remap(2);
            draw_box(canvas, fr, f - 1.5f, f + 0.8f, l - 1.8f, l + 1.8f, floor + 2.0f, floor + 7.5f, shirt);
            draw_limb(canvas, fr, l - 2.1f, f, floor + 7.0f, f + 2.5f, floor + 5.0f, 1.0f, shirt);
            draw_limb(canvas, fr, l + 2.1f, f, floor + 7.0f, f + 2.5f, floor + 5.0f, 1.0f, shirt);
            const ContentPoint head = fr.At(f - 0.3f, l, floor + 9.3f);
            draw_sphere(canvas, head, 1.7f, 1.9f, ramp(RAMP_SKIN, 1));
            draw_sphere(canvas, fr.At(f - 0.8f, l, floor + 9.9f), 1.6f, 1.5f, ramp(RAMP_EARTH, -2));
        }
        canvas.Recolour([](int, int, uint8_t v) { return v >= 10 && v < 22 ? uint8_t(0) : v; });
        return;
    }
    draw_body(canvas, fr, s, remap1());
    // Trim: a rail along each side's top and the bumpers.
    const ContentMaterial trim = remap(2, 1);
    draw_box(canvas, fr, -hl, hl, -hw - 0.3f, -hw + 1.8f, top - 2.5f, top - 1.5f, trim);
    draw_box(canvas, fr, -hl, hl, hw - 1.8f, hw + 0.3f, top - 2.5f, top - 1.5f, trim);
    draw_box(canvas, fr, hl, hl + 1.0f, -hw + 1.0f, hw - 1.0f, floor + 0.5f, floor + 2.5f, trim);
    draw_box(canvas, fr, -hl - 1.0f, -hl, -hw + 1.0f, hw - 1.0f, floor + 0.5f, floor + 2.5f, trim);
    // Seats: a cushion and a back for each row.
    const ContentMaterial seat = remap(3);
    for (int row = 0; row < s.m_Rows; ++row) {
        const float f = seat_row(s, row);
        draw_box(canvas, fr, f - 2.5f, f + 1.5f, -hw + 1.5f, hw - 1.5f, floor + 2.0f, floor + 3.0f, seat);
        draw_box(canvas, fr, f - 3.0f, f - 1.8f, -hw + 1.5f, hw - 1.5f, floor + 2.0f, top - 1.0f, seat);
    }
    const ContentMaterial iron = ramp(RAMP_GREY, -7);
    if (s.m_Bogies) {
        for (const float f : {-hl * 0.6f, hl * 0.6f})
            draw_box(canvas, fr, f - 2.0f, f + 2.0f, -hw + 1.0f, hw - 1.0f, floor - 3.0f, floor, iron);
    } else {
        for (const float f : {-hl * 0.65f, hl * 0.65f})
            for (const float l : {-hw, hw - 1.5f})
                draw_box(canvas, fr, f - 2.0f, f + 2.0f, l, l + 1.5f, floor - 3.0f, floor + 1.0f, iron);
    }
}

// ---- People ------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t PEOPLE_FIRST = 6444;
constexpr uint32_t PEOPLE_END = 14257;
constexpr uint8_t SHIRT = 3, TROUSERS = 7, HAT = 10, BALLOON = 20, UMBRELLA = 25;

// The distinct frames of a group: its highest frame number plus one.
int group_frames(int set, int group) {
    int frames = 0;
    for (int step = 0; step < peep_animation_frame_count(set, group); ++step)
        frames = std::max(frames, int(peep_animation_frame(set, group, step)) + 1);
    return frames;
}

struct PoseTable {
    std::vector<ContentPersonPose> m_Poses;
    std::vector<bool> m_Known;
};

const PoseTable& pose_table() {
    static const PoseTable s_Table = [] {
        PoseTable t;
        t.m_Poses.resize(PEOPLE_END - PEOPLE_FIRST);
        t.m_Known.assign(PEOPLE_END - PEOPLE_FIRST, false);
        const auto put = [&](uint32_t id, const ContentPersonPose& p) {
            if (id < PEOPLE_FIRST || id >= PEOPLE_END || t.m_Known[id - PEOPLE_FIRST])
                return;
            t.m_Known[id - PEOPLE_FIRST] = true;
            t.m_Poses[id - PEOPLE_FIRST] = p;
        };
        for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set)
            for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group) {
                const uint32_t first = peep_animation_group(set, group).m_FirstImage;
                const int frames = group_frames(set, group);
                for (int frame = 0; frame < frames; ++frame)
                    for (int d = 0; d < 4; ++d)
                        put(first + uint32_t(d) + 4u * uint32_t(frame), {d, set, group, frame, CONTENT_LAYER_PERSON});
            }
        // The item layers: the carrying person's pose, 32 on.
        const uint32_t layers[3][2] = {{PEEP_PAINT_HAT_FIRST, CONTENT_LAYER_HAT},
                                       {PEEP_PAINT_BALLOON_FIRST, CONTENT_LAYER_BALLOON},
                                       {PEEP_PAINT_UMBRELLA_FIRST, CONTENT_LAYER_UMBRELLA}};
        for (const auto& l : layers)
            for (uint32_t k = 0; k < PEEP_PAINT_ITEM_RANGE; ++k) {
                const uint32_t person = l[0] + k;
                if (person < PEOPLE_FIRST || person >= PEOPLE_END || !t.m_Known[person - PEOPLE_FIRST])
                    continue;
                ContentPersonPose p = t.m_Poses[person - PEOPLE_FIRST];
                p.m_Layer = int(l[1]);
                put(person + PEEP_PAINT_ITEM_STEP, p);
            }
        return t;
    }();
    return s_Table;
}

// Where the hands are: forward and up of each shoulder's hand, for the pose.
struct Body {
    float m_Hip = 6.0f;
    float m_LegSwing = 0.0f;  // degrees, left leg forward
    float m_ArmSwing = 0.0f;  // degrees, left arm forward
    float m_ArmRaise = 0.0f;  // degrees the right arm is raised forward (0 down, 180 up)
    float m_Lean = 0.0f;      // degrees forward
    float m_Bob = 0.0f;       // units up
    bool m_Sitting = false;
    bool m_Holding = false;  // the left hand raised to a carried item
};

Body body_of(const ContentPersonPose& pose) {
    Body b;
    const PeepAnimationGroup& g = peep_animation_group(pose.m_Set, pose.m_Group);
    const int frames = std::max(group_frames(pose.m_Set, pose.m_Group), 1);
    const float t = float(pose.m_Frame) / float(frames);
    if (pose.m_Group == PEEP_ANIM_SITTING) {
        b.m_Sitting = true;
        b.m_Hip = 4.0f;
    } else if (pose.m_Group == PEEP_ANIM_GROUP_HELD) {
        // Lifted: arms up, legs kicking.
        b.m_ArmRaise = 160.0f;
        b.m_LegSwing = 30.0f * std::sin(2.0f * PI * t);
        b.m_Bob = 2.0f;
    } else if (!g.m_IsAction) {
        if (frames > 1) {
            // The walk cycle: legs and arms swing against each other, the body bobs twice.
            b.m_LegSwing = 28.0f * std::sin(2.0f * PI * t);
            b.m_ArmSwing = -22.0f * std::sin(2.0f * PI * t);
            b.m_Bob = 0.6f * std::fabs(std::cos(2.0f * PI * t));
        }
    } else {
        // An action: the body leans and the right arm rises and falls over the frames,
        // each group at a pace and reach of its own.
        const float phase = std::sin(PI * float(pose.m_Frame) / float(frames));
        b.m_ArmRaise = (40.0f + 12.0f * float(pose.m_Group % 8)) * phase + 20.0f * float(pose.m_Frame % 2);
        b.m_Lean = (pose.m_Group % 3 == 0 ? 14.0f : -6.0f) * phase;
        b.m_ArmSwing = 10.0f * std::sin(2.0f * PI * t * float(1 + pose.m_Group % 3));
    }
    // The sets that carry a balloon or an umbrella hold it up in the left hand.
    const uint32_t first = g.m_FirstImage;
    for (const uint32_t range : {PEEP_PAINT_BALLOON_FIRST, PEEP_PAINT_UMBRELLA_FIRST})
        if (first >= range && first < range + PEEP_PAINT_ITEM_RANGE)
            b.m_Holding = true;
    return b;
}

// Heights in the torso's frame (its origin at the hip): shoulders, the head's centre.
constexpr float SHOULDER = 4.0f;
constexpr float HEAD = 6.8f;
constexpr float ARM = 4.0f;
constexpr float LEG = 6.0f;
constexpr float ARM_SIDE = 2.55f;
constexpr float PERSON_SCALE = 0.7f;

// A hand's place (forward, up) in the torso's frame; side +1 is the left.
void hand_of(const Body& b, float side, float* f, float* u) {
    if (side > 0 && b.m_Holding) {
        *f = 1.4f;
        *u = SHOULDER + 2.6f;
        return;
    }
    float a = -side * b.m_ArmSwing * DEGREES;
    if (side < 0 && b.m_ArmRaise != 0.0f)
        a = b.m_ArmRaise * DEGREES;
    *f = ARM * std::sin(a);
    *u = SHOULDER - ARM * std::cos(a);
}

}  // namespace

bool content_person_pose(uint32_t image, ContentPersonPose* pose) {
    const PoseTable& t = pose_table();
    if (image < PEOPLE_FIRST || image >= PEOPLE_END || !t.m_Known[image - PEOPLE_FIRST])
        return false;
    *pose = t.m_Poses[image - PEOPLE_FIRST];
    return true;
}

void content_draw_person(ContentCanvas& canvas, const ContentPersonPose& pose) {
    const Body b = body_of(pose);
    // Drawn at 0.7 of the model's units, so the person and what it carries stay
    // inside its animation group's bounds (8 pixels each side, 16 above, 5 below).
    constexpr float K = PERSON_SCALE;
    const Frame fr = heading_frame(float((pose.m_Direction & 3) * 8)).Scaled(K);
    const float hip = b.m_Hip + b.m_Bob;
    const Frame torso = fr.Moved(0, 0, hip).Pitched(b.m_Lean);
    const ContentPoint head = torso.At(0.2f, 0, HEAD);
    if (pose.m_Layer != CONTENT_LAYER_PERSON) {
        const ContentMaterial item = remap1();
        float hf = 0, hu = 0;
        hand_of(b, 1.0f, &hf, &hu);
        switch (pose.m_Layer) {
        case CONTENT_LAYER_HAT:
            // A brim and a crown on the head.
            draw_sphere(canvas, torso.At(0.2f, 0, HEAD + 1.3f), 2.5f * K, 0.5f * K, item);
            draw_sphere(canvas, torso.At(0.2f, 0, HEAD + 2.1f), 1.6f * K, 1.3f * K, remap1(1));
            break;
        case CONTENT_LAYER_BALLOON: {
            // Over the head on a string from the hand.
            const float centre = HEAD + 6.2f;
            draw_limb(canvas, torso, ARM_SIDE, hf, hu, 0.2f, centre - 2.9f, 0.5f, ramp(RAMP_GREY, 3));
            draw_sphere(canvas, torso.At(0.2f, 0, centre), 2.6f * K, 2.9f * K, item);
            break;
        }
        default: {
            // A pole from the hand to a canopy of ten panels centred over the head.
            const float crown = HEAD + 4.5f;
            draw_limb(canvas, torso, ARM_SIDE, hf, hu, 0.2f, crown, 0.6f, ramp(RAMP_GREY, -3));
            const ContentPoint apex = torso.At(0.2f, 0, crown + 1.2f);
            constexpr int RIBS = 10;
            const float r = 6.0f * K, drop = 2.8f * K;
            for (int k = 0; k < RIBS; ++k) {
                const float a0 = 2.0f * PI * float(k) / float(RIBS), a1 = 2.0f * PI * float(k + 1) / float(RIBS);
                const ContentPoint p0{apex.m_A + r * std::cos(a0), apex.m_B + r * std::sin(a0), apex.m_Z - drop};
                const ContentPoint p1{apex.m_A + r * std::cos(a1), apex.m_B + r * std::sin(a1), apex.m_Z - drop};
                canvas.Triangle(p0, p1, apex, remap1(k % 2 == 0 ? 0 : -2));
            }
            break;
        }
        }
        return;
    }
    const ContentMaterial shirt = remap1();
    const ContentMaterial trousers = remap(2);
    const ContentMaterial skin = ramp(RAMP_SKIN, 1);
    const ContentMaterial hair = ramp(RAMP_EARTH, -2);
    const ContentMaterial shoes = ramp(RAMP_GREY, -7);
    // Legs from the hip; sitting, the thighs lie forward and the shins hang.
    for (const float side : {1.0f, -1.0f}) {
        const float l = side * 0.95f;
        if (b.m_Sitting) {
            draw_limb(canvas, fr, l, 0, hip, 3.6f, hip, 1.7f, trousers);
            draw_limb(canvas, fr, l, 3.6f, hip, 3.8f, 0.6f, 1.6f, trousers);
            draw_box(canvas, fr, 3.2f, 5.2f, l - 0.8f, l + 0.8f, 0, 0.9f, shoes);
            continue;
        }
        const float a = side * b.m_LegSwing * DEGREES;
        const float ff = LEG * std::sin(a), fu = hip - LEG * std::cos(a);
        draw_limb(canvas, fr, l, 0, hip, ff, fu + 0.6f, 1.7f, trousers);
        draw_box(canvas, fr, ff - 0.7f, ff + 1.6f, l - 0.8f, l + 0.8f, fu - 0.4f, fu + 0.6f, shoes);
    }
    // Torso, head and hair.
    draw_box(canvas, torso, -1.1f, 1.1f, -2.0f, 2.0f, -0.5f, SHOULDER + 0.4f, shirt);
    draw_sphere(canvas, head, 1.7f * K, 1.9f * K, skin);
    draw_sphere(canvas, torso.At(-0.35f, 0, HEAD + 0.3f), 1.65f * K, 1.4f * K, hair);
    // Arms: shirt sleeves to the elbow, then skin.
    for (const float side : {1.0f, -1.0f}) {
        const float l = side * ARM_SIDE;
        const float su = SHOULDER - 0.2f;
        float hf = 0, hu = 0;
        hand_of(b, side, &hf, &hu);
        const float ef = hf * 0.5f, eu = (su + hu) * 0.5f;
        draw_limb(canvas, torso, l, 0, su, ef, eu, 1.2f, shirt);
        draw_limb(canvas, torso, l, ef, eu, hf, hu, 1.0f, skin);
    }
}

namespace {

// A session that only reports: no target, so nothing is drawn or pooled.
void quiet_session(uint32_t rotation) {
    PaintSession& s = g_PaintSession;
    s.m_Target = nullptr;
    s.m_Rotation = rotation;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    s.m_PaintFlags = 0;
    s.m_PickMode = 0;
    s.m_OriginX = 64 * 32;
    s.m_OriginY = 64 * 32;
}

void people_on_add(void* user, const PaintObservedAdd& a) {
    static_cast<ContentRecorder*>(user)->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ,
                                             a.m_BoxX, a.m_BoxY, a.m_BoxZ, a.m_Rotation);
}

void ignore_attach(void*, uint32_t, int16_t, int16_t) {}

// The picture of one use in a canvas just big enough for it (`reach` pixels round the
// sprite point), cropped to the screen grid the blitter samples on.
template <typename Draw>
void draw_tight(const ContentUse& use, int left, int top, int width, int height, Draw&& draw, ContentPicture* out) {
    ContentCanvas canvas(left, top, width, height, {float(use.m_AnchorX), float(use.m_AnchorY), 0.0f}, use.m_ScreenDX,
                         use.m_ScreenDY);
    draw(canvas);
    canvas.Crop(use.m_AnchorY - use.m_AnchorX + use.m_ScreenDX, &out->m_XOffset, &out->m_YOffset, &out->m_Width,
                &out->m_Height, &out->m_Pixels);
}

}  // namespace

void content_record_people(ContentRecorder& recorder) {
    const PaintObserver observer{people_on_add, ignore_attach, &recorder};
    paint_session_set_observer(&observer);
    constexpr int Z = 112;
    Peep p{};
    p.m_Kind = SPRITE_KIND_PERSON;
    p.m_ShirtColour = SHIRT;
    p.m_TrousersColour = TROUSERS;
    p.m_HatColour = HAT;
    p.m_BalloonColour = BALLOON;
    p.m_UmbrellaColour = UMBRELLA;
    p.m_Action = 0;  // not idle: the group and frame are the painter's
    recorder.SetHeight(Z);
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set)
        for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group) {
            const int frames = group_frames(set, group);
            for (int frame = 0; frame < frames; ++frame)
                for (int d = 0; d < 4; ++d) {
                    p.m_SpriteSet = uint8_t(set);
                    p.m_AnimGroup = uint8_t(group);
                    p.m_AnimFrame = uint8_t(frame);
                    quiet_session(0);
                    paint_peep(peep_sprite(p), Z, d * 8);
                }
        }
    paint_session_set_observer(nullptr);
}

bool content_add_people(SpriteDataWriter& writer, std::vector<uint32_t>* named, std::string* error,
                        std::vector<ContentZoomSource>* zoom) {
    ContentRecorder recorder;
    content_record_people(recorder);
    char reason[120];
    for (const auto& [index, use] : recorder.Uses()) {
        ContentPersonPose pose;
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof(reason), "image %u lies outside the sprite data file", unsigned(index));
            *error = reason;
            return false;
        }
        if (!content_person_pose(index, &pose)) {
            std::snprintf(reason, sizeof(reason), "image %u has no recipe", unsigned(index));
            *error = reason;
            return false;
        }
        ContentPicture p;
        draw_tight(
            use, -24, -48, 48, 64, [&](ContentCanvas& c) { content_draw_person(c, pose); }, &p);
        if (p.m_Width == 0 ||
            !writer.SetRle(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof(reason), "image %u could not be stored", unsigned(index));
            *error = reason;
            return false;
        }
        named->push_back(index);
        // Halved twice: people are drawn up to zoom 2. A person walks any pixel, so no
        // one screen grid fits every use; the sprite point's own is taken.
        if (zoom) {
            ContentZoomSource source;
            source.m_Index = index;
            source.m_Levels = PEEP_PAINT_ZOOM_LIMIT;
            source.m_Picture = std::move(p);
            zoom->push_back(std::move(source));
        }
    }
    return true;
}

bool content_models_pass(ContentPassContext& context) {
    const size_t before = context.m_Named.size();
    if (!content_add_people(context.m_Writer, &context.m_Named, &context.m_Error, context.m_ZoomSources))
        return false;
    context.m_Lines.push_back("people: " + std::to_string(context.m_Named.size() - before) +
                              " person images and item layers drawn");
    return true;
}

// ---- Ride objects ------------------------------------------------------------------------------------

namespace {

// Images before a ride object's vehicle images: one preview per ride-type slot.
constexpr uint32_t PREVIEWS = 3;
constexpr int PREVIEW_SIZE = 112;
constexpr float PREVIEW_SCALE = 3.0f;

// The loader's bookkeeping of an entry's images (the standard program's groups): steps
// per group, as the object manager lays them out, and the slot each group's first image
// goes in.
struct Group {
    uint32_t m_Steps;
    uint32_t m_Slot;
};
constexpr Group GROUPS[15] = {
    {0, 0},
    {72, VEHICLE_ENTRY_GROUP_IMAGE_1},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_1 + 4},
    {116, VEHICLE_ENTRY_GROUP_IMAGE_1 + 8},
    {24, VEHICLE_ENTRY_GROUP_IMAGE_1 + 12},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_1 + 16},
    {40, VEHICLE_ENTRY_GROUP_IMAGE_1 + 20},
    {128, VEHICLE_ENTRY_GROUP_IMAGE_1 + 24},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 28},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 32},
    {128, VEHICLE_ENTRY_GROUP_IMAGE_1 + 36},
    {16, VEHICLE_ENTRY_GROUP_IMAGE_1 + 40},
    {80, VEHICLE_ENTRY_GROUP_IMAGE_12},
    {12, VEHICLE_ENTRY_GROUP_IMAGE_13},
    {32, VEHICLE_ENTRY_GROUP_IMAGE_12},
};

// Lays entry 0's images out from `image`; the number of images it takes.
uint32_t lay_out_entry(uint8_t* e, uint32_t image) {
    const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
    const uint16_t groups = read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS);
    uint8_t frames = 1;
    if (flags & VEHICLE_ENTRY_FLAG_32_FRAMES)
        frames = 32;
    else if (flags & VEHICLE_ENTRY_FLAG_ANIMATED)
        frames = (flags & VEHICLE_ENTRY_FLAG_DRIVE_FRAME) ? 2 : 4;
    e[VEHICLE_ENTRY_SWING_POSITIONS] = 1;
    e[VEHICLE_ENTRY_ANIMATION_FRAMES] = frames;
    const uint32_t per_step = frames;
    write_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP, uint16_t(per_step));
    write_le32(e + VEHICLE_ENTRY_FIRST_IMAGE, image);
    uint32_t count = ((flags & VEHICLE_ENTRY_FLAG_HALF_BASE) ? 16 : 32) * per_step;
    if (groups & VEHICLE_IMAGE_GROUP_BASE_EIGHTH)
        count /= 8;
    for (int bit = 1; bit <= 14; ++bit) {
        if (!(groups & (1u << bit)))
            continue;
        write_le32(e + GROUPS[bit].m_Slot, image + count);
        const uint32_t steps = bit == 1 && (flags & VEHICLE_ENTRY_FLAG_32_FRAMES) ? 16 : GROUPS[bit].m_Steps;
        count += steps * per_step;
    }
    write_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR, count);
    return count * (1u + e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]);
}

const uint8_t* s_RecordedObject = nullptr;
const uint8_t* recorded_object(int slot) { return slot == 0 ? s_RecordedObject : nullptr; }

struct VehicleWatch {
    ContentRecorder* m_Recorder;
    ContentCarPoses* m_Poses;
    ContentCarPose m_Pose;
    uint32_t m_First;
    int m_Adds = 0;  // adds of the current paint: the car, then its rider sets
};

void vehicle_on_add(void* user, const PaintObservedAdd& a) {
    auto* w = static_cast<VehicleWatch*>(user);
    w->m_Recorder->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX, a.m_BoxY, a.m_BoxZ,
                       a.m_Rotation);
    const uint32_t index = a.m_Image & 0x7FFFF;
    if (index >= w->m_First) {
        ContentCarPose pose = w->m_Pose;
        pose.m_Riders = w->m_Adds;
        w->m_Poses->emplace(index - w->m_First, pose);
    }
    ++w->m_Adds;
}

}  // namespace

void content_record_vehicle(ContentRecorder& recorder, const std::vector<uint8_t>& record, uint32_t first,
                            ContentCarPoses* poses) {
    std::vector<uint8_t> object(record);
    object.resize(std::max<size_t>(object.size(), RIDE_OBJECT_RECORD_BYTES));
    write_le32(object.data() + RIDE_OBJECT_FIRST_IMAGE, first);
    uint8_t* e = object.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
    lay_out_entry(e, first + PREVIEWS);
    s_RecordedObject = object.data();
    const RideObjectLookupGuard guard(recorded_object);
    VehicleWatch watch{&recorder, poses, {}, first};
    const PaintObserver observer{vehicle_on_add, ignore_attach, &watch};
    paint_session_set_observer(&observer);
    constexpr int Z = 112;
    recorder.SetHeight(Z);
    Vehicle car{};
    car.m_Kind = SPRITE_KIND_VEHICLE;
    car.m_RideObject = 0;
    car.m_Entry = 0;
    car.m_MainColour = 3;
    car.m_AdditionalColour = 7;
    car.m_ThirdColour = 12;
    car.m_PrevOnRide = SPRITE_INDEX_NONE;
    car.m_NextOnRide = SPRITE_INDEX_NONE;
    car.m_NextCar = SPRITE_INDEX_NONE;
    for (uint16_t& r : car.m_Riders)
        r = SPRITE_INDEX_NONE;
    for (size_t k = 0; k < sizeof(car.m_RiderColours); ++k)
        car.m_RiderColours[k] = uint8_t((5 + 3 * k) & 31);
    const int seats = e[VEHICLE_ENTRY_SEAT_COUNT];
    const int frames = std::max<int>(e[VEHICLE_ENTRY_ANIMATION_FRAMES], 1);
    // Every pitch and bank code the motion runs hold; the painter picks among the groups
    // the entry names and falls back to simpler ones for the rest. Without a banked group
    // (5-11) every bank falls back to the level car's images, so level alone is run.
    constexpr int PITCH_CODES = 60;
    constexpr uint16_t BANKED_GROUPS = 0x0FE0;
    const int BANK_CODES = (read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & BANKED_GROUPS) ? 20 : 1;
    for (int riders : {0, seats})
        for (int frame = 0; frame < frames; ++frame)
            for (int pitch = 0; pitch < PITCH_CODES; ++pitch)
                for (int bank = 0; bank < BANK_CODES; ++bank)
                    for (int d = 0; d < 32; ++d) {
                        car.m_RiderCount = uint8_t(riders);
                        car.m_AnimationFrame = uint8_t(frame);
                        car.m_Pitch = uint8_t(pitch);
                        car.m_Bank = uint8_t(bank);
                        watch.m_Pose = ContentCarPose{d, pitch, bank, frame, 0};
                        watch.m_Adds = 0;
                        quiet_session(0);
                        vehicle_paint(reinterpret_cast<const SpriteRecord*>(&car), Z, d);
                    }
    paint_session_set_observer(nullptr);
    s_RecordedObject = nullptr;
}

const std::vector<ContentRideObjectRecipe>& content_ride_object_recipes() {
    static const std::vector<ContentRideObjectRecipe> s_Recipes = [] {
        std::vector<ContentRideObjectRecipe> r;
        ContentCarShape car;
        car.m_Length = 22;
        car.m_Bogies = false;
        r.push_back({72, "RCAR72", "Open cars", car, content_car_groups(72), VEHICLE_ENTRY_FLAG_POWERED});
        ContentCarShape mine;
        mine.m_Length = 20;
        mine.m_Height = 6;
        r.push_back({11, "RCAR11", "Bench cars", mine, content_car_groups(11), 0});
        ContentCarShape low;
        low.m_Length = 18;
        low.m_Width = 11;
        low.m_Lift = 2;
        r.push_back({5, "RCAR05", "Low cars", low, content_car_groups(5), 0});
        ContentCarShape tall;
        tall.m_Height = 8;
        r.push_back({22, "RCAR22", "High-sided cars", tall, content_car_groups(22), 0});
        ContentCarShape twin;
        twin.m_Length = 24;
        twin.m_Rows = 2;
        r.push_back({24, "RCAR24", "Two-row cars", twin, content_car_groups(24), 0});
        // The stall: entry 0 holds its four pictures (an eighth of the headings).
        ContentRideObjectRecipe stall{28, "RSTALL28", "Drinks stall", car, VEHICLE_IMAGE_GROUP_BASE_EIGHTH, 0};
        stall.m_Cars = false;
        stall.m_ShopItem = SHOP_ITEM_DRINK;
        r.push_back(stall);
        return r;
    }();
    return s_Recipes;
}

namespace {

ObjectFileWriter ride_object_writer(const ContentRideObjectRecipe& recipe) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, recipe.m_Identifier, recipe.m_Name);
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, recipe.m_RideType);
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    w.SetU8(RIDE_OBJECT_MIN_CARS, 2);
    w.SetU8(RIDE_OBJECT_MAX_CARS, 4);
    w.SetU8(RIDE_OBJECT_FIXED_TRAIN_COUNT, RIDE_OBJECT_FIXED_TRAINS_NONE);
    w.SetU8(RIDE_OBJECT_SHOP_ITEM, recipe.m_ShopItem);
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
    w.SetU16(e + VEHICLE_ENTRY_IMAGE_GROUPS, uint16_t(VEHICLE_IMAGE_GROUP_USED | recipe.m_Groups));
    // Cars a train apart by their length and a little more, in motion units (8716 a unit).
    w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, uint32_t((recipe.m_Shape.m_Length + 2.0f) * 8716.0f));
    w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, 100);
    const uint8_t seats = recipe.m_Cars ? uint8_t(2 * recipe.m_Shape.m_Rows) : 0;
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, seats);
    w.SetU32(e + VEHICLE_ENTRY_FLAGS, recipe.m_Flags);
    w.SetU8(e + VEHICLE_ENTRY_RIDER_IMAGE_SETS, recipe.m_Cars ? uint8_t(recipe.m_Shape.m_Rows) : 0);
    w.SetU8(e + VEHICLE_ENTRY_PAINT_KIND, 0);
    w.SetU8(e + VEHICLE_ENTRY_EXTRA_PAINT_KIND, 1);
    w.SetU8(e + VEHICLE_ENTRY_RUNNING_SOUND, 255);
    if (recipe.m_Flags & VEHICLE_ENTRY_FLAG_POWERED) {
        w.SetU8(e + VEHICLE_ENTRY_POWERED_ACCELERATION, 20);
        w.SetU8(e + VEHICLE_ENTRY_POWERED_TOP_SPEED, 10);
    }
    // One colour preset, and entry 0's loading positions (one per seat).
    std::vector<uint8_t>& parts = w.Parts();
    parts = {1, 3, 7, 12, seats};
    for (uint8_t k = 0; k < seats; ++k)
        parts.push_back(k);
    return w;
}

// The preview of the selection lists: the car three times its size, centred in its frame.
ContentPicture draw_preview(const ContentCarShape& shape) {
    ContentCarShape big = shape;
    big.m_Length *= PREVIEW_SCALE;
    big.m_Width *= PREVIEW_SCALE;
    big.m_Height *= PREVIEW_SCALE;
    big.m_Lift *= PREVIEW_SCALE;
    ContentCanvas canvas(-PREVIEW_SIZE / 2, -PREVIEW_SIZE / 2 - 12, PREVIEW_SIZE, PREVIEW_SIZE, {0, 0, 0});
    content_draw_car(canvas, big, ContentCarPose{4, 0, 0, 0, 0});
    ContentPicture p;
    canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    p.m_XOffset = int16_t(p.m_XOffset + PREVIEW_SIZE / 2);
    p.m_YOffset = int16_t(p.m_YOffset + PREVIEW_SIZE / 2);
    return p;
}

// A frame no recipe draws yet: a block in the remap colours filling its recorded box.
void draw_use_block(ContentCanvas& canvas, const ContentUse& use) {
    const float a0 = float(use.m_AnchorX + use.m_BoxX0), b0 = float(use.m_AnchorY + use.m_BoxY0);
    const float a1 = std::max(float(use.m_AnchorX + use.m_BoxX1), a0 + 2.0f);
    const float b1 = std::max(float(use.m_AnchorY + use.m_BoxY1), b0 + 2.0f);
    const float z0 = float(use.m_BoxZ0), z1 = std::max(float(use.m_BoxZ1), z0 + 2.0f);
    canvas.Box(a0, b0, z0, a1, b1, z0 + (z1 - z0) * 0.7f, remap1());
    canvas.Box(a0, b0, z0 + (z1 - z0) * 0.7f, a1, b1, z1, remap(2));
}

bool store(const ContentPicture& p, ObjectFileImage* image) {
    SpriteDataWriter scratch;
    if (p.m_Width == 0 || !scratch.SetRle(0, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data()))
        return false;
    const SpriteFileEntry& entry = scratch.Entry(0);
    image->m_Width = entry.m_Width;
    image->m_Height = entry.m_Height;
    image->m_XOffset = entry.m_XOffset;
    image->m_YOffset = entry.m_YOffset;
    image->m_Flags = entry.m_Flags;
    image->m_Pixels = scratch.Data(0);
    return true;
}

}  // namespace

uint32_t content_ride_object_table(const std::vector<uint8_t>& record) {
    std::vector<uint8_t> copy(record);
    copy.resize(std::max<size_t>(copy.size(), RIDE_OBJECT_RECORD_BYTES));
    return PREVIEWS + lay_out_entry(copy.data() + RIDE_OBJECT_VEHICLE_ENTRIES, PREVIEWS);
}

uint32_t content_ride_object_group_first(const std::vector<uint8_t>& record, int group) {
    std::vector<uint8_t> copy(record);
    copy.resize(std::max<size_t>(copy.size(), RIDE_OBJECT_RECORD_BYTES));
    uint8_t* e = copy.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
    lay_out_entry(e, PREVIEWS);
    if (group == 0)
        return PREVIEWS;
    if (group < 1 || group > 14 || !(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & (1u << group)))
        return 0;
    return read_le32(e + GROUPS[group].m_Slot);
}

bool content_draw_ride_object(ContentObject& object, const ContentRideObjectRecipe& recipe,
                              const ContentCarPoses& poses, uint32_t count, std::string* error) {
    const ContentCarShape& shape = recipe.m_Shape;
    char reason[160];
    std::string id(object.m_Writer.Header().m_Identifier, sizeof(object.m_Writer.Header().m_Identifier));
    id.erase(id.find_last_not_of(' ') + 1);
    const char* name = id.c_str();
    std::vector<ObjectFileImage> images(count);
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    object.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    if (count > 0) {
        object.m_Pictures[0] = draw_preview(shape);
        if (!store(object.m_Pictures[0], &images[0])) {
            std::snprintf(reason, sizeof(reason), "object %s: its preview could not be stored", name);
            *error = reason;
            return false;
        }
    }
    for (const auto& [index, use] : object.m_Recorded.Uses()) {
        const auto pose = poses.find(index);
        if (index >= count || index < PREVIEWS || pose == poses.end()) {
            std::snprintf(reason, sizeof(reason), "object %s: image %u lies outside its table", name, unsigned(index));
            *error = reason;
            return false;
        }
        ContentPicture& p = object.m_Pictures[index];
        draw_tight(
            use, -40, -56, 80, 80, [&](ContentCanvas& c) { content_draw_car(c, shape, pose->second); }, &p);
        if (!store(p, &images[index])) {
            std::snprintf(reason, sizeof(reason), "object %s: image %u could not be stored", name, unsigned(index));
            *error = reason;
            return false;
        }
        object.m_Margins[index] = ContentObjectMargin{int(shape.m_Length), 8, 24};
    }
    // The frames the track painters add from the object's first entry image on.
    object.m_Recorded.SetHeight(0);
    for (const auto& [frame, use] : content_track_object_frames(recipe.m_RideType)) {
        const uint32_t index = PREVIEWS + frame;
        if (index >= count) {
            std::snprintf(reason, sizeof(reason), "object %s: image %u lies outside its table", name, unsigned(index));
            *error = reason;
            return false;
        }
        ContentPicture& p = object.m_Pictures[index];
        if (recipe.m_Cars) {
            content_track_object_picture(recipe.m_RideType, frame, use, &p);
        } else {
            ContentStall stall;
            stall.m_RideType = recipe.m_RideType;
            stall.m_Item = recipe.m_ShopItem;
            content_stall_picture(stall, frame, use, &p);
        }
        // A named copy: a structured binding cannot be captured by every compiler the build uses.
        const auto& frameUse = use.m_Use;
        if (p.m_Width == 0)
            draw_tight(
                frameUse, -80, -120, 160, 160, [&](ContentCanvas& c) { draw_use_block(c, frameUse); }, &p);
        if (!store(p, &images[index])) {
            std::snprintf(reason, sizeof(reason), "object %s: image %u could not be stored", name, unsigned(index));
            *error = reason;
            return false;
        }
        object.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + index, use.m_Use.m_AnchorZ, use.m_Use.m_AnchorX,
                              use.m_Use.m_AnchorY, use.m_Use.m_BoxX1 - use.m_Use.m_BoxX0,
                              use.m_Use.m_BoxY1 - use.m_Use.m_BoxY0, use.m_Use.m_BoxZ1 - use.m_Use.m_BoxZ0,
                              use.m_Use.m_AnchorX + use.m_Use.m_BoxX0, use.m_Use.m_AnchorY + use.m_Use.m_BoxY0,
                              use.m_Use.m_AnchorZ + use.m_Use.m_BoxZ0);
    }
    object.m_Writer.SetImages(images);
    return true;
}

bool content_build_ride_objects(std::vector<ContentObject>* objects, std::string* error) {
    for (const ContentRideObjectRecipe& recipe : content_ride_object_recipes()) {
        ContentObject object{ride_object_writer(recipe), ContentRecorder{}, {}, {}};
        // The table: previews, then entry 0's images as the object manager lays them out.
        const uint32_t count = content_ride_object_table(object.m_Writer.Record());
        ContentCarPoses poses;
        object.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
        if (recipe.m_Cars)
            content_record_vehicle(object.m_Recorded, object.m_Writer.Record(), CONTENT_OBJECT_IMAGE_BASE, &poses);
        if (!content_draw_ride_object(object, recipe, poses, count, error))
            return false;
        objects->push_back(std::move(object));
    }
    return content_build_flat_ride_objects(objects, error);
}
