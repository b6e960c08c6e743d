/*
 * Lays UTF-8 text out as textured glyph quads and draws them. Layout setters such as SetText and
 * SetCharSize only raise GUI_FLAG_TEXT_DIRTY; RebuildIfDirty later runs Rebuild, where DecodeText
 * fills m_chars, LayoutLines groups them into m_words and m_lines, and EmitGlyph writes vertices
 * in local space. UpdateVertices turns those into world space, and Render hands them to the
 * shader. Lines index into the words, words into the characters, and characters into m_layoutText,
 * so the four are valid only together.
 */
#include "gui/GUIText.h"

#include <tinyxml.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/DataMLT.h"
#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HXShaderTexColor.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIGlyphTable.h"
#include "gui/GUIManager.h"
#include "gui/GUIXML.h"

namespace {

// Primitive type for DrawWithShader: separate triangles, six vertices for each glyph, as EmitGlyph
// writes them.
constexpr int TRIANGLES = 1;

// ---- Glyph table ----------------------------------------------------------------------------------

static_assert(GUIText::GLYPH_NEWLINE == GUI_GLYPH_NEWLINE, "one newline marker");
// GlyphForCode searches this table by halving, so its entries must stay in ascending order of
// m_Code.
constexpr const std::array<GUIGlyphEntry, GUI_GLYPH_TABLE_SIZE>& GLYPH_TABLE = GUI_GLYPH_TABLE;

// The table's first 256 codes by code, for the common characters; INT16_MIN where it has none.
constexpr int16_t NOT_IN_TABLE = INT16_MIN;
// Built at compile time. If a code below 256 were listed twice, the later entry would win here.
constexpr std::array<int16_t, 256> build_byte_table() {
    std::array<int16_t, 256> table{};
    for (int16_t& g : table)
        g = NOT_IN_TABLE;
    for (const GUIGlyphEntry& e : GLYPH_TABLE)
        if (e.m_Code < 256)
            table[e.m_Code] = static_cast<int16_t>(e.m_Glyph);
    return table;
}
constexpr std::array<int16_t, 256> BYTE_TABLE = build_byte_table();

// Only the plain blank separates words; a tab or a no-break space is laid out as part of a word.
bool is_space(char c) { return c == ' '; }

}  // namespace

GUIObject* gui_create_text() { return new GUIText(); }

// ---- Life cycle ------------------------------------------------------------------------------------------

GUIText::GUIText() : GUIView(GUITYPE_TEXT) { GUIText::CreateTextShader(); }

GUIText::~GUIText() {
    // A shader handed over with owned false belongs to the caller and must outlive its use here.
    if (m_ownsTextShader)
        delete m_textShader;
    m_textShader = nullptr;
    delete[] m_textVerts;
    delete[] m_textWorldVerts;
    delete[] m_textTexCoords;
}

GUIText* GUIText::FromObject(GUIObject* object) {
    return static_cast<GUIText*>(CheckCast(object, GUITYPE_TEXT, "GUIText"));
}

void GUIText::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    if (m_pManager != nullptr) {
        const float s = m_pManager->GetTextScale();
        for (int i = 0; i < 2; ++i) {
            // The sizes held so far were set without the manager's text scale, so it is applied
            // now; with a scale of 2, a size of 10 becomes 20. SetCharSize does the same
            // multiplication itself once there is a manager.
            m_charSize[i] *= s;
            m_baseCharSize[i] *= s;
        }
    }
    SetCanCollide(false);
    // The base is named because GUIText's own SetColor sets the text's colour; this call makes the
    // view behind the text transparent.
    GameObject::SetColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void GUIText::SetTextShader(HXShader* shader, bool owned) {
    // Has to come before the delete below, since the new shader takes its unset values from the
    // old one. Passing the current shader again keeps it and changes only the ownership; passing
    // null leaves the text undrawn.
    if (shader != nullptr)
        shader->CopyUnsetFrom(m_textShader);
    if (m_ownsTextShader && m_textShader != shader)
        delete m_textShader;
    m_textShader = shader;
    m_ownsTextShader = owned;
}

void GUIText::CreateTextShader() {
    if (m_ownsTextShader)
        delete m_textShader;
    auto* shader = new HXShaderTexColor();
    shader->m_NumComponents = 2;
    // A starting value only: Render points the shader at m_textDrawColor before each draw.
    shader->m_pColor = m_Color;
    m_textShader = shader;
    m_ownsTextShader = true;
}

// ---- Glyphs ----------------------------------------------------------------------------------------------

int32_t GUIText::GlyphForCode(uint32_t code) {
    if (code == 0)
        return GLYPH_NONE;
    // Codes below 256 are answered straight from the array; one without an entry goes on to the
    // search, finds nothing and is logged.
    if (code < 256 && BYTE_TABLE[code] != NOT_IN_TABLE)
        return BYTE_TABLE[code];
    // Finds the first entry whose code is not below the wanted one. For codes 300, 400, 500 and a
    // wanted 400: mid 1 is not below, so hi = 1; mid 0 is below, so lo = 1, and entry 1 matches. A
    // code above them all ends with lo at the table's size, hence the bounds check.
    size_t lo = 0, hi = GLYPH_TABLE.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (GLYPH_TABLE[mid].m_Code < code)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < GLYPH_TABLE.size() && GLYPH_TABLE[lo].m_Code == code)
        return GLYPH_TABLE[lo].m_Glyph;
    engine_log("GUIText MISSING CHAR for character code: 0x%X", code);
    return GLYPH_MISSING;
}

int32_t GUIText::LookupGlyph(const char* text, int* length) {
    int n = 1;
    const uint32_t code = utf8_decode_char(text, &n);
    // At least 1 even if the decoder reports less, so that callers stepping by this length always
    // move on.
    if (length != nullptr)
        *length = n < 1 ? 1 : n;
    return GlyphForCode(code);
}

bool GUIText::GlyphInFont(int32_t glyph) {
    if (glyph < 0 || m_font == nullptr)
        return false;
    // A glyph number is also the font's region index: a font with 100 regions covers glyphs 0 to
    // 99.
    if (glyph < m_font->GetRegionCount())
        return true;
    // Remembers the last font reported, so one short font does not log again for each missing
    // glyph.
    if (m_shortFontLogged != m_font) {
        m_shortFontLogged = m_font;
        engine_log("GUIText: font %s has %d regions, glyph %d and those above it are left out", m_font->GetFileName(),
                   m_font->GetRegionCount(), glyph);
    }
    return false;
}

// ---- Settings --------------------------------------------------------------------------------------------

void GUIText::SetText(const char* text) {
    const char* shown = text != nullptr ? text : "";
    // With a table set, the argument is a key and the table's text is what gets shown.
    if (m_mlt != nullptr)
        shown = m_mlt->GetText(text).c_str();
    // Compares the text as shown, after the lookup, so setting the same text each frame costs no
    // new layout.
    if (m_text == shown)
        return;
    m_text = shown;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

// No dirty flag is needed: the colour is read at draw time and does not affect the layout.
void GUIText::SetColor(float r, float g, float b, float a) {
    m_textColor[0] = r;
    m_textColor[1] = g;
    m_textColor[2] = b;
    m_textColor[3] = a;
}

void GUIText::SetColorV(const float* rgba) {
    if (rgba != nullptr)
        memcpy(m_textColor, rgba, sizeof m_textColor);
}

void GUIText::GetColor(float out[4]) const {
    if (out != nullptr)
        memcpy(out, m_textColor, sizeof m_textColor);
}

void GUIText::SetFont(DataTexture* font) {
    m_font = font;
    // Each font comes with a new HXShaderTexColor, so a shader given to SetTextShader earlier has
    // to be set again after this call.
    CreateTextShader();
}

void GUIText::SetCharSize(float width, float height) {
    if (m_pManager != nullptr) {
        width *= m_pManager->GetTextScale();
        height *= m_pManager->GetTextScale();
    }
    if (m_charSize[0] == width && m_charSize[1] == height)
        return;
    // m_baseCharSize keeps the requested size, while Rebuild overwrites m_charSize with the size
    // actually used.
    m_charSize[0] = m_baseCharSize[0] = width;
    m_charSize[1] = m_baseCharSize[1] = height;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::GetCharSize(float* width, float* height) const {
    if (width != nullptr)
        *width = m_charSize[0];
    if (height != nullptr)
        *height = m_charSize[1];
}

void GUIText::SetHorzJustify(int32_t justify) {
    if (justify == m_horzJustify)
        return;
    m_horzJustify = justify;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::SetVertJustify(int32_t justify) {
    if (justify == m_vertJustify)
        return;
    m_vertJustify = justify;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::SetAutoScale(bool on, float minimum) {
    m_autoScale = on;
    if (m_pManager != nullptr)
        minimum *= m_pManager->GetTextScale();
    // A negative minimum leaves the earlier one in force, while the on/off setting is still taken
    // over.
    if (minimum >= 0.0f)
        m_autoScaleMin = minimum;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::SetMaxWidth(bool scale, float width) {
    if (width == m_maxSize[0])
        return;
    // A negative width means no limit. The unscaled value is kept so that RefreshLayout can scale
    // it again: 200 at a UI scale of 1.5 gives a limit of 300 and remembers 200. A width that must
    // not scale is marked by -1.
    m_maxSize[0] = scale ? width * GetUIScale() : width;
    m_maxSizeScaled[0] = scale ? width : -1.0f;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::SetMaxHeight(bool scale, float height) {
    if (height == m_maxSize[1])
        return;
    m_maxSize[1] = scale ? height * GetUIScale() : height;
    m_maxSizeScaled[1] = scale ? height : -1.0f;
    m_Flags |= GUI_FLAG_TEXT_DIRTY;
}

void GUIText::SetSize(float width, float height) { SetSizeScaled(true, true, width, height); }

void GUIText::SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) {
    // The size also serves as the text's box for wrapping; a negative side leaves that limit as it
    // was.
    if (width >= 0.0f)
        SetMaxWidth(canScaleWidth, width);
    if (height >= 0.0f)
        SetMaxHeight(canScaleHeight, height);
    GUIView::SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
}

// Measures the text as a single line, without wrapping: the widths add up and the tallest glyph
// gives the height. Only the totals are cut to whole numbers, so three glyphs of 7.4 give 22 and
// not 21. Without a font or text both results are 0.
void GUIText::MeasureText(const char* text, float* width, float* height, float charWidth, float charHeight) {
    float w = 0.0f, h = 0.0f;
    if (text != nullptr && m_font != nullptr) {
        for (const char* p = text; *p != '\0';) {
            int length = 1;
            const int32_t glyph = LookupGlyph(p, &length);
            if (GlyphInFont(glyph)) {
                w += m_font->GetRegSourceWidth(glyph) * charWidth;
                const float gh = m_font->GetRegSourceHeight(glyph) * charHeight;
                if (gh > h)
                    h = gh;
            }
            // The decoder stops at a NUL; so does the walk.
            for (int i = 0; i < length && *p != '\0'; ++i)
                ++p;
        }
    }
    if (width != nullptr)
        *width = truncf(w);
    if (height != nullptr)
        *height = truncf(h);
}

// ---- Layout ------------------------------------------------------------------------------------------

void GUIText::RefreshLayout(bool now) {
    // The UI scale may have changed since the limits were set, so they are derived again from the
    // unscaled values; limits marked -1 keep their size.
    for (int i = 0; i < 2; ++i)
        if (m_maxSizeScaled[i] >= 0.0f)
            m_maxSize[i] = m_maxSizeScaled[i] * GetUIScale();
    AddFlags(GUI_FLAG_WORLD_TRANSFORM_DIRTY | GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_TEXT_DIRTY, true);
    if (!now)
        return;
    // The order matters: UpdateVertices multiplies the local vertices from the rebuild by the
    // world transform, so both must be current. Children follow once their parent is done.
    UpdateWorldTransform();
    RebuildIfDirty();
    UpdateVertices();
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling())
        child->RefreshLayout(true);
}

void GUIText::ProcessDirtyFlags() {
    // Comes before the view's pass because a rebuild raises GUI_FLAG_VERTICES_DIRTY, which that
    // pass can then handle at once.
    RebuildIfDirty();
    GUIView::ProcessDirtyFlags();
}

void GUIText::RebuildIfDirty() {
    if ((m_Flags & GUI_FLAG_TEXT_DIRTY) == 0)
        return;
    m_Flags &= ~static_cast<uint32_t>(GUI_FLAG_TEXT_DIRTY);
    Rebuild();
    m_Flags |= GUI_FLAG_VERTICES_DIRTY;
}

bool GUIText::DecodeText() {
    m_layoutText.assign(m_text);
    // A backslash followed by the letter n, as typed in a layout file, becomes a real newline.
    // m_text stays as given, so offsets in m_chars refer to m_layoutText only.
    string_replace_all(m_layoutText, "\\n", "\n");
    m_chars.clear();
    const size_t size = m_layoutText.size();
    const char* text = m_layoutText.c_str();
    for (size_t pos = 0; pos < size;) {
        int length = 1;
        int32_t glyph = LookupGlyph(text + pos, &length);
        size_t bytes = static_cast<size_t>(length);
        // A multi-byte character cut off at the end of the text may claim more bytes than are
        // left.
        if (bytes > size - pos)
            bytes = size - pos;
        // A glyph the font lacks measures nothing and is not drawn.
        float w = 0.0f, h = 0.0f;
        if (glyph >= 0) {
            if (GlyphInFont(glyph)) {
                const DataTextureRegion* region = m_font->GetRegion(glyph);
                w = region->m_SourceWidth;
                h = region->m_SourceHeight;
            } else {
                glyph = GLYPH_NONE;
            }
        }
        m_chars.push_back(Char{glyph, static_cast<uint32_t>(pos), static_cast<uint32_t>(bytes), w, h});
        pos += bytes;
    }
    // Each replacement shortens the text by one byte, so equal sizes mean that nothing was
    // replaced and m_chars matches m_text.
    return size == m_text.size();
}

// Fills lines greedily with words, where a run of blanks is a word of its own. With glyphs 10 wide
// and a maximum of 50, "abc def" reaches 50 at the d and 60 at the e; the word so far is only 20
// wide, so the walk goes back to the d. The first line keeps "abc" and the blank, and "def" starts
// the second.
void GUIText::LayoutLines(float charWidth, float charHeight, float letterHeight) {
    m_words.clear();
    m_lines.clear();
    m_cut = false;
    const float maxWidth = m_maxSize[0], maxHeight = m_maxSize[1];
    const char* text = m_layoutText.c_str();
    const size_t count = m_chars.size();
    size_t k = 0;
    float budget = 0.0f;
    bool stop = false;
    while (k < count && !stop) {
        Line line{static_cast<uint32_t>(m_words.size()), 0, letterHeight};
        float lineWidth = 0.0f, wordWidth = 0.0f, running = 0.0f, glyphHeight = 0.0f;
        size_t wordStart = k;
        uint32_t wordBytes = 0;
        bool wordSpace = false, afterNewline = false;
        while (k < count) {
            const Char& c = m_chars[k];
            if (c.m_Glyph == GLYPH_NEWLINE) {
                afterNewline = true;
                ++k;
                break;
            }
            if (c.m_Glyph >= 0) {
                const float advance = c.m_SourceWidth * charWidth;
                lineWidth += advance;
                wordWidth += advance;
                glyphHeight = c.m_SourceHeight * charHeight;
            }
            // Whole units are compared, so 50.9 still fits into a width of 50.2.
            if (maxWidth >= 0.0f && truncf(lineWidth) > truncf(maxWidth)) {
                if (truncf(wordWidth) > truncf(maxWidth)) {
                    engine_log("GUIText: The text is too big for the maximum width (Max:%d - Len:%d - Char:%c Reg:%d)!",
                               GUIXML::TruncateToInt(maxWidth), static_cast<int>(c.m_Offset), text[c.m_Offset],
                               c.m_Glyph);
                    // A word too wide even for a line of its own ends the layout. It was never
                    // added to m_words, so no part of it is drawn, while the lines before it stay.
                    stop = true;
                    m_cut = true;
                } else {
                    // The unfinished word begins the next line. With no finished word the line
                    // is as wide as the word, so this always moves on.
                    k = wordStart;
                }
                break;
            }
            if (wordBytes == 0) {
                wordStart = k;
                wordSpace = is_space(text[c.m_Offset]);
            }
            wordBytes += c.m_Bytes;
            ++k;
            const bool atEnd = k >= count;
            const char next = atEnd ? '\0' : text[m_chars[k].m_Offset];
            // A word ends where blanks change to other characters or back, at a newline, or with
            // the text. The newline needs its own test only after a non-blank word, since after
            // blanks it already counts as a change.
            const bool finished =
                atEnd || (wordSpace && !is_space(next)) || (!wordSpace && (is_space(next) || next == '\n'));
            if (finished) {
                const float height = running > glyphHeight ? running : glyphHeight;
                m_words.push_back(Word{static_cast<uint32_t>(wordStart), static_cast<uint32_t>(k - wordStart),
                                       wordBytes, wordWidth, height, wordSpace});
                ++line.m_WordCount;
                running = height;
                wordBytes = 0;
                wordWidth = 0.0f;
                wordStart = k;
            }
        }
        m_lines.push_back(line);
        // A line ended by a newline counts at least one letter's height, so empty lines use up
        // room as well.
        budget += afterNewline && letterHeight > running ? letterHeight : running;
        if (maxHeight >= 0.0f && truncf(budget) >= truncf(maxHeight))
            stop = true;
    }
    // Lines past the maximum height are dropped; trailing blanks do not count.
    for (size_t rest = k; rest < count && !m_cut; ++rest)
        m_cut = m_chars[rest].m_Glyph >= 0 && !is_space(text[m_chars[rest].m_Offset]);
}

// Leaves out the blanks at either end of a line; one step per end is enough, because neighbouring
// blanks form a single word. Of " ab cd " it keeps "ab", the inner blank and "cd". For a line of
// blanks alone the first step empties the range, and the second test then does nothing.
void GUIText::KeptWords(const Line& line, uint32_t* first, uint32_t* end) const {
    uint32_t a = line.m_FirstWord, b = line.m_FirstWord + line.m_WordCount;
    if (a < b && m_words[a].m_StartsWithSpace)
        ++a;
    if (a < b && m_words[b - 1].m_StartsWithSpace)
        --b;
    *first = a;
    *end = b;
}

// A line with no kept words takes its default height, so an empty line still pushes the following
// ones down.
void GUIText::MeasureLine(const Line& line, float* width, float* height) const {
    uint32_t first, end;
    KeptWords(line, &first, &end);
    float w = 0.0f, h = 0.0f;
    for (uint32_t i = first; i < end; ++i) {
        w += m_words[i].m_Width;
        if (m_words[i].m_Height > h)
            h = m_words[i].m_Height;
    }
    *width = w;
    *height = first < end ? h : line.m_DefaultHeight;
}

// Sized by bytes, which is enough because a character takes at least one byte: 5 bytes give room
// for 30 vertices, or 60 floats in each array. The arrays only grow, and growing discards the old
// contents. Note the units: m_textVecCount counts vertices, m_textTexCoordCount counts floats.
void GUIText::ReserveArrays(int32_t byteCount) {
    const int32_t vertices = 6 * byteCount;
    if (m_textVecCount < vertices) {
        delete[] m_textVerts;
        delete[] m_textWorldVerts;
        m_textVerts = new float[static_cast<size_t>(vertices) * 2]();
        m_textWorldVerts = new float[static_cast<size_t>(vertices) * 2]();
        m_textVecCount = vertices;
        m_glyphBoundsCount = -1;
    }
    if (m_textTexCoordCount < 12 * byteCount) {
        delete[] m_textTexCoords;
        m_textTexCoords = new float[static_cast<size_t>(byteCount) * 12]();
        m_textTexCoordCount = 12 * byteCount;
    }
}

// Writes one glyph as two triangles and moves the pen past it. With the pen at (10, 5) and a glyph
// of 8 x 12, the quad spans x 10 to 18 and y 5 to 17, and the pen ends at 18. If an array is too
// short, the glyph is left out and neither the pen nor the vertex index moves.
void GUIText::EmitGlyph(const Char& glyph, float* penX, float penY, float charWidth, float charHeight,
                        int32_t* vertex) {
    const int32_t iv = *vertex;
    if (iv + 6 > m_textVecCount) {
        engine_log("GUIText: iv > m_textVecCount! %d > %d", iv + 6, m_textVecCount);
        return;
    }
    if ((iv + 6) * 2 > m_textTexCoordCount) {
        engine_log("GUIText: it > m_textTexCoordCount! %d > %d", (iv + 6) * 2, m_textTexCoordCount);
        return;
    }
    const float w = glyph.m_SourceWidth * charWidth;
    const float h = glyph.m_SourceHeight * charHeight;
    const float x = *penX, y = penY;
    const float v[12] = {x, y, x + w, y, x, y + h, x + w, y + h, x, y + h, x + w, y};
    memcpy(&m_textVerts[iv * 2], v, sizeof v);
    const float* c = m_font->GetRegion(glyph.m_Glyph)->m_Corners;
    // Must follow the corner order of the vertices above: lower left, lower right, upper left,
    // then upper right, upper left, lower right.
    const float uv[12] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[4], c[5], c[2], c[3]};
    memcpy(&m_textTexCoords[iv * 2], uv, sizeof uv);
    *vertex = iv + 6;
    *penX = x + w;
}

// Gives the view the size of the text's box, or of the glyphs on a side without a limit.
void GUIText::SizeViewToText(int32_t vertexCount) {
    float width = 0.0f, height = 0.0f;
    // A box gives both sides; the glyphs' bounds are needed only without one.
    if (vertexCount > 0 && (m_maxSize[0] < 0.0f || m_maxSize[1] < 0.0f)) {
        MthVector2 min, max;
        GUIXML::ComputeBounds(m_textVerts, vertexCount, &min, &max, true);
        width = max.x - min.x;
        height = max.y - min.y;
    }
    if (m_maxSize[0] >= 0.0f)
        width = m_maxSize[0];
    if (m_maxSize[1] >= 0.0f)
        height = m_maxSize[1];
    const float s = GetUIScale();
    // The limits and vertices already include the UI scale, and SetSizeCentered is told to scale
    // both sides, so it is divided out first: 300 at a scale of 1.5 is passed as 200.
    if (s > 0.0f) {
        width /= s;
        height /= s;
    }
    // The centre is where the text's origin lies within the box, and must agree with the pen's
    // start in Rebuild: left-justified text runs right from x = 0, so it is 0; right-justified
    // text ends at 0, so it is the full width.
    MthVector2 centre{0.0f, 0.0f};
    if (m_horzJustify == JUSTIFY_CENTER)
        centre.x = width / 2.0f;
    else if (m_horzJustify == JUSTIFY_RIGHT)
        centre.x = width;
    if (m_vertJustify == JUSTIFY_CENTER)
        centre.y = height / 2.0f;
    else if (m_vertJustify == JUSTIFY_TOP)
        centre.y = height;
    // Calls the view directly, because GUIText's own SetSize would turn this measured size into a
    // maximum for the next layout.
    GUIView::SetSizeCentered(&centre, true, true, width, height);
}

void GUIText::Rebuild() {
    if (m_font == nullptr)
        return;
    const float textureScale = GetTextureScale(m_font);
    // Starts from the requested size and not from m_charSize, so that automatic scaling does not
    // build on its own earlier result.
    float cw = m_baseCharSize[0] * textureScale, ch = m_baseCharSize[1] * textureScale;
    const bool charsAreTheText = DecodeText();
    if (m_autoScale && !m_text.empty()) {
        // The text measured as one line; its characters are decoded already unless a
        // backslash-n made them differ from it.
        float w = 0.0f, h = 0.0f;
        if (charsAreTheText) {
            for (const Char& c : m_chars) {
                w += c.m_SourceWidth * cw;
                if (c.m_SourceHeight * ch > h)
                    h = c.m_SourceHeight * ch;
            }
            w = truncf(w);
            h = truncf(h);
        } else {
            MeasureText(m_text.c_str(), &w, &h, cw, ch);
        }
        // Width is tried first, and height only when the width fits. A text 400 wide with a
        // maximum of 300 and cw = 1 gives 0.75, before AUTO_SCALE_STEP is taken off and the
        // minimum applied. The result is used for both directions.
        float s = cw;
        if (w > 0.0f && m_maxSize[0] >= 0.0f && w > m_maxSize[0])
            s = cw * m_maxSize[0] / w;
        else if (h > 0.0f && m_maxSize[1] >= 0.0f && h > m_maxSize[1])
            s = ch * m_maxSize[1] / h;
        s -= AUTO_SCALE_STEP;
        if (s < m_autoScaleMin)
            s = m_autoScaleMin;
        cw = ch = s;
    }
    m_charSize[0] = cw;
    m_charSize[1] = ch;

    // Stands for the height of an empty line; it is 0 when the font has no such glyph.
    const float letterHeight = GlyphInFont(GLYPH_LETTER_A) ? m_font->GetRegSourceHeight(GLYPH_LETTER_A) * ch : 0.0f;
    LayoutLines(cw, ch, letterHeight);

    // Spaces at either end of a line are neither measured nor drawn.
    int64_t bytes = 0;
    float widest = 0.0f, total = 0.0f;
    for (const Line& line : m_lines) {
        uint32_t first, end;
        KeptWords(line, &first, &end);
        for (uint32_t i = first; i < end; ++i)
            bytes += m_words[i].m_Bytes;
        float w, h;
        MeasureLine(line, &w, &h);
        if (w > widest)
            widest = w;
        total += h;
    }
    // The arrays need 12 floats per byte, a count that must fit into 32 bits. Setting the vertex
    // count to 0 keeps Render from drawing the previous text's vertices.
    if (bytes == 0 || bytes > INT32_MAX / 12) {
        m_textVertCount = 0;
        SizeViewToText(0);
        return;
    }
    ReserveArrays(static_cast<int32_t>(bytes));

    const float blockWidth = m_maxSize[0] >= 0.0f ? m_maxSize[0] : widest;
    // The height limit only shrinks the block; text shorter than its box is placed by its own
    // height.
    const float blockHeight = m_maxSize[1] >= 0.0f && m_maxSize[1] < total ? m_maxSize[1] : total;
    const float x0 =
        m_horzJustify == JUSTIFY_CENTER ? -blockWidth / 2.0f : (m_horzJustify == JUSTIFY_RIGHT ? -blockWidth : 0.0f);
    // The y axis points up and lines go downwards. Two lines of 20, centred and without a limit,
    // start the pen at 20, so their lower edges lie at 0 and -20.
    float penY =
        m_vertJustify == JUSTIFY_CENTER ? blockHeight / 2.0f : (m_vertJustify == JUSTIFY_TOP ? 0.0f : blockHeight);
    int32_t vertex = 0;
    for (const Line& line : m_lines) {
        float w, h;
        MeasureLine(line, &w, &h);
        float penX = x0;
        if (m_horzJustify == JUSTIFY_CENTER)
            penX = x0 + blockWidth / 2.0f - w / 2.0f;
        else if (m_horzJustify == JUSTIFY_RIGHT)
            penX = x0 + blockWidth - w;
        // Lowered before the line is written, because glyph quads rise from the pen; glyphs of
        // unequal height then share a lower edge.
        penY -= h;
        uint32_t first, end;
        KeptWords(line, &first, &end);
        for (uint32_t i = first; i < end; ++i) {
            const Word& word = m_words[i];
            for (uint32_t c = word.m_FirstChar; c < word.m_FirstChar + word.m_CharCount; ++c)
                if (m_chars[c].m_Glyph >= 0)
                    EmitGlyph(m_chars[c], &penX, penY, cw, ch, &vertex);
        }
    }
    m_textVertCount = vertex;
    SizeViewToText(vertex);
}

// Transforms the whole array, including any unused part behind a shorter text; Render draws only
// the first m_textVertCount vertices.
void GUIText::UpdateVertices() {
    GUIView::UpdateVertices();
    for (int32_t i = 0; i < m_textVecCount; ++i) {
        MthVector2 p{m_textVerts[i * 2], m_textVerts[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_textWorldVerts[i * 2] = p.x;
        m_textWorldVerts[i * 2 + 1] = p.y;
    }
    m_glyphBoundsCount = -1;
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void GUIText::Render() {
    // Fully transparent text skips the view's own drawing too, whatever colour the view has.
    if (m_MasterAlpha == 0.0f || m_textColor[3] == 0.0f)
        return;
    GUIView::Render();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    // An invisible view set no blend of its own.
    if (m_Color[3] == 0.0f)
        engine->SetDrawBlend(m_Premultiplied ? HX_BLEND_PREMULTIPLIED : HX_BLEND_ALPHA, m_font);
    if (m_font == nullptr || m_textWorldVerts == nullptr || m_textTexCoords == nullptr || m_textVertCount < 1 ||
        m_textShader == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        m_textDrawColor[i] = m_textColor[i];
    // With premultiplied blending the colour must fade along with the alpha. White at a master
    // alpha of 0.5 becomes 0.5 in all four parts; otherwise only the alpha drops to 0.5.
    if (m_Premultiplied)
        for (int i = 0; i < 3; ++i)
            m_textDrawColor[i] *= m_MasterAlpha;
    m_textDrawColor[3] *= m_MasterAlpha;
    MthMatrix projection;
    // The vertices are already in world space, so the shader needs the projection alone.
    engine->GetProjectionMatrix(&projection);
    MthMatrix_ToMatrix44(projection, m_textDrawMatrix);
    // The shader holds pointers, so the colour and matrix are kept in members and not in locals
    // that would vanish after this call.
    m_textShader->m_pColor = m_textDrawColor;
    m_textShader->m_pVertices = m_textWorldVerts;
    m_textShader->m_NumComponents = 2;
    m_textShader->m_NumVerts = m_textVecCount;
    m_textShader->m_pTexCoords = m_textTexCoords;
    m_textShader->m_pMVP = m_textDrawMatrix;
    engine->DrawWithShader(TRIANGLES, m_textVertCount, m_textShader, m_font);
}

// ---- XML -----------------------------------------------------------------------------------------------

bool GUIText::ReadXMLJustify(const TiXmlElement* element, int32_t* horz, int32_t* vert) {
    const char* text = GUIXML::ElementText(element, "textJustify");
    if (text == nullptr || horz == nullptr || vert == nullptr)
        return false;
    *horz = JUSTIFY_CENTER;
    *vert = JUSTIFY_CENTER;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    // Both outputs are Center by now, but the false result tells LoadFromXML to keep its present
    // settings. An unknown word further down is logged, leaves Center for its direction and still
    // returns true.
    if (parts.size() < 2) {
        engine_log("Not enough text justify types!");
        return false;
    }
    const std::string& h = parts[0];
    if (h == "Left" || h == "Center" || h == "Right")
        *horz = h == "Left" ? JUSTIFY_LEFT : (h == "Center" ? JUSTIFY_CENTER : JUSTIFY_RIGHT);
    else
        engine_log("Text horz Justify type not specified! %s", h.c_str());
    const std::string& v = parts[1];
    if (v == "Bottom" || v == "Center" || v == "Top")
        *vert = v == "Bottom" ? JUSTIFY_BOTTOM : (v == "Center" ? JUSTIFY_CENTER : JUSTIFY_TOP);
    else
        engine_log("Text vert justify type not specified! %s", v.c_str());
    return true;
}

// Only the exact word "true" turns scaling on, and a missing minimum reads as 0: "true,0.5" gives
// on and 0.5.
bool GUIText::ReadXMLAutoScale(const TiXmlElement* element, bool* on, float* minimum) {
    const char* text = GUIXML::ElementText(element, "textAutoScale");
    if (text == nullptr || on == nullptr || minimum == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    *on = !parts.empty() && parts[0] == "true";
    *minimum = parts.size() > 1 ? GUIXML::ToFloat(parts[1].c_str()) : 0.0f;
    return true;
}

// False means there is no such element and the widget keeps its table. A name that cannot be found
// is logged and returns true with null, so LoadFromXML clears the table.
bool GUIText::ReadXMLMLT(const TiXmlElement* element, DataMLT** table) {
    const char* name = GUIXML::ElementText(element, "mlt");
    if (name == nullptr || table == nullptr)
        return false;
    HelixEngine* engine = HelixEngine::GetInstance();
    DataBase* found = engine != nullptr ? engine->FindData(name) : nullptr;
    if (found == nullptr || found->GetKind() != DATA_KIND_MLT) {
        engine_log("Can't find MLT while loading GUI! %s", name);
        *table = nullptr;
        return true;
    }
    *table = static_cast<DataMLT*>(found);
    return true;
}

void GUIText::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataMLT* table = nullptr;
    // The table has to be in place before SetText runs below, since the text is looked up in it as
    // a key.
    if (ReadXMLMLT(element, &table))
        m_mlt = table;
    DataTexture* font = nullptr;
    int32_t region = 0;
    bool resize = false;
    if (ReadXMLTexture(element, "fontTexture", &font, &region, &resize) && font != nullptr)
        SetFont(font);
    std::string text;
    if (GUIXML::ReadStdString(element, "text", &text))
        SetText(text.c_str());
    float color[4];
    if (GUIXML::ReadColor(element, "textColor", color))
        SetColorV(color);
    MthVector2 size;
    if (GUIXML::ReadVector2(element, "textCharSize", &size))
        SetCharSize(size.x, size.y);
    // Starts from the present values, so a missing element changes nothing.
    int32_t horz = m_horzJustify, vert = m_vertJustify;
    if (ReadXMLJustify(element, &horz, &vert)) {
        SetHorzJustify(horz);
        SetVertJustify(vert);
    }
    float width = 0.0f, height = 0.0f;
    bool canScaleWidth = true, canScaleHeight = true;
    if (ReadXMLSize(element, "textMaxSize", &width, &height, &canScaleWidth, &canScaleHeight))
        SetSizeScaled(canScaleWidth, canScaleHeight, width, height);
    bool on = false;
    float minimum = 0.0f;
    if (ReadXMLAutoScale(element, &on, &minimum))
        SetAutoScale(on, minimum);
}
