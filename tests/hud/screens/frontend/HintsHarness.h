#pragma once
// The HUD harness for the hint panels: the start-up overlay gone, the game counted as
// initialised (so the resource manager's rule may open a loading hint), and the hints' own
// fades in the object animations with their designed lengths, so a fast dismissal can be told
// from a slow one by when the panel is gone.

#include "engine/DataObjectAnimSet.h"
#include "game/core/game_config.h"
#include "game/core/game_session.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/support/HudHarness.h"

class HintsHarness : public HudHarness {
protected:
    static constexpr float HINT_OUT_SECONDS = 0.4f;
    static constexpr float HINT_OUT_FAST_SECONDS = 0.12f;

    void SetUp() override {
        HudHarness::SetUp();
        AddFade("HintOutAnim", 1.0f, 0.0f, HINT_OUT_SECONDS);
        AddFade("HintOutFastAnim", 1.0f, 0.0f, HINT_OUT_FAST_SECONDS);
        AddFade("TutorialHintInAnim", 0.0f, 1.0f, 0.25f);
        Hud()->GetResourceManager()->OnGameEvent(2);  // the start-up overlay goes
        Frames(1);
        // The options read, as at the end of start-up (no options file yet: the defaults).
        game_config_load_bytes(nullptr, 0);
        m_Session->SetSoundOn(true);
        m_Session->SetButtonSoundOn(true);
    }
    void AddFade(const char* name, float from, float to, float seconds) {
        HXObjectAnim* anim = Resources().m_Anims.AddAnim(name, 0);
        if (anim == nullptr)
            return;
        HXObjectAnimState* start = anim->AddState(TWEEN_LINEAR, 0.0f);
        start->m_SetMask = ANIM_SET_ALPHA;
        start->m_Alpha = from;
        anim->AddState(TWEEN_LINEAR, seconds)->m_Alpha = to;
    }
    HudResourceManager* ResourcesManager() const { return Hud()->GetResourceManager(); }
};
