#pragma once
// The folder the game's own resources are read from, and the player's data folder.
//
// Resource names come from code and from data files (XML, text tables), so a name is
// resolved only when it stays inside the root: no absolute names, no ".." components.

#include <string>

namespace host {

// Sets the resource root (a folder). An empty string restores the default: the
// "resources" folder next to the executable, else the build's resource folder.
void resource_root_set(const std::string& folder);
const std::string& resource_root();

// True when `name` is a relative path without "." or ".." components and without
// empty components; such a name can be joined below a root safely.
bool resource_name_is_safe(const std::string& name);

// Joins a safe name below the root into `out`; false (out cleared) for an unsafe name.
bool resource_path(const std::string& name, std::string& out);

// The player's folder: $XDG_DATA_HOME/parkwright, else $HOME/.local/share/parkwright, else
// a folder of the user's own below $TMPDIR or /tmp: "parkwright-<uid>" (made 0700, used
// only when it is a real folder of this user, closed to others), or when that is taken a
// new "parkwright-<uid>-XXXXXX" for the rest of the run; the choice is told on stderr once.
// A variable that is not an absolute path is ignored. Only the temporary one is made here.
std::string player_data_folder();

// Creates a folder and its parents (mode 0755); true when it exists afterwards.
bool make_folders(const std::string& folder);

}  // namespace host
