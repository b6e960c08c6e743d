// The ride graph over a recording game content: one sample draws only the view; the grids'
// counts and colours; the trace white up to the current sample and grey after; the speed
// factor, signed G-force samples and the baseline; counts from a saved park clamped.
#include "gui/GUIGraphView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/GUIManager.h"
#include "tests/gui/GuiContentRecorder.h"
#include "tests/gui/GuiFixtures.h"

namespace {

// These are compared with the green channel of a grid line's colour, m_Color[1].
const float BRIGHT_GREEN = 0.725792f;
const float DIM_GREEN = 0.471765f;

// A 100 x 50 graph with its lower-left corner at (100, 100), UI scale 1.
class GuiRideGraph : public GuiWidgetTest {
protected:
    // SetPositionXY takes the centre, so (150, 125) with a size of 100 x 50 covers x 100..200 and
    // y 100..150. The graph reads the record through a raw pointer that the fixture owns, so a
    // test can change samples and counts afterwards and the next Lines() shows them.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(GUITYPE_GRAPH_VIEW, "GUIGraphView", &GUIGraphView::Create);
        m_Gui->SetGameContent(&m_Content);
        m_Graph = GUIGraphView::FromObject(m_Gui->SpawnObject(GUITYPE_GRAPH_VIEW, 1));
        ASSERT_NE(m_Graph, nullptr);
        m_Graph->SetSize(100, 50);
        m_Graph->SetPositionXY(150, 125);
        m_Graph->SetMeasurement(m_Record.get());
        m_Graph->SetGraph(1);
        Frame();
    }
    // The lines of one frame (the view's quad left out).
    std::vector<DrawRecord> Lines() {
        // The view's own quad is the draw made with a shader, so leaving those out keeps the grid
        // and trace in drawing order. The engine's full list stays available to the test.
        DrawFrame();
        std::vector<DrawRecord> lines;
        for (const DrawRecord& d : m_Engine->m_Draws)
            if (!d.m_WithShader)
                lines.push_back(d);
        return lines;
    }

    GuiContentRecorder m_Content;
    std::unique_ptr<RecordedMeasurement> m_Record = std::make_unique<RecordedMeasurement>();
    GUIGraphView* m_Graph = nullptr;
};

// This holds for a spacing of 10 at scale 1. The + 1 on each axis counts the line at the starting
// edge.
constexpr size_t GRID_LINES = 11 + 6;  // 100 / 10 + 1 vertical, 50 / 10 + 1 horizontal

}  // namespace

TEST_F(GuiRideGraph, OneSampleOrNoGraphDrawsOnlyTheView) {
    // One sample makes no segment, and then the grid is left out as well.
    m_Record->m_Count = 1;
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_Engine->m_Draws.size(), 1u);
    m_Record->m_Count = 2;
    // The values just below and above the valid graphs 0 to 3. The count is already 2, so the
    // graph number is the only reason left to draw nothing.
    for (int32_t graph : {-1, 4}) {
        m_Graph->SetGraph(graph);
        EXPECT_TRUE(Lines().empty()) << graph;
    }
    m_Graph->SetGraph(1);
    m_Graph->SetMeasurement(nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_Graph->GetScaledSampleCount(), 0);
}

TEST_F(GuiRideGraph, GridLinesEveryStepEveryFifthVerticalOneBright) {
    m_Record->m_Count = 2;
    const std::vector<DrawRecord> lines = Lines();
    // Two samples add a single trace segment to the 17 grid lines.
    ASSERT_EQ(lines.size(), GRID_LINES + 1);
    for (size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(lines[i].Vertex(0, 0), 100.0f + 10.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(lines[i].Vertex(0, 1), 100.0f);
        EXPECT_FLOAT_EQ(lines[i].Vertex(1, 1), 150.0f);
        EXPECT_FLOAT_EQ(lines[i].m_Color[1], i % 5 == 0 ? BRIGHT_GREEN : DIM_GREEN);
    }
    for (size_t i = 11; i < GRID_LINES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(lines[i].Vertex(0, 1), 100.0f + 10.0f * static_cast<float>(i - 11));
        EXPECT_FLOAT_EQ(lines[i].Vertex(1, 0), 200.0f);
        EXPECT_FLOAT_EQ(lines[i].m_Color[1], DIM_GREEN);
    }
    // The steps follow the scales; a step of 0 draws no grid.
    m_Graph->SetScale(2, 0.5f);
    m_Graph->SetGridSpacing(25, 40);
    // The line distance is spacing times scale: 25 * 2 = 50 across and 40 * 0.5 = 20 up. That
    // gives 100 / 50 + 1 = 3 vertical and 50 / 20 + 1 = 3 horizontal lines, the fraction dropped,
    // plus the trace.
    EXPECT_EQ(Lines().size(), 3u + 3u + 1u);
    m_Graph->SetGridSpacing(0, 0);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(GuiRideGraph, TheTraceIsWhiteUpToTheCurrentSampleAndGreyAfter) {
    m_Record->m_Count = 5;
    m_Record->m_Current = 2;
    for (int i = 0; i < 5; ++i)
        m_Record->m_Samples[GUI_MEASUREMENT_HEIGHT][i] = static_cast<uint8_t>(10 * i);
    m_Graph->SetScale(3, 0.5f);
    const std::vector<DrawRecord> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    // The trace is drawn after the grid, so the four segments of five samples are the last four
    // lines, whatever the grid's count.
    const DrawRecord* trace = &lines[lines.size() - 4];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A segment takes its colour from the sample it starts at. With sample 2 current, segment
        // 2 is still white and only segment 3 is grey.
        EXPECT_FLOAT_EQ(trace[i].m_Color[0], i <= 2 ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(trace[i].Vertex(0, 0), 100.0f + 3.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(trace[i].Vertex(0, 1), 100.0f + 5.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(trace[i].Vertex(1, 1), 100.0f + 5.0f * static_cast<float>(i + 1));
    }
    // The current sample times the horizontal scale: 2 * 3 = 6.
    EXPECT_EQ(m_Graph->GetScaledSampleCount(), 6);
}

TEST_F(GuiRideGraph, SpeedInMilesPerHourAndSignedForcesAboutTheBaseline) {
    m_Record->m_Count = 2;
    m_Record->m_Samples[GUI_MEASUREMENT_SPEED][0] = 50;
    m_Record->m_Samples[GUI_MEASUREMENT_SPEED][1] = 100;
    // Force samples are read as signed bytes: 0xF6 is 246, and 246 - 256 = -10, which lands 10
    // below the baseline at 115.
    m_Record->m_Samples[GUI_MEASUREMENT_FIRST_G][0] = 0xF6;  // -10
    m_Record->m_Samples[GUI_MEASUREMENT_SECOND_G][1] = 20;
    // The offset lifts the zero line from the lower edge at 100 to 125, for all three graphs
    // below.
    m_Graph->SetYOffset(25);
    const struct {
        int32_t m_Graph;
        float m_Y0, m_Y1;
    } cases[] = {
        {0, 125.0f + 10.0f * 2.23694f, 125.0f + 20.0f * 2.23694f}, {2, 125.0f - 10.0f, 125.0f}, {3, 125.0f, 145.0f}};
    // Speed is a fifth of the sample times 2.23694, the factor from metres per second to miles per
    // hour: 50 gives 22.37. A sample of 100 gives 44.74, so y 169.74 lies above the view's top at
    // 150 and is not cut off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Graph);
        m_Graph->SetGraph(c.m_Graph);
        const std::vector<DrawRecord> lines = Lines();
        ASSERT_EQ(lines.size(), GRID_LINES + 1);
        EXPECT_NEAR(lines.back().Vertex(0, 1), c.m_Y0, 1e-3);
        EXPECT_NEAR(lines.back().Vertex(1, 1), c.m_Y1, 1e-3);
    }
}

TEST_F(GuiRideGraph, OversizedCountsFromASavedParkAreClamped) {
    // The count is far beyond the sample arrays, so the graph has to clamp it before it reads any
    // sample.
    m_Record->m_Count = 60000;
    m_Record->m_Current = 70000;
    // A spacing wider than the view leaves one line on each axis, the two 1u terms in the expected
    // count.
    m_Graph->SetGridSpacing(1000, 1000);
    m_Graph->SetScale(0.5f, 1);
    const std::vector<DrawRecord> lines = Lines();
    EXPECT_EQ(lines.size(), 1u + 1u + static_cast<size_t>(GUI_MEASUREMENT_SAMPLES - 1));
    // The current sample is clamped to the array size before scaling by 0.5, hence half of
    // GUI_MEASUREMENT_SAMPLES.
    EXPECT_EQ(m_Graph->GetScaledSampleCount(), GUI_MEASUREMENT_SAMPLES / 2);
    // A negative current sample is raised to 0, not scaled.
    m_Record->m_Current = -5;
    EXPECT_EQ(m_Graph->GetScaledSampleCount(), 0);
}
