// Tab 7 of the ride window: the samples the game logs while one of the ride's trains runs
// (speed, height, vertical and lateral G), one graph at a time in a scroller eight window
// widths long, with a time axis that scrolls with it and a value axis that does not. While
// following, the newest sample stays 32 px inside the right edge.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/rides/ride_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// BuildGraphsTab makes the window this tall before any remembered size is applied. The parts add
// up to it: the panel takes 124, then come a 2 unit gap, the 20 unit buttons and 2 units below
// them.
constexpr float TAB_HEIGHT = 148.0f;
constexpr float PANEL_WIDTH = LoInfoRide::BASE_WIDTH;
constexpr float PANEL_HEIGHT = 124.0f;
constexpr float BUTTON_HEIGHT = 20.0f;
constexpr float GRID_X = 16.0f;  // one column per second
constexpr float SCALE_X = 1.5f;
constexpr int SECONDS_PER_LABEL = 5;
constexpr float FOLLOW_MARGIN = 32.0f;
constexpr float MARKER_WIDTH = 3.0f;
constexpr float AXIS_STRIP_WIDTH = 8.0f;
constexpr float AXIS_CHAR_SIZE = 0.6f;
constexpr int TEXT_BYTES = 160;
constexpr const char* TIME_LABEL_NAME = "RideContentGraphXAxis%d";
constexpr const char* BUTTON_NAME = "RideInfoGrpah%d";

constexpr float PANEL_INK[4] = {0.25f, 0.2f, 0.15f, 1.0f};
constexpr float GRAPH_BACK[4] = {0.0745f, 0.3255f, 0.0f, 1.0f};
constexpr float AXIS_INK[4] = {1.0f, 1.0f, 1.0f, 0.5f};

// Per graph: grid lines (units apart), vertical scale, and whether 0 sits on the middle line.
struct GraphLayout {
    float m_GridY;
    float m_ScaleY;
    bool m_Centred;
};
// The row index is the graph number used throughout: bit i of m_GraphKinds, button i,
// m_SelectedGraph and the value given to SetGraph. Rows and graph kinds must therefore stay in the
// same order. If GRAPH_COUNT grew without a new row, the extra entry would be all zeros, and the
// axis code divides by the grid step times the scale.
constexpr GraphLayout GRAPHS[LoInfoRide::GRAPH_COUNT] = {
    {10.0f, 2.0f, false},  // speed
    {10.0f, 1.5f, false},  // height
    {12.0f, 1.5f, true},   // vertical G
    {12.0f, 1.5f, true},   // lateral G
};

// Falls back to 1 when there is no engine or its scale is not positive, so callers can divide by
// the result without a check of their own.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

// Checks the type id before the static_cast, which checks nothing itself. A null or differently
// typed object gives null, so callers need a single test.
GUIMultiView* scroller_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_MULTI_VIEW ? static_cast<GUIMultiView*>(object)
                                                                          : nullptr;
}

GUIGraphView* graph_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_GRAPH_VIEW ? static_cast<GUIGraphView*>(object)
                                                                          : nullptr;
}

GUIText* make_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size, const float ink[4],
                   int justify) {
    return info_page_text(layer, parent, horz, vert, x, y, size, ink, justify);
}

// The samples logged so far (0 without a record).
int sample_count(const RideMeasurement* m) {
    if (m == nullptr)
        return 0;
    // The cap keeps the count within the record's sample capacity, whatever number the record
    // reports.
    return std::min<int>(ride_measurement_get_num_samples(*m), RIDE_MEASUREMENT_MAX_SAMPLES);
}

}  // namespace

// Builds from the outside in, since each widget needs its parent: panel, scroller, graph, then
// buttons and caption. An early return leaves the later slots unfilled, which is why the other
// methods test what GetWidget gives them before using it.
void LoInfoRide::BuildGraphsTab() {
    FillInfo();
    if (CloseIfGone())
        return;
    // Each build starts out following again, while m_SelectedGraph and the remembered size are
    // kept from before and reused further down.
    m_GraphFollowing = true;
    m_TimeLabelCount = 0;
    m_ValueLabelCount = 0;
    m_GraphContentWidth = GRAPH_CONTENT_WIDTH;
    m_GraphContentHeight = PANEL_HEIGHT - 4.0f;
    m_GraphScrollerWidth = PANEL_WIDTH - 4.0f;
    m_GraphScrollerHeight = PANEL_HEIGHT - 4.0f;
    const RideWindowData& d = m_Info.m_Ride;
    GUIObject* body = GetBody();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;

    t.Reset();
    t.SetPanelColour(PANEL_INK[0], PANEL_INK[1], PANEL_INK[2], PANEL_INK[3]);
    GUIFrameView* panel = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
        return t.MakePanel(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, nullptr, 0.0f, -PANEL_HEIGHT / 2.0f,
                           PANEL_WIDTH, PANEL_HEIGHT);
    });
    if (panel == nullptr)
        return;
    Slot(GR_PANEL) = panel;

    GUIMultiView* scroller = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, m_Layer));
    if (scroller == nullptr)
        return;
    Slot(GR_SCROLLER) = scroller;
    screen_place(scroller, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, m_GraphScrollerWidth,
                 m_GraphScrollerHeight);
    scroller->SetOrderType(GUIMultiView::ORDER_TOP);
    scroller->SetContentSize(m_GraphContentWidth, m_GraphContentHeight);
    scroller->AddHorizontalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_BOTTOM, 4.0f, 2.0f);
    scroller->AddHorizontalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 24.0f, 0.0f,
                                        -1.0f);
    GUIContentView* content = scroller->GetContentView();
    if (content != nullptr)
        content->SetColorV(SCREEN_INK_BLACK);

    if (GUIGraphView* graph = graph_of(lo_box_spawn(GUITYPE_GRAPH_VIEW, m_Layer))) {
        screen_place(graph, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, m_GraphContentWidth / 2.0f,
                     -m_GraphContentHeight / 2.0f, m_GraphContentWidth, m_GraphContentHeight);
        graph->SetColorV(GRAPH_BACK);
        graph->SetCanCollide(true);
        graph->SetMeasurement(d.m_MeasurementAvailable ? d.m_Measurement : nullptr);
        graph->SetXOffset(m_GraphContentWidth);
        Slot(GR_GRAPH) = graph;
    }
    // The marker serves as a scroll target: TickGraphsTab moves it to where the left edge of the
    // view should be and has the content view snap to it.
    Slot(GR_MARKER) = info_make_view(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, MARKER_WIDTH / 2.0f,
                                     -m_GraphContentHeight / 2.0f, MARKER_WIDTH, m_GraphContentHeight, SCREEN_INK_NONE);

    if (GUIText* title = make_text(m_Layer, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -24.0f, 0.8f,
                                   SCREEN_INK_WHITE, GUIText::JUSTIFY_CENTER)) {
        title->SetMaxWidth(true, m_GraphScrollerWidth - 8.0f);
        title->SetAutoScale(true, 0.3f);
        Slot(GR_TITLE) = title;
    }

    // Always a quarter of the width, even if the ride offers fewer graphs. A missing graph leaves
    // a gap in its column, so kinds 1101 in binary fill columns 0, 2 and 3.
    const float buttonWidth = m_GraphScrollerWidth / 4.0f;
    for (int i = 0; i < GRAPH_COUNT; ++i) {
        if (((d.m_GraphKinds >> i) & 1u) == 0)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, BUTTON_NAME, i + 1);
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(buttonWidth, BUTTON_HEIGHT);
        GUIButtonFrame* button = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
            return screen_centre_label(t.MakeTextButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, d.m_GraphNames[i],
                                                        name, 2.0f + buttonWidth * (float(i) + 0.5f),
                                                        -PANEL_HEIGHT - BUTTON_HEIGHT / 2.0f - 2.0f));
        });
        if (button == nullptr)
            continue;
        button->SetToggle(true);
        Slot(GR_BUTTONS + i) = button;
        // Keeps the earlier choice if this ride still offers it, otherwise takes the first graph
        // whose button was made. With kinds 1100 in binary and graph 0 selected, i = 2 becomes the
        // selection and i = 3 leaves it alone. The negative test must come first, because shifting
        // by a negative count is undefined.
        if (m_SelectedGraph < 0 || ((d.m_GraphKinds >> m_SelectedGraph) & 1u) == 0)
            m_SelectedGraph = i;
    }

    t.Reset();
    if (GUIFrameView* data = screen_make(GUITYPE_FRAME_VIEW, m_Layer, [&](GUIObject* made) {
            return t.MakePanel(made, panel, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, nullptr, 0.0f, -12.0f, 128.0f, 20.0f);
        })) {
        // Stays hidden until a measurement is available; SelectGraph, TickGraphsTab or a release
        // on the graph then turns drawing on and slides it in.
        data->SetCanDraw(false);
        Slot(GR_DATA_PANEL) = data;
        if (GUIText* text = make_text(m_Layer, data, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.7f,
                                      SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER)) {
            text->SetMaxWidth(true, 120.0f);
            text->SetAutoScale(true, 0.3f);
            Slot(GR_DATA_TEXT) = text;
        }
    }

    // Recorded here so that the first tick sees no change for a measurement that already existed.
    // SelectGraph below slides the caption in for that case, and a false edge would play it twice.
    m_GraphHadMeasurement = d.m_MeasurementAvailable != 0;
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(TAB_HEIGHT);
    // Both sizes are zero or less until a layout has stored them, in which case the default size
    // stands. The layout has to run before SelectGraph, which works out grid lines from the
    // content height.
    if (m_RememberedWidth > 0.0f && m_RememberedHeight > 0.0f) {
        SetWindowWidth(m_RememberedWidth);
        SetWindowHeight(m_RememberedHeight);
        LayoutGraphsTab();
    }
    SelectGraph();
    // Must follow SelectGraph, which sets the m_GraphScaleX used to space the time labels.
    BuildTimeAxis();
    // SelectGraph has already set the alpha, but the time labels did not exist then. They are
    // created in the visible ink, so without this call they would show with no measurement.
    SetAxisLabelsAlpha(m_GraphAxesVisible);
    RefreshGraphsTab();
}

// Fits the existing widgets to m_Width and m_Height using the same margins as the build. At a
// height of 148 the panel is 124 and the scroller 120, matching the constants. The content width
// does not change here, so the time axis needs no rebuild.
void LoInfoRide::LayoutGraphsTab() {
    const float w = m_Width;
    const float h = m_Height;
    m_GraphScrollerWidth = w - 4.0f;
    m_GraphScrollerHeight = h - 28.0f;
    m_GraphContentHeight = h - 28.0f;
    if (GUIObject* panel = GetWidget(GR_PANEL)) {
        if (panel->GetTypeId() == GUITYPE_FRAME_VIEW)
            static_cast<GUIFrameView*>(panel)->SetFrameSize(w, h - 24.0f);
        panel->SetPositionXY(0.0f, -(h - 24.0f) / 2.0f);
    }
    if (GUIMultiView* scroller = scroller_of(GetWidget(GR_SCROLLER))) {
        scroller->SetSize(m_GraphScrollerWidth, m_GraphScrollerHeight);
        scroller->SetPositionXY(0.0f, 0.0f);
        scroller->SetContentSize(m_GraphContentWidth, m_GraphContentHeight);
    }
    if (GUIObject* graph = GetWidget(GR_GRAPH)) {
        graph->SetSize(m_GraphContentWidth, m_GraphContentHeight);
        graph->SetPositionXY(m_GraphContentWidth / 2.0f, -m_GraphContentHeight / 2.0f);
    }
    if (GUIObject* marker = GetWidget(GR_MARKER)) {
        marker->SetSize(MARKER_WIDTH, m_GraphContentHeight);
        marker->SetPositionXY(MARKER_WIDTH / 2.0f, -m_GraphContentHeight / 2.0f);
    }
    const float buttonWidth = (w - 4.0f) / 4.0f;
    for (int i = 0; i < GRAPH_COUNT; ++i)
        if (GUIObject* button = GetWidget(GR_BUTTONS + i)) {
            button->SetSize(buttonWidth, BUTTON_HEIGHT);
            // At a height of 148 this gives -124 - 10 - 2 = -136, the same centre BuildGraphsTab
            // uses.
            button->SetPositionXY(2.0f + buttonWidth * (float(i) + 0.5f), -(h - 24.0f) - BUTTON_HEIGHT / 2.0f - 2.0f);
        }
    // The number of value lines depends only on the height, so a change of width alone keeps the
    // present labels. The comparison needs the old height, so m_RememberedHeight may only be
    // updated after it.
    if (h != m_RememberedHeight) {
        DestroyValueAxis();
        BuildValueAxis();
        SetAxisLabelsAlpha(m_GraphAxesVisible);
    }
    m_RememberedWidth = w;
    m_RememberedHeight = h;
}

// Applies m_SelectedGraph to the buttons, the graph view and the value axis. The time axis is left
// alone because SCALE_X is the same for every graph. Callers set m_SelectedGraph first; a value
// outside the range passes -1 to the graph view and leaves the value axis empty.
void LoInfoRide::SelectGraph() {
    const RideWindowData& d = m_Info.m_Ride;
    for (int i = 0; i < GRAPH_COUNT; ++i)
        if (GUIObject* button = GetWidget(GR_BUTTONS + i); button && button->GetTypeId() == GUITYPE_BUTTON_FRAME)
            static_cast<GUIButtonFrame*>(button)->SetToggleState(i != m_SelectedGraph);  // toggled: the graph shown
    const float s = ui_scale();
    if (m_SelectedGraph >= 0 && m_SelectedGraph < GRAPH_COUNT) {
        const GraphLayout& g = GRAPHS[m_SelectedGraph];
        m_GraphGridY = g.m_GridY;
        m_GraphScaleX = SCALE_X * s / 2.0f;
        m_GraphScaleY = g.m_ScaleY * s / 2.0f;
        m_GraphYOffset = 0.0f;
        if (g.m_Centred) {
            // Whole grid lines that fit the height. For a G graph with a content height of 120 and
            // a UI scale of 1, a line is 12 * 0.75 = 9 high, so 13 fit. Half of that rounds down
            // to 6, and the offset becomes 6 * 9 = 54, a whole number of lines, which keeps zero
            // on a grid line.
            const float lines = std::floor(m_GraphContentHeight * s / (m_GraphGridY * m_GraphScaleY));
            m_GraphYOffset = m_GraphScaleY * m_GraphGridY * std::floor(lines / 2.0f);
        }
        if (GUIGraphView* graph = graph_of(GetWidget(GR_GRAPH))) {
            graph->SetGraph(m_SelectedGraph);
            graph->SetGridSpacing(GRID_X, m_GraphGridY);
            graph->SetScale(m_GraphScaleX, m_GraphScaleY);
            graph->SetYOffset(m_GraphYOffset);
        }
    } else if (GUIGraphView* graph = graph_of(GetWidget(GR_GRAPH))) {
        graph->SetGraph(-1);
    }
    // The labels depend on the graph's grid, scale and units, so they are remade after those
    // members are set. New labels start in the visible ink, hence the alpha call that follows.
    DestroyValueAxis();
    BuildValueAxis();
    m_GraphAxesVisible = d.m_MeasurementAvailable != 0;
    SetAxisLabelsAlpha(m_GraphAxesVisible);
    if (m_GraphAxesVisible)
        if (GUIObject* data = GetWidget(GR_DATA_PANEL)) {
            data->SetCanDraw(true);
            data->PlayObjectAnim("SlideInfoIn");
        }
}

void LoInfoRide::BuildTimeAxis() {
    DestroyTimeAxis();
    GUIMultiView* scroller = scroller_of(GetWidget(GR_SCROLLER));
    GUIContentView* content = scroller != nullptr ? scroller->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    const float s = ui_scale();
    // At a UI scale of 1 this is 5 * 16 * 0.75 = 60 units between labels, or 12 per second. The UI
    // scale inside m_GraphScaleX cancels against the division, so the spacing is the same at any
    // scale.
    const float step = float(SECONDS_PER_LABEL) * GRID_X / s * m_GraphScaleX;
    int n = int(std::floor(m_GraphContentWidth * s / (GRID_X * m_GraphScaleX * float(SECONDS_PER_LABEL))));
    // The loop below includes n itself, so the limit is one less than the number of slots;
    // otherwise the last label would be written past the range reserved for time labels.
    n = std::clamp(n, 0, GRAPH_TIME_LABELS_MAX - 1);
    for (int i = 0; i <= n; ++i) {
        GUIText* label = make_text(m_Layer, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 2.0f + float(i) * step, 6.0f,
                                   AXIS_CHAR_SIZE, AXIS_INK, GUIText::JUSTIFY_LEFT);
        if (label == nullptr)
            break;
        char shown[32];
        format_duration(shown, sizeof shown, uint32_t(SECONDS_PER_LABEL * i));
        label->SetText(shown);
        char id[40];
        std::snprintf(id, sizeof id, TIME_LABEL_NAME, i);
        label->SetId(id);
        Slot(GR_TIME_LABELS + i) = label;
        // Updated per label rather than after the loop, so the count is right even if creating a
        // label fails and breaks out.
        m_TimeLabelCount = i + 1;
    }
}

// Relies on m_GraphGridY and m_GraphScaleY, which SelectGraph sets for the current graph. The
// labels come out in the visible ink, so callers follow up with SetAxisLabelsAlpha.
void LoInfoRide::BuildValueAxis() {
    DestroyValueAxis();
    GUIObject* panel = GetWidget(GR_PANEL);
    if (panel == nullptr || m_SelectedGraph < 0 || m_SelectedGraph >= GRAPH_COUNT)
        return;
    // The strip hangs from the panel, not from the scroller's content, and that is what keeps the
    // values in place while the graph scrolls.
    GUIView* strip = info_make_view(m_Layer, panel, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 2.0f + 4.0f, 0.0f,
                                    AXIS_STRIP_WIDTH, m_GraphScrollerHeight, SCREEN_INK_NONE);
    if (strip == nullptr)
        return;
    Slot(GR_VALUE_STRIP) = strip;
    const float s = ui_scale();
    // For speed at a height of 120 and a UI scale of 1, a line is 10 * 1.0 high, which gives 12
    // lines. The even ones, 0 to 10, are labelled with 0, 20, 40 and so on up to 100 passed to
    // format_speed.
    const int lines = int(std::floor(m_GraphScrollerHeight * s / (m_GraphGridY * m_GraphScaleY)));
    m_ValueLineCount = std::max(lines, 0);
    const float step = m_GraphGridY / s * m_GraphScaleY - 0.5f;
    const bool centred = GRAPHS[m_SelectedGraph].m_Centred;
    float y = 4.0f;
    // y advances in the loop header, so skipped lines still take up their space. Slots are
    // numbered by m_ValueLabelCount instead of i, which keeps them without gaps for
    // SetAxisLabelsAlpha.
    for (int i = 0; i < m_ValueLineCount && m_ValueLabelCount < GRAPH_VALUE_LABELS_MAX; ++i, y += step) {
        // Speed and height on even lines, the G-forces on odd ones.
        if ((i % 2 == 1) != centred)
            continue;
        char shown[32];
        if (m_SelectedGraph == 0)
            format_speed(shown, sizeof shown, 10 * i);
        else if (m_SelectedGraph == 1)
            format_length(shown, sizeof shown, -10 + 7 * i);
        else
            std::snprintf(shown, sizeof shown, "%dg", i - m_ValueLineCount / 2);
        GUIText* label = make_text(m_Layer, strip, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, 0.0f, y, AXIS_CHAR_SIZE,
                                   AXIS_INK, GUIText::JUSTIFY_LEFT);
        if (label == nullptr)
            break;
        label->SetText(shown);
        Slot(GR_VALUE_LABELS + m_ValueLabelCount) = label;
        ++m_ValueLabelCount;
    }
}

void LoInfoRide::DestroyTimeAxis() {
    // Goes through the whole slot range instead of stopping at m_TimeLabelCount, so no slot keeps
    // a pointer to a destroyed label.
    for (int i = 0; i < GRAPH_TIME_LABELS_MAX; ++i) {
        lo_box_destroy(Slot(GR_TIME_LABELS + i));
        Slot(GR_TIME_LABELS + i) = nullptr;
    }
    m_TimeLabelCount = 0;
}

void LoInfoRide::DestroyValueAxis() {
    // The labels go with their strip.
    lo_box_destroy(Slot(GR_VALUE_STRIP));
    // The slots are cleared along with the strip because its labels no longer exist; a pointer
    // left behind would be picked up by a later lookup.
    Slot(GR_VALUE_STRIP) = nullptr;
    for (int i = 0; i < GRAPH_VALUE_LABELS_MAX; ++i)
        Slot(GR_VALUE_LABELS + i) = nullptr;
    m_ValueLabelCount = 0;
    m_ValueLineCount = 0;
}

void LoInfoRide::SetAxisLabelsAlpha(bool visible) {
    // White at half alpha when shown; the window's own fades work on the master alpha.
    const float ink[4] = {AXIS_INK[0], AXIS_INK[1], AXIS_INK[2], visible ? AXIS_INK[3] : 0.0f};
    // Only the labels counted as built are touched. Hiding them through alpha keeps them in place,
    // so they can return without a rebuild when a measurement appears.
    for (int i = 0; i < m_TimeLabelCount; ++i)
        if (GUIText* label = GUIText::FromObject(GetWidget(GR_TIME_LABELS + i)))
            label->SetColorV(ink);
    for (int i = 0; i < m_ValueLabelCount; ++i)
        if (GUIText* label = GUIText::FromObject(GetWidget(GR_VALUE_LABELS + i)))
            label->SetColorV(ink);
}

// ---- Per frame ------------------------------------------------------------------------------------

void LoInfoRide::RefreshGraphsTab() {
    // Reads m_Info as it stands, so FillInfo has to run first; both callers do that.
    const RideWindowData& d = m_Info.m_Ride;
    const RideMeasurement* measurement = d.m_MeasurementAvailable ? d.m_Measurement : nullptr;
    char shown[TEXT_BYTES];
    if (measurement != nullptr)
        std::snprintf(shown, sizeof shown, "%s %s %d", hud_text("HUD_RIDE_LOGGING_DATA_FROM"), d.m_VehicleNoun,
                      int(measurement->m_Train) + 1);
    else
        shown[0] = '\0';
    if (GUIText* data = GUIText::FromObject(GetWidget(GR_DATA_TEXT)))
        data->SetText(shown);
    // The ride's message shows only while there is nothing to plot. A missing record counts as 0
    // samples, so it shows the message too, and the first sample clears it.
    if (GUIText* title = GUIText::FromObject(GetWidget(GR_TITLE)))
        title->SetText(sample_count(measurement) == 0 ? d.m_MeasurementText : "");
}

void LoInfoRide::TickGraphsTab(float) {
    // The record is refilled each frame: the samples grow while the train runs.
    FillInfo();
    if (CloseIfGone())
        return;
    const RideWindowData& d = m_Info.m_Ride;
    const bool has = d.m_MeasurementAvailable != 0;
    GUIGraphView* graph = graph_of(GetWidget(GR_GRAPH));
    // The ride's record may have moved to another slot since the last frame.
    if (graph != nullptr)
        graph->SetMeasurement(has ? d.m_Measurement : nullptr);
    GUIMultiView* scroller = scroller_of(GetWidget(GR_SCROLLER));
    GUIObject* marker = GetWidget(GR_MARKER);
    if (graph != nullptr && marker != nullptr && scroller != nullptr) {
        // The graph view's count is in scaled pixels; dividing by the UI scale gives the units
        // used for widget positions and m_GraphScrollerWidth.
        const float newest = float(graph->GetScaledSampleCount()) / ui_scale();
        // Left edge of the view that keeps the newest sample inside the right margin. With a
        // scroller 300 wide and the newest sample at 500, x is 500 - 300 + 32 = 232. Up to 268 the
        // result is not positive and the view stays at the start.
        const float x = std::max(0.0f, newest - m_GraphScrollerWidth + FOLLOW_MARGIN);
        // The marker keeps moving even when following is off, so switching it on again resumes at
        // the newest sample on the next tick.
        marker->SetPositionXY(std::min(x, m_GraphContentWidth) + MARKER_WIDTH / 2.0f, -m_GraphContentHeight / 2.0f);
        if (m_GraphFollowing)
            if (GUIContentView* content = scroller->GetContentView())
                content->SnapToChild(marker, false);
    }
    RefreshGraphsTab();
    // Runs only on the frame where availability changes. Without the stored flag the slide
    // animation would restart every frame.
    if (has != m_GraphHadMeasurement) {
        m_GraphHadMeasurement = has;
        m_GraphAxesVisible = has;
        SetAxisLabelsAlpha(has);
        if (has)
            if (GUIObject* data = GetWidget(GR_DATA_PANEL)) {
                data->SetCanDraw(true);
                data->PlayObjectAnim("SlideInfoIn");
            }
    }
}

// ---- Events ---------------------------------------------------------------------------------------

void LoInfoRide::OnGraphsTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    if (sender == GetWidget(GR_GRAPH)) {
        if (eventType == GUI_EVENT_RELEASE_OUTSIDE) {
            // The player dragged the graph: it stays where it was put.
            m_GraphFollowing = false;
        } else if (eventType == GUI_EVENT_RELEASE && m_Info.m_Ride.m_MeasurementAvailable != 0) {
            if (GUIObject* data = GetWidget(GR_DATA_PANEL)) {
                data->SetCanDraw(true);
                data->PlayObjectAnim("SlideInfoIn");
            }
        }
        return;
    }
    for (int i = 0; i < GRAPH_COUNT; ++i) {
        if (sender != GetWidget(GR_BUTTONS + i))
            continue;
        // Only a release acts, but any event from a graph button ends the search here.
        if (info_button_released(eventType)) {
            // A second press on the graph shown stops or resumes following.
            if (i == m_SelectedGraph)
                m_GraphFollowing = !m_GraphFollowing;
            // Choosing another graph leaves m_GraphFollowing as it was, so a view the player has
            // dragged does not jump when the graph changes.
            m_SelectedGraph = i;
            SelectGraph();
        }
        return;
    }
}

void LoInfoRide::OnGraphsNotify(int kind, const char*, const char*) {
    if (kind != HUD_EVENT_UNITS_CHANGED)
        return;
    // The speed and height labels hold text already formatted in the old units, so they are made
    // again. The time axis shows durations and is not affected.
    DestroyValueAxis();
    BuildValueAxis();
    SetAxisLabelsAlpha(m_GraphAxesVisible);
}

void LoInfoRide::LeaveGraphsTab() {
    // Zero counts make SetAxisLabelsAlpha do nothing until the axes are built again. The selected
    // graph and the remembered size are not reset here, so BuildGraphsTab can pick them up.
    m_TimeLabelCount = 0;
    m_ValueLabelCount = 0;
    m_ValueLineCount = 0;
}
