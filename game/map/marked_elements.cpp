// The marked-element list.
#include "game/map/marked_elements.h"

#include "game/core/window_update.h"

namespace {

// Units above an element's base that a redraw covers (the tallest marked pieces).
constexpr int REDRAW_HEIGHT = 72;

struct MarkedElements {
    TileElementLocator m_Entries[MARKED_ELEMENT_CAPACITY];
    int m_Count = 0;
    uint16_t m_Flags = 0;
};

MarkedElements s_Marked;

}  // namespace

void marked_elements_clear() { s_Marked.m_Count = 0; }

bool marked_elements_add(TileElement* element, int x, int y) {
    if (element == nullptr || !map_coords_valid(x, y) || s_Marked.m_Count >= MARKED_ELEMENT_CAPACITY)
        return false;
    // The slot at m_Count is filled first and counted afterwards, so the entries below m_Count are
    // complete. Adding an element twice lists it twice.
    map_element_locator_init(&s_Marked.m_Entries[s_Marked.m_Count], element, x, y);
    ++s_Marked.m_Count;
    return true;
}

int marked_elements_count() { return s_Marked.m_Count; }

const TileElementLocator* marked_elements_get(int index) {
    if (index < 0 || index >= s_Marked.m_Count)
        return nullptr;
    return &s_Marked.m_Entries[index];
}

uint16_t marked_elements_flags() { return s_Marked.m_Flags; }
void marked_elements_set_flags(uint16_t flags) { s_Marked.m_Flags = flags; }
void marked_elements_add_flags(uint16_t flags) { s_Marked.m_Flags = uint16_t(s_Marked.m_Flags | flags); }

bool marked_elements_contains(const TileElement* element) {
    if (element == nullptr)
        return false;
    for (int i = 0; i < s_Marked.m_Count; ++i) {
        TileElementLocator& l = s_Marked.m_Entries[i];
        // The byte comparison is a cheap filter, not proof: two elements on different tiles can
        // hold the same bytes. A match that fails the pointer tests below therefore moves on to
        // the next entry instead of ending the search.
        if (!tile_element_equal(&l.m_Copy, element))
            continue;
        if (l.m_Element == element)
            return true;
        // The hint went stale (the run moved): the element is listed when it lies on the
        // listed tile; the hint follows it.
        for (TileElement* e = map_get_first_element_at(l.m_X, l.m_Y); e != nullptr; e = map_next_element(e)) {
            if (e == element) {
                l.m_Element = e;
                return true;
            }
        }
    }
    return false;
}

bool marked_elements_shows(const TileElement* element, uint16_t kind) {
    // The two cheap tests come first, so painters pay for the list walk only while something of
    // this kind is marked.
    return (s_Marked.m_Flags & kind) != 0 && s_Marked.m_Count > 0 && marked_elements_contains(element);
}

void map_invalidate_marked_elements() {
    for (int i = 0; i < s_Marked.m_Count; ++i) {
        TileElementLocator& l = s_Marked.m_Entries[i];
        const TileElement* e = map_element_locator_find(&l);
        // An element no longer found is redrawn at the base held in its saved copy. Bases count 8
        // world units, so base 14 marks heights 112 to 184.
        const int base = (e != nullptr ? tile_element_get_base(e) : tile_element_get_base(&l.m_Copy)) * 8;
        invalidate_tile_range(l.m_X, l.m_Y, base, base + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    }
}
