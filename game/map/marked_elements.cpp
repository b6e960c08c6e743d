// The marked-element list. Nothing marks elements yet: the list stays empty.
#include "game/map/marked_elements.h"

namespace {
uint16_t s_Flags;
}  // namespace

void marked_elements_clear() {}
bool marked_elements_add(TileElement*, int, int) { return false; }
int marked_elements_count() { return 0; }
const TileElementLocator* marked_elements_get(int) { return nullptr; }
uint16_t marked_elements_flags() { return s_Flags; }
void marked_elements_set_flags(uint16_t flags) { s_Flags = flags; }
void marked_elements_add_flags(uint16_t flags) { s_Flags = uint16_t(s_Flags | flags); }
bool marked_elements_contains(const TileElement*) { return false; }
bool marked_elements_shows(const TileElement*, uint16_t) { return false; }
void map_invalidate_marked_elements() {}
