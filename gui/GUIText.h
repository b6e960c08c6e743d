#pragma once

// The text widget, GUI type 2: a UTF-8 text (or a key into a text table) drawn with a bitmap
// font, a texture with one region per glyph, addressed through one fixed character table. The
// text is laid out in lines (explicit newlines, a literal backslash-n, word wrap at the
// maximum width), justified around the widget's origin, optionally shrunk to fit the maximum
// box, and drawn in one call as textured triangles. The view's own quad (transparent) is sized
// to the text, so hit tests and children's anchors see the text's box.
//
// Character sizes are factors on the glyph regions' pixel sizes. Layout changes only mark the
// text dirty; the glyphs are rebuilt once, at the frame's dirty-flag processing or an
// immediate layout refresh.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/GUIView.h"

class DataMLT;

class GUIText : public GUIView {
public:
    static constexpr int32_t JUSTIFY_LEFT = 0;
    static constexpr int32_t JUSTIFY_CENTER = 1;
    static constexpr int32_t JUSTIFY_RIGHT = 2;
    // Vertical justification counts the other way round from the anchors.
    static constexpr int32_t JUSTIFY_BOTTOM = 0;
    static constexpr int32_t JUSTIFY_TOP = 2;

    static constexpr int32_t GLYPH_NONE = -1;
    static constexpr int32_t GLYPH_NEWLINE = -2;   // no glyph, silently skipped
    static constexpr int32_t GLYPH_MISSING = 38;   // shown for characters the table lacks
    static constexpr int32_t GLYPH_LETTER_A = 16;  // gives the height of an empty line
    static constexpr float AUTO_SCALE_STEP = 0.015f;

    GUIText();
    // Deletes an owned text shader.
    ~GUIText() override;

    static GUIText* FromObject(GUIObject* object);

    // The glyph index of a code point: from the fixed table, GLYPH_NEWLINE for a newline,
    // GLYPH_NONE for code 0, GLYPH_MISSING (logged) for the rest.
    static int32_t GlyphForCode(uint32_t code);
    // The character at `text` (its byte length in `length`) through GlyphForCode.
    static int32_t LookupGlyph(const char* text, int* length);

    // The view's quad, then every glyph vertex (the whole capacity) into world coordinates.
    void UpdateVertices() override;
    // A width or height of 0 or more becomes the maximum width or height (scaled with its
    // flag); then the view's size.
    void SetSize(float width, float height) override;
    void SetSizeScaled(bool canScaleWidth, bool canScaleHeight, float width, float height) override;
    // Transform, vertices and text dirty on the subtree; with `now` rebuilt at once. A scaled
    // maximum size takes the UI scale of the moment (the screen's may have changed).
    void RefreshLayout(bool now) override;
    const char* GetTypeName() override { return "GUIText"; }
    int32_t GetTypeId() const override { return GUITYPE_TEXT; }
    // Character sizes times the text scale; never collides; the view's own colour (0, 0, 0, 0).
    void Setup(int32_t slot, int32_t layer) override;
    // The rebuild, then the view's flags.
    void ProcessDirtyFlags() override;
    // Nothing while the master alpha or the text alpha is 0; the view, then the glyphs as a
    // triangle list in the text colour.
    void Render() override;
    // The view's quad and the glyphs' vertices; never opaque.
    bool GetDrawnRects(GUIScreenRect* drawn, GUIScreenRect* opaque) override;
    // The view's keys, then mlt, fontTexture, text, textColor, textCharSize, textJustify,
    // textMaxSize and textAutoScale.
    void LoadFromXML(const TiXmlElement* element) override;

    // The new shader first takes what it lacks from the old one; an owned old one is deleted.
    virtual void SetTextShader(HXShader* shader, bool owned);
    // A texture-colour shader of two-component vertices.
    virtual void CreateTextShader();
    // With the text dirty: clears it, rebuilds the glyphs and marks the vertices dirty.
    virtual void RebuildIfDirty();

    // With a table set the argument is a key into it. The same text again changes nothing.
    void SetText(const char* text);
    const std::string& GetText() const { return m_text; }
    void SetMLT(DataMLT* table) { m_mlt = table; }
    DataMLT* GetMLT() const { return m_mlt; }
    // The text colour: used when drawing, never a reason to rebuild.
    void SetColor(float r, float g, float b, float a);
    // Null changes nothing.
    void SetColorV(const float* rgba);
    void GetColor(float out[4]) const;
    // A new shader; no rebuild.
    void SetFont(DataTexture* font);
    DataTexture* GetFont() const { return m_font; }
    // Times the text scale; a change marks the text dirty.
    void SetCharSize(float width, float height);
    // The size the last layout used (base size times the font's texture scale, shrunk).
    void GetCharSize(float* width, float* height) const;
    void SetHorzJustify(int32_t justify);
    void SetVertJustify(int32_t justify);
    int32_t GetHorzJustify() const { return m_horzJustify; }
    int32_t GetVertJustify() const { return m_vertJustify; }
    // Shrink-to-fit with the smallest character scale it may choose (times the text scale).
    void SetAutoScale(bool on, float minimum);
    // -1 is unlimited; a scaled value is multiplied by the UI scale.
    void SetMaxWidth(bool scale, float width);
    void SetMaxHeight(bool scale, float height);
    float GetMaxWidth() const { return m_maxSize[0]; }
    float GetMaxHeight() const { return m_maxSize[1]; }
    // The text as one line (newlines count nothing) at the given character size, in whole
    // units; both 0 for an empty text or without a font.
    void MeasureText(const char* text, float* width, float* height, float charWidth, float charHeight);

    // The last build: vertices (x, y) in local and world units, texture coordinates.
    int32_t GetTextVertCount() const { return m_textVertCount; }
    int32_t GetTextVecCount() const { return m_textVecCount; }
    const float* GetTextVerts() const { return m_textVerts; }
    const float* GetTextWorldVerts() const { return m_textWorldVerts; }
    const float* GetTextTexCoords() const { return m_textTexCoords; }
    // How many lines the last layout laid out.
    int32_t GetLineCount() const { return static_cast<int32_t>(m_lines.size()); }
    // The last layout left characters out: a word wider than the maximum width, or lines
    // past the maximum height.
    bool IsCut() const { return m_cut; }

    // "horizontal,vertical" names; fewer than two are refused, an unknown name keeps 1.
    bool ReadXMLJustify(const TiXmlElement* element, int32_t* horz, int32_t* vert);
    // "true|false[,minimum]".
    bool ReadXMLAutoScale(const TiXmlElement* element, bool* on, float* minimum);
    // A loaded text table of that name; null (logged) for anything else.
    bool ReadXMLMLT(const TiXmlElement* element, DataMLT** table);

protected:
    // One character of the laid-out text.
    struct Char {
        int32_t m_Glyph;
        uint32_t m_Offset;  // first byte in the layout text
        uint32_t m_Bytes;
        float m_SourceWidth;  // of the glyph's region; 0 without a glyph
        float m_SourceHeight;
    };
    struct Word {
        uint32_t m_FirstChar;
        uint32_t m_CharCount;
        uint32_t m_Bytes;
        float m_Width;
        float m_Height;
        bool m_StartsWithSpace;
    };
    struct Line {
        uint32_t m_FirstWord;
        uint32_t m_WordCount;
        float m_DefaultHeight;
    };

    void Rebuild();
    // The characters of the text with every backslash-n made a newline, each looked up once.
    // True when the text had none, so that the characters are the text's own.
    bool DecodeText();
    void LayoutLines(float charWidth, float charHeight, float letterHeight);
    // The line's words without a leading or trailing run of spaces.
    void KeptWords(const Line& line, uint32_t* first, uint32_t* end) const;
    void MeasureLine(const Line& line, float* width, float* height) const;
    // Six vertices and their texture coordinates at the pen; the pen moves by the glyph's width.
    void EmitGlyph(const Char& glyph, float* penX, float penY, float charWidth, float charHeight, int32_t* vertex);
    // The glyph has a region in the font; a font with fewer regions than the table names is
    // logged once per font.
    bool GlyphInFont(int32_t glyph);
    void SizeViewToText(int32_t vertexCount);
    void ReserveArrays(int32_t byteCount);

    DataMLT* m_mlt = nullptr;  // not owned
    std::string m_text;
    float m_charSize[2] = {1.0f, 1.0f};      // what the layout uses
    float m_baseCharSize[2] = {1.0f, 1.0f};  // as set, times the text scale
    int32_t m_horzJustify = JUSTIFY_CENTER;
    int32_t m_vertJustify = JUSTIFY_CENTER;
    float m_textColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_font = nullptr;  // not owned
    HXShader* m_textShader = nullptr;
    bool m_ownsTextShader = true;
    float* m_textVerts = nullptr;       // (x, y) per vertex, local
    float* m_textWorldVerts = nullptr;  // the same in world units
    int32_t m_textVecCount = 0;         // capacity of both, in vertices
    int32_t m_textVertCount = 0;        // built by the last rebuild
    // The box of the first m_glyphBoundsCount world vertices, for the cover pass; -1 when not
    // known (the world vertices were written since).
    GUIScreenRect m_glyphBounds;
    int32_t m_glyphBoundsCount = -1;
    float* m_textTexCoords = nullptr;
    int32_t m_textTexCoordCount = 0;      // capacity, in floats
    float m_maxSize[2] = {-1.0f, -1.0f};  // effective; -1 = unlimited
    // A maximum given to grow with the UI scale, in its own units (-1: none given so).
    float m_maxSizeScaled[2] = {-1.0f, -1.0f};
    bool m_autoScale = false;
    float m_autoScaleMin = 0.0f;
    bool m_cut = false;

    // Scratch of the rebuild, kept so that rebuilding a label allocates nothing once it has
    // been laid out at its size.
    std::string m_layoutText;
    std::vector<Char> m_chars;
    std::vector<Word> m_words;
    std::vector<Line> m_lines;
    const DataTexture* m_shortFontLogged = nullptr;
    float m_textDrawColor[4] = {};
    float m_textDrawMatrix[16] = {};
};
