/*
 * Runs the screenshot code against a view renderer that paints a known pattern and logs its calls
 * in s_Renders. The fixture sets up a map of 128 tiles a side, the memory pool, a file path into a
 * temporary folder and a synthetic palette. A test then calls take_screenshot or
 * view_render_region and compares the ScreenshotResult, the logged targets and the pixels, which
 * come back from the PNG for whole-park files and from PhotoEngine for pictures. s_Renders is
 * shared by the tests, so it is emptied in SetUp and again wherever a later call is counted on its
 * own.
 */
#include "game/core/screenshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/paint/palette.h"
#include "game/paint/view_render.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"

namespace {

// Every pixel gets a value from its own screen position, so a picture shows which part
// of the screen each target covered.
uint8_t pattern(int sx, int sy) { return uint8_t(sx * 3 + sy * 5); }

// Arguments of one render call, plus whether the view was wholly dirty on entry. The target is a
// copy, so its position and size can still be read later, but m_Bits points at the caller's buffer
// and must not be followed once the call is over.
struct RenderCall {
    DrawingTarget m_Target;
    int32_t m_View;
    uint32_t m_Rotation;
    uint16_t m_Flags;
    bool m_ViewDirty;
};
std::vector<RenderCall> s_Renders;

// The target's position and size are in screen units before zoom, and shifting them by m_Zoom
// gives stored pixels. A target at x 100 and 64 wide at zoom 1 fills 32 pixels, the first with sx
// 50.
int patterned_render(DrawingTarget t, int32_t view, uint32_t rotation, uint16_t flags) {
    // Every strip asks for the whole view afresh.
    s_Renders.push_back({t, view, rotation, flags, view_is_wholly_dirty(view)});
    // The dirty mark is wiped on each call, so the next strip finds the view wholly dirty only if
    // the screenshot code marked it again.
    views_clear_dirty();
    const int w = t.m_Width >> t.m_Zoom;
    const int h = t.m_Height >> t.m_Zoom;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.m_Bits[size_t(y) * t.m_Pitch + size_t(x)] = pattern((t.m_X >> t.m_Zoom) + x, (t.m_Y >> t.m_Zoom) + y);
    return 1;
}

// Colour of index i: (i, 255 - i, i ^ 0x55), with a fourth byte that must not reach
// the picture.
void set_synthetic_palette() {
    // Within an entry the three colour channels always differ: index 10 gives (10, 245, 95). A
    // swap of channels in a picture therefore shows at every pixel.
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i)
        game_palette[i] = PaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i ^ 0x55), 7};
}

// Keeps the last picture handed to the photo library and counts the saves, so a test can also
// prove that none took place.
class PhotoEngine : public FakeEngine {
public:
    PhotoEngine() : FakeEngine(&s_Config) {}
    bool SaveImageToPhotos(const void* pixels, int length, int width, int height) override {
        // The bytes are copied, so the tests do not depend on how long the caller keeps its
        // buffer.
        const auto* bytes = static_cast<const uint8_t*>(pixels);
        m_Pixels.assign(bytes, bytes + length);
        m_Width = width;
        m_Height = height;
        ++m_Saves;
        return true;
    }
    std::vector<uint8_t> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
    int m_Saves = 0;

private:
    // Static because the base constructor takes its address before the members of this class
    // exist.
    inline static HelixEngineConfig s_Config = helix_startup_config();
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        map_init();
        ASSERT_TRUE(map_set_size(128));  // 4096 world units a side
        cGame_Utils_Memory::Create();
        filer_set_search_path(SCREENSHOT_FILE_PATH, m_Dir.Path().c_str());
        set_synthetic_palette();
        s_Renders.clear();
        m_Engine.Init();
    }
    // The palette is global, so it is zeroed to keep the synthetic colours out of later tests.
    void TearDown() override { std::memset(game_palette, 0, sizeof game_palette); }

    TempDir m_Dir;
    PhotoEngine m_Engine;
    // As a member the guard is in place before SetUp and lasts past TearDown.
    GameViewRenderGuard m_Render{patterned_render};
};

}  // namespace

// The position and size of the main view must not matter here: the picture follows from the map
// alone, not from the 1024 x 768 view.
TEST_F(Screenshot, TheWholeParkIsWrittenInStripsOfAtMost8MB) {
    ScreenshotResult result{};
    const ScreenshotArea main_view{-300, 200, 1024, 768, 0};
    // The pool's total before the call. Finding the same total afterwards shows that the strip
    // buffer was given back.
    const int64_t idle = g_GameMemory->TotalAllocated();
    // Starts from a clean state, so the dirty view seen by the first strip can only come from
    // take_screenshot.
    views_clear_dirty();
    take_screenshot(main_view, 0, 0x20, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    EXPECT_EQ(result.m_Result, 1);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FILE);
    EXPECT_STREQ(result.m_Name, "EntireParkScreenshot");
    EXPECT_EQ(std::string(result.m_Path), m_Dir.File("EntireParkScreenshot.png"));
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle);

    // The eight corners of the block for rotation 0: x from -4096 to 4096, y from -2048
    // (the top corner 2048 up) to 4096.
    ASSERT_FALSE(s_Renders.empty());
    // Each strip must start exactly where the one before ended, so a gap or an overlap fails at
    // the strip that causes it.
    int32_t next_top = -2048;
    for (const RenderCall& call : s_Renders) {
        EXPECT_EQ(call.m_View, SCREENSHOT_WORK_VIEW);
        EXPECT_EQ(call.m_Flags, 0x20);
        EXPECT_TRUE(call.m_ViewDirty);
        EXPECT_EQ(call.m_Target.m_X, -4096);
        EXPECT_EQ(call.m_Target.m_Width, 8192);
        EXPECT_EQ(call.m_Target.m_Y, next_top);
        EXPECT_LE(int64_t(call.m_Target.m_Width) * call.m_Target.m_Height, SCREENSHOT_STRIP_PIXELS_MAX);
        next_top += call.m_Target.m_Height;
    }
    EXPECT_EQ(next_top, 4096);
    // The halving runs 6144, 3072, 1536, 768. A strip of 8192 x 1536 is 12582912 pixels, still
    // over 8 MB, while 8192 x 768 is 6291456.
    EXPECT_EQ(s_Renders.size(), 8u);  // 6144 rows halved to strips of 768

    PngReadBack png = png_read_back(result.m_Path, false);
    ASSERT_TRUE(png.m_Ok);
    EXPECT_EQ(png.m_Width, 8192u);
    EXPECT_EQ(png.m_Height, 6144u);
    ASSERT_EQ(png.m_Texts.size(), 1u);
    EXPECT_EQ(png.m_Texts[0].second, "EntireParkScreenshot");
}

// At zoom 2 the file is a quarter of the screen size, rows top first.
TEST_F(Screenshot, TheParkFileHoldsTheRenderedRowsTopFirst) {
    ASSERT_TRUE(map_set_size(50));  // 1600 units: 3200 x 3648 on screen
    ScreenshotResult result{};
    take_screenshot(ScreenshotArea{0, 0, 64, 64, 2}, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    ASSERT_EQ(result.m_Result, 1);
    PngReadBack png = png_read_back(result.m_Path);
    ASSERT_TRUE(png.m_Ok);
    ASSERT_EQ(png.m_Width, 800u);
    ASSERT_EQ(png.m_Height, 912u);
    // Samples every 37th row and 13th column, which makes 1550 pixels out of 729600.
    for (uint32_t y = 0; y < png.m_Height; y += 37) {
        for (uint32_t x = 0; x < png.m_Width; x += 13) {
            // The pattern is fed positions after zoom: the left edge -1600 becomes -400 and the
            // top -2048 becomes -512.
            const uint8_t v = pattern(-400 + int(x), -512 + int(y));
            const uint8_t* rgb = &png.m_Pixels[(size_t(y) * png.m_Width + x) * 3];
            ASSERT_EQ(rgb[0], v) << x << "," << y;
            ASSERT_EQ(rgb[1], uint8_t(255 - v));
            ASSERT_EQ(rgb[2], uint8_t(v ^ 0x55));
        }
    }
}

TEST_F(Screenshot, ThePictureIsRgbaBottomRowFirst) {
    const ScreenshotArea area{100, 50, 64, 32, 1};
    ASSERT_EQ(view_render_region(area, 2, 0), 1);
    ASSERT_EQ(m_Engine.m_Saves, 1);
    const int w = 32;
    const int h = 16;
    ASSERT_EQ(m_Engine.m_Width, w);
    ASSERT_EQ(m_Engine.m_Height, h);
    ASSERT_EQ(m_Engine.m_Pixels.size(), size_t(w * h * 4));
    ASSERT_EQ(s_Renders.size(), 1u);
    EXPECT_EQ(s_Renders[0].m_Rotation, 2u);
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            // The area's corner (100, 50) at zoom 1 is (50, 25) in pixels. Row 0 of the render is
            // looked up in stored row 15.
            const uint8_t v = pattern(50 + x, 25 + row);                                // render row `row` ...
            const uint8_t* px = &m_Engine.m_Pixels[(size_t(h - 1 - row) * w + x) * 4];  // ... is stored flipped
            ASSERT_EQ(px[0], v);
            ASSERT_EQ(px[1], uint8_t(255 - v));
            ASSERT_EQ(px[2], uint8_t(v ^ 0x55));
            // Alpha is full although the palette's fourth byte is 7.
            ASSERT_EQ(px[3], 255);
        }
    }
}

// Codes 1 to 3 grow the area around its centre and round the size up to 32.
TEST_F(Screenshot, SizeCodesGrowTheAreaAroundTheSameCentre) {
    struct Case {
        int code;
        int16_t left, top;
        uint16_t width, height;
    };
    const ScreenshotArea view{100, 40, 320, 190, 0};
    // The position comes from the size before rounding. For the double size the centre is (260,
    // 135) and 190 becomes 380, so the top is 135 - 190 = -55; only then is the height rounded up
    // to 384.
    const Case cases[] = {
        {SCREENSHOT_SIZE_VIEW, 100, 40, 320, 192},
        {SCREENSHOT_SIZE_DOUBLE, -60, -55, 640, 384},
        {SCREENSHOT_SIZE_TRIPLE, -220, -150, 960, 576},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s_Renders.clear();
        ScreenshotResult result{};
        take_screenshot(view, 0, 0, c.code, &result);
        EXPECT_EQ(result.m_Result, 1);
        EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_PICTURE);
        // With start position 0, rfind can match only at the beginning, so this tests the prefix.
        EXPECT_EQ(std::string(result.m_Name).rfind("screenshot_", 0), 0u);
        EXPECT_EQ(std::strlen(result.m_Name), 28u);  // screenshot_YYYYMMDD_hh_mm_ss
        ASSERT_EQ(s_Renders.size(), 1u);
        const DrawingTarget& t = s_Renders[0].m_Target;
        EXPECT_EQ(t.m_X, c.left);
        EXPECT_EQ(t.m_Y, c.top);
        EXPECT_EQ(t.m_Width, c.width);
        EXPECT_EQ(t.m_Height, c.height);
    }
    EXPECT_EQ(game_get_screenshot_scale(1), 2);
    EXPECT_EQ(game_get_screenshot_scale(0), 1);
}

// Four bytes for each of 60000 x 60000 pixels make 14400000000, far above the 4294967295 that 32
// bits hold.
TEST_F(Screenshot, ARefusedBufferGivesResult0AndKindMinus1) {
    ScreenshotResult result{};
    // 4 x w x h does not fit the pool's 32-bit sizes.
    take_screenshot(ScreenshotArea{-32000, -32000, 60000, 60000, 0}, 0, 0, SCREENSHOT_SIZE_VIEW, &result);
    EXPECT_EQ(result.m_Result, 0);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);

    // A full block table refuses both kinds.
    std::vector<void*> blocks;
    // Blocks of 4 bytes use up the table's entries long before the pool's bytes matter.
    while (void* block = g_GameMemory->Alloc(4))
        blocks.push_back(block);
    for (int code : {SCREENSHOT_SIZE_VIEW, SCREENSHOT_SIZE_WHOLE_PARK}) {
        take_screenshot(ScreenshotArea{0, 0, 64, 64, 0}, 0, 0, code, &result);
        EXPECT_EQ(result.m_Result, 0) << code;
        EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED) << code;
    }
    // The blocks go back before the last two calls, so those are refused for their arguments and
    // not for a full table.
    for (void* block : blocks)
        g_GameMemory->Free(block);
    EXPECT_EQ(m_Engine.m_Saves, 0);
    EXPECT_TRUE(s_Renders.empty());

    // So do an area grown past the screen's range and a size code that does not exist.
    take_screenshot(ScreenshotArea{0, 0, 30000, 100, 0}, 0, 0, SCREENSHOT_SIZE_TRIPLE, &result);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);
    take_screenshot(ScreenshotArea{0, 0, 64, 64, 0}, 0, 0, 4, &result);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);
    EXPECT_TRUE(s_Renders.empty());
}

// A file that cannot be written is not reported as made, and the buffer goes back.
TEST_F(Screenshot, AParkFileThatCannotBeWrittenIsAFailure) {
    // The folder does not exist, so the failure comes when the file is to be written, after the
    // name and the size have been accepted.
    filer_set_search_path(SCREENSHOT_FILE_PATH, m_Dir.File("missing/folder").c_str());
    const int64_t idle = g_GameMemory->TotalAllocated();
    ScreenshotResult result{};
    take_screenshot(ScreenshotArea{0, 0, 64, 64, 3}, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    EXPECT_EQ(result.m_Result, 0);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);
    EXPECT_EQ(g_GameMemory->TotalAllocated(), idle);
}

// The whole park never replaces an older file: the next free " (n)" name, none when all are taken.
TEST_F(Screenshot, WholeParkFilesTakeTheNextFreeNameUntilNoneIsLeft) {
    ASSERT_TRUE(map_set_size(50));
    const ScreenshotArea view{0, 0, 64, 64, 3};
    ScreenshotResult result{};
    take_screenshot(view, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    ASSERT_EQ(result.m_Result, 1);
    EXPECT_STREQ(result.m_Name, "EntireParkScreenshot");
    // Any file with that name makes it taken, whatever it contains. The bare name was used by the
    // first call, so the next free one is (3).
    ASSERT_TRUE(m_Dir.Write("EntireParkScreenshot (2).png", "an older picture"));
    take_screenshot(view, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    ASSERT_EQ(result.m_Result, 1);
    EXPECT_STREQ(result.m_Name, "EntireParkScreenshot (3)");
    EXPECT_EQ(std::string(result.m_Path), m_Dir.File("EntireParkScreenshot (3).png"));
    EXPECT_EQ(read_file(m_Dir.File("EntireParkScreenshot (2).png")), "an older picture");

    // The bare name, (2) and (3) exist by now, so filling from 4 upwards leaves no gap.
    for (int n = 4; n <= SCREENSHOT_NAME_NUMBER_MAX; ++n)
        ASSERT_TRUE(m_Dir.Write("EntireParkScreenshot (" + std::to_string(n) + ").png", "taken"));
    // Emptied so that the last check shows the names are tried before anything is rendered.
    s_Renders.clear();
    LogCapture log;
    take_screenshot(view, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    EXPECT_EQ(result.m_Result, 0);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);
    EXPECT_TRUE(log.Contains("every name from EntireParkScreenshot to EntireParkScreenshot (99) is taken"));
    EXPECT_TRUE(s_Renders.empty());
}

// The size is counted before anything is rendered: a park over the limit fails with its size.
TEST_F(Screenshot, AWholeParkOverThePixelLimitIsRefusedWithItsSize) {
    ASSERT_TRUE(map_set_size(50));  // 3200 x 3648, at zoom 2 800 x 912
    EXPECT_EQ(SCREENSHOT_WHOLE_PARK_PIXELS_MAX, size_t(1) << 28);
    ScreenshotResult result{};
    LogCapture log;
    // 800 x 912 is 729600. The limit itself is still allowed, and one less is refused.
    screenshot_set_whole_park_limit(800 * 912);
    take_screenshot(ScreenshotArea{0, 0, 64, 64, 2}, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    EXPECT_EQ(result.m_Result, 1) << "exactly the limit";
    s_Renders.clear();
    screenshot_set_whole_park_limit(800 * 912 - 1);
    take_screenshot(ScreenshotArea{0, 0, 64, 64, 2}, 0, 0, SCREENSHOT_SIZE_WHOLE_PARK, &result);
    // The limit is not part of the fixture, so it is set back here to keep 729599 from reaching
    // later tests.
    screenshot_set_whole_park_limit(0);
    EXPECT_EQ(result.m_Result, 0);
    EXPECT_EQ(result.m_Kind, SCREENSHOT_KIND_FAILED);
    EXPECT_TRUE(log.Contains("the whole park is 800 x 912 pixels, more than the 729599 a picture may hold"));
    EXPECT_TRUE(s_Renders.empty());
}
