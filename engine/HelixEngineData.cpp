// The engine's resource operations that the base class itself provides.
#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

// Empty animation sets and text tables come with their resource kinds.
DataAnimSet* HelixEngine::CreateAnimSet() { return nullptr; }

DataObjectAnimSet* HelixEngine::CreateObjectAnimSet() { return nullptr; }

DataMLT* HelixEngine::LoadMLT(const char* name, int language) {
    (void)name;
    (void)language;
    return nullptr;
}

const char* HelixEngine::GetText(DataMLT* table, const char* key) {
    (void)table;
    (void)key;
    return "";
}
