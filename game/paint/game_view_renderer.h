#pragma once
// The renderer that puts the 8-bit park pictures on the screen: a 2048 x 1024
// single-channel index texture and a 256 x 1 RGBA palette texture (texture unit 1) that
// the palette shader turns into colour, the rain, grab and park-map overlays, a blank
// frame, and the scale factors between device pixels and buffer pixels. One renderer,
// published in g_GameViewRenderer. GL is called here only for uploads, texture units,
// blending and the shader test's read-back; every draw goes through the engine's
// DrawWithShader, in the engine's 2D space (screen pixels, y growing upwards).
//
// Without an engine (the game run by tests) the renderer takes a 512 x 512 device,
// becomes active and makes no GL resources: its draws only count. An engine that reports
// a zero window size gets the same faked size and leaves the renderer inactive.
// Main thread only, inside the engine's draw pass or its set-up.
#include <cstdint>

#include "engine/DataTexture.h"

class HXShader;
class IndexedBitmap;
struct ParkMapRecord;

// A texture the renderer made (the index and palette textures, overlay frames, the file
// preview, atlases); without GL it has its size and no GL name.
struct GameViewTexture : public DataTexture {
    int32_t m_Width = 0;
    int32_t m_Height = 0;
};

// Buffer sizes are the device size halved (both together) while either exceeds this.
constexpr int32_t GAME_VIEW_BUFFER_MAX = 2048;
// A buffer wider than this is drawn at two device pixels per buffer pixel.
constexpr int32_t GAME_VIEW_HIGH_RESOLUTION_WIDTH = 799;
// Used when the engine reports no window size.
constexpr int32_t GAME_VIEW_DEFAULT_DEVICE_SIZE = 512;
constexpr int32_t GAME_VIEW_INDEX_TEXTURE_WIDTH = 2048;
constexpr int32_t GAME_VIEW_INDEX_TEXTURE_HEIGHT = 2048;  // the buffer's largest side
constexpr int32_t GAME_VIEW_MAP_TEXTURE_SIZE = 512;       // the park map's own index texture
constexpr int GAME_VIEW_PALETTE_SHADER_COUNT = 3;
constexpr int GAME_VIEW_ZOOM_LEVELS = 4;
constexpr int GAME_VIEW_RAIN_FRAMES = 16;
constexpr int32_t GAME_VIEW_OVERLAY_BYTES = 65536;  // pixel data of an overlay file
constexpr int32_t GAME_VIEW_OVERLAY_HEADER_BYTES = 18;
// The 32-bit overlay file's pixels after its header (resources folder) into `buffer`
// (GAME_VIEW_OVERLAY_BYTES); what the file lacks stays zero. False when it cannot be opened.
bool game_view_read_overlay(const char* name, uint8_t* buffer);
// Rain overlays of DrawIndexedBitmap.
enum : int {
    GAME_VIEW_OVERLAY_NONE = 0,
    GAME_VIEW_OVERLAY_LIGHT_RAIN = 1,
    GAME_VIEW_OVERLAY_HEAVY_RAIN = 2,
};

class GameViewRenderer {
public:
    // What the renderer was asked to draw, with or without GL (tests follow the frame
    // pass by these).
    struct DrawCounts {
        int m_BlankFrames = 0;
        int m_BitmapDraws = 0;
        int m_GrabOverlays = 0;
        int m_RainOverlays = 0;
        int m_ShaderTests = 0;
        int m_TexturesCreated = 0;
        int m_TexturesDeleted = 0;
        int m_Setups = 0;
        int m_PaletteUploads = 0;      // palettes written to the palette texture
        int m_PalettesKept = 0;        // palettes the texture held already, not written again
        int m_IndexUploads = 0;        // bitmaps written to a texture
        uint64_t m_CoveredPixels = 0;  // of the view's quads, pixels left out under opaque widgets
        int m_PlainFills = 0;          // palette draws of one opaque entry drawn as its colour
        int m_MapParts = 0;            // bands of the map's picture written where it changed
        int m_MapPicturesKept = 0;     // map draws whose texture held their picture already
    };

    GameViewRenderer();
    // A renderer of a fixed kind, not set up (tests of code that only asks the kind).
    explicit GameViewRenderer(bool highResolution);
    ~GameViewRenderer();
    GameViewRenderer(const GameViewRenderer&) = delete;
    GameViewRenderer& operator=(const GameViewRenderer&) = delete;

    // Advanced by the game interface once per unpaused frame; picks the rain frame.
    uint32_t m_FrameCounter = 0;

    // ---- Life cycle ----
    // Releases everything, takes the device size from the engine, sets the scalers, makes
    // the textures and shaders and becomes active; nothing while active.
    void Setup(int mode = 0);
    // Non-zero: Setup; 0: inactive (resources kept until the next set-up).
    void SetActive(int mode);
    bool IsActive() const { return m_Active != 0; }
    // The five shaders and every texture; inactive.
    void ReleaseResources();
    void ReleaseHooks() {}
    void ReleaseTextureHook(GameViewTexture*) {}

    // ---- Sizes and scalers ----
    bool IsHighResolution() const { return m_HighResolution != 0; }
    // In device pixels.
    void GetDeviceSize(int32_t* width, int32_t* height) const;
    void GetBufferSize(int32_t* width, int32_t* height) const;
    // The size steps of Setup as if the engine had reported this size: the device size
    // (512 x 512 for a zero side), the buffer, high resolution and the scalers.
    void SetDeviceSize(int32_t width, int32_t height);
    // The four scale factors between device and buffer pixels (logged).
    void SetScalers(int32_t bufferWidth, int32_t bufferHeight);
    // A buffer point in screen pixels, each truncated toward zero.
    void BufferToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) const;
    // A screen size in buffer pixels, truncated, then rounded up to even.
    void ScreenToBufferEven(int32_t width, int32_t height, int32_t* bw, int32_t* bh) const;
    // A finger movement as the world movement a view of that zoom and rotation subtracts
    // from its centre.
    void ScreenDeltaToWorld(int32_t dx, int32_t dy, int level, int step, int rotation, int32_t* a, int32_t* b) const;
    float GetScreenToBufferX() const { return m_ScreenToBufferX; }
    float GetScreenToBufferY() const { return m_ScreenToBufferY; }

    // ---- Textures ----
    // A texture of that size without pixels: single-channel 8-bit / RGBA.
    GameViewTexture* CreateIndexTexture(int32_t width, int32_t height);
    GameViewTexture* CreateRgbaTexture(int32_t width, int32_t height);
    // Null allowed.
    void DeleteTexture(GameViewTexture* texture);
    // 1024 bytes (256 x red, green, blue, alpha) into the palette texture.
    void UploadPalette(const uint8_t* palette);
    // The bitmap's current area into the texture at (x, y), cut at the texture's edges;
    // the binding of unit 0 is kept. A null texture does nothing.
    void UploadBitmapToTexture(const IndexedBitmap* bitmap, GameViewTexture* texture, int32_t x, int32_t y);

    // ---- Draws ----
    // The texture through the current palette shader as the quad (x, y) to (x + w, y + h)
    // with coordinates for (x, y), (x, y + h), (x + w, y), (x + w, y + h).
    void DrawIndexedQuad(GameViewTexture* texture, const float* texCoords, float x, float y, float w, float h);
    int DrawIndexedQuadChecked(GameViewTexture* texture, const float* texCoords, float x, float y, float w, float h);
    // Uploads bitmap and palette and draws the source rectangle (buffer pixels) at the
    // screen rectangle, the bitmap's first row on top.
    void UploadAndDrawView(const IndexedBitmap* bitmap, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t x,
                           int32_t y, int32_t w, int32_t h);
    // The same with a float screen rectangle and coordinates one texel shorter.
    void UploadAndDrawViewScaled(const IndexedBitmap* bitmap, float sx, float sy, float sw, float sh, float x, float y,
                                 float w, float h);
    // The bitmap's whole current area at the rectangle (after the shader test, once), then
    // the rain overlay 1 (light) or 2 (heavy).
    void DrawIndexedBitmap(const IndexedBitmap* bitmap, int32_t x, int32_t y, int32_t width, int32_t height,
                           int overlay);
    void DrawIndexedBitmapScaled(const IndexedBitmap* bitmap, int overlay, float x, float y, float width, float height);
    // Chooses the palette shader variant that reads a test pattern back right.
    void PickShaderVariant(int32_t x, int32_t y);
    // One rain frame tiled over the rectangle, turned a little.
    void DrawRainOverlay(int heavy, uint32_t frame, float x, float y, float width, float height);
    // The grab hand over a picked-up person, mirrored left to right.
    void DrawGrabOverlay(float x, float y, float width, float height);
    // The park map bitmap placed by the record, its background and its view marker.
    void DrawParkMap(int32_t x, int32_t y, const ParkMapRecord& map, const IndexedBitmap* bitmap);
    // Four corner brackets of the rectangle centred on (x, y) with half sizes w, h.
    void DrawMapViewMarker(float x, float y, float unused0, float unused1, float w, float h);
    // A black full-screen quad.
    void DrawBlank();
    void EndFrameBlank() { DrawBlank(); }

    // ---- State ----
    // On (the default): the map's box of one opaque colour is drawn as that colour and an image
    // of an opaque palette unblended, the same pixels as drawn through the palette and blended;
    // off, every draw goes through the palette, blended (tests compare the two).
    void SetShortcuts(bool on) { m_Shortcuts = on; }
    int GetChosenVariant() const { return m_ChosenVariant; }
    // Draws with palette shader variant 0 to 2 from now on (the choice stays); false when it
    // is missing.
    bool UseVariant(int variant);
    const HXShader* GetCurrentPaletteShader() const { return m_CurrentShader; }
    GameViewTexture* GetIndexTexture() const { return m_IndexTexture; }
    GameViewTexture* GetPaletteTexture() const { return m_PaletteTexture; }
    const DrawCounts& Counts() const { return m_Counts; }

private:
    void DeriveBuffer();
    bool HasGL() const { return m_HasGL; }
    GameViewTexture* CreateTexture(int32_t width, int32_t height, uint32_t format, const void* pixels);
    // `rows` rows of `pitch` bytes into the texture at (x, y), cut at its edges.
    void UploadPixels(const uint8_t* pixels, int32_t pitch, int32_t rows, GameViewTexture* texture, int32_t x,
                      int32_t y);
    // Bitmap and palette uploaded, then the index texture drawn with these coordinates.
    void DrawView(const IndexedBitmap* bitmap, const float* coords, float x, float y, float w, float h);
    // In the world pass, the index texture drawn only where the widgets over it leave the
    // screen uncovered; false when it is to be drawn whole.
    bool DrawUncovered(const float* coords, float x, float y, float w, float h);
    // The quad cut into the pieces (window pixels x, y, width, height) as one triangle list, when
    // it maps texels to whole pixels; false (nothing drawn) otherwise. `m` is its matrix.
    bool DrawPieces(const float* coords, float x, float y, float w, float h, const float* m, const int32_t (&vp)[4],
                    const int32_t (*pieces)[4], int count);
    // The map's widget box cut to the screen pixels of the picture's part outside of which it
    // is all background (image `cw` x `ch` drawn `side` pixels square at left, bottom), a
    // pixel wider each way; false (the box kept) when the record's part is not inside the image.
    // The map's picture into its texture: nothing when the texture holds it, the rows that
    // changed when it holds the one before, else whole.
    void UploadMapPicture(const ParkMapRecord& map, const IndexedBitmap* bitmap);
    static bool PictureScissor(const ParkMapRecord& map, float cw, float ch, int32_t left, int32_t bottom, int32_t side,
                               int32_t (&box)[4]);
    void CreateOverlays();
    void DrawTextured(HXShader* shader, GameViewTexture* texture, const float* texCoords, float x, float y, float w,
                      float h, const float* colour);
    // `count` vertices of the primitive (GLUtils' numbering) in the projection alone.
    void DrawVertices(HXShader* shader, GameViewTexture* texture, int primitive, const float* xy, const float* uv,
                      int count, const float* colour);

    HXShader* m_CurrentShader = nullptr;
    HXShader* m_PaletteShaders[GAME_VIEW_PALETTE_SHADER_COUNT] = {};
    int32_t m_ChosenVariant = -1;
    HXShader* m_ColourShader = nullptr;
    HXShader* m_TextureShader = nullptr;
    GameViewTexture* m_IndexTexture = nullptr;
    GameViewTexture* m_PaletteTexture = nullptr;
    // The palettes of a frame (the park's, the map's, the pictures') each kept in a texture of
    // its own, the first m_PaletteTexture: one the same to the byte as a kept one is bound, not
    // written again (a write to a texture an earlier draw of the frame reads makes a software
    // rasteriser finish that draw before it goes on).
    static constexpr int PALETTE_SLOTS = 4;
    GameViewTexture* m_PaletteSlots[PALETTE_SLOTS] = {};
    uint8_t m_PaletteHeld[PALETTE_SLOTS][1024] = {};
    bool m_PaletteHeldKnown[PALETTE_SLOTS] = {};
    uint32_t m_PaletteLastUse[PALETTE_SLOTS] = {};
    uint32_t m_PaletteClock = 0;
    void ForgetPalettes();
    GameViewTexture* m_LightRain[GAME_VIEW_RAIN_FRAMES] = {};
    GameViewTexture* m_HeavyRain[GAME_VIEW_RAIN_FRAMES] = {};
    GameViewTexture* m_GrabTexture = nullptr;
    GameViewTexture* m_MarkerTexture = nullptr;
    GameViewTexture* m_MapTexture = nullptr;  // made at the map's first draw
    uint32_t m_MapTextureStamp = 0;           // the map picture it holds, 0 none known
    int32_t m_ReportedWidth = -1;
    int32_t m_ReportedHeight = -1;
    int32_t m_DeviceDpi = 0;
    int32_t m_DeviceWidth = 0;
    int32_t m_DeviceHeight = 0;
    int32_t m_TextureWidth = GAME_VIEW_INDEX_TEXTURE_WIDTH;
    int32_t m_TextureHeight = GAME_VIEW_INDEX_TEXTURE_HEIGHT;
    float m_ScreenToBufferX = 1.0f;
    float m_ScreenToBufferY = 1.0f;
    float m_BufferToScreenX = 1.0f;
    float m_BufferToScreenY = 1.0f;
    uint8_t m_Active = 0;
    int32_t m_BufferWidth = 0;
    int32_t m_BufferHeight = 0;
    uint8_t m_HighResolution = 0;
    bool m_HasGL = false;      // set up over an engine that reported a window
    bool m_SizeGiven = false;  // SetDeviceSize stands in for the engine's window
    bool m_Shortcuts = true;
    DrawCounts m_Counts;
};

// The renderer in use, null when none exists. game_renderer_create sets it; code that
// makes a renderer of its own (tests) may set it too; game_renderer_destroy deletes only
// the one game_renderer_create made.
extern GameViewRenderer* g_GameViewRenderer;

// Deletes an existing renderer, makes a new one, sets it up and publishes it.
GameViewRenderer* game_renderer_create();
void game_renderer_destroy();
