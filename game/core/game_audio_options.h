#pragma once
// Game sound control as the options reach it.
#include <cstdint>

// After an option change: sound off stops ambient, vehicle, effect and crowd sounds;
// music or sound off stops ride music and the title tune.
void game_audio_apply_options();
