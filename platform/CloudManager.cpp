/*
 * Keeps a list of documents in conflict and reports to one callback. Versions gather under their
 * document's name, resolving only marks an entry, and a later Update erases the marked ones and
 * sends the resolved event once that empties the list.
 */
#include "platform/CloudManager.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"

void CloudManager::ResolveConflictByIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Documents.size()))
        return;
    if (!m_Busy)
        ResolveConflictsInFile(m_Documents[static_cast<size_t>(index)].m_Name);
    // The entry stays listed until Update, so other indices do not shift under a caller resolving
    // several in a row.
    m_Documents[static_cast<size_t>(index)].m_Resolved = true;
    m_Changed = true;
}

void CloudManager::Update(float dt) {
    (void)dt;
    if (!m_Changed)
        return;
    m_Changed = false;
    if (m_Documents.empty())
        return;
    // Runs from the end because an erase shifts what follows: with 0 and 2 of three marked, 2 goes
    // first and 0 keeps its index.
    for (size_t i = m_Documents.size(); i-- > 0;)
        if (m_Documents[i].m_Resolved)
            m_Documents.erase(m_Documents.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_Documents.empty()) {
        m_Busy = false;
        if (m_Callback != nullptr) {
            CloudEventRecord event;
            event.m_Type = CloudEvent_ConflictsResolved;
            SendEvent(&event);
        }
    }
}

void CloudManager::SendEvent(CloudEventRecord* event) {
    if (m_Callback == nullptr || event == nullptr)
        return;
    // The arguments live on this stack frame, so a callback must copy what it keeps.
    CloudCallbackArgs args{m_UserData, this, event};
    m_Callback(&args);
}

void CloudManager::ReportError(CloudEventRecord* event, int32_t code, const char* text) {
    if (event == nullptr)
        return;
    event->m_Type = CloudEvent_Error;
    event->m_Code = code;
    snprintf(event->m_Text, sizeof event->m_Text, "%s", text != nullptr ? text : "");
    engine_log("CloudManager: Error! %s", event->m_Text);
    SendEvent(event);
}

bool CloudManager::OnDocumentStateChanged(const char* name, const CloudDocEntry& version) {
    if (name == nullptr)
        return false;
    CloudDocList* matched = nullptr;
    for (CloudDocList& doc : m_Documents) {
        if (std::strcmp(doc.m_Name, name) != 0)
            continue;
        for (const CloudDocEntry& known : doc.m_Versions)
            if (known.m_ModificationTime == version.m_ModificationTime)
                return false;
        matched = &doc;
    }
    if (matched == nullptr) {
        CloudDocList doc;
        snprintf(doc.m_Name, sizeof doc.m_Name, "%s", name);
        doc.m_Versions.push_back(version);
        m_Documents.push_back(std::move(doc));
    } else {
        matched->m_Versions.push_back(version);
    }
    return true;
}

// The swap also releases the storage, which clear() would keep.
void CloudManager::ClearDocumentList() { std::vector<CloudDocList>().swap(m_Documents); }

void CloudManager::TrimFileList(CloudFileList* files) {
    if (files == nullptr)
        return;
    if (files->m_Count <= 0) {
        files->m_Count = 0;
        return;
    }
    // Bounds the scan to the 64 path slots. A count of 5 with slot 2 empty becomes 2, even when
    // slot 3 is filled.
    const int32_t count = files->m_Count < 64 ? files->m_Count : 64;
    int32_t used = 0;
    while (used < count && files->m_Paths[used][0] != '\0')
        ++used;
    files->m_Count = used;
}
