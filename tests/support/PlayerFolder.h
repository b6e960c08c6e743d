#pragma once
// A player folder of the test's own: XDG_DATA_HOME names a fresh temporary folder while it
// lives and what it named before afterwards, so what the game keeps there (the local game
// centre's unlocks, the user defaults) starts empty and reaches no other test.

#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

class PlayerFolder : public TempDir {
public:
    PlayerFolder() {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_Had = old != nullptr;
        m_Old = m_Had ? old : "";
        setenv("XDG_DATA_HOME", Path().c_str(), 1);
    }
    ~PlayerFolder() {
        if (m_Had)
            setenv("XDG_DATA_HOME", m_Old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    bool m_Had = false;
    std::string m_Old;
};
