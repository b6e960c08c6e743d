/*
 * Implements a cloud container on a plain folder, with conflict copies found by file name, plus a
 * variant whose steps can be made to fail and a query that reports changes. The files live under
 * the root's "Documents", and each call looks at the disk afresh, with no cache in the container.
 * Calls that change something raise the change count that pollers compare. The query scans the
 * container directly but hands its results over through the frame queue, tagged with a generation
 * number so that outdated ones are dropped. Calls qualified with HostCloudFolder:: bypass the
 * scripted overrides on purpose of the language rule: they are not virtual.
 */
#include "platform/host/HostCloudContainer.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"
#include "platform/host/UserDefaults.h"

namespace host {

namespace {

// Guards the two settings below, which are read when the shared container is first built and can
// be read from other threads.
std::mutex s_ConfigMutex;
std::string s_ConfiguredFolder;
bool s_ConfiguredEnabled = true;

double modified_seconds(const struct stat& st) { return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9; }

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".". The root keeps its slash, since an empty
// path would name nothing.
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string name_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// stat follows symbolic links, so a link to a regular file counts as one. On success `st` is
// filled in for the caller's use.
bool is_regular(const std::string& path, struct stat* st) {
    return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

void set_error(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = text;
}

// Reads errno, so it has to run right after the call that failed, before any clean-up that could
// change it.
std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// A pattern that matches `text` itself, whatever it holds.
std::string glob_escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // fnmatch without flags takes a backslash as an escape, so "park[1]" becomes "park\[1\]"
        // and matches only itself.
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Conflict-copy names, with {n} the whole document name, {s} its name before the last '.'
// and {e} the rest from that '.' on: this container's own form, then the forms desktop sync
// tools give the losing copy of a file changed on two machines.
constexpr const char* CONFLICT_PATTERNS[] = {
    "{n}.conflict-[0-9]*", "{s} (*conflicted copy*){e}", "{s}.sync-conflict-*{e}",
    "{s} (conflict*){e}",  "{s}-conflict-*{e}",
};

}  // namespace

// Fills each form with the document's escaped parts and matches the candidate against it. For
// "park.sav" the stem is "park" and the rest ".sav", so the second form becomes "park (*conflicted
// copy*).sav" and accepts "park (conflicted copy 2).sav". The document's own name is never a
// conflict.
bool cloud_is_conflict_name(const std::string& document, const std::string& candidate) {
    if (document.empty() || candidate == document)
        return false;
    // A leading dot does not start an extension: ".park" is all stem with an empty rest.
    const size_t dot = document.rfind('.');
    const std::string stem = glob_escape(dot == std::string::npos || dot == 0 ? document : document.substr(0, dot));
    const std::string ext = glob_escape(dot == std::string::npos || dot == 0 ? std::string() : document.substr(dot));
    const std::string whole = glob_escape(document);
    for (const char* form : CONFLICT_PATTERNS) {
        std::string pattern;
        for (const char* p = form; *p != '\0'; ++p) {
            // A placeholder is three characters long: two are skipped here and the third by the
            // loop. The text put in is not scanned again, so braces in a document name do no harm.
            if (p[0] == '{' && p[1] != '\0' && p[2] == '}') {
                pattern += p[1] == 'n' ? whole : p[1] == 's' ? stem : ext;
                p += 2;
            } else {
                pattern += *p;
            }
        }
        // ".conflict-" has 10 characters, so for "park.sav" the digits start at index 18:
        // "park.sav.conflict-12" is accepted and "park.sav.conflict-1a" is not. The glob alone
        // only demands that the first of them is a digit.
        if (fnmatch(pattern.c_str(), candidate.c_str(), 0) == 0) {
            // "{n}.conflict-" must end in digits only.
            if (form == CONFLICT_PATTERNS[0] &&
                candidate.find_first_not_of("0123456789", document.size() + 10) != std::string::npos)
                continue;
            return true;
        }
    }
    return false;
}

void cloud_container_configure(const std::string& folder, bool enabled) {
    {
        // The lock ends with this block because Shared() takes the same mutex when it builds the
        // container; holding it across that call would deadlock.
        std::lock_guard<std::mutex> lock(s_ConfigMutex);
        s_ConfiguredFolder = folder;
        s_ConfiguredEnabled = enabled;
    }
    // The first call builds the container from the settings just stored. If it already existed,
    // the two setters bring it up to date. The cast holds because Shared() returns a
    // HostCloudFolder.
    auto& shared = static_cast<HostCloudFolder&>(HostCloudContainer::Shared());
    shared.SetRoot(folder);
    shared.SetEnabled(enabled);
}

bool cloud_container_enabled() {
    std::lock_guard<std::mutex> lock(s_ConfigMutex);
    return s_ConfiguredEnabled;
}

HostCloudContainer& HostCloudContainer::Shared() {
    static HostCloudFolder shared = [] {
        std::lock_guard<std::mutex> lock(s_ConfigMutex);
        return HostCloudFolder(s_ConfiguredFolder, s_ConfiguredEnabled);
    }();
    return shared;
}

// ---- The folder --------------------------------------------------------------------------------

HostCloudFolder::HostCloudFolder(std::string root, bool enabled) : m_Enabled(enabled) { SetRoot(root); }

// A given root wins, then a stored "CloudFolder" that is an absolute path, then the default under
// the player folder. A relative stored path is ignored.
void HostCloudFolder::SetRoot(const std::string& root) {
    m_Root = root;
    if (m_Root.empty()) {
        std::string stored;
        if (UserDefaults::Shared().Get("CloudFolder", stored) && !stored.empty() && stored[0] == '/')
            m_Root = stored;
        else
            m_Root = player_data_folder() + "/Cloud";
    }
    // "/sync/park//" becomes "/sync/park", so that joined paths have single slashes; "/" alone is
    // kept.
    while (m_Root.size() > 1 && m_Root.back() == '/')
        m_Root.pop_back();
}

bool HostCloudFolder::IsSupported() {
    if (!m_Enabled || m_Root.empty())
        return false;
    // The folder, or the nearest folder above it that exists, must be a writable folder.
    std::string folder = m_Root;
    // Climbs one folder at a time while the path is missing. With "/data/Cloud" absent, "/data"
    // decides. An error other than ENOENT ends the climb with false, and "/" and "." end it
    // because folder_of cannot go above them.
    for (;;) {
        struct stat st;
        if (stat(folder.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
        if (errno != ENOENT || folder == "/" || folder == ".")
            return false;
        folder = folder_of(folder);
    }
}

// The path can name a folder that does not exist yet; only the chance to make it has been tested.
std::string HostCloudFolder::DocumentsFolder() { return IsSupported() ? m_Root + "/Documents" : std::string(); }

bool HostCloudFolder::Scan(const std::vector<std::string>& names, std::vector<CloudQueryItem>* items) {
    items->clear();
    const std::string folder = DocumentsFolder();
    if (folder.empty())
        return false;
    struct stat st;
    // The folder may not have been made yet, which counts as holding no items; other errors are
    // failures.
    if (stat(folder.c_str(), &st) != 0)
        return errno == ENOENT;
    for (const std::string& name : names) {
        // The names are joined to the folder, so one with a slash or a dot entry would lead out of
        // it.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
            continue;
        CloudQueryItem item;
        item.m_Name = name;
        item.m_Path = folder + "/" + name;
        if (!is_regular(item.m_Path, &st))
            continue;
        item.m_Changed = modified_seconds(st);
        items->push_back(item);
    }
    // Sorting puts a name asked for twice side by side, which std::unique needs in order to drop
    // the repeat. It also makes two scans comparable item by item.
    std::sort(items->begin(), items->end(),
              [](const CloudQueryItem& a, const CloudQueryItem& b) { return a.m_Name < b.m_Name; });
    items->erase(std::unique(items->begin(), items->end()), items->end());
    return true;
}

bool HostCloudFolder::StartDownload(const std::string& path) {
    // There is nothing to fetch in a plain folder, but the count still moves so that a poller
    // looks again. As in the other changing calls, it moves before the outcome is known, so failed
    // attempts count too.
    NoteChange();
    struct stat st;
    return is_regular(path, &st);
}

bool HostCloudFolder::CurrentVersion(const std::string& path, CloudFileVersion* out) {
    struct stat st;
    if (!is_regular(path, &st))
        return false;
    out->m_Path = path;
    out->m_Modified = modified_seconds(st);
    return true;
}

std::vector<CloudFileVersion> HostCloudFolder::ConflictVersions(const std::string& path) {
    std::vector<CloudFileVersion> versions;
    const std::string folder = folder_of(path);
    const std::string document = name_of(path);
    std::vector<std::string> names;
    // The qualified call stays on the real folder, so neither scripted List failures nor added
    // names show up here.
    if (!HostCloudFolder::List(folder, &names, nullptr))
        return versions;
    for (const std::string& name : names) {
        struct stat st;
        const std::string file = folder + "/" + name;
        if (cloud_is_conflict_name(document, name) && is_regular(file, &st))
            versions.push_back({file, modified_seconds(st)});
    }
    // Equal dates are ordered by path, so the result does not depend on how the folder was read.
    std::sort(versions.begin(), versions.end(), [](const CloudFileVersion& a, const CloudFileVersion& b) {
        return a.m_Modified != b.m_Modified ? a.m_Modified < b.m_Modified : a.m_Path < b.m_Path;
    });
    return versions;
}

bool HostCloudFolder::RemoveOtherVersions(const std::string& path) {
    NoteChange();
    bool all = true;
    // A file that cannot be removed is logged and the rest are still tried; the result is then
    // false. The files are unlinked directly, so a scripted Remove failure has no effect here.
    for (const CloudFileVersion& version : HostCloudFolder::ConflictVersions(path)) {
        if (unlink(version.m_Path.c_str()) != 0) {
            engine_log("Cloud: cannot remove the version %s: %s", version.m_Path.c_str(), std::strerror(errno));
            all = false;
        }
    }
    return all;
}

// Nothing is left to mark: the versions other than the current one are gone.
void HostCloudFolder::MarkConflictsResolved(const std::string& path) { (void)path; }

bool HostCloudFolder::List(const std::string& folder, std::vector<std::string>* names, std::string* error) {
    names->clear();
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        set_error(error, reason(folder));
        return false;
    }
    while (struct dirent* entry = readdir(dir)) {
        // Skips "." and ".." along with hidden files.
        if (entry->d_name[0] != '.')
            names->push_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names->begin(), names->end());
    return true;
}

// True for a folder as well as a file, and false for a link whose target is missing.
bool HostCloudFolder::Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool HostCloudFolder::Attributes(const std::string& path, CloudFileInfo* out, std::string* error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        set_error(error, reason(path));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        set_error(error, path + ": not a regular file");
        return false;
    }
    out->m_Size = uint64_t(st.st_size);
    out->m_Modified = modified_seconds(st);
    return true;
}

bool HostCloudFolder::MakeFolders(const std::string& folder, std::string* error) {
    NoteChange();
    if (make_folders(folder))
        return true;
    set_error(error, reason(folder));
    return false;
}

bool HostCloudFolder::Remove(const std::string& path, std::string* error) {
    NoteChange();
    if (unlink(path.c_str()) == 0)
        return true;
    set_error(error, reason(path));
    return false;
}

bool HostCloudFolder::Copy(const std::string& from, const std::string& to, std::string* error) {
    NoteChange();
    std::FILE* in = open_regular_file(from.c_str());
    if (in == nullptr) {
        set_error(error, reason(from));
        return false;
    }
    HXAtomicFile out;
    bool ok = out.Open(to);
    char buffer[65536];
    // A short fread means the end of the file or an error, and ferror tells which. A file of 70000
    // bytes gives 65536 and then 4464; one of exactly 65536 needs a second read that returns 0. A
    // failed write ends the loop through `ok`.
    while (ok) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, in);
        if (got > 0)
            ok = out.Write(buffer, got);
        if (got < sizeof buffer) {
            if (std::ferror(in)) {
                // The reason is taken before Abort and fclose, which could change errno.
                set_error(error, reason(from));
                out.Abort();
                std::fclose(in);
                return false;
            }
            break;
        }
    }
    // Taken from the open file rather than the path, so the dates belong to the file that was read
    // even if another has replaced it since.
    struct stat st;
    const bool dated = fstat(fileno(in), &st) == 0;
    std::fclose(in);
    if (ok)
        ok = out.Commit();
    else
        out.Abort();
    if (!ok) {
        set_error(error, out.GetError().empty() ? to + ": the copy failed" : out.GetError());
        return false;
    }
    // The copy keeps the source's dates, so that the two copies compare as equal.
    if (dated) {
        // Set after Commit, when `to` names the new file. A failure here is only logged, since the
        // contents are already in place.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (utimensat(AT_FDCWD, to.c_str(), times, 0) != 0)
            engine_log("Cloud: cannot date the copy %s: %s", to.c_str(), std::strerror(errno));
    }
    return true;
}

bool HostCloudFolder::ReadFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) {
    bytes->clear();
    const int fd = open_regular_fd(path.c_str());
    if (fd < 0) {
        set_error(error, reason(path));
        return false;
    }
    struct stat st;
    // The size comes from the open descriptor and is tested before the buffer grows, so an
    // oversized file costs no memory. A file of exactly `limit` bytes is accepted.
    if (fstat(fd, &st) != 0 || uint64_t(st.st_size) > limit) {
        set_error(error, path + ": larger than " + std::to_string(limit) + " bytes");
        close(fd);
        return false;
    }
    bytes->resize(size_t(st.st_size));
    size_t done = 0;
    // read can return less than was asked for, so it repeats until the buffer is full. A result of
    // 0 before that means the file shrank, which ends as a short read; an empty file skips the
    // loop and succeeds.
    while (done < bytes->size()) {
        const ssize_t got = read(fd, bytes->data() + done, bytes->size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += size_t(got);
    }
    close(fd);
    if (done != bytes->size()) {
        set_error(error, path + ": short read");
        bytes->clear();
        return false;
    }
    return true;
}

bool HostCloudFolder::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    NoteChange();
    return write_file_atomic(path, bytes.data(), bytes.size(), error);
}

bool HostCloudFolder::CreateEmpty(const std::string& path, std::string* error) {
    NoteChange();
    // Without O_TRUNC an existing file keeps its contents, and without O_EXCL its presence is no
    // error.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        set_error(error, reason(path));
        return false;
    }
    close(fd);
    return true;
}

int HostCloudFolder::RemoveStaleTemporaries(double now) {
    const std::string folder = DocumentsFolder();
    std::vector<std::string> names;
    if (folder.empty() || !HostCloudFolder::List(folder, &names, nullptr))
        return 0;
    int removed = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st;
        // lstat does not follow links, so a link is left alone even when its name fits. With `now`
        // at 10000, a temporary changed at 9400 or later stays and one changed at 9399 goes.
        if (!atomic_file_is_writer_temporary(name) || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            modified_seconds(st) >= now - STALE_TEMPORARY_SECONDS)
            continue;
        if (unlink(path.c_str()) == 0) {
            ++removed;
            engine_log("Cloud: removed %s, left by a copy that did not finish", path.c_str());
        }
    }
    // Unlike the other changing calls, this one counts only when something was really removed.
    if (removed > 0)
        NoteChange();
    return removed;
}

// ---- The scripted folder -----------------------------------------------------------------------

void HostCloudScripted::Fail(Step step, int times) { m_Failures[int(step)] = times; }

bool HostCloudScripted::Failing(Step step, std::string* error) {
    // A reference, so the countdown lasts between calls: 2 fails two calls and then lets them
    // pass, while a negative count is never lowered and fails every call. The array has one slot
    // for each Step, so a new Step needs a larger one.
    int& left = m_Failures[int(step)];
    if (left == 0)
        return false;
    if (left > 0)
        --left;
    set_error(error, "scripted failure");
    return true;
}

bool HostCloudScripted::Scan(const std::vector<std::string>& names, std::vector<CloudQueryItem>* items) {
    ++m_Scans;
    if (!HostCloudFolder::Scan(names, items))
        return false;
    for (CloudQueryItem& item : *items) {
        if (m_Pending.count(item.m_Name) != 0) {
            item.m_Current = false;
            item.m_Uploaded = true;
        }
    }
    return true;
}

bool HostCloudScripted::StartDownload(const std::string& path) {
    ++m_Downloads;
    // A scripted failure leaves the item pending, so a later request can still clear it.
    if (Failing(Step::Download, nullptr))
        return false;
    m_Pending.erase(name_of(path));
    return HostCloudFolder::StartDownload(path);
}

void HostCloudScripted::MarkConflictsResolved(const std::string& path) {
    ++m_Resolves;
    HostCloudFolder::MarkConflictsResolved(path);
}

bool HostCloudScripted::List(const std::string& folder, std::vector<std::string>* names, std::string* error) {
    if (Failing(Step::List, error)) {
        // Emptied as the real listing does on failure, so callers see no names left from before.
        names->clear();
        return false;
    }
    if (!HostCloudFolder::List(folder, names, error))
        return false;
    // The added names follow the sorted real ones, so this listing need not be in name order.
    if (folder == HostCloudFolder::DocumentsFolder())
        names->insert(names->end(), m_Listed.begin(), m_Listed.end());
    return true;
}

bool HostCloudScripted::Attributes(const std::string& path, CloudFileInfo* out, std::string* error) {
    return !Failing(Step::Attributes, error) && HostCloudFolder::Attributes(path, out, error);
}

// Like the other wrapped steps, a scripted failure returns before the real operation, so the disk
// and the change count stay untouched.
bool HostCloudScripted::Remove(const std::string& path, std::string* error) {
    return !Failing(Step::Remove, error) && HostCloudFolder::Remove(path, error);
}

bool HostCloudScripted::Copy(const std::string& from, const std::string& to, std::string* error) {
    return !Failing(Step::Copy, error) && HostCloudFolder::Copy(from, to, error);
}

bool HostCloudScripted::ReadFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes,
                                 std::string* error) {
    return !Failing(Step::Read, error) && HostCloudFolder::ReadFile(path, limit, bytes, error);
}

bool HostCloudScripted::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    return !Failing(Step::Write, error) && HostCloudFolder::WriteFile(path, bytes, error);
}

// ---- The metadata query ------------------------------------------------------------------------

CloudMetadataQuery::CloudMetadataQuery(HostCloudContainer& container)
    : m_Container(container), m_Self(std::make_shared<CloudMetadataQuery*>(this)) {}

// m_Self owns only a pointer to the query. Dropping it makes lock() fail in notices still queued,
// so they never reach the destroyed object.
CloudMetadataQuery::~CloudMetadataQuery() { m_Self.reset(); }

void CloudMetadataQuery::SetObservers(std::function<void()> finishedGathering, std::function<void()> updated) {
    m_FinishedGathering = std::move(finishedGathering);
    m_Updated = std::move(updated);
}

void CloudMetadataQuery::Start() {
    m_Started = true;
    m_Stopped = false;
    m_Gathering = true;
    // Notices queued under an earlier start carry the old number and will be dropped by Deliver.
    ++m_Generation;
    std::vector<CloudQueryItem> items;
    // A failed scan is logged, but the gathering still finishes with whatever the scan left in
    // `items`, so an observer is not kept waiting.
    if (!m_Container.Scan(m_Names, &items))
        engine_log("Cloud: the documents folder could not be read");
    m_LastScan = items;
    std::weak_ptr<CloudMetadataQuery*> self = m_Self;
    const uint64_t generation = m_Generation;
    // The lambda is mutable so that its captured items can be moved on to Deliver rather than
    // copied.
    FrameQueue::Shared().Post([self, generation, items = std::move(items)]() mutable {
        if (std::shared_ptr<CloudMetadataQuery*> query = self.lock())
            (*query)->Deliver(generation, true, std::move(items));
    });
}

// The results already delivered stay readable; the new generation number cancels those still
// queued.
void CloudMetadataQuery::Stop() {
    m_Stopped = true;
    m_Gathering = false;
    ++m_Generation;
}

void CloudMetadataQuery::Poll() {
    // While the first notice is still queued no update is posted, so an update cannot come before
    // the end of the gathering.
    if (!m_Started || m_Stopped || m_Gathering)
        return;
    std::vector<CloudQueryItem> items;
    // Compared with the last scan, not with m_Results, which lags until the queue runs; otherwise
    // one change could be posted again on every poll. A failed scan leaves m_LastScan alone.
    if (!m_Container.Scan(m_Names, &items) || items == m_LastScan)
        return;
    m_LastScan = items;
    std::weak_ptr<CloudMetadataQuery*> self = m_Self;
    const uint64_t generation = m_Generation;
    FrameQueue::Shared().Post([self, generation, items = std::move(items)]() mutable {
        if (std::shared_ptr<CloudMetadataQuery*> query = self.lock())
            (*query)->Deliver(generation, false, std::move(items));
    });
}

void CloudMetadataQuery::Deliver(uint64_t generation, bool gathering, std::vector<CloudQueryItem> items) {
    // After Start sets the number to 1 and Stop to 2, the notice posted with 1 ends here.
    if (generation != m_Generation)
        return;
    // The results and the gathering flag are set before an observer runs, so it sees the new
    // state. Without an observer the results are still replaced.
    m_Results = std::move(items);
    if (gathering) {
        m_Gathering = false;
        if (m_FinishedGathering)
            m_FinishedGathering();
    } else if (m_Updated) {
        m_Updated();
    }
}

}  // namespace host
