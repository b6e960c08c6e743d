/*
 * Links the game's achievements to the engine and to the host's game centre from one table. The
 * constructor hands the game centre two callbacks, one for the descriptions and one for the
 * banner, then adds each row to the engine; the destructor withdraws the callbacks and the
 * handler. A row's position is the achievement's number throughout, for unlocking as well as for
 * its title.
 */
#include "hud/HudSocialManager.h"

#include <string>
#include <vector>

#include "engine/HelixEngine.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/host/HostGameCentre.h"

HudSocialManager* g_HudSocialManager = nullptr;

namespace {

struct AchievementRow {
    const char* m_Key;
    const char* m_Identifier;
};

// Moving a row changes both its number and its title. A row too many does not compile, but a
// missing one would leave null strings at the end.
constexpr AchievementRow ACHIEVEMENT_ROWS[HudSocialManager::ACHIEVEMENTS] = {
    {"CompletePelmite", "vlkcag_complete_pelmite"},   {"CompleteEmerald", "vlkcag_complete_emerald"},
    {"CompleteRuby", "vlkcag_complete_ruby"},         {"CompleteSapphire", "vlkcag_complete_sapphire"},
    {"CompleteAmethyst", "vlkcag_complete_amethyst"}, {"CompleteCoral", "vlkcag_complete_coral"},
    {"CompleteIvory", "vlkcag_complete_ivory"},       {"CompleteBronze", "vlkcag_complete_bronze"},
    {"CompleteSilver", "vlkcag_complete_silver"},     {"CompleteGold", "vlkcag_complete_gold"},
    {"CompleteBonus", "vlkcag_complete_bonus"},
};

constexpr float BANNER_SECONDS = 4.0f;

// Each achievement is a scenario group completed: its title is the group's name.
std::vector<host::GameCentreDescription> achievement_descriptions() {
    // Texts are looked up at each call, so they follow the table in use then; row 3 takes
    // "HUD_SCENARIOGROUP3".
    std::vector<host::GameCentreDescription> list;
    for (int i = 0; i < HudSocialManager::ACHIEVEMENTS; ++i)
        list.push_back({ACHIEVEMENT_ROWS[i].m_Identifier, hud_text(("HUD_SCENARIOGROUP" + std::to_string(i)).c_str())});
    return list;
}

// The local game centre's banner as a notice in the game's window.
void show_banner(const std::string& title, const std::string& message) {
    if (g_HudManager != nullptr)
        g_HudManager->ShowNotice((title + "\n" + message).c_str(), BANNER_SECONDS);
}

}  // namespace

HudSocialManager::HudSocialManager() {
    g_HudSocialManager = this;
    // Done before the engine check, so the callbacks are set even when there is no engine.
    host::game_centre_set_game(achievement_descriptions, show_banner);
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
    host::game_centre_set_game(nullptr, nullptr);
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->ClearExternalSocialHandler();
    if (g_HudSocialManager == this)
        g_HudSocialManager = nullptr;
}

void HudSocialManager::UnlockAchievement(unsigned index) {
    HelixEngine* engine = HelixEngine::GetInstance();
    // The index is unsigned, so a -1 passed in becomes a huge number and fails this one range
    // test.
    if (index < unsigned(ACHIEVEMENTS) && engine != nullptr)
        engine->SocialUnlockAchievement(int(index));
}

const char* HudSocialManager::Key(int index) {
    // Out of range gives an empty string and not null, so the result can be used as text
    // unchecked.
    return index >= 0 && index < ACHIEVEMENTS ? ACHIEVEMENT_ROWS[index].m_Key : "";
}

const char* HudSocialManager::Identifier(int index) {
    return index >= 0 && index < ACHIEVEMENTS ? ACHIEVEMENT_ROWS[index].m_Identifier : "";
}
