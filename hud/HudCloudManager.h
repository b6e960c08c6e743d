#pragma once
// The HUD's side of cloud saving, as far as HudManager and the game bridge reach it: switched
// on from the session's option once, asked whether it can sync and handed data to save. The
// cloud folder service comes with the platform services; this is the least form until then
// (it never syncs).

#include <cstddef>

class HudCloudManager {
public:
    static HudCloudManager* Create() { return new HudCloudManager(); }
    HudCloudManager(const HudCloudManager&) = delete;
    HudCloudManager& operator=(const HudCloudManager&) = delete;
    virtual ~HudCloudManager() = default;

    void SetCloudEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsCloudEnabled() const { return m_Enabled; }
    bool CanSync() const { return false; }
    bool SaveData(const void* data, size_t length) {
        (void)data;
        (void)length;
        return false;
    }

private:
    HudCloudManager() = default;
    bool m_Enabled = false;
};
