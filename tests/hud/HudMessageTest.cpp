// The message bar's owner: one bar at a time for the item shown, its slide-in, the news sound
// by the option (also when no bar can open), and the close.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/DataObjectAnimSet.h"
#include "game/core/game_session.h"
#include "game/core/news.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudMessage.h"
#include "tests/support/HudHarness.h"
#include "tests/support/StubLayout.h"

namespace {

class HudMessage : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        Stub(LAYOUT_MESSAGE);
        Stub(LAYOUT_PAUSE);
        HXObjectAnim* anim = Resources().m_Anims.AddAnim("MessageInAnim", 0);
        ASSERT_NE(anim, nullptr);
        anim->AddState(TWEEN_LINEAR, 0.0f)->m_SetMask = ANIM_SET_ALPHA;
        anim->AddState(TWEEN_LINEAR, 0.2f);
        std::memset(&m_Record, 0, sizeof m_Record);
        m_Record.m_Type = 1;
        std::strcpy(m_Record.m_Text, "A new ride is open");
        m_Session->SetMessageSoundOn(true);
        ClearSounds();
    }
    StubLayout* Bar() const { return static_cast<StubLayout*>(FindLayout(LAYOUT_MESSAGE)); }
    int NewsSounds() const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Channel == 0 && s.m_Sound == 39 && s.m_Volume == 1.0f && s.m_Pan == 0.0f;
        return n;
    }

    ::HudMessage m_Message;
    NewsDisplayRecord m_Record;
};

TEST_F(HudMessage, OneBarForTheShownItemSlidesInWithTheNewsSound) {
    EXPECT_EQ(g_HudMessage, &m_Message);
    m_Message.Show(m_Record);
    StubLayout* first = Bar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Form, uint32_t(HUD_OPEN_MESSAGE_WINDOW));
    EXPECT_EQ(first->m_Record, &m_Record);
    EXPECT_EQ(first->GetAnimState(), HUD_ANIM_OPENING);
    EXPECT_EQ(NewsSounds(), 1);
    // The next item replaces the bar.
    m_Message.Show(m_Record);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 1);
    EXPECT_EQ(NewsSounds(), 2);
    m_Message.Close();
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MESSAGE), 0);
}

TEST_F(HudMessage, TheSoundFollowsTheOptionAndPlaysWhenNoBarCanOpen) {
    m_Session->SetMessageSoundOn(false);
    m_Message.Show(m_Record);
    EXPECT_NE(Bar(), nullptr);
    EXPECT_EQ(NewsSounds(), 0);
    m_Message.Close();
    Frames(1);
    m_Session->SetMessageSoundOn(true);
    // Every layout slot in use: no bar, the sound still plays.
    while (Layouts()->OpenLayout(LAYOUT_PAUSE, false) != nullptr) {
    }
    m_Message.Show(m_Record);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(NewsSounds(), 1);
}

}  // namespace
