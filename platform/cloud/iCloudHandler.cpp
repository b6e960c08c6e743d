/*
 * Turns load and save requests into work on the CloudDoc objects held in m_Docs. A load request
 * only stores its paths; update then starts a query for their file names, and the query's notices
 * lead to loadData, which opens new documents, rereads changed ones or starts a download. A save
 * request reads the local files at once and reports from the documents' completions. Both routes
 * find documents by file name, so a file loaded earlier is saved through the same object. Nothing
 * is queried or polled unless update keeps being called.
 */
#include "platform/cloud/iCloudHandler.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "platform/cloud/CloudManageriOS.h"
#include "platform/host/HostFrameQueue.h"

namespace {

constexpr size_t DOCUMENT_MAX_BYTES = CloudDoc::MAX_BYTES;

// "saves/a.dat" gives "a.dat", a path without a slash comes back whole, and one ending in a slash
// gives an empty name, which the save loop skips.
std::string last_component(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name and path the manager's event record can carry whole.
bool fits_event(const std::string& name, const std::string& path) {
    const CloudEventRecord record;
    // Strictly less, so that a byte is left in each field for the terminating null.
    if (name.size() < sizeof record.m_Name && path.size() < sizeof record.m_Path)
        return true;
    engine_log("Cloud: a document's name or path is too long: %s", path.c_str());
    return false;
}

}  // namespace

std::string CloudQueryPredicate::Text() const {
    if (m_Names.size() == 1)
        return "FSName == '" + m_Names[0] + "'";
    // With no names the loop does not run and the text is empty.
    std::string text;
    for (const std::string& name : m_Names)
        text += (text.empty() ? "(FSName == '" : " OR (FSName == '") + name + "')";
    return text;
}

iCloudHandler::iCloudHandler(host::HostCloudContainer& container)
    : m_Container(container), m_Self(std::make_shared<iCloudHandler*>(this)) {}

// The token goes first, while the query and the documents still exist, so a task still queued
// finds it expired and never touches a handler being destroyed.
iCloudHandler::~iCloudHandler() { m_Self.reset(); }

void iCloudHandler::Post(std::function<void()> task) {
    // Held weakly: a shared pointer inside the queued task would keep the token alive and defeat
    // the check.
    std::weak_ptr<iCloudHandler*> self = m_Self;
    host::FrameQueue::Shared().Post([self, task = std::move(task)] {
        if (self.lock())
            task();
    });
}

std::string iCloudHandler::getCloudPathForFileName(const char* name) {
    const std::string folder = m_Container.DocumentsFolder();
    if (folder.empty() || name == nullptr)
        return {};
    return folder + "/" + name;
}

bool iCloudHandler::copyFile(const char* destination, const char* source) {
    if (destination == nullptr || source == nullptr || destination[0] == '\0' || source[0] == '\0')
        return false;
    std::string error;
    // The container takes the source first, the reverse of this method's own parameters.
    if (m_Container.Copy(source, destination, &error))
        return true;
    engine_log("Cloud: copy to %s failed: %s", destination, error.c_str());
    return false;
}

void iCloudHandler::loadLocalDocumentsFromCloud(const CloudFileList& files) {
    // A refused request returns before the list is cleared, so an earlier one still waiting for
    // update stays as it was.
    if (!canSupportiCloud() || files.m_Count <= 0 || m_Container.DocumentsFolder().empty())
        return;
    localFileArray.clear();
    // At most 64 paths are taken: a count of 70 queues the first 64.
    for (int32_t i = 0; i < files.m_Count && i < 64; ++i)
        localFileArray.emplace_back(files.m_Paths[i]);
    // A count above zero is the request that update looks for. A second call before then replaces
    // the first one's list.
    nextQueryCount = int(localFileArray.size());
}

void iCloudHandler::update(float dt) {
    if (nextQueryCount > 0 && !localFileArray.empty()) {
        if (m_Query != nullptr && m_Query->IsStarted() && !m_Query->IsStopped())
            m_Query->Stop();
        // Asked again after Stop, because a stopped query may still be gathering. The request then
        // keeps its count and is tried again in the next update.
        const bool busy =
            m_Query != nullptr && ((m_Query->IsStarted() && !m_Query->IsStopped()) || m_Query->IsGathering());
        if (!busy) {
            if (m_Query == nullptr) {
                // Made once and reused for later requests, so the observers are set only here.
                m_Query = std::make_unique<host::CloudMetadataQuery>(m_Container);
                m_Query->SetObservers([this] { queryDidFinishGatheringForLoad(); },
                                      [this] { queryDidUpdateForLoad(); });
            }
            m_Predicate.m_Names.clear();
            for (const std::string& path : localFileArray)
                m_Predicate.m_Names.push_back(last_component(path));
            m_Query->SetNames(m_Predicate.m_Names);
            m_Query->Start();
            nextQueryCount = 0;
            if (pCloudManageriOS != nullptr)
                pCloudManageriOS->ClearDocumentList();
        }
    }
    if (processQueries && loadCount == loadCountMax)
        processQueries = false;
    // The container has no notices of its own: it is looked at once every SCAN_SECONDS, and
    // in the next update after this process changed it or a document was added.
    m_ScanTimer += dt;
    // All three must hold to skip the scan: the time is not up, no document was added, and the
    // container's change number is the one last seen.
    if (m_ScanTimer < SCAN_SECONDS && !m_ScanDue && m_Container.Changes() == m_ScannedChanges)
        return;
    m_ScanTimer = 0.0f;
    m_ScanDue = false;
    // Read before polling, so a change made during the polls differs from the stored number and
    // brings another scan in the next update.
    m_ScannedChanges = m_Container.Changes();
    if (m_Query != nullptr)
        m_Query->Poll();
    for (const std::unique_ptr<CloudDoc>& doc : m_Docs)
        doc->pollState();
}

void iCloudHandler::queryDidFinishGatheringForLoad() {
    if (m_Query == nullptr)
        return;
    if (!m_Query->Results().empty()) {
        processQueries = true;
        // Reset before loadData, which counts documents it already knows while it runs.
        loadCount = 0;
        loadCountMax = int(m_Query->Results().size());
        loadData();
    } else if (pCloudManageriOS != nullptr) {
        pCloudManageriOS->OnNoFilesFound();
    }
}

void iCloudHandler::queryDidUpdateForLoad() {
    if (m_Query == nullptr || m_Query->Results().empty())
        return;
    loadData();
    // One item still uploading among otherwise finished ones is enough to hold back both events.
    bool all = true;
    for (const host::CloudQueryItem& item : m_Query->Results())
        all = all && item.m_Current && !item.m_Downloading && item.m_Uploaded && !item.m_Uploading;
    if (all && pCloudManageriOS != nullptr) {
        pCloudManageriOS->OnDidLoadAllFromCloud();
        pCloudManageriOS->OnDidSaveAllToCloud();
    }
}

CloudDoc* iCloudHandler::NewDoc(const std::string& url, double loadDate) {
    // The vector owns the documents through pointers, so the address returned here stays valid
    // when the vector grows, and completions can keep it.
    m_Docs.push_back(std::make_unique<CloudDoc>(*this, url));
    m_ScanDue = true;  // its versions are looked at in the next update
    CloudDoc* doc = m_Docs.back().get();
    doc->setCloudManageriOS(pCloudManageriOS);
    doc->setLoadDate(loadDate);
    return doc;
}

void iCloudHandler::loadData() {
    if (m_Query == nullptr)
        return;
    // A copy: a completion may run while a later notice replaces the results.
    const std::vector<host::CloudQueryItem> items = m_Query->Results();
    for (const host::CloudQueryItem& item : items) {
        if (item.m_Current && !item.m_Downloading) {
            // A current item lets a later one in the list start its download: with A current and B
            // and C absent, B starts and C waits for another pass.
            downloadingData = false;
            if (!fits_event(item.m_Name, item.m_Path)) {
                // Counted although skipped, otherwise the total could not be reached.
                ++loadCount;
                continue;
            }
            if (CloudDoc* doc = FindDocInDocArray(item.m_Name)) {
                // Each update notice walks all results again; an unchanged date avoids a second
                // read and a second event for the same content.
                if (item.m_Changed != doc->getLoadDate()) {
                    doc->updateDataContentFromFile(item.m_Path);
                    doc->setLoadDate(item.m_Changed);
                    if (pCloudManageriOS != nullptr)
                        pCloudManageriOS->OnDidLoadFromCloud(item.m_Name.c_str(), item.m_Path.c_str());
                }
                ++loadCount;
                continue;
            }
            CloudDoc* doc = NewDoc(item.m_Path, item.m_Changed);
            // Copies for the completion, which can run after `items` is gone.
            const std::string name = item.m_Name;
            const std::string path = item.m_Path;
            doc->openWithCompletion([this, name, path](bool opened) {
                if (pCloudManageriOS != nullptr) {
                    if (opened)
                        pCloudManageriOS->OnDidLoadFromCloud(name.c_str(), path.c_str());
                    else
                        pCloudManageriOS->OnError(CloudError_LoadingFromCloud, name.c_str(), nullptr);
                }
                // A failed open counts too, since the count tracks finished attempts.
                ++loadCount;
            });
        } else if (!item.m_Downloading && !item.m_Current && item.m_Uploaded && !downloadingData) {
            downloadingData = true;
            m_Container.StartDownload(item.m_Path);
        }
    }
}

void iCloudHandler::saveLocalDocumentsToCloud(const CloudFileList& files) {
    const std::string folder = m_Container.DocumentsFolder();
    if (!canSupportiCloud() || files.m_Count <= 0 || folder.empty())
        return;
    for (int32_t i = 0; i < files.m_Count && i < 64; ++i) {
        const std::string local = files.m_Paths[i];
        const std::string name = last_component(local);
        if (name.empty() || !fits_event(name, folder + "/" + name))
            continue;
        // A local file that cannot be read would save an empty document over the cloud's.
        if (CloudDoc* doc = FindDocInDocArray(name)) {
            if (!doc->updateDataContentFromFile(local)) {
                OnErrorSaving(name);
                continue;
            }
            const std::string path = doc->fileURL();
            doc->saveWithCompletion(false, [this, name, path](bool saved) {
                if (pCloudManageriOS == nullptr)
                    return;
                if (saved)
                    pCloudManageriOS->OnDidSaveToCloud(name.c_str(), path.c_str());
                else
                    pCloudManageriOS->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
            });
            continue;
        }
        const std::string url = folder + "/" + name;
        std::string error;
        std::vector<uint8_t> bytes;
        // Read before anything is made in the container, so an unreadable local file leaves no
        // empty document there.
        if (!m_Container.ReadFile(local, DOCUMENT_MAX_BYTES, &bytes, &error)) {
            engine_log("Cloud: cannot read %s: %s", local.c_str(), error.c_str());
            OnErrorSaving(name);
            continue;
        }
        // A cloud file of that name that this run has not seen yet stays until the save
        // replaces it whole.
        if (!m_Container.MakeFolders(folder, &error) || !m_Container.CreateEmpty(url, &error)) {
            engine_log("Cloud: cannot make %s: %s", url.c_str(), error.c_str());
            OnErrorSaving(name);
            continue;
        }
        // A load date of zero differs from any ordinary change time, so the next loadData that
        // finds this document current reads it again.
        CloudDoc* doc = NewDoc(url, 0.0);
        doc->setDataContent(std::move(bytes));
        // Success is reported only after the save and then the open have both gone through; a
        // failure of either gives the saving error.
        doc->saveWithCompletion(true, [this, doc, name, url](bool saved) {
            if (!saved) {
                if (pCloudManageriOS != nullptr)
                    pCloudManageriOS->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
                return;
            }
            doc->openWithCompletion([this, name, url](bool opened) {
                if (pCloudManageriOS == nullptr)
                    return;
                if (opened)
                    pCloudManageriOS->OnDidSaveToCloud(name.c_str(), url.c_str());
                else
                    pCloudManageriOS->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
            });
        });
    }
    processQueries = true;
    loadCount = 0;
}

void iCloudHandler::OnErrorSaving(const std::string& name) {
    // Posted rather than called directly, so the error arrives after the save call has returned,
    // as a completion would. The manager is looked up when the task runs, not now.
    Post([this, name] {
        if (pCloudManageriOS != nullptr)
            pCloudManageriOS->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
    });
}

void iCloudHandler::resolveConflictsInFile(const char* name) {
    if (name == nullptr)
        return;
    // Only a document already loaded or saved through this handler can be resolved; another name
    // does nothing.
    CloudDoc* doc = FindDocInDocArray(name);
    if (doc == nullptr)
        return;
    m_Container.RemoveOtherVersions(doc->fileURL());
    m_Container.MarkConflictsResolved(doc->fileURL());
}

// Compares names without folders: local files "a/x.dat" and "b/x.dat" both look for "x.dat" and so
// reach the same document.
CloudDoc* iCloudHandler::FindDocInDocArray(const std::string& name) {
    for (const std::unique_ptr<CloudDoc>& doc : m_Docs)
        if (doc->getFileName() == name)
            return doc.get();
    return nullptr;
}
