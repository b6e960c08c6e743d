// The ride selector's pictures in the harness's headless frames: each tab shows its category's
// picture and a ride object of the build (with its art) shows its own in its item, drawn by the
// park's renderer through the sprite previews. The frames are kept beside the test binary
// (RideSelectorPicturesGl_*.png).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/game_interface.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/rides/ride_object.h"
#include "gui/GUIManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

class RideSelectorPicturesGl : public TrackDesignHarness {
public:
    RideSelectorPicturesGl() { m_Options.m_Gl = true; }

    // A ride object file of the build's resources loaded into the played park and invented; its
    // slot, or -1 (with a failure).
    int LoadBuiltRide(const char* file) {
        const std::string from = std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file;
        const std::string bytes = read_file(from);
        if (bytes.size() < OBJECT_HEADER_BYTES) {
            ADD_FAILURE() << "no object file " << from;
            return -1;
        }
        std::filesystem::copy_file(from, m_Dir.Path() + "/" + file, std::filesystem::copy_options::overwrite_existing);
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
        const ObjectHeader h = object_header_decode(reinterpret_cast<const uint8_t*>(bytes.data()));
        int type = -1, slot = -1;
        if (plugin_load(h) != 1 || !plugin_find_loaded(h, &type, &slot) || type != OBJECT_TYPE_RIDE) {
            ADD_FAILURE() << file << " not loaded as a ride";
            return -1;
        }
        plugin_reinit_all();
        const RideObject* ride = ride_object_record(slot);
        if (ride == nullptr) {
            ADD_FAILURE() << file << " has no ride record";
            return -1;
        }
        research_item_invented(research_ride_item(ride->RideType(0), slot), false);
        return slot;
    }

    // The pixels of a widget's box, well inside its edges, whose colour channels lie far apart:
    // a picture's, not the grey or gold of the pills and frames.
    int ColouredPixels(const std::vector<uint8_t>& frame, GUIObject* widget) const {
        const FrameBox box = InnerBoxOf(widget);
        int n = 0;
        for (int y = box.m_Y0 + 2; y < box.m_Y1 - 2; ++y)
            for (int x = box.m_X0 + 2; x < box.m_X1 - 2; ++x) {
                const uint8_t* p = FramePixel(frame, x, y);
                const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
                n += hi - lo > 64 && hi > 96 ? 1 : 0;
            }
        return n;
    }
    const SpritePreviewCache::CallCounts& Previews() const {
        return g_GameInterface->GetSpritePreviewCache()->Counts();
    }
};

}  // namespace

TEST_F(RideSelectorPicturesGl, TheTabsAndABuiltRidesItemShowTheirPictures) {
    PlayDesignPark();
    Hud()->GetResourceManager()->LoadResources();
    const int carousel = LoadBuiltRide("carou1.pob");
    ASSERT_GE(carousel, 0);
    ASSERT_TRUE(PicturesOn());
    g_HudGame->OpenRideTool(true);
    Frames(30);
    auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(selector, nullptr);

    int pictured = 0, tabsPictured = 0, tabInk = 0;
    for (int tab = 0; tab < LoRideSelector::RESEARCH_TAB; ++tab) {
        SCOPED_TRACE(tab);
        if (tab != selector->GetTab()) {
            ASSERT_TRUE(Tap(("RideSelectorTab" + std::to_string(tab)).c_str()));
        }
        Frames(5);
        Gui()->RefreshAllLayouts(true);
        // Each frame draws every tab's picture and every item's through the previews.
        const int drawn = Previews().m_Draws;
        Frames(1);
        EXPECT_GE(Previews().m_Draws - drawn, LoRideSelector::TABS + selector->GetItemCount());
        const std::vector<uint8_t> frame =
            ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideSelectorPicturesGl_tab" + std::to_string(tab) + ".png");
        if (tab == 0)
            for (int t = 0; t < LoRideSelector::TABS; ++t) {
                const int n = ColouredPixels(frame, selector->GetWidget(RIDESEL_TAB + t));
                tabsPictured += n > 20 ? 1 : 0;
                tabInk += n;
            }
        for (int i = 0; i < selector->GetItemCount(); ++i) {
            GUIObject* button = selector->GetItemButton(i);
            ASSERT_NE(button, nullptr);
            const int n = ColouredPixels(frame, button);
            pictured += n > InnerBoxOf(button).Area() / 2 ? 1 : 0;
        }
    }
    // The coaster's loop is drawn in grey steel: the other six are coloured throughout.
    EXPECT_GE(tabsPictured, LoRideSelector::TABS - 1);
    EXPECT_GT(tabInk, 1000);
    EXPECT_EQ(pictured, 1) << "the built ride's item shows its picture";
    EXPECT_GT(Previews().m_Paints, 0);
}
