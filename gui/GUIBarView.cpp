/*
 * Draws a horizontal bar as three textured quads, two caps of set width and a middle that takes up
 * the rest, beneath the view's own drawing. The setters store the settings; UpdateVertices and
 * UpdateUVs turn them into world positions and texture coordinates in two member arrays. The bar's
 * own shader points straight at those arrays, so Render supplies only the colour and the
 * projection. Bounds, hit tests and the opaque area come from the same arrays, and so hold for the
 * last layout built.
 */
#include "gui/GUIBarView.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIScreenBox.h"
#include "gui/GUIXML.h"

namespace {

constexpr int TRIANGLES = 1;
constexpr int SHADER_TEX_COLOR = 1;  // HXShaderTexColor: the texture times one colour
constexpr int MIDDLE = 6;            // the middle part's first vertex

// The six points of a part from its lower-left and upper-right corners, in the vertex order
// lo, (hi.x, lo.y), (lo.x, hi.y), hi, (lo.x, hi.y), (hi.x, lo.y).
void write_part(float* out, float loX, float loY, float hiX, float hiY) {
    // Two triangles that share a diagonal; out must have room for twelve floats.
    const float v[12] = {loX, loY, hiX, loY, loX, hiY, hiX, hiY, loX, hiY, hiX, loY};
    memcpy(out, v, sizeof v);
}

}  // namespace

GUIBarView::GUIBarView() : GUIView(GUITYPE_BAR_VIEW) { GUIBarView::CreateBarShader(); }

GUIBarView::~GUIBarView() {
    // A shader that was only lent stays with its owner.
    if (m_ownsBarShader)
        delete m_barShader;
    m_barShader = nullptr;
}

GUIBarView* GUIBarView::FromObject(GUIObject* object) {
    return static_cast<GUIBarView*>(CheckCast(object, GUITYPE_BAR_VIEW, "GUIBarView"));
}

void GUIBarView::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    // Clears the view's own colour after the base setup, so that only the bar shows until a colour
    // is set.
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- Settings ----------------------------------------------------------------------------------------

void GUIBarView::SetBarSizeScaled(bool canScaleX, bool canScaleY, float width, float height) {
    // Puts the origin in the middle: a bar of 200 by 20 gets the centre (100, 10) and spans -100
    // to 100 across.
    const MthVector2 centre{width / 2.0f, height / 2.0f};
    SetBarSizeCentered(&centre, canScaleX, canScaleY, width, height);
}

void GUIBarView::SetBarSizeCentered(const MthVector2* centre, bool canScaleX, bool canScaleY, float width,
                                    float height) {
    // Null keeps the present centre.
    const MthVector2 c = centre != nullptr ? *centre : m_barCenter;
    // Setting the same values again must not cause a new layout.
    if (m_barSize.x == width && m_barSize.y == height && m_barCenter.x == c.x && m_barCenter.y == c.y &&
        m_barCanScaleX == canScaleX && m_barCanScaleY == canScaleY)
        return;
    m_barSize = MthVector2{width, height};
    m_barCenter = c;
    m_barCanScaleX = canScaleX;
    m_barCanScaleY = canScaleY;
    m_hasBar = true;
    // The view's own quad takes the bar's size and centre, so the two cover the same area when the
    // caps fit.
    GUIView::SetSizeCentered(&m_barCenter, canScaleX, canScaleY, width, height);
    MarkLayoutDirty();
}

void GUIBarView::SetBarColor(const float* rgba) {
    // Reads four floats; null keeps the present colour.
    if (rgba != nullptr)
        memcpy(m_barColor, rgba, sizeof m_barColor);
}

// The texture is not owned: the bar keeps the pointer and never deletes it, so it must live as
// long as the bar uses it. Another region means other coordinates, hence the dirty flag.
void GUIBarView::SetBarTexture(DataTexture* texture, int32_t region) {
    m_barTexture = texture;
    m_barRegion = region;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

// Widths are in image pixels and are read when the vertices and coordinates are next built.
void GUIBarView::SetBarWidths(float left, float right) {
    m_barLeftWidth = left;
    m_barRightWidth = right;
}

void GUIBarView::SetBarShader(HXShader* shader, bool owned) {
    // The new shader takes what it lacks from the old one, such as the pointers to the bar's
    // arrays, so this must come before the old one is deleted.
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_barShader);
    // Passing the current shader again changes only who owns it. With owned set, the bar deletes
    // the shader later.
    if (m_ownsBarShader && m_barShader != shader)
        delete m_barShader;
    m_barShader = shader;
    m_ownsBarShader = owned;
}

void GUIBarView::CreateBarShader() {
    if (m_ownsBarShader)
        delete m_barShader;
    auto* shader = new HXShaderTexColor();
    // The shader keeps pointers into this view, so refilled arrays need no new setup, but it must
    // not be used after the view is gone.
    shader->m_pVertices = m_barVerts;
    shader->m_NumComponents = 2;
    shader->m_NumVerts = VERTEX_COUNT;
    shader->m_pTexCoords = m_barUVs;
    shader->m_pModelMatrix = &m_Transform;
    m_barShader = shader;
    m_ownsBarShader = true;
}

// ---- Geometry ------------------------------------------------------------------------------------------

void GUIBarView::BuildBarQuads() {
    // The quads are laid out around the bar's centre as origin and moved into the world at the
    // end.
    float w = m_barSize.x, cx = m_barCenter.x;
    float kl = m_barLeftWidth, kr = m_barRightWidth;
    if (m_barCanScaleX) {
        const float s = GetUIScale();
        w *= s;
        cx *= s;
        HelixEngine* engine = HelixEngine::GetInstance();
        if (engine != nullptr) {
            // Cap widths are image pixels: double-resolution images have twice as many, but a
            // phone at a content scale of exactly 2 shows them one to one.
            const HelixEngineConfig& config = engine->GetConfig();
            float k = config.m_ContentScale >= 2.0f ? 2.0f : 1.0f;
            if (config.m_DeviceType == 1 && config.m_ContentScale == 2.0f)
                k = 1.0f;
            // The caps grow by this factor and not by the UI scale; the middle takes up the
            // difference. A cap of 12 becomes 24 at a content scale of 3.
            kl *= k;
            kr *= k;
        }
    }
    const float ky = m_barCanScaleY ? GetUIScale() : 1.0f;
    const float h = m_barSize.y * ky, cy = m_barCenter.y * ky;
    // Written as negations so that a NaN size is refused too. The last vertices then stay.
    if (!(w > 0.0f) || !(h > 0.0f))
        return;
    const float x0 = -cx, x1 = kl - cx;
    // With a width of 200, caps of 20 and centre 100, the edges lie at -100, -80, 80 and 100. When
    // the caps are wider than the bar, the middle shrinks to nothing and the caps keep their
    // widths: a width of 30 with centre 15 runs from -15 to 25.
    const float x2 = x1 + (w > kl + kr ? w - (kl + kr) : 0.0f), x3 = x2 + kr;
    const float y0 = -cy, y1 = h - cy;
    write_part(&m_barVerts[0], x0, y0, x1, y1);
    write_part(&m_barVerts[12], x1, y0, x2, y1);
    write_part(&m_barVerts[24], x2, y0, x3, y1);
    for (int i = 0; i < VERTEX_COUNT; ++i) {
        MthVector2 p{m_barVerts[i * 2], m_barVerts[i * 2 + 1]};
        // Transforms in place, so this may run only on freshly written points; a second pass would
        // move them twice.
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_barVerts[i * 2] = p.x;
        m_barVerts[i * 2 + 1] = p.y;
    }
}

void GUIBarView::UpdateVertices() {
    GUIView::UpdateVertices();
    BuildBarQuads();
}

void GUIBarView::UpdateUVs() {
    GUIView::UpdateUVs();
    // Without a texture or a valid region the old coordinates stay.
    if (m_barTexture == nullptr || m_barRegion < 0)
        return;
    float c[8];
    if (!m_barTexture->GetTexCoordsForReg(c, m_barRegion))
        return;
    // The cap widths are pixels of the image as designed: halved for a double-resolution file,
    // and again for the pad's.
    float iw = m_barTexture->GetImageWidth();
    if (m_barTexture->IsDoubleResolution())
        iw /= 2.0f;
    // An image 256 wide counts as 128 when double-resolution and as 64 if it is also variant 3; a
    // left cap of 16 then takes 0.25 of the width.
    if (m_barTexture->GetVariant() == 3)
        iw /= 2.0f;
    // An image without width gives caps of no width instead of a division by zero.
    const float dl = iw > 0.0f ? m_barLeftWidth / iw : 0.0f;
    const float dr = iw > 0.0f ? m_barRightWidth / iw : 0.0f;
    const float u = c[0], v = c[1], U = c[6], V = c[7];
    float middle = (U - u) - (dl + dr);
    // Caps wider than the region must not make the middle run backwards.
    if (middle < 0.0f)
        middle = 0.0f;
    const float u1 = u + dl, u2 = u1 + middle, u3 = u2 + dr;
    write_part(&m_barUVs[0], u, v, u1, V);
    write_part(&m_barUVs[12], u1, v, u2, V);
    write_part(&m_barUVs[24], u2, v, u3, V);
}

void GUIBarView::GetBounds(MthVector2* min, MthVector2* max, bool withChildren) {
    MthVector2 bmin, bmax;
    GUIView::GetBounds(&bmin, &bmax, withChildren);
    // Before a size is set the points hold no layout and must not count.
    if (m_hasBar)
        GUIXML::ComputeBounds(m_barVerts, VERTEX_COUNT, &bmin, &bmax, false);
    // Either corner may be null if the caller needs just the other.
    if (min != nullptr)
        *min = bmin;
    if (max != nullptr)
        *max = bmax;
}

bool GUIBarView::HitTestShape(const MthVector2& point) {
    // The point must be in world space like the vertices. The length is given in floats, two per
    // vertex. A miss on the bar still leaves the view's own shape to be hit.
    if (m_pManager != nullptr && GUIManager::PointInTriangleList(point, m_barVerts, VERTEX_COUNT * 2))
        return true;
    return GUIView::HitTestShape(point);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

bool GUIBarView::DrawsThroughWidgetDraws() const { return typeid(*this) == typeid(GUIBarView); }

// Finds which part of the middle's height is fully opaque and leaves it in m_opaqueFrom and
// m_opaqueTo as fractions from 0 to 1. False means the middle cannot be judged; true with both at
// 0 means no opaque rows were found.
bool GUIBarView::FindMiddleRuns() {
    // A replaced shader may read other arrays, and then these would say nothing about what is
    // drawn.
    if (m_barTexture == nullptr || m_barShader == nullptr || m_barShader->m_pVertices != m_barVerts ||
        m_barShader->m_pTexCoords != m_barUVs || m_barShader->m_NumVerts != VERTEX_COUNT)
        return false;
    // Vertices lo, (hi.x, lo.y), (lo.x, hi.y), hi: square to the screen, the texture along it.
    const float* xy = m_barVerts + MIDDLE * 2;
    const float* uv = m_barUVs + MIDDLE * 2;
    // A rotated or empty quad fails here, as a screen rectangle could not describe its rows.
    if (!(xy[0] == xy[4] && xy[2] == xy[6] && xy[1] == xy[3] && xy[5] == xy[7] && xy[0] != xy[2] && xy[1] != xy[5]))
        return false;
    const float u0 = uv[0], v0 = uv[1], u1 = uv[2], v1 = uv[5];
    if (!(u1 > u0) || v1 == v0)
        return false;
    // The scan is costly, so its result is kept until the texture, its opacity stamp or the
    // middle's coordinates change.
    const uint64_t stamp = m_barTexture->GetOpacityStamp();
    const float key[4] = {u0, v0, u1, v1};
    if (m_runsTexture == m_barTexture && m_runsStamp == stamp && std::equal(key, key + 4, m_runsUVs))
        return true;
    // The key is stored before the scan, so an early return below is remembered as having no
    // opaque rows.
    m_runsTexture = m_barTexture;
    m_runsStamp = stamp;
    std::copy(key, key + 4, m_runsUVs);
    m_opaqueFrom = m_opaqueTo = 0.0f;
    // One step per row of texels: coordinates from 0.25 to 0.75 in a texture 128 high give 64
    // steps. The coordinates may run either way.
    const int steps = int(std::lround(std::fabs(v1 - v0) * m_barTexture->GetTexturePixelHeight()));
    if (steps <= 0 || steps > 4096)
        return true;
    const auto at = [&](int k) { return v0 + (v1 - v0) * float(k) / float(steps); };
    // The longest run of rows whose linear samples read only opaque texels.
    int opaque0 = 0, opaque1 = 0, run = -1;
    // The extra pass at k == steps counts as not opaque and so closes a run that reaches the edge.
    // Without it a fully opaque middle would yield nothing.
    for (int k = 0; k <= steps; ++k) {
        const bool opaque = k < steps && m_barTexture->IsAreaOpaque(u0, at(k), u1, at(k + 1));
        if (opaque && run < 0)
            run = k;
        if (!opaque && run >= 0) {
            // Of equal runs the first wins. With rows 0 to 3 and 6 to 15 of 16 opaque, the second
            // run wins and gives 0.375 to 1.
            if (k - run > opaque1 - opaque0)
                opaque0 = run, opaque1 = k;
            run = -1;
        }
    }
    m_opaqueFrom = float(opaque0) / float(steps);
    m_opaqueTo = float(opaque1) / float(steps);
    return true;
}

// Cuts the same band out of positions and coordinates, twelve floats each. For a middle from y 0
// to 40, the fractions 0.25 and 0.75 give 10 to 30.
void GUIBarView::MiddleBand(float from, float to, float* xy, float* uv) const {
    const float* mxy = m_barVerts + MIDDLE * 2;
    const float* muv = m_barUVs + MIDDLE * 2;
    // The ends of the middle exactly, so a band to an edge ends where the whole middle does.
    const auto along = [](float lo, float hi, float s) { return s <= 0.0f ? lo : s >= 1.0f ? hi : lo + (hi - lo) * s; };
    write_part(xy, mxy[0], along(mxy[1], mxy[5], from), mxy[2], along(mxy[1], mxy[5], to));
    write_part(uv, muv[0], along(muv[1], muv[5], from), muv[2], along(muv[1], muv[5], to));
}

bool GUIBarView::GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) {
    // A derived class may draw differently, so the answer holds only for this exact type.
    if (typeid(*this) != typeid(GUIBarView))
        return false;
    *drawn = *opaque = GUIScreenRect{};
    if (m_MasterAlpha == 0.0f)
        return true;
    // GUIView::Render draws nothing at no alpha.
    if (m_Color[3] > 0.0f)
        *drawn = gui_box_of(m_WorldQuad, 4);
    if (m_barColor[3] == 0.0f || m_barTexture == nullptr || m_barShader == nullptr)
        return true;
    const GUIScreenRect bar = gui_box_of(m_barVerts, VERTEX_COUNT);
    // An empty box must not enter the union, as its corners would stretch the result.
    if (drawn->Empty())
        *drawn = bar;
    else if (!bar.Empty())
        *drawn = GUIScreenRect{std::min(drawn->m_X0, bar.m_X0), std::min(drawn->m_Y0, bar.m_Y0),
                               std::max(drawn->m_X1, bar.m_X1), std::max(drawn->m_Y1, bar.m_Y1)};
    // The bar hides what lies behind it only at full alpha, without additive blending and with the
    // plain texture shader. FindMiddleRuns must be called before the comparison, which reads the
    // fractions it fills in.
    if (m_barColor[3] * m_MasterAlpha != 1.0f || m_Additive || m_barShader->m_Kind != SHADER_TEX_COLOR ||
        !FindMiddleRuns() || !(m_opaqueTo > m_opaqueFrom))
        return true;
    float xy[12], uv[12];
    MiddleBand(m_opaqueFrom, m_opaqueTo, xy, uv);
    *opaque = gui_box_of(xy, 6);
    return true;
}

void GUIBarView::Render() {
    // A bar without alpha ends the whole draw, the view's own part included.
    if (m_MasterAlpha == 0.0f || m_barColor[3] == 0.0f)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    // Premultiplied takes precedence when both flags are set.
    const int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_barTexture);
    if (m_barTexture != nullptr && m_barShader != nullptr) {
        for (int i = 0; i < 3; ++i)
            m_barDrawColor[i] = m_barColor[i];
        // Only the alpha takes the master alpha: 0.5 and 0.5 give 0.25. Colour and matrix live in
        // members because the shader holds pointers to them.
        m_barDrawColor[3] = m_barColor[3] * m_MasterAlpha;
        MthMatrix projection;
        engine->GetProjectionMatrix(&projection);
        MthMatrix_ToMatrix44(projection, m_barDrawMatrix);
        m_barShader->m_pColor = m_barDrawColor;
        // The projection alone is enough, since the points are already in world space.
        m_barShader->m_pMVP = m_barDrawMatrix;
        engine->DrawWithShader(TRIANGLES, VERTEX_COUNT, m_barShader, m_barTexture);
    }
    // Drawn after the bar, so the view's own quad lies on top.
    GUIView::Render();
}

// ---- XML -----------------------------------------------------------------------------------------------

bool GUIBarView::ReadXMLBarWidths(const TiXmlElement* element, float* left, float* right) {
    const char* text = GUIXML::ElementText(element, "barWidths");
    // A missing element is normal and is not logged. On any false return the outputs stay
    // untouched.
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    // "12,8" gives 12 and 8, and further values are ignored.
    if (parts.size() < 2) {
        engine_log("Not enough values for texture parts!");
        return false;
    }
    *left = GUIXML::ToFloat(parts[0].c_str());
    *right = GUIXML::ToFloat(parts[1].c_str());
    return true;
}

void GUIBarView::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    float width = 0.0f, height = 0.0f;
    bool canScaleX = true, canScaleY = true;
    if (ReadXMLSize(element, "barSize", &width, &height, &canScaleX, &canScaleY)) {
        MthVector2 centre;
        // Without a given centre the bar is centred on its own middle.
        if (GUIXML::ReadVector2(element, "barCenter", &centre))
            SetBarSizeCentered(&centre, canScaleX, canScaleY, width, height);
        else
            SetBarSizeScaled(canScaleX, canScaleY, width, height);
    }
    float color[4];
    if (GUIXML::ReadColor(element, "barColor", color))
        SetBarColor(color);
    DataTexture* texture = nullptr;
    int32_t region = 0;
    bool resize = false;
    // Only a texture that was found replaces the present one. Each setting absent from the XML
    // likewise keeps its value.
    if (ReadXMLTexture(element, "barTexture", &texture, &region, &resize) && texture != nullptr)
        SetBarTexture(texture, region);
    float left = 0.0f, right = 0.0f;
    if (ReadXMLBarWidths(element, &left, &right))
        SetBarWidths(left, right);
}
