#include "hud/HudTutorialManager.h"

#include <cstring>

#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudPath.h"
#include "hud/HudScenery.h"
#include "hud/screens/construction/LoRideSelector.h"

namespace {

constexpr const char* HINT_IN_ANIM = "TutorialHintInAnim";
constexpr int STATUS_PARK_PLAYED = GAME_STATUS_PLAYING_FIRST + 1;

bool hints_on() { return g_GameSession != nullptr && g_GameSession->GetTutorialHints(); }
bool seen(int n) { return g_GameSession != nullptr && g_GameSession->IsTutorialHintSeen(n); }
bool mouse_ui() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

bool always() { return true; }
// The build screens stand over the park's bottom corner, where the build buttons are: the
// hints about those buttons wait until none is open.
bool corner_buttons_in_view() {
    static constexpr int BUILD_SCREENS[] = {LAYOUT_TERRAFORM,        LAYOUT_SCENERY_SELECTOR, LAYOUT_PATH_CONSTRUCTION,
                                            LAYOUT_RIDE_SELECTOR,    LAYOUT_RIDE_DESIGN,      LAYOUT_RIDE_DESIGN_PLACE,
                                            LAYOUT_RIDE_CONSTRUCTION};
    if (g_HudLayoutManager == nullptr)
        return true;
    for (int type : BUILD_SCREENS)
        if (g_HudLayoutManager->IsLayoutOpen(type))
            return false;
    return true;
}
// The rides button's hint is moot once the player has opened the ride list (its hint 5 shown).
bool rides_button_unused() { return !seen(5) && corner_buttons_in_view(); }
bool after_design_or_ride() { return seen(8) || seen(16); }
bool ride_window_ready() {
    return seen(12) && g_HudLayoutManager != nullptr && g_HudLayoutManager->FindReadyRideWindow() != nullptr;
}
bool path_tool_open() { return seen(20) && g_HudPath != nullptr; }
bool scenery_tool_untested() { return g_HudScenery != nullptr && g_HudScenery->GetSelectorModesFlag() == 0; }
bool after_scenery_selector() { return seen(23) && scenery_tool_untested(); }
bool after_ground_hint() { return seen(25) && scenery_tool_untested(); }

// The timed chain: the first row whose hint is unseen and whose condition holds runs.
struct HintRow {
    int m_Hint;
    float m_Delay;
    bool (*m_Condition)();
    bool m_PointerOnly;
};

// The corner buttons' overview (2) comes before the rides button's hint (1): the player who
// follows hint 1 opens the ride list over those buttons, and the overview came too late.
constexpr HintRow HINT_CHAIN[] = {
    {0, 2.0f, always, false},
    {2, 2.0f, corner_buttons_in_view, false},
    {1, 5.0f, rides_button_unused, false},
    {3, 5.0f, always, false},
    {4, 5.0f, always, false},
    {9, 10.0f, after_design_or_ride, false},
    {13, 10.0f, ride_window_ready, false},
    {21, 5.0f, path_tool_open, false},
    {25, 5.0f, after_scenery_selector, true},
    {26, 5.0f, after_ground_hint, true},
};

struct LayoutHint {
    int m_Type;
    int m_Hint;
};

constexpr LayoutHint LAYOUT_HINTS[] = {
    {LAYOUT_SCENERY_SELECTOR, 23}, {LAYOUT_RIDE_SELECTOR, 5},      {LAYOUT_RIDE_DESIGN, 6},
    {LAYOUT_RIDE_DESIGN_PLACE, 7}, {LAYOUT_PATH_CONSTRUCTION, 20}, {LAYOUT_LIST_STAFF, 27},
};

struct ControlHint {
    const char* m_Id;
    int m_Hint;
    bool m_TouchOnly;
};

constexpr ControlHint CONTROL_HINTS[] = {
    {"PathConsTab1", 22, false},    {"SceneryConsRePaint", 24, false}, {"SceneryConsGround", 25, true},
    {"SceneryConsRaise", 26, true}, {"SceneryConsLower", 26, true},    {"StaffListTab1", 28, false},
    {"StaffListTab2", 29, false},   {"StaffListTab3", 30, false},      {"StaffListHire", 31, false},
};

// The ride construction screen's hint by the stored kind; -1 for none.
int construction_hint(int kind) {
    switch (kind) {
    case 1: return 11;
    case 2: return 14;
    case 4:
    case 5: return 17;
    default: return -1;
    }
}

}  // namespace

HudTutorialManager::HudTutorialManager() { g_HudTutorialManager = this; }

HudTutorialManager::~HudTutorialManager() {
    if (g_HudTutorialManager == this)
        g_HudTutorialManager = nullptr;
}

void HudTutorialManager::ShowHint(int n) {
    if (!hints_on() || seen(n) || g_HudLayoutManager == nullptr)
        return;
    // Without a hint screen in the build there is nothing to show, and no line to log at every try.
    if (HudLayoutRegistry::Find(LAYOUT_TUTORIAL_HINT) == nullptr)
        return;
    g_HudLayoutManager->ResetTutorialHints();
    HudLayout* hint = g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_TUTORIAL_HINT, n, false);
    if (hint == nullptr) {
        // Not shown, so not seen: the chain tries again after its delay.
        ResetHintTimer();
        return;
    }
    hint->PlayAnimIfIdle(HINT_IN_ANIM);
    m_HintShown = true;
    g_GameSession->MarkTutorialHintSeen(n);
}

void HudTutorialManager::ResetHintTimer() {
    m_ChainTimer = 0.0f;
    m_IdleTimer = 0.0f;
    m_HintShown = false;
}

bool HudTutorialManager::Update(float dt) {
    if (!hints_on()) {
        m_HintShown = false;
        m_ChainTimer = 0.0f;
        m_IdleTimer = 0.0f;
        return false;
    }
    if (g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_PARK_PLAYED)
        UpdateHintChain(dt);
    return false;
}

bool HudTutorialManager::IsBlocked() const {
    if (m_HintShown)
        return true;
    if (g_HudLayoutManager != nullptr &&
        (g_HudLayoutManager->IsLayoutOpen(LAYOUT_TUTORIAL_HINT) ||
         g_HudLayoutManager->IsLayoutOpen(LAYOUT_LOADING_HINT) || g_HudLayoutManager->IsLayoutOpen(LAYOUT_KEYBOARD)))
        return true;
    // The ride list opened out under the pointer reaches down over the hints' place.
    if (g_HudLayoutManager != nullptr)
        if (const auto* selector =
                dynamic_cast<const LoRideSelector*>(g_HudLayoutManager->FindLayout(LAYOUT_RIDE_SELECTOR)))
            if (selector->IsExpanded())
                return true;
    return g_GameSession != nullptr && g_GameSession->IsPaused();
}

void HudTutorialManager::UpdateHintChain(float dt) {
    if (IsBlocked())
        return;
    const bool pointer = mouse_ui();
    for (const HintRow& row : HINT_CHAIN) {
        if (row.m_PointerOnly && !pointer)
            return;
        if (seen(row.m_Hint) || !row.m_Condition())
            continue;
        m_ChainTimer += dt;
        if (m_ChainTimer > row.m_Delay)
            ShowHint(row.m_Hint);
        return;
    }
}

void HudTutorialManager::UpdateIdleHint(int code) {
    if (code != IDLE_HINT || !hints_on() || seen(IDLE_HINT) || IsBlocked())
        return;
    m_IdleTimer += g_HudManager != nullptr ? g_HudManager->GetFrameTime() : 0.0f;
    if (m_IdleTimer > IDLE_SECONDS)
        ShowHint(IDLE_HINT);
}

void HudTutorialManager::OnLayoutOpened(int type) {
    if (!hints_on())
        return;
    if (type == LAYOUT_RIDE_CONSTRUCTION) {
        const int hint = construction_hint(m_ConstructionKind);
        if (hint >= 0)
            ShowHint(hint);
        return;
    }
    for (const LayoutHint& row : LAYOUT_HINTS)
        if (row.m_Type == type) {
            ShowHint(row.m_Hint);
            return;
        }
}

void HudTutorialManager::OnEvent(GUIObject* sender, int eventType) {
    if (eventType != GUI_EVENT_RELEASE || sender == nullptr || !hints_on())
        return;
    const char* id = sender->GetId();
    for (const ControlHint& row : CONTROL_HINTS)
        if (std::strcmp(row.m_Id, id) == 0) {
            if (!row.m_TouchOnly || !mouse_ui())
                ShowHint(row.m_Hint);
            return;
        }
}

void HudTutorialManager::ShowHint16InRideMode() {
    if (m_ConstructionKind == 2)
        ShowHint(16);
}
