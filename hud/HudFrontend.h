#pragma once
// The front-end HUD object; it lives with the front end's screens.

#include "hud/screens/frontend/HudFrontend.h"
