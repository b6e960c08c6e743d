#pragma once

// Screen boxes of the draw pass's cover test, shared by the widgets that report their own.

#include "gui/GUIObject.h"

// The bounding box of `count` (x, y) points; `count` is at least 1.
GUIScreenRect gui_box_of(const float* xy, int count);
