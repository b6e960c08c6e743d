/*
 * Asks a question with one or two buttons whose labels, layer, width and colours come from a table
 * row picked by the kind. The constructor lays out the question, fits the panel's height to it and
 * then adds the buttons, No before Yes. The answer is carried only by the id of the clicked
 * button, so the dialog itself just plays a sound, disables its buttons and closes. Both ids are
 * built by format_answer_id, which PrefixFits also uses to turn down a prefix before the dialog is
 * made.
 */
#include "hud/screens/frontend/LoDialogYesNo.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"

// A prefix whose answer ids would be cut could never be answered: no dialog opens for it.
HUD_LAYOUT(LAYOUT_DIALOG_YES_NO, HUD_OPEN_YES_NO_DIALOG, lo_dialog_yes_no_create) {
    if (!LoDialogYesNo::PrefixFits(args.m_Prefix)) {
        engine_log("LoDialogYesNo Error : prefix too long");
        return nullptr;
    }
    return new LoDialogYesNo(args.m_Text, args.m_Prefix, args.m_A);
}

namespace {

// The row number is the kind that callers pass, so rows must keep their places: SHUTTER_KIND below
// and the load screen's kinds 9 and 6 count on them. The columns follow the field order of
// LoDialogKind.
constexpr LoDialogKind KINDS[LoDialogYesNo::KIND_COUNT] = {
    {"HUD_YES", "HUD_NO", 17, 60.0f, false, false},
    {"HUD_CONTINUE", "HUD_CANCELCAPS", 17, 90.0f, false, false},
    {"HUD_EDITOR_IMPORT", "HUD_CANCELCAPS", 17, 90.0f, true, true},
    {"HUD_EXPORT", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_DEMOLISH", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_SACK", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_EDITOR_DELETE", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_SAVE_1", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_PAUSE_QUIT_1", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_LOAD_1", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_LOADSAVE_CONVERT_GAME_BUTTON", "HUD_CANCELCAPS", 17, 90.0f, true, false},
    {"HUD_OPTIONS_SCREENSHOT_FULL_TAKE", "HUD_CANCELCAPS", 17, 90.0f, true, true},
    {"HUD_IMPORT_UPGRADES", "HUD_CANCELCAPS", 17, 90.0f, true, true},
    {"HUD_CONTINUE", nullptr, 18, 90.0f, false, true},
    {"HUD_YES", nullptr, 18, 90.0f, false, true},
};

// The screenshot question: the camera shutter follows its Yes, not the release sound.
constexpr int SHUTTER_KIND = 11;
constexpr float FIRST_TINT[4] = {0.8f, 0.2f, 0.0f, 1.0f};  // white reads at 5 : 1 on it
// Black: the grey read at 3.5 : 1 on the first answer's red.
constexpr float YES_TINT[4] = {0.75f, 1.0f, 0.25f, 1.0f};
constexpr float YES_LABEL[4] = {0.15f, 0.3f, 0.0f, 1.0f};

// snprintf returns the length the whole id would need, so a result of 512 or more means it was
// cut. "DialogYes" takes 9 bytes, which leaves 502 for the prefix. A null prefix counts as empty.
bool format_answer_id(char (&out)[LO_DIALOG_TEXT_BYTES], const char* prefix, bool yes) {
    const int n = std::snprintf(out, sizeof out, yes ? "%sDialogYes" : "%sDialogNo", prefix != nullptr ? prefix : "");
    return n >= 0 && size_t(n) < sizeof out;
}

// All four states get the same colour, so the label looks the same when pressed or disabled.
void set_labels(HudTemplates& t, const float label[4]) {
    t.SetTextButtonLabelColourNormal(label[0], label[1], label[2], label[3]);
    t.SetTextButtonLabelColourPressed(label[0], label[1], label[2], label[3]);
    t.SetTextButtonLabelColourDisabled(label[0], label[1], label[2], label[3]);
    t.SetTextButtonLabelColourToggled(label[0], label[1], label[2], label[3]);
}

void set_tints(HudTemplates& t, const float tint[4], const float label[4]) {
    t.SetTextButtonTintNormal(tint[0], tint[1], tint[2], tint[3]);
    t.SetTextButtonTintPressed(tint[0], tint[1], tint[2], tint[3]);
    t.SetTextButtonTintDisabled(tint[0], tint[1], tint[2], tint[3]);
    t.SetTextButtonTintToggled(tint[0], tint[1], tint[2], tint[3]);
    set_labels(t, label);
}

}  // namespace

const LoDialogKind& LoDialogYesNo::Kind(int kind) { return KINDS[KindIndex(kind)]; }

bool LoDialogYesNo::PrefixFits(const char* prefix) {
    char id[LO_DIALOG_TEXT_BYTES];
    return format_answer_id(id, prefix, true) && format_answer_id(id, prefix, false);
}

LoDialogYesNo::LoDialogYesNo(const char* question, const char* prefix, int kind) : m_Kind(KindIndex(kind)) {
    if (utf8_copy_bounded(m_Question, sizeof m_Question, question))
        engine_log("LoDialogYesNo: question over %d bytes, cut", LO_DIALOG_TEXT_BYTES - 1);
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    const LoDialogKind& k = Kind(m_Kind);
    MthVector2 size{0.0f, 0.0f};
    if (!BuildPanel(k.m_Layer, 192.0f, 64.0f, m_Question, 184.0f, &size))
        return;
    // Only the height follows the text. The 26 units are 4 above the question and 22 for the
    // button row, whose 20-unit buttons are centred 12 above the bottom edge: a question 30 high
    // gives a panel of 56.
    FitPanel(192.0f, size.y + 26.0f);
    char id[LO_DIALOG_TEXT_BYTES];
    // No comes first because the Yes button takes the first button's colours when m_NoButton is
    // still null, as it is for the single-button kinds 13 and 14.
    if (k.m_No != nullptr && format_answer_id(id, prefix, false))
        m_NoButton = MakeButton(k.m_No, id, true, false);
    if (format_answer_id(id, prefix, true))
        m_YesButton = MakeButton(k.m_Yes, id, m_NoButton == nullptr, true);
}

// Inside a destructor the call reaches this class's own ReleaseWidgets, so the button pointers are
// cleared too.
LoDialogYesNo::~LoDialogYesNo() { ReleaseWidgets(); }

GUIButtonFrame* LoDialogYesNo::MakeButton(const char* labelKey, const char* id, bool first, bool right) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    const LoDialogKind& k = Kind(m_Kind);
    char label[LABEL_BYTES];
    utf8_copy_bounded(label, sizeof label, hud_text(labelKey));
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetTextButtonSize(k.m_ButtonWidth, 20.0f);
    t.SetTextButtonFrames(1, 2, 1, 2);
    // The second button is green. A lone or first button is orange-red with a white label, or, for
    // an action kind, keeps the template's tint with a black label.
    if (!first)
        set_tints(t, YES_TINT, YES_LABEL);
    else if (!k.m_Action)
        set_tints(t, FIRST_TINT, SCREEN_INK_WHITE);
    else
        set_labels(t, SCREEN_INK_BLACK);
    // The position is the button's centre, measured from the panel's left or right edge, and
    // leaves 2 units outside it. Two 90-wide buttons sit at 47 and -47, covering 2 to 92 and 100
    // to 190 of the 192 units.
    const float x = right ? -2.0f - k.m_ButtonWidth / 2.0f : k.m_ButtonWidth / 2.0f + 2.0f;
    GUIButtonFrame* button =
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, k.m_Layer), m_Panel, right ? 2 : 0, 2, label, id, x, 12.0f);
    if (button != nullptr)
        if (GUIText* text = button->GetLabel()) {
            text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            text->SetPositionXY(0.0f, 0.0f);
        }
    return button;
}

bool LoDialogYesNo::OnCancelKey() { return PressForKey(m_NoButton); }

// m_Kind went through KindIndex in the constructor, so it can index the table directly.
bool LoDialogYesNo::OnConfirmKey() { return KINDS[m_Kind].m_ReturnAnswers && PressForKey(m_YesButton); }

void LoDialogYesNo::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr)
        return;
    const bool no = sender == static_cast<GUIObject*>(m_NoButton);
    const bool yes = sender == static_cast<GUIObject*>(m_YesButton);
    if (!no && !yes)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Only the Yes of the screenshot question stays silent; its No still plays the release sound.
    if (g_HudManager != nullptr && !(yes && m_Kind == SHUTTER_KIND))
        g_HudManager->PlayReleaseSoundPanned();
    // Both buttons go off before closing, so one dialog cannot give two answers.
    if (m_NoButton != nullptr)
        m_NoButton->SetEnabled(false);
    if (m_YesButton != nullptr)
        m_YesButton->SetEnabled(false);
    CloseNow();
}

void LoDialogYesNo::ReleaseWidgets() {
    LoDialogBase::ReleaseWidgets();
    m_NoButton = nullptr;  // children of the panel
    m_YesButton = nullptr;
}
