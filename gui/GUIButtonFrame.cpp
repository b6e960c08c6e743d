#include "gui/GUIButtonFrame.h"

#include <tinyxml.h>

#include <cstring>

#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUIXML.h"

GUIButtonFrame::GUIButtonFrame() : GUIButton(GUITYPE_BUTTON_FRAME) {}

GUIButtonFrame::~GUIButtonFrame() {
    DestroyPart(m_frame);
    DestroyPart(m_icon);
    DestroyPart(m_label);
}

GUIButtonFrame* GUIButtonFrame::FromObject(GUIObject* object) {
    return static_cast<GUIButtonFrame*>(CheckCast(object, GUITYPE_BUTTON_FRAME, "GUIButtonFrame"));
}

void GUIButtonFrame::Setup(int32_t slot, int32_t layer) {
    MakeRecords<StateRecord>();
    GUIButton::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    if (m_frame == nullptr)
        m_frame = static_cast<GUIFrameView*>(SpawnPart(GUITYPE_FRAME_VIEW));
    if (m_icon == nullptr)
        m_icon = static_cast<GUIView*>(SpawnPart(GUITYPE_VIEW));
    if (m_label == nullptr)
        m_label = SpawnLabel();
}

void GUIButtonFrame::OnChildRemoved(GUIObject* child) {
    ForgetPart(child, m_frame);
    ForgetPart(child, m_icon);
    ForgetPart(child, m_label);
    GUIButton::OnChildRemoved(child);
}

void GUIButtonFrame::SetAlpha(float alpha) {
    GUIButton::SetAlpha(alpha);
    for (GUIButton::StateRecord* base : m_states) {
        auto* record = dynamic_cast<StateRecord*>(base);
        if (record == nullptr)
            continue;
        if (record->m_HasColor && m_icon != nullptr)
            record->m_Color[3] = alpha;
        if (record->m_HasPartColor)
            record->m_PartColor[3] = alpha;
        if (record->m_HasTextColor && m_label != nullptr)
            record->m_TextColor[3] = alpha;
    }
}

void GUIButtonFrame::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                     float height) {
    GUIButton::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    if (m_frame != nullptr)
        m_frame->SetFrameSizeScaled(canScaleWidth, canScaleHeight, width, height);
    if (m_label != nullptr)
        m_label->SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

// ---- Records ----------------------------------------------------------------------------------------

void GUIButtonFrame::WriteStateImage(GUIButton& button, int32_t state, DataTexture* iconTexture, int32_t iconRegion,
                                     bool iconResize, const float* iconColor, const float* textColor, const char* text,
                                     DataTexture* partTexture, int32_t partRegion, const float* partColor) {
    auto* record = dynamic_cast<StateRecord*>(button.GetStateRecord(state));
    if (record == nullptr)
        return;
    button.GUIButton::SetStateImage(state, iconTexture, iconRegion, iconResize, iconColor);
    record->SetLabel(textColor, text);
    if (partTexture != nullptr) {
        record->m_PartTexture = partTexture;
        record->m_PartRegion = partRegion;
    }
    if (partColor != nullptr) {
        memcpy(record->m_PartColor, partColor, sizeof record->m_PartColor);
        record->m_HasPartColor = 1;
    }
}

void GUIButtonFrame::SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                                   const float* iconColor, const float* textColor, const char* text,
                                   DataTexture* partTexture, int32_t partRegion, const float* partColor) {
    WriteStateImage(*this, state, iconTexture, iconRegion, iconResize, iconColor, textColor, text, partTexture,
                    partRegion, partColor);
}

void GUIButtonFrame::ReadPartState(GUIButton& button, const TiXmlElement* element, int32_t state,
                                   const char* textureName, const char* colorName) {
    // "texture" and "color" are the icon's.
    button.GUIButton::LoadStateFromXML(element, state);
    auto* record = dynamic_cast<StateRecord*>(button.GetStateRecord(state));
    if (record == nullptr)
        return;
    record->ReadLabel(element);
    float color[4];
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    if (button.ReadXMLTexture(element, textureName, &texture, &region, &resize) && texture != nullptr) {
        record->m_PartTexture = texture;
        record->m_PartRegion = region;
    }
    if (GUIXML::ReadColor(element, colorName, color)) {
        memcpy(record->m_PartColor, color, sizeof record->m_PartColor);
        record->m_HasPartColor = 1;
    }
}

void GUIButtonFrame::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    ReadPartState(*this, element, state, "frameTexture", "frameColor");
}

// ---- States -----------------------------------------------------------------------------------------

void GUIButtonFrame::ApplyState(int32_t state) {
    StateRecord* record = GetRecord(state);
    if (record == nullptr)
        return;
    if (m_frame != nullptr) {
        if (record->m_HasPartColor)
            m_frame->SetFrameColor(record->m_PartColor);
        if (record->m_PartTexture != nullptr && record->m_PartRegion >= 0)
            m_frame->SetFrameTexture(record->m_PartTexture, record->m_PartRegion);
    }
    if (m_icon != nullptr) {
        if (record->m_Texture != nullptr && record->m_Region >= 0)
            m_icon->SetTexture(record->m_Texture, record->m_Region, record->m_Resize != 0, true);
        if (record->m_HasColor)
            m_icon->SetColorV(record->m_Color);
    }
    WarnMissingOff("GUIButtonFrame", state, *record, record->m_HasColor != 0);
    if (m_icon != nullptr)
        MatchIconSize(m_icon, false);
    if (m_label != nullptr)
        record->ApplyLabel(m_label);
}
