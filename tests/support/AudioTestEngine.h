#pragma once
// An engine whose bundle is a temporary folder, for the audio classes: it resolves
// "<name>.<extension>" inside the folder and counts frame-timer resets and music ends.

#include <cstdio>
#include <string>

#include "tests/support/FakeEngine.h"
#include "tests/support/TempDir.h"

class AudioTestEngine : public FakeEngine {
public:
    explicit AudioTestEngine(const TempDir& bundle) : FakeEngine(&m_Startup), m_Bundle(bundle) {}

    bool GetBundleResourcePath(char* buffer, size_t capacity, const char* name, const char* extension) override {
        if (buffer == nullptr || capacity == 0)
            return false;
        int n = snprintf(buffer, capacity, "%s/%s.%s", m_Bundle.Path().c_str(), name, extension);
        if (n < 0 || static_cast<size_t>(n) >= capacity) {
            buffer[0] = '\0';
            return false;
        }
        return true;
    }
    void ResetFrameTimer() override { ++m_FrameTimerResets; }

    int m_FrameTimerResets = 0;

private:
    inline static HelixEngineConfig m_Startup = helix_startup_config();
    const TempDir& m_Bundle;
};
