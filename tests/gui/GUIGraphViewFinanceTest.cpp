// The finance history graph: nothing for fewer than two values or without a full scale; two
// values give one segment and the dot at the right end, shadow pass first; steps, paddings,
// offsets and the baseline; the byte history with its own marker and step.
#include "gui/GUIGraphViewFinance.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"

namespace {

constexpr int32_t NO_MONEY = GUIGraphViewFinance::MONEY_NO_VALUE;

// A 340 x 100 graph around (200, 200): x 30..370, y 150..250; paddings 10.
class GuiFinanceGraph : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(GUITYPE_GRAPH_VIEW_FINANCE, "GUIGraphViewFinance", &GUIGraphViewFinance::Create);
        m_Graph = GUIGraphViewFinance::FromObject(m_Gui->SpawnObject(GUITYPE_GRAPH_VIEW_FINANCE, 1));
        ASSERT_NE(m_Graph, nullptr);
        m_Graph->SetSize(340, 100);
        m_Graph->SetPositionXY(200, 200);
        m_Graph->SetValueRange(0, 1000);
        for (int32_t& v : m_Money)
            v = NO_MONEY;
        for (uint8_t& v : m_Bytes)
            v = GUIGraphViewFinance::BYTE_NO_VALUE;
        Frame();
    }
    // The line and quad draws of the graph (the view's own quad left out).
    std::vector<DrawRecord> GraphDraws() {
        DrawFrame();
        std::vector<DrawRecord> draws;
        for (const DrawRecord& d : m_Engine->m_Draws)
            if (!d.m_WithShader)
                draws.push_back(d);
        return draws;
    }

    GUIGraphViewFinance* m_Graph = nullptr;
    int32_t m_Money[GUIGraphViewFinance::HISTORY_LENGTH];
    uint8_t m_Bytes[GUIGraphViewFinance::HISTORY_LENGTH];
};

}  // namespace

TEST_F(GuiFinanceGraph, OneValueDrawsNothingTwoASegmentAndTheDotAtTheRight) {
    m_Graph->SetMoneyData(m_Money);
    m_Money[0] = 500;
    EXPECT_TRUE(GraphDraws().empty());

    m_Money[1] = 250;
    const std::vector<DrawRecord> draws = GraphDraws();
    ASSERT_EQ(draws.size(), 4u);
    const float step = (340.0f - 35.0f) / 32.0f;
    struct Want {
        int primitive;
        float color;  // grey level: 0 shadow, 1 light
        float x0, y0;
    };
    // The graph is half the height less the padding, 40 units for 1000: newest at y 170.
    const Want want[] = {
        {3, 0.0f, 370.0f, 169.0f}, {0, 0.0f, 369.0f, 168.0f}, {3, 1.0f, 370.0f, 170.0f}, {0, 1.0f, 369.0f, 169.0f}};
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].m_Primitive, want[i].primitive);
        EXPECT_FLOAT_EQ(draws[i].m_Color[0], want[i].color);
        EXPECT_FLOAT_EQ(draws[i].m_Color[3], 1.0f);
        EXPECT_FLOAT_EQ(draws[i].Vertex(0, 0), want[i].x0);
        EXPECT_FLOAT_EQ(draws[i].Vertex(0, 1), want[i].y0);
    }
    EXPECT_FLOAT_EQ(draws[2].Vertex(1, 0), 370.0f - step);
    EXPECT_FLOAT_EQ(draws[2].Vertex(1, 1), 160.0f);
    EXPECT_EQ(draws[1].m_Count, 4);
    EXPECT_FLOAT_EQ(draws[1].Vertex(3, 0) - draws[1].Vertex(0, 0), 3.0f);
}

TEST_F(GuiFinanceGraph, SegmentsJoinTheValidValuesNewestFirst) {
    m_Graph->SetMoneyData(m_Money);
    for (int i = 0; i < 5; ++i)
        m_Money[i] = 100 * i;
    const std::vector<DrawRecord> draws = GraphDraws();
    ASSERT_EQ(draws.size(), 10u);  // four segments and a dot, twice
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(draws[static_cast<size_t>(i)].m_Primitive, 3);
    EXPECT_EQ(draws[4].m_Primitive, 0);
}

TEST_F(GuiFinanceGraph, OffsetsPaddingsAndTheBaselineMoveThePoints) {
    m_Graph->SetMoneyData(m_Money);
    m_Money[0] = 1000;
    m_Money[1] = 0;
    m_Graph->SetOffsets(20, 5);
    m_Graph->SetPadding(4, 15);
    m_Graph->SetBaselineAtBottom(true);
    const std::vector<DrawRecord> draws = GraphDraws();
    ASSERT_EQ(draws.size(), 4u);
    // Full scale at the full height less both paddings: 70 units above the moved bottom.
    EXPECT_FLOAT_EQ(draws[2].Vertex(0, 0), 350.0f);
    EXPECT_FLOAT_EQ(draws[2].Vertex(0, 1), 155.0f + 70.0f);
    EXPECT_FLOAT_EQ(draws[2].Vertex(1, 0), 350.0f - (340.0f - 14.0f) / 32.0f);
    EXPECT_FLOAT_EQ(draws[2].Vertex(1, 1), 155.0f);
}

TEST_F(GuiFinanceGraph, NoFullScaleDrawsNothing) {
    m_Graph->SetMoneyData(m_Money);
    m_Money[0] = 10;
    m_Money[1] = 20;
    m_Graph->SetValueRange(0, 0);
    EXPECT_TRUE(GraphDraws().empty());
}

TEST_F(GuiFinanceGraph, TheByteHistoryHasItsOwnMarkerAndStep) {
    m_Graph->SetByteData(m_Bytes);
    m_Graph->SetValueRange(0, 100);
    m_Bytes[0] = 50;
    EXPECT_TRUE(GraphDraws().empty());
    m_Bytes[1] = 0;
    const std::vector<DrawRecord> draws = GraphDraws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_FLOAT_EQ(draws[2].Vertex(0, 1), 150.0f + 20.0f);
    EXPECT_FLOAT_EQ(draws[2].Vertex(1, 0), 370.0f - (340.0f - 20.0f) / 32.0f);
    // Money and bytes together: both graphs.
    m_Graph->SetMoneyData(m_Money);
    m_Money[0] = 1;
    m_Money[1] = 2;
    EXPECT_EQ(GraphDraws().size(), 8u);
}
