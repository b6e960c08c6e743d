// Tweened animation: easing, tracks and delays, passes and loops, the captured base and the
// composed outputs.
#include "gui/ObjectAnimController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gui/GUIObject.h"
#include "gui/GameObject.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// A quarter turn in radians. It takes (1, 0) to (0, 1), which makes a wrong order of scale and
// rotation visible in the composed transform.
constexpr float HALF_PI = 1.57079633f;

// A widget standing where the layout put it, with a master alpha of its own.
struct PlacedWidget : GUIObject {
    // The master alpha of 0.5 differs from a full alpha of 1, so a controller that started from a
    // default instead of reading the widget would be noticed.
    PlacedWidget() : GUIObject(GUITYPE_VIEW) { m_MasterAlpha = 0.5f; }
    // The fixed answer (7, 8) stands for the layout's result and ignores SetPosition, so a test
    // can tell which of the two positions the controller took as its base.
    void GetPosition(MthVector2* out) const override {
        if (out != nullptr)
            *out = MthVector2{7.0f, 8.0f};
    }
};

// The set is handed to the sprite while still empty, and each test fills it afterwards. This works
// because the controller looks into the set itself when Play is called, not into a copy. Within
// the set, order matters: AddAnim, then SetCurrentLayer, then AddState, and the value setters that
// follow fill the state added last.
class GuiObjectAnim : public GuiEngineTest {
protected:
    void SetUp() override {
        GuiEngineTest::SetUp();
        m_Sprite.SetObjectAnimSet(&m_Set);
    }
    // Dereferences without a check: a sprite has an object animation controller only once it was
    // given a set, which SetUp does.
    ObjectAnimController& Anim() { return *m_Sprite.GetObjectAnimController(); }
    // Elements 9 and 10 of the output matrix are the x and y translation, base position included.
    float X() { return Anim().GetTransformOutput().m[9]; }

    // Declared before the sprite, so it is destroyed after it and the sprite's pointer to it stays
    // valid throughout.
    DataObjectAnimSet m_Set;
    GameObjectSprite m_Sprite;
};

}  // namespace

TEST_F(GuiObjectAnim, EaseOfEachTypeAtStartMiddleEndAndWithoutDuration) {
    // Half way, ease-in has covered 0.5 * 0.5 = 0.25 of the change, 2 + 4 * 0.25 = 3, and ease-out
    // 0.75 of it, 2 + 4 * 0.75 = 5. The unknown type 9 gives the linear result.
    struct Case {
        int type;
        float atHalf;
    };
    // From 2 by 4 over 1 s.
    const Case cases[] = {
        {TWEEN_LINEAR, 4.0f}, {TWEEN_EASE_IN, 3.0f}, {TWEEN_EASE_OUT, 5.0f}, {TWEEN_EASE_IN_OUT, 4.0f}, {9, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_FLOAT_EQ(ObjectAnimController::Ease(c.type, 0.0f, 1.0f, 2.0f, 4.0f), 2.0f);
        EXPECT_FLOAT_EQ(ObjectAnimController::Ease(c.type, 0.5f, 1.0f, 2.0f, 4.0f), c.atHalf);
        EXPECT_FLOAT_EQ(ObjectAnimController::Ease(c.type, 1.0f, 1.0f, 2.0f, 4.0f), 6.0f);
        // With no duration the end value comes back at once, 2 + 4 = 6, rather than a division by
        // zero.
        EXPECT_FLOAT_EQ(ObjectAnimController::Ease(c.type, 0.5f, 0.0f, 2.0f, 4.0f), 6.0f);
    }
    // The two halves of ease-in-out meet smoothly.
    EXPECT_FLOAT_EQ(ObjectAnimController::Ease(TWEEN_EASE_IN_OUT, 0.25f, 1.0f, 0.0f, 1.0f), 0.125f);
    // The second half mirrors the first: 1 - 2 * 0.25 * 0.25 = 0.875, against 2 * 0.25 * 0.25 =
    // 0.125 a quarter of the way in.
    EXPECT_FLOAT_EQ(ObjectAnimController::Ease(TWEEN_EASE_IN_OUT, 0.75f, 1.0f, 0.0f, 1.0f), 0.875f);
}

TEST_F(GuiObjectAnim, OneStateLayerAppliesOnceAndIsDoneAtOnce) {
    m_Set.AddAnim("Pop", 0);
    m_Set.SetCurrentLayer(2);
    // The only state has no successor to tween towards, so its 0.3 s does not hold the animation
    // up: the first update applies the state and ends.
    m_Set.AddState(TWEEN_LINEAR, 0.3f);
    m_Set.SetPosition(3, 4);
    m_Set.SetScale(2, 2);
    m_Set.SetColor(0.5f, 0.5f, 0.5f, 0.5f);
    m_Sprite.SetPosition(10, 20, 0);
    LogCapture log;
    Anim().Play("Pop");
    EXPECT_TRUE(Anim().IsPlaying());
    // The update that finishes still returns true, because it produced an output to apply. Only
    // the next one, with nothing left to do, returns false.
    EXPECT_TRUE(Anim().Update(0.1f));
    EXPECT_FALSE(Anim().IsPlaying());
    EXPECT_TRUE(Anim().HasTransformOutput());
    EXPECT_FALSE(Anim().HasColorOutput());  // only position, scale and rotation
    EXPECT_FLOAT_EQ(Anim().GetTransformOutput().m[0], 2.0f);
    // The state's position is an offset from where the sprite stood at Play: 10 + 3 = 13, and 20 +
    // 4 = 24 for y.
    EXPECT_FLOAT_EQ(X(), 13.0f);
    EXPECT_FLOAT_EQ(Anim().GetTransformOutput().m[10], 24.0f);
    EXPECT_FALSE(Anim().Update(0.1f));
    EXPECT_EQ(log.Count("ObjectAnimController"), 0);
    EXPECT_EQ(log.Count("HXObjectAnim"), 0);
}

TEST_F(GuiObjectAnim, FirstStateTimeDelaysItsTrack) {
    m_Set.AddAnim("Slide", 0);
    m_Set.SetCurrentLayer(0);
    m_Set.AddState(TWEEN_LINEAR, 0.5f);  // the delay
    m_Set.SetPosition(0, 0);
    m_Set.AddState(TWEEN_LINEAR, 1.0f);
    m_Set.SetPosition(10, 0);
    m_Set.SetCurrentLayer(1);  // no delay
    m_Set.AddState(TWEEN_LINEAR, 0.0f);
    m_Set.SetAlpha(0.0f);
    m_Set.AddState(TWEEN_LINEAR, 1.0f);
    m_Set.SetAlpha(1.0f);
    Anim().Play("Slide");
    EXPECT_TRUE(Anim().Update(0.25f));  // waiting; the start state is shown
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(Anim().GetAlphaOutput(), 0.25f);
    EXPECT_TRUE(Anim().HasAlphaOutput());
    // The update that uses up the delay passes its whole 0.25 s on to the track as well, so after
    // 0.5 s in all x is at 10 * 0.25 = 2.5, not 0.
    EXPECT_TRUE(Anim().Update(0.25f));  // the delay runs out: the track runs in this update
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_FLOAT_EQ(Anim().GetAlphaOutput(), 0.5f);
    EXPECT_TRUE(Anim().Update(0.5f));
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_FLOAT_EQ(Anim().GetAlphaOutput(), 1.0f);
    // The alpha track has reached its end, but the animation plays until its longest track is
    // through.
    EXPECT_TRUE(Anim().IsPlaying());
    Anim().Update(0.5f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(Anim().IsPlaying());
}

// The loop count is the number of repeats after the first pass, so n loops make n + 1 passes; -1
// repeats without end and is never counted down.
TEST_F(GuiObjectAnim, PassesRepeatWhileLoopsAreLeft) {
    struct Case {
        int loops;
        int passes;  // -1: still playing after many
    };
    const Case cases[] = {{0, 1}, {1, 2}, {3, 4}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        DataObjectAnimSet set;
        set.AddAnim("Pulse", c.loops);
        set.SetCurrentLayer(3);
        set.AddState(TWEEN_LINEAR, 0.0f);
        set.SetScale(1, 1);
        set.AddState(TWEEN_LINEAR, 0.5f);
        set.SetScale(2, 2);
        GameObjectSprite sprite;
        sprite.SetObjectAnimSet(&set);
        sprite.PlayObjectAnim("Pulse");
        ObjectAnimController& anim = *sprite.GetObjectAnimController();
        int updates = 0;
        // The cap ends the endless case. It lies well above the 12 updates that the longest finite
        // case needs (4 passes of 3).
        while (anim.IsPlaying() && updates < 100) {
            anim.Update(0.25f);
            ++updates;
        }
        // A pass ends at the update that takes it past its length: the third of 0.25 s.
        if (c.passes < 0) {
            EXPECT_TRUE(anim.IsPlaying());
            EXPECT_EQ(anim.GetLoopsLeft(), -1);
        } else {
            EXPECT_EQ(updates, 3 * c.passes);
        }
    }
}

// Each update writes its output back to the sprite. If the base were read again from there, the
// offsets would add up, so it has to be captured a single time.
TEST_F(GuiObjectAnim, BaseIsCapturedOnceScaleBeforeRotation) {
    m_Set.AddAnim("Turn", 0);
    m_Set.SetCurrentLayer(0);
    m_Set.AddState(TWEEN_LINEAR, 0.0f);
    m_Set.SetPosition(0, 0);
    m_Set.SetScale(2, 1);
    m_Set.SetRotation(HALF_PI);
    m_Set.AddState(TWEEN_LINEAR, 1.0f);
    m_Set.SetPosition(10, 0);
    m_Sprite.SetPosition(5, 6, 0);
    m_Sprite.PlayObjectAnim("Turn");
    // Four updates reach exactly 1 s, which does not end the pass yet; the fifth goes past it and
    // does.
    for (int i = 0; i < 5; ++i)
        m_Sprite.Update(0.25f);  // applies each output to the sprite
    EXPECT_FALSE(m_Sprite.IsObjectAnimPlaying());
    float position[3];
    m_Sprite.GetPosition(position);
    EXPECT_FLOAT_EQ(position[0], 15.0f);
    EXPECT_FLOAT_EQ(position[1], 6.0f);
    // (1, 0) is scaled to (2, 0), then turned to (0, 2).
    MthVector3 p{1, 0, 0};
    MthMatrix_TransformPoint3(*m_Sprite.GetTransform(), p);
    EXPECT_NEAR(p.x, 15.0f, 1e-5f);
    // y is 6 + 2 = 8. Turned first and scaled after, the point would land at 7. The second state
    // sets only a position, yet the first state's scale and rotation still hold at the end.
    EXPECT_NEAR(p.y, 8.0f, 1e-5f);

    // Played again it starts from the first base, not from where it ended.
    m_Sprite.PlayObjectAnim("Turn");
    // A step of no time applies the first state without moving along the track.
    m_Sprite.Update(0.0f);
    m_Sprite.GetPosition(position);
    EXPECT_FLOAT_EQ(position[0], 5.0f);
    EXPECT_FLOAT_EQ(position[1], 6.0f);
}

TEST_F(GuiObjectAnim, ColourAndAlphaStartFromTheSpriteAndReachIt) {
    m_Set.AddAnim("Tint", 0);
    m_Set.SetCurrentLayer(1);
    m_Set.AddState(TWEEN_LINEAR, 0.0f);
    m_Set.AddState(TWEEN_LINEAR, 1.0f);
    m_Set.SetColor(0, 1, 0, 1);
    m_Set.SetAlpha(0.0f);
    m_Sprite.SetColor(1, 0, 0, 0.8f);
    m_Sprite.PlayObjectAnim("Tint");
    // Before the first update the outputs already hold the sprite's own alpha and colour, so
    // reading them early gives no jump.
    EXPECT_FLOAT_EQ(Anim().GetAlphaOutput(), 0.8f);
    EXPECT_FLOAT_EQ(Anim().GetColorOutput()[0], 1.0f);
    m_Sprite.Update(0.5f);
    float colour[4];
    m_Sprite.GetColor(colour);
    // The colour tweens between the states (the first state's white), the alpha wins last.
    EXPECT_FLOAT_EQ(colour[0], 0.5f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
    // The alpha track runs from the first state's 1 to 0, hence 0.5. Starting from the sprite's
    // 0.8 it would be 0.4, and the colour's own alpha would leave 1.
    EXPECT_FLOAT_EQ(colour[3], 0.5f);
}

TEST_F(GuiObjectAnim, WidgetsGiveTheirLayoutPositionAndMasterAlpha) {
    PlacedWidget widget;
    widget.SetPosition(100, 100, 0);  // the engine-side placement is not the widget's position
    DataObjectAnimSet set;
    set.AddAnim("Nudge", 0);
    set.SetCurrentLayer(0);
    set.AddState(TWEEN_LINEAR, 0.0f);
    set.SetPosition(1, 1);
    widget.SetObjectAnimSet(&set);
    widget.PlayObjectAnim("Nudge");
    ObjectAnimController& anim = *widget.GetObjectAnimController();
    EXPECT_FLOAT_EQ(anim.GetAlphaOutput(), 0.5f);
    EXPECT_TRUE(anim.Update(0.1f));
    // The layout position plus the offset, 7 + 1 = 8; from the engine-side placement it would be
    // 101.
    EXPECT_FLOAT_EQ(anim.GetTransformOutput().m[9], 8.0f);
    EXPECT_FLOAT_EQ(anim.GetTransformOutput().m[10], 9.0f);
}

TEST_F(GuiObjectAnim, FailedPlaysAreLoggedAndStop) {
    LogCapture log;
    GameObjectSprite bare;
    EXPECT_FALSE(bare.PlayObjectAnim("Any"));  // no controller
    EXPECT_FALSE(bare.IsObjectAnimPlaying());
    // A controller built directly on the sprite without a set gets as far as Play, which is where
    // the missing set is logged.
    ObjectAnimController lone(&bare);
    lone.Play("Any");
    EXPECT_EQ(log.Count("ObjectAnimController: Can't play. No object anim set!"), 1);

    m_Set.AddAnim("Long", 0);
    m_Set.SetCurrentLayer(0);
    m_Set.AddState(TWEEN_LINEAR, 0.0f);
    m_Set.AddState(TWEEN_LINEAR, 10.0f);
    m_Set.SetPosition(10, 0);
    EXPECT_TRUE(m_Sprite.PlayObjectAnim("Long"));
    EXPECT_TRUE(m_Sprite.IsObjectAnimPlaying());
    // The result only tells that there is a controller to ask, not that the name was found. The
    // failed play also stops the animation that was running.
    EXPECT_TRUE(m_Sprite.PlayObjectAnim("Missing"));
    EXPECT_EQ(log.Count("ObjectAnimController: Can't find anim Missing to play!"), 1);
    EXPECT_FALSE(m_Sprite.IsObjectAnimPlaying());
    Anim().Update(0.5f);  // nothing left to move
    EXPECT_FALSE(Anim().Update(0.5f));
}
