#include "gui/GUIButtonBar.h"

#include "gui/GUIBarView.h"
#include "gui/GUIText.h"

GUIButtonBar::GUIButtonBar() : GUIButton(GUITYPE_BUTTON_BAR) {}

GUIButtonBar::~GUIButtonBar() {
    DestroyPart(m_bar);
    DestroyPart(m_icon);
    DestroyPart(m_label);
}

GUIButtonBar* GUIButtonBar::FromObject(GUIObject* object) {
    return static_cast<GUIButtonBar*>(CheckCast(object, GUITYPE_BUTTON_BAR, "GUIButtonBar"));
}

void GUIButtonBar::Setup(int32_t slot, int32_t layer) {
    MakeRecords<StateRecord>();
    GUIButton::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    if (m_bar == nullptr)
        m_bar = static_cast<GUIBarView*>(SpawnPart(GUITYPE_BAR_VIEW));
    if (m_icon == nullptr)
        m_icon = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

void GUIButtonBar::OnChildRemoved(GUIObject* child) {
    ForgetPart(child, m_bar);
    ForgetPart(child, m_icon);
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

void GUIButtonBar::SetAlpha(float alpha) {
    GUIButton::SetAlpha(alpha);
    for (GUIButton::StateRecord* base : m_states) {
        auto* record = dynamic_cast<StateRecord*>(base);
        if (record == nullptr)
            continue;
        if (record->m_HasColor && m_icon != nullptr)
            record->m_Color[3] = alpha;
        if (record->m_HasPartColor && m_bar != nullptr)
            record->m_PartColor[3] = alpha;
        if (record->m_HasTextColor && m_label != nullptr)
            record->m_TextColor[3] = alpha;
    }
}

void GUIButtonBar::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                   float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    if (m_bar != nullptr)
        m_bar->SetBarSizeScaled(canScaleWidth, canScaleHeight, width, height);
    if (m_label != nullptr)
        m_label->SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

void GUIButtonBar::SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                                 const float* iconColor, const float* textColor, const char* text,
                                 DataTexture* partTexture, int32_t partRegion, const float* partColor) {
    GUIButtonFrame::WriteStateImage(*this, state, iconTexture, iconRegion, iconResize, iconColor, textColor, text,
                                    partTexture, partRegion, partColor);
}

void GUIButtonBar::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    GUIButtonFrame::ReadPartState(*this, element, state, "barTexture", "barColor");
}

void GUIButtonBar::ApplyState(int32_t state) {
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    if (m_bar != nullptr) {
        if (record->m_HasPartColor)
            m_bar->SetBarColor(record->m_PartColor);
        if (record->m_PartTexture != nullptr && record->m_PartRegion >= 0)
            m_bar->SetBarTexture(record->m_PartTexture, record->m_PartRegion);
    }
    if (m_icon != nullptr) {
        if (record->m_Texture != nullptr && record->m_Region >= 0)
            m_icon->SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, true);
        if (record->m_HasColor)
            m_icon->SetColorV(record->m_Color);
    }
    WarnMissingOff("GUIButtonBar", state, *record, record->m_HasColor != 0);
    if (m_icon != nullptr)
        MatchIconSize(m_icon, false);
    if (m_label != nullptr)
        record->ApplyLabel(m_label);
}
