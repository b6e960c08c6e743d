// Tabs 1 to 6 of the park window: the rating and guest graphs, admissions, statistics, the
// objective and the awards.
#include "hud/screens/info/LoInfoParkPages.h"

#include <cstdio>
#include <cstring>

#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/park_window_types.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIGraphViewFinance.h"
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
#include "hud/screens/info/LoInfoPark.h"

namespace {

constexpr float ROW_X = 4.0f;
constexpr float ROW_WIDTH = 192.0f;
constexpr int TEXT_BYTES = 256;
constexpr int LONG_TEXT_BYTES = 1024;
constexpr int HISTORY = GUIGraphViewFinance::HISTORY_LENGTH;
constexpr uint8_t NO_SAMPLE = GUIGraphViewFinance::BYTE_NO_VALUE;
// The outcome field doubles as a state and an amount: the two lowest 32-bit values mean running
// and failed, and BuildObjectivePage formats any other value as money. Test for both before
// treating the number as an amount.
constexpr int32_t OUTCOME_RUNNING = INT32_MIN;  // 0x80000000
constexpr int32_t OUTCOME_FAILED = INT32_MIN + 1;
// One format serves both ends of the name request: OnPageEvent opens the keyboard under this name
// and OnPageKeyboardText recognises the answer by it, so the two uses must stay the same.
constexpr const char* ENTER_NAME_REQUESTER = "InfoParkEnterName%llX";
constexpr int WINNER_NAME_BYTES = 32;

constexpr float LABEL_INK[4] = {1.0f, 1.0f, 1.0f, 0.5f};
constexpr float TICK_INK[4] = {1.0f, 1.0f, 1.0f, 0.2f};

// Null while the resource manager does not exist. UpdatePage turns a null sheet into a count of
// zero regions, which keeps the award icons hidden.
DataTexture* ui_sheet() {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_UI) : nullptr;
}

DataTexture* font() { return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr; }

// Falls back to 1 without an engine or with a scale of zero or less, so the graph's padding, which
// is multiplied by this, neither vanishes nor changes sign.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

GUIText* make_text(int layer, GUIObject* parent, float x, float y, const float ink[4], int vertJustify) {
    return info_page_label(layer, parent, x, y, INFO_TEXT_SIZE, ink, vertJustify);
}

// A heading shrinks to its width; a body text wraps at it.
GUIText* make_heading(int layer, GUIObject* parent, float x, float y, float maxWidth, const char* shown,
                      int vertJustify = GUIText::JUSTIFY_CENTER) {
    GUIText* heading = make_text(layer, parent, x, y, SCREEN_INK_PALE, vertJustify);
    if (heading == nullptr)
        return nullptr;
    // The width limit works together with the automatic scale: a caption too long for maxWidth is
    // drawn smaller, down to the given minimum scale, instead of running on to a second line.
    heading->SetMaxWidth(true, maxWidth);
    heading->SetAutoScale(true, 0.1f);
    heading->SetText(shown);
    return heading;
}

GUIText* make_body(int layer, GUIObject* parent, float x, float y, float wrapWidth, const char* shown) {
    GUIText* body = make_text(layer, parent, x, y, SCREEN_INK_DARK, GUIText::JUSTIFY_TOP);
    if (body == nullptr)
        return nullptr;
    // No automatic scale here, so long text keeps its character size and grows downwards. That is
    // why BuildObjectivePage has to measure each body text before it can place what follows.
    body->SetMaxWidth(true, wrapWidth);
    body->SetText(shown);
    return body;
}

// A label/value row ("<key>:" then the value after it) into two slots.
void make_row(GUIObject** slots, int layer, GUIObject* parent, const char* key, float y) {
    // `slots` must point at two consecutive table entries, label first and value second. Both are
    // cleared before anything can fail, so an early return leaves nulls and no stale pointers.
    slots[0] = slots[1] = nullptr;
    if (g_HudTemplates == nullptr)
        return;
    char caption[TEXT_BYTES];
    std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
    GUIText* parts[2] = {nullptr, nullptr};
    g_HudTemplates->MakeShadowText(parts, layer, parent, caption, ROW_X, y, ROW_WIDTH, INFO_TEXT_SIZE);
    slots[0] = parts[0];
    slots[1] = parts[1];
}

void set_number(GUIObject* object, int64_t value, bool grouped) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    if (!grouped) {
        screen_set_text(object, digits);
        return;
    }
    // Grouping works on the finished digit string, so the number is printed first and then copied
    // with separators into the wider buffer.
    char shown[48];
    group_thousands(digits, shown, sizeof shown);
    screen_set_text(object, shown);
}

void set_money(GUIObject* object, int64_t money) {
    char shown[HUD_MONEY_TEXT_BYTES];
    format_money(shown, sizeof shown, money);
    screen_set_text(object, shown);
}

GUIButtonIcon* make_price_button(int layer, GUIObject* parent, float x, float y, float size, int image, int normal,
                                 int pressed) {
    return info_icon_button(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, nullptr, x, y, image,
                            {normal, normal, pressed, pressed}, size);
}

// The valid samples of a 32-sample history and the largest of them.
int count_samples(const uint8_t* history, int* largest) {
    int count = 0;
    *largest = 0;
    // A missing history counts as an empty one: the result is 0 and `largest` is already 0, which
    // callers can read without a check of their own.
    if (history == nullptr)
        return 0;
    for (int i = 0; i < HISTORY; ++i) {
        // Empty entries are skipped and do not end the scan, so valid samples after a gap still
        // count. With 10, empty, 40 and the rest empty the result is 2 and the largest is 40.
        if (history[i] == NO_SAMPLE)
            continue;
        ++count;
        if (history[i] > *largest)
            *largest = history[i];
    }
    return count;
}

// The park year runs from month 2 to month 9.
int previous_month(int month) { return month <= 2 ? 9 : month - 1; }

}  // namespace

// Clamps at both ends because UpdatePage uses the result as its loop bound over the award records
// and the widget slots. A count of -1 gives 0, 3 gives 3 and 9 gives 4.
int park_award_rows(int count) { return count < 0 ? 0 : count > PARK_AWARD_ROWS ? PARK_AWARD_ROWS : count; }

int park_award_region(int kind, int regionCount) {
    // The kind comes from the park record, so it is checked before it is used as an offset.
    if (kind < 0 || kind >= PARK_AWARD_KINDS)
        return -1;
    // Kinds map to consecutive regions: kind 0 is region 176 and kind 16 is region 192. On a sheet
    // with 180 regions kind 3 gives 179, while kind 4 gives 180 and so -1.
    const int region = PARK_AWARD_REGION_FIRST + kind;
    return region < regionCount ? region : -1;
}

// ---- Graph pages (tabs 1 and 2) -------------------------------------------------------------------

void LoInfoPark::BuildRatingPage() {
    ParkWindowRecord* park = m_Info.m_Park;
    // Without a park record the history is null. The page is still built, with its row, panel and
    // graph, but BuildGraphLabels finds no samples and adds no month names.
    BuildGraphPage("HUD_MAIN_PARK_RATING", park != nullptr ? park->m_RatingHistory : nullptr);
}

void LoInfoPark::BuildGuestsPage() {
    ParkWindowRecord* park = m_Info.m_Park;
    BuildGraphPage("HUD_PARK_GUESTS_IN_PARK", park != nullptr ? park->m_GuestHistory : nullptr);
}

// Shared builder of both graph pages, which differ only in the row's caption and the history. The
// graph goes into its slot first, BuildGraphLabels then works out the scale in m_Page, and the
// graph takes its padding, offsets and range from there.
void LoInfoPark::BuildGraphPage(const char* key, const uint8_t* history) {
    GUIObject* body = m_Frame.m_Body;
    make_row(&m_Widgets[PARK_SLOT_ROW], m_Layer, body, key, -8.0f);
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        // The templates object is shared between builders and keeps its settings until the next
        // call, so it is reset before this panel's frame, border and colour are set.
        t.Reset();
        t.SetPanelFrame(12);
        t.SetPanelBorder(8.0f, 8.0f);
        t.SetPanelColour(0.25f, 0.2f, 0.15f, 1.0f);
        // The panel has the same centre as the graph and is 4 units larger each way, so it shows
        // as a 2 unit rim around it. It is made first, before the graph that lies over it.
        m_Widgets[PARK_SLOT_GRAPH_PANEL] = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
            return t.MakePanel(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, nullptr, 0.0f, -64.0f, 200.0f, 100.0f);
        });
    }
    if (GUIGraphViewFinance* graph =
            GUIGraphViewFinance::FromObject(lo_box_spawn(GUITYPE_GRAPH_VIEW_FINANCE, m_Layer))) {
        // Must be stored before BuildGraphLabels runs, because that method finds the graph through
        // this slot and returns without a scale when the slot is null.
        m_Widgets[PARK_SLOT_GRAPH] = graph;
        if (body != nullptr)
            screen_place(graph, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -64.0f, 196.0f, 96.0f);
        graph->SetColor(0.35f, 0.3f, 0.25f, 1.0f);
        graph->SetCanCollide(true);
        graph->SetByteData(history);
        graph->SetGraphWidth(196.0f);
        // Has to come before the padding, offsets and range below, which read what it leaves in
        // m_Page. With fewer than two samples those values are all 0.
        BuildGraphLabels(history);
        const float s = ui_scale();
        // The step and the pad are kept in unscaled layout units and multiplied by the UI scale
        // here. The value range is in sample units and is passed on as it is.
        graph->SetPadding(m_Page.m_GraphLabelStep * s, m_Page.m_GraphVerticalPad * s);
        graph->SetOffsets(m_Page.m_GraphLabelStep * s, m_Page.m_GraphVerticalPad * s);
        graph->SetValueRange(m_Page.m_GraphRange[0], m_Page.m_GraphRange[1]);
        graph->SetBaselineAtBottom(true);
    }
    UpdateTab();
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(116.0f);
}

// Month names along the top of the graph, the current month one step in from the right edge
// where the newest sample is drawn, each one to its left a month earlier.
void LoInfoPark::BuildGraphLabels(const uint8_t* history) {
    // Cleared before the early returns below, so a missing graph or a short history leaves zeros
    // and not the scale of the graph page shown before.
    m_Page.m_GraphLabelStep = 0.0f;
    m_Page.m_GraphVerticalPad = 0.0f;
    m_Page.m_GraphRange[0] = m_Page.m_GraphRange[1] = 0.0f;
    m_Page.m_GraphLabelCount = 0;
    // The old container is destroyed before a new one takes its slot, so a second call does not
    // leave two sets of month names.
    lo_box_destroy(m_Widgets[PARK_SLOT_GRAPH_LABELS]);
    m_Widgets[PARK_SLOT_GRAPH_LABELS] = nullptr;
    GUIObject* graph = m_Widgets[PARK_SLOT_GRAPH];
    if (graph == nullptr)
        return;
    const float width = 196.0f;
    const float height = 96.0f;
    GUIView* labels = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer));
    if (labels == nullptr)
        return;
    m_Widgets[PARK_SLOT_GRAPH_LABELS] = labels;
    labels->SetParent(graph);
    labels->SetHorzAnchor(GUI_ANCHOR_CENTER);
    labels->SetVertAnchor(GUI_ANCHOR_CENTER);
    // As large as the graph and centred on it, so the labels' right and top anchors coincide with
    // the graph's own edges.
    labels->SetSize(width, height);
    labels->SetColorV(SCREEN_INK_NONE);

    int largest = 0;
    const int count = count_samples(history, &largest);
    // Two valid samples are the least that give a scale. Below that the container stays in its
    // slot, empty, and the step, pad and range remain 0.
    if (count < 2)
        return;
    m_Page.m_GraphRange[0] = 8.0f;
    // The top of the range follows the largest sample: a peak of 120 gives 8 to 120. A history of
    // nothing but zeros gets 8 to 24.
    m_Page.m_GraphRange[1] = largest == 0 ? 24.0f : float(largest);
    // Nine steps span the width, so one month is 196 / 9, about 21.8 units. The same step becomes
    // the graph's horizontal padding, which keeps names and samples aligned.
    const float step = width / 9.0f;
    m_Page.m_GraphLabelStep = step;
    int month = m_Info.m_Park != nullptr ? m_Info.m_Park->m_Month : 2;
    float x = 0.0f;
    // Four samples make a month, and the extra pass names the month in progress: 2 samples give
    // one label and 10 give three. A full history of 32 gives nine passes, of which the last is
    // dropped by the edge test below.
    for (int i = 0; i < count / 4 + 1; ++i) {
        x -= step;
        // Drops a name that would stand within half a step of the left edge, here at -185.1 or
        // beyond. The eighth label at about -174.2 is kept and the ninth at -196 is not. As x only
        // falls, nothing after a dropped label is drawn either.
        if (x <= -(width - step / 2.0f))
            continue;
        if (GUIText* label = screen_text(m_Layer, labels, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, x, -2.0f, INFO_TEXT_SIZE,
                                         LABEL_INK, GUIText::JUSTIFY_CENTER)) {
            label->SetVertJustify(GUIText::JUSTIFY_TOP);
            label->SetPremultipliedAlpha(true);
            char key[32];
            std::snprintf(key, sizeof key, "HUD_DATE_MONTH%d", month);
            label->SetText(hud_text(key));
            ++m_Page.m_GraphLabelCount;
        }
        // Outside the label's block on purpose of the sequence: if one label cannot be made, the
        // next one still gets its own month, not the one just missed.
        month = previous_month(month);
        screen_view(m_Layer, labels, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, x, -13.0f, 1.5f, 4.0f, TICK_INK);
    }
    // A sixth of the height, 16 units, set only when there is a scale. BuildGraphPage uses it for
    // both the vertical padding and the vertical offset.
    m_Page.m_GraphVerticalPad = height / 6.0f;
}

// ---- Admissions (tab 3) ---------------------------------------------------------------------------

void LoInfoPark::BuildAdmissionsPage() {
    GUIObject* body = m_Frame.m_Body;
    // In a park without money there is no price row: the two totals move up to -8 and -20, the
    // window is 28 high, and the price slots stay unfilled by this builder.
    const bool price = !NoMoney();
    float y = -8.0f;
    // By touch the price row's buttons are taller, and the rows under it move down with them.
    const float taller = screen_control_side(16.0f) - 16.0f;
    if (price) {
        BuildPriceRow();
        // At a control side of 16 the rows stand at -26 and -38 in a window 46 high. At a side of
        // 24 `taller` is 8, giving -34 and -46 in a window 54 high.
        y -= 18.0f + taller;
    }
    make_row(&m_Widgets[PARK_SLOT_ROW], m_Layer, body, "HUD_PARK_TOTAL_ADMISSIONS", y);
    make_row(&m_Widgets[PARK_SLOT_ROW + 2], m_Layer, body, "HUD_PARK_INCOME_FROM_ADMISSIONS", y - 12.0f);
    UpdateTab();
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(price ? 46.0f + taller : 28.0f);
}

// Lays the row out from the right edge: plus button, value box, minus button, with the label
// taking what is left. With h = 16 and e = 65.3, plus covers 182 to 198, the box 114.7 to 180 and
// minus 98.7 to 114.7.
void LoInfoPark::BuildPriceRow() {
    GUIObject* body = m_Frame.m_Body;
    const float w = PAGE_WIDTH;
    const float h = screen_control_side(16.0f);
    const float e = (w - 4.0f) / 3.0f;
    // Positions are centres, so half the control height is taken off to keep the row's top 2 units
    // below the page's top at every button size.
    const float rowY = -2.0f - h / 2.0f;
    if (GUIText* label = make_text(m_Layer, body, 4.0f, rowY, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER)) {
        // What remains after the box and both buttons: 94.7 units when h is 16. Starting at x = 4
        // the label ends at 98.7, exactly where the minus button begins, so widening any part
        // means changing this sum too.
        label->SetMaxWidth(true, w - 8.0f - e - 2.0f * h);
        label->SetAutoScale(true, 0.3f);
        m_Widgets[PARK_SLOT_PRICE_LABEL] = label;
    }
    if (GUIView* box = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer))) {
        m_Widgets[PARK_SLOT_PRICE_BOX] = box;
        if (body != nullptr)
            screen_place(box, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, w - h - e / 2.0f - 4.0f, rowY, e, h - 2.0f);
        box->SetColor(0.95f, 0.9f, 0.85f, 0.9f);  // light under the dark value
        if (GUIText* value = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_Layer))) {
            m_Widgets[PARK_SLOT_PRICE_VALUE] = value;
            // The value hangs from the box and not from the page, so it stays centred in it, and
            // it shrinks to the box's width and height when the amount is long.
            value->SetParent(box);
            value->SetHorzAnchor(GUI_ANCHOR_CENTER);
            value->SetVertAnchor(GUI_ANCHOR_CENTER);
            value->SetCharSize(INFO_TEXT_SIZE, INFO_TEXT_SIZE);
            value->SetColorV(SCREEN_INK_DARK);
            value->SetFont(font());
            value->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            value->SetVertJustify(GUIText::JUSTIFY_CENTER);
            value->SetMaxWidth(true, e);
            value->SetMaxHeight(true, h - 2.0f);
            value->SetAutoScale(true, 0.3f);
            value->SetPremultipliedAlpha(true);
        }
    }
    // StepPrice and OnPageEvent tell the two buttons apart by comparing the sender with these
    // slots, so both must be stored here.
    m_Widgets[PARK_SLOT_PRICE_MINUS] =
        make_price_button(m_Layer, body, w - h / 2.0f - h - e - 4.0f, rowY, h, 20, 127, 128);
    m_Widgets[PARK_SLOT_PRICE_PLUS] = make_price_button(m_Layer, body, w - h / 2.0f - 2.0f, rowY, h, 21, 131, 132);
}

// One step of the price for the minus or plus button; nothing at the end it moves to.
void LoInfoPark::StepPrice(GUIObject* button) {
    // Reached from a button release in OnPageEvent and from StepPage while a button is held. Each
    // call starts from the fee in the park record, so repeated steps add up only as that record
    // changes.
    ParkWindowRecord* park = m_Info.m_Park;
    if (park == nullptr || g_GameSession == nullptr || button == nullptr)
        return;
    int32_t value = park->m_EntranceFee;
    if (button == m_Widgets[PARK_SLOT_PRICE_MINUS]) {
        // Already at or below the minimum: return before the game is asked, so holding minus there
        // sends no further requests. The plus branch does the same at the maximum.
        if (park->m_FeeMinimum >= value)
            return;
        value -= park->m_FeeStep;
    } else if (button == m_Widgets[PARK_SLOT_PRICE_PLUS]) {
        if (value >= park->m_FeeMaximum)
            return;
        value += park->m_FeeStep;
    } else {
        return;
    }
    // The fee is changed through the game session and never written into the record here. The
    // error display follows directly, as the game may refuse the change, and then the shown values
    // are renewed.
    g_GameSession->ParkWindowAdjustValue(m_Locator, &m_Info, 3, value);
    info_show_change_error();
    UpdateTab();
}

// ---- Statistics (tab 4) ---------------------------------------------------------------------------

void LoInfoPark::BuildStatisticsPage() {
    GUIObject* body = m_Frame.m_Body;
    // The order is fixed by UpdatePage, which writes the values by position: size to row[1], rides
    // to row[3], staff to row[5] and guests to row[7]. Reordering the keys alone would put values
    // under the wrong captions.
    const char* keys[PARK_SLOT_ROWS] = {"HUD_PARK_PARK_SIZE", "HUD_PARK_NUMBER_OF_RIDES_ATTRACTIONS", "HUD_PARK_STAFF",
                                        "HUD_PARK_GUESTS_IN_PARK"};
    for (int k = 0; k < PARK_SLOT_ROWS; ++k)
        make_row(&m_Widgets[PARK_SLOT_ROW + 2 * k], m_Layer, body, keys[k], -8.0f - 12.0f * float(k));
    UpdateTab();
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(52.0f);
}

// ---- Awards (tab 6) -------------------------------------------------------------------------------

void LoInfoPark::BuildAwardsPage() {
    GUIObject* body = m_Frame.m_Body;
    // All four rows are built whatever the number of awards, since UpdatePage fills and hides them
    // later without making widgets. The tops are -2, -22, -42 and -62, so the last icon ends at
    // -82 in a window 84 high.
    for (int k = 0; k < PARK_AWARD_ROWS; ++k) {
        const float top = -2.0f - 20.0f * float(k);
        if (GUIView* icon = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer))) {
            m_Widgets[PARK_SLOT_AWARD_ICON + k] = icon;
            if (body != nullptr)
                icon->SetParent(body);
            icon->SetHorzAnchor(GUI_ANCHOR_LEFT);
            icon->SetVertAnchor(GUI_ANCHOR_TOP);
            // The first award region is only a placeholder: the icon stays hidden until UpdatePage
            // picks the region of a real award. The sheet is bound here because later updates
            // change the region alone.
            icon->SetTexture(ui_sheet(), PARK_AWARD_REGION_FIRST, false, true);
            icon->SetSize(20.0f, 20.0f);
            icon->SetPositionXY(12.0f, top - 10.0f);
            icon->SetCanDraw(false);
        }
        m_Widgets[PARK_SLOT_AWARD_TEXT + k] =
            make_text(m_Layer, body, 30.0f, top - 6.0f, SCREEN_INK_DARK, GUIText::JUSTIFY_TOP);
    }
    UpdateTab();
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(84.0f);
}

// ---- Objective (tab 5) ----------------------------------------------------------------------------

void LoInfoPark::BuildObjectivePage() {
    // Stacks texts whose heights are known only once they are made. `y` is the next free position,
    // counting down, and `h` the height used so far. Both move by the same amount up to the name
    // row, so y stays at -(h + 2).
    GUIObject* body = m_Frame.m_Body;
    const ParkWindowRecord* park = m_Info.m_Park;
    const float w = PAGE_WIDTH - 4.0f;
    char line[LONG_TEXT_BYTES];

    // The description hangs as far below the page's top as it stands in from the left and as the
    // awards page's texts (at 2 units it touched the edge); without one the heading comes first.
    constexpr float DESCRIPTION_TOP = 8.0f;
    GUIText* description =
        make_body(m_Layer, body, 8.0f, -DESCRIPTION_TOP, w - 8.0f, park != nullptr ? park->m_ScenarioDetails : "");
    m_Widgets[PARK_SLOT_DESCRIPTION] = description;
    float t = info_text_height(description);
    // A description that measures 30 gives y = -40 and h = 38. One that measures 0 uses the
    // smaller margin instead, giving y = -4 and h = 2, so the heading moves to the top.
    const float top = t > 0.0f ? DESCRIPTION_TOP : 2.0f;
    float y = -(top + 2.0f) - t;
    float h = t + top;

    std::snprintf(line, sizeof line, "%s:", hud_text("HUD_PARK_YOUR_OBJECTIVE"));
    m_Widgets[PARK_SLOT_OBJECTIVE_HEADING] = make_heading(m_Layer, body, 4.0f, y - 6.0f, w, line);
    y -= 12.0f;
    h += 12.0f;

    GUIText* objective = make_body(m_Layer, body, 8.0f, y, w - 8.0f, park != nullptr ? park->m_ObjectiveText : "");
    m_Widgets[PARK_SLOT_OBJECTIVE] = objective;
    t = info_text_height(objective);
    y -= t + 2.0f;
    h += t + 2.0f;

    // No park record is treated as a running objective, so neither outcome heading appears.
    const int32_t outcome = park != nullptr ? park->m_Outcome : OUTCOME_RUNNING;
    // Failure is tested first: its marker is an ordinary integer and would otherwise reach the
    // branch below and be shown as an achieved amount.
    if (outcome == OUTCOME_FAILED) {
        m_Widgets[PARK_SLOT_OUTCOME_HEADING] =
            make_heading(m_Layer, body, 4.0f, y - 6.0f, w, hud_text("HUD_PARK_YOU_HAVE_FAILED_OBJECTIVE"));
        y -= 14.0f;
        h += 14.0f;
    } else if (outcome != OUTCOME_RUNNING) {
        // Unlike the other headings this one is justified to its top and so is placed at y itself,
        // not 6 units lower at its centre.
        m_Widgets[PARK_SLOT_OUTCOME_HEADING] =
            make_heading(m_Layer, body, 4.0f, y, w, hud_text("HUD_PARK_CONGRATULATIONS"), GUIText::JUSTIFY_TOP);
        y -= 12.0f;
        h += 12.0f;
        char money[HUD_MONEY_TEXT_BYTES];
        format_money_whole(money, sizeof money, outcome);
        std::snprintf(line, sizeof line, "%s %s", hud_text("HUD_PARK_YOU_ACHIEVED"), money);
        GUIText* achieved = make_body(m_Layer, body, 8.0f, y, w - 4.0f, line);
        m_Widgets[PARK_SLOT_ACHIEVED] = achieved;
        t = info_text_height(achieved);
        y -= t + 2.0f;
        h += t + 2.0f;
    }

    // Independent of the outcome shown above: the prompt and its button appear whenever the record
    // asks for a name. Otherwise their slots are not filled, which OnPageEvent allows for.
    if (park != nullptr && park->m_WinnerNameWanted != 0) {
        std::snprintf(line, sizeof line, "%s:", hud_text("HUD_PARK_ENTER_YOUR_NAME"));
        m_Widgets[PARK_SLOT_NAME_PROMPT] = make_heading(m_Layer, body, 4.0f, y - 11.0f, w - 20.0f, line);
        if (g_HudTemplates != nullptr) {
            HudTemplates& templates = *g_HudTemplates;
            templates.Reset();
            templates.UseButtonStyle33();
            m_Widgets[PARK_SLOT_ENTER_NAME] = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
                return templates.MakeButton(made, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "ParkInfoEnterName", -12.0f,
                                            y - 10.0f);
            });
        }
        // Only `h` grows here, because nothing is placed below the name row. Anything added after
        // it would have to lower `y` by 20 as well.
        h += 20.0f;
    }
    // Comes last because the height depends on the measured texts. The extra 4 units are the
    // margin under the last one.
    SetWindowWidth(PAGE_WIDTH);
    SetWindowHeight(h + 4.0f);
}

// ---- Values, frame steps, events ------------------------------------------------------------------

void LoInfoPark::UpdatePage() {
    // Writes what m_Info holds and fetches nothing itself, so fresh values need FillInfo
    // beforehand, as StepPage does. Without a park record the widgets keep their last contents.
    const ParkWindowRecord* park = m_Info.m_Park;
    if (park == nullptr)
        return;
    GUIObject* const* row = &m_Widgets[PARK_SLOT_ROW];
    // Slots are shared between pages: 26 is the graph panel, the price label or the first award
    // icon. The tab number must therefore match the page whose widgets are in the table, or text
    // goes to the wrong widget.
    switch (m_CurrentTab) {
    case 1: set_number(row[1], park->m_Rating, false); break;
    case 2: set_number(row[1], park->m_Guests, true); break;
    case 3: {
        char caption[TEXT_BYTES];
        std::snprintf(caption, sizeof caption, "%s:", hud_text("HUD_PARK_ADMISSION_PRICE"));
        screen_set_text(m_Widgets[PARK_SLOT_PRICE_LABEL], caption);
        if (park->m_EntranceFee == 0)
            screen_set_text(m_Widgets[PARK_SLOT_PRICE_VALUE], hud_text("HUD_FREE"));
        else
            set_money(m_Widgets[PARK_SLOT_PRICE_VALUE], park->m_EntranceFee);
        // The buttons vanish only when the fee and both limits are 0, which is an entrance that is
        // free and cannot be changed. A fee of 0 with a maximum of 200 still shows them.
        const bool adjustable = park->m_EntranceFee != 0 || park->m_FeeMinimum != 0 || park->m_FeeMaximum != 0;
        screen_show(m_Widgets[PARK_SLOT_PRICE_MINUS], adjustable);
        screen_show(m_Widgets[PARK_SLOT_PRICE_PLUS], adjustable);
        set_number(row[1], park->m_TotalAdmissions, true);
        set_money(row[3], park->m_AdmissionIncome);
        break;
    }
    case 4: {
        const bool metric = g_GameSession != nullptr && g_GameSession->GetMeasurementUnits() == 1;
        char digits[32], grouped[48], shown[96];
        // The record already carries the land size in both units, so the unit setting selects a
        // field and its suffix, and no conversion is done here. The two choices must stay paired.
        std::snprintf(digits, sizeof digits, "%d", metric ? park->m_OwnedLandTimes10 : park->m_OwnedLandTimes110);
        group_thousands(digits, grouped, sizeof grouped);
        std::snprintf(shown, sizeof shown, "%s%s", grouped, hud_text(metric ? "HUD_PARK_SQMETER" : "HUD_PARK_SQFT"));
        screen_set_text(row[1], shown);
        set_number(row[3], park->m_RideCount, false);
        set_number(row[5], park->m_StaffCount, false);
        set_number(row[7], park->m_Guests, true);
        break;
    }
    case 6: {
        const DataTexture* sheet = ui_sheet();
        // Every row is blanked first, so a row whose award has gone, or whose kind has no picture,
        // does not keep the earlier text or icon.
        for (int k = 0; k < PARK_AWARD_ROWS; ++k) {
            screen_set_text(m_Widgets[PARK_SLOT_AWARD_TEXT + k], "");
            screen_show(m_Widgets[PARK_SLOT_AWARD_ICON + k], false);
        }
        const int rows = park_award_rows(park->m_AwardCount);
        if (rows == 0) {
            screen_set_text(m_Widgets[PARK_SLOT_AWARD_TEXT], hud_text("HUD_PARK_NO_RECENT_AWARDS"));
            break;
        }
        for (int k = 0; k < rows; ++k) {
            const ParkWindowAward& award = park->m_Awards[k];
            if (GUIText* label = GUIText::FromObject(m_Widgets[PARK_SLOT_AWARD_TEXT + k])) {
                // Works on a local copy because the fitting call takes a writable buffer, and the
                // award text in the park record must stay whole.
                char shown[PARK_WINDOW_TEXT_BYTES];
                std::snprintf(shown, sizeof shown, "%s", award.m_Text);
                label->SetText(shown);
                // At a window width of 200 the text may take 168 units. It starts at x = 30 and so
                // ends 2 units before the right edge.
                fit_text_to_width(shown, sizeof shown, label, m_Width - 32.0f, INFO_TEXT_SIZE, INFO_TEXT_SIZE);
            }
            // An unknown kind or a missing sheet gives -1: the award's text is still shown, with
            // its icon left hidden.
            const int region = park_award_region(award.m_Type, sheet != nullptr ? sheet->GetRegionCount() : 0);
            if (GUIView* icon = GUIView::FromObject(m_Widgets[PARK_SLOT_AWARD_ICON + k]);
                icon != nullptr && region >= 0) {
                icon->SetRegion(region, false);
                icon->SetCanDraw(true);
            }
        }
        break;
    }
    default: break;
    }
}

void LoInfoPark::StepPage(float dt) {
    switch (m_CurrentTab) {
    case 1:
    case 2:
    case 4:
        // The record is read again before the widgets are updated, in this order, so these tabs
        // follow the running park frame by frame. The objective and awards pages have no step
        // here.
        FillInfo();
        UpdateTab();
        break;
    case 3:
        // A non-null result is the held button whose next repeat is due, and it takes the same
        // path as a single release.
        if (GUIObject* held = m_Page.m_Price.Update(dt))
            StepPrice(held);
        break;
    default: break;
    }
}

void LoInfoPark::OnPageEvent(GUIObject* sender, int eventType) {
    if (g_HudManager == nullptr)
        return;
    if (m_CurrentTab == 3) {
        if (sender != m_Widgets[PARK_SLOT_PRICE_MINUS] && sender != m_Widgets[PARK_SLOT_PRICE_PLUS])
            return;
        // A press only starts the hold and plays the click; the price does not move yet. It moves
        // from StepPage while the button is held, or at the release below.
        if (eventType == GUI_EVENT_PRESS) {
            m_Page.m_Price.Press(sender);
            g_HudManager->PlayClickSound();
        } else if (eventType == GUI_EVENT_FOCUS_LOST || eventType == GUI_EVENT_TOUCH_LEAVE) {
            // Losing the focus or sliding off the button ends the hold, so the price does not go
            // on changing without a finger on it.
            m_Page.m_Price.Cancel();
        } else if (eventType == GUI_EVENT_RELEASE) {
            // The hold state decides whether this release still counts as a step; when it says no,
            // neither the sound nor the price change follows.
            if (m_Page.m_Price.TakeActivation()) {
                g_HudManager->PlayReleaseSoundPanned();
                StepPrice(sender);
            }
        }
        return;
    }
    // The null test matters because the slot is null when no name is wanted, and a null sender
    // would then compare equal to it.
    if (m_CurrentTab == 5 && sender == m_Widgets[PARK_SLOT_ENTER_NAME] && sender != nullptr) {
        if (info_button_released(eventType)) {
            char requester[64];
            // The keyboard opens only if the request name could be built from the window's
            // subject, since the answer is matched by that name. The field starts empty.
            if (info_subject_name(requester, sizeof requester, ENTER_NAME_REQUESTER, GetSubject()))
                g_HudManager->OpenKeyboard(requester, "", WINNER_NAME_BYTES);
        }
    }
}

void LoInfoPark::OnPageKeyboardText(const char* name, const char* typed) {
    // Answers meant for another requester or another subject are ignored, so only the window that
    // asked passes the name on to the game.
    if (g_GameSession == nullptr || !info_is_own_name(name, ENTER_NAME_REQUESTER, GetSubject()))
        return;
    g_GameSession->SetScenarioWinnerName(typed);
}

// The hold state refers to a button of the page, which must not be stepped once the page is
// rebuilt. The graph's numbers need no clearing here, as BuildGraphLabels resets them itself.
void LoInfoPark::ClearPageState() { m_Page.m_Price.Clear(); }
