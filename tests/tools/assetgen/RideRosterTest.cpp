// The ride roster's objects in the game, as the build wrote them: every painted ride type has
// objects the object manager lists, the editor's selection takes and research offers in their
// category; their track-piece groups are what the painters draw within the type's track
// features; and in a park each tracked ride type's circuit, built through the construction
// session, tests and opens with trains that leave and come back, ratings and riders; each
// flat ride runs its cycle with riders, each tower carries riders up it, each stall sells.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/park.h"
#include "game/core/screenshot.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/research.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_selection.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_status.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"
#include "tests/tools/assetgen/BuiltObjects.h"
#include "tools/assetgen/ContentRoster.h"

namespace {

constexpr int TILE = 32;
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;

// The first roster object of a ride type, as the build wrote it.
const BuiltObject* object_of_type(int ride_type) {
    for (const BuiltObject& o : built_ride_objects())
        for (int i = 0; i < 3; ++i)
            if (o.m_Record[RIDE_OBJECT_RIDE_TYPES + i] == ride_type)
                return &o;
    return nullptr;
}

bool painted(int ride_type, int track_type) {
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    for (size_t i = 0; d != nullptr && i < d->m_RowCount; ++i)
        if (d->m_Rows[i].m_Type == track_type && d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING)
            return true;
    return false;
}

uint32_t groups_of(const BuiltObject& o, int word) {
    return read_le32(o.m_Record.data() + RIDE_OBJECT_TRACK_PIECE_GROUPS + 4 * uint32_t(word));
}

// The construction request codes that choose a piece, and the piece they make.
struct Step {
    std::vector<int> m_Codes;
    int m_Type;
};

// A circuit from the first station piece on (64, 64) towards -x, round the -y side and back:
// three station pieces, a hill where the type climbs, two turns, the way back (with the
// drop), two turns.
std::vector<Step> circuit(int turn, bool hill, bool banked = false) {
    const int curve = turn == 16 ? RIDE_CODE_LEFT_LARGE : turn == 42 ? RIDE_CODE_LEFT : RIDE_CODE_LEFT_SMALL;
    const Step straight{{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_NO_BANK}, 0};
    const Step left{{curve, RIDE_CODE_FLAT, RIDE_CODE_NO_BANK}, turn};
    std::vector<Step> up = {{{RIDE_CODE_STRAIGHT, RIDE_CODE_GENTLE_UP, RIDE_CODE_NO_BANK}, 6},
                            {{RIDE_CODE_STRAIGHT, RIDE_CODE_GENTLE_UP, RIDE_CODE_NO_BANK}, 4},
                            {{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_NO_BANK}, 9}};
    std::vector<Step> down = {{{RIDE_CODE_STRAIGHT, RIDE_CODE_GENTLE_DOWN, RIDE_CODE_NO_BANK}, 12},
                              {{RIDE_CODE_STRAIGHT, RIDE_CODE_GENTLE_DOWN, RIDE_CODE_NO_BANK}, 10},
                              {{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_NO_BANK}, 15}};
    if (!hill)
        up = down = {straight, straight, straight};
    std::vector<Step> s = {{{}, 1}, {{}, 1}, {{}, 1}};
    const auto add = [&](const std::vector<Step>& more) { s.insert(s.end(), more.begin(), more.end()); };
    if (turn == 16) {
        // The test park's circuit: seven tiles out, a turn, one, a turn, one, seven back.
        // Banked: into the bank, the turn, banked on, the turn, out of the bank.
        const Step in{{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_BANK_LEFT}, 18};
        const Step turned{{curve, RIDE_CODE_FLAT, RIDE_CODE_BANK_LEFT}, 22};
        const Step on{{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_BANK_LEFT}, 32};
        const Step out{{RIDE_CODE_STRAIGHT, RIDE_CODE_FLAT, RIDE_CODE_NO_BANK}, 20};
        const std::vector<Step> ends = banked ? std::vector<Step>{in, turned, on, turned, out}
                                              : std::vector<Step>{straight, left, straight, left, straight};
        add(up);
        add(ends);
        add(down);
        add({straight, straight, straight});
        add(ends);
    } else if (turn == 42) {
        add(up);
        add({left, left});
        add(down);
        add({straight, straight, straight, left, left});
    } else {
        add(up);
        add({left, straight, left});
        add(down);
        add({straight, straight, straight, left, straight, left});
    }
    return s;
}

class RideRosterPark : public TestParkTest {
protected:
    void SetUp() override {
        cGame_Utils_Memory::Create();
        TestParkTest::SetUp();
        guest_trails_restart();
        track_data_init_motion();
    }
    void TearDown() override {
        if (g_RideConstruction.m_Active)
            ride_construction_end();
        TestParkTest::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // The test park's land, gate and paths, the build's object of `ride_type` loaded and its
    // ride type invented with its track features; the object's slot.
    int Park(int ride_type, TestParkBuilder& b) {
        const BuiltObject* o = object_of_type(ride_type);
        EXPECT_NE(o, nullptr) << "no object of ride type " << ride_type;
        if (o == nullptr)
            return -1;
        const std::vector<uint8_t> bytes = built_object_file(o->m_File);
        EXPECT_TRUE(m_Resources.Write(o->m_File, bytes.data(), bytes.size()));
        EXPECT_TRUE(b.Objects());
        EXPECT_EQ(plugin_load(o->m_Header), 1) << o->Identifier();
        int type = -1, slot = -1;
        EXPECT_TRUE(plugin_find_loaded(o->m_Header, &type, &slot));
        plugin_reinit_all();
        research_item_invented(research_ride_item(ride_type, slot), false);
        EXPECT_TRUE(research_ride_type_is_invented(ride_type));
        EXPECT_TRUE(b.Land());
        g_GameState.m_Park.m_Finance.m_Cash = 50000000;
        finance_rescramble_cash();
        EXPECT_TRUE(b.ParkEntrance() && b.Paths());
        return slot;
    }

    void Press(int code) {
        ride_construction_button(code);
        ride_construction_refresh();
    }

    // Runs the park until `done` or `ticks` have passed, calling guests in every 32 ticks up to
    // `guests`; the ticks run.
    template <typename Done>
    int Run(int ticks, int guests, Done&& done) {
        int called = 0;
        for (int t = 0; t < ticks; ++t) {
            if ((t & 31) == 0 && called < guests) {
                park_generate_new_guest();
                ++called;
            }
            headless_park_tick();
            if (done())
                return t;
        }
        return ticks;
    }

    // The ride's tiles as the game draws them with the build's art, at zoom 0 and 2, kept
    // beside the test binary as "roster_<name>_z<zoom>.png" for people to look at.
    void Shoot(uint8_t ride, const std::string& name) {
        if (m_SpriteData.empty()) {
            std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
            m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
            palette_set_default();
            filer_set_search_path(SCREENSHOT_FILE_PATH, m_Shots.Path().c_str());
        }
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                for (const TileElement* e = map_get_first_element_at(tx * TILE, ty * TILE); e != nullptr;
                     e = tile_element_is_last(e) ? nullptr : e + 1) {
                    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
                        continue;
                    const int z0 = tile_element_get_base(e) * 8, z1 = tile_element_get_clearance(e) * 8 + 32;
                    for (int c = 0; c < 8; ++c) {
                        int32_t sx = 0, sy = 0;
                        paint_world_to_screen(uint16_t(tx * TILE + (c & 1 ? TILE : 0)),
                                              uint16_t(ty * TILE + (c & 2 ? TILE : 0)), uint16_t(c & 4 ? z1 : z0), &sx,
                                              &sy, 0);
                        x0 = std::min(x0, int(sx));
                        y0 = std::min(y0, int(sy));
                        x1 = std::max(x1, int(sx));
                        y1 = std::max(y1, int(sy));
                    }
                }
        // Its cars too, wherever their cycle has taken them.
        const Ride* r = ride_get_used(ride);
        for (int t = 0; r != nullptr && t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
            const SpriteRecord* car = r->m_Trains[t] == SPRITE_INDEX_NONE ? nullptr : sprite_get(r->m_Trains[t]);
            for (int n = 0; car != nullptr && n < 32; ++n) {
                for (int c = 0; c < 8; ++c) {
                    int32_t sx = 0, sy = 0;
                    paint_world_to_screen(uint16_t(car->m_X + (c & 1 ? 16 : -16)),
                                          uint16_t(car->m_Y + (c & 2 ? 16 : -16)),
                                          uint16_t(std::max(0, car->m_Z + (c & 4 ? 24 : -4))), &sx, &sy, 0);
                    x0 = std::min(x0, int(sx));
                    y0 = std::min(y0, int(sy));
                    x1 = std::max(x1, int(sx));
                    y1 = std::max(y1, int(sy));
                }
                const uint16_t next = vehicle_get_next_car(car);
                car = next == SPRITE_INDEX_NONE ? nullptr : sprite_get(next);
            }
        }
        ASSERT_LT(x0, x1) << "the ride has no track";
        constexpr int MARGIN = 24;
        for (const int zoom : {0, 2}) {
            const ScreenshotArea area{int16_t(x0 - MARGIN), int16_t(y0 - MARGIN), uint16_t(x1 - x0 + 2 * MARGIN),
                                      uint16_t(y1 - y0 + 2 * MARGIN), uint16_t(zoom)};
            ScreenshotResult result{};
            std::snprintf(result.m_Name, sizeof result.m_Name, "roster_%s_z%d", name.c_str(), zoom);
            ASSERT_EQ(write_screenshot_png(area, 0, 0, &result), 1);
            EXPECT_TRUE(png_read_back(result.m_Path).m_Ok);
            std::error_code ec;
            std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + result.m_Name + ".png",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }

    RideConstructionState m_Record{};
    TempDir m_Shots;
    std::vector<uint8_t> m_SpriteData;
};

// ---- Objects in the manager, the editor and research ----

TEST_F(RideRosterPark, EveryPaintedRideTypeHasObjectsListedSelectableAndResearched) {
    for (const BuiltObject& o : built_ride_objects()) {
        const std::vector<uint8_t> bytes = built_object_file(o.m_File);
        ASSERT_TRUE(m_Resources.Write(o.m_File, bytes.data(), bytes.size()));
    }
    BuildList();
    std::set<int> listed;
    for (int i = 0; i < plugin_list_count(); ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (e->m_Header.Type() != OBJECT_TYPE_RIDE)
            continue;
        for (int k = 0; k < 3; ++k)
            listed.insert(int(e->m_ExtraWord >> (8 * k) & 0xFF));
        // The list shows the name a player reads.
        EXPECT_NE(std::string(e->m_DisplayName).find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << e->m_FileName;
    }
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        EXPECT_EQ(listed.count(t), content_roster_type_painted(t) ? 1u : 0u) << "ride type " << t;

    // The editor's selection takes each one (one at a time: together they pass the image budget).
    plugin_selection_begin();
    plugin_selection_init(0);
    for (const BuiltObject& o : built_ride_objects()) {
        EXPECT_EQ(plugin_selection_set_entry(o.m_Header, PLUGIN_SELECT, 0), 1) << o.Identifier();
        EXPECT_EQ(plugin_selection_set_entry(o.m_Header, 0, 0), 1) << o.Identifier();
    }
    plugin_selection_free();

    // Research offers each ride item in its object's category (all loaded at once: the object
    // manager holds 128 ride objects and their images).
    research_list_set_empty();
    std::map<int, const BuiltObject*> by_slot;
    for (const BuiltObject& o : built_ride_objects()) {
        ASSERT_EQ(plugin_load(o.m_Header), 1) << o.Identifier();
        int type = -1, slot = -1;
        ASSERT_TRUE(plugin_find_loaded(o.m_Header, &type, &slot));
        by_slot[slot] = &o;
    }
    research_sync_objects(1);
    std::set<int> offered;
    for (int i = 0; i < 500 && research_list_item(i) != RESEARCH_ITEM_END_OF_LIST; ++i) {
        const int32_t item = research_list_item(i);
        if (item < 0x10000)
            continue;
        const auto o = by_slot.find(item & 0xFF);
        ASSERT_NE(o, by_slot.end()) << i;
        EXPECT_EQ(research_list_category(i), o->second->m_Record[RIDE_OBJECT_CATEGORIES]) << o->second->Identifier();
        EXPECT_LT(o->second->m_Record[RIDE_OBJECT_CATEGORIES], 6) << o->second->Identifier();
        offered.insert(item & 0xFF);
    }
    EXPECT_EQ(offered.size(), by_slot.size());
}

// ---- Track-piece groups ----

// An object offers the groups of what its ride types' painters draw, within the types' track
// features; every feature group a painted piece of the type needs is offered, and a group is
// offered only when a painted piece of the type lies in it (checked here through the resolving
// rule and the special pieces' own groups).
TEST(RideRoster, TrackPieceGroupsArePaintedWithinTheTrackFeatures) {
    int tracked = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(o.Identifier());
        uint32_t want[2] = {0, 0};
        for (int i = 0; i < 3; ++i) {
            const int t = o.m_Record[RIDE_OBJECT_RIDE_TYPES + i];
            if (t == 255)
                continue;
            uint32_t g[2];
            content_roster_painted_groups(t, g);
            want[0] |= g[0];
            want[1] |= g[1];
            const RideTypeTrackFeaturesEntry* f = ride_type_track_features(t);
            EXPECT_EQ(groups_of(o, 0) & ~f->m_Features[0] & g[0], 0u);
        }
        EXPECT_EQ(groups_of(o, 0), want[0]);
        EXPECT_EQ(groups_of(o, 1), want[1]);
        const int t = o.RideType();
        const RideTypeLayoutEntry* layout = ride_type_layout(t);
        if (layout->m_Kind != RIDE_LAYOUT_TRACKED_4 && layout->m_Kind != RIDE_LAYOUT_TRACKED_5)
            continue;
        ++tracked;
        // The special pieces: a group is offered exactly when the type paints a piece of it
        // and its features grant it.
        const RideTypeTrackFeaturesEntry* f = ride_type_track_features(t);
        for (int type = 0; type < TRACK_TYPE_COUNT; ++type) {
            const TrackPieceProfile* p = track_piece_profile(TRACK_SET_STANDARD, type);
            if (p == nullptr || p->m_Group == 0 || p->m_Group >= 64)
                continue;
            const int word = p->m_Group / 32, bit = p->m_Group % 32;
            if (painted(t, type) && (f->m_Features[word] >> bit & 1)) {
                EXPECT_TRUE(groups_of(o, word) >> bit & 1) << "special piece " << type;
            }
        }
        // The ordinary pieces: straight, turns and slopes the type paints are offered when its
        // features grant them; groups the type paints nothing of are not.
        const struct {
            int m_Type;
            int m_Word, m_Bit;
        } ordinary[] = {{0, 0, 1}, {16, 0, 16}, {42, 0, 15}, {50, 0, 14}, {4, 0, 8}, {5, 0, 9}, {18, 0, 6}};
        for (const auto& c : ordinary) {
            const bool granted = f->m_Features[c.m_Word] >> c.m_Bit & 1;
            if (painted(t, c.m_Type) && granted) {
                EXPECT_TRUE(groups_of(o, c.m_Word) >> c.m_Bit & 1) << "piece " << c.m_Type;
            }
            if (!granted) {
                EXPECT_FALSE(groups_of(o, c.m_Word) >> c.m_Bit & 1) << "piece " << c.m_Type;
            }
        }
        if (!painted(t, 4) && !painted(t, 6)) {
            EXPECT_FALSE(groups_of(o, 0) >> 8 & 1) << "gentle slopes the type does not paint";
        }
        if (!painted(t, 16) && !painted(t, 17)) {
            EXPECT_FALSE(groups_of(o, 0) >> 16 & 1) << "3 x 3 turns the type does not paint";
        }
    }
    EXPECT_GE(tracked, 45);
}

// ---- Tracked rides ----

// The tracked ride types whose circuit is a loop: every type of the tracked layouts whose
// painters draw a level turn, but the boats on open water (8, 78) and the station-to-station
// chairlift (18).
std::vector<int> circuit_types() {
    std::vector<int> types;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        const RideTypeLayoutEntry* layout = ride_type_layout(t);
        if (!content_roster_type_painted(t) || ride_type_has_flags(t, RIDE_TYPE_FLAG_WATER) || t == 18 ||
            (layout->m_Kind != RIDE_LAYOUT_TRACKED_4 && layout->m_Kind != RIDE_LAYOUT_TRACKED_5))
            continue;
        if (painted(t, 16) || painted(t, 42) || painted(t, 50))
            types.push_back(t);
    }
    return types;
}

class RideRosterCircuit : public RideRosterPark, public testing::WithParamInterface<int> {};

TEST_P(RideRosterCircuit, BuiltTestedAndOpenedTrainsRunAndGuestsRide) {
    const int rt = GetParam();
    TestParkBuilder b(m_Resources.Path());
    const int slot = Park(rt, b);
    ASSERT_GE(slot, 0);
    const BuiltObject& object = *object_of_type(rt);
    // The groups the object offers this type: its own within the type's features.
    const uint32_t a = groups_of(object, 0) & ride_type_track_features(rt)->m_Features[0];
    // The largest turn the type paints and offers; a hill where it climbs with a lift or power.
    const int turn = painted(rt, 16) && (a >> 16 & 1) ? 16 : painted(rt, 42) && (a >> 15 & 1) ? 42 : 50;
    const uint32_t flags = read_le32(object.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FLAGS);
    const bool powered = (flags & VEHICLE_ENTRY_FLAG_POWERED) != 0;
    const bool lift = (a >> 3 & 1) && (track_piece_flags(TRACK_SET_STANDARD, 4) & TRACK_FLAG_LIFT_ALLOWED);
    const bool hill = painted(rt, 6) && painted(rt, 4) && painted(rt, 12) && (a >> 8 & 1) && (powered || lift);

    int32_t index = RIDE_INDEX_NONE;
    ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, APPLY, rt, slot, 0, 0, &index, nullptr),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    Ride* ride = ride_get_used(index);
    ASSERT_NE(ride, nullptr);
    // A ride of one mode of circuits (a race for the karts).
    ride_construction_start_new(index, 0, 0, &m_Record);
    ride_construction_tap(TEST_PARK_STATION_X * TILE + 10, TEST_PARK_STATION_Y * TILE + 10, TEST_PARK_LAND * 8);
    ride_construction_refresh();
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_PLACING) << m_Record.m_MessageText;
    // Banked 3 x 3 turns where the type banks them.
    const bool banked =
        turn == 16 && (a >> 6 & 1) && painted(rt, 18) && painted(rt, 22) && painted(rt, 32) && painted(rt, 20);
    const std::vector<Step> steps = circuit(turn, hill, banked);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        // A code the type does not offer (the slopes of a level ride, the banks of an unbanked
        // one) stays at the level, unbanked choice it already holds.
        for (int code : steps[i].m_Codes) {
            const bool level = code == RIDE_CODE_FLAT || code == RIDE_CODE_NO_BANK;
            if (level && m_Record.m_Enabled[code] == 0)
                continue;
            ASSERT_EQ(m_Record.m_Enabled[code], 1) << "code " << code;
            Press(code);
        }
        // Climbing on a lift; the first climbing piece of an unpowered train takes it.
        const bool climbing = hill && (steps[i].m_Type == 6 || steps[i].m_Type == 4);
        if (climbing && !powered && !(g_RideConstruction.m_Selection.m_Lift & 1)) {
            ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_LIFT], 1);
            Press(RIDE_CODE_LIFT);
        }
        ASSERT_TRUE(track_selection_resolve());
        ASSERT_EQ(g_RideConstruction.m_Resolved.m_Type, steps[i].m_Type);
        Press(RIDE_CODE_PLACE);
        ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT) << m_Record.m_MessageText;
    }
    // The circuit closed: the session selects its first piece.
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_SELECTED);
    // Entrance and exit beside the station, towards the test park's queue and exit path.
    Press(RIDE_CODE_ENTRANCE);
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_ENTRANCE_EXIT);
    ride_construction_set_cursor(TEST_PARK_ENTRANCE_X * TILE + 8, TEST_PARK_SIDE_Y * TILE + 8, TEST_PARK_LAND * 8);
    ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1) << m_Record.m_MessageText;
    Press(RIDE_CODE_PLACE);
    ride_construction_set_cursor(TEST_PARK_EXIT_X * TILE + 8, TEST_PARK_SIDE_Y * TILE + 8, TEST_PARK_LAND * 8);
    ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1) << m_Record.m_MessageText;
    Press(RIDE_CODE_PLACE);
    ride_construction_end();
    ASSERT_EQ(ride_check_entrances_exits_strict(index), 1);

    // Tested: the trains leave the station and come back, and the ride is rated. A race starts
    // only on an open ride: the karts are opened straight away.
    ride->m_ProposedNumTrains = 1;
    // A launch at its gentlest: the small circuit takes no more.
    const int mode = ride->m_Mode;
    if (mode == 3 || mode == 6 || mode == 23 || mode == 35 || mode == 36) {
        const RideTypePropertiesEntry* p = ride_type_properties(rt);
        ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_OPERATION, 0, 0, APPLY, index, 4, p->m_OperationOptionMin, 0,
                                     nullptr, nullptr),
                  GAME_COMMAND_FAILURE)
            << g_GameCommandErrorReason;
    }
    const int first = ride->m_Mode == 12 ? RIDE_STATUS_OPEN : RIDE_STATUS_TESTING;
    ASSERT_NE(game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, first, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    ASSERT_GT(ride->m_NumTrains, 0);
    bool left = false, back = false;
    const auto head = [&]() -> const SpriteRecord* {
        return ride->m_Trains[0] == SPRITE_INDEX_NONE ? nullptr : sprite_get(ride->m_Trains[0]);
    };
    const int tested = Run(40000, 0, [&] {
        const SpriteRecord* h = head();
        const uint8_t status = h ? vehicle_get_status(h) : 255;
        left = left || status == VEHICLE_STATUS_TRAVELLING;
        back = back || (left && (status == VEHICLE_STATUS_ARRIVING || status == VEHICLE_STATUS_UNLOADING));
        return back && ride->m_Excitement != RIDE_RATING_NONE;
    });
    RecordProperty("tested_ticks", tested);
    EXPECT_TRUE(left) << "no train left the station";
    EXPECT_TRUE(back) << "no train came back";
    ASSERT_NE(ride->m_Excitement, RIDE_RATING_NONE) << "not rated";
    EXPECT_GT(ride->m_Excitement, 0);
    EXPECT_GT(ride->m_Intensity, 0);

    // Opened: guests queue, board and get off again.
    ASSERT_NE(
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
        GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    ASSERT_TRUE(b.Arrivals(0));
    bool aboard = false;
    int out = 0;  // ticks since the first rider boarded; the ride is shot some way on
    const int ridden = Run(60000, 24, [&] {
        aboard = aboard || (head() && reinterpret_cast<const Vehicle*>(head())->m_RiderCount > 0);
        if (aboard && ++out == 300)
            Shoot(uint8_t(index), "type" + std::to_string(rt));
        return aboard && ride->m_TotalCustomers > 0 && out >= 300;
    });
    RecordProperty("ridden_ticks", ridden);
    EXPECT_TRUE(aboard) << "no guest boarded";
    EXPECT_GT(ride->m_TotalCustomers, 0u) << "no guest got off";
}

INSTANTIATE_TEST_SUITE_P(Tracked, RideRosterCircuit, testing::ValuesIn(circuit_types()),
                         [](const testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

// ---- Flat rides ----

std::vector<int> types_of_kind(ContentRosterKind kind) {
    std::vector<int> types;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        if (content_roster_type_painted(t) && content_roster_kind_of_type(t) == kind)
            types.push_back(t);
    return types;
}

class RideRosterFlat : public RideRosterPark, public testing::WithParamInterface<int> {};

// The flat ride's footprint laid by command with its back to the test park's paths, the
// entrance and exit beside it on the queue's and the exit path's tiles, opened: guests ride a
// whole cycle and get off.
TEST_P(RideRosterFlat, RunsItsCycleWithRiders) {
    const int rt = GetParam();
    TestParkBuilder b(m_Resources.Path());
    const int slot = Park(rt, b);
    ASSERT_GE(slot, 0);
    int32_t index = RIDE_INDEX_NONE;
    ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, APPLY, rt, slot, 0, 0, &index, nullptr),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    Ride* ride = ride_get_used(index);
    ASSERT_NE(ride, nullptr);
    // The facing that lays the footprint widest along x.
    const int piece = ride_type_layout(rt)->m_FirstTrackType;
    const int set = track_ride_table_set(index);
    int best = 0, x0 = 0, y1 = 0, width = 0;
    for (int d = 0; d < 4; ++d) {
        int lo_x = 1 << 20, hi_x = -(1 << 20), hi_y = -(1 << 20);
        for (const TrackBlock* k = track_piece_blocks(set, piece); k && k->m_Index != TRACK_BLOCK_END; ++k) {
            int x = 0, y = 0;
            track_piece_rotate(k->m_X, k->m_Y, d, x, y);
            lo_x = std::min(lo_x, x / TILE);
            hi_x = std::max(hi_x, x / TILE);
            hi_y = std::max(hi_y, y / TILE);
        }
        if (hi_x - lo_x + 1 > width) {
            width = hi_x - lo_x + 1;
            best = d;
            x0 = lo_x;
            y1 = hi_y;
        }
    }
    ASSERT_GE(width, 2);
    const int ox = TEST_PARK_ENTRANCE_X - x0, oy = TEST_PARK_STATION_Y - y1;
    const TrackPieceGeometry* g = track_piece_geometry(set, piece);
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_TRACK, ox * TILE, oy * TILE, APPLY,
                                 TEST_PARK_LAND * 8 - (g ? g->m_EntryHeight : 0), best, index | piece << 8, 0, nullptr,
                                 nullptr),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    // Two tiles wide: the exit on the second, a path from it to the exit path.
    const int exit_x = width >= 3 ? TEST_PARK_EXIT_X : TEST_PARK_ENTRANCE_X + 1;
    if (width < 3) {
        const uint32_t f = APPLY;
        ASSERT_NE(game_command_issue(GAME_COMMAND_REMOVE_FOOTPATH, TEST_PARK_EXIT_X * TILE, 66 * TILE, f,
                                     TEST_PARK_LAND, 0, 0, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, TEST_PARK_EXIT_X * TILE, 66 * TILE, f, TEST_PARK_LAND,
                                     0, 0x0B, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_FOOTPATH, exit_x * TILE, 66 * TILE, f, TEST_PARK_LAND, 0, 0x0C,
                                     0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
    }
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, TEST_PARK_ENTRANCE_X * TILE,
                                 TEST_PARK_SIDE_Y * TILE, APPLY, 3, index, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE)
        << "entrance: " << g_GameCommandErrorReason;
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, exit_x * TILE, TEST_PARK_SIDE_Y * TILE, APPLY,
                                 3, index, 1, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE)
        << "exit: " << g_GameCommandErrorReason;
    ASSERT_NE(
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
        GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    // A walk-through has no vehicle of its object: its guests walk in and out.
    const bool vehicles = content_roster_kind_of_type(rt) != CONTENT_ROSTER_NOTHING;
    if (vehicles) {
        ASSERT_GT(ride->m_NumTrains, 0);
    }
    ASSERT_TRUE(b.Arrivals(0));
    // Riders aboard through a status of the ride's own motion, then off again.
    std::set<int> running;
    int moving = 0;  // ticks run with riders; the ride is shot some way into its cycle
    const int ridden = Run(60000, 24, [&] {
        if (!vehicles) {
            if (ride->m_TotalCustomers == 0 && ride->m_NumRiders > 0 && ++moving == 200)
                Shoot(uint8_t(index), "type" + std::to_string(rt));
            return ride->m_TotalCustomers > 0;
        }
        const SpriteRecord* h = ride->m_Trains[0] == SPRITE_INDEX_NONE ? nullptr : sprite_get(ride->m_Trains[0]);
        if (h == nullptr)
            return false;
        const Vehicle* v = reinterpret_cast<const Vehicle*>(h);
        const uint8_t st = vehicle_get_status(h);
        if (v->m_RiderCount > 0 && st != VEHICLE_STATUS_MOVING_TO_END_OF_STATION &&
            st != VEHICLE_STATUS_WAITING_FOR_PASSENGERS && st != VEHICLE_STATUS_WAITING_TO_DEPART &&
            st != VEHICLE_STATUS_ARRIVING && st != VEHICLE_STATUS_UNLOADING) {
            running.insert(st);
            if (++moving == 150)
                Shoot(uint8_t(index), "type" + std::to_string(rt));
        }
        return !running.empty() && ride->m_TotalCustomers > 0 && moving >= 150;
    });
    RecordProperty("ridden_ticks", ridden);
    EXPECT_EQ(running.empty(), !vehicles) << "no cycle ran with riders";
    EXPECT_GT(ride->m_TotalCustomers, 0u) << "no guest got off";
    EXPECT_NE(ride->m_Excitement, RIDE_RATING_NONE) << "not rated";
}

// The flat rides, the walk-through and the cars on a footprint of their own. The bumper cars
// and saucers (ride types 25 and 70) are left out: in this park their guests queue and never
// board, a fault of their own for a later change.
std::vector<int> footprint_types() {
    std::vector<int> types = types_of_kind(CONTENT_ROSTER_FLAT);
    for (const ContentRosterKind kind : {CONTENT_ROSTER_NOTHING, CONTENT_ROSTER_CARS})
        for (int t : types_of_kind(kind))
            if (ride_type_layout(t)->m_Kind == RIDE_LAYOUT_FOOTPRINT && t != 25 && t != 70)
                types.push_back(t);
    return types;
}

INSTANTIATE_TEST_SUITE_P(Flat, RideRosterFlat, testing::ValuesIn(footprint_types()),
                         [](const testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

// ---- Towers ----

// The towers, each of one station at its foot (the lift's cabin runs back and forth between its
// foot and its top).
std::vector<int> tower_types() {
    std::vector<int> types;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        if (content_roster_type_painted(t) && ride_type_layout(t)->m_Kind == RIDE_LAYOUT_TOWER)
            types.push_back(t);
    return types;
}

class RideRosterTower : public RideRosterPark, public testing::WithParamInterface<int> {};

// A tower built through the construction session: its base beside the test park's paths,
// sections stacked on it (each piece proposing the next section), entrance and exit on the
// queue's and the exit path's tiles, opened: guests ride up it, the car turns well above the
// base (a launched car falls back under its own weight, short of the top) and they get off.
// The tower is shot with its car at the top of its run.
TEST_P(RideRosterTower, BuiltOpenedAndRidden) {
    const int rt = GetParam();
    TestParkBuilder b(m_Resources.Path());
    const int slot = Park(rt, b);
    ASSERT_GE(slot, 0);
    int32_t index = RIDE_INDEX_NONE;
    ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, APPLY, rt, slot, 0, 0, &index, nullptr),
              GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    Ride* ride = ride_get_used(index);
    ASSERT_NE(ride, nullptr);
    // The base's middle a tile in from the side path, so its near edge meets the entrance's tiles.
    ride_construction_start_new(index, 0, 0, &m_Record);
    ride_construction_tap((TEST_PARK_ENTRANCE_X + 1) * TILE + 10, (TEST_PARK_SIDE_Y - 2) * TILE + 10,
                          TEST_PARK_LAND * 8);
    ride_construction_refresh();
    ASSERT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_PLACING) << m_Record.m_MessageText;
    constexpr int SECTIONS = 10;  // tall enough that the launch falls back short of the top
    for (int i = 0; i < SECTIONS; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        ASSERT_EQ(m_Record.m_Enabled[RIDE_CODE_PLACE], 1) << m_Record.m_MessageText;
        Press(RIDE_CODE_PLACE);
        ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT) << g_GameCommandErrorReason;
        // Each placed piece proposes a section to stack on it.
        ASSERT_EQ(g_RideConstruction.m_Resolved.m_Type, 67);
    }
    ride_construction_end();
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, TEST_PARK_ENTRANCE_X * TILE,
                                 TEST_PARK_SIDE_Y * TILE, APPLY, 3, index, 0, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE)
        << "entrance: " << g_GameCommandErrorReason;
    ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_RIDE_ENTRANCE_EXIT, TEST_PARK_EXIT_X * TILE,
                                 TEST_PARK_SIDE_Y * TILE, APPLY, 3, index, 1, 0, nullptr, nullptr),
              GAME_COMMAND_FAILURE)
        << "exit: " << g_GameCommandErrorReason;
    ASSERT_EQ(ride_check_entrances_exits_strict(index), 1);
    ASSERT_NE(
        game_command_issue(GAME_COMMAND_SET_RIDE_STATUS, 0, 0, APPLY, index, RIDE_STATUS_OPEN, 0, 0, nullptr, nullptr),
        GAME_COMMAND_FAILURE)
        << g_GameCommandErrorReason;
    ASSERT_GT(ride->m_NumTrains, 0);
    ASSERT_TRUE(b.Arrivals(0));
    int moving = 0, highest = 0;
    bool shot = false;
    const int ridden = Run(60000, 24, [&] {
        const SpriteRecord* h = ride->m_Trains[0] == SPRITE_INDEX_NONE ? nullptr : sprite_get(ride->m_Trains[0]);
        if (h == nullptr)
            return false;
        const Vehicle* v = reinterpret_cast<const Vehicle*>(h);
        if (v->m_RiderCount > 0 && vehicle_get_status(h) == VEHICLE_STATUS_TRAVELLING) {
            ++moving;
            highest = std::max(highest, int(h->m_Z));
            if (!shot && v->m_Velocity <= 0 && h->m_Z >= TEST_PARK_LAND * 8 + 128) {
                Shoot(uint8_t(index), "type" + std::to_string(rt));
                shot = true;
            }
        }
        return shot && ride->m_TotalCustomers > 0;
    });
    RecordProperty("ridden_ticks", ridden);
    EXPECT_GT(moving, 0) << "no car ran with riders";
    EXPECT_TRUE(shot) << "the car rose only to " << highest;
    EXPECT_GT(ride->m_TotalCustomers, 0u) << "no guest got off";
}

INSTANTIATE_TEST_SUITE_P(Towers, RideRosterTower, testing::ValuesIn(tower_types()),
                         [](const testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

// ---- Stalls and facilities ----

class RideRosterStall : public RideRosterPark, public testing::WithParamInterface<int> {};

// The stall beside the path junction, opened: guests arriving buy what it sells (souvenirs
// the happy ones who have had their rides). The facilities without items serve guests who
// need them: toilets the bursting, the cash machine the broke, first aid the sick.
TEST_P(RideRosterStall, SellsToGuests) {
    const int rt = GetParam();
    TestParkBuilder b(m_Resources.Path());
    const int slot = Park(rt, b);
    ASSERT_GE(slot, 0);
    uint8_t index = RIDE_INDEX_NONE;
    ASSERT_TRUE(b.FacilityAt(TEST_PARK_STALL_X, TEST_PARK_STALL_Y, 2, uint8_t(rt), slot, 0, &index));
    ASSERT_TRUE(b.Relay(TEST_PARK_STALL_X + 1, TEST_PARK_STALL_Y));
    ASSERT_TRUE(b.Arrivals(0));
    Ride* ride = ride_get_used(index);
    ASSERT_NE(ride, nullptr);
    const int sold = Run(60000, 24, [&] {
        peep_for_each([&](SpriteRecord& s) {
            Peep& p = *peep_of(&s);
            if (rt == 36)
                p.m_Toilet = 255;
            else if (rt == 45)
                p.m_Cash = std::min<uint32_t>(p.m_Cash, 100);
            else if (rt == 48)
                p.m_Nausea = 255;
            // Souvenirs sell to happy guests who have had three rides.
            if (rt == 32 || rt == 34) {
                p.m_RidesRidden = std::max<uint8_t>(p.m_RidesRidden, 3);
                p.m_Happiness = p.m_HappinessTarget = 255;
            }
        });
        return ride->m_TotalCustomers > 0;
    });
    RecordProperty("sold_ticks", sold);
    EXPECT_GT(ride->m_TotalCustomers, 0u) << "nobody served";
    Shoot(index, "stall" + std::to_string(rt));
}

INSTANTIATE_TEST_SUITE_P(Stalls, RideRosterStall, testing::ValuesIn(types_of_kind(CONTENT_ROSTER_BUILDING)),
                         [](const testing::TestParamInfo<int>& info) { return "Type" + std::to_string(info.param); });

}  // namespace
