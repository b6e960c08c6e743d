#pragma once
// Turning what the painter found under a point into a pick result with its locator, and
// building locators from an object type and index. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"
#include "game/paint/drawing_target.h"

struct InteractionRecord;

// Every byte 0xFF: names nothing (kind 255).
void locator_clear(Locator& locator);

// The pick hit type of a painter interaction kind: 1-10 give 0-9, 12 gives 10, others -1.
int element_type_to_locator_kind(int interactionKind);

// Fills the hit type, position and locator of `result` from a pick record (null: nothing
// was hit, hit type -1 and locator id -1). An effect is touched (its sound played) when
// `playSound` is set, and names nothing.
void locator_from_pick(const InteractionRecord* pick, PickResult* result, int playSound);

// The land surface of the tile under (x, y) as a pick result; nothing is filled outside
// the map (both coordinates from 32 to below the map size).
void locator_for_land_at(int x, int y, int unused, PickResult* result);

// Types 6 (index 0xFFFF: the tool's sign or banner), 7 (ride), 8 (person), 9 (park) and
// 14 (vehicle: its ride); anything else fills nothing.
void locator_from_type_and_index(int type, uint32_t index, PickResult* result);

// Type 0: the map position x = index AND 0xFFFF, y = index >> 16 with the land height and
// the surface element there; type 7: the ride of that index; type 8: the guest or staff
// member of that sprite index. Anything it cannot name is logged and leaves the locator
// as it was.
void SetLocatorResultFromTypeAndIndex(int type, uint32_t index, Locator* locator);

// After a pick: found 1 when it hit a sloped footpath, with the two ends of the slope
// (point 2 the upper one), its direction and the opposite direction; else found 0.
void view_pick_sloped_path(const PickResult& pick, int* found, int* x1, int* y1, int* z1, int* x2, int* y2, int* z2,
                           int* opposite, int* direction);

// A world point as a point of the view's bitmap: projected for the rotation, less the
// view's origin, divided by 2^zoom.
void view_world_to_screen(const DrawingTarget& view, int rotation, int x, int y, int z, int32_t* sx, int32_t* sy);

// ---- Picks in a view ----------------------------------------------------------------------------

// What a pick asks of a view: its drawing target, rotation and paint flags.
struct LocatorView {
    DrawingTarget m_Target;
    uint32_t m_Rotation;
    uint16_t m_PaintFlags;
};

// view_pick_at flags.
enum : uint32_t {
    LOCATOR_PICK_FLAG_SEE_THROUGH_LAND = 0x800,  // land only while the land is not see-through
    LOCATOR_PICK_FLAG_NO_LAND = 0x1000,          // no land picks; walls see-through instead
};

// The object under bitmap point (x, y) of the view for the kind mask, as a pick result
// (hit type -1 when nothing is there).
void view_pick_at(const LocatorView& view, int32_t x, int32_t y, uint32_t mask, uint32_t flags, PickResult* result);
// The land or path tile under the point and its height: a sequence of picks until one hits
// (see the tool sequences in locator_view.cpp). True when a tile was found.
bool view_pick_tile_edge(const LocatorView& view, int32_t x, int32_t y, uint32_t mask, int32_t* outX, int32_t* outY,
                         int32_t* outHeight, int* entrance, int* surface, int option, PickResult* result);
// The footpath tool tells whether it is building (its picks then prefer entrances).
void view_pick_set_path_building(bool building);

// [For tests] Sends the picks of view_pick_at and view_pick_tile_edge to `pick` (null:
// the painter's view pick) for the life of the guard; guards nest.
using LocatorPickFn = const InteractionRecord* (*)(const DrawingTarget& view, int32_t ignored, uint32_t rotation,
                                                   uint16_t paint_flags, int32_t x, int32_t y, uint32_t mask,
                                                   Locator* out);
class LocatorPickGuard {
public:
    explicit LocatorPickGuard(LocatorPickFn pick);
    ~LocatorPickGuard();
    LocatorPickGuard(const LocatorPickGuard&) = delete;
    LocatorPickGuard& operator=(const LocatorPickGuard&) = delete;

private:
    LocatorPickFn m_Previous;
};
