#pragma once
// The park window's record: its pages, the histories, the rating, value and awards.
#include <cstdint>
#include "game/core/park_types.h"

#include "text_ids.h"  // generated from resources/text/english.txt

// ---- Park window --------------------------------------------------------------------------------

constexpr int PARK_WINDOW_PAGE_BYTES = 200;
constexpr int PARK_WINDOW_TEXT_BYTES = 256;

struct ParkWindowAward {
    int32_t m_Type;
    int32_t m_Image;                      // 5504 + type
    char m_Text[PARK_WINDOW_TEXT_BYTES];  // UTF-8
};

struct ParkWindowRecord {
    uint8_t m_Filled;
    uint8_t m_Open;
    uint8_t m_Pages[7][PARK_WINDOW_PAGE_BYTES];
    const uint8_t* m_RatingHistory;
    const uint8_t* m_GuestHistory;
    uint8_t m_CanOpen;  // money not disabled
    int32_t m_FeeMinimum;
    int32_t m_FeeMaximum;
    int32_t m_FeeStep;
    char m_ScenarioDetails[512];  // UTF-8
    char m_ObjectiveText[PARK_WINDOW_TEXT_BYTES];
    int32_t m_Day;
    int32_t m_Month;
    int32_t m_Year;
    char m_ParkName[PARK_WINDOW_TEXT_BYTES];
    uint8_t m_IsOpen;
    char m_OpenText[PARK_WINDOW_TEXT_BYTES];
    int32_t m_Rating;
    int32_t m_Guests;
    int32_t m_Trend;
    int32_t m_EntranceFee;
    int32_t m_OwnedLandTimes10;
    int32_t m_OwnedLandTimes110;
    int32_t m_Outcome;
    uint8_t m_Completed;
    int32_t m_StaffCount;
    int32_t m_RideCount;
    int32_t m_AwardCount;
    ParkWindowAward m_Awards[PARK_AWARD_SLOTS];
    int32_t m_AdjustedValue;  // value id 0 is kept here only
    uint32_t m_TotalAdmissions;
    int32_t m_AdmissionIncome;
    uint8_t m_WinnerNameWanted;  // won, and no winner named yet
};
