#pragma once
// The record of a picture made of a few game images (guest items, object previews): what its
// users fill and the sprite preview cache paints.
#include <cstdint>

constexpr int SPRITE_PREVIEW_FRAMES = 4;
constexpr int SPRITE_PREVIEW_IMAGES = 3;  // per frame

struct SpritePreviewRecord {
    uint8_t m_FrameCount;                     // 1 to 4
    uint8_t m_SubFrameCount;                  // added to every image id per animation step; 0 none
    const uint8_t* m_SubFrameSequence;        // sub-frame of each animation step, or null
    int16_t m_Width[SPRITE_PREVIEW_FRAMES];   // per frame, measured
    int16_t m_Height[SPRITE_PREVIEW_FRAMES];  //
    uint8_t m_ImagesPerFrame;                 // 0 to 3
    uint8_t m_TopLeft;                        // the top-left flag of the draws
    uint8_t m_GlassLayer;                     // non-zero: the second image again, translucent
    uint32_t m_Images[SPRITE_PREVIEW_FRAMES][SPRITE_PREVIEW_IMAGES];
    int16_t m_PlacedX[SPRITE_PREVIEW_FRAMES][SPRITE_PREVIEW_IMAGES];  // top-left inside the picture
    int16_t m_PlacedY[SPRITE_PREVIEW_FRAMES][SPRITE_PREVIEW_IMAGES];
    int16_t m_OwnX[SPRITE_PREVIEW_FRAMES][SPRITE_PREVIEW_IMAGES];  // the images' own offsets
    int16_t m_OwnY[SPRITE_PREVIEW_FRAMES][SPRITE_PREVIEW_IMAGES];
    uint8_t m_FixedOrigin;  // non-zero: the picture's top-left is (0, 0); the half-size byte applies
    uint8_t m_IdentityA;    // the owner's identity: the upper half of the cache key
    uint8_t m_IdentityB;
    uint32_t m_IdentityWord;
    uint8_t m_HalfSize;  // with fixed origin: drawn at zoom 1
    // Non-zero: the images' ids carry their own remap colours (as the game draws them); the
    // cache's preset colours are not put in.
    uint8_t m_OwnColours;
};
