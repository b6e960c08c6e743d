#pragma once
// The achievement manager over the game centre service: the local records and data file of
// the neutral manager, with the player's account, online reports, the data sync, dashboards,
// the banner and posting through its handler.

#include <memory>

#include "platform/SocialManager.h"
#include "platform/host/HostGameCentre.h"
#include "platform/social/SocialGCHandleriOS.h"

class HelixEngine;

class SocialManageriOS : public SocialManager {
public:
    // The data file goes to the engine's documents folder (a test sets its own afterwards);
    // `engine` may be null.
    SocialManageriOS(SocialEventCallback callback, void* userData, std::unique_ptr<host::HostGameCentre> service,
                     HelixEngine* engine);
    ~SocialManageriOS() override;

    bool UnlockAchievement(int32_t id, bool showNotification, float percentage) override;
    void ResetAchievements() override;
    int32_t SubmitScore(int32_t leaderboardId, int64_t score) override;
    void LogIn() override;
    void LogOut() override;
    bool IsLoggedIn() override;
    const char* GetUserID() override;
    const char* GetUserName() override;
    void SyncData() override;
    bool IsDashboardLaunched() override;
    void LaunchDashboard() override;
    void LaunchLeaderboardDashboard(int32_t leaderboardId) override;
    void LaunchAchievementDashboard() override;
    bool IsAPIAvailable(int32_t kind) override;
    bool ReservedFlag() override { return true; }
    bool CanSupportPostService(int32_t service) override;
    bool IsPostServiceLoggedIn(int32_t service) override;
    void PostToWall(int32_t service, const char* text, const char* imagePath, const char* url) override;
    void Update(float dt) override;
    // Events reach the handler only on the frame thread (a debug build stops otherwise).
    void SendEvent(SocialEventRecord* event) override;

    void UnlockOnlineAchievement(int32_t id, bool showNotification, float percentage);
    void SubmitOnlineScore(int32_t id, int64_t score);
    void OnLogInResult(bool success);
    void OnDashboardWillShow();
    void OnDashboardShown();
    void OnDashboardWillHide();
    void OnDashboardHidden();
    void OnAchievementsDownloaded(bool success);
    void OnLeaderboardsDownloaded(bool success);
    void OnPostResult(bool sent);

    SocialGCHandleriOS* GetHandler() const { return m_Handler.get(); }
    host::HostGameCentre* GetService() const { return m_Service.get(); }

private:
    void SendPlain(int32_t type);

    std::unique_ptr<host::HostGameCentre> m_Service;
    std::unique_ptr<SocialGCHandleriOS> m_Handler;
};
