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
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_paint.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr float DEGREES = PI / 180.0f;
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_SKIN = 2;

// ---- Geometry ----------------------------------------------------------------------------------------

using Vec = ContentVec;
using Frame = ContentFrame;

Frame heading_frame(float direction) { return content_heading_frame(direction); }

void draw_box(ContentCanvas& canvas, const Frame& fr, float f0, float f1, float l0, float l1, float u0, float u1,
              const ContentMaterial& m) {
    content_solid_box(canvas, fr, f0, f1, l0, l1, u0, u1, m);
}

void draw_limb(ContentCanvas& canvas, const Frame& fr, float l, float f0, float u0, float f1, float u1, float w,
               const ContentMaterial& m) {
    content_solid_limb(canvas, fr, l, f0, u0, f1, u1, w, m);
}

void draw_sphere(ContentCanvas& canvas, const ContentPoint& c, float ra, float rz, const ContentMaterial& m) {
    content_solid_sphere(canvas, c, ra, rz, m);
}

ContentMaterial ramp(int r, int shift = 0) { return content_ramp(r, shift); }
ContentMaterial remap(int colour, int shift = 0) { return content_remap(colour, shift); }
ContentMaterial remap1(int shift = 0) { return remap(1, shift); }

}  // namespace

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

// What a guest of a sprite set holds in its hand: the sets the guest painter picks for a
// food, a drink or a pair of sunglasses carried (their walking and standing images are
// their own; every other group shares the plain guest's).
enum Carried : uint8_t {
    CARRY_NONE,
    CARRY_CONE,
    CARRY_FRIES,
    CARRY_BURGER,
    CARRY_DRINK,
    CARRY_FLOSS,
    CARRY_PIZZA,
    CARRY_POPCORN,
    CARRY_HOT_DOG,
    CARRY_TENTACLE,
    CARRY_TOFFEE_APPLE,
    CARRY_DOUGHNUT,
    CARRY_HOT_CUP,
    CARRY_CHICKEN,
    CARRY_LEMONADE,
    CARRY_PRETZEL,
    CARRY_SUNGLASSES,
    CARRY_CARTON,
    CARRY_JUICE,
    CARRY_FUNNEL_CAKE,
    CARRY_NOODLES,
    CARRY_SAUSAGE,
    CARRY_SOUP,
    CARRY_SANDWICH,
};

Carried carried_of(int set) {
    switch (set) {
    case 15: return CARRY_CONE;
    case 16: return CARRY_FRIES;
    case 17: return CARRY_BURGER;
    case 18: return CARRY_DRINK;
    case 20: return CARRY_FLOSS;
    case 22: return CARRY_PIZZA;
    case 24: return CARRY_POPCORN;
    case 31: return CARRY_HOT_DOG;
    case 32: return CARRY_TENTACLE;
    case 33: return CARRY_TOFFEE_APPLE;
    case 34: return CARRY_DOUGHNUT;
    case 35: return CARRY_HOT_CUP;
    case 36: return CARRY_CHICKEN;
    case 37: return CARRY_LEMONADE;
    case 39: return CARRY_PRETZEL;
    case 40: return CARRY_SUNGLASSES;
    case 41: return CARRY_CARTON;
    case 42: return CARRY_JUICE;
    case 43: return CARRY_FUNNEL_CAKE;
    case 44: return CARRY_NOODLES;
    case 45: return CARRY_SAUSAGE;
    case 46: return CARRY_SOUP;
    case 47: return CARRY_SANDWICH;
    default: return CARRY_NONE;
    }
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
    bool m_Holding = false;   // the left hand raised to a carried item
    bool m_Carrying = false;  // the left hand held out in front with food or a drink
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
    const Carried item = carried_of(pose.m_Set);
    b.m_Carrying = item != CARRY_NONE && item != CARRY_SUNGLASSES;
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
    if (side > 0 && b.m_Carrying) {
        *f = 2.5f;
        *u = SHOULDER - 1.4f;
        return;
    }
    float a = -side * b.m_ArmSwing * DEGREES;
    if (side < 0 && b.m_ArmRaise != 0.0f)
        a = b.m_ArmRaise * DEGREES;
    *f = ARM * std::sin(a);
    *u = SHOULDER - ARM * std::cos(a);
}

// The item held in the left hand (or worn: sunglasses), in fixed colours: big enough to
// tell a cone from a cup at full size, coloured so it still shows as a speck further out.
void draw_carried(ContentCanvas& canvas, const Frame& torso, Carried item, float hf, float hu) {
    const float l = ARM_SIDE;
    const float f = hf + 0.5f, u = hu;
    const auto at = [&](float df, float du) { return torso.At(f + df, l, u + du); };
    const auto box = [&](float f0, float f1, float w, float u0, float u1, const ContentMaterial& m) {
        draw_box(canvas, torso, f + f0, f + f1, l - w, l + w, u + u0, u + u1, m);
    };
    const auto stick = [&](float u0, float u1, const ContentMaterial& m) {
        draw_limb(canvas, torso, l, f, u + u0, f, u + u1, 0.45f, m);
    };
    const ContentMaterial white = ramp(CONTENT_RAMP_GREY, 4), red = ramp(CONTENT_RAMP_RED, 1),
                          yellow = ramp(CONTENT_RAMP_YELLOW, 2), tan = ramp(CONTENT_RAMP_SKIN, 0),
                          brown = ramp(RAMP_EARTH, -1), pink = ramp(13, 3), green = ramp(CONTENT_RAMP_GRASS, 1);
    switch (item) {
    case CARRY_NONE: break;
    case CARRY_CONE:
        draw_limb(canvas, torso, l, f, u - 0.8f, f, u + 1.2f, 0.9f, tan);
        draw_sphere(canvas, at(0, 1.9f), 1.2f, 1.1f, pink);
        break;
    case CARRY_FRIES:
        box(-0.7f, 0.7f, 0.7f, -0.6f, 1.0f, red);
        box(-0.5f, 0.5f, 0.5f, 1.0f, 2.2f, yellow);
        break;
    case CARRY_BURGER:
        draw_sphere(canvas, at(0, 0.9f), 1.4f, 0.7f, tan);
        box(-1.3f, 1.3f, 1.3f, 0.2f, 0.6f, brown);
        draw_sphere(canvas, at(0, 0.1f), 1.3f, 0.4f, tan);
        break;
    case CARRY_DRINK:
    case CARRY_LEMONADE:
    case CARRY_JUICE: {
        const ContentMaterial cup = item == CARRY_DRINK      ? red
                                    : item == CARRY_LEMONADE ? yellow
                                                             : ramp(CONTENT_RAMP_YELLOW, -1);
        box(-0.7f, 0.7f, 0.7f, -0.8f, 1.3f, cup);
        box(-0.75f, 0.75f, 0.75f, 1.3f, 1.6f, white);
        draw_limb(canvas, torso, l, f + 0.2f, u + 1.6f, f + 0.5f, u + 2.8f, 0.3f, white);
        break;
    }
    case CARRY_FLOSS:
        stick(-0.8f, 1.4f, tan);
        draw_sphere(canvas, at(0, 2.5f), 1.7f, 1.5f, pink);
        break;
    case CARRY_PIZZA:
        box(-0.4f, 1.6f, 1.1f, 0.0f, 0.4f, yellow);
        box(0.1f, 0.6f, 0.4f, 0.4f, 0.6f, red);
        break;
    case CARRY_POPCORN:
        box(-0.8f, 0.8f, 0.8f, -0.6f, 1.2f, red);
        box(-0.4f, 0.4f, 0.8f, -0.4f, 1.0f, white);
        draw_sphere(canvas, at(0, 1.5f), 1.0f, 0.6f, ramp(CONTENT_RAMP_YELLOW, 4));
        break;
    case CARRY_HOT_DOG:
    case CARRY_SANDWICH: {
        const float half = item == CARRY_SANDWICH ? 2.0f : 1.5f;
        box(-half, half, 0.6f, -0.1f, 0.5f, tan);
        box(-half - 0.2f, half + 0.2f, 0.35f, 0.4f, 0.8f, item == CARRY_SANDWICH ? green : red);
        break;
    }
    case CARRY_TENTACLE:
        stick(-0.8f, 0.6f, tan);
        draw_limb(canvas, torso, l, f, u + 0.6f, f + 0.9f, u + 2.2f, 0.8f, ramp(12, 2));
        draw_limb(canvas, torso, l, f + 0.9f, u + 2.2f, f + 0.2f, u + 2.9f, 0.6f, ramp(12, 2));
        break;
    case CARRY_TOFFEE_APPLE:
        stick(-0.8f, 1.4f, tan);
        draw_sphere(canvas, at(0, 2.2f), 1.2f, 1.2f, red);
        break;
    case CARRY_DOUGHNUT:
        draw_sphere(canvas, at(0, 0.9f), 1.5f, 0.6f, tan);
        draw_sphere(canvas, at(0, 1.2f), 1.2f, 0.4f, pink);
        break;
    case CARRY_HOT_CUP:
        box(-0.6f, 0.6f, 0.6f, -0.6f, 0.8f, white);
        box(-0.55f, 0.55f, 0.55f, 0.8f, 0.9f, brown);
        box(0.2f, 0.4f, 0.2f, 1.2f, 2.4f, ramp(CONTENT_RAMP_GREY, 5));
        break;
    case CARRY_CHICKEN:
        box(-0.8f, 0.8f, 0.8f, -0.6f, 0.8f, white);
        draw_sphere(canvas, at(0, 1.2f), 1.1f, 0.8f, ramp(RAMP_EARTH, 1));
        break;
    case CARRY_PRETZEL:
        draw_sphere(canvas, at(0, 0.8f), 1.5f, 1.4f, brown);
        draw_sphere(canvas, at(-0.3f, 0.8f), 0.5f, 0.5f, ramp(RAMP_EARTH, 2));
        break;
    case CARRY_SUNGLASSES:
        // Worn: a dark band across the face at the eyes.
        draw_box(canvas, torso, 1.5f, 2.1f, -1.4f, 1.4f, HEAD + 0.1f, HEAD + 0.8f, ramp(RAMP_GREY, -8));
        break;
    case CARRY_CARTON:
        box(-0.6f, 0.6f, 0.6f, -0.8f, 1.6f, white);
        box(-0.65f, 0.65f, 0.65f, 0.0f, 0.6f, ramp(CONTENT_RAMP_SKY, 2));
        break;
    case CARRY_FUNNEL_CAKE:
        box(-1.2f, 1.2f, 1.2f, 0.0f, 0.3f, white);
        draw_sphere(canvas, at(0, 0.8f), 1.0f, 0.6f, ramp(CONTENT_RAMP_SKIN, 2));
        break;
    case CARRY_NOODLES:
        box(-0.8f, 0.8f, 0.8f, -0.6f, 1.0f, white);
        draw_limb(canvas, torso, l, f - 0.3f, u + 0.8f, f + 0.3f, u + 2.6f, 0.25f, brown);
        break;
    case CARRY_SAUSAGE:
        stick(-0.8f, 0.6f, tan);
        draw_limb(canvas, torso, l, f, u + 0.5f, f, u + 2.6f, 0.9f, ramp(CONTENT_RAMP_RED, -2));
        break;
    case CARRY_SOUP:
        draw_sphere(canvas, at(0, 0.6f), 1.4f, 0.8f, ramp(CONTENT_RAMP_RED, 0));
        draw_sphere(canvas, at(0, 1.1f), 1.1f, 0.2f, ramp(CONTENT_RAMP_YELLOW, -2));
        break;
    }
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
    float hf = 0, hu = 0;
    hand_of(b, 1.0f, &hf, &hu);
    draw_carried(canvas, torso, carried_of(pose.m_Set), hf, hu);
}

bool content_person_carries(int set) { return carried_of(set) != CARRY_NONE; }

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
        // one screen grid fits every use; the sprite point's own is taken. A guest carrying
        // food or a drink is reduced from the plain guest of its pose: at half size the item
        // would be a pixel or two, and the free ids under the person table hold no room for
        // eight hundred more reductions (the ride art takes what the people leave), so the
        // two share their reductions.
        if (zoom) {
            ContentZoomSource source;
            source.m_Index = index;
            source.m_Levels = PEEP_PAINT_ZOOM_LIMIT;
            if (pose.m_Layer == CONTENT_LAYER_PERSON && content_person_carries(pose.m_Set)) {
                ContentPersonPose plain = pose;
                plain.m_Set = 0;
                draw_tight(
                    use, -24, -48, 48, 64, [&](ContentCanvas& c) { content_draw_person(c, plain); }, &source.m_Picture);
            } else {
                source.m_Picture = std::move(p);
            }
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

constexpr uint32_t PREVIEWS = CONTENT_RIDE_OBJECT_PREVIEWS;
constexpr int PREVIEW_SIZE = CONTENT_RIDE_OBJECT_PREVIEW_SIZE;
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

uint8_t* entry_of(uint8_t* record, int i) {
    return record + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
}

bool entry_used(const uint8_t* e) {
    return (read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED) != 0;
}

// Lays one entry's images out from `image`; the number of images it takes.
uint32_t lay_out_entry(uint8_t* e, uint32_t image) {
    const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
    const uint16_t groups = read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS);
    e[VEHICLE_ENTRY_SWING_POSITIONS] = ride_object_swing_positions(flags);
    e[VEHICLE_ENTRY_ANIMATION_FRAMES] = ride_object_animation_frames(e, flags);
    const uint32_t per_step = uint32_t(e[VEHICLE_ENTRY_ANIMATION_FRAMES]) * e[VEHICLE_ENTRY_SWING_POSITIONS];
    write_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP, uint16_t(per_step));
    write_le32(e + VEHICLE_ENTRY_FIRST_IMAGE, image);
    uint32_t count = 0;
    if (e[VEHICLE_ENTRY_PAINT_KIND] == VEHICLE_PAINT_KIND_FIXED_36) {
        count = 36 * per_step;
    } else {
        count = ((flags & VEHICLE_ENTRY_FLAG_HALF_BASE) ? 16 : 32) * per_step;
        if (groups & VEHICLE_IMAGE_GROUP_BASE_EIGHTH)
            count /= 8;
        for (int bit = 1; bit <= 14; ++bit) {
            if (!(groups & (1u << bit)))
                continue;
            write_le32(e + GROUPS[bit].m_Slot, image + count);
            const uint32_t steps = bit == 1 && (flags & VEHICLE_ENTRY_FLAG_32_FRAMES) ? 16 : GROUPS[bit].m_Steps;
            count += steps * per_step;
        }
    }
    write_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR, count);
    return count * (1u + e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]);
}

// Lays every used entry out after the previews; the table's size.
uint32_t lay_out_entries(uint8_t* record, uint32_t first) {
    uint32_t image = first + PREVIEWS;
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        uint8_t* e = entry_of(record, i);
        if (entry_used(e))
            image += lay_out_entry(e, image);
    }
    return image - first;
}

std::vector<uint8_t> laid_out(const std::vector<uint8_t>& record, uint32_t first, uint32_t* count = nullptr) {
    std::vector<uint8_t> copy(record);
    copy.resize(std::max<size_t>(copy.size(), RIDE_OBJECT_RECORD_BYTES));
    const uint32_t n = lay_out_entries(copy.data(), first);
    if (count)
        *count = n;
    return copy;
}

const uint8_t* s_RecordedObject = nullptr;
const uint8_t* recorded_object(int slot) { return slot == 0 ? s_RecordedObject : nullptr; }

struct VehicleWatch {
    ContentRecorder* m_Recorder;
    ContentCarPoses* m_Poses;
    ContentCarImage m_Image;
    uint32_t m_First;
    int m_Adds = 0;  // adds of the current paint: the car, then its rider sets
};

void vehicle_on_add(void* user, const PaintObservedAdd& a) {
    auto* w = static_cast<VehicleWatch*>(user);
    w->m_Recorder->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX, a.m_BoxY, a.m_BoxZ,
                       a.m_Rotation);
    const uint32_t index = a.m_Image & 0x7FFFF;
    if (index >= w->m_First) {
        ContentCarImage image = w->m_Image;
        image.m_Pose.m_Riders = w->m_Adds;
        w->m_Poses->emplace(index - w->m_First, image);
    }
    ++w->m_Adds;
}

// The angle a swing image stands for: 0 upright, then ten degrees a pair, odd to one side.
float swing_degrees(int image) { return (image & 1 ? -10.0f : 10.0f) * float((image + 1) / 2); }

// Mini golf entries are drawn from the guest playing, which the painter reads from the
// sprite pool: their images are laid out from the animations instead, as the painter
// takes them (a player image for each frame of each animation in four directions after the
// ball, the first image).
void record_golf(ContentRecorder& recorder, const uint8_t* object, uint32_t first, ContentCarPoses* poses, int z) {
    const uint8_t* e0 = object + RIDE_OBJECT_VEHICLE_ENTRIES;
    const uint32_t base = read_le32(e0 + VEHICLE_ENTRY_FIRST_IMAGE);
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        const uint8_t* e = object + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        if (!entry_used(e))
            continue;
        if (e[VEHICLE_ENTRY_PAINT_KIND] == 6) {
            recorder.Add(base, z, 0, 0, 1, 1, 1, 0, 0, z + 3);
            poses->emplace(base - first, ContentCarImage{i, {}});
        }
        if (e[VEHICLE_ENTRY_PAINT_KIND] != 5)
            continue;
        for (int a = 0; a < VEHICLE_MOTION_ANIMATION_COUNT; ++a) {
            const VehicleMotionAnimation anim = vehicle_motion_data_length(a);
            for (int k = 0; anim.m_Frames && k < anim.m_Length; ++k)
                for (int q = 0; q < 4; ++q) {
                    const uint32_t image = base + 1 + 4u * anim.m_Frames[k] + uint32_t(q);
                    recorder.Add(image, z, 0, 0, 1, 1, 12, 0, 0, z + 5);
                    ContentCarImage c{i, {}};
                    c.m_Pose.m_Direction = q * 8;
                    c.m_Pose.m_Frame = anim.m_Frames[k];
                    poses->emplace(image - first, c);
                }
        }
    }
}

}  // namespace

void content_record_vehicle(ContentRecorder& recorder, const std::vector<uint8_t>& record, uint32_t first,
                            ContentCarPoses* poses) {
    std::vector<uint8_t> object = laid_out(record, first);
    write_le32(object.data() + RIDE_OBJECT_FIRST_IMAGE, first);
    if (vehicle_motion_data_get(0, 0).m_Count == 0)
        track_data_init_motion();
    s_RecordedObject = object.data();
    const RideObjectLookupGuard guard(recorded_object);
    VehicleWatch watch{&recorder, poses, {}, first};
    const PaintObserver observer{vehicle_on_add, ignore_attach, &watch};
    paint_session_set_observer(&observer);
    constexpr int Z = 112;
    recorder.SetHeight(Z);
    record_golf(recorder, object.data(), first, poses, Z);
    for (int entry = 0; entry < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++entry) {
        const uint8_t* e = entry_of(object.data(), entry);
        if (!entry_used(e) || e[VEHICLE_ENTRY_PAINT_KIND] == 5 || e[VEHICLE_ENTRY_PAINT_KIND] == 6)
            continue;
        Vehicle car{};
        car.m_Kind = SPRITE_KIND_VEHICLE;
        car.m_RideObject = 0;
        car.m_Entry = uint8_t(entry);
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
        const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
        const uint16_t groups = read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS);
        const int seats = e[VEHICLE_ENTRY_SEAT_COUNT];
        const int swings = std::max<int>(e[VEHICLE_ENTRY_SWING_POSITIONS], 1);
        // Spinning cars show their spin step (32 of a turn), animated ones their frame.
        const bool spin_frames = (flags & VEHICLE_ENTRY_FLAG_32_FRAMES) != 0;
        const int frames = spin_frames                             ? 32
                           : (flags & VEHICLE_ENTRY_FLAG_ANIMATED) ? e[VEHICLE_ENTRY_ANIMATION_FRAMES]
                                                                   : 1;
        // Every pitch and bank code the motion runs hold; the painter picks among the groups
        // the entry names and falls back to simpler ones for the rest. Without a banked group
        // (5-11) every bank falls back to the level car's images, so level alone is run.
        constexpr int PITCH_CODES = 60;
        constexpr uint16_t BANKED_GROUPS = 0x0FE0;
        const int BANK_CODES = (groups & BANKED_GROUPS) ? 20 : 1;
        const auto paint = [&](int riders, int frame, int swing, int pitch, int bank, int d, int restraint) {
            car.m_RiderCount = uint8_t(riders);
            car.m_AnimationFrame = uint8_t(spin_frames ? 0 : frame);
            car.m_SpinPosition = uint8_t(spin_frames ? frame * 8 : 0);
            car.m_SwingImage = uint8_t(swing);
            car.m_Pitch = uint8_t(pitch);
            car.m_Bank = uint8_t(bank);
            car.m_RestraintPosition = uint8_t(restraint);
            ContentCarPose pose;
            pose.m_Direction = d;
            pose.m_Pitch = pitch;
            pose.m_Bank = bank;
            pose.m_Frame = spin_frames ? 0 : frame;
            pose.m_Spin = spin_frames ? frame : 0;
            pose.m_Swing = swing_degrees(swing);
            pose.m_Restraint = restraint > 63 ? 1 + ((restraint - 64) >> 6) : 0;
            watch.m_Image = ContentCarImage{entry, pose};
            watch.m_Adds = 0;
            quiet_session(0);
            vehicle_paint(reinterpret_cast<const SpriteRecord*>(&car), Z, d);
        };
        const std::vector<int> rider_counts = seats > 0 ? std::vector<int>{0, seats} : std::vector<int>{0};
        for (int riders : rider_counts) {
            for (int frame = 0; frame < frames; ++frame)
                for (int swing = 0; swing < swings; ++swing)
                    for (int pitch = 0; pitch < PITCH_CODES; ++pitch)
                        for (int bank = 0; bank < BANK_CODES; ++bank)
                            for (int d = 0; d < 32; ++d)
                                paint(riders, frame, swing, pitch, bank, d, 0);
            // The restraints opening at the station: three positions, level, by quarter.
            if (groups & (1u << 13))
                for (int restraint : {64, 128, 192})
                    for (int d = 0; d < 32; d += 8)
                        paint(riders, 0, 0, 0, 0, d, restraint);
        }
    }
    paint_session_set_observer(nullptr);
    s_RecordedObject = nullptr;
}

uint32_t content_ride_object_table(const std::vector<uint8_t>& record) {
    uint32_t count = 0;
    laid_out(record, 0, &count);
    return count;
}

uint32_t content_ride_object_group_first(const std::vector<uint8_t>& record, int group) {
    const std::vector<uint8_t> copy = laid_out(record, 0);
    const uint8_t* e = copy.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
    if (!entry_used(e))
        return 0;
    if (group == 0)
        return read_le32(e + VEHICLE_ENTRY_FIRST_IMAGE);
    if (group < 1 || group > 14 || !(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & (1u << group)))
        return 0;
    return read_le32(e + GROUPS[group].m_Slot);
}

bool content_ride_object_entry_images(const std::vector<uint8_t>& record, int entry, uint32_t* first, uint32_t* per_car,
                                      uint32_t* per_step) {
    if (entry < 0 || entry >= RIDE_OBJECT_VEHICLE_ENTRY_COUNT)
        return false;
    std::vector<uint8_t> copy = laid_out(record, 0);
    const uint8_t* e = entry_of(copy.data(), entry);
    if (!entry_used(e))
        return false;
    *first = read_le32(e + VEHICLE_ENTRY_FIRST_IMAGE);
    *per_car = read_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR);
    if (per_step)
        *per_step = read_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP);
    return true;
}

ContentPicture content_ride_object_preview(const ContentCarShape& shape) {
    ContentCanvas canvas(-PREVIEW_SIZE, -PREVIEW_SIZE, 2 * PREVIEW_SIZE, 2 * PREVIEW_SIZE, {0, 0, 0});
    // Drawn three times as big by scaling the model's frame, so every part keeps its place.
    content_draw_car_scaled(canvas, shape, ContentCarPose{4, 0, 0, 0, 0}, PREVIEW_SCALE);
    ContentPicture p;
    canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    // Centred in the selection list's frame.
    p.m_XOffset = int16_t((PREVIEW_SIZE - p.m_Width) / 2);
    p.m_YOffset = int16_t((PREVIEW_SIZE - p.m_Height) / 2);
    return p;
}

bool content_build_ride_objects(std::vector<ContentObject>* objects, std::string* error) {
    const std::vector<ContentRosterRow>& rows = content_roster_rows(error);
    if (rows.empty())
        return false;
    return content_build_roster_objects(rows, "ride_roster.txt", objects, error);
}
