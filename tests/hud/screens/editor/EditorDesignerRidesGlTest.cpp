// The track designer with the game's own objects: its ride list offers every ride type that has
// an object and saves as a design, the coasters among them, and choosing one opens its
// construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/ride_selector.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "tests/hud/screens/editor/EditorBarHarness.h"

namespace {

std::vector<std::string> shipped_objects() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(PW_RESOURCE_DIR_DEFAULT))
        if (e.path().extension() == ".pob")
            files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class EditorDesignerRides : public EditorBarHarness {
protected:
    void SetUp() override {
        EditorBarHarness::SetUp();
        m_ShippedObjects = shipped_objects();
        ASSERT_FALSE(m_ShippedObjects.empty());
    }
};

// The ride types the object list holds an object of, and of those the ones the designer can save
// as designs.
std::set<int> listed_types(bool designable) {
    std::set<int> types;
    for (int i = 0; i < plugin_list_count(); ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (e == nullptr || e->m_Header.Type() != OBJECT_TYPE_RIDE)
            continue;
        for (int b = 0; b < 3; ++b) {
            const int type = int((e->m_ExtraWord >> (8 * b)) & 0xFF);
            if (type != 255 && (!designable || ride_type_is_designable(type)))
                types.insert(type);
        }
    }
    return types;
}

std::set<int> offered_types() {
    std::set<int> types;
    for (const RideSelectorTab& tab : g_GameSession->GetRideSelectorGroups()->m_Tabs)
        for (int i = 0; i < tab.m_EntryCount; ++i)
            types.insert(tab.m_Entries[i].m_RideType);
    return types;
}

// The tab and item of the first entry of the type (-1, -1 when none).
std::pair<int, int> find_entry(int type) {
    const RideSelectorTabs* tabs = g_GameSession->GetRideSelectorGroups();
    for (int tab = 0; tab < RIDE_SELECTOR_TAB_COUNT; ++tab)
        for (int i = 0; i < tabs->m_Tabs[tab].m_EntryCount; ++i)
            if (tabs->m_Tabs[tab].m_Entries[i].m_RideType == type)
                return {tab, i};
    return {-1, -1};
}

}  // namespace

TEST_F(EditorDesignerRides, TheRideListOffersEveryTypeWithAnObjectThatSavesAsADesign) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    const std::set<int> designable = listed_types(true);
    // The game's coasters (a few of their types) are among them; its stalls are not.
    for (const int coaster : {0, 1, 3, 15, 17, 51})
        EXPECT_EQ(designable.count(coaster), 1u) << "ride type " << coaster;
    const std::set<int> offered = offered_types();
    for (const int type : designable)
        EXPECT_EQ(offered.count(type), 1u) << "ride type " << type << " has an object but is not offered";
    for (const int type : offered) {
        EXPECT_TRUE(ride_type_is_designable(type)) << "ride type " << type << " cannot be saved as a design";
        EXPECT_FALSE(ride_type_is_stall_or_facility(type)) << type;
    }
    EXPECT_GT(listed_types(false).size(), designable.size()) << "the stalls have objects too";
}

TEST_F(EditorDesignerRides, ChoosingACoasterOpensItsConstruction) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 1);
    constexpr int LOOPING_COASTER = 15;
    const std::pair<int, int> at = find_entry(LOOPING_COASTER);
    ASSERT_GE(at.first, 0);
    // The coaster's tab and item shown, as the ride tool's choice shows them.
    auto* selector = static_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(selector, nullptr);
    const RideSelectorEntry& entry = m_Session->GetRideSelectorGroups()->m_Tabs[at.first].m_Entries[at.second];
    selector->SelectRide(entry.m_VehicleSlot, entry.m_RideType);
    Settle();
    HudRide* tool = Editor()->GetRideTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetChosenRideType(), LOOPING_COASTER);
    // Chosen as the item's click or the build button chooses it.
    selector->Choose();
    Settle();
    ASSERT_NE(FindLayout(LAYOUT_RIDE_CONSTRUCTION), nullptr);
    tool = Editor()->GetRideTool();
    ASSERT_NE(tool, nullptr);
    const Ride* ride = ride_get_used(tool->GetRide());
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->m_Type, LOOPING_COASTER);
}
