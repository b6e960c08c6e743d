#pragma once
// The short-lived money texts over the park (owned by the park-view input object, which calls
// Update each frame): the cost of a construction or removal and the money a guest spends. Each
// rises, grows, sways and fades above its world point for 2 seconds in one of 128 slots; a
// text that finds no free slot is dropped with a warning line. Money a guest pays where the
// newest text of that tile is younger than half a second is added to that text, so that at
// the fast speeds a busy stall shows a rising row of sums, not a stack of texts. Not in the
// engine's update list.

#include <cstdint>

#include "hud/IExternalObject.h"

class GUIText;

struct FloatingTextSlot {
    uint8_t m_Active = 0;
    GUIText* m_Text = nullptr;  // owned
    float m_Age = 0.0f;         // seconds
    float m_Scale = 0.0f;       // grows 0.2 per second from 0.7
    float m_Rise = 0.0f;        // upward offset, screen units
    int32_t m_X = 0, m_Y = 0, m_Z = 0;
    int64_t m_Income = 0;  // a guest's money (AddFloatingText) the text shows; 0 for a cost
};

class HudFloatingInfo : public IExternalObject {
public:
    static constexpr int SLOT_COUNT = 128;
    static constexpr float LIFETIME = 2.0f;
    static constexpr float JOIN_AGE = 0.5f;  // seconds a guest-money text takes more money

    HudFloatingInfo() = default;
    ~HudFloatingInfo() override;
    HudFloatingInfo(const HudFloatingInfo&) = delete;
    HudFloatingInfo& operator=(const HudFloatingInfo&) = delete;

    // Money spent (cost above 0) in red with "-", money back in green with "+", whole units;
    // a cost of 0 shows nothing.
    void AddCost(int view, int32_t cost, int32_t x, int32_t y, int32_t z);
    // Money a guest pays (above 0, green "+") or gets back (red "-"), with decimals; nothing
    // for 0 or when the point lies off screen (32 x UI scale at the sides, 8 above and below).
    // On the tile of a text of the same sign younger than JOIN_AGE the amount joins that text.
    void AddFloatingText(int view, int32_t amount, int32_t x, int32_t y, int32_t z);
    // Moves, grows and fades every live text and frees those older than 2 s; always false.
    bool Update(float dt) override;

    // Text and rise factors for main view's zoom (level and smooth-zoom step).
    static void GetZoomScales(float* text, float* rise);
    static void ZoomScalesFor(int level, int step, float* text, float* rise);

    const FloatingTextSlot& GetSlot(int index) const { return m_Slots[index]; }
    int CountActive() const;

private:
    FloatingTextSlot* Start(int view, const char* text, const float colour[4], int32_t x, int32_t y, int32_t z);
    FloatingTextSlot* YoungIncomeAt(int32_t x, int32_t y, bool negative);
    void Free(FloatingTextSlot& slot);

    FloatingTextSlot m_Slots[SLOT_COUNT];
};
