/*
 * Swaps the open message bar for a new one and plays a UI sound; each global is checked
 * separately, so a missing layout manager does not stop the sound.
 */
#include "hud/HudMessage.h"

#include "engine/SoundManager.h"
#include "game/core/game_session.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"

namespace {

constexpr int MESSAGE_SOUND_CHANNEL = 0;
constexpr int MESSAGE_SOUND = 39;  // "warning1"

}  // namespace

void HudMessage::Show(const NewsDisplayRecord& record) {
    if (g_HudLayoutManager != nullptr) {
        // Closing comes first: done after the opening, it would take the new bar away too, since
        // it goes by layout type.
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_MESSAGE);
        if (HudLayout* bar = g_HudLayoutManager->OpenMessageWindow(LAYOUT_MESSAGE, record, false))
            bar->PlayAnim("MessageInAnim");
    }
    if (g_GameSession != nullptr && g_GameSession->IsMessageSoundOn())
        if (SoundManager* sounds = SoundManager::GetInstance())
            sounds->PlayUISound(MESSAGE_SOUND_CHANNEL, MESSAGE_SOUND, 1.0f, 0.0f);
}

void HudMessage::Close() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_MESSAGE);
}
