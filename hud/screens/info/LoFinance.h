#pragma once
// The finance window (layout type 48): a movable information window with six picture tabs and
// a page per tab. The frame, the tab switching, the summary page (tab 0) and the three history
// graphs (tabs 1 to 3) live in LoFinance.cpp; the marketing page (tab 4) and the research
// funding page (tab 5) in LoFinancePages.cpp. Every page builds its widgets into slots 17 to 97
// of the window's widget table and reads the game only through the session's finance record.

#include <cstddef>
#include <cstdint>

#include "game/core/finance_window_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIObject;
class GUIMultiView;
class GUIView;
class GUIText;
class GUIGraphViewFinance;

// A summary cell: "-" for 0 and for no value (0x80000000), a loss as format_money shows it, a
// gain with a "+" before it.
void finance_cell_text(char* out, size_t capacity, int32_t value);

class LoFinance : public HudDragWindow {
public:
    static constexpr int WIDGET_SLOTS = 98;
    static constexpr int TAB_SLOT = 10;
    static constexpr int FIRST_PAGE_SLOT = 17;
    static constexpr int TAB_COUNT = 6;
    // The buttons the session's finance calls take: the game's FinanceWindowButton
    // (LoFinance.cpp asserts each).
    enum Button : int {
        BUTTON_BORROW = 0,
        BUTTON_REPAY = 1,
        BUTTON_FUNDING = 2,
        BUTTON_CATEGORY_FIRST = 3,  // + the research category (the page's rows 1 to 7 less 1)
        BUTTON_CATEGORY_LAST = 9,
    };
    enum Tab : int {
        TAB_SUMMARY = 0,
        TAB_CASH_GRAPH = 1,
        TAB_PARK_VALUE_GRAPH = 2,
        TAB_PROFIT_GRAPH = 3,
        TAB_MARKETING = 4,
        TAB_RESEARCH = 5,
    };
    // The summary page's and the graph pages' widgets in the table. The marketing and research
    // pages use slots FIRST_PAGE_SLOT to WIDGET_SLOTS - 1 as they like: one page at a time.
    enum PageSlot : int {
        SUMMARY_TABLE_PANEL = 17,
        SUMMARY_TABLE,  // the month columns' multi view
        SUMMARY_HEADER,
        SUMMARY_LABEL,  // 14 category labels
        SUMMARY_TOTAL_LABEL = SUMMARY_LABEL + EXPENDITURE_CATEGORY_COUNT,
        SUMMARY_BOTTOM_PANEL,
        SUMMARY_LOAN_LABEL,
        SUMMARY_REPAY,
        SUMMARY_LOAN_VALUE,  // the value's box
        SUMMARY_LOAN_TEXT,
        SUMMARY_BORROW,
        SUMMARY_INTEREST,
        SUMMARY_CASH_LABEL,
        SUMMARY_CASH_VALUE,
        SUMMARY_PARK_VALUE_LABEL,
        SUMMARY_PARK_VALUE,
        SUMMARY_COMPANY_VALUE_LABEL,
        SUMMARY_COMPANY_VALUE,
        SUMMARY_FOOD_PROFIT_LABEL,
        SUMMARY_FOOD_PROFIT,
        SUMMARY_SNAP_MARKER,
        SUMMARY_COLUMNS,  // the month columns' container

        GRAPH_VALUE_LABEL = 17,
        GRAPH_VALUE,
        GRAPH_PANEL,
        GRAPH,
        GRAPH_VALUE_BOX,  // the light box the value stands on
    };
    // ---- The marketing and research pages' slots (LoFinancePages.cpp) -----------------------------
    enum MarketingSlot : int {
        MARKETING_RUNNING_HEADER = 17,
        MARKETING_RUNNING,  // a line per running campaign, in type order ("HUD_NONE" alone without one)
        MARKETING_AVAILABLE_HEADER = MARKETING_RUNNING + MARKETING_CAMPAIGN_COUNT,
        MARKETING_START,  // campaign type i's start button at MARKETING_START + i, null when not offered
    };
    static constexpr int RESEARCH_CATEGORIES = 7;
    enum ResearchSlot : int {
        RESEARCH_HEADING = 17,
        RESEARCH_LEVEL,
        RESEARCH_COST_LABEL,
        RESEARCH_COST,
        RESEARCH_PRIORITIES,
        RESEARCH_TOGGLE,  // category k's toggle at RESEARCH_TOGGLE + k - 1, null while it has nothing left
        RESEARCH_TOGGLE_LABEL = RESEARCH_TOGGLE + RESEARCH_CATEGORIES,
    };
    // ---- end of the marketing and research pages' slots -------------------------------------------
    static constexpr float WIDTH = 320.0f;
    static constexpr float HEIGHT = 182.0f;
    static constexpr float COLUMN_WIDTH = 64.0f;
    static constexpr float SUMMARY_HEIGHT = 209.0f;
    static constexpr float SUMMARY_HEIGHT_FOOD = 226.0f;
    static constexpr int GRAPH_MONTH_LABELS = 8;
    static constexpr int GRAPH_MARKS = 5;

    LoFinance();
    ~LoFinance() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    void Refresh() override;
    // The summary page built again when its rows take another height at the new size.
    void OnScreenResized() override;
    // The summary table's scrolling content (raised and made draggable with the window).
    GUIObject* GetDragView() override;
    bool OwnsWidget(GUIObject* object) override;
    void SelectTab(int tab) override;
    int GetCurrentTab() override { return m_CurrentTab; }

    const FinanceWindowRecord* GetData() const { return m_Data; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    float GetHeight() const { return m_Height; }
    int GetColumnCount() const { return m_ColumnCount; }
    // A month column's width: COLUMN_WIDTH widened so the table's view holds whole months.
    float GetColumnWidth() const { return m_ColumnWidth; }
    // The month column i (0 = newest) of the summary table, or null.
    GUIView* GetMonthColumn(int i) const;
    // A text of column i: row -1 the header, 0 to 13 the categories, 14 the total; or null.
    GUIText* GetMonthCell(int i, int row) const;
    // The graph label container and the scale the graph builder computed.
    GUIView* GetGraphLabels() const { return m_GraphLabels; }
    float GetGraphStepX() const { return m_GraphStepX; }
    float GetGraphStepY() const { return m_GraphStepY; }
    const float* GetGraphRange() const { return m_GraphRange; }
    int GetLastCampaignType() const { return m_LastCampaignType; }
    bool IsCampaignPressActive() const { return m_CampaignPressActive; }

    // Computes the range and lays out the month names and value marks of one 32-week history
    // onto the graph in slot GRAPH; without the graph it only clears the scale.
    void BuildGraph(const int32_t* history, bool baselineAtBottom);

private:
    void BuildFrame();
    void ApplyTabs();
    void BuildTab();
    void UpdateTab();
    void OnTabEvent(GUIObject* sender, int eventType);
    void ClearTab();
    void SetHeight(float height);
    void FillData();
    void ShowTitle(const char* key);

    // Tab 0.
    void BuildSummaryPage();
    // The window's width at the screen's size (WIDTH unless it must stand beside the corner).
    static float FittedWidth();
    // The summary's row height: full unless the page would not fit between the bars.
    float SummaryRowHeight(bool food) const;
    // The summary page's full height: by touch its loan row is taller, for its buttons.
    static float SummaryHeight(bool food);
    void UpdateSummaryPage();
    void BuildMonthColumns();
    void BuildMonthColumn(GUIView* container, int i, int n);
    void OnSummaryEvent(GUIObject* sender, int eventType);
    void ChangeLoan(int button);

    // Tabs 1 to 3.
    void BuildGraphPage();
    void UpdateGraphPage();
    // The value's box to the width of its words.
    void FitGraphValueBox();
    // The current graph tab's 32-week history in the record, or null.
    const int32_t* GraphHistory() const;
    // A refused loan change (the record's message) shown for 2 s.
    void ShowRefusal() const;

    // A text on the window's layer under `parent` (anchors 0 left/bottom... as GUIObject's).
    GUIText* MakeText(GUIObject* parent, int horz, int vert, float x, float y, float size, const float ink[4],
                      int justifyH, int justifyV, const char* shown) const;
    GUIMultiView* Table() const;

    // ---- Tabs 4 and 5 (LoFinancePages.cpp) --------------------------------------------------------
    void BuildMarketingPage();
    void OnMarketingEvent(GUIObject* sender, int eventType);
    // With a pointer: whether it is over one of the marketing page's start buttons.
    bool IsPointerOverCampaignButton() const;
    void BuildResearchPage();
    void UpdateResearchPage();
    void OnResearchEvent(GUIObject* sender, int eventType);
    // (the marketing and research pages' own members go below this line)
    // The campaign type of a start button, or -1.
    int StartButtonType(const GUIObject* object) const;
    // The research category (1 to 7) of a priority toggle, or -1.
    int ResearchToggleCategory(const GUIObject* object) const;
    void OpenResearchLevelPopup(bool dragSelect);
    // The open level pop-up has answered (a pointer's release on the button may follow it).
    bool m_LevelPopupAnswered = false;
    // ---- end of tabs 4 and 5 -----------------------------------------------------------------------

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    InfoTabRow m_Tabs;
    // The tab buttons' pictures: the record's entries are plain numbers, not pictures a button
    // can read, so the buttons read these (blank) ones of the window's own.
    SpritePreviewRecord m_TabPictures[TAB_COUNT] = {};
    GUIView* m_GraphLabels = nullptr;
    // The month columns (children of the column container, slot SUMMARY_COLUMNS), newest first.
    GUIView* m_Columns[FINANCE_WINDOW_MONTHS] = {};
    int m_Layer = -1;
    float m_BaseWidth = WIDTH;
    float m_BaseHeight = HEIGHT;
    float m_Width = WIDTH;
    float m_Height = 140.0f;
    int m_CurrentTab = 0;
    int m_ScrollRegion = -1;
    float m_RowHeight = 10.0f;
    float m_ColumnWidth = COLUMN_WIDTH;
    float m_ToggleSize[2] = {14.0f, 14.0f};
    float m_ResearchLabelScale = 0.65f;
    float m_ParkValueMaxWidth = (WIDTH - 16.0f) / 3.0f;
    float m_GraphStepX = 0.0f;
    float m_GraphStepY = 0.0f;
    float m_GraphRange[2] = {0.0f, 0.0f};
    int m_CellCounter = 0;
    FinanceWindowRecord* m_Data = nullptr;
    int m_ColumnCount = 0;
    bool m_SnapFirst = true;
    bool m_SnapOnNewMonth = false;
    bool m_SnapImmediate = true;
    bool m_ResearchCategories[7] = {};
    int m_LastCampaignType = -1;
    bool m_CampaignPressActive = false;
    int m_HeldWidget = -1;
};
