#include "gui/GUIObject.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"
#include "gui/ObjectAnimController.h"

namespace {

const char* const NO_ID = "NO ID SET!";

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

GUIObject::~GUIObject() {
    if (!m_Destroyed) {
        engine_log("GUIObject: Deleting GUIObject without using GUIObjectDestroy()!");
        // Nothing may keep pointing at it: its children go the normal way, its slot is freed.
        while (GUIObject* child = m_pFirstChild) {
            if (m_pManager != nullptr)
                m_pManager->DestroyObject(child);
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
        m_pManager->ClearFocus(this);
    }
}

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
    RefreshLayout(false);
    return &m_LocalTransform;
}

void GUIObject::SetActive(bool active) {
    GameObjectSprite::SetActive(active);
    SetCanCollide(active);
}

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

void GUIObject::ApplyFade() {
    float t = m_FadeDuration > 0.0f ? m_FadeRemaining / m_FadeDuration : 0.0f;
    float alpha = m_FadeIn ? 1.0f - t * (1.0f - m_FadeStartAlpha) : t * m_FadeStartAlpha;
    SetMasterAlpha(clamp_unit(alpha));
}

bool GUIObject::UpdateObjectAnim(float dt) {
    if (m_pObjectAnim == nullptr || !m_pObjectAnim->Update(dt))
        return false;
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

void GUIObject::SetParent(GUIObject* parent) {
    if (parent == this) {
        engine_log("GUIObject: Cannot set parent to self!");
        return;
    }
    if (parent != nullptr && IsAncestorOf(parent)) {
        engine_log("GUIObject: Cannot set parent to one of its own children!");
        return;
    }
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
    parent->OnChildRemoved(this);
    if (parent->m_pFirstChild == this)
        parent->m_pFirstChild = m_pNextSibling;
    if (m_pPrevSibling != nullptr)
        m_pPrevSibling->m_pNextSibling = m_pNextSibling;
    if (m_pNextSibling != nullptr)
        m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
    m_pParent = nullptr;
    m_pNextSibling = nullptr;
    m_pPrevSibling = nullptr;
}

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

void GUIObject::SetDraggable(bool on) {
    if (on)
        m_Flags |= GUI_FLAG_CAN_COLLIDE | GUI_FLAG_CAN_DRAG;
    else
        m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_CAN_DRAG);
}

void GUIObject::SetCanDraw(bool on) {
    if (on)
        AddFlags(GUI_FLAG_CAN_DRAW, true);
    else
        RemoveFlags(GUI_FLAG_CAN_DRAW, true);
}

bool GUIObject::IsDrawnAndVisible() const {
    return HasFlags(GUI_FLAG_CAN_DRAW | GUI_FLAG_CAN_COLLIDE) && m_MasterAlpha != 0.0f;
}

// ---- Alpha and scales ---------------------------------------------------------------------------

void GUIObject::SetMasterAlpha(float alpha) {
    m_MasterAlpha = alpha;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->SetMasterAlpha(alpha);
}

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
    return GameObjectSprite::Update(dt);
}

void GUIObject::UpdateChildren(float dt) {
    GUIObject* child = m_pFirstChild;
    while (child != nullptr) {
        // An update may destroy the child, which detaches it: take the next one first.
        GUIObject* next = child->m_pNextSibling;
        if (!child->IsDestroyed() && child->Update(dt) && !child->IsDestroyed())
            child->UpdateChildren(dt);
        child = next;
    }
}

void GUIObject::UpdateChildDrawBounds() {
    // The clip bounds are needed only by a child that tests against them; children do not
    // move this object, so they are the same whenever they are taken.
    MthVector2 clipMin, clipMax;
    bool haveClip = false;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        const bool verticesWereDirty = (child->m_Flags & GUI_FLAG_VERTICES_DIRTY) != 0;
        child->ProcessDirtyFlags();
        const bool checked = child->HasFlags(GUI_FLAG_CHECK_DRAW_BOUNDS);
        bool descend = true;
        if (checked && !child->HasFlags(GUI_FLAG_REFRESH_STATE))
            descend = child->m_InDrawBounds != 0;
        if (verticesWereDirty) {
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

bool GUIObject::TestDrawBounds(const MthVector2& min, const MthVector2& max) {
    if (!HasFlags(GUI_FLAG_CHECK_DRAW_BOUNDS))
        return true;
    MthVector2 bmin, bmax;
    GetBounds(&bmin, &bmax, false);
    return bmin.x < max.x && bmin.y < max.y && bmax.x > min.x && bmax.y > min.y;
}

void GUIObject::RenderChildren() {
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->IsDestroyed() || !child->IsInDrawBounds() || !child->GetCanDraw())
            continue;
        child->PushScissor();
        child->Render();
        child->RenderChildren();
        child->PopScissor();
    }
}

void GUIObject::PushScissor() {
    if (!HasFlags(GUI_FLAG_CAN_SCISSOR) || m_pManager == nullptr)
        return;
    MthVector2 min, max;
    GetBounds(&min, &max, false);
    m_pManager->PushScissor();
    m_pManager->SetScissorRect(static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                               static_cast<int>(max.y - min.y));
}

void GUIObject::PopScissor() {
    if (HasFlags(GUI_FLAG_CAN_SCISSOR) && m_pManager != nullptr)
        m_pManager->PopScissor();
}

void GUIObject::ProcessTouchChildren(const GUITouchRecord* records) {
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        if (!child->IsDestroyed())
            child->ProcessTouchHover(records);
}

// ---- Hit search ------------------------------------------------------------------------------------

void GUIObject::FindTopmostAt(const MthVector2& point, GUIObject** result, bool* hitMark) {
    if (IsDestroyed() || result == nullptr || hitMark == nullptr)
        return;
    const bool canHit = IsDrawnAndVisible();
    // Inside a collidable parent it counts only where the parent was hit as well.
    const bool skipped = HasFlags(GUI_FLAG_CHECK_PARENT_COLLISION) && m_pParent != nullptr &&
                         m_pParent->IsDrawnAndVisible() && !*hitMark;
    if (!skipped && canHit && HitTestBounds(point) && HitTestShape(point)) {
        *result = this;
        *hitMark = true;
    }
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->FindTopmostAt(point, result, hitMark);
    *hitMark = false;
}

// ---- Events ----------------------------------------------------------------------------------------

void GUIObject::SendEvent(int32_t eventType) {
    if (m_pManager != nullptr)
        m_pManager->SendEvent(this, eventType);
}

void GUIObject::OnFocusGained() { SendEvent(GUI_EVENT_FOCUS_GAINED); }
void GUIObject::OnFocusLost() { SendEvent(GUI_EVENT_FOCUS_LOST); }
void GUIObject::OnTouchEnter() { SendEvent(GUI_EVENT_TOUCH_ENTER); }
void GUIObject::OnTouchLeave() { SendEvent(GUI_EVENT_TOUCH_LEAVE); }
void GUIObject::OnPress() { SendEvent(GUI_EVENT_PRESS); }
void GUIObject::OnRelease() { SendEvent(GUI_EVENT_RELEASE); }
void GUIObject::OnReleaseOutside() { SendEvent(GUI_EVENT_RELEASE_OUTSIDE); }
void GUIObject::OnDoubleTap() { SendEvent(GUI_EVENT_DOUBLE_TAP); }
void GUIObject::OnSwipe(const MthVector2& direction, float length) {
    (void)direction;
    (void)length;
    SendEvent(GUI_EVENT_SWIPE);
}
void GUIObject::OnToolTipShow() { SendEvent(GUI_EVENT_TOOL_TIP_SHOW); }
void GUIObject::OnToolTipHide() { SendEvent(GUI_EVENT_TOOL_TIP_HIDE); }

// ---- Creation functions -----------------------------------------------------------------------------

// gui_create_view is with GUIView.
GUIObject* gui_create_frame_view() { return new GUIObject(GUITYPE_FRAME_VIEW); }
GUIObject* gui_create_text() { return new GUIObject(GUITYPE_TEXT); }
GUIObject* gui_create_button() { return new GUIObject(GUITYPE_BUTTON); }
GUIObject* gui_create_button_text() { return new GUIObject(GUITYPE_BUTTON_TEXT); }
GUIObject* gui_create_button_icon() { return new GUIObject(GUITYPE_BUTTON_ICON); }
GUIObject* gui_create_multi_view() { return new GUIObject(GUITYPE_MULTI_VIEW); }
GUIObject* gui_create_content_view() { return new GUIObject(GUITYPE_CONTENT_VIEW); }
GUIObject* gui_create_switch() { return new GUIObject(GUITYPE_SWITCH); }
GUIObject* gui_create_switch_toggle() { return new GUIObject(GUITYPE_SWITCH_TOGGLE); }
GUIObject* gui_create_slider() { return new GUIObject(GUITYPE_SLIDER); }
