#pragma once
// The cloud manager over the host's cloud container: documents through its iCloudHandler,
// saved parks (".sv6" in the folder the game keeps its parks in) by plain copies between that
// local folder and the container's documents folder, compared by modification date.
//
// Names in the container are written by other machines, so only safe ".sv6" names come down,
// and every copy goes through a temporary that is renamed over its target: a failed copy
// never costs the file it would have replaced. A download lands beside the local park first
// and replaces it only when it passes the game's check of a saved park; one that does not is
// kept aside ("<name>.refused", ...) with a log line, unless a copy the same to the byte is
// kept already (a refused cloud file comes down again at each sync).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/CloudManager.h"
#include "platform/host/HostCloudContainer.h"

class iCloudHandler;

class CloudManageriOS : public CloudManager {
public:
    // `localFolder` is the folder the game keeps its saved parks in.
    CloudManageriOS(CloudEventCallback callback, void* userData, host::HostCloudContainer& container,
                    std::string localFolder);
    ~CloudManageriOS() override;

    void SetEnabled(bool enable) override;
    bool IsEnabled() override;
    bool CanSupport() override;
    void LoadLocalDocumentsFromCloud(CloudFileList* files) override;
    void SaveLocalDocumentsToCloud(CloudFileList* files) override;
    bool CopyFile(const char* destination, const char* source) override;
    void ResolveConflictsInFile(const char* fileName) override;
    void CheckAllSaves() override;
    bool CheckFile(const char* fileName) override;
    void Log(const char* text) override;
    const char* GetCloudPathForFileName(const char* fileName) override;
    void UploadFile(const char* fileName) override;
    void DownloadAllSaves() override;
    void DownloadFile(const char* fileName) override;
    bool GetNewChangesAvailable() override;
    void SetNewChangesAvailable(bool available) override;
    const char* GetInfoText() override;
    void Update(float dt) override;
    void OnDidAddConflict(CloudDocList* list) override;

    virtual void OnError(int32_t code, const char* name, const char* path);
    virtual void OnNoFilesFound();
    virtual void OnDidLoadFromCloud(const char* name, const char* path);
    virtual void OnDidLoadAllFromCloud();
    virtual void OnDidSaveToCloud(const char* name, const char* path);
    virtual void OnDidSaveAllToCloud();

    // The container's documents folder, or empty (with a line on the error stream) when none.
    std::string GetCloudDocumentsURL();
    const std::string& GetLocalFolder() const { return m_LocalFolder; }
    iCloudHandler* GetHandler() const { return m_Handler.get(); }

    // The game's check of a downloaded park (its whole path) before it replaces a local one:
    // false with the fault in `why`. None set: every download is taken.
    using SaveCheck = std::function<bool(const std::string& path, std::string* why)>;
    void SetSaveCheck(SaveCheck check) { m_SaveCheck = std::move(check); }

    // A name another machine may have written that is safe to bring down: a plain file name
    // (no folder, not hidden, no control characters, under 64 bytes) ending in ".sv6".
    static bool IsSafeSaveName(const char* name);

private:
    void Logf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Logs which step ended and sends its event.
    void Notify(const char* what, CloudEventRecord event);
    // The ".sv6" entries of the cloud folder; false after logging why not.
    bool ListCloudSaves(std::string* cloud, std::vector<std::string>* names, bool allEntries);
    // A file kept beside `base` ("<base>", "<base>-<n>") the same to the byte as `path`, or
    // empty when there is none.
    std::string KeptCopyOf(const std::string& path, const std::string& base);
    // Larger kept files are not compared (and so kept again).
    static constexpr size_t KEPT_COMPARE_BYTES = 64u << 20;
    // Steps a to c of a download of one cloud file.
    void DownloadOne(const std::string& cloud, const std::string& name);
    // The cloud copy is strictly later than the local one; false after logging a failure.
    bool CompareDates(const std::string& cloud, const std::string& name, bool* newer, bool* failed,
                      std::string* localDate, std::string* cloudDate);

    std::unique_ptr<iCloudHandler> m_Handler;
    host::HostCloudContainer& m_Container;
    std::string m_LocalFolder;
    SaveCheck m_SaveCheck;
    std::string m_PathText;
    std::string m_InfoText;
};
