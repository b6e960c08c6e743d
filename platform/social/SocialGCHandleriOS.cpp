/*
 * Runs the game's achievements, leaderboards, scores and posts against a game centre service.
 * Requests only set a step's state or push onto a queue; update() later turns them into service
 * calls, whose callbacks store the result, arm a retry or tell m_SocialManageriOS. A successful
 * login arms the downloads, the leaderboard list must arrive before the scores are fetched, and
 * SyncData follows once all of them are done. isGameCenterAPIAvailable sets m_GCExist, which most
 * steps test first. Callbacks capture this, so none may run after the handler is gone.
 */
#include "platform/social/SocialGCHandleriOS.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "platform/social/SocialManageriOS.h"

namespace {

// Step states; the achievement download has its own numbers.
constexpr int IDLE = 0;
// A step goes from REQUESTED to RUNNING to DONE; a failed call puts it back to REQUESTED so that a
// later update tries again.
constexpr int REQUESTED = 1;
constexpr int RUNNING = 2;
constexpr int DONE = 3;
// m_AchDownloadState must be compared with these and not with REQUESTED or DONE; IDLE is the one
// value it shares with the other steps.
constexpr int ACH_REQUESTED = 4;
constexpr int ACH_RUNNING = 5;
constexpr int ACH_DONE = 6;

// Names the stored byte that SetIsShownGameCenterAlert writes and the constructor reads. Under
// another key the alert would count as not yet shown.
constexpr const char* ALERT_KEY = "ShownGameCenterAlert";

// The loop variable has to be unsigned: where char is signed, bytes from 0x80 up would be negative
// and pass the test. Empty text passes.
bool ascii_only(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// The alias without the characters that would break a file name or a line of markup.
std::string strip_alias(const std::string& alias) {
    // Three-byte UTF-8 sequences, matched and skipped whole, since dropping single bytes would
    // leave broken text behind.
    static const char* const QUOTES[] = {"\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9C", "\xE2\x80\x9D"};
    static const char SINGLE[] = "\\/'\"<>:;()#&@!?,.";
    std::string out;
    for (size_t i = 0; i < alias.size();) {
        bool quote = false;
        for (const char* q : QUOTES)
            if (alias.compare(i, 3, q) == 0)
                quote = true;
        if (quote) {
            i += 3;
            continue;
        }
        // strchr also finds the terminator of SINGLE, so a zero byte in the alias would look like
        // a forbidden character; the second test keeps it.
        if (strchr(SINGLE, alias[i]) == nullptr || alias[i] == '\0')
            out += alias[i];
        ++i;
    }
    return out;
}

}  // namespace

// Both pointers may be null: without an engine the alert flag is neither loaded nor saved, without
// a service the requests do nothing.
SocialGCHandleriOS::SocialGCHandleriOS(host::HostGameCentre* service, HelixEngine* engine)
    : m_Service(service), m_Engine(engine) {
    if (m_Engine != nullptr) {
        uint8_t shown = 0;
        int length = 1;
        m_Engine->LoadUserData(&shown, &length, ALERT_KEY);
        // The byte counts only if the length is still 1 after the call; anything else is taken as
        // not shown.
        m_IsShownGameCenterAlert = length == 1 && shown != 0;
    }
}

// More than a query: it sets m_GCExist even when the answer is false. While that flag is false,
// logIn, the downloads and update return at once.
bool SocialGCHandleriOS::isGameCenterAPIAvailable() {
    m_GCExist = true;
    return m_Service != nullptr && m_Service->IsAvailable();
}

bool SocialGCHandleriOS::isLoggedIn() { return m_GCExist && m_Service != nullptr && m_Service->IsAuthenticated(); }

void SocialGCHandleriOS::logIn() {
    if (m_GCExist)
        authenticateLocalPlayer();
}

// The flag changes in memory even when there is no engine to store it.
void SocialGCHandleriOS::SetIsShownGameCenterAlert(bool shown) {
    m_IsShownGameCenterAlert = shown;
    const uint8_t byte = shown ? 1 : 0;
    if (m_Engine != nullptr)
        m_Engine->SaveUserData(&byte, 1, ALERT_KEY);
}

void SocialGCHandleriOS::authenticateLocalPlayer() {
    if (!m_GCExist || m_Service == nullptr)
        return;
    m_Service->Authenticate([this](int error) {
        // Success alone is not taken as a login: checkLocalPlayer asks the service again before
        // anything is armed.
        if (error == 0) {
            checkLocalPlayer();
            return;
        }
        engine_log("SocialGCHandleriOS: Error authenticating local player. %d", error);
        // The flag is stored before the alert goes up, so the player sees it once and not at each
        // failed login. The manager hears of the failure every time.
        if (!m_IsShownGameCenterAlert) {
            SetIsShownGameCenterAlert(true);
            // The alert's sign-in action opens no page here: the service says where to sign in.
            m_Service->ShowSignInAlert("HUD_SOCIAL_GAME_CENTER_ALERT_HEADER", "HUD_SOCIAL_GAME_CENTER_ALERT_CONTENT",
                                       "HUD_SOCIAL_GAME_CENTER_SIGN_IN", "HUD_SOCIAL_GAME_CENTER_NOT_NOW");
        }
        if (m_SocialManageriOS != nullptr)
            m_SocialManageriOS->OnLogInResult(false);
    });
}

void SocialGCHandleriOS::checkLocalPlayer() {
    if (m_Service != nullptr && m_Service->IsAuthenticated()) {
        engine_log("SocialGCHandleriOS: GC Player has been authenticated");
        // These calls only arm the steps; update() starts them. m_CanSyncData is set here so that
        // one login leads to one SyncData.
        downloadAchievements();
        downloadLeaderboards();
        m_CanSyncData = true;
        if (m_SocialManageriOS != nullptr)
            m_SocialManageriOS->OnLogInResult(true);
    } else {
        engine_log("SocialGCHandleriOS: Error GC Player not authenticated");
        if (m_SocialManageriOS != nullptr)
            m_SocialManageriOS->OnLogInResult(false);
    }
}

void SocialGCHandleriOS::eraseAllAchievements() {
    if (!m_GCExist)
        return;
    // Putting both downloads to IDLE keeps requested ones from starting before the erase and holds
    // back SyncData. The erase callback arms them again on success.
    m_AchEraseState = REQUESTED;
    m_AchEraseAttemptCount = 0;
    m_AchDownloadState = IDLE;
    m_AchInfoDownloadState = IDLE;
}

void SocialGCHandleriOS::downloadAchievements() {
    if (!m_GCExist)
        return;
    // Zeroing the counts gives a full set of tries even after earlier ones were used up.
    m_AchDownloadState = ACH_REQUESTED;
    m_AchDownloadAttemptCount = 0;
    m_AchInfoDownloadState = REQUESTED;
    m_AchInfoDownloadAttemptCount = 0;
}

void SocialGCHandleriOS::downloadLeaderboards() {
    if (!m_GCExist)
        return;
    // Scores are not armed here, because they need the list of leaderboards; that step's callback
    // arms them.
    m_LeadDownloadState = REQUESTED;
    m_LeadDownloadAttemptCount = 0;
}

void SocialGCHandleriOS::update() {
    if (!m_GCExist || m_Service == nullptr)
        return;
    updateAchievements();
    updateLeaderboards();
}

void SocialGCHandleriOS::updateAchievements() {
    // The test is inclusive, so a step gets MAX_ATTEMPTS + 1 calls: counts 0 up to MAX_ATTEMPTS.
    // After that it rests in REQUESTED until something zeroes its count.
    if (m_AchEraseState == REQUESTED && m_AchEraseAttemptCount <= MAX_ATTEMPTS) {
        // Set before the call, here and in the steps below: a callback that ran inside the call
        // would otherwise have its result overwritten, and the next update would start a second
        // call.
        m_AchEraseState = RUNNING;
        m_Service->ResetAchievements([this](int error) {
            if (error != 0) {
                m_AchEraseState = REQUESTED;
                ++m_AchEraseAttemptCount;
                engine_log("SocialGCHandleriOS: Error erasing achievements. %d", error);
                return;
            }
            m_AchEraseState = DONE;
            m_AchievementsDictionary.clear();
            downloadAchievements();
            engine_log("SocialGCHandleriOS: Achievements erased");
        });
    }
    if (m_AchDownloadState == ACH_REQUESTED && m_AchDownloadAttemptCount <= MAX_ATTEMPTS) {
        m_AchDownloadState = ACH_RUNNING;
        m_Service->LoadAchievements([this](int error, const std::vector<host::GameCentreAchievement>& list) {
            if (error != 0) {
                m_AchDownloadState = ACH_REQUESTED;
                ++m_AchDownloadAttemptCount;
                engine_log("SocialGCHandleriOS: Error downloading achievements. %d", error);
                // Failures are reported only when the last try is spent; earlier ones are just
                // logged and retried.
                if (m_AchDownloadAttemptCount > MAX_ATTEMPTS && m_SocialManageriOS != nullptr)
                    m_SocialManageriOS->OnAchievementsDownloaded(false);
                return;
            }
            m_AchDownloadState = ACH_DONE;
            // The service's list replaces the local one entirely, including entries that
            // getAchievementForIdentifier made up for unknown identifiers.
            m_AchievementsDictionary.clear();
            for (const host::GameCentreAchievement& a : list)
                m_AchievementsDictionary[a.m_Identifier] = a;
            engine_log("SocialGCHandleriOS: Achievements downloaded");
            if (m_SocialManageriOS != nullptr)
                m_SocialManageriOS->OnAchievementsDownloaded(true);
        });
    }
    if (m_AchInfoDownloadState == REQUESTED && m_AchInfoDownloadAttemptCount <= MAX_ATTEMPTS) {
        m_AchInfoDownloadState = RUNNING;
        m_Service->LoadAchievementDescriptions([this](int error, const std::vector<host::GameCentreDescription>& list) {
            if (error != 0) {
                // The manager is not told about this failure, but SyncData stays held back until
                // the descriptions are loaded.
                m_AchInfoDownloadState = REQUESTED;
                ++m_AchInfoDownloadAttemptCount;
                engine_log("SocialGCHandler: Error downloading achievement descriptions. %d", error);
                return;
            }
            m_AchInfoDownloadState = DONE;
            m_AchievementInfoDictionary.clear();
            for (const host::GameCentreDescription& d : list)
                m_AchievementInfoDictionary[d.m_Identifier] = d;
            engine_log("SocialGCHandler: Achievement descriptions downloaded.");
        });
    }
    // One upload runs at a time, newest item first. The attempt count is shared by the whole
    // queue; once it passes the limit the queue waits until unlockAchievement zeroes it.
    if (!m_IsUploadingAchievement && !m_AchievementQueue.empty() && m_AchievementUploadAttemptCount <= MAX_ATTEMPTS) {
        // A copy, because the queue may grow and move its items while the call is pending; the
        // callback captures this copy too.
        const SocialGCAchievementData item = m_AchievementQueue.back();
        m_IsUploadingAchievement = true;
        host::GameCentreAchievement* achievement = getAchievementForIdentifier(item.m_GCID);
        // The percentage is noted locally before the service answers; m_Completed waits for a
        // successful report.
        achievement->m_Percent = item.m_Percentage;
        m_Service->ReportAchievement(item.m_GCID, item.m_Percentage, [this, item](int error) {
            m_IsUploadingAchievement = false;
            // On failure the item stays queued, so a later update sends it again.
            if (error != 0) {
                ++m_AchievementUploadAttemptCount;
                engine_log("SocialGCHandleriOS: Error unlocking achievement. %d", error);
                if (m_AchievementUploadAttemptCount > MAX_ATTEMPTS && m_SocialManageriOS != nullptr)
                    m_SocialManageriOS->OnOnlineUnlockResult(item.m_ID, false);
                return;
            }
            if (item.m_Percentage >= 100.0f) {
                engine_log("SocialGCHandleriOS: Achievement unlocked.");
                // Looked up again instead of reusing the earlier pointer: a download finishing
                // meanwhile clears the dictionary and would leave that pointer dangling.
                getAchievementForIdentifier(item.m_GCID)->m_Completed = true;
            }
            // Null while the descriptions are not loaded or the identifier is unknown; then the
            // banner is skipped but the unlock still counts.
            const host::GameCentreDescription* description = getAchievementDescriptionForIdentifier(item.m_GCID);
            if (item.m_ShowNotification && description != nullptr)
                showNotification("Achievement Unlocked!", description->m_Title.c_str());
            // Items queued meanwhile sit behind it: the newest like it goes.
            for (size_t i = m_AchievementQueue.size(); i-- > 0;)
                if (m_AchievementQueue[i].m_ID == item.m_ID && m_AchievementQueue[i].m_GCID == item.m_GCID) {
                    // The position is searched for because the queue may have changed since the
                    // call. Only one entry goes, so a second request for the same achievement is
                    // still sent. With three items the loop visits 2, 1, 0 and stops without
                    // wrapping.
                    m_AchievementQueue.erase(m_AchievementQueue.begin() + long(i));
                    break;
                }
            if (m_SocialManageriOS != nullptr)
                m_SocialManageriOS->OnOnlineUnlockResult(item.m_ID, true);
        });
    }
}

void SocialGCHandleriOS::updateLeaderboards() {
    if (m_LeadDownloadState == REQUESTED && m_LeadDownloadAttemptCount <= MAX_ATTEMPTS) {
        m_LeadDownloadState = RUNNING;
        m_Service->LoadLeaderboards([this](int error, const std::vector<std::string>& identifiers) {
            if (error != 0) {
                m_LeadDownloadState = REQUESTED;
                ++m_LeadDownloadAttemptCount;
                engine_log("SocialGCHandleriOS: Error downloading leaderboards. %d", error);
                return;
            }
            m_LeadDownloadState = DONE;
            m_LeaderboardsArray = identifiers;
            engine_log("SocialGCHandleriOS: Leaderboards downloaded");
            // A new list makes the old scores and position meaningless, so the score step starts
            // over at the first leaderboard.
            m_ScoreDownloadState = REQUESTED;
            m_ScoreDownloadAttemptCount = 0;
            m_ScoreDownloadLeaderboardIndex = 0;
            m_ScoresArrayDictionary.clear();
        });
    }
    // Scores are fetched one leaderboard at a time. With three, the index runs 0, 1, 2, each
    // callback arming the next, and the step is DONE when it reaches 3.
    if (m_ScoreDownloadState == REQUESTED && m_ScoreDownloadLeaderboardIndex < int(m_LeaderboardsArray.size()) &&
        m_ScoreDownloadAttemptCount <= MAX_ATTEMPTS) {
        m_ScoreDownloadState = RUNNING;
        // Copied, since a fresh download may replace the array before the answer comes.
        const std::string identifier = m_LeaderboardsArray[size_t(m_ScoreDownloadLeaderboardIndex)];
        m_Service->LoadScores(identifier, 2, 1,
                              [this, identifier](int error, const std::vector<host::GameCentreScore>& scores) {
                                  if (error != 0) {
                                      m_ScoreDownloadState = REQUESTED;
                                      ++m_ScoreDownloadAttemptCount;
                                      engine_log("SocialGCHandleriOS: Error downloading scores. %d", error);
                                      // The index does not move on failure, so the same
                                      // leaderboard is retried; once its tries are spent, the ones
                                      // after it are not asked for.
                                      if (m_ScoreDownloadAttemptCount > MAX_ATTEMPTS && m_SocialManageriOS != nullptr)
                                          m_SocialManageriOS->OnLeaderboardsDownloaded(false);
                                      return;
                                  }
                                  // A leaderboard without scores gets no entry, which
                                  // getHighestPlayerScore answers with -1, and the step still
                                  // moves on.
                                  if (!scores.empty())
                                      m_ScoresArrayDictionary[identifier] = scores;
                                  ++m_ScoreDownloadLeaderboardIndex;
                                  if (m_ScoreDownloadLeaderboardIndex < int(m_LeaderboardsArray.size())) {
                                      m_ScoreDownloadState = REQUESTED;
                                      // Each leaderboard has its own set of tries.
                                      m_ScoreDownloadAttemptCount = 0;
                                      return;
                                  }
                                  m_ScoreDownloadState = DONE;
                                  engine_log("SocialGCHandleriOS: Scores downloaded");
                                  if (m_SocialManageriOS != nullptr)
                                      m_SocialManageriOS->OnLeaderboardsDownloaded(true);
                              });
    }
    if (m_CanSyncData && m_AchDownloadState == ACH_DONE && m_AchInfoDownloadState == DONE &&
        m_LeadDownloadState == DONE && m_ScoreDownloadState == DONE) {
        // Cleared before the call, so SyncData is not repeated on the next update; another
        // successful login is needed to set it again.
        m_CanSyncData = false;
        if (m_SocialManageriOS != nullptr)
            m_SocialManageriOS->SyncData();
    }
    // Works like the achievement queue: one upload at a time, newest first, with one attempt count
    // that submitScore zeroes.
    if (!m_IsUploadingScore && !m_ScoreQueue.empty() && m_ScoreUploadAttemptCount <= MAX_ATTEMPTS) {
        const SocialGCScoreData item = m_ScoreQueue.back();
        m_IsUploadingScore = true;
        m_Service->ReportScore(item.m_GCID, int64_t(item.m_Score), [this, item](int error) {
            m_IsUploadingScore = false;
            if (error != 0) {
                ++m_ScoreUploadAttemptCount;
                engine_log("SocialGCHandleriOS: Error submiting score. %d", error);
                if (m_ScoreUploadAttemptCount > MAX_ATTEMPTS && m_SocialManageriOS != nullptr)
                    m_SocialManageriOS->OnOnlineSubmitResult(item.m_ID, false);
                return;
            }
            engine_log("SocialGCHandleriOS: Score submitted.");
            // The score is part of the match because one leaderboard can have several waiting.
            // With 500 and then 700 queued, 700 is sent first and only its entry is removed; 500
            // follows.
            for (size_t i = m_ScoreQueue.size(); i-- > 0;)
                if (m_ScoreQueue[i].m_ID == item.m_ID && m_ScoreQueue[i].m_GCID == item.m_GCID &&
                    m_ScoreQueue[i].m_Score == item.m_Score) {
                    m_ScoreQueue.erase(m_ScoreQueue.begin() + long(i));
                    break;
                }
            if (m_SocialManageriOS != nullptr)
                m_SocialManageriOS->OnOnlineSubmitResult(item.m_ID, true);
        });
    }
}

// Never returns null: an unknown identifier gets a new entry at 0 percent, not completed, so even
// a query can add one. The pointer holds until the dictionary is cleared.
host::GameCentreAchievement* SocialGCHandleriOS::getAchievementForIdentifier(const std::string& identifier) {
    auto it = m_AchievementsDictionary.find(identifier);
    if (it == m_AchievementsDictionary.end())
        it = m_AchievementsDictionary.emplace(identifier, host::GameCentreAchievement{identifier, 0.0, false}).first;
    return &it->second;
}

// Unlike the achievement lookup this adds nothing, so callers must expect null.
const host::GameCentreDescription* SocialGCHandleriOS::getAchievementDescriptionForIdentifier(
    const std::string& identifier) const {
    auto it = m_AchievementInfoDictionary.find(identifier);
    return it != m_AchievementInfoDictionary.end() ? &it->second : nullptr;
}

void SocialGCHandleriOS::unlockAchievement(int id, const char* gcid, float percentage, bool showNotification) {
    // A request turned away here is dropped without a word to the manager, so no
    // OnOnlineUnlockResult follows it.
    if (!m_GCExist || !isLoggedIn() || gcid == nullptr || isAchievementUnlocked(gcid))
        return;
    SocialGCAchievementData item;
    item.m_ID = id;
    item.m_GCID = gcid;
    item.m_Percentage = percentage;
    item.m_ShowNotification = showNotification;
    m_AchievementQueue.push_back(item);
    // This also gives items left over from failed uploads another round of tries.
    m_AchievementUploadAttemptCount = 0;
}

bool SocialGCHandleriOS::isAchievementUnlocked(const char* gcid) {
    if (!m_GCExist || gcid == nullptr)
        return false;
    // Completed means reported so by the service or uploaded here at 100 percent or more. An item
    // still in the queue does not count, so it can be queued again.
    return getAchievementForIdentifier(gcid)->m_Completed;
}

// The score is queued as given, with no comparison to the player's best; without a login it is
// dropped silently.
void SocialGCHandleriOS::submitScore(int id, const char* gcid, uint64_t score) {
    if (!m_GCExist || !isLoggedIn() || gcid == nullptr)
        return;
    SocialGCScoreData item;
    item.m_ID = id;
    item.m_GCID = gcid;
    item.m_Score = score;
    m_ScoreQueue.push_back(item);
    m_ScoreUploadAttemptCount = 0;
}

// Reads only the scores already downloaded and asks the service for no new ones. The -1 covers no
// login, an unknown leaderboard and no score of this player alike.
int64_t SocialGCHandleriOS::getHighestPlayerScore(const char* identifier) const {
    if (!m_GCExist || m_Service == nullptr || !m_Service->IsAuthenticated() || identifier == nullptr)
        return -1;
    auto it = m_ScoresArrayDictionary.find(identifier);
    if (it == m_ScoresArrayDictionary.end())
        return -1;
    // The stored list may hold other players' scores, so the entry is picked by player id; the
    // first match is returned.
    const std::string me = m_Service->PlayerId();
    for (const host::GameCentreScore& score : it->second)
        if (score.m_PlayerId == me)
            return score.m_Value;
    return -1;
}

// The pointer is into m_UserID and holds until the next call, which clears it; callers that keep
// the text must copy it. Failure gives an empty string, not null.
const char* SocialGCHandleriOS::getUserID() {
    m_UserID.clear();
    if (!isLoggedIn())
        return m_UserID.c_str();
    const std::string id = m_Service->PlayerId();
    if (!ascii_only(id)) {
        engine_log("SocialGCHandler: User ID is null!");
        return m_UserID.c_str();
    }
    m_UserID = id;
    return m_UserID.c_str();
}

const char* SocialGCHandleriOS::getUserName() {
    m_UserName.clear();
    if (!isLoggedIn())
        return m_UserName.c_str();
    // Stripping comes before the ASCII test, so an alias whose only non-ASCII characters are the
    // listed quotes still gives a name. One with an accented letter gives an empty string.
    const std::string name = strip_alias(m_Service->PlayerAlias());
    if (!ascii_only(name)) {
        engine_log("SocialGCHandler: User name is null!");
        return m_UserName.c_str();
    }
    m_UserName = name;
    return m_UserName.c_str();
}

// ---- Dashboards, banner, posting -------------------------------------------------------------

void SocialGCHandleriOS::presentDashboard(host::GameCentreDashboard kind, const std::string& leaderboard,
                                          const char* line) {
    if (!isLoggedIn() || m_SocialManageriOS == nullptr)
        return;
    // The manager hears will show, shown, will hide, hidden, in that order and within this one
    // call, even when the service could not show the dashboard.
    m_SocialManageriOS->OnDashboardWillShow();
    const bool shown = m_Service->PresentDashboard(kind, leaderboard);
    m_DashboardLaunched = true;
    engine_log("%s", line);
    m_SocialManageriOS->OnDashboardShown();
    if (!shown)
        engine_log("SocialGCHandleriOS: the dashboard could not be shown");
    // Nothing here waits for the player: the dashboard is finished at once.
    switch (kind) {
    case host::GameCentreDashboard::Main: gameCenterViewControllerDidFinish(); break;
    case host::GameCentreDashboard::Leaderboard: leaderboardViewControllerDidFinish(); break;
    case host::GameCentreDashboard::Achievements: achievementViewControllerDidFinish(); break;
    default: break;
    }
}

void SocialGCHandleriOS::launchDashboard() {
    presentDashboard(host::GameCentreDashboard::Main, {}, "SocialGCHandleriOS: Launched dashboard");
}

void SocialGCHandleriOS::launchLeaderboardDashboard(const char* identifier) {
    // A null identifier becomes an empty leaderboard name, since a std::string must not be built
    // from null.
    presentDashboard(host::GameCentreDashboard::Leaderboard, identifier != nullptr ? identifier : "",
                     "SocialGCHandleriOS: Launched dashboard with leaderboard");
}

void SocialGCHandleriOS::launchAchievementDashboard() {
    presentDashboard(host::GameCentreDashboard::Achievements, {},
                     "SocialGCHandleriOS: Launched dashboard with achievement");
}

namespace {

// Takes the flag by reference so that m_DashboardLaunched is already false when OnDashboardHidden
// runs, while OnDashboardWillHide still sees the old value.
void finish_dashboard(SocialManageriOS* manager, bool& launched, const char* line) {
    if (manager != nullptr)
        manager->OnDashboardWillHide();
    launched = false;
    engine_log("%s", line);
    if (manager != nullptr)
        manager->OnDashboardHidden();
}

}  // namespace

// The three finish handlers share one path and differ only in the line they log.
void SocialGCHandleriOS::gameCenterViewControllerDidFinish() {
    finish_dashboard(m_SocialManageriOS, m_DashboardLaunched, "SocialGCHandleriOS: gameCenterViewControllerDidFinish");
}

void SocialGCHandleriOS::leaderboardViewControllerDidFinish() {
    finish_dashboard(m_SocialManageriOS, m_DashboardLaunched, "SocialGCHandleriOS: leaderboardViewControllerDidFinish");
}

void SocialGCHandleriOS::achievementViewControllerDidFinish() {
    finish_dashboard(m_SocialManageriOS, m_DashboardLaunched, "SocialGCHandleriOS: achievementViewControllerDidFinish");
}

void SocialGCHandleriOS::showNotification(const char* title, const char* message) {
    if (m_Service != nullptr)
        m_Service->ShowBanner(title != nullptr ? title : "", message != nullptr ? message : "");
}

// The answer depends only on there being a service; callers check the service number themselves. A
// true result also tells them that m_Service may be used.
bool SocialGCHandleriOS::canSupportPostService(int service) {
    (void)service;
    return m_Service != nullptr;
}

bool SocialGCHandleriOS::isPostServiceLoggedIn(int service) {
    if (!canSupportPostService(service)) {
        engine_log("SocialGCHandleriOS: Doesn't support post service %d!", service);
        return false;
    }
    // Only 0 and 1 are passed on; any other number reads as not logged in, without a log line.
    if (service != 0 && service != 1)
        return false;
    return m_Service->IsPostServiceLoggedIn(service);
}

// OnPostResult comes only from the service's callback. The early returns report nothing, so a
// caller must not wait for a result after an unsupported number.
void SocialGCHandleriOS::postToWall(int service, const char* text, const char* imagePath, const char* url) {
    if (!canSupportPostService(service)) {
        engine_log("SocialGCHandleriOS: Doesn't support post service %d!", service);
        return;
    }
    if (service != 0 && service != 1)
        return;
    // Null texts become empty ones, so leaving out the image or the link is allowed.
    m_Service->Post(service, text != nullptr ? text : "", imagePath != nullptr ? imagePath : "",
                    url != nullptr ? url : "", [this](bool sent) {
                        if (m_SocialManageriOS != nullptr)
                            m_SocialManageriOS->OnPostResult(sent);
                    });
}
