#include "tools/assetgen/ContentSupports.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/rides/track_data.h"
#include "tools/track_data/TrackShape.h"
#include "tools/track_data/TrackSource.h"

namespace {

constexpr int RAMP_GREY = 0;

ContentMaterial ramp(int r, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = r;
    m.m_ShadeShift = shift;
    return m;
}

// The supports colour: drawn through the supports word, whose map turns remap 1 only.
ContentMaterial colour(int shift = 0) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = 1;
    m.m_ShadeShift = shift;
    return m;
}

// ---- Metal ---------------------------------------------------------------------------------------------

enum ColumnForm : uint8_t {
    FORM_ROUND,         // the common column
    FORM_ROUND_THIN,    // its extension
    FORM_SMALL,         // the small metal column
    FORM_BOXED,         // a square lattice column
    FORM_BOXED_LARGE,   // a larger one
    FORM_ROUND_LARGE,   // a broad tube
    FORM_SQUARE,        // a square box column
    FORM_GIRDER,        // an H girder
    FORM_SMALL_SQUARE,  // a small square column with collars
};

struct ColumnSet {
    uint32_t m_Base;
    uint8_t m_Form;
};
// Every column set: pieces 1-16 units long, then the ring piece.
constexpr ColumnSet COLUMNS[] = {
    {3156, FORM_ROUND_LARGE}, {3173, FORM_SQUARE},      {3190, FORM_SQUARE},       {3207, FORM_GIRDER},
    {3224, FORM_GIRDER},      {3241, FORM_ROUND},       {3258, FORM_ROUND_THIN},   {3294, FORM_SMALL},
    {3349, FORM_BOXED},       {3385, FORM_BOXED_LARGE}, {3690, FORM_SMALL_SQUARE},
};
// Feet, 19 slope shapes each, and the form they carry.
constexpr ColumnSet FEET[] = {{3275, FORM_ROUND}, {3311, FORM_SMALL}, {3330, FORM_SMALL}, {3366, FORM_BOXED}};
constexpr uint32_t CROSSBEAM_FIRST = 3402, CROSSBEAM_LAST = 3421;

// ---- Wooden --------------------------------------------------------------------------------------------

struct WoodenType {
    uint32_t m_Full, m_Half, m_Flat, m_Slope;
};
constexpr WoodenType WOODEN[12] = {
    {3424, 3425, 3426, 3568}, {3422, 3423, 3426, 3546}, {3590, 3591, 3592, 3602}, {3593, 3594, 3595, 3624},
    {3596, 3597, 3598, 3646}, {3599, 3600, 3601, 3668}, {3709, 3710, 3712, 3771}, {3707, 3708, 3711, 3749},
    {3793, 3794, 3795, 3805}, {3796, 3797, 3798, 3827}, {3799, 3800, 3801, 3849}, {3802, 3803, 3804, 3871},
};
constexpr uint32_t SPECIALS[2] = {3497, 3713};  // types 0 and 1; 6 and 7
constexpr int SPECIAL_COUNT = 49;
constexpr int SLOPE_FEET = 22;  // 18 slope shapes and the upper halves of the four steep ones

// The slope code of a wooden slope-foot offset (offsets 18-21 are the upper halves of 14-17).
int wooden_slope_of(int offset) {
    constexpr int STEEP[4] = {23, 30, 29, 27};
    if (offset >= 18)
        offset -= 4;
    return offset < 14 ? offset + 1 : STEEP[offset - 14];
}

// The slope code of a metal foot's offset.
int metal_slope_of(int offset) {
    constexpr int STEEP[4] = {23, 27, 29, 30};
    return offset < 15 ? offset : STEEP[offset - 15];
}

// The land's height over the tile (units above its lowest corner) for a slope code, at (a, b)
// in the tile (corners: bit 0 at (32, 32), 1 at (32, 0), 2 at (0, 0), 3 at (0, 32)).
float land_height(int slope, float a, float b) {
    float c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = float((slope >> k) & 1);
    switch (slope) {
    case 23: c[1] = 2; break;
    case 27: c[0] = 2; break;
    case 29: c[3] = 2; break;
    case 30: c[2] = 2; break;
    default: break;
    }
    const float u = std::clamp(a / 32.0f, 0.0f, 1.0f), v = std::clamp(b / 32.0f, 0.0f, 1.0f);
    return 16.0f * (c[2] * (1 - u) * (1 - v) + c[1] * u * (1 - v) + c[0] * u * v + c[3] * (1 - u) * v);
}

// A column piece of `form` from z0 to z1 round (a, b).
void column(ContentCanvas& c, int form, float a, float b, float z0, float z1, bool ring) {
    const auto square = [&](float r, float lo, float hi, const ContentMaterial& m) {
        c.Box(a - r, b - r, lo, a + r, b + r, hi, m);
    };
    // A round column: an octagon of faces lit round.
    const auto round = [&](float r, float lo, float hi, const ContentMaterial& m) {
        for (int k = 0; k < 8; ++k) {
            const float t0 = float(k) * 3.14159265f / 4.0f + 0.3927f, t1 = t0 + 3.14159265f / 4.0f;
            const ContentPoint p0{a + r * std::cos(t0), b + r * std::sin(t0), lo},
                p1{a + r * std::cos(t1), b + r * std::sin(t1), lo};
            c.Quad(p0, p1, {p1.m_A, p1.m_B, hi}, {p0.m_A, p0.m_B, hi}, m);
        }
    };
    switch (form) {
    case FORM_ROUND: round(1.8f, z0, z1, colour()); break;
    case FORM_ROUND_THIN: round(1.3f, z0, z1, colour()); break;
    case FORM_ROUND_LARGE: round(2.6f, z0, z1, colour()); break;
    case FORM_SMALL: round(1.1f, z0, z1, colour()); break;
    case FORM_SQUARE: square(1.8f, z0, z1, colour()); break;
    case FORM_SMALL_SQUARE:
        square(1.1f, z0, z1, colour());
        for (float z = std::ceil(z0 / 8.0f) * 8.0f; z + 1.0f <= z1; z += 8.0f)
            square(1.5f, z, z + 1.0f, colour(2));
        break;
    case FORM_GIRDER:
        // Two flanges and a web.
        c.Box(a - 2.0f, b - 2.0f, z0, a + 2.0f, b - 1.3f, z1, colour());
        c.Box(a - 2.0f, b + 1.3f, z0, a + 2.0f, b + 2.0f, z1, colour());
        c.Box(a - 0.4f, b - 1.3f, z0, a + 0.4f, b + 1.3f, z1, colour(-2));
        break;
    case FORM_BOXED:
    case FORM_BOXED_LARGE: {
        // Four corner posts and a brace on each face every four units, counted from the top so
        // pieces stacked on the 16-unit steps join.
        const float r = form == FORM_BOXED ? 2.2f : 3.2f, p = 0.6f;
        for (const float da : {-r, r})
            for (const float db : {-r, r})
                c.Box(a + da - p, b + db - p, z0, a + da + p, b + db + p, z1, colour());
        for (float z = z1 - 4.0f; z >= z0 - 0.01f; z -= 4.0f) {
            const float lo = std::max(z, z0), hi = std::min(z + 0.8f, z1);
            c.Box(a - r, b + r - p, lo, a + r, b + r + p, hi, colour(-1));
            c.Box(a + r - p, b - r, lo, a + r + p, b + r, hi, colour(-1));
        }
        break;
    }
    default: round(1.8f, z0, z1, colour()); break;
    }
    if (ring) {
        const float mid = (z0 + z1) * 0.5f;
        const float r = form == FORM_ROUND_LARGE ? 3.4f : form == FORM_BOXED_LARGE ? 4.0f : 2.6f;
        c.Box(a - r, b - r, mid - 0.8f, a + r, b + r, mid + 0.8f, colour(2));
    }
}

// A foot of `form` at (a, b) on the slope: a footing whose base follows the land down.
void foot(ContentCanvas& c, int form, float a, float b, float z0, float z1, int slope, float ta, float tb) {
    const float r = form == FORM_SMALL ? 2.2f : form == FORM_BOXED ? 3.6f : 3.0f;
    const float here = land_height(slope, ta, tb);
    const auto ground = [&](float da, float db) { return z0 + land_height(slope, ta + da, tb + db) - here - 1.0f; };
    const float top = z0 + 1.5f;
    // The plate's sides reach down to the land at each corner.
    const ContentPoint g0{a - r, b - r, ground(-r, -r)}, g1{a + r, b - r, ground(r, -r)},
        g2{a + r, b + r, ground(r, r)}, g3{a - r, b + r, ground(-r, r)};
    const ContentMaterial stone = ramp(RAMP_GREY, -1);
    c.Quad({g0.m_A, g0.m_B, top}, {g1.m_A, g1.m_B, top}, {g2.m_A, g2.m_B, top}, {g3.m_A, g3.m_B, top}, stone);
    c.Quad(g1, g2, {g2.m_A, g2.m_B, top}, {g1.m_A, g1.m_B, top}, stone);
    c.Quad(g3, g2, {g2.m_A, g2.m_B, top}, {g3.m_A, g3.m_B, top}, stone);
    c.Quad(g0, g1, {g1.m_A, g1.m_B, top}, {g0.m_A, g0.m_B, top}, stone);
    c.Quad(g0, g3, {g3.m_A, g3.m_B, top}, {g0.m_A, g0.m_B, top}, stone);
    // A flange and the column's foot above it.
    c.Box(a - r + 0.8f, b - r + 0.8f, top, a + r - 0.8f, b + r - 0.8f, top + 1.0f, colour(-1));
    if (z1 > top + 1.0f)
        column(c, form, a, b, top + 1.0f, z1, false);
}

// A frame of two posts from z0 to z1, X-braced in panels of 16 units counted from z0 (the
// pieces stand on 16-unit steps, so stacked ones join), a ledger at each panel's top.
void frame(ContentCanvas& c, float pa, float pb, float qa, float qb, float z0, float z1, bool heavy) {
    const float post = heavy ? 1.3f : 0.9f;
    const ContentMaterial wood = colour(), brace = colour(-2), ledger = colour(1);
    for (const auto& [a, b] : {std::pair{pa, pb}, std::pair{qa, qb}})
        c.Box(a - post, b - post, z0, a + post, b + post, z1, wood);
    const float da = qa - pa, db = qb - pb, l = std::sqrt(da * da + db * db);
    for (float lo = z0; lo + 0.5f < z1; lo += 16.0f) {
        const float hi = std::min(lo + 16.0f, z1);
        if (l > 0.0f) {
            const float na = -db / l * 0.5f, nb = da / l * 0.5f;
            c.Quad({pa + na, pb + nb, lo}, {qa + na, qb + nb, hi}, {qa - na, qb - nb, hi}, {pa - na, pb - nb, lo},
                   brace);
            c.Quad({pa + na, pb + nb, hi}, {qa + na, qb + nb, lo}, {qa - na, qb - nb, lo}, {pa - na, pb - nb, hi},
                   brace);
        }
        if (pa == qa || pb == qb) {
            c.Box(std::min(pa, qa) - 0.6f, std::min(pb, qb) - 0.6f, hi - 1.2f, std::max(pa, qa) + 0.6f,
                  std::max(pb, qb) + 0.6f, hi, ledger);
        } else if (l > 0.0f) {
            // Aslant: a beam from post to post.
            const float ua = da / l * 0.6f, ub = db / l * 0.6f, na = -ub, nb = ua;
            const ContentPoint p0{pa - ua + na, pb - ub + nb, 0}, p1{qa + ua + na, qb + ub + nb, 0},
                p2{qa + ua - na, qb + ub - nb, 0}, p3{pa - ua - na, pb - ub - nb, 0};
            const auto at = [](const ContentPoint& p, float z) { return ContentPoint{p.m_A, p.m_B, z}; };
            c.Quad(at(p0, hi), at(p1, hi), at(p2, hi), at(p3, hi), ledger);
            c.Quad(at(p0, hi - 1.2f), at(p1, hi - 1.2f), at(p1, hi), at(p0, hi), ledger);
            c.Quad(at(p3, hi - 1.2f), at(p2, hi - 1.2f), at(p2, hi), at(p3, hi), ledger);
        }
    }
}

// A corner bent's posts stand on the diagonal from its corner, this far from it along each
// axis. The tiles that stand on one are of two kinds: those whose track crosses the corner (a
// diagonal, the large turns' and S-bends' middle tiles) and the small and half turns' end
// tiles, whose track runs across the tile past its middle on the side of the corner; the
// lines of the two kinds lie a deck's width and more apart, so no one post stands under both.
// A bent along the diagonal carries both on its cap: the outer post under the corner's
// track, the inner under the turns' (within 6.3 units of the line on every tile).
constexpr float BENT_OUTER = 2.5f, BENT_INNER = 11.0f;

// A wooden bent or run of bents over the box: `axis` 0 posts in pairs across b (the track
// along a), 1 across a; `corner` 0-3 a bent along the diagonal from the corner at (a0, b0),
// (a0, b1), (a1, b1) or (a1, b0), the side of the tile its track lies on, -1 none.
void bents(ContentCanvas& c, float a0, float a1, float b0, float b1, float z0, float z1, int axis, int corner,
           bool heavy) {
    const ContentMaterial ledger = colour(1);
    if (corner >= 0) {
        const bool high_a = corner == 2 || corner == 3, high_b = corner == 1 || corner == 2;
        const auto along = [](float lo, float hi, bool high, float d) { return high ? hi - d : lo + d; };
        frame(c, along(a0, a1, high_a, BENT_OUTER), along(b0, b1, high_b, BENT_OUTER),
              along(a0, a1, high_a, BENT_INNER), along(b0, b1, high_b, BENT_INNER), z0, z1, heavy);
        return;
    }
    const float along0 = axis == 0 ? a0 : b0, along1 = axis == 0 ? a1 : b1;
    const float across0 = (axis == 0 ? b0 : a0) + 6.0f, across1 = (axis == 0 ? b1 : a1) - 6.0f;
    const float step = heavy ? 8.0f : 10.0f;
    for (float t = along0 + 3.0f; t <= along1 - 2.0f; t += step) {
        if (axis == 0)
            frame(c, t, across0, t, across1, z0, z1, heavy);
        else
            frame(c, across0, t, across1, t, z0, z1, heavy);
    }
    // Stringers along the run at the top of each panel.
    for (float lo = z0; lo + 0.5f < z1; lo += 16.0f) {
        const float hi = std::min(lo + 16.0f, z1);
        for (const float across : {across0, across1}) {
            if (axis == 0)
                c.Box(along0 + 1.0f, across - 0.6f, hi - 1.0f, along1 - 1.0f, across + 0.6f, hi, ledger);
            else
                c.Box(across - 0.6f, along0 + 1.0f, hi - 1.0f, across + 0.6f, along1 - 1.0f, hi, ledger);
        }
    }
}

// ---- Slope pieces --------------------------------------------------------------------------------------

// The sloped piece a wooden special piece stands under, by its record: the track type,
// climbing in the painter's direction (record - 1) % 4; 0 for the records under none (25-28).
struct SlopeUnder {
    int m_TrackType = 0;
    int m_Direction = 0;
};
SlopeUnder slope_under(int record) {
    constexpr uint8_t TYPES[12] = {6, 9, 4, 7, 8, 5, 0, 62, 63, 6, 9, 4};
    if (record < 1 || record > 48)
        return {};
    const int group = (record - 1) / 4, d = (record - 1) % 4;
    return {TYPES[group], d};
}

// The height of the piece's centre line over its tile's entry, by how far along its axis
// (a for the even directions, b for the odd), sampled every unit.
const std::vector<float>& slope_line(int type, int direction) {
    static std::map<int, std::vector<float>> s_Lines;
    const int key = type * 4 + direction;
    const auto found = s_Lines.find(key);
    if (found != s_Lines.end())
        return found->second;
    std::vector<TrackCurveSample> samples;
    const TrackSourceRow* row = track_source_row(TRACK_SET_STANDARD, type);
    std::vector<std::pair<float, float>> along;  // (along, height)
    if (row != nullptr && track_shape_curve(*row, samples))
        for (const TrackCurveSample& p : samples) {
            constexpr float ONE = float(TRACK_FIXED_ONE);
            float a = float(p.m_X) / ONE, b = float(p.m_Y) / ONE;
            for (int k = 0; k < direction; ++k)
                a = std::exchange(b, 32.0f - a);
            along.push_back({(direction & 1) ? b : a, float(p.m_Z) / ONE});
        }
    std::sort(along.begin(), along.end());
    std::vector<float> line(33, 0.0f);
    for (int t = 0; t <= 32 && !along.empty(); ++t) {
        const auto at = std::lower_bound(along.begin(), along.end(), std::pair{float(t), -1e9f});
        if (at == along.begin() || at == along.end()) {
            line[size_t(t)] = (at == along.end() ? along.back() : along.front()).second;
            continue;
        }
        const auto& [t1, z1] = *at;
        const auto& [t0, z0] = *(at - 1);
        line[size_t(t)] = t1 > t0 ? z0 + (z1 - z0) * (float(t) - t0) / (t1 - t0) : z1;
    }
    return s_Lines.emplace(key, std::move(line)).first->second;
}

float line_at(const std::vector<float>& line, float t) {
    const float c = std::clamp(t, 0.0f, 32.0f);
    const int i = std::min(int(c), 31);
    return line[size_t(i)] + (line[size_t(i) + 1] - line[size_t(i)]) * (c - float(i));
}

// A special piece under a sloped piece: on the column's top the tile's bents carried on up
// to the deck, each as high as the line over it, and stringers along their tops following
// the slope. Its sorting box is a post at the tile's back corner; the picture is the tile's.
// A piece hung under the track is drawn after it (where the track rises towards the viewer):
// it leaves the track's place on screen empty (a slab round the line, drawn first, marks it),
// so the deck shows over its bents as it does where the track rises away, drawn after them.
void slope_piece(ContentCanvas& c, const SlopeUnder& under, float z0, bool heavy, bool hung) {
    const std::vector<float>& line = slope_line(under.m_TrackType, under.m_Direction);
    const bool along_a = (under.m_Direction & 1) == 0;
    const auto at = [&](float t, float across) {
        return along_a ? ContentPoint{t, across, 0} : ContentPoint{across, t, 0};
    };
    ContentMaterial deck;
    deck.m_Remap = true;
    deck.m_RemapColour = 2;  // the supports draw nothing in it
    if (hung)
        for (float t = 0.0f; t < 32.0f; t += 1.0f) {
            const float h0 = z0 + line_at(line, t), h1 = z0 + line_at(line, t + 1.0f);
            const ContentPoint p0 = at(t, 9.0f), p1 = at(t + 1.0f, 9.0f), q1 = at(t + 1.0f, 23.0f), q0 = at(t, 23.0f);
            for (const float dz : {-6.0f, 1.0f})
                c.Quad({p0.m_A, p0.m_B, h0 + dz}, {p1.m_A, p1.m_B, h1 + dz}, {q1.m_A, q1.m_B, h1 + dz},
                       {q0.m_A, q0.m_B, h0 + dz}, deck);
            for (const auto& [u0, u1] : {std::pair{p0, p1}, std::pair{q0, q1}})
                c.Quad({u0.m_A, u0.m_B, h0 - 6.0f}, {u1.m_A, u1.m_B, h1 - 6.0f}, {u1.m_A, u1.m_B, h1 + 1.0f},
                       {u0.m_A, u0.m_B, h0 + 1.0f}, deck);
        }
    std::set<std::pair<int, int>> track_place;
    const auto is_deck = [&](uint8_t v) {
        for (int k = 0; k < 12; ++k)
            if (v == content_material_index(deck, k))
                return true;
        return false;
    };
    if (hung)
        c.Recolour([&](int x, int y, uint8_t v) {
            if (is_deck(v))
                track_place.insert({x, y});
            return v;
        });
    const float step = heavy ? 8.0f : 10.0f;
    std::vector<float> posts;
    for (float t = 3.0f; t <= 30.0f; t += step)
        posts.push_back(t);
    for (const float t : posts) {
        const float top = z0 + line_at(line, t);
        if (top < z0 + 1.0f)
            continue;
        const ContentPoint p = at(t, 6.0f), q = at(t, 26.0f);
        frame(c, p.m_A, p.m_B, q.m_A, q.m_B, z0, top, heavy);
    }
    const ContentMaterial ledger = colour(1);
    for (const float across : {6.0f, 26.0f}) {
        float t0 = 1.0f;
        for (int k = 0; k <= int(posts.size()); ++k) {
            const float t1 = k < int(posts.size()) ? posts[size_t(k)] : 31.0f;
            const float h0 = z0 + line_at(line, t0), h1 = z0 + line_at(line, t1);
            if (std::min(h0, h1) >= z0 + 1.2f) {
                const ContentPoint a0 = at(t0, across - 0.6f), a1 = at(t1, across - 0.6f), b0 = at(t0, across + 0.6f),
                                   b1 = at(t1, across + 0.6f);
                const auto up = [](ContentPoint p, float z) { return ContentPoint{p.m_A, p.m_B, z}; };
                c.Quad(up(a0, h0), up(a1, h1), up(b1, h1), up(b0, h0), ledger);
                c.Quad(up(a0, h0 - 1.2f), up(a1, h1 - 1.2f), up(a1, h1), up(a0, h0), ledger);
                c.Quad(up(b0, h0 - 1.2f), up(b1, h1 - 1.2f), up(b1, h1), up(b0, h0), ledger);
            }
            t0 = t1;
        }
    }
    if (hung)
        c.Recolour([&](int x, int y, uint8_t v) { return is_deck(v) || track_place.count({x, y}) ? uint8_t(0) : v; });
}

}  // namespace

ContentSupportInfo content_support_info(uint32_t index) {
    ContentSupportInfo info;
    for (const ColumnSet& s : COLUMNS)
        if (index >= s.m_Base && index <= s.m_Base + 16) {
            info.m_Part = index == s.m_Base + 16 ? CONTENT_SUPPORT_RING : CONTENT_SUPPORT_COLUMN;
            info.m_Form = s.m_Form;
            info.m_Length = int(index - s.m_Base) + 1;
            return info;
        }
    for (const ColumnSet& s : FEET)
        if (index >= s.m_Base && index < s.m_Base + 19) {
            info.m_Part = CONTENT_SUPPORT_FOOT;
            info.m_Form = s.m_Form;
            info.m_Length = int(index - s.m_Base);
            return info;
        }
    if (index >= CROSSBEAM_FIRST && index <= CROSSBEAM_LAST) {
        info.m_Part = CONTENT_SUPPORT_CROSSBEAM;
        return info;
    }
    for (int t = 0; t < 12; ++t) {
        const WoodenType& w = WOODEN[t];
        if (index == w.m_Full || index == w.m_Half) {
            info.m_Part = CONTENT_SUPPORT_BENT;
            info.m_Form = uint8_t(t);
            info.m_Length = index == w.m_Full ? 32 : 16;
            return info;
        }
        if (index == w.m_Flat) {
            info.m_Part = CONTENT_SUPPORT_SILL;
            info.m_Form = uint8_t(t);
            return info;
        }
    }
    for (int k = 0; k < 2; ++k)
        if (index >= SPECIALS[k] && index < SPECIALS[k] + SPECIAL_COUNT) {
            info.m_Part = CONTENT_SUPPORT_SPECIAL;
            info.m_Form = uint8_t(k == 0 ? 0 : 6);
            info.m_Length = int(index - SPECIALS[k]) + 1;
            return info;
        }
    for (int t = 0; t < 12; ++t)
        if (index >= WOODEN[t].m_Slope && index < WOODEN[t].m_Slope + SLOPE_FEET) {
            info.m_Part = CONTENT_SUPPORT_SLOPE_FOOT;
            info.m_Form = uint8_t(t);
            info.m_Length = int(index - WOODEN[t].m_Slope);
            return info;
        }
    return info;
}

bool content_is_support_image(uint32_t index) {
    return index >= 3156 && index <= 3892 && content_support_info(index).m_Part != CONTENT_SUPPORT_NONE;
}

ContentMargin content_support_margin(uint32_t index) {
    // Besides the part's own reach, up to four units every way: the pixels drawn for the
    // zoomed-out blitter's sampling lie within a cell of eight pixels of the picture's own.
    constexpr int SAMPLES = 4;
    const ContentSupportInfo info = content_support_info(index);
    ContentMargin m{2, 1, 1};
    switch (info.m_Part) {
    case CONTENT_SUPPORT_FOOT: m = {5, 34, 2}; break;        // the footing follows a steep slope down
    case CONTENT_SUPPORT_SLOPE_FOOT: m = {2, 34, 2}; break;  // posts reach down to the land
    case CONTENT_SUPPORT_COLUMN:
    case CONTENT_SUPPORT_RING: m = {5, 1, 1}; break;
    case CONTENT_SUPPORT_BENT: m = {2, 1, 26}; break;  // a piece's full height over its shorter box
    case CONTENT_SUPPORT_SPECIAL: {
        // A slope piece stands over the whole tile from its post of a box, up to the deck.
        const SlopeUnder under = slope_under(info.m_Length);
        if (under.m_TrackType != 0) {
            const std::vector<float>& line = slope_line(under.m_TrackType, under.m_Direction);
            m = {33, 1, 2 + int(std::ceil(*std::max_element(line.begin(), line.end())))};
        }
        break;
    }
    default: break;
    }
    return {m.m_Sides + SAMPLES, m.m_Below + SAMPLES, m.m_Above + SAMPLES};
}

bool content_draw_support_image(uint32_t index, const ContentUse& u, ContentCanvas& c) {
    const ContentSupportInfo info = content_support_info(index);
    const float a0 = float(u.m_AnchorX + u.m_BoxX0), a1 = float(u.m_AnchorX + u.m_BoxX1);
    const float b0 = float(u.m_AnchorY + u.m_BoxY0), b1 = float(u.m_AnchorY + u.m_BoxY1);
    const float z0 = float(u.m_BoxZ0), z1 = std::max(float(u.m_BoxZ1), z0 + 1.0f);
    const float ca = (a0 + a1) * 0.5f, cb = (b0 + b1) * 0.5f;
    switch (info.m_Part) {
    case CONTENT_SUPPORT_COLUMN:
    case CONTENT_SUPPORT_RING: column(c, info.m_Form, ca, cb, z0, z1, info.m_Part == CONTENT_SUPPORT_RING); return true;
    case CONTENT_SUPPORT_FOOT:
        foot(c, info.m_Form, ca, cb, z0, z1, metal_slope_of(info.m_Length), float(u.m_AnchorX), float(u.m_AnchorY));
        return true;
    case CONTENT_SUPPORT_CROSSBEAM: {
        // A beam with a lower flange, its ends capped.
        const float h = std::max(z1 - z0, 2.0f);
        c.Box(a0, b0, z0 + h * 0.45f, a1, b1, z0 + h, colour());
        const bool along_a = a1 - a0 >= b1 - b0;
        if (along_a)
            c.Box(a0, cb - 0.5f, z0, a1, cb + 0.5f, z0 + h * 0.45f, colour(-2));
        else
            c.Box(ca - 0.5f, b0, z0, ca + 0.5f, b1, z0 + h * 0.45f, colour(-2));
        return true;
    }
    case CONTENT_SUPPORT_BENT: {
        // A full piece stands 32 units, a half 16, whatever the box it sorts by.
        const float top = z0 + (info.m_Length == 32 ? 32.0f : 16.0f);
        const int t = info.m_Form;
        const bool heavy = t >= 6;
        const int k = heavy ? t - 6 : t;
        // Types 0 and 6 carry track along a, 1 and 7 along b, the others across a corner.
        const int axis = (k == 1) ? 1 : 0;
        const int corner = k >= 2 ? k - 2 : -1;
        bents(c, a0, a1, b0, b1, z0, top, axis, corner, heavy);
        return true;
    }
    case CONTENT_SUPPORT_SILL: {
        // Sills under the bents' posts.
        for (const float b : {b0 + 6.0f, b1 - 6.0f})
            c.Box(a0 + 1.0f, b - 1.2f, z0, a1 - 1.0f, b + 1.2f, z0 + 1.5f, colour(-1));
        for (const float a : {a0 + 6.0f, a1 - 6.0f})
            c.Box(a - 1.2f, b0 + 1.0f, z0, a + 1.2f, b1 - 1.0f, z0 + 1.5f, colour(-1));
        return true;
    }
    case CONTENT_SUPPORT_SLOPE_FOOT: {
        // Posts from the slope up to the piece's top, on sills laid on the land.
        const int slope = wooden_slope_of(info.m_Length);
        const bool upper = info.m_Length >= 18;
        const float top = z1 + 2.0f;
        const float lift = upper ? -16.0f : 0.0f;  // the upper half stands 16 over the land's foot
        for (const float a : {a0 + 6.0f, a1 - 6.0f})
            for (const float b : {b0 + 6.0f, b1 - 6.0f}) {
                const float g = std::min(z0 + lift + land_height(slope, a, b) - 2.0f, top - 1.0f);
                const float lo = std::max(g, z0 - 32.0f);
                c.Box(a - 1.0f, b - 1.0f, lo, a + 1.0f, b + 1.0f, top, colour());
            }
        for (const float b : {b0 + 6.0f, b1 - 6.0f}) {
            const float za = z0 + lift + land_height(slope, a0 + 6.0f, b),
                        zb = z0 + lift + land_height(slope, a1 - 6.0f, b);
            if (std::max(za, zb) < top - 1.0f)
                c.Quad({a0 + 5.0f, b - 0.7f, std::max(za, z0 - 32.0f)}, {a1 - 5.0f, b - 0.7f, std::max(zb, z0 - 32.0f)},
                       {a1 - 5.0f, b + 0.7f, std::max(zb, z0 - 32.0f) + 1.2f},
                       {a0 + 5.0f, b + 0.7f, std::max(za, z0 - 32.0f) + 1.2f}, colour(-1));
        }
        return true;
    }
    case CONTENT_SUPPORT_SPECIAL: {
        const SlopeUnder under = slope_under(info.m_Length);
        if (under.m_TrackType != 0) {
            // From the sprite point, the column's top (a hung piece's box starts higher).
            slope_piece(c, under, 0.0f, info.m_Form >= 6, a1 - a0 > 1.0f || b1 - b0 > 1.0f);
            return true;
        }
        const float w = std::min(a1 - a0, b1 - b0), h = z1 - z0;
        if (info.m_Length == 49) {
            // A deck of planks.
            for (float t = a0; t < a1; t += 2.5f)
                c.Box(t, b0, z0, std::min(t + 2.0f, a1), b1, z1, colour((int(t) & 2) ? 1 : 0));
            return true;
        }
        if (w < 4.0f && (a1 - a0) < 4.0f && (b1 - b0) < 4.0f) {
            // A post standing on the piece below.
            c.Box(ca - 1.0f, cb - 1.0f, z0, ca + 1.0f, cb + 1.0f, z1, colour());
            return true;
        }
        // A hung frame: two posts the height of the box at the ends of its long side, braced.
        const bool along_a = a1 - a0 >= b1 - b0;
        const float pa = along_a ? a0 + 1.5f : ca, pb = along_a ? cb : b0 + 1.5f;
        const float qa = along_a ? a1 - 1.5f : ca, qb = along_a ? cb : b1 - 1.5f;
        frame(c, pa, pb, qa, qb, z0, z1, false);
        (void)h;
        return true;
    }
    default: return false;
    }
}
