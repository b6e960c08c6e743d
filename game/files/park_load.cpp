// Least bodies until the park files land: no file opens, every step fails cleanly.
#include "game/files/park_load.h"

#include "engine/EngineLog.h"

namespace {

constexpr int FILE_ERROR_NOT_OPEN = -3;

uint32_t s_LoadedVersion;

int refuse_begin(const char* what, const char* name) {
    engine_log("%s: park files are not built yet, \"%s\" not opened", what, name ? name : "");
    return 0;
}

int no_file_step(int* percent, int* error) {
    if (percent)
        *percent = 0;
    if (error)
        *error = FILE_ERROR_NOT_OPEN;
    return 0;
}

}  // namespace

int scenario_load_begin(const char* name, int) { return refuse_begin("Scenario load", name); }
int scenario_load_step(int* percent, int* error) { return no_file_step(percent, error); }
int editor_load_begin(const char* name, int) { return refuse_begin("Editor load", name); }
int editor_load_step(int* percent, int* error) { return no_file_step(percent, error); }
int game_load_begin(const char* name, int) { return refuse_begin("Park load", name); }
int game_load_step(int* percent, int* error) { return no_file_step(percent, error); }
int scenario_save_begin(const char* name, int, bool, bool) { return refuse_begin("Scenario save", name); }
int scenario_save_step(int* percent, int* error) { return no_file_step(percent, error); }
int game_save_begin(const char* name, int) { return refuse_begin("Park save", name); }
int game_save_step(int* percent, int* error) { return no_file_step(percent, error); }
void file_abort() {}

uint32_t file_loaded_version() { return s_LoadedVersion; }
void file_set_loaded_version(uint32_t version) { s_LoadedVersion = version; }

void rides_recount_queues() {}
void scenario_fixup_oasis() {}
void scenario_fixup_castle() {}
void qds_delete_all() {}
