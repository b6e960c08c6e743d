#include "hud/HudResourceManager.h"

#include <cstdio>

#include "engine/DataMLT.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/SoundManager.h"
#include "game/core/game_session.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLoadSaveScreen.h"

namespace {

DataTexture* load_texture(HelixEngine* engine, const char* name) {
    return engine->LoadTexture(name, "png", 0, 0, true, 0);
}

// ---- The sound table ----------------------------------------------------------------------------------

struct SoundFile {
    int m_Id;
    const char* m_Name;
};

// Ids 52 to 57 (lift hills, a running sound and a running roar) and the music files are the
// project's own names (docs/audio.md).
const SoundFile SOUNDS[] = {
    {0, "CLIMB4"},
    {1, "TRACKS1"},
    {2, "TRACKS3"},
    {3, "COASTER4"},
    {4, "BCLICK2"},
    {5, "BRELESE1"},
    {6, "BUILDLAN"},
    {7, "COASTER2"},
    {8, "COASTER3"},
    {9, "COASTER5"},
    {10, "COASTER7"},
    {11, "COASTER8"},
    {12, "TRACKS2"},
    {13, "BUY1"},
    {14, "EXPLOS1"},
    {15, "SPLOSH1"},
    {16, "BSPLASH2"},
    {17, "SSPLASH1"},
    {18, "STEAMWH6"},
    {63, "BUILDLANREV"},
    {19, "train+steamwhistle"},
    {20, "coaster_splash1"},
    {21, "kart4"},
    {22, "Rocket_launch1"},
    {23, "Rocket_launch2"},
    {24, "Vomit1"},
    {25, "Vomit2"},
    {26, "Vomit3"},
    {27, "Vomit4"},
    {28, "Rain4_stereo"},
    {29, "Thunder1"},
    {30, "Thunder2"},
    {31, "Train_tracks"},
    {32, "Water_river"},
    {33, "Balloonpop2"},
    {34, "Metal_Hammer3"},
    {35, "Screams1"},
    {36, "toilet3"},
    {37, "BCLICK3"},
    {38, "duck2"},
    {39, "warning1"},
    {40, "window1"},
    {41, "Laugh6"},
    {42, "Laugh8"},
    {43, "Laugh17"},
    {44, "Applause"},
    {45, "Horror_effect3"},
    {46, "Scream_3"},
    {47, "Scream_2"},
    {48, "airbrakes4"},
    {49, "airbrakes3"},
    {50, "error_1"},
    {51, "airbrakes2a"},
    {52, "lift_chain1"},
    {53, "lift_chain2"},
    {54, "coaster_running1"},
    {55, "lift_cable1"},
    {56, "lift_cable2"},
    {57, "coaster_roar1"},
    {58, "Scream_1a"},
    {59, "bell5_streetcar_double_2"},
    {60, "doorcreak6"},
    {61, "doorcreak6r"},
    {62, "portcullis1"},
    {64, "Camera_Shutter"},
    {65, "tutorial_hint"},
};
static_assert(sizeof SOUNDS / sizeof SOUNDS[0] == SoundManager::SOUND_SLOTS, "every sound slot has a file");

constexpr int WAV_SOUND = 57;

// Music ids without a recording.
bool music_slot_empty(int id) { return id == 6 || id == 12 || id == 36 || id == 37; }

void music_name(int id, char* out, size_t capacity) { std::snprintf(out, capacity, "music_%02d", id); }

bool file_present(HelixEngine* engine, const char* name, const char* extension) {
    char path[1024];
    return engine != nullptr && engine->GetBundleResourcePath(path, sizeof path, name, extension);
}

}  // namespace

void load_sound_table() {
    SoundManager* sounds = SoundManager::GetInstance();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (sounds == nullptr)
        return;
    int total = 0;
    int absent = 0;
    for (const SoundFile& sound : SOUNDS) {
        const char* extension = sound.m_Id == WAV_SOUND ? "wav" : "ogg";
        ++total;
        if (!file_present(engine, sound.m_Name, extension)) {
            ++absent;
            continue;
        }
        sounds->CreateSound(sound.m_Id, sound.m_Name, extension, 1);
    }
    for (int id = 0; id < SoundManager::MUSIC_SLOTS; ++id) {
        if (music_slot_empty(id))
            continue;
        char name[32];
        music_name(id, name, sizeof name);
        ++total;
        if (!file_present(engine, name, "ogg")) {
            ++absent;
            continue;
        }
        sounds->CreateMusic(id, name, "ogg", 1);
    }
    if (absent > 0)
        engine_log("load_sound_table: %d of %d sound files absent", absent, total);
}

// ---- The manager --------------------------------------------------------------------------------------

HudResourceManager::HudResourceManager() { g_HudResourceManager = this; }

HudResourceManager::~HudResourceManager() {
    if (g_HudResourceManager == this)
        g_HudResourceManager = nullptr;
    m_DropOverlay = 0;
    DeleteOverlay();
    ReleaseLoaded();
    if (SoundManager* sounds = SoundManager::GetInstance()) {
        sounds->RemoveAllSounds();
        sounds->RemoveAllMusic();
    }
}

void HudResourceManager::LoadResources() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    SwapResources([&] {
        m_Loaded = 1;
        m_Items[HUD_ITEM_UI_OTHER] = load_texture(engine, "UIOther");
        m_Items[HUD_ITEM_UI] = load_texture(engine, "UI");
        m_Text = engine->LoadMLT("HudText", engine->GetSystemLanguage());
        m_Animations = engine->LoadObjectAnimSet("HudObjectAnim", "xml");
        m_Items[HUD_ITEM_FONT] = load_texture(engine, "Font1");
        m_Items[HUD_ITEM_FONT_OUTLINED] = load_texture(engine, "FontOutlined");
        m_Items[HUD_ITEM_FONT_AGAIN] = m_Items[HUD_ITEM_FONT];
        m_Items[HUD_ITEM_UI_NSW] = load_texture(engine, "UI_NSW");
        m_Items[HUD_ITEM_BEAMS] = load_texture(engine, "Beams");
        if (m_Items[HUD_ITEM_BEAMS] != nullptr)
            m_Items[HUD_ITEM_BEAMS]->SetRegionGrid(1, 2);
        m_Items[HUD_ITEM_MAGNIFIER_ICON] = load_texture(engine, "magnifyingglassicon");
        m_Items[HUD_ITEM_PRIVACY_ICON] = load_texture(engine, "PrivacyCertifiedIcon");
    });
}

void HudResourceManager::StartUp() {
    ShowLoadingScreen(true, true);
    load_sound_table();
}

void HudResourceManager::UseResources(DataTexture* const items[ITEM_COUNT], DataMLT* text,
                                      DataObjectAnimSet* animations) {
    SwapResources([&] {
        for (int i = 0; i < ITEM_COUNT; ++i)
            m_Items[i] = items != nullptr ? items[i] : nullptr;
        m_Text = text;
        m_Animations = animations;
    });
}

template <class Swap>
void HudResourceManager::SwapResources(const Swap& swap) {
    const bool loading = IsLoadingScreenShown(), saving = IsSavingScreenShown();
    const bool resuming = m_Overlay != nullptr && m_Overlay->IsResuming();
    const bool resumingDone = m_Overlay != nullptr && m_Overlay->IsResumingDone();
    DeleteOverlay();
    ReleaseLoaded();
    swap();
    if (!loading && !saving)
        return;
    m_Overlay = new HudLoadSaveScreen();
    if (loading)
        m_Overlay->BuildLoading();
    if (saving)
        m_Overlay->BuildSaving();
    if (resuming || resumingDone)
        m_Overlay->SetResuming(resuming);
}

void HudResourceManager::ReleaseLoaded() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_Loaded && engine != nullptr) {
        for (int i = 0; i < ITEM_COUNT; ++i) {
            bool seen = m_Items[i] == nullptr;
            for (int j = 0; j < i && !seen; ++j)
                seen = m_Items[j] == m_Items[i];
            if (!seen)
                engine->ReleaseData(m_Items[i]);
        }
        engine->ReleaseData(m_Animations);
        engine->ReleaseData(m_Text);
    }
    for (DataTexture*& item : m_Items)
        item = nullptr;
    m_Animations = nullptr;
    m_Text = nullptr;
    m_Loaded = 0;
}

const char* HudResourceManager::GetMLTString(const char* key) const {
    if (m_Text == nullptr)
        return HUD_MISSING_TEXT;
    return m_Text->GetText(key).c_str();
}

// ---- The overlay --------------------------------------------------------------------------------------

void HudResourceManager::DeleteOverlay() {
    HudLoadSaveScreen* overlay = m_Overlay;
    m_Overlay = nullptr;
    delete overlay;
}

void HudResourceManager::ShowLoadingScreen(bool allowHint, bool waitForResumeText) {
    m_WaitForResumeText = waitForResumeText ? 1 : 0;
    m_DropOverlay = 0;
    DeleteOverlay();
    m_Overlay = new HudLoadSaveScreen();
    m_Overlay->BuildLoading();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(LOADING_HINT_TYPE);
    m_HintShown = 0;
    m_HintAllowed = allowHint ? 1 : 0;
}

void HudResourceManager::ShowSavingScreen() {
    m_DropOverlay = 0;
    DeleteOverlay();
    m_Overlay = new HudLoadSaveScreen();
    m_Overlay->BuildSaving();
}

bool HudResourceManager::IsLoadingScreenShown() const { return m_Overlay != nullptr && m_Overlay->IsLoadingBuilt(); }

bool HudResourceManager::IsSavingScreenShown() const { return m_Overlay != nullptr && m_Overlay->IsSaving(); }

void HudResourceManager::SetResuming(bool resuming) {
    if (m_Overlay != nullptr)
        m_Overlay->SetResuming(resuming);
}

void HudResourceManager::ResizeOverlay() {
    if (m_Overlay != nullptr)
        m_Overlay->Resize();
}

void HudResourceManager::OnGameEvent(int id) {
    if (id == 2) {
        m_DropOverlay = 0;
        DeleteOverlay();
    } else if (id == 1) {
        m_DropOverlay = 1;
    }
}

bool HudResourceManager::Update(float dt) {
    if (m_Overlay != nullptr) {
        m_Overlay->Update(dt);
        const bool resumeTextGone = !m_WaitForResumeText || m_Overlay->IsResumingDone();
        if (resumeTextGone && m_HintAllowed && !m_HintShown && g_GameSession != nullptr &&
            g_GameSession->IsGameInitialised()) {
            if ((g_GameSession->GetLoadingTips() || g_GameSession->GetLoadingFacts()) &&
                g_HudLayoutManager != nullptr) {
                g_HudLayoutManager->CloseLayoutsOfType(LOADING_HINT_TYPE);
                g_HudLayoutManager->OpenLayout(LOADING_HINT_TYPE, false);
            }
            m_HintShown = 1;
        }
    }
    if (m_DropOverlay) {
        m_DropOverlay = 0;
        DeleteOverlay();
    }
    return false;
}
