#pragma once
// The scenery tool; it lives with the construction screens.

#include "hud/screens/construction/HudScenery.h"
