// The ride window's colours and music tabs in the played fixture park: colours chosen through
// the colour selector reach the ride, paint mode paints only the window's own ride and is held
// by one window at a time, and the music switch and style list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_command.h"
#include "game/core/screenshot.h"
#include "game/core/window_update.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window.h"
#include "game/rides/track_data.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudColour.h"
#include "hud/HudEventManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "tests/game/paint/ScreenBox.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/PngReadBack.h"

namespace {

using W = ::LoInfoRide;

bool drawn(GUIObject* widget) { return widget != nullptr && widget->GetCanDraw(); }

// Any button kind (the checked casts match one type each).
GUIButton* button_of(GUIObject* widget) { return dynamic_cast<GUIButton*>(widget); }

bool toggle_state(GUIObject* widget) {
    GUIButton* button = button_of(widget);
    return button != nullptr && button->GetToggleState();
}

std::string list_label(GUIObject* widget) {
    GUIButtonBar* bar = GUIButtonBar::FromObject(widget);
    return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : std::string();
}

bool enabled(GUIObject* widget) {
    GUIButton* button = button_of(widget);
    return button != nullptr && button->IsEnabled();
}

// The first entry of a list with the value, -1 when none has it.
int entry_of(const DropdownList& list, int value) {
    for (int i = 0; i < list.m_Count && i < DROPDOWN_LIST_MAX; ++i)
        if (list.m_Entries[i].m_Value == value)
            return i;
    return -1;
}

// The loaded objects themselves, where the harness looks in its table of test objects.
const uint8_t* loaded_ride_object(int slot) {
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
    return data != nullptr && plugin_slot_length(OBJECT_TYPE_RIDE, slot) >= RIDE_OBJECT_RECORD_BYTES ? data : nullptr;
}

}  // namespace

class RideWindowColours : public RideWindowHarness {
protected:
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
    // The park with its car's object as loaded.
    void PlayWithObjects() {
        PlayPark();
        m_Objects.emplace(loaded_ride_object);
    }
    void TearDown() override {
        m_Objects.reset();
        RideWindowHarness::TearDown();
    }
    std::optional<RideObjectLookupGuard> m_Objects;
    // The window and its shadow moved as a drag of the title moves them.
    static void MoveWindow(W* window, const MthVector2& by) {
        for (GUIObject* part : {static_cast<GUIObject*>(window->GetFrame().m_Shadow), window->GetRoot()})
            if (part != nullptr)
                part->MoveBy(by);
    }
    W* OpenColours() {
        W* window = OpenRide(RIDE_TAB_COLOURS);
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window != nullptr ? window->GetCurrentTab() : -1, RIDE_TAB_COLOURS);
        return window;
    }
    // A colour chosen on the swatch in the slot, as a finger chooses it.
    void ChooseColour(int slot, const char* prefixFormat, int colour) {
        Press(slot);
        ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
        ASSERT_TRUE(Tap((Subject(prefixFormat) + "ColourSelector" + std::to_string(colour)).c_str()));
        Frames(3);
    }
    // A list entry chosen on the list button in the slot.
    void ChooseEntry(int slot, const char* prefixFormat, int entry) {
        Press(slot);
        ASSERT_NE(FindLayout(LAYOUT_TEXT_SELECTOR), nullptr);
        ASSERT_TRUE(Choose(Subject(prefixFormat).c_str(), entry));
        Frames(1);
    }

    // ---- Painting -----------------------------------------------------------------------------------
    // The art loaded so that picks find what the painters draw, view 0 over the station.
    void ShowStation() {
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        g_GameInterface->GetViewList()->SetViewCentre(0, TEST_PARK_STATION_X * 32 + 16, TEST_PARK_STATION_Y * 32 + 16,
                                                      TEST_PARK_LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
        Frames(1);
    }
    // A second ride of the same type with one flat piece on the tile (its index).
    int SecondRide(int tx, int ty) {
        int32_t index = -1;
        const uint32_t apply = GAME_COMMAND_FLAG_APPLY;
        EXPECT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, apply, TestParkBuilder::RIDE_TYPE,
                                     Park().m_CarSlot, 0, 0, &index, nullptr),
                  GAME_COMMAND_FAILURE);
        EXPECT_NE(game_command_issue(GAME_COMMAND_PLACE_TRACK, tx * 32, ty * 32, apply, TEST_PARK_LAND * 8, 0,
                                     index & 0xFF, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        return index;
    }
    static TileElement* TrackAt(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                return e;
        return nullptr;
    }
    static int SchemeAt(int tx, int ty) {
        TileElement* e = TrackAt(tx, ty);
        return e != nullptr ? track_element_get_colour_scheme(e) : -1;
    }
    // Where the middle of a tile's track shows, as touches give it.
    MthVector2 TilePoint(int tx, int ty) const {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, TEST_PARK_LAND * 8 + 4, &sx, &sy));
        return MthVector2{float(sx), float(m_Options.m_ScreenHeight - 1 - sy)};
    }
    // The scheme to paint with chosen, paint mode on.
    void StartPainting(int scheme) {
        ChooseEntry(W::CL_SCHEME_LIST, "InfoRideColoursSchemeName%llX", scheme);
        Press(W::CL_PAINT);
        ASSERT_TRUE(Window()->IsPaintMode());
    }

    // The build's object `file` copied beside the park's, listed and loaded: its slot, -1 (and
    // a failure) when it does not load.
    int LoadBuiltObject(const char* file) {
        const std::string built = std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + file;
        std::error_code ec;
        std::filesystem::copy_file(built, m_Dir.Path() + "/" + file, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        EXPECT_FALSE(ec) << built;
        plugin_list_rebuild_begin();
        while (!plugin_list_rebuild_step()) {
        }
        std::ifstream object(built, std::ios::binary);
        uint8_t raw[OBJECT_HEADER_BYTES] = {};
        if (!object.read(reinterpret_cast<char*>(raw), sizeof raw)) {
            ADD_FAILURE() << built;
            return -1;
        }
        const ObjectHeader h = object_header_decode(raw);
        EXPECT_EQ(plugin_load(h), 1) << file;
        int kind = -1, slot = -1;
        if (!plugin_find_loaded(h, &kind, &slot)) {
            ADD_FAILURE() << file << " not loaded";
            return -1;
        }
        plugin_reinit_all();
        return slot;
    }

    std::vector<uint8_t> m_SpriteData;
};

// ---- Colours --------------------------------------------------------------------------------------------

TEST_F(RideWindowColours, AChosenMainColourReachesTheSelectedScheme) {
    PlayPark();
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Data().m_OptionMask & RIDE_OPTION_COLOUR_SCHEMES, 0u);
    ASSERT_NE(Data().m_TrackColours[0], RIDE_WINDOW_COLOUR_NONE);
    ASSERT_TRUE(drawn(Slot(W::CL_TRACK_SWATCH)));
    ASSERT_NE(TheRide().m_TrackMainColours[0], 7);

    ChooseColour(W::CL_TRACK_SWATCH, "InfoRideSchemeColour0%llX", 7);
    EXPECT_EQ(TheRide().m_TrackMainColours[0], 7);
    EXPECT_EQ(Data().m_TrackColours[0], 7);
    EXPECT_EQ(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
    EXPECT_TRUE(toggle_state(Slot(W::CL_TRACK_SWATCH)));

    // Another scheme selected: its colours are the ones changed.
    ChooseEntry(W::CL_SCHEME_LIST, "InfoRideColoursSchemeName%llX", 2);
    ASSERT_EQ(Data().m_ColourSchemes.m_Selected, 2);
    ChooseColour(W::CL_TRACK_SWATCH, "InfoRideSchemeColour0%llX", 30);
    EXPECT_EQ(TheRide().m_TrackMainColours[2], 30);
    EXPECT_EQ(TheRide().m_TrackMainColours[0], 7);
}

// With a mouse (down, a frame, up) each colour button shown opens its colours on a click and
// leaves them open; a click on a colour there changes the ride and closes them.
TEST_F(RideWindowColours, WithAMouseEachColourButtonOpensItsColoursAndAClickThereChangesTheRide) {
    PlayPark();
    PointerMode(true);
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    const struct {
        int m_Slot;
        const char* m_Prefix;
        const uint8_t* m_Shown;
    } swatches[] = {
        {W::CL_TRACK_SWATCH, "InfoRideSchemeColour0%llX", &Data().m_TrackColours[0]},
        {W::CL_TRACK_SWATCH + 1, "InfoRideSchemeColour1%llX", &Data().m_TrackColours[1]},
        {W::CL_TRACK_SWATCH + 2, "InfoRideSchemeColour2%llX", &Data().m_TrackColours[2]},
        {W::CL_VEHICLE_SWATCH, "InfoRideVehicleColour0%llX", &Data().m_VehicleColours[0]},
        {W::CL_VEHICLE_SWATCH + 1, "InfoRideVehicleColour1%llX", &Data().m_VehicleColours[1]},
        {W::CL_VEHICLE_SWATCH + 2, "InfoRideVehicleColour2%llX", &Data().m_VehicleColours[2]},
    };
    int shown = 0;
    for (const auto& s : swatches) {
        Gui()->RefreshAllLayouts(true);
        GUIObject* swatch = Slot(s.m_Slot);
        if (!drawn(swatch))
            continue;
        ++shown;
        SCOPED_TRACE(s.m_Prefix);
        const int colour = *s.m_Shown == 11 ? 12 : 11;
        MousePressRelease(Centre(swatch), Centre(swatch));
        Wait(0.2f);
        ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr) << "the click leaves the colours open";
        Gui()->RefreshAllLayouts(true);
        ASSERT_TRUE(MouseClick((Subject(s.m_Prefix) + "ColourSelector" + std::to_string(colour)).c_str()));
        Wait(0.2f);
        EXPECT_EQ(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
        EXPECT_EQ(*s.m_Shown, colour);
    }
    EXPECT_GE(shown, 2);
}

// While a mouse-opened colour selector is up its swatch is held in its on look as an icon
// button is, frame after frame, without the list-button cast failing (and logging) each frame.
TEST_F(RideWindowColours, WithAMouseTheSwatchWhoseColoursAreOpenStaysOnQuietly) {
    PlayPark();
    PointerMode(true);
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    GUIButtonIcon* swatch = GUIButtonIcon::FromObject(Slot(W::CL_TRACK_SWATCH));
    ASSERT_NE(swatch, nullptr);
    // A quick click: down and up within one frame.
    MousePressRelease(Centre(swatch), Centre(swatch), true);
    Wait(0.2f);
    ASSERT_NE(FindLayout(LAYOUT_COLOUR_SELECTOR), nullptr);
    swatch->SetToggleState(false);
    Logs().Clear();
    Frames(10);
    EXPECT_TRUE(swatch->GetToggleState());
    EXPECT_FALSE(Logs().Contains("Can't convert from GUIObject"));
}

TEST_F(RideWindowColours, ASwatchShowsItsPaletteColourAndWindowUpdatesLeaveTheTabAlone) {
    PlayPark();
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    // The swatch's colour in its normal look.
    const auto shown = [&](float out[4]) {
        GUIButtonIcon* swatch = GUIButtonIcon::FromObject(Slot(W::CL_TRACK_SWATCH));
        ASSERT_NE(swatch, nullptr);
        GUIButtonIcon::StateRecord* record = swatch->GetRecord(GUI_BUTTON_STATE_NORMAL);
        ASSERT_NE(record, nullptr);
        for (int i = 0; i < 4; ++i)
            out[i] = record->m_Color[i];
    };
    ChooseColour(W::CL_TRACK_SWATCH, "InfoRideSchemeColour0%llX", 5);
    HudColour five{};
    hud_palette_colour(5, &five);
    float before[4];
    shown(before);
    EXPECT_FLOAT_EQ(before[0], five.m_Rgba[0]);
    EXPECT_FLOAT_EQ(before[1], five.m_Rgba[1]);
    EXPECT_FLOAT_EQ(before[2], five.m_Rgba[2]);

    // The game changes the colour and posts the ride's window update: the record follows, the
    // swatch keeps what the tab last showed.
    ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 22, 9), 0);
    window->Refresh();
    EXPECT_EQ(Data().m_TrackColours[0], 9);
    float after[4];
    shown(after);
    EXPECT_FLOAT_EQ(after[0], before[0]);
    EXPECT_FLOAT_EQ(after[1], before[1]);
    EXPECT_FLOAT_EQ(after[2], before[2]);
}

TEST_F(RideWindowColours, AnUnusedColourHidesItsSwatch) {
    PlayWithObjects();
    ASSERT_NE(OpenColours(), nullptr);
    int hidden = 0;
    for (int i = 0; i < 3; ++i) {
        const uint8_t track = Data().m_TrackColours[i];
        const uint8_t vehicle = Data().m_VehicleColours[i];
        EXPECT_EQ(drawn(Slot(W::CL_TRACK_SWATCH + i)), track != RIDE_WINDOW_COLOUR_NONE) << i;
        EXPECT_EQ(drawn(Slot(W::CL_VEHICLE_SWATCH + i)), vehicle != RIDE_WINDOW_COLOUR_NONE) << i;
        if (vehicle == RIDE_WINDOW_COLOUR_NONE && Slot(W::CL_VEHICLE_SWATCH + i) != nullptr) {
            EXPECT_FALSE(toggle_state(Slot(W::CL_VEHICLE_SWATCH + i))) << i;
            ++hidden;
        }
    }
    // The fixture's car has no trim or third colour.
    EXPECT_GE(hidden, 1);
}

TEST_F(RideWindowColours, AnAnswerOffThePaletteChangesNothing) {
    PlayPark();
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    const uint8_t before = TheRide().m_TrackMainColours[0];
    for (const char* n : {"32", "-3", "255"}) {
        GUIObject* forged = lo_box_spawn(GUITYPE_BUTTON, window->GetLayer());
        ASSERT_NE(forged, nullptr);
        forged->SetId((Subject("InfoRideSchemeColour0%llX") + "ColourSelector" + n).c_str());
        window->OnEvent(forged, GUI_EVENT_RELEASE);
        lo_box_destroy(forged);
        EXPECT_EQ(TheRide().m_TrackMainColours[0], before) << n;
    }
}

TEST_F(RideWindowColours, ThePerCarMethodRebuildsWithTheCarList) {
    PlayWithObjects();
    TheRide().m_NumTrains = 1;
    TheRide().m_NumCarsPerTrain = 3;
    ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 2, RIDE_STATUS_CLOSED), 0);
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Data().m_OptionMask & RIDE_OPTION_VEHICLE_SCHEMES, 0u);
    const int perCar = entry_of(Data().m_VehicleSchemes, 2);
    ASSERT_GE(perCar, 0);
    EXPECT_EQ(Slot(W::CL_VEHICLE_CHOICE), nullptr);
    const int builds = window->GetBuildCount();

    ChooseEntry(W::CL_VEHICLE_METHOD, "InfoRideColoursSchemeVehicleMethod%llX", perCar);
    EXPECT_EQ(TheRide().m_VehicleColourScheme & 3, 2);
    EXPECT_EQ(window->GetBuildCount(), builds + 1);
    ASSERT_TRUE(drawn(Slot(W::CL_VEHICLE_CHOICE)));
    EXPECT_EQ(Data().m_VehicleSets.m_Count, TheRide().m_NumCarsPerTrain);

    // The second car's body colour.
    ChooseEntry(W::CL_VEHICLE_CHOICE, "InfoRideColoursSchemeVehicleChoice%llX", 1);
    ChooseColour(W::CL_VEHICLE_SWATCH, "InfoRideVehicleColour0%llX", 12);
    EXPECT_EQ(TheRide().m_VehicleColours[1][0], 12);
}

// ---- A flat ride's colours on screen -----------------------------------------------------------------

// The build's gyroscope beside the fixture park's ride (a flat ride whose colour tab offers its
// cars' colours: the property bit that hides them is clear): the tab offers its two colours,
// and each one chosen through the selector changes the ride on screen where its art draws that
// colour, a colour offered must change pixels. The shots are kept beside the test binary as
// flat_colours_<step>.png.
TEST_F(RideWindowColours, AFlatRidesTwoColoursEachChangeItOnScreen) {
    constexpr const char* FILE = "gyro1.pob";
    constexpr int TYPE = 41, TX = 54, TY = 54;
    int32_t ride = -1;
    PlayPark(false, false, [&](TestParkBuilder&) {
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        graphics_init_tables();
        palette_set_default();
        const int slot = LoadBuiltObject(FILE);
        ASSERT_GE(slot, 0);
        const uint32_t apply = GAME_COMMAND_FLAG_APPLY;
        ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, apply, TYPE, slot, 0, 0, &ride, nullptr),
                  GAME_COMMAND_FAILURE);
        ASSERT_NE(game_command_issue(GAME_COMMAND_PLACE_TRACK, TX * 32, TY * 32, apply, TEST_PARK_LAND * 8, 0,
                                     ride | ride_type_layout(TYPE)->m_FirstTrackType << 8, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE)
            << g_GameCommandErrorReason;
    });
    ASSERT_GE(ride, 0);
    m_Objects.emplace(loaded_ride_object);
    Ride& r = *ride_get_used(ride);
    // The ride's three tiles each way round its middle, shot as the main view draws them.
    ScreenBox box;
    box.AddWorld((TX - 1) * 32, (TY - 1) * 32, TEST_PARK_LAND * 8, (TX + 2) * 32, (TY + 2) * 32,
                 TEST_PARK_LAND * 8 + 96);
    const ScreenshotArea area{int16_t(box.m_X0), int16_t(box.m_Y0), uint16_t(box.m_X1 - box.m_X0),
                              uint16_t(box.m_Y1 - box.m_Y0), 0};
    const auto shot = [&](const char* step) {
        view_set_rotation_cache(0, 0);
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "flat_colours_%s", step);
        EXPECT_EQ(write_screenshot_png(area, 0, 0, &result), 1);
        std::error_code ec;
        std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + result.m_Name + ".png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return png_read_back(result.m_Path);
    };
    const PngReadBack before = shot("before");
    ASSERT_TRUE(before.m_Ok);

    const LoInfoRide* window = Open(RideLocator(ride));
    ASSERT_NE(window, nullptr);
    Window()->ShowTab(RIDE_TAB_COLOURS);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    ASSERT_EQ(Window()->GetCurrentTab(), RIDE_TAB_COLOURS);
    ASSERT_TRUE(drawn(Slot(W::CL_VEHICLE_SWATCH)));
    ASSERT_TRUE(drawn(Slot(W::CL_VEHICLE_SWATCH + 1))) << "the second colour is not offered";
    EXPECT_FALSE(drawn(Slot(W::CL_VEHICLE_SWATCH + 2)));
    const int chosen[2] = {r.m_VehicleColours[0][0] == 14 ? 12 : 14, r.m_VehicleColours[0][1] == 17 ? 20 : 17};
    ChooseColour(W::CL_VEHICLE_SWATCH, "InfoRideVehicleColour0%llX", chosen[0]);
    EXPECT_EQ(r.m_VehicleColours[0][0], chosen[0]);
    const PngReadBack first = shot("first");
    ChooseColour(W::CL_VEHICLE_SWATCH + 1, "InfoRideVehicleColour1%llX", chosen[1]);
    EXPECT_EQ(r.m_VehicleColours[0][1], chosen[1]);
    const PngReadBack second = shot("second");
    ASSERT_TRUE(first.m_Ok && second.m_Ok);
    EXPECT_GT(png_pixels_differing(before, first), 60) << "the first colour changed little of the ride";
    EXPECT_GT(png_pixels_differing(first, second), 60) << "the second colour changed little of the ride";
}

// The build's electric cart (the fixture ride's type) in place of the fixture's car: its
// colour tab offers the body, trim and seat colours its pictures are drawn in, and each colour
// chosen there changes the cart in the park. The shots are kept beside the test binary as
// cart_colours_<step>.png.
TEST_F(RideWindowColours, EachVehicleColourOfferedChangesTheCarInThePark) {
    PlayWithObjects();
    ShowStation();
    const int slot = LoadBuiltObject("ecart1.pob");
    ASSERT_GE(slot, 0);
    ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 2, RIDE_STATUS_CLOSED), 0);
    TheRide().m_Object = uint8_t(slot);
    TheRide().m_NumTrains = 1;
    TheRide().m_NumCarsPerTrain = 1;
    ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 2, RIDE_STATUS_TESTING), 0);
    SpriteRecord* car = ride_train_first_car(TheRide(), 0);
    ASSERT_NE(car, nullptr);
    // The cart held where it stands.
    m_Session->SetPaused(true);
    palette_set_default();
    ASSERT_NE(OpenColours(), nullptr);

    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(car->m_X), uint16_t(car->m_Y), uint16_t(car->m_Z), &sx, &sy, 0);
    const ScreenshotArea area{int16_t(sx - 64), int16_t(sy - 80), 128, 128, 0};
    const auto shot = [&](const char* step) {
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "cart_colours_%s", step);
        EXPECT_EQ(write_screenshot_png(area, 0, 0, &result), 1);
        std::error_code ec;
        std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + result.m_Name + ".png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return png_read_back(result.m_Path);
    };
    const char* steps[3] = {"body", "trim", "seats"};
    PngReadBack before = shot("preset");
    ASSERT_TRUE(before.m_Ok);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(steps[i]);
        ASSERT_NE(Data().m_VehicleColours[i], RIDE_WINDOW_COLOUR_NONE);
        ASSERT_TRUE(drawn(Slot(W::CL_VEHICLE_SWATCH + i)));
        const uint8_t colour = uint8_t(Data().m_VehicleColours[i] == 30 ? 2 : 30);
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "InfoRideVehicleColour%d%%llX", i);
        ChooseColour(W::CL_VEHICLE_SWATCH + i, prefix, colour);
        EXPECT_EQ(i == 2 ? TheRide().m_VehicleThirdColours[0] : TheRide().m_VehicleColours[0][i], colour);
        const Vehicle* v = vehicle_of(car);
        EXPECT_EQ(i == 0 ? v->m_MainColour : i == 1 ? v->m_AdditionalColour : v->m_ThirdColour, colour);
        const PngReadBack after = shot(steps[i]);
        ASSERT_TRUE(after.m_Ok);
        EXPECT_GE(png_pixels_differing(before, after), 24);
        before = after;
    }
}

// ---- Paint mode -----------------------------------------------------------------------------------------

TEST_F(RideWindowColours, PaintModeIsHeldByOneWindowAndEndsForATool) {
    PlayPark();
    const int second = SecondRide(TEST_PARK_STATION_X + TestParkBuilder::RideSpacing(), TEST_PARK_STATION_Y);
    ASSERT_GE(second, 0);
    W* a = Open(RideLocator(Park().m_Ride), false);
    ASSERT_NE(a, nullptr);
    a->ShowTab(RIDE_TAB_COLOURS);
    const Locator other = RideLocator(second);
    Hud()->GetHudGame()->OpenRideInfo(&other);
    Frames(1);
    auto* b =
        static_cast<W*>(Layouts()->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, info_locator_subject(other)));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    b->ShowTab(RIDE_TAB_COLOURS);
    Frames(1);
    Gui()->RefreshAllLayouts(true);

    // B, the newer window, is on top: a tap on its button.
    ASSERT_NE(b->GetWidget(W::CL_PAINT), nullptr);
    TapAt(Centre(b->GetWidget(W::CL_PAINT)));
    Frames(1);  // its notice delivered
    ASSERT_TRUE(b->IsPaintMode());
    EXPECT_TRUE(b->IsBusy());
    EXPECT_TRUE(drawn(b->GetWidget(W::CL_PAINT_HINT)));
    EXPECT_FALSE(toggle_state(b->GetWidget(W::CL_PAINT)));

    // A's button lies under B: its activation as the button sends it (the toggle flipped first).
    GUIButton* paintA = button_of(a->GetWidget(W::CL_PAINT));
    ASSERT_NE(paintA, nullptr);
    paintA->SetToggleState(false);
    a->OnEvent(paintA, GUI_EVENT_RELEASE);
    Frames(1);
    ASSERT_TRUE(a->IsPaintMode());
    EXPECT_FALSE(b->IsPaintMode());
    EXPECT_FALSE(drawn(b->GetWidget(W::CL_PAINT_HINT)));
    EXPECT_TRUE(toggle_state(b->GetWidget(W::CL_PAINT)));

    Events()->PushEvent(HUD_EVENT_PAINT_MODE, "InfoRidePaintOnScenery", "");
    Frames(1);
    EXPECT_FALSE(a->IsPaintMode());
    EXPECT_FALSE(a->IsBusy());
}

TEST_F(RideWindowColours, ATapPaintsTheOwnRidesPieceOnlyAndATouchDragPaintsNothing) {
    PlayPark();
    const int otherX = TEST_PARK_STATION_X + 2;
    const int otherY = TEST_PARK_STATION_Y + 3;
    const int second = SecondRide(otherX, otherY);
    ASSERT_GE(second, 0);
    ShowStation();
    ASSERT_NE(OpenColours(), nullptr);
    StartPainting(2);
    ASSERT_EQ(SchemeAt(TEST_PARK_STATION_X, TEST_PARK_STATION_Y), 0);
    ASSERT_EQ(SchemeAt(otherX, otherY), 0);

    // A drag in touch mode is no tap.
    DragPoints(TilePoint(TEST_PARK_STATION_X, TEST_PARK_STATION_Y),
               TilePoint(TEST_PARK_STATION_X - 2, TEST_PARK_STATION_Y), 8);
    EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X, TEST_PARK_STATION_Y), 0);
    EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X - 2, TEST_PARK_STATION_Y), 0);

    TapAt(TilePoint(TEST_PARK_STATION_X, TEST_PARK_STATION_Y));
    EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X, TEST_PARK_STATION_Y), 2);
    EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X - 1, TEST_PARK_STATION_Y), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_RIDE), 1);

    // Another ride's piece is not this window's.
    TapAt(TilePoint(otherX, otherY));
    EXPECT_EQ(SchemeAt(otherX, otherY), 0);
    EXPECT_TRUE(Window()->IsPaintMode());
}

TEST_F(RideWindowColours, APointerDragPaintsEveryPiecePassedButNotThroughTheWindow) {
    PlayPark();
    ShowStation();
    W* window = OpenColours();
    ASSERT_NE(window, nullptr);
    StartPainting(3);
    PointerMode(true);
    DragPoints(TilePoint(TEST_PARK_STATION_X, TEST_PARK_STATION_Y),
               TilePoint(TEST_PARK_STATION_X - 2, TEST_PARK_STATION_Y), 12);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X - i, TEST_PARK_STATION_Y), 3) << i;

    // Another scheme, and the window moved over the station: a press there is the window's.
    PointerMode(false);
    ChooseEntry(W::CL_SCHEME_LIST, "InfoRideColoursSchemeName%llX", 1);
    ASSERT_TRUE(window->IsPaintMode());
    ASSERT_TRUE(drawn(window->GetWidget(W::CL_PAINT_HINT)));
    const MthVector2 station = TilePoint(TEST_PARK_STATION_X, TEST_PARK_STATION_Y);
    const MthVector2 hint = Centre(window->GetWidget(W::CL_PAINT_HINT));
    MoveWindow(window, MthVector2{station.x - hint.x, station.y - hint.y});
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(Layouts()->IsPointOverLayout(station));
    PointerMode(true);
    DragPoints(station, MthVector2{station.x + 2.0f, station.y}, 2);
    EXPECT_EQ(SchemeAt(TEST_PARK_STATION_X, TEST_PARK_STATION_Y), 3);
}

// ---- Music ----------------------------------------------------------------------------------------------

class RideWindowMusic : public RideWindowHarness {
protected:
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
};

TEST_F(RideWindowMusic, OffDisablesTheStyleListButKeepsItsLabelAndOnReachesTheRide) {
    PlayPark();
    TheRide().m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_MUSIC_ON);
    W* window = OpenRide(RIDE_TAB_MUSIC);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetCurrentTab(), RIDE_TAB_MUSIC);
    ASSERT_EQ(Data().m_MusicOn, 0);
    ASSERT_GT(Data().m_MusicStyles.m_Count, 0);
    ASSERT_LT(Data().m_MusicStyles.m_Selected, Data().m_MusicStyles.m_Count);
    EXPECT_EQ(Text(W::MU_LABEL), "HUD_RIDE_PLAY_MUSIC");
    EXPECT_FALSE(toggle_state(Slot(W::MU_SWITCH)));
    EXPECT_FALSE(enabled(Slot(W::MU_STYLE_LIST)));
    EXPECT_EQ(list_label(Slot(W::MU_STYLE_LIST)),
              Data().m_MusicStyles.m_Entries[Data().m_MusicStyles.m_Selected].m_Text);

    Press(W::MU_SWITCH);
    EXPECT_NE(TheRide().m_Lifecycle & RIDE_LIFECYCLE_MUSIC_ON, 0u);
    EXPECT_TRUE(toggle_state(Slot(W::MU_SWITCH)));
    EXPECT_TRUE(enabled(Slot(W::MU_STYLE_LIST)));

    // A style chosen reaches the ride.
    const DropdownList& styles = Data().m_MusicStyles;
    if (styles.m_Count > 1) {
        const int other = styles.m_Selected == 0 ? 1 : 0;
        const int value = styles.m_Entries[other].m_Value;
        Press(W::MU_STYLE_LIST);
        ASSERT_TRUE(Choose(Subject("InfoRideMusicStyle%llX").c_str(), other));
        Frames(1);
        EXPECT_EQ(TheRide().m_MusicStyle, value);
    }
}
