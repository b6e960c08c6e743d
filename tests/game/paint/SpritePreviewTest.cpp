/*
 * Checks the box that sprite_group_compute_bounds works out for each frame of a preview record.
 * Two images with known sizes and offsets are loaded, so the expected widths, heights and
 * placements follow by hand from the union of their rectangles.
 */
#include "game/paint/sprite_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/paint/image_id.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

constexpr uint32_t IMG_A = 20600;  // 10 x 6, offsets (-5, -4)
constexpr uint32_t IMG_B = 20601;  // 4 x 20, offsets (3, -12)

struct SpritePreview : SpriteTableTest {
    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_A, 1, 10, 6, -5, -4);
        sprite_data_add_numbered_boxes(w, IMG_B, 1, 4, 20, 3, -12);
        LoadTable(w);
    }
};

}  // namespace

TEST_F(SpritePreview, BoundsCoverEveryImageOfAFrame) {
    SpritePreviewRecord r{};
    r.m_FrameCount = 2;
    r.m_ImagesPerFrame = 2;
    // The flag in the image id must not disturb the lookup of the image's size and offsets.
    r.m_Images[0][0] = IMG_A | IMAGE_ID_COLOUR_MAP;
    r.m_Images[0][1] = IMG_B;
    r.m_Images[1][0] = IMG_A;
    r.m_Images[1][1] = IMG_A;
    sprite_group_compute_bounds(r, 0);
    // Frame 0: x -5 to 7, y -12 to 8.
    EXPECT_EQ((std::vector<int>{r.m_Width[0], r.m_Height[0], r.m_Width[1], r.m_Height[1]}),
              (std::vector<int>{12, 20, 10, 6}));
    // Placements are offsets from the box's top left (-5, -12): IMG_A lands at (0, 8) and IMG_B at
    // (8, 0).
    EXPECT_EQ((std::vector<int>{r.m_PlacedX[0][0], r.m_PlacedY[0][0], r.m_PlacedX[0][1], r.m_PlacedY[0][1]}),
              (std::vector<int>{0, 8, 8, 0}));
    EXPECT_EQ((std::vector<int>{r.m_OwnX[0][1], r.m_OwnY[0][1]}), (std::vector<int>{3, -12}));

    // Keep leaves the placements; a fixed origin measures from (0, 0).
    r.m_PlacedX[0][0] = 77;
    r.m_FixedOrigin = 1;
    // Now only the extent right of and below (0, 0) counts: IMG_B ends at 3 + 4 = 7 and -12 + 20 =
    // 8. The altered placement of 77 does not widen the box.
    sprite_group_compute_bounds(r, 1);
    EXPECT_EQ(r.m_PlacedX[0][0], 77);
    EXPECT_EQ((std::vector<int>{r.m_Width[0], r.m_Height[0]}), (std::vector<int>{7, 8}));

    SpritePreviewRecord empty{};
    // With no images per frame the box still comes out as 2 x 2, not zero.
    empty.m_FrameCount = 1;
    sprite_group_compute_bounds(empty, 0);
    EXPECT_EQ((std::vector<int>{empty.m_Width[0], empty.m_Height[0]}), (std::vector<int>{2, 2}));
}
