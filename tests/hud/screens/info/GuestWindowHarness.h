#pragma once
// The guest window open in a played fixture park: the TestParkBuilder park with guests called
// in at its gate, one of them set walking on a path inside the park. The window is opened as
// the game opens it (a tap on the guest or a reference) and read back through its widget slots
// and record. Picks of the park are scripted: a tap lands on the tile the test names.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session_types.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_record.h"
#include "gui/GUIButton.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudEventManager.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoVisitor.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TestParkBuilder.h"

// What a scripted pick of the park finds: the element of kind `m_Kind` on a tile, when the
// pick's mask takes that kind (a person whatever the mask); nothing otherwise.
struct GuestWindowPick {
    static InteractionRecord& Hit() {
        static InteractionRecord hit{};
        return hit;
    }
    static const InteractionRecord* Pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t,
                                         uint32_t mask, Locator*) {
        const InteractionRecord& hit = Hit();
        if (hit.m_Kind == PAINT_KIND_NONE)
            return nullptr;
        if (hit.m_Kind != PAINT_KIND_ENTITY && !(mask & (1u << (hit.m_Kind - 1))))
            return nullptr;
        return &hit;
    }
};

class GuestWindowHarness : public PlayedParkHarness {
protected:
    // The path tiles the tests use: the guest walks on the first; drops go to the second.
    static constexpr int WALK_X = 62, WALK_Y = 69;
    static constexpr int DROP_X = 64, DROP_Y = 67;
    static constexpr int WATER_X = 58, WATER_Y = 60;
    static constexpr MthVector2 PARK_POINT{700.0f, 600.0f};

    GuestWindowHarness() : m_Pick(GuestWindowPick::Pick) {
        StubMainBarsAndWindows({LAYOUT_INFO_RIDE, LAYOUT_INFO_STAFF, LAYOUT_INFO_PARK});
        GuestWindowPick::Hit() = InteractionRecord{};
    }
    ~GuestWindowHarness() override {
        GuestWindowPick::Hit() = InteractionRecord{};
        peep_pickup_reset();
    }

    // The fixture park played (money on unless `noMoney`), guests called in at the gate and
    // the first of them walking on the path inside the park.
    void PlayPark(bool noMoney = false) {
        test_park_clear();
        peep_pickup_reset();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        if (m_Rides > 1) {
            ASSERT_TRUE(builder.ManyRides(m_Rides, 10));
        }
        ASSERT_TRUE(builder.Arrivals(0));
        m_Park = builder.Park();
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(park_generate_new_guest(), nullptr);
        m_Guest = nullptr;
        peep_for_each([&](SpriteRecord& s) {
            Peep* p = peep_of(&s);
            if (m_Guest == nullptr && p->m_PeepType == PEEP_TYPE_GUEST)
                m_Guest = p;
        });
        ASSERT_NE(m_Guest, nullptr);
        Settle(*m_Guest, WALK_X, WALK_Y);
        StartPlayedPark(noMoney);
        // The game stands still unless a test runs it: only the window moves.
        m_Session->SetPaused(true);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    // A guest walking on a path tile inside the park.
    static void Settle(Peep& p, int tx, int ty) {
        sprite_move(reinterpret_cast<SpriteRecord*>(&p), tx * 32 + 16, ty * 32 + 16, TEST_PARK_LAND * 8);
        p.m_OutsidePark = 0;
        p.m_State = PEEP_STATE_WALKING;
        p.m_Action = PEEP_ACTION_NONE;
        p.m_NextX = uint16_t(tx * 32);
        p.m_NextY = uint16_t(ty * 32);
        p.m_NextZ = uint8_t(TEST_PARK_LAND);
        p.m_HappinessTarget = 128;
    }
    Peep& Guest() const { return *m_Guest; }
    Locator GuestLocator() const {
        return m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, m_Guest->m_Index).m_Locator;
    }
    // The window's subject: the guest's locator id (kind 8 + 256 x sprite).
    uint64_t GuestId() const { return GuestLocator().m_Id; }

    // ---- Picks ------------------------------------------------------------------------------------
    // Taps on the park find the path on a tile, the water on one, or nothing.
    void PickPath(int tx, int ty) {
        TileElement* path = nullptr;
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
                path = e;
        ASSERT_NE(path, nullptr) << tx << ", " << ty;
        GuestWindowPick::Hit() = InteractionRecord{PAINT_KIND_FOOTPATH, uint16_t(tx * 32), uint16_t(ty * 32), path};
    }
    void PickWater(int tx, int ty) {
        TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32);
        ASSERT_NE(surface, nullptr);
        surface_element_set_water_level(surface, TEST_PARK_LAND / 2 + 1);
        GuestWindowPick::Hit() = InteractionRecord{PAINT_KIND_WATER, uint16_t(tx * 32), uint16_t(ty * 32), surface};
    }
    void PickPerson(Peep& p) {
        GuestWindowPick::Hit() = InteractionRecord{PAINT_KIND_ENTITY, uint16_t(p.m_X & ~31), uint16_t(p.m_Y & ~31), &p};
    }
    void PickNothing() { GuestWindowPick::Hit() = InteractionRecord{}; }
    // Another guest than the window's, walking on a path tile.
    Peep& OtherGuest(int tx, int ty) {
        Peep* other = nullptr;
        peep_for_each([&](SpriteRecord& s) {
            Peep* p = peep_of(&s);
            if (other == nullptr && p != m_Guest && p->m_PeepType == PEEP_TYPE_GUEST)
                other = p;
        });
        EXPECT_NE(other, nullptr);
        Settle(*other, tx, ty);
        return *other;
    }

    // ---- The window -------------------------------------------------------------------------------
    // Opened as a tap on the guest opens it (or by reference, beside the pointer), then a frame.
    ::LoInfoVisitor* Open(bool picked = true) {
        const Locator locator = GuestLocator();
        if (picked)
            Hud()->GetHudGame()->OpenGuestInfoForObject(locator);
        else
            Hud()->GetHudGame()->OpenGuestInfo(&locator, 1);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        return Window();
    }
    ::LoInfoVisitor* Window() const { return static_cast<::LoInfoVisitor*>(FindLayout(LAYOUT_INFO_VISITOR)); }
    GUIObject* Slot(int slot) const { return Window() != nullptr ? Window()->GetWidget(slot) : nullptr; }
    GUIObject* ViewSlot(int slot) const { return Slot(int(LoInfoVisitor::OVERVIEW_PERSON_VIEW) + slot); }
    std::string Text(int slot) const {
        GUIText* text = GUIText::FromObject(Slot(slot));
        return text != nullptr ? text->GetText() : std::string();
    }
    // A finger on a widget for a frame, then lifted (a frame after).
    void Press(GUIObject* widget) {
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(widget, nullptr);
        TapAt(Centre(widget));
    }
    void PressSlot(int slot) { Press(Slot(slot)); }
    void PressPickUp() { Press(ViewSlot(PersonView::SLOT_PICK_UP)); }
    void PressLocate() { Press(ViewSlot(PersonView::SLOT_LOCATE)); }
    // A name of the window's subject.
    std::string Subject(const char* format) const {
        char name[96];
        info_subject_name(name, sizeof name, format, Window() != nullptr ? Window()->GetSubject() : 0);
        return name;
    }
    // The warning on screen ("" for none).
    std::string WarningText() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    bool Held() const { return peep_pickup_held() == m_Guest->m_Index; }

    TestPark m_Park;
    int m_Rides = 1;  // more makes the park with ManyRides (rides and stalls along the path)
    Peep* m_Guest = nullptr;
    LocatorPickGuard m_Pick;
};
