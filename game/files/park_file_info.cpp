#include "game/files/park_file_info.h"

#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/scenario_text.h"

namespace {

constexpr const char* DESCRIPTION_NOT_AVAILABLE = "Description not available";
constexpr uint8_t MONTH_DAYS[8] = {31, 30, 31, 30, 31, 31, 30, 31};

std::vector<uint8_t> s_Preview(PARK_FILE_PREVIEW_BYTES, 0);

// One park file open for a list read; the chunk module's state is kept around it, so a
// read between the steps of a load or save leaves that alone.
class ListRead {
public:
    ListRead(const char* name, int location, bool memory) : m_Saved(file_chunk_state_save()) {
        if (!name)
            return;
        m_File = filer_open_read(name, location, true);
        if (!m_File)
            return;
        if (memory)
            filer_load_to_memory(m_File);
        const size_t n = std::strlen(name);
        if (location == FILER_PATH_RESOURCES && n >= 3 && std::strcmp(name + n - 3, "sea") == 0)
            filer_set_scrambled(m_File);
        file_set_current_file(m_File);
    }
    ~ListRead() {
        filer_close(m_File);
        file_chunk_state_restore(m_Saved);
    }
    ListRead(const ListRead&) = delete;
    ListRead& operator=(const ListRead&) = delete;

    FilerHandle* File() const { return m_File; }
    bool Exact(void* buffer, uint32_t size) const {
        return file_read_chunk(m_File, buffer, size) == size && !file_chunk_last_read_cut();
    }
    bool Header(uint8_t kind, ParkFileHeader* header) const {
        uint8_t bytes[PARK_FILE_HEADER_BYTES];
        if (!Exact(bytes, sizeof(bytes)))
            return false;
        *header = park_file_decode_header(bytes);
        return header->m_Kind == kind && header->m_ObjectCount >= 0;
    }
    bool Trailer(ParkFileTrailer* trailer, int32_t* size) const {
        *size = filer_size(m_File);
        if (*size < int32_t(PARK_FILE_TAIL_BYTES))
            return false;
        uint8_t tail[PARK_FILE_TRAILER_BYTES];
        filer_seek(m_File, *size - int32_t(PARK_FILE_TAIL_BYTES));
        return filer_read(m_File, sizeof(tail), tail) == int32_t(sizeof(tail)) &&
               park_file_decode_trailer(tail, trailer);
    }
    bool Seek(int32_t offset, int32_t size) const {
        const int64_t at = park_file_trailer_target(offset, size);
        return at >= 0 && filer_seek(m_File, int32_t(at)) == int32_t(at);
    }

private:
    FileChunkState m_Saved;
    FilerHandle* m_File = nullptr;
};

// The checksum and the header of the kind; a scenario's info too.
bool classify_read(const char* name, uint8_t kind, ParkFileInfo* info) {
    ListRead read(name, FILER_PATH_DOCUMENTS, true);
    if (!read.File() || !file_verify_checksum(read.File()))
        return false;
    ParkFileHeader header{};
    if (!read.Header(kind, &header))
        return false;
    return !info || read.Exact(info, PARK_FILE_INFO_BYTES);
}

}  // namespace

bool scenario_file_read_info(const char* name, int location) {
    ParkFileInfo info{};
    {
        ListRead read(name, location, false);
        ParkFileHeader header{};
        if (!read.File() || !read.Header(PARK_FILE_KIND_SCENARIO, &header) || !read.Exact(&info, PARK_FILE_INFO_BYTES))
            return false;
    }
    info.m_Name[sizeof(info.m_Name) - 1] = 0;
    info.m_Details[sizeof(info.m_Details) - 1] = 0;
    if (info.m_TextObject[0] != 0xFF) {
        const ObjectHeader text = object_header_decode(info.m_TextObject);
        if (plugin_load_temp(text)) {
            char park_name[64];
            scenario_text_get_loaded(info.m_Name, sizeof(info.m_Name), park_name, sizeof(park_name), info.m_Details,
                                     sizeof(info.m_Details));
            plugin_free_temp();
        } else if (plugin_last_error() == -1) {
            // A scenario whose texts are missing is not listed.
            return false;
        } else {
            std::strncpy(info.m_Details, DESCRIPTION_NOT_AVAILABLE, sizeof(info.m_Details) - 1);
        }
    }
    park_file_info() = info;
    return true;
}

bool file_read_extension_info(const char* name, int location, FileExtensionInfo* info, bool* completed, bool* failed,
                              bool expecting_scenario) {
    if (!info)
        return false;
    *info = FileExtensionInfo{};
    if (completed)
        *completed = false;
    if (failed)
        *failed = false;
    // Only the head, the trailer and the blocks it points at are read: a file of the player's
    // is read where it lies rather than loaded whole (the lists read every one).
    ListRead read(name, location, location == FILER_PATH_RESOURCES);
    ParkFileHeader header{};
    if (!read.File() ||
        !read.Header(expecting_scenario ? PARK_FILE_KIND_SCENARIO : PARK_FILE_KIND_SAVED_PARK, &header) ||
        header.m_Flags == 0)
        return false;
    ParkFileTrailer trailer{};
    int32_t size = 0;
    if (!read.Trailer(&trailer, &size))
        return false;
    if ((header.m_Flags & PARK_FILE_FLAG_PREVIEW) && read.Seek(trailer.m_PreviewOffset, size) &&
        read.Exact(s_Preview.data(), PARK_FILE_PREVIEW_BYTES)) {
        info->m_HasPreview = 1;
        info->m_PreviewWidth = read_le16(s_Preview.data());
        info->m_PreviewHeight = read_le16(s_Preview.data() + 2);
        info->m_PreviewOffset = trailer.m_PreviewOffset;
    }
    uint8_t s[PARK_FILE_SUMMARY_BYTES];
    if (!(header.m_Flags & PARK_FILE_FLAG_SUMMARY) || !read.Seek(trailer.m_SummaryOffset, size) ||
        !read.Exact(s, sizeof(s)))
        return info->m_HasPreview != 0;
    info->m_HasSummary = 1;
    info->m_Guests = read_le16(s + PARK_SUMMARY_GUESTS);
    info->m_OwnedLand = read_le16(s + PARK_SUMMARY_OWNED_LAND);
    info->m_Rides = read_le16(s + PARK_SUMMARY_RIDES);
    info->m_MapSize = read_le16(s + PARK_SUMMARY_MAP_SIZE);
    std::memcpy(info->m_ParkName, s + PARK_SUMMARY_PARK_NAME, 254);
    info->m_ParkName[254] = 0;
    if (expecting_scenario)
        return true;
    const uint16_t month_year = read_le16(s + PARK_SUMMARY_MONTH_YEAR);
    const uint32_t progress = read_le16(s + PARK_SUMMARY_MONTH_PROGRESS);
    const int month = month_year & 7;
    info->m_HasDate = 1;
    info->m_Day = uint16_t(MONTH_DAYS[month] * progress / 65536);
    info->m_Month = uint16_t(month + 2);
    info->m_Year = uint16_t((month_year >> 3) + 1);
    info->m_Rating = read_le16(s + PARK_SUMMARY_RATING);
    if (!(read_le32(s + PARK_SUMMARY_PARK_FLAGS) & PARK_FLAG_NO_MONEY)) {
        info->m_HasMoney = 1;
        info->m_Cash = int32_t(read_le32(s + PARK_SUMMARY_CASH));
        info->m_Loan = int32_t(read_le32(s + PARK_SUMMARY_LOAN));
        info->m_ParkValue = int32_t(read_le32(s + PARK_SUMMARY_PARK_VALUE));
        info->m_CompanyValue = int32_t(read_le32(s + PARK_SUMMARY_COMPANY_VALUE));
    }
    const uint32_t outcome = read_le32(s + PARK_SUMMARY_OUTCOME);
    if (completed)
        *completed = outcome != 0x80000000u && outcome != 0x80000001u;
    if (failed)
        *failed = outcome == 0x80000001u;
    return true;
}

bool file_read_preview_block(const char* name, int location, const FileExtensionInfo& info) {
    ListRead read(name, location, true);
    if (!read.File())
        return false;
    const int32_t size = filer_size(read.File());
    std::vector<uint8_t> block(PARK_FILE_PREVIEW_BYTES);
    if (!read.Seek(info.m_PreviewOffset, size) || !read.Exact(block.data(), PARK_FILE_PREVIEW_BYTES))
        return false;
    s_Preview = block;
    return true;
}

const uint8_t* file_preview_block() { return s_Preview.data(); }

bool saved_game_read_scenario_name(const char* name, int location, char out[256]) {
    if (!out)
        return false;
    out[0] = 0;
    ListRead read(name, location, true);
    if (!read.File() || !file_verify_checksum(read.File()))
        return false;
    ParkFileHeader header{};
    if (!read.Header(PARK_FILE_KIND_SAVED_PARK, &header))
        return false;
    for (int i = 0; i < header.m_ObjectCount; ++i) {
        uint8_t raw[OBJECT_HEADER_BYTES];
        if (filer_read(read.File(), sizeof(raw), raw) != int32_t(sizeof(raw)))
            return false;
        file_skip_chunk(read.File());
    }
    for (int i = 0; i < 3; ++i)  // object table, date, map
        file_skip_chunk(read.File());
    const bool large = (header.m_Flags & PARK_FILE_FLAG_LARGE_SPRITES) != 0;
    const uint32_t length = large ? PARK_FILE_STATE_BYTES : PARK_FILE_STATE_SHORT_BYTES;
    // The list reads every saved park: the block's buffer is kept between reads rather than
    // made and cleared each time (a read that succeeds fills all of it).
    static thread_local std::vector<uint8_t> block;
    block.resize(length);
    if (!read.Exact(block.data(), length))
        return false;
    const uint32_t slots = large ? SPRITE_SLOT_COUNT : SPRITE_BASE_SLOT_COUNT;
    std::memcpy(out, block.data() + 4 + slots * 256 + offsetof(ParkState, m_ScenarioFileName), 256);
    out[255] = 0;
    return true;
}

int scenario_file_classify(const char* name) {
    ParkFileInfo info{};
    if (!classify_read(name, PARK_FILE_KIND_SCENARIO, &info))
        return -1;
    return info.m_Stage == 0xFF ? 0 : 1;
}

int saved_game_file_classify(const char* name) {
    return classify_read(name, PARK_FILE_KIND_SAVED_PARK, nullptr) ? 2 : -1;
}
