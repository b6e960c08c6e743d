// The marked-element list.
#include "game/map/marked_elements.h"

#include "game/core/window_update.h"

namespace {

// Units above an element's base that a redraw covers (the tallest marked pieces).
constexpr int REDRAW_HEIGHT = 72;

struct MarkedElements {
    TileElementLocator m_Entries[MARKED_ELEMENT_CAPACITY];
    int m_Count = 0;
    uint16_t m_Kinds = 0;
};

MarkedElements s_Marked;

}  // namespace

void marked_elements_clear() { s_Marked.m_Count = 0; }

bool marked_elements_add(TileElement* element, int x, int y) {
    if (element == nullptr || !map_coords_valid(x, y) || s_Marked.m_Count >= MARKED_ELEMENT_CAPACITY)
        return false;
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

uint16_t marked_elements_kinds() { return s_Marked.m_Kinds; }
void marked_elements_set_kinds(uint16_t kinds) { s_Marked.m_Kinds = kinds; }
void marked_elements_add_kinds(uint16_t kinds) { s_Marked.m_Kinds = uint16_t(s_Marked.m_Kinds | kinds); }

bool marked_elements_contains(const TileElement* element, int x, int y, uint16_t kind) {
    if (element == nullptr || (s_Marked.m_Kinds & kind) == 0 || s_Marked.m_Count == 0)
        return false;
    const uint16_t tx = uint16_t(x & ~(MAP_TILE_SIZE - 1));
    const uint16_t ty = uint16_t(y & ~(MAP_TILE_SIZE - 1));
    for (int i = 0; i < s_Marked.m_Count; ++i) {
        const TileElementLocator& l = s_Marked.m_Entries[i];
        if (l.m_X == tx && l.m_Y == ty && tile_element_equal(&l.m_Copy, element))
            return true;
    }
    return false;
}

void map_invalidate_marked_elements() {
    for (int i = 0; i < s_Marked.m_Count; ++i) {
        TileElementLocator& l = s_Marked.m_Entries[i];
        const TileElement* e = map_element_locator_find(&l);
        const int base = (e != nullptr ? tile_element_get_base(e) : tile_element_get_base(&l.m_Copy)) * 8;
        invalidate_tile_range(l.m_X, l.m_Y, base, base + REDRAW_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    }
}
