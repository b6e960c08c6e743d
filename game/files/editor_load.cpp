/*
 * Turns a freshly loaded park into one the scenario editor can work on. editor_load_default_info
 * supplies an info record where the file has none, and editor_load_convert then reads the stage
 * byte, sets up objects and map, and strips rides, guests and staff unless the file is an editor
 * workspace. A quick dump takes editor_load_finish_dump instead, which keeps its contents. Both
 * paths leave the stage in s_KeptStage for editor_load_kept_stage, and end by resetting research,
 * news and the scenery tool for the new park.
 */
#include "game/files/editor_load.h"

#include <algorithm>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/banner_types.h"
#include "game/map/footpath_connections.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/scenery_lists.h"
#include "game/map/scenery_tool.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride.h"

namespace {

constexpr char UNNAMED[] = "Unnamed";
// Bit 7 of the stage byte marks an editor workspace and the low bits hold the stage.
// STAGE_FINISHED also has bit 7 set, so it has to be told apart before the bit is tested.
constexpr uint8_t STAGE_WORKSPACE = 0x80;
constexpr uint8_t STAGE_FINISHED = 0xFF;

// The editor's bounds of the settings a saved park can exceed.
constexpr int32_t EDITOR_CASH_MAX = 100000;
constexpr int32_t EDITOR_LOAN_MAX = 50000000;
constexpr uint8_t EDITOR_INTEREST_MIN = 5;
constexpr uint8_t EDITOR_INTEREST_MAX = 80;
constexpr uint16_t EDITOR_GUEST_CASH_MIN = 100;
constexpr uint16_t EDITOR_GUEST_CASH_MAX = 1000;

// Stage without the workspace bit; 1 until a load sets it.
uint8_t s_KeptStage = 1;

ParkState& park() { return g_GameState.m_Park; }

void set_unnamed_texts(ParkFileInfo& info) {
    info.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
    std::memset(info.m_Name, 0, sizeof(info.m_Name));
    // sizeof counts the terminating zero, which is copied along.
    std::memcpy(info.m_Name, UNNAMED, sizeof(UNNAMED));
    std::memset(info.m_Details, 0, sizeof(info.m_Details));
    format_string(STRING_SCENARIO_DETAILS_NEW, info.m_Details, sizeof(info.m_Details), nullptr);
    // Keeps the text terminated even if formatting filled the whole field.
    info.m_Details[sizeof(info.m_Details) - 1] = 0;
}

// Objects set up again, the map compacted and its tile pointers rebuilt, the invention
// list checked.
void set_up_loaded_park() {
    plugin_reinit_all();
    map_compact_and_index_after_load();
    research_fix_after_load();
}

bool removed_in_editor(const TileElement* e) {
    const int kind = tile_element_get_kind(e);
    if (kind == TILE_ELEMENT_KIND_TRACK)
        return true;
    // Of the entrance elements only the park entrance stays.
    return kind == TILE_ELEMENT_KIND_ENTRANCE && entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE;
}

// Queues become plain paths; track and ride entrances and exits go, each after its
// neighbouring paths let go of it.
void strip_rides_from_map() {
    for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty)
        for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx) {
            const int x = tx * MAP_TILE_SIZE;
            const int y = ty * MAP_TILE_SIZE;
            // A removal shifts the rest of the run: start the tile again, bounded by its length.
            for (int guard = map_count_elements_at(x, y); guard >= 0; --guard) {
                // Each pass removes at most one element. With two track pieces among four
                // elements, two passes remove them and the third finds nothing and ends the loop;
                // the guard would allow five.
                TileElement* found = nullptr;
                for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH) {
                        // Paths beyond a removed element are reached by a later pass. Those before
                        // it are set again to the same values, which does no harm.
                        path_element_set_queue_banner(e, false);
                        path_element_set_ride(e, 255);
                    } else if (removed_in_editor(e)) {
                        found = e;
                        break;
                    }
                }
                if (!found)
                    break;
                footpath_update_neighbours(found, x, y);
                map_remove_element(found);
            }
        }
}

// Brings a saved park's money settings into the editor's ranges: guest cash of 40 becomes 100 and
// an interest rate of 90 becomes 80. Cash and loans have an upper bound only, so negative cash
// stays as it is.
void clamp_settings() {
    ParkState& p = park();
    GuestValues& guests = p.m_GuestValues;
    guests.m_NewGuestCash = std::clamp(guests.m_NewGuestCash, EDITOR_GUEST_CASH_MIN, EDITOR_GUEST_CASH_MAX);
    FinanceState& f = p.m_Finance;
    if (f.m_Cash > EDITOR_CASH_MAX) {
        f.m_Cash = EDITOR_CASH_MAX;
        // Cash also has a scrambled form, which has to be renewed whenever the plain value is
        // written.
        finance_rescramble_cash();
    }
    f.m_Loan = std::min(f.m_Loan, EDITOR_LOAN_MAX);
    f.m_MaxLoan = std::min(f.m_MaxLoan, EDITOR_LOAN_MAX);
    f.m_InterestRate = std::clamp(f.m_InterestRate, EDITOR_INTEREST_MIN, EDITOR_INTEREST_MAX);
    finance_update_cash_check();
}

}  // namespace

void editor_load_default_info() {
    ParkFileInfo& info = park_file_info();
    info = ParkFileInfo{};
    // editor_load_convert reads this value as a finished park, not a workspace, so a park given
    // this record is stripped.
    info.m_Stage = STAGE_FINISHED;
    std::memset(info.m_TextObject, 0xFF, sizeof(info.m_TextObject));
    set_unnamed_texts(info);
}

uint8_t editor_load_kept_stage() { return s_KeptStage; }

void editor_load_convert(bool saved_park) {
    ParkFileInfo& info = park_file_info();
    ParkState& p = park();
    // Taken before info.m_Stage is overwritten below; the choice of what to strip rests on the
    // byte from the file.
    const uint8_t stage = info.m_Stage;
    // Examples: 0x82 is a workspace at stage 2, 0x03 is stage 3 but no workspace, and 0xFF is a
    // finished park that starts at the landscape stage.
    const bool workspace = stage != STAGE_FINISHED && (stage & STAGE_WORKSPACE);
    s_KeptStage = stage == STAGE_FINISHED ? uint8_t(EDITOR_STAGE_LANDSCAPE) : uint8_t(stage & ~STAGE_WORKSPACE);
    g_EditorSession.m_RememberedStage = s_KeptStage;
    info.m_Stage = editor_stage();
    // Has to come before the stripping, which walks the map through the tile pointers rebuilt
    // here.
    set_up_loaded_park();
    if (!workspace) {
        strip_rides_from_map();
        for (Banner& banner : p.m_Banners)
            if (banner.m_Object != BANNER_OBJECT_FREE)
                banner.m_Flags &= uint8_t(~BANNER_FLAG_SHOW_RIDE_NAME);
        // The name ids are held in the ride records, so the strings are freed before
        // rides_reset_all wipes them. The sprite loop below does the same ahead of
        // sprite_pool_reset.
        for (Ride& ride : p.m_Rides)
            if (ride.m_Type != RIDE_TYPE_NONE)
                user_string_free(ride.m_Name);
        rides_reset_all();
        for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
            SpriteRecord* s = sprite_get(i);
            if (s && s->m_Kind != SPRITE_KIND_FREE && s->m_NameId)
                user_string_free(s->m_NameId);
        }
        sprite_pool_reset();
        staff_reset_patrol_areas();
        p.m_GuestsInPark = 0;
        p.m_GuestsHeadingForPark = 0;
        p.m_Admissions = ParkAdmissions{};
        p.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_CONVERTED);
        if (saved_park) {
            research_sync_objects(1);
            // Both flags are derived afresh from the park's present state: NO_MONEY gives
            // NO_MONEY_SCENARIO, and an entrance fee of 0 gives FREE_PARK_ENTRY.
            p.m_Head.m_Flags &= ~uint32_t(PARK_FLAG_NO_MONEY_SCENARIO | PARK_FLAG_FREE_PARK_ENTRY);
            if (p.m_Head.m_Flags & PARK_FLAG_NO_MONEY)
                p.m_Head.m_Flags |= PARK_FLAG_NO_MONEY_SCENARIO;
            if (p.m_Head.m_EntranceFee == 0)
                p.m_Head.m_Flags |= PARK_FLAG_FREE_PARK_ENTRY;
            clamp_settings();
        }
    }
    climate_init(p.m_Climate.m_Type);
    // Applies to workspaces too: a loaded scenario text object is unloaded and its reference
    // blanked, and the name, details and category go back to the unnamed defaults. Without such an
    // object the info's own texts stay.
    if (plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0)) {
        if (const ObjectHeader* header = plugin_slot_header(OBJECT_TYPE_SCENARIO_TEXT, 0))
            plugin_unload(*header);
        std::memset(info.m_TextObject, 0, sizeof(info.m_TextObject));
        info.m_TextObject[0] = 0xFF;
        set_unnamed_texts(info);
    }
    // The scenario list takes values above "other" as "other".
    g_EditorSession.m_Category = std::min(info.m_Category, EDITOR_SCENARIO_CATEGORY_OTHER);
    research_reset(true);
    editor_offer_loaded_objects();
    news_clear();
    scenery_tool_reset();
    scenery_refresh_group_lists();
}

// Unlike editor_load_convert, this strips nothing and clamps nothing: rides, guests and staff of
// the dump stay, so ride construction state and the sprite hash are brought in line with them.
void editor_load_finish_dump() {
    ParkFileInfo& info = park_file_info();
    // A dump has no info record: the stage it was written in is its state's, where the info in
    // memory is the one this run began with (stage 0 on a resume).
    info.m_Stage = editor_stage();
    // Same rule as in editor_load_convert: a finished park starts at the landscape stage, any
    // other value loses its workspace bit.
    s_KeptStage =
        info.m_Stage == STAGE_FINISHED ? uint8_t(EDITOR_STAGE_LANDSCAPE) : uint8_t(info.m_Stage & ~STAGE_WORKSPACE);
    g_EditorSession.m_RememberedStage = s_KeptStage;
    info.m_Stage = editor_stage();
    plugin_reinit_all();
    map_compact_and_index_after_load();
    ride_construction_state_reset();
    file_after_load_fixups();
    research_reset(true);
    editor_offer_loaded_objects();
    news_clear();
    scenery_tool_reset();
    scenery_refresh_group_lists();
    sprite_rebuild_spatial_hash();
}
