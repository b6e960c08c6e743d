#pragma once
// The full-screen loading overlay (background, logo, plate, a spinning ring over a disc, a
// faint and a progress ring of segments, the "resuming" text, a third ring while plug-ins are
// scanned) or the small saving indicator (a spinning ring and "HUD_SAVING"), all on GUI layer
// 18. Owned by the resource manager, which makes one in either form, drives its Update and
// deletes it when the load or save has finished. Not in the engine's update list.

#include <cstdint>

#include "hud/IExternalObject.h"

class GUICircularBar;
class GUIObject;
class GUIText;
class GUIView;
struct GameStatusRecord;

// The load's share done, 0 to 100: value x 100 / max, held to the range; 0 without a maximum.
int hud_load_progress_percent(const GameStatusRecord& status);

class HudLoadSaveScreen : public IExternalObject {
public:
    static constexpr int LAYER = 18;

    HudLoadSaveScreen() = default;
    ~HudLoadSaveScreen() override;
    HudLoadSaveScreen(const HudLoadSaveScreen&) = delete;
    HudLoadSaveScreen& operator=(const HudLoadSaveScreen&) = delete;

    // The loading view (resuming off).
    void BuildLoading();
    // The saving view.
    void BuildSaving();
    // On: the resuming text shows (once, over a built loading view); off: it goes and the
    // switch counts as done. Before the loading view exists only the state is kept.
    void SetResuming(bool resuming);
    bool IsLoadingBuilt() const { return m_LoadingBuilt != 0; }
    bool IsSaving() const { return m_Saving != 0; }
    bool IsResuming() const { return m_Resuming != 0; }
    bool IsResumingDone() const { return m_ResumingDone != 0; }
    // Runs the clock, spins the rings, shows the status record's load and plug-in scan
    // progress, and makes or drops the plug-in ring as the scan starts or ends. Never finished.
    bool Update(float dt) override;
    // The background covers the screen again after a size change.
    void Resize();
    float GetTime() const { return m_Time; }

    GUIView* GetBackground() const { return m_Background; }
    GUIView* GetRing() const { return m_Ring; }
    GUIView* GetDisc() const { return m_Disc; }
    GUIView* GetLogo() const { return m_Logo; }
    GUIView* GetPlate() const { return m_Plate; }
    GUICircularBar* GetFaintBar() const { return m_FaintBar; }
    GUICircularBar* GetProgressBar() const { return m_ProgressBar; }
    GUIText* GetResumingText() const { return m_ResumingText; }
    GUIView* GetSavingIcon() const { return m_SavingIcon; }
    GUIText* GetSavingText() const { return m_SavingText; }
    GUICircularBar* GetPluginBar() const { return m_PluginBar; }

private:
    void ShowPluginBar();
    void SizeBackground();

    float m_Time = 0.0f;
    uint8_t m_LoadingBuilt = 0;
    uint8_t m_Saving = 0;
    uint8_t m_Resuming = 0;
    uint8_t m_ResumingDone = 0;
    GUIView* m_Background = nullptr;
    GUIView* m_Ring = nullptr;
    GUICircularBar* m_FaintBar = nullptr;
    GUICircularBar* m_ProgressBar = nullptr;
    GUIView* m_Plate = nullptr;
    GUIView* m_Logo = nullptr;
    GUIView* m_Disc = nullptr;
    GUIText* m_ResumingText = nullptr;
    GUIView* m_SavingIcon = nullptr;
    GUIText* m_SavingText = nullptr;
    GUICircularBar* m_PluginBar = nullptr;
    uint8_t m_PluginScan = 0;
};
