#pragma once
// The editor's HUD object; it lives with the editor's screens.

#include "hud/screens/editor/HudEditor.h"
