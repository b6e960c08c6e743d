#include "tools/assetgen/ContentFlatModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tools/assetgen/ContentFlatModelParts.h"
#include "tools/assetgen/ContentSolids.h"

namespace flat_parts {

void content_flat_seated_rider(ContentCanvas& canvas, const ContentFrame& seat, int colour, bool legs) {
    content_flat_seated_rider_in(canvas, seat, content_remap(colour), content_remap(colour, -2), legs);
}

void content_flat_seated_rider_in(ContentCanvas& canvas, const ContentFrame& seat, const ContentMaterial& shirt,
                                  const ContentMaterial& trousers, bool legs, const ContentMaterial* marker) {
    const ContentMaterial top = marker ? *marker : shirt, legs_in = marker ? *marker : trousers;
    const ContentMaterial skin = marker ? *marker : content_ramp(CONTENT_RAMP_SKIN, 1);
    const ContentMaterial hair = marker ? *marker : content_ramp(CONTENT_RAMP_EARTH, -2);
    content_solid_box(canvas, seat, -1.5f, 0.8f, -1.8f, 1.8f, 0, 5.5f, top);
    content_solid_limb(canvas, seat, -2.1f, 0, 5.0f, 2.5f, 3.0f, 1.0f, top);
    content_solid_limb(canvas, seat, 2.1f, 0, 5.0f, 2.5f, 3.0f, 1.0f, top);
    if (legs)
        for (const float l : {-0.9f, 0.9f})
            content_solid_limb(canvas, seat, l, 0, 0.6f, 3.2f, 0.6f, 1.2f, legs_in);
    content_solid_sphere(canvas, seat.At(-0.3f, 0, 7.3f), 1.7f, 1.9f, skin);
    content_solid_sphere(canvas, seat.At(-0.8f, 0, 7.9f), 1.6f, 1.5f, hair);
}

void content_flat_standing_rider(ContentCanvas& canvas, const ContentFrame& feet, int shirt_colour, int trousers_colour,
                                 bool arms_up, const ContentMaterial* marker) {
    const ContentMaterial shirt = marker ? *marker : content_remap(shirt_colour);
    const ContentMaterial trousers = marker ? *marker : content_remap(trousers_colour);
    const ContentMaterial skin = marker ? *marker : content_ramp(CONTENT_RAMP_SKIN, 1);
    const ContentMaterial hair = marker ? *marker : content_ramp(CONTENT_RAMP_EARTH, -2);
    for (const float l : {-0.9f, 0.9f})
        content_solid_box(canvas, feet, -0.6f, 0.6f, l - 0.6f, l + 0.6f, 0, 5.5f, trousers);
    content_solid_box(canvas, feet, -0.9f, 0.9f, -1.7f, 1.7f, 5.5f, 10.0f, shirt);
    for (const float l : {-2.2f, 2.2f}) {
        if (arms_up)
            content_solid_box(canvas, feet, -0.5f, 0.5f, l - 0.5f, l + 0.5f, 8.5f, 13.5f, shirt);
        else
            content_solid_box(canvas, feet, -0.5f, 0.5f, l - 0.5f, l + 0.5f, 6.0f, 10.0f, shirt);
    }
    content_solid_sphere(canvas, feet.At(0, 0, 11.6f), 1.6f, 1.8f, skin);
    content_solid_sphere(canvas, feet.At(-0.5f, 0, 12.2f), 1.5f, 1.4f, hair);
}

void content_flat_visible_part(ContentCanvas& canvas, const std::function<void(ContentCanvas&)>& hiders,
                               const std::function<void(ContentCanvas&, const ContentMaterial* marker)>& part) {
    // The hiders alone, then with the part's outline in a colour the hiders never take
    // (magenta): where the two differ the part shows, in its own colours.
    const ContentMaterial marker = content_ramp(16, 0);
    ContentCanvas behind = canvas, marked = canvas, whole = canvas;
    hiders(behind);
    hiders(marked);
    part(marked, &marker);
    hiders(whole);
    part(whole, nullptr);
    std::map<std::pair<int, int>, uint8_t> hidden, shown;
    behind.Recolour([&](int x, int y, uint8_t v) {
        hidden[{x, y}] = v;
        return v;
    });
    marked.Recolour([&](int x, int y, uint8_t v) {
        const auto it = hidden.find({x, y});
        if (it == hidden.end() || it->second != v)
            shown[{x, y}] = v;
        return v;
    });
    whole.Recolour([&](int x, int y, uint8_t v) { return shown.count({x, y}) ? v : uint8_t(0); });
    canvas = whole;
}

}  // namespace flat_parts

namespace {

using namespace flat_parts;

// The turning floors of the merry-go-round and the twister, pale boards: their painters give a
// picture two colours, so a part in the third stayed the ramp's raw orange in the park.
const ContentMaterial PLATFORM = content_ramp(CONTENT_RAMP_SAND, 1);

void seated_rider(ContentCanvas& canvas, const ContentFrame& seat, int colour, bool legs = true) {
    content_flat_seated_rider(canvas, seat, colour, legs);
}

// ---- Ride type 26: the swinging ship ------------------------------------------------------------
// Nine pictures a side (the row along +a, then along +b) for each swing step: the ship, then
// the riders of its four rows' two halves. Step 0 is at rest, 1-9 the swing one way, 10 on
// the other way (a swing of 9 - step, to -128).

constexpr int SHIP_STEPS = 10 + 128;
// The ship swings nine steps either way at most (the pictures past them are never shown in
// play); a step is about a tenth of the way to level.
constexpr float SHIP_DEGREES_PER_STEP = 8.5f;
constexpr float SHIP_PIVOT = 74.0f, SHIP_ARM = 58.0f;
constexpr float SHIP_ROWS[4] = {-21.0f, -7.0f, 7.0f, 21.0f};

bool ship_frame(uint32_t frame, ContentFlatFrame* out) {
    const int step = int(frame / 18), in = int(frame % 18), j = in % 9;
    if (step >= SHIP_STEPS)
        return false;
    out->m_Riders = j != 0;
    out->m_Step = step;
    out->m_Cycle = SHIP_STEPS;
    out->m_View = in / 9;
    out->m_Pair = j == 0 ? 0 : j - 1;
    return true;
}

float ship_swing(int step) {
    const float degrees = float(step == 0 ? 0 : step <= 9 ? step : 9 - step) * SHIP_DEGREES_PER_STEP;
    return std::clamp(degrees, -88.0f, 88.0f);
}

// The hull's frame: from the pivot over the centre, swung about the axis across the row.
ContentFrame ship_hull(const ContentUse& use, const ContentFlatFrame& f) {
    ContentFrame pivot = ride_frame(use, SHIP_PIVOT);
    if (f.m_View == 1)
        pivot = pivot.Yawed(-90.0f);  // the row along +b
    return pivot.Pitched(ship_swing(f.m_Step)).Moved(0, 0, -SHIP_ARM);
}

void draw_ship(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame hull = ship_hull(use, f);
    if (f.m_Riders) {
        // Pair k sits in row k / 2, on the half k % 2 of its bench, facing the middle.
        const int row = f.m_Pair >> 1, side = f.m_Pair & 1;
        const float along = SHIP_ROWS[row], face = along < 0 ? 0.0f : PI;
        for (int seat = 0; seat < 2; ++seat) {
            const float across = (side == 0 ? -1.0f : 1.0f) * (2.4f + 3.6f * float(seat));
            seated_rider(canvas, at(hull, along, across, 3.0f + 0.06f * std::fabs(along), face), seat + 1, false);
        }
        return;
    }
    // The hull: a boat whose ends rise, its rail and benches, hung from the pivot by two
    // pairs of arms.
    std::vector<ContentVec> keel, gunwale;
    constexpr int N = 12;
    for (int k = 0; k < 2 * N; ++k) {
        // Round the outline: along the starboard side, then back along the port side.
        const int i = k < N ? k : 2 * N - 1 - k;
        const float t = float(i) / float(N - 1) * 2.0f - 1.0f;  // -1 bow to 1 stern
        const float side = k < N ? 1.0f : -1.0f;
        const float w = 8.0f * std::sqrt(std::max(0.05f, 1.0f - t * t));
        const float rise = 6.0f * t * t;
        keel.push_back({38.0f * t, side * w * 0.45f, -7.0f + rise});
        gunwale.push_back({40.0f * t, side * w, 2.0f + 1.6f * rise});
    }
    content_solid_loft(canvas, hull, keel, gunwale, main_colour());
    for (const float s : {-1.0f, 1.0f})
        for (int i = 0; i + 1 < N; ++i) {
            const ContentVec p = gunwale[size_t(s > 0 ? i : 2 * N - 1 - i)];
            const ContentVec q = gunwale[size_t(s > 0 ? i + 1 : 2 * N - 2 - i)];
            content_solid_bar(canvas, hull, {p.m_A, p.m_B, p.m_Z + 0.5f}, {q.m_A, q.m_B, q.m_Z + 0.5f}, 1.2f,
                              trim_colour());
        }
    for (const float row : SHIP_ROWS)
        content_solid_box(canvas, hull, row - 1.5f, row + 1.5f, -7.0f, 7.0f, 0.5f + 0.06f * std::fabs(row),
                          2.5f + 0.06f * std::fabs(row), content_ramp(CONTENT_RAMP_EARTH, 1));
    // A mast with a pennant at the middle.
    content_solid_box(canvas, hull, -0.8f, 0.8f, -0.8f, 0.8f, 2.0f, 22.0f, content_ramp(CONTENT_RAMP_EARTH, 1));
    content_solid_box(canvas, hull, 0.8f, 7.0f, -0.3f, 0.3f, 17.0f, 21.0f, trim_colour());
    for (const float s : {-1.0f, 1.0f})
        for (const float end : {-16.0f, 16.0f})
            content_solid_bar(canvas, hull, {end, 7.5f * s, 3.0f}, {0.0f, 9.0f * s, SHIP_ARM}, 1.6f, metal());
}

// ---- Ride type 33: the merry-go-round -----------------------------------------------------------
// 32 pictures of the structure (a quarter of a turn: eight horses' places repeat every
// eighth), then the riders of a horse pair at each place 13-80 of the turn's 128 (the near
// half, in front of the structure).

constexpr int CAROUSEL_TURN = 128;
constexpr float CAROUSEL_RADII[2] = {22.0f, 33.0f};

// The place's angle in the painter frame: the middle of the near half faces +a +b.
float carousel_angle(float place) { return 2.0f * PI * (place - 46.5f) / float(CAROUSEL_TURN) + PI / 4.0f; }
// Horses rise and fall twice between two poles' places.
float carousel_bob(float place) { return 2.5f + 2.5f * std::sin(2.0f * PI * place / 32.0f); }
// A horse's belly over the platform at the bottom of its bob, and its saddle over its belly:
// as long as a rider is tall, so it reads as a horse under the rider at zoom 0.
constexpr float HORSE_BELLY = 4.0f, HORSE_SADDLE = 4.0f;

// A galloping horse on its pole's frame `h` (facing the way it goes), its belly at `z`: body,
// neck raised to the head, legs reaching fore and aft, tail, and a saddle in `saddle`.
void carousel_horse(ContentCanvas& canvas, const ContentFrame& h, float z, const ContentMaterial& coat,
                    const ContentMaterial& mane, const ContentMaterial& saddle) {
    content_solid_box(canvas, h, -4.5f, 4.0f, -1.3f, 1.3f, z, z + 3.5f, coat);
    content_solid_bar(canvas, h, {3.0f, 0, z + 2.5f}, {5.2f, 0, z + 7.0f}, 2.2f, coat);
    content_solid_box(canvas, h, 4.4f, 8.2f, -1.0f, 1.0f, z + 5.0f, z + 7.8f, coat);
    content_solid_bar(canvas, h, {2.6f, 0, z + 3.8f}, {4.6f, 0, z + 8.4f}, 1.0f, mane);
    for (const float side : {-0.8f, 0.8f}) {
        content_solid_bar(canvas, h, {3.2f, side, z + 0.5f}, {5.6f, side, z - 3.5f}, 1.1f, coat);
        content_solid_bar(canvas, h, {-3.6f, side, z + 0.5f}, {-6.2f, side, z - 3.0f}, 1.1f, coat);
    }
    content_solid_bar(canvas, h, {-4.4f, 0, z + 3.0f}, {-7.0f, 0, z - 0.5f}, 1.2f, mane);
    content_solid_box(canvas, h, -1.8f, 1.6f, -1.5f, 1.5f, z + 3.5f, z + HORSE_SADDLE, saddle);
}

bool carousel_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < 32) {
        *out = ContentFlatFrame{false, int(frame), 32, 0, 0};
        return true;
    }
    if (frame >= 19 + 13 && frame <= 19 + 80) {
        *out = ContentFlatFrame{true, int(frame) - 19, CAROUSEL_TURN, 0, 0};
        return true;
    }
    return false;
}

// The valance and the striped canopy over it, its eight panels turning with the horses at
// `step`, in the two colours by turns.
void carousel_canopy(ContentCanvas& canvas, const ContentFrame& centre, int step) {
    content_solid_drum(canvas, centre, 0, 0, 32.0f, 36.0f, 44.0f, 44.0f, 32, trim_colour());
    for (int k = 0; k < 32; ++k) {
        const float a0 = carousel_angle(float(step + 4 * k)), a1 = carousel_angle(float(step + 4 * k + 4));
        const ContentPoint apex = centre.At(0, 0, 48.0f);
        const ContentPoint p0 = centre.At(45.0f * std::cos(a0), 45.0f * std::sin(a0), 36.0f);
        const ContentPoint p1 = centre.At(45.0f * std::cos(a1), 45.0f * std::sin(a1), 36.0f);
        const ContentMaterial panel = ((k / 4) & 1) ? trim_colour() : main_colour();
        canvas.Triangle(apex, p0, p1, panel);
        canvas.Triangle(apex, p1, p0, panel);
    }
}

void draw_carousel(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame centre = ride_frame(use);
    const auto place_frame = [&](float place, float radius, float z) {
        const float a = carousel_angle(place);
        // Facing the way the turn goes (places rising).
        return at(centre, radius * std::cos(a), radius * std::sin(a), z, a + PI / 2.0f);
    };
    if (f.m_Riders) {
        // Only what the canopy leaves in sight: the painters lay the riders' picture over the
        // structure's, and at the ends of the near half a rider sits under the canopy's far side.
        content_flat_visible_part(
            canvas, [&](ContentCanvas& c) { carousel_canopy(c, centre, f.m_Step); },
            [&](ContentCanvas& c, const ContentMaterial* marker) {
                for (int seat = 0; seat < 2; ++seat)
                    content_flat_seated_rider_in(
                        c,
                        place_frame(float(f.m_Step), CAROUSEL_RADII[seat],
                                    HORSE_BELLY + HORSE_SADDLE + carousel_bob(float(f.m_Step))),
                        content_remap(seat + 1), content_remap(seat + 1, -2), true, marker);
            });
        return;
    }
    // Platform, centre column, poles with horses, a striped canopy and its valance.
    content_solid_drum(canvas, centre, 0, 0, -6.0f, -4.0f, 42.0f, 42.0f, 24, PLATFORM);
    content_solid_drum(canvas, centre, 0, 0, -4.0f, 36.0f, 6.0f, 6.0f, 12, trim_colour());
    // White and bay horses by turns, so a quarter turn (the pictures' cycle) comes round to
    // the same look and an eighth does not.
    const ContentMaterial brass = content_ramp(CONTENT_RAMP_YELLOW, 1);
    for (int j = 0; j < 8; ++j) {
        const float place = float(f.m_Step + 16 * j);
        const ContentMaterial coat = (j & 1) ? content_ramp(CONTENT_RAMP_EARTH, 1) : content_ramp(CONTENT_RAMP_GREY, 5);
        const ContentMaterial mane =
            (j & 1) ? content_ramp(CONTENT_RAMP_EARTH, -3) : content_ramp(CONTENT_RAMP_GREY, 1);
        for (const float radius : CAROUSEL_RADII) {
            const ContentFrame h = place_frame(place, radius, 0);
            content_solid_box(canvas, h, -0.5f, 0.5f, -0.5f, 0.5f, -4.0f, 36.0f, brass);
            carousel_horse(canvas, h, HORSE_BELLY + carousel_bob(place), coat, mane, main_colour());
        }
    }
    carousel_canopy(canvas, centre, f.m_Step);
}

// ---- Ride type 37: the big wheel ----------------------------------------------------------------
// Eight pictures a direction of the wheel (its sixteen gondolas repeat every eighth of the
// 128 places of a turn), then 128 a direction of the riders of a gondola at each place.

constexpr int WHEEL_TURN = 128;
constexpr float WHEEL_HUB = 68.0f, WHEEL_RADIUS = 54.0f, WHEEL_HALF = 4.5f;

bool wheel_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < 32) {
        *out = ContentFlatFrame{false, int(frame % 8), WHEEL_TURN, int(frame / 8), 0};
        return true;
    }
    if (frame < 32 + 4 * 128) {
        *out = ContentFlatFrame{true, int(frame - 32) % 128, WHEEL_TURN, int(frame - 32) / 128, 0};
        return true;
    }
    return false;
}

// The wheel's plane holds the row (along +a in the even directions); the far side turns the
// other way round.
struct Wheel {
    ContentFrame m_Plane;
    float m_Turn;

    Wheel(const ContentUse& use, const ContentFlatFrame& f) : m_Plane(ride_frame(use, WHEEL_HUB)) {
        if (f.m_View & 1)
            m_Plane = m_Plane.Yawed(-90.0f);
        m_Turn = (f.m_View & 2) ? -1.0f : 1.0f;
    }
    ContentVec Rim(float place, float across) const {
        const float a = m_Turn * 2.0f * PI * place / float(WHEEL_TURN);
        return ContentVec{WHEEL_RADIUS * std::cos(a), across, WHEEL_RADIUS * std::sin(a)};
    }
    // A gondola hangs level under its pin: an open tub, the riders sat low in it, and a roof on
    // four posts clear over their heads.
    ContentFrame Gondola(float place) const {
        const ContentVec p = Rim(place, 0);
        return m_Plane.Moved(p.m_A, p.m_B, p.m_Z - 1.0f);
    }
};

void wheel_roof(ContentCanvas& c, const ContentFrame& g) {
    content_solid_box(c, g, -3.4f, 3.4f, -3.6f, 3.6f, -1.5f, -0.5f, trim_colour());
}

void wheel_car(ContentCanvas& c, const ContentFrame& g) {
    content_solid_box(c, g, -0.4f, 0.4f, -0.4f, 0.4f, -0.5f, 1.0f, metal());
    content_solid_box(c, g, -3.0f, 3.0f, -3.2f, 3.2f, -13.0f, -8.0f, main_colour());
    wheel_roof(c, g);
    for (const float s : {-2.6f, 2.6f})
        content_solid_box(c, g, s - 0.3f, s + 0.3f, -0.3f, 0.3f, -8.0f, -1.5f, metal());
}

void draw_wheel(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const Wheel w(use, f);
    if (f.m_Riders) {
        // Only what the tub's sides and the roof leave in sight: the painters lay the riders'
        // picture over the wheel's.
        const ContentFrame g = w.Gondola(float(f.m_Step));
        content_flat_visible_part(
            canvas, [&](ContentCanvas& c) { wheel_car(c, g); },
            [&](ContentCanvas& c, const ContentMaterial* marker) {
                for (int seat = 0; seat < 2; ++seat)
                    content_flat_seated_rider_in(c, at(g, 0, seat == 0 ? -1.6f : 1.6f, -11.5f, seat == 0 ? 0.0f : PI),
                                                 content_remap(seat + 1), content_remap(seat + 1, -2), false, marker);
            });
        return;
    }
    content_solid_wheel(canvas, w.m_Plane, 0, 0, 5.0f, -WHEEL_HALF - 2.0f, WHEEL_HALF + 2.0f, 12, trim_colour());
    constexpr int SEGMENTS = 32;
    for (const float across : {-WHEEL_HALF, WHEEL_HALF})
        for (int k = 0; k < SEGMENTS; ++k) {
            const float p0 = float(f.m_Step) + float(k * WHEEL_TURN) / SEGMENTS;
            const float p1 = p0 + float(WHEEL_TURN) / SEGMENTS;
            content_solid_bar(canvas, w.m_Plane, w.Rim(p0, across), w.Rim(p1, across), 1.6f, main_colour());
        }
    for (int j = 0; j < 16; ++j) {
        const float place = float(f.m_Step + 8 * j);
        for (const float across : {-WHEEL_HALF, WHEEL_HALF})
            content_solid_bar(canvas, w.m_Plane, {0, across * 0.6f, 0}, w.Rim(place, across), 0.9f, trim_colour());
        content_solid_bar(canvas, w.m_Plane, w.Rim(place, -WHEEL_HALF), w.Rim(place, WHEEL_HALF), 1.0f, metal());
        wheel_car(canvas, w.Gondola(place));
    }
}

// ---- Ride type 46: the spinning cups ------------------------------------------------------------
// 24 pictures of the turntable (nine cups, each turning once on its own while the table
// turns a ninth), then the riders of a cup at each of the table's 216 places.

constexpr int CUPS_TURN = 216;
constexpr int CUPS_STEP = 24;
constexpr float CUPS_RADIUS = 27.0f, CUP_RADIUS = 7.5f;

bool cups_frame(uint32_t frame, ContentFlatFrame* out) {
    if (frame < CUPS_STEP) {
        *out = ContentFlatFrame{false, int(frame), CUPS_TURN, 0, 0};
        return true;
    }
    if (frame < CUPS_STEP + CUPS_TURN) {
        *out = ContentFlatFrame{true, int(frame) - CUPS_STEP, CUPS_TURN, 0, 0};
        return true;
    }
    return false;
}

void draw_cups(const ContentUse& use, const ContentFlatFrame& f, ContentCanvas& canvas) {
    const ContentFrame centre = ride_frame(use);
    // The cup at `place`, turned by its own spin.
    const auto cup = [&](int place) {
        const float a = 2.0f * PI * float(place) / float(CUPS_TURN);
        const float spin = 2.0f * PI * float(place % CUPS_STEP) / float(CUPS_STEP);
        return at(centre, CUPS_RADIUS * std::cos(a), CUPS_RADIUS * std::sin(a), 0, spin);
    };
    if (f.m_Riders) {
        const ContentFrame c = cup(f.m_Step);
        for (int seat = 0; seat < 2; ++seat)
            seated_rider(canvas, at(c, seat == 0 ? -3.6f : 3.6f, 0, 3.0f, seat == 0 ? 0.0f : PI), seat + 1, false);
        return;
    }
    content_solid_drum(canvas, centre, 0, 0, -6.0f, -4.0f, 43.0f, 43.0f, 24, PLATFORM);
    content_solid_drum(canvas, centre, 0, 0, -4.0f, 12.0f, 8.0f, 6.0f, 12, trim_colour());
    content_solid_drum(canvas, centre, 0, 0, 12.0f, 17.0f, 7.0f, 0.0f, 12, main_colour());
    for (int j = 0; j < 9; ++j) {
        const int place = f.m_Step + CUPS_STEP * j;
        const ContentFrame c = cup(place);
        const float a = 2.0f * PI * float(place) / float(CUPS_TURN);
        content_solid_bar(canvas, centre, {0, 0, -2.0f}, {CUPS_RADIUS * std::cos(a), CUPS_RADIUS * std::sin(a), -2.0f},
                          1.4f, metal());
        content_solid_drum(canvas, c, 0, 0, -3.0f, -1.5f, 5.0f, 5.0f, 12, metal());
        content_solid_drum(canvas, c, 0, 0, -1.5f, 6.0f, CUP_RADIUS - 1.5f, CUP_RADIUS, 16, main_colour());
        // The hollow, a band that shows the cup's turn, and the wheel in the middle.
        content_solid_drum(canvas, c, 0, 0, 5.9f, 6.1f, CUP_RADIUS - 1.0f, CUP_RADIUS - 1.0f, 16, main_colour(-4));
        content_solid_box(canvas, c, CUP_RADIUS - 0.6f, CUP_RADIUS + 0.3f, -1.2f, 1.2f, -1.0f, 6.0f, trim_colour());
        content_solid_drum(canvas, c, 0, 0, 6.0f, 8.0f, 1.2f, 1.2f, 8, trim_colour());
    }
}

// ---- The landed models' entries -----------------------------------------------------------------

void extent_of(float along, float across, float top, bool turns, const ContentFlatFrame& f, ContentFlatExtent* out) {
    const bool turned = turns && (f.m_View & 1) != 0;
    out->m_A = turned ? across : along;
    out->m_B = turned ? along : across;
    out->m_Bottom = -8.0f;
    out->m_Top = top;
}

void ship_extent(const ContentFlatFrame& f, ContentFlatExtent* out) { extent_of(80, 16, 124, true, f, out); }
void wheel_extent(const ContentFlatFrame& f, ContentFlatExtent* out) { extent_of(64, 16, 132, true, f, out); }
void round_extent(const ContentFlatFrame& f, ContentFlatExtent* out) { extent_of(48, 48, 56, false, f, out); }

void ship_pose(int k, int samples, int view, std::vector<ContentFlatPose>* frames) {
    // A swing of up to nine steps either way, the far side seeing it mirrored.
    const float t = float(k) / float(std::max(samples, 1));
    const uint32_t d = uint32_t(view & 3);
    int m = int(std::lround(9.0 * std::sin(2.0 * 3.14159265 * double(t))));
    m = (d & 2) ? -m : m;
    const uint32_t group = 18u * uint32_t(m == 0 ? 0 : m > 0 ? m : 9 - m) + 9u * (d & 1);
    for (uint32_t j = 0; j < 9; ++j)
        frames->push_back({group + j});
}

void carousel_pose(int k, int samples, int view, std::vector<ContentFlatPose>* frames) {
    constexpr uint8_t OFFSETS[8] = {0, 32, 64, 96, 16, 48, 80, 112};
    const float t = float(k) / float(std::max(samples, 1));
    const uint32_t pitch = uint32_t(t * 32.0f), turn = (pitch + uint32_t(view & 3) * 32) & 127;
    frames->push_back({pitch & 31});
    for (const uint8_t o : OFFSETS) {
        const uint32_t u = (o + turn) & 127;
        if (u >= 13 && u <= 80)
            frames->push_back({19 + u});
    }
}

void wheel_pose(int k, int samples, int view, std::vector<ContentFlatPose>* frames) {
    const float t = float(k) / float(std::max(samples, 1));
    const uint32_t d = uint32_t(view & 3), pitch = uint32_t(t * 16.0f);
    frames->push_back({8 * d + (pitch & 7)});
    for (uint32_t j = 0; j < 16; ++j)
        frames->push_back({32 + 128 * d + ((8 * j + pitch) & 127)});
}

void cups_pose(int k, int samples, int view, std::vector<ContentFlatPose>* frames) {
    const float t = float(k) / float(std::max(samples, 1));
    const uint32_t f = (uint32_t(view & 3) * 88 % 216 + uint32_t(t * 72.0f)) % 216;
    frames->push_back({f % 24});
    for (uint32_t j = 0; j < 8; ++j)
        frames->push_back({24 + (f + 24 * j) % 216});
}

bool ship_entry_frame(uint32_t frame, ContentFlatFrame* out) {
    if (!ship_frame(frame, out))
        return false;
    // The pictures past nine steps either way are never shown in play.
    out->m_Shown = out->m_Step <= 18;
    return true;
}

const ContentFlatModelEntry LANDED[] = {
    {26, 18 * SHIP_STEPS, ship_entry_frame, ship_extent, ship_pose, draw_ship},
    {33, 19 + 81, carousel_frame, round_extent, carousel_pose, draw_carousel},
    {37, 32 + 4 * 128, wheel_frame, wheel_extent, wheel_pose, draw_wheel},
    {46, CUPS_STEP + CUPS_TURN, cups_frame, round_extent, cups_pose, draw_cups},
};

const ContentFlatModelEntry* entry_of(int ride_type) {
    for (const ContentFlatModelEntry& e : LANDED)
        if (e.m_RideType == ride_type)
            return &e;
    for (const ContentFlatModelEntry& e : g_ContentFlatHouseModels)
        if (e.m_RideType == ride_type)
            return &e;
    for (const ContentFlatModelEntry& e : g_ContentFlatSwingModels)
        if (e.m_RideType == ride_type)
            return &e;
    for (const ContentFlatModelEntry& e : g_ContentFlatSpinModels)
        if (e.m_RideType == ride_type)
            return &e;
    return nullptr;
}

}  // namespace

bool content_flat_model_has(int ride_type) { return entry_of(ride_type) != nullptr; }

uint32_t content_flat_model_frames(int ride_type) {
    const ContentFlatModelEntry* e = entry_of(ride_type);
    return e != nullptr ? e->m_Frames : 0;
}

bool content_flat_model_frame(int ride_type, uint32_t frame, ContentFlatFrame* out) {
    const ContentFlatModelEntry* e = entry_of(ride_type);
    if (e == nullptr || frame >= e->m_Frames)
        return false;
    *out = ContentFlatFrame{};
    return e->m_Frame(frame, out);
}

bool content_flat_model_extent(int ride_type, uint32_t frame, ContentFlatExtent* out) {
    ContentFlatFrame f;
    if (!content_flat_model_frame(ride_type, frame, &f))
        return false;
    entry_of(ride_type)->m_Extent(f, out);
    return true;
}

void content_flat_model_canvas(const ContentFlatExtent& e, int* left, int* top, int* width, int* height) {
    // The extent's corners projected from the sprite point, the centre 16 units off it on
    // both axes; two pixels round.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const float a : {-e.m_A, e.m_A})
        for (const float b : {-e.m_B, e.m_B})
            for (const float z : {e.m_Bottom, e.m_Top}) {
                const float x = b - a, y = 0.5f * (a + b + 32.0f) - z;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    *left = int(std::floor(x0)) - 2;
    *top = int(std::floor(y0)) - 2;
    *width = int(std::ceil(x1)) + 3 - *left;
    *height = int(std::ceil(y1)) + 3 - *top;
}

bool content_flat_model_pose_frames(int ride_type, int k, int samples, int view, std::vector<ContentFlatPose>* frames) {
    frames->clear();
    const ContentFlatModelEntry* e = entry_of(ride_type);
    if (e == nullptr)
        return false;
    e->m_Pose(k, samples, view, frames);
    return true;
}

bool content_flat_model_draw_cover(int ride_type, uint32_t frame, const ContentUse& use, ContentCanvas& canvas) {
    ContentFlatFrame f;
    if ((ride_type != 37 && ride_type != 33) || !content_flat_model_frame(ride_type, frame, &f) || !f.m_Riders)
        return false;
    if (ride_type == 33)
        carousel_canopy(canvas, ride_frame(use), f.m_Step);
    else
        wheel_roof(canvas, Wheel(use, f).Gondola(float(f.m_Step)));
    return true;
}

bool content_flat_model_draw(int ride_type, uint32_t frame, const ContentUse& use, ContentCanvas& canvas) {
    ContentFlatFrame f;
    if (!content_flat_model_frame(ride_type, frame, &f))
        return false;
    entry_of(ride_type)->m_Draw(use, f, canvas);
    return true;
}
