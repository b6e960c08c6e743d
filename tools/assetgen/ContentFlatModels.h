#pragma once
// The flat rides drawn as themselves: a model per ride type, posed by what a frame of its
// object stands for in its painters' layout (the structure at a step of its motion, seen
// along one of its axes, or the riders of one seat pair at a place of the cycle). The
// sprite point of a frame is the ride's anchor, 16 units from the centre tile's corner on
// both axes off the ride's centre.
#include <cstdint>
#include <vector>

#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"

// Whether ride type `ride_type` has a model of its own (the others keep the generic part).
bool content_flat_model_has(int ride_type);

// What frame `frame` of the type's object shows, as the painters lay the pictures out: a
// riders' picture or the structure, and the place in the cycle it stands for (0 to
// `m_Cycle` - 1). False for a frame the layout does not hold.
struct ContentFlatFrame {
    bool m_Riders = false;
    int m_Step = 0;       // the structure's or the seat pair's place in the cycle
    int m_Cycle = 1;      // places in one cycle
    int m_View = 0;       // the axis or direction the frame is seen along
    int m_Pair = 0;       // a riders' picture: which pair of its frame (the ship's rows and sides)
    bool m_Shown = true;  // false for a place the painters reach but play never shows
};
bool content_flat_model_frame(int ride_type, uint32_t frame, ContentFlatFrame* out);
// How many frames the type's layout spans (every one it holds a painter must reach); 0
// without a model.
uint32_t content_flat_model_frames(int ride_type);

// The room a frame's model takes: from the ride's centre, half its size along a and b, and
// its heights over the sprite point.
struct ContentFlatExtent {
    float m_A = 0, m_B = 0, m_Bottom = 0, m_Top = 0;
};
bool content_flat_model_extent(int ride_type, uint32_t frame, ContentFlatExtent* out);
// The screen rectangle round an extent, from the sprite point (a canvas for its picture).
void content_flat_model_canvas(const ContentFlatExtent& e, int* left, int* top, int* width, int* height);

// The frames the painters show together at sample `k` of `samples` through the type's
// cycle, seen in direction `view`: the structure first, then its riders' pictures, each with
// the screen shift the painters give its place (for the gallery). False without a model.
struct ContentFlatPose {
    uint32_t m_Frame = 0;
    int m_DX = 0, m_DY = 0;
};
bool content_flat_model_pose_frames(int ride_type, int k, int samples, int view, std::vector<ContentFlatPose>* frames);

// Draws frame `frame` with the sprite point at (`use`'s anchor, height 0) of the canvas.
// False when the type has no model or the frame is not one its layout holds.
bool content_flat_model_draw(int ride_type, uint32_t frame, const ContentUse& use, ContentCanvas& canvas);

// Draws the roof over the seats of a riders' frame `frame` (the big wheel's gondola roofs,
// the merry-go-round's canopy),
// placed as content_flat_model_draw places the frame: nothing of the riders may show inside it,
// as the painters lay the riders' picture over the structure's. False for a frame with none.
bool content_flat_model_draw_cover(int ride_type, uint32_t frame, const ContentUse& use, ContentCanvas& canvas);

// The frames some flat rides' painters take from the sprite data file rather than the ride's
// object (ContentFlatStructures.cpp): whether ride type `ride_type` draws image `index` so,
// the room it takes, and drawing it with the sprite point at `use`'s anchor.
bool content_flat_structure_has(int ride_type, uint32_t index);
void content_flat_structure_extent(int ride_type, uint32_t index, ContentFlatExtent* out);
bool content_flat_structure_draw(int ride_type, uint32_t index, const ContentUse& use, ContentCanvas& canvas);
