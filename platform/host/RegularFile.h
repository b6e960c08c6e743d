#pragma once
// Opens files for reading only when they are regular files. A pipe, device or folder
// under a file's name would hang or feed a reader for ever, so it is refused; the open
// itself does not block on a pipe. Every file the program reads is opened here.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// A descriptor open for reading, or -1 with errno set (EISDIR for a folder, EINVAL for
// anything else that is not a regular file). A refusal is logged; a missing file is not.
int open_regular_fd(const char* path);

// The same as a stream opened "rb"; null with errno set.
std::FILE* open_regular_file(const char* path);

// What a file mode is, for messages: "a regular file", "a folder", "a FIFO", "a device",
// "a socket", "a link".
const char* file_kind_text(mode_t mode);

// Whether `path` may be written as an output of the run (a screenshot, a dump): true when it
// names a regular file, or nothing in an existing folder. Otherwise false, with the reason
// ("/dev/full is a device, not a regular file"; "the folder of a/b.png does not exist").
bool check_output_file(const std::string& path, std::string& reason);
// Whether `path` is a folder that can be read: false with the reason when it does not exist,
// is not a folder or cannot be read.
bool check_readable_folder(const std::string& path, std::string& reason);

// Reads the whole regular file at `path` when it holds at most `cap` bytes; the size is
// checked before any byte is read, and a file that grows while it is read is held to the
// same cap. False with the reason: missing ("No such file or directory"), not a regular
// file, "larger than <cap> bytes", or a read error. `size` (when given) gets the size found.
bool read_regular_capped(const std::string& path, size_t cap, std::vector<unsigned char>& bytes, std::string& reason,
                         long long* size = nullptr);
bool read_regular_capped(const std::string& path, size_t cap, std::string& bytes, std::string& reason,
                         long long* size = nullptr);
