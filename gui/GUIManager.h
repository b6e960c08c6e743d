#pragma once

// The owner of every widget: the type registry, the layer-by-slot tables, spawning and
// deferred deletion, the per-frame update (touch passes, draw bounds, update, layout), the
// layer drawing, the focus, the dragged view, the scissor stack, the scales and the key queue.
//
// There is one, created and owned by the engine, which registers types 0 to 10 and installs
// itself as the event handler. Widgets live in the slots until deleted at the start of the
// update after their DestroyObject; the passes walk slots 0..highest of each layer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Mth.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"

class DataTexture;
class GUIGameContent;
class GUIView;
class TiXmlDocument;
class TiXmlElement;

using GUIEventHandler = void (*)(GUIEventRecord* record);
using GUICreateFunction = GUIObject* (*)();

struct GUITypeDefinition {
    int32_t m_TypeId = -1;  // -1 = empty
    char m_ClassName[68] = {};
    GUICreateFunction m_Create = nullptr;
};

// One draw of the cover pass: a widget's whole draw (part -1), one part of a frame, or (part
// -2) the opaque rectangles of a frame whose parts follow it; its rectangles cut to its scissor.
struct GUICoverItem {
    GUIObject* m_Widget = nullptr;
    int32_t m_Part = -1;
    GUIScreenRect m_Drawn;
    GUIScreenRect m_Opaque[2];  // empty when none
};

class GUIManager {
public:
    static constexpr int MAX_TYPES = GUITYPE_COUNT;
    static constexpr int MAX_TOUCHES = GUIObject::TOUCH_COUNT;
    static constexpr int MAX_KEY_EVENTS = 16;
    static constexpr int SCISSOR_DEPTH = 32;
    static constexpr int MAX_EVENT_IGNORES = 8;
    static constexpr int FRAME_TIME_HISTORY = 60;

    static constexpr int MAX_XML_DEPTH = 32;         // nesting of `children` and template copies
    static constexpr int MAX_EXPRESSION_PART = 127;  // characters of one part of a layout expression

    // Empties the registry, the focus, the dragged view, the scissor state and the queues.
    GUIManager();
    // Deletes the widgets still in their slots (the engine has marked them all destroyed).
    virtual ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // Allocates layers x slots from the engine configuration; nothing when the layer count is 0 or less.
    virtual void Init();
    // Deletion, pointer, hover, press, move/release/keys, draw bounds, update, layout, then the
    // frame's input is cleared. Widgets are updated with dt averaged over the last 60 calls.
    virtual void Update(float dt);
    // Every layer in ascending order, leaving out what the cover pass finds drawn over.
    virtual void Draw();
    // The cover pass, run by Draw before it draws: walks the widgets in drawing order and
    // marks each one whose own draw lies wholly under opaque widgets drawn after it (not
    // drawn), or under them but for one rectangle (drawn cut to it). Only widgets that know
    // their drawn and opaque rectangles take part. The findings hold for this pass only.
    void FindCoveredWidgets();
    // Nonzero while Draw is drawing: the pass the widgets' findings must carry.
    uint32_t GetDrawPass() const { return m_DrawPass; }
    // Off: everything is drawn (the pass finds nothing). On by default.
    void SetLeaveOutCovered(bool on) { m_LeaveOutCovered = on; }
    bool GetLeaveOutCovered() const { return m_LeaveOutCovered; }
    // Of the last pass: own draws left out, and draws cut to their uncovered part.
    int32_t GetCoveredDraws() const { return m_CoveredDraws; }
    int32_t GetCutDraws() const { return m_CutDraws; }
    // Frames drawn without some of their parts.
    int32_t GetCoveredParts() const { return m_CoveredParts; }
    // Frame parts drawn around the hole a cover over their middle makes.
    int32_t GetHoleCuts() const { return m_HoleCuts; }
    // Passes that found every widget's rectangles as the pass before them did, and so kept its
    // findings in place of working them out again.
    uint32_t GetKeptCoverPasses() const { return m_KeptCoverPasses; }
    // A live top-level widget in draw bounds with CanDraw: its scissor, itself, its children.
    virtual void DrawObject(int32_t slot, int32_t layer);
    // Records of touch slots 0..7 (other indices are not recorded): the flag bit, the position
    // (a began touch also its start), and the highest touch with input this frame.
    virtual void TouchBegan(int32_t index, const MthVector2& position);
    virtual void TouchMoved(int32_t index, const MthVector2& from, const MthVector2& to);
    virtual void TouchEnded(int32_t index, const MthVector2& position);
    // Queue a key event of kind 2 (or 4); ignored when 16 are queued. The text is cut to 7
    // bytes, never inside a character.
    virtual void AddKeyEvent(int32_t value, const char* text);
    virtual void AddKeyEventKind4(int32_t value, const char* text);

    // What the game-content widgets draw through (not owned); null: they draw only their quads.
    void SetGameContent(GUIGameContent* content) { m_pGameContent = content; }
    GUIGameContent* GetGameContent() const { return m_pGameContent; }

    void SetEventHandler(GUIEventHandler handler, void* context) {
        m_EventHandler = handler;
        m_HandlerContext = context;
    }
    // Appends a definition; ignored once 32 are registered.
    void RegisterObjectType(int32_t typeId, const char* className, GUICreateFunction create);
    int32_t GetTypeCount() const { return m_TypeCount; }
    const GUITypeDefinition* FindType(int32_t typeId) const;

    // ---- Objects and slots -------------------------------------------------------------------------
    // Creates a registered type in the lowest free slot of the layer, stores the manager in it
    // and calls its Setup. Null (logged) for a bad layer, an unknown type, a full layer, or a
    // creation function answering another type.
    GUIObject* SpawnObject(int32_t typeId, int32_t layer);
    // The lowest free slot; -1 (logged) when the layer is full or out of range.
    int32_t FindFreeSlot(int32_t layer) const;
    // Marks the subtree destroyed and takes it apart; deleted at the next update.
    void DestroyObject(GUIObject* object);
    // Marks every object; the slots are freed at the update after the next DestroyObject.
    void DestroyAllObjects();
    // Deletes the object in the slot and lowers the layer's highest slot past empty ones.
    void DeleteObjectAt(int32_t layer, int32_t slot);
    // By searching every slot; (-1, -1) when absent.
    void FindObjectPosition(const GUIObject* object, int32_t* layer, int32_t* slot) const;
    // From the object's cached position, searching (logged) when that is missing or wrong;
    // -1 for a null or unknown object.
    int32_t GetObjectLayer(GUIObject* object) const;
    // Into the lowest free slot of the layer; nothing when absent, already there or full.
    void MoveObjectToLayer(GUIObject* object, int32_t layer);
    int32_t GetHighestSlot(int32_t layer) const;
    // The layer of the object's top-level ancestor.
    int32_t GetRootLayer(GUIObject* object) const;
    GUIObject* GetObject(int32_t slot, int32_t layer) const;
    int32_t GetLayerCount() const { return m_LayerCount; }
    int32_t GetSlotsPerLayer() const { return m_SlotsPerLayer; }
    // Drops every pointer the manager holds to a widget being deleted outside DestroyObject:
    // its slot, the focus, the dragged view and event ignores.
    void ForgetObject(GUIObject* object);
    // `RefreshLayout(now)` on every object in every slot.
    void RefreshAllLayouts(bool now);

    // ---- Focus and dragging ---------------------------------------------------------------------------
    // The old focus loses it (event 12), the new one gains it (event 11); the focused object
    // again changes nothing.
    void SetFocus(GUIObject* object);
    // Takes the focus mark off the object and, when it is the focus, empties the focus.
    void ClearFocus(GUIObject* object);
    GUIObject* GetFocus() const { return m_pFocus; }
    void SetDraggedView(GUIView* view) { m_pDraggedView = view; }
    GUIView* GetDraggedView() const { return m_pDraggedView; }
    // Empties the dragged view when it is that object.
    void ForgetDraggedView(const GUIObject* object);

    // ---- Scissor stack ---------------------------------------------------------------------------------
    // Saves the current state. A push beyond 32 levels is refused with a log line and counted,
    // and the pops that match refused pushes bring back the state of the deepest level, so
    // the levels below stay paired.
    void PushScissor();
    // Clipped to the current rectangle while scissoring is on.
    void SetScissorRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void PopScissor();
    int32_t GetScissorDepth() const { return m_ScissorDepth; }
    int32_t GetRefusedScissorPushes() const { return m_RefusedScissorPushes; }

    // ---- Scales ------------------------------------------------------------------------------------
    // From the device type and content scale: a phone c (4 for c = 3), a pad 2 c. A content
    // scale not yet known (0) counts as 1.
    float GetUIScale() const;
    // By the texture's file variant (see the table in docs/gui.md).
    float GetTextureScale(const DataTexture* texture) const;
    float GetTextScale() const { return m_TextScale; }
    void SetTextScale(float scale) { m_TextScale = scale; }
    // Distance at most 16 times the UI scale.
    bool IsWithinDragThreshold(const MthVector2& a, const MthVector2& b) const;

    // ---- Events and input ------------------------------------------------------------------------------
    // Delivers an event to the handler (the engine), unless an ignore entry for the widget
    // swallows it: one of its type, or any entry of the widget for a focus loss (12) or a
    // touch leave (22). The entry is used up.
    void SendEvent(GUIObject* widget, int32_t eventType);
    // The next event of that type from the object is swallowed; a null object is ignored, and
    // a ninth entry is refused with a log line.
    void AddEventIgnore(GUIObject* object, int32_t eventType);
    // An entry for the object with that type, or any entry of the object for 12 or 22.
    bool IsEventIgnored(const GUIObject* object, int32_t eventType) const;
    // Drops the object's entries (a deleted widget's would hold their slots for ever and
    // swallow the events of a widget made at its address).
    void ForgetEventIgnores(const GUIObject* object);
    const GUITouchRecord& GetTouchRecord(int32_t index) const { return m_Touches[index & 7]; }
    int32_t GetHighestTouch() const { return m_HighestTouch; }
    // The highest hit order a touch reached this frame; 0 for indices outside 0..7.
    int32_t GetTouchHitOrder(int32_t touch) const;
    void SetTouchHitOrder(int32_t touch, int32_t order);
    // The hover pass's next hit order of the touch, raising its top order.
    int32_t CountTouchHit(int32_t touch);
    int32_t GetKeyEventCount() const { return m_KeyEventCount; }
    const GUIKeyEvent& GetKeyEvent(int32_t index) const { return m_KeyEvents[index & (MAX_KEY_EVENTS - 1)]; }
    // The dt the widgets were last updated with.
    float GetAverageFrameTime() const { return m_AverageFrameTime; }

    // ---- Hit queries -------------------------------------------------------------------------------
    // The widget drawn last at the point (top-level widgets in drawing order, each with its
    // subtree, CheckParentCollision honoured); null when none.
    GUIObject* FindObjectAt(const MthVector2& point);
    // At the pointer: the widget with a tool tip (drawn and collidable, or with special hover)
    // whose bounds hold it, on the highest root layer; later in layer and slot order on ties.
    GUIObject* FindToolTipObjectAt();
    // At the pointer: the content view (7) or multi view (6) on the highest root layer whose
    // bounds and clip bounds hold it; a multi view answers with its content view.
    GUIObject* FindScrollViewAt();
    // Visible enough (a frame button's frame too), not destroyed, a button or with a tool tip;
    // then drawn and collidable, or with special hover.
    bool IsInteractive(GUIObject* object);
    // The interactive widget whose bounds hold the point on the highest root layer not below
    // `minimumLayer` (later wins on ties); null when none.
    GUIObject* FindInteractiveObjectAt(const MthVector2& point, int32_t minimumLayer);

    // ---- XML loading ----------------------------------------------------------------------------------
    // Parses the text (up to `length` bytes, stopping at a NUL) and spawns its top-level
    // GUIObject elements; returns how many spawned. A malformed document logs a line and
    // spawns nothing. The document lives as long as the manager, since templates point into it.
    int32_t SpawnFromXMLText(const char* text, size_t length);
    // One widget from a GUIObject element (its template name remembered, its type, layer,
    // copied template, properties and children), under `parent` when given; null when it
    // does not spawn. Templates keep pointers into the element's document, which must outlive
    // the manager's use of them (documents loaded by SpawnFromXMLText do).
    GUIObject* SpawnFromXML(const TiXmlElement* element, GUIObject* parent);
    // The first element registered under a name stays.
    void AddTemplate(const char* name, const TiXmlElement* element);
    const TiXmlElement* FindTemplate(const char* name) const;
    // Loads the named template into the object (properties, then children) with LAST
    // recording off. A missing template logs `missingLine`; a template already being copied
    // (a copy of itself, directly or through its children) is refused with a log line.
    bool CopyTemplateInto(GUIObject* object, const char* name, const char* missingLine);
    void SetLastPosition(float x, float y);
    void SetLastSize(float width, float height);
    void SetRecordLast(bool on) { m_RecordLast = on ? 1 : 0; }
    bool GetRecordLast() const { return m_RecordLast != 0; }
    float GetLastX() const { return m_LastX; }
    float GetLastY() const { return m_LastY; }
    float GetLastW() const { return m_LastW; }
    float GetLastH() const { return m_LastH; }
    // The object being loaded, the top of the expression stack (OBJ: terms); null when none.
    GUIObject* GetExpressionObject() const { return m_ExpressionStack.empty() ? nullptr : m_ExpressionStack.back(); }
    void PushExpressionObject(GUIObject* object) { m_ExpressionStack.push_back(object); }
    void PopExpressionObject();
    // Nesting of children and template copies: Enter is false (logged) past MAX_XML_DEPTH.
    bool EnterXMLLevel();
    void LeaveXMLLevel();

    // A layout expression: parts split at "+" and added, each split at "-" (the first minus
    // the rest), each at "*" (multiplied), each at "/" (divided; a divisor not above 0 is
    // skipped with "GUIManager: Dividing by zero!"), then terms (numbers, SCALEF, SCREEN:,
    // LAST:, OBJ:, PARENT:, PREV:). No parentheses, no blanks; an empty text or part is 0, a
    // part over 127 characters is 0 with a log line.
    float Evaluate(const char* text);
    float EvaluateSum(const char* text);
    float EvaluateDifference(const char* text);
    float EvaluateProduct(const char* text);
    float EvaluateQuotient(const char* text);
    float EvaluateTerm(const char* text);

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
    struct EventIgnore {
        GUIObject* m_Object = nullptr;
        int32_t m_EventType = 0;
    };
    struct ScissorState {
        uint8_t m_On = 0;
        int32_t m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    };

    // Layer and slot in range for these.
    size_t SlotIndex(int32_t layer, int32_t slot) const;
    void PlaceObject(GUIObject* object, int32_t layer, int32_t slot);
    // Empties the slot and lowers the layer's highest slot past empty ones.
    void ClearSlot(int32_t layer, int32_t slot);
    // The object's slot from its cache, checked; a search (with `missing` or `wrong` logged,
    // each given the cached or found position) when the cache is missing or wrong.
    bool LocateObject(const GUIObject* object, int32_t* layer, int32_t* slot, const char* missing,
                      const char* wrong) const;
    void QueueKeyEvent(int32_t kind, int32_t value, const char* text);
    // Of the live widgets `accept` takes, the one on the highest root layer not below the
    // minimum, later in layer and slot order on ties.
    GUIObject* FindBestAt(const MthVector2& point, int32_t minimumLayer,
                          bool (*accept)(GUIManager*, GUIObject*, const MthVector2&));
    float AverageFrameTime(float dt);
    void RestoreScissor(const ScissorState& state);

    GUIEventHandler m_EventHandler = nullptr;
    void* m_HandlerContext = nullptr;
    GUIGameContent* m_pGameContent = nullptr;
    std::vector<GUIObject*> m_Slots;  // layer-major: layer * slots per layer + slot
    std::vector<int32_t> m_HighestSlot;
    int32_t m_LayerCount = 0;
    int32_t m_SlotsPerLayer = 0;
    GUITypeDefinition m_Types[MAX_TYPES];
    int32_t m_TypeCount = 0;
    uint8_t m_DeletionsPending = 0;
    float m_FrameTimes[FRAME_TIME_HISTORY] = {};
    int32_t m_FrameTimeNext = 0;
    int32_t m_FrameTimeCount = 0;
    float m_AverageFrameTime = 0.0f;
    GUITouchRecord m_Touches[MAX_TOUCHES];
    int32_t m_TouchHitCounters[MAX_TOUCHES] = {};
    int32_t m_HighestTouch = -1;
    int32_t m_TouchTopOrder[MAX_TOUCHES] = {};
    GUIKeyEvent m_KeyEvents[MAX_KEY_EVENTS];
    int32_t m_KeyEventCount = 0;
    GUIObject* m_pFocus = nullptr;
    uint8_t m_ScissorOn = 0;
    ScissorState m_ScissorStack[SCISSOR_DEPTH];
    int32_t m_ScissorDepth = 0;
    int32_t m_ScissorRect[4] = {};
    int32_t m_RefusedScissorPushes = 0;
    ScissorState m_ScissorAtOverflow;  // the state when the first refused push came
    GUIView* m_pDraggedView = nullptr;
    EventIgnore m_Ignores[MAX_EVENT_IGNORES];
    float m_TextScale = 1.0f;
    uint8_t m_RecordLast = 1;
    float m_LastX = 0.0f, m_LastY = 0.0f, m_LastW = 0.0f, m_LastH = 0.0f;
    std::map<std::string, const TiXmlElement*> m_Templates;
    std::vector<GUIObject*> m_ExpressionStack;
    std::vector<const TiXmlElement*> m_CopyingTemplates;  // templates being copied, outermost first
    int32_t m_XMLDepth = 0;
    std::vector<std::unique_ptr<TiXmlDocument>> m_Documents;  // what the templates point into
    uint32_t m_DrawPass = 0;                                  // nonzero while drawing
    uint32_t m_LastDrawPass = 0;                              // counts passes
    bool m_LeaveOutCovered = true;
    int32_t m_CoveredDraws = 0, m_CutDraws = 0, m_CoveredParts = 0, m_HoleCuts = 0;
    // The last pass's draws, and the pass whose findings the widgets hold for them (0: none):
    // while a pass finds the same draws, widget for widget, those findings are its own.
    std::vector<GUICoverItem> m_CoverItems, m_CoverItemsNow;
    uint32_t m_CoverItemsPass = 0;
    uint32_t m_KeptCoverPasses = 0;
};
