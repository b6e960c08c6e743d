#pragma once
// The platform-neutral cloud document service.
//
// The engine creates one, owns it, forwards its cloud operations to it, updates it once a
// frame and passes its events to the cloud handler. The base answers every operation with a
// neutral default; a platform class overrides them.

#include <cstdint>
#include <vector>

class CloudManager;

enum CloudEventType : int32_t {
    CloudEvent_Error = 1,
    CloudEvent_NoFilesFound = 2,
    CloudEvent_DidLoadFromCloud = 3,
    CloudEvent_DidSaveToCloud = 4,
    CloudEvent_DidLoadAllFromCloud = 5,
    CloudEvent_DidSaveAllToCloud = 6,
    CloudEvent_DidAddConflict = 7,
    CloudEvent_ConflictsResolved = 8,
};

enum CloudErrorCode : int32_t {
    CloudError_LoadingFromCloud = 1,
    CloudError_SavingToCloud = 2,
    CloudError_NotConfigured = 3,
    CloudError_NoNetworkConnection = 4,
    CloudError_FailedToSignIn = 5,
};

struct CloudDocEntry {
    char m_Path[512] = {};
    double m_ModificationTime = 0.0;  // seconds since 1970-01-01 UTC
    void Clear() {
        m_Path[0] = '\0';
        m_ModificationTime = 0.0;
    }
};

struct CloudDocList {
    char m_Name[64] = {};
    std::vector<CloudDocEntry> m_Versions;
    bool m_Resolved = false;
    void Clear() {
        m_Name[0] = '\0';
        m_Versions.clear();
        m_Resolved = false;
    }
    void Free() { std::vector<CloudDocEntry>().swap(m_Versions); }
};

struct CloudEventRecord {
    int32_t m_Type = 0;
    int32_t m_Code = 0;
    char m_Text[256] = {};
    char m_Name[64] = {};
    char m_Path[256] = {};
    CloudDocList* m_Conflict = nullptr;
};

struct CloudCallbackArgs {
    void* m_UserData;
    CloudManager* m_Sender;
    CloudEventRecord* m_Event;
};

using CloudEventCallback = void (*)(CloudCallbackArgs* args);

struct CloudFileList {
    char m_Paths[64][256] = {};
    int32_t m_Count = 0;
};

class CloudManager {
public:
    CloudManager() = default;
    virtual ~CloudManager() = default;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    virtual void SetEnabled(bool enable) { (void)enable; }
    virtual bool IsEnabled() { return false; }
    virtual bool CanSupport() { return false; }
    virtual bool ReservedQuery() { return false; }
    virtual void ReservedAction() {}
    virtual void LoadLocalDocumentsFromCloud(CloudFileList* files) { (void)files; }
    virtual void SaveLocalDocumentsToCloud(CloudFileList* files) { (void)files; }
    virtual bool CopyFile(const char* destination, const char* source) {
        (void)destination;
        (void)source;
        return false;
    }
    virtual std::vector<CloudDocList>& GetDocumentList() { return m_Documents; }
    virtual void ResolveConflictByIndex(int32_t index);
    virtual void ResolveConflictsInFile(const char* fileName) { (void)fileName; }
    virtual void CheckAllSaves() {}
    virtual bool CheckFile(const char* fileName) {
        (void)fileName;
        return false;
    }
    virtual void Log(const char* text) { (void)text; }
    virtual void SetBusyFlag() { m_Busy = true; }
    virtual const char* GetCloudPathForFileName(const char* fileName) {
        (void)fileName;
        return "";
    }
    virtual void UploadFile(const char* fileName) { (void)fileName; }
    virtual void DownloadAllSaves() {}
    virtual void DownloadFile(const char* fileName) { (void)fileName; }
    virtual bool GetNewChangesAvailable() { return false; }
    virtual void SetNewChangesAvailable(bool available) { (void)available; }
    virtual const char* GetInfoText() { return ""; }
    virtual void Update(float dt);
    virtual void OnDidAddConflict(CloudDocList* list) { (void)list; }
    virtual void SendEvent(CloudEventRecord* event);
    virtual void ReportError(CloudEventRecord* event, int32_t code, const char* text);

    void SetCallback(CloudEventCallback callback, void* userData) {
        m_Callback = callback;
        m_UserData = userData;
    }

    // Records a version of a document in conflict: true when it is new to the list (a version
    // with exactly the same modification time counts as known, whatever its path).
    bool OnDocumentStateChanged(const char* name, const CloudDocEntry& version);
    // Forgets every document in conflict (a new cloud query starts).
    void ClearDocumentList();
    // Cuts the count to the leading non-empty paths (0 for a count of 0 or less).
    static void TrimFileList(CloudFileList* files);

    bool IsBusy() const { return m_Busy; }

protected:
    CloudEventCallback m_Callback = nullptr;
    void* m_UserData = nullptr;
    std::vector<CloudDocList> m_Documents;
    bool m_Changed = false;
    bool m_Busy = false;
};
