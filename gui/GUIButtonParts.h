#pragma once

// The label fields of a button state record, shared by the kinds that spawn a GUIText label,
// with the steps that fill them from code or XML and show them.

#include <cstdint>
#include <string>

#include "gui/GUIButton.h"

class GUIText;
class TiXmlElement;

struct GUIButtonLabelRecord : GUIButton::StateRecord {
    float m_TextColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint8_t m_HasTextColor = 0;
    std::string m_Text;
    uint8_t m_HasText = 0;

    // Each non-null pointer sets its value.
    void SetLabel(const float* textColor, const char* text);
    // "textColor" and "text"; what is not found leaves the record as it was.
    void ReadLabel(const TiXmlElement* element);
    // The colour and the text, each only when set.
    void ApplyLabel(GUIText* label) const;
};
