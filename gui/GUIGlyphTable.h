/*
 * Expands short lists of consecutive and single characters into one sorted code-to-glyph array at
 * compile time, so a wrong edit stops the build instead of showing up on screen.
 * gui_build_glyph_table writes the ranges, then the singles, and sorts the result by code.
 * glyph_table_size counts the same two lists beforehand, because the array's length has to be a
 * constant. The static checks then prove the finished table's size, strict order and highest
 * index.
 */
#pragma once
// The one fixed character table of the bitmap fonts: Unicode code point to glyph index (the
// font texture's region). A leaf header, so the text widget and the font generator share
// one definition.
#include <array>
#include <cstddef>
#include <cstdint>

struct GUIGlyphEntry {
    uint32_t m_Code;
    int32_t m_Glyph;
};

// A newline has no glyph and is skipped.
constexpr int32_t GUI_GLYPH_NEWLINE = -2;
// The highest glyph index the table names.
constexpr int32_t GUI_GLYPH_HIGHEST = 261;

namespace gui_glyph_detail {

// Both ends are inclusive and the glyphs rise with the codes: in the range from 0x41 to 0x5A, code
// 0x43 gets 16 + 2 = 18.
struct GlyphRange {
    uint32_t m_First, m_Last;
    int32_t m_FirstGlyph;  // GUI_GLYPH_NEWLINE for the whole range when negative
};

constexpr GlyphRange GLYPH_RANGES[] = {
    {0x0A, 0x0A, GUI_GLYPH_NEWLINE},
    {0x28, 0x2A, 75},
    {0x30, 0x39, 0},
    {0x41, 0x5A, 16},
    {0x61, 0x7A, 42},
    {0xC3, 0xCF, 195},
    {0xDA, 0xDC, 220},
    {0xDF, 0xE7, 223},
    {0xF4, 0xF6, 244},
    {0xF9, 0xFC, 249},
};
// Characters outside the ranges. Two codes may share a glyph, as 0x27 and 0x2019 share 71, so a
// glyph index does not lead back to one code.
constexpr GUIGlyphEntry GLYPH_SINGLES[] = {
    {0x0020, 68},  {0x0021, 70},  {0x0022, 69},  {0x0023, 108}, {0x0024, 10},  {0x0025, 79},  {0x0026, 72},
    {0x0027, 71},  {0x002B, 73},  {0x002C, 12},  {0x002D, 74},  {0x002E, 11},  {0x002F, 14},  {0x003A, 13},
    {0x003B, 175}, {0x003C, 260}, {0x003D, 109}, {0x003E, 261}, {0x003F, 15},  {0x0040, 129}, {0x005B, 110},
    {0x005C, 150}, {0x005D, 111}, {0x005E, 185}, {0x005F, 95},  {0x0060, 180}, {0x007B, 170}, {0x007C, 182},
    {0x007D, 179}, {0x007E, 112}, {0x00A0, 185}, {0x00A1, 92},  {0x00A3, 163}, {0x00A9, 87},  {0x00AB, 183},
    {0x00AE, 173}, {0x00B0, 176}, {0x00B2, 177}, {0x00B3, 178}, {0x00BB, 184}, {0x00C0, 192}, {0x00C1, 193},
    {0x00C2, 190}, {0x00D1, 218}, {0x00D2, 211}, {0x00D3, 215}, {0x00D4, 216}, {0x00D5, 213}, {0x00D6, 214},
    {0x00D9, 217}, {0x00E8, 233}, {0x00E9, 232}, {0x00EA, 234}, {0x00EB, 235}, {0x00EC, 237}, {0x00ED, 236},
    {0x00EE, 238}, {0x00EF, 239}, {0x00F1, 241}, {0x00F2, 243}, {0x00F3, 242}, {0x2018, 181}, {0x2019, 71},
    {0x201A, 180}, {0x201C, 123}, {0x201D, 69},  {0x20AC, 128}, {0x2122, 124},
};

constexpr size_t glyph_table_size() {
    size_t n = sizeof GLYPH_SINGLES / sizeof GLYPH_SINGLES[0];
    for (const GlyphRange& r : GLYPH_RANGES)
        n += r.m_Last - r.m_First + 1;
    return n;
}

}  // namespace gui_glyph_detail

constexpr size_t GUI_GLYPH_TABLE_SIZE = gui_glyph_detail::glyph_table_size();
// 98 codes from the ranges plus 68 singles. Adding a character means changing this number too.
static_assert(GUI_GLYPH_TABLE_SIZE == 166, "the character table has 166 entries");

// The one table, in ascending code order.
constexpr std::array<GUIGlyphEntry, GUI_GLYPH_TABLE_SIZE> gui_build_glyph_table() {
    using namespace gui_glyph_detail;
    std::array<GUIGlyphEntry, GUI_GLYPH_TABLE_SIZE> table{};
    size_t n = 0;
    for (const GlyphRange& r : GLYPH_RANGES)
        for (uint32_t code = r.m_First; code <= r.m_Last; ++code)
            table[n++] = GUIGlyphEntry{
                code, r.m_FirstGlyph < 0 ? r.m_FirstGlyph : r.m_FirstGlyph + static_cast<int32_t>(code - r.m_First)};
    for (const GUIGlyphEntry& e : GLYPH_SINGLES)
        table[n++] = e;
    // Insertion sort by neighbour swaps. A code entered twice ends up side by side, where the
    // strict order check below finds it.
    for (size_t i = 1; i < n; ++i)
        for (size_t j = i; j > 0 && table[j - 1].m_Code > table[j].m_Code; --j) {
            const GUIGlyphEntry t = table[j];
            table[j] = table[j - 1];
            table[j - 1] = t;
        }
    return table;
}
constexpr std::array<GUIGlyphEntry, GUI_GLYPH_TABLE_SIZE> GUI_GLYPH_TABLE = gui_build_glyph_table();

constexpr bool gui_glyph_table_is_strictly_ascending() {
    for (size_t i = 1; i < GUI_GLYPH_TABLE.size(); ++i)
        if (!(GUI_GLYPH_TABLE[i - 1].m_Code < GUI_GLYPH_TABLE[i].m_Code))
            return false;
    return true;
}
static_assert(gui_glyph_table_is_strictly_ascending(), "every code once");

constexpr bool gui_glyph_table_within_highest() {
    // Tests the upper bound alone, so the newline's negative index passes. The bound itself is in
    // use, by 0x3E.
    for (const GUIGlyphEntry& e : GUI_GLYPH_TABLE)
        if (e.m_Glyph > GUI_GLYPH_HIGHEST)
            return false;
    return true;
}
static_assert(gui_glyph_table_within_highest(), "no glyph above the highest");
