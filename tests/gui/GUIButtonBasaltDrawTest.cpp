// The object button over a recording game content: the preview styles' rectangles, the
// entry's own image at its natural size (frame index modulo the image count, centred), an
// entry without images, the preview look, and the clock that follows the HUD frame time.
#include "gui/GUIButtonBasaltDraw.h"

#include <gtest/gtest.h>

#include "gui/GUIManager.h"
#include "tests/gui/GuiContentRecorder.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A 48 x 48 button with its lower-left corner at (10, 10) layout units, UI scale 2.
class GuiObjectButton : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        SetContentScale(2);
        m_Gui->RegisterObjectType(GUITYPE_BUTTON_BASALT_DRAW, "GUIButtonBasaltDraw", &GUIButtonBasaltDraw::Create);
        m_Gui->SetGameContent(&m_Content);
        m_Button = GUIButtonBasaltDraw::FromObject(m_Gui->SpawnObject(GUITYPE_BUTTON_BASALT_DRAW, 1));
        ASSERT_NE(m_Button, nullptr);
        m_Button->SetSize(48, 48);
        // The position is the button's centre: 34 - 48 / 2 = 10, and times the UI scale 2 that
        // gives the corner at 20 in the expected rectangles.
        m_Button->SetPositionXY(34, 34);
        // Images 1 and 2 get different sizes, so an expected width and height also tell which
        // image was drawn.
        m_Entry.m_Count = 3;
        m_Entry.m_Width[2] = 40;
        m_Entry.m_Height[2] = 30;
        m_Entry.m_Width[1] = 13;
        m_Entry.m_Height[1] = 7;
    }
    // The draw call of one frame, or null.
    const ContentCall* DrawCall() {
        // The frame step runs first and its calls are dropped, so only the draw pass is left to
        // inspect. A result from an earlier DrawCall is not to be used after this clear.
        Frame();
        m_Content.m_Calls.clear();
        DrawFrame();
        return m_Content.Find("DrawObjectButtonImage");
    }
    static void ExpectRect(const ContentCall* call, double x, double y, double w, double h) {
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->m_Args.size(), 7u);
        EXPECT_NEAR(call->m_Args[3], x, 1e-4);
        EXPECT_NEAR(call->m_Args[4], y, 1e-4);
        EXPECT_NEAR(call->m_Args[5], w, 1e-4);
        EXPECT_NEAR(call->m_Args[6], h, 1e-4);
    }

    GuiContentRecorder m_Content;
    RecordedEntry m_Entry;
    GUIButtonBasaltDraw* m_Button = nullptr;
};

}  // namespace

TEST_F(GuiObjectButton, PreviewStylesFillTheButton) {
    m_Button->SetObject(&m_Entry, true);
    // Style 9 expects the same rectangle as 0 and 2: a number without a layout of its own falls
    // back to the full 144, which is the 96-pixel button times 1.5.
    const struct {
        int32_t m_Style;
        double m_X, m_Y, m_W, m_H;
    } cases[] = {
        {3, 22, 22, 120, 120}, {1, 20, 22, 124, 108.5}, {4, 23, 24, 118, 105.875},
        {0, 20, 20, 144, 144}, {2, 20, 20, 144, 144},   {9, 20, 20, 144, 144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Style);
        m_Button->SetLayoutStyle(c.m_Style);
        ExpectRect(DrawCall(), c.m_X, c.m_Y, c.m_W, c.m_H);
    }
    // Each DrawCall clears the recorder, so these are the last style's calls alone: background and
    // alpha have to be set before the image is drawn.
    EXPECT_EQ(m_Content.Names(), "SetPreviewBackgroundColour SetPreviewAlpha DrawObjectButtonImage");
}

TEST_F(GuiObjectButton, OwnImageAtItsNaturalSizeCentredAcross) {
    m_Button->SetObject(&m_Entry, false);
    m_Button->SetFrameIndex(5);  // image 2 of 3
    // Across: left edge 20, plus half of the 96-pixel button, minus half of the 40-pixel image,
    // gives 48. The image stands on the lower edge at 20.
    ExpectRect(DrawCall(), 20 + 48 - 20, 20, 40, 30);
    // Style 2 keeps x at 48 and lifts the image by 8, from 20 to 28.
    m_Button->SetLayoutStyle(2);
    ExpectRect(DrawCall(), 48, 28, 40, 30);
    // Half the image times the UI scale: its own size here; centred on the half pixel.
    m_Button->SetFrameIndex(1);
    m_Button->SetLayoutStyle(0);
    ExpectRect(DrawCall(), 20 + 48 - 6.5, 20, 13, 7);
}

TEST_F(GuiObjectButton, NothingWithoutAnEntryOrImages) {
    EXPECT_EQ(DrawCall(), nullptr);
    EXPECT_TRUE(m_Content.m_Calls.empty());
    RecordedEntry empty;
    m_Button->SetObject(&empty, false);
    EXPECT_EQ(DrawCall(), nullptr);
    m_Button->SetObject(&m_Entry, false);
    // In C++ -1 % 3 is -1, not 2, so a negative index has no image to wrap to and must draw
    // nothing.
    m_Button->SetFrameIndex(-1);
    EXPECT_EQ(DrawCall(), nullptr);
}

TEST_F(GuiObjectButton, ThePreviewLookTakesTheMasterAlpha) {
    m_Button->SetObject(&m_Entry, true);
    m_Button->SetMasterAlpha(0.5f);
    ASSERT_NE(DrawCall(), nullptr);
    ASSERT_NE(m_Content.Find("SetPreviewAlpha"), nullptr);
    // 0.5 * 255 is 127.5, cut to 127 and not rounded up to 128.
    EXPECT_EQ(m_Content.Find("SetPreviewAlpha")->m_Args[0], 127);
    EXPECT_EQ(m_Content.Find("SetPreviewBackgroundColour")->m_Args[0], 0);
}

TEST_F(GuiObjectButton, TheClockAdvancesAtMostAFrameStepAndResetsWhenOff) {
    // 0.1 is above the largest step of 0.05, so three animated frames give 0.15, not 0.3.
    m_Content.m_FrameTime = 0.1f;
    Frame();
    EXPECT_FLOAT_EQ(m_Button->GetAnimTime(), 0.0f);
    m_Button->SetAnimate(true);
    for (int i = 1; i <= 3; ++i) {
        Frame();
        EXPECT_NEAR(m_Button->GetAnimTime(), 0.05 * i, 1e-6);
    }
    m_Content.m_FrameTime = 0.02f;
    Frame();
    EXPECT_NEAR(m_Button->GetAnimTime(), 0.17, 1e-6);
    m_Button->SetObject(&m_Entry, true);
    // DrawCall runs one more frame, so the clock goes from 0.17 to 0.19 before the draw reads it.
    const ContentCall* call = DrawCall();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->m_Args[0], 1);
    EXPECT_NEAR(call->m_Args[2], 0.19, 1e-6);
    m_Button->SetAnimate(false);
    Frame();
    EXPECT_FLOAT_EQ(m_Button->GetAnimTime(), 0.0f);
}

TEST_F(GuiObjectButton, CastOfAnotherKindLogs) {
    GUIObject* view = m_Gui->SpawnObject(GUITYPE_VIEW, 1);
    LogCapture log;
    EXPECT_EQ(GUIButtonBasaltDraw::FromObject(view), nullptr);
    EXPECT_TRUE(log.Contains("GUIButtonBasaltDraw: Can't convert from GUIObject!"));
    EXPECT_EQ(GUIButtonBasaltDraw::FromObject(m_Button), m_Button);
}
