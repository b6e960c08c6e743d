// The editors' object selection.
#include "game/map/plugin_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/files/track_design_current.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_initialise.h"
#include "game/map/research.h"
#include "game/map/scenery_group.h"
#include "game/paint/drawing_target.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"

namespace {

// ---- The built-in lists -------------------------------------------------------------------

struct BuiltInObject {
    uint8_t m_Type;
    const char* m_Identifier;
};

// These are chosen after the editor's defaults and carry the default mark, so deselect_entry
// refuses to take them out again. The list is in selection order, and an entry that fails does not
// stop the ones after it.
constexpr BuiltInObject ALWAYS_SELECTED[] = {
    {OBJECT_TYPE_SCENERY_GROUP, "SCGTREES"},
    {OBJECT_TYPE_SCENERY_GROUP, "SCGSHRUB"},
    {OBJECT_TYPE_SCENERY_GROUP, "SCGGARDN"},
    {OBJECT_TYPE_SCENERY_GROUP, "SCGFENCE"},
    {OBJECT_TYPE_SCENERY_GROUP, "SCGWALLS"},
    {OBJECT_TYPE_SCENERY_GROUP, "SCGPATHX"},
    {OBJECT_TYPE_FOOTPATH, "TARMAC"},
    {OBJECT_TYPE_WALL, "WMF"},
    {OBJECT_TYPE_SMALL_SCENERY, "TG1"},
    {OBJECT_TYPE_PATH_ADDITION, "BENCH1"},
    {OBJECT_TYPE_SMALL_SCENERY, "TSH0"},
    {OBJECT_TYPE_SMALL_SCENERY, "TRF"},
    {OBJECT_TYPE_WALL, "WBR1A"},
};
// Fails the build when an entry is added or dropped without updating the expected count.
static_assert(std::size(ALWAYS_SELECTED) == 13);

constexpr const char* SCENARIO_DEFAULT_RIDES[] = {"TWIST1", "PTCT1", "ZLDB",  "LFB1",  "VCR",   "MGR1",
                                                  "TLT1",   "ATM1",  "FAID1", "INFOK", "DRNKS", "CNDYF",
                                                  "BURGB",  "BALLN", "ARRT1", "RBOAT"};
constexpr const char* DEFAULT_FOOTPATHS[] = {"TARMACB", "PATHSPCE", "PATHDIRT", "PATHCRZY", "PATHASH"};
constexpr const char* DESIGNER_DEFAULT_GROUPS[] = {"SCGABSTR", "SCGINDUS", "SCGWATER"};
constexpr const char* DESIGNER_DEFAULT_RIDES[] = {
    "INTST",  "ARRT1",  "SCHT1",  "PTCT1",    "PTCT2",  "PTCT2R",  "MFT",     "BMSD",    "ARRT2",   "ZLDB",
    "SLCT",   "ZLOG",   "SLCFO",  "GTC",      "DING1",  "AMT1",    "LFB1",    "RCR",     "BOB1",    "SMC1",
    "SMC2",   "VCR",    "SFRIC1", "SSC1",     "OBS1",   "GDROP1",  "STEEP1",  "RCKC",    "SPCAR",   "UTCAR",
    "UTCARR", "STEEP2", "NEMT",   "WMOUSE",   "ARRSW1", "BMVD",    "WMMINE",  "SKYTR",   "OBS2",    "RAPBOAT",
    "CTCAR",  "REVF1",  "TRUCK1", "BMSU",     "BMRB",   "BMFL",    "TOGST",   "WCATC",   "SPDRCR",  "BATFL",
    "VREEL",  "ARRSW2", "THCAR",  "SPBOAT",   "IVMC1",  "REVCAR",  "RFTBOAT", "HELICAR", "CSTBOAT", "PMT1",
    "INTINV", "PREMT1", "VEKST",  "WMSPIN",   "JSTAR1", "SBOX",    "GOLTR",   "HMCAR",   "ARRX",    "VEKDV",
    "4X4",    "BMAIR",  "INTBOB", "VEKVAMP",  "LIFT1",  "NRL",     "MONO1",   "NRL2",    "CLIFT1",  "CLIFT2",
    "MONO2",  "AML1",   "HMAZE",  "MONO3",    "SMONO",  "TRAM1",   "MGR1",    "SWSH1",   "SWSH2",   "FWH1",
    "SIMPOD", "C3D",    "TOPSP1", "SRINGS",   "TWIST1", "HHBUILD", "CIRCUS1", "CHBUILD", "ENTERP",  "DODG1",
    "FSAUC",  "HSKELT", "TWIST2", "MCARPET1", "KART1",  "GOLF1",   "MONBK",   "BBOAT",   "RBOAT",   "CBOAT",
    "SWANS",  "TRIKE",  "JSKI",   "SUBMAR",
};
// 16 rides, the park entrance and water objects, and 5 footpaths: 16 + 2 + 5 = 23 headers from the
// scenario branch of default_headers.
static_assert(std::size(SCENARIO_DEFAULT_RIDES) + 2 + std::size(DEFAULT_FOOTPATHS) == 23);
// The track designer branch: 2 for park entrance and water, 5 footpaths, 3 scenery groups and 114
// rides make 124.
static_assert(2 + std::size(DEFAULT_FOOTPATHS) + std::size(DESIGNER_DEFAULT_GROUPS) +
                  std::size(DESIGNER_DEFAULT_RIDES) ==
              124);

constexpr uint8_t BUILT_IN_SOURCE = 8;

ObjectHeader built_in_header(int type, const char* identifier) {
    ObjectHeader h;
    // The shift binds tighter than the or, so the source goes in the high four bits and the type
    // in the low four: type 1 gives 0x81.
    h.m_Flags = uint8_t(type | BUILT_IN_SOURCE << 4);
    std::memset(h.m_Extra, 0, sizeof(h.m_Extra));
    // The identifier is a fixed-width field without a terminator. Filling it with spaces first
    // means a short name such as TRF ends in spaces, while one that fills the field is copied
    // whole.
    std::memset(h.m_Identifier, ' ', sizeof(h.m_Identifier));
    for (size_t i = 0; i < sizeof(h.m_Identifier) && identifier[i]; ++i)
        h.m_Identifier[i] = identifier[i];
    h.m_Checksum = 0;
    return h;
}

std::vector<ObjectHeader> always_selected_headers() {
    std::vector<ObjectHeader> out;
    for (const BuiltInObject& o : ALWAYS_SELECTED)
        out.push_back(built_in_header(o.m_Type, o.m_Identifier));
    return out;
}

// Built once during static initialisation and constant afterwards, so the pointer handed out by
// plugin_selection_always_selected stays good for the rest of the run.
const std::vector<ObjectHeader> s_AlwaysSelected = always_selected_headers();

// The default list of the editor kind: the scenario editor's or the track designer's.
std::vector<ObjectHeader> default_headers(uint8_t editor) {
    // The scenario editor bit is tested first and wins if both bits are set. With neither set the
    // list comes back empty and selects nothing. Order matters, since earlier headers get the
    // slots and image budget first.
    std::vector<ObjectHeader> out;
    if (editor & EDITOR_MODE_SCENARIO_EDITOR) {
        for (const char* id : SCENARIO_DEFAULT_RIDES)
            out.push_back(built_in_header(OBJECT_TYPE_RIDE, id));
        out.push_back(built_in_header(OBJECT_TYPE_PARK_ENTRANCE, "PKENT1"));
        out.push_back(built_in_header(OBJECT_TYPE_WATER, "WTRCYAN"));
        for (const char* id : DEFAULT_FOOTPATHS)
            out.push_back(built_in_header(OBJECT_TYPE_FOOTPATH, id));
    } else if (editor & EDITOR_MODE_TRACK_DESIGNER) {
        out.push_back(built_in_header(OBJECT_TYPE_PARK_ENTRANCE, "PKENT1"));
        out.push_back(built_in_header(OBJECT_TYPE_WATER, "WTRCYAN"));
        for (const char* id : DEFAULT_FOOTPATHS)
            out.push_back(built_in_header(OBJECT_TYPE_FOOTPATH, id));
        for (const char* id : DESIGNER_DEFAULT_GROUPS)
            out.push_back(built_in_header(OBJECT_TYPE_SCENERY_GROUP, id));
        for (const char* id : DESIGNER_DEFAULT_RIDES)
            out.push_back(built_in_header(OBJECT_TYPE_RIDE, id));
    }
    return out;
}

// ---- State -------------------------------------------------------------------------------------

struct SelectionState {
    bool m_Active = false;
    // One byte of PLUGIN_SELECTION_ flags for each object list entry, at the same index as
    // plugin_list_entry.
    std::vector<uint8_t> m_Bytes;
    // How many list entries each type has, selected or not; filled by plugin_selection_init.
    int m_Entries[OBJECT_TYPE_COUNT] = {};
    // Selected entries of each type. It repeats what m_Bytes says, so code that changes the
    // selected bit directly must call plugin_selection_count afterwards.
    int m_Selected[OBJECT_TYPE_COUNT] = {};
    // Sum of the image counts of the selected entries, checked against
    // PLUGIN_SELECTION_IMAGE_LIMIT before another is added. Like m_Selected, it can be rebuilt
    // from m_Bytes.
    uint64_t m_ImageSum = 0;
    // Set when a group's member was found in the list but could not be selected;
    // plugin_selection_toggle_index turns it into a message.
    bool m_Warning = false;
    uint16_t m_Title = 0;
    uint16_t m_Reason = 0;
    // Name of the last header that set_entry could not find in the list, to go with
    // TEXT_OBJECT_NOT_FOUND.
    char m_NotFound[PLUGIN_SELECTION_ARGUMENT_BYTES] = {};
    // Name of the required object that stopped a selection made without PLUGIN_SELECT_FORCE.
    char m_Required[PLUGIN_SELECTION_ARGUMENT_BYTES] = {};

    // Runs parallel to m_Bytes once the name lists are built; empty before that and after
    // plugin_selection_free.
    std::vector<PluginSelectionNameRecord> m_Names;
    // For each type, indices into m_Names and the object list, sorted by name, with hidden entries
    // left out.
    std::vector<int> m_TypeLists[OBJECT_TYPE_COUNT];
    PluginSelectionTab m_Tabs[OBJECT_TYPE_COUNT] = {};
    int m_Maximum[OBJECT_TYPE_COUNT] = {};
    PluginSelectionPreview m_Preview = {};
    // Borrowed from the caller and not deleted here. Freeing or restarting the selection leaves it
    // set.
    DrawingTarget* m_PreviewTarget = nullptr;
};

SelectionState s_Selection;

uint8_t editor_kind() { return g_EditorModeFlags; }
bool object_only_editor() { return (editor_kind() & EDITOR_MODE_WORKSPACE_6) != 0; }
// True for both design editors. Code that must tell them apart, such as apply_filters, tests the
// single bits instead.
bool designer_mode() { return (editor_kind() & (EDITOR_MODE_TRACK_DESIGNER | EDITOR_MODE_WORKSPACE_6)) != 0; }
bool scenario_editor() { return (editor_kind() & EDITOR_MODE_SCENARIO_EDITOR) != 0; }

// The smaller of the two sizes keeps an index valid for both the object list and the flag bytes,
// even if the list changed size after allocate. After plugin_selection_free it is 0, so loops over
// the entries do nothing.
int entry_count() { return std::min(plugin_list_count(), int(s_Selection.m_Bytes.size())); }

int entry_type(const ObjectListEntry* e) {
    const int type = e->m_Header.Type();
    // Types past the known range become -1, because callers use the result as an index into the
    // per-type arrays.
    return type < OBJECT_TYPE_COUNT ? type : -1;
}

// Linear search that returns the first match, or -1 when the header is not in the list.
int find_entry(const ObjectHeader& header) {
    const int n = entry_count();
    for (int i = 0; i < n; ++i)
        if (object_header_same(header, plugin_list_entry(i)->m_Header))
            return i;
    return -1;
}

void header_text(const ObjectHeader& header, char* out) {
    plugin_header_id_to_text(header, out, PLUGIN_SELECTION_ARGUMENT_BYTES);
}

bool ride_types_have(uint32_t extra, bool (*test)(int)) {
    for (int i = 0; i < 3; ++i) {
        // The low three bytes each hold a ride type, with 255 for an unused place. 0x00FFFF05
        // tests only type 5. The top byte holds flags and is not looked at here.
        const int type = int((extra >> (8 * i)) & 0xFF);
        if (type != 255 && test(type))
            return true;
    }
    return false;
}

// ---- Marking -----------------------------------------------------------------------------------

void mark_slot(int type, int slot) {
    // A slot without a usage byte is skipped, so callers may pass slot numbers read straight from
    // map or ride data.
    if (uint8_t* usage = plugin_slot_selection(type, slot))
        *usage |= PLUGIN_USAGE_IN_USE;
}

// The object type of a scenery item kind (item id >> 8), -1 for none.
int item_kind_type(int kind) {
    switch (kind) {
    case SCENERY_ITEM_SMALL >> 8: return OBJECT_TYPE_SMALL_SCENERY;
    case SCENERY_ITEM_PATH_ADDITION >> 8: return OBJECT_TYPE_PATH_ADDITION;
    case SCENERY_ITEM_WALL >> 8: return OBJECT_TYPE_WALL;
    case SCENERY_ITEM_LARGE >> 8: return OBJECT_TYPE_LARGE_SCENERY;
    case SCENERY_ITEM_BANNER >> 8: return OBJECT_TYPE_BANNER;
    default: return -1;
    }
}

void mark_item(uint16_t item) {
    // The high byte of a scenery item is its kind and the low byte the object slot: item 0x0203 is
    // slot 3 of the type that kind 2 maps to. Kinds with no object type are ignored.
    const int type = item_kind_type(item >> 8);
    if (type >= 0)
        mark_slot(type, item & 0xFF);
}

// The banner object of a banner record (byte 0 of the 8-byte record; 255 free).
int banner_record_object(int bannerSlot) {
    // The offset is checked before reading: slot 10 starts at byte 80 of the banner table, and a
    // slot whose record would begin at or past the table's end gives -1.
    if (bannerSlot < 0 || uint32_t(bannerSlot) * 8 >= PARK_SIZE_BANNERS)
        return -1;
    const uint8_t* park = reinterpret_cast<const uint8_t*>(&g_GameState.m_Park);
    return park[PARK_OFFSET_BANNERS + uint32_t(bannerSlot) * 8];
}

// Byte of a park entrance element that holds the footpath type lying under it, read by
// mark_element.
constexpr int ENTRANCE_PATH_BYTE = 6;

void mark_element(const TileElement* e) {
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_PATH: {
        mark_slot(OBJECT_TYPE_FOOTPATH, path_element_get_type(e));
        // Additions are stored one higher than their slot so that 0 can mean none: a stored 3
        // marks slot 2.
        const int addition = path_element_get_addition(e);
        if (addition != 0)
            mark_slot(OBJECT_TYPE_PATH_ADDITION, addition - 1);
        break;
    }
    case TILE_ELEMENT_KIND_SMALL_SCENERY:
        mark_slot(OBJECT_TYPE_SMALL_SCENERY, small_scenery_element_get_slot(e));
        break;
    case TILE_ELEMENT_KIND_ENTRANCE:
        // Other kinds of entrance are passed over. A park entrance keeps two objects in use, the
        // entrance object in slot 0 and the footpath drawn with it.
        if (entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE) {
            mark_slot(OBJECT_TYPE_PARK_ENTRANCE, 0);
            mark_slot(OBJECT_TYPE_FOOTPATH, tile_element_get_byte(e, ENTRANCE_PATH_BYTE));
        }
        break;
    case TILE_ELEMENT_KIND_WALL: mark_slot(OBJECT_TYPE_WALL, wall_element_get_slot(e)); break;
    case TILE_ELEMENT_KIND_LARGE_SCENERY:
        mark_slot(OBJECT_TYPE_LARGE_SCENERY, large_scenery_element_get_slot(e));
        break;
    case TILE_ELEMENT_KIND_BANNER: {
        // The tile element holds only a banner number; the object it was built from is looked up
        // in the park's banner table.
        const int object = banner_record_object(banner_element_get_slot(e));
        if (object >= 0)
            mark_slot(OBJECT_TYPE_BANNER, object);
        break;
    }
    default: break;
    }
}

// Walks each tile's chain of elements and marks the objects they use. The usage bytes must have
// been reset first, since marks are only added.
void mark_map() {
    for (int y = 0; y < MAP_TILE_COLUMNS; ++y)
        for (int x = 0; x < MAP_TILE_COLUMNS; ++x)
            for (TileElement* e = map_get_first_element_at(x * MAP_TILE_SIZE, y * MAP_TILE_SIZE); e;
                 e = map_next_element(e))
                if (tile_element_kind_is_valid(e))
                    mark_element(e);
}

// The types that can be marked unused, and so dropped under PLUGIN_MARK_DROP_UNUSED. Rides,
// footpaths and scenery groups are not among them.
bool usage_is_scenery(int type) {
    return type == OBJECT_TYPE_SMALL_SCENERY || type == OBJECT_TYPE_LARGE_SCENERY || type == OBJECT_TYPE_WALL ||
           type == OBJECT_TYPE_BANNER || type == OBJECT_TYPE_PATH_ADDITION;
}

// Bit 3 on every entry a selected entry requires, directly or through required chains.
void mark_required() {
    // Rebuilds the marks from nothing, so a requirement disappears once the last entry needing it
    // is deselected. If A is selected, A requires B and B requires C, then B and C are marked but
    // A is not, unless something reached requires it.
    const int n = entry_count();
    for (int i = 0; i < n; ++i)
        s_Selection.m_Bytes[size_t(i)] &= uint8_t(~PLUGIN_SELECTION_REQUIRED);
    std::vector<int> pending;
    for (int i = 0; i < n; ++i)
        if (s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_SELECTED)
            pending.push_back(i);
    // An entry can be pushed several times, or by a chain that leads back to itself. Expanding it
    // just once makes the loop end.
    std::vector<bool> visited(size_t(n), false);
    while (!pending.empty()) {
        const int i = pending.back();
        pending.pop_back();
        if (visited[size_t(i)])
            continue;
        visited[size_t(i)] = true;
        const ObjectListEntry* e = plugin_list_entry(i);
        for (int r = 0; r < e->m_RequiredCount; ++r) {
            // Required headers are stored one after another in encoded form, OBJECT_HEADER_BYTES
            // apart, and are decoded one at a time.
            const ObjectHeader required = object_header_decode(e->m_Required + size_t(r) * OBJECT_HEADER_BYTES);
            for (int j = 0; j < n; ++j)
                if (object_header_same_source(required, plugin_list_entry(j)->m_Header)) {
                    // The mark is set whether or not the entry is selected, and the entry is
                    // queued so that its own requirements are followed too. Only the first
                    // matching list entry counts.
                    s_Selection.m_Bytes[size_t(j)] |= PLUGIN_SELECTION_REQUIRED;
                    pending.push_back(j);
                    break;
                }
        }
    }
}

// Only adds the hidden bit to rides the current editor cannot offer, and does not clear it. It
// therefore has to run on the fresh bytes from allocate.
void apply_filters() {
    const int n = entry_count();
    const bool object_only = object_only_editor();
    const bool designer = (editor_kind() & EDITOR_MODE_TRACK_DESIGNER) != 0;
    if (!object_only && !designer)
        return;
    bool offered[256] = {};
    for (int i = 0; i < n; ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (entry_type(e) != OBJECT_TYPE_RIDE)
            continue;
        bool shown = false;
        if (object_only) {
            shown = ride_types_have(e->m_ExtraWord, [](int t) {
                return (ride_type_property_byte(t) & RIDE_TYPE_PROPERTY_OBJECT_EDITOR) != 0;
            });
            // Rides without bit 24 are listed under their ride type's name (see
            // plugin_selection_build_name_lists), so two of the same type would look alike. The
            // first in list order is kept: of two entries whose first type is 5, the second is
            // hidden. Entries with the bit set neither check nor fill the table.
            if (shown && !(e->m_ExtraWord & (1u << 24))) {
                const int first = int(e->m_ExtraWord & 0xFF);
                if (offered[first])
                    shown = false;
                offered[first] = true;
            }
        } else {
            // Property bit 11 is set on stalls and facilities and on a few rides and clear on
            // every coaster: the designer offers the types it can save as designs instead.
            shown = ride_types_have(e->m_ExtraWord, ride_type_is_designable);
        }
        if (!shown)
            s_Selection.m_Bytes[size_t(i)] |= PLUGIN_SELECTION_HIDDEN;
    }
}

// ---- Choosing ----------------------------------------------------------------------------------

struct SavedSelection {
    // The state a failed choice has to roll back. The reason, the warning and the two name texts
    // are left out on purpose of the rollback, so they can still be shown after it.
    std::vector<uint8_t> m_Bytes;
    int m_Selected[OBJECT_TYPE_COUNT];
    uint64_t m_ImageSum;
};

SavedSelection save_selection() {
    SavedSelection saved;
    saved.m_Bytes = s_Selection.m_Bytes;
    std::memcpy(saved.m_Selected, s_Selection.m_Selected, sizeof(saved.m_Selected));
    saved.m_ImageSum = s_Selection.m_ImageSum;
    return saved;
}

void restore_selection(const SavedSelection& saved) {
    s_Selection.m_Bytes = saved.m_Bytes;
    std::memcpy(s_Selection.m_Selected, saved.m_Selected, sizeof(saved.m_Selected));
    s_Selection.m_ImageSum = saved.m_ImageSum;
}

// Records why a choice failed and returns 0, so that callers can refuse in one statement.
int refuse(uint16_t reason) {
    s_Selection.m_Reason = reason;
    return 0;
}

int set_entry(const ObjectHeader& header, uint8_t flags, int depth);

int select_entry(int index, const ObjectHeader& header, uint8_t flags, int depth) {
    // This reference is held across the recursive calls below. That works because nothing inside
    // the recursion resizes or replaces m_Bytes; only the outermost call restores a saved copy,
    // after it has returned.
    uint8_t& byte = s_Selection.m_Bytes[size_t(index)];
    const ObjectListEntry* e = plugin_list_entry(index);
    const int type = entry_type(e);
    // Done before the early return, so an entry that was already selected, for instance because
    // the park loaded it, still gets the default mark.
    if (depth == 0 && (flags & PLUGIN_SELECT_DEFAULT))
        byte |= PLUGIN_SELECTION_DEFAULT;
    // Already selected counts as success. Requirements and members are not visited again, which is
    // why plugin_selection_refresh_group clears the bit first.
    if (byte & PLUGIN_SELECTION_SELECTED)
        return 1;
    // Tested before any requirement is pulled in, so a full type refuses at once.
    if (type < 0 || s_Selection.m_Selected[type] >= OBJECT_SLOT_COUNTS[type])
        return refuse(TEXT_OBJECT_TYPE_FULL);
    // The default mark belongs to the named object alone. What it pulls in is protected only while
    // something selected requires it.
    const uint8_t nested = uint8_t(flags & ~PLUGIN_SELECT_DEFAULT);
    // Requirements come first and any failure among them fails this entry. What was selected up to
    // then is undone by the snapshot in plugin_selection_set_entry.
    for (int r = 0; r < e->m_RequiredCount; ++r)
        if (!set_entry(object_header_decode(e->m_Required + size_t(r) * OBJECT_HEADER_BYTES), nested, depth + 1))
            return 0;
    // Members are optional: one that cannot be selected does not stop the group. An object that is
    // absent from the list passes silently, while another refusal, such as a full type, raises the
    // warning.
    if (flags & PLUGIN_SELECT_MEMBERS)
        for (int m = 0; m < e->m_MemberCount; ++m)
            if (!set_entry(object_header_decode(e->m_Members + size_t(m) * OBJECT_HEADER_BYTES), nested, depth + 1) &&
                s_Selection.m_Reason != TEXT_OBJECT_NOT_FOUND)
                s_Selection.m_Warning = true;
    // Without the force flag nothing new may be pulled in. Requirements that are already selected
    // returned 1 above, so only a missing one gets here, and its name is kept for the message.
    if (depth > 0 && !(flags & PLUGIN_SELECT_FORCE)) {
        header_text(header, s_Selection.m_Required);
        return refuse(TEXT_OBJECT_NEEDS_OTHER);
    }
    // Checked after the nested selections, whose images are already in the sum. Landing exactly on
    // the limit is still allowed.
    if (s_Selection.m_ImageSum + e->m_ImageCount > PLUGIN_SELECTION_IMAGE_LIMIT)
        return refuse(TEXT_OBJECT_TOO_MANY_IMAGES);
    // Tested again because requirements or members of the same type may have taken the last slot
    // since the first test.
    if (s_Selection.m_Selected[type] >= OBJECT_SLOT_COUNTS[type])
        return refuse(TEXT_OBJECT_TYPE_FULL);
    s_Selection.m_ImageSum += e->m_ImageCount;
    ++s_Selection.m_Selected[type];
    byte |= PLUGIN_SELECTION_SELECTED;
    return 1;
}

int deselect_entry(int index, uint8_t flags, int depth) {
    uint8_t& byte = s_Selection.m_Bytes[size_t(index)];
    const ObjectListEntry* e = plugin_list_entry(index);
    const int type = entry_type(e);
    // Deselecting something that is not selected succeeds and changes nothing.
    if (!(byte & PLUGIN_SELECTION_SELECTED))
        return 1;
    // The checks run before anything changes, and the first that applies gives the reason: in use
    // on the map or by a ride, required by a selected object, or a fixed default.
    if (byte & PLUGIN_SELECTION_IN_USE)
        return refuse(TEXT_OBJECT_IN_USE);
    if (byte & PLUGIN_SELECTION_REQUIRED)
        return refuse(TEXT_OBJECT_NEEDED_BY_OTHER);
    if (byte & PLUGIN_SELECTION_DEFAULT)
        return refuse(TEXT_OBJECT_ALWAYS_NEEDED);
    // The flags lack PLUGIN_SELECT, so this deselects the members. Results are ignored: a member
    // that is in use or required stays selected while the group itself still goes.
    if (flags & PLUGIN_SELECT_MEMBERS)
        for (int m = 0; m < e->m_MemberCount; ++m)
            set_entry(object_header_decode(e->m_Members + size_t(m) * OBJECT_HEADER_BYTES), flags, depth + 1);
    // The sum is unsigned, so the subtraction is capped to keep it from wrapping below zero when
    // the stored sum is smaller than the entry's count.
    s_Selection.m_ImageSum -= std::min<uint64_t>(s_Selection.m_ImageSum, e->m_ImageCount);
    if (type >= 0 && s_Selection.m_Selected[type] > 0)
        --s_Selection.m_Selected[type];
    byte &= uint8_t(~PLUGIN_SELECTION_SELECTED);
    return 1;
}

// Turns a header into a list index and goes to selecting or deselecting by PLUGIN_SELECT. Both of
// those call back here for related objects with a greater depth.
int set_entry(const ObjectHeader& header, uint8_t flags, int depth) {
    const int index = find_entry(header);
    if (index < 0) {
        header_text(header, s_Selection.m_NotFound);
        return refuse(TEXT_OBJECT_NOT_FOUND);
    }
    // Required and member chains are bounded by the list itself.
    if (depth > plugin_list_count())
        return refuse(TEXT_OBJECT_NEEDS_OTHER);
    if (flags & PLUGIN_SELECT)
        return select_entry(index, header, flags, depth);
    return deselect_entry(index, flags, depth);
}

void select_list(const std::vector<ObjectHeader>& headers, uint8_t flags) {
    // Each header is its own outermost call with its own rollback, so one refusal leaves earlier
    // choices alone and the rest are still tried.
    for (const ObjectHeader& h : headers)
        plugin_selection_set_entry(h, flags, 0);
}

// The designer starts on its own without an object stage: every ride it can design is
// loaded for it (in list order, while slots and images last), so each type that has an
// object is offered, not only those of the named defaults.
std::vector<ObjectHeader> designer_rides() {
    // Relies on the hidden bits, so apply_filters must have run.
    std::vector<ObjectHeader> out;
    const int n = entry_count();
    for (int i = 0; i < n; ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (entry_type(e) == OBJECT_TYPE_RIDE && !(s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_HIDDEN))
            out.push_back(e->m_Header);
    }
    return out;
}

void unload_entry(int index) {
    const ObjectListEntry* e = plugin_list_entry(index);
    plugin_unload(e->m_Header);
}

// Starts an empty selection sized to the current object list. The old messages and preview are
// cleared, while the two name texts and the preview target are kept.
void allocate() {
    plugin_selection_free();
    s_Selection.m_Bytes.assign(size_t(plugin_list_count()), 0);
    s_Selection.m_Active = true;
    s_Selection.m_Warning = false;
    s_Selection.m_Title = 0;
    s_Selection.m_Reason = 0;
    s_Selection.m_Preview = PluginSelectionPreview{};
}

}  // namespace

// ---- Setting up and ending ------------------------------------------------------------------

void plugin_selection_begin() {
    // The order matters: the name records copy the selection flags, so the flags have to be final
    // before the lists are built.
    plugin_selection_init(0);
    plugin_selection_count();
    plugin_selection_build_name_lists();
}

void plugin_selection_init(int mode) {
    allocate();
    const int n = entry_count();
    for (int t = 0; t < OBJECT_TYPE_COUNT; ++t)
        s_Selection.m_Entries[t] = 0;
    for (int i = 0; i < n; ++i) {
        const int type = entry_type(plugin_list_entry(i));
        if (type >= 0)
            ++s_Selection.m_Entries[type];
    }
    // Hidden bits go on before marking, because designer_rides reads them further down and marking
    // leaves them alone.
    apply_filters();
    plugin_selection_mark_loaded(mode);
    // Marking sets the selected bits directly, so the counters are rebuilt here. The ride test
    // below and the slot and image limits depend on them.
    plugin_selection_count();
    // Defaults are added only when no ride is selected yet, so a park that already has ride
    // objects loaded keeps its own set.
    if (!object_only_editor() && s_Selection.m_Selected[OBJECT_TYPE_RIDE] == 0) {
        select_list(default_headers(editor_kind()), PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS);
        if (editor_kind() & EDITOR_MODE_TRACK_DESIGNER)
            select_list(designer_rides(), PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS);
    }
    // Comes after the defaults and runs in all editors. Entries already selected by then just gain
    // the default mark.
    select_list(s_AlwaysSelected, PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS | PLUGIN_SELECT_DEFAULT);
    // plugin_selection_set_entry marks requirements only when it succeeds. This call covers loaded
    // entries even if none of the lists could select anything.
    mark_required();
}

// Works in two stages: it first records in the slots' usage bytes what is loaded and what is used,
// then carries that over to the list entries. It does not update the counters, so callers that
// need them must call plugin_selection_count.
void plugin_selection_mark_loaded(int mode) {
    if (!s_Selection.m_Active)
        allocate();
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type)
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot)
            if (uint8_t* usage = plugin_slot_selection(type, slot))
                *usage = plugin_slot_data(type, slot) ? PLUGIN_USAGE_LOADED : 0;

    mark_map();
    for (int r = 0; r < RIDE_COUNT; ++r)
        if (const Ride* ride = ride_get_used(r))
            mark_slot(OBJECT_TYPE_RIDE, ride->m_Object);
    // Invented scenery counts as in use even if none of it is on the map, so it cannot be
    // deselected or dropped. In the scenario editor this step is skipped, leaving such scenery
    // free to change.
    if ((mode & PLUGIN_MARK_INVENTED_IN_USE) && !scenario_editor()) {
        for (uint16_t item = 0; item < RESEARCH_SCENERY_ITEM_BITS; ++item)
            if (research_scenery_item_is_invented(item))
                mark_item(item);
        // The first item of each group that has any is also kept, whether or not it is invented.
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_SCENERY_GROUP]; ++slot)
            if (scenery_group_item_count(slot) > 0)
                mark_item(read_le16(scenery_group_items(slot)));
    }
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        if (!usage_is_scenery(type))
            continue;
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[type]; ++slot) {
            uint8_t* usage = plugin_slot_selection(type, slot);
            // Exactly loaded means that none of the steps above marked the slot as in use. This
            // must therefore come after all of them.
            if (usage && *usage == PLUGIN_USAGE_LOADED)
                *usage |= PLUGIN_USAGE_UNUSED;
        }
    }

    const int n = entry_count();
    for (int i = 0; i < n; ++i) {
        uint8_t& byte = s_Selection.m_Bytes[size_t(i)];
        // Cleared first so that a repeated call does not keep stale marks. The selected bit of an
        // entry that is not loaded is left as it was.
        byte &= uint8_t(~PLUGIN_SELECTION_IN_USE);
        int type = 0, slot = 0;
        if (!plugin_find_loaded(plugin_list_entry(i)->m_Header, &type, &slot))
            continue;
        const uint8_t usage = *plugin_slot_selection(type, slot);
        byte |= PLUGIN_SELECTION_WAS_LOADED;
        // Being in use is tested before being unused, so an object on the map stays selected in
        // any mode. A loaded object that nothing uses is deselected only under
        // PLUGIN_MARK_DROP_UNUSED.
        if (usage & PLUGIN_USAGE_IN_USE)
            byte |= PLUGIN_SELECTION_SELECTED | PLUGIN_SELECTION_IN_USE;
        else if ((mode & PLUGIN_MARK_DROP_UNUSED) && (usage & PLUGIN_USAGE_UNUSED))
            byte &= uint8_t(~PLUGIN_SELECTION_SELECTED);
        else
            byte |= PLUGIN_SELECTION_SELECTED;
    }
}

// Leaves the title, reason, texts and preview readable. Pointers from plugin_selection_name_record
// and plugin_selection_type_list must not be used after it.
void plugin_selection_free() {
    s_Selection.m_Active = false;
    s_Selection.m_Bytes.clear();
    s_Selection.m_Names.clear();
    for (std::vector<int>& list : s_Selection.m_TypeLists)
        list.clear();
    for (int t = 0; t < OBJECT_TYPE_COUNT; ++t) {
        s_Selection.m_Selected[t] = 0;
        s_Selection.m_Entries[t] = 0;
    }
    s_Selection.m_ImageSum = 0;
}

bool plugin_selection_active() { return s_Selection.m_Active; }

// ---- Choosing ---------------------------------------------------------------------------------

int plugin_selection_set_entry(const ObjectHeader& header, uint8_t flags, int depth) {
    if (!s_Selection.m_Active)
        return refuse(TEXT_OBJECT_NOT_FOUND);
    // Nested calls take no snapshot; the outermost call's one covers the whole tree.
    if (depth > 0)
        return set_entry(header, flags, depth);
    // A refusal part way (a required object, the image budget) leaves the selection as it was.
    const SavedSelection saved = save_selection();
    if (!set_entry(header, flags, 0)) {
        restore_selection(saved);
        return 0;
    }
    // Requirements are worked out once, after the whole change. While a group is being deselected,
    // its members are therefore checked against the marks from before the change.
    mark_required();
    return 1;
}

int plugin_selection_toggle_index(int index, bool select) {
    s_Selection.m_Warning = false;
    // Set in advance so that any refusal below already has its heading; it is cleared again on
    // full success.
    s_Selection.m_Title = select ? TEXT_CANT_SELECT_OBJECT : TEXT_CANT_DESELECT_OBJECT;
    if (index < 0 || index >= entry_count()) {
        engine_log("Object selection: no entry %d", index);
        s_Selection.m_Reason = TEXT_OBJECT_NOT_FOUND;
        return 0;
    }
    // This editor works with one ride at a time, so all that can be deselected is taken out before
    // the new choice. Entries that refuse stay selected.
    if (object_only_editor()) {
        const int n = entry_count();
        for (int i = 0; i < n; ++i)
            if (s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_SELECTED)
                plugin_selection_set_entry(plugin_list_entry(i)->m_Header, PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS,
                                           0);
    }
    const uint8_t flags = select ? PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS
                                 : PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS;
    s_Selection.m_Warning = false;
    if (!plugin_selection_set_entry(plugin_list_entry(index)->m_Header, flags, 0))
        return 0;
    // The entry is selected here but some members are not. The 0 only makes the caller show the
    // message; the selection is not rolled back.
    if (s_Selection.m_Warning) {
        s_Selection.m_Title = TEXT_OBJECT_SELECTION_WARNING;
        s_Selection.m_Reason = TEXT_OBJECT_SELECTION_NEAR_LIMIT;
        return 0;
    }
    s_Selection.m_Title = 0;
    return 1;
}

// Rebuilds both counters from the flag bytes, which are the authority. An entry of unknown type
// adds to the image sum but to no type count.
void plugin_selection_count() {
    for (int t = 0; t < OBJECT_TYPE_COUNT; ++t)
        s_Selection.m_Selected[t] = 0;
    s_Selection.m_ImageSum = 0;
    const int n = entry_count();
    for (int i = 0; i < n; ++i) {
        if (!(s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_SELECTED))
            continue;
        const ObjectListEntry* e = plugin_list_entry(i);
        const int type = entry_type(e);
        if (type >= 0)
            ++s_Selection.m_Selected[type];
        s_Selection.m_ImageSum += e->m_ImageCount;
    }
}

// Returns 1 when the selection is complete. Otherwise it returns 0, sets the reason and stores the
// missing type, which is left untouched on success. type may be null.
int plugin_selection_check(int* type) {
    int missing = -1;
    uint16_t reason = 0;
    const bool designer = designer_mode();
    if (entry_count() == 0) {
        missing = designer ? OBJECT_TYPE_RIDE : OBJECT_TYPE_FOOTPATH;
        reason = designer ? TEXT_OBJECT_NEEDS_RIDE : TEXT_OBJECT_NEEDS_FOOTPATH;
    } else {
        plugin_selection_count();
        const int* selected = s_Selection.m_Selected;
        // The first gap found is the one reported. A scenario with a footpath and rides but
        // neither entrance nor water reports the entrance. The design editors need only a ride and
        // water.
        if (!designer && selected[OBJECT_TYPE_FOOTPATH] == 0) {
            missing = OBJECT_TYPE_FOOTPATH;
            reason = TEXT_OBJECT_NEEDS_FOOTPATH;
        } else if (selected[OBJECT_TYPE_RIDE] == 0) {
            missing = OBJECT_TYPE_RIDE;
            reason = TEXT_OBJECT_NEEDS_RIDE;
        } else if (!designer && selected[OBJECT_TYPE_PARK_ENTRANCE] == 0) {
            missing = OBJECT_TYPE_PARK_ENTRANCE;
            reason = TEXT_OBJECT_NEEDS_PARK_ENTRANCE;
        } else if (selected[OBJECT_TYPE_WATER] == 0) {
            missing = OBJECT_TYPE_WATER;
            reason = TEXT_OBJECT_NEEDS_WATER;
        }
    }
    if (missing < 0)
        return 1;
    if (type)
        *type = missing;
    s_Selection.m_Reason = reason;
    return 0;
}

int plugin_selection_validate(int* type) { return plugin_selection_check(type); }

// ---- Applying ---------------------------------------------------------------------------------

void plugin_unload_unselected() {
    const int n = entry_count();
    for (int i = 0; i < n; ++i)
        if (!(s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_SELECTED))
            unload_entry(i);
}

void plugin_load_selected() {
    const int n = entry_count();
    for (int i = 0; i < n; ++i) {
        if (!(s_Selection.m_Bytes[size_t(i)] & PLUGIN_SELECTION_SELECTED))
            continue;
        // Copied out of the list entry, so the load does not depend on a reference into the list.
        const ObjectHeader header = plugin_list_entry(i)->m_Header;
        if (plugin_find_loaded(header, nullptr, nullptr))
            continue;
        plugin_set_requested_slot(-1);
        plugin_load(header);
    }
}

void plugin_selection_apply() {
    // Does nothing outside the editors or without a selection under way; otherwise every object
    // would count as unselected.
    if (!(editor_kind() & EDITOR_MODE_EDITORS) || !s_Selection.m_Active)
        return;
    // Unloading first frees slots for the objects that are loaded next. The flag bytes drive both
    // steps, so the selection is freed only after them.
    plugin_unload_unselected();
    plugin_load_selected();
    plugin_reinit_all();
    plugin_free_temp();
    plugin_selection_free();
    research_sync_objects(0);
    ride_construction_state_reset();
}

// Drops unused scenery and brings the loaded set in line with the selection, starting one if none
// is active but without adding defaults. Bit 0 of flags leaves out plugin_reinit_all for a caller
// that loads more objects and runs it itself.
void plugin_selection_reload(int flags) {
    plugin_selection_mark_loaded(PLUGIN_MARK_INVENTED_IN_USE | PLUGIN_MARK_DROP_UNUSED);
    plugin_unload_unselected();
    plugin_load_selected();
    if (!(flags & 1))
        plugin_reinit_all();
    plugin_free_temp();
    plugin_selection_free();
}

void plugin_load_design_objects() {
    const bool object_only = object_only_editor();
    if (object_only) {
        for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++slot) {
            const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
            // Records shorter than the fixed ride record are skipped, since the ride types are
            // read from inside it.
            if (!data || plugin_slot_length(OBJECT_TYPE_RIDE, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE])
                continue;
            uint8_t ride_type = 255;
            // Takes the first of the three ride types that is not 255: bytes 255, 12, 255 give 12.
            // It stays 255 if all three are unused.
            for (int i = 0; i < 3 && ride_type == 255; ++i)
                ride_type = data[RIDE_OBJECT_RIDE_TYPES + i];
            // Copied before plugin_unload_all, which empties the slot this header is read from.
            const ObjectHeader header = *plugin_slot_header(OBJECT_TYPE_RIDE, slot);
            plugin_unload_all();
            plugin_set_requested_slot(-1);
            // The ride may land in another slot than before, so the slot is looked up again. 255
            // is passed on if the load fails.
            int loaded_slot = 255;
            int type = 0, new_slot = 0;
            if (plugin_load(header) && plugin_find_loaded(header, &type, &new_slot))
                loaded_slot = new_slot;
            track_design_set_editor_vehicle(uint8_t(loaded_slot), ride_type);
            break;
        }
    }
    // The 1 postpones reinitialising until the design's own objects are loaded too;
    // plugin_reinit_all at the end then covers them all.
    plugin_selection_reload(1);

    size_t length = 0;
    const uint8_t* scenery = track_design_current_scenery(&length);
    // Stops at the end marker or when less than a whole entry is left. A design without scenery
    // skips the loop.
    for (size_t at = 0; scenery && at + TRACK_DESIGN_SCENERY_ENTRY_BYTES <= length;
         at += TRACK_DESIGN_SCENERY_ENTRY_BYTES) {
        if (scenery[at] == TRACK_DESIGN_SCENERY_END)
            break;
        const ObjectHeader header = object_header_decode(scenery + at);
        if (header.Type() >= OBJECT_TYPE_COUNT || plugin_find_loaded(header, nullptr, nullptr))
            continue;
        // Footpath objects from the design are loaded only in the object-only editor; the other
        // callers keep the footpaths they have.
        if (header.Type() == OBJECT_TYPE_FOOTPATH && !object_only)
            continue;
        plugin_set_requested_slot(-1);
        plugin_load(header);
    }
    plugin_reinit_all();
}

void plugin_selection_refresh_group(int groupSlot) {
    const ObjectHeader* group = plugin_slot_header(OBJECT_TYPE_SCENERY_GROUP, groupSlot);
    if (!group || !plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, groupSlot))
        return;
    const ObjectHeader header = *group;
    // Starts a new selection, replacing any that is under way, with placed and invented objects
    // marked so that they survive the unload below.
    plugin_selection_init(PLUGIN_MARK_INVENTED_IN_USE);
    const int index = find_entry(header);
    if (index >= 0) {
        // Taken out whatever holds it, so that selecting it again brings its members.
        s_Selection.m_Bytes[size_t(index)] &= uint8_t(~PLUGIN_SELECTION_SELECTED);
        // Removes the group from the counters after its bit was cleared by hand. Otherwise
        // selecting it again would count its slot and images twice.
        plugin_selection_count();
        plugin_selection_set_entry(header, PLUGIN_SELECT | PLUGIN_SELECT_FORCE | PLUGIN_SELECT_MEMBERS, 0);
        // The group itself stays whatever the budget says: it is loaded and invented.
        s_Selection.m_Bytes[size_t(index)] |= PLUGIN_SELECTION_SELECTED;
        // Brings the counters back in line after the bit was set directly, past the limit checks.
        plugin_selection_count();
    }
    plugin_unload_unselected();
    plugin_load_selected();
    plugin_reinit_all();
    plugin_selection_free();
}

const ObjectHeader* plugin_selection_always_selected(int* count) {
    if (count)
        *count = int(s_AlwaysSelected.size());
    return s_AlwaysSelected.data();
}

// ---- State for the screen ---------------------------------------------------------------------

int plugin_selection_entry_count() { return entry_count(); }

uint8_t plugin_selection_byte(int index) {
    return index >= 0 && index < entry_count() ? s_Selection.m_Bytes[size_t(index)] : 0;
}

int plugin_selection_type_selected(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? s_Selection.m_Selected[type] : 0;
}

int plugin_selection_type_entries(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? s_Selection.m_Entries[type] : 0;
}

uint64_t plugin_selection_image_sum() { return s_Selection.m_ImageSum; }
// Holds only until the next plugin_selection_count, which works the sum out again from the
// selected entries.
void plugin_selection_set_image_sum(uint64_t sum) { s_Selection.m_ImageSum = sum; }
uint16_t plugin_selection_title() { return s_Selection.m_Title; }
uint16_t plugin_selection_reason() { return s_Selection.m_Reason; }
const char* plugin_selection_not_found_text() { return s_Selection.m_NotFound; }
const char* plugin_selection_required_text() { return s_Selection.m_Required; }

void plugin_selection_build_name_lists() {
    const int n = entry_count();
    const bool object_only = object_only_editor();
    // Hidden entries get a record too, so that a list index can be used directly as a record
    // index.
    s_Selection.m_Names.assign(size_t(n), PluginSelectionNameRecord{});
    for (std::vector<int>& list : s_Selection.m_TypeLists)
        list.clear();
    for (int i = 0; i < n; ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        const uint8_t byte = s_Selection.m_Bytes[size_t(i)];
        PluginSelectionNameRecord& record = s_Selection.m_Names[size_t(i)];
        const int type = entry_type(e);
        // In the object-only editor a ride without bit 24 takes the name of its ride type, the low
        // byte of the extra word, instead of its own.
        if (object_only && type == OBJECT_TYPE_RIDE && !(e->m_ExtraWord & (1u << 24)))
            get_string(uint16_t(TEXT_RIDE_TYPE_NAME + (e->m_ExtraWord & 0xFF)), record.m_Name, sizeof(record.m_Name));
        else
            string_copy_bounded(record.m_Name, e->m_DisplayName ? e->m_DisplayName : "", sizeof(record.m_Name));
        // These are copies taken now. After a later change they go stale until the lists are built
        // again.
        record.m_Selected = (byte & PLUGIN_SELECTION_SELECTED) ? 1 : 0;
        record.m_InUse = (byte & PLUGIN_SELECTION_IN_USE) ? 1 : 0;
        record.m_Required = (byte & PLUGIN_SELECTION_REQUIRED) ? 1 : 0;
        record.m_Default = (byte & PLUGIN_SELECTION_DEFAULT) ? 1 : 0;
        if (type < 0 || (byte & PLUGIN_SELECTION_HIDDEN) || (object_only && type != OBJECT_TYPE_RIDE))
            continue;
        s_Selection.m_TypeLists[type].push_back(i);
    }
    for (std::vector<int>& list : s_Selection.m_TypeLists)
        std::stable_sort(list.begin(), list.end(), [](int a, int b) {
            return string_compare_natural_nocase(s_Selection.m_Names[size_t(a)].m_Name,
                                                 s_Selection.m_Names[size_t(b)].m_Name) < 0;
        });
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        GameTextArgs args{};
        game_text_args_set_u16(args, 0, uint16_t(TEXT_OBJECT_TYPE + type));
        char text[PLUGIN_SELECTION_TITLE_BYTES];
        format_string(object_only ? TEXT_OBJECT_TAB_TITLE_EDIT : TEXT_OBJECT_TAB_TITLE, text, sizeof(text), &args);
        game_charset_to_utf8(text, s_Selection.m_Tabs[type].m_Title, sizeof(s_Selection.m_Tabs[type].m_Title));
        s_Selection.m_Tabs[type].m_Type = uint8_t(type);
    }
    plugin_selection_fill_counts();
}

// Refreshes the counters and works out how many of each type the editor allows: one ride and
// nothing else in the object-only editor; the usual slots for rides, footpaths and scenery groups
// in the track designer; all slots elsewhere.
void plugin_selection_fill_counts() {
    plugin_selection_count();
    const uint8_t editor = editor_kind();
    for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
        int maximum = OBJECT_SLOT_COUNTS[type];
        if (editor & EDITOR_MODE_WORKSPACE_6)
            maximum = type == OBJECT_TYPE_RIDE ? 1 : 0;
        else if (editor & EDITOR_MODE_TRACK_DESIGNER)
            maximum = (type == OBJECT_TYPE_RIDE || type == OBJECT_TYPE_FOOTPATH || type == OBJECT_TYPE_SCENERY_GROUP)
                          ? OBJECT_SLOT_COUNTS[type]
                          : 0;
        s_Selection.m_Maximum[type] = maximum;
    }
}

const PluginSelectionNameRecord* plugin_selection_name_record(int index) {
    // Checked against the names rather than entry_count, because the records do not exist until
    // the lists are built.
    return index >= 0 && size_t(index) < s_Selection.m_Names.size() ? &s_Selection.m_Names[size_t(index)] : nullptr;
}

const int* plugin_selection_type_list(int type, int* count) {
    // A bad type and an empty list look the same to the caller: null with a count of 0.
    if (type < 0 || type >= OBJECT_TYPE_COUNT || s_Selection.m_TypeLists[type].empty()) {
        if (count)
            *count = 0;
        return nullptr;
    }
    if (count)
        *count = int(s_Selection.m_TypeLists[type].size());
    return s_Selection.m_TypeLists[type].data();
}

const PluginSelectionTab* plugin_selection_tab(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? &s_Selection.m_Tabs[type] : nullptr;
}

int plugin_selection_type_maximum(int type) {
    return type >= 0 && type < OBJECT_TYPE_COUNT ? s_Selection.m_Maximum[type] : 0;
}

// The target must outlive the previews drawn into it. Null turns drawing off, while the text is
// still filled in.
void plugin_selection_set_preview_target(DrawingTarget* target) { s_Selection.m_PreviewTarget = target; }

void plugin_selection_preview(int index) {
    const ObjectListEntry* e = plugin_list_entry(index);
    if (!e)
        return;
    // The record is cleared only once the index is known to be good, so a bad index leaves the
    // last preview in place.
    PluginSelectionPreview& p = s_Selection.m_Preview;
    p = PluginSelectionPreview{};
    if (!designer_mode())
        plugin_header_id_to_text(e->m_Header, p.m_Identifier, sizeof(p.m_Identifier));
    p.m_ImageCount = e->m_ImageCount;
    string_copy_bounded(p.m_Name, e->m_DisplayName ? e->m_DisplayName : "", sizeof(p.m_Name));
    // Set before the temporary load, so if that fails the name and image count can still be shown,
    // with no picture or description.
    p.m_Valid = true;
    if (!plugin_load_temp(e->m_Header))
        return;
    const int type = e->m_Header.Type();
    if (DrawingTarget* target = s_Selection.m_PreviewTarget) {
        // The target's size is in unzoomed units, so it is shifted down to stored pixels: a width
        // of 112 at zoom 1 clears 56 bytes a row. Rows are m_Pitch apart.
        const int width = target->m_Width >> target->m_Zoom;
        const int height = target->m_Height >> target->m_Zoom;
        for (int y = 0; target->m_Bits && y < height; ++y)
            std::memset(target->m_Bits + size_t(y) * target->m_Pitch, 0, size_t(width));
        PlugInInitialise_DisplayInfo(plugin_temp_data(), plugin_temp_length(), type, 0, 0, target, false, nullptr, 0);
    }
    // A second pass over the same data, without a target, fetches the description. Both passes
    // read the temporary object, so it is freed only after them.
    PlugInInitialise_DisplayInfo(plugin_temp_data(), plugin_temp_length(), type, 0, 0, nullptr, true, p.m_Description,
                                 sizeof(p.m_Description));
    plugin_free_temp();
}

// Refers to the one shared record, which the next preview or a new selection overwrites.
const PluginSelectionPreview& plugin_selection_preview_record() { return s_Selection.m_Preview; }
