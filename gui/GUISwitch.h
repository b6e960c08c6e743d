#pragma once

// An on/off switch, GUI type 8: a track (the view's own texture), a fill drawn over the track
// from its left edge up to the knob, and a draggable knob child (GUISwitchToggle, type 9).
// A tap within 0.3 s of the press flips it; a drag sets it by the nearer end. Each change
// sends 60 (on) or 61 (off) at the next update and 62 or 63 once the knob has eased home.

#include <cstdint>

#include "gui/GUIView.h"

class GUISwitchToggle;

class GUISwitch : public GUIView {
public:
    static constexpr float TAP_SECONDS = 0.3f;
    static constexpr float KNOB_EASE = 10.0f;    // share of the way per second
    static constexpr float KNOB_ARRIVED = 0.1f;  // distance that counts as home

    GUISwitch();
    // Destroys the knob through the manager when it is still a child.
    ~GUISwitch() override;

    static GUISwitch* FromObject(GUIObject* object);

    const char* GetTypeName() override { return "GUISwitch"; }
    int32_t GetTypeId() const override { return GUITYPE_SWITCH; }
    // Collidable, with a knob spawned on layer 0 (centred, draggable) when there is none; the
    // knob goes to its state's end at the next layout.
    void Setup(int32_t slot, int32_t layer) override;
    void OnChildRemoved(GUIObject* child) override;
    // With the vertices dirty: the knob's default size (W/3 x H), its off and on positions and
    // drag area, and its place when pending; then the view's flags.
    void ProcessDirtyFlags() override;
    // The track, then the fill cut at the knob fraction.
    void UpdateVertices() override;
    void UpdateUVs() override;
    // The state change's event and the knob's ease, the tap timer, and the arrival event.
    bool Update(float dt) override;
    // The track, then the fill as a 4-vertex strip.
    void Render() override;
    void OnPress() override;
    void OnRelease() override;
    // The view's keys, then switchTexture ("name,region,fill region") and toggleState.
    void LoadFromXML(const TiXmlElement* element) override;

    virtual void ArmTap() { m_TapTimer = TAP_SECONDS; }
    // Within the tap time: the state flips.
    virtual void TapRelease();
    virtual void OnKnobDragStart();
    virtual void OnKnobDragMove();
    // The nearer end decides (half-way is on), then a tap without movement flips.
    virtual void OnKnobDragEnd();
    virtual void SendEvent60() { SendEvent(GUI_EVENT_SWITCH_ON); }
    virtual void SendEvent61() { SendEvent(GUI_EVENT_SWITCH_OFF); }
    virtual void SendEvent62() { SendEvent(GUI_EVENT_SWITCH_ARRIVED_ON); }
    virtual void SendEvent63() { SendEvent(GUI_EVENT_SWITCH_ARRIVED_OFF); }

    // 0 at the off position to 1 at the on position; 0 without a knob or travel.
    float GetKnobFraction();
    // The state becomes on when the knob is not nearer the off position; a change is due.
    void SetStateFromKnob();
    // Places the knob at the state's end at the next layout, without events.
    void SetToggleState(bool on);
    bool GetToggleState() const { return m_ToggleState; }
    GUISwitchToggle* GetKnob() const { return m_Knob; }
    int32_t GetFillRegion() const { return m_FillRegion; }
    void SetFillRegion(int32_t region);
    const float* GetFillVerts() const { return m_FillVerts; }
    const float* GetFillUVs() const { return m_FillUVs; }
    const MthVector2& GetOffPos() const { return m_OffPos; }
    const MthVector2& GetOnPos() const { return m_OnPos; }
    bool IsKnobAnimating() const { return m_KnobAnimating; }
    float GetTapTimer() const { return m_TapTimer; }

    // "name,region,fill region" of `switchTexture` (missing numbers are 0); a name that is not
    // a loaded texture is logged and gives null.
    bool ReadXMLSwitchTexture(const TiXmlElement* element, DataTexture** texture, int32_t* region, int32_t* fillRegion,
                              bool* resizeToRegion);

protected:
    float m_FillVerts[8] = {};
    float m_FillUVs[8] = {};
    int32_t m_FillRegion = -1;
    GUISwitchToggle* m_Knob = nullptr;
    MthVector2 m_KnobTarget = {0.0f, 0.0f};
    bool m_KnobAnimating = false;
    MthVector2 m_OffPos = {0.0f, 0.0f};
    MthVector2 m_OnPos = {0.0f, 0.0f};
    bool m_PlaceKnobPending = false;
    bool m_ToggleState = false;
    float m_TapTimer = 0.0f;
    bool m_StateChanged = false;
    float m_FillColor[4] = {};  // the last fill draw's colour
};
