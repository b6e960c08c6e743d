// The construction window with a game controller: a command on the ghost pauses the pointer's
// hover until action 0, curve stepping stops at the end of the list, special-piece cycling.
#include <cstring>

#include "engine/Gamepad.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"
#include "tests/support/LogCapture.h"

namespace {

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class RideConstructionController : public RideConstructionHarness {
protected:
    // The actions the window reads, one pad input each.
    static constexpr int ACTIONS[] = {0,  33, 34, 35, 36, 40, 41, 44, 45, 46, 47,
                                      48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    static constexpr int INPUTS = int(sizeof ACTIONS / sizeof ACTIONS[0]);

    void SetUp() override {
        RideConstructionHarness::SetUp();
        for (int i = 0; i < INPUTS; ++i)
            m_Pad.SetPhysicalInput(i, &m_Inputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        for (int i = 0; i < INPUTS; ++i)
            Engine()->GamepadSetBindingUniversal(i, 1u, ACTIONS[i]);
        PlayPark();
        PointerMode(true);
        NewRide(TRACK_TYPE);
        Hover(FREE_X, FREE_Y);
    }
    PadInput& Button(int action) {
        for (int i = 0; i < INPUTS; ++i)
            if (ACTIONS[i] == action)
                return m_Inputs[i];
        ADD_FAILURE() << "action " << action << " not bound";
        return m_Inputs[0];
    }
    void Press(int action) {
        Button(action).Hold(true);
        Frames(1);
        Button(action).Hold(false);
        Frames(1);
    }
    void Hover(int tx, int ty) {
        const MthVector2 p = TilePoint(tx, ty);
        MoveMouse(p.x, p.y);
        Frames(2);
    }
    // Builds the station at the hovered ghost and steps on to building.
    void Building() {
        ASSERT_TRUE(Tool()->IsPlaced());
        Window()->PressControl(RIDECONS_PLACE);
        Frames(2);
        ASSERT_FALSE(Tool()->IsPositioningFirstPiece());
        Window()->PressControl(RIDECONS_DIR_ST);
        Frames(1);
        // While building the hover positions nothing: the controller works on the next piece.
        Hover(FREE_X + 4, FREE_Y + 4);
        ASSERT_FALSE(Tool()->IsPlaced());
    }

    GamepadState m_Pad;
    PadInput m_Inputs[INPUTS];
};

TEST_F(RideConstructionController, ACommandOnTheGhostPausesTheHoverUntilActionZero) {
    ASSERT_TRUE(Tool()->IsPlaced());
    const int direction = g_RideConstruction.m_Direction;
    Press(34);  // turn the ghost
    EXPECT_EQ(g_RideConstruction.m_Direction, (direction + 1) & 3);
    EXPECT_TRUE(Window()->IsGamepadCommandDone());
    Hover(FREE_X + 2, FREE_Y);
    EXPECT_EQ(Tool()->GetCursorX(), FREE_X * 32);
    Press(0);
    EXPECT_FALSE(Window()->IsGamepadCommandDone());
    Frames(1);
    EXPECT_EQ(Tool()->GetCursorX(), (FREE_X + 2) * 32);
}

TEST_F(RideConstructionController, CurveStepsStopAtTheEndOfTheList) {
    Building();
    // The leftmost direction that can be chosen.
    const int order[] = {RIDECONS_DIR_L0, RIDECONS_DIR_L1, RIDECONS_DIR_L2, RIDECONS_DIR_L3, RIDECONS_DIR_ST};
    int leftmost = -1;
    for (int slot : order)
        if (leftmost < 0 && Tool()->IsPieceAvailable(LoRideConstruction::CodeOfSlot(slot)))
            leftmost = slot;
    ASSERT_GE(leftmost, 0);
    ASSERT_NE(leftmost, RIDECONS_DIR_ST);
    // Stepping left from straight reaches it, and stays there.
    for (int i = 0; i < 5; ++i)
        Press(46);
    EXPECT_TRUE(Tool()->IsPieceSelected(LoRideConstruction::CodeOfSlot(leftmost)));
    Press(46);
    EXPECT_TRUE(Tool()->IsPieceSelected(LoRideConstruction::CodeOfSlot(leftmost)));
    // Right again, through straight.
    Press(47);
    EXPECT_FALSE(Tool()->IsPieceSelected(LoRideConstruction::CodeOfSlot(leftmost)));
}

TEST_F(RideConstructionController, SpecialCyclingWithOneBuildableEntryKeepsIt) {
    Building();
    RideConstructionState s = Record();
    s.m_SpecialPieces.m_Count = 3;
    for (int i = 0; i < 3; ++i) {
        std::snprintf(s.m_SpecialPieces.m_Entries[i].m_Text, sizeof s.m_SpecialPieces.m_Entries[i].m_Text, "Piece %c",
                      'A' + i);
        s.m_SpecialPieces.m_Entries[i].m_Value = 100 + i;
        s.m_SpecialPieces.m_Entries[i].m_Flag = i == 1 ? 0 : 1;
    }
    s.m_SpecialPieces.m_Selected = 1;
    Tool()->CopyState(s);
    LogCapture log;
    Press(50);
    EXPECT_TRUE(log.Contains("Special found: Piece B, 101"));
    EXPECT_FALSE(log.Contains("Piece A"));
    EXPECT_FALSE(log.Contains("Piece C"));
}

}  // namespace
