#pragma once
// What the flat-ride models share: a model's entry (its layout, room, poses and drawing),
// the ride's frame about its centre, riders in their seats, and the remap colours. Each
// model file defines its entries; ContentFlatModels.cpp lists them.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentSolids.h"

struct ContentFlatModelEntry {
    int m_RideType;
    uint32_t m_Frames;  // the layout's frames (some may be holes the layout does not hold)
    bool (*m_Frame)(uint32_t frame, ContentFlatFrame* out);
    // The room a frame takes about the ride's centre (rows along a in view 0).
    void (*m_Extent)(const ContentFlatFrame& f, ContentFlatExtent* out);
    // The frames shown together at sample k of `samples`, seen in direction `view`.
    void (*m_Pose)(int k, int samples, int view, std::vector<ContentFlatPose>* out);
    void (*m_Draw)(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas);
};

namespace flat_parts {

constexpr float PI = 3.14159265f;

inline ContentMaterial main_colour(int shift = 0) { return content_remap(1, shift); }
inline ContentMaterial trim_colour(int shift = 0) { return content_remap(2, shift); }
inline ContentMaterial metal(int shift = 2) { return content_ramp(CONTENT_RAMP_GREY, shift); }

// The ride's centre, 16 units off the sprite point on both axes, at height `z` over it;
// forward along +a.
inline ContentFrame ride_frame(const ContentUse& use, float z = 0) {
    ContentFrame f;
    f.m_Origin = {float(use.m_AnchorX) + 16.0f, float(use.m_AnchorY) + 16.0f, z};
    return f;
}

// The sprite point itself (a part the painters place on its own), at height `z`.
inline ContentFrame point_frame(const ContentUse& use, float z = 0) {
    ContentFrame f;
    f.m_Origin = {float(use.m_AnchorX), float(use.m_AnchorY), z};
    return f;
}

// A frame at (a, b, z) of `base` (its own axes), facing `yaw` radians from its forward axis.
inline ContentFrame at(const ContentFrame& base, float a, float b, float z, float yaw = 0) {
    ContentFrame f = base.Moved(a, b, z);
    return f.Yawed(yaw * 180.0f / PI);
}

// The frame of a structure seen in painter direction `d` (0-3): a quarter turn a direction.
inline ContentFrame facing(const ContentFrame& base, int d) { return base.Yawed(-90.0f * float(d & 3)); }

// One seated rider facing the frame's forward axis, the seat at its origin: torso and arms in
// remap `colour`, head; the legs only where the seat leaves them in sight.
void content_flat_seated_rider(ContentCanvas& canvas, const ContentFrame& seat, int colour, bool legs = true);
// The same in colours of its own (riders drawn into a structure's picture); all in `marker`
// when it is given (the rider's outline alone).
void content_flat_seated_rider_in(ContentCanvas& canvas, const ContentFrame& seat, const ContentMaterial& shirt,
                                  const ContentMaterial& trousers, bool legs = true,
                                  const ContentMaterial* marker = nullptr);
// One rider standing or strapped upright at the frame's origin (feet there): shirt in remap
// `shirt`, trousers in remap `trousers`, arms up when `arms_up`; all in `marker` instead when
// it is given (the rider's outline alone).
void content_flat_standing_rider(ContentCanvas& canvas, const ContentFrame& feet, int shirt, int trousers,
                                 bool arms_up = false, const ContentMaterial* marker = nullptr);

// A tilting wheel's gondola at `g` (forward out from the wheel's middle), its floor at the
// origin: a rider stands in it with a back to its outer wall.
void content_flat_tilt_gondola(ContentCanvas& canvas, const ContentFrame& g);

// A painter-frame point in the terms of `fr` (its forward, left and up from its origin).
inline ContentVec local_of(const ContentFrame& fr, const ContentPoint& p) {
    const ContentVec d{p.m_A - fr.m_Origin.m_A, p.m_B - fr.m_Origin.m_B, p.m_Z - fr.m_Origin.m_Z};
    const auto dot = [&](const ContentVec& v) { return d.m_A * v.m_A + d.m_B * v.m_B + d.m_Z * v.m_Z; };
    return {dot(fr.m_F), dot(fr.m_L), dot(fr.m_U)};
}

// A seated rider at (f, l, u) of `fr` facing out along +l (`side` > 0) or -l.
inline void seated_rider_at(ContentCanvas& canvas, const ContentFrame& fr, float f, float l, float u, float side,
                            int colour) {
    content_flat_seated_rider(canvas, fr.Moved(f, l, u).Yawed(side > 0 ? 90.0f : -90.0f), colour, true);
}

// Draws only what of `part` shows past `hiders` (a picture the painters lay over the one
// `hiders` make, such as riders inside a cage): the hiders stay out of the picture. `part`
// draws itself in its colours, or in the one `marker` material given (its outline).
void content_flat_visible_part(ContentCanvas& canvas, const std::function<void(ContentCanvas&)>& hiders,
                               const std::function<void(ContentCanvas&, const ContentMaterial* marker)>& part);

// The screen shift of a painter-frame move (what the painters add to a part's place).
inline ContentFlatPose shifted(uint32_t frame, float da, float db, float dz) {
    return ContentFlatPose{frame, int(std::lround(db - da)), int(std::lround(0.5f * (da + db) - dz))};
}

}  // namespace flat_parts

// The models of the files beside this one.
extern const ContentFlatModelEntry g_ContentFlatHouseModels[4];  // 39, 47, 49, 71
extern const ContentFlatModelEntry g_ContentFlatSwingModels[3];  // 27, 40, 77
extern const ContentFlatModelEntry g_ContentFlatSpinModels[3];   // 38, 41, 81
