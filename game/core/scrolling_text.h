#pragma once
// Scrolling text images of signs, banners, walls, large scenery and entrances: a 64 x 40
// image (with a 32 x 20 half-size version) into which a text is stamped column by column
// along one of 38 scroll paths. 32 images are cached and remade only when what they show
// changes.
#include <cstdint>

constexpr int SCROLLING_TEXT_SLOT_COUNT = 32;
constexpr int SCROLLING_TEXT_WIDTH = 64;
constexpr int SCROLLING_TEXT_HEIGHT = 40;
constexpr int SCROLLING_TEXT_MARGIN = 64;              // one row above the image
constexpr uint32_t SCROLLING_TEXT_SPRITE_HALF = 1542;  // + slot: the 32 x 20 image
constexpr uint32_t SCROLLING_TEXT_SPRITE = 1574;       // + slot: the 64 x 40 image
constexpr uint32_t SCROLLING_TEXT_SPRITE_NONE = 1606;  // nothing to draw
constexpr uint16_t SCROLLING_TEXT_EMPTY = 0xFFFF;

constexpr int SCROLL_PATH_COUNT = 38;
// A path entry: the pixel offset x + 64 y of a column's top (negative: into the margin),
// or one of these.
constexpr uint16_t SCROLL_PATH_SKIP = 0xFFFE;
constexpr uint16_t SCROLL_PATH_END = 0xFFFF;
constexpr int16_t SCROLL_PATH_HALF_STEP = int16_t(0x8000);  // mode: the half-step glyphs
struct ScrollPathEntry {
    uint16_t m_Target;
    int16_t m_Mode;
};
static_assert(sizeof(ScrollPathEntry) == 4);
constexpr int SCROLL_PATH_MAX_ENTRIES = 63;  // 62 columns and the end

struct ScrollingTextSlot {
    uint16_t m_StringId;  // SCROLLING_TEXT_EMPTY: free
    uint16_t m_Position;
    uint16_t m_Path;
    uint32_t m_Arg0;  // the first two words of the shared argument block
    uint32_t m_Arg1;
    uint32_t m_Stamp;  // the slot counter when made; 0 never
    // The margin that absorbs the top rows of columns drawn above the image, then the
    // image: one palette index per pixel, rows of 64.
    uint8_t m_Canvas[SCROLLING_TEXT_MARGIN + SCROLLING_TEXT_WIDTH * SCROLLING_TEXT_HEIGHT];
    uint8_t m_Half[(SCROLLING_TEXT_WIDTH / 2) * (SCROLLING_TEXT_HEIGHT / 2)];

    uint8_t* Image() { return m_Canvas + SCROLLING_TEXT_MARGIN; }
    const uint8_t* Image() const { return m_Canvas + SCROLLING_TEXT_MARGIN; }
};

extern ScrollingTextSlot g_ScrollingTextSlots[SCROLLING_TEXT_SLOT_COUNT];
extern uint32_t g_ScrollingTextCounter;

// Path n (0 to 37), ended by SCROLL_PATH_END; null for other numbers.
const ScrollPathEntry* scroll_path(int n);

// Empties the 32 slots and enters their two images in the sprite table (font set-up).
void scrolling_text_init_slots();

// The sprite of the image showing `text` (formatted, font 2) for string `string_id` with
// the shared argument block's first two words and colour (byte 7), scrolled `position`
// columns, along path `path`: 1574 to 1605, or 1606 when the target being painted is
// zoomed out past level 1 or the path does not exist.
uint32_t scrolling_text_image(const char* text, uint16_t string_id, uint16_t position, uint16_t path);

// Empties all 32 slots (the upper-case option changed).
void scrolling_text_invalidate_all();
