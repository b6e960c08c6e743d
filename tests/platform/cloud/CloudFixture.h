#pragma once
// A cloud manager over a scripted cloud folder, with a local folder of its own: the events it
// sends are kept, and a frame is the engine's order (the frame queue drained, then the update).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/CloudManageriOS.h"
#include "platform/cloud/iCloudHandler.h"
#include "platform/host/HostCloudContainer.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// One event as sent, with its conflict versions copied (the notice lives only for the call).
struct CloudEventCopy {
    int32_t m_Type;
    int32_t m_Code;
    std::string m_Name;
    std::string m_Path;
    std::vector<std::string> m_Versions;
};

class CloudFixture : public ::testing::Test {
protected:
    CloudFixture() : m_Container(m_Cloud.Path() + "/container") { host::FrameQueue::Shared().Clear(); }
    ~CloudFixture() override {
        m_Manager.reset();
        host::FrameQueue::Shared().Clear();
    }

    void SetUp() override { MakeManager(); }

    void MakeManager() {
        m_Manager = std::make_unique<CloudManageriOS>(&CloudFixture::OnEvent, this, m_Container, m_Local.Path());
    }

    static void OnEvent(CloudCallbackArgs* args) {
        auto* self = static_cast<CloudFixture*>(args->m_UserData);
        const CloudEventRecord& e = *args->m_Event;
        CloudEventCopy copy{e.m_Type, e.m_Code, e.m_Name, e.m_Path, {}};
        if (e.m_Conflict != nullptr)
            for (const CloudDocEntry& v : e.m_Conflict->m_Versions)
                copy.m_Versions.push_back(v.m_Path);
        self->m_Events.push_back(copy);
    }

    // The engine's order: completions first, then the manager's update. Files others change
    // are looked at once every iCloudHandler::SCAN_SECONDS: frames that far apart see them.
    void Frame(int count = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            host::FrameQueue::Shared().Drain();
            m_Manager->Update(dt);
        }
    }
    std::vector<int> Types() const {
        std::vector<int> types;
        for (const CloudEventCopy& e : m_Events)
            types.push_back(e.m_Type);
        return types;
    }

    std::string Docs() const { return m_Container.Root() + "/Documents"; }
    std::string CloudFile(const std::string& name) const { return Docs() + "/" + name; }
    bool WriteCloud(const std::string& name, const std::string& bytes, double when = 0) {
        return WriteDated(CloudFile(name), bytes, when);
    }
    bool WriteLocal(const std::string& name, const std::string& bytes, double when = 0) {
        return WriteDated(m_Local.File(name), bytes, when);
    }
    // A file with its modification date set (seconds since 1970; 0 leaves it as written).
    static bool WriteDated(const std::string& path, const std::string& bytes, double when) {
        const size_t slash = path.rfind('/');
        host::make_folders(path.substr(0, slash));
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr)
            return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        std::fclose(f);
        return ok && (when == 0 || SetDate(path, when));
    }
    static bool SetDate(const std::string& path, double when) {
        struct timespec times[2];
        times[0].tv_sec = time_t(when);
        times[0].tv_nsec = 0;
        times[1] = times[0];
        return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
    }
    static bool Exists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }
    static CloudFileList Files(const std::vector<std::string>& paths) {
        CloudFileList list;
        for (size_t i = 0; i < paths.size(); ++i)
            std::snprintf(list.m_Paths[i], sizeof list.m_Paths[i], "%s", paths[i].c_str());
        list.m_Count = int32_t(paths.size());
        return list;
    }
    void Load(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(m_Local.File(name));
        CloudFileList list = Files(paths);
        m_Manager->LoadLocalDocumentsFromCloud(&list);
    }
    void Save(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(m_Local.File(name));
        CloudFileList list = Files(paths);
        m_Manager->SaveLocalDocumentsToCloud(&list);
    }
    iCloudHandler& Handler() { return *m_Manager->GetHandler(); }

    TempDir m_Local;
    TempDir m_Cloud;
    host::HostCloudScripted m_Container;
    std::unique_ptr<CloudManageriOS> m_Manager;
    std::vector<CloudEventCopy> m_Events;
};
