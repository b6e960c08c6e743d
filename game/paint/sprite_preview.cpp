/*
 * Measures preview pictures from the sprite table and turns a sprite group into such a picture.
 * The group conversion fills a cleared record with counts, images and identity, then hands it to
 * the measuring, which reads those fields and writes sizes and placements back. Painting later
 * relies on both results.
 */
#include "game/paint/sprite_preview.h"

#include <algorithm>

#include "game/paint/image_id.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_group.h"

void sprite_group_compute_bounds(SpritePreviewRecord& record, int keep) {
    const int frames = std::min<int>(record.m_FrameCount, SPRITE_PREVIEW_FRAMES);
    const int images = std::min<int>(record.m_ImagesPerFrame, SPRITE_PREVIEW_IMAGES);
    for (int f = 0; f < frames; ++f) {
        if (images == 0) {
            record.m_Width[f] = 2;
            record.m_Height[f] = 2;
            continue;
        }
        int16_t left = 32767;
        int16_t top = 32767;
        int16_t right = -32767;
        int16_t bottom = -32767;
        for (int i = 0; i < images; ++i) {
            const uint32_t index = image_id_index(record.m_Images[f][i]);
            // An index past the table stands for a default entry, which still takes part in the
            // box.
            const SpriteEntry e = index < SPRITE_TABLE_COUNT ? sprite_table[index] : SpriteEntry{};
            right = std::max(right, int16_t(e.m_XOffset + e.m_Width));
            bottom = std::max(bottom, int16_t(e.m_YOffset + e.m_Height));
            left = std::min(left, e.m_XOffset);
            top = std::min(top, e.m_YOffset);
        }
        // With a fixed origin the box starts at 0 instead of the leftmost image. One image at
        // offset -5 with width 20 is then 15 wide and placed at -5, otherwise 20 wide and placed
        // at 0.
        if (record.m_FixedOrigin) {
            left = 0;
            top = 0;
        }
        for (int i = 0; i < images; ++i) {
            const uint32_t index = image_id_index(record.m_Images[f][i]);
            const SpriteEntry e = index < SPRITE_TABLE_COUNT ? sprite_table[index] : SpriteEntry{};
            // With `keep` the caller's placements stay as they are; the size and the images' own
            // offsets are still refreshed.
            if (!keep) {
                record.m_PlacedX[f][i] = int16_t(e.m_XOffset - left);
                record.m_PlacedY[f][i] = int16_t(e.m_YOffset - top);
            }
            record.m_OwnX[f][i] = e.m_XOffset;
            record.m_OwnY[f][i] = e.m_YOffset;
        }
        record.m_Width[f] = int16_t(right - left);
        record.m_Height[f] = int16_t(bottom - top);
    }
}

void sprite_preview_from_group(const SpriteGroup& group, uint8_t identityA, uint8_t identityB,
                               SpritePreviewRecord* out) {
    if (out == nullptr)
        return;
    *out = SpritePreviewRecord{};
    out->m_FrameCount = 1;
    const int count = std::min<int>(group.m_Count, SPRITE_PREVIEW_IMAGES);
    out->m_ImagesPerFrame = uint8_t(count);
    for (int i = 0; i < count; ++i)
        out->m_Images[0][i] = group.m_Images[i];
    out->m_IdentityA = identityA;
    out->m_IdentityB = identityB;
    // Without images there is no first id to take, so the word is 0.
    out->m_IdentityWord = count > 0 ? group.m_Images[0] : 0;
    // The placements below already hold the images' own offsets: drawn by their top-left
    // corners, or the offsets would count twice and push the picture out of its box.
    out->m_TopLeft = 1;
    sprite_group_compute_bounds(*out, 0);
}
