// The scenery tool with a pointer: the hover ghost follows the tile, height and, for walls and
// quarter items, the edge or quarter under the pointer; a click builds (or removes at once);
// key 17 takes the height of what lies under the pointer, key 16 drags the height; quick
// remove by the controller only when zoomed in and off the HUD.
#include <gtest/gtest.h>

#include "engine/Gamepad.h"
#include "game/map/tile_element.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "hud/Hud3DView.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/construction/LoColourSelector.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class SceneryPointer : public SceneryHarness {
protected:
    // Wide enough for the pointer form of the window to open at the top beside the corner
    // controls (on a 1024-wide screen it stands under them, over the middle of the park).
    SceneryPointer() { m_Options.m_ScreenWidth = 1280; }
    // The controller actions the scenery screens read, one pad input each.
    static constexpr int ACTIONS[] = {12, 14, 39, 33, 34, 35, 36, 40, 41};
    static constexpr int INPUTS = int(sizeof ACTIONS / sizeof ACTIONS[0]);
    void BindPad() {
        for (int i = 0; i < INPUTS; ++i)
            m_Pad.SetPhysicalInput(i, &m_Inputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        for (int i = 0; i < INPUTS; ++i)
            Engine()->GamepadSetBindingUniversal(i, 1u, ACTIONS[i]);
    }
    void TearDown() override {
        Engine()->SetGamepadState(nullptr);
        SceneryHarness::TearDown();
    }
    void Press(int action) {
        for (int i = 0; i < INPUTS; ++i)
            if (ACTIONS[i] == action) {
                m_Inputs[i].Hold(true);
                Frames(1);
                m_Inputs[i].Hold(false);
                Frames(1);
                return;
            }
        ADD_FAILURE() << "action " << action << " not bound";
    }
    GamepadState m_Pad;
    PadInput m_Inputs[INPUTS];
    void SetUp() override {
        SceneryHarness::SetUp();
        PlayPark();
        PointerMode(true);
        OpenTool();
        ASSERT_NE(Window(), nullptr);
    }
    static LoScenerySelector* Window() { return lo_scenery_selector(); }
    void Hover(const MthVector2& p) {
        MoveMouse(p.x, p.y);
        Frames(1);
    }
    // The primary button: a touch where the pointer is.
    void Click() { Up(Down(Engine()->GetPointerPosition())); }
    void KeyDown(int key) {
        Engine()->KeyPressed(key, 0);
        Frames(1);
    }
    void KeyUp(int key) {
        Engine()->KeyReleased(key, 0);
        Frames(1);
    }
    // One screen unit to the right.
    static MthVector2 Nudged(const MthVector2& p) { return MthVector2{p.x + 1.0f, p.y}; }
    static TileElement* GhostOf(int item, int tx, int ty) {
        return item == SCENERY_TEST_WALL ? WallAt(tx, ty, true) : TreeAt(tx, ty, true);
    }
};

}  // namespace

TEST_F(SceneryPointer, TheHoverPlacesTheGhostOnlyWhenTileHeightAndEdgeOrQuarterChange) {
    struct Case {
        int m_Item;
        MthVector2 m_First;
        MthVector2 m_Same;     // another point that counts as the same spot for the item
        MthVector2 m_Changed;  // a point on the same tile, or the next, that does not
        const char* m_Name;
    };
    const Case cases[] = {
        {SCENERY_TEST_TREE, QuarterPoint(FREE_X, FREE_Y, 0), QuarterPoint(FREE_X, FREE_Y, 2),
         TilePoint(FREE_X + 1, FREE_Y), "tree: any point of the tile"},
        {SCENERY_TEST_QUARTER, QuarterPoint(FREE_X, FREE_Y, 0), Nudged(QuarterPoint(FREE_X, FREE_Y, 0)),
         QuarterPoint(FREE_X, FREE_Y, 2), "quarter item: its quarter"},
        {SCENERY_TEST_WALL, EdgePoint(FREE_X, FREE_Y, 0), Nudged(EdgePoint(FREE_X, FREE_Y, 0)),
         EdgePoint(FREE_X, FREE_Y, 2), "wall: its edge"},
    };
    for (const Case& c : cases) {
        Choose(c.m_Item);
        Window()->ForgetLocatedPoint();
        Hover(c.m_First);
        ASSERT_TRUE(Tool()->IsGhostValid()) << c.m_Name;
        ASSERT_NE(GhostOf(c.m_Item, FREE_X, FREE_Y), nullptr) << c.m_Name;
        // The ghost taken away: a point of the same spot does not put it back, a new spot does.
        Tool()->ClearGhost();
        ASSERT_EQ(GhostOf(c.m_Item, FREE_X, FREE_Y), nullptr) << c.m_Name;
        Hover(c.m_Same);
        Frames(2);
        EXPECT_EQ(GhostOf(c.m_Item, FREE_X, FREE_Y), nullptr) << c.m_Name;
        EXPECT_FALSE(Tool()->IsGhostValid()) << c.m_Name;
        Hover(c.m_Changed);
        EXPECT_TRUE(Tool()->IsGhostValid()) << c.m_Name;
        const int tx = c.m_Item == SCENERY_TEST_TREE ? FREE_X + 1 : FREE_X;
        EXPECT_NE(GhostOf(c.m_Item, tx, FREE_Y), nullptr) << c.m_Name;
        Tool()->ClearGhost();
    }
}

TEST_F(SceneryPointer, AClickBuildsAtTheGhostAndInRemoveModeRemovesAtOnce) {
    Choose(SCENERY_TEST_TREE);
    Hover(TilePoint(FREE_X, FREE_Y));
    ASSERT_TRUE(Tool()->IsGhostValid());
    const int64_t cost = Tool()->GetCost();
    ASSERT_GT(cost, 0);
    const int32_t cash = Cash();
    Click();
    ASSERT_NE(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), cash - cost);
    // Removal: one click on the tree, no second one.
    Tool()->SetRemoveMode(true);
    Window()->ForgetLocatedPoint();
    Hover(ItemPoint(FREE_X, FREE_Y, LAND_Z));
    EXPECT_TRUE(Tool()->IsRemoveTargetValid());
    const int32_t before = Cash();
    Click();
    EXPECT_EQ(TreeAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), before - TREE_REMOVAL_PRICE * 10);
    EXPECT_EQ(lo_scenery_selector(), Window());
}

TEST_F(SceneryPointer, InPaintModeADragRepaints) {
    Choose(SCENERY_TEST_TREE);
    for (int dx = 0; dx < 2; ++dx) {
        Hover(TilePoint(FREE_X + dx, FREE_Y));
        Click();
        ASSERT_NE(TreeAt(FREE_X + dx, FREE_Y), nullptr) << dx;
    }
    Tool()->SetPaintMode(true);
    Tool()->SetColour1(9);
    const int slot = Down(ItemPoint(FREE_X, FREE_Y, LAND_Z));
    Move(slot, ItemPoint(FREE_X + 1, FREE_Y, LAND_Z));
    Up(slot);
    for (int dx = 0; dx < 2; ++dx)
        EXPECT_EQ(small_scenery_element_get_primary_colour(TreeAt(FREE_X + dx, FREE_Y)), 9) << dx;
}

TEST_F(SceneryPointer, Key17TakesTheHeightOfWhatLiesUnderThePointer) {
    // A raised tile two steps up.
    const int raised = LAND + 4;
    TileElement* surface = map_get_surface_element_at((FREE_X + 2) * 32, FREE_Y * 32);
    ASSERT_NE(surface, nullptr);
    tile_element_set_base(surface, raised);
    tile_element_set_clearance(surface, raised);
    Frames(1);
    Choose(SCENERY_TEST_TREE);
    Hover(TilePoint(FREE_X + 2, FREE_Y, raised));
    KeyDown(17);
    EXPECT_TRUE(Window()->IsKey17Held());
    EXPECT_TRUE(Tool()->IsHeightSet());
    EXPECT_EQ(Tool()->GetLockedHeight(), raised * 8);
    // Elsewhere the target keeps that height (the pointer where the tile shows at it).
    Hover(TilePoint(FREE_X, FREE_Y + 3, raised));
    EXPECT_EQ(Tool()->GetTargetX(), FREE_X * 32);
    EXPECT_EQ(Tool()->GetTargetY(), (FREE_Y + 3) * 32);
    EXPECT_EQ(Tool()->GetBaseHeight(), LAND_Z);
    EXPECT_EQ(Tool()->GetBaseHeight() + Tool()->GetHeightOffset(), raised * 8);
    KeyUp(17);
    EXPECT_FALSE(Window()->IsKey17Held());
    EXPECT_FALSE(Tool()->IsMatchPending());
}

TEST_F(SceneryPointer, Key16StartsAHeightDragThatFollowsThePointer) {
    Choose(SCENERY_TEST_TREE);
    const MthVector2 p = TilePoint(FREE_X, FREE_Y);
    Hover(p);
    ASSERT_TRUE(Tool()->IsGhostValid());
    ASSERT_TRUE(Tool()->HasFreeHeightAbove());
    ASSERT_TRUE(g_Hud3DView->IsScrollEnabled());
    KeyDown(16);
    EXPECT_TRUE(Window()->IsKey16Held());
    EXPECT_TRUE(Tool()->IsGroundMode());
    ASSERT_TRUE(Tool()->IsHeightDragActive());
    EXPECT_FALSE(g_Hud3DView->IsScrollEnabled());
    // Up the screen (short of the window): the ghost goes up in whole steps.
    Hover(MthVector2{p.x, p.y + 30.0f});
    EXPECT_GT(Tool()->GetHeightOffset(), 0);
    EXPECT_EQ(Tool()->GetHeightOffset() % 8, 0);
    EXPECT_TRUE(Tool()->IsHeightSet());
    EXPECT_FALSE(Tool()->IsGroundMode());
    KeyUp(16);
    EXPECT_FALSE(Window()->IsKey16Held());
    EXPECT_FALSE(Tool()->IsHeightDragActive());
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
}

TEST_F(SceneryPointer, QuickRemoveNeedsTheViewZoomedInAndThePointerOffTheHud) {
    BindPad();
    Choose(SCENERY_TEST_TREE);
    Tool()->SetCursorKind(8);
    const MthVector2 park = TilePoint(FREE_X, FREE_Y);
    struct Case {
        float m_Zoom;
        bool m_OverHud;
        bool m_Enters;
    };
    for (const Case c :
         {Case{0.6f, false, false}, Case{0.5f, false, false}, Case{1.0f, true, false}, Case{1.0f, false, true}}) {
        m_Session->SetViewZoomScale(0, c.m_Zoom);
        // The title bar: on the window, off its list (which would expand it over the park).
        const MthVector2 at = c.m_OverHud ? Centre(Window()->GetFrame().m_TitleBar) : park;
        Hover(at);
        Hud()->SetPointerPosition(at);
        Press(12);
        EXPECT_EQ(Tool()->IsRemoveMode(), c.m_Enters) << c.m_Zoom << " " << c.m_OverHud;
        EXPECT_EQ(g_HudSceneryQuickRemove, c.m_Enters) << c.m_Zoom << " " << c.m_OverHud;
    }
    EXPECT_EQ(Tool()->GetCursorKind(), 12);
    // Left: the cursor comes back and remove mode ends.
    Press(39);
    EXPECT_FALSE(Tool()->IsRemoveMode());
    EXPECT_FALSE(g_HudSceneryQuickRemove);
    EXPECT_EQ(Tool()->GetCursorKind(), 8);
}

TEST_F(SceneryPointer, TheGamepadHeightModeDragsTheHeightUnderItsOwnCursor) {
    BindPad();
    Choose(SCENERY_TEST_TREE);
    Tool()->SetCursorKind(8);
    Hover(TilePoint(FREE_X, FREE_Y));
    ASSERT_TRUE(Tool()->IsGhostValid());
    Press(35);
    EXPECT_TRUE(Window()->IsGamepadHeightMode());
    EXPECT_TRUE(Window()->IsKey16Held());
    EXPECT_TRUE(Tool()->IsHeightDragActive());
    EXPECT_EQ(Tool()->GetCursorKind(), 25);
    EXPECT_EQ(Hud()->GetCursor(), 5);
    // Turns while in it; a second press of either height action ends it.
    const int rotation = Tool()->GetRotation();
    Press(34);
    EXPECT_EQ(Tool()->GetRotation(), (rotation + 1) % 4);
    Press(33);
    EXPECT_EQ(Tool()->GetRotation(), rotation);
    Press(36);
    EXPECT_FALSE(Window()->IsGamepadHeightMode());
    EXPECT_FALSE(Window()->IsKey16Held());
    EXPECT_FALSE(Tool()->IsHeightDragActive());
    EXPECT_EQ(Tool()->GetCursorKind(), 8);
    EXPECT_EQ(Hud()->GetCursor(), 11);
}

TEST_F(SceneryPointer, AColourIsChosenByPressingItsButtonAndReleasingOnTheColour) {
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    GUIButtonIcon* button = Window()->GetPanelButton(LoScenerySelector::PANEL_COLOUR2);
    ASSERT_TRUE(Drawn(button));
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(button);
    MoveMouse(at.x, at.y);
    const int slot = Down(at);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 1);
    EXPECT_EQ(Window()->GetHeldColourButton(), LoScenerySelector::HELD_COLOUR_FIRST + 1);
    EXPECT_EQ(Window()->GetColourTarget(), 1);
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    auto* palette = static_cast<LoColourSelector*>(FindLayout(LAYOUT_COLOUR_SELECTOR));
    GUIObject* entry = palette->GetEntry(7);
    ASSERT_NE(entry, nullptr);
    const MthVector2 to = Centre(entry);
    MoveMouse(to.x, to.y);
    Move(slot, to);
    Up(slot);
    Frames(3);
    EXPECT_EQ(Tool()->GetColour2(), 7);
    EXPECT_EQ(Window()->GetHeldColourButton(), LoScenerySelector::HELD_COLOUR_NONE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 0);
    EXPECT_TRUE(button->GetToggleState());
}

// With a mouse as the desktop window hands it on, each of the tool's colour buttons: a click
// leaves the colours open and a click on one there takes it, a click outside dismisses them with
// nothing taken, and press, drag onto a colour and release there takes that one.
TEST_F(SceneryPointer, WithAMouseEachColourButtonTakesAClickAClickOutsideAndADrag) {
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    const struct {
        int m_Button;
        int (HudScenery::*m_Colour)() const;
        int m_Click, m_Drag;
    } cases[] = {
        {LoScenerySelector::PANEL_COLOUR1, &HudScenery::GetColour1, 17, 12},
        {LoScenerySelector::PANEL_COLOUR2, &HudScenery::GetColour2, 30, 2},
        {LoScenerySelector::PANEL_COLOUR3, &HudScenery::GetColour3, 5, 11},
    };
    const auto palette = [this] { return static_cast<LoColourSelector*>(FindLayout(LAYOUT_COLOUR_SELECTOR)); };
    int shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Button);
        Gui()->RefreshAllLayouts(true);
        GUIButtonIcon* button = Window()->GetPanelButton(c.m_Button);
        if (!Drawn(button))
            continue;
        ++shown;
        const MthVector2 at = Centre(button);
        MousePressRelease(at, at);
        Wait(0.2f);
        ASSERT_NE(palette(), nullptr) << "the click leaves the colours open";
        Gui()->RefreshAllLayouts(true);
        GUIObject* entry = palette()->GetEntry(c.m_Click);
        ASSERT_NE(entry, nullptr);
        MousePressRelease(Centre(entry), Centre(entry));
        Wait(0.2f);
        EXPECT_EQ(palette(), nullptr);
        EXPECT_EQ((Tool()->*c.m_Colour)(), c.m_Click);

        MousePressRelease(at, at);
        Wait(0.2f);
        ASSERT_NE(palette(), nullptr);
        MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
        Wait(0.2f);
        EXPECT_EQ(palette(), nullptr) << "dismissed";
        EXPECT_EQ((Tool()->*c.m_Colour)(), c.m_Click);
        EXPECT_EQ(Window()->GetHeldColourButton(), LoScenerySelector::HELD_COLOUR_NONE);

        const int touch = MousePressHold(at);
        ASSERT_GE(touch, 0);
        ASSERT_NE(palette(), nullptr) << "opened by the press";
        Gui()->RefreshAllLayouts(true);
        entry = palette()->GetEntry(c.m_Drag);
        ASSERT_NE(entry, nullptr);
        MouseDragRelease(touch, Centre(entry));
        Wait(0.2f);
        EXPECT_EQ(palette(), nullptr);
        EXPECT_EQ((Tool()->*c.m_Colour)(), c.m_Drag);
    }
    EXPECT_GE(shown, 2);
}

TEST_F(SceneryPointer, TheRotateKeyTurnsOnlyATurnableItemAndTheCancelKeyEndsTheTool) {
    m_Session->SetKeyBinding(13, 82);  // R
    m_Session->SetKeyBinding(8, 27);   // escape
    struct Case {
        int m_Item;
        int m_Turns;
    };
    for (const Case c : {Case{SCENERY_TEST_TREE, 1}, Case{SCENERY_TEST_BIN, 0}}) {
        Choose(c.m_Item);
        Frames(1);
        const int rotation = Tool()->GetRotation();
        Key(13);
        EXPECT_EQ(Tool()->GetRotation(), (rotation + c.m_Turns) % 4) << c.m_Item;
    }
    Key(8);
    Frames(2);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_SCENERY_SELECTOR), 0);
}

// A fixed-height item has no action that ends the mode, so choosing one ends it.
TEST_F(SceneryPointer, ChoosingAFixedHeightItemEndsTheGamepadHeightMode) {
    BindPad();
    Choose(SCENERY_TEST_TREE);
    Hover(TilePoint(FREE_X, FREE_Y));
    Press(35);
    ASSERT_TRUE(Window()->IsGamepadHeightMode());
    ASSERT_TRUE(Tool()->IsHeightDragActive());
    Choose(SCENERY_TEST_BIN);
    Frames(1);
    EXPECT_FALSE(Window()->IsGamepadHeightMode());
    EXPECT_FALSE(Window()->IsKey16Held());
    EXPECT_FALSE(Tool()->IsHeightDragActive());
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
    // The hover places again: the bin's ghost on the path.
    Hover(TilePoint(PATH_X, PATH_Y));
    EXPECT_TRUE(Tool()->IsGhostValid());
}

// The tool opened again with the pointer over the park shows the remembered item's ghost there at
// once; once the pointer moves on and the tool is ended (by a key or the close button), no ghost
// is left anywhere.
TEST_F(SceneryPointer, ReopenedOverTheParkItLeavesNoGhostWhereThePointerStood) {
    m_Session->SetKeyBinding(0, 8);   // backspace
    m_Session->SetKeyBinding(8, 27);  // escape
    Choose(SCENERY_TEST_TREE);
    const int tiles[3][2] = {{FREE_X + 3, FREE_Y}, {FREE_X, FREE_Y + 2}, {FREE_X + 1, FREE_Y + 4}};
    for (int action : {0, 8, -1}) {
        SCOPED_TRACE(action);
        Key(0);
        Frames(30);
        ASSERT_EQ(Tool(), nullptr);
        Hover(TilePoint(tiles[0][0], tiles[0][1]));
        OpenTool();
        ASSERT_NE(Window(), nullptr);
        Frames(1);
        ASSERT_NE(TreeAt(tiles[0][0], tiles[0][1], true), nullptr);
        Hover(TilePoint(tiles[1][0], tiles[1][1]));
        EXPECT_EQ(TreeAt(tiles[0][0], tiles[0][1], true), nullptr);
        ASSERT_NE(TreeAt(tiles[1][0], tiles[1][1], true), nullptr);
        if (action >= 0)
            Key(action);
        else
            ASSERT_TRUE(HudHarness::Click("DragLayoutClose"));
        Hover(TilePoint(tiles[2][0], tiles[2][1]));
        Frames(30);
        EXPECT_EQ(Tool(), nullptr);
        for (const auto& tile : tiles)
            EXPECT_EQ(CountAt(tile[0], tile[1], TILE_ELEMENT_KIND_SMALL_SCENERY, true), 0)
                << tile[0] << ", " << tile[1];
        OpenTool();
    }
}
