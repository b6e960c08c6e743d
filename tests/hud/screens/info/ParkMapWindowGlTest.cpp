// The park map window and the magnifier over the shown park, drawn on a headless GL harness:
// the map's image shows in its box, and only there, in both modes, and the legend swatches
// show their colours on the rides tab; the magnifier's box shows the park close up
// with its crosshair. The frames are kept beside the test binary (ParkMapWindowGl_*.png,
// MagnifierGl_*.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GLUtils.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/park_map.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/peeps/peep_record.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/info/LoMag.h"
#include "hud/screens/info/LoMap.h"
#include "tests/hud/ShownParkHarness.h"

namespace {

using Box = FrameBox;

struct ShownWindowGl : ShownParkHarness {
    void Show() {
        ShowPark();
        Hud()->GetResourceManager()->LoadResources();
        Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 2.0f});
    }
    std::vector<uint8_t> Frame(const std::string& name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png");
    }
    static Box Inset(const Box& box, int by) { return Box{box.m_X0 + by, box.m_Y0 + by, box.m_X1 - by, box.m_Y1 - by}; }
    bool Near(const uint8_t* p, const uint8_t (&rgb)[3], int tolerance) const {
        for (int i = 0; i < 3; ++i)
            if (std::abs(int(p[i]) - int(rgb[i])) > tolerance)
                return false;
        return true;
    }
};

struct ParkMapWindowGl : ShownWindowGl {
    // The game draws the map image in its frame step, which the harness does not run: the
    // test runs it, the image centred on the main view and then drawn whole.
    void DrawMap() {
        for (int i = 0; i < PARK_MAP_SIZE / PARK_MAP_ROWS_PER_UPDATE; ++i)
            park_map_update();
        Frames(2);
    }
    // The frame against the map's picture: each screen pixel of the box (clear of its edges
    // and of the view marker) holds the palette colour of the image pixel under its centre,
    // image row 0 at the top. The pixels showing the park (not the image's background), those
    // matching, and the distinct picture colours among them.
    struct Match {
        int m_Samples = 0;
        int m_Matching = 0;
        std::set<int> m_Indices;
    };
    Match MatchPicture(const std::vector<uint8_t>& frame, const Box& box) const {
        Match out;
        const ParkMapRecord& map = park_map_record();
        const IndexedBitmap* bitmap = g_GameInterface->GetViewList()->View(map.m_View)->m_Bitmap;
        const uint8_t* picture = park_map_image();
        const uint8_t* palette = bitmap->GetPalette();
        const float s = map.m_Scale;
        const float left = float(map.m_WidgetX + map.m_DisplayWidth / 2 - int(s * map.m_CentreX));
        const float bottom = float(map.m_WidgetY + map.m_DisplayHeight / 2 - int(s * map.m_CentreY));
        const float markerX = left + s * float(map.m_MarkerX);
        const float markerY = bottom + s * float(PARK_MAP_SIZE - map.m_MarkerY);
        for (int y = box.m_Y0 + 3; y < box.m_Y1 - 3; ++y)
            for (int x = box.m_X0 + 3; x < box.m_X1 - 3; ++x) {
                const int column = int(std::floor((float(x) + 0.5f - left) / s));
                const int row = PARK_MAP_SIZE - 1 - int(std::floor((float(y) + 0.5f - bottom) / s));
                if (column < 0 || column >= PARK_MAP_SIZE || row < 0 || row >= PARK_MAP_SIZE)
                    continue;
                if (std::fabs(float(x) - markerX) < float(map.m_MarkerHalfWidth) + 12.0f &&
                    std::fabs(float(y) - markerY) < float(map.m_MarkerHalfHeight) + 12.0f)
                    continue;
                const uint8_t index = picture[row * PARK_MAP_SIZE + column];
                if (index == PARK_MAP_BACKGROUND)
                    continue;
                const uint8_t rgb[3] = {palette[4 * index], palette[4 * index + 1], palette[4 * index + 2]};
                ++out.m_Samples;
                if (Near(FramePixel(frame, x, y), rgb, 3)) {
                    ++out.m_Matching;
                    out.m_Indices.insert(index);
                }
            }
        return out;
    }
    // Whether every pixel of the drawn picture outside the part the record names is the
    // background (the renderer draws only that part over the box), and the part is inside it.
    static bool PartHoldsThePark() {
        const ParkMapRecord& map = park_map_record();
        const IndexedBitmap* bitmap = g_GameInterface->GetViewList()->View(map.m_View)->m_Bitmap;
        const int* c = map.m_PictureColumns;
        const int* r = map.m_PictureRows;
        if (c[0] < 0 || r[0] < 0 || c[1] >= PARK_MAP_SIZE || r[1] >= PARK_MAP_SIZE)
            return false;
        for (int y = 0; y < PARK_MAP_SIZE; ++y)
            for (int x = 0; x < PARK_MAP_SIZE; ++x)
                if ((x < c[0] || x > c[1] || y < r[0] || y > r[1]) &&
                    bitmap->GetPixels()[y * bitmap->GetPitch() + x] != PARK_MAP_BACKGROUND)
                    return false;
        return true;
    }
};
struct MagnifierGl : ShownWindowGl {};

// The map window drawn with the cover pass, joined draws and the renderer's shortcuts, or widget
// by widget with every draw alone and the map through the palette; its GL draws counted.
std::vector<uint8_t> map_frame(ParkMapWindowGl& t, bool light, const std::string& name, GLDrawStats* draws) {
    t.Gui()->SetLeaveOutCovered(light);
    g_GameViewRenderer->SetShortcuts(light);
    *draws = GLDrawStats{};
    gl_utils_set_draw_stats(draws);
    std::vector<uint8_t> frame = t.Frame(name);
    gl_utils_set_draw_stats(nullptr);
    return frame;
}

}  // namespace

TEST_F(ParkMapWindowGl, GLTheMapDrawsInsideItsBoxInBothModesWithTheLegendSwatches) {
    Show();
    // Two blocks of other land beside the map's middle, so the land shows in several colours.
    const int middle = map_get_size() / 2;
    for (int ty = middle - 8; ty < middle + 8; ++ty)
        for (int tx = middle - 8; tx < middle + 8; ++tx)
            if (TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32))
                surface_element_set_style(surface, tx < middle ? 1 : 3);
    auto* map = static_cast<LoMap*>(Layouts()->OpenLayout(LAYOUT_MAP, false));
    ASSERT_NE(map, nullptr);
    DrawMap();
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        if (tab == 1) {
            ASSERT_TRUE(Tap("MapTab1"));
            DrawMap();
        }
        GUIMapView* view = map->GetMapView();
        ASSERT_NE(view, nullptr);
        const Box box = BoxOf(view);
        ASSERT_GT(box.Area(), 0);
        const std::string name = tab == 0 ? "ParkMapWindowGl_land" : "ParkMapWindowGl_rides";
        const std::vector<uint8_t> frame = Frame(name);
        view->SetDrawMap(false);
        const std::vector<uint8_t> bare = Frame(name + "_off");
        view->SetDrawMap(true);
        // The image is drawn at the map's scale, far larger than the widget: it shows in the
        // box and nowhere else on the screen.
        EXPECT_GT(FramePixelsChanged(frame, bare, box), box.Area() / 4);
        EXPECT_GE(Colours(frame, Inset(box, 2)).size(), 3u);
        // What shows is the park's picture, pixel for pixel: the land's colours, not stripes.
        const Match match = MatchPicture(frame, box);
        ASSERT_GT(match.m_Samples, 50);
        EXPECT_GE(match.m_Matching, match.m_Samples * 95 / 100) << match.m_Matching << " of " << match.m_Samples;
        EXPECT_GE(match.m_Indices.size(), tab == 0 ? 3u : 2u) << "the land's colours";
        const Box screen{0, 0, Width(), Height()};
        EXPECT_EQ(FramePixelsChanged(frame, bare, screen), FramePixelsChanged(frame, bare, box));
        if (tab == 0)
            continue;
        const ParkMapRecord& record = park_map_record();
        ASSERT_NE(record.m_InGame, 0);
        for (int i = 0; i < LoMap::LEGEND_ENTRIES; ++i) {
            SCOPED_TRACE(i);
            GUIObject* swatch = map->GetWidget(LoMap::LEGEND_SLOT + 2 * i);
            ASSERT_NE(swatch, nullptr);
            const Box s = BoxOf(swatch);
            ASSERT_GT(s.Area(), 0);
            const uint8_t(&rgb)[3] = record.m_Legend[i];
            EXPECT_TRUE(Near(FramePixel(frame, (s.m_X0 + s.m_X1) / 2, (s.m_Y0 + s.m_Y1) / 2), rgb, 3));
        }
    }
}

// The picture is drawn only over its part that holds the park: the part follows the park as it
// changes (a person on the map's first tile, which the land leaves out) and the box shows the
// picture there.
TEST_F(ParkMapWindowGl, GLThePicturesParkPartFollowsThePark) {
    Show();
    auto* map = static_cast<LoMap*>(Layouts()->OpenLayout(LAYOUT_MAP, false));
    ASSERT_NE(map, nullptr);
    DrawMap();
    ASSERT_TRUE(PartHoldsThePark());
    const ParkMapRecord& record = park_map_record();
    const int columns[2] = {record.m_PictureColumns[0], record.m_PictureColumns[1]};
    const int rows[2] = {record.m_PictureRows[0], record.m_PictureRows[1]};
    EXPECT_GT(columns[1], columns[0]);
    EXPECT_GT(rows[1], rows[0]);
    EXPECT_LT((columns[1] - columns[0]) * (rows[1] - rows[0]), PARK_MAP_SIZE * PARK_MAP_SIZE / 2) << "the park's part";
    // On the first tile of the map, which the land's picture leaves out.
    SpriteRecord* person = sprite_allocate(0);
    ASSERT_NE(person, nullptr);
    sprite_move_to_list(person, SPRITE_LIST_PEOPLE);
    person->m_Kind = SPRITE_KIND_PERSON;
    peep_set_field_u8(*person, PEEP_FIELD_TYPE, uint8_t(PEEP_TYPE_GUEST));
    sprite_move(person, 8, 8, 14 * 8);
    const std::vector<uint8_t> frame = Frame("ParkMapWindowGl_edge_person");
    EXPECT_TRUE(PartHoldsThePark());
    // Its dot lies outside the land's part, whichever way the view is turned: the part grew.
    const bool grew = record.m_PictureColumns[0] < columns[0] || record.m_PictureColumns[1] > columns[1] ||
                      record.m_PictureRows[0] < rows[0] || record.m_PictureRows[1] > rows[1];
    EXPECT_TRUE(grew) << record.m_PictureColumns[0] << ".." << record.m_PictureColumns[1] << ", "
                      << record.m_PictureRows[0] << ".." << record.m_PictureRows[1];
    GUIMapView* view = map->GetMapView();
    ASSERT_NE(view, nullptr);
    const Match match = MatchPicture(frame, BoxOf(view));
    ASSERT_GT(match.m_Samples, 50);
    EXPECT_GE(match.m_Matching, match.m_Samples * 95 / 100) << match.m_Matching << " of " << match.m_Samples;
    sprite_remove(person);
}

// The map's texture is written only where its picture changed, yet after each change the frame
// is the one drawn from a texture made anew, as when the context is lost and comes back.
TEST_F(ParkMapWindowGl, GLTheMapsTextureWrittenWhereThePictureChangedShowsItWhole) {
    Show();
    auto* map = static_cast<LoMap*>(Layouts()->OpenLayout(LAYOUT_MAP, false));
    ASSERT_NE(map, nullptr);
    DrawMap();
    int cx = 0, cy = 0;
    g_GameInterface->GetViewList()->GetViewCentre(0, &cx, &cy);
    // People about the main view's centre, which the map's box shows.
    std::vector<SpriteRecord*> people;
    for (int i = 0; i < 6; ++i) {
        SpriteRecord* person = sprite_allocate(0);
        ASSERT_NE(person, nullptr);
        sprite_move_to_list(person, SPRITE_LIST_PEOPLE);
        person->m_Kind = SPRITE_KIND_PERSON;
        peep_set_field_u8(*person, PEEP_FIELD_TYPE, uint8_t(PEEP_TYPE_GUEST));
        sprite_move(person, int16_t(cx - 96 + 40 * i), int16_t(cy + 64 - 30 * i), 14 * 8);
        people.push_back(person);
    }
    const struct {
        const char* m_Name;
        std::function<void()> m_Change;
        bool m_InParts;  // the texture written where the picture changed, not whole
    } steps[] = {
        {"people", [] {}, true},
        {"moved",
         [&] {
             for (SpriteRecord* p : people)
                 sprite_move(p, int16_t(p->m_X + 64), int16_t(p->m_Y - 32), p->m_Z);
         },
         true},
        {"land",
         [&] {
             for (int ty = cy / 32 - 3; ty < cy / 32 + 3; ++ty)
                 for (int tx = cx / 32 - 3; tx < cx / 32 + 3; ++tx)
                     if (TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32))
                         surface_element_set_style(surface, 5);
             DrawMap();
         },
         true},
        {"zoomed", [this] { m_Session->SetMapWindowScale(1.6f); }, false},
        {"turned",
         [this] {
             m_Session->RotateView(0, 1);
             DrawMap();
         },
         false},
    };
    const Box screen{0, 0, Width(), Height()};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.m_Name);
        const int parts = g_GameViewRenderer->Counts().m_MapParts;
        step.m_Change();
        const std::string name = std::string("ParkMapWindowGl_changed_") + step.m_Name;
        const std::vector<uint8_t> kept = Frame(name);
        EXPECT_EQ(g_GameViewRenderer->Counts().m_MapParts > parts, step.m_InParts);
        g_GameViewRenderer->SetActive(0);  // its textures made anew at the next frame
        const std::vector<uint8_t> anew = Frame(name + "_anew");
        ASSERT_TRUE(g_GameViewRenderer->IsActive());
        EXPECT_EQ(FramePixelsChanged(kept, anew, screen), 0);
        const Match match = MatchPicture(anew, BoxOf(map->GetMapView()));
        ASSERT_GT(match.m_Samples, 50);
        EXPECT_GE(match.m_Matching, match.m_Samples * 95 / 100) << match.m_Matching << " of " << match.m_Samples;
    }
    for (SpriteRecord* p : people)
        sprite_remove(p);
}

// Among the widgets' held draws the map's box joins them, leaving out the view's background under
// it, and its picture and marker are a GL draw each, with no draw of what is held before them:
// the frame is the one drawn widget by widget, at the window's own scale, at fractions of a pixel
// a texel (the picture keeps its scissor), and with the view marker across the box's edge (the
// map then draws alone).
TEST_F(ParkMapWindowGl, GLTheMapAmongTheHeldDrawsIsTheFrameDrawnWhole) {
    Show();
    auto* map = static_cast<LoMap*>(Layouts()->OpenLayout(LAYOUT_MAP, false));
    ASSERT_NE(map, nullptr);
    DrawMap();
    GUIMapView* view = map->GetMapView();
    ASSERT_NE(view, nullptr);
    const float own = park_map_record().m_Scale;
    struct Case {
        const char* what;
        float scale;   // 0: the window's own
        int markerAt;  // pixels from the box's lower left corner to the marker, 0 where it is
        bool joined;   // the map's draws held among the widgets'
    };
    const Case cases[] = {
        {"own scale", 0.0f, 0, true},
        {"a texel over 1.6 pixels", 1.6f, 0, true},
        {"two texels a pixel", 0.5f, 0, true},
        {"three pixels a texel", 3.0f, 0, true},
        {"the marker across the box's corner", 0.0f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Session->SetMapWindowScale(c.scale > 0.0f ? c.scale : own);
        Frames(1);
        if (c.markerAt > 0) {
            // The map's centre moved so that the marker lies that far in from the corner.
            const ParkMapRecord& r = park_map_record();
            const float s = r.m_Scale;
            const float toX = float(r.m_MarkerX) - (float(c.markerAt) - float(r.m_DisplayWidth / 2)) / s;
            const float toY = float(r.m_MarkerY) - (float(c.markerAt) - float(r.m_DisplayHeight / 2)) / s;
            park_map_scroll(r.m_CentreX - toX, r.m_CentreY - toY);
        }
        const std::string name = std::string("ParkMapWindowGl_joined_") + std::to_string(&c - cases);
        GLDrawStats whole, light, bare;
        const std::vector<uint8_t> all = map_frame(*this, false, name + "_whole", &whole);
        const std::vector<uint8_t> joined = map_frame(*this, true, name, &light);
        view->SetDrawMap(false);
        map_frame(*this, true, name + "_bare", &bare);
        view->SetDrawMap(true);
        ASSERT_FALSE(all.empty());
        const Box screen{0, 0, Width(), Height()};
        EXPECT_EQ(FramePixelsChanged(all, joined, screen), 0);
        EXPECT_GE(Colours(joined, Inset(BoxOf(view), 4)).size(), 2u) << "the picture shows";
        // Two frames each: joined, the map's picture and marker alone add draws; drawn alone, it
        // also draws what is held before it, and draws after it begin batches anew.
        // Joined, the box leaves out the view's own background under it, a draw a frame.
        EXPECT_EQ(light.m_CoveredDraws, c.joined ? 2u : 0u);
        EXPECT_EQ(bare.m_CoveredDraws, 0u);
        if (c.joined)
            EXPECT_EQ(light.m_Draws, bare.m_Draws + 4) << light.m_Draws << " against " << bare.m_Draws;
        else
            EXPECT_GT(light.m_Draws, bare.m_Draws + 4) << light.m_Draws << " against " << bare.m_Draws;
    }
}

TEST_F(MagnifierGl, GLTheMagnifierShowsTheParkCloseUpWithItsCrosshair) {
    Show();
    Locator located{};
    located.m_Id = LOCATOR_KIND_NONE;
    located.m_X = int16_t(64 * 32);
    located.m_Y = int16_t(64 * 32);
    located.m_Z = int16_t(14 * 8);
    Hud()->SetPointerPosition(MthVector2{float(Width()) / 2.0f, float(Height()) / 3.0f});
    auto* mag = static_cast<LoMag*>(Layouts()->OpenInfoLayout(LAYOUT_MAG, located, false));
    ASSERT_NE(mag, nullptr);
    Wait(0.5f);
    ASSERT_NE(mag->GetMiniView(), nullptr);
    ASSERT_GE(mag->GetMiniView()->GetDrawViewIndex(), 1);
    const Box box = BoxOf(mag->GetMiniView());
    ASSERT_GT(box.Area(), 0);
    const std::vector<uint8_t> shown = Frame("MagnifierGl_close_up");
    EXPECT_GE(Colours(shown, Inset(box, 4)).size(), 3u) << "the park close up, not one fill";

    // The crosshair: the close-up's centre lines, drawn over the park.
    for (int i = 0; i < LoMag::CROSS_LINES; ++i) {
        ASSERT_NE(mag->GetCrossLine(i), nullptr);
        mag->GetCrossLine(i)->SetCanDraw(false);
    }
    const std::vector<uint8_t> bare = Frame("MagnifierGl_no_crosshair");
    for (int i = 0; i < LoMag::CROSS_LINES; ++i)
        mag->GetCrossLine(i)->SetCanDraw(true);
    const int cx = (box.m_X0 + box.m_X1) / 2;
    const int cy = (box.m_Y0 + box.m_Y1) / 2;
    const Box cross{cx - 20, cy - 20, cx + 20, cy + 20};
    EXPECT_GT(FramePixelsChanged(shown, bare, cross), 40) << "the crosshair lies over the centre";
    const Box corner{box.m_X0 + 2, box.m_Y0 + 2, box.m_X0 + 20, box.m_Y0 + 20};
    EXPECT_EQ(FramePixelsChanged(shown, bare, corner), 0) << "and nowhere near the corners";
}
