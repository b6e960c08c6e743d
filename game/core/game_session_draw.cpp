// The session's own drawing for the screens: the park map, object pictures through the
// sprite preview cache, the snapshot of the main view and the preview image of a park file.
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview.h"
#include "game/core/screenshot.h"
#include "game/files/filer.h"
#include "game/files/park_file_info.h"
#include "game/files/track_design_preview.h"
#include "game/map/park_map.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/sprite_preview.h"
#include "game/paint/sprite_preview_cache.h"

static_assert(GameSession::FILE_PREVIEW_SIZE == GAME_FILE_PREVIEW_SIZE);
static_assert(GameSession::FILE_PREVIEW_BLOCK_BYTES == 262916);

namespace {

// The bitmap the preview is copied into at each draw (its palette is greyed and faded there).
IndexedBitmap& preview_bitmap() {
    static IndexedBitmap s_Bitmap(GAME_FILE_PREVIEW_SIZE, GAME_FILE_PREVIEW_SIZE);
    return s_Bitmap;
}

uint16_t read_u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// A float in 0..1 as a byte of 0..255; anything else (NaN too) held at the ends.
uint8_t unit_to_byte(float value) {
    const float v = value * 255.0f;
    if (!(v > 0.0f))
        return 0;
    return v >= 255.0f ? 255 : uint8_t(v);
}

}  // namespace

void GameSession::DrawParkMap(int32_t x, int32_t y) {
    GameInterface* gi = GetGameInterface();
    const ParkMapRecord* map = park_map_draw_overlay(x, y);
    if (gi == nullptr || map == nullptr || map->m_View < 0)
        return;
    GameViewList* list = gi->GetViewList();
    list->SetScreenOffset(map->m_View, x, y);
    const GameViewBitmapInfo* info = list->GetBitmapInfo(map->m_View);
    if (info == nullptr || info->m_Bitmap == nullptr)
        return;
    gi->GetSpritePreviewCache()->MarkPaletteDirty();
    if (g_GameViewRenderer != nullptr)
        g_GameViewRenderer->DrawParkMap(x, y, *map, info->m_Bitmap);
    list->ClearRenderCount(map->m_View);
}

void GameSession::DrawObjectButtonImage(const SpritePreviewRecord* entry, int animate, int flags, float time, float x,
                                        float y, float width, float height) {
    (void)animate;
    (void)flags;
    GameInterface* gi = GetGameInterface();
    if (gi == nullptr || entry == nullptr)
        return;
    // The frame is time x 32 as a byte, wrapping at 256.
    const float frames = time * 32.0f;
    const int64_t step = frames > -1.0e15f && frames < 1.0e15f ? int64_t(frames) : 0;
    gi->GetSpritePreviewCache()->Draw(entry, int(uint8_t(step & 0xFF)), 0, x, y, width, height);
}

const char* GameSession::TakeScreenSnapshot(int sizeCode) {
    engine_log("Screen snapshot - size %d", sizeCode);
    m_SnapshotName[0] = char(0xFF);
    m_SnapshotName[1] = 0;
    GameInterface* gi = GetGameInterface();
    DrawingTarget target{};
    if (gi == nullptr || !gi->GetViewList()->GetDrawingTarget(0, &target))
        return nullptr;
    const ScreenshotArea area{target.m_X, target.m_Y, target.m_Width, target.m_Height, target.m_Zoom};
    ScreenshotResult result{};
    take_screenshot(area, gi->GetViewRotation(0), gi->GetViewList()->GetRenderFlags(0), sizeCode, &result);
    // A failed picture keeps the marker and answers no name (a name of 0xFF would be taken for one).
    if (result.m_Result != 1)
        return nullptr;
    std::memcpy(m_SnapshotName, result.m_Name, sizeof m_SnapshotName - 1);
    m_SnapshotName[sizeof m_SnapshotName - 1] = 0;
    return m_SnapshotName;
}

int GameSession::GetScreenshotAction(int sizeCode) {
    if (sizeCode == SCREENSHOT_SIZE_WHOLE_PARK)
        return 1;
    return sizeCode >= SCREENSHOT_SIZE_VIEW && sizeCode <= SCREENSHOT_SIZE_TRIPLE ? 2 : 0;
}

bool GameSession::LoadFilePreview(const uint8_t* block, size_t size, int greyFactor) {
    ClearFilePreview();
    m_FilePreview.m_GreyFactor = uint8_t(greyFactor);
    if (block == nullptr || size < FILE_PREVIEW_BLOCK_BYTES) {
        engine_log("File preview: block of %zu bytes, %zu wanted", block ? size : size_t(0), FILE_PREVIEW_BLOCK_BYTES);
        return false;
    }
    const int width = read_u16(block), height = read_u16(block + 2);
    if (width != FILE_PREVIEW_SIZE || height != FILE_PREVIEW_SIZE) {
        engine_log("File preview: %d x %d, not %d x %d", width, height, FILE_PREVIEW_SIZE, FILE_PREVIEW_SIZE);
        return false;
    }
    std::memcpy(m_FilePreview.m_Pixels, block + 4, sizeof m_FilePreview.m_Pixels);
    std::memcpy(m_FilePreview.m_Palette, block + 4 + sizeof m_FilePreview.m_Pixels, sizeof m_FilePreview.m_Palette);
    m_FilePreview.m_Present = 1;
    return true;
}

bool GameSession::LoadFilePreview(const char* name, int location, const FileExtensionInfo& info, int greyFactor) {
    ClearFilePreview();
    m_FilePreview.m_GreyFactor = uint8_t(greyFactor);
    if (name == nullptr || name[0] == '\0' || (location != FILER_PATH_RESOURCES && location != FILER_PATH_DOCUMENTS)) {
        engine_log("File preview: no file to read (path %d)", location);
        return false;
    }
    if (info.m_HasPreview == 0) {
        engine_log("File preview: \"%s\" has none", name);
        return false;
    }
    // The list read opens, descrambles, seeks and bounds the read itself.
    if (!file_read_preview_block(name, location, info)) {
        engine_log("File preview: \"%s\" (path %d) could not be read", name, location);
        return false;
    }
    return LoadFilePreview(file_preview_block(), FILE_PREVIEW_BLOCK_BYTES, greyFactor);
}

void GameSession::ClearFilePreview() {
    m_FilePreview.m_Present = 0;
    std::memset(m_FilePreview.m_Pixels, 0, sizeof m_FilePreview.m_Pixels);
    std::memset(m_FilePreview.m_Palette, 0, sizeof m_FilePreview.m_Palette);
}

void GameSession::DrawFilePreview(float x, float y, float width, float height, int32_t cropWidth, int32_t cropHeight,
                                  float alpha) {
    GameInterface* gi = GetGameInterface();
    if (gi == nullptr || g_GameViewRenderer == nullptr || !m_FilePreview.m_Present)
        return;
    // The interface makes and drops the texture with the renderer; the session only fills it.
    auto* texture = const_cast<GameViewTexture*>(gi->GetFilePreviewTexture());
    if (texture == nullptr)
        return;
    IndexedBitmap& bitmap = preview_bitmap();
    bitmap.CopyRows(m_FilePreview.m_Pixels, FILE_PREVIEW_SIZE, FILE_PREVIEW_SIZE);
    // The palette first (it sets every alpha to 255), then the grey, then the fade.
    bitmap.SetPaletteFromBgr(m_FilePreview.m_Palette, 0, 255);
    bitmap.GreyPalette(m_FilePreview.m_GreyFactor);
    bitmap.SetPaletteAlpha(unit_to_byte(alpha));
    g_GameViewRenderer->UploadBitmapToTexture(&bitmap, texture, 0, 0);
    const int32_t w = cropWidth < 0 ? 0 : (cropWidth > FILE_PREVIEW_SIZE ? FILE_PREVIEW_SIZE : cropWidth);
    const int32_t h = cropHeight < 0 ? 0 : (cropHeight > FILE_PREVIEW_SIZE ? FILE_PREVIEW_SIZE : cropHeight);
    const float du = float(w) / (2.0f * FILE_PREVIEW_SIZE), dv = float(h) / (2.0f * FILE_PREVIEW_SIZE);
    // The image's first row is its top: v grows downwards.
    const float coords[8] = {0.5f - du, 0.5f + dv, 0.5f - du, 0.5f - dv, 0.5f + du, 0.5f + dv, 0.5f + du, 0.5f - dv};
    g_GameViewRenderer->UploadPalette(bitmap.GetPalette());
    g_GameViewRenderer->DrawIndexedQuad(texture, coords, x, y, width, height);
}
