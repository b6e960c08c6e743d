#pragma once
// The front-end HUD, as far as the sound manager and HudManager reach it: whether one exists,
// the restart of its title-screen camera sequence, and its end. The front end's own work lives
// with the rest of the HUD; this is its least form until then.

#include <cstdint>

#include "engine/SoundManager.h"
#include "hud/IExternalObject.h"

class HudFrontend : public IExternalObject {
public:
    // Publishes the front end and registers the sound manager's title-track hook, which
    // restarts the title sequence whenever a title track starts.
    HudFrontend() {
        Instance() = this;
        SoundManager::SetTitleTrackHook(&HudFrontend::OnTitleTrackStarted, this);
    }
    ~HudFrontend() override {
        if (Instance() != this)
            return;
        Instance() = nullptr;
        SoundManager::SetTitleTrackHook(nullptr, nullptr);
    }
    HudFrontend(const HudFrontend&) = delete;
    HudFrontend& operator=(const HudFrontend&) = delete;

    // The front end while one exists, else null.
    static HudFrontend*& Instance() {
        static HudFrontend* instance = nullptr;
        return instance;
    }

    // True once the front end has ended (HudManager then deletes it).
    bool Update(float dt) override {
        (void)dt;
        return m_Finished != 0;
    }
    void MarkFinished() { m_Finished = 1; }

    // Restarts the title-screen camera sequence: its timer and phase flag back to 0.
    void ResetTitleSequence() {
        m_SequenceTimer = 0.0f;
        m_SequencePhase = 0;
    }

    // After the front end's park has loaded: the offer to bring in the cloud's saves (none until
    // the front end's screens exist).
    void ShowICloudImportPrompt() { ++m_ImportPrompts; }
    int GetImportPromptCount() const { return m_ImportPrompts; }
    float GetSequenceTimer() const { return m_SequenceTimer; }
    uint8_t GetSequencePhase() const { return m_SequencePhase; }

protected:
    float m_SequenceTimer = 0.0f;
    uint8_t m_SequencePhase = 0;
    uint8_t m_Finished = 0;
    int m_ImportPrompts = 0;

private:
    static void OnTitleTrackStarted(void* context) { static_cast<HudFrontend*>(context)->ResetTitleSequence(); }
};
