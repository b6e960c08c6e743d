#pragma once

// GUI type 20: one of the four sample graphs of a ride measurement (speed, height and the two
// G-force traces) over a green grid, the part already recorded in white and the rest in grey.
// The record is the game's and opaque here: its samples are read through the game content.
// The caller keeps it alive while the view shows it. The HUD registers the type.

#include <cstdint>

#include "gui/GUIView.h"

class GUIGraphView : public GUIView {
public:
    // Miles per hour in one metre per second.
    static constexpr float MPH_PER_METRE_PER_SECOND = 2.23694f;
    // Every fifth vertical line is bright.
    static constexpr int32_t BRIGHT_LINE_EVERY = 5;

    GUIGraphView() : GUIView(GUITYPE_GRAPH_VIEW) {}

    static GUIGraphView* FromObject(GUIObject* object);
    static GUIObject* Create() { return new GUIGraphView(); }

    const char* GetTypeName() override { return "GUIGraphView"; }
    int32_t GetTypeId() const override { return GUITYPE_GRAPH_VIEW; }
    void Setup(int32_t slot, int32_t layer) override {
        (void)slot;
        (void)layer;
    }
    // The view, then with a record of two samples or more and a graph 0 to 3: the vertical
    // and horizontal grids and the trace.
    void Render() override;

    void SetMeasurement(const void* measurement) { m_measurement = measurement; }
    // 0 speed, 1 height, 2 and 3 the G-force traces; others draw no graph.
    void SetGraph(int32_t graph) { m_graph = graph; }
    void SetGridSpacing(float x, float y) {
        m_gridSpacingX = x;
        m_gridSpacingY = y;
    }
    void SetScale(float x, float y) {
        m_xScale = x;
        m_yScale = y;
    }
    void SetYOffset(float offset) { m_yOffset = offset; }
    void SetXOffset(float offset) { m_xOffset = offset; }  // stored only
    // The pixel x of the newest sample (the x scale times the current index); 0 without a
    // record or game content.
    int32_t GetScaledSampleCount();

protected:
    // Both clamped to the record's 4,800 samples (a saved park may hold anything).
    bool ReadCounts(int32_t* samples, int32_t* current);
    void DrawVerticalGrid(const MthVector2& min);
    void DrawHorizontalGrid(const MthVector2& min);
    void DrawSamples(const MthVector2& min, const uint8_t* samples, bool isSigned, float factor, int32_t count,
                     int32_t current);

    const void* m_measurement = nullptr;  // not owned
    int32_t m_graph = -1;
    float m_xOffset = 0.0f;
    float m_gridSpacingX = 10.0f;  // samples between vertical lines
    float m_gridSpacingY = 10.0f;  // units between horizontal lines
    float m_xScale = 1.0f;         // pixels per sample
    float m_yScale = 1.0f;         // pixels per unit
    float m_yOffset = 0.0f;        // baseline above the bottom edge
};
