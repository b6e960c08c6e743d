#pragma once
// Park files for tests, made by the project's own code: the smallest files the received-
// file checks accept, the checksum fixed after an edit, the packaged-scenario form of a
// written scenario, and the stepwise loads and saves run to their end.
#include <cstdint>
#include <string>

// A header chunk of the kind (and for scenarios an info chunk with the stage byte), then
// the checksum word; `version` in the header tells such files apart.
std::string park_file_fixture_minimal(uint8_t kind, uint8_t stage, uint32_t version = 0);
// The sum of every byte but the last four.
uint32_t park_file_fixture_sum(const std::string& bytes);
// The last four bytes become the sum plus `extra`.
void park_file_fixture_set_checksum(std::string& bytes, uint32_t extra);
// Writes the scrambled form of `plain` as `sea_name` into `folder`, the way packaged
// scenarios ship: loading it from the resources folder gives `plain` back.
bool park_file_fixture_write_sea(const std::string& folder, const std::string& sea_name, const std::string& plain);

// Runs a step function until it reports its last step or an error: the step's result
// (1 done, 0 failed) with the error word in *error.
int park_file_fixture_run(int (*step)(int*, int*), int* error, int limit = 100000);
