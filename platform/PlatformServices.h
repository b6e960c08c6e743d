// The platform service objects the engine creates on this machine: stand-ins that keep the
// interfaces of the phone's services (game centre, cloud documents, music library, movie
// player, mail composer, network, device queries) without a service behind them.
#pragma once

#include <cstdint>

#include "platform/CloudManager.h"
#include "platform/SocialManager.h"

// No game-centre service exists here: not available, never logged in.
class SocialManageriOS : public SocialManager {
public:
    SocialManageriOS(SocialEventCallback callback, void* userData) { SetCallback(callback, userData); }
};

// No cloud storage exists here: every operation keeps the base's neutral answer.
class CloudManageriOS : public CloudManager {
public:
    CloudManageriOS(CloudEventCallback callback, void* userData) { SetCallback(callback, userData); }
};
