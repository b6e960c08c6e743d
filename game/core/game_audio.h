#pragma once
// Game sound control: which park sounds are heard and how. Only what the start-up
// steps and the frame tick call is declared so far; each body is the least one and
// keeps no channel.
#include <cstdint>

// The view area the sounds follow, in view pixels.
struct GameAudioView {
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Width;
    int32_t m_Height;
};

// Resets every sound state (start-up).
void game_audio_init();
// Stops every game sound and the ride music (mode changes, loads).
void game_audio_stop_all();
// Stores the view area and zoom the sounds follow (listener placement, each tick).
void game_audio_set_view(const GameAudioView& view, int zoom_level, int zoom_step);
// The area and zoom stored by the last game_audio_set_view.
const GameAudioView& game_audio_view();
int game_audio_view_zoom();

// While front-end screens cover the park: sets or clears VIEW_RESTRICTION_AUDIO_SUPPRESSED
// of the game state's view-restriction byte (game sounds fall silent, the painters
// leave entrances out) and redraws every view. Not an option of the file.
void game_set_game_audio_suppressed(bool on);
bool game_is_game_audio_suppressed();

// After an option change: sound off stops ambient, vehicle, effect and crowd sounds;
// music or sound off stops ride music and the title tune.
void game_audio_apply_options();

// Per-tick and per-frame sound upkeep.
void update_vehicle_sounds();
void game_audio_update_crowd();
void game_audio_update_rain();
void game_audio_update_title_music();
