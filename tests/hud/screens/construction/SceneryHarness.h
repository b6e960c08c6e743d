#pragma once
// The scenery tool in a played fixture park: the test park (flat owned land at base 14, a ride,
// paths and queues of a drawn footpath, money) with one scenery group "Test scenery" holding a tree (small scenery
// on a full tile, raisable, three colours), a wall, a quarter-tile item, a bin (a footpath
// addition) and a banner, all invented; the park HUD made with view 0 over the whole screen;
// touches fed through the engine one step at a time. The items draw solid blocks (so that picks
// find them and a GL frame shows them). The bars stand in as rootless stubs so that they claim
// no point of the park.
//
// A test picks what the tool places with Choose (the fields the selector would copy in), or
// lets the selector choose it. Walls and quarter items are told apart by the edge or quarter of
// the tile that a touch lands on: EdgePoint and QuarterPoint give such points.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/scenery_lists.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIButton.h"
#include "gui/GUIObject.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/construction/HudScenery.h"
#include "tests/support/HudHarness.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tests/support/TestParkBuilder.h"
#include "tools/object_file/ObjectFileWriter.h"

// The group's items, in the group's order (the selector's item index).
enum SceneryTestItem : int {
    SCENERY_TEST_TREE = 0,
    SCENERY_TEST_WALL,
    SCENERY_TEST_QUARTER,
    SCENERY_TEST_BIN,
    SCENERY_TEST_BANNER,
    SCENERY_TEST_ITEMS,
};

class SceneryHarness : public HudHarness {
public:
    static constexpr int LAND = TEST_PARK_LAND;  // base height of the flat land
    static constexpr int LAND_Z = LAND * 8;      // the same in height units
    // Empty owned flat land, away from the ride, its track and the paths: this tile and the next
    // eight in +x hold nothing but their surface.
    static constexpr int FREE_X = 46;
    static constexpr int FREE_Y = 66;
    // A path of the fixture joined on edges 1 and 3 (its sides 0 and 2 are open).
    static constexpr int PATH_X = 62;
    static constexpr int PATH_Y = 69;
    // Prices as the objects give them (small scenery in whole units, the rest in tenths).
    static constexpr int TREE_PRICE = 5;
    static constexpr int TREE_REMOVAL_PRICE = 2;
    static constexpr int WALL_COST = 30;
    static constexpr int QUARTER_PRICE = 3;
    static constexpr int BIN_COST = 40;
    static constexpr int BANNER_COST = 60;
    // The block colour the items draw with.
    static constexpr uint8_t ITEM_COLOUR = 102;

    SceneryHarness() { StubMainBarsAndWindows(); }

    // The scenery selector stands in as a rootless stub: the tool alone, nothing chosen by it.
    void StubSelector() { StubRootless({LAYOUT_SCENERY_SELECTOR}); }

    // The park played with the scenery objects loaded and invented, the view over the screen
    // centred on the free spot. With `editor` the session reports the scenario editor.
    void PlayPark(bool editor = false) {
        PointerMode(false);  // the touch-screen option on, as the game starts
        // The built sprite data: picks find what the painters draw.
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        // The files first: the park's object list is built over them.
        WriteSceneryObjects();
        ASSERT_TRUE(BuildTestPark());
        banner_reset_all();
        ASSERT_TRUE(LoadSceneryObjects());
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        g_GameViewRenderer->SetDeviceSize(m_Options.m_ScreenWidth, m_Options.m_ScreenHeight);
        MainViewOverScreen();
        CentreOn(FREE_X, FREE_Y);
        Status().m_Kind = uint8_t(editor ? GAME_STATUS_PLAYING_FIRST + 2 : GAME_STATUS_PLAYING_FIRST + 1);
        Frames(2);
    }

    // The five items and their group as object files, in the order they load.
    static std::vector<ObjectFileWriter> SceneryObjects() {
        std::vector<ObjectFileWriter> items;
        {
            ObjectFileWriter tree(OBJECT_TYPE_SMALL_SCENERY, "TSTTREE", "Test tree");
            tree.SetU32(SMALL_SCENERY_FLAGS, SMALL_SCENERY_FLAG_FULL_TILE | SMALL_SCENERY_FLAG_RAISABLE |
                                                 SMALL_SCENERY_FLAG_PRIMARY_COLOUR |
                                                 SMALL_SCENERY_FLAG_SECONDARY_COLOUR);
            tree.SetU8(SMALL_SCENERY_HEIGHT, 32);
            tree.SetU16(SMALL_SCENERY_PRICE, TREE_PRICE);
            tree.SetU16(SMALL_SCENERY_REMOVAL_PRICE, TREE_REMOVAL_PRICE);
            tree.SetImages(Blocks(4, 20, 40));
            items.push_back(tree);
        }
        {
            ObjectFileWriter wall(OBJECT_TYPE_WALL, "TSTWALL", "Test wall");
            wall.SetU8(WALL_HEIGHT, 4);
            wall.SetU16(::WALL_PRICE, WALL_COST);
            wall.SetImages(Blocks(6, 18, 28));
            items.push_back(wall);
        }
        {
            ObjectFileWriter quarter(OBJECT_TYPE_SMALL_SCENERY, "TSTQUART", "Test flowers");
            quarter.SetU32(SMALL_SCENERY_FLAGS, SMALL_SCENERY_FLAG_PRIMARY_COLOUR);
            quarter.SetU8(SMALL_SCENERY_HEIGHT, 16);
            quarter.SetU16(SMALL_SCENERY_PRICE, QUARTER_PRICE);
            quarter.SetImages(Blocks(4, 10, 14));
            items.push_back(quarter);
        }
        {
            ObjectFileWriter bin(OBJECT_TYPE_PATH_ADDITION, "TSTBIN", "Test bin");
            bin.SetU8(PATH_ADDITION_DRAW_KIND, 1);
            bin.SetU16(PATH_ADDITION_PRICE, BIN_COST);
            bin.SetImages(Blocks(13, 8, 14));
            items.push_back(bin);
        }
        {
            ObjectFileWriter banner(OBJECT_TYPE_BANNER, "TSTBANR", "Test banner");
            banner.SetU16(::BANNER_PRICE, BANNER_COST);
            banner.SetU8(BANNER_FLAGS, 0x01);  // takes a main colour
            banner.SetImages(Blocks(8, 8, 30));
            items.push_back(banner);
        }
        // The items name the group and the group lists them.
        // The fixture's paths are of footpath slot 0, which the park leaves empty: a footpath
        // drawn as broad blocks, so that picks of paths (banners, bins) find them.
        ObjectFileWriter path(OBJECT_TYPE_FOOTPATH, "TSTPATH", "Test path");
        path.SetImages(Blocks(110, 64, 32, 16));
        ObjectFileWriter group(OBJECT_TYPE_SCENERY_GROUP, "TSTGROUP", "Test scenery");
        const ObjectHeader groupHeader = group.FinalHeader();
        std::vector<ObjectHeader> members;
        for (ObjectFileWriter& w : items) {
            w.SetGroup(&groupHeader);
            members.push_back(w.FinalHeader());
        }
        group.SetMembers(members);
        items.push_back(group);
        items.push_back(path);
        return items;
    }
    void WriteSceneryObjects() {
        for (const ObjectFileWriter& w : SceneryObjects())
            object_file_write(m_Dir.Path(), w);
    }
    // The objects loaded (after the park's list is built) and invented; their slots kept.
    bool LoadSceneryObjects() {
        const std::vector<ObjectFileWriter> all = SceneryObjects();
        for (size_t i = 0; i < all.size(); ++i) {
            const ObjectHeader h = all[i].FinalHeader();
            int type = -1, slot = -1;
            if (plugin_load(h) != 1 || !plugin_find_loaded(h, &type, &slot)) {
                ADD_FAILURE() << "scenery object " << i;
                return false;
            }
            if (i < size_t(SCENERY_TEST_ITEMS))
                m_Slots[i] = slot;
            else if (type == OBJECT_TYPE_SCENERY_GROUP)
                m_GroupSlot = slot;
            else if (slot != 0)
                ADD_FAILURE() << "the footpath took slot " << slot;
        }
        plugin_reinit_all();
        scenery_mark_all_invented();
        scenery_refresh_group_lists();
        return true;
    }

    // `count` solid images of w x h (w below 128) standing on their anchor (or, with `lift`,
    // reaching that far below it), as run-length rows: the form the game's own images take, whose
    // pixels a ghost's colour map covers.
    static std::vector<ObjectFileImage> Blocks(int count, int w, int h, int lift = 0) {
        ObjectFileImage image;
        image.m_Width = int16_t(w);
        image.m_Height = int16_t(h);
        image.m_XOffset = int16_t(-w / 2);
        image.m_YOffset = int16_t(lift - h);
        image.m_Flags = 0x04;  // run-length rows
        std::vector<uint8_t>& px = image.m_Pixels;
        const size_t row_bytes = size_t(2 + w);
        for (int row = 0; row < h; ++row) {
            const size_t at = size_t(h) * 2 + size_t(row) * row_bytes;
            px.push_back(uint8_t(at & 0xFF));
            px.push_back(uint8_t(at >> 8));
        }
        for (int row = 0; row < h; ++row) {
            px.push_back(uint8_t(0x80 | w));  // one run, the row's last
            px.push_back(0);
            px.insert(px.end(), size_t(w), ITEM_COLOUR);
        }
        return std::vector<ObjectFileImage>(size_t(count), image);
    }

    GameStatusRecord& Status() { return const_cast<GameStatusRecord&>(m_Session->GetStatus()); }
    void CentreOn(int tx, int ty) {
        g_GameInterface->GetViewList()->SetViewCentre(0, tx * 32 + 16, ty * 32 + 16, LAND_Z, GAME_VIEW_MOVE_JUMP, 1);
    }

    // The tool opened as the build bar opens it, then frames for the selector to lay out.
    void OpenTool() {
        ASSERT_NE(g_HudGame, nullptr);
        g_HudGame->OpenSceneryTool();
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Tool(), nullptr);
    }
    HudScenery* Tool() const { return g_HudScenery; }
    int Slot(int item) const { return item >= 0 && item < SCENERY_TEST_ITEMS ? m_Slots[item] : -1; }

    // What the selector copies into the tool for the item (its index in the group, kind and
    // variant, placement rules, capabilities, colour mask and price).
    void Choose(int item) {
        HudScenery* t = Tool();
        ASSERT_NE(t, nullptr);
        static constexpr uint8_t KINDS[SCENERY_TEST_ITEMS] = {0, 2, 0, 1, 4};
        static constexpr int PRICES[SCENERY_TEST_ITEMS] = {TREE_PRICE * 10, WALL_COST, QUARTER_PRICE * 10, BIN_COST,
                                                           BANNER_COST};
        t->SetSelectedItem(item);
        t->SetItemKind(KINDS[item]);
        t->SetItemVariant(uint8_t(Slot(item)));
        t->SetEdgePlacement(item == SCENERY_TEST_WALL);
        t->SetQuadrantPlacement(item == SCENERY_TEST_QUARTER);
        t->SetFixedHeight(item == SCENERY_TEST_BIN || item == SCENERY_TEST_BANNER);
        t->SetCanRotate(item == SCENERY_TEST_TREE || item == SCENERY_TEST_QUARTER);
        t->SetCanCluster(item == SCENERY_TEST_TREE);
        t->SetCanRepair(item == SCENERY_TEST_BIN);
        t->SetColourMask(item == SCENERY_TEST_TREE ? 3 : item == SCENERY_TEST_BIN ? 0 : 1);
        t->SetCost(PRICES[item]);
        t->SetListPrice(PRICES[item]);
        t->SetItemPlaced(false);
    }

    // ---- Points on the screen (touches count up from the bottom) ---------------------------------
    // Where a world point shows.
    MthVector2 WorldPoint(int x, int y, int z) const {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, x, y, z, &sx, &sy));
        // The view counts rows down from the top, touches up from the bottom.
        return MthVector2{float(sx), float(m_Options.m_ScreenHeight - 1 - sy)};
    }
    // The middle of a tile's surface (at base `base`).
    MthVector2 TilePoint(int tx, int ty, int base = LAND) const {
        return WorldPoint(tx * 32 + 16, ty * 32 + 16, base * 8);
    }
    // Inside a tile near the middle of edge 0..3 (x-, y+, x+, y-).
    MthVector2 EdgePoint(int tx, int ty, int edge, int base = LAND) const {
        static constexpr int DX[4] = {4, 16, 28, 16};
        static constexpr int DY[4] = {16, 28, 16, 4};
        return WorldPoint(tx * 32 + DX[edge & 3], ty * 32 + DY[edge & 3], base * 8);
    }
    // Inside quarter 0..3 of a tile (the quarter's middle).
    MthVector2 QuarterPoint(int tx, int ty, int quarter, int base = LAND) const {
        static constexpr int DX[4] = {8, 8, 24, 24};
        static constexpr int DY[4] = {8, 24, 24, 8};
        return WorldPoint(tx * 32 + DX[quarter & 3], ty * 32 + DY[quarter & 3], base * 8);
    }
    // Where the middle of a small scenery element shows (its base plus half its height).
    MthVector2 ItemPoint(int tx, int ty, int z, int lift = 12) const {
        return WorldPoint(tx * 32 + 16, ty * 32 + 16, z + lift);
    }

    // ---- Touches, a frame after each step (Down, Move, Up and TapAt are the harness's) ----------
    void TapTile(int tx, int ty, int base = LAND) { TapAt(TilePoint(tx, ty, base)); }
    // A press and release on a widget (its centre), through the engine.
    void TapWidget(GUIObject* widget) {
        ASSERT_NE(widget, nullptr);
        Gui()->RefreshAllLayouts(true);
        TapAt(Centre(widget));
    }

    // ---- The park --------------------------------------------------------------------------------
    // The first element of the kind on the tile, real or ghost as asked (any base unless given).
    static TileElement* ElementAt(int tx, int ty, int kind, bool ghost = false, int base = -1) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == kind && tile_element_is_ghost(e) == ghost &&
                (base < 0 || tile_element_get_base(e) == base))
                return e;
        return nullptr;
    }
    static TileElement* TreeAt(int tx, int ty, bool ghost = false) {
        return ElementAt(tx, ty, TILE_ELEMENT_KIND_SMALL_SCENERY, ghost);
    }
    static TileElement* WallAt(int tx, int ty, bool ghost = false) {
        return ElementAt(tx, ty, TILE_ELEMENT_KIND_WALL, ghost);
    }
    static TileElement* BannerAt(int tx, int ty, bool ghost = false) {
        return ElementAt(tx, ty, TILE_ELEMENT_KIND_BANNER, ghost);
    }
    static TileElement* PathAt(int tx, int ty) { return ElementAt(tx, ty, TILE_ELEMENT_KIND_PATH, false, LAND); }
    static int CountAt(int tx, int ty, int kind, bool ghost = false) {
        int n = 0;
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            n += tile_element_get_kind(e) == kind && tile_element_is_ghost(e) == ghost;
        return n;
    }
    // The bin on the fixture's path, set straight into the path (its addition is the slot + 1).
    bool PlaceBin(bool broken) {
        TileElement* path = PathAt(PATH_X, PATH_Y);
        if (path == nullptr)
            return false;
        path_element_set_addition(path, Slot(SCENERY_TEST_BIN) + 1);
        path_element_set_addition_broken(path, broken);
        return true;
    }
    static int32_t Cash() { return finance_get_cash(); }

    static bool Drawn(GUIObject* w) { return w != nullptr && w->GetCanDraw(); }
    static bool Enabled(GUIObject* w) {
        auto* b = dynamic_cast<GUIButton*>(w);
        return b != nullptr && b->IsEnabled();
    }

    std::vector<uint8_t> m_SpriteData;
    int m_Slots[SCENERY_TEST_ITEMS] = {-1, -1, -1, -1, -1};
    int m_GroupSlot = -1;
};
