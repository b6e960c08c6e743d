#pragma once
// What the object manager's own files share (plugin.cpp, plugin_park.cpp).
#include <cstdint>

#include "game/map/plugin.h"

// Position of (type, slot) in the 721 slots, -1 outside.
int plugin_position(int type, int slot);
// The type and slot of a position 0 to 720.
void plugin_position_to_slot(int position, int* type, int* slot);

// Puts data already checked into a free slot, as plugin_load does (type-7 copy, header
// record, research bit); the slot owns the data afterwards.
void plugin_install_in_slot(int type, int slot, uint8_t* data, uint32_t length, const ObjectHeader& header);
// The first free slot of a type, -1 when none.
int plugin_first_free_slot(int type);
// Checks decoded data as a load does: checksum (with its log line), structure and the
// type's validation; the image count goes to *images. PLUGIN_ERROR_* result.
int plugin_check_data(const ObjectHeader& file_header, const uint8_t* data, uint32_t length, uint32_t* images,
                      bool quiet);
