// Writes the game's music into a folder: make_music <folder> [seconds] [table]. Seconds 0
// renders every track at its full length; a test build asks for a few seconds a track.
// Files whose bytes are unchanged are left alone; a refused table writes nothing.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tools/common/ToolArgs.h"
#include "tools/soundgen/MusicComposer.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4 || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_music <folder> [seconds] [table]\n");
        return 2;
    }
    const int seconds = argc >= 3 ? std::atoi(argv[2]) : 0;
    const std::string table = argc == 4 ? argv[3] : PW_MUSIC_TABLE;
    const unsigned cores = std::thread::hardware_concurrency();
    const int jobs = cores == 0 ? 2 : (cores > 8 ? 8 : int(cores));
    std::string error;
    int written = 0;
    if (!music_make_all(table, argv[1], seconds, jobs, error, &written)) {
        std::fprintf(stderr, "make_music: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
