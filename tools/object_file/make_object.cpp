// make_object: writes object files.
//   make_object FOLDER                      the project's own objects, one of each type
//   make_object FILE TYPE IDENTIFIER [NAME]  one object of type 0 to 10 with placeholder images
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "tools/common/ToolArgs.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

// No engine opens the log's gate here: the writer's reasons go to stderr.
void print_line(void*, const char* line) { std::fprintf(stderr, "make_object: %s\n", line); }

int usage() {
    std::fprintf(stderr, "usage: make_object FOLDER\n       make_object FILE TYPE IDENTIFIER [NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc >= 2 && !tool_args_are_files(2, argv))
        return usage();
    if (argc == 2) {
        for (const ObjectFileWriter& object : object_file_standard_set()) {
            const std::string path = std::string(argv[1]) + "/" + object_file_name(object.FinalHeader());
            if (!object.WriteFile(path)) {
                std::fprintf(stderr, "make_object: %s could not be written\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (argc != 4 && argc != 5)
        return usage();
    char* end = nullptr;
    const long type = std::strtol(argv[2], &end, 10);
    if (!end || *end || type < 0 || type >= OBJECT_TYPE_COUNT || !argv[3][0] || std::string(argv[3]).size() > 8)
        return usage();
    const ObjectFileWriter object(int(type), argv[3], argc == 5 ? argv[4] : argv[3]);
    if (!object.WriteFile(argv[1])) {
        std::fprintf(stderr, "make_object: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
