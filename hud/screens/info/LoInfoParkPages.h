#pragma once
// What the park window's pages 1 to 6 keep between frames, where they put their widgets in the
// window's widget table, and the bounds they put on the game's award list.

#include <cstdint>

#include "hud/screens/info/InfoWindowCommon.h"

// Slots of the page widgets (the window's table, 18 to 71; 17 is never a page's).
enum ParkPageSlot : int {
    // Label/value rows: row k's label at PARK_SLOT_ROW + 2k, its value one after.
    PARK_SLOT_ROW = 18,
    PARK_SLOT_ROWS = 4,
    // Graph pages.
    PARK_SLOT_GRAPH_PANEL = 26,
    PARK_SLOT_GRAPH = 27,
    // Admissions: the price row.
    PARK_SLOT_PRICE_LABEL = 26,
    PARK_SLOT_PRICE_VALUE = 27,
    PARK_SLOT_PRICE_MINUS = 28,
    PARK_SLOT_PRICE_PLUS = 29,
    PARK_SLOT_PRICE_BOX = 30,  // the value's box
    // Awards: four icons, then four texts.
    PARK_SLOT_AWARD_ICON = 26,
    PARK_SLOT_AWARD_TEXT = 30,
    // Objective, top to bottom.
    PARK_SLOT_DESCRIPTION = 18,
    PARK_SLOT_OBJECTIVE_HEADING = 19,
    PARK_SLOT_OBJECTIVE = 20,
    PARK_SLOT_OUTCOME_HEADING = 21,
    PARK_SLOT_ACHIEVED = 22,
    PARK_SLOT_NAME_PROMPT = 23,
    PARK_SLOT_ENTER_NAME = 24,
    // The month labels' container hangs from the graph but is released as a page widget.
    PARK_SLOT_GRAPH_LABELS = 71,
};

constexpr int PARK_AWARD_ROWS = 4;
constexpr int PARK_AWARD_REGION_FIRST = 176;
constexpr int PARK_AWARD_KINDS = 17;

// The graph pages' scale and the admission price's held button.
struct ParkPageState {
    float m_GraphLabelStep = 0.0f;
    float m_GraphVerticalPad = 0.0f;
    float m_GraphRange[2] = {0.0f, 0.0f};
    int m_GraphLabelCount = 0;
    InfoHoldRepeat m_Price;
};

// The award rows shown for the game's count: 0 to PARK_AWARD_ROWS.
int park_award_rows(int count);
// The UI sheet region of an award kind, or -1 when the sheet (of `regionCount` regions) has none.
int park_award_region(int kind, int regionCount);
