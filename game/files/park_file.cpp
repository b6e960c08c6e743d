/*
 * Turns the live park in g_GameState into the fixed records of a park file (header, trailer,
 * summary, preview, scenario info) and back again for the header and trailer. The encoders place
 * each field at its own byte offset in little-endian order, so a file does not depend on struct
 * padding. The open file's session, the scenario info record and two base names are module state,
 * reached through accessors. The short sprite form rearranges the live state in place, so each
 * make has to be followed by an undo before the park is used again.
 */
#include "game/files/park_file.h"

#include <cstddef>
#include <cstring>

#include "game/core/editor.h"
#include "game/core/finance.h"
#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/locator_preview.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/paint/palette.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"

namespace {

ParkFileSession s_Session;
ParkFileInfo s_Info;
char s_CurrentParkName[64];
char s_EditorFileName[64];

// Null text copies as an empty string. strncpy leaves out the terminator when the text fills the
// room, so the last byte is set by hand; capacity must be at least 1.
void copy_text(char* out, size_t capacity, const char* text) {
    std::strncpy(out, text ? text : "", capacity - 1);
    out[capacity - 1] = 0;
}

}  // namespace

// ---- Header, summary, preview ------------------------------------------------------------

ParkFileHeader park_file_make_header(uint8_t kind) {
    ParkFileHeader h{};
    h.m_Kind = kind;
    h.m_Flags = kind == PARK_FILE_KIND_SAVED_PARK
                    ? PARK_FILE_FLAG_PREVIEW | PARK_FILE_FLAG_SUMMARY | PARK_FILE_FLAG_TRAIL
                    : PARK_FILE_FLAG_PREVIEW | PARK_FILE_FLAG_SUMMARY;
    // The readers choose the length of the state block by this flag, so it has to agree with the
    // form the sprite slots are written in.
    if (sprite_pool_is_extended())
        h.m_Flags |= PARK_FILE_FLAG_LARGE_SPRITES;
    // With plugin export off the count is 0, and a reader then expects the first chunk after the
    // header without any embedded objects between.
    h.m_ObjectCount = option_get_export_plugins() ? int16_t(plugin_count_embedded()) : 0;
    h.m_Magic1 = PARK_FILE_MAGIC_1;
    h.m_Magic2 = PARK_FILE_FORMAT_WORD;
    h.m_Version = game_bundle_version_number();
    return h;
}

void park_file_encode_header(const ParkFileHeader& header, uint8_t out[PARK_FILE_HEADER_BYTES]) {
    // Bytes 16 to 31 have no field of their own and stay zero from this clear; m_Zero is not
    // copied.
    std::memset(out, 0, PARK_FILE_HEADER_BYTES);
    out[0] = header.m_Kind;
    out[1] = header.m_Flags;
    write_le16(out + 2, uint16_t(header.m_ObjectCount));
    write_le32(out + 4, header.m_Magic1);
    write_le32(out + 8, header.m_Magic2);
    write_le32(out + 12, header.m_Version);
}

ParkFileHeader park_file_decode_header(const uint8_t bytes[PARK_FILE_HEADER_BYTES]) {
    ParkFileHeader h{};
    h.m_Kind = bytes[0];
    h.m_Flags = bytes[1];
    // The count is signed: the bytes FF FF come back as -1, which the list reads refuse before
    // they loop over it.
    h.m_ObjectCount = int16_t(read_le16(bytes + 2));
    h.m_Magic1 = read_le32(bytes + 4);
    h.m_Magic2 = read_le32(bytes + 8);
    h.m_Version = read_le32(bytes + 12);
    return h;
}

void park_file_encode_trailer(const ParkFileTrailer& trailer, uint8_t out[PARK_FILE_TRAILER_BYTES]) {
    // Bytes 12 to 31 stay zero. The tag is copied as 8 characters, without its terminator.
    std::memset(out, 0, PARK_FILE_TRAILER_BYTES);
    write_le32(out + 0, uint32_t(trailer.m_PreviewOffset));
    write_le32(out + 4, uint32_t(trailer.m_SummaryOffset));
    write_le32(out + 8, uint32_t(trailer.m_TrailOffset));
    std::memcpy(out + 32, PARK_FILE_TRAILER_TAG, 8);
}

// The tag is tested before anything is written, so on false the caller's trailer is unchanged. A
// null trailer asks for the tag test alone.
bool park_file_decode_trailer(const uint8_t bytes[PARK_FILE_TRAILER_BYTES], ParkFileTrailer* trailer) {
    if (std::memcmp(bytes + 32, PARK_FILE_TRAILER_TAG, 8) != 0)
        return false;
    if (trailer) {
        *trailer = ParkFileTrailer{};
        trailer->m_PreviewOffset = int32_t(read_le32(bytes + 0));
        trailer->m_SummaryOffset = int32_t(read_le32(bytes + 4));
        trailer->m_TrailOffset = int32_t(read_le32(bytes + 8));
        std::memcpy(trailer->m_Tag, bytes + 32, 8);
    }
    return true;
}

// Offsets count back from the end of the file, so a valid one is negative and 0 means no block. In
// a file of 1000 bytes, -300 gives 700; -20 gives 980, past the last allowed start of 956, and so
// -1. The sum is made in 64 bits so that it cannot wrap.
int64_t park_file_trailer_target(int32_t offset, int64_t size) {
    const int64_t at = size + int64_t(offset);
    if (size < int64_t(PARK_FILE_TAIL_BYTES) || offset >= 0 || at < 0 || at > size - int64_t(PARK_FILE_TAIL_BYTES))
        return -1;
    return at;
}

void park_file_fill_summary(uint8_t s[PARK_FILE_SUMMARY_BYTES]) {
    const GameState& g = g_GameState;
    const ParkState& p = g.m_Park;
    // The last field ends at byte 554; the rest of the 802 bytes stay zero.
    std::memset(s, 0, PARK_FILE_SUMMARY_BYTES);
    write_le16(s + PARK_SUMMARY_MONTH_YEAR, g.m_Date.m_MonthYear);
    write_le16(s + PARK_SUMMARY_MONTH_PROGRESS, g.m_Date.m_MonthProgress);
    write_le32(s + PARK_SUMMARY_PARK_FLAGS, p.m_Head.m_Flags);
    write_le16(s + PARK_SUMMARY_GUESTS, p.m_GuestsInPark);
    write_le16(s + PARK_SUMMARY_RATING, p.m_ParkRating);
    write_le16(s + PARK_SUMMARY_OWNED_LAND, p.m_Values.m_OwnedLandTiles);
    uint16_t rides = 0;
    // The ride table has fixed slots, so the count is of slots with a type, not of the table's
    // length.
    for (const Ride& ride : p.m_Rides)
        if (ride.m_Type != RIDE_TYPE_NONE)
            ++rides;
    write_le16(s + PARK_SUMMARY_RIDES, rides);
    write_le16(s + PARK_SUMMARY_MAP_SIZE, p.m_Map.m_MapSize);
    write_le32(s + PARK_SUMMARY_CASH, uint32_t(p.m_Finance.m_Cash));
    write_le32(s + PARK_SUMMARY_CASH_CHECK, p.m_Finance.m_CashCheck);
    write_le32(s + PARK_SUMMARY_LOAN, uint32_t(p.m_Finance.m_Loan));
    write_le32(s + PARK_SUMMARY_PARK_VALUE, uint32_t(p.m_ParkValue));
    write_le32(s + PARK_SUMMARY_COMPANY_VALUE, uint32_t(p.m_Finance.m_CompanyValue));
    // The name is stored as finished text rather than as its id and arguments, so a list can show
    // it without loading the park.
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, p.m_Head.m_NameArg0);
    game_text_args_set_u16(args, 2, p.m_Head.m_NameArg1);
    char name[256] = {};
    format_string(p.m_Head.m_NameId, name, sizeof(name), &args);
    name[255] = 0;
    std::memcpy(s + PARK_SUMMARY_PARK_NAME, name, 256);
    // The scenario key, folder marker included, in eight pieces of 32 bytes.
    for (int piece = 0; piece < 8; ++piece)
        std::memcpy(s + PARK_SUMMARY_SCENARIO_FILE + piece * 32, p.m_ScenarioFileName + piece * 32, 32);
    write_le32(s + PARK_SUMMARY_OUTCOME, uint32_t(p.m_ObjectiveOutcome));
}

void park_file_fill_preview(uint8_t* preview) {
    std::memset(preview, 0, PARK_FILE_PREVIEW_BYTES);
    // The block opens with its width and height as two 16-bit words, hence the 4 bytes skipped
    // before the pixels.
    write_le16(preview, uint16_t(PARK_FILE_PREVIEW_SIDE));
    write_le16(preview + 2, uint16_t(PARK_FILE_PREVIEW_SIDE));
    // The render fills twice the sizes it is given.
    game_view_render_offscreen(preview + 4, int32_t(PARK_FILE_PREVIEW_SIDE / 2), int32_t(PARK_FILE_PREVIEW_SIDE / 2));
    // The pixels take one byte each, so the palette starts at 4 + 512 * 512 = 262148 and has room
    // for 256 entries of 3 bytes.
    uint8_t* palette = preview + 4 + PARK_FILE_PREVIEW_SIDE * PARK_FILE_PREVIEW_SIDE;
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i) {
        palette[i * 3 + 0] = game_palette[i].m_Blue;
        palette[i * 3 + 1] = game_palette[i].m_Green;
        palette[i * 3 + 2] = game_palette[i].m_Red;
    }
}

// ---- Scenario info ------------------------------------------------------------------------

ParkFileInfo& park_file_info() { return s_Info; }

void park_file_store_view() {
    ParkSavedView& view = g_GameState.m_Park.m_SavedView;
    int x = 0, y = 0, rotation = 0, zoom = VIEW_ZOOM_NOT_IN_USE;
    // Without a main view (the build's tools, a headless save) the state's own view stands.
    if (!view_get_cached_centre(0, &x, &y, &rotation, &zoom) || zoom == VIEW_ZOOM_NOT_IN_USE)
        return;
    view.m_X = int16_t(x);
    view.m_Y = int16_t(y);
    // Only the low two bits are kept, so a rotation of 5 is stored as 1.
    view.m_Rotation = uint8_t(rotation & 3);
    view.m_ViewClass = uint8_t(zoom);
    const GameMainViewCapture& capture = game_main_view_capture();
    view.m_DetailLevel = capture.m_DetailLevel;
    view.m_ZoomLevel = capture.m_ZoomLevel;
    view.m_ZoomStep = capture.m_ZoomStep;
    // The old form of the zoom is the detail level: the editor back from its save reads the
    // view by the version of the file it last loaded, and a new scenario loaded none (it came
    // back a zoom step out).
    view.m_OldZoom = capture.m_DetailLevel;
}

// Fields not set here, the editor settings among them, keep what the record already held.
void park_file_info_from_state() {
    const ParkState& p = g_GameState.m_Park;
    s_Info.m_Stage = p.m_Mode.m_EditorStage;
    s_Info.m_Category = editor_scenario_category();
    s_Info.m_ObjectiveType = p.m_ObjectiveType;
    s_Info.m_ObjectiveYears = p.m_ObjectiveYears;
    s_Info.m_ObjectiveMoney = p.m_ObjectiveMoney;
    s_Info.m_ObjectiveGuests = p.m_ObjectiveGuests;
    std::memcpy(s_Info.m_Name, p.m_ScenarioName, sizeof(s_Info.m_Name));
    // The copies take the whole arrays, so a text that fills its array would otherwise end without
    // a terminator.
    s_Info.m_Name[sizeof(s_Info.m_Name) - 1] = 0;
    std::memcpy(s_Info.m_Details, p.m_ScenarioDetails, sizeof(s_Info.m_Details));
    s_Info.m_Details[sizeof(s_Info.m_Details) - 1] = 0;
    // A record that has never been loaded is all zero. Readers take only 255 in byte 0 as no text
    // object, so a zero would be decoded as an object header.
    if (s_Info.m_TextObject[0] == 0)
        std::memset(s_Info.m_TextObject, 0xFF, sizeof(s_Info.m_TextObject));
}

// ---- Short sprite form --------------------------------------------------------------------

void park_file_free_upper_slots() {
    // The free list's count is not changed here; a caller that needs it raised does that itself.
    for (int i = SPRITE_BASE_SLOT_COUNT; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord& s = g_GameState.m_Sprites[i];
        std::memset(&s, 0, sizeof(s));
        s.m_Kind = SPRITE_KIND_FREE;
        s.m_Index = uint16_t(i);
        s.m_List = SPRITE_LIST_FREE;
    }
}

namespace {
constexpr uint16_t SHORT_FORM_SLOTS = SPRITE_SLOT_COUNT - SPRITE_BASE_SLOT_COUNT;
// The short form lays the park state over the slots from 10,000 up. It needs 488,812 bytes and
// those slots hold 1,280,000, so the copy does not reach the real park state behind them. Whatever
// the upper slots held is lost, so no live sprite may be there.
uint8_t* short_park_state() { return reinterpret_cast<uint8_t*>(&g_GameState.m_Sprites[SPRITE_BASE_SLOT_COUNT]); }
}  // namespace

void park_file_short_form_make() {
    // The count is lowered before the move, so that the moved copy carries the lower number.
    g_GameState.m_Park.m_SpritePool.m_ListCounts[SPRITE_LIST_FREE / 2] -= SHORT_FORM_SLOTS;
    std::memmove(short_park_state(), &g_GameState.m_Park, sizeof(ParkState));
}

void park_file_short_form_undo() {
    // The park state has to move up first: freeing the slots clears the memory the copy lies in.
    // The count is raised last, in the state now back in its place.
    std::memmove(&g_GameState.m_Park, short_park_state(), sizeof(ParkState));
    park_file_free_upper_slots();
    g_GameState.m_Park.m_SpritePool.m_ListCounts[SPRITE_LIST_FREE / 2] += SHORT_FORM_SLOTS;
}

// Reading a short block leaves memory laid out just as the make step does, so the same steps serve
// for both.
void park_file_short_form_restore() { park_file_short_form_undo(); }

// ---- Session ------------------------------------------------------------------------------

ParkFileSession& park_file_session() { return s_Session; }

int park_file_percent() {
    const ParkFileSession& s = s_Session;
    if (s.m_ProgressDivisor < 1)
        return 0;
    // The product is made in 64 bits, since a count above about 21 million times 100 overflows an
    // int. A count of 3 with a divisor of 8 gives 37, and a count past the divisor is held at 100.
    const int64_t percent = int64_t(s.m_ProgressCount) * 100 / s.m_ProgressDivisor;
    return percent > 100 ? 100 : int(percent);
}

// "park.1.sv6" gives "park", while null or a name that starts with "." gives an empty string. The
// buffer must hold 64 bytes.
void park_file_base_name(char* out, const char* name) {
    size_t n = 0;
    if (name)
        while (name[n] && name[n] != '.' && n < 63) {
            out[n] = name[n];
            ++n;
        }
    out[n] = 0;
}

const char* park_file_current_park_name() { return s_CurrentParkName; }
void park_file_set_current_park_name(const char* name) { park_file_base_name(s_CurrentParkName, name); }
const char* park_file_editor_file_name() { return s_EditorFileName; }
void park_file_set_editor_file_name(const char* name) { park_file_base_name(s_EditorFileName, name); }

namespace {

// The state but the map's store and the sprite slots, which their own resets clear whole
// (clearing the block first cleared those 5.4 MB twice at every failed load).
void clear_state_but_store_and_slots() {
    GameState& g = g_GameState;
    // The two asserts stop the build if a field is added between the date and the element store or
    // after the park state, where the clears below would miss it.
    static_assert(offsetof(GameState, m_Elements) == sizeof(g.m_Date));
    static_assert(offsetof(GameState, m_Park) + sizeof(g.m_Park) == sizeof(GameState));
    std::memset(&g.m_Date, 0, sizeof(g.m_Date));
    g.m_StateWord = 0;
    std::memset(&g.m_Park, 0, sizeof(g.m_Park));
}

}  // namespace

void park_file_reset_to_empty_park() {
    // The state is cleared before the resets run, so what they set up is not wiped afterwards.
    clear_state_but_store_and_slots();
    // The pool first: the map is laid with no sprite left of the last park.
    sprite_pool_reset();
    map_init();
    rides_reset_all();
    finance_reset();
    guest_trails_restart();
    copy_text(s_CurrentParkName, sizeof(s_CurrentParkName), "");
}
