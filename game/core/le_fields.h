#pragma once
// Little-endian fields of byte images: files, the options block, argument blocks. A
// leaf: the game, its tools, test builders and fuzz targets all include it.
// The caller checks that the bytes are there.
#include <cstdint>

inline uint16_t read_le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t read_le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void write_le16(uint8_t* p, uint16_t value) {
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}
inline void write_le32(uint8_t* p, uint32_t value) {
    write_le16(p, uint16_t(value));
    write_le16(p + 2, uint16_t(value >> 16));
}
