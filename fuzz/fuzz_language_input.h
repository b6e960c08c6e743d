#pragma once
// The language file fuzz target's input: a small description of a whole ".lng" file, which
// is the file with no texts (every entry the empty text at offset 0) with some entries
// replaced and the given texts after the empty one:
//   byte 0     bits 0-4: the number of records; bit 5: the count field is one short;
//              bit 6: a u32 size field follows the records (else the file's size);
//              bit 7: a u32 follows that, the length the file is cut to (when shorter)
//   byte 1     the language asked for
//   records    u16 text id less 1 (modulo the other texts' count), then the 8-byte entry
//   [u32]      the size field; [u32] the file's length
//   the rest   the text block after its first byte, the empty text
// Text 0 stays the empty text, as in the builder's files: a string code whose argument
// block has run out names text 0, and were that a text of string codes, every input made
// of them would fan out until the expansion's step budget (some ten milliseconds each).

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_language_image.h"

constexpr uint8_t LANGUAGE_INPUT_RECORD_MASK = 0x1F;
constexpr uint8_t LANGUAGE_INPUT_SHORT_COUNT = 0x20;
constexpr uint8_t LANGUAGE_INPUT_SIZE_FIELD = 0x40;
constexpr uint8_t LANGUAGE_INPUT_CUT = 0x80;
constexpr size_t LANGUAGE_INPUT_RECORD_BYTES = 2 + FuzzLanguageImage::ENTRY_BYTES;

inline uint16_t language_input_text_id(uint16_t stored) { return uint16_t(1 + stored % (LANGUAGE_TEXT_COUNT - 1)); }
