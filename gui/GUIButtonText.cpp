/*
 * Gives a button a text child and a record per state that holds the label's colour and text beside
 * the button's own image and colour. Setup makes the records and spawns the label, SetStateImage
 * and LoadStateFromXML fill a record, and ApplyState puts one on screen. The label can go before
 * the button does, so the methods that size or restyle it test m_label first.
 */
#include "gui/GUIButtonText.h"

#include "gui/GUIText.h"

GUIObject* gui_create_button_text() { return new GUIButtonText(); }

GUIButtonText::GUIButtonText() : GUIButton(GUITYPE_BUTTON_TEXT) {}

GUIButtonText::~GUIButtonText() { DestroyPart(m_label); }

GUIButtonText* GUIButtonText::FromObject(GUIObject* object) {
    return static_cast<GUIButtonText*>(CheckCast(object, GUITYPE_BUTTON_TEXT, "GUIButtonText"));
}

void GUIButtonText::Setup(int32_t slot, int32_t layer) {
    MakeRecords<StateRecord>();
    GUIButton::Setup(slot, layer);
    // A repeated Setup keeps the label it already has instead of spawning a second one.
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

void GUIButtonText::OnChildRemoved(GUIObject* child) {
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

void GUIButtonText::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                    float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    if (m_label != nullptr)
        m_label->SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

void GUIButtonText::SetStateImage(int32_t state, DataTexture* texture, int32_t region, bool resize, const float* color,
                                  const float* textColor, const char* text) {
    StateRecord* record = GetRecord(state);
    // For a state without a label record GetRecord gives null, and then neither the image nor the
    // label changes.
    if (record == nullptr)
        return;
    GUIButton::SetStateImage(state, texture, region, resize, color);
    record->SetLabel(textColor, text);
}

void GUIButtonText::ApplyState(int32_t state) {
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    GUIButton::ApplyState(state);
    if (m_label == nullptr)
        return;
    if (record->m_HasTextColor) {
        // The product goes into a local copy, so the stored alpha survives repeated applies: 0.8
        // under a button alpha of 0.5 shows as 0.4 each time.
        const float color[4] = {record->m_TextColor[0], record->m_TextColor[1], record->m_TextColor[2],
                                record->m_TextColor[3] * GetAlpha()};
        m_label->SetColorV(color);
    }
    if (record->m_HasText)
        m_label->SetText(record->m_Text.c_str());
}

void GUIButtonText::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    // The button's own texture (with resizeToRegion) and color.
    GUIButton::LoadStateFromXML(element, state);
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    record->ReadLabel(element);
}
