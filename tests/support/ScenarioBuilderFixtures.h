#pragma once
// Scenario files for the tests of the session and the front end, written by the scenario builder once per test
// program into a folder kept for the run: its four files ("Amber Fair.sea", "Birch
// Heights.sea", "Cobalt Square.sea" in group 0, "Sandbox Meadow.sea" in category 4) and copies
// of "Amber Fair.sea" stored under other built-in names (a copy is read back through the
// file layer's descrambling handle and scrambled again under its new name). The builder resets
// the file layer, so the folder is made before a harness starts (SetUpTestSuite), never in a
// test. Tests copy the files they want into a resource folder of their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/files/filer.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/plugin.h"
#include "tests/support/TempDir.h"
#include "tools/scenarios/ScenarioBuilder.h"

// Built-in names the copies take: the fourth of group 0 (locked at the start) and the head of
// the bonus group 10.
inline constexpr const char* SCENARIO_FIXTURE_LOCKED = "Dune Springs.sea";
inline constexpr const char* SCENARIO_FIXTURE_BONUS = "quandle park.sea";

class ScenarioFixtureFolder {
public:
    // The folder, written at the first call; "" (with a failure) when the builder failed.
    static const std::string& Path() {
        static const std::string path = Write();
        return path;
    }

    // Copies the named files of the folder into `to`; false (with a failure) for one missing.
    static bool CopyInto(const std::string& to, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::error_code ec;
            std::filesystem::copy_file(Path() + "/" + name, to + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                ADD_FAILURE() << "no fixture \"" << name << "\": " << ec.message();
                return false;
            }
        }
        return true;
    }

    // A completion record for a listed scenario file of a folder, with its outcome (the company
    // value), time and winner; relink the list afterwards (scenario_list_link_records).
    static ScenarioRecord* AddRecord(const std::string& file, int folder, int32_t outcome = 100000, uint64_t time = 0,
                                     const char* winner = "") {
        std::string key(RECORDS_KEY_BYTES, '\0');
        key.replace(0, file.size(), file);
        key[file.size() + 1] = char(0x80 | folder);
        key[file.size() + 2] = ' ';
        key[file.size() + 3] = 0x16;
        records_add(key.data());
        ScenarioRecord* record = records_get(records_count() - 1);
        record->m_Outcome = outcome;
        record->m_CompletionTime = time;
        std::snprintf(record->m_WinnerName, sizeof record->m_WinnerName, "%s", winner);
        return record;
    }

private:
    static std::string Write() {
        static TempDir s_Objects;
        static TempDir s_Folder;
        game_state_clear();
        // The build's objects and its sprite data (for the previews).
        std::ifstream manifest(std::string(PW_RESOURCE_DIR_DEFAULT) + "/objects.manifest");
        std::vector<std::string> names = {"g1.dat"};
        for (std::string name; std::getline(manifest, name);)
            if (!name.empty())
                names.push_back(name);
        for (const std::string& name : names) {
            std::error_code ec;
            std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name, s_Objects.Path() + "/" + name,
                                       ec);
        }
        std::string error;
        const bool built = scenario_builder_write(s_Objects.Path(), s_Folder.Path(), error);
        bool copied = built;
        if (built) {
            filer_set_search_path(FILER_PATH_RESOURCES, s_Folder.Path().c_str());
            for (const char* name : {SCENARIO_FIXTURE_LOCKED, SCENARIO_FIXTURE_BONUS})
                copied = copied && Rescramble("Amber Fair.sea", name, s_Folder.Path());
        }
        records_clear();
        plugin_data_init();
        filer_destroy();
        game_state_clear();
        if (!built || !copied) {
            ADD_FAILURE() << "the scenario fixtures could not be written: " << error;
            return "";
        }
        return s_Folder.Path();
    }

    // The plain bytes as the game reads them, scrambled again under the new name.
    static bool Rescramble(const char* from, const char* to, const std::string& folder) {
        FilerHandle* file = filer_open_read(from, FILER_PATH_RESOURCES, true);
        if (file == nullptr)
            return false;
        filer_load_to_memory(file);
        filer_set_scrambled(file);
        const int32_t size = filer_size(file);
        std::string bytes(size_t(size > 0 ? size : 0), '\0');
        const bool read = size > 0 && filer_read(file, uint32_t(size), bytes.data()) == size;
        filer_close(file);
        if (!read)
            return false;
        filer_scramble(to, reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
        return write_file(folder + "/" + to, bytes);
    }

    static bool write_file(const std::string& path, const std::string& bytes) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr)
            return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        return std::fclose(out) == 0 && ok;
    }
};
