#pragma once
// The photo library on this machine: a folder of PNG pictures, by default "Pictures" in the
// player's documents folder. A picture comes as RGBA rows bottom row first, the way the
// platform's library takes them; the rows are turned so that the file is upright. Each picture
// gets a name of its own from the local time, "screenshot_YYYYMMDD_HHMMSS.png", then
// " (2)" to " (99)" for more in the same second: a picture never replaces another, and when
// every name of that second is taken the save fails. Files are written atomically
// (platform/host/AtomicFile.h). Main thread only.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace host {

class HostPhotoLibrary {
public:
    static constexpr int MAX_NAME_NUMBER = 99;
    using Clock = time_t (*)();

    // The library in `folder`; an empty one is the player's "<documents>/Pictures", found again
    // at each save.
    explicit HostPhotoLibrary(std::string folder = {});
    virtual ~HostPhotoLibrary() = default;
    HostPhotoLibrary(const HostPhotoLibrary&) = delete;
    HostPhotoLibrary& operator=(const HostPhotoLibrary&) = delete;

    // Writes a width x height picture (`length` bytes, rows bottom row first) under a new name,
    // making the folder when missing: true with the file's path in `savedPath` (when given);
    // false with the reason in `error` (when given), and no file replaced.
    virtual bool Save(const uint8_t* pixels, size_t length, int width, int height, std::string* savedPath,
                      std::string* error);

    // The folder the next picture goes to.
    std::string Folder() const;
    // The clock the names come from; null for the system's.
    void SetClock(Clock clock) { m_Clock = clock; }

    // The first name of the second not taken in the folder (by any entry, a link too), or empty
    // when all MAX_NAME_NUMBER are.
    static std::string FreeName(const std::string& folder, time_t when);

    // The library the engine saves to: the one installed, else the player's own.
    static HostPhotoLibrary& Shared();
    // Puts a library in the player's one's place (a test's); null takes it back.
    static void Install(HostPhotoLibrary* library);

private:
    std::string m_Folder;
    Clock m_Clock = nullptr;
};

}  // namespace host
