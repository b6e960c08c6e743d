/*
 * Checks the free string helpers: UTF-8 decoding, replacing, tokenizing, splitting lists and
 * paths, and testing for files. Most tests run a table of cases through one helper and print the
 * input when a case fails. Where a helper reports bad input through the log, a LogCapture is
 * opened just before the call so that its lines can be counted. Null arguments are tried
 * throughout, as the helpers are expected to take them without crashing.
 */
#include "engine/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// On a broken sequence the code is 0 and the length covers only the bytes accepted before the
// fault, at least 1 so a caller's loop moves on. F0 9F 98 41 gives 3, which leaves the 41 to be
// decoded as a character of its own. A good sequence joins the payload bits: E2 82 AC gives 2, 02
// and 2C, hence 20AC.
TEST(StringUtf8, DecodeCases) {
    struct Case {
        const char* bytes;
        uint32_t code;
        int length;
        const char* message;  // null: no log line
    } cases[] = {
        {"A", 0x41, 1, nullptr},
        {"", 0, 1, nullptr},
        {"\xC3\xA9", 0xE9, 2, nullptr},
        {"\xE2\x82\xAC", 0x20AC, 3, nullptr},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, nullptr},
        {"\xC3", 0, 1, "UTF8 Decode Error. Premature End of string reached!"},
        {"\xE2\x82", 0, 2, "UTF8 Decode Error. Premature End of string reached!"},
        {"\xE2\x41\xAC", 0, 1, "UTF8 Decode Error. MultiByte Continuation Byte missing!"},
        {"\xF0\x9F\x98\x41", 0, 3, "UTF8 Decode Error. MultiByte Continuation Byte missing!"},
        {"\x82\x82", 0, 1, "UTF8 Decode Error. Start Byte is type 6"},
        {"\xF8\x82", 0, 1, "UTF8 Decode Error. Start Byte is type 7"},
        {"\xFF", 0, 1, "UTF8 Decode Error. Start Byte is type 7"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the expected single line can't come from an earlier
        // one.
        LogCapture capture;
        int length = -1;
        EXPECT_EQ(utf8_decode_char(c.bytes, &length), c.code) << c.bytes;
        EXPECT_EQ(length, c.length) << c.bytes;
        if (c.message) {
            ASSERT_EQ(capture.Lines().size(), 1u) << c.bytes;
            EXPECT_EQ(capture.Lines()[0], c.message);
        } else {
            EXPECT_TRUE(capture.Lines().empty()) << c.bytes;
        }
    }
    // The length is optional: with null the code is still returned.
    EXPECT_EQ(utf8_decode_char("\xE2\x82\xAC", nullptr), 0x20ACu);
}

// The search goes on behind the inserted text. Each "a" of "aaa" becomes "aa" once, giving six
// letters, where searching the new text again would never end.
TEST(StringReplace, AllOccurrences) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* want;
    } cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"aaa", "a", "aa", "aaaaaa"},  // replacement containing the search text
        {"xabx", "ab", "", "xx"},
        {"aaaa", "aa", "b", "bb"},  // no overlaps
        {"abc", "", "z", "abc"},    // empty search
        {"abc", "zz", "y", "abc"},
        {"%s and %s", "%s", "a much longer text", "a much longer text and a much longer text"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        string_replace_all(text, c.search, c.replacement);
        EXPECT_EQ(text, c.want) << c.text << " / " << c.search;
    }
    std::string text = "abc";
    // A null search or replacement leaves the text as it was, so a null replacement doesn't mean
    // deleting the match.
    string_replace_all(text, nullptr, "x");
    string_replace_all(text, "b", nullptr);
    EXPECT_EQ(text, "abc");
}

// Tokens come back as plain C strings from inside the text, so the input is a writable array and
// not a literal. The position moves past each delimiter and turns null after the last token, which
// makes the next call return null and ends the loop.
TEST(StringTokenize, ConsecutiveDelimitersGiveEmptyTokens) {
    char buffer[] = "a,,b;c";
    char* position = buffer;
    std::vector<std::string> tokens;
    while (char* token = string_tokenize(&position, ",;"))
        tokens.push_back(token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(string_tokenize(&position, ","), nullptr);
    EXPECT_EQ(string_tokenize(nullptr, ","), nullptr);

    char trailing[] = "x,";
    position = trailing;
    EXPECT_STREQ(string_tokenize(&position, ","), "x");
    EXPECT_STREQ(string_tokenize(&position, ","), "");  // the empty text after the last delimiter
    EXPECT_EQ(position, nullptr);
}

// Unlike the tokenizer, a delimiter at the very end adds no empty piece: "," gives one empty piece
// and "a,b," would end with "b". Leading and doubled delimiters do give empty ones.
TEST(StringSplit, PiecesAndItems) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    } cases[] = {
        {",a,,b,", {"", "a", "", "b"}}, {"", {}}, {"abc", {"abc"}}, {",", {""}}, {"a,b", {"a", "b"}},
    };
    // Starts filled and is reused for every case, which shows that both split functions drop the
    // old contents first.
    std::vector<std::string> pieces{"stale"};
    for (const Case& c : cases) {
        split_string_into(pieces, c.text, ',');
        EXPECT_EQ(pieces, c.want) << c.text;
        split_string(pieces, c.text, ',');
        EXPECT_EQ(pieces, c.want) << c.text;
    }
    split_string(pieces, nullptr, ',');
    // A null text empties the vector too, which still held the pieces of the last case.
    EXPECT_TRUE(pieces.empty());

    split_string(pieces, "x;y", ';');
    EXPECT_EQ(string_vector_count(pieces), 2);
    EXPECT_STREQ(string_vector_item(pieces, 1), "y");
    LogCapture capture;
    // Index 2 is one past the last piece. Both bad indices return an empty string, never null, and
    // log one line each.
    EXPECT_STREQ(string_vector_item(pieces, 2), "");
    EXPECT_STREQ(string_vector_item(pieces, -1), "");
    EXPECT_EQ(capture.Lines().size(), 2u);
}

// Only the last component is searched for a dot. The base ends at its first dot and the extension
// at the next, so "c.tar.gz" gives "c" and "tar" and the "gz" is dropped. The directory keeps its
// closing slash, and a path without such a dot fails.
TEST(StringSplitPath, Cases) {
    struct Case {
        const char* path;
        bool ok;
        const char* directory;
        const char* base;
        const char* extension;
    } cases[] = {
        {"/a/b/c.tar.gz", true, "/a/b/", "c", "tar"},
        {"a/b/c.png", true, "a/b/", "c", "png"},
        {"c.png", true, "", "c", "png"},
        {"/c.png", true, "/", "c", "png"},
        {"dir.x/file", false, "", "", ""},  // the dot is not in the last component
        {"/a/b/c", false, "", "", ""},
        {"/a/b/", false, "", "", ""},
        {".hidden", true, "", "", "hidden"},
        {"name.", true, "", "name", ""},
    };
    for (const Case& c : cases) {
        // The dashes mark the outputs as unwritten: after a failure all three must still be there,
        // read together as "---".
        std::string directory = "-", base = "-", extension = "-";
        EXPECT_EQ(split_path(c.path, &directory, &base, &extension), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(directory, c.directory) << c.path;
            EXPECT_EQ(base, c.base) << c.path;
            EXPECT_EQ(extension, c.extension) << c.path;
        } else {  // nothing written
            EXPECT_EQ(directory + base + extension, "---") << c.path;
        }
    }
    std::string base;
    // Outputs the caller doesn't want may be null, and the others are still filled.
    EXPECT_TRUE(split_path("/a/b.c", nullptr, &base, nullptr));
    EXPECT_EQ(base, "b");
    EXPECT_FALSE(split_path(nullptr, &base, &base, &base));
}

// A folder counts as existing just like a file, so a true result doesn't mean the path can be read
// as a file. Empty and null paths give false.
TEST(StringFileExists, FilesAndFolders) {
    TempDir dir;
    ASSERT_TRUE(dir.Write("there.txt", "x"));
    EXPECT_TRUE(file_exists(dir.File("there.txt").c_str()));
    EXPECT_TRUE(file_exists(dir.Path().c_str()));
    EXPECT_FALSE(file_exists(dir.File("missing.txt").c_str()));
    EXPECT_FALSE(file_exists(""));
    EXPECT_FALSE(file_exists(nullptr));
}
