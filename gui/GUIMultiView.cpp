/*
 * Builds a scrolling container from spawned parts: a content panel the user drags, optional bars
 * and edge arrows, all children of this view. The view's size, the content's size and the order
 * type meet in SetContentSizeScaled, which turns them into the panel's drag limits. Update then
 * reads the panel's position and derives the bars and arrows from it. Setup has to run before the
 * content calls, since it spawns the panel they work on. A part that leaves the tree has its
 * pointer here cleared.
 */
#include "gui/GUIMultiView.h"

#include <tinyxml.h>

#include <cstring>

#include "engine/EngineLog.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {

constexpr float PI = 3.14159265f;
const float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

GUIObject* gui_create_multi_view() { return new GUIMultiView(); }

GUIMultiView::GUIMultiView() : GUIView(GUITYPE_MULTI_VIEW) {}

GUIMultiView::~GUIMultiView() {
    GUIView** parts[] = {&m_scrollBarV, &m_scrollBarH, &m_arrowTop, &m_arrowBottom, &m_arrowLeft, &m_arrowRight};
    for (GUIView** part : parts) {
        // Cleared before the manager gets the part, so code that runs during its destruction finds
        // no half-destroyed part through this view.
        GUIView* doomed = *part;
        *part = nullptr;
        if (doomed != nullptr && m_pManager != nullptr)
            m_pManager->DestroyObject(doomed);
    }
    GUIContentView* content = m_contentView;
    m_contentView = nullptr;
    if (content != nullptr && m_pManager != nullptr)
        m_pManager->DestroyObject(content);
}

GUIMultiView* GUIMultiView::FromObject(GUIObject* object) {
    return static_cast<GUIMultiView*>(CheckCast(object, GUITYPE_MULTI_VIEW, "GUIMultiView"));
}

void GUIMultiView::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetCanCollide(true);
    SetCanScissor(true);
    SetColor(0.0f, 0.0f, 0.0f, 0.0f);
    // The panel is spawned once: a second Setup resets the flags and colour above but keeps the
    // panel and its rows.
    if (m_contentView != nullptr || m_pManager == nullptr)
        return;
    m_contentView = GUIContentView::FromObject(m_pManager->SpawnObject(GUITYPE_CONTENT_VIEW, 0));
    if (m_contentView == nullptr)
        return;
    m_contentView->SetParent(this);
    m_contentView->SetHorzAnchor(GUI_ANCHOR_LEFT);
    m_contentView->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    m_contentView->SetDraggable(true);
    // Rows lie in front of the panel, so a finger on a row would leave the panel without the
    // press. With this flag ProcessTouchPress gives the press to the panel too, and a drag that
    // starts on a row can scroll.
    m_contentView->SetCanCollideFromBelow(true);
    m_contentView->SetDragArea(0.0f, 0.0f, 0.0f, 0.0f);
}

// DetachFromParent calls this while the child is still linked. Without the clearing, the next
// Update would size or fade a part that may be gone.
void GUIMultiView::OnChildRemoved(GUIObject* child) {
    if (child != nullptr) {
        GUIView** parts[] = {&m_scrollBarV, &m_scrollBarH, &m_arrowTop, &m_arrowBottom, &m_arrowLeft, &m_arrowRight};
        for (GUIView** part : parts)
            if (*part == child)
                *part = nullptr;
        if (child == m_contentView)
            m_contentView = nullptr;
    }
    GUIView::OnChildRemoved(child);
}

MthVector2 GUIMultiView::ContentPosition() const {
    MthVector2 p{0.0f, 0.0f};
    if (m_contentView != nullptr)
        m_contentView->GetPosition(&p);
    return p;
}

// ---- Sizes ------------------------------------------------------------------------------------------

void GUIMultiView::SetSize(float width, float height) { SetSizeScaled(true, true, width, height); }

// The arrows keep the length they were given, so they are laid out again here. The bars need no
// such step, as UpdateScrollBars computes their length from the view's size at each update.
void GUIMultiView::SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
    GUIView::SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
    if (m_hasScrollArrows)
        LayoutScrollArrows();
}

void GUIMultiView::SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                                   float height) {
    GUIView::SetSizeCentered(centre, canScaleWidth, canScaleHeight, width, height);
    if (m_contentView == nullptr)
        return;
    const MthVector2 hang{0.0f, height};
    m_contentView->GUIView::SetSizeCentered(&hang, canScaleWidth, canScaleHeight, width, height);
    const MthVector2 zero{0.0f, 0.0f};
    m_contentView->SetPosition(&zero);
}

// Sizes the content to the view at the new edge but computes no limits. Those come from
// SetContentSizeScaled, which reads m_orderType, so the order is set before the content size, as
// LoadFromXML does.
void GUIMultiView::SetOrderType(int32_t order) {
    if (m_contentView == nullptr) {
        engine_log("GUIMultiView: Call Setup() or SetSize() first before SetOrderType()!");
        return;
    }
    m_orderType = order;
    MthVector2 centre{0.0f, 0.0f};
    if (order == ORDER_TOP) {
        m_contentView->SetVertAnchor(GUI_ANCHOR_TOP);
        centre.y = GetHeight();
    } else if (order == ORDER_BOTTOM) {
        m_contentView->SetVertAnchor(GUI_ANCHOR_BOTTOM);
    } else {
        return;
    }
    m_contentView->GUIView::SetSizeCentered(&centre, m_CanScaleWidth != 0, m_CanScaleHeight != 0, GetWidth(),
                                            GetHeight());
}

// The limits are the part of the content that does not fit. A 300 by 200 view with a 300 by 800
// content, all scaled, gets x fixed at 0 and y from -600 to 0 for Bottom, or from 0 to 600 for
// Top.
void GUIMultiView::SetContentSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
    if (m_contentView == nullptr) {
        engine_log("GUIMultiView: Call Setup() or SetSize() first before SetContenSize()!");
        return;
    }
    const MthVector2 centre{0.0f, m_orderType == ORDER_TOP ? height : 0.0f};
    m_contentView->GUIView::SetSizeCentered(&centre, canScaleWidth, canScaleHeight, width, height);
    const float s = GetUIScale();
    // Brings both sizes to one unit before they are subtracted. At UI scale 2 an unscaled view
    // width of 300 counts as 150, so a scaled content width of 400 gives a minX of -250. A scale
    // of 0 leaves the values as they are instead of dividing by it.
    const auto layout = [s](float value, bool scaled) { return scaled || s == 0.0f ? value : value / s; };
    const float viewW = layout(GetWidth(), m_CanScaleWidth != 0);
    const float viewH = layout(GetHeight(), m_CanScaleHeight != 0);
    const float contentW = layout(width, canScaleWidth);
    const float contentH = layout(height, canScaleHeight);
    const float minX = viewW < contentW ? -(contentW - viewW) : 0.0f;
    float minY = 0.0f, maxY = 0.0f;
    if (viewH < contentH) {
        const float d = contentH - viewH;
        if (m_orderType == ORDER_BOTTOM)
            minY = -d;
        else if (m_orderType == ORDER_TOP)
            maxY = d;
    }
    m_contentView->SetDragArea(minX, minY, 0.0f, maxY);
    // The old position can lie outside the new limits, for example when the content shrinks while
    // scrolled to its end, so it is clamped at once.
    MthVector2 p = ContentPosition();
    m_contentView->ClampToDragArea(&p);
    m_contentView->SetPosition(&p);
}

void GUIMultiView::SetAutoContentSize(bool on) {
    m_autoContentSize = on;
    if (on)
        m_contentFitPending = true;
}

void GUIMultiView::RequestContentFit() {
    if (m_autoContentSize)
        m_contentFitPending = true;
}

// The extent is divided by the UI scale because the size is then set with both scale switches on:
// 600 at scale 2 becomes 300. An unchanged size is skipped, which leaves the limits and the
// position alone.
void GUIMultiView::FitContentSize() {
    if (m_contentView == nullptr)
        return;
    float w = 0.0f, h = 0.0f;
    m_contentView->GetChildrenExtent(&w, &h);
    const float s = GetUIScale();
    if (s != 0.0f) {
        w /= s;
        h /= s;
    }
    if (w != m_contentView->GetWidth() || h != m_contentView->GetHeight())
        SetContentSizeScaled(true, true, w, h);
}

void GUIMultiView::UpdateWorldTransform() {
    GUIView::UpdateWorldTransform();
    RequestContentFit();
}

// ---- Bars and arrows -----------------------------------------------------------------------------------

GUIView* GUIMultiView::SpawnPart(int32_t horzAnchor, int32_t vertAnchor) {
    if (m_pManager == nullptr)
        return nullptr;
    GUIView* part = GUIView::FromObject(m_pManager->SpawnObject(GUITYPE_VIEW, 0));
    if (part == nullptr)
        return nullptr;
    part->SetParent(this);
    part->SetHorzAnchor(horzAnchor);
    part->SetVertAnchor(vertAnchor);
    return part;
}

void GUIMultiView::AddVerticalScrollBar(DataTexture* texture, int32_t region, const float* color, int32_t horzAnchor,
                                        float width, float offset) {
    (void)texture;
    (void)region;
    const float* c = color != nullptr ? color : WHITE;
    m_hasScrollBars = true;
    m_barVisibilityV = 0.0f;
    // The colour's alpha is kept apart as the bar's full strength. The part itself starts at alpha
    // 0 and gets this value times the visibility in UpdateScrollBars.
    m_barAlphaV = c[3];
    // A second call restyles the existing bar but does not apply the anchor again. The bar hangs
    // from the top edge because UpdateScrollBars measures its y from there.
    if (m_scrollBarV == nullptr)
        m_scrollBarV = SpawnPart(horzAnchor, GUI_ANCHOR_TOP);
    if (m_scrollBarV != nullptr) {
        m_scrollBarV->SetSize(width, GetHeight());
        m_scrollBarV->SetPositionXY(offset, 0.0f);
        m_scrollBarV->SetColor(c[0], c[1], c[2], 0.0f);
    }
    // Earlier movement of the content must not count as scrolling at the next update, which would
    // flash the bar.
    m_lastContentPos = ContentPosition();
}

void GUIMultiView::AddHorizontalScrollBar(DataTexture* texture, int32_t region, const float* color, int32_t vertAnchor,
                                          float height, float offset) {
    (void)texture;
    (void)region;
    const float* c = color != nullptr ? color : WHITE;
    m_hasScrollBars = true;
    m_barVisibilityH = 0.0f;
    m_barAlphaH = c[3];
    if (m_scrollBarH == nullptr)
        m_scrollBarH = SpawnPart(GUI_ANCHOR_LEFT, vertAnchor);
    if (m_scrollBarH != nullptr) {
        m_scrollBarH->SetSize(GetWidth(), height);
        m_scrollBarH->SetPositionXY(0.0f, offset);
        m_scrollBarH->SetColor(c[0], c[1], c[2], 0.0f);
    }
    m_lastContentPos = ContentPosition();
}

// The colour must not be null, and its alpha is not used: the arrow starts at 0 and
// UpdateScrollArrows eases it up to 1.
GUIView* GUIMultiView::SpawnArrow(DataTexture* texture, int32_t region, const float* color, int32_t horzAnchor,
                                  int32_t vertAnchor, float rotation, float length, float size, float x, float y) {
    GUIView* arrow = SpawnPart(horzAnchor, vertAnchor);
    if (arrow == nullptr)
        return nullptr;
    arrow->SetSize(length, size);
    arrow->SetPositionXY(x, y);
    arrow->SetTexture(texture, region, false, true);
    if (rotation != 0.0f)
        arrow->SetRotation(rotation);
    arrow->SetColor(color[0], color[1], color[2], 0.0f);
    return arrow;
}

void GUIMultiView::AddVerticalScrollArrows(DataTexture* texture, int32_t region, const float* color, float size,
                                           float margin, float fade) {
    const float* c = color != nullptr ? color : WHITE;
    m_hasScrollArrows = true;
    m_arrowSizeV = size;
    m_arrowMarginV = margin;
    const float s = GetUIScale();
    // A negative fade takes a third of the size, so size 30 gives 10. Other values are divided by
    // the UI scale: 20 at scale 2 also gives 10.
    m_arrowFadeV = fade < 0.0f ? size / 3.0f : (s != 0.0f ? fade / s : fade);
    const float length = GetWidth() + margin;
    if (m_arrowTop == nullptr)
        m_arrowTop =
            SpawnArrow(texture, region, c, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, length, size, 0.0f, -size / 2.0f);
    if (m_arrowBottom == nullptr)
        m_arrowBottom =
            SpawnArrow(texture, region, c, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, PI, length, size, 0.0f, size / 2.0f);
}

void GUIMultiView::AddHorizontalScrollArrows(DataTexture* texture, int32_t region, const float* color, float size,
                                             float margin, float fade) {
    const float* c = color != nullptr ? color : WHITE;
    m_hasScrollArrows = true;
    m_arrowSizeH = size;
    m_arrowMarginH = margin;
    const float s = GetUIScale();
    m_arrowFadeH = fade < 0.0f ? size / 3.0f : (s != 0.0f ? fade / s : fade);
    // These arrows are turned by a quarter, so their own width runs along the view's height.
    const float length = GetHeight() + margin;
    if (m_arrowLeft == nullptr)
        m_arrowLeft = SpawnArrow(texture, region, c, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, PI / 2.0f, length, size,
                                 size / 2.0f, 0.0f);
    if (m_arrowRight == nullptr)
        m_arrowRight = SpawnArrow(texture, region, c, GUI_ANCHOR_RIGHT, GUI_ANCHOR_CENTER, -PI / 2.0f, length, size,
                                  -size / 2.0f, 0.0f);
}

void GUIMultiView::LayoutScrollArrows() {
    if (m_arrowTop != nullptr)
        m_arrowTop->SetSize(GetWidth() + m_arrowMarginV, m_arrowSizeV);
    if (m_arrowBottom != nullptr)
        m_arrowBottom->SetSize(GetWidth() + m_arrowMarginV, m_arrowSizeV);
    if (m_arrowLeft != nullptr)
        m_arrowLeft->SetSize(GetHeight() + m_arrowMarginH, m_arrowSizeH);
    if (m_arrowRight != nullptr)
        m_arrowRight->SetSize(GetHeight() + m_arrowMarginH, m_arrowSizeH);
}

void GUIMultiView::UpdateScrollBars(float dt) {
    if (m_contentView == nullptr)
        return;
    const float fade = BAR_FADE_PER_SECOND * dt;
    const MthVector2 c = ContentPosition();
    const bool held = m_contentView->IsTouchHeld();
    const bool draggable = m_contentView->HasFlags(GUI_FLAG_CAN_DRAG);
    if (m_scrollBarV != nullptr) {
        const float h = GetHeight(), ch = m_contentView->GetHeight();
        // The bar's length divides by the content's height: without one it stays hidden.
        if (ch > 0.0f) {
            // Measured from the position that shows the content's top edge: 0 for Top, the
            // lowest limit for Bottom, whose content at 0 shows its bottom.
            const float showsTop = m_contentView->HasDragArea() ? m_contentView->GetDragArea()[1] : 0.0f;
            // A 200 high view with 800 high content gives a length of 200 * 200 / 800 = 50. y is
            // the bar's centre below the top edge: -25 at the start, and -600 * 200 / 800 - 25 =
            // -175 after scrolling 600, where the bar's lower end meets the view's bottom at -200.
            float len = h * h / ch;
            float y = -(c.y - showsTop) * h / ch - len / 2.0f;
            // Cuts off what would stick out and keeps the lower end in place. With the numbers
            // above and order Top, c.y = -40 gives y = -15, so the length becomes 25 + 15 = 40 and
            // the centre -20.
            if (y > -len / 2.0f) {  // pulled past its top
                len = len / 2.0f - y;
                y = -len / 2.0f;
            }
            // The mirror case: c.y = 640 gives y = -185, which is 10 past -175, so the length
            // drops to 40 and the centre moves to -180.
            if (y < len / 2.0f - h) {  // past its bottom
                len = len - ((len / 2.0f - h) - y);
                y = len / 2.0f - h;
            }
            m_scrollBarV->SetAlpha(len < h ? m_barAlphaV * m_barVisibilityV : 0.0f);
            m_scrollBarV->SetSize(m_scrollBarV->GetWidth(), len > 1.0f ? len : 1.0f);
            MthVector2 p;
            m_scrollBarV->GetPosition(&p);
            m_scrollBarV->SetPositionXY(p.x, y);
        } else {
            m_scrollBarV->SetAlpha(0.0f);
        }
        if (m_barFadingV) {
            m_barVisibilityV -= fade;
            if (m_barVisibilityV <= 0.0f) {
                m_barVisibilityV = 0.0f;
                m_barFadingV = false;
            }
        }
        // Any change of y counts as movement. At rest the flag is set after the fade step above,
        // so the fade begins one update later.
        if (c.y != m_lastContentPos.y || held) {
            if (draggable) {
                m_barVisibilityV = 1.0f;
                m_barFadingV = false;
            }
        } else {
            m_barFadingV = true;
        }
    }
    if (m_scrollBarH != nullptr) {
        const float w = GetWidth(), cw = m_contentView->GetWidth();
        if (cw > 0.0f) {
            float len = w * w / cw;
            // Here the centre is counted from the left edge: a 300 wide view with 600 wide content
            // gives length 150 and centre 75 at x = 0, or 225 at x = -300.
            float x = -c.x * w / cw + len / 2.0f;
            if (len / 2.0f > x) {  // pulled past its left end
                len = len / 2.0f + x;
                x = len / 2.0f;
            }
            if (w - len / 2.0f < x) {  // past its right end
                len = len - (x + len / 2.0f - w);
                x = w - len / 2.0f;
            }
            m_scrollBarH->SetAlpha(len < w ? m_barAlphaH * m_barVisibilityH : 0.0f);
            m_scrollBarH->SetSize(len > 1.0f ? len : 1.0f, m_scrollBarH->GetHeight());
            MthVector2 p;
            m_scrollBarH->GetPosition(&p);
            m_scrollBarH->SetPositionXY(x, p.y);
        } else {
            m_scrollBarH->SetAlpha(0.0f);
        }
        if (m_barFadingH) {
            m_barVisibilityH -= fade;
            if (m_barVisibilityH <= 0.0f) {
                m_barVisibilityH = 0.0f;
                m_barFadingH = false;
            }
        }
        // Unlike y, x has to reach another whole unit: a drift from 10.2 to 10.9 leaves the bar
        // fading.
        if (GUIXML::TruncateToInt(c.x) != GUIXML::TruncateToInt(m_lastContentPos.x) || held) {
            if (draggable) {
                m_barVisibilityH = 1.0f;
                m_barFadingH = false;
            }
        } else {
            m_barFadingH = true;
        }
    }
    m_lastContentPos = c;
}

void GUIMultiView::UpdateScrollArrows(float dt) {
    if (m_contentView == nullptr)
        return;
    // Steps from the alpha the arrow has now, so a change of direction does not jump. From end to
    // end, showing takes 0.25 s and hiding 0.5 s.
    const auto ease = [dt](GUIView* arrow, bool shown) {
        if (arrow == nullptr)
            return;
        float a = arrow->GetAlpha();
        if (shown)
            a = a + ARROW_SHOW_PER_SECOND * dt < 1.0f ? a + ARROW_SHOW_PER_SECOND * dt : 1.0f;
        else
            a = a - ARROW_HIDE_PER_SECOND * dt > 0.0f ? a - ARROW_HIDE_PER_SECOND * dt : 0.0f;
        arrow->SetAlpha(a);
    };
    // Content above its lowest y has rows hidden over the top edge, so the top arrow asks about
    // the minimum. In x it is the other way round: content left of its largest x has a part hidden
    // on the left.
    ease(m_arrowTop, m_contentView->IsPastMinY(m_arrowFadeV, true));
    ease(m_arrowBottom, m_contentView->IsPastMaxY(m_arrowFadeV, true));
    ease(m_arrowLeft, m_contentView->IsPastMaxX(m_arrowFadeH, true));
    ease(m_arrowRight, m_contentView->IsPastMinX(m_arrowFadeH, true));
}

// ---- Frame and XML --------------------------------------------------------------------------------------

bool GUIMultiView::Update(float dt) {
    if (!GUIView::Update(dt) || IsDestroyed())
        return false;
    // Fitted before the bars and arrows, so that they measure the new size. The flag is cleared
    // first, so a request raised during the fit stays for the next update.
    if (m_autoContentSize && m_contentFitPending) {
        m_contentFitPending = false;
        FitContentSize();
    }
    if (m_hasScrollBars)
        UpdateScrollBars(dt);
    if (m_hasScrollArrows)
        UpdateScrollArrows(dt);
    return true;
}

bool GUIMultiView::ReadXMLOrderType(const TiXmlElement* element, int32_t* order) {
    const char* text = GUIXML::ElementText(element, "orderType");
    if (text == nullptr || text[0] == '\0' || order == nullptr)
        return false;
    if (strcmp(text, "Top") == 0) {
        *order = ORDER_TOP;
    } else {
        if (strcmp(text, "Bottom") != 0)
            engine_log("Multiview order type not specified! %s", text);
        *order = ORDER_BOTTOM;
    }
    return true;
}

// The order of the reads matters: the order type resets the content's size, and contentSize then
// computes the limits for that order. With autoContentSize on, the next update fits the content to
// its children and so overrides contentSize.
void GUIMultiView::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    int32_t order = ORDER_BOTTOM;
    if (ReadXMLOrderType(element, &order))
        SetOrderType(order);
    float width = 0.0f, height = 0.0f;
    bool canScaleWidth = true, canScaleHeight = true;
    if (ReadXMLSize(element, "contentSize", &width, &height, &canScaleWidth, &canScaleHeight))
        SetContentSizeScaled(canScaleWidth, canScaleHeight, width, height);
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "autoContentSize", &on))
        SetAutoContentSize(on != 0);
}
