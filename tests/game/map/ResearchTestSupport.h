#pragma once
// Fixtures of the research, selection and selector tests: a cleared park in play mode
// over fresh object folders, small object sets written by the object file writer and
// loaded into their slots, and the invention list set and read as plain values.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/park_start.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/rides/ride.h"
#include "tests/support/ObjectTestFolders.h"

// A ride object of up to three ride types (255 none) with the flags and categories given.
inline ObjectFileWriter research_test_ride(const char* identifier, std::array<uint8_t, 3> types, uint32_t flags = 0,
                                           uint8_t category = 0, uint8_t category2 = 255) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, identifier, identifier);
    w.SetU32(RIDE_OBJECT_FLAGS, flags);
    for (int i = 0; i < 3; ++i)
        w.SetU8(RIDE_OBJECT_RIDE_TYPES + uint32_t(i), types[size_t(i)]);
    w.SetU8(RIDE_OBJECT_CATEGORIES, category);
    w.SetU8(RIDE_OBJECT_CATEGORIES + 1, category2);
    return w;
}

// A scenery group listing the members given.
inline ObjectFileWriter research_test_group(const char* identifier, const std::vector<ObjectHeader>& members,
                                            uint8_t tabOrder = 0) {
    ObjectFileWriter w(OBJECT_TYPE_SCENERY_GROUP, identifier, identifier);
    w.SetMembers(members);
    w.SetU8(SCENERY_GROUP_TAB_ORDER, tabOrder);
    return w;
}

using ResearchEntries = std::vector<std::pair<int32_t, uint8_t>>;

struct ResearchObjects : ObjectTestFolders {
    void SetUp() override {
        ObjectTestFolders::SetUp();
        game_state_clear();
        map_init();
        game_mode_set_editor_flags(0);
        rides_reset_all();
        finance_reset();
        research_list_set_empty();
    }
    void TearDown() override {
        plugin_selection_free();
        game_mode_set_editor_flags(0);
        ObjectTestFolders::TearDown();
    }

    // Writes the objects, lists them and loads those marked (all by default) in the order
    // given; then every init runs.
    std::vector<ObjectHeader> Load(const std::vector<ObjectFileWriter>& writers, std::vector<bool> load = {}) {
        std::vector<ObjectHeader> headers;
        for (const ObjectFileWriter& w : writers)
            headers.push_back(Resource(w));
        BuildList();
        for (size_t i = 0; i < headers.size(); ++i) {
            if (load.empty() || load[i]) {
                EXPECT_EQ(plugin_load(headers[i]), 1) << i;
            }
        }
        plugin_reinit_all();
        return headers;
    }

    static void SetList(const ResearchEntries& entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            research_list_set(int(i), entries[i].first, entries[i].second);
    }
    // The items up to and with the end of the list.
    static std::vector<int32_t> Items() {
        std::vector<int32_t> out;
        for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i) {
            out.push_back(research_list_item(i));
            if (out.back() == RESEARCH_ITEM_END_OF_LIST)
                break;
        }
        return out;
    }
    static ResearchState& State() { return g_GameState.m_Park.m_Research; }
};

// The markers, short for tables of lists.
constexpr int32_t DIV = RESEARCH_ITEM_DIVIDER;
constexpr int32_t EOR = RESEARCH_ITEM_END_OF_RESEARCH;
constexpr int32_t EOL = RESEARCH_ITEM_END_OF_LIST;
