#pragma once
// Region description files, text tables and animation sets made at test time, and a table of
// malformed ones with the log line each must be refused with.

#include <string>
#include <vector>

// One rectangle of a sprite sheet, in sheet pixels (y from the top).
struct SheetFrame {
    int m_Index;
    int m_X, m_Y, m_Width, m_Height;
    int m_OffsetX, m_OffsetY;
    int m_SourceWidth, m_SourceHeight;
};

// The property-list form. `sizeKey` false leaves out the metadata size; `aliases` uses
// textureRect / spriteOffset / spriteSize in place of frame / offset / sourceSize.
std::string region_plist(const std::vector<SheetFrame>& frames, int sheetWidth, int sheetHeight, bool sizeKey = true,
                         bool aliases = false, const std::string& prefix = "frame_");

// The region-info form of the same untrimmed frames (indices 0..n-1 in order, as fractions of
// the image), announcing `count` regions (-1: the number of frames).
std::string region_info(const std::vector<SheetFrame>& frames, int sheetWidth, int sheetHeight, int count = -1);

// A text table: "KEY|Text" lines joined by `lineEnd`, each line ended by it.
std::string text_table(const std::vector<std::pair<std::string, std::string>>& entries,
                       const std::string& lineEnd = "\r\n");

// A sprite animation set from definition elements' inner attribute texts.
std::string anim_set(const std::vector<std::string>& definitions);

enum class MalformedKind { RegionFile, AnimSet, ObjectAnimSet };

struct MalformedFixture {
    const char* m_Name;
    MalformedKind m_Kind;
    std::string m_Bytes;
    // A line the reader must log ("" when it is refused silently).
    const char* m_LogLine;
};

const std::vector<MalformedFixture>& malformed_fixtures();
