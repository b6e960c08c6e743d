#pragma once
// The renderer that puts the 8-bit park pictures on the screen, as far as the game asks
// it so far: whether it is active, its device and buffer sizes, its animation frame
// counter, its textures and its draws. It draws nothing yet; every draw is counted, so
// that the game interface's frame pass can be followed without a GL context.
#include <cstdint>

class IndexedBitmap;

// A texture the renderer made (512 x 512 file preview, atlases).
struct GameViewTexture {
    int32_t m_Width;
    int32_t m_Height;
};

// Buffer sizes are the device size halved (both together) while either exceeds this.
constexpr int32_t GAME_VIEW_BUFFER_MAX = 2048;
// A buffer wider than this is drawn at two device pixels per buffer pixel.
constexpr int32_t GAME_VIEW_HIGH_RESOLUTION_WIDTH = 799;
// Used when no engine reports a window size.
constexpr int32_t GAME_VIEW_DEFAULT_DEVICE_SIZE = 512;

class GameViewRenderer {
public:
    // What the renderer was asked to draw (its picture is not drawn yet).
    struct DrawCounts {
        int m_BlankFrames = 0;
        int m_BitmapDraws = 0;
        int m_GrabOverlays = 0;
        int m_TexturesCreated = 0;
        int m_TexturesDeleted = 0;
        int m_Setups = 0;
    };

    GameViewRenderer() = default;
    // A renderer of a fixed kind, not set up (tests of code that only asks the kind).
    explicit GameViewRenderer(bool highResolution) : m_HighResolution(highResolution) {}
    GameViewRenderer(const GameViewRenderer&) = delete;
    GameViewRenderer& operator=(const GameViewRenderer&) = delete;

    // Advanced by the game interface once per unpaused frame.
    uint32_t m_FrameCounter = 0;

    // Takes the device size from the engine's window (512 x 512 without one) and becomes
    // active; nothing while active.
    void Setup();
    // Non-zero: Setup; 0: inactive (the sizes are kept).
    void SetActive(int mode);
    bool IsActive() const { return m_Active; }
    bool IsHighResolution() const { return m_HighResolution; }
    // In device pixels.
    void GetDeviceSize(int32_t* width, int32_t* height) const;
    void GetBufferSize(int32_t* width, int32_t* height) const;
    // Replaces the device size as if the engine had reported it (headless runs, tests)
    // and derives the buffer size and the high-resolution flag again.
    void SetDeviceSize(int32_t width, int32_t height);

    // A full-screen black frame.
    void EndFrameBlank();
    // The bitmap's current area at the screen rectangle, with the rain overlay 1
    // (light) or 2 (heavy).
    void DrawIndexedBitmap(const IndexedBitmap* bitmap, int32_t x, int32_t y, int32_t width, int32_t height,
                           int overlay);
    // The grab hand over a picked-up person.
    void DrawGrabOverlay(float x, float y, float width, float height);
    // A buffer point in screen pixels, each truncated toward zero.
    void BufferToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) const;

    GameViewTexture* CreateIndexTexture(int32_t width, int32_t height);
    void ReleaseTextureHook(GameViewTexture* texture);
    // Null allowed.
    void DeleteTexture(GameViewTexture* texture);

    const DrawCounts& Counts() const { return m_Counts; }

private:
    void DeriveBuffer();

    int32_t m_DeviceWidth = 0;
    int32_t m_DeviceHeight = 0;
    int32_t m_BufferWidth = 0;
    int32_t m_BufferHeight = 0;
    bool m_Active = false;
    bool m_HighResolution = false;
    bool m_SizeGiven = false;
    DrawCounts m_Counts;
};

// The renderer in use, null when none exists. game_renderer_create sets it; code that
// makes a renderer of its own (tests) may set it too; game_renderer_destroy deletes only
// the one game_renderer_create made.
extern GameViewRenderer* g_GameViewRenderer;

// Deletes an existing renderer, makes a new one, sets it up and publishes it.
GameViewRenderer* game_renderer_create();
void game_renderer_destroy();
