#pragma once
// One game per player folder: an advisory lock on "<folder>/parkwright.lock", held for the
// process's life. The file holds the holder's process id, so that a second game can say
// which one has the folder. The lock goes with the process, however it ends (kill -9
// included), so a crash never leaves the folder locked.

#include <string>

class HXFolderLock {
public:
    static constexpr const char* FILE_NAME = "parkwright.lock";

    HXFolderLock() = default;
    ~HXFolderLock();
    HXFolderLock(const HXFolderLock&) = delete;
    HXFolderLock& operator=(const HXFolderLock&) = delete;

    // Takes the lock of `folder` (made when missing). False with a one-line reason when
    // another process holds it ("... is in use by another game (process 123)") or the lock
    // file cannot be made; `holder` is then the holder's process id (0 when unknown).
    bool Acquire(const std::string& folder, std::string& reason, long* holder = nullptr);
    // Gives the lock back (also done by the destructor).
    void Release();
    bool IsHeld() const { return m_Fd >= 0; }

private:
    int m_Fd = -1;
};
