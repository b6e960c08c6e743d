// The finance window's history graphs (tabs 1 to 3): cash less loan, park value and weekly
// profit over the last 32 weeks, with month names along the top and five value marks.
#include <algorithm>
#include <cstdio>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoFinance.h"

namespace {

constexpr int HISTORY = GUIGraphViewFinance::HISTORY_LENGTH;
// A week holding this is left out of the scale by BuildGraph, but is handed to the graph view as
// it stands.
constexpr int32_t NO_VALUE = GUIGraphViewFinance::MONEY_NO_VALUE;
constexpr int TEXT_BYTES = 256;
constexpr float GRAPH_HEIGHT = 96.0f;
constexpr float PANEL_HEIGHT = 100.0f;
// The centre of both panel and graph: the 100 high panel reaches from -14 to -114, which is where
// PAGE_HEIGHT comes from, and the 96 high graph leaves a rim of 2 above and below.
constexpr float GRAPH_Y = -64.0f;
constexpr float PAGE_HEIGHT = 114.0f;

// The value stands on a light box, as the summary's loan does: the debt's red and the value's
// dark ink read on it, where on the page's dark brown body the red did not.
constexpr float DEBT[4] = {0.7f, 0.0f, 0.0f, 1.0f};
constexpr float VALUE_BOX[4] = {0.95f, 0.9f, 0.85f, 0.9f};
constexpr float VALUE_BOX_HEIGHT = 12.0f;
constexpr float VALUE_BOX_PAD = 3.0f;  // either side of the value's words
// Faint beside the graph's line, yet readable on its panel.
constexpr float MONTH_INK[4] = {1.0f, 1.0f, 1.0f, 0.7f};
constexpr float MARK_INK[4] = {1.0f, 1.0f, 1.0f, 0.7f};
constexpr float TICK_INK[4] = {1.0f, 1.0f, 1.0f, 0.2f};

// m_Title and m_Label are text keys. m_BaselineAtBottom chooses a scale that rises from 0 at the
// bottom; without it the scale runs equally far above and below 0.
struct GraphPage {
    const char* m_Title;
    const char* m_Label;
    bool m_BaselineAtBottom;
};

// Tabs 1 to 3 map to entries 0 to 2; any other tab gets the first entry instead of reading outside
// the table.
const GraphPage& page_of(int tab) {
    static const GraphPage PAGES[3] = {
        {"HUD_FINANCE_FINANCIAL_GRAPH", "HUD_FINANCE_CASH_LESS_LOAN", false},
        {"HUD_FINANCE_PARK_VALUE_GRAPH", "HUD_MAIN_PARK_VALUE", true},
        {"HUD_FINANCE_PROFIT_GRAPH", "HUD_FINANCE_WEEKLY_PROFIT", false},
    };
    return PAGES[tab >= 1 && tab <= 3 ? tab - 1 : 0];
}

// Never 0 or negative, so callers can divide by it.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

// Ticks do not collide, so that a touch on one reaches the graph beneath.
GUIView* make_tick(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    GUIView* tick = screen_view(layer, parent, horz, vert, x, y, w, h, TICK_INK);
    if (tick == nullptr)
        return nullptr;
    tick->SetCanCollide(false);
    return tick;
}

}  // namespace

// Points into the record itself, not at a copy, so it is good only as long as the record is.
// BuildGraph takes the null of the other tabs as a history without values.
const int32_t* LoFinance::GraphHistory() const {
    if (m_Data == nullptr)
        return nullptr;
    switch (m_CurrentTab) {
    case TAB_CASH_GRAPH: return m_Data->m_HistoryCashMinusLoan;
    case TAB_PARK_VALUE_GRAPH: return m_Data->m_HistoryParkValue;
    case TAB_PROFIT_GRAPH: return m_Data->m_HistoryWeeklyProfit;
    default: return nullptr;
    }
}

// The order matters: the graph must be in its slot before BuildGraph, which looks it up there, and
// its padding, offsets and range can be set only after BuildGraph has worked out the steps.
void LoFinance::BuildGraphPage() {
    const GraphPage& page = page_of(m_CurrentTab);
    const float w = m_Width;
    GUIObject* body = m_Frame.m_Body;
    ShowTitle(page.m_Title);
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        char caption[TEXT_BYTES];
        std::snprintf(caption, sizeof caption, "%s:", hud_text(page.m_Label));
        GUIText* parts[2] = {nullptr, nullptr};
        t.MakeShadowText(parts, m_Layer, body, caption, 4.0f, -8.0f, w, INFO_TEXT_SIZE);
        m_Widgets[GRAPH_VALUE_LABEL] = parts[0];
        m_Widgets[GRAPH_VALUE] = parts[1];
        if (parts[0] != nullptr)
            parts[0]->SetColorV(SCREEN_INK_PALE);
        // The value moves into a box hung where it was, beside the caption.
        if (parts[0] != nullptr && parts[1] != nullptr) {
            if (GUIView* box = screen_view(m_Layer, parts[0], GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, 2.0f, 0.0f,
                                           VALUE_BOX_PAD * 2.0f, VALUE_BOX_HEIGHT, VALUE_BOX)) {
                box->SetCanCollide(false);
                // Anchors and position count from the parent, so the value is moved into the box
                // before they are set.
                parts[1]->SetParent(box);
                parts[1]->SetHorzAnchor(GUI_ANCHOR_LEFT);
                parts[1]->SetVertAnchor(GUI_ANCHOR_CENTER);
                parts[1]->SetPositionXY(VALUE_BOX_PAD, 0.0f);
                // Gives up the padding on both sides and the gap of 2 before the box, 8 units in
                // all, so that the box ends no further right than the value could before.
                parts[1]->SetMaxWidth(true, parts[1]->GetMaxWidth() - 2.0f * VALUE_BOX_PAD - 2.0f);
                m_Widgets[GRAPH_VALUE_BOX] = box;
            }
            parts[1]->SetColorV(SCREEN_INK_DARK);
        }
        t.Reset();
        t.SetPanelFrame(12);
        t.SetPanelBorder(8.0f, 8.0f);
        t.SetPanelColour(0.25f, 0.2f, 0.15f, 1.0f);
        m_Widgets[GRAPH_PANEL] = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
            return t.MakePanel(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, nullptr, 0.0f, GRAPH_Y, w, PANEL_HEIGHT);
        });
    }
    const int32_t* history = GraphHistory();
    GUIGraphViewFinance* graph = GUIGraphViewFinance::FromObject(lo_box_spawn(GUITYPE_GRAPH_VIEW_FINANCE, m_Layer));
    if (graph != nullptr) {
        m_Widgets[GRAPH] = graph;
        if (body != nullptr)
            screen_place(graph, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, GRAPH_Y, w - 4.0f, GRAPH_HEIGHT);
        graph->SetColor(0.35f, 0.3f, 0.25f, 1.0f);
        graph->SetCanCollide(true);
        graph->SetMoneyData(history);
        graph->SetGraphWidth(w - 4.0f);
    }
    BuildGraph(history, page.m_BaselineAtBottom);
    if (graph != nullptr) {
        const float s = ui_scale();
        // The number of vertical steps from the bottom edge to the zero line: BuildGraph puts the
        // mark for 0 first when the baseline is at the bottom, and third of five otherwise.
        const float k = page.m_BaselineAtBottom ? 1.0f : 3.0f;
        // The steps are in layout units, so they are multiplied by the UI scale for the graph
        // view.
        graph->SetPadding(m_GraphStepX * s, m_GraphStepY * s);
        graph->SetOffsets(m_GraphStepX * s, k * m_GraphStepY * s);
        graph->SetValueRange(m_GraphRange[0], m_GraphRange[1]);
        if (page.m_BaselineAtBottom)
            graph->SetBaselineAtBottom(true);
    }
    UpdateTab();
    SetHeight(body != nullptr ? PAGE_HEIGHT : 4.0f);
}

// Cash less loan and profit are shown with their sign, in red below 0. The park value is read from
// the session's status instead of the record, shown in whole money and always in dark ink.
void LoFinance::UpdateGraphPage() {
    GUIText* value = GUIText::FromObject(m_Widgets[GRAPH_VALUE]);
    if (value == nullptr || m_Data == nullptr)
        return;
    char money[HUD_MONEY_TEXT_BYTES];
    int64_t shown = 0;
    bool bySign = true;
    switch (m_CurrentTab) {
    // Widened before the subtraction, so a large debt less a large loan cannot overflow 32 bits.
    case TAB_CASH_GRAPH: shown = int64_t(m_Data->m_Cash) - m_Data->m_Loan; break;
    case TAB_PROFIT_GRAPH: shown = m_Data->m_WeeklyEstimate; break;
    default:
        bySign = false;
        shown = g_GameSession != nullptr ? int64_t(g_GameSession->GetStatus().m_ParkValue) : 0;
        break;
    }
    if (bySign)
        format_money(money, sizeof money, shown);
    else
        format_money_whole(money, sizeof money, shown);
    // An unchanged text is not set again; the box is still fitted on every call.
    if (value->GetText() != money)
        value->SetText(money);
    value->SetColorV(bySign && shown < 0 ? DEBT : SCREEN_INK_DARK);
    FitGraphValueBox();
}

void LoFinance::FitGraphValueBox() {
    GUIText* value = GUIText::FromObject(m_Widgets[GRAPH_VALUE]);
    GUIObject* box = m_Widgets[GRAPH_VALUE_BOX];
    if (value == nullptr || box == nullptr)
        return;
    // The words as they are laid out, not the text's box, which is as wide as it may grow.
    value->RefreshLayout(true);
    const float* v = value->GetTextWorldVerts();
    float x0 = 1e9f, x1 = -1e9f;
    for (int i = 0; v != nullptr && i < value->GetTextVertCount(); ++i) {
        x0 = std::min(x0, v[i * 2]);
        x1 = std::max(x1, v[i * 2]);
    }
    // World coordinates include the UI scale, hence the division. Words from x 100 to 190 at scale
    // 1.5 are 60 units wide, so the box is 66 wide and its centre stands at 35. Without vertices
    // x1 stays below x0 and only the padding is left.
    const float width = (x1 > x0 ? (x1 - x0) / ui_scale() : 0.0f) + 2.0f * VALUE_BOX_PAD;
    box->SetSize(width, VALUE_BOX_HEIGHT);
    // Its left edge two units right of the caption's, as the value's was.
    box->SetPositionXY(2.0f + width / 2.0f, 0.0f);
}

// The scale and the old labels are cleared before anything can return, so an early return leaves
// zeros and no labels of an earlier history.
void LoFinance::BuildGraph(const int32_t* history, bool baselineAtBottom) {
    m_GraphStepX = m_GraphStepY = 0.0f;
    m_GraphRange[0] = m_GraphRange[1] = 0.0f;
    lo_box_destroy(m_GraphLabels);
    m_GraphLabels = nullptr;
    GUIGraphViewFinance* graph = GUIGraphViewFinance::FromObject(m_Widgets[GRAPH]);
    if (graph == nullptr)
        return;
    const float gw = graph->GetWidth();
    const float gh = graph->GetHeight();
    GUIView* labels = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer));
    if (labels == nullptr)
        return;
    m_GraphLabels = labels;
    screen_place(labels, graph, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, gw, gh);
    labels->SetColorV(SCREEN_INK_NONE);
    labels->SetCanCollide(false);

    // Weeks without a value take no part in the scale.
    int64_t largest = 0, smallest = 0;
    int count = 0;
    // Both extremes start at 0, so 0 is always within the range. They are held in 64 bits, so
    // negating the smallest cannot overflow.
    for (int i = 0; history != nullptr && i < HISTORY; ++i) {
        if (history[i] == NO_VALUE)
            continue;
        ++count;
        largest = history[i] > largest ? history[i] : largest;
        smallest = history[i] < smallest ? history[i] : smallest;
    }
    // Fewer than two known weeks make no line: the label container stays empty and the steps and
    // range stay 0.
    if (count < 2)
        return;
    // The larger distance from 0 rules both halves: with values from -8,000 to 5,000, m is 8,000
    // and the scale runs from -8,000 to 8,000.
    const int64_t m = largest > -smallest ? largest : -smallest;
    const int64_t lower = baselineAtBottom ? 0 : -m;
    // Keeps the range above 0 when every known value is 0.
    const int64_t full = m < 1 ? 360 : m;
    m_GraphRange[0] = 8.0f;
    m_GraphRange[1] = float(full);
    m_GraphStepX = gw / 11.0f;

    int months = m_Data != nullptr ? m_Data->m_MonthCount : 0;
    // Held to 0 to 8, so a bad count in the record cannot run the loop past the label limit.
    months = months < 0 ? 0 : months > GRAPH_MONTH_LABELS ? GRAPH_MONTH_LABELS : months;
    for (int k = 0; k < months; ++k) {
        // Months go leftwards from the right edge, one step each. In a graph 316 wide a step is
        // about 28.7, so the first stands 28.7 and the eighth about 230 units in from the right.
        const float x = -float(k + 1) * m_GraphStepX;
        char key[64];
        // Month number 3 gives the key HUD_DATE_MONTH3.
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", int(m_Data->m_Months[k].m_Month));
        // Hung from the graph's top edge, inside it, over the month's tick.
        MakeText(labels, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, x, -2.0f, INFO_TEXT_SIZE, MONTH_INK, GUIText::JUSTIFY_CENTER,
                 GUIText::JUSTIFY_TOP, hud_text(key));
        make_tick(m_Layer, labels, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, x, -13.0f, 1.5f, 4.0f);
    }

    // Five marks span four steps. From -8,000 to 8,000 the step is 4,000 and the marks read
    // -8,000, -4,000, 0, 4,000 and 8,000. The division drops the remainder: from 0 to 4,999 the
    // step is 1,249 and the top mark stands for 4,996.
    const int64_t step = (full - lower) / 4;
    int64_t v = baselineAtBottom ? 0 : -2 * step;
    for (int k = 0; k < GRAPH_MARKS; ++k) {
        // Marks stand at one to five sixths of the height: 16, 32, 48, 64 and 80 in a graph 96
        // high.
        const float y = float(k + 1) * gh / 6.0f;
        char money[HUD_MONEY_TEXT_BYTES];
        // Cut to a multiple of ten towards 0: 4,996 is shown as 4,990 and -1,237 as -1,230.
        format_money(money, sizeof money, v / 10 * 10);
        MakeText(labels, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 2.5f * m_GraphStepX, y, INFO_TEXT_SIZE, MARK_INK,
                 GUIText::JUSTIFY_LEFT, GUIText::JUSTIFY_CENTER, money);
        // Left of its value, not over the value's first figure.
        make_tick(m_Layer, labels, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 2.5f * m_GraphStepX - 4.0f, y, 4.0f, 1.5f);
        v += step;
    }
    // Set only when the whole scale has been laid out; BuildGraphPage takes the graph's vertical
    // padding and offset from it.
    m_GraphStepY = gh / 6.0f;
}
