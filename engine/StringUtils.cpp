/*
 * Small helpers that measure, cut, decode, search and split text held in C strings or std::string,
 * with no state kept between calls. Both split functions run the same private loop over a pointer
 * and a length, and the count and item functions read the vector it filled. The tokeniser instead
 * writes into the caller's buffer and keeps its progress in the caller's pointer, so that text
 * must be writable.
 */
#include "engine/StringUtils.h"

#include <sys/stat.h>

#include <cstring>

#include "engine/EngineLog.h"

bool utf8_copy_bounded(char* out, size_t capacity, const char* text) {
    if (out == nullptr || capacity == 0)
        return false;
    if (text == nullptr)
        text = "";
    // At most capacity bytes are looked at. A result equal to capacity means the NUL would not
    // fit: with capacity 4, "abc" is copied whole and "abcd" is cut.
    size_t length = strnlen(text, capacity);
    const bool cut = length == capacity;
    if (cut) {
        length = capacity - 1;
        // text[length] is the first byte left out. While it is a continuation byte (10xxxxxx) the
        // cut lies inside a character, so it moves back to the lead byte. For 61 C3 A9 with
        // capacity 3, length goes from 2 to 1 and only "a" is copied.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    memcpy(out, text, length);
    out[length] = '\0';
    return cut;
}

uint32_t utf8_decode_char(const char* text, int* length) {
    int consumed = 1;
    uint32_t result = 0;
    int count = 0;
    auto done = [&](uint32_t value) {
        if (length)
            *length = consumed;
        return value;
    };
    if (!text)
        return done(0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned char lead = bytes[0];
    if (lead < 0x80)
        return done(lead);
    if ((lead & 0xC0) == 0x80) {
        engine_log("UTF8 Decode Error. Start Byte is type %d", 6);
        return done(0);
    }
    // Must come before the branches below, whose last one takes whatever lead byte remains as a
    // four-byte start.
    if ((lead & 0xF8) == 0xF8) {
        engine_log("UTF8 Decode Error. Start Byte is type %d", 7);
        return done(0);
    }
    if ((lead & 0xE0) == 0xC0) {
        count = 2;
        result = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        result = lead & 0x0Fu;
    } else {
        count = 4;
        result = lead & 0x07u;
    }
    // Leaves six bits free for each continuation byte. E2 82 AC gives 0x2000, then 0x80, then
    // 0x2C: 0x20AC.
    result <<= 6 * (count - 1);
    for (int i = 1; i < count; ++i) {
        unsigned char b = bytes[i];
        if (b == 0) {
            engine_log("UTF8 Decode Error. Premature End of string reached!");
            return done(0);
        }
        if ((b & 0xC0) != 0x80) {
            engine_log("UTF8 Decode Error. MultiByte Continuation Byte missing!");
            return done(0);
        }
        result |= static_cast<uint32_t>(b & 0x3Fu) << (6 * (count - 1 - i));
        consumed = i + 1;
    }
    return done(result);
}

void string_replace_all(std::string& text, const char* search, const char* replacement) {
    if (!search || !*search || !replacement)
        return;
    size_t searchLength = strlen(search);
    size_t replacementLength = strlen(replacement);
    size_t pos = 0;
    while ((pos = text.find(search, pos, searchLength)) != std::string::npos) {
        text.replace(pos, searchLength, replacement, replacementLength);
        // Stepping over the inserted text also ends the loop: "a" replaced by "aa" would otherwise
        // be found again for ever.
        pos += replacementLength;
    }
}

char* string_tokenize(char** position, const char* delimiters) {
    if (!position || !*position)
        return nullptr;
    char* token = *position;
    // Null delimiters make the whole rest one token.
    char* end = delimiters ? token + strcspn(token, delimiters) : token + strlen(token);
    if (*end) {
        *end = '\0';
        *position = end + 1;
    } else {
        *position = nullptr;
    }
    return token;
}

namespace {

void split_into(std::vector<std::string>& out, const char* text, size_t length, char separator) {
    out.clear();
    size_t start = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == separator) {
            out.emplace_back(text + start, i - start);
            start = i + 1;
        }
    }
    // "a,,b" gives "a", "" and "b", while "a," gives just "a".
    if (start < length)
        out.emplace_back(text + start, length - start);
}

}  // namespace

void split_string_into(std::vector<std::string>& out, const std::string& text, char separator) {
    split_into(out, text.data(), text.size(), separator);
}

void split_string(std::vector<std::string>& out, const char* text, char separator) {
    if (!text) {
        out.clear();
        return;
    }
    split_into(out, text, strlen(text), separator);
}

int string_vector_count(const std::vector<std::string>& pieces) { return static_cast<int>(pieces.size()); }

const char* string_vector_item(const std::vector<std::string>& pieces, int index) {
    if (index < 0 || index >= string_vector_count(pieces)) {
        engine_log("string_vector_item: index %d out of range (count %d)", index, string_vector_count(pieces));
        return "";
    }
    // The pointer belongs to the vector's string and lasts until that string changes or goes.
    return pieces[static_cast<size_t>(index)].c_str();
}

bool split_path(const char* path, std::string* directory, std::string* base, std::string* extension) {
    if (!path)
        return false;
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const char* firstDot = strchr(name, '.');
    if (!firstDot)
        return false;
    // For "data/tex.png.bak" the outputs are "data/", "tex" and "png".
    const char* secondDot = strchr(firstDot + 1, '.');
    const char* extensionEnd = secondDot ? secondDot : firstDot + strlen(firstDot);
    if (directory)
        directory->assign(path, static_cast<size_t>(name - path));
    if (base)
        base->assign(name, static_cast<size_t>(firstDot - name));
    if (extension)
        extension->assign(firstDot + 1, static_cast<size_t>(extensionEnd - firstDot - 1));
    return true;
}

bool file_exists(const char* path) {
    if (!path || !*path)
        return false;
    struct stat info;
    return stat(path, &info) == 0;
}
