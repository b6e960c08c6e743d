#pragma once

// The scrolling container, GUI type 6: a clipping view (its children are scissored to it) that
// owns one GUIContentView, the draggable panel screens put their rows on. It sizes the content
// and its limits, can fit the content to its children, and adds optional fading scroll bars
// and edge arrows. The container itself draws nothing.
//
// Order types: Bottom (0) anchors the content to the bottom edge, so it scrolls y from
// -(content - view) to 0; Top (1) to the top edge, y from 0 to content - view. x always runs
// from -(content - view) to 0.

#include <cstdint>

#include "gui/GUIView.h"

class GUIContentView;

class GUIMultiView : public GUIView {
public:
    static constexpr int32_t ORDER_BOTTOM = 0;
    static constexpr int32_t ORDER_TOP = 1;
    static constexpr float BAR_FADE_PER_SECOND = 1.5f;
    static constexpr float ARROW_SHOW_PER_SECOND = 4.0f;
    static constexpr float ARROW_HIDE_PER_SECOND = 2.0f;

    GUIMultiView();
    // Hands bars, arrows and the content to the manager.
    ~GUIMultiView() override;

    static GUIMultiView* FromObject(GUIObject* object);

    // With both scale switches set.
    void SetSize(float width, float height) override;
    // The view's size, then the arrows' lengths.
    void SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) override;
    // A bar, arrow or the content leaving is forgotten.
    void OnChildRemoved(GUIObject* child) override;
    const char* GetTypeName() override { return "GUIMultiView"; }
    int32_t GetTypeId() const override { return GUITYPE_MULTI_VIEW; }
    // Collides and scissors, draws nothing; spawns the content (left, bottom, draggable,
    // collidable from below, drag area 0).
    void Setup(int32_t slot, int32_t layer) override;
    // The widget base's update, a pending fit, then the bars and arrows.
    bool Update(float dt) override;
    // The view's keys, then orderType, contentSize and autoContentSize.
    void LoadFromXML(const TiXmlElement* element) override;
    // The view's transform; the content may need a new fit.
    void UpdateWorldTransform() override;
    // The view's size; the content takes it, hanging from (0, h), at position (0, 0) until the
    // order type or content size places it.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;

    GUIContentView* GetContentView() const { return m_contentView; }
    // 0 Bottom, 1 Top (the content takes the view's size at that edge); other values are only
    // stored. Needs the content view.
    void SetOrderType(int32_t order);
    int32_t GetOrderType() const { return m_orderType; }
    void SetContentSize(float width, float height) { SetContentSizeScaled(true, true, width, height); }
    // The content's size and its limits (its drag area), the content kept inside them. Needs
    // the content view.
    void SetContentSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height);
    // On fits at the next update.
    void SetAutoContentSize(bool on);
    bool GetAutoContentSize() const { return m_autoContentSize; }
    void RequestContentFit();
    bool IsContentFitPending() const { return m_contentFitPending; }
    // The content's size becomes its children's extent when that differs.
    void FitContentSize();

    // A bar (texture and region are not used) of the colour, alpha showing while scrolling.
    void AddVerticalScrollBar(DataTexture* texture, int32_t region, const float* color, int32_t horzAnchor, float width,
                              float offset);
    void AddHorizontalScrollBar(DataTexture* texture, int32_t region, const float* color, int32_t vertAnchor,
                                float height, float offset);
    // Top and bottom arrows (the image points up unrotated; each arrow is turned to point
    // away from the list, where its hidden content lies) as long as the view plus the margin,
    // fading out within `fade` of a limit (a third of the size when negative).
    void AddVerticalScrollArrows(DataTexture* texture, int32_t region, const float* color, float size, float margin,
                                 float fade);
    void AddHorizontalScrollArrows(DataTexture* texture, int32_t region, const float* color, float size, float margin,
                                   float fade);
    void LayoutScrollArrows();
    // A bar's length and place from the content position (the bar at the top while the content
    // shows its top edge, for either order), shortened when pulled past an end;
    // at full strength while the content moves or is held, fading out over 2/3 s once it
    // rests, invisible while the content fits. A content without height (width) hides it.
    void UpdateScrollBars(float dt);
    // Each arrow shows while content is hidden on its side.
    void UpdateScrollArrows(float dt);

    // "Bottom" 0, "Top" 1, other text logged and 0; false for a missing or empty element.
    bool ReadXMLOrderType(const TiXmlElement* element, int32_t* order);

    GUIView* GetScrollBarV() const { return m_scrollBarV; }
    GUIView* GetScrollBarH() const { return m_scrollBarH; }
    GUIView* GetArrowTop() const { return m_arrowTop; }
    GUIView* GetArrowBottom() const { return m_arrowBottom; }
    GUIView* GetArrowLeft() const { return m_arrowLeft; }
    GUIView* GetArrowRight() const { return m_arrowRight; }
    float GetBarVisibilityV() const { return m_barVisibilityV; }
    float GetBarVisibilityH() const { return m_barVisibilityH; }
    float GetArrowFadeV() const { return m_arrowFadeV; }
    float GetArrowFadeH() const { return m_arrowFadeH; }

protected:
    // A plain child view on layer 0 with the anchors; null without a manager.
    GUIView* SpawnPart(int32_t horzAnchor, int32_t vertAnchor);
    GUIView* SpawnArrow(DataTexture* texture, int32_t region, const float* color, int32_t horzAnchor,
                        int32_t vertAnchor, float rotation, float length, float size, float x, float y);
    MthVector2 ContentPosition() const;

    GUIContentView* m_contentView = nullptr;
    int32_t m_orderType = ORDER_BOTTOM;
    bool m_autoContentSize = false;
    bool m_contentFitPending = false;
    bool m_hasScrollArrows = false;
    float m_arrowSizeH = 0.0f;
    float m_arrowSizeV = 0.0f;
    float m_arrowMarginV = 0.0f;
    float m_arrowMarginH = 0.0f;
    float m_arrowFadeH = 0.0f;
    float m_arrowFadeV = 0.0f;
    GUIView* m_arrowTop = nullptr;
    GUIView* m_arrowBottom = nullptr;
    GUIView* m_arrowLeft = nullptr;
    GUIView* m_arrowRight = nullptr;
    bool m_hasScrollBars = false;
    bool m_barFadingV = false;
    bool m_barFadingH = false;
    float m_barVisibilityV = 0.0f;
    float m_barVisibilityH = 0.0f;
    float m_barAlphaV = 0.0f;
    float m_barAlphaH = 0.0f;
    MthVector2 m_lastContentPos = {0.0f, 0.0f};
    GUIView* m_scrollBarV = nullptr;
    GUIView* m_scrollBarH = nullptr;
};
