#include "game/paint/palette.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_tick.h"
#include "game/paint/default_palette.h"
#include "game/paint/sprite_draw.h"

PaletteEntry game_palette[PALETTE_ENTRY_COUNT];
PaletteEntry display_palette[PALETTE_ENTRY_COUNT];
uint8_t& lightning_flash_state = g_LightningFlag;

namespace {

bool s_HasWater;
PaletteWaterImages s_Water;

// Tint words by gloom level 0 to 3: a colour map over the whole palette.
constexpr uint32_t GLOOM_TINTS[4] = {0, 0x2000034, 0x2000035, 0x2000032};

// Colours a palette image can give: within its width and its data.
int colour_count(const SpriteEntry& e) {
    const size_t in_data = sprite_data_bytes_from(e) / 3;
    const int width = e.m_Width > 0 ? e.m_Width : 0;
    return size_t(width) < in_data ? width : int(in_data);
}

const SpriteEntry* palette_image(uint32_t index) { return index < SPRITE_TABLE_COUNT ? &sprite_table[index] : nullptr; }

// The water object's image, or the sprite file's when the object's holds no colour (its
// images gone from the table since it was loaded).
uint32_t water_image(uint32_t object_image, uint32_t file_image) {
    const SpriteEntry* e = s_HasWater ? palette_image(object_image) : nullptr;
    return e && colour_count(*e) > 0 ? object_image : file_image;
}

uint32_t base_palette_image() { return water_image(s_Water.m_Palette, SPRITE_BASE_PALETTE); }

// Colour j (blue, green, red) of a palette image into a palette entry; nothing when the
// image has no colour j.
void set_from_colour(PaletteEntry& entry, const SpriteEntry* image, int j) {
    if (!image || j < 0 || j >= colour_count(*image))
        return;
    const uint8_t* p = image->m_Pixels + size_t(j) * 3;
    entry.m_Red = p[2];
    entry.m_Green = p[1];
    entry.m_Blue = p[0];
}

// Colour (phase + step k) mod period of `image` into `count` entries from `first`.
void cycle(uint32_t image, int first, int count, uint32_t phase, int step, int period) {
    const SpriteEntry* e = palette_image(image);
    for (int k = 0; k < count; ++k)
        set_from_colour(game_palette[first + k], e, int((phase + uint32_t(step * k)) % uint32_t(period)));
}

}  // namespace

void palette_set_water_images(const PaletteWaterImages* images) {
    s_HasWater = images != nullptr;
    if (images)
        s_Water = *images;
}

void palette_set_default() {
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i) {
        const DefaultPaletteColour& c = PALETTE_DEFAULT[size_t(i)];
        game_palette[i] = PaletteEntry{c.m_Red, c.m_Green, c.m_Blue, 255};
    }
}

void palette_load_base() {
    const SpriteEntry* e = palette_image(base_palette_image());
    if (!e)
        return;
    const int count = colour_count(*e);
    for (int i = 0; i < count; ++i) {
        const int index = e->m_XOffset + i;
        if (index >= 0 && index < PALETTE_ENTRY_COUNT)
            set_from_colour(game_palette[index], e, i);
    }
}

void palette_update() {
    if (lightning_flash_state == LIGHTNING_FLASH_REQUESTED) {
        std::memcpy(display_palette, game_palette, sizeof(display_palette));
        const SpriteEntry* e = palette_image(base_palette_image());
        const int count = e ? colour_count(*e) : 0;
        for (int i = 0; i < count; ++i) {
            const int index = e->m_XOffset + i;
            if (index < 0 || index >= PALETTE_ENTRY_COUNT)
                continue;
            const uint8_t* p = e->m_Pixels + size_t(i) * 3;
            display_palette[index].m_Red = uint8_t((p[2] >> 1) + 127);
            display_palette[index].m_Green = uint8_t((p[1] >> 1) + 127);
            display_palette[index].m_Blue = uint8_t((p[0] >> 1) + 127);
        }
        lightning_flash_state = LIGHTNING_FLASH_SHOWN;
        return;
    }
    if (lightning_flash_state == LIGHTNING_FLASH_SHOWN) {
        palette_load_base();
        lightning_flash_state = LIGHTNING_FLASH_IDLE;
    }

    // A gloom level past the table (a damaged park) is no tint.
    const uint8_t gloom = g_GameState.m_Park.m_Climate.m_CurrentGloom;
    const uint32_t tint = gloom < 4 ? GLOOM_TINTS[gloom] : 0;
    const uint32_t variant = tint == 0 ? 0 : tint == 0x2000034 ? 2 : 1;

    const uint32_t t = palette_clock;
    const uint32_t p1 = ((((~t) >> 1) & 511) * 15) >> 9;
    const uint32_t p2 = 2 - ((((t * 960) & 0xFFC0) * 3) >> 16);
    const uint32_t water_1 = water_image(s_Water.m_Cycle1, SPRITE_WATER_CYCLE_1);
    const uint32_t water_2 = water_image(s_Water.m_Cycle2, SPRITE_WATER_CYCLE_2);
    cycle(water_1 + variant, 230, 5, p1, 3, 15);
    cycle(water_2 + variant, 235, 5, p1, 3, 15);
    cycle(SPRITE_LIGHT_CYCLE + variant, 243, 4, p2, 1, 3);

    const uint8_t* map = tint ? colour_map_data(tint & 0xFF) : nullptr;
    if (!map) {
        std::memcpy(display_palette, game_palette, sizeof(display_palette));
        return;
    }
    for (int i = 0; i < PALETTE_ENTRY_COUNT; ++i)
        display_palette[i] = game_palette[map[i]];
}
