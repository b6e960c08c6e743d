/*
 * Shows the editor's objective settings in a draggable window and sends each change to the game
 * session. BuildContent makes the widgets for the value rows that the current objective uses, and
 * Refresh fills them from the shared editor record. A step, a chosen list entry, the brand toggle
 * and typed text all take the same path: a session call, Store with the record it returns, then a
 * refresh. Choosing another objective rebuilds the content instead, because it can change which
 * rows exist. The frame must exist before the content, and the base height must be set before
 * Refresh adds the description to it.
 */
#include "hud/screens/editor/LoEditorObjective.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/editor_types.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/EditorWindowRecord.h"
#include "hud/screens/editor/HudEditor.h"

HUD_LAYOUT(LAYOUT_EDITOR_OBJECTIVE, HUD_OPEN_LAYOUT, lo_editor_objective_create) { return new LoEditorObjective(); }

namespace {

constexpr float W = LoEditorObjective::WIDTH;
// The list buttons take 1/1.4 of the width and the labels get what is left after 8 units of
// margin. With a W of 308 that is 220 for a list and 80 for a label.
constexpr float LIST_WIDTH = W / 1.4f;
constexpr float LABEL_WIDTH = W - 8.0f - LIST_WIDTH;
constexpr float BOX_WIDTH = (W - 8.0f) / 3.0f;
constexpr float STEP_SIZE = 20.0f;
constexpr float LABEL_SCALE = 0.65f;
constexpr size_t TEXT_BYTES = 512;

constexpr const char* PARK_NAME_FIELD = "EditorObjectiveParkName";
constexpr const char* SCENARIO_NAME_FIELD = "EditorObjectiveScenarioName";
constexpr const char* DESCRIPTION_FIELD = "EditorObjectiveScenarioDescription";

// Ties a value row to the flag that shows it, the setting it edits and the text that names it.
// m_Name is also the middle part of the widget ids made in BuildContent.
struct RowShape {
    int m_Uses;  // EDITOR_OBJECTIVE_USES_*
    int m_Setting;
    const char* m_Name;
    const char* m_LabelKey;  // the money row's follows the objective
};
// Indexed by Row, so the order must match that enum. Guests and Length both edit value A, and
// Money and Excitement both edit value B: which meaning applies depends on the objective's uses
// flags.
constexpr RowShape ROWS[LoEditorObjective::ROW_COUNT] = {
    {EDITOR_OBJECTIVE_USES_GUESTS, SETTING_VALUE_A, "Guests", "HUD_EDITOR_NUMBER_OF_GUESTS"},
    {EDITOR_OBJECTIVE_USES_MONEY, SETTING_VALUE_B, "Money", nullptr},
    {EDITOR_OBJECTIVE_USES_DATE, SETTING_DATE, "Date", "HUD_EDITOR_OBJECTIVE_DATE"},
    {EDITOR_OBJECTIVE_USES_LENGTH, SETTING_VALUE_A, "Length", "HUD_EDITOR_MINIMUM_LENGTH"},
    {EDITOR_OBJECTIVE_USES_EXCITEMENT, SETTING_VALUE_B, "Excitement", "HUD_EDITOR_EXCITEMENT_RATING"},
};

// m_Prefix has to be the same when the selector is opened and when its answer is read, since the
// answer is matched to a list by it.
struct ListSpec {
    const char* m_Id;
    const char* m_Prefix;
    int m_Setting;
};
// Indexed by the LIST_ constants, in the same order as the m_Lists buttons.
constexpr ListSpec LISTS[LoEditorObjective::LIST_COUNT] = {
    {"EdtObjectiveObjective", "EditorObjectiveObjective", SETTING_OBJECTIVE},
    {"EdtObjectiveClimate", "EditorObjectiveClimate", SETTING_CLIMATE},
    {"EdtObjectiveGroup", "EditorObjectiveScenarioGroup", SETTING_GROUP},
};

// Picks the record field by the row's setting, so rows that share a setting read the same value.
// The date is the default case.
const EditorValueRow& row_value(const EditorStateRecord& record, LoEditorObjective::Row row) {
    switch (ROWS[row].m_Setting) {
    case SETTING_VALUE_A: return record.m_ObjectiveValueA;
    case SETTING_VALUE_B: return record.m_ObjectiveValueB;
    default: return record.m_ObjectiveDate;
    }
}

// Turns the stored integer into display text; the unit depends on the row, not on the record
// field. An unknown row gives an empty string.
void format_row(const EditorStateRecord& record, LoEditorObjective::Row row, char* out, size_t capacity) {
    const int32_t value = row_value(record, row).m_Current;
    switch (row) {
    case LoEditorObjective::ROW_GUESTS: {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", value);
        group_thousands(digits, out, capacity);
        break;
    }
    case LoEditorObjective::ROW_MONEY: format_money(out, capacity, value); break;
    case LoEditorObjective::ROW_DATE:
        // Only the year number comes from the value; the month is a fixed text.
        std::snprintf(out, capacity, "%s, %s %d", hud_text("HUD_DATE_MONTHLONG9"), hud_text("HUD_DATE_YEAR"), value);
        break;
    // Just the low 16 bits are formatted, so a value of 65537 would show as a length of 1.
    case LoEditorObjective::ROW_LENGTH: format_length(out, capacity, value & 0xFFFF); break;
    // The rating is stored in hundredths: 650 shows as 6.50.
    case LoEditorObjective::ROW_EXCITEMENT: std::snprintf(out, capacity, "%.2f", double(value) / 100.0); break;
    default: out[0] = '\0'; break;
    }
}

// Makes a one-line label that shrinks to fit maxWidth, with 0.5 passed as the auto scale limit.
// Returns null when the text can't be made, and callers check for that before using it.
GUIText* make_text(int layer, GUIObject* parent, int horz, float x, float y, float scale, const float ink[4],
                   int justify, float maxWidth, const char* text) {
    GUIText* label = screen_text(layer, parent, horz, GUI_ANCHOR_TOP, x, y, scale, ink, justify);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(true, maxWidth);
    label->SetAutoScale(true, 0.5f);
    label->SetPremultipliedAlpha(true);
    label->SetText(text != nullptr ? text : "");
    return label;
}

// A null or empty key leaves just the colon. The money row is built that way and gets its real
// label when ShowRow runs.
void label_text(char* out, size_t capacity, const char* key) {
    std::snprintf(out, capacity, "%s:", key != nullptr && key[0] != '\0' ? hud_text(key) : "");
}

// Buttons that the record doesn't call for stay null, so the null test keeps a null sender from
// matching one of them.
bool is_sender(GUIObject* sender, const GUIObject* widget) { return widget != nullptr && sender == widget; }

}  // namespace

// The order matters: the content hangs under the body that BuildFrame makes, and the clamp to the
// screen comes last because the content decides the window's height.
LoEditorObjective::LoEditorObjective() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    BuildFrame();
    BuildContent();
    if (g_HudTemplates != nullptr && m_Frame.m_Root != nullptr)
        g_HudTemplates->ClampDragLayoutToScreen(m_Frame);
}

LoEditorObjective::~LoEditorObjective() { ReleaseWidgets(); }

// The money row stands for a different amount under each objective type, so its label follows the
// type. A type without a money label gives an empty key, which label_text shows as a lone colon.
const char* LoEditorObjective::MoneyLabelKey(int objectiveType) {
    switch (objectiveType) {
    case 2:
    case 10: return "HUD_EDITOR_PARK_VALUE";
    case 7: return "HUD_EDITOR_TICKET_INCOME";
    case 11: return "HUD_EDITOR_MONTHLY_PROFIT";
    default: return "";
    }
}

const EditorStateRecord* LoEditorObjective::Record() const { return editor_window_record(); }

void LoEditorObjective::Store(const EditorStateRecord* record) { editor_window_store(record); }

// ---- Frame ------------------------------------------------------------------------------------------

void LoEditorObjective::BuildFrame() {
    m_Layer = AcquireInfoLayer();
    SetFocusable(false);
    if (g_HudTemplates == nullptr)
        return;
    if (g_HudTemplates->BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_CENTRED, false, false, false, false, W,
                                             FRAME_HEIGHT) == nullptr)
        return;
    if (m_Frame.m_Title != nullptr)
        m_Frame.m_Title->SetText(hud_text("HUD_EDITOR_OBJECTIVE_SELECTION"));
    // Centred across, a little above the middle.
    editor_window_place(m_Frame, ABOVE_CENTRE);
}

void LoEditorObjective::ReleaseWidgets() {
    DestroyContent();
    ReleaseFrame();
}

GUIObject* LoEditorObjective::GetBodyPanel() const { return m_Frame.m_Body; }

bool LoEditorObjective::HitTest(const MthVector2& point) {
    return drag_layout_covers(m_Frame, point) || hud_widget_covers(m_Frame.m_Body, point);
}

// The null test comes first because the frame's pointers may be null themselves, and a null object
// would then count as owned.
bool LoEditorObjective::OwnsWidget(GUIObject* object) {
    if (object == nullptr)
        return false;
    for (int i = 0; i < m_ContentCount; ++i)
        if (m_Content[i] == object)
            return true;
    return object == m_Frame.m_Root || object == m_Frame.m_Main || object == m_Frame.m_Body;
}

// ---- Content ----------------------------------------------------------------------------------------

void LoEditorObjective::DestroyContent() {
    // The hold and the highlight refer to buttons about to be freed, so they are dropped first.
    m_Hold.Clear();
    m_PointerHighlight = nullptr;
    // Every content widget is a direct child of the body.
    for (int i = 0; i < m_ContentCount; ++i) {
        screen_free(m_Content[i]);
    }
    m_ContentCount = 0;
    for (GUIButtonBar*& list : m_Lists)
        list = nullptr;
    for (ValueRow& row : m_Rows)
        row = ValueRow{};
    m_ShownCount = 0;
    m_ParkName = m_ScenarioName = m_Description = nullptr;
    m_ParkNameEdit = m_ScenarioNameEdit = m_DescriptionEdit = m_Brand = nullptr;
}

// Builds from the top down, with y falling as rows are added, so the parts below the value rows
// move with their number. Without a body, templates or record it stops after clearing, and the
// window has no content.
void LoEditorObjective::BuildContent() {
    DestroyContent();
    GUIObject* body = m_Frame.m_Body;
    const EditorStateRecord* record = Record();
    if (body == nullptr || g_HudTemplates == nullptr || record == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // Records a widget in m_Content, the one list that DestroyContent and OwnsWidget go through.
    // The array must have room for every widget of the fullest layout, because one that doesn't
    // fit is not recorded.
    const auto keep = [this](GUIObject* widget) {
        if (widget != nullptr && m_ContentCount < int(sizeof m_Content / sizeof m_Content[0]))
            m_Content[m_ContentCount++] = widget;
        return widget;
    };
    char text[TEXT_BYTES];
    const auto label = [&](float y, const char* key) {
        label_text(text, sizeof text, key);
        return static_cast<GUIText*>(keep(make_text(m_Layer, body, GUI_ANCHOR_LEFT, 4.0f, y, LABEL_SCALE,
                                                    SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, LABEL_WIDTH, text)));
    };
    const auto list_button = [&](int list, float y) {
        // The templates object is shared and carries its settings from call to call, so each
        // button helper resets it and sets the size before making the widget.
        t.Reset();
        t.SetListButtonSize(LIST_WIDTH, ROW_HEIGHT);
        m_Lists[list] = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
            return t.MakeListButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "", LISTS[list].m_Id, true,
                                    W - LIST_WIDTH / 2.0f - 4.0f, y);
        });
        keep(m_Lists[list]);
    };
    // An icon button of the templates' current style, kept.
    const auto button = [&](const char* id, int horz, float x, float y) {
        GUIButtonIcon* made = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* object) {
            return t.MakeButton(object, body, horz, GUI_ANCHOR_TOP, id, x, y);
        });
        keep(made);
        return made;
    };
    const auto icon_button = [&](const char* id, int horz, float x, float y) {
        t.Reset();
        t.UseButtonStyle33();
        t.SetButtonSize(STEP_SIZE, STEP_SIZE);
        return button(id, horz, x, y);
    };
    const auto step_button = [&](const char* id, float x, float y, int frame, int normal, int pressed) {
        t.Reset();
        t.SetButtonSize(STEP_SIZE, STEP_SIZE);
        t.SetButtonFrames(frame, frame, frame, frame, normal, normal, pressed, pressed);
        return button(id, GUI_ANCHOR_LEFT, x, y);
    };

    // 1. The objective.
    label(-14.0f, "HUD_EDITOR_OBJECTIVE");
    list_button(LIST_OBJECTIVE, -14.0f);

    // 2. The value rows the objective uses, 22 apart.
    float y = -24.0f;
    // Unused rows take no space. If only Guests and Date are in use and ROW_STEP is 22, they sit
    // at -34 and -56, m_Shown holds those two rows, and the Money entry of m_Rows keeps its null
    // pointers.
    for (int r = 0; r < ROW_COUNT; ++r) {
        if (record->m_ObjectiveUses[ROWS[r].m_Uses] == 0)
            continue;
        const Row row = Row(r);
        ValueRow& v = m_Rows[row];
        const float rowY = y - 10.0f;
        v.m_Label = label(rowY, ROWS[r].m_LabelKey);
        // Narrower than other labels, to end before the minus button. With a W of 308 the label
        // may be 152 wide from x 4, so it ends at 156 while the button starts at 160.
        if (v.m_Label != nullptr)
            v.m_Label->SetMaxWidth(true, W - 8.0f - BOX_WIDTH - 2.0f * STEP_SIZE - 8.0f);
        // Positions are centres, worked out from the right edge inwards with gaps of 2. With a W
        // of 308 and a box 100 wide, plus is at 294, the box at 232 and minus at 170.
        const float plusX = W - 4.0f - STEP_SIZE / 2.0f;
        const float boxX = plusX - STEP_SIZE / 2.0f - 2.0f - BOX_WIDTH / 2.0f;
        const float minusX = boxX - BOX_WIDTH / 2.0f - 2.0f - STEP_SIZE / 2.0f;
        v.m_Box = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer));
        if (v.m_Box != nullptr) {
            keep(v.m_Box);
            screen_place(v.m_Box, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, boxX, rowY, BOX_WIDTH, ROW_HEIGHT - 2.0f);
            v.m_Box->SetColorV(SCREEN_INK_FADED);
            // The box only displays the value; input is left to the step buttons beside it.
            v.m_Box->SetCanCollide(false);
            // The value text is a child of the box, not of the body, so it isn't put in m_Content
            // itself.
            v.m_Value = make_text(m_Layer, v.m_Box, GUI_ANCHOR_CENTER, 0.0f, 0.0f, LABEL_SCALE, SCREEN_INK_DARK,
                                  GUIText::JUSTIFY_CENTER, BOX_WIDTH - 4.0f, "");
            if (v.m_Value != nullptr) {
                v.m_Value->SetVertAnchor(GUI_ANCHOR_CENTER);
                std::snprintf(text, sizeof text, "EdtObjective%sValue", ROWS[r].m_Name);
                v.m_Value->SetId(text);
            }
        }
        std::snprintf(text, sizeof text, "EdtObjective%sMinus", ROWS[r].m_Name);
        v.m_Minus = step_button(text, minusX, rowY, 20, 127, 128);
        std::snprintf(text, sizeof text, "EdtObjective%sPlus", ROWS[r].m_Name);
        v.m_Plus = step_button(text, plusX, rowY, 21, 131, 132);
        m_Shown[m_ShownCount++] = row;
        y -= ROW_STEP;
    }

    // 3. to 7. Climate, the names, the group and the description, below the rows.
    label(y - 10.0f, "HUD_EDITOR_CLIMATE");
    list_button(LIST_CLIMATE, y - 10.0f);
    const float textX = W - LIST_WIDTH - 4.0f;
    const float textWidth = LIST_WIDTH - 2.0f * STEP_SIZE;
    label(y - 30.0f, "HUD_EDITOR_PARK_NAME");
    m_ParkName = static_cast<GUIText*>(keep(make_text(m_Layer, body, GUI_ANCHOR_LEFT, textX, y - 30.0f, LABEL_SCALE,
                                                      SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, textWidth, "")));
    // The edit button exists only when the record allows the change. The name is shown either way,
    // and OnEvent needs no check of its own because a null button never matches a sender.
    if (record->m_ParkNameEditable)
        m_ParkNameEdit = icon_button("EdtObjectiveParkName", GUI_ANCHOR_RIGHT, -16.0f, y - 30.0f);
    label(y - 50.0f, "HUD_EDITOR_SCENARIO_NAME");
    m_ScenarioName = static_cast<GUIText*>(keep(make_text(m_Layer, body, GUI_ANCHOR_LEFT, textX, y - 50.0f, LABEL_SCALE,
                                                          SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, textWidth, "")));
    if (record->m_ScenarioNameEditable)
        m_ScenarioNameEdit = icon_button("EdtObjectiveScenarioName", GUI_ANCHOR_RIGHT, -16.0f, y - 50.0f);
    label(y - 70.0f, "HUD_EDITOR_SCENARIO_GROUP");
    list_button(LIST_GROUP, y - 70.0f);
    if (GUIText* description = label(y - 90.0f, "HUD_EDITOR_PARK_SCENARIO_DETAILS"))
        description->SetMaxWidth(true, W - 8.0f - 2.0f * STEP_SIZE);
    if (record->m_ScenarioDetailsEditable)
        m_DescriptionEdit = icon_button("EdtObjectiveDetail", GUI_ANCHOR_RIGHT, -16.0f, y - 90.0f);
    m_Description = static_cast<GUIText*>(keep(make_text(m_Layer, body, GUI_ANCHOR_LEFT, 6.0f, y - 98.0f, LABEL_SCALE,
                                                         SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, W - 12.0f, "")));
    if (m_Description != nullptr) {
        // Wrapped, not shrunk: a long description makes the window taller.
        m_Description->SetAutoScale(false, 0.0f);
        m_Description->SetVertJustify(GUIText::JUSTIFY_TOP);
    }

    // 8. The brand toggle at the bottom left.
    if (record->m_BrandToggleShown) {
        t.Reset();
        t.SetButtonSize(16.0f, 16.0f);
        m_Brand = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
            return t.MakeToggleButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, "EdtObjectiveBrand", 14.0f,
                                      14.0f);
        });
        keep(m_Brand);
        if (GUIText* brand = static_cast<GUIText*>(
                keep(make_text(m_Layer, body, GUI_ANCHOR_LEFT, 22.0f + 4.0f, 0.0f, LABEL_SCALE, SCREEN_INK_PALE,
                               GUIText::JUSTIFY_LEFT, W - 30.0f, hud_text("HUD_EDITOR_TALLPINE_PARK"))))) {
            brand->SetVertAnchor(GUI_ANCHOR_BOTTOM);
            brand->SetPositionXY(26.0f, 14.0f);
        }
    }

    // 9. The height without the description.
    m_BaseHeight = ROW_STEP * float(m_ShownCount + 1) + 106.0f + (record->m_BrandToggleShown ? 20.0f : 0.0f);
    SetHeight(m_BaseHeight);
    Refresh();
}

void LoEditorObjective::SetHeight(float bodyHeight) {
    m_BodyHeight = bodyHeight;
    SetFrameHeight(bodyHeight);
}

// ---- Refresh ----------------------------------------------------------------------------------------

const DropdownList* LoEditorObjective::ListOf(int list) const {
    const EditorStateRecord* record = Record();
    if (record == nullptr)
        return nullptr;
    switch (list) {
    case LIST_OBJECTIVE: return &record->m_ObjectiveList;
    case LIST_CLIMATE: return &record->m_ClimateList;
    case LIST_GROUP: return &record->m_ScenarioGroupList;
    default: return nullptr;
    }
}

// Three cases: a valid selection shows its entry, a list with entries but no valid selection says
// so, and an empty list says it has none. With 5 entries, a selection of 4 is valid and 5 is not.
// The button is enabled in the first case only.
void LoEditorObjective::ShowList(int list) {
    GUIButtonBar* button = GetListButton(ListButton(list));
    const DropdownList* entries = ListOf(list);
    if (button == nullptr || entries == nullptr || g_HudTemplates == nullptr)
        return;
    const int count = screen_dropdown_count(*entries);
    const bool selected = count > 0 && entries->m_Selected < count;
    const char* label = selected    ? entries->m_Entries[entries->m_Selected].m_Text
                        : count > 0 ? hud_text("HUD_EDITOR_NO_SELECTED_ENTRY")
                                    : hud_text("HUD_EDITOR_NO_ENTRIES");
    g_HudTemplates->SetListButtonLabel(button, label);
    button->SetEnabled(selected);
}

void LoEditorObjective::ShowRow(Row row) {
    const EditorStateRecord* record = Record();
    ValueRow& v = m_Rows[row];
    // A null minus button marks a row that the current objective doesn't show.
    if (record == nullptr || v.m_Minus == nullptr)
        return;
    char text[TEXT_BYTES];
    const char* key = ROWS[row].m_LabelKey;
    if (row == ROW_MONEY) {
        const DropdownList& objectives = record->m_ObjectiveList;
        // The selected index is checked against both the count and the array size before it is
        // used. Without a valid selection the type is -1, which has no money label.
        const int type = objectives.m_Selected < objectives.m_Count && objectives.m_Selected < DROPDOWN_LIST_MAX
                             ? objectives.m_Entries[objectives.m_Selected].m_Value
                             : -1;
        key = MoneyLabelKey(type);
    }
    label_text(text, sizeof text, key);
    if (v.m_Label != nullptr)
        v.m_Label->SetText(text);
    format_row(*record, row, text, sizeof text);
    if (v.m_Value != nullptr)
        v.m_Value->SetText(text);
}

// Copies the whole record into the existing widgets without making or freeing any, so it can run
// while a button is held.
void LoEditorObjective::Refresh() {
    const EditorStateRecord* record = Record();
    if (record == nullptr)
        return;
    for (int list = 0; list < LIST_COUNT; ++list)
        ShowList(list);
    for (int n = 0; n < m_ShownCount; ++n)
        ShowRow(m_Shown[n]);
    if (m_ParkName != nullptr)
        m_ParkName->SetText(record->m_ParkName);
    if (m_ScenarioName != nullptr)
        m_ScenarioName->SetText(record->m_ScenarioName);
    // Starts from the base height each time, not from the present one, so repeated refreshes don't
    // make the window grow.
    float height = m_BaseHeight;
    if (m_Description != nullptr) {
        m_Description->SetText(record->m_ScenarioDetails);
        if (record->m_ScenarioDetails[0] != '\0') {
            // The wrapped text has to be laid out before its bounds are read, or the height would
            // be that of the earlier text.
            m_Description->RefreshLayout(true);
            MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
            m_Description->GetBounds(&min, &max, false);
            const float s = UIScale();
            // Bounds are in screen units and the height is not, so the UI scale is divided out: a
            // text 60 high at scale 2 adds 30. A scale of 0 skips the division.
            height += s != 0.0f ? (max.y - min.y) / s : max.y - min.y;
        }
    }
    if (height != m_BodyHeight)
        SetHeight(height);
    if (m_Brand != nullptr)
        m_Brand->SetToggleState(record->m_BrandPark != 0);
}

// ---- Steps and lists --------------------------------------------------------------------------------

LoEditorObjective::Row LoEditorObjective::RowOfButton(GUIObject* object, bool* plus) const {
    for (int n = 0; n < m_ShownCount; ++n) {
        const ValueRow& v = m_Rows[m_Shown[n]];
        if (is_sender(object, v.m_Minus) || is_sender(object, v.m_Plus)) {
            if (plus != nullptr)
                *plus = is_sender(object, v.m_Plus);
            return m_Shown[n];
        }
    }
    return ROW_COUNT;
}

// Sends the session the new value itself, not the difference. At a bound it returns without a
// call.
void LoEditorObjective::Step(Row row, bool plus) {
    const EditorStateRecord* record = Record();
    if (record == nullptr || g_GameSession == nullptr || g_HudEditor == nullptr || row >= ROW_COUNT)
        return;
    const EditorValueRow& v = row_value(*record, row);
    // Inside the row's bounds: a step never leaves them, whatever the step's size.
    int64_t next = 0;
    if (plus) {
        if (v.m_Current >= v.m_Maximum)
            return;
        // Added in 64 bits, so a value near the 32-bit limit can't wrap before it is held to the
        // bound. With a value of 950, a step of 100 and a maximum of 1000, the result is 1000.
        next = int64_t(v.m_Current) + v.m_Step;
        next = next > v.m_Maximum ? v.m_Maximum : next;
    } else {
        if (v.m_Minimum >= v.m_Current)
            return;
        next = int64_t(v.m_Current) - v.m_Step;
        next = next < v.m_Minimum ? v.m_Minimum : next;
    }
    // v refers into the record and is not read again once the new record is stored.
    Store(g_GameSession->EditorAdjustValue(ROWS[row].m_Setting, int32_t(next)));
    Refresh();
}

int LoEditorObjective::ListOfButton(GUIObject* object) const {
    for (int list = 0; list < LIST_COUNT; ++list)
        if (is_sender(object, m_Lists[list]))
            return list;
    return -1;
}

// dragSelect is true when a pointer press opens the list and the same press goes on to choose an
// entry, and false when a release opens it.
void LoEditorObjective::OpenSelector(int list, bool dragSelect) {
    const DropdownList* entries = ListOf(list);
    if (g_HudLayoutManager == nullptr || entries == nullptr || m_Lists[list] == nullptr)
        return;
    // The selector reads its own rows: the record's list copied entry by entry.
    m_SelectorList = TextSelectorEntryList{};
    const int count = screen_dropdown_count(*entries);
    // Entries past the selector's capacity are left out, and a selection among them becomes
    // NO_SELECTION. The copied entries keep their positions, so the index in the answer is also
    // the index in the record's list.
    const int shown = count < TextSelectorEntryList::MAX_ENTRIES ? count : TextSelectorEntryList::MAX_ENTRIES;
    m_SelectorList.m_Count = uint8_t(shown);
    m_SelectorList.m_Selected = entries->m_Selected < shown ? entries->m_Selected : TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < shown; ++i) {
        std::snprintf(m_SelectorList.m_Entries[i].m_Text, sizeof m_SelectorList.m_Entries[i].m_Text, "%s",
                      entries->m_Entries[i].m_Text);
        m_SelectorList.m_Entries[i].m_Disabled = entries->m_Entries[i].m_Flag;
    }
    // The selector is given the address of a member, so the rows stay in place after this function
    // returns.
    g_HudLayoutManager->OpenTextSelector(m_Lists[list], LISTS[list].m_Prefix, &m_SelectorList, dragSelect);
}

// Asks for each list in turn whether the sender is an answer from its selector. -1 means it is
// not, 0 or more is the chosen entry, and other negative answers are consumed without changing the
// setting. Returns true once an answer was handled.
bool LoEditorObjective::HandleSelectorAnswer(GUIObject* sender) {
    for (int list = 0; list < LIST_COUNT; ++list) {
        const DropdownList* entries = ListOf(list);
        const int count = entries == nullptr ? 0 : entries->m_Count <= DROPDOWN_LIST_MAX ? entries->m_Count : 0;
        const int answer = info_list_answer(sender, LISTS[list].m_Prefix, count, "LoEditorObjective: entry");
        if (answer == -1)
            continue;
        if (answer >= 0 && g_GameSession != nullptr) {
            Store(g_GameSession->EditorAdjustMenuOption(LISTS[list].m_Setting, answer));
            if (list == LIST_OBJECTIVE)
                BuildContent();  // other rows
            else
                Refresh();
        }
        // After a rebuild m_Lists holds the new button, so the member is read again here. The
        // highlight must go before the button is set off, or Update would set it on again.
        if (m_PointerHighlight == m_Lists[list])
            m_PointerHighlight = nullptr;
        if (g_HudManager != nullptr)
            g_HudManager->ButtonSetOff(m_Lists[list]);
        return true;
    }
    return false;
}

// ---- Frame and input --------------------------------------------------------------------------------

bool LoEditorObjective::Update(float dt) {
    // The base update runs even when the window takes no input; only the highlight and the held
    // steps depend on that.
    const bool finished = HudLayout::Update(dt);
    if (!AcceptsInput())
        return finished;
    // Set again on every update, so the list button stays lit while its selector is open under the
    // pointer.
    if (m_PointerHighlight != nullptr && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        g_HudManager->ButtonSetOn(m_PointerHighlight);
    // Returns a button when a held step is due. Step refreshes without rebuilding, so the same
    // button stays valid through the repeats; one that no longer belongs to a shown row ends the
    // hold.
    if (GUIObject* held = m_Hold.Update(dt)) {
        bool plus = false;
        const Row row = RowOfButton(held, &plus);
        if (row != ROW_COUNT)
            Step(row, plus);
        else
            m_Hold.Clear();
    }
    return IsFinished();
}

void LoEditorObjective::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    m_PointerHighlight = nullptr;
}

// Sorts the sender first, then acts by event type. List buttons open on press with a pointer and
// on release otherwise. Step buttons start a hold on press and step on release. The edit buttons
// and the brand toggle act on release.
void LoEditorObjective::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType) || g_HudEditor == nullptr)
        return;
    HudManager& hud = *g_HudManager;
    const bool pointer = hud.IsMouseUI();
    bool plus = false;
    const Row stepRow = RowOfButton(sender, &plus);
    const int list = ListOfButton(sender);
    const bool editButton = is_sender(sender, m_ParkNameEdit) || is_sender(sender, m_ScenarioNameEdit) ||
                            is_sender(sender, m_DescriptionEdit);

    if (eventType == GUI_EVENT_FOCUS_LOST || eventType == GUI_EVENT_TOUCH_LEAVE) {
        // Leaving a step button ends its hold, so the repeats stop when the press slides off.
        if (stepRow != ROW_COUNT)
            m_Hold.Cancel();
        return;
    }
    if (eventType == GUI_EVENT_PRESS) {
        if (list >= 0 || editButton || is_sender(sender, m_Brand)) {
            hud.PlayClickSound();
            if (list >= 0 && pointer) {
                OpenSelector(list, true);
                m_PointerHighlight = m_Lists[list];
            }
        } else if (stepRow != ROW_COUNT) {
            m_Hold.Press(sender);
            hud.PlayClickSound();
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (list >= 0) {
        hud.PlayReleaseSoundPanned();
        // With a pointer the list was already opened by the press, so the release only ends the
        // drag.
        if (pointer) {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndTextSelectorDrag();
        } else {
            OpenSelector(list, false);
        }
        return;
    }
    const EditorStateRecord* record = Record();
    if (editButton && record != nullptr) {
        hud.PlayReleaseSoundPanned();
        // The keyboard's length counts the text's end as well. The park keeps 31 characters of
        // its name: a 32nd typed went without a word.
        if (is_sender(sender, m_ParkNameEdit))
            hud.OpenKeyboard(PARK_NAME_FIELD, record->m_ParkName, NAME_CHARACTERS);
        else if (is_sender(sender, m_ScenarioNameEdit))
            hud.OpenKeyboard(SCENARIO_NAME_FIELD, record->m_ScenarioName, NAME_CHARACTERS + 1);
        else
            hud.OpenKeyboard(DESCRIPTION_FIELD, record->m_ScenarioDetails, DESCRIPTION_CHARACTERS + 1);
        return;
    }
    if (is_sender(sender, m_Brand)) {
        hud.PlayReleaseSoundPanned();
        // The toggle's own state is what gets sent. The refresh that follows sets the toggle from
        // the record, so it shows the stored value even if that differs.
        if (g_GameSession != nullptr)
            Store(g_GameSession->EditorAdjustBool(SETTING_BRAND, m_Brand->GetToggleState()));
        Refresh();
        return;
    }
    // Must return at once when handled: a new objective has rebuilt the content, and stepRow was
    // looked up before that.
    if (HandleSelectorAnswer(sender))
        return;
    if (stepRow != ROW_COUNT) {
        // A hold that already stepped adds none on release.
        if (m_Hold.TakeActivation()) {
            hud.PlayReleaseSoundPanned();
            Step(stepRow, plus);
        }
    }
}

// Receives the text typed after OnEvent opened the keyboard. The field name passed to OpenKeyboard
// comes back here and selects the setting; other names are ignored.
void LoEditorObjective::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || g_GameSession == nullptr ||
        g_HudEditor == nullptr)
        return;
    int setting = 0;
    if (std::strcmp(name, PARK_NAME_FIELD) == 0)
        setting = SETTING_PARK_NAME;
    else if (std::strcmp(name, SCENARIO_NAME_FIELD) == 0)
        setting = SETTING_SCENARIO_NAME;
    else if (std::strcmp(name, DESCRIPTION_FIELD) == 0)
        setting = SETTING_DESCRIPTION;
    else
        return;
    char typed[TEXT_BYTES];
    // Copied because the reserved characters are replaced in place and the incoming text is const.
    // Anything past 511 bytes is cut off. The replacement applies to the description as well as to
    // the names.
    std::snprintf(typed, sizeof typed, "%s", text);
    g_GameSession->ReplaceReservedFileCharacters(typed);
    Store(g_GameSession->EditorAdjustString(setting, typed));
    Refresh();
}
