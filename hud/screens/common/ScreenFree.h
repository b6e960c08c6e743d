#pragma once
// A screen's widget destroyed and forgotten in one step, so that no pointer to a destroyed widget
// is left behind (null: nothing to destroy).

#include "hud/LoWarning.h"

template <typename Widget>
void screen_free(Widget*& widget) {
    lo_box_destroy(widget);
    widget = nullptr;
}
