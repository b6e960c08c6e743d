// make_text_tables: builds the language files, the HUD text table and the header of
// text id constants from the text sources.
//   make_text_tables SOURCE_DIR RESOURCE_DIR HEADER
#include <cstdio>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "tools/text_tables/TextTables.h"

namespace {

// No engine opens the log's gate here: the writer's reasons go to stderr.
void print_line(void*, const char* line) { std::fprintf(stderr, "make_text_tables: %s\n", line); }

}  // namespace

int main(int argc, char** argv) {
    engine_log_add_listener(print_line, nullptr);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_text_tables SOURCE_DIR RESOURCE_DIR HEADER\n");
        return 2;
    }
    std::string error;
    std::vector<std::string> notes;
    if (!build_text_tables(argv[1], argv[2], argv[3], error, notes)) {
        std::fprintf(stderr, "make_text_tables: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& note : notes)
        std::printf("%s\n", note.c_str());
    return 0;
}
