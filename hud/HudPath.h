#pragma once
// The footpath tool; it lives with the construction screens.

#include "hud/screens/construction/HudPath.h"
