// Least body until game sound control lands: nothing is playing, so nothing stops.
#include "game/core/game_audio_options.h"

void game_audio_apply_options() {}
