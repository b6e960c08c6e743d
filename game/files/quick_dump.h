#pragma once
// Quick-resume dumps: "auto.qds", written now and then during play, and "dezu.qds",
// written when the application goes to the background. A dump holds the whole game
// state, so the game resumes where it stopped. Their kind byte: 0 park, 1 scenario
// editor, 2 track designer.
//
// The dump files are not built yet: no dump is written or found (park_load.h's provider
// can answer in their place).
#include <cstdint>

// qds_find_latest's answer when no dump qualifies; otherwise the kind byte, with bit 7
// for "dezu.qds".
constexpr uint8_t QDS_NONE = 255;
constexpr uint8_t QDS_FROM_BACKGROUND_DUMP = 0x80;

// Starts a dump: "auto.qds" when periodic, else "dezu.qds". False when it cannot start
// (a file is open; the caller tries again later).
bool qds_begin_save(bool periodic);
// Writes the next block of the dump in progress; nothing when none is.
void qds_save_step();
// Writes the rest of the dump in progress.
void qds_save_finish();
// The newest dump that may still be resumed, or QDS_NONE.
uint8_t qds_find_latest();
// Writes the current time into the next free resume-time slot of the named dump.
void qds_mark_resumed(const char* name, int location);
// Deletes both dumps.
void qds_delete_all();
