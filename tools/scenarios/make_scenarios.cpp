// Writes the first scenario files: make_scenarios <object folder> <out folder>.
#include <cstdio>
#include <string>

#include "tools/scenarios/ScenarioBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_scenarios <object folder> <out folder>\n");
        return 2;
    }
    std::string error;
    if (!scenario_builder_write(argv[1], argv[2], error)) {
        std::fprintf(stderr, "make_scenarios: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
