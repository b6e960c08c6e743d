/*
 * Changes the local records through the base manager first and then passes them to the handler,
 * which queues them for the game centre. Results travel the other way: the handler calls the On
 * methods here, and they leave as numbered events through SendEvent. A manager built without a
 * service has no handler, so online calls do nothing or give empty answers while the local records
 * keep working. SyncData works in both directions, sending what only the local side has and taking
 * over what only the service has.
 */
#include "platform/social/SocialManageriOS.h"

#include <cassert>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "platform/host/HostFrameQueue.h"

namespace {

// The game centre's identifier of a record.
template <typename Record>
const char* gcid(const Record& record) {
    return record.m_PlatformId[1];
}

}  // namespace

SocialManageriOS::SocialManageriOS(SocialEventCallback callback, void* userData,
                                   std::unique_ptr<host::HostGameCentre> service, HelixEngine* engine)
    : m_Service(std::move(service)) {
    // Set before the handler exists, so none of the handler's events can come before the callback.
    SetCallback(callback, userData);
    char documents[1024] = {};
    if (engine != nullptr && engine->GetDocumentsPath(documents, sizeof documents))
        SetDocumentsFolder(documents);
    // A null service leaves m_Handler null, which is why the methods below test it before use.
    if (m_Service != nullptr) {
        m_Handler = std::make_unique<SocialGCHandleriOS>(m_Service.get(), engine);
        m_Handler->setSocialManager(this);
    }
}

SocialManageriOS::~SocialManageriOS() {
    // The handler keeps a raw pointer to the service, so it has to go first.
    m_Handler.reset();
    m_Service.reset();
}

bool SocialManageriOS::UnlockAchievement(int32_t id, bool showNotification, float percentage) {
    // The base call tells whether the local record changed. A repeated unlock that changes nothing
    // is not reported online again.
    const bool changed = SocialManager::UnlockAchievement(id, showNotification, percentage);
    if (changed)
        UnlockOnlineAchievement(id, showNotification, percentage);
    return changed;
}

void SocialManageriOS::ResetAchievements() {
    SocialManager::ResetAchievements();
    if (m_Handler != nullptr)
        m_Handler->eraseAllAchievements();
}

int32_t SocialManageriOS::SubmitScore(int32_t leaderboardId, int64_t score) {
    const int32_t position = SocialManager::SubmitScore(leaderboardId, score);
    // Sent whatever the local position was; the caller gets only the local position, not the
    // outcome online.
    SubmitOnlineScore(leaderboardId, score);
    return position;
}

void SocialManageriOS::LogIn() {
    // With the service available, loading the local data waits for OnLogInResult. Otherwise no
    // result will come, so the data is loaded at once.
    if (m_Handler != nullptr && m_Handler->isGameCenterAPIAvailable())
        m_Handler->logIn();
    else
        Load();
}

void SocialManageriOS::LogOut() { engine_log("SocialManageriOS: LogOut hasn't been implemented!"); }

bool SocialManageriOS::IsLoggedIn() { return m_Handler != nullptr && m_Handler->isLoggedIn(); }

// Without a handler the answer is an empty string rather than null, so callers can use it
// directly.
const char* SocialManageriOS::GetUserID() { return m_Handler != nullptr ? m_Handler->getUserID() : ""; }

const char* SocialManageriOS::GetUserName() { return m_Handler != nullptr ? m_Handler->getUserName() : ""; }

void SocialManageriOS::SyncData() {
    if (m_Handler == nullptr)
        return;
    bool changed = false;
    for (SocialAchievementRecord& record : m_Achievements) {
        const bool online = m_Handler->isAchievementUnlocked(gcid(record));
        if (online && !record.m_Unlocked) {
            record.m_Unlocked = true;
            changed = true;
        } else if (record.m_Unlocked && !online) {
            // The player already earned this one locally, so it is reported as complete with no
            // notification. The local record stays as it is, so changed is not set.
            UnlockOnlineAchievement(record.m_Id, false, 100.0f);
        }
    }
    for (SocialLeaderboardRecord& board : m_Leaderboards) {
        // Only two orders can be compared: 0, where the higher score is better, and 1, where the
        // lower one is.
        if (board.m_SortOrder != 0 && board.m_SortOrder != 1)
            continue;
        const int64_t online = m_Handler->getHighestPlayerScore(gcid(board));
        const int64_t local = GetBestScore(board.m_Id);
        // -1 stands for no score, on either side.
        if (online == -1 && local == -1)
            continue;
        // With local 500 and online 300, order 0 submits 500, while order 1 stores 300 locally.
        const bool localBetter = board.m_SortOrder == 0 ? local > online : local < online;
        // The -1 tests are needed beside localBetter: under order 1 a missing local score, -1,
        // would otherwise count as lower and so better. Equal scores pass through both branches
        // untouched.
        if (online == -1 || (local != -1 && localBetter)) {
            SubmitOnlineScore(board.m_Id, local);
        } else if (local == -1 || online != local) {
            AddLocalScore(online, &board);
            changed = true;
        }
    }
    // Reports sent online don't alter the data file, so only changes to local records cause a
    // save.
    if (changed) {
        Save();
        engine_log("SocialGCHandleriOS: Data synced.");
    }
}

bool SocialManageriOS::IsDashboardLaunched() { return m_Handler != nullptr && m_Handler->isDashboardLaunched(); }

void SocialManageriOS::LaunchDashboard() {
    if (m_Handler != nullptr)
        m_Handler->launchDashboard();
}

void SocialManageriOS::LaunchLeaderboardDashboard(int32_t leaderboardId) {
    SocialLeaderboardRecord* board = FindLeaderboard(leaderboardId);
    if (m_Handler != nullptr && board != nullptr)
        m_Handler->launchLeaderboardDashboard(gcid(*board));
}

void SocialManageriOS::LaunchAchievementDashboard() {
    if (m_Handler != nullptr)
        m_Handler->launchAchievementDashboard();
}

bool SocialManageriOS::IsAPIAvailable(int32_t kind) {
    // Kind 1 is the only one this manager answers for.
    return kind == 1 && m_Handler != nullptr && m_Handler->isGameCenterAPIAvailable();
}

bool SocialManageriOS::CanSupportPostService(int32_t service) {
    return m_Handler != nullptr && m_Handler->canSupportPostService(service);
}

bool SocialManageriOS::IsPostServiceLoggedIn(int32_t service) {
    return m_Handler != nullptr && m_Handler->isPostServiceLoggedIn(service);
}

void SocialManageriOS::PostToWall(int32_t service, const char* text, const char* imagePath, const char* url) {
    if (m_Handler != nullptr)
        m_Handler->postToWall(service, text, imagePath, url);
}

void SocialManageriOS::Update(float dt) {
    (void)dt;
    if (m_Handler != nullptr)
        m_Handler->update();
}

void SocialManageriOS::SendEvent(SocialEventRecord* event) {
    // The handler touches the HUD and the game without locks: only the frame thread may call it.
    assert(host::FrameQueue::Shared().OnFrameThread() && "a social event off the frame thread");
    SocialManager::SendEvent(event);
}

void SocialManageriOS::UnlockOnlineAchievement(int32_t id, bool showNotification, float percentage) {
    // An id without a local record is dropped here, since the record supplies the identifier for
    // the service.
    SocialAchievementRecord* record = FindAchievement(id);
    if (m_Handler != nullptr && record != nullptr)
        m_Handler->unlockAchievement(id, gcid(*record), percentage, showNotification);
}

void SocialManageriOS::SubmitOnlineScore(int32_t id, int64_t score) {
    SocialLeaderboardRecord* board = FindLeaderboard(id);
    if (m_Handler != nullptr && board != nullptr)
        m_Handler->submitScore(id, gcid(*board), uint64_t(score));
}

void SocialManageriOS::SendPlain(int32_t type) {
    // The event lives on the stack, so its address is valid only until SendEvent returns.
    SocialEventRecord event;
    event.m_Type = type;
    SendEvent(&event);
}

void SocialManageriOS::OnLogInResult(bool success) {
    SocialEventRecord event;
    event.m_Type = 2;
    // Event 2 goes out on failure too, so it marks the end of the attempt and not its success; the
    // error follows separately.
    SendEvent(&event);
    if (!success)
        ReportError(&event, 3, "Failed to log in.");
    // Runs after a failed login as well, so the player still gets the local records.
    Load();
}

void SocialManageriOS::OnDashboardWillShow() { SendPlain(4); }
void SocialManageriOS::OnDashboardShown() { SendPlain(5); }
void SocialManageriOS::OnDashboardWillHide() { SendPlain(6); }
void SocialManageriOS::OnDashboardHidden() { SendPlain(7); }

void SocialManageriOS::OnAchievementsDownloaded(bool success) {
    SocialEventRecord event;
    event.m_Type = 8;
    // As with the login, the event is sent for either outcome, and a failure adds an error after
    // it.
    SendEvent(&event);
    if (!success)
        ReportError(&event, 8, "Failed to download achievements.");
}

void SocialManageriOS::OnLeaderboardsDownloaded(bool success) {
    SocialEventRecord event;
    event.m_Type = 9;
    SendEvent(&event);
    if (!success)
        ReportError(&event, 9, "Failed to download leaderboards.");
}

void SocialManageriOS::OnPostResult(bool sent) { SendPlain(sent ? 14 : 15); }
