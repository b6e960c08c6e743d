// Writes the seed corpora of the language-file and string-expansion fuzz targets
// into the folder given as the first argument.
#include <map>
#include <string>

#include "engine/AtomicFile.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {
bool write(const std::string& path, const std::string& bytes) {
    return write_file_atomic(path, bytes.data(), bytes.size());
}

// A literal with its inner 0 bytes, without the final one.
template <size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    const std::map<int, std::string> texts = {
        {0, "Plain text"},
        {1, "\x7B guests, \x7D money, \x85 date, \x87 speed"},
        {2, "[\x82] nested"},
        {3, bytes("\x8E"
                  "red \x07"
                  "big\x17\x10\x27\x00\x00!")},
        {4, "\x88\x89\x8D\x7F\x80\x81\x8C"},
        {3492, "Last"},
    };
    bool ok = write(dir + "/fuzz_language_file/valid.lng", make_language_file(texts));
    ok &= write(dir + "/fuzz_language_file/unterminated.lng",
                make_language_file(texts, LanguageFileFault::LastTextUnterminated));
    ok &= write(dir + "/fuzz_language_file/offset.lng", make_language_file(texts, LanguageFileFault::OffsetPastBlock));
    ok &= write(dir + "/fuzz_language_file/count.lng", make_language_file(texts, LanguageFileFault::WrongCount));

    std::string args(80, '\0');
    args[0] = 10;  // output capacity and a string id
    args[2] = 2;
    ok &= write(dir + "/fuzz_format_string/codes.bin",
                args + bytes("Hello\0[\x82]\0\x7B\x7C\x7D\x7E\x7F\0\x85\x86\x87\x88\x89\x8D\0\x80\x81\x8C\0"));
    ok &= write(dir + "/fuzz_format_string/inline.bin", args + bytes("a\x01\x05"
                                                                     "b\x11\x01\x02"
                                                                     "c\x17\x01\x02\x03\x04"
                                                                     "d\x9C\xB4\xE9\0\x01"));
    ok &= write(dir + "/fuzz_format_string/utf8.bin", args + "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3");
    return ok ? 0 : 1;
}
