#pragma once
// The sprite file's fixed images beyond the land and the supports: the effect sprites as
// their own updates animate them, the built-in cable-lift car, the height-marker labels,
// the ride window's track previews and its window icons, the award pictures, the person
// window's tab pictures and the land painter's sale markers. Each list is taken from the
// code that draws the images (its painters, updates and tables), never copied by hand.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

enum ContentFixedKind : int {
    CONTENT_FIXED_PUFF,
    CONTENT_FIXED_PARTICLE,
    CONTENT_FIXED_CLOUD,
    CONTENT_FIXED_SPLASH,
    CONTENT_FIXED_FLARE,
    CONTENT_FIXED_BALLOON,
    CONTENT_FIXED_BALLOON_POPPED,
    CONTENT_FIXED_CABLE_LIFT,
    CONTENT_FIXED_HEIGHT_MARKER,
    CONTENT_FIXED_TRACK_PREVIEW,
    CONTENT_FIXED_WINDOW_ICON,
    CONTENT_FIXED_JET,
    CONTENT_FIXED_DUCK,
    CONTENT_FIXED_LITTER,
    CONTENT_FIXED_LAND_ICON,
    CONTENT_FIXED_ITEM_ICON,
    CONTENT_FIXED_CLASS_ICON,       // the ride window's first tab, by ride class
    CONTENT_FIXED_AWARD,            // the park window's awards, by award type
    CONTENT_FIXED_PREVIEW_OVERLAY,  // pictures a person-type preview lays over its base
    CONTENT_FIXED_SALE_MARKER,      // land (0) and construction rights (1) for sale
    CONTENT_FIXED_PERSON_TAB,       // the person window's tabs: preview kind, a face at 100 + face
    CONTENT_FIXED_KIND_COUNT,
};

// One fixed image and what it shows.
struct ContentFixedImage {
    uint32_t m_Index = 0;
    int m_Kind = 0;  // ContentFixedKind
    // Particle shape, cable-lift group, marker set, preview half, icon run, jet kind and
    // quarter, duck direction, litter type, land icon (surface styles, then edges at 100), item type,
    // ride class, award type, overlay's place in its preview, sale kind, person tab.
    int m_Part = 0;
    int m_Frame = 0;   // its place in its run (a marker's value, a car's image in its group)
    int m_Frames = 0;  // the run's length
    // An effect sprite's extents as its creator sets them: the picture stays inside.
    int m_Above = 0, m_HalfWidth = 0, m_Below = 0;
};

// Every fixed image the code draws, by index (each once).
std::vector<ContentFixedImage> content_fixed_images();

// Draws them into `writer` (never over an image already drawn), appending their indices to
// `named`. False, naming the image, when one cannot be stored.
bool content_add_fixed_images(SpriteDataWriter& writer, std::vector<uint32_t>* named, std::string* error);

// The census: every image the land, support and arrow painters (`recorded`) and the fixed
// lists name that is empty in `writer`.
std::vector<uint32_t> content_census_empty(const SpriteDataWriter& writer, const ContentRecorder& recorded);
