#pragma once
// Zoomed-out images: each drawn image of the sprite data file gets half-, quarter- and
// eighth-size versions in ids no painter names, linked by the zoom offset, so views zoomed
// out draw reduced pictures instead of subsampling full-size ones.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/object_file/ObjectFileWriter.h"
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
    // Ride art (track, stations, entrances): reductions as the slots left allow, in rank
    // order (lower first), and the rest drawn for the blitter's sampling.
    bool m_RideArt = false;
    int m_Rank = 0;
    int m_RideType = -1;  // the ride type that first drew it, for the build's messages
    // For the sampling, pixels are added only within this many pixels of the picture's own
    // (one at least, so no stray dot stands beside a small picture); -1: none added to the
    // full-size picture (the station's parts, whose twins beside an entrance or not must look
    // alike at full size), only to a reduction of its own.
    int m_Hug = 0;
};

// Gives the transparent pixels of `picture` (level `level` of an image whose sprite point
// lies at screen phase (phase_x, phase_y) modulo 8 at full size) that a blitter zoomed out
// by `reduced.m_Level - level` more halvings samples the colour of the reduction
// `reduced` over them, so the sampled picture shows every opaque pixel of the reduction;
// the picture grows where a sampled pixel lies outside it, up to the widest image: samples
// past that are counted in `dropped`. Returns the pixels it set.
int content_zoom_fill_samples(ContentPicture& picture, int level, int phase_x, int phase_y,
                              const ContentZoomSource& reduced, int* dropped = nullptr);

// Clears the pixels of `picture` that lie more than `hug` pixels (on either axis) from every
// opaque pixel of `own` (the same image before pixels were added, placed by its offsets): a
// sampled pixel with none of the picture beside it would show at full size as a stray dot.
// Returns the pixels it cleared.
int content_zoom_drop_strays(ContentPicture& picture, const ContentPicture& own, int hug);

// Crops `picture` to its opaque pixels, but for its left edge, which moves only by whole
// steps of eight so the zoomed-out blitter samples the same columns.
void content_zoom_crop(ContentPicture& picture);

// The image at half size: 2 x 2 blocks of screen pixels, each opaque when two of its four
// pixels are or its bottom-left one is (the pixel the blitter samples, so pieces that tile
// the screen still do, chained or not), coloured the nearest colour of the most common ramp
// to the mean colour of the full-size pixels under the block (the water cycles take their
// most common index): a quarter or eighth size is the box filter of the full image, not of
// a rounded half, so speckles even out instead of staying as dots. The result's phases are
// those of the halved sprite point.
ContentZoomSource content_zoom_reduce(const ContentZoomSource& image);

// A stored run-length image read back as a source (its phases left to the caller); false
// for an image of another kind or data that does not hold together.
bool content_zoom_source_of(const SpriteDataWriter& writer, uint32_t index, ContentZoomSource* out);

// The ids zoom chains may use: those no painter or table names (0-1531, 4789-4946, 5146-5234,
// 5632-5803 and what the person table leaves of 6444-14256) less every id in `named`.
std::vector<uint32_t> content_zoom_free_slots(const std::vector<uint32_t>& named);

// What the chains took, one line per class of image, for the build to print.
struct ContentZoomReport {
    std::vector<std::string> m_Lines;
    uint32_t m_Chained = 0;  // images that got at least a half-size version
    uint32_t m_Stored = 0;   // reduced images stored (equal ones once)
    // Ride art: images by the sizes of their own they got, and the pixels drawn for the
    // sampling of the rest.
    uint32_t m_RideArt = 0;
    uint32_t m_RideArtLevels[4] = {};  // [n]: images whose chain is n long
    uint32_t m_SamplePixels = 0;
    uint32_t m_SampledImages = 0;
};

// Gives `sources` (already stored in `writer`) their chains, in priority order: ground sets
// of every style, edge faces, the grid ground sets, water, tunnels, overlays, park fences,
// then by opaque area. A reduction is stored in the highest free slot below its image;
// equal reductions are stored once. False, naming the image, when a slot would break the
// rules (used twice, named elsewhere, not below its image).
bool content_add_zoom_chains(SpriteDataWriter& writer, const std::vector<ContentZoomSource>& sources,
                             const std::vector<uint32_t>& named, ContentZoomReport* report, std::string* error);

// Gives the drawn images of a scenery object (small and large scenery but lettered signs,
// walls, path additions, footpaths, banners) half-, quarter- and eighth-size versions in its
// zoom table (ObjectFileWriter::SetZoomImages), each image as deep as the screen phases of all
// its recorded uses agree and each level covers 0.6-1.4 times its share of the full size's
// pixels (past that the level above is sampled); the images keep their pixels and gain
// the link. Returns the reductions stored.
uint32_t content_add_object_zoom_images(struct ContentObject& object);

// Ride art at 1 / 2^`level` size (1-3), straight from the full-size picture `p` whose sprite
// point lies at screen phase (phase_x, phase_y) modulo 8: each block of the screen's grid that
// any of the picture covers, thinned of the blocks under a quarter covered where that parts
// no piece and ends no thin line (an edge's fringe goes, a spoke finer than a block stays a
// line), coloured as content_zoom_reduce colours its deeper levels (remap colours stay remap
// colours). The offsets are those of the reduced sprite point.
ContentPicture content_zoom_reduce_ride(const ContentPicture& p, int phase_x, int phase_y, int level);

// Gives a ride object's images (not its previews) half-, quarter- and eighth-size versions in
// its zoom table, as content_add_object_zoom_images does for scenery. `on_zoom_grid`: its
// images are cars, drawn with the sprite point on the zoomed-out grid (any phase is theirs) and
// never at zoom 3: they get halves; otherwise each recorded image is reduced at the screen
// phase of its uses, as deep as they agree. Equal pictures share one chain. Returns the
// reductions stored.
uint32_t content_add_ride_object_zoom_images(struct ContentObject& object, bool on_zoom_grid);

// The picture an object's image `index` is drawn from at zoom `zoom` (0-3), the zoom table laid
// out under the object's images as the loader lays it: the reduction its half-size links reach,
// and in `step` the subsampling the blitter applies to it (1 when the chain reaches the zoom).
// False for an image outside the table or one that does not decode.
bool content_object_zoomed_picture(const ObjectFileWriter& writer, uint32_t index, int zoom, ContentPicture* out,
                                   int* step);
