// The front end as the player sees it, on a headless GL screen of 960 x 640 over the title
// park the game builds when no title park file ships: the main menu's start/load panel in the
// screen's centre; the scenario picker's black page outside its panel (the park not drawn) and
// the park back after it. The frames are saved beside the test binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/default_park.h"
#include "game/core/game_text.h"
#include "game/files/filer.h"
#include "game/files/scenario_list.h"
#include "game/map/plugin.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/frontend/LoLoadScenarioProgression.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/ScenarioBuilderFixtures.h"

namespace {

constexpr int W = 960, H = 640;

class FrontEndGl : public FrontEndHarness {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(ScenarioFixtureFolder::Path().empty()); }
    FrontEndGl() {
        m_Options.m_Gl = true;
        m_Options.m_ScreenWidth = W;
        m_Options.m_ScreenHeight = H;
        UseRegisteredScreen(LAYOUT_LOAD_SCENARIO_PROGRESSION);
    }
    // The built art and the default park from the generated objects, played as the title park
    // and drawn by the application's own world pass; the front end over it, its menu closed.
    void ShowTitlePark() {
        Hud()->GetResourceManager()->LoadResources();
        for (const char* name : DENSE_PARK_OBJECT_FILES)
            std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name, m_Dir.Path() + "/" + name);
        filer_set_search_path(FILER_PATH_EXTENDED, m_Extended.Path().c_str());
        plugin_data_init();
        if (!plugin_list_load_cache()) {
            plugin_list_rebuild_begin();
            while (!plugin_list_rebuild_step()) {
            }
        }
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        ASSERT_TRUE(default_park_build()) << default_park_failure_reason();
        palette_set_default();
        m_Session->OnBecomeActive();
        for (int i = 0; i < 60 && m_Session->GetStatus().m_Kind != GAME_STATUS_IDLE; ++i)
            Frames(1);
        ASSERT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_IDLE);
        // The game's texts, which its start-up loads before any file list, found here among the
        // built resources: the picker's objectives are made from them as the scenarios are listed.
        std::ifstream text(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng", std::ios::binary);
        const std::vector<char> language{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(language.data(), language.size())) << game_language_error();
        g_GameInterface->RequestBuiltTitlePark();
        m_Session->EnsureRendererActive();
        Frames(10);
        ASSERT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_PLAYING_FIRST);
        StartFrontEnd(false);
        ASSERT_NE(Front(), nullptr);
    }
    // A frame drawn over black after a few more, rows top to bottom.
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Frames(1);
        EXPECT_TRUE(SavePng(std::string(PW_TEST_BINARY_DIR) + "/FrontEndGl_" + name + ".png"));
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(Gl()->ReadPixels(rgba));
        return rgba;
    }
    static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
        return &frame[(size_t(H - 1 - y) * W + size_t(x)) * 4];
    }
    static bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x, int y) {
        const uint8_t *p = At(a, x, y), *q = At(b, x, y);
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(p[c]) - int(q[c])) > 2)
                return true;
        return false;
    }
    // Pixels of the frame where `keep` holds, and those of them that differ between the frames.
    template <typename Keep>
    static std::pair<int, int> Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Keep keep) {
        int kept = 0, differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (keep(x, y)) {
                    ++kept;
                    differ += Differs(a, b, x, y);
                }
        return {kept, differ};
    }
    static bool Black(const std::vector<uint8_t>& frame, int x, int y) {
        const uint8_t* p = At(frame, x, y);
        return p[0] < 3 && p[1] < 3 && p[2] < 3;
    }
    struct Box {
        int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;  // pixels, bottom left origin, end exclusive
        int Area() const { return (m_X1 - m_X0) * (m_Y1 - m_Y0); }
        bool Holds(int x, int y) const { return x >= m_X0 && x < m_X1 && y >= m_Y0 && y < m_Y1; }
    };
    static Box BoxOf(GUIObject* widget) {
        MthVector2 lo{0, 0}, hi{0, 0};
        widget->GetClipBounds(&lo, &hi);
        return Box{std::max(0, int(lo.x)), std::max(0, int(lo.y)), std::min(W, int(hi.x)), std::min(H, int(hi.y))};
    }
    // Pixels of the box (its edge rows left out) that differ between the frames.
    static int DiffersInside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Box& box) {
        int n = 0;
        for (int y = box.m_Y0 + 1; y < box.m_Y1 - 1; ++y)
            for (int x = box.m_X0 + 1; x < box.m_X1 - 1; ++x)
                n += Differs(a, b, x, y);
        return n;
    }
    void TearDown() override {
        game_text_unload_language();
        FrontEndHarness::TearDown();
        plugin_data_init();  // the objects the park loaded go with it
    }

    TempDir m_Extended;
    std::vector<uint8_t> m_SpriteData;
};

TEST_F(FrontEndGl, TheMenuDrawsItsStartPanelInTheScreensCentreOverTheTitlePark) {
    ASSERT_NO_FATAL_FAILURE(ShowTitlePark());
    const std::vector<uint8_t> park = Frame("park");
    Front()->OpenMainMenu();
    Wait(1.0f);
    ASSERT_NE(Menu(), nullptr);
    const std::vector<uint8_t> menu = Frame("menu");
    int parkDrawn = 0;
    for (int y = 0; y < H; y += 4)
        for (int x = 0; x < W; x += 4)
            parkDrawn += !Black(park, x, y);
    EXPECT_GT(parkDrawn, (W / 4) * (H / 4) * 9 / 10);
    const Box panel = BoxOf(Menu()->GetWidget(LoMainMenu::START_PANEL));
    EXPECT_NEAR((panel.m_X0 + panel.m_X1) / 2, W / 2, 2);
    EXPECT_NEAR((panel.m_Y0 + panel.m_Y1) / 2, H / 2, 2);
    EXPECT_GT(DiffersInside(park, menu, panel), panel.Area() * 3 / 4);

    // The small buttons at the bottom left: about and options each show their own picture (not
    // the minus and plus of the value rows, which differ only in a bar), the privacy link is its
    // label over the park (not a white box).
    const Box about = BoxOf(Menu()->GetWidget(LoMainMenu::ABOUT_BUTTON));
    const Box options = BoxOf(Menu()->GetWidget(LoMainMenu::OPTIONS_BUTTON));
    const Box privacy = BoxOf(Menu()->GetWidget(LoMainMenu::PRIVACY_BUTTON));
    ASSERT_EQ(about.Area(), options.Area());
    ASSERT_GT(about.Area(), 100);
    int unlike = 0;
    for (int y = 0; y < about.m_Y1 - about.m_Y0; ++y)
        for (int x = 0; x < about.m_X1 - about.m_X0; ++x) {
            const uint8_t *p = At(menu, about.m_X0 + x, about.m_Y0 + y),
                          *q = At(menu, options.m_X0 + x, options.m_Y0 + y);
            unlike += std::abs(int(p[0]) + p[1] + p[2] - q[0] - q[1] - q[2]) > 60;
        }
    EXPECT_GT(unlike, about.Area() / 5);
    const int label = DiffersInside(park, menu, privacy);
    EXPECT_GT(label, privacy.Area() / 50);
    EXPECT_LT(label, privacy.Area() / 2);
}

TEST_F(FrontEndGl, ThePickerIsBlackOutsideItsPanelAndBackShowsTheParkAgain) {
    // Safe-area insets at the sides: the picker's panel keeps inside them, its black page does not.
    Engine()->GetConfig().m_SafeAreaLeft = 60;
    Engine()->GetConfig().m_SafeAreaRight = 60;
    ASSERT_NO_FATAL_FAILURE(ShowTitlePark());
    ASSERT_TRUE(ScenarioFixtureFolder::CopyInto(m_Dir.Path(), {"Amber Fair.sea", "Birch Heights.sea"}));
    scenario_list_scan();
    Front()->OpenMainMenu();
    Wait(1.0f);
    const std::vector<uint8_t> before = Frame("menu_insets");

    ASSERT_TRUE(Tap("MainMenuStart"));
    Wait(1.0f);
    auto* picker = static_cast<LoLoadScenarioProgression*>(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION));
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    const std::vector<uint8_t> page = Frame("picker");
    const Box panel = BoxOf(picker->GetWidget(LoLoadScenarioProgression::PANEL));
    // The chosen scenario's objective in words, not the text of a missing string.
    GUIText* objective = GUIText::FromObject(picker->GetWidget(LoLoadScenarioProgression::OBJECTIVE_TEXT));
    ASSERT_NE(objective, nullptr);
    EXPECT_GT(objective->GetText().size(), 12u) << objective->GetText();
    EXPECT_EQ(objective->GetText().find("Null String"), std::string::npos) << objective->GetText();
    EXPECT_GE(panel.m_X0, 58);
    EXPECT_LE(panel.m_X1, W - 58);
    // Outside the panel (a pixel's margin for its edge) every pixel is black.
    int outside = 0, black = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < panel.m_X0 - 1 || x > panel.m_X1 || y < panel.m_Y0 - 1 || y > panel.m_Y1) {
                ++outside;
                black += Black(page, x, y);
            }
    EXPECT_GT(outside, 2 * 55 * H);
    EXPECT_EQ(black, outside);

    // Back: the picker goes, the menu comes again over the park as it was.
    ASSERT_TRUE(Tap("ScenarioPickerBack"));
    Wait(1.0f);
    EXPECT_EQ(FindLayout(LAYOUT_LOAD_SCENARIO_PROGRESSION), nullptr);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());
    const std::vector<uint8_t> after = Frame("after_picker");
    const auto [kept, differ] = Compare(before, after, [](int, int) { return true; });
    EXPECT_LT(differ, kept / 50);
    const auto [strips, lit] = Compare(page, after, [&](int x, int) { return x < panel.m_X0 - 1 || x > panel.m_X1; });
    EXPECT_GT(lit, strips * 9 / 10);
}

}  // namespace

// The import help with nothing waiting, over the title park: the folder it names is shown in
// full inside the dialog, every word of it legible.
TEST_F(FrontEndGl, TheImportHelpShowsItsFolderInsideTheDialog) {
    ASSERT_NO_FATAL_FAILURE(ShowTitlePark());
    Front()->OpenMainMenu();
    Wait(1.0f);
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(Tap("MainMenuTools"));
    Frames(30);
    std::set<GUIObject*> before;
    for (const CensusWidget& w : census_widgets(Gui()))
        before.insert(w.m_Widget);
    ASSERT_TRUE(Tap("MainMenuImport"));
    Frames(30);
    ASSERT_NE(FindLayout(LAYOUT_DIALOG), nullptr);
    Gui()->RefreshAllLayouts(true);
    Frame("import_help");
    CensusFrame shown{W, H, {}}, bare{W, H, {}};
    Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
    Engine()->Draw();
    Gl()->ReadPixels(shown.m_Rgba);
    {
        CensusTextHider hide(Gui());
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Engine()->Draw();
        Gl()->ReadPixels(bare.m_Rgba);
    }
    const std::vector<CensusWidget> all = census_widgets(Gui());
    std::set<GUIObject*> mine;
    bool named = false;
    for (const CensusWidget& w : all)
        if (before.count(w.m_Widget) == 0) {
            mine.insert(w.m_Widget);
            if (w.m_Text && w.m_Shows &&
                static_cast<GUIText*>(w.m_Widget)->GetText().find(m_Dir.Path() + "/Inbox") != std::string::npos)
                named = true;
        }
    EXPECT_TRUE(named);
    CensusOptions options;
    options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
    for (const CensusFinding& f : census_check(Gui(), all, mine, shown, bare, nullptr, options))
        ADD_FAILURE() << f.m_Check << ": " << f.m_What;
}

// The links along the menu's bottom edge (the about line, the privacy link) over the title park:
// each text fits its box, is big enough and stands out from the park drawn behind it; the about
// line's small letters by their own colour too, not only by their thin rim (orange on grass
// read at about 2 : 1).
TEST_F(FrontEndGl, TheBottomLinksReadOverTheTitlePark) {
    ASSERT_NO_FATAL_FAILURE(ShowTitlePark());
    Front()->OpenMainMenu();
    Wait(1.0f);
    ASSERT_NE(Menu(), nullptr);
    Gui()->RefreshAllLayouts(true);
    Frame("bottom_links");
    CensusFrame shown{W, H, {}}, bare{W, H, {}};
    Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
    Engine()->Draw();
    Gl()->ReadPixels(shown.m_Rgba);
    {
        CensusTextHider hide(Gui());
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Engine()->Draw();
        Gl()->ReadPixels(bare.m_Rgba);
    }
    std::set<GUIObject*> mine;
    for (int slot : {LoMainMenu::FOOTER, LoMainMenu::FOOTER_BACKING, LoMainMenu::PRIVACY_BUTTON}) {
        GUIObject* w = Menu()->GetWidget(slot);
        ASSERT_NE(w, nullptr) << slot;
        mine.insert(w);
        for (GUIObject* child = w->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            mine.insert(child);
    }
    const std::vector<CensusWidget> all = census_widgets(Gui());
    int texts = 0;
    for (const CensusWidget& w : all)
        texts += mine.count(w.m_Widget) != 0 && w.m_Text && w.m_Shows ? 1 : 0;
    EXPECT_EQ(texts, 2);
    CensusOptions options;
    options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
    for (const CensusFinding& f : census_check(Gui(), all, mine, shown, bare, nullptr, options))
        ADD_FAILURE() << f.m_Check << ": " << f.m_What;
    CensusOptions fill;
    fill.m_MinimumContrast = 3.0;
    for (const CensusFinding& f :
         census_check(Gui(), all, {Menu()->GetWidget(LoMainMenu::FOOTER)}, shown, bare, nullptr, fill))
        ADD_FAILURE() << "the about line's letters: " << f.m_Check << ": " << f.m_What;
}
