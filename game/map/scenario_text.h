#pragma once
// Scenario texts (object type 10): a scenario's name, its park's name and its details,
// as three string tables. The record: game/map/plugin_types.h.
#include <cstddef>
#include <cstdint>

void scenario_text_object_load(uint8_t* data, uint32_t length, int slot);
void scenario_text_object_unload(uint8_t* data, uint32_t length, int slot);
// With the text request: the details (third text) formatted into the buffer.
void scenario_text_object_paint_preview(uint8_t* data, uint32_t length, bool text_request, char* text,
                                        size_t text_length);

// The texts of the loaded scenario text object (slot 0 of type 10), as a park start
// takes them: the scenario name (64 bytes), the park name and the details (256 bytes),
// each formatted into its buffer and ending within it. 1, or 0 (buffers untouched) when
// no scenario text is loaded and in use.
int scenario_text_get_loaded(char* scenario_name, size_t name_size, char* park_name, size_t park_name_size,
                             char* details, size_t details_size);
