/*
 * Keeps named values in memory and writes the whole store to one file after a change. Set, Get and
 * Remove take the mutex and then call LoadLocked, which reads the file on first use; the Locked
 * methods rely on that mutex being held. The file is the magic followed by records of key length,
 * key, value length and value, written by SaveLocked and read back by ParseStore.
 */
#include "platform/host/UserDefaults.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "engine/EngineLog.h"
#include "platform/host/AtomicFile.h"
#include "platform/host/RegularFile.h"
#include "platform/host/ResourceRoot.h"

namespace host {

namespace {

const char MAGIC[8] = {'P', 'W', 'U', 'D', 'E', 'F', '1', '\n'};

// Lowest byte first on every machine, so 300 is stored as 2C 01 00 00.
void put_u32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Needs pos <= in.size(), or the subtraction wraps. When fewer than 4 bytes are left, pos and v
// stay as they were.
bool get_u32(const std::vector<uint8_t>& in, size_t& pos, uint32_t& v) {
    if (in.size() - pos < 4)
        return false;
    v = static_cast<uint32_t>(in[pos]) | static_cast<uint32_t>(in[pos + 1]) << 8 |
        static_cast<uint32_t>(in[pos + 2]) << 16 | static_cast<uint32_t>(in[pos + 3]) << 24;
    pos += 4;
    return true;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string make_uuid() {
    std::random_device rd;
    uint8_t b[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = rd();
        memcpy(b + i, &r, 4);
    }
    // Marks the UUID as version 4 (random) with the standard variant: the third group starts with
    // 4 and the fourth with 8, 9, A or B.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    // 32 digits, 4 dashes and the closing zero.
    char text[37];
    snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
             b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

UserDefaults::UserDefaults(std::string path) : m_Path(std::move(path)) {}

UserDefaults& UserDefaults::Shared() {
    // Built on the first call, so the player folder is looked up once and a later change of the
    // environment does not move the store.
    static UserDefaults shared(player_data_folder() + "/userdefaults.bin");
    return shared;
}

void UserDefaults::LoadLocked() {
    if (m_Loaded)
        return;
    // Set before the read, so a file that cannot be loaded is reported once and not tried again at
    // each call.
    m_Loaded = true;
    m_Values.clear();
    std::vector<uint8_t> data;
    std::string reason;
    long long size = 0;
    if (!read_regular_capped(m_Path, MAX_FILE, data, reason, &size)) {
        // A size still at -1 means the file was never opened; together with the ENOENT text it is
        // simply missing, as on a first run, and no warning is due.
        if (size < 0 && reason == std::strerror(ENOENT))
            return;  // no store yet
        if (size <= MAX_FILE_AS_LL)
            engine_warn("UserDefaults: %s cannot be read: %s", m_Path.c_str(), reason.c_str());
        else
            KeepAsideLocked("is larger than " + std::to_string(MAX_FILE) + " bytes and was not read");
        return;
    }
    size_t damagedAt = 0;
    m_Values = ParseStore(data.data(), data.size(), &damagedAt);
    if (damagedAt == 0)
        return;
    // The values before the damage are kept; the file is kept aside, so the next write
    // does not put what is left of it out of reach.
    if (damagedAt < sizeof MAGIC)
        KeepAsideLocked("is not a defaults file");
    else
        KeepAsideLocked("is damaged at byte " + std::to_string(damagedAt) + "; the " + std::to_string(m_Values.size()) +
                        " values before it are kept");
}

void UserDefaults::KeepAsideLocked(const std::string& what) {
    std::string kept, error;
    if (atomic_file_keep_aside(m_Path, &kept, &error))
        engine_warn("UserDefaults: %s %s; the file is kept as %s", m_Path.c_str(), what.c_str(), kept.c_str());
    else
        engine_warn("UserDefaults: %s %s; it could not be kept aside (%s)", m_Path.c_str(), what.c_str(),
                    error.c_str());
}

// `damagedAt` is 0 for a whole store, 1 for a wrong magic, else the offset where the broken record
// starts, at least 8 because the magic comes first. A record with key "ab" and value "xyz" takes 4
// + 2 + 4 + 3 = 13 bytes, from 8 to 21: a file cut at 20 reports 8 and yields no values, while
// damage in the next record reports 21 and keeps this one.
std::map<std::string, std::string> UserDefaults::ParseStore(const uint8_t* bytes, size_t length, size_t* damagedAt) {
    std::map<std::string, std::string> values;
    *damagedAt = 0;
    if (bytes == nullptr || length < sizeof MAGIC || memcmp(bytes, MAGIC, sizeof MAGIC) != 0) {
        *damagedAt = 1;  // no defaults file at all
        return values;
    }
    const std::vector<uint8_t> data(bytes, bytes + length);
    size_t pos = sizeof MAGIC;
    while (pos < data.size()) {
        const size_t record = pos;
        uint32_t keyLength = 0, valueLength = 0;
        // The length is compared with the bytes left instead of being added to pos, so a huge
        // damaged value cannot wrap past the check.
        if (!get_u32(data, pos, keyLength) || keyLength > MAX_KEY || data.size() - pos < keyLength) {
            *damagedAt = record;
            return values;
        }
        std::string key(reinterpret_cast<const char*>(data.data() + pos), keyLength);
        pos += keyLength;
        if (!get_u32(data, pos, valueLength) || valueLength > MAX_VALUE || data.size() - pos < valueLength) {
            *damagedAt = record;
            return values;
        }
        // Should a key occur twice, the later value wins.
        values[key].assign(reinterpret_cast<const char*>(data.data() + pos), valueLength);
        pos += valueLength;
    }
    return values;
}

bool UserDefaults::SaveLocked() {
    std::string out(MAGIC, sizeof MAGIC);
    for (const auto& [key, value] : m_Values) {
        put_u32(out, static_cast<uint32_t>(key.size()));
        out += key;
        put_u32(out, static_cast<uint32_t>(value.size()));
        out += value;
    }
    // A path without a slash has no folder to make. The result is not checked here: a folder that
    // is still missing makes the write below fail.
    std::string folder = folder_of(m_Path);
    if (!folder.empty())
        make_folders(folder);
    std::string error;
    if (!write_file_atomic(m_Path, out.data(), out.size(), &error)) {
        engine_warn("UserDefaults: cannot write %s: %s", m_Path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool UserDefaults::Set(const std::string& key, const void* bytes, size_t length) {
    // The same length limits as in ParseStore, so a record accepted here is not taken for damage
    // when it is read back.
    if (key.empty() || key.size() > MAX_KEY || length > MAX_VALUE || (bytes == nullptr && length > 0))
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    std::string& slot = m_Values[key];
    // An empty value is stored as such and differs from a missing key; bytes may be null then and
    // is not touched.
    if (length > 0)
        slot.assign(static_cast<const char*>(bytes), length);
    else
        slot.clear();
    // When the save fails, the new value stays in memory and Get still returns it.
    return SaveLocked();
}

bool UserDefaults::Get(const std::string& key, std::string& value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return false;
    value = it->second;
    return true;
}

bool UserDefaults::Remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    // Removing an absent key counts as success and leaves the file unwritten.
    if (m_Values.erase(key) == 0)
        return true;
    return SaveLocked();
}

}  // namespace host
