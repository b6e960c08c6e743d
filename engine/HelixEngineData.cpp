// The engine's resource operations that the base class itself provides.
#include "engine/DataAnimSet.h"
#include "engine/DataMLT.h"
#include "engine/DataObjectAnimSet.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"

namespace {

// Stores a new resource, or deletes it when the table is full.
template <typename T>
T* store_or_delete(HelixEngine* engine, T* data) {
    if (engine->StoreData(data))
        return data;
    delete data;
    return nullptr;
}

}  // namespace

DataAnimSet* HelixEngine::CreateAnimSet() {
    if (FindFreeDataSlot() < 0)
        return nullptr;
    return store_or_delete(this, new DataAnimSet());
}

DataObjectAnimSet* HelixEngine::CreateObjectAnimSet() {
    if (FindFreeDataSlot() < 0)
        return nullptr;
    return store_or_delete(this, new DataObjectAnimSet());
}

DataMLT* HelixEngine::LoadMLT(const char* name, int language) {
    if (name == nullptr || FindFreeDataSlot() < 0)
        return nullptr;
    if (language == 0)
        language = GetSystemLanguage();
    DataMLT* table = new DataMLT();
    bool loaded = table->Load(name, "mlt", language);
    // A language-2 table is kept even when its load failed: there is nothing to fall back to.
    if (loaded || language == 2)
        return store_or_delete(this, table);
    delete table;
    engine_log("MLT Auto-Switching to EnglishUS");
    table = new DataMLT();
    if (!table->Load(name, "mlt", 2)) {
        delete table;
        return nullptr;
    }
    return store_or_delete(this, table);
}

const char* HelixEngine::GetText(DataMLT* table, const char* key) {
    if (table == nullptr)
        return "";
    return table->GetText(key).c_str();
}
