/*
 * Loads the HUD's shared textures, text table and animation set, makes the sounds, and keeps one
 * loading or saving overlay in step with them. LoadResources and UseResources both go through
 * SwapResources, which takes the overlay down, lets the old resources go, runs the caller's fill
 * step and rebuilds the overlay over the new ones. m_Loaded tells resources that go back to the
 * engine from borrowed ones that are only forgotten. m_DropOverlay carries a finished load from
 * OnGameEvent to the end of the next Update.
 */
#include "hud/HudResourceManager.h"

#include <cstring>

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
#include "hud/HudSoundFiles.h"

namespace {

DataTexture* load_texture(HelixEngine* engine, const char* name) {
    return engine->LoadTexture(name, "png", 0, 0, true, 0);
}

// ---- The sound table ----------------------------------------------------------------------------------

static_assert(HUD_SOUND_FILE_COUNT == SoundManager::SOUND_SLOTS, "every sound slot has a file");

void music_name(int id, char* out, size_t capacity) { std::snprintf(out, capacity, HUD_MUSIC_NAME_FORMAT, id); }

// Only the lookup's answer matters; the path is thrown away. Without an engine every file counts
// as absent, so load_sound_table makes nothing and reports the full total.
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
    for (const HudSoundFile& sound : HUD_SOUND_FILES) {
        const char* extension = hud_sound_extension(sound.m_Id);
        ++total;
        if (!file_present(engine, sound.m_Name, extension)) {
            ++absent;
            continue;
        }
        sounds->CreateSound(sound.m_Id, sound.m_Name, extension, 1);
    }
    for (int id = 0; id < SoundManager::MUSIC_SLOTS; ++id) {
        // Skipped before the total grows, so a gap in the track numbers is not reported as an
        // absent file.
        if (hud_music_slot_empty(id))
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
    // A manager made later takes the global pointer over; deleting the older one must not
    // unpublish it.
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
        // Set inside the swap because ReleaseLoaded, which runs just before, tests and clears it.
        // Set any earlier, it would send borrowed resources from UseResources to the engine for
        // release, and would then be lost for the new ones.
        m_Loaded = 1;
        m_Items[HUD_ITEM_UI_OTHER] = load_texture(engine, "UIOther");
        m_Items[HUD_ITEM_UI] = load_texture(engine, "UI");
        m_Text = engine->LoadMLT("HudText", engine->GetSystemLanguage());
        m_Animations = engine->LoadObjectAnimSet("HudObjectAnim", "xml");
        m_Items[HUD_ITEM_FONT] = load_texture(engine, "Font1");
        m_Items[HUD_ITEM_FONT_OUTLINED] = load_texture(engine, "FontOutlined");
        // The same pointer under a second number, not a second load; ReleaseLoaded compares
        // pointers for this reason.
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
    // m_Loaded is 0 after the release and stays so here, which is what keeps these resources from
    // being released later.
    SwapResources([&] {
        for (int i = 0; i < ITEM_COUNT; ++i)
            m_Items[i] = items != nullptr ? items[i] : nullptr;
        m_Text = text;
        m_Animations = animations;
    });
}

template <class Swap>
void HudResourceManager::SwapResources(const Swap& swap) {
    // The overlay's state is read first because DeleteOverlay destroys the only copy of it.
    const bool loading = IsLoadingScreenShown(), saving = IsSavingScreenShown();
    const bool resuming = m_Overlay != nullptr && m_Overlay->IsResuming();
    const bool resumingDone = m_Overlay != nullptr && m_Overlay->IsResumingDone();
    DeleteOverlay();
    ReleaseLoaded();
    swap();
    if (!loading && !saving)
        return;
    // Built directly and not through ShowLoadingScreen, which would reset the hint flags and let a
    // hint that was already shown open again.
    m_Overlay = new HudLoadSaveScreen();
    if (loading)
        m_Overlay->BuildLoading();
    if (saving)
        m_Overlay->BuildSaving();
    // With resuming true this passes true; with only the done state it passes false. An overlay
    // that had neither gets no call.
    if (resuming || resumingDone)
        m_Overlay->SetResuming(resuming);
}

void HudResourceManager::ReleaseLoaded() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (m_Loaded && engine != nullptr) {
        for (int i = 0; i < ITEM_COUNT; ++i) {
            // A null item starts as seen and is skipped. Otherwise the earlier items are searched
            // for the same pointer: at i = 2 the font is found at j = 0, so it is released once,
            // at i = 0.
            bool seen = m_Items[i] == nullptr;
            for (int j = 0; j < i && !seen; ++j)
                seen = m_Items[j] == m_Items[i];
            if (!seen)
                engine->ReleaseData(m_Items[i]);
        }
        engine->ReleaseData(m_Animations);
        engine->ReleaseData(m_Text);
    }
    // Cleared whether or not anything was released, so borrowed pointers are dropped here too and
    // a second call finds nothing to do.
    for (DataTexture*& item : m_Items)
        item = nullptr;
    m_Animations = nullptr;
    m_Text = nullptr;
    m_Loaded = 0;
}

const char* hud_input_key(const char* key, bool pointer) {
    static constexpr struct {
        const char* m_Touch;
        const char* m_Pointer;
    } FORMS[] = {
        {"HELP_112", "HELP_112_DT"},
        {"HELP_127", "HELP_127_DT"},
        {"HUD_RIDE_SELECT_SECTIONS_RIDE", "HUD_RIDE_SELECT_SECTIONS_RIDE_DT"},
        {"HUD_SCENERY_TAP_SCENERY", "HUD_SCENERY_TAP_SCENERY_DT"},
        {"HUD_SCENERY_TAP_SCENERY_TO_REPAINT", "HUD_SCENERY_TAP_SCENERY_TO_REPAINT_DT"},
        {"HUD_SCENERY_TAP_TO_MATCH_HEIGHT", "HUD_SCENERY_TAP_TO_MATCH_HEIGHT_DT"},
        {"HUD_TIPSHINTS_HINT_6", "HUD_TIPSHINTS_HINT_6_DT"},
        {"HUD_TIPSHINTS_TIP_1", "HUD_TIPSHINTS_TIP_1_DT"},
        {"HUD_TIPSHINTS_TIP_3", "HUD_TIPSHINTS_TIP_3_DT"},
        {"HUD_TUTORIALHINTS_TIP_1", "HUD_TUTORIALHINTS_TIP_1_DT"},
        {"HUD_TUTORIALHINTS_TIP_20", "HUD_TUTORIALHINTS_TIP_20_DT"},
        {"HUD_TUTORIALHINTS_TIP_23", "HUD_TUTORIALHINTS_TIP_23_DT"},
        {"HUD_TUTORIALHINTS_TIP_24", "HUD_TUTORIALHINTS_TIP_24_DT"},
        {"HUD_TUTORIALHINTS_TIP_25", "HUD_TUTORIALHINTS_TIP_25_DT"},
        {"HUD_TUTORIALHINTS_TIP_26", "HUD_TUTORIALHINTS_TIP_26_DT"},
    };
    // Whole keys are compared, so "HUD_TUTORIALHINTS_TIP_2" does not match the row for TIP_20 and
    // comes back unchanged. The result is either a literal or the caller's own pointer, which
    // lives only as long as the caller keeps it.
    if (pointer && key != nullptr)
        for (const auto& form : FORMS)
            if (std::strcmp(key, form.m_Touch) == 0)
                return form.m_Pointer;
    return key;
}

const char* HudResourceManager::GetMLTString(const char* key) const {
    if (m_Text == nullptr)
        return HUD_MISSING_TEXT;
    return m_Text->GetText(key).c_str();
}

// ---- The overlay --------------------------------------------------------------------------------------

void HudResourceManager::DeleteOverlay() {
    // The member is cleared before the delete, so code that reads m_Overlay while the overlay is
    // being destroyed finds null.
    HudLoadSaveScreen* overlay = m_Overlay;
    m_Overlay = nullptr;
    delete overlay;
}

void HudResourceManager::ShowLoadingScreen(bool allowHint, bool waitForResumeText) {
    m_WaitForResumeText = waitForResumeText ? 1 : 0;
    // A drop still pending for the previous overlay would otherwise remove this new one at the
    // next Update.
    m_DropOverlay = 0;
    DeleteOverlay();
    m_Overlay = new HudLoadSaveScreen();
    m_Overlay->BuildLoading();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(LOADING_HINT_TYPE);
    // Each loading screen gets its own chance at the hint; Update sets this again once the chance
    // is used.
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
        // Deferred so that Update runs the hint rule once more while the overlay still exists;
        // deleted here, a hint that had just become due would not open.
        m_DropOverlay = 1;
    }
}

bool HudResourceManager::Update(float dt) {
    if (m_Overlay != nullptr) {
        m_Overlay->Update(dt);
        // When no wait was asked for, this is true from the first frame; otherwise it stays false
        // until the overlay reports the resuming text done.
        const bool resumeTextGone = !m_WaitForResumeText || m_Overlay->IsResumingDone();
        if (resumeTextGone && m_HintAllowed && !m_HintShown && g_GameSession != nullptr &&
            g_GameSession->IsGameInitialised()) {
            if ((g_GameSession->GetLoadingTips() || g_GameSession->GetLoadingFacts()) &&
                g_HudLayoutManager != nullptr) {
                g_HudLayoutManager->CloseLayoutsOfType(LOADING_HINT_TYPE);
                g_HudLayoutManager->OpenLayout(LOADING_HINT_TYPE, false);
            }
            // Set even when tips and facts are both off or there is no layout manager, so the
            // choice is made once per loading screen and turning tips on later does not open a
            // hint.
            m_HintShown = 1;
        }
    }
    // Comes after the hint rule, which needs the overlay. The flag is cleared with it, so one
    // request drops one overlay.
    if (m_DropOverlay) {
        m_DropOverlay = 0;
        DeleteOverlay();
    }
    return false;
}
