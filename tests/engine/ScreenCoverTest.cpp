// The widgets' opaque cover cut out of a world draw: the pieces left cover every pixel of the
// box no cover holds, each once, and none a cover holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScreenCover.h"

namespace {

struct Open {
    explicit Open(std::vector<ScreenCoverRect> covers, int* asked = nullptr) {
        screen_cover_open([covers, asked](std::vector<ScreenCoverRect>& out) {
            out = covers;
            if (asked != nullptr)
                ++*asked;
        });
    }
    ~Open() { screen_cover_close(); }
};

bool inside(const ScreenCoverRect& r, int x, int y) { return x >= r.m_X0 && x < r.m_X1 && y >= r.m_Y0 && y < r.m_Y1; }

// "" when the pieces hold each pixel of `box` outside `covers` once and nothing else; else the
// first pixel that is wrong.
std::string check(const ScreenCoverRect& box, const std::vector<ScreenCoverRect>& covers, const int32_t (*pieces)[4],
                  int count) {
    for (int y = box.m_Y0 - 2; y < box.m_Y1 + 2; ++y)
        for (int x = box.m_X0 - 2; x < box.m_X1 + 2; ++x) {
            int held = 0;
            for (int i = 0; i < count; ++i)
                held += inside(ScreenCoverRect{pieces[i][0], pieces[i][1], pieces[i][0] + pieces[i][2],
                                               pieces[i][1] + pieces[i][3]},
                               x, y)
                            ? 1
                            : 0;
            bool covered = false;
            for (const ScreenCoverRect& c : covers)
                covered = covered || inside(c, x, y);
            const bool wanted = inside(box, x, y) && !covered;
            if (held > 1 || (held == 1) != wanted)
                return std::to_string(x) + "," + std::to_string(y) + " held " + std::to_string(held);
        }
    return "";
}

}  // namespace

TEST(ScreenCover, PiecesHoldWhatNoCoverHolds) {
    const ScreenCoverRect box{0, 0, 400, 300};
    struct Case {
        const char* what;
        std::vector<ScreenCoverRect> covers;
        int max;
    };
    const Case cases[] = {
        {"a hole in the middle", {{100, 80, 300, 220}}, 48},
        {"over an edge and out of the box", {{-50, 200, 180, 400}}, 48},
        {"a window's cross of two", {{20, 40, 220, 200}, {10, 50, 230, 190}}, 48},
        // Largest first, as they are cut.
        {"windows over windows", {{150, 100, 380, 280}, {20, 40, 220, 200}, {160, 10, 390, 90}, {0, 150, 90, 300}}, 48},
        {"more pieces than allowed: the smallest covers drawn over",
         {{150, 100, 380, 280}, {20, 40, 220, 200}, {160, 10, 390, 90}, {0, 220, 90, 300}},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open open(c.covers);
        int32_t pieces[48][4];
        const int count = screen_cover_pieces(box, pieces, c.max);
        ASSERT_GT(count, 0);
        ASSERT_LE(count, c.max);
        // The covers cut out: the largest ones, as many as the pieces allow.
        int best = -1;
        for (size_t n = c.covers.size(); n > 0 && best < 0; --n) {
            std::vector<ScreenCoverRect> first(c.covers.begin(), c.covers.begin() + long(n));
            if (check(box, first, pieces, count).empty())
                best = int(n);
        }
        EXPECT_GT(best, 0) << check(box, c.covers, pieces, count);
    }
}

TEST(ScreenCover, NoCutWithoutAnOpenCoverOrOneThatReachesTheBox) {
    const ScreenCoverRect box{0, 0, 400, 300};
    int32_t pieces[8][4];
    EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "no pass open";
    {
        Open open({});
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "nothing opaque";
    }
    {
        Open open({{500, 0, 700, 300}});
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "beside the box";
    }
    {
        Open open({{100, 100, 163, 164}});
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "less than 64 x 64 pixels";
    }
    {
        Open open({{-10, -10, 410, 310}});
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), 0) << "the whole box covered";
    }
    screen_cover_set_enabled(false);
    {
        Open open({{100, 80, 300, 220}});
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "switched off";
    }
    screen_cover_set_enabled(true);
    EXPECT_EQ(screen_cover_pieces(box, pieces, 8), -1) << "closed again";
}

TEST(ScreenCover, TheCoverIsAskedForOnceAPassAndOnlyWhenNeeded) {
    const ScreenCoverRect box{0, 0, 400, 300};
    int asked = 0;
    int32_t pieces[8][4];
    { Open open({{100, 80, 300, 220}}, &asked); }
    EXPECT_EQ(asked, 0);
    {
        Open open({{100, 80, 300, 220}}, &asked);
        EXPECT_EQ(screen_cover_pieces(box, pieces, 8), 4);
        EXPECT_EQ(screen_cover_pieces(ScreenCoverRect{0, 0, 200, 300}, pieces, 8), 3);
    }
    EXPECT_EQ(asked, 1);
    // The world's view is on screen for the frame the view started, and that frame only.
    screen_cover_set_world_on_screen(true);
    EXPECT_TRUE(screen_cover_take_world_on_screen());
    EXPECT_FALSE(screen_cover_take_world_on_screen());
}

TEST(ScreenCover, PiecesAskedAgainFollowTheCoverTheBoxAndTheLimit) {
    // Frame after frame the same question, then one thing of it changed at a time: each answer
    // is the one its own cover gives.
    struct Step {
        const char* what;
        ScreenCoverRect box;
        std::vector<ScreenCoverRect> covers;
        int max;
    };
    const ScreenCoverRect box{0, 0, 400, 300};
    const std::vector<ScreenCoverRect> windows = {{150, 100, 380, 280}, {20, 40, 220, 200}};
    const Step steps[] = {
        {"two windows", box, windows, 48},
        {"the same again", box, windows, 48},
        {"one moved", box, {{150, 100, 380, 280}, {30, 40, 230, 200}}, 48},
        {"one closed", box, {{150, 100, 380, 280}}, 48},
        {"one opened", box, {{150, 100, 380, 280}, {20, 40, 220, 200}, {160, 10, 390, 90}}, 48},
        {"a smaller box",
         ScreenCoverRect{0, 0, 300, 200},
         {{150, 100, 380, 280}, {20, 40, 220, 200}, {160, 10, 390, 90}},
         48},
        {"fewer pieces allowed",
         ScreenCoverRect{0, 0, 300, 200},
         {{150, 100, 380, 280}, {20, 40, 220, 200}, {160, 10, 390, 90}},
         6},
        {"the first again", box, windows, 48},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Open open(step.covers);
        int32_t pieces[48][4];
        const int count = screen_cover_pieces(step.box, pieces, step.max);
        ASSERT_GT(count, 0);
        ASSERT_LE(count, step.max);
        // With room for every piece, every cover is cut out; with less, the largest that fit.
        bool held = false;
        for (size_t n = step.covers.size(); n > 0 && !held; --n)
            held = check(step.box, std::vector<ScreenCoverRect>(step.covers.begin(), step.covers.begin() + long(n)),
                         pieces, count)
                       .empty() &&
                   (step.max < 48 || n == step.covers.size());
        EXPECT_TRUE(held) << check(step.box, step.covers, pieces, count);
    }
}
