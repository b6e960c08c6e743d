#include "hud/HudManager.h"

#include "engine/HelixEngine.h"
#include "gui/GUIManager.h"
#include "hud/HudGameContent.h"
#include "hud/HudResourceManager.h"

HudManager* g_HudManager = nullptr;

HudManager::HudManager() {
    g_HudManager = this;
    m_ResourceManager = new HudResourceManager();
    m_GameContent = new HudGameContent();
    HelixEngine* engine = HelixEngine::GetInstance();
    m_InstalledOn = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (m_InstalledOn != nullptr)
        m_InstalledOn->SetGameContent(m_GameContent);
}

HudManager::~HudManager() {
    HelixEngine* engine = HelixEngine::GetInstance();
    // Only while the GUI manager it was installed on still exists and still has it.
    if (m_InstalledOn != nullptr && engine != nullptr && engine->GetGUIManager() == m_InstalledOn &&
        m_InstalledOn->GetGameContent() == m_GameContent)
        m_InstalledOn->SetGameContent(nullptr);
    delete m_GameContent;
    delete m_ResourceManager;
    if (g_HudManager == this)
        g_HudManager = nullptr;
}

bool HudManager::Update(float dt) {
    m_FrameTime = dt;
    return false;
}
