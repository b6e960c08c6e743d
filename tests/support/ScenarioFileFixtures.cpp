/*
 * Builds scenario and saved-park files as byte strings by appending encoded chunks to one vector.
 * The header chunk goes first, the other chunks follow, and the checksum is set last, over the
 * finished bytes.
 */
#include "tests/support/ScenarioFileFixtures.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "game/files/file_codec.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

// The size of `out` before the insert is the offset where the chunk will start, so chunks must be
// added in file order.
void add_chunk(std::vector<uint8_t>& out, uint8_t encoding, const void* data, uint32_t length) {
    std::vector<uint8_t> chunk;
    file_chunk_encode(encoding, static_cast<const uint8_t*>(data), length, uint32_t(out.size()), chunk);
    out.insert(out.end(), chunk.begin(), chunk.end());
}

// Four zero bytes make room for the checksum before it is filled in.
std::string with_checksum(const std::vector<uint8_t>& out) {
    std::string bytes(out.begin(), out.end());
    bytes.append(4, '\0');
    park_file_fixture_set_checksum(bytes, 0);
    return bytes;
}

void add_header(std::vector<uint8_t>& out, uint8_t kind) {
    ParkFileHeader header = park_file_make_header(kind);
    header.m_ObjectCount = 0;
    header.m_Flags = 0;
    uint8_t head[PARK_FILE_HEADER_BYTES];
    park_file_encode_header(header, head);
    add_chunk(out, FILE_CHUNK_ROTATED, head, sizeof(head));
}

}  // namespace

ParkFileInfo scenario_fixture_info(const char* name, uint8_t category, uint8_t stage) {
    ParkFileInfo info{};
    info.m_Stage = stage;
    info.m_Category = category;
    std::strncpy(info.m_Name, name, sizeof(info.m_Name) - 1);
    std::memset(info.m_TextObject, 0xFF, sizeof(info.m_TextObject));
    return info;
}

std::string scenario_fixture_file(const ParkFileInfo& info) {
    std::vector<uint8_t> out;
    add_header(out, PARK_FILE_KIND_SCENARIO);
    add_chunk(out, FILE_CHUNK_ROTATED, &info, sizeof(info));
    return with_checksum(out);
}

std::string scenario_fixture_saved_park(const std::string& scenario_name, int folder) {
    std::vector<uint8_t> out;
    add_header(out, PARK_FILE_KIND_SAVED_PARK);
    for (int i = 0; i < 3; ++i)  // object table, date, map
        add_chunk(out, FILE_CHUNK_RAW, nullptr, 0);
    std::vector<uint8_t> state(PARK_FILE_STATE_SHORT_BYTES, 0);
    // The key lies behind 4 bytes, the sprite slots of 256 bytes each and the field's offset in
    // ParkState.
    char* key = reinterpret_cast<char*>(state.data() + 4 + SPRITE_BASE_SLOT_COUNT * 256 +
                                        offsetof(ParkState, m_ScenarioFileName));
    std::memcpy(key, scenario_name.data(), scenario_name.size());
    // The zero left at key[size()] ends the name, and the marker starts one byte later; folder 4
    // gives 0x84.
    if (folder >= 0) {
        key[scenario_name.size() + 1] = char(0x80 | folder);
        key[scenario_name.size() + 2] = ' ';
        key[scenario_name.size() + 3] = 0x16;
    }
    add_chunk(out, FILE_CHUNK_RLE, state.data(), uint32_t(state.size()));
    return with_checksum(out);
}
