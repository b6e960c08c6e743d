// The game-view widgets: each draws its own quad, then asks the installed game content to
// draw the game's picture at its screen rectangle.
#include <cmath>
#include <typeinfo>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "gui/GUICarryingView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIGameContent.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUITrailView.h"

// The one route from a widget to the game: object, then manager, then the content installed there.
// Any of the three may be missing, so callers test the result for null before they use it.
GUIGameContent* gui_game_content(const GUIObject* object) {
    if (object == nullptr || object->GetManager() == nullptr)
        return nullptr;
    return object->GetManager()->GetGameContent();
}

namespace {

constexpr int TRIANGLE_STRIP = 0;  // the engine's primitive numbers

// The lower-left corner of the widget's rectangle on screen.
MthVector2 lower_left(GUIView* view) {
    MthVector2 min, max;
    // Passing false leaves the children out, so a child hanging over the edge does not shift the
    // game picture.
    view->GetBounds(&min, &max, false);
    return min;
}

// Truncation towards zero, held inside the int range (a huge widget never overflows).
int32_t trunc_int(float value) {
    // Only NaN differs from itself. It has to go first, because it would fail both range tests and
    // reach the cast, which is undefined for it.
    if (!(value == value))
        return 0;
    // 2147483520 is the largest float below 2^31, so the cast at the end only sees values an
    // int32_t can hold: 2.9 gives 2 and -2.9 gives -2.
    if (value >= 2147483520.0f)
        return INT32_MAX;
    if (value <= -2147483520.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The sprite previews' background (entry 0, clear) and the alpha of the widget.
void set_preview_look(GUIGameContent* content, float masterAlpha) {
    // Both settings live in the content and are shared by the sprite previews, so each widget
    // calls this right before its own preview draw. A master alpha of 0.5 gives 127.5, passed on
    // as 127. The mask keeps the low byte and does not clamp, so alphas are expected between 0 and
    // 1.
    content->SetPreviewBackgroundColour(0);
    content->SetPreviewAlpha(static_cast<uint8_t>(trunc_int(masterAlpha * 255.0f) & 0xFF));
}

}  // namespace

// ---- Casts ----

GUIMultiViewBasalt* GUIMultiViewBasalt::FromObject(GUIObject* object) {
    // The static_cast checks nothing itself and relies on CheckCast for the type test, so the type
    // id passed must be the one of the class cast to. The casts below follow the same pattern.
    return static_cast<GUIMultiViewBasalt*>(CheckCast(object, GUITYPE_MULTI_VIEW_BASALT, "GUIMultiViewBasalt"));
}
GUIMiniView* GUIMiniView::FromObject(GUIObject* object) {
    return static_cast<GUIMiniView*>(CheckCast(object, GUITYPE_MINI_VIEW, "GUIMiniView"));
}
GUISimpleMiniView* GUISimpleMiniView::FromObject(GUIObject* object) {
    return static_cast<GUISimpleMiniView*>(CheckCast(object, GUITYPE_SIMPLE_MINI_VIEW, "GUISimpleMiniView"));
}
GUIPreviewView* GUIPreviewView::FromObject(GUIObject* object) {
    return static_cast<GUIPreviewView*>(CheckCast(object, GUITYPE_PREVIEW_VIEW, "GUIPreviewView"));
}
GUIMapView* GUIMapView::FromObject(GUIObject* object) {
    return static_cast<GUIMapView*>(CheckCast(object, GUITYPE_MAP_VIEW, "GUIMapView"));
}
GUICarryingView* GUICarryingView::FromObject(GUIObject* object) {
    return static_cast<GUICarryingView*>(CheckCast(object, GUITYPE_CARRYING_VIEW, "GUICarryingView"));
}
GUITallpineView* GUITallpineView::FromObject(GUIObject* object) {
    return static_cast<GUITallpineView*>(CheckCast(object, GUITYPE_TALLPINE_VIEW, "GUITallpineView"));
}

// ---- Preview container ----

void GUIMultiViewBasalt::Render() {
    // Unlike the widgets below, this one talks to the content before the base class draws, so that
    // whatever is drawn from here on finds the mode and colours already set. Each value is cut to
    // its low byte.
    GUIGameContent* content = gui_game_content(this);
    if (content != nullptr && !IsDestroyed()) {
        content->SetSpritePreviewMode(static_cast<uint8_t>(m_itemType));
        content->SetSpritePreviewColours(static_cast<uint8_t>(m_itemColours[0]), static_cast<uint8_t>(m_itemColours[1]),
                                         static_cast<uint8_t>(m_itemColours[2]));
    }
    GUIView::Render();
}

// ---- Mini view ----

GUIMiniView::~GUIMiniView() {
    // The base class part is still alive here, so the manager can still be asked for the content.
    // Without a manager or content there is nobody to give the view back to, and only the index is
    // cleared.
    GUIGameContent* content = gui_game_content(this);
    if (content != nullptr && m_drawViewIndex != -1)
        content->ReleaseView(m_drawViewIndex);
    m_drawViewIndex = -1;
}

void GUIMiniView::ComputePixelSize() {
    const float s = GetUIScale();
    // Clearing the two low bits rounds down to a multiple of 4: a width of 101 at scale 1.5 is
    // 151.5, cut to 151, then 148. A negative size stays negative through this and is raised to 0
    // below.
    m_viewPixelWidth = trunc_int(GetWidth() * s) & ~3;
    m_viewPixelHeight = trunc_int(GetHeight() * s) & ~3;
    if (m_viewPixelWidth < 0)
        m_viewPixelWidth = 0;
    if (m_viewPixelHeight < 0)
        m_viewPixelHeight = 0;
}

// The focus and pixel size are stored even without content, but then no view is taken and Render
// draws just the widget's own quad.
void GUIMiniView::Setup(int32_t focusX, int32_t focusY, int32_t focusZ, int32_t viewOption) {
    m_focusX = focusX;
    m_focusY = focusY;
    m_focusZ = focusZ;
    ComputePixelSize();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr)
        return;
    // The new view starts with the rotation of view 0, an index CreateView never hands out because
    // it searches from 1 up.
    m_viewRotation = content->GetViewRotation(0);
    // A second set-up gives back the view it holds, else that view would stay taken for good.
    if (m_drawViewIndex != -1)
        content->ReleaseView(m_drawViewIndex);
    m_drawViewIndex = content->CreateView(viewOption);
    if (m_drawViewIndex == -1)
        engine_log("GUIMiniView: Unable to allocate draw view");
    // These calls also run when no view was free: the content ignores an index that is not in use,
    // and Render skips -1.
    content->SetViewScrollOrigin(m_drawViewIndex, m_viewPixelWidth, m_viewPixelHeight);
    content->SetViewZoomScale(m_drawViewIndex, 1.0f);
    content->SetViewRotation(m_drawViewIndex, m_viewRotation);
    content->SetViewCentre(m_drawViewIndex, m_focusX, m_focusY, m_focusZ, 0);
}

// Takes over the current rotation of view 0, then centres on the stored focus again. A focus of
// (0, 0, 0) counts as none and leaves the centre alone.
void GUIMiniView::RefreshView() {
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr)
        return;
    m_viewRotation = content->GetViewRotation(0);
    content->SetViewRotation(m_drawViewIndex, m_viewRotation);
    if (m_focusX != 0 || m_focusY != 0 || m_focusZ != 0)
        content->SetViewCentre(m_drawViewIndex, m_focusX, m_focusY, m_focusZ, 0);
}

void GUIMiniView::ResizeView() {
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || m_drawViewIndex == -1)
        return;
    ComputePixelSize();
    // Only the drawing buffer follows the widget's new size; zoom, rotation and centre stay as
    // Setup or later calls left them.
    content->SetViewScrollOrigin(m_drawViewIndex, m_viewPixelWidth, m_viewPixelHeight);
}

// The stored focus is not touched, so a later RefreshView with a focus set returns the view to it.
void GUIMiniView::ScrollView(int32_t x, int32_t y) {
    GUIGameContent* content = gui_game_content(this);
    if (content != nullptr && m_drawViewIndex != -1)
        content->CentreViewOnScreenPoint(m_drawViewIndex, x, y, 0);
}

void GUIMiniView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled || m_drawViewIndex == -1)
        return;
    const MthVector2 at = lower_left(this);
    content->DrawView(m_drawViewIndex, trunc_int(at.x), trunc_int(at.y));
}

// ---- Simple mini view ----

void GUISimpleMiniView::SetContentSize(bool fitted, bool fitByHeight, float width, float height, float scale) {
    // The results are stored in screen pixels, so this has to be called again after the widget's
    // size or the UI scale changes.
    m_fitted = fitted;
    const float s = GetUIScale();
    m_sourceSize[0] = width * s;
    m_sourceSize[1] = height * s;
    const float w = GetWidth() * s, h = GetHeight() * s;
    // Fits one side and lets the other follow, keeping the proportions. A 200 x 100 widget at UI
    // scale 2 is 400 x 200; content of 100 x 100 becomes 200 x 200, and fitted by height k is 1.
    // With scale 1 it is drawn 200 x 200 at offset (100, 0). The side fitted by is the divisor and
    // must not be zero.
    const float k = fitByHeight ? h / m_sourceSize[1] : w / m_sourceSize[0];
    m_drawnSize[0] = k * m_sourceSize[0] * scale;
    m_drawnSize[1] = k * m_sourceSize[1] * scale;
    // Centres the picture. An offset turns negative when the picture is larger than the widget,
    // which then overhangs equally on both sides.
    m_drawOffset[0] = (w - m_drawnSize[0]) / 2.0f;
    m_drawOffset[1] = (h - m_drawnSize[1]) / 2.0f;
}

void GUISimpleMiniView::SetItemContentSize(bool mode, bool fitByHeight, float width, float height) {
    // The mode also serves as the fitted switch, so false makes Render draw the view at its own
    // size. SetContentSize called directly leaves the item mode as it was.
    m_itemMode = mode;
    SetContentSize(mode, fitByHeight, width, height, 1.0f);
}

void GUISimpleMiniView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled || m_drawViewIndex == -1)
        return;
    const MthVector2 at = lower_left(this);
    if (!m_fitted) {
        content->DrawViewAt(m_drawViewIndex, at.x, at.y);
    } else if (!m_itemMode) {
        content->DrawViewWithShader(m_drawViewIndex, at.x + m_drawOffset[0], at.y + m_drawOffset[1], m_drawnSize[0],
                                    m_drawnSize[1]);
    } else if (m_itemRegion != -1) {
        content->DrawViewResized(m_drawViewIndex, m_itemRegion, at.x + m_drawOffset[0], at.y + m_drawOffset[1],
                                 m_drawnSize[0], m_drawnSize[1]);
    }
}

// ---- File preview and park map ----

void GUIPreviewView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled)
        return;
    const float s = GetUIScale();
    const int32_t w = trunc_int(GetWidth() * s), h = trunc_int(GetHeight() * s);
    const MthVector2 at = lower_left(this);
    // The same extent is given for target and source, asking for one bitmap pixel per screen
    // pixel. The alpha goes along as an argument, so set_preview_look is not needed here.
    content->DrawFilePreview(at.x, at.y, w, h, w, h, m_MasterAlpha);
}

// An exact type match: an object of a derived class gets false here, so nothing is assumed about a
// Render it may override.
bool GUIMapView::DrawsThroughWidgetDraws() const { return typeid(*this) == typeid(GUIMapView); }

void GUIMapView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawMap)
        return;
    const MthVector2 at = lower_left(this);
    content->DrawParkMap(trunc_int(at.x), trunc_int(at.y));
}

// ---- Sprite previews ----

void GUICarryingView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled || m_guestId == -1 || m_previewKind == -1)
        return;
    if (m_previewKind != 0 && m_previewKind != 1)
        return;
    const float s = GetUIScale();
    // Only the width is widened by 1.6: a 50 x 50 widget at scale 2 asks for 160 x 100. The
    // picture still starts at the lower-left corner, so the extra width lies to the right.
    const int32_t w = trunc_int(GetWidth() * s * 1.6f), h = trunc_int(GetHeight() * s);
    const MthVector2 at = lower_left(this);
    set_preview_look(content, m_MasterAlpha);
    const auto guest = static_cast<uint16_t>(m_guestId);
    const auto colour = static_cast<uint8_t>(m_guestColour);
    if (m_previewKind == 0)
        content->DrawCarriedItemPreview(guest, colour, at.x, at.y, w, h, 0);
    else
        content->DrawGuestPreview(guest, colour, at.x, at.y, w, h, 0);
}

void GUITrailView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled || m_itemType == -1 || m_itemColour == -1)
        return;
    const float s = GetUIScale();
    const bool small = m_sizeKind == 6;
    // Size kind 6 is drawn at three quarters and moved one scaled unit left and up; other kinds
    // are drawn full size, two units left. For a 40 x 40 widget at scale 2, kind 6 gives 96 x 60
    // moved by (-2, +2), the others 128 x 80 moved by (-4, 0).
    const float dx = small ? s : 2.0f * s, dy = small ? s : 0.0f;
    const float factor = small ? 0.75f : 1.0f;
    const int32_t w = trunc_int(factor * GetWidth() * s * 1.6f), h = trunc_int(factor * GetHeight() * s);
    const MthVector2 at = lower_left(this);
    set_preview_look(content, m_MasterAlpha);
    content->DrawItemPreview(static_cast<uint8_t>(m_itemType), static_cast<uint8_t>(m_itemColour), at.x - dx, at.y + dy,
                             w, h, 0);
}

void GUITallpineView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || IsDestroyed() || !m_drawEnabled)
        return;
    const float s = GetUIScale();
    const MthVector2 at = lower_left(this);
    set_preview_look(content, m_MasterAlpha);
    content->DrawFixedPreview(at.x, at.y, trunc_int(GetWidth() * s), trunc_int(GetHeight() * s), 0);
}

// ---- Face row ----

void GUIFaceListView::Render() {
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (content == nullptr || engine == nullptr || IsDestroyed())
        return;
    DataTexture* sheet = content->GetItem(UI_SHEET_ITEM);
    // Limits the loop to MAX_FACES entries of m_faces, whatever count was set; a zero or negative
    // count draws no faces.
    const int32_t count = m_faceCount < MAX_FACES ? m_faceCount : MAX_FACES;
    if (sheet == nullptr || count <= 0)
        return;
    const float s = GetUIScale();
    const float w = GetWidth() * s, h = GetHeight() * s;
    const MthVector2 at = lower_left(this);
    MthMatrix projection;
    engine->GetProjectionMatrix(&projection);
    float matrix[16];
    MthMatrix_ToMatrix44(projection, matrix);
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    engine->SetDrawBlend(HX_BLEND_ALPHA, sheet);
    HXShaderTexColor shader;
    for (int32_t i = 0; i < count; ++i) {
        float uvs[8];
        // A skipped face leaves its place empty, because positions come from the index and not
        // from the number drawn.
        if (m_faces[i] < 0 || !sheet->GetTexCoordsForReg(uvs, m_faces[i]))
            continue;
        // The widget's width is that of one face, not of the row. Faces step by half a width plus
        // one scaled unit, so each overlaps the one before and the row runs past the widget's
        // right edge: width 20 at scale 2 puts 40-pixel faces at 0, 22 and 44.
        const float x = at.x + static_cast<float>(i) * (w / 2.0f + s), y = at.y;
        // Strip order: lower left, lower right, upper left, upper right. The texture coordinates
        // are matched to these corners by position.
        float verts[8] = {x, y, x + w, y, x, y + h, x + w, y + h};
        shader.m_pVertices = verts;
        shader.m_NumComponents = 2;
        shader.m_NumVerts = 4;
        shader.m_pTexCoords = uvs;
        shader.m_pColor = colour;
        shader.m_pMVP = matrix;
        engine->DrawWithShader(TRIANGLE_STRIP, 4, &shader, sheet);
    }
}
