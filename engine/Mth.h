#pragma once
// Single-precision maths: scalar helpers, 2- and 3-component vectors and a 3x4 affine matrix.

struct MthVector2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct MthVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Rows 0 to 2 (m[0..2], m[3..5], m[6..8]) are the images of the x, y and z axes, row 3
// (m[9..11]) the translation: p maps to p.x*row0 + p.y*row1 + p.z*row2 + row3.
struct MthMatrix {
    float m[12] = {};
};

float mth_abs(float v);
float mth_sqrt(float v);
float mth_cos(float radians);
float mth_sin(float radians);
float mth_atan2(float y, float x);
float mth_round(float v);  // half away from zero
float mth_fmod(float x, float y);
float mth_max(float a, float b);

// In place: a value with more than one bit set becomes the smallest power of two not below
// it; 0 and powers of two stay; a negative value becomes 1. Values above 2^30 (whose power
// would not fit an int) become 2^30, with a log line.
void mth_next_power_of_two(int& value);

// Divides by the length when it is above 0; otherwise leaves v and logs.
void MthVector2_Normalize(MthVector2& v);
float MthVector2_Length(const MthVector2& v);
float MthVector2_LengthSq(const MthVector2& v);
MthVector2 MthVector2_Negate(const MthVector2& v);
float MthVector2_Distance(const MthVector2& a, const MthVector2& b);
float MthVector2_DistanceSq(const MthVector2& a, const MthVector2& b);

void MthVector3_Normalize(MthVector3& v);
// out = b - a, normalised.
void MthVector3_Direction(const MthVector3& a, const MthVector3& b, MthVector3& out);
float MthVector3_Distance(const MthVector3& a, const MthVector3& b);

void MthMatrix_Identity(MthMatrix& m);
// Sets the x and y of the translation only.
void MthMatrix_SetTranslation2(MthMatrix& m, const MthVector2& xy);
void MthMatrix_SetTranslation2(MthMatrix& m, float x, float y);
void MthMatrix_SetTranslation(MthMatrix& m, const MthVector3& xyz);
void MthMatrix_SetTranslationXYZ(MthMatrix& m, float x, float y, float z);
void MthMatrix_GetTranslation2(const MthMatrix& m, MthVector2& out);
void MthMatrix_GetTranslation(const MthMatrix& m, MthVector3& out);
// Adds to the translation's x and y.
void MthMatrix_Translate2(MthMatrix& m, float dx, float dy);
// Rotation about z in the 3x3 part; the translation stays.
void MthMatrix_SetRotationZ(MthMatrix& m, float radians);
// The same with the translation set to 0.
void MthMatrix_RotationZ(MthMatrix& m, float radians);
// Diagonal sx, sy, sz; everything else 0.
void MthMatrix_Scale(MthMatrix& m, float sx, float sy, float sz);
// out = a followed by b. out may be a or b (the product is formed aside first).
void MthMatrix_Multiply(MthMatrix& out, const MthMatrix& a, const MthMatrix& b);
// In place; z taken as 0.
void MthMatrix_TransformPoint2(const MthMatrix& m, MthVector2& p);
void MthMatrix_TransformPoint3(const MthMatrix& m, MthVector3& p);
// Column-major 4x4 for GL.
void MthMatrix_ToMatrix44(const MthMatrix& m, float (&out)[16]);
// Orthographic projection. An empty extent (right == left, ...) logs and gives the identity.
void MthMatrix_Ortho(MthMatrix& m, float left, float right, float bottom, float top, float nearZ, float farZ);
