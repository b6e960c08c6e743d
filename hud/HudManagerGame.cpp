// HudManager's face to the game: the requests game code makes through the HUD bridge.
#include <cstring>

#include "engine/HelixEngine.h"
#include "hud/HudCloudManager.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudSocialManager.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"

namespace {

constexpr int INFO_CATEGORY = 1;
constexpr int NOTIFY_OBJECT_REMOVED = 4;
constexpr int PARK_WINDOW_TAB = 5;
constexpr int PARK_WINDOW_ANIM_SLID = 7;
constexpr float PARK_WINDOW_DROP = 80.0f;

// The fixed screens a refresh code names; 13 is the two finance screens.
struct FixedRefresh {
    int32_t m_Code;
    int m_Types[2];
};
constexpr FixedRefresh FIXED_REFRESHES[] = {
    {9, {LAYOUT_INFO_PARK, 0}},
    {10, {LAYOUT_RIDE_SELECTOR, 0}},
    {11, {LAYOUT_MESSAGE_RECENT, 0}},
    {12, {LAYOUT_SCENERY_SELECTOR, 0}},
    {13, {LAYOUT_FINANCE, LAYOUT_FINANCE_CAMPAIGN}},
};

void copy_bounded(const char* text, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    out[0] = '\0';
    if (text == nullptr)
        return;
    const size_t length = std::strlen(text);
    if (length >= capacity)
        return;  // a text that does not fit is left out rather than cut mid-character
    std::memcpy(out, text, length + 1);
}

}  // namespace

void HudManager::FormatMoney(int32_t value, bool decimals, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    if (decimals)
        format_money(out, capacity, value);
    else
        format_money_whole(out, capacity, value);
}

void HudManager::FormatLength(uint16_t length, char* out, size_t capacity) {
    if (out != nullptr && capacity != 0)
        format_length(out, capacity, length);
}

void HudManager::BeginEditorSwitch() {
    if (m_ResourceManager == nullptr)
        return;
    m_ResourceManager->ShowLoadingScreen(false, true);
    m_ResourceManager->SetResuming(true);
}

void HudManager::OpenParkWindow() {
    if (m_LayoutManager == nullptr)
        return;
    HudLayout* park = m_LayoutManager->FindLayout(LAYOUT_INFO_PARK);
    // Opening it afresh is the park HUD's (HudGame) once its information windows exist.
    if (park == nullptr)
        return;
    HelixEngine* e = HelixEngine::GetInstance();
    const float scale = e != nullptr ? e->GetConfig().m_UIScale : 1.0f;
    park->SetHomePosition(MthVector2{static_cast<float>(m_ScreenWidth) * 0.5f,
                                     static_cast<float>(m_ScreenHeight) * 0.5f + PARK_WINDOW_DROP * scale});
    park->SetAnimState(PARK_WINDOW_ANIM_SLID);
    park->BringToFront();
    park->SelectTab(PARK_WINDOW_TAB);
    park->SlideBack();
    park->Highlight();
    m_LayoutManager->StackAllLayered();
}

void HudManager::CloseWindowsOfObject(int32_t uniqueId) {
    if (m_LayoutManager != nullptr) {
        HudLayout* window = m_LayoutManager->FindLayoutByCategoryAndSubject(INFO_CATEGORY, hud_subject_of(uniqueId));
        if (window != nullptr) {
            window->SetInputEnabled(false);
            window->OnNotify(NOTIFY_OBJECT_REMOVED, "", "");
            window->CloseNow();
        }
    }
    if (m_FocusUniqueId != 0 && m_FocusUniqueId == static_cast<int64_t>(uniqueId))
        ClearFocus();
}

void* HudManager::QueryLayout(int layoutType, int query) {
    if (m_LayoutManager == nullptr)
        return nullptr;
    HudLayout* layout = m_LayoutManager->FindLayout(layoutType);
    if (layout == nullptr)
        return nullptr;
    layout->OnNotify(query, "", "");
    return layout;
}

void HudManager::RefreshWindow(int32_t code, int32_t targeted, int32_t argument) {
    (void)argument;
    if (targeted != 0 || m_LayoutManager == nullptr)
        return;
    for (const FixedRefresh& fixed : FIXED_REFRESHES) {
        if (fixed.m_Code != code)
            continue;
        for (int type : fixed.m_Types)
            if (type != 0)
                m_LayoutManager->RefreshLayoutsOfType(type);
        return;
    }
    HudLayout* window = m_LayoutManager->FindLayoutByCategoryAndSubject(INFO_CATEGORY, hud_subject_of(code));
    if (window != nullptr)
        window->Refresh();
}

void HudManager::RefreshAllLayouts() {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->RefreshInfoLayouts();
}

void HudManager::RefreshLayoutsOfType(int layoutType) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->RefreshLayoutsOfType(layoutType);
}

void* HudManager::GetTopLayout() {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->ReleaseAllMiniViews();
    return nullptr;
}

void HudManager::ReportGroupComplete(int group) {
    if (m_SocialManager != nullptr)
        m_SocialManager->UnlockAchievement(group);
}

int HudManager::GetTopMiniViewId() { return m_LayoutManager != nullptr ? m_LayoutManager->GetTopMiniViewId() : 0; }

void HudManager::GetText(const char* key, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    out[0] = '\0';
    if (key == nullptr || m_ResourceManager == nullptr)
        return;
    copy_bounded(m_ResourceManager->GetMLTString(key), out, capacity);
}

bool HudManager::CloudCanSync() { return m_CloudManager != nullptr && m_CloudManager->CanSync(); }

bool HudManager::CloudSaveData(const void* data, size_t length) {
    return m_CloudManager != nullptr && data != nullptr && m_CloudManager->SaveData(data, length);
}

void HudManager::TutorialIdle(int code) {
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->UpdateIdleHint(code);
}
