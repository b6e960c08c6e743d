#pragma once
// The fixture of the application manager tests (plain and GL), named after the class: it lives
// in its own namespace, where it hides the class (reached as ::AppManager).

#include <cstdio>

#include "game/core/game_session.h"
#include "hud/AppManager.h"
#include "hud/HudLoadSaveScreen.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"

namespace app_manager_tests {

class AppManager : public HudHarness {
protected:
    static QuickResumeRecord Resume(int32_t kind, const char* name = "park.sv6", uint8_t location = 1) {
        QuickResumeRecord record{};
        record.m_Kind = kind;
        std::snprintf(record.m_Name, sizeof record.m_Name, "%s", name);
        record.m_Found = location;
        return record;
    }
    bool Resuming() const {
        HudLoadSaveScreen* overlay = g_HudResourceManager->GetOverlay();
        return overlay != nullptr && overlay->IsResuming();
    }
    // Active, as the launch makes it, then frames until the start-up dispatch has run (GL mode:
    // the park renderer needs a window).
    bool StartUp() {
        App()->OnDidBecomeActive();
        for (int i = 0; i < 600 && !Hud()->IsHudStarted(); ++i)
            Frames(1);
        return Hud()->IsHudStarted();
    }
};

}  // namespace app_manager_tests
