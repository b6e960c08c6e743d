#pragma once
// Files that arrive from other applications: what kind each is, and file-safe names.
#include <cstddef>

struct ImportStatusRecord;

// Bytes a safe name needs: at most 63 characters and the end.
constexpr size_t FILE_SAFE_NAME_BYTES = 64;

// Sets the record's kind for the received file in the documents folder: by its
// extension (".sc_", ".sv_", ".td_", any case), when it reads as that kind; else -1.
void file_classify_received(ImportStatusRecord* record, const char* name);
// Copies ASCII letters, digits and a few punctuation marks; every other character or
// UTF-8 sequence becomes one "_". At most 63 characters; `destination` holds 64 bytes.
void file_make_safe_name(char* destination, const char* text);
