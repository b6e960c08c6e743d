// The construction's piece choice turned into a track type, and the proposals after moves.
#include "game/rides/track_selection.h"

#include "game/core/le_fields.h"
#include "game/map/footpath.h"
#include "game/map/research.h"
#include "game/map/tile_element.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"

namespace {

// Turns the player's construction choice (curve kind, slopes and banks at both ends, lift,
// options) into one track type, then places it so that it meets the open end of the track. The
// tables are written in the direction of travel, so choosing first sorts the joint and far ends
// into entry and exit, looks up the type, then applies the long-transition and alternative swaps.
// Resolving adds origin, direction and the packed words read by command 3. The piece masks must be
// refreshed for the current ride and form before that, because the choice and the lift test read
// them from the selection. After a move, the neighbouring piece supplies the next proposal.
constexpr int NONE = -1;
constexpr int RIDE_TYPE_74 = 74;
constexpr uint32_t RIDE_TYPE_FLAG_SINGLE_BUILD = 0x8000;
constexpr uint32_t RIDE_TYPE_FLAG_FACE_PATH = 0x20000;

// ---- The straight tables ----

// Bank pairs (entry, exit) in column order: − −, − L, − R, L −, R −, L L, R R, L R, R L.
int bank_column(int be, int bx) {
    // A bank that is neither left nor right, such as upside down, counts as no bank. Entry left
    // with exit right gives COLUMN[1][2], which is column 7.
    const int e = be == TRACK_BANK_LEFT ? 1 : be == TRACK_BANK_RIGHT ? 2 : 0;
    const int x = bx == TRACK_BANK_LEFT ? 1 : bx == TRACK_BANK_RIGHT ? 2 : 0;
    static constexpr int COLUMN[3][3] = {{0, 1, 2}, {3, 5, 7}, {4, 8, 6}};
    return COLUMN[e][x];
}

// One slope pair with its nine types, indexed by bank_column. NONE marks a bank pair that has no
// piece.
struct BankedRow {
    uint8_t m_Entry;
    uint8_t m_Exit;
    int16_t m_Types[9];
};

// Between flat and a gentle slope, opposite banks take the piece that is banked at the sloped end
// alone: flat to gentle up with left to right gives 242, the same as none to right. Rows that keep
// one slope answer NONE for opposite banks.
constexpr BankedRow STRAIGHT_BANKED[] = {
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_FLAT, {0, 18, 19, 20, 21, 32, 33, NONE, NONE}},
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_GENTLE_UP, {6, 241, 242, 24, 25, 233, 234, 242, 241}},
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_GENTLE_DOWN, {12, 245, 246, 28, 29, 237, 238, 246, 245}},
    {TRACK_SLOPE_GENTLE_UP, TRACK_SLOPE_FLAT, {9, 26, 27, 243, 244, 235, 236, 243, 244}},
    {TRACK_SLOPE_GENTLE_DOWN, TRACK_SLOPE_FLAT, {15, 30, 31, 247, 248, 239, 240, 247, 248}},
    {TRACK_SLOPE_GENTLE_UP, TRACK_SLOPE_GENTLE_UP, {4, 225, 226, 227, 228, 110, 111, NONE, NONE}},
    {TRACK_SLOPE_GENTLE_DOWN, TRACK_SLOPE_GENTLE_DOWN, {10, 229, 230, 231, 232, 115, 116, NONE, NONE}},
};

// A slope pair with a single type. The banks play no part in the match, so a banked choice still
// gets this type.
struct PlainRow {
    uint8_t m_Entry;
    uint8_t m_Exit;
    int16_t m_Type;
};

// Searched after the banked rows. A pair found in neither table has no piece: gentle up straight
// to vertical up, for example, ends as NONE and has to go through steep.
constexpr PlainRow STRAIGHT_PLAIN[] = {
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_STEEP_UP, 62},
    {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_FLAT, 63},
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_STEEP_DOWN, 64},
    {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_FLAT, 65},
    {TRACK_SLOPE_GENTLE_UP, TRACK_SLOPE_STEEP_UP, 7},
    {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_GENTLE_UP, 8},
    {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_STEEP_UP, 5},
    {TRACK_SLOPE_GENTLE_DOWN, TRACK_SLOPE_STEEP_DOWN, 13},
    {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_GENTLE_DOWN, 14},
    {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_STEEP_DOWN, 11},
    {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_VERTICAL_UP, 128},
    {TRACK_SLOPE_VERTICAL_UP, TRACK_SLOPE_STEEP_UP, 130},
    {TRACK_SLOPE_VERTICAL_UP, TRACK_SLOPE_VERTICAL_UP, 126},
    {TRACK_SLOPE_VERTICAL_DOWN, TRACK_SLOPE_STEEP_DOWN, 129},
    {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_VERTICAL_DOWN, 131},
    {TRACK_SLOPE_VERTICAL_DOWN, TRACK_SLOPE_VERTICAL_DOWN, 127},
};

constexpr PlainRow DIAGONAL_PLAIN[] = {
    {TRACK_SLOPE_GENTLE_UP, TRACK_SLOPE_GENTLE_UP, 142},     {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_STEEP_UP, 143},
    {TRACK_SLOPE_GENTLE_UP, TRACK_SLOPE_STEEP_UP, 145},      {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_GENTLE_UP, 146},
    {TRACK_SLOPE_GENTLE_DOWN, TRACK_SLOPE_GENTLE_DOWN, 148}, {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_STEEP_DOWN, 149},
    {TRACK_SLOPE_GENTLE_DOWN, TRACK_SLOPE_STEEP_DOWN, 151},  {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_GENTLE_DOWN, 152},
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_STEEP_UP, 154},           {TRACK_SLOPE_STEEP_UP, TRACK_SLOPE_FLAT, 155},
    {TRACK_SLOPE_FLAT, TRACK_SLOPE_STEEP_DOWN, 156},         {TRACK_SLOPE_STEEP_DOWN, TRACK_SLOPE_FLAT, 157},
};

bool is_vertical(int s) { return s == TRACK_SLOPE_VERTICAL_UP || s == TRACK_SLOPE_VERTICAL_DOWN; }

// By a bank: none, left, right.
int by_bank(int bank, int none, int left, int right) {
    return bank == TRACK_BANK_LEFT ? left : bank == TRACK_BANK_RIGHT ? right : none;
}

int straight_orthogonal(int se, int sx, int be, int bx) {
    // No row joins a vertical entry to a flat exit, so the pair is looked up as gentle up to flat,
    // which gives 9 when unbanked. This has to happen before the searches.
    if (is_vertical(se) && sx == TRACK_SLOPE_FLAT)
        se = TRACK_SLOPE_GENTLE_UP;
    for (const BankedRow& r : STRAIGHT_BANKED)
        if (r.m_Entry == se && r.m_Exit == sx)
            return r.m_Types[bank_column(be, bx)];
    for (const PlainRow& r : STRAIGHT_PLAIN)
        if (r.m_Entry == se && r.m_Exit == sx)
            return r.m_Type;
    return NONE;
}

int straight_diagonal(int se, int sx, int be, int bx) {
    if (is_vertical(se) && sx == TRACK_SLOPE_FLAT)
        se = TRACK_SLOPE_GENTLE_UP;
    if (se == TRACK_SLOPE_FLAT && sx == TRACK_SLOPE_FLAT) {
        // Same column order as the orthogonal rows; only opposite banks lack a piece here.
        static constexpr int16_t FLAT[9] = {141, 158, 159, 160, 161, 170, 171, NONE, NONE};
        return FLAT[bank_column(be, bx)];
    }
    // These four transitions look at the bank of their flat end: the entry bank when leaving flat,
    // the exit bank when returning to it. The bank chosen at the sloped end is ignored, so flat to
    // gentle up with left at the entry gives 162 whatever the exit bank.
    if (se == TRACK_SLOPE_FLAT && sx == TRACK_SLOPE_GENTLE_UP)
        return by_bank(be, 144, 162, 163);
    if (se == TRACK_SLOPE_FLAT && sx == TRACK_SLOPE_GENTLE_DOWN)
        return by_bank(be, 150, 166, 167);
    if (se == TRACK_SLOPE_GENTLE_UP && sx == TRACK_SLOPE_FLAT)
        return by_bank(bx, 147, 164, 165);
    if (se == TRACK_SLOPE_GENTLE_DOWN && sx == TRACK_SLOPE_FLAT)
        return by_bank(bx, 153, 168, 169);
    for (const PlainRow& r : DIAGONAL_PLAIN)
        if (r.m_Entry == se && r.m_Exit == sx)
            return r.m_Type;
    return NONE;
}

// ---- Turns ----

// Per curve kind 1-6 and slope (flat, gentle up, gentle down, steep up, steep down, vertical
// up, vertical down): the plain type and the banked one (NONE: no banked form; the banked
// column is chosen by the exit bank on flat, by the entry bank on gentle slopes).
struct TurnCell {
    int16_t m_Plain;
    int16_t m_Banked;
};
constexpr int FLAT_AS = -2;  // vertical: as flat
constexpr TurnCell TURNS[6][7] = {
    {{16, 22}, {34, 221}, {36, 223}, {NONE, NONE}, {NONE, NONE}, {FLAT_AS, 0}, {FLAT_AS, 0}},
    {{17, 23}, {35, 222}, {37, 224}, {NONE, NONE}, {NONE, NONE}, {FLAT_AS, 0}, {FLAT_AS, 0}},
    {{42, 44}, {46, 217}, {48, 219}, {95, 95}, {97, 97}, {249, 249}, {251, 251}},
    {{43, 45}, {47, 218}, {49, 220}, {96, 96}, {98, 98}, {250, 250}, {252, 252}},
    {{50, NONE}, {NONE, NONE}, {NONE, NONE}, {95, 95}, {97, 97}, {249, 249}, {251, 251}},
    {{51, NONE}, {NONE, NONE}, {NONE, NONE}, {96, 96}, {98, 98}, {250, 250}, {252, 252}},
};

// The numbers index the columns of TURNS and must change together with them. Any other slope gives
// -1, which turn() reports as no piece.
int slope_column(int s) {
    switch (s) {
    case TRACK_SLOPE_FLAT: return 0;
    case TRACK_SLOPE_GENTLE_UP: return 1;
    case TRACK_SLOPE_GENTLE_DOWN: return 2;
    case TRACK_SLOPE_STEEP_UP: return 3;
    case TRACK_SLOPE_STEEP_DOWN: return 4;
    case TRACK_SLOPE_VERTICAL_UP: return 5;
    case TRACK_SLOPE_VERTICAL_DOWN: return 6;
    default: return -1;
    }
}

// Finds the type of a turn for kinds 1-6; kind - 1 indexes TURNS, so any other kind would read
// outside the table. Apart from four special pieces, a turn must keep one slope from entry to
// exit.
int turn(int kind, int se, int sx, int be, int bx) {
    if (kind == TRACK_CURVE_LEFT || kind == TRACK_CURVE_RIGHT) {
        const bool left = kind == TRACK_CURVE_LEFT;
        // The special pieces change slope and bank within the turn, so they must be tested before
        // unequal slopes are rejected. A left curve from flat banked left to gentle up unbanked
        // gives 178; its counterpart from gentle down unbanked to flat banked left gives 180. The
        // bank must lean the way the curve goes.
        if (se == TRACK_SLOPE_FLAT && sx == TRACK_SLOPE_GENTLE_UP && bx == TRACK_BANK_NONE &&
            be == (left ? TRACK_BANK_LEFT : TRACK_BANK_RIGHT))
            return left ? 178 : 179;
        if (se == TRACK_SLOPE_GENTLE_DOWN && sx == TRACK_SLOPE_FLAT && be == TRACK_BANK_NONE &&
            bx == (left ? TRACK_BANK_LEFT : TRACK_BANK_RIGHT))
            return left ? 180 : 181;
    }
    if (se != sx)
        return NONE;
    int column = slope_column(se);
    if (column < 0)
        return NONE;
    // The marker sends a vertical slope to the flat column, which also makes the exit bank decide
    // below. The banked value stored beside the marker is not read.
    if (TURNS[kind - 1][column].m_Plain == FLAT_AS)
        column = 0;
    const TurnCell& c = TURNS[kind - 1][column];
    if (c.m_Plain == NONE)
        return NONE;
    const int bank = column == 0 ? bx : be;
    // Either bank selects the banked type, even one leaning away from the curve; the type's own
    // side comes from the curve kind.
    if (bank == TRACK_BANK_NONE)
        return c.m_Plain;
    return c.m_Banked;
}

int diagonal_turn(int kind, int se, int sx, int bx, bool diagonal, bool backwards) {
    if (se != sx || !(se == TRACK_SLOPE_FLAT || is_vertical(se)))
        return NONE;
    // True when the piece runs from orthogonal to diagonal in the direction of travel. Building
    // forwards, that means the joint is orthogonal; building backwards, the joint is the piece's
    // exit, so it must be diagonal. Left and unbanked then gives 133, otherwise 135.
    const bool from_straight = diagonal == backwards;
    const bool banked = bx != TRACK_BANK_NONE;
    if (kind == TRACK_CURVE_LEFT_DIAGONAL)
        return from_straight ? (banked ? 137 : 133) : (banked ? 139 : 135);
    return from_straight ? (banked ? 138 : 134) : (banked ? 140 : 136);
}

// Checks the slopes and banks of a piece picked directly by type. Station fronts and S-bends need
// both ends flat and unbanked, loops need a fitting joint, and other types pass unchecked.
int special(int type, int se, int sx, int be, int bx, int joint_slope, bool backwards) {
    const bool no_banks = be == TRACK_BANK_NONE && bx == TRACK_BANK_NONE;
    if (type == TRACK_TYPE_STATION_FRONT || type == TRACK_TYPE_S_BEND_LEFT || type == TRACK_TYPE_S_BEND_RIGHT)
        return no_banks && se == TRACK_SLOPE_FLAT && sx == TRACK_SLOPE_FLAT ? type : NONE;
    if (type == TRACK_TYPE_LOOP_LEFT || type == TRACK_TYPE_LOOP_RIGHT) {
        // Loops test the slope at the joint and leave the far slope out of it. Going backwards the
        // joint is the loop's exit, hence the opposite slope.
        const int wanted = backwards ? TRACK_SLOPE_GENTLE_DOWN : TRACK_SLOPE_GENTLE_UP;
        return no_banks && joint_slope == wanted ? type : NONE;
    }
    return type;
}

bool booster_speeds(int ride_type) {
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride_type);
    return d != nullptr && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0;
}

bool has_inverted_variant(int ride_type) {
    const RideTypeDefaultsEntry* d = ride_type_defaults(ride_type);
    return d != nullptr && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) != 0;
}

int ride_type_of(int ride) {
    const Ride* r = ride_get_used(ride);
    return r ? r->m_Type : -1;
}

}  // namespace

// ---- Resolving ------------------------------------------------------------------------------------

namespace {

// Picks the type for a selection, or NONE when no piece fits. The flag tells the caller that the
// alternative form was taken, which rules out the chosen lift.
int choose(const TrackSelection& sel, int ride_type, bool diagonal, bool backwards, bool* alternative) {
    *alternative = false;
    const int k = sel.m_CurveKind;
    if (k == TRACK_CURVE_NONE)
        return NONE;
    // Building backwards, the joint is the piece's exit. With a flat joint, a gentle up far end
    // and no banks, the lookup is gentle up to flat and gives 9, where building forwards gives
    // flat to gentle up, 6.
    const int se = backwards ? sel.m_FarSlope : sel.m_JointSlope;
    const int sx = backwards ? sel.m_JointSlope : sel.m_FarSlope;
    const int be = backwards ? sel.m_FarBank : sel.m_JointBank;
    const int bx = backwards ? sel.m_JointBank : sel.m_FarBank;
    int type = NONE;
    if (k >= TRACK_CURVE_SPECIAL)
        type = k - TRACK_CURVE_SPECIAL < TRACK_TYPE_COUNT
                   ? special(k - TRACK_CURVE_SPECIAL, se, sx, be, bx, sel.m_JointSlope, backwards)
                   : NONE;
    else if (k == TRACK_CURVE_STRAIGHT)
        type = diagonal ? straight_diagonal(se, sx, be, bx) : straight_orthogonal(se, sx, be, bx);
    else if (k <= TRACK_CURVE_RIGHT_SMALL)
        type = turn(k, se, sx, be, bx);
    else if (k <= TRACK_CURVE_RIGHT_DIAGONAL)
        type = diagonal_turn(k, se, sx, bx, diagonal, backwards);
    if (type == NONE)
        return NONE;

    // With this group the steep transitions to and from flat use their long types. The downward
    // pair crosses over: 64 becomes 122 and 65 becomes 121. The diagonal ones have no long type
    // here and are refused. This precedes the alternative swap, which therefore sees the long
    // type.
    if (sel.m_PieceMaskB & TRACK_GROUP_B_LONG_TRANSITIONS) {
        switch (type) {
        case 62: type = 118; break;
        case 63: type = 119; break;
        case 64: type = 122; break;
        case 65: type = 121; break;
        case 154:
        case 155:
        case 156:
        case 157: return NONE;
        default: break;
        }
    }
    if ((sel.m_Options & TRACK_SELECTION_OPTION_ALTERNATIVE) &&
        ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_ALTERNATIVE_TRACK) &&
        (ride_type != RIDE_TYPE_74 || type == TRACK_TYPE_FLAT || type == TRACK_TYPE_TURN_LARGE_LEFT ||
         type == TRACK_TYPE_TURN_LARGE_RIGHT)) {
        const int alt = track_alternative_piece(type);
        // A negative answer means the type has no alternative form; the normal type stays and the
        // flag remains false, so a lift is still possible.
        if (alt >= 0) {
            type = alt;
            *alternative = true;
        }
    }
    return type;
}

}  // namespace

int track_selection_choose_type(const TrackSelection& sel, int ride_type, bool diagonal, bool backwards) {
    bool alternative = false;
    return choose(sel, ride_type, diagonal, backwards, &alternative);
}

// Works out the full placement for one joint. Returns false, leaving the output and the selection
// untouched, when no type fits or the type has no geometry in the ride's set. On success it may
// switch off the selection's lift, even when the output pointer is null.
bool track_selection_resolve_at(TrackSelection& sel, const TrackSelectionPlace& at, TrackSelectionResult* out) {
    const int ride_type = ride_type_of(at.m_Ride);
    const bool diagonal = (at.m_Direction & TRACK_DIRECTION_DIAGONAL) != 0;
    bool alternative = false;
    const int type = choose(sel, ride_type, diagonal, at.m_Backwards, &alternative);
    if (type == NONE)
        return false;
    // An alternative piece is placed without the chosen lift, but the selection keeps its lift bit
    // here so that a later normal piece can use it.
    bool lift = (sel.m_Lift & 1) != 0 && !alternative;
    const int set = track_ride_table_set(at.m_Ride);
    const TrackPieceGeometry* g = track_piece_geometry(set, type);
    if (g == nullptr)
        return false;

    TrackSelectionResult r;
    r.m_Type = type;
    if (!at.m_Backwards) {
        r.m_X = at.m_X;
        r.m_Y = at.m_Y;
        // The joint height is where the piece's entry must lie, so the origin sits lower by the
        // entry height.
        r.m_Z = at.m_Z - g->m_EntryHeight;
        r.m_Direction = at.m_Direction & 3;
    } else {
        // Turns the piece until its exit points opposite to the joint's direction. For direction 0
        // and a piece entering at 0 and leaving at 3, (0 + 2 + 0 - 3) & 3 gives 3, and its exit
        // then points to 3 + 3, which is 2. The mask drops the diagonal bit, so the entry's own is
        // put back on the next line.
        const int d = ((at.m_Direction + 2) + g->m_EntryDirection - g->m_ExitDirection) & 3;
        r.m_Direction = d | (g->m_EntryDirection & TRACK_DIRECTION_DIAGONAL);
        int dx = 0;
        int dy = 0;
        // The exit offset is stored for an unturned piece. Rotating it by the new direction and
        // subtracting it, with the exit height, makes the exit land on the joint.
        track_piece_rotate(g->m_ExitX, g->m_ExitY, d, dx, dy);
        r.m_X = at.m_X - dx;
        r.m_Y = at.m_Y - dy;
        r.m_Z = at.m_Z - g->m_ExitHeight;
    }
    // Lift permission reads the standard flags whatever the ride's set.
    const uint16_t flags = track_piece_flags(TRACK_SET_STANDARD, type);
    if ((flags & TRACK_FLAG_LIFT_ALLOWED) == 0 ||
        ((flags & TRACK_FLAG_CURVED_LIFT) && (sel.m_PieceMaskA & TRACK_GROUP_A_CURVED_LIFT) == 0)) {
        lift = false;
        // The choice itself is cleared, so the lift stays off for the following pieces until it is
        // set again.
        sel.m_Lift &= uint8_t(~1u);
    }
    // These two types carry the lift flag whatever the selection or the permission test above
    // says, so this must not be folded into that test.
    const bool always_lift = type == TRACK_TYPE_LIFT_TURN_LEFT || type == TRACK_TYPE_LIFT_TURN_RIGHT;
    // Ride 5 with type 4 and a lift gives 0x10405. The type must stay below 256, since the next
    // bit up is the lift flag.
    r.m_PieceWord =
        int32_t(uint32_t(at.m_Ride & 0xFF) | uint32_t(type << 8) |
                ((lift || always_lift) ? uint32_t(TRACK_PIECE_WORD_LIFT) : 0u) |
                ((sel.m_Options & TRACK_SELECTION_OPTION_INVERTED) ? uint32_t(TRACK_PIECE_WORD_INVERTED) : 0u));
    // The mask keeps a negative height from filling the upper fields: -8 becomes 0xFFF8. Brakes
    // and speed-capable boosters put their speed in the word and leave the seat rotation at 0;
    // other pieces carry the rotation, so height 0x70 with rotation 4 gives 0x40000070.
    uint32_t height = uint32_t(r.m_Z) & 0xFFFF;
    if (type == TRACK_TYPE_BRAKES)
        height |= uint32_t(sel.m_BrakeSpeed) << 16;
    else if (type == TRACK_TYPE_BOOSTER && booster_speeds(ride_type))
        height |= uint32_t(sel.m_BoosterSpeed) << 16;
    else
        height |= uint32_t(sel.m_SeatRotation & 15) << 28;
    r.m_HeightWord = int32_t(height);
    if (out)
        *out = r;
    return true;
}

// Clears the stored result first, so a failed resolve leaves an empty result and not the previous
// piece. Every state except backwards is resolved as building forwards.
bool track_selection_resolve() {
    RideConstructionGlobals& c = g_RideConstruction;
    TrackSelectionPlace at;
    at.m_Ride = c.m_Ride;
    at.m_X = c.m_X;
    at.m_Y = c.m_Y;
    at.m_Z = c.m_Z;
    at.m_Direction = c.m_Direction;
    at.m_Backwards = c.m_State == RIDE_CONSTRUCTION_BACKWARDS;
    c.m_Resolved = TrackSelectionResult{};
    return track_selection_resolve_at(c.m_Selection, at, &c.m_Resolved);
}

// ---- Groups ---------------------------------------------------------------------------------------

void track_groups_for_ride(int ride, bool inverted, uint32_t* mask_a, uint32_t* mask_b) {
    // Both masks stay 0 for an unused ride or a ride without a loaded object, so no group is
    // offered.
    uint32_t a = 0;
    uint32_t b = 0;
    if (const Ride* r = ride_get_used(ride)) {
        int park_type = r->m_Type;
        if (inverted) {
            // For the inverted form, research is looked up under the alternative ride type if
            // there is one. The object's groups and the final form filter still go by the ride
            // itself.
            const uint8_t alt = ride_type_alternative(r->m_Type);
            if (alt != RIDE_TYPE_NONE_ALTERNATIVE)
                park_type = alt;
        }
        if (const uint8_t* object = ride_object_get(r->m_Object)) {
            // A group must be both offered by the object and researched. The object stores the two
            // masks as consecutive little-endian 32-bit words.
            a = read_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS) & research_track_pieces(park_type, 0);
            b = read_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS + 4) & research_track_pieces(park_type, 1);
        }
        track_groups_drawn_in_form(r->m_Type, inverted, &a, &b);
    }
    *mask_a = a;
    *mask_b = b;
}

// Removes groups that the current form cannot show: the upright form of a type with an inverted
// variant loses banked slopes. The first mask is left as it is.
void track_groups_drawn_in_form(int ride_type, bool inverted, uint32_t* mask_a, uint32_t* mask_b) {
    (void)mask_a;
    if (!inverted && has_inverted_variant(ride_type))
        *mask_b &= ~TRACK_GROUP_B_BANKED_SLOPES;
}

// Stores the masks in the selection, where choosing and resolving read them. They depend on the
// ride and on the inverted option, so call this after either changes.
void track_groups_update() {
    TrackSelection& s = g_RideConstruction.m_Selection;
    track_groups_for_ride(g_RideConstruction.m_Ride, (s.m_Options & TRACK_SELECTION_OPTION_INVERTED) != 0,
                          &s.m_PieceMaskA, &s.m_PieceMaskB);
}

// ---- After a move ---------------------------------------------------------------------------------

void track_selection_defaults_after_move() {
    RideConstructionGlobals& c = g_RideConstruction;
    TrackSelection& s = c.m_Selection;
    const Ride* r = ride_get_used(c.m_Ride);
    const int ride_type = r ? r->m_Type : -1;
    const bool backwards = c.m_State == RIDE_CONSTRUCTION_BACKWARDS;
    const int set = track_ride_table_set(c.m_Ride);
    const bool flat_set = set == TRACK_SET_FLAT_RIDE;
    const TileElement* piece = nullptr;
    // Building backwards, the neighbour is the piece that follows the joint, hence the reversed
    // direction. Flat-ride track uses the plain step here but the alt step in the forward branch;
    // other sets do the opposite.
    if (backwards) {
        TrackNext next;
        const int reverse = track_direction_reverse(c.m_Direction);
        const bool found = flat_set ? track_step_next_piece(c.m_X, c.m_Y, c.m_Z, reverse, c.m_Ride, &next)
                                    : track_step_next_piece_alt(c.m_X, c.m_Y, c.m_Z, reverse, c.m_Ride, &next);
        if (found)
            piece = next.m_Element;
    } else if (!ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_SINGLE_BUILD)) {
        TrackPrevious previous;
        const bool found = flat_set
                               ? track_step_previous_piece_alt(c.m_X, c.m_Y, c.m_Z, c.m_Direction, c.m_Ride, &previous)
                               : track_step_previous_piece(c.m_X, c.m_Y, c.m_Z, c.m_Direction, c.m_Ride, &previous);
        if (found)
            piece = previous.m_Element;
    }

    if (piece != nullptr) {
        const bool inverted_variant = has_inverted_variant(ride_type);
        s.m_Options &= uint8_t(~TRACK_SELECTION_OPTION_INVERTED);
        if (inverted_variant && track_element_is_inverted(piece))
            s.m_Options |= TRACK_SELECTION_OPTION_INVERTED;
        const int type = track_element_get_type(piece);
        const TrackFollowDefaults follow = track_follow_defaults(set, type);
        // The follow-up depends on the side being built from. A booster overrides it and proposes
        // another booster on ride types with booster speeds.
        s.m_CurveKind = backwards ? follow.m_Backward : follow.m_Forward;
        if (type == TRACK_TYPE_BOOSTER && booster_speeds(ride_type))
            s.m_CurveKind = uint16_t(int(TRACK_CURVE_SPECIAL) + int(TRACK_TYPE_BOOSTER));
        const TrackPieceProfile* p = track_piece_profile(set, type);
        // The joint takes the slope and bank of the neighbour's touching end: its entry when
        // building backwards, its exit otherwise. The far end starts equal to the joint, so the
        // proposal keeps them.
        int bank = p ? int(backwards ? p->m_EntryBank : p->m_ExitBank) : int(TRACK_BANK_NONE);
        const int slope = p ? int(backwards ? p->m_EntrySlope : p->m_ExitSlope) : int(TRACK_SLOPE_FLAT);
        // On a type with an inverted variant, an upside-down end is expressed by flipping the
        // inverted option and dropping the bank. It must follow the reading of the piece's own
        // form: an upright piece ending upside down sets the option, an inverted one clears it.
        if (bank == TRACK_BANK_UPSIDE_DOWN && inverted_variant) {
            s.m_Options ^= TRACK_SELECTION_OPTION_INVERTED;
            bank = TRACK_BANK_NONE;
        }
        s.m_JointBank = s.m_FarBank = uint8_t(bank);
        s.m_JointSlope = s.m_FarSlope = uint8_t(slope);
        const bool down = slope == TRACK_SLOPE_GENTLE_DOWN || slope == TRACK_SLOPE_STEEP_DOWN;
        // The lift carries over from a lifted neighbour, except when building forwards from an end
        // that slopes down.
        s.m_Lift = track_element_has_lift(piece) && (backwards || !down) ? 1 : 0;
        return;
    }
    if (ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_SINGLE_BUILD) && r != nullptr && r->m_NumStations > 0) {
        s.m_CurveKind = TRACK_CURVE_NONE;
        c.m_State = RIDE_CONSTRUCTION_IDLE;
        return;
    }
    const RideTypeLayoutEntry* layout = ride_type_layout(ride_type);
    // The first piece is proposed as a special kind, so it goes through special() and not the
    // slope tables. Without a layout entry it is a station front.
    s.m_CurveKind =
        uint16_t(TRACK_CURVE_SPECIAL + (layout ? int(layout->m_FirstTrackType) : int(TRACK_TYPE_STATION_FRONT)));
    s.m_JointSlope = s.m_FarSlope = 0;
    s.m_JointBank = s.m_FarBank = 0;
    s.m_Lift = 0;
    s.m_Options &= uint8_t(~TRACK_SELECTION_OPTION_INVERTED);
    // On a type with an inverted variant, new track starts in the inverted form.
    if (has_inverted_variant(ride_type))
        s.m_Options |= TRACK_SELECTION_OPTION_INVERTED;
}

// ---- Facing the footpath --------------------------------------------------------------------------

void track_selection_face_path() {
    // Resolving comes first because the path search needs the piece's origin, not the joint. Only
    // the construction direction changes afterwards; the stored result keeps the old one until the
    // next resolve. An answer outside 0-3 leaves the direction alone.
    RideConstructionGlobals& c = g_RideConstruction;
    const Ride* r = ride_get_used(c.m_Ride);
    if (r == nullptr || !ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_FACE_PATH))
        return;
    if (!track_selection_resolve())
        return;
    const int d = footpath_find_adjacent_flat(c.m_Resolved.m_X, c.m_Resolved.m_Y, c.m_Resolved.m_Z, c.m_Direction & 3);
    if (d >= 0 && d < 4)
        c.m_Direction = d;
}
