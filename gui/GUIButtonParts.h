#pragma once

// The state record fields several button kinds share: a GUIText label's colour and text (with
// the steps that fill them from code or XML and show them), and the frame or bar part's look.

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

// The first fields are the icon's image and colour; the part is the frame or the bar.
// The first fields are the icon's image and colour; the part is the frame or the bar.
struct GUIButtonPanelRecord : GUIButtonLabelRecord {
    DataTexture* m_PartTexture = nullptr;  // not owned
    int32_t m_PartRegion = -1;
    float m_PartColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint8_t m_HasPartColor = 0;
};
