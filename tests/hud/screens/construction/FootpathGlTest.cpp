// The footpath window as the player sees it over the built park, with the built UI art on a
// headless GL harness: the run page's preview box shows the next piece (drawn by the game's
// tool into its preview view), and a run built from the window appears in the park view at its
// tiles. The frames are kept beside the test binary (FootpathGl_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/game_tick.h"
#include "game/map/footpath_tool.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/LoPathConstruction.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/ShownParkHarness.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The built park's path loop runs along row 20 from column 6 to 24; the run leaves it at
// (15, 20) towards -y over open land.
constexpr int START_X = 15;
constexpr int START_Y = 20;
constexpr int RUN = 3;
constexpr int MINUS_Y = 3;  // map direction

// The screen-relative box code (2..5) of a map direction in the view rotation.
int direction_code(int direction, int rotation) { return ((direction + rotation) & 3) + 2; }

using Box = FrameBox;

struct FootpathGl : ShownParkHarness {
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/FootpathGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    // Where the middle of the tile's surface shows (touch and pixel rows count up).
    MthVector2 TilePoint(int tx, int ty) const {
        const TileElement* ground = map_get_surface_element_at(tx * 32, ty * 32);
        const int z = ground != nullptr ? tile_element_get_base(ground) * 8 : 0;
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, z, &sx, &sy));
        return MthVector2{float(sx), float(Height() - 1 - sy)};
    }
    // The tile's middle, a few pixels each way.
    Box TileBox(int tx, int ty) const {
        const MthVector2 p = TilePoint(tx, ty);
        return Box{int(p.x) - 8, int(p.y) - 4, int(p.x) + 8, int(p.y) + 4};
    }
    static bool PathOn(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && !tile_element_is_ghost(e))
                return true;
        return false;
    }
    LoPathConstruction* Window() const {
        return static_cast<LoPathConstruction*>(FindLayout(LAYOUT_PATH_CONSTRUCTION));
    }
    // A touch-mode tap at the point as the tool and then the window take it.
    void TapPark(const MthVector2& p) {
        g_HudPath->SetTapEnded(true);
        g_HudPath->SetLastPlacementOk(g_HudPath->PlaceAtScreenPoint(p));
        Window()->TouchEnded(p);
        Frames(1);
    }
};

}  // namespace

TEST_F(FootpathGl, ThePreviewShowsTheNextPieceAndABuiltRunShowsInThePark) {
    // The built park's objects (its footpath among them) where the object manager looks.
    for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob"})
        std::filesystem::copy_file(std::filesystem::path(PW_RESOURCE_DIR_DEFAULT) / name,
                                   std::filesystem::path(m_Dir.Path()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    ShowPark();
    // The session tests leave the per-tick work out; the tool's own (its ghost and its preview
    // picture) is what this test shows.
    game_tick_slots().m_Always[0] = GameSlot{"footpath_tool_update_frame", footpath_tool_update_frame};
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);
    m_Session->SetViewCentre(0, START_X * 32 + 16, (START_Y - 2) * 32 + 16, 0, 0);
    Frames(2);
    ASSERT_TRUE(PathOn(START_X, START_Y));
    for (int i = 1; i <= RUN; ++i)
        ASSERT_FALSE(PathOn(START_X, START_Y - i)) << i;
    const std::vector<uint8_t> before = Frame("before");

    auto tool = std::make_unique<HudPath>();
    Frames(20);  // the window's opening fade
    ASSERT_NE(Window(), nullptr);
    ASSERT_GT(tool->GetTypes().m_Count, 0);
    ASSERT_TRUE(Tap("PathConsTab1"));
    TapPark(TilePoint(START_X, START_Y));
    ASSERT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD);
    Window()->Send(direction_code(MINUS_Y, m_Session->GetViewRotation(0)));
    ASSERT_EQ(footpath_tool_direction(), MINUS_Y);
    Window()->Send(PATH_BOX_SLOPE_LEVEL);
    Frames(30);
    // The ghost and the preview of the next piece, made by the tool's ticks.
    EXPECT_TRUE(footpath_tool_has_ghost());
    EXPECT_TRUE(HudPath::IsCostSet(tool->GetNextPieceCost()));

    GUISimpleMiniView* preview = Window()->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->GetCanDraw());
    ASSERT_GE(tool->GetPreviewView(), 0);
    const Box box = InnerBoxOf(preview);
    ASSERT_GT(box.m_X1 - box.m_X0, 40);
    const int area = (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0);
    const std::vector<uint8_t> shown = Frame("preview");
    preview->SetDrawEnabled(false);
    const std::vector<uint8_t> blank = Frame("no_preview");
    preview->SetDrawEnabled(true);
    // The piece covers part of the box, not all of it: a picture, not a fill.
    const int piece = FramePixelsChanged(shown, blank, box);
    EXPECT_GT(piece, area / 20) << "the next piece is drawn in the box";
    EXPECT_LT(piece, area) << "around it the box stays clear";

    for (int i = 0; i < RUN; ++i)
        ASSERT_TRUE(Tap("PathConsContBuild"));
    for (int i = 1; i <= RUN; ++i)
        EXPECT_TRUE(PathOn(START_X, START_Y - i)) << i;
    tool.reset();  // the ghost of the next piece goes with the tool
    Frames(20);
    ASSERT_EQ(Window(), nullptr);
    const std::vector<uint8_t> after = Frame("after");
    for (int i = 1; i <= RUN; ++i)
        EXPECT_GT(FramePixelsChanged(before, after, TileBox(START_X, START_Y - i)), 40)
            << "the path shows on tile " << i;
    // A tile beyond the run is as it was.
    EXPECT_EQ(FramePixelsChanged(before, after, TileBox(START_X, START_Y - RUN - 2)), 0);
}

// The ghost a tap leaves on the piece tab is drawn while the tool is open and gone from the
// picture once the tool ends (the view draws the tile again without it).
TEST_F(FootpathGl, TheGhostLeavesThePictureWhenTheToolEnds) {
    for (const char* name : {"tarmac.pob", "tg1.pob", "trf.pob", "tsh0.pob"})
        std::filesystem::copy_file(std::filesystem::path(PW_RESOURCE_DIR_DEFAULT) / name,
                                   std::filesystem::path(m_Dir.Path()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    ShowPark();
    game_tick_slots().m_Always[0] = GameSlot{"footpath_tool_update_frame", footpath_tool_update_frame};
    Hud()->GetResourceManager()->LoadResources();
    PointerMode(false);
    m_Session->SetViewCentre(0, START_X * 32 + 16, (START_Y - 2) * 32 + 16, 0, 0);
    Frames(2);
    const int tx = START_X, ty = START_Y - 2;
    const std::vector<uint8_t> before = Frame("ghost_before");
    auto tool = std::make_unique<HudPath>();
    Frames(20);
    TapPark(TilePoint(tx, ty));
    Frames(5);
    ASSERT_TRUE(footpath_tool_has_ghost());
    const Box box = TileBox(tx, ty);
    EXPECT_GT(FramePixelsChanged(before, Frame("ghost"), box), box.Area() / 2);
    tool.reset();
    Frames(30);
    EXPECT_EQ(FramePixelsChanged(before, Frame("ghost_after"), box), 0);
}

// A path's floating cost and a guest's floating income over the park as it is drawn: each
// money text's box holds its glyphs all the way up, its capitals are big enough, and it
// stands out from the grass it rises over.
TEST_F(FootpathGl, FloatingMoneyReadsOverTheParkAsItRises) {
    ShowPark();
    Hud()->GetResourceManager()->LoadResources();
    m_Session->SetViewCentre(0, START_X * 32 + 16, (START_Y - 2) * 32 + 16, 0, 0);
    Frames(2);
    // The tile nearest the screen's middle, and one beside it, at the height of their land.
    int best = -1, bx = 0, by = 0;
    for (int ty = START_Y - 12; ty <= START_Y + 12; ++ty)
        for (int tx = START_X - 12; tx <= START_X + 12; ++tx) {
            const MthVector2 p = TilePoint(tx, ty);
            const int d = int(std::abs(p.x - Width() / 2.0f) + std::abs(p.y - Height() / 2.0f));
            if (best < 0 || d < best) {
                best = d;
                bx = tx;
                by = ty;
            }
        }
    const auto ground = [](int tx, int ty) {
        const TileElement* e = map_get_surface_element_at(tx * 32, ty * 32);
        return e != nullptr ? tile_element_get_base(e) * 8 : 0;
    };
    ::HudFloatingInfo info;
    info.AddCost(0, 1200, bx * 32 + 16, by * 32 + 16, ground(bx, by));
    info.AddFloatingText(0, 350, (bx + 2) * 32 + 16, by * 32 + 16, ground(bx + 2, by));
    ASSERT_EQ(info.CountActive(), 2);
    CensusOptions options;
    options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        for (int f = 0; f < 20; ++f) {
            info.Update(1.0f / 60.0f);
            Frames(1);
        }
        std::set<GUIObject*> mine;
        for (int i = 0; i < ::HudFloatingInfo::SLOT_COUNT; ++i)
            if (info.GetSlot(i).m_Active != 0)
                mine.insert(info.GetSlot(i).m_Text);
        ASSERT_EQ(mine.size(), 2u);
        Gui()->RefreshAllLayouts(true);
        Engine()->Draw();
        CensusFrame shown{Width(), Height(), {}};
        Gl()->ReadPixels(shown.m_Rgba);
        if (step == 1)
            SavePng(std::string(PW_TEST_BINARY_DIR) + "/FootpathGl_floating_money.png");
        CensusFrame bare{Width(), Height(), {}};
        {
            CensusTextHider hide(Gui());
            Engine()->Draw();
            Gl()->ReadPixels(bare.m_Rgba);
        }
        const std::vector<CensusWidget> all = census_widgets(Gui());
        // Past its first second a text fades: then only its box and size are judged.
        const bool fading = info.GetSlot(0).m_Age > 1.0f;
        for (const CensusFinding& f : census_check(Gui(), all, mine, shown, bare, nullptr, options))
            if (!(fading && f.m_Check == "contrast"))
                ADD_FAILURE() << f.m_Check << ": " << f.m_What;
    }
}
