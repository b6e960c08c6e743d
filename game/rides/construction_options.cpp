// The construction screens' buttons, the special-piece list and the displays.
#include "game/rides/construction_options.h"

#include <cstring>

#include "text_ids.h"  // generated

#include "game/core/map_selection.h"
#include "game/map/tile_element.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// The operand is widened to 64 bits before the shift because request codes run past 31; code 34
// would overflow a 32-bit mask. The code must lie between 0 and 63.
constexpr uint64_t bit(int code) { return uint64_t(1) << code; }
// ORs one bit per argument, so codes(28, 30) gives 0x50000000. The fold has no starting value and
// needs at least one code.
template <typename... Codes>
constexpr uint64_t codes(Codes... c) {
    return (bit(c) | ...);
}

// The curve codes other than the diagonal pair 15 and 19. Code 11, the straight piece, is in
// neither set, so a step that takes all turns away still leaves a straight piece to choose.
constexpr uint64_t TURNS = codes(12, 13, 14, 16, 17, 18);
constexpr uint64_t DIAGONAL_TURNS = codes(15, 19);
// In order left, none and right: the turn step below keeps 28 for a left far bank, 30 for a right
// one and 29 otherwise.
constexpr uint64_t BANKS = codes(28, 29, 30);
// Upward 20 and 21, level 23, downward 24 and 25. The vertical codes 22 and 26 are left out
// because the refresh turns them on by itself, only beside a steep or vertical joint.
constexpr uint64_t SLOPES = codes(20, 21, 23, 24, 25);

constexpr uint32_t RIDE_TYPE_FLAG_NO_STEPPING = 0x100;  // forward and backward stay off
constexpr uint32_t RIDE_TYPE_FLAG_TOWER_SPECIAL = 0x20000000;
constexpr uint32_t RIDE_TYPE_FLAG_DIAGONAL = 0x40000000;
constexpr uint8_t RIDE_DEFAULTS_C_LAUNCH = 0x04;
constexpr uint16_t TEXT_BRAKES_NAME = TEXT_TRACK_SPECIAL_A;  // TEXT_BRAKES_NAME_11 for ride type 11
constexpr uint16_t TEXT_BRAKES_NAME_11 = TEXT_TRACK_SPECIAL_A_ALT;

bool a(uint32_t mask, int b) { return (mask >> b) & 1u; }
bool is_vertical(int s) { return s == TRACK_SLOPE_VERTICAL_UP || s == TRACK_SLOPE_VERTICAL_DOWN; }
bool is_gentle(int s) { return s == TRACK_SLOPE_GENTLE_UP || s == TRACK_SLOPE_GENTLE_DOWN; }
bool is_steep(int s) { return s == TRACK_SLOPE_STEEP_UP || s == TRACK_SLOPE_STEEP_DOWN; }
// These two types get codes 20 and 23 without any slope group, and so are also spared when the
// disabled set closes the slopes for want of one.
bool twin_type(int t) { return t == 42 || t == 75; }

const RideTypeDefaultsEntry* defaults_of(int ride_type) { return ride_type_defaults(ride_type); }
// A type without a defaults entry counts as having no booster speeds, so callers need not test for
// a missing ride first.
bool booster_speeds(int ride_type) {
    const RideTypeDefaultsEntry* d = defaults_of(ride_type);
    return d != nullptr && (d->m_FlagsC & RIDE_DEFAULTS_C_BOOSTERS) != 0;
}
bool launch_speeds(int ride_type) {
    const RideTypeDefaultsEntry* d = defaults_of(ride_type);
    return d != nullptr && (d->m_FlagsC & RIDE_DEFAULTS_C_LAUNCH) != 0;
}

void set_enabled(RideConstructionState* rec, int code, bool on) { rec->m_Enabled[code] = on ? 1 : 0; }

// The highlight code of a far slope and of a far bank.
int slope_code(int s) {
    // Slopes without a case fall back to the level code, so the highlight step has a code to mark
    // whatever the far slope is.
    switch (s) {
    case TRACK_SLOPE_GENTLE_UP: return RIDE_CODE_GENTLE_UP;
    case TRACK_SLOPE_STEEP_UP: return RIDE_CODE_STEEP_UP;
    case TRACK_SLOPE_GENTLE_DOWN: return RIDE_CODE_GENTLE_DOWN;
    case TRACK_SLOPE_STEEP_DOWN: return RIDE_CODE_STEEP_DOWN;
    case TRACK_SLOPE_VERTICAL_UP: return RIDE_CODE_VERTICAL_UP;
    case TRACK_SLOPE_VERTICAL_DOWN: return RIDE_CODE_VERTICAL_DOWN;
    default: return RIDE_CODE_FLAT;
    }
}

int curve_code(int k) {
    // Indexed by curve kind, with 0 the straight piece and then pairs whose odd member turns left:
    // kind 3 gives 13 and kind 4 gives 17. Special pieces lie above 8 and give -1, which the
    // caller must test before using the result as an index.
    static constexpr int CODES[9] = {11, 14, 18, 13, 17, 12, 16, 15, 19};
    return k >= 0 && k <= 8 ? CODES[k] : -1;
}

// The selection area: the tiles of a piece's blocks (as many as the list holds).
void select_piece_tiles(int set, int type, int x, int y, int direction) {
    MapSelection& m = g_MapSelection;
    int n = 0;
    if (const TrackBlock* b = track_piece_blocks(set, type)) {
        // The guard stops the walk after TRACK_BLOCK_MAX blocks even when no end mark has been
        // met.
        for (int guard = 0; b->m_Index != TRACK_BLOCK_END && guard < TRACK_BLOCK_MAX; ++b, ++guard) {
            if (n >= MAP_SELECTION_TILE_LIST_CAPACITY)
                break;
            int dx = 0;
            int dy = 0;
            // Only the quarter turn is used; the mask drops the diagonal bit that a construction
            // direction may carry.
            track_piece_rotate(b->m_X, b->m_Y, direction & 3, dx, dy);
            m.m_Tiles[n].m_X = uint16_t(x + dx);
            m.m_Tiles[n].m_Y = uint16_t(y + dy);
            ++n;
        }
    }
    // Written even when no tile was added, so a reader of the list stops at once. With a full list
    // the mark lands at index MAP_SELECTION_TILE_LIST_CAPACITY, so the array needs one entry
    // beyond that capacity.
    m.m_Tiles[n].m_X = MAP_SELECTION_TILE_LIST_END;
    if (n > 0)
        m.m_Flags |= MAP_SELECTION_FLAG_TILE_LIST;
    map_invalidate_selection_list();
}

// Whether a special piece of group g is enabled for ride type r and the masks.
bool group_enabled(int g, int r, uint32_t mask_a, uint32_t mask_b) {
    // Bit 0 of either mask never offers a special piece. The disabled-set rules still read bit 0
    // of mask B for curves, so a set bit there must not bring a list entry with it.
    if (g == 0 || g == 32)
        return false;
    // Groups from 128 up belong to one ride type and ignore both masks: group 148 is open to type
    // 20 alone.
    if (g >= 128)
        return g - 128 == r;
    if (g < 32)
        return a(mask_a, g);
    // The second mask carries on where the first ends, so group 41 tests bit 9 of mask B.
    return a(mask_b, g - 32);
}

// Two types come in: ride_type is the ride's own and decides names and the tower test, while
// group_type may be the alternative type of an inverted piece and decides which groups are open.
// Each entry's value is the piece type, not its position, so a selection has to be searched for by
// value.
void fill_special_list(RideConstructionState* rec, int ride_type, int group_type, bool have_type, int chosen_type) {
    RideConstructionGlobals& c = g_RideConstruction;
    const TrackSelection& s = c.m_Selection;
    DropdownList& list = rec->m_SpecialPieces;
    dropdown_list_reset(list);
    list.m_Selected = DROPDOWN_NONE;
    const int set = track_ride_table_set(c.m_Ride);
    const int count = set == TRACK_SET_FLAT_RIDE ? TRACK_FLAT_RIDE_TYPE_COUNT : TRACK_TYPE_COUNT;
    const bool flat_ride = set == TRACK_SET_FLAT_RIDE;
    const bool backwards = c.m_State == RIDE_CONSTRUCTION_BACKWARDS;
    const bool orthogonal = (c.m_Direction & TRACK_DIRECTION_DIAGONAL) == 0;
    // The loop ends at whichever comes first, the last type of the set or a full list, so on
    // overflow the highest piece types are the ones dropped.
    for (int t = 0; t < count && list.m_Count < RIDE_CONSTRUCTION_SPECIAL_MAX; ++t) {
        const TrackPieceProfile* p = track_piece_profile(set, t);
        if (p == nullptr || !group_enabled(p->m_Group, group_type, s.m_PieceMaskA, s.m_PieceMaskB))
            continue;
        // Building backwards joins the new piece by its exit, so the exit slope and bank are what
        // must meet the joint.
        const int joint_slope = backwards ? p->m_ExitSlope : p->m_EntrySlope;
        const int joint_bank = backwards ? p->m_ExitBank : p->m_EntryBank;
        // A piece that starts upside down is left out altogether unless the joint is upside down
        // too; other mismatches of slope mostly leave the entry listed but flagged.
        const bool upside = joint_bank == TRACK_BANK_UPSIDE_DOWN && s.m_JointBank != TRACK_BANK_UPSIDE_DOWN;
        if (flat_ride) {
            if (upside)
                continue;
        } else if ((p->m_Group == 21 || p->m_Group == 22) && joint_bank != s.m_JointBank) {
            // Pieces of groups 21 and 22 are dropped when their bank differs from the joint's,
            // with one exception: at an unbanked joint the left-banked ones stay in the list. They
            // still differ from the joint, so the test below flags them.
            if (!(s.m_JointBank == TRACK_BANK_NONE && joint_bank == TRACK_BANK_LEFT))
                continue;
        } else if (upside) {
            continue;
        }
        uint16_t name = track_special_piece_name(t);
        // The shared brakes and booster names are replaced by type here. The launch name is
        // reached only through the booster test, so the launch flag alone changes nothing.
        if (name == TEXT_BRAKES_NAME && ride_type == 11)
            name = TEXT_BRAKES_NAME_11;
        else if (name == TEXT_TRACK_BOOSTER && booster_speeds(ride_type))
            name = launch_speeds(ride_type) ? TEXT_TRACK_LAUNCH_SECTION : TEXT_TRACK_BOOSTER_ADJUSTABLE;
        dropdown_list_add_string_id(list, name, t);
        // A piece that does not fit the joint stays visible with flag 1. A diagonal direction
        // flags every entry, since none of these pieces is offered from a diagonal joint.
        const bool usable =
            orthogonal && joint_slope == s.m_JointSlope && joint_bank == s.m_JointBank &&
            (t != TRACK_TYPE_TOWER_BASE || ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_TOWER_SPECIAL));
        // This addresses the entry just appended, so it has to follow the add directly.
        list.m_Entries[list.m_Count - 1].m_Flag = usable ? 0 : 1;
    }
    auto select = [&](int type) {
        for (int i = 0; i < list.m_Count; ++i)
            if (list.m_Entries[i].m_Value == type) {
                list.m_Selected = uint8_t(i);
                return true;
            }
        return false;
    };
    // The resolved or chosen type comes first. Only if there is none, or it is not in the list, is
    // the remembered list choice tried; if that fails as well the selection stays DROPDOWN_NONE.
    if (!(have_type && select(chosen_type)) && c.m_ListSelectedType >= 0)
        select(c.m_ListSelectedType);
}

}  // namespace

int32_t construction_seat_rotation_display(int rotation) {
    // Upright at 4; one step is 45 degrees of roll.
    static constexpr int16_t DISPLAY[16] = {-180, -135, -90, -45, 0,   45,  90,  135,
                                            180,  225,  270, 315, 360, 405, 450, 495};
    // The table equals (rotation - 4) * 45: 0 gives -180 and 15 gives 495. Anything outside 0 to
    // 15 gives 0, the same value as the upright seat.
    return rotation >= 0 && rotation < 16 ? DISPLAY[rotation] : 0;
}

// ---- The disabled set -----------------------------------------------------------------------------

uint64_t construction_disabled_codes(const ConstructionChoice& ch) {
    // The result depends on the choice alone; no global state is read. Most steps only add codes,
    // but steps 12, 17 and 18 also take some out again, so the order of the steps is part of the
    // rules: a step moved across one of those changes the answer. A code absent from the result is
    // not thereby offered, since the refresh only uses the set to switch off what the groups
    // switched on.
    const uint32_t A = ch.m_MaskA;
    const uint32_t B = ch.m_MaskB;
    const int k = ch.m_CurveKind;
    const int sj = ch.m_JointSlope;
    const int sf = ch.m_FarSlope;
    const int bj = ch.m_JointBank;
    const int bf = ch.m_FarBank;
    // True for special pieces as well, since they are not straight. The turn steps therefore run
    // for them too, and the final step closes again whatever those steps reopened.
    const bool turn = k != TRACK_CURVE_STRAIGHT;
    const bool special = k >= TRACK_CURVE_SPECIAL;
    const bool level = sj == TRACK_SLOPE_FLAT && sf == TRACK_SLOPE_FLAT;
    const bool backwards = ch.m_State == RIDE_CONSTRUCTION_BACKWARDS;
    const bool k34 = k == TRACK_CURVE_LEFT || k == TRACK_CURVE_RIGHT;
    uint64_t d = 0;

    // 1
    if (!a(A, 11) || !a(A, 14)) {
        // Without bit 11 or bit 14 of mask A, any slope at the joint or the far end rules out the
        // diagonal turns.
        if (!level)
            d |= DIAGONAL_TURNS;
        if (!a(A, 11)) {
            const bool vertical_pair = (sj == TRACK_SLOPE_VERTICAL_UP && sf == TRACK_SLOPE_VERTICAL_UP) ||
                                       (sj == TRACK_SLOPE_VERTICAL_DOWN && sf == TRACK_SLOPE_VERTICAL_DOWN);
            // With bit 9 of mask B the turns stay open only between two vertical slopes of the
            // same direction, so even a level piece loses them. Without it they stay open only on
            // level track.
            if (a(B, 9) ? !vertical_pair : !level)
                d |= TURNS;
        }
    } else if (!level) {
        // With both groups present a slope still allows one pair of turns, 13 and 17.
        d |= codes(12, 14, 15, 16, 18, 19);
    }
    // 2
    if (!a(A, 6))
        d |= BANKS;
    if (!(a(A, 8) || a(A, 9) || twin_type(ch.m_RideType)))
        d |= SLOPES;
    // 3
    if (k == 1 || k == 3 || k == 5 || k == 7)
        d |= bj != TRACK_BANK_NONE ? codes(29, 30) : codes(28, 30);
    else if (k == 2 || k == 4 || k == 6 || k == 8)
        d |= bj != TRACK_BANK_NONE ? codes(28, 29) : codes(28, 30);
    // 4
    if (bf != TRACK_BANK_NONE && (B & 7) == 0)
        d |= codes(20, 24);
    // 5
    if (sj == sf) {
        // On constant steep track bit 12 of mask A keeps 13 and 17 and drops the other turns;
        // without it all of TURNS goes. Constant vertical track is treated alike, with bit 9 of
        // mask B.
        if (is_steep(sj))
            d |= a(A, 12) ? codes(12, 14, 16, 18) : TURNS;
        else if (is_vertical(sj))
            d |= a(B, 9) ? codes(12, 14, 16, 18) : TURNS;
    } else {
        // The slope changes along the piece, which no code in TURNS allows.
        d |= TURNS;
    }
    // 6
    if (is_vertical(sj))
        d |= codes(20, 23, 24);
    else if (sj == TRACK_SLOPE_FLAT && turn)
        d |= codes(21, 25);
    // 7
    const bool steep_joins = a(A, 10) || a(B, 8);
    // Decides which far slopes may follow the joint. After steep up without the joining groups,
    // 23, 24 and 25 close, which leaves 20 and 21; with them 23 opens too, so steep track may
    // level out in one piece. The same groups let a flat joint go straight to steep.
    if (sj == TRACK_SLOPE_STEEP_UP)
        d |= steep_joins ? codes(24, 25) : codes(23, 24, 25);
    else if (sj == TRACK_SLOPE_STEEP_DOWN)
        d |= steep_joins ? codes(20, 21) : codes(20, 21, 23);
    else if (sj == TRACK_SLOPE_GENTLE_UP)
        d |= codes(24, 25);
    else if (sj == TRACK_SLOPE_GENTLE_DOWN)
        d |= codes(20, 21);
    else if (sj == TRACK_SLOPE_FLAT && !steep_joins)
        d |= codes(21, 25);
    // 8
    if (a(A, 28)) {
        // For a vertical-up joint step 6 has already closed 20, 23 and 24, so closing 25 leaves 21
        // as the only code of SLOPES. The vertical-down case below mirrors it and leaves 25.
        if ((sj == TRACK_SLOPE_STEEP_UP && !ch.m_Diagonal) || sj == TRACK_SLOPE_VERTICAL_UP)
            d |= bit(25);
        if (sj == TRACK_SLOPE_VERTICAL_DOWN || (sj == TRACK_SLOPE_STEEP_DOWN && !ch.m_Diagonal))
            d |= bit(21);
    }
    // 9
    if (bj == TRACK_BANK_LEFT)
        d |= codes(17, 18, 19, 30);
    else if (bj == TRACK_BANK_RIGHT)
        d |= codes(13, 14, 15, 28);
    // A piece whose bank changes between its ends cannot be one of these curves; codes 12 and 16
    // are not touched.
    if (bf != bj)
        d |= codes(13, 14, 15, 17, 18, 19);
    // 10
    if (sf != TRACK_SLOPE_FLAT && !(a(B, 7) && (sj == TRACK_SLOPE_FLAT || sj == sf) && is_gentle(sf)))
        d |= codes(28, 30);
    // 11
    if (bf != TRACK_BANK_NONE || bj != TRACK_BANK_NONE)
        d |= codes(21, 25, 27);
    // On a curve the lift needs bit 5 of mask A and a gentle or vertical far slope. The next test
    // then removes it for vertical up, curved or not, so of the vertical slopes only the downward
    // one can keep it.
    if (turn && !(a(A, 5) && (is_gentle(sf) || is_vertical(sf))))
        d |= bit(27);
    if (sj == TRACK_SLOPE_VERTICAL_UP || sf == TRACK_SLOPE_VERTICAL_UP)
        d |= bit(27);
    // From an upside-down joint only 12 and 16 remain among the curve codes; even the straight
    // piece closes.
    if (bj == TRACK_BANK_UPSIDE_DOWN)
        d |= codes(11, 13, 14, 15, 17, 18, 19);
    if (turn && sf == TRACK_SLOPE_FLAT)
        d |= codes(20, 24);
    // 12
    if (turn) {
        if (sj == TRACK_SLOPE_GENTLE_DOWN && sf == TRACK_SLOPE_GENTLE_DOWN)
            d |= (k34 && !backwards && a(B, 0)) ? bit(25) : codes(23, 25);
        else if (sj == TRACK_SLOPE_GENTLE_UP && sf == TRACK_SLOPE_GENTLE_UP)
            d |= (k34 && backwards && a(B, 0)) ? bit(21) : codes(21, 23);
        else if (sj != sf && a(B, 0))
            d |= codes(21, 25);
        // Replaces whatever steps 2, 3, 9 and 10 decided about banks. On a turn only the code of
        // the piece's present far bank stays open: a left bank closes 29 and 30 and leaves 28.
        d &= ~BANKS;
        d |= bf == TRACK_BANK_LEFT ? codes(29, 30) : bf == TRACK_BANK_RIGHT ? codes(28, 29) : codes(28, 30);
        // The same is done for slopes 20, 23 and 24: the codes are cleared and set afresh so that
        // only the piece's own far slope stays. A gentle-up turn closes 23 and 24 and keeps 20.
        if (sf == TRACK_SLOPE_GENTLE_UP)
            d = (d & ~codes(20, 23, 24)) | codes(23, 24);
        else if (sf == TRACK_SLOPE_FLAT)
            d = (d & ~codes(20, 23, 24)) | codes(20, 24);
        else if (sf == TRACK_SLOPE_GENTLE_DOWN)
            d = (d & ~bit(24)) | codes(20, 23);
        // Reopens the code of the curve already chosen, which the slope and bank steps may have
        // closed. The lift and diagonal steps come later and can close it again.
        if (k == TRACK_CURVE_LEFT)
            d &= ~bit(13);
        if (k == TRACK_CURVE_RIGHT)
            d &= ~bit(17);
    }
    // 13
    if (turn && sf == TRACK_SLOPE_STEEP_UP)
        d |= bit(20);
    if (turn && sf == TRACK_SLOPE_STEEP_DOWN)
        d |= bit(24);
    // 14
    if (ch.m_Lift) {
        // With the lift on, sloped curves need bit 5 of mask A. Steep up needs bit 4 whatever the
        // far slope is, which is why both branches test it.
        if (sf != TRACK_SLOPE_FLAT) {
            if (!a(A, 5))
                d |= TURNS | DIAGONAL_TURNS;
            if (!a(A, 4))
                d |= bit(21);
        } else if (!a(A, 4)) {
            d |= bit(21);
        }
    }
    // 15
    if (turn && sj == TRACK_SLOPE_STEEP_UP)
        d |= codes(23, 25);
    if (turn && sj == TRACK_SLOPE_STEEP_DOWN)
        d |= codes(21, 23);
    // 16
    if (is_vertical(sj) || is_vertical(sf)) {
        if (turn)
            d |= (sj == TRACK_SLOPE_VERTICAL_UP || sf == TRACK_SLOPE_VERTICAL_UP) ? bit(21) : bit(25);
        // The twin types lose the straight code too at a vertical joint or far end, leaving them
        // 12 and 16; other types lose just the diagonal pair.
        d |= twin_type(ch.m_RideType) ? codes(11, 13, 14, 15, 17, 18, 19) : DIAGONAL_TURNS;
    }
    // 17
    if (a(A, 23)) {
        // On level curves 21 and 25 serve as the helix buttons, and steps 6 and 11 have closed
        // them by now. Bit 23 reopens them for unbanked curves of kinds 1 and 2. Bits 21 and 22
        // are looked at only when bit 23 is clear, and they ask for a banked curve.
        if (turn && (k == 1 || k == 2) && sf == TRACK_SLOPE_FLAT && bf == TRACK_BANK_NONE && sj == sf)
            d &= ~codes(21, 25);
    } else if (a(A, 21) || (a(A, 22) && !k34)) {
        if (turn && k >= 1 && k <= 4 && sf == TRACK_SLOPE_FLAT && bf != TRACK_BANK_NONE && sj == sf)
            d &= ~codes(21, 25);
    }
    // 18
    if (a(B, 0)) {
        // Building forwards tests the bank at the joint and the slope at the far end; building
        // backwards swaps the two ends, and the code that reopens changes from 20 to 24.
        if (sf == TRACK_SLOPE_FLAT && k34 && !backwards && bj != TRACK_BANK_NONE)
            d &= ~bit(20);
        if (sj == TRACK_SLOPE_FLAT && bf != TRACK_BANK_NONE && k34 && backwards)
            d &= ~bit(24);
    }
    // 19
    if (ch.m_Diagonal)
        d |= TURNS;
    // 20
    if (ch.m_State == RIDE_CONSTRUCTION_SELECTED || ch.m_State == RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
        // No piece is being chosen in these states, so curve, slope and lift codes close. Codes 22
        // and 26 are passed over, and the banks close only while no brake or booster speed is on
        // display.
        for (int code = 11; code <= 27; ++code)
            if (code != 22 && code != 26)
                d |= bit(code);
        if (ch.m_SpeedKind == RIDE_SPEED_KIND_NONE)
            d |= BANKS;
    }
    // A special piece disables slopes, lift and banks whatever the turn steps took out.
    if (special)
        d |= SLOPES | bit(27) | BANKS;
    return d;
}

// ---- The refresh ----------------------------------------------------------------------------------

void construction_refresh_options(RideConstructionState* rec) {
    // The stages build on each other: the preview piece is resolved, codes are switched on by
    // group, the disabled set switches some off, the state rules have the last word on the general
    // buttons, and highlights come last. A code switched on after the disabled set would escape
    // its rules.
    RideConstructionGlobals& c = g_RideConstruction;
    if (rec == nullptr)
        return;
    track_groups_update();
    selection_list_clear();
    map_invalidate_selection_rect();
    TrackSelection& s = c.m_Selection;
    const Ride* ride = ride_get_used(c.m_Ride);
    const int own_type = ride ? ride->m_Type : -1;
    int ride_type = own_type;
    // An inverted piece may belong to another ride type. From here ride_type decides groups, type
    // flags for diagonals and the disabled set, while own_type still decides speeds, alternative
    // track and seats.
    if (s.m_Options & TRACK_SELECTION_OPTION_INVERTED) {
        const uint8_t alt = ride_type_alternative(own_type);
        if (alt != RIDE_TYPE_NONE_ALTERNATIVE)
            ride_type = alt;
    }
    const int set = track_ride_table_set(c.m_Ride);
    const int state = c.m_State;
    const bool building = state == RIDE_CONSTRUCTION_FORWARDS || state == RIDE_CONSTRUCTION_BACKWARDS ||
                          state == RIDE_CONSTRUCTION_PLACING;

    // Preview position and the selection area.
    const bool resolved = building && track_selection_resolve();
    int preview_type = -1;
    if (resolved) {
        rec->m_PositionX = c.m_Resolved.m_X;
        rec->m_PositionY = c.m_Resolved.m_Y;
        rec->m_PositionZ = c.m_Resolved.m_Z;
        preview_type = c.m_Resolved.m_Type;
        select_piece_tiles(set, preview_type, c.m_Resolved.m_X, c.m_Resolved.m_Y, c.m_Resolved.m_Direction);
    } else {
        // With nothing resolved the record shows the construction position itself. A selected
        // piece is already in the park, so its own tiles are marked instead of a preview's.
        rec->m_PositionX = c.m_X;
        rec->m_PositionY = c.m_Y;
        rec->m_PositionZ = c.m_Z;
        if (state == RIDE_CONSTRUCTION_SELECTED) {
            preview_type = c.m_SelectedType;
            select_piece_tiles(set, preview_type, c.m_X, c.m_Y, c.m_Direction);
        }
    }

    // The selected piece's speed and seat.
    if (state == RIDE_CONSTRUCTION_SELECTED) {
        TrackOrigin o;
        if (track_piece_get_origin(c.m_X, c.m_Y, c.m_Z, c.m_SelectedType, c.m_Direction & 3, 0, 0, &o) &&
            o.m_Element != nullptr) {
            // Speeds are kept halved in the element and doubled here: a stored 5 becomes 10. A
            // piece that passes neither speed test supplies its seat rotation.
            const int t = track_element_get_type(o.m_Element);
            if (t == TRACK_TYPE_BRAKES)
                s.m_BrakeSpeed = uint8_t(track_element_get_half_speed(o.m_Element) * 2);
            else if (t == TRACK_TYPE_BOOSTER && booster_speeds(own_type))
                s.m_BoosterSpeed = uint8_t(track_element_get_half_speed(o.m_Element) * 2);
            else
                s.m_SeatRotation = uint8_t(track_element_get_seat_rotation(o.m_Element));
        }
    }

    const int k = s.m_CurveKind;
    const bool special = k >= TRACK_CURVE_SPECIAL && k != TRACK_CURVE_NONE;
    // Special pieces are coded as their type plus TRACK_CURVE_SPECIAL; -1 stands for no special
    // piece, and so matches no type in the tests below.
    const int special_type = special ? k - TRACK_CURVE_SPECIAL : -1;
    if (building) {
        // If the choice does not resolve, the special type asked for can still be marked in the
        // list.
        const int chosen = resolved ? c.m_Resolved.m_Type : special_type;
        fill_special_list(rec, own_type, ride_type, chosen >= 0, chosen);
    }

    // Enabled by groups.
    const uint32_t A = s.m_PieceMaskA;
    const uint32_t B = s.m_PieceMaskB;
    // Only codes 11 to 34 start from zero here; the lower ones are settled by the state rules.
    for (int code = 11; code <= 34; ++code)
        rec->m_Enabled[code] = 0;
    rec->m_BothTurnGroups = 0;
    rec->m_HelixButtons = 0;
    rec->m_BrakeSpeedButtons = rec->m_BoosterSpeedButtons = rec->m_LaunchSpeedButtons = 0;
    if (state != RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
        if (a(A, 1))
            set_enabled(rec, 11, true);
        if (ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_DIAGONAL)) {
            set_enabled(rec, 15, true);
            set_enabled(rec, 19, true);
        }
        if (a(B, 9) || a(A, 15)) {
            set_enabled(rec, 13, true);
            set_enabled(rec, 17, true);
        }
        if (a(A, 16)) {
            set_enabled(rec, 14, true);
            set_enabled(rec, 18, true);
        }
        if (a(A, 14)) {
            set_enabled(rec, 12, true);
            set_enabled(rec, 16, true);
        }
        // Set when the curves behind 12 and 16 and those behind 13 and 17 are both on offer.
        rec->m_BothTurnGroups = a(A, 14) && a(A, 15) ? 1 : 0;
        if (twin_type(ride_type)) {
            set_enabled(rec, 20, true);
            set_enabled(rec, 23, true);
        }
        if (a(A, 8) || a(A, 9))
            set_enabled(rec, 23, true);
        if (a(A, 8)) {
            set_enabled(rec, 20, true);
            set_enabled(rec, 24, true);
        }
        // A banked level curve of kinds 1 to 4 gets the two steep buttons for its helix even when
        // the ride has no steep group.
        const bool helix_steps =
            a(A, 21) && s.m_FarBank != TRACK_BANK_NONE && s.m_FarSlope == TRACK_SLOPE_FLAT && k >= 1 && k <= 4;
        if (a(A, 9) || helix_steps) {
            set_enabled(rec, 25, true);
            if (ride_type != 60)
                set_enabled(rec, 21, true);
        }
        if (a(A, 3) && !special)
            set_enabled(rec, 27, true);
        rec->m_Shown[22] = rec->m_Shown[26] = 0;
        // The vertical buttons appear only where vertical track can follow: a steep-up joint shows
        // 22, a steep-down joint shows 26, and a flat or gentle joint shows neither.
        if (a(A, 28)) {
            if (s.m_JointSlope == TRACK_SLOPE_STEEP_UP || s.m_JointSlope == TRACK_SLOPE_VERTICAL_UP) {
                rec->m_Shown[22] = 1;
                set_enabled(rec, 22, true);
            }
            if (s.m_JointSlope == TRACK_SLOPE_STEEP_DOWN || s.m_JointSlope == TRACK_SLOPE_VERTICAL_DOWN) {
                rec->m_Shown[26] = 1;
                set_enabled(rec, 26, true);
            }
        }
        rec->m_HelixButtons = k >= 1 && k <= 4 &&
                                      (a(A, 21) || a(A, 22) ||
                                       (s.m_FarBank == TRACK_BANK_NONE && s.m_FarSlope == TRACK_SLOPE_FLAT && a(A, 23)))
                                  ? 1
                                  : 0;
    }

    // Speed kind and the bank, track and seat buttons.
    const int piece = state == RIDE_CONSTRUCTION_SELECTED ? c.m_SelectedType : -1;
    // Must be settled before the choice for the disabled set is filled, since step 20 reads it.
    // Bank buttons and speed displays exclude each other: with a speed kind set, 28 to 30 stay
    // off.
    c.m_SpeedKind = RIDE_SPEED_KIND_NONE;
    if (piece == TRACK_TYPE_BRAKES || special_type == TRACK_TYPE_BRAKES)
        c.m_SpeedKind = RIDE_SPEED_KIND_BRAKE;
    else if (booster_speeds(own_type) && (piece == TRACK_TYPE_BOOSTER || special_type == TRACK_TYPE_BOOSTER))
        c.m_SpeedKind = RIDE_SPEED_KIND_BOOSTER;
    bool seat_step = true;
    if (c.m_SpeedKind == RIDE_SPEED_KIND_NONE) {
        if (a(A, 6))
            for (int code = 28; code <= 30; ++code)
                set_enabled(rec, code, true);
        if (ride_type_has_flags(own_type, RIDE_TYPE_FLAG_ALTERNATIVE_TRACK)) {
            if (own_type == 74 && (k > 2 || s.m_FarSlope != TRACK_SLOPE_FLAT || s.m_FarBank != TRACK_BANK_NONE)) {
                seat_step = false;
            } else {
                set_enabled(rec, 31, true);
                set_enabled(rec, 32, true);
            }
        }
    }
    if (seat_step && (own_type == 55 || own_type == 56) && c.m_SpeedKind != RIDE_SPEED_KIND_BRAKE) {
        set_enabled(rec, 33, true);
        set_enabled(rec, 34, true);
    }

    // Displays.
    rec->m_SpeedShown = 0;
    if (c.m_SpeedKind == RIDE_SPEED_KIND_BOOSTER) {
        rec->m_BoosterSpeedButtons = 1;
        rec->m_LaunchSpeedButtons = launch_speeds(own_type) ? 1 : 0;
        const RideTypeDefaultsEntry* d = defaults_of(own_type);
        const int shift = d ? (d->m_BoosterShift & 15) : 0;
        // Multiplies before dividing and drops the fraction: speed 10 with shift 0 gives 90 / 8 =
        // 11, and with shift 1 gives 180 / 8 = 22.
        rec->m_SpeedShown = int32_t((int64_t(s.m_BoosterSpeed) << shift) * 9 / 8);
    } else if (c.m_SpeedKind == RIDE_SPEED_KIND_BRAKE) {
        rec->m_BrakeSpeedButtons = 1;
        // A brake speed of 10 is shown as 90 / 4 = 22.
        rec->m_SpeedShown = s.m_BrakeSpeed * 9 / 4;
    }
    rec->m_SeatRotationShown = construction_seat_rotation_display(s.m_SeatRotation);

    // The disabled set.
    ConstructionChoice ch;
    ch.m_State = state;
    // The type after the inverted swap, because the masks passed along belong to it.
    ch.m_RideType = ride_type;
    ch.m_Diagonal = (c.m_Direction & TRACK_DIRECTION_DIAGONAL) != 0;
    ch.m_CurveKind = s.m_CurveKind;
    ch.m_JointSlope = s.m_JointSlope;
    ch.m_FarSlope = s.m_FarSlope;
    ch.m_JointBank = s.m_JointBank;
    ch.m_FarBank = s.m_FarBank;
    ch.m_Lift = (s.m_Lift & 1) != 0;
    ch.m_SpeedKind = c.m_SpeedKind;
    ch.m_MaskA = A;
    ch.m_MaskB = B;
    const uint64_t disabled = construction_disabled_codes(ch);
    // Only switches codes off. The set has 64 bits, so RIDE_CONSTRUCTION_CODES must not exceed 64.
    for (int code = 0; code < RIDE_CONSTRUCTION_CODES; ++code)
        if (disabled & bit(code))
            rec->m_Enabled[code] = 0;

    // The state rules.
    for (int code = 0; code <= 3; ++code)
        rec->m_Enabled[code] = 0;
    // Placing is off until a state below turns it on, so a state without a case, such as a
    // selected piece, cannot place.
    rec->m_Enabled[RIDE_CODE_PLACE] = 0;
    const bool no_stepping = ride_type_has_flags(own_type, RIDE_TYPE_FLAG_NO_STEPPING);
    rec->m_Enabled[RIDE_CODE_DELETE] = 1;
    rec->m_Enabled[RIDE_CODE_FORWARD] = no_stepping ? 0 : 1;
    rec->m_Enabled[RIDE_CODE_BACKWARD] = no_stepping ? 0 : 1;
    rec->m_Placing = rec->m_PlacingEntrance = rec->m_PlacingExit = rec->m_NoPiece = 0;
    // Relies on the maze states being numbered after all others. In those states the highlights
    // are left as they were set elsewhere.
    const bool maze = state >= RIDE_CONSTRUCTION_MAZE_BUILD;
    if (!maze) {
        rec->m_Selected[RIDE_CODE_ENTRANCE] = rec->m_Selected[RIDE_CODE_EXIT] = 0;
        for (int code = 11; code <= RIDE_CODE_SPECIAL_CHOSEN; ++code)
            rec->m_Selected[code] = 0;
    }
    switch (state) {
    case RIDE_CONSTRUCTION_FORWARDS:
    case RIDE_CONSTRUCTION_BACKWARDS:
        if (resolved)
            rec->m_Enabled[RIDE_CODE_PLACE] = 1;
        else
            rec->m_NoPiece = 1;
        // The direction already being built in has nothing to switch to, so its button goes off
        // again.
        rec->m_Enabled[state == RIDE_CONSTRUCTION_FORWARDS ? RIDE_CODE_FORWARD : RIDE_CODE_BACKWARD] = 0;
        break;
    case RIDE_CONSTRUCTION_PLACING:
        if (c.m_GhostFlags & RIDE_GHOST_PIECE) {
            rec->m_Enabled[RIDE_CODE_PLACE] = 1;
            // A height of -1 means there is no further position in that direction.
            rec->m_Enabled[RIDE_CODE_HEIGHT_UP] = rec->m_AboveHeight != -1 ? 1 : 0;
            rec->m_Enabled[RIDE_CODE_HEIGHT_DOWN] = rec->m_BelowHeight != -1 ? 1 : 0;
        }
        rec->m_Enabled[RIDE_CODE_DELETE] = rec->m_Enabled[RIDE_CODE_FORWARD] = rec->m_Enabled[RIDE_CODE_BACKWARD] = 0;
        rec->m_Enabled[RIDE_CODE_ROTATE_LEFT] = rec->m_Enabled[RIDE_CODE_ROTATE_RIGHT] = 1;
        rec->m_Placing = 1;
        break;
    case RIDE_CONSTRUCTION_ENTRANCE_EXIT:
        rec->m_Enabled[RIDE_CODE_PLACE] = 1;
        for (int code = 8; code <= 10; ++code)
            rec->m_Enabled[code] = 0;
        if (c.m_EntranceIsExit) {
            rec->m_PlacingExit = 1;
            rec->m_Selected[RIDE_CODE_EXIT] = 1;
        } else {
            rec->m_PlacingEntrance = 1;
            rec->m_Selected[RIDE_CODE_ENTRANCE] = 1;
        }
        break;
    default: break;
    }

    // Highlights.
    if (building || state == RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
        if (state != RIDE_CONSTRUCTION_ENTRANCE_EXIT) {
            if (special) {
                rec->m_Selected[RIDE_CODE_SPECIAL_CHOSEN] = 1;
            } else if (curve_code(k) >= 0) {
                rec->m_Selected[curve_code(k)] = 1;
                // Undoes the selection that filling the list may have made from the remembered
                // choice, so a plain curve and a list entry are not both marked.
                rec->m_SpecialPieces.m_Selected = DROPDOWN_NONE;
            }
        }
        rec->m_Selected[slope_code(s.m_FarSlope)] = 1;
        if (c.m_SpeedKind == RIDE_SPEED_KIND_NONE) {
            if (ride_type_has_flags(own_type, RIDE_TYPE_FLAG_ALTERNATIVE_TRACK))
                rec->m_Selected[(s.m_Options & TRACK_SELECTION_OPTION_ALTERNATIVE) ? 32 : 31] = 1;
            // Any bank other than left or right, upside down included, marks the no-bank button.
            rec->m_Selected[s.m_FarBank == TRACK_BANK_LEFT    ? RIDE_CODE_BANK_LEFT
                            : s.m_FarBank == TRACK_BANK_RIGHT ? RIDE_CODE_BANK_RIGHT
                                                              : RIDE_CODE_NO_BANK] = 1;
        }
        if (s.m_Lift & 1)
            rec->m_Selected[RIDE_CODE_LIFT] = 1;
    }
}
