// The construction window's layout: window types, the refresh's rules over made-up records, the
// special-piece drop-down and the safe forms of codes and replies.
#include <cstdio>
#include <cstring>

#include "hud/LoTextSelector.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

class RideConstructionWindow : public RideConstructionHarness {
public:
    // A window of the type over a made-up record (the tool made as a ride's window makes it).
    LoRideConstruction* OpenType(int type, const RideConstructionState& s) {
        if (g_HudRide == nullptr)
            g_HudGame->OpenRideTool(false);
        RideConstructionState state = s;
        state.m_LayoutKind = uint8_t(type);
        Layouts()->CloseLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION);
        Frames(1);
        Layouts()->OpenRideConstruction(LAYOUT_RIDE_CONSTRUCTION, state, false);
        Frames(1);
        return Window();
    }
    // A new ride's station placed on the free tile, the window then driven with a mouse.
    void PlaceRideForTheMouse() {
        PlayPark();
        NewRide(TRACK_TYPE);
        TapTile(FREE_X, FREE_Y);
        TapSlot(RIDECONS_PLACE);
        Frames(2);
        PointerMode(true);
    }
    // The record as the window reads it next.
    void Show(const RideConstructionState& s) {
        Tool()->CopyState(s);
        Window()->RefreshButtons();
        Gui()->RefreshAllLayouts(true);
    }
    static void Usable(RideConstructionState& s, std::initializer_list<int> codes) {
        for (int c : codes)
            s.m_Shown[c] = s.m_Enabled[c] = 1;
    }
    static float X(GUIObject* w) {
        MthVector2 p{0.0f, 0.0f};
        if (w != nullptr)
            w->GetPosition(&p);
        return p.x;
    }
    static RideConstructionState Blank() {
        RideConstructionState s{};
        s.m_Cost = RIDE_CONSTRUCTION_COST_NONE;
        s.m_PositionX = -1;
        s.m_SpecialPieces.m_Selected = DROPDOWN_NONE;
        s.m_AboveHeight = s.m_BelowHeight = -1;
        return s;
    }
};

TEST_F(RideConstructionWindow, EachTypeBuildsItsWidthHeightAndGroups) {
    PlayPark();
    struct Case {
        int m_Type;
        float m_Width, m_Height;
        int m_Built, m_Missing;
    };
    const Case cases[] = {
        {0, 122.0f, 110.0f, RIDECONS_MAZE_BUILD, RIDECONS_ROTATE},
        {1, 144.0f, 112.0f, RIDECONS_ROTATE, RIDECONS_ENTRANCE},
        {2, 144.0f, 134.0f, RIDECONS_ENTRANCE, RIDECONS_FORWARD},
        {3, 124.0f, 156.0f, RIDECONS_SPECIAL, RIDECONS_DIR_ST},
        {4, 144.0f, 200.0f, RIDECONS_DIR_ST, RIDECONS_SLOPE_FL},
        {5, 144.0f, 244.0f, RIDECONS_SLOPE_FL, RIDECONS_MAZE_BUILD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        LoRideConstruction* w = OpenType(c.m_Type, Blank());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetFrameWidth(), c.m_Width);
        EXPECT_EQ(w->GetBaseHeight(), c.m_Height);
        EXPECT_NE(w->GetWidget(c.m_Built), nullptr);
        EXPECT_EQ(w->GetWidget(c.m_Missing), nullptr);
        EXPECT_NE(w->GetWidget(RIDECONS_PLACE), nullptr);
        EXPECT_FALSE(Enabled(w->GetWidget(RIDECONS_PLACE)));
    }
    // An unknown type builds only the frame.
    LoRideConstruction* w = OpenType(9, Blank());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetFrameWidth(), 512.0f);
    EXPECT_EQ(w->GetWidget(RIDECONS_PLACE), nullptr);
}

TEST_F(RideConstructionWindow, TheControlsCarryTheirNamesAndCodes) {
    PlayPark();
    LoRideConstruction* w = OpenType(5, Blank());
    ASSERT_NE(w, nullptr);
    struct Case {
        int m_Slot;
        const char* m_Name;
        int m_Code;
    };
    const Case cases[] = {
        {RIDECONS_PLACE, "RideConsPlace", 7},
        {RIDECONS_ROTATE, "RotateRight90", 1},
        {RIDECONS_HEIGHT_UP, "RideConsHeightUp", 2},
        {RIDECONS_ENTRANCE, "RideConsEntrance", 5},
        {RIDECONS_EXIT, "RideConsExit", 6},
        {RIDECONS_DELETE, "RideConsDelete", 8},
        {RIDECONS_FORWARD, "RideConsForward", 9},
        {RIDECONS_BACKWARD, "RideConsBackward", 10},
        {RIDECONS_DIR_ST, "RideConsDirectionST", 11},
        {RIDECONS_DIR_L0, "RideConsDirectionL0", 12},
        {RIDECONS_DIR_R3, "RideConsDirectionR3", 19},
        {RIDECONS_SLOPE_U1, "RideConsSlopeU1", 20},
        {RIDECONS_SLOPE_D3, "RideConsSlopeD3", 26},
        {RIDECONS_CHAIN, "RideConsSlopeChain", 27},
        {RIDECONS_ROLL_L1, "RideConsRollL1", 28},
        {RIDECONS_ROLL_R1, "RideConsRollR1", 30},
        {RIDECONS_SEAT_UP, "RideConsSeatPos", 33},
        {RIDECONS_SPEED_UP, "RideConsBreakSpeed", 29},
        {RIDECONS_SPEED_DOWN, "RideConsBreakSpeed", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        ASSERT_NE(w->GetWidget(c.m_Slot), nullptr);
        EXPECT_STREQ(w->GetWidget(c.m_Slot)->GetId(), c.m_Name);
        EXPECT_EQ(LoRideConstruction::CodeOfSlot(c.m_Slot), c.m_Code);
    }
    EXPECT_STREQ(w->GetWidget(RIDECONS_CLOSE)->GetId(), "DragLayoutClose");
    EXPECT_STREQ(w->GetWidget(RIDECONS_BACK)->GetId(), "DragLayoutBack");
    EXPECT_EQ(LoRideConstruction::CodeOfSlot(RIDECONS_SPECIAL), 0);
    // A code past the game's is never sent.
    EXPECT_FALSE(w->SendCode(43));
    EXPECT_FALSE(w->SendCode(61));
    EXPECT_FALSE(w->SendCode(-3));
}

// The title is the ride's name, as the game names a new ride of the type, and the window's word.
TEST_F(RideConstructionWindow, TheTitleNamesTheRide) {
    PlayPark();
    NewRide(FLAT_TYPE);
    char type[64];
    get_string(uint16_t(2 + FLAT_TYPE), type, sizeof type);
    ASSERT_STRNE(type, "");
    EXPECT_EQ(Window()->GetFrame().m_Title->GetText(), std::string(type) + " 1 HUD_RIDE_CONSTRUCTION");
}

TEST_F(RideConstructionWindow, LayoutRules) {
    PlayPark();
    // Type 0 without a maze option or a height button.
    {
        LoRideConstruction* w = OpenType(0, Blank());
        ASSERT_NE(w, nullptr);
        RideConstructionState s = Blank();
        s.m_LayoutKind = 0;
        s.m_Shown[7] = 1;
        Show(s);
        EXPECT_EQ(w->GetFrameHeight(), w->GetBaseHeight() - 86.0f);
        s.m_Enabled[2] = 1;
        Show(s);
        EXPECT_EQ(w->GetFrameHeight(), w->GetBaseHeight() - 66.0f);
        Usable(s, {36, 37, 38, 39});
        Show(s);
        EXPECT_EQ(w->GetFrameHeight(), w->GetBaseHeight() - 20.0f);
        EXPECT_FALSE(Drawn(w->GetWidget(RIDECONS_PLACE)));
    }
    // Type 5 while the entrance is placed: the rows go whatever the arrays say.
    LoRideConstruction* w = OpenType(5, Blank());
    ASSERT_NE(w, nullptr);
    RideConstructionState s = Blank();
    s.m_LayoutKind = 5;
    Usable(s, {7, 11, 12, 16, 20, 23, 24, 28, 29, 30});
    s.m_PlacingEntrance = 1;
    Show(s);
    EXPECT_EQ(w->GetFrameHeight(), w->GetBaseHeight() - 110.0f);
    for (int slot : {RIDECONS_DIR_ST, RIDECONS_DIR_L0, RIDECONS_SLOPE_FL, RIDECONS_SLOPE_U1, RIDECONS_ROLL_ST,
                     RIDECONS_SPECIAL, RIDECONS_SPEED_UP})
        EXPECT_FALSE(Drawn(w->GetWidget(slot))) << slot;
    EXPECT_EQ(Label(w->GetWidget(RIDECONS_PLACE)), "(HUD_RIDE_SELECT_ENTRANCE_POSITION)");
    s.m_PlacingEntrance = 0;
    Show(s);
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_DIR_ST)));
    EXPECT_EQ(Label(w->GetWidget(RIDECONS_PLACE)), "HUD_SCENERY_BUILD");

    // The chain with all three up-slopes shifts the slope row 20 to the left.
    Usable(s, {27, 21});
    Show(s);
    EXPECT_EQ(X(w->GetWidget(RIDECONS_SLOPE_U2)), 40.0f);
    EXPECT_EQ(X(w->GetWidget(RIDECONS_SLOPE_FL)), 0.0f);
    Usable(s, {22});
    Show(s);
    EXPECT_EQ(X(w->GetWidget(RIDECONS_SLOPE_FL)), -20.0f);
    EXPECT_EQ(X(w->GetWidget(RIDECONS_SLOPE_U3)), 40.0f);
    EXPECT_EQ(X(w->GetWidget(RIDECONS_CHAIN)), 60.0f);

    // A brake piece shows the speed pair instead of the roll row.
    s.m_BrakeSpeedButtons = 1;
    s.m_SpeedShown = 12;
    Show(s);
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_SPEED_UP)));
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_SPEED_TEXT)));
    EXPECT_FALSE(Drawn(w->GetWidget(RIDECONS_ROLL_ST)));
    EXPECT_STREQ(w->GetWidget(RIDECONS_SPEED_UP)->GetId(), "RideConsBreakSpeed");
    s.m_BrakeSpeedButtons = 0;
    s.m_BoosterSpeedButtons = 1;
    Show(s);
    EXPECT_STREQ(w->GetWidget(RIDECONS_SPEED_DOWN)->GetId(), "RideConsBoostSpeed");
    s.m_LaunchSpeedButtons = 1;
    Show(s);
    EXPECT_STREQ(w->GetWidget(RIDECONS_SPEED_DOWN)->GetId(), "RideConsLSMSpeed");
    s.m_BoosterSpeedButtons = s.m_LaunchSpeedButtons = 0;
    Show(s);
    EXPECT_FALSE(Drawn(w->GetWidget(RIDECONS_SPEED_UP)));
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_ROLL_ST)));

    // Stepping over existing track with nothing to build: no place button, delete centred.
    RideConstructionState step = s;
    Usable(step, {8, 9, 10});
    step.m_Enabled[7] = 0;
    Show(step);
    EXPECT_FALSE(Drawn(w->GetWidget(RIDECONS_PLACE)));
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_DELETE)));
    EXPECT_EQ(X(w->GetWidget(RIDECONS_DELETE)), 0.0f);
    EXPECT_EQ(w->GetWidget(RIDECONS_DELETE)->GetHorzAnchor(), GUI_ANCHOR_CENTER);
    step.m_Enabled[7] = 1;
    Show(step);
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_PLACE)));
    EXPECT_EQ(X(w->GetWidget(RIDECONS_DELETE)), 12.0f);

    // Helix names and a cost.
    s.m_HelixButtons = 1;
    s.m_Cost = 2500;
    Show(s);
    EXPECT_STREQ(w->GetWidget(RIDECONS_SLOPE_U2)->GetId(), "RideConsHelixUp");
    EXPECT_STREQ(w->GetWidget(RIDECONS_SLOPE_D2)->GetId(), "RideConsHelixDown");
    EXPECT_EQ(Label(w->GetWidget(RIDECONS_PLACE)), "HUD_SCENERY_BUILD:");
    EXPECT_TRUE(Drawn(w->GetWidget(RIDECONS_COST)));
}

TEST_F(RideConstructionWindow, TheSpecialPieceListShowsUnavailableEntriesDisabledAndChecksReplies) {
    PlayPark();
    NewRide(TRACK_TYPE);
    LoRideConstruction* w = Window();
    ASSERT_EQ(w->GetWindowType(), 5);
    RideConstructionState s = Record();
    s.m_SpecialPieces.m_Count = 2;
    std::strcpy(s.m_SpecialPieces.m_Entries[0].m_Text, "Piece A");
    std::strcpy(s.m_SpecialPieces.m_Entries[1].m_Text, "Piece B");
    s.m_SpecialPieces.m_Entries[1].m_Flag = 1;
    s.m_SpecialPieces.m_Selected = DROPDOWN_NONE;
    Show(s);
    ASSERT_TRUE(Drawn(w->GetWidget(RIDECONS_SPECIAL)));
    TapSlot(RIDECONS_SPECIAL);
    auto* selector = static_cast<LoTextSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->GetEntryCount(), 2);
    GUIObject* a = Widget("RideConstructionTextSelector0");
    GUIObject* b = Widget("RideConstructionTextSelector1");
    EXPECT_TRUE(Enabled(a));
    EXPECT_FALSE(Enabled(b));
    // A reply past the list changes nothing; "none" only releases the button.
    const int32_t result = Record().m_Result;
    GUIObject* fake = Widget("RideConstructionTextSelector0");
    ASSERT_NE(fake, nullptr);
    fake->SetId("RideConstructionTextSelector40");
    w->OnEvent(fake, GUI_EVENT_RELEASE);
    EXPECT_EQ(Record().m_Result, result);
    fake->SetId("RideConstructionTextSelectorNone");
    w->OnEvent(fake, GUI_EVENT_RELEASE);
    EXPECT_EQ(Record().m_Result, result);
}

TEST_F(RideConstructionWindow, ABrakePieceChosenFromTheListSetsItsSpeedInStepsOfTwo) {
    PlayPark();
    NewRide(TRACK_TYPE);
    TapTile(FREE_X, FREE_Y);
    TapSlot(RIDECONS_PLACE);
    Frames(2);
    TapSlot(RIDECONS_DIR_ST);
    // The brake piece from the special-piece list.
    int brakes = -1;
    for (int i = 0; i < Tool()->GetSpecialCount(); ++i)
        if (Tool()->GetSpecial(i)->m_Value == 99)
            brakes = i;
    ASSERT_GE(brakes, 0);
    TapSlot(RIDECONS_SPECIAL);
    char id[64];
    std::snprintf(id, sizeof id, "RideConstructionTextSelector%d", brakes);
    ASSERT_TRUE(Tap(id));
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(Tool()->IsBrakesSelected());
    EXPECT_TRUE(Drawn(W(RIDECONS_SPEED_UP)));
    EXPECT_FALSE(Drawn(W(RIDECONS_ROLL_ST)));
    // The game's speed moves by 2; the window shows it in miles per hour.
    const int speed = g_RideConstruction.m_Selection.m_BrakeSpeed;
    const int32_t shown = Tool()->GetPieceSpeed();
    TapSlot(RIDECONS_SPEED_UP);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_BrakeSpeed, speed + 2);
    EXPECT_GT(Tool()->GetPieceSpeed(), shown);
    TapSlot(RIDECONS_SPEED_DOWN);
    EXPECT_EQ(g_RideConstruction.m_Selection.m_BrakeSpeed, speed);
    EXPECT_EQ(Tool()->GetPieceSpeed(), shown);
}

// With a mouse the drop-down answers a click as the others do: open on the button's click, the
// piece picked by a second click; and press, drag onto the piece and release still picks it.
TEST_F(RideConstructionWindow, WithAMouseASpecialPieceIsPickedByTwoClicksOrByADrag) {
    PlaceRideForTheMouse();
    int brakes = -1;
    for (int i = 0; i < Tool()->GetSpecialCount(); ++i)
        if (Tool()->GetSpecial(i)->m_Value == 99)
            brakes = i;
    ASSERT_GE(brakes, 0);
    char id[64];
    std::snprintf(id, sizeof id, "RideConstructionTextSelector%d", brakes);
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag" : "two clicks");
        TapSlot(RIDECONS_DIR_ST);
        Gui()->RefreshAllLayouts(true);
        ASSERT_FALSE(Tool()->IsBrakesSelected());
        const MthVector2 at = Centre(W(RIDECONS_SPECIAL));
        if (drag) {
            const int touch = MousePressHold(at);
            ASSERT_GE(touch, 0);
            Gui()->RefreshAllLayouts(true);
            ASSERT_NE(Widget(id), nullptr) << "opened by the press";
            MouseDragRelease(touch, Centre(Widget(id)));
        } else {
            MousePressRelease(at, at);
            Wait(0.2f);
            ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1) << "the click leaves the list open";
            ASSERT_TRUE(MouseClick(id));
        }
        Wait(0.2f);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
        Gui()->RefreshAllLayouts(true);
        EXPECT_TRUE(Tool()->IsBrakesSelected());
    }
}

// Escape over the open special-piece list closes the list, as a click beside it does; the
// window and its ride stay. It closed the window, the ride with it, and the list.
TEST_F(RideConstructionWindow, EscapeOverTheSpecialPieceListClosesOnlyTheList) {
    PlaceRideForTheMouse();
    const MthVector2 at = Centre(W(RIDECONS_SPECIAL));
    MousePressRelease(at, at);
    Wait(0.2f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 1);
    LoRideConstruction* window = Window();
    ASSERT_NE(window, nullptr);
    KeyCode(27);
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 1);
    // With the list gone the key is the window's again.
    KeyCode(27);
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
}

}  // namespace
