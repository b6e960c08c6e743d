/*
 * Paints a single person record through paint_peep and checks the image numbers and the number of
 * calls that reach a logged session. SetUp fills a zeroed record, a test changes the fields it is
 * about, and Paint opens a session, paints and hands back the recorded calls. The record lives in
 * the fixture, so changes made between two Paint calls carry over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/sprite_types.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_paint.h"
#include "game/peeps/peep_record.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/paint/PaintCallLog.h"

namespace {

constexpr int Z = 96;
// Shirt colour 5 goes in at bit 19 and trousers colour 12 at bit 24, the values SetUp stores, so
// the two places change together.
constexpr uint32_t PERSON_COLOURS = (5u << 19) | (12u << 24) | 0xA0000000u;

class PeepPaint : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&m_Sprite, 0, sizeof(m_Sprite));
        m_Peep = peep_of(&m_Sprite);
        m_Peep->m_Kind = SPRITE_KIND_PERSON;
        m_Peep->m_ShirtColour = 5;
        m_Peep->m_TrousersColour = 12;
        m_Peep->m_Action = 255;
    }
    std::vector<PaintCall> Paint(int direction, int zoom = 0, uint16_t flags = 0) {
        scenery_test_paint_session(m_Target, 0, 0, 0, zoom);
        g_PaintSession.m_PaintFlags = flags;
        PaintCallLog log;
        paint_peep(&m_Sprite, Z, direction);
        return log.Calls();
    }

    SpriteRecord m_Sprite;
    Peep* m_Peep = nullptr;
    DrawingTarget m_Target{};
};

}  // namespace

TEST_F(PeepPaint, WalkingImageByDirectionAndFrame) {
    m_Peep->m_SpriteSet = 0;
    m_Peep->m_AnimGroup = 0;
    m_Peep->m_AnimFrame = 3;
    const std::vector<PaintCall> calls = Paint(16);
    ASSERT_EQ(calls.size(), 1u);
    // The image steps by one for every 8 of direction and by four for every frame: 16 / 8 = 2 and
    // 3 * 4 = 12.
    const uint32_t first = peep_animation_group(0, 0).m_FirstImage;
    EXPECT_EQ(calls[0], (PaintCall{(first + 2 + 12) | PERSON_COLOURS, Z, 1, 1, 12, 0, 0, Z + 3}));
}

TEST_F(PeepPaint, IdleUsesFrameZeroOfThePendingGroup) {
    m_Peep->m_SpriteSet = 0;
    m_Peep->m_Action = 254;
    m_Peep->m_AnimGroup = 0;
    m_Peep->m_PendingAnim = 2;
    m_Peep->m_AnimFrame = 5;
    const std::vector<PaintCall> calls = Paint(8);
    ASSERT_EQ(calls.size(), 1u);
    // Direction 8 adds 1; frame 5 would have added 20 but does not count here.
    EXPECT_EQ(calls[0].m_Image, (peep_animation_group(0, 2).m_FirstImage + 1) | PERSON_COLOURS);
}

TEST_F(PeepPaint, CarriedItemsAddOneLayer) {
    struct Case {
        int m_Set;
        uint8_t* m_Colour;
        size_t m_Calls;
    };
    const Case cases[] = {
        {30, &m_Peep->m_HatColour, 2},
        {19, &m_Peep->m_BalloonColour, 2},
        {21, &m_Peep->m_UmbrellaColour, 2},
        {0, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Set);
        m_Peep->m_SpriteSet = uint8_t(c.m_Set);
        m_Peep->m_AnimGroup = 0;
        m_Peep->m_AnimFrame = 1;
        // Colours from earlier cases stay in the record, so set 0 is painted with all three at 20
        // and still gives one call: the set decides on the layer, not the colour.
        if (c.m_Colour)
            *c.m_Colour = 20;
        const std::vector<PaintCall> calls = Paint(24);
        ASSERT_EQ(calls.size(), c.m_Calls);
        if (c.m_Calls == 2) {
            // The low 19 bits hold the image number, without the colours above them; the item's
            // image lies 32 past the person's.
            const uint32_t person = calls[0].m_Image & 0x7FFFF;
            EXPECT_EQ(calls[1].m_Image, (person + 32) | (20u << 19) | 0x20000000u);
            EXPECT_EQ(calls[1].m_BoxZ, calls[0].m_BoxZ);
        }
    }
}

TEST_F(PeepPaint, NothingBeyondZoomTwoOrWhenPeopleAreHidden) {
    EXPECT_EQ(Paint(0, 2).size(), 1u);
    EXPECT_TRUE(Paint(0, 3).empty());
    EXPECT_TRUE(Paint(0, 0, PAINT_FLAG_HIDE_PEOPLE).empty());
    // Sets and groups from a park file are checked before they index.
    m_Peep->m_SpriteSet = PEEP_SPRITE_SET_COUNT;
    EXPECT_TRUE(Paint(0).empty());
    // The set is valid again, so only the group can be what stops the next paint.
    m_Peep->m_SpriteSet = 0;
    m_Peep->m_AnimGroup = PEEP_ANIM_GROUP_COUNT;
    EXPECT_TRUE(Paint(0).empty());
}
