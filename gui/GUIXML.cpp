/*
 * Builds vertex and texture-coordinate arrays for GUI quads and reads typed values from the child
 * elements of a TinyXML element. The geometry half works on plain float arrays, so positions and
 * UVs match only because both sides keep the same part and corner order. The value readers fetch
 * their text through ElementText, after first resetting a non-null output to empty or zero, so a
 * false return still leaves a defined value. Nothing is kept between calls; ReadVector2 alone
 * depends on outside state, because it evaluates its parts through the engine's GUI manager.
 */
#include "gui/GUIXML.h"

#include <tinyxml.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"

namespace {

// Near the top of the float range, so the first ordinary coordinate replaces both the low and the
// high start value.
constexpr float BOUNDS_START = 3.4e37f;

// Six vertices of the part centred at (x, y): (lo lo, hi lo, lo hi) and (hi hi, lo hi, hi lo).
void write_part(float* out, float x, float y, float w, float h) {
    const float lx = x - w * 0.5f, hx = x + w * 0.5f;
    const float ly = y - h * 0.5f, hy = y + h * 0.5f;
    const float v[12] = {lx, ly, hx, ly, lx, hy, hx, hy, lx, hy, hx, ly};
    memcpy(out, v, sizeof v);
}

}  // namespace

// Points are x,y pairs. Without reset the incoming min and max are extended, which lets several
// point sets add up to one box. With reset and a count of 0 the result is inverted (min 3.4e37,
// max -3.4e37), so PointInRect finds nothing inside it. Null points leave both outputs untouched.
void GUIXML::ComputeBounds(const float* points, int count, MthVector2* min, MthVector2* max, bool reset) {
    if (points == nullptr)
        return;
    MthVector2 lo{BOUNDS_START, BOUNDS_START}, hi{-BOUNDS_START, -BOUNDS_START};
    if (!reset) {
        if (min != nullptr)
            lo = *min;
        if (max != nullptr)
            hi = *max;
    }
    for (int i = 0; i < count; ++i) {
        const float x = points[i * 2], y = points[i * 2 + 1];
        if (x < lo.x)
            lo.x = x;
        if (y < lo.y)
            lo.y = y;
        if (x > hi.x)
            hi.x = x;
        if (y > hi.y)
            hi.y = y;
    }
    if (min != nullptr)
        *min = lo;
    if (max != nullptr)
        *max = hi;
}

bool GUIXML::PointInRect(const MthVector2& point, const MthVector2& min, const MthVector2& max) {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

// Parts run row by row from the lowest y, twelve floats each, relative to the given centre. With
// width 100, corner width 20 and centreX 50 the inner width is 60 and the column centres are -40,
// 0 and 40, so the columns span -50 to -30, -30 to 30 and 30 to 50.
void GUIXML::BuildNineSliceQuads(float (&out)[NINE_SLICE_FLOATS], const bool* hidden, float width, float height,
                                 float cornerWidth, float cornerHeight, float centreX, float centreY) {
    const float cw = cornerWidth, ch = cornerHeight;
    const float iw = width - 2.0f * cw, ih = height - 2.0f * ch;
    const float xs[3] = {cw * 0.5f - centreX, (cw - centreX) + iw * 0.5f, cw * 0.5f + iw + (cw - centreX)};
    const float ys[3] = {ch * 0.5f - centreY, (ch - centreY) + ih * 0.5f, ch * 0.5f + ih + (ch - centreY)};
    const float ws[3] = {cw, iw, cw};
    const float hs[3] = {ch, ih, ch};
    for (int part = 0; part < 9; ++part) {
        float* p = &out[part * 12];
        // A hidden part keeps its slot as zero-area triangles, so the offsets of the other parts
        // and the vertex count stay fixed.
        if (hidden != nullptr && hidden[part]) {
            memset(p, 0, 12 * sizeof(float));
            continue;
        }
        const int column = part % 3, row = part / 3;
        write_part(p, xs[column], ys[row], ws[column], hs[row]);
    }
}

// Uses the same part order and vertex order as BuildNineSliceQuads, so the two arrays can be
// paired index by index. Only the region's first and last corners are read, which takes the region
// as an upright rectangle in the texture. A null texture gives all zeros.
void GUIXML::BuildThreeByThreeUVs(const DataTexture* texture, float (&out)[NINE_SLICE_FLOATS], int region) {
    float c[8] = {};
    if (texture != nullptr)
        texture->GetTexCoordsForReg(c, region);
    const float ua = c[0], va = c[1], ub = c[6], vb = c[7];
    // 0.333 rather than a third: the last row and column stop just short of the far edge.
    const float su = 0.333f * (ub - ua), sv = 0.333f * (vb - va);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float left = ua + su * static_cast<float>(column), right = left + su;
            const float bottom = va + sv * static_cast<float>(row), top = bottom + sv;
            const float uv[12] = {left, bottom, right, bottom, left, top, right, top, left, top, right, bottom};
            memcpy(&out[(row * 3 + column) * 12], uv, sizeof uv);
        }
    }
}

void GUIXML::ApplyHalfTexelFix(const DataTexture* texture, float uv[8]) {
    if (texture == nullptr || uv == nullptr)
        return;
    // Half a texel in texture-coordinate units: an image width of 100 with a texture width of 0.5
    // gives 0.0025. A zero image size gives no inset instead of a division by zero.
    const float hx =
        texture->GetImageWidth() > 0.0f ? 0.5f / texture->GetImageWidth() * texture->GetTextureWidth() : 0.0f;
    const float hy =
        texture->GetImageHeight() > 0.0f ? 0.5f / texture->GetImageHeight() * texture->GetTextureHeight() : 0.0f;
    const float inset[8] = {hx, -hy, -hx, -hy, hx, hy, -hx, hy};
    for (int i = 0; i < 8; ++i)
        uv[i] += inset[i];
}

// Keeps the left share f of the quad by pulling in corners 1 and 3. With x from 10 to 50 and f
// 0.25 the right edge lands on 20. The y values stay, which suits level lower and upper edges.
void GUIXML::CutQuad(float (&quad)[8], float f) {
    quad[2] = quad[0] + (quad[2] - quad[0]) * f;
    quad[6] = quad[4] + (quad[6] - quad[4]) * f;
}

// The texture-side partner of CutQuad: the same f on both keeps the image unstretched while part
// of it is shown. On false, out is left unwritten.
bool GUIXML::CutRegionUVs(const DataTexture* texture, int32_t region, float f, bool halfTexelFix, const float offset[2],
                          float (&out)[8]) {
    if (texture == nullptr || region < 0 || region >= texture->GetRegionCount())
        return false;
    float c[8];
    if (!texture->GetTexCoordsForReg(c, region))
        return false;
    float hx = 0.0f, hy = 0.0f;
    if (halfTexelFix) {
        if (texture->GetImageWidth() > 0.0f)
            hx = 0.5f / texture->GetImageWidth() * texture->GetTextureWidth();
        if (texture->GetImageHeight() > 0.0f)
            hy = 0.5f / texture->GetImageHeight() * texture->GetTextureHeight();
    }
    // The inset is applied after the cut, so the cut edge gets it too: u from 0 to 0.5 with f 0.5
    // and hx 0.01 becomes 0.01 to 0.24.
    const float uv[8] = {c[0] + hx, c[1] - hy, c[0] + (c[2] - c[0]) * f - hx, c[3] - hy,
                         c[4] + hx, c[5] + hy, c[4] + (c[6] - c[4]) * f - hx, c[7] + hy};
    // Even indices are u and take offset[0], odd ones are v and take offset[1].
    for (int i = 0; i < 8; ++i)
        out[i] = uv[i] + offset[i & 1];
    return true;
}

// ---- XML value readers ------------------------------------------------------------------------

const char* GUIXML::ElementText(const TiXmlElement* element, const char* name) {
    if (element == nullptr || name == nullptr)
        return nullptr;
    const TiXmlElement* child = element->FirstChildElement(name);
    return child != nullptr ? child->GetText() : nullptr;
}

// Text that is too long is cut and still counts as success: capacity 8 turns "background" into
// "backgro".
bool GUIXML::ReadString(const TiXmlElement* element, const char* name, char* buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0)
        return false;
    buffer[0] = '\0';
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    const size_t length = strnlen(text, capacity - 1);
    memcpy(buffer, text, length);
    buffer[length] = '\0';
    return true;
}

bool GUIXML::ReadStdString(const TiXmlElement* element, const char* name, std::string* out) {
    if (out == nullptr)
        return false;
    out->clear();
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    *out = text;
    return true;
}

// True means the element had text, not that the text was a number: "abc" gives 0 and true.
bool GUIXML::ReadFloat(const TiXmlElement* element, const char* name, float* out) {
    if (out == nullptr)
        return false;
    *out = 0.0f;
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    *out = ToFloat(text);
    return true;
}

bool GUIXML::ReadInt(const TiXmlElement* element, const char* name, int32_t* out) {
    if (out == nullptr)
        return false;
    *out = 0;
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    *out = ToInt(text);
    return true;
}

// Only the exact text "true" sets 1. "True" or "1" stores 0 yet returns true, since the return
// value reports presence.
bool GUIXML::ReadBool(const TiXmlElement* element, const char* name, uint8_t* out) {
    if (out == nullptr)
        return false;
    *out = 0;
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    *out = strcmp(text, "true") == 0 ? 1 : 0;
    return true;
}

// Each part goes through the manager's Evaluate, so layout expressions work here, and without an
// engine or manager the read fails. Parts after the second are ignored.
bool GUIXML::ReadVector2(const TiXmlElement* element, const char* name, MthVector2* out) {
    if (out == nullptr)
        return false;
    *out = MthVector2{};
    const char* text = ElementText(element, name);
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* manager = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (text == nullptr || manager == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.size() < 2) {
        engine_log("Not enough values for vector2!");
        return false;
    }
    out->x = manager->Evaluate(parts[0].c_str());
    out->y = manager->Evaluate(parts[1].c_str());
    return true;
}

// Components are plain numbers, not expressions, and are not clamped. With fewer than four parts
// the colour stays all zero.
bool GUIXML::ReadColor(const TiXmlElement* element, const char* name, float (&out)[4]) {
    for (float& c : out)
        c = 0.0f;
    const char* text = ElementText(element, name);
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    if (parts.size() < 4) {
        engine_log("Not enough values for color!");
        return false;
    }
    for (int i = 0; i < 4; ++i)
        out[i] = ToFloat(parts[static_cast<size_t>(i)].c_str());
    return true;
}

// ---- Conversions --------------------------------------------------------------------------------

float GUIXML::ToFloat(const char* text) {
    if (text == nullptr)
        return 0.0f;
    return strtof(text, nullptr);
}

// Clamps to plus or minus INT32_MAX, so INT32_MIN is never returned and the result can always be
// negated. strtol itself saturates, which keeps the clamp right whatever the width of long.
int32_t GUIXML::ToInt(const char* text) {
    if (text == nullptr)
        return 0;
    const long value = strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < -INT32_MAX)
        return -INT32_MAX;
    return static_cast<int32_t>(value);
}

// Drops the fraction towards zero and clamps to plus or minus limit, which must not be negative:
// with limit 10, -2.7 gives -2 and 12.5 gives 10. Comparing in double matters because a float
// cannot hold INT32_MAX exactly.
int32_t GUIXML::TruncateToInt(float value, int32_t limit) {
    const double v = value;
    // Only NaN differs from itself. It would pass both range tests below and reach the cast, which
    // is undefined for it.
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(limit))
        return limit;
    if (v <= -static_cast<double>(limit))
        return -limit;
    return static_cast<int32_t>(v);
}

// missingIsTrue decides only when the element or attribute is absent; a present attribute with any
// text but "true" is false.
bool GUIXML::AttributeIsTrue(const TiXmlElement* element, const char* name, bool missingIsTrue) {
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    if (value == nullptr)
        return missingIsTrue;
    return strcmp(value, "true") == 0;
}
