#pragma once
// The platform-neutral achievements and leaderboards service.
//
// The engine creates one, owns it, forwards its social operations to it and passes its
// events to the social handler. The base answers the account and dashboard operations with
// neutral defaults; the local achievement state and its data file come with the service.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SocialManager;
class TiXmlElement;

struct SocialEventRecord {
    int32_t m_Type = 0;
    int32_t m_Code = 0;
    char m_Text[64] = {};
    int32_t m_AchievementId = -1;
    int32_t m_LeaderboardId = -1;
};

struct SocialCallbackArgs {
    void* m_UserData;
    SocialManager* m_Sender;
    SocialEventRecord* m_Event;
};

using SocialEventCallback = void (*)(SocialCallbackArgs* args);

struct SocialAchievementRecord {
    int32_t m_Id = 0;
    char m_Key[64] = {};
    char m_PlatformId[5][64] = {};
    bool m_Unlocked = false;
    float m_Percentage = 0.0f;
};

struct SocialScoreEntry {
    bool m_Empty = true;
    int64_t m_Value = 0;
    char m_PlayerName[64] = {};
    char m_PlayerId[64] = {};
};

struct SocialLeaderboardRecord {
    int32_t m_Id = 0;
    char m_Key[64] = {};
    char m_PlatformId[5][64] = {};
    int32_t m_SortOrder = 0;  // 0 higher first, 1 lower first
    SocialScoreEntry m_Scores[10];
};

class SocialManager {
public:
    SocialManager() = default;
    virtual ~SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    virtual bool UnlockAchievement(int32_t id, bool showNotification, float percentage);
    virtual bool IsAchievementUnlocked(int32_t id);
    virtual void ResetAchievements();
    virtual int32_t SubmitScore(int32_t leaderboardId, int64_t score);
    virtual int64_t GetBestScore(int32_t leaderboardId);
    virtual void ResetLeaderboards();
    virtual void ReservedAction() {}
    virtual void LogIn() {}
    virtual void LogOut() {}
    virtual bool IsLoggedIn() { return false; }
    virtual const char* GetUserID() { return ""; }
    virtual const char* GetUserName() { return ""; }
    virtual void SyncData() {}
    virtual bool IsDashboardLaunched() { return false; }
    virtual void LaunchDashboard() {}
    virtual void LaunchLeaderboardDashboard(int32_t leaderboardId) { (void)leaderboardId; }
    virtual void LaunchAchievementDashboard() {}
    virtual bool IsAPIAvailable(int32_t kind) {
        (void)kind;
        return false;
    }
    virtual bool ReservedFlag() { return false; }
    virtual bool CanSupportPostService(int32_t service) {
        (void)service;
        return false;
    }
    virtual bool IsPostServiceLoggedIn(int32_t service) {
        (void)service;
        return false;
    }
    virtual void PostToWall(int32_t service, const char* text, const char* imagePath, const char* url) {
        (void)service;
        (void)text;
        (void)imagePath;
        (void)url;
    }
    virtual void OnOnlineUnlockResult(int32_t achievementId, bool success);
    virtual void OnOnlineSubmitResult(int32_t leaderboardId, bool success);
    virtual void Update(float dt) { (void)dt; }
    virtual void SendEvent(SocialEventRecord* event);
    virtual void ReportError(SocialEventRecord* event, int32_t code, const char* text);

    void SetCallback(SocialEventCallback callback, void* userData) {
        m_Callback = callback;
        m_UserData = userData;
    }

    void AddAchievement(int32_t id, const char* key, const char* a, const char* b, const char* c, const char* d);
    void AddAchievementRecord(const SocialAchievementRecord* record);
    void AddLeaderboard(int32_t id, const char* key, const char* a, const char* b, const char* c, const char* d);
    void AddLeaderboardRecord(const SocialLeaderboardRecord* record);
    SocialAchievementRecord* FindAchievement(int32_t id);
    SocialLeaderboardRecord* FindLeaderboard(int32_t id);
    int32_t FindAchievementIdByName(const char* text) const;
    int32_t FindLeaderboardIdByName(const char* text) const;
    int32_t FindAchievementIdByNumber(int32_t n) const;
    int32_t FindLeaderboardIdByNumber(int32_t n) const;

    // The score at the first place it beats (ties go behind), the last place dropping; its
    // place, or -1 when it beats none or the sort order keeps no local scores.
    int32_t InsertScore(const SocialScoreEntry& entry, SocialLeaderboardRecord* board);
    // The score with the player's name and id; its place or -1.
    int32_t AddLocalScore(int64_t score, SocialLeaderboardRecord* board);

    // The per-player data file in the documents folder. Save writes it whole and atomically;
    // Load reads it when it exists. Both leave the in-memory state alone on failure.
    bool Save();
    bool Load();
    // Parses a data file's text into the records; false, with a log line, when it is not one.
    bool ParseXml(const char* text, size_t length, const char* path);
    void ReadPlayers(const TiXmlElement* social);

    // The folder the data file lives in (the engine's documents folder).
    void SetDocumentsFolder(const std::string& folder) { m_DocumentsFolder = folder; }
    const std::string& GetDocumentsFolder() const { return m_DocumentsFolder; }
    // "SocialData.sav" for an empty id, else "SocialData_<id in URL-safe base64>.sav"; the
    // working copy's name ends ".xml".
    static std::string DataFileName(const char* userId, bool workingCopy = false);
    std::string DataFilePath(bool workingCopy = false);

    const std::vector<SocialAchievementRecord>& GetAchievements() const { return m_Achievements; }
    const std::vector<SocialLeaderboardRecord>& GetLeaderboards() const { return m_Leaderboards; }

    // The data file holds its XML through this reversible byte rule. It only keeps the file
    // from being read or edited as plain text; it is obfuscation, not protection.
    static void Obfuscate(uint8_t* bytes, size_t length);
    static constexpr size_t MAX_DATA_FILE = 1u << 20;

protected:
    SocialEventCallback m_Callback = nullptr;
    void* m_UserData = nullptr;
    std::vector<SocialAchievementRecord> m_Achievements;
    std::vector<SocialLeaderboardRecord> m_Leaderboards;
    std::string m_DocumentsFolder;
};
