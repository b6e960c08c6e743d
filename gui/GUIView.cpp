/*
 * Setters change the local transform, size, centre, texture or region and mark what has become
 * stale; ProcessDirtyFlags later turns that into a world transform, four world-space corners and
 * texture coordinates. Render hands those arrays to the shader and does no layout itself, so a
 * change shows after the next dirty-flag pass. Positions and sizes are stored without the UI
 * scale, and a flag per axis decides whether it is multiplied in when the geometry is built.
 * Dragging and XML loading go through the same setters, so they mark the same state. Hit tests and
 * bounds read the world corners as last built.
 */
#include "gui/GUIView.h"

#include <tinyxml.h>

#include <vector>

#include "engine/DataAnimSet.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {

// Relies on the corner order BuildQuad writes: bottom left, bottom right, top left, top right.
constexpr int TRIANGLE_STRIP = 0;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float SWIPE_SECONDS = 0.2f;

// The point through the inverse of the x-y part of an affine transform; the point itself when
// the transform cannot be inverted.
MthVector2 inverse_transform_point(const MthMatrix& m, const MthVector2& p) {
    // A point maps forward as x' = x*a + y*c + m[9] and y' = x*b + y*d + m[10]. The inverse takes
    // the translation off first, then applies the inverted 2x2 part. With a = d = 2, b = c = 0 and
    // a translation of (10, 0), the point (14, 6) becomes (4, 6) and then (2, 3).
    const float a = m.m[0], b = m.m[1], c = m.m[3], d = m.m[4];
    const float det = a * d - b * c;
    // The self-comparison fails for NaN, so a broken matrix is handled like a singular one and the
    // division below cannot run on it.
    if (det == 0.0f || !(det == det))
        return p;
    const float x = p.x - m.m[9], y = p.y - m.m[10];
    return MthVector2{(x * d - y * c) / det, (y * a - x * b) / det};
}

// A zero or negative divisor gives 0, which callers then treat as "no size" instead of meeting an
// infinity.
float per_share(float value, float share) { return share > 0.0f ? value / share : 0.0f; }

}  // namespace

GUIObject* gui_create_view() { return new GUIView(); }

GUIView::GUIView(int32_t typeId) : GUIObject(typeId) {
    // The qualified call below runs this class's shader creation: during construction a derived
    // override could not be reached, so a derived class has to set up its own shader itself.
    SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    GUIView::CreateShader();
}

GUIView* GUIView::FromObject(GUIObject* object) {
    return static_cast<GUIView*>(CheckCast(object, GUITYPE_VIEW, "GUIView"));
}

// ---- Texture and regions ---------------------------------------------------------------------------

void GUIView::CreateShader() {
    // An owned shader is destroyed here, so a pointer to it kept elsewhere dangles after this
    // call. A shader that is not owned is left to its owner and merely replaced.
    if (m_ShaderOwned)
        delete m_Shader;
    HXShader* shader = m_Texture != nullptr ? static_cast<HXShader*>(new HXShaderTexColor())
                                            : static_cast<HXShader*>(new HXShaderUniColor());
    // The shader keeps the address of the corner array, not a copy, so later vertex updates reach
    // it without a new shader.
    shader->m_pVertices = m_WorldQuad;
    shader->m_NumComponents = 2;
    shader->m_NumVerts = 4;
    shader->m_pTexCoords = m_UVs;
    m_Shader = shader;
    m_ShaderOwned = 1;
}

// Goes back to region 0 but keeps the current resize setting.
void GUIView::SetTextureV(DataTexture* texture) { SetTexture(texture, 0, m_ResizeToRegion != 0, true); }

void GUIView::SetTexture(DataTexture* texture, int32_t region, bool resizeToRegion, bool rebuildShader) {
    // When nothing differs the call ends here, even with rebuildShader set. To force a new shader
    // for an unchanged texture, call CreateShader directly.
    if (texture == m_Texture && region == m_Region && (resizeToRegion ? 1 : 0) == m_ResizeToRegion)
        return;
    m_Texture = texture;
    m_Region = region;
    m_ResizeToRegion = resizeToRegion ? 1 : 0;
    // Must follow the assignments above, because ResizeToRegion reads the texture and region from
    // the members.
    if (resizeToRegion)
        ResizeToRegion();
    m_Flags |= GUI_FLAG_UVS_DIRTY | GUI_FLAG_VERTICES_DIRTY;
    // CreateShader picks the shader class by whether a texture is set, so a switch between a
    // texture and none needs the rebuild.
    if (rebuildShader)
        CreateShader();
}

void GUIView::SetRegion(int32_t region, bool resize) { SetTexture(m_Texture, region, resize, true); }

void GUIView::SetHalfTexelFix(bool fix) {
    m_HalfTexelFix = fix ? 1 : 0;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

// The region's source size as a fraction of the whole texture, per axis: a source 64 wide in a
// texture 256 wide gives 0.25. The texture must not be null; an axis on which the texture has no
// size gives 0.
void GUIView::RegionShare(const DataTexture* texture, int32_t region, float* qw, float* qh) const {
    *qw = per_share(texture->GetRegSourceWidth(region), texture->GetTextureWidth());
    *qh = per_share(texture->GetRegSourceHeight(region), texture->GetTextureHeight());
}

void GUIView::ResizeToRegion() {
    if (m_Texture == nullptr)
        return;
    float qw, qh;
    RegionShare(m_Texture, m_Region, &qw, &qh);
    // The result is taken as final size, so both scale flags go off and BuildQuad does not apply
    // the UI scale again. A share of 0.25 at a texture scale of 512 gives 128, with the centre at
    // 64. GetWidth and GetHeight divide the UI scale back out for this case.
    const float t = GetTextureScale(m_Texture);
    const float w = qw * t, h = qh * t;
    const MthVector2 centre{w / 2.0f, h / 2.0f};
    SetSizeCentered(&centre, false, false, w, h);
}

// The factor r is the size the whole texture would have; the region gets its share of it. The
// region's offset moves the centre by the same factor: share 0.25, offset 0.05 and r = 400 give a
// width of 100 and a centre at 50 + 20 = 70. The callers check for a null texture first.
void GUIView::SizeFromRegion(float r, bool canScaleWidth, bool canScaleHeight) {
    float qw, qh;
    RegionShare(m_Texture, m_Region, &qw, &qh);
    float offset[2] = {0.0f, 0.0f};
    m_Texture->GetTexOffsetForReg(offset, m_Region);
    const float w = qw * r, h = qh * r;
    const MthVector2 centre{w / 2.0f + offset[0] * r, h / 2.0f + offset[1] * r};
    SetSizeCentered(&centre, canScaleWidth, canScaleHeight, w, h);
}

void GUIView::ScaleToRegion(bool canScaleWidth, bool canScaleHeight, float scale) {
    if (m_Texture != nullptr)
        SizeFromRegion(scale, canScaleWidth, canScaleHeight);
}

// The length goes to the side with the smaller share, which may be the height, and the other side
// follows in proportion. Shares of 0.25 and 0.5 with a length of 50 give a factor of 200 and a
// size of 50 by 100. Without a texture the view becomes a square of that length.
void GUIView::FitRegionToWidth(float length) {
    if (m_Texture == nullptr) {
        SetSizeScaled(m_CanScaleWidth != 0, m_CanScaleHeight != 0, length, length);
        return;
    }
    float qw, qh;
    RegionShare(m_Texture, m_Region, &qw, &qh);
    const float shorter = qw < qh ? qw : qh;
    // Written as a negated comparison so that NaN is refused along with zero, before the division
    // below.
    if (!(shorter > 0.0f)) {
        engine_log("GUIView: FitRegionToWidth on a region without a size, nothing changed");
        return;
    }
    SizeFromRegion(length / shorter, true, true);
}

void GUIView::FitRegionToBox(float a, float b) {
    if (m_Texture == nullptr) {
        SetSizeScaled(m_CanScaleWidth != 0, m_CanScaleHeight != 0, a, a);
        return;
    }
    float qw, qh;
    RegionShare(m_Texture, m_Region, &qw, &qh);
    const float longer = qw > qh ? qw : qh;
    if (!(longer > 0.0f) || b == 0.0f) {
        engine_log("GUIView: FitRegionToBox with a zero side or divisor, nothing changed");
        return;
    }
    SizeFromRegion((longer / b) * (a / longer), true, true);
}

// ---- Position and size -------------------------------------------------------------------------------

void GUIView::SetPosition(const MthVector2* point) { SetPositionScaled(point, m_CanScaleX != 0, m_CanScaleY != 0); }

void GUIView::SetPositionScaled(const MthVector2* point, bool canScaleX, bool canScaleY) {
    // Null leaves the position alone. The point is in unscaled units relative to the anchor
    // origin; the flags take effect later, in UpdateWorldTransform.
    if (point == nullptr)
        return;
    MthVector2 current;
    MthMatrix_GetTranslation2(m_LocalTransform, current);
    // The comparison is exact and includes the flags, so repeating the same call each frame costs
    // no rebuild, while changing just a flag still does one.
    if (current.x == point->x && current.y == point->y && (canScaleX ? 1 : 0) == m_CanScaleX &&
        (canScaleY ? 1 : 0) == m_CanScaleY)
        return;
    MthMatrix_SetTranslation2(m_LocalTransform, point->x, point->y);
    m_CanScaleX = canScaleX ? 1 : 0;
    m_CanScaleY = canScaleY ? 1 : 0;
    MarkLayoutDirty();
}

// Turns scaling on for both axes, whereas SetPosition keeps the flags as they are. Use
// SetPositionXYScaled to move a view whose position must stay unscaled.
void GUIView::SetPositionXY(float x, float y) { SetPositionXYScaled(x, y, true, true); }

void GUIView::SetPositionXYScaled(float x, float y, bool canScaleX, bool canScaleY) {
    const MthVector2 point{x, y};
    SetPositionScaled(&point, canScaleX, canScaleY);
}

void GUIView::GetPosition(MthVector2* out) const {
    if (out != nullptr)
        MthMatrix_GetTranslation2(m_LocalTransform, *out);
}

// Reads the world transform as last built, so a position set since then is not yet included. Both
// axes are divided by the UI scale, whatever the view's own flags say.
void GUIView::GetScreenPosition(MthVector2* out) const {
    if (out == nullptr)
        return;
    MthMatrix_GetTranslation2(m_WorldTransform, *out);
    const float s = GetUIScale();
    if (s != 0.0f) {
        out->x /= s;
        out->y /= s;
    }
}

// Turns scaling on for both axes and, through SetSizeScaled, puts the centre back in the middle,
// dropping one set by SetSizeCentered.
void GUIView::SetSize(float width, float height) { SetSizeScaled(true, true, width, height); }

void GUIView::SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
    const MthVector2 centre{width / 2.0f, height / 2.0f};
    SetSizeCentered(&centre, canScaleWidth, canScaleHeight, width, height);
}

// The centre is measured from the box's lower left corner and is the point that lands on the
// view's position. A 100 by 40 box with centre (50, 20) reaches equally far to both sides; centre
// (0, 0) puts its lower left corner on the position.
void GUIView::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                              float height) {
    if (centre == nullptr)
        return;
    const uint8_t sw = canScaleWidth ? 1 : 0, sh = canScaleHeight ? 1 : 0;
    if (m_Size[0] == width && m_Size[1] == height && m_Centre.x == centre->x && m_Centre.y == centre->y &&
        m_CanScaleWidth == sw && m_CanScaleHeight == sh)
        return;
    m_Size[0] = width;
    m_Size[1] = height;
    m_Centre = *centre;
    m_CanScaleWidth = sw;
    m_CanScaleHeight = sh;
    MarkLayoutDirty();
}

float GUIView::GetWidth() {
    // A size taken from a region without scaling already is in screen units, so it is divided by
    // the UI scale to compare with sizes that are stored unscaled. A stored 128 at a UI scale of 2
    // is reported as 64. A zero scale returns the stored value.
    if (m_Texture != nullptr && m_ResizeToRegion && !m_CanScaleWidth) {
        const float s = GetUIScale();
        return s != 0.0f ? m_Size[0] / s : m_Size[0];
    }
    return m_Size[0];
}

float GUIView::GetHeight() {
    // The same conversion as in GetWidth, decided by the height's own flag, so the two can be
    // treated differently.
    if (m_Texture != nullptr && m_ResizeToRegion && !m_CanScaleHeight) {
        const float s = GetUIScale();
        return s != 0.0f ? m_Size[1] / s : m_Size[1];
    }
    return m_Size[1];
}

void GUIView::SetRotation(float radians) {
    MthMatrix_SetRotationZ(m_LocalTransform, radians);
    MarkLayoutDirty();
}

void GUIView::MoveBy(const MthVector2& delta) {
    MthMatrix_Translate2(m_LocalTransform, delta.x, delta.y);
    MarkLayoutDirty();
}

void GUIView::SetDragOffset(float x, float y) {
    // The offset is added to the mapped touch point on each drag move; the start of a new drag
    // overwrites it.
    m_DragGrabOffset = MthVector2{x, y};
    MarkLayoutDirty();
}

// ---- Geometry -----------------------------------------------------------------------------------------

void GUIView::BuildQuad(const DataTexture* texture, int32_t region, const MthVector2& centre, float (&out)[8]) {
    // Writes corners relative to the view's position, before rotation and placement. Untextured,
    // 100 by 40 with centre (50, 20) and both axes scaled by 2 gives left -100, bottom -40, right
    // 100, top 40.
    const float s = GetUIScale();
    const float kx = m_CanScaleWidth ? s : 1.0f;
    const float ky = m_CanScaleHeight ? s : 1.0f;
    float x0, y0, w, h;
    if (texture == nullptr) {
        x0 = -centre.x;
        y0 = -centre.y;
        w = m_Size[0];
        h = m_Size[1];
    } else {
        // The pivot member is overwritten by whichever texture was placed last, so it describes
        // that one.
        texture->GetTexOffsetForReg(m_RegionPivot, region);
        const float rw = texture->GetRegWidth(region);
        const float rh = texture->GetRegHeight(region);
        float qw, qh;
        RegionShare(texture, region, &qw, &qh);
        // The region scale of the texture being placed (the sprite's own for the view's quad;
        // a slider's middle and front quads bring textures of their own).
        const float sx = qw > 0.0f ? m_Size[0] / qw : 1.0f;
        const float sy = qh > 0.0f ? m_Size[1] / qh : 1.0f;
        // Finds the middle of the full source box, shifted by the pivot, then steps back half the
        // region's own width. With a size of 100, qw 0.25, rw 0.2 and centre 50, sx is 400: pivot
        // 0 gives x0 = 0 + 50 - 50 - 40 = -40 and a width of 80. A pivot of 0.025 shifts that by
        // 10 to the right.
        x0 = m_RegionPivot[0] * sx + qw * sx / 2.0f - centre.x - rw * sx / 2.0f;
        y0 = m_RegionPivot[1] * sy + qh * sy / 2.0f - centre.y - rh * sy / 2.0f;
        w = rw * sx;
        h = rh * sy;
    }
    // Scaling comes last, so it works around the centre point and that point stays on the view's
    // position.
    const float left = x0 * kx, bottom = y0 * ky, right = left + w * kx, top = bottom + h * ky;
    const float corners[8] = {left, bottom, right, bottom, left, top, right, top};
    for (int i = 0; i < 8; ++i)
        out[i] = corners[i];
}

void GUIView::UpdateVertices() {
    // The array briefly holds local corners and is then transformed in place. The world transform
    // must already be up to date, which the order in ProcessDirtyFlags provides.
    BuildQuad(m_Texture, m_Region, m_Centre, m_WorldQuad);
    for (int i = 0; i < 4; ++i) {
        MthVector2 p{m_WorldQuad[i * 2], m_WorldQuad[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_WorldQuad[i * 2] = p.x;
        m_WorldQuad[i * 2 + 1] = p.y;
    }
}

void GUIView::UpdateWorldTransform() {
    // The position is scaled before the anchor origin is added, so the origin is not multiplied
    // here: position 30 at scale 2 with origin 100 gives 160. The parent's world transform is read
    // as it stands, so it has to be updated before its children's.
    const MthVector2 origin = GetAnchorOrigin();
    const float s = GetUIScale();
    const float kx = m_CanScaleX ? s : 1.0f;
    const float ky = m_CanScaleY ? s : 1.0f;
    MthVector2 position;
    MthMatrix_GetTranslation2(m_LocalTransform, position);
    // Works on a copy, so the local transform keeps the unscaled position that GetPosition returns
    // and the scale cannot build up over repeated updates.
    MthMatrix placed = m_LocalTransform;
    MthMatrix_SetTranslation2(placed, position.x * kx + origin.x, position.y * ky + origin.y);
    if (m_pParent != nullptr)
        MthMatrix_Multiply(m_WorldTransform, placed, *m_pParent->GetWorldTransform());
    else
        m_WorldTransform = placed;
}

void GUIView::ProcessDirtyFlags() {
    // The two separate dirty members are folded into the flag word first, so that the steps below
    // handle them in this same pass.
    if (m_QuadDirty) {
        MarkLayoutDirty();
        m_QuadDirty = 0;
    }
    if (m_UVsDirty) {
        m_Flags |= GUI_FLAG_UVS_DIRTY;
        m_UVsDirty = 0;
    }
    if (m_Flags & GUI_FLAG_WORLD_TRANSFORM_DIRTY) {
        // Each bit is cleared before its update runs; a mark set during the update then survives
        // for the next pass. The transform has to come before the vertices, which are multiplied
        // by it.
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_WORLD_TRANSFORM_DIRTY);
        UpdateWorldTransform();
    }
    if (m_Flags & GUI_FLAG_VERTICES_DIRTY) {
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_VERTICES_DIRTY);
        UpdateVertices();
    }
    if (m_Flags & GUI_FLAG_UVS_DIRTY) {
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_UVS_DIRTY);
        UpdateUVs();
    }
}

void GUIView::GetLocalBounds(MthVector2* min, MthVector2* max) {
    float quad[8];
    GetLocalQuad(quad);
    GUIXML::ComputeBounds(quad, 4, min, max, true);
}

void GUIView::GetClipBounds(MthVector2* min, MthVector2* max) { GUIXML::ComputeBounds(m_WorldQuad, 4, min, max, true); }

// The box is in world units and axis-aligned. With children it takes in their whole subtrees,
// since each child is asked with true as well. Either output may be null.
void GUIView::GetBounds(MthVector2* min, MthVector2* max, bool withChildren) {
    MthVector2 bmin, bmax;
    GUIXML::ComputeBounds(m_WorldQuad, 4, &bmin, &bmax, true);
    if (withChildren) {
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
            // A child without geometry writes nothing and so grows nothing.
            MthVector2 cmin = bmin, cmax = bmax;
            child->GetBounds(&cmin, &cmax, true);
            const float corners[4] = {cmin.x, cmin.y, cmax.x, cmax.y};
            // Passing false grows the existing box by the child's two corners; the true above
            // starts a fresh one.
            GUIXML::ComputeBounds(corners, 2, &bmin, &bmax, false);
        }
    }
    if (min != nullptr)
        *min = bmin;
    if (max != nullptr)
        *max = bmax;
}

bool GUIView::HitTestBounds(const MthVector2& point) {
    MthVector2 min, max;
    // Children are left out, so one that sticks out of this view does not widen its touch area.
    // For a rotated view the box is larger than the quad and includes its empty corners.
    GetBounds(&min, &max, false);
    return GUIXML::PointInRect(point, min, max);
}

bool GUIView::HitTestShape(const MthVector2& point) {
    return m_pManager != nullptr && GUIManager::PointInTriangleList(point, m_WorldQuad, 8);
}

// ---- Drawing --------------------------------------------------------------------------------------------

void GUIView::Render() {
    // The negated test also skips a colour alpha that is negative or NaN.
    if (m_MasterAlpha == 0.0f || !(m_Color[3] > 0.0f))
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    // Premultiplied wins when both flags are set.
    const int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_Texture);
    if (m_Shader == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        m_DrawColor[i] = m_Color[i];
    // The product goes into a separate member so that m_Color keeps the value that was set: 0.5
    // under a master alpha of 0.5 draws at 0.25. It is a member because the shader is given a
    // pointer to it.
    m_DrawColor[3] = m_Color[3] * m_MasterAlpha;
    MthMatrix projection;
    engine->GetProjectionMatrix(&projection);
    MthMatrix_ToMatrix44(projection, m_DrawMatrix);
    // Vertices, colour and coordinates are set again before each draw, so a shader that
    // CreateShader did not make still draws this view's data. The corners are already in world
    // units, so the matrix is just the projection.
    m_Shader->m_pColor = m_DrawColor;
    m_Shader->m_pVertices = m_WorldQuad;
    m_Shader->m_NumComponents = 2;
    m_Shader->m_NumVerts = 4;
    m_Shader->m_pTexCoords = m_UVs;
    m_Shader->m_pMVP = m_DrawMatrix;
    engine->DrawWithShader(TRIANGLE_STRIP, 4, m_Shader, m_Texture);
}

// ---- Drag area ------------------------------------------------------------------------------------------

void GUIView::SetDragArea(float minX, float minY, float maxX, float maxY) {
    // The limits are in the same units as the position, and hold for the position itself, not the
    // view's edges. The minimum is expected not to exceed the maximum.
    m_DragArea[0] = minX;
    m_DragArea[1] = minY;
    m_DragArea[2] = maxX;
    m_DragArea[3] = maxY;
    m_HasDragArea = 1;
}

void GUIView::ClampToDragArea(MthVector2* point) {
    // Without a drag area the point passes through unchanged. With x limits of 0 and 100, an x of
    // 130 becomes 100 and an x of 40 stays.
    if (!m_HasDragArea || point == nullptr)
        return;
    if (point->x < m_DragArea[0])
        point->x = m_DragArea[0];
    else if (point->x > m_DragArea[2])
        point->x = m_DragArea[2];
    if (point->y < m_DragArea[1])
        point->y = m_DragArea[1];
    else if (point->y > m_DragArea[3])
        point->y = m_DragArea[3];
}

// ---- Touch: drags and swipes ------------------------------------------------------------------------

MthVector2 GUIView::MapTouchPoint(const MthVector2& point) {
    // Undoes the parent's world transform, then the UI scale on the axes that use it, which gives
    // the units SetPosition takes. The anchor origin is not taken off; dragging is unaffected,
    // because the grab offset is measured with the same mapping and the origin cancels out.
    MthVector2 p = point;
    if (m_pParent != nullptr)
        p = inverse_transform_point(*m_pParent->GetWorldTransform(), p);
    const float s = GetUIScale();
    if (s != 0.0f) {
        if (m_CanScaleX)
            p.x /= s;
        if (m_CanScaleY)
            p.y /= s;
    }
    return p;
}

void GUIView::ProcessTouchMoveRelease(const GUITouchRecord& record) {
    // Touch flags accumulate within a frame, so one record can carry began, moved and ended
    // together; the blocks below run in that order. The base handling and each drag callback may
    // destroy the widget, hence the repeated IsDestroyed checks before more state is touched.
    GUIObject::ProcessTouchMoveRelease(record);
    const int32_t i = record.m_Index;
    if (IsDestroyed() || i < 0 || i >= TOUCH_COUNT)
        return;
    // A drag needs the touch this view has captured, and starts only while the manager has no
    // other dragged view.
    if (record.HasBegan() && i == m_CapturedTouch && HasFlags(GUI_FLAG_CAN_DRAG) && m_DraggingTouch == -1 &&
        m_pManager != nullptr && m_pManager->GetDraggedView() == nullptr) {
        m_pManager->SetDraggedView(this);
        const MthVector2 p = MapTouchPoint(record.m_Position);
        MthVector2 position;
        GetPosition(&position);
        // Keeps the grabbed spot under the finger. Position (100, 50) touched at (110, 45) gives
        // (-10, 5); a move to (150, 45) then places the view at (140, 50).
        m_DragGrabOffset = MthVector2{position.x - p.x, position.y - p.y};
        m_DraggingTouch = m_CapturedTouch;
        OnDragStart();
        if (IsDestroyed())
            return;
    }
    if (record.HasMoved()) {
        if (i == m_CapturedTouch) {
            // Holds just the latest move's step, in screen units, not the distance since the touch
            // began. The timer below restarts with each move.
            m_SwipeVector =
                MthVector2{record.m_Position.x - record.m_Previous.x, record.m_Position.y - record.m_Previous.y};
            m_SwipeTouch = i;
            m_SwipeTimer = SWIPE_SECONDS;
        }
        if (i == m_DraggingTouch) {
            const MthVector2 mapped = MapTouchPoint(record.m_Position);
            MthVector2 p{mapped.x + m_DragGrabOffset.x, mapped.y + m_DragGrabOffset.y};
            // The clamp works on the position after the grab offset is added, so the view stops at
            // the limit while the touch may go on. OnDragMove is called even if the position did
            // not change.
            ClampToDragArea(&p);
            SetPosition(&p);
            OnDragMove();
            if (IsDestroyed())
                return;
        }
    }
    if (record.HasEnded()) {
        if (i == m_DraggingTouch) {
            // The drag is closed here and in the manager before the callback, so a handler of the
            // drag end finds no drag still running.
            m_DraggingTouch = -1;
            if (m_pManager != nullptr)
                m_pManager->ForgetDraggedView(this);
            OnDragEnd();
            if (IsDestroyed())
                return;
        }
        if (i == m_SwipeTouch) {
            m_SwipeTouch = -1;
            m_SwipePending = 1;
        }
    }
}

void GUIView::OnDragEnd() {
    HelixEngine* engine = HelixEngine::GetInstance();
    // The tool tip state is set only where the engine reports a pointer device, and before the
    // event goes out, since a handler may destroy the view.
    if (engine != nullptr && engine->HasPointerDevice()) {
        m_ToolTipArmed = 1;
        m_ToolTipCounter = 2;
    }
    SendEvent(GUI_EVENT_DRAG_END);
}

// ---- XML -------------------------------------------------------------------------------------------------

bool GUIView::ReadXMLSize(const TiXmlElement* element, const char* name, float* width, float* height,
                          bool* canScaleWidth, bool* canScaleHeight) {
    // False leaves the outputs untouched, so the caller's defaults stand. Exactly two values are
    // accepted here, while a position may carry extra ones, which are ignored.
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr || m_pManager == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.size() != 2) {
        engine_log("Not enough values for size!");
        return false;
    }
    const TiXmlElement* size = element->FirstChildElement(name);
    *width = m_pManager->Evaluate(parts[0].c_str());
    *height = m_pManager->Evaluate(parts[1].c_str());
    *canScaleWidth = GUIXML::AttributeIsTrue(size, "canScaleWidth", true);
    *canScaleHeight = GUIXML::AttributeIsTrue(size, "canScaleHeight", true);
    // Reported after both values are evaluated, so the manager does not hold the new size while
    // the height is still being worked out.
    m_pManager->SetLastSize(*width, *height);
    return true;
}

bool GUIView::ReadXMLPosition(const TiXmlElement* element, MthVector2* position, bool* canScaleX, bool* canScaleY) {
    const char* text = GUIXML::ElementText(element, "position");
    if (text == nullptr || m_pManager == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.size() < 2) {
        engine_log("Not enough values for position!");
        return false;
    }
    // The scale attributes default to true, so an unscaled axis has to be stated in the XML.
    const TiXmlElement* node = element->FirstChildElement("position");
    position->x = m_pManager->Evaluate(parts[0].c_str());
    position->y = m_pManager->Evaluate(parts[1].c_str());
    *canScaleX = GUIXML::AttributeIsTrue(node, "canScaleX", true);
    *canScaleY = GUIXML::AttributeIsTrue(node, "canScaleY", true);
    m_pManager->SetLastPosition(position->x, position->y);
    return true;
}

bool GUIView::ReadXMLResource(const TiXmlElement* element, const char* name, uint32_t kind, const char* missingLine,
                              DataBase** resource, std::string* second) {
    *resource = nullptr;
    // Both outputs are reset before anything can fail, so a caller never sees values left from an
    // earlier read.
    second->clear();
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    const std::string resourceName = parts.empty() ? std::string() : parts[0];
    if (parts.size() > 1)
        *second = parts[1];
    HelixEngine* engine = HelixEngine::GetInstance();
    DataBase* found = engine != nullptr && !resourceName.empty() ? engine->FindData(resourceName.c_str()) : nullptr;
    // The kind check is what makes the callers' static_casts valid. True means the element was
    // present, even if the resource was not found, so callers must test the pointer. missingLine
    // is a format string that takes the name as its one argument.
    if (found == nullptr || found->GetKind() != kind) {
        engine_log(missingLine, resourceName.c_str());
        return true;
    }
    *resource = found;
    return true;
}

bool GUIView::ReadXMLTexture(const TiXmlElement* element, const char* name, DataTexture** texture, int32_t* region,
                             bool* resizeToRegion) {
    DataBase* found = nullptr;
    std::string second;
    // Without the element the outputs keep their values; with an unknown name the texture is set
    // to null and true is returned.
    if (!ReadXMLResource(element, name, DATA_KIND_TEXTURE, "Can't find texture while loading GUI! %s", &found, &second))
        return false;
    *texture = static_cast<DataTexture*>(found);
    *region = GUIXML::ToInt(second.c_str());
    *resizeToRegion = GUIXML::AttributeIsTrue(element->FirstChildElement(name), "resizeToRegion", false);
    return true;
}

bool GUIView::ReadXMLMinMax(const TiXmlElement* element, const char* name, MthVector2* min, MthVector2* max) {
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    // The order is min x, min y, max x, max y, so "0,0,100,50" gives (0, 0) and (100, 50). These
    // are plain numbers: they do not go through the manager's Evaluate as sizes and positions do.
    if (parts.size() < 4) {
        engine_log("Not enough values for min max!");
        return false;
    }
    *min = MthVector2{GUIXML::ToFloat(parts[0].c_str()), GUIXML::ToFloat(parts[1].c_str())};
    *max = MthVector2{GUIXML::ToFloat(parts[2].c_str()), GUIXML::ToFloat(parts[3].c_str())};
    return true;
}

bool GUIView::ReadXMLAnim(const TiXmlElement* element, DataAnimSet** set, std::string* animName) {
    DataBase* found = nullptr;
    // Unlike the size and position readers, this writes its outputs even when it returns false: a
    // null set and an empty name.
    const bool read =
        ReadXMLResource(element, "anim", DATA_KIND_ANIMSET, "Can't find anim while loading GUI! %s", &found, animName);
    *set = static_cast<DataAnimSet*>(found);
    return read;
}

bool GUIView::ReadXMLObjectAnim(const TiXmlElement* element, DataObjectAnimSet** set, std::string* animName) {
    DataBase* found = nullptr;
    const bool read = ReadXMLResource(element, "objectAnim", DATA_KIND_OBJECT_ANIMSET,
                                      "Can't find object anim while loading GUI! %s", &found, animName);
    *set = static_cast<DataObjectAnimSet*>(found);
    return read;
}

void GUIView::LoadFromXML(const TiXmlElement* element) {
    GUIObject::LoadFromXML(element);
    if (element == nullptr)
        return;
    float width = 0.0f, height = 0.0f;
    bool canScaleWidth = true, canScaleHeight = true;
    // Each setter runs only if its element was read, so an absent one leaves the view's current
    // value. The size comes before the texture because a texture with resizeToRegion replaces it.
    if (ReadXMLSize(element, &width, &height, &canScaleWidth, &canScaleHeight)) {
        MthVector2 centre;
        if (GUIXML::ReadVector2(element, "center", &centre))
            SetSizeCentered(&centre, canScaleWidth, canScaleHeight, width, height);
        else
            SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
    }
    MthVector2 position;
    bool canScaleX = true, canScaleY = true;
    if (ReadXMLPosition(element, &position, &canScaleX, &canScaleY))
        SetPositionScaled(&position, canScaleX, canScaleY);
    float angle = 0.0f;
    if (GUIXML::ReadFloat(element, "angle", &angle))
        SetRotation(angle * DEGREES_TO_RADIANS);
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // A texture that was named but not found arrives as null and is still set, which leaves the
    // view drawn in its plain colour.
    if (ReadXMLTexture(element, "texture", &texture, &region, &resize))
        SetTexture(texture, region, resize, true);
    MthVector2 min, max;
    if (ReadXMLMinMax(element, "dragArea", &min, &max))
        SetDragArea(min.x, min.y, max.x, max.y);
    std::string animName;
    DataAnimSet* anims = nullptr;
    // An animation set that was not found is skipped, so the current one stays. The set must be
    // assigned before an animation is played from it by name.
    if (ReadXMLAnim(element, &anims, &animName) && anims != nullptr) {
        SetSpriteAnimSet(anims);
        if (!animName.empty())
            PlaySpriteAnim(animName.c_str(), false, false);
    }
    DataObjectAnimSet* objectAnims = nullptr;
    // Reusing animName is fine because the reader clears it first, so the sprite animation's name
    // cannot carry over.
    if (ReadXMLObjectAnim(element, &objectAnims, &animName) && objectAnims != nullptr) {
        SetObjectAnimSet(objectAnims);
        if (!animName.empty())
            PlayObjectAnim(animName.c_str());
    }
}
