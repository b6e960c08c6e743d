#pragma once
// The help pop-ups: a help box beside a control that explains it. On a touch screen the player
// holds a finger on the control for 0.3 s; with a pointer the help comes with the control's
// tool tip. A built-in table maps control ids to keys of the HUD text table. HudManager makes,
// owns and updates the one instance, published in g_HudHelp while it exists. Main thread only.

#include <cstdint>

#include "hud/IExternalObject.h"

class GUIObject;
class HudHelp;
inline HudHelp* g_HudHelp = nullptr;

// A row of the help table; the last row has side -1 and the id and key "HELPEND".
struct HudHelpEntry {
    const char* m_ControlId;
    const char* m_TextKey;
    int32_t m_Side;  // the help box's AttachTo side: 1 or 2
    float m_Offset;  // the AttachTo margin
};

class HudHelp : public IExternalObject {
public:
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    static constexpr int ID_SIZE = 512;  // an id of up to 511 bytes and its terminator
    static constexpr int TEXT_SIZE = 512;

    HudHelp();
    ~HudHelp() override;
    HudHelp(const HudHelp&) = delete;
    HudHelp& operator=(const HudHelp&) = delete;

    // A move past the drag threshold cancels a pending long press.
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    // Touch mode: a press (23) starts the long press, a lost focus (12) or a touch leaving
    // (22) cancels it. Pointer mode: a tool tip (28) shows the help at once.
    void OnEvent(GUIObject* sender, int eventType) override;
    // Runs the long press and the pointer mode's repeated show; always false.
    bool Update(float dt) override;

    // The help of the stored control id: the old boxes fade, a new box opens with the id's text
    // and attaches to the control. An id without a row shows nothing.
    void ShowHelpPopup();
    // Every open help box fades out.
    void HideHelpPopup();

    // The table, its count of rows before the end row, and the row of an id (null when none).
    static const HudHelpEntry* GetTable();
    static int GetTableCount();
    static const HudHelpEntry* FindEntry(const char* controlId);
    // The widget manager still holds the control undestroyed (a pointer that may have outlived
    // its widget is only compared, never read, until then).
    static bool IsLiveControl(const GUIObject* control);
    // Live, drawn, and not faded out.
    static bool IsShownControl(const GUIObject* control);

    float GetPressTimer() const { return m_PressTimer; }
    bool IsLongPressPending() const { return m_LongPressPending; }
    const char* GetControlId() const { return m_ControlId; }
    GUIObject* GetControl() const { return m_Control; }
    bool IsShowRequested() const { return m_ShowRequest; }

private:
    void Cancel();
    void Clear();
    // Copies the id, cut to fit; false for a control without an id.
    bool TakeControl(GUIObject* sender);
    // The stored control when the widget manager still holds it undestroyed, else null.
    GUIObject* LiveControl() const;

    float m_PressTimer = 0.0f;
    bool m_LongPressPending = false;
    char m_ControlId[ID_SIZE] = {};
    GUIObject* m_Control = nullptr;
    bool m_ShowRequest = false;
};
