#pragma once
// The live view of one person in its information window and the controls every person window
// has around it: the mini view that keeps the person centred, the sound link (the view offered
// as the game's listener), the pick-up and drop, and locate (the main view follows the person
// until pressed again). The guest and staff windows build it on their first page.
//
// The window owns the widgets: they go into slots of its table, given at Attach, and die with
// its page. The view keeps what it needs between frames and reads the window's record, which
// it refills through the session calls it makes.

#include <cstdint>
#include <initializer_list>

#include "engine/Mth.h"
#include "game/core/locator_types.h"

class GUIButtonIcon;
class GUIMiniView;
class GUIObject;

class PersonView {
public:
    enum Slot : int {
        SLOT_MINI_VIEW,
        SLOT_BORDER,
        SLOT_PICK_UP,
        SLOT_LOCATE,
        SLOT_LINK_AREA,
        SLOT_LINK_ICON,
        SLOT_COUNT,
    };

    // The window's subject: its locator, record (refilled by the view's calls), subject id
    // (the "%llX" of its names) and SLOT_COUNT widget slots of its table.
    void Attach(const Locator& locator, WorldInfoRecord* record, uint64_t subject, GUIObject** slots);
    // The world point the mini view is first centred on.
    void SetWorldPosition(int32_t x, int32_t y, int32_t z);
    // The HUD focus kind Locate sets: 1 (a guest, with its sprite index), or 0 (no index).
    void SetFocusKind(int kind) { m_FocusKind = kind; }

    // The page is built: the state of a former page goes (locate, drop mark, touches).
    void BeginPage();
    // The mini view, centred on `parent`, w x h, with its border; the game told its view.
    void BuildMiniView(int layer, GUIObject* parent, float w, float h);
    // "InfoMovePerson" at the bottom-left of `parent`, "InfoLocate" at its bottom-right, the
    // sound-link target and indicator at its top-left.
    void BuildPickUp(int layer, GUIObject* parent);
    void BuildLocate(int layer, GUIObject* parent);
    void BuildSoundLink(int layer, GUIObject* parent);
    void Resize(float w, float h);
    // The page goes: the link is dropped and the person put back if it is the one held (the
    // widgets are the window's to destroy).
    void EndPage();

    // From the record: the view draws and centres on the person unless off the map; the
    // pick-up button shows held and is enabled while a pick-up is allowed.
    void Refresh();
    // Before the window's refresh of a frame: a released view taken again, a lost link gone.
    void StepViews();
    // After it: the locate look, and with a pointer the held person following it.
    void StepControls();

    // A GUI event on one of the view's controls: true when it was one. A control other than
    // locate that was pressed clears the locate toggle (the window does so for its own).
    bool OnEvent(GUIObject* sender, int eventType);
    // Touches on the world (every touch reaches every window).
    void OnTouchBegan(const MthVector2& at);
    void OnTouchMoved(const MthVector2& from, const MthVector2& to);
    void OnTouchEnded(const MthVector2& at);
    // A focus event (HUD event 10): any name but this window's clears the locate toggle.
    void OnFocusPressed(const char* name);
    void ClearLocateToggle() { m_LocateToggle = false; }
    // The sound link flipped (the link target's or the window's own second target's tap).
    void ToggleSoundLink();
    // The game let all its views go: the mini view takes a new one at the next step.
    void ReleaseViews();
    // Puts the person back when this window's person is held.
    void PutBack();
    // The HUD events every person window hears alike: a focus press (OnFocusPressed) and the pad's
    // close (the person put back before the window goes). True when it was one of them.
    bool OnNotify(int kind, const char* name);

    // The rename keyboard over the window's `name` (`capacity` bytes), answering under
    // `requester` (a "%llX" format of the subject); the locate toggle goes.
    void OpenRename(const char* requester, char* name, int capacity);
    // A keyboard answer: when it is this window's rename the typed name (reserved file
    // characters replaced) goes to the person and the game's refusal, if any, shows. True then:
    // the window refills and shows its title.
    bool TakeRename(const char* requester, int kind, const char* name, const char* text);
    // The record's message after a change the game refused, as a warning (nothing without one).
    void ShowRefusal() const;
    // Lifts the person again when it hangs off the map in a state that allows a pick-up
    // while nobody holds it (a window opened on a person left so).
    void ResumeHold();

    bool IsHeld() const;
    bool MayPickUp() const;
    bool IsSoundLinked() const { return m_SoundLinked; }
    bool IsLocateToggled() const { return m_LocateToggle; }
    bool IsDropMarked() const { return m_DropMarked; }
    GUIMiniView* GetMiniView() const;
    int GetDrawViewIndex() const { return m_DrawViewIndex; }
    // On the mini view and not on its buttons (nor on `others`, the window's own buttons there).
    bool MiniViewHitTest(const MthVector2& point, std::initializer_list<GUIObject*> others) const;

private:
    GUIObject* SlotObject(int slot) const { return m_Slots != nullptr ? m_Slots[slot] : nullptr; }
    GUIButtonIcon* Button(int slot) const;
    void SetUpMiniView();
    void PressPickUp();
    void PressLocate();
    void Drop();
    bool PointerMode() const;

    Locator m_Locator{};
    WorldInfoRecord* m_Record = nullptr;
    uint64_t m_Subject = 0;
    GUIObject** m_Slots = nullptr;
    int32_t m_WorldX = 0;
    int32_t m_WorldY = 0;
    int32_t m_WorldZ = 0;
    int m_DrawViewIndex = -1;
    int m_FocusKind = 1;
    bool m_ViewsReleased = false;
    bool m_SoundLinked = false;
    bool m_LocateToggle = false;
    bool m_DropMarked = false;
    bool m_TapCandidate = false;
    MthVector2 m_TouchAt{0.0f, 0.0f};
};
