#pragma once
// A drawable 4 x 4 image of one colour in the sprite table's slot, the slot's entry put
// back afterwards: for tests that look at pixels a painter or a preview drew.
#include <cstdint>
#include <cstring>

#include "game/paint/sprite_data.h"

class SolidSpriteImage {
public:
    explicit SolidSpriteImage(uint32_t image, uint8_t colour = 7) : m_Image(image), m_Saved(sprite_table[image]) {
        std::memset(m_Pixels, colour, sizeof m_Pixels);
        SpriteEntry& e = sprite_table[image];
        e = SpriteEntry{};
        e.m_Pixels = m_Pixels;
        e.m_Width = 4;
        e.m_Height = 4;
        e.m_Flags = SPRITE_FLAG_BITMAP;
        e.m_DataSize = sizeof m_Pixels;
    }
    ~SolidSpriteImage() { sprite_table[m_Image] = m_Saved; }
    SolidSpriteImage(const SolidSpriteImage&) = delete;
    SolidSpriteImage& operator=(const SolidSpriteImage&) = delete;

private:
    uint32_t m_Image;
    SpriteEntry m_Saved;
    uint8_t m_Pixels[16];
};
