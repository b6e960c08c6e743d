// Writes a small saved park for the runs of the game that open one: the file is made by the
// build, never kept in the source tree.
#include <cstdio>
#include <string>

#include "game/files/park_file.h"
#include "platform/host/AtomicFile.h"
#include "tests/support/ParkFileFixtures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: park_fixture_writer FILE\n");
        return 2;
    }
    const std::string bytes = park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0);
    std::string error;
    if (bytes.empty() || !write_file_atomic(argv[1], bytes.data(), bytes.size(), &error)) {
        std::fprintf(stderr, "park_fixture_writer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
