/*
 * Plots up to two 32-value histories as lines running from the newest value at the right to older
 * ones at the left. DrawMoneyGraph and DrawByteGraph each turn their array into floats and count
 * the real values, and DrawGraph does the scaling and drawing for both. Both graphs share the
 * offsets, paddings and full scale, and differ in how much width they give up.
 */
#include "gui/GUIGraphViewFinance.h"

#include <cmath>

#include "engine/GLUtils.h"

namespace {
const float SHADOW[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const float LIGHT[4] = {1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

GUIGraphViewFinance* GUIGraphViewFinance::FromObject(GUIObject* object) {
    return static_cast<GUIGraphViewFinance*>(CheckCast(object, GUITYPE_GRAPH_VIEW_FINANCE, "GUIGraphViewFinance"));
}

void GUIGraphViewFinance::Render() {
    GUIView::Render();
    if (m_moneyData != nullptr)
        DrawMoneyGraph();
    if (m_byteData != nullptr)
        DrawByteGraph();
}

void GUIGraphViewFinance::DrawMoneyGraph() {
    float values[HISTORY_LENGTH];
    int valid = 0;
    for (int i = 0; i < HISTORY_LENGTH; ++i) {
        values[i] = static_cast<float>(m_moneyData[i]);
        // The placeholder is converted too and merely not counted. DrawGraph takes the first
        // `valid` entries, so real values must fill the array from index 0 without gaps.
        if (m_moneyData[i] != MONEY_NO_VALUE)
            ++valid;
    }
    DrawGraph(values, valid, 3.5f * m_paddingH);
}

void GUIGraphViewFinance::DrawByteGraph() {
    float values[HISTORY_LENGTH];
    int valid = 0;
    for (int i = 0; i < HISTORY_LENGTH; ++i) {
        values[i] = static_cast<float>(m_byteData[i]);
        if (m_byteData[i] != BYTE_NO_VALUE)
            ++valid;
    }
    DrawGraph(values, valid, 2.0f * m_paddingH);
}

void GUIGraphViewFinance::DrawGraph(const float* values, int validCount, float padding) {
    if (validCount < 2)
        return;
    // A graph without a full scale has no height to draw in.
    if (m_fullScale == 0.0f || !std::isfinite(m_fullScale))
        return;
    MthVector2 min, max;
    GetBounds(&min, &max, false);
    const float height = max.y - min.y;
    // A width of 340 with the default padding gives money (340 - 35) / 32, about 9.5 per step.
    const float step = (max.x - min.x - padding) / static_cast<float>(HISTORY_LENGTH);
    const float right = max.x - m_offsetRight, bottom = min.y + m_offsetBottom;
    // The flag changes the scale alone; the baseline's place comes from m_offsetBottom. A height
    // of 200 with padding 10 leaves 180 or 90 for the full scale.
    const float graphHeight = m_baselineAtBottom ? height - 2.0f * m_paddingV : height / 2.0f - m_paddingV;
    const float scale = graphHeight / m_fullScale;
    const float s = GetUIScale();
    const int segments = (validCount > 2 ? validCount : 2) - 1;
    const MthVector2 newest{right, bottom + scale * values[0]};
    // Shadow first, one unit lower, then the light line over it.
    for (int pass = 0; pass < 2; ++pass) {
        const float shift = pass == 0 ? 1.0f : 0.0f;
        const float* color = pass == 0 ? SHADOW : LIGHT;
        for (int i = 0; i < segments; ++i) {
            const MthVector2 from{right - step * static_cast<float>(i), bottom + scale * values[i] - shift};
            const MthVector2 to{right - step * static_cast<float>(i + 1), bottom + scale * values[i + 1] - shift};
            gl_draw_line(from, to, color);
        }
        // The dot is drawn inside the pass, so the shadow's dot lies beneath the white line and
        // dot.
        gl_draw_gradient_quad(color, newest.x - s, newest.y - shift - s, 3.0f * s, 3.0f * s);
    }
}
