// The frame: corners cut to half a small frame, hidden parts from XML, no dirty marks for an
// unchanged size, a transparent frame hiding the view's quad too, the draw of the 54 vertices,
// bounds, and hits on hidden parts inside the view's quad.
#include "gui/GUIFrameView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A frame around (200, 200) on layer 1.
class GuiFrameView : public GuiWidgetTest {
protected:
    GUIFrameView* SpawnFrame(float width, float height) {
        GUIFrameView* frame = GUIFrameView::FromObject(m_Gui->SpawnObject(GUITYPE_FRAME_VIEW, 1));
        if (frame == nullptr)
            return nullptr;
        frame->SetPositionXY(200, 200);
        frame->SetFrameSize(width, height);
        return frame;
    }
    // The lower-left and upper-right corners of part `part`'s six vertices.
    static void PartBox(const GUIFrameView* frame, int part, MthVector2* min, MthVector2* max) {
        GUIXML::ComputeBounds(frame->GetFrameVerts() + part * 12, 6, min, max, true);
    }
    GUIFrameView* LoadFrame(const std::string& extra) {
        const std::string xml =
            "<GUIObject GUIType=\"GUIFrameView\" layer=\"2\"><position>200,200</position>"
            "<frameSize>60,60</frameSize><frameCornerSize>10,10</frameCornerSize>" +
            extra + "</GUIObject>";
        if (m_Gui->SpawnFromXMLText(xml.c_str(), xml.size()) != 1)
            return nullptr;
        GUIFrameView* found = nullptr;
        for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(2); ++slot)
            if (GUIObject* o = m_Gui->GetObject(slot, 2))
                if (!o->IsDestroyed())
                    found = GUIFrameView::FromObject(o);
        return found;
    }
    void SetTexture(GUIFrameView* frame) {
        gui_texture_sizes(m_Texture, 48, 48, 1, 1);
        m_Texture.SetRegionGrid(1, 1);
        frame->SetFrameTexture(&m_Texture, 0);
    }

    DataTexture m_Texture;
};

}  // namespace

TEST_F(GuiFrameView, CornersLargerThanHalfTheFrameAreCutToHalf) {
    GUIFrameView* frame = SpawnFrame(40, 40);  // corners of 32 by default
    ASSERT_NE(frame, nullptr);
    Frame();
    MthVector2 min, max;
    PartBox(frame, 0, &min, &max);
    EXPECT_FLOAT_EQ(min.x, 180.0f);
    EXPECT_FLOAT_EQ(min.y, 180.0f);
    EXPECT_FLOAT_EQ(max.x - min.x, 20.0f);
    EXPECT_FLOAT_EQ(max.y - min.y, 20.0f);
    PartBox(frame, 8, &min, &max);
    EXPECT_FLOAT_EQ(max.x, 220.0f);
    EXPECT_FLOAT_EQ(max.y, 220.0f);
    EXPECT_FLOAT_EQ(max.x - min.x, 20.0f);
    for (int part : {1, 4, 7}) {
        PartBox(frame, part, &min, &max);
        EXPECT_FLOAT_EQ(max.x - min.x, 0.0f) << part;
    }
    PartBox(frame, 4, &min, &max);
    EXPECT_FLOAT_EQ(max.y - min.y, 0.0f);
    // The view's quad took the frame's size; the bounds are the frame's.
    EXPECT_FLOAT_EQ(frame->GetWidth(), 40.0f);
    frame->GetBounds(&min, &max, false);
    EXPECT_FLOAT_EQ(min.x, 180.0f);
    EXPECT_FLOAT_EQ(max.y, 220.0f);
}

TEST_F(GuiFrameView, HidePartsFromXml) {
    struct Case {
        const char* list;
        bool hidden[GUIFrameView::PART_COUNT];
    };
    const Case cases[] = {
        {"false,false,false,false,false,false,true,true,true", {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"true", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"yes,,true,false,false,false,false,false,false,true", {0, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        GUIFrameView* frame = LoadFrame(std::string("<hideParts>") + c.list + "</hideParts>");
        ASSERT_NE(frame, nullptr);
        Frame();
        for (int part = 0; part < GUIFrameView::PART_COUNT; ++part) {
            EXPECT_EQ(frame->IsPartHidden(part), c.hidden[part]) << part;
            MthVector2 min, max;
            PartBox(frame, part, &min, &max);
            // A hidden part is all zeros before the transform: one point, the frame's origin.
            EXPECT_EQ(min.x == max.x && min.y == max.y, c.hidden[part]) << part;
        }
        m_Gui->DestroyObject(frame);
        Frame();
    }
}

TEST_F(GuiFrameView, XmlKeysAndTheirRefusals) {
    auto* texture = new DataTexture();
    texture->SetFileName("ui.png");
    gui_texture_sizes(*texture, 64, 32, 1, 1);
    texture->SetRegionGrid(2, 1);
    m_Engine->StoreData(texture);
    LogCapture log;
    GUIFrameView* frame =
        LoadFrame("<frameCenter>0,0</frameCenter><frameColor>1,0,0,0.5</frameColor><frameTexture>ui,1</frameTexture>");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->GetFrameSize().x, 60.0f);
    EXPECT_FLOAT_EQ(frame->GetFrameCenter().x, 0.0f);
    EXPECT_FLOAT_EQ(frame->GetFrameColor()[3], 0.5f);
    EXPECT_EQ(frame->GetFrameTexture(), texture);
    EXPECT_EQ(frame->GetFrameRegion(), 1);
    Frame();
    MthVector2 min, max;
    PartBox(frame, 0, &min, &max);
    EXPECT_FLOAT_EQ(min.x, 200.0f);  // centred on its lower-left corner
    EXPECT_FLOAT_EQ(max.x - min.x, 10.0f);

    GUIFrameView* refused = LoadFrame("<frameTexture>NoSuchTexture</frameTexture><frameColor>1,0</frameColor>");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->GetFrameTexture(), nullptr);
    EXPECT_FLOAT_EQ(refused->GetFrameColor()[0], 1.0f);
    EXPECT_FLOAT_EQ(refused->GetFrameColor()[1], 1.0f);
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! NoSuchTexture"));
}

TEST_F(GuiFrameView, TheSameSizeCentreAndSwitchesMarkNothing) {
    GUIFrameView* frame = SpawnFrame(40, 30);
    ASSERT_NE(frame, nullptr);
    Frame();
    ASSERT_FALSE(frame->HasFlags(GUI_FLAG_VERTICES_DIRTY));
    frame->SetFrameSize(40, 30);
    const MthVector2 centre{20, 15};
    frame->SetFrameSizeCentered(&centre, true, true, 40, 30);
    frame->SetFrameSizeCentered(nullptr, true, true, 40, 30);
    EXPECT_FALSE(frame->HasFlags(GUI_FLAG_VERTICES_DIRTY));
    EXPECT_FALSE(frame->HasFlags(GUI_FLAG_WORLD_TRANSFORM_DIRTY));
    frame->SetFrameSizeScaled(false, true, 40, 30);
    EXPECT_TRUE(frame->HasFlags(GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_WORLD_TRANSFORM_DIRTY));
    // The corner size marks nothing of its own.
    Frame();
    frame->SetFrameCornerSize(4, 4);
    EXPECT_FALSE(frame->HasFlags(GUI_FLAG_VERTICES_DIRTY));
}

TEST_F(GuiFrameView, DrawsItsTrianglesThenTheViewAndNothingWhileTransparent) {
    GUIFrameView* frame = SpawnFrame(60, 40);
    ASSERT_NE(frame, nullptr);
    SetTexture(frame);
    frame->SetColor(0, 0, 1, 1);  // the view's own quad shows
    frame->SetMasterAlpha(0.5f);
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 2u);
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_EQ(d.m_Primitive, 1);
    EXPECT_EQ(d.m_Count, GUIFrameView::VERTEX_COUNT);
    EXPECT_EQ(d.m_Texture, &m_Texture);
    EXPECT_FLOAT_EQ(d.m_Color[3], 0.5f);
    EXPECT_TRUE(d.m_HasUVs);
    EXPECT_EQ(m_Engine->m_Draws[1].m_Count, 4);  // the view's quad

    frame->SetFrameColor(1, 1, 1, 0);
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
}

TEST_F(GuiFrameView, AHiddenPartInsideTheViewsQuadStillHits) {
    GUIFrameView* frame = LoadFrame("<hideParts>false,false,false,false,true</hideParts><addFlag>CanCollide</addFlag>");
    ASSERT_NE(frame, nullptr);
    Frame();
    const MthVector2 centre{215, 215};  // the hidden centre part
    const MthVector2 outside{300, 300};
    EXPECT_TRUE(frame->HitTestShape(centre));
    EXPECT_EQ(m_Gui->FindObjectAt(centre), frame);
    EXPECT_FALSE(frame->HitTestShape(outside));
    EXPECT_EQ(m_Gui->FindObjectAt(outside), nullptr);
}

TEST_F(GuiFrameView, TheCastAcceptsFramesOnly) {
    GUIFrameView* frame = SpawnFrame(10, 10);
    LogCapture log;
    EXPECT_EQ(GUIFrameView::FromObject(frame), frame);
    EXPECT_EQ(GUIFrameView::FromObject(nullptr), nullptr);
    EXPECT_EQ(GUIFrameView::FromObject(m_Gui->SpawnObject(GUITYPE_VIEW, 0)), nullptr);
    EXPECT_EQ(log.Count("GUIFrameView: Can't convert from GUIObject!"), 1);
}
