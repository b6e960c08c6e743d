// The engine's forwarders to the social and cloud services. Each does nothing (and answers
// false, -1 or an empty text) while the service does not exist.
#include "engine/HelixEngine.h"
#include "platform/CloudManager.h"
#include "platform/SocialManager.h"

// Forwards the engine's social and cloud calls to the two manager objects, testing the pointer
// each time because a run may have no manager. Calls that take a platform name or number first ask
// the manager for the matching id and then go through the call that takes the id, so both routes
// end in the same place. Texts from a manager are turned from null into an empty text. Several
// cloud calls answer 1 or 0 for whether a manager took the request, which says nothing about its
// outcome.
void HelixEngine::SocialAddAchievement(int id, const char* key, const char* a, const char* b, const char* c,
                                       const char* d) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddAchievement(id, key, a, b, c, d);
}

// The record pointer is handed on as it is, null included.
void HelixEngine::SocialAddAchievementRecord(const SocialAchievementRecord* record) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddAchievementRecord(record);
}

void HelixEngine::SocialAddLeaderboard(int id, const char* key, const char* a, const char* b, const char* c,
                                       const char* d) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddLeaderboard(id, key, a, b, c, d);
}

void HelixEngine::SocialAddLeaderboardRecord(const SocialLeaderboardRecord* record) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddLeaderboardRecord(record);
}

// A full unlock is progress of 100 percent with the notification shown, so it takes the same path
// as partial progress.
void HelixEngine::SocialUnlockAchievement(int id) { SocialUnlockAchievementProgress(id, true, 100.0f); }

void HelixEngine::SocialUnlockAchievementProgress(int id, bool showNotification, float percent) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->UnlockAchievement(id, showNotification, percent);
}

// The pointer is tested here as well as in the call by id, because the lookup itself already needs
// the manager. The id it finds is passed on as it comes.
void HelixEngine::SocialUnlockAchievementProgressByName(const char* platformId, bool showNotification, float percent) {
    if (m_pSocialManager != nullptr)
        SocialUnlockAchievementProgress(m_pSocialManager->FindAchievementIdByName(platformId), showNotification,
                                        percent);
}

void HelixEngine::SocialUnlockAchievementProgressByNumber(int platformId, bool showNotification, float percent) {
    if (m_pSocialManager != nullptr)
        SocialUnlockAchievementProgress(m_pSocialManager->FindAchievementIdByNumber(platformId), showNotification,
                                        percent);
}

bool HelixEngine::SocialIsAchievementUnlocked(int id) {
    return m_pSocialManager != nullptr && m_pSocialManager->IsAchievementUnlocked(id);
}

// The test on the left of && must stay first, since the lookup on the right uses the pointer.
bool HelixEngine::SocialIsAchievementUnlockedByName(const char* platformId) {
    return m_pSocialManager != nullptr &&
           SocialIsAchievementUnlocked(m_pSocialManager->FindAchievementIdByName(platformId));
}

bool HelixEngine::SocialIsAchievementUnlockedByNumber(int platformId) {
    return m_pSocialManager != nullptr &&
           SocialIsAchievementUnlocked(m_pSocialManager->FindAchievementIdByNumber(platformId));
}

void HelixEngine::SocialResetAchievements() {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->ResetAchievements();
}

// The score stays 64 bits wide all the way to the manager. The answer -1 means that no manager was
// there to take it; otherwise the manager's own answer is returned.
int HelixEngine::SocialSubmitScore(int id, int64_t score) {
    return m_pSocialManager != nullptr ? m_pSocialManager->SubmitScore(id, score) : -1;
}

// The missing manager is caught before the lookup, so -1 comes back without an id ever being
// sought.
int HelixEngine::SocialSubmitScoreByName(const char* platformId, int64_t score) {
    return m_pSocialManager != nullptr ? SocialSubmitScore(m_pSocialManager->FindLeaderboardIdByName(platformId), score)
                                       : -1;
}

int HelixEngine::SocialSubmitScoreByNumber(int platformId, int64_t score) {
    return m_pSocialManager != nullptr
               ? SocialSubmitScore(m_pSocialManager->FindLeaderboardIdByNumber(platformId), score)
               : -1;
}

void HelixEngine::SocialResetLeaderboards() {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->ResetLeaderboards();
}

// Logs in or out on every call, without first asking whether the state already matches.
void HelixEngine::SocialSetLoggedIn(bool loggedIn) {
    if (m_pSocialManager == nullptr)
        return;
    if (loggedIn)
        m_pSocialManager->LogIn();
    else
        m_pSocialManager->LogOut();
}

bool HelixEngine::SocialIsLoggedIn() { return m_pSocialManager != nullptr && m_pSocialManager->IsLoggedIn(); }

void HelixEngine::SocialLogOut() {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LogOut();
}

const char* HelixEngine::SocialGetUserID() {
    const char* id = m_pSocialManager != nullptr ? m_pSocialManager->GetUserID() : nullptr;
    // Covers two cases at once, no manager and a manager without an id, so callers can use the
    // result as a C string without a null test. An empty text therefore does not tell which of the
    // two it was.
    return id != nullptr ? id : "";
}

const char* HelixEngine::SocialGetUserName() {
    const char* name = m_pSocialManager != nullptr ? m_pSocialManager->GetUserName() : nullptr;
    // Same rule as for the user id: null never reaches the caller.
    return name != nullptr ? name : "";
}

bool HelixEngine::SocialIsDashboardLaunched() {
    return m_pSocialManager != nullptr && m_pSocialManager->IsDashboardLaunched();
}

void HelixEngine::SocialLaunchDashboard() {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchDashboard();
}

void HelixEngine::SocialLaunchLeaderboardDashboard(int id) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchLeaderboardDashboard(id);
}

// Resolves the name to an id and opens the board through the call by id.
void HelixEngine::SocialLaunchLeaderboardDashboardByName(const char* platformId) {
    if (m_pSocialManager != nullptr)
        SocialLaunchLeaderboardDashboard(m_pSocialManager->FindLeaderboardIdByName(platformId));
}

void HelixEngine::SocialLaunchLeaderboardDashboardByNumber(int platformId) {
    if (m_pSocialManager != nullptr)
        SocialLaunchLeaderboardDashboard(m_pSocialManager->FindLeaderboardIdByNumber(platformId));
}

void HelixEngine::SocialLaunchAchievementDashboard() {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchAchievementDashboard();
}

// The service number is passed through unchanged, so it must be one the manager knows.
bool HelixEngine::SocialCanSupportPostService(int service) {
    return m_pSocialManager != nullptr && m_pSocialManager->CanSupportPostService(service);
}

// Asks about one post service, separately from SocialIsLoggedIn, which asks about the social login
// itself.
bool HelixEngine::SocialIsPostServiceLoggedIn(int service) {
    return m_pSocialManager != nullptr && m_pSocialManager->IsPostServiceLoggedIn(service);
}

void HelixEngine::SocialPostToWall(int service, const char* text, const char* imagePath, const char* link) {
    if (m_pSocialManager != nullptr)
        m_pSocialManager->PostToWall(service, text, imagePath, link);
}

bool HelixEngine::SocialIsAPIAvailable(int kind) {
    return m_pSocialManager != nullptr && m_pSocialManager->IsAPIAvailable(kind);
}

void HelixEngine::CloudSetEnabled(bool enable) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SetEnabled(enable);
}

bool HelixEngine::CloudIsEnabled() { return m_pCloudManager != nullptr && m_pCloudManager->IsEnabled(); }

const char* HelixEngine::CloudGetPathForFileName(const char* fileName) {
    const char* path = m_pCloudManager != nullptr ? m_pCloudManager->GetCloudPathForFileName(fileName) : nullptr;
    // An empty text means that there is no cloud path, either for want of a manager or because the
    // manager gave null. Test for it before building on the result.
    return path != nullptr ? path : "";
}

void HelixEngine::CloudLoadLocalDocumentsFromCloud(CloudFileList* files) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->LoadLocalDocumentsFromCloud(files);
}

void HelixEngine::CloudSaveLocalDocumentsToCloud(CloudFileList* files) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SaveLocalDocumentsToCloud(files);
}

// The destination comes first, as in memcpy; swapped arguments still compile because both are
// plain texts.
void HelixEngine::CloudCopyFile(const char* destination, const char* source) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->CopyFile(destination, source);
}

void HelixEngine::CloudGetDocumentList() {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->GetDocumentList();
}

void HelixEngine::CloudResolveConflictByIndex(int index, int choice) {
    (void)choice;
    if (m_pCloudManager != nullptr)
        m_pCloudManager->ResolveConflictByIndex(index);
}

void HelixEngine::CloudResolveConflictsInFile(const char* file) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->ResolveConflictsInFile(file);
}

// The answer 1 means that the request was handed to the manager, not that the file has arrived.
int HelixEngine::CloudUploadFile(const char* path) {
    if (m_pCloudManager == nullptr)
        return 0;
    m_pCloudManager->UploadFile(path);
    return 1;
}

void HelixEngine::CloudDownloadAllSaves() {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->DownloadAllSaves();
}

// Reports only that the check was passed on. CloudCheckFile differs: its 1 is the manager's own
// answer for that file.
int HelixEngine::CloudCheckAllSaves() {
    if (m_pCloudManager == nullptr)
        return 0;
    m_pCloudManager->CheckAllSaves();
    return 1;
}

int HelixEngine::CloudCheckFile(const char* name) {
    // The && binds tighter than ?:, so this reads as (manager exists and check succeeds) ? 1 : 0.
    return m_pCloudManager != nullptr && m_pCloudManager->CheckFile(name) ? 1 : 0;
}

// A 0 stands both for no changes and for no manager.
int HelixEngine::CloudHasNewChanges() {
    return m_pCloudManager != nullptr && m_pCloudManager->GetNewChangesAvailable() ? 1 : 0;
}

// Sets the flag that CloudHasNewChanges reads; without a manager the value is not kept anywhere.
void HelixEngine::CloudSetNewChanges(bool changes) {
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SetNewChangesAvailable(changes);
}

// As with CloudUploadFile, 1 means that the manager was asked, and the result of the download is
// not reported here.
int HelixEngine::CloudDownloadFile(const char* name) {
    if (m_pCloudManager == nullptr)
        return 0;
    m_pCloudManager->DownloadFile(name);
    return 1;
}
