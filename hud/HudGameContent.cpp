/*
 * Carries calls from the toolkit's widgets to the game side. View and drawing calls look up the
 * session or its interface afresh, drop the call when it is absent, and otherwise forward it,
 * cutting float coordinates to whole pixels where the target takes integers. Record queries need
 * no session: they cast the opaque pointer they are given to a game record and read it directly.
 * The remaining calls go through the global HUD manager.
 */
#include "hud/HudGameContent.h"

#include <algorithm>
#include <cmath>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/paint/sprite_preview.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/rides/ride_types.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"

// GetMeasurementSamples hands out bare pointers with no length, so toolkit and game have to agree
// on the sample maximum at build time; otherwise a widget using its own constant could run past
// the data or miss its end.
static_assert(GUI_MEASUREMENT_SAMPLES == RIDE_MEASUREMENT_MAX_SAMPLES);

namespace {
// Cuts towards zero: 3.7 gives 3 and -3.7 gives -3. The limits are the outermost floats inside the
// int32 range, where neighbouring floats lie 128 apart, and both limits themselves give 0.
int32_t trunc_int(float value) {
    // Written as a negated "inside the range" test so that NaN, which fails both comparisons, also
    // gives 0. Converting NaN or an out-of-range float to an integer is undefined in C++.
    if (!(value > -2147483520.0f && value < 2147483520.0f))
        return 0;
    return static_cast<int32_t>(value);
}
}  // namespace

// A session given at construction takes precedence for the object's whole life. Otherwise the
// global is read again at each call, so the result must not be kept across a change of session.
GameSession* HudGameContent::Session() const { return m_Session != nullptr ? m_Session : g_GameSession; }

// Null covers two cases, no session and a session without an interface, so callers need a single
// test.
GameInterface* HudGameContent::Interface() const {
    GameSession* session = Session();
    return session != nullptr ? session->GetGameInterface() : nullptr;
}

// ---- Views ----

int32_t HudGameContent::CreateView(int32_t option) {
    GameInterface* gi = Interface();
    // -1 tells the caller that no view was made, since 0 could be mistaken for a view number.
    return gi != nullptr ? gi->CreateView(option) : -1;
}

void HudGameContent::ReleaseView(int32_t view) {
    if (GameInterface* gi = Interface())
        gi->ReleaseView(view);
}

int32_t HudGameContent::GetViewRotation(int32_t view) {
    GameInterface* gi = Interface();
    return gi != nullptr ? gi->GetViewRotation(view) : 0;
}

void HudGameContent::SetViewRotation(int32_t view, int32_t rotation) {
    if (GameInterface* gi = Interface())
        gi->SetViewRotation(view, rotation);
}

void HudGameContent::SetViewZoomScale(int32_t view, float scale) {
    if (GameInterface* gi = Interface())
        gi->SetViewZoomScale(view, scale);
}

// The session's own forms: they stop the view following first. Its forwards need an interface.
void HudGameContent::SetViewCentre(int32_t view, int32_t x, int32_t y, int32_t z, int32_t smoothing) {
    // The interface is fetched only to test that it exists; the call itself goes to the session,
    // which has to do its own work before forwarding.
    if (GameSession* session = Session(); session != nullptr && Interface() != nullptr)
        session->SetViewCentre(view, x, y, z, smoothing);
}

void HudGameContent::CentreViewOnScreenPoint(int32_t view, int32_t x, int32_t y, int32_t smoothing) {
    if (GameSession* session = Session(); session != nullptr && Interface() != nullptr)
        session->CentreViewOnScreenPoint(view, x, y, smoothing);
}

void HudGameContent::SetViewScrollOrigin(int32_t view, int32_t width, int32_t height) {
    if (GameSession* session = Session(); session != nullptr && Interface() != nullptr)
        session->SetViewScrollOrigin(view, width, height);
}

// Width and height -1: the view's own size.
void HudGameContent::DrawView(int32_t view, int32_t x, int32_t y) {
    if (GameInterface* gi = Interface())
        gi->DrawView(view, x, y, -1, -1);
}

// Truncation moves negative positions towards the origin: (10.9, -0.5) draws at (10, 0).
void HudGameContent::DrawViewAt(int32_t view, float x, float y) { DrawView(view, trunc_int(x), trunc_int(y)); }

// Unlike the resized form, this one passes the floats on uncut, so fractional positions and sizes
// reach the interface.
void HudGameContent::DrawViewWithShader(int32_t view, float x, float y, float width, float height) {
    if (GameInterface* gi = Interface())
        gi->DrawViewWithShader(view, x, y, width, height);
}

void HudGameContent::DrawViewResized(int32_t view, int32_t region, float x, float y, float width, float height) {
    // Each value is cut separately, so the right edge can fall short of the float sum: x 10.6 with
    // width 20.6 becomes 10 + 20 = 30, though the sum is 31.2.
    if (GameInterface* gi = Interface())
        gi->DrawViewResized(view, region, trunc_int(x), trunc_int(y), trunc_int(width), trunc_int(height));
}

void HudGameContent::DrawParkMap(int32_t x, int32_t y) {
    if (GameSession* session = Session())
        session->DrawParkMap(x, y);
}

// ---- Sprite previews ----

// The cache keeps no mode yet: nothing to set until the sprite previews by mode are built.
void HudGameContent::SetSpritePreviewMode(uint8_t mode) { (void)mode; }

void HudGameContent::SetSpritePreviewColours(uint8_t colour1, uint8_t colour2, uint8_t colour3) {
    // The settings live in the interface's cache, not in this object, so a call made while there
    // is no interface is lost and has to be repeated later.
    if (GameInterface* gi = Interface())
        gi->GetSpritePreviewCache()->SetRemapColours(colour1, colour2, colour3);
}

void HudGameContent::SetPreviewBackgroundColour(uint32_t colour) {
    if (GameInterface* gi = Interface())
        gi->GetSpritePreviewCache()->SetBackgroundColour(colour);
}

void HudGameContent::SetPreviewAlpha(uint8_t alpha) {
    if (GameInterface* gi = Interface())
        gi->GetSpritePreviewCache()->SetAlpha(alpha);
}

// Item, guest and fixed previews come with the session's sprite-preview operations.
void HudGameContent::DrawItemPreview(uint8_t type, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                     int32_t flag) {
    (void)type, (void)colour, (void)x, (void)y, (void)width, (void)height, (void)flag;
}

void HudGameContent::DrawGuestPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width, int32_t height,
                                      int32_t flag) {
    (void)guest, (void)colour, (void)x, (void)y, (void)width, (void)height, (void)flag;
}

void HudGameContent::DrawCarriedItemPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t width,
                                            int32_t height, int32_t flag) {
    (void)guest, (void)colour, (void)x, (void)y, (void)width, (void)height, (void)flag;
}

void HudGameContent::DrawFixedPreview(float x, float y, int32_t width, int32_t height, int32_t flag) {
    (void)x, (void)y, (void)width, (void)height, (void)flag;
}

void HudGameContent::DrawFilePreview(float x, float y, int32_t width, int32_t height, int32_t sourceWidth,
                                     int32_t sourceHeight, float alpha) {
    (void)sourceWidth, (void)sourceHeight;
    GameSession* session = Session();
    // The smaller dimension is the largest square that fits. A box of zero or negative size gives
    // a side of 0 or less and draws nothing.
    const int32_t side = std::min(width, height);
    if (session == nullptr || side <= 0)
        return;
    // The whole (square) picture scaled into the box and centred in it: the middle of it at the
    // box's own pixel size showed a corner of the park in a small box and the park off centre in
    // a big one.
    const float dx = std::floor(float(width - side) / 2.0f), dy = std::floor(float(height - side) / 2.0f);
    // One of the two offsets is 0 because the side equals that dimension. A 201 by 120 box gives
    // side 120, dx = floor(81 / 2) = 40 and dy = 0; the floor keeps the offset in whole pixels.
    session->DrawFilePreview(x + dx, y + dy, float(side), float(side), GameSession::FILE_PREVIEW_SIZE,
                             GameSession::FILE_PREVIEW_SIZE, alpha);
}

void HudGameContent::DrawObjectButtonImage(const void* entry, bool animate, int32_t flags, float time, float x, float y,
                                           float width, float height) {
    // The entry must point to a SpritePreviewRecord: the cast from void cannot check it.
    if (GameSession* session = Session())
        session->DrawObjectButtonImage(static_cast<const SpritePreviewRecord*>(entry), animate ? 1 : 0, flags, time, x,
                                       y, width, height);
}

// ---- Records ----

int32_t HudGameContent::GetObjectImageCount(const void* entry) {
    if (entry == nullptr)
        return 0;
    // The stored frame count is capped at SPRITE_PREVIEW_FRAMES, because GetObjectImageSize uses
    // this result as its index limit.
    const int32_t count = static_cast<const SpritePreviewRecord*>(entry)->m_FrameCount;
    return count < SPRITE_PREVIEW_FRAMES ? count : SPRITE_PREVIEW_FRAMES;
}

bool HudGameContent::GetObjectImageSize(const void* entry, int32_t image, int32_t* width, int32_t* height) {
    // This also rejects a null entry, whose count is 0, so the record is read only after a valid
    // index is known. With a count of 4, images 0 to 3 pass. On false the two outputs are left
    // untouched.
    if (image < 0 || image >= GetObjectImageCount(entry))
        return false;
    const auto* record = static_cast<const SpritePreviewRecord*>(entry);
    *width = record->m_Width[image];
    *height = record->m_Height[image];
    return true;
}

int32_t HudGameContent::GetMeasurementSampleCount(const void* measurement) {
    return measurement != nullptr ? ride_measurement_get_num_samples(*static_cast<const RideMeasurement*>(measurement))
                                  : 0;
}

int32_t HudGameContent::GetMeasurementCurrentIndex(const void* measurement) {
    return measurement != nullptr
               ? ride_measurement_get_current_sample(*static_cast<const RideMeasurement*>(measurement))
               : 0;
}

// Returns a pointer into the record's data without copying, so it must not be used after the
// record is gone. A null record or an unknown selector gives null.
const uint8_t* HudGameContent::GetMeasurementSamples(const void* measurement, int32_t array) {
    const auto* m = static_cast<const RideMeasurement*>(measurement);
    if (m == nullptr)
        return nullptr;
    switch (array) {
    // The casts change the pointer type, not the bytes. Whoever reads the two G arrays has to
    // interpret them according to the selector that was asked for.
    case GUI_MEASUREMENT_FIRST_G: return reinterpret_cast<const uint8_t*>(m->m_VerticalG);
    case GUI_MEASUREMENT_SECOND_G: return reinterpret_cast<const uint8_t*>(m->m_LateralG);
    case GUI_MEASUREMENT_SPEED: return m->m_Speed;
    case GUI_MEASUREMENT_HEIGHT: return m->m_Height;
    default: return nullptr;
    }
}

// ---- HUD ----

float HudGameContent::GetFrameTime() { return g_HudManager != nullptr ? g_HudManager->GetFrameTime() : 0.0f; }

DataTexture* HudGameContent::GetItem(int32_t item) {
    // Both steps of the chain are tested, as a HUD manager may exist while it has no resource
    // manager.
    if (g_HudManager == nullptr || g_HudManager->GetResourceManager() == nullptr)
        return nullptr;
    return g_HudManager->GetResourceManager()->GetItem(item);
}
