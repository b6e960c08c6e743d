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

// Sheets of every ride object's cars for people to look at, one PNG per object in `folder`
// (car_sheet_<identifier>.png): a row per car entry and colour scheme (the first preset, a
// dark and a light main colour), the car empty, then with its riders at the four headings of a straight
// piece, the four diagonals, banked and on a slope where it has those pictures, at zoom 0 drawn
// twice size and beside them at zoom 1 as the zoomed-out view draws them, four times size; a
// flat ride's moving parts in its four views at zoom 0 and zoom 1 (there once and twice
// size). Colours are the palette's remapped ones, as the game shows them. False with the
// reason.
bool content_write_car_sheets(const std::vector<ContentObject>& objects, const std::string& folder, std::string* error);
