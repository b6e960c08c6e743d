#include "hud/HudSocialManager.h"

#include "engine/HelixEngine.h"

HudSocialManager* g_HudSocialManager = nullptr;

namespace {

struct AchievementRow {
    const char* m_Key;
    const char* m_Identifier;
};

constexpr AchievementRow ACHIEVEMENT_ROWS[HudSocialManager::ACHIEVEMENTS] = {
    {"CompletePelmite", "vlkcag_complete_pelmite"},   {"CompleteEmerald", "vlkcag_complete_emerald"},
    {"CompleteRuby", "vlkcag_complete_ruby"},         {"CompleteSapphire", "vlkcag_complete_sapphire"},
    {"CompleteAmethyst", "vlkcag_complete_amethyst"}, {"CompleteCoral", "vlkcag_complete_coral"},
    {"CompleteIvory", "vlkcag_complete_ivory"},       {"CompleteBronze", "vlkcag_complete_bronze"},
    {"CompleteSilver", "vlkcag_complete_silver"},     {"CompleteGold", "vlkcag_complete_gold"},
    {"CompleteBonus", "vlkcag_complete_bonus"},
};

}  // namespace

HudSocialManager::HudSocialManager() {
    g_HudSocialManager = this;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    engine->SetExternalSocialHandler(this);
    // The identifier goes to platform identifiers 1 and 3, where the game centre looks.
    for (int i = 0; i < ACHIEVEMENTS; ++i)
        engine->SocialAddAchievement(i, ACHIEVEMENT_ROWS[i].m_Key, ACHIEVEMENT_ROWS[i].m_Identifier,
                                     ACHIEVEMENT_ROWS[i].m_Identifier, "", "");
}

HudSocialManager::~HudSocialManager() {
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->ClearExternalSocialHandler();
    if (g_HudSocialManager == this)
        g_HudSocialManager = nullptr;
}

void HudSocialManager::UnlockAchievement(unsigned index) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (index < unsigned(ACHIEVEMENTS) && engine != nullptr)
        engine->SocialUnlockAchievement(int(index));
}

const char* HudSocialManager::Key(int index) {
    return index >= 0 && index < ACHIEVEMENTS ? ACHIEVEMENT_ROWS[index].m_Key : "";
}

const char* HudSocialManager::Identifier(int index) {
    return index >= 0 && index < ACHIEVEMENTS ? ACHIEVEMENT_ROWS[index].m_Identifier : "";
}
