/*
 * Turns a text table of rides, one row for each object, into finished ride objects with their
 * records, colour presets and pictures. Parsing takes a line through parse_row and then check_row
 * and stops at the first bad one; the builders take the parsed rows as they are and pick one of
 * four routes by the row's kind. The track-piece part between them works out from the painters'
 * declarations which construction groups a ride type can draw, and serves both the checks and the
 * written record. Parsed rows, the curve table and drawn car pictures are kept in statics for the
 * whole run. Within one object the entries are written before the parts, which read them back.
 */
#include "tools/assetgen/ContentRoster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "game/core/le_fields.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_selection.h"
#include "game/rides/vehicle_motion.h"
#include "game/rides/vehicle_paint.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRidePreview.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/common/ToolFiles.h"

// The place of a word here is the category byte that parse_row stores and write_common puts in the
// record, so reordering the words changes the objects: "coaster" gives 2.
const char* const CONTENT_ROSTER_CATEGORIES[6] = {"transport", "gentle", "coaster", "thrill", "water", "shop"};

namespace {

// Motion units a car takes per painter unit of its length (278,912 a tile of 32).
constexpr uint32_t MOTION_UNITS_PER_UNIT = 8716;
// parse_row reads cols[0] to cols[10] without looking at the size. The count check in
// content_roster_parse is what keeps those reads in bounds, so a new column means changing both.
constexpr int COLUMNS = 11;
constexpr int MAX_CARS = 32;       // a ride's train slots hold at most this many cars
constexpr int MAX_TRAINS = 31;     // trains a station can size
constexpr int MAX_SEATS = 32;      // a car's rider slots
constexpr int MAX_RIDER_SETS = 8;  // the painter lays at most eight rider sets over a car
// In painter units. The limits are cast to whole numbers for the check, since number reads
// integers: a length of 20 passes, 20.5 is refused.
constexpr float MIN_LENGTH = 2, MAX_LENGTH = 64;

// One word of a comma-separated flag list and the bits it switches on in the record.
struct Word {
    const char* m_Name;
    uint32_t m_Bit;
};

// Words for the vehicle column's flags= key. The colour window bits and the frames override have
// no word here: write_entry and offer_drawn_colours set them from what the entry draws.
constexpr Word ENTRY_FLAGS[] = {
    {"powerlimit", VEHICLE_ENTRY_FLAG_POWER_LIMIT},
    {"derail1", VEHICLE_ENTRY_FLAG_DERAIL_1},
    {"derail2", VEHICLE_ENTRY_FLAG_DERAIL_2},
    {"golf", VEHICLE_ENTRY_FLAG_MINI_GOLF},
    {"reverserfront", VEHICLE_ENTRY_FLAG_REVERSER_FRONT},
    {"reverserrear", VEHICLE_ENTRY_FLAG_REVERSER_REAR},
    {"invertednext", VEHICLE_ENTRY_FLAG_INVERTED_NEXT},
    {"driveframe", VEHICLE_ENTRY_FLAG_DRIVE_FRAME},
    {"doors", VEHICLE_ENTRY_FLAG_DOORS},
    {"halfbase", VEHICLE_ENTRY_FLAG_HALF_BASE},
    {"spinframes", VEHICLE_ENTRY_FLAG_32_FRAMES},
    {"fastaccel", VEHICLE_ENTRY_FLAG_FAST_ACCELERATION},
    {"swing", VEHICLE_ENTRY_FLAG_SWINGING},
    {"spin", VEHICLE_ENTRY_FLAG_SPINNING},
    {"powered", VEHICLE_ENTRY_FLAG_POWERED},
    {"screams", VEHICLE_ENTRY_FLAG_SCREAMS},
    {"swingwide", VEHICLE_ENTRY_FLAG_SWING_WIDE},
    {"testall", VEHICLE_ENTRY_FLAG_TEST_ALL_NEARBY},
    {"animated", VEHICLE_ENTRY_FLAG_ANIMATED},
    {"swingnarrow", VEHICLE_ENTRY_FLAG_SWING_NARROW},
    {"swingonesided", VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED},
    {"chairlift", VEHICLE_ENTRY_FLAG_CHAIRLIFT},
    {"water", VEHICLE_ENTRY_FLAG_WATER},
    {"gokart", VEHICLE_ENTRY_FLAG_GO_KART},
    {"dodgems", VEHICLE_ENTRY_FLAG_DODGEMS},
};

// Words for the object= key, which stalls may use too. The own-description bit is missing because
// write_common sets it on each object.
constexpr Word OBJECT_FLAGS[] = {
    {"departure", RIDE_OBJECT_FLAG_DEPARTURE_SOUND},
    {"largeswing", RIDE_OBJECT_FLAG_LARGE_SWING},
    {"rotation1", RIDE_OBJECT_FLAG_ROTATION_SET_1},
    {"rotation2", RIDE_OBJECT_FLAG_ROTATION_SET_2},
    {"boatslate", RIDE_OBJECT_FLAG_BOATS_RETURN_LATE},
    {"fastsound", RIDE_OBJECT_FLAG_FAST_SOUND},
    {"watersplash", RIDE_OBJECT_FLAG_WATER_SPLASH},
    {"sheltered", RIDE_OBJECT_FLAG_SHELTERED},
    {"airtime", RIDE_OBJECT_FLAG_AIR_TIME_PENALTY},
    {"ownentry", RIDE_OBJECT_FLAG_OWN_SELECTOR_ENTRY},
    {"thirdmode", RIDE_OBJECT_FLAG_THIRD_MODE},
    {"nocrash", RIDE_OBJECT_FLAG_NO_COLLISION_CRASH},
    {"notab", RIDE_OBJECT_FLAG_NO_TAB},
    {"swingfurther", RIDE_OBJECT_FLAG_SWING_FURTHER},
};

// A model with one of these names makes the row a stall or facility, and the same word is later
// handed to the stall reader and builder as the recipe.
constexpr const char* BUILDINGS[] = {"kiosk", "toilets", "firstaid", "information", "cashpoint"};

// Taking off the carriage return as well lets a file with Windows line ends parse like any other.
// Text made of blanks alone comes back empty, which is how blank lines are recognised.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Keeps empty pieces: "a||b" gives three and an empty string gives one empty piece. The result
// therefore has at least one element, so callers may use the first and last without a check, and
// an empty column still counts as a column.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(by, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    return out;
}

// Unlike split, runs of blanks count as one separator and blank text gives no words at all, so
// callers must check for an empty list where they need a word.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t')
            ++j;
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Reads a whole decimal number within lo to hi, both included. On failure *v keeps what it held.
bool number(const std::string& s, long lo, long hi, long* v) {
    if (s.empty())
        return false;
    char* end = nullptr;
    const long x = std::strtol(s.c_str(), &end, 10);
    // The whole string has to be used up, so "12x" is refused at the x. A number too long for a
    // long is clamped by strtol to the type's limit, which lies outside each range asked for here,
    // so it is refused as well.
    if (*end != '\0' || x < lo || x > hi)
        return false;
    *v = x;
    return true;
}

// The bits are cleared first, so a list replaces what a car copied from another one held. An empty
// word matches nothing: "swing,,spin" fails with an empty word in *bad. After a failure *bits
// holds the words read up to there.
bool flag_words(const std::string& list, const Word* table, size_t n, uint32_t* bits, std::string* bad) {
    *bits = 0;
    for (const std::string& w : split(list, ',')) {
        bool known = false;
        for (size_t i = 0; i < n; ++i)
            if (w == table[i].m_Name) {
                *bits |= table[i].m_Bit;
                known = true;
            }
        if (!known) {
            *bad = w;
            return false;
        }
    }
    return true;
}

bool is_building(const std::string& model) {
    for (const char* b : BUILDINGS)
        if (model == b)
            return true;
    return false;
}

}  // namespace

// The kind of pictures a ride type's painters ask for, which parse_row compares with the kind the
// model gives. The order of the tests matters: a stall is settled before the vehicle flag and the
// layout are looked at. A ride on a footprint counts as flat unless it starts with a tower base or
// its first mode is the dodgems one; those two have cars of their own to draw.
ContentRosterKind content_roster_kind_of_type(int ride_type) {
    if (ride_type_is_stall_or_facility(ride_type))
        return CONTENT_ROSTER_BUILDING;
    if (ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_NO_VEHICLES))
        return CONTENT_ROSTER_NOTHING;
    const RideTypeLayoutEntry* layout = ride_type_layout(ride_type);
    const uint8_t* modes = ride_type_modes(ride_type);
    constexpr uint8_t TOWER_BASE = 66, DODGEMS_MODE = 13;
    if (layout && layout->m_Kind == RIDE_LAYOUT_FOOTPRINT && layout->m_FirstTrackType != TOWER_BASE &&
        modes[0] != DODGEMS_MODE)
        return CONTENT_ROSTER_FLAT;
    return CONTENT_ROSTER_CARS;
}

namespace {

const char* kind_words(ContentRosterKind k) {
    switch (k) {
    case CONTENT_ROSTER_CARS: return "cars";
    case CONTENT_ROSTER_FLAT: return "a flat ride's moving parts";
    case CONTENT_ROSTER_BUILDING: return "a stall's pictures";
    case CONTENT_ROSTER_NOTHING: return "no pictures";
    }
    return "";
}

// The vehicle column: key=value words.
bool parse_vehicle(const std::string& column, ContentRosterRow& row, std::string* reason) {
    // Values cannot hold blanks, as the column is cut at them. Reading an absent key with kv[...]
    // would add it with an empty value, so the code below asks count first for each optional key.
    std::map<std::string, std::string> kv;
    for (const std::string& w : words(column)) {
        const size_t eq = w.find('=');
        // Refuses "cars", "=4" and "cars=" alike. The cut is at the first equals sign, so a later
        // one stays part of the value.
        if (eq == std::string::npos || eq == 0 || eq + 1 == w.size()) {
            *reason = "\"" + w + "\" is no key=value";
            return false;
        }
        const std::string key = w.substr(0, eq);
        if (kv.count(key)) {
            *reason = "key " + key + " given twice";
            return false;
        }
        kv[key] = w.substr(eq + 1);
    }
    static const std::set<std::string> KEYS = {
        "model", "cars",  "trains", "seats",  "rows", "length",    "width",    "height",      "spacing",
        "mass",  "flags", "object", "power",  "spin", "groups",    "front",    "frontlength", "frontseats",
        "paint", "order", "sound",  "scream", "trim", "animation", "inverted", "lift"};
    // Runs before any value is used, so a misspelt key ends the row with its name instead of
    // leaving a default in force.
    for (const auto& [k, v] : kv)
        if (!KEYS.count(k)) {
            *reason = "unknown key " + k;
            return false;
        }
    if (!kv.count("model")) {
        *reason = "no model";
        return false;
    }
    row.m_Model = kv["model"];
    long v = 0;
    // Read before the model is sorted into a kind, because the stall branch below returns early
    // and stalls carry object flags too.
    if (kv.count("object")) {
        std::string bad;
        if (!flag_words(kv["object"], OBJECT_FLAGS, std::size(OBJECT_FLAGS), &row.m_ObjectFlags, &bad)) {
            *reason = "unknown object flag " + bad;
            return false;
        }
    }
    // A stall has no cars to describe: it leaves here with m_Cars empty, and its vehicle entry
    // comes from the stall builder. Past this point the other three kinds push at least one car.
    if (is_building(row.m_Model)) {
        row.m_Kind = CONTENT_ROSTER_BUILDING;
        if (kv.count("trim")) {
            // The position of the word is what m_Trim holds and build_building passes on as the
            // stall's colour, so the order is part of the meaning: "tan" gives 2.
            static const char* RAMPS[] = {"grey",   "earth", "tan",   "orange", "yellow",  "grass",
                                          "dark",   "lime",  "olive", "teal",   "sky",     "blue",
                                          "purple", "pink",  "red",   "water",  "magenta", "sand"};
            bool known = false;
            for (size_t i = 0; i < std::size(RAMPS); ++i)
                if (kv["trim"] == RAMPS[i]) {
                    row.m_Trim = int(i);
                    known = true;
                }
            if (!known) {
                *reason = "unknown trim colour " + kv["trim"];
                return false;
            }
        }
        return true;
    }
    // "flat" and "none" are taken before the car models are searched, so a car family of either
    // name could not be reached from the table.
    if (row.m_Model == "flat") {
        row.m_Kind = CONTENT_ROSTER_FLAT;
    } else if (row.m_Model == "none") {
        row.m_Kind = CONTENT_ROSTER_NOTHING;
    } else {
        row.m_Kind = CONTENT_ROSTER_CARS;
        // Looked up here just to refuse an unknown name early; car_of looks the family up again
        // when it makes the shape.
        ContentCarFamily f;
        if (!content_car_family_named(row.m_Model, &f)) {
            *reason = "unknown model " + row.m_Model;
            return false;
        }
    }
    // The cars.
    if (kv.count("cars")) {
        // "4" splits into one piece, so the first and last are the same and the train has exactly
        // 4 cars. "2-6" gives 2 and 6, "6-2" fails on the order and "2-4-6" on its three pieces.
        const std::vector<std::string> mm = split(kv["cars"], '-');
        long lo = 0, hi = 0;
        if (mm.size() > 2 || !number(mm[0], 1, MAX_CARS, &lo) || !number(mm.back(), 1, MAX_CARS, &hi) || lo > hi) {
            *reason = "cars " + kv["cars"] + " is not N or N-M within 1-" + std::to_string(MAX_CARS);
            return false;
        }
        row.m_MinCars = uint8_t(lo);
        row.m_MaxCars = uint8_t(hi);
    }
    if (kv.count("trains")) {
        if (!number(kv["trains"], 1, MAX_TRAINS, &v)) {
            *reason = "trains " + kv["trains"] + " is outside 1-" + std::to_string(MAX_TRAINS);
            return false;
        }
        row.m_FixedTrains = uint8_t(v);
    }
    // Fills one car from the keys, named by the caller for the model, length and seats so that the
    // front and hanging cars can reuse it. Those two start as a copy of the ordinary car, and
    // whatever has no key keeps the copied value. With `front` set, rows, width, height and lift
    // are not applied, as they describe the ordinary car.
    const auto car_of = [&](const std::string& family_key, const std::string& length_key, const std::string& seats_key,
                            bool front, ContentRosterCar* car) {
        // Just a placeholder for flat rides and rides without vehicles, whose entries still need a
        // shape although no car is drawn from it.
        ContentCarFamily family = CONTENT_CAR_STEEL;
        if (row.m_Kind == CONTENT_ROSTER_CARS && !content_car_family_named(kv[family_key], &family)) {
            *reason = "unknown model " + kv[family_key];
            return false;
        }
        long seats = 0;
        if (kv.count(seats_key) && !number(kv[seats_key], 0, MAX_SEATS, &seats)) {
            *reason = seats_key + " " + kv[seats_key] + " is outside 0-" + std::to_string(MAX_SEATS);
            return false;
        }
        // A ride that is not of the cars kind and names no seats gets 16. A car that names none
        // keeps 0, and so has no rider sets.
        if (!kv.count(seats_key) && row.m_Kind != CONTENT_ROSTER_CARS)
            seats = 16;
        // Riders sit in pairs, an odd one taking a set alone: 5 seats give (5 + 1) / 2 = 3 sets.
        // The rows key replaces this for the ordinary car.
        long rows = (seats + 1) / 2;
        if (!front && kv.count("rows") && !number(kv["rows"], 0, MAX_RIDER_SETS, &rows)) {
            *reason = "rows " + kv["rows"] + " is outside 0-" + std::to_string(MAX_RIDER_SETS);
            return false;
        }
        // A count from the rows key is already within the limit, so this catches the derived one:
        // 17 seats give 9 sets and are refused. Together with the next check it holds a car to 16
        // seats; the wider seat range serves the other kinds.
        if (row.m_Kind == CONTENT_ROSTER_CARS && rows > MAX_RIDER_SETS) {
            *reason = std::to_string(seats) + " seats need more than " + std::to_string(MAX_RIDER_SETS) +
                      " rider sets the painter draws";
            return false;
        }
        // Two riders to a set: rows=2 holds 4, so 5 seats fail. More rows than the riders fill are
        // allowed.
        if (rows * 2 < seats && row.m_Kind == CONTENT_ROSTER_CARS) {
            *reason = "rows " + std::to_string(rows) + " cannot seat " + std::to_string(seats) + " riders";
            return false;
        }
        float length = 20;
        if (kv.count(length_key)) {
            long l = 0;
            if (!number(kv[length_key], long(MIN_LENGTH), long(MAX_LENGTH), &l)) {
                *reason = length_key + " " + kv[length_key] + " is outside " + std::to_string(int(MIN_LENGTH)) + "-" +
                          std::to_string(int(MAX_LENGTH)) + " units";
                return false;
            }
            length = float(l);
        }
        // Replaces the whole shape, so the width, height and lift settings must follow it. For a
        // front or hanging car it also drops the shape copied from the ordinary car, leaving the
        // family's own proportions.
        car->m_Shape = content_car_shape(family, length, int(rows));
        // Cars that stand on their rails (not those hanging under them) sink to them.
        if (car->m_Shape.m_Lift >= 0.0f && !row.m_RideTypes.empty() && content_car_stands_on(row.m_RideTypes[0]))
            car->m_Shape.m_Track = row.m_RideTypes[0];
        // A front car keeps the width and height of its family; the hanging car, read with `front`
        // false, takes both keys like the ordinary one.
        if (!front) {
            long x = 0;
            if (kv.count("width")) {
                if (!number(kv["width"], 2, 40, &x)) {
                    *reason = "width " + kv["width"] + " is outside 2-40 units";
                    return false;
                }
                car->m_Shape.m_Width = float(x);
            }
            if (kv.count("height")) {
                if (!number(kv["height"], 1, 40, &x)) {
                    *reason = "height " + kv["height"] + " is outside 1-40 units";
                    return false;
                }
                car->m_Shape.m_Height = float(x);
            }
        }
        // Boats and sleds float or slide down in their channel.
        if (!row.m_RideTypes.empty())
            car->m_Shape.m_Lift = content_car_channel_lift(row.m_RideTypes[0], car->m_Shape);
        // Added on top of the lift the channel gave, which is why it comes after that assignment;
        // the other way round it would be overwritten. A front car gets the channel's lift alone.
        long raise = 0;
        if (kv.count("lift") && !number(kv["lift"], 0, 8, &raise)) {
            *reason = "lift " + kv["lift"] + " is outside 0-8 units";
            return false;
        }
        if (!front)
            car->m_Shape.m_Lift += float(raise);
        car->m_Seats = uint8_t(seats);
        car->m_RiderSets = row.m_Kind == CONTENT_ROSTER_CARS ? uint8_t(rows) : 0;
        // Without the key, cars follow each other 2 units apart: a length of 20 gives 22 units, or
        // 22 x 8716 = 191,752 motion units. The largest spacing, 320 units, is 2,789,120 and fits
        // the field easily.
        long spacing = long(length) + 2;
        if (kv.count("spacing") && !number(kv["spacing"], 1, 320, &spacing)) {
            *reason = "spacing " + kv["spacing"] + " is outside 1-320 units";
            return false;
        }
        car->m_Spacing = uint32_t(spacing) * MOTION_UNITS_PER_UNIT;
        long mass = 100;
        if (kv.count("mass") && !number(kv["mass"], 1, 65535, &mass)) {
            *reason = "mass " + kv["mass"] + " is outside 1-65535";
            return false;
        }
        car->m_Mass = uint16_t(mass);
        if (kv.count("flags")) {
            std::string bad;
            if (!flag_words(kv["flags"], ENTRY_FLAGS, std::size(ENTRY_FLAGS), &car->m_Flags, &bad)) {
                *reason = "unknown vehicle flag " + bad;
                return false;
            }
        }
        if (kv.count("power")) {
            const std::vector<std::string> p = split(kv["power"], ',');
            long a = 0, t = 0;
            if (p.size() != 2 || !number(p[0], 1, 255, &a) || !number(p[1], 1, 255, &t)) {
                *reason = "power " + kv["power"] + " is not ACCELERATION,TOP 1-255";
                return false;
            }
            car->m_Acceleration = uint8_t(a);
            car->m_TopSpeed = uint8_t(t);
        }
        // Checked once both flags and power are read, since either key may be absent. It also
        // keeps a top speed of zero out of the limit worked out next.
        if ((car->m_Flags & VEHICLE_ENTRY_FLAG_POWERED) && car->m_TopSpeed == 0) {
            *reason = "a powered car needs power=ACCELERATION,TOP";
            return false;
        }
        // The drive closes the gap to the top speed by 8 x acceleration / (top x mass) of it a
        // tick (four times that with fast acceleration): past a half the speed overshoots and
        // swings wider each tick. A race draws each kart's top speed up to 8 lower.
        if (car->m_Flags & VEHICLE_ENTRY_FLAG_POWERED) {
            // Acceleration 10 gives a gain of 80, so top x mass must be at least 160: top 40 with
            // mass 4 just passes and mass 3 (120) is refused. With fast acceleration the gain is
            // 320 and 640 is needed. A kart's top of 40 counts as 32, and one of 8 or less is
            // refused outright.
            const long top = long(car->m_TopSpeed) - ((car->m_Flags & VEHICLE_ENTRY_FLAG_GO_KART) ? 8 : 0);
            const long gain =
                8L * car->m_Acceleration * ((car->m_Flags & VEHICLE_ENTRY_FLAG_FAST_ACCELERATION) ? 4 : 1);
            if (top < 1 || 2 * gain > top * long(car->m_Mass)) {
                *reason = "power " + kv["power"] + " drives a car of mass " + std::to_string(car->m_Mass) +
                          " past its top speed and back (8 x acceleration may be half of top x mass at most" +
                          ((car->m_Flags & VEHICLE_ENTRY_FLAG_GO_KART) ? ", a kart's top 8 lower in a race)" : ")");
                return false;
            }
        }
        if (kv.count("spin")) {
            const std::vector<std::string> p = split(kv["spin"], ',');
            long a = 0, b = 0;
            if (p.size() != 2 || !number(p[0], 0, 7, &a) || !number(p[1], 0, 7, &b)) {
                *reason = "spin " + kv["spin"] + " is not INERTIA,FRICTION 0-7";
                return false;
            }
            car->m_SpinInertia = uint8_t(a);
            car->m_SpinFriction = uint8_t(b);
        }
        if (kv.count("paint")) {
            const std::vector<std::string> p = split(kv["paint"], ',');
            // When EXTRA is left out, the second kind becomes 1, the same value write_entry gives
            // to entries that draw nothing: "paint=3" stores 3 and 1.
            long a = 0, b = 1;
            if (p.empty() || p.size() > 2 || !number(p[0], 0, 16, &a) || (p.size() == 2 && !number(p[1], 0, 16, &b))) {
                *reason = "paint " + kv["paint"] + " is not KIND[,EXTRA] 0-16";
                return false;
            }
            car->m_PaintKind = uint8_t(a);
            car->m_ExtraPaintKind = uint8_t(b);
        }
        // Mini golf players and balls have their own painting programs, which draw the player
        // from the guest playing: no rider images.
        if (family == CONTENT_CAR_GOLFER || family == CONTENT_CAR_BALL) {
            // write_entry and offer_drawn_colours know a golf car by these two numbers, not by its
            // family, so a paint key with another kind takes it out of their golf handling. The
            // seats stay as read; only the rider pictures go.
            if (!kv.count("paint"))
                car->m_PaintKind = family == CONTENT_CAR_GOLFER ? 5 : 6;
            car->m_RiderSets = 0;
            car->m_Shape.m_Rows = 0;
        }
        if (kv.count("order")) {
            if (!number(kv["order"], 0, 15, &v)) {
                *reason = "order " + kv["order"] + " is outside 0-15";
                return false;
            }
            car->m_DrawOrder = uint8_t(v);
        }
        if (kv.count("animation")) {
            if (!number(kv["animation"], 0, 9, &v)) {
                *reason = "animation " + kv["animation"] + " is outside 0-9";
                return false;
            }
            car->m_AnimationKind = uint8_t(v);
        }
        if (kv.count("sound")) {
            if (!number(kv["sound"], 0, 255, &v)) {
                *reason = "sound " + kv["sound"] + " is outside 0-255";
                return false;
            }
            car->m_RunningSound = uint8_t(v);
        }
        if (kv.count("scream")) {
            if (!number(kv["scream"], 0, 4, &v)) {
                *reason = "scream " + kv["scream"] + " is outside 0-4";
                return false;
            }
            car->m_ScreamKind = uint8_t(v);
        }
        // "auto" changes nothing here and leaves the groups to be worked out from the track's
        // pieces in write_entry. A list starts from nothing and sets one bit a group: groups=1,3
        // gives bits 1 and 3, the value 10.
        if (kv.count("groups") && kv["groups"] != "auto") {
            car->m_AutoGroups = false;
            car->m_Groups = 0;
            for (const std::string& g : split(kv["groups"], ',')) {
                if (!number(g, 1, 14, &v)) {
                    *reason = "sprite group " + g + " is outside 1-14";
                    return false;
                }
                car->m_Groups = uint16_t(car->m_Groups | (1u << v));
            }
        }
        return true;
    };
    // The ordinary car comes first and is entry 0 of the object, which write_common names as the
    // default entry and the other cars are copied from.
    ContentRosterCar car;
    kv["model"] = row.m_Model;
    if (!car_of("model", "length", "seats", false, &car))
        return false;
    row.m_Cars.push_back(car);
    if (kv.count("front")) {
        if (row.m_Kind != CONTENT_ROSTER_CARS) {
            *reason = "only cars have a front car";
            return false;
        }
        // Goes in as entry 1, the number write_common stores for the first car when m_Front is
        // set. Without keys of its own it shares the ordinary car's length and seats.
        ContentRosterCar front = car;
        if (!car_of("front", kv.count("frontlength") ? "frontlength" : "length",
                    kv.count("frontseats") ? "frontseats" : "seats", true, &front))
            return false;
        front.m_Flags = car.m_Flags;
        row.m_Cars.push_back(front);
        row.m_Front = true;
    }
    // A track laid upside down turns the cars over: the painter draws each car from the entry
    // after its own there, so the types whose track inverts have a second car, hanging.
    bool inverts = false;
    // One inverting type among the row's ride types is enough, since all of them share the same
    // vehicle entries.
    for (uint8_t t : row.m_RideTypes) {
        const RideTypeDefaultsEntry* d = ride_type_defaults(t);
        inverts = inverts || (d != nullptr && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK));
    }
    if (kv.count("inverted")) {
        // The hanging car has to be entry 1, right after the car it stands in for, and a front car
        // would take that place. As a row on an inverting track must name its hanging car, it
        // cannot have a front car at all.
        if (!inverts || row.m_Kind != CONTENT_ROSTER_CARS || row.m_Front) {
            *reason = "inverted= is for the cars of a ride type whose track turns upside down, without a front car";
            return false;
        }
        ContentRosterCar hanging = car;
        if (!car_of("inverted", "length", "seats", false, &hanging))
            return false;
        // Marks the entry as having its hanging twin next. The flags are then copied over, so both
        // entries behave alike and differ just in shape and pictures.
        row.m_Cars[0].m_Flags |= VEHICLE_ENTRY_FLAG_INVERTED_NEXT;
        hanging.m_Flags = row.m_Cars[0].m_Flags;
        row.m_Cars.push_back(hanging);
    } else if (inverts && row.m_Kind == CONTENT_ROSTER_CARS) {
        *reason = "the track of ride type " + std::to_string(row.m_RideTypes[0]) +
                  " turns upside down: its cars need inverted=MODEL";
        return false;
    }
    return true;
}

// Fills the row column by column and stops at the first fault, leaving the row half filled for the
// caller to drop. The ride types must be read before the vehicle column: parse_vehicle needs them
// for the rails, the channel depth and whether the track turns over.
bool parse_row(const std::vector<std::string>& cols, ContentRosterRow& row, std::string* reason) {
    // identifier | ride types | category | name | description | capacity | vehicle | colours |
    // factors | pieces | sells
    row.m_Identifier = cols[0];
    if (row.m_Identifier.empty() || row.m_Identifier.size() > 8 ||
        row.m_Identifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string::npos) {
        *reason = "identifier \"" + cols[0] + "\" is not 1-8 capitals and digits";
        return false;
    }
    // The record has three ride type slots; write_common fills the ones not used with 255.
    const std::vector<std::string> types = words(cols[1]);
    if (types.empty() || types.size() > 3) {
        *reason = "ride types \"" + cols[1] + "\": one to three";
        return false;
    }
    for (const std::string& t : types) {
        long v = 0;
        if (!number(t, 0, RIDE_TYPE_COUNT - 1, &v)) {
            *reason = "ride type " + t + " is outside 0-" + std::to_string(RIDE_TYPE_COUNT - 1);
            return false;
        }
        if (!content_roster_type_painted(int(v))) {
            *reason = "ride type " + t + " has no painter";
            return false;
        }
        row.m_RideTypes.push_back(uint8_t(v));
    }
    bool category = false;
    for (int c = 0; c < 6; ++c)
        if (cols[2] == CONTENT_ROSTER_CATEGORIES[c]) {
            row.m_Category = uint8_t(c);
            category = true;
        }
    if (!category) {
        *reason = "unknown category " + cols[2];
        return false;
    }
    row.m_Name = cols[3];
    row.m_Description = cols[4];
    row.m_Capacity = cols[5];
    if (row.m_Name.empty() || row.m_Description.empty() || row.m_Capacity.empty()) {
        *reason = "a name, a description and a capacity text are needed";
        return false;
    }
    if (row.m_Name == row.m_Identifier) {
        *reason = "the name is the identifier";
        return false;
    }
    if (!parse_vehicle(cols[6], row, reason))
        return false;
    // The model must draw what the painters of every ride type of the row ask for.
    for (uint8_t t : row.m_RideTypes) {
        const ContentRosterKind want = content_roster_kind_of_type(t);
        if (want != row.m_Kind) {
            *reason = "ride type " + std::to_string(t) + "'s painters ask for " + kind_words(want) + ", which model " +
                      row.m_Model + " does not draw";
            return false;
        }
    }
    // Colour presets: main/additional/third triples.
    for (const std::string& p : words(cols[7])) {
        // A dash is passed over, so a column holding nothing else ends at the check below for
        // having no preset.
        if (p == "-")
            continue;
        const std::vector<std::string> c = split(p, '/');
        long a = 0, b = 0, d = 0;
        if (c.size() != 3 || !number(c[0], 0, 31, &a) || !number(c[1], 0, 31, &b) || !number(c[2], 0, 31, &d)) {
            *reason = "colour preset " + p + " is not three colours 0-31";
            return false;
        }
        row.m_Colours.insert(row.m_Colours.end(), {uint8_t(a), uint8_t(b), uint8_t(d)});
    }
    // m_Colours is a flat list of triples: "1/2/3 4/5/6" gives six bytes and two presets. Later
    // code relies on at least one triple, since check_row and build_building read the first two
    // colours without a size check.
    if (row.m_Colours.empty() || row.m_Colours.size() / 3 > 32) {
        *reason = "one to 32 colour presets are needed";
        return false;
    }
    const std::vector<std::string> f = words(cols[8]);
    if (f.size() != 3) {
        *reason = "factors: excitement, intensity and nausea";
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        long v = 0;
        // Checked in two steps so that a value such as 200 is told apart from text that is no
        // number, and the message can name the real limit.
        if (!number(f[size_t(k)], 0, 255, &v)) {
            *reason = "factor " + f[size_t(k)] + " is no number";
            return false;
        }
        if (v > RIDE_OBJECT_MAX_FACTOR) {
            *reason = "factor " + f[size_t(k)] + " is over " + std::to_string(RIDE_OBJECT_MAX_FACTOR);
            return false;
        }
        row.m_Factors[k] = uint8_t(v);
    }
    // Track-piece groups: the painted ones, or a list (A0-A31, B0-B31).
    if (cols[9] != "painted") {
        // Each entry sets one bit: "B7" sets bit 7 of the second word. The list is taken as it
        // stands into the record, where "painted" has the groups worked out from the ride types.
        row.m_PaintedPieces = false;
        for (const std::string& g : words(cols[9])) {
            long v = 0;
            if (g.size() < 2 || (g[0] != 'A' && g[0] != 'B') || !number(g.substr(1), 0, 31, &v)) {
                *reason = "track-piece group " + g + " is not A0-A31 or B0-B31";
                return false;
            }
            row.m_PieceGroups[g[0] == 'A' ? 0 : 1] |= 1u << v;
        }
    }
    // check_row looks for this exact word to tell a row that sells nothing, so the dash must be
    // turned into it.
    row.m_ShopWords = cols[10] == "-" ? "none" : cols[10];
    return true;
}

// Checks a parsed row against its ride types: trains within the mass limit, sprite groups
// the pieces reach, track-piece groups the painters draw, the shop items of stalls.
bool check_row(ContentRosterRow& row, std::string* reason) {
    for (uint8_t t : row.m_RideTypes) {
        const RideTypeVehicleDataEntry* vd = ride_type_vehicle_data(t);
        if (row.m_Kind == CONTENT_ROSTER_CARS && vd) {
            // Weighs the shortest train allowed, its front car included: with 3 cars at least, a
            // front of 200 and ordinary cars of 100, that is 400. The limit is kept in steps of
            // 256, so a stored 2 allows 512. Longer trains are not held to it.
            uint32_t mass = 0;
            for (int k = 0; k < row.m_MinCars; ++k)
                mass += row.m_Cars[row.m_Front && k == 0 ? 1 : 0].m_Mass;
            if (mass > uint32_t(vd->m_MassLimit) * 256u) {
                *reason = "a train of " + std::to_string(row.m_MinCars) + " cars weighs " + std::to_string(mass) +
                          ", over ride type " + std::to_string(t) + "'s limit of " +
                          std::to_string(uint32_t(vd->m_MassLimit) * 256u);
                return false;
            }
        }
        for (ContentRosterCar& car : row.m_Cars) {
            // One bit for each sprite group that the pieces of this ride type can turn a car into.
            const uint16_t reached = content_car_groups(t);
            // The car's draw order holds a box for every one its pieces pick: the painter
            // draws nothing for a box past its order's table.
            if (row.m_Kind == CONTENT_ROSTER_CARS && car.m_DrawOrder < VEHICLE_DRAW_ORDER_COUNT) {
                // The boxes to allow for depend on the groups the car will really have: none for a
                // car that stays level, those reached for "auto" on other track, or the row's own
                // list. With a table of 3 boxes, picks 0 to 2 pass and 3 is refused.
                const uint16_t groups =
                    car.m_AutoGroups ? (content_roster_car_stays_level(t) ? uint16_t(0) : reached) : car.m_Groups;
                const int largest = content_car_largest_box(t, groups);
                const int count = g_VehicleBoxTables[car.m_DrawOrder].m_Count;
                if (largest >= count) {
                    *reason = "draw order " + std::to_string(car.m_DrawOrder) + " holds " + std::to_string(count) +
                              " boxes, and ride type " + std::to_string(t) + "'s pieces pick box " +
                              std::to_string(largest);
                    return false;
                }
            }
            // Applies to listed groups alone, as "auto" takes just what is reached. Group 13 is
            // let through because it shows the restraints at a station and depends on the car, not
            // on a piece. The loop then finds the lowest offending group for the message.
            if (!car.m_AutoGroups && (car.m_Groups & ~reached & 0x1FFE & ~(1u << 13))) {
                for (int g = 1; g <= 14; ++g)
                    if ((car.m_Groups >> g & 1) && g != 13 && !(reached >> g & 1)) {
                        *reason = "sprite group " + std::to_string(g) + " is one ride type " + std::to_string(t) +
                                  "'s pieces never reach";
                        return false;
                    }
            }
        }
        // A listed group must be drawn by each ride type of the row, whereas "painted" joins the
        // groups of all its types. Listing one that just one of two types draws is therefore
        // refused.
        if (!row.m_PaintedPieces) {
            uint32_t drawn[2];
            content_roster_drawn_groups(t, drawn);
            for (int w = 0; w < 2; ++w)
                for (int g = 0; g < 32; ++g)
                    if ((row.m_PieceGroups[w] >> g & 1) && !(drawn[w] >> g & 1)) {
                        *reason = std::string("track-piece group ") + (w ? "B" : "A") + std::to_string(g) +
                                  " is drawn by no painter of ride type " + std::to_string(t);
                        return false;
                    }
        }
    }
    if (row.m_Kind == CONTENT_ROSTER_BUILDING) {
        // Read through the stall reader, as the catalogue's stalls are.
        ContentCatalogueRow c;
        c.m_Recipe = row.m_Model;
        // The order is fixed by the stall reader: ride type, items sold, then the first two
        // colours. build_building passes the same four, so what is checked here is what gets
        // built.
        c.m_Parameters = {std::to_string(row.m_RideTypes[0]), row.m_ShopWords, std::to_string(row.m_Colours[0]),
                          std::to_string(row.m_Colours[1])};
        ContentStall shop;
        if (!content_stall_read(c, &shop, reason))
            return false;
        row.m_ShopItems[0] = shop.m_Item;
        // A shop selling two things joins them with a plus. The first read is given the whole
        // text; the second gets what follows the plus and fills the second item slot.
        const size_t plus = row.m_ShopWords.find('+');
        if (plus != std::string::npos) {
            ContentCatalogueRow second = c;
            second.m_Parameters[1] = row.m_ShopWords.substr(plus + 1);
            ContentStall other;
            content_stall_read(second, &other, reason);
            row.m_ShopItems[1] = other.m_Item;
        }
    } else if (row.m_ShopWords != "none") {
        *reason = "only stalls sell items";
        return false;
    }
    return true;
}

}  // namespace

// ---- Parsing ----------------------------------------------------------------------------------------

bool content_roster_car_stays_level(int ride_type) {
    // The cars of such rides do not follow sloped or banked pieces, so they need no sprite groups
    // from the track: check_row counts none for them and write_entry adds none.
    return ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ||
           ride_type_layout(ride_type)->m_FirstTrackType == TRACK_TYPE_TOWER_BASE;
}

// A declaration alone is not enough: at least one of its rows must draw something. The types for
// which this holds are the ones a row may name, and content_roster_parse wants each of them in
// some row.
bool content_roster_type_painted(int ride_type) {
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr)
        return false;
    for (size_t i = 0; i < d->m_RowCount; ++i)
        if (d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING)
            return true;
    return false;
}

// Clears *rows first, then adds the rows in file order. On a fault it returns false at once with
// the rows before it still in *rows, so a caller that wants all or nothing has to clear them, as
// content_roster_rows does.
bool content_roster_parse(const std::string& text, const std::string& file, std::vector<ContentRosterRow>* rows,
                          std::string* error) {
    rows->clear();
    std::set<std::string> seen;
    std::set<int> covered;
    int line_number = 0;
    size_t start = 0;
    // The test includes the end itself, so text closing with a line break gets one more pass over
    // an empty line, and text without one leaves through the break after its last line. For "a"
    // and a line break, start goes from 0 to 2, which equals the size, and that pass ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trim(text.substr(start, end - start));
        ++line_number;
        start = end + 1;
        if (line.empty() || line[0] == '#') {
            if (end == text.size())
                break;
            continue;
        }
        const std::string where = file + ":" + std::to_string(line_number) + ": ";
        std::vector<std::string> cols = split(line, '|');
        for (std::string& c : cols)
            c = trim(c);
        if (int(cols.size()) != COLUMNS) {
            *error = where + std::to_string(cols.size()) + " columns, not " + std::to_string(COLUMNS);
            return false;
        }
        ContentRosterRow row;
        // Kept in the row so that faults found later, while the object is being built, can still
        // point at the table.
        row.m_Line = line_number;
        std::string reason;
        if (!parse_row(cols, row, &reason) || !check_row(row, &reason)) {
            *error = where + reason;
            return false;
        }
        // Identifiers must be unique over the whole table, while a ride type may turn up in
        // several rows.
        if (!seen.insert(row.m_Identifier).second) {
            *error = where + "identifier " + row.m_Identifier + " is repeated";
            return false;
        }
        for (uint8_t t : row.m_RideTypes)
            covered.insert(t);
        rows->push_back(std::move(row));
        if (end == text.size())
            break;
    }
    // Runs after the last line, so no painted ride type is left without an object. The message
    // carries the number of the last line read, as no single line is to blame.
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        if (content_roster_type_painted(t) && !covered.count(t)) {
            *error = file + ":" + std::to_string(line_number) + ": ride type " + std::to_string(t) +
                     " has painters but no row";
            return false;
        }
    return true;
}

// The file is read and parsed on the first call, and the outcome, good or bad, is kept: later
// calls return the same vector and a failure is not tried again. An empty vector stands for
// failure, and *error is written just in that case.
const std::vector<ContentRosterRow>& content_roster_rows(std::string* error) {
    struct Parsed {
        std::vector<ContentRosterRow> m_Rows;
        std::string m_Error;
    };
    static const Parsed s_Parsed = [] {
        Parsed p;
        std::string text;
        if (!tool_read_file(PW_RIDE_ROSTER, text, p.m_Error))
            return p;
        // The rows read before the fault are dropped, so callers see the whole table or none of
        // it.
        if (!content_roster_parse(text, "ride_roster.txt", &p.m_Rows, &p.m_Error))
            p.m_Rows.clear();
        return p;
    }();
    if (error && s_Parsed.m_Rows.empty())
        *error = s_Parsed.m_Error;
    return s_Parsed.m_Rows;
}

// ---- Track-piece groups -----------------------------------------------------------------------------

namespace {

// Places of the two group words in a pair: groups 0-31 are bits of the first, 32-63 bits of the
// second.
constexpr int A = 0, B = 1;

void add(uint32_t groups[2], int word, int bit) { groups[word] |= 1u << bit; }

bool gentle(uint8_t s) { return s == TRACK_SLOPE_GENTLE_UP || s == TRACK_SLOPE_GENTLE_DOWN; }
bool steep(uint8_t s) { return s == TRACK_SLOPE_STEEP_UP || s == TRACK_SLOPE_STEEP_DOWN; }
bool vertical(uint8_t s) { return s == TRACK_SLOPE_VERTICAL_UP || s == TRACK_SLOPE_VERTICAL_DOWN; }

// The groups an ordinary piece's construction choice needs: its curve, its slopes and banks
// and their combinations, as the construction options enable them.
void ordinary_needs(int type, uint16_t curve, uint32_t needs[2]) {
    // Adds to `needs` without clearing it, so the callers can gather several pieces or must empty
    // it themselves. A type without a profile adds nothing.
    const TrackPieceProfile* p = track_piece_profile(TRACK_SET_STANDARD, type);
    if (p == nullptr)
        return;
    const uint8_t s0 = p->m_EntrySlope, s1 = p->m_ExitSlope;
    const bool banked = p->m_EntryBank != TRACK_BANK_NONE || p->m_ExitBank != TRACK_BANK_NONE;
    const bool sloped = s0 != TRACK_SLOPE_FLAT || s1 != TRACK_SLOPE_FLAT;
    // Tested as a range, so the large, normal and small turns have to stay together in the curve
    // numbering, with straight track and the diagonal turns outside it.
    const bool turn = curve >= TRACK_CURVE_LEFT_LARGE && curve <= TRACK_CURVE_RIGHT_SMALL;
    switch (curve) {
    case TRACK_CURVE_STRAIGHT: add(needs, A, 1); break;
    case TRACK_CURVE_LEFT_LARGE:
    case TRACK_CURVE_RIGHT_LARGE: add(needs, A, 16); break;
    case TRACK_CURVE_LEFT:
    case TRACK_CURVE_RIGHT: add(needs, A, 15); break;
    case TRACK_CURVE_LEFT_SMALL:
    case TRACK_CURVE_RIGHT_SMALL: add(needs, A, 14); break;
    default: break;  // the turns onto the diagonal come with the ride type
    }
    // The needs add up. An unbanked small turn on a gentle slope needs A14 for the curve, A8 for
    // the slope and A11 for the two together; with a bank it needs A6 and B0 as well.
    if (gentle(s0) || gentle(s1))
        add(needs, A, 8);
    if (steep(s0) || steep(s1))
        add(needs, A, 9);
    if (vertical(s0) || vertical(s1))
        add(needs, A, 28);
    // Flat track joined directly to steep, in either direction. The four listed types belong to
    // B8, the others to A10; either way the piece also has A9 from the steep test above.
    if ((s0 == TRACK_SLOPE_FLAT && steep(s1)) || (steep(s0) && s1 == TRACK_SLOPE_FLAT))
        add(needs, (type == 118 || type == 119 || type == 121 || type == 122) ? B : A,
            (type == 118 || type == 119 || type == 121 || type == 122) ? 8 : 10);
    if (banked)
        add(needs, A, 6);
    if (turn && (gentle(s0) || gentle(s1)))
        add(needs, A, 11);
    if (turn && (steep(s0) || steep(s1)))
        add(needs, A, 12);
    if (turn && (vertical(s0) || vertical(s1)))
        add(needs, B, 9);
    // Bank and slope together form a group of their own: B7 for pieces that are no turn, B0 for
    // turns. It comes on top of the separate bank and slope groups.
    if (!turn && banked && sloped)
        add(needs, B, 7);
    if (turn && banked && sloped)
        add(needs, B, 0);
}

// Each ordinary piece's curve kind: the first choice of the resolving rule that makes it
// (all groups on, forwards, straight then diagonal).
const std::vector<uint16_t>& piece_curves() {
    // Asks the game's own choosing rule about each combination and notes which piece comes out, so
    // the table follows that rule without a list kept by hand. It takes thousands of calls, hence
    // the static. Pieces that no combination makes stay at TRACK_CURVE_NONE.
    static const std::vector<uint16_t> s_Curves = [] {
        std::vector<uint16_t> curves(TRACK_TYPE_COUNT, TRACK_CURVE_NONE);
        const uint8_t slopes[] = {TRACK_SLOPE_FLAT,         TRACK_SLOPE_GENTLE_UP,  TRACK_SLOPE_STEEP_UP,
                                  TRACK_SLOPE_GENTLE_DOWN,  TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_VERTICAL_UP,
                                  TRACK_SLOPE_VERTICAL_DOWN};
        const uint8_t banks[] = {TRACK_BANK_NONE, TRACK_BANK_LEFT, TRACK_BANK_RIGHT};
        TrackSelection sel;
        // The long transitions are switched off in the first pass and on in the second. As a piece
        // keeps the first curve found for it, the second pass just fills in pieces that the first
        // did not make.
        for (int long_transitions = 0; long_transitions < 2; ++long_transitions) {
            sel.m_PieceMaskA = 0xFFFFFFFF;
            sel.m_PieceMaskB = long_transitions ? 0xFFFFFFFF : ~TRACK_GROUP_B_LONG_TRANSITIONS;
            for (int diagonal = 0; diagonal < 2; ++diagonal)
                for (uint16_t curve = 0; curve <= TRACK_CURVE_RIGHT_DIAGONAL; ++curve)
                    for (uint8_t joint : slopes)
                        for (uint8_t far : slopes)
                            for (uint8_t jb : banks)
                                for (uint8_t fb : banks) {
                                    sel.m_CurveKind = curve;
                                    sel.m_JointSlope = joint;
                                    sel.m_FarSlope = far;
                                    sel.m_JointBank = jb;
                                    sel.m_FarBank = fb;
                                    sel.m_Options = 0;
                                    // Ride type 0 has no alternative track: the plain rule.
                                    const int t = track_selection_choose_type(sel, 0, diagonal != 0, false);
                                    // The range test skips choices that make no piece and protects
                                    // the index; the last condition keeps the earliest curve.
                                    if (t >= 0 && t < TRACK_TYPE_COUNT && curves[size_t(t)] == TRACK_CURVE_NONE)
                                        curves[size_t(t)] = curve;
                                }
        }
        return curves;
    }();
    return s_Curves;
}

}  // namespace

// Gathers the groups of the pieces for which the type has a painter, whether or not the ride type
// offers them in play; content_roster_painted_groups narrows that down. A type without a
// declaration gives two empty words.
void content_roster_drawn_groups(int ride_type, uint32_t groups[2]) {
    groups[0] = groups[1] = 0;
    const TrackPaintDeclaration* d = track_paint_declaration(ride_type);
    if (d == nullptr)
        return;
    const bool flat_set = ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
    for (size_t i = 0; i < d->m_RowCount; ++i) {
        if (d->m_Rows[i].m_Kind == TRACK_ROW_NOTHING)
            continue;
        const int type = d->m_Rows[i].m_Type;
        const TrackPieceProfile* p = track_piece_profile(flat_set ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD, type);
        if (p == nullptr)
            continue;
        // A piece with a group number of its own needs no working out: 39 is in the second word at
        // bit 39 & 31 = 7, that is B7. Numbers from 64 up are no group bits and add nothing here.
        if (p->m_Group != 0) {
            if (p->m_Group < 64)
                add(groups, p->m_Group < 32 ? A : B, p->m_Group & 31);
            continue;
        }
        // The curve and slope rules describe standard track, so pieces of the flat ride set count
        // through their group number alone.
        if (flat_set)
            continue;
        const uint16_t curve = piece_curves()[size_t(type)];
        if (curve != TRACK_CURVE_NONE)
            ordinary_needs(type, curve, groups);
        // The lifts the piece may carry.
        const uint16_t flags = track_piece_flags(TRACK_SET_STANDARD, type);
        // Lift groups build on each other: a piece that may carry a lift adds A3, a steep one A4
        // too, and one marked for curved lifts A5.
        if (flags & TRACK_FLAG_LIFT_ALLOWED) {
            add(groups, A, 3);
            if (steep(p->m_EntrySlope) || steep(p->m_ExitSlope))
                add(groups, A, 4);
            if (flags & TRACK_FLAG_CURVED_LIFT)
                add(groups, A, 5);
        }
    }
}

// Tells whether construction can offer a standard piece to the ride type and which groups must be
// on for it. False comes with empty needs; true with empty needs means the piece belongs to this
// ride type and asks for no group.
bool content_roster_piece_needs(int ride_type, int type, uint32_t needs[2]) {
    needs[0] = needs[1] = 0;
    const TrackPieceProfile* p = track_piece_profile(TRACK_SET_STANDARD, type);
    if (p == nullptr)
        return false;
    if (p->m_Group != 0) {
        // Numbers from 128 tie a piece to one ride type: 148 is for type 20 and is refused to the
        // others.
        if (p->m_Group >= 128)
            return p->m_Group - 128 == ride_type;
        if (p->m_Group >= 64)
            return false;
        add(needs, p->m_Group < 32 ? A : B, p->m_Group & 31);
        return true;
    }
    const uint16_t curve = piece_curves()[size_t(type)];
    if (curve == TRACK_CURVE_NONE)
        return false;
    ordinary_needs(type, curve, needs);
    return true;
}

// What is both drawn and allowed by the ride type's own features. A type with no features entry
// ends up with no groups.
void content_roster_painted_groups(int ride_type, uint32_t groups[2]) {
    content_roster_drawn_groups(ride_type, groups);
    const RideTypeTrackFeaturesEntry* f = ride_type_track_features(ride_type);
    groups[0] &= f ? f->m_Features[0] : 0;
    groups[1] &= f ? f->m_Features[1] : 0;
}

// A row with a list gets exactly that list, which check_row has already compared with the
// painters. Otherwise the groups of the row's ride types are joined, so one type may bring in a
// group another lacks.
void content_roster_object_groups(const ContentRosterRow& row, uint32_t groups[2]) {
    groups[0] = row.m_PieceGroups[0];
    groups[1] = row.m_PieceGroups[1];
    if (!row.m_PaintedPieces)
        return;
    groups[0] = groups[1] = 0;
    for (uint8_t t : row.m_RideTypes) {
        uint32_t g[2];
        content_roster_painted_groups(t, g);
        groups[0] |= g[0];
        groups[1] |= g[1];
    }
}

// ---- Objects ----------------------------------------------------------------------------------------

namespace {

// Images below this number are set aside for previews, and build_cars refuses a vehicle image that
// falls among them.
constexpr uint32_t PREVIEWS = CONTENT_RIDE_OBJECT_PREVIEWS;
constexpr int PREVIEW_SIZE = CONTENT_RIDE_OBJECT_PREVIEW_SIZE;

// What a picture is drawn at: the use's anchor in a canvas just big enough.
template <typename Draw>
void draw_tight(const ContentUse& use, int left, int top, int width, int height, Draw&& draw, ContentPicture* out) {
    // The canvas starts as the given rectangle round the sprite point and is cropped to what was
    // drawn; a drawing that leaves no pixel gives a width of 0. The crop is told the anchor's
    // screen column, y - x plus the sideways step: anchor 16, 4 with a step of 3 gives -9.
    ContentCanvas canvas(left, top, width, height, {float(use.m_AnchorX), float(use.m_AnchorY), 0.0f}, use.m_ScreenDX,
                         use.m_ScreenDY);
    draw(canvas);
    canvas.Crop(use.m_AnchorY - use.m_AnchorX + use.m_ScreenDX, &out->m_XOffset, &out->m_YOffset, &out->m_Width,
                &out->m_Height, &out->m_Pixels);
}

std::string at(const std::string& file, const ContentRosterRow& row) {
    return file + ":" + std::to_string(row.m_Line) + ": object " + row.m_Identifier + ": ";
}

// The record's fields every row sets: ride types, object flags, trains, rating factors,
// track-piece groups, category, shop items, strings and colour presets.
void write_common(ObjectFileWriter& w, const ContentRosterRow& row) {
    for (int i = 0; i < 3; ++i)
        w.SetU8(RIDE_OBJECT_RIDE_TYPES + uint32_t(i),
                i < int(row.m_RideTypes.size()) ? row.m_RideTypes[size_t(i)] : 255);
    // Every object of the roster has its own name and description.
    w.SetU32(RIDE_OBJECT_FLAGS, row.m_ObjectFlags | RIDE_OBJECT_FLAG_OWN_DESCRIPTION);
    w.SetU8(RIDE_OBJECT_MIN_CARS, row.m_MinCars);
    w.SetU8(RIDE_OBJECT_MAX_CARS, row.m_MaxCars);
    w.SetU8(RIDE_OBJECT_FIXED_TRAIN_COUNT, row.m_FixedTrains);
    w.SetU8(RIDE_OBJECT_DEFAULT_ENTRY, 0);
    // Entry 1 is the front car when there is one. The other special places in the train are left
    // at the default entry, so the remaining cars are drawn from entry 0.
    w.SetU8(RIDE_OBJECT_FIRST_CAR_ENTRY, row.m_Front ? 1 : RIDE_OBJECT_CAR_ENTRY_DEFAULT);
    w.SetU8(RIDE_OBJECT_SECOND_CAR_ENTRY, RIDE_OBJECT_CAR_ENTRY_DEFAULT);
    w.SetU8(RIDE_OBJECT_LAST_CAR_ENTRY, RIDE_OBJECT_CAR_ENTRY_DEFAULT);
    w.SetU8(RIDE_OBJECT_THIRD_CAR_ENTRY, RIDE_OBJECT_CAR_ENTRY_DEFAULT);
    w.SetU8(RIDE_OBJECT_EXCITEMENT_FACTOR, row.m_Factors[0]);
    w.SetU8(RIDE_OBJECT_INTENSITY_FACTOR, row.m_Factors[1]);
    w.SetU8(RIDE_OBJECT_NAUSEA_FACTOR, row.m_Factors[2]);
    w.SetU8(RIDE_OBJECT_MAX_HEIGHT, 0);
    uint32_t groups[2];
    content_roster_object_groups(row, groups);
    w.SetU32(RIDE_OBJECT_TRACK_PIECE_GROUPS, groups[0]);
    w.SetU32(RIDE_OBJECT_TRACK_PIECE_GROUPS + 4, groups[1]);
    w.SetU8(RIDE_OBJECT_CATEGORIES, row.m_Category);
    w.SetU8(RIDE_OBJECT_CATEGORIES + 1, 255);
    w.SetU8(RIDE_OBJECT_SHOP_ITEM, row.m_ShopItems[0]);
    w.SetU8(RIDE_OBJECT_SECOND_SHOP_ITEM, row.m_ShopItems[1]);
    // Languages 0 and 1 read the same texts.
    w.SetStrings(0, {{0, row.m_Name}, {1, row.m_Name}});
    w.SetStrings(1, {{0, row.m_Description}, {1, row.m_Description}});
    w.SetStrings(2, {{0, row.m_Capacity}, {1, row.m_Capacity}});
}

// The colour presets, then each used entry's loading positions (one per seat).
void write_parts(ObjectFileWriter& w, const ContentRosterRow& row) {
    // Reads the used mark and the seat count back from the record, so the entries must be written
    // first. With two presets and one entry of four seats the bytes are 2, six colours, 4, then 0,
    // 1, 2, 3.
    std::vector<uint8_t>& parts = w.Parts();
    parts.clear();
    parts.push_back(uint8_t(row.m_Colours.size() / 3));
    parts.insert(parts.end(), row.m_Colours.begin(), row.m_Colours.end());
    for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
        const uint8_t* e =
            w.Record().data() + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        if (!(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED))
            continue;
        const uint8_t seats = e[VEHICLE_ENTRY_SEAT_COUNT];
        parts.push_back(seats);
        for (uint8_t k = 0; k < seats; ++k)
            parts.push_back(k);
    }
}

// Which families show their restraints opening at the station (image group 13).
bool has_restraints(ContentCarFamily f) {
    switch (f) {
    case CONTENT_CAR_STEEL:
    case CONTENT_CAR_STANDUP:
    case CONTENT_CAR_WOODEN:
    case CONTENT_CAR_INVERTED:
    case CONTENT_CAR_MOUSE:
    case CONTENT_CAR_LAUNCHED:
    case CONTENT_CAR_TALL:
    case CONTENT_CAR_SHUTTLE: return true;
    default: return false;
    }
}

// Fills vehicle entry `index` from one car; the index is the car's place in m_Cars. The image
// groups start with the used mark alone, and the kind of row decides what joins it: nothing for
// golf entries, the track's or listed groups for cars, one fixed group for the rest.
void write_entry(ObjectFileWriter& w, int index, const ContentRosterCar& car, const ContentRosterRow& row) {
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(index) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
    uint16_t groups = VEHICLE_IMAGE_GROUP_USED;
    uint32_t flags = car.m_Flags;
    // A flat ride's moving parts are drawn in the player's two colours (their painters give no
    // third), so the colour window offers the second.
    if (row.m_Kind == CONTENT_ROSTER_FLAT)
        flags |= VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR;
    const bool golf = car.m_PaintKind == 5 || car.m_PaintKind == 6;
    if (golf) {
        // The golf programs draw from entry 0's images alone: the ball, then a player image for
        // every animation frame in four directions, so entry 0 holds frames enough for them.
        if (vehicle_motion_data_get(0, 0).m_Count == 0)
            track_data_init_motion();
        // The highest frame number in any animation, not the number of frames, since the images
        // are laid out by frame number.
        int last = 0;
        for (int a = 0; a < VEHICLE_MOTION_ANIMATION_COUNT; ++a) {
            const VehicleMotionAnimation anim = vehicle_motion_data_length(a);
            for (int k = 0; anim.m_Frames && k < anim.m_Length; ++k)
                last = std::max<int>(last, anim.m_Frames[k]);
        }
        // With a highest frame of 11 this is 1 + 4 x 12 = 49 images. An animation frame of the
        // entry covers 32 images, so the rounded-up count is (49 + 31) / 32 = 2. Rounding down
        // would leave the last player images outside the table.
        const int need = 1 + 4 * (last + 1);
        if (index == 0) {
            flags |= VEHICLE_ENTRY_FLAG_ANIMATED | VEHICLE_ENTRY_FLAG_FRAMES_OVERRIDE;
            w.SetU8(e + VEHICLE_ENTRY_ANIMATION_FRAMES_OVERRIDE, uint8_t((need + 31) / 32));
        }
    } else if (row.m_Kind == CONTENT_ROSTER_CARS) {
        if (car.m_AutoGroups) {
            // Free-moving, flat-set and tower cars stay level; tracked ones take what their
            // pieces reach.
            for (uint8_t t : row.m_RideTypes)
                if (!content_roster_car_stays_level(t))
                    groups = uint16_t(groups | content_car_groups(t));
        } else {
            groups = uint16_t(groups | car.m_Groups);
        }
        // Added to a listed set as well as to an automatic one. A car without seats has no
        // restraints to open, so it is spared those images.
        if (has_restraints(car.m_Shape.m_Family) && car.m_Seats > 0)
            groups = uint16_t(groups | (1u << 13));
    } else {
        groups = uint16_t(groups | VEHICLE_IMAGE_GROUP_BASE_EIGHTH);
    }
    w.SetU16(e + VEHICLE_ENTRY_IMAGE_GROUPS, groups);
    w.SetU32(e + VEHICLE_ENTRY_CAR_SPACING, car.m_Spacing);
    w.SetU16(e + VEHICLE_ENTRY_CAR_MASS, car.m_Mass);
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, car.m_Seats);
    w.SetU32(e + VEHICLE_ENTRY_FLAGS, flags);
    w.SetU8(e + VEHICLE_ENTRY_RIDER_IMAGE_SETS, car.m_RiderSets);
    w.SetU8(e + VEHICLE_ENTRY_ANIMATION_KIND, car.m_AnimationKind);
    w.SetU8(e + VEHICLE_ENTRY_SPIN_INERTIA, car.m_SpinInertia);
    w.SetU8(e + VEHICLE_ENTRY_SPIN_FRICTION, car.m_SpinFriction);
    w.SetU8(e + VEHICLE_ENTRY_RUNNING_SOUND, car.m_RunningSound);
    w.SetU8(e + VEHICLE_ENTRY_SCREAM_KIND, car.m_ScreamKind);
    w.SetU8(e + VEHICLE_ENTRY_POWERED_ACCELERATION, car.m_Acceleration);
    w.SetU8(e + VEHICLE_ENTRY_POWERED_TOP_SPEED, car.m_TopSpeed);
    // Flat rides' cars draw nothing themselves: their painters draw the moving parts.
    w.SetU8(e + VEHICLE_ENTRY_PAINT_KIND, row.m_Kind == CONTENT_ROSTER_CARS ? car.m_PaintKind : 1);
    w.SetU8(e + VEHICLE_ENTRY_EXTRA_PAINT_KIND, row.m_Kind == CONTENT_ROSTER_CARS ? car.m_ExtraPaintKind : 1);
    w.SetU8(e + VEHICLE_ENTRY_DRAW_ORDER, car.m_DrawOrder);
    w.SetU8(e + VEHICLE_ENTRY_REVERSER_ENTRY, 255);
}

// The parts come last because write_parts reads the entries out of the record.
ObjectFileWriter row_writer(const ContentRosterRow& row) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, row.m_Identifier.c_str(), row.m_Name.c_str());
    write_common(w, row);
    for (size_t i = 0; i < row.m_Cars.size(); ++i)
        write_entry(w, int(i), row.m_Cars[i], row);
    write_parts(w, row);
    return w;
}

// Pictures drawn once for every object whose car of the same shape is posed alike: the key
// holds the shape and the pose as drawn.
using PictureKey = std::array<int32_t, 19>;

// The pose is first brought to its canonical form, so that poses the model draws the same give the
// same key.
PictureKey picture_key(const ContentCarShape& shape, const ContentCarPose& drawn) {
    const ContentCarPose p = content_car_pose_canonical(shape, drawn);
    // Sizes go in as whole 64ths, so keys compare exactly: 20.5 becomes 1312, and values closer
    // than the rounding count as equal.
    const auto q = [](float v) { return int32_t(std::lround(v * 64.0f)); };
    return {int32_t(shape.m_Family),
            q(shape.m_Length),
            q(shape.m_Width),
            q(shape.m_Height),
            q(shape.m_Lift),
            content_car_track_key(shape.m_Track),
            shape.m_Bogies ? 1 : 0,
            shape.m_Rows,
            p.m_Direction,
            p.m_Pitch,
            p.m_Bank,
            p.m_Frame,
            p.m_Riders,
            q(p.m_Swing),
            p.m_Spin,
            p.m_Restraint,
            p.m_Unhidden ? 1 : 0,
            0,
            0};
}

// Lives for the whole run, so cars of the same shape share their pictures between objects and not
// just inside one.
std::map<PictureKey, ContentPicture>& picture_cache() {
    static std::map<PictureKey, ContentPicture> s_Cache;
    return s_Cache;
}

// The vehicle painter draws a car's body in three remap colours (the ride's main, additional
// and third colour of the car): each entry offers the colour window the second and third where
// its own pictures (not its riders', who wear theirs) hold them, so every area drawn in a
// colour is one the player chooses. The golf programs draw the player in the guest's colours.
void offer_drawn_colours(const ContentRosterRow& row, const ContentCarPoses& poses,
                         const std::vector<ContentPicture>& pictures, ObjectFileWriter& w) {
    // Relies on the twelve shades of a remap colour being consecutive palette indices, so a pixel
    // belongs to it when it lies between shade 0 and shade 11.
    const auto holds = [](const ContentPicture& p, int remap) {
        const uint8_t first = content_material_index(content_remap(remap), 0);
        const uint8_t last = content_material_index(content_remap(remap), 11);
        return std::any_of(p.m_Pixels.begin(), p.m_Pixels.end(), [&](uint8_t v) { return v >= first && v <= last; });
    };
    std::vector<uint32_t> offered(row.m_Cars.size(), 0);
    for (const auto& [index, image] : poses) {
        const size_t entry = size_t(image.m_Entry);
        // Passes over images with riders on them and guards both lookups, as the poses may name
        // images or entries beyond the row's own.
        if (image.m_Pose.m_Riders != 0 || index >= pictures.size() || entry >= offered.size())
            continue;
        const ContentRosterCar& car = row.m_Cars[entry];
        if (car.m_PaintKind == 5 || car.m_PaintKind == 6)
            continue;
        if (holds(pictures[index], 2))
            offered[entry] |= VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR;
        if (holds(pictures[index], 3))
            offered[entry] |= VEHICLE_ENTRY_FLAG_THIRD_COLOUR;
    }
    for (size_t entry = 0; entry < offered.size(); ++entry) {
        const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(entry) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
        // Joined to the flags already in the record, so write_entry must have run before; writing
        // the new bits alone would wipe the row's flags.
        w.SetU32(e + VEHICLE_ENTRY_FLAGS, read_le32(w.Record().data() + e + VEHICLE_ENTRY_FLAGS) | offered[entry]);
    }
}

// Lets the vehicle painter run over the finished record to learn which images it asks for, then
// draws each of those in the pose it was asked for in. The record therefore has to be complete
// before recording starts, and any image the model cannot supply ends the build.
bool build_cars(const ContentRosterRow& row, const std::string& file, ContentObject* out, std::string* error) {
    ContentObject object{row_writer(row), ContentRecorder{}, {}, {}};
    // A reference into the object's writer, good while `object` stays where it is; it is moved out
    // just at the end.
    const std::vector<uint8_t>& record = object.m_Writer.Record();
    const uint32_t count = content_ride_object_table(record);
    ContentCarPoses poses;
    // Set before recording, so that images are noted by their place in this object's table. That
    // is why the indices of Uses can be used directly on the vectors below.
    object.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
    content_record_vehicle(object.m_Recorded, record, CONTENT_OBJECT_IMAGE_BASE, &poses);
    // An attached image seen at two sideways steps cannot be one picture that suits both, so the
    // build stops with the first such case.
    if (!object.m_Recorded.Conflicts().empty()) {
        *error = at(file, row) + object.m_Recorded.Conflicts().front();
        return false;
    }
    std::vector<ObjectFileImage> images(count);
    // Slots the painter does not reach keep this single blank byte and the small margin set below,
    // so the table has its full length.
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    object.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    // The front car stands for the ride when there is one. It is used for the preview just when no
    // track can be shown.
    const ContentCarShape& body = row.m_Cars[row.m_Front ? 1 : 0].m_Shape;
    // A ride on track shows a piece of its track with a train on it; the others their car, in
    // its first preset's colours.
    if (content_ride_preview_has_track(row)) {
        object.m_Pictures[0] = content_ride_track_preview(row);
    } else {
        object.m_Pictures[0] = content_ride_object_preview(body);
        const std::vector<uint8_t>& c = row.m_Colours;
        content_ride_preview_bake(object.m_Pictures[0], c.size() > 0 ? c[0] : 0, c.size() > 1 ? c[1] : 0,
                                  c.size() > 2 ? c[2] : 0);
    }
    if (!content_store_object_image(object.m_Pictures[0], &images[0])) {
        *error = at(file, row) + "its preview could not be stored";
        return false;
    }
    for (const auto& [index, use] : object.m_Recorded.Uses()) {
        const auto pose = poses.find(index);
        // An image must lie inside the table, past the previews, and have a pose; otherwise record
        // and painter disagree about the layout and nothing sensible could be drawn.
        if (index >= count || index < PREVIEWS || pose == poses.end()) {
            *error = at(file, row) + "image " + std::to_string(index) + " the painter reaches lies outside its table";
            return false;
        }
        const int entry = pose->second.m_Entry;
        // An entry number past the row's cars falls back on the last car, which keeps the index
        // within m_Cars.
        const ContentCarShape& shape = row.m_Cars[size_t(std::min<int>(entry, int(row.m_Cars.size()) - 1))].m_Shape;
        ContentPicture& p = object.m_Pictures[index];
        // Vehicle images are drawn at the car's point: the use's anchor only places the canvas.
        PictureKey key = picture_key(shape, pose->second.m_Pose);
        key[16] = use.m_AnchorX * 4096 + use.m_AnchorY;
        key[17] = use.m_ScreenDX * 4096 + use.m_ScreenDY;
        const auto cached = picture_cache().find(key);
        if (cached != picture_cache().end()) {
            p = cached->second;
        } else {
            const ContentCarPose drawn = content_car_pose_canonical(shape, pose->second.m_Pose);
            draw_tight(
                use, -48, -72, 96, 112, [&](ContentCanvas& c) { content_draw_car(c, shape, drawn); }, &p);
            // Riders can be wholly hidden by their car, which leaves an empty picture. They are
            // drawn again unhidden, because a picture of no width would be reported below as one
            // the model does not draw.
            if (p.m_Width == 0 && drawn.m_Riders > 0) {
                ContentCarPose whole = drawn;
                whole.m_Unhidden = true;
                draw_tight(
                    use, -48, -72, 96, 112, [&](ContentCanvas& c) { content_draw_car(c, shape, whole); }, &p);
            }
            picture_cache().emplace(key, p);
        }
        if (!content_store_object_image(p, &images[index])) {
            const ContentCarPose& q = pose->second.m_Pose;
            char what[96];
            std::snprintf(what, sizeof(what), " (direction %d, pitch %d, bank %d, riders %d, restraint %d)",
                          q.m_Direction, q.m_Pitch, q.m_Bank, q.m_Riders, q.m_Restraint);
            *error = at(file, row) + "image " + std::to_string(index) + what + " the painter reaches is " +
                     (p.m_Width == 0 ? "not drawn by model " + row.m_Model : "too wide");
            return false;
        }
        object.m_Margins[index] = ContentObjectMargin{int(shape.m_Length), 24, 24};
    }
    // Needs the finished pictures, as it looks through their pixels, and changes the flags in the
    // record that the object is saved from.
    offer_drawn_colours(row, poses, object.m_Pictures, object.m_Writer);
    if (!content_share_ride_preview(images, object.m_Pictures)) {
        *error = at(file, row) + "its preview could not be stored";
        return false;
    }
    object.m_Writer.SetImages(images);
    *out = std::move(object);
    return true;
}

// Goes through the stall builder with a catalogue row made from the roster row, then lays the
// roster's fields over the record it gives. The order matters: write_common before the stall build
// would have nothing to write over.
bool build_building(const ContentRosterRow& row, const std::string& file, ContentObject* out, std::string* error) {
    ContentCatalogueRow c;
    c.m_Line = row.m_Line;
    c.m_Type = OBJECT_TYPE_RIDE;
    c.m_Identifier = row.m_Identifier;
    c.m_Name = row.m_Name;
    c.m_Recipe = row.m_Model;
    c.m_Parameters = {std::to_string(row.m_RideTypes[0]), row.m_ShopWords, std::to_string(row.m_Colours[0]),
                      std::to_string(row.m_Colours[1])};
    c.m_Colours = {row.m_Trim};
    ContentObject object{ObjectFileWriter(OBJECT_TYPE_RIDE, "", ""), ContentRecorder{}, {}, {}};
    std::string reason;
    if (!content_build_stall(c, &object, &reason)) {
        *error = at(file, row) + reason;
        return false;
    }
    // The stall's own record and entry, the roster's fields over them.
    ObjectFileWriter& w = object.m_Writer;
    write_common(w, row);
    const uint32_t e = RIDE_OBJECT_VEHICLE_ENTRIES;
    // Set before write_parts, which reads this byte: customers of a stall do not board, so the
    // entry gets a count of 0 and no loading positions.
    w.SetU8(e + VEHICLE_ENTRY_SEAT_COUNT, 0);
    write_parts(w, row);
    *out = std::move(object);
    return true;
}

bool build_flat(const ContentRosterRow& row, const std::string& file, ContentObject* out, std::string* error) {
    std::string reason;
    // Built for the row's first ride type; the others share the result. The writer already holds
    // the record, entries and parts made from the row.
    if (!content_build_flat_ride_object(row.m_RideTypes[0], row_writer(row), out, &reason)) {
        *error = at(file, row) + reason;
        return false;
    }
    return true;
}

// A ride with no vehicles of its own draws nothing from its object but the preview: a
// hedge maze's walls, or the structure of the ride type's first piece.
ContentPicture nothing_preview(const ContentRosterRow& row) {
    ContentCanvas canvas(-PREVIEW_SIZE, -PREVIEW_SIZE * 2, PREVIEW_SIZE * 2, PREVIEW_SIZE * 3, {0, 0, 0});
    const ContentFrame fr = content_heading_frame(4).Scaled(1.5f);
    const bool maze = ride_type_layout(row.m_RideTypes[0])->m_Kind == RIDE_LAYOUT_MAZE;
    if (maze) {
        const ContentMaterial hedge = content_ramp(CONTENT_RAMP_GRASS, -2), ground = content_ramp(CONTENT_RAMP_SAND);
        content_solid_box(canvas, fr, -24, 24, -24, 24, 0, 1, ground);
        // Each wall is x0, y0, x1, y1, while the box call wants both x values first, hence the
        // swapped indices below. The first four edge a square of 48 units with walls 3 thick; the
        // last of them stops at y = 10, which leaves the way in between 10 and 21.
        constexpr int WALLS[][4] = {{-24, -24, 24, -21}, {-24, 21, 24, 24}, {-24, -24, -21, 24}, {21, -24, 24, 10},
                                    {-12, -12, -9, 14},  {-9, -12, 12, -9}, {3, 0, 6, 21}};
        for (const auto& wl : WALLS)
            content_solid_box(canvas, fr, float(wl[0]), float(wl[2]), float(wl[1]), float(wl[3]), 1, 12, hedge);
    } else {
        // A tower wound round by a slide.
        const ContentMaterial body = content_remap(1), slide = content_remap(2);
        content_solid_drum(canvas, fr, 0, 0, 0, 48, 8, 7, 12, body);
        content_solid_drum(canvas, fr, 0, 0, 48, 58, 10, 0, 12, slide);
        // 24 bars of 0.6 radians make 14.4, a little over two turns round the tower. Each drops
        // 1.9 units, from 46 at the top to 46 - 45.6 = 0.4 at the foot. Each bar starts where the
        // one before it ended, so the slide has no gaps.
        for (int k = 0; k < 24; ++k) {
            const float a0 = float(k) * 0.6f, a1 = float(k + 1) * 0.6f;
            content_solid_bar(canvas, fr, {12 * std::cos(a0), 12 * std::sin(a0), 46 - 1.9f * float(k)},
                              {12 * std::cos(a1), 12 * std::sin(a1), 46 - 1.9f * float(k + 1)}, 3.0f, slide);
        }
    }
    ContentPicture p;
    canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    // The offsets from the crop are replaced, so the picture sits in the middle of the preview
    // frame whatever its size.
    p.m_XOffset = int16_t((PREVIEW_SIZE - p.m_Width) / 2);
    p.m_YOffset = int16_t((PREVIEW_SIZE - p.m_Height) / 2);
    return p;
}

// No painter is run here, as nothing but the preview is drawn. The table still has the length the
// record calls for, with blank slots after the first image.
bool build_nothing(const ContentRosterRow& row, const std::string& file, ContentObject* out, std::string* error) {
    ContentObject object{row_writer(row), ContentRecorder{}, {}, {}};
    const uint32_t count = content_ride_object_table(object.m_Writer.Record());
    std::vector<ObjectFileImage> images(count);
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    object.m_Margins.assign(count, ContentObjectMargin{1, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    object.m_Pictures[0] = nothing_preview(row);
    if (!content_store_object_image(object.m_Pictures[0], &images[0])) {
        *error = at(file, row) + "its preview could not be stored";
        return false;
    }
    if (!content_share_ride_preview(images, object.m_Pictures)) {
        *error = at(file, row) + "its preview could not be stored";
        return false;
    }
    object.m_Writer.SetImages(images);
    *out = std::move(object);
    return true;
}

}  // namespace

// Adds one object for each row to *objects, in row order and without clearing it. On the first
// failure it returns false with the builder's message, and the objects made so far stay. The rows
// should come from content_roster_parse: the builders index cars and colours that its checks
// guarantee.
bool content_build_roster_objects(const std::vector<ContentRosterRow>& rows, const std::string& file,
                                  std::vector<ContentObject>* objects, std::string* error) {
    for (const ContentRosterRow& row : rows) {
        ContentObject object{ObjectFileWriter(OBJECT_TYPE_RIDE, "", ""), ContentRecorder{}, {}, {}};
        bool ok = false;
        switch (row.m_Kind) {
        case CONTENT_ROSTER_CARS: ok = build_cars(row, file, &object, error); break;
        case CONTENT_ROSTER_FLAT: ok = build_flat(row, file, &object, error); break;
        case CONTENT_ROSTER_BUILDING: ok = build_building(row, file, &object, error); break;
        case CONTENT_ROSTER_NOTHING: ok = build_nothing(row, file, &object, error); break;
        }
        if (!ok)
            return false;
        // Seen zoomed out, rides draw reductions of their own pictures, as scenery does.
        content_add_ride_object_zoom_images(object, row.m_Kind == CONTENT_ROSTER_CARS);
        // Moved in last, once the zoomed-out images are part of the object; `object` is made anew
        // for the next row.
        objects->push_back(std::move(object));
    }
    return true;
}
