// Writes the packaged scenarios: make_scenarios [--gallery <folder>] [--only <name>]...
// <descriptions> <object folder> <out folder> [workers]. One file per row of the built-in
// table, each from its description; with --gallery a picture of each whole park and its
// preview go into that folder too, and with --only just the rows named are built.
// make_scenarios --play-fixture <folder> [object folder] writes the park a whole game is
// played in into a player's documents folder (objects from the build's resources by default).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/ToolFiles.h"
#include "tools/scenarios/ScenarioBuilder.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--play-fixture") {
        if (argc != 3 && argc != 4) {
            std::fprintf(stderr, "usage: make_scenarios --play-fixture <folder> [object folder]\n");
            return 2;
        }
        std::string error;
        if (!scenario_builder_write_play_fixture(argc == 4 ? argv[3] : PW_RESOURCE_DIR_DEFAULT, argv[2], error)) {
            std::fprintf(stderr, "make_scenarios: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    ScenarioBuildJob job;
    // --gallery <folder> first: a picture of each park there too; --only <name> (more than
    // once) builds only those rows.
    std::vector<std::string> only;
    while (argc >= 3 && (std::string(argv[1]) == "--gallery" || std::string(argv[1]) == "--only")) {
        if (std::string(argv[1]) == "--gallery")
            job.m_Gallery = argv[2];
        else
            only.push_back(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: make_scenarios [--gallery <folder>] [--only <name>]... <descriptions> <object folder> "
                     "<out folder> [workers]\n");
        return 2;
    }
    std::string error;
    if (!tool_read_file(argv[1], job.m_Descriptions, error)) {
        std::fprintf(stderr, "make_scenarios: %s\n", error.c_str());
        return 1;
    }
    job.m_Label = argv[1];
    job.m_ObjectFolder = argv[2];
    job.m_OutFolder = argv[3];
    job.m_Rows = scenario_builtin_rows();
    if (!only.empty()) {
        job.m_Rows = only;
        job.m_Subset = true;
    }
    job.m_Workers = argc == 5 ? std::atoi(argv[4]) : 1;
    if (!scenario_builder_run(job, error)) {
        std::fprintf(stderr, "make_scenarios: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
