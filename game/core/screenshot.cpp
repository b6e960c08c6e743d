/*
 * Renders an area of the park as palette indexes and turns it into a picture. take_screenshot
 * works out the box for the size code and then goes one of two ways: view_render_region renders
 * everything at once and hands RGBA to the engine, while write_screenshot_png renders strip after
 * strip into one reused buffer and feeds a PngWriter. Boxes are computed in 32-bit integers and
 * narrowed only after a range check, because the area and the drawing target have 16-bit fields.
 * Both ways share one working view and take their buffers from the game memory pool.
 */
#include "game/core/screenshot.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_memory.h"
#include "game/core/game_utils.h"
#include "game/core/png_writer.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/paint/palette.h"
#include "game/paint/view_render.h"

namespace {

// An area in plain integers, so enlarging it cannot wrap.
struct Box {
    int32_t m_Left;
    int32_t m_Top;
    int32_t m_Width;
    int32_t m_Height;
};

// The area as the record holds it, when every screen position inside it fits the
// drawing target's 16-bit fields.
bool box_to_area(const Box& box, uint16_t zoom, ScreenshotArea* area) {
    if (box.m_Width < 0 || box.m_Height < 0 || box.m_Width > UINT16_MAX || box.m_Height > UINT16_MAX)
        return false;
    // The right and bottom edges are exclusive, hence the + 1: left 32000 with width 768 ends at
    // 32768 and fits, since its last column is 32767; width 769 does not.
    if (box.m_Left < INT16_MIN || box.m_Top < INT16_MIN || box.m_Left + box.m_Width > INT16_MAX + 1 ||
        box.m_Top + box.m_Height > INT16_MAX + 1)
        return false;
    *area =
        ScreenshotArea{int16_t(box.m_Left), int16_t(box.m_Top), uint16_t(box.m_Width), uint16_t(box.m_Height), zoom};
    return true;
}

// The screen box of the map block's eight corners (ground and 2048 above).
Box whole_park_box(int rotation) {
    const int size = map_get_size() * MAP_TILE_SIZE;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    // The bits of the corner number choose x, y and height: corner 5 (binary 101) is x = size, y =
    // 0, height 2048. All eight are tried because the rotation decides which ones lie outermost.
    for (int corner = 0; corner < 8; ++corner) {
        int sx = 0;
        int sy = 0;
        paint_world_to_screen((corner & 1) ? size : 0, (corner & 2) ? size : 0, (corner & 4) ? 2048 : 0, &sx, &sy,
                              rotation);
        left = sx < left ? sx : left;
        right = sx > right ? sx : right;
        top = sy < top ? sy : top;
        bottom = sy > bottom ? sy : bottom;
    }
    return Box{left, top, right - left, bottom - top};
}

// 32 stays 32 and 33 becomes 64.
int32_t round_up_32(int32_t v) { return (v + 31) & ~31; }

size_t s_WholeParkLimit = 0;

size_t whole_park_limit() { return s_WholeParkLimit != 0 ? s_WholeParkLimit : SCREENSHOT_WHOLE_PARK_PIXELS_MAX; }

// The file's size is counted before anything is taken for it: a park too big for one picture
// is refused with its size instead of being rendered, strip by strip, into a file too big to use.
bool whole_park_fits(const Box& box, uint16_t zoom) {
    // Negative sizes must go before the casts to size_t, which would turn them into huge values.
    if (box.m_Width < 0 || box.m_Height < 0 || zoom > 3)
        return false;
    const size_t w = size_t(box.m_Width) >> zoom;
    const size_t h = size_t(box.m_Height) >> zoom;
    const size_t limit = whole_park_limit();
    // Dividing avoids a product that could overflow, and the test for 0 protects the division.
    // With the limit 268435456 and a width of 20000, heights up to 13421 pass and 13422 is
    // refused.
    if (w != 0 && h > limit / w) {
        engine_log("Screenshot: the whole park is %zu x %zu pixels, more than the %zu a picture may hold", w, h, limit);
        return false;
    }
    return true;
}

// The first of "EntireParkScreenshot", " (2)" .. " (99)" with no file yet in the documents.
bool free_whole_park_name(char* out, size_t capacity) {
    static const char* const BASE = "EntireParkScreenshot";
    // The caller's buffer holds each candidate in turn, so the first free one is already in place
    // on return. Number 1 is the bare name without a suffix.
    for (int n = 1; n <= SCREENSHOT_NAME_NUMBER_MAX; ++n) {
        if (n == 1)
            snprintf(out, capacity, "%s", BASE);
        else
            snprintf(out, capacity, "%s (%d)", BASE, n);
        char file_name[128];
        if (snprintf(file_name, sizeof file_name, "%s.png", out) < 0)
            break;
        if (!filer_exists(file_name, SCREENSHOT_FILE_PATH))
            return true;
    }
    engine_log("Screenshot: every name from %s to %s (%d) is taken", BASE, BASE, SCREENSHOT_NAME_NUMBER_MAX);
    // Leaves no taken name behind for the caller.
    out[0] = 0;
    return false;
}

void local_time_name(char* out, size_t capacity) {
    const time_t now = time_t(get_time_now());
    struct tm local;
    // A failed conversion still gives a well-formed name, screenshot_19000100_00_00_00, as tm_year
    // counts from 1900 and tm_mon from 0.
    if (!localtime_r(&now, &local))
        std::memset(&local, 0, sizeof local);
    snprintf(out, capacity, "screenshot_%4d%02d%02d_%02d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// The pool takes 32-bit sizes: a larger request is refused as the pool would refuse it.
uint8_t* pool_alloc(int64_t bytes) {
    // Zero bytes are refused as well, so an area that the zoom shrinks to nothing, such as 7 >> 3
    // = 0, fails at the allocation.
    if (!g_GameMemory || bytes <= 0 || bytes > INT32_MAX)
        return nullptr;
    return static_cast<uint8_t*>(g_GameMemory->Alloc(int32_t(bytes)));
}

// Accepts null, so a caller can release both its buffers when only one was granted.
void pool_free(uint8_t* block) {
    if (block && g_GameMemory)
        g_GameMemory->Free(block);
}

// Width and height stay in screen units, while the pitch is the buffer's row length in pixels
// after the zoom.
DrawingTarget target_of(uint8_t* bits, const ScreenshotArea& area, int32_t top, int32_t height, int32_t pitch) {
    return DrawingTarget{bits, area.m_Left, int16_t(top), area.m_Width, uint16_t(height), uint16_t(pitch), area.m_Zoom};
}

}  // namespace

void take_screenshot(const ScreenshotArea& area, int rotation, uint16_t render_flags, int size_code,
                     ScreenshotResult* result) {
    if (!result)
        return;
    // Failure is filled in first, so each early return below already reports it.
    result->m_Result = 0;
    result->m_Kind = SCREENSHOT_KIND_FAILED;
    result->m_Name[0] = 0;
    result->m_Path[0] = 0;
    if (size_code < SCREENSHOT_SIZE_WHOLE_PARK || size_code > SCREENSHOT_SIZE_TRIPLE) {
        engine_log("Screenshot: unknown size code %d", size_code);
        return;
    }

    Box box{area.m_Left, area.m_Top, area.m_Width, area.m_Height};
    if (size_code == SCREENSHOT_SIZE_TRIPLE) {
        // Moving the corner by one full size keeps the centre: left 100 and width 200 become left
        // -100 and width 600, both centred on 200. The double size moves it by half.
        box = Box{box.m_Left - box.m_Width, box.m_Top - box.m_Height, box.m_Width * 3, box.m_Height * 3};
    } else if (size_code == SCREENSHOT_SIZE_DOUBLE) {
        box = Box{box.m_Left - box.m_Width / 2, box.m_Top - box.m_Height / 2, box.m_Width * 2, box.m_Height * 2};
    } else if (size_code == SCREENSHOT_SIZE_WHOLE_PARK) {
        box = whole_park_box(rotation);
    }

    ScreenshotArea shot{};
    if (size_code == SCREENSHOT_SIZE_WHOLE_PARK) {
        // The size is checked before any name is looked for, and the name must be chosen before
        // write_screenshot_png, which builds the file name from it.
        if (!whole_park_fits(box, area.m_Zoom) || !free_whole_park_name(result->m_Name, sizeof result->m_Name))
            return;
        // A failure from here on leaves m_Name filled; m_Result and m_Kind tell whether there is a
        // picture.
        if (!box_to_area(box, area.m_Zoom, &shot))
            return;
        result->m_Result = write_screenshot_png(shot, rotation, render_flags, result);
        if (result->m_Result)
            result->m_Kind = SCREENSHOT_KIND_FILE;
        return;
    }

    local_time_name(result->m_Name, sizeof result->m_Name);
    // Rounding comes after the enlargement and extends only the right and bottom edges. Multiples
    // of 32 divide evenly at each zoom from 0 to 3.
    box.m_Width = round_up_32(box.m_Width);
    box.m_Height = round_up_32(box.m_Height);
    if (!box_to_area(box, area.m_Zoom, &shot))
        return;
    result->m_Result = view_render_region(shot, rotation, render_flags);
    if (result->m_Result)
        result->m_Kind = SCREENSHOT_KIND_PICTURE;
}

int view_render_region(const ScreenshotArea& area, int rotation, uint16_t render_flags) {
    if (area.m_Zoom > 3)
        return 0;
    const int32_t w = area.m_Width >> area.m_Zoom;
    const int32_t h = area.m_Height >> area.m_Zoom;
    const int64_t pixels = int64_t(w) * h;
    uint8_t* rgba = pool_alloc(pixels * 4);
    uint8_t* indexed = pool_alloc(pixels);
    if (!rgba || !indexed) {
        pool_free(rgba);
        pool_free(indexed);
        return 0;
    }

    view_mark_dirty(SCREENSHOT_WORK_VIEW);
    game_view_render(target_of(indexed, area, area.m_Top, area.m_Height, w), SCREENSHOT_WORK_VIEW, uint32_t(rotation),
                     render_flags);
    view_mark_dirty(SCREENSHOT_WORK_VIEW);

    // The photo library takes the picture bottom row first.
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* in = indexed + size_t(y) * size_t(w);
        // With 4 rows, input row 0 goes to output row 3 and row 3 to row 0.
        uint8_t* out = rgba + size_t(h - 1 - y) * size_t(w) * 4;
        for (int32_t x = 0; x < w; ++x, out += 4) {
            const PaletteEntry& colour = game_palette[in[x]];
            out[0] = colour.m_Red;
            out[1] = colour.m_Green;
            out[2] = colour.m_Blue;
            out[3] = 255;
        }
    }

    int made = 0;
    if (HelixEngine* engine = HelixEngine::GetInstance()) {
        // The cast to int cannot overflow: pool_alloc has already refused any size above
        // INT32_MAX.
        made = engine->SaveImageToPhotos(rgba, int(pixels * 4), w, h) ? 1 : 0;
        if (!made)
            engine_log("Screenshot: the photo library did not take the picture");
    } else {
        engine_log("Screenshot: no engine to take the picture");
    }
    pool_free(rgba);
    pool_free(indexed);
    return made;
}

int write_screenshot_png(const ScreenshotArea& area, int rotation, uint16_t render_flags, ScreenshotResult* result) {
    if (!result || area.m_Zoom > 3)
        return 0;
    // The name is cut to fit: 127 characters at most.
    char file_name[128];
    if (snprintf(file_name, sizeof file_name, "%s.png", result->m_Name) < 0)
        return 0;
    // A path that cannot be built only leaves m_Path empty; the file is still written, through its
    // name and the path index.
    if (!filer_full_path(result->m_Path, sizeof result->m_Path, file_name, SCREENSHOT_FILE_PATH))
        result->m_Path[0] = 0;

    const int32_t w = area.m_Width >> area.m_Zoom;
    const int32_t h = area.m_Height >> area.m_Zoom;
    int64_t strip = h;
    // Halves the strip until it fits the limit: 10000 x 10000 pixels go from 10000 rows through
    // 5000, 2500 and 1250 to 625, which is 6250000 pixels.
    while (strip > 1 && int64_t(w) * strip > SCREENSHOT_STRIP_PIXELS_MAX)
        strip /= 2;
    uint8_t* buffer = pool_alloc(int64_t(w) * strip);
    if (!buffer)
        return 0;

    int written = 0;
    PngWriter writer(file_name, SCREENSHOT_FILE_PATH, w, h, result->m_Name);
    // If Open fails, the result stays 0 and the writer's destructor closes and drops whatever was
    // opened.
    if (writer.Open()) {
        // PngWriter reads 4-byte entries in the order red, green, blue, unused, so PaletteEntry
        // must keep that layout.
        const uint8_t* palette = reinterpret_cast<const uint8_t*>(game_palette);
        for (int32_t row = 0; row < h;) {
            // The last strip takes what is left: 1001 rows in strips of 500 give 500, 500 and 1.
            const int32_t rows = int32_t(strip < h - row ? strip : h - row);
            view_mark_dirty(SCREENSHOT_WORK_VIEW);
            // Rows count output pixels but the target wants screen units, so they are shifted
            // back: row 500 at zoom 1 lies 1000 units below the top.
            game_view_render(target_of(buffer, area, area.m_Top + (row << area.m_Zoom), rows << area.m_Zoom, w),
                             SCREENSHOT_WORK_VIEW, uint32_t(rotation), render_flags);
            writer.WriteRows(buffer, palette, w, rows);
            row += rows;
        }
        // Closed explicitly because the destructor would throw the result away.
        written = writer.Close();
    }
    pool_free(buffer);
    return written;
}

int game_get_screenshot_scale(int large) { return large ? 2 : 1; }

void screenshot_set_whole_park_limit(size_t pixels) { s_WholeParkLimit = pixels; }
