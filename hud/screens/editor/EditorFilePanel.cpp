#include "hud/screens/editor/EditorFilePanel.h"

#include "hud/HudLayoutRegistry.h"
#include "hud/screens/common/ScreenCalls.h"

bool EditorFilePanel::HitTest(const MthVector2& point) { return hud_widget_covers(GetRoot(), point); }

bool EditorFilePanel::DialogOpen() { return screen_layout_open(LAYOUT_DIALOG_YES_NO); }
