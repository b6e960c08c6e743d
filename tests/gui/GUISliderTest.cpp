// The slider: its value from the first finger's x along the track, clamped at the ends, 1 for
// a track without width, event 70 at each change, the middle cut at the value and what it
// draws.
#include "gui/GUISlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/TouchScript.h"

namespace {

// A 200 x 20 slider around (300, 200) whose back and middle are the two halves of one
// texture: its track runs from x 200 to 400.
class GuiSlider : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        gui_texture_sizes(m_Texture, 64, 64, 1, 1);
        // Two regions side by side: region 0 covers u from 0 to 0.5 and region 1 covers 0.5 to 1.
        m_Texture.SetRegionGrid(2, 1);
        m_Slider = Make(true);
    }
    // Without a middle texture the slider has no track to measure. The y lets a second slider
    // stand clear of the one made in SetUp().
    GUISlider* Make(bool withMiddle, float y = 200) {
        GUISlider* slider = GUISlider::FromObject(m_Gui->SpawnObject(GUITYPE_SLIDER, 0));
        slider->SetSize(200, 20);
        slider->SetPositionXY(300, y);
        slider->SetTexture(&m_Texture, 0, false, true);
        if (withMiddle)
            slider->SetMiddleTexture(&m_Texture, 1);
        // One update lays the slider out, so that its track ends are known before the first touch.
        Frame();
        return slider;
    }

    DataTexture m_Texture;
    GUISlider* m_Slider = nullptr;
};

}  // namespace

TEST_F(GuiSlider, TheTrackIsTheUncutMiddleAndTheMiddleIsCutAtTheValue) {
    EXPECT_TRUE(m_Slider->HasFlags(GUI_FLAG_CAN_COLLIDE));
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 1.0f);
    const float* ends = m_Slider->GetTrackEnds();
    EXPECT_FLOAT_EQ(ends[0], 200.0f);
    EXPECT_FLOAT_EQ(ends[2], 400.0f);
    EXPECT_FLOAT_EQ(ends[1], 190.0f);
    // (250 - 200) / (400 - 200) = 0.25. The y of 0 lies far off the track and plays no part.
    m_Slider->SetValueFromPoint(MthVector2{250, 0});
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 0.25f);
    // The middle is rebuilt at the update, not when the value is set.
    Frame();
    // Four corners as x, y pairs: entries 0 and 4 are the left x, 2 and 6 the right x. Only the
    // right side moves with the value.
    const float* middle = m_Slider->GetMiddleVerts();
    EXPECT_FLOAT_EQ(middle[0], 200.0f);
    EXPECT_FLOAT_EQ(middle[2], 250.0f);
    EXPECT_FLOAT_EQ(middle[4], 200.0f);
    EXPECT_FLOAT_EQ(middle[6], 250.0f);
    // The second half of the texture, cut at a quarter of its width.
    const float* uvs = m_Slider->GetMiddleUVs();
    EXPECT_FLOAT_EQ(uvs[0], 0.5f);
    EXPECT_FLOAT_EQ(uvs[2], 0.625f);
    EXPECT_FLOAT_EQ(uvs[6], 0.625f);
    // No front texture: no front geometry.
    EXPECT_FLOAT_EQ(m_Slider->GetFrontVerts()[2], 0.0f);
}

TEST_F(GuiSlider, TheFirstFingerSetsTheValueClampedToTheTrack) {
    struct Case {
        const char* what;
        std::vector<TouchStep> steps;
        float value;
        int events;
    };
    // The value is (x - 200) / 200, so 350 gives 0.75, while 150 and 480 are clamped to 0 and 1.
    // The slider is shared by all cases and keeps its value: the second starts at 0.75, touches at
    // 0.75 again and still expects an event for it. Events thus count the first finger's touches
    // and moves, not differences in value. The tap begins and ends within one frame and must still
    // count.
    const Case cases[] = {
        {"a touch at three quarters", {touch_begin(0, 350, 200), touch_frame()}, 0.75f, 1},
        {"dragged left of the track",
         {touch_begin(0, 350, 200), touch_frame(), touch_move(0, 150, 200), touch_frame()},
         0.0f,
         2},
        {"dragged right of the track",
         {touch_begin(0, 350, 200), touch_frame(), touch_move(0, 480, 230), touch_frame()},
         1.0f,
         2},
        {"a second finger is ignored",
         {touch_begin(0, 250, 200), touch_frame(), touch_begin(1, 390, 200), touch_frame(), touch_move(1, 380, 200),
          touch_frame()},
         0.25f,
         1},
        {"the first finger still moves it",
         {touch_begin(0, 250, 200), touch_frame(), touch_begin(1, 390, 200), touch_frame(), touch_move(0, 300, 200),
          touch_frame()},
         0.5f,
         2},
        {"a one-frame tap", {touch_begin(0, 220, 200), touch_end(0), touch_frame()}, 0.1f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchScript script(m_Engine.get());
        script.Run(c.steps);
        EXPECT_FLOAT_EQ(m_Slider->GetValue(), c.value);
        std::vector<int> sliderEvents;
        for (int type : script.Types(m_Slider))
            if (type == GUI_EVENT_SLIDER)
                sliderEvents.push_back(type);
        EXPECT_EQ(static_cast<int>(sliderEvents.size()), c.events);
        // Lifts both fingers whatever the case left down, so that the next case starts with no
        // touch held by the slider.
        script.Run({touch_end(0), touch_end(1), touch_frame()});
        EXPECT_EQ(m_Slider->GetSliderTouch(), -1);
    }
}

TEST_F(GuiSlider, ATrackWithoutWidthKeepsTheValueOne) {
    GUISlider* plain = Make(false, 400);
    TouchScript script(m_Engine.get());
    // With no width there is nothing to divide by, so both touches give 1. They still raise event
    // 70 twice, once for the touch and once for the move.
    script.Run({touch_begin(0, 250, 400), touch_frame(), touch_move(0, 210, 400), touch_frame()});
    EXPECT_FLOAT_EQ(plain->GetValue(), 1.0f);
    EXPECT_EQ(script.Types(plain), (std::vector<int>{21, 23, 70, 70}));
}

TEST_F(GuiSlider, DrawsTheBackThenTheMiddleAndFrontStrips) {
    m_Slider->SetFrontTexture(&m_Texture, 0);
    // A value of 0.5 ends the middle at x 300 while the front runs on to 400, which tells the two
    // strips apart.
    m_Slider->SetValueFromPoint(MthVector2{300, 0});
    m_Slider->SetColor(1, 1, 1, 0.5f);
    Frame();
    DrawFrame();
    // An assertion, because the checks below index the second and third draw.
    ASSERT_EQ(m_Engine->m_Draws.size(), 3u);
    const DrawRecord& middle = m_Engine->m_Draws[1];
    EXPECT_EQ(middle.m_Primitive, 0);
    EXPECT_EQ(middle.m_Count, 4);
    EXPECT_EQ(middle.m_Texture, &m_Texture);
    EXPECT_FLOAT_EQ(middle.m_Color[3], 0.5f);
    EXPECT_FLOAT_EQ(middle.Vertex(1, 0), 300.0f);
    EXPECT_FLOAT_EQ(m_Engine->m_Draws[2].Vertex(1, 0), 400.0f);  // the front is not cut
}
