/*
 * Carries received record files from the cloud service's thread to the main thread through
 * numbered slot files, and sends the local records the other way as one checksummed, scrambled
 * blob. A receiver claims a slot, copies the file and then sets the slot's received bit;
 * cloud_poll_incoming sees the bit, has the blob unwrapped and merged, deletes the slot file and
 * frees the slot. The same poll drives uploads: a countdown runs out, the blob is handed over, and
 * the outcome left by cloud_upload_done is turned back into idle by a later poll.
 */
#include "game/files/cloud_files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_random.h"
#include "game/core/game_utils.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/files/file_scheme.h"
#include "game/files/filer.h"
#include "game/files/records.h"

namespace {

// Bits 0 to 31: slots holding a received file; bits 32 to 63: slots claimed by a receiver
// (set before its copy, so a slot is never taken twice). Changed only by atomic OR and AND.
std::atomic<uint64_t> s_SlotMask{0};
// Decides whether a poll saves the records: cloud_add_merged raises it while slots are handled,
// and a value above zero leads to one save after the last slot.
int s_Merged = 0;
int s_UploadState = CLOUD_UPLOAD_IDLE;
// Polls left until an upload is tried; 0 means none is scheduled.
int s_Countdown = 0;
CloudClock s_Clock = nullptr;

// Byte offsets within the unscrambled head. The name follows the head and the file's bytes follow
// the name, so an 11-character name puts the file at 64 + 11 = 75.
constexpr uint32_t BLOB_CHECKSUM = 0;
constexpr uint32_t BLOB_RANDOM = 4;
constexpr uint32_t BLOB_TIME = 8;
constexpr uint32_t BLOB_FILE_LENGTH = 20;
constexpr uint32_t BLOB_NAME_LENGTH = 24;
constexpr uint32_t BLOB_MARK = 25;

int64_t clock_now() { return s_Clock ? s_Clock() : get_time_now(); }

// A whole file read through the file layer; false when it cannot be or is too large.
bool read_whole(const char* name, int location, std::vector<uint8_t>* out) {
    FilerHandle* in = filer_open_read(name, location, true);
    if (!in)
        return false;
    const int32_t size = filer_size(in);
    // An empty file counts as a failure. The sign is tested first, so a negative size never
    // reaches the unsigned comparison, and the limit is tested before the buffer grows.
    bool ok = size > 0 && uint32_t(size) <= CLOUD_BLOB_MAX_BYTES;
    if (ok) {
        out->assign(size_t(size), 0);
        ok = filer_read(in, uint32_t(size), out->data()) == size;
    }
    filer_close(in);
    return ok;
}

// False when the file cannot be opened, the write falls short or the close fails; after a short
// write the file is discarded instead of closed.
bool write_whole(const char* name, const uint8_t* bytes, size_t length) {
    FilerHandle* out = filer_open_write(name, FILER_PATH_DOCUMENTS, true);
    if (!out)
        return false;
    if (filer_write(out, uint32_t(length), bytes) != int32_t(length)) {
        filer_discard(out);
        return false;
    }
    return filer_close(out);
}

}  // namespace

// ---- Blobs ----

void cloud_scramble(uint8_t* bytes, size_t length) {
    uint8_t key = CLOUD_SCRAMBLE_KEY_START;
    for (size_t i = 0; i < length; ++i) {
        // The key advances by the clear byte, not the scrambled one, and cloud_unscramble derives
        // the same keys from the bytes it recovers. Each byte thus depends on those before it:
        // decoding has to start at the first byte, and scrambling twice does not undo it.
        const uint8_t clear = bytes[i];
        bytes[i] = uint8_t(clear ^ key);
        key = cloud_scramble_next_key(key, clear);
    }
}

void cloud_unscramble(uint8_t* bytes, size_t length) {
    uint8_t key = CLOUD_SCRAMBLE_KEY_START;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t clear = uint8_t(bytes[i] ^ key);
        bytes[i] = clear;
        key = cloud_scramble_next_key(key, clear);
    }
}

uint32_t cloud_checksum(const uint8_t* bytes, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum = cloud_checksum_step(sum, bytes[i]);
    return sum;
}

std::vector<uint8_t> cloud_blob_wrap(const char* name, const uint8_t* file, size_t length, uint64_t time) {
    // The head keeps the name's length in one byte, so a longer name is cut to 255 characters; a
    // null name counts as empty.
    const size_t name_length = std::min<size_t>(name ? std::strlen(name) : 0, 255);
    std::vector<uint8_t> blob(CLOUD_BLOB_HEAD_BYTES + name_length + length, 0);
    uint32_t s0 = uint32_t(time);
    uint32_t s1 = uint32_t(time >> 32) ^ 0x9E3779B9u;
    write_le32(&blob[BLOB_RANDOM], game_random_seeded(s0, s1));
    write_le32(&blob[BLOB_TIME], uint32_t(time));
    write_le32(&blob[BLOB_TIME + 4], uint32_t(time >> 32));
    write_le32(&blob[BLOB_FILE_LENGTH], uint32_t(length));
    blob[BLOB_NAME_LENGTH] = uint8_t(name_length);
    blob[BLOB_MARK] = 1;
    if (name_length)
        std::memcpy(&blob[CLOUD_BLOB_HEAD_BYTES], name, name_length);
    if (length)
        std::memcpy(&blob[CLOUD_BLOB_HEAD_BYTES + name_length], file, length);
    // The sum covers everything after its own four bytes, so it can be written only once the head,
    // name and file are in place. Scrambling comes last because it covers the checksum too.
    write_le32(&blob[BLOB_CHECKSUM], cloud_checksum(blob.data() + 4, blob.size() - 4));
    cloud_scramble(blob.data(), blob.size());
    return blob;
}

bool cloud_blob_unwrap(std::vector<uint8_t>& blob, size_t* file_offset, size_t* file_length) {
    if (blob.size() < CLOUD_BLOB_HEAD_BYTES)
        return false;
    // Works in place, so the caller's blob is altered even when the result is false.
    cloud_unscramble(blob.data(), blob.size());
    if (cloud_checksum(blob.data() + 4, blob.size() - 4) != read_le32(&blob[BLOB_CHECKSUM]))
        return false;
    // The lengths must fit the blob before any of it is used.
    const uint64_t name_length = blob[BLOB_NAME_LENGTH];
    const uint64_t length = read_le32(&blob[BLOB_FILE_LENGTH]);
    // Added in 64 bits, since a 32-bit length plus head and name could wrap. A blob of 1075 bytes
    // with an 11-byte name may hold 1000 file bytes (64 + 11 + 1000) but not 1001. Extra bytes
    // after the file are accepted.
    if (CLOUD_BLOB_HEAD_BYTES + name_length + length > blob.size())
        return false;
    *file_offset = size_t(CLOUD_BLOB_HEAD_BYTES + name_length);
    *file_length = size_t(length);
    return true;
}

// ---- Receiving ----

void cloud_slot_name(char out[16], int slot) { std::snprintf(out, 16, "incloud%02x.bin", unsigned(slot) & 0xFFu); }

void cloud_receive_file(const char* path) {
    engine_log("New cloud file received: %s", path ? path : "");
    if (!path)
        return;
    std::vector<uint8_t> bytes;
    bool read = false;
    for (int slot = 0; slot < CLOUD_SLOT_COUNT; ++slot) {
        // For slot 3 the received bit is bit 3 and the claim is bit 35.
        const uint64_t bit = uint64_t(1) << slot;
        // One atomic claim before the copy, so that two receivers never share a slot.
        const uint64_t claim = bit << CLOUD_SLOT_COUNT;
        // fetch_or returns the mask as it was before: a claim already there means another receiver
        // is copying, or the slot's file still waits for the poll.
        if (s_SlotMask.fetch_or(claim) & claim)
            continue;
        char name[16];
        cloud_slot_name(name, slot);
        engine_log("Copying cloud file to slot %d as %s", slot, name);
        if (!read) {
            // The source is read once, for the first slot claimed, and its bytes are reused if a
            // later slot has to be tried. When it cannot be read no other slot would help, so the
            // claim goes back and the receive ends.
            if (!read_whole(path, FILER_PATH_ABSOLUTE, &bytes)) {
                s_SlotMask.fetch_and(~claim);
                engine_log("Cloud file couldn't be read: %s", path);
                return;
            }
            read = true;
        }
        if (write_whole(name, bytes.data(), bytes.size())) {
            // Set only after the file is written and closed, so the poll never opens a half-copied
            // slot. The claim stays until the poll has finished with the file.
            s_SlotMask.fetch_or(bit);
            engine_log("Copy successful!");
            return;
        }
        s_SlotMask.fetch_and(~claim);
    }
    engine_log("Cloud file dropped: no slot could take it");
}

bool cloud_handle_incoming_file(const char* name) {
    FilerHandle* in = filer_open_read(name, FILER_PATH_DOCUMENTS, true);
    if (!in) {
        engine_log("Cloud file couldn't be accessed");
        return false;
    }
    const int32_t size = filer_size(in);
    std::vector<uint8_t> blob;
    bool ok = size > 0 && uint32_t(size) <= CLOUD_BLOB_MAX_BYTES;
    if (ok) {
        blob.assign(size_t(size), 0);
        ok = filer_read(in, uint32_t(size), blob.data()) == size;
    }
    filer_close(in);
    if (!ok) {
        engine_log("Cloud file no memory");
        return false;
    }
    size_t offset = 0;
    size_t length = 0;
    if (!cloud_blob_unwrap(blob, &offset, &length)) {
        engine_log("Cloud file failed verify");
        return false;
    }
    // records_merge_file works on a named file, so the unwrapped bytes pass through a temporary
    // one that is deleted after the merge.
    if (!write_whole(CLOUD_TEMP_RECORDS_NAME, blob.data() + offset, length)) {
        engine_log("Cloud file failed to write temp");
        return false;
    }
    records_merge_file(CLOUD_TEMP_RECORDS_NAME, FILER_PATH_DOCUMENTS);
    filer_delete(CLOUD_TEMP_RECORDS_NAME, FILER_PATH_DOCUMENTS);
    engine_log("Cloud file handled");
    return true;
}

// ---- Polling and uploading ----

void cloud_poll_incoming() {
    // One snapshot serves the whole pass; a file that arrives during it is handled by the next
    // poll.
    const uint64_t mask = s_SlotMask.load();
    if (mask & 0xFFFFFFFFu) {
        s_Merged = 0;
        for (int slot = 0; slot < CLOUD_SLOT_COUNT; ++slot) {
            const uint64_t bit = uint64_t(1) << slot;
            if (!(mask & bit))
                continue;
            char name[16];
            cloud_slot_name(name, slot);
            // The result is not looked at: the slot file is deleted either way, so a blob that
            // fails is not tried again.
            cloud_handle_incoming_file(name);
            filer_delete(name, FILER_PATH_DOCUMENTS);
            // Received bit and claim are dropped together, and only after the delete. Were the
            // slot freed earlier, a receiver could write a new file under this name and have it
            // deleted here.
            s_SlotMask.fetch_and(~(bit | bit << CLOUD_SLOT_COUNT));
        }
        if (s_Merged > 0)
            records_save(true);
        s_Merged = 0;
    }
    switch (s_UploadState) {
    case CLOUD_UPLOAD_FAILED:
        s_UploadState = CLOUD_UPLOAD_IDLE;
        s_Countdown = CLOUD_RETRY_FRAMES;
        break;
    case CLOUD_UPLOAD_FINISHED: s_UploadState = CLOUD_UPLOAD_IDLE; break;
    case CLOUD_UPLOAD_RUNNING: break;
    default:
        // A countdown of 180 is lowered once per poll and starts the upload on the 180th; at 0
        // nothing is scheduled and nothing is lowered.
        if (s_Countdown == 0 || --s_Countdown != 0)
            break;
        if (!hud_bridge_cloud_can_sync(hud_bridge_get())) {
            s_Countdown = CLOUD_RETRY_FRAMES;
            break;
        }
        // Set before the call, so that a cloud_upload_done arriving within it is not overwritten
        // afterwards.
        s_UploadState = CLOUD_UPLOAD_RUNNING;
        if (!cloud_upload_records()) {
            s_UploadState = CLOUD_UPLOAD_IDLE;
            s_Countdown = CLOUD_RETRY_FRAMES;
        }
        break;
    }
}

bool cloud_upload_records() {
    std::vector<uint8_t> file;
    // With no records to send this returns false, and the poll tries again after
    // CLOUD_RETRY_FRAMES.
    if (filer_stat_size(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS) == 0 ||
        !read_whole(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS, &file))
        return false;
    const std::vector<uint8_t> blob =
        cloud_blob_wrap(RECORDS_FILE_NAME, file.data(), file.size(), uint64_t(clock_now()));
    return hud_bridge_cloud_save_data(hud_bridge_get(), blob.data(), blob.size());
}

// Only notes the outcome; the next poll acts on it, returning to idle and, after a failure,
// scheduling a retry.
void cloud_upload_done(bool success) { s_UploadState = success ? CLOUD_UPLOAD_FINISHED : CLOUD_UPLOAD_FAILED; }

void cloud_request_sync() {
    // A repeated request does not restart a running countdown, nor does it queue a second upload
    // behind one in progress.
    if (s_UploadState != CLOUD_UPLOAD_IDLE || s_Countdown != 0)
        return;
    s_Countdown = CLOUD_UPLOAD_DELAY_FRAMES;
    engine_log("Forcing Cloud update by level start");
}

// ---- State ----

void cloud_reset() {
    // Slot files already on disk are not deleted, and the clock set by cloud_set_clock is kept.
    s_SlotMask.store(0);
    s_Merged = 0;
    s_UploadState = CLOUD_UPLOAD_IDLE;
    s_Countdown = 0;
}

void cloud_set_upload_countdown(int frames) { s_Countdown = frames; }
int cloud_upload_countdown() { return s_Countdown; }
int cloud_upload_state() { return s_UploadState; }
uint64_t cloud_slot_mask() { return s_SlotMask.load() & 0xFFFFFFFFu; }
void cloud_add_merged(int count) { s_Merged += count; }
void cloud_set_clock(CloudClock clock) { s_Clock = clock; }
