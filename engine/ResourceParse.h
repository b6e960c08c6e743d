#pragma once
// Small helpers shared by the readers of resource files (region files, animation sets).

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>

class TiXmlDocument;

// XML resource files above this size are refused.
constexpr size_t RESOURCE_XML_MAX_SIZE = 16u * 1024u * 1024u;

// A number read from a file as a float: values beyond the float range become +-FLT_MAX
// (the plain conversion is undefined there); NaN stays NaN.
inline float resource_to_float(double value) {
    if (value > static_cast<double>(FLT_MAX))
        return FLT_MAX;
    if (value < -static_cast<double>(FLT_MAX))
        return -FLT_MAX;
    return static_cast<float>(value);
}

// Parses XML bytes into the document. The parser can step a few bytes past the end of its
// text on a broken multi-byte sequence, so the text handed to it is padded with NULs; line
// ends become LF as when the parser reads a file itself. False when the document has an
// error (the document tells which).
bool resource_parse_xml(TiXmlDocument& document, const char* bytes, size_t size);

// Reads a whole file (at most RESOURCE_XML_MAX_SIZE bytes); false when it cannot be read.
bool resource_read_file(const char* path, std::string& out);
