// Writes the game's sound effects into a folder: make_sounds <folder> [table]. The table
// defaults to the source tree's sounds.txt. Files whose bytes are unchanged are left alone;
// a refused table writes nothing.
#include <cstdio>
#include <string>

#include "tools/common/ToolArgs.h"
#include "tools/soundgen/SoundEffects.h"

int main(int argc, char** argv) {
    if ((argc != 2 && argc != 3) || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_sounds <folder> [table]\n");
        return 2;
    }
    const std::string table = argc == 3 ? argv[2] : PW_SOUND_TABLE;
    std::string error;
    int written = 0;
    if (!soundgen_make_effects(table, argv[1], error, &written)) {
        std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
