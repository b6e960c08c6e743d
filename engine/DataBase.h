#pragma once
// The base of every loaded resource: kind, file variant, load state, raw bytes, name.
//
// The load state is the hand-over word between the texture loader thread and the frame
// thread: each side writes the resource's other fields first and then the state (release);
// the other side reads the state (acquire) before touching those fields.

#include <atomic>
#include <cstddef>
#include <cstdint>

enum DataKind : uint32_t {
    DATA_KIND_BASE = 0,
    DATA_KIND_TEXTURE = 1,
    DATA_KIND_SOUND = 2,
    DATA_KIND_ANIMSET = 3,
    DATA_KIND_OBJECT_ANIMSET = 4,
    DATA_KIND_MLT = 5,
};

enum DataLoadState : uint32_t {
    DATA_STATE_IDLE = 0,
    DATA_STATE_QUEUED = 1,
    DATA_STATE_READING = 2,
    DATA_STATE_READ = 3,
    DATA_STATE_TEXTURE_CREATED = 4,
    DATA_STATE_DESCRIPTION_READING = 5,
    DATA_STATE_DESCRIPTION_READ = 6,
    DATA_STATE_READ_FAILED = 7,
    DATA_STATE_FAILED = 8,  // terminal
    DATA_STATE_READY = 9,   // terminal
};

class DataBase {
public:
    static constexpr size_t FILE_NAME_CAPACITY = 256;

    DataBase() = default;
    virtual ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    uint32_t GetKind() const { return m_Kind; }
    uint32_t GetVariant() const { return m_Variant; }
    void SetVariant(uint32_t variant) { m_Variant = variant; }

    uint32_t GetLoadState() const { return m_LoadState.load(std::memory_order_acquire); }
    void SetLoadState(uint32_t state) { m_LoadState.store(state, std::memory_order_release); }
    // True in the two terminal states, where nobody else works on the resource.
    bool IsLoadFinished() const {
        uint32_t s = GetLoadState();
        return s == DATA_STATE_FAILED || s == DATA_STATE_READY;
    }

    // Copies the name (up to 255 characters); a longer name is refused with a log line and
    // the old name stays. A null name is refused silently.
    bool SetFileName(const char* name);
    const char* GetFileName() const { return m_FileName; }

    // Raw file bytes (malloc'd) waiting for the frame thread; owned by the resource.
    void* GetRawData() const { return m_RawData; }
    size_t GetRawDataSize() const { return m_RawDataSize; }
    // Takes ownership of a malloc'd block, freeing any block held before.
    void SetRawData(void* data, size_t size);
    void FreeRawData();

    uint8_t IsReleasePending() const { return m_ReleasePending; }
    void SetReleasePending(uint8_t pending) { m_ReleasePending = pending; }

protected:
    uint32_t m_Kind = DATA_KIND_BASE;
    uint32_t m_Variant = 0;
    std::atomic<uint32_t> m_LoadState{DATA_STATE_IDLE};
    void* m_RawData = nullptr;
    size_t m_RawDataSize = 0;
    char m_FileName[FILE_NAME_CAPACITY] = {};
    uint8_t m_ReleasePending = 0;
};
