// The loading hint through the resource manager's rule: the kind by the two options and the
// alternation, tip numbers 1 to 22 kept across runs in the options file, the pointer wording,
// and how long the panel stays around the loading overlay.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/park_start.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/screens/frontend/LoLoadingHint.h"
#include "tests/hud/screens/frontend/HintsHarness.h"

namespace {

class LoadingHint : public HintsHarness {
protected:
    // Tips only unless a test asks otherwise (the defaults have both on).
    void SetUp() override {
        HintsHarness::SetUp();
        m_Session->SetLoadingTips(true);
        m_Session->SetLoadingFacts(false);
    }
    LoLoadingHint* Hint() const { return static_cast<LoLoadingHint*>(FindLayout(LAYOUT_LOADING_HINT)); }
    // A loading overlay comes up and the rule opens the hint.
    void ShowLoading() {
        ResourcesManager()->ShowLoadingScreen(true, false);
        Frames(1);
    }
    void EndLoading() {
        ResourcesManager()->OnGameEvent(2);
        Frames(1);
    }
    // One whole loading screen; the key its hint showed ("" for none).
    std::string LoadingScreen() {
        ShowLoading();
        const std::string key = Hint() != nullptr ? Hint()->GetKey() : "";
        EndLoading();
        return key;
    }
    void Touch(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        Frames(1);
        const MthVector2 moved{at.x + 40.0f, at.y};
        Engine()->TouchMovePosition(slot, &moved);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    static bool IsTip(const std::string& key) { return key.rfind("HUD_TIPSHINTS_TIP_", 0) == 0; }
    static bool IsHint(const std::string& key) { return key.rfind("HUD_TIPSHINTS_HINT_", 0) == 0; }
};

TEST_F(LoadingHint, TipsOrHintsByTheTwoOptionsAndBothAlternate) {
    struct Case {
        bool m_Tips, m_Facts;
        const char* m_Kinds;  // T tip, H hint, one a loading screen
    };
    const Case cases[] = {{true, false, "TTT"}, {false, true, "HHH"}, {true, true, "THT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Kinds);
        Hud()->SetLoadingHintNext(false);
        m_Session->SetLoadingTips(c.m_Tips);
        m_Session->SetLoadingFacts(c.m_Facts);
        for (const char* kind = c.m_Kinds; *kind != '\0'; ++kind) {
            ShowLoading();
            ASSERT_NE(Hint(), nullptr);
            const std::string key = Hint()->GetKey();
            const bool tip = *kind == 'T';
            EXPECT_TRUE(tip ? IsTip(key) : IsHint(key)) << key;
            EXPECT_EQ(Hint()->GetBody()->GetText(), key);
            EXPECT_EQ(Hint()->GetTitle()->GetText(),
                      std::string(tip ? "HUD_TIPSHINTS_TIPTITLE" : "HUD_TIPSHINTS_HINTTITLE"));
            if (!tip) {
                const int number = std::stoi(key.substr(sizeof "HUD_TIPSHINTS_HINT_" - 1));
                EXPECT_GE(number, 1);
                EXPECT_LE(number, HudManager::LOADING_HINTS);
            }
            EndLoading();
        }
    }
    // Neither on: the rule opens no hint at all.
    m_Session->SetLoadingTips(false);
    m_Session->SetLoadingFacts(false);
    EXPECT_EQ(LoadingScreen(), "");
}

TEST_F(LoadingHint, InAnEditorOnlyTheTipsOnMovingAndTurningTheViewShow) {
    // The hints speak of a played park (its objective, guests and cash), as most tips do.
    m_Session->SetLoadingTips(true);
    m_Session->SetLoadingFacts(true);
    m_Session->SetLoadingTipIndex(5);
    // In the editor, and on the way into one, before its mode is set (from the front end the
    // loading screen showed a park's hint).
    GameStatusRecord& status = const_cast<GameStatusRecord&>(m_Session->GetStatus());
    const uint8_t kept = status.m_Kind;
    struct Way {
        const char* m_Name;
        bool m_Flags;
        uint8_t m_Status;
    };
    for (const Way& way :
         {Way{"in the editor", true, kept}, Way{"loading into it", false, GAME_STATUS_LOADING_INTO_EDITOR},
          Way{"switching to it", false, GAME_STATUS_SWITCHING_TO_EDITOR}}) {
        SCOPED_TRACE(way.m_Name);
        if (way.m_Flags)
            g_EditorModeFlags |= EDITOR_MODE_EDITORS;
        status.m_Kind = way.m_Status;
        std::vector<std::string> keys;
        for (int i = 0; i < 4; ++i)
            keys.push_back(LoadingScreen());
        g_EditorModeFlags &= ~uint32_t(EDITOR_MODE_EDITORS);
        status.m_Kind = kept;
        for (const std::string& key : keys)
            EXPECT_TRUE(key == "HUD_TIPSHINTS_TIP_1" || key == "HUD_TIPSHINTS_TIP_3") << key;
        EXPECT_NE(keys[0], keys[1]) << "by turns";
        EXPECT_EQ(m_Session->GetLoadingTipIndex(), 5) << "the park's run of tips goes on where it was";
    }
}

TEST_F(LoadingHint, TipsRunOneToTwentyTwoAcrossRunsUnlikeHints) {
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back(LoadingScreen());
    // The next run reads the same options file (the harness's own start writes one of its own).
    std::ifstream in(m_Dir.Path() + "/game.cfg", std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), GAME_CONFIG_BYTES);
    Restart(m_Options);
    ASSERT_TRUE(game_config_load_bytes(file.data(), file.size()));
    EXPECT_TRUE(m_Session->GetLoadingTips());
    EXPECT_EQ(m_Session->GetLoadingTipIndex(), 12);
    for (int i = 0; i < 11; ++i)
        keys.push_back(LoadingScreen());
    ASSERT_EQ(keys.size(), 23u);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(keys[size_t(i)], "HUD_TIPSHINTS_TIP_" + std::to_string(i % 22 + 1)) << i;
}

TEST_F(LoadingHint, HintsOfAStoredTipIndexOutsideTheTipsStartAgainAtTheFirst) {
    for (int stored : {22, 200}) {
        m_Session->SetLoadingTipIndex(stored);
        EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_1") << stored;
        EXPECT_EQ(m_Session->GetLoadingTipIndex(), 1) << stored;
    }
}

TEST_F(LoadingHint, PointerModeHintsReadTheDeskTopWordingOfTipsOneAndThree) {
    PointerMode(true);
    EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_1_DT");
    EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_2");
    EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_3_DT");
    EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_4");
    PointerMode(false);
    m_Session->SetLoadingTipIndex(0);
    EXPECT_EQ(LoadingScreen(), "HUD_TIPSHINTS_TIP_1");
}

// The hint on looking at a guest says click with a mouse and tap by touch; the other hints
// are the same either way.
TEST_F(LoadingHint, PointerModeHintsReadTheDeskTopWordingOfTheGuestHint) {
    m_Session->SetLoadingTips(false);
    m_Session->SetLoadingFacts(true);
    for (const bool pointer : {true, false}) {
        SCOPED_TRACE(pointer ? "pointer" : "touch");
        PointerMode(pointer);
        std::set<std::string> seen;
        for (int i = 0; i < 200 && seen.size() < size_t(HudManager::LOADING_HINTS); ++i)
            seen.insert(LoadingScreen());
        ASSERT_EQ(seen.size(), size_t(HudManager::LOADING_HINTS));
        EXPECT_EQ(seen.count("HUD_TIPSHINTS_HINT_6_DT"), pointer ? 1u : 0u);
        EXPECT_EQ(seen.count("HUD_TIPSHINTS_HINT_6"), pointer ? 0u : 1u);
        EXPECT_EQ(seen.count("HUD_TIPSHINTS_HINT_1"), 1u);
    }
}

TEST_F(LoadingHint, HintsStayForTheWholeOverlayAndATouchDuringLoadingKeepsThem) {
    ShowLoading();
    ASSERT_NE(Hint(), nullptr);
    EXPECT_EQ(Hint()->GetRoot(), static_cast<GUIObject*>(Hint()->GetPanel()));
    Wait(30.0f);
    ASSERT_NE(Hint(), nullptr);
    Touch(MthVector2{300.0f, 300.0f});
    Touch(Centre(Hint()->GetPanel()));
    ASSERT_NE(Hint(), nullptr);
    EXPECT_FALSE(Hint()->IsAnimatingOut());
    // Its 12 seconds are long over: the overlay's end lets it fade at once, slowly.
    EndLoading();
    Frames(1);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Hint()->IsAnimatingOut());
    Wait(HINT_OUT_SECONDS / 2.0f);
    EXPECT_NE(Hint(), nullptr);
    Wait(HINT_OUT_SECONDS);
    EXPECT_EQ(Hint(), nullptr);
}

TEST_F(LoadingHint, HintsAfterTheOverlayCloseAtATouchOrAfterTwelveSeconds) {
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "time");
        ShowLoading();
        ASSERT_NE(Hint(), nullptr);
        Wait(1.0f);
        EndLoading();
        if (touch) {
            const MthVector2 at{200.0f, 200.0f};
            const int slot = Engine()->TouchAddPosition(&at, -1);
            ASSERT_GE(slot, 0);
            Frames(1);
            ASSERT_NE(Hint(), nullptr);  // a touch going down does nothing
            Engine()->TouchRemovePosition(slot);
            Frames(2);
            EXPECT_EQ(Hint(), nullptr);
            continue;
        }
        while (Hint() != nullptr && Hint()->GetAge() < 11.9f)
            Frames(1);
        ASSERT_NE(Hint(), nullptr);
        EXPECT_FALSE(Hint()->IsAnimatingOut());
        Wait(0.2f);
        ASSERT_NE(Hint(), nullptr);
        EXPECT_TRUE(Hint()->IsAnimatingOut());
        Wait(HINT_OUT_SECONDS);
        EXPECT_EQ(Hint(), nullptr);
    }
}

// Escape is a touch to the hint: kept while the overlay shows, closed at once after it.
TEST_F(LoadingHint, EscapeClosesTheHintOnlyAfterTheOverlay) {
    constexpr int ESCAPE = 27;
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    ShowLoading();
    ASSERT_NE(Hint(), nullptr);
    KeyCode(ESCAPE);
    Frames(1);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_FALSE(Hint()->IsAnimatingOut());
    EndLoading();
    ASSERT_NE(Hint(), nullptr);
    KeyCode(ESCAPE);
    Frames(1);
    EXPECT_EQ(Hint(), nullptr);
}

TEST_F(LoadingHint, HintsSitAtTheBottomCentreAndHitOnlyOnThePanel) {
    ShowLoading();
    ASSERT_NE(Hint(), nullptr);
    Frames(1);
    const MthVector2 centre = Centre(Hint()->GetPanel());
    EXPECT_NEAR(centre.x, SCREEN_WIDTH / 2.0f, 1.0f);
    EXPECT_LT(centre.y, SCREEN_HEIGHT / 4.0f);
    EXPECT_TRUE(Hint()->HitTest(centre));
    EXPECT_FALSE(Hint()->HitTest(MthVector2{centre.x, SCREEN_HEIGHT - 10.0f}));
    // A narrower screen makes a narrower panel.
    MthVector2 lo{0, 0}, hi{0, 0};
    Hint()->GetPanel()->GetClipBounds(&lo, &hi);
    Hint()->OnScreenResized();
    Frames(1);
    MthVector2 lo2{0, 0}, hi2{0, 0};
    Hint()->GetPanel()->GetClipBounds(&lo2, &hi2);
    EXPECT_NEAR(hi2.x - lo2.x, (SCREEN_WIDTH / 2.0f - 212.0f) * 2.0f, 1.0f);
    EXPECT_NEAR(hi.x - lo.x, SCREEN_WIDTH * 0.75f, 1.0f);
}

}  // namespace
