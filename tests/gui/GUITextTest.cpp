// The text widget over a font made here (glyph i is 4 + i % 5 wide, 8 high): the character
// table, word wrap with the trailing space left unmeasured, backslash-n, the height budget,
// shrink-to-fit, justification, missing characters, what does and does not rebuild, a word
// too wide for the box, text table keys, a font with fewer regions than the table names, the
// view sized to the text and the XML keys. Then the engine-layer text and its pens.
#include "gui/GUIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataMLT.h"
#include "game/core/text_codes.h"
#include "gui/GUIManager.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/FontFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFixtures.h"

namespace {

// The fixture font's glyphs are all this high at character size 1, so a line's bottom sits at a
// multiple of 8 above the block's bottom.
constexpr float HEIGHT = 8.0f;

// The width of a text of characters the table holds, at character size 1.
float text_width(const char* text) {
    // The table's glyph numbers give the widths: "Hello" is glyphs 23, 46, 53, 53, 56, so 7 + 5 +
    // 7 + 7 + 5 = 31. The cast to unsigned char keeps a byte above 0x7F from turning into a huge
    // code through sign extension. A newline must not be passed in, since its table value is a
    // marker and not a glyph with a width.
    float w = 0.0f;
    for (const char* p = text; *p != '\0'; ++p)
        w += static_cast<float>(font_glyph_width(GUIText::GlyphForCode(static_cast<unsigned char>(*p))));
    return w;
}

// A label on layer 1 at (500, 400), left and bottom justified unless a test says otherwise.
class GuiText : public GuiWidgetTest {
protected:
    // The base set-up has to come first, because the label is spawned from m_Gui. The font is
    // asserted before the label gets its address, so a failed font stops the test here and not in
    // some later width check.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        ASSERT_TRUE(font_texture(m_Font));
        m_Text = GUIText::FromObject(m_Gui->SpawnObject(GUITYPE_TEXT, 1));
        ASSERT_NE(m_Text, nullptr);
        m_Text->SetFont(&m_Font);
        m_Text->SetPositionXY(500, 400);
        m_Text->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        m_Text->SetVertJustify(GUIText::JUSTIFY_BOTTOM);
    }
    // SetText just marks the text dirty; the vertices, line count and fitted character size follow
    // in the next frame. A test that reads them straight after SetText would see the previous
    // layout.
    void Layout(const char* text) {
        m_Text->SetText(text);
        Frame();
    }
    // Six vertices of two floats make 12 floats a glyph, so glyph 1's right edge is float 1 * 12 +
    // 6 = 18. The index counts drawn glyphs, not characters: newlines and a space at a wrapped
    // line's end have no box.
    int Glyphs() const { return m_Text->GetTextVertCount() / 6; }
    // Glyph g's box in local units: its first vertex is the lower left, its fourth the upper right.
    float Left(int g) const { return m_Text->GetTextVerts()[g * 12]; }
    float Bottom(int g) const { return m_Text->GetTextVerts()[g * 12 + 1]; }
    float Right(int g) const { return m_Text->GetTextVerts()[g * 12 + 6]; }
    float Top(int g) const { return m_Text->GetTextVerts()[g * 12 + 7]; }

    // The fixture holds the font by value and hands the label its address, while the label itself
    // comes from the manager and is not deleted here.
    DataTexture m_Font;
    GUIText* m_Text = nullptr;
};

}  // namespace

// Letters and digits run in blocks ('0' is 0, 'A' is 16, 'a' is 42), but the upper codes do not
// simply equal their glyphs: 0xE8 gives 233 and 0xE9 gives 232, crosswise. Zero and newline return
// markers without logging.
TEST(GuiTextGlyphs, TheTableMapsCodesAndMissingOnesShow38) {
    struct Case {
        uint32_t code;
        int32_t glyph;
        bool logged;
    };
    const Case cases[] = {
        {0x0A, GUIText::GLYPH_NEWLINE, false},
        {0, GUIText::GLYPH_NONE, false},
        {'0', 0, false},
        {'9', 9, false},
        {'A', 16, false},
        {'Z', 41, false},
        {'a', 42, false},
        {'z', 67, false},
        {' ', 68, false},
        {'(', 75, false},
        {'*', 77, false},
        {0x3E, 261, false},
        {0xC3, 195, false},
        {0xCF, 207, false},
        {0xDA, 220, false},
        {0xDC, 222, false},
        {0xDF, 223, false},
        {0xFC, 252, false},
        {0xE8, 233, false},
        {0xE9, 232, false},
        {0x2019, 71, false},
        {0x20AC, 128, false},
        {0x2122, 124, false},
        {'=', 109, false},
        {'#', 108, false},
        {'~', 112, false},
        {0xD7, 38, true},
        {0x4E2D, 38, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the line logged for one missing code cannot count
        // for the next.
        LogCapture log;
        EXPECT_EQ(GUIText::GlyphForCode(c.code), c.glyph) << std::hex << c.code;
        EXPECT_EQ(log.Contains("GUIText MISSING CHAR for character code:"), c.logged) << std::hex << c.code;
    }
    int length = 0;
    // LookupGlyph decodes one UTF-8 sequence and reports how many bytes it took: E2 82 AC is
    // U+20AC, three bytes long, and must give the same glyph as the plain code 0x20AC above.
    EXPECT_EQ(GUIText::LookupGlyph("\xE2\x82\xAC", &length), 128);
    EXPECT_EQ(length, 3);
}

// What the HUD can be given to show has a glyph: every printable ASCII character (typed names
// and the game's texts hold any of them) and every letter the game's character set turns into.
TEST(GuiTextGlyphs, EveryPrintableAsciiAndGameCharacterHasAGlyph) {
    // (Glyph 38 is also the "W": a missing character is told by the log line.)
    for (uint32_t code = 0x20; code <= 0x7E; ++code) {
        LogCapture log;
        EXPECT_GE(GUIText::GlyphForCode(code), 0) << "code " << code;
        EXPECT_FALSE(log.Contains("GUIText MISSING CHAR")) << "code " << code << " '" << char(code) << "'";
    }
    for (const TextCharsetEntry& e : TEXT_CHARSET_TABLE) {
        LogCapture log;
        int length = 0;
        EXPECT_GE(GUIText::LookupGlyph(e.m_Utf8, &length), 0) << "game code " << int(e.m_Code);
        // The lookup reads a single character, so a length equal to the whole string also proves
        // that the table entry holds exactly one.
        EXPECT_EQ(size_t(length), std::strlen(e.m_Utf8));
        EXPECT_FALSE(log.Contains("GUIText MISSING CHAR")) << "game code " << int(e.m_Code);
    }
}

TEST_F(GuiText, TwoWordsWrapIntoTwoLinesWithTheSpaceKeptButNotMeasured) {
    // "world" is 8 + 5 + 8 + 7 + 4 = 32. The literal widths asserted next pin the fixture font, so
    // a change to it fails here and not as a puzzling wrap below.
    const float hello = text_width("Hello"), world = text_width("world");
    ASSERT_EQ(hello, 31.0f);
    ASSERT_EQ(text_width("Hello "), 38.0f);
    ASSERT_EQ(text_width("Hello world"), 70.0f);
    // "Hello " takes 38 of the 50 units, "w" brings it to 46 and "o" to 51, so the line breaks
    // back at the space.
    m_Text->SetMaxWidth(false, 50);
    m_Text->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
    Layout("Hello world");
    EXPECT_EQ(m_Text->GetLineCount(), 2);
    ASSERT_EQ(Glyphs(), 10);  // the space is not drawn
    // Right justified in the 50-unit box: each line ends at the right edge, the first one at
    // its "o", not at its space.
    EXPECT_FLOAT_EQ(Right(4), 0.0f);
    // Glyphs 0 to 4 are "Hello" and 5 to 9 "world". With right justification x = 0 is the right
    // edge, so the lines start at -31 and -32. Had the space been measured, the first would start
    // at -38.
    EXPECT_FLOAT_EQ(Left(0), -hello);
    EXPECT_FLOAT_EQ(Left(5), -world);
    EXPECT_FLOAT_EQ(Right(9), 0.0f);
    // Bottom justified: the first line stands on the second.
    EXPECT_FLOAT_EQ(Bottom(0), HEIGHT);
    EXPECT_FLOAT_EQ(Bottom(5), 0.0f);
    // With a maximum width the view takes the box's 50 units, not the 32 of its longest line; the
    // height still comes from the lines, 2 x 8.
    EXPECT_FLOAT_EQ(m_Text->GetWidth(), 50.0f);
    EXPECT_FLOAT_EQ(m_Text->GetHeight(), 2.0f * HEIGHT);
}

TEST_F(GuiText, BackslashNBreaksTheLine) {
    // The doubled backslash puts two characters, a backslash and an "n", into the string. The
    // widget itself turns the pair into a line break and draws neither.
    Layout("AB\\nCD");
    EXPECT_EQ(m_Text->GetLineCount(), 2);
    ASSERT_EQ(Glyphs(), 4);
    EXPECT_FLOAT_EQ(Left(2), 0.0f);
    EXPECT_FLOAT_EQ(Bottom(0), HEIGHT);
    EXPECT_FLOAT_EQ(Bottom(2), 0.0f);
    // A real newline and empty lines count too: an empty line is as high as an A.
    Layout("AB\n\nCD");
    // The lines are "AB", an empty one and "CD", so "AB" stands at 2 x 8 = 16.
    EXPECT_EQ(m_Text->GetLineCount(), 3);
    EXPECT_FLOAT_EQ(Bottom(0), 2.0f * HEIGHT);
}

TEST_F(GuiText, AMaximumHeightOfOneLineLaysOutOnlyTheFirst) {
    m_Text->SetMaxWidth(false, 50);
    // A second line would need 16 units against the 8 allowed, so the layout stops after "Hello"
    // and "world" gets no glyphs at all.
    m_Text->SetMaxHeight(false, HEIGHT);
    Layout("Hello world");
    EXPECT_EQ(m_Text->GetLineCount(), 1);
    EXPECT_EQ(Glyphs(), 5);
}

TEST_F(GuiText, ShrinkToFitTakesTheStepOffAFittingTextAndKeepsItsMinimum) {
    struct Case {
        const char* what;
        std::string text;
        // A maximum of -1 sets no limit in that direction. The minimum is a lower bound on the
        // resulting size and wins even when it is larger than the size set, as in the second case.
        float maxWidth, maxHeight, minimum;
        float size;
    };
    // The fit measures the whole text as a single line because a newline counts nothing: two runs
    // of 100 make 200, and 150 / 200 = 0.75 before the step comes off. In the height case 4 / 8 =
    // 0.5 in the same way.
    const std::string zeros(25, '0');  // 100 units
    const Case cases[] = {
        {"a fitting text", "Hello", -1.0f, -1.0f, 0.0f, 1.0f - GUIText::AUTO_SCALE_STEP},
        {"the minimum is larger", "Hello", -1.0f, -1.0f, 2.0f, 2.0f},
        {"two lines measured as one", zeros + "\n" + zeros, 150.0f, -1.0f, 0.0f, 0.75f - GUIText::AUTO_SCALE_STEP},
        {"too high", "Hello", -1.0f, 4.0f, 0.0f, 0.5f - GUIText::AUTO_SCALE_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Text->SetMaxWidth(false, c.maxWidth);
        m_Text->SetMaxHeight(false, c.maxHeight);
        m_Text->SetAutoScale(true, c.minimum);
        Layout(c.text.c_str());
        float w = 0.0f, h = 0.0f;
        m_Text->GetCharSize(&w, &h);
        EXPECT_FLOAT_EQ(w, c.size);
        EXPECT_FLOAT_EQ(h, c.size);
        // Emptying the text makes the next SetText a real change even when two cases in a row use
        // the same string, as the first two do.
        m_Text->SetText("");
    }
}

TEST_F(GuiText, RightTopJustifiedTextHangsFromItsUpperRightCorner) {
    m_Text->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
    m_Text->SetVertJustify(GUIText::JUSTIFY_TOP);
    Layout("Hi\\nthere");
    // Without a glyph the loop below would check nothing and still pass.
    ASSERT_GT(Glyphs(), 0);
    float maxX = -1e9f, maxY = -1e9f;
    for (int g = 0; g < Glyphs(); ++g) {
        EXPECT_LT(Left(g), 0.0f);
        EXPECT_LT(Bottom(g), 0.0f);
        maxX = std::max(maxX, Right(g));
        maxY = std::max(maxY, Top(g));
    }
    EXPECT_FLOAT_EQ(maxX, 0.0f);
    EXPECT_FLOAT_EQ(maxY, 0.0f);
    // The view's quad covers the block: centre at its upper right.
    MthVector2 min, max;
    // These bounds are in the label's parent space, not local units: the origin (500, 400) is the
    // upper right corner, and two lines of 8 put the bottom at 384.
    m_Text->GetBounds(&min, &max, false);
    EXPECT_FLOAT_EQ(max.x, 500.0f);
    EXPECT_FLOAT_EQ(max.y, 400.0f);
    EXPECT_FLOAT_EQ(min.y, 400.0f - 2.0f * HEIGHT);
}

TEST_F(GuiText, ACentredTextSizesTheViewAroundItsOrigin) {
    m_Text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
    m_Text->SetVertJustify(GUIText::JUSTIFY_CENTER);
    Layout("Hello");
    // Half of the 31 x 8 block lies on each side of the origin, hence -15.5 and -4. The local
    // vertices leave the position out; the world vertices add it, giving 484.5 for the same
    // corner.
    EXPECT_FLOAT_EQ(Left(0), -15.5f);
    EXPECT_FLOAT_EQ(Bottom(0), -4.0f);
    EXPECT_FLOAT_EQ(m_Text->GetWidth(), 31.0f);
    EXPECT_FLOAT_EQ(m_Text->GetHeight(), HEIGHT);
    EXPECT_FLOAT_EQ(m_Text->GetTextWorldVerts()[0], 500.0f - 15.5f);
    // An empty text without a box has no size.
    Layout("");
    EXPECT_EQ(m_Text->GetTextVertCount(), 0);
    EXPECT_FLOAT_EQ(m_Text->GetWidth(), 0.0f);
    EXPECT_FLOAT_EQ(m_Text->GetHeight(), 0.0f);
}

TEST_F(GuiText, ACharacterOutsideTheTableIsLoggedAndShowsGlyph38) {
    LogCapture log;
    // The three bytes carry the bits 4, 38 and 2D (hex), which join to 0x4E2D. The character takes
    // one glyph, not three, so the bytes are decoded together before the lookup.
    Layout("\xE4\xB8\xAD");  // U+4E2D
    EXPECT_TRUE(log.Contains("GUIText MISSING CHAR for character code: 0x4E2D"));
    ASSERT_EQ(Glyphs(), 1);
    EXPECT_FLOAT_EQ(Right(0) - Left(0), static_cast<float>(font_glyph_width(38)));
    float c[8];
    // The font gives four corners as u, v pairs, and the six vertices use them in the order 0 1 2
    // 3 2 1. So float 6, the fourth vertex's u, is c[6], and float 8, the fifth vertex's u, is
    // c[4].
    ASSERT_TRUE(m_Font.GetTexCoordsForReg(c, 38));
    EXPECT_FLOAT_EQ(m_Text->GetTextTexCoords()[0], c[0]);
    EXPECT_FLOAT_EQ(m_Text->GetTextTexCoords()[6], c[6]);
    EXPECT_FLOAT_EQ(m_Text->GetTextTexCoords()[8], c[4]);  // c0 c1 c2 c3 c2 c1
}

TEST_F(GuiText, TheSameTextAColourOrAFontAloneRebuildNothing) {
    Layout("Hello");
    ASSERT_FALSE(m_Text->HasFlags(GUI_FLAG_TEXT_DIRTY));
    DataTexture other;
    ASSERT_TRUE(font_texture(other, 100, 12));
    m_Text->SetText("Hello");
    m_Text->SetColor(1, 0, 0, 1);
    // Swapping the font does not ask for a new layout. A caller whose new font has other glyph
    // sizes needs one of the changes listed below as well to have the text laid out again.
    m_Text->SetFont(&other);
    EXPECT_FALSE(m_Text->HasFlags(GUI_FLAG_TEXT_DIRTY));
    EXPECT_EQ(m_Text->GetFont(), &other);
    float color[4];
    m_Text->GetColor(color);
    EXPECT_FLOAT_EQ(color[1], 0.0f);
    struct Change {
        const char* what;
        void (*apply)(GUIText*);
    };
    const Change changes[] = {
        {"text", [](GUIText* t) { t->SetText("World"); }},
        {"character size", [](GUIText* t) { t->SetCharSize(2, 2); }},
        {"justification", [](GUIText* t) { t->SetHorzJustify(GUIText::JUSTIFY_RIGHT); }},
        {"maximum width", [](GUIText* t) { t->SetMaxWidth(true, 80); }},
        {"size", [](GUIText* t) { t->SetSize(90, 30); }},
        {"shrink-to-fit", [](GUIText* t) { t->SetAutoScale(false, 0); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The frame clears the dirty flag left by the previous case, so each change has to raise
        // it by itself.
        Frame();
        c.apply(m_Text);
        EXPECT_TRUE(m_Text->HasFlags(GUI_FLAG_TEXT_DIRTY));
    }
    // The same values again: nothing.
    Frame();
    // The width that counts as unchanged is 90, from SetSize(90, 30), and not the 80 given to
    // SetMaxWidth before it: resizing the label also moves its maximum width.
    m_Text->SetCharSize(2, 2);
    m_Text->SetHorzJustify(GUIText::JUSTIFY_RIGHT);
    m_Text->SetMaxWidth(true, 90);
    EXPECT_FALSE(m_Text->HasFlags(GUI_FLAG_TEXT_DIRTY));
}

TEST_F(GuiText, AWordWiderThanTheBoxIsLoggedAndEndsTheLayout) {
    // "Hi " is 18 wide and "E" makes 22, so the second word wraps. On its own line "Ext" is 13 and
    // "r" makes 21, again over 20, with no space to break at. The log names that "r", byte 6 of
    // the text counted from zero, and its glyph 59. Both lines count, but just "Hi" is drawn.
    m_Text->SetMaxWidth(false, 20);
    LogCapture log;
    Layout("Hi Extraordinary words");
    EXPECT_TRUE(log.Contains("GUIText: The text is too big for the maximum width (Max:20 - Len:6 - Char:r Reg:59)!"));
    EXPECT_EQ(m_Text->GetLineCount(), 2);
    EXPECT_EQ(Glyphs(), 2);  // what came before it is drawn
}

TEST_F(GuiText, WithATableTheTextIsAKey) {
    DataMLT table;
    const std::string file = text_table({{"GREETING", "Hello there"}, {"OTHER", "Other"}});
    ASSERT_EQ(table.ParseText(file.c_str(), file.size()), 2);
    m_Text->SetMLT(&table);
    Layout("GREETING");
    EXPECT_EQ(m_Text->GetText(), "Hello there");
    // The key is looked up before the comparison, so giving the same key again yields the text
    // already held and nothing is rebuilt.
    m_Text->SetText("GREETING");
    EXPECT_FALSE(m_Text->HasFlags(GUI_FLAG_TEXT_DIRTY));
    m_Text->SetText("OTHER");
    EXPECT_EQ(m_Text->GetText(), "Other");
    // The table is a local of this test and the label outlives it, so the label must let go of it
    // before the table is destroyed.
    m_Text->SetMLT(nullptr);
}

TEST_F(GuiText, GlyphsBeyondASmallFontAreSkippedAndLoggedOnce) {
    DataTexture small;
    // Forty regions are glyphs 0 to 39, so "A" (16) exists and "a" (42) does not. A skipped glyph
    // also adds no width, which is why "A" starts at 0 and ends at 5.
    ASSERT_TRUE(font_texture(small, 40));
    m_Text->SetFont(&small);
    LogCapture log;
    Layout("Aa");
    ASSERT_EQ(Glyphs(), 1);  // "a" is glyph 42
    EXPECT_FLOAT_EQ(Right(0), static_cast<float>(font_glyph_width(16)));
    Layout("aAa");
    EXPECT_EQ(Glyphs(), 1);
    float w = 0.0f, h = 0.0f;
    m_Text->MeasureText("aAa", &w, &h, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(w, static_cast<float>(font_glyph_width(16)));
    // Two layouts and one measurement all met the missing region, yet the warning appears a single
    // time for this font.
    EXPECT_EQ(log.Count("GUIText: font TestFont.png has 40 regions"), 1);
    // Even an A-less font: empty lines then have no height, and nothing reads a missing region.
    DataTexture tiny;
    ASSERT_TRUE(font_texture(tiny, 10));
    m_Text->SetFont(&tiny);
    log.Clear();
    Layout("1\n\n2");
    EXPECT_EQ(Glyphs(), 2);
    EXPECT_FALSE(log.Contains("too large"));
}

TEST_F(GuiText, MeasureTextSumsWidthsAndTakesTheTallestInWholeUnits) {
    // Starting from -1 shows that the call writes its results: zeros left over from the start
    // could not be told from a measured zero.
    float w = -1.0f, h = -1.0f;
    m_Text->MeasureText("Hello\nworld", &w, &h, 0.5f, 1.5f);
    // 63 x 0.5 is 31.5 and comes out as 31, so the fraction is cut off, not rounded. The two
    // scales are independent: the height is 8 x 1.5.
    EXPECT_FLOAT_EQ(w, 31.0f);  // 63 x 0.5, the newline counting nothing
    EXPECT_FLOAT_EQ(h, 12.0f);
    m_Text->MeasureText("l", &w, &h, 0.3f, 0.3f);  // 2.1 and 2.4
    EXPECT_FLOAT_EQ(w, 2.0f);
    EXPECT_FLOAT_EQ(h, 2.0f);
    m_Text->MeasureText("", &w, &h, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(w, 0.0f);
    m_Text->SetFont(nullptr);
    m_Text->MeasureText("Hello", &w, &h, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(w, 0.0f);
    EXPECT_FLOAT_EQ(h, 0.0f);
}

TEST_F(GuiText, ArraysOnlyGrowAndTheDrawUsesTheTextColour) {
    Layout("Hello world");
    // The capacity is counted in vertices and stays at 66 when "Hi" needs just 12. Whatever draws
    // the text must therefore use the vertex count; going by the capacity would show leftovers of
    // the longer text.
    const int32_t capacity = m_Text->GetTextVecCount();
    EXPECT_EQ(capacity, 6 * 11);  // six vertices a byte; the space between the words is drawn
    Layout("Hi");
    EXPECT_EQ(m_Text->GetTextVecCount(), capacity);
    EXPECT_EQ(m_Text->GetTextVertCount(), 12);
    m_Text->SetColor(0, 1, 0, 0.5f);
    m_Text->SetMasterAlpha(0.5f);
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 1u);  // the view itself is transparent
    const DrawRecord& d = m_Engine->m_Draws[0];
    EXPECT_EQ(d.m_Primitive, 1);
    EXPECT_EQ(d.m_Count, 12);
    EXPECT_EQ(d.m_Texture, &m_Font);
    EXPECT_EQ(d.m_Blend, HX_BLEND_ALPHA);
    EXPECT_FLOAT_EQ(d.m_Color[1], 1.0f);
    // The text colour's alpha is multiplied by the master alpha: 0.5 x 0.5 = 0.25. An alpha of
    // zero, set further down, issues no draw at all.
    EXPECT_FLOAT_EQ(d.m_Color[3], 0.25f);
    EXPECT_FLOAT_EQ(d.Vertex(0, 0), 500.0f);
    m_Text->SetColor(0, 1, 0, 0);
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
}

TEST_F(GuiText, SetupScalesTheCharactersAndTakesNoTouches) {
    EXPECT_FALSE(m_Text->HasFlags(GUI_FLAG_CAN_COLLIDE));
    EXPECT_FLOAT_EQ(m_Text->GetAlpha(), 0.0f);
    // The text scale is set before spawning because a new label takes it over in its set-up.
    // SetCharSize is multiplied by it too, so 1.5 reads back as 3.
    m_Gui->SetTextScale(2.0f);
    GUIText* big = GUIText::FromObject(m_Gui->SpawnObject(GUITYPE_TEXT, 1));
    ASSERT_NE(big, nullptr);
    float w = 0.0f, h = 0.0f;
    big->GetCharSize(&w, &h);
    EXPECT_FLOAT_EQ(w, 2.0f);
    big->SetCharSize(1.5f, 1.5f);
    big->GetCharSize(&w, &h);
    EXPECT_FLOAT_EQ(h, 3.0f);
}

TEST_F(GuiText, XmlKeys) {
    // The test does not delete the font and the table after handing them to StoreData. The XML
    // names them without their extensions: "Font1" finds "Font1.png" and "HudText" finds
    // "HudText.txt".
    auto* font = new DataTexture();
    m_Engine->StoreData(font);
    ASSERT_TRUE(font_texture(*font));
    font->SetFileName("Font1.png");
    auto* table = new DataMLT();
    table->SetFileName("HudText.txt");
    m_Engine->StoreData(table);
    const std::string file = text_table({{"TITLE", "Park"}, {"OTHER", "Other"}});
    ASSERT_EQ(table->ParseText(file.c_str(), file.size()), 2);
    const std::string xml = R"(
<GUIObject GUIType="GUIText" layer="2">
  <ID>Title</ID><mlt>HudText</mlt><fontTexture>Font1</fontTexture><text>TITLE</text>
  <textColor>1,0,0,1</textColor><textCharSize>2,2</textCharSize><textJustify>Right,Top</textJustify>
  <textMaxSize canScaleWidth="false">200,40</textMaxSize><textAutoScale>true,0.5</textAutoScale>
</GUIObject>
<GUIObject GUIType="GUIText" layer="2">
  <ID>Bad</ID><mlt>NoSuchTable</mlt><text>Plain</text><textJustify>Middle,Up</textJustify>
</GUIObject>
<GUIObject GUIType="GUIText" layer="2"><ID>One</ID><textJustify>Left</textJustify></GUIObject>)";
    LogCapture log;
    ASSERT_EQ(m_Gui->SpawnFromXMLText(xml.c_str(), xml.size()), 3);
    GUIText* title = nullptr;
    GUIText* bad = nullptr;
    GUIText* one = nullptr;
    // The XML puts its labels on layer 2, away from the fixture's own label on layer 1, which
    // would otherwise end up in the last branch as "one". The highest slot is itself a valid
    // index, so the loop includes it.
    for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(2); ++slot)
        if (GUIText* t = GUIText::FromObject(m_Gui->GetObject(slot, 2))) {
            if (strcmp(t->GetId(), "Title") == 0)
                title = t;
            else if (strcmp(t->GetId(), "Bad") == 0)
                bad = t;
            else
                one = t;
        }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(title->GetText(), "Park");
    EXPECT_EQ(title->GetFont(), font);
    float color[4];
    title->GetColor(color);
    EXPECT_FLOAT_EQ(color[1], 0.0f);
    EXPECT_EQ(title->GetHorzJustify(), GUIText::JUSTIFY_RIGHT);
    EXPECT_EQ(title->GetVertJustify(), GUIText::JUSTIFY_TOP);
    EXPECT_FLOAT_EQ(title->GetMaxWidth(), 200.0f);
    EXPECT_FLOAT_EQ(title->GetMaxHeight(), 40.0f);
    // The fitted size appears after a frame. "Park" at size 2 is 50 x 16, well inside 200 x 40, so
    // one step comes off the 2 and the minimum of 0.5 plays no part.
    Frame();
    float w = 0.0f, h = 0.0f;
    title->GetCharSize(&w, &h);
    EXPECT_FLOAT_EQ(w, 2.0f - GUIText::AUTO_SCALE_STEP);

    // An unknown table name is logged and leaves the label without one, so its text is taken
    // literally and not as a key.
    EXPECT_EQ(bad->GetMLT(), nullptr);
    EXPECT_EQ(bad->GetText(), "Plain");
    EXPECT_EQ(bad->GetHorzJustify(), GUIText::JUSTIFY_CENTER);
    EXPECT_TRUE(log.Contains("Can't find MLT while loading GUI! NoSuchTable"));
    EXPECT_TRUE(log.Contains("Text horz Justify type not specified! Middle"));
    EXPECT_TRUE(log.Contains("Text vert justify type not specified! Up"));
    // A lone "Left" is not applied even horizontally: both justifications have to be given, or the
    // label stays centred.
    EXPECT_TRUE(log.Contains("Not enough text justify types!"));
    EXPECT_EQ(one->GetHorzJustify(), GUIText::JUSTIFY_CENTER);
}

// ---- Engine-layer text --------------------------------------------------------------------------

namespace {

class GuiEngineText : public GuiWidgetTest {
protected:
    void SetUp() override {
        GuiWidgetTest::SetUp();
        ASSERT_TRUE(font_texture(m_Font));
        m_Text = std::make_unique<GameObjectText>();
        m_Text->SetFont(&m_Font);
    }
    // This text is drawn directly, without the manager or a frame. The records are returned as a
    // copy, so clearing the engine's list for the next call does not disturb a result already
    // taken.
    std::vector<DrawRecord> Draw() {
        m_Engine->Clear();
        m_Text->Draw();
        return m_Engine->m_Draws;
    }

    // The text is declared after the font it points to, so it is destroyed first.
    DataTexture m_Font;
    std::unique_ptr<GameObjectText> m_Text;
};

}  // namespace

TEST_F(GuiEngineText, PensStartAtTheRoundedOffsetAndMoveByEachGlyph) {
    m_Text->SetText("A1#_");  // "#" has no glyph
    m_Text->SetPenOffset(2.6f);
    std::vector<DrawRecord> draws = Draw();
    ASSERT_EQ(draws.size(), 3u);
    const float widths[3] = {5.0f, 5.0f, 4.0f};  // glyphs 16, 1 and 195
    // The offset 2.6 is rounded to 3 and subtracted. The pens then stand at -3, 2 and 7, the
    // skipped "#" moving nothing, and the last glyph ends at 11. Vertically each glyph is centred
    // on zero.
    float x = -3.0f;
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawRecord& d = draws[i];
        EXPECT_FALSE(d.m_WithShader);
        EXPECT_EQ(d.m_Primitive, 0);
        EXPECT_EQ(d.m_Count, 4);
        EXPECT_EQ(d.m_Components, 3);
        EXPECT_EQ(d.m_Texture, &m_Font);
        EXPECT_TRUE(d.m_HasModel);
        EXPECT_FLOAT_EQ(d.Vertex(0, 0), x);
        EXPECT_FLOAT_EQ(d.Vertex(0, 1), -4.0f);
        EXPECT_FLOAT_EQ(d.Vertex(3, 0), x + widths[i]);
        EXPECT_FLOAT_EQ(d.Vertex(3, 1), 4.0f);
        x += widths[i];
    }
    EXPECT_EQ(draws[0].m_Blend, HX_BLEND_ALPHA);

    // Character scale, additive blending, half-texel inset.
    m_Text->SetCharScale(2.0f, 0.5f);
    m_Text->SetAdditive(true);
    m_Text->SetHalfTexelFix(true);
    m_Text->SetPenOffset(0.0f);
    draws = Draw();
    ASSERT_EQ(draws.size(), 3u);
    // The pen moves by the scaled width, 5 x 2 = 10, while the height 8 x 0.5 = 4 leaves 2 above
    // the centre. The half-texel inset moves the left texture coordinate inwards by half a texel
    // of the sheet.
    EXPECT_FLOAT_EQ(draws[1].Vertex(0, 0), 10.0f);
    EXPECT_FLOAT_EQ(draws[1].Vertex(3, 1), 2.0f);
    EXPECT_EQ(draws[0].m_Blend, HX_BLEND_ADDITIVE);
    float c[8];
    ASSERT_TRUE(m_Font.GetTexCoordsForReg(c, 16));
    EXPECT_FLOAT_EQ(draws[0].U(0), c[0] + 0.5f / FONT_SHEET_WIDTH);
}

TEST_F(GuiEngineText, NothingIsDrawnWithoutFontTextAlphaOrVisibility) {
    struct Case {
        const char* what;
        void (*apply)(GameObjectText*);
    };
    const Case cases[] = {
        {"no font", [](GameObjectText* t) { t->SetFont(nullptr); }},
        {"no text", [](GameObjectText* t) { t->SetText(nullptr); }},
        {"no alpha", [](GameObjectText* t) { t->SetAlpha(0.0f); }},
        {"hidden", [](GameObjectText* t) { t->SetVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same object runs through all cases, so everything a case may have switched off is
        // restored first, and the count of 2 proves it before the case is applied.
        m_Text->SetFont(&m_Font);
        m_Text->SetText("AB");
        m_Text->SetAlpha(1.0f);
        m_Text->SetVisible(true);
        ASSERT_EQ(Draw().size(), 2u);
        c.apply(m_Text.get());
        EXPECT_TRUE(Draw().empty());
    }
}

TEST_F(GuiEngineText, TheBufferIsBoundedAndTheByteTableHasItsHighBytes) {
    const std::string longText(400, 'x');
    m_Text->SetText(longText.c_str());
    // One byte of the buffer is kept for the terminating zero; the rest of a longer text is
    // dropped.
    EXPECT_EQ(strlen(m_Text->GetText()), GameObjectText::TEXT_CAPACITY - 1);
    struct Case {
        char byte;
        int32_t glyph;
    };
    // This table differs from the label's: "#" and "~" have glyphs 108 and 112 there but none
    // here, and a missing character gives -1 instead of glyph 38. Bytes such as '\x82' are
    // negative where char is signed, so the lookup has to go by their unsigned value.
    const Case cases[] = {{'@', 107},    {'_', 195},   {'\'', 71}, {'\x82', 77}, {'\xA9', 87},
                          {'\xC2', 106}, {'\xC3', -1}, {'#', -1},  {'~', -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameObjectText::GlyphForChar(c.byte), c.glyph) << static_cast<int>(c.byte);
}
