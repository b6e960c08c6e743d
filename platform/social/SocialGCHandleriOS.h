#pragma once
// The achievement manager's link to the game centre service: signs the player in (with a
// sign-in alert once per device), downloads the player's achievements, their descriptions,
// the leaderboards and their scores one step per update with at most three tries each,
// reports achievements and scores from two queues (newest first, with retries), merges the
// service's state with the local records once everything is downloaded, and opens the
// dashboards, the unlock banner and posting.
//
// The service's completions arrive through the frame queue, so every state change and every
// event of the manager happens on the frame thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/host/HostGameCentre.h"

class HelixEngine;
class SocialManageriOS;

class SocialGCAchievementData {
public:
    int m_ID = -1;
    std::string m_GCID;
    float m_Percentage = 0.0f;
    bool m_ShowNotification = true;
};

class SocialGCScoreData {
public:
    int m_ID = -1;
    std::string m_GCID;
    uint64_t m_Score = 0;
};

class SocialGCHandleriOS {
public:
    // `engine` keeps the user data (the alert's flag); it may be null.
    SocialGCHandleriOS(host::HostGameCentre* service, HelixEngine* engine);
    SocialGCHandleriOS(const SocialGCHandleriOS&) = delete;
    SocialGCHandleriOS& operator=(const SocialGCHandleriOS&) = delete;

    void setSocialManager(SocialManageriOS* manager) { m_SocialManageriOS = manager; }

    bool isGameCenterAPIAvailable();
    bool isLoggedIn();
    void logIn();
    void update();
    void updateAchievements();
    void updateLeaderboards();
    void checkLocalPlayer();
    bool IsShownGameCenterAlert() const { return m_IsShownGameCenterAlert; }
    void SetIsShownGameCenterAlert(bool shown);
    void authenticateLocalPlayer();
    void eraseAllAchievements();
    void downloadAchievements();
    host::GameCentreAchievement* getAchievementForIdentifier(const std::string& identifier);
    const host::GameCentreDescription* getAchievementDescriptionForIdentifier(const std::string& identifier) const;
    bool isDashboardLaunched() const { return m_DashboardLaunched; }
    void launchDashboard();
    void launchLeaderboardDashboard(const char* identifier);
    void launchAchievementDashboard();
    void unlockAchievement(int id, const char* gcid, float percentage, bool showNotification);
    bool isAchievementUnlocked(const char* gcid);
    void downloadLeaderboards();
    void submitScore(int id, const char* gcid, uint64_t score);
    int64_t getHighestPlayerScore(const char* identifier) const;
    const char* getUserID();
    const char* getUserName();
    void showNotification(const char* title, const char* message);
    bool canSupportPostService(int service);
    bool isPostServiceLoggedIn(int service);
    void postToWall(int service, const char* text, const char* imagePath, const char* url);
    void gameCenterViewControllerDidFinish();
    void leaderboardViewControllerDidFinish();
    void achievementViewControllerDidFinish();

    // Read back by tests.
    int GetAchDownloadState() const { return m_AchDownloadState; }
    int GetScoreDownloadState() const { return m_ScoreDownloadState; }
    size_t GetAchievementQueueSize() const { return m_AchievementQueue.size(); }
    size_t GetScoreQueueSize() const { return m_ScoreQueue.size(); }
    bool CanSyncData() const { return m_CanSyncData; }

    static constexpr int MAX_ATTEMPTS = 2;  // a step starts while its count is at most this

private:
    // Runs a dashboard's show: the will-show and shown events around the service's own.
    void presentDashboard(host::GameCentreDashboard kind, const std::string& leaderboard, const char* line);

    SocialManageriOS* m_SocialManageriOS = nullptr;
    host::HostGameCentre* m_Service;
    HelixEngine* m_Engine;
    bool m_GCExist = false;
    std::map<std::string, host::GameCentreAchievement> m_AchievementsDictionary;
    std::map<std::string, host::GameCentreDescription> m_AchievementInfoDictionary;
    std::vector<std::string> m_LeaderboardsArray;
    std::map<std::string, std::vector<host::GameCentreScore>> m_ScoresArrayDictionary;
    int m_AchEraseState = 0;
    int m_AchEraseAttemptCount = 0;
    int m_AchDownloadState = 0;
    int m_AchDownloadAttemptCount = 0;
    int m_AchInfoDownloadState = 0;
    int m_AchInfoDownloadAttemptCount = 0;
    int m_LeadDownloadState = 0;
    int m_LeadDownloadAttemptCount = 0;
    int m_ScoreDownloadState = 0;
    int m_ScoreDownloadAttemptCount = 0;
    int m_ScoreDownloadLeaderboardIndex = 0;
    bool m_IsUploadingAchievement = false;
    int m_AchievementUploadAttemptCount = 0;
    std::vector<SocialGCAchievementData> m_AchievementQueue;
    bool m_IsUploadingScore = false;
    int m_ScoreUploadAttemptCount = 0;
    std::vector<SocialGCScoreData> m_ScoreQueue;
    bool m_DashboardLaunched = false;
    bool m_CanSyncData = false;
    bool m_IsShownGameCenterAlert = false;
    std::string m_UserID;
    std::string m_UserName;
};
