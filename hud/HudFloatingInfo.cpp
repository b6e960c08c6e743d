/*
 * Shows money amounts as texts that rise from a point in the park and fade out. AddCost and
 * AddFloatingText format the amount, and Start claims a free slot and spawns its widget. Update
 * then moves, scales and fades each live slot until Free destroys the widget and clears the slot.
 * Guest money may instead be added to a young text on the same tile.
 */
#include "hud/HudFloatingInfo.h"

#include <cmath>
#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/map/map_types.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"

namespace {

constexpr int FLOATING_LAYER = 2;
constexpr float START_SCALE = 0.7f;
constexpr float GROWTH = 0.2f;  // per second
constexpr float RISE = 128.0f;  // screen units per second at zoom factor 1
constexpr float SWAY = 8.0f;
constexpr float RED[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float GREEN[4] = {0.0f, 1.0f, 0.0f, 1.0f};

// Widened before the sign is changed: the lowest 32-bit value, -2147483648, has no positive
// counterpart in 32 bits.
int64_t magnitude(int32_t money) { return money < 0 ? -int64_t(money) : int64_t(money); }

}  // namespace

HudFloatingInfo::~HudFloatingInfo() {
    for (FloatingTextSlot& slot : m_Slots)
        Free(slot);
}

void HudFloatingInfo::ZoomScalesFor(int level, int step, float* text, float* rise) {
    float t = 1.0f, r = 1.0f;
    if (level == 0 && step >= 1 && step <= 3)
        t = r = 1.0f + 0.5f * float(step - 1);
    else if (level == 1)
        t = r = 0.5f;
    else if (level == 2 || level == 3) {
        t = 0.5f;
        r = 0.25f;
    }
    if (text != nullptr)
        *text = t;
    if (rise != nullptr)
        *rise = r;
}

void HudFloatingInfo::GetZoomScales(float* text, float* rise) {
    int level = 0, step = 0;
    if (g_GameSession != nullptr)
        g_GameSession->GetViewZoom(0, &level, &step);
    ZoomScalesFor(level, step, text, rise);
}

void HudFloatingInfo::AddCost(int view, int32_t cost, int32_t x, int32_t y, int32_t z) {
    if (cost == 0)
        return;
    char money[64];
    char text[72];
    format_money_whole(money, sizeof money, magnitude(cost));
    std::snprintf(text, sizeof text, cost > 0 ? "-%s" : "+%s", money);
    // The slot's m_Income stays 0, which keeps guest money from joining a cost text.
    Start(view, text, cost > 0 ? RED : GREEN, x, y, z);
}

void HudFloatingInfo::AddFloatingText(int view, int32_t amount, int32_t x, int32_t y, int32_t z) {
    if (amount == 0)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    int32_t sx = 0, sy = 0;
    if (engine == nullptr || g_GameSession == nullptr || !g_GameSession->WorldToViewPoint(view, x, y, z, &sx, &sy))
        return;
    const float s = engine->GetUIScale();
    const float W = float(engine->GetConfig().m_ScreenWidth);
    const float H = float(engine->GetConfig().m_ScreenHeight);
    // The margins grow with the UI scale: at scale 2 on a screen 1000 wide, texts start only from
    // x 64 to 936.
    if (float(sx) < 32.0f * s || float(sx) > W - 32.0f * s || float(sy) < 8.0f * s || float(sy) > H - 8.0f * s)
        return;
    FloatingTextSlot* joined = YoungIncomeAt(x, y, amount < 0);
    // Both parts have the same sign, so the sum moves away from 0 and the text keeps its sign and
    // colour. A text showing 30 that takes 20 more shows 50. Its age is not reset, so it stops
    // taking money half a second after it started.
    const int64_t total = (joined != nullptr ? joined->m_Income : 0) + amount;
    char money[64];
    char text[72];
    format_money(money, sizeof money, total < 0 ? -total : total);
    std::snprintf(text, sizeof text, total < 0 ? "-%s" : "+%s", money);
    if (joined != nullptr) {
        joined->m_Income = total;
        joined->m_Text->SetText(text);
        return;
    }
    // Set after Start, which fills the slot with an income of 0. From here on the text can take
    // more money.
    if (FloatingTextSlot* slot = Start(view, text, amount < 0 ? RED : GREEN, x, y, z))
        slot->m_Income = amount;
}

// Compares whole tiles by integer division and ignores the height, so payments at different levels
// of one tile share a text. Costs are passed over because their income is 0.
FloatingTextSlot* HudFloatingInfo::YoungIncomeAt(int32_t x, int32_t y, bool negative) {
    // A tile has at most one: the next starts only once it is older.
    for (FloatingTextSlot& slot : m_Slots)
        if (slot.m_Active != 0 && slot.m_Text != nullptr && slot.m_Income != 0 && (slot.m_Income < 0) == negative &&
            slot.m_Age < JOIN_AGE && slot.m_X / MAP_TILE_SIZE == x / MAP_TILE_SIZE &&
            slot.m_Y / MAP_TILE_SIZE == y / MAP_TILE_SIZE)
            return &slot;
    return nullptr;
}

FloatingTextSlot* HudFloatingInfo::Start(int view, const char* text, const float colour[4], int32_t x, int32_t y,
                                         int32_t z) {
    FloatingTextSlot* slot = nullptr;
    for (FloatingTextSlot& candidate : m_Slots)
        if (candidate.m_Active == 0) {
            slot = &candidate;
            break;
        }
    if (slot == nullptr) {
        engine_log("HudFloatingInfo Warning : Out of FloatingCost slots");
        return nullptr;
    }
    int32_t sx = 0, sy = 0;
    // A point the view cannot place has nowhere to rise from.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_GameSession == nullptr || !g_GameSession->WorldToViewPoint(view, x, y, z, &sx, &sy))
        return nullptr;
    // Spawned only once a slot and a screen point are certain, so the returns above leave no
    // widget behind.
    GUIText* label = GUIText::FromObject(engine->SpawnGUIText(FLOATING_LAYER));
    // Without its widget the slot stays free: an active slot always has a text to age.
    if (label == nullptr)
        return nullptr;
    float t = 1.0f;
    GetZoomScales(&t, nullptr);
    *slot = FloatingTextSlot{1, label, 0.0f, START_SCALE, 0.0f, x, y, z, 0};
    label->SetHorzAnchor(GUI_ANCHOR_LEFT);
    label->SetVertAnchor(GUI_ANCHOR_TOP);
    // Screen units: the world point's pixel, whatever the UI scale.
    label->SetPositionXYScaled(float(sx), -float(sy), false, false);
    label->SetCharSize(START_SCALE * t, START_SCALE * t);
    label->SetColorV(colour);
    // The outlined glyphs: red or green alone hardly stand out from grass, their dark rim does
    // over any ground.
    label->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT_OUTLINED) : nullptr);
    label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    label->SetVertJustify(GUIText::JUSTIFY_CENTER);
    label->SetText(text);
    return slot;
}

bool HudFloatingInfo::Update(float dt) {
    float t = 1.0f, r = 1.0f;
    GetZoomScales(&t, &r);
    for (FloatingTextSlot& slot : m_Slots) {
        if (slot.m_Active == 0 || slot.m_Text == nullptr)
            continue;
        int32_t px = 0, py = 0;
        if (g_GameSession != nullptr)
            g_GameSession->WorldToViewPoint(0, slot.m_X, slot.m_Y, slot.m_Z, &px, &py);
        GUIText* label = slot.m_Text;
        // The position uses the age and rise from before this step, so a new text is first drawn
        // at its own point. The sway swings 8 units to each side at factor 1, and one full swing
        // takes about 1.6 seconds. The y is negated because view pixels count downwards.
        label->SetPositionXYScaled(float(px) + std::sin(slot.m_Age * 4.0f) * SWAY * r, -(float(py) - slot.m_Rise),
                                   false, false);
        slot.m_Scale += GROWTH * dt;
        slot.m_Rise += RISE * r * dt;
        label->SetCharSize(slot.m_Scale * t, slot.m_Scale * t);
        float colour[4];
        label->GetColor(colour);
        // Opaque for the first second, then fading evenly: age 1.5 gives 0.5 and age 2 gives 0. A
        // slot older than 2 is freed below before it is drawn again, so the value does not go
        // negative.
        colour[3] = slot.m_Age <= 1.0f ? 1.0f : 1.0f - (slot.m_Age - 1.0f);
        label->SetColorV(colour);
        slot.m_Age += dt;
        if (slot.m_Age > LIFETIME)
            Free(slot);
    }
    return false;
}

void HudFloatingInfo::Free(FloatingTextSlot& slot) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && slot.m_Text != nullptr)
        engine->DestroyGUIObject(slot.m_Text);
    // Resetting the record clears m_Active, which makes the slot free for Start, and drops the
    // pointer to the destroyed widget.
    slot = FloatingTextSlot{};
}

int HudFloatingInfo::CountActive() const {
    int n = 0;
    for (const FloatingTextSlot& slot : m_Slots)
        n += slot.m_Active != 0;
    return n;
}
