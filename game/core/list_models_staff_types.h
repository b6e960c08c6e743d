#pragma once
// The staff list's records: the rows of one staff type the staff list window reads.
#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/core/locator_preview_types.h"
#include "game/core/locator_types.h"

constexpr int STAFF_LIST_ROWS = 32;
constexpr int STAFF_LIST_MAX = 200;  // the park holds at most 200 staff
constexpr int STAFF_LIST_TEXT_BYTES = 64;
constexpr int STAFF_LIST_ERROR_BYTES = 128;
constexpr uint8_t STAFF_LIST_CLOSED = 255;
constexpr uint8_t STAFF_LIST_NO_UNIFORM = 255;

// Row flags: handymen's orders in bits 0 to 3, mechanics' in 4 and 5, a patrol area, refilled.
enum : uint16_t {
    STAFF_ROW_HANDYMAN_ORDERS = 0x000F,
    STAFF_ROW_MECHANIC_ORDERS = 0x0030,
    STAFF_ROW_PATROL = 0x0040,
    STAFF_ROW_REFILLED = 0x8000,
};

struct StaffListRow {
    char m_Name[STAFF_LIST_TEXT_BYTES];    // display text
    char m_Action[STAFF_LIST_TEXT_BYTES];  // the status line, display text
    uint16_t m_Sprite;
    uint16_t m_Flags;
    uint8_t m_Costume;  // entertainers: sprite set - 4
};

struct StaffListModel {
    ObjectPreviewRecord m_TabImages[4];  // handyman, mechanic, security guard, entertainer
    uint8_t m_ListChanged;
    uint8_t m_RowsChanged;
    uint8_t m_StaffType;      // 0 to 3; STAFF_LIST_CLOSED
    uint8_t m_UniformColour;  // STAFF_LIST_NO_UNIFORM for entertainers
    uint32_t m_Wage;
    int32_t m_Count;
    uint32_t m_Hash;
    uint8_t m_Hired;
    Locator m_HiredStaff;  // x 0x8000: not on the map yet
    uint8_t m_HireFailed;
    char m_HireError[STAFF_LIST_ERROR_BYTES];  // always terminated
    int32_t m_RowCount;
    StaffListRow m_Rows[STAFF_LIST_ROWS];
    uint16_t m_Listed[STAFF_LIST_MAX];
};
