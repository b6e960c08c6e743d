// The draw pass's cover test: a widget whose own draw lies wholly under opaque widgets drawn
// after it is left out, and one left uncovered only in a rectangle is drawn cut to it. A window
// over another, and a panel over its window's background, then cost their pixels once. The
// picture is the same pixel for pixel: only pixels that a fully opaque draw later overwrites
// are left out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/HXShader.h"
#include "engine/ScreenCover.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIScreenBox.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "gui/GUIXML.h"

namespace {

constexpr int SHADER_TEX_COLOR = 1;  // HXShaderTexColor: the texture times one colour
constexpr int SHADER_UNI_COLOR = 3;  // HXShaderUniColor: one colour

GUIScreenRect intersect(const GUIScreenRect& a, const GUIScreenRect& b) {
    return GUIScreenRect{std::max(a.m_X0, b.m_X0), std::max(a.m_Y0, b.m_Y0), std::min(a.m_X1, b.m_X1),
                         std::min(a.m_Y1, b.m_Y1)};
}

bool contains(const GUIScreenRect& outer, const GUIScreenRect& inner) {
    return outer.m_X0 <= inner.m_X0 && outer.m_Y0 <= inner.m_Y0 && outer.m_X1 >= inner.m_X1 && outer.m_Y1 >= inner.m_Y1;
}

GUIScreenRect grow(const GUIScreenRect& a, const GUIScreenRect& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return GUIScreenRect{std::min(a.m_X0, b.m_X0), std::min(a.m_Y0, b.m_Y0), std::max(a.m_X1, b.m_X1),
                         std::max(a.m_Y1, b.m_Y1)};
}

// Points that all lie on corners of their box: a quad (or its two triangles) square to the screen.
bool square_to_screen(const float* xy, int count, const GUIScreenRect& box) {
    for (int i = 0; i < count; ++i) {
        const float x = xy[i * 2], y = xy[i * 2 + 1];
        if ((x != box.m_X0 && x != box.m_X1) || (y != box.m_Y0 && y != box.m_Y1))
            return false;
    }
    return true;
}

// A draw of these points and texture coordinates is opaque over its box.
bool opaque_draw(const float* xy, const float* uv, int count, const HXShader* shader, const DataTexture* texture,
                 float alpha, bool additive, GUIScreenRect* box) {
    if (alpha != 1.0f || additive || shader == nullptr || count < 3)
        return false;
    *box = gui_box_of(xy, count);
    if (box->Empty() || !square_to_screen(xy, count, *box))
        return false;
    if (texture == nullptr)
        return shader->m_Kind == SHADER_UNI_COLOR;
    if (shader->m_Kind != SHADER_TEX_COLOR || uv == nullptr)
        return false;
    const GUIScreenRect t = gui_box_of(uv, count);
    return texture->IsAreaOpaque(t.m_X0, t.m_Y0, t.m_X1, t.m_Y1);
}

// The classes whose Render is GUIView's own (the quad alone). The frame and bar buttons draw
// their quad invisible under the part, icon and label they hold as children.
bool draws_the_quad_alone(const GUIView* view) {
    const std::type_info& t = typeid(*view);
    return t == typeid(GUIView) || t == typeid(GUIButton) || t == typeid(GUIButtonText) || t == typeid(GUIButtonIcon) ||
           t == typeid(GUIContentView) || t == typeid(GUIMultiView) || t == typeid(GUIButtonFrame) ||
           t == typeid(GUIButtonBar);
}

// The classes whose Render is GUIFrameView's own.
bool draws_the_frame_alone(const GUIFrameView* view) { return typeid(*view) == typeid(GUIFrameView); }

using CoverItem = GUICoverItem;

bool same_bits(const GUIScreenRect& a, const GUIScreenRect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The pass's findings are a function of its draws alone: the same widgets, parts and
// rectangles (to the bit) in the same order find the same.
bool same_items(const std::vector<CoverItem>& a, const std::vector<CoverItem>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const CoverItem& x = a[i];
        const CoverItem& y = b[i];
        if (x.m_Widget != y.m_Widget || x.m_Part != y.m_Part || !same_bits(x.m_Drawn, y.m_Drawn) ||
            !same_bits(x.m_Opaque[0], y.m_Opaque[0]) || !same_bits(x.m_Opaque[1], y.m_Opaque[1]))
            return false;
    }
    return true;
}

// How deep an edge part is opaque: the share of its thickness, from the side at the centre,
// over which every texel its samples read is opaque. `acrossX`: the thickness runs along x.
float edge_depth(const float* xy, const float* uv, bool acrossX, bool innerIsMax, const DataTexture* texture) {
    const GUIScreenRect box = gui_box_of(xy, 6);
    if (box.Empty())
        return 0.0f;
    const float inner = acrossX ? (innerIsMax ? box.m_X1 : box.m_X0) : (innerIsMax ? box.m_Y1 : box.m_Y0);
    float cIn = 0.0f, cOut = 0.0f, w0 = 0.0f, w1 = 0.0f;
    bool haveIn = false, haveOut = false;
    for (int i = 0; i < 6; ++i) {
        const float at = acrossX ? xy[i * 2] : xy[i * 2 + 1];
        const float c = acrossX ? uv[i * 2] : uv[i * 2 + 1];
        const float w = acrossX ? uv[i * 2 + 1] : uv[i * 2];
        w0 = i == 0 ? w : std::min(w0, w);
        w1 = i == 0 ? w : std::max(w1, w);
        float& side = at == inner ? cIn : cOut;
        bool& have = at == inner ? haveIn : haveOut;
        // The texture must run square to the screen: one coordinate a side.
        if (have && side != c)
            return 0.0f;
        side = c;
        have = true;
    }
    if (!haveIn || !haveOut)
        return 0.0f;
    const float texels = acrossX ? texture->GetTexturePixelWidth() : texture->GetTexturePixelHeight();
    const int steps = int(std::lround(std::fabs(cOut - cIn) * texels));
    if (steps <= 0 || steps > 4096)
        return 0.0f;
    int deepest = 0;
    for (int k = 1; k <= steps; ++k) {
        const float c = cIn + (cOut - cIn) * float(k) / float(steps);
        const float a = std::min(cIn, c), b = std::max(cIn, c);
        if (!(acrossX ? texture->IsAreaOpaque(a, w0, b, w1) : texture->IsAreaOpaque(w0, a, w1, b)))
            break;
        deepest = k;
    }
    return float(deepest) / float(steps);
}

// The scissor PushScissor sets for the widget, inside `clip` when there is one.
GUIScreenRect scissor_of(GUIObject* widget, const GUIScreenRect* clip) {
    MthVector2 min, max;
    widget->GetBounds(&min, &max, false);
    const int32_t limit = 1 << 29;
    const int32_t x = GUIXML::TruncateToInt(min.x, limit), y = GUIXML::TruncateToInt(min.y, limit);
    const int32_t w = GUIXML::TruncateToInt(max.x - min.x, limit), h = GUIXML::TruncateToInt(max.y - min.y, limit);
    GUIScreenRect r{float(x), float(y), float(x) + float(w), float(y) + float(h)};
    return clip != nullptr ? intersect(r, *clip) : r;
}

// In drawing order, as DrawObject and RenderChildren walk them.
void collect(GUIObject* widget, const GUIScreenRect* clip, std::vector<CoverItem>& items) {
    GUIScreenRect own;
    if (widget->HasFlags(GUI_FLAG_CAN_SCISSOR)) {
        own = scissor_of(widget, clip);
        clip = &own;
    }
    GUIScreenRect parts[GUIFrameView::PART_COUNT], covers[2];
    GUIFrameView* frame = widget->GetTypeId() == GUITYPE_FRAME_VIEW || widget->GetTypeId() == GUITYPE_BUTTON_FRAME
                              ? dynamic_cast<GUIFrameView*>(widget)
                              : nullptr;
    GUIScreenRect drawn, opaque;
    if (frame != nullptr && frame->GetDrawnParts(parts, covers)) {
        CoverItem item{widget, -2, GUIScreenRect{}, {covers[0], covers[1]}};
        for (GUIScreenRect& c : item.m_Opaque)
            if (clip != nullptr)
                c = intersect(c, *clip);
        items.push_back(item);
        for (int part = 0; part < GUIFrameView::PART_COUNT; ++part)
            items.push_back(CoverItem{widget, part, clip != nullptr ? intersect(parts[part], *clip) : parts[part], {}});
    } else if (widget->GetDrawnRects(&drawn, &opaque)) {
        if (clip != nullptr) {
            drawn = intersect(drawn, *clip);
            opaque = intersect(opaque, *clip);
        }
        items.push_back(CoverItem{widget, -1, drawn, {opaque, GUIScreenRect{}}});
    }
    for (GUIObject* child = widget->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        if (!child->IsDestroyed() && child->IsInDrawBounds() && child->GetCanDraw())
            collect(child, clip, items);
}

// What is left of `r` once each cover that spans it from side to side is cut off an edge.
GUIScreenRect cut_by(GUIScreenRect r, const std::vector<GUIScreenRect>& covers) {
    for (bool changed = true; changed && !r.Empty();) {
        changed = false;
        for (const GUIScreenRect& c : covers) {
            const bool spansY = c.m_Y0 <= r.m_Y0 && c.m_Y1 >= r.m_Y1;
            const bool spansX = c.m_X0 <= r.m_X0 && c.m_X1 >= r.m_X1;
            GUIScreenRect n = r;
            if (spansY && c.m_X0 <= n.m_X0 && c.m_X1 > n.m_X0)
                n.m_X0 = c.m_X1;
            if (spansY && c.m_X1 >= n.m_X1 && c.m_X0 < n.m_X1)
                n.m_X1 = c.m_X0;
            if (spansX && c.m_Y0 <= n.m_Y0 && c.m_Y1 > n.m_Y0)
                n.m_Y0 = c.m_Y1;
            if (spansX && c.m_Y1 >= n.m_Y1 && c.m_Y0 < n.m_Y1)
                n.m_Y1 = c.m_Y0;
            if (n.m_X0 != r.m_X0 || n.m_X1 != r.m_X1 || n.m_Y0 != r.m_Y0 || n.m_Y1 != r.m_Y1) {
                r = n;
                changed = true;
                if (r.Empty())
                    break;
            }
        }
    }
    return r;
}

// The pixels `r` reaches, outwards, and those wholly inside it, inwards (x0, y0, x1, y1).
void pixels_around(const GUIScreenRect& r, int32_t (&out)[4]) {
    const float limit = float(1 << 29);
    out[0] = int32_t(std::clamp(std::floor(r.m_X0), -limit, limit));
    out[1] = int32_t(std::clamp(std::floor(r.m_Y0), -limit, limit));
    out[2] = int32_t(std::clamp(std::ceil(r.m_X1), -limit, limit));
    out[3] = int32_t(std::clamp(std::ceil(r.m_Y1), -limit, limit));
}
void pixels_inside(const GUIScreenRect& r, int32_t (&out)[4]) {
    const float limit = float(1 << 29);
    out[0] = int32_t(std::clamp(std::ceil(r.m_X0), -limit, limit));
    out[1] = int32_t(std::clamp(std::ceil(r.m_Y0), -limit, limit));
    out[2] = int32_t(std::clamp(std::floor(r.m_X1), -limit, limit));
    out[3] = int32_t(std::clamp(std::floor(r.m_Y1), -limit, limit));
}

// `r` (already cut by the covers that span it) less the hole the largest cover over its middle
// makes, as up to four scissors that do not overlap: above, below, left and right of the
// pixels wholly inside the cover, which it fills opaque later. Worth the draws it adds when
// the hole is a quarter of the rectangle or more and at least 128 x 128 pixels; the count of
// scissors, or 0.
int pieces_around_a_hole(const GUIScreenRect& r, const std::vector<GUIScreenRect>& covers, int32_t (&out)[4][4]) {
    int32_t outer[4];
    pixels_around(r, outer);
    const int64_t area = int64_t(outer[2] - outer[0]) * int64_t(outer[3] - outer[1]);
    int32_t best[4] = {};
    int64_t bestArea = 0;
    for (const GUIScreenRect& c : covers) {
        const GUIScreenRect in = intersect(c, r);
        if (in.Empty())
            continue;
        int32_t hole[4];
        pixels_inside(in, hole);
        const int64_t a = int64_t(std::max(0, hole[2] - hole[0])) * int64_t(std::max(0, hole[3] - hole[1]));
        if (a > bestArea) {
            bestArea = a;
            std::copy(hole, hole + 4, best);
        }
    }
    if (bestArea * 4 < area || bestArea < 128 * 128)
        return 0;
    const int32_t bands[4][4] = {
        {outer[0], outer[1], outer[2], best[1]},  // above the hole, the whole width
        {outer[0], best[3], outer[2], outer[3]},  // below it
        {outer[0], best[1], best[0], best[3]},    // left of it
        {best[2], best[1], outer[2], best[3]},    // right of it
    };
    int count = 0;
    for (const auto& b : bands)
        if (b[2] > b[0] && b[3] > b[1]) {
            out[count][0] = b[0], out[count][1] = b[1], out[count][2] = b[2] - b[0], out[count][3] = b[3] - b[1];
            ++count;
        }
    return count;
}

bool same(const GUIScreenRect& a, const GUIScreenRect& b) {
    return a.m_X0 == b.m_X0 && a.m_Y0 == b.m_Y0 && a.m_X1 == b.m_X1 && a.m_Y1 == b.m_Y1;
}

// Whole units, outwards: the scissor keeps at least every pixel of the rectangle. Kept where
// the integer rectangle cannot overflow, as PushScissor does.
void scissor_around(const GUIScreenRect& r, int32_t (&out)[4]) {
    const float limit = float(1 << 29);
    const float x0 = std::clamp(std::floor(r.m_X0), -limit, limit);
    const float y0 = std::clamp(std::floor(r.m_Y0), -limit, limit);
    const float x1 = std::clamp(std::ceil(r.m_X1), -limit, limit);
    const float y1 = std::clamp(std::ceil(r.m_Y1), -limit, limit);
    out[0] = int32_t(x0);
    out[1] = int32_t(y0);
    out[2] = int32_t(x1 - x0);
    out[3] = int32_t(y1 - y0);
}

}  // namespace

bool GUIView::GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) {
    if (!draws_the_quad_alone(this))
        return false;
    // Render draws nothing at no alpha.
    *drawn = m_MasterAlpha == 0.0f || !(m_Color[3] > 0.0f) ? GUIScreenRect{} : gui_box_of(m_WorldQuad, 4);
    *opaque = GUIScreenRect{};
    GUIScreenRect box;
    if (opaque_draw(m_WorldQuad, m_UVs, 4, m_Shader, m_Texture, m_Color[3] * m_MasterAlpha, m_Additive != 0, &box))
        *opaque = box;
    return true;
}

bool GUIFrameView::GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) {
    if (!draws_the_frame_alone(this))
        return false;
    *opaque = GUIScreenRect{};
    *drawn = m_Color[3] > 0.0f ? gui_box_of(m_WorldQuad, 4) : GUIScreenRect{};
    if (m_frameTexture == nullptr || m_frameShader == nullptr || m_frameColor[3] == 0.0f)
        return true;
    *drawn = grow(*drawn, gui_box_of(m_frameVerts, VERTEX_COUNT));
    // Part 4, the centre: vertices 24 to 29.
    constexpr int CENTRE = 4 * 6;
    GUIScreenRect box;
    const bool own = m_frameShader->m_pVertices == m_frameVerts && m_frameShader->m_pTexCoords == m_frameUVs;
    if (own && !m_hideParts[4] &&
        opaque_draw(m_frameVerts + CENTRE * 2, m_frameUVs + CENTRE * 2, 6, m_frameShader, m_frameTexture,
                    m_frameColor[3] * m_MasterAlpha, m_Additive != 0, &box))
        *opaque = box;
    return true;
}

bool GUIFrameView::GetDrawnParts(GUIScreenRect (&parts)[PART_COUNT], GUIScreenRect (&opaque)[2]) {
    if (!draws_the_frame_alone(this) || m_Color[3] > 0.0f)
        return false;
    opaque[0] = opaque[1] = GUIScreenRect{};
    for (GUIScreenRect& part : parts)
        part = GUIScreenRect{};
    if (m_frameTexture == nullptr || m_frameShader == nullptr || m_frameColor[3] == 0.0f)
        return true;
    for (int part = 0; part < PART_COUNT; ++part)
        if (!m_hideParts[part])
            parts[part] = gui_box_of(m_frameVerts + part * 12, 6);
    const bool own = m_frameShader->m_pVertices == m_frameVerts && m_frameShader->m_pTexCoords == m_frameUVs;
    GUIScreenRect centre;
    if (!own || m_hideParts[4] ||
        !opaque_draw(m_frameVerts + 4 * 12, m_frameUVs + 4 * 12, 6, m_frameShader, m_frameTexture,
                     m_frameColor[3] * m_MasterAlpha, m_Additive != 0, &centre))
        return true;
    if (!m_coverDepthKnown || m_coverDepthTexture != m_frameTexture ||
        m_coverDepthStamp != m_frameTexture->GetOpacityStamp()) {
        // Parts 1, 3, 5 and 7: bottom, left, right and top.
        static const int EDGES[4] = {1, 3, 5, 7};
        for (int e = 0; e < 4; ++e) {
            const int part = EDGES[e];
            m_coverDepth[e] = m_hideParts[part]
                                  ? 0.0f
                                  : edge_depth(m_frameVerts + part * 12, m_frameUVs + part * 12, part == 3 || part == 5,
                                               part == 1 || part == 3, m_frameTexture);
        }
        m_coverDepthTexture = m_frameTexture;
        m_coverDepthStamp = m_frameTexture->GetOpacityStamp();
        m_coverDepthKnown = true;
    }
    // Each band reaches into an edge only as far as that edge lies beside the centre.
    const GUIScreenRect& bottom = parts[1];
    const GUIScreenRect& left = parts[3];
    const GUIScreenRect& right = parts[5];
    const GUIScreenRect& top = parts[7];
    GUIScreenRect across = centre, upright = centre;
    if (!left.Empty() && left.m_X1 == centre.m_X0)
        across.m_X0 = left.m_X1 - m_coverDepth[1] * (left.m_X1 - left.m_X0);
    if (!right.Empty() && right.m_X0 == centre.m_X1)
        across.m_X1 = right.m_X0 + m_coverDepth[2] * (right.m_X1 - right.m_X0);
    if (!bottom.Empty() && bottom.m_Y1 == centre.m_Y0)
        upright.m_Y0 = bottom.m_Y1 - m_coverDepth[0] * (bottom.m_Y1 - bottom.m_Y0);
    if (!top.Empty() && top.m_Y0 == centre.m_Y1)
        upright.m_Y1 = top.m_Y0 + m_coverDepth[3] * (top.m_Y1 - top.m_Y0);
    opaque[0] = across;
    opaque[1] = upright;
    return true;
}

bool GUIText::GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) {
    if (typeid(*this) != typeid(GUIText))
        return false;
    *opaque = GUIScreenRect{};
    *drawn = gui_box_of(m_WorldQuad, 4);
    const int glyphs = std::min(m_textVertCount, m_textVecCount);
    if (m_textWorldVerts != nullptr && glyphs > 0) {
        // Kept from pass to pass: the glyphs' world vertices change only where they are written.
        if (m_glyphBoundsCount != glyphs) {
            m_glyphBounds = gui_box_of(m_textWorldVerts, glyphs);
            m_glyphBoundsCount = glyphs;
        }
        *drawn = grow(*drawn, m_glyphBounds);
    }
    return true;
}

void GUIManager::FindCoveredWidgets() {
    if (!m_LeaveOutCovered) {
        m_CoveredDraws = m_CutDraws = m_CoveredParts = m_HoleCuts = 0;
        m_CoverItems.clear();
        m_CoverItemsPass = 0;
        if (++m_LastDrawPass == 0)
            m_LastDrawPass = 1;
        m_DrawPass = m_LastDrawPass;
        return;
    }
    std::vector<CoverItem>& items = m_CoverItemsNow;
    items.clear();
    const GUIScreenRect screen{float(m_ScissorRect[0]), float(m_ScissorRect[1]),
                               float(m_ScissorRect[0] + m_ScissorRect[2]), float(m_ScissorRect[1] + m_ScissorRect[3])};
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->GetParent() != nullptr || object->IsDestroyed() ||
                !object->IsInDrawBounds() || !object->GetCanDraw())
                continue;
            collect(object, m_ScissorOn ? &screen : nullptr, items);
        }
    // The widgets still hold the findings of the pass that found these draws. A widget new
    // at the address of one gone holds none (its pass is 0), so it is drawn whole, which
    // draws the same pixels.
    if (m_CoverItemsPass != 0 && same_items(items, m_CoverItems)) {
        m_DrawPass = m_CoverItemsPass;
        ++m_KeptCoverPasses;
        return;
    }
    m_CoveredDraws = 0;
    m_CutDraws = 0;
    m_CoveredParts = 0;
    m_HoleCuts = 0;
    if (++m_LastDrawPass == 0)
        m_LastDrawPass = 1;
    m_DrawPass = m_LastDrawPass;
    // Back to front: each draw against the opaque rectangles of those drawn after it.
    std::vector<GUIScreenRect> covers;
    const auto under_a_cover = [&covers](const GUIScreenRect& r) {
        for (const GUIScreenRect& c : covers)
            if (contains(c, r))
                return true;
        return false;
    };
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        GUIObject* widget = it->m_Widget;
        if (widget->m_CoverPass != m_DrawPass) {
            widget->m_CoverPass = m_DrawPass;
            widget->m_Covered = 0;
            widget->m_CoverCut = 0;
            widget->m_CoverParts = 0;
            if (it->m_Part >= 0)
                static_cast<GUIFrameView*>(widget)->m_coverCutParts = 0;
        }
        const GUIScreenRect& drawn = it->m_Drawn;
        if (it->m_Part >= 0) {
            // A frame's part; one without area draws nothing. Parts do not overlap, so each
            // may be drawn apart from the others, under a scissor of its own.
            const uint16_t bit = uint16_t(1u << it->m_Part);
            const GUIScreenRect left = drawn.Empty() || under_a_cover(drawn) ? GUIScreenRect{} : cut_by(drawn, covers);
            auto* frame = static_cast<GUIFrameView*>(widget);
            if (left.Empty()) {
                widget->m_CoverParts = uint16_t(widget->m_CoverParts | bit);
            } else if (const int pieces = pieces_around_a_hole(left, covers, frame->m_coverPartScissor[it->m_Part])) {
                frame->m_coverCutParts = uint16_t(frame->m_coverCutParts | bit);
                frame->m_coverPartPieces[it->m_Part] = uint8_t(pieces);
                ++m_HoleCuts;
            } else if (!same(left, drawn)) {
                frame->m_coverCutParts = uint16_t(frame->m_coverCutParts | bit);
                frame->m_coverPartPieces[it->m_Part] = 1;
                scissor_around(left, frame->m_coverPartScissor[it->m_Part][0]);
            }
        } else if (it->m_Part == -2) {
            // The frame's parts are all behind it here.
            if (widget->m_CoverParts == (1u << GUIFrameView::PART_COUNT) - 1) {
                widget->m_Covered = 1;
                ++m_CoveredDraws;
            } else if (widget->m_CoverParts != 0 || static_cast<GUIFrameView*>(widget)->m_coverCutParts != 0) {
                ++m_CoveredParts;
            }
        } else if (!drawn.Empty() && !covers.empty()) {
            const bool under = under_a_cover(drawn);
            const GUIScreenRect left = under ? GUIScreenRect{} : cut_by(drawn, covers);
            if (under || left.Empty()) {
                widget->m_Covered = 1;
                ++m_CoveredDraws;
            } else if (!same(left, drawn)) {
                widget->m_CoverCut = 1;
                scissor_around(left, widget->m_CoverScissor);
                ++m_CutDraws;
            }
        }
        for (const GUIScreenRect& c : it->m_Opaque)
            if (!c.Empty())
                covers.push_back(c);
    }
    m_CoverItems.swap(items);
    m_CoverItemsPass = m_DrawPass;
}

void gui_find_opaque_cover(const GUIManager& gui, std::vector<ScreenCoverRect>& out) {
    out.clear();
    // Kept between frames so that a frame allocates nothing; the widgets are drawn from one thread.
    static std::vector<CoverItem> items;
    items.clear();
    for (int32_t layer = 0; layer < gui.GetLayerCount(); ++layer)
        for (int32_t slot = 0; slot <= gui.GetHighestSlot(layer); ++slot) {
            GUIObject* object = gui.GetObject(slot, layer);
            if (object == nullptr || object->GetParent() != nullptr || object->IsDestroyed() ||
                !object->IsInDrawBounds() || !object->GetCanDraw())
                continue;
            collect(object, nullptr, items);
        }
    // Whatever is drawn over an opaque rectangle later, its pixels come out opaque: the
    // topmost opaque draw over each pixel is drawn, whole or cut to what it leaves uncovered.
    for (const CoverItem& item : items)
        for (const GUIScreenRect& c : item.m_Opaque) {
            if (c.Empty())
                continue;
            int32_t in[4];
            pixels_inside(c, in);
            if (in[2] > in[0] && in[3] > in[1])
                out.push_back(ScreenCoverRect{in[0], in[1], in[2], in[3]});
        }
}

GUIScreenRect gui_box_of(const float* xy, int count) {
    GUIScreenRect r{xy[0], xy[1], xy[0], xy[1]};
    for (int i = 1; i < count; ++i) {
        r.m_X0 = std::min(r.m_X0, xy[i * 2]), r.m_X1 = std::max(r.m_X1, xy[i * 2]);
        r.m_Y0 = std::min(r.m_Y0, xy[i * 2 + 1]), r.m_Y1 = std::max(r.m_Y1, xy[i * 2 + 1]);
    }
    return r;
}
