// make_flat_ride_motion: writes the flat-ride motion tables as C++ source.
//   make_flat_ride_motion OUTPUT.cpp
#include <cstdio>
#include <string>

#include "tools/common/ToolArgs.h"
#include "tools/flat_ride_motion/FlatRideMotionBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2 || !tool_args_are_files(argc, argv)) {
        std::fprintf(stderr, "usage: make_flat_ride_motion OUTPUT.cpp\n");
        return 2;
    }
    std::string error;
    if (!flat_ride_motion_write(argv[1], error)) {
        std::fprintf(stderr, "make_flat_ride_motion: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
