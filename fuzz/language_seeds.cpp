// Writes the seed corpora of the language-file and string-expansion fuzz targets
// into the folder given as the first argument. Language files from the test builder,
// whole and broken in each way, become inputs of fuzz/fuzz_language_input.h.
#include <cstdio>
#include <map>
#include <string>

#include "fuzz/fuzz_language_input.h"
#include "fuzz/seed_writer.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {
void put_u32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += char(value >> (8 * i));
}

// The language-file input that makes `file` (for `whole` when `file` is cut inside its
// table); empty when it cannot be said that way (text 0 not the empty text at offset 0).
std::string input_for(const std::string& file, const std::string& whole) {
    constexpr size_t TABLE_END = FuzzLanguageImage::TABLE_END;
    const std::string empty = make_language_file({});
    const std::string& full = file.size() < TABLE_END ? whole : file;
    uint8_t flags = 0;
    std::string records;
    int count = 0;
    for (int id = 0; id < LANGUAGE_TEXT_COUNT; ++id) {
        const size_t at = FuzzLanguageImage::HEADER_BYTES + size_t(id) * FuzzLanguageImage::ENTRY_BYTES;
        if (full.compare(at, FuzzLanguageImage::ENTRY_BYTES, empty, at, FuzzLanguageImage::ENTRY_BYTES) == 0)
            continue;
        if (id == 0 || ++count > LANGUAGE_INPUT_RECORD_MASK)
            return {};
        records += char(id - 1);
        records += char((id - 1) >> 8);
        records += full.substr(at, FuzzLanguageImage::ENTRY_BYTES);
    }
    flags |= uint8_t(count);
    const uint8_t* header = reinterpret_cast<const uint8_t*>(full.data());
    if (read_le16(header + 4) == LANGUAGE_TEXT_COUNT - 1)
        flags |= LANGUAGE_INPUT_SHORT_COUNT;
    else if (read_le16(header + 4) != LANGUAGE_TEXT_COUNT)
        return {};
    std::string fields;
    if (read_le32(header) != full.size()) {
        flags |= LANGUAGE_INPUT_SIZE_FIELD;
        put_u32(fields, read_le32(header));
    }
    if (file.size() < TABLE_END) {
        flags |= LANGUAGE_INPUT_CUT;
        put_u32(fields, uint32_t(file.size()));
    }
    if (full.size() <= TABLE_END || full[TABLE_END] != 0)
        return {};
    return std::string(1, char(flags)) + std::string(1, '\0') + records + fields + full.substr(TABLE_END + 1);
}

// A literal with its inner 0 bytes, without the final one.
template <size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    const std::map<int, std::string> texts = {
        {0, "Plain text"},
        {1, "\x7B guests, \x7D money, \x85 date, \x87 speed"},
        {2, "[\x82] nested"},
        {3, bytes("\x8E"
                  "red \x07"
                  "big\x17\x10\x27\x00\x00!")},
        {4, "\x88\x89\x8D\x7F\x80\x81\x8C"},
        {3492, "Last"},
    };
    // The language files keep text 0 the empty text.
    std::map<int, std::string> file_texts;
    for (const auto& [id, text] : texts)
        file_texts[id < LANGUAGE_TEXT_COUNT - 1 ? id + 1 : id] = text;
    const std::string whole = make_language_file(file_texts);
    const struct {
        LanguageFileFault fault;
        const char* name;
    } cases[] = {
        {LanguageFileFault::None, "valid"},
        {LanguageFileFault::WrongCount, "count"},
        {LanguageFileFault::ShortHeader, "short_header"},
        {LanguageFileFault::ShortTable, "short_table"},
        {LanguageFileFault::ShortBlock, "short_block"},
        {LanguageFileFault::NegativeOffset, "negative_offset"},
        {LanguageFileFault::LastTextUnterminated, "unterminated"},
        {LanguageFileFault::SizeBelowTable, "size_below_table"},
        {LanguageFileFault::SizeBeyondFile, "size_beyond_file"},
    };
    bool ok = true;
    for (const auto& c : cases) {
        const std::string input = input_for(make_language_file(file_texts, c.fault), whole);
        if (input.empty()) {
            std::fprintf(stderr, "language_seeds: the %s file cannot be written as an input\n", c.name);
            return 1;
        }
        ok &= seed_write(dir + "/fuzz_language_file/" + c.name + ".bin", input);
    }

    std::string args(80, '\0');
    args[0] = 10;  // output capacity and a string id
    args[2] = 2;
    ok &= seed_write(dir + "/fuzz_format_string/codes.bin",
                     args + bytes("Hello\0[\x82]\0\x7B\x7C\x7D\x7E\x7F\0\x85\x86\x87\x88\x89\x8D\0\x80\x81\x8C\0"));
    ok &= seed_write(dir + "/fuzz_format_string/inline.bin", args + bytes("a\x01\x05"
                                                                          "b\x11\x01\x02"
                                                                          "c\x17\x01\x02\x03\x04"
                                                                          "d\x9C\xB4\xE9\0\x01"));
    ok &= seed_write(dir + "/fuzz_format_string/utf8.bin", args + "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3");
    return ok ? 0 : 1;
}
