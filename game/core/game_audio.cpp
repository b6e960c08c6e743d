#include "game/core/game_audio.h"

#include "game/core/GameState.h"
#include "game/core/window_update.h"

namespace {

GameAudioView s_View;
int s_ZoomLevel;
int s_ZoomStep;

}  // namespace

void game_audio_init() {
    s_View = GameAudioView{};
    s_ZoomLevel = 0;
    s_ZoomStep = 0;
}

void game_audio_set_view(const GameAudioView& view, int zoom_level, int zoom_step) {
    s_View = view;
    s_ZoomLevel = zoom_level;
    s_ZoomStep = zoom_step;
}

const GameAudioView& game_audio_view() { return s_View; }

int game_audio_view_zoom() { return s_ZoomLevel; }

void game_set_game_audio_suppressed(bool on) {
    uint8_t& restriction = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    restriction = uint8_t(on ? restriction | VIEW_RESTRICTION_AUDIO_SUPPRESSED
                             : restriction & ~VIEW_RESTRICTION_AUDIO_SUPPRESSED);
    views_reset_dirty_state();
}

bool game_is_game_audio_suppressed() {
    return (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_AUDIO_SUPPRESSED) != 0;
}

// No sound plays until the sound control is built: nothing to update.
void update_vehicle_sounds() {}
void game_audio_update_crowd() {}
void game_audio_update_rain() {}
void game_audio_update_title_music() {}

// Nothing is playing yet, so an option change has nothing to stop.
void game_audio_apply_options() {}
void game_audio_stop_all() {}
