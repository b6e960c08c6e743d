#pragma once
// The HUD manager, as far as the game-content widgets reach it: the frame time of its last
// update, its resource manager, and the game content it installs on the GUI manager. The rest
// of its work comes with the HUD screens; this is its least form until then. One instance,
// published in g_HudManager. Main thread only.

class GUIManager;
class HudGameContent;
class HudResourceManager;

class HudManager {
public:
    // Publishes the manager, makes the resource manager and installs the game content on the
    // engine's GUI manager when there is one.
    HudManager();
    // Takes the game content off the GUI manager again and clears the global pointer.
    ~HudManager();
    HudManager(const HudManager&) = delete;
    HudManager& operator=(const HudManager&) = delete;

    // Keeps dt for GetFrameTime; always false (not finished).
    bool Update(float dt);
    // dt of the last update.
    float GetFrameTime() const { return m_FrameTime; }
    HudResourceManager* GetResourceManager() const { return m_ResourceManager; }
    HudGameContent* GetGameContent() const { return m_GameContent; }

private:
    float m_FrameTime = 0.0f;
    HudResourceManager* m_ResourceManager = nullptr;
    HudGameContent* m_GameContent = nullptr;
    GUIManager* m_InstalledOn = nullptr;
};

extern HudManager* g_HudManager;
