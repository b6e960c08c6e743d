/*
 * Runs the editor's options window, where three tabs hold stepped values, on/off switches and an
 * entry type list, driven by two tables that tie widget slots to fields of the editor record. A
 * page is built for the current tab, and its texts and states are then filled from the record.
 * Input goes the other way: a step, switch or list answer is sent to the game session, the record
 * it returns is stored in the editor controller, and the page is refreshed or rebuilt from that.
 * All widgets share one slot array, so pages can be torn down while the frame and tabs stay.
 */
#include "hud/screens/editor/LoEditorOptions.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_OPTIONS, HUD_OPEN_LAYOUT, lo_editor_options_create) { return new LoEditorOptions(); }

namespace {

// Only the height the frame is first built with; EndPage replaces it with the height of the page
// just built.
constexpr float WINDOW_HEIGHT = 148.0f;
constexpr float ROW_HEIGHT = 20.0f;
// Distance from one row to the next: the 20 of ROW_HEIGHT plus a gap of 2.
constexpr float LINE = 22.0f;
constexpr float CHAR_SIZE = 0.65f;
constexpr float VALUE_BACKING[4] = {0.95f, 0.9f, 0.85f, 0.9f};  // light under the dark value
constexpr const char* TAB_NAME = "EdtOptionsTab%d";
// Used both to open the selector and to recognise its answer in OnEvent, so the two places must
// keep sharing it.
constexpr const char* ENTRY_TYPE_PREFIX = "EditorOptionsParkEntryType";
// Indexed by tab in BeginPage, so the order has to match the tab values.
constexpr const char* TITLES[LoEditorOptions::TAB_COUNT] = {"HUD_EDITOR_OPTIONS_FINANCIAL", "HUD_EDITOR_OPTIONS_GUESTS",
                                                            "HUD_EDITOR_OPTIONS_PARK"};

// How SetRowValue prints a number: as money, as a 0 to 255 scale turned into percent, or as a
// percentage already.
enum ValueKind { VALUE_MONEY, VALUE_SCALE_PERCENT, VALUE_WHOLE_PERCENT };

// One value row. Its label, value text and two buttons sit in m_Widgets at m_Slot plus the ROW_
// offsets, so the slot ranges of two rows must not overlap. The member pointer lets refreshing and
// stepping work on any row without a case for each.
struct RowShape {
    int m_Slot;
    int m_Tab;
    const char* m_Label;
    int m_Kind;
    EditorValueRow EditorStateRecord::*m_Field;
    int m_Id;  // the session's value id
};

// Being listed here gives a row its text, refresh and stepping, but not its widgets: a page
// builder must also call CreateRow for the slot.
constexpr RowShape ROWS[] = {
    {LoEditorOptions::SLOT_CASH, LoEditorOptions::TAB_FINANCIAL, "HUD_EDITOR_INITAL_CASH", VALUE_MONEY,
     &EditorStateRecord::m_InitialCash, SETTING_CASH},
    {LoEditorOptions::SLOT_LOAN, LoEditorOptions::TAB_FINANCIAL, "HUD_EDITOR_INITAL_LOAN", VALUE_MONEY,
     &EditorStateRecord::m_InitialLoan, SETTING_LOAN},
    {LoEditorOptions::SLOT_MAXIMUM_LOAN, LoEditorOptions::TAB_FINANCIAL, "HUD_EDITOR_MAXIMUM_LOAN_SIZE", VALUE_MONEY,
     &EditorStateRecord::m_MaximumLoan, SETTING_MAXIMUM_LOAN},
    {LoEditorOptions::SLOT_INTEREST, LoEditorOptions::TAB_FINANCIAL, "HUD_EDITOR_ANNUAL_INTEREST_RATE",
     VALUE_WHOLE_PERCENT, &EditorStateRecord::m_InterestRate, SETTING_INTEREST_RATE},
    {LoEditorOptions::SLOT_CASH_PER_GUEST, LoEditorOptions::TAB_GUESTS, "HUD_EDITOR_CASH_PER_GUEST", VALUE_MONEY,
     &EditorStateRecord::m_CashPerGuest, SETTING_GUEST_CASH},
    {LoEditorOptions::SLOT_HAPPINESS, LoEditorOptions::TAB_GUESTS, "HUD_EDITOR_GUESTS_INITIAL_HAPPINESS",
     VALUE_SCALE_PERCENT, &EditorStateRecord::m_InitialHappiness, SETTING_GUEST_HAPPINESS},
    {LoEditorOptions::SLOT_HUNGER, LoEditorOptions::TAB_GUESTS, "HUD_EDITOR_GUESTS_INITIAL_HUNGER", VALUE_SCALE_PERCENT,
     &EditorStateRecord::m_InitialHunger, SETTING_GUEST_HUNGER},
    {LoEditorOptions::SLOT_THIRST, LoEditorOptions::TAB_GUESTS, "HUD_EDITOR_GUESTS_INITIAL_THIRST", VALUE_SCALE_PERCENT,
     &EditorStateRecord::m_InitialThirst, SETTING_GUEST_THIRST},
    {LoEditorOptions::SLOT_LAND_PRICE, LoEditorOptions::TAB_PARK, "HUD_EDITOR_COST_TO_BUY_LAND", VALUE_MONEY,
     &EditorStateRecord::m_LandPrice, SETTING_LAND_PRICE},
    {LoEditorOptions::SLOT_RIGHTS_PRICE, LoEditorOptions::TAB_PARK, "HUD_EDITOR_COST_TO_BUY_CONSTRUCTION", VALUE_MONEY,
     &EditorStateRecord::m_ConstructionRightsPrice, SETTING_RIGHTS_PRICE},
    {LoEditorOptions::SLOT_ENTRY_PRICE, LoEditorOptions::TAB_PARK, "HUD_EDITOR_ENTRY_PRICE", VALUE_MONEY,
     &EditorStateRecord::m_EntryPrice, SETTING_ENTRY_PRICE},
};

// One switch. The button takes m_Slot and its label the slot after it, so each switch needs two
// free slots. Only the button's slot is looked up, which is why a label is not taken for a switch.
struct ToggleShape {
    int m_Slot;
    int m_Tab;
    const char* m_Name;
    const char* m_Label;
    uint8_t EditorStateRecord::*m_Flag;
    int m_Id;  // the session's switch id
};

constexpr ToggleShape TOGGLES[] = {
    {LoEditorOptions::SLOT_NO_MONEY, LoEditorOptions::TAB_FINANCIAL, "EdtOptionsNoMoney", "HUD_EDITOR_OPTIONS_NO_MONEY",
     &EditorStateRecord::m_NoMoney, SETTING_NO_MONEY},
    {LoEditorOptions::SLOT_MARKETING, LoEditorOptions::TAB_FINANCIAL, "EdtOptionsForbibMarketing",
     "HUD_EDITOR_FORBID_MARKETING", &EditorStateRecord::m_MarketingForbidden, SETTING_FORBID_MARKETING},
    {LoEditorOptions::SLOT_LESS_INTENSE, LoEditorOptions::TAB_GUESTS, "EdtOptionsLessIntense",
     "HUD_EDITOR_GUESTS_PREFER_LESS", &EditorStateRecord::m_PreferLessIntense, SETTING_PREFER_LESS_INTENSE},
    {LoEditorOptions::SLOT_MORE_INTENSE, LoEditorOptions::TAB_GUESTS, "EdtOptionsMoreIntense",
     "HUD_EDITOR_GUESTS_PREFER_MORE", &EditorStateRecord::m_PreferMoreIntense, SETTING_PREFER_MORE_INTENSE},
    {LoEditorOptions::SLOT_FORBID_TREES, LoEditorOptions::TAB_PARK, "EdtOptionsForbidTrees",
     "HUD_EDITOR_FORBID_TREE_REMOVAL", &EditorStateRecord::m_TreeRemovalForbidden, SETTING_FORBID_TREE_REMOVAL},
    {LoEditorOptions::SLOT_FORBID_LANDSCAPE, LoEditorOptions::TAB_PARK, "EdtOptionsForbidCons",
     "HUD_EDITOR_FORBID_LANDSCAPE_CHANGES", &EditorStateRecord::m_LandscapeChangesForbidden, SETTING_FORBID_LANDSCAPE},
    {LoEditorOptions::SLOT_FORBID_HIGH, LoEditorOptions::TAB_PARK, "EdtOptionsForbidTall",
     "HUD_EDITOR_FORBID_HIGH_CONSTRUCTION", &EditorStateRecord::m_HighConstructionForbidden,
     SETTING_FORBID_HIGH_CONSTRUCTION},
    {LoEditorOptions::SLOT_HARDER_RATING, LoEditorOptions::TAB_PARK, "EdtOptionsHighRating",
     "HUD_EDITOR_PARK_RATING_HIGHER", &EditorStateRecord::m_HarderParkRating, SETTING_HARDER_PARK_RATING},
    {LoEditorOptions::SLOT_HARDER_GUESTS, LoEditorOptions::TAB_PARK, "EdtOptionsHighGuest",
     "HUD_EDITOR_GUEST_GENERATION_HIGHER", &EditorStateRecord::m_HarderGuestGeneration,
     SETTING_HARDER_GUEST_GENERATION},
};

// Returns null for a slot that is no switch button, including the -1 slot_of gives for a foreign
// widget; ToggleId relies on that.
const ToggleShape* toggle_shape(int slot) {
    for (const ToggleShape& t : TOGGLES)
        if (t.m_Slot == slot)
            return &t;
    return nullptr;
}

// Makes a pale, left-justified text that shrinks to fit maxWidth. A left-anchored label hangs from
// the top of its parent, as the rows need; with another anchor it is centred vertically, as beside
// a switch.
GUIText* make_label(int layer, GUIObject* parent, int horz, float x, float y, float maxWidth) {
    GUIText* text = screen_text(layer, parent, horz, horz == GUI_ANCHOR_LEFT ? GUI_ANCHOR_TOP : GUI_ANCHOR_CENTER, x, y,
                                CHAR_SIZE, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT);
    if (text == nullptr)
        return nullptr;
    text->SetMaxWidth(true, maxWidth);
    text->SetAutoScale(true, 0.5f);
    text->SetCanCollide(false);
    text->SetObjectAnimSet(hud_anim_set());
    return text;
}

// The null check matters because unused slots hold null too: without it a null object would match
// the first empty slot.
int slot_of(GUIObject* const (&widgets)[LoEditorOptions::WIDGET_SLOTS], const GUIObject* object) {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < LoEditorOptions::WIDGET_SLOTS; ++i)
        if (widgets[i] == object)
            return i;
    return -1;
}

}  // namespace

// The controller's record comes first, as Store puts the session's answers there; the session's
// own record serves when there is no controller or it holds none. Null when neither exists, so
// callers must check.
const EditorStateRecord* LoEditorOptions::Record() {
    if (g_HudEditor != nullptr && g_HudEditor->GetStateRecord() != nullptr)
        return g_HudEditor->GetStateRecord();
    return g_GameSession != nullptr ? &g_GameSession->GetEditorRecord() : nullptr;
}

LoEditorOptions::LoEditorOptions() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    // Must come before BuildFrame, which hands these pictures to the tab buttons.
    if (const EditorStateRecord* record = Record())
        info_tab_pictures(record->m_OptionsTabImage, TAB_COUNT, m_TabPictures, sizeof m_TabPictures[0]);
    BuildFrame();
    BuildTab();
    UpdateTabButtons();
    // Done last because BuildTab changes the window's height, and the clamping has to work with
    // the final one.
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

// Virtual calls made by a base destructor would no longer reach this class, so the widgets are
// released here.
LoEditorOptions::~LoEditorOptions() { ReleaseWidgets(); }

void LoEditorOptions::ReleaseWidgets() {
    // Children before their parents: the page, the tabs, then the frame from its body up.
    for (int slot = WIDGET_SLOTS - 1; slot >= 0; --slot) {
        screen_free(m_Widgets[slot]);
    }
    // The frame parts and the tabs still point at widgets the loop has just freed through
    // m_Widgets, so both are emptied.
    m_Frame = DragLayoutParts{};
    m_Tabs.Forget();
}

// ---- Frame and tabs -------------------------------------------------------------------------------

void LoEditorOptions::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_CENTRED, true, false, false, false, ROW_WIDTH,
                               WINDOW_HEIGHT) == nullptr)
        return;
    // Puts the frame's pieces into m_Widgets, where the title, body and root are later found by
    // slot and freed with the rest.
    drag_frame_parts(m_Frame, m_Widgets);
    SetFocusable(false);
    if (HelixEngine* engine = HelixEngine::GetInstance()) {
        const HelixEngineConfig& config = engine->GetConfig();
        // The offset from the screen's centre grows with the UI scale. On a 1920 by 1080 screen at
        // scale 2 the root goes to x 960 and y 540 + 136 = 676.
        if (m_Frame.m_Root != nullptr)
            m_Frame.m_Root->SetPositionXY(float(config.m_ScreenWidth) / 2.0f,
                                          float(config.m_ScreenHeight) / 2.0f + 68.0f * engine->GetUIScale());
    }
    // The style is state of the shared templates: it is set for the tab buttons and changed to the
    // editor style once they are made.
    t.UseRoundButtonStyle();
    m_Tabs.Build(m_Layer, m_Frame.m_Main, TAB_COUNT, TAB_NAME, m_TabPictures, sizeof m_TabPictures[0], 0u);
    // The tab buttons are entered in the slot array as well, so that OwnsWidget knows them and
    // ReleaseWidgets frees them.
    for (int i = 0; i < TAB_COUNT; ++i)
        m_Widgets[SLOT_TAB + i] = m_Tabs.m_Buttons[i];
    t.UseEditorButtonStyle();
}

void LoEditorOptions::UpdateTabButtons() { m_Tabs.Apply(m_CurrentTab); }

// Frees the page only; the frame and the tab buttons lie below SLOT_PAGE and stay. Going downwards
// frees a switch's label, in the slot after it, before the switch that is its parent.
void LoEditorOptions::ClearTab() {
    for (int slot = WIDGET_SLOTS - 1; slot >= SLOT_PAGE; --slot) {
        screen_free(m_Widgets[slot]);
    }
}

// Fills the page slots for m_CurrentTab. When a page is already shown, ClearTab has to run first,
// or the new widgets would overwrite the pointers to the old ones.
void LoEditorOptions::BuildTab() {
    // The hold may still refer to a button of the previous page, and Update would step with it.
    m_Hold.Clear();
    m_Highlighted = -1;
    GUIObject* content = GUIFrameView::FromObject(m_Widgets[SLOT_BODY]);
    switch (m_CurrentTab) {
    case TAB_FINANCIAL: BuildFinancialPage(content); break;
    case TAB_GUESTS: BuildGuestsPage(content); break;
    case TAB_PARK: BuildParkPage(content); break;
    default: engine_log("LoEditorOptionsError : Unknown tab"); break;
    }
}

// Prepares the templates and the title, and tells whether the page shows its money rows. The reset
// is needed because CreateRow and the list button leave their own styles behind. Without a record
// the answer is true, so the rows are built.
bool LoEditorOptions::BeginPage(int tab) {
    if (g_HudTemplates != nullptr) {
        g_HudTemplates->Reset();
        g_HudTemplates->UseEditorButtonStyle();
    }
    screen_set_text(m_Widgets[SLOT_TITLE], hud_text(TITLES[tab]));
    const EditorStateRecord* record = Record();
    return record == nullptr || record->m_NoMoney == 0;
}

// Fills the new widgets from the record, then fits the window to the page. The builders call it
// even without a content panel, so the height is set in that case too.
void LoEditorOptions::EndPage(float height) {
    RefreshTab();
    m_WindowHeight = height;
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutHeight(m_Frame, height);
}

// ---- Pages ----------------------------------------------------------------------------------------

void LoEditorOptions::BuildFinancialPage(GUIObject* content) {
    // With money the switch counts 22, the four rows 88 and the marketing switch 20; with the
    // closing 6 the window is 136 high. Without money only the first switch remains, and the
    // height is 28.
    const bool money = BeginPage(TAB_FINANCIAL);
    float height = 0.0f;
    if (content != nullptr) {
        CreateToggle(SLOT_NO_MONEY, content, -14.0f);
        height = m_Widgets[SLOT_NO_MONEY + 1] != nullptr ? LINE : 2.0f;
        if (money) {
            // Row positions are tops while switch positions are middles. Below the first switch
            // the rows start at -24, -46, -68 and -90, and the marketing switch is centred at
            // -122. If the first switch could not be made, the rows move up to -4.
            const float top = m_Widgets[SLOT_NO_MONEY] != nullptr ? -24.0f : -4.0f;
            const int rows[] = {SLOT_CASH, SLOT_LOAN, SLOT_MAXIMUM_LOAN, SLOT_INTEREST};
            for (int i = 0; i < 4; ++i)
                CreateRow(rows[i], content, 8.0f, top - LINE * float(i), ROW_WIDTH - 4.0f, ROW_HEIGHT);
            CreateToggle(SLOT_MARKETING, content, top - 98.0f);
            height += 88.0f + 20.0f;
        }
    }
    EndPage(height + 6.0f);
}

// With money the rows start at -4, -26, -48 and -70, the switches are centred at -102 and -124,
// and the height is 90 + 44 + 4 = 138. Without money everything moves up by one line and the
// height is 116.
void LoEditorOptions::BuildGuestsPage(GUIObject* content) {
    const bool money = BeginPage(TAB_GUESTS);
    float height = 68.0f;
    if (content != nullptr) {
        float y = -4.0f;
        if (money) {
            CreateRow(SLOT_CASH_PER_GUEST, content, 8.0f, y, ROW_WIDTH - 4.0f, ROW_HEIGHT);
            height = 90.0f;
            y -= LINE;
        }
        for (int slot : {SLOT_HAPPINESS, SLOT_HUNGER, SLOT_THIRST}) {
            CreateRow(slot, content, 8.0f, y, ROW_WIDTH - 4.0f, ROW_HEIGHT);
            y -= LINE;
        }
        // 32 below the top of the last row.
        y = y + LINE - 32.0f;
        CreateToggle(SLOT_LESS_INTENSE, content, y);
        CreateToggle(SLOT_MORE_INTENSE, content, y - LINE);
        height += 2.0f * LINE;
    }
    EndPage(height + 4.0f);
}

// With money the prices take the first 68 and the five switches run from -80 to -168, giving 68 +
// 110 + 4 = 182. Without money the switches start at -14 and the height is 2 + 110 + 4 = 116.
void LoEditorOptions::BuildParkPage(GUIObject* content) {
    const bool money = BeginPage(TAB_PARK);
    float height = 2.0f;
    if (content != nullptr && g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        float y = -14.0f;
        if (money) {
            CreateRow(SLOT_LAND_PRICE, content, 8.0f, -4.0f, ROW_WIDTH - 4.0f, ROW_HEIGHT);
            CreateRow(SLOT_RIGHTS_PRICE, content, 8.0f, -26.0f, ROW_WIDTH - 4.0f, ROW_HEIGHT);
            t.UseFileListButtonStyle();
            t.SetListButtonSize(ROW_WIDTH / 2.0f, ROW_HEIGHT);
            // The list button fills the left half of the line and the entry price row the right
            // half. Its -58 is a middle, matching the price row whose top is -48 and height 20.
            m_Widgets[SLOT_ENTRY_TYPE] = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
                return t.MakeListButton(made, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "", "EdtOptionsParkCharges",
                                        true, ROW_WIDTH / 4.0f + 4.0f, -58.0f);
            });
            // The list button's style and size would otherwise carry over to the widgets made
            // next.
            t.Reset();
            t.UseEditorButtonStyle();
            CreateRow(SLOT_ENTRY_PRICE, content, ROW_WIDTH / 2.0f + 8.0f, -48.0f, ROW_WIDTH - 4.0f - ROW_WIDTH / 2.0f,
                      ROW_HEIGHT);
            height = 68.0f;
            y = -80.0f;
        }
        for (int slot :
             {SLOT_FORBID_TREES, SLOT_FORBID_LANDSCAPE, SLOT_FORBID_HIGH, SLOT_HARDER_RATING, SLOT_HARDER_GUESTS}) {
            CreateToggle(slot, content, y);
            y -= LINE;
            height += LINE;
        }
    }
    EndPage(height + 4.0f);
}

// Makes the switch and, as its child, the label. When the button cannot be made both slots are
// left alone, which the financial page checks when it places its rows. The state is set later by
// RefreshTab.
void LoEditorOptions::CreateToggle(int slot, GUIObject* content, float y) {
    const ToggleShape* shape = toggle_shape(slot);
    if (g_HudTemplates == nullptr || content == nullptr || shape == nullptr)
        return;
    GUIButtonIcon* toggle = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return g_HudTemplates->MakeToggleButton(made, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, shape->m_Name, 14.0f,
                                                y);
    });
    if (toggle == nullptr)
        return;
    m_Widgets[slot] = toggle;
    if (GUIText* label = make_label(m_Layer, toggle, GUI_ANCHOR_CENTER, 22.0f, 0.0f, ROW_WIDTH - 28.0f)) {
        label->SetText(hud_text(shape->m_Label));
        m_Widgets[slot + 1] = label;
    }
}

// Lays out one row from its right edge: plus, value, minus, with the label in what is left. Here y
// is the row's top, and x is the label's left, 8 inside the row's edge. With x 8, width 284 and
// height 20, a quarter is 70, so plus is centred at 272, the value at 227 and minus at 182, each
// touching the next.
void LoEditorOptions::CreateRow(int slot, GUIObject* content, float x, float y, float width, float height) {
    if (content == nullptr || g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    const float quarter = (width - 4.0f) / 4.0f;
    const float middle = y - height / 2.0f;
    char id[32];
    if (GUIText* label =
            make_label(m_Layer, content, GUI_ANCHOR_LEFT, x, middle, width - 6.0f - quarter - 2.0f * height)) {
        label->SetPremultipliedAlpha(true);
        m_Widgets[slot + ROW_LABEL] = label;
    }
    t.UseTabButtonStyle();
    t.SetButtonSize(height, height);
    t.SetButtonFrames(21, 21, 21, 21, 131, 132, 132, 132);
    const float plusX = x - 8.0f + width - height / 2.0f - 2.0f;
    std::snprintf(id, sizeof id, "EdtOptionsPlus%d", slot);
    m_Widgets[slot + ROW_PLUS] = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, id, plusX, middle);
    });

    if (GUIText* value = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_Layer))) {
        value->SetParent(content);
        value->SetHorzAnchor(GUI_ANCHOR_LEFT);
        value->SetVertAnchor(GUI_ANCHOR_TOP);
        value->SetPositionXY(x - 8.0f + width - height - 2.0f - quarter / 2.0f, middle);
        // The qualified call sets the colour of the underlying object, used as the backing; the
        // plain call after it sets the ink of the text. Dropping the qualifier would lose the
        // backing colour.
        value->GameObject::SetColorV(VALUE_BACKING);
        value->SetColorV(SCREEN_INK_DARK);
        value->SetFont(hud_ui_item(HUD_ITEM_FONT));
        value->SetCharSize(CHAR_SIZE, CHAR_SIZE);
        value->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        value->SetVertJustify(GUIText::JUSTIFY_CENTER);
        value->SetMaxHeight(true, height - 2.0f);
        value->SetMaxWidth(true, quarter);
        value->SetAutoScale(true, 0.5f);
        value->SetCanCollide(false);
        value->SetObjectAnimSet(hud_anim_set());
        std::snprintf(id, sizeof id, "EdtOptionsValue%d", slot);
        value->SetId(id);
        m_Widgets[slot + ROW_VALUE] = value;
    }

    // Style and size still hold from the plus button; only the frames differ.
    t.SetButtonFrames(20, 20, 20, 20, 127, 128, 128, 128);
    std::snprintf(id, sizeof id, "EdtOptionsMinus%d", slot);
    m_Widgets[slot + ROW_MINUS] = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
        return t.MakeButton(made, content, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, id, plusX - quarter - height, middle);
    });
}

// ---- Values ---------------------------------------------------------------------------------------

void LoEditorOptions::SetRowValue(int slot, const char* labelKey, int kind, const EditorValueRow& row, bool visible) {
    // All or nothing: a row lacking any part is skipped. RefreshTab offers every row of the tab,
    // even the money rows a page left out, so their slots must be null when nothing is built
    // there.
    for (int part = ROW_LABEL; part <= ROW_PLUS; ++part)
        if (m_Widgets[slot + part] == nullptr)
            return;
    char text[128];
    std::snprintf(text, sizeof text, "%s:", hud_text(labelKey));
    screen_set_text(m_Widgets[slot + ROW_LABEL], text);
    switch (kind) {
    case VALUE_MONEY: format_money(text, sizeof text, row.m_Current); break;
    // The fraction is cut off, not rounded: 255 shows as 100%, 128 as 50% and 127 as 49%.
    case VALUE_SCALE_PERCENT: std::snprintf(text, sizeof text, "%d%%", int(double(row.m_Current) / 2.55)); break;
    default: std::snprintf(text, sizeof text, "%d%%", int(row.m_Current)); break;
    }
    screen_set_text(m_Widgets[slot + ROW_VALUE], text);
    for (int part = ROW_LABEL; part <= ROW_PLUS; ++part)
        m_Widgets[slot + part]->SetCanDraw(visible);
}

// A slot without a button is passed over, such as the marketing switch while the no-money page is
// shown.
void LoEditorOptions::SetToggle(int slot, uint8_t on) {
    if (GUIButtonIcon* button = GUIButtonIcon::FromObject(m_Widgets[slot]))
        button->SetToggleState(on != 0);
}

// Writes the record into the current page's widgets and builds nothing. It does nothing while the
// window takes no input or there is no record.
void LoEditorOptions::RefreshTab() {
    const EditorStateRecord* record = Record();
    if (!AcceptsInput() || record == nullptr)
        return;
    for (const ToggleShape& toggle : TOGGLES)
        if (toggle.m_Tab == m_CurrentTab)
            SetToggle(toggle.m_Slot, record->*toggle.m_Flag);
    const DropdownList& types = record->m_ParkEntryTypeList;
    const int count = screen_dropdown_count(types);
    // The entry price row shows only for a valid selection other than the first entry. With two
    // entries, selection 1 shows it, while 0 or anything from 2 up hides it.
    const bool charged = types.m_Selected < count && types.m_Selected != 0;
    for (const RowShape& row : ROWS)
        if (row.m_Tab == m_CurrentTab)
            SetRowValue(row.m_Slot, row.m_Label, row.m_Kind, record->*row.m_Field,
                        row.m_Slot != SLOT_ENTRY_PRICE || charged);
    if (m_CurrentTab == TAB_PARK && m_Widgets[SLOT_ENTRY_TYPE] != nullptr && g_HudTemplates != nullptr) {
        // The text is read from the list only when the selection lies inside it; otherwise one of
        // two fixed texts tells an unselected list from an empty one, and the button is disabled.
        const bool selected = types.m_Selected < count;
        const char* label = selected    ? types.m_Entries[types.m_Selected].m_Text
                            : count > 0 ? hud_text("HUD_EDITOR_NO_SELECTED_ENTRY")
                                        : hud_text("HUD_EDITOR_NO_ENTRIES");
        g_HudTemplates->SetListButtonLabel(m_Widgets[SLOT_ENTRY_TYPE], label);
        if (GUIButtonBar* button = GUIButtonBar::FromObject(m_Widgets[SLOT_ENTRY_TYPE]))
            button->SetEnabled(selected);
    }
}

// A null answer from the session leaves the controller's record as it was.
void LoEditorOptions::Store(const EditorStateRecord* record) {
    if (g_HudEditor != nullptr && record != nullptr)
        g_HudEditor->SetStateRecord(record);
}

// Looks only at rows of the current tab. The null check keeps a missing sender from matching an
// empty slot.
bool LoEditorOptions::IsRowButton(const GUIObject* sender) const {
    if (sender == nullptr)
        return false;
    for (const RowShape& row : ROWS)
        if (row.m_Tab == m_CurrentTab &&
            (sender == m_Widgets[row.m_Slot + ROW_MINUS] || sender == m_Widgets[row.m_Slot + ROW_PLUS]))
            return true;
    return false;
}

// Returns true once the sender is known as a button of the current tab, even if its value is
// already at the bound and nothing is sent. Used for a single tap and for each repeat of a held
// button.
bool LoEditorOptions::StepRow(GUIObject* sender) {
    const EditorStateRecord* record = Record();
    if (sender == nullptr || record == nullptr || g_GameSession == nullptr)
        return false;
    for (const RowShape& shape : ROWS) {
        if (shape.m_Tab != m_CurrentTab)
            continue;
        const EditorValueRow& row = record->*shape.m_Field;
        int32_t value = 0;
        if (sender == m_Widgets[shape.m_Slot + ROW_MINUS]) {
            if (row.m_Minimum >= row.m_Current)
                return true;
            // May pass the bound: from 5 with a step of 10 and a minimum of 0, -5 is sent. It is
            // worked out before Store, since row refers into the record being replaced.
            value = row.m_Current - row.m_Step;
        } else if (sender == m_Widgets[shape.m_Slot + ROW_PLUS]) {
            if (row.m_Current >= row.m_Maximum)
                return true;
            value = row.m_Current + row.m_Step;
        } else {
            continue;
        }
        // The session clamps what lies beyond the bounds and keeps a refusal text the window does
        // not show. It also calls the highest entry, land and rights prices too high while
        // storing them: the value at the bound is kept, and no message is wanted either way.
        Store(g_GameSession->EditorAdjustValue(shape.m_Id, value));
        RefreshTab();
        return true;
    }
    return false;
}

// Gives the session's id when the sender is a switch button of the current tab, else -1. Callers
// test for zero or more, so the ids must not be negative.
int LoEditorOptions::ToggleId(const GUIObject* sender) const {
    const ToggleShape* shape = toggle_shape(slot_of(m_Widgets, sender));
    return shape != nullptr && shape->m_Tab == m_CurrentTab && sender == m_Widgets[shape->m_Slot] ? shape->m_Id : -1;
}

// ---- Frames and input -----------------------------------------------------------------------------

bool LoEditorOptions::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    if (!AcceptsInput())
        return finished;
    // While the list button is marked as highlighted, it is lit again on each frame for the mouse
    // interface, until the mark is cleared.
    if (g_HudManager != nullptr && g_HudManager->IsMouseUI() && m_Highlighted >= 0)
        g_HudManager->ButtonSetOn(m_Widgets[m_Highlighted]);
    // The hold hands back the pressed button whenever a repeat is due, and each one makes a full
    // step through the session.
    if (GUIObject* held = m_Hold.Update(dt))
        StepRow(held);
    return IsFinished();
}

bool LoEditorOptions::HitTest(const MthVector2& point) {
    return hud_widget_covers(m_Widgets[SLOT_ROOT], point) || hud_widget_covers(m_Widgets[SLOT_BODY], point);
}

// True for frame, tab and page widgets alike, as they share the slot array; null is owned by
// nobody.
bool LoEditorOptions::OwnsWidget(GUIObject* object) { return slot_of(m_Widgets, object) >= 0; }

void LoEditorOptions::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    m_Highlighted = -1;
}

void LoEditorOptions::OnScreenResized() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame, IsResizeRestoringPlace());
}

// Opens the pop-up with the entry types. dragSelect is true when a mouse press opens it and the
// choice is made by dragging, false when a release opens it.
void LoEditorOptions::OpenEntryTypes(bool dragSelect) {
    const EditorStateRecord* record = Record();
    if (g_HudLayoutManager == nullptr || record == nullptr)
        return;
    // The selector reads its own rows: the record's two entries copied.
    const DropdownList& list = record->m_ParkEntryTypeList;
    // A member and not a local, because the selector is given its address. It is emptied first so
    // that no row of an earlier opening remains.
    m_EntryTypes = TextSelectorEntryList{};
    const int count = screen_dropdown_count(list);
    m_EntryTypes.m_Count = uint8_t(count);
    // A selection outside the list becomes the explicit no-selection value, so the selector is not
    // given an index without an entry.
    m_EntryTypes.m_Selected = list.m_Selected < count ? list.m_Selected : TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < count && i < TextSelectorEntryList::MAX_ENTRIES; ++i)
        utf8_copy_bounded(m_EntryTypes.m_Entries[i].m_Text, sizeof m_EntryTypes.m_Entries[i].m_Text,
                          list.m_Entries[i].m_Text);
    g_HudLayoutManager->OpenTextSelector(m_Widgets[SLOT_ENTRY_TYPE], ENTRY_TYPE_PREFIX, &m_EntryTypes, dragSelect);
}

// Sorts the sender into row button, switch or list button, then handles the pop-up's answers, and
// leaves the rest to the tabs. The release branches return early, so a release handled by the page
// does not reach the tab handling.
void LoEditorOptions::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    const EditorStateRecord* record = Record();

    // The page's own widgets.
    const bool rowButton = IsRowButton(sender);
    const int toggleId = ToggleId(sender);
    GUIObject* entryType = m_Widgets[SLOT_ENTRY_TYPE];
    const bool onEntryType = entryType != nullptr && sender == entryType && m_CurrentTab == TAB_PARK;
    const bool pointer = hud != nullptr && hud->IsMouseUI();
    if ((eventType == GUI_EVENT_FOCUS_LOST || eventType == GUI_EVENT_TOUCH_LEAVE) && rowButton) {
        // A finger or pointer that leaves the button must not keep the value stepping.
        m_Hold.Cancel();
    } else if (eventType == GUI_EVENT_PRESS) {
        if (rowButton) {
            m_Hold.Press(sender);
            if (hud != nullptr)
                hud->PlayClickSound();
        } else if (toggleId >= 0 || onEntryType) {
            if (hud != nullptr)
                hud->PlayClickSound();
            // With a mouse the list opens on the press, so one drag can choose; otherwise it waits
            // for the release.
            if (onEntryType && pointer) {
                m_Highlighted = SLOT_ENTRY_TYPE;
                OpenEntryTypes(true);
            }
        }
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (toggleId >= 0 && g_GameSession != nullptr) {
            if (hud != nullptr)
                hud->PlayReleaseSoundPanned();
            GUIButtonIcon* button = GUIButtonIcon::FromObject(sender);
            const bool on = button != nullptr && button->GetToggleState();
            // The button's own state is sent as the wanted value, so it must already have changed
            // by the time the release arrives.
            Store(g_GameSession->EditorAdjustBool(toggleId, on));
            // The answer is stored before the rebuild because BeginPage reads the no-money flag
            // from the record. The sender is among the widgets ClearTab frees, so it must not be
            // used afterwards.
            if (toggleId == SETTING_NO_MONEY) {
                // The money rows appear or vanish.
                ClearTab();
                BuildTab();
            } else if (m_CurrentTab != TAB_FINANCIAL) {
                // Brings the tab's other switches in line with the returned record too. The
                // financial tab needs none of this: its only other switch already shows its own
                // state.
                RefreshTab();
            }
            return;
        }
        if (rowButton) {
            // The release steps only if the hold grants it.
            if (m_Hold.TakeActivation()) {
                StepRow(sender);
                if (hud != nullptr)
                    hud->PlayReleaseSoundPanned();
            }
            return;
        }
        if (onEntryType) {
            if (hud != nullptr)
                hud->PlayReleaseSoundPanned();
            if (pointer) {
                // Ends the drag begun by the press that opened the list.
                if (g_HudLayoutManager != nullptr)
                    g_HudLayoutManager->EndTextSelectorDrag();
            } else {
                OpenEntryTypes(false);
            }
            return;
        }
        // The entry type pop-up's answer: only an entry the list holds is sent.
        const int count = record != nullptr ? record->m_ParkEntryTypeList.m_Count : 0;
        const int answer = info_list_answer(sender, ENTRY_TYPE_PREFIX, count, "LoEditorOptions: entry type");
        // -1 means the sender is no entry of this list, and the event goes on to the tabs. Any
        // other negative answer sends nothing but still clears the list button's highlight.
        if (answer != -1) {
            if (answer >= 0 && g_GameSession != nullptr) {
                Store(g_GameSession->EditorAdjustMenuOption(SETTING_ENTRY_TYPE, answer));
                RefreshTab();
            }
            if (hud != nullptr)
                hud->ButtonSetOff(m_Widgets[SLOT_ENTRY_TYPE]);
            m_Highlighted = -1;
            return;
        }
    }

    // The tabs.
    int tab = -1;
    switch (info_frame_event(m_Frame, m_Tabs, m_CurrentTab, nullptr, nullptr, sender, eventType, &tab)) {
    case InfoFrameAction::SwitchTab:
        // The number is checked before use because it becomes m_CurrentTab, which selects the page
        // and its title.
        if (tab < 0 || tab >= TAB_COUNT)
            return;
        // Set first, as the tab buttons and BuildTab both read it. The old page is then cleared
        // before the new one fills the same slots.
        m_CurrentTab = tab;
        UpdateTabButtons();
        ClearTab();
        BuildTab();
        return;
    // The page stays as it is; only the look of the tab buttons is applied again after the tap.
    case InfoFrameAction::CurrentTabTapped: UpdateTabButtons(); return;
    default: return;
    }
}
