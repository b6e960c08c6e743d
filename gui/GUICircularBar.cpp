/*
 * Draws a ring gauge from triangles built on the CPU, two per segment, of which only the leading
 * ones are sent to the engine. The setters store values and mostly just raise dirty flags;
 * UpdateVertices and UpdateUVs then rebuild two parallel arrays sized by the maximum count, and
 * Render draws a prefix of both. The lit count therefore never sizes an array. The shader holds
 * bare pointers to the arrays, which can be reallocated, so Render hands them over again at each
 * draw.
 */
#include "gui/GUICircularBar.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {
constexpr int TRIANGLES = 1;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
}  // namespace

// The qualified name makes plain that no override of this virtual runs here: during construction
// the derived part does not exist yet, so a class with its own shader has to set it later.
GUICircularBar::GUICircularBar() : GUIView(GUITYPE_CIRCULAR_BAR) { GUICircularBar::CreateSegmentShader(); }

GUICircularBar::~GUICircularBar() {
    if (m_ownsSegmentShader)
        delete m_segmentShader;
    m_segmentShader = nullptr;
    delete[] m_segmentVerts;
    delete[] m_segmentUVs;
}

GUICircularBar* GUICircularBar::FromObject(GUIObject* object) {
    return static_cast<GUICircularBar*>(CheckCast(object, GUITYPE_CIRCULAR_BAR, "GUICircularBar"));
}

void GUICircularBar::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- Settings ----------------------------------------------------------------------------------------

void GUICircularBar::SetSegmentTexture(DataTexture* texture, int32_t region) {
    m_segmentTexture = texture;
    m_segmentRegion = region;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

void GUICircularBar::SetSegmentColor(const float* rgba) {
    if (rgba != nullptr)
        memcpy(m_segmentColor, rgba, sizeof m_segmentColor);
}

void GUICircularBar::SetRadius(float outer, float inner) {
    m_outerRadius = outer;
    m_innerRadius = inner;
    SetSize(2.0f * outer, 2.0f * outer);
}

void GUICircularBar::SetArc(float start, float length) {
    m_arcStart = start;
    m_arcLength = length;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

void GUICircularBar::SetGapRatio(float ratio) {
    m_gapRatio = ratio;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

void GUICircularBar::SetClockwise(bool clockwise) {
    m_clockwise = clockwise;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

void GUICircularBar::SetSegmentMaxCount(int32_t count) {
    if (count < 0 || count > MAX_SEGMENTS) {
        engine_log("GUICircularBar: %d segments are out of range 0..%d, held there", count, MAX_SEGMENTS);
        count = count < 0 ? 0 : MAX_SEGMENTS;
    }
    // The current count is not lowered with the maximum; Render limits what it draws to what the
    // arrays hold.
    m_segmentMaxCount = count;
}

void GUICircularBar::SetSegmentCount(int32_t count) {
    // The bound is the maximum at the time of the call, so the maximum has to be set first: with
    // it still 0, a count of 5 is stored as 0.
    const int32_t n = count < 0 ? 0 : (count < m_segmentMaxCount ? count : m_segmentMaxCount);
    if (n == m_segmentCount)
        return;
    m_segmentCount = n;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

// A maximum of 10 and a fraction of 0.37 give 3.7, so 3 segments light; a fraction above 1 ends at
// the maximum.
void GUICircularBar::SetBarCoef(float fraction) {
    // Truncated toward zero; a fraction that is not a number lights nothing.
    SetSegmentCount(GUIXML::TruncateToInt(static_cast<float>(m_segmentMaxCount) * fraction));
}

void GUICircularBar::SetSegmentShader(HXShader* shader, bool owned) {
    // The new shader takes over the settings it lacks while the old one still exists; deleting
    // first would copy from freed memory.
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_segmentShader);
    // Passing the current shader again only changes who owns it, so it must not be deleted here.
    if (m_ownsSegmentShader && m_segmentShader != shader)
        delete m_segmentShader;
    m_segmentShader = shader;
    m_ownsSegmentShader = owned;
}

void GUICircularBar::CreateSegmentShader() {
    if (m_ownsSegmentShader)
        delete m_segmentShader;
    auto* shader = new HXShaderTexColor();
    shader->m_NumComponents = 2;
    // The shader keeps the address of this object's transform, so it follows later moves and must
    // not be used after the bar is gone.
    shader->m_pModelMatrix = &m_Transform;
    m_segmentShader = shader;
    m_ownsSegmentShader = true;
}

// ---- Geometry ------------------------------------------------------------------------------------------

void GUICircularBar::BuildSegments() {
    // Two triangles per segment make 6 vertices. The array covers the maximum, not the lit count,
    // so a change of the count alone needs no new memory.
    const int32_t wanted = m_segmentMaxCount >= 1 ? 6 * m_segmentMaxCount : 0;
    if (m_segmentVerts != nullptr && m_segmentVertCount != wanted) {
        delete[] m_segmentVerts;
        m_segmentVerts = nullptr;
        m_segmentVertCount = 0;
    }
    if (wanted > 0 && m_segmentVerts == nullptr) {
        m_segmentVerts = new float[static_cast<size_t>(wanted) * 2]();
        m_segmentVertCount = wanted;
    }
    if (m_segmentVerts == nullptr)
        return;
    const float k = m_radiusScaled ? GetUIScale() : 1.0f;
    const float ro = m_outerRadius * k, ri = m_innerRadius * k;
    const int32_t n = m_segmentMaxCount;
    // An open arc ends with a segment; a full ring needs one more gap before the first segment
    // comes round again.
    const int32_t gaps = m_arcLength < 360.0f ? n - 1 : n;
    // Segments and gaps together fill the arc: 3 segments over 180 degrees with a ratio of 0.75
    // give 180 / (3 + 2 x 0.75) = 40 degrees each and gaps of 30, and 3 x 40 + 2 x 30 = 180.
    const float seg = m_arcLength / (static_cast<float>(n) + static_cast<float>(gaps) * m_gapRatio);
    // Without a ring or an arc, or with gaps that leave the segments no angle, nothing is
    // built, and nothing stale stays behind to be drawn.
    if (!(ro > 0.0f) || !(m_arcLength > 0.0f) || !(seg > 0.0f) || !std::isfinite(seg)) {
        memset(m_segmentVerts, 0, sizeof(float) * static_cast<size_t>(m_segmentVertCount) * 2);
        return;
    }
    const float gap = m_gapRatio * seg;
    // The arc's start is measured clockwise from the top, but cosf and sinf count
    // counter-clockwise from the right, hence 90 minus the start.
    float a = 90.0f - m_arcStart;
    float* out = m_segmentVerts;
    // Even steps emit a segment and odd ones only turn past a gap, so n segments come out whether
    // there are n or n - 1 gaps.
    for (int32_t j = 0; j < n + gaps; ++j) {
        if ((j & 1) != 0) {
            a += m_clockwise ? -gap : gap;
            continue;
        }
        // a0 is the larger angle in both directions, which keeps the winding and the way the
        // texture lies the same; a is left at the edge where the next gap begins.
        float a0, a1;
        if (m_clockwise) {
            a0 = a;
            a1 = a - seg;
            a = a1;
        } else {
            a0 = a + seg;
            a1 = a;
            a = a0;
        }
        const float c0 = cosf(a0 * DEGREES_TO_RADIANS), s0 = sinf(a0 * DEGREES_TO_RADIANS);
        const float c1 = cosf(a1 * DEGREES_TO_RADIANS), s1 = sinf(a1 * DEGREES_TO_RADIANS);
        // Inner a0, inner a1, outer a0, then outer a1, outer a0, inner a1: UpdateUVs repeats the
        // region's corners in this same pattern, so the two must change together.
        const float v[12] = {ri * c0, ri * s0, ri * c1, ri * s1, ro * c0, ro * s0,
                             ro * c1, ro * s1, ro * c0, ro * s0, ri * c1, ri * s1};
        memcpy(out, v, sizeof v);
        out += 12;
    }
    for (int32_t i = 0; i < m_segmentVertCount; ++i) {
        MthVector2 p{m_segmentVerts[i * 2], m_segmentVerts[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_segmentVerts[i * 2] = p.x;
        m_segmentVerts[i * 2 + 1] = p.y;
    }
}

void GUICircularBar::UpdateVertices() {
    GUIView::UpdateVertices();
    BuildSegments();
}

void GUICircularBar::UpdateUVs() {
    GUIView::UpdateUVs();
    const int32_t wanted = m_segmentMaxCount >= 1 ? 12 * m_segmentMaxCount : 0;
    if (m_segmentUVs != nullptr && m_segmentUVCount != wanted) {
        delete[] m_segmentUVs;
        m_segmentUVs = nullptr;
        m_segmentUVCount = 0;
    }
    if (wanted > 0 && m_segmentUVs == nullptr) {
        m_segmentUVs = new float[static_cast<size_t>(wanted)]();
        m_segmentUVCount = wanted;
    }
    if (m_segmentUVs == nullptr || m_segmentTexture == nullptr || m_segmentRegion < 0)
        return;
    float c[8];
    if (!m_segmentTexture->GetTexCoordsForReg(c, m_segmentRegion))
        return;
    GUIXML::ApplyHalfTexelFix(m_segmentTexture, c);
    const float uv[12] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[4], c[5], c[2], c[3]};
    for (int32_t i = 0; i + 12 <= m_segmentUVCount; i += 12)
        memcpy(&m_segmentUVs[i], uv, sizeof uv);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void GUICircularBar::Render() {
    // A segment alpha of 0 hides the view's own quad as well, because this returns before the base
    // draws.
    if (m_MasterAlpha == 0.0f || m_segmentColor[3] == 0.0f)
        return;
    GUIView::Render();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || m_segmentShader == nullptr || m_segmentTexture == nullptr || m_segmentVerts == nullptr ||
        m_segmentUVs == nullptr || m_segmentCount <= 0 || !(m_outerRadius > 0.0f))
        return;
    // A maximum lowered after the count was set leaves shorter arrays: only what they hold is drawn.
    int32_t count = m_segmentCount;
    if (count > m_segmentVertCount / 6)
        count = m_segmentVertCount / 6;
    if (count > m_segmentUVCount / 12)
        count = m_segmentUVCount / 12;
    if (count <= 0)
        return;
    for (int i = 0; i < 3; ++i)
        m_segmentDrawColor[i] = m_segmentColor[i];
    m_segmentDrawColor[3] = m_segmentColor[3] * m_MasterAlpha;
    MthMatrix projection;
    engine->GetProjectionMatrix(&projection);
    MthMatrix_ToMatrix44(projection, m_segmentDrawMatrix);
    m_segmentShader->m_pVertices = m_segmentVerts;
    m_segmentShader->m_NumVerts = 6 * count;
    m_segmentShader->m_pTexCoords = m_segmentUVs;
    m_segmentShader->m_pColor = m_segmentDrawColor;
    m_segmentShader->m_pMVP = m_segmentDrawMatrix;
    engine->DrawWithShader(TRIANGLES, 6 * count, m_segmentShader, m_segmentTexture);
}

// ---- XML -----------------------------------------------------------------------------------------------

void GUICircularBar::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataBase* found = nullptr;
    std::string region;
    if (ReadXMLResource(element, "segmentTexture", DATA_KIND_TEXTURE, "Can't find texture while loading GUI! %s",
                        &found, &region) &&
        found != nullptr)
        SetSegmentTexture(static_cast<DataTexture*>(found), region.empty() ? -1 : GUIXML::ToInt(region.c_str()));
    // The maximum is read before segmentCount and barCoef because both are held to it; barCoef
    // comes later and overrides segmentCount when both are given.
    int32_t count = 0;
    if (GUIXML::ReadInt(element, "segmentMaxCount", &count))
        SetSegmentMaxCount(count);
    if (GUIXML::ReadInt(element, "segmentCount", &count))
        SetSegmentCount(count);
    float color[4];
    if (GUIXML::ReadColor(element, "segmentColor", color))
        SetSegmentColor(color);
    float value = 0.0f;
    if (GUIXML::ReadFloat(element, "barCoef", &value))
        SetBarCoef(value);
    std::vector<std::string> parts;
    if (const char* text = GUIXML::ElementText(element, "radius")) {
        split_string(parts, text, ',');
        // Fewer than two values, or no manager to evaluate them, give a radius of 0, and Render
        // then draws no segments.
        if (parts.size() >= 2 && m_pManager != nullptr)
            SetRadius(m_pManager->Evaluate(parts[0].c_str()), m_pManager->Evaluate(parts[1].c_str()));
        else
            SetRadius(0.0f, 0.0f);
    }
    if (const char* text = GUIXML::ElementText(element, "arc")) {
        split_string(parts, text, ',');
        if (parts.size() >= 2)
            SetArc(GUIXML::ToFloat(parts[0].c_str()), GUIXML::ToFloat(parts[1].c_str()));
        else
            SetArc(0.0f, 0.0f);
    }
    if (GUIXML::ReadFloat(element, "gapRatio", &value))
        SetGapRatio(value);
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "clockwise", &on))
        SetClockwise(on != 0);
}
