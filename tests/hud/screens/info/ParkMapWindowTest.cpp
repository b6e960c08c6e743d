// The park map window in a played fixture park: a tap moves the main view to the tapped tile
// (a tap of less than a frame too), a drag pans the map only, pinches zoom within 1 to 2 and
// only with both fingers on the map, the zoom outlasts the window, and the rides tab's legend
// shows only in a running park.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/park_start.h"
#include "game/map/park_map.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/info/LoMap.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/TestParkBuilder.h"

namespace {

struct Box {
    MthVector2 m_Min;
    MthVector2 m_Max;
    MthVector2 Centre() const { return {(m_Min.x + m_Max.x) / 2.0f, (m_Min.y + m_Max.y) / 2.0f}; }
};

class ParkMapWindow : public PlayedParkHarness {
protected:
    ParkMapWindow() { StubMainBarsAndWindows(); }
    ~ParkMapWindow() override { g_EditorModeFlags &= ~uint32_t(EDITOR_MODE_EDITORS); }

    void PlayPark() {
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        m_Views = g_GameInterface->GetViewList();
        // The main view away from where the tests tap.
        m_Views->SetViewCentre(0, 40 * 32, 40 * 32, TEST_PARK_LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
    }
    LoMap* OpenMap() {
        Layouts()->OpenLayout(LAYOUT_MAP, false);
        Frames(2);
        DrawMap();
        Gui()->RefreshAllLayouts(true);
        return Map();
    }
    // The game's frame step draws the map while it is open; the recording engine runs no game
    // frames, so the test runs them: the image centred on the main view, then drawn whole.
    static void DrawMap() {
        for (int i = 0; i < PARK_MAP_SIZE / PARK_MAP_ROWS_PER_UPDATE; ++i)
            park_map_update();
    }
    LoMap* Map() const { return static_cast<LoMap*>(FindLayout(LAYOUT_MAP)); }
    Box MapBox() const {
        Box box{};
        Map()->GetMapView()->GetClipBounds(&box.m_Min, &box.m_Max);
        return box;
    }
    const ParkMapRecord& Record() const { return park_map_record(); }
    float Scale() const { return Engine()->GetUIScale(); }
    void Touch(int slot, const MthVector2& at) { Engine()->TouchMovePosition(slot, &at); }
    // Down, `frames` frames, up, a frame: with 0 both reach the engine before one frame.
    void TapFor(const MthVector2& at, int frames) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        Frames(frames);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }

    GameViewList* m_Views = nullptr;
};

TEST_F(ParkMapWindow, ATapOrAClickCentresTheMainViewOnTheTappedTile) {
    PlayPark();
    struct Case {
        bool m_Pointer;
        int m_FramesHeld;  // 0: down and up before the same frame
    };
    for (const Case c : {Case{false, 1}, Case{true, 1}, Case{false, 0}, Case{true, 0}}) {
        const bool pointer = c.m_Pointer;
        SCOPED_TRACE(testing::Message() << (pointer ? "a click with the mouse" : "a tap") << ", held " << c.m_FramesHeld
                                        << " frames");
        PointerMode(pointer);
        // The map opens centred on the main view; the view then jumps away from there.
        m_Views->SetViewCentre(0, 40 * 32, 40 * 32, TEST_PARK_LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
        ASSERT_NE(OpenMap(), nullptr);
        m_Views->SetViewCentre(0, 20 * 32, 20 * 32, TEST_PARK_LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
        const Box box = MapBox();
        const MthVector2 at{box.Centre().x + 12.0f, box.Centre().y - 8.0f};
        int x = 0, y = 0, h = 0;
        ASSERT_EQ(m_Session->ParkMapScreenToTile(int(at.x - box.m_Min.x), int(at.y - box.m_Min.y), &x, &y, &h), 1);
        ASSERT_GT(x, 30 * 32);
        ASSERT_GT(y, 30 * 32);
        EXPECT_EQ(h, TEST_PARK_LAND * 8);

        if (pointer)
            MoveMouse(at.x, at.y);
        TapFor(at, c.m_FramesHeld);
        EXPECT_FALSE(Map()->IsMapPressed());
        int32_t target[3] = {};
        m_Views->GetViewTarget(0, &target[0], &target[1], &target[2]);
        EXPECT_EQ(target[0], x);
        EXPECT_EQ(target[1], y);
        EXPECT_EQ(target[2], h);
        // The view eases there: its centre ends where a jump to the tile puts it.
        for (int i = 0; i < 64; ++i)
            m_Views->UpdateView(0);
        int32_t eased[2] = {};
        m_Views->GetViewCentre(0, &eased[0], &eased[1]);
        m_Views->SetViewCentre(0, x, y, h, GAME_VIEW_MOVE_JUMP, 1);
        int32_t jumped[2] = {};
        m_Views->GetViewCentre(0, &jumped[0], &jumped[1]);
        EXPECT_EQ(eased[0], jumped[0]);
        EXPECT_EQ(eased[1], jumped[1]);
        Map()->CloseNow();
        Frames(2);
    }
}

// The toolkit presses and releases a button in the frame both arrive: a tab switches.
TEST_F(ParkMapWindow, ATabButtonDownAndUpInOneFrameSwitchesTheTab) {
    PlayPark();
    ASSERT_NE(OpenMap(), nullptr);
    GUIObject* tab = Map()->GetTabs().m_Buttons[1];
    ASSERT_NE(tab, nullptr);
    TapFor(Centre(tab), 0);
    Frames(1);
    EXPECT_EQ(Map()->GetCurrentTab(), 1);
}

TEST_F(ParkMapWindow, ADragPansTheMapAndLeavesTheMainViewWhereItWas) {
    PlayPark();
    ASSERT_NE(OpenMap(), nullptr);
    // Off the image's edge so the pan is not held at a limit.
    m_Session->ScrollParkMap(-200.0f, -200.0f);
    const float x0 = Record().m_CentreX;
    const float y0 = Record().m_CentreY;
    int32_t before[2] = {};
    m_Views->GetViewCentre(0, &before[0], &before[1]);

    // A slow drag: each step within the threshold, the whole way far beyond it.
    const MthVector2 from = MapBox().Centre();
    const MthVector2 to{from.x - 40.0f, from.y + 24.0f};
    DragPoints(from, to, 20);
    const float step = Scale() / 2.0f * Hud()->GetMapZoom();
    EXPECT_NEAR(Record().m_CentreX, x0 + 40.0f / step, 0.01f);
    EXPECT_NEAR(Record().m_CentreY, y0 - 24.0f / step, 0.01f);
    for (int i = 0; i < 64; ++i)
        m_Views->UpdateView(0);
    int32_t after[2] = {};
    m_Views->GetViewCentre(0, &after[0], &after[1]);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
}

TEST_F(ParkMapWindow, APinchStopsAtOneAndTwoAndTheNextWindowStartsAtTheLastZoom) {
    PlayPark();
    ASSERT_NE(OpenMap(), nullptr);
    EXPECT_FLOAT_EQ(Hud()->GetMapZoom(), 2.0f);
    EXPECT_FLOAT_EQ(Record().m_Scale, 2.0f * Scale() / 2.0f);
    const float room = (MapBox().m_Max.x - MapBox().m_Min.x) - 10.0f;
    struct Case {
        float m_From, m_To, m_Zoom;
    };
    // Far apart past 2, close together past 1 (gaps as fractions of the map's width), then a
    // pinch within the range (gaps in pixels).
    for (const Case& c :
         {Case{0.1f * room, 0.95f * room, 2.0f}, Case{0.95f * room, 0.05f * room, 1.0f}, Case{40.0f, 90.0f, 0.0f}}) {
        const float start = Hud()->GetMapZoom();
        Pinch(MapBox().Centre(), c.m_From, c.m_To, 8);
        const float expected = c.m_Zoom > 0.0f ? c.m_Zoom : start + (c.m_To - c.m_From) * 0.01f;
        SCOPED_TRACE(testing::Message() << c.m_From << " -> " << c.m_To);
        EXPECT_NEAR(Hud()->GetMapZoom(), expected, 0.05f);
        EXPECT_NEAR(Record().m_Scale, Hud()->GetMapZoom() * Scale() / 2.0f, 1e-4f);
    }
    const float last = Hud()->GetMapZoom();
    EXPECT_GT(last, 1.0f);
    EXPECT_LT(last, 2.0f);

    Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
    Frames(2);
    ASSERT_EQ(Map(), nullptr);
    EXPECT_EQ(Record().m_Open, 0);
    ASSERT_NE(OpenMap(), nullptr);
    EXPECT_FLOAT_EQ(Hud()->GetMapZoom(), last);
    EXPECT_FLOAT_EQ(Record().m_Scale, last * Scale() / 2.0f);
}

TEST_F(ParkMapWindow, ASecondFingerLandingOutsideTheMapDoesNotZoom) {
    PlayPark();
    ASSERT_NE(OpenMap(), nullptr);
    Hud()->SetMapZoom(1.5f);
    const Box box = MapBox();
    const MthVector2 on = box.Centre();
    const MthVector2 off{box.m_Max.x + 60.0f, on.y};
    const float scale = Record().m_Scale;
    const int a = Engine()->TouchAddPosition(&on, -1);
    const int b = Engine()->TouchAddPosition(&off, -1);
    Frames(1);
    // The outside finger comes onto the map while the other moves away from it.
    for (int i = 1; i <= 8; ++i) {
        Touch(a, MthVector2{on.x - 5.0f * float(i), on.y});
        Touch(b, MthVector2{off.x - 12.0f * float(i), off.y});
        Frames(1);
    }
    Engine()->TouchRemovePosition(a);
    Engine()->TouchRemovePosition(b);
    Frames(1);
    EXPECT_FLOAT_EQ(Hud()->GetMapZoom(), 1.5f);
    EXPECT_FLOAT_EQ(Record().m_Scale, scale);
}

// With a mouse the wheel over the map zooms it a quarter a notch within 1 to 2, as a pinch does;
// over the window off the map, and over the park, it leaves the map's zoom alone.
TEST_F(ParkMapWindow, TheWheelOverTheMapZoomsItWithinOneAndTwo) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(OpenMap(), nullptr);
    const Box box = MapBox();
    GUIObject* tab = Map()->GetWidget(LoMap::TAB_SLOT);
    ASSERT_NE(tab, nullptr);
    const struct {
        MthVector2 m_At;
        float m_Notches, m_Zoom;
    } cases[] = {
        {box.Centre(), -1.0f, 1.75f}, {box.Centre(), -3.0f, 1.0f},   {box.Centre(), 1.0f, 1.25f},
        {Centre(tab), 1.0f, 1.25f},   {{50.0f, 50.0f}, 1.0f, 1.25f}, {box.Centre(), 9.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_At.x << ", " << c.m_At.y << " by " << c.m_Notches);
        MoveMouse(c.m_At.x, c.m_At.y);
        Wheel(0.0f, c.m_Notches);
        EXPECT_FLOAT_EQ(Hud()->GetMapZoom(), c.m_Zoom);
        EXPECT_NEAR(Record().m_Scale, c.m_Zoom * Scale() / 2.0f, 1e-4f);
    }
}

TEST_F(ParkMapWindow, TheRidesTabShowsTheLegendInAParkButNotInTheEditor) {
    struct Case {
        bool m_Editor;
        float m_Height;
        bool m_Legend;
    };
    for (const Case& c : {Case{false, 198.0f, true}, Case{true, 134.0f, false}}) {
        SCOPED_TRACE(c.m_Editor ? "editor" : "park");
        PlayPark();
        if (c.m_Editor)
            g_EditorModeFlags |= EDITOR_MODE_EDITORS;
        LoMap* map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_FLOAT_EQ(map->GetPageHeight(), 134.0f);
        ASSERT_TRUE(Tap("MapTab1"));
        Frames(1);
        EXPECT_EQ(map->GetCurrentTab(), 1);
        EXPECT_FLOAT_EQ(map->GetPageHeight(), c.m_Height);
        EXPECT_FLOAT_EQ(map->GetLegendHeight(), c.m_Legend ? 68.0f : 4.0f);
        const char* keys[LoMap::LEGEND_ENTRIES] = {
            "HUD_MAP_RIDE",       "HUD_MAP_FOOD_STALL", "HUD_MAP_DRINK_STALL", "HUD_MAP_SOUVENIR_STALL",
            "HUD_MAP_INFO_KIOSK", "HUD_MAP_FIRST_AID",  "HUD_MAP_ATM",         "HUD_MAP_RESTROOM"};
        const int colours[LoMap::LEGEND_ENTRIES] = {0, 1, 2, 3, 4, 5, 6, 7};
        for (int i = 0; i < LoMap::LEGEND_ENTRIES; ++i) {
            GUIObject* swatch = map->GetWidget(LoMap::LEGEND_SLOT + 2 * i);
            GUIText* label = GUIText::FromObject(map->GetWidget(LoMap::LEGEND_SLOT + 2 * i + 1));
            if (!c.m_Legend) {
                EXPECT_EQ(swatch, nullptr);
                EXPECT_EQ(label, nullptr);
                continue;
            }
            ASSERT_NE(swatch, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText(), keys[i]);
            float ink[4] = {};
            swatch->GetColor(ink);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(ink[k], Record().m_Legend[colours[i]][k] / 255.0f, 1e-4f) << i;
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
        Frames(2);
        g_EditorModeFlags &= ~uint32_t(EDITOR_MODE_EDITORS);
    }
}

TEST_F(ParkMapWindow, ATabSwitchChangesTheImageModeAndKeepsThePanAndZoom) {
    PlayPark();
    ASSERT_NE(OpenMap(), nullptr);
    EXPECT_EQ(Record().m_Mode, PARK_MAP_MODE_LAND);
    Hud()->SetMapZoom(1.25f);
    m_Session->SetMapWindowScale(1.25f * Scale() / 2.0f);
    m_Session->ScrollParkMap(-150.0f, -90.0f);
    const float x = Record().m_CentreX;
    const float y = Record().m_CentreY;
    const float scale = Record().m_Scale;
    for (int tab : {1, 0}) {
        char name[16];
        std::snprintf(name, sizeof name, "MapTab%d", tab);
        ASSERT_TRUE(Tap(name));
        Frames(1);
        EXPECT_EQ(Map()->GetCurrentTab(), tab);
        EXPECT_EQ(Record().m_Mode, tab == 1 ? PARK_MAP_MODE_RIDES : PARK_MAP_MODE_LAND);
        EXPECT_FLOAT_EQ(Record().m_CentreX, x);
        EXPECT_FLOAT_EQ(Record().m_CentreY, y);
        EXPECT_FLOAT_EQ(Record().m_Scale, scale);
        EXPECT_FLOAT_EQ(Hud()->GetMapZoom(), 1.25f);
        // The page was rebuilt with a new map widget drawing the map.
        ASSERT_NE(Map()->GetMapView(), nullptr);
    }
}

}  // namespace
