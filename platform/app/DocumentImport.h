#pragma once
// Files handed to the game from outside (the command line, a drop on the window, the Inbox
// folder) are parked in the documents folder under their name with the last character
// replaced by "_", so the game never loads one by itself; the HUD later offers them for
// import. Every incoming file is untrusted: only its base name is used, only a regular file
// of bounded size is read, and it is written atomically inside the documents folder only.
//
// Nothing a player handed over is lost: a source is removed only when it came from the
// Inbox and its parked copy was read back equal to it, with the source unchanged since it
// was read. A file refused for what it is (its name, its size, its kind, unreadable) is moved
// from the Inbox to "Inbox/Refused" with a "<name>.reason" file saying why; one that could
// not be parked for the game's own want (a full disk) stays where it is for a later try.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DocumentImport {
public:
    static constexpr size_t MAX_NAME_BYTES = 128;
    static constexpr long long MAX_FILE_BYTES = 64ll << 20;
    // How many " (n)" names a clash may try before the file is refused.
    static constexpr int MAX_CLASH_NUMBER = 99;
    static constexpr const char* REFUSED_FOLDER = "Refused";

    // What tells one state of a file from another without reading it.
    struct Stamp {
        dev_t m_Device = 0;
        ino_t m_Inode = 0;
        long long m_Size = -1;
        int64_t m_ModifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    enum class Outcome {
        Parked,   // written and read back equal
        Refused,  // the file itself cannot be taken in (name, size, kind, unreadable, missing)
        Failed,   // the documents folder could not take it (the file is not to blame)
    };
    struct Result {
        Outcome m_Outcome = Outcome::Failed;
        std::string m_Reason;      // why, when not parked
        std::string m_ParkedPath;  // where, when parked
        Stamp m_Source;            // the source as it was read
        bool Parked() const { return m_Outcome == Outcome::Parked; }
    };

    // `documentsFolder` is where parked files go; "Inbox" is below it.
    explicit DocumentImport(std::string documentsFolder);

    // Told once after each file that was parked (the application's import notice).
    void SetImportedNotice(std::function<void()> notice) { m_Notice = std::move(notice); }

    // Parks the file at `path` and gives the notice; a file of the Inbox is then removed
    // there. False, with a log line, when the file is refused or cannot be parked (an Inbox
    // file refused goes to "Inbox/Refused").
    bool importFileFromURL(const std::string& path);
    // Parks one file without the notice and without touching its source. A failure is logged
    // only when `tellFailure` (a refusal always is).
    Result Take(const std::string& path, bool tellFailure = true);
    // Parks one file as Take does; true when parked, the parked path in `parkedPath`.
    bool ParkFile(const std::string& path, std::string* parkedPath = nullptr) {
        const Result result = Take(path);
        if (parkedPath != nullptr)
            *parkedPath = result.m_ParkedPath;
        return result.Parked();
    }
    // Removes the source of a parked Inbox file when it is still what was read; true when
    // removed.
    bool RemoveSource(const std::string& path, const Result& result);
    // Moves a refused Inbox file to "Inbox/Refused" (never over another file there) with its
    // reason beside it; true when moved.
    bool MoveToRefused(const std::string& path, const std::string& reason);
    void Notify() {
        if (m_Notice)
            m_Notice();
    }

    const std::string& GetDocumentsFolder() const { return m_Folder; }
    std::string GetInboxFolder() const { return m_Folder + "/Inbox"; }
    std::string GetRefusedFolder() const { return GetInboxFolder() + "/" + REFUSED_FOLDER; }
    // Whether `path` names a file directly inside the Inbox (however the folder is spelt).
    bool IsInInbox(const std::string& path) const;

    // The parked name for an incoming base name: "" when refused, with the reason. A name
    // holding "/" or control characters, "", "." and "..", and a name over 128 bytes are
    // refused.
    static std::string ParkedName(const std::string& name, std::string& reason);
    // The last part of a path ("a/b.sv6" gives "b.sv6"; "a/" gives "").
    static std::string BaseName(const std::string& path);
    // The stamp of the file at `path` (not following a link); false when there is none.
    static bool StampOf(const std::string& path, Stamp* stamp);

private:
    std::string m_Folder;
    std::function<void()> m_Notice;
};
