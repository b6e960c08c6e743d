#include "game/paint/view_render.h"

#include <cstring>

#include "game/core/sprite.h"

namespace {

GameViewRenderFn s_Render = nullptr;

// No tile painter yet: the whole target shows the background, as a strip past the
// last column does.
int fill_background(DrawingTarget target, uint16_t paint_flags) {
    if (!target.m_Bits || target.m_Zoom > 3)
        return 1;
    const uint8_t colour = (paint_flags & PAINT_FLAG_NO_SPRITES) ? 0 : PAINT_BACKGROUND_COLOUR;
    const int width = target.m_Width >> target.m_Zoom;
    const int height = target.m_Height >> target.m_Zoom;
    uint8_t* row = target.m_Bits;
    for (int y = 0; y < height; ++y, row += target.m_Pitch)
        std::memset(row, colour, size_t(width));
    return 1;
}

}  // namespace

int game_view_render(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags) {
    if (s_Render)
        return s_Render(target, view, rotation, paint_flags);
    return fill_background(target, paint_flags);
}

void paint_world_to_screen(int x, int y, int z, int* sx, int* sy, int rotation) {
    sprite_world_to_screen(x, y, z, rotation, sx, sy);
}

GameViewRenderGuard::GameViewRenderGuard(GameViewRenderFn render) : m_Previous(s_Render) { s_Render = render; }

GameViewRenderGuard::~GameViewRenderGuard() { s_Render = m_Previous; }
