#pragma once
// Writes sprite data files in the game's layout (game/paint/sprite_data_types.h): the
// project's own file for the resource folder, and the fixtures of the tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/paint/sprite_data_types.h"

class SpriteDataWriter {
public:
    // Every image starts blank: a 0 x 0 plain bitmap with no data.
    SpriteDataWriter();

    // Each setter returns false, changing nothing, for an index outside the file or an
    // image it cannot store.
    bool SetBlank(uint32_t index);
    // A plain bitmap of width x height pixels, row by row (0 is transparent).
    bool SetBitmap(uint32_t index, int width, int height, int x_offset, int y_offset, const uint8_t* pixels);
    // The same pixels stored as run-length rows (width at most 256).
    bool SetRle(uint32_t index, int width, int height, int x_offset, int y_offset, const uint8_t* pixels);
    // A palette image: `count` colours (blue, green, red each) replacing the palette
    // from index `first`.
    bool SetPalette(uint32_t index, int first, int count, const uint8_t* bgr);
    // Any other table (colour maps): raw bytes behind a 0 x 0 plain entry.
    bool SetTable(uint32_t index, const uint8_t* bytes, size_t size);
    // An entry as given (its offset is assigned by Bytes) over raw data: images the other
    // setters do not make, such as run-length rows with empty runs or chains of half-size
    // images.
    bool SetRaw(uint32_t index, const SpriteFileEntry& entry, const uint8_t* bytes, size_t size);

    // The entry as it will be written (its offset is assigned by Bytes) and its data.
    const SpriteFileEntry& Entry(uint32_t index) const;
    const std::vector<uint8_t>& Data(uint32_t index) const;

    // The whole file.
    std::vector<uint8_t> Bytes() const;
    // Writes the file atomically (platform/host/AtomicFile.h); false, the old file kept, on failure.
    bool WriteFile(const std::string& path) const;

private:
    struct Image {
        SpriteFileEntry m_Entry;
        std::vector<uint8_t> m_Data;
    };
    std::vector<Image> m_Images;
};

// Row-major pixels (0 transparent) as the run-length rows SetRle stores; false for an image
// it cannot store (over 256 wide, rows beyond its 16-bit row offsets).
bool sprite_data_encode_rle(int width, int height, const uint8_t* pixels, std::vector<uint8_t>& out);

// The game's standard images: the base palette, the water and light cycles, the entry
// of the image the program replaces, and blank images elsewhere.
void sprite_data_add_standard_images(SpriteDataWriter& writer);
// The 256 colours (blue, green, red) of the standard base palette: the game's built-in
// default palette (game/paint/default_palette.h).
std::vector<uint8_t> sprite_data_standard_palette();
