#include "engine/ResourceParse.h"

#include <tinyxml.h>

#include <cstdio>

#include "platform/host/RegularFile.h"

namespace {

constexpr size_t PARSE_PADDING = 16;

}  // namespace

bool resource_parse_xml(TiXmlDocument& document, const char* bytes, size_t size) {
    std::string text;
    text.reserve(size + PARSE_PADDING);
    for (size_t i = 0; i < size; ++i) {
        char c = bytes[i];
        if (c == '\r') {
            text.push_back('\n');
            if (i + 1 < size && bytes[i + 1] == '\n')
                ++i;
        } else {
            text.push_back(c);
        }
    }
    text.append(PARSE_PADDING, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

bool resource_read_file(const char* path, std::string& out) {
    out.clear();
    if (path == nullptr)
        return false;
    FILE* file = open_regular_file(path);
    if (file == nullptr)
        return false;
    char block[16384];
    bool ok = true;
    for (;;) {
        size_t got = fread(block, 1, sizeof(block), file);
        if (got > 0) {
            if (out.size() + got > RESOURCE_XML_MAX_SIZE) {
                ok = false;
                break;
            }
            out.append(block, got);
        }
        if (got < sizeof(block)) {
            ok = ferror(file) == 0;
            break;
        }
    }
    fclose(file);
    if (!ok)
        out.clear();
    return ok;
}
