/*
 * Sends the close to one HUD only; the game's wins when both exist.
 */
#include "hud/screens/construction/RideToolClose.h"

#include "hud/HudGame.h"
#include "hud/screens/editor/HudEditor.h"

void ride_tool_close() {
    if (g_HudGame != nullptr)
        g_HudGame->CloseRideTool();
    else if (g_HudEditor != nullptr)
        g_HudEditor->CloseRideTool();
}
