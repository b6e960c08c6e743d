// Least body of the view renderer: sizes and counts, no GL. The shaders, textures and
// overlays come with the renderer itself.
#include "game/paint/game_view_renderer.h"

#include "engine/HelixEngine.h"

GameViewRenderer* g_GameViewRenderer;

namespace {

// The renderer game_renderer_create made; only that one is deleted.
GameViewRenderer* s_Owned;

}  // namespace

void GameViewRenderer::Setup() {
    if (m_Active)
        return;
    ++m_Counts.m_Setups;
    if (!m_SizeGiven) {
        int32_t width = 0;
        int32_t height = 0;
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->GetWindowSize(&width, &height);
        m_DeviceWidth = width > 0 ? width : GAME_VIEW_DEFAULT_DEVICE_SIZE;
        m_DeviceHeight = height > 0 ? height : GAME_VIEW_DEFAULT_DEVICE_SIZE;
    }
    DeriveBuffer();
    m_Active = true;
}

void GameViewRenderer::SetActive(int mode) {
    if (mode != 0)
        Setup();
    else
        m_Active = false;
}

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
    m_DeviceWidth = width > 0 ? width : GAME_VIEW_DEFAULT_DEVICE_SIZE;
    m_DeviceHeight = height > 0 ? height : GAME_VIEW_DEFAULT_DEVICE_SIZE;
    m_SizeGiven = true;
    DeriveBuffer();
}

void GameViewRenderer::DeriveBuffer() {
    m_BufferWidth = m_DeviceWidth;
    m_BufferHeight = m_DeviceHeight;
    while (m_BufferWidth > GAME_VIEW_BUFFER_MAX || m_BufferHeight > GAME_VIEW_BUFFER_MAX) {
        m_BufferWidth /= 2;
        m_BufferHeight /= 2;
    }
    m_HighResolution = m_BufferWidth > GAME_VIEW_HIGH_RESOLUTION_WIDTH;
}

void GameViewRenderer::EndFrameBlank() { ++m_Counts.m_BlankFrames; }

void GameViewRenderer::DrawIndexedBitmap(const IndexedBitmap*, int32_t, int32_t, int32_t, int32_t, int) {
    ++m_Counts.m_BitmapDraws;
}

void GameViewRenderer::DrawGrabOverlay(float, float, float, float) { ++m_Counts.m_GrabOverlays; }

void GameViewRenderer::BufferToScreen(int32_t x, int32_t y, int32_t* sx, int32_t* sy) const {
    // Integer form of the buffer-to-screen scales (device / buffer).
    const int64_t bw = m_BufferWidth > 0 ? m_BufferWidth : 1;
    const int64_t bh = m_BufferHeight > 0 ? m_BufferHeight : 1;
    if (sx)
        *sx = int32_t(int64_t(x) * m_DeviceWidth / bw);
    if (sy)
        *sy = int32_t(int64_t(y) * m_DeviceHeight / bh);
}

GameViewTexture* GameViewRenderer::CreateIndexTexture(int32_t width, int32_t height) {
    ++m_Counts.m_TexturesCreated;
    return new GameViewTexture{width, height};
}

void GameViewRenderer::ReleaseTextureHook(GameViewTexture*) {}

void GameViewRenderer::DeleteTexture(GameViewTexture* texture) {
    if (!texture)
        return;
    ++m_Counts.m_TexturesDeleted;
    delete texture;
}

GameViewRenderer* game_renderer_create() {
    game_renderer_destroy();
    s_Owned = new GameViewRenderer;
    s_Owned->Setup();
    g_GameViewRenderer = s_Owned;
    return s_Owned;
}

void game_renderer_destroy() {
    if (g_GameViewRenderer == s_Owned)
        g_GameViewRenderer = nullptr;
    delete s_Owned;
    s_Owned = nullptr;
}
