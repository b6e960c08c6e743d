#pragma once
// Inputs of the targets that read several files at once: the parts of one input, split at a
// two-byte mark, and the scratch files they are written to.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The mark between the parts of an input (seeds put it there; mutations may move it).
constexpr char FUZZ_PART_MARK[] = "\xfe\xff";

// At most `most` parts; the last takes the rest. Missing parts are empty.
inline std::vector<std::string> fuzz_parts(const uint8_t* data, size_t size, size_t most) {
    std::vector<std::string> parts;
    const std::string all(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (parts.size() + 1 < most) {
        const size_t mark = all.find(FUZZ_PART_MARK, start, 2);
        if (mark == std::string::npos)
            break;
        parts.push_back(all.substr(start, mark - start));
        start = mark + 2;
    }
    parts.push_back(all.substr(start));
    parts.resize(most);
    return parts;
}

// The parts joined as fuzz_parts splits them (for the seed builders).
inline std::string fuzz_join(const std::vector<std::string>& parts) {
    std::string all;
    for (size_t i = 0; i < parts.size(); ++i)
        all += (i ? std::string(FUZZ_PART_MARK, 2) : std::string()) + parts[i];
    return all;
}

inline bool fuzz_write(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
