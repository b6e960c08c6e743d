#pragma once
// The game's claim on the player folder at start-up: the folder lock (one game per player
// folder), then the temporaries that interrupted writes of earlier runs left in the folders
// the game writes are removed.

#include <string>

class HXFolderLock;

namespace host {

// The folders below the player folder that the game writes to and cleans at start-up (the
// player folder itself first). The cloud container is not among them: other machines may
// be writing there.
const char* const* player_written_folders();

// Takes `lock` on `folder` and removes the stale temporaries (older than `started`,
// seconds since 1970) of the folders above. False with the lock's reason when another
// game holds the folder; nothing is removed then.
bool player_folder_claim(const std::string& folder, double started, HXFolderLock& lock, std::string& reason);

// Now, in seconds since 1970: what `started` is taken from at the top of main.
double wall_clock_now();

}  // namespace host
