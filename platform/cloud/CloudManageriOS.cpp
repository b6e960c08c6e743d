/*
 * Connects the game's cloud calls to the handler and turns the handler's results into events for
 * the game's callback. Calls go down through m_Handler, each guarded against a missing handler.
 * Results come back through the On... methods, which build a record with cloud_event and log and
 * send it through Notify, except that errors go through ReportError. The new-changes flag is held
 * by the handler, so the handler must exist before the first check of the saves.
 */
#include "platform/cloud/CloudManageriOS.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "platform/cloud/iCloudHandler.h"

CloudManageriOS::CloudManageriOS(CloudEventCallback callback, void* userData, host::HostCloudContainer& container,
                                 std::string localFolder)
    : m_Handler(std::make_unique<iCloudHandler>(container)),
      m_Container(container),
      m_LocalFolder(std::move(localFolder)) {
    // The callback and the handler's link back to this object are set before the container is
    // touched below.
    SetCallback(callback, userData);
    m_Handler->setCloudManageriOS(this);
    // Copies of an earlier run that never finished leave nothing behind in the shared folder.
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The time is passed in seconds since the epoch.
    m_Container.RemoveStaleTemporaries(now);
    // The new-changes flag is known from the start.
    CheckAllSaves();
}

// Defined here, where iCloudHandler is a complete type; the header has just a forward declaration,
// with which the unique_ptr could not delete it.
CloudManageriOS::~CloudManageriOS() = default;

void CloudManageriOS::SetEnabled(bool enable) {
    if (m_Handler != nullptr)
        m_Handler->setEnableiCloud(enable);
}

bool CloudManageriOS::IsEnabled() { return m_Handler != nullptr && m_Handler->isEnabled(); }

bool CloudManageriOS::CanSupport() { return m_Handler != nullptr && m_Handler->canSupportiCloud(); }

void CloudManageriOS::LoadLocalDocumentsFromCloud(CloudFileList* files) {
    if (m_Handler == nullptr || files == nullptr)
        return;
    TrimFileList(files);
    m_Handler->loadLocalDocumentsFromCloud(*files);
}

void CloudManageriOS::SaveLocalDocumentsToCloud(CloudFileList* files) {
    if (m_Handler == nullptr || files == nullptr)
        return;
    TrimFileList(files);
    m_Handler->saveLocalDocumentsToCloud(*files);
    // An upload can change which side is later, so the flag is worked out again.
    CheckAllSaves();
}

bool CloudManageriOS::CopyFile(const char* destination, const char* source) {
    return m_Handler != nullptr && m_Handler->copyFile(destination, source);
}

void CloudManageriOS::ResolveConflictsInFile(const char* fileName) {
    if (m_Handler != nullptr)
        m_Handler->resolveConflictsInFile(fileName);
}

// The lines of the cloud operations go to the engine's log.
void CloudManageriOS::Log(const char* text) {
    // The text goes in as an argument, not as the format, so a percent sign in a file name is
    // printed as it is.
    if (text != nullptr)
        engine_log("%s", text);
}

void CloudManageriOS::Logf(const char* format, ...) {
    // Longer lines are cut to 1023 characters and the terminating zero.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Log(line);
}

const char* CloudManageriOS::GetCloudPathForFileName(const char* fileName) {
    // The member keeps the text alive after the return; the next call replaces it, so a caller
    // must copy what it wants to keep.
    m_PathText = m_Handler != nullptr ? m_Handler->getCloudPathForFileName(fileName) : std::string();
    return m_PathText.c_str();
}

bool CloudManageriOS::GetNewChangesAvailable() {
    return m_Handler != nullptr && m_Handler->getIsNewCloudChangesAvailable();
}

void CloudManageriOS::SetNewChangesAvailable(bool available) {
    if (m_Handler != nullptr)
        m_Handler->setIsNewCloudChangesAvailable(available);
}

void CloudManageriOS::Update(float dt) {
    if (m_Handler == nullptr)
        return;
    CloudManager::Update(dt);
    m_Handler->update(dt);
}

namespace {

// An event of the handler's, about the file named when one is given.
CloudEventRecord cloud_event(int32_t type, const char* name = nullptr, const char* path = nullptr) {
    CloudEventRecord event;
    event.m_Type = type;
    // A missing name becomes an empty string, and one longer than the field is cut.
    std::snprintf(event.m_Name, sizeof event.m_Name, "%s", name != nullptr ? name : "");
    std::snprintf(event.m_Path, sizeof event.m_Path, "%s", path != nullptr ? path : "");
    return event;
}

}  // namespace

// The event is taken by value, so SendEvent gets a pointer to a local copy that ends with this
// call.
void CloudManageriOS::Notify(const char* what, CloudEventRecord event) {
    Log(what);
    SendEvent(&event);
}

void CloudManageriOS::OnDidAddConflict(CloudDocList* list) {
    CloudEventRecord event = cloud_event(CloudEvent_DidAddConflict);
    // The list is borrowed from the caller, not copied. A receiver that needs it after the
    // callback must take its own copy.
    event.m_Conflict = list;
    Notify("OnDidAddConflict", event);
}

void CloudManageriOS::OnError(int32_t code, const char* name, const char* path) {
    Log("OnError");
    CloudEventRecord event = cloud_event(0, name, path);
    ReportError(&event, code, "");
}

void CloudManageriOS::OnNoFilesFound() { Notify("OnNoFilesFound", cloud_event(CloudEvent_NoFilesFound)); }

void CloudManageriOS::OnDidLoadFromCloud(const char* name, const char* path) {
    Notify("OnDidLoadFromCloud", cloud_event(CloudEvent_DidLoadFromCloud, name, path));
}

void CloudManageriOS::OnDidLoadAllFromCloud() {
    Notify("OnDidLoadAllFromCloud", cloud_event(CloudEvent_DidLoadAllFromCloud));
}

void CloudManageriOS::OnDidSaveToCloud(const char* name, const char* path) {
    Notify("OnDidSaveToCloud", cloud_event(CloudEvent_DidSaveToCloud, name, path));
}

void CloudManageriOS::OnDidSaveAllToCloud() {
    Notify("OnDidSaveAllToCloud", cloud_event(CloudEvent_DidSaveAllToCloud));
}
