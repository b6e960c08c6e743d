/*
 * Turns the catalogue's text into rows in two stages, giving up at the first error with no rows
 * left. First each line is cut into columns, and its words are looked up in the constant tables
 * below, which hold the whole vocabulary: types, flags, recipes and colours. Within a row the
 * order matters, since the check of flags against the recipe reads the type, flags, tiles and
 * parameters already stored, and the stall check comes after the colours. Once all rows are in, a
 * second stage compares the groups' member lists with the group each item names, so a group may
 * stand before or after its items.
 */
#include "tools/assetgen/ContentCatalogue.h"

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "game/map/footpath.h"
#include "game/map/large_scenery.h"
#include "game/map/plugin_types.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "tools/assetgen/ContentBuildings.h"

namespace {

// The limit itself is allowed: a small item 8 units high passes, one of 7 is refused.
constexpr int SMALL_HEIGHT_MIN = 8;  // units

// A catalogue word and the number it stands for; the same pair serves object types, flag bits and
// colour ramps, so the meaning of the value depends on the table.
struct Named {
    const char* m_Name;
    uint32_t m_Value;
};

// Matched against the first column exactly, lower case included. A stall is stored as a ride
// object, so later tests for stalls look for OBJECT_TYPE_RIDE.
constexpr Named TYPES[] = {
    {"small", OBJECT_TYPE_SMALL_SCENERY},    {"group", OBJECT_TYPE_SCENERY_GROUP},
    {"path", OBJECT_TYPE_FOOTPATH},          {"wall", OBJECT_TYPE_WALL},
    {"large", OBJECT_TYPE_LARGE_SCENERY},    {"banner", OBJECT_TYPE_BANNER},
    {"addition", OBJECT_TYPE_PATH_ADDITION}, {"stall", OBJECT_TYPE_RIDE},
};

// Words of the flags column for small scenery only; they are kept apart because the same word can
// mean another bit elsewhere, as "glass" does for walls. The full and half tile bits are not here:
// the size column sets them.
constexpr Named SMALL_FLAGS[] = {
    {"rotatable", SMALL_SCENERY_FLAG_ROTATABLE},
    {"flat", SMALL_SCENERY_FLAG_NEEDS_FLAT_GROUND},
    {"shelters", SMALL_SCENERY_FLAG_SHELTERS},
    {"withers", SMALL_SCENERY_FLAG_WITHERS},
    {"water", SMALL_SCENERY_FLAG_NEEDS_WATER},
    {"glass", SMALL_SCENERY_FLAG_GLASS},
    {"primary", SMALL_SCENERY_FLAG_PRIMARY_COLOUR},
    {"secondary", SMALL_SCENERY_FLAG_SECONDARY_COLOUR},
    {"cycle", SMALL_SCENERY_FLAG_ANIMATION_CYCLE},
    {"turning", SMALL_SCENERY_FLAG_ANIMATION_TURNING},
    {"clock", SMALL_SCENERY_FLAG_CLOCK},
    {"position", SMALL_SCENERY_FLAG_ANIMATION_BY_POSITION},
    {"animated", SMALL_SCENERY_FLAG_ANIMATED},
    {"raisable", SMALL_SCENERY_FLAG_RAISABLE},
    {"fills", SMALL_SCENERY_FLAG_FILLS_TILE},
    {"nosupports", SMALL_SCENERY_FLAG_NO_SUPPORTS},
    {"sequence", SMALL_SCENERY_FLAG_FRAME_SEQUENCE},
    {"shifted", SMALL_SCENERY_FLAG_SEQUENCE_SHIFTED},
    {"overlay", SMALL_SCENERY_FLAG_PREVIEW_OVERLAY},
};

// Where a flag of the other types goes.
enum FlagPlace { IN_FLAGS, IN_FLAGS_B, AS_SIGN };

// A flag word valid for one object type. The place decides what the value does: it is or-ed into
// m_Flags or into the byte m_FlagsB, or, for a sign, ignored, as only m_Sign is set.
struct TypeFlag {
    int m_Type;
    const char* m_Name;
    uint32_t m_Value;
    FlagPlace m_Place;
};

// Looked up by type and word together, so "primary" gives a wall and a large item different bits.
// Groups, footpaths and stalls have no entry in either flag table, so the only word their flags
// column takes is "-".
constexpr TypeFlag TYPE_FLAGS[] = {
    {OBJECT_TYPE_WALL, "primary", WALL_FLAG_PRIMARY_COLOUR, IN_FLAGS},
    {OBJECT_TYPE_WALL, "glass", WALL_FLAG_TWO_SIDED, IN_FLAGS},
    {OBJECT_TYPE_WALL, "noslant", WALL_FLAG_NO_SLANT, IN_FLAGS},
    {OBJECT_TYPE_WALL, "backs", WALL_FLAG_SECOND_IMAGE_SET, IN_FLAGS},
    {OBJECT_TYPE_WALL, "door", WALL_FLAG_DOOR, IN_FLAGS},
    {OBJECT_TYPE_WALL, "secondary", WALL_FLAG_TWO_COLOURS, IN_FLAGS},
    {OBJECT_TYPE_WALL, "tertiary", WALL_FLAG_THREE_COLOURS, IN_FLAGS},
    {OBJECT_TYPE_WALL, "sign", 0, AS_SIGN},
    {OBJECT_TYPE_LARGE_SCENERY, "primary", LARGE_SCENERY_FLAG_PRIMARY_COLOUR, IN_FLAGS},
    {OBJECT_TYPE_LARGE_SCENERY, "secondary", LARGE_SCENERY_FLAG_SECONDARY_COLOUR, IN_FLAGS},
    {OBJECT_TYPE_LARGE_SCENERY, "lettering", LARGE_SCENERY_FLAG_LETTERING, IN_FLAGS},
    {OBJECT_TYPE_LARGE_SCENERY, "animated", LARGE_SCENERY_FLAG_ANIMATED, IN_FLAGS},
    {OBJECT_TYPE_LARGE_SCENERY, "nosupports", LARGE_SCENERY_TILE_NO_SUPPORTS, IN_FLAGS_B},
    {OBJECT_TYPE_LARGE_SCENERY, "sign", 0, AS_SIGN},
    {OBJECT_TYPE_BANNER, "recolourable", 0x01, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "bin", 0x0001, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "bench", 0x0002, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "fountain", PATH_ADDITION_FLAG_FOUNTAIN_A, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "snow", PATH_ADDITION_FLAG_FOUNTAIN_B, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "noqueue", PATH_ADDITION_FLAG_NOT_ON_QUEUE, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "noslope", PATH_ADDITION_FLAG_NOT_ON_SLOPE, IN_FLAGS},
    {OBJECT_TYPE_PATH_ADDITION, "queueonly", PATH_ADDITION_FLAG_QUEUE_ONLY, IN_FLAGS},
};

// A recipe name is valid only together with its type: "glass" is accepted for a wall and refused
// for small scenery.
struct Recipe {
    int m_Type;
    const char* m_Name;
};

// A name added here only passes the parser's lookup; recipe_fits_flags compares some of these
// names as plain strings ("flag", "glass", "brick", "stone", "timber", "board"), so renaming one
// means changing it there too.
constexpr Recipe RECIPES[] = {
    {OBJECT_TYPE_SMALL_SCENERY, "round"},
    {OBJECT_TYPE_SMALL_SCENERY, "fir"},
    {OBJECT_TYPE_SMALL_SCENERY, "shrub"},
    {OBJECT_TYPE_SMALL_SCENERY, "block"},
    {OBJECT_TYPE_SMALL_SCENERY, "bricks"},
    {OBJECT_TYPE_SMALL_SCENERY, "crates"},
    {OBJECT_TYPE_SMALL_SCENERY, "hedge"},
    {OBJECT_TYPE_SMALL_SCENERY, "signpost"},
    {OBJECT_TYPE_SMALL_SCENERY, "flowers"},
    {OBJECT_TYPE_SMALL_SCENERY, "statue"},
    {OBJECT_TYPE_SMALL_SCENERY, "pane"},
    {OBJECT_TYPE_SMALL_SCENERY, "fountain"},
    {OBJECT_TYPE_SMALL_SCENERY, "windmill"},
    {OBJECT_TYPE_SMALL_SCENERY, "clock"},
    {OBJECT_TYPE_SMALL_SCENERY, "beacon"},
    {OBJECT_TYPE_SMALL_SCENERY, "flag"},
    {OBJECT_TYPE_SCENERY_GROUP, "tab"},
    {OBJECT_TYPE_FOOTPATH, "deck"},
    {OBJECT_TYPE_WALL, "brick"},
    {OBJECT_TYPE_WALL, "stone"},
    {OBJECT_TYPE_WALL, "timber"},
    {OBJECT_TYPE_WALL, "glass"},
    {OBJECT_TYPE_WALL, "fence"},
    {OBJECT_TYPE_LARGE_SCENERY, "building"},
    {OBJECT_TYPE_LARGE_SCENERY, "board"},
    {OBJECT_TYPE_BANNER, "banner"},
    {OBJECT_TYPE_PATH_ADDITION, "lamp"},
    {OBJECT_TYPE_PATH_ADDITION, "bin"},
    {OBJECT_TYPE_PATH_ADDITION, "bench"},
    {OBJECT_TYPE_PATH_ADDITION, "nozzle"},
    {OBJECT_TYPE_RIDE, "kiosk"},
    {OBJECT_TYPE_RIDE, "toilets"},
    {OBJECT_TYPE_RIDE, "firstaid"},
    {OBJECT_TYPE_RIDE, "information"},
    {OBJECT_TYPE_RIDE, "cashpoint"},
};

// The palette's ramps by name (rN names ramp N).
constexpr Named RAMPS[] = {
    {"grey", 0},    {"earth", 1}, {"tan", 2},   {"orange", 3}, {"yellow", 4},   {"grass", 5},
    {"dark", 6},    {"lime", 7},  {"olive", 8}, {"teal", 9},   {"sky", 10},     {"blue", 11},
    {"purple", 12}, {"pink", 13}, {"red", 14},  {"water", 15}, {"magenta", 16}, {"sand", 17},
};

// Keeps empty fields, so a non-empty text gives one part more than it has separators: "a||b" gives
// "a", "" and "b". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by))
        out.push_back(part);
    // getline reports no empty field after a final separator, so it is added here; without it a
    // row whose last column is empty would count one column short.
    if (!s.empty() && s.back() == by)
        out.push_back("");
    return out;
}

// The carriage return is among the stripped characters so that text with Windows line endings
// reads the same. A text of blanks alone becomes empty.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits at any run of white space and never yields an empty word, so a blank column gives an
// empty list, just as one holding "-" does once the callers skip that word.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Reads a whole decimal number from lo to hi, both included. On failure *value keeps what it held,
// so callers' defaults survive.
bool number(const std::string& s, int lo, int hi, int* value) {
    // strtol would turn an empty text into 0 with nothing left over, which would pass wherever lo
    // is 0 or less.
    if (s.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Anything left after the digits refuses the text, so "12a" fails. A number too large for long
    // comes back from strtol as the largest long, which the upper limit then catches.
    if (*end != '\0' || v < lo || v > hi)
        return false;
    *value = int(v);
    return true;
}

// Accepts one to eight characters: capitals, digits and the underscore.
bool identifier_ok(const std::string& s) {
    if (s.empty() || s.size() > 8)
        return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// A frame sequence: parameters 2 and 3 are its frames ("0,1,2,1") and the ticks per frame as
// a shift; the count must be a power of two, as the painter masks the tick with it.
bool read_frames(ContentCatalogueRow& row, std::string* lacks) {
    // The first parameter is left to other uses; only the second and third are read here. As
    // parameters are split at white space, the frame list must be written without spaces.
    if (row.m_Parameters.size() < 3) {
        *lacks = "a frame sequence needs its frames and delay as parameters 2 and 3";
        return false;
    }
    std::istringstream in(row.m_Parameters[1]);
    for (std::string f; std::getline(in, f, ',');) {
        int frame = 0;
        if (!number(f, 0, 62, &frame)) {
            *lacks = "frame \"" + f + "\" is not 0-62";
            return false;
        }
        row.m_Frames.push_back(uint8_t(frame));
    }
    const size_t n = row.m_Frames.size();
    // A power of two shares no bit with the number below it: 4 & 3 is 0, while 6 & 5 is 4 and is
    // refused. A single frame would pass that test, hence the separate lower limit.
    if (n < 2 || n > 64 || (n & (n - 1)) != 0) {
        *lacks = "a frame sequence has 2, 4, ... 64 frames, this one " + std::to_string(n);
        return false;
    }
    // The delay is an exponent: 3 means 1 << 3, or 8 ticks for each frame, and the largest, 6,
    // means 64.
    if (!number(row.m_Parameters[2], 0, 6, &row.m_FrameDelay)) {
        *lacks = "frame delay \"" + row.m_Parameters[2] + "\" is not 0-6";
        return false;
    }
    return true;
}

// Flags that ask for images only some recipes draw.
bool recipe_fits_flags(ContentCatalogueRow& row, std::string* lacks) {
    // The row is not const because a frame sequence is also read into it here; the other cases
    // only check.
    const std::string& r = row.m_Recipe;
    const auto refuse = [&](const std::string& flag) {
        *lacks = "flag " + flag + " asks images recipe " + r + " lacks";
        return false;
    };
    switch (row.m_Type) {
    case OBJECT_TYPE_SMALL_SCENERY:
        // The sequence flag and recipe "flag" require each other: either one without the other is
        // refused, and only the pair goes on to read its frames.
        if ((row.m_Flags & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) != 0) {
            if (r != "flag")
                return refuse("sequence");
            return read_frames(row, lacks);
        }
        if (r == "flag") {
            *lacks = "recipe flag draws a frame sequence: the row needs flag sequence";
            return false;
        }
        return true;
    case OBJECT_TYPE_WALL:
        if ((row.m_Flags & WALL_FLAG_TWO_SIDED) && r != "glass")
            return refuse("glass");
        // Doors are limited to the three solid wall recipes. As the glass flag needs recipe
        // "glass", a wall can never carry both glass and door.
        if ((row.m_Flags & WALL_FLAG_DOOR) && r != "brick" && r != "stone" && r != "timber")
            return refuse("door");
        if ((row.m_Flags & WALL_FLAG_TWO_SIDED) && (row.m_Flags & WALL_FLAG_SECOND_IMAGE_SET)) {
            *lacks = "flags glass and backs ask the same images for two pictures";
            return false;
        }
        return true;
    case OBJECT_TYPE_LARGE_SCENERY:
        // The tile counts come from the size column, so that must be read before this check; "1x1"
        // gives a product of 1 and passes, "2x1" does not.
        if ((row.m_Flags & LARGE_SCENERY_FLAG_LETTERING) && (r != "board" || row.m_TilesA * row.m_TilesB != 1))
            return refuse("lettering (a board of one tile)");
        return true;
    default: return true;
    }
}

}  // namespace

bool content_catalogue_recipe_known(int type, const std::string& recipe) {
    for (const Recipe& r : RECIPES)
        if (r.m_Type == type && recipe == r.m_Name)
            return true;
    return false;
}

// Rows given in are discarded at the start. On success they stand in the order of the text and
// *error is left untouched; on failure *error holds the one reason and the list is empty.
bool content_catalogue_parse(const std::string& text, const std::string& file, std::vector<ContentCatalogueRow>* rows,
                             std::string* error) {
    rows->clear();
    std::istringstream in(text);
    std::string line;
    int number_of_line = 0;
    std::map<std::string, int> seen;  // identifier -> line
    // The line number is taken by value and the message is finished before the rows are cleared,
    // because callers build both from a row in that list. After this call no reference to a row is
    // valid, so each caller returns at once.
    const auto fail = [&](int at, const std::string& reason) {
        *error = file + ":" + std::to_string(at) + ": " + reason;
        rows->clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++number_of_line;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        // The untrimmed line is split and each column trimmed or split into words on its own. The
        // bar cannot be escaped, so a name containing one breaks the column count.
        const std::vector<std::string> cols = split(line, '|');
        if (cols.size() != 11)
            return fail(number_of_line,
                        "a row has 11 columns separated by '|', this one " + std::to_string(cols.size()));
        ContentCatalogueRow row;
        row.m_Line = number_of_line;
        const std::string type = trim(cols[0]);
        for (const Named& n : TYPES)
            if (type == n.m_Name)
                row.m_Type = int(n.m_Value);
        // The default type of -1 is what marks a word that matched nothing in the table.
        if (row.m_Type < 0)
            return fail(number_of_line, "unknown type \"" + type + "\"");
        row.m_Identifier = trim(cols[1]);
        if (!identifier_ok(row.m_Identifier))
            return fail(number_of_line, "identifier \"" + row.m_Identifier + "\" is not 1-8 capitals and digits");
        if (seen.count(row.m_Identifier))
            return fail(number_of_line, "identifier " + row.m_Identifier + " again (first on line " +
                                            std::to_string(seen[row.m_Identifier]) + ")");
        seen[row.m_Identifier] = number_of_line;
        row.m_Name = trim(cols[2]);
        if (row.m_Name.empty())
            return fail(number_of_line, "an object needs a name");
        for (const std::string& f : words(cols[3])) {
            if (f == "-")
                continue;
            bool known = false;
            for (const Named& n : SMALL_FLAGS)
                if (row.m_Type == OBJECT_TYPE_SMALL_SCENERY && f == n.m_Name) {
                    row.m_Flags |= n.m_Value;
                    known = true;
                }
            // This table has no small scenery entries, so a word is matched by one of the two
            // loops at most.
            for (const TypeFlag& n : TYPE_FLAGS)
                if (row.m_Type == n.m_Type && f == n.m_Name) {
                    if (n.m_Place == IN_FLAGS)
                        row.m_Flags |= n.m_Value;
                    else if (n.m_Place == IN_FLAGS_B)
                        row.m_FlagsB = uint8_t(row.m_FlagsB | n.m_Value);
                    else
                        row.m_Sign = true;
                    known = true;
                }
            if (!known)
                return fail(number_of_line, "unknown flag \"" + f + "\"");
        }
        row.m_Size = trim(cols[4]);
        // Full and half each set a flag bit; quarter sets neither, so it is the absence of both.
        if (row.m_Type == OBJECT_TYPE_SMALL_SCENERY) {
            if (row.m_Size == "full")
                row.m_Flags |= SMALL_SCENERY_FLAG_FULL_TILE;
            else if (row.m_Size == "half")
                row.m_Flags |= SMALL_SCENERY_FLAG_HALF_TILE;
            else if (row.m_Size != "quarter")
                return fail(number_of_line, "size \"" + row.m_Size + "\" is not full, half or quarter");
        } else if (row.m_Type == OBJECT_TYPE_LARGE_SCENERY) {
            // For "2x3" the x is at index 1, giving 2 tiles along a and 3 along b. The text after
            // the x must be a number to its end, so "2x3x1" is refused.
            const size_t x = row.m_Size.find('x');
            if (x == std::string::npos || !number(row.m_Size.substr(0, x), 1, 4, &row.m_TilesA) ||
                !number(row.m_Size.substr(x + 1), 1, 4, &row.m_TilesB))
                return fail(number_of_line, "size \"" + row.m_Size + "\" is not AxB tiles, 1-4 each");
        } else if (row.m_Size != "-") {
            return fail(number_of_line, "only small and large scenery have a size");
        }
        if (!number(trim(cols[5]), 0, 255, &row.m_Height))
            return fail(number_of_line, "height \"" + trim(cols[5]) + "\" is not 0-255");
        // The painter boxes an item 4 units under its height: a lower one is a flat box the
        // land under it hides.
        if (row.m_Type == OBJECT_TYPE_SMALL_SCENERY && row.m_Height < SMALL_HEIGHT_MIN)
            return fail(number_of_line, "height " + std::to_string(row.m_Height) + " is below " +
                                            std::to_string(SMALL_HEIGHT_MIN) + " units");
        if (!number(trim(cols[6]), 0, 30000, &row.m_Price))
            return fail(number_of_line, "price \"" + trim(cols[6]) + "\" is not 0-30000");
        // The group is only stored here, since the row that defines it may come further down; the
        // last loop checks it.
        row.m_Group = trim(cols[7]);
        row.m_Recipe = trim(cols[8]);
        if (!content_catalogue_recipe_known(row.m_Type, row.m_Recipe))
            return fail(number_of_line, "unknown recipe \"" + row.m_Recipe + "\" for a " + type);
        for (const std::string& p : words(cols[9]))
            if (p != "-")
                row.m_Parameters.push_back(p);
        std::string lacks;
        if (!recipe_fits_flags(row, &lacks))
            return fail(number_of_line, lacks);
        for (const std::string& c : words(cols[10])) {
            if (c == "-")
                continue;
            // -2 means not recognised yet, as -1 is already the value of the remap colour and 0 to
            // 17 are ramps.
            int ramp = -2;
            if (c == "remap")
                ramp = -1;
            for (const Named& n : RAMPS)
                if (c == n.m_Name)
                    ramp = int(n.m_Value);
            // Names are tried first, so "red" and "remap" never reach this test though they begin
            // with r. "r5" gives ramp 5, the same as "grass"; "r18" is out of range and ends as an
            // unknown colour.
            if (ramp == -2 && c.size() > 1 && c[0] == 'r' && !number(c.substr(1), 0, 17, &ramp))
                ramp = -2;
            if (ramp == -2)
                return fail(number_of_line, "unknown colour \"" + c + "\"");
            row.m_Colours.push_back(ramp);
        }
        // Stalls: a ride type that has a stall painter, what it sells, its colours.
        if (row.m_Type == OBJECT_TYPE_RIDE) {
            // The stall is read only to check the row: the result is dropped, and what is kept is
            // the row itself.
            ContentStall shop;
            std::string reason;
            if (!content_stall_read(row, &shop, &reason))
                return fail(number_of_line, reason);
        }
        rows->push_back(row);
    }
    // Groups hold existing items, and each item names the group that holds it.
    std::map<std::string, const ContentCatalogueRow*> by_id;
    // The map points into the list, so it is built only after the last row is added; adding one
    // later could move the rows and leave the pointers dangling.
    for (const ContentCatalogueRow& r : *rows)
        by_id[r.m_Identifier] = &r;
    // Maps each item to the one group listing it, filled from the groups' side and then compared
    // with what the items say.
    std::map<std::string, std::string> holder;
    for (const ContentCatalogueRow& r : *rows) {
        if (r.m_Type != OBJECT_TYPE_SCENERY_GROUP)
            continue;
        // A lone "-" was skipped when the parameters were read, so it counts as no member too.
        if (r.m_Parameters.empty())
            return fail(r.m_Line, "group " + r.m_Identifier + " holds no member");
        for (const std::string& m : r.m_Parameters) {
            const auto it = by_id.find(m);
            if (it == by_id.end())
                return fail(r.m_Line, "group " + r.m_Identifier + " names a missing member " + m);
            if (it->second->m_Type == OBJECT_TYPE_SCENERY_GROUP || it->second->m_Type == OBJECT_TYPE_FOOTPATH ||
                it->second->m_Type == OBJECT_TYPE_RIDE)
                return fail(r.m_Line, "group " + r.m_Identifier + " names " + m + ", which is no scenery item");
            // This also catches a member listed twice in the same group, not just one shared by
            // two groups.
            if (holder.count(m))
                return fail(r.m_Line, m + " is already in group " + holder[m]);
            holder[m] = r.m_Identifier;
        }
    }
    for (const ContentCatalogueRow& r : *rows) {
        if (r.m_Type == OBJECT_TYPE_SCENERY_GROUP || r.m_Type == OBJECT_TYPE_FOOTPATH || r.m_Type == OBJECT_TYPE_RIDE) {
            if (r.m_Group != "-")
                return fail(r.m_Line, "only a scenery item has a group");
            continue;
        }
        const auto it = holder.find(r.m_Identifier);
        // An item with "-" must be in no group's list; any other item must be listed by exactly
        // the group it names. A name that belongs to no group fails as well, because the holders
        // are all real groups. The error gives the item's line, not the group's.
        if (r.m_Group == "-" ? it != holder.end() : (it == holder.end() || it->second != r.m_Group))
            return fail(r.m_Line, r.m_Identifier + " names group " + r.m_Group + ", which does not hold it");
    }
    return true;
}
