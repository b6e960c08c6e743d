#pragma once
// The saved games list's entries as the file screens read them, and its limits.
#include <cstdint>
#include "game/files/park_file_info.h"

constexpr int SAVED_GAME_ENTRY_COUNT = 1024;
constexpr char AUTOSAVE_FILE_NAME[] = "++(autosave)++.sv6";

struct SavedGameEntry {
    char m_DisplayName[64];  // the file name up to its first "."
    char m_FileName[64];
    uint8_t m_Folder;
    uint8_t m_Second, m_Minute, m_Hour, m_Day, m_Month;  // month from 0
    uint16_t m_Year;
    bool m_Usable;
    bool m_Completed;
    bool m_Failed;
    FileExtensionInfo m_Info;
    SavedGameEntry* m_Prev;
    SavedGameEntry* m_Next;
};
