/*
 * Reads whole files into strings, rewrites a file only when its bytes would differ, and appends
 * printf-style text to a string.
 */
#include "tools/common/ToolFiles.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/host/AtomicFile.h"
#include "platform/host/RegularFile.h"

bool tool_read_file(const std::string& path, std::string& out, std::string& error) {
    std::FILE* file = open_regular_file(path.c_str());
    if (!file) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    out.clear();
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        out.append(buffer, n);
    // Asked before fclose, since the stream cannot be queried afterwards; on failure `out` keeps
    // the bytes read so far.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = path + ": read failed";
        return false;
    }
    return true;
}

bool tool_write_if_changed(const std::string& path, const std::string& bytes, std::string& error) {
    std::string old;
    std::string ignored;
    // An unreadable or absent file counts as different, so its read error is dropped and the write
    // goes ahead.
    if (tool_read_file(path, old, ignored) && old == bytes)
        return true;
    if (!write_file_atomic(path, bytes.data(), bytes.size())) {
        error = path + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

void tool_append(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        const size_t at = out.size();
        // One byte extra for vsnprintf's terminator, cut off again below: 2 characters plus 3 grow
        // to 6, then end at 5.
        out.resize(at + size_t(n) + 1);
        std::vsnprintf(&out[at], size_t(n) + 1, format, again);
        out.resize(at + size_t(n));
    }
    va_end(again);
}
