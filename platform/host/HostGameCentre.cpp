/*
 * Answers game-centre requests (sign-in, achievements, leaderboards, scores, posts) from state
 * held in memory. MemoryGameCentre checks sign-in and Fails, copies or changes the state at once,
 * calls Persist after a change and hands the result to Complete, which queues done for a later
 * FrameQueue drain. LocalGameCentre loads that state from an XML file per player when sign-in
 * completes and rewrites the whole file in Persist; its dashboard and posts become text files.
 * ScriptedGameCentre records calls and fails them on request. Authenticate has to complete before
 * the data requests, which otherwise answer ERROR_NOT_SIGNED_IN.
 */
#include "platform/host/HostGameCentre.h"

#include <tinyxml.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

namespace host {

namespace {

// The services below do not consult this flag; it only carries the setting between the two
// accessors, atomically, so they may be called from different threads.
std::atomic<bool> s_Enabled{true};

constexpr size_t MAX_ACHIEVEMENTS = 1024;
constexpr size_t MAX_BOARDS = 256;
constexpr size_t MAX_SCORES = 100;

// Null gives an empty string, so the result of an absent XML attribute can be passed straight in.
// strnlen stops at MAX_TEXT, so a longer text is never scanned to its end.
std::string cut(const char* text) {
    if (text == nullptr)
        return {};
    return std::string(text, strnlen(text, LocalGameCentre::MAX_TEXT));
}

// Reads a whole regular file of at most `limit` bytes, its size checked before it is read;
// false (with a line) otherwise. A missing file is no fault.
bool read_capped(const std::string& path, size_t limit, std::string& out) {
    std::string reason;
    // Starts at 0, so a failure that sets no size falls through to the reason instead of being
    // logged as too large.
    long long size = 0;
    if (read_regular_capped(path, limit, out, reason, &size))
        return true;
    if (size > static_cast<long long>(limit))
        engine_log("HostGameCentre: %s is larger than %zu bytes; it is not read", path.c_str(), limit);
    else if (reason != std::strerror(ENOENT))
        engine_log("HostGameCentre: cannot read %s: %s", path.c_str(), reason.c_str());
    return false;
}

// Accepts only a text that is a number to its last character, and leaves out untouched on failure.
// "150" gives 100 and "-5" gives 0, while "50%" is refused because end stops at the percent sign.
// strtod also reads "inf" and "nan", hence the isfinite test.
bool parse_percent(const char* text, double& out) {
    if (text == nullptr || *text == '\0')
        return false;
    char* end = nullptr;
    const double value = strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value))
        return false;
    out = std::clamp(value, 0.0, 100.0);
    return true;
}

bool parse_int64(const char* text, int64_t& out) {
    if (text == nullptr || *text == '\0')
        return false;
    // strtoll reports overflow through errno but never clears it, so a value left by an earlier
    // call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0')
        return false;
    out = value;
    return true;
}

// Tries the account database, then USER, then a fixed name, so the result is not empty. getpwuid
// returns storage that a later call may overwrite; cut copies the name out of it.
std::string login_name() {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr && pw->pw_name[0] != '\0')
        return cut(pw->pw_name);
    const char* user = getenv("USER");
    return user != nullptr && user[0] != '\0' ? cut(user) : std::string("player");
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // The second search cannot fail, since a kept character was found above. For "  id \r" first
    // is 2 and the last kept position is 3, so substr(2, 2) gives "id". Stripping \r lets a file
    // with CRLF line ends be read as well.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Writes a new file that must not exist yet; it is never a replacement of another.
bool write_new_file(const std::string& path, const void* bytes, size_t length) {
    // O_EXCL makes open fail with EEXIST when the name is taken. Post reads that from errno to
    // move on to the next number, so nothing may change errno before the return below.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const auto* p = static_cast<const uint8_t*>(bytes);
    size_t done = 0;
    while (done < length) {
        const ssize_t n = write(fd, p + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A short write is continued from done; an error other than EINTR, or no progress, ends
        // the loop with done below length, which counts as failure.
        if (n <= 0)
            break;
        done += size_t(n);
    }
    const bool ok = done == length && fsync(fd) == 0;
    // close stands first in the condition so that it runs even when the write has already failed.
    // Any failure removes the file, so a partly written one is not left to occupy the name.
    if (close(fd) != 0 || !ok) {
        unlink(path.c_str());
        return false;
    }
    return true;
}

// The image of a post, read only when it is a regular file (no link followed) of at most
// 16 MiB with a PNG or JPEG signature. The extension it should keep is set.
bool read_post_image(const std::string& path, std::string& bytes, const char*& extension) {
    // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO; the S_ISREG test
    // below then turns it away.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        engine_log("HostGameCentre: the post's image %s cannot be opened: %s", path.c_str(), strerror(errno));
        return false;
    }
    struct stat st {};
    // The checks use the open descriptor, not the path, so they describe the same file that is
    // read even if the name is replaced meanwhile. The size is tested before bytes is grown to it.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
              uint64_t(st.st_size) <= LocalGameCentre::MAX_IMAGE;
    if (ok) {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += size_t(n);
        }
        // A file that shrank after fstat ends the loop early and is refused rather than padded
        // with zero bytes.
        ok = done == bytes.size();
    }
    close(fd);
    static const uint8_t PNG[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t JPEG[3] = {0xFF, 0xD8, 0xFF};
    // The extension comes from the leading bytes, not from the name in path. It is set only on
    // success and points to a string literal, so the caller may keep the pointer.
    if (ok && bytes.size() >= sizeof PNG && memcmp(bytes.data(), PNG, sizeof PNG) == 0)
        extension = ".png";
    else if (ok && bytes.size() >= sizeof JPEG && memcmp(bytes.data(), JPEG, sizeof JPEG) == 0)
        extension = ".jpg";
    else
        ok = false;
    if (!ok)
        engine_log(
            "HostGameCentre: %s is not a regular PNG or JPEG file of at most %zu bytes; the post goes without it",
            path.c_str(), LocalGameCentre::MAX_IMAGE);
    return ok;
}

}  // namespace

// Turns any bytes into a text fit for a file name: '-' and '_' stand in for '+' and '/', so a
// player id containing a slash still names one file in the folder. Each group of three bytes
// becomes four characters, padded with '='. The single byte "A" (0x41) gives v = 0x410000, indices
// 16 and 16, and so "QQ==".
std::string base64_url(const std::string& bytes) {
    static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        // The cast to uint8_t comes first because char may be signed: a byte of 0x80 or more would
        // otherwise widen to a negative value and set bits outside its own eight.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (n > 1)
            v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (n > 2)
            v |= uint32_t(uint8_t(bytes[i + 2]));
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += n > 1 ? ALPHABET[(v >> 6) & 63] : '=';
        out += n > 2 ? ALPHABET[v & 63] : '=';
    }
    return out;
}

void game_centre_set_enabled(bool enabled) { s_Enabled = enabled; }
bool game_centre_enabled() { return s_Enabled; }

namespace {
// Unlike s_Enabled these have no protection between threads, so game_centre_set_game must not run
// while another thread loads descriptions or shows a banner. Either may be empty; both users test
// before calling.
GameCentreDescriptionSource s_GameDescriptions;
GameCentreBannerSink s_GameBanners;
}  // namespace

void game_centre_set_game(GameCentreDescriptionSource descriptions, GameCentreBannerSink banners) {
    s_GameDescriptions = std::move(descriptions);
    s_GameBanners = std::move(banners);
}

// ---- The state in memory ---------------------------------------------------------------------

MemoryGameCentre::MemoryGameCentre() : m_Alive(std::make_shared<int>(0)) {}

// Releasing m_Alive expires the weak pointers in queued completions. An answer still waiting at
// that point is skipped, and its done is not called.
MemoryGameCentre::~MemoryGameCentre() = default;

// Queues a task that runs only if this service still exists, which is why callers may capture
// this. expired() does not keep the object alive during the task, so the service has to be
// destroyed on the thread that drains the queue. Errors go this way too, so done does not run
// inside the request itself. If the queue is full, the answer is lost.
void MemoryGameCentre::Complete(std::function<void()> task) {
    std::weak_ptr<int> alive = m_Alive;
    FrameQueue::Shared().Post([alive, task = std::move(task)] {
        if (!alive.expired())
            task();
    });
}

void MemoryGameCentre::LoadAchievements(AchievementsDone done) {
    // Signed out, the || stops before Fails, so the call uses up no planned fault and is not
    // counted. The same order is kept in the other requests.
    if (!m_Authenticated || Fails(GameCentreOp::LoadAchievements)) {
        const int error = m_Authenticated ? ERROR_FAULT : ERROR_NOT_SIGNED_IN;
        Complete([done, error] { done(error, {}); });
        return;
    }
    std::vector<GameCentreAchievement> list;
    for (const auto& [identifier, percent] : m_Achievements)
        list.push_back({identifier, percent, percent >= 100.0});
    // The list is captured by value: the answer shows the state at the time of the request, even
    // if a report changes it before the drain.
    Complete([done, list] { done(0, list); });
}

void MemoryGameCentre::LoadAchievementDescriptions(DescriptionsDone done) {
    if (!m_Authenticated || Fails(GameCentreOp::LoadDescriptions)) {
        const int error = m_Authenticated ? ERROR_FAULT : ERROR_NOT_SIGNED_IN;
        Complete([done, error] { done(error, {}); });
        return;
    }
    Complete([done, list = m_Descriptions] { done(0, list); });
}

void MemoryGameCentre::ResetAchievements(Done done) {
    int error = !m_Authenticated ? ERROR_NOT_SIGNED_IN : Fails(GameCentreOp::Reset) ? ERROR_FAULT : 0;
    if (error == 0) {
        // Memory changes before the file. ERROR_WRITE therefore means the change was not stored,
        // not that it was undone; the next successful Persist writes it.
        m_Achievements.clear();
        if (!Persist())
            error = ERROR_WRITE;
    }
    Complete([done, error] { done(error); });
}

void MemoryGameCentre::ReportAchievement(const std::string& identifier, double percent, Done done) {
    int error = !m_Authenticated ? ERROR_NOT_SIGNED_IN : Fails(GameCentreOp::ReportAchievement) ? ERROR_FAULT : 0;
    // A NaN or infinite percent changes nothing and is answered with 0, as a success.
    if (error == 0 && std::isfinite(percent)) {
        // Progress on the service never goes back.
        double& kept = m_Achievements[cut(identifier.c_str())];
        // A new identifier starts at 0. With 60 kept, a report of 40 leaves 60, and a report of
        // 150 is clamped and stores 100.
        kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
        if (!Persist())
            error = ERROR_WRITE;
    }
    Complete([done, error] { done(error); });
}

void MemoryGameCentre::LoadLeaderboards(LeaderboardsDone done) {
    if (!m_Authenticated || Fails(GameCentreOp::LoadLeaderboards)) {
        const int error = m_Authenticated ? ERROR_FAULT : ERROR_NOT_SIGNED_IN;
        Complete([done, error] { done(error, {}); });
        return;
    }
    std::vector<std::string> identifiers;
    for (const Board& board : m_Boards)
        identifiers.push_back(board.m_Identifier);
    Complete([done, identifiers] { done(0, identifiers); });
}

// Both scopes are ignored: a request gets the whole stored board. An unknown board is no error; it
// answers 0 with an empty list.
void MemoryGameCentre::LoadScores(const std::string& leaderboard, int timeScope, int playerScope, ScoresDone done) {
    (void)timeScope;
    (void)playerScope;
    if (!m_Authenticated || Fails(GameCentreOp::LoadScores)) {
        const int error = m_Authenticated ? ERROR_FAULT : ERROR_NOT_SIGNED_IN;
        Complete([done, error] { done(error, {}); });
        return;
    }
    std::vector<GameCentreScore> scores;
    for (const Board& board : m_Boards)
        if (board.m_Identifier == leaderboard)
            scores = board.m_Scores;
    Complete([done, scores] { done(0, scores); });
}

void MemoryGameCentre::ReportScore(const std::string& leaderboard, int64_t value, Done done) {
    int error = !m_Authenticated ? ERROR_NOT_SIGNED_IN : Fails(GameCentreOp::ReportScore) ? ERROR_FAULT : 0;
    if (error == 0) {
        const std::string identifier = cut(leaderboard.c_str());
        auto board = std::find_if(m_Boards.begin(), m_Boards.end(),
                                  [&](const Board& b) { return b.m_Identifier == identifier; });
        // insert returns an iterator to the new board, which is needed because growing the vector
        // invalidates the old one. Once MAX_BOARDS boards exist, board stays at end() and a score
        // for a new one is not kept.
        if (board == m_Boards.end() && m_Boards.size() < MAX_BOARDS)
            board = m_Boards.insert(m_Boards.end(), Board{identifier, {}});
        if (board != m_Boards.end()) {
            // One score per player: the higher one is kept.
            auto mine = std::find_if(board->m_Scores.begin(), board->m_Scores.end(),
                                     [&](const GameCentreScore& s) { return s.m_PlayerId == m_PlayerId; });
            if (mine == board->m_Scores.end())
                board->m_Scores.push_back({m_PlayerId, m_PlayerAlias, value});
            else
                mine->m_Value = std::max(mine->m_Value, value);
            // Highest first. The sort is stable and a new entry is appended, so an equal score
            // ranks behind the earlier one: a new 500 joining 500 and 300 takes second place. The
            // cut below relies on this order to drop the lowest scores.
            std::stable_sort(board->m_Scores.begin(), board->m_Scores.end(),
                             [](const GameCentreScore& a, const GameCentreScore& b) { return a.m_Value > b.m_Value; });
            if (board->m_Scores.size() > MAX_SCORES)
                board->m_Scores.resize(MAX_SCORES);
        }
        if (!Persist())
            error = ERROR_WRITE;
    }
    Complete([done, error] { done(error); });
}

// ---- The local service -----------------------------------------------------------------------

LocalGameCentre::LocalGameCentre(std::string playerFolder)
    : m_PlayerFolder(std::move(playerFolder)), m_Folder(m_PlayerFolder + "/GameCentre") {}

// Depends on m_PlayerId, so the id must be set before LoadStore or Persist is called.
std::string LocalGameCentre::StorePath() const { return m_Folder + "/" + base64_url(m_PlayerId) + ".xml"; }

// One countdown serves all operations: with m_Faults at 2, the next two calls that reach this test
// fail, whatever they are.
bool LocalGameCentre::Fails(GameCentreOp op) {
    (void)op;
    if (m_Faults <= 0)
        return false;
    --m_Faults;
    return true;
}

// Returns whether sign-in is allowed. The login name is put in first as id and alias, so a missing
// or unreadable config file still signs that player in. A later line overrides an earlier one with
// the same key.
bool LocalGameCentre::ReadConfig(std::string& id, std::string& alias) {
    id = login_name();
    alias = id;
    std::string text;
    if (access(ConfigPath().c_str(), F_OK) != 0 || !read_capped(ConfigPath(), 64u << 10, text))
        return true;
    bool signIn = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline; start then becomes size + 1, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        const size_t equals = line.find('=');
        // Blank lines, comments and lines without '=' are passed over without a message.
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        const std::string key = trim(line.substr(0, equals));
        // Only the first '=' separates, so "alias = A=B" gives the value "A=B".
        const std::string value = trim(line.substr(equals + 1));
        // Just these four spellings, in lower case, turn sign-in off; any other value, even an
        // empty one, leaves it on.
        if (key == "signin")
            signIn = !(value == "off" || value == "0" || value == "false" || value == "no");
        else if (key == "id" && !value.empty())
            id = cut(value.c_str());
        else if (key == "alias" && !value.empty())
            alias = cut(value.c_str());
    }
    return signIn;
}

void LocalGameCentre::Authenticate(Done done) {
    std::string id, alias;
    // The file is read on each attempt, so an edit takes effect at the next sign-in without a
    // restart.
    const bool signIn = ReadConfig(id, alias);
    if (!signIn || Fails(GameCentreOp::Authenticate)) {
        engine_log("HostGameCentre: sign-in refused (%s)",
                   signIn ? "a fault" : ("signin is off in " + ConfigPath()).c_str());
        // A refusal signs the player out at once, before done is told.
        m_Authenticated = false;
        Complete([done, signIn] { done(signIn ? ERROR_FAULT : ERROR_NOT_SIGNED_IN); });
        return;
    }
    // Signed in only when the answer arrives, as a real service's player is.
    Complete([this, done, id, alias] {
        // A first sign-in or a change of player must not inherit the old player's data. The same
        // player signing in again keeps it, which matters when there is no store file to load
        // from.
        if (!m_Authenticated || id != m_PlayerId) {
            m_Achievements.clear();
            m_Boards.clear();
            m_Descriptions.clear();
        }
        // Set before LoadStore, which builds its path from m_PlayerId.
        m_PlayerId = id;
        m_PlayerAlias = alias;
        m_Authenticated = true;
        // The result does not affect the sign-in: if the file cannot be used, the player goes on
        // with the state in memory.
        LoadStore();
        done(0);
    });
}

// Reads the player's file into local containers and moves them into the members only at the end,
// so an unreadable or damaged file leaves the state as it was. A missing file counts as success
// and also changes nothing.
bool LocalGameCentre::LoadStore() {
    const std::string path = StorePath();
    if (access(path.c_str(), F_OK) != 0)
        return true;
    std::string text;
    if (!read_capped(path, MAX_FILE, text))
        return false;
    // The parser steps a few bytes past the end on a broken multi-byte sequence: NULs pad it.
    text.append(16, '\0');
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = doc.RootElement();
    if (doc.Error() || root == nullptr || strcmp(root->Value(), "GameCentre") != 0) {
        engine_log("HostGameCentre: %s is damaged (%s, line %d, column %d); it is ignored", path.c_str(),
                   doc.Error() ? doc.ErrorDesc() : "no GameCentre element", doc.ErrorRow(), doc.ErrorCol());
        return false;
    }
    std::map<std::string, double> achievements;
    std::vector<GameCentreDescription> descriptions;
    std::vector<Board> boards;
    for (const TiXmlElement* e = root->FirstChildElement("Achievement");
         e != nullptr && achievements.size() < MAX_ACHIEVEMENTS; e = e->NextSiblingElement("Achievement")) {
        double percent = 0.0;
        // An entry with no identifier or a bad percent is skipped, not fatal. For a repeated
        // identifier the last entry wins.
        if (e->Attribute("identifier") != nullptr && parse_percent(e->Attribute("percent"), percent))
            achievements[cut(e->Attribute("identifier"))] = percent;
    }
    for (const TiXmlElement* e = root->FirstChildElement("Description");
         e != nullptr && descriptions.size() < MAX_ACHIEVEMENTS; e = e->NextSiblingElement("Description"))
        if (e->Attribute("identifier") != nullptr)
            descriptions.push_back({cut(e->Attribute("identifier")), cut(e->Attribute("title"))});
    for (const TiXmlElement* e = root->FirstChildElement("Leaderboard"); e != nullptr && boards.size() < MAX_BOARDS;
         e = e->NextSiblingElement("Leaderboard")) {
        if (e->Attribute("identifier") == nullptr)
            continue;
        // Scores keep the order of the file; they are sorted again when ReportScore next touches
        // the board.
        Board board{cut(e->Attribute("identifier")), {}};
        for (const TiXmlElement* s = e->FirstChildElement("Score"); s != nullptr && board.m_Scores.size() < MAX_SCORES;
             s = s->NextSiblingElement("Score")) {
            GameCentreScore score{cut(s->Attribute("playerID")), cut(s->Attribute("alias")), 0};
            // A score whose value is missing, malformed or beyond 64 bits is left out, while the
            // rest of its board is kept.
            if (parse_int64(s->Attribute("value"), score.m_Value))
                board.m_Scores.push_back(score);
        }
        boards.push_back(board);
    }
    m_Achievements = std::move(achievements);
    m_Descriptions = std::move(descriptions);
    m_Boards = std::move(boards);
    return true;
}

// Writes the whole state on each call, not just the change. The folder is made here, so it first
// appears when there is something to store.
bool LocalGameCentre::Persist() {
    if (!make_folders(m_Folder)) {
        engine_log("HostGameCentre: cannot make %s", m_Folder.c_str());
        return false;
    }
    TiXmlDocument doc;
    // LinkEndChild hands ownership to the parent node, so the document on the stack frees all the
    // elements created with new below.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("GameCentre");
    doc.LinkEndChild(root);
    root->SetAttribute("playerID", m_PlayerId.c_str());
    root->SetAttribute("alias", m_PlayerAlias.c_str());
    char number[64];
    for (const auto& [identifier, percent] : m_Achievements) {
        auto* e = new TiXmlElement("Achievement");
        e->SetAttribute("identifier", identifier.c_str());
        // Six decimals are kept, so 33.33333333 comes back as 33.333333 after a reload. Values are
        // clamped to 0..100 before they are stored, and the buffer is ample for them and for any
        // 64-bit score.
        snprintf(number, sizeof number, "%f", percent);
        e->SetAttribute("percent", number);
        root->LinkEndChild(e);
    }
    for (const GameCentreDescription& d : m_Descriptions) {
        auto* e = new TiXmlElement("Description");
        e->SetAttribute("identifier", d.m_Identifier.c_str());
        e->SetAttribute("title", d.m_Title.c_str());
        root->LinkEndChild(e);
    }
    for (const Board& board : m_Boards) {
        auto* e = new TiXmlElement("Leaderboard");
        e->SetAttribute("identifier", board.m_Identifier.c_str());
        for (const GameCentreScore& score : board.m_Scores) {
            auto* s = new TiXmlElement("Score");
            s->SetAttribute("playerID", score.m_PlayerId.c_str());
            s->SetAttribute("alias", score.m_Alias.c_str());
            snprintf(number, sizeof number, "%lld", (long long)score.m_Value);
            s->SetAttribute("value", number);
            e->LinkEndChild(s);
        }
        root->LinkEndChild(e);
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return write_file_atomic(StorePath(), printer.CStr(), printer.Size());
}

// Writes the dashboard as a text file and returns the outcome directly, without going through
// Complete. False means signed out, no folder or a failed write.
bool LocalGameCentre::PresentDashboard(GameCentreDashboard kind, const std::string& leaderboard) {
    if (!m_Authenticated || !make_folders(m_Folder))
        return false;
    static const char* const KINDS[] = {"game centre", "leaderboard", "achievements"};
    // The enum value is the index, so KINDS must keep the order of GameCentreDashboard and needs
    // an entry for each value added to it.
    std::string text = std::string("Dashboard: ") + KINDS[int(kind)];
    if (kind == GameCentreDashboard::Leaderboard)
        text += " " + leaderboard;
    text += "\nPlayer: " + m_PlayerAlias + " (" + m_PlayerId + ")\n\nAchievements\n";
    char line[256];
    for (const auto& [identifier, percent] : m_Achievements) {
        // %.0f rounds, but the word depends on the stored value: 99.6 shows as 100% without
        // "completed".
        snprintf(line, sizeof line, "  %s %.0f%%%s\n", identifier.c_str(), percent,
                 percent >= 100.0 ? " completed" : "");
        text += line;
    }
    text += "\nLeaderboards\n";
    for (const Board& board : m_Boards) {
        text += "  " + board.m_Identifier + "\n";
        for (const GameCentreScore& score : board.m_Scores) {
            snprintf(line, sizeof line, "    %lld %s\n", (long long)score.m_Value, score.m_Alias.c_str());
            text += line;
        }
    }
    if (!write_file_atomic(DashboardPath(), text.data(), text.size()))
        return false;
    engine_log("HostGameCentre: the dashboard is in %s", DashboardPath().c_str());
    return true;
}

// Adds the game's descriptions to the stored ones before the base class answers. Doing so on each
// call restores them after a sign-in has cleared the list. The merge itself writes no file; the
// next Persist includes the additions.
void LocalGameCentre::LoadAchievementDescriptions(DescriptionsDone done) {
    if (s_GameDescriptions)
        for (GameCentreDescription& d : s_GameDescriptions()) {
            bool known = false;
            // An identifier already present keeps its stored title; the game's version is not used
            // to update it.
            for (const GameCentreDescription& have : m_Descriptions)
                known = known || have.m_Identifier == d.m_Identifier;
            if (!known && !d.m_Identifier.empty() && m_Descriptions.size() < MAX_ACHIEVEMENTS)
                m_Descriptions.push_back({cut(d.m_Identifier.c_str()), cut(d.m_Title.c_str())});
        }
    MemoryGameCentre::LoadAchievementDescriptions(std::move(done));
}

void LocalGameCentre::ShowBanner(const std::string& title, const std::string& message) {
    engine_log("HostGameCentre: banner \"%s\": %s", title.c_str(), message.c_str());
    // The hook takes precedence: when it is set, the game's sink is not called. The log line is
    // written either way.
    if (m_BannerHook)
        m_BannerHook(title, message);
    else if (s_GameBanners)
        s_GameBanners(title, message);
}

// Only logs: no choice comes back from the alert, so the player is pointed to the config file
// instead.
void LocalGameCentre::ShowSignInAlert(const char* header, const char* content, const char* signIn, const char* notNow) {
    engine_log("HostGameCentre: alert \"%s\" \"%s\" [%s] [%s]", header, content, signIn, notNow);
    engine_log("HostGameCentre: to sign in, set signin=on in %s", ConfigPath().c_str());
}

// Stores a post as a numbered text file, with its image beside it under the same number. An image
// that cannot be used does not stop the post; a failed write does, and done then gets false.
void LocalGameCentre::Post(int service, const std::string& text, const std::string& imagePath, const std::string& url,
                           PostDone done) {
    bool sent = false;
    if (CanPost(service) && !Fails(GameCentreOp::Post) && make_folders(PostsFolder())) {
        std::string image;
        const char* extension = nullptr;
        const bool withImage = !imagePath.empty() && read_post_image(imagePath, image, extension);
        // A fresh number: no earlier post (or its image) is ever replaced.
        for (int n = 1; n < 100000 && !sent; ++n) {
            const std::string base = PostsFolder() + "/" + std::to_string(n);
            // The text file's name is tested by its own creation, so only images are looked for
            // here. With 1.txt and 2.png present, 1 fails with EEXIST, 2 is skipped here and the
            // post becomes 3.txt.
            if (access((base + ".png").c_str(), F_OK) == 0 || access((base + ".jpg").c_str(), F_OK) == 0)
                continue;
            std::string body = "service " + std::to_string(service) + "\n";
            if (withImage)
                body += "image " + std::to_string(n) + extension + "\n";
            if (!url.empty())
                body += "url " + url + "\n";
            body += "\n" + text + "\n";
            // Creating the text file claims the number in one step, so two processes posting
            // together cannot both get it. Only a taken name leads to another try; other errors
            // end the loop.
            if (!write_new_file(base + ".txt", body.data(), body.size())) {
                if (errno == EEXIST)
                    continue;
                break;
            }
            if (withImage && !write_new_file(base + extension, image.data(), image.size())) {
                // Without this, the text would name an image that was not stored.
                unlink((base + ".txt").c_str());
                break;
            }
            engine_log("HostGameCentre: posted to service %d as %s.txt", service, base.c_str());
            sent = true;
        }
    }
    if (!sent)
        engine_log("HostGameCentre: the post to service %d was not sent", service);
    Complete([done, sent] { done(sent); });
}

// ---- The scripted service --------------------------------------------------------------------

bool ScriptedGameCentre::Fails(GameCentreOp op) {
    ++m_Calls[int(op)];
    if (m_Fail[int(op)] <= 0)
        return false;
    --m_Fail[int(op)];
    return true;
}

// The outcome is fixed at the call, but m_Id and m_Alias are read when the completion runs, so a
// change made before the drain still counts. Unlike the local service, it neither clears nor loads
// state, so data set up before sign-in stays.
void ScriptedGameCentre::Authenticate(Done done) {
    const bool ok = m_SignInSucceeds && !Fails(GameCentreOp::Authenticate);
    if (!ok)
        m_Authenticated = false;
    Complete([this, done, ok] {
        m_Authenticated = ok;
        m_PlayerId = m_Id;
        m_PlayerAlias = m_Alias;
        done(ok ? 0 : ERROR_NOT_SIGNED_IN);
    });
}

void ScriptedGameCentre::ReportAchievement(const std::string& identifier, double percent, Done done) {
    // Recorded before the base class checks sign-in, faults or range, so the list holds the raw
    // arguments of refused reports too.
    m_AchievementReports.emplace_back(identifier, percent);
    MemoryGameCentre::ReportAchievement(identifier, percent, std::move(done));
}

void ScriptedGameCentre::ReportScore(const std::string& leaderboard, int64_t value, Done done) {
    m_ScoreReports.emplace_back(leaderboard, value);
    MemoryGameCentre::ReportScore(leaderboard, value, std::move(done));
}

// Succeeds even when signed out, unlike the local service.
bool ScriptedGameCentre::PresentDashboard(GameCentreDashboard kind, const std::string& leaderboard) {
    (void)leaderboard;
    m_Dashboards.push_back(kind);
    return true;
}

void ScriptedGameCentre::ShowBanner(const std::string& title, const std::string& message) {
    m_Banners.push_back(title + ": " + message);
}

void ScriptedGameCentre::ShowSignInAlert(const char*, const char*, const char*, const char*) { ++m_Alerts; }

void ScriptedGameCentre::Post(int service, const std::string&, const std::string&, const std::string&, PostDone done) {
    const bool sent = CanPost(service) && !Fails(GameCentreOp::Post);
    // Counted at the call, so m_Posts is already up to date before the queue is drained and done
    // runs.
    m_Posts += sent ? 1 : 0;
    Complete([done, sent] { done(sent); });
}

}  // namespace host
