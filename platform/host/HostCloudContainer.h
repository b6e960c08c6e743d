#pragma once
// The cloud container: a folder holding "Documents", kept in step with other machines by
// whatever shares it (by default a folder under the player folder, or one a desktop sync tool
// keeps in step). It gives the cloud managers what a phone's cloud storage would: support, a
// metadata query by file names, conflict versions of a document, and plain file operations
// for the saved parks.
//
// Items of the folder are always current and uploaded. A version in conflict is a sibling
// file: "<name>.conflict-<n>", or one of the conflict-copy names that sync tools write
// (matched by a pattern table); resolving a document deletes them.
//
// HostCloudContainer is the interface the managers use, so tests inject a scripted one;
// HostCloudFolder is the real folder; HostCloudScripted is a folder whose items a test can
// mark pending and whose steps it can make fail.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {

// One result of a metadata query.
struct CloudQueryItem {
    std::string m_Name;  // file name
    std::string m_Path;  // full path
    bool m_Current = true;
    bool m_Downloading = false;
    bool m_Uploaded = true;
    bool m_Uploading = false;
    double m_Changed = 0.0;  // content-change date, seconds since 1970
    bool operator==(const CloudQueryItem&) const = default;
};

// A version of a document: its file and its modification date.
struct CloudFileVersion {
    std::string m_Path;
    double m_Modified = 0.0;
    bool operator==(const CloudFileVersion&) const = default;
};

struct CloudFileInfo {
    uint64_t m_Size = 0;
    double m_Modified = 0.0;  // seconds since 1970
};

class HostCloudContainer {
public:
    virtual ~HostCloudContainer() = default;

    // The container can be used: its folder exists or can be made.
    virtual bool IsSupported() = 0;
    // "<container>/Documents", or empty when not supported.
    virtual std::string DocumentsFolder() = 0;

    // The metadata query: the items of the documents folder named in `names`, in name order;
    // false when the folder cannot be read (a missing folder is an empty result).
    virtual bool Scan(const std::vector<std::string>& names, std::vector<CloudQueryItem>* items) = 0;
    // Asks for an item that is not current to be downloaded.
    virtual bool StartDownload(const std::string& path) = 0;

    // The document's own file as its current version.
    virtual bool CurrentVersion(const std::string& path, CloudFileVersion* out) = 0;
    // Its unresolved conflict versions, oldest first.
    virtual std::vector<CloudFileVersion> ConflictVersions(const std::string& path) = 0;
    // Removes every version but the current one.
    virtual bool RemoveOtherVersions(const std::string& path) = 0;
    // Marks what is left in conflict resolved.
    virtual void MarkConflictsResolved(const std::string& path) = 0;

    // Plain file operations; each failure gives the system's reason in `error`.
    // The non-hidden entries of a folder.
    virtual bool List(const std::string& folder, std::vector<std::string>* names, std::string* error) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool Attributes(const std::string& path, CloudFileInfo* out, std::string* error) = 0;
    virtual bool MakeFolders(const std::string& folder, std::string* error) = 0;
    virtual bool Remove(const std::string& path, std::string* error) = 0;
    // Copies through a temporary beside `to` that is renamed over it, so a failed copy leaves
    // `to` as it was.
    virtual bool Copy(const std::string& from, const std::string& to, std::string* error) = 0;
    // A whole file of at most `limit` bytes.
    virtual bool ReadFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) = 0;
    // Replaces a file atomically.
    virtual bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) = 0;
    // Makes an empty file, leaving one that exists alone.
    virtual bool CreateEmpty(const std::string& path, std::string* error) = 0;

    // Removes from the documents folder the temporaries of copies that never finished (a
    // crash or kill -9 in a write): files named as the writers name them
    // ("<name>.<pid>-<n>.tmp") and last changed more than STALE_TEMPORARY_SECONDS before `now`
    // (seconds since 1970). The folder is shared with other games and machines, and a write
    // still going changes its temporary well within that time. Logs each removal; the number
    // removed.
    static constexpr double STALE_TEMPORARY_SECONDS = 600.0;
    virtual int RemoveStaleTemporaries(double now) = 0;

    // The process-wide container the engine's cloud manager uses (a HostCloudFolder).
    static HostCloudContainer& Shared();

    // Grows with each change made through the container (a write, copy, removal, folder or
    // download asked for), so that a poller looks again at once rather than at its next turn.
    // Every implementation's changing calls note it.
    uint64_t Changes() const { return m_Changes; }

protected:
    void NoteChange() { ++m_Changes; }

private:
    uint64_t m_Changes = 0;
};

// Sets up the shared container before the engine starts: the folder (empty: the default
// "<player folder>/Cloud", else the user defaults' "CloudFolder") and whether cloud storage
// exists at all (false: never supported).
void cloud_container_configure(const std::string& folder, bool enabled);
// Whether the run has cloud storage at all (false after --no-cloud).
bool cloud_container_enabled();

// The conflict-version file names of a document name: true when `candidate` is one.
bool cloud_is_conflict_name(const std::string& document, const std::string& candidate);

class HostCloudFolder : public HostCloudContainer {
public:
    explicit HostCloudFolder(std::string root = {}, bool enabled = true);

    // The container's folder (the default one when none was given).
    const std::string& Root() const { return m_Root; }
    void SetRoot(const std::string& root);
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    bool IsSupported() override;
    std::string DocumentsFolder() override;
    bool Scan(const std::vector<std::string>& names, std::vector<CloudQueryItem>* items) override;
    bool StartDownload(const std::string& path) override;
    bool CurrentVersion(const std::string& path, CloudFileVersion* out) override;
    std::vector<CloudFileVersion> ConflictVersions(const std::string& path) override;
    bool RemoveOtherVersions(const std::string& path) override;
    void MarkConflictsResolved(const std::string& path) override;
    bool List(const std::string& folder, std::vector<std::string>* names, std::string* error) override;
    bool Exists(const std::string& path) override;
    bool Attributes(const std::string& path, CloudFileInfo* out, std::string* error) override;
    bool MakeFolders(const std::string& folder, std::string* error) override;
    bool Remove(const std::string& path, std::string* error) override;
    bool Copy(const std::string& from, const std::string& to, std::string* error) override;
    bool ReadFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) override;
    bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) override;
    bool CreateEmpty(const std::string& path, std::string* error) override;
    int RemoveStaleTemporaries(double now) override;

private:
    std::string m_Root;
    bool m_Enabled = true;
};

// A folder container a test scripts: support switched, items marked pending (not current and
// not uploaded until a download is asked for), and a named step made to fail.
class HostCloudScripted : public HostCloudFolder {
public:
    enum class Step { List, Attributes, Remove, Download, Read, Write, Copy };

    explicit HostCloudScripted(std::string root) : HostCloudFolder(std::move(root)) {}

    void SetSupported(bool supported) { m_Supported = supported; }
    // The item shows as neither downloaded nor uploaded until StartDownload asks for it.
    void MarkPending(const std::string& name) { m_Pending.insert(name); }
    // Every later call of the step fails (`times` < 0) or the next `times` calls.
    void Fail(Step step, int times = 1);
    // A name the listing of the documents folder reports as well (one no folder could hold).
    void AddListedName(const std::string& name) { m_Listed.push_back(name); }
    // Calls seen, for tests.
    int m_Scans = 0;
    int m_Downloads = 0;
    int m_Resolves = 0;

    bool IsSupported() override { return m_Supported && HostCloudFolder::IsSupported(); }
    std::string DocumentsFolder() override { return m_Supported ? HostCloudFolder::DocumentsFolder() : std::string(); }
    bool Scan(const std::vector<std::string>& names, std::vector<CloudQueryItem>* items) override;
    bool StartDownload(const std::string& path) override;
    void MarkConflictsResolved(const std::string& path) override;
    bool List(const std::string& folder, std::vector<std::string>* names, std::string* error) override;
    bool Attributes(const std::string& path, CloudFileInfo* out, std::string* error) override;
    bool Remove(const std::string& path, std::string* error) override;
    bool Copy(const std::string& from, const std::string& to, std::string* error) override;
    bool ReadFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) override;
    bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) override;

private:
    bool Failing(Step step, std::string* error);

    bool m_Supported = true;
    std::set<std::string> m_Pending;
    std::vector<std::string> m_Listed;
    int m_Failures[7] = {};
};

// The metadata query over a container: started with the names it looks for, it scans the
// container on each poll. The first scan after a start ends the gathering; a later scan
// whose results differ is an update. Both notices reach the observers through the frame
// queue, so they run on the frame thread in the next engine update; a notice of a query that
// was stopped or restarted since is dropped.
class CloudMetadataQuery {
public:
    explicit CloudMetadataQuery(HostCloudContainer& container);
    ~CloudMetadataQuery();
    CloudMetadataQuery(const CloudMetadataQuery&) = delete;
    CloudMetadataQuery& operator=(const CloudMetadataQuery&) = delete;

    void SetObservers(std::function<void()> finishedGathering, std::function<void()> updated);
    void SetNames(std::vector<std::string> names) { m_Names = std::move(names); }
    const std::vector<std::string>& GetNames() const { return m_Names; }

    void Start();
    void Stop();
    bool IsStarted() const { return m_Started; }
    bool IsStopped() const { return m_Stopped; }
    bool IsGathering() const { return m_Gathering; }
    // Scans once (a started query only).
    void Poll();
    // The results of the last scan delivered.
    const std::vector<CloudQueryItem>& Results() const { return m_Results; }

private:
    void Deliver(uint64_t generation, bool gathering, std::vector<CloudQueryItem> items);

    HostCloudContainer& m_Container;
    std::vector<std::string> m_Names;
    std::function<void()> m_FinishedGathering;
    std::function<void()> m_Updated;
    std::vector<CloudQueryItem> m_Results;
    std::vector<CloudQueryItem> m_LastScan;
    bool m_Started = false;
    bool m_Stopped = false;
    bool m_Gathering = false;
    uint64_t m_Generation = 0;
    // Notices hold this weakly: one that arrives after the query is gone is dropped.
    std::shared_ptr<CloudMetadataQuery*> m_Self;
};

}  // namespace host
