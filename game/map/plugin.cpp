/*
 * Keeps the loaded objects in a fixed table of slots and the list of installable object files in
 * one packed byte buffer. A load goes from a header to its list entry, the file, the checks and a
 * free slot, and then, when asked for, to the object's init handler, which takes strings and
 * sprite numbers through the cursor helpers further down. The list comes from a cache when its
 * head matches the object folders, and otherwise from a stepwise rebuild that loads and unloads
 * each file in turn. Slots, image counter, list and temporary object share one state, so calls
 * must not overlap.
 */
#include "game/map/plugin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/map/plugin_initialise.h"
#include "game/map/plugin_internal.h"
#include "game/map/research.h"
#include "game/paint/sprite_data.h"
#include "game/rides/ride_object.h"

namespace {

constexpr const char* NO_STRING_TEXT = "No dynamic string found";
constexpr const char* NO_NAME_TEXT = "NoPluginString";
constexpr const char* OBJECT_EXTENSION = "pob";
constexpr int CACHE_FIXED_FILE = 1;
constexpr uint32_t LIST_CAPACITY_STEP = 4096;  // the first allocation of a build
// The most sprite numbers a temporary object may use; the window ends where the numbers of slotted
// objects begin.
constexpr uint32_t TEMP_IMAGE_WINDOW = OBJECT_IMAGE_FIRST - OBJECT_IMAGE_TEMP_FIRST;
// The fixed start of a list entry: 16 bytes of header, 4 of decoded length, 2 of entry length, 2
// of image count and 1 of search path, 16 + 4 + 2 + 2 + 1 = 25. The two names follow at once,
// unaligned.
constexpr uint32_t ENTRY_FIXED_BYTES = 25;

// Where an entry's variable parts start, counted from the start of the whole list. Offsets stay
// right when the list's vector grows and moves, while the pointers in ObjectListEntry do not and
// are worked out again from these.
struct EntryOffsets {
    uint32_t m_FileName;
    uint32_t m_DisplayName;
    uint32_t m_Required;
    uint32_t m_Members;
};

// plugin_data_init resets this by assigning a fresh one over it, so whatever a raw pointer here
// owns must be freed there first. A new owning pointer needs its own free in that function.
struct PluginState {
    // The slots, by position 0 to 720.
    uint8_t* m_Data[OBJECT_SLOT_TOTAL] = {};
    // The data pointer tells whether a slot is loaded. Freeing a slot clears that pointer and the
    // image range but leaves the header and the length of the last object behind.
    ObjectHeader m_Headers[OBJECT_SLOT_TOTAL];
    uint32_t m_Lengths[OBJECT_SLOT_TOTAL] = {};
    uint8_t m_Selection[OBJECT_SLOT_TOTAL] = {};
    // The sprite numbers a slot's init took: the first one and how many. Both are 0 between
    // install and init, so freeing an object that was never initialised blanks no images.
    uint32_t m_ImageFirst[OBJECT_SLOT_TOTAL] = {};
    uint32_t m_ImageCount[OBJECT_SLOT_TOTAL] = {};
    // One copy per scenery group slot of the data as it was installed, owned here and freed with
    // the slot.
    uint8_t* m_GroupCopy[19] = {};

    // The next free sprite number. Init handlers move it on through plugin_read_image_table, and
    // plugin_reinit_all rewinds it. It does not go back when a single object is unloaded.
    uint32_t m_ImageCounter = OBJECT_IMAGE_FIRST;
    // The slot the next plugin_load must use, -1 for the first free one. It holds for one load.
    int m_RequestedSlot = -1;
    bool m_Listing = false;
    // Whether plugin_load runs the object's init at once. When false the object only sits in its
    // slot until plugin_reinit_all.
    bool m_InitNow = false;
    int m_Error = PLUGIN_ERROR_NONE;
    char m_Identifier[8] = {};
    int m_LastType = -1;
    int m_LastSlot = -1;
    uint32_t m_LastImages = 0;

    // Requirement state, filled by init handlers while listing.
    bool m_Requirements = false;
    uint8_t m_RequiredCount = 0;
    uint8_t m_MemberCount = 0;
    // Encoded headers packed one after another, m_MemberCount of them valid, in the form
    // append_entry copies into the list.
    uint8_t m_Members[PLUGIN_MEMBER_MAX * OBJECT_HEADER_BYTES] = {};
    uint32_t m_ExtraWord = 0;
    // String 0 of the object initialised last, used for its display name in the list. It can point
    // into that object's data, so it has to be read before the object is freed.
    const char* m_RememberedName = NO_NAME_TEXT;

    // The temporary object.
    uint8_t* m_TempData = nullptr;
    uint32_t m_TempLength = 0;
    int m_TempType = -1;
    uint32_t m_TempImages = 0;
    // What slot 0's strings pointed at before the temporary init replaced them. Three places, so
    // OBJECT_STRINGS_PER_OBJECT must not go above 3 for a type.
    const char* m_TempSavedStrings[3] = {};
    bool m_TempSlotChanged = false;  // slot 0 of its type was brought into use or freed since

    // The object list.
    std::vector<uint8_t> m_List;
    std::vector<ObjectListEntry> m_Entries;
    // Runs parallel to m_Entries: the same index means the same entry. The two are filled, cleared
    // and moved together.
    std::vector<EntryOffsets> m_Offsets;
    // True only while add_file loads a file that is not in the list yet. It lets find_entry answer
    // with m_ProvisionalEntry.
    bool m_Provisional = false;
    ObjectListEntry m_ProvisionalEntry = {};
    char m_ProvisionalName[256] = {};

    // The list build.
    int m_FileCount = 0;
    int m_Processed = 0;
    int m_BuiltIns = 0;
    // The first three words a matching cache head must hold, as the last folder scan found them:
    // language with file count, sum of sizes, hash of dates.
    uint32_t m_ScanWords[3] = {};
    uint32_t m_SizeSum = 0;
    uint32_t m_DateHash = 0;
    int m_ScanPath = -1;  // the search path being scanned, -1 when both are done
    bool m_ScanOpen = false;
};

PluginState s_Plugin;
// What each object string points at (temporary loads put slot 0's back).
const char* s_Strings[OBJECT_STRING_COUNT];
// Kept outside PluginState, as the generation counter is, so both survive plugin_data_init.
void (*s_PreviewCacheReset)() = nullptr;
// Counts the changes to loaded objects and their images (the view render's cache keys on it).
uint32_t s_Generation = 1;

bool type_ok(int type) { return type >= 0 && type < OBJECT_TYPE_COUNT; }

// Sets the string both here and in the game text, so the two stay alike. The table here is what a
// temporary load saves from. Ids outside the object range are ignored, and null clears a string.
void set_string(uint16_t id, const char* text) {
    if (id < OBJECT_STRING_FIRST || id >= OBJECT_STRING_FIRST + OBJECT_STRING_COUNT)
        return;
    s_Strings[id - OBJECT_STRING_FIRST] = text;
    game_text_set_object_string(id, text);
}

// The identifier is eight characters with no terminating zero, so it is printed one character at a
// time.
void log_refusal(const char* what, const char* identifier) {
    const char* p = identifier;
    engine_log("%s plugin ID %c%c%c%c%c%c%c%c", what, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
}

// Rotates right by five bits, so 32 becomes 1 and 1 becomes 0x08000000. As the dates are mixed in
// between rotations, the hash depends on the order of the files as well as on their dates.
uint32_t rotr5(uint32_t v) { return v >> 5 | v << 27; }

// Empties a run of sprite entries, stopping at the end of the table. The generation goes up even
// for a count of 0.
void blank_images(uint32_t first, uint32_t count) {
    ++s_Generation;
    for (uint32_t i = 0; i < count && first + i < SPRITE_TABLE_COUNT; ++i)
        sprite_table[first + i] = SpriteEntry{};
    sprite_data_images_blanked(first, count);
}

// A temporary load puts slot 0's strings back only when nothing has set them since.
void note_slot_zero_change(int type, int slot) {
    if (s_Plugin.m_TempData && type == s_Plugin.m_TempType && slot == 0)
        s_Plugin.m_TempSlotChanged = true;
}

// Finds the object's image count from how far its handler moved the counter: from 5000 to 5012
// means 12 images starting at 5000. A handler that took sprite numbers without moving the counter
// would leave them out of the range free_slot blanks.
void run_init(int type, int slot) {
    note_slot_zero_change(type, slot);
    const int position = plugin_position(type, slot);
    const uint32_t before = s_Plugin.m_ImageCounter;
    PlugInInitialise_Init(s_Plugin.m_Data[position], s_Plugin.m_Lengths[position], type, slot);
    s_Plugin.m_ImageFirst[position] = before;
    s_Plugin.m_ImageCount[position] = s_Plugin.m_ImageCounter - before;
    s_Plugin.m_LastImages = s_Plugin.m_ImageCount[position];
}

void free_slot(int type, int slot) {
    const int position = plugin_position(type, slot);
    if (!s_Plugin.m_Data[position])
        return;
    note_slot_zero_change(type, slot);
    // Clean-up comes first because the handler is still given the object's data. Only after it and
    // the blanking of the sprites may the memory go.
    PlugInInitialise_CleanUp(s_Plugin.m_Data[position], s_Plugin.m_Lengths[position], type, slot);
    // The sprite table must not keep pointing into the freed data.
    blank_images(s_Plugin.m_ImageFirst[position], s_Plugin.m_ImageCount[position]);
    s_Plugin.m_ImageFirst[position] = 0;
    s_Plugin.m_ImageCount[position] = 0;
    if (type == OBJECT_TYPE_SCENERY_GROUP) {
        std::free(s_Plugin.m_GroupCopy[slot]);
        s_Plugin.m_GroupCopy[slot] = nullptr;
    }
    std::free(s_Plugin.m_Data[position]);
    s_Plugin.m_Data[position] = nullptr;
}

// Each loaded slot in position order (types in turn, each one's slots in turn), its type
// and slot found only when it is loaded: a park load unloads every object once for each
// object it carries, and working out each of the 721 positions was most of that walk.
template <typename Fn>
void for_each_loaded_slot(Fn&& fn) {
    for (int position = 0; position < OBJECT_SLOT_TOTAL; ++position) {
        if (!s_Plugin.m_Data[position])
            continue;
        int type = 0, slot = 0;
        plugin_position_to_slot(position, &type, &slot);
        fn(type, slot);
    }
}

// ---- The list's bytes ----------------------------------------------------------------

uint32_t align4(uint32_t v) { return (v + 3) & ~3u; }

// Works out the pointers of all entries again from their offsets. It must follow whatever may have
// moved m_List's bytes, or the names and headers would point into released memory.
void repoint_entries() {
    const char* base = reinterpret_cast<const char*>(s_Plugin.m_List.data());
    for (size_t i = 0; i < s_Plugin.m_Entries.size(); ++i) {
        const EntryOffsets& o = s_Plugin.m_Offsets[i];
        ObjectListEntry& e = s_Plugin.m_Entries[i];
        e.m_FileName = base + o.m_FileName;
        e.m_DisplayName = base + o.m_DisplayName;
        e.m_Required = s_Plugin.m_List.data() + o.m_Required;
        e.m_Members = s_Plugin.m_List.data() + o.m_Members;
    }
}

// One entry of a list at `offset`: false when it does not lie whole and consistent inside
// the list.
bool parse_entry(const uint8_t* list, uint32_t length, uint32_t offset, ObjectListEntry& e, EntryOffsets& o) {
    if (offset % 4 != 0 || offset > length || length - offset < ENTRY_FIXED_BYTES)
        return false;
    const uint8_t* p = list + offset;
    e.m_Header = object_header_decode(p);
    e.m_DecodedLength = read_le32(p + 16);
    e.m_EntryLength = read_le16(p + 20);
    e.m_ImageCount = read_le16(p + 22);
    e.m_SearchPath = p[24];
    // The end comes from the entry's own length field, so the tests after it hold the entry inside
    // the list and on a multiple of four. The searches for the names' zeros then stop at this end
    // and cannot run into the next entry.
    const uint32_t end = offset + e.m_EntryLength;
    if (e.m_EntryLength % 4 != 0 || e.m_EntryLength < ENTRY_FIXED_BYTES + 8 || end > length)
        return false;
    if (e.m_Header.Type() >= OBJECT_TYPE_COUNT || (e.m_SearchPath != 0 && e.m_SearchPath != 2) ||
        e.m_DecodedLength > PLUGIN_SCRATCH_BYTES)
        return false;
    uint32_t at = offset + ENTRY_FIXED_BYTES;
    // The file name must have at least one character, as a zero at once is refused. The display
    // name further down may be empty.
    const void* nul = std::memchr(list + at, 0, end - at);
    if (!nul || nul == list + at)
        return false;
    o.m_FileName = at;
    at = uint32_t(static_cast<const uint8_t*>(nul) - list) + 1;
    nul = std::memchr(list + at, 0, end - at);
    if (!nul)
        return false;
    o.m_DisplayName = at;
    at = uint32_t(static_cast<const uint8_t*>(nul) - list) + 1;
    if (end - at < 2)
        return false;
    e.m_RequiredCount = list[at];
    e.m_MemberCount = list[at + 1];
    at = align4(at + 2);
    // Counted in 64 bits, and the parts must end exactly at the entry's end. For a file name of 5
    // characters, a display name of 4 and no headers: 25 + 6 + 5 = 36, the two counts take it to
    // 38, aligned 40, and the extra word ends at 44, which must be the entry length.
    const uint64_t headers = uint64_t(e.m_RequiredCount + e.m_MemberCount) * OBJECT_HEADER_BYTES;
    if (uint64_t(at) + headers + 4 != end)
        return false;
    o.m_Required = at;
    o.m_Members = at + uint32_t(e.m_RequiredCount) * OBJECT_HEADER_BYTES;
    e.m_ExtraWord = read_le32(list + end - 4);
    return true;
}

// The whole list: `count` entries filling exactly `length` bytes.
bool parse_list(const std::vector<uint8_t>& list, uint32_t count, std::vector<ObjectListEntry>& entries,
                std::vector<EntryOffsets>& offsets) {
    entries.clear();
    offsets.clear();
    const uint32_t length = uint32_t(list.size());
    uint32_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ObjectListEntry e{};
        EntryOffsets o{};
        if (!parse_entry(list.data(), length, offset, e, o))
            return false;
        offset += e.m_EntryLength;
        entries.push_back(e);
        offsets.push_back(o);
    }
    // Entries that stop short of the end refuse the list too, so a wrong count in the cache head
    // cannot pass. On failure the two vectors may hold some entries, and the caller has to drop
    // them.
    return offset == length;
}

// Writes the entry at the end of the list in the layout parse_entry reads, then reads it back for
// its offsets, so both functions have to change together. The strings and members must not point
// into m_List, which may move while it grows.
void append_entry(const ObjectListEntry& e, const char* file_name, const char* display_name, const uint8_t* members) {
    std::vector<uint8_t>& list = s_Plugin.m_List;
    const uint32_t start = uint32_t(list.size());
    const size_t file_bytes = std::strlen(file_name) + 1;
    const size_t name_bytes = std::strlen(display_name) + 1;
    list.resize(start + ENTRY_FIXED_BYTES);
    uint8_t* p = list.data() + start;
    object_header_encode(e.m_Header, p);
    write_le32(p + 16, e.m_DecodedLength);
    write_le16(p + 22, e.m_ImageCount);
    p[24] = e.m_SearchPath;
    list.insert(list.end(), file_name, file_name + file_bytes);
    list.insert(list.end(), display_name, display_name + name_bytes);
    list.push_back(0);  // no required objects: no handler fills them
    list.push_back(e.m_MemberCount);
    list.resize(align4(uint32_t(list.size())), 0);
    list.insert(list.end(), members, members + size_t(e.m_MemberCount) * OBJECT_HEADER_BYTES);
    list.resize(list.size() + 4);
    write_le32(list.data() + list.size() - 4, e.m_ExtraWord);
    // The length can be filled in only now that the names, padding and headers are in place. The
    // list may have moved since `p` was taken, so the address is worked out again.
    write_le16(list.data() + start + 20, uint16_t(list.size() - start));

    ObjectListEntry parsed{};
    EntryOffsets offsets{};
    parse_entry(list.data(), uint32_t(list.size()), start, parsed, offsets);
    s_Plugin.m_Entries.push_back(parsed);
    s_Plugin.m_Offsets.push_back(offsets);
    repoint_entries();
}

void free_list() {
    s_Plugin.m_List = {};
    s_Plugin.m_Entries.clear();
    s_Plugin.m_Offsets.clear();
}

// The finished list is searched first and the provisional entry last. The result points into
// m_Entries or the state, so it holds only until the list changes.
const ObjectListEntry* find_entry(const ObjectHeader& header) {
    for (const ObjectListEntry& e : s_Plugin.m_Entries)
        if (object_header_same(header, e.m_Header))
            return &e;
    if (s_Plugin.m_Provisional && object_header_same(header, s_Plugin.m_ProvisionalEntry.m_Header))
        return &s_Plugin.m_ProvisionalEntry;
    return nullptr;
}

// ---- Reading an object file ----------------------------------------------------------

struct LoadedData {
    // m_Data is set only when read_object returns PLUGIN_ERROR_NONE, and the caller then owns it:
    // it must either install it in a slot or free it.
    ObjectHeader m_FileHeader;
    uint8_t* m_Data = nullptr;
    uint32_t m_Length = 0;
    uint32_t m_Images = 0;
};

// Steps 2 to 8 of a load: the entry, the file, its header, the chunk, the checks.
int read_object(const ObjectHeader& header, bool quiet, LoadedData& out) {
    const char* id = header.m_Identifier;
    if (!type_ok(header.Type())) {
        if (!quiet)
            log_refusal("Fail to load", id);
        return PLUGIN_ERROR_FAILED;
    }
    const ObjectListEntry* entry = find_entry(header);
    if (!entry) {
        if (!quiet)
            log_refusal("Fail to load", id);
        return PLUGIN_ERROR_FAILED;
    }
    // Copied out while the entry is at hand. It is 0 for the provisional entry of a list build,
    // where the decoded size is not known yet.
    const uint32_t listed_length = entry->m_DecodedLength;
    FilerHandle* file = filer_open_read(entry->m_FileName, entry->m_SearchPath, true);
    if (!file)
        return PLUGIN_ERROR_FAILED;
    uint8_t raw[OBJECT_HEADER_BYTES];
    const bool have_header = filer_read(file, sizeof(raw), raw) == int32_t(sizeof(raw));
    out.m_FileHeader = object_header_decode(raw);
    // The file may have been replaced since it was listed, so its own header must still match the
    // one asked for.
    if (!have_header || !object_header_same(header, out.m_FileHeader)) {
        if (!quiet)
            log_refusal("Fail to match", id);
        filer_close(file);
        return PLUGIN_ERROR_FAILED;
    }
    // A listed object gets a buffer of exactly its listed length, so data that has grown since is
    // cut and refused. With no listed length the largest allowed size is taken and the block
    // shrunk after the read.
    const uint32_t capacity = listed_length ? listed_length : PLUGIN_SCRATCH_BYTES;
    auto* data = static_cast<uint8_t*>(std::malloc(capacity));
    if (!data) {
        if (!quiet)
            log_refusal("Fail to allocate memory for", id);
        filer_close(file);
        return PLUGIN_ERROR_FAILED;
    }
    // An object file is a chunked file of its own: the park being read keeps its state.
    const FileChunkState saved = file_chunk_state_save();
    const uint32_t length = file_read_chunk(file, data, capacity);
    const bool cut = file_chunk_last_read_cut();
    file_chunk_state_restore(saved);
    filer_close(file);
    if (length == 0 || cut) {
        // Data that would not fit its buffer is a failed load, as empty data is.
        if (cut && !quiet)
            log_refusal("Fail to load", id);
        std::free(data);
        return PLUGIN_ERROR_FAILED;
    }
    if (!listed_length) {
        // When realloc fails the old block stays valid, so the load goes on with the larger one.
        if (auto* shrunk = static_cast<uint8_t*>(std::realloc(data, length)))
            data = shrunk;
    }
    const int checked = plugin_check_data(out.m_FileHeader, data, length, &out.m_Images, quiet);
    if (checked != PLUGIN_ERROR_NONE) {
        std::free(data);
        return checked;
    }
    out.m_Data = data;
    out.m_Length = length;
    return PLUGIN_ERROR_NONE;
}

// ---- The list build ------------------------------------------------------------------

// 8-bit game text to UTF-8, byte by byte, at most PLUGIN_DISPLAY_NAME_MAX bytes.
void append_utf8(std::string& out, const char* text) {
    for (const char* p = text; p && *p; ++p) {
        const uint8_t c = uint8_t(*p);
        const size_t need = c < 0x80 ? 1 : 2;
        // A character is added whole or not at all, so the limit cannot split a two-byte one.
        if (out.size() + need > PLUGIN_DISPLAY_NAME_MAX)
            return;
        if (c < 0x80) {
            out.push_back(char(c));
        } else {
            // Characters from 0x80 up become two bytes: 0xE9 gives 0xC0 | 3 = 0xC3 and then 0x80 |
            // 0x29 = 0xA9.
            out.push_back(char(0xC0 | c >> 6));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
}

std::string display_name_of(int type, const uint8_t* data, uint32_t length, const char* name) {
    std::string out;
    if (type == OBJECT_TYPE_RIDE && length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE] &&
        !(read_le32(data + RIDE_OBJECT_FLAGS) & RIDE_OBJECT_FLAG_OWN_NAME)) {
        // The first of the three ride types that is not 255 names the object, with its own name in
        // brackets behind. When all three are 255 the object's own name stands alone.
        for (int i = 0; i < 3; ++i) {
            const uint8_t ride_type = data[RIDE_OBJECT_RIDE_TYPES + i];
            if (ride_type == 255)
                continue;
            char type_name[256];
            get_string(uint16_t(2 + ride_type), type_name, sizeof(type_name));
            append_utf8(out, type_name);
            append_utf8(out, " (");
            append_utf8(out, name);
            append_utf8(out, ")");
            return out;
        }
    }
    append_utf8(out, name);
    return out;
}

void add_file(const FilerFileRecord& record) {
    FilerHandle* file = filer_open_read(record.m_Name, record.m_SearchPath, true);
    if (!file)
        return;
    uint8_t raw[OBJECT_HEADER_BYTES];
    const bool ok = filer_read(file, sizeof(raw), raw) == int32_t(sizeof(raw));
    filer_close(file);
    if (!ok || std::strlen(record.m_Name) >= sizeof(s_Plugin.m_ProvisionalName))
        return;
    const ObjectHeader header = object_header_decode(raw);

    // A provisional entry lets the load find the file.
    ObjectListEntry& provisional = s_Plugin.m_ProvisionalEntry;
    provisional = ObjectListEntry{};
    provisional.m_Header = header;
    provisional.m_SearchPath = record.m_SearchPath;
    std::memcpy(s_Plugin.m_ProvisionalName, record.m_Name, std::strlen(record.m_Name) + 1);
    provisional.m_FileName = s_Plugin.m_ProvisionalName;
    provisional.m_DisplayName = "";
    s_Plugin.m_Provisional = true;

    // The counter is put back on each way out from here, so a listed file leaves no sprite numbers
    // taken behind it.
    const uint32_t counter = s_Plugin.m_ImageCounter;
    s_Plugin.m_InitNow = true;
    s_Plugin.m_Requirements = true;
    s_Plugin.m_RequiredCount = 0;
    s_Plugin.m_MemberCount = 0;
    s_Plugin.m_ExtraWord = 0;
    s_Plugin.m_RememberedName = NO_NAME_TEXT;
    s_Plugin.m_RequestedSlot = -1;
    const int loaded = plugin_load(header);
    s_Plugin.m_InitNow = false;
    s_Plugin.m_Requirements = false;
    s_Plugin.m_Provisional = false;
    if (!loaded) {
        // A file that fails to load is left out of the list without stopping the build. It still
        // counts as processed.
        s_Plugin.m_ImageCounter = counter;
        return;
    }
    const int type = s_Plugin.m_LastType;
    const int slot = s_Plugin.m_LastSlot;
    const int position = plugin_position(type, slot);
    if (header.IsBuiltIn()) {
        if (s_Plugin.m_BuiltIns >= PLUGIN_LIST_BUILT_IN_MAX) {
            engine_log("Too many internal plug ins");
            free_slot(type, slot);
            s_Plugin.m_ImageCounter = counter;
            return;
        }
        ++s_Plugin.m_BuiltIns;
    }
    ObjectListEntry e{};
    // Taken from the slot and not from the provisional entry, because the length is known only
    // after the load.
    e.m_Header = s_Plugin.m_Headers[position];
    e.m_DecodedLength = s_Plugin.m_Lengths[position];
    e.m_ImageCount = uint16_t(std::min<uint32_t>(s_Plugin.m_LastImages, 0xFFFF));
    e.m_SearchPath = record.m_SearchPath;
    e.m_MemberCount = s_Plugin.m_MemberCount;
    e.m_ExtraWord = s_Plugin.m_ExtraWord;
    // Must be built before free_slot, since the ride types and the remembered name are read from
    // the object's data.
    const std::string display =
        display_name_of(type, s_Plugin.m_Data[position], s_Plugin.m_Lengths[position], s_Plugin.m_RememberedName);
    // The listed object is unloaded again, its images handed back: a large folder is
    // listed whole however many images its objects bring together.
    free_slot(type, slot);
    s_Plugin.m_ImageCounter = counter;
    append_entry(e, record.m_Name, display.c_str(), s_Plugin.m_Members);
}

// Scans paths 0 and 2 the way the cache head counts them.
void scan_folders(int& count, uint32_t words[3]) {
    count = 0;
    uint32_t sizes = 0, hash = 0;
    for (int path : {FILER_PATH_RESOURCES, FILER_PATH_EXTENDED}) {
        for (const FilerFileRecord* r = filer_find_first(OBJECT_EXTENSION, path); r; r = filer_find_next()) {
            ++count;
            sizes += r->m_Size;
            hash = rotr5(hash ^ r->m_Date);
        }
        filer_find_close();
    }
    // The language sits in the top byte, and the count keeps only bits 8 to 23: language 2 with
    // 300 files gives 0x02000100. write_cache packs the word in the same way, and a difference
    // between the two would make each cache look out of date.
    words[0] = uint32_t(game_language_index() & 0xFF) << 24 | (uint32_t(count) & 0xFFFF00);
    words[1] = sizes;
    words[2] = hash;
}

// The next file of the build: search path 0's, then search path 2's.
const FilerFileRecord* next_build_file() {
    // The search stays open from one step of the build to the next, and m_ScanOpen tells whether
    // to go on or to start. When a path runs out its search is closed and the next path tried at
    // once, so an empty folder does not end the build.
    while (s_Plugin.m_ScanPath >= 0) {
        const FilerFileRecord* r =
            s_Plugin.m_ScanOpen ? filer_find_next() : filer_find_first(OBJECT_EXTENSION, s_Plugin.m_ScanPath);
        s_Plugin.m_ScanOpen = true;
        if (r)
            return r;
        filer_find_close();
        s_Plugin.m_ScanOpen = false;
        s_Plugin.m_ScanPath = s_Plugin.m_ScanPath == FILER_PATH_RESOURCES ? FILER_PATH_EXTENDED : -1;
    }
    return nullptr;
}

void write_cache() {
    uint8_t head[PLUGIN_CACHE_HEAD_BYTES];
    const uint32_t count = uint32_t(s_Plugin.m_Processed);
    // The head describes the files the build went through, including those it could not list,
    // because the next scan of the folders counts them as well.
    write_le32(head, uint32_t(game_language_index() & 0xFF) << 24 | (count & 0xFFFF00));
    write_le32(head + 4, s_Plugin.m_SizeSum);
    write_le32(head + 8, s_Plugin.m_DateHash);
    write_le32(head + 12, uint32_t(s_Plugin.m_List.size()));
    write_le32(head + 16, uint32_t(s_Plugin.m_Entries.size()));
    const char* name = file_get_fixed_name(CACHE_FIXED_FILE);
    FilerHandle* out = filer_open_write(name, FILER_PATH_EXTENDED, true);
    bool ok = out && filer_write(out, sizeof(head), head) == int32_t(sizeof(head));
    const uint32_t length = uint32_t(s_Plugin.m_List.size());
    ok = ok && filer_write(out, length, s_Plugin.m_List.data()) == int32_t(length);
    // The close stands first in the expression so that it happens after a failed write too. A
    // failure is only logged: the list in memory stays usable.
    ok = filer_close(out) && ok;
    if (!ok)
        engine_log("Object list: \"%s\" could not be saved", name);
}

}  // namespace

// ---- Positions -------------------------------------------------------------------------

int plugin_position(int type, int slot) {
    // Returns -1 for a type or slot out of range, which the slot getters turn into null or 0.
    if (!type_ok(type) || slot < 0 || slot >= OBJECT_SLOT_COUNTS[type])
        return -1;
    return object_first_position(type) + slot;
}

void plugin_position_to_slot(int position, int* type, int* slot) {
    int t = 0;
    // The reverse of plugin_position: takes off the slot count of each type until the rest falls
    // inside one. It stops at the last type without a range test, so the position must be from 0
    // to OBJECT_SLOT_TOTAL - 1.
    while (t < OBJECT_TYPE_COUNT - 1 && position >= OBJECT_SLOT_COUNTS[t]) {
        position -= OBJECT_SLOT_COUNTS[t];
        ++t;
    }
    *type = t;
    *slot = position;
}

// ---- Slots -------------------------------------------------------------------------

void plugin_data_init() {
    ++s_Generation;
    engine_log("PlugIn data initialised by startup");
    // The sprite table must not keep pointing into the data freed here.
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot) {
            const int position = plugin_position(type, slot);
            if (s_Plugin.m_Data[position])
                blank_images(s_Plugin.m_ImageFirst[position], s_Plugin.m_ImageCount[position]);
            std::free(s_Plugin.m_Data[position]);
        }
    for (uint8_t* copy : s_Plugin.m_GroupCopy)
        std::free(copy);
    if (s_Plugin.m_TempData)
        blank_images(OBJECT_IMAGE_TEMP_FIRST, s_Plugin.m_TempImages);
    std::free(s_Plugin.m_TempData);
    // No clean-up handlers run here. The strings are therefore set to null one by one below, as
    // they may still point into the data just freed.
    s_Plugin = PluginState();
    for (int i = 0; i < OBJECT_STRING_COUNT; ++i)
        set_string(uint16_t(OBJECT_STRING_FIRST + i), nullptr);
}

uint8_t* plugin_slot_data(int type, int slot) {
    const int position = plugin_position(type, slot);
    return position < 0 ? nullptr : s_Plugin.m_Data[position];
}

uint32_t plugin_slot_length(int type, int slot) {
    const int position = plugin_position(type, slot);
    return position < 0 ? 0 : s_Plugin.m_Lengths[position];
}

// Null unless the slot is loaded and holds at least `bytes` bytes, so a caller can read a record
// of that size without a length test of its own.
const uint8_t* plugin_slot_record(int type, int slot, uint32_t bytes) {
    const int position = plugin_position(type, slot);
    if (position < 0 || !s_Plugin.m_Data[position] || s_Plugin.m_Lengths[position] < bytes)
        return nullptr;
    return s_Plugin.m_Data[position];
}

const ObjectHeader* plugin_slot_header(int type, int slot) {
    const int position = plugin_position(type, slot);
    return position < 0 ? nullptr : &s_Plugin.m_Headers[position];
}

uint8_t* plugin_slot_selection(int type, int slot) {
    const int position = plugin_position(type, slot);
    return position < 0 ? nullptr : &s_Plugin.m_Selection[position];
}

const uint8_t* plugin_scenery_group_copy(int slot) {
    return slot >= 0 && slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_SCENERY_GROUP] ? s_Plugin.m_GroupCopy[slot] : nullptr;
}

void plugin_set_requested_slot(int slot) { s_Plugin.m_RequestedSlot = slot; }

int plugin_first_free_slot(int type) {
    if (!type_ok(type))
        return -1;
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
        if (!s_Plugin.m_Data[plugin_position(type, slot)])
            return slot;
    return -1;
}

// The checksum is tested before the structure, so damaged data is not walked. `quiet` holds back
// the refusal messages here, while plugin_verify_checksum logs a wrong sum either way.
int plugin_check_data(const ObjectHeader& file_header, const uint8_t* data, uint32_t length, uint32_t* images,
                      bool quiet) {
    const char* id = file_header.m_Identifier;
    if (!plugin_verify_checksum(file_header, data, length)) {
        if (!quiet)
            log_refusal("Fail to checksum", id);
        return PLUGIN_ERROR_INVALID;
    }
    const int type = file_header.Type();
    if (!plugin_check_structure(type, data, length, images) || !PlugInInitialise_Validate(data, length, type)) {
        if (!quiet)
            log_refusal("Fail to validate", id);
        return PLUGIN_ERROR_INVALID;
    }
    return PLUGIN_ERROR_NONE;
}

// Takes ownership of `data`. The slot must be empty, since an old pointer would be overwritten and
// not freed. No init is run here.
void plugin_install_in_slot(int type, int slot, uint8_t* data, uint32_t length, const ObjectHeader& header) {
    const int position = plugin_position(type, slot);
    if (type == OBJECT_TYPE_SCENERY_GROUP) {
        std::free(s_Plugin.m_GroupCopy[slot]);
        // Copied before init is given the data. If the allocation fails the object is still
        // installed and plugin_scenery_group_copy returns null.
        s_Plugin.m_GroupCopy[slot] = static_cast<uint8_t*>(std::malloc(length));
        if (s_Plugin.m_GroupCopy[slot])
            std::memcpy(s_Plugin.m_GroupCopy[slot], data, length);
    }
    s_Plugin.m_Data[position] = data;
    s_Plugin.m_Lengths[position] = length;
    s_Plugin.m_Headers[position] = header;
    s_Plugin.m_ImageFirst[position] = 0;
    s_Plugin.m_ImageCount[position] = 0;
    // A negative kind means the type is not a scenery item. Otherwise the kind is a base number to
    // which the slot is added.
    const int kind = object_scenery_item_kind(type);
    if (kind >= 0)
        research_scenery_item_clear_invented(uint16_t(kind + slot));
}

// Returns 1 with the object in a slot, or 0 with the reason in plugin_last_error. It does not look
// for a copy already loaded, so the same header given twice takes two slots.
int plugin_load(const ObjectHeader& header) {
    ++s_Generation;
    s_Plugin.m_Error = PLUGIN_ERROR_NONE;
    std::memcpy(s_Plugin.m_Identifier, header.m_Identifier, sizeof(s_Plugin.m_Identifier));
    // Taken and cleared before the first possible failure, so a failed load cannot leave its slot
    // request to the next one.
    const int requested = s_Plugin.m_RequestedSlot;
    s_Plugin.m_RequestedSlot = -1;
    const char* id = header.m_Identifier;

    LoadedData loaded;
    const int read = read_object(header, false, loaded);
    if (read != PLUGIN_ERROR_NONE) {
        s_Plugin.m_Error = read;
        return 0;
    }
    const int type = header.Type();
    // The image counter is checked before the images are counted (the object admitted
    // last may end above the mark), but no object may pass the sprite table.
    if (s_Plugin.m_ImageCounter >= OBJECT_IMAGE_LIMIT ||
        uint64_t(s_Plugin.m_ImageCounter) + loaded.m_Images > SPRITE_TABLE_COUNT) {
        log_refusal("Fail to get graphic space", id);
        std::free(loaded.m_Data);
        s_Plugin.m_Error = PLUGIN_ERROR_FAILED;
        return 0;
    }
    int slot = requested;
    // A requested slot that is out of range or occupied fails the load. It does not fall back to a
    // free one, as the caller counts on the number it asked for.
    if (slot == -1)
        slot = plugin_first_free_slot(type);
    else if (slot < 0 || slot >= OBJECT_SLOT_COUNTS[type] || s_Plugin.m_Data[plugin_position(type, slot)])
        slot = -1;
    if (slot < 0) {
        log_refusal("Fail to get slot", id);
        std::free(loaded.m_Data);
        s_Plugin.m_Error = PLUGIN_ERROR_FAILED;
        return 0;
    }
    plugin_install_in_slot(type, slot, loaded.m_Data, loaded.m_Length, loaded.m_FileHeader);
    s_Plugin.m_LastType = type;
    s_Plugin.m_LastSlot = slot;
    s_Plugin.m_LastImages = 0;
    if (s_Plugin.m_InitNow)
        run_init(type, slot);
    return 1;
}

int plugin_last_error() { return s_Plugin.m_Error; }
const char* plugin_last_identifier() { return s_Plugin.m_Identifier; }

// Looks only through the slots of the header's own type. `type` and `slot` may be null, and are
// written only when the object is found.
int plugin_find_loaded(const ObjectHeader& header, int* type, int* slot) {
    const int t = header.Type();
    if (!type_ok(t))
        return 0;
    for (int s = 0; s < OBJECT_SLOT_COUNTS[t]; ++s) {
        const int position = plugin_position(t, s);
        if (s_Plugin.m_Data[position] && object_header_same(header, s_Plugin.m_Headers[position])) {
            if (type)
                *type = t;
            if (slot)
                *slot = s;
            return 1;
        }
    }
    return 0;
}

bool plugin_slot_images(int type, int slot, uint32_t* first, uint32_t* count) {
    if (!type_ok(type) || slot < 0 || slot >= OBJECT_SLOT_COUNTS[type])
        return false;
    const int position = plugin_position(type, slot);
    if (!s_Plugin.m_Data[position])
        return false;
    if (first)
        *first = s_Plugin.m_ImageFirst[position];
    if (count)
        *count = s_Plugin.m_ImageCount[position];
    return true;
}

// Frees this one object and leaves the image counter alone, so its sprite numbers stay unused
// until plugin_reinit_all packs them again.
int plugin_unload(const ObjectHeader& header) {
    ++s_Generation;
    int type = 0, slot = 0;
    if (!plugin_find_loaded(header, &type, &slot))
        return 0;
    const int position = plugin_position(type, slot);
    // Must come before free_slot, because it is given the object's data.
    research_remove_object_items(type, slot, s_Plugin.m_Data[position], s_Plugin.m_Lengths[position]);
    free_slot(type, slot);
    return 1;
}

void plugin_unload_all() {
    for_each_loaded_slot(free_slot);
    plugin_reinit_all();
}

// Runs init again for each loaded object in position order, which closes gaps in the sprite
// numbers. With objects of 10, 20 and 5 images, freeing the second moves the third from 30 past
// the first number to 10 past it. Sprite numbers kept from before the call are therefore out of
// date.
void plugin_reinit_all() {
    ++s_Generation;
    s_Plugin.m_ImageCounter = OBJECT_IMAGE_FIRST;
    ride_type_object_map_reset();
    for_each_loaded_slot(run_init);
    if (s_PreviewCacheReset)
        s_PreviewCacheReset();
}

uint32_t plugin_image_counter() { return s_Plugin.m_ImageCounter; }
void plugin_set_image_counter(uint32_t counter) { s_Plugin.m_ImageCounter = counter; }
uint32_t plugin_generation() { return s_Generation; }

void plugin_set_preview_cache_reset(void (*reset)()) { s_PreviewCacheReset = reset; }

void plugin_reset_preview_cache() {
    if (s_PreviewCacheReset)
        s_PreviewCacheReset();
}

void plugin_header_id_to_text(const ObjectHeader& header, char* text, size_t size) {
    if (!text || size == 0)
        return;
    // Eight identifier characters at most and the zero. Spaces and zeros are left out.
    char id[9];
    size_t n = 0;
    for (char c : header.m_Identifier)
        if (c != ' ' && c != 0)
            id[n++] = c;
    id[n] = 0;
    uint8_t raw[OBJECT_HEADER_BYTES];
    object_header_encode(header, raw);
    // Identifier, slash, the first four encoded header bytes and the checksum in hex: "ABC" padded
    // with spaces, bytes 87 00 00 00 and checksum 1234ABCD give "ABC/870000001234ABCD".
    std::snprintf(text, size, "%s/%02X%02X%02X%02X%08X", id, raw[0], raw[1], raw[2], raw[3],
                  unsigned(header.m_Checksum));
}

int plugin_verify_checksum(const ObjectHeader& header, const uint8_t* data, uint32_t length) {
    const uint32_t sum = object_checksum(header, data, length);
    if (sum == header.m_Checksum)
        return 1;
    engine_log("Wrong checksum %08x", unsigned(sum));
    return 0;
}

// ---- What init handlers use ----------------------------------------------------------

bool PluginCursor::Skip(uint32_t n) {
    // A move or read that does not fit leaves the position alone and clears m_Ok, and the reads
    // return 0. m_Ok is not set again by later reads, so a handler can read several fields and
    // test it once.
    if (!Has(n)) {
        m_Ok = false;
        return false;
    }
    m_Position += n;
    return true;
}

uint8_t PluginCursor::U8() {
    if (!Has(1)) {
        m_Ok = false;
        return 0;
    }
    return m_Data[m_Position++];
}

uint16_t PluginCursor::U16() {
    if (!Has(2)) {
        m_Ok = false;
        return 0;
    }
    const uint16_t v = read_le16(m_Data + m_Position);
    m_Position += 2;
    return v;
}

uint32_t PluginCursor::U32() {
    if (!Has(4)) {
        m_Ok = false;
        return 0;
    }
    const uint32_t v = read_le32(m_Data + m_Position);
    m_Position += 4;
    return v;
}

PluginCursor plugin_cursor(uint8_t* data, uint32_t length, uint32_t position) {
    // Null data or a position past the end gives a cursor that starts with m_Ok false.
    return PluginCursor{data, data ? length : 0, position, data != nullptr && position <= length};
}

// Picks the object's nth string for the game's language and sets it under its id, returning 0 for
// arguments out of range. The text is not copied: the string points into the table's memory, which
// has to stay as long as the string is set.
uint16_t plugin_read_string_table(const PluginCursor& table, int type, int slot, int n) {
    if (!type_ok(type) || slot < 0 || slot >= OBJECT_SLOT_COUNTS[type] || n < 0 || n >= OBJECT_STRINGS_PER_OBJECT[type])
        return 0;
    const uint16_t id = object_string_id(type, slot, n);
    const int language = game_language_index();
    const char* nth = nullptr;
    const char* first_in_language = nullptr;
    const char* first = nullptr;
    int in_language = 0;
    // Works on a copy, so the caller's cursor stays at the table's start and the same table can be
    // read for another n. plugin_skip_string_table moves past it.
    PluginCursor c = table;
    while (c.Has(1)) {
        const uint8_t entry_language = c.U8();
        if (entry_language == OBJECT_STRING_TABLE_END)
            break;
        const char* text = reinterpret_cast<const char*>(c.At());
        const void* nul = c.Has(1) ? std::memchr(c.At(), 0, c.m_Length - c.m_Position) : nullptr;
        if (!nul)
            break;  // an unterminated text is not taken
        c.Skip(uint32_t(static_cast<const uint8_t*>(nul) - c.At()) + 1);
        if (!first)
            first = text;
        if (entry_language == language) {
            if (!first_in_language)
                first_in_language = text;
            if (in_language++ == n)
                nth = text;
        }
    }
    // With the entries language 0 "A", language 2 "B" and language 0 "C", a game in language 0
    // gets "C" for n = 1 and "A" for n = 2. A game in language 5 gets "A", the first text of the
    // table.
    const char* chosen = nth ? nth : first_in_language ? first_in_language : first ? first : NO_STRING_TEXT;
    set_string(id, chosen);
    if (n == 0)
        s_Plugin.m_RememberedName = chosen;
    return id;
}

// Leaves the cursor just past the end mark. A table that runs out before its end mark, or a text
// without its zero, clears m_Ok.
void plugin_skip_string_table(PluginCursor& cursor) {
    while (cursor.Has(1)) {
        if (cursor.U8() == OBJECT_STRING_TABLE_END)
            return;
        const void* nul = std::memchr(cursor.At(), 0, cursor.m_Length - cursor.m_Position);
        if (!nul) {
            cursor.m_Ok = false;
            return;
        }
        cursor.Skip(uint32_t(static_cast<const uint8_t*>(nul) - cursor.At()) + 1);
    }
    cursor.m_Ok = false;
}

namespace {

// An image table at the cursor (count, pixel bytes, entries, pixels): false, the cursor
// left where it was, when it runs past the data.
struct ImageTable {
    uint32_t m_Count = 0;
    uint32_t m_PixelBytes = 0;
    const uint8_t* m_Entries = nullptr;
    const uint8_t* m_Pixels = nullptr;
};

bool take_image_table(PluginCursor& cursor, ImageTable* out) {
    const uint32_t at = cursor.m_Position;
    const uint32_t count = cursor.U32();
    const uint32_t pixel_bytes = cursor.U32();
    // In 64 bits so that a huge count cannot wrap to a small size: with entries of 16 bytes, a
    // count of 0x10000000 would come out as 0 in 32 bits and pass the test below.
    const uint64_t entries = uint64_t(count) * OBJECT_IMAGE_ENTRY_BYTES;
    if (!cursor.m_Ok || entries + pixel_bytes > uint64_t(cursor.m_Length - cursor.m_Position)) {
        cursor.m_Position = at;
        return false;
    }
    out->m_Count = count;
    out->m_PixelBytes = pixel_bytes;
    out->m_Entries = cursor.At();
    out->m_Pixels = out->m_Entries + entries;
    cursor.Skip(uint32_t(entries) + pixel_bytes);
    return true;
}

// Fills sprite_table from `first` on without a range test, so the caller must have checked that
// all the images fit. The entries are made from the object's own pixel bytes, which must outlive
// them.
void lay_images(const ImageTable& t, uint32_t first) {
    for (uint32_t i = 0; i < t.m_Count; ++i) {
        const uint8_t* e = t.m_Entries + size_t(i) * OBJECT_IMAGE_ENTRY_BYTES;
        const uint32_t offset = read_le32(e);
        SpriteFileEntry file_entry{};
        file_entry.m_Offset = offset;
        file_entry.m_Width = int16_t(read_le16(e + 4));
        file_entry.m_Height = int16_t(read_le16(e + 6));
        file_entry.m_XOffset = int16_t(read_le16(e + 8));
        file_entry.m_YOffset = int16_t(read_le16(e + 10));
        file_entry.m_Flags = read_le16(e + 12);
        file_entry.m_ZoomOffset = read_le16(e + 14);
        // The blitters read no further than the object's own pixel data.
        sprite_table[first + i] = offset < t.m_PixelBytes
                                      ? sprite_entry_from_file(file_entry, t.m_Pixels, t.m_PixelBytes)
                                      : sprite_entry_from_file(file_entry, nullptr, 0);
    }
}

}  // namespace

// Gives the object's images the next sprite numbers and returns the number of its first full-size
// image. The cursor ends past the tables it took. A return of 0 means the table did not hold
// together, with m_Ok cleared, or the images did not fit, with m_Ok left as it was.
uint32_t plugin_read_image_table(PluginCursor& cursor) {
    ImageTable own;
    if (!take_image_table(cursor, &own)) {
        cursor.m_Ok = false;
        return 0;
    }
    // The zoomed-out images, when the object carries them; a table that does not hold
    // together is left out (the images are then shrunk as they are drawn).
    ImageTable zoom;
    if (cursor.Has(4) && read_le32(cursor.At()) == OBJECT_ZOOM_TABLE_TAG) {
        cursor.Skip(4);
        if (!take_image_table(cursor, &zoom)) {
            engine_log("Object zoomed-out images run past the object's data: left out");
            // A short read inside take_image_table may have cleared m_Ok. It is set again so that
            // the object is still accepted with its own images alone.
            cursor.m_Ok = true;
            zoom = ImageTable{};
        }
    }
    const uint32_t first = s_Plugin.m_ImageCounter;
    const uint64_t count = uint64_t(zoom.m_Count) + own.m_Count;
    // The counter itself tells a temporary load, which starts it at OBJECT_IMAGE_TEMP_FIRST. Such
    // images must end before OBJECT_IMAGE_FIRST or they would overwrite those of loaded objects.
    const bool temporary = first >= OBJECT_IMAGE_TEMP_FIRST && first < OBJECT_IMAGE_FIRST;
    const uint64_t limit = temporary ? OBJECT_IMAGE_FIRST : SPRITE_TABLE_COUNT;
    if (uint64_t(first) + count > limit) {
        engine_log("Object images %u to %llu do not fit the sprite table", unsigned(first),
                   static_cast<unsigned long long>(uint64_t(first) + count - 1));
        return 0;
    }
    ++s_Generation;
    // The zoomed-out images go first because a half-size link counts downwards from the image that
    // holds it. That is why the number returned lies m_Count of the zoom table past `first`.
    lay_images(zoom, first);
    const uint32_t own_first = first + zoom.m_Count;
    lay_images(own, own_first);
    // A half-size link reaches only the object's own images, below the one it leaves.
    uint32_t outside = 0;
    for (uint32_t i = first; i < first + uint32_t(count); ++i) {
        SpriteEntry& e = sprite_table[i];
        // With first = 5000 and three zoomed-out images, the first full-size image is 5003. A link
        // of 3 reaches 5000 and is kept, while 4 would reach another object's image and is
        // dropped, as is 0, which would point at the image itself.
        if ((e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && (e.m_ZoomOffset == 0 || e.m_ZoomOffset > i - first)) {
            e.m_Flags = uint16_t(e.m_Flags & ~SPRITE_FLAG_HAS_HALF_SIZE);
            ++outside;
        }
    }
    if (outside != 0)
        engine_log("Object images: %u half-size links leave the object's images: drawn without them",
                   unsigned(outside));
    sprite_data_images_laid(first, uint32_t(count));
    s_Plugin.m_ImageCounter = first + uint32_t(count);
    return own_first;
}

// A string set from an object's table points into its data, so it has to be cleared before that
// data is freed. PlugInInitialise_CleanUp is the moment for it, as free_slot calls it ahead of the
// free.
void plugin_clear_object_string(int type, int slot, int n) {
    if (!type_ok(type) || slot < 0 || slot >= OBJECT_SLOT_COUNTS[type] || n < 0 || n >= OBJECT_STRINGS_PER_OBJECT[type])
        return;
    set_string(object_string_id(type, slot, n), nullptr);
}

// Reads an object header and turns it into the slot of that scenery group. The result is
// OBJECT_SLOT_NONE when the header names no group or one that is not loaded, so the answer depends
// on the group being loaded first.
uint8_t plugin_read_group_slot(PluginCursor& cursor) {
    if (!cursor.Has(OBJECT_HEADER_BYTES)) {
        cursor.m_Ok = false;
        return OBJECT_SLOT_NONE;
    }
    const ObjectHeader group = object_header_decode(cursor.At());
    cursor.Skip(OBJECT_HEADER_BYTES);
    int type = 0, slot = 0;
    if (group.m_Flags == OBJECT_GROUP_NONE || group.Type() != OBJECT_TYPE_SCENERY_GROUP ||
        !plugin_find_loaded(group, &type, &slot))
        return OBJECT_SLOT_NONE;
    return uint8_t(slot);
}

// True only inside the load that add_file makes during a rebuild. The plugin_reinit_all at the end
// of the rebuild runs while m_Listing is still set, and the second flag keeps it from counting as
// listing.
bool plugin_is_listing() { return s_Plugin.m_Listing && s_Plugin.m_Requirements; }

void plugin_requirements_clear() {
    if (!s_Plugin.m_Requirements)
        return;
    s_Plugin.m_RequiredCount = 0;
    s_Plugin.m_MemberCount = 0;
}

// Does nothing outside add_file's load. Members past PLUGIN_MEMBER_MAX are dropped without a
// message, which keeps the writes inside m_Members.
void plugin_requirements_add_member(const uint8_t* header_bytes) {
    if (!s_Plugin.m_Requirements || !header_bytes || s_Plugin.m_MemberCount >= PLUGIN_MEMBER_MAX)
        return;
    std::memcpy(s_Plugin.m_Members + size_t(s_Plugin.m_MemberCount) * OBJECT_HEADER_BYTES, header_bytes,
                OBJECT_HEADER_BYTES);
    ++s_Plugin.m_MemberCount;
}

void plugin_set_extra_word(uint32_t word) {
    if (s_Plugin.m_Requirements)
        s_Plugin.m_ExtraWord = word;
}

// ---- The object list and its cache -------------------------------------------------

int plugin_list_count() { return int(s_Plugin.m_Entries.size()); }

const ObjectListEntry* plugin_list_entry(int index) {
    return index >= 0 && index < plugin_list_count() ? &s_Plugin.m_Entries[size_t(index)] : nullptr;
}

// Unlike find_entry this leaves out the provisional entry, so callers see only what is really in
// the list.
const ObjectListEntry* plugin_list_find_entry(const ObjectHeader& header) {
    for (const ObjectListEntry& e : s_Plugin.m_Entries)
        if (object_header_same(header, e.m_Header))
            return &e;
    return nullptr;
}

// Matches with object_header_same_source in place of object_header_same. The pointer leads into
// the list's entries and holds until the list changes.
const uint32_t* plugin_list_find_extra_word(const ObjectHeader& header) {
    for (const ObjectListEntry& e : s_Plugin.m_Entries)
        if (object_header_same_source(header, e.m_Header))
            return &e.m_ExtraWord;
    return nullptr;
}

const uint8_t* plugin_list_bytes(uint32_t* length) {
    if (length)
        *length = uint32_t(s_Plugin.m_List.size());
    return s_Plugin.m_List.data();
}

int plugin_list_load_cache() {
    // Done even when there turns out to be no cache file, since it also sets m_FileCount, which
    // the rebuild steps run by. This function therefore has to be called before a rebuild.
    scan_folders(s_Plugin.m_FileCount, s_Plugin.m_ScanWords);
    FilerHandle* in = filer_open_read(file_get_fixed_name(CACHE_FIXED_FILE), FILER_PATH_EXTENDED, true);
    if (!in)
        return 0;
    const int32_t size = filer_size(in);
    uint8_t head[PLUGIN_CACHE_HEAD_BYTES];
    bool valid = false;
    if (size > PLUGIN_CACHE_FILE_CAP)
        engine_log("Object list: \"%s\" is larger than %d bytes, refused unread", file_get_fixed_name(CACHE_FIXED_FILE),
                   int(PLUGIN_CACHE_FILE_CAP));
    else if (size >= int32_t(sizeof(head)) && filer_read(in, sizeof(head), head) == int32_t(sizeof(head)) &&
             read_le32(head) == s_Plugin.m_ScanWords[0] && read_le32(head + 4) == s_Plugin.m_ScanWords[1] &&
             read_le32(head + 8) == s_Plugin.m_ScanWords[2]) {
        const uint32_t length = read_le32(head + 12);
        const uint32_t count = read_le32(head + 16);
        // The list must fill the rest of the file exactly.
        if (length == uint32_t(size) - sizeof(head)) {
            // Read and parsed into local vectors first, so a list that breaks off or does not add
            // up leaves the present one untouched. The subtraction above has made sure that
            // `length` is no more than the file holds.
            std::vector<uint8_t> list(length);
            std::vector<ObjectListEntry> entries;
            std::vector<EntryOffsets> offsets;
            if (filer_read(in, length, list.data()) == int32_t(length) && parse_list(list, count, entries, offsets)) {
                s_Plugin.m_List = std::move(list);
                s_Plugin.m_Entries = std::move(entries);
                s_Plugin.m_Offsets = std::move(offsets);
                // parse_list fills only the offsets, so the entries have no usable pointers until
                // this call.
                repoint_entries();
                valid = true;
            }
        }
    }
    filer_close(in);
    if (valid)
        plugin_reinit_all();
    return valid ? 1 : 0;
}

// Unloads all slotted objects so that the build has the slots and sprite numbers to itself. They
// are not loaded again at the end, which is left to the caller.
void plugin_list_rebuild_begin() {
    s_Plugin.m_Listing = true;
    s_Plugin.m_Processed = 0;
    plugin_unload_all();
    free_list();
    s_Plugin.m_BuiltIns = 0;
    s_Plugin.m_List.reserve(LIST_CAPACITY_STEP);
    s_Plugin.m_SizeSum = 0;
    s_Plugin.m_DateHash = 0;
    // Closes a search that may still be open from a build that was broken off, before the new one
    // starts.
    filer_find_close();
    s_Plugin.m_ScanOpen = false;
    s_Plugin.m_ScanPath = FILER_PATH_RESOURCES;
}

// Returns 0 while there is more to do and 1 when the list is complete or no build is running. If
// PLUGIN_LIST_STEP_FILES were 8, a folder of 20 files would take steps of 8, 8 and 4, and the
// third would return 1.
int plugin_list_rebuild_step() {
    if (!s_Plugin.m_Listing)
        return 1;
    const int n = std::min(PLUGIN_LIST_STEP_FILES, s_Plugin.m_FileCount - s_Plugin.m_Processed);
    for (int i = 0; i < n; ++i) {
        const FilerFileRecord* r = next_build_file();
        if (!r)
            break;
        // Copied so that add_file, which opens and reads files, works on a record of its own and
        // not on the one the search returned.
        const FilerFileRecord record = *r;
        ++s_Plugin.m_Processed;
        // Sum and hash grow by the same rule and in the same file order as in scan_folders, and
        // before add_file, so files that cannot be listed count too. Otherwise the cache written
        // at the end would not match the next scan.
        s_Plugin.m_SizeSum += record.m_Size;
        s_Plugin.m_DateHash = rotr5(s_Plugin.m_DateHash ^ record.m_Date);
        add_file(record);
    }
    // Files that went away since the check end the build early.
    if (s_Plugin.m_Processed < s_Plugin.m_FileCount && s_Plugin.m_ScanPath >= 0)
        return 0;
    filer_find_close();
    s_Plugin.m_ScanOpen = false;
    s_Plugin.m_ScanPath = -1;
    write_cache();
    plugin_reinit_all();
    s_Plugin.m_Listing = false;
    return 1;
}

int plugin_list_file_count() { return s_Plugin.m_FileCount; }
int plugin_list_files_processed() { return s_Plugin.m_Processed; }
bool plugin_list_rebuild_active() { return s_Plugin.m_Listing; }

void plugin_list_scan_words(uint32_t words[3]) {
    for (int i = 0; i < 3; ++i)
        words[i] = s_Plugin.m_ScanWords[i];
}

// ---- Temporary loads ---------------------------------------------------------------

int plugin_load_temp(const ObjectHeader& header) {
    plugin_free_temp();
    LoadedData loaded;
    if (read_object(header, true, loaded) != PLUGIN_ERROR_NONE)
        return 0;
    if (loaded.m_Images > TEMP_IMAGE_WINDOW) {
        std::free(loaded.m_Data);
        return 0;
    }
    const int type = header.Type();
    s_Plugin.m_TempData = loaded.m_Data;
    s_Plugin.m_TempLength = loaded.m_Length;
    s_Plugin.m_TempType = type;
    s_Plugin.m_TempSlotChanged = false;
    // Init runs as slot 0 of the type: what slot 0's strings point at comes back at the free.
    for (int n = 0; n < OBJECT_STRINGS_PER_OBJECT[type]; ++n)
        s_Plugin.m_TempSavedStrings[n] = s_Strings[object_string_id(type, 0, n) - OBJECT_STRING_FIRST];
    // The counter is moved to the temporary window for the init and put back afterwards, so the
    // numbers of slotted objects are not used up. Init is called directly and not through
    // run_init, which would record the images under the real slot 0.
    const uint32_t counter = s_Plugin.m_ImageCounter;
    const bool init_now = s_Plugin.m_InitNow;
    s_Plugin.m_ImageCounter = OBJECT_IMAGE_TEMP_FIRST;
    s_Plugin.m_InitNow = true;
    PlugInInitialise_Init(loaded.m_Data, loaded.m_Length, type, 0);
    s_Plugin.m_TempImages = s_Plugin.m_ImageCounter - OBJECT_IMAGE_TEMP_FIRST;
    s_Plugin.m_ImageCounter = counter;
    s_Plugin.m_InitNow = init_now;
    return 1;
}

uint8_t* plugin_temp_data() { return s_Plugin.m_TempData; }
uint32_t plugin_temp_length() { return s_Plugin.m_TempLength; }
uint32_t plugin_temp_image_count() { return s_Plugin.m_TempImages; }

void plugin_free_temp() {
    if (!s_Plugin.m_TempData)
        return;
    const int type = s_Plugin.m_TempType;
    // If slot 0 of the type was initialised or freed in the meantime, the saved pointers are out
    // of date and may lead into freed data, so the strings are left as that change set them.
    if (!s_Plugin.m_TempSlotChanged)
        for (int n = 0; n < OBJECT_STRINGS_PER_OBJECT[type]; ++n)
            set_string(object_string_id(type, 0, n), s_Plugin.m_TempSavedStrings[n]);
    // The sprites are blanked before the data is freed, as their entries point into its pixels.
    blank_images(OBJECT_IMAGE_TEMP_FIRST, s_Plugin.m_TempImages);
    std::free(s_Plugin.m_TempData);
    s_Plugin.m_TempData = nullptr;
    s_Plugin.m_TempLength = 0;
    s_Plugin.m_TempImages = 0;
    s_Plugin.m_TempType = -1;
}
