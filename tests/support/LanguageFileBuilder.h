#pragma once
// Builds ".lng" language file images from a table of texts (game character set),
// whole or with one chosen fault. Texts not in the table share one empty text.

#include <map>
#include <string>

enum class LanguageFileFault {
    None,
    WrongCount,            // 3492 texts in the header
    ShortHeader,           // the file ends inside the header
    ShortTable,            // the file ends inside the entry table
    ShortBlock,            // the file ends before the size field says
    OffsetPastBlock,       // text 0 starts past the text block
    NegativeOffset,        // text 1 has a negative offset
    LastTextUnterminated,  // the block's last text has no 0 (still loadable)
    SizeBelowTable,        // the size field is smaller than header and table
    SizeBeyondFile,        // the size field is larger than the file
};

std::string make_language_file(const std::map<int, std::string>& texts,
                               LanguageFileFault fault = LanguageFileFault::None);
