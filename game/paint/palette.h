#pragma once
// The game's 256-colour palette: base colours plus the cycling ones. Screenshots and
// file previews read it as it is.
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

// Copies the base palette (or the loaded water object's) into the game palette.
void palette_load_base();
