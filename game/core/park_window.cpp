// The record of the HUD's park window and the changes the window sends back.
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/date.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/park_internal.h"
#include "game/peeps/staff.h"
#include "text_ids.h"  // generated from resources/text/english.txt

using namespace park_detail;

namespace {

// Keeps one static record that the park window reads, rebuilds it from the park's state on request
// and applies the changes the window sends back. Opening and closing both reset the whole record,
// and opening then marks it open; filling overwrites it in place and hands back the same pointer.
// Texts pass through the game's formatter and then become UTF-8. The adjust functions pick their
// action by a numeric id and return 0 or the id of a refusal text.
constexpr uint16_t STRING_OBJECTIVE_FIRST = TEXT_OBJECTIVE;
constexpr uint16_t STRING_PARK_OPEN_STATE = TEXT_PARK_OPEN_STATE;  // + open
constexpr uint16_t STRING_AWARD_TEXT = TEXT_AWARD;
constexpr int32_t AWARD_IMAGE_FIRST = 5504;
constexpr int32_t FEE_MAXIMUM = 1000;
constexpr int32_t FEE_STEP = 10;
constexpr int LAST_OBJECTIVE_TEXT_TYPE = 11;

// Each adjust function knows only the ids of its own kind: 2 is handled by park_window_adjust_bool
// and refused by the other two.
enum : int {
    PARK_WINDOW_STRING_NAME = 1,
    PARK_WINDOW_VALUE_RECORD = 0,
    PARK_WINDOW_VALUE_FEE = 3,
    PARK_WINDOW_BOOL_OPEN = 2,
};

// The single instance behind every pointer that park_window_open and park_window_fill return, so
// callers see its contents change and must not free it.
ParkWindowRecord s_Window;

void format_utf8(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    char text[512];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

// Types beyond the last with a text of their own are checked like type 9.
uint16_t objective_text_id(uint8_t type) {
    // Type 11 gives TEXT_OBJECTIVE + 11, while type 12 gives TEXT_OBJECTIVE + 9, so a high type
    // cannot run past the objective texts.
    return uint16_t(STRING_OBJECTIVE_FIRST + (type <= LAST_OBJECTIVE_TEXT_TYPE ? type : 9));
}

}  // namespace

ParkWindowRecord* park_window_open() {
    // This also clears m_Filled, so the next fill starts with zeroed pages.
    s_Window = ParkWindowRecord{};
    s_Window.m_Open = 1;
    return &s_Window;
}

ParkWindowRecord* park_window_fill() {
    ParkWindowRecord& w = s_Window;
    const ParkState& p = park();
    // The pages are zeroed only on the first fill after a reset; later fills leave them as they
    // are.
    if (!w.m_Filled) {
        std::memset(w.m_Pages, 0, sizeof(w.m_Pages));
        w.m_Filled = 1;
    }
    // Read on every fill: the record outlives the park it was first filled for (a park loaded
    // since has its own entry rule, money mode and description).
    w.m_RatingHistory = p.m_Histories.m_Rating;
    // Both histories are stored as pointers, not copied, so the record does not own them.
    w.m_GuestHistory = p.m_Histories.m_Guests;
    w.m_CanOpen = money_disabled() ? 0 : 1;
    const bool free = (p.m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY) != 0;
    w.m_FeeMinimum = 0;
    // With free entry the range shrinks to 0 to 0 with step 0; otherwise it is 0 to 1000 in steps
    // of 10.
    w.m_FeeMaximum = free ? 0 : FEE_MAXIMUM;
    w.m_FeeStep = free ? 0 : FEE_STEP;
    // One byte longer than the park's field, so a description that fills the field completely
    // still ends in a zero.
    char details[PARK_SCENARIO_DETAILS_BYTES + 1];
    std::memcpy(details, p.m_ScenarioDetails, PARK_SCENARIO_DETAILS_BYTES);
    details[PARK_SCENARIO_DETAILS_BYTES] = 0;
    game_charset_to_utf8(details, w.m_ScenarioDetails, sizeof(w.m_ScenarioDetails));

    GameTextArgs args{};
    game_text_args_set_u16(args, 0, p.m_ObjectiveGuests);
    // The arguments are packed by byte offset: guests at 0, this value at 2, money at 4. An
    // objective of 3 years gives 3 * 8 - 1 = 23.
    game_text_args_set_u16(args, 2, uint16_t(p.m_ObjectiveYears * 8 - 1));
    game_text_args_set_u32(args, 4, uint32_t(p.m_ObjectiveMoney));
    format_utf8(objective_text_id(p.m_ObjectiveType), &args, w.m_ObjectiveText, sizeof(w.m_ObjectiveText));

    int day = 0;
    int month = 0;
    int year = 0;
    date_get(&day, &month, &year);
    w.m_Day = day;
    w.m_Month = month;
    w.m_Year = year;

    // A fresh block keeps the objective's numbers out of the park name.
    GameTextArgs nameArgs{};
    game_text_args_set_u16(nameArgs, 0, p.m_Head.m_NameArg0);
    game_text_args_set_u16(nameArgs, 2, p.m_Head.m_NameArg1);
    format_utf8(p.m_Head.m_NameId, &nameArgs, w.m_ParkName, sizeof(w.m_ParkName));
    w.m_IsOpen = (p.m_Head.m_Flags & PARK_FLAG_OPEN) ? 1 : 0;
    // m_IsOpen must be set by now: its 0 or 1 picks one of two neighbouring texts.
    format_utf8(uint16_t(STRING_PARK_OPEN_STATE + w.m_IsOpen), nullptr, w.m_OpenText, sizeof(w.m_OpenText));

    w.m_Rating = p.m_ParkRating;
    w.m_Guests = p.m_GuestsInPark;
    w.m_Trend = p.m_Values.m_GuestTrend;
    w.m_EntranceFee = p.m_Head.m_EntranceFee;
    w.m_OwnedLandTimes10 = p.m_Values.m_OwnedLandTiles * 10;
    w.m_OwnedLandTimes110 = p.m_Values.m_OwnedLandTiles * 110;
    w.m_Outcome = p.m_ObjectiveOutcome;
    // Any outcome other than in progress or failed counts as completed.
    w.m_Completed = (p.m_ObjectiveOutcome != OBJECTIVE_IN_PROGRESS && p.m_ObjectiveOutcome != OBJECTIVE_FAILED) ? 1 : 0;
    w.m_WinnerNameWanted = (p.m_Head.m_Flags & PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT) ? 1 : 0;
    w.m_TotalAdmissions = p.m_Admissions.m_EnteredTotal;
    w.m_AdmissionIncome = int32_t(p.m_Admissions.m_Income);
    w.m_StaffCount = staff_count();
    int rides = 0;
    for_each_used_ride([&](const Ride&, int) { ++rides; });
    w.m_RideCount = rides;

    w.m_AwardCount = 0;
    for (const ParkAward& award : p.m_Awards) {
        // Skipped slots leave no gap, because m_AwardCount is also the next output index. Entries
        // past the count may still hold an earlier fill's awards.
        if (award.m_Months == 0 || award.m_Type >= PARK_AWARD_TYPE_COUNT)
            continue;
        ParkWindowAward& out = w.m_Awards[w.m_AwardCount++];
        out.m_Type = award.m_Type;
        out.m_Image = AWARD_IMAGE_FIRST + award.m_Type;
        format_utf8(uint16_t(STRING_AWARD_TEXT + award.m_Type), nullptr, out.m_Text, sizeof(out.m_Text));
    }
    return &w;
}

void park_window_close() { s_Window = ParkWindowRecord{}; }

uint16_t park_window_adjust_string(int id, const char* text) {
    if (id != PARK_WINDOW_STRING_NAME) {
        engine_log("PARKWINDOWADJUST_STRING no handler for id %d", id);
        return STRING_PARK_NAME_REFUSED;
    }
    char name[64];
    player_text_to_game_charset(text ? text : "", name, sizeof(name));
    // The test is on the converted name, and a null text has been turned into an empty one, so
    // both end here.
    if (name[0] == 0)
        return STRING_PARK_NAME_EMPTY;
    return park_set_name(name) ? 0 : STRING_PARK_NAME_REFUSED;
}

uint16_t park_window_adjust_value(int id, int32_t value) {
    switch (id) {
    case PARK_WINDOW_VALUE_RECORD: s_Window.m_AdjustedValue = value; return 0;
    case PARK_WINDOW_VALUE_FEE:
        // Clamped to the 16-bit field, where a plain cast would wrap: 70000 is stored as 65535,
        // not 4464.
        park().m_Head.m_EntranceFee = uint16_t(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value);
        return 0;
    default: engine_log("PARKWINDOWADJUST_VALUE no handler for id %d", id); return STRING_PARK_NAME_REFUSED;
    }
}

uint16_t park_window_adjust_bool(int id, bool on) {
    if (id != PARK_WINDOW_BOOL_OPEN) {
        engine_log("PARKWINDOWADJUST_BOOLU8 no handler for id %d", id);
        return STRING_PARK_NAME_REFUSED;
    }
    // The same condition that makes park_window_fill clear m_CanOpen. The call is logged and
    // dropped, yet returns 0.
    if (money_disabled()) {
        engine_log("GUI shouldn't have allowed the call");
        return 0;
    }
    // The record is not touched here; m_IsOpen and its text follow the park's flag at the next
    // fill.
    game_command_issue(GAME_COMMAND_PARK_CONTROL, 0, 0, GAME_COMMAND_FLAG_APPLY, 0, on ? 1 : 0);
    return 0;
}
