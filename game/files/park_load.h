#pragma once
// The stepwise loads and saves of park, scenario and editor files, driven one step per
// frame by the game-mode machine, and the fix-ups a park start asks of the file code.
//
// Each begin returns 1 when the file is open and 0 when it cannot be; each step
// returns 1 on its last step and 0 otherwise, with the progress in percent and an
// error word (0, or -3 for a step without an open file).
#include <cstdint>

int scenario_load_begin(const char* name, int location);
int scenario_load_step(int* percent, int* error);
int editor_load_begin(const char* name, int location);
int editor_load_step(int* percent, int* error);
int game_load_begin(const char* name, int location);
int game_load_step(int* percent, int* error);
int scenario_save_begin(const char* name, int location, bool finished, bool workspace);
int scenario_save_step(int* percent, int* error);
int game_save_begin(const char* name, int location);
int game_save_step(int* percent, int* error);
// Closes the file of an unfinished load or save; harmless when none is open.
void file_abort();

// The file version stamp of the last loaded park (211000 and up: the stored view zoom
// has its new form); the loaders set it when they read a park.
uint32_t file_loaded_version();
void file_set_loaded_version(uint32_t version);

// Counts the queuing guests of every ride station again.
void rides_recount_queues();
// Data corrections for two built-in scenarios; each checks that the park matches.
void scenario_fixup_oasis();
void scenario_fixup_castle();
// Deletes both quick-resume dumps.
void qds_delete_all();
