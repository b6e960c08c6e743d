/*
 * Keeps a fixed array of images in memory, each an entry plus its data bytes, and turns the array
 * into one file image on request. A setter checks its arguments, builds a complete new image and
 * only then moves it into its slot, so a refused call leaves the old image as it was. File offsets
 * do not exist until Bytes lays the data out in index order, and WriteFile hands that result to
 * the atomic write. The free functions at the end fill a writer with the standard palettes and one
 * empty bitmap.
 */
#include "tools/sprite_data/SpriteDataWriter.h"

#include <cmath>
#include <cstdio>

#include "game/core/le_fields.h"
#include "game/paint/default_palette.h"
#include "platform/host/AtomicFile.h"

namespace {

SpriteFileEntry blank_entry() {
    SpriteFileEntry e{};
    e.m_Flags = SPRITE_FLAG_BITMAP;
    return e;
}

bool fits_i16(int v) { return v >= -32768 && v <= 32767; }

// Data returns a reference to this for an index outside the file, so it has to outlive each call.
const std::vector<uint8_t> NO_DATA;

// Row-major pixels as run-length rows: the row offset table, then each row's runs of
// non-zero pixels (at most 127 each); a row without pixels is one empty last run.
// False when a row starts beyond the reach of the 16-bit row offsets.
bool encode_rle(int width, int height, const uint8_t* pixels, std::vector<uint8_t>& out) {
    std::vector<uint8_t> rows;
    std::vector<uint16_t> starts;
    const size_t table = size_t(height) * 2;
    for (int y = 0; y < height; ++y) {
        // Only the row's start has to fit 16 bits, and it counts from the start of the offset
        // table: with height 2 the table takes 4 bytes, so row 0 starts at 4.
        if (table + rows.size() > 0xFFFF)
            return false;
        starts.push_back(uint16_t(table + rows.size()));
        const uint8_t* row = pixels + size_t(y) * size_t(width);
        // Position of the head of the row's latest run; SIZE_MAX means the row has had none yet.
        size_t last_head = SIZE_MAX;
        int x = 0;
        while (x < width) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            int length = 0;
            // A longer solid stretch becomes several runs: 200 pixels from x = 0 give 127 at x = 0
            // and 73 at x = 127.
            while (x + length < width && row[x + length] != 0 && length < SPRITE_RLE_LENGTH_MASK)
                ++length;
            last_head = rows.size();
            rows.push_back(uint8_t(length));
            // The column is stored in one byte, which is why both callers refuse a width over 256.
            rows.push_back(uint8_t(x));
            rows.insert(rows.end(), row + x, row + x + length);
            x += length;
        }
        if (last_head == SIZE_MAX) {
            last_head = rows.size();
            rows.push_back(0);
            rows.push_back(0);
        }
        // The flag shares the byte with the run's length. Which run is last is known only once the
        // row has been scanned, so it is added afterwards.
        rows[last_head] |= SPRITE_RLE_LAST_RUN;
    }
    out.assign(table, 0);
    for (int y = 0; y < height; ++y)
        write_le16(out.data() + size_t(y) * 2, starts[size_t(y)]);
    out.insert(out.end(), rows.begin(), rows.end());
    return true;
}

}  // namespace

SpriteDataWriter::SpriteDataWriter() : m_Images(SPRITE_FILE_ENTRY_COUNT, Image{blank_entry(), {}}) {}

bool SpriteDataWriter::SetBlank(uint32_t index) {
    if (index >= m_Images.size())
        return false;
    m_Images[index] = Image{blank_entry(), {}};
    return true;
}

bool SpriteDataWriter::SetBitmap(uint32_t index, int width, int height, int x_offset, int y_offset,
                                 const uint8_t* pixels) {
    // The order of the tests matters: width * height is reached only when both are 0 to 32767, and
    // 32767 * 32767 still fits an int.
    if (index >= m_Images.size() || width < 0 || height < 0 || !fits_i16(width) || !fits_i16(height) ||
        !fits_i16(x_offset) || !fits_i16(y_offset) || (!pixels && width * height > 0))
        return false;
    Image image{blank_entry(), {}};
    image.m_Entry.m_Width = int16_t(width);
    image.m_Entry.m_Height = int16_t(height);
    image.m_Entry.m_XOffset = int16_t(x_offset);
    image.m_Entry.m_YOffset = int16_t(y_offset);
    if (width * height > 0)
        image.m_Data.assign(pixels, pixels + size_t(width) * size_t(height));
    m_Images[index] = std::move(image);
    return true;
}

bool sprite_data_encode_rle(int width, int height, const uint8_t* pixels, std::vector<uint8_t>& out) {
    if (width < 0 || width > 256 || height < 0 || !fits_i16(height) || (!pixels && width * height > 0))
        return false;
    // When a row starts too far in, encode_rle fails before it touches `out`, so the caller is
    // left with an empty vector.
    out.clear();
    return encode_rle(width, height, pixels, out);
}

bool SpriteDataWriter::SetRle(uint32_t index, int width, int height, int x_offset, int y_offset,
                              const uint8_t* pixels) {
    if (index >= m_Images.size() || width < 0 || width > 256 || height < 0 || !fits_i16(height) ||
        !fits_i16(x_offset) || !fits_i16(y_offset) || (!pixels && width * height > 0))
        return false;
    std::vector<uint8_t> data;
    if (!encode_rle(width, height, pixels, data))
        return false;
    Image image{SpriteFileEntry{}, std::move(data)};
    image.m_Entry.m_Width = int16_t(width);
    image.m_Entry.m_Height = int16_t(height);
    image.m_Entry.m_XOffset = int16_t(x_offset);
    image.m_Entry.m_YOffset = int16_t(y_offset);
    image.m_Entry.m_Flags = SPRITE_FLAG_RLE;
    m_Images[index] = std::move(image);
    return true;
}

// Reuses the bitmap fields: the width holds the number of colours and the x offset the first
// palette index. 15 colours from 230 give width 15, height 1, x offset 230 and 45 bytes.
bool SpriteDataWriter::SetPalette(uint32_t index, int first, int count, const uint8_t* bgr) {
    if (index >= m_Images.size() || first < 0 || count < 0 || first + count > 256 || (!bgr && count > 0))
        return false;
    Image image{blank_entry(), {}};
    image.m_Entry.m_Width = int16_t(count);
    image.m_Entry.m_Height = 1;
    image.m_Entry.m_XOffset = int16_t(first);
    if (count > 0)
        image.m_Data.assign(bgr, bgr + size_t(count) * 3);
    m_Images[index] = std::move(image);
    return true;
}

bool SpriteDataWriter::SetTable(uint32_t index, const uint8_t* bytes, size_t size) {
    if (index >= m_Images.size() || (!bytes && size > 0))
        return false;
    Image image{blank_entry(), {}};
    if (size > 0)
        image.m_Data.assign(bytes, bytes + size);
    m_Images[index] = std::move(image);
    return true;
}

// The entry is not compared with the data, so the caller has to make its size and flags agree with
// the bytes.
bool SpriteDataWriter::SetRaw(uint32_t index, const SpriteFileEntry& entry, const uint8_t* bytes, size_t size) {
    if (index >= m_Images.size() || (!bytes && size > 0))
        return false;
    Image image{entry, {}};
    if (size > 0)
        image.m_Data.assign(bytes, bytes + size);
    m_Images[index] = std::move(image);
    return true;
}

const SpriteFileEntry& SpriteDataWriter::Entry(uint32_t index) const {
    static const SpriteFileEntry NONE = blank_entry();
    return index < m_Images.size() ? m_Images[index].m_Entry : NONE;
}

const std::vector<uint8_t>& SpriteDataWriter::Data(uint32_t index) const {
    return index < m_Images.size() ? m_Images[index].m_Data : NO_DATA;
}

// Lays out the entry count, the data size, the entry table and then all data. Offsets count from
// the start of the data: images of 3, 0 and 5 bytes get offsets 0, 0 and 3, and a data size of 8.
std::vector<uint8_t> SpriteDataWriter::Bytes() const {
    size_t data_size = 0;
    for (const Image& image : m_Images)
        data_size += image.m_Data.size();
    std::vector<uint8_t> out(SPRITE_FILE_DATA_START);
    out.reserve(SPRITE_FILE_DATA_START + data_size);
    write_le32(out.data(), SPRITE_FILE_ENTRY_COUNT);
    write_le32(out.data() + 4, uint32_t(data_size));
    uint32_t offset = 0;
    for (size_t i = 0; i < m_Images.size(); ++i) {
        // Works on a copy, so the stored entry keeps the offset it had and Bytes can stay const.
        SpriteFileEntry e = m_Images[i].m_Entry;
        e.m_Offset = m_Images[i].m_Data.empty() ? 0 : offset;
        sprite_file_entry_encode(e, out.data() + SPRITE_FILE_HEADER_BYTES + i * SPRITE_FILE_ENTRY_BYTES);
        offset += uint32_t(m_Images[i].m_Data.size());
    }
    // Must follow the same index order as the loop above, or the offsets would point at other
    // images' data.
    for (const Image& image : m_Images)
        out.insert(out.end(), image.m_Data.begin(), image.m_Data.end());
    return out;
}

bool SpriteDataWriter::WriteFile(const std::string& path) const {
    const std::vector<uint8_t> bytes = Bytes();
    return write_file_atomic(path, bytes.data(), bytes.size());
}

std::vector<uint8_t> sprite_data_standard_palette() {
    // Starts all zero, so any index the default palette does not reach stays black.
    std::vector<uint8_t> bgr(256 * 3, 0);
    for (size_t i = 0; i < PALETTE_DEFAULT.size(); ++i) {
        bgr[i * 3] = PALETTE_DEFAULT[i].m_Blue;
        bgr[i * 3 + 1] = PALETTE_DEFAULT[i].m_Green;
        bgr[i * 3 + 2] = PALETTE_DEFAULT[i].m_Red;
    }
    return bgr;
}

// Indexes not set here keep what the writer already holds, so the rest is blank only in a fresh
// writer.
void sprite_data_add_standard_images(SpriteDataWriter& writer) {
    const std::vector<uint8_t> base = sprite_data_standard_palette();
    writer.SetPalette(SPRITE_BASE_PALETTE, 0, 256, base.data());

    // Water: 15 colours each, a brightness wave; the weather variants are darker.
    for (int variant = 0; variant < 3; ++variant) {
        // Gives 1.0, 0.8 and 0.6 for the three variants.
        const float dim = 1.0f - 0.2f * float(variant);
        for (int cycle = 0; cycle < 2; ++cycle) {
            uint8_t colours[15 * 3];
            for (int j = 0; j < 15; ++j) {
                // One full sine period over 15 steps, so the last colour leads back to the first
                // when the colours rotate. The wave stays within 0.3 to 0.8, so blue peaks at 230
                // * 0.8 = 184 and fits its byte.
                const float wave = 0.55f + 0.25f * std::sin(float(j) * 6.2831853f / 15.0f);
                colours[j * 3] = uint8_t(230.0f * wave * dim);                         // blue
                colours[j * 3 + 1] = uint8_t((cycle ? 150.0f : 120.0f) * wave * dim);  // green
                colours[j * 3 + 2] = uint8_t(50.0f * wave * dim);                      // red
            }
            const uint32_t image = (cycle ? SPRITE_WATER_CYCLE_2 : SPRITE_WATER_CYCLE_1) + uint32_t(variant);
            // Covers palette indexes 230 to 244 for the first cycle and 235 to 249 for the second,
            // each in an image of its own.
            writer.SetPalette(image, cycle ? 235 : 230, 15, colours);
        }
        // Lights: three colours chasing round.
        const uint8_t lights[3 * 3] = {
            uint8_t(160 * dim), uint8_t(255 * dim), uint8_t(255 * dim), uint8_t(80 * dim),  uint8_t(200 * dim),
            uint8_t(255 * dim), uint8_t(40 * dim),  uint8_t(140 * dim), uint8_t(200 * dim),
        };
        writer.SetPalette(SPRITE_LIGHT_CYCLE + uint32_t(variant), 243, 3, lights);
    }

    // The program draws its own bitmap here; the file gives its size and offsets.
    const std::vector<uint8_t> empty(24 * 24, 0);
    writer.SetBitmap(SPRITE_BUILT_IN_IMAGE, 24, 24, -12, -12, empty.data());
}
