#pragma once
// The scenario builder: the first scenario files, built from the default park through game
// commands with their own objectives, cash and loans, and saved by the game's own scenario
// save. Same inputs, same bytes.
#include <cstdint>
#include <string>

// One scenario the builder writes: its file name (".sea") and the park's settings.
struct ScenarioBuild {
    const char* m_FileName;
    const char* m_Details;
    uint8_t m_Category;
    uint8_t m_ObjectiveType;
    uint8_t m_ObjectiveYears;
    uint16_t m_ObjectiveGuests;
    int32_t m_ObjectiveMoney;
    int32_t m_Cash;
    int32_t m_Loan;
};

constexpr int SCENARIO_BUILD_COUNT = 4;
const ScenarioBuild* scenario_builds();

// Writes every scenario into `out_folder`, reading the objects the default park needs from
// `object_folder`. Each file is written whole under a temporary name and then renamed.
// False with the reason in `error`.
bool scenario_builder_write(const std::string& object_folder, const std::string& out_folder, std::string& error);
