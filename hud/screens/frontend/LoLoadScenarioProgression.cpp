/*
 * Builds and runs the page where the player picks a scenario and starts it. The session's linked
 * lists of entries become toggle buttons, laid out as one column per group or as rows under
 * category titles, and m_Buttons records the group and chain position behind each button. A
 * release or a key step turns a button back into that pair; ShowScenario walks the chain to the
 * entry, fills the details and keeps its file and folder for Play to hand to HudFrontend. Button
 * ids, m_Buttons and the list widget are made and cleared together, so BuildList has to run before
 * a selection is made.
 */
#include "hud/screens/frontend/LoLoadScenarioProgression.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/scenario_list_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/FileScreenWidgets.h"
#include "hud/screens/common/SpawnWidgets.h"

// The layout's first argument is the scenario set: 0 for the main scenarios, 1 or 2 for the two
// further sets.
HUD_LAYOUT(LAYOUT_LOAD_SCENARIO_PROGRESSION, HUD_OPEN_WITH_ARG, lo_load_scenario_progression_create) {
    return new LoLoadScenarioProgression(args.m_A);
}

using file_screen::make_text;
using file_screen::make_view;
using file_screen::place;
using file_screen::set_text;
using file_screen::show;

namespace {

constexpr int LAYER = 15;
// How far a text shrinks to fit its width.
constexpr float SHRINK = 0.35f;
// A group's name, drawn at 0.75, stays readable: it shrinks to 0.6 at the most.
constexpr float GROUP_NAME_SHRINK = 0.6f;
// The preview is cut so that the info panel keeps this height. With a usable area of 568 x 320
// units, 0.35 of the width is 198.8, but 320 - 32 - 72 - 6 - 112 leaves 98, so the preview is 98
// and the info panel gets 320 - 32 - 170 - 6 = 112. Below a height of 286 the preview stops at its
// floor of 64 and the info panel falls under this value.
constexpr float INFO_MIN_HEIGHT = 112.0f;
constexpr int ARROW_REGION = 84;
constexpr int TICK_REGION = 23;
constexpr int LOCK_REGION = 228;
constexpr int SEGMENT_REGION = 31;
// A group title's lock, in rows: inside its ring's hole (two rows across).
constexpr float LOCK_SHARE = 0.8f;
// Units between a group title's ring, laurels and name.
constexpr float TITLE_GAP = 3.0f;
constexpr float TITLE_MARGIN = 2.0f;
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float CLEAR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float TITLE_INK[4] = {1.0f, 1.0f, 1.0f, 0.75f};
constexpr float DARK_INK[4] = {0.15f, 0.12f, 0.1f, 1.0f};
constexpr float SHADE[4] = {0.0f, 0.0f, 0.0f, 0.5f};
constexpr float RING_BACK[4] = {0.0f, 0.0f, 0.0f, 0.4f};
constexpr float BAR_COLOUR[4] = {0.85f, 0.8f, 0.75f, 0.75f};
constexpr float ARROW_COLOUR[4] = {0.2f, 0.15f, 0.1f, 1.0f};
// The lists' arrows are this wide, in a gutter of their own between the list and its frame.
constexpr float ARROW_SIZE = 24.0f;
constexpr const char* BACK_ID = "ScenarioPickerBack";
constexpr const char* PLAY_ID = "ScenarioPickerPlay";
constexpr const char* SWITCH_ID = "ScenarioPickerOther";
constexpr const char* ARROW_ID = "ScenarioPickerArrow";
// The text keys of the two further scenario sets' names.
constexpr const char* SET_NAME_KEYS[3] = {nullptr, "HUD_LOADSAVE_SCENARIO_SET_ONE", "HUD_LOADSAVE_SCENARIO_SET_TWO"};

// The alpha is written after the group's colour has been fetched, so the caller's value holds
// whatever alpha the fetched colour brought.
HudColour group_colour(int index, float alpha) {
    HudColour colour{{1.0f, 1.0f, 1.0f, 1.0f}};
    hud_group_colour(index, &colour);
    colour.m_Rgba[3] = alpha;
    return colour;
}

// A ring of the title block, centred at (x, 0) of its parent, with no segment lit.
GUICircularBar* make_ring(GUIObject* parent, float x, float outer, float inner, const float colour[4], int lit) {
    GUICircularBar* ring = GUICircularBar::FromObject(lo_box_spawn(GUITYPE_CIRCULAR_BAR, LAYER));
    if (ring == nullptr)
        return nullptr;
    ring->SetParent(parent);
    ring->SetHorzAnchor(GUI_ANCHOR_CENTER);
    ring->SetVertAnchor(GUI_ANCHOR_CENTER);
    ring->SetPositionXY(x, 0.0f);
    ring->SetRadius(outer, inner);
    ring->SetClockwise(true);
    ring->SetSegmentMaxCount(LoLoadScenarioProgression::RING_SEGMENTS);
    // The caller decides how many segments start lit: a title's backing ring passes RING_SEGMENTS,
    // and the coloured ring over it passes 0 and is filled later through SetBarCoef.
    ring->SetSegmentCount(lit);
    ring->SetGapRatio(0.2f);
    ring->SetArc(0.0f, 360.0f);
    ring->SetSegmentTexture(hud_ui_item(HUD_ITEM_UI), SEGMENT_REGION);
    ring->SetSegmentColor(colour);
    ring->SetCanCollide(false);
    return ring;
}

// Pages alive: a page reopened after a scale change is made before the old one is deleted, so
// world drawing comes back only when the last one goes.
int s_PagesAlive = 0;

// Text buttons with dark labels; a scenario button (a toggle) shows gold while it is the
// selection and the plain light frame otherwise.
void text_button_style(HudTemplates& t, bool selectable) {
    const float* ink = DARK_INK;
    t.SetTextButtonLabelColourNormal(ink[0], ink[1], ink[2], ink[3]);
    t.SetTextButtonLabelColourPressed(ink[0], ink[1], ink[2], ink[3]);
    t.SetTextButtonLabelColourToggled(ink[0], ink[1], ink[2], ink[3]);
    // Gold goes to the normal tint and the plain frame to the toggled one, while HighlightButton
    // gives the chosen button toggle state true and the others false. The tints and those states
    // belong together: changing one side alone would mark the wrong buttons.
    if (selectable) {
        t.SetTextButtonTintNormal(1.0f, 0.85f, 0.25f, 1.0f);
        t.SetTextButtonTintToggled(0.75f, 0.7f, 0.65f, 1.0f);
    }
}

// A scenario button's label: the display name, copied within its own bounds.
void copy_name(char (&out)[64], const char* name) { std::snprintf(out, sizeof out, "%s", name != nullptr ? name : ""); }

}  // namespace

// A set outside 0 to 2 becomes 0, which also keeps the later index into the three SET_NAME_KEYS in
// range. The set stays fixed for the page's life, whereas m_ListMode can be flipped by the switch
// on a page of set 0. Both must be stored before BuildWidgets, because the title, the list's
// height, the switch and the list itself depend on them.
LoLoadScenarioProgression::LoLoadScenarioProgression(int scenarioSet) {
    if (scenarioSet < 0 || scenarioSet > 2) {
        engine_log("LoLoadScenario ERROR Unknown scenario set %d, the main scenarios shown", scenarioSet);
        scenarioSet = 0;
    }
    // Counted before the manager is looked at, and the destructor counts down in the same way, so
    // the number stays balanced even when there is no HudManager.
    ++s_PagesAlive;
    if (g_HudManager != nullptr) {
        g_HudManager->SetWorldDrawEnabled(false);
        g_HudManager->PlayWindowSound();
    }
    m_ScenarioSet = scenarioSet;
    m_ListMode = scenarioSet == 0 ? MODE_PROGRESSION : MODE_OTHER;
    for (ButtonRecord& record : m_Buttons)
        record = {-1, -1};
    BuildWidgets();
}

LoLoadScenarioProgression::~LoLoadScenarioProgression() {
    // With a second page made before the first is deleted the count runs 1, 2, 1, 0, and world
    // drawing returns at the 0, not at the first deletion.
    if (--s_PagesAlive == 0 && g_HudManager != nullptr)
        g_HudManager->SetWorldDrawEnabled(true);
    ReleaseWidgets();
}

// The pointers kept here don't own their widgets: destroying the root takes the whole tree, and
// each copy is then nulled so that later calls find no widget instead of a deleted one.
void LoLoadScenarioProgression::ReleaseWidgets() {
    lo_box_destroy(m_Widgets[ROOT]);  // everything else hangs from it
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    for (int g = 0; g < GROUPS; ++g) {
        m_Columns[g] = nullptr;
        m_Rings[g] = nullptr;
        m_Ticks[g] = nullptr;
        m_Locks[g] = nullptr;
    }
    // The arrows hang from the list's frame and have already gone with the root, so they are only
    // forgotten here. ClearList, where the frame lives on, has to destroy them.
    m_ListArrows.Forget();
}

// Lays the page out from the outside in, since each panel is the parent of what follows. Without
// an engine or templates it returns with the widget slots still null, which is why the other
// methods test them. Sizes are in UI units, pixels divided by the UI scale: 1136 x 640 pixels at
// scale 2 without safe-area insets gives 568 x 320.
void LoLoadScenarioProgression::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    // A scale of zero is taken as 1, because the sizes below are divided by it.
    const float s = engine->GetUIScale() != 0.0f ? engine->GetUIScale() : 1.0f;
    const float left = float(config.m_SafeAreaLeft), right = float(config.m_SafeAreaRight);
    const float top = float(config.m_SafeAreaTop), bottom = float(config.m_SafeAreaBottom);
    m_Width = (float(config.m_ScreenWidth) - left - right) / s;
    m_Height = (float(config.m_ScreenHeight) - top - bottom) / s;
    // Title blocks, buttons, ticks and locks are sized from this one value, so a short screen
    // tightens the whole list. At 288 units of height a row is 18, above that 20.
    m_RowHeight = m_Height <= 288.0f ? 18.0f : 20.0f;
    const float w = m_Width, h = m_Height;
    HudTemplates& t = *g_HudTemplates;

    // The root covers the full screen, safe-area insets included, with black, while the panel
    // inside it takes just the usable part.
    GUIView* root = make_view(LAYER, nullptr, 1, 1, 0.0f, 0.0f, float(config.m_ScreenWidth) / s,
                              float(config.m_ScreenHeight) / s, -1, BLACK);
    if ((m_Widgets[ROOT] = root) == nullptr)
        return;
    root->SetId("ScenarioPickerRoot");
    // The templates object is shared and holds its settings between calls, so each new kind of
    // widget starts from Reset; otherwise a size, frame or tint set for the one before could carry
    // over.
    t.Reset();
    t.SetPanelFrame(1);
    // The panel is anchored to the screen's centre and moved by half the difference of opposite
    // insets. With 88 pixels on the left, none on the right and scale 2, it sits 22 units right of
    // the centre, which is the middle of the usable width.
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), root, 1, 1, "ScenarioPickerPanel",
                                      (left - right) / 2.0f / s, (bottom - top) / 2.0f / s, w, h);
    if ((m_Widgets[PANEL] = panel) == nullptr)
        return;

    // Set 0 has a null entry in SET_NAME_KEYS, so it has to take the branch that doesn't look up a
    // set name.
    char title[TEXT_BYTES];
    if (m_ScenarioSet == 0)
        std::snprintf(title, sizeof title, "%s", hud_text("HUD_LOADSAVE_LOAD_SCENARIO"));
    else
        std::snprintf(title, sizeof title, "%s - %s", hud_text("HUD_LOADSAVE_LOAD_SCENARIO"),
                      hud_text(SET_NAME_KEYS[m_ScenarioSet]));
    m_Widgets[TITLE] =
        make_text(LAYER, panel, 0, 0, 40.0f, -16.0f, 0.85f, TITLE_INK, GUIText::JUSTIFY_LEFT, w - 48.0f, SHRINK, title);

    t.Reset();
    t.SetButtonSize(28.0f, 28.0f);
    t.SetButtonFrames(111, 111, 111, 111, 127, 128, 127, 127);
    m_Widgets[BACK_BUTTON] =
        t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), panel, 0, 0, BACK_ID, 18.0f, -16.0f);

    // The details column and the list share the width less a 2 unit margin at either side. For 568
    // units the details take 0.35 * 568 + 8 = 206.8 and the list 568 - 206.8 - 4 = 357.2.
    const float detailsWidth = 0.35f * w + 8.0f;
    m_ListWidth = w - detailsWidth - 4.0f;
    // Set 0 leaves 32 units under the list for the switch, which is 24 high and centred 16 above
    // the panel's bottom, so it fills 4 to 28. The other sets have no switch and keep a 4 unit
    // margin. At a height of 320 the list is 256 or 284 high.
    const float listTop = 32.0f, listBottom = m_ScenarioSet == 0 ? 32.0f : 4.0f;
    m_ListHeight = h - listTop - listBottom;
    t.Reset();
    t.SetPanelFrame(12);
    m_Widgets[LIST_FRAME] =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), panel, 0, 0, "ScenarioPickerList",
                    2.0f + m_ListWidth / 2.0f, -(listTop + m_ListHeight / 2.0f), m_ListWidth, m_ListHeight);

    // Sets 1 and 2 leave the SET_SWITCH slot null and therefore stay with the category rows they
    // start in.
    if (m_ScenarioSet == 0) {
        t.Reset();
        t.SetTextButtonSize(m_ListWidth * 0.6f, 24.0f);
        text_button_style(t, false);
        GUIButtonFrame* other = screen_centre_label(t.MakeTextButton(
            lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), panel, 0, 2, hud_text("HUD_LOADSAVE_OTHER_PARK_SCENARIOS"),
            SWITCH_ID, 2.0f + m_ListWidth / 2.0f, 16.0f));
        if ((m_Widgets[SET_SWITCH] = other) != nullptr) {
            // On while the groups show (the set-0 start).
            other->SetToggle(true);
            other->SetToggleState(true);
        }
    }

    // The details column: preview, name bar, description, lock and brand over the preview. The
    // info panel under it keeps room for the objective over a few lines, the completion lines
    // and Play: on a short screen the preview gives way (at its full size the panel shrank
    // until Play covered the objective).
    const float preview = std::max(64.0f, std::min(0.35f * w, h - listTop - 72.0f - 6.0f - INFO_MIN_HEIGHT));
    const float inner = detailsWidth - 8.0f;
    const float detailsHeight = preview + 72.0f;
    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* details =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), panel, 2, 0, "ScenarioPickerDetails",
                    -(2.0f + detailsWidth / 2.0f), -(listTop + detailsHeight / 2.0f), detailsWidth, detailsHeight);
    if ((m_Widgets[DETAILS_PANEL] = details) != nullptr) {
        if (GUIPreviewView* view = GUIPreviewView::FromObject(lo_box_spawn(GUITYPE_PREVIEW_VIEW, LAYER))) {
            place(view, details, 1, 0, 0.0f, -(4.0f + preview / 2.0f), preview, preview);
            view->SetColorV(CLEAR);
            view->SetCanCollide(false);
            view->SetPreview(false, 0, 0);
            m_Widgets[PREVIEW] = view;
        }
        m_Widgets[LOCK] =
            make_view(LAYER, details, 1, 0, 0.0f, -(4.0f + preview / 2.0f), 40.0f, 40.0f, LOCK_REGION, WHITE);
        show(m_Widgets[LOCK], false);
        if (GUITallpineView* brand = GUITallpineView::FromObject(lo_box_spawn(GUITYPE_TALLPINE_VIEW, LAYER))) {
            place(brand, details, 2, 0, -(4.0f + 12.5f), -(4.0f + 17.5f), 25.0f, 35.0f);
            brand->SetColorV(CLEAR);
            brand->SetCanCollide(false);
            brand->SetDrawEnabled(false);
            m_Widgets[BRAND] = brand;
        }
        // Offsets run down from the top of the details panel. With a preview of 98 the name bar
        // fills 106 to 122 and the description box 124 to 160, inside a panel 170 high; the 72
        // units added to the preview for the panel's height have to cover both.
        const float barY = -(8.0f + preview + 8.0f);
        const HudColour bar = group_colour(0, 0.66f);
        m_Widgets[NAME_BAR] = make_view(LAYER, details, 1, 0, 0.0f, barY, inner, 16.0f, -1, bar.m_Rgba);
        m_Widgets[NAME_TEXT] = make_text(LAYER, m_Widgets[NAME_BAR], 1, 1, 0.0f, 0.0f, 0.65f, WHITE,
                                         GUIText::JUSTIFY_CENTER, inner - 8.0f, SHRINK, "");
        m_Widgets[DESCRIPTION_BOX] = make_view(LAYER, details, 1, 0, 0.0f, barY - 28.0f, inner, 36.0f, -1, SHADE);
        m_Widgets[DESCRIPTION] =
            make_text(LAYER, m_Widgets[DESCRIPTION_BOX], 1, 1, 0.0f, 0.0f, 0.65f, WHITE, GUIText::JUSTIFY_CENTER,
                      inner - 8.0f, SHRINK, hud_text("HUD_LOADSAVE_SELECT_A_SCENARIO"));
        // Wrapped over the box's lines at its own size (shrunk to fit, a long one came out a few
        // pixels high).
        if (GUIText* description = GUIText::FromObject(m_Widgets[DESCRIPTION])) {
            description->SetAutoScale(false, 1.0f);
            description->SetMaxHeight(true, 36.0f);
        }
    }

    // The info panel: objective, the three completion lines, Play.
    const float infoHeight = h - listTop - detailsHeight - 6.0f;
    t.Reset();
    t.SetPanelFrame(12);
    GUIFrameView* info = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), panel, 2, 2, "ScenarioPickerInfo",
                                     -(2.0f + detailsWidth / 2.0f), 2.0f + infoHeight / 2.0f, detailsWidth, infoHeight);
    if ((m_Widgets[INFO_PANEL] = info) != nullptr) {
        m_Widgets[OBJECTIVE_LABEL] =
            make_text(LAYER, info, 0, 0, 6.0f, -9.0f, 0.65f, WHITE, GUIText::JUSTIFY_LEFT, inner, SHRINK, "");
        // The objective wraps in its own box between the label and the completion lines (shrunk
        // onto one line it came out a few pixels high).
        m_Widgets[OBJECTIVE_TEXT] =
            make_text(LAYER, info, 0, 0, 6.0f, -16.0f, 0.65f, WHITE, GUIText::JUSTIFY_LEFT, inner - 12.0f, SHRINK, "");
        if (GUIText* objective = GUIText::FromObject(m_Widgets[OBJECTIVE_TEXT])) {
            objective->SetAutoScale(false, 1.0f);
            objective->SetVertJustify(GUIText::JUSTIFY_TOP);
            // The top 16 units belong to the label and the bottom 66 to the completion lines and
            // Play, so a panel 112 high leaves 30 for the wrapped objective. The floor of 12 keeps
            // the limit positive on very short screens.
            objective->SetMaxHeight(true, std::max(12.0f, infoHeight - 16.0f - 66.0f));
        }
        // The lines are centred 58, 47 and 36 units above the panel's bottom, which keeps the
        // lowest clear of Play, whose top edge is at 28.
        const int lines[3] = {COMPLETED_BY, COMPLETED_ON, COMPANY_VALUE};
        for (int i = 0; i < 3; ++i)
            m_Widgets[lines[i]] = make_text(LAYER, info, 0, 2, 6.0f, 58.0f - 11.0f * float(i), 0.65f, DARK_INK,
                                            GUIText::JUSTIFY_LEFT, inner, SHRINK, "");
        t.Reset();
        t.SetTextButtonSize(inner - 16.0f, 24.0f);
        text_button_style(t, false);
        GUIButtonFrame* play =
            screen_centre_label(t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), info, 1, 2,
                                                 hud_text("HUD_LOADSAVE_PLAY_SCENARIO"), PLAY_ID, 0.0f, 16.0f));
        // Play starts disabled, and Update sets its state from the selection on later frames.
        if ((m_Widgets[PLAY_BUTTON] = play) != nullptr)
            play->SetEnabled(false);
    }

    // The order matters: the default selection looks for a button by id, and there is none until
    // the list has been built.
    BuildList();
    SelectDefault();
}

// ---- Lists ----------------------------------------------------------------------------------------

bool LoLoadScenarioProgression::Listed(const ScenarioListEntry& entry, int scenarioSet) {
    // Landscapes and workspace entries are left out of all three sets. An entry flagged for both
    // collections is listed in sets 1 and 2, and either flag keeps it out of set 0.
    if (entry.m_Landscape || entry.m_Workspace)
        return false;
    if (scenarioSet == 1)
        return entry.m_FirstCollection;
    if (scenarioSet == 2)
        return entry.m_SecondCollection;
    return !entry.m_FirstCollection && !entry.m_SecondCollection;
}

// Drops the list widget together with all that describes it: button records, counters, column
// pointers and the selection. A record that outlived its button would give an id that no longer
// exists, or one that a button of the next list takes over.
void LoLoadScenarioProgression::ClearList() {
    lo_box_destroy(m_Widgets[LIST]);
    m_Widgets[LIST] = nullptr;
    // The arrows are children of the frame, not of the list, so destroying the list does not
    // remove them.
    m_ListArrows.Destroy();
    for (int g = 0; g < GROUPS; ++g) {
        m_Columns[g] = nullptr;
        m_Rings[g] = nullptr;
        m_Ticks[g] = nullptr;
        m_Locks[g] = nullptr;
    }
    for (ButtonRecord& record : m_Buttons)
        record = {-1, -1};
    m_ButtonCount = 0;
    m_RowCount = 0;
    // Holds the first listed scenario of the category rows as category, button number and position
    // in the chain. A negative first value means that nothing is listed.
    for (int& value : m_FirstListed)
        value = -1;
    for (float& count : m_GroupCompleted)
        count = 0.0f;
    m_SelectedGroup = -1;
    m_SelectedIndex = -1;
    m_SelectedFile[0] = '\0';
    m_SelectedLocation = 0;
    m_SelectedPlayable = false;
}

// Makes an empty scrolling list with its arrows inside the existing frame, and resizes that frame
// for the direction. Returns null if the list can't be spawned or the frame is missing; in the
// second case the spawned list is destroyed here, as it has no parent yet to do it.
GUIMultiView* LoLoadScenarioProgression::MakeList(bool horizontal) {
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, LAYER));
    if (list == nullptr || m_Widgets[LIST_FRAME] == nullptr) {
        lo_box_destroy(list);
        return nullptr;
    }
    GUIObject* frame = m_Widgets[LIST_FRAME];
    m_Widgets[LIST] = list;
    // The arrows' gutters come off the framed list's length and the arrows stand outside the
    // frame: an arrow inside the list lay over the ends of the rows it points along (a column
    // cut by the list's edge under the right one), and a gutter inside the frame was a band of
    // the list where neither a drag nor a press on a row half in it did anything.
    const float frameWidth = m_ListWidth - (horizontal ? 2.0f * ARROW_SIZE : 0.0f);
    const float frameHeight = m_ListHeight - (horizontal ? 0.0f : 2.0f * ARROW_SIZE);
    if (GUIFrameView* framed = GUIFrameView::FromObject(frame))
        framed->SetFrameSize(frameWidth, frameHeight);
    // The list sits 4 units inside the frame on all sides. With m_ListWidth 357.2 and columns, the
    // frame is 309.2 wide and the list 301.2, the same figure BuildGroupColumns works out as its
    // shown width; the two sums have to change together.
    const float width = frameWidth - 8.0f, height = frameHeight - 8.0f;
    list->SetParent(frame);
    list->SetHorzAnchor(GUI_ANCHOR_CENTER);
    list->SetVertAnchor(GUI_ANCHOR_CENTER);
    list->SetSize(width, height);
    list->SetPositionXY(0.0f, 0.0f);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = list->GetContentView())
        content->SetColorV(CLEAR);
    // Columns let the list size its content by itself. Rows don't, so BuildCategoryRows must set
    // the content size once it knows how many there are.
    if (horizontal) {
        list->AddHorizontalScrollBar(nullptr, 0, BAR_COLOUR, GUI_ANCHOR_BOTTOM, 4.0f, 2.0f);
        list->SetAutoContentSize(true);
    } else {
        list->AddVerticalScrollBar(nullptr, 0, BAR_COLOUR, GUI_ANCHOR_RIGHT, 4.0f, -2.0f);
    }
    // Half the frame's length plus half an arrow puts an arrow's centre just past the frame's end:
    // (309.2 + 24) / 2 = 166.6, where the frame ends at 154.6.
    m_ListArrows.Make(LAYER, frame, horizontal, ARROW_SIZE, horizontal ? frameHeight : frameWidth, 0.0f, 0.0f,
                      ((horizontal ? frameWidth : frameHeight) + ARROW_SIZE) / 2.0f, hud_ui_item(HUD_ITEM_UI),
                      ARROW_REGION, ARROW_COLOUR, ARROW_ID);
    return list;
}

// Old list, selection, preview and texts all go before the new list is built. Nothing is selected
// afterwards, so callers follow with SelectDefault.
void LoLoadScenarioProgression::BuildList() {
    ClearList();
    ClearDetails();
    if (m_ListMode == MODE_PROGRESSION)
        BuildGroupColumns();
    else
        BuildCategoryRows();
}

// Builds one column per group, in group order. Buttons are therefore numbered column by column, an
// order OnStepKey relies on to notice the end of a column.
void LoLoadScenarioProgression::BuildGroupColumns() {
    GUIMultiView* list = MakeList(true);
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr || g_GameSession == nullptr)
        return;
    const float rh = m_RowHeight;
    const float shownWidth = m_ListWidth - 8.0f - 2.0f * ARROW_SIZE;  // the list's, between its arrows
    // Two whole columns to the view, a narrow margin either side of each: at a step of more than
    // half the view the second column ran past the list's right edge at every size, and a wider
    // margin leaves a portrait window's longest group names no room.
    const float step = shownWidth * 0.5f, columnWidth = step - 4.0f;
    // Kept for the arrows, which move the list by one column at a press.
    m_ColumnStep = step;
    const ScenarioListEntry* bonus = g_GameSession->GetScenarioGroupHead(REGULAR_GROUPS);
    // The group after the regular ones gets its column only when its first entry exists and is
    // unlocked.
    const int shown = bonus != nullptr && bonus->m_Unlocked ? GROUPS : REGULAR_GROUPS;
    int titles = 0;
    for (int g = 0; g < shown; ++g) {
        const ScenarioListEntry* head = g_GameSession->GetScenarioGroupHead(g);
        // Counts the whole chain, including entries Listed turns away, because a button's place
        // comes from its position in the chain. Ten entries at a row height of 20 need 20 * 11.5 +
        // 8 = 238 units; the last button is centred at 224 and ends at 233.
        int count = 0;
        for (const ScenarioListEntry* e = head; e != nullptr; e = e->m_Next)
            ++count;
        const float columnHeight = rh * (1.5f + float(count)) + 8.0f;
        const float x = step * float(g) + step / 2.0f;
        const HudColour tint = group_colour(g, 0.75f);
        // A plain band of the group's colour: the sheet's image 84 is the lists' scroll arrow,
        // which stretched to a column reads as a huge triangle.
        make_view(LAYER, content, 0, 0, x, -(m_ListHeight - 8.0f) / 2.0f, columnWidth, m_ListHeight - 12.0f, -1,
                  tint.m_Rgba);
        GUIView* column =
            make_view(LAYER, content, 0, 0, x, -columnHeight / 2.0f, columnWidth, columnHeight, -1, CLEAR);
        // An empty group keeps its coloured band but gets no title, and since the title number
        // advances only below, the title ids stay without gaps.
        if ((m_Columns[g] = column) == nullptr || head == nullptr)
            continue;
        BuildGroupTitle(column, g, titles++, columnWidth);
        int total = 0, index = 0;
        // The index advances for unlisted entries too. ShowScenario reaches an entry by taking
        // that many steps along the same chain, so counting just the listed ones would open the
        // wrong scenario.
        for (const ScenarioListEntry* e = head; e != nullptr; e = e->m_Next, ++index) {
            ++total;
            if (Listed(*e, 0))
                AddGroupButton(column, *e, g, index, columnWidth);
        }
        if (g >= REGULAR_GROUPS || m_Rings[g] == nullptr)
            continue;
        // Three completed out of twelve fill a quarter of the ring. Comparing with exactly 1 below
        // works because a small whole number divided by itself gives 1 without rounding.
        const float ratio = total > 0 ? m_GroupCompleted[g] / float(total) : 0.0f;
        m_Rings[g]->SetBarCoef(ratio);
        show(m_Ticks[g], ratio == 1.0f);
    }
}

void LoLoadScenarioProgression::BuildGroupTitle(GUIObject* column, int group, int titleNumber, float width) {
    const float rh = m_RowHeight;
    GUIView* title = make_view(LAYER, column, 1, 0, 0.0f, -0.75f * rh - 4.0f, width, 1.5f * rh, -1, CLEAR);
    if (title == nullptr)
        return;
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "TitleView%d", titleNumber);
    title->SetId(id);
    // The rings' radii in quarter rows, so that a ring fits the title block's height.
    // The title's parts keep a narrow margin to its edges: every unit counts for the longest
    // names in the columns of a portrait window.
    const float outer = 2.5f * rh / 4.0f, ringX = -width / 2.0f + outer + TITLE_MARGIN;
    const bool ringed = group < REGULAR_GROUPS;
    // A dim ring with all segments lit lies behind a coloured one that starts empty. The coloured
    // ring and the hidden tick are kept because BuildGroupColumns sets them after the group's
    // buttons have been counted.
    if (ringed) {
        make_ring(title, ringX, outer, 2.0f * rh / 4.0f, RING_BACK, RING_SEGMENTS);
        const HudColour colour = group_colour(group, 1.0f);
        m_Rings[group] = make_ring(title, ringX, outer, 2.0f * rh / 4.0f, colour.m_Rgba, 0);
        m_Ticks[group] = make_view(LAYER, title, 1, 1, ringX, 0.0f, rh, rh, TICK_REGION, WHITE);
        show(m_Ticks[group], false);
    }
    // A group with nothing playable has no progress: its lock stands in the ring's hole, where
    // the tick of a finished group stands. Beside the name it ran into the laurels at 960 x 640.
    const bool locked = g_GameSession != nullptr && g_GameSession->CountUnlockedInGroup(group) == 0;
    if (locked)
        m_Locks[group] =
            make_view(LAYER, title, 1, 1, ringX, 0.0f, LOCK_SHARE * rh, LOCK_SHARE * rh, LOCK_REGION, WHITE);
    // The name and its two laurels share the room right of the ring, centred in it, the laurels
    // beside the name as it is drawn: at fixed quarters of the block the left one lay on the ring
    // in the narrow columns of a small window.
    const float from = ringed || locked ? ringX + outer + TITLE_GAP : -width / 2.0f + TITLE_MARGIN;
    const float to = width / 2.0f - TITLE_MARGIN;
    // A laurel takes a fifth of the room but stays between 8 units and one row height. With a
    // column 146.6 wide and rows of 20, the room runs from -43.3 to 71.3, so a fifth is 22.9 and
    // the laurel is held at 20.
    const float laurel = std::min(rh, std::max(8.0f, (to - from) * 0.2f));
    const float centre = (from + to) / 2.0f;
    // What is left for the name between both laurels and their gaps: in the same column 114.6 - 2
    // * 23 = 68.6 units. It is held at zero so that a very narrow column never asks for a negative
    // width.
    float room = std::max(0.0f, to - from - 2.0f * (laurel + TITLE_GAP));
    char key[ID_BYTES];
    std::snprintf(key, sizeof key, "%s%d", "HUD_SCENARIOGROUP", group);
    // The name shrinks to its room no further than it stays readable: shrunk as far as the
    // other texts, a name between the laurels of a narrow column came out 6 pixels high.
    GUIText* name = make_text(LAYER, title, 1, 1, centre, 0.0f, 0.75f, WHITE, GUIText::JUSTIFY_CENTER, room,
                              GROUP_NAME_SHRINK, hud_text(key), HUD_ITEM_FONT_OUTLINED);
    // The name's one-line width as drawn, in units.
    const auto drawn_width = [name] {
        // The text has to be rebuilt first, since a new maximum width can change the character
        // size that the measurement uses. The result is in pixels and is divided by the scale: 130
        // pixels at scale 2 are 65 units.
        name->RebuildIfDirty();
        float cw = 0.0f, ch = 0.0f, w = 0.0f;
        name->GetCharSize(&cw, &ch);
        name->MeasureText(name->GetText().c_str(), &w, nullptr, cw, ch);
        const float scale = name->GetUIScale() > 0.0f ? name->GetUIScale() : 1.0f;
        return w / scale;
    };
    bool laurels = true;
    // Without a text widget the laurels stand at the ends of the room, as if the name filled it.
    float drawn = room;
    if (name != nullptr) {
        drawn = drawn_width();
        // Too long for the room beside the laurels even at that size: the laurels give way to it
        // (beyond the whole room it wraps).
        if (drawn > room + 0.5f) {
            // In a room of 68.6 a name drawn 75 wide loses its laurels and may then use the full
            // 114.6. The half unit of tolerance keeps small measuring differences from dropping
            // them.
            laurels = false;
            room = std::max(0.0f, to - from);
            name->SetMaxWidth(true, room);
            drawn = drawn_width();
        }
        drawn = std::min(room, drawn);
    }
    if (!laurels)
        return;
    // Half the name, the gap and half a laurel. A name drawn 60 wide with laurels of 20 gives 30 +
    // 3 + 10 = 43, so around a centre of 14 they stand at -29 and 57.
    const float offset = drawn / 2.0f + TITLE_GAP + laurel / 2.0f;
    const bool bonus = group >= REGULAR_GROUPS;
    make_view(LAYER, title, 1, 1, centre - offset, 0.0f, laurel, laurel, bonus ? 259 : 221, WHITE);
    make_view(LAYER, title, 1, 1, centre + offset, 0.0f, laurel, laurel, bonus ? 260 : 222, WHITE);
}

void LoLoadScenarioProgression::AddGroupButton(GUIObject* column, const ScenarioListEntry& entry, int group, int index,
                                               float width) {
    // Once MAX_BUTTONS buttons are recorded, further entries get none, which keeps the writes to
    // m_Buttons within the array.
    if (m_ButtonCount >= MAX_BUTTONS || g_HudTemplates == nullptr)
        return;
    const int k = m_ButtonCount;
    const float rh = m_RowHeight;
    char id[ID_BYTES];
    // The first number is unique across the whole list and the second is the group. FindButton,
    // HighlightButton and ButtonOf depend on this exact form, so it must be changed in all places
    // that print it.
    std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, group);
    char name[64];
    copy_name(name, entry.m_DisplayName);
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetTextButtonSize(width - 8.0f, rh - 2.0f);
    text_button_style(t, true);
    GUIButtonFrame* button = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), column, 1, 0, name, id, 0.0f,
                                              -(4.0f + 1.5f * rh + rh * float(index) + rh / 2.0f));
    if (button == nullptr)
        return;
    button->SetToggle(true);
    button->SetToggleState(false);
    // The tick or the lock at the row's right end, clear of the name that starts at its left
    // (a mark at the left covered the name's first letters).
    const float markX = (width - 8.0f) / 2.0f - rh / 2.0f;
    // Completion is tested first, so a completed entry gets the tick and stays enabled whatever
    // its unlocked flag says. A locked button is disabled, which also makes the arrow keys pass
    // over it.
    if (entry.m_Completed) {
        if (group < REGULAR_GROUPS)
            m_GroupCompleted[group] += 1.0f;
        make_view(LAYER, button, 1, 1, markX, 0.0f, rh - 4.0f, rh - 4.0f, TICK_REGION, WHITE);
    } else if (!entry.m_Unlocked) {
        make_view(LAYER, button, 1, 1, markX, 0.0f, rh - 4.0f, rh - 4.0f, LOCK_REGION, WHITE);
        button->SetEnabled(false);
    }
    // Recorded only once the button exists, so a failed spawn leaves the number free for the next
    // entry and the records have no holes.
    m_Buttons[k] = {index, group};
    ++m_ButtonCount;
}

// Builds one running column of rows, with a title before each category that has something to list.
// Entries come from GetScenarioGroup here and from GetScenarioGroupHead in the group columns, and
// ShowScenario has to pick the same source by mode.
void LoLoadScenarioProgression::BuildCategoryRows() {
    GUIMultiView* list = MakeList(false);
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr || g_GameSession == nullptr || g_HudTemplates == nullptr)
        return;
    const float rh = m_RowHeight, width = m_ListWidth - 16.0f;
    int titles = 0;
    for (int l = 0; l < CATEGORIES; ++l) {
        const ScenarioListEntry* head = g_GameSession->GetScenarioGroup(l);
        // Looked up before the title is made, so that a category without a matching entry takes no
        // row.
        bool any = false;
        for (const ScenarioListEntry* e = head; e != nullptr && !any; e = e->m_Next)
            any = Listed(*e, m_ScenarioSet);
        if (!any)
            continue;
        const HudColour colour = group_colour(l, 0.5f);
        // Titles and buttons share m_RowCount as their place: with rows of 20, row 3 is centred 20
        // * 3 + 10 = 70 units below the top.
        if (GUIView* bar = make_view(LAYER, content, 1, 0, 0.0f, -(rh * float(m_RowCount) + rh / 2.0f), width,
                                     rh - 2.0f, -1, colour.m_Rgba)) {
            char id[ID_BYTES];
            std::snprintf(id, sizeof id, "TitleView%d", titles);
            bar->SetId(id);
            char key[ID_BYTES];
            std::snprintf(key, sizeof key, "%s%d", "HUD_SCENARIOGROUPORIG", l);
            make_text(LAYER, bar, 1, 1, 0.0f, 0.0f, 0.65f, WHITE, GUIText::JUSTIFY_CENTER, width - 8.0f, SHRINK,
                      hud_text(key));
        }
        ++titles;
        ++m_RowCount;
        int index = 0;
        // As in the group columns, the index counts skipped entries as well, while m_RowCount
        // moves on only for buttons that were made, so the rows close up without gaps.
        for (const ScenarioListEntry* e = head; e != nullptr; e = e->m_Next, ++index) {
            if (!Listed(*e, m_ScenarioSet) || m_ButtonCount >= MAX_BUTTONS)
                continue;
            const int k = m_ButtonCount;
            char id[ID_BYTES];
            std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, l);
            char name[64];
            copy_name(name, e->m_DisplayName);
            HudTemplates& t = *g_HudTemplates;
            t.Reset();
            t.SetTextButtonSize(width, rh - 2.0f);
            text_button_style(t, true);
            GUIButtonFrame* button = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), content, 1, 0, name,
                                                      id, 0.0f, -(rh * float(m_RowCount) + rh / 2.0f));
            if (button == nullptr)
                continue;
            // Unlike in the group columns, a locked entry's button stays enabled here. It can be
            // chosen, and ShowScenario then shows the lock and keeps Play off.
            button->SetToggle(true);
            button->SetToggleState(false);
            if (e->m_Completed)
                make_view(LAYER, button, 1, 1, -width / 2.0f + rh / 2.0f, 0.0f, rh - 4.0f, rh - 4.0f, TICK_REGION,
                          WHITE);
            m_Buttons[k] = {index, l};
            ++m_ButtonCount;
            // If category 0 has nothing to list and the first two entries of category 1 are
            // skipped, this stores 1, 0 and 2: category 1, button 0, third in the chain.
            if (m_FirstListed[0] < 0) {
                m_FirstListed[0] = l;
                m_FirstListed[1] = k;
                m_FirstListed[2] = index;
            }
            ++m_RowCount;
        }
    }
    // The scroll range follows the rows made, titles included: 30 rows of 20 units give 600.
    list->SetContentSize(m_ListWidth - 8.0f, rh * float(m_RowCount));
}

// ---- Selection -------------------------------------------------------------------------------------

void LoLoadScenarioProgression::SelectDefault() {
    // The group columns start with the first entry of group 0, taken to be button 0; if that group
    // is empty, ShowScenario clears the selection. The rows use the place noted while building,
    // and with nothing listed the details stay as BuildList cleared them.
    char id[ID_BYTES];
    if (m_ListMode == MODE_PROGRESSION) {
        std::snprintf(id, sizeof id, "ScenarioView%d_%d", 0, 0);
        HighlightButton(id);
        ShowScenario(0, 0);
    } else if (m_FirstListed[0] >= 0) {
        std::snprintf(id, sizeof id, "ScenarioView%d_%d", m_FirstListed[1], m_FirstListed[0]);
        HighlightButton(id);
        ShowScenario(m_FirstListed[0], m_FirstListed[2]);
    }
}

// Searches the list's content alone, at all depths, because column buttons sit one level lower
// than row buttons. The type is checked before the cast, and a missing list, a null id or another
// kind of widget gives null.
GUIButton* LoLoadScenarioProgression::FindButton(const char* id) const {
    GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[LIST]);
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    GUIObject* found = content != nullptr && id != nullptr ? content->FindChildById(id, true) : nullptr;
    return found != nullptr && found->GetTypeId() == GUITYPE_BUTTON_FRAME ? static_cast<GUIButton*>(found) : nullptr;
}

// Makes the toggles act as a single choice: all recorded buttons are switched off, then the one
// with this id on. An id that isn't found leaves none highlighted.
void LoLoadScenarioProgression::HighlightButton(const char* id) {
    // Only recorded buttons exist, so their ids are every id there can be.
    for (int k = 0; k < m_ButtonCount; ++k) {
        char own[ID_BYTES];
        std::snprintf(own, sizeof own, "ScenarioView%d_%d", k, m_Buttons[k].m_Group);
        if (GUIButton* button = FindButton(own))
            button->SetToggleState(false);
    }
    if (GUIButton* chosen = FindButton(id))
        chosen->SetToggleState(true);
}

// Empties what is shown but leaves the selection members alone; ClearList and ShowScenario reset
// those themselves.
void LoLoadScenarioProgression::ClearDetails() {
    if (GUITallpineView* brand = GUITallpineView::FromObject(m_Widgets[BRAND]))
        brand->SetDrawEnabled(false);
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PREVIEW]))
        preview->SetPreview(false, 0, 0);
    if (g_GameSession != nullptr)
        g_GameSession->ClearFilePreview();
    show(m_Widgets[LOCK], false);
    set_text(m_Widgets[NAME_TEXT], "");
    set_text(m_Widgets[DESCRIPTION], "");
    show(m_Widgets[DESCRIPTION_BOX], false);
    for (int slot : {OBJECTIVE_LABEL, OBJECTIVE_TEXT, COMPLETED_BY, COMPLETED_ON, COMPANY_VALUE})
        set_text(m_Widgets[slot], "");
    if (GUIButton* play = PlayButton())
        play->SetEnabled(false);
}

// Selects the entry at this position in the group's chain and fills the details from it. It stores
// the selection but does not touch the list, so callers highlight the button themselves. A
// position past the chain's end, a negative one or an unaccepted folder ends with no selection and
// empty details.
void LoLoadScenarioProgression::ShowScenario(int group, int index) {
    m_SelectedGroup = group;
    m_SelectedIndex = index;
    const ScenarioListEntry* e = nullptr;
    if (g_GameSession != nullptr && index >= 0) {
        e = m_ListMode == MODE_PROGRESSION ? g_GameSession->GetScenarioGroupHead(group)
                                           : g_GameSession->GetScenarioGroup(group);
        for (int i = 0; i < index && e != nullptr; ++i)
            e = e->m_Next;
    }
    // The game knows only the two folders; an entry of any other is not played.
    if (e != nullptr && e->m_Folder != FILER_PATH_RESOURCES && e->m_Folder != FILER_PATH_DOCUMENTS) {
        engine_log("LoLoadScenario ERROR Scenario %d, Group %d is in folder %d", index, group, int(e->m_Folder));
        e = nullptr;
    }
    if (e == nullptr) {
        m_SelectedGroup = -1;
        m_SelectedIndex = -1;
        m_SelectedFile[0] = '\0';
        m_SelectedLocation = 0;
        m_SelectedPlayable = false;
        engine_log("LoLoadScenario ERROR Scenario not found %d, Group %d", index, group);
        ClearDetails();
        return;
    }
    const bool locked = !e->m_Unlocked;
    // A locked entry shows greyed and empty, and is not started.
    m_SelectedPlayable = !locked;
    if (GUITallpineView* brand = GUITallpineView::FromObject(m_Widgets[BRAND]))
        brand->SetDrawEnabled(e->m_Licensed);
    // The name is copied into the page, so Play can use it later without going through the
    // session's chain again.
    std::snprintf(m_SelectedFile, sizeof m_SelectedFile, "%s", e->m_FileName);
    m_SelectedLocation = e->m_Folder;

    set_text(m_Widgets[DESCRIPTION], locked ? "" : e->m_Details);
    show(m_Widgets[DESCRIPTION_BOX], !locked);
    show(m_Widgets[LOCK], locked);
    if (GUIView* bar = GUIView::FromObject(m_Widgets[NAME_BAR])) {
        const HudColour colour = group_colour(group, 0.66f);
        bar->SetColorV(colour.m_Rgba);
    }
    char name[64];
    copy_name(name, e->m_DisplayName);
    set_text(m_Widgets[NAME_TEXT], name);

    GUIPreviewView* preview = GUIPreviewView::FromObject(m_Widgets[PREVIEW]);
    // Stays false when the entry has no preview or loading it fails, and the view is then set to a
    // size of 0 by 0. An entry without one also clears the session's preview, so the picture of
    // the entry before is not left behind.
    bool previewShown = false;
    if (e->m_Info.m_HasPreview != 0 && g_GameSession != nullptr)
        previewShown = g_GameSession->LoadFilePreview(e->m_FileName, e->m_Folder, e->m_Info, locked ? 10 : 0);
    else if (g_GameSession != nullptr)
        g_GameSession->ClearFilePreview();
    if (preview != nullptr)
        preview->SetPreview(previewShown, previewShown ? e->m_Info.m_PreviewWidth : 0,
                            previewShown ? e->m_Info.m_PreviewHeight : 0);

    char line[TEXT_BYTES];
    if (locked) {
        set_text(m_Widgets[OBJECTIVE_LABEL], "");
        set_text(m_Widgets[OBJECTIVE_TEXT], "");
    } else {
        std::snprintf(line, sizeof line, "%s:", hud_text("HUD_LOADSAVE_OBJECTIVE"));
        set_text(m_Widgets[OBJECTIVE_LABEL], line);
        set_text(m_Widgets[OBJECTIVE_TEXT], e->m_ObjectiveText);
    }

    const ScenarioRecord* record =
        g_GameSession != nullptr ? g_GameSession->GetScenarioRecord(e->m_RecordIndex) : nullptr;
    // Without a record there is nothing to say about a completion, and the three lines are emptied
    // because they may still hold those of the scenario shown before.
    if (record == nullptr) {
        for (int slot : {COMPLETED_BY, COMPLETED_ON, COMPANY_VALUE})
            set_text(m_Widgets[slot], "");
        return;
    }
    // The precision stops the read one byte short of the name array's end, so a name that fills
    // the array without a terminator is not read beyond it.
    if (record->m_WinnerName[0] != '\0')
        std::snprintf(line, sizeof line, "%s %.*s!", hud_text("HUD_LOADSAVE_COMPLETED_BY"),
                      int(sizeof record->m_WinnerName - 1), record->m_WinnerName);
    else
        std::snprintf(line, sizeof line, "%s", hud_text("HUD_LOADSAVE_COMPLETED"));
    set_text(m_Widgets[COMPLETED_BY], line);
    const std::time_t when = std::time_t(record->m_CompletionTime);
    // The C library counts months from 0 and years from 1900, so January uses the text key ending
    // in 0 and a stored year of 124 prints as 2024. If the time can't be converted, the line is
    // left empty.
    std::tm local{};
    if (localtime_r(&when, &local) != nullptr) {
        char month[ID_BYTES];
        std::snprintf(month, sizeof month, "%s%d", "HUD_DATE_MONTH", local.tm_mon);
        std::snprintf(line, sizeof line, "%s %d %s %d", hud_text("HUD_LOADSAVE_ON"), local.tm_mday, hud_text(month),
                      local.tm_year + 1900);
    } else {
        line[0] = '\0';
    }
    set_text(m_Widgets[COMPLETED_ON], line);
    char money[64];
    format_money_whole(money, sizeof money, record->m_Outcome);
    std::snprintf(line, sizeof line, "%s %s", hud_text("HUD_LOADSAVE_WITH_COMPANY_VALUE"), money);
    set_text(m_Widgets[COMPANY_VALUE], line);
}

// ---- Keys ------------------------------------------------------------------------------------------

int LoLoadScenarioProgression::SelectedButton() const {
    // Turns the selected group and position back into a button number. The result is -1 without a
    // selection, and also when the selected entry was given no button.
    if (m_SelectedIndex < 0)
        return -1;
    for (int k = 0; k < m_ButtonCount; ++k)
        if (m_Buttons[k].m_Index == m_SelectedIndex && m_Buttons[k].m_Group == m_SelectedGroup)
            return k;
    return -1;
}

bool LoLoadScenarioProgression::Playable(int k) const {
    // Goes by the button's enabled state, not the entry's unlocked flag, so key steps pass over
    // locked scenarios in the group columns but can land on them in the category rows.
    if (k < 0 || k >= m_ButtonCount)
        return false;
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, m_Buttons[k].m_Group);
    const GUIButton* button = FindButton(id);
    return button != nullptr && button->IsEnabled();
}

// Returns false when the page can't take the key, and true once it has, even if no button lies
// further that way.
bool LoLoadScenarioProgression::OnStepKey(int way) {
    if (!AcceptsInput() || way < -1 || way > 1 || DialogOpen())
        return false;
    // Must return before the loop below: a step of zero from a disabled button would never end.
    if (way == 0)
        return true;
    const int from = SelectedButton();
    // The progression columns are walked one at a time (Left and Right go between them).
    const bool column = m_ListMode == MODE_PROGRESSION && from >= 0;
    // With nothing selected, Down starts at the first button and Up at the last. From button 1
    // with button 2 disabled, Down lands on 3.
    for (int k = from < 0 ? (way > 0 ? 0 : m_ButtonCount - 1) : from + way; k >= 0 && k < m_ButtonCount; k += way) {
        // Since buttons are numbered column by column, the first one of another group marks the
        // end of the column.
        if (column && m_Buttons[k].m_Group != m_Buttons[from].m_Group)
            break;
        if (Playable(k)) {
            StepTo(k);
            break;
        }
    }
    return true;
}

bool LoLoadScenarioProgression::OnStepAcrossKey(int way) {
    if (!AcceptsInput() || way < -1 || way > 1 || DialogOpen() || m_ListMode != MODE_PROGRESSION)
        return false;
    if (way == 0)
        return true;
    const int from = SelectedButton();
    const int row = from >= 0 ? m_Buttons[from].m_Index : 0;
    for (int g = from >= 0 ? m_Buttons[from].m_Group + way : (way > 0 ? 0 : GROUPS - 1); g >= 0 && g < GROUPS;
         g += way) {
        // Takes the enabled button nearest to the current row. From row 4 with rows 3 and 5
        // enabled it takes 3, because a later button has to be strictly nearer to win. A group
        // with nothing enabled is passed over for the next one that way.
        int best = -1;
        for (int k = 0; k < m_ButtonCount; ++k)
            if (m_Buttons[k].m_Group == g && Playable(k) &&
                (best < 0 || std::abs(m_Buttons[k].m_Index - row) < std::abs(m_Buttons[best].m_Index - row)))
                best = k;
        if (best >= 0) {
            StepTo(best);
            break;
        }
    }
    return true;
}

// Does for a key what a release on the button does, then scrolls. The number must be a valid one,
// as it is used as an index without a check; both callers pass one that Playable has accepted.
void LoLoadScenarioProgression::StepTo(int k) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundCentred();
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, m_Buttons[k].m_Group);
    HighlightButton(id);
    ShowScenario(m_Buttons[k].m_Group, m_Buttons[k].m_Index);
    ScrollIntoView(k);
}

void LoLoadScenarioProgression::ScrollIntoView(int k) {
    if (k < 0 || k >= m_ButtonCount)
        return;
    // A whole column comes into view in progression mode, the row in the other.
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, m_Buttons[k].m_Group);
    const bool columns = m_ListMode == MODE_PROGRESSION;
    file_screen::scroll_into_view(GUIMultiView::FromObject(m_Widgets[LIST]),
                                  columns ? m_Columns[m_Buttons[k].m_Group] : FindButton(id), columns);
}

// ---- Frames and input ---------------------------------------------------------------------------

GUIButton* LoLoadScenarioProgression::PlayButton() const {
    // The slot holds either the text button made for Play or null, so the cast needs no type
    // check, and null stays null.
    return static_cast<GUIButtonFrame*>(m_Widgets[PLAY_BUTTON]);
}

bool LoLoadScenarioProgression::DialogOpen() const {
    return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_DIALOG_YES_NO);
}

bool LoLoadScenarioProgression::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    m_ListArrows.Update(GUIMultiView::FromObject(m_Widgets[LIST]), dt);
    // Recomputed each frame, so the methods that change the selection need not enable Play
    // themselves. While the yes/no dialog is open, Play keeps the state it had.
    if (!DialogOpen())
        if (GUIButton* play = PlayButton())
            play->SetEnabled(m_SelectedIndex != -1 && m_SelectedPlayable);
    return finished;
}

// Points on the panel's edge count as inside; without a panel nothing is hit.
bool LoLoadScenarioProgression::HitTest(const MthVector2& point) {
    GUIObject* panel = m_Widgets[PANEL];
    if (panel == nullptr)
        return false;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    panel->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Finds the button number behind an event's sender. The 12 characters of the prefix turn away
// other widgets cheaply, the walk up the parents proves that the sender sits in the current list,
// and the full id then gives the record. Anything else yields -1.
int LoLoadScenarioProgression::ButtonOf(GUIObject* sender) const {
    const char* own = sender != nullptr ? sender->GetId() : nullptr;
    if (own == nullptr || std::strncmp(own, "ScenarioView", 12) != 0)
        return -1;
    // Only a button of this page's list (a destroyed list's buttons never send).
    GUIObject* up = sender->GetParent();
    while (up != nullptr && up != m_Widgets[LIST])
        up = up->GetParent();
    if (up == nullptr)
        return -1;
    for (int k = 0; k < m_ButtonCount; ++k) {
        char id[ID_BYTES];
        std::snprintf(id, sizeof id, "ScenarioView%d_%d", k, m_Buttons[k].m_Group);
        if (std::strcmp(id, own) == 0)
            return k;
    }
    return -1;
}

void LoLoadScenarioProgression::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    const bool back = sender == m_Widgets[BACK_BUTTON], play = sender == m_Widgets[PLAY_BUTTON];
    const bool other = sender == m_Widgets[SET_SWITCH] && sender != nullptr;
    // A press only gives the click sound and works the list's arrows; choosing, closing and
    // starting wait for the release.
    if (eventType == GUI_EVENT_PRESS) {
        if ((back || play || other || (ButtonOf(sender) >= 0 && !DialogOpen())) && hud != nullptr)
            hud->PlayClickSound();
        // An arrow moves the list by a column or a few rows.
        if (!DialogOpen())
            m_ListArrows.Press(sender, GUIMultiView::FromObject(m_Widgets[LIST]),
                               m_ListMode == MODE_PROGRESSION ? m_ColumnStep : 3.0f * m_RowHeight);
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    HudFrontend* frontend = HudFrontend::Instance();
    if (back) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        CloseNow();
        if (m_Widgets[PANEL] != nullptr)
            m_Widgets[PANEL]->PlayObjectAnim("PopDialogCenterOut");
        if (frontend != nullptr)
            frontend->OpenMainMenu();
    } else if (play) {
        // Checked again although Update disables Play, because that state is refreshed just once a
        // frame and the selection may have changed since.
        if (m_SelectedIndex == -1 || !m_SelectedPlayable || m_SelectedFile[0] == '\0') {
            engine_log("LoLoadScenario ERROR Play without a scenario");
            return;
        }
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        if (m_Widgets[PANEL] != nullptr)
            m_Widgets[PANEL]->PlayObjectAnim("PopDialogCenterOut");
        // The file name handed over below is this page's own array, so the page object has to
        // outlive the call to CloseNow until the request has been made.
        CloseNow();
        // The entry's own file and folder: never its display name.
        if (frontend != nullptr)
            frontend->RequestStartScenario(m_SelectedFile, m_SelectedLocation);
    } else if (other) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        // The mode follows the button's own state: on shows the group columns, off the category
        // rows.
        auto* toggle = static_cast<GUIButtonFrame*>(m_Widgets[SET_SWITCH]);
        const bool on = toggle->GetToggleState();
        m_ListMode = on ? MODE_PROGRESSION : MODE_OTHER;
        toggle->SetToggleState(on);
        // The switch hangs from the panel, not from the list, so rebuilding the list inside the
        // switch's own event does not destroy the sender.
        BuildList();
        SelectDefault();
    } else if (!DialogOpen()) {
        // Arrows and other widgets give -1 and are ignored here; the arrows have already done
        // their work on the press.
        const int k = ButtonOf(sender);
        if (k < 0)
            return;
        if (hud != nullptr)
            hud->PlayReleaseSound();
        HighlightButton(sender->GetId());
        ShowScenario(m_Buttons[k].m_Group, m_Buttons[k].m_Index);
    }
}
