#pragma once
// The ride construction tool; it lives with the construction screens.

#include "hud/screens/construction/HudRide.h"
