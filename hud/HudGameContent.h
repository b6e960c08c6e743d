#pragma once
// The game content of the toolkit's game-view widgets, over the game session (and the game
// interface behind it where the session has no operation of its own yet), the game's preview
// records and ride measurements, and the HUD manager. Calls without a session or game
// interface do nothing and answer neutral values (-1 for a view, 0, null).

#include "gui/GUIGameContent.h"

class GameInterface;
class GameSession;

class HudGameContent : public GUIGameContent {
public:
    // Null: the published session at each call.
    explicit HudGameContent(GameSession* session = nullptr) : m_Session(session) {}

    int32_t CreateView(int32_t option) override;
    void ReleaseView(int32_t view) override;
    int32_t GetViewRotation(int32_t view) override;
    void SetViewRotation(int32_t view, int32_t rotation) override;
    void SetViewZoomScale(int32_t view, float scale) override;
    void SetViewCentre(int32_t view, int32_t x, int32_t y, int32_t z, int32_t smoothing) override;
    void CentreViewOnScreenPoint(int32_t view, int32_t x, int32_t y, int32_t smoothing) override;
    void SetViewScrollOrigin(int32_t view, int32_t width, int32_t height) override;
    void DrawView(int32_t view, int32_t x, int32_t y) override;
    void DrawViewAt(int32_t view, float x, float y) override;
    void DrawViewWithShader(int32_t view, float x, float y, float width, float height) override;
    void DrawViewResized(int32_t view, int32_t region, float x, float y, float width, float height) override;
    void DrawParkMap(int32_t x, int32_t y) override;

    void SetSpritePreviewMode(uint8_t mode) override;
    void SetSpritePreviewColours(uint8_t colour1, uint8_t colour2, uint8_t colour3) override;
    void SetPreviewBackgroundColour(uint32_t colour) override;
    void SetPreviewAlpha(uint8_t alpha) override;
    void DrawItemPreview(uint8_t type, uint8_t colour, float x, float y, int32_t width, int32_t height,
                         int32_t flag) override;
    void DrawGuestPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width, int32_t height,
                          int32_t flag) override;
    void DrawCarriedItemPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                int32_t flag) override;
    void DrawFixedPreview(float x, float y, int32_t width, int32_t height, int32_t flag) override;
    // The whole picture, scaled to the largest square the box holds and centred in it (the
    // source extent asked for is not used).
    void DrawFilePreview(float x, float y, int32_t width, int32_t height, int32_t sourceWidth, int32_t sourceHeight,
                         float alpha) override;
    // The entry is a sprite preview record of the game.
    void DrawObjectButtonImage(const void* entry, bool animate, int32_t flags, float time, float x, float y,
                               float width, float height) override;
    int32_t GetObjectImageCount(const void* entry) override;
    bool GetObjectImageSize(const void* entry, int32_t image, int32_t* width, int32_t* height) override;
    // The measurement is a ride measurement record of the game.
    int32_t GetMeasurementSampleCount(const void* measurement) override;
    int32_t GetMeasurementCurrentIndex(const void* measurement) override;
    const uint8_t* GetMeasurementSamples(const void* measurement, int32_t array) override;

    float GetFrameTime() override;
    DataTexture* GetItem(int32_t item) override;

private:
    GameSession* Session() const;
    GameInterface* Interface() const;

    GameSession* m_Session;
};
