#pragma once
// The message bar's owner (the in-game HUD holds one): shows the news item the game is
// presenting in the message bar layout (type 45) with its sound, and closes it when the game
// archives the item. Not in the engine's update list; never finished. Published in
// g_HudMessage while one exists.

#include "hud/IExternalObject.h"

struct NewsDisplayRecord;

class HudMessage;
inline HudMessage* g_HudMessage = nullptr;

class HudMessage : public IExternalObject {
public:
    HudMessage() { g_HudMessage = this; }
    ~HudMessage() override {
        if (g_HudMessage == this)
            g_HudMessage = nullptr;
    }
    HudMessage(const HudMessage&) = delete;
    HudMessage& operator=(const HudMessage&) = delete;

    // Any open bar closes, a new one opens for the record and slides in ("MessageInAnim");
    // the news sound plays when the message-sound option is on, also when no bar could open.
    void Show(const NewsDisplayRecord& record);
    // Every open bar closes.
    void Close();
};
