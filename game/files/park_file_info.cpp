/*
 * Reads just enough of a park file to list, name, check or classify it without loading the park.
 * Each read goes through a ListRead, which opens the file and puts the chunk module's state back
 * when it ends. The info and scenario name found in a file are kept in a table by full path and
 * file stamp, failures included, so an unchanged file is not read again. A finished save can put
 * its results into that table directly. One preview buffer is shared by the list reads and the
 * preview reader, so it holds whichever block was read last.
 */
#include "game/files/park_file_info.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/scenario_text.h"

namespace {

constexpr const char* DESCRIPTION_NOT_AVAILABLE = "Description not available";
// Indexed by the month number of the summary, 0 to 7, which stands for March to October.
constexpr uint8_t MONTH_DAYS[8] = {31, 30, 31, 30, 31, 31, 30, 31};

// Made at full size at the start, so its pointer can be handed out before any preview has been
// read.
std::vector<uint8_t> s_Preview(PARK_FILE_PREVIEW_BYTES, 0);

// One park file open for a list read; the chunk module's state is kept around it, so a
// read between the steps of a load or save leaves that alone.
class ListRead {
public:
    // The chunk state is saved before anything can change it, even when no file opens, because the
    // destructor restores it in either case. After a null name or a failed open File() is null,
    // and callers test that before any other call.
    ListRead(const char* name, int location, bool memory) : m_Saved(file_chunk_state_save()) {
        if (!name)
            return;
        m_File = filer_open_read(name, location, true);
        if (!m_File)
            return;
        if (memory)
            filer_load_to_memory(m_File);
        const size_t n = std::strlen(name);
        // The test takes the last three letters as they are, with case, and only for files in the
        // resource folder.
        if (location == FILER_PATH_RESOURCES && n >= 3 && std::strcmp(name + n - 3, "sea") == 0)
            filer_set_scrambled(m_File);
        // From here the chunk module works on this file, until the destructor puts the earlier one
        // back.
        file_set_current_file(m_File);
    }
    ~ListRead() {
        filer_close(m_File);
        file_chunk_state_restore(m_Saved);
    }
    ListRead(const ListRead&) = delete;
    ListRead& operator=(const ListRead&) = delete;

    FilerHandle* File() const { return m_File; }
    // A block counts only when it has exactly the size asked for and the chunk module does not
    // report the read as cut. A block of another length is thereby refused rather than half used.
    bool Exact(void* buffer, uint32_t size) const {
        return file_read_chunk(m_File, buffer, size) == size && !file_chunk_last_read_cut();
    }
    // Reads the next chunk, so it has to come first after opening. The count is refused below 0
    // because callers use it as a loop limit.
    bool Header(uint8_t kind, ParkFileHeader* header) const {
        uint8_t bytes[PARK_FILE_HEADER_BYTES];
        if (!Exact(bytes, sizeof(bytes)))
            return false;
        *header = park_file_decode_header(bytes);
        return header->m_Kind == kind && header->m_ObjectCount >= 0;
    }
    bool Trailer(ParkFileTrailer* trailer, int32_t* size) const {
        *size = filer_size(m_File);
        // Smaller files cannot hold the trailer and checksum, and the seek below would go before
        // the start of the file.
        if (*size < int32_t(PARK_FILE_TAIL_BYTES))
            return false;
        uint8_t tail[PARK_FILE_TRAILER_BYTES];
        // The trailer lies just before the 4-byte checksum: in a file of 1000 bytes it starts at
        // 956. This moves the read position, so chunks that are read in sequence must be read
        // before it.
        filer_seek(m_File, *size - int32_t(PARK_FILE_TAIL_BYTES));
        return filer_read(m_File, sizeof(tail), tail) == int32_t(sizeof(tail)) &&
               park_file_decode_trailer(tail, trailer);
    }
    bool Seek(int32_t offset, int32_t size) const {
        // An offset of 0 or one outside the file gives -1 and fails here, before the file is
        // moved.
        const int64_t at = park_file_trailer_target(offset, size);
        return at >= 0 && filer_seek(m_File, int32_t(at)) == int32_t(at);
    }

private:
    FileChunkState m_Saved;
    FilerHandle* m_File = nullptr;
};

// A header the list takes: of the kind asked for, with objects counted from 0 and some flag set.
bool header_listed(const ParkFileHeader& header, uint8_t kind) {
    // The same tests as a list read makes of a header, for one that comes from a save and not from
    // a file.
    return header.m_Kind == kind && header.m_ObjectCount >= 0 && header.m_Flags != 0;
}

// A list's record of a park file from its trailer and the preview and summary blocks (null where a block is missing or
// unreadable).
bool describe(const ParkFileTrailer& trailer, const uint8_t* preview, const uint8_t* s, FileExtensionInfo* info,
              bool* completed, bool* failed, bool expecting_scenario) {
    if (preview) {
        info->m_HasPreview = 1;
        info->m_PreviewWidth = read_le16(preview);
        info->m_PreviewHeight = read_le16(preview + 2);
        // The offset is kept so that file_read_preview_block can go straight to the block later.
        info->m_PreviewOffset = trailer.m_PreviewOffset;
    }
    // Without a summary the file is still listed if it has a preview. The record must come in
    // cleared, or an old preview flag would be taken for this file's.
    if (!s)
        return info->m_HasPreview != 0;
    info->m_HasSummary = 1;
    info->m_Guests = read_le16(s + PARK_SUMMARY_GUESTS);
    info->m_OwnedLand = read_le16(s + PARK_SUMMARY_OWNED_LAND);
    info->m_Rides = read_le16(s + PARK_SUMMARY_RIDES);
    info->m_MapSize = read_le16(s + PARK_SUMMARY_MAP_SIZE);
    std::memcpy(info->m_ParkName, s + PARK_SUMMARY_PARK_NAME, 254);
    info->m_ParkName[254] = 0;
    // Scenarios have no date, money or outcome in the list; completed and failed stay as the
    // caller set them.
    if (expecting_scenario)
        return true;
    const uint16_t month_year = read_le16(s + PARK_SUMMARY_MONTH_YEAR);
    const uint32_t progress = read_le16(s + PARK_SUMMARY_MONTH_PROGRESS);
    // The low three bits are the month and the rest is the year from 0. A value of 29 is month 5
    // of year 3, shown as month 7 (August, counted from January as 0) of year 4.
    const int month = month_year & 7;
    info->m_HasDate = 1;
    // Progress is a fraction of the month in 65536ths, so half of a 31-day month, 32768, gives day
    // 15. Days count from 0.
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
    // 0x80000001 is a failed objective and 0x80000000 is neither failed nor completed; any other
    // value counts as completed.
    const uint32_t outcome = read_le32(s + PARK_SUMMARY_OUTCOME);
    *completed = outcome != 0x80000000u && outcome != 0x80000001u;
    *failed = outcome == 0x80000001u;
    return true;
}

bool read_extension_info(const char* name, int location, FileExtensionInfo* info, bool* completed, bool* failed,
                         bool expecting_scenario) {
    // Only the head, the trailer and the blocks it points at are read, where they lie: the
    // lists read every file, the game's own scenarios at start-up too.
    ListRead read(name, location, false);
    ParkFileHeader header{};
    // A file of the other kind is refused here, so the same path can fail as a saved park and
    // succeed as a scenario.
    if (!read.File() ||
        !read.Header(expecting_scenario ? PARK_FILE_KIND_SCENARIO : PARK_FILE_KIND_SAVED_PARK, &header) ||
        header.m_Flags == 0)
        return false;
    ParkFileTrailer trailer{};
    int32_t size = 0;
    if (!read.Trailer(&trailer, &size))
        return false;
    // Each block stands alone: a missing flag, a bad offset or an unreadable chunk drops that
    // block and the other is still tried. The pixels go straight into the shared buffer.
    const bool preview = (header.m_Flags & PARK_FILE_FLAG_PREVIEW) && read.Seek(trailer.m_PreviewOffset, size) &&
                         read.Exact(s_Preview.data(), PARK_FILE_PREVIEW_BYTES);
    uint8_t s[PARK_FILE_SUMMARY_BYTES];
    const bool summary = (header.m_Flags & PARK_FILE_FLAG_SUMMARY) && read.Seek(trailer.m_SummaryOffset, size) &&
                         read.Exact(s, sizeof(s));
    return describe(trailer, preview ? s_Preview.data() : nullptr, summary ? s : nullptr, info, completed, failed,
                    expecting_scenario);
}

// The name lies inside the large state block, which no trailer offset points at, so the file is
// walked from its start, chunk by chunk. On failure the output is not written.
bool read_scenario_name(const char* name, int location, char out[256]) {
    ListRead read(name, location, true);
    if (!read.File() || !file_verify_checksum(read.File()))
        return false;
    ParkFileHeader header{};
    if (!read.Header(PARK_FILE_KIND_SAVED_PARK, &header))
        return false;
    // Each embedded object is a raw header followed by one chunk. The header is not a chunk and
    // has to be read by its size, or the skip would start at the wrong byte.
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
    // The block's buffer is kept between reads rather than made and cleared each time (a
    // read that succeeds fills all of it).
    static thread_local std::vector<uint8_t> block;
    // The buffer may still hold an earlier file's block, so nothing is taken from it until the
    // read below has succeeded.
    block.resize(length);
    if (!read.Exact(block.data(), length))
        return false;
    const uint32_t slots = large ? SPRITE_SLOT_COUNT : SPRITE_BASE_SLOT_COUNT;
    // The park state follows the state word and the slots: it starts at 4 + 10,000 * 256 =
    // 2,560,004 in a short block and at 3,840,004 in a large one.
    std::memcpy(out, block.data() + 4 + slots * 256 + offsetof(ParkState, m_ScenarioFileName), 256);
    out[255] = 0;
    return true;
}

// What the list reads found in a file, kept with the file's stamp: the lists read every
// file each time they are made, and nearly all are as they were.
struct KeptReads {
    FilerFileStamp m_Stamp;
    // "Has" means the read was tried and "Found" how it went, so a file that cannot be read is
    // also tried only once until it changes.
    bool m_HasName = false;
    bool m_NameFound = false;
    char m_ScenarioName[256] = {};
    // Read as a saved park [0] and as a scenario [1].
    bool m_HasInfo[2] = {};
    bool m_InfoFound[2] = {};
    bool m_Completed[2] = {};
    bool m_Failed[2] = {};
    FileExtensionInfo m_Info[2] = {};
};
// When a new path would pass this limit the whole table is emptied, which bounds its memory
// without tracking which entry is oldest.
constexpr size_t KEPT_FILES_MOST = 4096;
std::unordered_map<std::string, KeptReads> s_Kept;

// The kept reads of the file as it is now (new and empty when it has changed), by its
// whole path; null for a file without a stamp or a path (missing, or a resource file):
// such a file is read every time.
KeptReads* kept_for(const char* name, int location) {
    char path[FILER_PATH_MAX + 1];
    FilerFileStamp stamp;
    if (!name || !filer_full_path(path, sizeof(path), name, location) || !filer_file_stamp(name, location, &stamp))
        return nullptr;
    const auto it = s_Kept.find(path);
    // The pointer is good only until the table is emptied, by a later call with a new path or by
    // park_file_reads_forget, so callers use it at once and do not keep it.
    if (it != s_Kept.end() && it->second.m_Stamp == stamp)
        return &it->second;
    if (it == s_Kept.end() && s_Kept.size() >= KEPT_FILES_MOST)
        s_Kept.clear();
    KeptReads& kept = s_Kept[path];
    // A changed file loses its name and both info records together, since they all came from the
    // old contents.
    kept = KeptReads{};
    kept.m_Stamp = stamp;
    return &kept;
}

// The checksum and the header of the kind; a scenario's info too.
bool classify_read(const char* name, uint8_t kind, ParkFileInfo* info) {
    ListRead read(name, FILER_PATH_DOCUMENTS, true);
    if (!read.File() || !file_verify_checksum(read.File()))
        return false;
    ParkFileHeader header{};
    if (!read.Header(kind, &header))
        return false;
    // The info record is the chunk right after the header, so it can be read without a seek.
    return !info || read.Exact(info, PARK_FILE_INFO_BYTES);
}

}  // namespace

bool scenario_file_read_info(const char* name, int location) {
    ParkFileInfo info{};
    {
        // The inner scope closes the file and restores the chunk state before the text object is
        // loaded below.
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
            // The object's texts replace those of the file in the local record. The park name is
            // asked for by the call but not used.
            scenario_text_get_loaded(info.m_Name, sizeof(info.m_Name), park_name, sizeof(park_name), info.m_Details,
                                     sizeof(info.m_Details));
            plugin_free_temp();
        } else if (plugin_last_error() == -1) {
            // A scenario whose texts are missing is not listed.
            return false;
        } else {
            // Other load errors keep the file's own name and replace only the details. The last
            // byte was set to zero above, so the text still ends.
            std::strncpy(info.m_Details, DESCRIPTION_NOT_AVAILABLE, sizeof(info.m_Details) - 1);
        }
    }
    // The shared record is written only on success, so a scenario that fails leaves the earlier
    // one in place.
    park_file_info() = info;
    return true;
}

bool file_read_extension_info(const char* name, int location, FileExtensionInfo* info, bool* completed, bool* failed,
                              bool expecting_scenario) {
    if (!info)
        return false;
    const int as = expecting_scenario ? 1 : 0;
    KeptReads* kept = kept_for(name, location);
    // Filled on the first request for this file and kind. The saved park and scenario results lie
    // in separate entries, so asking for one does not disturb the other.
    if (kept && !kept->m_HasInfo[as]) {
        kept->m_Info[as] = FileExtensionInfo{};
        kept->m_InfoFound[as] = read_extension_info(name, location, &kept->m_Info[as], &kept->m_Completed[as],
                                                    &kept->m_Failed[as], expecting_scenario);
        kept->m_HasInfo[as] = true;
    }
    *info = FileExtensionInfo{};
    bool c = false;
    bool f = false;
    bool found = false;
    if (kept) {
        *info = kept->m_Info[as];
        c = kept->m_Completed[as];
        f = kept->m_Failed[as];
        found = kept->m_InfoFound[as];
    } else {
        // A file that cannot be kept is read straight into the caller's record, which was cleared
        // just above.
        found = read_extension_info(name, location, info, &c, &f, expecting_scenario);
    }
    if (completed)
        *completed = c;
    if (failed)
        *failed = f;
    return found;
}

// Takes the offset from an earlier list read of the same file. The block is read into a local
// buffer first, so a failed read leaves the shared preview as it was.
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

// The contents change with the next preview read, including one made for a list, so a caller that
// needs them longer has to copy them.
const uint8_t* file_preview_block() { return s_Preview.data(); }

bool saved_game_read_scenario_name(const char* name, int location, char out[256]) {
    if (!out)
        return false;
    out[0] = 0;
    KeptReads* kept = kept_for(name, location);
    if (!kept)
        return read_scenario_name(name, location, out);
    if (!kept->m_HasName) {
        kept->m_NameFound = read_scenario_name(name, location, kept->m_ScenarioName);
        kept->m_HasName = true;
    }
    // After a failed read the kept name is still all zero, so the caller gets an empty string
    // along with false.
    std::memcpy(out, kept->m_ScenarioName, 256);
    return kept->m_NameFound;
}

bool saved_game_reads_kept(const char* name, int location) {
    // Looking up also renews the entry: if the file has changed, its old reads are dropped here
    // and the answer is false.
    const KeptReads* kept = kept_for(name, location);
    return kept && kept->m_HasName && kept->m_HasInfo[0];
}

void saved_game_keep_written(const char* name, int location, const ParkFileWritten& written) {
    // The stamp is taken at this call, so the save must have finished writing the file; a later
    // write changes the stamp and the results kept here are dropped.
    KeptReads* kept = kept_for(name, location);
    if (!kept)
        return;
    const ParkFileHeader header = park_file_decode_header(written.m_Header);
    ParkFileTrailer trailer{};
    // If the header or trailer would not be listed nothing is filled in, and the next list reads
    // the file itself.
    if (!header_listed(header, PARK_FILE_KIND_SAVED_PARK) || !park_file_decode_trailer(written.m_Trailer, &trailer))
        return;
    // As the reads would find them: a block the trailer points outside the file is not read.
    const auto inside = [&](int32_t offset) { return park_file_trailer_target(offset, written.m_Size) >= 0; };
    const uint8_t* preview =
        (header.m_Flags & PARK_FILE_FLAG_PREVIEW) && inside(trailer.m_PreviewOffset) ? written.m_Preview : nullptr;
    const uint8_t* summary =
        (header.m_Flags & PARK_FILE_FLAG_SUMMARY) && inside(trailer.m_SummaryOffset) ? written.m_Summary : nullptr;
    kept->m_Info[0] = FileExtensionInfo{};
    kept->m_Completed[0] = kept->m_Failed[0] = false;
    kept->m_InfoFound[0] =
        describe(trailer, preview, summary, &kept->m_Info[0], &kept->m_Completed[0], &kept->m_Failed[0], false);
    kept->m_HasInfo[0] = true;
    std::memcpy(kept->m_ScenarioName, written.m_ScenarioName, 256);
    // Ended at 255 characters as read_scenario_name does, so a kept name is the same whether it
    // came from a save or from a read.
    kept->m_ScenarioName[255] = 0;
    kept->m_NameFound = true;
    kept->m_HasName = true;
}

void park_file_reads_forget() { s_Kept.clear(); }

// Gives -1 for a file that is unreadable or not a scenario, 0 for a finished scenario and 1 for a
// landscape or a workspace.
int scenario_file_classify(const char* name) {
    ParkFileInfo info{};
    if (!classify_read(name, PARK_FILE_KIND_SCENARIO, &info))
        return -1;
    return info.m_Stage == 0xFF ? 0 : 1;
}

// The tests run from opening the file to its summary and stop at the first that fails, so the
// reason names the earliest fault. The preview is not tested. On success the reason is left
// unchanged, and it may be null.
bool saved_game_file_check(const char* path, std::string* why) {
    const char* fault = nullptr;
    {
        ListRead read(path, FILER_PATH_ABSOLUTE, true);
        ParkFileHeader header{};
        ParkFileTrailer trailer{};
        int32_t size = 0;
        uint8_t summary[PARK_FILE_SUMMARY_BYTES];
        if (!read.File())
            fault = "it cannot be opened";
        else if (!file_verify_checksum(read.File()))
            fault = "its checksum does not match";
        else if (!read.Header(PARK_FILE_KIND_SAVED_PARK, &header))
            fault = "it is not a saved park";
        else if (!read.Trailer(&trailer, &size))
            fault = "it has no trailer";
        else if (!(header.m_Flags & PARK_FILE_FLAG_SUMMARY) || !read.Seek(trailer.m_SummaryOffset, size) ||
                 !read.Exact(summary, sizeof(summary)))
            fault = "its summary cannot be read";
    }
    if (fault != nullptr && why != nullptr)
        *why = fault;
    return fault == nullptr;
}

// Gives 2 for a saved park, a value apart from the 0 and 1 of scenario_file_classify, and -1 for
// anything else.
int saved_game_file_classify(const char* name) {
    return classify_read(name, PARK_FILE_KIND_SAVED_PARK, nullptr) ? 2 : -1;
}
