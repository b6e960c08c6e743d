#pragma once
// Zoomed-out images: each drawn image of the sprite data file gets half-, quarter- and
// eighth-size versions in ids no painter names, linked by the zoom offset, so views zoomed
// out draw reduced pictures instead of subsampling full-size ones.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

// A drawn run-length image and the screen position of its sprite point modulo 8, which
// fixes the 2 x 2 grid the reduction samples on.
struct ContentZoomSource {
    uint32_t m_Index = 0;
    ContentPicture m_Picture;
    int m_PhaseX = 0, m_PhaseY = 0;
    int m_Levels = 3;  // how far down its chain may go
    // A reduction's: how many halvings from the full-size image, and that image (it must
    // outlive the chain), whose pixels colour every level.
    int m_Level = 0;
    const ContentZoomSource* m_Full = nullptr;
};

// The image at half size: 2 x 2 blocks of screen pixels, each opaque when two of its four
// pixels are or its bottom-left one is (the pixel the blitter samples, so pieces that tile
// the screen still do, chained or not), coloured the nearest colour of the most common ramp
// to the mean colour of the full-size pixels under the block (the water cycles take their
// most common index): a quarter or eighth size is the box filter of the full image, not of
// a rounded half, so speckles even out instead of staying as dots. The result's phases are
// those of the halved sprite point.
ContentZoomSource content_zoom_reduce(const ContentZoomSource& image);

// The ids zoom chains may use: those no painter or table names (0-1531, 4789-4946, 5146-5234,
// 5632-5803 and what the person table leaves of 6444-14256) less every id in `named`.
std::vector<uint32_t> content_zoom_free_slots(const std::vector<uint32_t>& named);

// What the chains took, one line per class of image, for the build to print.
struct ContentZoomReport {
    std::vector<std::string> m_Lines;
    uint32_t m_Chained = 0;  // images that got at least a half-size version
    uint32_t m_Stored = 0;   // reduced images stored (equal ones once)
};

// Gives `sources` (already stored in `writer`) their chains, in priority order: ground sets
// of every style, edge faces, the grid ground sets, water, tunnels, overlays, park fences,
// then by opaque area. A reduction is stored in the highest free slot below its image;
// equal reductions are stored once. False, naming the image, when a slot would break the
// rules (used twice, named elsewhere, not below its image).
bool content_add_zoom_chains(SpriteDataWriter& writer, const std::vector<ContentZoomSource>& sources,
                             const std::vector<uint32_t>& named, ContentZoomReport* report, std::string* error);
