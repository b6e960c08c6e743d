// Writes the seed corpora of the ride-design fuzz targets into the folder given as the
// first argument: designs made by the game's own encoder (a track ride with an entrance
// and scenery, a maze, an old version) and the index files of them.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/seed_writer.h"
#include "fuzz/track_design_fuzz.h"

namespace {

// Fills the global g_TrackDesign by hand, has design_fuzz_file encode it, and writes the result
// behind one zero byte. design_fuzz_file takes no argument, so the design must be in place before
// each call. The index files do not touch that global: index_of puts them together byte by byte.
std::string as_seed(const std::vector<uint8_t>& file) {
    return std::string(1, '\0') + std::string(file.begin(), file.end());
}

void track_ride() {
    // Clears what an earlier design left behind; bytes 17 and 18 of the scenery below rely on
    // these zeros.
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    g_TrackDesign[TD_RIDE_TYPE] = 72;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    g_TrackDesign[TD_FOOTPRINT_X] = 3;
    g_TrackDesign[TD_FOOTPRINT_Y] = 1;
    const uint8_t elements[] = {1, 0, 3, 0, 2, 0x10, 255, 0, 1, 0, 0, 32, 0, 255};
    std::memcpy(g_TrackDesign + TRACK_DESIGN_ELEMENTS, elements, sizeof elements);
    uint8_t* s = g_TrackDesign + TRACK_DESIGN_ELEMENTS + sizeof elements;
    std::memset(s, 0xFF, 16);
    s[0] = 0x85;  // a footpath
    s[16] = 1;
    s[19] = 0x0A;
    s[TRACK_DESIGN_SCENERY_BYTES] = 255;
}

void maze() {
    std::memset(g_TrackDesign, 0, TRACK_DESIGN_BYTES);
    g_TrackDesign[TD_RIDE_TYPE] = TRACK_DESIGN_RIDE_TYPE_MAZE;
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 8;
    const uint8_t tiles[] = {0, 0, 0x21, 0x04, 1, 0, 0x22, 0x04, 0, 1, 3, 8, 1, 1, 3, 128, 0, 0, 0, 0, 255};
    std::memcpy(g_TrackDesign + TRACK_DESIGN_ELEMENTS, tiles, sizeof tiles);
}

// For "Loop" and "Maze 2" the head is 0x40EB0002, stored low byte first as 02 00 EB 40. A record
// is 19 bytes plus the name and its zero, here 24 and 26, so with the closing 254 the file has 55
// bytes; with no names it has 5.
std::string index_of(const std::vector<std::string>& names) {
    std::string out(4, '\0');
    const uint32_t head = 0x40EB0000u | uint32_t(names.size());
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = char(head >> (8 * i));
    for (const std::string& n : names) {
        out += char(72);
        out += std::string(16, char(0xFF));
        out += char(1);
        out += char(0);
        out += n;
        out += '\0';
    }
    out += char(254);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string designs = std::string(argv[1]) + "/fuzz_track_design/";
    const std::string indexes = std::string(argv[1]) + "/fuzz_track_index/";
    track_ride();
    bool ok = seed_write(designs + "track", as_seed(design_fuzz_file()));
    maze();
    // seed_write stands left of &&, so it runs even after an earlier failure.
    ok = seed_write(designs + "maze", as_seed(design_fuzz_file())) && ok;
    // maze() has overwritten the design, so it is built again before its version byte is changed.
    track_ride();
    g_TrackDesign[TD_VERSION_AND_SCHEME] = 0;
    ok = seed_write(designs + "old", as_seed(design_fuzz_file())) && ok;
    ok = seed_write(indexes + "two", index_of({"Loop", "Maze 2"})) && ok;
    ok = seed_write(indexes + "empty", index_of({})) && ok;
    return ok ? 0 : 1;
}
