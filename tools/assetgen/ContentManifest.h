#pragma once
// The object manifest: the object files the content build wrote into the resource folder.

#include <string>
#include <vector>

// Removes from `folder` the object files an earlier manifest lists and `written` no longer
// holds, so that an object renamed or dropped from the build does not linger for the game's
// object scan (and the tests) to find. Only plain ".pob" names are acted on: a line naming
// anything else, or another folder, is left alone. Returns how many files were removed.
int content_remove_stale_objects(const std::string& folder, const std::string& old_manifest,
                                 const std::vector<std::string>& written);
