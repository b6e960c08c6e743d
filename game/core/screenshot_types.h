#pragma once
// The screenshot's area, sizes and result, as the screenshot screen asks for and reads them.
#include <cstddef>
#include <cstdint>

// The area asked for, in screen units at zoom 0.
struct ScreenshotArea {
    int16_t m_Left;
    int16_t m_Top;
    uint16_t m_Width;
    uint16_t m_Height;
    uint16_t m_Zoom;  // 0 to 3
};

enum : int32_t {
    SCREENSHOT_KIND_FAILED = -1,
    SCREENSHOT_KIND_FILE = 0,     // the whole park as a file
    SCREENSHOT_KIND_PICTURE = 1,  // a picture for the photo library
};

struct ScreenshotResult {
    int32_t m_Result;  // 1 when the picture was made
    int32_t m_Kind;    // SCREENSHOT_KIND_*
    char m_Name[256];
    char m_Path[512];  // the file's full path (whole park only)
};

// Size codes of take_screenshot.
enum : int {
    SCREENSHOT_SIZE_WHOLE_PARK = 0,
    SCREENSHOT_SIZE_VIEW = 1,
    SCREENSHOT_SIZE_DOUBLE = 2,  // twice the area around the same centre
    SCREENSHOT_SIZE_TRIPLE = 3,
};

constexpr int SCREENSHOT_WORK_VIEW = 1;
// A strip of the whole-park file holds at most this many pixels.
constexpr int64_t SCREENSHOT_STRIP_PIXELS_MAX = 0x800000;
constexpr int SCREENSHOT_FILE_PATH = 1;  // the documents search path
// The whole-park file holds at most this many pixels; a larger park is refused before anything
// is rendered.
constexpr size_t SCREENSHOT_WHOLE_PARK_PIXELS_MAX = size_t(1) << 28;
// "EntireParkScreenshot" then " (2)" up to this: the file never replaces an older one.
constexpr int SCREENSHOT_NAME_NUMBER_MAX = 99;
