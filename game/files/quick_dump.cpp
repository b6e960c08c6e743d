// Least bodies until the dump files land: no dump starts, none is found.
#include "game/files/quick_dump.h"

#include "engine/EngineLog.h"
#include "game/files/park_load.h"

namespace {

// Play asks for a periodic dump every frame until one starts: say so once.
bool s_RefusalLogged;

}  // namespace

bool qds_begin_save(bool periodic) {
    if (park_file_provider().m_QdsBeginSave)
        return park_file_provider().m_QdsBeginSave(periodic);
    if (!s_RefusalLogged)
        engine_log("QuickDumpSave: dumps are not built yet, %s not written", periodic ? "auto.qds" : "dezu.qds");
    s_RefusalLogged = true;
    return false;
}

void qds_save_step() {
    if (park_file_provider().m_QdsSaveStep)
        park_file_provider().m_QdsSaveStep();
}

void qds_save_finish() {
    if (park_file_provider().m_QdsSaveFinish)
        park_file_provider().m_QdsSaveFinish();
}

uint8_t qds_find_latest() {
    return park_file_provider().m_QdsFindLatest ? park_file_provider().m_QdsFindLatest() : QDS_NONE;
}

void qds_mark_resumed(const char* name, int location) {
    if (park_file_provider().m_QdsMarkResumed)
        park_file_provider().m_QdsMarkResumed(name, location);
}

void qds_delete_all() {}
