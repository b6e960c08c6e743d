/*
 * Lays out a language file in memory as an 8-byte header, a fixed table of 8-byte entries and a
 * block of zero-ended texts. The block is filled first, since that yields each entry's offset and
 * length. Faults then alter these values, or cut the finished bytes at the end.
 */
#include "tests/support/LanguageFileBuilder.h"

#include <cstdint>
#include <vector>

#include "game/core/le_fields.h"

namespace {
constexpr int TEXT_COUNT = 3493;
constexpr size_t TABLE_END = 8 + TEXT_COUNT * 8;

uint8_t* at(std::string& out, size_t offset) { return reinterpret_cast<uint8_t*>(&out[offset]); }
}  // namespace

std::string make_language_file(const std::map<int, std::string>& texts, LanguageFileFault fault) {
    // Offset 0 holds the shared empty text.
    std::string block(1, '\0');
    std::vector<int32_t> offsets(TEXT_COUNT, 0);
    std::vector<uint16_t> lengths(TEXT_COUNT, 0);
    for (const auto& [id, text] : texts) {
        if (id < 0 || id >= TEXT_COUNT)
            continue;
        // Offsets count from the block's start: with texts "ab" and "c", the first gets offset 1
        // and length 2, the second offset 4.
        offsets[id] = int32_t(block.size());
        lengths[id] = uint16_t(text.size());
        block += text;
        block += '\0';
    }
    // The size check keeps the shared empty text's own 0 when no text was added.
    if (fault == LanguageFileFault::LastTextUnterminated && block.size() > 1)
        block.pop_back();
    if (fault == LanguageFileFault::OffsetPastBlock)
        offsets[0] = int32_t(block.size() + 10);
    if (fault == LanguageFileFault::NegativeOffset)
        offsets[1] = -5;

    std::string file(TABLE_END, '\0');
    uint32_t total = uint32_t(TABLE_END + block.size());
    if (fault == LanguageFileFault::SizeBelowTable)
        total = 100;
    if (fault == LanguageFileFault::SizeBeyondFile)
        total += 1000;
    write_le32(at(file, 0), total);
    write_le16(at(file, 4), fault == LanguageFileFault::WrongCount ? TEXT_COUNT - 1 : TEXT_COUNT);
    for (int i = 0; i < TEXT_COUNT; ++i) {
        write_le32(at(file, 8 + i * 8), uint32_t(offsets[i]));
        write_le16(at(file, 8 + i * 8 + 4), lengths[i]);
    }
    file += block;

    // Cuts come last, so the size field still tells the full length.
    if (fault == LanguageFileFault::ShortHeader)
        file.resize(6);
    if (fault == LanguageFileFault::ShortTable)
        file.resize(TABLE_END / 2);
    if (fault == LanguageFileFault::ShortBlock)
        file.resize(file.size() - 1);
    return file;
}
