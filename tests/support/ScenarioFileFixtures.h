#pragma once
// Small scenario and saved-park files for the list tests, made by the project's own
// chunk code: a scenario with a given info record, and a saved park that only carries
// the name of the scenario it was started from.
#include <cstdint>
#include <string>

#include "game/files/park_file.h"

// Header and info chunks, then the checksum word.
std::string scenario_fixture_file(const ParkFileInfo& info);
// An info record with the name, category and stage byte (no text object).
ParkFileInfo scenario_fixture_info(const char* name, uint8_t category, uint8_t stage);
// A short-form saved park whose state holds the key: the name, its end, then the folder
// marker (0x80 + folder, a space, 0x16); a folder of -1 leaves the marker out.
std::string scenario_fixture_saved_park(const std::string& scenario_name, int folder);
