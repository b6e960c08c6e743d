// Until the tile walk paints for picks, a view pick finds nothing.
#include "game/paint/view_pick.h"

const InteractionRecord* view_pick_paint(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                         Locator*) {
    return nullptr;
}
