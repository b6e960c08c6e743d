// The view renderer on a headless OpenGL ES 2 context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include "engine/GLUtils.h"
#include "engine/ScreenCover.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/paint_session.h"
#include "game/paint/view_render.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SpriteDataBuilder.h"
#include "tests/support/TempDir.h"

namespace {

// The frame and the bitmaps share this size in most tests, so one texel falls on one pixel and
// colours can be compared without filtering.
constexpr int W = 64;
constexpr int H = 48;

// Index of bitmap pixel (x, y): every row and column differs.
uint8_t index_at(int x, int y) { return uint8_t(1 + (y * 5 + x * 3) % 250); }

// Indices run from 1 to 250, and red and green alone identify an index. Pixel (10, 4), for
// example, holds 1 + (20 + 30) = 51 and must show as (51, 204, 101), the blue being 357 & 255.
void fill_bitmap(IndexedBitmap& bitmap) {
    for (int y = 0; y < bitmap.GetClipHeight(); ++y)
        for (int x = 0; x < bitmap.GetClipWidth(); ++x)
            bitmap.GetPixels()[y * bitmap.GetPitch() + x] = index_at(x, y);
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 255), 255);
}

// Every pixel of the frame shows its bitmap pixel's colour, the bitmap's row 0 on top.
int wrong_pixels(const HeadlessEngine& gl) {
    int wrong = 0;
    // Every third pixel of every third row is sampled, which makes 16 x 22 = 352 comparisons a
    // call.
    for (int y = 0; y < H; y += 3) {
        for (int x = 0; x < W; x += 3) {
            const int i = index_at(x, y);
            // GL counts rows from the bottom, so bitmap row 0 is read at frame row 47.
            if (!rgba_near(gl.PixelAt(x, H - 1 - y), i, 255 - i, (i * 7) & 255, 255))
                ++wrong;
        }
    }
    return wrong;
}

}  // namespace

TEST(GlGameViewRenderer, TheShaderTestRunsOnceAndEveryPassingVariantShowsThePalette) {
    HeadlessEngine gl(W, H);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();  // the world pass: screen pixels, y upwards
    // Opened before the first draw, because that draw runs the shader test whose messages are
    // checked below.
    LogCapture log;
    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    IndexedBitmap bitmap(W, H);
    fill_bitmap(bitmap);

    // Clearing to black first means that a pixel the draw misses cannot keep the right colour from
    // before.
    gl.Fill(0, 0, 0, 1);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
    EXPECT_EQ(log.Count("Trying to identify shader to use"), 1);
    EXPECT_TRUE(log.Contains("Shader pick 0 - no error"));
    EXPECT_TRUE(log.Contains("SHADERUSE:0_eps[]_0_"));
    EXPECT_EQ(renderer.GetChosenVariant(), 0);
    EXPECT_EQ(wrong_pixels(gl), 0);

    // Variants whose test read back without error draw the same picture.
    const std::vector<std::string> lines = log.Lines();
    int variant = 0;
    for (const std::string& line : lines) {
        // rfind with position 0 is a test for the prefix; other log lines must not advance the
        // variant number.
        if (line.rfind("Errors per shader ", 0) != 0)
            continue;
        const bool passed = line == "Errors per shader 0";
        SCOPED_TRACE(variant);
        if (passed && renderer.UseVariant(variant)) {
            gl.Fill(0, 0, 0, 1);
            renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
            EXPECT_EQ(wrong_pixels(gl), 0);
        }
        // Failed variants count too, since the position of a line among its kind is the number
        // passed to UseVariant.
        ++variant;
    }
    EXPECT_EQ(variant, 3);
    // Choosing a variant by hand and drawing with it must not start the shader test again.
    EXPECT_EQ(log.Count("Trying to identify shader to use"), 1);
    EXPECT_EQ(renderer.Counts().m_ShaderTests, 1);

    // Rain and the blank frame draw over the rectangle.
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_HEAVY_RAIN);
    EXPECT_EQ(renderer.Counts().m_RainOverlays, 1);
    // The blank frame is opaque black, so neither the rain nor the bitmap under it may show
    // through.
    renderer.DrawBlank();
    EXPECT_TRUE(rgba_near(gl.PixelAt(W / 2, H / 2), 0, 0, 0, 255));
}

TEST(GlGameViewRenderer, AZeroDeviceSizeDrawsNothing) {
    // Reports a window of 0 x 0 while the headless frame keeps its real size, so there are still
    // pixels to read back.
    struct NoSizeEngine : public HelixEngineiPhone {
        using HelixEngineiPhone::HelixEngineiPhone;
        void GetWindowSize(int* w, int* h) override { *w = *h = 0; }
    };
    HeadlessEngine gl(W, H, nullptr, true,
                      [](const HelixEngineConfig* c) -> HelixEngineiPhone* { return new NoSizeEngine(c); });
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();  // the world pass: screen pixels, y upwards
    LogCapture log;
    GameViewRenderer renderer;
    renderer.Setup();
    EXPECT_TRUE(log.Contains("FAKING RESOLUTIONS!!!"));
    EXPECT_FALSE(renderer.IsActive());
    IndexedBitmap bitmap(W, H);
    fill_bitmap(bitmap);
    // Green is the marker: if either draw below reached the frame, the middle pixel would no
    // longer be pure green.
    gl.Fill(0, 1, 0, 1);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_LIGHT_RAIN);
    renderer.DrawBlank();
    EXPECT_TRUE(rgba_near(gl.PixelAt(W / 2, H / 2), 0, 255, 0, 255));
    // An inactive renderer leaves DrawIndexedBitmap before the shader test as well.
    EXPECT_FALSE(log.Contains("Trying to identify shader to use"));
}

namespace {

// Pixels of the frame whose colour moved by more than a glance notices.
int changed_pixels(const HeadlessEngine& gl, const std::vector<Rgba>& before, int w, int h) {
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = gl.PixelAt(x, y);
            // The earlier frame must have been stored row by row from GL's bottom row, with the
            // same width, or the wrong pixels are compared.
            const Rgba& q = before[size_t(y) * size_t(w) + size_t(x)];
            // One channel moving by more than 24 is enough for a pixel to count.
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24)
                ++changed;
        }
    return changed;
}

}  // namespace

// The built overlay files, not their stand-in patterns: rain is sparse streaks the park shows
// through, the claw stands on a clear ground.
TEST(GlGameViewRenderer, TheBuiltRainAndClawLeaveTheParkInSight) {
    constexpr int FW = 256, FH = 192;
    HeadlessEngine gl(FW, FH);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();
    // Set before the renderer exists, so that the overlay files are looked up in the built
    // resources from the start.
    filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    IndexedBitmap bitmap(FW, FH);
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x)
            bitmap.GetPixels()[y * bitmap.GetPitch() + x] = uint8_t(1 + (x / 8 + y / 8) % 2);
    // The checkerboard of 8 x 8 squares uses two greens at most 17 apart in a channel. That is
    // below the 24 of changed_pixels, so a slip between neighbouring squares is not taken for
    // rain.
    bitmap.SetPaletteEntry(1, 68, 145, 48, 255);
    bitmap.SetPaletteEntry(2, 60, 128, 40, 255);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, FW, FH, GAME_VIEW_OVERLAY_NONE);
    // The picture without rain is kept in the row order that changed_pixels expects.
    std::vector<Rgba> plain;
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x)
            plain.push_back(gl.PixelAt(x, y));

    int changed[2] = {};
    for (int heavy = 0; heavy < 2; ++heavy) {
        SCOPED_TRACE(heavy);
        for (uint32_t frame : {0u, 5u, 15u}) {
            // Setting the counter by hand picks the frames to look at, so the result does not hang
            // on how many draws came before.
            renderer.m_FrameCounter = frame;
            renderer.DrawIndexedBitmap(&bitmap, 0, 0, FW, FH,
                                       heavy ? GAME_VIEW_OVERLAY_HEAVY_RAIN : GAME_VIEW_OVERLAY_LIGHT_RAIN);
            const int n = changed_pixels(gl, plain, FW, FH);
            // Of 49152 pixels more than 245 must change. The upper limit is 6144 for light rain
            // and 18432 for heavy.
            EXPECT_GT(n, FW * FH / 200) << "the rain shows";
            EXPECT_LT(n, FW * FH * (heavy ? 3 : 1) / 8) << "and the park shows through it";
            // Light and heavy rain are compared by their sums over three frames, so no single
            // frame decides.
            changed[heavy] += n;
        }
    }
    EXPECT_GT(changed[1], changed[0]) << "heavy rain is denser than light";

    // Drawing the view again wipes out the last rain, which would otherwise count as claw.
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, FW, FH, GAME_VIEW_OVERLAY_NONE);
    renderer.DrawGrabOverlay(64.0f, 64.0f, 64.0f, 64.0f);
    const Rgba corner = gl.PixelAt(66, 66);
    const Rgba& under = plain[66 * FW + 66];
    EXPECT_TRUE(rgba_near(corner, under.r, under.g, under.b, 255, 2)) << "the claw's corners are clear";
    int claw = 0;
    for (int y = 64; y < 128; ++y)
        for (int x = 64; x < 128; ++x) {
            const Rgba p = gl.PixelAt(x, y);
            // Red and blue both above 120 can only come from the claw, as the greens reach no more
            // than 68 in red and 48 in blue.
            claw += p.r > 120 && p.b > 120 ? 1 : 0;
        }
    EXPECT_GT(claw, 200) << "the claw is drawn";
    // The claw may fill less than half of its 64 x 64 square, that is, fewer than 2048 pixels.
    EXPECT_LT(claw, 64 * 64 / 2);
}

namespace {

constexpr uint32_t IMG_TILE = 20900;  // 4 x 4 boxes centred on their point, one per tile
constexpr int TILE_IMAGES = 40;
constexpr int FIRST_TILE_IMAGE = 10;  // box colours from 11 on: never the background's 10

// Results run from 10 to 34 and so stay below TILE_IMAGES. The tile at (96, 128) gets 10 + (3 * 5
// + 4) % 25 = 29. Neighbours along x differ by 5 and along y by 1, so a tile drawn one place off
// shows the wrong colour.
int tile_image(int x, int y) { return FIRST_TILE_IMAGE + ((x / 32) * 5 + (y / 32)) % 25; }

// Paints one numbered box per tile. The tile comes from the paint session and not from the
// element, so the image depends on where the session says it is.
void numbered_surface(TileElement* e, int, int height) {
    const int i = tile_image(g_PaintSession.m_TileX, g_PaintSession.m_TileY);
    (void)e;
    paint_add_sprite(IMG_TILE + uint32_t(i), height, 0, 0, 1, 1, 0);
}

// The corner of the tile the session's origin sits on for the rotation.
void origin_of(int x, int y, int r, int* ox, int* oy) {
    *ox = (r == 1 || r == 2) ? x + 32 : x;
    *oy = (r == 2 || r == 3) ? y + 32 : y;
}

}  // namespace

TEST(GlGameViewRenderer, ViewZeroShowsEachTilesImageAtItsProjectedPointInEveryRotation) {
    HeadlessEngine gl(W, H);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();
    cGame_Utils_Memory::Create();
    SpriteDataWriter w = sprite_data_paint_writer();
    sprite_data_add_numbered_boxes(w, IMG_TILE, TILE_IMAGES, 4, 4, -2, -2);
    ASSERT_TRUE(sprite_data_load_writer(w)) << sprite_data_last_error();
    game_state_clear();
    map_init();
    // The painter table is global. The copy is put back at the end so that later tests get the
    // usual painters.
    const ElementPainterTable saved = g_ElementPainterTable;
    for (ElementPainter& p : g_ElementPainterTable.m_Painters)
        p = paint_nothing_element;
    // With the other kinds painting nothing, only the numbered boxes can cover the background.
    g_ElementPainterTable.m_Painters[TILE_ELEMENT_KIND_SURFACE] = numbered_surface;

    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    GameViewList list(15, 2048, 1024, 1024, 512);
    ASSERT_EQ(list.AcquireView(0, 1), 0);
    list.ResizeView(0, W, H, 1);
    IndexedBitmap& bitmap = *list.View(0)->m_Bitmap;
    for (int i = 0; i < 256; ++i)
        bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 255), 255);
    // A tile is 32 units wide, so the map size times 16 is the middle of the map.
    const int mid = map_get_size() * 16;
    int checked = 0;
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        list.SetRotation(0, r);
        list.SetViewCentre(0, mid, mid, 0, GAME_VIEW_MOVE_JUMP, 1);
        // The target is fetched after rotation and centre are set, because its origin follows from
        // both and is used below to place the tiles.
        const DrawingTarget* t = list.GetDrawingTarget(0);
        ASSERT_NE(t, nullptr);
        // The same view is drawn four times, so it is marked dirty before each render and does not
        // rest on what the last one left.
        view_mark_dirty(0);
        game_view_render(*t, 0, uint32_t(r), 0);
        gl.Fill(0, 0, 0, 1);
        renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
        // Covers 11 x 11 tiles around the centre, many more than fit the 64 x 48 view; those
        // outside are skipped below.
        for (int x = mid - 160; x <= mid + 160; x += 32) {
            for (int y = mid - 160; y <= mid + 160; y += 32) {
                int ox = 0, oy = 0;
                origin_of(x, y, r, &ox, &oy);
                // The base is stored in steps of 8 height units. The projected point has to
                // include it, since height moves a tile up the screen.
                const int z = tile_element_get_base(map_get_surface_element_at(x, y)) * 8;
                int32_t sx = 0, sy = 0;
                paint_world_to_screen(uint16_t(ox), uint16_t(oy), uint16_t(z), &sx, &sy, uint8_t(r));
                // Taking off the target's origin turns a projected point into a bitmap position.
                const int px = sx - t->m_X;
                const int py = sy - t->m_Y;
                // A box reaches 2 pixels from its point, so points nearer to the edge than that
                // would have their box cut off.
                if (px < 2 || py < 2 || px >= W - 2 || py >= H - 2)
                    continue;
                const int c = sprite_data_numbered_box_colour(tile_image(x, y));
                EXPECT_TRUE(rgba_near(gl.PixelAt(px, H - 1 - py), c, 255 - c, (c * 7) & 255, 255)) << x << "," << y;
                ++checked;
            }
        }
    }
    // Guards against a loop that passes because it skipped every tile.
    EXPECT_GE(checked, 8);  // every rotation shows tiles
    g_ElementPainterTable = saved;
    cGame_Utils_Memory::Destroy();
}

TEST(GlGameViewRenderer, UploadsStayInsideTheTextureAndAShortOverlayFileIsTransparentAfterItsEnd) {
    HeadlessEngine gl(W, H);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();
    TempDir dir;
    // A TGA header takes 18 bytes, so only the four bytes added next are pixel data.
    std::string shortFile(18, '\0');
    // The length 4 is needed: built from the literal alone, the string would end at its first zero
    // byte.
    shortFile += std::string("\xFF\x00\x00\xFF", 4);  // one pixel, then the file ends
    ASSERT_TRUE(dir.Write("pincers.tga", shortFile));
    // The search path is global too and is restored after the last case.
    const std::string before = filer_search_path(0);
    filer_set_search_path(0, dir.Path().c_str());

    struct Case {
        bool m_File;
        bool m_Transparent;
    };
    // The case with the file has to come first, since the other one deletes it.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.m_File);
        if (!c.m_File)
            std::remove(dir.File("pincers.tga").c_str());
        // A new renderer for each case makes the overlay load afresh, once with the short file and
        // once without any.
        GameViewRenderer renderer;
        renderer.Setup();
        ASSERT_TRUE(renderer.IsActive());
        gl.Fill(0, 1, 0, 1);
        // With blending on, transparent texels leave the green as it is. Without the file
        // something visible is drawn instead, and the green must be gone.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        renderer.DrawGrabOverlay(0, 0, W, H);
        EXPECT_EQ(rgba_near(gl.PixelAt(W / 2, H / 2), 0, 255, 0, 255), c.m_Transparent);

        GameViewTexture* small = renderer.CreateIndexTexture(32, 32);
        IndexedBitmap big(64, 40);
        // glGetError returns one recorded error a call, so it is read until none is left.
        // Otherwise an earlier error would be blamed on the uploads.
        while (glGetError() != GL_NO_ERROR) {
        }
        // The bitmap is larger than the 32 x 32 texture. At (16, 16) only 16 x 16 texels have
        // room; the next calls start before the texture, start past its end, and have no texture.
        // GL would record an error for a rectangle that leaves the texture.
        renderer.UploadBitmapToTexture(&big, small, 16, 16);
        renderer.UploadBitmapToTexture(&big, small, -1, 0);
        renderer.UploadBitmapToTexture(&big, small, 40, 0);
        renderer.UploadBitmapToTexture(&big, nullptr, 0, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        renderer.DeleteTexture(small);
    }
    filer_set_search_path(0, before.c_str());
}

TEST(GlGameViewRenderer, EachDrawShowsItsOwnPaletteWhilePalettesSeenBeforeAreKept) {
    HeadlessEngine gl(W, H);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();
    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    IndexedBitmap bitmap(W, H);
    fill_bitmap(bitmap);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);  // the shader picked
    // Six palettes, more than are kept: palette p turns index i into i + 40 (p + 1) in red.
    const auto draw = [&](int p) {
        // Red wraps at 256: with palette 5, index 51 shows 51 + 240 = 291, which is 35. The other
        // channels stay the same, so red alone tells the palettes apart.
        for (int i = 0; i < 256; ++i)
            bitmap.SetPaletteEntry(uint8_t(i), uint8_t(i + 40 * (p + 1)), uint8_t(255 - i), uint8_t((i * 7) & 255),
                                   255);
        gl.Fill(0, 0, 0, 1);
        renderer.DrawIndexedBitmap(&bitmap, 0, 0, W, H, GAME_VIEW_OVERLAY_NONE);
        int wrong = 0;
        for (int y = 0; y < H; y += 3)
            for (int x = 0; x < W; x += 3) {
                const int i = index_at(x, y);
                wrong +=
                    rgba_near(gl.PixelAt(x, H - 1 - y), (i + 40 * (p + 1)) & 255, 255 - i, (i * 7) & 255, 255) ? 0 : 1;
            }
        return wrong;
    };
    // A copy of the counts taken after the shader test, so that only the draws below are measured.
    const GameViewRenderer::DrawCounts before = renderer.Counts();
    // The first 0 and 1 each upload a palette, and their second turns find it kept: two uploads
    // and two reuses.
    for (int p : {0, 1, 0, 1})
        EXPECT_EQ(draw(p), 0) << "palette " << p;
    EXPECT_EQ(renderer.Counts().m_PaletteUploads - before.m_PaletteUploads, 2);
    EXPECT_EQ(renderer.Counts().m_PalettesKept - before.m_PalettesKept, 2);
    // Going round all six pushes palettes out before their next turn. A slot reused without a new
    // upload would show the colours of another palette.
    for (int round = 0; round < 2; ++round)
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(draw(p), 0) << "palette " << p << ", round " << round;
}

// Under the widgets' covers the view is left out, and every pixel it draws is the one the whole
// quad draws there: drawn texel for pixel, at the origin or moved by whole pixels, its pieces go
// as one draw; scaled, as a scissored draw a piece.
TEST(GlGameViewRenderer, ThePiecesAroundTheCoversShowTheWholeViewsPixels) {
    constexpr int FW = 160, FH = 120;
    HeadlessEngine gl(FW, FH);
    ASSERT_NE(gl.View(), nullptr);
    gl.View()->StartBGDraw();
    gl.View()->StartDraw();  // the world pass: screen pixels, y upwards
    GameViewRenderer renderer;
    renderer.Setup();
    ASSERT_TRUE(renderer.IsActive());
    IndexedBitmap bitmap(FW, FH);
    fill_bitmap(bitmap);
    renderer.DrawIndexedBitmap(&bitmap, 0, 0, FW, FH, GAME_VIEW_OVERLAY_NONE);  // the shader test, once
    // Two covers of 80 x 60 and 60 x 80 (GL's origin at the bottom left), cut out as several pieces.
    const std::vector<ScreenCoverRect> covers = {{10, 10, 90, 70}, {95, 30, 155, 110}};
    const auto covered = [&covers](int x, int y) {
        for (const ScreenCoverRect& c : covers)
            if (x >= c.m_X0 && x < c.m_X1 && y >= c.m_Y0 && y < c.m_Y1)
                return true;
        return false;
    };
    struct Case {
        const char* name;
        bool scaled;
        int x, y;
        bool oneDraw;  // else a draw a piece
    };
    // Moved by 7 and -5 the view spans 7 to 167 and -5 to 115, which still holds both covers, and
    // scaled by 1.5 it is larger than the frame. All cases therefore leave out the same number of
    // pixels.
    const Case cases[] = {{"texel for pixel", false, 0, 0, true},
                          {"moved by whole pixels", false, 7, -5, true},
                          {"scaled", true, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&] {
            // Magenta cannot come from the bitmap, whose indices end at 250, so it marks the
            // pixels that were not drawn.
            gl.Fill(1, 0, 1, 1);
            if (c.scaled)
                renderer.DrawIndexedBitmapScaled(&bitmap, GAME_VIEW_OVERLAY_NONE, 0.0f, 0.0f, FW * 1.5f, FH * 1.5f);
            else
                renderer.DrawIndexedBitmap(&bitmap, c.x, c.y, FW, FH, GAME_VIEW_OVERLAY_NONE);
        };
        std::vector<uint8_t> whole, cut;
        // The whole view is drawn before the covers are opened and serves as the reference for the
        // cut one.
        draw();
        ASSERT_TRUE(gl.ReadPixels(whole));
        GLDrawStats stats;
        screen_cover_open([&covers](std::vector<ScreenCoverRect>& out) { out = covers; });
        // The counter keeps adding up over the cases, so its value before the draw is taken off
        // afterwards.
        const uint64_t leftOut = renderer.Counts().m_CoveredPixels;
        // Only the cut draw is counted. The pointer is cleared right after it, because stats lives
        // no longer than this pass of the loop.
        gl_utils_set_draw_stats(&stats);
        draw();
        gl_utils_set_draw_stats(nullptr);
        // Closed before the next case, whose reference picture has to be drawn without covers.
        screen_cover_close();
        ASSERT_TRUE(gl.ReadPixels(cut));
        if (c.oneDraw)
            EXPECT_EQ(stats.m_Draws, 1u);
        else
            EXPECT_GT(stats.m_Draws, 2u);
        EXPECT_EQ(renderer.Counts().m_CoveredPixels - leftOut, uint64_t(80 * 60 + 60 * 80));
        ASSERT_EQ(whole.size(), cut.size());
        int wrong = 0, drawnUnder = 0;
        for (int y = 0; y < FH; ++y)
            for (int x = 0; x < FW; ++x) {
                // The read-back buffer starts with the top row while covers count from the bottom,
                // hence the flipped y.
                const size_t i = (size_t(FH - 1 - y) * FW + size_t(x)) * 4;
                if (covered(x, y))
                    drawnUnder += cut[i] != 255 || cut[i + 1] != 0 || cut[i + 2] != 255 ? 1 : 0;
                else
                    wrong += std::memcmp(&whole[i], &cut[i], 4) != 0 ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(drawnUnder, 0);
    }
}
