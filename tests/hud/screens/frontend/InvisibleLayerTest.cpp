// The invisible main layer: open while the HUD is hidden, nothing of it drawn, and its corner
// square the way back.
#include <gtest/gtest.h>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/frontend/LoMain03Invisible.h"
#include "tests/support/HudHarness.h"

namespace {

// Fixture that plays a park with its HUD up, then taps raw screen points rather than named
// widgets, so a tap can also land just beside the corner square.
class InvisibleLayer : public HudHarness {
protected:
    InvisibleLayer() { StubMainBarsAndWindows(); }
    // An ASSERT that fails in here leaves only this helper; the calling test carries on.
    void PlayPark() {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        MainViewOverScreen();
        // The status is written in place through the const reference, before the frame below,
        // after which the HUD game must count as started.
        const_cast<GameStatusRecord&>(m_Session->GetStatus()).m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
        ASSERT_TRUE(Hud()->GetHudGame()->IsStarted());
    }
    // Press and release get a frame each, so the HUD sees them as separate steps; a negative slot
    // means no touch was taken and none is released.
    void TapPoint(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(1);
        if (slot >= 0)
            Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    ::LoMain03Invisible* Layer() const {
        return static_cast<::LoMain03Invisible*>(FindLayout(LAYOUT_MAIN03_INVISIBLE));
    }
};

TEST_F(InvisibleLayer, TheCornerSquareBringsTheBarsBackAndATapBesideItDoesNot) {
    PlayPark();
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 1);
    Hud()->ToggleHudHidden();
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN02), 0);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_MAIN03_INVISIBLE), 1);
    ASSERT_NE(Layer()->GetCornerButton(), nullptr);
    // Nothing of the layer shows.
    EXPECT_FLOAT_EQ(Layer()->GetFullView()->GetMasterAlpha(), 0.0f);
    // Starts opaque, so the zero alpha checked below has to come from the button.
    float colour[4] = {1, 1, 1, 1};
    Layer()->GetCornerButton()->GetColor(colour);
    EXPECT_FLOAT_EQ(colour[3], 0.0f);

    // The square: 40 x 40 in the bottom-right corner, 22 units in from the right edge.
    const float s = Engine()->GetUIScale();
    const MthVector2 corner = Centre(Layer()->GetCornerButton());
    // The 22 units run to the square's centre: with a half width of 20, its right side stands 2
    // units from the edge.
    EXPECT_FLOAT_EQ(corner.x, SCREEN_WIDTH - 22.0f * s);
    EXPECT_FLOAT_EQ(Layer()->GetCornerButton()->GetWidth(), 40.0f);
    EXPECT_LT(corner.y, 40.0f * s);
    // Both taps miss by 5 units, being 25 from the centre, one to the left and one above.
    TapPoint(MthVector2{corner.x - 25.0f * s, corner.y});
    TapPoint(MthVector2{corner.x, corner.y + 25.0f * s});
    Frames(1);
    EXPECT_TRUE(Hud()->IsHudHidden());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 0);

    ClearSounds();
    // 18 units each way is still within the half width of 20, near the outer corner.
    TapPoint(MthVector2{corner.x + 18.0f * s, corner.y - 18.0f * s});
    Frames(1);
    EXPECT_FALSE(Hud()->IsHudHidden());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN01), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN02), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN03_INVISIBLE), 0);
    ASSERT_EQ(Sounds().size(), 2u);
    EXPECT_EQ(Sounds()[0].m_Sound, HUD_SOUND_CLICK);
    EXPECT_EQ(Sounds()[1].m_Sound, HUD_SOUND_RELEASE);

    // Hidden twice over, one layer.
    Hud()->ToggleHudHidden();
    Frames(1);
    // Opened directly while the toggle's layer is already up; the count must stay at one.
    Hud()->GetHudGame()->OpenInvisibleMain();
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAIN03_INVISIBLE), 1);
}

}  // namespace
