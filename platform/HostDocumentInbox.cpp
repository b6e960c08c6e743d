#include "platform/HostDocumentInbox.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/DocumentImport.h"

namespace {

// The folder part of a path ("." for a bare name).
std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool same_folder(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && S_ISDIR(x.st_mode) && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

}  // namespace

bool HostDocumentInbox::Open(const std::string& path) { return OpenAll({path}) == 1; }

int HostDocumentInbox::OpenAll(const std::vector<std::string>& paths) {
    // Files handed over from inside the Inbox (as the phone hands files over) are among those
    // the Inbox pass parks and then cleans away: one pass takes them all in, before any other
    // open's pass could clean them away unnamed.
    std::vector<std::string> inboxNames, others;
    for (const std::string& path : paths) {
        if (same_folder(folder_of(path), m_Import.GetInboxFolder()))
            inboxNames.push_back(DocumentImport::BaseName(path));
        else
            others.push_back(path);
    }
    int parked = 0;
    if (!inboxNames.empty()) {
        std::vector<char> ok;
        ParkInbox(inboxNames, &ok);
        parked += int(std::count(ok.begin(), ok.end(), 1));
    }
    for (const std::string& path : others) {
        // The import cleans the Inbox after its file: what waits there unpolled is taken in
        // first, not deleted unread.
        PollNow();
        parked += m_Import.importFileFromURL(path) ? 1 : 0;
    }
    return parked;
}

int HostDocumentInbox::Poll(float dt) {
    m_Timer += dt;
    if (m_Timer < POLL_SECONDS)
        return 0;
    m_Timer = 0.0f;
    return PollNow();
}

int HostDocumentInbox::PollNow() { return ParkInbox({}, nullptr); }

int HostDocumentInbox::ParkInbox(const std::vector<std::string>& wanted, std::vector<char>* wantedParked) {
    const std::string inbox = m_Import.GetInboxFolder();
    std::vector<std::string> names;
    if (DIR* dir = opendir(inbox.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat info;
            if (name != "." && name != ".." && lstat((inbox + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
                names.push_back(name);
        }
        closedir(dir);
    }
    if (names.empty() && wanted.empty())
        return 0;
    std::sort(names.begin(), names.end());
    if (wantedParked != nullptr)
        wantedParked->assign(wanted.size(), 0);
    int parked = 0;
    std::vector<char> seen(wanted.size(), 0);
    for (const std::string& name : names) {
        const bool ok = m_Import.ParkFile(inbox + "/" + name);
        parked += ok ? 1 : 0;
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i] != name)
                continue;
            seen[i] = 1;
            if (wantedParked != nullptr)
                (*wantedParked)[i] = ok ? 1 : 0;
        }
    }
    // A named file that is no regular file there (missing, a link, a folder): the import says
    // which, and takes in one that has only just arrived.
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (seen[i])
            continue;
        const bool ok = m_Import.ParkFile(inbox + "/" + wanted[i]);
        parked += ok ? 1 : 0;
        for (size_t j = i; j < wanted.size(); ++j) {
            if (wanted[j] != wanted[i])
                continue;
            seen[j] = 1;
            if (wantedParked != nullptr)
                (*wantedParked)[j] = ok ? 1 : 0;
        }
    }
    // Refused files go too, or they would be tried again every second.
    m_Import.CleanInbox();
    if (parked > 0)
        m_Import.Notify();
    return parked;
}
