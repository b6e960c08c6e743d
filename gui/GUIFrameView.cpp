/*
 * Draws a frame of nine textured quads, then the base view over it. Setters and the XML loader
 * store sizes, colour, texture and hidden parts; the vertex and coordinate rebuilds turn these
 * into two member arrays of six vertices a part, which the frame's own shader points at. Render
 * sends the arrays in one draw unless the cover results of the current pass, or what the texture
 * shows to be opaque or of one colour, make it worth splitting them. Part sets travel as bit
 * masks, bit n for part n, and the edge strips found in the texture are cached until the
 * coordinates, the texture or its opacity stamp change.
 */
#include "gui/GUIFrameView.h"

#include <tinyxml.h>

#include <algorithm>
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

namespace {
constexpr int TRIANGLES = 1;
// A frame's parts split into pieces: up to five an edge, one a corner or the centre.
constexpr int MAX_PIECE_VERTS = 6 * 25;
constexpr int EDGE_PARTS[4] = {1, 3, 5, 7};  // bottom, left, right, top
// Narrower strips save too few texture reads for the pieces they cut.
constexpr float MIN_STRIP_TEXELS = 3.0f;

// The inverse of EDGE_PARTS: an index into the per-edge arrays, or -1 for the corners (0, 2, 6, 8)
// and the centre (4), which are never cut into strips.
int edge_of(int part) {
    switch (part) {
    case 1: return 0;
    case 3: return 1;
    case 5: return 2;
    case 7: return 3;
    default: return -1;
    }
}

// The texture axis across an edge's thickness: u for the left and right edges, v for the
// bottom and top ones.
int across_axis(int edge) { return edge == 1 || edge == 2 ? 0 : 1; }

// A part's four corners (lower left, lower right, upper left, upper right: vertices 0 to 3 of
// its six), positions and texture coordinates.
struct PartCorners {
    float m_XY[4][2], m_UV[4][2];
};

// Reads the first four of a part's six vertices; the last two repeat corners 2 and 1, as
// put_quad's ORDER shows, so nothing is lost.
PartCorners corners_of(const float* xy, const float* uv) {
    PartCorners c;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 2; ++k)
            c.m_XY[i][k] = xy[i * 2 + k], c.m_UV[i][k] = uv[i * 2 + k];
    return c;
}

// The piece of a part between t0 and t1 across the axis (0 at the low side of the texture
// coordinates, 1 at the high side), whose texture coordinate there is `at0` and `at1`.
PartCorners piece_of(const PartCorners& whole, int axis, float t0, float t1, float at0, float at1) {
    // Pairs of corners across the axis: (low, high).
    static const int PAIRS[2][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}};
    PartCorners p = whole;
    // The pairs are the part's two sides running across the axis; cutting both at the same shares
    // keeps the piece a quad. With t0 = 0.25 and a side from x = 10 to x = 50, the piece's low
    // corner lands on x = 20.
    for (const auto& pair : PAIRS[axis]) {
        const int lo = pair[0], hi = pair[1];
        const float ends[2] = {t0, t1}, at[2] = {at0, at1};
        for (int side = 0; side < 2; ++side) {
            const float t = ends[side];
            const int corner = side == 0 ? lo : hi;
            // Ends that coincide with the part's own are copied, not computed, so they stay bit
            // for bit equal to the corners the neighbouring parts share and rounding cannot open a
            // seam.
            if (t == 0.0f || t == 1.0f) {
                const int from = t == 0.0f ? lo : hi;
                std::memcpy(p.m_XY[corner], whole.m_XY[from], sizeof p.m_XY[corner]);
                std::memcpy(p.m_UV[corner], whole.m_UV[from], sizeof p.m_UV[corner]);
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                p.m_XY[corner][k] = whole.m_XY[lo][k] + t * (whole.m_XY[hi][k] - whole.m_XY[lo][k]);
                // The coordinate along the edge is the same at both ends of a pair, so either
                // would do; the one across is then overwritten with the exact value passed in,
                // which avoids the rounding of an interpolated one.
                p.m_UV[corner][k] = whole.m_UV[lo][k];
            }
            p.m_UV[corner][axis] = at[side];
        }
    }
    return p;
}

// Six vertices, in the order a part's own are.
int put_quad(const PartCorners& c, const PartCorners& uvFrom, float* xy, float* uv) {
    // Two triangles, 0-1-2 and 3-2-1, sharing the diagonal from 1 to 2. Positions and texture
    // coordinates may come from different quads, which PartQuads uses for strips.
    static const int ORDER[6] = {0, 1, 2, 3, 2, 1};
    for (int i = 0; i < 6; ++i) {
        std::memcpy(xy + i * 2, c.m_XY[ORDER[i]], 2 * sizeof(float));
        std::memcpy(uv + i * 2, uvFrom.m_UV[ORDER[i]], 2 * sizeof(float));
    }
    return 6;
}
}  // namespace

GUIObject* gui_create_frame_view() { return new GUIFrameView(); }

GUIFrameView::GUIFrameView() : GUIView(GUITYPE_FRAME_VIEW) { GUIFrameView::CreateFrameShader(); }

// A shader handed over with owned set to false belongs to the caller and is left alone.
GUIFrameView::~GUIFrameView() {
    if (m_ownsFrameShader)
        delete m_frameShader;
    m_frameShader = nullptr;
}

GUIFrameView* GUIFrameView::FromObject(GUIObject* object) {
    return static_cast<GUIFrameView*>(CheckCast(object, GUITYPE_FRAME_VIEW, "GUIFrameView"));
}

// The base view starts fully transparent; the frame's colour is a separate one, set by
// SetFrameColor.
void GUIFrameView::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- Settings ----------------------------------------------------------------------------------------

void GUIFrameView::SetFrameSizeScaled(bool canScaleX, bool canScaleY, float width, float height) {
    // Without a given centre, half the size is used: a frame of 200 by 100 is centred at (100,
    // 50).
    const MthVector2 centre{width / 2.0f, height / 2.0f};
    SetFrameSizeCentered(&centre, canScaleX, canScaleY, width, height);
}

// A null centre keeps the present one. The base view gets the same size and centre, so its own
// rectangle matches the frame's.
void GUIFrameView::SetFrameSizeCentered(const MthVector2* centre, bool canScaleX, bool canScaleY, float width,
                                        float height) {
    const MthVector2 c = centre != nullptr ? *centre : m_frameCenter;
    // Setting the same values again must not mark the layout dirty, so callers can repeat the call
    // each frame without causing a rebuild.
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

// The texture is borrowed: the destructor does not delete it, so it has to outlive its use here.
// The coordinates depend on both the texture and the region, hence the dirty flag.
void GUIFrameView::SetFrameTexture(DataTexture* texture, int32_t region) {
    m_frameTexture = texture;
    m_frameRegion = region;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

// Stored before UI scaling; BuildFrameQuads scales the corners along with the frame and caps them
// at half its size.
void GUIFrameView::SetFrameCornerSize(float width, float height) { m_frameCornerSize = MthVector2{width, height}; }

// The new shader takes over what it leaves unset from the old one, so the copy has to come before
// the old one is deleted. Passing the current shader again changes just who owns it. With a null
// shader Render draws the base view without a frame.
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
    // The shader holds pointers into this object, not copies, so rebuilding the arrays needs no
    // further call here, and the shader must not be used once the view is gone.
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
    // Each axis follows the UI scale on its own; the size, the centre and the corners share the
    // factor, so the proportions hold. At scale 2 with only x scalable, a frame of 100 by 40
    // becomes 200 by 40.
    const float kx = m_frameCanScaleX ? s : 1.0f, ky = m_frameCanScaleY ? s : 1.0f;
    const float w = m_frameSize.x * kx, cx = m_frameCenter.x * kx;
    const float h = m_frameSize.y * ky, cy = m_frameCenter.y * ky;
    float cornerW = m_frameCornerSize.x * kx, cornerH = m_frameCornerSize.y * ky;
    // Written as a negated test so that a NaN size is turned away too; the vertices then stay as
    // they were.
    if (!(w > 0.0f) || !(h > 0.0f))
        return;
    // Corners larger than half the frame would give the edges and the centre negative sizes.
    if (2.0f * cornerW > w)
        cornerW = w / 2.0f;
    if (2.0f * cornerH > h)
        cornerH = h / 2.0f;
    GUIXML::BuildNineSliceQuads(m_frameVerts, m_hideParts, w, h, cornerW, cornerH, cx, cy);
    // The vertices are put in world space here, once per rebuild. That is why Render hands the
    // shader the projection alone and HitTestShape compares its point with them directly.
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

// The cover depth and the edge strips were derived from the old coordinates, so both are dropped
// even when there is no texture to build new ones from.
void GUIFrameView::UpdateUVs() {
    GUIView::UpdateUVs();
    m_coverDepthKnown = false;
    m_edgeStripsKnown = false;
    if (m_frameTexture != nullptr)
        GUIXML::BuildThreeByThreeUVs(m_frameTexture, m_frameUVs, m_frameRegion);
}

void GUIFrameView::GetBounds(MthVector2* min, MthVector2* max, bool withChildren) {
    // Computed in locals because the caller may pass null for either result.
    MthVector2 bmin, bmax;
    GUIView::GetBounds(&bmin, &bmax, withChildren);
    if (m_hasFrame)
        GUIXML::ComputeBounds(m_frameVerts, VERTEX_COUNT, &bmin, &bmax, false);
    if (min != nullptr)
        *min = bmin;
    if (max != nullptr)
        *max = bmax;
}

// A point in the frame's triangles counts as a hit; otherwise the base view's shape decides. The
// count passed is in floats, not vertices. A view without a manager is tested by its base shape
// alone.
bool GUIFrameView::HitTestShape(const MthVector2& point) {
    if (m_pManager != nullptr && GUIManager::PointInTriangleList(point, m_frameVerts, GUIXML::NINE_SLICE_FLOATS))
        return true;
    return GUIView::HitTestShape(point);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void GUIFrameView::Render() {
    // A frame alpha of zero skips the base view's drawing too, not just the frame's.
    if (m_MasterAlpha == 0.0f || m_frameColor[3] == 0.0f)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    // Premultiplied wins when both flags are set.
    const int blend = m_Premultiplied ? HX_BLEND_PREMULTIPLIED : (m_Additive ? HX_BLEND_ADDITIVE : HX_BLEND_ALPHA);
    engine->SetDrawBlend(blend, m_frameTexture);
    if (m_frameTexture != nullptr && m_frameShader != nullptr) {
        for (int i = 0; i < 3; ++i)
            m_frameDrawColor[i] = m_frameColor[i];
        // The two alphas multiply: a frame at 0.5 in a view at 0.5 draws at 0.25. This has to be
        // set before OpaqueParts and StripParts run, since both read it.
        m_frameDrawColor[3] = m_frameColor[3] * m_MasterAlpha;
        MthMatrix projection;
        engine->GetProjectionMatrix(&projection);
        MthMatrix_ToMatrix44(projection, m_frameDrawMatrix);
        // The shader keeps these addresses, so the colour and the matrix are members and not
        // locals.
        m_frameShader->m_pColor = m_frameDrawColor;
        m_frameShader->m_pMVP = m_frameDrawMatrix;
        // Cover results count only in the draw pass they were made for, and pass 0 means there are
        // none. Stale ones would leave out parts that are visible again.
        const bool found = m_pManager != nullptr && m_CoverPass != 0 && m_CoverPass == m_pManager->GetDrawPass();
        const uint16_t covered = found ? m_CoverParts : 0, cut = found ? m_coverCutParts : 0;
        const uint16_t opaque = found ? OpaqueParts() : 0;
        const uint16_t strips = found ? StripParts() : 0;
        if (covered == 0 && cut == 0 && opaque == 0 && strips == 0)
            engine->DrawWithShader(TRIANGLES, VERTEX_COUNT, m_frameShader, m_frameTexture);
        else
            DrawParts(engine, covered, cut, opaque, strips);
    }
    GUIView::Render();
}

// The parts, as bits, whose whole texture area is opaque. Any blending from the colour's alpha or
// additive mode rules this out, as does a shader that reads other arrays than the frame's, because
// the areas are worked out from those. The shader must not be null; Render has checked it.
uint16_t GUIFrameView::OpaqueParts() const {
    if (m_frameDrawColor[3] != 1.0f || m_Additive || m_frameTexture == nullptr ||
        m_frameShader->m_pVertices != m_frameVerts || m_frameShader->m_pTexCoords != m_frameUVs)
        return 0;
    uint16_t parts = 0;
    for (int part = 0; part < PART_COUNT; ++part) {
        // Six pairs of u and v make 12 floats a part, so part 4 starts at float 48. The smallest
        // and largest are searched for because a part may be mapped in either direction.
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

// The edges, as bits, that have strips to draw plainly, under the same conditions as OpaqueParts.
// The search reads the texture's opacity data many times, so it is repeated only after new
// coordinates, another texture or a changed opacity stamp.
uint16_t GUIFrameView::StripParts() {
    if (m_frameDrawColor[3] != 1.0f || m_Additive || m_frameTexture == nullptr ||
        m_frameShader->m_pVertices != m_frameVerts || m_frameShader->m_pTexCoords != m_frameUVs)
        return 0;
    if (!m_edgeStripsKnown || m_edgeStripsTexture != m_frameTexture ||
        m_edgeStripsStamp != m_frameTexture->GetOpacityStamp())
        FindEdgeStrips();
    uint16_t parts = 0;
    for (int e = 0; e < 4; ++e)
        if (m_edgeStripCount[e] > 0 && !m_hideParts[EDGE_PARTS[e]])
            parts = uint16_t(parts | (1u << EDGE_PARTS[e]));
    return parts;
}

void GUIFrameView::FindEdgeStrips() {
    // Set before the early return as well, so a frame without usable strips is not searched again
    // on every draw.
    m_edgeStripsKnown = true;
    m_edgeStripsTexture = m_frameTexture;
    m_edgeStripsStamp = m_frameTexture != nullptr ? m_frameTexture->GetOpacityStamp() : 0;
    for (uint8_t& count : m_edgeStripCount)
        count = 0;
    if (m_frameTexture == nullptr)
        return;
    const DataTexture* texture = m_frameTexture;
    const float size[2] = {texture->GetTexturePixelWidth(), texture->GetTexturePixelHeight()};
    for (int e = 0; e < 4; ++e) {
        const float* uv = m_frameUVs + EDGE_PARTS[e] * 12;
        float lo[2] = {uv[0], uv[1]}, hi[2] = {uv[0], uv[1]};
        for (int i = 1; i < 6; ++i)
            for (int k = 0; k < 2; ++k)
                lo[k] = std::min(lo[k], uv[i * 2 + k]), hi[k] = std::max(hi[k], uv[i * 2 + k]);
        const int a = across_axis(e);
        const float w = size[a];
        // Skips edges with no area, NaN sizes and edges thicker than 4096 texels, which bounds the
        // block loop below. Their count stays 0, so they are drawn textured in one piece.
        if (!(w > 0.0f) || !(hi[a] > lo[a]) || !(hi[1 - a] > lo[1 - a]) || (hi[a] - lo[a]) * w > 4096.0f)
            continue;
        // Whether what a run across reads, over the edge's whole length, is one opaque colour.
        const auto one_colour = [&](float from, float to, uint32_t& colour) {
            float r[4];
            // The area is ordered u0, v0, u1, v1. For a = 0 the run fills entries 0 and 2 and the
            // edge's length 1 and 3; for a = 1 the two swap places.
            r[a] = from, r[2 + a] = to, r[1 - a] = lo[1 - a], r[3 - a] = hi[1 - a];
            uint8_t rgba[4];
            // One colour is not enough: a translucent one would still have to be blended, so alpha
            // must be 255.
            if (!texture->IsAreaOneColour(r[0], r[1], r[2], r[3], rgba) || rgba[3] != 255)
                return false;
            colour = uint32_t(rgba[0]) | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]) << 16 | uint32_t(rgba[3]) << 24;
            return true;
        };
        // Texels are known by blocks of four: a sample between (4k + 1) and (4k + 2) reads only
        // block k. Runs of blocks of one colour, then each checked as the edge samples it.
        const int first = int(std::floor(lo[a] * w)) / 4, last = int(std::floor(hi[a] * w)) / 4;
        EdgeStrip found[EDGE_STRIPS];
        int count = 0;
        for (int k = first; k <= last;) {
            uint32_t colour = 0, next = 0;
            if (!one_colour(float(4 * k + 1) / w, float(4 * k + 2) / w, colour)) {
                ++k;
                continue;
            }
            int end = k;
            // Block end + 1 begins at texel 4 * end + 4, so 4 * end + 5 and 4 * end + 6 are its
            // inner samples. The run grows while these show the same colour as its first block.
            while (end + 1 <= last && one_colour(float(4 * end + 5) / w, float(4 * end + 6) / w, next) &&
                   next == colour)
                ++end;
            EdgeStrip strip;
            // Blocks 2 and 3 give a strip from texel 9 to 14, 5 wide. A single block gives just 1
            // texel, below MIN_STRIP_TEXELS, so a strip needs at least two blocks. Clipping to the
            // edge's range can narrow it further.
            strip.m_From = std::max(float(4 * k + 1) / w, lo[a]);
            strip.m_To = std::min(float(4 * end + 2) / w, hi[a]);
            strip.m_Colour = colour;
            // Advanced before the test below, whose continue would otherwise look at the same run
            // for ever.
            k = end + 1;
            uint32_t seen = 0;
            // The blocks were checked one at a time; this checks the strip in one go, over the
            // exact range that will be drawn.
            if ((strip.m_To - strip.m_From) * w < MIN_STRIP_TEXELS || !one_colour(strip.m_From, strip.m_To, seen) ||
                seen != colour)
                continue;
            // The widest ones.
            if (count < EDGE_STRIPS) {
                found[count++] = strip;
            } else {
                // Only a strictly wider strip replaces the narrowest, so the earlier one stays on
                // a tie.
                EdgeStrip* narrowest = &found[0];
                for (EdgeStrip& f : found)
                    if (f.m_To - f.m_From < narrowest->m_To - narrowest->m_From)
                        narrowest = &f;
                if (strip.m_To - strip.m_From > narrowest->m_To - narrowest->m_From)
                    *narrowest = strip;
            }
        }
        // A replacement can put a later strip in the first place, so the order along the axis is
        // restored.
        if (count == 2 && found[1].m_From < found[0].m_From)
            std::swap(found[0], found[1]);
        for (int i = 0; i < count; ++i)
            m_edgeStrips[e][i] = found[i];
        m_edgeStripCount[e] = uint8_t(count);
    }
}

// Writes the triangles of the given parts and returns the number of vertices. With strips false it
// writes what is textured: whole parts, and for edges in split the pieces around their strips.
// With strips true it writes just the strips of the given colour. Both calls need the same split,
// or strips would be missing or drawn twice. Room is counted in vertices, and quads that do not
// fit are left out.
int GUIFrameView::PartQuads(uint16_t parts, bool strips, uint32_t colour, float* xy, float* uv, int room,
                            uint16_t split) const {
    int n = 0;
    bool haveFirst = false;
    PartCorners first{};
    for (int part = 0; part < PART_COUNT; ++part) {
        if (!(parts & (1u << part)))
            continue;
        const int e = edge_of(part);
        const int count = e >= 0 && !m_hideParts[part] && (split & (1u << part)) ? m_edgeStripCount[e] : 0;
        if (count == 0) {
            if (!strips && n + 6 <= room) {
                std::memcpy(xy + n * 2, m_frameVerts + part * 12, 12 * sizeof(float));
                std::memcpy(uv + n * 2, m_frameUVs + part * 12, 12 * sizeof(float));
                n += 6;
            }
            continue;
        }
        const PartCorners whole = corners_of(m_frameVerts + part * 12, m_frameUVs + part * 12);
        const int a = across_axis(e);
        // Corner 0 is the low side and corner 3 the high side in position; lo is larger than hi
        // where the texture is mapped the other way round.
        const float lo = whole.m_UV[0][a], hi = whole.m_UV[3][a];
        if (lo == hi)
            continue;
        // Each strip as a share of the part from its low side (0) to its high side (1), with
        // its ends' coordinates, in that order.
        struct Span {
            float m_T0, m_T1, m_At0, m_At1;
            uint32_t m_Colour;
        } spans[EDGE_STRIPS];
        for (int i = 0; i < count; ++i) {
            const EdgeStrip& s = m_edgeStrips[e][i];
            Span& span = spans[i];
            span.m_T0 = std::clamp((s.m_From - lo) / (hi - lo), 0.0f, 1.0f);
            span.m_T1 = std::clamp((s.m_To - lo) / (hi - lo), 0.0f, 1.0f);
            span.m_At0 = s.m_From, span.m_At1 = s.m_To;
            // On a mirrored edge the shares come out reversed. With lo = 0.8 and hi = 0.4, a strip
            // from 0.5 to 0.6 gives 0.75 and 0.5; swapping makes it 0.5 to 0.75, with coordinates
            // 0.6 to 0.5.
            if (span.m_T0 > span.m_T1)
                std::swap(span.m_T0, span.m_T1), std::swap(span.m_At0, span.m_At1);
            span.m_Colour = s.m_Colour;
        }
        // Mirroring reverses the order of the strips too, and the walk below needs them ascending.
        if (count == 2 && spans[1].m_T0 < spans[0].m_T0)
            std::swap(spans[0], spans[1]);
        // Walks from the low side, taking the gap before each strip and, in the extra last round,
        // the gap up to 1. Strips at 0.2 to 0.4 and 0.6 to 0.9 leave textured pieces at 0 to 0.2,
        // 0.4 to 0.6 and 0.9 to 1.
        float from = 0.0f, fromAt = lo;
        for (int i = 0; i <= count; ++i) {
            const float to = i < count ? spans[i].m_T0 : 1.0f, toAt = i < count ? spans[i].m_At0 : hi;
            // Textured between the strips, from the low side.
            if (!strips && to > from && n + 6 <= room) {
                const PartCorners p = piece_of(whole, a, from, to, fromAt, toAt);
                n += put_quad(p, p, xy + n * 2, uv + n * 2);
            }
            if (i == count)
                break;
            const Span& span = spans[i];
            if (strips && span.m_Colour == colour && span.m_T1 > span.m_T0 && n + 6 <= room) {
                const PartCorners p = piece_of(whole, a, span.m_T0, span.m_T1, span.m_At0, span.m_At1);
                // Every strip of the draw borrows the first one's texture coordinates. The colour
                // is the same, and the draw then touches a single one-colour area instead of
                // several places spread over the sheet.
                if (!haveFirst)
                    first = p, haveFirst = true;
                n += put_quad(p, first, xy + n * 2, uv + n * 2);
            }
            from = span.m_T1, fromAt = span.m_At1;
        }
    }
    return n;
}

void GUIFrameView::DrawParts(HelixEngine* engine, uint16_t covered, uint16_t cut, uint16_t opaque, uint16_t strips) {
    // Parts do not overlap, so the whole ones go in one draw (the opaque ones in another) and
    // each cut one in its own, once under each of its scissors (which do not overlap either);
    // the triangles are those of the whole frame. An edge's one-colour strips go in plain
    // draws of their own, a colour each, beside the frame's opaque draw: the same pixels,
    // without reading the texture.
    float verts[MAX_PIECE_VERTS * 2], uvs[MAX_PIECE_VERTS * 2];
    float plainVerts[MAX_PIECE_VERTS * 2], plainUVs[MAX_PIECE_VERTS * 2];
    // Kept for the end of the method, as send points the shader at local arrays.
    const float* ownVerts = m_frameShader->m_pVertices;
    const float* ownUVs = m_frameShader->m_pTexCoords;
    const int ownCount = m_frameShader->m_NumVerts;
    const auto send = [&](float* xy, float* uv, int count) {
        m_frameShader->m_pVertices = xy;
        m_frameShader->m_pTexCoords = uv;
        m_frameShader->m_NumVerts = count;
        if (count > 0)
            engine->DrawWithShader(TRIANGLES, count, m_frameShader, m_frameTexture);
    };
    // Edges that have strips are split here and their strips left out, so each such edge also
    // needs drawStrips to fill the holes.
    const auto draw = [&](uint16_t parts) {
        send(verts, uvs, PartQuads(parts, false, 0, verts, uvs, MAX_PIECE_VERTS, uint16_t(parts & strips)));
    };
    const auto drawStrips = [&](uint16_t parts) {
        parts = uint16_t(parts & strips);
        uint32_t sent[8];
        int sentCount = 0;
        for (int e = 0; e < 4; ++e) {
            if (!(parts & (1u << EDGE_PARTS[e])))
                continue;
            for (int i = 0; i < m_edgeStripCount[e]; ++i) {
                const uint32_t colour = m_edgeStrips[e][i].m_Colour;
                // One PartQuads call gathers a colour from all the given edges, so a colour
                // already sent must not go again. If four edges have the same two colours, that is
                // two draws, not eight.
                if (std::find(sent, sent + sentCount, colour) != sent + sentCount || sentCount == 8)
                    continue;
                sent[sentCount++] = colour;
                send(plainVerts, plainUVs,
                     PartQuads(parts, true, colour, plainVerts, plainUVs, MAX_PIECE_VERTS, parts));
            }
        }
    };
    // The opaque parts first: drawn plain, they begin the batch that the strips join.
    const uint16_t all = uint16_t((1u << PART_COUNT) - 1);
    // With the centre covered (bit 4, 16) and the bottom edge cut (bit 1, 2), 511 loses 18 and
    // leaves 493: the other seven parts.
    const uint16_t whole = uint16_t(all & ~covered & ~cut);
    // Only parts drawn whole: a cut one lies where other windows' draws may be held after the
    // plain batch, and its strips would begin plain batches of their own.
    strips = uint16_t(strips & whole);
    draw(uint16_t(whole & opaque));
    drawStrips(whole);
    draw(uint16_t(whole & ~opaque));
    // A part both covered and cut is not drawn. The others are drawn once per scissor rectangle,
    // each push matched by a pop so the scissor in force before is back afterwards.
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
    // The local arrays end with this method, and OpaqueParts and StripParts compare these pointers
    // with the frame's arrays on the next draw.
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

// Settings the element does not have keep their present values. The base view is loaded first, so
// a frameSize then replaces the size it read.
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
    // Read into a local first, so a missing or empty list leaves the present parts alone. The
    // hidden parts go into the quads, so the vertices have to be rebuilt.
    bool hidden[PART_COUNT];
    if (ReadXMLHideParts(element, hidden)) {
        memcpy(m_hideParts, hidden, sizeof m_hideParts);
        m_Flags |= GUI_FLAG_VERTICES_DIRTY;
    }
}
