// Every piece the construction screen offers is drawn: for each ride object of the build and
// each of its ride types with track, the pieces its groups (the object's masks within the
// ride type's track features) let a player choose are laid one at a time on a flat map and
// drawn with the build's sprite data at zoom 0 in all four view rotations; each shows the
// ride's track colours. A piece drawn by nothing would stand invisible, with the track beyond
// it in the air. The groups say what may be chosen at all; the construction's own options say
// which piece may follow which, so the pieces are also collected by walking those: from the
// first piece on, every button the options enable and every usable special piece at every
// joint a built piece leaves, forwards and backwards. The banked level pieces of the steel
// coasters show both their rails in every rotation; the climbing small turns show no gap in
// their middle; the wooden decks hide the land on their banks, and the wooden coaster's steep
// pieces and station the land under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/IndexedBitmap.h"
#include "game/paint/paint_session.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/view_render.h"
#include "game/rides/construction_options.h"
#include "game/rides/ride.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"
#include "game/rides/track_selection.h"
#include "platform/host/PngFile.h"
#include "tests/game/rides/ConstructionTestSupport.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TrackCircuitBuilder.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentTrackStyle.h"
#include "tools/track_data/TrackShape.h"
#include "tools/track_data/TrackSource.h"

namespace {

constexpr int MAP = MAP_SIZE_MIN;
constexpr int LAND = 8;
constexpr int VIEW = 1;
constexpr int AT = 25;  // the piece's first tile
constexpr int MAIN = 30, SECOND = 7, SUPPORTS = 4;
constexpr uint32_t RIDE_TYPE_FLAG_DIAGONAL = 0x40000000;

int lay(int ride_type, int type, int raise, bool inverted, bool lift);

struct OfferedTrackArt : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dense_park_set_up_art(m_Resources.Path(), m_Extended.Path(), m_SpriteData));
        palette_set_default();
        m_Supports.assign(256, false);
        if (const uint8_t* map = colour_map_data(uint32_t(SUPPORTS), 256))
            for (int s = 0; s < 12; ++s)
                m_Supports[map[243 + s]] = true;
        Flat();
        for (int rotation = 0; rotation < 4; ++rotation)
            m_Bare[size_t(rotation)] = View(rotation);
    }
    void TearDown() override {
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
    }
    void Flat() { ASSERT_TRUE(track_circuit_flat_map(MAP, LAND)); }
    static constexpr int W = 384, H = 320;
    // The screen point (zoom 0) of the top left corner of the view at `rotation`.
    static std::pair<int32_t, int32_t> Corner(int rotation) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(AT * 32 + 16), uint16_t(AT * 32 + 16), uint16_t(LAND * 8 + 32), &sx, &sy,
                              uint8_t(rotation));
        return {(sx - W / 2) & ~7, (sy - H / 2) & ~7};
    }
    // The view of the map round the test tile at `rotation`.
    std::vector<uint8_t> View(int rotation, uint16_t paint_flags = 0) {
        const auto [left, top] = Corner(rotation);
        IndexedBitmap bitmap(W, H);
        const DrawingTarget target{
            bitmap.GetPixels(), int16_t(left), int16_t(top), uint16_t(W), uint16_t(H), uint16_t(bitmap.GetPitch()), 0};
        view_mark_dirty(VIEW);
        game_view_render(target, VIEW, uint32_t(rotation), paint_flags);
        std::vector<uint8_t> out;
        for (int y = 0; y < H; ++y)
            out.insert(out.end(), bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()),
                       bitmap.GetPixels() + size_t(y) * size_t(bitmap.GetPitch()) + W);
        return out;
    }
    // The pixels of a view that differ from the bare land's and are not of the supports'
    // colour: what the piece's track draws.
    int TrackPixels(const std::vector<uint8_t>& view, int rotation) const {
        int n = 0;
        for (size_t i = 0; i < view.size(); ++i)
            n += view[i] != m_Bare[size_t(rotation)][i] && !m_Supports[view[i]] ? 1 : 0;
        return n;
    }
    // Four views side by side, the rotations in order.
    static void Write(const std::vector<std::vector<uint8_t>>& views, const std::string& name) {
        std::vector<uint8_t> rgba(size_t(W) * 4 * H * 4, 0);
        for (size_t k = 0; k < views.size(); ++k)
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const PaletteEntry& p = game_palette[views[k][size_t(y) * W + size_t(x)]];
                    uint8_t* at = &rgba[((size_t(y) * W * 4) + k * W + size_t(x)) * 4];
                    at[0] = p.m_Red;
                    at[1] = p.m_Green;
                    at[2] = p.m_Blue;
                    at[3] = 255;
                }
        host::png_write_rgba(std::string(PW_TEST_BINARY_DIR) + "/" + name, rgba.data(), rgba.size(), W * 4, H, false);
    }

    // Lays the piece alone on a fresh flat map and draws it in the four rotations: a failure
    // per rotation that shows no track, and then the views written beside the test binary (the
    // first 40 of a run). `counts`: the track pixels of each rotation.
    void Shows(const std::string& object, int ride_type, int type, bool inverted, bool lift,
               std::array<int, 4>* counts = nullptr) {
        Flat();
        if (lay(ride_type, type, 96, inverted, lift) == 0) {
            ADD_FAILURE() << "ride type " << ride_type << " track type " << type << " lays nothing";
            return;
        }
        std::vector<std::vector<uint8_t>> views;
        bool shown = true;
        for (int rotation = 0; rotation < 4; ++rotation) {
            views.push_back(View(rotation));
            const int n = TrackPixels(views.back(), rotation);
            EXPECT_GT(n, 0) << object << ": ride type " << ride_type << " track type " << type
                            << (inverted ? " inverted" : "") << (lift ? " lift" : "") << " rotation " << rotation
                            << " draws no track";
            shown = shown && n > 0;
            if (counts != nullptr)
                (*counts)[size_t(rotation)] = n;
        }
        if (!shown && ++m_Failed <= 40)
            Write(views, "offered_track_" + std::to_string(ride_type) + "_" + std::to_string(type) +
                             (inverted ? "_inverted" : "") + (lift ? "_lift" : "") + ".png");
    }

    TempDir m_Resources, m_Extended;
    int m_Failed = 0;
    std::vector<uint8_t> m_SpriteData;
    std::vector<bool> m_Supports;
    std::array<std::vector<uint8_t>, 4> m_Bare;
};

// Ride 0 of `ride_type` in the test's colours with the one piece `type` laid whole at the test
// tile, heading along +x, its origin `raise` units over the land: the piece as the
// construction places it, whether or not anything draws it.
int lay(int ride_type, int type, int raise, bool inverted, bool lift) {
    track_circuit_ride(0, uint8_t(ride_type), TrackCircuitLook{MAIN, SECOND, SUPPORTS});
    int laid = 0;
    for (int s = 0;; ++s) {
        const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, type, s);
        if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
            break;
        const int base = (LAND * 8 + raise + b->m_Z) / 8;
        TileElement* e = map_insert_element(AT * 32 + b->m_X, AT * 32 + b->m_Y, base, 0x0F);
        if (e == nullptr)
            continue;
        tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
        tile_element_set_clearance(e, base + std::max(1, b->m_Clearance / 8));
        track_element_set_ride(e, 0);
        track_element_set_type(e, type);
        track_element_set_sequence(e, s);
        track_element_set_direction(e, 0);
        track_element_set_inverted(e, inverted);
        track_element_set_lift(e, lift);
        ++laid;
    }
    return laid;
}

bool has_track(int ride_type) {
    return !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) &&
           !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_STALL_OR_FACILITY) && content_roster_type_painted(ride_type);
}

// The track types the construction screen offers an object of `types` built as `ride_type`,
// within the track features of `groups_type` (the ride type's own, or in the inverted form its
// alternative's) and the groups the form draws.
std::vector<int> offered(const std::vector<uint8_t>& types, int ride_type, int groups_type, bool inverted) {
    uint32_t masks[2] = {0, 0};
    for (uint8_t t : types) {
        uint32_t g[2];
        content_roster_painted_groups(t, g);
        masks[0] |= g[0];
        masks[1] |= g[1];
    }
    const RideTypeTrackFeaturesEntry* f = ride_type_track_features(groups_type);
    masks[0] &= f ? f->m_Features[0] : 0;
    masks[1] &= f ? f->m_Features[1] : 0;
    track_groups_drawn_in_form(ride_type, inverted, &masks[0], &masks[1]);
    const bool diagonal = ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_DIAGONAL);
    std::vector<int> out;
    for (int type = 0; type < TRACK_TYPE_COUNT; ++type) {
        uint32_t needs[2];
        if (!content_roster_piece_needs(groups_type, type, needs))
            continue;
        if ((needs[0] & ~masks[0]) || (needs[1] & ~masks[1]))
            continue;
        if (type >= 133 && type <= 171 && !diagonal)
            continue;
        out.push_back(type);
    }
    return out;
}

// ---- The construction's walk ----

// Where the construction stands and what it has chosen there: building forwards, backwards or
// placing the first piece, along a diagonal or not, and the choice (its joint and what the
// buttons made of it; the masks, speeds and seat follow from the ride).
struct Stand {
    uint8_t m_State;
    bool m_Diagonal;
    TrackSelection m_Selection;
    auto Key() const {
        const TrackSelection& s = m_Selection;
        return std::make_tuple(m_State, m_Diagonal, s.m_CurveKind, s.m_JointSlope, s.m_FarSlope, s.m_JointBank,
                               s.m_FarBank, uint8_t(s.m_Lift & 1), s.m_Options);
    }
};

// A piece the construction builds: its type and the inverted and lift bits of its word.
using Reached = std::tuple<int, bool, bool>;

// Ride 0 of `ride_type` with an object of `groups` in a park that has invented the type (its
// masks and its alternative's are the track features).
void walk_ride(int ride_type, const uint32_t groups[2]) {
    uint8_t* object = construction_test_object();
    std::memset(object, 0, RIDE_OBJECT_RECORD_BYTES);
    object[RIDE_OBJECT_RIDE_TYPES] = uint8_t(ride_type);
    object[RIDE_OBJECT_RIDE_TYPES + 1] = object[RIDE_OBJECT_RIDE_TYPES + 2] = 255;
    write_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS, groups[0]);
    write_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS + 4, groups[1]);
    for (const int t : {ride_type, int(ride_type_alternative(ride_type))}) {
        const RideTypeTrackFeaturesEntry* f = t == RIDE_TYPE_NONE_ALTERNATIVE ? nullptr : ride_type_track_features(t);
        if (f == nullptr)
            continue;
        uint8_t* park = reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY +
                        CONSTRUCTION_TEST_PARK_MASKS + uint32_t(t) * 8;
        write_le32(park, f->m_Features[0]);
        write_le32(park + 4, f->m_Features[1]);
    }
    track_test_add_ride(0, ride_type).m_Object = 0;
}

// The construction at `at`, its options refreshed as every request leaves them.
void stand_at(const Stand& at, RideConstructionState* record) {
    RideConstructionGlobals& c = g_RideConstruction;
    c.m_State = at.m_State;
    c.m_Direction = at.m_Diagonal ? TRACK_DIRECTION_DIAGONAL : 0;
    c.m_X = c.m_Y = AT * 32;
    c.m_Z = LAND * 8 + 96;
    c.m_Selection = at.m_Selection;
    construction_refresh_options(record);
}

// What the construction proposes at the two open ends of a built piece: at its exit building
// forwards and at its entry building backwards (either end is open once the track beyond it is
// taken away). The piece is laid alone at the test tile, the construction steps off it as it
// does after placing, and the proposal after the move is made from the piece on the map.
std::array<Stand, 2> stands_beside(int type, bool inverted, bool lift) {
    RideConstructionGlobals& c = g_RideConstruction;
    const int ride_type = g_GameState.m_Park.m_Rides[0].m_Type;
    std::array<Stand, 2> out{};
    // High enough that a drop's last block stands over the land.
    int lowest = 0;
    for (int s = 0; track_piece_block(TRACK_SET_STANDARD, type, s) != nullptr; ++s) {
        const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, type, s);
        if (b->m_Index == TRACK_BLOCK_END)
            break;
        lowest = std::min(lowest, int(b->m_Z));
    }
    lay(ride_type, type, 96 - lowest, inverted, lift);
    const TileElement* first = nullptr;
    for (TileElement* e = map_get_first_element_at(AT * 32, AT * 32); e != nullptr && first == nullptr;
         e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) == type &&
            track_element_get_sequence(e) == 0)
            first = e;
    const TrackSelection kept = c.m_Selection;
    // As the construction steps onto an open end after building.
    const auto open_end = [&](uint8_t state, int x, int y, int z, int direction) {
        c.m_State = state;
        c.m_X = x;
        c.m_Y = y;
        c.m_Z = z;
        c.m_Direction = direction;
        track_selection_defaults_after_move();
        return Stand{c.m_State, (c.m_Direction & TRACK_DIRECTION_DIAGONAL) != 0, c.m_Selection};
    };
    TrackNext n;
    EXPECT_FALSE(track_block_get_next(AT * 32, AT * 32, first, &n));
    EXPECT_TRUE(track_step_previous_piece(n.m_X, n.m_Y, n.m_Z, n.m_Direction, 0, nullptr))
        << "ride type " << ride_type << " track type " << type << ": the exit does not lead back to the piece";
    out[0] = open_end(RIDE_CONSTRUCTION_FORWARDS, n.m_X, n.m_Y, n.m_Z, n.m_Direction);
    TrackPrevious p;
    EXPECT_FALSE(track_block_get_previous(AT * 32, AT * 32, first, &p));
    EXPECT_TRUE(
        track_step_next_piece_alt(p.m_LastX, p.m_LastY, p.m_Z, track_direction_reverse(p.m_BackDirection), 0, nullptr))
        << "ride type " << ride_type << " track type " << type << ": the entry does not lead on to the piece";
    out[1] = open_end(RIDE_CONSTRUCTION_BACKWARDS, p.m_LastX, p.m_LastY, p.m_Z, p.m_BackDirection);
    c.m_Selection = kept;
    for (int s = 0;; ++s) {
        const TrackBlock* b = track_piece_block(TRACK_SET_STANDARD, type, s);
        if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
            break;
        map_remove_elements_if(AT * 32 + b->m_X, AT * 32 + b->m_Y,
                               [](TileElement* e) { return tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK; });
    }
    return out;
}

// The stand after a move onto `beside` from `at`: what the move proposes, with the rest of the
// choice (the alternative track, the speeds and the seat) kept.
Stand moved(const Stand& at, const Stand& beside) {
    const TrackSelection& m = beside.m_Selection;
    Stand out{beside.m_State, beside.m_Diagonal, at.m_Selection};
    TrackSelection& s = out.m_Selection;
    s.m_CurveKind = m.m_CurveKind;
    s.m_JointSlope = m.m_JointSlope;
    s.m_FarSlope = m.m_FarSlope;
    s.m_JointBank = m.m_JointBank;
    s.m_FarBank = m.m_FarBank;
    s.m_Lift = m.m_Lift;
    s.m_Options =
        uint8_t((s.m_Options & ~TRACK_SELECTION_OPTION_INVERTED) | (m.m_Options & TRACK_SELECTION_OPTION_INVERTED));
    return out;
}

// Every piece the construction builds for ride 0 (walk_ride): from the first piece's choice,
// every button the options enable and every special piece they list as usable, at every
// stand a built piece leaves.
std::set<Reached> construction_reaches(RideConstructionState* record) {
    RideConstructionGlobals& c = g_RideConstruction;
    ride_construction_state_reset();
    c.m_Record = record;
    ride_construction_start_new(0, 0, 0, record);
    std::set<Reached> reached;
    std::map<Reached, std::array<Stand, 2>> beside;
    std::set<decltype(Stand{}.Key())> seen;
    std::deque<Stand> queue{Stand{c.m_State, false, c.m_Selection}};
    while (!queue.empty()) {
        Stand at = queue.front();
        queue.pop_front();
        stand_at(at, record);
        at.m_Selection = c.m_Selection;  // as the refresh leaves it (a lift the piece refuses is dropped)
        if (!seen.insert(at.Key()).second)
            continue;
        if (track_selection_resolve()) {
            const int32_t word = c.m_Resolved.m_PieceWord;
            const Reached piece{c.m_Resolved.m_Type, (word & TRACK_PIECE_WORD_INVERTED) != 0,
                                (word & TRACK_PIECE_WORD_LIFT) != 0};
            reached.insert(piece);
            auto ends = beside.find(piece);
            if (ends == beside.end())
                ends = beside.emplace(piece, std::apply(stands_beside, piece)).first;
            for (const Stand& next : ends->second)
                queue.push_back(moved(at, next));
        }
        const RideConstructionState options = *record;
        for (int code = RIDE_CODE_STRAIGHT; code <= RIDE_CODE_ALTERNATIVE_TRACK; ++code) {
            if (!options.m_Enabled[code])
                continue;
            stand_at(at, record);
            ride_construction_button(code);
            queue.push_back(Stand{at.m_State, at.m_Diagonal, c.m_Selection});
        }
        for (int i = 0; i < options.m_SpecialPieces.m_Count && i < DROPDOWN_LIST_MAX; ++i) {
            if (options.m_SpecialPieces.m_Entries[i].m_Flag != 0)
                continue;
            stand_at(at, record);
            ride_construction_select_special_piece(i);
            queue.push_back(Stand{at.m_State, at.m_Diagonal, c.m_Selection});
        }
    }
    ride_construction_state_reset();
    c.m_Record = nullptr;
    return reached;
}

}  // namespace

TEST_F(OfferedTrackArt, EveryOfferedPieceShowsItsTrackInEveryRotation) {
    std::string error;
    const std::vector<ContentRosterRow>& rows = content_roster_rows(&error);
    ASSERT_FALSE(rows.empty()) << error;
    std::set<std::tuple<int, int, bool>> seen;
    int checked = 0;
    for (const ContentRosterRow& row : rows)
        for (uint8_t rt : row.m_RideTypes) {
            if (!has_track(rt))
                continue;
            // Ride types with an inverted variant build either form: the inverted one with
            // their alternative's groups.
            const RideTypeDefaultsEntry* d = ride_type_defaults(rt);
            const bool variant = d != nullptr && (d->m_FlagsB & RIDE_DEFAULTS_B_INVERTED_TRACK) != 0;
            for (const bool inverted : {false, true}) {
                if (inverted && !variant)
                    continue;
                const uint8_t alt = ride_type_alternative(rt);
                const int groups = inverted && alt != RIDE_TYPE_NONE_ALTERNATIVE ? alt : rt;
                for (int type : offered(row.m_RideTypes, rt, groups, inverted)) {
                    if (!seen.insert({rt, type, inverted}).second)
                        continue;
                    ++checked;
                    Shows(row.m_Identifier, rt, type, inverted, false);
                }
            }
        }
    EXPECT_GT(checked, 1000);
}

// The banked sloped quarter turns over the tiles of the plain sloped ones (the resolving
// rule's turns table: a banked joint on a gentle slope makes the banked form).
constexpr std::pair<int, int> BANKED_TWINS[] = {
    {217, 46}, {218, 47}, {219, 48}, {220, 49}, {221, 34}, {222, 35},
    {223, 36}, {224, 37}, {22, 16},  {23, 17},  {44, 42},  {45, 43},
};

// Every piece the construction reaches draws its track in every rotation, and a banked turn,
// level or sloped, as much of it as its plain twin (at least two thirds of its pixels: the
// bank tilts the rails, it takes none of them away; a level banked turn's near lips, the
// only images of their tiles in one rotation, held only the pieces of track on their tiles'
// near halves).
TEST_F(OfferedTrackArt, EveryPieceTheConstructionReachesShowsItsTrackInEveryRotation) {
    std::string error;
    const std::vector<ContentRosterRow>& rows = content_roster_rows(&error);
    ASSERT_FALSE(rows.empty()) << error;
    RideObjectLookupGuard objects{construction_test_lookup};
    RideConstructionState record{};
    std::set<std::tuple<int, uint32_t, uint32_t>> walked;
    std::map<std::tuple<int, int, bool, bool>, std::array<int, 4>> shown;
    int loops = 0, inverted_pieces = 0;
    for (const ContentRosterRow& row : rows) {
        uint32_t groups[2];
        content_roster_object_groups(row, groups);
        for (uint8_t rt : row.m_RideTypes) {
            // A maze is built tile by tile, not piece by piece.
            const RideTypeLayoutEntry* layout = ride_type_layout(rt);
            if (!has_track(rt) || (layout != nullptr && layout->m_Kind == RIDE_LAYOUT_MAZE) ||
                !walked.insert({rt, groups[0], groups[1]}).second)
                continue;
            Flat();
            walk_ride(rt, groups);
            const std::set<Reached> reached = construction_reaches(&record);
            EXPECT_FALSE(reached.empty()) << row.m_Identifier << ": ride type " << int(rt) << " builds nothing";
            for (const auto& [type, inverted, lift] : reached) {
                if (shown.count({rt, type, inverted, lift}) != 0)
                    continue;
                loops += type == TRACK_TYPE_LOOP_LEFT || type == TRACK_TYPE_LOOP_RIGHT ? 1 : 0;
                inverted_pieces += inverted ? 1 : 0;
                Shows(row.m_Identifier, rt, type, inverted, lift, &shown[{rt, type, inverted, lift}]);
            }
        }
    }
    int twins = 0;
    for (const auto& [key, counts] : shown) {
        const auto& [rt, type, inverted, lift] = key;
        for (const auto& [banked, plain] : BANKED_TWINS) {
            const auto twin = shown.find({rt, plain, inverted, lift});
            if (type != banked || twin == shown.end())
                continue;
            ++twins;
            for (int rotation = 0; rotation < 4; ++rotation)
                EXPECT_GE(3 * counts[size_t(rotation)], 2 * twin->second[size_t(rotation)])
                    << "ride type " << rt << " track type " << type << (inverted ? " inverted" : "") << " rotation "
                    << rotation << " shows less track than its plain twin " << plain;
        }
    }
    // The walk reaches what only a joint leads to: special pieces after a climb, the inverted
    // form of the types that have one, and the banked sloped turns after a banked climb.
    EXPECT_GT(shown.size(), 1000u);
    EXPECT_GT(loops, 0);
    EXPECT_GT(inverted_pieces, 0);
    EXPECT_GT(twins, 50);
}

// The banked level pieces: into and out of a bank either way, and the banks themselves.
constexpr int BANKED_LEVEL[] = {18, 19, 20, 21, 32, 33};

// Steel coasters of the rail families: tubular, box, flying, mine.
constexpr int BANKED_RIDES[] = {0, 19, 51, 15, 4, 55, 57, 17};

// Both rails of a banked level piece show in every rotation (a bank's near lip, the only
// image of its tile in two rotations, held only the near rail): across the middle of the
// piece three in four screen columns cross two runs of the rails' colour. The box track's
// beam, under the rails in the second colour, shows there too (the lip held only the rails).
TEST_F(OfferedTrackArt, BankedLevelPiecesShowBothRailsInEveryRotation) {
    std::vector<bool> rail(256, false), second(256, false);
    if (const uint8_t* map = colour_map_data(uint32_t(MAIN), 256))
        for (int s = 0; s < 12; ++s)
            rail[map[243 + s]] = true;
    if (const uint8_t* map = colour_map_data(uint32_t(SECOND), 256))
        for (int s = 0; s < 12; ++s)
            second[map[243 + s]] = true;
    int checked = 0;
    for (const int rt : BANKED_RIDES)
        for (const int type : BANKED_LEVEL) {
            Flat();
            ASSERT_GT(lay(rt, type, 64, false, false), 0) << "ride type " << rt << " track type " << type;
            std::vector<std::vector<uint8_t>> views;
            bool both_everywhere = true;
            for (int rotation = 0; rotation < 4; ++rotation) {
                views.push_back(View(rotation));
                const std::vector<uint8_t>& v = views.back();
                int columns = 0, both = 0, beam = 0;
                for (int x = W / 2 - 12; x <= W / 2 + 12; ++x) {
                    int runs = 0;
                    bool in = false, under = false;
                    for (int y = 0; y < H; ++y) {
                        const bool r = rail[v[size_t(y) * W + size_t(x)]];
                        runs += r && !in ? 1 : 0;
                        in = r;
                        under = under || second[v[size_t(y) * W + size_t(x)]];
                    }
                    columns += runs > 0 ? 1 : 0;
                    both += runs >= 2 ? 1 : 0;
                    beam += runs > 0 && under ? 1 : 0;
                }
                ++checked;
                EXPECT_GT(columns, 16) << "ride type " << rt << " track type " << type << " rotation " << rotation;
                EXPECT_GE(4 * both, 3 * columns)
                    << "ride type " << rt << " track type " << type << " rotation " << rotation << " shows one rail";
                both_everywhere = both_everywhere && 4 * both >= 3 * columns;
                if (content_track_style(rt).m_Family == CONTENT_FAMILY_BOX) {
                    EXPECT_GE(4 * beam, 3 * columns)
                        << "ride type " << rt << " track type " << type << " rotation " << rotation << " shows no beam";
                    both_everywhere = both_everywhere && 4 * beam >= 3 * columns;
                }
            }
            if (!both_everywhere)
                Write(views, "banked_track_" + std::to_string(rt) + "_" + std::to_string(type) + ".png");
        }
    EXPECT_EQ(checked, int(std::size(BANKED_RIDES) * std::size(BANKED_LEVEL)) * 4);
}

namespace {

// The pieces of a view's track (the pixels off the bare land, drawn without the supports) that
// more than `least` pixels make, eight-connected.
int track_pieces(const std::vector<uint8_t>& view, const std::vector<uint8_t>& bare, int w, int h, int least) {
    const auto track = [&](size_t i) { return view[i] != bare[i]; };
    std::vector<bool> seen(view.size(), false);
    int pieces = 0;
    for (size_t start = 0; start < view.size(); ++start) {
        if (seen[start] || !track(start))
            continue;
        int size = 0;
        std::vector<size_t> stack{start};
        seen[start] = true;
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            ++size;
            const int x = int(i % size_t(w)), y = int(i / size_t(w));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const size_t j = size_t(ny) * size_t(w) + size_t(nx);
                    if (!seen[j] && track(j)) {
                        seen[j] = true;
                        stack.push_back(j);
                    }
                }
        }
        pieces += size > least ? 1 : 0;
    }
    return pieces;
}

}  // namespace

namespace {

// Lays each of `types` that the painters of each ride type with track draw, and finds its track
// (drawn without the supports) in one piece in every rotation: a failure for each other count,
// and the views written beside the test binary. Returns the rotations checked.
int in_one_piece(OfferedTrackArt& t, std::initializer_list<int> types, const std::string& name) {
    int checked = 0;
    for (int rt = 0; rt < 91; ++rt) {
        const TrackPaintElementTable* row = ride_type_paint_row(rt);
        if (!has_track(rt) || row == nullptr)
            continue;
        for (const int type : types) {
            const TrackPaintQuad* quad = size_t(type) < row->m_Count ? row->m_Quads[type] : nullptr;
            if (quad == nullptr || quad == &g_TrackPaintNothingQuad || quad->m_Painters[0] == paint_nothing)
                continue;
            t.Flat();
            if (lay(rt, type, 64, false, false) == 0) {
                ADD_FAILURE() << "ride type " << rt << " track type " << type << " lays nothing";
                continue;
            }
            std::vector<std::vector<uint8_t>> views;
            bool whole = true;
            for (int rotation = 0; rotation < 4; ++rotation) {
                views.push_back(t.View(rotation, PAINT_FLAG_HIDE_SUPPORTS));
                const int pieces =
                    track_pieces(views.back(), t.m_Bare[size_t(rotation)], OfferedTrackArt::W, OfferedTrackArt::H, 12);
                ++checked;
                EXPECT_EQ(pieces, 1) << "ride type " << rt << " track type " << type << " rotation " << rotation
                                     << " shows its track in " << pieces << " pieces";
                whole = whole && pieces == 1;
            }
            if (!whole)
                OfferedTrackArt::Write(views, name + "_" + std::to_string(rt) + "_" + std::to_string(type) + ".png");
        }
    }
    return checked;
}

}  // namespace

// The climbing and falling small quarter turns, plain and banked, draw their track only on
// their first and last tiles (the painters leave the two middle tiles empty): those tiles'
// images hold the line over the middle, so each piece shows as one run of track in every
// rotation (their track stopped at their boxes, and a gap split it in two).
TEST_F(OfferedTrackArt, ClimbingSmallTurnsShowNoGapInTheMiddle) {
    EXPECT_GT(in_one_piece(*this, {46, 47, 48, 49, 217, 218, 219, 220}, "small_turn"), 100);
}

// The banked pieces, level and turning, show their track in one piece in every rotation: an
// image drawn in front of the cars (a bank's near lip, a high slab over the turn) holds its
// near half and its far rails, and held nothing between them but a keel narrower than the ties,
// so the far rail stood apart, the land between it and the rest (the tubular tracks' banked
// large turns in one rotation, their banks and banked small turns in another).
TEST_F(OfferedTrackArt, BankedPiecesShowTheirTrackInOnePiece) {
    EXPECT_GT(in_one_piece(*this, {18, 19, 20, 21, 22, 23, 32, 33, 44, 45}, "banked_pieces"), 200);
}

namespace {

// The palette values a remap colour's ramp takes in the view.
std::vector<bool> remap_ramp(int colour) {
    std::vector<bool> out(256, false);
    if (const uint8_t* map = colour_map_data(uint32_t(colour), 256))
        for (int s = 0; s < 12; ++s)
            out[map[243 + s]] = true;
    return out;
}

// The land a view shows through a deck: in each screen column, the bare pixels between two runs
// of the side boards' colour less than `width` rows apart (the far and near boards of one
// stretch of deck, not two stretches with the land between).
int land_in_decks(const std::vector<uint8_t>& view, const std::vector<uint8_t>& bare, const std::vector<bool>& boards,
                  int w, int h, int width) {
    int holes = 0;
    for (int x = 0; x < w; ++x) {
        int last = -1;  // the last row of the run before
        for (int y = 0; y < h; ++y) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!boards[view[i]])
                continue;
            if (last >= 0 && y - last > 1 && y - last <= width)
                for (int k = last + 1; k < y; ++k) {
                    const size_t j = size_t(k) * size_t(w) + size_t(x);
                    holes += view[j] == bare[j] ? 1 : 0;
                }
            last = y;
        }
    }
    return holes;
}

}  // namespace

namespace {

// The land a view shows through its track: bare pixels that the track encloses, four-connected
// runs of them that never reach the view's edge (the land round the track and inside its
// curves does).
int land_enclosed(const std::vector<uint8_t>& view, const std::vector<uint8_t>& bare, int w, int h) {
    std::vector<bool> open(view.size(), false);
    std::vector<size_t> stack;
    for (int x = 0; x < w; ++x)
        for (const int y : {0, h - 1})
            stack.push_back(size_t(y) * size_t(w) + size_t(x));
    for (int y = 0; y < h; ++y)
        for (const int x : {0, w - 1})
            stack.push_back(size_t(y) * size_t(w) + size_t(x));
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        if (open[i] || view[i] != bare[i])
            continue;
        open[i] = true;
        const int x = int(i % size_t(w)), y = int(i / size_t(w));
        if (x > 0)
            stack.push_back(i - 1);
        if (x + 1 < w)
            stack.push_back(i + 1);
        if (y > 0)
            stack.push_back(i - size_t(w));
        if (y + 1 < h)
            stack.push_back(i + size_t(w));
    }
    int holes = 0;
    for (size_t i = 0; i < view.size(); ++i)
        holes += view[i] == bare[i] && !open[i] ? 1 : 0;
    return holes;
}

// Lays each of `types` of each of `rides` and counts, in every rotation that shows its track,
// the land its track encloses: a failure over `most` pixels, and the views written beside the
// test binary. Returns the rotations checked.
int land_where_tiles_meet(OfferedTrackArt& t, std::initializer_list<int> rides, std::initializer_list<int> types,
                          const std::string& name, int most = 3) {
    int checked = 0;
    for (const int rt : rides)
        for (const int type : types) {
            t.Flat();
            if (lay(rt, type, 64, false, false) == 0)
                continue;
            std::vector<std::vector<uint8_t>> views;
            bool hidden = true;
            for (int rotation = 0; rotation < 4; ++rotation) {
                views.push_back(t.View(rotation, PAINT_FLAG_HIDE_SUPPORTS));
                if (t.TrackPixels(views.back(), rotation) == 0)
                    continue;
                ++checked;
                const int holes =
                    land_enclosed(views.back(), t.m_Bare[size_t(rotation)], OfferedTrackArt::W, OfferedTrackArt::H);
                EXPECT_LE(holes, most) << "ride type " << rt << " track type " << type << " rotation " << rotation
                                       << " shows the land through its track at " << holes << " pixels";
                hidden = hidden && holes <= most;
            }
            if (!hidden)
                OfferedTrackArt::Write(views, name + "_" + std::to_string(rt) + "_" + std::to_string(type) + ".png");
        }
    return checked;
}

}  // namespace

// The wooden tracks' small turns, level and banked, show no land through their decks where one
// tile's image meets the next: the view draws a tile's images only in the tile's own screen
// columns, so the track a neighbour's image held over the tile was cut off there, and the land
// showed through the middle of the turn (16 to 43 pixels).
TEST_F(OfferedTrackArt, WoodenSmallTurnsShowNoLandWhereTheirTilesMeet) {
    EXPECT_GE(land_where_tiles_meet(*this, {52, 53, 65}, {42, 43, 44, 45}, "wooden_turn"), 32);
}

// Nor do their large turns, level and banked, where the line crosses a tile's edge aslant: each
// of the two tiles' images dropped the planks and the deck reaching over the other's edge, and a
// seam of land crossed the deck there (13 to 30 pixels).
TEST_F(OfferedTrackArt, WoodenLargeTurnsShowNoLandWhereTheirTilesMeet) {
    EXPECT_GE(land_where_tiles_meet(*this, {52, 53, 65}, {16, 17, 22, 23}, "wooden_large_turn"), 32);
}

// The mine tracks show no land between their ties, on the level, the banks and the turns: on
// the outside of a turn the ties fanned apart and the land showed between them and the rails
// (40 to 446 pixels in 26 views); a bank tilted away shows a few specks between their ends.
TEST_F(OfferedTrackArt, MineTracksShowNoLandBetweenTheirTies) {
    EXPECT_GE(
        land_where_tiles_meet(*this, {17, 88}, {0, 16, 17, 22, 23, 32, 33, 42, 43, 44, 45, 50, 51}, "mine_track", 8),
        80);
}

// The wooden tracks' decks hide the land under them on the banks as on the level: between the
// planks, tilted, the land showed in streaks.
TEST_F(OfferedTrackArt, WoodenDecksHideTheLandOnTheirBanks) {
    const std::vector<bool> boards = remap_ramp(MAIN);
    int checked = 0;
    for (const int rt : {52, 53, 65})
        for (const int type : {0, 18, 19, 20, 21, 32, 33}) {
            Flat();
            if (lay(rt, type, 64, false, false) == 0)
                continue;
            std::vector<std::vector<uint8_t>> views;
            bool hidden = true;
            for (int rotation = 0; rotation < 4; ++rotation) {
                views.push_back(View(rotation, PAINT_FLAG_HIDE_SUPPORTS));
                const int holes = land_in_decks(views.back(), m_Bare[size_t(rotation)], boards, W, H, 14);
                if (TrackPixels(views.back(), rotation) == 0)
                    continue;
                ++checked;
                EXPECT_LE(holes, 2) << "ride type " << rt << " track type " << type << " rotation " << rotation
                                    << " shows the land through its deck at " << holes << " pixels";
                hidden = hidden && holes <= 2;
            }
            if (!hidden)
                Write(views, "wooden_deck_" + std::to_string(rt) + "_" + std::to_string(type) + ".png");
        }
    EXPECT_GE(checked, 36);
}

// The mine tracks' ties show on their banks and banked turns in every rotation as on the level:
// at least as many pixels of the ties' wood as of the rails (seen from the outside of a bank,
// the ties stood edge on under the rails, a pixel of their ends showing).
TEST_F(OfferedTrackArt, MineTiesShowOnTheBanksInEveryRotation) {
    const std::vector<bool> rail = remap_ramp(MAIN);
    const auto wood = [](uint8_t v) { return v >= 34 && v < 46; };  // the wood ramp
    int checked = 0;
    for (const int rt : {17, 88})
        for (const int type : {0, 16, 18, 20, 22, 23, 32, 33, 42, 44, 45}) {
            Flat();
            if (lay(rt, type, 64, false, false) == 0)
                continue;
            std::vector<std::vector<uint8_t>> views;
            bool shown = true;
            for (int rotation = 0; rotation < 4; ++rotation) {
                views.push_back(View(rotation, PAINT_FLAG_HIDE_SUPPORTS));
                const std::vector<uint8_t>& v = views.back();
                int rails = 0, ties = 0;
                for (const uint8_t pixel : v) {
                    rails += rail[pixel] ? 1 : 0;
                    ties += wood(pixel) ? 1 : 0;
                }
                if (rails == 0)
                    continue;
                ++checked;
                EXPECT_GE(ties, rails) << "ride type " << rt << " track type " << type << " rotation " << rotation
                                       << ": " << ties << " pixels of ties to " << rails << " of rails";
                shown = shown && ties >= rails;
            }
            if (!shown)
                Write(views, "mine_ties_" + std::to_string(rt) + "_" + std::to_string(type) + ".png");
        }
    EXPECT_GT(checked, 10);
}

namespace {

// Adds the frame pixel of world point (x, y, z) at `rotation` to `out`, where the frame holds it.
void add_frame_point(float x, float y, float z, int rotation, std::set<size_t>* out) {
    const auto [left, top] = OfferedTrackArt::Corner(rotation);
    int32_t sx = 0, sy = 0;
    paint_world_to_screen(uint16_t(x), uint16_t(y), uint16_t(z), &sx, &sy, uint8_t(rotation));
    const int fx = sx - left, fy = sy - top;
    if (fx >= 0 && fy >= 0 && fx < OfferedTrackArt::W && fy < OfferedTrackArt::H)
        out->insert(size_t(fy) * OfferedTrackArt::W + size_t(fx));
}

// The pixels of `at` where `view` shows the bare land, marked black in it.
int mark_land(std::vector<uint8_t>& view, const std::vector<uint8_t>& bare, const std::set<size_t>& at) {
    int n = 0;
    for (const size_t i : at)
        if (view[i] == bare[i]) {
            view[i] = 0;
            ++n;
        }
    return n;
}

// The frame pixels of the deck of `type` as lay() puts it `raise` over the land: points of its
// centre line and up to `across` units to each side, projected at `rotation`, but for its ends
// (the view draws a tile's images in its own screen columns, and a deck's end squared across
// the line reaches past them at its corners).
std::set<size_t> deck_pixels(int type, int raise, float across, int rotation) {
    std::set<size_t> out;
    const TrackSourceRow* row = track_source_row(TRACK_SET_STANDARD, type);
    std::vector<TrackCurveSample> samples;
    if (row == nullptr || !track_shape_curve(*row, samples))
        return out;
    constexpr float ONE = float(TRACK_FIXED_ONE);
    const auto at = [&](size_t i) {
        return std::pair<float, float>{float(samples[i].m_X) / ONE, float(samples[i].m_Y) / ONE};
    };
    const auto [a0, b0] = at(0);
    const auto [a1, b1] = at(samples.size() - 1);
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const auto [a, b] = at(i);
        constexpr float END = 3.0f;
        if (std::hypot(a - a0, b - b0) < END || std::hypot(a - a1, b - b1) < END)
            continue;
        const float da = at(i + 1).first - a, db = at(i + 1).second - b;
        const float l = std::hypot(da, db);
        if (l <= 0.0f)
            continue;
        for (float c = -across; c <= across; c += 0.5f)
            add_frame_point(float(AT * 32) + a - db / l * c, float(AT * 32) + b + da / l * c,
                            float(LAND * 8 + raise) + float(samples[i].m_Z) / ONE, rotation, &out);
    }
    return out;
}

}  // namespace

// The wooden coaster's steep pieces (the other wooden tracks have none) show their whole deck
// in every rotation, drawn without their supports: where one rises towards the viewer its
// painters split its tile's track between a box along its far side and one across its high end
// (or lay the end's alone), and the end's images held only the end, so the near half of the
// deck, or the far half, over the rest of the tile was no image's and the land showed there
// (hidden, until its supports stood behind the track, by the bents in front of it). The views
// are written beside the test binary with that land in black.
TEST_F(OfferedTrackArt, WoodenSteepPiecesShowTheirWholeDeck) {
    constexpr int RAISE = 64, WOODEN = 52;
    int checked = 0;
    for (const int type : {5, 7, 8, 11, 13, 14}) {
        ASSERT_TRUE(track_circuit_painted(WOODEN, type));
        Flat();
        ASSERT_GT(lay(WOODEN, type, RAISE, false, false), 0);
        std::vector<std::vector<uint8_t>> views;
        bool whole = true;
        for (int rotation = 0; rotation < 4; ++rotation) {
            views.push_back(View(rotation, PAINT_FLAG_HIDE_SUPPORTS));
            const std::set<size_t> deck = deck_pixels(type, RAISE, 3.0f, rotation);
            const int bare = mark_land(views.back(), m_Bare[size_t(rotation)], deck);
            ++checked;
            EXPECT_LE(bare, 2) << "track type " << type << " rotation " << rotation << " shows the land at " << bare
                               << " of its deck's " << deck.size() << " pixels";
            whole = whole && bare <= 2;
        }
        if (!whole)
            Write(views, "steep_deck_" + std::to_string(type) + ".png");
    }
    EXPECT_EQ(checked, 6 * 4);
}

namespace {

// The frame pixels of the land of `tiles` tiles along +x from tile (x, y), two units in from
// their edges, at `rotation`.
std::set<size_t> ground_pixels(int x, int y, int tiles, int rotation) {
    std::set<size_t> out;
    for (int t = 0; t < tiles; ++t)
        for (float a = 2.0f; a <= 30.0f; a += 0.5f)
            for (float b = 2.0f; b <= 30.0f; b += 0.5f)
                add_frame_point(float((x + t) * 32) + a, float(y * 32) + b, float(LAND * 8), rotation, &out);
    return out;
}

}  // namespace

// Of the land under the wooden coaster's station (its three tiles, laid with its entrance and
// exit in a style with no walls or roof) nothing shows, in any rotation: ride type 52 draws no
// floor of its own (the families with open track show the land between their rails, as on their
// level track) and stands its platforms 9 units over the deck, and the land showed between the
// far platform and the deck and under the platforms' edges. (Ride type 53 draws its station's
// track with its brakes' image, so that takes no floor.) The views are written beside the test
// binary (station_art_52.png, that land in black).
TEST_F(OfferedTrackArt, NoLandShowsUnderTheWoodenCoastersStation) {
    constexpr int WOODEN = 52, STATION_TILES = 3;
    ASSERT_TRUE(track_circuit_painted(WOODEN, 2));
    TrackCircuitLook look{MAIN, SECOND, SUPPORTS};
    look.m_EntranceStyle = 0;  // no walls or roof over the station
    track_circuit_lay(0, WOODEN, AT - 1, AT, LAND, look);
    std::vector<std::vector<uint8_t>> views;
    for (int rotation = 0; rotation < 4; ++rotation) {
        views.push_back(View(rotation));
        const std::set<size_t> ground = ground_pixels(AT - 1, AT, STATION_TILES, rotation);
        const int bare = mark_land(views.back(), m_Bare[size_t(rotation)], ground);
        EXPECT_EQ(bare, 0) << "rotation " << rotation << ": " << bare << " of " << ground.size()
                           << " pixels of the land under the station show";
    }
    Write(views, "station_art_52.png");
}
