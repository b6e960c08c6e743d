/*
 * Supplies the frame button and the two static helpers that fill a panel record, one from code and
 * one from XML. Both first let the base button store the icon's values, then add the label's and
 * the part's. They change records only; the look follows when ApplyState in the panel template
 * reads them.
 */
#include "gui/GUIButtonFrame.h"

#include <tinyxml.h>

#include <cstring>

#include "gui/GUIXML.h"

GUIButtonFrame::GUIButtonFrame() : GUIButtonPanel(GUITYPE_BUTTON_FRAME, "GUIButtonFrame") {}

GUIButtonFrame* GUIButtonFrame::FromObject(GUIObject* object) {
    return static_cast<GUIButtonFrame*>(CheckCast(object, GUITYPE_BUTTON_FRAME, "GUIButtonFrame"));
}

// ---- Records ----------------------------------------------------------------------------------------

void GUIButtonFrame::WriteStateImage(GUIButton& button, int32_t state, DataTexture* iconTexture, int32_t iconRegion,
                                     bool iconResize, const float* iconColor, const float* textColor, const char* text,
                                     DataTexture* partTexture, int32_t partRegion, const float* partColor) {
    // The cast gives null both for a missing record and for one of another kind, and then nothing
    // is written, not even the icon's values.
    auto* record = dynamic_cast<StateRecord*>(button.GetStateRecord(state));
    if (record == nullptr)
        return;
    button.GUIButton::SetStateImage(state, iconTexture, iconRegion, iconResize, iconColor);
    record->SetLabel(textColor, text);
    // The region counts only together with a texture; with a null texture the record keeps its
    // earlier pair.
    if (partTexture != nullptr) {
        record->m_PartTexture = partTexture;
        record->m_PartRegion = partRegion;
    }
    // The colour must point to four floats, which are copied. The flag is what marks it as set,
    // since the default white could not be told from a chosen white.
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

// The base loader is called by its qualified name on purpose. A virtual call would reach the
// override in the frame or bar class, which calls this function again, without end.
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
    // Filled by the texture reader but then dropped, because the record has no resize field for
    // the part.
    bool resize = false;
    if (button.ReadXMLTexture(element, textureName, &texture, &region, &resize) && texture != nullptr) {
        record->m_PartTexture = texture;
        record->m_PartRegion = region;
    }
    // The colour is read into a local array first, so the record changes only when the read
    // succeeds.
    if (GUIXML::ReadColor(element, colorName, color)) {
        memcpy(record->m_PartColor, color, sizeof record->m_PartColor);
        record->m_HasPartColor = 1;
    }
}

void GUIButtonFrame::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    ReadPartState(*this, element, state, "frameTexture", "frameColor");
}
