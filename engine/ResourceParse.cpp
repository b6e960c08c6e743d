/*
 * Reads resource files under a size cap and hands XML text to TinyXML with its line ends evened
 * out and NULs after it.
 */
#include "engine/ResourceParse.h"

#include <tinyxml.h>

#include <cstdio>

#include "engine/EngineLog.h"
#include "platform/host/RegularFile.h"

namespace {

constexpr size_t PARSE_PADDING = 16;

}  // namespace

bool resource_parse_xml(TiXmlDocument& document, const char* bytes, size_t size) {
    std::string text;
    text.reserve(size + PARSE_PADDING);
    for (size_t i = 0; i < size; ++i) {
        char c = bytes[i];
        // Both CR LF and a lone CR become one LF: "a\r\nb\rc" turns into "a\nb\nc". The bound on i
        // + 1 keeps a CR in last place from reading past the input.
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
    std::string reason;
    long long size = 0;
    if (read_regular_capped(path, RESOURCE_XML_MAX_SIZE, out, reason, &size))
        return true;
    // Only the oversize case is logged here.
    if (size > static_cast<long long>(RESOURCE_XML_MAX_SIZE))
        engine_log("Resource: %s is larger than %zu bytes, refused unread", path, RESOURCE_XML_MAX_SIZE);
    return false;
}
