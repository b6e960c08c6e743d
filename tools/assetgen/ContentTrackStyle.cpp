#include "tools/assetgen/ContentTrackStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/ContentImages.h"

namespace {

constexpr float PI = 3.14159265f;

// Wood: the tan ramp, not the earth the land's cliffs show.
constexpr int RAMP_GREY = 0, RAMP_WOOD = 2, RAMP_TAN = 2, RAMP_YELLOW = 4, RAMP_GRASS = 5, RAMP_DARK = 6, RAMP_LIME = 7,
              RAMP_RED = 14;

ContentMaterial remap(int colour, int shift = 0) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = colour;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial ramp(int r, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = r;
    m.m_ShadeShift = shift;
    return m;
}

ContentPoint add(ContentPoint p, ContentPoint v, float k) {
    return {p.m_A + v.m_A * k, p.m_B + v.m_B * k, p.m_Z + v.m_Z * k};
}

ContentPoint normalised(ContentPoint v) {
    const float l = std::sqrt(v.m_A * v.m_A + v.m_B * v.m_B + v.m_Z * v.m_Z);
    return l > 0.0f ? ContentPoint{v.m_A / l, v.m_B / l, v.m_Z / l} : ContentPoint{0, 0, 0};
}

ContentPoint cross(ContentPoint u, ContentPoint v) {
    return {u.m_B * v.m_Z - u.m_Z * v.m_B, u.m_Z * v.m_A - u.m_A * v.m_Z, u.m_A * v.m_B - u.m_B * v.m_A};
}

// The colours a model is drawn in: its main and second parts, its metal and wood, as the
// colour word it is drawn with allows (remap colours only where the word remaps them).
struct Palette {
    ContentMaterial m_Main, m_Second, m_Metal, m_Wood, m_Dark;
};

Palette palette_of(uint16_t fittings) {
    Palette p;
    if (fittings & CONTENT_FIT_FIXED_COLOURS) {
        p.m_Main = ramp(RAMP_GREY, 2);
        p.m_Second = ramp(RAMP_GREY, -1);
    } else if (fittings & CONTENT_FIT_SUPPORTS_COLOUR) {
        p.m_Main = remap(1);
        p.m_Second = remap(1, -2);
    } else {
        p.m_Main = remap(1);
        p.m_Second = remap(2);
    }
    p.m_Metal = ramp(RAMP_GREY, 1);
    p.m_Wood = ramp(RAMP_WOOD, 1);
    p.m_Dark = ramp(RAMP_DARK);
    return p;
}

ContentMaterial remap_of(ContentMaterial m, int shift) {
    m.m_ShadeShift += shift;
    return m;
}

// A centre line with a frame at each point: across (to the left of travel, rolled) and up.
class Sweep {
public:
    Sweep(ContentCanvas& canvas, const ContentTrackClip& clip, const std::vector<ContentPoint>& path,
          const std::vector<float>& roll)
        : m_Canvas(canvas), m_Clip(clip), m_Path(path) {
        const size_t n = path.size();
        m_Side.resize(n);
        m_Up.resize(n);
        m_Forward.resize(n);
        m_Run.resize(n);
        ContentPoint last_lateral{0, -1, 0};
        for (size_t i = 0; i < n; ++i) {
            const ContentPoint& a = path[i > 0 ? i - 1 : 0];
            const ContentPoint& b = path[i + 1 < n ? i + 1 : n - 1];
            const ContentPoint t = normalised({b.m_A - a.m_A, b.m_B - a.m_B, b.m_Z - a.m_Z});
            ContentPoint lateral = normalised({-t.m_B, t.m_A, 0});
            if (lateral.m_A == 0 && lateral.m_B == 0)
                lateral = last_lateral;  // straight up or down: the side held from before
            last_lateral = lateral;
            ContentPoint u = normalised(cross(t, lateral));
            if (u.m_Z < 0 && t.m_Z * t.m_Z < 0.5f)
                u = {-u.m_A, -u.m_B, -u.m_Z};
            const float r = (i < roll.size() ? roll[i] : 0.0f) * PI / 180.0f;
            m_Side[i] =
                add({lateral.m_A * std::cos(r), lateral.m_B * std::cos(r), lateral.m_Z * std::cos(r)}, u, std::sin(r));
            m_Up[i] = add({u.m_A * std::cos(r), u.m_B * std::cos(r), u.m_Z * std::cos(r)}, lateral, -std::sin(r));
            m_Forward[i] = t;
            if (i > 0) {
                const ContentPoint& p = path[i - 1];
                const ContentPoint& q = path[i];
                m_Run[i] =
                    m_Run[i - 1] + std::sqrt((q.m_A - p.m_A) * (q.m_A - p.m_A) + (q.m_B - p.m_B) * (q.m_B - p.m_B) +
                                             (q.m_Z - p.m_Z) * (q.m_Z - p.m_Z));
            }
        }
    }

    size_t Size() const { return m_Path.size(); }
    bool Drawn() const { return m_Drawn; }
    float Run(size_t i) const { return m_Run[i]; }

    // A point `across` to the side and `above` over point i, `along` units on.
    ContentPoint At(size_t i, float across, float above, float along = 0.0f) const {
        return add(add(add(m_Path[i], m_Side[i], across), m_Up[i], above), m_Forward[i], along);
    }

    void Quad(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2, const ContentPoint& p3,
              const ContentMaterial& m) {
        if (!m_Clip.Holds(p0) || !m_Clip.Holds(p1) || !m_Clip.Holds(p2) || !m_Clip.Holds(p3))
            return;
        if (m_Clip.m_NearFrom > CONTENT_TRACK_NEAR_ANY || m_Clip.m_NearTo < CONTENT_TRACK_FAR_ANY)
            for (const ContentPoint* p : {&p0, &p1, &p2, &p3}) {
                const float n = Near(*p);
                if (n < m_Clip.m_NearFrom || n > m_Clip.m_NearTo)
                    return;
            }
        m_Canvas.Quad(p0, p1, p2, p3, m);
        m_Drawn = true;
    }

    // A strip from (c0, h0) to (c1, h1) of the cross-section swept along the whole line.
    void Strip(float c0, float h0, float c1, float h1, const ContentMaterial& m) {
        for (size_t i = 0; i + 1 < Size(); ++i)
            Quad(At(i, c0, h0), At(i + 1, c0, h0), At(i + 1, c1, h1), At(i, c1, h1), m);
    }

    // A closed outline of the cross-section (corners in order) swept along the line, each
    // side lit as its own face.
    void Outline(const std::vector<std::array<float, 2>>& corners, const ContentMaterial& m, bool closed = true) {
        for (size_t k = 0; k + (closed ? 0 : 1) < corners.size(); ++k) {
            const auto& a = corners[k];
            const auto& b = corners[(k + 1) % corners.size()];
            Strip(a[0], a[1], b[0], b[1], m);
        }
    }

    // A tube of radius r at (c, h): a diamond, lit round.
    void Tube(float c, float h, float r, const ContentMaterial& m) {
        Outline({{c, h + r}, {c + r, h}, {c, h - r}, {c - r, h}}, m);
    }

    // A box in the frame of point i: `length` along, c0-c1 across, h0-h1 up.
    void Block(size_t i, float length, float c0, float c1, float h0, float h1, const ContentMaterial& m) {
        const float l0 = -length * 0.5f, l1 = length * 0.5f;
        const auto p = [&](float l, float c, float h) { return At(i, c, h, l); };
        Quad(p(l0, c0, h1), p(l1, c0, h1), p(l1, c1, h1), p(l0, c1, h1), m);  // top
        Quad(p(l0, c0, h0), p(l1, c0, h0), p(l1, c1, h0), p(l0, c1, h0), m);  // bottom
        Quad(p(l0, c0, h0), p(l1, c0, h0), p(l1, c0, h1), p(l0, c0, h1), m);  // sides
        Quad(p(l0, c1, h0), p(l1, c1, h0), p(l1, c1, h1), p(l0, c1, h1), m);
        Quad(p(l0, c0, h0), p(l0, c1, h0), p(l0, c1, h1), p(l0, c0, h1), m);  // ends
        Quad(p(l1, c0, h0), p(l1, c1, h0), p(l1, c1, h1), p(l1, c0, h1), m);
    }

    // The points where the run passes each multiple of `spacing` (from `phase`).
    std::vector<size_t> Every(float spacing, float phase = 0.0f) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < Size(); ++i) {
            const float k0 = i == 0 ? -1.0f : std::floor((m_Run[i - 1] - phase) / spacing);
            const float k1 = std::floor((m_Run[i] - phase) / spacing);
            if (k1 != k0)
                out.push_back(i);
        }
        return out;
    }

private:
    // How far p lies across the line from its nearest point, towards the viewer (+a +b) on
    // whichever side that is: on a turn the near wall passes from one side to the other.
    float Near(const ContentPoint& p) const {
        float best = 1e30f, out = CONTENT_TRACK_NEAR_ANY;
        for (size_t i = 0; i + 1 < m_Path.size(); ++i) {
            const ContentPoint& q = m_Path[i];
            const float da = m_Path[i + 1].m_A - q.m_A, db = m_Path[i + 1].m_B - q.m_B;
            const float l2 = da * da + db * db;
            if (l2 <= 0.0f)
                continue;
            const float t = std::clamp(((p.m_A - q.m_A) * da + (p.m_B - q.m_B) * db) / l2, 0.0f, 1.0f);
            const float ea = p.m_A - q.m_A - t * da, eb = p.m_B - q.m_B - t * db;
            const float d2 = ea * ea + eb * eb;
            if (d2 >= best)
                continue;
            best = d2;
            const float sgn = da - db >= 0.0f ? 1.0f : -1.0f;  // the normal (-db, da) or its opposite
            out = sgn * (ea * -db + eb * da) / std::sqrt(l2);
        }
        return out;
    }

    ContentCanvas& m_Canvas;
    const ContentTrackClip& m_Clip;
    const std::vector<ContentPoint>& m_Path;
    std::vector<ContentPoint> m_Side, m_Up, m_Forward;
    std::vector<float> m_Run;
    bool m_Drawn = false;
};

// ---- Fittings ----------------------------------------------------------------------------------------

// A chain between the rails at `h`: links of two shades a unit apart, and a sprocket
// housing at each end of the run.
void chain(Sweep& s, float h) {
    for (size_t i = 0; i + 1 < s.Size(); ++i) {
        const ContentMaterial m = ramp(RAMP_DARK, (int(s.Run(i)) & 1) ? 2 : -1);
        s.Quad(s.At(i, -0.9f, h), s.At(i + 1, -0.9f, h), s.At(i + 1, 0.9f, h), s.At(i, 0.9f, h), m);
        s.Quad(s.At(i, 0.9f, h), s.At(i + 1, 0.9f, h), s.At(i + 1, 0.9f, h - 0.8f), s.At(i, 0.9f, h - 0.8f),
               ramp(RAMP_DARK, -2));
    }
}

// The cable lift's cable on pulleys every eight units.
void cable(Sweep& s, float h) {
    s.Tube(0, h + 0.4f, 0.45f, ramp(RAMP_DARK, 1));
    for (size_t i : s.Every(8.0f, 2.0f))
        s.Block(i, 1.5f, -1.4f, 1.4f, h - 0.6f, h + 0.2f, ramp(RAMP_GREY, 2));
}

// Brake fins along the middle; a block brake adds its signal at the side.
void brakes(Sweep& s, float h, uint16_t fittings) {
    for (const float c : {-1.3f, 1.3f})
        s.Outline({{c - 0.35f, h - 0.4f}, {c - 0.35f, h + 1.4f}, {c + 0.35f, h + 1.4f}, {c + 0.35f, h - 0.4f}},
                  ramp(RAMP_GREY, 3));
    if (fittings & CONTENT_FIT_BLOCK) {
        const bool closed = (fittings & CONTENT_FIT_BLOCK_CLOSED) != 0;
        for (size_t i : s.Every(16.0f, 6.0f)) {
            s.Block(i, 0.8f, -8.0f, -7.2f, h - 2.0f, h + 4.0f, ramp(RAMP_DARK));
            s.Block(i, 1.4f, -8.3f, -6.9f, h + 3.2f, h + 5.0f, ramp(closed ? RAMP_RED : RAMP_LIME, 4));
        }
    }
}

// Drive tyres in pairs every three units.
void booster(Sweep& s, float h) {
    for (size_t i : s.Every(3.0f))
        for (const float c : {-1.6f, 1.6f})
            s.Block(i, 1.6f, c - 0.5f, c + 0.5f, h - 0.6f, h + 1.0f, ramp(RAMP_DARK, 1));
}

// What runs along the middle of the track at `h` (the running surface).
void fittings_at(Sweep& s, float h, uint16_t fittings) {
    if (fittings & (CONTENT_FIT_BRAKES | CONTENT_FIT_BLOCK))
        brakes(s, h, fittings);
    else if (fittings & CONTENT_FIT_BOOSTER)
        booster(s, h);
    else if (fittings & CONTENT_FIT_CABLE_LIFT)
        cable(s, h);
    else if (fittings & CONTENT_FIT_LIFT)
        chain(s, h);
    else if (fittings & CONTENT_FIT_STATION)
        booster(s, h);  // the station's drive tyres
}

// ---- The families --------------------------------------------------------------------------------------

void tubular(Sweep& s, const Palette& p, uint16_t f) {
    for (const float c : {-4.5f, 4.5f})
        s.Tube(c, 1.0f, 1.0f, p.m_Main);
    s.Tube(0.0f, -3.5f, 1.8f, p.m_Second);
    for (size_t i : s.Every(4.0f)) {
        s.Block(i, 0.9f, -4.5f, 4.5f, 0.0f, 0.8f, p.m_Second);
        s.Block(i, 0.9f, -0.6f, 0.6f, -2.5f, 0.0f, p.m_Second);
    }
    fittings_at(s, 1.2f, f);
}

void box(Sweep& s, const Palette& p, uint16_t f) {
    s.Outline({{-3.0f, -0.4f}, {3.0f, -0.4f}, {3.0f, -5.0f}, {-3.0f, -5.0f}}, p.m_Second);
    for (const float c : {-4.2f, 4.2f})
        s.Outline({{c - 0.8f, 0.0f}, {c + 0.8f, 0.0f}, {c + 0.8f, 1.0f}, {c - 0.8f, 1.0f}}, p.m_Main);
    for (size_t i : s.Every(4.0f))
        s.Block(i, 1.0f, -5.0f, 5.0f, -0.6f, 0.0f, p.m_Second);
    fittings_at(s, 0.8f, f);
}

void wooden(Sweep& s, const Palette& p, uint16_t f) {
    if (f & CONTENT_FIT_STATION_FLOOR) {
        // The stations draw no floor of their own: boards across the tile under the deck, so
        // the land shows neither between the raised platforms nor under their edges. A station
        // piece is straight: each board runs a unit past the tile's ends, so no seam of land
        // shows where two station tiles meet.
        const size_t last = s.Size() - 1;
        for (float c = -16.0f; c < 16.0f; c += 2.0f)
            s.Quad(s.At(0, c, -1.1f, -1.0f), s.At(last, c, -1.1f, 1.0f), s.At(last, c + 2.0f, -1.1f, 1.0f),
                   s.At(0, c + 2.0f, -1.1f, -1.0f), ramp(RAMP_WOOD, (int(c + 16.0f) & 2) ? -1 : -2));
    }
    // Planks close together on a board under them all (tilted on a bank or a turn, the gaps
    // between the planks would show the land), steel strips on them, side boards, the
    // lattice's top chord.
    // The board and the planks are laid in bands across: a tile whose track two images share
    // (its near and far halves, the cars sorting between) draws only the parts lying wholly in
    // an image's half, and a part across the whole deck lay in neither (the steep pieces' decks
    // showed the land through them where they rise towards the viewer).
    constexpr float BAND = 2.0f;
    for (float c = -5.9f; c < 5.9f; c += BAND)
        s.Strip(c, -0.4f, std::min(c + BAND, 5.9f), -0.4f, ramp(RAMP_WOOD, -2));
    for (size_t i : s.Every(1.6f))
        for (float c = -6.0f; c < 6.0f; c += BAND)
            s.Block(i, 1.1f, c, c + BAND, -1.0f, 0.0f, ramp(RAMP_WOOD, (int(s.Run(i)) & 2) ? 1 : 0));
    for (const float c : {-4.5f, 4.5f})
        s.Outline({{c - 0.7f, 0.0f}, {c + 0.7f, 0.0f}, {c + 0.7f, 0.7f}, {c - 0.7f, 0.7f}}, p.m_Metal);
    for (const float c : {-6.4f, 6.4f})
        s.Outline({{c, -2.6f}, {c, 1.2f}}, p.m_Main, false);
    for (const float c : {-5.5f, 5.5f})
        s.Outline({{c - 0.6f, -3.4f}, {c + 0.6f, -3.4f}, {c + 0.6f, -2.2f}, {c - 0.6f, -2.2f}}, ramp(RAMP_WOOD, -1));
    // Lattice braces under the deck.
    for (size_t i : s.Every(4.0f))
        for (const float c : {-5.5f, 5.5f})
            s.Block(i, 0.8f, c - 0.5f, c + 0.5f, -5.5f, -1.0f, ramp(RAMP_WOOD, -2));
    fittings_at(s, 0.5f, f);
    (void)p;
}

void inverted(Sweep& s, const Palette& p, uint16_t f, bool saddles = false) {
    // The rails at the line, the beam above them, a hanger every eight units; the flying
    // rides' alternate form keeps their wide saddle ties across under the rails.
    for (const float c : {-4.0f, 4.0f})
        s.Tube(c, 0.0f, 0.9f, p.m_Main);
    // Over track shared with the inverted rides, whose cars hang with their tops between the
    // rails, the saddles are short bars high across the beam: under the rails they crossed those tops.
    const bool over = (f & CONTENT_FIT_HUNG_CARS) != 0;
    if (saddles)
        for (size_t i : s.Every(4.0f, 2.0f))
            s.Block(i, 1.4f, over ? -3.0f : -6.5f, over ? 3.0f : 6.5f, over ? 3.2f : -1.2f, over ? 4.0f : -0.4f,
                    p.m_Second);
    s.Outline({{-2.0f, 2.5f}, {2.0f, 2.5f}, {2.0f, 6.0f}, {-2.0f, 6.0f}}, p.m_Second);
    for (size_t i : s.Every(4.0f)) {
        s.Block(i, 0.9f, -4.0f, 4.0f, 0.5f, 1.3f, p.m_Second);
        s.Block(i, 0.9f, -0.6f, 0.6f, 1.3f, 2.5f, p.m_Second);
    }
    for (size_t i : s.Every(8.0f, 4.0f))
        s.Block(i, 1.2f, -0.8f, 0.8f, 6.0f, 9.0f, p.m_Main);
    fittings_at(s, 2.2f, f);
}

void suspended(Sweep& s, const Palette& p, uint16_t f) {
    // One beam, its running rail under it, hangers over it.
    s.Outline({{-2.5f, 0.5f}, {2.5f, 0.5f}, {2.5f, 5.0f}, {-2.5f, 5.0f}}, p.m_Main);
    s.Outline({{-1.2f, -0.6f}, {1.2f, -0.6f}, {1.2f, 0.5f}, {-1.2f, 0.5f}}, p.m_Second);
    for (size_t i : s.Every(8.0f, 4.0f)) {
        s.Block(i, 1.2f, -3.0f, 3.0f, 5.0f, 6.0f, p.m_Second);
        s.Block(i, 1.0f, -0.6f, 0.6f, 6.0f, 9.0f, p.m_Second);
    }
    (void)f;
}

void flying(Sweep& s, const Palette& p, uint16_t f) {
    for (const float c : {-4.5f, 4.5f})
        s.Tube(c, 1.0f, 1.0f, p.m_Main);
    s.Tube(0.0f, 1.6f, 0.8f, p.m_Main);
    s.Outline({{-2.2f, -2.0f}, {2.2f, -2.0f}, {2.2f, -5.2f}, {-2.2f, -5.2f}}, p.m_Second);
    for (size_t i : s.Every(4.0f)) {
        s.Block(i, 1.4f, -6.5f, 6.5f, -0.4f, 0.5f, p.m_Second);
        s.Block(i, 1.0f, -0.8f, 0.8f, -2.0f, -0.4f, p.m_Second);
    }
    fittings_at(s, 1.2f, f);
}

// The half-pipe: radius 7, its sides up to 56 degrees, low enough that a sled's sides show
// over the near lip (the near half is drawn over the sled).
constexpr float PIPE_RADIUS = 7.0f, PIPE_STEP = 14.0f, PIPE_BOTTOM = -1.0f;
constexpr int PIPE_STEPS = 4;
// A chute of the slide: its bottom two under the line, its sides up to 56 degrees.
constexpr float CHUTE_STEP = 14.0f, CHUTE_BOTTOM = -2.0f;
constexpr int CHUTE_STEPS = 4;
// The troughs' water over the line: a hand under their walls' tops, so boats ride high.
constexpr float TROUGH_WATER = 2.0f;

// How high a round channel of radius r rises `across` from its bottom.
float arc_height(float r, float across) {
    const float c = std::min(std::abs(across), r);
    return r - std::sqrt(r * r - c * c);
}

void bobsleigh(Sweep& s, const Palette& p, uint16_t) {
    // Inside in the main colour, a lip and the keel in the second.
    std::vector<std::array<float, 2>> arc;
    for (int k = -PIPE_STEPS; k <= PIPE_STEPS; ++k) {
        const float t = float(k) * PIPE_STEP * PI / 180.0f;
        arc.push_back({PIPE_RADIUS * std::sin(t), PIPE_RADIUS * (1.0f - std::cos(t)) + PIPE_BOTTOM});
    }
    s.Outline(arc, p.m_Main, false);
    for (const float sgn : {-1.0f, 1.0f}) {
        const float c = arc.back()[0] * sgn, h = arc.back()[1];
        s.Outline({{c, h}, {c + 1.2f * sgn, h + 0.3f}, {c + 1.2f * sgn, h - 0.5f}, {c, h - 0.8f}}, p.m_Second);
    }
    s.Outline({{-1.5f, -1.0f}, {1.5f, -1.0f}, {1.5f, -2.4f}, {-1.5f, -2.4f}}, p.m_Second);
}

void mine(Sweep& s, const Palette& p, uint16_t f) {
    // Ties deep enough that, seen from the outside of a bank (tilted away, their tops edge on),
    // their ends still show under the rails, on a dark bed: on the outside of a turn they fan
    // apart, and the land showed between them.
    const ContentMaterial bed = ramp(RAMP_WOOD, -4);
    s.Strip(-5.8f, -2.0f, 5.8f, -2.0f, bed);
    for (const size_t end : {size_t(0), s.Size() - 1})
        s.Block(end, 1.6f, -5.8f, 5.8f, -2.1f, -2.0f, bed);
    for (size_t i : s.Every(3.0f))
        s.Block(i, 1.6f, -6.0f, 6.0f, -2.4f, 0.0f, ramp(RAMP_WOOD, (int(s.Run(i)) % 3) - 1));
    for (const float c : {-3.5f, 3.5f})
        s.Outline({{c - 0.6f, 0.0f}, {c + 0.6f, 0.0f}, {c + 0.6f, 1.1f}, {c - 0.6f, 1.1f}}, p.m_Main);
    fittings_at(s, 0.6f, f);
}

void mouse(Sweep& s, const Palette& p, uint16_t f, bool wooden_plate) {
    const ContentMaterial plate = wooden_plate ? ramp(RAMP_WOOD, 1) : p.m_Second;
    s.Outline({{-3.6f, -1.4f}, {3.6f, -1.4f}, {3.6f, 0.0f}, {-3.6f, 0.0f}}, plate);
    for (const float c : {-2.6f, 2.6f})
        s.Outline({{c - 0.5f, 0.0f}, {c + 0.5f, 0.0f}, {c + 0.5f, 0.8f}, {c - 0.5f, 0.8f}}, p.m_Main);
    for (const float c : {-4.2f, 4.2f})
        s.Outline({{c - 0.4f, -1.4f}, {c + 0.4f, -1.4f}, {c + 0.4f, 1.8f}, {c - 0.4f, 1.8f}}, p.m_Main);
    fittings_at(s, 0.6f, f);
}

void water(Sweep& s, const Palette& p, const ContentTrackStyle& style, uint16_t f) {
    const float w = style.m_HalfWidth > 0 ? style.m_HalfWidth : 7.0f;
    const ContentMaterial wet = ramp(CONTENT_TRACK_WATER_RAMP);
    if (style.m_Form == 4) {
        // Open water: floats on a line either side.
        for (size_t i : s.Every(6.0f))
            for (const float c : {-w, w})
                s.Block(i, 1.8f, c - 0.9f, c + 0.9f, -0.4f, 1.2f, (int(s.Run(i) / 6.0f) & 1) ? p.m_Main : ramp(0, 5));
        for (const float c : {-w, w})
            s.Strip(c, 0.3f, c, 0.5f, ramp(RAMP_GREY, 4));
        return;
    }
    if (style.m_Form == 3) {
        // A slide: a round channel with water along its bottom.
        std::vector<std::array<float, 2>> arc;
        for (int k = -CHUTE_STEPS; k <= CHUTE_STEPS; ++k) {
            const float t = float(k) * CHUTE_STEP * PI / 180.0f;
            arc.push_back({w * std::sin(t), w * (1.0f - std::cos(t)) + CHUTE_BOTTOM});
        }
        s.Outline(arc, p.m_Main, false);
        s.Strip(-w * 0.4f, CHUTE_BOTTOM + 0.8f, w * 0.4f, CHUTE_BOTTOM + 0.8f, wet);
        s.Outline({{-1.5f, -2.0f}, {1.5f, -2.0f}, {1.5f, -3.4f}, {-1.5f, -3.4f}}, p.m_Second);
        return;
    }
    // A trough: a floor, walls and their rims, water at the line.
    const float floor = -4.0f, top = style.m_Form == 2 ? 2.0f : 3.0f;
    s.Strip(-w, floor, w, floor, p.m_Second);
    s.Strip(-w - 1.0f, floor - 1.0f, w + 1.0f, floor - 1.0f, p.m_Second);
    for (const float sgn : {-1.0f, 1.0f}) {
        const float c = w * sgn, o = (w + 1.0f) * sgn;
        s.Outline({{c, floor}, {c, top}, {o, top}, {o, floor - 1.0f}}, p.m_Main, false);
        s.Strip(c, top, o, top, style.m_Form == 2 ? ramp(RAMP_GREY, 2) : p.m_Second);
    }
    s.Strip(-w, style.m_Form == 2 ? 0.0f : TROUGH_WATER, w, style.m_Form == 2 ? 0.0f : TROUGH_WATER, wet);
    if (style.m_Form == 2) {
        // Rapids: boulders along the walls break the water.
        for (size_t i : s.Every(7.0f, 2.0f)) {
            const float c = (int(s.Run(i) / 7.0f) & 1) ? w - 2.0f : -w + 2.0f;
            s.Block(i, 2.4f, c - 1.4f, c + 1.4f, -0.5f, 1.2f, ramp(RAMP_GREY, (int(s.Run(i)) % 3) - 1));
        }
    }
    fittings_at(s, -2.0f, f & (CONTENT_FIT_LIFT | CONTENT_FIT_BRAKES | CONTENT_FIT_BOOSTER));
}

void railway(Sweep& s, const Palette& p, uint16_t f) {
    s.Outline({{-6.0f, -1.6f}, {6.0f, -1.6f}, {5.0f, -0.7f}, {-5.0f, -0.7f}}, ramp(RAMP_GREY, -1));
    for (size_t i : s.Every(3.0f))
        s.Block(i, 1.3f, -5.0f, 5.0f, -0.9f, 0.0f, ramp(RAMP_WOOD, -1));
    for (const float c : {-3.0f, 3.0f})
        s.Outline({{c - 0.45f, 0.0f}, {c + 0.45f, 0.0f}, {c + 0.45f, 1.3f}, {c - 0.45f, 1.3f}}, p.m_Main);
    fittings_at(s, 0.4f, f);
}

void beam(Sweep& s, const Palette& p, uint16_t f) {
    s.Outline({{-2.6f, -6.0f}, {2.6f, -6.0f}, {2.6f, 0.0f}, {-2.6f, 0.0f}}, p.m_Main);
    s.Outline({{-3.2f, -6.8f}, {3.2f, -6.8f}, {3.2f, -5.6f}, {-3.2f, -5.6f}}, p.m_Second);
    s.Outline({{-2.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 0.6f}, {-2.0f, 0.6f}}, remap_of(p.m_Main, 1));
    fittings_at(s, 0.6f, f);
}

void cable_family(Sweep& s, const Palette& p, const ContentTrackStyle& style, uint16_t) {
    if (style.m_Form == 1) {
        // A rail slung under hangers.
        s.Outline({{-2.2f, 0.0f}, {2.2f, 0.0f}, {2.2f, 3.0f}, {-2.2f, 3.0f}}, p.m_Main);
        s.Outline({{-0.8f, 3.0f}, {0.8f, 3.0f}, {0.8f, 4.0f}, {-0.8f, 4.0f}}, p.m_Second);
        for (size_t i : s.Every(8.0f, 4.0f))
            s.Block(i, 1.2f, -2.6f, 2.6f, -1.0f, 0.0f, p.m_Second);
        return;
    }
    // The haul rope and the return rope side by side on their sheave beam, clamps on them.
    for (const float c : {-2.2f, 2.2f}) {
        s.Tube(c, 0.6f, 0.5f, ramp(RAMP_GREY, -3));
        for (size_t i : s.Every(10.0f, c < 0 ? 3.0f : 8.0f))
            s.Block(i, 1.4f, c - 0.8f, c + 0.8f, -0.8f, 0.4f, p.m_Main);
    }
}

void kart(Sweep& s, const Palette& p, uint16_t) {
    s.Strip(-8.0f, 0.0f, 8.0f, 0.0f, ramp(RAMP_GREY, -4));
    for (const float c : {-8.0f, 8.0f})
        s.Strip(c, 0.0f, c, -1.0f, ramp(RAMP_GREY, -5));
    for (size_t i = 0; i + 1 < s.Size(); ++i) {
        const bool red = (int(s.Run(i) / 3.0f) & 1) != 0;
        const ContentMaterial kerb = red ? p.m_Main : ramp(RAMP_GREY, 5);
        for (const float sgn : {-1.0f, 1.0f}) {
            s.Quad(s.At(i, 8.0f * sgn, 0.5f), s.At(i + 1, 8.0f * sgn, 0.5f), s.At(i + 1, 10.0f * sgn, 0.0f),
                   s.At(i, 10.0f * sgn, 0.0f), kerb);
            s.Quad(s.At(i, 8.0f * sgn, 0.5f), s.At(i + 1, 8.0f * sgn, 0.5f), s.At(i + 1, 8.0f * sgn, 0.0f),
                   s.At(i, 8.0f * sgn, 0.0f), kerb);
        }
    }
    // A dashed white line down the middle.
    for (size_t i : s.Every(6.0f))
        s.Block(i, 2.5f, -0.4f, 0.4f, 0.0f, 0.1f, ramp(RAMP_GREY, 5));
}

void vintage(Sweep& s, const Palette& p, uint16_t f) {
    s.Strip(-6.0f, 0.0f, 6.0f, 0.0f, ramp(RAMP_TAN, -2));
    s.Outline({{-0.6f, 0.0f}, {0.6f, 0.0f}, {0.6f, 1.6f}, {-0.6f, 1.6f}}, p.m_Main);
    for (const float sgn : {-1.0f, 1.0f})
        s.Outline({{6.0f * sgn, 0.0f}, {6.0f * sgn, 1.2f}, {7.2f * sgn, 1.2f}, {7.2f * sgn, -0.8f}}, p.m_Second);
    fittings_at(s, 0.0f, f);
}

void golf(Sweep& s, const Palette& p, const ContentTrackStyle& style) {
    const float w = style.m_HalfWidth > 0 ? style.m_HalfWidth : 10.0f;
    s.Strip(-w, 0.0f, w, 0.0f, ramp(RAMP_GRASS, 2));
    for (const float sgn : {-1.0f, 1.0f})
        s.Outline({{w * sgn, -0.6f}, {w * sgn, 1.4f}, {(w + 1.4f) * sgn, 1.4f}, {(w + 1.4f) * sgn, -0.6f}}, p.m_Main);
}

}  // namespace

const char* content_track_family_name(int family) {
    static const char* const NAMES[CONTENT_FAMILY_COUNT] = {
        "tubular", "box",     "wooden", "inverted", "suspended", "flying",  "bobsleigh", "mine",  "mouse",
        "water",   "railway", "beam",   "cable",    "kart",      "vintage", "golf",      "tower", "maze"};
    return family >= 0 && family < CONTENT_FAMILY_COUNT ? NAMES[family] : "none";
}

const ContentTrackStyle& content_track_style(int ride_type) {
    constexpr uint8_t NONE = CONTENT_FAMILY_NONE;
    using S = ContentTrackStyle;
    static const S STYLES[91] = {
        /* 0 */ {CONTENT_FAMILY_TUBULAR},
        /* 1 */ {CONTENT_FAMILY_TUBULAR},
        /* 2 */ {CONTENT_FAMILY_SUSPENDED, 0, 0, 29},
        /* 3 */ {CONTENT_FAMILY_INVERTED, 0, 0, 29},
        /* 4 */ {CONTENT_FAMILY_BOX},
        /* 5 */ {CONTENT_FAMILY_RAILWAY},
        /* 6 */ {CONTENT_FAMILY_BEAM},
        /* 7 */ {CONTENT_FAMILY_SUSPENDED, 0, 0, 24},
        /* 8 */ {CONTENT_FAMILY_WATER, 4, 9.0f},
        /* 9 */ {CONTENT_FAMILY_MOUSE, 1},
        /* 10 */ {CONTENT_FAMILY_BOX},
        /* 11 */ {CONTENT_FAMILY_VINTAGE},
        /* 12 */ {CONTENT_FAMILY_TOWER},
        /* 13 */ {CONTENT_FAMILY_BOBSLEIGH},
        /* 14 */ {CONTENT_FAMILY_TOWER},
        /* 15 */ {CONTENT_FAMILY_TUBULAR},
        /* 16 */ {CONTENT_FAMILY_WATER, 3, 7.0f},
        /* 17 */ {CONTENT_FAMILY_MINE},
        /* 18 */ {CONTENT_FAMILY_CABLE, 0, 0, 28},
        /* 19 */ {CONTENT_FAMILY_TUBULAR},
        /* 20 */ {CONTENT_FAMILY_MAZE},
        /* 21 */ {NONE},
        /* 22 */ {CONTENT_FAMILY_KART},
        /* 23 */ {CONTENT_FAMILY_WATER, 1, 5.5f},
        /* 24 */ {CONTENT_FAMILY_WATER, 2, 12.0f},
        /* 25 */ {NONE},
        /* 26 */ {NONE},
        /* 27 */ {NONE},
        /* 28 */ {NONE},
        /* 29 */ {NONE},
        /* 30 */ {NONE},
        /* 31 */ {NONE},
        /* 32 */ {NONE},
        /* 33 */ {NONE},
        /* 34 */ {NONE},
        /* 35 */ {NONE},
        /* 36 */ {NONE},
        /* 37 */ {NONE},
        /* 38 */ {NONE},
        /* 39 */ {NONE},
        /* 40 */ {NONE},
        /* 41 */ {NONE},
        /* 42 */ {CONTENT_FAMILY_BOX},
        /* 43 */ {CONTENT_FAMILY_TOWER},
        /* 44 */ {CONTENT_FAMILY_TUBULAR},
        /* 45 */ {NONE},
        /* 46 */ {NONE},
        /* 47 */ {NONE},
        /* 48 */ {NONE},
        /* 49 */ {NONE},
        /* 50 */ {CONTENT_FAMILY_VINTAGE},
        /* 51 */ {CONTENT_FAMILY_TUBULAR},
        /* 52 */ {CONTENT_FAMILY_WOODEN},
        /* 53 */ {CONTENT_FAMILY_WOODEN},
        /* 54 */ {CONTENT_FAMILY_MOUSE},
        /* 55 */ {CONTENT_FAMILY_BOX},
        /* 56 */ {CONTENT_FAMILY_BOX},
        /* 57 */ {CONTENT_FAMILY_FLYING, 0, 0, 0, 29},
        /* 58 */ {CONTENT_FAMILY_FLYING, 0, 0, 0, 29},
        /* 59 */ {CONTENT_FAMILY_MOUSE, 1},
        /* 60 */ {CONTENT_FAMILY_WATER, 0, 7.0f},
        /* 61 */ {CONTENT_FAMILY_VINTAGE},
        /* 62 */ {CONTENT_FAMILY_FLYING, 0, 0, 0, 22},
        /* 63 */ {CONTENT_FAMILY_CABLE, 1, 0, 32},
        /* 64 */ {CONTENT_FAMILY_FLYING, 0, 0, 0, 22},
        /* 65 */ {CONTENT_FAMILY_WOODEN},
        /* 66 */ {CONTENT_FAMILY_BOX},
        /* 67 */ {CONTENT_FAMILY_GOLF, 0, 10.0f},
        /* 68 */ {CONTENT_FAMILY_TUBULAR},
        /* 69 */ {CONTENT_FAMILY_TOWER},
        /* 70 */ {NONE},
        /* 71 */ {NONE},
        /* 72 */ {CONTENT_FAMILY_BEAM},
        /* 73 */ {CONTENT_FAMILY_INVERTED, 0, 0, 29},
        /* 74 */ {CONTENT_FAMILY_BOX},
        /* 75 */ {CONTENT_FAMILY_TUBULAR},
        /* 76 */ {CONTENT_FAMILY_INVERTED, 0, 0, 22},
        /* 77 */ {NONE},
        /* 78 */ {CONTENT_FAMILY_VINTAGE},
        /* 79 */ {CONTENT_FAMILY_WATER, 0, 11.0f},
        /* 80 */ {NONE},
        /* 81 */ {NONE},
        /* 82 */ {NONE},
        /* 83 */ {NONE},
        /* 84 */ {NONE},
        /* 85 */ {NONE},
        /* 86 */ {CONTENT_FAMILY_INVERTED, 0, 0, 29},
        /* 87 */ {CONTENT_FAMILY_TUBULAR},
        /* 88 */ {CONTENT_FAMILY_MINE},
        /* 89 */ {NONE},
        /* 90 */ {CONTENT_FAMILY_TUBULAR},
    };
    static const S none{};
    return ride_type >= 0 && ride_type < 91 ? STYLES[ride_type] : none;
}

float content_track_running_height(const ContentTrackStyle& style) {
    switch (style.m_Family) {
    case CONTENT_FAMILY_TUBULAR:
    case CONTENT_FAMILY_FLYING: return 2.0f;
    case CONTENT_FAMILY_BOX: return 1.0f;
    case CONTENT_FAMILY_WOODEN: return 0.7f;
    case CONTENT_FAMILY_MINE: return 1.1f;
    case CONTENT_FAMILY_MOUSE: return 0.8f;
    case CONTENT_FAMILY_RAILWAY: return 1.3f;
    case CONTENT_FAMILY_BEAM: return 0.6f;
    default: return -1.0f;
    }
}

float content_track_channel_floor(const ContentTrackStyle& style, float half_width) {
    switch (style.m_Family) {
    // In a round channel the car's sides rest on it, its floor a unit over them.
    case CONTENT_FAMILY_BOBSLEIGH: return PIPE_BOTTOM + arc_height(PIPE_RADIUS, half_width) + 1.0f;
    case CONTENT_FAMILY_WATER:
        if (style.m_Form == 3)
            return CHUTE_BOTTOM + arc_height(style.m_HalfWidth > 0 ? style.m_HalfWidth : 7.0f, half_width) + 1.0f;
        if (style.m_Form == 0 || style.m_Form == 1)
            return TROUGH_WATER;
        return -100.0f;
    default: return -100.0f;
    }
}

ContentTrackReach content_track_model_reach(const ContentTrackStyle& style) {
    switch (style.m_Family) {
    case CONTENT_FAMILY_WATER: return {std::max(style.m_HalfWidth, 7.0f) + 1.5f, 3.5f, 5.5f};
    case CONTENT_FAMILY_GOLF: return {std::max(style.m_HalfWidth, 10.0f) + 1.5f, 1.5f, 1.0f};
    case CONTENT_FAMILY_KART: return {10.5f, 1.0f, 1.5f};
    case CONTENT_FAMILY_CABLE: return {3.5f, 4.5f, 1.5f};
    case CONTENT_FAMILY_INVERTED:
    case CONTENT_FAMILY_SUSPENDED: return {5.5f, 9.5f, 1.5f};
    case CONTENT_FAMILY_BOBSLEIGH: return {8.5f, 7.5f, 3.0f};
    case CONTENT_FAMILY_WOODEN: return {7.0f, 1.5f, 6.0f};
    case CONTENT_FAMILY_BEAM: return {3.5f, 1.0f, 7.5f};
    case CONTENT_FAMILY_FLYING: return {7.0f, 2.5f, 5.5f};
    default: return {6.5f, 2.5f, 5.5f};
    }
}

std::vector<ContentTrackRail> content_track_model_rails(const ContentTrackStyle& style) {
    const float w = style.m_HalfWidth;
    switch (style.m_Family) {
    case CONTENT_FAMILY_TUBULAR:
    case CONTENT_FAMILY_FLYING: return {{-4.5f, 1.0f, true}, {4.5f, 1.0f, true}};
    case CONTENT_FAMILY_BOX: return {{-4.2f, 0.5f, true}, {4.2f, 0.5f, true}};
    case CONTENT_FAMILY_WOODEN: return {{-6.4f, 0.0f, true}, {6.4f, 0.0f, true}};
    case CONTENT_FAMILY_INVERTED: return {{-4.0f, 0.0f, true}, {4.0f, 0.0f, true}};
    case CONTENT_FAMILY_SUSPENDED: return {{0.0f, 2.5f, true}};
    case CONTENT_FAMILY_BOBSLEIGH: {
        // The half-pipe's lips.
        const float t = float(PIPE_STEPS) * PIPE_STEP * PI / 180.0f;
        const float c = PIPE_RADIUS * std::sin(t), h = PIPE_RADIUS * (1.0f - std::cos(t)) + PIPE_BOTTOM;
        return {{-c, h, true}, {c, h, true}};
    }
    case CONTENT_FAMILY_MINE: return {{-3.5f, 0.5f, true}, {3.5f, 0.5f, true}};
    case CONTENT_FAMILY_MOUSE: return {{-4.2f, 0.5f, true}, {4.2f, 0.5f, true}};
    case CONTENT_FAMILY_WATER:
        if (style.m_Form == 4)
            return {};
        if (style.m_Form == 3) {
            // The chute's rims.
            const float t = float(CHUTE_STEPS) * CHUTE_STEP * PI / 180.0f;
            const float c = w * std::sin(t), h = w * (1.0f - std::cos(t)) + CHUTE_BOTTOM;
            return {{-c, h, true}, {c, h, true}};
        }
        return {{-w - 0.5f, 0.0f, true}, {w + 0.5f, 0.0f, true}};
    case CONTENT_FAMILY_RAILWAY: return {{-3.0f, 0.6f, true}, {3.0f, 0.6f, true}};
    case CONTENT_FAMILY_BEAM: return {{0.0f, -3.0f, true}};
    case CONTENT_FAMILY_CABLE:
        if (style.m_Form == 1)
            return {{0.0f, 1.5f, true}};
        return {{-2.2f, 0.6f, false}, {2.2f, 0.6f, false}};
    case CONTENT_FAMILY_KART: return {{-9.0f, 0.2f, false}, {9.0f, 0.2f, false}};
    case CONTENT_FAMILY_VINTAGE: return {{0.0f, 0.8f, true}};
    case CONTENT_FAMILY_GOLF: return {{-w - 0.7f, 0.4f, false}, {w + 0.7f, 0.4f, false}};
    default: return {};
    }
}

float content_track_model_keel(const ContentTrackStyle& style) {
    switch (style.m_Family) {
    case CONTENT_FAMILY_TUBULAR: return 4.5f;  // its ties
    case CONTENT_FAMILY_BOX: return 3.0f;
    case CONTENT_FAMILY_FLYING: return 4.5f;  // its ties between the rails
    case CONTENT_FAMILY_MINE: return 6.0f;    // its ties
    case CONTENT_FAMILY_MOUSE: return 3.6f;
    case CONTENT_FAMILY_BEAM: return 3.2f;
    default: return 0.0f;
    }
}

bool content_draw_track_model(ContentCanvas& canvas, const ContentTrackClip& clip, const ContentTrackStyle& style,
                              uint16_t fittings, const std::vector<ContentPoint>& path,
                              const std::vector<float>& roll) {
    if (path.size() < 2)
        return false;
    Sweep s(canvas, clip, path, roll);
    const Palette p = palette_of(fittings);
    const int family = style.m_Family;
    // The alternate form of the flying and lay-down rides hangs its riders under the rail.
    if (family == CONTENT_FAMILY_FLYING && (fittings & CONTENT_FIT_ALTERNATE)) {
        inverted(s, p, fittings, true);
        return s.Drawn();
    }
    switch (family) {
    case CONTENT_FAMILY_TUBULAR: tubular(s, p, fittings); break;
    case CONTENT_FAMILY_BOX: box(s, p, fittings); break;
    case CONTENT_FAMILY_WOODEN: wooden(s, p, fittings); break;
    case CONTENT_FAMILY_INVERTED: inverted(s, p, fittings); break;
    case CONTENT_FAMILY_SUSPENDED: suspended(s, p, fittings); break;
    case CONTENT_FAMILY_FLYING: flying(s, p, fittings); break;
    case CONTENT_FAMILY_BOBSLEIGH: bobsleigh(s, p, fittings); break;
    case CONTENT_FAMILY_MINE: mine(s, p, fittings); break;
    case CONTENT_FAMILY_MOUSE: mouse(s, p, fittings, style.m_Form == 1); break;
    case CONTENT_FAMILY_WATER: water(s, p, style, fittings); break;
    case CONTENT_FAMILY_RAILWAY: railway(s, p, fittings); break;
    case CONTENT_FAMILY_BEAM: beam(s, p, fittings); break;
    case CONTENT_FAMILY_CABLE: cable_family(s, p, style, fittings); break;
    case CONTENT_FAMILY_KART: kart(s, p, fittings); break;
    case CONTENT_FAMILY_VINTAGE: vintage(s, p, fittings); break;
    case CONTENT_FAMILY_GOLF: golf(s, p, style); break;
    default: tubular(s, p, fittings); break;
    }
    if (family == CONTENT_FAMILY_WATER)
        content_track_water_cycles(canvas);
    return s.Drawn();
}

void content_track_water_cycles(ContentCanvas& canvas) {
    const int first = 10 + 12 * CONTENT_TRACK_WATER_RAMP;
    canvas.Recolour([&](int x, int y, uint8_t v) {
        if (v < first || v >= first + 12)
            return v;
        // Bands of the five phases across the screen, as the lake's (five to 64 along x + 2y).
        const int k = 5 * (x + 2 * y);
        const int band = (((k >= 0 ? k / 64 : -((63 - k) / 64)) % 5) + 5) % 5;
        return uint8_t((v - first >= 7 ? CONTENT_WATER_LIGHT : CONTENT_WATER_DARK) + band);
    });
}
