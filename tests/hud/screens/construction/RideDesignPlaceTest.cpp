// Placing a ride design: the mirror button by ride type, turning and mirroring with and
// without a ghost, the pointer's ghost, and the build's hand-over to the ride's window or the
// construction window.
#include <algorithm>
#include <cstring>

#include "engine/Gamepad.h"

#include "game/files/track_design_file.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_save.h"
#include "game/map/tile_element.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "hud/LoWarning.h"
#include "hud/screens/construction/LoRideDesignPlace.h"
#include "hud/screens/info/LoInfoRide.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

class RideDesignPlace : public RideConstructionHarness {
public:
    RideDesignPlace() {
        for (int type : {LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_INFO_RIDE})
            UseRegisteredScreen(type);
    }

    // The park's ride, tested, captured as the design last loaded (as the design list leaves
    // the design it shows).
    void LoadParkDesign() {
        Ride* r = ride_get_used(m_Park.m_Ride);
        ASSERT_NE(r, nullptr);
        r->m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        r->m_Excitement = 512;
        r->m_Intensity = 301;
        r->m_Nausea = 99;
        ASSERT_EQ(track_design_capture(m_Park.m_Ride), 1);
    }
    // The loaded design without its entrance and exit: building it leaves construction to do.
    static void DropEntrances() {
        uint8_t* const end = g_TrackDesign + TRACK_DESIGN_BYTES;
        uint8_t* p = g_TrackDesign + TRACK_DESIGN_ELEMENTS;
        while (p < end && *p != TRACK_DESIGN_LIST_END)
            p += 2;
        uint8_t* const first = p + 1;
        uint8_t* q = first;
        while (q < end && *q != TRACK_DESIGN_LIST_END)
            q += 6;
        ASSERT_LT(q, end);
        ASSERT_GT(q, first);
        std::memmove(first, q, size_t(end - q));
    }
    // The ride tool as the design list leaves it: its selector closed, the placement open.
    void OpenPlace() {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenRideTool(true);
        ASSERT_NE(Tool(), nullptr);
        Tool()->CloseRideSelector();
        Tool()->OpenRideDesignPlace("\"Loop\"");
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Place(), nullptr);
    }
    LoRideDesignPlace* Place() const { return static_cast<LoRideDesignPlace*>(FindLayout(LAYOUT_RIDE_DESIGN_PLACE)); }
    GUIObject* P(int slot) const { return Place() != nullptr ? Place()->GetWidget(slot) : nullptr; }
    void PressSlot(int slot) {
        GUIObject* w = P(slot);
        ASSERT_NE(w, nullptr) << "slot " << slot;
        Gui()->RefreshAllLayouts(true);
        TapAt(Centre(w));
        Gui()->RefreshAllLayouts(true);
    }
    // Ghost track of any ride on the map.
    static int GhostElements() {
        int n = 0;
        for (int x = 0; x < map_get_size(); ++x)
            for (int y = 0; y < map_get_size(); ++y)
                for (TileElement* e = map_get_first_element_at(x * 32, y * 32); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_is_ghost(e))
                        ++n;
        return n;
    }
    static int RideCount() {
        int n = 0;
        for (int i = 0; i < 255; ++i)
            if (ride_get_used(i) != nullptr)
                ++n;
        return n;
    }
    std::string WarningText() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    bool IsOpen(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }
};

TEST_F(RideDesignPlace, TheMirrorButtonOnlyForARideTypeThatCanBeMirrored) {
    PlayPark();
    struct Case {
        uint8_t m_Type;
        bool m_Mirror;
    };
    // The park ride's type mirrors; the flat ride's type cannot.
    for (const Case c : {Case{CAR_TYPE, true}, Case{FLAT_TYPE, false}}) {
        SCOPED_TRACE(int(c.m_Type));
        LoadParkDesign();
        g_TrackDesign[TD_RIDE_TYPE] = c.m_Type;
        OpenPlace();
        EXPECT_EQ(Place()->CanMirror(), c.m_Mirror);
        EXPECT_EQ(P(RDPLACE_MIRROR) != nullptr, c.m_Mirror);
        EXPECT_EQ(Widget("MirrorImage") != nullptr, c.m_Mirror);
        ASSERT_NE(Widget("RotateRight90"), nullptr);
        g_HudGame->CloseRideTool();
        Frames(2);
        EXPECT_EQ(g_HudRide, nullptr);
        EXPECT_FALSE(track_design_tool_active());
    }
}

TEST_F(RideDesignPlace, TurningRemovesTheGhostWhichComesBackOnlyWhereOneStood) {
    PlayPark();
    LoadParkDesign();
    OpenPlace();
    ASSERT_TRUE(Place()->CanMirror());
    // No ghost yet: a turn and a mirror place none, and the place button stays off.
    PressSlot(RDPLACE_ROTATE);
    PressSlot(RDPLACE_MIRROR);
    EXPECT_FALSE(Tool()->IsPlaced());
    EXPECT_EQ(GhostElements(), 0);
    EXPECT_FALSE(Enabled(P(RDPLACE_PLACE)));
    EXPECT_EQ(Label(P(RDPLACE_PLACE)), "(HUD_SCENERY_SELECT_POSITION)");

    // A tap puts a ghost on the tile; the place button shows the cost.
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced()) << WarningText();
    EXPECT_EQ(Tool()->GetDesignTileX(), FREE_X * 32);
    EXPECT_EQ(Tool()->GetDesignTileY(), FREE_Y * 32);
    EXPECT_GT(GhostElements(), 0);
    EXPECT_GT(Tool()->GetDesignCost(), 0);
    EXPECT_TRUE(Enabled(P(RDPLACE_PLACE)));
    EXPECT_EQ(Label(P(RDPLACE_PLACE)), "HUD_SCENERY_BUILD:");
    EXPECT_TRUE(P(RDPLACE_COST)->GetCanDraw());

    // Each turn takes the ghost away and puts it back on the same tile, turned.
    const int rotation = track_design_rotation();
    for (int slot : {RDPLACE_ROTATE, RDPLACE_MIRROR}) {
        SCOPED_TRACE(slot);
        PressSlot(slot);
        EXPECT_TRUE(Tool()->IsPlaced());
        EXPECT_GT(GhostElements(), 0);
        EXPECT_EQ(Tool()->GetDesignTileX(), FREE_X * 32);
        EXPECT_EQ(Tool()->GetDesignTileY(), FREE_Y * 32);
    }
    EXPECT_NE(track_design_rotation(), rotation);

    // The back button ends the tool: no ghost, the design list asked for again.
    PressSlot(RDPLACE_BACK);
    Frames(2);
    EXPECT_FALSE(track_design_tool_active());
    EXPECT_EQ(GhostElements(), 0);
    EXPECT_TRUE(IsOpen(LAYOUT_RIDE_DESIGN));
    EXPECT_FALSE(IsOpen(LAYOUT_RIDE_DESIGN_PLACE));
    EXPECT_NE(g_HudRide, nullptr);
}

TEST_F(RideDesignPlace, ThePointersGhostIsPlacedAgainOnlyOnANewTile) {
    PlayPark();
    PointerMode(true);
    LoadParkDesign();
    OpenPlace();
    EXPECT_EQ(P(RDPLACE_PLACE), nullptr);
    const MthVector2 a = TilePoint(FREE_X, FREE_Y);
    MoveMouse(a.x, a.y);
    Frames(2);
    ASSERT_TRUE(Tool()->IsPlaced()) << WarningText();
    EXPECT_GT(GhostElements(), 0);
    EXPECT_NE(GUIText::FromObject(P(RDPLACE_COST))->GetText(), std::string("(HUD_SCENERY_SELECT_POSITION)"));

    // The ghost taken away behind the window's back stays away while the pointer keeps to the tile.
    m_Session->PlaceTrackDesignAt(0x8000, 0x8000);
    ASSERT_EQ(GhostElements(), 0);
    Frames(3);
    EXPECT_EQ(GhostElements(), 0);

    // A held button freezes it; a new tile places it again.
    const MthVector2 b = TilePoint(FREE_X + 2, FREE_Y);
    Engine()->MouseButtonDown(0);
    MoveMouse(b.x, b.y);
    Frames(3);
    EXPECT_TRUE(Place()->IsMouseButtonHeld());
    EXPECT_EQ(GhostElements(), 0);
    EXPECT_EQ(Tool()->GetDesignTileX(), FREE_X * 32);
    Engine()->MouseButtonUp();
    Frames(2);
    EXPECT_TRUE(Tool()->IsPlaced());
    EXPECT_GT(GhostElements(), 0);
    EXPECT_EQ(Tool()->GetDesignTileX(), (FREE_X + 2) * 32);
}

TEST_F(RideDesignPlace, ACompleteDesignClosesTheConstructionScreensAndOpensTheRidesWindow) {
    PlayPark();
    LoadParkDesign();
    OpenPlace();
    const int rides = RideCount();
    const int32_t cash = Cash();
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced()) << WarningText();
    PressSlot(RDPLACE_PLACE);
    Frames(2);
    ASSERT_EQ(RideCount(), rides + 1) << WarningText();
    EXPECT_LT(Cash(), cash);
    EXPECT_EQ(g_HudRide, nullptr);
    for (int type : {LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_RIDE_CONSTRUCTION})
        EXPECT_FALSE(IsOpen(type)) << type;
    EXPECT_FALSE(track_design_tool_active());
    EXPECT_EQ(GhostElements(), 0);
    auto* window = static_cast<LoInfoRide*>(FindLayout(LAYOUT_INFO_RIDE));
    ASSERT_NE(window, nullptr);
    const int built = int(locator_index(window->GetLocator()));
    EXPECT_NE(built, m_Park.m_Ride);
    EXPECT_EQ(TrackElementsOf(built), TrackElementsOf(m_Park.m_Ride));
}

TEST_F(RideDesignPlace, AnIncompleteDesignGoesOnInTheConstructionWindow) {
    PlayPark();
    LoadParkDesign();
    DropEntrances();
    OpenPlace();
    const int rides = RideCount();
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced()) << WarningText();
    PressSlot(RDPLACE_PLACE);
    Frames(2);
    ASSERT_EQ(RideCount(), rides + 1) << WarningText();
    ASSERT_NE(g_HudRide, nullptr);
    EXPECT_FALSE(IsOpen(LAYOUT_RIDE_DESIGN_PLACE));
    EXPECT_FALSE(track_design_tool_active());
    EXPECT_TRUE(IsOpen(LAYOUT_RIDE_CONSTRUCTION));
    EXPECT_EQ(FindLayout(LAYOUT_INFO_RIDE), nullptr);
    EXPECT_TRUE(g_RideConstruction.m_Active);
    EXPECT_NE(Tool()->GetRide(), m_Park.m_Ride);
    // Closing the tool ends the construction it took over.
    g_HudGame->CloseRideTool();
    Frames(2);
    EXPECT_FALSE(g_RideConstruction.m_Active);
}

TEST_F(RideDesignPlace, ARefusedBuildWarnsAndKeepsTheTool) {
    PlayPark();
    LoadParkDesign();
    OpenPlace();
    const int rides = RideCount();
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsPlaced()) << WarningText();
    // No money, and no loan left to take.
    FinanceState& money = g_GameState.m_Park.m_Finance;
    money.m_Cash = 0;
    money.m_Loan = money.m_MaxLoan;
    finance_rescramble_cash();
    finance_update_cash_check();
    PressSlot(RDPLACE_PLACE);
    Frames(1);
    EXPECT_EQ(RideCount(), rides);
    EXPECT_FALSE(WarningText().empty());
    EXPECT_FALSE(Tool()->IsPlaced());
    EXPECT_TRUE(IsOpen(LAYOUT_RIDE_DESIGN_PLACE));
    EXPECT_TRUE(track_design_tool_active());
}

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

TEST_F(RideDesignPlace, TheKeysAndTheControllerTurnMirrorAndCancel) {
    constexpr int ACTIONS[] = {33, 34, 37};
    GamepadState pad;
    PadInput inputs[3];
    for (int i = 0; i < 3; ++i)
        pad.SetPhysicalInput(i, &inputs[i]);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadInitBindings(76);
    for (int i = 0; i < 3; ++i)
        Engine()->GamepadSetBindingUniversal(i, 1u, ACTIONS[i]);
    PlayPark();
    struct Case {
        uint8_t m_Type;  // of the design
        int m_Action;    // a controller action, else the rotate key
        int m_Turn;      // quarter turns the rotation makes, 4 for a mirror image
    };
    const Case cases[] = {
        {CAR_TYPE, 33, 3}, {CAR_TYPE, 34, 1}, {CAR_TYPE, 37, 4}, {FLAT_TYPE, 37, 0}, {CAR_TYPE, -1, 1}};
    m_Session->SetKeyBinding(13, 82);
    m_Session->SetKeyBinding(8, 27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Action * 1000 + c.m_Type);
        LoadParkDesign();
        g_TrackDesign[TD_RIDE_TYPE] = c.m_Type;
        OpenPlace();
        TapTile(FREE_X, FREE_Y);
        const bool placed = Tool()->IsPlaced();
        const int rotation = track_design_rotation();
        if (c.m_Action < 0) {
            Key(13);
        } else {
            PadInput& input = inputs[std::find(std::begin(ACTIONS), std::end(ACTIONS), c.m_Action) - ACTIONS];
            input.Hold(true);
            Frames(1);
            input.Hold(false);
            Frames(1);
        }
        const int expected = c.m_Turn == 4 ? (4 - rotation) & 3 : (rotation + c.m_Turn) & 3;
        EXPECT_EQ(track_design_rotation(), expected);
        EXPECT_EQ(Tool()->IsPlaced(), placed);
        // The cancel key ends the tool and its ghost.
        Key(8);
        Frames(2);
        EXPECT_EQ(g_HudRide, nullptr);
        EXPECT_FALSE(track_design_tool_active());
        EXPECT_EQ(GhostElements(), 0);
    }
    Engine()->SetGamepadState(nullptr);
}

TEST_F(RideDesignPlace, ABuildBeforeTheGhostWasAnywhereBuildsNothingAndSaysNothing) {
    PlayPark();
    LoadParkDesign();
    OpenPlace();
    const int rides = RideCount();
    Place()->Build();
    Frames(1);
    EXPECT_EQ(RideCount(), rides);
    EXPECT_EQ(FindLayout(LAYOUT_WARNING), nullptr);
    EXPECT_TRUE(IsOpen(LAYOUT_RIDE_DESIGN_PLACE));
    EXPECT_NE(g_HudRide, nullptr);
}

}  // namespace
