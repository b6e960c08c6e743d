#pragma once
// The game's side of achievements: registers itself as the engine's social handler and the
// game's eleven achievements (one per scenario group, the bonus group last) with the
// achievement manager, and unlocks one when the game reports its group completed. The HUD
// manager makes it and deletes it; one exists at a time.

#include "hud/IExternalObject.h"

class HudSocialManager : public IExternalObject {
public:
    static constexpr int ACHIEVEMENTS = 11;

    static HudSocialManager* Create() { return new HudSocialManager(); }
    // Gives the social handler up.
    ~HudSocialManager() override;

    // Achievements 0 to 10, in full, with the banner; other indices do nothing.
    void UnlockAchievement(unsigned index);

    // The achievement's name in the data file and its game centre identifier.
    static const char* Key(int index);
    static const char* Identifier(int index);

private:
    HudSocialManager();
};

extern HudSocialManager* g_HudSocialManager;
