#pragma once
// The scenery catalogue: a row per generated object (type, identifier, name, flags, size,
// height, price, group, recipe, parameters, colours), read from
// tools/assetgen/scenery_catalogue.txt. Rows are checked before anything is drawn: a bad
// row stops the build, naming its file and line.
#include <cstdint>
#include <string>
#include <vector>

struct ContentCatalogueRow {
    int m_Line = 0;
    int m_Type = -1;  // object type
    std::string m_Identifier, m_Name;
    uint32_t m_Flags = 0;  // the type's record flags
    std::string m_Size;    // small scenery: full, half, quarter
    int m_Height = 0;      // units
    int m_Price = 0;
    std::string m_Group;  // items: the group holding them ("-" none)
    std::string m_Recipe;
    std::vector<std::string> m_Parameters;  // groups: their members
    std::vector<int> m_Colours;             // ramps 0-17, or -1 for the first remap colour
    uint8_t m_FlagsB = 0;                   // walls: the second flag byte
    bool m_Sign = false;                    // walls, large scenery: text from a banner slot
    int m_TilesA = 1, m_TilesB = 1;         // large scenery: the piece's tiles along a and b
    std::vector<uint8_t> m_Frames;          // small scenery with a frame sequence: its frames
    int m_FrameDelay = 0;                   // ticks per frame as a shift
};

// The recipes each type may use.
bool content_catalogue_recipe_known(int type, const std::string& recipe);

// Reads the catalogue text (`file` names it in errors). False with "file:line: reason" for a
// malformed row, an unknown type, flag or recipe, a repeated identifier, a group naming a
// missing member or an item its group does not hold.
bool content_catalogue_parse(const std::string& text, const std::string& file, std::vector<ContentCatalogueRow>* rows,
                             std::string* error);
