#pragma once
// A contact sheet of the ride objects for people to look at: a row per ride object, its
// identifier and name, its preview, then its cars (four headings level and four on a slope,
// riders aboard) or its first pictures (flat rides, stalls), in the object's first colour
// preset. Written into the build tree beside the objects; nothing reads it.
#include <string>
#include <vector>

#include "tools/assetgen/ContentObjects.h"

// Writes the sheet of every ride object in `objects` as a PNG; false with the reason.
bool content_write_ride_gallery(const std::vector<ContentObject>& objects, const std::string& path, std::string* error);

// Writes the ride selector's picture of every ride object in `objects` as a PNG: each in the
// colours the selector shows it in (no remap), at its own size and beside it at half size,
// labelled with its identifier; false with the reason.
bool content_write_ride_preview_sheet(const std::vector<ContentObject>& objects, const std::string& path,
                                      std::string* error);
