/*
 * Keeps one slot per layout type in a static array, which the first look-up, registration or
 * removal fills from the generated table before doing its own work.
 */
#include "hud/HudLayoutRegistry.h"

#include "engine/EngineLog.h"

namespace {

// Indexed by the type itself, so slot 0 stays empty; a null factory marks a free slot.
HudLayoutEntry s_Entries[HudLayoutRegistry::LAST_TYPE + 1];
bool s_Loaded = false;

bool in_range(int type) { return type >= HudLayoutRegistry::FIRST_TYPE && type <= HudLayoutRegistry::LAST_TYPE; }

bool add(int type, uint32_t forms, HudLayoutFactory factory, const char* name) {
    const char* shown = name != nullptr ? name : "?";
    if (!in_range(type) || forms == 0 || factory == nullptr) {
        engine_log("HudLayoutRegistry: %s refused for layout type %d", shown, type);
        return false;
    }
    HudLayoutEntry& entry = s_Entries[type];
    if (entry.m_Factory != nullptr) {
        engine_log("HudLayoutRegistry: layout type %d is already %s; %s refused", type,
                   entry.m_Name != nullptr ? entry.m_Name : "?", shown);
        return false;
    }
    entry = HudLayoutEntry{forms, factory, name};
    return true;
}

void load() {
    if (s_Loaded)
        return;
    s_Loaded = true;
    for (int i = 0; i < g_HudLayoutTableCount; ++i) {
        const HudLayoutTableRow& row = g_HudLayoutTable[i];
        // A refused row is only logged; the rows after it still load.
        add(row.m_Type, row.m_Forms, row.m_Factory, row.m_Name);
    }
}

}  // namespace

const HudLayoutEntry* HudLayoutRegistry::Find(int type) {
    load();
    if (!in_range(type) || s_Entries[type].m_Factory == nullptr)
        return nullptr;
    // Points into the shared array, so a later Unregister or Reset changes what the caller sees.
    return &s_Entries[type];
}

bool HudLayoutRegistry::Register(int type, uint32_t forms, HudLayoutFactory factory, const char* name) {
    load();
    return add(type, forms, factory, name);
}

void HudLayoutRegistry::Unregister(int type) {
    // Without this, a later first load would put the removed entry back.
    load();
    if (in_range(type))
        s_Entries[type] = HudLayoutEntry{};
}

void HudLayoutRegistry::Reset() {
    // Emptied first, since add refuses a taken slot.
    for (HudLayoutEntry& entry : s_Entries)
        entry = HudLayoutEntry{};
    s_Loaded = false;
    load();
}
