#pragma once
// Files that arrive from other applications: what kind each is (their safe names:
// file_names.h).
#include <cstddef>

#include "game/files/file_names.h"

struct ImportStatusRecord;

// Sets the record's kind for the received file in the documents folder: by its
// extension (".sc_", ".sv_", ".td_", any case), when it reads as that kind; else -1.
void file_classify_received(ImportStatusRecord* record, const char* name);
