// The packaged scenarios of the build's resource folder against their descriptions: listed
// in their groups and categories, loaded through the scenario load, their objective, money,
// research and category as described, a month of play with every invariant kept, and
// previews with a picture in them. The loads run in shards so that ctest spreads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_lists.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_data.h"
#include "game/peeps/peep_types.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"
#include "tools/scenarios/ScenarioAttractions.h"
#include "tools/scenarios/ScenarioBuilder.h"
#include "tools/scenarios/ScenarioTerrain.h"

namespace {

const std::vector<ScenarioDescription>& descriptions() {
    static const std::vector<ScenarioDescription> s_All = [] {
        std::vector<ScenarioDescription> all;
        std::string error;
        EXPECT_TRUE(scenario_descriptions_read(PW_SCENARIO_DESCRIPTIONS, all, error)) << error;
        return all;
    }();
    return s_All;
}

const ScenarioDescription* description(const std::string& name) {
    for (const ScenarioDescription& d : descriptions())
        if (d.m_Name == name)
            return &d;
    return nullptr;
}

// The palette's water: its blue ramp and the colours its two cycles take.
constexpr int PREVIEW_WATER_RAMP = 10 + 15 * 12, PREVIEW_WATER_CYCLES = 230;

// Tiles from the gate of a park by the water within which its water begins.
constexpr int WATER_REACH = 20;

// The shards: groups 1 to 10, then the ungrouped rows by collection.
constexpr int SHARDS = 13;
bool in_shard(const BuiltinScenario& row, int shard) {
    if (shard < 10)
        return row.m_Group == shard + 1;
    if (shard == 10)
        return row.m_Group == 11 || (row.m_Group == 255 && (row.m_Flags & (0x20 | 0x40)) == 0);
    return row.m_Group == 255 && (row.m_Flags & (shard == 11 ? 0x20 : 0x40)) != 0;
}

std::string identifier(const ObjectHeader* h) {
    if (h == nullptr)
        return "?";
    std::string s(h->m_Identifier, h->m_Identifier + 8);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Each ride object's picture in the ride selector is drawn from that object's own images and
// has pixels: the loaded object's preview, and every entry the selector's tabs list.
void expect_selector_pictures_are_their_own() {
    const auto own = [](int slot, uint32_t image, const char* where) {
        uint32_t first = 0, count = 0;
        const ObjectHeader* header = plugin_slot_header(OBJECT_TYPE_RIDE, slot);
        ASSERT_TRUE(plugin_slot_images(OBJECT_TYPE_RIDE, slot, &first, &count)) << where << " slot " << slot;
        const std::string id = identifier(header);
        EXPECT_TRUE(image >= first && image < first + count)
            << where << " " << id << ": image " << image << " outside its images " << first << " to " << first + count;
        const SpriteEntry e = image < SPRITE_TABLE_COUNT ? sprite_table[image] : SpriteEntry{};
        EXPECT_TRUE(e.m_Width > 1 && e.m_Height > 1) << where << " " << id << ": image " << image << " is empty";
    };
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_RIDE]; ++slot)
        if (const uint8_t* object = plugin_slot_record(OBJECT_TYPE_RIDE, slot, OBJECT_RECORD_BYTES[OBJECT_TYPE_RIDE]))
            own(slot, ride_selector_preview_image(object), "object");
    ride_selector_build_lists();
    for (const RideSelectorTab& tab : ride_selector_tabs()->m_Tabs)
        for (int i = 0; i < tab.m_EntryCount; ++i)
            own(tab.m_Entries[i].m_VehicleSlot, image_id_index(tab.m_Entries[i].m_Preview.m_Images[0]), "entry");
}

// A guest going home heads for a spawn point and on in its direction off the map, and may
// step only onto paths outside the park's building rights: the path at each spawn point
// leads off the map there, on land the park cannot build on. Empty when every way out is open.
std::string spawn_way_out_fault() {
    for (int i = 0; i < 2; ++i) {
        if (!map_spawn_point_exists(i))
            continue;
        const MapSpawnPoint& sp = *map_get_spawn_point(i);
        const int x = sp.m_X & ~31, y = sp.m_Y & ~31, base = sp.m_Z * 2, d = sp.m_Direction & 3;
        const TileElement* path = nullptr;
        for (const TileElement* e = map_get_first_element_at(x, y); e != nullptr && path == nullptr;
             e = map_next_element(const_cast<TileElement*>(e)))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base)
                path = e;
        const std::string where = "spawn point " + std::to_string(i) + " at " + std::to_string(x / 32) + "," +
                                  std::to_string(y / 32) + " facing " + std::to_string(d);
        if (path == nullptr)
            return where + " stands on no path";
        if ((path_element_get_edges(path) & (1 << d)) == 0)
            return where + ": its path has no edge that way";
        if (map_is_inside_playable_area(x + DIRECTION_STEP[d].m_X, y + DIRECTION_STEP[d].m_Y))
            return where + ": the way leads on inside the map";
        if (land_has_construction_rights(x, y, base * 8) != 0)
            return where + ": the park may build there, so guests outside it may not walk there";
    }
    return {};
}

// What a player meets wrong in a park as it opens: rides or stalls no path from the gate
// leads to, and scenery standing in water or off the ground. Empty when the park is sound.
std::vector<std::string> park_faults() {
    std::vector<std::string> faults;
    const int n = map_get_size();
    const auto element = [](int x, int y, int kind) -> const TileElement* {
        for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
             e = map_next_element(const_cast<TileElement*>(e)))
            if (tile_element_get_kind(e) == kind)
                return e;
        return nullptr;
    };
    // The paths walked from the gate along their joined edges.
    std::set<std::pair<int, int>> reached;
    std::vector<std::pair<int, int>> todo;
    const ParkEntrance& gate = g_GameState.m_Park.m_Head.m_Entrances[0];
    for (int d = 0; d < 4; ++d)
        todo.push_back({gate.m_X / 32 + DIRECTION_STEP[d].m_X / 32, gate.m_Y / 32 + DIRECTION_STEP[d].m_Y / 32});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const TileElement* path = element(x, y, TILE_ELEMENT_KIND_PATH);
        if (path == nullptr || !reached.insert({x, y}).second)
            continue;
        for (int d = 0; d < 4; ++d)
            if (path_element_get_edges(path) & (1 << d))
                todo.push_back({x + DIRECTION_STEP[d].m_X / 32, y + DIRECTION_STEP[d].m_Y / 32});
    }
    // A ride is joined where a reached path beside its entrance and its exit (a stall: beside
    // one of its tiles) has an edge towards it.
    std::map<int, std::pair<bool, bool>> joined;  // ride: entrance (or stall), exit
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x)
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e))) {
                const int kind = tile_element_get_kind(e);
                int ride = -1, end = 0;
                if (kind == TILE_ELEMENT_KIND_ENTRANCE &&
                    entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE) {
                    ride = entrance_element_get_ride(e);
                    end = entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_RIDE_EXIT ? 1 : 0;
                } else if (kind == TILE_ELEMENT_KIND_TRACK) {
                    ride = track_element_get_ride(e);
                    const Ride* r = ride_get_used(ride);
                    if (r == nullptr || (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0)
                        ride = -1;
                }
                if (ride < 0)
                    continue;
                auto& [in, out] = joined[ride];
                for (int d = 0; d < 4; ++d) {
                    const int px = x + DIRECTION_STEP[d].m_X / 32, py = y + DIRECTION_STEP[d].m_Y / 32;
                    const TileElement* path =
                        reached.count({px, py}) ? element(px, py, TILE_ELEMENT_KIND_PATH) : nullptr;
                    if (path != nullptr && (path_element_get_edges(path) & (1 << ((d + 2) & 3))) != 0)
                        (end == 1 ? out : in) = true;
                }
            }
    for (int i = 0; i < RIDE_COUNT; ++i)
        if (const Ride* r = ride_get_used(i)) {
            const bool stall = (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) != 0;
            const auto [in, out] = joined[i];
            if (!in || (!stall && !out))
                faults.push_back("ride " + std::to_string(i) + " (type " + std::to_string(r->m_Type) +
                                 ") has no path from the gate to its " + (in ? "exit" : "entrance"));
        }
    // Scenery stands on dry ground at the ground's height (or on what it stands on).
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x) {
            const TileElement* s = map_get_surface_element_at(x * 32, y * 32);
            if (s == nullptr)
                continue;
            const int water = surface_element_get_water_level(s) * 2;
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e))) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY)
                    continue;
                const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
                if (water > tile_element_get_base(e))
                    faults.push_back("scenery in the water" + at);
                if (tile_element_get_base(e) > tile_element_get_base(s) + 4)
                    faults.push_back("scenery off the ground" + at);
            }
        }
    return faults;
}

class BuiltinScenarios : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game_state_clear();
        cGame_Utils_Memory::Create();
        filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
        filer_set_search_path(FILER_PATH_EXTENDED, m_Documents.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        plugin_data_init();
        track_data_init_motion();  // the loaded trains are checked against it
        file_init();
    }
    void TearDown() override {
        file_abort();
        records_clear();
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
        game_state_clear();
    }
    TempDir m_Documents;
};

// Every row is listed in its group at its index, or ungrouped in its category; with no
// records only the first three of groups 0 to 2 are unlocked.
TEST_F(BuiltinScenarios, ListedInTheirGroupsAndCategoriesWithTheFirstThreeOfThreeGroupsOpen) {
    scenario_list_scan();
    ASSERT_EQ(int(descriptions().size()), BUILTIN_SCENARIO_COUNT);
    int found = 0;
    for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
        const BuiltinScenario& row = builtin_scenarios()[i];
        const std::string file = std::string(row.m_Name) + ".sea";
        SCOPED_TRACE(file);
        const ScenarioListEntry* entry = nullptr;
        for (int n = 0; n < scenario_list_count(); ++n)
            if (file == scenario_list_entry(n)->m_FileName)
                entry = scenario_list_entry(n);
        ASSERT_NE(entry, nullptr);
        ++found;
        const ScenarioDescription* d = description(row.m_Name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(entry->m_Category, row.m_Category);
        EXPECT_EQ(d->m_Category < 0 ? row.m_Category : d->m_Category, row.m_Category);
        EXPECT_FALSE(entry->m_Landscape || entry->m_Workspace);
        const ScenarioListEntry* head = nullptr;
        if (row.m_Group != 255) {
            EXPECT_EQ(entry->m_Group, row.m_Group - 1);
            EXPECT_EQ(entry->m_IndexInGroup, row.m_Index);
            head = scenario_list_group_head(row.m_Group - 1);
            const bool open = row.m_Group <= 3 && row.m_Index < 3;
            EXPECT_EQ(entry->m_Unlocked, open);
        } else {
            EXPECT_TRUE(entry->m_Unlocked);
            head = scenario_list_sorted_head(row.m_Category);
        }
        bool listed = false;
        for (const ScenarioListEntry* e = head; e != nullptr; e = scenario_list_entry_next(e))
            listed = listed || e == entry;
        EXPECT_TRUE(listed);
    }
    EXPECT_EQ(found, BUILTIN_SCENARIO_COUNT);
    // The names players read in their capitals, and a description of each park's own.
    std::set<std::string> details;
    for (int n = 0; n < scenario_list_count(); ++n) {
        const ScenarioListEntry* e = scenario_list_entry(n);
        if (builtin_scenario_find(e->m_FileName) == nullptr)
            continue;
        const std::string name = e->m_DisplayName;
        EXPECT_EQ(name, scenario_title_case(name)) << e->m_FileName;
        EXPECT_TRUE(details.insert(e->m_Details).second) << e->m_FileName << ": \"" << e->m_Details << "\"";
        EXPECT_GT(std::strlen(e->m_Details), 60u) << e->m_FileName;
    }
    // The groups' lists run in index order and hold exactly their rows.
    for (int g = 0; g <= 10; ++g) {
        int index = 0;
        for (const ScenarioListEntry* e = scenario_list_group_head(g); e != nullptr; e = scenario_list_entry_next(e))
            EXPECT_EQ(e->m_IndexInGroup, index++) << "group " << g;
        EXPECT_EQ(index, g < 5 ? 9 : g < 10 ? 10 : 1) << "group " << g;
    }
}

// Each park of the shard loads, is as described, runs a month keeping every invariant,
// gains guests when it opens its gates, and has a picture in its preview.
TEST_P(BuiltinScenarios, LoadAsDescribedAndRunAMonth) {
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
    int parks = 0;
    for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
        const BuiltinScenario& row = builtin_scenarios()[i];
        if (!in_shard(row, GetParam()))
            continue;
        ++parks;
        const std::string file = std::string(row.m_Name) + ".sea";
        SCOPED_TRACE(file);
        const ScenarioDescription* d = description(row.m_Name);
        ASSERT_NE(d, nullptr);

        FileExtensionInfo info{};
        ASSERT_TRUE(file_read_extension_info(file.c_str(), FILER_PATH_RESOURCES, &info, nullptr, nullptr, true));
        ASSERT_EQ(info.m_HasPreview, 1);
        ASSERT_TRUE(file_read_preview_block(file.c_str(), FILER_PATH_RESOURCES, info));
        const uint8_t* pixels = file_preview_block() + 4;
        std::set<uint8_t> colours(pixels, pixels + PARK_FILE_PREVIEW_SIDE * PARK_FILE_PREVIEW_SIDE);
        EXPECT_GE(colours.size(), 8u) << "a preview of " << colours.size() << " colours";
        // A park named for its water shows it in its preview (the water's blues and cycling
        // colours over a hundredth of the picture at least), not only the grass by its gate.
        if ((d->m_Land & TERRAIN_WATER_WORDS) != 0) {
            const int side = int(PARK_FILE_PREVIEW_SIDE);
            const int water = int(std::count_if(pixels, pixels + side * side, [](uint8_t c) {
                return (c >= PREVIEW_WATER_RAMP && c < PREVIEW_WATER_RAMP + 12) ||
                       (c >= PREVIEW_WATER_CYCLES && c < PREVIEW_WATER_CYCLES + 20);
            }));
            EXPECT_GE(water * 100, side * side)
                << water << " pixels of water in the preview, on " << terrain_words(d->m_Land);
        }

        ASSERT_TRUE(scenario_file_read_info(file.c_str(), FILER_PATH_RESOURCES));
        EXPECT_EQ(park_file_info().m_Category, row.m_Category);

        game_mode_scenario_begin();
        ASSERT_TRUE(scenario_load_begin(file.c_str(), FILER_PATH_RESOURCES));
        int code = 0;
        LogCapture log;
        ASSERT_EQ(park_file_fixture_run(scenario_load_step, &code), 1);
        ASSERT_EQ(code, 0);
        const ParkState& p = g_GameState.m_Park;
        EXPECT_EQ(p.m_ObjectiveType, d->m_ObjectiveType);
        EXPECT_EQ(p.m_ObjectiveYears, d->m_ObjectiveYears);
        EXPECT_EQ(p.m_ObjectiveGuests, d->m_ObjectiveGuests);
        EXPECT_EQ(p.m_ObjectiveMoney, d->m_ObjectiveValue);
        EXPECT_EQ(finance_get_cash(), d->m_Cash);
        EXPECT_EQ(p.m_Finance.m_Loan, d->m_Loan);
        EXPECT_EQ(p.m_Finance.m_MaxLoan, d->m_MaxLoan);
        // The load's fix-ups for two named parks find nothing to mend: the entrance stands
        // in slot 0, away from the position one of them looks for.
        const ParkEntrance& gate = p.m_Head.m_Entrances[0];
        EXPECT_NE(gate.m_X, int16_t(PARK_ENTRANCE_NONE));
        EXPECT_FALSE(gate.m_X == 5024 && gate.m_Y == 2112);
        EXPECT_EQ(spawn_way_out_fault(), "");
        // The first view looks at the park: its entrance, unless the description asks for
        // another place (the saved screen point read back at the land's foot, a few tiles off).
        if (d->m_ViewGate) {
            const GameSavedViewPosition view = game_saved_view_position();
            EXPECT_LE(std::abs(view.m_X - (gate.m_X + 16)), 8 * 32) << view.m_X << " " << gate.m_X;
            EXPECT_LE(std::abs(view.m_Y - (gate.m_Y + 16)), 8 * 32) << view.m_Y << " " << gate.m_Y;
        }

        // The land as its words promise: relief of six steps or more unless flat by name,
        // water where a word puts it.
        int low = 1 << 30, high = 0, wet = 0;
        for (int y = 1; y < map_get_size() - 1; ++y)
            for (int x = 1; x < map_get_size() - 1; ++x) {
                const TileElement* surface = map_get_surface_element_at(x * 32, y * 32);
                ASSERT_NE(surface, nullptr);
                for (int k = 0; k < 4; ++k) {
                    low = std::min(low, map_surface_corner_height(surface, k));
                    high = std::max(high, map_surface_corner_height(surface, k));
                }
                wet += surface_element_get_water_level(surface) * 2 > tile_element_get_base(surface);
            }
        EXPECT_NE(d->m_Land, 0u);
        if ((d->m_Land & (TERRAIN_FLAT | TERRAIN_MARSH)) == 0) {
            EXPECT_GE(high - low, 12) << "heights " << low << " to " << high << " on " << terrain_words(d->m_Land);
        }
        if ((d->m_Land & TERRAIN_WATER_WORDS) != 0) {
            EXPECT_GT(wet, 0) << terrain_words(d->m_Land);
        }
        // A park by the sea, a lake or a river has its water within reach of its gate, not
        // across the map (piers and wharves were some forty tiles from the sea, and the lakes
        // and rivers of 32 parks 21 to 41 from their gates).
        if ((d->m_Land & TERRAIN_WATER_WORDS) != 0) {
            int nearest = 1 << 30;
            for (int y = 1; y < map_get_size() - 1; ++y)
                for (int x = 1; x < map_get_size() - 1; ++x) {
                    const TileElement* surface = map_get_surface_element_at(x * 32, y * 32);
                    if (surface_element_get_water_level(surface) * 2 > tile_element_get_base(surface))
                        nearest = std::min(nearest, std::max(std::abs(x - gate.m_X / 32), std::abs(y - gate.m_Y / 32)));
                }
            EXPECT_LE(nearest, WATER_REACH) << "the water " << nearest << " tiles from the gate";
        }

        // Research: the described objects to research among more; at the start (or in the
        // first year's research, the first five items) a ride, food, drink and toilets.
        std::set<std::string> researched, invented;
        bool before_divider = true;
        int position = 0;
        bool ride = false, food = false, drink = false, toilets = false;
        for (int n = 0; n < RESEARCH_LIST_ENTRIES; ++n) {
            const int32_t item = research_list_item(n);
            if (item == RESEARCH_ITEM_DIVIDER) {
                before_divider = false;
                continue;
            }
            if (item == RESEARCH_ITEM_END_OF_RESEARCH || item == RESEARCH_ITEM_END_OF_LIST)
                break;
            const bool is_ride = research_item_is_ride(uint32_t(item));
            const std::string id =
                identifier(plugin_slot_header(is_ride ? OBJECT_TYPE_RIDE : OBJECT_TYPE_SCENERY_GROUP,
                                              is_ride ? research_item_object_slot(uint32_t(item)) : int(item & 0xFF)));
            (before_divider ? invented : researched).insert(id);
            if (!before_divider && position++ >= 5)
                continue;
            if (is_ride) {
                const int type = (item >> 8) & 0xFF;
                const uint32_t flags = ride_type_flags(type);
                ride = ride || ride_type_class(type) == RIDE_CLASS_RIDE;
                food = food || (flags & RIDE_TYPE_FLAG_SELLS_FOOD) != 0;
                drink = drink || (flags & RIDE_TYPE_FLAG_SELLS_DRINKS) != 0;
                toilets = toilets || (flags & RIDE_TYPE_FLAG_IS_TOILET) != 0;
            }
        }
        for (const std::string& id : d->m_Research)
            EXPECT_EQ(researched.count(id), 1u) << id;
        EXPECT_FALSE(invented.empty());
        EXPECT_TRUE(ride && food && drink && toilets)
            << "ride " << ride << ", food " << food << ", drink " << drink << ", toilets " << toilets;

        start_park_from_name(file.c_str(), FILER_PATH_RESOURCES);
        expect_selector_pictures_are_their_own();
        for (const std::string& fault : park_faults())
            ADD_FAILURE() << fault;
        const bool open = (p.m_Head.m_Flags & PARK_FLAG_OPEN) != 0;
        EXPECT_EQ(open, d->m_Open || d->m_ObjectiveType == 6);
        // A park that stands already has the staff to keep it going: a mechanic for every
        // four rides and a handyman.
        if (d->m_Built > 0) {
            int rides = 0, mechanics = 0, handymen = 0;
            for (int i = 0; i < RIDE_COUNT; ++i)
                if (const Ride* r = ride_get_used(i))
                    rides += ride_type_class(r->m_Type) == RIDE_CLASS_RIDE;
            for (uint16_t i = sprite_list_head(SPRITE_LIST_PEOPLE); i != 0xFFFF; i = sprite_get(i)->m_Next) {
                const Peep* staff = reinterpret_cast<const Peep*>(sprite_get(i));
                if (staff->m_PeepType != PEEP_TYPE_STAFF)
                    continue;
                mechanics += staff->m_RidesRidden == STAFF_TYPE_MECHANIC;
                handymen += staff->m_RidesRidden == STAFF_TYPE_HANDYMAN;
            }
            EXPECT_GE(mechanics * 4, rides) << mechanics << " mechanics for " << rides << " rides";
            EXPECT_GE(handymen, 1);
            // Its rides are of different kinds, no more than two of any one.
            std::map<int, int> of_object;
            for (int i = 0; i < RIDE_COUNT; ++i)
                if (const Ride* r = ride_get_used(i); r && ride_type_class(r->m_Type) == RIDE_CLASS_RIDE)
                    ++of_object[r->m_Object];
            for (const auto& [object, count] : of_object)
                EXPECT_LE(count, 2) << count << " rides of "
                                    << identifier(plugin_slot_header(OBJECT_TYPE_RIDE, object));
        }
        HeadlessParkRun run;
        EXPECT_TRUE(run.RunDays(31)) << run.Failure();
        // The rides a park stands with are worth their tickets: rated, and exciting enough
        // that guests pay more than a coin for them (a coaster on the small circuit is not;
        // the showpiece park keeps one for the title camera to follow).
        if (d->m_Built > 0)
            for (int i = 0; i < RIDE_COUNT; ++i)
                if (const Ride* r = ride_get_used(i);
                    r && ride_type_class(r->m_Type) == RIDE_CLASS_RIDE &&
                    (d->m_WarmUp == 0 || (ride_type_flags(r->m_Type) & RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) != 0)) {
                    EXPECT_NE(r->m_Excitement, RIDE_RATING_NONE) << "ride " << i << " (type " << int(r->m_Type) << ")";
                    if (r->m_Excitement != RIDE_RATING_NONE) {
                        EXPECT_GE(r->m_Excitement, 100)
                            << "ride " << i << " (type " << int(r->m_Type) << ") rated " << r->m_Excitement;
                    }
                }
        if (open) {
            EXPECT_GT(p.m_GuestsInPark, 0) << p.m_GuestsHeadingForPark << " heading, fee " << p.m_Head.m_EntranceFee
                                           << ", rating " << p.m_ParkRating;
        }
        // The rides of a park that stands already leave its paths a way out to open land, as
        // a player looking for room for the next ride lays one: a branch straight out, or a
        // winding way (never from beside the gate).
        if (d->m_Built > 0) {
            ScenarioAttractionOptions o;
            o.m_Flags = GAME_COMMAND_FLAG_FREE;
            o.m_Ground = 14;
            o.m_GateX = gate.m_X / 32;
            o.m_GateY = gate.m_Y / 32;
            o.m_CentreX = o.m_GateX;
            o.m_CentreY = o.m_GateY;
            scenario_reserve_gate(o.m_Reserved, o.m_GateX, o.m_GateY);
            o.m_KeepOpenLand = true;
            for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH]; ++slot)
                if (plugin_slot_header(OBJECT_TYPE_FOOTPATH, slot) != nullptr) {
                    o.m_FootpathSlot = slot;
                    break;
                }
            ScenarioAttractions ways(o);
            EXPECT_TRUE(ways.Branch(10) || ways.Reach(16)) << ways.Why();
        }
        file_abort();
    }
    EXPECT_GT(parks, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, BuiltinScenarios, ::testing::Range(0, SHARDS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 10    ? "Group" + std::to_string(info.param + 1)
                                    : info.param == 10 ? std::string("BonusAndTallpine")
                                    : info.param == 11 ? std::string("FirstCollection")
                                                       : std::string("SecondCollection");
                         });

}  // namespace
