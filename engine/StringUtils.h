#pragma once
// Text helpers: UTF-8 decoding and bounded copies, replace, tokenise, split, path split, file existence.
// No shared state: they run on the calling thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The code point of the UTF-8 character at `text`; `length` (may be null) gets the bytes
// consumed (1 for a single byte). A bad start byte, a missing continuation byte or a NUL
// inside the sequence logs a line and gives 0. Reads no further than a NUL. No check of
// overlong forms or surrogates.
uint32_t utf8_decode_char(const char* text, int* length);

// Copies `text` (null reads as empty) into `out` of `capacity` bytes (at least 1) with its
// NUL. A text too long is cut before the character the limit falls in, never inside one;
// true when it was cut.
bool utf8_copy_bounded(char* out, size_t capacity, const char* text);

// Replaces every occurrence of `search`, scanning on after each inserted replacement (so a
// replacement that contains the search text is not replaced again). An empty or null search
// (or a null replacement) leaves the text unchanged.
void string_replace_all(std::string& text, const char* search, const char* replacement);

// Returns the token at *position, ending at the first character of `delimiters` (overwritten
// with a NUL; *position moves past it) or at the end of the text (*position becomes null).
// Consecutive delimiters give empty tokens; a null position gives null.
char* string_tokenize(char** position, const char* delimiters);

// Clears `out`, then adds each piece of `text` ended by `separator` (empty pieces included)
// and the text after the last separator unless it is empty. An empty text gives no pieces.
void split_string_into(std::vector<std::string>& out, const std::string& text, char separator);
// The same for a C string (null gives no pieces).
void split_string(std::vector<std::string>& out, const char* text, char separator);
int string_vector_count(const std::vector<std::string>& pieces);
// Piece `index`; an index outside 0..count-1 logs and gives "".
const char* string_vector_item(const std::vector<std::string>& pieces, int index);

// Splits `path` at "/" and its last component at ".". False, with nothing written, when the
// last component has no "." (or the path is null). Otherwise directory = everything up to and
// including the last "/" ("" for a single component), base = the last component's text before
// its first ".", extension = the text between its first and second "." (or to the end).
// Each output may be null to skip it.
bool split_path(const char* path, std::string* directory, std::string* base, std::string* extension);

// True when something exists at the path (file or folder).
bool file_exists(const char* path);
