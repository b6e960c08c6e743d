#pragma once

// Everything the game-content widgets reach outside the toolkit, in one interface so that the
// toolkit stays free of game code: the game session's view, map and preview operations, the
// few fields the widgets read of two game records (an object entry's images, a ride
// measurement's samples; both stay opaque here), the HUD's frame time and its UI textures.
// The HUD installs an implementation on the GUI manager; tests install a recorder. Without
// one the widgets draw only their own quads. Main thread only, called inside the draw pass.

#include <cstdint>

class DataTexture;

// The four sample arrays of a ride measurement, in the record's order.
enum GUIMeasurementArray : int32_t {
    GUI_MEASUREMENT_FIRST_G = 0,   // signed
    GUI_MEASUREMENT_SECOND_G = 1,  // signed
    GUI_MEASUREMENT_SPEED = 2,     // unsigned
    GUI_MEASUREMENT_HEIGHT = 3,    // unsigned
};

class GUIGameContent {
public:
    virtual ~GUIGameContent() = default;

    // ---- Game views (a view index not in use is ignored) ----
    // The first free view from index 1 up, or -1.
    virtual int32_t CreateView(int32_t option) = 0;
    virtual void ReleaseView(int32_t view) = 0;
    virtual int32_t GetViewRotation(int32_t view) = 0;
    virtual void SetViewRotation(int32_t view, int32_t rotation) = 0;
    virtual void SetViewZoomScale(int32_t view, float scale) = 0;
    // Stops the view following and centres it on the world point.
    virtual void SetViewCentre(int32_t view, int32_t x, int32_t y, int32_t z, int32_t smoothing) = 0;
    // Centres it on the world point under a screen point of the main view.
    virtual void CentreViewOnScreenPoint(int32_t view, int32_t x, int32_t y, int32_t smoothing) = 0;
    // Sizes the view's drawing buffer.
    virtual void SetViewScrollOrigin(int32_t view, int32_t width, int32_t height) = 0;
    // The view at its own size with its lower-left corner at the screen point.
    virtual void DrawView(int32_t view, int32_t x, int32_t y) = 0;
    virtual void DrawViewAt(int32_t view, float x, float y) = 0;
    virtual void DrawViewWithShader(int32_t view, float x, float y, float width, float height) = 0;
    // Region -1 keeps the bitmap's own.
    virtual void DrawViewResized(int32_t view, int32_t region, float x, float y, float width, float height) = 0;
    // Drawn among the widgets' held draws (engine/GLUtils.h): it sets GL state only as they may,
    // or draws what is held first.
    virtual void DrawParkMap(int32_t x, int32_t y) = 0;

    // ---- Sprite previews ----
    virtual void SetSpritePreviewMode(uint8_t mode) = 0;
    virtual void SetSpritePreviewColours(uint8_t colour1, uint8_t colour2, uint8_t colour3) = 0;
    // Palette entry 0 (0: fully transparent).
    virtual void SetPreviewBackgroundColour(uint32_t colour) = 0;
    virtual void SetPreviewAlpha(uint8_t alpha) = 0;
    virtual void DrawItemPreview(uint8_t type, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                 int32_t flag) = 0;
    virtual void DrawGuestPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                  int32_t flag) = 0;
    virtual void DrawCarriedItemPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                        int32_t flag) = 0;
    virtual void DrawFixedPreview(float x, float y, int32_t width, int32_t height, int32_t flag) = 0;
    // The selected saved park's preview; the source extent is clamped to the preview bitmap.
    virtual void DrawFilePreview(float x, float y, int32_t width, int32_t height, int32_t sourceWidth,
                                 int32_t sourceHeight, float alpha) = 0;
    virtual void DrawObjectButtonImage(const void* entry, bool animate, int32_t flags, float time, float x, float y,
                                       float width, float height) = 0;

    // ---- Game records, read only ----
    // Images of an object entry (0 for none) and the size of image i (false past the count).
    virtual int32_t GetObjectImageCount(const void* entry) = 0;
    virtual bool GetObjectImageSize(const void* entry, int32_t image, int32_t* width, int32_t* height) = 0;
    // A ride measurement: samples recorded, the current sample, and one of its arrays of
    // GUI_MEASUREMENT_SAMPLES bytes (signed for the two G-force arrays).
    virtual int32_t GetMeasurementSampleCount(const void* measurement) = 0;
    virtual int32_t GetMeasurementCurrentIndex(const void* measurement) = 0;
    virtual const uint8_t* GetMeasurementSamples(const void* measurement, int32_t array) = 0;

    // ---- HUD ----
    // Seconds of the HUD's last update (0 without a HUD).
    virtual float GetFrameTime() = 0;
    // A UI texture of the HUD's resources (null beyond 8 or without a HUD).
    virtual DataTexture* GetItem(int32_t item) = 0;
};

constexpr int32_t GUI_MEASUREMENT_SAMPLES = 4800;

class GUIObject;

// The interface installed on the widget's manager, or null.
GUIGameContent* gui_game_content(const GUIObject* object);
