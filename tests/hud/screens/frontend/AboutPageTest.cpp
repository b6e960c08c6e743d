// The credits page over the front end: opened from the main menu with the park not drawn, closed
// by its close button or a tap on the backdrop back to the menu, the credit lines laid out in
// their three columns, the version text and the fixed content height.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/core/game_init.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/AppManager.h"
#include "hud/screens/frontend/LoAboutPage.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"

namespace {

class AboutPage : public FrontEndHarness {
protected:
    AboutPage() {
        UseRegisteredScreen(LAYOUT_ABOUT_PAGE);
        UseRegisteredScreen(LAYOUT_PRIVACY_POLICY);
    }
    LoAboutPage* Page() const { return static_cast<LoAboutPage*>(FindLayout(LAYOUT_ABOUT_PAGE)); }
    static MthVector2 At(GUIObject* widget) {
        MthVector2 at{0.0f, 0.0f};
        if (widget != nullptr)
            widget->GetPosition(&at);
        return at;
    }
    // A touch down and up at a screen point, a frame after each.
    void TouchPoint(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(slot, 0);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    bool Played(int sound) const {
        for (const HudHarnessSound& s : Sounds())
            if (s.m_Sound == sound)
                return true;
        return false;
    }
};

TEST_F(AboutPage, TheCloseButtonAndATapOnTheBackdropBothBringTheMenuBack) {
    // Insets at the sides leave a strip of backdrop beside the panel.
    Engine()->GetConfig().m_SafeAreaLeft = 60;
    Engine()->GetConfig().m_SafeAreaRight = 60;
    for (const bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop ? "backdrop" : "close button");
        StartFrontEnd();
        ASSERT_TRUE(App()->IsWorldDrawEnabled());
        ASSERT_TRUE(Tap("MainMenuAbout"));
        ASSERT_NE(Page(), nullptr);
        EXPECT_FALSE(App()->IsWorldDrawEnabled());
        EXPECT_NE(Menu(), nullptr);  // the menu stays under the page
        // A tap on the panel itself keeps the page.
        TouchPoint(Centre(Page()->GetFrame().m_Panel));
        ASSERT_NE(Page(), nullptr);
        EXPECT_FALSE(Page()->IsFinished());
        // The menu fades while the player reads.
        Wait(10.5f, 0.1f);
        EXPECT_FALSE(Front()->IsMenuShown());
        ClearSounds();
        if (backdrop)
            TouchPoint(MthVector2{25.0f, 384.0f});
        else
            ASSERT_TRUE(Tap("AboutPageClose"));
        Frames(1);
        EXPECT_EQ(Page(), nullptr);
        EXPECT_TRUE(App()->IsWorldDrawEnabled());
        EXPECT_NE(Menu(), nullptr);
        EXPECT_TRUE(Front()->IsMenuShown());
        EXPECT_TRUE(Played(HUD_SOUND_RELEASE));
    }
}

TEST_F(AboutPage, AHitIsThePanelAndAPressOnCloseClicks) {
    StartFrontEnd();
    Front()->OpenAboutPage();
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->IsModal());
    Frames(1);
    EXPECT_TRUE(Page()->HitTest(MthVector2{512.0f, 384.0f}));
    Page()->GetFrame().m_Panel->SetCanDraw(false);
    EXPECT_FALSE(Page()->HitTest(MthVector2{512.0f, 384.0f}));
    Page()->GetFrame().m_Panel->SetCanDraw(true);
    ClearSounds();
    ASSERT_TRUE(Hold("AboutPageClose", 0.2f));
    ASSERT_GE(Sounds().size(), 2u);
    EXPECT_EQ(Sounds()[0].m_Sound, HUD_SOUND_CLICK);
    EXPECT_EQ(Sounds()[1].m_Sound, HUD_SOUND_RELEASE);
}

TEST_F(AboutPage, TheCreditsStandInThreeColumnsAndTheContentIs918High) {
    StartFrontEnd();
    Front()->OpenAboutPage();
    LoAboutPage* page = Page();
    ASSERT_NE(page, nullptr);
    const float column = page->GetFrame().m_Width / 4.0f;
    struct Line {
        int m_Column;  // -1 left, 0 centre, 1 right
        float m_Y;     // down from the list's top
    };
    const Line lines[LoAboutPage::CREDIT_LINES] = {
        {0, 46},   {-1, 60},  {-1, 70}, {0, 60},  {0, 70},  {1, 60},  {1, 70},  {0, 136}, {0, 146}, {0, 160}, {0, 170},
        {-1, 184}, {-1, 194}, {0, 184}, {0, 194}, {1, 184}, {1, 194}, {0, 208}, {0, 218}, {0, 232}, {0, 242},
    };
    for (int n = 0; n < LoAboutPage::CREDIT_LINES; ++n) {
        GUIText* text = page->GetCreditLine(n);
        ASSERT_NE(text, nullptr) << n;
        EXPECT_FLOAT_EQ(At(text).x, float(lines[n].m_Column) * column) << n;
        EXPECT_FLOAT_EQ(At(text).y, -lines[n].m_Y) << n;
        EXPECT_EQ(text->GetText(), "HUD_FRONTEND_CREDITS_LINE_" + std::to_string(n));
    }
    EXPECT_FLOAT_EQ(At(page->GetMusicHeading()).y, -312.0f);
    EXPECT_FLOAT_EQ(At(page->GetMusicLine(1)).y, -322.0f);
    EXPECT_FLOAT_EQ(At(page->GetMusicLine(45)).y, -762.0f);
    EXPECT_EQ(page->GetMusicLine(45)->GetText(), std::string("HUD_FRONTEND_CREDITS_MUSIC_45"));
    EXPECT_FLOAT_EQ(At(page->GetClosingText(0)).y, -818.0f);
    EXPECT_FLOAT_EQ(At(page->GetClosingText(1)).y, -838.0f);
    const float images[LoAboutPage::IMAGES] = {24.0f, 116.0f, 798.0f};
    for (int i = 0; i < LoAboutPage::IMAGES; ++i) {
        ASSERT_NE(page->GetImage(i), nullptr) << i;
        EXPECT_FLOAT_EQ(At(page->GetImage(i)).y, -images[i]) << i;
    }
    EXPECT_EQ(page->GetFrame().m_Title->GetText(), std::string("HUD_FRONTEND_CREDITS_COPYRIGHT_1"));

    // The height stays whatever the texts: the list scrolls over 918 units.
    GUIContentView* content = page->GetFrame().m_List->GetContentView();
    ASSERT_NE(content, nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(content->GetHeight(), 918.0f);
}

TEST_F(AboutPage, TheVersionNamesTheApplicationAndTheGame) {
    // The game's version text as its start-up step writes it (the harness runs no steps).
    const GameInitSlots scripted = game_init_slots();
    game_init_slots_restore();
    void (*print_code_version)() = nullptr;
    for (const GameSlot& slot : game_init_slots().m_Steps[0])
        if (slot.m_Name != nullptr && std::string(slot.m_Name) == "print_code_version")
            print_code_version = slot.m_Fn;
    game_init_slots() = scripted;
    ASSERT_NE(print_code_version, nullptr);
    print_code_version();
    StartFrontEnd();
    Front()->OpenAboutPage();
    ASSERT_NE(Page(), nullptr);
    ASSERT_NE(Page()->GetVersionText(), nullptr);
    const std::string version = Page()->GetVersionText()->GetText();
    // "ver. <application> - <d>.<dd>.<ddd>"
    ASSERT_EQ(version.rfind("ver. ", 0), 0u) << version;
    const size_t dash = version.rfind(" - ");
    ASSERT_NE(dash, std::string::npos) << version;
    const std::string game = version.substr(dash + 3);
    const std::string shape = "0.00.000";
    ASSERT_GE(game.size(), shape.size()) << version;
    const std::string tail = game.substr(game.size() - shape.size());
    for (size_t i = 0; i < shape.size(); ++i)
        EXPECT_TRUE(shape[i] == '.' ? tail[i] == '.' : std::isdigit(static_cast<unsigned char>(tail[i])) != 0)
            << version;
    EXPECT_NE(version.find(m_Session->GetVersionString()), std::string::npos) << version;
}

TEST_F(AboutPage, APageNeedsNoFrontEndAndTwoPagesKeepTheParkHiddenUntilBothAreGone) {
    // Opened in a park (no front end): closing only closes.
    HudLayout* about = Layouts()->OpenLayout(LAYOUT_ABOUT_PAGE, false);
    HudLayout* privacy = Layouts()->OpenLayout(LAYOUT_PRIVACY_POLICY, false);
    ASSERT_NE(about, nullptr);
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    // The later page is on top.
    ASSERT_TRUE(Tap("PrivacyPolicyClose"));
    Frames(1);
    EXPECT_EQ(FindLayout(LAYOUT_PRIVACY_POLICY), nullptr);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    ASSERT_TRUE(Tap("AboutPageClose"));
    Frames(1);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());
}

}  // namespace
