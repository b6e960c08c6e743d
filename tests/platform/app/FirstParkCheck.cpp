// Checks the screenshots of two headless runs showing the default park: each is mostly
// the park (not the background), shows grass and water of the palette, and both runs
// wrote the same file. Exit 0 when all hold; each failure is printed.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/paint/default_palette.h"
#include "tests/support/PngReadBack.h"

namespace {

// Judges the first screenshot pixel by pixel against the default palette, then compares the two
// files byte for byte. Only the first is decoded, because an identical second file holds the same
// picture. The checks print their own failures and go on where they can, so one run reports as
// much as possible.
constexpr int BACKGROUND_INDEX = 10;
// Ramps of 12 shades follow one another from index 10, so ramp 5 covers 70 to 81 and ramp 15
// covers 190 to 201.
constexpr int RAMP_GRASS_FIRST = 10 + 5 * 12;
constexpr int RAMP_WATER_FIRST = 10 + 15 * 12;
constexpr int RAMP_SHADES = 12;
constexpr int WATER_CYCLE_FIRST = 230;
constexpr int WATER_CYCLE_LAST = 239;

bool same_colour(const uint8_t* rgb, int index) {
    const DefaultPaletteColour& c = PALETTE_DEFAULT[size_t(index)];
    return rgb[0] == c.m_Red && rgb[1] == c.m_Green && rgb[2] == c.m_Blue;
}

bool in_ramp(const uint8_t* rgb, int first) {
    for (int i = first; i < first + RAMP_SHADES; ++i)
        if (same_colour(rgb, i))
            return true;
    return false;
}

// Tries exact palette colours first, then a looser rule: (40, 80, 100) passes it because blue is
// 60 above red, (40, 80, 99) does not.
bool is_water(const uint8_t* rgb) {
    if (in_ramp(rgb, RAMP_WATER_FIRST))
        return true;
    for (int i = WATER_CYCLE_FIRST; i <= WATER_CYCLE_LAST; ++i)
        if (same_colour(rgb, i))
            return true;
    // The cycles' colours once the palette has turned: blue over green over red.
    if (rgb[2] > rgb[1] && rgb[1] > rgb[0] && rgb[2] >= rgb[0] + 60)
        return true;
    return false;
}

bool check(const char* path) {
    const PngReadBack png = png_read_back(path);
    // An empty picture is turned away here, since the background share below would accept zero
    // pixels.
    if (!png.m_Ok || png.m_Width == 0 || png.m_Height == 0) {
        std::printf("%s: not a readable PNG\n", path);
        return false;
    }
    // PNG colour type 6 is RGBA and 2 is RGB; the count becomes the pixel stride, so alpha is
    // stepped over.
    const int channels = png.m_ColorType == 6 ? 4 : png.m_ColorType == 2 ? 3 : 0;
    if (channels == 0 || png.m_BitDepth != 8) {
        std::printf("%s: colour type %d, depth %d; RGB or RGBA of 8 bits expected\n", path, png.m_ColorType,
                    png.m_BitDepth);
        return false;
    }
    const size_t count = size_t(png.m_Width) * png.m_Height;
    size_t background = 0;
    bool grass = false, water = false;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* rgb = &png.m_Pixels[i * size_t(channels)];
        background += same_colour(rgb, BACKGROUND_INDEX);
        grass = grass || in_ramp(rgb, RAMP_GRASS_FIRST);
        water = water || is_water(rgb);
    }
    bool ok = true;
    // Up to a tenth may be background: of 76800 pixels, 7680 pass and 7681 fail.
    if (background * 10 > count) {
        std::printf("%s: %zu of %zu pixels show the background\n", path, background, count);
        ok = false;
    }
    if (!grass) {
        std::printf("%s: no grass green\n", path);
        ok = false;
    }
    if (!water) {
        std::printf("%s: no water blue\n", path);
        ok = false;
    }
    return ok;
}

std::vector<char> bytes_of(const char* path) {
    // A file that cannot be opened gives an empty vector. Two missing files would compare equal,
    // but check has already failed the first.
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: first_park_check FIRST.png SECOND.png\n");
        return 2;
    }
    bool ok = check(argv[1]);
    if (bytes_of(argv[1]) != bytes_of(argv[2])) {
        std::printf("%s and %s differ\n", argv[1], argv[2]);
        ok = false;
    }
    return ok ? 0 : 1;
}
