#pragma once
// Shared widget geometry (bounds of a point list, the rectangle test, the builders of
// nine-part frames, their 3 x 3 texture coordinates and the half-texel inset) and the value
// readers every widget class uses when it loads from XML.
//
// Points are (x, y) float pairs stored one after another; y grows upwards.
//
// Each reader reads the text of the first child element of the given name; it returns false,
// with its output reset, when the element or its text is missing (or the value is refused).
// XML is untrusted: values are bounded before they become integers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Mth.h"

class DataTexture;
class TiXmlElement;

class GUIXML {
public:
    // Nine parts of six (x, y) vertices each: two triangles per part.
    static constexpr int NINE_SLICE_FLOATS = 9 * 12;

    // Min and max over `count` points. With reset they start from +-3.4e37, else the given
    // values are grown (how a widget's bounds take in its children's). Either output may be
    // null; a null point list does nothing.
    static void ComputeBounds(const float* points, int count, MthVector2* min, MthVector2* max, bool reset);
    // Edges are inside.
    static bool PointInRect(const MthVector2& point, const MthVector2& min, const MthVector2& max);
    // The parts of a frame of width x height with corners of cornerWidth x cornerHeight, the
    // frame's point (centreX, centreY) at the origin; bottom row first, left to right. A
    // hidden part (flags may be null: none) gets zeros. A frame smaller than two corners has
    // negative inner sizes and its inner parts turn inside out.
    static void BuildNineSliceQuads(float (&out)[NINE_SLICE_FLOATS], const bool* hidden, float width, float height,
                                    float cornerWidth, float cornerHeight, float centreX, float centreY);
    // Texture coordinates of the region cut into 3 x 3 cells, in the vertex order of the
    // nine parts; all zero without a texture or for a region it lacks.
    static void BuildThreeByThreeUVs(const DataTexture* texture, float (&out)[NINE_SLICE_FLOATS], int region);
    // Insets four corner pairs (quad vertex order) by half a texel; an image without a size
    // insets nothing.
    static void ApplyHalfTexelFix(const DataTexture* texture, float uv[8]);

    // A quad (corners 0 and 2 on the left, 1 and 3 on the right) cut at fraction f of its width:
    // the right corners move to f of the way from the left ones.
    static void CutQuad(float (&quad)[8], float f);
    // Texture coordinates of the region cut the same way, inset by half a texel when asked,
    // plus the offset. False, with `out` unchanged, for no texture or a region it lacks.
    static bool CutRegionUVs(const DataTexture* texture, int32_t region, float f, bool halfTexelFix,
                             const float offset[2], float (&out)[8]);

    // ---- XML value readers ----------------------------------------------------------------------
    // The text of the first child element named `name`; null when either is missing.
    static const char* ElementText(const TiXmlElement* element, const char* name);
    // Copied into the caller's buffer, cut to capacity - 1 bytes.
    static bool ReadString(const TiXmlElement* element, const char* name, char* buffer, size_t capacity);
    static bool ReadStdString(const TiXmlElement* element, const char* name, std::string* out);
    // Decimal conversion, trailing text ignored.
    static bool ReadFloat(const TiXmlElement* element, const char* name, float* out);
    // Integer conversion, clamped to the int range.
    static bool ReadInt(const TiXmlElement* element, const char* name, int32_t* out);
    // 1 only for the exact text "true".
    static bool ReadBool(const TiXmlElement* element, const char* name, uint8_t* out);
    // Two or more comma-separated layout expressions (fewer: "Not enough values for
    // vector2!"); needs the engine's widget manager.
    static bool ReadVector2(const TiXmlElement* element, const char* name, MthVector2* out);
    // Four or more comma-separated numbers r, g, b, a (fewer: "Not enough values for color!").
    static bool ReadColor(const TiXmlElement* element, const char* name, float (&out)[4]);

    // ---- Conversions -----------------------------------------------------------------------------
    // Decimal conversion of the text's start; 0 for none (or a null text).
    static float ToFloat(const char* text);
    // Integer conversion of the text's start, clamped to the int range; 0 for none.
    static int32_t ToInt(const char* text);
    // Truncated toward zero and clamped to -limit..limit (limit not negative); NaN gives 0.
    static int32_t TruncateToInt(float value, int32_t limit = INT32_MAX);
    // The attribute is "true", or missing when `missingIsTrue`.
    static bool AttributeIsTrue(const TiXmlElement* element, const char* name, bool missingIsTrue);
};
