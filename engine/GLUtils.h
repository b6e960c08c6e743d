#pragma once
// The two functions that issue every textured or coloured draw of the engine, on both GL
// APIs, the two immediate helpers built on them, and the view's GL error check.
//
// GLUtilsDrawVertList reuses two shared shader objects (one textured, one plain). They are
// made at first use, because no GL exists when the program starts, and freed when the view
// and its context go (gl_utils_release_shared). Both functions run on the frame thread only.

#include <cstdint>

#include "engine/Mth.h"

class DataTexture;
class HXShader;

// Primitive index: 0 triangle strip, 1 triangles, 2 triangle fan, 3 lines, 4 line loop,
// 5 line strip, 6 points; anything else draws lines.
uint32_t gl_utils_primitive(int index);

// Draws `count` vertices from 0 with the shader's data; a colour with alpha 0 or below draws
// nothing. The texture, when given, is bound on the current unit through the engine's
// bound-texture cache. A count above the shader's own vertex count (when it has one) is
// lowered to it, so no draw reads past the caller's arrays.
void GLUtilsDrawWithShader(int primitive, int count, HXShader* shader, DataTexture* texture);

// Draws a plain vertex list (`components` floats per vertex). No colour means opaque white;
// no projection means the engine's current one; the model matrix applies before it.
void GLUtilsDrawVertList(const float* vertices, int count, int components, int primitive, const float* color,
                         DataTexture* texture, const float* texCoords, const MthMatrix* model,
                         const MthMatrix* projection);

// Draw counts for benchmarks: while a record is installed, every draw adds one to m_Draws and
// the pixels of its bounding box on screen (inside the viewport and any scissor) to m_Pixels.
// Nothing is counted, and no GL state is read for it, while none is installed.
struct GLDrawStats {
    uint64_t m_Draws = 0;
    uint64_t m_Pixels = 0;
    uint64_t m_OpaqueDraws = 0;      // of m_Draws, those drawn with blending off
    uint64_t m_OpaquePixels = 0;     // of m_Pixels, those drawn with blending off
    uint64_t m_OneColourPixels = 0;  // of m_OpaquePixels, textured draws of one colour drawn plain
    uint64_t m_CoveredDraws = 0;     // held draws left out under an opaque one over all of them
};
void gl_utils_set_draw_stats(GLDrawStats* stats);

// Opaque draws, in the widgets' pass: a draw of those kinds whose every pixel comes out at
// alpha 1 (one colour at alpha 1, alone or times texels all opaque where its samples read, with
// the alpha or premultiplied blend) is drawn with blending off: the same pixels, without
// reading what lies under them. One whose texels are all one colour (the centre of a panel, of
// a shadow) is drawn as that colour times its own, without the texture: the same pixels, no
// texel read.
//
// Batching, for the widgets' pass: while joining is on, draws of the plain texture-colour and
// plain-colour kinds (a strip of four or a triangle list, two components, a given matrix) are
// held, and those of one texture, matrix, opacity, blend and scissor drawn as one, with a colour
// per vertex: the same triangles and the same pixels. So are draws of the 8-bit palette kinds
// (an index texture on unit 0 through the palette bound on unit 1, matrix given or made from
// the model matrix), by program, texture and palette, when the blend function in force is the
// one of the blend last set through gl_utils_set_blend. A draw lying wholly inside the scissor it
// is made under needs none, so it joins draws made under other scissors; so does one of quads
// square to the window that the scissor cuts, drawn as the parts inside, each quad's corners and
// texture coordinates moved to the scissor's edges (where its matrix has no rotation and its
// texture coordinates run evenly over each quad, and for the palette kinds where each texel
// covers whole pixels; else it keeps the scissor). A draw joins the last
// held batch of its state unless a batch held after it may draw where it draws; then, when no
// batch held after that one may draw where the batch draws, the batch moves to the end and the
// draw joins it. So draws that share no pixel may go to GL in another order and every pixel
// sees its draws in order. Each
// batch is drawn under its own blend and scissor, and the blend function and scissor in force
// (as tracked below) are set again after. A draw made with blending switched off (GL_BLEND) is
// held to be drawn with it off, as an opaque draw is; a flush switches blending for each batch
// and leaves it as it found it. Any other draw and a flush draw what is held first; with joining
// off nothing new is held. Whoever turns joining on flushes before GL state changes by other
// means than the blend (gl_utils_set_blend), the blending switch, the scissor
// (gl_utils_set_scissor) and the texture bound on unit 1, and anyone flushes before writing a
// texture a held draw may read. ES 2 only.
// A joined draw the scissor or the viewport clips to nothing is not sent, nor one held right
// before an opaque draw of whole quads (or one made with blending off) that covers every pixel
// it may draw.
void gl_utils_batch_join(bool on);
bool gl_utils_batch_joining();
void gl_utils_batch_flush();
// Draws what is held when a held draw reads the texture of that GL name (on either unit): before
// writing a texture, so that the draws made before see it as it was.
void gl_utils_batch_flush_reading(uint32_t texture);

// Sets the blend function of an HXBlendMode (others: the alpha blend); on the fixed-function
// renderer also the texture environment for `texture`: REPLACE for pixel format 5 (alpha
// only), COMBINE for the rest. A null texture leaves the environment.
void gl_utils_set_blend(int blend, const DataTexture* texture);

// The scissor and the blend function: engine code sets them through these, so that a flush of
// held draws knows what to set again after without asking GL. The scissor box (x, y, width,
// height; null turns the test off); the scissor in force into `box`, true when the test is on;
// the blend function of colour and alpha. Whoever sets either on GL by other means, or makes a
// context current, calls gl_utils_forget_state: each is then read back from GL once.
void gl_utils_set_scissor(const int32_t* box);
bool gl_utils_scissor_in_force(int32_t (&box)[4]);
void gl_utils_blend_function(uint32_t source, uint32_t destination);
void gl_utils_forget_state();

// Frees the shared shader objects (with the GL context still current).
void gl_utils_release_shared();

// A line from `from` to `to` in an RGBA colour, through the engine's DrawVertList.
void gl_draw_line(const MthVector2& from, const MthVector2& to, const float color[4]);
// A filled quad of an RGBA colour with its lower left corner at (x, y).
void gl_draw_gradient_quad(const float color[4], float x, float y, float width, float height);

// The view's GL error check: the pending GL error code, or 0. It queries GL only when the
// environment sets PW_GL_CHECK=1; otherwise it always answers 0.
int gl_utils_check_error();
bool gl_utils_error_check_enabled();
