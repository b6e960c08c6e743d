// The three-part bar: caps side by side on a bar narrower than both, the cap widths by content
// scale and device type, the texture spans by image width and file variant, the draw, and the
// XML keys.
#include "gui/GUIBarView.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// Bars around (100, 100) on layer 1; the HUD's type registered as the HUD does.
class GuiBarView : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        // The type has to be registered before SpawnBar can create one. The shared texture is 64
        // pixels wide with a single region, so region 0 is its one valid index and an 8-pixel cap
        // spans 8 / 64 = 0.125 of it.
        m_Gui->RegisterObjectType(GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create);
        gui_texture_sizes(m_Texture, 64, 16, 1, 1);
        m_Texture.SetRegionGrid(1, 1);
    }
    // Returns null when the spawn fails, so callers assert on it first. The bar is centred on
    // (100, 100) and has no texture until a test sets one.
    GUIBarView* SpawnBar(float width, float height, float left, float right) {
        GUIBarView* bar = GUIBarView::FromObject(m_Gui->SpawnObject(GUITYPE_BAR_VIEW, 1));
        if (bar == nullptr)
            return nullptr;
        bar->SetPositionXY(100, 100);
        bar->SetBarWidths(left, right);
        bar->SetBarSize(width, height);
        return bar;
    }
    // The x extent of part `part` (vertices 0 and 1 are its lower corners).
    static float PartLeft(const GUIBarView* bar, int part) { return bar->GetBarVerts()[part * 12]; }
    // A part is two triangles of six vertices with two floats each, hence the stride of 12; offset
    // 0 is the x of vertex 0 and offset 2 that of vertex 1. Parts 0, 1 and 2 are the left cap, the
    // middle and the right cap, and the texture coordinates share this layout.
    static float PartRight(const GUIBarView* bar, int part) { return bar->GetBarVerts()[part * 12 + 2]; }
    static float UVLeft(const GUIBarView* bar, int part) { return bar->GetBarUVs()[part * 12]; }
    static float UVRight(const GUIBarView* bar, int part) { return bar->GetBarUVs()[part * 12 + 2]; }

    DataTexture m_Texture;
};

}  // namespace

// The left edge is 100 - 20 / 2 = 90 and the first cap ends at 106. The middle would be 20 - 32 =
// -12 wide and is held at 0, so the right cap follows directly and ends at 122, beyond the bar's
// own edge at 110. At a width of 100 the middle gets 100 - 32 = 68.
TEST_F(GuiBarView, ABarNarrowerThanItsCapsHasAMiddleOfNoWidth) {
    GUIBarView* bar = SpawnBar(20, 10, 16, 16);
    ASSERT_NE(bar, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(PartLeft(bar, 0), 90.0f);
    EXPECT_FLOAT_EQ(PartRight(bar, 0), 106.0f);
    EXPECT_FLOAT_EQ(PartLeft(bar, 1), 106.0f);
    EXPECT_FLOAT_EQ(PartRight(bar, 1), 106.0f);
    EXPECT_FLOAT_EQ(PartRight(bar, 2), 122.0f);
    EXPECT_FLOAT_EQ(bar->GetBarVerts()[1], 95.0f);
    // Float 7 is the y of vertex 3, an upper corner, while float 1 is the y of a lower one.
    EXPECT_FLOAT_EQ(bar->GetBarVerts()[7], 105.0f);
    // A wide bar gives the middle the rest.
    bar->SetBarSize(100, 10);
    Frame();
    EXPECT_FLOAT_EQ(PartRight(bar, 1) - PartLeft(bar, 1), 68.0f);
}

TEST_F(GuiBarView, CapsFillingTheImageLeaveTheMiddleNoTextureSpan) {
    struct Case {
        float caps;  // each, on a 32-pixel image
        float capSpan, middleSpan;
    };
    // Caps of 8 leave 16 of 32 pixels, a span of 0.5. Caps of 20 would leave -8 pixels; the
    // middle's span stops at 0 instead of running backwards, while each cap keeps its full 20 / 32
    // = 0.625.
    const Case cases[] = {{8.0f, 0.25f, 0.5f}, {16.0f, 0.5f, 0.0f}, {20.0f, 0.625f, 0.0f}};
    DataTexture narrow;
    gui_texture_sizes(narrow, 32, 16, 1, 1);
    narrow.SetRegionGrid(1, 1);
    GUIBarView* bar = SpawnBar(20, 10, 8, 8);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caps);
        bar->SetBarWidths(c.caps, c.caps);
        bar->SetBarTexture(&narrow, 0);
        Frame();
        EXPECT_FLOAT_EQ(UVRight(bar, 0) - UVLeft(bar, 0), c.capSpan);
        EXPECT_FLOAT_EQ(UVRight(bar, 1) - UVLeft(bar, 1), c.middleSpan);
        EXPECT_FLOAT_EQ(UVRight(bar, 2) - UVLeft(bar, 2), c.capSpan);
    }
}

TEST_F(GuiBarView, CapWidthsFollowTheContentScaleAndTheDevice) {
    struct Case {
        int device;
        float contentScale;
        bool scaleX;
        float cap;  // screen width of an 8-pixel cap
    };
    // The cap doubles from content scale 3 on device 1 but already from scale 2 on device 2, and
    // scale 3 does not enlarge it further. Without scaling in x it keeps its 8 pixels.
    const Case cases[] = {
        {1, 1.0f, true, 8.0f},  {1, 2.0f, true, 8.0f},  {1, 3.0f, true, 16.0f}, {2, 1.0f, true, 8.0f},
        {2, 2.0f, true, 16.0f}, {2, 3.0f, true, 16.0f}, {2, 2.0f, false, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << " scale " << c.contentScale << " x " << c.scaleX);
        // Device and content scale are set before the bar is spawned, so each case builds its bar
        // under its own settings.
        m_Engine->GetConfig().m_DeviceType = c.device;
        SetContentScale(c.contentScale);
        GUIBarView* bar = SpawnBar(200, 10, 8, 8);
        ASSERT_NE(bar, nullptr);
        bar->SetBarSizeScaled(c.scaleX, true, 200, 10);
        Frame();
        EXPECT_FLOAT_EQ(PartRight(bar, 0) - PartLeft(bar, 0), c.cap);
        EXPECT_FLOAT_EQ(PartRight(bar, 2) - PartLeft(bar, 2), c.cap);
        m_Gui->DestroyObject(bar);
    }
}

TEST_F(GuiBarView, TextureSpansCountImagePixelsOfTheDesign) {
    struct Case {
        uint32_t variant;
        float capSpan;  // of an 8-pixel cap on a 64-pixel image
    };
    // Variants 0 and 2 count a cap pixel as one image pixel, variant 1 as two and variant 3 as
    // four: 8, 16 and 32 of 64 pixels.
    const Case cases[] = {{0, 0.125f}, {2, 0.125f}, {1, 0.25f}, {3, 0.5f}};
    GUIBarView* bar = SpawnBar(100, 10, 8, 8);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        m_Texture.SetVariant(c.variant);
        bar->SetBarTexture(&m_Texture, 0);
        Frame();
        EXPECT_FLOAT_EQ(UVRight(bar, 0) - UVLeft(bar, 0), c.capSpan);
        // With the right cap ending at 1, this shared edge shows that the middle takes what the
        // caps leave, without a gap.
        EXPECT_FLOAT_EQ(UVLeft(bar, 2), UVRight(bar, 1));
        EXPECT_FLOAT_EQ(UVRight(bar, 2), 1.0f);
    }
}

TEST_F(GuiBarView, AnInvalidRegionTakesNoCoordinates) {
    GUIBarView* bar = SpawnBar(100, 10, 8, 8);
    ASSERT_NE(bar, nullptr);
    LogCapture log;
    bar->SetBarTexture(&m_Texture, -1);
    Frame();
    // Has to be checked before index 5 is tried, because both calls write to the same log capture.
    // A negative index is passed over silently; one past the last region is reported.
    EXPECT_FALSE(log.Contains("too large"));
    bar->SetBarTexture(&m_Texture, 5);
    Frame();
    EXPECT_TRUE(log.Contains("GetTexCoordsForReg() RegIndex 5 too large"));
    for (int i = 0; i < GUIBarView::VERTEX_COUNT * 2; ++i)
        EXPECT_FLOAT_EQ(bar->GetBarUVs()[i], 0.0f);
}

TEST_F(GuiBarView, DrawsEighteenTrianglesWithTheBarColour) {
    GUIBarView* bar = SpawnBar(100, 10, 8, 8);
    ASSERT_NE(bar, nullptr);
    bar->SetBarTexture(&m_Texture, 0);
    const float green[4] = {0, 1, 0, 0.5f};
    bar->SetBarColor(green);
    Frame();
    DrawFrame();
    // The three parts go out in a single draw whose count is in vertices.
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);  // the view's own quad is transparent
    EXPECT_EQ(m_Engine->m_Draws[0].m_Primitive, 1);
    EXPECT_EQ(m_Engine->m_Draws[0].m_Count, GUIBarView::VERTEX_COUNT);
    EXPECT_FLOAT_EQ(m_Engine->m_Draws[0].m_Color[1], 1.0f);
    EXPECT_FLOAT_EQ(m_Engine->m_Draws[0].m_Color[3], 0.5f);
    const float clear[4] = {0, 1, 0, 0};
    // The colour alone decides this: with an alpha of 0 the bar issues no draw, even though its
    // geometry and texture are unchanged.
    bar->SetBarColor(clear);
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
}

TEST_F(GuiBarView, XmlKeys) {
    auto* texture = new DataTexture();
    texture->SetFileName("bars.png");
    gui_texture_sizes(*texture, 64, 32, 1, 1);
    // Two regions one above the other make index 1 in the XML valid and leave each region the full
    // 64 pixels of width. The XML names the texture without its file extension, and it is stored
    // before the spawn so that the name can be found.
    texture->SetRegionGrid(1, 2);
    m_Engine->StoreData(texture);
    const std::string xml = R"(
<GUIObject GUIType="GUIBarView" layer="2">
  <ID>Bar</ID><position>100,100</position><barSize>50,10</barSize><barCenter>0,0</barCenter>
  <barColor>1,0,0,1</barColor><barTexture>bars,1</barTexture><barWidths>4,6</barWidths>
</GUIObject>
<GUIObject GUIType="GUIBarView" layer="2"><ID>Short</ID><barWidths>4</barWidths></GUIObject>)";
    LogCapture log;
    // The second object gives one cap width where two are needed; that logs the message once, yet
    // the object still counts as spawned.
    ASSERT_EQ(m_Gui->SpawnFromXMLText(xml.c_str(), xml.size()), 2);
    EXPECT_EQ(log.Count("Not enough values for texture parts!"), 1);
    GUIBarView* bar = nullptr;
    // Spawning returns a count and not the objects, so the bar is looked up by its ID among the
    // slots of layer 2, skipping empty ones.
    for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(2); ++slot)
        if (GUIObject* o = m_Gui->GetObject(slot, 2))
            if (strcmp(o->GetId(), "Bar") == 0)
                bar = GUIBarView::FromObject(o);
    ASSERT_NE(bar, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(bar->GetBarColor()[1], 0.0f);
    // A barCenter of 0,0 makes the position the left edge, so the bar runs from 100 to 150. Its
    // unequal caps take 100 to 104 and 144 to 150, which would expose swapped widths.
    EXPECT_FLOAT_EQ(PartLeft(bar, 0), 100.0f);
    EXPECT_FLOAT_EQ(PartRight(bar, 0), 104.0f);
    EXPECT_FLOAT_EQ(PartLeft(bar, 2), 144.0f);
    EXPECT_FLOAT_EQ(PartRight(bar, 2), 150.0f);
    EXPECT_FLOAT_EQ(UVRight(bar, 0) - UVLeft(bar, 0), 4.0f / 64.0f);
}
