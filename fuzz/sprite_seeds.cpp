// Writes the seed corpus of the sprite data fuzz target into the folder given as the first
// argument: the test fixture files, whole and broken in each way, as inputs of
// fuzz/fuzz_sprite_input.h (the entries that differ from the standard file, its data past
// the standard block, and the header fields and length when they are off).
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_sprite_input.h"
#include "fuzz/seed_writer.h"
#include "tests/support/SpriteDataBuilder.h"

namespace {

void put_u32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += char(value >> (8 * i));
}

// The input that makes `file`; empty when it cannot be said that way.
std::string input_for(const std::vector<uint8_t>& standard, std::vector<uint8_t> file) {
    size_t cut = SIZE_MAX;
    if (file.size() < SPRITE_FILE_DATA_START) {
        // Cut inside the header or table: the whole test file, cut to this length.
        cut = file.size();
        file = sprite_data_test_bytes();
    }
    const size_t standard_data = standard.size() - SPRITE_FILE_DATA_START;
    if (file.size() < standard.size() ||
        !std::equal(standard.begin() + SPRITE_FILE_DATA_START, standard.end(), file.begin() + SPRITE_FILE_DATA_START))
        return {};

    uint8_t flags = 0;
    std::string records;
    int count = 0;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        const size_t at = SPRITE_FILE_HEADER_BYTES + size_t(i) * SPRITE_FILE_ENTRY_BYTES;
        if (std::equal(file.begin() + at, file.begin() + at + SPRITE_FILE_ENTRY_BYTES, standard.begin() + at))
            continue;
        if (++count > SPRITE_INPUT_RECORD_MASK)
            return {};
        records += char(i);
        records += char(i >> 8);
        records.append(reinterpret_cast<const char*>(file.data() + at), SPRITE_FILE_ENTRY_BYTES);
    }
    flags |= uint8_t(count);
    const uint32_t stored_count = read_le32(file.data());
    if (stored_count == SPRITE_FILE_ENTRY_COUNT - 1)
        flags |= SPRITE_INPUT_SHORT_COUNT;
    else if (stored_count != SPRITE_FILE_ENTRY_COUNT)
        return {};
    std::string fields;
    const uint32_t size_field = read_le32(file.data() + 4);
    if (size_field != file.size() - SPRITE_FILE_DATA_START) {
        flags |= SPRITE_INPUT_SIZE_FIELD;
        put_u32(fields, size_field);
    }
    if (cut != SIZE_MAX) {
        flags |= SPRITE_INPUT_CUT;
        put_u32(fields, uint32_t(cut));
    }
    const auto extra = file.begin() + SPRITE_FILE_DATA_START + standard_data;
    return std::string(1, char(flags)) + records + fields + std::string(extra, file.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<uint8_t> standard = sprite_input_standard_file();
    const struct {
        SpriteDataFault fault;
        const char* name;
    } cases[] = {
        {SpriteDataFault::None, "test_images"},
        {SpriteDataFault::TruncatedHeader, "truncated_header"},
        {SpriteDataFault::WrongCount, "wrong_count"},
        {SpriteDataFault::TruncatedTable, "truncated_table"},
        {SpriteDataFault::DataSizeBeyondFile, "data_size_beyond_file"},
        {SpriteDataFault::TruncatedData, "truncated_data"},
        {SpriteDataFault::OffsetPastBlock, "offset_past_block"},
        {SpriteDataFault::BitmapPastBlock, "bitmap_past_block"},
        {SpriteDataFault::NegativeSize, "negative_size"},
        {SpriteDataFault::PalettePastBlock, "palette_past_block"},
        {SpriteDataFault::RleTablePastBlock, "rle_table_past_block"},
        {SpriteDataFault::RleRowOutOfOrder, "rle_row_out_of_order"},
        {SpriteDataFault::RleRunPastBlock, "rle_run_past_block"},
        {SpriteDataFault::ZoomOffsetBelowZero, "zoom_offset_below_zero"},
    };
    bool ok = seed_write(dir + "standard.bin", std::string(1, '\0'));
    for (const auto& c : cases) {
        const std::string input = input_for(standard, sprite_data_test_bytes(c.fault));
        if (input.empty()) {
            std::fprintf(stderr, "sprite_seeds: the %s file cannot be written as an input\n", c.name);
            return 1;
        }
        ok &= seed_write(dir + c.name + ".bin", input);
    }
    return ok ? 0 : 1;
}
