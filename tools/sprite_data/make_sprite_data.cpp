// make_sprite_data: writes the game's sprite data file.
//   make_sprite_data OUTPUT
#include <cstdio>

#include "engine/EngineLog.h"
#include "tools/common/ToolArgs.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

// No engine opens the log's gate here: the writer's reasons go to stderr.
void print_line(void*, const char* line) { std::fprintf(stderr, "make_sprite_data: %s\n", line); }

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc != 2 || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_sprite_data OUTPUT\n");
        return 2;
    }
    SpriteDataWriter writer;
    sprite_data_add_standard_images(writer);
    if (!writer.WriteFile(argv[1])) {
        std::fprintf(stderr, "make_sprite_data: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
