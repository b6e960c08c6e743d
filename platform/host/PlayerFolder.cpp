/*
 * Claims the player folder for this process and clears out what interrupted writes left there. The
 * lock comes first: without it nothing is cleaned, since the temporaries could belong to a game
 * that is still running.
 */
#include "platform/host/PlayerFolder.h"

#include <ctime>

#include "platform/host/AtomicFile.h"
#include "platform/host/FolderLock.h"

namespace host {

namespace {

// Names are relative to the player folder, and the empty one stands for that folder itself. The
// walk in player_folder_claim stops at the null entry, so it must stay last.
const char* const WRITTEN_FOLDERS[] = {
    "", "extended", "photos", "external", "Documents", "Documents/Pictures", "GameCentre", "Outbox", nullptr,
};

}  // namespace

const char* const* player_written_folders() { return WRITTEN_FOLDERS; }

bool player_folder_claim(const std::string& folder, double started, HXFolderLock& lock, std::string& reason) {
    if (!lock.Acquire(folder, reason))
        return false;
    for (const char* const* part = WRITTEN_FOLDERS; *part != nullptr; ++part)
        atomic_file_clean_stale((*part)[0] == '\0' ? folder : folder + "/" + *part, started);
    return true;
}

double wall_clock_now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace host
