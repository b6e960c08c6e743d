#include "gui/GUIManager.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

GUIManager::~GUIManager() {
    for (GUIObject*& object : m_Slots) {
        delete object;
        object = nullptr;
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
    m_UIScale = config.m_UIScale;
}

void GUIManager::Update(float dt) {
    (void)dt;
    if (m_DeletionsPending) {
        m_DeletionsPending = 0;
        for (int32_t layer = 0; layer < m_LayerCount; ++layer)
            for (int32_t slot = 0; slot <= m_HighestSlot[static_cast<size_t>(layer)]; ++slot) {
                GUIObject* object = GetObject(slot, layer);
                if (object != nullptr && object->IsDestroyed())
                    DeleteObjectAt(layer, slot);
            }
    }
    for (GUITouchRecord& touch : m_Touches) {
        touch.m_Began = 0;
        touch.m_Moved = 0;
        touch.m_Ended = 0;
    }
}

void GUIManager::Draw() {
    for (int32_t layer = 0; layer < m_LayerCount; ++layer)
        for (int32_t slot = 0; slot <= GetHighestSlot(layer); ++slot)
            DrawObject(slot, layer);
}

void GUIManager::DrawObject(int32_t slot, int32_t layer) {
    GUIObject* object = GetObject(slot, layer);
    if (object != nullptr && !object->IsDestroyed())
        object->Draw();
}

void GUIManager::TouchBegan(int32_t index, const MthVector2& position) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Began = 1;
    touch.m_Previous = position;
    touch.m_Position = position;
}

void GUIManager::TouchMoved(int32_t index, const MthVector2& from, const MthVector2& to) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Moved = 1;
    touch.m_Previous = from;
    touch.m_Position = to;
}

void GUIManager::TouchEnded(int32_t index, const MthVector2& position) {
    if (index < 0 || index >= MAX_TOUCHES)
        return;
    GUITouchRecord& touch = m_Touches[index];
    touch.m_Ended = 1;
    touch.m_Position = position;
}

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
    const GUITypeDefinition* def = FindType(typeId);
    if (def == nullptr || def->m_Create == nullptr) {
        engine_log("GUIManager: Unregistered object type %d", typeId);
        return nullptr;
    }
    if (layer < 0 || layer >= m_LayerCount) {
        engine_log("GUIManager: Bad layer %d", layer);
        return nullptr;
    }
    int32_t slot = FindFreeSlot(layer);
    if (slot < 0) {
        engine_log("GUIManager: Layer %d is full", layer);
        return nullptr;
    }
    GUIObject* object = def->m_Create();
    if (object == nullptr)
        return nullptr;
    PlaceObject(object, layer, slot);
    object->SetObjectType(GAMEOBJECT_TYPE_GUI);
    return object;
}

int32_t GUIManager::FindFreeSlot(int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount)
        return -1;
    for (int32_t slot = 0; slot < m_SlotsPerLayer; ++slot)
        if (GetObject(slot, layer) == nullptr)
            return slot;
    return -1;
}

void GUIManager::DestroyObject(GUIObject* object) {
    if (object == nullptr)
        return;
    object->MarkDestroyed();
    m_DeletionsPending = 1;
}

void GUIManager::DestroyAllObjects() {
    for (GUIObject* object : m_Slots)
        if (object != nullptr)
            object->MarkDestroyed();
}

void GUIManager::MoveObjectToLayer(GUIObject* object, int32_t layer) {
    if (object == nullptr || layer < 0 || layer >= m_LayerCount)
        return;
    int32_t oldLayer = GetObjectLayer(object);
    if (oldLayer < 0 || oldLayer == layer)
        return;
    int32_t slot = FindFreeSlot(layer);
    if (slot < 0)
        return;
    ClearSlot(oldLayer, object->GetSlot());
    PlaceObject(object, layer, slot);
}

int32_t GUIManager::GetObjectLayer(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    int32_t layer = object->GetLayer();
    int32_t slot = object->GetSlot();
    if (layer >= 0 && layer < m_LayerCount && slot >= 0 && slot < m_SlotsPerLayer && GetObject(slot, layer) == object)
        return layer;
    for (int32_t l = 0; l < m_LayerCount; ++l)
        for (int32_t s = 0; s <= m_HighestSlot[static_cast<size_t>(l)]; ++s)
            if (GetObject(s, l) == object)
                return l;
    return -1;
}

int32_t GUIManager::GetHighestSlot(int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount)
        return -1;
    return m_HighestSlot[static_cast<size_t>(layer)];
}

GUIObject* GUIManager::GetObject(int32_t slot, int32_t layer) const {
    if (layer < 0 || layer >= m_LayerCount || slot < 0 || slot >= m_SlotsPerLayer)
        return nullptr;
    return m_Slots[SlotIndex(layer, slot)];
}

void GUIManager::AddEventIgnore(GUIObject* object, int32_t eventType) {
    for (EventIgnore& ignore : m_Ignores) {
        if (ignore.m_Object == nullptr) {
            ignore.m_Object = object;
            ignore.m_EventType = eventType;
            return;
        }
    }
}

void GUIManager::RaiseEvent(GUIObject* widget, int32_t eventType) {
    for (EventIgnore& ignore : m_Ignores) {
        if (ignore.m_Object != nullptr && ignore.m_Object == widget && ignore.m_EventType == eventType) {
            ignore = EventIgnore{};
            return;
        }
    }
    if (m_EventHandler == nullptr)
        return;
    GUIEventRecord record{m_HandlerContext, widget, eventType};
    m_EventHandler(&record);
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

void GUIManager::DeleteObjectAt(int32_t layer, int32_t slot) {
    delete m_Slots[SlotIndex(layer, slot)];
    ClearSlot(layer, slot);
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
