#include "tools/scenarios/ScenarioBuilder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_memory.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/plugin.h"
#include "tools/common/ToolFiles.h"

namespace {

// The stored form of a packaged scenario: scrambled under its own name, as the reader expects.
bool scramble_as(const std::string& plain_path, const char* name, const std::string& out_path, std::string& error) {
    std::string bytes;
    if (!tool_read_file(plain_path, bytes, error))
        return false;
    filer_scramble(name, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return tool_write_if_changed(out_path, bytes, error);
}

// The first three rows of the first group and one park of the user category. Objective
// types: 1 guests by a year, 2 park value by a year, 4 monthly ride income.
const ScenarioBuild BUILDS[SCENARIO_BUILD_COUNT] = {
    {"Amber Fair.sea", "A quiet field by a lake. Draw the crowds.", 0, 1, 2, 400, 0, 10000, 5000},
    {"Birch Heights.sea", "Hills and trees. Make the park worth something.", 0, 2, 3, 0, 50000, 20000, 10000},
    {"Cobalt Square.sea", "A small square with big ambitions.", 0, 4, 0, 0, 6000, 30000, 20000},
    {"Sandbox Meadow.sea", "A park of your own, with no debt to pay.", 4, 1, 3, 600, 0, 50000, 0},
};

bool build_one(const ScenarioBuild& b, const std::string& scratch, const std::string& out_folder, std::string& error) {
    // Every file starts from the same empty park (state, sprite pool, rides, finance), so a
    // file's bytes never depend on the one built before it and the load's checks pass.
    park_file_reset_to_empty_park();
    if (!default_park_build()) {
        error = std::string("the default park could not be built: ") + default_park_failure_reason();
        return false;
    }
    ParkState& p = g_GameState.m_Park;
    p.m_Finance.m_Cash = b.m_Cash;
    p.m_Finance.m_Loan = b.m_Loan;
    finance_rescramble_cash();
    finance_update_cash_check();
    p.m_ObjectiveOutcome = int32_t(0x80000000u);
    p.m_ObjectiveType = b.m_ObjectiveType;
    p.m_ObjectiveYears = b.m_ObjectiveYears;
    p.m_ObjectiveGuests = b.m_ObjectiveGuests;
    p.m_ObjectiveMoney = b.m_ObjectiveMoney;
    p.m_Mode.m_EditorStage = 0xFF;
    g_EditorSession.m_Category = b.m_Category;
    char name[sizeof(p.m_ScenarioName)] = {};
    std::snprintf(name, sizeof(name), "%s", b.m_FileName);
    for (char* c = name; *c; ++c)
        if (*c == '.')
            *c = 0;
    std::snprintf(p.m_ScenarioName, sizeof(p.m_ScenarioName), "%s", name);
    std::snprintf(p.m_ScenarioDetails, sizeof(p.m_ScenarioDetails), "%s", b.m_Details);
    if (!scenario_save_begin(b.m_FileName, FILER_PATH_DOCUMENTS, true, false)) {
        error = std::string("the save of \"") + b.m_FileName + "\" could not start";
        return false;
    }
    int percent = 0, code = 0, steps = 0;
    int result = 0;
    while ((result = scenario_save_step(&percent, &code)) == 0 && ++steps < 100000) {
    }
    if (result != 1 || code != 0) {
        error = std::string("the save of \"") + b.m_FileName + "\" failed";
        return false;
    }
    return scramble_as(scratch + "/" + b.m_FileName, b.m_FileName, out_folder + "/" + b.m_FileName, error);
}

}  // namespace

const ScenarioBuild* scenario_builds() { return BUILDS; }

bool scenario_builder_write(const std::string& object_folder, const std::string& out_folder, std::string& error) {
    cGame_Utils_Memory::Create();
    filer_set_search_path(FILER_PATH_RESOURCES, object_folder.c_str());
    // The object list's cache goes to a scratch folder, not into the shipped folder.
    const std::string scratch = out_folder + "/scenario_build.tmp";
    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);
    filer_set_search_path(FILER_PATH_EXTENDED, scratch.c_str());
    // The saves land in the scratch folder as plain files and go out scrambled.
    filer_set_search_path(FILER_PATH_DOCUMENTS, scratch.c_str());
    plugin_data_init();
    bool ok = true;
    if (!plugin_list_load_cache()) {
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
    }
    for (const ScenarioBuild& b : BUILDS)
        if (!build_one(b, scratch, out_folder, error)) {
            ok = false;
            break;
        }
    plugin_data_init();
    filer_destroy();
    cGame_Utils_Memory::Destroy();
    std::filesystem::remove_all(scratch, ec);
    return ok;
}
