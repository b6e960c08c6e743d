#pragma once
// The stepwise loads and saves of park, scenario and editor files, driven one step per
// frame by the game-mode machine, and the fix-ups a park start asks of the file code.
//
// Each begin returns 1 when the file is open and 0 when it cannot be; each step
// returns 1 on its last step and 0 otherwise, with the progress in percent and an
// error word: 0; -2 (scenario) or -3 (saved park, or any save) for a step without an
// open file; -5 for a save whose write failed (the old file stays); 252 for a damaged
// file; 250 (scenario) or 249 (saved park) for an object that could not be loaded; -4
// and -7 for a dump's object table and objects. The layout: docs/park-files.md.
#include <cstdint>

#include "game/files/quick_dump.h"

struct MapLoadScan;

int scenario_load_begin(const char* name, int location);
int scenario_load_step(int* percent, int* error);
int editor_load_begin(const char* name, int location);
int editor_load_step(int* percent, int* error);
// The quick-dump branch of editor_load_step.
int editor_load_qds_step(int* percent, int* error);
int game_load_begin(const char* name, int location);
int game_load_step(int* percent, int* error);
int scenario_save_begin(const char* name, int location, bool finished, bool workspace);
int scenario_save_step(int* percent, int* error);
int game_save_begin(const char* name, int location);
int game_save_step(int* percent, int* error);
// Closes the file of an unfinished load or save; harmless when none is open.
void file_abort();
// What a save in progress had changed for its pieces put back (file_abort calls it).
void park_save_abandon();
// Whether the last saved-park load read a quick-resume dump.
bool game_load_was_qds();

// The file version stamp of the last loaded park (211000 and up: the stored view zoom
// has its new form); the loaders set it when they read a park.
uint32_t file_loaded_version();
void file_set_loaded_version(uint32_t version);

// Run by every load, in this order: the invention list against the loaded objects,
// broken track pieces, cars per train, block sections, ghost elements. The map passes
// take what the load's walk of the store found when `scan` still holds.
void file_after_load_fixups(const MapLoadScan* scan = nullptr);
// Marks every track piece as the objective's (objective type 9) or clears the marks,
// and the rides' lifecycle bit 0x8000 with them.
void track_elements_mark_for_objective();

// Counts the queuing guests of every ride station again.
void rides_recount_queues();
// Data corrections for two built-in scenarios; each checks that the park matches.
void scenario_fixup_oasis();
void scenario_fixup_castle();
// The most entries the internal file-error list held (nothing fills it: 0).
int file_entry_list_peak_count();

// ---- The provider behind the stepwise file functions -------------------------------------

// Each entry, when set, answers in place of one function of this file, of quick_dump.h
// or of objects_reload.h; a null entry keeps the built-in body. Tests script loads,
// saves and dumps through it.
struct ParkFileProvider {
    int (*m_ScenarioLoadBegin)(const char* name, int location);
    int (*m_ScenarioLoadStep)(int* percent, int* error);
    int (*m_EditorLoadBegin)(const char* name, int location);
    int (*m_EditorLoadStep)(int* percent, int* error);
    int (*m_GameLoadBegin)(const char* name, int location);
    int (*m_GameLoadStep)(int* percent, int* error);
    int (*m_ScenarioSaveBegin)(const char* name, int location, bool finished, bool workspace);
    int (*m_ScenarioSaveStep)(int* percent, int* error);
    int (*m_GameSaveBegin)(const char* name, int location);
    int (*m_GameSaveStep)(int* percent, int* error);
    void (*m_Abort)();
    bool (*m_GameLoadWasQds)();
    void (*m_ObjectsReloadBegin)();
    bool (*m_ObjectsReloadStep)(int* percent, int* error);
    bool (*m_QdsBeginSave)(bool periodic);
    void (*m_QdsSaveStep)();
    void (*m_QdsSaveFinish)();
    uint8_t (*m_QdsFindLatest)();
    void (*m_QdsMarkResumed)(const char* name, int location);
};

// Null puts the built-in bodies back. The provider must outlive its use.
void park_file_provider_set(const ParkFileProvider* provider);
// Never null: an empty provider when none is set.
const ParkFileProvider& park_file_provider();
