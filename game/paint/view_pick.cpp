#include "game/paint/view_pick.h"

#include <array>

#include "game/core/game_config.h"
#include "game/core/locator.h"
#include "game/paint/paint_session.h"
#include "game/paint/view_render.h"

namespace {

constexpr uint8_t INTERACTION_LAND = 1;
constexpr int PICK_RING_MAX = 7;

constexpr ViewPickOffset NARROW[VIEW_PICK_NARROW_OFFSETS] = {
    {0, 0},   {1, 0},   {0, 1},   {-1, 0}, {0, -1}, {2, 0},  {1, 1},  {0, 2},   {-1, 1},  {-2, 0},
    {-1, -1}, {0, -2},  {1, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2},
    {2, -1},  {3, 0},   {3, 1},   {2, 2},  {1, 3},  {0, 3},  {-1, 3}, {-2, 2},  {-3, 1},  {-3, 0},
    {-3, -1}, {-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1},
};

// The ring of a point: its distance from the centre rounded to the nearest whole pixel
// ((2d - 1)^2 < 4 r^2 < (2d + 1)^2; never a tie).
constexpr int ring_of(int x, int y) {
    const int r4 = 4 * (x * x + y * y);
    int d = 0;
    while ((2 * d + 1) * (2 * d + 1) < r4)
        ++d;
    return d;
}

// Whether a comes before b turning from the positive x axis through positive y.
constexpr bool turns_before(const ViewPickOffset& a, const ViewPickOffset& b) {
    const int ha = (a.m_Y < 0 || (a.m_Y == 0 && a.m_X < 0)) ? 1 : 0;
    const int hb = (b.m_Y < 0 || (b.m_Y == 0 && b.m_X < 0)) ? 1 : 0;
    if (ha != hb)
        return ha < hb;
    return a.m_X * b.m_Y - a.m_Y * b.m_X > 0;
}

// The narrow list holds rings 0 to 3; the wide list goes on with rings 4 to 7, each turned
// from the positive x axis.
constexpr std::array<ViewPickOffset, VIEW_PICK_WIDE_OFFSETS> make_wide() {
    std::array<ViewPickOffset, VIEW_PICK_WIDE_OFFSETS> out{};
    size_t n = 0;
    for (const ViewPickOffset& o : NARROW)
        out[n++] = o;
    for (int d = 4; d <= PICK_RING_MAX; ++d) {
        const size_t first = n;
        for (int y = -d; y <= d; ++y)
            for (int x = -d; x <= d; ++x)
                if (ring_of(x, y) == d && n < out.size())
                    out[n++] = {int8_t(x), int8_t(y)};
        for (size_t i = first + 1; i < n; ++i)
            for (size_t j = i; j > first && turns_before(out[j], out[j - 1]); --j) {
                const ViewPickOffset t = out[j];
                out[j] = out[j - 1];
                out[j - 1] = t;
            }
    }
    return out;
}

constexpr std::array<ViewPickOffset, VIEW_PICK_WIDE_OFFSETS> WIDE = make_wide();

InteractionRecord s_Picked;

}  // namespace

const ViewPickOffset* view_pick_offsets(bool narrow, int* count) {
    if (count)
        *count = narrow ? VIEW_PICK_NARROW_OFFSETS : VIEW_PICK_WIDE_OFFSETS;
    return narrow ? NARROW : WIDE.data();
}

const InteractionRecord* view_pick_paint(const DrawingTarget& view, int32_t, uint32_t rotation, uint16_t paint_flags,
                                         int32_t screen_x, int32_t screen_y, uint32_t mask, Locator* out) {
    PaintSession& s = g_PaintSession;
    s.m_Rotation = rotation;
    s.m_PaintFlags = paint_flags;
    uint8_t pixel = 0;
    DrawingTarget pick{&pixel, 0, 0, 1, 1, view.m_Pitch, view.m_Zoom};

    int count = 0;
    const ViewPickOffset* offsets = view_pick_offsets(view_pick_is_narrow(), &count);
    if ((mask & VIEW_PICK_CENTRE_ONLY) && !game_get_touch_screen_ui())
        count = 1;
    const InteractionRecord* result = nullptr;
    for (int i = 0; i < count && !result; ++i) {
        pick.m_X = int16_t(view.m_X + ((screen_x + offsets[i].m_X) * (1 << view.m_Zoom)));
        pick.m_Y = int16_t(view.m_Y + ((screen_y + offsets[i].m_Y) * (1 << view.m_Zoom)));
        s.m_EndMarker = PAINT_POOL_END_MARKER;
        s.m_Target = &pick;
        paint_session_reset();
        s.m_PickMode = 1;
        map_paint_visible_tiles();
        s.m_PickMode = 0;
        paint_arrange();
        paint_pick_interaction(mask);
        const PaintStruct* hit = s.m_Picked;
        if (!hit)
            continue;
        // Under these kinds land never ends the search; a hit on land alone is dropped.
        if ((mask & VIEW_PICK_LAND_GOES_ON) && (hit->m_Kind & 0x7F) == INTERACTION_LAND)
            continue;
        s_Picked = {hit->m_Kind, hit->m_TileX, hit->m_TileY, hit->m_Element};
        result = &s_Picked;
    }
    // The target was local: nothing may draw through it later.
    s.m_Target = nullptr;
    s.m_Picked = nullptr;
    if (out) {
        PickResult named;
        locator_from_pick(result, &named, (mask & VIEW_PICK_NO_SOUND) ? 0 : 1);
        *out = named.m_Locator;
    }
    return result;
}

namespace {
bool s_Narrow = false;
}  // namespace

void view_pick_set_narrow(bool narrow) { s_Narrow = narrow; }

bool view_pick_is_narrow() { return s_Narrow; }
