// The editors' starts, stage machine, object stage and invention list.
#include "game/core/editor.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/files/file_names.h"
#include "game/map/banner.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_initialise.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/map/scenery_lists.h"
#include "game/paint/game_view_list.h"
#include "game/paint/palette.h"
#include "game/rides/ride.h"
#include "text_ids.h"

// Runs the scenario editor and the track designer workspaces by moving a single stage byte kept in
// the park's own state. A start prepares the park, sets the editor mode flags, resets the editor
// state, then sets a stage and enters it; later steps check the present stage, move the byte and
// run the new stage's entry work. g_EditorState holds what a reset drops, such as the error text,
// preview view, lists and pool blocks, while g_EditorSession keeps its values across resets for
// saving and loading. Pool blocks count as ours only while the pool's generation equals the
// recorded one.
EditorState g_EditorState;
EditorSession g_EditorSession = {EDITOR_SCENARIO_CATEGORY_OTHER, 0, 255, {}, 0, 0, 0, 0, {}, false};

namespace {

// An item carrying either of these two flags is fixed in place: editor_move_invention leaves it
// where it stands.
constexpr uint32_t INVENTION_FLAG_ALWAYS_RESEARCHED = RESEARCH_ITEM_DEFAULT_GROUP;
constexpr uint32_t INVENTION_FLAG_USED_BY_RIDE = RESEARCH_ITEM_USED_BY_RIDE;
// Has to match NEW_SCENARIO_NAME apart from letter case: editor_is_default_scenario_name compares
// against this text ignoring case, so a fresh "New Scenario" counts as the default.
constexpr const char* DEFAULT_SCENARIO_FILE_NAME = "new scenario";
constexpr const char* WORKSPACE_FILE_NAME = "workspace";
constexpr const char* NEW_SCENARIO_NAME = "New Scenario";

char s_PendingName[128];
uint8_t s_PendingLocation;

EditorState& st() { return g_EditorState; }
ParkState& park() { return g_GameState.m_Park; }

// Copies at most `capacity` - 1 bytes of UTF-8, never splitting a character.
size_t copy_utf8(char* out, size_t capacity, const char* text) {
    // With a capacity of 0, capacity - 1 below would wrap to a huge number and the terminator
    // would be written outside the buffer.
    if (capacity == 0)
        return 0;
    size_t n = text ? std::strlen(text) : 0;
    if (n > capacity - 1) {
        n = capacity - 1;
        // text[n] is the first byte left out. While it is a continuation byte the cut lies inside
        // a character, so n moves back to that character's lead byte. With capacity 4 and the
        // bytes 'a' 'b' C3 A9, n starts at 3 on A9, moves to 2 on C3 and stops, leaving "ab".
        while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80)
            --n;
    }
    if (n)
        std::memcpy(out, text, n);
    out[n] = 0;
    return n;
}

void write_error(const char* title, const char* reason) {
    EditorState& s = st();
    s.m_Valid = 0;
    // The worst case fills the buffer exactly: 255 title bytes, the newline, 255 reason bytes and
    // the final 0 make 512. The newline overwrites the title's terminator, and the second copy
    // writes a new one.
    size_t n = copy_utf8(s.m_Error, EDITOR_ERROR_PART_BYTES + 1, title);
    if (reason && reason[0]) {
        s.m_Error[n++] = '\n';
        copy_utf8(s.m_Error + n, EDITOR_ERROR_PART_BYTES + 1, reason);
    }
}

bool pool_blocks_current() { return g_GameMemory && g_GameMemory->Generation() == st().m_BlockGeneration; }

// The slot ends up null whether or not the block could be handed back, so freeing the same slot
// twice does nothing the second time.
void free_block(int which) {
    EditorState& s = st();
    void*& block = s.m_Blocks[which];
    // After the pool let everything go at once the pointer is no longer ours to free.
    if (block && pool_blocks_current())
        g_GameMemory->Free(block);
    block = nullptr;
}

void* alloc_block(int which, int32_t bytes) {
    // The slot's old block goes first, so its contents are lost even when the new allocation
    // fails.
    free_block(which);
    if (!g_GameMemory || bytes <= 0)
        return nullptr;
    // One generation number covers all the slots. If another slot still holds a pointer from an
    // earlier generation, recording the new number below would make that stale pointer look
    // current and free_block would pass it to the pool. All slots are therefore nulled first.
    bool others = false;
    for (void* b : st().m_Blocks)
        others = others || b;
    if (others && !pool_blocks_current())
        for (void*& b : st().m_Blocks)
            b = nullptr;
    void* block = g_GameMemory->Alloc(bytes);
    if (block) {
        st().m_Blocks[which] = block;
        st().m_BlockGeneration = g_GameMemory->Generation();
    }
    return block;
}

GameViewList* view_list() { return g_GameInterface ? g_GameInterface->GetViewList() : nullptr; }

void release_preview_view() {
    EditorState& s = st();
    // Without a view list there is nothing to hand the view back to, but the fields are cleared
    // all the same. m_InventionPreviewed is left alone here; editor_leave_inventions clears that
    // one.
    if (s.m_PreviewView >= 0)
        if (GameViewList* views = view_list())
            views->ReleaseView(s.m_PreviewView);
    s.m_PreviewView = -1;
    s.m_PreviewDrawn = 0;
    s.m_PreviewEntry = -1;
}

// The preview view, made once: 112 by 112, a preview its owner draws, zoom 0, rotation
// 0, centred on (56, 56, 56) at once.
bool preview_target(DrawingTarget* target) {
    GameViewList* views = view_list();
    if (!views)
        return false;
    EditorState& s = st();
    // A remembered number is not enough to reuse the view: the list must still know it and still
    // have it in use, otherwise a new one is acquired and set up from scratch.
    if (s.m_PreviewView < 0 || !views->View(s.m_PreviewView) || !views->View(s.m_PreviewView)->m_InUse) {
        s.m_PreviewView = views->AcquireView(0, 0);
        if (s.m_PreviewView < 0) {
            engine_log("Editor: no view is free for the preview");
            return false;
        }
        const int v = s.m_PreviewView;
        views->ResizeView(v, EDITOR_PREVIEW_SIZE, EDITOR_PREVIEW_SIZE, 1);
        views->SetViewFlags(v, 1);
        views->SetZoomLevel(v, 0, 0);
        views->SetRotation(v, 0);
        const int c = EDITOR_PREVIEW_SIZE / 2;
        views->SetViewCentre(v, c, c, c, GAME_VIEW_MOVE_JUMP, 1);
    }
    if (!views->GetDrawingTarget(s.m_PreviewView, target))
        return false;
    // Wipes the previous picture, row by row because rows lie m_Pitch bytes apart, which may be
    // more than the width. Height and width are shifted by the zoom: a height of 112 gives 112
    // rows at zoom 0 and would give 56 at zoom 1.
    if (target->m_Bits)
        for (int row = 0; row < (target->m_Height >> target->m_Zoom); ++row)
            std::memset(target->m_Bits + size_t(row) * target->m_Pitch, 0, target->m_Width >> target->m_Zoom);
    return true;
}

bool designer_mode() { return (g_EditorModeFlags & (EDITOR_MODE_TRACK_DESIGNER | EDITOR_MODE_WORKSPACE_6)) != 0; }
bool object_only_editor() { return (g_EditorModeFlags & EDITOR_MODE_WORKSPACE_6) != 0; }
bool park_converted() { return (park().m_Head.m_Flags & PARK_FLAG_CONVERTED) != 0; }
// Empty means that every sprite slot is free; a single sprite of any kind makes this false, and
// editor_stage_back then limits the way back.
bool park_empty() { return sprite_free_count() >= SPRITE_SLOT_COUNT; }

void begin_object_selection() {
    if (object_only_editor())
        plugin_unload_all();
    plugin_selection_begin();
}

// The resets every start shares.
void reset_park_for_editor() {
    // Both callers make the map before this runs. park_to_scenario does not come through here,
    // since it keeps the loaded park and takes out only its people and vehicles.
    park_reset_spawns_and_flags();
    sprite_pool_reset();
    rides_reset_all();
    ride_construction_state_reset();
    park_reset_defaults();
    finance_reset();
    banner_reset_all();
    news_clear();
    date_reset();
    user_strings_clear_all();
}

void new_workspace(uint8_t flags, bool flatMap, bool advance) {
    plugin_unload_all();
    if (flatMap) {
        map_init();
    } else {
        map_init_editor();
        map_set_all_land_owned();
    }
    reset_park_for_editor();
    // The flags go in before the stage is entered, because begin_object_selection reads them to
    // decide whether to unload every object.
    game_mode_set_editor_flags(flags);
    editor_reset_state();
    editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
    editor_enter_stage();
    // The flat-map workspace is complete at object selection and skips the selection reload, the
    // cleared totals and the workspace file name.
    if (flatMap)
        return;
    plugin_selection_reload(0);
    // The stage is set directly rather than through editor_stage_next, so the object selection is
    // neither validated nor applied on this path.
    if (advance) {
        editor_set_stage(EDITOR_STAGE_TRACK_DESIGNER);
        editor_enter_stage();
    }
    game_tick_reset_totals();
    editor_set_park_file_name(WORKSPACE_FILE_NAME);
}

void remove_people_and_vehicles() {
    // Goes by slot number, not along a chain of sprites, so removing a record cannot lose the way
    // to the next one. Sprites of other kinds stay.
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        SpriteRecord* s = sprite_get(i);
        if (s && (s->m_Kind == SPRITE_KIND_VEHICLE || s->m_Kind == SPRITE_KIND_PERSON))
            sprite_remove(s);
    }
}

void park_to_scenario(bool resetStage) {
    ParkState& p = park();
    // The park's own money setting moves to NO_MONEY_SCENARIO before NO_MONEY is forced on for
    // editing. A park that used money ends with NO_MONEY alone, one that did not ends with both.
    // The old NO_MONEY_SCENARIO bit is dropped first so that it cannot be mistaken for the park's
    // present setting.
    uint32_t flags = p.m_Head.m_Flags & ~(PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT | PARK_FLAG_NO_MONEY_SCENARIO);
    if (flags & PARK_FLAG_NO_MONEY)
        flags |= PARK_FLAG_NO_MONEY_SCENARIO;
    p.m_Head.m_Flags = flags | PARK_FLAG_NO_MONEY;
    park_reset_history();
    editor_save_objective();
    remove_people_and_vehicles();
    // The name and details are replaced only when a scenario text object sits in slot 0; otherwise
    // the park keeps the ones it has.
    if (plugin_slot_data(OBJECT_TYPE_SCENARIO_TEXT, 0)) {
        plugin_reinit_all();
        get_string(STRING_SCENARIO_DETAILS_NEW, p.m_ScenarioDetails, sizeof p.m_ScenarioDetails);
        string_copy_bounded(p.m_ScenarioName, NEW_SCENARIO_NAME, sizeof p.m_ScenarioName);
    }
    scenery_refresh_group_lists();
    sprites_reposition_all();
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    editor_reset_state();
    // Without resetStage the loaded stage byte and the session's category stay, and the walk below
    // sets out from that stage.
    if (resetStage) {
        editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
        g_EditorSession.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
    }
    editor_enter_stage();
    // This walks instead of setting the byte, so the checks on the way still apply. A refused
    // check leaves the park at the stage that refused, with the reason in the error text.
    editor_go_to_stage(EDITOR_STAGE_OBJECTIVE);
    palette_load_base();
    game_tick_reset_totals();
    editor_set_park_file_name(DEFAULT_SCENARIO_FILE_NAME);
    g_EditorSession.m_NewScenario = true;
}

void fill_invention_record(EditorInventionRecord& r, int32_t item) {
    std::memset(&r, 0, sizeof r);
    // Both markers get the divider's name and m_Divider = 1, while editor_invention_divider
    // reports only the position of RESEARCH_ITEM_DIVIDER.
    if (item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_RESEARCH) {
        copy_utf8(r.m_Name, sizeof r.m_Name, game_string_to_display(TEXT_INVENTION_LIST_DIVIDER));
        r.m_Divider = 1;
        return;
    }
    const uint32_t u = uint32_t(item);
    copy_utf8(r.m_Name, sizeof r.m_Name, game_string_to_display(research_get_item_name_id(u)));
    r.m_AlwaysResearched = (u & INVENTION_FLAG_ALWAYS_RESEARCHED) ? 1 : 0;
    r.m_UsedByRide = (u & INVENTION_FLAG_USED_BY_RIDE) ? 1 : 0;
}

// Markers and the entries behind the end of research are counted too. The loop is also bounded by
// RESEARCH_LIST_ENTRIES, so a table without an end entry cannot run it past the array.
int invention_table_length() {
    int n = 0;
    while (n < RESEARCH_LIST_ENTRIES && research_list_item(n) != RESEARCH_ITEM_END_OF_LIST)
        ++n;
    return n;
}

}  // namespace

// ---- State --------------------------------------------------------------------------------------

void editor_begin_call() {
    st().m_Valid = 1;
    st().m_Error[0] = 0;
}

void editor_fail(uint16_t title, uint16_t reason) {
    // The title is copied out before the second game_string_to_display call, so it stays intact
    // even if that call reuses the text buffer.
    char first[EDITOR_ERROR_PART_BYTES + 1];
    copy_utf8(first, sizeof first, game_string_to_display(title));
    write_error(first, reason == STRING_ID_NONE ? nullptr : game_string_to_display(reason));
}

void editor_fail_command() { editor_fail(g_GameCommandErrorTitle, g_GameCommandErrorReason); }

// Changes the byte only; the entry work belongs to editor_enter_stage. As the byte lives in
// ParkState, editor_reset_state does not touch it.
void editor_set_stage(uint8_t stage) { park().m_Mode.m_EditorStage = stage; }

void editor_set_park_file_name(const char* name) {
    string_copy_bounded(g_EditorSession.m_ParkFileName, name, sizeof g_EditorSession.m_ParkFileName);
    // The file layer's names follow: the save windows offer them ("new scenario", "workspace").
    file_set_park_file_name(name);
    file_set_display_name(name);
}

void editor_save_objective() {
    const ParkState& p = park();
    g_EditorSession.m_SavedObjectiveType = p.m_ObjectiveType;
    g_EditorSession.m_SavedObjectiveYears = p.m_ObjectiveYears;
    g_EditorSession.m_SavedObjectiveGuests = p.m_ObjectiveGuests;
    g_EditorSession.m_SavedObjectiveMoney = uint32_t(p.m_ObjectiveMoney);
}

bool editor_is_default_scenario_name(const char* name) {
    return string_compare_nocase(name, DEFAULT_SCENARIO_FILE_NAME) == 0;
}

void editor_reset_state() {
    // The view and the blocks are given back before the fields are cleared, because m_PreviewView
    // and m_Blocks are the only record of what has to be released.
    release_preview_view();
    editor_release_stage_resources();
    EditorState& s = st();
    s.m_Valid = 1;
    s.m_Error[0] = 0;
    s.m_PreviewView = -1;
    s.m_PreviewDrawn = 0;
    s.m_InventionCount = 0;
    s.m_Researched = 0;
    s.m_Unresearched = 0;
    s.m_Divider = -1;
    s.m_InventionPreviewed = 0;
    dropdown_list_reset(s.m_ObjectiveTypes);
    dropdown_list_reset(s.m_Climates);
    dropdown_list_reset(s.m_Categories);
    dropdown_list_reset(s.m_EntryChoice);
    std::memset(s.m_Fields, 0, sizeof s.m_Fields);
    s.m_ObjectiveFields = {};
    s.m_Texts = {};
    s.m_Hud = {};
    editor_map_tools_reset();
}

bool editor_valid() { return st().m_Valid != 0; }
const char* editor_error_text() { return st().m_Error; }
uint8_t editor_stage() { return park().m_Mode.m_EditorStage; }
uint8_t editor_scenario_category() { return g_EditorSession.m_Category; }
const char* editor_park_file_name() { return g_EditorSession.m_ParkFileName; }
bool editor_new_scenario_marker() { return g_EditorSession.m_NewScenario; }

// ---- Starts -------------------------------------------------------------------------------------

void editor_new_scenario() {
    plugin_unload_all();
    map_init();
    reset_park_for_editor();
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    park().m_Head.m_Flags |= PARK_FLAG_SHOW_REAL_NAMES;
    // The names the last park left (the title park's) are not this scenario's.
    string_copy_bounded(park().m_ScenarioName, NEW_SCENARIO_NAME, sizeof park().m_ScenarioName);
    // The category belongs to the session, which editor_reset_state leaves alone, so a new
    // scenario has to set it here.
    g_EditorSession.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
    editor_reset_state();
    editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
    editor_enter_stage();
    palette_load_base();
    game_tick_reset_totals();
    editor_set_park_file_name(DEFAULT_SCENARIO_FILE_NAME);
    g_EditorSession.m_NewScenario = true;
}

void editor_new_workspace() { new_workspace(EDITOR_MODE_TRACK_DESIGNER, false, true); }
void editor_new_workspace2() { new_workspace(EDITOR_MODE_WORKSPACE_7, false, false); }
void editor_new_workspace3() { new_workspace(EDITOR_MODE_WORKSPACE_6, true, false); }

void editor_new_scenario_from_park() { park_to_scenario(true); }

void editor_convert_loaded_game(bool resetStage) {
    if (park_converted()) {
        park_to_scenario(resetStage);
        return;
    }
    editor_resume_after_save();
}

// A park made from a saved game keeps its saved-game mark, so converting again after a save
// would reset the stage and the scenario's names the author has set since.
void editor_resume_after_save() {
    palette_load_base();
    game_tick_reset_totals();
    g_EditorSession.m_NewScenario = false;
}

// ---- Stage machine ------------------------------------------------------------------------------

int editor_stage_next() {
    // Only the stage byte moves here; editor_change_stage does the entering. The result is 0 with
    // an error text when a check refuses, and 0 without one when the stage has no next, as with
    // the save, track designer and object-only stages.
    editor_begin_call();
    plugin_reset_preview_cache();
    switch (editor_stage()) {
    case EDITOR_STAGE_OBJECT_SELECTION: {
        int type = 0;
        if (!plugin_selection_validate(&type)) {
            editor_fail(TEXT_OBJECT_SELECTION_INVALID, plugin_selection_reason());
            return 0;
        }
        plugin_selection_apply();
        if (g_EditorModeFlags & EDITOR_MODE_TRACK_DESIGNER)
            editor_set_stage(EDITOR_STAGE_TRACK_DESIGNER);
        else if (object_only_editor())
            editor_set_stage(EDITOR_STAGE_OBJECT_ONLY);
        else
            editor_set_stage(EDITOR_STAGE_LANDSCAPE);
        return 1;
    }
    case EDITOR_STAGE_LANDSCAPE: {
        // Starts as STRING_ID_NONE so that a refusal which names no reason shows the title alone.
        uint16_t reason = STRING_ID_NONE;
        if (!editor_check_park_setup(&reason)) {
            editor_fail(TEXT_PARK_NOT_READY, reason);
            return 0;
        }
        editor_set_stage(EDITOR_STAGE_INVENTIONS);
        return 1;
    }
    case EDITOR_STAGE_INVENTIONS:
        editor_leave_inventions();
        editor_set_stage(EDITOR_STAGE_OPTIONS);
        return 1;
    case EDITOR_STAGE_OPTIONS:
        editor_set_stage(EDITOR_STAGE_OBJECTIVE);
        // editor_enter_stage has no case for the objective stage, so the step itself makes this
        // call. Stepping back from the save stage makes it as well.
        editor_fill_options_lists();
        return 1;
    case EDITOR_STAGE_OBJECTIVE:
        editor_fill_scenario_details();
        editor_set_stage(EDITOR_STAGE_SAVE);
        return 1;
    default: return 0;
    }
}

int editor_stage_back() {
    editor_begin_call();
    const uint8_t stage = editor_stage();
    // Relies on the numeric order of the stages. Object selection has nothing before it, and stage
    // bytes outside the range are refused without an error text.
    if (stage < EDITOR_STAGE_LANDSCAPE || stage > EDITOR_STAGE_OBJECT_ONLY)
        return 0;
    // Outside the designer modes the way back is open only from the save stage, or while the park
    // has no sprites and was not converted. With one sprite in use, going back from options is
    // refused, but going from save to objective still works.
    if (!designer_mode() && stage != EDITOR_STAGE_SAVE && !(park_empty() && !park_converted()))
        return 0;
    switch (stage) {
    case EDITOR_STAGE_INVENTIONS:
        editor_leave_inventions();
        editor_set_stage(EDITOR_STAGE_LANDSCAPE);
        break;
    case EDITOR_STAGE_OPTIONS: editor_set_stage(EDITOR_STAGE_INVENTIONS); break;
    case EDITOR_STAGE_OBJECTIVE: editor_set_stage(EDITOR_STAGE_OPTIONS); break;
    case EDITOR_STAGE_SAVE:
        editor_set_stage(EDITOR_STAGE_OBJECTIVE);
        editor_fill_options_lists();
        break;
    // Landscape, track designer and object-only all have object selection directly before them.
    default: editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION); break;
    }
    return 1;
}

int editor_change_stage(int step) {
    // The preview is released before the outcome is known, so it is gone even after a refused
    // step.
    release_preview_view();
    const uint8_t before = editor_stage();
    if (step < 0)
        editor_stage_back();
    else if (step > 0)
        editor_stage_next();
    // Comparing the byte itself decides whether to enter, which keeps a refused step from running
    // the entry work of the old stage again.
    if (editor_stage() == before)
        return 0;
    editor_enter_stage();
    return 1;
}

// The direction is chosen afresh before each step. In the scenario editor the way from object
// selection to objective takes four steps, through landscape, inventions and options. Each stage
// is entered in passing, so the invention list is built and freed again on the way.
void editor_go_to_stage(int stage) {
    // Each step moves the stage by one place or stops; the guard only bounds a stage
    // byte that names no stage.
    for (int guard = 0; guard < 16 && editor_stage() != stage; ++guard)
        if (!editor_change_stage(stage > editor_stage() ? 1 : -1))
            break;
}

void editor_enter_stage() {
    switch (editor_stage()) {
    case EDITOR_STAGE_OBJECT_SELECTION: begin_object_selection(); break;
    case EDITOR_STAGE_LANDSCAPE:
    case EDITOR_STAGE_TRACK_DESIGNER:
        plugin_reinit_all();
        editor_offer_loaded_objects();
        scenery_refresh_group_lists();
        break;
    case EDITOR_STAGE_INVENTIONS: editor_enter_inventions(); break;
    // The remaining stages need no entry work; what the objective and save stages need is filled
    // by the steps that lead to them.
    default: break;
    }
}

void editor_offer_loaded_objects() {
    // Research does not run here: what the author chose is what the tools offer.
    scenery_mark_all_invented();
    research_offer_loaded_rides();
}

void editor_release_stage_resources() {
    release_preview_view();
    for (int i = 0; i < EDITOR_BLOCK_COUNT; ++i)
        free_block(i);
    // The count has to drop together with the block: editor_invention_record checks the index
    // against it and would otherwise build a record pointer from a null block.
    st().m_InventionCount = 0;
}

void editor_close_stage() { editor_release_stage_resources(); }

void editor_leave_inventions() {
    // Called when the stage is left in either direction and also at the start of
    // editor_enter_inventions, so it has to work when no list exists.
    research_strip_item_flags();
    release_preview_view();
    free_block(EDITOR_BLOCK_INVENTIONS);
    st().m_InventionCount = 0;
    st().m_InventionPreviewed = 0;
}

void editor_enter_inventions() {
    editor_leave_inventions();
    research_mark_default_groups();
    research_editor_mark_used_items();
    // Comes last because each record copies the item's flags, which the two marking calls above
    // put into the table.
    build_invention_list();
}

void editor_reset_to_object_stage() {
    const uint8_t old = editor_stage();
    if (park_converted()) {
        // A converted park keeps its stage and loses only the workspace mark; it does not walk
        // through the stages again.
        editor_set_stage(uint8_t(old & ~EDITOR_STAGE_WORKSPACE_MARK));
        return;
    }
    // Starting over and walking forward repeats the check of each stage on the way, so a park that
    // fails one stops there instead of returning to its old stage.
    editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
    begin_object_selection();
    editor_go_to_stage(old & ~EDITOR_STAGE_WORKSPACE_MARK);
}

void editor_clear_stage_flag() {
    uint8_t stage = editor_stage();
    // Compared before the mark is masked off, since clearing that bit could turn the finished
    // value into a different one.
    if (stage == EDITOR_STAGE_FINISHED)
        return;
    stage &= uint8_t(~EDITOR_STAGE_WORKSPACE_MARK);
    editor_set_stage(stage);
    if (stage == EDITOR_STAGE_OBJECT_SELECTION)
        begin_object_selection();
}

void editor_restore_stage_after_save() {
    // FINISHED replaced the whole byte, so the old stage must come from m_RememberedStage. The
    // workspace mark was only added as a bit, so clearing it brings the stage back.
    if (editor_stage() == EDITOR_STAGE_FINISHED)
        editor_set_stage(g_EditorSession.m_RememberedStage);
    else if (editor_stage() & EDITOR_STAGE_WORKSPACE_MARK)
        editor_set_stage(uint8_t(editor_stage() & ~EDITOR_STAGE_WORKSPACE_MARK));
}

// The stage is remembered before it is overwritten, since editor_restore_stage_after_save depends
// on it. If both arguments are true, finished wins; if neither is, the byte stays as it is.
void editor_set_file_kind(bool finished, bool workspace) {
    g_EditorSession.m_RememberedStage = editor_stage();
    if (finished)
        editor_set_stage(EDITOR_STAGE_FINISHED);
    else if (workspace)
        editor_set_stage(uint8_t(editor_stage() | EDITOR_STAGE_WORKSPACE_MARK));
}

void editor_prepare_load() {
    // A converted park keeps its stage just as the designer modes do. The stage is remembered
    // after this choice, so the remembered value is the one in force.
    if (!(designer_mode() || park_converted()))
        editor_set_stage(EDITOR_STAGE_LANDSCAPE);
    g_EditorSession.m_RememberedStage = editor_stage();
}

void editor_set_pending_file(const char* name, int location) {
    std::snprintf(s_PendingName, sizeof s_PendingName, "%s", name ? name : "");
    // Kept in 8 bits, so only locations from 0 to 255 come back unchanged.
    s_PendingLocation = uint8_t(location);
}
const char* editor_pending_file_name() { return s_PendingName; }
int editor_pending_file_location() { return s_PendingLocation; }
// Only the name is emptied; an empty name is what says that no file is pending, and the location
// keeps its last value.
void editor_clear_pending_file() { s_PendingName[0] = '\0'; }

// ---- Object stage -------------------------------------------------------------------------------

int editor_validate_object_selection() {
    editor_begin_call();
    // In any other stage there is no selection to judge, so the answer is 1.
    if (editor_stage() != EDITOR_STAGE_OBJECT_SELECTION)
        return 1;
    int type = 0;
    return plugin_selection_validate(&type);
}

int editor_toggle_object_selection(int entry) {
    editor_begin_call();
    // plugin_selection_toggle_index takes the wanted state and does not flip by itself, so the
    // present bit is read first and its opposite passed on.
    const bool selected = (plugin_selection_byte(entry) & PLUGIN_SELECTION_SELECTED) != 0;
    if (plugin_selection_toggle_index(entry, !selected))
        return 1;
    editor_fail(plugin_selection_title(), plugin_selection_reason());
    return 0;
}

void editor_show_object_preview(int entry) {
    editor_begin_call();
    if (entry < 0 || entry >= plugin_selection_entry_count()) {
        st().m_PreviewEntry = -1;
        return;
    }
    st().m_PreviewEntry = entry;
    DrawingTarget target{};
    const bool have = preview_target(&target);
    plugin_selection_set_preview_target(have ? &target : nullptr);
    plugin_selection_preview(entry);
    // The target is a local variable, so the selection code must not keep its address after this
    // function returns. When no view was available the preview call still ran, with a null target.
    plugin_selection_set_preview_target(nullptr);
    st().m_PreviewDrawn = have ? 1 : 0;
}

int editor_preview_view() { return st().m_PreviewView; }
bool editor_preview_drawn() { return st().m_PreviewDrawn != 0; }
int editor_preview_entry() { return st().m_PreviewEntry; }

// ---- Inventions ---------------------------------------------------------------------------------

void build_invention_list() {
    EditorState& s = st();
    s.m_InventionCount = 0;
    s.m_Researched = 0;
    s.m_Unresearched = 0;
    s.m_Divider = -1;
    const int n = invention_table_length();
    // alloc_block refuses 0 bytes, so an empty table still asks for one record of 259 bytes; this
    // way null means only that memory could not be had.
    auto* records = static_cast<EditorInventionRecord*>(
        alloc_block(EDITOR_BLOCK_INVENTIONS, int32_t((n > 0 ? n : 1) * sizeof(EditorInventionRecord))));
    if (!records) {
        engine_log("Editor: no memory for the invention list");
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int32_t item = research_list_item(i);
        fill_invention_record(records[i], item);
        // Items count as researched until the divider turns up and as unresearched after it. For
        // the entries A, B, divider, C this gives m_Researched 2, m_Divider 2 and m_Unresearched
        // 1.
        if (item == RESEARCH_ITEM_DIVIDER)
            s.m_Divider = i;
        else if (!research_item_is_marker(item))
            ++(s.m_Divider < 0 ? s.m_Researched : s.m_Unresearched);
    }
    // Set last, so a failed allocation leaves a count of 0 and editor_invention_record returns
    // null for every index.
    s.m_InventionCount = n;
}

int editor_invention_count() { return st().m_InventionCount; }
int editor_invention_researched_count() { return st().m_Researched; }
int editor_invention_unresearched_count() { return st().m_Unresearched; }
int editor_invention_divider() { return st().m_Divider; }

const EditorInventionRecord* editor_invention_record(int index) {
    const EditorState& s = st();
    // The pool may have dropped the block while the count is still positive, hence the generation
    // test. A returned pointer lasts only until the next rebuild, which frees the block, and both
    // a shuffle and a move rebuild.
    if (index < 0 || index >= s.m_InventionCount || !pool_blocks_current())
        return nullptr;
    return static_cast<const EditorInventionRecord*>(s.m_Blocks[EDITOR_BLOCK_INVENTIONS]) + index;
}

void editor_shuffle_inventions() {
    editor_begin_call();
    research_shuffle();
    build_invention_list();
}

void editor_move_invention(int from, int to) {
    editor_begin_call();
    // Only within the researched and to-research parts: the pairs after the end of research
    // are no place for an item.
    const int end = research_list_find_marker(RESEARCH_ITEM_END_OF_RESEARCH);
    const uint32_t item = uint32_t(research_list_item(from));
    // `to` may equal `end` but `from` may not: with the end marker at 5, entries 0 to 4 can be
    // picked up, and moving one to 5 places it just before the marker.
    if (end < 0 || from < 0 || from >= end || to < 0 || to > end)
        engine_log("Editor: invention move %d before %d refused", from, to);
    else if (!(item & (INVENTION_FLAG_ALWAYS_RESEARCHED | INVENTION_FLAG_USED_BY_RIDE)))
        research_move_item(from, to);
    build_invention_list();
}

void draw_invention_preview(int entry) {
    editor_begin_call();
    EditorState& s = st();
    s.m_InventionPreviewed = 0;
    if (entry < 0 || entry >= invention_table_length())
        return;
    const int32_t item = research_list_item(entry);
    if (research_item_is_marker(item))
        return;
    // Set before a view is sought, so editor_invention_preview_entry still finds the item when
    // nothing could be drawn.
    s.m_InventionPreviewed = 1;
    s.m_InventionPreviewItem = uint32_t(item);
    s.m_PreviewDrawn = 0;
    DrawingTarget target{};
    if (!preview_target(&target))
        return;
    // The mask takes off the flags, leaving the ride bit, which picks the object type, and the low
    // byte, which is the slot: an identity ending in 0x2A means slot 42.
    const uint32_t u = uint32_t(item) & RESEARCH_ITEM_IDENTITY_MASK;
    const int type = (u & RESEARCH_ITEM_RIDE) ? OBJECT_TYPE_RIDE : OBJECT_TYPE_SCENERY_GROUP;
    const int slot = int(u & 0xFF);
    uint8_t* data = plugin_slot_data(type, slot);
    if (data)
        PlugInInitialise_DisplayInfo(data, plugin_slot_length(type, slot), type, EDITOR_PREVIEW_SIZE / 2,
                                     EDITOR_PREVIEW_SIZE / 2, &target, false, nullptr, 0);
    s.m_PreviewDrawn = data ? 1 : 0;
}

int editor_invention_preview_entry() {
    const EditorState& s = st();
    if (!s.m_InventionPreviewed)
        return -1;
    // Searches by item on every call, so the answer follows moves and shuffles. The comparison
    // includes the flag bits; that works because editor_leave_inventions strips them and forgets
    // the preview together.
    const int n = invention_table_length();
    for (int i = 0; i < n; ++i)
        if (uint32_t(research_list_item(i)) == s.m_InventionPreviewItem)
            return i;
    return -1;
}

uint32_t editor_invention_preview_images(int category, bool animate, uint32_t time) {
    // Categories 0 and 1 run through eight images, changing every 2 or 4 units of time. At time
    // 13, category 0 gives 5296 + 6 = 5302 and category 1 gives 5603 + 3 = 5606. The others ignore
    // `animate`.
    switch (category) {
    case 0: return 5296 + (animate ? (time / 2) % 8 : 0);
    case 1: return 5603 + (animate ? (time / 4) % 8 : 0);
    case 2: return 5501;
    default: return 5235;
    }
}
