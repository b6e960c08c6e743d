#pragma once
// The ways the platform takes the game out of sight and back, for tests of the application
// manager: the focus lost alone, the window minimised, and the engine's own deactivation.

#include "hud/AppManager.h"

struct AppWayOutAndBack {
    const char* m_Name;
    void (*m_Out)(AppManager*);
    void (*m_Back)(AppManager*);
};

inline constexpr AppWayOutAndBack APP_WAY_FOCUS = {"focus", [](AppManager* a) { a->OnWillResignActive(); },
                                                   [](AppManager* a) { a->OnDidBecomeActive(); }};
inline constexpr AppWayOutAndBack APP_WAY_MINIMISED = {"minimised",
                                                       [](AppManager* a) {
                                                           a->OnWillResignActive();
                                                           a->OnDidEnterBackground();
                                                       },
                                                       [](AppManager* a) {
                                                           a->OnWillEnterForeground();
                                                           a->OnDidBecomeActive();
                                                       }};
inline constexpr AppWayOutAndBack APP_WAY_ENGINE = {"engine", [](AppManager* a) { a->OnAppDeactivated(); },
                                                    [](AppManager* a) { a->OnAppActivated(); }};
