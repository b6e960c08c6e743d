/*
 * Sets up one marketing campaign in a movable window and hands the choices to the session. The
 * session's record is the one source of what is shown: the constructor opens it, a chosen target
 * or length goes to the session, which answers with the record again, and ShowValues writes that
 * into the widgets. The target list is a separate selector layout whose answer returns through
 * OnEvent, matched by the name it was opened with. Successive windows share the one record, so a
 * static owner pointer decides which of them may refresh and close it.
 */
#include "hud/screens/info/LoFinanceCampaign.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/finance_window_types.h"
#include "game/core/game_session.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/InfoWindowCommon.h"

// Types 0 to 5 get a window; 6 or -1, for example, is logged and answered with null, so the
// constructor can pass its type to the session unchecked.
HUD_LAYOUT(LAYOUT_FINANCE_CAMPAIGN, HUD_OPEN_WITH_ARG, lo_finance_campaign_create) {
    if (args.m_A < 0 || args.m_A >= LoFinanceCampaign::TYPE_COUNT) {
        engine_log("LoFinanceCampaign: no campaign of type %d, none opened", int(args.m_A));
        return nullptr;
    }
    return new LoFinanceCampaign(args.m_A);
}

namespace {

// The subject goes in as upper-case hex without leading zeros, so subject 26 ends the name in 1A.
constexpr const char* POPUP_NAME = "FinanceCampaignType%llX";
constexpr int TEXT_BYTES = 256;
// The length's buttons and the target's bar with the mouse; by touch as big as a finger needs
// (the rows keep their places: the room between them takes the difference).
constexpr float ROW_BUTTON_SIZE = 16.0f;

// Light under its dark value (a dark half-clear box left it at about 2.4 : 1).
constexpr float VALUE_BOX[4] = {0.95f, 0.9f, 0.85f, 0.9f};

// The window whose campaign the session's one marketing record holds. A replaced window is
// deleted a frame after its successor opened the record: it must not close the successor's.
const LoFinanceCampaign* s_RecordOwner = nullptr;

DataTexture* font() { return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr; }

// maxWidth is the room left before the controls on the right; auto scaling works within it, so
// that a long translation shrinks instead of running under them. Null when no text could be
// spawned.
GUIText* make_label(int layer, GUIObject* parent, float x, float y, float size, const char* shown, float maxWidth) {
    GUIText* label =
        screen_text(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, x, y, size, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(true, maxWidth);
    label->SetAutoScale(true, 0.3f);
    label->SetPremultipliedAlpha(true);
    label->SetText(shown);
    return label;
}

// "<key>:" for a label.
void caption(char (&out)[TEXT_BYTES], const char* key) { std::snprintf(out, sizeof out, "%s:", hud_text(key)); }

void set_money(GUIObject* object, int64_t money) {
    char shown[HUD_MONEY_TEXT_BYTES];
    format_money(shown, sizeof shown, money);
    screen_set_text(object, shown);
}

// Any kind of button (the casts of the kinds take their own type only).
void set_enabled(GUIObject* object, bool enabled) {
    // A null object fails the cast too, so callers may pass an empty slot without testing it.
    if (auto* button = dynamic_cast<GUIButton*>(object))
        button->SetEnabled(enabled);
}

GUIButtonIcon* make_step_button(int layer, GUIObject* parent, float x, float y, int image, int normal, int other) {
    return info_icon_button(layer, parent, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, nullptr, x, y, image,
                            {normal, normal, other, other}, screen_control_side(ROW_BUTTON_SIZE));
}

}  // namespace

// The record is opened before BuildWidgets because the title and the presence of the target row
// are read from it there. Without a record the window is still built, with its values left blank.
LoFinanceCampaign::LoFinanceCampaign(int type) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
    m_Type = type;
    m_HeldWidget = -1;
    if (g_GameSession != nullptr) {
        m_Data = g_GameSession->OpenMarketingWindow(type);
        // Ownership is taken only with a record in hand; otherwise the destructor could close one
        // that an older window still holds.
        if (m_Data != nullptr)
            s_RecordOwner = this;
    }
    BuildWidgets();
    PlaceOpened();
}

// The owner pointer is cleared along with the record, so that a later window allocated at the same
// address is not mistaken for the owner. A window whose successor has taken the record over skips
// both steps and only frees its widgets.
LoFinanceCampaign::~LoFinanceCampaign() {
    if (OwnsRecord()) {
        s_RecordOwner = nullptr;
        if (g_GameSession != nullptr)
            g_GameSession->CloseMarketingWindow();
    }
    // A virtual call from a destructor stays within this class, so this runs the ReleaseWidgets
    // below.
    ReleaseWidgets();
}

bool LoFinanceCampaign::OwnsRecord() const { return s_RecordOwner == this; }

// OpenTargetPopup gives the selector this name and OnEvent looks for the same one in the answer.
// Both must go on building it here with the same buffer size, or the answer would not be
// recognised.
void LoFinanceCampaign::GetPopupName(char* out, size_t capacity) const {
    info_subject_name(out, capacity, POPUP_NAME, GetSubject());
}

// The rows are placed from rowOffset, measured down from the body's top. At -2, without a target,
// the length row is at -12, the costs at -32 and -44 and the start button at -62, in a page 74
// high. With a target the offset is -20 and the page 92: both move by the same 18 units. Without
// the templates only the layer is acquired.
void LoFinanceCampaign::BuildWidgets() {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.BuildDragLayoutFrame(m_Frame, m_Layer, HUD_PLACE_AT_POINTER, false, false, true, false, m_BaseWidth,
                           m_BaseHeight);
    drag_frame_parts(m_Frame, m_Widgets);
    if (m_Frame.m_Title != nullptr && m_Data != nullptr) {
        char title[FINANCE_TITLE_BYTES];
        info_copy_field(title, m_Data->m_Title);
        m_Frame.m_Title->SetText(title);
    }
    GUIObject* body = m_Frame.m_Body;
    const float a = m_Width;
    float pageHeight = PAGE_HEIGHT;
    float rowOffset = -2.0f;
    if (m_Data != nullptr && m_Data->m_HasTargets != 0)
        BuildTargetRow(pageHeight, rowOffset);
    BuildLengthRow(rowOffset - 10.0f);

    char text[TEXT_BYTES];
    GUIText* parts[2] = {nullptr, nullptr};
    caption(text, "HUD_FINANCE_COST_PER_WEEK");
    t.MakeShadowText(parts, m_Layer, body, text, 4.0f, rowOffset - 30.0f, a - 8.0f, 0.65f);
    m_Widgets[SLOT_COST_LABEL] = parts[0];
    m_Widgets[SLOT_COST] = parts[1];
    caption(text, "HUD_FINANCE_TOTAL_COST");
    t.MakeShadowText(parts, m_Layer, body, text, 4.0f, rowOffset - 42.0f, a - 8.0f, 0.65f);
    m_Widgets[SLOT_TOTAL_LABEL] = parts[0];
    m_Widgets[SLOT_TOTAL] = parts[1];

    // The templates object is shared and keeps its settings between calls, so it is reset before
    // this button's own style and size are given.
    t.Reset();
    t.UseCampaignButtonStyle();
    t.SetTextButtonSize(a - 4.0f, 20.0f);
    GUIButtonFrame* start = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
        return t.MakeTextButton(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                                hud_text("HUD_FINANCE_START_THIS_MARKETING_CAMPAIGN"), nullptr, 0.0f,
                                rowOffset - 60.0f);
    });
    m_Widgets[SLOT_START] = start;
    if (GUIText* label = start != nullptr ? start->GetLabel() : nullptr) {
        label->SetPositionXY(0.0f, 0.0f);
        label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    }

    // Runs once the slots are filled; it also gives the start button its first enabled state.
    ShowValues();
    m_Height = pageHeight;
    t.SetDragLayoutHeight(m_Frame, pageHeight);
}

// Called before the other rows, since it rewrites the page height and the row offset they are
// placed by. At a width of 260, d is 248 / 1.8, about 137.8, which leaves the label about 110.2.
// The button's x is its centre, so -d / 2 - 4 puts its right edge four units inside the body.
void LoFinanceCampaign::BuildTargetRow(float& pageHeight, float& rowOffset) {
    HudTemplates& t = *g_HudTemplates;
    GUIObject* body = m_Frame.m_Body;
    const float a = m_Width;
    const float d = (a - 12.0f) / 1.8f;
    char text[TEXT_BYTES];
    caption(text, m_Type == 3 ? "HUD_FINANCE_TYPE" : "HUD_FINANCE_RIDE");
    m_Widgets[SLOT_TARGET_LABEL] = make_label(m_Layer, body, 4.0f, -10.0f, 0.8f, text, a - d - 12.0f);
    t.Reset();
    t.UseFileListButtonStyle();
    t.SetListButtonSize(d, screen_control_side(ROW_BUTTON_SIZE));
    m_Widgets[SLOT_TARGET] = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
        return t.MakeListButton(made, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, "", nullptr, false, -d / 2.0f - 4.0f,
                                -10.0f);
    });
    pageHeight = PAGE_HEIGHT_WITH_TARGET;
    rowOffset = -20.0f;
}

// The label on the left; minus, the weeks and plus side by side at the right end.
void LoFinanceCampaign::BuildLengthRow(float y) {
    GUIObject* body = m_Frame.m_Body;
    const float a = m_Width;
    // The row is worked out from the right edge leftwards, by centres with gaps of 2. At a width
    // of 260 and h = 16, e is 82, plus stands at -14, the box at -65, minus at -116, and the label
    // may be 128 wide. A larger h by touch pushes the box and minus to the left and narrows the
    // label.
    const float h = screen_control_side(ROW_BUTTON_SIZE);
    const float e = (a - 14.0f) / 3.0f;
    const float plusX = -14.0f;
    const float boxX = plusX - h / 2.0f - 2.0f - e / 2.0f;
    const float minusX = boxX - e / 2.0f - 2.0f - h / 2.0f;
    char text[TEXT_BYTES];
    caption(text, "HUD_FINANCE_LENGTH_OF_TIME");
    make_label(m_Layer, body, 4.0f, y, 0.8f, text, a + minusX - h / 2.0f - 8.0f);
    // The label is not kept in a slot: it never changes, and goes with the body.
    if (GUIView* box = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, m_Layer))) {
        m_Widgets[SLOT_WEEKS_BOX] = box;
        if (body != nullptr)
            screen_place(box, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, boxX, y, e, h);
        box->SetColorV(VALUE_BOX);
        if (GUIText* weeks = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_Layer))) {
            m_Widgets[SLOT_WEEKS] = weeks;
            weeks->SetParent(box);
            weeks->SetHorzAnchor(GUI_ANCHOR_CENTER);
            weeks->SetVertAnchor(GUI_ANCHOR_CENTER);
            weeks->SetCharSize(0.7f, 0.7f);
            weeks->SetColorV(SCREEN_INK_DARK);
            weeks->SetFont(font());
            weeks->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            weeks->SetVertJustify(GUIText::JUSTIFY_CENTER);
            weeks->SetMaxWidth(true, e);
            weeks->SetMaxHeight(true, 18.0f);
            weeks->SetAutoScale(true, 0.3f);
            weeks->SetPremultipliedAlpha(true);
        }
    }
    m_Widgets[SLOT_MINUS] = make_step_button(m_Layer, body, minusX, y, 20, 127, 128);
    m_Widgets[SLOT_PLUS] = make_step_button(m_Layer, body, plusX, y, 21, 131, 132);
}

void LoFinanceCampaign::ShowValues() {
    if (m_Data == nullptr)
        return;
    const MarketingWindowRecord& r = *m_Data;
    char shown[TEXT_BYTES];
    std::snprintf(shown, sizeof shown, "%d %s", int(r.m_Weeks.m_Current),
                  hud_text(r.m_Weeks.m_Current == 1 ? "HUD_FINANCE_WEEK" : "HUD_FINANCE_WEEKS"));
    screen_set_text(m_Widgets[SLOT_WEEKS], shown);
    set_money(m_Widgets[SLOT_COST], r.m_WeeklyCost);
    set_money(m_Widgets[SLOT_TOTAL], r.m_TotalCost);
    if (m_Widgets[SLOT_TARGET] != nullptr && g_HudTemplates != nullptr) {
        const DropdownList& targets = r.m_Targets;
        char label[DROPDOWN_TEXT_BYTES];
        // A selection at or past the count means none: with 3 entries, 0 to 2 show that entry's
        // text and anything higher the list's own title.
        if (targets.m_Selected < screen_dropdown_count(targets))
            info_copy_field(label, targets.m_Entries[targets.m_Selected].m_Text);
        else
            info_copy_field(label, targets.m_Title);
        g_HudTemplates->SetListButtonLabel(m_Widgets[SLOT_TARGET], label);
    }
    // StepLength, a target choice and Refresh all end in ShowValues, so the button follows the
    // session's verdict after each of them.
    set_enabled(m_Widgets[SLOT_START], r.m_CanStart != 0);
}

// dragSelect is true when a mouse press opens the list with the button still down, and false by
// touch, where the list opens on release.
void LoFinanceCampaign::OpenTargetPopup(bool dragSelect) {
    GUIObject* button = m_Widgets[SLOT_TARGET];
    if (g_GameSession == nullptr || g_HudLayoutManager == nullptr || button == nullptr)
        return;
    // Fetched anew so that the list offers the session's present targets. A null answer is treated
    // as an empty list.
    m_Data = g_GameSession->RefreshMarketingWindow();
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    const int count = m_Data != nullptr ? screen_dropdown_count(m_Data->m_Targets) : 0;
    if (count == 0) {
        // Nothing to choose: no pop-up, and the button does not stay lit waiting for one.
        m_HeldWidget = -1;
        if (g_HudManager != nullptr)
            g_HudManager->ButtonSetOff(button);
        return;
    }
    char name[64];
    GetPopupName(name, sizeof name);
    // Cleared before the new list can answer; left over from an earlier list, it would make
    // OnEvent switch the button off at the next release.
    m_PopupAnswered = false;
    HudLayout* selector = g_HudLayoutManager->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, name, false);
    if (selector == nullptr)
        return;
    selector->SetWidthFrom(button);
    selector->SetDragSelect(dragSelect);
    const DropdownList& targets = m_Data->m_Targets;
    // An index outside the list becomes NO_SELECTION, so the selector is not pointed at an entry
    // that is not there.
    const int selected = targets.m_Selected < count ? targets.m_Selected : TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < count; ++i) {
        char text[DROPDOWN_TEXT_BYTES];
        info_copy_field(text, targets.m_Entries[i].m_Text);
        selector->AddEntry(text, targets.m_Entries[i].m_Flag == 0, selected);
    }
    selector->AttachTo(button, 2, 0.0f);
}

// A step that would leave the bounds is dropped, not clamped: with a maximum of 12 and a step of
// 3, plus at 11 gives 14 and the length stays 11.
void LoFinanceCampaign::StepLength(int direction) {
    if (m_Data == nullptr || g_GameSession == nullptr)
        return;
    const ValueRange& weeks = m_Data->m_Weeks;
    const int w = weeks.m_Current + direction * weeks.m_Step;
    if (w < weeks.m_Minimum || w > weeks.m_Maximum)
        return;
    // weeks refers into the old record, so w is worked out before m_Data is replaced and weeks is
    // not read afterwards.
    m_Data = g_GameSession->SetCampaignValue(1, w);
    ShowValues();
}

void LoFinanceCampaign::Start() {
    if (g_GameSession == nullptr)
        return;
    m_Data = g_GameSession->StartMarketingCampaign();
    // Both buttons go dead before the window closes, so that a second release cannot start the
    // campaign again or close the window twice.
    set_enabled(m_Frame.m_Close, false);
    set_enabled(m_Widgets[SLOT_START], false);
    if (m_Data != nullptr && m_Data->m_MessageWaiting != 0) {
        char message[FINANCE_MESSAGE_BYTES];
        info_copy_field(message, m_Data->m_Message);
        info_warn(message);
    }
    // Reached with a message or without one: the window closes whatever the session answered, and
    // the warning is shown apart from it.
    CloseNow();
}

// Senders fall into three groups: the close button with its hit area, the other buttons of the
// page, and anything else, which is tried last as the target list's answer. With the mouse the
// list opens on the press, so that one drag can open it and choose; by touch it opens on the
// release.
void LoFinanceCampaign::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    GUIObject* close = m_Frame.m_Close;
    GUIObject* closeHit = m_Frame.m_CloseHit;
    GUIObject* target = m_Widgets[SLOT_TARGET];
    const bool own = sender == close || sender == target || sender == m_Widgets[SLOT_MINUS] ||
                     sender == m_Widgets[SLOT_PLUS] || sender == m_Widgets[SLOT_START];
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (sender == closeHit)
            g_HudManager->ReleaseButton(close);
        return;
    }
    if (eventType == GUI_EVENT_PRESS) {
        if (own)
            g_HudManager->PlayClickSound();
        if (sender == target && g_HudManager->IsMouseUI()) {
            // Set before the list opens, because OpenTargetPopup takes the hold back when there is
            // nothing to choose. The other way round, Update would keep the button lit with no
            // list.
            m_HeldWidget = SLOT_TARGET;
            OpenTargetPopup(true);
        } else if (sender == closeHit) {
            // The hit area is a separate object, so the close button's pressed look is passed on
            // by hand here and taken back when the touch leaves.
            g_HudManager->PressButton(close);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (sender == close || sender == closeHit) {
        g_HudManager->PlayReleaseSoundPanned();
        set_enabled(close, false);
        set_enabled(m_Widgets[SLOT_START], false);
        CloseNow();
        return;
    }
    if (own) {
        g_HudManager->PlayReleaseSoundPanned();
        if (sender == target) {
            if (g_HudManager->IsMouseUI()) {
                if (g_HudLayoutManager != nullptr)
                    g_HudLayoutManager->EndTextSelectorDrag();
                // The release came after the list's answer and lit the button again.
                if (m_PopupAnswered)
                    g_HudManager->ButtonSetOff(target);
            } else {
                OpenTargetPopup(false);
            }
        } else if (sender == m_Widgets[SLOT_MINUS]) {
            StepLength(-1);
        } else if (sender == m_Widgets[SLOT_PLUS]) {
            StepLength(1);
        } else {
            // The close button returned earlier and the other three are tested above, so only the
            // start button is left.
            Start();
        }
        return;
    }
    char name[64];
    GetPopupName(name, sizeof name);
    const int count = m_Data != nullptr ? screen_dropdown_count(m_Data->m_Targets) : 0;
    // -1 means the event is not this list's answer. An index from 0 up is a choice; any other
    // negative value still counts as an answer, but changes nothing in the record.
    const int n = info_list_answer(sender, name, count, "LoFinanceCampaign: target");
    if (n == -1)
        return;
    m_PopupAnswered = true;
    if (n >= 0 && target != nullptr && g_GameSession != nullptr) {
        m_Data = g_GameSession->SetCampaignMenuChoice(0, n);
        ShowValues();
    }
    g_HudManager->ButtonSetOff(target);
}

// Whichever touch ends, the hold is dropped and Update stops relighting the button.
void LoFinanceCampaign::OnTouchEnded(int, const MthVector2&) { m_HeldWidget = -1; }

bool LoFinanceCampaign::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // m_HeldWidget is a slot index, -1 for none. The button is lit again on each update while it
    // is held, after the base class has had its turn.
    if (m_HeldWidget >= 0 && g_HudManager != nullptr && g_HudManager->IsMouseUI())
        g_HudManager->ButtonSetOn(m_Widgets[m_HeldWidget]);
    return finished;
}

void LoFinanceCampaign::Refresh() {
    // A window on its way out would read its successor's campaign.
    if (!OwnsRecord() || IsFinished() || g_GameSession == nullptr)
        return;
    m_Data = g_GameSession->RefreshMarketingWindow();
    // Only the values are rewritten. The title and the target row stay as BuildWidgets made them,
    // even if the refreshed record differs there.
    ShowValues();
}

bool LoFinanceCampaign::OwnsWidget(GUIObject* object) { return info_owns_widget(m_Widgets, object); }

void LoFinanceCampaign::ReleaseWidgets() {
    // The page hangs from the body; the rest from the shadow and the root.
    for (int i = 10; i < WIDGET_SLOTS; ++i) {
        // Slots that were not filled are null and pass through here too. Going upwards, the weeks
        // text in slot 11 is destroyed before its parent box in slot 20.
        lo_box_destroy(m_Widgets[i]);
        m_Widgets[i] = nullptr;
    }
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    // Slots 0 to 9 hold the frame's parts, which went with the shadow and the root, so they are
    // only cleared. With the frame emptied as well, the destructor can call this again after an
    // earlier release without meeting an old pointer.
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    m_Frame = DragLayoutParts{};
}
