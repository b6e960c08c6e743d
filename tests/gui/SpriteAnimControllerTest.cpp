// Frame animation: region sequences, timing, loops, direction and the refused definitions.
#include "gui/SpriteAnimController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/GameObject.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// Builds a definition from inclusive first and last regions and a frame time in seconds. The name
// is cut to its buffer and always terminated, and it is the "Test" that the refusal messages
// quote.
HXAnimDefinition definition(int start, int end, float duration, int type, int loops, bool reset = false) {
    HXAnimDefinition d;
    d.m_StartRegion = start;
    d.m_EndRegion = end;
    d.m_FrameDuration = duration;
    d.m_PlaybackType = type;
    d.m_LoopCount = loops;
    d.m_ResetOnFinish = reset ? 1 : 0;
    snprintf(d.m_Name, sizeof d.m_Name, "%s", "Test");
    return d;
}

// A sprite over eight regions in a row, so that each frame shows a region of its own.
class GuiSpriteAnim : public GuiEngineTest {
protected:
    // A 128 by 16 texture cut 8 by 1 gives regions 0 to 7. No animation set is attached: the
    // controller is there without one, and most tests hand it definitions directly.
    void SetUp() override {
        GuiEngineTest::SetUp();
        gui_texture_sizes(m_Texture, 128, 16, 1, 1);
        m_Texture.SetRegionGrid(8, 1);
        m_Sprite.SetTexture(&m_Texture);
    }
    SpriteAnimController& Anim() { return *m_Sprite.GetSpriteAnimController(); }

    // Declared before the sprite that points to it, so it is destroyed after the sprite.
    DataTexture m_Texture;
    GameObjectSprite m_Sprite;
};

}  // namespace

TEST_F(GuiSpriteAnim, FrameSequences) {
    // What must hold after one Update of dt at the given speed: the region on show and whether the
    // animation still plays.
    struct Step {
        float dt;
        int region;
        bool playing;
        float speed = 1.0f;
    };
    struct Case {
        const char* what;
        HXAnimDefinition def;
        std::vector<Step> steps;
    };
    // A frame advances only when more than its duration has gathered, and the rest carries over:
    // 0.35 s is three steps with 0.05 s left. Many cases open with a half frame so that rounding
    // cannot tip a later 0.1 s step. Loop counts 0 and 1 both give a single pass. At speed -1 the
    // gathered time runs down: 0.05 - 0.2 = -0.15 s is one frame back with -0.05 s left, so region
    // 2 becomes 1.
    const Case cases[] = {
        {"normal: frame 3 at 0.35 s, stops once more than a frame has gathered on it",
         definition(0, 3, 0.1f, ANIM_PLAYBACK_NORMAL, 1),
         {{0.35f, 3, true}, {0.04f, 3, true}, {0.02f, 3, false}, {1.0f, 3, false}}},
        {"an exact frame duration does not advance",
         definition(0, 3, 0.1f, ANIM_PLAYBACK_NORMAL, 1),
         {{0.1f, 0, true}, {0.1f, 1, true}, {0.1f, 2, true}}},
        {"ping-pong 0 1 2 3 2 1, endless",
         definition(0, 3, 0.1f, ANIM_PLAYBACK_PINGPONG, -1),
         {{0.05f, 0, true},
          {0.1f, 1, true},
          {0.1f, 2, true},
          {0.1f, 3, true},
          {0.1f, 2, true},
          {0.1f, 1, true},
          {0.1f, 0, true},
          {0.1f, 1, true}}},
        {"reverse ends on its last frame",
         definition(2, 5, 0.1f, ANIM_PLAYBACK_REVERSE, 0),
         {{0.05f, 5, true}, {0.1f, 4, true}, {0.1f, 3, true}, {0.1f, 2, true}, {0.1f, 2, false}}},
        {"three passes",
         definition(4, 5, 0.1f, ANIM_PLAYBACK_NORMAL, 3),
         {{0.05f, 4, true},
          {0.1f, 5, true},
          {0.1f, 4, true},
          {0.1f, 5, true},
          {0.1f, 4, true},
          {0.1f, 5, true},
          {0.1f, 5, false}}},
        {"endless loop", definition(0, 1, 0.1f, ANIM_PLAYBACK_NORMAL, -1), {{10.05f, 0, true}, {0.1f, 1, true}}},
        {"reset on finish shows the first frame",
         definition(1, 3, 0.1f, ANIM_PLAYBACK_NORMAL, 1, true),
         {{0.25f, 3, true}, {0.1f, 1, false}}},
        {"speed -1 steps back to frame 0 and stops there",
         definition(0, 3, 0.1f, ANIM_PLAYBACK_NORMAL, 1),
         {{0.25f, 2, true}, {0.2f, 1, true, -1}, {0.1f, 0, true, -1}, {0.1f, 0, false, -1}}},
        {"speed -1 from the start stops at once",
         definition(3, 6, 0.1f, ANIM_PLAYBACK_NORMAL, 3),
         {{0.15f, 3, false, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The controller is shared by the cases, and one before may have left it at speed -1.
        Anim().SetSpeed(1.0f);
        Anim().Play(&c.def, false);
        // Play shows the first frame itself, without waiting for an update.
        EXPECT_EQ(m_Sprite.GetDisplayedRegion(), Anim().GetRegionFromFrameID());
        int n = 0;
        for (const Step& s : c.steps) {
            Anim().SetSpeed(s.speed);
            // True even once the animation has stopped: false is kept for asking for the sprite's
            // removal, which Play's second argument turned down here.
            EXPECT_TRUE(Anim().Update(s.dt));
            EXPECT_EQ(m_Sprite.GetDisplayedRegion(), s.region) << "step " << n;
            EXPECT_EQ(Anim().IsPlaying(), s.playing) << "step " << n;
            ++n;
        }
    }
}

TEST_F(GuiSpriteAnim, FrameCountsPerPlaybackType) {
    LogCapture log;
    struct Case {
        int type;
        int frames;
    };
    // Regions 2 to 5 are four frames. Ping-pong shows both end regions once per pass, 2 3 4 5 4 3,
    // so it has 2 * 4 - 2 = 6. An unknown type is logged but still accepted, with one frame.
    const Case cases[] = {{ANIM_PLAYBACK_NORMAL, 4}, {ANIM_PLAYBACK_REVERSE, 4}, {ANIM_PLAYBACK_PINGPONG, 6}, {7, 1}};
    for (const Case& c : cases) {
        const HXAnimDefinition d = definition(2, 5, 0.1f, c.type, 1);
        Anim().Play(&d, false);
        EXPECT_EQ(Anim().GetFrameCount(), c.frames) << c.type;
    }
    EXPECT_EQ(log.Count("SpriteAnimController::Play: Unhandled playback type!"), 1);
    EXPECT_EQ(log.Count("SpriteAnimController::GetRegionFromFrameID: Unhandled playback type!"), 1);
    // The last case played is the unknown type, whose frame falls back to region 0 rather than the
    // start region 2.
    EXPECT_EQ(m_Sprite.GetDisplayedRegion(), 0);
}

// Definitions come from files: those whose frame loop could never end are refused and the
// animation that plays goes on.
TEST_F(GuiSpriteAnim, DefinitionsThatCannotStepAreRefused) {
    const HXAnimDefinition running = definition(0, 3, 0.1f, ANIM_PLAYBACK_NORMAL, -1);
    struct Case {
        const char* what;
        HXAnimDefinition def;
    };
    // A duration that is not a number compares false with everything, so a check for values at or
    // below zero alone would let it through. Each definition starts at region 4 or 6, which tells
    // it apart from the running one's 0.
    const Case cases[] = {
        {"frame duration 0", definition(4, 6, 0.0f, ANIM_PLAYBACK_NORMAL, 1)},
        {"negative frame duration", definition(4, 6, -0.1f, ANIM_PLAYBACK_NORMAL, 1)},
        {"frame duration not a number", definition(4, 6, std::nanf(""), ANIM_PLAYBACK_NORMAL, 1)},
        {"end region below the start", definition(6, 4, 0.1f, ANIM_PLAYBACK_PINGPONG, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts again from frame 0 for each case; 0.15 s then leads to region 1 with 0.05 s left
        // over.
        Anim().Play(&running, false);
        Anim().Update(0.15f);
        LogCapture log;
        // Removal is asked for along with the bad definition. A refusal must drop that request
        // too, or the running animation would inherit it.
        Anim().Play(&c.def, true);
        EXPECT_EQ(log.Count("SpriteAnimController::Play: Bad anim Test refused"), 1);
        EXPECT_TRUE(Anim().IsPlaying());
        EXPECT_EQ(Anim().GetDefinition().m_StartRegion, 0);
        EXPECT_EQ(m_Sprite.GetDisplayedRegion(), 1);
        // The left-over 0.05 s survived the refusal: with 0.1 s more it passes one frame duration,
        // and region 2 follows.
        EXPECT_TRUE(Anim().Update(0.1f));  // still the running one, and no removal asked for
        EXPECT_EQ(m_Sprite.GetDisplayedRegion(), 2);
    }
    Anim().Play(nullptr, true);  // ignored
    EXPECT_EQ(Anim().GetDefinition().m_StartRegion, 0);
}

TEST_F(GuiSpriteAnim, AFrameTimeTooSmallToCountStillEndsTheUpdate) {
    // The duration is positive, so the definition is accepted, but 1.0 - 1e-30 is still 1.0 in a
    // float: a loop taking off one frame at a time would never get smaller. Endless looping means
    // that the loop count cannot end it either. Which frame it lands on is left open.
    const HXAnimDefinition tiny = definition(0, 3, 1e-30f, ANIM_PLAYBACK_NORMAL, -1);
    Anim().Play(&tiny, false);
    EXPECT_TRUE(Anim().Update(1.0f));
    EXPECT_TRUE(Anim().IsPlaying());
}

TEST_F(GuiSpriteAnim, ByNameFromASetAndRemovalWhenDone) {
    const std::string text = anim_set({
        R"(<HXAnimDefinition Name="Blink" StartRegion="1" EndRegion="2" FrameDuration="0.1" PlaybackType="Normal" LoopCount="1"/>)",
    });
    DataAnimSet set;
    ASSERT_TRUE(set.LoadFromMemory(text.c_str(), text.size()));
    LogCapture log;
    // The fixture's sprite has no set to look the name up in, so Play receives no definition.
    Anim().PlayByName("Blink", false);
    EXPECT_EQ(log.Count("SpriteAnimController::Play: Anim Data is NULL"), 1);
    EXPECT_FALSE(Anim().IsPlaying());

    // This sprite belongs to the engine's world layer 3, so its removal can be seen in that
    // layer's object count.
    GameObjectSprite* sprite = m_Engine->CreateSpriteObject(GAMEOBJECT_TYPE_WORLD, &m_Texture, 3, 0);
    ASSERT_NE(sprite, nullptr);
    sprite->SetSpriteAnimSet(&set);
    sprite->PlaySpriteAnim("Missing", false, true);  // the set lacks it: nothing starts
    EXPECT_FALSE(sprite->GetSpriteAnimController()->IsPlaying());
    sprite->PlaySpriteAnim("Blink", true, true);
    EXPECT_EQ(sprite->GetDisplayedRegion(), 1);
    EXPECT_TRUE(sprite->Update(0.15f));
    EXPECT_EQ(sprite->GetDisplayedRegion(), 2);
    EXPECT_EQ(m_Engine->World(3)->GetCount(), 1);
    // 0.05 s left over plus 0.1 s passes the last frame. The sprite has left its layer by the time
    // Update returns, so the pointer is not used after this.
    EXPECT_FALSE(sprite->Update(0.1f));  // the end asks for the sprite's removal
    EXPECT_EQ(m_Engine->World(3)->GetCount(), 0);
}

TEST_F(GuiSpriteAnim, FramesOutsideTheAnimationGiveRegionZero) {
    // A ping-pong over one region has no frames to step through.
    const HXAnimDefinition single = definition(5, 5, 0.1f, ANIM_PLAYBACK_PINGPONG, 1);
    LogCapture log;
    Anim().Play(&single, false);
    // The ping-pong count for one region is 2 * 1 - 2 = 0, so even frame 0 is out of range and
    // region 0 is given instead of 5.
    EXPECT_EQ(Anim().GetFrameCount(), 0);
    EXPECT_EQ(Anim().GetRegionFromFrameID(), 0);
    // At least once, since both Play and the direct call above ask for the region of frame 0.
    EXPECT_GE(log.Count("SpriteAnimController::GetRegionFromFrameID: FrameID 0 bad for anim with 0 frames"), 1);
    // With no frames to step through, the animation must still come to its end instead of staying
    // in play.
    EXPECT_TRUE(Anim().Update(0.25f));
    EXPECT_FALSE(Anim().IsPlaying());
}
