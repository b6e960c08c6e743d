// The ride design index and the design lists built from it.
#include "game/files/track_design_index.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"
#include "game/files/track_design_file.h"
#include "game/map/plugin.h"
#include "game/rides/ride_object.h"

namespace {

constexpr size_t s_EntryHead = 19;  // type, header, folder, flags
constexpr char s_NoDesign[] = "<<NO TRACK DESIGN AT THIS INDEX";

std::vector<uint8_t> s_Index;  // empty: none held
bool s_Held = false;
std::vector<size_t> s_List;  // entry offsets into s_Index
bool s_Overflow = false;

void index_free() {
    s_Index.clear();
    s_Held = false;
}

// Whether the block is a whole index: a head, entries with terminated names, the end.
bool index_walkable(const std::vector<uint8_t>& block) {
    if (block.size() < 5 || read_le32(block.data()) == 0)
        return false;
    size_t p = 4;
    while (p < block.size()) {
        if (block[p] == TRACK_DESIGN_INDEX_END)
            return true;
        if (p + s_EntryHead >= block.size())
            return false;
        const void* nul = std::memchr(block.data() + p + s_EntryHead, 0, block.size() - p - s_EntryHead);
        if (!nul)
            return false;
        p = size_t(static_cast<const uint8_t*>(nul) - block.data()) + 1;
    }
    return false;
}

// Visits every entry of the held index (offsets of its first byte).
template <typename Visit>
void index_each(Visit visit) {
    if (!s_Held)
        return;
    size_t p = 4;
    while (p < s_Index.size() && s_Index[p] != TRACK_DESIGN_INDEX_END) {
        if (!visit(p))
            return;
        p += s_EntryHead + std::strlen(reinterpret_cast<const char*>(s_Index.data() + p + s_EntryHead)) + 1;
    }
}

bool is_design_file(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot && strcasecmp(dot + 1, "td6") == 0;
}

struct FoundFile {
    std::string m_Name;
    uint8_t m_Folder;
};

// Design files of both folders, resources first, at most `limit` (negative: all).
std::vector<FoundFile> scan_designs(long limit) {
    std::vector<FoundFile> found;
    for (int folder = FILER_PATH_RESOURCES; folder <= FILER_PATH_DOCUMENTS; ++folder) {
        for (const FilerFileRecord* r = filer_find_first("td6", folder); r; r = filer_find_next()) {
            if (!is_design_file(r->m_Name))
                continue;
            if (limit >= 0 && long(found.size()) >= limit)
                break;
            found.push_back({r->m_Name, uint8_t(folder)});
        }
        filer_find_close();
    }
    return found;
}

// The name up to the first ".td6" in any case.
std::string entry_name(const std::string& file) {
    for (size_t i = 0; i + 4 <= file.size(); ++i)
        if (strncasecmp(file.c_str() + i, ".td6", 4) == 0)
            return file.substr(0, i);
    return file;
}

}  // namespace

// ---- Index ----

int track_design_index_load() {
    index_free();
    FilerHandle* file = filer_open_read(TRACK_DESIGN_INDEX_FILE, FILER_PATH_DOCUMENTS, true);
    if (!file)
        return 0;
    const int32_t size = filer_size(file);
    if (size <= 0 || size_t(size) > TRACK_DESIGN_INDEX_BLOCK) {
        filer_close(file);
        engine_log("Track design index: bad size %d", int(size));
        return 0;
    }
    std::vector<uint8_t> block(static_cast<size_t>(size));
    const int32_t got = filer_read(file, uint32_t(size), block.data());
    filer_close(file);
    if (got != size)
        return 0;
    return track_design_index_load_bytes(block.data(), block.size());
}

int track_design_index_load_bytes(const uint8_t* bytes, size_t length) {
    index_free();
    if (!bytes || length > TRACK_DESIGN_INDEX_BLOCK)
        return 0;
    std::vector<uint8_t> block(bytes, bytes + length);
    if (!index_walkable(block)) {
        engine_log("Track design index: damaged, it will be rebuilt");
        return 0;
    }
    s_Index = std::move(block);
    s_Held = true;
    return 1;
}

void track_design_index_rebuild(int force) {
    track_design_list_clear();
    if (!force && !s_Held)
        track_design_index_load();
    const long count = long(scan_designs(-1).size());
    const uint32_t head = uint32_t(count & 0xFFFF) | TRACK_DESIGN_INDEX_MAGIC;
    if (!force && s_Held && read_le32(s_Index.data()) == head)
        return;
    index_free();

    std::vector<uint8_t> block(TRACK_DESIGN_INDEX_BLOCK);
    write_le32(block.data(), head);
    // Files that appeared since the count wait for the next rebuild.
    std::vector<FoundFile> files = scan_designs(count);
    std::stable_sort(files.begin(), files.end(), [](const FoundFile& a, const FoundFile& b) {
        return string_compare_natural_nocase(a.m_Name.c_str(), b.m_Name.c_str()) < 0;
    });

    size_t p = 4;
    for (const FoundFile& f : files) {
        if (p >= TRACK_DESIGN_INDEX_CUT)
            break;
        const std::string name = entry_name(f.m_Name);
        if (p + s_EntryHead + name.size() + 2 > block.size())
            break;
        const bool loaded = track_design_load(f.m_Folder, f.m_Name.c_str()) == 1;
        block[p] = loaded ? g_TrackDesign[TD_RIDE_TYPE] : 255;
        std::memcpy(block.data() + p + 1, g_TrackDesign + TD_VEHICLE_OBJECT, 16);
        block[p + 17] = f.m_Folder;
        block[p + 18] = (track_design_flags() & TD_DESIGN_FLAG_LOCKED) ? 1 : 0;
        std::memcpy(block.data() + p + s_EntryHead, name.c_str(), name.size() + 1);
        p += s_EntryHead + name.size() + 1;
    }
    block[p++] = TRACK_DESIGN_INDEX_END;
    block.resize(p);

    FilerHandle* out = filer_open_write(TRACK_DESIGN_INDEX_FILE, FILER_PATH_DOCUMENTS, true);
    bool written = out != nullptr && filer_write(out, uint32_t(p), block.data()) == int32_t(p);
    if (written)
        written = filer_close(out);
    else
        filer_discard(out);
    if (!written)
        engine_warn("Track designs: the index %s could not be saved: %s", TRACK_DESIGN_INDEX_FILE, filer_write_error());
    s_Index = std::move(block);
    s_Held = true;
}

int track_design_index_check(int count) {
    if (!s_Held)
        track_design_index_load();
    int user = 0;
    index_each([&](size_t p) {
        user += s_Index[p + 17] == 1;
        return true;
    });
    if (user == count)
        return 0;
    track_design_index_rebuild(1);
    engine_log("Track list rebuilt due to direct import");
    return 1;
}

const uint8_t* track_design_index_bytes(size_t* length) {
    if (length)
        *length = s_Held ? s_Index.size() : 0;
    return s_Held ? s_Index.data() : nullptr;
}

void track_design_index_startup() { track_design_list_for_ride_type(TRACK_DESIGN_INDEX_REBUILD_FRESH, 0); }

// ---- Lists ----

void track_design_list_clear() {
    s_List.clear();
    s_Overflow = false;
}

int track_design_list_build(int ride_type, int slot, int export_list) {
    if (export_list) {
        engine_log("Get list for export");
        return track_design_list_user();
    }
    return track_design_list_for_ride_type(ride_type, slot);
}

int track_design_list_for_ride_type(int ride_type, int slot, int) {
    if (ride_type == TRACK_DESIGN_INDEX_REBUILD || ride_type == TRACK_DESIGN_INDEX_REBUILD_FRESH) {
        track_design_index_rebuild(ride_type == TRACK_DESIGN_INDEX_REBUILD ? 1 : 0);
        return 0;
    }
    track_design_list_clear();
    const RideObject* selected = ride_object_record(slot);
    const bool separate = selected && (selected->Flags() & RIDE_OBJECT_FLAG_INVENTED_ALONE) != 0;
    index_each([&](size_t p) {
        if (s_Index[p] != ride_type)
            return true;
        const ObjectHeader header = object_header_decode(s_Index.data() + p + 1);
        int type = -1;
        int loaded_slot = -1;
        const bool loaded = plugin_find_loaded(header, &type, &loaded_slot) == 1 && type == OBJECT_TYPE_RIDE;
        bool listed;
        if (separate) {
            listed = loaded && loaded_slot == slot;
        } else if (loaded) {
            // A design is always listed for the very vehicle it was made with: the own-name
            // and own-entry flags only keep it from the lists of the type's other vehicles.
            const RideObject* o = ride_object_record(loaded_slot);
            listed = loaded_slot == slot ||
                     (o && (o->Flags() & (RIDE_OBJECT_FLAG_OWN_NAME | RIDE_OBJECT_FLAG_INVENTED_ALONE)) == 0);
        } else {
            const uint32_t* word = plugin_list_find_extra_word(header);
            listed = word && (*word & (1u << 24)) == 0;
        }
        if (!listed)
            return true;
        if (int(s_List.size()) >= TRACK_DESIGN_LIST_MAX) {
            s_Overflow = true;
            return false;
        }
        s_List.push_back(p);
        return true;
    });
    return int(s_List.size());
}

int track_design_list_user() {
    track_design_list_clear();
    index_each([&](size_t p) {
        if (s_Index[p + 17] == 0)
            return true;
        if (int(s_List.size()) >= TRACK_DESIGN_LIST_MAX) {
            s_Overflow = true;
            return false;
        }
        s_List.push_back(p);
        return true;
    });
    return int(s_List.size());
}

int track_design_list_count() { return int(s_List.size()); }
bool track_design_list_overflow() { return s_Overflow; }

const uint8_t* track_design_list_entry(int i) {
    if (i < 0 || i >= int(s_List.size()))
        return nullptr;
    return s_Index.data() + s_List[size_t(i)];
}

const char* track_design_name_at(int i) {
    const uint8_t* e = track_design_list_entry(i);
    return e ? reinterpret_cast<const char*>(e + s_EntryHead) : s_NoDesign;
}

int track_design_list_entry_folder(int i) {
    const uint8_t* e = track_design_list_entry(i);
    return e ? e[17] : 0;
}
