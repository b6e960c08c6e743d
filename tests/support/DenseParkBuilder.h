#pragma once
// A dense park for measuring the painter, built through game commands only: a map of
// DENSE_PARK_SIZE tiles a side with hills (sloped land) between flat land, small lakes,
// a path on every third row and trees on every third row. Needs the object list to hold
// the generated footpath "TARMAC" and the trees "TG1", "TRF" and "TSH0".

#include <cstdint>
#include <string>
#include <vector>

constexpr int DENSE_PARK_SIZE = 96;

// The generated objects of the build's resource folder that the dense and the default
// parks use.
constexpr const char* DENSE_PARK_OBJECT_FILES[] = {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob", "scgtrees.pob"};

// False when an object is missing or the land or the lakes were refused (logged); paths
// and trees that cannot stand on a tile (a slope, water) are left out.
bool dense_park_build();

// For the painter benchmarks and tests: the game memory pool made, those objects copied
// into `resources` and listed (the extended folder `extended`), the game state cleared and
// the build's generated sprite data loaded from `sprite_data` (kept by the caller while it
// is drawn). False, with a line on stderr, when a step fails.
bool dense_park_set_up_art(const std::string& resources, const std::string& extended,
                           std::vector<uint8_t>& sprite_data);
// The same, then the dense park built.
bool dense_park_set_up(const std::string& resources, const std::string& extended, std::vector<uint8_t>& sprite_data);
