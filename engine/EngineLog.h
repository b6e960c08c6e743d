#pragma once
// The program's one log sink.
//
// engine_log is the engine's printf-style log: silent unless an engine is attached
// (between Init and Shutdown) and its configuration's logging flag is set.
// engine_print is for the few lines that are always written to standard output, and
// engine_warn for failures the player must hear of even with the log off (standard error).
// Both feed every registered listener whatever the gate, so tests can capture lines.
// Each call is one line and the sink ends it: callers never add a trailing "\n".
// Safe to call from any thread.

#include <cstdint>

#if defined(__GNUC__)
#define PW_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#else
#define PW_PRINTF(fmt_index, first_arg)
#endif

// Formats into a 2048-byte buffer (longer output is cut) and ends the line.
void engine_log(const char* format, ...) PW_PRINTF(1, 2);

// Always written to standard output; formatted and ended like engine_log.
void engine_print(const char* format, ...) PW_PRINTF(1, 2);

// Always written to standard error; formatted and ended like engine_log.
void engine_warn(const char* format, ...) PW_PRINTF(1, 2);

// The engine attaches the address of its configuration's logging flag in Init and
// detaches (null) in Shutdown; the gate is open while the flag is non-zero.
void engine_log_attach(const uint8_t* loggingFlag);

// A listener receives each line as formatted, without the newline the sink adds.
using EngineLogListener = void (*)(void* context, const char* line);

// Returns a handle (>= 0), or -1 when the listener table (8 entries) is full.
int engine_log_add_listener(EngineLogListener listener, void* context);
void engine_log_remove_listener(int handle);
