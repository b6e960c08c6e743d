// The magnifier in a played fixture park, opened by a finger resting on the park: what its
// two lines name for land, a banner, a ride (red status when alarming), a guest with a long
// name, how it follows the finger, and that its every-frame fills hold no open record.
// Picks are scripted: whatever view is asked, the pick finds the object the test names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/core/locator_registry.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session_types.h"
#include "game/peeps/person_window.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/LoMag.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkTestSupport.h"
#include "tests/support/TestParkBuilder.h"
#include "text_ids.h"

namespace {

// The pick is a plain function with no context argument, so the object it finds is held here at
// file scope. A record of kind PAINT_KIND_NONE stands for a pick that finds nothing.
InteractionRecord s_Hit{};

// All arguments are ignored. The result points at s_Hit itself, so a test that changes s_Hit while
// the magnifier is open changes what the next pick finds.
const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                       Locator*) {
    return s_Hit.m_Kind != PAINT_KIND_NONE ? &s_Hit : nullptr;
}

constexpr MthVector2 PARK_POINT{500.0f, 300.0f};
constexpr float LIGHT_BLUE[4] = {0.227f, 0.7f, 1.0f, 1.0f};
constexpr float RED[4] = {1.0f, 0.0f, 0.0f, 1.0f};

// m_Pick puts the scripted pick in place before the constructor's body runs and is destroyed only
// after the destructor's body, so s_Hit is reset at both ends while the scripted pick is still
// installed.
class Magnifier : public PlayedParkHarness {
protected:
    Magnifier() : m_Pick(scripted_pick) {
        StubMainBarsAndWindows({LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF, LAYOUT_INFO_PARK,
                                LAYOUT_INFO_BANNER, LAYOUT_INFO_SIGN});
        s_Hit = InteractionRecord{};
    }
    // Runs even when a test stopped at a failed ASSERT, so a finger still down is lifted here,
    // before the base takes its part down. The engine can be null if the start-up failed early.
    void TearDown() override {
        if (m_Finger >= 0 && Engine() != nullptr)
            Engine()->TouchRemovePosition(m_Finger);
        m_Finger = -1;
        PlayedParkHarness::TearDown();
    }
    ~Magnifier() override { s_Hit = InteractionRecord{}; }

    // An ASSERT that fails in here ends only this helper, not the calling test. The language bytes
    // are loaded before the park starts, and the session is then paused so that the park does not
    // change under the checks.
    void PlayPark() {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        // Copied while the builder lives, as the builder is local to this method.
        m_Ride = builder.Park().m_Ride;
        const std::string file = make_language_file({
            {TEXT_RIDE_STATUS_CLOSED, "closed"},
            {TEXT_RIDE_STATUS_OPEN, "open"},
            {TEXT_RIDE_STATUS_BROKEN_DOWN, "broken"},
            {TEXT_RIDE_STATUS_CRASHED, "crashed"},
        });
        game_text_unload_language();
        set_game_language(0);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
        StartPlayedPark(false);
        m_Session->SetPaused(true);
    }
    // A finger rests on the park past the half second: the park HUD opens the magnifier.
    LoMag* Open() {
        // The id is kept because MoveFinger and TearDown need it, and a test that opens the
        // magnifier twice must lift this finger first.
        m_Finger = Engine()->TouchAddPosition(&PARK_POINT, -1);
        Wait(0.7f);
        Gui()->RefreshAllLayouts(true);
        LoMag* mag = Mag();
        if (mag != nullptr && mag->GetMiniView() != nullptr) {
            // The renderer puts a drawn game view where its widget is; the recording engine
            // draws nothing, so the test places the close-up's view there itself.
            MthVector2 min{}, max{};
            mag->GetMiniView()->GetClipBounds(&min, &max);
            const int view = mag->GetMiniView()->GetDrawViewIndex();
            // A negative index means the close-up has no game view yet, so there is nothing to
            // place.
            if (view >= 0)
                g_GameInterface->GetViewList()->SetScreenOffset(view, int32_t(min.x), int32_t(min.y));
            // One more frame runs with the view in place, so callers read lines filled after the
            // placement.
            Frames(1);
        }
        return mag;
    }
    // Needs the finger that Open put down, since m_Finger is -1 before that.
    void MoveFinger(const MthVector2& to) {
        Engine()->TouchMovePosition(m_Finger, &to);
        Frames(1);
    }
    // Null while no magnifier is open. Tests use this to see that it has gone.
    LoMag* Mag() const { return static_cast<LoMag*>(FindLayout(LAYOUT_MAG)); }

    // Walks the elements stacked on the station's tile, from the first one up, and returns the
    // first piece of track. Map positions count 32 to a tile, hence the factor. Null means the
    // fixture park has no track there.
    TileElement* Station() const {
        for (TileElement* e = map_get_first_element_at(TEST_PARK_STATION_X * 32, TEST_PARK_STATION_Y * 32);
             e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                return e;
        return nullptr;
    }
    // Takes tiles and stores map units: tile 40 becomes 1280. The element is only pointed to, so
    // it must outlive the frames that pick it.
    void Aim(uint8_t kind, int tx, int ty, void* element) {
        s_Hit = InteractionRecord{kind, uint16_t(tx * 32), uint16_t(ty * 32), element};
    }
    // Compares all four channels, alpha included, with a small tolerance because the colours are
    // floats. The array reference makes the compiler reject a colour without exactly four values.
    static bool Ink(GUIText* text, const float (&colour)[4]) {
        float c[4] = {};
        text->GetColor(c);
        for (int i = 0; i < 4; ++i)
            if (std::abs(c[i] - colour[i]) > 1e-4f)
                return false;
        return true;
    }

    LocatorPickGuard m_Pick;
    int m_Finger = -1;
    uint8_t m_Ride = 255;
};

TEST_F(Magnifier, OverBareLandOrNothingBothBarsAreHidden) {
    PlayPark();
    for (bool land : {true, false}) {
        SCOPED_TRACE(land ? "land" : "nothing");
        if (land)
            Aim(PAINT_KIND_LAND, 40, 40, map_get_surface_element_at(40 * 32, 40 * 32));
        else
            s_Hit = InteractionRecord{};
        LoMag* mag = Open();
        ASSERT_NE(mag, nullptr);
        ASSERT_NE(mag->GetMiniView(), nullptr);
        EXPECT_FALSE(mag->GetTopBar()->GetCanDraw());
        EXPECT_FALSE(mag->GetBottomBar()->GetCanDraw());
        EXPECT_EQ(mag->GetTopText()->GetText(), "");
        EXPECT_EQ(mag->GetBottomText()->GetText(), "");
        // Lifting the finger must close the magnifier. Resetting m_Finger keeps TearDown from
        // lifting the same finger again, and the second pass starts a new hold.
        Engine()->TouchRemovePosition(m_Finger);
        m_Finger = -1;
        Frames(2);
        // Fatal, because a magnifier left from the first pass would otherwise be the one examined
        // in the second.
        ASSERT_EQ(Mag(), nullptr);
    }
}

TEST_F(Magnifier, OverABannerOnlyTheTopBarShowsTheBannerKey) {
    PlayPark();
    TileElement* banner =
        map_test_add(40 * 32, 40 * 32, TILE_ELEMENT_KIND_BANNER, TEST_PARK_LAND, TEST_PARK_LAND + 2, 0);
    ASSERT_NE(banner, nullptr);
    Aim(PAINT_KIND_BANNER, 40, 40, banner);
    LoMag* mag = Open();
    ASSERT_NE(mag, nullptr);
    EXPECT_TRUE(mag->GetTopBar()->GetCanDraw());
    // No text is loaded for this key, so the key itself is shown. The long-name test below gives
    // the key a text and sees that text instead.
    EXPECT_EQ(mag->GetTopText()->GetText(), "HUD_BANNER");
    EXPECT_FALSE(mag->GetBottomBar()->GetCanDraw());
    EXPECT_EQ(mag->GetBottomText()->GetText(), "");
}

TEST_F(Magnifier, ARideNamesItselfWithItsStatusRedOnlyWhenAlarming) {
    PlayPark();
    Ride* ride = ride_get_used(m_Ride);
    ASSERT_NE(ride, nullptr);
    Aim(PAINT_KIND_TRACK, TEST_PARK_STATION_X, TEST_PARK_STATION_Y, Station());
    LoMag* mag = Open();
    ASSERT_NE(mag, nullptr);
    struct Case {
        uint32_t m_Lifecycle;
        const char* m_Status;
        bool m_Red;
    };
    // The same open magnifier goes from healthy to broken and back, so the last case proves that
    // the red is taken off again and not just put on.
    for (const Case& c :
         {Case{0u, nullptr, false}, Case{RIDE_LIFECYCLE_BROKEN_DOWN, "broken", true}, Case{0u, nullptr, false}}) {
        SCOPED_TRACE(c.m_Lifecycle);
        // Both alarm flags are cleared first, so a case of 0 really is a ride without an alarm,
        // whatever the case before it set.
        ride->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_BROKEN_DOWN | RIDE_LIFECYCLE_CRASHED);
        ride->m_Lifecycle |= c.m_Lifecycle;
        Frames(1);
        EXPECT_TRUE(mag->GetTopBar()->GetCanDraw());
        EXPECT_NE(mag->GetTopText()->GetText(), "");
        // A bar shows exactly with its line.
        EXPECT_EQ(mag->GetBottomBar()->GetCanDraw(), !mag->GetBottomText()->GetText().empty());
        // Without an alarm the wording of the status is left open, and only its colour and the
        // bar's visibility are checked.
        if (c.m_Status != nullptr) {
            EXPECT_EQ(mag->GetBottomText()->GetText(), c.m_Status);
        }
        EXPECT_TRUE(Ink(mag->GetBottomText(), c.m_Red ? RED : LIGHT_BLUE));
        EXPECT_TRUE(Ink(mag->GetTopText(), LIGHT_BLUE));
    }
}

// The game keeps a guest's name to 31 bytes, which the harness's font draws within the line:
// the 40-character name arrives kept and shown whole. A line wider than 120 units (the banner's
// text made long) is cut, whole characters going, and ends with dots.
TEST_F(Magnifier, ALongGuestNameFitsTheLineAndAWiderLineIsCut) {
    PlayPark();
    SpriteRecord* guest = park_test_add_guest();
    ASSERT_NE(guest, nullptr);
    const std::string name(40, 'W');
    const Locator locator = m_Session->LocatorFromTypeAndIndex(LOCATOR_INFO_PERSON, guest->m_Index).m_Locator;
    WorldInfoRecord record{};
    // The rename goes through the session, which fills the record in return. The name read back
    // from it shows how much the game kept, so the test need not repeat the 31-byte limit.
    m_Session->PersonWindowAdjustString(locator, &record, PERSON_WINDOW_STRING_NAME, name.c_str());
    m_Session->CloseWorldInfo(&record);
    const std::string kept = record.m_Person.m_Name;
    ASSERT_EQ(kept, name.substr(0, kept.size()));
    Aim(PAINT_KIND_ENTITY, 2, 2, guest);
    LoMag* mag = Open();
    ASSERT_NE(mag, nullptr);
    GUIText* top = mag->GetTopText();
    // Measures at the size the magnifier's own lines use, as a width taken at another size could
    // not be compared with the limit.
    const auto measure = [&](const std::string& text) {
        float width = 0.0f;
        top->MeasureText(text.c_str(), &width, nullptr, LoMag::TEXT_SIZE, LoMag::TEXT_SIZE);
        return width;
    };
    // The fitting's limit: 120 units, measured four to the unit.
    const float limit = LoMag::TEXT_WIDTH * 4.0f;
    EXPECT_EQ(top->GetText(), kept);
    EXPECT_LE(measure(kept), limit);
    EXPECT_TRUE(mag->GetTopBar()->GetCanDraw());
    EXPECT_EQ(mag->GetBottomBar()->GetCanDraw(), !mag->GetBottomText()->GetText().empty());

    const std::string wide(400, 'W');
    const std::string entry = "HUD_BANNER|" + wide + "\r\n";
    // Gives HUD_BANNER a text of 400 letters, far past the limit, in the key, bar, text form the
    // parser reads.
    Resources().m_Text.ParseText(entry.data(), entry.size());
    TileElement* banner =
        map_test_add(40 * 32, 40 * 32, TILE_ELEMENT_KIND_BANNER, TEST_PARK_LAND, TEST_PARK_LAND + 2, 0);
    ASSERT_NE(banner, nullptr);
    // The magnifier stays open and only the picked object changes, so one frame is enough for the
    // top line to switch from the guest to the banner.
    Aim(PAINT_KIND_BANNER, 40, 40, banner);
    Frames(1);
    const std::string shown = top->GetText();
    // Guards the subtractions below: with fewer than three characters the unsigned size would
    // wrap, and with exactly three nothing would be left of the text.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string left = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(left, wide.substr(0, left.size()));
    // Together these two pin the cut exactly: what is left fits, and one more letter would not.
    // The dots are left out of both measurements.
    EXPECT_LE(measure(left), limit);
    EXPECT_GT(measure(left + "W"), limit);
}

TEST_F(Magnifier, ItFloatsTheSameDistanceAboveTheFingerAsItMoves) {
    PlayPark();
    LoMag* mag = Open();
    ASSERT_NE(mag, nullptr);
    // OFFSET is in UI units while touches and clip bounds are in screen pixels, so it is scaled
    // once here.
    const float lift = LoMag::OFFSET * Engine()->GetUIScale();
    for (const MthVector2& at : {PARK_POINT, MthVector2{300.0f, 200.0f}, MthVector2{620.0f, 410.0f}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        MoveFinger(at);
        Gui()->RefreshAllLayouts(true);
        MthVector2 min{}, max{};
        mag->GetRootView()->GetClipBounds(&min, &max);
        EXPECT_NEAR((min.x + max.x) / 2.0f, at.x, 0.5f);
        EXPECT_NEAR((min.y + max.y) / 2.0f, at.y + lift, 0.5f);
        // The panel is hit at its own centre but not at the finger, so it never lies under the
        // finger that moves it.
        EXPECT_TRUE(mag->HitTest(MthVector2{at.x, at.y + lift}));
        EXPECT_FALSE(mag->HitTest(at));
    }
}

TEST_F(Magnifier, AHundredFramesOverARideLeaveTheOpenRecordsAsTheyWere) {
    PlayPark();
    // Counted before the magnifier opens, so a record kept by the opening itself would show up as
    // well as one leaked by a frame.
    const int before = locator_registry_count();
    Aim(PAINT_KIND_TRACK, TEST_PARK_STATION_X, TEST_PARK_STATION_Y, Station());
    LoMag* mag = Open();
    ASSERT_NE(mag, nullptr);
    Frames(100);
    // A filled line proves that the ride was really looked up during those frames. Otherwise an
    // unchanged count would prove nothing.
    EXPECT_NE(mag->GetTopText()->GetText(), "");
    EXPECT_EQ(locator_registry_count(), before);
}

}  // namespace
