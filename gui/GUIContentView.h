#pragma once

// The draggable panel of a scrolling list, GUI type 7, spawned by its GUIMultiView: screens
// place rows, pages or text on it. It moves under the finger (a finger on it stops any
// coasting), coasts after a swipe, springs back when pulled past its limits, can settle with
// the child nearest the middle centred (stopping on children) and can be sent to a child.
//
// Positions are the view's local position in layout units. The limits are the drag area set
// by the multi view's content size, or with stopping on children the positions that centre the
// outermost children. Events: 51 a scroll towards a target began, 52 each frame of it after
// the content moved, 53 the content came within 4 units of its target (it eases on until it
// arrives).

#include <cstdint>

#include "gui/GUIView.h"

class GUIMultiView;

class GUIContentView : public GUIView {
public:
    static constexpr float MAX_SPEED = 6000.0f;     // layout units per second
    static constexpr float SNAP_SPEED = 2048.0f;    // times the snap speed factor
    static constexpr float RETURN_SPEED = 3000.0f;  // back into the limits with no finger down
    static constexpr float FLING_FACTOR = 16.0f;    // a swipe step of length L flings L x 16
    static constexpr float NEAR_DISTANCE = 4.0f;    // event 53
    static constexpr float SCROLL_GAIN = 16.0f;
    static constexpr float SPRING_TIME = 0.05f;        // seconds: the pull past a limit falls by e
    static constexpr float SPRING_MIN_SPEED = 200.0f;  // layout units per second, for the last units

    GUIContentView();
    ~GUIContentView() override = default;

    static GUIContentView* FromObject(GUIObject* object);

    // The widget base's behaviour; then target and position (0, 0), and an auto-sized multi
    // view takes its own size as content size at once and fits again at its next update.
    void DestroyChildren() override;
    // Refused with a log line: the multi view sizes its content.
    void SetSize(float width, float height) override;
    void SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) override;
    // Per axis its own quad's extent when strictly narrower than the parent's clip bounds, else
    // the parent's: children are culled against what the list shows.
    void GetClipBounds(MthVector2* min, MthVector2* max) override;
    // Against the limits: y above min + m, y below max - m, x below max - m, x above min + m.
    bool IsPastMinY(float margin, bool scaled) override;
    bool IsPastMaxY(float margin, bool scaled) override;
    bool IsPastMaxX(float margin, bool scaled) override;
    bool IsPastMinX(float margin, bool scaled) override;
    const char* GetTypeName() override { return "GUIContentView"; }
    int32_t GetTypeId() const override { return GUITYPE_CONTENT_VIEW; }
    // The child is released when a touch on it becomes a drag and is not drawn outside the
    // clip bounds; the multi view fits its content again.
    void OnChildAdded(GUIObject* child) override;
    // A child leaving is no longer a snap target.
    void OnChildRemoved(GUIObject* child) override;
    // Limits, the pending snaps, then the steering towards the target (springing back into the
    // limits), events 52 and 53, then the widget base's update.
    bool Update(float dt) override;
    // The view's drag; a began or moved record of the touch it captured stops all motion and
    // holds it.
    void ProcessTouchMoveRelease(const GUITouchRecord& record) override;
    // Event 27; then, when draggable, a fling along the swipe (only from strictly inside the
    // limits on that axis), else a settle where it is.
    void OnSwipe(const MthVector2& direction, float length) override;
    // The view's keys, then powerCoef, breakDistanceCoef, snapSpeedCoef, springDampCoef,
    // canSpring and stopOnChildren.
    void LoadFromXML(const TiXmlElement* element) override;
    // Clamped into the limits on each axis where the parent is at least as large (whole units),
    // on both when it cannot spring; free elsewhere.
    void ClampToDragArea(MthVector2* point) override;
    // Event 33, the hold ends, then a settle where it is (on a child, or back into the limits).
    void OnDragEnd() override;

    // Event 27 and a move by direction x amount x 16 x the power factor, clamped into the
    // limits, at once (the mouse wheel).
    virtual void JumpBy(const MthVector2& direction, float amount);
    virtual void SendEvent51() { SendEvent(GUI_EVENT_CONTENT_VIEW_1); }
    virtual void SendEvent52() { SendEvent(GUI_EVENT_CONTENT_VIEW_2); }
    virtual void SendEvent53() { SendEvent(GUI_EVENT_CONTENT_VIEW_3); }

    // A scroll start: towards the target (moved onto the nearest child when stopping on
    // children, onto the limit an axis already sits on when it cannot scroll there) at the
    // speed (at most 6000); event 51.
    void ScrollTo(const MthVector2& target, float speed);
    // For the next update; nothing unless `child` is a direct child. Immediate moves there at
    // once with only event 51.
    void SnapToChild(GUIObject* child, bool immediate);
    void SetPowerCoef(float value) { m_powerCoef = value; }
    void SetSpringDampCoef(float value) { m_springDampCoef = value; }
    // The child limits and the jump to the first child follow at the next update.
    void SetStopOnChildren(bool on);

    bool IsMoving() const { return m_isMoving; }
    bool IsTouchHeld() const { return m_touchHeld; }
    // min x, min y, max x, max y in layout units.
    void GetLimits(float (&out)[4]) const;
    // Screen units rounded to whole numbers: from its own left (and bottom, or the lowest child
    // under a Top multi view) to the farthest of its own and its children's edges. Without
    // children its own size. Either output may be null.
    void GetChildrenExtent(float* width, float* height);
    // The child whose centre (layout units from its left and bottom edges, or top edge under a
    // Top multi view) is nearest the point, the earlier on a tie; its centre into `centre`
    // when given. Null without children.
    GUIObject* FindNearestChild(const MthVector2& point, MthVector2* centre);
    // The stop-on-children limits: the positions at which the parent's middle lies between the
    // outermost child centres, measured as FindNearestChild measures them, so a settle inside
    // the limits lands on a child for either order; (0, 0, 0, 0) without children.
    void ComputeScrollLimits();
    // The parent when it is a multi view.
    GUIMultiView* GetMultiView() const;

    const MthVector2& GetTargetPos() const { return m_targetPos; }
    const MthVector2& GetVelocity() const { return m_velocity; }
    float GetSpeed() const { return m_speed; }
    float GetBrakeDistance() const { return m_brakeDistance; }
    float GetPowerCoef() const { return m_powerCoef; }
    float GetBreakDistanceCoef() const { return m_breakDistanceCoef; }
    float GetSnapSpeedCoef() const { return m_snapSpeedCoef; }
    float GetSpringDampCoef() const { return m_springDampCoef; }
    bool GetCanSpring() const { return m_canSpring; }
    bool GetStopOnChildren() const { return m_stopOnChildren; }
    GUIObject* GetSnapTarget() const { return m_snapTarget; }

    // How far the spring back closes a pull of `distance` in a frame of `dt` seconds.
    static float SpringStep(float distance, float dt);

protected:
    MthVector2 CurrentPosition() const;
    void ClampToLimits(MthVector2* point) const;
    // The parent's size in layout units (0 without one).
    void ParentSize(float* width, float* height) const;
    // The parent's bounds in layout units (0 without one).
    void ParentBoundsSize(float* width, float* height) const;
    bool IsTopOrder() const;
    // The position that centres a child at centre offset 0 from the hanging edge, on y.
    float CentringOffsetY(float parentHeight) const;

    MthVector2 m_targetPos = {0.0f, 0.0f};
    bool m_isMoving = false;
    float m_speed = 0.0f;
    float m_brakeDistance = 0.0f;
    MthVector2 m_velocity = {0.0f, 0.0f};
    bool m_firstStep = false;
    float m_springGain = 1.0f;
    float m_powerCoef = 1.0f;
    float m_breakDistanceCoef = 1.0f;
    float m_snapSpeedCoef = 1.0f;
    float m_springDampCoef = 0.5f;
    bool m_canSpring = true;
    bool m_stopOnChildren = false;
    bool m_snapToFirstPending = false;
    GUIObject* m_snapTarget = nullptr;
    bool m_snapImmediate = false;
    bool m_limitsDirty = false;
    float m_childLimits[4] = {};  // min x, min y, max x, max y
    bool m_touchHeld = false;
};
