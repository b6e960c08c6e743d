/*
 * Adapts the keyboard's style interface to the HUD by forwarding each call to the global that does
 * the work: templates for panels and buttons, the HUD manager for sounds, the resource manager for
 * the key sheet. It holds no state of its own. Each call looks its global up afresh and does
 * nothing, or returns null, while that global is absent, so keyboards may exist before and after
 * the HUD's parts.
 */
#include "hud/HudKeyboardStyle.h"

#include "gui/GUIKeyboard.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"

HudKeyboardStyle* HudKeyboardStyle::Get() {
    // Built on the first call and kept until the program ends, so a keyboard can hold the pointer
    // without owning it.
    static HudKeyboardStyle style;
    return &style;
}

// Every call makes a separate keyboard, but they share the one style.
GUIObject* HudKeyboardStyle::CreateKeyboard() { return new GUIKeyboard(Get()); }

bool HudKeyboardStyle::IsReady() const { return g_HudTemplates != nullptr; }

// The builders below run only after IsReady, as the keyboard asks it first.
void HudKeyboardStyle::Reset() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->Reset();
}

void HudKeyboardStyle::UseDefaultPanelColour() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->UseDefaultPanelColour();
}

void HudKeyboardStyle::UseKeyButtonStyle() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->UseKeyButtonStyle();
}

void HudKeyboardStyle::SetPanel(const float colour[4], int32_t frame, float borderX, float borderY) {
    if (g_HudTemplates == nullptr)
        return;
    // These settings stay in the shared templates and are used by the panels made afterwards, so
    // they must be set before MakePanel.
    g_HudTemplates->SetPanelColour(colour[0], colour[1], colour[2], colour[3]);
    g_HudTemplates->SetPanelFrame(frame);
    g_HudTemplates->SetPanelBorder(borderX, borderY);
}

void HudKeyboardStyle::SetTextButtonSize(float width, float height) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetTextButtonSize(width, height);
}

void HudKeyboardStyle::SetTextButtonLabelScale(float x, float y) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetTextButtonLabelScale(x, y);
}

void HudKeyboardStyle::SetTextButtonLabelColour(LabelState state, const float colour[4]) {
    HudTemplates* t = g_HudTemplates;
    if (t == nullptr)
        return;
    // The four floats are red, green, blue and alpha in that order. A state outside the four cases
    // changes nothing.
    const float r = colour[0], g = colour[1], b = colour[2], a = colour[3];
    switch (state) {
    case LABEL_NORMAL: t->SetTextButtonLabelColourNormal(r, g, b, a); break;
    case LABEL_PRESSED: t->SetTextButtonLabelColourPressed(r, g, b, a); break;
    case LABEL_DISABLED: t->SetTextButtonLabelColourDisabled(r, g, b, a); break;
    case LABEL_TOGGLED: t->SetTextButtonLabelColourToggled(r, g, b, a); break;
    }
}

GUIFrameView* HudKeyboardStyle::MakePanel(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                          const char* id, float x, float y, float width, float height) {
    // Null without templates, so a result needs checking even after IsReady has been asked once.
    return g_HudTemplates != nullptr ? g_HudTemplates->MakePanel(object, parent, horz, vert, id, x, y, width, height)
                                     : nullptr;
}

GUIButtonFrame* HudKeyboardStyle::MakeTextButton(GUIObject* object, GUIObject* parent, int32_t horz, int32_t vert,
                                                 const char* label, const char* id, float x, float y) {
    return g_HudTemplates != nullptr ? g_HudTemplates->MakeTextButton(object, parent, horz, vert, label, id, x, y)
                                     : nullptr;
}

void HudKeyboardStyle::PlayClick() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayClickSound();
}

void HudKeyboardStyle::PlayReleasePanned() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
}

void HudKeyboardStyle::PlayReleaseCentred() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundCentred();
}

DataTexture* HudKeyboardStyle::KeySheet() const {
    // The sheet belongs to the resource manager; it is looked up on each call and not kept here.
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_UI) : nullptr;
}
