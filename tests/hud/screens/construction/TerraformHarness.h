#pragma once
// The terraform window in a played fixture park: the scenery fixture (flat owned land at base
// 14, a ride, paths, money, the invented test tree), with a small lake flooded beside the work
// area and a few trees planted, view 0 over the whole screen centred on the work area. The bars
// stand in as rootless stubs (from the scenery fixture) so that they claim no point of the park.

#include <gtest/gtest.h>

#include <string>

#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/LoTerraform.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

class TerraformHarness : public SceneryHarness {
public:
    // The middle of an empty square of owned flat land (7 x 7 tiles around it hold nothing).
    static constexpr int AREA_X = 50;
    static constexpr int AREA_Y = 58;
    // The lake: 3 x 3 tiles around this one, the water two land steps over the land.
    static constexpr int LAKE_X = 44;
    static constexpr int LAKE_Y = 58;
    static constexpr int LAKE_LEVEL = (LAND + 2) / 2;  // in water steps of 16 units
    // Trees on three tiles of the 3 x 3 square around this one, and one just outside it.
    static constexpr int TREES_X = 50;
    static constexpr int TREES_Y = 50;

    // The park played with the lake and the trees. With `editor` the scenario editor.
    void PlayTerraformPark(bool editor = false) {
        PlayPark(editor);
        for (int x = LAKE_X - 1; x <= LAKE_X + 1; ++x)
            for (int y = LAKE_Y - 1; y <= LAKE_Y + 1; ++y)
                surface_element_set_water_level(map_get_surface_element_at(x * 32, y * 32), LAKE_LEVEL);
        ASSERT_TRUE(PlantTree(TREES_X, TREES_Y));
        ASSERT_TRUE(PlantTree(TREES_X - 1, TREES_Y + 1));
        ASSERT_TRUE(PlantTree(TREES_X + 1, TREES_Y - 1));
        ASSERT_TRUE(PlantTree(TREES_X + 3, TREES_Y));
        CentreOn(AREA_X, AREA_Y);
        Frames(2);
    }
    bool PlantTree(int tx, int ty) {
        int32_t cost = 0, r1 = 0, r2 = 0;
        small_scenery_place(tx * 32, ty * 32, GAME_COMMAND_FLAG_APPLY, 0, Slot(SCENERY_TEST_TREE), 0, 0, &cost, &r1,
                            &r2);
        return TreeAt(tx, ty) != nullptr;
    }

    // The window opened as the build bar opens it, then frames for it to lay out.
    void OpenTerraform() {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenTerraformTool();
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Window(), nullptr);
    }
    LoTerraform* Window() const { return static_cast<LoTerraform*>(FindLayout(LAYOUT_TERRAFORM)); }
    // A tab chosen by its button.
    void ChooseTab(int tab) {
        ASSERT_NE(Window(), nullptr);
        TapWidget(Window()->GetTabButton(tab));
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }
    // A tap on a window button, then a layout pass (the page may have changed).
    void Press(GUIObject* widget) {
        TapWidget(widget);
        Gui()->RefreshAllLayouts(true);
    }

    static int SurfaceBase(int tx, int ty) {
        const TileElement* e = map_get_surface_element_at(tx * 32, ty * 32);
        return e != nullptr ? tile_element_get_base(e) : -1;
    }
    static int WaterLevel(int tx, int ty) {
        const TileElement* e = map_get_surface_element_at(tx * 32, ty * 32);
        return e != nullptr ? surface_element_get_water_level(e) : -1;
    }
    static int SurfaceStyle(int tx, int ty) {
        const TileElement* e = map_get_surface_element_at(tx * 32, ty * 32);
        return e != nullptr ? surface_element_get_style(e) : -1;
    }
    static std::string Label(GUIObject* button) {
        GUIButtonFrame* f = GUIButtonFrame::FromObject(button);
        GUIText* t = f != nullptr ? f->GetLabel() : nullptr;
        return t != nullptr ? std::string(t->GetText()) : std::string();
    }
    static std::string Text(GUIText* text) { return text != nullptr ? std::string(text->GetText()) : std::string(); }
};
