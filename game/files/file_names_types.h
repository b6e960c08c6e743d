#pragma once
// The limits of the file names the game makes safe and formats.
#include <cstddef>

// Bytes a safe name needs: at most 63 characters and the end.
constexpr size_t FILE_SAFE_NAME_BYTES = 64;
// The longest "<name>.<ext>" the file operations form.
constexpr size_t FILE_NAME_FORMAT_MAX = 127;
