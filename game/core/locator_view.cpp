// Picks in a view: the object under a point, and the land or path tile with the sequences
// the tools use.
#include "game/core/locator.h"
#include "game/map/map.h"
#include "game/paint/paint_session.h"
#include "game/paint/view_pick.h"

namespace {

// Null means picks run through view_pick_paint; a LocatorPickGuard swaps in another function for
// its lifetime.
LocatorPickFn s_Pick = nullptr;
bool s_PathBuilding = false;

constexpr uint32_t MASK_LAND_AND_WATER = 0x3001;
// The bits of MASK_LAND_AND_WATER turned off within 16 bits; and-ing with it also drops whatever
// the mask holds from bit 16 up.
constexpr uint32_t MASK_NO_LAND = 0xCFFE;
constexpr uint32_t MASK_NO_LAND_BIT = 0x1000;
constexpr uint16_t PAINT_WALLS_SEE_THROUGH = 0x0001;

const InteractionRecord* pick(const LocatorView& v, int32_t x, int32_t y, uint32_t mask) {
    const LocatorPickFn fn = s_Pick ? s_Pick : view_pick_paint;
    return fn(v.m_Target, 0, v.m_Rotation, v.m_PaintFlags, x, y, mask, nullptr);
}

TileElement* element_of(const InteractionRecord* hit) {
    if (hit == nullptr || hit->m_Kind == PAINT_KIND_ENTITY)
        return nullptr;
    TileElement* e = static_cast<TileElement*>(hit->m_Element);
    // An element pointer that lies outside the map's store counts as no element, so callers must
    // be ready for null even after a hit.
    return map_element_in_store(e) ? e : nullptr;
}

// Entrances whose middle piece connects to paths (ride entrances, exits, park entrances).
bool connecting_entrance(const TileElement* e) {
    return e && tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE && entrance_element_get_sequence(e) == 0 &&
           entrance_element_get_entrance_kind(e) <= ENTRANCE_KIND_PARK_ENTRANCE;
}

}  // namespace

// Guards may nest, but must end in reverse order of creation, since each one puts back the
// function it found.
LocatorPickGuard::LocatorPickGuard(LocatorPickFn fn) : m_Previous(s_Pick) { s_Pick = fn; }
LocatorPickGuard::~LocatorPickGuard() { s_Pick = m_Previous; }

void view_pick_set_path_building(bool building) { s_PathBuilding = building; }

void view_pick_at(const LocatorView& view, int32_t x, int32_t y, uint32_t mask, uint32_t flags, PickResult* result) {
    LocatorView v = view;
    if (flags & LOCATOR_PICK_FLAG_SEE_THROUGH_LAND) {
        // Bit 0 of the caller's mask is replaced here: it ends up set exactly when the view's
        // paint flags lack see-through land.
        mask &= ~1u;
        if (!(v.m_PaintFlags & PAINT_FLAG_SEE_THROUGH_LAND))
            mask |= 1u;
    }
    if (flags & LOCATOR_PICK_FLAG_NO_LAND) {
        // Runs after the see-through step, so with both flags given bit 0 ends up clear.
        mask &= ~(1u | MASK_NO_LAND_BIT);
        v.m_PaintFlags |= PAINT_WALLS_SEE_THROUGH;
    }
    locator_from_pick(pick(v, x, y, mask), result, (mask & VIEW_PICK_NO_SOUND) ? 0 : 1);
}

// Tries a series of picks from the preferred target to the loosest and keeps the first that hits.
// On false the entrance and surface outputs are already 0, while the coordinates, height and
// result stay untouched.
bool view_pick_tile_edge(const LocatorView& view, int32_t x, int32_t y, uint32_t mask, int32_t* outX, int32_t* outY,
                         int32_t* outHeight, int* entrance, int* surface, int option, PickResult* result) {
    if (entrance)
        *entrance = 0;
    if (surface)
        *surface = 0;
    auto attempt = [&](uint32_t m, uint32_t plain, uint32_t optioned) {
        return pick(view, x, y, m | (option ? optioned : plain));
    };
    const bool land_kinds = (mask & MASK_LAND_AND_WATER) != 0;
    const InteractionRecord* hit = nullptr;
    bool at_entrance = false;
    if (s_PathBuilding) {
        if (land_kinds) {
            hit = attempt(mask | MASK_LAND_AND_WATER, 0x4, 0x80004);
            at_entrance = connecting_entrance(element_of(hit));
            // A hit on anything but a connecting entrance is dropped, so the wider attempts below
            // start afresh.
            if (!at_entrance)
                hit = nullptr;
        }
        if (!hit)
            hit = attempt(mask | MASK_LAND_AND_WATER, 0x10020, 0x90020);
        if (!hit)
            hit = attempt(mask, 0x10024, 0x90024);
        if (!hit)
            hit = attempt(mask, 0x25, 0x80025);
        if (!hit)
            return false;
        const TileElement* e = element_of(hit);
        if (!e)
            return false;
        // The later attempts can land on a connecting entrance too, so the test is repeated;
        // otherwise just path and surface elements pass.
        if (!at_entrance) {
            const int kind = tile_element_get_kind(e);
            if (connecting_entrance(e))
                at_entrance = true;
            else if (kind == TILE_ELEMENT_KIND_SURFACE && surface)
                *surface = 1;
            else if (kind != TILE_ELEMENT_KIND_PATH && kind != TILE_ELEMENT_KIND_SURFACE)
                return false;
        }
    } else {
        hit = attempt(land_kinds ? mask | MASK_LAND_AND_WATER : mask, 0x10020, 0x90020);
        if (!hit)
            hit = attempt(mask, 0x21, 0x80021);
        if (!hit)
            hit = attempt(mask & MASK_NO_LAND, 0x1, 0x80001);
        // Unlike the path-building branch, this one accepts a hit without a map element.
        if (!hit)
            return false;
    }
    const TileElement* e = element_of(hit);
    if (entrance)
        *entrance = at_entrance ? 1 : 0;
    if (outX)
        *outX = hit->m_TileX;
    if (outY)
        *outY = hit->m_TileY;
    // Base heights count steps of 8 world units: base 14 gives 112. A hit without an element gives
    // 0.
    if (outHeight)
        *outHeight = e ? tile_element_get_base(e) * 8 : 0;
    if (result)
        locator_from_pick(hit, result, 0);
    return true;
}
