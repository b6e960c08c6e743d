#pragma once
// The drawings of the HUD's art by kind and shape: frames, bars, backings, bar segments, rings,
// fills, icons and pictures. Everything the HUD tints (all but pictures) is white or grey
// with alpha; pictures carry their own colours.
#include <string>

#include "tools/assetgen/ContentUiRaster.h"

enum UiKind {
    UI_KIND_FRAME9,   // nine-slice frame; parameter: corner radius (pixels)
    UI_KIND_BAR3,     // three-part bar; parameter: left and right part widths (pixels)
    UI_KIND_ICON,     // a shape a player recognises, in a square
    UI_KIND_BACKING,  // what an icon button draws behind its icon
    UI_KIND_SEGMENT,  // a loading or circular bar's start, middle or end
    UI_KIND_RING,     // parameter: thickness (pixels)
    UI_KIND_FILL,     // a plain or soft white area
    UI_KIND_PICTURE,  // a coloured picture
    UI_KIND_BLANK,    // nothing
    UI_KIND_COUNT,
};

// The census names of the kinds; false for an unknown name.
bool ui_kind_from_name(const std::string& name, UiKind* kind);
const char* ui_kind_name(UiKind kind);

// Draws text in a picture (the logo); supplied by the font code.
class UiTextPainter {
public:
    virtual ~UiTextPainter() = default;
    // Paints `text` with its left end at x and its baseline at y, `size` pixels per em.
    virtual void Text(UiCanvas& canvas, const char* text, float x, float baseline, float size,
                      const UiColour& colour) const = 0;
    // The advance of `text` at `size`.
    virtual float Width(const char* text, float size) const = 0;
};

// True when the kind has a drawing of that name.
bool ui_shape_known(UiKind kind, const std::string& shape);
// True for a shape drawn at twice the pixels (its name ends in "@2x").
bool ui_shape_doubled(const std::string& shape);

// Draws one region into the cell (x, y, width, height) of the canvas. `a` and `b` are the
// row's parameters (0 when it has none). The text painter may be null (pictures without text
// are drawn, the logo's letters are left out).
void ui_draw(UiCanvas& canvas, int x, int y, int width, int height, UiKind kind, const std::string& shape, float a,
             float b, const UiTextPainter* text);
