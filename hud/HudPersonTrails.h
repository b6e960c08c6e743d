#pragma once
// The person-trail overlay of the park view: one person's recorded events as markers where
// they happened (raised one step for each earlier event at the same place), textured beams
// from marker to marker, a ring at the person with a beam running to it, and a bubble with the
// text of the marker the player opens. Previous, next and last step through the markers and
// move the view. Owned by the park-view input object, which forwards its calls.
//
// Every index is a slot of the session's 100-slot trail ring. The trail takes `event count`
// slots from the start cursor in ring order and the slot after them is the head (the person),
// so a wrapped ring reads the same as a fresh one. Widgets and beams are made on first need
// and kept across trails; only Release destroys them.

#include <cstdint>

#include "hud/IExternalObject.h"

class GameObjectBeam;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIText;
class GUITrailView;
class GUIView;
struct GuestTrailDisplay;

struct TrailMarker {
    uint8_t m_Active = 0;
    GUIButtonIcon* m_Button = nullptr;
    GUITrailView* m_TrailView = nullptr;  // the button's child
    GUIButtonFrame* m_Bubble = nullptr;
    GUIText* m_Text = nullptr;         // the bubble's child
    GameObjectBeam* m_Beam = nullptr;  // the segment that ends at this marker
    int32_t m_X = 0, m_Y = 0, m_Z = 0;
    float m_ScreenX = 0.0f, m_RaisedY = 0.0f, m_ScreenY = 0.0f;
    int32_t m_Stack = 0;
    int32_t m_Type = -1;
    int32_t m_Parameter = -1;
    float m_BubbleOffset = 0.0f;
    int32_t m_IconKind = 0;
    uint8_t m_WithTrailView = 0;
    uint8_t m_BubbleShown = 0;
    uint8_t m_BeamShown = 0;
};

class HudPersonTrails : public IExternalObject {
public:
    static constexpr int MARKER_COUNT = 100;
    static constexpr int NO_PERSON = -1;
    static constexpr int NONE = -1;
    static constexpr float STACK_STEP = 18.0f;  // UI units per stack level
    static constexpr float PARKED = -1024.0f;
    static constexpr float RING_SIZE = 49.0f;
    static constexpr float LONE_RING_SIZE = 51.0f;
    static constexpr int TEXT_BYTES = 256;

    // The head beam and the head ring; every marker empty.
    HudPersonTrails();
    ~HudPersonTrails() override { Release(); }

    // The person's trail (a sprite index) replaces any other; a sprite that is no person shows nothing.
    void ShowTrail(int person);
    void HideTrail();
    bool IsActive() const { return m_Active != 0; }
    int GetPerson() const { return m_Active != 0 ? int(m_Person) : NO_PERSON; }
    // Per frame while active: refills the record, rebuilds when it changed, lays everything
    // out; a person gone from the sprite pool hides the trail.
    bool Update(float dt) override;
    void SelectPrevious();
    void SelectNext();
    void SelectLast();
    bool HasPrevious() const;
    bool HasNext() const;
    // True when the point is on a drawn marker button.
    bool HitTest(const MthVector2& point) const;
    // A marker button's release selects it.
    void OnEvent(GUIObject* sender, int eventType) override;
    // Opens the marker's bubble, or closes it when open.
    void SelectMarker(int slot);
    void OpenMarker(int slot);
    void CloseMarker(int slot);
    // Every widget and beam destroyed; the overlay inactive.
    void Release();

    // ---- Read back -----------------------------------------------------------------------------
    const TrailMarker& GetMarker(int slot) const { return m_Markers[Wrap(slot)]; }
    int GetEventCount() const { return m_EventCount; }
    int GetFirstIndex() const { return m_FirstIndex; }
    int GetOpenIndex() const { return m_OpenIndex; }
    int GetSelectedIndex() const { return m_SelectedIndex; }
    int GetLastEventIndex() const { return m_LastEventIndex; }
    // The head's slot: the one after the trail's last.
    int GetHeadIndex() const { return Wrap(m_FirstIndex + m_EventCount); }
    GameObjectBeam* GetHeadBeam() const { return m_HeadBeam; }
    GUIView* GetHeadRing() const { return m_HeadRing; }

private:
    static int Wrap(int slot) { return ((slot % MARKER_COUNT) + MARKER_COUNT) % MARKER_COUNT; }
    // Where a slot lies along the trail: 0 the start, the event count the head.
    int Position(int slot) const { return Wrap(slot - m_FirstIndex); }
    void MakeHead();
    GameObjectBeam* MakeBeam() const;
    void Rebuild();
    void CreateMarkerInfo(int slot);
    void StyleMarker(int slot);
    void RefreshMarkerInfo(int slot);
    void LayoutMarkers();
    void LayoutHead();
    void HighlightOpenBeams();
    void HideMarker(TrailMarker& marker);
    void HideBubble(TrailMarker& marker);
    void MoveMarkerToLayer(TrailMarker& marker, int layer);
    void Clear();
    // False (the trail hidden) when the person left the sprite pool.
    bool PersonPresent();

    uint8_t m_Active = 0;
    uint16_t m_Person = 0xFFFF;
    const GuestTrailDisplay* m_Record = nullptr;  // the session's
    int32_t m_EventCount = 0;
    int32_t m_FirstIndex = 0;
    float m_LastMarker[2] = {0.0f, 0.0f};
    GameObjectBeam* m_HeadBeam = nullptr;
    uint8_t m_HasLastMarker = 0;
    int32_t m_OpenIndex = NONE;
    int32_t m_SelectedIndex = NONE;
    GUIView* m_HeadRing = nullptr;
    int32_t m_LastEvent[3] = {-1, -1, -1};
    int32_t m_LastEventIndex = NONE;
    uint8_t m_BubbleOpen = 0;
    TrailMarker m_Markers[MARKER_COUNT];
};
