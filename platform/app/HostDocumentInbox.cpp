#include "platform/app/HostDocumentInbox.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "engine/EngineLog.h"

bool HostDocumentInbox::Open(const std::string& path) { return OpenAll({path}) == 1; }

int HostDocumentInbox::OpenAll(const std::vector<std::string>& paths) {
    int parked = 0, removed = 0, inboxParked = 0;
    for (const std::string& path : paths) {
        // A file handed over from inside the Inbox (as the phone hands files over) is whole:
        // it is taken in at once, like the others, and goes from the Inbox once parked.
        if (!m_Import.IsInInbox(path)) {
            parked += m_Import.importFileFromURL(path) ? 1 : 0;
            continue;
        }
        const std::string name = DocumentImport::BaseName(path);
        // Taken in by a look at the Inbox just before (the start-up's): parked already.
        DocumentImport::Stamp gone;
        if (m_Taken.count(name) != 0 && !DocumentImport::StampOf(path, &gone)) {
            ++parked;
            continue;
        }
        if (TakeInboxFile(name, &removed))
            ++parked, ++inboxParked;
    }
    if (inboxParked > 0) {
        engine_print("Deleted %d temp inbox files", removed);
        m_Import.Notify();
    }
    return parked;
}

int HostDocumentInbox::StartUp(const std::vector<std::string>& paths) {
    // What waited in the Inbox before the run is looked at twice a moment apart, so that a
    // file that has stopped changing is in before the game counts its files.
    m_Starting = true;
    int parked = PollNow();
    if (!m_Waiting.empty()) {
        const timespec pause{0, long(START_LOOK_SECONDS * 1e9)};
        nanosleep(&pause, nullptr);
        parked += PollNow();
    }
    m_Starting = false;
    parked += OpenAll(paths);
    m_Taken.clear();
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
    std::map<std::string, DocumentImport::Stamp> now;
    if (DIR* dir = opendir(inbox.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat info;
            DocumentImport::Stamp stamp;
            if (name != "." && name != ".." && lstat((inbox + "/" + name).c_str(), &info) == 0 &&
                S_ISREG(info.st_mode) && DocumentImport::StampOf(inbox + "/" + name, &stamp))
                now[name] = stamp;
        }
        closedir(dir);
    }
    // What has gone is forgotten; what is new or changed waits for the next look.
    std::map<std::string, Waiting> seen;
    std::vector<std::string> ready;
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    const int64_t nowNs = int64_t(clock.tv_sec) * 1000000000 + int64_t(clock.tv_nsec);
    for (const auto& [name, stamp] : now) {
        auto it = m_Waiting.find(name);
        Waiting waiting;
        waiting.m_Stamp = stamp;
        if (it != m_Waiting.end() && it->second.m_Stamp == stamp) {
            waiting = it->second;
            if (waiting.m_PollsToWait > 0)
                --waiting.m_PollsToWait;
            else
                ready.push_back(name);
        } else if (it == m_Waiting.end() && nowNs - stamp.m_ModifiedNs >= int64_t(SETTLED_SECONDS * 1e9)) {
            // Found unchanged for longer than two polls apart (it waited before the game ran).
            ready.push_back(name);
        }
        seen[name] = waiting;
    }
    m_Waiting.swap(seen);
    int parked = 0, removed = 0;
    for (const std::string& name : ready)
        parked += TakeInboxFile(name, &removed) ? 1 : 0;
    if (parked > 0) {
        engine_print("Deleted %d temp inbox files", removed);
        m_Import.Notify();
    }
    return parked;
}

bool HostDocumentInbox::TakeInboxFile(const std::string& name, int* removed) {
    const std::string path = m_Import.GetInboxFolder() + "/" + name;
    const auto known = m_Waiting.find(name);
    const int failures = known == m_Waiting.end() ? 0 : known->second.m_Failures;
    const DocumentImport::Result result = m_Import.Take(path, failures == 0);
    if (result.Parked()) {
        m_Waiting.erase(name);
        if (m_Starting)
            m_Taken.insert(name);
        if (m_Import.RemoveSource(path, result))
            ++*removed;
        else
            engine_warn("Import: %s changed after it was read; it stays in the Inbox", path.c_str());
        return true;
    }
    if (result.m_Outcome == DocumentImport::Outcome::Refused) {
        m_Waiting.erase(name);
        m_Import.MoveToRefused(path, result.m_Reason);
        return false;
    }
    // The game's own failure: the file stays and is tried again later, told only once.
    Waiting& waiting = m_Waiting[name];
    DocumentImport::StampOf(path, &waiting.m_Stamp);
    if (failures == 0)
        engine_warn("Import: %s stays in the Inbox and is tried again later", path.c_str());
    waiting.m_Failures = failures + 1;
    waiting.m_PollsToWait = RETRY_POLLS << std::min(failures, RETRY_DOUBLINGS);
    return false;
}
