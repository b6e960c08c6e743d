#pragma once
// A language file image kept between inputs: the test builder's file with no texts (every
// entry the shared empty text at offset 0), of which an input changes a few entries and
// appends a text block. Put back only what an input changed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "tests/support/LanguageFileBuilder.h"

class FuzzLanguageImage {
public:
    static constexpr size_t HEADER_BYTES = 8;
    static constexpr size_t ENTRY_BYTES = 8;
    static constexpr size_t TABLE_END = HEADER_BYTES + size_t(LANGUAGE_TEXT_COUNT) * ENTRY_BYTES;

    FuzzLanguageImage() : m_Empty(make_language_file({})), m_File(m_Empty) {}

    // Starts an image: the empty file's header and table, no text block.
    void Begin() {
        for (uint16_t id : m_Touched)
            std::memcpy(&m_File[EntryAt(id)], &m_Empty[EntryAt(id)], ENTRY_BYTES);
        m_Touched.clear();
        std::memcpy(&m_File[0], &m_Empty[0], HEADER_BYTES);
        m_File.resize(TABLE_END);
    }
    // The 8 bytes of entry `id` (offset, length, 2 spare), as a file holds them.
    void SetEntry(uint16_t id, const uint8_t* bytes) {
        std::memcpy(&m_File[EntryAt(id)], bytes, ENTRY_BYTES);
        m_Touched.push_back(id);
    }
    void SetEntry(uint16_t id, uint32_t offset, uint16_t length) {
        uint8_t bytes[ENTRY_BYTES] = {};
        write_le32(bytes, offset);
        write_le16(bytes + 4, length);
        SetEntry(id, bytes);
    }
    void Append(const void* bytes, size_t size) { m_File.append(static_cast<const char*>(bytes), size); }
    size_t BlockSize() const { return m_File.size() - TABLE_END; }
    void SetHeader(uint32_t total, uint16_t count) {
        write_le32(Bytes(), total);
        write_le16(Bytes() + 4, count);
    }
    // Header fields as the builder writes them for the table and block there now.
    void SetHeader() { SetHeader(uint32_t(m_File.size()), uint16_t(LANGUAGE_TEXT_COUNT)); }

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(&m_File[0]); }
    size_t Size() const { return m_File.size(); }

private:
    static size_t EntryAt(uint16_t id) { return HEADER_BYTES + size_t(id) * ENTRY_BYTES; }

    const std::string m_Empty;
    std::string m_File;
    std::vector<uint16_t> m_Touched;
};
