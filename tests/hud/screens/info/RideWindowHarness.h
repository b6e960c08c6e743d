#pragma once
// The ride window open in a played fixture park: the TestParkBuilder park (the ride of type 72
// with its circuit, opened so that its trains run), the stall beside the paths and a hired
// mechanic. The window is opened as the game opens it (a world pick or a reference) and read
// back through its widget slots.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoRide.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"

class RideWindowHarness : public PlayedParkHarness {
protected:
    static constexpr uint16_t STALL_PRICE = 15;

    RideWindowHarness() {
        StubMainBarsAndWindows(
            {LAYOUT_RIDE_CONSTRUCTION, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF});
    }

    // The fixture park built and played. With `stall` and `staff` the stall and the mechanic
    // (and a handyman) too; `more` adds to the park before it is played.
    void PlayPark(bool stall = true, bool staff = true, const std::function<void(TestParkBuilder&)>& more = {}) {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        if (stall) {
            ASSERT_TRUE(builder.Stall(STALL_PRICE));
        }
        if (staff) {
            ASSERT_TRUE(builder.Staff());
        }
        if (more) {
            more(builder);
            if (testing::Test::HasFatalFailure())
                return;
        }
        m_Park = builder.Park();
        StartPlayedPark(false);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    // The park with the stall and a second stall of the same item, priced alike, beside the
    // first (off the paths); no staff.
    void PlayParkWithSecondStall() {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        ASSERT_TRUE(builder.Stall(STALL_PRICE));
        ASSERT_TRUE(builder.FacilityAt(TEST_PARK_STALL_X - 1, TEST_PARK_STALL_Y, 2, TestParkBuilder::STALL_TYPE,
                                       builder.Park().m_StallSlot, STALL_PRICE, &m_SecondStall));
        m_Park = builder.Park();
        StartPlayedPark(false);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    const TestPark& Park() const { return m_Park; }
    // PlayParkWithSecondStall's second stall.
    uint8_t SecondStall() const { return m_SecondStall; }
    // The game run (unpaused) until the ride's first train has a car, at most `frames` frames.
    void RunUntilTrains(int ride, int frames = 600) {
        m_Session->SetPaused(false);
        m_Session->SetGameSpeed(1);
        for (int i = 0; i < frames; ++i) {
            const Ride* r = ride_get_used(ride);
            if (r != nullptr && ride_train_first_car(*r, 0) != nullptr)
                return;
            Frames(1);
        }
    }

    // ---- Locators ---------------------------------------------------------------------------------
    Locator RideLocator(int ride) const {
        return m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, uint32_t(ride)).m_Locator;
    }
    // A one-car train `train` of the ride, on its first station tile, with empty seats: the
    // fixture's ride runs without cars of its own.
    SpriteRecord* AddTrain(int ride, int train) {
        Ride* r = ride_get_used(ride);
        SpriteRecord* car = r != nullptr ? sprite_allocate(0) : nullptr;
        if (car == nullptr)
            return nullptr;
        std::memset(car->m_Body, 0, sizeof car->m_Body);
        Vehicle* v = vehicle_of(car);
        v->m_Kind = SPRITE_KIND_VEHICLE;
        v->m_Ride = uint8_t(ride);
        v->m_NextCar = 0xFFFF;
        for (uint16_t& rider : v->m_Riders)
            rider = 0xFFFF;
        sprite_move_to_list(car, SPRITE_LIST_VEHICLES);
        sprite_move(car, TEST_PARK_STATION_X * 32 + 16, TEST_PARK_STATION_Y * 32 + 16, TEST_PARK_LAND * 8);
        r->m_Trains[train] = sprite_index_of(car);
        return car;
    }
    // A pick of car `car` of train `train` of the ride, as a tap on it gives; the ride's own
    // locator (no car) when the train has none.
    Locator CarPick(int ride, int train, int car = 0) const {
        Locator pick = RideLocator(ride);
        const Ride* r = ride_get_used(ride);
        SpriteRecord* first = r != nullptr ? ride_train_first_car(*r, train) : nullptr;
        for (int i = 0; i < car && first != nullptr; ++i)
            first = vehicle_next_car(first);
        if (first == nullptr)
            return pick;
        pick.m_PickKind = LOCATOR_PICK_SPRITE;
        pick.m_ElementFlag = 0;
        pick.m_X = first->m_X;
        pick.m_Y = first->m_Y;
        pick.m_Z = first->m_Z;
        pick.m_Pointer = first;
        return pick;
    }

    // A pick of the first element of `kind` on the tile, as a tap on it gives (named as the
    // ride's part).
    Locator ElementPick(int ride, int tx, int ty, int kind) const {
        Locator pick = RideLocator(ride);
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e)) {
            if (tile_element_get_kind(e) != kind)
                continue;
            pick.m_ElementFlag = 1;
            pick.m_PickKind = LOCATOR_PICK_MAP_POSITION;
            pick.m_X = int16_t(tx * 32);
            pick.m_Y = int16_t(ty * 32);
            pick.m_Z = int16_t(tile_element_get_base(e) * 8);
            pick.m_Key.m_X = pick.m_X;
            pick.m_Key.m_Y = pick.m_Y;
            pick.m_Key.m_Z = pick.m_Z;
            pick.m_Key.m_Byte0 = tile_element_get_byte(e, 0);
            for (int i = 0; i < 4; ++i)
                pick.m_Key.m_Bytes4To7[i] = tile_element_get_byte(e, 4 + i);
            pick.m_Pointer = e;
            return pick;
        }
        ADD_FAILURE() << "no element of kind " << kind << " at " << tx << ", " << ty;
        return pick;
    }
    // The value of the view list's selected entry, -1 with none.
    int SelectedView() const {
        const DropdownList& list = Window()->Data().m_ViewTargets;
        return list.m_Selected < list.m_Count ? list.m_Entries[list.m_Selected].m_Value : -1;
    }
    // The warning on screen ("" for none).
    std::string WarningText() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }

    // ---- The window -------------------------------------------------------------------------------
    // Opened by a world pick (or, with `picked` false, as a reference), then a frame.
    ::LoInfoRide* Open(const Locator& locator, bool picked = true) {
        if (picked)
            Hud()->GetHudGame()->OpenRideInfoForObject(locator);
        else
            Hud()->GetHudGame()->OpenRideInfo(&locator);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Window();
    }
    ::LoInfoRide* OpenRide(int tab = 0) {
        ::LoInfoRide* window = Open(RideLocator(Park().m_Ride));
        if (window != nullptr && tab != 0) {
            window->ShowTab(tab);
            Frames(1);
            Gui()->RefreshAllLayouts(true);
        }
        return window;
    }
    ::LoInfoRide* Window() const { return static_cast<::LoInfoRide*>(FindLayout(LAYOUT_INFO_RIDE)); }
    GUIObject* Slot(int slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }
    // The text in a slot, "" without one.
    std::string Text(int slot) const {
        GUIText* text = GUIText::FromObject(Slot(slot));
        return text != nullptr ? text->GetText() : std::string();
    }
    bool Shown(int slot) const { return Slot(slot) != nullptr && Slot(slot)->GetCanDraw(); }
    // A finger on a widget of the window for `frames` frames, then lifted (a frame after).
    void Press(int slot, int frames = 1) {
        Gui()->RefreshAllLayouts(true);
        GUIObject* widget = Slot(slot);
        ASSERT_NE(widget, nullptr) << slot;
        const MthVector2 at = Centre(widget);
        const int touch = Engine()->TouchAddPosition(&at, -1);
        ASSERT_GE(touch, 0);
        Frames(frames);
        Engine()->TouchRemovePosition(touch);
        Frames(1);
    }
    // A name of this window's subject.
    std::string Subject(const char* format) const {
        char name[96];
        info_subject_name(name, sizeof name, format, Window() != nullptr ? Window()->GetSubject() : 0);
        return name;
    }
    const RideWindowData& Data() const { return Window()->Data(); }

private:
    TestPark m_Park;
    uint8_t m_SecondStall = 255;
};
