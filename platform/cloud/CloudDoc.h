#pragma once
// One cloud document: its file in the container, its bytes and the content-change date it was
// last read at. Opening and saving complete in the next engine update (through the frame
// queue), as a document's completion handlers would; a change of the document's conflict
// versions is a state change with the in-conflict bit.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/HostCloudContainer.h"

class CloudManageriOS;
class iCloudHandler;

class CloudDoc {
public:
    static constexpr int STATE_IN_CONFLICT = 2;
    // Far above any document the game keeps in the cloud (its records blob is capped the same).
    static constexpr size_t MAX_BYTES = 16u << 20;

    CloudDoc(iCloudHandler& handler, std::string fileURL);
    CloudDoc(const CloudDoc&) = delete;
    CloudDoc& operator=(const CloudDoc&) = delete;

    void setCloudManageriOS(CloudManageriOS* manager) { m_Manager = manager; }
    // The file's bytes (bounded by the blob limit); false, with empty bytes, when it cannot be read.
    bool updateDataContentFromFile(const std::string& path);
    // Reads the document's file; `done` runs in the next update with the outcome.
    void openWithCompletion(std::function<void(bool)> done);
    // Writes the bytes to the document's file (atomically); `done` runs in the next update.
    void saveWithCompletion(bool creating, std::function<void(bool)> done);
    // The conflict versions are looked at: a change posts a state change.
    void pollState();
    // A state change: with the in-conflict bit, the versions new to the manager's conflict list
    // are reported as one conflict notice.
    void documentStateChanged(int state);

    std::string getFileName() const;
    const std::string& fileURL() const { return m_URL; }
    void setLoadDate(double date) { m_LoadDate = date; }
    double getLoadDate() const { return m_LoadDate; }
    const std::vector<uint8_t>& dataContent() const { return m_Data; }
    void setDataContent(std::vector<uint8_t> data) { m_Data = std::move(data); }

private:
    iCloudHandler& m_Handler;
    std::string m_URL;
    std::vector<uint8_t> m_Data;
    double m_LoadDate;
    CloudManageriOS* m_Manager = nullptr;
    std::vector<host::CloudFileVersion> m_SeenConflicts;
};
