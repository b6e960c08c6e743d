#pragma once
// The game's texts for a test: the build's own language file (English.lng of its resources),
// loaded as the game's start-up loads it, in place of any loaded before. Without it every game
// text reads as a missing string. The caller unloads it (game_text_unload_language).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/core/game_text.h"

// False (with a failure) when the file is missing or refused.
inline bool built_language_load() {
    std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game_text_unload_language();
    set_game_language(0);
    if (bytes.empty() || !load_language_file_bytes(bytes.data(), bytes.size())) {
        ADD_FAILURE() << "the build's English.lng could not be loaded (" << bytes.size() << " bytes)";
        return false;
    }
    return true;
}
