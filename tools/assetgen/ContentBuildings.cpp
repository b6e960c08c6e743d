#include "tools/assetgen/ContentBuildings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "game/core/le_fields.h"
#include "game/map/plugin_types.h"
#include "game/peeps/peep_types.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

constexpr float PI = 3.14159265f;

constexpr int RAMP_GREY = 0, RAMP_EARTH = 1, RAMP_TAN = 2, RAMP_YELLOW = 4, RAMP_GRASS = 5, RAMP_DARK = 6,
              RAMP_LIME = 7, RAMP_OLIVE = 8, RAMP_SKY = 10, RAMP_BLUE = 11, RAMP_PINK = 13, RAMP_RED = 14,
              RAMP_SAND = 17;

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
    case ICON_PEOPLE:
        for (const float at : {-0.45f, 0.45f}) {
            m.Face(y, disc(X(at), Z(0.55f), 0.2f * h, 8), ramp(RAMP_GREY, -4));
            if (at < 0)
                m.Face(y, rect(X(at - 0.2f), Z(-0.9f), X(at + 0.2f), Z(0.3f)), ramp(RAMP_GREY, -4));
            else
                m.Face(y, {{X(at), Z(0.3f)}, {X(at + 0.35f), Z(-0.9f)}, {X(at - 0.35f), Z(-0.9f)}},
                       ramp(RAMP_GREY, -4));
        }
        break;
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
};

// A kiosk: a body in the first remap colour, a serving hatch and counter in front, a
// striped awning over it in both remap colours, a flat roof in the second, and a sign on
// the roof with the item's pictogram.
void draw_kiosk(Model& m, const Look& look) {
    const float H = look.m_Height, body = H * 0.62f;
    m.Box(5, 6, 0, 27, 27, body, remap(1));
    m.Box(8, 5.4f, H * 0.33f, 24, 6.2f, body - 2.0f, ramp(RAMP_GREY, -5));
    m.Box(5, 4, 0, 27, 6, H * 0.3f, look.m_Trim);
    m.Box(4, 2.5f, H * 0.3f, 28, 6, H * 0.33f, ramp(look.m_Trim.m_Ramp, 2));
    m.Box(4, 5, body, 28, 28, body + 2.5f, remap(2, 1));
    constexpr int STRIPES = 6;
    for (int s = 0; s < STRIPES; ++s) {
        const float x0 = 4.0f + 24.0f * float(s) / STRIPES, x1 = 4.0f + 24.0f * float(s + 1) / STRIPES;
        m.Quad({x0, 6, body}, {x1, 6, body}, {x1, 2, body - 6}, {x0, 2, body - 6}, remap(1 + s % 2, 1));
    }
    draw_sign(m, look.m_Icon, 9, 23, 15, 17, body + 2.5f, H, ramp(RAMP_GREY, 4));
}

void draw_toilets(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H - 4.0f;
    m.Box(4, 6, 0, 28, 28, wall, ramp(RAMP_SAND, -1));
    m.Box(3, 5, wall, 29, 29, wall + 2.5f, remap(1));
    m.Box(20, 20, wall + 2.5f, 23, 23, H, ramp(RAMP_GREY, 1));
    for (const float x : {7.0f, 19.0f}) {
        m.Box(x, 5.4f, 0, x + 6, 6.2f, wall * 0.7f, remap(2));
        draw_icon(m, ICON_PEOPLE, x + 3, 5.2f, wall * 0.85f, 4.0f);
    }
    // The same figures on a side, towards the view whichever way the block faces.
    m.Side(28.2f, rect(10, wall * 0.45f, 22, wall * 0.9f), ramp(RAMP_GREY, 4));
    m.Side(3.8f, rect(10, wall * 0.45f, 22, wall * 0.9f), ramp(RAMP_GREY, 4));
}

void draw_first_aid(Model& m, const Look& look) {
    const float H = look.m_Height, wall = H - 4.0f;
    m.Box(4, 6, 0, 28, 28, wall, ramp(RAMP_GREY, 4));
    m.Box(3, 5, wall, 29, 29, wall + 2.0f, remap(1));
    m.Box(11, 15, wall + 2.0f, 21, 19, H, ramp(RAMP_RED, 1));
    m.Box(14, 12, wall + 2.0f, 18, 22, H, ramp(RAMP_RED, 1));
    m.Box(12, 5.4f, 0, 20, 6.2f, wall * 0.7f, remap(2));
    draw_icon(m, ICON_CROSS, 16, 5.2f, wall * 0.85f, 5.0f);
    // Crosses on the sides, seen from either view.
    for (const float x : {28.2f, 3.8f}) {
        m.Side(x, rect(14, wall * 0.3f, 18, wall * 0.9f), ramp(RAMP_RED, 1));
        m.Side(x, rect(11, wall * 0.5f, 21, wall * 0.7f), ramp(RAMP_RED, 1));
    }
}

void draw_information(Model& m, const Look& look) {
    const float H = look.m_Height, body = H * 0.55f;
    m.Prism(16, 16, 10, 0, body, 8, remap(1));
    m.Prism(16, 16, 12, body * 0.45f, body * 0.5f, 8, look.m_Trim);
    m.Box(10, 5.8f, body * 0.5f, 22, 7, body - 2.0f, ramp(RAMP_GREY, -5));
    m.Prism(16, 16, 13, body, H * 0.72f, 8, remap(2), 1.0f);
    m.Box(15, 15, H * 0.7f, 17, 17, H * 0.78f, ramp(RAMP_GREY, 1));
    draw_sign(m, ICON_INFO, 10, 22, 15.2f, 16.8f, H * 0.76f, H, ramp(RAMP_GREY, 4));
}

void draw_cash_machine(Model& m, const Look& look) {
    const float H = look.m_Height;
    m.Box(9, 9, 0, 23, 22, H * 0.8f, remap(1));
    m.Box(11, 8.4f, H * 0.45f, 21, 9.2f, H * 0.7f, ramp(RAMP_GREY, -6));
    m.Box(12.5f, 8.2f, H * 0.5f, 19.5f, 8.6f, H * 0.66f, ramp(RAMP_SKY, 2));
    m.Box(12, 6, H * 0.3f, 20, 9, H * 0.4f, ramp(RAMP_GREY, 2));
    m.Box(8, 8, H * 0.8f, 24, 23, H * 0.86f, remap(2));
    draw_sign(m, ICON_COIN, 10, 22, 14.8f, 16.2f, H * 0.86f, H, ramp(RAMP_GREY, 4));
}

void draw_building(Model& m, const Look& look) {
    switch (look.m_Kind) {
    case CONTENT_BUILDING_TOILETS: draw_toilets(m, look); break;
    case CONTENT_BUILDING_FIRST_AID: draw_first_aid(m, look); break;
    case CONTENT_BUILDING_INFORMATION: draw_information(m, look); break;
    case CONTENT_BUILDING_CASH_MACHINE: draw_cash_machine(m, look); break;
    default: draw_kiosk(m, look); break;
    }
}

float default_height(ContentBuildingKind kind) {
    switch (kind) {
    case CONTENT_BUILDING_INFORMATION: return 42;
    case CONTENT_BUILDING_KIOSK: return 40;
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

Look look_of(const ContentStall& shop, float box_height) {
    Look look{shop.m_Kind, icon_of(shop.m_Item, shop.m_Kind), ramp(shop.m_Trim),
              shop.m_Height > 0 ? shop.m_Height : default_height(shop.m_Kind)};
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
            *error = "object " + row.m_Identifier + ": image " + std::to_string(index) + " lies outside its table";
            return false;
        }
        content_stall_picture(shop, frame, use, &o.m_Pictures[index]);
        if (!store(o.m_Pictures[index], &images[index])) {
            *error = "object " + row.m_Identifier + ": picture " + std::to_string(frame) + " is empty or too wide";
            return false;
        }
        o.m_Margins[index] = ContentObjectMargin{2, 1, 2};
        const ContentUse& u = use.m_Use;
        o.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + index, u.m_AnchorZ, u.m_AnchorX, u.m_AnchorY,
                         u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0, u.m_BoxZ1 - u.m_BoxZ0, u.m_AnchorX + u.m_BoxX0,
                         u.m_AnchorY + u.m_BoxY0, u.m_AnchorZ + u.m_BoxZ0);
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
    const float S = float(g_EntranceStyles[style].m_SignHeight);
    const ContentMaterial r1 = remap(1), r2 = remap(2);
    // The board the ride's name scrolls over, towards the path; the exit has none.
    const auto board = [&](const ContentMaterial& mat) {
        if (!exit)
            m.Box(5, 26.5f, S - 2, 27, 28, std::min(S + 9, H - 0.5f), mat);
    };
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
        board(remap(2, 3));
        break;
    case 1:  // timber: log posts, plank sides and a pitched roof
        round_posts(m, 1.8f, H - 10, 6, ramp(RAMP_EARTH, 1));
        for (const float x : {2.0f, 28.0f})
            m.Box(x, 4, 0, x + 2, 28, H * 0.35f, ramp(RAMP_EARTH, -1));
        pitched_roof(m, H - 11, H - 1, ramp(RAMP_EARTH, -2));
        m.Box(15, 2, H - 2, 17, 30, H, r1);
        board(r2);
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
        board(remap(1, 3));
        break;
    }
    case 3:  // castle: stone towers with battlements, a beam between them
        for (const float x : {2.0f, 23.0f}) {
            m.Box(x, 6, 0, x + 7, 26, H - 7, ramp(RAMP_GREY, 0));
            for (const float cx : {x, x + 5.0f})
                for (const float cy : {6.0f, 23.0f})
                    m.Box(cx, cy, H - 7, cx + 2, cy + 3, H - 3, ramp(RAMP_GREY, 1));
            m.Box(x + 2, 26, H * 0.35f, x + 5, 27, H - 10, r1);
        }
        m.Box(9, 8, H - 16, 23, 24, H - 9, ramp(RAMP_GREY, -1));
        board(r2);
        break;
    case 4:  // brick: pillars and a round arch with a keystone
        for (const float x : {2.0f, 26.0f})
            m.Box(x, 10, 0, x + 4, 22, H - 20, ramp(RAMP_RED, -1));
        for (int k = 0; k <= 8; ++k) {
            const float l = PI * float(k) / 8.0f;
            const float cx = 16.0f - 12.0f * std::cos(l), cz = H - 20 + 10.0f * std::sin(l);
            m.Box(cx - 2, 10, cz - 1.5f, cx + 2, 22, cz + 2, k == 4 ? r1 : ramp(RAMP_RED, k % 2 ? 0 : -1));
        }
        board(r2);
        break;
    case 5:  // bamboo: clustered poles tied in the first colour, a steep thatch
        for (const float x : {3.0f, 29.0f})
            for (const float y : {5.0f, 16.0f, 27.0f}) {
                m.Prism(x, y, 1.2f, 0, H - 12, 6, ramp(RAMP_LIME, 1));
                m.Box(x - 1.4f, y - 1.4f, H * 0.4f, x + 1.4f, y + 1.4f, H * 0.4f + 1.5f, r1);
            }
        pitched_roof(m, H - 13, H - 1, ramp(RAMP_OLIVE, 1));
        m.Box(15, 2, H - 2.5f, 17, 30, H - 0.5f, ramp(RAMP_GRASS, 2));
        board(r2);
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
        board(r2);
        break;
    case 7:  // columns: round columns under an architrave and a pediment
        for (const float x : {4.0f, 28.0f})
            for (const float y : {5.0f, 27.0f}) {
                m.Box(x - 2.5f, y - 2.5f, 0, x + 2.5f, y + 2.5f, 2, ramp(RAMP_GREY, 3));
                m.Prism(x, y, 1.8f, 2, H - 12, 10, ramp(RAMP_GREY, 4));
                m.Box(x - 2.5f, y - 2.5f, H - 12, x + 2.5f, y + 2.5f, H - 10, ramp(RAMP_GREY, 3));
            }
        m.Box(1.5f, 2, H - 10, 30.5f, 30, H - 7, ramp(RAMP_GREY, 3));
        m.Box(1.5f, 1.8f, H - 9, 30.5f, 30.2f, H - 8, r1);
        pitched_roof(m, H - 7, H - 1, ramp(RAMP_GREY, 2));
        board(r2);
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
        m.Box(2, 3, H - 4, 30, 4.2f, H - 3, ramp(RAMP_GREY, 2));
        m.Box(2, 27.8f, H - 4, 30, 29, H - 3, ramp(RAMP_GREY, 2));
        board(r1);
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
        board(r1);
        break;
    case 10:  // ice: chunky blocks, snow on top
        for (const float x : {2.0f, 24.0f}) {
            m.Box(x, 4, 0, x + 6, 28, H * 0.45f, ramp(RAMP_SKY, 3));
            m.Box(x + 0.5f, 6, H * 0.45f, x + 5.5f, 26, H - 8, ramp(RAMP_SKY, 4));
        }
        m.Box(2, 5, H - 8, 30, 27, H - 4, ramp(RAMP_SKY, 2));
        m.Box(1.5f, 4.5f, H - 4, 30.5f, 27.5f, H - 2, ramp(RAMP_GREY, 5));
        board(r1);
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
        board(r2);
        break;
    }
    }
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
