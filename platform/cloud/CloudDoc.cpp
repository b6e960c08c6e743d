/*
 * Moves one document's bytes between memory and its container file, and turns changes in its
 * conflict versions into notices for the manager. Reads and writes happen at once inside the call;
 * the outcome alone is posted through the handler, so a caller's completion does not run inside
 * open or save. Conflicts take two steps: pollState notices a changed list and posts a state, then
 * documentStateChanged asks the container again and reports what it finds at that moment.
 */
#include "platform/cloud/CloudDoc.h"

#include <cstdio>
#include <ctime>

#include "engine/EngineLog.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/cloud/iCloudHandler.h"

namespace {

constexpr size_t DOCUMENT_MAX_BYTES = CloudDoc::MAX_BYTES;

// A version as the manager keeps it; false when its path does not fit the record.
bool to_entry(const host::CloudFileVersion& version, CloudDocEntry* entry) {
    // A path as long as the field is refused too, since the terminating zero needs the last byte.
    // A cut path would name another file.
    if (version.m_Path.size() >= sizeof entry->m_Path) {
        engine_log("Cloud: a version's path is too long: %s", version.m_Path.c_str());
        return false;
    }
    std::snprintf(entry->m_Path, sizeof entry->m_Path, "%s", version.m_Path.c_str());
    entry->m_ModificationTime = version.m_Modified;
    return true;
}

}  // namespace

CloudDoc::CloudDoc(iCloudHandler& handler, std::string fileURL)
    : m_Handler(handler), m_URL(std::move(fileURL)), m_LoadDate(double(std::time(nullptr))) {}

bool CloudDoc::updateDataContentFromFile(const std::string& path) {
    std::string error;
    if (m_Handler.container().ReadFile(path, DOCUMENT_MAX_BYTES, &m_Data, &error))
        return true;
    engine_log("Cloud: cannot read %s: %s", path.c_str(), error.c_str());
    // A failed read leaves no bytes of an earlier document behind, unlike openWithCompletion,
    // which keeps the old content.
    m_Data.clear();
    return false;
}

void CloudDoc::openWithCompletion(std::function<void(bool)> done) {
    std::vector<uint8_t> bytes;
    std::string error;
    const bool ok = m_Handler.container().ReadFile(m_URL, DOCUMENT_MAX_BYTES, &bytes, &error);
    // An empty file still counts as opened, but the bytes already held stay: with 10 bytes in
    // memory and a file of 0, done gets true and the 10 remain.
    if (!ok)
        engine_log("Cloud: cannot open %s: %s", m_URL.c_str(), error.c_str());
    else if (!bytes.empty())
        m_Data = std::move(bytes);
    m_Handler.Post([done = std::move(done), ok] { done(ok); });
}

void CloudDoc::saveWithCompletion(bool creating, std::function<void(bool)> done) {
    (void)creating;
    std::string error;
    const bool ok = m_Handler.container().WriteFile(m_URL, m_Data, &error);
    if (!ok)
        engine_log("Cloud: cannot save %s: %s", m_URL.c_str(), error.c_str());
    m_Handler.Post([done = std::move(done), ok] { done(ok); });
}

void CloudDoc::pollState() {
    std::vector<host::CloudFileVersion> versions = m_Handler.container().ConflictVersions(m_URL);
    if (versions == m_SeenConflicts)
        return;
    const int state = versions.empty() ? 0 : STATE_IN_CONFLICT;
    // Remembered before the post, so the next poll with the same list does not post again.
    m_SeenConflicts = std::move(versions);
    m_Handler.Post([this, state] { documentStateChanged(state); });
}

void CloudDoc::documentStateChanged(int state) {
    if ((state & STATE_IN_CONFLICT) == 0)
        return;
    host::HostCloudContainer& container = m_Handler.container();
    const std::string name = getFileName();
    CloudDocList notice;
    CloudDocEntry entry;
    host::CloudFileVersion current;
    if (container.CurrentVersion(m_URL, &current) && to_entry(current, &entry) && m_Manager != nullptr &&
        m_Manager->OnDocumentStateChanged(name.c_str(), entry))
        notice.m_Versions.push_back(entry);
    for (const host::CloudFileVersion& version : container.ConflictVersions(m_URL)) {
        // The entry is shared by all the versions, so what the previous one left is wiped first.
        entry.Clear();
        if (to_entry(version, &entry) && m_Manager != nullptr && m_Manager->OnDocumentStateChanged(name.c_str(), entry))
            notice.m_Versions.push_back(entry);
    }
    std::snprintf(notice.m_Name, sizeof notice.m_Name, "%s", name.c_str());
    // The notice lives on this stack frame, so the pointer is good just for the length of the
    // call.
    if (!notice.m_Versions.empty() && m_Manager != nullptr)
        m_Manager->OnDidAddConflict(&notice);
}

std::string CloudDoc::getFileName() const {
    const size_t slash = m_URL.rfind('/');
    return slash == std::string::npos ? m_URL : m_URL.substr(slash + 1);
}
