/*
 * Builds test fonts by placing glyph cells on a sheet, writing them as a region list and having
 * the texture load that text. Both makers give the texture its size first, then share the region
 * step.
 */
#include "tests/support/FontFixtures.h"

#include <cstdint>
#include <string>

#include "engine/DataTexture.h"

std::vector<SheetFrame> font_frames(int count, int height) {
    std::vector<SheetFrame> frames;
    int x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        const int w = font_glyph_width(i);
        // Five glyphs take 4+5+6+7+8 = 30 pixels, so 85 of them fill 510; glyph 85 needs 4 more,
        // passes 512 and starts the next row.
        if (x + w > FONT_SHEET_WIDTH) {
            x = 0;
            y += height;
        }
        // One glyph too many empties the whole result, which load_regions then refuses.
        if (y + height > FONT_SHEET_HEIGHT)
            return {};
        frames.push_back(SheetFrame{i, x, y, w, height, 0, 0, w, height});
        x += w;
    }
    return frames;
}

namespace {

bool load_regions(DataTexture& texture, int count, int height) {
    const std::vector<SheetFrame> frames = font_frames(count, height);
    if (frames.size() < 2)
        return false;
    const std::string text = region_plist(frames, FONT_SHEET_WIDTH, FONT_SHEET_HEIGHT);
    texture.SetFileName("TestFont.png");
    return texture.LoadRegionData(text.c_str(), text.size()) && texture.GetRegionCount() == count;
}

}  // namespace

bool font_texture(DataTexture& texture, int count, int height) {
    texture.SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, FONT_SHEET_WIDTH, FONT_SHEET_HEIGHT);
    texture.SetDeferredExtents(1.0f, 1.0f);
    return load_regions(texture, count, height);
}

bool font_texture_gl(DataTexture& texture, int count, int height) {
    const std::vector<uint8_t> white(static_cast<size_t>(FONT_SHEET_WIDTH) * FONT_SHEET_HEIGHT * 4, 255);
    if (!texture.CreateGLTexture(white.data(), TEXTURE_FORMAT_RGBA8888, FONT_SHEET_WIDTH, FONT_SHEET_HEIGHT, false,
                                 FONT_SHEET_WIDTH, FONT_SHEET_HEIGHT))
        return false;
    return load_regions(texture, count, height);
}
