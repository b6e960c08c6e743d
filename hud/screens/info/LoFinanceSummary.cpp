// The finance window's summary page (tab 0): income and expenditure by month and category in a
// table that scrolls sideways, the loan with its repay and borrow buttons, cash, park and
// company value, and last month's food profit when the objective asks for it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoFinance.h"

namespace {

constexpr const char* COLUMN_NAME = "FinanceAccountsView%d";
constexpr int NAME_BYTES = 64;
constexpr int TEXT_BYTES = 256;
// Marks a month's figure as missing. It is also a negative number, so it has to be tested before
// any check for a loss.
constexpr int32_t NO_VALUE = INT32_MIN;  // 0x80000000

// The order is the order of m_Values in a month's row: label c and cell c share the same line, so
// a key moved here would name the wrong figures.
constexpr const char* CATEGORY_KEYS[EXPENDITURE_CATEGORY_COUNT] = {
    "HUD_FINANCE_RIDE_CONSTRUCTION",
    "HUD_FINANCE_RIDE_RUNNING_COSTS",
    "HUD_FINANCE_LAND_PURCHASE",
    "HUD_FINANCE_LANDSCAPING",
    "HUD_FINANCE_PARK_ENTRANCE_TICKETS",
    "HUD_FINANCE_RIDE_TICKETS",
    "HUD_FINANCE_SHOP_SALES",
    "HUD_FINANCE_SHOP_STOCK",
    "HUD_FINANCE_FOOD_DRINK_SALES",
    "HUD_FINANCE_FOOD_DRINK_STOCK",
    "HUD_FINANCE_STAFF_WAGES",
    "HUD_FINANCE_MARKETING",
    "HUD_FINANCE_RESEARCH",
    "HUD_FINANCE_LOAN_INTEREST",
};

// Ink for a negative total in the table. Single categories keep the dim ink even when they are
// negative.
constexpr float LOSS[4] = {1.0f, 0.25f, 0.0f, 1.0f};
// Ink for negative cash, darker than LOSS because it stands on the light bottom panel.
constexpr float DEBT[4] = {0.7f, 0.0f, 0.0f, 1.0f};
// The two shades alternate from column to column, so neighbouring months can be told apart.
constexpr float BAND_EVEN[4] = {0.0f, 0.0f, 0.0f, 0.4f};
constexpr float BAND_ODD[4] = {0.0f, 0.0f, 0.0f, 0.2f};
constexpr float VALUE_BOX[4] = {0.95f, 0.9f, 0.85f, 0.9f};  // light under the dark value

constexpr float CELL_SIZE = 0.6f;
constexpr float CELL_MAX_WIDTH = 60.0f;
// Made up of 7 down to the header, 15 rows of 10, the gap of 2 before the total and 7 below it: 7
// + 150 + 2 + 7 = 166. A change to the rows or the gap has to be carried over here.
constexpr float TABLE_HEIGHT = 166.0f;
// 6 more than the table, which leaves a rim of 3 above and below it.
constexpr float TABLE_PANEL_HEIGHT = 172.0f;
constexpr float TABLE_TOP = -4.0f;  // the table's top edge below the body's
// Rows in a column, from the column's top: the header, the 14 categories, the total.
constexpr float HEADER_Y = -7.0f;
constexpr float TOTAL_GAP = 2.0f;
constexpr float BOTTOM_HEIGHT = 36.0f;
// 16 more than without the food row, the same distance that separates the rows in the panel.
constexpr float BOTTOM_HEIGHT_FOOD = 52.0f;

// The rows' height at full size, and the least a short window takes them down to: the
// texts keep their size, only the lines draw closer.
constexpr float ROW_HEIGHT = 10.0f;
// With 15 moving rows this floor saves at most 15 * 2 = 30 of the page's height.
constexpr float ROW_HEIGHT_SHORT = 8.0f;
// The categories and the total move with the row height; the header stays.
constexpr int MOVING_ROWS = EXPENDITURE_CATEGORY_COUNT + 1;
// The top bar's band, which a window's top may reach, and the room kept below its body for
// the bottom bars.
constexpr float TOP_BAR_BAND = 32.0f;
constexpr float ROOM_BELOW_BODY = 34.0f;

// Row 0 is the first category and row 14 the total. At full height row 0 lies at -7 - 10 = -17 and
// row 13 at -147; the total comes out at -157, and callers take TOTAL_GAP off that themselves.
// Labels and cells both use this function, which keeps them in line.
float row_y(float rowHeight, int row) { return HEADER_Y - rowHeight * float(row + 1); }

void set_text(GUIObject* object, const char* shown) {
    if (GUIText* text = GUIText::FromObject(object))
        if (text->GetText() != shown)
            text->SetText(shown);
}

void set_ink(GUIObject* object, const float ink[4]) {
    if (GUIText* text = GUIText::FromObject(object))
        text->SetColorV(ink);
}

// Switches collision off, as these views are there for layout and colour. One that has to answer
// presses switches it on again, as BuildMonthColumn does.
GUIView* make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                   const float colour[4]) {
    GUIView* view = info_make_view(layer, parent, horz, vert, x, y, w, h, colour);
    if (view != nullptr)
        view->SetCanCollide(false);
    return view;
}

// A caption and its value on the light bottom panel, both dark, the value at 0.6; `parts` gets
// them (null where none was made).
void make_dark_pair(GUIText* (&parts)[2], int layer, GUIObject* parent, const char* caption, float y, float width) {
    // Without the templates parts is left untouched, so callers must pass in two nulls. The inks
    // are set afterwards because the pair is wanted dark on the light panel.
    if (g_HudTemplates != nullptr)
        g_HudTemplates->MakeShadowText(parts, layer, parent, caption, 4.0f, y, width, INFO_TEXT_SIZE);
    set_ink(parts[0], SCREEN_INK_DARK);
    if (parts[1] != nullptr) {
        parts[1]->SetColorV(SCREEN_INK_DARK);
        parts[1]->SetCharSize(0.6f, 0.6f);
    }
}

// The repay and borrow buttons' side with the mouse; by touch they are as big as a finger
// needs, and the loan row grows with them.
constexpr float LOAN_BUTTON = 16.0f;

// What the loan row gains over its mouse size. It is 0 when the control side is 16, and 8 for a
// side of 24. The panel height, the rows under the loan and the page height all add it, so they
// have to take it from here.
float loan_row_taller() { return screen_control_side(LOAN_BUTTON) - LOAN_BUTTON; }

// The first of the button's four images is normal, the other three share one.
GUIButtonIcon* make_loan_button(int layer, GUIObject* parent, float x, float y, int frame, int normal, int other) {
    return info_icon_button(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, nullptr, x, y, frame,
                            {normal, other, other, other}, screen_control_side(LOAN_BUTTON));
}

}  // namespace

// "-" for nothing (0 or no value), a loss as it is, a gain with a "+".
void finance_cell_text(char* out, size_t capacity, int32_t value) {
    // With no room for even the terminator, nothing may be written to out.
    if (capacity == 0)
        return;
    // Comes first so that the missing-value mark never reaches format_money as a huge loss.
    if (value == 0 || value == NO_VALUE) {
        std::snprintf(out, capacity, "-");
        return;
    }
    char money[HUD_MONEY_TEXT_BYTES];
    format_money(money, sizeof money, value);
    // Only the plus is added here; a negative amount is passed on as format_money wrote it.
    std::snprintf(out, capacity, value < 0 ? "%s" : "+%s", money);
}

// Makes the page's fixed parts, with the value texts still empty. The month columns and the
// figures come from UpdateSummaryPage, which runs again whenever the page is refreshed.
void LoFinance::BuildSummaryPage() {
    ShowTitle("HUD_FINANCE_FINANCIAL_SUMMARY");
    m_CellCounter = 0;
    m_ColumnCount = 0;
    // Asks the first BuildMonthColumns to scroll to the newest month. These fields have to be set
    // before UpdateTab at the end of this method.
    m_SnapFirst = true;
    m_SnapOnNewMonth = false;
    m_SnapImmediate = true;
    // Decided once per build: it sets the row height, the panel height and whether the food row
    // exists.
    const bool food = m_Data != nullptr && m_Data->m_ObjectiveIsProfit != 0;
    m_RowHeight = SummaryRowHeight(food);
    // The height saved by drawing the rows closer. At a row height of 9 it is 15, and the table,
    // its panel and the window all shrink by that same amount.
    const float shorter = float(MOVING_ROWS) * (ROW_HEIGHT - m_RowHeight);
    const float tableHeight = TABLE_HEIGHT - shorter, panelHeight = TABLE_PANEL_HEIGHT - shorter;
    const float w = m_Width;
    // The label column takes about a third of the width and the table the rest. A width of 320
    // gives about 104.7 for the labels and 209.3 for the table.
    const float f = w / 3.0f - 2.0f;
    const float g = w - f - 6.0f;
    GUIObject* body = m_Frame.m_Body;

    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.SetPanelFrame(13);
        // The centre is chosen so that the panel's top lies at TABLE_TOP + 3 = -1. The table
        // starts 3 lower, at -4, which is the TABLE_TOP the labels are measured from; moving one
        // without the other puts labels and cells out of line.
        m_Widgets[SUMMARY_TABLE_PANEL] = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
            return t.MakePanel(made, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, nullptr, -2.0f - (g + 4.0f) / 2.0f,
                               TABLE_TOP + 3.0f - panelHeight / 2.0f, g + 4.0f, panelHeight);
        });
    }
    // The table is a child of the panel, so without a panel there is none. The update code
    // therefore checks for a missing table.
    if (GUIObject* panel = m_Widgets[SUMMARY_TABLE_PANEL]) {
        if (GUIMultiView* table = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer))) {
            m_Widgets[SUMMARY_TABLE] = table;
            screen_place(table, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -3.0f - tableHeight / 2.0f, g,
                         tableHeight);
            table->SetOrderType(GUIMultiView::ORDER_TOP);
            if (GUIContentView* content = table->GetContentView())
                content->SetColorV(SCREEN_INK_NONE);
            table->AddHorizontalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_BOTTOM, 3.0f, 1.0f);
            table->AddHorizontalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 16.0f,
                                             0.0f, -1.0f);
        }
    }

    // The label column, one row per category in line with the table's cells.
    const float labelX = 4.0f;
    const float tableTop = TABLE_TOP;
    m_Widgets[SUMMARY_HEADER] =
        MakeText(body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, labelX, tableTop + HEADER_Y, INFO_TEXT_SIZE, SCREEN_INK_PALE,
                 GUIText::JUSTIFY_LEFT, GUIText::JUSTIFY_CENTER, hud_text("HUD_FINANCE_EXPENDITURE_INCOME"));
    for (int c = 0; c < EXPENDITURE_CATEGORY_COUNT; ++c)
        m_Widgets[SUMMARY_LABEL + c] =
            MakeText(body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, labelX, tableTop + row_y(m_RowHeight, c), INFO_TEXT_SIZE,
                     SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, GUIText::JUSTIFY_CENTER, hud_text(CATEGORY_KEYS[c]));
    // Justified right against the far edge of the label column, next to the table, and lowered by
    // the same TOTAL_GAP as the total cells.
    m_Widgets[SUMMARY_TOTAL_LABEL] =
        MakeText(body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, labelX + f,
                 tableTop + row_y(m_RowHeight, EXPENDITURE_CATEGORY_COUNT) - TOTAL_GAP, 0.75f, SCREEN_INK_PALE,
                 GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, hud_text("HUD_FINANCE_TOTAL"));
    // Relies on the slots from the header to the total label being consecutive, with the category
    // labels between them.
    for (int slot = SUMMARY_HEADER; slot <= SUMMARY_TOTAL_LABEL; ++slot)
        if (GUIText* label = GUIText::FromObject(m_Widgets[slot]))
            label->SetMaxWidth(true, f);

    // The bottom panel: loan, cash, park and company value.
    const float taller = loan_row_taller();
    const float bottomHeight = (food ? BOTTOM_HEIGHT_FOOD : BOTTOM_HEIGHT) + taller;
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.SetPanelFrame(12);
        t.SetPanelColour(0.6f, 0.55f, 0.5f, 1.0f);
        m_Widgets[SUMMARY_BOTTOM_PANEL] = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
            return t.MakePanel(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, nullptr, 0.0f,
                               bottomHeight / 2.0f + 1.0f, w - 2.0f, bottomHeight);
        });
    }
    GUIObject* bottom = m_Widgets[SUMMARY_BOTTOM_PANEL];
    if (bottom != nullptr) {
        char caption[TEXT_BYTES];
        // The loan row is centred in its taller band and moves by half of what it gains, while the
        // rows under it move by all of it. With 8 gained they stand at -14, -34 and -50.
        const float row1 = -10.0f - taller / 2.0f, row2 = -26.0f - taller, row3 = -42.0f - taller;
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_FINANCE_LOAN"));
        // The bottom panel is light: its captions are dark like its values.
        m_Widgets[SUMMARY_LOAN_LABEL] =
            MakeText(bottom, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 40.0f, row1, 0.6f, SCREEN_INK_DARK,
                     GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, caption);
        m_Widgets[SUMMARY_REPAY] = make_loan_button(m_Layer, bottom, 51.0f, row1, 20, 6, 7);
        // At mouse size the row fits together as follows: the repay button covers 43 to 59, this
        // box 61 to 105, the borrow button 107 to 123, and the interest starts at 126.
        if (GUIView* box =
                make_view(m_Layer, bottom, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 83.0f, row1, 44.0f, 16.0f, VALUE_BOX)) {
            m_Widgets[SUMMARY_LOAN_VALUE] = box;
            m_Widgets[SUMMARY_LOAN_TEXT] =
                MakeText(box, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.6f, SCREEN_INK_DARK,
                         GUIText::JUSTIFY_CENTER, GUIText::JUSTIFY_CENTER, "");
            if (GUIText* text = GUIText::FromObject(m_Widgets[SUMMARY_LOAN_TEXT]))
                text->SetMaxWidth(true, 42.0f);
        }
        m_Widgets[SUMMARY_BORROW] = make_loan_button(m_Layer, bottom, 115.0f, row1, 21, 8, 9);
        m_Widgets[SUMMARY_INTEREST] = MakeText(bottom, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 126.0f, row1, 0.55f,
                                               SCREEN_INK_DARK, GUIText::JUSTIFY_LEFT, GUIText::JUSTIFY_CENTER, "");

        GUIText* parts[2] = {nullptr, nullptr};
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_FINANCE_CASH"));
        make_dark_pair(parts, m_Layer, bottom, caption, row2, w / 2.0f);
        m_Widgets[SUMMARY_CASH_LABEL] = parts[0];
        m_Widgets[SUMMARY_CASH_VALUE] = parts[1];

        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_MAIN_PARK_VALUE"));
        // The caption ends m_ParkValueMaxWidth to the left of the value's right edge. The value is
        // held to that same width below, so the two cannot run into each other.
        m_Widgets[SUMMARY_PARK_VALUE_LABEL] =
            MakeText(bottom, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -4.0f - m_ParkValueMaxWidth, row1, 0.6f, SCREEN_INK_DARK,
                     GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, caption);
        m_Widgets[SUMMARY_PARK_VALUE] = MakeText(bottom, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -4.0f, row1, 0.6f,
                                                 SCREEN_INK_DARK, GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, "");
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_FINANCE_COMPANY_VALUE"));
        m_Widgets[SUMMARY_COMPANY_VALUE_LABEL] =
            MakeText(bottom, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -4.0f - m_ParkValueMaxWidth, row2, 0.6f, SCREEN_INK_DARK,
                     GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, caption);
        m_Widgets[SUMMARY_COMPANY_VALUE] =
            MakeText(bottom, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -4.0f, row2, 0.6f, SCREEN_INK_DARK,
                     GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, "");
        for (int slot :
             {SUMMARY_PARK_VALUE_LABEL, SUMMARY_PARK_VALUE, SUMMARY_COMPANY_VALUE_LABEL, SUMMARY_COMPANY_VALUE})
            if (GUIText* text = GUIText::FromObject(m_Widgets[slot]))
                text->SetMaxWidth(true, m_ParkValueMaxWidth);

        if (food) {
            std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_FINANCE_LAST_MONTHS_PROFIT_FROM_FOOD"));
            GUIText* pair[2] = {nullptr, nullptr};
            make_dark_pair(pair, m_Layer, bottom, caption, row3, w - 10.0f);
            m_Widgets[SUMMARY_FOOD_PROFIT_LABEL] = pair[0];
            m_Widgets[SUMMARY_FOOD_PROFIT] = pair[1];
        }
    }
    UpdateTab();
    // Takes off the same saving as the table and panel did, so the bottom panel keeps its distance
    // from the table.
    SetHeight(SummaryHeight(food) - shorter);
}

// The height with full rows. BuildSummaryPage subtracts the saving itself, and SummaryRowHeight
// needs the full figure to work out how much is too much.
float LoFinance::SummaryHeight(bool food) { return (food ? SUMMARY_HEIGHT_FOOD : SUMMARY_HEIGHT) + loan_row_taller(); }

// Full rows where the page fits between the bars, else rows drawn closer until it does (down
// to a floor that keeps a gap between the lines).
float LoFinance::SummaryRowHeight(bool food) const {
    HelixEngine* engine = HelixEngine::GetInstance();
    // The screen height is divided by this scale to get layout units, so a scale of 0 or less
    // falls back to full rows, as does a missing engine or root.
    const float s = screen_ui_scale();
    if (engine == nullptr || m_Frame.m_Root == nullptr || s <= 0.0f)
        return ROW_HEIGHT;
    const float screen = float(engine->GetConfig().m_ScreenHeight) / s;
    const float room = screen - TOP_BAR_BAND - m_Frame.m_Root->GetHeight() - ROOM_BELOW_BODY;
    // The excess is spread over the 15 moving rows. 15 too many gives 10 - 1 = 9 per row; 45 too
    // many would give 7 and is held at 8, which recovers 30 of the 45.
    const float over = SummaryHeight(food) - room;
    if (over <= 0.0f)
        return ROW_HEIGHT;
    return std::max(ROW_HEIGHT_SHORT, ROW_HEIGHT - over / float(MOVING_ROWS));
}

// Refreshes the record, lays the month columns out anew and writes the figures into the texts that
// BuildSummaryPage made. Without a record the page stays as it is.
void LoFinance::UpdateSummaryPage() {
    FillData();
    if (m_Data == nullptr)
        return;
    // The scroll position has to be read before BuildMonthColumns, which resizes the content and
    // uses up the flag set here.
    GUIMultiView* table = Table();
    GUIContentView* content = table != nullptr ? table->GetContentView() : nullptr;
    // At (or within half a column of) the newest month, a new month is followed.
    if (content != nullptr && !content->IsPastMinX(m_ColumnWidth / 2.0f, true))
        m_SnapOnNewMonth = true;
    BuildMonthColumns();

    char shown[TEXT_BYTES];
    char money[HUD_MONEY_TEXT_BYTES];
    format_money_whole(money, sizeof money, m_Data->m_Loan);
    set_text(m_Widgets[SUMMARY_LOAN_TEXT], money);
    std::snprintf(shown, sizeof shown, "@ %d%% %s", int(m_Data->m_InterestRate), hud_text("HUD_PER_YEAR"));
    set_text(m_Widgets[SUMMARY_INTEREST], shown);
    format_money(money, sizeof money, m_Data->m_Cash);
    set_text(m_Widgets[SUMMARY_CASH_VALUE], money);
    // Set on every refresh, so that cash which climbs back above zero returns to the dark ink.
    set_ink(m_Widgets[SUMMARY_CASH_VALUE], m_Data->m_Cash < 0 ? DEBT : SCREEN_INK_DARK);
    if (m_Data->m_ObjectiveIsProfit) {
        format_money(money, sizeof money, m_Data->m_LastMonthProfit);
        set_text(m_Widgets[SUMMARY_FOOD_PROFIT], money);
    }
    format_money_whole(money, sizeof money, m_Data->m_ParkValue);
    set_text(m_Widgets[SUMMARY_PARK_VALUE], money);
    format_money_whole(money, sizeof money, m_Data->m_CompanyValue);
    set_text(m_Widgets[SUMMARY_COMPANY_VALUE], money);
}

// Destroys and remakes all month columns from the record, then scrolls to the newest one if that
// was asked for.
void LoFinance::BuildMonthColumns() {
    int n = m_Data != nullptr ? m_Data->m_MonthCount : 0;
    // Held between 0 and FINANCE_WINDOW_MONTHS, the most that m_Columns is indexed with.
    n = n < 0 ? 0 : n > FINANCE_WINDOW_MONTHS ? FINANCE_WINDOW_MONTHS : n;
    // The request to follow a new month only stands if the count has changed; a refresh with the
    // same number of months does not scroll because of it.
    if (n == m_ColumnCount)
        m_SnapOnNewMonth = false;
    m_ColumnCount = n;
    // The columns are children of the container and go with it, so their pointers are cleared as
    // well. This happens before the early return below, so that GetMonthColumn does not hand out a
    // destroyed view when there is no table.
    lo_box_destroy(m_Widgets[SUMMARY_COLUMNS]);
    lo_box_destroy(m_Widgets[SUMMARY_SNAP_MARKER]);
    m_Widgets[SUMMARY_COLUMNS] = m_Widgets[SUMMARY_SNAP_MARKER] = nullptr;
    for (GUIView*& column : m_Columns)
        column = nullptr;
    GUIMultiView* table = Table();
    GUIContentView* content = table != nullptr ? table->GetContentView() : nullptr;
    m_ColumnWidth = COLUMN_WIDTH;
    if (content == nullptr)
        return;
    // As many whole months as the view holds at 64 each, widened to fill it: at 64 the view
    // (209 wide) showed a sliver of a fourth month at its left edge.
    const int whole = std::max(1, int(table->GetWidth() / COLUMN_WIDTH));
    // A table 209 wide holds three months of 64, so each becomes about 69.7 wide.
    m_ColumnWidth = table->GetWidth() / float(whole);
    const float height = table->GetHeight();
    const float width = m_ColumnWidth * float(n);
    table->SetContentSize(width, height);
    // A clear view lying exactly over the newest column, there only as the target for SnapToChild.
    // It must use the same place formula as column 0.
    GUIView* marker = make_view(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                                m_ColumnWidth * float(n - 1) + m_ColumnWidth / 2.0f, -height / 2.0f, m_ColumnWidth,
                                height, SCREEN_INK_NONE);
    m_Widgets[SUMMARY_SNAP_MARKER] = marker;
    // Holds all the columns, so the next refresh removes them with a single destroy.
    GUIView* container = make_view(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, width / 2.0f, -height / 2.0f,
                                   width, height, SCREEN_INK_NONE);
    m_Widgets[SUMMARY_COLUMNS] = container;
    if (container != nullptr)
        for (int i = 0; i < n; ++i)
            BuildMonthColumn(container, i, n);
    if (m_SnapFirst || m_SnapOnNewMonth) {
        m_SnapFirst = m_SnapOnNewMonth = false;
        // With no months the marker would lie half a column left of the content, so it is not
        // scrolled to.
        if (n > 0 && marker != nullptr)
            content->SnapToChild(marker, m_SnapImmediate);
    }
}

// Builds one month: header, categories and total from top to bottom. It needs a record, which is
// certain here because the caller's n is 0 without one.
void LoFinance::BuildMonthColumn(GUIView* container, int i, int n) {
    const FinanceMonthRow& month = m_Data->m_Months[i];
    // Index 0 is the newest month and stands at the right. With four months, i = 0 goes to place 3
    // and i = 3 to place 0. When a fifth is added, the older months keep their place and with it
    // their shade.
    const int place = n - 1 - i;  // 0 = leftmost
    const float height = container->GetHeight();
    GUIView* column = make_view(m_Layer, container, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER,
                                m_ColumnWidth * float(place) + m_ColumnWidth / 2.0f, 0.0f, m_ColumnWidth, height,
                                place % 2 == 0 ? BAND_EVEN : BAND_ODD);
    if (column == nullptr)
        return;
    m_Columns[i] = column;
    char name[NAME_BYTES];
    std::snprintf(name, sizeof name, COLUMN_NAME, i);
    // Turned on again after make_view, because OnSummaryEvent looks for the columns as senders of
    // a press.
    column->SetCanCollide(true);
    column->SetId(name);

    char key[NAME_BYTES];
    // The month's number is part of the text key: month 3 looks up HUD_DATE_MONTHLONG3.
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", int(month.m_Month));
    if (GUIText* header = MakeText(column, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -2.0f, HEADER_Y, CELL_SIZE,
                                   i == 0 ? SCREEN_INK_CREAM : SCREEN_INK_DIM, GUIText::JUSTIFY_RIGHT,
                                   GUIText::JUSTIFY_CENTER, hud_text(key)))
        header->SetMaxWidth(true, CELL_MAX_WIDTH);
    // The extra bytes leave room for the plus that finance_cell_text puts before a gain.
    char shown[HUD_MONEY_TEXT_BYTES + 2];
    // Runs one past the categories; that last pass is the total, read from its own field since
    // m_Values has no entry for it.
    for (int c = 0; c <= EXPENDITURE_CATEGORY_COUNT; ++c) {
        const bool total = c == EXPENDITURE_CATEGORY_COUNT;
        const int32_t value = total ? month.m_Total : month.m_Values[c];
        finance_cell_text(shown, sizeof shown, value);
        const bool loss = total && value < 0 && value != NO_VALUE;
        // Only totals are highlighted. A total of -500 gets LOSS and one of 500 the cream ink,
        // while 0, a missing value and every category stay dim.
        const float* ink = !total || value == 0 || value == NO_VALUE ? SCREEN_INK_DIM : loss ? LOSS : SCREEN_INK_CREAM;
        const float y = row_y(m_RowHeight, c) - (total ? TOTAL_GAP : 0.0f);
        GUIText* cell = MakeText(column, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -2.0f, y, CELL_SIZE, ink,
                                 GUIText::JUSTIFY_RIGHT, GUIText::JUSTIFY_CENTER, shown);
        if (cell != nullptr) {
            cell->SetMaxWidth(true, CELL_MAX_WIDTH);
            if (loss)
                cell->SetPremultipliedAlpha(false);
        }
        m_CellCounter = total ? 0 : m_CellCounter + 1;
    }
}

GUIView* LoFinance::GetMonthColumn(int i) const {
    // Checked against both the count and the array size; anything outside, negative numbers
    // included, gives null.
    return i >= 0 && i < m_ColumnCount && i < FINANCE_WINDOW_MONTHS ? m_Columns[i] : nullptr;
}

// Finds a cell by its position among the column's children, so BuildMonthColumn must go on making
// the header first and then the cells in row order. Counting starts at -1 for the header: row 0 is
// the first category and row 14 the total.
GUIText* LoFinance::GetMonthCell(int i, int row) const {
    GUIView* column = GetMonthColumn(i);
    // The header first, then the 14 categories and the total.
    int k = -1;
    for (GUIObject* child = column != nullptr ? column->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNextSibling(), ++k)
        if (k == row)
            return GUIText::FromObject(child);
    return nullptr;
}

// Sends one repay or borrow step to the game session and shows the outcome.
void LoFinance::ChangeLoan(int button) {
    if (g_GameSession == nullptr)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // The returned record replaces the old one, and ShowRefusal runs on it before UpdateTab
    // refreshes the page.
    m_Data = g_GameSession->FinanceButton(button);
    ShowRefusal();
    UpdateTab();
}

// A press on a loan button only clicks; the loan changes on release. A press on a month column
// brings the window to the front, and its release does nothing here.
void LoFinance::OnSummaryEvent(GUIObject* sender, int eventType) {
    GUIObject* repay = m_Widgets[SUMMARY_REPAY];
    GUIObject* borrow = m_Widgets[SUMMARY_BORROW];
    if (eventType == GUI_EVENT_PRESS) {
        if (sender == repay || sender == borrow) {
            if (g_HudManager != nullptr)
                g_HudManager->PlayClickSound();
            return;
        }
        for (int i = 0; i < m_ColumnCount; ++i)
            if (sender == m_Columns[i]) {
                BringToFront();
                return;
            }
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (sender == repay)
            ChangeLoan(BUTTON_REPAY);
        else if (sender == borrow)
            ChangeLoan(BUTTON_BORROW);
    }
}
