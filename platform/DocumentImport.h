#pragma once
// Files handed to the game from outside (the command line, a drop on the window, the Inbox
// folder) are parked in the documents folder under their name with the last character
// replaced by "_", so the game never loads one by itself; the HUD later offers them for
// import. Every incoming file is untrusted: only its base name is used, only a regular file
// of bounded size is read, and it is written atomically inside the documents folder only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class DocumentImport {
public:
    static constexpr size_t MAX_NAME_BYTES = 128;
    static constexpr long long MAX_FILE_BYTES = 64ll << 20;
    // How many " (n)" names a clash may try before the file is refused.
    static constexpr int MAX_CLASH_NUMBER = 99;

    // `documentsFolder` is where parked files go; its "Inbox" is cleaned after each import.
    explicit DocumentImport(std::string documentsFolder);

    // Told once after each file that was parked (the application's import notice).
    void SetImportedNotice(std::function<void()> notice) { m_Notice = std::move(notice); }

    // Parks the file at `path`, cleans the Inbox and gives the notice. False, with a log
    // line and nothing written, when the file is refused or cannot be read or written.
    bool importFileFromURL(const std::string& path);
    // Parks one file without cleaning the Inbox or giving the notice; the parked path in
    // `parkedPath` when given.
    bool ParkFile(const std::string& path, std::string* parkedPath = nullptr);
    // Removes the regular files directly inside the Inbox (no folders, no links followed);
    // logs and returns the count removed.
    int CleanInbox();
    void Notify() {
        if (m_Notice)
            m_Notice();
    }

    const std::string& GetDocumentsFolder() const { return m_Folder; }
    std::string GetInboxFolder() const { return m_Folder + "/Inbox"; }

    // The parked name for an incoming base name: "" when refused, with the reason. A name
    // holding "/" or control characters, "", "." and "..", and a name over 128 bytes are
    // refused.
    static std::string ParkedName(const std::string& name, std::string& reason);
    // The last part of a path ("a/b.sv6" gives "b.sv6"; "a/" gives "").
    static std::string BaseName(const std::string& path);

private:
    std::string m_Folder;
    std::function<void()> m_Notice;
};
