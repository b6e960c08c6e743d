#include "game/paint/view_render.h"

#include "game/paint/sprite_draw.h"

namespace {

GameViewRenderFn s_Render = nullptr;

// No tile painter yet: the whole target shows the background, as a strip past the
// last column does.
int fill_background(DrawingTarget target, uint16_t paint_flags) {
    if (target.m_Zoom > 3)
        return 1;
    fill_rect(target, (paint_flags & PAINT_FLAG_NO_SPRITES) ? 0 : PAINT_BACKGROUND_COLOUR);
    return 1;
}

}  // namespace

int game_view_render(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags) {
    if (s_Render)
        return s_Render(target, view, rotation, paint_flags);
    return fill_background(target, paint_flags);
}

GameViewRenderGuard::GameViewRenderGuard(GameViewRenderFn render) : m_Previous(s_Render) { s_Render = render; }

GameViewRenderGuard::~GameViewRenderGuard() { s_Render = m_Previous; }
