#pragma once
// The fixture of the load/save overlay tests (plain and GL): the harness without its start-up
// overlay, the status record to write progress into, and a view's turn.

#include <cmath>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"

namespace load_save_tests {

class HudLoadSave : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        // The start-up overlay goes: these tests make their own.
        g_HudResourceManager->OnGameEvent(2);
    }
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    int Layer(GUIObject* o) const { return Engine()->GetGUIObjectLayer(o); }
    static float Rotation(GUIView* v) {
        // The local transform's first row: (cos a, sin a).
        const MthMatrix* m = v->GetLocalTransform();
        return std::atan2(m->m[1], m->m[0]);
    }
};

}  // namespace load_save_tests
