#pragma once
// What the achievement tests share: the events a manager sent, an engine that keeps user data
// in memory and answers a documents folder, and the completions of the game centre run as the
// engine's update runs them (the frame queue drained, then the manager's update).

#include <map>
#include <string>
#include <vector>

#include "platform/SocialManager.h"
#include "platform/host/HostFrameQueue.h"
#include "platform/host/RegularFile.h"
#include "tests/support/FakeEngine.h"

struct SocialEvents {
    std::vector<SocialEventRecord> m_List;

    static void On(SocialCallbackArgs* args) {
        static_cast<SocialEvents*>(args->m_UserData)->m_List.push_back(*args->m_Event);
    }
    int Count(int type) const {
        int n = 0;
        for (const SocialEventRecord& e : m_List)
            n += e.m_Type == type ? 1 : 0;
        return n;
    }
    int Errors(int code) const {
        int n = 0;
        for (const SocialEventRecord& e : m_List)
            n += e.m_Type == 1 && e.m_Code == code ? 1 : 0;
        return n;
    }
    std::vector<int> Types() const {
        std::vector<int> types;
        for (const SocialEventRecord& e : m_List)
            types.push_back(e.m_Type);
        return types;
    }
    void Clear() { m_List.clear(); }
};

class UserDataEngine : public FakeEngine {
public:
    std::map<std::string, std::string> m_UserData;
    std::string m_Documents;

    void SaveUserData(const void* bytes, int length, const char* key) override {
        m_UserData[key] = std::string(static_cast<const char*>(bytes), size_t(length));
    }
    void LoadUserData(void* buffer, int* length, const char* key) override {
        auto it = m_UserData.find(key);
        const int n = it == m_UserData.end() ? 0 : std::min<int>(*length, int(it->second.size()));
        if (n > 0)
            memcpy(buffer, it->second.data(), size_t(n));
        *length = n;
    }
    bool GetDocumentsPath(char* buffer, size_t capacity) override {
        snprintf(buffer, capacity, "%s", m_Documents.c_str());
        return !m_Documents.empty();
    }
};

// As the engine's update: the service's completions, then the manager's step.
inline void social_frames(SocialManager& manager, int count = 1) {
    for (int i = 0; i < count; ++i) {
        host::FrameQueue::Shared().Drain();
        manager.Update(1.0f / 60.0f);
    }
}

inline bool file_present(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
