/*
 * Carries the widget tree and what runs over it: layout, updating, drawing, touch and loading from
 * XML. Layout changes set dirty flags on a whole subtree, and UpdateChildDrawBounds works them off
 * before RenderChildren uses the results. For touch, ProcessTouchHover numbers the widgets under
 * each finger, and ProcessTouchPress and ProcessTouchMoveRelease rely on those numbers, so hover
 * comes first. Event handlers may destroy the widget that sent the event, which is why the touch
 * code tests IsDestroyed after such calls and returns.
 */
#include "gui/GUIObject.h"

#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineDebugLog.h"
#include "engine/EngineLog.h"
#include "engine/GLUtils.h"
#include "engine/HelixEngine.h"
#include "engine/MT19937.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"
#include "gui/ObjectAnimController.h"

namespace {

// Returned by GetId for an object without an id, so that string comparisons and log lines need no
// null check.
const char* const NO_ID = "NO ID SET!";
// How long after a release a second release still counts as a double tap.
constexpr float DOUBLE_TAP_SECONDS = 0.4f;
constexpr size_t XML_ID_BYTES = 64;

// The object with a tool tip under the pointer, logged when it changes: every such object asks
// each frame, and a line each time filled the log (megabytes in minutes).
std::string s_LoggedToolTip;
void log_tool_tip_object(const GUIObject* tip) {
    const char* id = tip != nullptr ? tip->GetId() : "";
    if (s_LoggedToolTip == id)
        return;
    s_LoggedToolTip = id;
    if (tip != nullptr)
        engine_debug("GUIObject: tool tip object %s", id);
}

// The behaviour bits by their XML names.
struct FlagName {
    const char* m_Name;
    uint32_t m_Bit;
};
// ReadXMLFlags compares these names whole and with case. Bits without a name here, such as the
// dirty and refresh bits, cannot be changed through addFlag or removeFlag.
const FlagName FLAG_NAMES[] = {
    {"CanCollide", GUI_FLAG_CAN_COLLIDE},
    {"CanDrag", GUI_FLAG_CAN_DRAG},
    {"CanScissor", GUI_FLAG_CAN_SCISSOR},
    {"CanCollideFromBelow", GUI_FLAG_CAN_COLLIDE_FROM_BELOW},
    {"CanFocus", GUI_FLAG_CAN_FOCUS},
    {"CanDraw", GUI_FLAG_CAN_DRAW},
    {"CheckParentCollision", GUI_FLAG_CHECK_PARENT_COLLISION},
    {"ReleaseOnMove", GUI_FLAG_RELEASE_ON_MOVE},
    {"CheckDrawBounds", GUI_FLAG_CHECK_DRAW_BOUNDS},
};

bool has_pointer_device() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->HasPointerDevice();
}

float clamp_unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

GUIObject::GUIObject(int32_t typeId) : m_TypeId(typeId) {
    m_ClassKind = GAMEOBJECT_KIND_GUI;
    m_ObjectType = GAMEOBJECT_TYPE_GUI;
    m_Slot = -1;
    m_Layer = -1;
    MthMatrix_Identity(m_LocalTransform);
    MthMatrix_Identity(m_WorldTransform);
}

// The normal way here is through MarkDestroyed, which has already taken the subtree apart. A
// direct delete is logged and does that work itself. Either way the object leaves its parent and
// the manager forgets it as dragged view, event ignore and focus, so no pointer to it stays behind
// in those places.
GUIObject::~GUIObject() {
    if (!m_Destroyed) {
        engine_log("GUIObject: Deleting GUIObject without using GUIObjectDestroy()!");
        // Nothing may keep pointing at it: its children go the normal way, its slot is freed.
        while (GUIObject* child = m_pFirstChild) {
            if (m_pManager != nullptr)
                m_pManager->DestroyObject(child);
            // Without a manager, or if the child is still first after the call, it is detached by
            // hand; the loop would not end otherwise.
            if (child == m_pFirstChild)
                child->DetachFromParent();
        }
        if (m_pManager != nullptr)
            m_pManager->ForgetObject(this);
    }
    DetachFromParent();
    delete[] m_pId;
    m_pId = nullptr;
    if (m_pManager != nullptr) {
        m_pManager->ForgetDraggedView(this);
        m_pManager->ForgetEventIgnores(this);
        m_pManager->ClearFocus(this);
    }
}

// The type id has to match exactly: an object of a derived class that returns its own id is
// refused. Null passes through without a log line, a mismatch is logged and gives null.
GUIObject* GUIObject::CheckCast(GUIObject* object, int32_t typeId, const char* className) {
    if (object == nullptr)
        return nullptr;
    if (object->GetTypeId() == typeId)
        return object;
    engine_log("%s: Can't convert from GUIObject!", className);
    return nullptr;
}

// ---- Life cycle and sprite operations ----------------------------------------------------------

MthMatrix* GUIObject::GetTransformRefreshed() {
    // The caller can write through the returned pointer, so the subtree is marked dirty in advance
    // and recomputed when the flags are next processed.
    RefreshLayout(false);
    return &m_LocalTransform;
}

// Collision follows the active state, so an inactive widget drops out of touch handling.
// Activating sets the collision flag whatever it was before.
void GUIObject::SetActive(bool active) {
    GameObjectSprite::SetActive(active);
    SetCanCollide(active);
}

// A fully opaque widget starts from 0, while one caught in the middle of a fade goes on from its
// present alpha, so reversing a fade does not jump.
void GUIObject::BeginFadeIn() {
    if (m_MasterAlpha == 1.0f)
        SetMasterAlpha(0.0f);
    m_FadeStartAlpha = m_MasterAlpha;
}

void GUIObject::BeginFadeOut() {
    if (m_MasterAlpha == 0.0f)
        SetMasterAlpha(1.0f);
    m_FadeStartAlpha = m_MasterAlpha;
}

// t is the share of the fade still to run. Fading in from 0.2 with a quarter left gives 1 - 0.25 *
// 0.8 = 0.8; fading out from 0.6 with half left gives 0.3. A duration of 0 makes t 0 and so lands
// on the end value at once.
void GUIObject::ApplyFade() {
    float t = m_FadeDuration > 0.0f ? m_FadeRemaining / m_FadeDuration : 0.0f;
    float alpha = m_FadeIn ? 1.0f - t * (1.0f - m_FadeStartAlpha) : t * m_FadeStartAlpha;
    SetMasterAlpha(clamp_unit(alpha));
}

bool GUIObject::UpdateObjectAnim(float dt) {
    if (m_pObjectAnim == nullptr || !m_pObjectAnim->Update(dt))
        return false;
    // Each output is applied only if the animation has it. A new transform moves the whole
    // subtree, hence the refresh, and the alpha reaches the children through SetMasterAlpha, while
    // the colour stays with this widget.
    if (m_pObjectAnim->HasTransformOutput()) {
        m_LocalTransform = m_pObjectAnim->GetTransformOutput();
        RefreshLayout(false);
    }
    if (m_pObjectAnim->HasColorOutput())
        memcpy(m_Color, m_pObjectAnim->GetColorOutput(), sizeof m_Color);
    if (m_pObjectAnim->HasAlphaOutput())
        SetMasterAlpha(m_pObjectAnim->GetAlphaOutput());
    return true;
}

// ---- Tree ----------------------------------------------------------------------------------------

bool GUIObject::IsAncestorOf(const GUIObject* object) const {
    for (const GUIObject* o = object; o != nullptr; o = o->m_pParent)
        if (o == this)
            return true;
    return false;
}

// Refuses a parent that is this widget or lies below it, because a cycle would make the recursive
// walks endless; the old parent is then kept. Otherwise the widget goes to the end of the new
// parent's list, which makes it the last sibling to be drawn and the one that wins a hit search.
void GUIObject::SetParent(GUIObject* parent) {
    if (parent == this) {
        engine_log("GUIObject: Cannot set parent to self!");
        return;
    }
    if (parent != nullptr && IsAncestorOf(parent)) {
        engine_log("GUIObject: Cannot set parent to one of its own children!");
        return;
    }
    // Also clears the sibling links, which the append below relies on.
    DetachFromParent();
    if (parent == nullptr)
        return;
    m_pParent = parent;
    if (parent->m_pFirstChild == nullptr) {
        parent->m_pFirstChild = this;
    } else {
        GUIObject* last = parent->m_pFirstChild;
        while (last->m_pNextSibling != nullptr)
            last = last->m_pNextSibling;
        last->m_pNextSibling = this;
        m_pPrevSibling = last;
    }
    parent->OnChildAdded(this);
}

void GUIObject::DetachFromParent() {
    GUIObject* parent = m_pParent;
    if (parent == nullptr)
        return;
    // Called while the child is still linked, so the parent's handler can still compare it and
    // walk the list.
    parent->OnChildRemoved(this);
    if (parent->m_pFirstChild == this)
        parent->m_pFirstChild = m_pNextSibling;
    if (m_pPrevSibling != nullptr)
        m_pPrevSibling->m_pNextSibling = m_pNextSibling;
    if (m_pNextSibling != nullptr)
        m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
    // With the links gone, a loop over siblings has to read the next one before it lets a child be
    // detached, as DestroyChildren does.
    m_pParent = nullptr;
    m_pNextSibling = nullptr;
    m_pPrevSibling = nullptr;
}

// A recursive search looks below a child before testing the child itself, so if a child and its
// grandchild share the id, the grandchild is returned. Destroyed children are skipped with all
// they contain, and this object is not tested.
GUIObject* GUIObject::FindChildById(const char* id, bool recursive) {
    if (id == nullptr)
        return nullptr;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->IsDestroyed())
            continue;
        if (recursive) {
            if (GUIObject* found = child->FindChildById(id, true))
                return found;
        }
        if (strcmp(child->GetId(), id) == 0)
            return child;
    }
    return nullptr;
}

void GUIObject::DestroyChildren() {
    if (m_pManager == nullptr)
        return;
    GUIObject* child = m_pFirstChild;
    while (child != nullptr) {
        GUIObject* next = child->m_pNextSibling;
        m_pManager->DestroyObject(child);
        child = next;
    }
}

void GUIObject::MarkDestroyed() {
    // Set before the subtree is taken apart, so handlers called on the way already see this object
    // as destroyed. The memory is not freed here.
    m_Destroyed = 1;
    // A marked child detaches itself, so the first child moves on.
    while (GUIObject* child = m_pFirstChild) {
        child->MarkDestroyed();
        if (child == m_pFirstChild)
            child->DetachFromParent();
    }
    DetachFromParent();
}

// ---- Names, flags and state ------------------------------------------------------------------------

void GUIObject::SetId(const char* text) {
    delete[] m_pId;
    m_pId = nullptr;
    if (text == nullptr)
        return;
    size_t length = strlen(text);
    m_pId = new char[length + 1];
    memcpy(m_pId, text, length + 1);
}

const char* GUIObject::GetId() const { return m_pId != nullptr ? m_pId : NO_ID; }

void GUIObject::AddFlags(uint32_t bits, bool recursive) {
    m_Flags |= bits;
    if (recursive)
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            child->AddFlags(bits, true);
}

void GUIObject::RemoveFlags(uint32_t bits, bool recursive) {
    m_Flags &= ~bits;
    if (recursive)
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            child->RemoveFlags(bits, true);
}

// Dragging needs touches, so switching it on also switches collision on. Switching it off leaves
// collision as it is.
void GUIObject::SetDraggable(bool on) {
    if (on)
        m_Flags |= GUI_FLAG_CAN_COLLIDE | GUI_FLAG_CAN_DRAG;
    else
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_CAN_DRAG);
}

// Works on the whole subtree, so showing a parent again also shows children that had been hidden
// one by one.
void GUIObject::SetCanDraw(bool on) {
    if (on)
        AddFlags(GUI_FLAG_CAN_DRAW, true);
    else
        RemoveFlags(GUI_FLAG_CAN_DRAW, true);
}

// The gate for touch: hover, press, release and the hit search all ask it, so a widget with a
// master alpha of 0 takes no touches.
bool GUIObject::IsDrawnAndVisible() const {
    return HasFlags(GUI_FLAG_CAN_DRAW | GUI_FLAG_CAN_COLLIDE) && m_MasterAlpha != 0.0f;
}

// ---- Alpha and scales ---------------------------------------------------------------------------

void GUIObject::SetMasterAlpha(float alpha) {
    m_MasterAlpha = alpha;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->SetMasterAlpha(alpha);
}

// True only if the animation was accepted and is running afterwards.
bool GUIObject::PlayChildObjectAnim(const char* childId, const char* animName) {
    GUIObject* child = FindChildById(childId, true);
    if (child == nullptr || animName == nullptr)
        return false;
    return child->PlayObjectAnim(animName) && child->IsObjectAnimPlaying();
}

float GUIObject::GetUIScale() const { return m_pManager != nullptr ? m_pManager->GetUIScale() : 1.0f; }

float GUIObject::GetTextureScale(const DataTexture* texture) const {
    return m_pManager != nullptr ? m_pManager->GetTextureScale(texture) : 1.0f;
}

// ---- Layout ----------------------------------------------------------------------------------------

void GUIObject::RefreshLayout(bool now) {
    AddFlags(GUI_FLAG_WORLD_TRANSFORM_DIRTY | GUI_FLAG_VERTICES_DIRTY, true);
    if (!now)
        return;
    UpdateWorldTransform();
    UpdateVertices();
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->RefreshLayout(true);
}

// The point a widget's position counts from, with y growing upwards. Under a parent it is an edge
// or the middle of the parent's local bounds. A root widget uses the screen, where the safe area
// moves the edges but not the centre: a width of 1000 with 40 reserved on the right gives 960 for
// Right and 500 for Center.
MthVector2 GUIObject::GetAnchorOrigin() {
    MthVector2 origin;
    if (m_pParent != nullptr) {
        MthVector2 min, max;
        m_pParent->GetLocalBounds(&min, &max);
        switch (m_HorzAnchor) {
        case GUI_ANCHOR_LEFT: origin.x = min.x; break;
        case GUI_ANCHOR_CENTER: origin.x = min.x + (max.x - min.x) / 2.0f; break;
        case GUI_ANCHOR_RIGHT: origin.x = max.x; break;
        default: break;
        }
        switch (m_VertAnchor) {
        case GUI_ANCHOR_TOP: origin.y = max.y; break;
        case GUI_ANCHOR_CENTER: origin.y = min.y + (max.y - min.y) / 2.0f; break;
        case GUI_ANCHOR_BOTTOM: origin.y = min.y; break;
        default: break;
        }
        return origin;
    }
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return origin;
    const HelixEngineConfig& config = engine->GetConfig();
    const float width = static_cast<float>(config.m_ScreenWidth);
    const float height = static_cast<float>(config.m_ScreenHeight);
    switch (m_HorzAnchor) {
    case GUI_ANCHOR_LEFT: origin.x = static_cast<float>(config.m_SafeAreaLeft); break;
    case GUI_ANCHOR_CENTER: origin.x = width / 2.0f; break;
    case GUI_ANCHOR_RIGHT: origin.x = width - static_cast<float>(config.m_SafeAreaRight); break;
    default: break;
    }
    switch (m_VertAnchor) {
    case GUI_ANCHOR_TOP: origin.y = height - static_cast<float>(config.m_SafeAreaTop); break;
    case GUI_ANCHOR_CENTER: origin.y = height / 2.0f; break;
    case GUI_ANCHOR_BOTTOM: origin.y = static_cast<float>(config.m_SafeAreaBottom); break;
    default: break;
    }
    return origin;
}

// ---- Frame -----------------------------------------------------------------------------------------

bool GUIObject::Update(float dt) {
    if (m_Flags & GUI_FLAG_REFRESH_STATE) {
        // Cleared before the call, so a refresh asked for by RefreshState itself is kept for the
        // next update.
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_REFRESH_STATE);
        RefreshState();
    }
    if (m_DoubleTapTimer > 0.0f) {
        m_DoubleTapTimer -= dt;
        if (m_DoubleTapTimer <= 0.0f)
            m_DoubleTapTimer = 0.0f;
    }
    if (m_SwipeTimer > 0.0f) {
        m_SwipeTimer -= dt;
        if (m_SwipeTimer < 0.0f)
            m_SwipeTimer = 0.0f;
    }
    // UpdateChildren goes below a widget only when its Update returned true, so false holds back
    // the whole subtree.
    return GameObjectSprite::Update(dt);
}

void GUIObject::UpdateChildren(float dt) {
    // An update may destroy the child or others, which detaches them.
    WalkChildren([dt](GUIObject* child) {
        if (child->Update(dt) && !child->IsDestroyed())
            child->UpdateChildren(dt);
    });
}

void GUIObject::UpdateChildDrawBounds() {
    // The clip bounds are needed only by a child that tests against them; children do not
    // move this object, so they are the same whenever they are taken.
    MthVector2 clipMin, clipMax;
    bool haveClip = false;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        // Read before ProcessDirtyFlags, which works the flag off. RefreshLayout sets it for a
        // whole subtree, so when a container scrolls, the rows in it are tested again.
        const bool verticesWereDirty = (child->m_Flags & GUI_FLAG_VERTICES_DIRTY) != 0;
        child->ProcessDirtyFlags();
        const bool checked = child->HasFlags(GUI_FLAG_CHECK_DRAW_BOUNDS);
        bool descend = true;
        // This is the result of the previous test, as the new one follows below. A subtree outside
        // the clip costs nothing more than the test of its top widget, and one that has just come
        // in is entered from the next call on.
        if (checked && !child->HasFlags(GUI_FLAG_REFRESH_STATE))
            descend = child->m_InDrawBounds != 0;
        if (verticesWereDirty) {
            // Taken at most once per parent. For an unchecked child the bounds may still be unset,
            // which does no harm since TestDrawBounds returns before reading them.
            if (checked && !haveClip) {
                GetClipBounds(&clipMin, &clipMax);
                haveClip = true;
            }
            child->m_InDrawBounds = child->TestDrawBounds(clipMin, clipMax) ? 1 : 0;
        }
        if (descend)
            child->UpdateChildDrawBounds();
    }
}

// Edges that merely touch do not overlap: with a clip from 0 to 100, a row from 100 to 140 is out
// and one from 99 to 139 is in.
bool GUIObject::TestDrawBounds(const MthVector2& min, const MthVector2& max) {
    if (!HasFlags(GUI_FLAG_CHECK_DRAW_BOUNDS))
        return true;
    MthVector2 bmin, bmax;
    GetBounds(&bmin, &bmax, false);
    return bmin.x < max.x && bmin.y < max.y && bmax.x > min.x && bmax.y > min.y;
}

// m_Covered and the cut rectangle count only while m_CoverPass equals the manager's current draw
// pass. Results left from an earlier pass are ignored, and the widget is then drawn in full.
void GUIObject::RenderUncovered() {
    // Widgets of the cover pass draw only through the widget draws; any other may change GL
    // state its own way, so what is held for joining is drawn before it.
    if (m_pManager == nullptr || m_CoverPass == 0 || m_CoverPass != m_pManager->GetDrawPass()) {
        // Off with the cover pass, every widget is drawn on its own.
        const bool join = m_pManager != nullptr && m_pManager->GetDrawPass() != 0 && m_pManager->GetLeaveOutCovered() &&
                          DrawsThroughWidgetDraws();
        // Draws what is held before this widget, which keeps the drawing order when the widget
        // does not join.
        if (!join)
            gl_utils_batch_flush();
        gl_utils_batch_join(join);
        Render();
        gl_utils_batch_join(false);
        return;
    }
    // Leaves out this widget's own drawing only; RenderChildren still visits its children.
    if (m_Covered)
        return;
    if (m_CoverCut) {
        m_pManager->PushScissor();
        m_pManager->SetScissorRect(m_CoverScissor[0], m_CoverScissor[1], m_CoverScissor[2], m_CoverScissor[3]);
    }
    gl_utils_batch_join(true);
    Render();
    gl_utils_batch_join(false);
    if (m_CoverCut)
        m_pManager->PopScissor();
}

// A parent is drawn before its children and later siblings over earlier ones. The scissor stays in
// force around the child and all below it, and a child left out here takes its whole subtree with
// it.
void GUIObject::RenderChildren() {
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->IsDestroyed() || !child->IsInDrawBounds() || !child->GetCanDraw())
            continue;
        child->PushScissor();
        child->RenderUncovered();
        child->RenderChildren();
        child->PopScissor();
    }
}

// Has to be matched by PopScissor. Both test the same flag, so it must not change between the two
// calls, or the manager's scissor stack gets out of step.
void GUIObject::PushScissor() {
    if (!HasFlags(GUI_FLAG_CAN_SCISSOR) || m_pManager == nullptr)
        return;
    MthVector2 min, max;
    GetBounds(&min, &max, false);
    m_pManager->PushScissor();
    // Bounds from untrusted layouts can be anything: kept where the integer rectangle cannot overflow.
    const int32_t limit = 1 << 29;
    // With position and size each kept within 2^29, their sum is at most 2^30 and fits in an
    // int32_t.
    m_pManager->SetScissorRect(GUIXML::TruncateToInt(min.x, limit), GUIXML::TruncateToInt(min.y, limit),
                               GUIXML::TruncateToInt(max.x - min.x, limit),
                               GUIXML::TruncateToInt(max.y - min.y, limit));
}

void GUIObject::PopScissor() {
    if (HasFlags(GUI_FLAG_CAN_SCISSOR) && m_pManager != nullptr)
        m_pManager->PopScissor();
}

void GUIObject::ProcessTouchChildren(const GUITouchRecord* records) {
    WalkChildren([records](GUIObject* child) { child->ProcessTouchHover(records); });
}

// ---- Touch processing ------------------------------------------------------------------------------

bool GUIObject::HasTouchInside() const {
    for (int32_t inside : m_TouchInside)
        if (inside > 0)
            return true;
    return false;
}

// Hit numbers grow along the hover walk, and the manager holds the last one given for each touch.
// If a panel got 1 and a button on it 2, the button is frontmost and the panel is not. The answer
// is right only after the whole tree has been walked.
bool GUIObject::IsFrontmostForTouch() const {
    if (m_pManager == nullptr)
        return false;
    for (int32_t i = 0; i < TOUCH_COUNT; ++i)
        if (m_TouchInside[i] > 0 && m_TouchInside[i] >= m_pManager->GetTouchHitOrder(i))
            return true;
    return false;
}

// Sends enter and leave events as touches cross the widget's edge and stores the hit number for
// each touch, with 0 for outside. A hidden widget takes no new hits, but its children are still
// walked.
void GUIObject::ProcessTouchHover(const GUITouchRecord* records) {
    HelixEngine* engine = HelixEngine::GetInstance();
    const bool pointer = engine != nullptr && engine->HasPointerDevice();
    if (m_pManager != nullptr && records != nullptr && IsDrawnAndVisible() && m_pManager->GetHighestTouch() >= 0) {
        const int32_t highest =
            m_pManager->GetHighestTouch() < TOUCH_COUNT ? m_pManager->GetHighestTouch() : TOUCH_COUNT - 1;
        for (int32_t i = 0; i <= highest; ++i) {
            const GUITouchRecord& record = records[i];
            // A mouse pointer hovers without a button down, so touch 0 is tested even without
            // input when there is a pointer device.
            if (!record.HasInput() && !(i == 0 && pointer))
                continue;
            // Where a scissoring ancestor clips it away it is not drawn, so not hit.
            bool hit = HitTestBounds(record.m_Position) && HitTestShape(record.m_Position) &&
                       InsideScissoringAncestors(record.m_Position);
            // Inside a collidable parent it counts only while the parent has a touch inside.
            if (hit && HasFlags(GUI_FLAG_CHECK_PARENT_COLLISION) && m_pParent != nullptr &&
                m_pParent->IsDrawnAndVisible())
                hit = m_pParent->HasTouchInside();
            if (hit) {
                const int32_t order = m_pManager->CountTouchHit(i);
                // Enter is sent only on the change from 0. The number itself is renewed on each
                // walk, since other widgets may have come in front.
                const bool entered = m_TouchInside[i] == 0;
                m_TouchInside[i] = order;
                if (entered) {
                    OnTouchEnter();
                    if (IsDestroyed())
                        return;
                }
            } else if (m_TouchInside[i] > 0) {
                // Leaving cancels the press, whichever touch leaves.
                m_TouchInside[i] = 0;
                m_CapturedTouch = -1;
                OnTouchLeave();
                if (IsDestroyed())
                    return;
            }
        }
    }
    // Hidden or disabled under a finger: the touch leaves it, and the press with it.
    if (!IsDrawnAndVisible() && (HasTouchInside() || m_CapturedTouch >= 0)) {
        LeaveAllTouches();
        if (IsDestroyed())
            return;
    }
    if (pointer && m_HasToolTip && records != nullptr) {
        ProcessToolTip(records[0], engine);
        if (IsDestroyed())
            return;
    }
    // Children come after their parent and so get higher hit numbers, which puts them in front for
    // IsFrontmostForTouch.
    ProcessTouchChildren(records);
}

// Runs the tool tip of the one object the manager reports under the pointer. m_ToolTipArmed is set
// once a tip has been handled, so showing is tried once per rest of the pointer, and hiding
// follows when the hover time is no longer reached. Any other object is disarmed without an event.
void GUIObject::ProcessToolTip(const GUITouchRecord& pointer, HelixEngine* engine) {
    GUIObject* tip = m_pManager != nullptr ? m_pManager->FindToolTipObjectAt() : nullptr;
    log_tool_tip_object(tip);
    if (tip != this) {
        m_ToolTipArmed = 0;
        return;
    }
    const bool inside = HitTestBounds(pointer.m_Position) && HitTestShape(pointer.m_Position);
    // Objects with m_SpecialHover get enter and leave events from here as well, sent when the
    // inside state changes and not on each frame.
    if (m_SpecialHover && (inside ? 1 : 0) != m_SpecialInside) {
        m_SpecialInside = inside ? 1 : 0;
        if (inside) {
            OnTouchEnter();
            if (IsDestroyed())
                return;
            engine_log("Special Enter! %f", static_cast<double>(random_unit()));
            // The enter handler may have put something else in front. The manager cannot be null
            // here, as `tip` came from it.
            if (m_pManager->FindToolTipObjectAt() != this)
                m_ToolTipArmed = 0;
        } else {
            OnTouchLeave();
            if (IsDestroyed())
                return;
            m_ToolTipArmed = 0;
            engine_log("Special Leave! %f", static_cast<double>(random_unit()));
        }
    }
    const bool reached = engine->IsHoverTimeReached();
    if (!m_ToolTipArmed && inside && reached)
        OnToolTipShow();
    else if (m_ToolTipArmed && !reached)
        OnToolTipHide();
}

// Relies on the hit numbers of this frame's hover walk. A press goes to the frontmost widget and
// to a marked container behind it, and while one touch is captured, further fingers are ignored.
void GUIObject::ProcessTouchPress(const GUITouchRecord* records) {
    if (m_pManager == nullptr || records == nullptr || !IsDrawnAndVisible())
        return;
    const int32_t highest =
        m_pManager->GetHighestTouch() < TOUCH_COUNT ? m_pManager->GetHighestTouch() : TOUCH_COUNT - 1;
    for (int32_t i = 0; i <= highest; ++i) {
        if (!records[i].HasBegan() || m_TouchInside[i] <= 0)
            continue;
        bool allowed = IsFrontmostForTouch();
        // A scrolling container marked this way takes the press with the child under the finger.
        if (!allowed && HasFlags(GUI_FLAG_CAN_COLLIDE_FROM_BELOW) && m_pParent != nullptr &&
            m_pParent->IsDrawnAndVisible() && m_pParent->HasTouchInside())
            allowed = true;
        if (allowed && m_CapturedTouch == -1) {
            // Captured before the event goes out, so that a handler which hides or cancels the
            // widget finds the press and can end it.
            m_CapturedTouch = i;
            OnPress();
            if (IsDestroyed())
                return;
        }
    }
}

void GUIObject::LeaveAllTouches() {
    // Remembered first, because the state is cleared before the event: the handler sees the widget
    // already left, and gets one leave event however many touches were inside.
    const bool wasInside = HasTouchInside();
    for (int32_t& inside : m_TouchInside)
        inside = 0;
    m_CapturedTouch = -1;
    if (wasInside)
        OnTouchLeave();
}

void GUIObject::ProcessTouchMoveRelease(const GUITouchRecord& record) {
    const int32_t i = record.m_Index;
    if (i < 0 || i >= TOUCH_COUNT)
        return;
    // Hidden or disabled since this frame's hover: no release and no click.
    if (i == m_CapturedTouch && !IsDrawnAndVisible()) {
        LeaveAllTouches();
        return;
    }
    // Gives up the press once the finger has moved past the drag threshold, so a button in a
    // scrolling list does not click when the list is dragged. The capture is gone afterwards, so
    // an end in the same record sends no release.
    if (record.HasMoved() && i == m_CapturedTouch && HasFlags(GUI_FLAG_RELEASE_ON_MOVE) && m_pManager != nullptr &&
        !m_pManager->IsWithinDragThreshold(record.m_Start, record.m_Position)) {
        const bool wasInside = m_TouchInside[i] > 0;
        m_TouchInside[i] = 0;
        m_CapturedTouch = -1;
        if (wasInside) {
            OnTouchLeave();
            if (IsDestroyed())
                return;
        }
        OnReleaseOutside();
        if (IsDestroyed())
            return;
    }
    if (record.HasEnded() && i == m_CapturedTouch) {
        OnRelease();
        if (IsDestroyed())
            return;
        // The timer restarts at each release, so the double tap comes after the second release,
        // and three quick taps send two of them.
        if (m_DoubleTapTimer > 0.0f) {
            OnDoubleTap();
            if (IsDestroyed())
                return;
        }
        m_DoubleTapTimer = DOUBLE_TAP_SECONDS;
    }
}

// Sends at most one swipe per pending mark, and only if the movement is longer than 2 units times
// the UI scale and the swipe timer is still running.
void GUIObject::CheckSwipe() {
    m_SwipePending = 0;
    const float length = MthVector2_Length(m_SwipeVector);
    const float threshold = m_pManager != nullptr ? 2.0f * m_pManager->GetUIScale() : 2.0f;
    if (!(length > threshold) || !(m_SwipeTimer > 0.0f))
        return;
    // Reported along the dominant axis only.
    if (m_SwipeVector.x * m_SwipeVector.x > m_SwipeVector.y * m_SwipeVector.y)
        m_SwipeVector.y = 0.0f;
    else
        m_SwipeVector.x = 0.0f;
    // The length sent is that of the whole movement, not of the axis kept: (30, 40) gives
    // direction (0, 1) with length 50. Equal parts count as vertical.
    MthVector2 direction = m_SwipeVector;
    MthVector2_Normalize(direction);
    OnSwipe(direction, length);
}

// ---- Hit search ------------------------------------------------------------------------------------

bool GUIObject::InsideScissoringAncestors(const MthVector2& point) const {
    // Goes up to the root, because a clipping container may itself be clipped by another one
    // further out.
    for (GUIObject* p = m_pParent; p != nullptr; p = p->m_pParent)
        if (p->HasFlags(GUI_FLAG_CAN_SCISSOR)) {
            MthVector2 min, max;
            p->GetBounds(&min, &max, false);
            if (!GUIXML::PointInRect(point, min, max))
                return false;
        }
    return true;
}

// Walks in drawing order and overwrites the result at each hit, so the last hit drawn wins.
// Children are searched even where this widget was missed, since they may reach beyond it.
void GUIObject::FindTopmostAt(const MthVector2& point, GUIObject** result, bool* hitMark) {
    if (IsDestroyed() || result == nullptr || hitMark == nullptr)
        return;
    // The mark as the parent left it: each sibling is tested against the parent's own hit, so
    // the last one hit in drawing order wins (cleared after a visit, it hid every later sibling
    // that checks its parent from the one drawn first).
    const bool parentHit = *hitMark;
    const bool canHit = IsDrawnAndVisible();
    // Inside a collidable parent it counts only where the parent was hit as well.
    const bool skipped = HasFlags(GUI_FLAG_CHECK_PARENT_COLLISION) && m_pParent != nullptr &&
                         m_pParent->IsDrawnAndVisible() && !*hitMark;
    if (!skipped && canHit && HitTestBounds(point) && HitTestShape(point) && InsideScissoringAncestors(point)) {
        *result = this;
        *hitMark = true;
    }
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->FindTopmostAt(point, result, hitMark);
    *hitMark = parentHit;
}

// ---- Events ----------------------------------------------------------------------------------------

void GUIObject::SendEvent(int32_t eventType) {
    if (m_pManager != nullptr)
        m_pManager->SendEvent(this, eventType);
}

void GUIObject::OnFocusGained() { SendEvent(GUI_EVENT_FOCUS_GAINED); }
void GUIObject::OnFocusLost() { SendEvent(GUI_EVENT_FOCUS_LOST); }
void GUIObject::OnTouchEnter() { SendEvent(GUI_EVENT_TOUCH_ENTER); }

void GUIObject::OnTouchLeave() {
    if (m_HasToolTip && has_pointer_device()) {
        // A press holds the tool tip off for a few leaves.
        const int32_t old = m_ToolTipCounter;
        m_ToolTipCounter = old - 1;
        // A press sets the counter to 2. The first leave makes it 1, the second 0, and the third
        // finds 0 and disarms the tool tip.
        if (old < 1) {
            m_ToolTipCounter = 0;
            m_ToolTipArmed = 0;
        }
    }
    SendEvent(GUI_EVENT_TOUCH_LEAVE);
}

void GUIObject::OnPress() {
    if (m_HasToolTip && has_pointer_device()) {
        // The engine exists here, since has_pointer_device has just asked it. A hover time far
        // below zero makes the pointer wait again before the next tool tip.
        HelixEngine::GetInstance()->SetHoverTime(-1000.0f);
        m_ToolTipCounter = 2;
        m_ToolTipArmed = 1;
    }
    SendEvent(GUI_EVENT_PRESS);
    if (IsDestroyed())
        return;
    // Focus moves after the press event, so a handler that destroys the widget keeps it from being
    // focused.
    if (HasFlags(GUI_FLAG_CAN_FOCUS) && !m_Focused && m_pManager != nullptr)
        m_pManager->SetFocus(this);
}

void GUIObject::OnRelease() { SendEvent(GUI_EVENT_RELEASE); }
void GUIObject::OnReleaseOutside() { SendEvent(GUI_EVENT_RELEASE_OUTSIDE); }
void GUIObject::OnDoubleTap() { SendEvent(GUI_EVENT_DOUBLE_TAP); }
void GUIObject::OnSwipe(const MthVector2& direction, float length) {
    (void)direction;
    (void)length;
    SendEvent(GUI_EVENT_SWIPE);
}

void GUIObject::OnToolTipShow() {
    // Armed even when the event is held back below, so the attempt is not repeated on each frame.
    m_ToolTipArmed = 1;
    if (m_ToolTipCounter != 0)
        return;
    if (has_pointer_device() && (m_pManager == nullptr || m_pManager->FindToolTipObjectAt() != this))
        return;
    SendEvent(GUI_EVENT_TOOL_TIP_SHOW);
}

void GUIObject::OnToolTipHide() {
    m_ToolTipArmed = 0;
    SendEvent(GUI_EVENT_TOOL_TIP_HIDE);
}

// ---- Loading -----------------------------------------------------------------------------------------

bool GUIObject::ReadXMLExpressionInt(const TiXmlElement* element, const char* name, int32_t* out) {
    if (out == nullptr)
        return false;
    *out = 0;
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr || m_pManager == nullptr)
        return false;
    *out = GUIXML::TruncateToInt(m_pManager->Evaluate(text));
    return true;
}

// Expects the horizontal and then the vertical word, as in "Left,Top"; further parts are ignored.
// On false the outputs are untouched. An unknown word is logged and becomes Left or Bottom, and
// the call still returns true.
bool GUIObject::ReadXMLAnchorType(const TiXmlElement* element, const char* name, int32_t* horz, int32_t* vert) {
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr || horz == nullptr || vert == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.size() < 2) {
        engine_log("Not enough anchor types!");
        return false;
    }
    const std::string& h = parts[0];
    const std::string& v = parts[1];
    if (h == "Left" || h == "Center" || h == "Right") {
        *horz = h == "Left" ? GUI_ANCHOR_LEFT : (h == "Center" ? GUI_ANCHOR_CENTER : GUI_ANCHOR_RIGHT);
    } else {
        engine_log("Horz anchor type not specified! %s", h.c_str());
        *horz = GUI_ANCHOR_LEFT;
    }
    if (v == "Top" || v == "Center" || v == "Bottom") {
        *vert = v == "Top" ? GUI_ANCHOR_TOP : (v == "Center" ? GUI_ANCHOR_CENTER : GUI_ANCHOR_BOTTOM);
    } else {
        engine_log("Vert anchor type not specified! %s", v.c_str());
        *vert = GUI_ANCHOR_BOTTOM;
    }
    return true;
}

// "CanCollide|CanDrag" gives both bits. An unknown name is logged and skipped, and the rest still
// count.
bool GUIObject::ReadXMLFlags(const TiXmlElement* element, const char* name, uint32_t* out) {
    if (out == nullptr)
        return false;
    *out = 0;
    const char* text = GUIXML::ElementText(element, name);
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, '|');
    for (const std::string& part : parts) {
        bool known = false;
        for (const FlagName& flag : FLAG_NAMES)
            if (part == flag.m_Name) {
                *out |= flag.m_Bit;
                known = true;
                break;
            }
        if (!known)
            engine_log("GUI flag not specified! %s", part.c_str());
    }
    return true;
}

// A missing element leaves the present value alone, so this can be run over an object that already
// has settings, such as one a template was copied into.
void GUIObject::LoadFromXML(const TiXmlElement* element) {
    if (element == nullptr)
        return;
    char id[XML_ID_BYTES];
    if (GUIXML::ReadString(element, "ID", id, sizeof id))
        SetId(id);
    int32_t tag = 0;
    if (ReadXMLExpressionInt(element, "tag", &tag))
        m_Tag = tag;
    int32_t horz = m_HorzAnchor, vert = m_VertAnchor;
    if (ReadXMLAnchorType(element, "anchorType", &horz, &vert)) {
        m_HorzAnchor = horz;
        m_VertAnchor = vert;
    }
    // Removal comes second, so a bit named in both lists ends up off. The bits are changed on this
    // object alone, not on its children.
    uint32_t bits = 0;
    if (ReadXMLFlags(element, "addFlag", &bits))
        m_Flags |= bits;
    if (ReadXMLFlags(element, "removeFlag", &bits))
        m_Flags &= ~bits;
    MthVector2 v;
    if (GUIXML::ReadVector2(element, "UVOffset", &v))
        SetUVOffset(v.x, v.y);
    if (GUIXML::ReadVector2(element, "UVScrollSpeed", &v))
        SetUVScrollSpeed(v.x, v.y);
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "additiveBlend", &on))
        SetAdditiveBlend(on != 0);
    if (GUIXML::ReadBool(element, "preMultAlphaBlend", &on))
        SetPremultipliedAlpha(on != 0);
    float color[4];
    if (GUIXML::ReadColor(element, "color", color))
        SetColorV(color);
    if (GUIXML::ReadBool(element, "halfTexelFix", &on))
        SetHalfTexelFix(on != 0);
    if (GUIXML::ReadBool(element, "hasToolTip", &on))
        m_HasToolTip = on;
}

// Restyles existing children or spawns new ones, level by level. EnterXMLLevel can refuse a deeper
// level; the children are then left out, but masterAlpha is still read.
void GUIObject::LoadChildrenFromXML(const TiXmlElement* element) {
    if (m_pManager == nullptr || element == nullptr)
        return;
    GUIManager* manager = m_pManager;
    const TiXmlElement* children = element->FirstChildElement("children");
    if (children != nullptr && manager->EnterXMLLevel()) {
        // The n-th element of a type restyles the n-th existing child of that type.
        GUIObject* cursor = m_pFirstChild;
        for (const TiXmlElement* e = children->FirstChildElement("GUIObject"); e != nullptr && !IsDestroyed();
             e = e->NextSiblingElement("GUIObject")) {
            // Registered before canSpawn is looked at, so an element with canSpawn="false" can
            // define a template without creating a widget.
            if (const char* name = e->Attribute("templateName"))
                manager->AddTemplate(name, e);
            const char* canSpawn = e->Attribute("canSpawn");
            if (canSpawn != nullptr && strcmp(canSpawn, "false") == 0)
                continue;
            const char* typeName = e->Attribute("GUIType");
            if (typeName != nullptr) {
                // The cursor only moves forward. With existing children view, button, view, two
                // view elements restyle the first and the third, and a button element after them
                // is spawned, since the button has been passed.
                while (cursor != nullptr && (cursor->IsDestroyed() || strcmp(cursor->GetTypeName(), typeName) != 0))
                    cursor = cursor->m_pNextSibling;
            }
            if (typeName == nullptr || cursor == nullptr) {
                manager->SpawnFromXML(e, this);
                continue;
            }
            GUIObject* child = cursor;
            // The template goes in first, so the element's own values override it.
            if (const char* copy = e->Attribute("copyTemplate"))
                manager->CopyTemplateInto(child, copy, "GUIObject: Can't find templatName to copy!");
            child->LoadFromXML(e);
            child->LoadChildrenFromXML(e);
            // Loading may have taken the child out of this parent, and its sibling link would then
            // lead elsewhere or nowhere. The remaining elements are spawned in that case.
            cursor = child->m_pParent == this ? child->m_pNextSibling : nullptr;
        }
        manager->LeaveXMLLevel();
    }
    // Read after the children, because SetMasterAlpha hands the value down and has to reach those
    // just created.
    float alpha = 0.0f;
    if (GUIXML::ReadFloat(element, "masterAlpha", &alpha))
        SetMasterAlpha(alpha);
}
