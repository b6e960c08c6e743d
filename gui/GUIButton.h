#pragma once

// The touchable widget, GUI type 3: a view showing one of five looks (its visual states),
// switched when a finger enters, presses, leaves or releases it, when it is enabled or
// disabled and, as a toggle, when it is switched on or off. Its enabled state is the
// CanCollide flag. The owner reacts to the click (event 24); a toggle flips before the owner
// hears it. Button kinds replace the state records with larger ones and re-implement how a
// state is applied, keeping the state machine.

#include <cstdint>

#include "gui/GUIManager.h"
#include "gui/GUIView.h"

class GUIText;

// The index of a visual state and of its record.
enum GUIButtonState : int32_t {
    GUI_BUTTON_STATE_NORMAL = 0,    // enabled and idle; a toggle: idle and switched on
    GUI_BUTTON_STATE_DOWN = 1,      // a finger presses the enabled button
    GUI_BUTTON_STATE_OVER = 2,      // a finger rests over an enabled button that is not a toggle
    GUI_BUTTON_STATE_OFF = 3,       // a toggle switched off, idle
    GUI_BUTTON_STATE_DISABLED = 4,  // disabled
    GUI_BUTTON_STATE_COUNT = 5,
};

class GUIButton : public GUIView {
public:
    // One state's look. Kinds derive larger records from it.
    struct StateRecord {
        virtual ~StateRecord() = default;
        DataTexture* m_Texture = nullptr;  // not owned
        int32_t m_Region = -1;             // -1 = none
        uint8_t m_Resize = 0;              // resize the view to the region when applied
        float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        uint8_t m_HasColor = 0;
    };

    explicit GUIButton(int32_t typeId = GUITYPE_BUTTON);
    ~GUIButton() override;

    // Accepts type 3 only; a kind uses its own cast.
    static GUIButton* FromObject(GUIObject* object);

    // An installed shader is kept by later state changes.
    void SetShader(HXShader* shader, bool owned) override;
    void CreateShader() override;
    // The alpha the state colours multiply (see ApplyState).
    void SetAlpha(float alpha) override;
    const char* GetTypeName() override { return "GUIButton"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON; }
    // Enabled, and every record not made yet (kinds make theirs first).
    void Setup(int32_t slot, int32_t layer) override;
    // An enabled button shows and remembers its idle state; a disabled one keeps Disabled.
    void RefreshState() override;
    // Each raises its event first, then changes the look while enabled: enter Over (not for a
    // toggle), press Down, leave the idle state.
    void OnTouchEnter() override;
    void OnPress() override;
    void OnTouchLeave() override;
    // Enabled: a toggle flips (unless the manager ignores this button's next 24, which leaves
    // toggle and look alone) and shows its new idle state, a plain button shows Normal; then
    // event 24.
    void OnRelease() override;
    // The view's keys, then buttonStates, enabled, canToggle and toggleState.
    void LoadFromXML(const TiXmlElement* element) override;

    // "texture" and "color" of one buttonState element into the state's record; what is not
    // found leaves the record as it was.
    virtual void LoadStateFromXML(const TiXmlElement* element, int32_t state);
    // The record's texture and region (with a new shader unless one was installed), its colour
    // with its alpha times the button's own alpha; an Off record without anything on a toggle
    // is logged. A state without a record does nothing.
    virtual void ApplyState(int32_t state);

    // A texture sets texture, region and resize; a colour sets the colour. Shown when the
    // state is next applied.
    void SetStateImage(int32_t state, DataTexture* texture, int32_t region, bool resize, const float* color);
    // Applies and remembers.
    void SetState(int32_t state);
    // Applies without remembering.
    void ShowState(int32_t state);
    // Nothing when unchanged; enabling shows the idle state, disabling Disabled.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return HasFlags(GUI_FLAG_CAN_COLLIDE); }
    // A touch is captured by the button.
    bool IsPressed() const { return m_CapturedTouch >= 0; }
    // Shows the idle state, enabled or not.
    void SetToggle(bool canToggle);
    bool GetCanToggle() const { return m_canToggle; }
    // While enabled, shows Normal (on) or Off, toggle or not.
    void SetToggleState(bool on);
    bool GetToggleState() const { return m_toggleState; }
    // Normal, or Off for a toggle switched off.
    int32_t GetIdleState() const;
    int32_t GetCurrentState() const { return m_currentState; }
    StateRecord* GetStateRecord(int32_t state) const;
    bool HasCustomShader() const { return m_customShader; }

protected:
    // ---- For the kinds, which add parts (child widgets they spawn, size and restyle) ----------
    // A part on layer 0 through the manager: a child anchored centre/centre at (0, 0). Null
    // without a manager or when the type does not spawn.
    GUIObject* SpawnPart(int32_t typeId);
    // A label part that shrinks to fit (down to scale 0).
    GUIText* SpawnLabel();
    // Every record not made yet as the kind's own record type.
    template <typename T>
    void MakeRecords() {
        for (StateRecord*& record : m_states)
            if (record == nullptr)
                record = new T();
    }
    // Hands the part to the manager (it is forgotten through OnChildRemoved) and forgets it.
    template <typename T>
    void DestroyPart(T*& part) {
        T* doomed = part;
        part = nullptr;
        if (doomed != nullptr && m_pManager != nullptr)
            m_pManager->DestroyObject(doomed);
    }
    template <typename T>
    static void ForgetPart(const GUIObject* child, T*& part) {
        if (child != nullptr && part == child)
            part = nullptr;
    }
    // A 0 x 0 button takes the icon's size, then a 0 x 0 icon the button's. The integer form
    // compares sizes truncated to whole units and gives the icon a square of the button's height.
    void MatchIconSize(GUIView* icon, bool integerForm);
    // The toggle's missing Off look, logged with the kind's class name.
    void WarnMissingOff(const char* className, int32_t state, const StateRecord& record, bool firstColorSet) const;

    StateRecord* m_states[GUI_BUTTON_STATE_COUNT] = {};  // owned
    int32_t m_currentState = -1;
    bool m_canToggle = false;
    bool m_toggleState = true;
    bool m_customShader = false;
    // State colours multiply the alpha last set from outside, never one a state applied:
    // multiplying the current alpha would fade the button a little more with every press.
    float m_baseAlpha = 1.0f;
    float m_appliedAlpha = -1.0f;  // the alpha the last colour state wrote; -1 none
};
