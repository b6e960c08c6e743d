/*
 * Draws two more quads over the base view's own and ties them to one value between 0 and 1.
 * Touches change the value and raise the vertex and UV dirty flags; UpdateVertices and UpdateUVs
 * then recompute the corner arrays from it. The shaders point straight at those member arrays, so
 * new corners need no new shader. UpdateVertices also stores the track's ends in screen space, and
 * SetValueFromPoint measures touches against them, so vertices must be updated before a touch can
 * be placed on the track.
 */
#include "gui/GUISlider.h"

#include <tinyxml.h>

#include "engine/DataTexture.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HXShaderUniColor.h"
#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {
constexpr int TRIANGLE_STRIP = 0;
}  // namespace

GUIObject* gui_create_slider() { return new GUISlider(); }

// Virtual calls made during construction don't reach further derived classes; the qualified name
// makes that plain. Both shader pointers are still null here, so the first rebuild deletes
// nothing.
GUISlider::GUISlider() : GUIView(GUITYPE_SLIDER) { GUISlider::CreateShader(); }

GUISlider::~GUISlider() {
    if (m_OwnsMiddleShader)
        delete m_MiddleShader;
    if (m_OwnsFrontShader)
        delete m_FrontShader;
}

GUISlider* GUISlider::FromObject(GUIObject* object) {
    return static_cast<GUISlider*>(CheckCast(object, GUITYPE_SLIDER, "GUISlider"));
}

void GUISlider::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetCanCollide(true);
}

// ---- Shaders and textures --------------------------------------------------------------------------

void GUISlider::RebuildQuadShader(HXShader** shader, bool* owned, DataTexture* texture, float* vertices, float* uvs) {
    if (*owned)
        delete *shader;
    // The shader kind is fixed here by whether a texture exists, which is why the texture setters
    // call CreateShader again.
    HXShader* made = texture != nullptr ? static_cast<HXShader*>(new HXShaderTexColor())
                                        : static_cast<HXShader*>(new HXShaderUniColor());
    // Only the pointers are stored, so the arrays must live as long as the shader; callers pass
    // members of this object.
    made->m_pVertices = vertices;
    made->m_NumComponents = 2;
    made->m_NumVerts = 4;
    made->m_pTexCoords = uvs;
    *shader = made;
    *owned = true;
}

void GUISlider::CreateShader() {
    GUIView::CreateShader();
    RebuildQuadShader(&m_MiddleShader, &m_OwnsMiddleShader, m_MiddleTexture, m_MiddleVerts, m_MiddleUVs);
    RebuildQuadShader(&m_FrontShader, &m_OwnsFrontShader, m_FrontTexture, m_FrontVerts, m_FrontUVs);
}

void GUISlider::SetMiddleTexture(DataTexture* texture, int32_t region) {
    m_MiddleTexture = texture;
    m_MiddleRegion = region;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
    CreateShader();
}

void GUISlider::SetFrontTexture(DataTexture* texture, int32_t region) {
    m_FrontTexture = texture;
    m_FrontRegion = region;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
    CreateShader();
}

// ---- Geometry --------------------------------------------------------------------------------------

bool GUISlider::WorldQuadOf(DataTexture* texture, int32_t region, float f, float (&out)[8], float* trackEnds) {
    // Leaves the outputs untouched. If no middle texture was ever set, both track ends stay 0 and
    // SetValueFromPoint yields 1.
    if (texture == nullptr)
        return false;
    // The view's own quad keeps its pivot: the other regions' offsets are only borrowed.
    const float pivot[2] = {m_RegionPivot[0], m_RegionPivot[1]};
    float quad[8];
    BuildQuad(texture, region, m_Centre, quad);
    m_RegionPivot[0] = pivot[0];
    m_RegionPivot[1] = pivot[1];
    // The ends are taken before the cut, otherwise the track would shrink with the value and later
    // touches would be measured against the shortened bar.
    for (int i = 0; i < 4; ++i) {
        MthVector2 p{quad[i * 2], quad[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        if (trackEnds != nullptr && i < 2) {
            trackEnds[i * 2] = p.x;
            trackEnds[i * 2 + 1] = p.y;
        }
    }
    // Cutting before the transform keeps the cut along the widget's own axis when it is rotated.
    GUIXML::CutQuad(quad, f);
    for (int i = 0; i < 4; ++i) {
        MthVector2 p{quad[i * 2], quad[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        out[i * 2] = p.x;
        out[i * 2 + 1] = p.y;
    }
    return true;
}

void GUISlider::UpdateVertices() {
    GUIView::UpdateVertices();
    WorldQuadOf(m_MiddleTexture, m_MiddleRegion, m_Value, m_MiddleVerts, m_TrackEnds);
    WorldQuadOf(m_FrontTexture, m_FrontRegion, 1.0f, m_FrontVerts, nullptr);
}

void GUISlider::UpdateUVs() {
    GUIView::UpdateUVs();
    const bool half = m_HalfTexelFix != 0;
    // The fraction must match the one used for the middle vertices, or the image would be squeezed
    // instead of cut.
    GUIXML::CutRegionUVs(m_MiddleTexture, m_MiddleRegion, m_Value, half, m_UVOffset, m_MiddleUVs);
    GUIXML::CutRegionUVs(m_FrontTexture, m_FrontRegion, 1.0f, half, m_UVOffset, m_FrontUVs);
}

void GUISlider::SetValueFromPoint(const MthVector2& point) {
    // Indices 0 and 2 are the x of each end. With ends at 100 and 300, x = 150 gives 0.25 and x =
    // 350 is clamped to 300, giving 1. Reversed ends also take the else branch.
    const float a = m_TrackEnds[0], b = m_TrackEnds[2];
    if (b - a > 0.0f) {
        const float x = point.x < a ? a : (point.x > b ? b : point.x);
        m_Value = (x - a) / (b - a);
    } else {
        m_Value = 1.0f;
    }
    AddFlags(GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY, true);
}

// ---- Drawing and touch -------------------------------------------------------------------------------

void GUISlider::DrawQuad(HXShader* shader, DataTexture* texture) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || shader == nullptr)
        return;
    shader->m_pColor = m_QuadColor;
    shader->m_pMVP = m_QuadMatrix;
    engine->DrawWithShader(TRIANGLE_STRIP, 4, shader, texture);
}

void GUISlider::Render() {
    GUIView::Render();
    HelixEngine* engine = HelixEngine::GetInstance();
    // The back image has already been handled by the base call; this skips only the two added
    // quads.
    if (engine == nullptr || m_MasterAlpha == 0.0f || m_Color[3] == 0.0f)
        return;
    for (int i = 0; i < 3; ++i)
        m_QuadColor[i] = m_Color[i];
    m_QuadColor[3] = m_Color[3] * m_MasterAlpha;
    // The corners are already in world space, so the projection alone is the shader's matrix.
    MthMatrix projection;
    engine->GetProjectionMatrix(&projection);
    MthMatrix_ToMatrix44(projection, m_QuadMatrix);
    DrawQuad(m_MiddleShader, m_MiddleTexture);
    DrawQuad(m_FrontShader, m_FrontTexture);
}

void GUISlider::ProcessTouchMoveRelease(const GUITouchRecord& record) {
    GUIView::ProcessTouchMoveRelease(record);
    const int32_t i = record.m_Index;
    if (IsDestroyed())
        return;
    // -1 means no touch holds the slider, so a second press can't take it over.
    if (record.HasBegan() && i == m_CapturedTouch && m_SliderTouch == -1) {
        m_SliderTouch = i;
        SetValueFromPoint(record.m_Position);
        SendEvent70();
        if (IsDestroyed())
            return;
    }
    if (record.HasMoved() && i == m_SliderTouch) {
        SetValueFromPoint(record.m_Position);
        SendEvent70();
        if (IsDestroyed())
            return;
    }
    // The end itself doesn't set the value; the last press or move stands.
    if (record.HasEnded() && i == m_SliderTouch)
        m_SliderTouch = -1;
}

// ---- XML -------------------------------------------------------------------------------------------

void GUISlider::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // The three reads share these locals, so each result is used only when its own read succeeds.
    if (ReadXMLTexture(element, "backTexture", &texture, &region, &resize))
        SetTexture(texture, region, resize, true);
    if (ReadXMLTexture(element, "middleTexture", &texture, &region, &resize))
        SetMiddleTexture(texture, region);
    if (ReadXMLTexture(element, "frontTexture", &texture, &region, &resize))
        SetFrontTexture(texture, region);
}
