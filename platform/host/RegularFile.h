#pragma once
// Opens files for reading only when they are regular files. A pipe, device or folder
// under a file's name would hang or feed a reader for ever, so it is refused; the open
// itself does not block on a pipe. Every file the program reads is opened here.

#include <cstdio>

// A descriptor open for reading, or -1 with errno set (EISDIR for a folder, EINVAL for
// anything else that is not a regular file). A refusal is logged; a missing file is not.
int open_regular_fd(const char* path);

// The same as a stream opened "rb"; null with errno set.
std::FILE* open_regular_file(const char* path);
