#pragma once
// A platform engine whose resource folder is a fresh temporary folder, for tests of the
// engine's resource operations. The resource root is restored when it ends.

#include <string>

#include "engine/HelixEngineiPhone.h"
#include "platform/host/ResourceRoot.h"
#include "tests/support/TempDir.h"

class ResourceTestEngine {
public:
    ResourceTestEngine() {
        host::resource_root_set(m_Folder.Path());
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new HelixEngineiPhone(&config);
    }
    ~ResourceTestEngine() {
        delete m_Engine;
        host::resource_root_set("");
    }
    ResourceTestEngine(const ResourceTestEngine&) = delete;
    ResourceTestEngine& operator=(const ResourceTestEngine&) = delete;

    HelixEngineiPhone* operator->() const { return m_Engine; }
    HelixEngineiPhone* Get() const { return m_Engine; }
    const TempDir& Folder() const { return m_Folder; }
    // Writes a file into the resource folder.
    bool Write(const std::string& name, const std::string& bytes) const { return m_Folder.Write(name, bytes); }

private:
    TempDir m_Folder;
    HelixEngineiPhone* m_Engine = nullptr;
};
