// Least bodies until the records index lands: no record is kept, saving fails.
#include "game/files/records.h"

void records_load() {}
bool records_save(bool) { return false; }
ScenarioRecord* records_get(int) { return nullptr; }
ScenarioRecord* records_find_by_key(const char*) { return nullptr; }
void records_add(const char*) {}
void cloud_request_sync() {}
