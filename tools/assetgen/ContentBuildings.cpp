#include "tools/assetgen/ContentBuildings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/map/plugin_types.h"
#include "game/peeps/peep_types.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

constexpr float PI = 3.14159265f;

constexpr int RAMP_GREY = 0, RAMP_EARTH = 1, RAMP_TAN = 2, RAMP_YELLOW = 4, RAMP_GRASS = 5, RAMP_DARK = 6,
              RAMP_LIME = 7, RAMP_OLIVE = 8, RAMP_TEAL = 9, RAMP_SKY = 10, RAMP_BLUE = 11, RAMP_PURPLE = 12,
              RAMP_PINK = 13, RAMP_RED = 14, RAMP_SAND = 17;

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

// ---- A model in its own frame ----------------------------------------------------------------------

// Local coordinates: x across the front from left to right (0-32), y from the front (0) to
// the back (32), z up; the front lies on tile side `m_Facing` (-a, +b, +a, -b), the model
// scaled about the tile's centre.
constexpr int FACE_A[4] = {-1, 0, 1, 0};
constexpr int FACE_B[4] = {0, 1, 0, -1};

struct Frame {
    int m_Facing = 0;
    float m_Scale = 1.0f;

    ContentPoint At(float x, float y, float z) const {
        const float fa = float(FACE_A[m_Facing & 3]), fb = float(FACE_B[m_Facing & 3]);
        const float ra = fb, rb = -fa;
        return {16.0f + m_Scale * ((x - 16.0f) * ra + (16.0f - y) * fa),
                16.0f + m_Scale * ((x - 16.0f) * rb + (16.0f - y) * fb), z * m_Scale};
    }
};

// The part of the tile (painter frame) a picture keeps: a building cut into a back and a
// front piece keeps each half in its own image.
struct Clip {
    float m_A0 = -1e9f, m_A1 = 1e9f, m_B0 = -1e9f, m_B1 = 1e9f;
};

class Model {
public:
    Model(ContentCanvas& canvas, Frame frame, Clip clip) : m_Canvas(canvas), m_Frame(frame), m_Clip(clip) {}

    void Box(float x0, float y0, float z0, float x1, float y1, float z1, const ContentMaterial& m) {
        const ContentPoint p = m_Frame.At(x0, y0, z0), q = m_Frame.At(x1, y1, z1);
        const float a0 = std::max(std::min(p.m_A, q.m_A), m_Clip.m_A0),
                    a1 = std::min(std::max(p.m_A, q.m_A), m_Clip.m_A1);
        const float b0 = std::max(std::min(p.m_B, q.m_B), m_Clip.m_B0),
                    b1 = std::min(std::max(p.m_B, q.m_B), m_Clip.m_B1);
        const float lo = std::min(p.m_Z, q.m_Z), hi = std::max(p.m_Z, q.m_Z);
        if (a0 >= a1 || b0 >= b1 || lo >= hi)
            return;
        m_Canvas.Box(a0, b0, lo, a1, b1, hi, m);
    }

    // A flat convex polygon in local coordinates.
    void Poly(const std::vector<ContentPoint>& local, const ContentMaterial& m) {
        std::vector<ContentPoint> pts;
        for (const ContentPoint& p : local)
            pts.push_back(m_Frame.At(p.m_A, p.m_B, p.m_Z));
        ClipTo(pts, true, m_Clip.m_A0, false);
        ClipTo(pts, true, m_Clip.m_A1, true);
        ClipTo(pts, false, m_Clip.m_B0, false);
        ClipTo(pts, false, m_Clip.m_B1, true);
        for (size_t i = 2; i < pts.size(); ++i)
            m_Canvas.Triangle(pts[0], pts[i - 1], pts[i], m);
    }

    void Quad(ContentPoint p0, ContentPoint p1, ContentPoint p2, ContentPoint p3, const ContentMaterial& m) {
        Poly({p0, p1, p2, p3}, m);
    }

    // An upright prism of `sides` sides round (cx, cy), its top closed.
    void Prism(float cx, float cy, float r, float z0, float z1, int sides, const ContentMaterial& m,
               float top_r = -1.0f) {
        const float rt = top_r < 0 ? r : top_r;
        std::vector<ContentPoint> top;
        for (int k = 0; k < sides; ++k) {
            const float l0 = 2.0f * PI * (float(k) + 0.5f) / float(sides),
                        l1 = 2.0f * PI * (float(k) + 1.5f) / float(sides);
            Quad({cx + r * std::cos(l0), cy + r * std::sin(l0), z0}, {cx + r * std::cos(l1), cy + r * std::sin(l1), z0},
                 {cx + rt * std::cos(l1), cy + rt * std::sin(l1), z1},
                 {cx + rt * std::cos(l0), cy + rt * std::sin(l0), z1}, m);
            top.push_back({cx + rt * std::cos(l0), cy + rt * std::sin(l0), z1});
        }
        if (rt > 0.05f)
            Poly(top, m);
    }

    // A ball about (cx, cy, cz), `rz` its vertical radius; `from` the lowest latitude drawn
    // (-90 the whole ball, 0 a dome on its equator).
    void Ball(float cx, float cy, float cz, float r, float rz, const ContentMaterial& m, float from = -90.0f,
              int sides = 12, int rings = 6) {
        const float lo = from * PI / 180.0f;
        for (int i = 0; i < rings; ++i) {
            const float t0 = lo + (PI / 2 - lo) * float(i) / float(rings),
                        t1 = lo + (PI / 2 - lo) * float(i + 1) / float(rings);
            for (int k = 0; k < sides; ++k) {
                const float l0 = 2.0f * PI * float(k) / float(sides), l1 = 2.0f * PI * float(k + 1) / float(sides);
                const auto at = [&](float t, float l) {
                    return ContentPoint{cx + r * std::cos(t) * std::cos(l), cy + r * std::cos(t) * std::sin(l),
                                        cz + rz * std::sin(t)};
                };
                if (i + 1 == rings)
                    Poly({at(t0, l0), at(t0, l1), at(t1, l0)}, m);
                else
                    Quad(at(t0, l0), at(t0, l1), at(t1, l1), at(t1, l0), m);
            }
        }
        if (from > -89.0f) {
            std::vector<ContentPoint> base;
            for (int k = 0; k < sides; ++k) {
                const float l = 2.0f * PI * float(k) / float(sides);
                base.push_back(
                    {cx + r * std::cos(lo) * std::cos(l), cy + r * std::cos(lo) * std::sin(l), cz + rz * std::sin(lo)});
            }
            Poly(base, m);
        }
    }

    // A ring standing upright across the front (its hole seen from the front), centre
    // (cx, cy, cz), radius `big` to the tube's middle, the tube `small` thick. `face` > 0
    // draws only the tube's front and back faces, a little proud (icing on a ring).
    void Ring(float cx, float cy, float cz, float big, float small, const ContentMaterial& m, float face = 0.0f,
              int n = 16, int tube = 8) {
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < tube; ++k) {
                const auto at = [&](int ii, int kk) {
                    const float t = 2.0f * PI * float(ii) / float(n), s = 2.0f * PI * float(kk) / float(tube);
                    const float rr = big + small * std::cos(s);
                    return ContentPoint{cx + rr * std::cos(t), cy + small * std::sin(s), cz + rr * std::sin(t)};
                };
                if (face > 0.0f) {
                    const float s = 2.0f * PI * (float(k) + 0.5f) / float(tube);
                    if (std::fabs(std::sin(s)) < face)
                        continue;
                }
                Quad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), m);
            }
    }

    // A wheel on the plane x = `x` (axle across the model): a disc each side.
    void Wheel(float x0, float x1, float cy, float cz, float r, const ContentMaterial& m) {
        std::vector<ContentPoint> a, b;
        for (int k = 0; k < 10; ++k) {
            const float l = 2.0f * PI * float(k) / 10.0f;
            a.push_back({x0, cy + r * std::cos(l), cz + r * std::sin(l)});
            b.push_back({x1, cy + r * std::cos(l), cz + r * std::sin(l)});
        }
        Poly(a, m);
        Poly(b, m);
        for (int k = 0; k < 10; ++k)
            Quad(a[size_t(k)], a[size_t(k + 1) % 10], b[size_t(k + 1) % 10], b[size_t(k)], m);
    }

    // A shape drawn flat on the plane y = `y` (a face towards -y): points (x, z).
    void Face(float y, const std::vector<std::pair<float, float>>& xz, const ContentMaterial& m) {
        std::vector<ContentPoint> pts;
        for (const auto& [x, z] : xz)
            pts.push_back({x, y, z});
        Poly(pts, m);
    }
    // The same on the plane x = `x` (a side face): points (y, z).
    void Side(float x, const std::vector<std::pair<float, float>>& yz, const ContentMaterial& m) {
        std::vector<ContentPoint> pts;
        for (const auto& [y, z] : yz)
            pts.push_back({x, y, z});
        Poly(pts, m);
    }

private:
    static void ClipTo(std::vector<ContentPoint>& pts, bool along_a, float limit, bool upper) {
        if (pts.empty() || std::fabs(limit) >= 1e8f)
            return;
        std::vector<ContentPoint> out;
        const auto value = [along_a](const ContentPoint& p) { return along_a ? p.m_A : p.m_B; };
        const auto inside = [&](const ContentPoint& p) { return upper ? value(p) <= limit : value(p) >= limit; };
        for (size_t i = 0; i < pts.size(); ++i) {
            const ContentPoint& p = pts[i];
            const ContentPoint& q = pts[(i + 1) % pts.size()];
            if (inside(p))
                out.push_back(p);
            if (inside(p) != inside(q)) {
                const float t = (limit - value(p)) / (value(q) - value(p));
                out.push_back({p.m_A + t * (q.m_A - p.m_A), p.m_B + t * (q.m_B - p.m_B), p.m_Z + t * (q.m_Z - p.m_Z)});
            }
        }
        pts = out;
    }

    ContentCanvas& m_Canvas;
    Frame m_Frame;
    Clip m_Clip;
};

// A disc's outline in (x, z) round (cx, cz).
std::vector<std::pair<float, float>> disc(float cx, float cz, float r, int n = 12, float rz = -1.0f) {
    std::vector<std::pair<float, float>> out;
    const float r2 = rz < 0 ? r : rz;
    for (int k = 0; k < n; ++k) {
        const float l = 2.0f * PI * float(k) / float(n);
        out.emplace_back(cx + r * std::cos(l), cz + r2 * std::sin(l));
    }
    return out;
}

std::vector<std::pair<float, float>> rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

// ---- Pictograms -------------------------------------------------------------------------------------

enum Icon : uint8_t {
    ICON_COIN,
    ICON_CUP,
    ICON_BURGER,
    ICON_FRIES,
    ICON_CONE,
    ICON_FLOSS,
    ICON_BALLOON,
    ICON_HAT,
    ICON_UMBRELLA,
    ICON_SHIRT,
    ICON_PIZZA,
    ICON_RING,
    ICON_BOWL,
    ICON_SAUSAGE,
    ICON_MAP,
    ICON_INFO,
    ICON_CROSS,
    ICON_PEOPLE,
};

struct ItemName {
    const char* m_Name;
    uint8_t m_Item;
    Icon m_Icon;
};

constexpr ItemName ITEMS[] = {
    {"balloon", SHOP_ITEM_BALLOON, ICON_BALLOON},
    {"map", SHOP_ITEM_MAP, ICON_MAP},
    {"umbrella", SHOP_ITEM_UMBRELLA, ICON_UMBRELLA},
    {"drink", SHOP_ITEM_DRINK, ICON_CUP},
    {"burger", SHOP_ITEM_BURGER, ICON_BURGER},
    {"fries", SHOP_ITEM_FRIES, ICON_FRIES},
    {"icecream", SHOP_ITEM_ICE_CREAM, ICON_CONE},
    {"candyfloss", SHOP_ITEM_CANDYFLOSS, ICON_FLOSS},
    {"pizza", SHOP_ITEM_PIZZA, ICON_PIZZA},
    {"popcorn", SHOP_ITEM_POPCORN, ICON_FRIES},
    {"hotdog", SHOP_ITEM_HOT_DOG, ICON_SAUSAGE},
    {"hat", SHOP_ITEM_HAT, ICON_HAT},
    {"toffeeapple", SHOP_ITEM_TOFFEE_APPLE, ICON_FLOSS},
    {"tshirt", SHOP_ITEM_TSHIRT, ICON_SHIRT},
    {"doughnut", SHOP_ITEM_DOUGHNUT, ICON_RING},
    {"coffee", SHOP_ITEM_COFFEE, ICON_CUP},
    {"chicken", SHOP_ITEM_CHICKEN, ICON_BURGER},
    {"lemonade", SHOP_ITEM_LEMONADE, ICON_CUP},
    {"pretzel", SHOP_ITEM_PRETZEL, ICON_RING},
    {"icedtea", SHOP_ITEM_ICED_TEA, ICON_CUP},
    {"sunglasses", SHOP_ITEM_SUNGLASSES, ICON_HAT},
    {"noodles", SHOP_ITEM_BEEF_NOODLES, ICON_BOWL},
    {"soup", SHOP_ITEM_WONTON_SOUP, ICON_BOWL},
    {"juice", SHOP_ITEM_FRUIT_JUICE, ICON_CUP},
    {"sandwich", SHOP_ITEM_SUB_SANDWICH, ICON_SAUSAGE},
    {"cookie", SHOP_ITEM_COOKIE, ICON_RING},
    {"sausage", SHOP_ITEM_ROAST_SAUSAGE, ICON_SAUSAGE},
};

Icon icon_of(uint8_t item, ContentBuildingKind kind) {
    switch (kind) {
    case CONTENT_BUILDING_TOILETS: return ICON_PEOPLE;
    case CONTENT_BUILDING_FIRST_AID: return ICON_CROSS;
    case CONTENT_BUILDING_INFORMATION: return ICON_INFO;
    case CONTENT_BUILDING_CASH_MACHINE: return ICON_COIN;
    default: break;
    }
    for (const ItemName& n : ITEMS)
        if (n.m_Item == item)
            return n.m_Icon;
    return ICON_COIN;
}

// An item's pictogram on the plane y = `y`, centred at (cx, cz), `s` units to a side.
void draw_icon(Model& m, Icon icon, float cx, float y, float cz, float s) {
    const float h = s * 0.5f;
    const auto X = [&](float u) { return cx + u * h; };
    const auto Z = [&](float v) { return cz + v * h; };
    switch (icon) {
    case ICON_CUP:
        m.Face(y, {{X(-0.55f), Z(0.6f)}, {X(0.55f), Z(0.6f)}, {X(0.4f), Z(-0.8f)}, {X(-0.4f), Z(-0.8f)}},
               ramp(RAMP_RED, 1));
        m.Face(y, rect(X(-0.62f), Z(0.6f), X(0.62f), Z(0.75f)), ramp(RAMP_GREY, 4));
        m.Face(y, rect(X(0.1f), Z(0.75f), X(0.25f), Z(1.0f)), ramp(RAMP_GREY, 3));
        break;
    case ICON_BURGER:
        m.Face(y, disc(X(0), Z(0.2f), 0.8f * h, 10, 0.45f * h), ramp(RAMP_TAN, 2));
        m.Face(y, rect(X(-0.85f), Z(-0.25f), X(0.85f), Z(0.0f)), ramp(RAMP_EARTH, -1));
        m.Face(y, rect(X(-0.8f), Z(-0.6f), X(0.8f), Z(-0.3f)), ramp(RAMP_TAN, 1));
        m.Face(y, rect(X(-0.85f), Z(0.0f), X(0.85f), Z(0.1f)), ramp(RAMP_GRASS, 2));
        break;
    case ICON_FRIES:
        for (int k = 0; k < 4; ++k)
            m.Face(y, rect(X(-0.55f + 0.3f * float(k)), Z(0.0f), X(-0.4f + 0.3f * float(k)), Z(0.9f)),
                   ramp(RAMP_YELLOW, 2));
        m.Face(y, {{X(-0.7f), Z(0.2f)}, {X(0.7f), Z(0.2f)}, {X(0.5f), Z(-0.9f)}, {X(-0.5f), Z(-0.9f)}},
               ramp(RAMP_RED, 1));
        break;
    case ICON_CONE:
        m.Face(y, {{X(-0.45f), Z(0.1f)}, {X(0.45f), Z(0.1f)}, {X(0.0f), Z(-1.0f)}}, ramp(RAMP_TAN, 1));
        m.Face(y, disc(X(0), Z(0.4f), 0.5f * h), ramp(RAMP_PINK, 2));
        break;
    case ICON_FLOSS:
        m.Face(y, rect(X(-0.08f), Z(-1.0f), X(0.08f), Z(0.0f)), ramp(RAMP_TAN, 2));
        m.Face(y, disc(X(0), Z(0.35f), 0.6f * h), ramp(RAMP_PINK, 3));
        break;
    case ICON_BALLOON:
        m.Face(y, rect(X(-0.05f), Z(-1.0f), X(0.05f), Z(-0.2f)), ramp(RAMP_GREY, 1));
        m.Face(y, disc(X(0), Z(0.3f), 0.55f * h, 12, 0.65f * h), ramp(RAMP_RED, 2));
        break;
    case ICON_HAT:
        m.Face(y, rect(X(-0.9f), Z(-0.5f), X(0.9f), Z(-0.25f)), ramp(RAMP_BLUE, 1));
        m.Face(y, rect(X(-0.5f), Z(-0.25f), X(0.5f), Z(0.6f)), ramp(RAMP_BLUE, 2));
        m.Face(y, rect(X(-0.5f), Z(-0.2f), X(0.5f), Z(0.0f)), ramp(RAMP_RED, 1));
        break;
    case ICON_UMBRELLA: {
        std::vector<std::pair<float, float>> top;
        for (int k = 0; k <= 8; ++k) {
            const float l = PI * float(k) / 8.0f;
            top.emplace_back(X(0.9f * std::cos(l)), Z(0.7f * std::sin(l)));
        }
        m.Face(y, top, ramp(RAMP_PINK, 1));
        m.Face(y, rect(X(-0.06f), Z(-0.9f), X(0.06f), Z(0.0f)), ramp(RAMP_GREY, -3));
        break;
    }
    case ICON_SHIRT:
        m.Face(y, rect(X(-0.45f), Z(-0.9f), X(0.45f), Z(0.6f)), ramp(RAMP_SKY, 2));
        m.Face(y, {{X(-0.9f), Z(0.3f)}, {X(-0.45f), Z(0.6f)}, {X(-0.45f), Z(0.1f)}}, ramp(RAMP_SKY, 1));
        m.Face(y, {{X(0.9f), Z(0.3f)}, {X(0.45f), Z(0.1f)}, {X(0.45f), Z(0.6f)}}, ramp(RAMP_SKY, 1));
        break;
    case ICON_PIZZA:
        m.Face(y, {{X(-0.8f), Z(0.7f)}, {X(0.8f), Z(0.7f)}, {X(0.0f), Z(-0.9f)}}, ramp(RAMP_YELLOW, 1));
        m.Face(y, disc(X(-0.15f), Z(0.3f), 0.15f * h, 8), ramp(RAMP_RED, 0));
        m.Face(y, disc(X(0.2f), Z(0.0f), 0.13f * h, 8), ramp(RAMP_RED, 0));
        break;
    case ICON_RING:
        m.Face(y, disc(X(0), Z(0), 0.85f * h), ramp(RAMP_TAN, 1));
        m.Face(y, disc(X(0), Z(0), 0.3f * h, 8), ramp(RAMP_GREY, 5));
        break;
    case ICON_BOWL: {
        std::vector<std::pair<float, float>> bowl;
        for (int k = 0; k <= 8; ++k) {
            const float l = PI + PI * float(k) / 8.0f;
            bowl.emplace_back(X(0.9f * std::cos(l)), Z(0.1f + 0.8f * std::sin(l)));
        }
        m.Face(y, bowl, ramp(RAMP_RED, 1));
        for (int k = 0; k < 3; ++k)
            m.Face(y, rect(X(-0.35f + 0.3f * float(k)), Z(0.1f), X(-0.25f + 0.3f * float(k)), Z(0.8f)),
                   ramp(RAMP_GREY, 4));
        break;
    }
    case ICON_SAUSAGE:
        m.Face(y, disc(X(0), Z(-0.1f), 0.95f * h, 12, 0.45f * h), ramp(RAMP_TAN, 2));
        m.Face(y, disc(X(0), Z(0.0f), 0.75f * h, 12, 0.22f * h), ramp(RAMP_RED, -1));
        break;
    case ICON_MAP:
        m.Face(y, {{X(-0.9f), Z(-0.6f)}, {X(-0.3f), Z(-0.8f)}, {X(-0.3f), Z(0.8f)}, {X(-0.9f), Z(0.6f)}},
               ramp(RAMP_SAND, 2));
        m.Face(y, {{X(-0.3f), Z(-0.8f)}, {X(0.3f), Z(-0.6f)}, {X(0.3f), Z(0.6f)}, {X(-0.3f), Z(0.8f)}},
               ramp(RAMP_GRASS, 3));
        m.Face(y, {{X(0.3f), Z(-0.6f)}, {X(0.9f), Z(-0.8f)}, {X(0.9f), Z(0.8f)}, {X(0.3f), Z(0.6f)}},
               ramp(RAMP_SAND, 1));
        break;
    case ICON_INFO:
        m.Face(y, disc(X(0), Z(0), 0.95f * h, 14), ramp(RAMP_BLUE, 1));
        m.Face(y, rect(X(-0.14f), Z(-0.6f), X(0.14f), Z(0.2f)), ramp(RAMP_GREY, 5));
        m.Face(y, disc(X(0), Z(0.5f), 0.17f * h, 8), ramp(RAMP_GREY, 5));
        break;
    case ICON_CROSS:
        m.Face(y, rect(X(-0.28f), Z(-0.85f), X(0.28f), Z(0.85f)), ramp(RAMP_RED, 1));
        m.Face(y, rect(X(-0.85f), Z(-0.28f), X(0.85f), Z(0.28f)), ramp(RAMP_RED, 1));
        break;
    case ICON_PEOPLE: {
        // A man with his shoulders and legs and a woman in a dress: a man drawn as a bare bar
        // under his head read as the information sign's letter.
        const ContentMaterial ink = ramp(RAMP_GREY, -4);
        for (const float at : {-0.5f, 0.5f}) {
            m.Face(y, disc(X(at), Z(0.66f), 0.19f * h, 8), ink);
            for (const float side : {-1.0f, 1.0f})
                m.Face(y, rect(X(at + side * 0.05f), Z(-0.92f), X(at + side * 0.2f), Z(-0.1f)), ink);
            if (at < 0)
                m.Face(y, rect(X(at - 0.34f), Z(-0.1f), X(at + 0.34f), Z(0.42f)), ink);
            else
                m.Face(y,
                       {{X(at - 0.14f), Z(0.42f)},
                        {X(at + 0.14f), Z(0.42f)},
                        {X(at + 0.4f), Z(-0.5f)},
                        {X(at - 0.4f), Z(-0.5f)}},
                       ink);
        }
        break;
    }
    case ICON_COIN:
        m.Face(y, disc(X(0), Z(0), 0.9f * h, 14), ramp(RAMP_YELLOW, 2));
        m.Face(y, rect(X(-0.12f), Z(-0.55f), X(0.12f), Z(0.55f)), ramp(RAMP_YELLOW, -2));
        break;
    }
}

// A sign board standing across the model at y0..y1 with the pictogram on both faces, so
// whichever face the view shows carries it.
void draw_sign(Model& m, Icon icon, float x0, float x1, float y0, float y1, float z0, float z1,
               const ContentMaterial& board) {
    m.Box(x0, y0, z0, x1, y1, z1, board);
    const float size = std::min(x1 - x0, z1 - z0) - 2.0f;
    const float cx = (x0 + x1) * 0.5f, cz = (z0 + z1) * 0.5f;
    draw_icon(m, icon, cx, y0 - 0.15f, cz, size);
    draw_icon(m, icon, cx, y1 + 0.15f, cz, size);
}

// ---- Stalls and facilities ---------------------------------------------------------------------------

struct Look {
    ContentBuildingKind m_Kind;
    Icon m_Icon;
    ContentMaterial m_Trim;
    float m_Height;  // units, inside the painter's box
    uint8_t m_Item = SHOP_ITEM_NONE;
    // The building's two colours: a remap colour where its colour window offers the player
    // that colour, else one of its own. Stalls' track colours are all of one preset the player
    // may not change, so stripes in the two remap colours showed as one block.
    ContentMaterial m_First = {}, m_Second = {};
};

ContentMaterial first(const Look& look, int shift = 0) {
    ContentMaterial m = look.m_First;
    m.m_ShadeShift += shift;
    return m;
}

ContentMaterial second(const Look& look, int shift = 0) {
    ContentMaterial m = look.m_Second;
    m.m_ShadeShift += shift;
    return m;
}

const ContentMaterial DARK = ramp(RAMP_GREY, -5);
const ContentMaterial WHITE = ramp(RAMP_GREY, 4);
const ContentMaterial WOOD = ramp(RAMP_EARTH, 1);

// The serving front every stall shares in some form: a dark hatch in the body's face at
// y = `face`, a counter of the trim ramp before it.
void hatch(Model& m, const Look& look, float x0, float x1, float face, float z0, float z1) {
    m.Box(x0, face - 0.6f, z0, x1, face + 0.2f, z1, DARK);
    m.Box(x0 - 1, face - 3.0f, 0, x1 + 1, face, z0, look.m_Trim);
    m.Box(x0 - 2, face - 3.6f, z0, x1 + 2, face, z0 + 1.2f, ramp(look.m_Trim.m_Ramp, 2));
}

// An awning over the hatch, striped in the building's two colours, sloping down to the front.
void awning(Model& m, const Look& look, float x0, float x1, float y_back, float y_front, float z_back, float z_front,
            int stripes) {
    for (int s = 0; s < stripes; ++s) {
        const float a0 = x0 + (x1 - x0) * float(s) / float(stripes),
                    a1 = x0 + (x1 - x0) * float(s + 1) / float(stripes);
        m.Quad({a0, y_back, z_back}, {a1, y_back, z_back}, {a1, y_front, z_front}, {a0, y_front, z_front},
               s % 2 ? second(look, 1) : first(look, 1));
    }
}

// A cone of `sides` panels alternating the building's two colours (a striped canopy).
void striped_cone(Model& m, const Look& look, float cx, float cy, float r, float z0, float z1, int sides) {
    for (int k = 0; k < sides; ++k) {
        const float l0 = 2.0f * PI * float(k) / float(sides), l1 = 2.0f * PI * float(k + 1) / float(sides);
        m.Poly({{cx + r * std::cos(l0), cy + r * std::sin(l0), z0},
                {cx + r * std::cos(l1), cy + r * std::sin(l1), z0},
                {cx, cy, z1}},
               k % 2 ? second(look, 1) : first(look, 1));
    }
}

// The generic kiosk (items without a stall of their own): a body in the first colour, a
// serving hatch and counter in front, an awning striped in the two colours over
// it, a flat roof in the second, and a sign on the roof with the item's pictogram.
void draw_kiosk(Model& m, const Look& look) {
    const float H = look.m_Height, body = H * 0.62f;
    m.Box(5, 6, 0, 27, 27, body, first(look));
    m.Box(8, 5.4f, H * 0.33f, 24, 6.2f, body - 2.0f, DARK);
    m.Box(5, 4, 0, 27, 6, H * 0.3f, look.m_Trim);
    m.Box(4, 2.5f, H * 0.3f, 28, 6, H * 0.33f, ramp(look.m_Trim.m_Ramp, 2));
    m.Box(4, 5, body, 28, 28, body + 2.5f, second(look, 1));
    awning(m, look, 4, 28, 6, 2, body, body - 6, 6);
    draw_sign(m, look.m_Icon, 9, 23, 15, 17, body + 2.5f, H, WHITE);
}

// Burgers: a square bar with a wide striped awning and a burger on its roof, bun, lettuce,
// patty and bun stacked.
void draw_burger_bar(Model& m, const Look& look) {
    const float H = look.m_Height, roof = H * 0.5f;
    m.Box(4, 8, 0, 28, 28, roof, first(look));
    hatch(m, look, 7, 25, 8, roof * 0.4f, roof - 3);
    m.Box(3, 7, roof, 29, 29, roof + 2, second(look));
    awning(m, look, 3, 29, 8, 2, roof - 0.5f, roof - 5.5f, 8);
    const float cz = roof + 2, cy = 18;
    const float r = std::min(10.0f, (H - cz) * 0.75f);
    const float k = (H - cz) / 16.0f;
    m.Prism(16, cy, r * 0.92f, cz, cz + 2.8f * k, 12, ramp(RAMP_TAN, 1));
    m.Prism(16, cy, r, cz + 2.8f * k, cz + 5.2f * k, 12, ramp(RAMP_EARTH, -2));
    m.Prism(16, cy, r * 1.06f, cz + 5.2f * k, cz + 6.2f * k, 12, ramp(RAMP_GRASS, 1));
    m.Prism(16, cy, r * 1.02f, cz + 6.2f * k, cz + 7.0f * k, 12, ramp(RAMP_YELLOW, 2));
    m.Ball(16, cy, cz + 7.0f * k, r * 0.95f, 8.5f * k, ramp(RAMP_TAN, 2), 0.0f);
}

// Candyfloss: a round booth under a striped circus cone, a pink cloud of floss on a stick
// at its point.
void draw_candyfloss(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H * 0.42f;
    m.Prism(16, 17, 10.5f, 0, wall, 12, first(look));
    hatch(m, look, 11, 21, 6.9f, wall * 0.35f, wall - 2.5f);
    m.Prism(16, 17, 12.5f, wall, wall + 1.2f, 12, second(look, -1));
    const float apex = H * 0.74f;
    striped_cone(m, look, 16, 17, 13, wall + 1.2f, apex, 12);
    m.Box(15.4f, 16.4f, apex - 1, 16.6f, 17.6f, H - 9, ramp(RAMP_TAN, 2));
    m.Ball(16, 17, H - 5.2f, 6.0f, 5.0f, ramp(RAMP_PINK, 3));
}

// Drinks: the stall is a giant paper cup in the first colour, banded in the second,
// with a white lid and a straw. The band is a stretch of the cup's own side, a few shades
// lighter, so it reads as a stripe in the stall's scheme of two alike colours too (laid over
// the side, a fraction proud, only its top edge's dots showed).
void draw_drinks(Model& m, const Look& look) {
    const float H = look.m_Height, top = H * 0.62f;
    const float b0 = top * 0.38f, b1 = top * 0.58f;
    const auto radius = [&](float z) { return 10.0f + 3.0f * z / top; };
    m.Prism(16, 17, radius(0), 0, b0, 14, first(look), radius(b0));
    m.Prism(16, 17, radius(b0), b0, b1, 14, second(look, 2), radius(b1));
    m.Prism(16, 17, radius(b1), b1, top, 14, first(look), radius(top));
    hatch(m, look, 12, 20, 6.3f, top * 0.12f, top * 0.34f);
    m.Prism(16, 17, 13.8f, top, top + 2.2f, 14, WHITE);
    m.Prism(16, 17, 13.0f, top + 2.2f, top + 3.8f, 14, ramp(RAMP_GREY, 3), 9.0f);
    m.Box(18.2f, 16.2f, top + 3.8f, 20.2f, 18.2f, H - 2, second(look, 1));
    m.Box(18.2f, 16.2f, H - 2, 25.0f, 18.2f, H, second(look, 1));
}

// Lemonade: an open wooden stand on corner posts, a sloping canopy striped in both
// colours, jugs on the counter and a lemon on the ridge.
void draw_lemonade(Model& m, const Look& look) {
    const float H = look.m_Height, counter = H * 0.28f, eave = H * 0.58f;
    m.Box(4, 22, 0, 28, 28, eave, first(look));
    m.Box(4, 5, 0, 28, 12, counter, look.m_Trim);
    m.Box(4, 5, counter * 0.3f, 28, 4.6f, counter * 0.7f, first(look, 1));
    m.Box(3, 4, counter, 29, 13, counter + 1.2f, ramp(look.m_Trim.m_Ramp, 2));
    for (const float x : {4.0f, 26.5f})
        m.Box(x, 4.5f, counter, x + 1.5f, 6, eave, WOOD);
    for (const float x : {8.0f, 14.0f})
        m.Prism(x, 9, 2.0f, counter + 1.2f, counter + 6.0f, 8, ramp(RAMP_YELLOW, 2), 1.6f);
    m.Box(3, 3, eave, 29, 28, eave + 1, WOOD);
    awning(m, look, 3, 29, 28, 3, eave + 7, eave + 1, 8);
    m.Ball(16, 16, H - 5.5f, 7.0f, 5.0f, ramp(RAMP_YELLOW, 2));
    m.Ball(20, 17, H - 1.8f, 2.4f, 1.2f, ramp(RAMP_GRASS, 1));
}

// Balloons: a cart on two wheels with a bunch of balloons tied above it, in both
// colours and three of their own. Drawn for a quarter of its size too: the counter in the
// second colour (a pale counter vanished on the path zoomed out, leaving its rim as loose
// dots), a stout pole joining it to the bunch, and few balloons, large and apart enough that
// each keeps a few pixels of its own colour, tied in a bunch over the pole's top.
void draw_balloon_cart(Model& m, const Look& look) {
    const float H = look.m_Height;
    m.Box(7, 9, 5, 25, 23, 15, first(look));
    m.Box(6, 8, 15, 26, 24, 17, second(look));
    m.Box(7, 8.6f, 8, 25, 9, 12, look.m_Trim);
    m.Wheel(5.4f, 7, 16, 5, 5, ramp(RAMP_GREY, -4));
    m.Wheel(25, 26.6f, 16, 5, 5, ramp(RAMP_GREY, -4));
    const float s = (H - 2) / 40.0f, knot = 16 + 12 * s;
    m.Box(15.2f, 19.2f, 17, 16.8f, 20.8f, knot, ramp(RAMP_GREY, -2));
    struct Balloon {
        float x, y, z, r;
        ContentMaterial m;
    };
    const Balloon bunch[] = {
        {10.5f, 22, 27, 5.6f, ramp(RAMP_YELLOW, 2)}, {22, 17.5f, 28, 5.6f, second(look, 1)},
        {17, 24.5f, 32, 5.4f, ramp(RAMP_BLUE, 2)},   {13, 15, 33, 5.4f, ramp(RAMP_PINK, 2)},
        {18, 19, 37, 5.8f, first(look, 1)},
    };
    for (const Balloon& b : bunch) {
        m.Ball(b.x, b.y, 16 + (b.z - 16) * s, b.r, b.r * 1.15f, b.m);
    }
}

// Hats: a six-sided booth with a giant top hat on its roof, its band in the first
// colour.
void draw_hat_stall(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H * 0.45f;
    m.Prism(16, 17, 11.0f, 0, wall, 6, first(look));
    hatch(m, look, 11, 21, 7.9f, wall * 0.35f, wall - 2.5f);
    m.Prism(16, 17, 13.0f, wall, wall + 1.5f, 6, second(look));
    const float brim = wall + 1.5f;
    m.Prism(16, 17, 10.0f, brim, brim + 1.4f, 14, ramp(RAMP_GREY, -5));
    m.Prism(16, 17, 6.2f, brim + 1.4f, brim + 4.0f, 14, first(look, 1));
    m.Prism(16, 17, 6.0f, brim + 4.0f, H, 14, ramp(RAMP_GREY, -5), 6.6f);
}

// Pizza: a brick bakery under a tiled roof with a chimney, a slice of pizza standing on
// the ridge.
void draw_pizza(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H * 0.4f, ridge = H * 0.56f;
    m.Box(5, 7, 0, 27, 27, wall, first(look));
    hatch(m, look, 8, 24, 7, wall * 0.35f, wall - 2.5f);
    awning(m, look, 5, 27, 7, 3, wall - 1, wall - 4, 6);
    const ContentMaterial tiles = second(look);
    m.Quad({4, 6, wall}, {28, 6, wall}, {28, 17, ridge}, {4, 17, ridge}, tiles);
    m.Quad({4, 28, wall}, {4, 17, ridge}, {28, 17, ridge}, {28, 28, wall}, tiles);
    m.Side(4.5f, {{6.5f, wall}, {27.5f, wall}, {17, ridge}}, first(look, -1));
    m.Side(27.5f, {{6.5f, wall}, {27.5f, wall}, {17, ridge}}, first(look, -1));
    m.Box(22, 21, wall, 26, 25, ridge + 5, ramp(RAMP_RED, -2));
    // The slice, point down, crust along its top, on both faces.
    const float z0 = ridge - 1, z1 = H - 2;
    for (const float y : {16.0f, 18.0f})
        m.Face(y, {{7, z1}, {25, z1}, {16, z0}}, ramp(RAMP_YELLOW, 2));
    m.Box(6.5f, 16, z1, 25.5f, 18, H, ramp(RAMP_TAN, 0));
    for (const float y : {15.8f, 18.2f}) {
        m.Face(y, disc(13, z1 - 3.5f, 1.7f, 8), ramp(RAMP_RED, 0));
        m.Face(y, disc(19, z1 - 3.0f, 1.7f, 8), ramp(RAMP_RED, 0));
        m.Face(y, disc(16, z1 - 7.5f, 1.4f, 8), ramp(RAMP_RED, 0));
    }
}

// Coffee: a round-roofed cart on wheels, its flap up over the counter, a steaming cup on
// the roof.
void draw_coffee_cart(Model& m, const Look& look) {
    const float H = look.m_Height, eaves = H * 0.42f;
    m.Box(4, 8, 3, 28, 26, eaves, first(look));
    m.Wheel(4.4f, 5.4f, 12, 3, 3, ramp(RAMP_GREY, -4));
    m.Wheel(26.6f, 27.6f, 12, 3, 3, ramp(RAMP_GREY, -4));
    m.Wheel(4.4f, 5.4f, 22, 3, 3, ramp(RAMP_GREY, -4));
    m.Wheel(26.6f, 27.6f, 22, 3, 3, ramp(RAMP_GREY, -4));
    m.Box(8, 7.4f, eaves * 0.45f, 24, 8.2f, eaves - 2, DARK);
    m.Box(7, 4.5f, eaves * 0.45f - 1.2f, 25, 8, eaves * 0.45f, look.m_Trim);
    m.Quad({7, 8, eaves}, {25, 8, eaves}, {25, 3, eaves + 1.5f}, {7, 3, eaves + 1.5f}, second(look, 1));
    // The roof: half a barrel along the cart.
    constexpr int N = 8;
    for (int k = 0; k < N; ++k) {
        const float t0 = PI * float(k) / N, t1 = PI * float(k + 1) / N;
        m.Quad({4, 17 - 9 * std::cos(t0), eaves + 5 * std::sin(t0)},
               {28, 17 - 9 * std::cos(t0), eaves + 5 * std::sin(t0)},
               {28, 17 - 9 * std::cos(t1), eaves + 5 * std::sin(t1)},
               {4, 17 - 9 * std::cos(t1), eaves + 5 * std::sin(t1)}, second(look));
    }
    const float cup = eaves + 4.5f;
    m.Prism(16, 17, 4.6f, cup, H * 0.82f, 12, WHITE, 5.8f);
    m.Prism(16, 17, 5.4f, cup + (H * 0.82f - cup) * 0.3f, cup + (H * 0.82f - cup) * 0.7f, 12, ramp(RAMP_EARTH, -1),
            5.6f);
    m.Prism(16, 17, 5.2f, H * 0.82f - 0.6f, H * 0.82f + 0.2f, 12, ramp(RAMP_EARTH, -3));
    m.Box(21.2f, 16.3f, cup + 2, 23.4f, 17.7f, H * 0.82f - 2, WHITE);
    for (int k = 0; k < 3; ++k) {
        const float x = 14.0f + 2.0f * float(k), z = H * 0.82f + 1.0f + 1.2f * float(k % 2);
        m.Box(x, 16.6f, z, x + 1.0f, 17.4f, H - float(k % 2) * 2, ramp(RAMP_GREY, 5));
    }
}

// Doughnuts: a round kiosk with a doughnut standing on its roof, iced in pink.
void draw_doughnut(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H * 0.42f;
    m.Prism(16, 17, 10.5f, 0, wall, 12, first(look));
    hatch(m, look, 11, 21, 6.9f, wall * 0.35f, wall - 2.5f);
    m.Prism(16, 17, 12.8f, wall, wall + 1.6f, 12, second(look));
    m.Prism(16, 17, 11.0f, wall + 1.6f, wall + 2.4f, 12, second(look, -1), 8.0f);
    const float small = 3.6f, big = std::min(8.0f, (H - wall - 2.4f) * 0.5f - small);
    const float cz = wall + 2.4f + big + small;
    m.Box(14.5f, 16, wall + 2.4f, 17.5f, 18, cz - big, ramp(RAMP_GREY, 0));
    m.Ring(16, 17, cz, big, small, ramp(RAMP_TAN, 1));
    m.Ring(16, 17, cz, big, small + 0.25f, ramp(RAMP_PINK, 3), 0.55f);
}

// Juice: a thatched hut on corner posts, a bar in the first colour, a pineapple on
// its point.
void draw_juice_hut(Model& m, const Look& look) {
    const float H = look.m_Height, bar = H * 0.28f, eave = H * 0.5f;
    m.Box(5, 6, 0, 27, 12, bar, first(look));
    for (float x = 5.5f; x < 27; x += 3.0f)
        m.Box(x, 5.6f, 0.5f, x + 1.2f, 6.0f, bar - 0.5f, first(look, -2));
    m.Box(4, 5, bar, 28, 13, bar + 1.2f, look.m_Trim);
    m.Box(5, 22, 0, 27, 27, eave, second(look));
    for (const float x : {5.0f, 25.5f})
        m.Box(x, 6, bar, x + 1.5f, 7.5f, eave, WOOD);
    // Thatch: a low pyramid of straw, overhanging all round.
    const float apex = H * 0.74f;
    const ContentMaterial straw = ramp(RAMP_SAND, 0);
    const ContentPoint top{16, 16.5f, apex};
    m.Poly({{1, 2, eave}, {31, 2, eave}, top}, straw);
    m.Poly({{31, 2, eave}, {31, 31, eave}, top}, ramp(RAMP_SAND, -1));
    m.Poly({{31, 31, eave}, {1, 31, eave}, top}, straw);
    m.Poly({{1, 31, eave}, {1, 2, eave}, top}, ramp(RAMP_SAND, -1));
    // A pineapple: a scaled body and a crown of leaves.
    const float fruit = H - 11.0f;
    m.Ball(16, 16.5f, fruit, 4.6f, 5.2f, ramp(RAMP_YELLOW, -1));
    for (int k = 0; k < 5; ++k) {
        const float l = 2.0f * PI * float(k) / 5.0f;
        m.Poly({{16 + 2.4f * std::cos(l), 16.5f + 2.4f * std::sin(l), fruit + 4.0f},
                {16 + 2.4f * std::cos(l + 1.2f), 16.5f + 2.4f * std::sin(l + 1.2f), fruit + 4.0f},
                {16 + 3.2f * std::cos(l + 0.6f), 16.5f + 3.2f * std::sin(l + 0.6f), H}},
               ramp(RAMP_GRASS, 1));
    }
}

// The stall an item's sellers have: its own building, or the generic kiosk.
void draw_stall(Model& m, const Look& look) {
    switch (look.m_Item) {
    case SHOP_ITEM_BURGER:
    case SHOP_ITEM_CHICKEN: draw_burger_bar(m, look); break;
    case SHOP_ITEM_CANDYFLOSS:
    case SHOP_ITEM_TOFFEE_APPLE: draw_candyfloss(m, look); break;
    case SHOP_ITEM_DRINK:
    case SHOP_ITEM_ICED_TEA: draw_drinks(m, look); break;
    case SHOP_ITEM_LEMONADE: draw_lemonade(m, look); break;
    case SHOP_ITEM_BALLOON: draw_balloon_cart(m, look); break;
    case SHOP_ITEM_HAT:
    case SHOP_ITEM_SUNGLASSES:
    case SHOP_ITEM_TSHIRT: draw_hat_stall(m, look); break;
    case SHOP_ITEM_PIZZA: draw_pizza(m, look); break;
    case SHOP_ITEM_COFFEE: draw_coffee_cart(m, look); break;
    case SHOP_ITEM_DOUGHNUT:
    case SHOP_ITEM_COOKIE:
    case SHOP_ITEM_PRETZEL: draw_doughnut(m, look); break;
    case SHOP_ITEM_FRUIT_JUICE: draw_juice_hut(m, look); break;
    default: draw_kiosk(m, look); break;
    }
}

// Toilets: a low tiled block with two doors, a figure over each, and a board on the roof
// with the two figures, dark on white, seen from every side.
void draw_toilets(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H * 0.5f;
    // The band stands a little proud of the tiles: on the walls' own faces the two fought
    // pixel by pixel.
    m.Box(4, 6, 0, 28, 28, wall, ramp(RAMP_SKY, 2));
    m.Box(3.8f, 5.8f, 0, 28.2f, 28.2f, wall * 0.3f, first(look));
    m.Box(3, 5, wall, 29, 29, wall + 2.0f, second(look));
    for (const float x : {7.0f, 19.0f}) {
        m.Box(x, 5.4f, 0, x + 6, 6.2f, wall * 0.72f, second(look, -1));
        draw_icon(m, ICON_PEOPLE, x + 3, 5.2f, wall * 0.86f, 4.0f);
    }
    m.Box(20, 20, wall + 2.0f, 23, 23, wall + 5.0f, ramp(RAMP_GREY, 1));
    // The roof board: both faces, so any view of it shows the figures.
    const float b0 = wall + 2.0f;
    m.Box(6, 15.2f, b0, 26, 16.8f, H, WHITE);
    for (const float y : {15.0f, 17.0f})
        draw_icon(m, ICON_PEOPLE, 16, y, (b0 + H) * 0.5f, std::min(18.0f, H - b0 - 0.5f));
}

void draw_first_aid(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H - 4.0f;
    m.Box(4, 6, 0, 28, 28, wall, ramp(RAMP_GREY, 4));
    m.Box(3, 5, wall, 29, 29, wall + 2.0f, first(look));
    // The roof's cross on a white plate: straight on the roof it was lost in a red one.
    m.Box(7, 8, wall + 2.0f, 25, 26, wall + 2.5f, WHITE);
    m.Box(11, 15, wall + 2.5f, 21, 19, wall + 3.0f, ramp(RAMP_RED, 1));
    m.Box(14, 12, wall + 2.5f, 18, 22, wall + 3.0f, ramp(RAMP_RED, 1));
    m.Box(12, 5.4f, 0, 20, 6.2f, wall * 0.7f, second(look));
    draw_icon(m, ICON_CROSS, 16, 5.2f, wall * 0.85f, 5.0f);
    // Crosses on the sides, seen from either view.
    for (const float x : {28.2f, 3.8f}) {
        m.Side(x, rect(14, wall * 0.3f, 18, wall * 0.9f), ramp(RAMP_RED, 1));
        m.Side(x, rect(11, wall * 0.5f, 21, wall * 0.7f), ramp(RAMP_RED, 1));
    }
}

void draw_information(Model& m, const Look& look) {
    const float H = look.m_Height, body = H * 0.55f;
    m.Prism(16, 16, 10, 0, body, 8, first(look));
    m.Prism(16, 16, 12, body * 0.45f, body * 0.5f, 8, look.m_Trim);
    m.Box(10, 5.8f, body * 0.5f, 22, 7, body - 2.0f, ramp(RAMP_GREY, -5));
    m.Prism(16, 16, 13, body, H * 0.72f, 8, second(look), 1.0f);
    // A round blue "i" board on a short post, both faces.
    const float r = std::min(7.5f, (H - H * 0.72f) * 0.5f), cz = H - r;
    m.Box(15, 15, H * 0.7f, 17, 17, cz, ramp(RAMP_GREY, 1));
    m.Box(16 - r, 15.4f, cz - 0.6f, 16 + r, 16.6f, cz + 0.6f, ramp(RAMP_BLUE, -1));
    for (const float y : {15.2f, 16.8f})
        draw_icon(m, ICON_INFO, 16, y, cz, 2.0f * r / 0.95f);
}

// A cash machine: a cabinet with a screen, a keypad and a slot under a cap, a large gold
// coin standing on top.
void draw_cash_machine(Model& m, const Look& look) {
    const float H = look.m_Height, top = H * 0.62f;
    m.Box(9, 9, 0, 23, 22, top, first(look));
    m.Box(11, 8.4f, top * 0.5f, 21, 9.2f, top * 0.88f, ramp(RAMP_GREY, -6));
    m.Box(12.5f, 8.2f, top * 0.56f, 19.5f, 8.6f, top * 0.82f, ramp(RAMP_SKY, 2));
    m.Box(12, 6, top * 0.32f, 20, 9, top * 0.44f, ramp(RAMP_GREY, 2));
    m.Box(8, 8, top, 24, 23, top + 1.5f, second(look));
    const float r = std::min(7.0f, (H - top - 1.5f) * 0.5f);
    const float cz = top + 1.5f + r;
    // Bright enough that its face turned from the light still reads as gold, not brown.
    for (const float y : {14.6f, 16.4f})
        m.Face(y, disc(16, cz, r, 14), ramp(RAMP_YELLOW, 4));
    m.Box(15.5f, 14.6f, cz - r, 16.5f, 16.4f, cz + r, ramp(RAMP_YELLOW, 2));
    for (const float y : {14.4f, 16.6f})
        m.Face(y, rect(15.2f, cz - r * 0.6f, 16.8f, cz + r * 0.6f), ramp(RAMP_YELLOW, 0));
}

void draw_building(Model& m, const Look& look) {
    switch (look.m_Kind) {
    case CONTENT_BUILDING_TOILETS: draw_toilets(m, look); break;
    case CONTENT_BUILDING_FIRST_AID: draw_first_aid(m, look); break;
    case CONTENT_BUILDING_INFORMATION: draw_information(m, look); break;
    case CONTENT_BUILDING_CASH_MACHINE: draw_cash_machine(m, look); break;
    default: draw_stall(m, look); break;
    }
}

float default_height(ContentBuildingKind kind) {
    switch (kind) {
    case CONTENT_BUILDING_INFORMATION: return 46;
    case CONTENT_BUILDING_KIOSK: return 40;
    case CONTENT_BUILDING_TOILETS: return 40;
    case CONTENT_BUILDING_CASH_MACHINE: return 36;
    default: return 28;
    }
}

// The part of the tile one frame keeps: the whole building when its direction has one
// picture, else the half on its thin box's side.
Clip clip_of(int ride_type, uint32_t frame, const ContentTrackUse& use) {
    Clip clip;
    const ContentUse& u = use.m_Use;
    const bool thin_a = u.m_BoxX1 - u.m_BoxX0 <= 2, thin_b = u.m_BoxY1 - u.m_BoxY0 <= 2;
    if (!thin_a && !thin_b)
        return clip;
    for (const auto& [other, o] : content_track_object_frames(ride_type)) {
        if (other == frame || o.m_First.m_Direction != use.m_First.m_Direction)
            continue;
        const float mine = thin_a ? float(u.m_AnchorX) + float(u.m_BoxX0 + u.m_BoxX1) * 0.5f
                                  : float(u.m_AnchorY) + float(u.m_BoxY0 + u.m_BoxY1) * 0.5f;
        const float theirs = thin_a ? float(o.m_Use.m_AnchorX) + float(o.m_Use.m_BoxX0 + o.m_Use.m_BoxX1) * 0.5f
                                    : float(o.m_Use.m_AnchorY) + float(o.m_Use.m_BoxY0 + o.m_Use.m_BoxY1) * 0.5f;
        float& keep = thin_a ? (mine < theirs ? clip.m_A1 : clip.m_A0) : (mine < theirs ? clip.m_B1 : clip.m_B0);
        keep = 16.0f;
    }
    return clip;
}

// A stall's own two colours (ramps), where its colour window offers the player none.
struct OwnColours {
    int m_First, m_Second;
};

OwnColours own_colours(const ContentStall& shop) {
    if (shop.m_Kind == CONTENT_BUILDING_INFORMATION)
        return {RAMP_BLUE, RAMP_GREY};
    switch (shop.m_Item) {
    case SHOP_ITEM_BURGER:
    case SHOP_ITEM_CHICKEN: return {RAMP_RED, RAMP_YELLOW};
    case SHOP_ITEM_CANDYFLOSS:
    case SHOP_ITEM_TOFFEE_APPLE: return {RAMP_SKY, RAMP_GREY};
    case SHOP_ITEM_DRINK:
    case SHOP_ITEM_ICED_TEA: return {RAMP_RED, RAMP_YELLOW};
    case SHOP_ITEM_LEMONADE: return {RAMP_SKY, RAMP_GREY};
    case SHOP_ITEM_BALLOON: return {RAMP_RED, RAMP_TEAL};
    case SHOP_ITEM_HAT:
    case SHOP_ITEM_SUNGLASSES:
    case SHOP_ITEM_TSHIRT: return {RAMP_PURPLE, RAMP_YELLOW};
    case SHOP_ITEM_PIZZA: return {RAMP_SAND, RAMP_RED};
    case SHOP_ITEM_COFFEE: return {RAMP_EARTH, RAMP_TEAL};
    case SHOP_ITEM_DOUGHNUT:
    case SHOP_ITEM_COOKIE:
    case SHOP_ITEM_PRETZEL: return {RAMP_SKY, RAMP_BLUE};
    case SHOP_ITEM_FRUIT_JUICE: return {RAMP_LIME, RAMP_PINK};
    default: return {RAMP_RED, RAMP_GREY};
    }
}

Look look_of(const ContentStall& shop, float box_height) {
    Look look{shop.m_Kind, icon_of(shop.m_Item, shop.m_Kind), ramp(shop.m_Trim),
              shop.m_Height > 0 ? shop.m_Height : default_height(shop.m_Kind), shop.m_Item};
    // The facilities are drawn for their type's one preset, whose two colours differ.
    const bool facility = shop.m_Kind != CONTENT_BUILDING_KIOSK && shop.m_Kind != CONTENT_BUILDING_INFORMATION;
    const uint32_t offered = facility ? ~0u : ride_type_flags(shop.m_RideType);
    const OwnColours own = own_colours(shop);
    look.m_First = (offered & RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR) ? remap(1) : ramp(own.m_First);
    look.m_Second = (offered & RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR) ? remap(2) : ramp(own.m_Second);
    look.m_Height = std::min(look.m_Height, std::max(box_height, 8.0f));
    return look;
}

void draw_frame(ContentCanvas& canvas, const ContentStall& shop, uint32_t frame, const ContentTrackUse& use) {
    Model m(canvas, Frame{use.m_First.m_Direction, 1.0f}, clip_of(shop.m_RideType, frame, use));
    draw_building(m, look_of(shop, float(use.m_Use.m_BoxZ1)));
}

struct KindName {
    const char* m_Recipe;
    ContentBuildingKind m_Kind;
};
constexpr KindName KINDS[] = {
    {"kiosk", CONTENT_BUILDING_KIOSK},
    {"toilets", CONTENT_BUILDING_TOILETS},
    {"firstaid", CONTENT_BUILDING_FIRST_AID},
    {"information", CONTENT_BUILDING_INFORMATION},
    {"cashpoint", CONTENT_BUILDING_CASH_MACHINE},
};

bool item_named(const std::string& name, uint8_t* item) {
    if (name == "none") {
        *item = SHOP_ITEM_NONE;
        return true;
    }
    for (const ItemName& n : ITEMS)
        if (name == n.m_Name) {
            *item = n.m_Item;
            return true;
        }
    return false;
}

bool number(const std::string& s, int lo, int hi, int* v) {
    char* end = nullptr;
    const long x = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || x < lo || x > hi)
        return false;
    *v = int(x);
    return true;
}

}  // namespace

bool content_stall_read(const ContentCatalogueRow& row, ContentStall* shop, std::string* reason) {
    ContentStall s;
    bool known = false;
    for (const KindName& k : KINDS)
        if (row.m_Recipe == k.m_Recipe) {
            s.m_Kind = k.m_Kind;
            known = true;
        }
    if (!known) {
        *reason = "unknown recipe \"" + row.m_Recipe + "\" for a stall";
        return false;
    }
    const std::vector<std::string>& p = row.m_Parameters;
    if (p.size() != 4) {
        *reason = "a stall's parameters are its ride type, item (or none) and two colours";
        return false;
    }
    if (!number(p[0], 0, RIDE_TYPE_COUNT - 1, &s.m_RideType) || !ride_type_is_stall_or_facility(s.m_RideType)) {
        *reason = "ride type " + p[0] + " is no stall or facility";
        return false;
    }
    const size_t plus = p[1].find('+');
    uint8_t second = SHOP_ITEM_NONE;
    if (!item_named(p[1].substr(0, plus), &s.m_Item) ||
        (plus != std::string::npos && !item_named(p[1].substr(plus + 1), &second))) {
        *reason = "unknown item \"" + p[1] + "\"";
        return false;
    }
    int main = 0, additional = 0;
    if (!number(p[2], 0, 31, &main) || !number(p[3], 0, 31, &additional)) {
        *reason = "colours " + p[2] + " " + p[3] + " are not ride colours 0-31";
        return false;
    }
    s.m_Main = uint8_t(main);
    s.m_Additional = uint8_t(additional);
    if (!row.m_Colours.empty() && row.m_Colours[0] >= 0)
        s.m_Trim = row.m_Colours[0];
    s.m_Height = float(row.m_Height);
    *shop = s;
    return true;
}

bool content_stall_frames_drawable(const std::map<uint32_t, ContentTrackUse>& frames, std::string* reason) {
    int per_heading[4] = {0, 0, 0, 0};
    for (const auto& [frame, use] : frames) {
        const int d = use.m_First.m_Direction;
        if (d < 0 || d > 3) {
            *reason = "frame " + std::to_string(frame) + " faces direction " + std::to_string(d) +
                      ", which the building does not draw";
            return false;
        }
        const ContentUse& u = use.m_Use;
        if (u.m_BoxX1 <= u.m_BoxX0 || u.m_BoxY1 <= u.m_BoxY0 || u.m_BoxZ1 <= u.m_BoxZ0) {
            *reason = "frame " + std::to_string(frame) + " has an empty box, which the building cannot fill";
            return false;
        }
        if (++per_heading[d] > 2) {
            *reason = "frame " + std::to_string(frame) + " is a third picture of heading " + std::to_string(d) +
                      " (the building is drawn whole or as a back and a front half)";
            return false;
        }
    }
    for (int d = 0; d < 4; ++d)
        if (per_heading[d] == 0) {
            *reason = "no frame shows heading " + std::to_string(d) + ": the building would be missing there";
            return false;
        }
    return true;
}

void content_stall_picture(const ContentStall& shop, uint32_t frame, const ContentTrackUse& use,
                           ContentPicture* picture) {
    bool drawn = false;
    content_draw_use(
        use.m_Use,
        [&](ContentCanvas& canvas) {
            draw_frame(canvas, shop, frame, use);
            return true;
        },
        picture, &drawn);
}

void content_draw_kiosk_frame(ContentCanvas& canvas, int ride_type, uint32_t frame, const ContentTrackUse& use) {
    ContentStall shop;
    shop.m_RideType = ride_type;
    shop.m_Item = ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_SELLS_DRINKS) ? SHOP_ITEM_DRINK
                  : ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_SELLS_FOOD) ? SHOP_ITEM_BURGER
                                                                              : SHOP_ITEM_BALLOON;
    draw_frame(canvas, shop, frame, use);
}

// ---- Stall objects -----------------------------------------------------------------------------------

namespace {

constexpr uint32_t PREVIEWS = 3;
constexpr int PREVIEW_SIZE = 112;

bool store(const ContentPicture& p, ObjectFileImage* image) { return content_store_object_image(p, image); }

// A column's foot is where the building meets the ground: its lowest own pixel, with at
// least this many of its own straight above, so at every zoom the sample a cell up is its own.
constexpr int FOOT_RUN = 8;

// Clears the pixels added under the foot of each column of `picture` that stands on one
// (`own` is the picture as drawn, placed by its offsets): at zoom 0 they stood as specks along
// the ground, and zoomed out the column only ends a sample higher, on its own pixels.
void drop_foot_specks(ContentPicture& picture, const ContentPicture& own) {
    const auto own_at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < own.m_Width && y < own.m_Height &&
               own.m_Pixels[size_t(y) * size_t(own.m_Width) + size_t(x)] != 0;
    };
    for (int x = 0; x < picture.m_Width; ++x) {
        const int ox = x + picture.m_XOffset - own.m_XOffset;
        int foot = own.m_Height - 1;
        while (foot >= 0 && !own_at(ox, foot))
            --foot;
        if (foot < FOOT_RUN - 1)
            continue;
        bool stands = true;
        for (int k = 1; k < FOOT_RUN && stands; ++k)
            stands = own_at(ox, foot - k);
        if (!stands)
            continue;
        for (int y = foot + own.m_YOffset - picture.m_YOffset + 1; y < picture.m_Height; ++y)
            if (y >= 0)
                picture.m_Pixels[size_t(y) * size_t(picture.m_Width) + size_t(x)] = 0;
    }
}

}  // namespace

// An object's images have no zoomed-out versions of their own (a reduction must lie below
// its image, and the loader lays an object's previews and frames out without a gap). Pixels
// are added only beside the building's own (it sorts round the guests at its counter). Of the
// eight places the left edge may take on the grid, the one adding fewest.
void content_stall_draw_for_sampling(const ContentUse& use, ContentPicture* picture) {
    if (use.m_PhaseBits <= 0 || picture->m_Width == 0)
        return;
    ContentZoomSource full;
    full.m_Picture = *picture;
    full.m_PhaseX = use.m_PhaseX;
    full.m_PhaseY = use.m_PhaseY;
    std::vector<ContentZoomSource> reductions;
    ContentZoomSource reduced = full;
    reduced.m_Full = &full;
    for (int level = 1; level <= std::min(use.m_PhaseBits, 3); ++level) {
        reduced = content_zoom_reduce(reduced);
        reductions.push_back(reduced);
    }
    const ContentPicture& was = full.m_Picture;
    ContentPicture best;
    int fewest = -1;
    for (int pad = 0; pad < 8 && was.m_Width + pad <= CONTENT_IMAGE_WIDTH_MAX; ++pad) {
        ContentPicture p = was;
        if (pad > 0) {
            p.m_Width += pad;
            p.m_XOffset -= pad;
            p.m_Pixels.assign(size_t(p.m_Width) * size_t(p.m_Height), 0);
            for (int y = 0; y < was.m_Height; ++y)
                std::copy_n(was.m_Pixels.begin() + ptrdiff_t(y) * was.m_Width, was.m_Width,
                            p.m_Pixels.begin() + ptrdiff_t(y) * p.m_Width + pad);
        }
        int added = 0;
        for (const ContentZoomSource& r : reductions)
            added += content_zoom_fill_samples(p, 0, full.m_PhaseX, full.m_PhaseY, r);
        if (fewest < 0 || added < fewest) {
            fewest = added;
            best = std::move(p);
        }
    }
    if (fewest <= 0)
        return;
    // Only what touches the building's own pixels stays, and nothing under its walls' foot.
    content_zoom_drop_strays(best, was, 1);
    drop_foot_specks(best, was);
    content_zoom_crop(best);
    *picture = std::move(best);
}

namespace {

// The selection list's preview: the building facing the viewer's right, half as big again,
// centred in the list's frame.
ContentPicture stall_preview(const ContentStall& shop) {
    ContentCanvas canvas(-PREVIEW_SIZE, -PREVIEW_SIZE * 2, PREVIEW_SIZE * 2, PREVIEW_SIZE * 3, {0, 0, 0});
    Model m(canvas, Frame{2, 1.5f}, Clip{});
    draw_building(m, look_of(shop, 46.0f));
    ContentPicture p;
    canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    p.m_XOffset = (PREVIEW_SIZE - p.m_Width) / 2;
    p.m_YOffset = (PREVIEW_SIZE - p.m_Height) / 2;
    return p;
}

}  // namespace

bool content_build_stall(const ContentCatalogueRow& row, ContentObject* object, std::string* error) {
    ContentStall shop;
    if (!content_stall_read(row, &shop, error))
        return false;
    const std::map<uint32_t, ContentTrackUse>& frames = content_track_object_frames(shop.m_RideType);
    if (frames.empty()) {
        *error = "ride type " + std::to_string(shop.m_RideType) + " asks for no picture";
        return false;
    }
    const uint32_t reach = frames.rbegin()->first + 1;
    if (!content_stall_frames_drawable(frames, error)) {
        *error = "object " + row.m_Identifier + ": " + *error;
        return false;
    }
    ObjectFileWriter w(OBJECT_TYPE_RIDE, row.m_Identifier.c_str(), row.m_Name.c_str());
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, uint8_t(shop.m_RideType));
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    w.SetU8(RIDE_OBJECT_MIN_CARS, 2);
    w.SetU8(RIDE_OBJECT_MAX_CARS, 4);
    w.SetU8(RIDE_OBJECT_FIXED_TRAIN_COUNT, RIDE_OBJECT_FIXED_TRAINS_NONE);
    const size_t plus = row.m_Parameters[1].find('+');
    uint8_t second = SHOP_ITEM_NONE;
    if (plus != std::string::npos)
        item_named(row.m_Parameters[1].substr(plus + 1), &second);
    w.SetU8(RIDE_OBJECT_SHOP_ITEM, shop.m_Item);
    w.SetU8(RIDE_OBJECT_SECOND_SHOP_ITEM, second);
    // Entry 0 holds the pictures: four (an eighth of the headings), or sixteen (a half base)
    // for the painters that use more.
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
    uint16_t groups = VEHICLE_IMAGE_GROUP_USED;
    uint32_t flags = 0;
    if (reach <= 4)
        groups |= VEHICLE_IMAGE_GROUP_BASE_EIGHTH;
    else if (reach <= 16)
        flags |= VEHICLE_ENTRY_FLAG_HALF_BASE;
    w.SetU16(e + VEHICLE_ENTRY_IMAGE_GROUPS, groups);
    w.SetU32(e + VEHICLE_ENTRY_FLAGS, flags);
    w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, 24u * 8716u);
    w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, 100);
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, 0);
    w.SetU8(e + VEHICLE_ENTRY_RIDER_IMAGE_SETS, 0);
    w.SetU8(e + VEHICLE_ENTRY_PAINT_KIND, 0);
    w.SetU8(e + VEHICLE_ENTRY_EXTRA_PAINT_KIND, 1);
    w.SetU8(e + VEHICLE_ENTRY_RUNNING_SOUND, 255);
    w.Parts() = {1, shop.m_Main, shop.m_Additional, shop.m_Main, 0};
    const uint32_t count = content_ride_object_table(w.Record());

    ContentObject o{w, ContentRecorder{}, {}, {}};
    o.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
    std::vector<ObjectFileImage> images(count);
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    o.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    o.m_Pictures.assign(count, ContentPicture{});
    o.m_Pictures[0] = stall_preview(shop);
    if (!store(o.m_Pictures[0], &images[0])) {
        *error = "object " + row.m_Identifier + ": its preview could not be stored";
        return false;
    }
    for (const auto& [frame, use] : frames) {
        const uint32_t index = PREVIEWS + frame;
        if (index >= count) {
            *error = "object " + row.m_Identifier + ": frame " + std::to_string(frame) + " (image " +
                     std::to_string(index) + ") lies outside its table";
            return false;
        }
        content_stall_picture(shop, frame, use, &o.m_Pictures[index]);
        content_stall_draw_for_sampling(use.m_Use, &o.m_Pictures[index]);
        if (!store(o.m_Pictures[index], &images[index])) {
            *error = "object " + row.m_Identifier + ": frame " + std::to_string(frame) +
                     ": the building draws nothing there or its picture is too wide";
            return false;
        }
        o.m_Margins[index] = ContentObjectMargin{2, 1, 2};
        const ContentUse& u = use.m_Use;
        o.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + index, u.m_AnchorZ, u.m_AnchorX, u.m_AnchorY,
                         u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0, u.m_BoxZ1 - u.m_BoxZ0, u.m_AnchorX + u.m_BoxX0,
                         u.m_AnchorY + u.m_BoxY0, u.m_AnchorZ + u.m_BoxZ0);
    }
    // In the colours a new stall of the type shows: its track colours' first preset.
    const RideColourPreset& preset = g_RideTypeColourPresets[shop.m_RideType].m_Presets[0];
    if (!content_share_ride_preview(images, o.m_Pictures, preset.m_Main, preset.m_Additional)) {
        *error = "object " + row.m_Identifier + ": its preview could not be stored";
        return false;
    }
    o.m_Writer.SetImages(images);
    *object = std::move(o);
    return true;
}

// ---- Entrance gates ----------------------------------------------------------------------------------

namespace {

constexpr const char* THEMES[ENTRANCE_STYLE_COUNT] = {
    "plain", "timber", "canvas", "castle", "brick", "bamboo", "steel", "columns", "glass", "pylons", "ice", "tiered",
};

constexpr int GLASS_STYLE = 8;
constexpr float ENTRANCE_HEIGHT = 52, EXIT_HEIGHT = 36;

// Four posts at the gate's corners, `w` units across, `z1` high.
void corner_posts(Model& m, float w, float z1, const ContentMaterial& mat) {
    for (const float x : {2.0f, 30.0f - w})
        for (const float y : {3.0f, 29.0f - w})
            m.Box(x, y, 0, x + w, y + w, z1, mat);
}

void round_posts(Model& m, float r, float z1, int sides, const ContentMaterial& mat) {
    for (const float x : {2.0f + r, 30.0f - r})
        for (const float y : {3.0f + r, 29.0f - r})
            m.Prism(x, y, r, 0, z1, sides, mat);
}

// A pitched roof across the gate: eaves along both sides at `eave`, the ridge along the
// passage at `ridge`.
void pitched_roof(Model& m, float eave, float ridge, const ContentMaterial& mat) {
    m.Quad({2, 2, eave}, {16, 2, ridge}, {16, 30, ridge}, {2, 30, eave}, mat);
    m.Quad({30, 2, eave}, {16, 2, ridge}, {16, 30, ridge}, {30, 30, eave}, mat);
    for (const float y : {2.0f, 30.0f})
        m.Poly({{2, y, eave}, {30, y, eave}, {16, y, ridge}}, mat);
}

// A gate of style `style`: x across the passage, y from the ride's side (0) to the path's
// (32). The glass of a glass style is its own image (`glass`).
void draw_gate_model(Model& m, int style, bool exit, bool glass) {
    const float H = exit ? EXIT_HEIGHT : ENTRANCE_HEIGHT;
    const ContentMaterial r1 = remap(1), r2 = remap(2);
    // A threshold on the path's side.
    if (!glass)
        m.Box(4, 28, 0, 28, 31, 1, ramp(RAMP_GREY, 1));
    switch (style) {
    case 0:  // plain: posts, rails and a lintel
        corner_posts(m, 3, H - 4, ramp(RAMP_GREY, 1));
        for (const float x : {2.5f, 27.5f})
            for (const float z : {0.35f * H, 0.6f * H})
                m.Box(x, 6, z, x + 2, 26, z + 2, r2);
        m.Box(2, 25.5f, H - 6, 30, 29, H - 2, r1);
        break;
    case 1:  // timber: log posts, plank sides capped in the second colour, a pitched roof
             // with a ridge and eave boards in the first
        round_posts(m, 1.8f, H - 10, 6, ramp(RAMP_EARTH, 1));
        for (const float x : {2.0f, 28.0f}) {
            m.Box(x, 4, 0, x + 2, 28, H * 0.35f, ramp(RAMP_EARTH, -1));
            m.Box(x - 0.3f, 3.7f, H * 0.35f, x + 2.3f, 28.3f, H * 0.35f + 1.5f, r2);
        }
        pitched_roof(m, H - 11, H - 1, ramp(RAMP_EARTH, -2));
        m.Box(15, 2, H - 2, 17, 30, H, r1);
        for (const float x : {1.5f, 28.5f})
            m.Box(x, 1.5f, H - 12.5f, x + 2, 30.5f, H - 10.5f, r1);
        break;
    case 2: {  // canvas: poles under a striped tent roof, curtains at the sides
        corner_posts(m, 1.5f, H - 14, ramp(RAMP_GREY, 2));
        const float eave = H - 14;
        const ContentPoint apex{16, 16, H - 2};
        const ContentPoint corners[4] = {{2, 3, eave}, {30, 3, eave}, {30, 29, eave}, {2, 29, eave}};
        for (int side = 0; side < 4; ++side) {
            const ContentPoint p = corners[side], q = corners[(side + 1) % 4];
            for (int k = 0; k < 4; ++k) {
                const float t0 = float(k) / 4.0f, t1 = float(k + 1) / 4.0f;
                m.Poly({{p.m_A + (q.m_A - p.m_A) * t0, p.m_B + (q.m_B - p.m_B) * t0, eave},
                        {p.m_A + (q.m_A - p.m_A) * t1, p.m_B + (q.m_B - p.m_B) * t1, eave},
                        apex},
                       k % 2 ? r2 : r1);
            }
        }
        for (const float x : {2.5f, 28.5f})
            m.Box(x, 4, H * 0.45f, x + 1, 28, eave, r1);
        m.Box(15.5f, 15.5f, H - 2, 16.5f, 16.5f, H, ramp(RAMP_GREY, 2));
        break;
    }
    case 3:  // castle: stone towers with battlements and a flag on each, banners on their
             // faces and a beam between them in the ride's colours
        for (const float x : {2.0f, 23.0f}) {
            m.Box(x, 6, 0, x + 7, 26, H - 7, ramp(RAMP_GREY, 0));
            for (const float cx : {x, x + 5.0f})
                for (const float cy : {6.0f, 23.0f})
                    m.Box(cx, cy, H - 7, cx + 2, cy + 3, H - 3, ramp(RAMP_GREY, 1));
            for (const float y : {26.0f, 5.0f})
                m.Box(x + 2, y, H * 0.35f, x + 5, y + 1, H - 10, r1);
            m.Box(x + 3, 15.5f, H - 7, x + 4, 16.5f, H, ramp(RAMP_GREY, -3));
            m.Box(x + 4, 15.6f, H - 4, x + 8, 16.4f, H - 0.5f, r2);
        }
        m.Box(9, 8, H - 16, 23, 24, H - 9, r2);
        break;
    case 4:  // brick: pillars under caps in the ride's second colour and a round arch, every
             // other stone of it and its keystone in the first
        for (const float x : {2.0f, 26.0f}) {
            m.Box(x, 10, 0, x + 4, 22, H - 20, ramp(RAMP_RED, -1));
            m.Box(x - 0.5f, 9.5f, H - 23, x + 4.5f, 22.5f, H - 21, r2);
        }
        for (int k = 0; k <= 8; ++k) {
            const float l = PI * float(k) / 8.0f;
            const float cx = 16.0f - 12.0f * std::cos(l), cz = H - 20 + 10.0f * std::sin(l);
            m.Box(cx - 2, 10, cz - 1.5f, cx + 2, 22, cz + 2, k % 2 == 0 ? r1 : ramp(RAMP_RED, 0));
        }
        break;
    case 5:  // bamboo: clustered poles tied in the first colour, a steep thatch
        for (const float x : {3.0f, 29.0f})
            for (const float y : {5.0f, 16.0f, 27.0f}) {
                m.Prism(x, y, 1.2f, 0, H - 12, 6, ramp(RAMP_LIME, 1));
                m.Box(x - 1.4f, y - 1.4f, H * 0.4f, x + 1.4f, y + 1.4f, H * 0.4f + 1.5f, r1);
                m.Box(x - 1.4f, y - 1.4f, H * 0.15f, x + 1.4f, y + 1.4f, H * 0.15f + 1.5f, r2);
            }
        pitched_roof(m, H - 13, H - 1, ramp(RAMP_OLIVE, 1));
        m.Box(15, 2, H - 2.5f, 17, 30, H - 0.5f, r1);
        break;
    case 6:  // steel: girder portals, braces and side panels
        corner_posts(m, 2, H - 4, ramp(RAMP_GREY, -3));
        for (const float y : {3.0f, 27.0f})
            m.Box(2, y, H - 6, 30, y + 2, H - 3, ramp(RAMP_GREY, -2));
        for (const float x : {2.0f, 28.0f}) {
            m.Box(x, 3, H - 6, x + 2, 29, H - 3, ramp(RAMP_GREY, -2));
            m.Side(x == 2.0f ? 2.2f : 29.8f, {{5, 2}, {6.5f, 2}, {27, H - 7}, {25.5f, H - 7}}, ramp(RAMP_GREY, -1));
            m.Box(x + 0.4f, 5, 2, x + 1.6f, 27, H * 0.4f, r1);
        }
        break;
    case 7:  // columns: round columns under an architrave and a pediment in the ride's colours
        for (const float x : {4.0f, 28.0f})
            for (const float y : {5.0f, 27.0f}) {
                m.Box(x - 2.5f, y - 2.5f, 0, x + 2.5f, y + 2.5f, 2, ramp(RAMP_GREY, 3));
                m.Prism(x, y, 1.8f, 2, H - 12, 10, ramp(RAMP_GREY, 4));
                m.Box(x - 2.5f, y - 2.5f, H - 12, x + 2.5f, y + 2.5f, H - 10, ramp(RAMP_GREY, 3));
            }
        m.Box(1.5f, 2, H - 10, 30.5f, 30, H - 7, ramp(RAMP_GREY, 3));
        m.Box(1.5f, 1.8f, H - 9, 30.5f, 30.2f, H - 8, r1);
        pitched_roof(m, H - 7, H - 1, r2);
        break;
    case GLASS_STYLE:  // glass: a slim frame; its panes are the glass images
        if (glass) {
            for (const float x : {2.5f, 28.5f})
                m.Box(x, 4, 3, x + 1, 28, H - 5, ramp(RAMP_SKY, 3));
            m.Box(3, 4, H - 5, 29, 28, H - 4, ramp(RAMP_SKY, 3));
            break;
        }
        corner_posts(m, 1.2f, H - 4, ramp(RAMP_GREY, 2));
        for (const float x : {2.0f, 28.8f})
            m.Box(x, 3, 0, x + 1.2f, 29, 3, r1);
        // A glint across each pane: the glass over it keeps it light, so a pane reads as glass
        // whatever colour tints it.
        for (const float x : {3.0f, 29.0f})
            m.Side(x, {{8, 6}, {11, 6}, {19, H - 8}, {16, H - 8}}, ramp(RAMP_GREY, 5));
        m.Box(2, 3, H - 4, 30, 4.2f, H - 3, ramp(RAMP_GREY, 2));
        m.Box(2, 27.8f, H - 4, 30, 29, H - 3, ramp(RAMP_GREY, 2));
        break;
    case 9:  // pylons: tapering pylons with fins, a bar of lights between them
        for (const float x : {5.0f, 27.0f}) {
            m.Prism(x, 16, 3.5f, 0, H - 6, 6, ramp(RAMP_SKY, 1), 1.5f);
            m.Box(x - 0.6f, 8, 0, x + 0.6f, 24, 8, r1);
            m.Box(x - 1, 15, H - 6, x + 1, 17, H - 3, ramp(RAMP_YELLOW, 3));
        }
        m.Box(5, 14, H - 12, 27, 18, H - 9, r2);
        for (int k = 0; k < 5; ++k)
            m.Box(8.5f + 3.5f * float(k), 13.6f, H - 11, 10 + 3.5f * float(k), 14, H - 10, ramp(RAMP_YELLOW, 4));
        break;
    case 10:  // ice: chunky blocks, a lintel of ice in the first colour, snow on top
        for (const float x : {2.0f, 24.0f}) {
            m.Box(x, 4, 0, x + 6, 28, H * 0.45f, ramp(RAMP_SKY, 3));
            m.Box(x + 0.5f, 6, H * 0.45f, x + 5.5f, 26, H - 8, ramp(RAMP_SKY, 4));
        }
        m.Box(2, 5, H - 8, 30, 27, H - 4, remap(1, 1));
        m.Box(1.5f, 4.5f, H - 4, 30.5f, 27.5f, H - 2, ramp(RAMP_GREY, 5));
        // Pennants in the ride's colours hung from the lintel (a block of ice in its first),
        // on both sides.
        for (const float y : {27.0f, 4.0f})
            for (int k = 0; k < 4; ++k) {
                const float x0 = 8.5f + 4.0f * float(k);
                m.Face(y, {{x0, H - 8}, {x0 + 3.5f, H - 8}, {x0 + 1.75f, H - 13}}, k % 2 ? r2 : r1);
            }
        break;
    default: {  // tiered: posts in the first colour under two flared roofs
        round_posts(m, 1.5f, H - 16, 8, r1);
        const auto roof = [&](float z0, float z1, float out, float in) {
            const float a0 = 16 - out, a1 = 16 + out, b0 = 16 - in, b1 = 16 + in;
            const ContentMaterial tiles = ramp(RAMP_DARK, -1);
            m.Quad({a0, a0, z0}, {a1, a0, z0}, {b1, b0, z1}, {b0, b0, z1}, tiles);
            m.Quad({a1, a0, z0}, {a1, a1, z0}, {b1, b1, z1}, {b1, b0, z1}, tiles);
            m.Quad({a1, a1, z0}, {a0, a1, z0}, {b0, b1, z1}, {b1, b1, z1}, tiles);
            m.Quad({a0, a1, z0}, {a0, a0, z0}, {b0, b0, z1}, {b0, b1, z1}, tiles);
            m.Poly({{b0, b0, z1}, {b1, b0, z1}, {b1, b1, z1}, {b0, b1, z1}}, tiles);
        };
        roof(H - 16, H - 10, 14, 9);
        m.Box(9, 9, H - 10, 23, 23, H - 7, r2);
        roof(H - 7, H - 1, 11, 2);
        break;
    }
    }
}

// The sign board of an entrance: the ride's name scrolls along a band the game fixes on
// screen for each style (whatever way the gate faces), so the board is that band grown by
// a margin, facing the viewer, in front of the whole gate. The letters are the sign's own
// dark colour, so the band lies on a light plate whatever the ride's colours, framed in the
// ride's first colour (on a dark ride a board in its colour hid the name).
constexpr ContentMaterial SIGN_PLATE = {RAMP_GREY, false, 1, 7};
constexpr int SIGN_ROWS = 8;
// Nearer the viewer than anything on the tile: a + b on the board is at least this.
constexpr float BOARD_FRONT = 66.0f;

// The band's first and last columns (x from the sprite point) and their tops in half rows
// of the sign image; false for a path that shows nothing.
bool sign_band(int style, int* x0, int* x1, int* top0, int* top1) {
    const ScrollPathEntry* path = scroll_path(g_EntranceStyles[style].m_ScrollingMode);
    int n = 0;
    for (; path != nullptr && n < SCROLL_PATH_MAX_ENTRIES && path[n].m_Target != SCROLL_PATH_END; ++n) {
        const int target = int16_t(path[n].m_Target);
        const int row = (target + SCROLLING_TEXT_WIDTH) / SCROLLING_TEXT_WIDTH - 1;
        const int x = target - row * SCROLLING_TEXT_WIDTH;
        const int half = 2 * row + (path[n].m_Mode < 0 ? 1 : 0);
        if (n == 0) {
            *x0 = x;
            *top0 = half;
        }
        *x1 = x;
        *top1 = half;
    }
    return n > 0;
}

// The screen quad (x0, x1 and the tops and bottoms at each end, from the sprite point)
// raised onto an upright plane that shows it so: along the tile's sides where the band
// slopes as they do, else square to the view. The plane stands `back` behind the one through
// the ends of (plane_x0, plane_x1), so quads of one board keep their order in depth.
void board_quad(ContentCanvas& canvas, float x0, float x1, float t0, float t1, float height, float back, float plane_x0,
                float plane_x1, const ContentMaterial& mat) {
    const float slope = (t1 - t0) / std::max(x1 - x0, 1.0f);
    const auto lift = [&](float sx, float sy) -> ContentPoint {
        if (std::fabs(slope + 0.5f) < 0.01f) {  // rising: a face along a, at b fixed
            const float b = (BOARD_FRONT + plane_x1) * 0.5f - back;
            const float a = b - sx;
            return {a, b, (a + b) * 0.5f - sy};
        }
        if (std::fabs(slope - 0.5f) < 0.01f) {  // falling: a face along b, at a fixed
            const float a = (BOARD_FRONT - plane_x0) * 0.5f - back;
            const float b = a + sx;
            return {a, b, (a + b) * 0.5f - sy};
        }
        const float c = BOARD_FRONT - 2.0f * back;
        return {(c - sx) * 0.5f, (c + sx) * 0.5f, c * 0.5f - sy};
    };
    canvas.Quad(lift(x0, t0), lift(x1, t1), lift(x1, t1 + height), lift(x0, t0 + height), mat);
}

// The plate reaches this far round the band, its frame this far.
constexpr float PLATE_MARGIN = 2.0f, FRAME_MARGIN = 3.5f;

void draw_sign_board(ContentCanvas& canvas, int style) {
    int x0 = 0, x1 = 0, top0 = 0, top1 = 0;
    if (!sign_band(style, &x0, &x1, &top0, &top1))
        return;
    // The image's row 0 stands at the sign's height above the element.
    const float lift = float(g_EntranceStyles[style].m_SignHeight);
    const float l = float(x0), r = float(x1 + 1);
    const float t0 = float(top0) * 0.5f - 0.5f - lift, t1 = float(top1) * 0.5f - 0.5f - lift;
    const float slope = (t1 - t0) / std::max(r - l - 1.0f, 1.0f);
    const auto band = [&](float margin, float back, const ContentMaterial& mat) {
        const float ml = l - margin, mr = r + margin;
        board_quad(canvas, ml, mr, t0 - margin + (ml - l) * slope, t0 - margin + (mr - l) * slope,
                   float(SIGN_ROWS) + 1.0f + 2.0f * margin, back, l - FRAME_MARGIN, r + FRAME_MARGIN, mat);
    };
    band(FRAME_MARGIN, 0.5f, remap(1));
    band(PLATE_MARGIN, 0.0f, SIGN_PLATE);
}

}  // namespace

const char* content_entrance_theme(int style) {
    return style >= 0 && style < ENTRANCE_STYLE_COUNT ? THEMES[style] : "?";
}

bool content_gate_piece(uint32_t id, ContentGatePiece* piece) {
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
        const uint32_t base = g_EntranceStyles[style].m_ImageBase;
        const uint32_t span = style == GLASS_STYLE ? 32 : 16;
        if (id < base || id >= base + span)
            continue;
        const uint32_t k = id - base;
        piece->m_Style = style;
        piece->m_Direction = int(k % 4);
        piece->m_Exit = (k / 8) % 2 == 1;
        piece->m_Front = (k / 4) % 2 == 1;
        piece->m_Glass = k >= 16;
        return true;
    }
    return false;
}

void content_draw_gate(ContentCanvas& canvas, const ContentGatePiece& piece) {
    // The ride lies on side d; the pieces stand across the passage, the back one on the far
    // side of the tile's middle.
    Clip clip;
    const bool odd = piece.m_Direction & 1;
    float& limit = odd ? (piece.m_Front ? clip.m_A0 : clip.m_A1) : (piece.m_Front ? clip.m_B0 : clip.m_B1);
    limit = 16.0f;
    Model m(canvas, Frame{piece.m_Direction, 1.0f}, clip);
    draw_gate_model(m, piece.m_Style, piece.m_Exit, piece.m_Glass);
    // The sign is drawn after the front piece, over it: its board goes there whole.
    if (piece.m_Front && !piece.m_Exit && !piece.m_Glass)
        draw_sign_board(canvas, piece.m_Style);
}

const ContentEntranceRecording& content_entrance_recording() {
    static const ContentEntranceRecording* s_Recording = [] {
        auto* r = new ContentEntranceRecording;
        content_record_entrances(r->m_Gates, r->m_Park, CONTENT_OBJECT_IMAGE_BASE);
        return r;
    }();
    return *s_Recording;
}

bool content_buildings_pass(ContentPassContext& context) {
    const ContentRecorder& gates = content_entrance_recording().m_Gates;
    if (!gates.Conflicts().empty()) {
        context.m_Error = "entrance " + gates.Conflicts().front();
        return false;
    }
    uint32_t drawn = 0, glass = 0;
    for (const auto& [index, use] : gates.Uses()) {
        ContentGatePiece piece;
        char reason[120];
        if (!content_gate_piece(index, &piece)) {
            std::snprintf(reason, sizeof reason, "entrance image %u belongs to no style", unsigned(index));
            context.m_Error = reason;
            return false;
        }
        ContentPicture p;
        bool ok = false;
        content_draw_use(
            use,
            [&](ContentCanvas& canvas) {
                content_draw_gate(canvas, piece);
                return true;
            },
            &p, &ok);
        if (p.m_Width == 0 ||
            !context.m_Writer.SetRle(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof reason, "entrance image %u (style %d) is empty or could not be stored",
                          unsigned(index), piece.m_Style);
            context.m_Error = reason;
            return false;
        }
        context.m_Named.push_back(index);
        ++drawn;
        glass += piece.m_Glass ? 1 : 0;
    }
    char line[160];
    std::snprintf(line, sizeof line, "entrances: %u gate images drawn (%u glass) for %d styles", drawn, glass,
                  ENTRANCE_STYLE_COUNT);
    context.m_Lines.push_back(line);
    return true;
}

// ---- Park entrance -----------------------------------------------------------------------------------

namespace {

constexpr uint32_t PARK_IMAGES = 12;

// The middle tile's arch over the path (its box starts 32 units up) with a board on top.
void draw_park_arch(Model& m) {
    m.Box(1, 10, 58, 31, 22, 70, ramp(RAMP_GREY, 0));
    m.Box(1, 9.5f, 66, 31, 22.5f, 68, ramp(RAMP_RED, 0));
    m.Box(3, 14, 70, 29, 18, 80, ramp(RAMP_YELLOW, 1));
    // The board's lettering band faces the way in (the front).
    m.Box(5, 13.6f, 73, 27, 14, 77, ramp(RAMP_EARTH, -1));
}

// A side tile: a booth with a window on each face and a tower on the side towards the
// middle tile (`toward` +1: towards +x), carrying the arch.
void draw_park_side(Model& m, int toward) {
    const auto X = [toward](float x) { return toward > 0 ? x : 32.0f - x; };
    const auto box = [&](float x0, float y0, float z0, float x1, float y1, float z1, const ContentMaterial& mat) {
        m.Box(std::min(X(x0), X(x1)), y0, z0, std::max(X(x0), X(x1)), y1, z1, mat);
    };
    box(4, 5, 0, 21, 27, 34, ramp(RAMP_SAND, 0));
    // The ticket window and its counter face the way in; a door behind.
    box(7, 4.6f, 14, 18, 5, 26, ramp(RAMP_GREY, -5));
    box(6, 3, 13, 19, 5, 14.5f, ramp(RAMP_EARTH, 1));
    box(10, 27, 0, 15, 27.4f, 20, ramp(RAMP_EARTH, -1));
    const float c = (X(4) + X(21)) * 0.5f;
    m.Poly({{X(3), 4, 34}, {X(22), 4, 34}, {c, 16, 44}}, ramp(RAMP_RED, 0));
    m.Poly({{X(22), 4, 34}, {X(22), 28, 34}, {c, 16, 44}}, ramp(RAMP_RED, -1));
    m.Poly({{X(22), 28, 34}, {X(3), 28, 34}, {c, 16, 44}}, ramp(RAMP_RED, 0));
    m.Poly({{X(3), 28, 34}, {X(3), 4, 34}, {c, 16, 44}}, ramp(RAMP_RED, -1));
    box(21, 9, 0, 31, 23, 72, ramp(RAMP_GREY, 1));
    box(21, 10, 58, 32, 22, 70, ramp(RAMP_GREY, 0));
    box(21, 8.6f, 30, 31, 23.4f, 32, ramp(RAMP_RED, 0));
    const float t = (X(21) + X(31)) * 0.5f;
    m.Prism(t, 16, 7.5f, 72, 79, 4, ramp(RAMP_RED, 1), 0.0f);
    m.Box(t - 0.5f, 15.5f, 78, t + 0.5f, 16.5f, 80, ramp(RAMP_GREY, 2));
}

}  // namespace

bool content_build_park_entrance(const ObjectFileWriter& writer, std::vector<ContentObject>* objects,
                                 std::string* error) {
    const ContentRecorder& park = content_entrance_recording().m_Park;
    ContentObject o{writer, park, {}, {}};
    std::vector<ObjectFileImage> images(PARK_IMAGES);
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    o.m_Margins.assign(PARK_IMAGES, ContentObjectMargin{1, 1, 1});
    o.m_Pictures.assign(PARK_IMAGES, ContentPicture{});
    for (const auto& [index, use] : park.Uses()) {
        if (index >= PARK_IMAGES) {
            *error = "park entrance: image " + std::to_string(index) + " lies outside its table";
            return false;
        }
        const int direction = int(index / 3), sequence = int(index % 3);
        bool drawn = false;
        content_draw_use(
            use,
            [&](ContentCanvas& canvas) {
                // The middle's sides lie across the path: sequence 2 on the model's right.
                Model m(canvas, Frame{direction, 1.0f}, Clip{});
                if (sequence == 0)
                    draw_park_arch(m);
                else
                    draw_park_side(m, sequence == 1 ? 1 : -1);
                return true;
            },
            &o.m_Pictures[index], &drawn);
        if (!store(o.m_Pictures[index], &images[index])) {
            *error = "park entrance: image " + std::to_string(index) + " is empty or too wide";
            return false;
        }
        o.m_Margins[index] = ContentObjectMargin{2, 1, 2};
    }
    if (park.Uses().size() != PARK_IMAGES) {
        *error = "park entrance: " + std::to_string(park.Uses().size()) + " of its 12 images were painted";
        return false;
    }
    o.m_Writer.SetImages(images);
    objects->push_back(std::move(o));
    return true;
}
