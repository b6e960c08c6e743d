/*
 * Draws a measurement's samples as a line over a grid, reading them through the game content on
 * each render and keeping no copy. Render checks the record with ReadCounts, draws the two grids
 * and then the trace, so the trace lies on top. All of it is placed from the lower left corner
 * that GetBounds returns, with y growing upwards. The x and y scales set both the grid steps and
 * the trace, which keeps the two aligned.
 */
#include "gui/GUIGraphView.h"

#include <cmath>

#include "engine/GLUtils.h"
#include "gui/GUIGameContent.h"

namespace {
const float GRID_BRIGHT[4] = {0.214178f, 0.725792f, 0.144796f, 1.0f};
const float GRID_DIM[4] = {0.139216f, 0.471765f, 0.094118f, 1.0f};
const float TRACE_DONE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float TRACE_LATER[4] = {0.5f, 0.5f, 0.5f, 1.0f};

int32_t clamp_samples(int32_t value) {
    return value < 0 ? 0 : (value > GUI_MEASUREMENT_SAMPLES ? GUI_MEASUREMENT_SAMPLES : value);
}

// Lines of a grid across `length` every `step`: (length / step) truncated plus one; none for a
// negative count or a step that is not a positive number.
int32_t grid_lines(float length, float step) {
    // Written as a negated comparison so that a NaN step is refused as well.
    if (!(step > 0.0f))
        return 0;
    const float n = std::trunc(length / step);
    if (!(n >= 0.0f))
        return 0;
    // 2147483520 is the largest float below 2^31, so the cast and the added one stay in range. A
    // length of 100 with a step of 30 gives 3 + 1 lines, at 0, 30, 60 and 90.
    return n < 2147483520.0f ? static_cast<int32_t>(n) + 1 : INT32_MAX;
}
}  // namespace

GUIGraphView* GUIGraphView::FromObject(GUIObject* object) {
    return static_cast<GUIGraphView*>(CheckCast(object, GUITYPE_GRAPH_VIEW, "GUIGraphView"));
}

// On false the outputs are left untouched. The counts are clamped separately, so current may
// exceed samples.
bool GUIGraphView::ReadCounts(int32_t* samples, int32_t* current) {
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || m_measurement == nullptr)
        return false;
    *samples = clamp_samples(content->GetMeasurementSampleCount(m_measurement));
    *current = clamp_samples(content->GetMeasurementCurrentIndex(m_measurement));
    return true;
}

int32_t GUIGraphView::GetScaledSampleCount() {
    int32_t samples = 0, current = 0;
    if (!ReadCounts(&samples, &current))
        return 0;
    // Index 101 at 2.5 pixels gives 252.5, returned as 252. NaN or a product beyond int range
    // gives 0, since casting it would be undefined.
    const float x = m_xScale * static_cast<float>(current);
    return x > -2147483520.0f && x < 2147483520.0f ? static_cast<int32_t>(x) : 0;
}

void GUIGraphView::Render() {
    GUIView::Render();
    int32_t samples = 0, current = 0;
    // One sample makes no line, and m_graph indexes ARRAYS below, so both are tested first.
    if (IsDestroyed() || !ReadCounts(&samples, &current) || samples < 2 || m_graph < 0 || m_graph > 3)
        return;
    MthVector2 min, max;
    GetBounds(&min, &max, false);
    DrawVerticalGrid(min);
    DrawHorizontalGrid(min);
    static const int32_t ARRAYS[4] = {GUI_MEASUREMENT_SPEED, GUI_MEASUREMENT_HEIGHT, GUI_MEASUREMENT_FIRST_G,
                                      GUI_MEASUREMENT_SECOND_G};
    const uint8_t* values = gui_game_content(this)->GetMeasurementSamples(m_measurement, ARRAYS[m_graph]);
    if (values == nullptr)
        return;
    // Speed samples are fifths of a metre per second, drawn in miles per hour.
    const float factor = m_graph == 0 ? MPH_PER_METRE_PER_SECOND / 5.0f * m_yScale : m_yScale;
    // Graphs 2 and 3 hold signed bytes: 200 is read as -56.
    DrawSamples(min, values, m_graph >= 2, factor, samples, current);
}

void GUIGraphView::DrawVerticalGrid(const MthVector2& min) {
    const float s = GetUIScale();
    const float step = m_gridSpacingX * m_xScale;
    const float top = min.y + GetHeight() * s;
    const int32_t lines = grid_lines(GetWidth() * s, step);
    for (int32_t i = 0; i < lines; ++i) {
        const float x = min.x + step * static_cast<float>(i);
        gl_draw_line(MthVector2{x, min.y}, MthVector2{x, top}, i % BRIGHT_LINE_EVERY == 0 ? GRID_BRIGHT : GRID_DIM);
    }
}

void GUIGraphView::DrawHorizontalGrid(const MthVector2& min) {
    const float s = GetUIScale();
    const float step = m_gridSpacingY * m_yScale;
    const float right = min.x + GetWidth() * s;
    const int32_t lines = grid_lines(GetHeight() * s, step);
    for (int32_t i = 0; i < lines; ++i) {
        // m_yOffset is not added here: it moves the trace and leaves the grid at the bottom edge.
        const float y = min.y + step * static_cast<float>(i);
        gl_draw_line(MthVector2{min.x, y}, MthVector2{right, y}, GRID_DIM);
    }
}

void GUIGraphView::DrawSamples(const MthVector2& min, const uint8_t* samples, bool isSigned, float factor,
                               int32_t count, int32_t current) {
    const float baseX = min.x, baseY = min.y + m_yOffset;
    auto value = [&](int32_t i) {
        const float v = isSigned ? static_cast<float>(static_cast<int8_t>(samples[i])) : static_cast<float>(samples[i]);
        return baseY + v * factor;
    };
    for (int32_t i = 0; i + 1 < count; ++i) {
        const MthVector2 from{baseX + m_xScale * static_cast<float>(i), value(i)};
        const MthVector2 to{baseX + m_xScale * static_cast<float>(i + 1), value(i + 1)};
        // Colours the segment that starts at sample i: with current 3, the line from 3 to 4 is
        // still white.
        gl_draw_line(from, to, i <= current ? TRACE_DONE : TRACE_LATER);
    }
}
