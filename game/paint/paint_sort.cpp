// Ordering the paint structs back to front, drawing them, and picking the front-most one
// under a point.
#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/core/locator_objects.h"
#include "game/core/sprite_types.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"

namespace {

const PaintDrawObserver* s_DrawObserver = nullptr;

constexpr uint8_t SORT_PENDING = 0x01;  // still to be placed in this window
constexpr uint8_t SORT_MOVABLE = 0x02;  // may be moved in front of the struct being placed
constexpr uint8_t SORT_WINDOW_END = 0x80;

// Masks of the pick.
constexpr uint32_t PICK_LAND_HIDES = 0x10000;
constexpr uint32_t PICK_GHOSTS_ONLY = 0x20000;
constexpr uint32_t PICK_PARK_ENTRANCE_ELEMENTS = 0x8000;
constexpr uint32_t PICK_SIGNS = 0x2800;

constexpr uint8_t box_code(const PaintStruct& c, const PaintStruct& d) {
    return uint8_t((c.m_BoxX0 < d.m_BoxX1 ? 0x20 : 0) | (c.m_BoxY0 < d.m_BoxY1 ? 0x10 : 0) |
                   (c.m_BoxZ0 < d.m_BoxZ1 ? 0x08 : 0) | (c.m_BoxX1 < d.m_BoxX0 ? 0x04 : 0) |
                   (c.m_BoxY1 < d.m_BoxY0 ? 0x02 : 0) | (c.m_BoxZ1 < d.m_BoxZ0 ? 0x01 : 0));
}

// PAINT_BOX_ORDER's byte for rotation R and the pair's box code, its comparisons taken in
// turn: most pairs of a wide window lie apart and fail the first.
template <int R, typename BOX>
constexpr bool drawn_before(const BOX& c, const BOX& d) {
    constexpr bool X_APART = R == 1 || R == 2;  // the low bits the rotation's byte needs
    constexpr bool Y_APART = R == 2 || R == 3;
    constexpr bool HIGH_X = R == 0 || R == 3;  // the high bits that keep it out
    constexpr bool HIGH_Y = R == 0 || R == 1;
    if ((c.m_BoxX1 < d.m_BoxX0) != X_APART || (c.m_BoxY1 < d.m_BoxY0) != Y_APART || c.m_BoxZ1 < d.m_BoxZ0)
        return false;
    return (c.m_BoxX0 < d.m_BoxX1) != HIGH_X || (c.m_BoxY0 < d.m_BoxY1) != HIGH_Y || !(c.m_BoxZ0 < d.m_BoxZ1);
}

// The boxes of a code's comparisons, each pair of coordinates set on its own.
constexpr bool drawn_before_matches_the_table() {
    for (int r = 0; r < 4; ++r)
        for (int code = 0; code < 64; ++code) {
            PaintStruct c{};
            PaintStruct d{};
            d.m_BoxX1 = int16_t((code >> 5) & 1);
            d.m_BoxY1 = int16_t((code >> 4) & 1);
            d.m_BoxZ1 = int16_t((code >> 3) & 1);
            d.m_BoxX0 = int16_t((code >> 2) & 1);
            d.m_BoxY0 = int16_t((code >> 1) & 1);
            d.m_BoxZ0 = int16_t(code & 1);
            const bool before = r == 0   ? drawn_before<0>(c, d)
                                : r == 1 ? drawn_before<1>(c, d)
                                : r == 2 ? drawn_before<2>(c, d)
                                         : drawn_before<3>(c, d);
            if (before != (PAINT_BOX_ORDER[size_t(r * 64 + code)] != 0) || box_code(c, d) != code)
                return false;
        }
    return true;
}
static_assert(drawn_before_matches_the_table());

// Places the pending structs of one window from `link` on (steps 2 to 4 of the window sort).
template <int R>
void sort_window(PaintStruct** link) {
    PaintStruct* c = *link;
    for (;;) {
        if (!c || (c->m_SortFlags & SORT_WINDOW_END))
            return;
        if (!(c->m_SortFlags & SORT_PENDING)) {
            link = &c->m_Next;
            c = c->m_Next;
            continue;
        }
        c->m_SortFlags &= uint8_t(~SORT_PENDING);
        PaintStruct** d_link = &c->m_Next;
        PaintStruct* d = *d_link;
        while (d && !(d->m_SortFlags & SORT_WINDOW_END)) {
            if ((d->m_SortFlags & SORT_MOVABLE) && drawn_before<R>(*c, *d)) {
                // D moves straight before the struct `link` points to.
                *d_link = d->m_Next;
                d->m_Next = *link;
                *link = d;
                d = *d_link;
                continue;
            }
            d_link = &d->m_Next;
            d = *d_link;
        }
        c = *link;
    }
}

// The structs of a pass in list order, their boxes, quadrants and sort flags side by side in
// arrays: each window is a run of them, and placing its structs compares one with eight of
// the rest at a time and moves entries of the arrays instead of chasing and relinking the
// structs; the list is linked once in the order they end in. Each box array holds a block of
// slack past the last entry. A larger pass (a caller's own pool may be larger) takes the list
// form, window by window.
constexpr int WINDOW_CAPACITY = 16384;
constexpr int LANES = 8;
struct WindowArrays {
    int16_t m_X0[WINDOW_CAPACITY + LANES];
    int16_t m_Y0[WINDOW_CAPACITY + LANES];
    int16_t m_Z0[WINDOW_CAPACITY + LANES];
    int16_t m_X1[WINDOW_CAPACITY + LANES];
    int16_t m_Y1[WINDOW_CAPACITY + LANES];
    int16_t m_Z1[WINDOW_CAPACITY + LANES];
    int16_t m_Movable[WINDOW_CAPACITY + LANES];  // -1 where SORT_MOVABLE is set, else 0
    uint16_t m_Quadrant[WINDOW_CAPACITY];
    uint8_t m_Flags[WINDOW_CAPACITY];
    PaintStruct* m_Struct[WINDOW_CAPACITY];
};
WindowArrays s_Window;

void window_set(int i, PaintStruct* ps) {
    WindowArrays& w = s_Window;
    w.m_X0[i] = ps->m_BoxX0;
    w.m_Y0[i] = ps->m_BoxY0;
    w.m_Z0[i] = ps->m_BoxZ0;
    w.m_X1[i] = ps->m_BoxX1;
    w.m_Y1[i] = ps->m_BoxY1;
    w.m_Z1[i] = ps->m_BoxZ1;
    w.m_Movable[i] = (ps->m_SortFlags & SORT_MOVABLE) ? -1 : 0;
    w.m_Quadrant[i] = ps->m_Quadrant;
    w.m_Flags[i] = ps->m_SortFlags;
    w.m_Struct[i] = ps;
}

void window_set_flags(int i, uint8_t flags) {
    s_Window.m_Flags[i] = flags;
    s_Window.m_Movable[i] = (flags & SORT_MOVABLE) ? -1 : 0;
}

// Entry j moved to i, the entries between one on: mostly a swap of neighbours.
template <typename T>
void move_back(T* a, int i, int j) {
    const T v = a[j];
    if (j == i + 1)
        a[j] = a[i];
    else
        std::memmove(a + i + 1, a + i, size_t(j - i) * sizeof(T));
    a[i] = v;
}

void window_move(int i, int j) {
    WindowArrays& w = s_Window;
    move_back(w.m_X0, i, j);
    move_back(w.m_Y0, i, j);
    move_back(w.m_Z0, i, j);
    move_back(w.m_X1, i, j);
    move_back(w.m_Y1, i, j);
    move_back(w.m_Z1, i, j);
    move_back(w.m_Movable, i, j);
    move_back(w.m_Quadrant, i, j);
    move_back(w.m_Flags, i, j);
    move_back(w.m_Struct, i, j);
}

struct Box {
    int16_t m_BoxX0;
    int16_t m_BoxY0;
    int16_t m_BoxZ0;
    int16_t m_BoxX1;
    int16_t m_BoxY1;
    int16_t m_BoxZ1;
};

// Bit k: entry j + k is movable and drawn before c (the lanes past the window's end too).
template <int R>
uint32_t drawn_before_lanes(const Box& c, int j) {
    const WindowArrays& w = s_Window;
#if defined(__SSE2__)
    constexpr bool X_APART = R == 1 || R == 2;
    constexpr bool Y_APART = R == 2 || R == 3;
    constexpr bool HIGH_X = R == 0 || R == 3;
    constexpr bool HIGH_Y = R == 0 || R == 1;
    auto load = [j](const int16_t* a) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j)); };
    const __m128i ones = _mm_set1_epi16(-1);
    auto same = [ones](__m128i v, bool want) { return want ? v : _mm_xor_si128(v, ones); };
    const __m128i apart = _mm_and_si128(same(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxX1), load(w.m_X0)), X_APART),
                                        same(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxY1), load(w.m_Y0)), Y_APART));
    const __m128i first = _mm_andnot_si128(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxZ1), load(w.m_Z0)), apart);
    const __m128i high =
        _mm_or_si128(_mm_or_si128(same(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxX0), load(w.m_X1)), !HIGH_X),
                                  same(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxY0), load(w.m_Y1)), !HIGH_Y)),
                     same(_mm_cmplt_epi16(_mm_set1_epi16(c.m_BoxZ0), load(w.m_Z1)), false));
    const __m128i hit = _mm_and_si128(_mm_and_si128(first, high), load(w.m_Movable));
    return uint32_t(_mm_movemask_epi8(_mm_packs_epi16(hit, _mm_setzero_si128())));
#else
    uint32_t bits = 0;
    for (int k = 0; k < LANES; ++k) {
        const Box d{w.m_X0[j + k], w.m_Y0[j + k], w.m_Z0[j + k], w.m_X1[j + k], w.m_Y1[j + k], w.m_Z1[j + k]};
        if (w.m_Movable[j + k] && drawn_before<R>(c, d))
            bits |= 1u << k;
    }
    return bits;
#endif
}

// sort_window on the arrays' entries [i, n): the same placements, each move a shift of the
// entries between. A move changes no entry after the one moved, so the rest of its block's
// bits still hold.
template <int R>
void place_window(int i, int n) {
    WindowArrays& w = s_Window;
    while (i < n) {
        if (!(w.m_Flags[i] & SORT_PENDING)) {
            ++i;
            continue;
        }
        w.m_Flags[i] &= uint8_t(~SORT_PENDING);
        const Box c{w.m_X0[i], w.m_Y0[i], w.m_Z0[i], w.m_X1[i], w.m_Y1[i], w.m_Z1[i]};
        for (int j = i + 1; j < n; j += LANES) {
            uint32_t bits = drawn_before_lanes<R>(c, j);
            if (n - j < LANES)
                bits &= (1u << (n - j)) - 1;
            for (; bits != 0; bits &= bits - 1)
                window_move(i, j + __builtin_ctz(bits));
        }
    }
}

// A struct's sort flags in the window of quadrant q: the next quadrant's are movable, the
// quadrant's own pending (movable too in the pass's first window), earlier ones settled.
uint8_t window_flags(int32_t pq, int32_t q, bool first) {
    if (pq == q + 1)
        return SORT_PENDING | SORT_MOVABLE;
    if (pq == q)
        return first ? uint8_t(SORT_PENDING | SORT_MOVABLE) : SORT_PENDING;
    return 0;
}

void place_window_turned(uint32_t rotation, int first, int end) {
    switch (rotation & 3) {
    case 0: place_window<0>(first, end); break;
    case 1: place_window<1>(first, end); break;
    case 2: place_window<2>(first, end); break;
    default: place_window<3>(first, end); break;
    }
}

// Links the window's first `count` structs after `previous` in their placed order, each with its
// flags, and the last to `end`.
void link_window(PaintStruct* previous, int count, PaintStruct* end) {
    for (int i = 0; i < count; ++i) {
        PaintStruct* ps = s_Window.m_Struct[i];
        ps->m_SortFlags = s_Window.m_Flags[i];
        previous->m_Next = ps;
        previous = ps;
    }
    previous->m_Next = end;
}

// paint_sort_quadrant over the pass's arrays of `count` entries: `resume` holds the entries
// before the last two windows (-1: the head), as m_SortResume does.
void sort_quadrant_entries(uint32_t quadrant, bool first, int count, int* resume) {
    const WindowArrays& w = s_Window;
    const int32_t q = int32_t(quadrant);
    int p = resume[0];
    while (p + 1 < count && int32_t(w.m_Quadrant[p + 1]) < q)
        ++p;
    if (p + 1 >= count)
        return;
    resume[0] = resume[1];
    resume[1] = p;
    int end = p + 1;
    for (; end < count; ++end) {
        const int32_t pq = w.m_Quadrant[end];
        if (pq > q + 1) {
            s_Window.m_Flags[end] = SORT_WINDOW_END;
            break;
        }
        window_set_flags(end, window_flags(pq, q, first));
    }
    place_window_turned(g_PaintSession.m_Rotation, p + 1, end);
}

bool see_through(uint8_t kind, uint16_t flags) {
    if ((flags & PAINT_FLAG_SEE_THROUGH_TRACK) && kind == PAINT_KIND_TRACK)
        return true;
    if ((flags & PAINT_FLAG_SEE_THROUGH_WALLS) && kind == PAINT_KIND_WALL)
        return true;
    return (flags & PAINT_FLAG_SEE_THROUGH_SCENERY) && (kind == PAINT_KIND_SMALL_SCENERY || kind == PAINT_KIND_WALL ||
                                                        kind == PAINT_KIND_LARGE_SCENERY || kind == PAINT_KIND_BANNER);
}

uint32_t glass_image(uint32_t image, bool see) {
    return (see && !(image & IMAGE_ID_TRANSLUCENT)) ? (image & IMAGE_ID_INDEX_MASK) | IMAGE_ID_GLASS : image;
}

enum class Candidate {
    NO,
    PIXEL,       // drawn into the pixel; a hit picks it
    HIT,         // picked without a pixel test
    LAND_HIDES,  // drawn into the pixel; a hit picks nothing
};

Candidate candidate_of(uint8_t kind, const PaintStruct& ps, uint32_t mask, uint16_t flags) {
    auto pixel_if = [](bool yes) { return yes ? Candidate::PIXEL : Candidate::NO; };
    switch (kind) {
    case PAINT_KIND_LAND:
        if (mask & PICK_LAND_HIDES)
            return Candidate::LAND_HIDES;
        return pixel_if(mask & 0x0001);
    case PAINT_KIND_ENTITY: {
        if (!(mask & 0x6802))
            return Candidate::NO;
        const auto* sprite = static_cast<const SpriteRecord*>(ps.m_Element);
        return (sprite && sprite->m_Kind != SPRITE_KIND_VEHICLE) ? Candidate::HIT : Candidate::PIXEL;
    }
    case PAINT_KIND_TRACK: return pixel_if((mask & 0x6804) && !(flags & PAINT_FLAG_SEE_THROUGH_TRACK));
    case PAINT_KIND_WATER: return pixel_if(mask & 0x0008);
    case PAINT_KIND_SMALL_SCENERY: return pixel_if((mask & 0x4810) && !(flags & PAINT_FLAG_SEE_THROUGH_SCENERY));
    case PAINT_KIND_FOOTPATH: return pixel_if(mask & 0x4820);
    case PAINT_KIND_PATH_ADDITION: return pixel_if(mask & 0x4840);
    case PAINT_KIND_PARK_ENTRANCE: {
        const auto* element = static_cast<const TileElement*>(ps.m_Element);
        return pixel_if((mask & 0x6880) || ((mask & PICK_PARK_ENTRANCE_ELEMENTS) && element &&
                                            tile_element_get_kind(element) == TILE_ELEMENT_KIND_ENTRANCE));
    }
    case PAINT_KIND_WALL:
    case PAINT_KIND_LARGE_SCENERY: {
        if (flags & PAINT_FLAG_SEE_THROUGH_SCENERY)
            return Candidate::NO;
        const uint32_t own = kind == PAINT_KIND_WALL ? 0x4900 : 0x4A00;
        return pixel_if((mask & own) || ((mask & PICK_SIGNS) && paint_element_has_scrolling_text(kind, ps.m_Element)));
    }
    case PAINT_KIND_BANNER: return pixel_if(mask & 0x6C00);
    default: return Candidate::NO;
    }
}

// Draws an image into the one-pixel target: true when it covers the pixel.
bool covers_pixel(const DrawingTarget& target, uint32_t image, int32_t x, int32_t y, uint32_t third_colour) {
    *target.m_Bits = 0;
    draw_sprite(target, image, x, y, third_colour, false);
    return *target.m_Bits != 0;
}

}  // namespace

bool paint_element_has_scrolling_text(uint8_t kind, const void* element) {
    const auto* e = static_cast<const TileElement*>(element);
    if (e == nullptr)
        return false;
    if (kind == PAINT_KIND_WALL && tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL)
        return locator_wall_carries_text(wall_element_get_slot(e));
    if (kind == PAINT_KIND_LARGE_SCENERY && tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY)
        return locator_large_scenery_carries_text(large_scenery_element_get_slot(e));
    return false;
}

void paint_session_set_draw_observer(const PaintDrawObserver* observer) { s_DrawObserver = observer; }

bool paint_draws_observed() { return s_DrawObserver != nullptr; }

void paint_arrange() {
    PaintSession& s = g_PaintSession;
    PaintStruct* head = &paint_session_slots(s)[s.m_NextFree].m_Struct;
    ++s.m_NextFree;
    *head = PaintStruct{};
    s.m_SortedHead = head;
    if (s.m_QuadrantLowest == PAINT_QUADRANT_NONE)
        return;
    PaintStruct* tail = head;
    int count = 0;
    for (uint32_t q = s.m_QuadrantLowest; q <= s.m_QuadrantHighest; ++q) {
        if (!s.m_Quadrants[q])
            continue;
        tail->m_Next = s.m_Quadrants[q];
        for (; tail->m_Next; ++count) {
            tail = tail->m_Next;
            if (count < WINDOW_CAPACITY)
                window_set(count, tail);
        }
    }
    s.m_SortResume[0] = s.m_SortResume[1] = nullptr;
    if (count > WINDOW_CAPACITY) {
        paint_sort_quadrant(s.m_QuadrantLowest, 1);
        for (uint32_t q = s.m_QuadrantLowest + 1; q < s.m_QuadrantHighest; ++q)
            paint_sort_quadrant(q, 0);
        return;
    }
    int resume[2] = {-1, -1};
    sort_quadrant_entries(s.m_QuadrantLowest, true, count, resume);
    for (uint32_t q = s.m_QuadrantLowest + 1; q < s.m_QuadrantHighest; ++q)
        sort_quadrant_entries(q, false, count, resume);
    link_window(head, count, nullptr);
}

void paint_sort_quadrant(uint32_t quadrant, int32_t first) {
    PaintSession& s = g_PaintSession;
    if (!s.m_SortedHead)
        return;
    const int32_t q = int32_t(quadrant);
    PaintStruct* p = s.m_SortResume[0] ? s.m_SortResume[0] : s.m_SortedHead;
    while (p->m_Next && int32_t(p->m_Next->m_Quadrant) < q)
        p = p->m_Next;
    if (!p->m_Next)
        return;
    s.m_SortResume[0] = s.m_SortResume[1];
    s.m_SortResume[1] = p;

    int n = 0;
    bool listed = false;
    PaintStruct* end = nullptr;
    for (PaintStruct* ps = p->m_Next; ps; ps = ps->m_Next) {
        const int32_t pq = ps->m_Quadrant;
        if (pq > q + 1) {
            ps->m_SortFlags = SORT_WINDOW_END;
            end = ps;
            break;
        }
        ps->m_SortFlags = window_flags(pq, q, first != 0);
        if (n == WINDOW_CAPACITY)
            listed = true;
        if (!listed)
            window_set(n++, ps);
    }

    if (listed) {
        switch (s.m_Rotation & 3) {
        case 0: sort_window<0>(&p->m_Next); break;
        case 1: sort_window<1>(&p->m_Next); break;
        case 2: sort_window<2>(&p->m_Next); break;
        default: sort_window<3>(&p->m_Next); break;
        }
        return;
    }
    place_window_turned(s.m_Rotation, 0, n);
    link_window(p, n, end);
}

namespace {

// Each draw of the ordered list in drawing order: every struct and its child chain (entities
// on the zoom grid, see-through kinds as glass), then the chain's last member's attachments.
template <typename DRAW>
void for_each_draw(const PaintSession& s, const DrawingTarget& target, DRAW&& draw) {
    const int32_t zoom_mask = target.m_Zoom == 0 ? ~0 : target.m_Zoom == 1 ? ~1 : target.m_Zoom <= 3 ? ~3 : 0;
    for (const PaintStruct* ps = s.m_SortedHead->m_Next; ps; ps = ps->m_Next) {
        const PaintStruct* last = ps;
        int32_t x = 0;
        int32_t y = 0;
        bool see = false;
        for (const PaintStruct* t = ps; t; t = t->m_Child) {
            x = t->m_ScreenX;
            y = t->m_ScreenY;
            if (t->m_Kind == PAINT_KIND_ENTITY) {
                x &= zoom_mask;
                y &= zoom_mask;
            }
            see = see_through(t->m_Kind, s.m_PaintFlags);
            draw(PaintObservedDraw{glass_image(t->m_Image, see), t->m_ThirdColour, x, y, false});
            last = t;
        }
        for (const PaintAttachedSprite* a = last->m_Attached; a; a = a->m_Next)
            draw(PaintObservedDraw{glass_image(a->m_Image, see), a->m_Second, x + a->m_X, y + a->m_Y,
                                   (a->m_Flags & PAINT_ATTACHED_MASK) != 0});
    }
}

void draw_one(const DrawingTarget& target, const PaintObservedDraw& d) {
    if (s_DrawObserver)
        s_DrawObserver->m_Draw(s_DrawObserver->m_User, d);
    if (d.m_Mask)
        draw_sprite_through_mask(target, d.m_Image, d.m_Second, d.m_X, d.m_Y);
    else
        draw_sprite(target, d.m_Image, d.m_X, d.m_Y, d.m_Second, false);
}

}  // namespace

void paint_draw_structs() {
    PaintSession& s = g_PaintSession;
    const DrawingTarget* target = s.m_Target;
    if (!target || !s.m_SortedHead)
        return;
    for_each_draw(s, *target, [target](const PaintObservedDraw& d) { draw_one(*target, d); });
}

namespace {

// One past the last target row a draw on a full-size target may read or write: the rows
// of its image (of the mask for a draw through a mask) at its position. The whole target
// for an index outside the table.
int64_t draw_rows_end(const DrawingTarget& target, const PaintObservedDraw& d) {
    const uint32_t index = image_id_index(d.m_Image);
    if (index >= SPRITE_TABLE_COUNT)
        return target.m_Height;
    const SpriteEntry& e = sprite_table[index];
    const int64_t y = std::clamp(d.m_Y, -SPRITE_DRAW_POSITION_LIMIT, SPRITE_DRAW_POSITION_LIMIT);
    return y + e.m_YOffset + std::max<int64_t>(e.m_Height, 0) - target.m_Y;
}

}  // namespace

void paint_draw_structs_over(uint8_t background) {
    PaintSession& s = g_PaintSession;
    const DrawingTarget* target = s.m_Target;
    if (!target)
        return;
    if (target->m_Zoom != 0 || !target->m_Bits || !s.m_SortedHead) {
        fill_rect(*target, background);
        paint_draw_structs();
        return;
    }
    // Rows [0, filled) are filled; no draw has touched a row below them.
    const int64_t height = target->m_Height;
    int64_t filled = 0;
    auto fill_to = [&](int64_t end) {
        end = std::min(end, height);
        if (end <= filled)
            return;
        DrawingTarget rows = *target;
        rows.m_Bits += size_t(filled) * target->m_Pitch;
        rows.m_Height = uint16_t(end - filled);
        fill_rect(rows, background);
        filled = end;
    };
    for_each_draw(s, *target, [&](const PaintObservedDraw& d) {
        fill_to(draw_rows_end(*target, d));
        draw_one(*target, d);
    });
    fill_to(height);
}

void paint_list_draws(std::vector<PaintObservedDraw>* draws) {
    draws->clear();
    const PaintSession& s = g_PaintSession;
    if (!s.m_Target || !s.m_SortedHead)
        return;
    for_each_draw(s, *s.m_Target, [draws](const PaintObservedDraw& d) { draws->push_back(d); });
}

void paint_draw_list(const PaintObservedDraw* draws, size_t count) {
    const DrawingTarget* target = g_PaintSession.m_Target;
    if (!target)
        return;
    for (size_t i = 0; i < count; ++i)
        draw_one(*target, draws[i]);
}

void paint_pick_interaction(uint32_t mask) {
    PaintSession& s = g_PaintSession;
    s.m_Picked = nullptr;
    const DrawingTarget* target = s.m_Target;
    if (!target || !target->m_Bits || !s.m_SortedHead)
        return;
    const bool ghosts_only = (mask & PICK_GHOSTS_ONLY) != 0;
    for (PaintStruct* ps = s.m_SortedHead->m_Next; ps; ps = ps->m_Next) {
        PaintStruct* last = ps;
        Candidate last_candidate = Candidate::NO;
        for (PaintStruct* t = ps; t; t = t->m_Child) {
            last = t;
            last_candidate = Candidate::NO;
            uint8_t kind = t->m_Kind;
            if (ghosts_only != ((kind & PAINT_KIND_GHOST) != 0))
                continue;
            kind &= uint8_t(~PAINT_KIND_GHOST);
            const Candidate c = candidate_of(kind, *t, mask, s.m_PaintFlags);
            last_candidate = c;
            if (c == Candidate::NO)
                continue;
            if (c == Candidate::HIT) {
                s.m_Picked = t;
                continue;
            }
            if (covers_pixel(*target, t->m_Image, t->m_ScreenX, t->m_ScreenY, t->m_ThirdColour))
                s.m_Picked = c == Candidate::LAND_HIDES ? nullptr : t;
        }
        if (last_candidate == Candidate::NO)
            continue;
        for (const PaintAttachedSprite* a = last->m_Attached; a; a = a->m_Next) {
            if (a->m_Flags & PAINT_ATTACHED_MASK)
                continue;
            if (covers_pixel(*target, a->m_Image, last->m_ScreenX + a->m_X, last->m_ScreenY + a->m_Y, a->m_Second))
                s.m_Picked = last_candidate == Candidate::LAND_HIDES ? nullptr : last;
        }
    }
}
