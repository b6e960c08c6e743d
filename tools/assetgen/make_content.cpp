// make_content: draws the game's own images and writes the sprite data file.
//   make_content OUTPUT
#include <cstdio>
#include <string>

#include "engine/EngineLog.h"
#include "tools/assetgen/ContentImages.h"

namespace {

void print_line(void*, const char* line) { std::fprintf(stderr, "make_content: %s\n", line); }

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_content OUTPUT\n");
        return 2;
    }
    SpriteDataWriter writer;
    std::string error;
    if (!content_build_sprite_data(writer, &error)) {
        std::fprintf(stderr, "make_content: %s\n", error.c_str());
        return 1;
    }
    if (!writer.WriteFile(argv[1])) {
        std::fprintf(stderr, "make_content: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
