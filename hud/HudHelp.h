#pragma once
// The help pop-ups, as far as the layout manager and the help box reach them: the open pop-up
// is hidden when the pad grabs a window, after its lifetime or at a touch. The long-press help
// and its table come with the help pop-ups; this is the least form until then. Published in
// g_HudHelp while one exists.

#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/IExternalObject.h"

class HudHelp;
inline HudHelp* g_HudHelp = nullptr;

class HudHelp : public IExternalObject {
public:
    HudHelp() { g_HudHelp = this; }
    ~HudHelp() override {
        if (g_HudHelp == this)
            g_HudHelp = nullptr;
    }
    HudHelp(const HudHelp&) = delete;
    HudHelp& operator=(const HudHelp&) = delete;

    // The open help box fades out.
    void HideHelpPopup() {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->CloseLayoutsOfTypeWithAnim(LAYOUT_HELP_BOX, "AlphaOutAnim");
    }
};
