// The front-end HUD, as far as the sound manager reaches it: whether one exists, and the
// restart of its title-screen camera sequence. The front end's own work lives with the
// rest of the HUD; this is its least form until then.
#pragma once

#include <cstdint>

class HudFrontend {
public:
    // The front end while one exists (its constructor publishes itself), else null.
    static HudFrontend*& Instance() {
        static HudFrontend* instance = nullptr;
        return instance;
    }

    // Restarts the title-screen camera sequence: its timer and phase flag back to 0.
    void ResetTitleSequence() {
        m_SequenceTimer = 0.0f;
        m_SequencePhase = 0;
    }

    float GetSequenceTimer() const { return m_SequenceTimer; }
    uint8_t GetSequencePhase() const { return m_SequencePhase; }

protected:
    float m_SequenceTimer = 0.0f;
    uint8_t m_SequencePhase = 0;
};
