#pragma once
// The pictograms of the windows' tabs and buttons that the sprite file carries: each part
// (the run of images one tab or button animates through) a picture of its own, lit from the
// upper left and ringed by a dark edge so it reads on any backing.
#include "tools/assetgen/ContentImages.h"

// The parts the icon recorder names (ContentEffects: record_icons): 0 the default image,
// 1 + tab the ride window's tabs, 20 + kind the ride selector's categories, 40 + kind the
// finance window's tabs, 50 + kind the editor's invention categories, 60 + kind the park
// window's tabs, 70 the weather.
ContentPicture content_window_icon(int part, int frame, int frames);

// A land tool button: a tile of surface style `style`'s ground, or (edge 0-3) a block
// showing that edge style's cliff.
ContentPicture content_land_icon(int style, int edge);
