#pragma once
// A few images drawn together as one picture (selector items, the land style lists,
// button images), and the screen box they cover together.
#include <cstdint>

constexpr int SPRITE_GROUP_IMAGE_MAX = 4;

struct SpriteGroup {
    uint8_t m_Count;  // images in use, at most SPRITE_GROUP_IMAGE_MAX
    uint32_t m_Images[SPRITE_GROUP_IMAGE_MAX];
    int16_t m_OffsetX[SPRITE_GROUP_IMAGE_MAX];
    int16_t m_OffsetY[SPRITE_GROUP_IMAGE_MAX];
    uint8_t m_Colours[3];  // remap colours
    // The box of all images from the group's origin (written by sprite_group_compute_bounds).
    int16_t m_Left;
    int16_t m_Top;
    int16_t m_Width;
    int16_t m_Height;
};

// Sets the box of each of `count` groups from its images' entries in the sprite table;
// a group without images gets an empty box.
void sprite_group_compute_bounds(SpriteGroup* groups, int count);
