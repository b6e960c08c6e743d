// The ride window's vehicles tab in the played fixture park: the ride's one vehicle type, its
// rating factors and the trains and cars lists, read back by slot; changes through the lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_window.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITypes.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// The loaded objects themselves, where the harness looks in its table of test objects.
const uint8_t* loaded_ride_object(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
    return data != nullptr && plugin_slot_length(OBJECT_TYPE_RIDE, slot) >= RIDE_OBJECT_RECORD_BYTES ? data : nullptr;
}

}  // namespace

class RideWindowVehicles : public RideWindowHarness {
protected:
    using W = ::LoInfoRide;
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
    void SetStatus(int status) {
        ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 2, status), 0);
        Frames(1);
    }
    // The fixture's ride as a built one is: its car invented, up to four trains of two to four
    // cars (one train of two now).
    void PlayBuiltRide() {
        PlayPark();
        m_Objects.emplace(loaded_ride_object);
        research_item_invented(research_ride_item(TestParkBuilder::RIDE_TYPE, Park().m_CarSlot), false);
        TheRide().m_MaxTrains = 4;
        TheRide().m_MinMaxCarsPerTrain = 0x24;
        TheRide().m_NumTrains = 1;
        TheRide().m_NumCarsPerTrain = 2;
    }
    // The car's rating factors as its object file would give them.
    void SetFactors(uint8_t excitement, uint8_t intensity, uint8_t nausea) {
        auto* object = const_cast<RideObject*>(ride_object_record(Park().m_CarSlot));
        ASSERT_NE(object, nullptr);
        object->m_Bytes[RIDE_OBJECT_EXCITEMENT_FACTOR] = excitement;
        object->m_Bytes[RIDE_OBJECT_EXCITEMENT_FACTOR + 1] = intensity;
        object->m_Bytes[RIDE_OBJECT_EXCITEMENT_FACTOR + 2] = nausea;
    }
    void TearDown() override {
        m_Objects.reset();
        RideWindowHarness::TearDown();
    }
    std::optional<RideObjectLookupGuard> m_Objects;
};

TEST_F(RideWindowVehicles, OneVehicleTypeIsShownAsTextWithTheStripAndBothLists) {
    PlayBuiltRide();
    W* window = OpenRide(RIDE_TAB_VEHICLES);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Data().m_VehicleObjects.m_Count, 1);
    EXPECT_EQ(Slot(W::VH_TYPE_LIST), nullptr);
    EXPECT_EQ(Text(W::VH_TYPE_TEXT), Data().m_VehicleObjects.m_Entries[0].m_Text);
    EXPECT_EQ(Text(W::VH_DESCRIPTION), Data().m_VehicleDescription);
    EXPECT_EQ(Text(W::VH_CAPACITY_LABEL), "HUD_RIDE_CAPACITY:");
    EXPECT_EQ(Text(W::VH_CAPACITY_VALUE), Data().m_VehicleCapacity);
    GUISimpleMiniView* strip = GUISimpleMiniView::FromObject(Slot(W::VH_STRIP));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(Data().m_PreviewViewId >= 0, true);
    // The car allows two to four cars and any number of trains.
    ASSERT_GT(Data().m_Trains.m_Count, 0);
    ASSERT_GT(Data().m_Cars.m_Count, 0);
    EXPECT_TRUE(Shown(W::VH_TRAINS_LIST));
    EXPECT_TRUE(Shown(W::VH_CARS_LIST));
}

TEST_F(RideWindowVehicles, OnlyNonZeroFactorsHaveRows) {
    PlayBuiltRide();
    SetFactors(0, 0, 0);
    W* window = OpenRide(RIDE_TAB_VEHICLES);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Data().m_OptionMask & RIDE_OPTION_RATING_FACTORS, 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(W::VH_FACTOR_LABEL + i), nullptr) << i;
        EXPECT_EQ(Slot(W::VH_FACTOR_VALUE + i), nullptr) << i;
    }
    const float without = window->GetWindowHeight();

    SetFactors(12, 0, 5);
    window->Refresh();
    window->ShowTab(RIDE_TAB_VEHICLES);
    EXPECT_EQ(Text(W::VH_FACTOR_LABEL + 0), "HUD_RIDE_EXCITEMENT_FACTOR:");
    EXPECT_EQ(Text(W::VH_FACTOR_VALUE + 0), "+12%");
    EXPECT_EQ(Slot(W::VH_FACTOR_LABEL + 1), nullptr);
    EXPECT_EQ(Text(W::VH_FACTOR_LABEL + 2), "HUD_RIDE_NAUSEA_FACTOR:");
    EXPECT_EQ(Text(W::VH_FACTOR_VALUE + 2), "+5%");
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), without + 24.0f);
}

TEST_F(RideWindowVehicles, ATypeChoiceRebuildsTheTab) {
    PlayBuiltRide();
    SetStatus(RIDE_STATUS_CLOSED);
    W* window = OpenRide(RIDE_TAB_VEHICLES);
    ASSERT_NE(window, nullptr);
    // A second type offered beside the car (the game keeps a list once filled).
    DropdownList& types = window->Record().m_VehicleObjects;
    ASSERT_EQ(types.m_Count, 1);
    types.m_Entries[1] = types.m_Entries[0];
    types.m_Count = 2;
    window->ShowTab(RIDE_TAB_VEHICLES);
    EXPECT_EQ(Slot(W::VH_TYPE_TEXT), nullptr);
    ASSERT_TRUE(Shown(W::VH_TYPE_LIST));
    const int builds = window->GetBuildCount();

    Press(W::VH_TYPE_LIST);
    ASSERT_NE(FindLayout(LAYOUT_TEXT_SELECTOR), nullptr);
    ASSERT_TRUE(Choose(Subject("InfoRideDescriptionCarTypes%llX").c_str(), 1));
    Frames(1);
    EXPECT_EQ(window->GetBuildCount(), builds + 1);
    EXPECT_EQ(TheRide().m_Object, Park().m_CarSlot);
    EXPECT_TRUE(Shown(W::VH_TYPE_LIST));
}

TEST_F(RideWindowVehicles, ATrainsChangeWhileOpenIsRefusedAndTheListKeepsItsEntry) {
    PlayBuiltRide();
    park_test_load_texts({TEXT_RIDE_MUST_BE_CLOSED});
    ASSERT_EQ(TheRide().m_Status, RIDE_STATUS_OPEN);
    W* window = OpenRide(RIDE_TAB_VEHICLES);
    ASSERT_NE(window, nullptr);
    const DropdownList& trains = Data().m_Trains;
    ASSERT_GT(trains.m_Count, 1);
    const int selected = trains.m_Selected;
    const int count = TheRide().m_NumTrains;
    const int builds = window->GetBuildCount();
    const int other = selected == 0 ? 1 : 0;

    Press(W::VH_TRAINS_LIST);
    ASSERT_TRUE(Choose(Subject("InfoRideDescriptionVehicleCount%llX").c_str(), other));
    Frames(1);
    EXPECT_EQ(WarningText(), "T1006");
    EXPECT_EQ(TheRide().m_NumTrains, count);
    EXPECT_EQ(Data().m_Trains.m_Selected, selected);
    EXPECT_EQ(window->GetBuildCount(), builds);

    // Closed, the same choice reaches the ride.
    Layouts()->CloseLayoutsOfType(LAYOUT_WARNING);
    SetStatus(RIDE_STATUS_CLOSED);
    Press(W::VH_TRAINS_LIST);
    ASSERT_TRUE(Choose(Subject("InfoRideDescriptionVehicleCount%llX").c_str(), other));
    Frames(1);
    EXPECT_EQ(TheRide().m_ProposedNumTrains, Data().m_Trains.m_Entries[other].m_Value);
}
