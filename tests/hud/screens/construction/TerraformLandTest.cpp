// The land page: selecting, raising and lowering an area, one corner, smoothing in the editor,
// and the surface and edge style painting.
#include <string>

#include "game/map/land.h"
#include "game/paint/sprite_preview_types.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUITypes.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/construction/TerraformHarness.h"

namespace {

// Works the land page by taps and button presses in a played park, then reads the result back from
// the map, the cash and the session's terraform record. Each test starts with SelectArea, since
// prices and the raise and lower buttons depend on a selected tile. Style choices reach the window
// either through a tap on a selector entry or through Reply, which hands the window an entry of
// the wanted name. A layout refresh follows where a choice can show or hide buttons, before the
// next tap looks for them.
class TerraformLand : public TerraformHarness {
protected:
    // The window open on the land page with the work area's middle tile selected.
    void SelectArea(bool editor = false) {
        PlayTerraformPark(editor);
        OpenTerraform();
        TapTile(AREA_X, AREA_Y);
        ASSERT_TRUE(Window()->IsSelectionValid());
    }
    // A forged reply of the style selector, as every open layout receives it.
    void Reply(const char* name) {
        // The window tells the answers apart by the entry's id, so a bare button with the right
        // name is enough. This also allows numbers that a test could not tap in the selector.
        GUIObject* entry = lo_box_spawn(GUITYPE_BUTTON_ICON, 0);
        ASSERT_NE(entry, nullptr);
        entry->SetId(name);
        Window()->OnEvent(entry, GUI_EVENT_RELEASE);
        // The entry was spawned here and put in no layout, so it is destroyed here, once OnEvent
        // has returned.
        lo_box_destroy(entry);
        Frames(1);
    }
};

TEST_F(TerraformLand, ATapSelectsTheTileAndShowsRaiseAndLowerCosts) {
    SelectArea();
    LoTerraform* w = Window();
    EXPECT_EQ(w->GetTab(), TERRAFORM_TAB_LAND);
    EXPECT_EQ(w->GetSelectedTileX(), AREA_X);
    EXPECT_EQ(w->GetSelectedTileY(), AREA_Y);
    EXPECT_TRUE(w->IsRaisePossible());
    EXPECT_TRUE(w->IsLowerPossible());
    EXPECT_GT(w->GetRaiseCost(), 0);
    EXPECT_GT(w->GetLowerCost(), 0);
    EXPECT_FALSE(Drawn(w->GetHintButton()));
    // The label ends in a colon while a price follows it; in a park without money the same label
    // has none.
    EXPECT_EQ(Label(w->GetRaiseButton()), "HUD_TERRAFORM_RAISE:");
    EXPECT_EQ(Label(w->GetLowerButton()), "HUD_TERRAFORM_LOWER:");
    EXPECT_FALSE(Text(w->GetRaiseCostText()).empty());
    EXPECT_FALSE(Text(w->GetLowerCostText()).empty());
}

TEST_F(TerraformLand, ATapOnNothingClearsTheSelectionAndTheHintReturns) {
    SelectArea();
    // Above the map's top corner the view shows nothing.
    CentreOn(1, 1);
    Frames(1);
    // Screen y grows upwards, so this point is in the middle of the screen, 8 units under its top
    // edge.
    TapAt(MthVector2{float(m_Options.m_ScreenWidth) / 2.0f, float(m_Options.m_ScreenHeight) - 8.0f});
    LoTerraform* w = Window();
    EXPECT_FALSE(w->IsSelectionValid());
    EXPECT_TRUE(Drawn(w->GetHintButton()));
    EXPECT_FALSE(Drawn(w->GetRaiseButton()));
    // The price goes with the selection: no tile, no cost.
    EXPECT_EQ(w->GetRaiseCost(), 0);
}

TEST_F(TerraformLand, RaiseLiftsTheThreeByThreeAreaOneStepAndChargesItsCost) {
    SelectArea();
    LoTerraform* w = Window();
    Press(w->GetLargerButton());
    Press(w->GetLargerButton());
    ASSERT_EQ(w->GetToolSize(), 3);
    // Price and cash are both read before the press, because the charge has to match the price
    // quoted for the land as it stood.
    const int32_t cost = w->GetRaiseCost();
    const int32_t cash = Cash();
    Press(w->GetRaiseButton());
    // The loop takes in one ring of tiles outside the area to catch a raise that spreads. With the
    // middle at 50, columns 49 to 51 go from 14 to 16 and columns 48 and 52 stay at 14.
    for (int x = AREA_X - 2; x <= AREA_X + 2; ++x)
        for (int y = AREA_Y - 2; y <= AREA_Y + 2; ++y) {
            const bool inside = std::abs(x - AREA_X) <= 1 && std::abs(y - AREA_Y) <= 1;
            EXPECT_EQ(SurfaceBase(x, y), inside ? LAND + 2 : LAND) << x << ", " << y;
        }
    EXPECT_EQ(Cash(), cash - cost);
}

TEST_F(TerraformLand, LowerSinksTheArea) {
    SelectArea();
    LoTerraform* w = Window();
    Press(w->GetLowerButton());
    // One step is two base units, so 14 becomes 12. The size is still 1, which leaves the
    // neighbour alone.
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND - 2);
    EXPECT_EQ(SurfaceBase(AREA_X + 1, AREA_Y), LAND);
}

TEST_F(TerraformLand, SmoothingInTheEditorRaisesTheTileAndSlopesItsNeighbours) {
    SelectArea(true);
    LoTerraform* w = Window();
    ASSERT_TRUE(w->IsSmoothingAllowed());
    // At size 1 with a tile selected, the smaller button turns smoothing on instead of shrinking
    // the area.
    Press(w->GetSmallerButton());
    ASSERT_TRUE(w->IsSmoothing());
    // The indicator grows to 25 cells although the tool still works from a single tile, as
    // smoothing reaches the land around it.
    EXPECT_EQ(w->GetIndicatorCellCount(), 25);
    Press(w->GetRaiseButton());
    EXPECT_GT(SurfaceBase(AREA_X, AREA_Y), LAND);
    // The land around follows as the game smooths it.
    const TileElement* side = map_get_surface_element_at((AREA_X + 1) * 32, AREA_Y * 32);
    // Either outcome counts: the neighbour may be lifted as a whole, or keep its base and only
    // gain a slope.
    EXPECT_TRUE(SurfaceBase(AREA_X + 1, AREA_Y) > LAND || surface_element_get_slope(side) != 0);
}

TEST_F(TerraformLand, ACornerAtSizeZeroMovesOneCornerOfTheTile) {
    SelectArea();
    LoTerraform* w = Window();
    // The centre button switches to corner mode, which is what size 0 stands for.
    Press(w->GetCentreButton());
    ASSERT_TRUE(w->IsCornerMode());
    ASSERT_EQ(w->GetToolSize(), 0);
    Press(w->GetRaiseButton());
    const TileElement* e = map_get_surface_element_at(AREA_X * 32, AREA_Y * 32);
    // A single raised corner leaves the tile's base where it was and shows only in the slope, so a
    // check of the base alone would miss the change.
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND);
    EXPECT_NE(surface_element_get_slope(e), 0);
    EXPECT_EQ(SurfaceBase(AREA_X + 1, AREA_Y + 1), LAND);
}

TEST_F(TerraformLand, ChangeIsHiddenWhileNeitherStyleIsPainted) {
    SelectArea();
    LoTerraform* w = Window();
    EXPECT_FALSE(w->IsSurfacePainting());
    EXPECT_FALSE(w->IsEdgePainting());
    EXPECT_FALSE(Drawn(w->GetChangeButton()));
}

TEST_F(TerraformLand, ChoosingSurfaceStyleFivePaintsItOnChange) {
    SelectArea();
    LoTerraform* w = Window();
    // True asks for the surface style's button, false for the edge style's.
    Press(w->GetStyleButton(true));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    ASSERT_TRUE(Tap("TerraformLandBaseSelectorBasaltButtonSelector5"));
    Frames(3);
    Gui()->RefreshAllLayouts(true);
    EXPECT_TRUE(w->IsSurfacePainting());
    EXPECT_EQ(m_Session->GetTerraformRecord().m_SurfaceStyle, 5);
    ASSERT_TRUE(Drawn(w->GetChangeButton()));
    // Cash is read after the choice, so the drop below belongs to the change button alone.
    const int32_t cash = Cash();
    Press(w->GetChangeButton());
    EXPECT_EQ(SurfaceStyle(AREA_X, AREA_Y), 5);
    EXPECT_LT(Cash(), cash);
}

// The style buttons and the selector's entries draw the styles' own pictures: each is a
// preview record of the style's image, as the preview cache reads every button's object.
// The one image a style button or entry shows, -1 for anything else.
int64_t image_of(const GUIObject* object) {
    // The cast gives null for a null object as well as for another kind of button, so a missing
    // widget ends as -1 rather than a crash.
    const GUIButtonBasaltDraw* button = dynamic_cast<const GUIButtonBasaltDraw*>(object);
    const auto* picture = button != nullptr ? static_cast<const SpritePreviewRecord*>(button->GetObject()) : nullptr;
    // Only a record of one frame with one image has a single picture to name.
    if (picture == nullptr || picture->m_FrameCount != 1 || picture->m_ImagesPerFrame != 1)
        return -1;
    return picture->m_Images[0][0];
}

TEST_F(TerraformLand, TheStyleButtonsAndTheSelectorShowEachStylesPicture) {
    SelectArea();
    LoTerraform* w = Window();
    EXPECT_EQ(image_of(w->GetStyleButton(true)), LAND_SURFACE_FIRST_IMAGE);
    EXPECT_EQ(image_of(w->GetStyleButton(false)), LAND_EDGE_FIRST_IMAGE);
    Press(w->GetStyleButton(true));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    for (int style : {0, 5, 13})
        EXPECT_EQ(image_of(Widget(("TerraformLandBaseSelectorBasaltButtonSelector" + std::to_string(style)).c_str())),
                  LAND_SURFACE_FIRST_IMAGE + style)
            << style;
    ASSERT_TRUE(Tap("TerraformLandBaseSelectorBasaltButtonSelector5"));
    Frames(3);
    EXPECT_EQ(image_of(w->GetStyleButton(true)), LAND_SURFACE_FIRST_IMAGE + 5);
    // The edge style is answered without its selector being open; the window takes the reply by
    // name alone.
    Reply("TerraformLandSideSelectorBasaltButtonSelector3");
    EXPECT_EQ(image_of(w->GetStyleButton(false)), LAND_EDGE_FIRST_IMAGE + 3);
}

TEST_F(TerraformLand, AForgedStyleAnswerOutsideTheStylesIsIgnored) {
    SelectArea();
    Reply("TerraformLandBaseSelectorBasaltButtonSelector20");
    Reply("TerraformLandSideSelectorBasaltButtonSelector4");
    EXPECT_FALSE(Window()->IsSurfacePainting());
    EXPECT_FALSE(Window()->IsEdgePainting());
    EXPECT_EQ(m_Session->GetTerraformRecord().m_SurfaceStyle, 0);
    EXPECT_EQ(m_Session->GetTerraformRecord().m_EdgeStyle, 0);
    // The same forged route with edge 3 is accepted, which shows that 4 was refused for its number
    // and not for how it arrived.
    Reply("TerraformLandSideSelectorBasaltButtonSelector3");
    EXPECT_TRUE(Window()->IsEdgePainting());
    EXPECT_EQ(m_Session->GetTerraformRecord().m_EdgeStyle, 3);
}

TEST_F(TerraformLand, TheNoneEntryTogglesPaintingOnlyOutsideDragSelect) {
    SelectArea();
    // The none entry flips painting: the first answer turns it on, the second off again.
    Reply("TerraformLandBaseSelectorBasaltButtonSelectorNone");
    EXPECT_TRUE(Window()->IsSurfacePainting());
    Reply("TerraformLandBaseSelectorBasaltButtonSelectorNone");
    EXPECT_FALSE(Window()->IsSurfacePainting());
    // Pointer mode: a press opens the selector in drag-select, where none changes nothing.
    PointerMode(true);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Window()->GetStyleButton(true));
    // The press is held while the reply arrives, which keeps the selector in drag-select. A toggle
    // here would turn painting on, so the false below proves that the answer was ignored.
    const int slot = Down(at);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    Reply("TerraformLandBaseSelectorBasaltButtonSelectorNone");
    EXPECT_FALSE(Window()->IsSurfacePainting());
    Up(slot);
}

// With a mouse (down, a frame, up) a click on a style button leaves its styles open for a second
// click that picks, and a click outside dismisses them.
TEST_F(TerraformLand, WithAMouseAClickOnAStyleButtonLeavesItsStylesOpenForASecondClick) {
    SelectArea();
    PointerMode(true);
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Window()->GetStyleButton(true));
    MousePressRelease(at, at);
    Wait(0.2f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1) << "the click leaves the styles open";
    // The selector's entries need their places laid out before the mouse can aim at one.
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(MouseClick("TerraformLandBaseSelectorBasaltButtonSelector5"));
    Wait(0.2f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
    EXPECT_EQ(image_of(Window()->GetStyleButton(true)), LAND_SURFACE_FIRST_IMAGE + 5);
    Gui()->RefreshAllLayouts(true);
    MousePressRelease(at, at);
    Wait(0.2f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    // A click near the screen's corner misses the entries; the picture must still be style 5, as
    // dismissing picks nothing.
    MousePressRelease(MthVector2{4.0f, 4.0f}, MthVector2{4.0f, 4.0f});
    Wait(0.2f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0) << "dismissed";
    EXPECT_EQ(image_of(Window()->GetStyleButton(true)), LAND_SURFACE_FIRST_IMAGE + 5);
}

TEST_F(TerraformLand, WithoutMoneyRaiseShowsNoPrice) {
    SelectArea();
    // The flag changes while the window is open, so a frame passes for the window to drop its
    // prices.
    Status().m_NoMoney = 1;
    Frames(1);
    EXPECT_EQ(Label(Window()->GetRaiseButton()), "HUD_TERRAFORM_RAISE");
    EXPECT_EQ(Text(Window()->GetRaiseCostText()), "");
}

}  // namespace
