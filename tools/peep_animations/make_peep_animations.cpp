// Turns the person animation table (a small text file) into the game's source: per sprite
// set and group the first image, the frame list and the bounds. Deterministic; refuses a
// table that leaves a group out, overlaps images or leaves the image range.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The generated array is declared with the game's own counts, so these two must equal them:
// smaller values would leave zeroed entries, larger ones would not compile.
constexpr int SET_COUNT = 48;
constexpr int GROUP_COUNT = 37;
// Closes an action's frame list in the output, so read_table() accepts frame numbers only up to
// 254.
constexpr int FRAME_END = 255;

// One animation shared by all sprite sets; sets differ only in where its images start. m_Defined
// lets read_table() find groups the table never mentions.
struct Group {
    bool m_Defined = false;
    bool m_Action = false;
    int m_Width = 0, m_Below = 0, m_Above = 0;
    std::vector<int> m_Frames;
};

// Half open: {100, 104} covers images 100 to 103.
struct Span {
    int m_First, m_End;
};

// m_Own marks the groups for which a set has images of its own instead of set 0's. m_Fixed holds a
// prescribed first image or -1, and has no value until read_table() fills it.
struct Table {
    int m_RangeFirst = 0, m_RangeEnd = 0;
    std::vector<Span> m_Reserved;
    Group m_Groups[GROUP_COUNT];
    bool m_Own[SET_COUNT][GROUP_COUNT] = {};
    int m_Fixed[SET_COUNT][GROUP_COUNT];
};

bool fail(int line, const char* what) {
    std::fprintf(stderr, "peep animations line %d: %s\n", line, what);
    return false;
}

// Reads the rest of the line as single sets and inclusive ranges: "0-3 7" gives 0, 1, 2, 3 and 7.
bool parse_sets(std::istringstream& in, std::vector<int>& sets) {
    std::string word;
    while (in >> word) {
        // The pair is tried first, because the single form would also accept "0-3" and read it as
        // 0.
        int a = 0, b = 0;
        if (std::sscanf(word.c_str(), "%d-%d", &a, &b) == 2) {
        } else if (std::sscanf(word.c_str(), "%d", &a) == 1) {
            b = a;
        } else {
            return false;
        }
        if (a < 0 || b >= SET_COUNT || a > b)
            return false;
        for (int s = a; s <= b; ++s)
            sets.push_back(s);
    }
    return true;
}

// Stops at the first bad line. Lines may come in any order; a second line for the same group
// replaces the first.
bool read_table(const char* path, Table& t) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "peep animations: cannot read %s\n", path);
        return false;
    }
    // Image 0 is a valid number, so "not fixed" needs a value below it.
    for (auto& row : t.m_Fixed)
        for (int& v : row)
            v = -1;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        const size_t hash = text.find('#');
        if (hash != std::string::npos)
            text.resize(hash);
        std::istringstream in(text);
        std::string word;
        if (!(in >> word))
            continue;
        if (word == "range") {
            if (!(in >> t.m_RangeFirst >> t.m_RangeEnd) || t.m_RangeFirst >= t.m_RangeEnd)
                return fail(line, "bad range");
        } else if (word == "reserve") {
            Span s{};
            if (!(in >> s.m_First >> s.m_End) || s.m_First >= s.m_End)
                return fail(line, "bad reserve");
            t.m_Reserved.push_back(s);
        } else if (word == "fixed") {
            int set = 0, group = 0, image = 0;
            if (!(in >> set >> group >> image) || set < 0 || set >= SET_COUNT || group < 0 || group >= GROUP_COUNT)
                return fail(line, "bad fixed");
            t.m_Fixed[set][group] = image;
            t.m_Own[set][group] = true;
        } else if (word == "group") {
            int id = 0;
            std::string kind, colon;
            Group g;
            if (!(in >> id >> kind >> g.m_Width >> g.m_Below >> g.m_Above >> colon) || colon != ":" || id < 0 ||
                id >= GROUP_COUNT || (kind != "loop" && kind != "action"))
                return fail(line, "bad group");
            g.m_Action = kind == "action";
            int f = 0;
            while (in >> f) {
                if (f < 0 || f >= FRAME_END)
                    return fail(line, "bad frame");
                g.m_Frames.push_back(f);
            }
            // The count is written as one byte in front of the frames, so it has to stay below
            // 256.
            if (g.m_Frames.empty() || g.m_Frames.size() > 250)
                return fail(line, "a group needs 1 to 250 frames");
            g.m_Defined = true;
            t.m_Groups[id] = g;
        } else if (word == "own") {
            int group = 0;
            std::vector<int> sets;
            if (!(in >> group) || group < 0 || group >= GROUP_COUNT || !parse_sets(in, sets))
                return fail(line, "bad own");
            for (int s : sets)
                t.m_Own[s][group] = true;
        } else {
            return fail(line, "unknown line");
        }
    }
    // Can only be checked after the last line, since the groups come in any order.
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (!t.m_Groups[g].m_Defined)
            return fail(0, "a group is missing");
    return true;
}

// A group takes four images for each frame number from 0 to its highest, used or not: frames 0 1 2
// 1 need 12 images, frames 0 5 need 24.
int frame_images(const Group& g) {
    int highest = 0;
    for (int f : g.m_Frames)
        highest = f > highest ? f : highest;
    return (highest + 1) * 4;
}

// First images: fixed groups where the table puts them, the rest packed from the start of
// the range around the reserved spans.
bool place(const Table& t, int first[SET_COUNT][GROUP_COUNT]) {
    // Collects the fixed spans of all sets before anything is packed; otherwise an early set could
    // be packed over images that a later set has fixed.
    std::vector<Span> used = t.m_Reserved;
    for (int s = 0; s < SET_COUNT; ++s)
        for (int g = 0; g < GROUP_COUNT; ++g)
            if (t.m_Fixed[s][g] >= 0)
                used.push_back({t.m_Fixed[s][g], t.m_Fixed[s][g] + frame_images(t.m_Groups[g])});
    // Spans that only touch do not overlap: 10 to 20 and 20 to 24 can stand side by side.
    auto overlaps = [&](int a, int b) {
        for (const Span& u : used)
            if (a < u.m_End && u.m_First < b)
                return true;
        return false;
    };
    // Only moves forward, which keeps packed groups apart without adding them to `used`. With 100
    // to 120 reserved and next at 90, a group of 12 images moves on to 120 and leaves next at 132;
    // a following group of 4 starts at 132, and 90 to 99 stay empty.
    int next = t.m_RangeFirst;
    for (int s = 0; s < SET_COUNT; ++s) {
        for (int g = 0; g < GROUP_COUNT; ++g) {
            const int n = frame_images(t.m_Groups[g]);
            if (t.m_Fixed[s][g] >= 0) {
                first[s][g] = t.m_Fixed[s][g];
                continue;
            }
            // Set 0 gets images for every group because the other sets fall back on it. The -1 is
            // resolved after packing.
            if (s != 0 && !t.m_Own[s][g]) {
                first[s][g] = -1;
                continue;
            }
            while (overlaps(next, next + n))
                ++next;
            first[s][g] = next;
            next += n;
            // The range end is exclusive, so next may equal it after the last group.
            if (next > t.m_RangeEnd) {
                std::fprintf(stderr, "peep animations: the images do not fit the range\n");
                return false;
            }
        }
    }
    // Row 0 is complete by now, each entry fixed or packed, so every -1 finds a real image.
    for (int s = 1; s < SET_COUNT; ++s)
        for (int g = 0; g < GROUP_COUNT; ++g)
            if (first[s][g] < 0)
                first[s][g] = first[0][g];
    return true;
}

bool write_source(const Table& t, const int first[SET_COUNT][GROUP_COUNT], const char* path) {
    std::ostringstream out;
    out << "// Written by make_peep_animations from tools/peep_animations/peep_animations.txt.\n";
    out << "#include \"game/peeps/peep_animation.h\"\n\n";
    std::vector<int> offsets(GROUP_COUNT);
    out << "const uint8_t PEEP_ANIMATION_FRAMES[] = {\n";
    // Offsets point at a group's count byte, not its first frame. Six frames take 7 bytes in a
    // loop and 8 in an action, so after a loop of six at offset 0 the next group starts at 7.
    int at = 0;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const Group& gr = t.m_Groups[g];
        offsets[size_t(g)] = at;
        out << "    " << gr.m_Frames.size() << ",";
        for (int f : gr.m_Frames)
            out << " " << f << ",";
        at += 1 + int(gr.m_Frames.size());
        // The end mark is not part of the count written before the frames, but it does move the
        // next offset.
        if (gr.m_Action) {
            out << " " << FRAME_END << ",";
            ++at;
        }
        out << "\n";
    }
    out << "};\n";
    out << "const int PEEP_ANIMATION_FRAME_BYTES = " << at << ";\n\n";
    out << "const PeepAnimationGroup PEEP_ANIMATION_TABLE[PEEP_SPRITE_SET_COUNT][PEEP_ANIM_GROUP_COUNT] = {\n";
    for (int s = 0; s < SET_COUNT; ++s) {
        out << "    {\n";
        for (int g = 0; g < GROUP_COUNT; ++g) {
            const Group& gr = t.m_Groups[g];
            out << "        {" << first[s][g] << ", " << offsets[size_t(g)] << ", " << gr.m_Width << ", " << gr.m_Below
                << ", " << gr.m_Above << ", " << (gr.m_Action ? 1 : 0) << "},\n";
        }
        out << "    },\n";
    }
    out << "};\n";
    const std::string text = out.str();
    // Written whole to a neighbour first, so a failed run leaves no half table.
    const std::string temp = std::string(path) + ".tmp";
    // Binary mode keeps the line ends, and so the bytes, the same on every platform.
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing can fail even after a full fwrite, because buffered bytes are written then. It comes
    // first in the condition so that the file is closed before it is renamed or removed. The
    // neighbour lies in the target's folder, which keeps the rename within one folder.
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failure. The output is not touched until the table has
// been read and every image placed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_peep_animations <table.txt> <out.cpp>\n");
        return 2;
    }
    // Static keeps the table and the array of first images off the stack.
    static Table table;
    if (!read_table(argv[1], table))
        return 1;
    static int first[SET_COUNT][GROUP_COUNT];
    if (!place(table, first))
        return 1;
    // The earlier steps print their own reasons; write_source() only returns false, so its failure
    // is reported here.
    if (!write_source(table, first, argv[2])) {
        std::fprintf(stderr, "peep animations: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
