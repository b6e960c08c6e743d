#pragma once

// The history line graphs of the finance and park windows, GUI type 21: 32 money values
// (signed, 0x80000000 = no value) and 32 byte values (255 = no value), newest first and drawn
// at the right end, as a black shadow one unit lower and a white line over it, each ending in
// a dot at the newest point. The caller owns both arrays and keeps them alive while the view
// shows them. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIGraphViewFinance : public GUIView {
public:
    static constexpr int HISTORY_LENGTH = 32;
    static constexpr int32_t MONEY_NO_VALUE = INT32_MIN;  // 0x80000000
    static constexpr uint8_t BYTE_NO_VALUE = 255;

    GUIGraphViewFinance() : GUIView(GUITYPE_GRAPH_VIEW_FINANCE) {}

    static GUIGraphViewFinance* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIGraphViewFinance(); }

    const char* GetTypeName() override { return "GUIGraphViewFinance"; }
    int32_t GetTypeId() const override { return GUITYPE_GRAPH_VIEW_FINANCE; }
    // The view, then the money graph and the byte graph of the arrays that are set.
    void Render() override;

    // 32 values each, or null.
    void SetMoneyData(const int32_t* values) { m_moneyData = values; }
    void SetByteData(const uint8_t* values) { m_byteData = values; }
    void SetGraphWidth(float width) { m_graphWidth = width; }
    void SetPadding(float horizontal, float vertical) {
        m_paddingH = horizontal;
        m_paddingV = vertical;
    }
    void SetOffsets(float right, float bottom) {
        m_offsetRight = right;
        m_offsetBottom = bottom;
    }
    // `fullScale` is the value drawn at the full graph height; without one nothing is drawn.
    void SetValueRange(float low, float fullScale) {
        m_rangeLow = low;
        m_fullScale = fullScale;
    }
    // The baseline at the bottom edge (full height above it), else half-way up.
    void SetBaselineAtBottom(bool atBottom) { m_baselineAtBottom = atBottom; }
    const int32_t* GetMoneyData() const { return m_moneyData; }
    const uint8_t* GetByteData() const { return m_byteData; }
    float GetFullScale() const { return m_fullScale; }

protected:
    // Point i at (right - step x i, bottom + scale x value i), the step being the width less
    // `padding` over 32; nothing for fewer than two values or no full scale.
    void DrawGraph(const float* values, int validCount, float padding);
    void DrawMoneyGraph();
    void DrawByteGraph();

    const int32_t* m_moneyData = nullptr;  // not owned
    const uint8_t* m_byteData = nullptr;   // not owned
    float m_graphWidth = 0.0f;             // stored only
    float m_paddingH = 10.0f;
    float m_paddingV = 10.0f;
    float m_offsetRight = 0.0f;
    float m_offsetBottom = 0.0f;
    float m_rangeLow = 0.0f;  // stored only
    float m_fullScale = 0.0f;
    bool m_baselineAtBottom = false;
};
