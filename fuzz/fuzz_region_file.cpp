// Region description files (region-info and property-list XML) into a texture's region table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/DataTexture.h"

// Loads the input into a fresh texture of fixed size and grid, queries its regions, then parses
// the same bytes as a point.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DataTexture texture;
    texture.SetFileName("fuzz.png");
    texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, 64.0f, 32.0f);
    texture.SetDeferredExtents(0.5f, 1.0f);
    texture.SetRegionGrid(2, 2);
    texture.LoadRegionData(reinterpret_cast<const char*>(data), size);
    float coords[8];
    float offset[2];
    int count = texture.GetRegionCount();
    // Asks one index outside each end too: a count of 3 gives -1 to 3. A huge table stops at 2047.
    for (int i = -1; i <= count && i < 2048; ++i) {
        texture.GetTexCoordsForReg(coords, i);
        texture.GetTexOffsetForReg(offset, i);
        texture.GetRegWidth(i);
        texture.GetRegHeight(i);
        texture.GetRegSourceWidth(i);
        texture.GetRegSourceHeight(i);
    }
    // The input carries no terminating zero, so the parser gets a copy that does.
    std::string text(reinterpret_cast<const char*>(data), size < 4096 ? size : 4096);
    int values[4];
    DataTexture::ParsePlistPoint(text.c_str(), values, 4);
    return 0;
}
