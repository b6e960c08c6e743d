#include "gui/GUIFrameView.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"

namespace {
constexpr int TRIANGLES = 1;
}  // namespace

GUIObject* gui_create_frame_view() { return new GUIFrameView(); }

GUIFrameView::GUIFrameView() : GUIView(GUITYPE_FRAME_VIEW) { GUIFrameView::CreateFrameShader(); }

GUIFrameView::~GUIFrameView() {
    if (m_ownsFrameShader)
        delete m_frameShader;
    m_frameShader = nullptr;
}

GUIFrameView* GUIFrameView::FromObject(GUIObject* object) {
    return static_cast<GUIFrameView*>(CheckCast(object, GUITYPE_FRAME_VIEW, "GUIFrameView"));
}

void GUIFrameView::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- Settings ----------------------------------------------------------------------------------------

void GUIFrameView::SetFrameSizeScaled(bool canScaleX, bool canScaleY, float width, float height) {
    const MthVector2 centre{width / 2.0f, height / 2.0f};
    SetFrameSizeCentered(&centre, canScaleX, canScaleY, width, height);
}

void GUIFrameView::SetFrameSizeCentered(const MthVector2* centre, bool canScaleX, bool canScaleY, float width,
                                        float height) {
    const MthVector2 c = centre != nullptr ? *centre : m_frameCenter;
    if (m_frameSize.x == width && m_frameSize.y == height && m_frameCenter.x == c.x && m_frameCenter.y == c.y &&
        m_frameCanScaleX == canScaleX && m_frameCanScaleY == canScaleY)
        return;
    m_frameSize = MthVector2{width, height};
    m_frameCenter = c;
    m_frameCanScaleX = canScaleX;
    m_frameCanScaleY = canScaleY;
    m_hasFrame = true;
    GUIView::SetSizeCentered(&m_frameCenter, canScaleX, canScaleY, width, height);
    MarkLayoutDirty();
}

void GUIFrameView::SetFrameColor(float r, float g, float b, float a) {
    m_frameColor[0] = r;
    m_frameColor[1] = g;
    m_frameColor[2] = b;
    m_frameColor[3] = a;
}

void GUIFrameView::SetFrameColor(const float* rgba) {
    if (rgba != nullptr)
        memcpy(m_frameColor, rgba, sizeof m_frameColor);
}

void GUIFrameView::SetFrameTexture(DataTexture* texture, int32_t region) {
    m_frameTexture = texture;
    m_frameRegion = region;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

void GUIFrameView::SetFrameCornerSize(float width, float height) { m_frameCornerSize = MthVector2{width, height}; }

void GUIFrameView::SetFrameShader(HXShader* shader, bool owned) {
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_frameShader);
    if (m_ownsFrameShader && m_frameShader != shader)
        delete m_frameShader;
    m_frameShader = shader;
    m_ownsFrameShader = owned;
}

void GUIFrameView::CreateFrameShader() {
    if (m_ownsFrameShader)
        delete m_frameShader;
    auto* shader = new HXShaderTexColor();
    shader->m_pVertices = m_frameVerts;
    shader->m_NumComponents = 2;
    shader->m_NumVerts = VERTEX_COUNT;
    shader->m_pTexCoords = m_frameUVs;
    shader->m_pModelMatrix = &m_Transform;
    m_frameShader = shader;
    m_ownsFrameShader = true;
}

// ---- Geometry ------------------------------------------------------------------------------------------

void GUIFrameView::BuildFrameQuads() {
    const float s = GetUIScale();
    const float kx = m_frameCanScaleX ? s : 1.0f, ky = m_frameCanScaleY ? s : 1.0f;
    const float w = m_frameSize.x * kx, cx = m_frameCenter.x * kx;
    const float h = m_frameSize.y * ky, cy = m_frameCenter.y * ky;
    float cornerW = m_frameCornerSize.x * kx, cornerH = m_frameCornerSize.y * ky;
    if (!(w > 0.0f) || !(h > 0.0f))
        return;
    // Corners larger than half the frame would give the edges and the centre negative sizes.
    if (2.0f * cornerW > w)
        cornerW = w / 2.0f;
    if (2.0f * cornerH > h)
        cornerH = h / 2.0f;
    GUIXML::BuildNineSliceQuads(m_frameVerts, m_hideParts, w, h, cornerW, cornerH, cx, cy);
    for (int i = 0; i < VERTEX_COUNT; ++i) {
        MthVector2 p{m_frameVerts[i * 2], m_frameVerts[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_frameVerts[i * 2] = p.x;
        m_frameVerts[i * 2 + 1] = p.y;
    }
}

void GUIFrameView::UpdateVertices() {
    GUIView::UpdateVertices();
    BuildFrameQuads();
}

void GUIFrameView::UpdateUVs() {
    GUIView::UpdateUVs();
    m_coverDepthKnown = false;
    if (m_frameTexture != nullptr)
        GUIXML::BuildThreeByThreeUVs(m_frameTexture, m_frameUVs, m_frameRegion);
}

void GUIFrameView::GetBounds(MthVector2* min, MthVector2* max, bool withChildren) {
    MthVector2 bmin, bmax;
    GUIView::GetBounds(&bmin, &bmax, withChildren);
    if (m_hasFrame)
        GUIXML::ComputeBounds(m_frameVerts, VERTEX_COUNT, &bmin, &bmax, false);
    if (min != nullptr)
        *min = bmin;
    if (max != nullptr)
        *max = bmax;
}

bool GUIFrameView::HitTestShape(const MthVector2& point) {
    if (m_pManager != nullptr && GUIManager::PointInTriangleList(point, m_frameVerts, GUIXML::NINE_SLICE_FLOATS))
        return true;
    return GUIView::HitTestShape(point);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void GUIFrameView::Render() {
    if (m_MasterAlpha == 0.0f || m_frameColor[3] == 0.0f)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_frameTexture);
    if (m_frameTexture != nullptr && m_frameShader != nullptr) {
        for (int i = 0; i < 3; ++i)
            m_frameDrawColor[i] = m_frameColor[i];
        m_frameDrawColor[3] = m_frameColor[3] * m_MasterAlpha;
        MthMatrix projection;
        engine->GetProjectionMatrix(&projection);
        MthMatrix_ToMatrix44(projection, m_frameDrawMatrix);
        m_frameShader->m_pColor = m_frameDrawColor;
        m_frameShader->m_pMVP = m_frameDrawMatrix;
        const bool found = m_pManager != nullptr && m_CoverPass != 0 && m_CoverPass == m_pManager->GetDrawPass();
        const uint16_t covered = found ? m_CoverParts : 0, cut = found ? m_coverCutParts : 0;
        const uint16_t opaque = found ? OpaqueParts() : 0;
        if (covered == 0 && cut == 0 && opaque == 0)
            engine->DrawWithShader(TRIANGLES, VERTEX_COUNT, m_frameShader, m_frameTexture);
        else
            DrawParts(engine, covered, cut, opaque);
    }
    GUIView::Render();
}

uint16_t GUIFrameView::OpaqueParts() const {
    if (m_frameDrawColor[3] != 1.0f || m_Additive || m_frameTexture == nullptr ||
        m_frameShader->m_pVertices != m_frameVerts || m_frameShader->m_pTexCoords != m_frameUVs)
        return 0;
    uint16_t parts = 0;
    for (int part = 0; part < PART_COUNT; ++part) {
        const float* uv = m_frameUVs + part * 12;
        float u0 = uv[0], v0 = uv[1], u1 = u0, v1 = v0;
        for (int i = 1; i < 6; ++i) {
            u0 = std::min(u0, uv[i * 2]), u1 = std::max(u1, uv[i * 2]);
            v0 = std::min(v0, uv[i * 2 + 1]), v1 = std::max(v1, uv[i * 2 + 1]);
        }
        if (m_frameTexture->IsAreaOpaque(u0, v0, u1, v1))
            parts = uint16_t(parts | (1u << part));
    }
    // All or none opaque: one draw does.
    return parts == (1u << PART_COUNT) - 1 ? 0 : parts;
}

void GUIFrameView::DrawParts(HelixEngine* engine, uint16_t covered, uint16_t cut, uint16_t opaque) {
    // Parts do not overlap, so the whole ones go in one draw (the opaque ones in another) and
    // each cut one in its own, once under each of its scissors (which do not overlap either);
    // the triangles are those of the whole frame.
    float verts[GUIXML::NINE_SLICE_FLOATS], uvs[GUIXML::NINE_SLICE_FLOATS];
    const float* ownVerts = m_frameShader->m_pVertices;
    const float* ownUVs = m_frameShader->m_pTexCoords;
    const int ownCount = m_frameShader->m_NumVerts;
    m_frameShader->m_pVertices = verts;
    m_frameShader->m_pTexCoords = uvs;
    const auto draw = [&](uint16_t parts) {
        int count = 0;
        for (int part = 0; part < PART_COUNT; ++part) {
            if (!(parts & (1u << part)))
                continue;
            memcpy(verts + count * 2, m_frameVerts + part * 12, 12 * sizeof(float));
            memcpy(uvs + count * 2, m_frameUVs + part * 12, 12 * sizeof(float));
            count += 6;
        }
        m_frameShader->m_NumVerts = count;
        if (count > 0)
            engine->DrawWithShader(TRIANGLES, count, m_frameShader, m_frameTexture);
    };
    // The opaque parts first: drawn plain, they begin the batch that the one-colour middles of
    // the textured parts around them join.
    const uint16_t all = uint16_t((1u << PART_COUNT) - 1);
    draw(uint16_t(all & ~covered & ~cut & opaque));
    draw(uint16_t(all & ~covered & ~cut & ~opaque));
    for (int part = 0; part < PART_COUNT; ++part) {
        if (!(cut & (1u << part)) || (covered & (1u << part)) || m_pManager == nullptr)
            continue;
        for (int piece = 0; piece < m_coverPartPieces[part] && piece < COVER_PIECES; ++piece) {
            const int32_t* s = m_coverPartScissor[part][piece];
            m_pManager->PushScissor();
            m_pManager->SetScissorRect(s[0], s[1], s[2], s[3]);
            draw(uint16_t(1u << part));
            m_pManager->PopScissor();
        }
    }
    m_frameShader->m_pVertices = ownVerts;
    m_frameShader->m_pTexCoords = ownUVs;
    m_frameShader->m_NumVerts = ownCount;
}

// ---- XML -----------------------------------------------------------------------------------------------

bool GUIFrameView::ReadXMLHideParts(const TiXmlElement* element, bool (&out)[PART_COUNT]) {
    const char* text = GUIXML::ElementText(element, "hideParts");
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.empty()) {
        engine_log("Not enough values for hide parts!");
        return false;
    }
    for (int i = 0; i < PART_COUNT; ++i)
        out[i] = static_cast<size_t>(i) < parts.size() && parts[static_cast<size_t>(i)] == "true";
    return true;
}

void GUIFrameView::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    float width = 0.0f, height = 0.0f;
    bool canScaleX = true, canScaleY = true;
    if (ReadXMLSize(element, "frameSize", &width, &height, &canScaleX, &canScaleY)) {
        MthVector2 centre;
        if (GUIXML::ReadVector2(element, "frameCenter", &centre))
            SetFrameSizeCentered(&centre, canScaleX, canScaleY, width, height);
        else
            SetFrameSizeScaled(canScaleX, canScaleY, width, height);
    }
    float color[4];
    if (GUIXML::ReadColor(element, "frameColor", color))
        SetFrameColor(color);
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // A texture that is not loaded is logged by the reader and leaves the frame's texture.
    if (ReadXMLTexture(element, "frameTexture", &texture, &region, &resize) && texture != nullptr)
        SetFrameTexture(texture, region);
    MthVector2 corner;
    if (GUIXML::ReadVector2(element, "frameCornerSize", &corner))
        SetFrameCornerSize(corner.x, corner.y);
    bool hidden[PART_COUNT];
    if (ReadXMLHideParts(element, hidden)) {
        memcpy(m_hideParts, hidden, sizeof m_hideParts);
        m_Flags |= GUI_FLAG_VERTICES_DIRTY;
    }
}
