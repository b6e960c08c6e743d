#include "platform/CloudManager.h"

#include <cstdio>

#include "engine/EngineLog.h"

void CloudManager::ResolveConflictByIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Documents.size()))
        return;
    if (!m_Busy)
        ResolveConflictsInFile(m_Documents[static_cast<size_t>(index)].m_Name);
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
