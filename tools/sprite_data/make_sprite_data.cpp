// make_sprite_data: writes the game's sprite data file.
//   make_sprite_data OUTPUT
#include <cstdio>

#include "tools/sprite_data/SpriteDataWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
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
