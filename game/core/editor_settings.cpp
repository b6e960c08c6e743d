// The editor's settings: values, switches, menu choices and texts, the options and
// objective lists, the park set-up check and the HUD copy of the editor state.
#include <cstring>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/files/park_file.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/scenario_text.h"
#include "game/peeps/peep_pathfind.h"
#include "text_ids.h"

namespace {

// Changes the park's scenario settings by id and builds the lists, ranges and HUD record that show
// them. The park and session data come first: the adjust functions write there, and the ranges in
// g_EditorState are filled from there. Tables tie an id to its limits or its flag, and ids also
// index m_Fields and m_Switches, so a new id has to fit those arrays. The objective menu depends
// on the money and entry flags, and the objective fields depend on the chosen type, so they are
// worked out in that order. sync_game_flags_to_hud gathers the outcome into one record.
ParkState& park() { return g_GameState.m_Park; }
EditorState& st() { return g_EditorState; }

// ---- Numeric fields -----------------------------------------------------------------------------

struct FieldSpec {
    int m_Id;
    int32_t m_Minimum;
    int32_t m_Maximum;
    // Passed on with the range, but editor_adjust_value does not round to it: cash of 7300 is
    // stored as 7300 despite the step of 5000.
    int32_t m_Step;
    uint16_t m_TooHigh;
    uint16_t m_TooLow;
};

// Settings whose limits are fixed. The objective values are absent because their limits change
// with the type and come from OBJECTIVE_SPECS. A maximum has to fit the type set_game_value casts
// to, as 252 fits the uint8_t guest values.
constexpr FieldSpec FIELD_SPECS[] = {
    {EDITOR_SETTING_CASH, 0, 100000, 5000, TEXT_INITIAL_CASH_TOO_HIGH, TEXT_INITIAL_CASH_TOO_LOW},
    {EDITOR_SETTING_LOAN, 0, 50000000, 10000, TEXT_INITIAL_LOAN_TOO_HIGH, TEXT_INITIAL_LOAN_TOO_LOW},
    {EDITOR_SETTING_MAXIMUM_LOAN, 0, 50000000, 10000, TEXT_MAXIMUM_LOAN_TOO_HIGH, TEXT_MAXIMUM_LOAN_TOO_LOW},
    {EDITOR_SETTING_INTEREST_RATE, 5, 80, 1, TEXT_INTEREST_RATE_TOO_HIGH, TEXT_INTEREST_RATE_TOO_LOW},
    {EDITOR_SETTING_GUEST_CASH, 100, 1000, 10, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_GUEST_HAPPINESS, 40, 252, 4, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_GUEST_HUNGER, 40, 252, 4, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_GUEST_THIRST, 40, 252, 4, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_LAND_PRICE, 50, 2000, 10, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_RIGHTS_PRICE, 50, 2000, 10, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
    {EDITOR_SETTING_ENTRY_PRICE, 20, 1000, 10, TEXT_VALUE_TOO_HIGH, TEXT_VALUE_TOO_LOW},
};

// Replaces the minimum of 40 in the HUD record alone. editor_adjust_value still works with 40, so
// an entered 30 is stored as 40 and reported as too low.
constexpr int HUD_SHOWN_MINIMUM_HUNGER_THIRST = 20;

// Null means that the id has no fixed limits; editor_adjust_value then tries the objective ids.
const FieldSpec* field_spec(int id) {
    for (const FieldSpec& f : FIELD_SPECS)
        if (f.m_Id == id)
            return &f;
    return nullptr;
}

// Takes a pointer to member so that cash, loan and maximum loan share the same follow-up. The two
// finance calls come after the write so that they work from the new value; assigning a money field
// directly would skip them.
void store_money(int32_t FinanceState::*field, int32_t value) {
    park().m_Finance.*field = value;
    finance_rescramble_cash();
    finance_update_cash_check();
}

// Reads the live park value, from which the ranges are refilled. An unknown id gives 0.
int32_t game_value(int id) {
    const ParkState& p = park();
    switch (id) {
    case EDITOR_SETTING_CASH: return p.m_Finance.m_Cash;
    case EDITOR_SETTING_LOAN: return p.m_Finance.m_Loan;
    case EDITOR_SETTING_MAXIMUM_LOAN: return p.m_Finance.m_MaxLoan;
    case EDITOR_SETTING_INTEREST_RATE: return p.m_Finance.m_InterestRate;
    case EDITOR_SETTING_GUEST_CASH: return p.m_GuestValues.m_NewGuestCash;
    case EDITOR_SETTING_GUEST_HAPPINESS: return p.m_GuestValues.m_NewGuestHappiness;
    case EDITOR_SETTING_GUEST_HUNGER: return p.m_GuestValues.m_NewGuestHunger;
    case EDITOR_SETTING_GUEST_THIRST: return p.m_GuestValues.m_NewGuestThirst;
    case EDITOR_SETTING_LAND_PRICE: return p.m_Head.m_LandPrice;
    case EDITOR_SETTING_RIGHTS_PRICE: return p.m_Head.m_ConstructionRightsPrice;
    case EDITOR_SETTING_ENTRY_PRICE: return p.m_Head.m_EntranceFee;
    case EDITOR_SETTING_OBJECTIVE_VALUE_1: return p.m_ObjectiveGuests;
    case EDITOR_SETTING_OBJECTIVE_VALUE_2: return p.m_ObjectiveMoney;
    case EDITOR_SETTING_OBJECTIVE_YEARS: return p.m_ObjectiveYears;
    default: return 0;
    }
}

// Expects a value already within limits, because the casts drop high bits: 300 for a uint8_t
// setting would be stored as 44. editor_adjust_value and fill_objective_fields both limit the
// value before they call this.
void set_game_value(int id, int32_t v) {
    ParkState& p = park();
    switch (id) {
    case EDITOR_SETTING_CASH: store_money(&FinanceState::m_Cash, v); break;
    case EDITOR_SETTING_LOAN:
        // A loan above the maximum pulls the maximum up: 60000 against a maximum of 50000 leaves
        // both at 60000. It happens before store_money, so the finance calls in there run after
        // both changes.
        if (v > p.m_Finance.m_MaxLoan)
            p.m_Finance.m_MaxLoan = v;
        store_money(&FinanceState::m_Loan, v);
        break;
    case EDITOR_SETTING_MAXIMUM_LOAN: store_money(&FinanceState::m_MaxLoan, v); break;
    case EDITOR_SETTING_INTEREST_RATE: p.m_Finance.m_InterestRate = uint8_t(v); break;
    case EDITOR_SETTING_GUEST_CASH: p.m_GuestValues.m_NewGuestCash = uint16_t(v); break;
    case EDITOR_SETTING_GUEST_HAPPINESS: p.m_GuestValues.m_NewGuestHappiness = uint8_t(v); break;
    case EDITOR_SETTING_GUEST_HUNGER: p.m_GuestValues.m_NewGuestHunger = uint8_t(v); break;
    case EDITOR_SETTING_GUEST_THIRST: p.m_GuestValues.m_NewGuestThirst = uint8_t(v); break;
    case EDITOR_SETTING_LAND_PRICE: p.m_Head.m_LandPrice = uint16_t(v); break;
    case EDITOR_SETTING_RIGHTS_PRICE: p.m_Head.m_ConstructionRightsPrice = uint16_t(v); break;
    case EDITOR_SETTING_ENTRY_PRICE: p.m_Head.m_EntranceFee = uint16_t(v); break;
    // Shared storage: objective types 1, 6 and 8 keep their number here, whatever it counts, and
    // types 2, 7, 9, 10 and 11 use m_ObjectiveMoney.
    case EDITOR_SETTING_OBJECTIVE_VALUE_1: p.m_ObjectiveGuests = uint16_t(v); break;
    case EDITOR_SETTING_OBJECTIVE_VALUE_2: p.m_ObjectiveMoney = v; break;
    case EDITOR_SETTING_OBJECTIVE_YEARS: p.m_ObjectiveYears = uint8_t(v); break;
    default: break;
    }
}

// ---- Objectives ---------------------------------------------------------------------------------

struct ObjectiveChoice {
    uint8_t m_Type;
    uint16_t m_Text;
    // Leaves the row out of the menu while the park charges for entry.
    bool m_NeedsFreeEntry;
};

constexpr ObjectiveChoice OBJECTIVES_WITH_MONEY[] = {
    {1, TEXT_OBJECTIVE_CHOICE_GUESTS_BY_DATE, false}, {11, TEXT_OBJECTIVE_CHOICE_SHOP_PROFIT, false},
    {10, TEXT_OBJECTIVE_CHOICE_REPAY_LOAN, false},    {2, TEXT_OBJECTIVE_CHOICE_PARK_VALUE_BY_DATE, false},
    {7, TEXT_OBJECTIVE_CHOICE_RIDE_INCOME, true},     {6, TEXT_OBJECTIVE_CHOICE_GUESTS, false},
    {5, TEXT_OBJECTIVE_CHOICE_COASTERS, false},       {8, TEXT_OBJECTIVE_CHOICE_LONG_COASTERS, false},
};
// Types 3 and 9 are offered just here, and types 1, 2, 7, 10 and 11 just in the list with money. A
// change of the money flag can therefore leave the park with a type that has no row, which
// editor_fill_objective_lists then replaces.
constexpr ObjectiveChoice OBJECTIVES_WITHOUT_MONEY[] = {
    {6, TEXT_OBJECTIVE_CHOICE_GUESTS, false},        {5, TEXT_OBJECTIVE_CHOICE_COASTERS, false},
    {8, TEXT_OBJECTIVE_CHOICE_LONG_COASTERS, false}, {9, TEXT_OBJECTIVE_CHOICE_FINISH_COASTERS, false},
    {3, TEXT_OBJECTIVE_CHOICE_HAVE_FUN, false},
};

struct ObjectiveRange {
    int32_t m_Minimum;
    int32_t m_Maximum;
    int32_t m_Default;
    int32_t m_Step;
};

struct ObjectiveSpec {
    uint8_t m_Type;
    int m_ValueField;  // 22, 23, or 0 for none
    ObjectiveRange m_Value;
    bool m_Years;
};

constexpr ObjectiveRange OBJECTIVE_YEARS = {1, 25, 3, 1};
// Types 3 and 5 have no row and so show no fields. A number can suit one type and not another: 600
// is within range for types 1 and 6, but type 8 starts at 1000.
constexpr ObjectiveSpec OBJECTIVE_SPECS[] = {
    {1, EDITOR_SETTING_OBJECTIVE_VALUE_1, {500, 5000, 1500, 100}, true},
    {2, EDITOR_SETTING_OBJECTIVE_VALUE_2, {10000, 20000000, 500000, 10000}, true},
    {6, EDITOR_SETTING_OBJECTIVE_VALUE_1, {500, 5000, 2000, 100}, false},
    {7, EDITOR_SETTING_OBJECTIVE_VALUE_2, {10000, 20000000, 100000, 10000}, false},
    {8, EDITOR_SETTING_OBJECTIVE_VALUE_1, {1000, 5000, 1200, 100}, false},
    {9, EDITOR_SETTING_OBJECTIVE_VALUE_2, {400, 1000, 670, 10}, false},
    {10, EDITOR_SETTING_OBJECTIVE_VALUE_2, {10000, 20000000, 500000, 10000}, false},
    {11, EDITOR_SETTING_OBJECTIVE_VALUE_2, {1000, 20000000, 10000, 10000}, false},
};

const ObjectiveSpec* objective_spec(int type) {
    for (const ObjectiveSpec& o : OBJECTIVE_SPECS)
        if (o.m_Type == type)
            return &o;
    return nullptr;
}

// Shows the fields of the current type; a stored value outside its range takes the
// default. The objective then holds what the fields show.
void fill_objective_fields() {
    EditorState& s = st();
    const ObjectiveSpec* o = objective_spec(park().m_ObjectiveType);
    // A maximum of 0 is the sign of a hidden field, for which editor_adjust_value changes nothing
    // and sync_game_flags_to_hud refreshes nothing. Without this reset the fields of the previous
    // type could still be edited.
    s.m_ObjectiveFields = {};
    for (int id : {int(EDITOR_SETTING_OBJECTIVE_VALUE_1), int(EDITOR_SETTING_OBJECTIVE_VALUE_2),
                   int(EDITOR_SETTING_OBJECTIVE_YEARS)})
        s.m_Fields[id] = {};
    if (!o)
        return;
    auto fill = [](int id, const ObjectiveRange& r) {
        // Going from type 6 with 600 to type 8 finds 600 below 1000, so 1200 is shown and written
        // back to the park. A stored 1500 would be kept.
        int32_t v = game_value(id);
        if (v < r.m_Minimum || v > r.m_Maximum)
            v = r.m_Default;
        value_range_init(st().m_Fields[id], r.m_Minimum, r.m_Maximum, v, r.m_Step);
        set_game_value(id, v);
    };
    fill(o->m_ValueField, o->m_Value);
    (o->m_ValueField == EDITOR_SETTING_OBJECTIVE_VALUE_1 ? s.m_ObjectiveFields.m_ShowValue1
                                                         : s.m_ObjectiveFields.m_ShowValue2) = 1;
    // For a type without a year limit the field stays hidden, and the years stored in the park are
    // left as they are.
    if (o->m_Years) {
        fill(EDITOR_SETTING_OBJECTIVE_YEARS, OBJECTIVE_YEARS);
        s.m_ObjectiveFields.m_ShowYears = 1;
    }
}

bool park_flag(uint32_t bit) { return (park().m_Head.m_Flags & bit) != 0; }

void set_park_flag(uint32_t bit, bool on) {
    uint32_t& flags = park().m_Head.m_Flags;
    flags = on ? (flags | bit) : (flags & ~bit);
}

// Switch ids and their park flags.
struct SwitchSpec {
    int m_Id;
    uint32_t m_Flag;
    uint32_t m_Clears;  // turned off when this one is turned on
};

// The two intensity switches clear each other when turned on. Turning one off leaves the other
// alone, so both can be off.
constexpr SwitchSpec SWITCH_SPECS[] = {
    {EDITOR_SETTING_NO_MONEY, PARK_FLAG_NO_MONEY_SCENARIO, 0},
    {EDITOR_SETTING_FORBID_MARKETING, PARK_FLAG_FORBID_MARKETING_CAMPAIGN, 0},
    {EDITOR_SETTING_PREFER_LESS_INTENSE, PARK_FLAG_PREF_LESS_INTENSE_RIDES, PARK_FLAG_PREF_MORE_INTENSE_RIDES},
    {EDITOR_SETTING_PREFER_MORE_INTENSE, PARK_FLAG_PREF_MORE_INTENSE_RIDES, PARK_FLAG_PREF_LESS_INTENSE_RIDES},
    {EDITOR_SETTING_PROTECT_TALL_SCENERY, PARK_FLAG_TALL_SCENERY_PROTECTED, 0},
    {EDITOR_SETTING_FORBID_LANDSCAPE, PARK_FLAG_FORBID_LANDSCAPE_CHANGES, 0},
    {EDITOR_SETTING_FORBID_HIGH_CONSTRUCTION, PARK_FLAG_FORBID_HIGH_CONSTRUCTION, 0},
    {EDITOR_SETTING_HARDER_PARK_RATING, PARK_FLAG_DIFFICULT_PARK_RATING, 0},
    {EDITOR_SETTING_HARDER_GUEST_GENERATION, PARK_FLAG_DIFFICULT_GUEST_GENERATION, 0},
};

// The fee set when charging is chosen; it lies within the 20 to 1000 that
// EDITOR_SETTING_ENTRY_PRICE accepts.
constexpr uint16_t PARK_ENTRY_PRICE_CHARGED = 100;

// Converts typed text into game text of at most `capacity` - 1 bytes.
void player_text(const char* utf8, char* out, size_t capacity) {
    // Null counts as empty text, which the callers then treat by their own rules.
    player_text_to_game_charset(utf8 ? utf8 : "", out, capacity);
}

// ---- Set-up check -------------------------------------------------------------------------------

int16_t trace_paths(int x, int y, int z, int direction, uint8_t flags, bool* foundPath) {
    // m_SearchFlags works both ways: the flags go in before the trace, and the found-path bit is
    // read from it afterwards. The result starts at -1, so a trace that reports nothing counts as
    // failed in editor_check_park_setup, where 0 is the pass.
    PeepPathfindContext& c = g_PeepPathfind;
    c.m_JunctionAllowance = 16;
    c.m_QueueRule = 1;
    c.m_CorridorSteps = 0;
    c.m_SearchFlags = flags;
    int16_t result = -1;
    footpath_trace_from_entrance(x, y, z, direction, 0, &result);
    *foundPath = (c.m_SearchFlags & PATHFIND_FLAG_TRACE_FOUND_PATH) != 0;
    return result;
}

EditorEntranceTrace s_Trace = trace_paths;

// ---- Scenario texts -----------------------------------------------------------------------------

void to_display(const char* game, char* out, size_t capacity) { game_charset_to_utf8(game, out, capacity); }

}  // namespace

// Null brings back trace_paths, so s_Trace can be called without a test.
void editor_set_entrance_trace(EditorEntranceTrace trace) { s_Trace = trace ? trace : trace_paths; }

// ---- Settings -----------------------------------------------------------------------------------

int editor_adjust_value(int id, int32_t value) {
    editor_begin_call();
    int32_t minimum = 0;
    int32_t maximum = 0;
    uint16_t tooHigh = TEXT_VALUE_TOO_HIGH;
    uint16_t tooLow = TEXT_VALUE_TOO_LOW;
    // A value past a limit is not dropped: the limit is stored and the matching text reported.
    // Cash of 120000 stores 100000 with TEXT_INITIAL_CASH_TOO_HIGH.
    if (const FieldSpec* f = field_spec(id)) {
        minimum = f->m_Minimum;
        maximum = f->m_Maximum;
        tooHigh = f->m_TooHigh;
        tooLow = f->m_TooLow;
    } else if (id >= EDITOR_SETTING_OBJECTIVE_VALUE_1 && id <= EDITOR_SETTING_OBJECTIVE_YEARS) {
        // Objective limits are whatever fill_objective_fields left for the current type, so it has
        // to run after a change of type. The range test above needs the three objective ids to be
        // consecutive.
        const ValueRange& r = st().m_Fields[id];
        if (r.m_Maximum == 0)  // the current objective shows no such field
            return 1;
        minimum = r.m_Minimum;
        maximum = r.m_Maximum;
    } else {
        engine_log("Editor handle Editor_Adjust_Value");
        return 1;
    }
    if (value > maximum) {
        set_game_value(id, maximum);
        editor_fail(tooHigh, STRING_ID_NONE);
    } else if (value < minimum) {
        set_game_value(id, minimum);
        editor_fail(tooLow, STRING_ID_NONE);
    } else {
        set_game_value(id, value);
    }
    // Read back from the park, so the field shows the limited number and not the one entered.
    // Other fields are not refreshed here: a maximum loan raised along with the loan shows after
    // the next sync_game_flags_to_hud.
    st().m_Fields[id].m_Current = game_value(id);
    return editor_valid();
}

int editor_adjust_bool(int id, bool on) {
    editor_begin_call();
    // Accepted without any change, and kept out of the log for unknown ids below.
    if (id == EDITOR_SETTING_BRAND)
        return 1;
    for (const SwitchSpec& s : SWITCH_SPECS) {
        if (s.m_Id != id)
            continue;
        set_park_flag(s.m_Flag, on);
        if (on && s.m_Clears)
            set_park_flag(s.m_Clears, false);
        return 1;
    }
    engine_log("Editor handle Editor_Adjust_BOOL");
    return 1;
}

int editor_adjust_menu_option(int id, int entry) {
    editor_begin_call();
    EditorState& s = st();
    switch (id) {
    case EDITOR_SETTING_ENTRY_TYPE:
        // Entry 0 is free entry, matching the order in editor_fill_options_lists. Flag and fee
        // change together, so a free park keeps no old price.
        set_park_flag(PARK_FLAG_FREE_PARK_ENTRY, entry == 0);
        park().m_Head.m_EntranceFee = entry == 0 ? 0 : PARK_ENTRY_PRICE_CHARGED;
        return 1;
    case EDITOR_SETTING_OBJECTIVE:
        // entry is a position in the filled list, not a type. With money in play, entry 4 is type
        // 7 if entry is free; if it is charged, that row is left out and entry 4 is type 6.
        if (entry < 0 || entry >= s.m_ObjectiveTypes.m_Count)
            return 1;
        park().m_ObjectiveType = uint8_t(s.m_ObjectiveTypes.m_Entries[entry].m_Value);
        s.m_ObjectiveTypes.m_Selected = uint8_t(entry);
        fill_objective_fields();
        return 1;
    case EDITOR_SETTING_CLIMATE:
        // An entry outside the list is ignored, and the call still returns 1.
        if (entry >= 0 && entry < 4)
            park().m_Climate.m_Type = uint8_t(entry);
        return 1;
    case EDITOR_SETTING_GROUP:
        if (entry >= 0 && entry <= EDITOR_SCENARIO_CATEGORY_OTHER)
            g_EditorSession.m_Category = uint8_t(entry);
        return 1;
    default: engine_log("Editor handle Editor_Adjust_MenuOption"); return 1;
    }
}

int editor_adjust_string(int id, const char* utf8) {
    editor_begin_call();
    ParkState& p = park();
    switch (id) {
    case EDITOR_SETTING_DESCRIPTION: player_text(utf8, p.m_ScenarioDetails, sizeof p.m_ScenarioDetails); break;
    case EDITOR_SETTING_SCENARIO_NAME: {
        char name[PARK_SCENARIO_NAME_BYTES];
        player_text(utf8, name, sizeof name);
        // The scenario is not left nameless: an empty name becomes this one, unlike an empty park
        // name, which is refused.
        if (!name[0])
            string_copy_bounded(name, "New Scenario", sizeof name);
        string_copy_bounded(p.m_ScenarioName, name, sizeof p.m_ScenarioName);
        // A default name is not taken over as the file name, so a file name set earlier stays.
        if (!editor_is_default_scenario_name(name))
            editor_set_park_file_name(name);
        break;
    }
    case EDITOR_SETTING_PARK_NAME: {
        char name[32];
        player_text(utf8, name, sizeof name);
        if (!name[0]) {
            editor_fail(STRING_PARK_NAME_EMPTY, STRING_ID_NONE);
            return 0;
        }
        // Both park name failures return 0 at once and so skip the rebuilding of the objective
        // lists at the end.
        if (!park_set_name(name)) {
            editor_fail(STRING_PARK_NAME_REFUSED, STRING_ID_NONE);
            return 0;
        }
        break;
    }
    default: engine_log("Editor handle Editor_Adjust_String"); return 1;
    }
    editor_fill_objective_lists();
    return 1;
}

// ---- Lists --------------------------------------------------------------------------------------

void editor_fill_objective_lists() {
    // Can change the park's objective as well as the menu. The rows follow the money and entry
    // flags as they are now, so the menu is as current as its last run.
    EditorState& s = st();
    ParkState& p = park();
    dropdown_list_reset(s.m_ObjectiveTypes);
    const bool noMoney = park_flag(PARK_FLAG_NO_MONEY_SCENARIO);
    const ObjectiveChoice* choices = noMoney ? OBJECTIVES_WITHOUT_MONEY : OBJECTIVES_WITH_MONEY;
    const int count = noMoney ? int(std::size(OBJECTIVES_WITHOUT_MONEY)) : int(std::size(OBJECTIVES_WITH_MONEY));
    bool offered = false;
    for (int i = 0; i < count; ++i) {
        if (choices[i].m_NeedsFreeEntry && !park_flag(PARK_FLAG_FREE_PARK_ENTRY))
            continue;
        dropdown_list_add_string_id(s.m_ObjectiveTypes, choices[i].m_Text, choices[i].m_Type);
        offered = offered || choices[i].m_Type == p.m_ObjectiveType;
    }
    // The type has to match a row for the selection below. Type 7 falls back to type 1 once entry
    // is charged, and type 10 falls back to type 6 once money is off. The number is set too, since
    // an old 600 would pass the range check in fill_objective_fields and stay.
    if (!offered) {
        if (noMoney) {
            p.m_ObjectiveType = 6;
            p.m_ObjectiveGuests = 2000;
        } else {
            p.m_ObjectiveType = 1;
            p.m_ObjectiveGuests = 1500;
            p.m_ObjectiveYears = 3;
        }
    }
    // Selection and fields both depend on the final type, so they come after the fallback.
    dropdown_list_select_value(s.m_ObjectiveTypes, p.m_ObjectiveType);
    fill_objective_fields();
}

void editor_fill_options_lists() {
    EditorState& s = st();
    const ParkState& p = park();
    editor_fill_objective_lists();
    dropdown_list_reset(s.m_Climates);
    // Counts on four consecutive text ids in the order of the climate types. The categories below
    // are built the same way, from their own first text.
    for (int i = 0; i < 4; ++i)
        dropdown_list_add_string_id(s.m_Climates, uint16_t(TEXT_CLIMATE + i), i);
    dropdown_list_select_value(s.m_Climates, p.m_Climate.m_Type);
    dropdown_list_reset(s.m_Categories);
    for (int i = 0; i <= EDITOR_SCENARIO_CATEGORY_OTHER; ++i)
        dropdown_list_add_string_id(s.m_Categories, uint16_t(TEXT_SCENARIO_CATEGORY + i), i);
    dropdown_list_select_value(s.m_Categories, g_EditorSession.m_Category);
    dropdown_list_reset(s.m_EntryChoice);
    dropdown_list_add_string_id(s.m_EntryChoice, TEXT_ENTRY_FREE_RIDES_CHARGE, 0);
    dropdown_list_add_string_id(s.m_EntryChoice, TEXT_ENTRY_CHARGE_RIDES_FREE, 1);
    dropdown_list_select_value(s.m_EntryChoice, park_flag(PARK_FLAG_FREE_PARK_ENTRY) ? 0 : 1);

    EditorScenarioTexts& t = s.m_Texts;
    t = {};
    char name[PARK_SCENARIO_NAME_BYTES];
    char parkName[128];
    char details[PARK_SCENARIO_DETAILS_BYTES];
    // All three texts come from a loaded scenario text, or else all three from the park, which
    // m_FromPark records.
    if (!scenario_text_get_loaded(name, sizeof name, parkName, sizeof parkName, details, sizeof details)) {
        string_copy_bounded(name, p.m_ScenarioName, sizeof name);
        get_string(p.m_Head.m_NameId, parkName, sizeof parkName);
        string_copy_bounded(details, p.m_ScenarioDetails, sizeof details);
        t.m_FromPark[0] = t.m_FromPark[1] = t.m_FromPark[2] = 1;
    }
    to_display(name, t.m_Name, sizeof t.m_Name);
    // The park's name goes into m_Details, and the scenario details go into m_Description.
    to_display(parkName, t.m_Details, sizeof t.m_Details);
    to_display(details, t.m_Description, sizeof t.m_Description);
}

// Writes a loaded scenario text into the park itself, whereas editor_fill_options_lists fills
// display copies and leaves the park's own texts alone.
void editor_fill_scenario_details() {
    ParkState& p = park();
    EditorSession& e = g_EditorSession;
    // 255 stands for no scenario text object. It is set first, so it remains when nothing is
    // loaded or slot 0 has no header, and editor_name_scenario_after_file tests for it.
    e.m_HeaderSlot = 255;
    std::memset(e.m_Header, 0, sizeof e.m_Header);
    char parkName[32];
    if (scenario_text_get_loaded(p.m_ScenarioName, sizeof p.m_ScenarioName, parkName, sizeof parkName,
                                 p.m_ScenarioDetails, sizeof p.m_ScenarioDetails)) {
        if (const ObjectHeader* h = plugin_slot_header(OBJECT_TYPE_SCENARIO_TEXT, 0)) {
            object_header_encode(*h, e.m_Header);
            e.m_HeaderSlot = 0;
        }
    }
    // Makes sure the name ends within its array before the code below reads it as a string.
    p.m_ScenarioName[sizeof p.m_ScenarioName - 1] = 0;
    // A scenario without a name takes the park's name, which can then become the file name too.
    if (!p.m_ScenarioName[0])
        get_string(p.m_Head.m_NameId, p.m_ScenarioName, sizeof p.m_ScenarioName);
    if (!editor_is_default_scenario_name(p.m_ScenarioName))
        editor_set_park_file_name(p.m_ScenarioName);
    editor_save_objective();
    // Type 6 also marks the park as open; for other types the flag stays as it was.
    if (p.m_ObjectiveType == 6)
        p.m_Head.m_Flags |= PARK_FLAG_OPEN;
}

void editor_name_scenario_after_file(const char* fileName) {
    ParkState& p = park();
    // A name of its own (the author's or a scenario text object's) stays.
    if (fileName == nullptr || g_EditorSession.m_HeaderSlot != 255 ||
        !editor_is_default_scenario_name(p.m_ScenarioName))
        return;
    char base[64];
    park_file_base_name(base, fileName);
    char name[PARK_SCENARIO_NAME_BYTES];
    player_text(base, name, sizeof name);
    // A file name that converts to nothing leaves the default name in place.
    if (name[0] != 0)
        string_copy_bounded(p.m_ScenarioName, name, sizeof p.m_ScenarioName);
}

const DropdownList& editor_objective_list() { return st().m_ObjectiveTypes; }
const DropdownList& editor_climate_list() { return st().m_Climates; }
const DropdownList& editor_category_list() { return st().m_Categories; }
const DropdownList& editor_entry_choice_list() { return st().m_EntryChoice; }
const EditorObjectiveFields& editor_objective_fields() { return st().m_ObjectiveFields; }
const EditorScenarioTexts& editor_scenario_texts() { return st().m_Texts; }

const ValueRange& editor_field(int id) {
    // Returned for ids outside the array. Its maximum of 0 reads as a field that is not shown, so
    // callers get a valid reference for any id.
    static const ValueRange s_None{};
    return id >= 0 && id < EDITOR_FIELD_COUNT ? st().m_Fields[id] : s_None;
}

// ---- Set-up check -------------------------------------------------------------------------------

int editor_check_park_setup(uint16_t* reason) {
    // Takes the text when the caller passes null, so the checks can write to out either way. The
    // first failed check decides the text, and on success the caller's reason is not written.
    uint16_t none = STRING_ID_NONE;
    uint16_t& out = reason ? *reason : none;
    if (park_count_owned_land() == 0) {
        out = TEXT_NO_PARK_LAND;
        return 0;
    }
    int entrances = 0;
    for (const ParkEntrance& e : park().m_Head.m_Entrances) {
        if (e.m_X == PARK_ENTRANCE_NONE)
            continue;
        ++entrances;
        // The trace runs opposite to the entrance's own direction: direction 1 is traced as 3.
        const int direction = (e.m_Direction & 3) ^ 2;
        bool found = false;
        // Any result but 0 fails the check. found then tells a path that leads out of the park
        // from an entrance with no connection.
        if (s_Trace(e.m_X, e.m_Y, e.m_Z / 8, direction, 0, &found) != 0) {
            out = found ? TEXT_ENTRANCE_PATH_LEADS_OUT : TEXT_ENTRANCE_NOT_CONNECTED;
            return 0;
        }
        // Its result is ignored, so this trace is run for its effect. It follows a passed check,
        // so a failing entrance does not get it, but the entrances before that one in the array
        // already have.
        s_Trace(e.m_X, e.m_Y, e.m_Z / 8, direction, PATHFIND_FLAG_TRACE_CLEAR_OWNERSHIP, &found);
    }
    if (entrances == 0) {
        out = TEXT_NO_PARK_ENTRANCE;
        return 0;
    }
    // One of the two spawn points is enough.
    if (!map_spawn_point_exists(0) && !map_spawn_point_exists(1)) {
        out = TEXT_NO_GUEST_ARRIVAL_POINT;
        return 0;
    }
    return 1;
}

// ---- HUD copy -----------------------------------------------------------------------------------

void sync_game_flags_to_hud() {
    // Ranges are refreshed from the park first and then copied into the HUD record as a block, so
    // changes made outside the adjust functions are picked up as well.
    EditorState& s = st();
    EditorHudRecord& h = s.m_Hud;
    h.m_Stage = editor_stage();
    // In the scenario editor a park counts as in use once at least one sprite slot is taken, or
    // when it carries the converted flag.
    h.m_ParkInUse = (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR) &&
                    (sprite_free_count() < SPRITE_SLOT_COUNT || park_flag(PARK_FLAG_CONVERTED));
    if (h.m_Stage == EDITOR_STAGE_OBJECT_SELECTION && plugin_selection_active())
        plugin_selection_fill_counts();
    h.m_MapSize = uint16_t(map_get_size());
    // Ids without a row in SWITCH_SPECS stay 0 in the record.
    std::memset(h.m_Switches, 0, sizeof h.m_Switches);
    for (const SwitchSpec& sw : SWITCH_SPECS)
        h.m_Switches[sw.m_Id] = park_flag(sw.m_Flag) ? 1 : 0;
    h.m_EntryChoice = park_flag(PARK_FLAG_FREE_PARK_ENTRY) ? 0 : 1;
    dropdown_list_select_value(s.m_EntryChoice, h.m_EntryChoice);
    h.m_NoCrashNews = park_flag(PARK_FLAG_NO_CRASH_NEWS) ? 1 : 0;
    for (const FieldSpec& f : FIELD_SPECS)
        value_range_init(s.m_Fields[f.m_Id], f.m_Minimum, f.m_Maximum, game_value(f.m_Id), f.m_Step);
    // Just the current number is refreshed here, because the limits belong to
    // fill_objective_fields. Hidden fields, with a maximum of 0, stay zeroed.
    for (int id : {int(EDITOR_SETTING_OBJECTIVE_VALUE_1), int(EDITOR_SETTING_OBJECTIVE_VALUE_2),
                   int(EDITOR_SETTING_OBJECTIVE_YEARS)})
        if (s.m_Fields[id].m_Maximum != 0)
            s.m_Fields[id].m_Current = game_value(id);
    std::memcpy(h.m_Fields, s.m_Fields, sizeof h.m_Fields);
    // Changed after the copy, so m_Fields keeps the minimum of 40 and the record alone shows 20.
    h.m_Fields[EDITOR_SETTING_GUEST_HUNGER].m_Minimum = HUD_SHOWN_MINIMUM_HUNGER_THIRST;
    h.m_Fields[EDITOR_SETTING_GUEST_THIRST].m_Minimum = HUD_SHOWN_MINIMUM_HUNGER_THIRST;
}

const EditorHudRecord& editor_hud_record() { return st().m_Hud; }
