// Language text tables: parse, then look up keys taken from the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/DataMLT.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DataMLT table;
    table.ParseText(reinterpret_cast<const char*>(data), size);
    // Keys: each line's text before its first "|", and a few fixed ones.
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    int lookups = 0;
    while (start < text.size() && lookups < 64) {
        size_t end = text.find_first_of("|\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string key = text.substr(start, end - start);
        const std::string& found = table.GetText(key.c_str());
        (void)found.size();
        ++lookups;
        start = end + 1;
    }
    table.GetText("");
    table.GetText("HUD_OK");
    table.GetText("HUD_OK");
    DataMLT::HashKey(text.c_str());
    return 0;
}
