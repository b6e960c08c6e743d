#pragma once
// The ride tool and its construction window in a played fixture park: the test park (flat owned
// land at base 14, a ride of type 72 and a stall of type 28, money) with three more ride
// objects loaded: a tracked ride of type 0 (straight, stations, lift, banks, gentle slopes,
// turns and brakes), a flat ride of type 21 and a maze of type 20, and the game's language. The
// park HUD is made with view 0 over the whole screen; touches go through the engine one step at
// a time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/sprite_data.h"
#include "game/rides/ride.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoRideConstruction.h"
#include "tests/support/BuiltLanguage.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"
#include "tools/object_file/ObjectFileWriter.h"

class RideConstructionHarness : public HudHarness {
public:
    static constexpr int LAND = TEST_PARK_LAND;
    static constexpr uint8_t TRACK_TYPE = 0;
    static constexpr uint8_t FLAT_TYPE = 21;
    static constexpr uint8_t SQUARE_FLAT_TYPE = 71;  // on three by three tiles
    // Flat rides of the other footprints: four by four, five by one, four by one, and a tower
    // whose one piece stands on three by three tiles.
    static constexpr uint8_t WIDE_FLAT_TYPE = 25;
    static constexpr uint8_t LONG_FLAT_TYPE = 26;
    static constexpr uint8_t ROW_FLAT_TYPE = 37;
    static constexpr uint8_t TOWER_FLAT_TYPE = 69;
    static constexpr uint8_t MAZE_TYPE = 20;
    static constexpr uint8_t STALL_TYPE = TestParkBuilder::STALL_TYPE;
    static constexpr uint8_t CAR_TYPE = TestParkBuilder::RIDE_TYPE;  // tracked, window type 4
    // Straight, stations, lift, banks, gentle slopes, 3 x 3 turns, brakes.
    static constexpr uint32_t GROUPS = 1u << 1 | 1u << 2 | 1u << 3 | 1u << 6 | 1u << 8 | 1u << 16 | 1u << 24;
    // An empty spot of owned flat land, away from the park's ride and paths.
    static constexpr int FREE_X = 50;
    static constexpr int FREE_Y = 74;

    RideConstructionHarness() {
        StubMainBarsAndWindows({LAYOUT_TERRAFORM, LAYOUT_INFO_RIDE, LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN,
                                LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_COLOUR_SELECTOR});
    }

    void TearDown() override {
        game_text_unload_language();
        HudHarness::TearDown();
    }

    void PlayPark() {
        PointerMode(false);
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        // The game's language, as its start-up loads it before the objects: the rides' names
        // are made of its texts.
        ASSERT_TRUE(built_language_load());
        const ObjectFileWriter writers[8] = {TrackObject(),
                                             Plain("RCFLAT", "Test flat", FLAT_TYPE),
                                             Plain("RCMAZE", "Test maze", MAZE_TYPE),
                                             Plain("RCSQUARE", "Test square", SQUARE_FLAT_TYPE),
                                             Plain("RCWIDE", "Test wide", WIDE_FLAT_TYPE),
                                             Plain("RCLONG", "Test long", LONG_FLAT_TYPE),
                                             Plain("RCROW", "Test row", ROW_FLAT_TYPE),
                                             Plain("RCTOWER", "Test tower", TOWER_FLAT_TYPE)};
        for (const ObjectFileWriter& w : writers)
            object_file_write(m_Dir.Path(), w);
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        m_Park = builder.Park();
        int* slots[8] = {&m_TrackSlot, &m_FlatSlot, &m_MazeSlot, &m_SquareSlot,
                         &m_WideSlot,  &m_LongSlot, &m_RowSlot,  &m_TowerSlot};
        for (int i = 0; i < 8; ++i) {
            const ObjectHeader h = writers[i].FinalHeader();
            ASSERT_EQ(plugin_load(h), 1) << "object " << i;
            int type = -1;
            ASSERT_TRUE(plugin_find_loaded(h, &type, slots[i])) << "object " << i;
        }
        plugin_reinit_all();
        // The rides read the loaded objects, not the park tests' stand-ins.
        m_Objects.reset();
        SetParkGroups(TRACK_TYPE, GROUPS);
        // The session tests leave the per-tick work out; the construction's own (the next
        // piece's ghost and the notice to the window) is what these tests drive.
        game_tick_slots().m_Always[0] = GameSlot{"ride_construction_refresh", ride_construction_refresh};
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        g_GameViewRenderer->SetDeviceSize(m_Options.m_ScreenWidth, m_Options.m_ScreenHeight);
        MainViewOverScreen();
        CentreOn(FREE_X, FREE_Y);
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(2);
    }
    static ObjectFileWriter Plain(const char* id, const char* name, uint8_t type) {
        ObjectFileWriter w(OBJECT_TYPE_RIDE, id, name);
        w.SetU8(RIDE_OBJECT_RIDE_TYPES, type);
        w.SetU32(RIDE_OBJECT_FLAGS, 0);
        w.SetPlaceholderImages(0);
        return w;
    }
    static ObjectFileWriter TrackObject() {
        ObjectFileWriter w = Plain("RCTRACK", "Test coaster", TRACK_TYPE);
        w.SetU8(RIDE_OBJECT_MIN_CARS, 2);
        w.SetU8(RIDE_OBJECT_MAX_CARS, 4);
        w.SetU32(RIDE_OBJECT_TRACK_PIECE_GROUPS, GROUPS);
        const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
        w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, 20000);
        w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, 100);
        w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, 2);
        return w;
    }
    // The park's two piece masks of a ride type.
    static void SetParkGroups(int type, uint32_t a, uint32_t b = 0) {
        uint8_t* park = reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY + 32 + 32 +
                        1792 / 8 + uint32_t(type) * 8;
        write_le32(park, a);
        write_le32(park + 4, b);
    }
    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    void CentreOn(int tx, int ty) {
        g_GameInterface->GetViewList()->SetViewCentre(0, tx * 32 + 16, ty * 32 + 16, LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
    }

    // ---- The tool ------------------------------------------------------------------------------
    // As the build bar and the selector would: the tool with its selector, the ride created and
    // its construction window opened.
    void NewRide(uint8_t type) {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenRideTool(true);
        ASSERT_NE(Tool(), nullptr);
        const int slot = type == TRACK_TYPE         ? m_TrackSlot
                         : type == FLAT_TYPE        ? m_FlatSlot
                         : type == SQUARE_FLAT_TYPE ? m_SquareSlot
                         : type == WIDE_FLAT_TYPE   ? m_WideSlot
                         : type == LONG_FLAT_TYPE   ? m_LongSlot
                         : type == ROW_FLAT_TYPE    ? m_RowSlot
                         : type == TOWER_FLAT_TYPE  ? m_TowerSlot
                         : type == MAZE_TYPE        ? m_MazeSlot
                         : type == CAR_TYPE         ? m_Park.m_CarSlot
                                                    : m_Park.m_StallSlot;
        Tool()->SetSelectorItem(0);
        const RideConstructionState& state = Tool()->CreateRide(slot, type, 0, 0);
        ASSERT_GE(state.m_Result, 0) << state.m_MessageText;
        Tool()->CloseRideSelector();
        Tool()->OpenRideConstruction(state, false, 0);
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Window(), nullptr);
    }
    HudRide* Tool() const { return g_HudRide; }
    LoRideConstruction* Window() const {
        return static_cast<LoRideConstruction*>(FindLayout(LAYOUT_RIDE_CONSTRUCTION));
    }
    const RideConstructionState& Record() const { return m_Session->GetRideConstructionStatus(); }
    GUIObject* W(int slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }

    MthVector2 TilePoint(int tx, int ty, int base = LAND) const {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, base * 8, &sx, &sy));
        return MthVector2{float(sx), float(m_Options.m_ScreenHeight - 1 - sy)};
    }

    // ---- Touches, a frame after each step (Down, Move, Up and TapAt are the harness's) ----------
    void TapTile(int tx, int ty, int base = LAND) { TapAt(TilePoint(tx, ty, base)); }
    void TapSlot(int slot) {
        GUIObject* w = W(slot);
        ASSERT_NE(w, nullptr) << "slot " << slot;
        Gui()->RefreshAllLayouts(true);
        TapAt(Centre(w));
        Gui()->RefreshAllLayouts(true);
    }

    static bool Drawn(GUIObject* w) { return w != nullptr && w->GetCanDraw(); }
    static bool Enabled(GUIObject* w) {
        auto* b = dynamic_cast<GUIButton*>(w);
        return b != nullptr && b->IsEnabled();
    }
    // A toggle shows its chosen look in the Off state.
    static bool SelectedLook(GUIObject* w) {
        auto* b = dynamic_cast<GUIButton*>(w);
        return b != nullptr && b->GetCanToggle() && !b->GetToggleState();
    }
    static std::string Label(GUIObject* w) {
        GUIButtonFrame* f = GUIButtonFrame::FromObject(w);
        return f != nullptr && f->GetLabel() != nullptr ? f->GetLabel()->GetText() : std::string();
    }
    static int TrackElementsOf(int ride) {
        int n = 0;
        for (int x = 0; x < map_get_size(); ++x)
            for (int y = 0; y < map_get_size(); ++y)
                for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && !tile_element_is_ghost(e) &&
                        track_element_get_ride(e) == ride)
                        ++n;
        return n;
    }
    static int32_t Cash() { return finance_get_cash(); }

    std::vector<uint8_t> m_SpriteData;
    TestPark m_Park;
    int m_TrackSlot = -1;
    int m_FlatSlot = -1;
    int m_SquareSlot = -1;
    int m_MazeSlot = -1;
    int m_WideSlot = -1;
    int m_LongSlot = -1;
    int m_RowSlot = -1;
    int m_TowerSlot = -1;
};
