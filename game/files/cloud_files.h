#pragma once
// The exchange of the records index with the cloud copy. The cloud service's thread
// hands received files to cloud_receive_file, which copies each into one of 32 slot
// files ("incloud%02x.bin" in the documents folder) and sets the slot's bit; the main
// thread polls the bits once per frame, unwraps each slot's blob and merges it into the
// records, and uploads the records a while after they changed.
//
// A blob is untrusted: its lengths are bounded by its size before anything is written,
// and a blob that does not verify is deleted and merges nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int CLOUD_SLOT_COUNT = 32;
constexpr uint32_t CLOUD_BLOB_HEAD_BYTES = 64;
// Larger received files are dropped (far above any records index).
constexpr uint32_t CLOUD_BLOB_MAX_BYTES = 16u << 20;
constexpr int CLOUD_UPLOAD_DELAY_FRAMES = 180;
constexpr int CLOUD_RETRY_FRAMES = 60;
constexpr char CLOUD_TEMP_RECORDS_NAME[] = "__temprec__.bin";

enum CloudUploadState : int {
    CLOUD_UPLOAD_IDLE = 0,
    CLOUD_UPLOAD_RUNNING = 1,
    CLOUD_UPLOAD_FINISHED = 2,
    CLOUD_UPLOAD_FAILED = 3,
};

// Cloud service thread: copies the file at the absolute path into a free slot.
void cloud_receive_file(const char* path);
// Once per frame (main thread): handles the flagged slots, then runs the upload countdown.
void cloud_poll_incoming();
// Unwraps one slot file and merges its records; false when it could not.
bool cloud_handle_incoming_file(const char* name);
// Wraps "records.idx" and hands it to the cloud service: what the service answered.
bool cloud_upload_records();
void cloud_upload_done(bool success);

// No slots, no upload, no countdown (start-up).
void cloud_reset();
void cloud_set_upload_countdown(int frames);
int cloud_upload_countdown();
int cloud_upload_state();
// The slots holding a received file (bits 0 to 31).
uint64_t cloud_slot_mask();
// Records merged during the current poll.
void cloud_add_merged(int count);

// The slot file name of slot n ("incloud%02x.bin").
void cloud_slot_name(char out[16], int slot);
// A blob wrapped around a file's bytes (checksummed and scrambled), and the way back:
// false when it does not verify or its lengths do not fit it.
std::vector<uint8_t> cloud_blob_wrap(const char* name, const uint8_t* file, size_t length, uint64_t time);
bool cloud_blob_unwrap(std::vector<uint8_t>& blob, size_t* file_offset, size_t* file_length);
void cloud_scramble(uint8_t* bytes, size_t length);
void cloud_unscramble(uint8_t* bytes, size_t length);
uint32_t cloud_checksum(const uint8_t* bytes, size_t length);

// The clock of upload times (seconds since 1970); null puts the system clock back.
using CloudClock = int64_t (*)();
void cloud_set_clock(CloudClock clock);
