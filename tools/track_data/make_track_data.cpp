// make_track_data: writes the game's track tables and vehicle motion data as C++ source.
//   make_track_data OUTPUT.cpp
#include <cstdio>
#include <string>

#include "engine/EngineLog.h"
#include "tools/common/ToolArgs.h"
#include "tools/track_data/TrackDataWriter.h"

namespace {

// No engine opens the log's gate here: the writer's reasons go to stderr.
void print_line(void*, const char* line) { std::fprintf(stderr, "make_track_data: %s\n", line); }

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc != 2 || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_track_data OUTPUT.cpp\n");
        return 2;
    }
    std::string error;
    if (!track_data_write(argv[1], error)) {
        std::fprintf(stderr, "make_track_data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
