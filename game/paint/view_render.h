#pragma once
// Painting a view into its drawing target.
//
// Until the tile painters are in the game, a render only fills the target with its
// background colour.
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/paint_session.h"

// The colour of the area outside the map.
constexpr uint8_t PAINT_BACKGROUND_COLOUR = 10;

// Paints view `view` (0 to 14) for rotation 0 to 3 into the target; returns 1.
int game_view_render(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags);

// [For tests] Sends every game_view_render to `render` (null: the painter) for the life
// of the guard, then puts the previous one back; guards nest.
using GameViewRenderFn = int (*)(DrawingTarget target, int32_t view, uint32_t rotation, uint16_t paint_flags);
class GameViewRenderGuard {
public:
    explicit GameViewRenderGuard(GameViewRenderFn render);
    ~GameViewRenderGuard();
    GameViewRenderGuard(const GameViewRenderGuard&) = delete;
    GameViewRenderGuard& operator=(const GameViewRenderGuard&) = delete;

private:
    GameViewRenderFn m_Previous;
};
