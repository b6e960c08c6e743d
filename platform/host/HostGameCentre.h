#pragma once
// The game centre service the achievement manager talks to: the local player's sign-in,
// achievements and their descriptions, leaderboards and scores, dashboards, the unlock banner
// and posting to social services.
//
// No such service exists on this machine. HostGameCentre is the interface the manager's
// handler uses; LocalGameCentre keeps the player's state in a file of its own in the player
// folder, and ScriptedGameCentre is an in-memory one whose answers and failures a test sets.
// Every call is made on the frame thread. Calls that complete later (sign-in, downloads,
// reports, reset, posting) post their completion to host::FrameQueue::Shared(), so it runs
// in the next engine update, on the frame thread; a completion outliving its service is
// dropped.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Base64 with the URL-safe alphabet ("-" and "_" for "+" and "/"), padded with "=", so the
// result can be a file name.
std::string base64_url(const std::string& bytes);

struct GameCentreAchievement {
    std::string m_Identifier;
    double m_Percent = 0.0;
    bool m_Completed = false;
};

struct GameCentreDescription {
    std::string m_Identifier;
    std::string m_Title;
};

struct GameCentreScore {
    std::string m_PlayerId;
    std::string m_Alias;
    int64_t m_Value = 0;
};

enum class GameCentreDashboard { Main, Leaderboard, Achievements };

class HostGameCentre {
public:
    // Error 0 is success.
    using Done = std::function<void(int error)>;
    using AchievementsDone = std::function<void(int error, const std::vector<GameCentreAchievement>& list)>;
    using DescriptionsDone = std::function<void(int error, const std::vector<GameCentreDescription>& list)>;
    using LeaderboardsDone = std::function<void(int error, const std::vector<std::string>& identifiers)>;
    using ScoresDone = std::function<void(int error, const std::vector<GameCentreScore>& scores)>;
    using PostDone = std::function<void(bool sent)>;

    virtual ~HostGameCentre() = default;

    virtual bool IsAvailable() = 0;
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerAlias() const = 0;

    virtual void LoadAchievements(AchievementsDone done) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsDone done) = 0;
    virtual void ResetAchievements(Done done) = 0;
    virtual void ReportAchievement(const std::string& identifier, double percent, Done done) = 0;
    virtual void LoadLeaderboards(LeaderboardsDone done) = 0;
    // Time scope 2 all time, player scope 1 friends; the local services keep one scope.
    virtual void LoadScores(const std::string& leaderboard, int timeScope, int playerScope, ScoresDone done) = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t value, Done done) = 0;

    // Shows a dashboard and takes it down again at once (nothing here waits for the player);
    // false when none can be shown.
    virtual bool PresentDashboard(GameCentreDashboard kind, const std::string& leaderboard) = 0;
    virtual void ShowBanner(const std::string& title, const std::string& message) = 0;
    // The one-time sign-in alert; no page or URL is opened from it.
    virtual void ShowSignInAlert(const char* header, const char* content, const char* signIn, const char* notNow) = 0;

    // Services 0 and 1.
    virtual bool CanPost(int service) = 0;
    virtual bool IsPostServiceLoggedIn(int service) = 0;
    virtual void Post(int service, const std::string& text, const std::string& imagePath, const std::string& url,
                      PostDone done) = 0;
};

// The operations whose failures can be scripted.
enum class GameCentreOp {
    Authenticate,
    LoadAchievements,
    LoadDescriptions,
    Reset,
    ReportAchievement,
    LoadLeaderboards,
    LoadScores,
    ReportScore,
    Post,
    Count
};

// The state both services keep in memory: achievements by identifier, descriptions, and the
// leaderboards with their scores. Completions go through the frame queue.
class MemoryGameCentre : public HostGameCentre {
public:
    struct Board {
        std::string m_Identifier;
        std::vector<GameCentreScore> m_Scores;
    };

    MemoryGameCentre();
    ~MemoryGameCentre() override;

    bool IsAuthenticated() const override { return m_Authenticated; }
    std::string PlayerId() const override { return m_Authenticated ? m_PlayerId : std::string(); }
    std::string PlayerAlias() const override { return m_Authenticated ? m_PlayerAlias : std::string(); }
    void LoadAchievements(AchievementsDone done) override;
    void LoadAchievementDescriptions(DescriptionsDone done) override;
    void ResetAchievements(Done done) override;
    void ReportAchievement(const std::string& identifier, double percent, Done done) override;
    void LoadLeaderboards(LeaderboardsDone done) override;
    void LoadScores(const std::string& leaderboard, int timeScope, int playerScope, ScoresDone done) override;
    void ReportScore(const std::string& leaderboard, int64_t value, Done done) override;

    std::map<std::string, double> m_Achievements;  // percent complete by identifier
    std::vector<GameCentreDescription> m_Descriptions;
    std::vector<Board> m_Boards;

    static constexpr int ERROR_FAULT = 1;
    static constexpr int ERROR_NOT_SIGNED_IN = 2;
    static constexpr int ERROR_WRITE = 3;

protected:
    // Whether this call of the operation fails (a scripted fault is used up).
    virtual bool Fails(GameCentreOp op) = 0;
    // After a change the player's state is kept (the local service writes its file).
    virtual bool Persist() { return true; }
    // Runs `task` in the next engine update; dropped when this service is gone by then.
    void Complete(std::function<void()> task);

    bool m_Authenticated = false;
    std::string m_PlayerId;
    std::string m_PlayerAlias;

private:
    std::shared_ptr<int> m_Alive;
};

// The game centre of this machine: the player's achievements and scores in
// "<player folder>/GameCentre/<base64url(player id)>.xml", the player's id and alias and
// whether sign-in succeeds in "GameCentre/config.ini" (lines "signin=on", "id=...",
// "alias=..."; by default on, with the login name for both). A dashboard lists the state in
// "GameCentre/dashboard.txt"; a post is "<player folder>/Outbox/posts/<n>.txt" with a copy of
// its image. The files read are untrusted: size-capped, values checked, a damaged one logged
// and ignored.
class LocalGameCentre : public MemoryGameCentre {
public:
    explicit LocalGameCentre(std::string playerFolder);

    bool IsAvailable() override { return true; }
    void Authenticate(Done done) override;
    // The player's own descriptions, and the game's for achievements the player's have not.
    void LoadAchievementDescriptions(DescriptionsDone done) override;
    bool PresentDashboard(GameCentreDashboard kind, const std::string& leaderboard) override;
    void ShowBanner(const std::string& title, const std::string& message) override;
    void ShowSignInAlert(const char* header, const char* content, const char* signIn, const char* notNow) override;
    bool CanPost(int service) override { return service == 0 || service == 1; }
    bool IsPostServiceLoggedIn(int service) override { return CanPost(service); }
    void Post(int service, const std::string& text, const std::string& imagePath, const std::string& url,
              PostDone done) override;

    // The next `count` calls that complete later fail (tests and trials of the retries).
    void FailNext(int count) { m_Faults = count; }
    // Called with each banner, after its log line (a HUD toast).
    void SetBannerHook(std::function<void(const std::string& title, const std::string& message)> hook) {
        m_BannerHook = std::move(hook);
    }

    std::string ConfigPath() const { return m_Folder + "/config.ini"; }
    std::string StorePath() const;
    std::string DashboardPath() const { return m_Folder + "/dashboard.txt"; }
    std::string PostsFolder() const { return m_PlayerFolder + "/Outbox/posts"; }

    // Reads the store of the signed-in player; false (state kept) when it is damaged.
    bool LoadStore();

    static constexpr size_t MAX_FILE = 1u << 20;
    static constexpr size_t MAX_IMAGE = 16u << 20;
    static constexpr size_t MAX_TEXT = 63;

protected:
    bool Fails(GameCentreOp op) override;
    bool Persist() override;

private:
    // The config file's answers: whether sign-in succeeds, the id and the alias.
    bool ReadConfig(std::string& id, std::string& alias);

    std::string m_PlayerFolder;
    std::string m_Folder;
    int m_Faults = 0;
    std::function<void(const std::string&, const std::string&)> m_BannerHook;
};

// The service for tests: its state and its answers are set directly, failures scripted per
// operation, and every call that reaches the player's view recorded.
class ScriptedGameCentre : public MemoryGameCentre {
public:
    bool IsAvailable() override { return m_Available; }
    void Authenticate(Done done) override;
    void ReportAchievement(const std::string& identifier, double percent, Done done) override;
    void ReportScore(const std::string& leaderboard, int64_t value, Done done) override;
    bool PresentDashboard(GameCentreDashboard kind, const std::string& leaderboard) override;
    void ShowBanner(const std::string& title, const std::string& message) override;
    void ShowSignInAlert(const char* header, const char* content, const char* signIn, const char* notNow) override;
    bool CanPost(int service) override { return service == 0 || service == 1; }
    bool IsPostServiceLoggedIn(int service) override { return CanPost(service); }
    void Post(int service, const std::string& text, const std::string& imagePath, const std::string& url,
              PostDone done) override;

    // The next n calls of an operation fail.
    void FailNext(GameCentreOp op, int count) { m_Fail[int(op)] = count; }
    int Calls(GameCentreOp op) const { return m_Calls[int(op)]; }

    bool m_Available = true;
    bool m_SignInSucceeds = true;
    std::string m_Id = "G:1000";
    std::string m_Alias = "Player";
    std::vector<std::pair<std::string, double>> m_AchievementReports;
    std::vector<std::pair<std::string, int64_t>> m_ScoreReports;
    std::vector<std::string> m_Banners;  // "title: message"
    int m_Alerts = 0;
    std::vector<GameCentreDashboard> m_Dashboards;
    int m_Posts = 0;

protected:
    bool Fails(GameCentreOp op) override;

private:
    int m_Fail[int(GameCentreOp::Count)] = {};
    int m_Calls[int(GameCentreOp::Count)] = {};
};

// The engine makes its achievement manager over the local service unless this is off (the
// --no-game-centre option), when the neutral one without any service is made.
void game_centre_set_enabled(bool enabled);
bool game_centre_enabled();

// What the game tells the local game centre of itself: the descriptions of its achievements
// (asked for each time they are loaded, so they are in the player's language; a player's own
// file holds none for a fresh player), and where a banner goes (a HUD notice in the game's
// window). Either may be empty.
using GameCentreDescriptionSource = std::function<std::vector<GameCentreDescription>()>;
using GameCentreBannerSink = std::function<void(const std::string& title, const std::string& message)>;
void game_centre_set_game(GameCentreDescriptionSource descriptions, GameCentreBannerSink banners);

}  // namespace host
