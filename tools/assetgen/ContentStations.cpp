#include "tools/assetgen/ContentStations.h"

#include <algorithm>
#include <cmath>

#include "game/paint/tracks/track_paint.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentTrackStyle.h"

namespace {

// Platforms stand at most 12 over their piece's element, raised station track 22 or more.
constexpr int UNDERSIDE_ANCHOR = 16;
constexpr float UNDERSIDE_HEIGHT = 3.8f;  // an underside's beam, from its seat on the hangers

constexpr int RAMP_GREY = 0, RAMP_EARTH = 1, RAMP_TAN = 2, RAMP_YELLOW = 4, RAMP_LIME = 7, RAMP_OLIVE = 8,
              RAMP_SKY = 10, RAMP_RED = 14;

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

// The box of a use, thin sides given a body.
struct Box {
    float a0, a1, b0, b1, z0, z1;
    bool AlongA() const { return a1 - a0 >= b1 - b0; }
    float Length() const { return AlongA() ? a1 - a0 : b1 - b0; }
};

Box box_of(const ContentUse& u) {
    Box b{float(u.m_AnchorX + u.m_BoxX0),
          float(u.m_AnchorX + u.m_BoxX1),
          float(u.m_AnchorY + u.m_BoxY0),
          float(u.m_AnchorY + u.m_BoxY1),
          float(u.m_BoxZ0),
          float(u.m_BoxZ1)};
    const auto widen = [](float& lo, float& hi) {
        if (hi - lo < 2.0f) {
            const float c = (lo + hi) * 0.5f;
            lo = c - 1.0f;
            hi = c + 1.0f;
        }
    };
    widen(b.a0, b.a1);
    widen(b.b0, b.b1);
    if (b.z1 - b.z0 < 1.0f)
        b.z1 = b.z0 + 1.0f;
    return b;
}

// A box along the wall's long side from t0 to t1 (units along it), across its thickness
// grown by `out` each way, from z0 to z1.
void along(ContentCanvas& c, const Box& w, float t0, float t1, float z0, float z1, float out,
           const ContentMaterial& m) {
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, w.Length());
    if (t1 <= t0 || z1 <= z0)
        return;
    if (w.AlongA())
        c.Box(w.a0 + t0, w.b0 - out, z0, w.a0 + t1, w.b1 + out, z1, m);
    else
        c.Box(w.a0 - out, w.b0 + t0, z0, w.a1 + out, w.b0 + t1, z1, m);
}

// ---- Walls by theme ------------------------------------------------------------------------------------

void wall(ContentCanvas& c, const Box& w, int style) {
    const float L = w.Length(), z0 = w.z0, z1 = w.z1, h = z1 - z0;
    switch (style) {
    case 1:  // timber: log posts, a plank dado, a rail under the eaves
        for (float t = 0; t <= L; t += L / 3.0f)
            along(c, w, t - 1.2f, t + 1.2f, z0, z1, 0.6f, ramp(RAMP_EARTH, -1));
        for (float z = z0; z < z0 + h * 0.45f; z += 2.0f)
            along(c, w, 0, L, z, z + 1.6f, 0.0f, ramp(RAMP_EARTH, (int(z) & 2) ? 1 : 0));
        along(c, w, 0, L, z1 - 3.0f, z1 - 1.5f, 0.2f, remap(1));
        break;
    case 2:  // canvas: poles and striped curtains
        for (float t = 0; t < L; t += 3.0f)
            along(c, w, t, t + 3.0f, z0 + 2.0f, z1 - 2.0f, 0.0f, (int(t / 3.0f) & 1) ? remap(1) : remap(2, 2));
        for (const float t : {0.0f, L - 1.2f})
            along(c, w, t, t + 1.2f, z0, z1, 0.5f, ramp(RAMP_GREY, 1));
        along(c, w, 0, L, z1 - 2.0f, z1, 0.4f, remap(1, -1));
        break;
    case 3:  // castle: stone with battlements and a banner
        along(c, w, 0, L, z0, z1 - 3.0f, 0.0f, ramp(RAMP_GREY, -1));
        for (float t = 0; t < L; t += 5.0f)
            along(c, w, t, t + 2.5f, z1 - 3.0f, z1, 0.0f, ramp(RAMP_GREY, -1));
        c.Speckle(uint32_t(w.a0 * 7 + w.b0 * 3), 140, ramp(RAMP_GREY), 3);
        along(c, w, L * 0.5f - 2.0f, L * 0.5f + 2.0f, z1 - 12.0f, z1 - 4.0f, 0.3f, remap(1));
        break;
    case 4:  // brick: courses of brick and arched openings
        along(c, w, 0, L, z0, z1, 0.0f, ramp(RAMP_RED, -2));
        for (float z = z0 + 2.0f; z < z1; z += 3.0f)
            along(c, w, 0, L, z, z + 0.5f, 0.1f, ramp(RAMP_TAN, 2));
        along(c, w, 0, L, z1 - 2.0f, z1, 0.4f, remap(1));
        break;
    case 5:  // bamboo: clustered canes tied in the main colour
        for (float t = 0; t < L; t += 1.6f)
            along(c, w, t, t + 1.3f, z0, z1 - 1.0f, 0.0f, ramp((int(t / 1.6f) % 3) == 0 ? RAMP_OLIVE : RAMP_LIME, 0));
        for (const float z : {z0 + h * 0.3f, z0 + h * 0.75f})
            along(c, w, 0, L, z, z + 1.0f, 0.3f, remap(1));
        break;
    case 6:  // steel: a girder frame with braces, panels in the main colour
        along(c, w, 0, L, z0, z0 + h * 0.4f, 0.0f, remap(1));
        along(c, w, 0, L, z1 - 2.0f, z1, 0.3f, ramp(RAMP_GREY, 1));
        for (float t = 0; t <= L; t += L / 4.0f)
            along(c, w, t - 0.8f, t + 0.8f, z0, z1, 0.4f, ramp(RAMP_GREY, 1));
        break;
    case 7:  // columns: round columns under an architrave
        for (float t = 1.5f; t < L; t += 7.0f)
            along(c, w, t - 1.3f, t + 1.3f, z0, z1 - 3.0f, 0.8f, ramp(RAMP_GREY, 4));
        along(c, w, 0, L, z1 - 3.0f, z1, 0.8f, remap(1));
        break;
    case 8:  // glass: a slim frame, the sills in the main colour (the panes are the overlay)
        for (const float t : {0.0f, L * 0.5f - 0.6f, L - 1.2f})
            along(c, w, t, t + 1.2f, z0, z1, 0.2f, ramp(RAMP_GREY, 2));
        along(c, w, 0, L, z0, z0 + 2.0f, 0.3f, remap(1));
        along(c, w, 0, L, z1 - 1.2f, z1, 0.2f, ramp(RAMP_GREY, 2));
        break;
    case 9:  // pylons: tapering pylons with fins, a bar of lights
        for (const float t : {1.5f, L - 1.5f}) {
            along(c, w, t - 1.8f, t + 1.8f, z0, z0 + h * 0.5f, 0.8f, ramp(RAMP_GREY, 1));
            along(c, w, t - 1.0f, t + 1.0f, z0 + h * 0.5f, z1, 0.5f, ramp(RAMP_GREY, 2));
            along(c, w, t - 0.4f, t + 0.4f, z0 + 2.0f, z1 - 2.0f, 1.6f, remap(1));
        }
        along(c, w, 0, L, z1 - 2.5f, z1 - 1.0f, 0.3f, remap(2, 2));
        break;
    case 10:  // ice: blocks of ice under snow
        for (float z = z0, row = 0; z < z1 - 2.0f; z += 4.0f, ++row)
            for (float t = (int(row) & 1) ? -3.0f : 0.0f; t < L; t += 6.0f)
                along(c, w, t + 0.3f, t + 5.7f, z + 0.3f, std::min(z + 3.7f, z1 - 2.0f), 0.2f,
                      ramp(RAMP_SKY, 3 + (int(t + row) & 1)));
        along(c, w, 0, L, z1 - 2.0f, z1, 0.6f, ramp(RAMP_GREY, 5));
        break;
    case 11:  // tiered: posts in the main colour, a band in the second
        for (float t = 0; t <= L; t += L / 2.0f)
            along(c, w, t - 1.0f, t + 1.0f, z0, z1, 0.6f, remap(1));
        along(c, w, 0, L, z0 + h * 0.55f, z0 + h * 0.55f + 2.0f, 0.2f, remap(2));
        along(c, w, 0, L, z1 - 1.5f, z1, 0.5f, remap(1, -1));
        break;
    default:
        along(c, w, 0, L, z0, z1, 0.0f, remap(1));
        c.Outline(remap(1), 3);
        break;
    }
}

// ---- Roofs by theme ------------------------------------------------------------------------------------

// A roof over the box's footprint at its top, its ridge `pitch` units up along the track (a
// when `along_a`), in `m`, closed by gables at the ends.
void pitched(ContentCanvas& c, const Box& r, float pitch, const ContentMaterial& m, bool along_a) {
    const float z = r.z0;
    if (along_a) {
        const float cb = (r.b0 + r.b1) * 0.5f;
        c.Quad({r.a0, r.b0, z}, {r.a1, r.b0, z}, {r.a1, cb, z + pitch}, {r.a0, cb, z + pitch}, m);
        c.Quad({r.a0, cb, z + pitch}, {r.a1, cb, z + pitch}, {r.a1, r.b1, z}, {r.a0, r.b1, z}, m);
        c.Triangle({r.a1, r.b0, z}, {r.a1, cb, z + pitch}, {r.a1, r.b1, z}, m);
    } else {
        const float ca = (r.a0 + r.a1) * 0.5f;
        c.Quad({r.a0, r.b0, z}, {ca, r.b0, z + pitch}, {ca, r.b1, z + pitch}, {r.a0, r.b1, z}, m);
        c.Quad({ca, r.b0, z + pitch}, {r.a1, r.b0, z}, {r.a1, r.b1, z}, {ca, r.b1, z + pitch}, m);
        c.Triangle({r.a0, r.b1, z}, {ca, r.b1, z + pitch}, {r.a1, r.b1, z}, m);
    }
}

// A ridge beam along the roof's top.
void ridge(ContentCanvas& c, const Box& r, float height, const ContentMaterial& m, bool along_a) {
    if (along_a) {
        const float cb = (r.b0 + r.b1) * 0.5f;
        c.Box(r.a0, cb - 0.8f, r.z0 + height - 0.5f, r.a1, cb + 0.8f, r.z0 + height + 0.5f, m);
    } else {
        const float ca = (r.a0 + r.a1) * 0.5f;
        c.Box(ca - 0.8f, r.b0, r.z0 + height - 0.5f, ca + 0.8f, r.b1, r.z0 + height + 0.5f, m);
    }
}

void roof(ContentCanvas& c, const Box& r, int style, bool along_a) {
    const float z = r.z0;
    switch (style) {
    case 1:
        pitched(c, r, 5.0f, ramp(RAMP_EARTH, 1), along_a);
        ridge(c, r, 5.0f, remap(1), along_a);
        break;
    case 2:
        for (float t = r.b0; t < r.b1; t += 4.0f)
            c.Box(r.a0, t, z, r.a1, std::min(t + 4.0f, r.b1), z + 2.0f,
                  (int((t - r.b0) / 4.0f) & 1) ? remap(2, 2) : remap(1));
        break;
    case 3:
        c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 1.5f, ramp(RAMP_GREY, -1));
        for (float t = r.a0; t < r.a1; t += 6.0f)
            c.Box(t, r.b1 - 2.0f, z + 1.5f, t + 3.0f, r.b1, z + 4.0f, ramp(RAMP_GREY, -1));
        for (float t = r.b0; t < r.b1; t += 6.0f)
            c.Box(r.a1 - 2.0f, t, z + 1.5f, r.a1, t + 3.0f, z + 4.0f, ramp(RAMP_GREY, -1));
        break;
    case 4:
        pitched(c, r, 4.0f, remap(1), along_a);
        c.Speckle(uint32_t(r.a0 + r.b0 * 5), 90, remap(1), 3);
        break;
    case 5:
        pitched(c, r, 7.0f, ramp(RAMP_YELLOW, -1), along_a);
        c.Speckle(uint32_t(r.a0 * 3 + r.b0), 200, ramp(RAMP_TAN), 4);
        break;
    case 6:
        c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 1.0f, ramp(RAMP_GREY, 0));
        for (float t = r.a0 + 1.0f; t < r.a1; t += 3.0f)
            c.Box(t, r.b0, z + 1.0f, t + 1.0f, r.b1, z + 1.4f, ramp(RAMP_GREY, 2));
        c.Box(r.a0, r.b1 - 1.0f, z, r.a1, r.b1, z + 1.6f, remap(1));
        break;
    case 7:
        c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 1.5f, ramp(RAMP_GREY, 4));
        c.Box(r.a0 + 3.0f, r.b0 + 3.0f, z + 1.5f, r.a1 - 3.0f, r.b1 - 3.0f, z + 3.0f, remap(1));
        break;
    case 8:
        // Glass: a slim frame and its ribs, the panes left to the overlay, so the trains under
        // the roof show through it as through the walls.
        c.Box(r.a0, r.b0, z, r.a1, r.b0 + 1.0f, z + 0.8f, ramp(RAMP_GREY, 2));
        c.Box(r.a0, r.b1 - 1.0f, z, r.a1, r.b1, z + 0.8f, ramp(RAMP_GREY, 2));
        c.Box(r.a0, r.b0, z, r.a0 + 1.0f, r.b1, z + 0.8f, ramp(RAMP_GREY, 2));
        c.Box(r.a1 - 1.0f, r.b0, z, r.a1, r.b1, z + 0.8f, ramp(RAMP_GREY, 2));
        for (float t = r.a0; t < r.a1; t += 8.0f)
            c.Box(t, r.b0, z + 0.8f, t + 1.0f, r.b1, z + 1.6f, remap(1));
        break;
    case 9:
        c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 1.2f, ramp(RAMP_GREY, 1));
        c.Box(r.a0, r.b1 - 1.5f, z + 1.2f, r.a1, r.b1, z + 2.2f, remap(2, 2));
        c.Box(r.a1 - 1.5f, r.b0, z + 1.2f, r.a1, r.b1, z + 2.2f, remap(1));
        break;
    case 10:
        c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 2.0f, ramp(RAMP_GREY, 5));
        c.Speckle(uint32_t(r.a0 * 11 + r.b0), 150, ramp(RAMP_SKY), 8);
        break;
    case 11:
        pitched(c, r, 3.0f, remap(2), along_a);
        c.Box(r.a0 + 5.0f, r.b0 + 5.0f, z + 3.0f, r.a1 - 5.0f, r.b1 - 5.0f, z + 4.0f, remap(1));
        break;
    default: c.Box(r.a0, r.b0, z, r.a1, r.b1, z + 1.5f, remap(1)); break;
    }
}

// What a platform or floor is made of: a family's own where every ride type reaching the
// image boards its riders alike (the rides hung from their track on steel decks, the cable
// rides on timber), else the slab the other families share.
ContentPlatformKind platform_kind_of_family(int family) {
    switch (family) {
    case CONTENT_FAMILY_INVERTED:
    case CONTENT_FAMILY_SUSPENDED:
    case CONTENT_FAMILY_FLYING: return CONTENT_PLATFORM_DECK;
    case CONTENT_FAMILY_CABLE: return CONTENT_PLATFORM_BOARDS;
    default: return CONTENT_PLATFORM_SLAB;
    }
}

// A slab: concrete with its edge in the first remap colour.
void slab(ContentCanvas& c, const Box& b) {
    c.Box(b.a0, b.b0, b.z0, b.a1, b.b1, b.z1, ramp(RAMP_GREY, -3));
    c.Outline(remap(1), 5);
}

// A steel deck: tread plates across the walk, a kerb along both long edges (in the first
// remap colour where the image's colour word remaps it).
void deck(ContentCanvas& c, const Box& b, bool fixed) {
    const ContentMaterial kerb = fixed ? ramp(RAMP_YELLOW, -1) : remap(1);
    const bool along_a = b.AlongA();
    c.Box(b.a0, b.b0, b.z0, b.a1, b.b1, b.z1 - 0.4f, ramp(RAMP_GREY, -2));
    const float l0 = along_a ? b.a0 : b.b0, l1 = along_a ? b.a1 : b.b1;
    for (float t = l0; t < l1; t += 2.0f) {
        const float t1 = std::min(t + 1.4f, l1);
        const ContentMaterial plate = ramp(RAMP_GREY, (int(t - l0) & 2) ? 0 : 1);
        if (along_a)
            c.Box(t, b.b0 + 1.0f, b.z1 - 0.4f, t1, b.b1 - 1.0f, b.z1, plate);
        else
            c.Box(b.a0 + 1.0f, t, b.z1 - 0.4f, b.a1 - 1.0f, t1, b.z1, plate);
    }
    if (along_a) {
        c.Box(b.a0, b.b0, b.z0, b.a1, b.b0 + 1.0f, b.z1 + 0.4f, kerb);
        c.Box(b.a0, b.b1 - 1.0f, b.z0, b.a1, b.b1, b.z1 + 0.4f, kerb);
    } else {
        c.Box(b.a0, b.b0, b.z0, b.a0 + 1.0f, b.b1, b.z1 + 0.4f, kerb);
        c.Box(b.a1 - 1.0f, b.b0, b.z0, b.a1, b.b1, b.z1 + 0.4f, kerb);
    }
    c.Outline(ramp(RAMP_GREY), 2);
}

// Timber boarding: planks across the walk in three shades on a darker frame, the outer edge
// a beam (in the first remap colour where the colour word remaps it).
void boards(ContentCanvas& c, const Box& b, bool fixed) {
    const ContentMaterial beam = fixed ? ramp(RAMP_EARTH, -1) : remap(1);
    const bool along_a = b.AlongA();
    c.Box(b.a0, b.b0, b.z0, b.a1, b.b1, b.z1 - 0.4f, ramp(RAMP_TAN, -3));
    const float l0 = along_a ? b.a0 : b.b0, l1 = along_a ? b.a1 : b.b1;
    for (float t = l0; t < l1; t += 2.5f) {
        const float t1 = std::min(t + 2.0f, l1);
        const ContentMaterial plank = ramp(RAMP_TAN, (int((t - l0) / 2.5f) % 3) - 1);
        if (along_a)
            c.Box(t, b.b0, b.z1 - 0.4f, t1, b.b1 - 1.0f, b.z1, plank);
        else
            c.Box(b.a0 + 1.0f, t, b.z1 - 0.4f, b.a1, t1, b.z1, plank);
    }
    if (along_a)
        c.Box(b.a0, b.b1 - 1.0f, b.z0, b.a1, b.b1, b.z1, beam);
    else
        c.Box(b.a0, b.b0, b.z0, b.a0 + 1.0f, b.b1, b.z1, beam);
    c.Outline(ramp(RAMP_TAN), 1);
}

// A raised station track's underside, in the kind of its riders: a girder along the tile's
// middle with a stiffener at each hanger, its underside on the hangers' tops (`seat`, units
// over the image's sprite point), the rail hanging from it. It keeps to the rail's width and
// stands over it, so the cars hung under the rail, drawn before it, show whole beneath it; a
// deck as wide as the track's box would cover their bodies.
void underside(ContentCanvas& c, const Box& b, float seat, ContentPlatformKind kind, bool fixed) {
    constexpr float MIDDLE = 16.0f, HALF = 2.0f, FLANGE = 3.0f, LIP = 0.8f, DEPTH = UNDERSIDE_HEIGHT - LIP,
                    HANGERS = 8.0f;
    ContentMaterial body = fixed ? ramp(RAMP_GREY, -1) : remap(1, -1), flange = fixed ? ramp(RAMP_GREY) : remap(1, 1),
                    stiffener = fixed ? ramp(RAMP_GREY, -3) : remap(1, -3);
    if (kind == CONTENT_PLATFORM_BOARDS) {
        body = ramp(RAMP_TAN, -2);
        flange = fixed ? ramp(RAMP_EARTH, -1) : remap(1);
        stiffener = ramp(RAMP_EARTH, -2);
    } else if (kind == CONTENT_PLATFORM_SLAB) {
        body = ramp(RAMP_GREY, -3);
        flange = fixed ? ramp(RAMP_GREY, -1) : remap(1);
        stiffener = ramp(RAMP_GREY, -4);
    }
    const bool along_a = b.AlongA();
    const float l0 = along_a ? b.a0 : b.b0, l1 = along_a ? b.a1 : b.b1;
    const auto beam = [&](float t0, float t1, float half, float z0, float z1, const ContentMaterial& m) {
        if (along_a)
            c.Box(t0, MIDDLE - half, z0, t1, MIDDLE + half, z1, m);
        else
            c.Box(MIDDLE - half, t0, z0, MIDDLE + half, t1, z1, m);
    };
    beam(l0, l1, HALF, seat, seat + DEPTH, body);
    beam(l0, l1, FLANGE, seat + DEPTH, seat + DEPTH + LIP, flange);
    for (float t = l0 + HANGERS * 0.5f; t < l1; t += HANGERS)
        beam(t - 0.6f, t + 0.6f, HALF + 0.3f, seat, seat + DEPTH, stiffener);
    c.Outline(ramp(RAMP_GREY), 2);
}

}  // namespace

// A station's floor under its platforms. The painter draws the floor after the cars standing
// on its tile, so none lies under the track between the platforms: there it would cover the
// track and the cars' sides (the track's own picture shows what lies between its rails).
void floor(ContentCanvas& c, const Box& b, bool along_a) {
    constexpr float TRACK_LO = 6.0f, TRACK_HI = 26.0f;  // the track's strip across the tile
    const ContentMaterial m = ramp(RAMP_GREY, -2);
    if (along_a) {
        const float lo = std::min(b.b1, b.b0 + TRACK_LO), hi = std::max(b.b0, b.b1 - (32.0f - TRACK_HI));
        c.Box(b.a0, b.b0, b.z0, b.a1, lo, b.z1, m);
        c.Box(b.a0, hi, b.z0, b.a1, b.b1, b.z1, m);
    } else {
        const float lo = std::min(b.a1, b.a0 + TRACK_LO), hi = std::max(b.a0, b.a1 - (32.0f - TRACK_HI));
        c.Box(b.a0, b.b0, b.z0, lo, b.b1, b.z1, m);
        c.Box(hi, b.b0, b.z0, b.a1, b.b1, b.z1, m);
    }
    c.Speckle(uint32_t(b.a0 * 7 + b.b0 * 13), 80, ramp(RAMP_GREY), 6);
    c.Outline(ramp(RAMP_GREY), 4);
}

// The flat rides' floor (images 22173-22176): no track crosses it, so it is whole; with the
// station's strip left open the land showed through every tile of a ride's floor.
void flat_ride_floor(ContentCanvas& c, const Box& b) {
    c.Box(b.a0, b.b0, b.z0, b.a1, b.b1, b.z1, ramp(RAMP_GREY, -2));
    c.Speckle(uint32_t(b.a0 * 7 + b.b0 * 13), 80, ramp(RAMP_GREY), 6);
    c.Outline(ramp(RAMP_GREY), 4);
}

ContentPlatformKind content_platform_kind(const ContentTrackUse& use) {
    bool kinds[3] = {};
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt)
        if (use.m_RideTypes[size_t(rt)])
            kinds[platform_kind_of_family(content_track_style(rt).m_Family)] = true;
    // A floor the hung and the cable rides share is a deck.
    if (kinds[CONTENT_PLATFORM_SLAB] || !(kinds[CONTENT_PLATFORM_DECK] || kinds[CONTENT_PLATFORM_BOARDS]))
        return CONTENT_PLATFORM_SLAB;
    return kinds[CONTENT_PLATFORM_DECK] ? CONTENT_PLATFORM_DECK : CONTENT_PLATFORM_BOARDS;
}

bool content_station_is_underside(const ContentTrackUse& use) {
    return use.m_First.m_Role == CONTENT_ROLE_PLATFORM && use.m_Use.m_AnchorZ >= UNDERSIDE_ANCHOR;
}

namespace {

// How far over an underside's sprite point its beam's underside lies: on the hangers' tops
// of the rail drawn at the ride type's raise.
float underside_seat(const ContentTrackUse& use) {
    ContentTrackStyle style = content_track_style(use.m_First.m_RideType);
    const bool alternate = (use.m_First.m_Variant & CONTENT_VARIANT_ALTERNATE) != 0;
    const float line = (alternate ? style.m_AlternateRaise : style.m_Raise) - float(use.m_Use.m_AnchorZ);
    // The flying rides' alternate form is the inverted rail.
    if (alternate && style.m_Family == CONTENT_FAMILY_FLYING)
        style.m_Family = CONTENT_FAMILY_INVERTED;
    return line + content_track_model_reach(style).m_Above - 0.5f;
}

}  // namespace

ContentMargin content_station_underside_margin(const ContentTrackUse& use) {
    const float top = underside_seat(use) + UNDERSIDE_HEIGHT;
    return {2, 1, 1 + std::max(0, int(std::ceil(top)) - use.m_Use.m_BoxZ1)};
}

int content_station_style_of(uint32_t index) {
    for (int style = 1; style < TRACK_STATION_STYLE_COUNT; ++style) {
        const uint32_t base = g_StationStyles[style].m_ImageBase & 0x7FFFF;
        const uint32_t count = (g_StationStyles[style].m_ImageBase & 0x40000000u) ? 24 : 12;
        if (index >= base && index < base + count)
            return style;
    }
    return 0;
}

bool content_draw_station_part(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas) {
    const Box b = box_of(use.m_Use);
    const int style = content_station_style_of(index);
    const bool glass = style != 0 && index >= (g_StationStyles[style].m_ImageBase & 0x7FFFF) + 12;
    switch (use.m_First.m_Role) {
    case CONTENT_ROLE_FENCE: content_draw_fence(canvas, b.a0, b.b0, b.z0, b.a1, b.b1, b.z1, remap(1)); return true;
    case CONTENT_ROLE_WALL:
        if (glass)
            along(canvas, b, 0.6f, b.Length() - 0.6f, b.z0 + 2.0f, b.z1 - 1.2f, 0.0f, ramp(RAMP_SKY, 4));
        else
            wall(canvas, b, style);
        return true;
    case CONTENT_ROLE_ROOF:
        if (glass)
            canvas.Box(b.a0 + 1.0f, b.b0 + 1.0f, b.z0 + 0.8f, b.a1 - 1.0f, b.b1 - 1.0f, b.z0 + 1.2f, ramp(RAMP_SKY, 4));
        else
            roof(canvas, b, style, (use.m_First.m_Direction & 1) == 0);
        return true;
    case CONTENT_ROLE_FLOOR:
        if (content_platform_kind(use) == CONTENT_PLATFORM_DECK) {
            deck(canvas, b, use.m_First.m_Colour == CONTENT_COLOUR_FIXED);
            return true;
        }
        if (index >= 22173 && index <= 22176)
            flat_ride_floor(canvas, b);
        else
            floor(canvas, b, (use.m_First.m_Direction & 1) == 0);
        return true;
    default:
        if (content_station_is_underside(use)) {
            underside(canvas, b, underside_seat(use), content_platform_kind(use),
                      use.m_First.m_Colour == CONTENT_COLOUR_FIXED);
            return true;
        }
        // A platform (and an end piece) in its riders' kind.
        switch (content_platform_kind(use)) {
        case CONTENT_PLATFORM_DECK: deck(canvas, b, use.m_First.m_Colour == CONTENT_COLOUR_FIXED); break;
        case CONTENT_PLATFORM_BOARDS: boards(canvas, b, use.m_First.m_Colour == CONTENT_COLOUR_FIXED); break;
        default: slab(canvas, b); break;
        }
        return true;
    }
}
