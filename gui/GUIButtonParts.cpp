/*
 * Fills a record's label colour and text from code or XML and later copies them to a text widget.
 * A flag beside each value records whether it was set, so unset values leave the widget alone.
 */
#include "gui/GUIButtonParts.h"

#include <tinyxml.h>

#include <cstring>

#include "gui/GUIText.h"
#include "gui/GUIXML.h"

void GUIButtonLabelRecord::SetLabel(const float* textColor, const char* text) {
    if (textColor != nullptr) {
        memcpy(m_TextColor, textColor, sizeof m_TextColor);
        m_HasTextColor = 1;
    }
    // An empty string counts as set and blanks the label, while null keeps the stored text. The
    // characters are copied, so the caller's buffer may go.
    if (text != nullptr) {
        m_Text = text;
        m_HasText = 1;
    }
}

void GUIButtonLabelRecord::ReadLabel(const TiXmlElement* element) {
    float color[4];
    if (GUIXML::ReadColor(element, "textColor", color)) {
        memcpy(m_TextColor, color, sizeof m_TextColor);
        m_HasTextColor = 1;
    }
    std::string text;
    if (GUIXML::ReadStdString(element, "text", &text)) {
        m_Text = text;
        m_HasText = 1;
    }
}

// The label must not be null; the callers check it.
void GUIButtonLabelRecord::ApplyLabel(GUIText* label) const {
    if (m_HasTextColor)
        label->SetColorV(m_TextColor);
    if (m_HasText)
        label->SetText(m_Text.c_str());
}
