// Device queries of the platform.
#pragma once

class IPhoneDeviceUtils {
public:
    // The graphics-settings level, 0 to 5: this machine is not a listed model, so 5.
    static int GetGfxSettingsFromDevice() { return 5; }
};
