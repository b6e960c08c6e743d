#pragma once
// The HUD's side of the achievements service, as far as HudManager and the game bridge reach
// it. The local achievements come with the platform services; this is the least form until
// then (unlocks are logged).

#include "engine/EngineLog.h"

class HudSocialManager {
public:
    static constexpr int ACHIEVEMENTS = 11;

    static HudSocialManager* Create() { return new HudSocialManager(); }
    HudSocialManager(const HudSocialManager&) = delete;
    HudSocialManager& operator=(const HudSocialManager&) = delete;
    virtual ~HudSocialManager() = default;

    // Achievements 0 to 10; others are refused with a line.
    void UnlockAchievement(int index) {
        if (index < 0 || index >= ACHIEVEMENTS) {
            engine_log("HudSocialManager: no achievement %d", index);
            return;
        }
        engine_log("HudSocialManager: achievement %d unlocked", index);
    }

private:
    HudSocialManager() = default;
};
