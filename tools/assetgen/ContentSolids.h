#pragma once
// Solids for the small models of moving things (cars, people, flat-ride parts): a frame of
// forward, left and up axes that can be turned, pitched, rolled and moved, and boxes, bars,
// balls, wheels and wedges placed in it, each face lit by the rasteriser's one light.
#include <vector>

#include "tools/assetgen/ContentRaster.h"

constexpr float CONTENT_PI = 3.14159265f;
constexpr float CONTENT_DEGREES = CONTENT_PI / 180.0f;

// Palette ramps the models use by name (the palette's order: grey earth tan orange yellow grass
// dark lime olive teal sky blue purple pink red water magenta sand).
enum : int {
    CONTENT_RAMP_GREY = 0,
    CONTENT_RAMP_EARTH = 1,
    CONTENT_RAMP_SKIN = 2,
    CONTENT_RAMP_ORANGE = 3,
    CONTENT_RAMP_YELLOW = 4,
    CONTENT_RAMP_GRASS = 5,
    CONTENT_RAMP_DARK = 6,
    CONTENT_RAMP_TEAL = 9,
    CONTENT_RAMP_SKY = 10,
    CONTENT_RAMP_BLUE = 11,
    CONTENT_RAMP_RED = 14,
    CONTENT_RAMP_WATER = 15,
    CONTENT_RAMP_SAND = 17,
};

struct ContentVec {
    float m_A, m_B, m_Z;
};
inline ContentVec operator+(ContentVec p, ContentVec q) { return {p.m_A + q.m_A, p.m_B + q.m_B, p.m_Z + q.m_Z}; }
inline ContentVec operator*(float k, ContentVec p) { return {k * p.m_A, k * p.m_B, k * p.m_Z}; }

// A model's own axes in the painter frame: forward, left and up about an origin.
struct ContentFrame {
    ContentVec m_Origin{0, 0, 0};
    ContentVec m_F{1, 0, 0}, m_L{0, 1, 0}, m_U{0, 0, 1};

    ContentPoint At(float f, float l, float u) const {
        const ContentVec p = m_Origin + f * m_F + l * m_L + u * m_U;
        return {p.m_A, p.m_B, p.m_Z};
    }
    // Turned about its own left axis by `degrees` (nose up), about its forward axis (left side
    // up), about its up axis (nose to the left), or moved along its axes.
    ContentFrame Pitched(float degrees) const;
    ContentFrame Rolled(float degrees) const;
    ContentFrame Yawed(float degrees) const;
    // The same axes `k` times as long: a model drawn smaller about its origin.
    ContentFrame Scaled(float k) const;
    ContentFrame Moved(float f, float l, float u) const;
};

// A frame heading along step `direction` of 32 (0 towards -a, 8 towards +b).
ContentFrame content_heading_frame(float direction);

ContentMaterial content_ramp(int ramp, int shift = 0);
ContentMaterial content_remap(int colour, int shift = 0);

// A box in a frame: every face, so any turn shows the right ones (depth hides the rest).
void content_solid_box(ContentCanvas& canvas, const ContentFrame& fr, float f0, float f1, float l0, float l1, float u0,
                       float u1, const ContentMaterial& m);
// A square bar of side `w` from (f0, u0) to (f1, u1) in the frame's forward-up plane at side l.
void content_solid_limb(ContentCanvas& canvas, const ContentFrame& fr, float l, float f0, float u0, float f1, float u1,
                        float w, const ContentMaterial& m);
// A bar of side `w` between two points of the frame.
void content_solid_bar(ContentCanvas& canvas, const ContentFrame& fr, ContentVec p, ContentVec q, float w,
                       const ContentMaterial& m);
// A ball of triangles about a painter-frame point.
void content_solid_sphere(ContentCanvas& canvas, const ContentPoint& c, float ra, float rz, const ContentMaterial& m);
// A cylinder of `sides` faces along the frame's left axis (a wheel or an axle): centre
// (f, u), from side l0 to l1.
void content_solid_wheel(ContentCanvas& canvas, const ContentFrame& fr, float f, float u, float radius, float l0,
                         float l1, int sides, const ContentMaterial& m);
// An upright cylinder (a tub, a post) about (f, l) from u0 to u1, radius r0 at the foot and r1
// at the top (r1 0: a cone).
void content_solid_drum(ContentCanvas& canvas, const ContentFrame& fr, float f, float l, float u0, float u1, float r0,
                        float r1, int sides, const ContentMaterial& m);
// A solid through the quads and triangles between corresponding points of two outlines of
// the frame (a hull, a nose): `lower` and `upper` have the same number of points, each
// closed round.
void content_solid_loft(ContentCanvas& canvas, const ContentFrame& fr, const std::vector<ContentVec>& lower,
                        const std::vector<ContentVec>& upper, const ContentMaterial& m);
