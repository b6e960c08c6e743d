// Least bodies until the park files land: no file opens, every step fails cleanly.
#include "game/files/park_load.h"

#include "engine/EngineLog.h"

namespace {

constexpr int FILE_ERROR_NOT_OPEN = -3;

uint32_t s_LoadedVersion;

const ParkFileProvider EMPTY_PROVIDER{};
const ParkFileProvider* s_Provider = &EMPTY_PROVIDER;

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

int scenario_load_begin(const char* name, int location) {
    if (s_Provider->m_ScenarioLoadBegin)
        return s_Provider->m_ScenarioLoadBegin(name, location);
    return refuse_begin("Scenario load", name);
}

int scenario_load_step(int* percent, int* error) {
    if (s_Provider->m_ScenarioLoadStep)
        return s_Provider->m_ScenarioLoadStep(percent, error);
    return no_file_step(percent, error);
}

int editor_load_begin(const char* name, int location) {
    if (s_Provider->m_EditorLoadBegin)
        return s_Provider->m_EditorLoadBegin(name, location);
    return refuse_begin("Editor load", name);
}

int editor_load_step(int* percent, int* error) {
    if (s_Provider->m_EditorLoadStep)
        return s_Provider->m_EditorLoadStep(percent, error);
    return no_file_step(percent, error);
}

int game_load_begin(const char* name, int location) {
    if (s_Provider->m_GameLoadBegin)
        return s_Provider->m_GameLoadBegin(name, location);
    return refuse_begin("Park load", name);
}

int game_load_step(int* percent, int* error) {
    if (s_Provider->m_GameLoadStep)
        return s_Provider->m_GameLoadStep(percent, error);
    return no_file_step(percent, error);
}

int scenario_save_begin(const char* name, int location, bool finished, bool workspace) {
    if (s_Provider->m_ScenarioSaveBegin)
        return s_Provider->m_ScenarioSaveBegin(name, location, finished, workspace);
    return refuse_begin("Scenario save", name);
}

int scenario_save_step(int* percent, int* error) {
    if (s_Provider->m_ScenarioSaveStep)
        return s_Provider->m_ScenarioSaveStep(percent, error);
    return no_file_step(percent, error);
}

int game_save_begin(const char* name, int location) {
    if (s_Provider->m_GameSaveBegin)
        return s_Provider->m_GameSaveBegin(name, location);
    return refuse_begin("Park save", name);
}

int game_save_step(int* percent, int* error) {
    if (s_Provider->m_GameSaveStep)
        return s_Provider->m_GameSaveStep(percent, error);
    return no_file_step(percent, error);
}

void file_abort() {
    if (s_Provider->m_Abort)
        s_Provider->m_Abort();
}

bool game_load_was_qds() { return s_Provider->m_GameLoadWasQds ? s_Provider->m_GameLoadWasQds() : false; }

uint32_t file_loaded_version() { return s_LoadedVersion; }
void file_set_loaded_version(uint32_t version) { s_LoadedVersion = version; }

void rides_recount_queues() {}
void scenario_fixup_oasis() {}
void scenario_fixup_castle() {}

int file_entry_list_peak_count() { return 0; }

void park_file_provider_set(const ParkFileProvider* provider) { s_Provider = provider ? provider : &EMPTY_PROVIDER; }

const ParkFileProvider& park_file_provider() { return *s_Provider; }
