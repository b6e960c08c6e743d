#pragma once
// The full-screen loading overlay and the small saving indicator, owned by the resource
// manager. This is its least form: the flags the resource manager reads (which view was built,
// the resuming text's state) and its clock; the views' widgets come with the HUD's screens.

#include <cstdint>

#include "hud/IExternalObject.h"

class HudLoadSaveScreen : public IExternalObject {
public:
    // The loading view (resuming off).
    void BuildLoading() {
        m_Resuming = 0;
        m_LoadingBuilt = 1;
    }
    // The saving view.
    void BuildSaving() { m_Saving = 1; }
    // On: the resuming text shows; off: it is gone (done).
    void SetResuming(bool resuming) {
        m_ResumingDone = resuming ? 0 : 1;
        m_Resuming = resuming ? 1 : 0;
    }
    bool IsLoadingBuilt() const { return m_LoadingBuilt != 0; }
    bool IsSaving() const { return m_Saving != 0; }
    bool IsResuming() const { return m_Resuming != 0; }
    bool IsResumingDone() const { return m_ResumingDone != 0; }
    // Runs the clock; never finished (the resource manager deletes the overlay).
    bool Update(float dt) override {
        m_Time += dt;
        return false;
    }
    // Follows a screen-size change (nothing to follow yet).
    void Resize() {}
    float GetTime() const { return m_Time; }

private:
    float m_Time = 0.0f;
    uint8_t m_LoadingBuilt = 0;
    uint8_t m_Saving = 0;
    uint8_t m_Resuming = 0;
    uint8_t m_ResumingDone = 0;
};
