#pragma once

// The base of every widget: a node of a retained tree (parent, children in sibling order),
// anchored to its parent's bounds or to the screen, with a flag word of behaviours, a master
// alpha its subtree shares, per-touch state for touch routing, and the virtual operations
// each widget class fills in.
//
// Widgets are created only through GUIManager::SpawnObject, which puts them in a layer slot,
// and destroyed only through GUIManager::DestroyObject, which marks the subtree, takes it apart
// at once and deletes it at the manager's next update. Geometry (size, quad, hit tests,
// drawing) comes from GUIView; the versions here are empty.
//
// Virtual operations follow the widget table's order: life cycle and sprite operations,
// geometry setters, layout and bounds, tree notifications and type, per-frame update and
// drawing, touch processing, the events, then loading and the tree walks.

#include <cstdint>

#include "gui/GUITypes.h"
#include "gui/GameObject.h"

class GUIManager;
class HelixEngine;
class TiXmlElement;

// A rectangle on screen (world units), for the draw pass's cover test.
struct GUIScreenRect {
    float m_X0 = 0.0f, m_Y0 = 0.0f, m_X1 = 0.0f, m_Y1 = 0.0f;
    bool Empty() const { return !(m_X1 > m_X0) || !(m_Y1 > m_Y0); }
};

class GUIObject : public GameObjectSprite {
public:
    static constexpr int TOUCH_COUNT = 8;

    explicit GUIObject(int32_t typeId = GUITYPE_NONE);
    // Detaches from the parent, frees the id, and leaves the manager's focus and dragged view.
    // A widget deleted without DestroyObject is logged and also leaves its slot and its
    // children (destroyed through the manager).
    ~GUIObject() override;

    // Null passes through; an object whose type id is not `typeId` logs "<className>: Can't
    // convert from GUIObject!" and gives null. Each widget class's FromObject uses it.
    static GUIObject* CheckCast(GUIObject* object, int32_t typeId, const char* className);

    // ---- Life cycle and sprite operations -----------------------------------------------------
    // The local transform, after RefreshLayout(false).
    MthMatrix* GetTransform() override { return GetTransformRefreshed(); }
    MthMatrix* GetTransformRefreshed();
    // Stores the active flag and sets or clears CanCollide with it.
    void SetActive(bool active) override;
    bool IsActive() override { return m_Active != 0; }
    // As the game object's fades, but on the master alpha, which goes to the whole subtree.
    void BeginFadeIn() override;
    void BeginFadeOut() override;
    void ApplyFade() override;
    // A composed transform replaces the local transform, a colour the colour, an alpha the
    // subtree's master alpha.
    bool UpdateObjectAnim(float dt) override;

    // ---- Geometry (GUIView fills these in) ---------------------------------------------------------
    // Destroys every child through the manager.
    virtual void DestroyChildren();
    // The game object's placement stays reachable; a widget's own position is the one below.
    using GameObject::SetPosition;
    virtual void SetPosition(const MthVector2* point) { (void)point; }
    virtual void SetPositionScaled(const MthVector2* point, bool canScaleX, bool canScaleY) {
        (void)point;
        (void)canScaleX;
        (void)canScaleY;
    }
    virtual void SetPositionXY(float x, float y) {
        (void)x;
        (void)y;
    }
    virtual void SetPositionXYScaled(float x, float y, bool canScaleX, bool canScaleY) {
        (void)x;
        (void)y;
        (void)canScaleX;
        (void)canScaleY;
    }
    // The local position (x, y) in design units; the widget base has none and writes nothing.
    virtual void GetPosition(MthVector2* out) const { (void)out; }
    virtual void GetScreenPosition(MthVector2* out) const { (void)out; }
    virtual void SetSize(float width, float height) {
        (void)width;
        (void)height;
    }
    virtual void SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
        (void)canScaleWidth;
        (void)canScaleHeight;
        (void)width;
        (void)height;
    }
    virtual float GetWidth() { return 0.0f; }
    virtual float GetHeight() { return 0.0f; }
    virtual void SetRotation(float radians) { (void)radians; }
    virtual void MoveBy(const MthVector2& delta) { (void)delta; }

    // ---- Layout and bounds ---------------------------------------------------------------------------
    // Marks world transform and vertices dirty on the subtree; with `now` also rebuilds them at
    // once, parents before children.
    virtual void RefreshLayout(bool now);
    virtual MthMatrix* GetLocalTransform() { return &m_LocalTransform; }
    virtual MthMatrix* GetWorldTransform() { return &m_WorldTransform; }
    // The outputs are written only by widgets with geometry.
    virtual void GetLocalBounds(MthVector2* min, MthVector2* max) {
        (void)min;
        (void)max;
    }
    virtual void GetBounds(MthVector2* min, MthVector2* max, bool withChildren) {
        (void)min;
        (void)max;
        (void)withChildren;
    }
    virtual void GetClipBounds(MthVector2* min, MthVector2* max) {
        (void)min;
        (void)max;
    }
    // Scrolling content views answer these: the position lies more than `margin` (times the
    // UI scale when `scaled`) inside that limit, so content is hidden on that side.
    virtual bool IsPastMinY(float margin, bool scaled) {
        (void)margin;
        (void)scaled;
        return false;
    }
    virtual bool IsPastMaxY(float margin, bool scaled) {
        (void)margin;
        (void)scaled;
        return false;
    }
    virtual bool IsPastMaxX(float margin, bool scaled) {
        (void)margin;
        (void)scaled;
        return false;
    }
    virtual bool IsPastMinX(float margin, bool scaled) {
        (void)margin;
        (void)scaled;
        return false;
    }

    // ---- Tree notifications and type -------------------------------------------------------------------
    virtual void OnChildRemoved(GUIObject* child) { (void)child; }
    // Plays the named object animation on the descendant with that id; false when either is missing.
    virtual bool PlayChildObjectAnim(const char* childId, const char* animName);
    virtual const char* GetTypeName() { return "GUIObject"; }
    virtual int32_t GetTypeId() const { return m_TypeId; }
    virtual void OnChildAdded(GUIObject* child) { (void)child; }
    // Called once, after the manager placed the new widget in its slot.
    virtual void Setup(int32_t slot, int32_t layer) {
        (void)slot;
        (void)layer;
    }
    virtual void ProcessDirtyFlags() {}
    virtual void RefreshState() {}

    // ---- Frame ------------------------------------------------------------------------------------
    // Refresh state, the double-tap and swipe timers, then the sprite's update (fade, object
    // animation, texture scroll, frames). False when the widget destroyed itself.
    bool Update(float dt) override;
    virtual void Render() {}
    virtual void PostRender() {}
    // For the manager's cover pass: a rectangle holding everything this widget's own Render
    // draws (false when not known: such a widget is always drawn) and, in `opaque`, a
    // rectangle of it drawn fully opaque (left empty when there is none).
    virtual bool GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) {
        (void)drawn;
        (void)opaque;
        return false;
    }
    // Whether the widget's own Render draws only through the engine's widget draws (and sets
    // no GL state by other means), so that its draws may join those held before it even when
    // the cover pass does not know its rectangles.
    virtual bool DrawsThroughWidgetDraws() const { return false; }
    // Render, unless this draw pass found the widget wholly covered by opaque widgets drawn
    // after it; cut by a scissor to its uncovered part when only that is left.
    void RenderUncovered();
    // With CanScissor: a scissor level clipped to the widget's bounds.
    virtual void PushScissor();
    virtual void PopScissor();

    // ---- Touch processing ---------------------------------------------------------------------------
    // `records` are the manager's 8 touch records of this frame.
    // Which touches are inside (enter and leave; a leave cancels the press), the tool tip under
    // a pointer device, then the children. A widget hidden or disabled (not drawn, not
    // colliding or transparent) while touches are inside or pressing has them all leave.
    virtual void ProcessTouchHover(const GUITouchRecord* records);
    // A touch that began inside takes the press when the widget is frontmost for it (or may
    // collide from below while its parent has a touch inside) and nothing holds it yet.
    virtual void ProcessTouchPress(const GUITouchRecord* records);
    // ReleaseOnMove past the drag threshold, and the release (with the double tap) of the
    // pressing touch; a pressing touch of a widget hidden or disabled since the hover leaves
    // it without a release.
    virtual void ProcessTouchMoveRelease(const GUITouchRecord& record);
    // Every touch leaves (one touch leave when any was inside) and the press is dropped.
    void LeaveAllTouches();
    virtual void OnTextEvent(const GUIKeyEvent& event) { (void)event; }

    // ---- Events (each sent through the manager) ----------------------------------------------------------
    virtual void OnFocusGained();
    virtual void OnFocusLost();
    virtual void OnTouchEnter();
    virtual void OnTouchLeave();
    virtual void OnPress();
    virtual void OnRelease();
    virtual void OnReleaseOutside();
    virtual void OnDoubleTap();
    virtual void OnSwipe(const MthVector2& direction, float length);
    virtual void OnToolTipShow();
    virtual void OnToolTipHide();

    // ---- Loading and tree walks ---------------------------------------------------------------------------
    // The widget base's property elements (ID, tag, anchorType, flags, UV values, blending,
    // color, halfTexelFix, hasToolTip), each only when present; bad values are logged and
    // leave the property as it was.
    virtual void LoadFromXML(const TiXmlElement* element);
    // The GUIObject elements of the `children` element: the n-th element of a type restyles
    // the n-th existing child of that type, surplus ones spawn; then `masterAlpha`. Needs a
    // manager; nesting deeper than the manager allows is refused with a log line.
    virtual void LoadChildrenFromXML(const TiXmlElement* element);
    // The point the local position is measured from: the parent's local bounds by the anchors,
    // or at top level the screen less its safe-area insets (a centre anchor ignores them).
    virtual MthVector2 GetAnchorOrigin();
    virtual void UpdateWorldTransform() {}
    // For each child: its dirty flags, a new draw-bounds test when its vertices changed, then
    // its own children unless it is known to lie outside.
    virtual void UpdateChildDrawBounds();
    virtual void UpdateChildren(float dt);
    virtual void RenderChildren();
    virtual void ProcessTouchChildren(const GUITouchRecord* records);
    virtual bool HitTestBounds(const MthVector2& point) {
        (void)point;
        return false;
    }
    virtual bool HitTestShape(const MthVector2& point) {
        (void)point;
        return false;
    }

    // ---- Tree --------------------------------------------------------------------------------
    // Appends this object as the last child of `parent` (null: top level), after detaching it.
    // Its own subtree is refused with a log line: the tree would become a cycle.
    void SetParent(GUIObject* parent);
    void DetachFromParent();
    GUIObject* GetParent() const { return m_pParent; }
    GUIObject* GetFirstChild() const { return m_pFirstChild; }
    GUIObject* GetNextSibling() const { return m_pNextSibling; }
    GUIObject* GetPrevSibling() const { return m_pPrevSibling; }
    // In sibling order; with `recursive` each child's subtree is searched before the child
    // itself. Destroyed children are skipped; an unnamed child answers "NO ID SET!".
    GUIObject* FindChildById(const char* id, bool recursive);
    // Marks this object and its subtree destroyed and takes the subtree apart.
    virtual void MarkDestroyed();
    bool IsDestroyed() const { return m_Destroyed != 0; }
    // True when `object` lies in this object's subtree (this object included).
    bool IsAncestorOf(const GUIObject* object) const;

    // ---- Names, flags and state -------------------------------------------------------------------
    // A null text leaves no id.
    void SetId(const char* text);
    const char* GetId() const;
    void SetTag(int32_t tag) { m_Tag = tag; }
    int32_t GetTag() const { return m_Tag; }
    uint32_t GetFlags() const { return m_Flags; }
    bool HasFlags(uint32_t bits) const { return (m_Flags & bits) == bits; }
    void AddFlags(uint32_t bits, bool recursive);
    void RemoveFlags(uint32_t bits, bool recursive);
    void SetCanCollide(bool on) { SetFlag(GUI_FLAG_CAN_COLLIDE, on); }
    void SetCanScissor(bool on) { SetFlag(GUI_FLAG_CAN_SCISSOR, on); }
    void SetCanCollideFromBelow(bool on) { SetFlag(GUI_FLAG_CAN_COLLIDE_FROM_BELOW, on); }
    void SetCheckParentCollision(bool on) { SetFlag(GUI_FLAG_CHECK_PARENT_COLLISION, on); }
    void SetReleaseOnMove(bool on) { SetFlag(GUI_FLAG_RELEASE_ON_MOVE, on); }
    void SetCheckDrawBounds(bool on) { SetFlag(GUI_FLAG_CHECK_DRAW_BOUNDS, on); }
    // On sets CanCollide and CanDrag; off clears CanDrag only.
    void SetDraggable(bool on);
    // The whole subtree.
    void SetCanDraw(bool on);
    bool GetCanDraw() const { return HasFlags(GUI_FLAG_CAN_DRAW); }
    void SetHorzAnchor(int32_t anchor) { m_HorzAnchor = anchor; }
    void SetVertAnchor(int32_t anchor) { m_VertAnchor = anchor; }
    int32_t GetHorzAnchor() const { return m_HorzAnchor; }
    int32_t GetVertAnchor() const { return m_VertAnchor; }
    void SetHasToolTip(bool on) { m_HasToolTip = on ? 1 : 0; }
    bool HasToolTip() const { return m_HasToolTip != 0; }
    void SetSpecialHover(bool on) { m_SpecialHover = on ? 1 : 0; }
    bool GetSpecialHover() const { return m_SpecialHover != 0; }
    bool IsInDrawBounds() const { return m_InDrawBounds != 0; }
    void SetInDrawBounds(bool in) { m_InDrawBounds = in ? 1 : 0; }
    bool IsFocused() const { return m_Focused != 0; }
    // CanDraw and CanCollide set and a master alpha not 0.
    bool IsDrawnAndVisible() const;
    GUIManager* GetManager() const { return m_pManager; }
    int32_t GetTouchInside(int touch) const { return touch >= 0 && touch < TOUCH_COUNT ? m_TouchInside[touch] : 0; }
    int32_t GetCapturedTouch() const { return m_CapturedTouch; }
    bool IsSwipePending() const { return m_SwipePending != 0; }
    // Clears the pending swipe. A last step longer than 2 x UI scale while the swipe timer
    // runs is a swipe along its dominant axis (the other component becomes 0).
    void CheckSwipe();
    const MthVector2& GetSwipeVector() const { return m_SwipeVector; }
    // Some touch is inside with an order not below the manager's top order for it.
    bool IsFrontmostForTouch() const;
    // Any of the 8 inside counters is above 0.
    bool HasTouchInside() const;
    bool IsToolTipArmed() const { return m_ToolTipArmed != 0; }
    int32_t GetToolTipCounter() const { return m_ToolTipCounter; }

    // ---- XML value readers ------------------------------------------------------------------
    // The text of the named child element as one layout expression, truncated toward zero
    // (held at the int range's ends beyond it); false, with 0, when the element or text is
    // missing or there is no manager.
    bool ReadXMLExpressionInt(const TiXmlElement* element, const char* name, int32_t* out);
    // Two names separated by a comma, horizontal first; fewer leave the anchors unchanged.
    bool ReadXMLAnchorType(const TiXmlElement* element, const char* name, int32_t* horz, int32_t* vert);
    // Flag names joined by "|"; an unknown name adds no bit.
    bool ReadXMLFlags(const TiXmlElement* element, const char* name, uint32_t* out);

    // ---- Alpha and scales ------------------------------------------------------------------------
    // Multiplies the colour alpha when drawn; set on the whole subtree.
    void SetMasterAlpha(float alpha);
    float GetMasterAlpha() const { return m_MasterAlpha; }
    // The manager's scales; 1 without a manager.
    float GetUIScale() const;
    float GetTextureScale(const DataTexture* texture) const;

    // ---- Hit search --------------------------------------------------------------------------------
    // Visits this object, then its children; the last one hit in visiting order (the one drawn
    // last) ends up in `result`; where a scissoring ancestor clips it away nothing is hit.
    // `hitMark` is set by a hit and put back as the parent had it after each visit.
    void FindTopmostAt(const MthVector2& point, GUIObject** result, bool* hitMark);
    // The point lies inside every scissoring ancestor's box: where the widget can be drawn at all.
    bool InsideScissoringAncestors(const MthVector2& point) const;
    // True without CheckDrawBounds; else the bounds (without children) strictly overlap the box.
    bool TestDrawBounds(const MthVector2& min, const MthVector2& max);

protected:
    friend class GUIManager;

    void SetFlag(uint32_t bit, bool on) {
        if (on)
            m_Flags |= bit;
        else
            m_Flags &= ~bit;
    }
    // Calls `visit` on each live child in sibling order. A call may destroy or move children
    // (this one, the next, any): the next child is taken before the call, and when it has gone
    // the walk goes on after the last child still here. Stops when this object is destroyed.
    template <typename Visit>
    void WalkChildren(Visit visit) {
        GUIObject* child = m_pFirstChild;
        GUIObject* lastStaying = nullptr;
        while (child != nullptr) {
            GUIObject* next = child->m_pNextSibling;
            if (!child->IsDestroyed())
                visit(child);
            if (IsDestroyed())
                return;
            if (!child->IsDestroyed() && child->m_pParent == this)
                lastStaying = child;
            if (next != nullptr && (next->IsDestroyed() || next->m_pParent != this))
                next = lastStaying != nullptr ? lastStaying->m_pNextSibling : m_pFirstChild;
            child = next;
        }
    }
    // Sends one event when the object has a manager.
    void SendEvent(int32_t eventType);
    // The hover pass's tool-tip step under a pointer device: only the tool-tip object stays
    // armed; special hover raises its own enter and leave; shown once the hover time is
    // reached, hidden while it is not.
    void ProcessToolTip(const GUITouchRecord& pointer, HelixEngine* engine);

    int32_t m_TypeId;
    GUIManager* m_pManager = nullptr;
    uint8_t m_Destroyed = 0;
    uint8_t m_Focused = 0;
    char* m_pId = nullptr;  // owned
    int32_t m_Tag = 0;
    GUIObject* m_pParent = nullptr;
    GUIObject* m_pFirstChild = nullptr;
    GUIObject* m_pNextSibling = nullptr;
    GUIObject* m_pPrevSibling = nullptr;
    int32_t m_HorzAnchor = GUI_ANCHOR_LEFT;
    int32_t m_VertAnchor = GUI_ANCHOR_BOTTOM;
    MthMatrix m_LocalTransform;               // relative to the anchor origin, design units
    MthMatrix m_WorldTransform;               // on screen, rebuilt when dirty
    int32_t m_TouchInside[TOUCH_COUNT] = {};  // per touch: hit order this frame, 0 = not inside
    int32_t m_CapturedTouch = -1;             // the touch that pressed the object
    float m_DoubleTapTimer = 0.0f;            // seconds; a release while above 0 is a double tap
    MthVector2 m_SwipeVector = {0.0f, 0.0f};  // last move step of the swipe touch
    int32_t m_SwipeTouch = -1;
    float m_SwipeTimer = 0.0f;  // seconds; a release while above 0 can make a swipe
    uint8_t m_SwipePending = 0;
    float m_MasterAlpha = 1.0f;
    uint8_t m_InDrawBounds = 1;
    uint32_t m_Flags = GUI_FLAGS_DEFAULT;
    uint8_t m_HasToolTip = 0;
    uint8_t m_ToolTipArmed = 0;
    int32_t m_ToolTipCounter = 0;  // blocks the tool tip for a few leave events after a press
    uint8_t m_SpecialHover = 0;
    uint8_t m_SpecialInside = 0;
    // The cover pass's finding, valid while the manager's draw pass is m_CoverPass.
    uint32_t m_CoverPass = 0;
    uint8_t m_Covered = 0;           // drawn over wholly: not drawn
    uint8_t m_CoverCut = 0;          // only m_CoverScissor is left to draw
    int32_t m_CoverScissor[4] = {};  // x, y, width, height
    uint16_t m_CoverParts = 0;       // of a widget drawn in parts: the parts drawn over
};

// Creation functions of the engine's GUI types 0 to 10, each defined with its class; each
// returns a new widget. The HUD's types come with their classes (GUIBarView::Create and the
// like).
GUIObject* gui_create_view();
GUIObject* gui_create_frame_view();
GUIObject* gui_create_text();
GUIObject* gui_create_button();
GUIObject* gui_create_button_text();
GUIObject* gui_create_button_icon();
GUIObject* gui_create_multi_view();
GUIObject* gui_create_content_view();
GUIObject* gui_create_switch();
GUIObject* gui_create_switch_toggle();
GUIObject* gui_create_slider();
