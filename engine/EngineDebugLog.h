#pragma once
// Debug lines of the log sink (what the pointer is over, and the like): written only while the
// log's gate is open and the environment variable PARKWRIGHT_DEBUG_LOG is set (read once);
// listeners hear them whatever the gate, as engine_log's lines (engine/EngineLog.h).
#include "engine/EngineLog.h"

void engine_debug(const char* format, ...) PW_PRINTF(1, 2);
