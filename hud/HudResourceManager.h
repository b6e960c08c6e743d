#pragma once
// The resources every screen shares: nine UI textures (fonts and sheets) by item number, the
// "HudText" table by which every visible string is looked up, and the "HudObjectAnim" set.
// It also makes the table of sound effects and music tracks at start-up, and owns the loading
// and saving overlay with the rule for when the loading hint opens.
//
// One instance, owned by HudManager and published in g_HudResourceManager. Main thread only.

#include <cstdint>

class DataMLT;
class DataObjectAnimSet;
class DataTexture;
class HudLoadSaveScreen;

// What a text lookup gives while there is no text table.
inline constexpr const char* HUD_MISSING_TEXT = "DataManager GetMLTSTRING ERRROR String not found";

class HudResourceManager;
inline HudResourceManager* g_HudResourceManager = nullptr;

// Items of GetItem.
enum HudResourceItem : int32_t {
    HUD_ITEM_FONT = 0,           // "Font1"
    HUD_ITEM_FONT_OUTLINED = 1,  // "FontOutlined"
    HUD_ITEM_FONT_AGAIN = 2,     // item 0 again
    HUD_ITEM_UI_NSW = 3,
    HUD_ITEM_UI_OTHER = 4,
    HUD_ITEM_UI = 5,  // the main UI sheet
    HUD_ITEM_BEAMS = 6,
    HUD_ITEM_MAGNIFIER_ICON = 7,
    HUD_ITEM_PRIVACY_ICON = 8,
};

class HudResourceManager {
public:
    static constexpr int ITEM_COUNT = 9;
    // The loading hint screen (LAYOUT_LOADING_HINT).
    static constexpr int LOADING_HINT_TYPE = 50;

    // Publishes the manager; nothing is loaded yet.
    HudResourceManager();
    // Clears the global pointer, deletes the overlay, releases what LoadResources loaded (each
    // texture once; items 0 and 2 are one), then the animation set and the text table, and
    // removes every sound and music slot of the sound manager.
    virtual ~HudResourceManager();
    HudResourceManager(const HudResourceManager&) = delete;
    HudResourceManager& operator=(const HudResourceManager&) = delete;

    // Through the engine, in this order: "UIOther", "UI", the "HudText" table in the system
    // language, the "HudObjectAnim" set ("xml"), "Font1", "FontOutlined", item 2 = item 0,
    // "UI_NSW", "Beams" (split into 1 x 2 regions), "magnifyingglassicon",
    // "PrivacyCertifiedIcon". Textures are PNG files. A resource that fails stays null.
    void LoadResources();
    // The loading overlay (hint allowed, waiting for the resuming text), then the sound table.
    void StartUp();
    // Resources made elsewhere (the test harness's, built in code) stand in for the loaded
    // ones; they stay their maker's and are never released here. Nulls leave an item empty.
    void UseResources(DataTexture* const items[ITEM_COUNT], DataMLT* text, DataObjectAnimSet* animations);

    // Items 0 to 8; null beyond them and for items not loaded.
    DataTexture* GetItem(int item) const { return item >= 0 && item < ITEM_COUNT ? m_Items[item] : nullptr; }
    // Set 0 only.
    DataObjectAnimSet* GetObjectAnimSet(int index) const { return index == 0 ? m_Animations : nullptr; }
    DataMLT* GetTextTable() const { return m_Text; }
    // The text for a key: "" for an empty key; a missing key is logged once and answers with
    // itself (the table's rule). Without a table: HUD_MISSING_TEXT. The text lives as long as
    // the table.
    const char* GetMLTString(const char* key) const;

    // ---- The overlay ----------------------------------------------------------------------------
    // A new loading overlay replaces any overlay; open hints close; the hint may open once the
    // game is initialised (and, when `waitForResumeText`, once the resuming text is gone).
    void ShowLoadingScreen(bool allowHint, bool waitForResumeText);
    // A new saving overlay replaces any overlay.
    void ShowSavingScreen();
    bool IsLoadingScreenShown() const;
    bool IsSavingScreenShown() const;
    void SetResuming(bool resuming);
    void ResizeOverlay();
    // A game event: 2 (save finished) drops the overlay at once, 1 (load finished) at the next
    // update.
    void OnGameEvent(int id);
    // First in the HUD's update: the overlay's update and the hint rule, then a drop that was
    // asked for. Always false.
    bool Update(float dt);
    HudLoadSaveScreen* GetOverlay() const { return m_Overlay; }
    bool IsHintShown() const { return m_HintShown != 0; }

private:
    void DeleteOverlay();
    // New textures for the overlay's widgets: the overlay goes before the old textures do and
    // comes back in its form (and resuming state) over the new ones.
    template <class Swap>
    void SwapResources(const Swap& swap);
    void ReleaseLoaded();

    DataTexture* m_Items[ITEM_COUNT] = {};
    DataMLT* m_Text = nullptr;
    DataObjectAnimSet* m_Animations = nullptr;
    uint8_t m_HintShown = 0;
    uint8_t m_HintAllowed = 0;
    uint8_t m_WaitForResumeText = 1;
    uint8_t m_DropOverlay = 0;
    uint8_t m_Loaded = 0;  // the resources are LoadResources' (released here)
    HudLoadSaveScreen* m_Overlay = nullptr;
};

// The sound effects (ids 0 to 65) and music tracks of the HUD and the game, made through the
// sound manager. Files that are absent are counted first and reported in one line; the
// present ones are made.
void load_sound_table();

// The screens' reads of the published manager: a key's text (the key itself while no manager
// exists), a UI item and animation set 0 (null while none exists).
inline const char* hud_text(const char* key) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetMLTString(key) : key;
}
// The key of a text worded for a finger ("tap") that has a pointer's wording ("click"): with
// `pointer` its "<key>_DT" form, else (and for every other key) the key itself. The helps, hints
// and tips that differ with a pointer are all named here.
const char* hud_input_key(const char* key, bool pointer);
inline DataTexture* hud_ui_item(int item) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(item) : nullptr;
}
inline DataObjectAnimSet* hud_anim_set() {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetObjectAnimSet(0) : nullptr;
}
