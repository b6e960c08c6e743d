#include "gui/GUIManager.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/GLUtils.h"
#include "engine/HelixEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "gui/GUIXML.h"

namespace {

constexpr int DEVICE_PAD = 2;

// The configuration's content scale; 0 means the screen's factor is not known yet.
float content_scale(const HelixEngineConfig& config) {
    return config.m_ContentScale > 0.0f ? config.m_ContentScale : 1.0f;
}

}  // namespace

GUIManager::GUIManager() {
    for (int32_t i = 0; i < MAX_TOUCHES; ++i)
        m_Touches[i].m_Index = i;
}

GUIManager::~GUIManager() {
    // A manager going away sends no more events, and its widgets leave quietly.
    m_EventHandler = nullptr;
    for (GUIObject* object : m_Slots)
        if (object != nullptr && !object->IsDestroyed())
            object->MarkDestroyed();
    for (GUIObject*& object : m_Slots) {
        GUIObject* doomed = object;
        object = nullptr;
        delete doomed;
    }
}

void GUIManager::Init() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    if (config.m_GUILayerCount <= 0 || config.m_GUISlotsPerLayer <= 0)
        return;
    m_LayerCount = config.m_GUILayerCount;
    m_SlotsPerLayer = config.m_GUISlotsPerLayer;
    m_Slots.assign(static_cast<size_t>(m_LayerCount) * static_cast<size_t>(m_SlotsPerLayer), nullptr);
    m_HighestSlot.assign(static_cast<size_t>(m_LayerCount), -1);
}

// ---- Frame ------------------------------------------------------------------------------------

float GUIManager::AverageFrameTime(float dt) {
    m_FrameTimes[m_FrameTimeNext] = dt;
    m_FrameTimeNext = (m_FrameTimeNext + 1) % FRAME_TIME_HISTORY;
    if (m_FrameTimeCount < FRAME_TIME_HISTORY)
        ++m_FrameTimeCount;
    float sum = 0.0f;
    for (int32_t i = 0; i < m_FrameTimeCount; ++i)
        sum += m_FrameTimes[i];
    return sum / static_cast<float>(m_FrameTimeCount);
}

void GUIManager::Update(float dt) {
    const float d = AverageFrameTime(dt);
    m_AverageFrameTime = d;

    // 1. Deferred deletion.
    if (m_DeletionsPending) {
        m_DeletionsPending = 0;
        for (int32_t layer = 0; layer < m_LayerCount; ++layer)
            for (int32_t slot = 0; slot <= m_HighestSlot[static_cast<size_t>(layer)]; ++slot) {
                GUIObject* object = GetObject(slot, layer);
                if (object != nullptr && object->IsDestroyed())
                    DeleteObjectAt(layer, slot);
            }
    }

    // 2. A pointer device stands in for touch 0 while no touch has input.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && engine->HasPointerDevice() && m_HighestTouch < 0) {
        m_Touches[0].m_Position = engine->GetPointerPosition();
        m_HighestTouch = 0;
    }

    // Passes skip what an earlier callback of the frame destroyed; slots are re-read each step.
    // 3. Hover: top-level objects in drawing order, each walking its children.
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object != nullptr && !object->IsDestroyed() && object->GetParent() == nullptr)
                object->ProcessTouchHover(m_Touches);
        }

    // 4. Press: every object, front to back.
    for (int32_t layer = m_LayerCount - 1; layer >= 0; --layer)
        for (int32_t slot = GetHighestSlot(layer); slot >= 0; --slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object != nullptr && !object->IsDestroyed())
                object->ProcessTouchPress(m_Touches);
        }

    // 5. Moves, releases and keys: every object, front to back.
    for (int32_t layer = m_LayerCount - 1; layer >= 0; --layer)
        for (int32_t slot = GetHighestSlot(layer); slot >= 0; --slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->IsDestroyed())
                continue;
            for (int32_t i = 0; i <= m_HighestTouch && i < MAX_TOUCHES && !object->IsDestroyed(); ++i) {
                const GUITouchRecord& record = m_Touches[i];
                if (!record.HasInput())
                    continue;
                object->ProcessTouchMoveRelease(record);
                if (object->IsDestroyed())
                    break;
                if (object->IsSwipePending()) {
                    object->CheckSwipe();
                    if (object->IsDestroyed())
                        break;
                }
                if (record.HasEnded() && object->m_TouchInside[i] > 0) {
                    object->m_TouchInside[i] = 0;
                    object->m_CapturedTouch = -1;
                    object->OnTouchLeave();
                }
            }
            for (int32_t k = 0; k < m_KeyEventCount && !object->IsDestroyed(); ++k)
                object->OnTextEvent(m_KeyEvents[k]);
        }

    // 6. Draw bounds: top-level objects against the screen, then their subtrees.
    MthVector2 screenMax;
    if (engine != nullptr) {
        screenMax.x = static_cast<float>(engine->GetConfig().m_ScreenWidth);
        screenMax.y = static_cast<float>(engine->GetConfig().m_ScreenHeight);
    }
    const MthVector2 screenMin{0.0f, 0.0f};
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->IsDestroyed() || object->GetParent() != nullptr)
                continue;
            object->ProcessDirtyFlags();
            object->SetInDrawBounds(object->TestDrawBounds(screenMin, screenMax));
            object->UpdateChildDrawBounds();
        }

    // 7. Update.
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->IsDestroyed() || object->GetParent() != nullptr)
                continue;
            if (object->Update(d) && !object->IsDestroyed())
                object->UpdateChildren(d);
        }

    // 8. Layout again, so what the update changed is drawn this frame.
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->IsDestroyed() || object->GetParent() != nullptr)
                continue;
            object->ProcessDirtyFlags();
            object->UpdateChildDrawBounds();
        }

    // 9. The frame's input is used up.
    for (int32_t i = 0; i < MAX_TOUCHES; ++i) {
        m_Touches[i].m_Flags = 0;
        m_TouchHitCounters[i] = 0;
        m_TouchTopOrder[i] = 0;
    }
    m_HighestTouch = -1;
    m_KeyEventCount = 0;
}

void GUIManager::Draw() {
    FindCoveredWidgets();
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot)
            DrawObject(slot, layer);
    gl_utils_batch_flush();
    m_DrawPass = 0;
}

void GUIManager::DrawObject(int32_t slot, int32_t layer) {
    if (slot > GetHighestSlot(layer))
        return;
    GUIObject* object = GetObject(slot, layer);
    if (object == nullptr || object->GetParent() != nullptr || object->IsDestroyed() || !object->IsInDrawBounds() ||
        !object->GetCanDraw())
        return;
    object->PushScissor();
    object->RenderUncovered();
    object->RenderChildren();
    object->PopScissor();
}

// ---- Input ------------------------------------------------------------------------------------

void GUIManager::TouchBegan(int32_t index, const MthVector2& position) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Index = index;
    touch.m_Flags |= GUI_TOUCH_BEGAN;
    touch.m_Previous = position;
    touch.m_Position = position;
    touch.m_Start = position;
    if (index > m_HighestTouch)
        m_HighestTouch = index;
}

void GUIManager::TouchMoved(int32_t index, const MthVector2& from, const MthVector2& to) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Index = index;
    touch.m_Flags |= GUI_TOUCH_MOVED;
    touch.m_Previous = from;
    touch.m_Position = to;
    if (index > m_HighestTouch)
        m_HighestTouch = index;
}

void GUIManager::TouchEnded(int32_t index, const MthVector2& position) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Index = index;
    touch.m_Flags |= GUI_TOUCH_ENDED;
    touch.m_Position = position;
    if (index > m_HighestTouch)
        m_HighestTouch = index;
}

int32_t GUIManager::GetTouchHitOrder(int32_t touch) const {
    return touch >= 0 && touch < MAX_TOUCHES ? m_TouchTopOrder[touch] : 0;
}

void GUIManager::SetTouchHitOrder(int32_t touch, int32_t order) {
    if (touch >= 0 && touch < MAX_TOUCHES)
        m_TouchTopOrder[touch] = order;
}

int32_t GUIManager::CountTouchHit(int32_t touch) {
    if (touch < 0 || touch >= MAX_TOUCHES)
        return 0;
    const int32_t n = ++m_TouchHitCounters[touch];
    if (n > m_TouchTopOrder[touch])
        m_TouchTopOrder[touch] = n;
    return n;
}

void GUIManager::QueueKeyEvent(int32_t kind, int32_t value, const char* text) {
    if (m_KeyEventCount >= MAX_KEY_EVENTS)
        return;
    GUIKeyEvent& event = m_KeyEvents[m_KeyEventCount++];
    event = GUIKeyEvent{};
    event.m_Kind = kind;
    event.m_Value = value;
    if (text == nullptr)
        return;
    size_t length = strnlen(text, GUIKeyEvent::TEXT_BYTES + 1);
    if (length > GUIKeyEvent::TEXT_BYTES) {
        // Cut before the character the limit falls in: a continuation byte never starts the cut.
        length = GUIKeyEvent::TEXT_BYTES;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    memcpy(event.m_Text, text, length);
    event.m_Text[length] = '\0';
}

void GUIManager::AddKeyEvent(int32_t value, const char* text) { QueueKeyEvent(2, value, text); }

void GUIManager::AddKeyEventKind4(int32_t value, const char* text) { QueueKeyEvent(4, value, text); }

// ---- Registry and spawning ---------------------------------------------------------------------

void GUIManager::RegisterObjectType(int32_t typeId, const char* className, GUICreateFunction create) {
    if (m_TypeCount >= MAX_TYPES)
        return;
    GUITypeDefinition& def = m_Types[m_TypeCount++];
    def.m_TypeId = typeId;
    snprintf(def.m_ClassName, sizeof def.m_ClassName, "%s", className != nullptr ? className : "");
    def.m_Create = create;
}

const GUITypeDefinition* GUIManager::FindType(int32_t typeId) const {
    for (int32_t i = 0; i < m_TypeCount; ++i)
        if (m_Types[i].m_TypeId == typeId)
            return &m_Types[i];
    return nullptr;
}

GUIObject* GUIManager::SpawnObject(int32_t typeId, int32_t layer) {
    if (layer < 0 || layer >= m_LayerCount) {
        engine_log("GUIManager: Spawning object with an invalid layer! -%d", layer);
        return nullptr;
    }
    const GUITypeDefinition* def = FindType(typeId);
    if (def == nullptr) {
        engine_log("GUIManager: Cannot find GUIObjectDefinition for %d !", typeId);
        return nullptr;
    }
    if (def->m_Create == nullptr) {
        engine_log("GUIManager: No GUIObject creation function to spawn! -%d", typeId);
        return nullptr;
    }
    const int32_t slot = FindFreeSlot(layer);
    if (slot < 0)
        return nullptr;
    GUIObject* object = def->m_Create();
    if (object == nullptr)
        return nullptr;
    if (object->GetTypeId() != typeId) {
        // Never placed: it goes as a destroyed object, without the stray-deletion line.
        object->MarkDestroyed();
        delete object;
        engine_log("GUIObject: Spawned UI node has wrong type %d!", typeId);
        return nullptr;
    }
    PlaceObject(object, layer, slot);
    object->m_pManager = this;
    object->Setup(slot, layer);
    return object;
}

int32_t GUIManager::FindFreeSlot(int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount) {
        engine_log("GUIManager: Layer out of range. Layer %d max is %d", layer, m_LayerCount);
        return -1;
    }
    for (int32_t slot = 0; slot < m_SlotsPerLayer; ++slot)
        if (GetObject(slot, layer) == nullptr)
            return slot;
    engine_log("GUIManager: No more free object slots on layer %d max is %d", layer, m_SlotsPerLayer);
    return -1;
}

bool GUIManager::LocateObject(const GUIObject* object, int32_t* layer, int32_t* slot, const char* missing,
                              const char* wrong) const {
    const int32_t cachedLayer = object->GetLayer(), cachedSlot = object->GetSlot();
    if (cachedLayer < 0 || cachedSlot < 0) {
        FindObjectPosition(object, layer, slot);
        engine_log(missing, *layer, *slot);
    } else if (GetObject(cachedSlot, cachedLayer) != object) {
        FindObjectPosition(object, layer, slot);
        engine_log(wrong, cachedLayer, cachedSlot);
    } else {
        *layer = cachedLayer;
        *slot = cachedSlot;
    }
    return *layer >= 0 && *slot >= 0;
}

void GUIManager::DestroyObject(GUIObject* object) {
    if (object == nullptr || object->IsDestroyed())
        return;
    int32_t layer = -1, slot = -1;
    if (!LocateObject(object, &layer, &slot, "GUIManager: No cached position %d,%d for this object.",
                      "GUIManager: Cached position  %d,%d for this object is wrong.")) {
        engine_log("GUIManager: Could not destroy %d,%d object in list!", object->GetLayer(), object->GetSlot());
        return;
    }
    object->MarkDestroyed();
    m_DeletionsPending = 1;
}

void GUIManager::DestroyAllObjects() {
    for (GUIObject* object : m_Slots)
        if (object != nullptr)
            object->MarkDestroyed();
}

void GUIManager::DeleteObjectAt(int32_t layer, int32_t slot) {
    if (layer < 0 || layer >= m_LayerCount || slot < 0 || slot >= m_SlotsPerLayer)
        return;
    GUIObject* object = m_Slots[SlotIndex(layer, slot)];
    ClearSlot(layer, slot);
    delete object;
}

void GUIManager::FindObjectPosition(const GUIObject* object, int32_t* layer, int32_t* slot) const {
    *layer = -1;
    *slot = -1;
    if (object == nullptr)
        return;
    for (int32_t l = 0; l < m_LayerCount; ++l)
        for (int32_t s = 0; s <= m_HighestSlot[static_cast<size_t>(l)]; ++s)
            if (GetObject(s, l) == object) {
                *layer = l;
                *slot = s;
                return;
            }
}

int32_t GUIManager::GetObjectLayer(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    int32_t layer = -1, slot = -1;
    LocateObject(object, &layer, &slot, "GUIManager: No cached position for this object",
                 "GUIManager: Cached position for this object is wrong");
    return layer;
}

void GUIManager::MoveObjectToLayer(GUIObject* object, int32_t layer) {
    if (object == nullptr)
        return;
    int32_t oldLayer = -1, oldSlot = -1;
    if (!LocateObject(object, &oldLayer, &oldSlot, "GUIManager: No cached position for this object",
                      "GUIManager: Cached position for this object is wrong") ||
        oldLayer == layer)
        return;
    const int32_t slot = FindFreeSlot(layer);
    if (slot < 0)
        return;
    ClearSlot(oldLayer, oldSlot);
    PlaceObject(object, layer, slot);
}

int32_t GUIManager::GetHighestSlot(int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount)
        return -1;
    return m_HighestSlot[static_cast<size_t>(layer)];
}

int32_t GUIManager::GetRootLayer(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    GUIObject* root = object;
    while (root->GetParent() != nullptr)
        root = root->GetParent();
    return GetObjectLayer(root);
}

GUIObject* GUIManager::GetObject(int32_t slot, int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount || slot < 0 || slot >= m_SlotsPerLayer)
        return nullptr;
    return m_Slots[SlotIndex(layer, slot)];
}

void GUIManager::ForgetObject(GUIObject* object) {
    if (object == nullptr)
        return;
    int32_t layer = -1, slot = -1;
    if (GetObject(object->GetSlot(), object->GetLayer()) == object) {
        layer = object->GetLayer();
        slot = object->GetSlot();
    } else {
        FindObjectPosition(object, &layer, &slot);
    }
    if (layer >= 0)
        ClearSlot(layer, slot);
    ForgetEventIgnores(object);
    ForgetDraggedView(object);
    if (m_pFocus == object)
        m_pFocus = nullptr;
}

void GUIManager::RefreshAllLayouts(bool now) {
    for (GUIObject* object : m_Slots)
        if (object != nullptr)
            object->RefreshLayout(now);
}

size_t GUIManager::SlotIndex(int32_t layer, int32_t slot) const {
    return static_cast<size_t>(layer) * static_cast<size_t>(m_SlotsPerLayer) + static_cast<size_t>(slot);
}

void GUIManager::PlaceObject(GUIObject* object, int32_t layer, int32_t slot) {
    m_Slots[SlotIndex(layer, slot)] = object;
    int32_t& highest = m_HighestSlot[static_cast<size_t>(layer)];
    if (slot > highest)
        highest = slot;
    object->SetLayerSlot(slot, layer);
}

void GUIManager::ClearSlot(int32_t layer, int32_t slot) {
    m_Slots[SlotIndex(layer, slot)] = nullptr;
    int32_t& highest = m_HighestSlot[static_cast<size_t>(layer)];
    while (highest >= 0 && GetObject(highest, layer) == nullptr)
        --highest;
}

// ---- Focus and dragging ---------------------------------------------------------------------

void GUIManager::SetFocus(GUIObject* object) {
    if (object != nullptr && object == m_pFocus && object->m_Focused)
        return;
    if (GUIObject* old = m_pFocus) {
        if (old->m_Focused) {
            old->m_Focused = 0;
            old->OnFocusLost();
            // The handler may have moved the focus on; that choice stands.
            if (m_pFocus == old)
                m_pFocus = nullptr;
        } else {
            m_pFocus = nullptr;
        }
    }
    if (object == nullptr)
        return;
    m_pFocus = object;
    if (!object->m_Focused) {
        object->m_Focused = 1;
        object->OnFocusGained();
    }
}

void GUIManager::ClearFocus(GUIObject* object) {
    if (object == nullptr)
        return;
    if (object->m_Focused) {
        object->m_Focused = 0;
        object->OnFocusLost();
    }
    if (m_pFocus == object)
        m_pFocus = nullptr;
}

void GUIManager::ForgetDraggedView(const GUIObject* object) {
    if (object != nullptr && static_cast<const GUIObject*>(m_pDraggedView) == object)
        m_pDraggedView = nullptr;
}

// ---- Scissor stack --------------------------------------------------------------------------

void GUIManager::PushScissor() {
    if (m_ScissorDepth >= SCISSOR_DEPTH) {
        engine_log("GUIManager: Scissoring stack fully used!");
        if (m_RefusedScissorPushes == 0) {
            m_ScissorAtOverflow.m_On = m_ScissorOn;
            m_ScissorAtOverflow.m_X = m_ScissorRect[0];
            m_ScissorAtOverflow.m_Y = m_ScissorRect[1];
            m_ScissorAtOverflow.m_Width = m_ScissorRect[2];
            m_ScissorAtOverflow.m_Height = m_ScissorRect[3];
        }
        ++m_RefusedScissorPushes;
        return;
    }
    ScissorState& saved = m_ScissorStack[m_ScissorDepth++];
    saved = ScissorState{};
    saved.m_On = m_ScissorOn;
    if (m_ScissorOn) {
        saved.m_X = m_ScissorRect[0];
        saved.m_Y = m_ScissorRect[1];
        saved.m_Width = m_ScissorRect[2];
        saved.m_Height = m_ScissorRect[3];
    }
}

void GUIManager::SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    int32_t x0 = x, y0 = y, x1 = x + width, y1 = y + height;
    if (m_ScissorOn) {
        const int32_t cx0 = m_ScissorRect[0], cy0 = m_ScissorRect[1];
        const int32_t cx1 = cx0 + m_ScissorRect[2], cy1 = cy0 + m_ScissorRect[3];
        auto clamp = [](int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); };
        x0 = clamp(x0, cx0, cx1);
        y0 = clamp(y0, cy0, cy1);
        x1 = clamp(x1, cx0, cx1);
        y1 = clamp(y1, cy0, cy1);
    }
    const int32_t w = x1 > x0 ? x1 - x0 : 0, h = y1 > y0 ? y1 - y0 : 0;
    m_ScissorOn = 1;
    m_ScissorRect[0] = x0;
    m_ScissorRect[1] = y0;
    m_ScissorRect[2] = w;
    m_ScissorRect[3] = h;
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->SetScissorRect(x0, y0, w, h);
}

void GUIManager::RestoreScissor(const ScissorState& state) {
    HelixEngine* engine = HelixEngine::GetInstance();
    m_ScissorOn = state.m_On;
    m_ScissorRect[0] = state.m_X;
    m_ScissorRect[1] = state.m_Y;
    m_ScissorRect[2] = state.m_Width;
    m_ScissorRect[3] = state.m_Height;
    if (engine == nullptr)
        return;
    if (state.m_On)
        engine->SetScissorRect(state.m_X, state.m_Y, state.m_Width, state.m_Height);
    else
        engine->ClearScissorRect();
}

void GUIManager::PopScissor() {
    if (m_RefusedScissorPushes > 0) {
        // The pop of a refused level: back to the deepest saved level's own rectangle.
        --m_RefusedScissorPushes;
        RestoreScissor(m_ScissorAtOverflow);
        return;
    }
    if (m_ScissorDepth <= 0) {
        engine_log("GUIManager: Scissoring stack underflow!");
        return;
    }
    RestoreScissor(m_ScissorStack[--m_ScissorDepth]);
}

// ---- Scales -----------------------------------------------------------------------------------

float GUIManager::GetUIScale() const {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 1.0f;
    const HelixEngineConfig& config = engine->GetConfig();
    const float c = content_scale(config);
    if (config.m_DeviceType == DEVICE_PAD)
        return 2.0f * c;
    return c == 3.0f ? 4.0f : c;
}

float GUIManager::GetTextureScale(const DataTexture* texture) const {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || texture == nullptr)
        return 1.0f;
    const HelixEngineConfig& config = engine->GetConfig();
    const float c = content_scale(config);
    const uint32_t variant = texture->GetVariant();
    if (config.m_DeviceType == DEVICE_PAD)
        return c == 1.0f || variant == 3 ? 1.0f : c;
    if (c != 3.0f || variant == 3 || variant == 4)
        return 1.0f;
    return variant == 1 ? 2.0f : c;
}

bool GUIManager::IsWithinDragThreshold(const MthVector2& a, const MthVector2& b) const {
    return MthVector2_Distance(a, b) <= 16.0f * GetUIScale();
}

// ---- Events -----------------------------------------------------------------------------------

void GUIManager::AddEventIgnore(GUIObject* object, int32_t eventType) {
    if (object == nullptr)
        return;
    for (EventIgnore& ignore : m_Ignores) {
        if (ignore.m_Object == nullptr) {
            ignore.m_Object = object;
            ignore.m_EventType = eventType;
            return;
        }
    }
    engine_log("GUIManager: Too many Event ignores added");
}

void GUIManager::ForgetEventIgnores(const GUIObject* object) {
    for (EventIgnore& ignore : m_Ignores)
        if (ignore.m_Object == object)
            ignore = EventIgnore{};
}

bool GUIManager::IsEventIgnored(const GUIObject* object, int32_t eventType) const {
    if (object == nullptr)
        return false;
    for (const EventIgnore& ignore : m_Ignores)
        if (ignore.m_Object == object && (ignore.m_EventType == eventType || eventType == GUI_EVENT_FOCUS_LOST ||
                                          eventType == GUI_EVENT_TOUCH_LEAVE))
            return true;
    return false;
}

void GUIManager::SendEvent(GUIObject* widget, int32_t eventType) {
    if (widget != nullptr) {
        for (EventIgnore& ignore : m_Ignores) {
            if (ignore.m_Object == widget && (ignore.m_EventType == eventType || eventType == GUI_EVENT_FOCUS_LOST ||
                                              eventType == GUI_EVENT_TOUCH_LEAVE)) {
                ignore = EventIgnore{};
                return;
            }
        }
    }
    if (m_EventHandler == nullptr)
        return;
    GUIEventRecord record{m_HandlerContext, widget, eventType};
    m_EventHandler(&record);
}

// ---- Hit queries ------------------------------------------------------------------------------

GUIObject* GUIManager::FindObjectAt(const MthVector2& point) {
    GUIObject* result = nullptr;
    bool hitMark = false;
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object != nullptr && !object->IsDestroyed() && object->GetParent() == nullptr)
                object->FindTopmostAt(point, &result, &hitMark);
        }
    return result;
}

GUIObject* GUIManager::FindBestAt(const MthVector2& point, int32_t minimumLayer,
                                  bool (*accept)(GUIManager*, GUIObject*, const MthVector2&)) {
    GUIObject* best = nullptr;
    int32_t bestLayer = -1;
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot) {
            GUIObject* object = GetObject(slot, layer);
            if (object == nullptr || object->IsDestroyed() || !accept(this, object, point))
                continue;
            const int32_t rootLayer = GetRootLayer(object);
            if (rootLayer < minimumLayer || rootLayer < bestLayer)
                continue;
            best = object;
            bestLayer = rootLayer;
        }
    return best;
}

GUIObject* GUIManager::FindToolTipObjectAt() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return nullptr;
    return FindBestAt(engine->GetPointerPosition(), 0, [](GUIManager*, GUIObject* object, const MthVector2& point) {
        return object->HasToolTip() && (object->IsDrawnAndVisible() || object->GetSpecialHover()) &&
               object->HitTestBounds(point) && object->InsideScissoringAncestors(point);
    });
}

GUIObject* GUIManager::FindScrollViewAt() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return nullptr;
    GUIObject* found =
        FindBestAt(engine->GetPointerPosition(), 0, [](GUIManager*, GUIObject* object, const MthVector2& point) {
            const int32_t type = object->GetTypeId();
            if ((type != GUITYPE_CONTENT_VIEW && type != GUITYPE_MULTI_VIEW) || !object->IsDrawnAndVisible() ||
                !object->HitTestBounds(point))
                return false;
            MthVector2 min{1.0f, 1.0f}, max{-1.0f, -1.0f};
            object->GetClipBounds(&min, &max);
            return GUIXML::PointInRect(point, min, max);
        });
    if (found == nullptr || found->GetTypeId() != GUITYPE_MULTI_VIEW)
        return found;
    // A multi view scrolls through its content view.
    return static_cast<GUIMultiView*>(found)->GetContentView();
}

bool GUIManager::IsInteractive(GUIObject* object) {
    if (object == nullptr || object->IsDestroyed() || object->GetMasterAlpha() < 0.001f)
        return false;
    const int32_t type = object->GetTypeId();
    const bool button = type == GUITYPE_BUTTON || type == GUITYPE_BUTTON_TEXT || type == GUITYPE_BUTTON_ICON ||
                        type == GUITYPE_BUTTON_BAR || type == GUITYPE_BUTTON_FRAME;
    // A frame button whose frame is invisible shows nothing to press.
    if (type == GUITYPE_BUTTON_FRAME) {
        const GUIFrameView* frame = static_cast<GUIButtonFrame*>(object)->GetFrame();
        if (frame != nullptr && frame->GetFrameColor()[3] < 0.001f)
            return false;
    }
    if (!object->HasToolTip() && !button)
        return false;
    return object->IsDrawnAndVisible() || object->GetSpecialHover();
}

GUIObject* GUIManager::FindInteractiveObjectAt(const MthVector2& point, int32_t minimumLayer) {
    return FindBestAt(point, minimumLayer, [](GUIManager* manager, GUIObject* object, const MthVector2& at) {
        return manager->IsInteractive(object) && object->HitTestBounds(at) && object->InsideScissoringAncestors(at);
    });
}

// ---- Hit geometry ----------------------------------------------------------------------------

bool GUIManager::SegmentsIntersect(float* outX, float* outY, const MthVector2& a, const MthVector2& b,
                                   const MthVector2& c, const MthVector2& d) {
    const float rx = b.x - a.x, ry = b.y - a.y;
    const float sx = d.x - c.x, sy = d.y - c.y;
    const float k = rx * sy - ry * sx;
    if (k == 0.0f)
        return false;
    const float t = (sx * (a.y - c.y) - sy * (a.x - c.x)) / k;
    const float u = (rx * (a.y - c.y) - ry * (a.x - c.x)) / k;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
        return false;
    if (outX != nullptr)
        *outX = a.x + t * rx;
    if (outY != nullptr)
        *outY = a.y + t * ry;
    return true;
}

bool GUIManager::PointInPolygon(const MthVector2& point, const float* vertices, int floatCount) {
    if (vertices == nullptr || floatCount < 2 || (floatCount & 1) != 0)
        return false;
    const int count = floatCount / 2;
    float minX = vertices[0];
    for (int i = 1; i < count; ++i)
        if (vertices[i * 2] < minX)
            minX = vertices[i * 2];
    const MthVector2 outside{minX - 100.0f, point.y};
    int crossings = 0;
    for (int j = 0; j < count; ++j) {
        const int next = j + 1 < count ? j + 1 : 0;
        const MthVector2 from{vertices[j * 2], vertices[j * 2 + 1]};
        const MthVector2 to{vertices[next * 2], vertices[next * 2 + 1]};
        if (SegmentsIntersect(nullptr, nullptr, outside, point, from, to))
            ++crossings;
    }
    return (crossings & 1) != 0;
}

bool GUIManager::PointInTriangleList(const MthVector2& point, const float* vertices, int floatCount) {
    if (vertices == nullptr || floatCount < 6)
        return false;
    const int count = floatCount / 2;
    for (int i = 0; i + 2 < count; ++i)
        if (PointInPolygon(point, &vertices[i * 2], 6))
            return true;
    return false;
}
