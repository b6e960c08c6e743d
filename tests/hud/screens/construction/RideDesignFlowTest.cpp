// The whole life of a ride design through the screens: saved from the ride window's results
// tab, counted by the ride selector, chosen in the design list, placed by a tap and built as a
// second ride of the type, whose window opens.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/core/locator.h"
#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "hud/screens/construction/LoRideDesign.h"
#include "hud/screens/construction/LoRideDesignPlace.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "hud/screens/info/LoInfoRide.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

class RideDesignFlow : public TrackDesignHarness {
public:
    // The played park with no shipped designs: the park's ride rated, its vehicle invented,
    // user designs in the temporary documents folder.
    void Play() {
        PlayPark();
        ASSERT_FALSE(HasFatalFailure());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        Rate(m_Park.m_Ride);
        research_item_invented(research_ride_item(CAR_TYPE, m_Park.m_CarSlot), false);
    }
    template <typename T>
    T* Open(int type) const {
        auto* layout = dynamic_cast<T*>(FindLayout(type));
        return layout != nullptr && !layout->IsFinished() ? layout : nullptr;
    }
    static std::string TextIn(GUIObject* w) {
        GUIText* t = GUIText::FromObject(w);
        return t != nullptr ? t->GetText() : std::string("<none>");
    }
    // The ride's track pieces read back from the map, in map order, as (type, sequence).
    static std::vector<int> PiecesOf(int ride) {
        std::vector<int> pieces;
        for (int x = 0; x < map_get_size(); ++x)
            for (int y = 0; y < map_get_size(); ++y)
                for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && !tile_element_is_ghost(e) &&
                        track_element_get_ride(e) == ride)
                        pieces.push_back(track_element_get_type(e) << 8 | track_element_get_sequence(e));
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
    static std::vector<int> RidesOfType(int type) {
        std::vector<int> rides;
        for (int i = 0; i < 255; ++i)
            if (const Ride* r = ride_get_used(i); r != nullptr && r->m_Type == type)
                rides.push_back(i);
        return rides;
    }
};

TEST_F(RideDesignFlow, ASavedDesignIsCountedChosenPlacedAndBuiltAsASecondRide) {
    Play();
    ASSERT_EQ(RidesOfType(CAR_TYPE), std::vector<int>{m_Park.m_Ride});

    // The ride window's results tab: save, the scenery page's save, then the name.
    const Locator park = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, m_Park.m_Ride).m_Locator;
    HudGame::OpenRideInfoForObject(park);
    Frames(1);
    auto* window = Open<LoInfoRide>(LAYOUT_INFO_RIDE);
    ASSERT_NE(window, nullptr);
    window->ShowTab(RIDE_TAB_RESULTS);
    Frames(1);
    ASSERT_TRUE(Tap("RideInfoSaveRideDesign"));
    ASSERT_TRUE(window->IsOnScenerySelectPage());
    ASSERT_TRUE(Tap("HUD_RIDE_SAVE_DESIGN"));
    ASSERT_TRUE(IsOpen(LAYOUT_SAVE_TRACK));
    TypeAndClose("TrackChangeName", "Loop A");
    ASSERT_TRUE(Tap("SaveTrackSave"));
    Frames(1);
    EXPECT_TRUE(UserFileExists("Loop A"));
    EXPECT_EQ(Message(), "Loop A\nHUD_RIDE_HAS_BEEN_SAVED");
    EXPECT_FALSE(IsOpen(LAYOUT_SAVE_TRACK));
    EXPECT_FALSE(window->IsOnScenerySelectPage());
    Layouts()->CloseLayoutsOfType(LAYOUT_DIALOG);
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
    Settle();

    // The selector counts the one design of the type; choosing it opens the design list.
    ASSERT_NE(g_HudGame, nullptr);
    g_HudGame->OpenRideTool(true);
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    auto* selector = Open<LoRideSelector>(LAYOUT_RIDE_SELECTOR);
    ASSERT_NE(selector, nullptr);
    selector->SelectRide(m_Park.m_CarSlot, CAR_TYPE);
    EXPECT_EQ(TextIn(selector->GetWidget(RIDESEL_DESIGNS)), "1 HUD_RIDE_DESIGN_AVAILABLE");
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    Settle();
    auto* list = Open<LoRideDesign>(LAYOUT_RIDE_DESIGN);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextOf(list->GetRowText(0)), "\"Loop A\"");
    EXPECT_EQ(list->GetRowText(1), nullptr);
    EXPECT_STREQ(list->GetShownName(), "\"Loop A\"");

    // Place: the placement window; a tap puts the ghost down, its button builds.
    ASSERT_TRUE(Tap("RideDesignBuild"));
    Settle();
    ASSERT_NE(Open<LoRideDesignPlace>(LAYOUT_RIDE_DESIGN_PLACE), nullptr);
    EXPECT_FALSE(IsOpen(LAYOUT_RIDE_DESIGN));
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced());
    ASSERT_TRUE(Tap("RideDesignPlace"));
    Settle();

    // A second ride of the type with the design's track, its window open, no tool left.
    const std::vector<int> rides = RidesOfType(CAR_TYPE);
    ASSERT_EQ(rides.size(), 2u);
    const int built = rides[0] == m_Park.m_Ride ? rides[1] : rides[0];
    EXPECT_EQ(PiecesOf(built), PiecesOf(m_Park.m_Ride));
    EXPECT_FALSE(PiecesOf(built).empty());
    EXPECT_EQ(g_HudRide, nullptr);
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_RIDE_CONSTRUCTION})
        EXPECT_FALSE(IsOpen(type)) << type;
    window = Open<LoInfoRide>(LAYOUT_INFO_RIDE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(int(locator_index(window->GetLocator())), built);
}

// Every ride object the content tools make carries its own name and description (flag bit
// 12); a design made with one is still counted and listed for that very vehicle.
TEST_F(RideDesignFlow, ADesignIsListedForItsOwnVehicleThatHasItsOwnName) {
    Play();
    uint8_t* car = plugin_slot_data(OBJECT_TYPE_RIDE, m_Park.m_CarSlot);
    ASSERT_NE(car, nullptr);
    write_le32(car + RIDE_OBJECT_FLAGS, read_le32(car + RIDE_OBJECT_FLAGS) | RIDE_OBJECT_FLAG_OWN_NAME);
    ASSERT_TRUE(SaveUserDesign("Own Loop", m_Park.m_Ride));
    EXPECT_EQ(track_design_list_for_ride_type(CAR_TYPE, m_Park.m_CarSlot), 1);
    ASSERT_NE(g_HudGame, nullptr);
    g_HudGame->OpenRideTool(true);
    Frames(2);
    auto* selector = Open<LoRideSelector>(LAYOUT_RIDE_SELECTOR);
    ASSERT_NE(selector, nullptr);
    selector->SelectRide(m_Park.m_CarSlot, CAR_TYPE);
    EXPECT_EQ(TextIn(selector->GetWidget(RIDESEL_DESIGNS)), "1 HUD_RIDE_DESIGN_AVAILABLE");
}

}  // namespace
