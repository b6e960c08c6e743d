#pragma once
// The root of the HUD, as far as the screens and the game-content widgets reach it so far: the
// frame time of its last update, its sub-objects (event queue, resource manager, layout
// manager, game content), the HUD event broadcast, hotkey matching, the input style, the
// release sound and warnings. Registering the widget types, taking the touch and UI roles,
// the mode objects and the rest of its services come with the application manager; this is
// its least form until then. One instance, published in g_HudManager. Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class GUIManager;
class HudEditor;
class HudEventManager;
class HudGameContent;
class HudHelp;
class HudLayoutManager;
class HudResourceManager;

class HudManager : public IExternalObject {
public:
    static constexpr int INPUT_STYLE_FLAGS = 10;

    // Publishes the manager, makes the event queue, the resource manager and the layout
    // manager in that order, and installs the game content on the engine's GUI manager when
    // there is one.
    HudManager();
    // Takes the game content off the GUI manager again, deletes the layout manager, the
    // resource manager and the event queue in that order, and clears the global pointer.
    ~HudManager() override;

    // Keeps dt for GetFrameTime, updates the resource manager (the load and save overlay) and
    // the layout manager (every open screen), then flushes the HUD event queue. Always false
    // (not finished).
    bool Update(float dt) override;
    // dt of the last update.
    float GetFrameTime() const { return m_FrameTime; }
    // The engine configuration's screen size at construction (and after a UI-scale change).
    int GetScreenWidth() const { return m_ScreenWidth; }
    int GetScreenHeight() const { return m_ScreenHeight; }
    HudResourceManager* GetResourceManager() const { return m_ResourceManager; }
    HudGameContent* GetGameContent() const { return m_GameContent; }
    HudLayoutManager* GetLayoutManager() const { return m_LayoutManager; }
    HudEventManager* GetEventManager() const { return m_EventManager; }
    // The scenario editor's HUD object while the editor runs; none exists yet.
    HudEditor* GetHudEditor() const { return m_HudEditor; }

    // A GUI event for the HUD (the UI role's entry): to the layout manager, and through it to
    // every open screen.
    void OnEvent(GUIObject* sender, int eventType) override;
    // The last touch or pointer position, screen units; (-1, -1) until one comes.
    void SetPointerPosition(const MthVector2& position) { m_PointerPosition = position; }
    MthVector2 GetPointerPosition() const { return m_PointerPosition; }

    // A HUD notification to every open screen (HudLayoutManager::NotifyAll).
    void BroadcastHudEvent(int kind, const char* name, const char* text);
    // A game event from the queue (1 load finished, 2 save finished); nothing yet.
    void OnGameEvent(int id);

    // Hotkeys are off while the on-screen keyboard is open.
    bool CanUseHotkeys() const { return m_KeyboardOpen == 0; }
    void SetKeyboardOpen(bool open) { m_KeyboardOpen = open ? 1 : 0; }
    void SetHotkeysBlocked(bool blocked) { m_HotkeysBlocked = blocked ? 1 : 0; }
    // The key is the one bound to the action (GameSession::GetKeyBinding), compared as it is
    // stored; false while the keyboard is open or hotkeys are blocked.
    bool IsKeyForAction(int keyCode, int action) const;

    // Touch UI while the touch-screen option is on (the first input-style flag), mouse UI
    // (the other nine) while it is off.
    bool IsMouseUI() const { return m_InputStyle[1] != 0; }
    bool IsTouchUI() const { return m_InputStyle[0] != 0; }
    // Reads the touch-screen option into the input-style flags; touch UI stops a view drag.
    // With `closeWindows` the movable windows that do not hold a back request close.
    void ApplyInputDeviceSettings(bool closeWindows);
    // The park view is dragged with the pointer; a change is told to the engine.
    void SetViewDragging(bool dragging);
    bool IsViewDragging() const { return m_ViewDragging != 0; }

    // UI sounds, each only while the button sounds are on (GameSession::AreButtonSoundsOn).
    // The release click on UI channel 2, centred.
    void PlayReleaseSoundCentred();
    void PlayErrorSound();
    // The warning bubble at the pointer for `seconds` (pop-ups of types 10 to 12 close
    // first); the text also goes to the log. Empty texts are ignored.
    void ShowWarning(const char* text, float seconds);
    // The same over a world point.
    void ShowWarningAtWorldPos(const char* text, int x, int y, int z, float seconds);
    // Every dialog, yes/no dialog and warning closes.
    void ClosePopups();
    bool IsPopupOpen() const;

private:
    float m_FrameTime = 0.0f;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
    MthVector2 m_PointerPosition{-1.0f, -1.0f};
    uint8_t m_InputStyle[INPUT_STYLE_FLAGS] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t m_KeyboardOpen = 0;
    uint8_t m_HotkeysBlocked = 0;
    uint8_t m_ViewDragging = 0;
    HudEditor* m_HudEditor = nullptr;
    HudEventManager* m_EventManager = nullptr;
    HudResourceManager* m_ResourceManager = nullptr;
    HudLayoutManager* m_LayoutManager = nullptr;
    HudGameContent* m_GameContent = nullptr;
    HudHelp* m_Help = nullptr;
    GUIManager* m_InstalledOn = nullptr;
};

extern HudManager* g_HudManager;
