/*
 * Pins down the scalar, vector and matrix helpers with small values worked out by hand. A matrix
 * is twelve floats: three rows of three for the x, y and z axes, then the translation in entries 9
 * to 11. Points are row vectors, so x' = x * m[0] + y * m[3] + z * m[6] + m[9], and in a product
 * the left matrix acts first. Degenerate input is expected to give a defined result and a log
 * line, which LogCapture counts.
 */
#include "engine/Mth.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/support/LogCapture.h"

namespace {

constexpr float EPS = 1e-5f;
constexpr float HALF_PI = 1.57079632679f;

// Entries are stored in list order with no bounds check, so a caller must pass exactly twelve
// values.
MthMatrix make(std::initializer_list<float> values) {
    MthMatrix m;
    int i = 0;
    for (float v : values)
        m.m[i++] = v;
    return m;
}

// The tolerance absorbs rounding such as cos(HALF_PI), which is tiny but not exactly zero in
// float.
void expect_matrix(const MthMatrix& got, const MthMatrix& want) {
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(got.m[i], want.m[i], EPS) << "entry " << i;
}

}  // namespace

// The argument is changed in place. Zero stays zero and negatives become 1. Above 2^30 the result
// stays at 2^30, because the next power, 2^31, does not fit in an int.
TEST(MthScalar, NextPowerOfTwo) {
    struct Case {
        int in, out;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 2},
        {3, 4},
        {5, 8},
        {8, 8},
        {9, 16},
        {-3, 1},
        {INT_MIN, 1},
        {1000, 1024},
        {1 << 30, 1 << 30},
        {(1 << 30) + 1, 1 << 30},
        {INT_MAX, 1 << 30},
        {(1 << 29) + 1, 1 << 30},
    };
    for (const Case& c : cases) {
        int v = c.in;
        mth_next_power_of_two(v);
        EXPECT_EQ(v, c.out) << "input " << c.in;
    }
}

TEST(MthScalar, RoundIsHalfAwayFromZero) {
    EXPECT_EQ(mth_round(2.5f), 3.0f);
    EXPECT_EQ(mth_round(-2.5f), -3.0f);
    EXPECT_EQ(mth_round(2.49f), 2.0f);
    EXPECT_EQ(mth_max(-1.0f, -2.0f), -1.0f);
    EXPECT_NEAR(mth_fmod(7.5f, 2.0f), 1.5f, EPS);
    EXPECT_NEAR(mth_atan2(1.0f, 0.0f), HALF_PI, EPS);
}

TEST(MthVector, NormalizeAndDistances) {
    MthVector2 v{3.0f, 4.0f};
    EXPECT_EQ(MthVector2_LengthSq(v), 25.0f);
    EXPECT_EQ(MthVector2_Length(v), 5.0f);
    MthVector2_Normalize(v);
    EXPECT_NEAR(v.x, 0.6f, EPS);
    EXPECT_NEAR(v.y, 0.8f, EPS);
    MthVector2 n = MthVector2_Negate(MthVector2{1.0f, -2.0f});
    EXPECT_EQ(n.x, -1.0f);
    EXPECT_EQ(n.y, 2.0f);
    EXPECT_EQ(MthVector2_DistanceSq(MthVector2{1, 1}, MthVector2{4, 5}), 25.0f);
    EXPECT_EQ(MthVector2_Distance(MthVector2{1, 1}, MthVector2{4, 5}), 5.0f);

    MthVector3 dir;
    MthVector3_Direction(MthVector3{1, 1, 1}, MthVector3{1, 3, 1}, dir);
    EXPECT_NEAR(dir.x, 0.0f, EPS);
    EXPECT_NEAR(dir.y, 1.0f, EPS);
    EXPECT_NEAR(dir.z, 0.0f, EPS);
    EXPECT_NEAR(MthVector3_Distance(MthVector3{0, 0, 0}, MthVector3{2, 3, 6}), 7.0f, EPS);
}

TEST(MthVector, NormalizeOfZeroLeavesTheVectorAndLogs) {
    LogCapture capture;
    MthVector2 v2{0.0f, 0.0f};
    MthVector2_Normalize(v2);
    EXPECT_EQ(v2.x, 0.0f);
    EXPECT_EQ(v2.y, 0.0f);
    EXPECT_EQ(capture.Count("MthVector2_Normalize: Divide by zero!"), 1);
    // The nonzero start values prove that the output is really written: two equal points give a
    // zero vector, not the old contents. The logged name is that of the normalize step, through
    // which the direction goes.
    MthVector3 dir{5, 5, 5};
    MthVector3_Direction(MthVector3{1, 2, 3}, MthVector3{1, 2, 3}, dir);
    EXPECT_EQ(dir.x, 0.0f);
    EXPECT_EQ(dir.y, 0.0f);
    EXPECT_EQ(dir.z, 0.0f);
    EXPECT_EQ(capture.Count("MthVector3_Normalize: Divide by zero!"), 1);
}

TEST(MthMatrixOps, MultiplyAppliesAFirst) {
    // a: scale 2 in x, 3 in y, 1 in z, translate (1, 2, 3);
    // b: rotate +90 degrees about z, translate (10, 0, 0).
    MthMatrix a = make({2, 0, 0, 0, 3, 0, 0, 0, 1, 1, 2, 3});
    MthMatrix b;
    MthMatrix_RotationZ(b, HALF_PI);
    MthMatrix_SetTranslationXYZ(b, 10, 0, 0);
    MthMatrix out;
    MthMatrix_Multiply(out, a, b);
    // Rows of a through b's rotation (x -> y, y -> -x), translation (1,2,3) -> (-2,1,3) + (10,0,0).
    expect_matrix(out, make({0, 2, 0, -3, 0, 0, 0, 0, 1, 8, 1, 3}));

    // The product equals applying a, then b, to a point.
    MthVector3 p{1.5f, -2.0f, 4.0f}, q = p;
    MthMatrix_TransformPoint3(out, p);
    MthMatrix_TransformPoint3(a, q);
    MthMatrix_TransformPoint3(b, q);
    EXPECT_NEAR(p.x, q.x, EPS);
    EXPECT_NEAR(p.y, q.y, EPS);
    EXPECT_NEAR(p.z, q.z, EPS);

    // A general case, by hand.
    MthMatrix g = make({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1});
    MthMatrix h = make({1, 0, 2, 0, 1, 0, 3, 0, 1, 5, 6, 7});
    MthMatrix_Multiply(out, g, h);
    expect_matrix(out, make({10, 2, 5, 22, 5, 14, 34, 8, 23, 9, 7, 10}));

    // Aliasing the output with an input still gives the product.
    MthMatrix_Multiply(g, g, h);
    expect_matrix(g, out);
}

TEST(MthMatrixOps, ToMatrix44IsColumnMajor) {
    MthMatrix m = make({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    float out[16];
    MthMatrix_ToMatrix44(m, out);
    // Each group of three gains a fourth value, 0 for the axes and 1 for the translation, which
    // lands in entries 12 to 14.
    const float want[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[i], want[i]) << i;
}

TEST(MthMatrixOps, OrthoMapsTheScreenToClipSpace) {
    MthMatrix m;
    MthMatrix_Ortho(m, 0, 640, 0, 480, -1, 1);
    struct Case {
        // x maps as 2 * x / 640 - 1, so 160 gives -0.5.
        MthVector2 in, out;
    } cases[] = {{{640, 480}, {1, 1}}, {{0, 0}, {-1, -1}}, {{320, 240}, {0, 0}}, {{160, 480}, {-0.5f, 1}}};
    for (const Case& c : cases) {
        MthVector2 p = c.in;
        MthMatrix_TransformPoint2(m, p);
        EXPECT_NEAR(p.x, c.out.x, EPS);
        EXPECT_NEAR(p.y, c.out.y, EPS);
    }
    // Depth is flipped: the z scale is -2 / (1 - (-1)) = -1, and the symmetric range leaves no z
    // offset.
    EXPECT_NEAR(m.m[8], -1.0f, EPS);
    EXPECT_NEAR(m.m[11], 0.0f, EPS);

    LogCapture capture;
    MthMatrix_Ortho(m, 5, 5, 0, 480, -1, 1);  // empty extent: identity, not infinities
    MthMatrix id;
    MthMatrix_Identity(id);
    expect_matrix(m, id);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(MthMatrixOps, TransformPoints) {
    MthMatrix m = make({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // With z taken as 0, the third row contributes nothing: x is 2 + 12 + 10 = 24.
    MthVector2 p2{2, 3};
    MthMatrix_TransformPoint2(m, p2);  // z = 0
    EXPECT_EQ(p2.x, 1 * 2 + 4 * 3 + 10.0f);
    EXPECT_EQ(p2.y, 2 * 2 + 5 * 3 + 11.0f);
    MthVector3 p3{2, 3, 4};
    MthMatrix_TransformPoint3(m, p3);
    EXPECT_EQ(p3.x, 2 + 12 + 28 + 10.0f);
    EXPECT_EQ(p3.y, 4 + 15 + 32 + 11.0f);
    EXPECT_EQ(p3.z, 6 + 18 + 36 + 12.0f);
}

TEST(MthMatrixOps, RotationScaleAndTranslation) {
    // The nines show which entries a call overwrites: setting the rotation replaces the 3 x 3 part
    // alone, while building one also clears the translation.
    MthMatrix m = make({9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3});
    MthMatrix_SetRotationZ(m, HALF_PI);
    expect_matrix(m, make({0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3}));  // translation kept
    MthMatrix_RotationZ(m, HALF_PI);
    expect_matrix(m, make({0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0}));
    MthVector2 p{1, 0};
    MthMatrix_TransformPoint2(m, p);  // +90 degrees: x axis to y axis
    EXPECT_NEAR(p.x, 0.0f, EPS);
    EXPECT_NEAR(p.y, 1.0f, EPS);

    MthMatrix_Scale(m, 2, 3, 4);
    expect_matrix(m, make({2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));

    // The two-component calls leave z alone: (1, 2, 3) becomes (7, 8, 3), then moving by (1, -1)
    // gives (8, 7, 3).
    MthMatrix_SetTranslationXYZ(m, 1, 2, 3);
    MthMatrix_SetTranslation2(m, MthVector2{7, 8});
    MthMatrix_Translate2(m, 1, -1);
    MthVector3 t;
    MthMatrix_GetTranslation(m, t);
    EXPECT_EQ(t.x, 8.0f);
    EXPECT_EQ(t.y, 7.0f);
    EXPECT_EQ(t.z, 3.0f);
    MthMatrix_SetTranslation(m, MthVector3{4, 5, 6});
    MthVector2 t2;
    MthMatrix_GetTranslation2(m, t2);
    EXPECT_EQ(t2.x, 4.0f);
    EXPECT_EQ(t2.y, 5.0f);
    EXPECT_EQ(m.m[11], 6.0f);
}
