#pragma once
// A small persistent key-value store standing in for the phone's user defaults.
//
// Values are binary-safe. The store lives in one file, read whole at first use; every change
// is written at once, atomically (platform/host/AtomicFile.h), so a failed write never damages the
// previous good file. A damaged file gives the values before the damage; it is kept aside
// ("userdefaults.bin.old", ...) with one line on standard error, never overwritten, and so
// is a foreign or oversized one.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace host {

class UserDefaults {
public:
    // `path` is the store's file; its folder is created on the first write.
    explicit UserDefaults(std::string path);

    // The process-wide store in the player folder ("userdefaults.bin").
    static UserDefaults& Shared();

    bool Set(const std::string& key, const void* bytes, size_t length);
    // False when the key is missing.
    bool Get(const std::string& key, std::string& value);
    bool Remove(const std::string& key);
    const std::string& GetPath() const { return m_Path; }

    static constexpr size_t MAX_KEY = 1024;
    static constexpr size_t MAX_VALUE = 16u << 20;
    // A larger store is not read (checked before reading).
    static constexpr size_t MAX_FILE = 4 * MAX_VALUE;

    // The values of a store file's bytes, up to the first damage; `damagedAt` is 0 for a
    // whole store, else where the damage starts (1 and no values for a file that is not a
    // store at all).
    static std::map<std::string, std::string> ParseStore(const uint8_t* bytes, size_t length, size_t* damagedAt);

private:
    static constexpr long long MAX_FILE_AS_LL = static_cast<long long>(MAX_FILE);
    void LoadLocked();
    void KeepAsideLocked(const std::string& what);
    bool SaveLocked();

    std::mutex m_Mutex;
    std::string m_Path;
    std::map<std::string, std::string> m_Values;
    bool m_Loaded = false;
};

// A random (version 4) UUID in its usual text form.
std::string make_uuid();

}  // namespace host
