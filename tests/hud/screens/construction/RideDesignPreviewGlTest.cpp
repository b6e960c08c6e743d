// The design list's preview as the player sees it, over the built art on a headless GL harness:
// a design the game itself saved shows its track in the list's picture, not an empty box. The
// frames are kept beside the test binary (RideDesignPreviewGl_*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_save.h"
#include "game/files/track_design_scenery.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoRideDesign.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

struct RideDesignPreviewGl : ShownParkHarness {
    // The game's window, laid out after its renderer's first set-up as the game starts.
    RideDesignPreviewGl() {
        m_Options.m_LayOutAfterStart = true;
        m_Options.m_ScreenWidth = 960;
        m_Options.m_ScreenHeight = 640;
    }
    struct Picture {
        int m_Pixels = 0, m_Green = 0, m_Track = 0;
        std::set<uint32_t> m_Colours;
    };
    // The picture's box in the frame, a pixel in from its edges: grass, and the rest that is
    // neither grass nor the dark backdrop.
    Picture Look(GUIObject* preview, const char* name) {
        Frames(3);
        const std::vector<uint8_t> frame =
            ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideDesignPreviewGl_" + name + ".png");
        Picture p;
        const FrameBox box = InnerBoxOf(preview);
        for (int y = box.m_Y0; y < box.m_Y1; ++y)
            for (int x = box.m_X0; x < box.m_X1; ++x) {
                const uint8_t* c = FramePixel(frame, x, y);
                ++p.m_Pixels;
                const bool green = c[1] > c[0] + 8 && c[1] > c[2] + 8;
                const bool dark = c[0] < 70 && c[1] < 70 && c[2] < 70;
                p.m_Green += green ? 1 : 0;
                p.m_Track += !green && !dark ? 1 : 0;
                p.m_Colours.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
            }
        return p;
    }
    TempDir m_Documents;
};

}  // namespace

TEST_F(RideDesignPreviewGl, ASavedDesignShowsItsTrackInTheListsPicture) {
    for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob"})
        std::filesystem::copy_file(std::filesystem::path(PW_RESOURCE_DIR_DEFAULT) / name,
                                   std::filesystem::path(m_Dir.Path()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    ShowTestPark();
    ASSERT_FALSE(HasFatalFailure());
    TestParkBuilder art(m_Dir.Path());
    ASSERT_TRUE(art.ArtRides());
    Hud()->DeleteModeObjects();
    Hud()->CreateHudGame();
    Frames(2);
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);

    // A ride of the art rides, tested and rated, saved by the game's own save.
    filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
    const int rideIndex = art.Park().m_ArtRides[2];
    Ride* ride = ride_get_used(rideIndex);
    ASSERT_NE(ride, nullptr);
    ride->m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
    ride->m_Excitement = 512;
    ride->m_Intensity = 301;
    ride->m_Nausea = 99;
    track_design_set_source_ride(rideIndex);
    uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
    track_design_save(result, 0, "Preview Loop");
    ASSERT_EQ(result[0], 1) << reinterpret_cast<const char*>(result + 1);
    track_design_index_rebuild(1);

    ASSERT_NE(g_HudGame, nullptr);
    g_HudGame->OpenRideTool(true);
    HudRide* tool = g_HudRide;
    ASSERT_NE(tool, nullptr);
    tool->CloseRideSelector();
    // As after any frame the game drew: no view marked dirty.
    Frames(1);
    views_clear_dirty();
    tool->OpenRideDesignList(ride->m_Object, ride->m_Type);
    Frames(30);
    auto* list = static_cast<LoRideDesign*>(FindLayout(LAYOUT_RIDE_DESIGN));
    ASSERT_NE(list, nullptr);
    GUIObject* preview = list->GetDetail(LoRideDesign::DETAIL_PREVIEW);
    ASSERT_NE(preview, nullptr);
    const Picture p = Look(preview, "list");
    ASSERT_GT(p.m_Pixels, 2000);
    EXPECT_GT(p.m_Green, p.m_Pixels / 10) << "the ground the design stands on";
    EXPECT_GT(p.m_Track, 150) << "the design's track and station";
    EXPECT_GT(p.m_Colours.size(), 16u);

    // Turned, the picture of another side shows it too.
    ASSERT_TRUE(Tap("RotateRight90"));
    Frames(10);
    const Picture turned = Look(list->GetDetail(LoRideDesign::DETAIL_PREVIEW), "turned");
    EXPECT_GT(turned.m_Track, 150) << "the turned design's track";
}
