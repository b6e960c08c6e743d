#pragma once
// Support art: the metal support pieces (columns of each type's own form in pieces 1-16
// units long and rings, their feet on every slope, the crossbeams) and the wooden supports
// (trestle bents along either axis and at the corners, their feet, the hung and standing
// special pieces), each drawn as itself so stacked pieces join at every height step.
#include <cstdint>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"

// Whether `index` is one of the supports' images (3156-3892 but the fonts).
bool content_is_support_image(uint32_t index);
// Draws it for its recorded use (the canvas's origin is the use's sprite point); false
// when the id is none of them.
bool content_draw_support_image(uint32_t index, const ContentUse& use, ContentCanvas& canvas);
// How far a support picture reaches past its recorded box (feet follow the slope down).
ContentMargin content_support_margin(uint32_t index);

// What an id is among the supports.
enum ContentSupportPart : uint8_t {
    CONTENT_SUPPORT_NONE,
    CONTENT_SUPPORT_COLUMN,      // a metal column piece
    CONTENT_SUPPORT_RING,        // a column's ring piece
    CONTENT_SUPPORT_FOOT,        // a metal foot
    CONTENT_SUPPORT_CROSSBEAM,   // a metal crossbeam
    CONTENT_SUPPORT_BENT,        // a wooden piece (full or half)
    CONTENT_SUPPORT_SILL,        // a wooden flat foot
    CONTENT_SUPPORT_SLOPE_FOOT,  // a wooden foot on a slope
    CONTENT_SUPPORT_SPECIAL,     // a wooden special piece
};
struct ContentSupportInfo {
    uint8_t m_Part = CONTENT_SUPPORT_NONE;
    uint8_t m_Form = 0;  // metal: the column form; wooden: the type
    int m_Length = 0;    // column pieces: units; slope feet: the slope offset; specials: the record
};
ContentSupportInfo content_support_info(uint32_t index);
