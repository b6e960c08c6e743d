#pragma once
// The document side of the cloud manager: a metadata query for the documents it is asked to
// load, one CloudDoc per cloud document seen or saved, loads, saves, conflict detection and
// resolution. Every result goes to the manager's event producers on the frame thread: the
// query's notices and the documents' completions arrive through the frame queue.

#include <memory>
#include <string>
#include <vector>

#include "platform/CloudManager.h"
#include "platform/cloud/CloudDoc.h"
#include "platform/host/HostCloudContainer.h"

class CloudManageriOS;

// What the query looks for: one file-name comparison, or the OR of one per file.
struct CloudQueryPredicate {
    std::vector<std::string> m_Names;
    bool IsCompound() const { return m_Names.size() > 1; }
    // "FSName == 'a'", or "(FSName == 'a') OR (FSName == 'b')".
    std::string Text() const;
};

class iCloudHandler {
public:
    // How often the query and the documents' versions are looked at for changes made outside.
    static constexpr float SCAN_SECONDS = 1.0f;

    explicit iCloudHandler(host::HostCloudContainer& container);
    ~iCloudHandler();
    iCloudHandler(const iCloudHandler&) = delete;
    iCloudHandler& operator=(const iCloudHandler&) = delete;

    void setCloudManageriOS(CloudManageriOS* manager) { pCloudManageriOS = manager; }
    CloudManageriOS* cloudManageriOS() const { return pCloudManageriOS; }
    void setEnableiCloud(bool enable) { enabled = enable; }
    bool isEnabled() const { return enabled; }
    bool canSupportiCloud() { return m_Container.IsSupported(); }
    // The document's path in the container's documents folder; empty when not supported.
    std::string getCloudPathForFileName(const char* name);
    // Copies through a temporary beside the destination: a failed copy leaves it as it was.
    bool copyFile(const char* destination, const char* source);

    void loadLocalDocumentsFromCloud(const CloudFileList& files);
    void saveLocalDocumentsToCloud(const CloudFileList& files);
    void resolveConflictsInFile(const char* name);
    void update(float dt);

    void queryDidFinishGatheringForLoad();
    void queryDidUpdateForLoad();
    void loadData();
    CloudDoc* FindDocInDocArray(const std::string& name);

    bool getIsNewCloudChangesAvailable() const { return isNewCloudChangesAvailable; }
    void setIsNewCloudChangesAvailable(bool available) { isNewCloudChangesAvailable = available; }

    host::HostCloudContainer& container() { return m_Container; }
    host::CloudMetadataQuery* query() { return m_Query.get(); }
    const CloudQueryPredicate& predicate() const { return m_Predicate; }
    const std::vector<std::unique_ptr<CloudDoc>>& docArray() const { return m_Docs; }
    int getLoadCount() const { return loadCount; }
    int getLoadCountMax() const { return loadCountMax; }
    bool isProcessingQueries() const { return processQueries; }
    bool isDownloadingData() const { return downloadingData; }
    int getNextQueryCount() const { return nextQueryCount; }

    // Runs `task` in the next update unless the handler is gone by then.
    void Post(std::function<void()> task);

private:
    CloudDoc* NewDoc(const std::string& url, double loadDate);
    // A save that cannot go ahead reports the saving error, so the caller does not wait for ever.
    void OnErrorSaving(const std::string& name);

    host::HostCloudContainer& m_Container;
    bool enabled = false;
    std::vector<std::string> localFileArray;
    int nextQueryCount = 0;
    std::unique_ptr<host::CloudMetadataQuery> m_Query;
    CloudQueryPredicate m_Predicate;
    std::vector<std::unique_ptr<CloudDoc>> m_Docs;
    CloudManageriOS* pCloudManageriOS = nullptr;
    bool processQueries = false;
    int loadCount = 0;
    int loadCountMax = 0;
    bool downloadingData = false;
    bool isNewCloudChangesAvailable = false;
    float m_ScanTimer = 0.0f;
    bool m_ScanDue = false;
    uint64_t m_ScannedChanges = 0;
    std::shared_ptr<iCloudHandler*> m_Self;
};
