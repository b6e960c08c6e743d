#pragma once
// What the build's tools share: reading a whole file, writing one only when its bytes
// change (so the build does not redo what depends on it), and printf-style appends to
// the text they generate.
#include <string>

#include "engine/EngineLog.h"

// False with the reason in `error` when the file cannot be opened or read.
bool tool_read_file(const std::string& path, std::string& out, std::string& error);
// A file whose bytes already match is left alone, time stamp and all; otherwise it is
// replaced atomically. False with the reason in `error`.
bool tool_write_if_changed(const std::string& path, const std::string& bytes, std::string& error);
void tool_append(std::string& out, const char* format, ...) PW_PRINTF(2, 3);
