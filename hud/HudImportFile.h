#pragma once
// Documents handed over by other applications, as far as HudManager reaches them: the import
// begins when the HUD runs or comes back to the foreground, follows screen-size changes and
// hears GUI events. Its progress screen and the session's import steps come with the platform
// services; this is the least form until then (it never finishes).

#include "hud/IExternalObject.h"

class HudImportFile : public IExternalObject {
public:
    HudImportFile() = default;
    HudImportFile(const HudImportFile&) = delete;
    HudImportFile& operator=(const HudImportFile&) = delete;

    // Reads the first and current import entries from the session (none yet).
    void BeginImport() { ++m_Begins; }
    // The progress text's update; true when the import has finished.
    bool UpdateProgressText(float dt) {
        (void)dt;
        return false;
    }
    bool Update(float dt) override { return UpdateProgressText(dt); }
    void Reset() {}
    void SkipToEnd() {}
    void ResizeToScreen() {}
    int GetBeginCount() const { return m_Begins; }

private:
    int m_Begins = 0;
};
