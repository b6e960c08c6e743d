#include "platform/SocialManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void copy_text(char* out, size_t capacity, const char* text) {
    snprintf(out, capacity, "%s", text != nullptr ? text : "");
}

// Identifier A goes to platform identifier 1, B to 3, C to 2, D to 4; 0 stays empty.
void place_ids(char (&ids)[5][64], const char* a, const char* b, const char* c, const char* d) {
    copy_text(ids[1], sizeof ids[1], a);
    copy_text(ids[3], sizeof ids[3], b);
    copy_text(ids[2], sizeof ids[2], c);
    copy_text(ids[4], sizeof ids[4], d);
}

template <typename Record>
int32_t find_by_name(const std::vector<Record>& records, const char* text) {
    if (text == nullptr)
        return -1;
    for (const Record& r : records)
        for (const auto& id : r.m_PlatformId)
            if (strcmp(id, text) == 0)
                return r.m_Id;
    return -1;
}

template <typename Record>
int32_t find_by_number(const std::vector<Record>& records, int32_t n) {
    for (const Record& r : records)
        for (const auto& id : r.m_PlatformId)
            if (atoi(id) == n)
                return r.m_Id;
    return -1;
}

}  // namespace

SocialManager::~SocialManager() { m_Callback = nullptr; }

bool SocialManager::UnlockAchievement(int32_t id, bool showNotification, float percentage) {
    (void)showNotification;
    SocialAchievementRecord* record = FindAchievement(id);
    if (record == nullptr) {
        SocialEventRecord event;
        ReportError(&event, 4, "Achievement doesn't exist.");
        return false;
    }
    if (record->m_Unlocked)
        return false;
    bool changed = static_cast<int>(record->m_Percentage) != static_cast<int>(percentage);
    record->m_Percentage = percentage;
    if (percentage >= 100.0f) {
        record->m_Unlocked = true;
        record->m_Percentage = 100.0f;
        SocialEventRecord event;
        event.m_Type = 10;
        event.m_AchievementId = id;
        SendEvent(&event);
        return true;
    }
    return changed;
}

bool SocialManager::IsAchievementUnlocked(int32_t id) {
    SocialAchievementRecord* record = FindAchievement(id);
    return record != nullptr && record->m_Unlocked;
}

void SocialManager::ResetAchievements() {
    for (SocialAchievementRecord& r : m_Achievements) {
        r.m_Unlocked = false;
        r.m_Percentage = 0.0f;
    }
}

int32_t SocialManager::SubmitScore(int32_t leaderboardId, int64_t score) {
    // The local score table comes with the achievement service; here the score is only announced.
    (void)score;
    SocialEventRecord event;
    event.m_Type = 12;
    event.m_LeaderboardId = leaderboardId;
    SendEvent(&event);
    if (FindLeaderboard(leaderboardId) == nullptr)
        ReportError(&event, 5, "Leaderboard doesn't exist.");
    return -1;
}

int64_t SocialManager::GetBestScore(int32_t leaderboardId) {
    SocialLeaderboardRecord* board = FindLeaderboard(leaderboardId);
    if (board == nullptr || board->m_Scores[0].m_Empty)
        return -1;
    return board->m_Scores[0].m_Value;
}

void SocialManager::ResetLeaderboards() {
    for (SocialLeaderboardRecord& board : m_Leaderboards)
        for (SocialScoreEntry& entry : board.m_Scores)
            entry = SocialScoreEntry{};
}

void SocialManager::OnOnlineUnlockResult(int32_t achievementId, bool success) {
    SocialEventRecord event;
    event.m_Type = 11;
    event.m_AchievementId = achievementId;
    if (success)
        SendEvent(&event);
    else
        ReportError(&event, 6, "Failed to unlock online achievement.");
}

void SocialManager::OnOnlineSubmitResult(int32_t leaderboardId, bool success) {
    SocialEventRecord event;
    event.m_Type = 13;
    event.m_LeaderboardId = leaderboardId;
    if (success)
        SendEvent(&event);
    else
        ReportError(&event, 7, "Failed to submit online score.");
}

void SocialManager::SendEvent(SocialEventRecord* event) {
    if (m_Callback == nullptr || event == nullptr)
        return;
    SocialCallbackArgs args{m_UserData, this, event};
    m_Callback(&args);
}

void SocialManager::ReportError(SocialEventRecord* event, int32_t code, const char* text) {
    if (event == nullptr)
        return;
    event->m_Type = 1;
    event->m_Code = code;
    copy_text(event->m_Text, sizeof event->m_Text, text);
    SendEvent(event);
}

void SocialManager::AddAchievement(int32_t id, const char* key, const char* a, const char* b, const char* c,
                                   const char* d) {
    SocialAchievementRecord record;
    record.m_Id = id;
    copy_text(record.m_Key, sizeof record.m_Key, key);
    place_ids(record.m_PlatformId, a, b, c, d);
    m_Achievements.push_back(record);
}

void SocialManager::AddAchievementRecord(const SocialAchievementRecord* record) {
    if (record == nullptr)
        return;
    SocialAchievementRecord copy = *record;
    copy.m_Unlocked = false;
    copy.m_Percentage = 0.0f;
    m_Achievements.push_back(copy);
}

void SocialManager::AddLeaderboard(int32_t id, const char* key, const char* a, const char* b, const char* c,
                                   const char* d) {
    SocialLeaderboardRecord record;
    record.m_Id = id;
    copy_text(record.m_Key, sizeof record.m_Key, key);
    place_ids(record.m_PlatformId, a, b, c, d);
    m_Leaderboards.push_back(record);
}

void SocialManager::AddLeaderboardRecord(const SocialLeaderboardRecord* record) {
    if (record == nullptr)
        return;
    SocialLeaderboardRecord copy;
    copy.m_Id = record->m_Id;
    memcpy(copy.m_Key, record->m_Key, sizeof copy.m_Key);
    copy.m_Key[sizeof copy.m_Key - 1] = '\0';
    memcpy(copy.m_PlatformId, record->m_PlatformId, sizeof copy.m_PlatformId);
    for (auto& id : copy.m_PlatformId)
        id[sizeof id - 1] = '\0';
    copy.m_SortOrder = record->m_SortOrder;
    m_Leaderboards.push_back(copy);
}

SocialAchievementRecord* SocialManager::FindAchievement(int32_t id) {
    for (SocialAchievementRecord& r : m_Achievements)
        if (r.m_Id == id)
            return &r;
    return nullptr;
}

SocialLeaderboardRecord* SocialManager::FindLeaderboard(int32_t id) {
    for (SocialLeaderboardRecord& r : m_Leaderboards)
        if (r.m_Id == id)
            return &r;
    return nullptr;
}

int32_t SocialManager::FindAchievementIdByName(const char* text) const { return find_by_name(m_Achievements, text); }
int32_t SocialManager::FindLeaderboardIdByName(const char* text) const { return find_by_name(m_Leaderboards, text); }
int32_t SocialManager::FindAchievementIdByNumber(int32_t n) const { return find_by_number(m_Achievements, n); }
int32_t SocialManager::FindLeaderboardIdByNumber(int32_t n) const { return find_by_number(m_Leaderboards, n); }
