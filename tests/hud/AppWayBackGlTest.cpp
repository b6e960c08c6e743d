// The way back from the background over a shown park, on a headless GL harness with the built
// art: the first frame back draws every picture as the frame before did (the ride selector's
// tab pictures from the sprite-picture atlases, the bars' icons from the UI sheet), every
// texture they read still a GL texture; and pictures drawn after the sprite-picture textures
// went, before the next frame's start, show in the frames after. The frames are kept beside the
// test binary (AppWayBackGl_*.png).
#include <GLES2/gl2.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataTexture.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/locator_preview_types.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/sprite_preview.h"
#include "game/paint/sprite_preview_cache.h"
#include "hud/AppManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "tests/hud/AppWaysOutAndBack.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/BuiltLanguage.h"

namespace {

struct AppWayBackGl : ShownParkHarness {
    void SetUp() override {
        ShownParkHarness::SetUp();
        ShowPark();
        ASSERT_TRUE(built_language_load());
        Hud()->GetResourceManager()->LoadResources();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        g_HudGame->OpenMainBars();
        m_Session->SetPaused(true);
        Frames(2);
    }
    void TearDown() override {
        game_text_unload_language();
        ShownParkHarness::TearDown();
    }
    std::vector<uint8_t> Frame(const std::string& name) {
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/AppWayBackGl_" + name + ".png");
    }
    // Every UI sheet and sprite-picture atlas a GL texture.
    void ExpectTexturesLive() const {
        for (int item = 0; item < HudResourceManager::ITEM_COUNT; ++item) {
            const DataTexture* texture = Hud()->GetResourceManager()->GetItem(item);
            ASSERT_NE(texture, nullptr) << item;
            EXPECT_EQ(glIsTexture(texture->GetGLName()), GL_TRUE) << "UI item " << item;
        }
        const SpritePreviewCache* cache = g_GameInterface->GetSpritePreviewCache();
        for (int c = 0; c < SPRITE_PREVIEW_CLASSES; ++c) {
            ASSERT_NE(cache->Atlas(c), nullptr) << c;
            EXPECT_EQ(glIsTexture(cache->Atlas(c)->GetGLName()), GL_TRUE) << "atlas " << c;
        }
    }
    // Pixels of the box unlike its first one: a picture drawn there, not a plain backing.
    int Inked(const std::vector<uint8_t>& frame, const FrameBox& box) const {
        const uint8_t* corner = FramePixel(frame, box.m_X0, box.m_Y0);
        int inked = 0;
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x)
                inked += std::equal(corner, corner + 3, FramePixel(frame, x, y)) ? 0 : 1;
        return inked;
    }
};

}  // namespace

// Away and back, each way the platform tells it. The frames are drawn without time passing, so
// nothing but a picture lost on the way can tell them apart.
TEST_F(AppWayBackGl, EveryPictureIsDrawnInTheFirstFrameBack) {
    g_HudGame->OpenRideTool(true);
    Frames(30);  // the opening fade
    auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(selector, nullptr);
    std::vector<std::pair<std::string, GUIObject*>> pictures;
    for (int tab = 0; tab < 7; ++tab)
        if (GUIObject* button = selector->GetWidget(RIDESEL_TAB + tab))
            pictures.emplace_back("tab " + std::to_string(tab), button);
    ASSERT_GE(pictures.size(), 4u);
    for (const char* id : {"Main01Pause", "Main01Rides", "Main01Park", "Main01Staff"})
        pictures.emplace_back(id, Widget(id));
    // The ways that leave the window; with the focus only, the HUD goes on drawing.
    const AppWayOutAndBack ways[] = {APP_WAY_MINIMISED, APP_WAY_ENGINE};
    for (const AppWayOutAndBack& way : ways) {
        SCOPED_TRACE(way.m_Name);
        Frames(2, 0.0f);
        const std::vector<uint8_t> before = Frame(std::string(way.m_Name) + "_before");
        ASSERT_NO_FATAL_FAILURE(ExpectTexturesLive());
        way.m_Out(App());
        Frames(5, 0.0f);  // away: nothing is drawn
        way.m_Back(App());
        Frames(1, 0.0f);
        const std::vector<uint8_t> back = Frame(std::string(way.m_Name) + "_back");
        ASSERT_NO_FATAL_FAILURE(ExpectTexturesLive());
        for (const auto& [name, widget] : pictures) {
            ASSERT_NE(widget, nullptr) << name;
            const FrameBox box = InnerBoxOf(widget);
            ASSERT_GT(box.Area(), 0) << name;
            EXPECT_GT(Inked(before, box), box.Area() / 20) << name << " shows nothing before";
            EXPECT_EQ(FramePixelsChanged(before, back, box), 0) << name;
        }
        EXPECT_EQ(FramePixelsChanged(before, back, FrameBox{0, 0, Width(), Height()}), 0);
    }
}

// The sprite-picture atlases released (the graphics context gone) and a picture drawn before the
// next frame's start made them again: it and every picture after show in the frames that follow.
// (Its slot was kept with no atlas to paint into, and the tabs' pictures stayed blank.)
TEST_F(AppWayBackGl, APictureDrawnAfterItsTexturesWentAndBeforeTheFramesStartShows) {
    g_HudGame->OpenRideTool(true);
    Frames(30);  // the opening fade
    auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(selector, nullptr);
    Frames(2, 0.0f);
    const std::vector<uint8_t> before = Frame("released_before");
    // The tabs' own pictures, as the selector makes them.
    SpritePreviewRecord pictures[LoRideSelector::TABS] = {};
    info_tab_pictures_by_kind(OBJECT_PREVIEW_BANNER, LoRideSelector::TABS, pictures, sizeof pictures[0]);
    SpritePreviewCache* cache = g_GameInterface->GetSpritePreviewCache();
    cache->ReleaseTextures();
    for (const SpritePreviewRecord& picture : pictures)
        m_Session->DrawObjectButtonImage(&picture, 0, 0, 0.0f, 0.0f, 0.0f, 32.0f, 32.0f);
    Frames(2, 0.0f);
    const std::vector<uint8_t> after = Frame("released_after");
    int tabs = 0;
    for (int tab = 0; tab < LoRideSelector::TABS; ++tab)
        if (GUIObject* button = selector->GetWidget(RIDESEL_TAB + tab)) {
            ++tabs;
            const FrameBox box = InnerBoxOf(button);
            EXPECT_GT(Inked(after, box), box.Area() / 20) << "tab " << tab << " shows nothing";
            EXPECT_EQ(FramePixelsChanged(before, after, box), 0) << "tab " << tab;
        }
    EXPECT_GE(tabs, 4);
}
