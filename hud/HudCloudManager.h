#pragma once
// The game's side of cloud storage: the engine's cloud handler. It switches cloud use on and
// off, asks for the game's cloud data file to be loaded, writes and uploads that file when the
// records code hands over a block, and passes every received file and conflicting version to
// the session, whose records merge reads them as untrusted blobs.
//
// The block is opaque here. The data file is written atomically: a failed or short write
// keeps the previous file and nothing is uploaded.

#include <cstddef>
#include <cstdint>

#include "hud/IExternalObject.h"

struct CloudEventRecord;
class GUIObject;

class HudCloudManager : public IExternalObject {
public:
    // The cloud data file's name, in the documents folder and in the cloud.
    static constexpr const char DATA_FILE_NAME[] = "vlkcclouddata.bin";

    static HudCloudManager* Create() { return new HudCloudManager(); }
    ~HudCloudManager() override;
    HudCloudManager(const HudCloudManager&) = delete;
    HudCloudManager& operator=(const HudCloudManager&) = delete;

    // Passes the switch to the engine; with cloud storage, loads the data file; without it,
    // switching on shows the connection error and refreshes an open options screen.
    void SetCloudEnabled(bool enable);
    // The run's start (HudManager::StartCloudOnce) with the saved option: a run without cloud
    // storage (no cloud manager, --no-cloud) asks the cloud nothing; a cloud that cannot be
    // reached is only logged, since the player was told when switching the option on, and a
    // dialog at every start told nothing new. Otherwise as SetCloudEnabled.
    void StartCloud(bool enable);
    // The last switch given.
    bool IsCloudEnabled() const { return m_Enabled; }
    // The engine has a cloud manager that can be used.
    bool IsCloudSupported() const;
    // Cloud storage, an initialised game and the cloud-save option.
    bool CanSync() const;
    void LoadDocumentsFromCloud();
    // False when the block cannot go to the cloud (no sync, or the data file could not be
    // written), so that the records code tries again later.
    bool SaveData(const void* data, size_t length);
    bool SaveDataToCloud(const void* data, size_t length);
    // Writes the file atomically; false (the old file kept) when it could not be written whole.
    bool SaveDocumentsToCloud(const char* path, const void* data, size_t length);

    void OnCloudEvent(CloudEventRecord* event) override;
    void OnDidLoadFromCloud(CloudEventRecord* event);
    void OnGuiEvent(GUIObject* widget, int eventType) {
        (void)widget;
        (void)eventType;
    }

private:
    HudCloudManager();
    // The data file's path; false when the engine gives no documents folder.
    bool DataFilePath(char* out, size_t capacity) const;
    static void AllowCloudFolder();

    bool m_Enabled = false;
};

extern HudCloudManager* g_HudCloudManager;
