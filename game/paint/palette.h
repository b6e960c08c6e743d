#pragma once
// The game's two 256-colour palettes and their animation. `game_palette` holds the base
// colours and the cycling water and light colours; `display_palette` is derived from it
// every frame with the weather tint and the lightning flash. Screenshots, file previews
// and the park map read `game_palette`; views of flags 0 show `display_palette`.
#include <cstdint>

struct PaletteEntry {
    uint8_t m_Red;
    uint8_t m_Green;
    uint8_t m_Blue;
    uint8_t m_Alpha;
};
static_assert(sizeof(PaletteEntry) == 4);

constexpr int PALETTE_ENTRY_COUNT = 256;

extern PaletteEntry game_palette[PALETTE_ENTRY_COUNT];
extern PaletteEntry display_palette[PALETTE_ENTRY_COUNT];

// 0 idle, 1 flash requested (thunder sets it: game/core/game_audio.h), 2 flash shown.
enum : uint8_t {
    LIGHTNING_FLASH_IDLE = 0,
    LIGHTNING_FLASH_REQUESTED = 1,
    LIGHTNING_FLASH_SHOWN = 2,
};
// The thunder code's lightning flag, under the name the palette code gives it.
extern uint8_t& lightning_flash_state;

// The images of the loaded water object: its palette and its two cycles (three weather
// variants each). The water object's loader sets them (null when it unloads) and then
// calls palette_load_base.
struct PaletteWaterImages {
    uint32_t m_Palette;
    uint32_t m_Cycle1;
    uint32_t m_Cycle2;
};
void palette_set_water_images(const PaletteWaterImages* images);

// Copies the built-in default palette (game/paint/default_palette.h) into game_palette,
// alpha 255 (start-up step 0).
void palette_set_default();

// Copies the base palette image (the water object's, else image 1532) into game_palette:
// its colours from palette index x offset, only those inside its data and inside 0-255.
void palette_load_base();

// One frame of the lightning flash and the palette cycling (from palette_clock), then
// display_palette from game_palette with the weather tint.
void palette_update();
