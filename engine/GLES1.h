#pragma once
// The fixed-function (OpenGL ES 1) entry points the ES 1 paths use. They are looked up when
// an ES 1 context is made, so the program never links against the ES 1 library itself.

#include <GLES2/gl2.h>

// Fixed-function enums (the values of the ES 1 headers).
constexpr GLenum GLES1_LIGHTING = 0x0B50;
constexpr GLenum GLES1_ALPHA_TEST = 0x0BC0;
constexpr GLenum GLES1_ALPHA_TEST_FUNC = 0x0BC1;
constexpr GLenum GLES1_ALPHA_TEST_REF = 0x0BC2;
constexpr GLenum GLES1_MATRIX_MODE = 0x0BA0;
constexpr GLenum GLES1_MODELVIEW_MATRIX = 0x0BA6;
constexpr GLenum GLES1_PROJECTION_MATRIX = 0x0BA7;
constexpr GLenum GLES1_BLEND_DST = 0x0BE0;
constexpr GLenum GLES1_BLEND_SRC = 0x0BE1;
constexpr GLenum GLES1_VERTEX_ARRAY = 0x8074;
constexpr GLenum GLES1_NORMAL_ARRAY = 0x8075;
constexpr GLenum GLES1_COLOR_ARRAY = 0x8076;
constexpr GLenum GLES1_TEXTURE_COORD_ARRAY = 0x8078;
constexpr GLenum GLES1_VERTEX_ARRAY_SIZE = 0x807A;
constexpr GLenum GLES1_VERTEX_ARRAY_TYPE = 0x807B;
constexpr GLenum GLES1_VERTEX_ARRAY_STRIDE = 0x807C;
constexpr GLenum GLES1_NORMAL_ARRAY_TYPE = 0x807E;
constexpr GLenum GLES1_NORMAL_ARRAY_STRIDE = 0x807F;
constexpr GLenum GLES1_TEXTURE_COORD_ARRAY_SIZE = 0x8088;
constexpr GLenum GLES1_TEXTURE_COORD_ARRAY_TYPE = 0x8089;
constexpr GLenum GLES1_TEXTURE_COORD_ARRAY_STRIDE = 0x808A;
constexpr GLenum GLES1_VERTEX_ARRAY_POINTER = 0x808E;
constexpr GLenum GLES1_NORMAL_ARRAY_POINTER = 0x808F;
constexpr GLenum GLES1_TEXTURE_COORD_ARRAY_POINTER = 0x8092;
constexpr GLenum GLES1_MODELVIEW = 0x1700;
constexpr GLenum GLES1_PROJECTION = 0x1701;
constexpr GLenum GLES1_TEXTURE_ENV = 0x2300;
constexpr GLenum GLES1_TEXTURE_ENV_MODE = 0x2200;
constexpr GLenum GLES1_COMBINE = 0x8570;

struct GLES1Functions {
    void (*MatrixMode)(GLenum) = nullptr;
    void (*LoadIdentity)() = nullptr;
    void (*Orthof)(GLfloat, GLfloat, GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void (*LoadMatrixf)(const GLfloat*) = nullptr;
    void (*PushMatrix)() = nullptr;
    void (*PopMatrix)() = nullptr;
    void (*VertexPointer)(GLint, GLenum, GLsizei, const void*) = nullptr;
    void (*TexCoordPointer)(GLint, GLenum, GLsizei, const void*) = nullptr;
    void (*NormalPointer)(GLenum, GLsizei, const void*) = nullptr;
    void (*EnableClientState)(GLenum) = nullptr;
    void (*DisableClientState)(GLenum) = nullptr;
    void (*Color4f)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void (*TexEnvi)(GLenum, GLenum, GLint) = nullptr;
    void (*AlphaFuncx)(GLenum, GLfixed) = nullptr;
    void (*GetPointerv)(GLenum, void**) = nullptr;
    void (*BlendEquationOES)(GLenum) = nullptr;  // optional (OES_blend_subtract)
};

// Looks the entry points up through `lookup`; false (logged) when one is missing, and the
// ES 1 paths then do nothing.
bool gles1_load(void* (*lookup)(const char* name, void* context), void* context);
void gles1_unload();
// The table while an ES 1 context is in use, else null.
const GLES1Functions* gles1_functions();
