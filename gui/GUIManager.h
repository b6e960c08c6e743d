#pragma once
// The owner of every widget: type registry, layer slot tables, spawning, deferred deletion,
// per-frame update, layer drawing and touch input.
//
// There is one, created and owned by the engine, which installs itself as the event handler.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Mth.h"
#include "gui/GUIObject.h"

struct GUIEventRecord {
    void* m_Context;
    GUIObject* m_Widget;
    int32_t m_EventType;
};

using GUIEventHandler = void (*)(GUIEventRecord* record);
using GUICreateFunction = GUIObject* (*)();

struct GUITypeDefinition {
    int32_t m_TypeId = -1;  // -1 = empty
    char m_ClassName[68] = {};
    GUICreateFunction m_Create = nullptr;
};

struct GUITouchRecord {
    uint8_t m_Began = 0;
    uint8_t m_Moved = 0;
    uint8_t m_Ended = 0;
    MthVector2 m_Position = {0.0f, 0.0f};
    MthVector2 m_Previous = {0.0f, 0.0f};
};

class GUIManager {
public:
    static constexpr int MAX_TYPES = 32;
    static constexpr int MAX_TOUCHES = 8;

    GUIManager() = default;
    virtual ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // Allocates layers x slots from the engine configuration; nothing when the layer count is 0 or less.
    virtual void Init();
    virtual void Update(float dt);
    virtual void Draw();
    // Draws the widget in that slot when it is live; empty slots draw nothing.
    virtual void DrawObject(int32_t slot, int32_t layer);
    virtual void TouchBegan(int32_t index, const MthVector2& position);
    virtual void TouchMoved(int32_t index, const MthVector2& from, const MthVector2& to);
    virtual void TouchEnded(int32_t index, const MthVector2& position);

    void SetEventHandler(GUIEventHandler handler, void* context) {
        m_EventHandler = handler;
        m_HandlerContext = context;
    }
    // Appends a definition; ignored once 32 are registered.
    void RegisterObjectType(int32_t typeId, const char* className, GUICreateFunction create);
    int32_t GetTypeCount() const { return m_TypeCount; }
    const GUITypeDefinition* FindType(int32_t typeId) const;

    // Creates a registered type in the first free slot of the layer; null (logged) for an
    // unregistered type, a bad layer or a full layer.
    GUIObject* SpawnObject(int32_t typeId, int32_t layer);
    int32_t FindFreeSlot(int32_t layer) const;
    // Marks for deletion at the next update.
    void DestroyObject(GUIObject* object);
    void DestroyAllObjects();
    void MoveObjectToLayer(GUIObject* object, int32_t layer);
    int32_t GetObjectLayer(GUIObject* object) const;
    int32_t GetHighestSlot(int32_t layer) const;
    GUIObject* GetObject(int32_t slot, int32_t layer) const;
    void AddEventIgnore(GUIObject* object, int32_t eventType);
    float GetUIScale() const { return m_UIScale; }
    void SetUIScale(float scale) { m_UIScale = scale; }
    int32_t GetLayerCount() const { return m_LayerCount; }
    int32_t GetSlotsPerLayer() const { return m_SlotsPerLayer; }

    // Delivers an event to the handler (the engine), unless an ignore entry swallows it.
    void RaiseEvent(GUIObject* widget, int32_t eventType);

    const GUITouchRecord& GetTouchRecord(int32_t index) const { return m_Touches[index & 7]; }

    // Hit geometry (vertices are (x, y) float pairs, `floatCount` floats in all).
    // True when segment a-b crosses segment c-d, ends included; parallel segments never do.
    // The crossing point is written to the outputs that are given.
    static bool SegmentsIntersect(float* outX, float* outY, const MthVector2& a, const MthVector2& b,
                                  const MthVector2& c, const MthVector2& d);
    // Even-odd test; false for fewer than 2 floats or an odd count.
    static bool PointInPolygon(const MthVector2& point, const float* vertices, int floatCount);
    // True inside any triangle of the strip (0 1 2), (1 2 3) ...; false below 6 floats.
    static bool PointInTriangleList(const MthVector2& point, const float* vertices, int floatCount);

private:
    // Layer and slot in range for these.
    size_t SlotIndex(int32_t layer, int32_t slot) const;
    void PlaceObject(GUIObject* object, int32_t layer, int32_t slot);
    // Empties the slot and lowers the layer's highest slot past empty ones.
    void ClearSlot(int32_t layer, int32_t slot);
    void DeleteObjectAt(int32_t layer, int32_t slot);

    GUIEventHandler m_EventHandler = nullptr;
    void* m_HandlerContext = nullptr;
    std::vector<GUIObject*> m_Slots;  // layer-major: layer * slots per layer + slot
    std::vector<int32_t> m_HighestSlot;
    int32_t m_LayerCount = 0;
    int32_t m_SlotsPerLayer = 0;
    GUITypeDefinition m_Types[MAX_TYPES];
    int32_t m_TypeCount = 0;
    uint8_t m_DeletionsPending = 0;
    GUITouchRecord m_Touches[MAX_TOUCHES];
    struct EventIgnore {
        GUIObject* m_Object = nullptr;
        int32_t m_EventType = 0;
    } m_Ignores[8];
    float m_UIScale = 1.0f;
};
