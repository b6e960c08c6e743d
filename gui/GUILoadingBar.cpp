/*
 * Draws a horizontal progress bar over its base view as one triangle strip of three textured
 * quads: a start cap, a stretched middle and an end cap. Setters and XML loading store the fill
 * and the texture regions and mark the geometry dirty; UpdateVertices and UpdateUVs then refill
 * the member arrays, and Render points the shader at those arrays and draws. IsDrawable gates all
 * three of these steps, so a bar without a texture, regions or progress shows only the base view.
 * The shader is either owned here or borrowed from a caller, and a flag records which.
 */
#include "gui/GUILoadingBar.h"

#include <tinyxml.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIXML.h"

namespace {

constexpr int TRIANGLE_STRIP = 0;

}  // namespace

GUILoadingBar::GUILoadingBar() : GUIView(GUITYPE_LOADING_BAR) { GUILoadingBar::CreateBarShader(); }

GUILoadingBar::~GUILoadingBar() {
    if (m_ownsLoadingShader)
        delete m_loadingShader;
    m_loadingShader = nullptr;
}

GUILoadingBar* GUILoadingBar::FromObject(GUIObject* object) {
    return static_cast<GUILoadingBar*>(CheckCast(object, GUITYPE_LOADING_BAR, "GUILoadingBar"));
}

void GUILoadingBar::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    // Zero alpha applies to the view's own colour; the bar's tint is kept apart in m_loadingColor.
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- Settings ------------------------------------------------------------------------------------------

void GUILoadingBar::SetBarShader(HXShader* shader, bool owned) {
    // Must come before the delete below, because the new shader takes its unset values from the
    // old one.
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_loadingShader);
    // Passing the current shader again only changes its ownership; deleting it here would leave
    // the member dangling. A null shader is accepted, and Render then skips the bar.
    if (m_ownsLoadingShader && m_loadingShader != shader)
        delete m_loadingShader;
    m_loadingShader = shader;
    m_ownsLoadingShader = owned;
}

void GUILoadingBar::CreateBarShader() {
    if (m_ownsLoadingShader)
        delete m_loadingShader;
    auto* shader = new HXShaderTexColor();
    // The shader keeps pointers into this object, so the arrays, colour and transform are read at
    // draw time and must outlive its use.
    shader->m_pVertices = m_loadingVerts;
    shader->m_NumComponents = 2;
    shader->m_NumVerts = VERTEX_COUNT;
    shader->m_pTexCoords = m_loadingUVs;
    shader->m_pColor = m_Color;
    shader->m_pModelMatrix = &m_WorldTransform;
    m_loadingShader = shader;
    m_ownsLoadingShader = true;
}

void GUILoadingBar::SetSegmentTexture(DataTexture* texture, int32_t startRegion, int32_t middleRegion,
                                      int32_t endRegion) {
    m_loadingTexture = texture;
    m_startRegion = startRegion;
    m_middleRegion = middleRegion;
    m_endRegion = endRegion;
    // The cap widths come from the texture's regions, so new regions change the vertices as well
    // as the UVs.
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

void GUILoadingBar::SetBarColor(const float* rgba) {
    if (rgba != nullptr)
        memcpy(m_loadingColor, rgba, sizeof m_loadingColor);
}

void GUILoadingBar::SetProgress(float fraction) {
    // NaN is no fill.
    const float f = fraction > 1.0f ? 1.0f : (fraction > 0.0f ? fraction : 0.0f);
    if (f == m_progress)
        return;
    m_progress = f;
    // The UVs don't depend on the fraction, but UpdateUVs skips a bar at zero progress, so the
    // first step above zero still needs them built.
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

bool GUILoadingBar::IsDrawable() const {
    return m_loadingTexture != nullptr && m_startRegion >= 0 && m_middleRegion >= 0 && m_endRegion >= 0 &&
           m_progress > 0.0f;
}

// ---- Geometry ------------------------------------------------------------------------------------------

void GUILoadingBar::UpdateVertices() {
    GUIView::UpdateVertices();
    if (!IsDrawable())
        return;
    const float s = GetUIScale();
    const float kx = m_CanScaleWidth ? s : 1.0f;
    const float ky = m_CanScaleHeight ? s : 1.0f;
    // Positions are relative to the view's centre point, which becomes the origin; the world
    // transform places them when drawing.
    const float cx = m_Centre.x * kx, cy = m_Centre.y * ky;
    const float left = -cx, bottom = -cy, top = m_Size[1] * ky - cy;
    const float filled = m_Size[0] * kx * m_progress;
    const float right = filled - cx;
    const float a = m_loadingTexture->GetRegWidth(m_startRegion);
    const float b = m_loadingTexture->GetRegWidth(m_endRegion);
    float startEnd, endBegin;
    // With a filled width of 20 and caps of 16 each, 20 is less than 32, so each cap is squeezed
    // to 10 and both seams fall at 10 - cx.
    if (filled < a + b) {
        // The caps share the fill; the middle has no width.
        startEnd = filled / 2.0f - cx;
        endBegin = startEnd;
    } else {
        // With a filled width of 100, caps of 16 and cx 100, the strip runs from -100 to 0 with
        // seams at -84 and -16, so the middle takes the remaining 68.
        startEnd = a - cx;
        endBegin = filled - cx - b;
    }
    // Neighbouring quads repeat their shared edge, so the triangles joining them have no area,
    // while each quad can still carry its own region's UVs.
    const float strip[VERTEX_COUNT * 2] = {
        left,     bottom, left,     top, startEnd, bottom, startEnd, top,  // start cap
        startEnd, bottom, startEnd, top, endBegin, bottom, endBegin, top,  // middle
        endBegin, bottom, endBegin, top, right,    bottom, right,    top,  // end cap
    };
    memcpy(m_loadingVerts, strip, sizeof m_loadingVerts);
}

void GUILoadingBar::UpdateUVs() {
    GUIView::UpdateUVs();
    if (!IsDrawable())
        return;
    const int32_t regions[3] = {m_startRegion, m_middleRegion, m_endRegion};
    for (int i = 0; i < 3; ++i) {
        float c[8] = {};
        // A region that can't be resolved keeps the coordinates already in its part of the array.
        if (!m_loadingTexture->GetTexCoordsForReg(c, regions[i]))
            continue;
        GUIXML::ApplyHalfTexelFix(m_loadingTexture, c);
        // Corners c0 c1 c2 c3 are left-bottom, right-bottom, left-top, right-top; the strip
        // takes each quad's left side first.
        const float ordered[8] = {c[0], c[1], c[4], c[5], c[2], c[3], c[6], c[7]};
        // Each quad holds four vertices of two floats, so the middle one (i = 1) fills floats 8 to
        // 15.
        memcpy(&m_loadingUVs[i * 8], ordered, sizeof ordered);
    }
}

// ---- Drawing ------------------------------------------------------------------------------------------

bool GUILoadingBar::DrawsThroughWidgetDraws() const { return typeid(*this) == typeid(GUILoadingBar); }

void GUILoadingBar::Render() {
    // Returning before the base call means a bar colour with zero alpha hides the view's own
    // drawing too.
    if (m_MasterAlpha == 0.0f || m_loadingColor[3] == 0.0f)
        return;
    GUIView::Render();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || !IsDrawable() || m_loadingShader == nullptr)
        return;
    // Premultiplied wins when both flags are set.
    const int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_loadingTexture);
    for (int i = 0; i < 3; ++i)
        m_loadingDrawColor[i] = m_loadingColor[i];
    // The fade goes into a separate copy; multiplying m_loadingColor itself would darken the bar
    // further with every frame.
    m_loadingDrawColor[3] = m_loadingColor[3] * m_MasterAlpha;
    // Everything is set again on each draw because SetBarShader may have installed a shader that
    // points elsewhere.
    m_loadingShader->m_pColor = m_loadingDrawColor;
    m_loadingShader->m_pVertices = m_loadingVerts;
    m_loadingShader->m_NumComponents = 2;
    m_loadingShader->m_NumVerts = VERTEX_COUNT;
    m_loadingShader->m_pTexCoords = m_loadingUVs;
    m_loadingShader->m_pModelMatrix = &m_WorldTransform;
    engine->DrawWithShader(TRIANGLE_STRIP, VERTEX_COUNT, m_loadingShader, m_loadingTexture);
}

// ---- XML -----------------------------------------------------------------------------------------------

bool GUILoadingBar::ReadXMLSegmentTexture(const TiXmlElement* element, DataTexture** texture, int32_t* start,
                                          int32_t* middle, int32_t* end) {
    // The text is a texture name and three region numbers separated by commas: "bar,3,4,5" gives
    // start 3, middle 4 and end 5.
    const char* text = GUIXML::ElementText(element, "segmentTexture");
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    const std::string name = parts.empty() ? std::string() : parts[0];
    HelixEngine* engine = HelixEngine::GetInstance();
    DataBase* found = engine != nullptr && !name.empty() ? engine->FindData(name.c_str()) : nullptr;
    *texture = nullptr;
    if (found != nullptr && found->GetKind() == DATA_KIND_TEXTURE)
        *texture = static_cast<DataTexture*>(found);
    else
        engine_log("Can't find texture while loading GUI! %s", name.c_str());
    *start = *middle = *end = -1;
    // With fewer than four parts, as in "bar,3,4", all three regions stay -1 and the bar isn't
    // drawable.
    if (parts.size() >= 4) {
        *start = GUIXML::ToInt(parts[1].c_str());
        *middle = GUIXML::ToInt(parts[2].c_str());
        *end = GUIXML::ToInt(parts[3].c_str());
    }
    // True means the element was present, not that the texture was found; the caller then replaces
    // the old settings even with a null texture.
    return true;
}

void GUILoadingBar::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int32_t start = -1, middle = -1, end = -1;
    if (ReadXMLSegmentTexture(element, &texture, &start, &middle, &end))
        SetSegmentTexture(texture, start, middle, end);
    float coef = 0.0f;
    // An absent barCoef leaves the progress as it was; a value such as 1.5 is clamped to 1 by
    // SetProgress.
    if (GUIXML::ReadFloat(element, "barCoef", &coef))
        SetProgress(coef);
}
