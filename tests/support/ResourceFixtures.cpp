/*
 * Builds region files, text tables and animation sets in memory as strings, and holds a table of
 * broken inputs, each paired with the log text expected for it. The builders work by plain
 * concatenation: small helpers format a point, a frame's dictionary or a fraction, and the public
 * functions wrap the pieces in a root element. Nothing is escaped or validated, so a caller's text
 * reaches the output byte for byte. The malformed table is the only lasting state.
 */
#include "tests/support/ResourceFixtures.h"

#include <cstdio>

namespace {

// The brace form a property list uses for points and sizes, without spaces: point(3, 4) gives
// {3,4}.
std::string point(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

// Two points are nested into one rectangle string: a frame at 10,20 of size 30 by 40 gives
// {{10,20},{30,40}}, the outer braces coming from the literals here and the inner ones from
// point(). `aliases` changes the key names only; values and their order stay the same.
std::string frame_dict(const SheetFrame& f, bool aliases) {
    std::string out = "<dict>";
    out += std::string("<key>") + (aliases ? "textureRect" : "frame") + "</key><string>{" + point(f.m_X, f.m_Y) + "," +
           point(f.m_Width, f.m_Height) + "}</string>";
    out += std::string("<key>") + (aliases ? "spriteOffset" : "offset") + "</key><string>" +
           point(f.m_OffsetX, f.m_OffsetY) + "</string>";
    // SheetFrame has no rotation field, so each frame is declared upright and its width and height
    // are taken as they stand on the sheet.
    out += "<key>rotated</key><false/>";
    out += std::string("<key>") + (aliases ? "spriteSize" : "sourceSize") + "</key><string>" +
           point(f.m_SourceWidth, f.m_SourceHeight) + "</string>";
    out += "</dict>";
    return out;
}

// Nine significant digits are enough to get a float back exactly from its text, and %g drops
// trailing zeros: 0.5 stays 0.5 and 1/3 becomes 0.333333333. Such a text is far shorter than the
// buffer, so it is never cut.
std::string fraction(double value) {
    char text[64];
    snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

}  // namespace

// The number in a frame's key comes from m_Index and not from its place in the vector: frames with
// indices 5 and 2 give frame_5.png and then frame_2.png. Gaps, duplicates and odd orders are
// written as given.
std::string region_plist(const std::vector<SheetFrame>& frames, int sheetWidth, int sheetHeight, bool sizeKey,
                         bool aliases, const std::string& prefix) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    out += "<key>frames</key><dict>";
    for (const SheetFrame& f : frames)
        out += "<key>" + prefix + std::to_string(f.m_Index) + ".png</key>" + frame_dict(f, aliases);
    out += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>";
    // Without the size key the metadata still holds its format entry; sheetWidth and sheetHeight
    // are then unused.
    if (sizeKey)
        out += "<key>size</key><string>" + point(sheetWidth, sheetHeight) + "</string>";
    out += "</dict></dict></plist>\n";
    return out;
}

// Regions are numbered by position, and m_Index, the offsets and the source size are ignored, so
// the result describes the same regions as region_plist only for untrimmed frames listed in index
// order from 0. The sheet sizes are divisors and must not be zero.
std::string region_info(const std::vector<SheetFrame>& frames, int sheetWidth, int sheetHeight, int count) {
    // A negative count takes the real number of frames. Zero or a wrong positive count is kept, so
    // a test can announce more or fewer regions than follow.
    if (count < 0)
        count = static_cast<int>(frames.size());
    std::string out = "<regionInfo count=\"" + std::to_string(count) + "\">\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const SheetFrame& f = frames[i];
        // The cast has to come before the division, since dividing the ints would drop the
        // fraction. With x 16 and width 32 on a sheet 64 wide, left is 0.25 and right is 0.75.
        double left = static_cast<double>(f.m_X) / sheetWidth;
        double right = static_cast<double>(f.m_X + f.m_Width) / sheetWidth;
        // V grows downwards just as m_Y does, so nearV is the upper edge and farV the lower one.
        double nearV = static_cast<double>(f.m_Y) / sheetHeight;
        double farV = static_cast<double>(f.m_Y + f.m_Height) / sheetHeight;
        // Left edge (far, near), then right edge (far, near).
        double p[8] = {left, farV, left, nearV, right, farV, right, nearV};
        // This count is the number of coordinates, four corners of two values each, and has
        // nothing to do with `count`.
        out += "  <region idx=\"" + std::to_string(i) + "\" count=\"8\">";
        for (double v : p)
            out += "<coord value=\"" + fraction(v) + "\"/>";
        out += "</region>\n";
    }
    out += "</regionInfo>\n";
    return out;
}

// The last entry gets its line end too, and an empty list gives an empty string. A key holding a |
// or a text holding a line end would blur where the parts split.
std::string text_table(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& lineEnd) {
    std::string out;
    for (const auto& e : entries)
        out += e.first + "|" + e.second + lineEnd;
    return out;
}

// Each string is copied in whole and no element is added round it, so the caller passes complete
// elements with their own brackets. An empty list gives a root without children.
std::string anim_set(const std::vector<std::string>& definitions) {
    std::string out = "<?xml version=\"1.0\"?>\n<DataAnimSet>\n";
    for (const std::string& d : definitions)
        out += "  " + d + "\n";
    out += "</DataAnimSet>\n";
    return out;
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Some expected texts are only fragments of a message, such as the ones about an index above
// 1023, so look for them inside the log instead of comparing whole lines.
const std::vector<MalformedFixture>& malformed_fixtures() {
    // An entry with zero bytes needs an explicit length, as region-garbage has: built from the
    // bare literal, the string would end at the first zero. A literal is split after a hex escape
    // when the next character is itself a hex digit, as in anim-utf8-cut, or the escape would
    // swallow it. In anim-extreme-frames the expected line names Anim 1; the span of Anim 0,
    // 2147483647 minus -2147483648, is 4294967295 and does not fit a 32-bit int.
    static const std::vector<MalformedFixture> table = {
        // Region files
        {"region-no-root", MalformedKind::RegionFile, "<?xml version=\"1.0\"?><!-- only a comment -->",
         "XML error: no root found"},
        {"region-count-zero", MalformedKind::RegionFile, "<regionInfo count=\"0\"><region/></regionInfo>",
         "XML error: Region count is zero"},
        {"region-count-missing", MalformedKind::RegionFile, "<regionInfo><region/></regionInfo>",
         "XML error: Region count is zero"},
        {"region-count-negative", MalformedKind::RegionFile, "<regionInfo count=\"-5\"><region/></regionInfo>",
         "XML error: Region count is zero"},
        {"region-count-huge", MalformedKind::RegionFile, "<regionInfo count=\"2000000000\"><region/></regionInfo>",
         "XML error: Region count 2000000000 is too large"},
        {"region-count-text", MalformedKind::RegionFile, "<regionInfo count=\"many\"/>",
         "XML error: Region count is zero"},
        {"region-unclosed", MalformedKind::RegionFile, "<regionInfo count=\"2\"><region>", ""},
        {"region-garbage", MalformedKind::RegionFile, std::string("\x89PNG\r\n\x1a\n\0\0\0", 12), ""},
        {"plist-only-zero", MalformedKind::RegionFile,
         "<plist><dict><key>frames</key><dict><key>b_0</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
         "</dict></dict><key>metadata</key><dict><key>size</key><string>{64,64}</string></dict></dict></plist>",
         "XML error: Region count is zero: b_0"},
        {"plist-index-huge", MalformedKind::RegionFile,
         "<plist><dict><key>frames</key><dict><key>x_99999999</key><dict><key>frame</key>"
         "<string>{{0,0},{4,4}}</string></dict></dict><key>metadata</key><dict><key>size</key>"
         "<string>{64,64}</string></dict></dict></plist>",
         "has an index above 1023"},
        {"plist-index-overflow", MalformedKind::RegionFile,
         "<plist><dict><key>frames</key><dict><key>x_999999999999999999999999</key><dict/></dict></dict></plist>",
         "has an index above 1023"},
        {"plist-no-dict", MalformedKind::RegionFile, "<plist><array/></plist>", "XML error: Region count is zero: "},
        {"plist-long-key", MalformedKind::RegionFile,
         "<plist><dict><key>" + std::string(5000, 'k') + "</key><dict/><key>frames</key><dict><key>" +
             std::string(3000, 'n') + "_2</key><dict><key>frame</key><string>{{" + std::string(4000, '9') +
             ",1},{2,3}}</string></dict></dict></dict></plist>",
         "XML error: Region count is zero: nnnn"},
        // A multi-byte sequence cut by the end of the text.
        {"region-utf8-cut", MalformedKind::RegionFile,
         "<plist><dict><key>frames</key><dict><key>a_1.png\xda\xda\xda<?x\x93\x93s</key><dict><keyy>a_1.\xda\xda#\xda",
         ""},
        // Sprite animation sets
        {"anim-no-root", MalformedKind::AnimSet, "<Other><HXAnimDefinition/></Other>",
         "DataAnimSet: missing DataAnimSet from XML file"},
        {"anim-empty", MalformedKind::AnimSet, "<DataAnimSet></DataAnimSet>",
         "DataAnimSet: no HXAnimDefinition found in XML file"},
        {"anim-no-start", MalformedKind::AnimSet, "<DataAnimSet><HXAnimDefinition EndRegion=\"3\"/></DataAnimSet>",
         "DataAnimSet: Anim 0 is missing critical data StartRegion"},
        {"anim-no-end", MalformedKind::AnimSet, "<DataAnimSet><HXAnimDefinition StartRegion=\"3\"/></DataAnimSet>",
         "DataAnimSet: Anim 0 is missing critical data EndRegion"},
        {"anim-bad-frames", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"7\" EndRegion=\"4\" TotalDuration=\"2\"/></DataAnimSet>",
         "DataAnimSet: Anim 0 has a TotalDuration, but a bad frame count"},
        {"anim-extreme-frames", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"-2147483648\" EndRegion=\"2147483647\" "
         "TotalDuration=\"1e308\"/><HXAnimDefinition StartRegion=\"2147483647\" EndRegion=\"-2147483648\" "
         "TotalDuration=\"1\"/></DataAnimSet>",
         "DataAnimSet: Anim 1 has a TotalDuration, but a bad frame count"},
        {"anim-bad-playback", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"0\" EndRegion=\"1\" PlaybackType=\"Sideways\"/></DataAnimSet>",
         "DataAnimSet: Anim 0 has invalid PlaybackType"},
        {"anim-long-name", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"0\" EndRegion=\"1\" Name=\"" + std::string(4000, 'n') +
             "\"/></DataAnimSet>",
         "DataAnimSet: Anim 0 has a name which is too long"},
        {"anim-event-no-type", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"0\" EndRegion=\"1\"><HXAnimEventDefinition "
         "TriggerRegion=\"1\"/></HXAnimDefinition></DataAnimSet>",
         "DataAnimSet: Anim 0 is missing an event Type for event 0"},
        {"anim-event-no-trigger", MalformedKind::AnimSet,
         "<DataAnimSet><HXAnimDefinition StartRegion=\"0\" EndRegion=\"1\"><HXAnimEventDefinition "
         "Type=\"1\"/></HXAnimDefinition></DataAnimSet>",
         "DataAnimSet: Anim 0 is missing an event TriggerRegion for event 0"},
        {"anim-unclosed", MalformedKind::AnimSet, "<DataAnimSet><HXAnimDefinition StartRegion=\"0\"", ""},
        {"anim-utf8-cut", MalformedKind::AnimSet,
         "<?xml a=\"1\"><HXAnimEventDefinition Type=\"1\"/><HXAFimDefinition ime=\"1\" t=\"E\xd2\xd2\xd2<?\xd2 "
         "E=\xff\x01"
         "egi\xff\xd2\xd2\xd2\xd2\xd2",
         ""},
        // Object animation sets
        {"object-anim-utf8-cut", MalformedKind::ObjectAnimSet, "<DataObjectAnimSet>&\xf4",
         "DataObjectAnimSet: Cant't load file!"},
        {"object-anim-unclosed", MalformedKind::ObjectAnimSet, "<DataObjectAnimSet>\n<HXObjectAnim name=\"a\">\n",
         "DataObjectAnimSet: Cant't load file!"},
        {"object-anim-not-first", MalformedKind::ObjectAnimSet, "<Other/>",
         "DataObjectAnimSet: Not a object anim file!"},
        {"object-anim-bad-layer", MalformedKind::ObjectAnimSet,
         "<DataObjectAnimSet><HXObjectAnim name=\"a\"><layer index=\"-7\"><state tweenTime=\"1\"/></layer>"
         "<layer index=\"9\"/></HXObjectAnim></DataObjectAnimSet>",
         "HXObjectAnim: Can't set to layer 9 !"},
        {"object-anim-long-name", MalformedKind::ObjectAnimSet,
         "<DataObjectAnimSet><HXObjectAnim name=\"" + std::string(64, 'x') +
             "\"><layer><state><position>1,2</position></state></layer></HXObjectAnim></DataObjectAnimSet>",
         "DataObjectAnimSet: animation name is too long"},
    };
    return table;
}
