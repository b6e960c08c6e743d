#include "platform/HostDocumentInbox.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/DocumentImport.h"

bool HostDocumentInbox::Open(const std::string& path) {
    // The import cleans the Inbox after its file: what waits there unpolled is taken in first,
    // not deleted unread.
    PollNow();
    return m_Import.importFileFromURL(path);
}

int HostDocumentInbox::OpenAll(const std::vector<std::string>& paths) {
    int parked = 0;
    for (const std::string& path : paths)
        parked += Open(path) ? 1 : 0;
    return parked;
}

int HostDocumentInbox::Poll(float dt) {
    m_Timer += dt;
    if (m_Timer < POLL_SECONDS)
        return 0;
    m_Timer = 0.0f;
    return PollNow();
}

int HostDocumentInbox::PollNow() {
    const std::string inbox = m_Import.GetInboxFolder();
    DIR* dir = opendir(inbox.c_str());
    if (dir == nullptr)
        return 0;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info;
        if (name != "." && name != ".." && lstat((inbox + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    closedir(dir);
    if (names.empty())
        return 0;
    std::sort(names.begin(), names.end());
    int parked = 0;
    for (const std::string& name : names)
        parked += m_Import.ParkFile(inbox + "/" + name) ? 1 : 0;
    // Refused files go too, or they would be tried again every second.
    m_Import.CleanInbox();
    if (parked > 0)
        m_Import.Notify();
    return parked;
}
