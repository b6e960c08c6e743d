#pragma once
// The small reads the file screens make of park files (header, info, preview, summary,
// the scenario a saved park came from) and the checks of files received from other
// applications. Each opens, reads and closes on its own; a damaged file gives false and
// leaves the record's present flags clear.
#include <cstdint>
#include <string>

#include "game/files/park_file.h"

struct FileExtensionInfo {
    uint8_t m_HasPreview;
    uint8_t m_HasSummary;
    uint8_t m_HasDate;
    uint8_t m_HasMoney;
    uint16_t m_Guests;
    uint16_t m_OwnedLand;
    uint16_t m_Rides;
    uint16_t m_MapSize;
    char m_ParkName[256];
    uint16_t m_Day;    // from 0
    uint16_t m_Month;  // month index + 2 (March is 2)
    uint16_t m_Year;   // from 1
    uint16_t m_Rating;
    int32_t m_Cash;
    int32_t m_Loan;
    int32_t m_ParkValue;
    int32_t m_CompanyValue;
    uint16_t m_PreviewWidth;
    uint16_t m_PreviewHeight;
    int32_t m_PreviewOffset;  // from the end of the file
};

// Header and info of a scenario file into park_file_info(); true for a readable kind-1
// file with its whole info (a missing text object makes it unreadable).
bool scenario_file_read_info(const char* name, int location);
bool file_read_extension_info(const char* name, int location, FileExtensionInfo* info, bool* completed, bool* failed,
                              bool expecting_scenario);
// The preview chunk at the recorded offset into file_preview_block().
bool file_read_preview_block(const char* name, int location, const FileExtensionInfo& info);
// PARK_FILE_PREVIEW_BYTES: width, height, pixels, palette.
const uint8_t* file_preview_block();
// The scenario file name (with its folder marker) a saved park was started from; 256
// bytes, the last always 0.
bool saved_game_read_scenario_name(const char* name, int location, char out[256]);

// The two reads above and the scenario name are kept by the file's whole path with its
// stamp (filer_file_stamp) and given again, without reading, while the stamp stays the
// same; resource files and the preview block are read every time.
// Whether both reads the saved-park list makes of the file are kept for it as it is now.
bool saved_game_reads_kept(const char* name, int location);
// What a save of a park has just put in place, as the reads would find it: the encoded
// header and trailer, the file's size, the preview and summary blocks and the scenario
// name of its state block. Kept for the file now in place, so the list made after the
// save reads nothing back.
struct ParkFileWritten {
    uint8_t m_Header[PARK_FILE_HEADER_BYTES];
    uint8_t m_Trailer[PARK_FILE_TRAILER_BYTES];
    int32_t m_Size;
    const uint8_t* m_Preview;  // PARK_FILE_PREVIEW_BYTES
    const uint8_t* m_Summary;  // PARK_FILE_SUMMARY_BYTES
    uint8_t m_ScenarioName[256];
};
void saved_game_keep_written(const char* name, int location, const ParkFileWritten& written);
// Forgets every kept read (tests; the next reads read the files).
void park_file_reads_forget();

// Received files (documents folder): 0 finished scenario, 1 landscape or workspace, 2
// saved park, -1 invalid.
int scenario_file_classify(const char* name);
int saved_game_file_classify(const char* name);
// The game's check of a saved park at an absolute path (inside one of the file layer's
// folders), before it may replace one of the player's: its checksum, header, trailer and
// summary. False with the fault in `why`.
bool saved_game_file_check(const char* path, std::string* why);
