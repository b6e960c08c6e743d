#pragma once
// Constants of the program's own file schemes, kept in one place so that the game and the
// tools that write its files agree, and a change of scheme is one edit here: the records
// index's integrity word, the cloud blob's checksum and scrambler, and the quick-resume
// dump's integrity word.
#include <cstdint>

// ---- Records index ----

// Version stamps of "records.idx": the current one carries integrity words.
constexpr uint32_t RECORDS_VERSION_CURRENT = 0x20160923;
constexpr uint32_t RECORDS_VERSION_OLDER = 0x20150909;
// The integrity word: h = ((h ^ byte) * M) ^ K over the record, from h = 0.
constexpr uint32_t RECORDS_INTEGRITY_M = 0x01000193;
constexpr uint32_t RECORDS_INTEGRITY_K = 0x2C9277B5;

// ---- Cloud blob ----

// The scrambler's rolling key: starts here, then key = key * MUL + clear byte + ADD.
constexpr uint8_t CLOUD_SCRAMBLE_KEY_START = 0xA5;
constexpr uint8_t CLOUD_SCRAMBLE_KEY_MUL = 5;
constexpr uint8_t CLOUD_SCRAMBLE_KEY_ADD = 0x3B;
// The checksum: sum = rotl(sum + (byte ^ MIX), ROTATE) for each byte, from 0.
constexpr uint8_t CLOUD_CHECKSUM_MIX = 0x5A;
constexpr int CLOUD_CHECKSUM_ROTATE = 7;

// Each byte mixed into the rolling key after it is (un)scrambled.
constexpr uint8_t cloud_scramble_next_key(uint8_t key, uint8_t clear) {
    return uint8_t(key * CLOUD_SCRAMBLE_KEY_MUL + clear + CLOUD_SCRAMBLE_KEY_ADD);
}
constexpr uint32_t cloud_checksum_step(uint32_t sum, uint8_t byte) {
    sum += uint32_t(byte ^ CLOUD_CHECKSUM_MIX);
    return (sum << CLOUD_CHECKSUM_ROTATE) | (sum >> (32 - CLOUD_CHECKSUM_ROTATE));
}

// ---- Quick-resume dumps ----

// The integrity word of a dump is ((S + QDS_INTEGRITY_ADD) XOR QDS_INTEGRITY_XOR) XOR V:
// S the byte sum after the head, V the hash of the program's version text.
constexpr uint32_t QDS_INTEGRITY_ADD = 0x5A17C3E9;
constexpr uint32_t QDS_INTEGRITY_XOR = 0x9E3D2B61;
