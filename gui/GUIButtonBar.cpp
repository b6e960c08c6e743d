/*
 * Ties the shared panel button to the bar part. The constructor hands the type id and log name to
 * the panel template, while states filled from code or from XML go through the frame button's
 * static helpers, which accept a button whose records are panel records.
 */
#include "gui/GUIButtonBar.h"

GUIButtonBar::GUIButtonBar() : GUIButtonPanel(GUITYPE_BUTTON_BAR, "GUIButtonBar") {}

GUIButtonBar* GUIButtonBar::FromObject(GUIObject* object) {
    return static_cast<GUIButtonBar*>(CheckCast(object, GUITYPE_BUTTON_BAR, "GUIButtonBar"));
}

void GUIButtonBar::SetStateImage(int32_t state, DataTexture* iconTexture, int32_t iconRegion, bool iconResize,
                                 const float* iconColor, const float* textColor, const char* text,
                                 DataTexture* partTexture, int32_t partRegion, const float* partColor) {
    GUIButtonFrame::WriteStateImage(*this, state, iconTexture, iconRegion, iconResize, iconColor, textColor, text,
                                    partTexture, partRegion, partColor);
}

void GUIButtonBar::LoadStateFromXML(const TiXmlElement* element, int32_t state) {
    // Only the two element names differ from the frame button; the values land in the same part
    // fields of the record.
    GUIButtonFrame::ReadPartState(*this, element, state, "barTexture", "barColor");
}
