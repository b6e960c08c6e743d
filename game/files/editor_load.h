#pragma once
// What a file opened in the scenario editor becomes: everything but a workspace loses
// its rides, track, ride entrances, guests and staff, keeps its queue paths as plain
// paths, and has its settings brought into the editor's ranges. The stepwise load
// itself is park_load.h's editor_load_begin / _step.
#include <cstdint>

// The info record a saved park gets in the editor (it has none of its own).
void editor_load_default_info();
// The conversion step of an editor load (the info record is park_file_info()); `saved_park`
// for a file of kind 0. The editor's kept stage is set from the info's stage byte.
void editor_load_convert(bool saved_park);
// The last step of a quick dump opened in the editor.
void editor_load_finish_dump();
// The stage the editor moves to once the load is done.
uint8_t editor_load_kept_stage();
