// The editor record's objective part: the objective, its rows, climate, names and group.
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_text.h"

namespace {

enum : int { FIELD_VALUE_A = 22, FIELD_VALUE_B = 23, FIELD_DATE = 24 };
// The objective types whose first field is a ride length and whose second an excitement rating;
// the others count guests and money.
constexpr uint8_t OBJECTIVE_LONG_COASTERS = 8;
constexpr uint8_t OBJECTIVE_FINISH_COASTERS = 9;

// A text the scenario took from the park stays editable and is read live, so an edit shows at
// once; one from the scenario's text object is fixed and comes from the stage's copy.
void fill_text(char* out, size_t capacity, uint8_t* editable, bool fromPark, const char* gameText, const char* fixed) {
    *editable = fromPark ? 1 : 0;
    if (fromPark) {
        game_charset_to_utf8(gameText, out, capacity);
        return;
    }
    // Cut on a character: never inside a UTF-8 sequence.
    size_t n = std::strlen(fixed);
    if (n >= capacity) {
        n = capacity - 1;
        while (n > 0 && (uint8_t(fixed[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(out, fixed, n);
    out[n] = 0;
}

}  // namespace

void editor_record_fill_objective(EditorStateRecord& record) {
    const ParkState& park = g_GameState.m_Park;
    record.m_ObjectiveList = editor_objective_list();
    record.m_ClimateList = editor_climate_list();
    record.m_ScenarioGroupList = editor_category_list();
    // The lists are made when the stage opens; what is chosen since is the park's.
    dropdown_list_select_value(record.m_ObjectiveList, park.m_ObjectiveType);
    dropdown_list_select_value(record.m_ClimateList, park.m_Climate.m_Type);
    dropdown_list_select_value(record.m_ScenarioGroupList, editor_scenario_category());

    const EditorObjectiveFields& shown = editor_objective_fields();
    const uint8_t type = park.m_ObjectiveType;
    std::memset(record.m_ObjectiveUses, 0, sizeof record.m_ObjectiveUses);
    if (shown.m_ShowValue1)
        record.m_ObjectiveUses[type == OBJECTIVE_LONG_COASTERS ? EDITOR_OBJECTIVE_USES_LENGTH
                                                               : EDITOR_OBJECTIVE_USES_GUESTS] = 1;
    if (shown.m_ShowValue2)
        record.m_ObjectiveUses[type == OBJECTIVE_FINISH_COASTERS ? EDITOR_OBJECTIVE_USES_EXCITEMENT
                                                                 : EDITOR_OBJECTIVE_USES_MONEY] = 1;
    if (shown.m_ShowYears)
        record.m_ObjectiveUses[EDITOR_OBJECTIVE_USES_DATE] = 1;
    const EditorHudRecord& hud = editor_hud_record();
    record.m_ObjectiveValueA = hud.m_Fields[FIELD_VALUE_A];
    record.m_ObjectiveValueB = hud.m_Fields[FIELD_VALUE_B];
    record.m_ObjectiveDate = hud.m_Fields[FIELD_DATE];

    const EditorScenarioTexts& texts = editor_scenario_texts();
    char parkName[256];
    get_string(park.m_Head.m_NameId, parkName, sizeof parkName);
    fill_text(record.m_ScenarioName, sizeof record.m_ScenarioName, &record.m_ScenarioNameEditable,
              texts.m_FromPark[0] != 0, park.m_ScenarioName, texts.m_Name);
    fill_text(record.m_ParkName, sizeof record.m_ParkName, &record.m_ParkNameEditable, texts.m_FromPark[1] != 0,
              parkName, texts.m_Details);
    fill_text(record.m_ScenarioDetails, sizeof record.m_ScenarioDetails, &record.m_ScenarioDetailsEditable,
              texts.m_FromPark[2] != 0, park.m_ScenarioDetails, texts.m_Description);

    // The game has no brand mark for a park: the toggle is never offered.
    record.m_BrandPark = 0;
    record.m_BrandToggleShown = 0;
}
