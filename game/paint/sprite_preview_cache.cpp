// Least body of the preview cache: its state without atlases or painting.
#include "game/paint/sprite_preview_cache.h"

void SpritePreviewCache::Reset() { ++m_Counts.m_Resets; }

void SpritePreviewCache::BeginFrame() {
    ++m_Counts.m_Frames;
    m_PaletteChanged = true;
    m_BackgroundKnown = false;
}

void SpritePreviewCache::ReleaseTextures() { ++m_Counts.m_TextureReleases; }

void SpritePreviewCache::MarkPaletteDirty() {
    m_PaletteChanged = true;
    m_BackgroundKnown = false;
}

void SpritePreviewCache::SetPalette(const uint8_t* palette) {
    if (!palette)
        return;
    m_Background = uint32_t(palette[0]) | uint32_t(palette[1]) << 8 | uint32_t(palette[2]) << 16 | 0xFF000000u;
    m_BackgroundKnown = true;
    m_Alpha = 255;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetBackgroundColour(uint32_t rgba) {
    if (m_BackgroundKnown && rgba == m_Background)
        return;
    m_Background = rgba;
    m_BackgroundKnown = true;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetAlpha(uint8_t alpha) {
    if (alpha == m_Alpha)
        return;
    m_Alpha = alpha;
    m_PaletteChanged = true;
}

void SpritePreviewCache::SetRemapColour(int index, uint8_t colour) {
    if (index >= 0 && index < 3)
        m_RemapColours[index] = colour & 31;
}

void SpritePreviewCache::SetRemapColours(uint8_t colour0, uint8_t colour1, uint8_t colour2) {
    m_RemapColours[0] = colour0 & 31;
    m_RemapColours[1] = colour1 & 31;
    m_RemapColours[2] = colour2 & 31;
}

void SpritePreviewCache::Draw(const void*, int, int, float, float, float, float) { ++m_Counts.m_Draws; }
