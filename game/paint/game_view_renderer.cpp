/*
 * Draws 8-bit indexed pictures with OpenGL ES: pixel indices go into an alpha texture, the palette
 * into a 256 x 1 texture on unit 1, and a palette shader joins the two. Setup sizes the buffer,
 * then makes textures and shaders; until it has run with a working engine, draws do nothing. A
 * view draw runs from DrawIndexedBitmap through the one-time shader test, the uploads and
 * DrawUncovered, which leaves out what the widgets' covers hide, down to DrawVertices. Views share
 * one index texture, so a picture's upload and its draw must stay together. The park map follows
 * its own path, with a texture and change stamp of its own.
 */
#include "game/paint/game_view_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/EngineLog.h"
#include "engine/GLUtils.h"
#include "engine/HXShader8Bit.h"
#include "engine/HXShader8Bit_v2.h"
#include "engine/HXShader8Bit_v3.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"
#include "engine/Mth.h"
#include "engine/ScreenCover.h"
#include "game/files/filer.h"
#include "game/map/park_map.h"
#include "game/paint/IndexedBitmap.h"

// Set by game_renderer_create. game_renderer_destroy clears it just when it still points at the
// owned renderer, so a pointer set to another renderer survives.
GameViewRenderer* g_GameViewRenderer;

namespace {

// The renderer game_renderer_create made; only that one is deleted.
GameViewRenderer* s_Owned;

constexpr float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BLACK[4] = {0.0f, 0.0f, 0.0f, 1.0f};
// The row width in pixels of the work buffer, used by the frame cutting and by overlay_pattern
// alike. Two rows of 32-pixel frames reach down to row 63, so the buffer has to hold at least 256
// x 64 x 4 = 65536 bytes.
constexpr int32_t RAIN_FILE_WIDTH = 256;  // 8 x 2 frames of 32 x 32
constexpr int32_t RAIN_FRAME_SIZE = 32;
constexpr int32_t GRAB_SIZE = 64;
constexpr int32_t MARKER_SIZE = 8;
// 16 x 16 blocks of 2 x 2 pixels, one block for each of the 256 indices.
constexpr int32_t SHADER_TEST_SIZE = 32;
constexpr int32_t PALETTE_BYTES = 1024;
// The view's pieces around the widgets' covers, at most.
constexpr int MAX_PIECES = 48;

// Truncated toward zero, as the scale conversions are.
int32_t scaled(int32_t value, float scale) { return int32_t(float(value) * scale); }

// The quad (x, y), (x, y + h), (x + w, y), (x + w, y + h) as a strip.
void quad_vertices(float x, float y, float w, float h, float (&out)[8]) {
    // Texture coordinates are listed in this same corner order throughout. The first vertex takes
    // the larger v of an upright picture, so image row 0 ends up at y + h: pictures are stored top
    // down and drawn with y growing upward.
    const float v[8] = {x, y, x, y + h, x + w, y, x + w, y + h};
    std::memcpy(out, v, sizeof out);
}

// The stand-in of a missing overlay, 256 pixels a row.
void overlay_pattern(uint8_t* buffer) {
    for (int32_t i = 0; i < GAME_VIEW_OVERLAY_BYTES / 4; ++i) {
        // Pixel 257 is column 1 of row 1 and becomes (2, 1, 0, 255): sum, product, exclusive or,
        // opaque.
        const int32_t p = i % RAIN_FILE_WIDTH;
        const int32_t r = i / RAIN_FILE_WIDTH;
        uint8_t* px = buffer + i * 4;
        px[0] = uint8_t((p + r) & 255);
        px[1] = uint8_t((p * r) & 255);
        px[2] = uint8_t(p ^ r);
        px[3] = 255;
    }
}

// Whether every entry of a 256-colour palette (red, green, blue, alpha) is opaque.
bool all_opaque(const uint8_t* palette) {
    for (int i = 0; i < 256; ++i)
        if (palette[i * 4 + 3] != 255)
            return false;
    return true;
}

// The colour of the bitmap's first 4 x 4 pixels when they are all one opaque entry.
bool one_opaque_corner(const IndexedBitmap& bitmap, float (&colour)[4]) {
    // The bitmap must be at least 4 x 4 with a palette, else the answer is false and `colour`
    // stays as it was. Rows lie a pitch apart, not a clip width, so the walk below steps by the
    // pitch.
    const uint8_t* pixels = bitmap.GetPixels();
    const uint8_t* palette = bitmap.GetPalette();
    if (pixels == nullptr || palette == nullptr || bitmap.GetClipWidth() < 4 || bitmap.GetClipHeight() < 4 ||
        bitmap.GetPitch() < 4)
        return false;
    const uint8_t index = pixels[0];
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c)
            if (pixels[r * bitmap.GetPitch() + c] != index)
                return false;
    const uint8_t* entry = palette + index * 4;
    // The caller fills the box with blending off; a translucent entry would then give other pixels
    // than the blended picture does, so it is refused.
    if (entry[3] != 255)
        return false;
    for (int i = 0; i < 4; ++i)
        colour[i] = float(entry[i]) / 255.0f;
    return true;
}

void set_blend(GLenum source, GLenum destination) {
    glEnable(GL_BLEND);
    gl_utils_blend_function(source, destination);
}

// The alpha blend as the widgets' draws set it, so that draws held among theirs keep it.
void set_alpha_blend() {
    glEnable(GL_BLEND);
    gl_utils_set_blend(HX_BLEND_ALPHA, nullptr);
}

}  // namespace

bool game_view_read_overlay(const char* name, uint8_t* buffer) {
    // False means the file could not be opened, and the buffer is then untouched. Once it is open
    // the result is true even when the header or the data come up short: the rest of the buffer
    // stays zero, which is transparent. The callers' pattern therefore stands in for a file that
    // does not open, not for a short one.
    FilerHandle* handle = filer_open_read(name, 0, true);
    if (!handle)
        return false;
    std::memset(buffer, 0, GAME_VIEW_OVERLAY_BYTES);
    uint8_t header[GAME_VIEW_OVERLAY_HEADER_BYTES];
    // The header is read just to move the handle on to the pixels; nothing in it is looked at, so
    // the size and layout of the picture are taken for granted.
    if (filer_read(handle, sizeof header, header) == int32_t(sizeof header))
        filer_read(handle, GAME_VIEW_OVERLAY_BYTES, buffer);
    filer_close(handle);
    return true;
}

GameViewRenderer::GameViewRenderer() = default;

GameViewRenderer::GameViewRenderer(bool highResolution) : m_HighResolution(highResolution ? 1 : 0) {}

GameViewRenderer::~GameViewRenderer() { ReleaseResources(); }

// ---- Life cycle ----------------------------------------------------------------------------------

void GameViewRenderer::Setup(int) {
    // An active renderer keeps what it has. Otherwise everything made earlier is released and
    // built again, so the call also serves to recover after SetActive(0). m_ChosenVariant is not
    // reset here, so the shader test need not run again for the new textures.
    if (m_Active)
        return;
    ++m_Counts.m_Setups;
    ReleaseResources();
    HelixEngine* engine = HelixEngine::GetInstance();
    bool faked = false;
    if (engine) {
        int w = 0;
        int h = 0;
        engine->GetWindowSize(&w, &h);
        bool known = false;
        m_DeviceDpi = engine->GetDPIFromDevice(&known);
        m_ReportedWidth = w;
        m_ReportedHeight = h;
        m_DeviceWidth = w;
        m_DeviceHeight = h;
        // A window without a size gives default sizes and no GL. Setup then returns early with
        // m_Active still 0, so a later call goes through the whole set-up again once the window
        // has a size.
        if (w == 0 || h == 0) {
            engine_log("FAKING RESOLUTIONS!!!");
            faked = true;
        }
    } else if (!m_SizeGiven) {
        // Without an engine, a size handed to SetDeviceSize is kept; zero here leads to the
        // default size below.
        m_DeviceWidth = 0;
        m_DeviceHeight = 0;
    }
    // One bad dimension replaces both, so a real width is not paired with a default height.
    if (m_DeviceWidth <= 0 || m_DeviceHeight <= 0) {
        m_DeviceWidth = GAME_VIEW_DEFAULT_DEVICE_SIZE;
        m_DeviceHeight = GAME_VIEW_DEFAULT_DEVICE_SIZE;
    }
    DeriveBuffer();
    // Must be settled before the first texture is made: CreateTexture reads m_HasGL to decide
    // between a real GL texture and a record of format and size alone.
    m_HasGL = engine != nullptr && !faked;

    ForgetPalettes();
    m_PaletteTexture = CreateRgbaTexture(256, 1);
    m_PaletteSlots[0] = m_PaletteTexture;
    m_IndexTexture = CreateIndexTexture(GAME_VIEW_INDEX_TEXTURE_WIDTH, GAME_VIEW_INDEX_TEXTURE_HEIGHT);
    if (faked)
        return;
    CreateOverlays();
    if (m_HasGL) {
        HXShader8Bit::SetupProgram();
        HXShader8Bit_v2::SetupProgram();
        HXShader8Bit_v3::SetupProgram();
        HXShaderUniColor::SetupProgram();
        HXShaderTexColor::SetupProgram();
        m_PaletteShaders[0] = new HXShader8Bit;
        m_PaletteShaders[1] = new HXShader8Bit_v2;
        m_PaletteShaders[2] = new HXShader8Bit_v3;
        m_ColourShader = new HXShaderUniColor;
        m_TextureShader = new HXShaderTexColor;
        // A variant chosen before a rebuild is taken up again. Undecided (negative), variant 0
        // serves until the first bitmap draw runs the test.
        m_CurrentShader = m_PaletteShaders[m_ChosenVariant >= 0 ? m_ChosenVariant : 0];
    }
    m_Active = 1;
}

// Turning it off drops the flag alone and keeps textures and shaders. Turning it on again goes
// through Setup, which releases and remakes them; turning it on while active changes nothing.
void GameViewRenderer::SetActive(int mode) {
    if (mode != 0)
        Setup();
    else
        m_Active = 0;
}

// Can be called repeatedly: each pointer is cleared after its delete, and DeleteTexture skips null
// without counting it. m_PaletteTexture is also palette slot 0, so it is deleted here and
// ForgetPalettes must leave that slot's texture alone.
void GameViewRenderer::ReleaseResources() {
    for (HXShader*& shader : m_PaletteShaders) {
        delete shader;
        shader = nullptr;
    }
    delete m_ColourShader;
    delete m_TextureShader;
    m_ColourShader = nullptr;
    m_TextureShader = nullptr;
    m_CurrentShader = nullptr;
    DeleteTexture(m_IndexTexture);
    DeleteTexture(m_PaletteTexture);
    DeleteTexture(m_GrabTexture);
    DeleteTexture(m_MarkerTexture);
    DeleteTexture(m_MapTexture);
    m_IndexTexture = m_PaletteTexture = m_GrabTexture = m_MarkerTexture = m_MapTexture = nullptr;
    // A new map texture has no contents; a stamp of 0 makes UploadMapPicture send the whole
    // picture instead of trusting what the old texture held.
    m_MapTextureStamp = 0;
    ForgetPalettes();
    for (int i = 0; i < GAME_VIEW_RAIN_FRAMES; ++i) {
        DeleteTexture(m_LightRain[i]);
        DeleteTexture(m_HeavyRain[i]);
        m_LightRain[i] = m_HeavyRain[i] = nullptr;
    }
    m_Active = 0;
}

void GameViewRenderer::CreateOverlays() {
    // Without this memory the textures are still made, with no pixels given, so the set-up carries
    // on.
    uint8_t* work = new (std::nothrow) uint8_t[GAME_VIEW_OVERLAY_BYTES];
    uint8_t frame[RAIN_FRAME_SIZE * RAIN_FRAME_SIZE * 4] = {};
    const char* rainFiles[2] = {"rainlight.tga", "rainheavy.tga"};
    GameViewTexture** sets[2] = {m_LightRain, m_HeavyRain};
    for (int s = 0; s < 2; ++s) {
        if (work && !game_view_read_overlay(rainFiles[s], work))
            overlay_pattern(work);
        for (int k = 0; k < GAME_VIEW_RAIN_FRAMES; ++k) {
            if (work) {
                // Frames run left to right, eight to a row. Frame 11 starts at column 96 of row
                // 32, which is pixel 32 * 256 + 96 = 8288, byte 33152 of the buffer.
                const int32_t column = RAIN_FRAME_SIZE * (k % 8);
                const int32_t row = RAIN_FRAME_SIZE * (k / 8);
                for (int32_t y = 0; y < RAIN_FRAME_SIZE; ++y) {
                    for (int32_t x = 0; x < RAIN_FRAME_SIZE; ++x) {
                        const uint8_t* src = work + ((row + y) * RAIN_FILE_WIDTH + column + x) * 4;
                        uint8_t* dst = frame + (y * RAIN_FRAME_SIZE + x) * 4;
                        // TGA pixels are stored blue, green, red, alpha; bytes 0 and 2 change
                        // places for the RGBA texture.
                        dst[0] = src[2];
                        dst[1] = src[1];
                        dst[2] = src[0];
                        dst[3] = src[3];
                    }
                }
            }
            sets[s][k] =
                CreateTexture(RAIN_FRAME_SIZE, RAIN_FRAME_SIZE, TEXTURE_FORMAT_RGBA8888, work ? frame : nullptr);
        }
    }
    if (work && !game_view_read_overlay("pincers.tga", work)) {
        overlay_pattern(work);
        for (int32_t i = 0; i < 32 * 32; ++i)
            work[i * 4 + 3] = 79;
    }
    m_GrabTexture = CreateTexture(GRAB_SIZE, GRAB_SIZE, TEXTURE_FORMAT_RGBA8888, work);
    // A yellow angle on a transparent ground: seven pixels along row 0 and six down column 0,
    // sharing the corner, 12 in all. DrawMapViewMarker mirrors this one picture for the four
    // corners, so the angle has to stay at texel (0, 0).
    uint8_t marker[MARKER_SIZE * MARKER_SIZE * 4] = {};
    for (int32_t i = 0; i < MARKER_SIZE * MARKER_SIZE; ++i) {
        const int32_t x = i % MARKER_SIZE;
        const int32_t y = i / MARKER_SIZE;
        if ((y == 0 && x <= 6) || (x == 0 && y <= 5)) {
            uint8_t* px = marker + i * 4;
            px[0] = 255, px[1] = 255, px[2] = 64, px[3] = 255;
        }
    }
    m_MarkerTexture = CreateTexture(MARKER_SIZE, MARKER_SIZE, TEXTURE_FORMAT_RGBA8888, marker);
    delete[] work;
}

// ---- Sizes and scalers ---------------------------------------------------------------------------

void GameViewRenderer::GetDeviceSize(int32_t* width, int32_t* height) const {
    if (width)
        *width = m_DeviceWidth;
    if (height)
        *height = m_DeviceHeight;
}

void GameViewRenderer::GetBufferSize(int32_t* width, int32_t* height) const {
    if (width)
        *width = m_BufferWidth;
    if (height)
        *height = m_BufferHeight;
}

void GameViewRenderer::SetDeviceSize(int32_t width, int32_t height) {
    // The width and height stand or fall together: if either is not positive, both become the
    // default.
    m_DeviceWidth = width > 0 && height > 0 ? width : GAME_VIEW_DEFAULT_DEVICE_SIZE;
    m_DeviceHeight = width > 0 && height > 0 ? height : GAME_VIEW_DEFAULT_DEVICE_SIZE;
    // Tells a later Setup without an engine to keep this size. With an engine, Setup replaces it
    // by the window's size.
    m_SizeGiven = true;
    DeriveBuffer();
}

void GameViewRenderer::DeriveBuffer() {
    m_BufferWidth = m_DeviceWidth;
    m_BufferHeight = m_DeviceHeight;
    // Both axes are halved together, which keeps the proportions apart from a dropped odd pixel:
    // 1125 becomes 562. The real ratio is then 1125 / 562, not 2, which is why the scalers are
    // divided out from the two sizes rather than taken as a power of two.
    while (m_BufferWidth > GAME_VIEW_BUFFER_MAX || m_BufferHeight > GAME_VIEW_BUFFER_MAX) {
        m_BufferWidth /= 2;
        m_BufferHeight /= 2;
    }
    // Replaces whatever the constructor was given; from here on the flag follows the buffer width,
    // and the rain's tile size depends on it.
    m_HighResolution = m_BufferWidth > GAME_VIEW_HIGH_RESOLUTION_WIDTH ? 1 : 0;
    SetScalers(m_BufferWidth, m_BufferHeight);
}

void GameViewRenderer::SetScalers(int32_t bufferWidth, int32_t bufferHeight) {
    // Sizes of zero or less count as 1, so none of the four ratios divides by zero. The buffer
    // size passed in is used for the ratios alone; m_BufferWidth and m_BufferHeight are not
    // changed.
    const float dw = float(m_DeviceWidth > 0 ? m_DeviceWidth : 1);
    const float dh = float(m_DeviceHeight > 0 ? m_DeviceHeight : 1);
    const float bw = float(bufferWidth > 0 ? bufferWidth : 1);
    const float bh = float(bufferHeight > 0 ? bufferHeight : 1);
    m_ScreenToBufferX = bw / dw;
    m_ScreenToBufferY = bh / dh;
    m_BufferToScreenX = dw / bw;
    m_BufferToScreenY = dh / bh;
    engine_log("Scalers (device %d,%d - buff %d,%d)", m_DeviceWidth, m_DeviceHeight, bufferWidth, bufferHeight);
    engine_log("BTSS - %f,%f", double(m_BufferToScreenX), double(m_BufferToScreenY));
    engine_log("STBS - %f,%f", double(m_ScreenToBufferX), double(m_ScreenToBufferY));
}

void GameViewRenderer::BufferToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) const {
    if (sx)
        *sx = scaled(x, m_BufferToScreenX);
    if (sy)
        *sy = scaled(y, m_BufferToScreenY);
}

void GameViewRenderer::ScreenToBufferEven(int32_t width, int32_t height, int32_t* bw, int32_t* bh) const {
    // Truncates first, then rounds an odd result up to even. At a scale of 0.5 a width of 103
    // gives 51 and then 52, while 101 gives 50 and stays 50.
    if (bw)
        *bw = (scaled(width, m_ScreenToBufferX) + 1) & ~1;
    if (bh)
        *bh = (scaled(height, m_ScreenToBufferY) + 1) & ~1;
}

// Turns a movement on the screen into one along the two map axes, undoing the slanted projection:
// half the horizontal part is added to or taken from the vertical one. At scale 1, level 1,
// sub-level 0 and rotation 0, a delta of (10, 4) doubles to X = 20, Y = 8, so h = 10 and the
// result is a = -2, b = 18. Either output pointer may be null.
void GameViewRenderer::ScreenDeltaToWorld(int32_t dx, int32_t dy, int level, int step, int rotation, int32_t* a,
                                          int32_t* b) const {
    float fx = float(dx) * m_ScreenToBufferX;
    float fy = float(dy) * m_ScreenToBufferY;
    // Sub-levels magnify the picture; one outside 0 to 3 is taken as full size.
    switch (step) {
    case 1: fx *= 0.5f, fy *= 0.5f; break;
    case 2: fx /= 3.0f, fy /= 3.0f; break;
    case 3: fx *= 0.25f, fy *= 0.25f; break;
    default: break;
    }
    const int shift = level < 0 ? 0 : (level > GAME_VIEW_ZOOM_LEVELS - 1 ? GAME_VIEW_ZOOM_LEVELS - 1 : level);
    // The fraction is cut off before the level's factor, so at level 3 the result moves in steps
    // of 8. Multiplying by 1 << shift instead of shifting the value keeps negative deltas well
    // defined.
    const int32_t X = int32_t(fx) * (1 << shift);
    const int32_t Y = int32_t(fy) * (1 << shift);
    const int32_t h = X / 2;
    int32_t ra = 0;
    int32_t rb = 0;
    // Rotation 2 is rotation 0 with both signs turned, and 3 is likewise the opposite of 1. The
    // mask wraps other values into range: 5 acts as 1 and -1 as 3.
    switch (rotation & 3) {
    case 0: ra = Y - h, rb = Y + h; break;
    case 1: ra = -(Y + h), rb = Y - h; break;
    case 2: ra = h - Y, rb = -(Y + h); break;
    default: ra = Y + h, rb = h - Y; break;
    }
    if (a)
        *a = ra;
    if (b)
        *b = rb;
}

// ---- Textures ------------------------------------------------------------------------------------

GameViewTexture* GameViewRenderer::CreateTexture(int32_t width, int32_t height, uint32_t format, const void* pixels) {
    ++m_Counts.m_TexturesCreated;
    GameViewTexture* texture = new GameViewTexture;
    texture->m_Width = width;
    texture->m_Height = height;
    if (m_HasGL) {
        texture->CreateGLTexture(pixels, format, width, height, true, float(width), float(height));
        // Indices and palette entries must never be blended with their neighbours.
        if (format == TEXTURE_FORMAT_ALPHA8 || height == 1)
            texture->GenerateMipmaps(1, 1);
        // Uploads change the binding of unit 0: the engine's cache no longer knows it.
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->SetBoundTexture(0);
    } else {
        texture->SetFormatAndSize(format, float(width), float(height));
    }
    return texture;
}

// One byte a texel. UploadPixels writes GL_ALPHA bytes, and OpenGL ES 2 wants an upload to match
// the texture's format, so the two have to change together.
GameViewTexture* GameViewRenderer::CreateIndexTexture(int32_t width, int32_t height) {
    return CreateTexture(width, height, TEXTURE_FORMAT_ALPHA8, nullptr);
}

GameViewTexture* GameViewRenderer::CreateRgbaTexture(int32_t width, int32_t height) {
    return CreateTexture(width, height, TEXTURE_FORMAT_RGBA8888, nullptr);
}

void GameViewRenderer::DeleteTexture(GameViewTexture* texture) {
    if (!texture)
        return;
    ++m_Counts.m_TexturesDeleted;
    delete texture;
}

void GameViewRenderer::ForgetPalettes() {
    // Slot 0 is m_PaletteTexture, deleted with the others.
    for (int i = 1; i < PALETTE_SLOTS; ++i)
        DeleteTexture(m_PaletteSlots[i]);
    // The stored copies count for nothing once their textures are gone; a slot still marked known
    // would match a palette and bind a missing texture. A last use of 0 puts the slot first in
    // line. Slot 0 stays null until Setup links it to m_PaletteTexture again.
    for (int i = 0; i < PALETTE_SLOTS; ++i) {
        m_PaletteSlots[i] = nullptr;
        m_PaletteHeldKnown[i] = false;
        m_PaletteLastUse[i] = 0;
    }
}

// Binds the palette on unit 1, writing a texture just when no slot already holds the same 1024
// bytes. For palettes A, B, A on empty slots, A goes into slot 0 and B into slot 1; the third call
// finds A by comparison and merely binds it. This spares an upload whenever the view's and the
// map's palettes alternate.
void GameViewRenderer::UploadPalette(const uint8_t* palette) {
    if (!palette || !m_PaletteTexture || !m_HasGL || m_PaletteTexture->GetGLName() == 0)
        return;
    static_assert(sizeof m_PaletteHeld[0] == PALETTE_BYTES);
    ++m_PaletteClock;
    int slot = -1;
    for (int i = 0; i < PALETTE_SLOTS && slot < 0; ++i)
        if (m_PaletteHeldKnown[i] && std::memcmp(m_PaletteHeld[i], palette, PALETTE_BYTES) == 0)
            slot = i;
    const bool kept = slot >= 0;
    if (!kept) {
        // The slot used longest ago (an empty one first), made when first needed.
        slot = 0;
        for (int i = 1; i < PALETTE_SLOTS; ++i)
            if (m_PaletteLastUse[i] < m_PaletteLastUse[slot])
                slot = i;
        if (m_PaletteSlots[slot] == nullptr)
            m_PaletteSlots[slot] = CreateRgbaTexture(256, 1);
        // If no further texture can be had, slot 0 is overwritten: it is m_PaletteTexture, whose
        // GL name was checked on entry.
        if (m_PaletteSlots[slot] == nullptr || m_PaletteSlots[slot]->GetGLName() == 0)
            slot = 0;
    }
    m_PaletteLastUse[slot] = m_PaletteClock;
    GameViewTexture* texture = m_PaletteSlots[slot];
    // Widget draws held for joining may read the palette about to be written.
    if (!kept)
        gl_utils_batch_flush_reading(texture->GetGLName());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture->GetGLName());
    if (kept) {
        ++m_Counts.m_PalettesKept;
    } else {
        // The copy must be renewed together with the texture, since later calls compare against
        // the copy and not against what GL holds.
        std::memcpy(m_PaletteHeld[slot], palette, PALETTE_BYTES);
        m_PaletteHeldKnown[slot] = true;
        ++m_Counts.m_PaletteUploads;
        texture->ForgetOpacity();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 1, GL_RGBA, GL_UNSIGNED_BYTE, palette);
    }
    // Unit 0 has to be active again on leaving: UploadPixels binds to and restores whichever unit
    // is active, and would otherwise work on the palette's unit.
    glActiveTexture(GL_TEXTURE0);
}

// Writes `rows` rows of `pitch` bytes with the corner at texel (x, y). The width sent is the whole
// pitch, including bytes beyond the bitmap's clip width. A pitch of 1000 placed at x = 100 in a
// texture 1024 wide is cut to 924. A negative position, a null pointer or nothing left after
// cutting means no upload.
void GameViewRenderer::UploadPixels(const uint8_t* pixels, int32_t pitch, int32_t rows, GameViewTexture* texture,
                                    int32_t x, int32_t y) {
    if (!texture || !pixels || !m_HasGL || texture->GetGLName() == 0 || x < 0 || y < 0)
        return;
    // Never past the texture: a wider area is cut to what fits.
    int32_t width = pitch;
    if (width > texture->m_Width - x)
        width = texture->m_Width - x;
    if (rows > texture->m_Height - y)
        rows = texture->m_Height - y;
    if (width <= 0 || rows <= 0)
        return;
    gl_utils_batch_flush_reading(texture->GetGLName());  // held widget draws may read the texture
    uint8_t* packed = nullptr;
    // OpenGL ES 2 cannot skip bytes between rows, so a cut width needs its rows copied close
    // together first. If that memory cannot be had, the texture keeps its old contents.
    if (width != pitch) {
        packed = new (std::nothrow) uint8_t[size_t(width) * size_t(rows)];
        if (!packed)
            return;
        for (int32_t r = 0; r < rows; ++r)
            std::memcpy(packed + size_t(r) * size_t(width), pixels + size_t(r) * size_t(pitch), size_t(width));
    }
    texture->ForgetOpacity();
    ++m_Counts.m_IndexUploads;
    GLint previous = 0;
    // The binding is put back afterwards so that the engine's record of the bound texture still
    // agrees with GL.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture->GetGLName());
    // With GL's default alignment of 4, rows of a width such as 30 would be read as 32 bytes apart
    // and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, rows, GL_ALPHA, GL_UNSIGNED_BYTE, packed ? packed : pixels);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    delete[] packed;
}

void GameViewRenderer::UploadBitmapToTexture(const IndexedBitmap* bitmap, GameViewTexture* texture, int32_t x,
                                             int32_t y) {
    if (!bitmap)
        return;
    UploadPixels(bitmap->GetPixels(), bitmap->GetPitch(), bitmap->GetClipHeight(), texture, x, y);
}

// ---- Draws ---------------------------------------------------------------------------------------

void GameViewRenderer::DrawTextured(HXShader* shader, GameViewTexture* texture, const float* texCoords, float x,
                                    float y, float w, float h, const float* colour) {
    float vertices[8];
    quad_vertices(x, y, w, h, vertices);
    DrawVertices(shader, texture, 0, vertices, texCoords, 4, colour);
}

// Where every draw of this renderer ends. Primitive 0 is used with the four vertices of a strip, 1
// with separate triangles; `xy` and `uv` hold two floats a vertex. A null texture with null
// coordinates serves the flat colour shader. With no shader, engine or GL it returns quietly, so
// callers may pass a shader that was not made.
void GameViewRenderer::DrawVertices(HXShader* shader, GameViewTexture* texture, int primitive, const float* xy,
                                    const float* uv, int count, const float* colour) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (!shader || !engine || !m_HasGL)
        return;
    MthMatrix identity;
    MthMatrix_Identity(identity);
    // The matrix the shader would make of the model matrix, given whole: so a draw among the
    // widgets' held draws may join them.
    MthMatrix projection;
    engine->GetProjectionMatrix(&projection);
    float mvp[16];
    hx_model_view_projection(projection, &identity, mvp);
    shader->m_pVertices = xy;
    shader->m_NumComponents = 2;
    shader->m_NumVerts = count;
    shader->m_pTexCoords = uv;
    shader->m_pModelMatrix = &identity;
    shader->m_pColor = colour;
    shader->m_pMVP = mvp;
    engine->DrawWithShader(primitive, count, shader, texture);
    // The shader keeps no pointer into this frame.
    shader->m_pVertices = nullptr;
    shader->m_pTexCoords = nullptr;
    shader->m_pModelMatrix = nullptr;
    shader->m_pColor = nullptr;
    shader->m_pMVP = nullptr;
}

void GameViewRenderer::DrawIndexedQuad(GameViewTexture* texture, const float* texCoords, float x, float y, float w,
                                       float h) {
    if (!m_CurrentShader || !texture)
        return;
    DrawTextured(m_CurrentShader, texture, texCoords, x, y, w, h, WHITE);
}

// Returns 1 in every case, also when DrawIndexedQuad found no shader or texture and drew nothing.
int GameViewRenderer::DrawIndexedQuadChecked(GameViewTexture* texture, const float* texCoords, float x, float y,
                                             float w, float h) {
    DrawIndexedQuad(texture, texCoords, x, y, w, h);
    return 1;
}

void GameViewRenderer::UploadAndDrawView(const IndexedBitmap* bitmap, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                         int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!m_CurrentShader || !bitmap)
        return;
    const float tw = float(m_TextureWidth);
    const float th = float(m_TextureHeight);
    // The source rectangle is in texels of the index texture, so m_TextureWidth and
    // m_TextureHeight must be that texture's size. A 4 x 4 source at the origin in a 1024 x 1024
    // texture spans 0 to 4 / 1024 each way, with the larger v at the bottom of the quad.
    const float coords[8] = {float(sx) / tw,      float(sy + sh) / th, float(sx) / tw,      float(sy) / th,
                             float(sx + sw) / tw, float(sy + sh) / th, float(sx + sw) / tw, float(sy) / th};
    DrawView(bitmap, coords, float(x), float(y), float(w), float(h));
}

void GameViewRenderer::UploadAndDrawViewScaled(const IndexedBitmap* bitmap, float sx, float sy, float sw, float sh,
                                               float x, float y, float w, float h) {
    if (!m_CurrentShader || !bitmap)
        return;
    const float tw = float(m_TextureWidth);
    const float th = float(m_TextureHeight);
    // The far edges stop one texel short, so a stretched draw does not run on to texels beyond the
    // source, which may be left from a larger picture. A source 640 wide drawn 640 wide thus spans
    // 639 texels; it fails the one-to-one test of DrawPieces and, where covers apply, is drawn
    // under scissors.
    const float far_u = (sx + sw - 1.0f) / tw;
    const float far_v = (sy + sh - 1.0f) / th;
    const float coords[8] = {sx / tw, far_v, sx / tw, sy / th, far_u, far_v, far_u, sy / th};
    DrawView(bitmap, coords, x, y, w, h);
}

// Both uploads come before any draw, since all the pieces read the same texture and palette.
// DrawUncovered answers true when the quad is dealt with, even if it was wholly hidden; on false
// it has drawn nothing, so the full quad drawn here does not blend a second time over pieces.
void GameViewRenderer::DrawView(const IndexedBitmap* bitmap, const float* coords, float x, float y, float w, float h) {
    UploadBitmapToTexture(bitmap, m_IndexTexture, 0, 0);
    UploadPalette(bitmap->GetPalette());
    if (m_HasGL)
        set_blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!DrawUncovered(coords, x, y, w, h))
        DrawTextured(m_CurrentShader, m_IndexTexture, coords, x, y, w, h, WHITE);
}

bool GameViewRenderer::DrawUncovered(const float* coords, float x, float y, float w, float h) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (!m_HasGL || engine == nullptr || !m_CurrentShader)
        return false;
    // The quad's box in window pixels, outwards, as the rasteriser places it.
    MthMatrix projection, identity;
    engine->GetProjectionMatrix(&projection);
    MthMatrix_Identity(identity);
    float m[16];
    hx_model_view_projection(projection, &identity, m);
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (const float cx : {x, x + w})
        for (const float cy : {y, y + h}) {
            // The matrix is stored by columns and z is 0, so elements 8 to 11 play no part. Clip
            // coordinates from -1 to 1 are spread over the viewport: 0 in a viewport 800 wide
            // starting at 0 becomes pixel 400. With w at zero there is no such place, and the quad
            // goes back to DrawView whole.
            float cw = m[3] * cx + m[7] * cy + m[15];
            if (cw == 0.0f)
                return false;
            const float px = float(vp[0]) + ((m[0] * cx + m[4] * cy + m[12]) / cw + 1.0f) * 0.5f * float(vp[2]);
            const float py = float(vp[1]) + ((m[1] * cx + m[5] * cy + m[13]) / cw + 1.0f) * 0.5f * float(vp[3]);
            lo[0] = std::min(lo[0], px), lo[1] = std::min(lo[1], py);
            hi[0] = std::max(hi[0], px), hi[1] = std::max(hi[1], py);
        }
    // 2^29 keeps the conversions below in range of int32, and the width and height of the box, at
    // most about 2^30, as well.
    const float limit = float(1 << 29);
    if (!(lo[0] > -limit && lo[1] > -limit && hi[0] < limit && hi[1] < limit))
        return false;
    ScreenCoverRect box{int32_t(std::floor(lo[0])), int32_t(std::floor(lo[1])), int32_t(std::ceil(hi[0])),
                        int32_t(std::ceil(hi[1]))};
    // Inside the scissor in force, if any.
    int32_t scissor[4] = {};
    const bool scissorOn = gl_utils_scissor_in_force(scissor);
    if (scissorOn) {
        // The scissor is a corner and a size, the box two corners: a scissor of {10, 20, 100, 50}
        // limits the box to 110 and 70 at its far edges.
        box.m_X0 = std::max(box.m_X0, scissor[0]), box.m_Y0 = std::max(box.m_Y0, scissor[1]);
        box.m_X1 = std::min(box.m_X1, scissor[0] + scissor[2]), box.m_Y1 = std::min(box.m_Y1, scissor[1] + scissor[3]);
    }
    int32_t pieces[MAX_PIECES][4];
    const int count = screen_cover_pieces(box, pieces, MAX_PIECES);
    if (count < 0)
        return false;
    int64_t drawn = 0;
    for (int i = 0; i < count; ++i)
        drawn += int64_t(pieces[i][2]) * pieces[i][3];
    const int32_t viewport[4] = {vp[0], vp[1], vp[2], vp[3]};
    if (count > 0 && !DrawPieces(coords, x, y, w, h, m, viewport, pieces, count)) {
        // The same quad under a scissor a piece: the pixels drawn are the ones it would draw.
        for (int i = 0; i < count; ++i) {
            gl_utils_set_scissor(pieces[i]);
            DrawTextured(m_CurrentShader, m_IndexTexture, coords, x, y, w, h, WHITE);
        }
        // The loop leaves the last piece's scissor set; without this, later draws would be cut to
        // that piece.
        gl_utils_set_scissor(scissorOn ? scissor : nullptr);
    }
    // What the covers saved, in pixels: a box of 100 x 50 with pieces adding up to 3800 counts
    // 1200.
    m_Counts.m_CoveredPixels += uint64_t(int64_t(box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0) - drawn);
    return true;
}

// Each piece as the quad's own part: its corners on the piece's edges, its texture coordinates
// moved with them along the quad's gradients. Where the quad maps texels to whole pixels (no
// turn, a texel a pixel, corners and texels on whole steps) every pixel centre of a piece then
// reads the texel the whole quad reads there, half a texel from any other, so the pixels are the
// scissored draws' pixels; all in one draw, where a draw a piece would cost the software
// rasteriser a change of scissor and a whole draw's set-up each.
bool GameViewRenderer::DrawPieces(const float* coords, float x, float y, float w, float h, const float* m,
                                  const int32_t (&vp)[4], const int32_t (*pieces)[4], int count) {
    // The four zero elements mean that x on the screen depends on x alone, y on y alone, and that
    // there is no perspective. Only then can a piece's edges be turned into fractions of the quad
    // one axis at a time. Each false from here on comes before any draw, leaving the scissored
    // draws to the caller.
    if (count <= 0 || count > MAX_PIECES || m[1] != 0.0f || m[3] != 0.0f || m[4] != 0.0f || m[7] != 0.0f ||
        m[15] == 0.0f || w == 0.0f || h == 0.0f)
        return false;
    // Texture coordinates of the strip (x, y), (x, y + h), (x + w, y), (x + w, y + h): u by x alone, v by y.
    if (coords[0] != coords[2] || coords[4] != coords[6] || coords[1] != coords[5] || coords[3] != coords[7])
        return false;
    const float left = float(vp[0]) + ((m[0] * x + m[12]) / m[15] + 1.0f) * 0.5f * float(vp[2]);
    const float right = float(vp[0]) + ((m[0] * (x + w) + m[12]) / m[15] + 1.0f) * 0.5f * float(vp[2]);
    const float bottom = float(vp[1]) + ((m[5] * y + m[13]) / m[15] + 1.0f) * 0.5f * float(vp[3]);
    const float top = float(vp[1]) + ((m[5] * (y + h) + m[13]) / m[15] + 1.0f) * 0.5f * float(vp[3]);
    const float tw = float(m_TextureWidth), th = float(m_TextureHeight);
    const float u0 = coords[0] * tw, u1 = coords[4] * tw, v0 = coords[1] * th, v1 = coords[3] * th;
    // A small tolerance takes up float rounding: 639.9995 passes as 640, while 639.998 does not.
    const auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1.0f / 1024.0f; };
    for (const float f : {left, right, bottom, top, u0, u1, v0, v1})
        if (!whole(f))
            return false;
    // An edge pair that coincides would divide by zero below. The rest demands one texel a pixel:
    // 640 pixels reading 640 texels pass, 640 reading 320 do not.
    if (right == left || top == bottom || std::round(std::fabs(right - left)) != std::round(std::fabs(u1 - u0)) ||
        std::round(std::fabs(top - bottom)) != std::round(std::fabs(v1 - v0)))
        return false;
    // On whole pixels from here; the pieces are cut to the quad, outside which it draws nothing.
    const float l = std::round(left), r = std::round(right), b = std::round(bottom), t = std::round(top);
    // A projection that mirrors an axis puts l to the right of r. Cutting needs the ordered edges,
    // whereas the fractions below keep the signed ones. With l = 100 and r = 0, a piece from 0 to
    // 25 gives fractions 1 and 0.75, still measured from the quad's own x.
    const float qx0 = std::min(l, r), qx1 = std::max(l, r), qy0 = std::min(b, t), qy1 = std::max(b, t);
    float xy[MAX_PIECES * 12], uv[MAX_PIECES * 12];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const float px0 = std::max(qx0, float(pieces[i][0])), px1 = std::min(qx1, float(pieces[i][0] + pieces[i][2]));
        const float py0 = std::max(qy0, float(pieces[i][1])), py1 = std::min(qy1, float(pieces[i][1] + pieces[i][3]));
        if (px0 >= px1 || py0 >= py1)
            continue;
        // For a quad from 0 to 400, a piece from 100 to 200 has fractions 0.25 and 0.5. Applied to
        // a texture span of 0 to 400 texels, they give texels 100 and 200, the ones the whole quad
        // shows there.
        const float ax[2] = {(px0 - l) / (r - l), (px1 - l) / (r - l)};
        const float ay[2] = {(py0 - b) / (t - b), (py1 - b) / (t - b)};
        // The two triangles of the strip's order: (0, 0), (0, 1), (1, 0) and (1, 0), (0, 1), (1, 1).
        static const int CORNERS[6][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int k = 0; k < 6; ++k) {
            const float fx = ax[CORNERS[k][0]], fy = ay[CORNERS[k][1]];
            float* p = xy + (kept * 6 + k) * 2;
            float* q = uv + (kept * 6 + k) * 2;
            p[0] = x + fx * w, p[1] = y + fy * h;
            q[0] = (u0 + fx * (u1 - u0)) / tw, q[1] = (v0 + fy * (v1 - v0)) / th;
        }
        ++kept;
    }
    // `kept` counts the pieces that overlap the quad, so skipped ones leave no gap in the arrays.
    // If none does, the result is still true: the scissored draws would show nothing either.
    if (kept > 0)
        DrawVertices(m_CurrentShader, m_IndexTexture, 1, xy, uv, kept * 6, WHITE);
    return true;
}

// The shader test has to come before the upload, because it overwrites the start of the index
// texture and binds its own palette. Rain is drawn last, over the picture, with the alpha blend
// DrawView set. The draw is counted even for a null bitmap.
void GameViewRenderer::DrawIndexedBitmap(const IndexedBitmap* bitmap, int32_t x, int32_t y, int32_t width,
                                         int32_t height, int overlay) {
    ++m_Counts.m_BitmapDraws;
    if (!bitmap)
        return;
    if (m_ChosenVariant < 0)
        PickShaderVariant(x, y);
    UploadAndDrawView(bitmap, 0, 0, bitmap->GetClipWidth(), bitmap->GetClipHeight(), x, y, width, height);
    if (overlay == GAME_VIEW_OVERLAY_LIGHT_RAIN || overlay == GAME_VIEW_OVERLAY_HEAVY_RAIN)
        DrawRainOverlay(overlay == GAME_VIEW_OVERLAY_HEAVY_RAIN, m_FrameCounter, float(x), float(y), float(width),
                        float(height));
}

void GameViewRenderer::DrawIndexedBitmapScaled(const IndexedBitmap* bitmap, int overlay, float x, float y, float width,
                                               float height) {
    ++m_Counts.m_BitmapDraws;
    if (!bitmap)
        return;
    if (m_ChosenVariant < 0)
        PickShaderVariant(int32_t(x), int32_t(y));
    UploadAndDrawViewScaled(bitmap, 0.0f, 0.0f, float(bitmap->GetClipWidth()), float(bitmap->GetClipHeight()), x, y,
                            width, height);
    if (overlay == GAME_VIEW_OVERLAY_LIGHT_RAIN || overlay == GAME_VIEW_OVERLAY_HEAVY_RAIN)
        DrawRainOverlay(overlay == GAME_VIEW_OVERLAY_HEAVY_RAIN, m_FrameCounter, x, y, width, height);
}

// Draws a test picture holding each index once with every palette shader, reads it back and counts
// the indices that came out wrong. The first call that runs it settles m_ChosenVariant; a further
// call tests and logs again but keeps the choice. It leaves the test palette, the test image and
// an unblended blend function behind, which the following view draw replaces.
void GameViewRenderer::PickShaderVariant(int32_t x, int32_t y) {
    ++m_Counts.m_ShaderTests;
    if (!m_HasGL || !m_IndexTexture) {
        // Nothing to test against: the first variant, decided once.
        if (m_ChosenVariant < 0)
            m_ChosenVariant = 0;
        return;
    }
    engine_log("Trying to identify shader to use");
    uint8_t palette[PALETTE_BYTES];
    // Each colour carries its index twice: whole in red, and split into the top halves of green
    // (low four bits) and blue (high four bits). Index 90 gives red 90, green 160 and blue 80. The
    // split copy still reads right when the low bits of a channel are lost.
    for (int i = 0; i < 256; ++i) {
        palette[i * 4] = uint8_t(i);
        palette[i * 4 + 1] = uint8_t((i << 4) & 255);
        palette[i * 4 + 2] = uint8_t(i & 0xF0);
        palette[i * 4 + 3] = 255;
    }
    UploadPalette(palette);
    const float s = float(SHADER_TEST_SIZE);
    const float coords[8] = {0.0f,
                             s / float(m_TextureHeight),
                             0.0f,
                             0.0f,
                             s / float(m_TextureWidth),
                             s / float(m_TextureHeight),
                             s / float(m_TextureWidth),
                             0.0f};
    set_blend(GL_ONE, GL_ZERO);
    uint8_t image[SHADER_TEST_SIZE * SHADER_TEST_SIZE];
    // Row 11, column 20 holds 16 * 5 + 10 = 90. Each index covers 2 x 2 pixels.
    for (int k = 0; k < SHADER_TEST_SIZE; ++k)
        for (int c = 0; c < SHADER_TEST_SIZE; ++c)
            image[k * SHADER_TEST_SIZE + c] = uint8_t(16 * (k / 2) + c / 2);
    int errors[GAME_VIEW_PALETTE_SHADER_COUNT] = {};
    int direct[GAME_VIEW_PALETTE_SHADER_COUNT] = {};
    uint8_t last255 = 255;
    static uint8_t s_ReadBack[SHADER_TEST_SIZE * SHADER_TEST_SIZE * 4];
    for (int v = 0; v < GAME_VIEW_PALETTE_SHADER_COUNT; ++v) {
        if (!m_PaletteShaders[v])
            continue;
        UploadPixels(image, SHADER_TEST_SIZE, SHADER_TEST_SIZE, m_IndexTexture, 0, 0);
        DrawTextured(m_PaletteShaders[v], m_IndexTexture, coords, float(x), float(y), s, s, WHITE);
        std::memset(s_ReadBack, 0, sizeof s_ReadBack);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, SHADER_TEST_SIZE, SHADER_TEST_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, s_ReadBack);
        for (int i = 0; i < 256; ++i) {
            // glReadPixels returns the bottom row first while the test image starts at the top.
            // The block of index 90 lies in image rows 10 and 11, so it is found at row 20 from
            // the bottom, column 20.
            const int row = 30 - 2 * (i / 16);
            const int column = 2 * (i % 16);
            const uint8_t* px = s_ReadBack + (row * SHADER_TEST_SIZE + column) * 4;
            // The index put together again from blue and green; for (90, 160, 80) that is 80 | 10
            // = 90. These errors decide the choice, while the exact comparison of red goes to the
            // log alone.
            if (((px[2] & 0xF0) | (px[1] >> 4)) != i)
                ++errors[v];
            if (px[0] != i)
                ++direct[v];
            if (v == 0 && i == 255)
                last255 = uint8_t((px[2] & 0xF0) | (px[1] >> 4));
        }
        engine_log("Errors per shader %d", errors[v]);
        engine_log("Direct check Errors per shader %d", direct[v]);
    }
    if (m_ChosenVariant < 0) {
        // The order matters: variant 0 wins if it is faultless, or if its single error is at index
        // 255. The other counts are compared exactly and belong to this test image, palette and
        // sampling, so a change to any of those makes the matches meaningless. When nothing
        // matches, variant 0 stays.
        const int e0 = errors[0], e1 = errors[1], e2 = errors[2];
        int choice = 0;
        const char* message = "Shader pick 0 - default";
        if (e0 == 0) {
            message = "Shader pick 0 - no error";
        } else if (e0 == 1 && last255 != 255) {
            message = "Shader pick 0 - single 255 error";
        } else if (e0 == 255 && e1 == 255 && e2 == 255) {
            choice = 2;
            message = "Shader pick 2 - failures indicate the tegra chip issue";
        } else if (e1 == 0) {
            choice = 1;
            message = "Shader pick 1 - no error";
        } else if (e0 == 216 && e1 == 216 && e2 == 218) {
            choice = 1;
            message = "Shader pick 1 - failures indicate the iPad2";
        }
        engine_log("%s", message);
        m_ChosenVariant = choice;
    }
    engine_log("SHADERUSE:%d_eps[]_%d_%d_%d_dcs[]_%d_%d_%d", m_ChosenVariant, errors[0], errors[1], errors[2],
               direct[0], direct[1], direct[2]);
    if (m_PaletteShaders[m_ChosenVariant])
        m_CurrentShader = m_PaletteShaders[m_ChosenVariant];
}

// Changes the shader in use but not m_ChosenVariant. While that is undecided, the next bitmap draw
// runs the test and sets its own pick, and a rebuild by Setup also goes back to the chosen
// variant.
bool GameViewRenderer::UseVariant(int variant) {
    if (variant < 0 || variant >= GAME_VIEW_PALETTE_SHADER_COUNT || !m_PaletteShaders[variant])
        return false;
    m_CurrentShader = m_PaletteShaders[variant];
    return true;
}

void GameViewRenderer::DrawRainOverlay(int heavy, uint32_t frame, float x, float y, float width, float height) {
    ++m_Counts.m_RainOverlays;
    const uint32_t k = frame % uint32_t(GAME_VIEW_RAIN_FRAMES);
    GameViewTexture* texture = heavy ? m_HeavyRain[k] : m_LightRain[k];
    if (!texture || !m_TextureShader)
        return;
    // Sets how often the 32-pixel frame repeats. At a screen-to-buffer scale of 0.5 and low
    // resolution, a width of 640 gives 2 * 0.5 * 640 / 32 = 20 repeats. Coordinates beyond 1 are
    // meant here: the picture has to repeat for the rain to fill the area.
    const float f = m_HighResolution ? 1.0f : 2.0f;
    const float rx = f * m_ScreenToBufferX * width / 32.0f;
    const float ry = f * m_ScreenToBufferY * height / 32.0f;
    const float angle = (heavy ? 20.0f : 5.0f) * float(M_PI) / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float plain[8] = {0.0f, ry, 0.0f, 0.0f, rx, ry, rx, 0.0f};
    float coords[8];
    // The coordinates are turned, not the quad, so the rain slants by 5 or 20 degrees while the
    // area covered stays an upright rectangle.
    for (int i = 0; i < 4; ++i) {
        const float u = plain[i * 2];
        const float v = plain[i * 2 + 1];
        coords[i * 2] = u * c - v * s;
        coords[i * 2 + 1] = u * s + v * c;
    }
    DrawTextured(m_TextureShader, texture, coords, x, y, width, height, WHITE);
}

void GameViewRenderer::DrawGrabOverlay(float x, float y, float width, float height) {
    ++m_Counts.m_GrabOverlays;
    // Mirrored from left to right: u runs from 1 at x to 0 at x + width. No blend is set here, so
    // the one in force applies.
    const float coords[8] = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    DrawTextured(m_TextureShader, m_GrabTexture, coords, x, y, width, height, WHITE);
}

// Fills the widget's box with the colour of the picture's corner, lays the picture over it at the
// map's scale and adds the marker for the visible area. The caller's scissor and the joining of
// held draws are put back at the end, so an early return after they change would have to do the
// same.
void GameViewRenderer::DrawParkMap(int32_t x, int32_t y, const ParkMapRecord& map, const IndexedBitmap* bitmap) {
    if (!bitmap)
        return;
    const int32_t w = map.m_DisplayWidth;
    const int32_t h = map.m_DisplayHeight;
    const float s = map.m_Scale;
    // The widget's box in the colour of the image's corner, then the image: one upload for both
    // once the shader is chosen (choosing it writes a test image into the texture).
    const bool uploaded = m_ChosenVariant >= 0;
    const uint8_t* palette = bitmap->GetPalette();
    float corner[4];
    const bool plainBox = uploaded && m_Shortcuts && m_ColourShader && one_opaque_corner(*bitmap, corner);
    // Puts the map's centre point in the middle of the box. With x = 100, w = 200, a scale of 0.5
    // and centre 256, left is 100 + 100 - 128 = 72; the picture's side is 256, so it spans 72 to
    // 328 around 200.
    const int32_t left = x + w / 2 - int32_t(s * map.m_CentreX);
    const int32_t bottom = y + h / 2 - int32_t(s * map.m_CentreY);
    const int32_t side = int32_t(512.0f * s);
    const float markerX = float(left + int32_t(s * float(map.m_MarkerX)));
    const float markerY = float(bottom + int32_t(s * float(map.m_MarkerY)));
    // Among the widgets' held draws, the map's draws join them where each is one the joining
    // draws to the same pixels: the plain box, the picture and the marker, with every blend set
    // through gl_utils_set_blend. The marker's brackets only inside the box, where the scissor
    // cuts none of their texels. Otherwise what is held goes first and the map draws alone.
    const bool joining = gl_utils_batch_joining();
    const bool markerInside = markerX - float(map.m_MarkerHalfWidth) >= float(x) &&
                              markerX + float(map.m_MarkerHalfWidth) + float(MARKER_SIZE) <= float(x + w) &&
                              markerY - float(map.m_MarkerHalfHeight) >= float(y) &&
                              markerY + float(map.m_MarkerHalfHeight) + float(MARKER_SIZE) <= float(y + h);
    if (joining && !(plainBox && m_CurrentShader && markerInside)) {
        gl_utils_batch_flush();
        gl_utils_batch_join(false);
    }
    // Set when the box is drawn in the colour of the picture's background.
    bool boxIsBackground = false;
    // A texture of its own, a quarter of the view's each way (the same texel at every pixel):
    // writing the view's texture while the frame's view draw still reads it makes a software
    // rasteriser finish the frame so far first.
    GameViewTexture* texture = m_IndexTexture;
    float tw = float(m_TextureWidth), th = float(m_TextureHeight);
    if (plainBox) {
        if (m_HasGL && bitmap->GetClipWidth() <= GAME_VIEW_MAP_TEXTURE_SIZE &&
            bitmap->GetClipHeight() <= GAME_VIEW_MAP_TEXTURE_SIZE && m_TextureWidth == 4 * GAME_VIEW_MAP_TEXTURE_SIZE &&
            m_TextureHeight == 4 * GAME_VIEW_MAP_TEXTURE_SIZE) {
            if (m_MapTexture == nullptr) {
                m_MapTexture = CreateIndexTexture(GAME_VIEW_MAP_TEXTURE_SIZE, GAME_VIEW_MAP_TEXTURE_SIZE);
                m_MapTextureStamp = 0;
            }
            if (m_MapTexture != nullptr && m_MapTexture->GetGLName() != 0) {
                texture = m_MapTexture;
                tw = th = float(GAME_VIEW_MAP_TEXTURE_SIZE);
            }
        }
        // Every pixel of the box reads that one entry: drawn as its colour, unblended, the same
        // pixels without a palette lookup or a read of what lies under them.
        if (texture == m_MapTexture)
            UploadMapPicture(map, bitmap);
        else
            UploadBitmapToTexture(bitmap, texture, 0, 0);
        UploadPalette(palette);
        ++m_Counts.m_PlainFills;
        // Compares the index, not the colour: the cut to the park's part later on holds good just
        // when the box shows the very background entry.
        boxIsBackground = bitmap->GetPixels()[0] == PARK_MAP_BACKGROUND;
        if (m_HasGL)
            glDisable(GL_BLEND);
        DrawTextured(m_ColourShader, nullptr, nullptr, float(x), float(y), float(w), float(h), corner);
        if (m_HasGL)
            set_alpha_blend();
    } else {
        // Stretches the corner's 4 x 4 texels over the box. The call uploads the whole picture and
        // its palette, so the picture's draw below can use them without another upload.
        UploadAndDrawView(bitmap, 0, 0, 4, 4, x, y, w, h);
    }
    // The whole image is drawn at the map's scale: only the widget's box may show it.
    bool scissored = false;
    int32_t box[4] = {0, 0, 0, 0};
    if (m_HasGL) {
        scissored = gl_utils_scissor_in_force(box);
        // GL refuses a negative scissor size, so an inverted box becomes an empty one.
        const int32_t own[4] = {x, y, w > 0 ? w : 0, h > 0 ? h : 0};
        gl_utils_set_scissor(own);
    }
    if (uploaded && m_CurrentShader) {
        ++m_Counts.m_BitmapDraws;
        const float cw = float(bitmap->GetClipWidth()), ch = float(bitmap->GetClipHeight());
        const float coords[8] = {0.0f, ch / th, 0.0f, 0.0f, cw / tw, ch / th, cw / tw, 0.0f};
        // Of a palette all opaque, the blend gives the entry itself: drawn without it.
        const bool opaque = m_Shortcuts && palette != nullptr && all_opaque(palette);
        // Outside the park's part of the picture every pixel is the background, which the box
        // shows already: the same quad is drawn under a scissor cut to that part.
        int32_t part[4] = {x, y, w > 0 ? w : 0, h > 0 ? h : 0};
        const bool cut = m_HasGL && boxIsBackground && PictureScissor(map, cw, ch, left, bottom, side, part);
        if (m_HasGL) {
            set_alpha_blend();
            if (opaque)
                glDisable(GL_BLEND);
            if (cut)
                gl_utils_set_scissor(part);
        }
        if (part[2] > 0 && part[3] > 0)
            DrawTextured(m_CurrentShader, texture, coords, float(left), float(bottom), float(side), float(side), WHITE);
        // The marker drawn next has transparent texels and needs the blend back on.
        if (m_HasGL && opaque)
            glEnable(GL_BLEND);
        if (cut) {
            const int32_t own[4] = {x, y, w > 0 ? w : 0, h > 0 ? h : 0};
            gl_utils_set_scissor(own);
        }
    } else {
        // While the shader is undecided the picture takes the full route: the test overwrites the
        // index texture, so the picture must be uploaded again after it.
        DrawIndexedBitmap(bitmap, left, bottom, side, side, GAME_VIEW_OVERLAY_NONE);
    }
    DrawMapViewMarker(markerX, markerY, 0.0f, 0.0f, float(map.m_MarkerHalfWidth), float(map.m_MarkerHalfHeight));
    if (m_HasGL)
        gl_utils_set_scissor(scissored ? box : nullptr);
    gl_utils_batch_join(joining);
}

// Sends as little of the picture as the stamps allow. With stamp 7 held, a map at 7 needs nothing
// and one at 8 just its changed rectangles; one at 9 is sent whole, because the list covers a
// single step. Stamp 0 stands for an unknown state and leads to a whole upload each time. The
// partial route also needs the bitmap to be exactly the texture's size.
void GameViewRenderer::UploadMapPicture(const ParkMapRecord& map, const IndexedBitmap* bitmap) {
    const uint32_t stamp = map.m_PictureStamp;
    const uint32_t held = m_MapTextureStamp;
    if (stamp != 0 && stamp == held) {
        ++m_Counts.m_MapPicturesKept;
        return;
    }
    if (stamp == 0 || held == 0 || stamp != held + 1 || map.m_PictureChangeCount < 0 ||
        map.m_PictureChangeCount > PARK_MAP_CHANGE_RECTS || bitmap->GetClipWidth() != GAME_VIEW_MAP_TEXTURE_SIZE ||
        bitmap->GetPitch() != GAME_VIEW_MAP_TEXTURE_SIZE || bitmap->GetClipHeight() != GAME_VIEW_MAP_TEXTURE_SIZE) {
        UploadBitmapToTexture(bitmap, m_MapTexture, 0, 0);
        m_MapTextureStamp = stamp;
        return;
    }
    // Whole rows of the changed rectangles: rows of the texture's width need no packing.
    for (int i = 0; i < map.m_PictureChangeCount; ++i) {
        const int32_t* rect = map.m_PictureChanges[i];
        // Rows outside the texture are dropped: a rectangle from row -3 with height 8 sends rows 0
        // to 4. Its columns are not looked at, since whole rows go up.
        const int32_t top = rect[1] < 0 ? 0 : rect[1];
        const int32_t end =
            rect[1] + rect[3] > GAME_VIEW_MAP_TEXTURE_SIZE ? GAME_VIEW_MAP_TEXTURE_SIZE : rect[1] + rect[3];
        if (end <= top)
            continue;
        ++m_Counts.m_MapParts;
        UploadPixels(bitmap->GetPixels() + size_t(top) * size_t(bitmap->GetPitch()), bitmap->GetPitch(), end - top,
                     m_MapTexture, 0, top);
    }
    m_MapTextureStamp = stamp;
}

// Narrows `box` to the pixels where the picture shows more than background. False leaves the box
// as it was, and the caller draws uncut; true with a zero size means there is nothing to draw. The
// recorded column and row ranges include both ends, and a last below its first marks an empty
// range.
bool GameViewRenderer::PictureScissor(const ParkMapRecord& map, float cw, float ch, int32_t left, int32_t bottom,
                                      int32_t side, int32_t (&box)[4]) {
    const int32_t* c = map.m_PictureColumns;
    const int32_t* r = map.m_PictureRows;
    if (!(cw > 0.0f) || !(ch > 0.0f) || c[0] < 0 || r[0] < 0 || float(c[1]) >= cw || float(r[1]) >= ch)
        return false;
    if (c[1] < c[0] || r[1] < r[0]) {
        box[2] = box[3] = 0;  // nothing but background
        return true;
    }
    // Image row 0 at the top; a pixel more each way than the texels' own pixels.
    const float kx = float(side) / cw, ky = float(side) / ch;
    // With left 72, side 256 and a picture 512 wide, a column covers half a pixel: columns 100 to
    // 199 give 72 + 50 - 1 = 121 up to 72 + 100 + 1 = 173. Rows count down from the top while y
    // grows upward, so the last row gives the lower edge.
    const float x0 = std::floor(float(left) + float(c[0]) * kx) - 1.0f;
    const float x1 = std::ceil(float(left) + float(c[1] + 1) * kx) + 1.0f;
    const float y0 = std::floor(float(bottom) + float(side) - float(r[1] + 1) * ky) - 1.0f;
    const float y1 = std::ceil(float(bottom) + float(side) - float(r[0]) * ky) + 1.0f;
    const float bx0 = std::max(float(box[0]), x0), by0 = std::max(float(box[1]), y0);
    const float bx1 = std::min(float(box[0] + box[2]), x1), by1 = std::min(float(box[1] + box[3]), y1);
    box[0] = int32_t(bx0);
    box[1] = int32_t(by0);
    box[2] = bx1 > bx0 ? int32_t(bx1 - bx0) : 0;
    box[3] = by1 > by0 ? int32_t(by1 - by0) : 0;
    return true;
}

// Each bracket's quad starts at its corner and reaches 8 to the right and 8 up, so a marker at x =
// 100 with half width 20 covers 80 to 128. DrawParkMap allows for those 8 when it tests whether
// the marker lies inside the box. The two unnamed arguments have no effect.
void GameViewRenderer::DrawMapViewMarker(float x, float y, float, float, float w, float h) {
    if (!m_MarkerTexture || !m_TextureShader)
        return;
    const float m = float(MARKER_SIZE);
    // Each bracket's corner lies on the rectangle's corner, its arms along the edges.
    const float upright[8] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    const float mirrorX[8] = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    const float mirrorBoth[8] = {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    const float mirrorY[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f};
    const float* const coords[4] = {upright, mirrorX, mirrorBoth, mirrorY};
    const float corners[4][2] = {{x - w, y + h}, {x + w, y + h}, {x + w, y - h}, {x - w, y - h}};
    // One draw of the four quads, each as the two triangles of its strip, in the same order.
    static const int STRIP[6] = {0, 1, 2, 2, 1, 3};
    float xy[4 * 12], uv[4 * 12];
    for (int q = 0; q < 4; ++q) {
        float quad[8];
        quad_vertices(corners[q][0], corners[q][1], m, m, quad);
        for (int k = 0; k < 6; ++k) {
            xy[q * 12 + k * 2] = quad[STRIP[k] * 2];
            xy[q * 12 + k * 2 + 1] = quad[STRIP[k] * 2 + 1];
            uv[q * 12 + k * 2] = coords[q][STRIP[k] * 2];
            uv[q * 12 + k * 2 + 1] = coords[q][STRIP[k] * 2 + 1];
        }
    }
    DrawVertices(m_TextureShader, m_MarkerTexture, 1, xy, uv, 24, WHITE);
}

// Covers the device's area with opaque black. The frame is counted even when there is no shader to
// draw it.
void GameViewRenderer::DrawBlank() {
    ++m_Counts.m_BlankFrames;
    if (!m_ColourShader)
        return;
    if (m_HasGL)
        set_blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawTextured(m_ColourShader, nullptr, nullptr, 0.0f, 0.0f, float(m_DeviceWidth), float(m_DeviceHeight), BLACK);
}

// ---- The one renderer ----------------------------------------------------------------------------

GameViewRenderer* game_renderer_create() {
    // The previous renderer is deleted first, so pointers kept from an earlier call are no longer
    // valid. The new one is published after Setup, so code reading the global finds it with its
    // sizes derived.
    game_renderer_destroy();
    s_Owned = new GameViewRenderer;
    s_Owned->Setup();
    g_GameViewRenderer = s_Owned;
    return s_Owned;
}

void game_renderer_destroy() {
    // The global is cleared before the delete so that it does not point at a deleted renderer;
    // clearing s_Owned makes a second call harmless.
    if (g_GameViewRenderer == s_Owned)
        g_GameViewRenderer = nullptr;
    delete s_Owned;
    s_Owned = nullptr;
}
