/*
 * Keeps achievements and leaderboards in memory, tells one registered callback about changes, and
 * stores the state in a per-player file. Records are registered first; Load then fills in progress
 * and scores for the keys it recognises, so loading before registration restores nothing. Unlocks
 * and score submissions change only the records and send events, while the online result handlers
 * write the file. Saving builds XML in memory, runs it through a reversible byte rule and writes
 * it; loading undoes the rule, parses the text and merges it into the records.
 */
#include "platform/SocialManager.h"

#include <tinyxml.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostGameCentre.h"
#include "platform/host/RegularFile.h"

namespace {

// Cuts text to capacity - 1 characters and always terminates it, so a 64-byte field holds at most
// 63. Null is stored as an empty string.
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

// Both searches need only m_Id and m_PlatformId, so one template serves achievements and
// leaderboards. Records are tried in the order they were added, and the result is the m_Id of the
// first match, not its index.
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

// Platform identifiers are stored as text and go through atoi, which stops at the first character
// that is not a digit: "12ab" matches 12.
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

// Returns true when the achievement becomes unlocked now or its whole percentage changes. Going
// from 41.2 to 41.9 stores the new value but returns false, as both truncate to 41; 42.0 then
// returns true.
bool SocialManager::UnlockAchievement(int32_t id, bool showNotification, float percentage) {
    (void)showNotification;
    SocialAchievementRecord* record = FindAchievement(id);
    if (record == nullptr) {
        SocialEventRecord event;
        ReportError(&event, 4, "Achievement doesn't exist.");
        return false;
    }
    // An unlocked achievement stays as it is: a later, lower percentage cannot lower its progress,
    // and the unlock event is not sent again.
    if (record->m_Unlocked)
        return false;
    bool changed = static_cast<int>(record->m_Percentage) != static_cast<int>(percentage);
    record->m_Percentage = percentage;
    if (percentage >= 100.0f) {
        record->m_Unlocked = true;
        // Progress above the top is stored as exactly 100, so a call with 150 leaves 100.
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

// Returns the place the score took, counted from 0, or -1 when the leaderboard is unknown or the
// score took no place.
int32_t SocialManager::SubmitScore(int32_t leaderboardId, int64_t score) {
    SocialEventRecord event;
    event.m_Type = 12;
    event.m_LeaderboardId = leaderboardId;
    // Sent before the lookup, so the callback hears of a submission even when the leaderboard does
    // not exist; the error event then follows.
    SendEvent(&event);
    SocialLeaderboardRecord* board = FindLeaderboard(leaderboardId);
    if (board == nullptr) {
        ReportError(&event, 5, "Leaderboard doesn't exist.");
        return -1;
    }
    return AddLocalScore(score, board);
}

int64_t SocialManager::GetBestScore(int32_t leaderboardId) {
    SocialLeaderboardRecord* board = FindLeaderboard(leaderboardId);
    if (board == nullptr || board->m_Scores[0].m_Empty)
        return -1;
    // InsertScore keeps the best entry in slot 0 for both sort orders, so this is the highest
    // score when higher is first and the lowest when lower is first.
    return board->m_Scores[0].m_Value;
}

void SocialManager::ResetLeaderboards() {
    for (SocialLeaderboardRecord& board : m_Leaderboards)
        for (SocialScoreEntry& entry : board.m_Scores)
            entry = SocialScoreEntry{};
}

// The result event goes out on success and failure alike; a failure adds an error event that
// reuses the same record. The callback runs before Save, so record changes it makes reach the file
// too.
void SocialManager::OnOnlineUnlockResult(int32_t achievementId, bool success) {
    SocialEventRecord event;
    event.m_Type = 11;
    event.m_AchievementId = achievementId;
    SendEvent(&event);
    if (!success)
        ReportError(&event, 6, "Failed to unlock online achievement.");
    Save();
}

void SocialManager::OnOnlineSubmitResult(int32_t leaderboardId, bool success) {
    SocialEventRecord event;
    event.m_Type = 13;
    event.m_LeaderboardId = leaderboardId;
    SendEvent(&event);
    if (!success)
        ReportError(&event, 7, "Failed to submit online score.");
    // Saved whatever the online result was, since the local scores stand on their own.
    Save();
}

// The callback runs synchronously and gets a pointer to the caller's event. The senders here keep
// that event on their stack, so a callback that needs it later must copy it.
void SocialManager::SendEvent(SocialEventRecord* event) {
    if (m_Callback == nullptr || event == nullptr)
        return;
    SocialCallbackArgs args{m_UserData, this, event};
    m_Callback(&args);
}

// Rewrites the caller's event into an error of type 1. The achievement and leaderboard ids are
// left alone, so after a failed submission the callback can still tell which leaderboard it
// concerns. Text longer than 63 characters is cut, in the log line as well.
void SocialManager::ReportError(SocialEventRecord* event, int32_t code, const char* text) {
    if (event == nullptr)
        return;
    event->m_Type = 1;
    event->m_Code = code;
    copy_text(event->m_Text, sizeof event->m_Text, text);
    engine_log("SocialManager: Error! %s", event->m_Text);
    SendEvent(event);
}

// Ids and keys are not checked for duplicates; the lookups by id and by key take the record added
// first. Adding may reallocate the vector, so pointers from FindAchievement must not be held
// across it.
void SocialManager::AddAchievement(int32_t id, const char* key, const char* a, const char* b, const char* c,
                                   const char* d) {
    SocialAchievementRecord record;
    record.m_Id = id;
    copy_text(record.m_Key, sizeof record.m_Key, key);
    place_ids(record.m_PlatformId, a, b, c, d);
    m_Achievements.push_back(record);
}

// Takes over the definition only: progress in the passed record is dropped, and saved progress
// arrives later through Load.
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

// Copies the definition field by field and leaves the scores at their empty defaults, whatever the
// passed record holds.
void SocialManager::AddLeaderboardRecord(const SocialLeaderboardRecord* record) {
    if (record == nullptr)
        return;
    SocialLeaderboardRecord copy;
    copy.m_Id = record->m_Id;
    memcpy(copy.m_Key, record->m_Key, sizeof copy.m_Key);
    // The arrays are copied byte for byte, so the last byte is forced to NUL: a source that fills
    // its array would otherwise leave text that strcmp reads past.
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

// The pointer refers into m_Leaderboards and is good only until another leaderboard is added.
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

// ---- Local scores ----------------------------------------------------------------------------

int32_t SocialManager::InsertScore(const SocialScoreEntry& entry, SocialLeaderboardRecord* board) {
    // Sort orders other than 0 and 1 keep no local scores.
    if (board == nullptr || (board->m_SortOrder != 0 && board->m_SortOrder != 1))
        return -1;
    constexpr int32_t COUNT = int32_t(sizeof board->m_Scores / sizeof board->m_Scores[0]);
    int32_t position = -1;
    for (int32_t i = 0; i < COUNT && position < 0; ++i) {
        const SocialScoreEntry& old = board->m_Scores[i];
        const bool beaten = board->m_SortOrder == 0 ? old.m_Value < entry.m_Value : old.m_Value > entry.m_Value;
        // Filled slots are expected to come before empty ones, so the first empty slot ends the
        // search; its m_Value carries no meaning.
        if (old.m_Empty || beaten)
            position = i;
    }
    if (position < 0)
        return -1;
    // Runs from the back, since moving from the front would copy one entry over all that follow.
    // The entry in the last slot drops out.
    for (int32_t i = COUNT - 1; i > position; --i)
        board->m_Scores[i] = board->m_Scores[i - 1];
    board->m_Scores[position] = entry;
    // Cleared here because a default-constructed entry, such as the one AddLocalScore passes,
    // starts out marked empty.
    board->m_Scores[position].m_Empty = false;
    return position;
}

// Name and id come from virtual methods, so a derived class supplies the player; the base gives
// empty strings. Both are copied, so the entry keeps the player as known at this moment.
int32_t SocialManager::AddLocalScore(int64_t score, SocialLeaderboardRecord* board) {
    SocialScoreEntry entry;
    entry.m_Value = score;
    copy_text(entry.m_PlayerName, sizeof entry.m_PlayerName, GetUserName());
    copy_text(entry.m_PlayerId, sizeof entry.m_PlayerId, GetUserID());
    return InsertScore(entry, board);
}

// ---- The data file -----------------------------------------------------------------------------

namespace {

// Bounds the slots filled from a file and has to match the size of m_Scores; a larger value would
// write past the array.
constexpr int32_t SCORES = 10;

// A position-dependent XOR: its own inverse, so one rule reads and writes.
uint8_t obfuscation_key(size_t i) { return uint8_t(0x5Au + 31u * uint32_t(i & 0xFFu) + uint32_t(i >> 8)); }

// Whole text as a decimal integer within [lo, hi]; false leaves `out` alone.
bool parse_integer(const char* text, long long lo, long long hi, long long& out) {
    if (text == nullptr || *text == '\0')
        return false;
    // strtoll reports overflow only through errno, so it is cleared first to keep an older error
    // from being taken for one. The other tests refuse text without digits and trailing
    // characters: "12x" fails as a whole.
    errno = 0;
    char* end = nullptr;
    const long long value = strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < lo || value > hi)
        return false;
    out = value;
    return true;
}

// A finite number; out-of-range progress is brought into 0..100.
bool parse_percentage(const char* text, float& out) {
    if (text == nullptr || *text == '\0')
        return false;
    errno = 0;
    char* end = nullptr;
    const double value = strtod(text, &end);
    // "nan" and "1e999", which strtod turns into infinity, are refused, while "140" is accepted
    // and becomes 100.
    if (end == text || *end != '\0' || !std::isfinite(value))
        return false;
    out = float(value < 0.0 ? 0.0 : value > 100.0 ? 100.0 : value);
    return true;
}

// A file that was not there counts as success, since the outcome is the same.
bool remove_if_present(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace

// The key depends on the byte's offset alone, so the buffer must start at the beginning of the
// file: byte 0 is combined with 0x5A, byte 1 with 0x79 and byte 256 with 0x5B. A second pass over
// the same buffer restores it.
void SocialManager::Obfuscate(uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i)
        bytes[i] ^= obfuscation_key(i);
}

// Each user id gets a file of its own; null and empty ids share the plain name.
std::string SocialManager::DataFileName(const char* userId, bool workingCopy) {
    const char* extension = workingCopy ? ".xml" : ".sav";
    if (userId == nullptr || userId[0] == '\0')
        return std::string("SocialData") + extension;
    // The URL-safe alphabet: "/" of the standard one would make a sub-path.
    return "SocialData_" + host::base64_url(userId) + extension;
}

// The user id is asked for on each call, so the path follows the current user and should not be
// cached across a change of user.
std::string SocialManager::DataFilePath(bool workingCopy) {
    return m_DocumentsFolder + "/" + DataFileName(GetUserID(), workingCopy);
}

bool SocialManager::Save() {
    // Without a documents folder the name would be taken from the root.
    if (m_DocumentsFolder.empty()) {
        engine_log("SocialManager: No documents folder; the data file is not written.");
        return false;
    }
    // The document owns the nodes linked under it and frees them when it goes out of scope, so
    // nothing made with new here is deleted by hand.
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* social = new TiXmlElement("Social");
    doc.LinkEndChild(social);
    social->SetAttribute("version", "1.0.0");
    char number[64];
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // 64-bit values are written as text because TinyXML's integer attributes hold only an int. The
    // buffer is reused further down, which works because SetAttribute copies the string.
    snprintf(number, sizeof number, "%llu",
             (unsigned long long)std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    social->SetAttribute("UTC", number);
    auto* players = new TiXmlElement("Players");
    social->LinkEndChild(players);
    auto* player = new TiXmlElement("Player");
    players->LinkEndChild(player);
    player->SetAttribute("ID", GetUserID());
    player->SetAttribute("Name", GetUserName());
    auto* achievements = new TiXmlElement("Achievements");
    player->LinkEndChild(achievements);
    for (const SocialAchievementRecord& r : m_Achievements) {
        auto* e = new TiXmlElement("Achievement");
        // Records are stored by key, not by m_Id, so changing a key cuts the record off from its
        // saved state, while renumbering ids does not.
        e->SetAttribute("key", r.m_Key);
        e->SetAttribute("unlocked", r.m_Unlocked ? 1 : 0);
        snprintf(number, sizeof number, "%f", double(r.m_Percentage));
        e->SetAttribute("percentage", number);
        achievements->LinkEndChild(e);
    }
    auto* leaderboards = new TiXmlElement("Leaderboards");
    player->LinkEndChild(leaderboards);
    for (const SocialLeaderboardRecord& board : m_Leaderboards) {
        auto* e = new TiXmlElement("Leaderboard");
        e->SetAttribute("key", board.m_Key);
        // Empty slots are written too, because the reader assigns scores by position.
        for (const SocialScoreEntry& score : board.m_Scores) {
            auto* s = new TiXmlElement("ScoreData");
            s->SetAttribute("empty", score.m_Empty ? 1 : 0);
            snprintf(number, sizeof number, "%lld", (long long)score.m_Value);
            s->SetAttribute("scoreValue", number);
            s->SetAttribute("playerID", score.m_PlayerId);
            s->SetAttribute("playerName", score.m_PlayerName);
            e->LinkEndChild(s);
        }
        leaderboards->LinkEndChild(e);
    }
    // Built and transformed in memory: no plain copy is ever written.
    TiXmlPrinter printer;
    doc.Accept(&printer);
    std::string bytes = printer.Str();
    Obfuscate(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    remove_if_present(DataFilePath(true));
    std::string error;
    // Records stay as they are when the write fails, so a later Save can try again.
    if (!write_file_atomic(DataFilePath(false), bytes.data(), bytes.size(), &error)) {
        engine_log("SocialManager: Can't write the data file! %s", error.c_str());
        return false;
    }
    return true;
}

bool SocialManager::Load() {
    if (m_DocumentsFolder.empty())
        return false;
    // A working copy left by an older build holds the data in plain text: it goes.
    remove_if_present(DataFilePath(true));
    const std::string path = DataFilePath(false);
    // No data file yet is an ordinary case, so it returns false without a log line.
    if (access(path.c_str(), F_OK) != 0)
        return false;
    // Measured before it is read.
    std::string bytes, reason;
    long long size = 0;
    if (!read_regular_capped(path, MAX_DATA_FILE, bytes, reason, &size)) {
        // The measured size tells the two failures apart: above the limit of 1048576 bytes the
        // file was refused for its length, otherwise it could not be read.
        if (size > static_cast<long long>(MAX_DATA_FILE))
            engine_log("SocialManager: The data file %s is larger than %zu bytes; it is not read.", path.c_str(),
                       MAX_DATA_FILE);
        else
            engine_log("SocialManager: Can't open binary file!");
        return false;
    }
    Obfuscate(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return ParseXml(bytes.data(), bytes.size(), path.c_str());
}

namespace {
constexpr size_t XML_PADDING = 16;
}  // namespace

bool SocialManager::ParseXml(const char* text, size_t length, const char* path) {
    if (text == nullptr)
        return false;
    // The parser reads up to a NUL: one inside the text ends it there. On a broken multi-byte
    // sequence at the end it steps a few bytes past the NUL, so NULs pad the copy it reads.
    std::string copy(text, strnlen(text, length));
    copy.append(XML_PADDING, '\0');
    TiXmlDocument doc;
    doc.Parse(copy.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error()) {
        engine_log("SocialManager: Cant't load file! %s Line %d and column %d.", doc.ErrorDesc(), doc.ErrorRow(),
                   doc.ErrorCol());
        return false;
    }
    // The root is checked before any record is touched, so a well-formed XML file of another kind
    // changes nothing.
    const TiXmlElement* social = doc.RootElement();
    if (social == nullptr || strcmp(social->Value(), "Social") != 0) {
        engine_log("SocialManager: Not a Social file! %s", path != nullptr ? path : "");
        return false;
    }
    ReadPlayers(social);
    return true;
}

// Merges the first Player element into the registered records. Unknown keys are skipped, and a
// missing or malformed number leaves the record's present value, so nothing is reset first.
void SocialManager::ReadPlayers(const TiXmlElement* social) {
    const TiXmlElement* players = social != nullptr ? social->FirstChildElement("Players") : nullptr;
    const TiXmlElement* player = players != nullptr ? players->FirstChildElement("Player") : nullptr;
    if (player == nullptr)
        return;
    long long number = 0;
    const TiXmlElement* achievements = player->FirstChildElement("Achievements");
    for (const TiXmlElement* e = achievements != nullptr ? achievements->FirstChildElement("Achievement") : nullptr;
         e != nullptr; e = e->NextSiblingElement("Achievement")) {
        if (e->Attribute("key") == nullptr)
            continue;
        // Keys are cut to the records' size, as every text read from the file.
        char key[sizeof(SocialAchievementRecord::m_Key)];
        copy_text(key, sizeof key, e->Attribute("key"));
        for (SocialAchievementRecord& r : m_Achievements) {
            if (strcmp(r.m_Key, key) != 0)
                continue;
            if (parse_integer(e->Attribute("unlocked"), INT32_MIN, INT32_MAX, number))
                r.m_Unlocked = number > 0;
            // The result can be ignored: on failure the parser leaves m_Percentage untouched.
            parse_percentage(e->Attribute("percentage"), r.m_Percentage);
            break;
        }
    }
    const TiXmlElement* leaderboards = player->FirstChildElement("Leaderboards");
    for (const TiXmlElement* e = leaderboards != nullptr ? leaderboards->FirstChildElement("Leaderboard") : nullptr;
         e != nullptr; e = e->NextSiblingElement("Leaderboard")) {
        if (e->Attribute("key") == nullptr)
            continue;
        // Keys are cut to the records' size, as every text read from the file.
        char key[sizeof(SocialAchievementRecord::m_Key)];
        copy_text(key, sizeof key, e->Attribute("key"));
        for (SocialLeaderboardRecord& board : m_Leaderboards) {
            if (strcmp(board.m_Key, key) != 0)
                continue;
            // Slots are filled by position, so the order in the file becomes the ranking. Elements
            // past the tenth are ignored, and with fewer the remaining slots keep what they had.
            int32_t i = 0;
            for (const TiXmlElement* s = e->FirstChildElement("ScoreData"); s != nullptr && i < SCORES;
                 s = s->NextSiblingElement("ScoreData"), ++i) {
                SocialScoreEntry& entry = board.m_Scores[i];
                if (parse_integer(s->Attribute("empty"), INT32_MIN, INT32_MAX, number))
                    entry.m_Empty = number != 0;
                if (parse_integer(s->Attribute("scoreValue"), INT64_MIN, INT64_MAX, number))
                    entry.m_Value = number;
                if (const char* id = s->Attribute("playerID"))
                    copy_text(entry.m_PlayerId, sizeof entry.m_PlayerId, id);
                if (const char* name = s->Attribute("playerName"))
                    copy_text(entry.m_PlayerName, sizeof entry.m_PlayerName, name);
            }
            break;
        }
    }
}
