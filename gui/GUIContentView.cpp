/*
 * Moves a content box under its parent view: a drag, swipe or snap leads to ScrollTo, which picks
 * a target position and a speed, and Update steers towards it frame by frame. Positions are held
 * against four limits, either m_DragArea or, when scrolling stops on children, m_childLimits,
 * which ComputeScrollLimits derives from the child centres. SetStopOnChildren and SnapToChild only
 * leave requests, which the next Update settles in a fixed order: limits, jump to the first child,
 * snap, movement. Events sent on the way can destroy the object, so IsDestroyed is tested before
 * work goes on.
 */
#include "gui/GUIContentView.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIXML.h"

namespace {

// Far beyond layout coordinates, yet only a tenth of the float range, so adding or subtracting two
// of them still gives a finite number.
constexpr float BIG = 3.4e37f;

float clamp_between(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

MthVector2 centre_of(GUIObject* object) {
    MthVector2 min{BIG, BIG}, max{-BIG, -BIG};
    object->GetBounds(&min, &max, false);
    return MthVector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
}

}  // namespace

GUIObject* gui_create_content_view() { return new GUIContentView(); }

GUIContentView::GUIContentView() : GUIView(GUITYPE_CONTENT_VIEW) {}

GUIContentView* GUIContentView::FromObject(GUIObject* object) {
    return static_cast<GUIContentView*>(CheckCast(object, GUITYPE_CONTENT_VIEW, "GUIContentView"));
}

GUIMultiView* GUIContentView::GetMultiView() const {
    return m_pParent != nullptr && m_pParent->GetTypeId() == GUITYPE_MULTI_VIEW ? static_cast<GUIMultiView*>(m_pParent)
                                                                                : nullptr;
}

MthVector2 GUIContentView::CurrentPosition() const {
    MthVector2 p{0.0f, 0.0f};
    GetPosition(&p);
    return p;
}

// The order is lowest x, lowest y, highest x, highest y; the limits apply to the content's
// position, not to its corners.
void GUIContentView::GetLimits(float (&out)[4]) const {
    const float* limits = m_stopOnChildren ? m_childLimits : m_DragArea;
    for (int i = 0; i < 4; ++i)
        out[i] = limits[i];
}

void GUIContentView::ClampToLimits(MthVector2* point) const {
    float l[4];
    GetLimits(l);
    point->x = clamp_between(point->x, l[0], l[2]);
    point->y = clamp_between(point->y, l[1], l[3]);
}

void GUIContentView::ParentSize(float* width, float* height) const {
    *width = m_pParent != nullptr ? m_pParent->GetWidth() : 0.0f;
    *height = m_pParent != nullptr ? m_pParent->GetHeight() : 0.0f;
}

void GUIContentView::ParentBoundsSize(float* width, float* height) const {
    *width = 0.0f;
    *height = 0.0f;
    if (m_pParent == nullptr)
        return;
    MthVector2 pmin, pmax;
    m_pParent->GetBounds(&pmin, &pmax, false);
    const float s = GetUIScale();
    *width = (pmax.x - pmin.x) / s;
    *height = (pmax.y - pmin.y) / s;
}

// ---- Settings and queries ---------------------------------------------------------------------------

void GUIContentView::SetSize(float width, float height) { SetSizeScaled(true, true, width, height); }

void GUIContentView::SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
    (void)canScaleWidth;
    (void)canScaleHeight;
    (void)width;
    (void)height;
    engine_log("GUIContentView: Please use SetContentSize() in GUIMultiview instead!");
}

// Both steps wait for the next Update, where the limits are recomputed first; jumping here would
// use limits from before the change.
void GUIContentView::SetStopOnChildren(bool on) {
    m_stopOnChildren = on;
    m_limitsDirty = true;
    m_snapToFirstPending = true;
}

void GUIContentView::SnapToChild(GUIObject* child, bool immediate) {
    if (child == nullptr || child->GetParent() != this || child->IsDestroyed())
        return;
    // The raw pointer is kept until the next Update; OnChildRemoved drops it if the child goes
    // first. The request also replaces a pending jump to the first child.
    m_snapTarget = child;
    m_snapImmediate = immediate;
    m_snapToFirstPending = false;
}

// Tells whether the content lies above its lower y limit by more than the margin. With a limit of
// -300 and a margin of 10 the answer is false at -290 and true at -289; scaled at a UI scale of 2,
// the position has to exceed -280.
bool GUIContentView::IsPastMinY(float margin, bool scaled) {
    float l[4];
    GetLimits(l);
    const float m = scaled ? margin * GetUIScale() : margin;
    return CurrentPosition().y > l[1] + m;
}

bool GUIContentView::IsPastMaxY(float margin, bool scaled) {
    float l[4];
    GetLimits(l);
    const float m = scaled ? margin * GetUIScale() : margin;
    return CurrentPosition().y < l[3] - m;
}

bool GUIContentView::IsPastMaxX(float margin, bool scaled) {
    float l[4];
    GetLimits(l);
    const float m = scaled ? margin * GetUIScale() : margin;
    return CurrentPosition().x < l[2] - m;
}

bool GUIContentView::IsPastMinX(float margin, bool scaled) {
    float l[4];
    GetLimits(l);
    const float m = scaled ? margin * GetUIScale() : margin;
    return CurrentPosition().x > l[0] + m;
}

void GUIContentView::GetChildrenExtent(float* width, float* height) {
    MthVector2 cmin, cmax;
    GetBounds(&cmin, &cmax, false);
    MthVector2 umin{BIG, BIG}, umax{-BIG, -BIG};
    bool any = false;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        MthVector2 bmin{BIG, BIG}, bmax{-BIG, -BIG};
        child->GetBounds(&bmin, &bmax, true);
        if (bmin.x > bmax.x || bmin.y > bmax.y)
            continue;  // no geometry
        const float corners[4] = {bmin.x, bmin.y, bmax.x, bmax.y};
        GUIXML::ComputeBounds(corners, 2, &umin, &umax, false);
        any = true;
    }
    // An empty union would leave the corners at +-3.4e37: the content's own box stands in.
    if (!any) {
        umin = cmin;
        umax = cmax;
    }
    const GUIMultiView* multi = GetMultiView();
    const bool top = multi != nullptr && multi->GetOrderType() == GUIMultiView::ORDER_TOP;
    // The width runs from the content's left edge to the farther of its own right edge and the
    // children's: a box from 0 to 400 with children up to 650 gives 650, with children up to 250
    // it stays 400.
    const float w = (umax.x > cmax.x ? umax.x : cmax.x) - cmin.x;
    const float h = (umax.y > cmax.y ? umax.y : cmax.y) - (top ? umin.y : cmin.y);
    if (width != nullptr)
        *width = std::round(w);
    if (height != nullptr)
        *height = std::round(h);
}

// The point is in layout units from the content's left edge and from its bottom, or its top in top
// order. Squared distances are enough for comparing, and on a tie the earlier sibling wins. With
// no living child the result is null and centre is left as it was.
GUIObject* GUIContentView::FindNearestChild(const MthVector2& point, MthVector2* centre) {
    MthVector2 cmin, cmax;
    GetBounds(&cmin, &cmax, false);
    const MthVector2 ref{cmin.x, IsTopOrder() ? cmax.y : cmin.y};
    const float s = GetUIScale();
    GUIObject* best = nullptr;
    float bestDistance = 0.0f;
    MthVector2 bestCentre{0.0f, 0.0f};
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        const MthVector2 c = centre_of(child);
        const MthVector2 v{(c.x - ref.x) / s, (c.y - ref.y) / s};
        const float dx = v.x - point.x, dy = v.y - point.y;
        const float d = dx * dx + dy * dy;
        if (best == nullptr || d < bestDistance) {
            best = child;
            bestDistance = d;
            bestCentre = v;
        }
    }
    if (best != nullptr && centre != nullptr)
        *centre = bestCentre;
    return best;
}

bool GUIContentView::IsTopOrder() const {
    const GUIMultiView* multi = GetMultiView();
    return multi != nullptr && multi->GetOrderType() == GUIMultiView::ORDER_TOP;
}

float GUIContentView::CentringOffsetY(float parentHeight) const {
    // Child centres are measured from the edge the content hangs from: upwards from its bottom,
    // or (negative) downwards from its top. The view's middle lies half its height from that edge.
    return IsTopOrder() ? -parentHeight / 2.0f : parentHeight / 2.0f;
}

// Finds the positions that bring the outermost child centres to the middle of the parent. With a
// parent 100 wide and centres at 50, 150 and 250, x runs from 50 - 250 = -200 to 50 - 50 = 0.
void GUIContentView::ComputeScrollLimits() {
    MthVector2 cmin, cmax;
    GetBounds(&cmin, &cmax, false);
    const float refY = IsTopOrder() ? cmax.y : cmin.y;
    const float s = GetUIScale();
    MthVector2 lo{BIG, BIG}, hi{-BIG, -BIG};
    bool any = false;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        const MthVector2 c = centre_of(child);
        const float v[2] = {(c.x - cmin.x) / s, (c.y - refY) / s};
        GUIXML::ComputeBounds(v, 1, &lo, &hi, false);
        any = true;
    }
    // Without children there is nothing to centre: no scrolling, not a flight to -3.4e37.
    if (!any) {
        for (float& limit : m_childLimits)
            limit = 0.0f;
        return;
    }
    float pw = 0.0f, ph = 0.0f;
    ParentBoundsSize(&pw, &ph);
    const float hw = pw / 2.0f, my = CentringOffsetY(ph);
    m_childLimits[0] = hw - hi.x;
    m_childLimits[1] = my - hi.y;
    m_childLimits[2] = hw - lo.x;
    m_childLimits[3] = my - lo.y;
}

void GUIContentView::ClampToDragArea(MthVector2* point) {
    if (point == nullptr)
        return;
    float pw, ph;
    ParentSize(&pw, &ph);
    float l[4];
    GetLimits(l);
    // With spring on, an axis stays free to pass its limits as long as the content is larger than
    // the parent. Sizes are compared as whole numbers, so 480.7 in a parent of 480.2 counts as
    // fitting and is clamped.
    if (!m_canSpring || GUIXML::TruncateToInt(pw) >= GUIXML::TruncateToInt(GetWidth()))
        point->x = clamp_between(point->x, l[0], l[2]);
    if (!m_canSpring || GUIXML::TruncateToInt(ph) >= GUIXML::TruncateToInt(GetHeight()))
        point->y = clamp_between(point->y, l[1], l[3]);
}

void GUIContentView::GetClipBounds(MthVector2* min, MthVector2* max) {
    MthVector2 omin, omax;
    GUIView::GetClipBounds(&omin, &omax);
    MthVector2 pmin = omin, pmax = omax;
    if (m_pParent != nullptr)
        m_pParent->GetClipBounds(&pmin, &pmax);
    // Each axis takes the narrower of the two ranges whole; they are not intersected. An own range
    // of 0 to 300 against a parent's 100 to 900 gives 0 to 300.
    MthVector2 rmin = pmin, rmax = pmax;
    if (omax.x - omin.x < pmax.x - pmin.x) {
        rmin.x = omin.x;
        rmax.x = omax.x;
    }
    if (omax.y - omin.y < pmax.y - pmin.y) {
        rmin.y = omin.y;
        rmax.y = omax.y;
    }
    if (min != nullptr)
        *min = rmin;
    if (max != nullptr)
        *max = rmax;
}

// ---- Children ----------------------------------------------------------------------------------------

void GUIContentView::OnChildAdded(GUIObject* child) {
    GUIView::OnChildAdded(child);
    if (child != nullptr) {
        child->SetReleaseOnMove(true);
        child->SetCheckDrawBounds(true);
    }
    if (GUIMultiView* multi = GetMultiView())
        multi->RequestContentFit();
}

void GUIContentView::OnChildRemoved(GUIObject* child) {
    // A destroyed child is deleted at the next update, before the snap would read it.
    if (child != nullptr && child == m_snapTarget)
        m_snapTarget = nullptr;
    GUIView::OnChildRemoved(child);
}

void GUIContentView::DestroyChildren() {
    GUIView::DestroyChildren();
    m_targetPos = MthVector2{0.0f, 0.0f};
    const MthVector2 zero{0.0f, 0.0f};
    SetPosition(&zero);
    GUIMultiView* multi = GetMultiView();
    if (multi != nullptr && multi->GetAutoContentSize()) {
        multi->SetContentSize(multi->GetWidth(), multi->GetHeight());
        RefreshLayout(true);
        multi->RequestContentFit();
    }
}

// ---- Scrolling ------------------------------------------------------------------------------------------

void GUIContentView::ScrollTo(const MthVector2& target, float speed) {
    m_targetPos = target;
    const MthVector2 p = CurrentPosition();
    float l[4];
    GetLimits(l);
    if (m_stopOnChildren) {
        float pw = 0.0f, ph = 0.0f;
        ParentBoundsSize(&pw, &ph);
        const float my = CentringOffsetY(ph);
        // At content position t the parent's middle lies over the child coordinate middle - t.
        // With a parent 100 wide, a target of -130 looks at 180; of the centres 50, 150 and 250
        // the nearest is 150, so the target becomes 50 - 150 = -100.
        const MthVector2 q{pw / 2.0f - target.x, my - target.y};
        MthVector2 o;
        if (FindNearestChild(q, &o) != nullptr) {
            // An axis whose target lies past its limits is not pulled to a child; Update brings it
            // back to the limit.
            if (target.x >= l[0] && target.x <= l[2])
                m_targetPos.x = pw / 2.0f - o.x;
            if (target.y >= l[1] && target.y <= l[3])
                m_targetPos.y = my - o.y;
        }
    }
    // An axis the content cannot scroll along stays on the limit it sits on.
    float pw, ph;
    ParentSize(&pw, &ph);
    if (GetWidth() <= pw && (p.x == l[0] || p.x == l[2]))
        m_targetPos.x = p.x == l[0] ? l[0] : l[2];
    if (GetHeight() <= ph && (p.y == l[1] || p.y == l[3]))
        m_targetPos.y = p.y == l[1] ? l[1] : l[3];
    m_speed = speed < MAX_SPEED ? speed : MAX_SPEED;
    float f = 0.1f;
    if (!m_stopOnChildren) {
        const bool outside =
            m_targetPos.x < l[0] || m_targetPos.x > l[2] || m_targetPos.y < l[1] || m_targetPos.y > l[3];
        f = outside ? 0.25f : 0.75f;
    }
    // A speed of 400 with a coefficient of 1 starts braking 300 units from a target inside the
    // limits, 100 units from one outside, and 40 units when stopping on children.
    m_brakeDistance = m_speed * f * m_breakDistanceCoef;
    m_springGain = SCROLL_GAIN;
    m_isMoving = true;
    m_firstStep = true;
    // The event goes out last, with the scroll fully set up, because its handler may start another
    // scroll or destroy this object; nothing here touches the object afterwards.
    SendEvent51();
}

bool GUIContentView::Update(float dt) {
    // 1-3: limits and pending snaps.
    if (m_limitsDirty) {
        m_limitsDirty = false;
        ComputeScrollLimits();
    }
    if (m_stopOnChildren && m_snapToFirstPending) {
        m_snapToFirstPending = false;
        const MthVector2 first{m_childLimits[2], m_childLimits[3]};
        SetPosition(&first);
        RefreshLayout(true);
    }
    if (m_snapTarget != nullptr) {
        GUIObject* child = m_snapTarget;
        MthVector2 t{0.0f, 0.0f};
        child->GetPosition(&t);
        // The content has to move opposite to the child's position; when stopping on children,
        // half the view is added so that the child ends in the middle and not at the edge.
        t = MthVector2{-t.x, -t.y};
        GUIMultiView* multi = GetMultiView();
        if (m_stopOnChildren && multi != nullptr) {
            t.x += multi->GetWidth() / 2.0f;
            t.y += CentringOffsetY(multi->GetHeight());
        }
        ScrollTo(t, m_snapSpeedCoef * SNAP_SPEED);
        if (IsDestroyed())
            return false;
        // ScrollTo has just started a scroll, so an immediate snap ends it by hand: the content
        // already stands on the target, no event 52 or 53 follows for it, and the steering below,
        // once it runs, finds distance 0 and clears the speed.
        if (m_snapImmediate) {
            ClampToLimits(&m_targetPos);
            SetPosition(&m_targetPos);
            RefreshLayout(true);
            m_isMoving = false;
        }
        m_snapTarget = nullptr;
    }

    // 4: a finger holding a resting content keeps it where it is.
    HelixEngine* engine = HelixEngine::GetInstance();
    const int touches = engine != nullptr ? engine->GetTouchCount() : 0;
    const bool resting = MthVector2_Length(m_velocity) <= 0.0001f && !m_isMoving;
    if (!(resting && m_touchHeld && touches > 0)) {
        // 5-6: outside the limits the target is the limit; with no finger down it springs back.
        const MthVector2 p = CurrentPosition();
        float l[4];
        GetLimits(l);
        const bool outsideX = p.x < l[0] || p.x > l[2];
        const bool outsideY = p.y < l[1] || p.y > l[3];
        if (outsideX)
            m_targetPos.x = p.x < l[0] ? l[0] : l[2];
        if (outsideY)
            m_targetPos.y = p.y < l[1] ? l[1] : l[3];
        if ((outsideX || outsideY) && m_speed == 0.0f && touches == 0)
            m_speed = RETURN_SPEED;
        if (!m_canSpring)
            ClampToDragArea(&m_targetPos);

        // 7: the steering change towards the target at the (braked) speed.
        const MthVector2 d{m_targetPos.x - p.x, m_targetPos.y - p.y};
        const float dist = MthVector2_Length(d);
        // Pulled past its limits with no finger down it comes back on its own curve, not the
        // steering's: that swings past and takes seconds to settle.
        const bool springing = (outsideX || outsideY) && touches == 0 && dist > 0.0f;
        MthVector2 a{0.0f, 0.0f};
        bool small = true;
        if (!springing && dist > 0.0f) {
            float s = m_speed;
            // Within the brake distance the wanted speed falls in proportion: 600 with 300 units
            // left of 450 becomes 400. A brake distance of 0 never reaches the division, since
            // dist is above 0 here.
            if (dist < m_brakeDistance)
                s *= dist / m_brakeDistance;
            a = MthVector2{(d.x / dist * s - m_velocity.x) / 1.5f, (d.y / dist * s - m_velocity.y) / 1.5f};
            small = a.x * a.x + a.y * a.y < 256.0f;
        }
        // Being near is not enough: content crossing the target at speed still needs a change of
        // 16 or more to stop (256 is 16 squared) and goes on steering.
        if (dist <= 0.5f && small) {
            // 8: arrived.
            m_speed = 0.0f;
            m_velocity = MthVector2{0.0f, 0.0f};
            SetPosition(&m_targetPos);
        } else if (springing) {
            // 9 for the spring back: the frame's share of the way, at once, along the line.
            const float left = dist - SpringStep(dist, dt);
            const MthVector2 next{m_targetPos.x - d.x / dist * left, m_targetPos.y - d.y / dist * left};
            m_firstStep = false;
            m_velocity = dt > 0.0f ? MthVector2{(next.x - p.x) / dt, (next.y - p.y) / dt} : MthVector2{0.0f, 0.0f};
            SetPosition(&next);
        } else {
            // 9: the velocity takes the change, then the content moves.
            if (m_firstStep) {
                m_firstStep = false;
                m_velocity = a;
            } else if (!m_canSpring || m_springDampCoef >= 1.0f) {
                // Without spring, or at a damping of 1 or more, the whole change applies each
                // frame regardless of dt. The branches below scale it by dt, so a change of 100 at
                // 0.02 s adds 2 when the damping is 0 or less.
                m_velocity.x += a.x;
                m_velocity.y += a.y;
            } else if (m_springDampCoef <= 0.0f) {
                m_velocity.x += a.x * dt;
                m_velocity.y += a.y * dt;
            } else {
                const float k = dt * m_springDampCoef * m_springGain;
                m_velocity.x += a.x * k;
                m_velocity.y += a.y * k;
            }
            const MthVector2 next{p.x + m_velocity.x * dt, p.y + m_velocity.y * dt};
            SetPosition(&next);
        }
        // 10: the scroll's events.
        if (m_isMoving) {
            SendEvent52();
            if (IsDestroyed())
                return false;
            // dist was measured before this frame's move. m_isMoving is cleared before event 53,
            // so a handler that calls ScrollTo starts a scroll that stays running.
            if (dist < NEAR_DISTANCE) {
                m_isMoving = false;
                SendEvent53();
                if (IsDestroyed())
                    return false;
            }
        }
    }
    return GUIView::Update(dt);
}

float GUIContentView::SpringStep(float distance, float dt) {
    if (!(dt > 0.0f) || !(distance > 0.0f))
        return 0.0f;
    // The distance falls by e every SPRING_TIME (no overshoot), and by no less than
    // SPRING_MIN_SPEED, so the last units do not linger: any pull a list allows is back
    // within about 0.3 s.
    const float eased = distance * (1.0f - std::exp(-dt / SPRING_TIME));
    // Over one SPRING_TIME the easing takes a distance of 100 down to 36.8, and two half steps
    // give the same as one whole, so it does not depend on the frame rate. The outer min keeps the
    // minimum speed from carrying the content past the target.
    return std::min(distance, std::max(eased, SPRING_MIN_SPEED * dt));
}

// ---- Touch ------------------------------------------------------------------------------------------------

void GUIContentView::ProcessTouchMoveRelease(const GUITouchRecord& record) {
    GUIView::ProcessTouchMoveRelease(record);
    if (IsDestroyed())
        return;
    // The flag is cleared first and set again only for a begin or move of the captured finger, so
    // a release or a record of another finger leaves it off.
    m_touchHeld = false;
    if ((record.HasBegan() || record.HasMoved()) && record.m_Index == m_CapturedTouch) {
        // A finger on the content stops any coasting at once.
        m_isMoving = false;
        m_speed = 0.0f;
        m_velocity = MthVector2{0.0f, 0.0f};
        m_firstStep = false;
        m_touchHeld = true;
    }
}

void GUIContentView::OnDragEnd() {
    GUIView::OnDragEnd();
    if (IsDestroyed())
        return;
    m_touchHeld = false;
    // Scrolling to the present position still matters: when stopping on children it becomes the
    // nearest child, and past the limits Update brings the content back.
    ScrollTo(CurrentPosition(), m_snapSpeedCoef * SNAP_SPEED);
}

void GUIContentView::OnSwipe(const MthVector2& direction, float length) {
    GUIView::OnSwipe(direction, length);
    if (IsDestroyed() || !HasFlags(GUI_FLAG_CAN_DRAG))
        return;
    m_touchHeld = false;
    const MthVector2 p = CurrentPosition();
    float l[4];
    GetLimits(l);
    const bool flingX = direction.x != 0.0f && p.x > l[0] && p.x < l[2];
    const bool flingY = direction.y != 0.0f && p.y > l[1] && p.y < l[3];
    if (flingX || flingY) {
        const float magnitude = length * FLING_FACTOR * m_powerCoef;
        const MthVector2 target{p.x + direction.x * magnitude, p.y + direction.y * magnitude};
        const float snap = m_snapSpeedCoef * SNAP_SPEED;
        // The same number serves as distance and as speed, so a longer swipe goes farther and
        // faster; when stopping on children the speed is raised to at least the snap speed, so
        // that a weak swipe does not crawl to its child.
        ScrollTo(target, m_stopOnChildren && snap > magnitude ? snap : magnitude);
    } else {
        ScrollTo(p, m_snapSpeedCoef * SNAP_SPEED);
    }
}

void GUIContentView::JumpBy(const MthVector2& direction, float amount) {
    // The base handler is called and not this class's OnSwipe, which would start a fling instead
    // of a jump.
    GUIView::OnSwipe(direction, amount);
    if (IsDestroyed())
        return;
    m_touchHeld = false;
    const MthVector2 p = CurrentPosition();
    const float step = amount * FLING_FACTOR * m_powerCoef;
    m_targetPos = MthVector2{p.x + direction.x * step, p.y + direction.y * step};
    ClampToLimits(&m_targetPos);
    m_isMoving = false;
    SetPosition(&m_targetPos);
    RefreshLayout(true);
}

// ---- XML ---------------------------------------------------------------------------------------------------

void GUIContentView::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    float value = 0.0f;
    if (GUIXML::ReadFloat(element, "powerCoef", &value))
        m_powerCoef = value;
    if (GUIXML::ReadFloat(element, "breakDistanceCoef", &value))
        m_breakDistanceCoef = value;
    if (GUIXML::ReadFloat(element, "snapSpeedCoef", &value)) {
        // A snap at no speed (or backwards) never arrives: the view would stay moving.
        if (value > 0.0f)
            m_snapSpeedCoef = value;
        else
            engine_log("GUIContentView: snapSpeedCoef %f refused (above 0 needed); %f kept", double(value),
                       double(m_snapSpeedCoef));
    }
    if (GUIXML::ReadFloat(element, "springDampCoef", &value))
        m_springDampCoef = value;
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "canSpring", &on))
        m_canSpring = on != 0;
    // Goes through the setter because the new limits and the jump to the first child have to be
    // scheduled along with the flag.
    if (GUIXML::ReadBool(element, "stopOnChildren", &on))
        SetStopOnChildren(on != 0);
}
