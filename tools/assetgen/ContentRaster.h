#pragma once
// A small software rasteriser for the generated art: triangles in the painter frame
// (a, b, z) projected to the screen as the game projects them, depth-tested along the
// view direction, flat-lit and quantised to the twelve shades of a palette ramp.
#include <cstdint>
#include <functional>
#include <vector>

// The widest image the run-length writer stores.
constexpr int CONTENT_IMAGE_WIDTH_MAX = 256;

struct ContentPoint {
    float m_A, m_B, m_Z;
};

// Where a material's colours come from: a fixed ramp (0-17) or a remap colour.
struct ContentMaterial {
    int m_Ramp = 0;
    bool m_Remap = false;
    int m_RemapColour = 1;  // with m_Remap: 1 the ramp 243-254, 2 202-213, 3 46-57
    int m_ShadeShift = 0;   // added to the lit shade (darker below zero)
    // Land: the ground lit so each of the land painter's shading classes has one shade (a
    // hill's sides in two pairs, lit and shaded), cliffs so their two faces differ; lit
    // faces within shades 4-10 so a fold one shade off either still fits, and no shade
    // below the ambient floor, 3.
    bool m_Land = false;
};

constexpr int CONTENT_LAND_FLOOR = 3;

// The palette index of `shade` (0 darkest to 11 brightest) of a material.
uint8_t content_material_index(const ContentMaterial& material, int shade);
// The lit shade (before the material's shift) of the triangle p0, p1, p2 in `material`.
int content_lit_shade(const ContentMaterial& material, const ContentPoint& p0, const ContentPoint& p1,
                      const ContentPoint& p2);

class ContentCanvas {
public:
    // A canvas whose pixel (0, 0) is screen point (left, top) relative to the sprite point;
    // `origin` is the painter-frame point the sprite point stands for, and an attached
    // image's sprite point lies `shift` screen pixels from that point's projection.
    ContentCanvas(int left, int top, int width, int height, ContentPoint origin, int shift_x = 0, int shift_y = 0);
    // Projects every point's offset from the origin `k` times as big: a whole scene drawn
    // larger, every part in its place (the selection list's pictures). RecolourAt reads an
    // unscaled canvas only.
    void SetScale(float k) { m_Scale = k; }

    void Triangle(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2, const ContentMaterial& m);
    // Corners in order round the quad (split along p0-p2).
    void Quad(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2, const ContentPoint& p3,
              const ContentMaterial& m);
    // The three faces the viewer sees of a box from (a0, b0, z0) to (a1, b1, z1).
    void Box(float a0, float b0, float z0, float a1, float b1, float z1, const ContentMaterial& m);
    // Darkens the pixels on the image's outline to `shade` of `m` (grid lines).
    void Outline(const ContentMaterial& m, int shade);
    // Keeps only the outline, in `shade` of `m` (markers drawn round a shape).
    void OutlineOnly(const ContentMaterial& m, int shade);
    // Gives each opaque pixel the value `f` makes of its screen place from the sprite point
    // and its value (0 clears it).
    void Recolour(const std::function<uint8_t(int x, int y, uint8_t value)>& f);
    // The same with the painter-frame point each pixel centre shows (from its depth), so a
    // texture follows the surface and tiles that meet continue it.
    void RecolourAt(const std::function<uint8_t(int x, int y, const ContentPoint& at, uint8_t value)>& f);
    // Recolours a few opaque pixels, picked by a hash of `seed` and their place.
    void Speckle(uint32_t seed, int per_mille, const ContentMaterial& m, int shade);
    // Gives the opaque pixels whose centres lie within half a pixel of the segment p-q on
    // screen the value `f` makes of theirs (folds and strata drawn onto a surface).
    void Crease(const ContentPoint& p, const ContentPoint& q, const std::function<uint8_t(uint8_t value)>& f);

    // The opaque part: its top-left in sprite-point coordinates and its pixels. An empty
    // canvas gives a 0 x 0 result.
    // `phase` is the screen column of the sprite point modulo 8: the left edge is widened with
    // transparent columns to a multiple of 8 on screen, so views zoomed out, which sample
    // columns from each image's own left edge, sample every image on one grid.
    void Crop(int phase, int* x_off, int* y_off, int* width, int* height, std::vector<uint8_t>* pixels) const;

private:
    void Project(const ContentPoint& p, float* sx, float* sy, float* depth) const;

    int m_Left, m_Top, m_ShiftX, m_ShiftY, m_Width, m_Height;
    ContentPoint m_Origin;
    float m_Scale = 1.0f;
    std::vector<uint8_t> m_Pixels;
    std::vector<float> m_Depth;
};
