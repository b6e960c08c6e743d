#pragma once
// Constants of the program's own file schemes: values no other program has to share, kept
// in one place so that a change of scheme is one edit here.
#include <cstdint>

// ---- Quick-resume dumps ----
// The integrity word of a dump is ((S + QDS_INTEGRITY_ADD) XOR QDS_INTEGRITY_XOR) XOR V:
// S the byte sum after the head, V the hash of the program's version text.
constexpr uint32_t QDS_INTEGRITY_ADD = 0x5A17C3E9;
constexpr uint32_t QDS_INTEGRITY_XOR = 0x9E3D2B61;
