/*
 * Keeps one local data file and its cloud copy in step for the game session. Saving writes the
 * local file first and asks the engine to upload it only after that write has succeeded. Loading
 * only places a request. The outcome of both comes back through OnCloudEvent, which passes files
 * and write results on to the session. The constructor registers the object as the engine's cloud
 * handler and the destructor withdraws it. CanSync is the gate in front of loads and of SaveData.
 */
#include "hud/HudCloudManager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "platform/CloudManager.h"
#include "platform/host/AtomicFile.h"

HudCloudManager* g_HudCloudManager = nullptr;

namespace {

// Builds the list form that the engine's load and save calls take, holding a single path. The
// bounded print always terminates the entry and cuts a path that is longer than it.
CloudFileList one_file(const char* path) {
    CloudFileList files;
    std::snprintf(files.m_Paths[0], sizeof files.m_Paths[0], "%s", path);
    files.m_Count = 1;
    return files;
}

}  // namespace

HudCloudManager::HudCloudManager() {
    // The handler is registered before cloud use is switched on below, so an event raised by the
    // switch already has a receiver.
    if (HelixEngine* e = HelixEngine::GetInstance())
        e->SetExternalCloudHandler(this);
    g_HudCloudManager = this;
    // Switched on for the engine only: the session is not made yet, and a load starts only once
    // the game is initialised (the player's own switch, StartCloudOnce, does it). The connection
    // error waits for that switch too (the HUD's texts do not exist yet).
    m_Enabled = true;
    if (HelixEngine* e = HelixEngine::GetInstance())
        e->CloudSetEnabled(true);
}

HudCloudManager::~HudCloudManager() {
    // The global is cleared only while it still names this object. If a newer instance has taken
    // it over, that one stays published; the engine's handler is tested in the same way below.
    if (g_HudCloudManager == this)
        g_HudCloudManager = nullptr;
    HelixEngine* e = HelixEngine::GetInstance();
    if (e != nullptr && e->GetExternalCloudHandler() == this)
        e->ClearExternalCloudHandler();
}

void HudCloudManager::SetCloudEnabled(bool enable) {
    m_Enabled = enable;
    if (HelixEngine* e = HelixEngine::GetInstance())
        e->CloudSetEnabled(enable);
    // Taken for either value of the switch. With the switch off, a load is still held back when
    // CanSync finds the session's cloud-save option off.
    if (IsCloudSupported()) {
        LoadDocumentsFromCloud();
        return;
    }
    // Only reached when the cloud cannot be used. Switching off then needs no message, and without
    // a HUD manager there is nobody to show one.
    if (!enable || g_HudManager == nullptr)
        return;
    g_HudManager->ShowDialog(hud_text("HUD_CLOUD_CONNECTION_ERROR_IOS"));
    if (HudLayoutManager* layouts = g_HudManager->GetLayoutManager())
        if (HudLayout* options = layouts->FindLayout(LAYOUT_OPTIONS))
            options->RefreshOptions();
}

void HudCloudManager::StartCloud(bool enable) {
    HelixEngine* e = HelixEngine::GetInstance();
    if (e == nullptr || e->GetCloudManager() == nullptr) {
        engine_log("HudCloudManager: no cloud storage in this run");
        return;
    }
    // Does the switching part of SetCloudEnabled without its dialog. Switching off does not come
    // in here: it goes on to SetCloudEnabled, which shows nothing for it either.
    if (enable && !IsCloudSupported()) {
        m_Enabled = true;
        e->CloudSetEnabled(true);
        engine_log("HudCloudManager: cloud storage cannot be reached; cloud saving waits for it");
        return;
    }
    SetCloudEnabled(enable);
}

bool HudCloudManager::IsCloudSupported() const {
    HelixEngine* e = HelixEngine::GetInstance();
    CloudManager* cloud = e != nullptr ? e->GetCloudManager() : nullptr;
    return cloud != nullptr && cloud->CanSupport();
}

// Asks the session's saved option, not m_Enabled, so the two can differ, as after StartCloud on an
// unreachable cloud. A true result also means that an engine instance and a session exist.
bool HudCloudManager::CanSync() const {
    return IsCloudSupported() && g_GameSession != nullptr && g_GameSession->IsGameInitialised() &&
           g_GameSession->GetCloudSave();
}

bool HudCloudManager::DataFilePath(char* out, size_t capacity) const {
    HelixEngine* e = HelixEngine::GetInstance();
    char documents[512] = "";
    if (e == nullptr || !e->GetDocumentsPath(documents, sizeof documents) || documents[0] == '\0')
        return false;
    // snprintf returns the length the whole path needs, so a cut path is refused instead of naming
    // another file. The file name has 17 characters: with the callers' 256 bytes a folder of 237
    // still fits (237 + 1 + 17 = 255), one of 238 does not.
    const int n = std::snprintf(out, capacity, "%s/%s", documents, DATA_FILE_NAME);
    return n > 0 && size_t(n) < capacity;
}

void HudCloudManager::LoadDocumentsFromCloud() {
    if (!CanSync())
        return;
    char path[256];
    if (!DataFilePath(path, sizeof path))
        return;
    CloudFileList files = one_file(path);
    engine_log("HudCloudManager: Starting Loading Documents from Cloud");
    // The engine is used without a null test because CanSync has already found one.
    HelixEngine::GetInstance()->CloudLoadLocalDocumentsFromCloud(&files);
}

bool HudCloudManager::SaveData(const void* data, size_t length) {
    if (!CanSync())
        return false;
    return SaveDataToCloud(data, length);
}

// Does not ask CanSync itself; SaveData does that first. True means that the local file is written
// and the upload requested. Whether the upload worked is told later to the session's
// OnCloudWriteDone.
bool HudCloudManager::SaveDataToCloud(const void* data, size_t length) {
    char path[256];
    if (!DataFilePath(path, sizeof path))
        return false;
    if (!SaveDocumentsToCloud(path, data, length))
        return false;
    CloudFileList files = one_file(path);
    engine_log("HudCloudDataManager: Starting Saving Data Documents to Cloud (%s)", path);
    HelixEngine::GetInstance()->CloudSaveLocalDocumentsToCloud(&files);
    return true;
}

bool HudCloudManager::SaveDocumentsToCloud(const char* path, const void* data, size_t length) {
    // A null block is accepted only with length 0.
    if (path == nullptr || (data == nullptr && length > 0))
        return false;
    HXAtomicFile file;
    if (!file.Open(path))
        return false;
    // Commit runs only after a complete Write, and a failure of either one ends in Abort, so a
    // partly written block does not replace the file.
    if (!file.Write(data, length) || !file.Commit()) {
        file.Abort();
        engine_log("HudCloudManager::SaveDocumentsToCloud cannot write local file");
        return false;
    }
    return true;
}

// The received files are read from the cloud folder: the file layer may open files there.
void HudCloudManager::AllowCloudFolder() {
    HelixEngine* e = HelixEngine::GetInstance();
    std::string path = e != nullptr ? e->CloudGetPathForFileName(DATA_FILE_NAME) : "";
    // Keeps what stands before the last slash: "/a/b/vlkcclouddata.bin" gives "/a/b". Without an
    // engine the path is empty, no slash is found and the folder is set to "". The temporary
    // string lives until the call has returned.
    const size_t slash = path.rfind('/');
    GameSession::SetCloudFolder(slash == std::string::npos ? "" : path.substr(0, slash).c_str());
}

void HudCloudManager::OnDidLoadFromCloud(CloudEventRecord* event) {
    if (g_GameSession == nullptr)
        return;
    // Must come before ReceiveCloudFile, which is given a path in that folder.
    AllowCloudFolder();
    g_GameSession->OnCloudDocumentLoaded(event);
    // The buffer has the size of the event's own field, so the copy cannot cut the path.
    char path[sizeof event->m_Path];
    std::snprintf(path, sizeof path, "%s", event->m_Path);
    engine_log("HudCloudManager: DLFC: %s", path);
    g_GameSession->ReceiveCloudFile(path);
    g_GameSession->IsCloudDocumentReady();
}

void HudCloudManager::OnCloudEvent(CloudEventRecord* event) {
    if (event == nullptr)
        return;
    switch (event->m_Type) {
    case CloudEvent_Error:
        engine_log("Cloud Event Received! Cloud Error");
        switch (event->m_Code) {
        case CloudError_LoadingFromCloud: engine_log("Cloud Event Received! CloudError_LoadingFromCloud"); break;
        // The one error the session is told of: it learns that the write it handed over did not
        // reach the cloud. The other codes only leave a log line.
        case CloudError_SavingToCloud:
            if (g_GameSession != nullptr)
                g_GameSession->OnCloudWriteDone(false);
            engine_log("Cloud Event Received! CloudError_SavingToCloud");
            break;
        case CloudError_NotConfigured: engine_log("Cloud Event Received! CloudError_NotConfigured"); break;
        case CloudError_NoNetworkConnection: engine_log("Cloud Event Received! CloudError_NoNetworkConnection"); break;
        case CloudError_FailedToSignIn: engine_log("Cloud Event Received! CloudError_FailedToSignIn"); break;
        default: break;
        }
        break;
    case CloudEvent_NoFilesFound: engine_log("Cloud Event Received! CloudEvent_NoFilesFound"); break;
    case CloudEvent_DidLoadFromCloud:
    case 12:
        engine_log("Cloud Event Received! CloudEvent_DidLoadFromCloud");
        OnDidLoadFromCloud(event);
        break;
    case CloudEvent_DidSaveToCloud:
    case 14:
        if (g_GameSession != nullptr)
            g_GameSession->OnCloudWriteDone(true);
        engine_log("Cloud Event Received! CloudEvent_DidSaveToCloud");
        break;
    case CloudEvent_DidLoadAllFromCloud: engine_log("Cloud Event Received! CloudEvent_DidLoadAllFromCloud"); break;
    case CloudEvent_DidAddConflict:
    case 15: {
        engine_log("Cloud Event Received! CloudEvent_DidAddConflict");
        CloudDocList* notice = event->m_Conflict;
        if (notice == nullptr)
            break;
        // A notice without versions gives the session nothing to read, but the conflict is still
        // resolved below.
        if (!notice->m_Versions.empty() && g_GameSession != nullptr) {
            AllowCloudFolder();
            g_GameSession->OnCloudDocumentLoaded(notice);
            for (const CloudDocEntry& version : notice->m_Versions) {
                char path[sizeof version.m_Path];
                std::snprintf(path, sizeof path, "%s", version.m_Path);
                g_GameSession->ReceiveCloudFile(path);
            }
            g_GameSession->IsCloudDocumentReady();
        }
        // Resolving comes last, after the session has been given every version's path. The name is
        // copied first, so the engine call does not read it from the notice.
        char name[sizeof notice->m_Name];
        std::snprintf(name, sizeof name, "%s", notice->m_Name);
        if (HelixEngine* e = HelixEngine::GetInstance())
            e->CloudResolveConflictsInFile(name);
        break;
    }
    default: break;
    }
}
