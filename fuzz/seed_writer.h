#pragma once
// The one way the seed builders write a corpus file: through the atomic writer, so a
// failed build step never leaves a half-written seed behind.
#include <string>

#include "platform/host/AtomicFile.h"

inline bool seed_write(const std::string& path, const std::string& bytes) {
    return !bytes.empty() && write_file_atomic(path, bytes.data(), bytes.size());
}
