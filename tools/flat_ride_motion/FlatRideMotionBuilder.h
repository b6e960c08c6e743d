#pragma once
// Builds the flat-ride motion tables from a few motion primitives (a sine swing cycle,
// eased spin-up and run-down, dwells, ramps, oscillations) and writes them as the C++
// source the game compiles under the names of game/rides/flat_ride_tables.h. Integer
// arithmetic only (no libm), so every machine derives the same bytes; the builder checks
// each table's length, range and chaining and refuses to write tables that break them.
#include <cstdint>
#include <string>
#include <vector>

struct FlatMotionBuild {
    // FLAT_MOTION_TABLE_COUNT tables without their end marks; a two-axis table holds its
    // pitch and bank pairs one after the other.
    std::vector<std::vector<uint8_t>> m_Tables;
};

bool flat_ride_motion_build(FlatMotionBuild& out, std::string& error);
std::string flat_ride_motion_source_text(const FlatMotionBuild& data);
// Builds and writes to `path` through the atomic writer; an unchanged file is left alone.
bool flat_ride_motion_write(const std::string& path, std::string& error);

// Sine of `phase` (65536 a full turn) with 30 fraction bits.
int64_t flat_motion_sine(int64_t phase);
