/*
 * Does single-precision maths on plain structs: scalar calls go to the standard library, vectors
 * are normalised in place, and affine matrices act on row vectors with the translation in the last
 * row. A caller builds matrices, chains them with MthMatrix_Multiply, then transforms points or
 * widens the result to 16 floats for GL. Zero lengths and empty projection extents are logged and
 * still leave a defined result.
 */
#include "engine/Mth.h"

#include <cmath>

#include "engine/EngineLog.h"

float mth_abs(float v) { return std::fabs(v); }
float mth_sqrt(float v) { return std::sqrt(v); }
float mth_cos(float radians) { return std::cos(radians); }
float mth_sin(float radians) { return std::sin(radians); }
float mth_atan2(float y, float x) { return std::atan2(y, x); }
float mth_round(float v) { return std::round(v); }
float mth_fmod(float x, float y) { return std::fmod(x, y); }
// fmax passes over a NaN: if one argument is NaN, the other is returned.
float mth_max(float a, float b) { return std::fmax(a, b); }

void mth_next_power_of_two(int& value) {
    constexpr int LARGEST = 1 << 30;
    // Has to come before the bit test, where value - 1 would overflow for the lowest int.
    if (value < 0) {
        value = 1;
        return;
    }
    if ((value & (value - 1)) == 0)  // 0 or a power of two
        return;
    if (value > LARGEST) {
        engine_log("mth_next_power_of_two: %d is above 2^30, capped", value);
        value = LARGEST;
        return;
    }
    // For 600 the loop doubles 1 up to 512, which is still below, and stops at 1024.
    int power = 1;
    while (power < value)
        power <<= 1;
    value = power;
}

float MthVector2_LengthSq(const MthVector2& v) { return v.x * v.x + v.y * v.y; }
float MthVector2_Length(const MthVector2& v) { return std::sqrt(MthVector2_LengthSq(v)); }

// The comparison is also false for a NaN length, so such a vector takes the logging branch and
// keeps its values.
void MthVector2_Normalize(MthVector2& v) {
    float length = MthVector2_Length(v);
    if (length > 0.0f) {
        v.x /= length;
        v.y /= length;
    } else {
        engine_log("MthVector2_Normalize: Divide by zero!");
    }
}

MthVector2 MthVector2_Negate(const MthVector2& v) { return MthVector2{-v.x, -v.y}; }

float MthVector2_DistanceSq(const MthVector2& a, const MthVector2& b) {
    return MthVector2_LengthSq(MthVector2{b.x - a.x, b.y - a.y});
}

float MthVector2_Distance(const MthVector2& a, const MthVector2& b) { return std::sqrt(MthVector2_DistanceSq(a, b)); }

void MthVector3_Normalize(MthVector3& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0.0f) {
        v.x /= length;
        v.y /= length;
        v.z /= length;
    } else {
        engine_log("MthVector3_Normalize: Divide by zero!");
    }
}

void MthVector3_Direction(const MthVector3& a, const MthVector3& b, MthVector3& out) {
    // The difference is formed as a temporary before it is stored, so out may be a or b. Equal
    // points give a zero vector and the log line of the normalise.
    out = MthVector3{b.x - a.x, b.y - a.y, b.z - a.z};
    MthVector3_Normalize(out);
}

float MthVector3_Distance(const MthVector3& a, const MthVector3& b) {
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void MthMatrix_Identity(MthMatrix& m) {
    m = MthMatrix{};
    m.m[0] = m.m[4] = m.m[8] = 1.0f;
}

void MthMatrix_SetTranslation2(MthMatrix& m, const MthVector2& xy) {
    m.m[9] = xy.x;
    m.m[10] = xy.y;
}

void MthMatrix_SetTranslation2(MthMatrix& m, float x, float y) {
    m.m[9] = x;
    m.m[10] = y;
}

void MthMatrix_SetTranslation(MthMatrix& m, const MthVector3& xyz) {
    MthMatrix_SetTranslationXYZ(m, xyz.x, xyz.y, xyz.z);
}

void MthMatrix_SetTranslationXYZ(MthMatrix& m, float x, float y, float z) {
    m.m[9] = x;
    m.m[10] = y;
    m.m[11] = z;
}

void MthMatrix_GetTranslation2(const MthMatrix& m, MthVector2& out) { out = MthVector2{m.m[9], m.m[10]}; }

void MthMatrix_GetTranslation(const MthMatrix& m, MthVector3& out) { out = MthVector3{m.m[9], m.m[10], m.m[11]}; }

void MthMatrix_Translate2(MthMatrix& m, float dx, float dy) {
    m.m[9] += dx;
    m.m[10] += dy;
}

// The x axis goes to (c, s) and the y axis to (-s, c), so a quarter turn takes (1, 0) to (0, 1).
// Any scale held in the 3x3 part is overwritten.
void MthMatrix_SetRotationZ(MthMatrix& m, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    m.m[0] = c;
    m.m[1] = s;
    m.m[2] = 0.0f;
    m.m[3] = -s;
    m.m[4] = c;
    m.m[5] = 0.0f;
    m.m[6] = 0.0f;
    m.m[7] = 0.0f;
    m.m[8] = 1.0f;
}

void MthMatrix_RotationZ(MthMatrix& m, float radians) {
    MthMatrix_SetRotationZ(m, radians);
    MthMatrix_SetTranslationXYZ(m, 0.0f, 0.0f, 0.0f);
}

void MthMatrix_Scale(MthMatrix& m, float sx, float sy, float sz) {
    m = MthMatrix{};
    m.m[0] = sx;
    m.m[4] = sy;
    m.m[8] = sz;
}

void MthMatrix_Multiply(MthMatrix& out, const MthMatrix& a, const MthMatrix& b) {
    MthMatrix r;
    // Each row of a (the three axes, then the translation) through b's 3x3 part.
    for (int row = 0; row < 4; ++row) {
        const float* v = &a.m[row * 3];
        for (int col = 0; col < 3; ++col)
            r.m[row * 3 + col] = v[0] * b.m[col] + v[1] * b.m[3 + col] + v[2] * b.m[6 + col];
    }
    // Only the translation row takes b's translation, because the other rows are directions. With
    // a moving by 5 in x and b scaling by 2 and moving by 1, the result moves by 5 * 2 + 1 = 11.
    r.m[9] += b.m[9];
    r.m[10] += b.m[10];
    r.m[11] += b.m[11];
    out = r;
}

void MthMatrix_TransformPoint2(const MthMatrix& m, MthVector2& p) {
    // Copied first, because p.x is overwritten before p.y is worked out from the old x.
    float x = p.x, y = p.y;
    p.x = m.m[0] * x + m.m[3] * y + m.m[9];
    p.y = m.m[1] * x + m.m[4] * y + m.m[10];
}

void MthMatrix_TransformPoint3(const MthMatrix& m, MthVector3& p) {
    float x = p.x, y = p.y, z = p.z;
    p.x = m.m[0] * x + m.m[3] * y + m.m[6] * z + m.m[9];
    p.y = m.m[1] * x + m.m[4] * y + m.m[7] * z + m.m[10];
    p.z = m.m[2] * x + m.m[5] * y + m.m[8] * z + m.m[11];
}

// Each row of three gains a fourth element, 0 for the axes and 1 for the translation, which lands
// in out[12] to out[14].
void MthMatrix_ToMatrix44(const MthMatrix& m, float (&out)[16]) {
    for (int row = 0; row < 4; ++row) {
        out[row * 4 + 0] = m.m[row * 3 + 0];
        out[row * 4 + 1] = m.m[row * 3 + 1];
        out[row * 4 + 2] = m.m[row * 3 + 2];
        out[row * 4 + 3] = 0.0f;
    }
    out[15] = 1.0f;
}

void MthMatrix_Ortho(MthMatrix& m, float left, float right, float bottom, float top, float nearZ, float farZ) {
    float w = right - left, h = top - bottom, d = farZ - nearZ;
    if (w == 0.0f || h == 0.0f || d == 0.0f) {
        engine_log("MthMatrix_Ortho: empty extent %f x %f x %f", w, h, d);
        MthMatrix_Identity(m);
        return;
    }
    // With left 0 and right 800, m[0] is 0.0025 and m[9] is -1, so x = 0 maps to -1 and x = 800 to
    // 1. The depth scale is negative: z = -nearZ maps to -1 and z = -farZ to 1.
    m = MthMatrix{};
    m.m[0] = 2.0f / w;
    m.m[4] = 2.0f / h;
    m.m[8] = -2.0f / d;
    m.m[9] = -(left + right) / w;
    m.m[10] = -(bottom + top) / h;
    m.m[11] = -(nearZ + farZ) / d;
}
