// The coasters' cars on their generated track as the game draws them: each ride type's build
// object on a run of station, level, lift, slope, bank and turn pieces (those its painters
// draw), a car set at the middle of each piece as the motion runs place it (the ride type's
// vehicle height over the piece), the view shot at zoom 0 in the four rotations with and
// without the cars and the track, and each car alone. Where the track is drawn over a car
// its body rests on the track's far rail; on the level, slopes, banks and turns no land
// shows between a car and its rails (the rails without their supports: trestles stand wider
// than a narrow track, and their far posts show over its far rail behind the car), and the
// track covers little of the cars; a car in the station shows between its platforms, in front
// of the station's floor, track and far platform and behind its near platform and fence (each
// pixel followed as the painter draws it), and a car hung in its station as on the level.
// Cars hanging under their rail have their chassis up in it and their bodies under it,
// swinging cars their roof against it; boats and sleds lie down in their channel, between its
// near wall and the rest of it, and show on its turns as on its slopes (so do the rafts on
// their river's). The shots are kept
// beside the test binary as cars_on_rails_<type>_r<rotation>.png, those of the later pieces,
// as many at once as the ride has cars, as cars_on_rails_<type>_r<rotation>_<n>.png. With
// riders aboard, the banked cars' riders show as on the level (riders_on_<object>_r...png).
// The vertical launch car is shot up its climber to the vertical (cars_on_spike_42_r...png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/screenshot.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_surface.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"
#include "game/rides/track_place.h"
#include "game/rides/train.h"
#include "game/rides/vehicle.h"
#include "tests/game/paint/ArtCheckPark.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"

namespace {

// The block of ride `ride`'s piece based at `z` on tile (x, y), or null.
TileElement* track_piece_at(int x, int y, int z, int ride) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = tile_element_is_last(e) ? nullptr : e + 1)
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == ride &&
            tile_element_get_base(e) * 8 == z)
            return e;
    return nullptr;
}

// How a ride's cars sit on their track.
enum Riding : uint8_t {
    ON_RAILS,
    HANGING,     // under their rail
    IN_CHANNEL,  // boats or sleds floating or sliding down in a channel
    ON_RIVER,    // rafts riding the water of a broad river
};
struct RailRide {
    uint8_t m_Type;
    const char* m_File;
    bool m_Banks;  // its cars have banked pictures
    Riding m_Riding = ON_RAILS;
    // A hanging car's top lies this many rows or more up in its rail, on average HANG_AVERAGE
    // more.
    int m_Hang = 0;
    // Its painters draw the track this far under its elements (the canal's bed under the water
    // its boats float on): the far rim the boats lie against is that much higher.
    int m_Bed = 0;
    // Of its riders' pixels, those a bank may hide past what the level does, beyond
    // RIDER_SLACK.
    float m_BankSlack = 0;
    bool m_Inverted = false;  // its track laid in its inverted form
};
// Of a car standing in the station, counted alone, what shows at the least, by how it rides:
// cars on rails and rafts stand their boxes on the station's floor, so the floor, the track
// and the far platform are drawn before them; hanging cars hang under their station's raised
// rail, whose beam stands over it (the compact inverted cars showed 0.44 where the saddles of
// the flying rides' inverted form, drawn on the track they share, crossed their tops); boats
// and sleds lie in their channel behind its near wall.
constexpr float STATION_SHOWN[] = {0.8f, 0.5f, 0.2f, 0.85f};
static_assert(std::size(STATION_SHOWN) == ON_RIVER + 1);
// A hanging car in the station shows as much as on the level, but for this much.
constexpr float HANGING_STATION_SLACK = 0.03f;
constexpr int CHASSIS = 3;  // a chassis runs inside its rail
constexpr int ROOF = 1;     // a swinging car's roof hangs against the rail's underside
constexpr int HANG_AVERAGE = 4;
// A hanging car reaches this many rows under its rail's lowest pixel on average (a car
// standing on an overhead rail, above it, reaches no lower than the rail).
constexpr int HANG_UNDER = 4;
// Ride types whose cars stand on rails, of each track model: tubular, box, wooden, mine,
// railway, beam; coaster cars, launched and shuttle cars, winged seats, mine wagons, railway
// carriages.
constexpr RailRide RAIL_RIDES[] = {
    {0, "spiral1.pob", true},
    {1, "stand1.pob", true},
    {4, "junior1.pob", true},
    {6, "mono1.pob", false},
    {10, "racer1.pob", false},
    {19, "cork1.pob", true},
    {51, "twistc1.pob", true},
    {52, "wood1.pob", true},
    {55, "rotseat1.pob", true},
    {57, "flyc1.pob", true},
    {62, "layc1.pob", true},
    {68, "hyper1.pob", true},
    {5, "rail1.pob", false},
    {17, "mine1.pob", true},
    {75, "airlnch1.pob", true},
    {87, "miner1.pob", true},
    {90, "launch1.pob", true},
    {66, "barrel1.pob", true},
    {15, "loop2.pob", true},
    {44, "drop1.pob", true},
    {42, "vlaunch1.pob", true},
    // Hanging under their rail: inverted, compact inverted, inverted shuttle and hanging mouse
    // cars, and the swinging cars of the suspended coasters.
    {3, "invert1.pob", true, HANGING, CHASSIS},
    {73, "invert2.pob", true, HANGING, CHASSIS},
    {86, "shutl1.pob", true, HANGING, CHASSIS},
    {76, "hangm1.pob", true, HANGING, CHASSIS},
    // The flying coaster's cars where its track is laid inverted: their chassis rides two rows
    // up in the rail on the small turns (the plates and riders hung under it showed 38 % of
    // the car on the slopes and banks, and it reached a row under the rail).
    {57, "flyc1.pob", true, HANGING, CHASSIS - 1, 0, 0, true},
    {2, "swing1.pob", true, HANGING, ROOF},
    {7, "hang1.pob", true, HANGING, ROOF},
    // In a channel: bobsleighs in their half-pipe, dinghies in their chute, logs and boats in
    // their troughs; round rafts on the rapids and on the gentle river.
    {13, "bobs1.pob", true, IN_CHANNEL},
    {16, "dinghy1.pob", false, IN_CHANNEL},
    {23, "logs1.pob", false, IN_CHANNEL},
    {60, "splash1.pob", false, IN_CHANNEL},
    {24, "rapids1.pob", false, ON_RIVER},
    {79, "rafts1.pob", false, ON_RIVER},
    // Rowing boats on the open water they are laid in, the canal boats on the water over their
    // canal's bed; the electric carts' cars on their beam.
    {8, "rowbt1.pob", false, ON_RIVER},
    {78, "canal1.pob", false, ON_RIVER, 0, 16},
    {72, "ecart1.pob", false},
};

// Station, level, a lift up, a bank, a way down and the turns: large, small and one-tile, left
// and right; a piece the type lacks is level.
const std::vector<int> PIECES = {1,  1, 1,  0, 6,  4, 4,  9, 0,  18, 32, 20, 0,  12, 10,
                                 15, 0, 16, 0, 17, 0, 42, 0, 43, 0,  50, 0,  51, 0};
constexpr uint8_t HIDDEN_RIDE = 250;          // no ride
constexpr int LIFT_FIRST = 4, LIFT_LAST = 6;  // the pieces laid with a lift

struct Placed {
    int m_Type, m_X, m_Y, m_Z, m_Direction;
    bool m_Listed;  // the piece the run lists (else level track stood in for it)
};

// Whether the painters of `ride_type` draw track type `type` (the others are never built).
bool painted(int ride_type, int type) {
    const TrackPaintElementTable* row = ride_type_paint_row(ride_type);
    if (row == nullptr || type < 0 || size_t(type) >= row->m_Count)
        return false;
    const TrackPaintQuad* quad = row->m_Quads[type];
    return quad != nullptr && quad != &g_TrackPaintNothingQuad && quad->m_Painters[0] != nullptr &&
           quad->m_Painters[0] != paint_nothing;
}

// The level pieces, the sloped, the banked, and the unbanked turns.
constexpr int LEVEL = 0;
bool sloped(int type) { return type == 4 || type == 6 || type == 9 || type == 10 || type == 12 || type == 15; }
bool banked(int type) { return type == 18 || type == 20 || type == 32; }
bool turning(int type) { return type == 16 || type == 17 || type == 42 || type == 43 || type == 50 || type == 51; }
constexpr int STATION_PIECE = 2;  // the last station piece, the first with a car
// Of the riders' pixels, those a bank may hide more than the level does (a pixel or two).
constexpr float RIDER_SLACK = 0.01f;

struct Frame {
    PngReadBack m_Png;
    ScreenshotArea m_Area{};
    bool Differs(const Frame& o, int x, int y) const {
        const uint8_t* a = At(x, y);
        const uint8_t* b = o.At(x, y);
        return a && b && (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]);
    }
    const uint8_t* At(int x, int y) const {
        const int px = x - m_Area.m_Left, py = y - m_Area.m_Top;
        if (px < 0 || py < 0 || px >= int(m_Png.m_Width) || py >= int(m_Png.m_Height))
            return nullptr;
        const int channels = m_Png.m_ColorType == 6 ? 4 : 3;
        return &m_Png.m_Pixels[(size_t(py) * m_Png.m_Width + size_t(px)) * size_t(channels)];
    }
};

// What lies over the car standing in the station, pixel by pixel as the painter draws them:
// the station's parts are told apart by their boxes in the painter's frame, where the tile's
// far corner is the origin, so a part along the track with its box at the near edge (a
// platform, a fence) lies between the car and the viewer, one at the far edge (the far
// platform, the wall) behind the car.
enum CoverPart : uint8_t {
    COVER_CAR,
    COVER_FAR,     // far platform, wall
    COVER_MIDDLE,  // floor, track, roof: across the track's strip
    COVER_NEAR,    // near platform, fence
    COVER_OTHER,   // columns, end pieces, other cars, other track
    COVER_PARTS,
};
struct StationCover {
    int m_Car = 0;  // the car's pixels
    // Of the car's pixels, those a part of each kind draws on, and those it draws on after
    // the car (in front of it).
    int m_Overlap[COVER_PARTS] = {}, m_InFront[COVER_PARTS] = {};
    int m_Behind = 0;  // the car's pixels a part behind it (far, or across the track) lies over

    void Add(const StationCover& o) {
        m_Car += o.m_Car;
        m_Behind += o.m_Behind;
        for (size_t k = 0; k < std::size(m_Overlap); ++k) {
            m_Overlap[k] += o.m_Overlap[k];
            m_InFront[k] += o.m_InFront[k];
        }
    }
    float Behind() const { return m_Car > 0 ? float(m_Behind) / float(m_Car) : 0.0f; }
};

// A station part's place from its box in the painter's frame (lengths, offsets x and y).
CoverPart station_part(const PaintObservedAdd& a) {
    const bool along_x = a.m_LenX >= 28 && a.m_LenY < a.m_LenX;
    const bool along_y = a.m_LenY >= 28 && a.m_LenX < a.m_LenY;
    if (!along_x && !along_y)
        return a.m_LenX >= 28 && a.m_LenY >= 28 ? COVER_MIDDLE : COVER_OTHER;
    const int from = along_x ? a.m_BoxY : a.m_BoxX;
    const int across = along_x ? a.m_LenY : a.m_LenX;
    return from >= 20 ? COVER_NEAR : from + across <= 12 ? COVER_FAR : COVER_MIDDLE;
}

// Watches one shot: each add's part (the car, or a part of one of the ride's station pieces)
// by its image and screen point, then each draw's pixels, clipped to the band drawn.
class StationCoverWatch {
public:
    StationCoverWatch(const ScreenshotArea& area, const SpriteRecord* car, uint8_t ride)
        : m_Area(area),
          m_Car(car),
          m_Ride(ride),
          m_CarDrawn(size_t(area.m_Width) * area.m_Height, 0),
          m_Overlap(m_CarDrawn.size(), 0),
          m_InFront(m_CarDrawn.size(), 0),
          m_Scratch(m_CarDrawn.size(), 0) {
        m_Add = PaintObserver{&StationCoverWatch::Added, [](void*, uint32_t, int16_t, int16_t) {}, this};
        m_Draw = PaintDrawObserver{&StationCoverWatch::Drawn, this};
        paint_session_set_observer(&m_Add);
        paint_session_set_draw_observer(&m_Draw);
    }
    ~StationCoverWatch() {
        paint_session_set_observer(nullptr);
        paint_session_set_draw_observer(nullptr);
    }
    StationCoverWatch(const StationCoverWatch&) = delete;
    StationCoverWatch& operator=(const StationCoverWatch&) = delete;

    StationCover Result() const {
        StationCover c;
        for (size_t i = 0; i < m_CarDrawn.size(); ++i) {
            if (!m_CarDrawn[i])
                continue;
            ++c.m_Car;
            c.m_Behind += (m_InFront[i] & (1u << COVER_FAR | 1u << COVER_MIDDLE)) != 0;
            for (int k = 0; k < COVER_PARTS; ++k) {
                c.m_Overlap[k] += (m_Overlap[i] >> k) & 1;
                c.m_InFront[k] += (m_InFront[i] >> k) & 1;
            }
        }
        return c;
    }

private:
    static void Added(void* user, const PaintObservedAdd& a) {
        auto* w = static_cast<StationCoverWatch*>(user);
        const PaintSession& s = g_PaintSession;
        const InteractionRecord* record = s.m_Interaction ? s.m_Interaction : &g_PaintInteraction;
        CoverPart part = COVER_OTHER;
        if (record->m_Element == w->m_Car) {
            part = COVER_CAR;
        } else if (record->m_Kind == PAINT_KIND_TRACK && record->m_Element != nullptr) {
            const auto* e = static_cast<const TileElement*>(record->m_Element);
            const int type = track_element_get_type(e);
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == w->m_Ride &&
                type >= 1 && type <= 3)
                part = station_part(a);
        }
        // The sprite's screen point as the add places it: the offset turned by the rotation.
        const int r = int(a.m_Rotation & 3);
        const int rx = r == 0 ? a.m_OffX : r == 1 ? -a.m_OffY : r == 2 ? -a.m_OffX : a.m_OffY;
        const int ry = r == 0 ? a.m_OffY : r == 1 ? a.m_OffX : r == 2 ? -a.m_OffY : -a.m_OffX;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(s.m_OriginX + rx), uint16_t(s.m_OriginY + ry), uint16_t(a.m_Z), &sx, &sy,
                              uint8_t(r));
        w->m_Parts[{a.m_Image, sx, sy}] = part;
    }

    static void Drawn(void* user, const PaintObservedDraw& d) {
        auto* w = static_cast<StationCoverWatch*>(user);
        const auto found = w->m_Parts.find({d.m_Image, d.m_X, d.m_Y});
        const CoverPart part = found == w->m_Parts.end() ? COVER_OTHER : found->second;
        const DrawingTarget* band = g_PaintSession.m_Target;
        if (band == nullptr || band->m_Zoom != 0)
            return;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        sprite_bounds(d.m_Mask ? d.m_Second : d.m_Image, d.m_X, d.m_Y, &left, &top, &right, &bottom);
        const ScreenshotArea& a = w->m_Area;
        left = std::max({left, int32_t(band->m_X), int32_t(a.m_Left)});
        top = std::max({top, int32_t(band->m_Y), int32_t(a.m_Top)});
        right = std::min({right, int32_t(band->m_X + band->m_Width), int32_t(a.m_Left + a.m_Width)});
        bottom = std::min({bottom, int32_t(band->m_Y + band->m_Height), int32_t(a.m_Top + a.m_Height)});
        if (left >= right || top >= bottom)
            return;
        const size_t pitch = a.m_Width;
        const size_t first = size_t(top - a.m_Top) * pitch + size_t(left - a.m_Left);
        DrawingTarget t{&w->m_Scratch[first],
                        int16_t(left),
                        int16_t(top),
                        uint16_t(right - left),
                        uint16_t(bottom - top),
                        uint16_t(pitch),
                        0};
        if (d.m_Mask)
            draw_sprite_through_mask(t, d.m_Image, d.m_Second, d.m_X, d.m_Y);
        else
            draw_sprite(t, d.m_Image, d.m_X, d.m_Y, d.m_Second, false);
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) {
                const size_t i = size_t(y - a.m_Top) * pitch + size_t(x - a.m_Left);
                if (w->m_Scratch[i] == 0)
                    continue;
                w->m_Scratch[i] = 0;
                const uint8_t bit = uint8_t(1u << part);
                if (part == COVER_CAR) {
                    w->m_CarDrawn[i] = 1;
                    w->m_InFront[i] = 0;
                } else {
                    w->m_Overlap[i] |= bit;
                    if (w->m_CarDrawn[i])
                        w->m_InFront[i] |= bit;
                }
            }
    }

    ScreenshotArea m_Area;
    const SpriteRecord* m_Car;
    uint8_t m_Ride;
    std::map<std::tuple<uint32_t, int32_t, int32_t>, CoverPart> m_Parts;
    std::vector<uint8_t> m_CarDrawn, m_Overlap, m_InFront, m_Scratch;  // by pixel; parts as bits
    PaintObserver m_Add{};
    PaintDrawObserver m_Draw{};
};

// How one car shows against its track in one rotation.
struct CarFit {
    int m_Piece = 0, m_Rotation = 0;
    bool m_Listed = false;
    bool m_Front = false;  // its train's first car
    int m_Columns = 0;     // columns holding both the car and its track
    // Rows from the car's lowest pixel down to the track's highest, the median of those
    // columns: land shows between them where it is above 0, the track crosses the car below.
    int m_Gap = 0;
    // Rows the car reaches under its track's lowest pixel, the median of those columns: a
    // hanging car's body lies under its rail, a car riding on top of the rail barely reaches it.
    int m_Under = 0;
    float m_Shown = 1;  // of the car's own pixels, those the track leaves in sight
    // The same of its pixels drawn alone (a neighbour's pixels in its columns not counted).
    float m_ShownAlone = 1;
    // Of the riders' pixels in its columns (measured with riders aboard), those in sight.
    float m_RidersShown = 1;
    int m_RiderPixels = 0;
    StationCover m_Cover;  // the car standing in the station: what lies over it
};

class CarsOnRails : public ArtCheckPark {
protected:
    Frame Shoot(const ScreenshotArea& area, int rotation, const std::string& name, uint16_t flags = 0) {
        Frame f;
        f.m_Area = area;
        ScreenshotResult result{};
        std::snprintf(result.m_Name, sizeof result.m_Name, "%s", name.c_str());
        EXPECT_EQ(write_screenshot_png(area, rotation, flags, &result), 1);
        f.m_Png = png_read_back(result.m_Path);
        EXPECT_TRUE(f.m_Png.m_Ok);
        if (name.rfind("cars_on_", 0) == 0 || name.rfind("riders_on_", 0) == 0) {
            std::error_code ec;
            std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return f;
    }

    // Water over all the map's land up to `level` (16 units each).
    static void Flood(int level) {
        for (int ty = 0; ty < map_get_size(); ++ty)
            for (int tx = 0; tx < map_get_size(); ++tx)
                if (TileElement* e = map_get_surface_element_at(tx * 32, ty * 32))
                    surface_element_set_water_level(e, level);
    }

    // The ride built, a car on each piece (drawn `lower` units under its place), riders in
    // every seat when `riders`; the fits of every car in every rotation.
    void Measure(const RailRide& rr, std::vector<CarFit>* fits, int lower = 0, bool riders = false) {
        test_park_clear();
        plugin_data_init();
        std::error_code ec;
        std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + rr.m_File, m_Resources.File(rr.m_File),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << rr.m_File;
        std::ifstream object(m_Resources.File(rr.m_File), std::ios::binary);
        uint8_t raw[OBJECT_HEADER_BYTES] = {};
        ASSERT_TRUE(object.read(reinterpret_cast<char*>(raw), sizeof raw)) << rr.m_File;
        TestParkBuilder b(m_Resources.Path());
        b.SetMapSize(128);
        ASSERT_TRUE(b.Objects());
        const ObjectHeader header = object_header_decode(raw);
        ASSERT_EQ(plugin_load(header), 1) << rr.m_File;
        int type = -1, slot = -1;
        ASSERT_TRUE(plugin_find_loaded(header, &type, &slot));
        plugin_reinit_all();
        ASSERT_TRUE(b.Land());
        int x = TEST_PARK_STATION_X * 32, y = TEST_PARK_STATION_Y * 32, z = TEST_PARK_LAND * 8 + 16, dir = 0;
        // The boats' track lies on the water: the land is flooded to the track's height.
        if (ride_type_has_flags(rr.m_Type, RIDE_TYPE_FLAG_WATER))
            Flood(z / 16);
        g_GameState.m_Park.m_Finance.m_Cash = 50000000;
        finance_rescramble_cash();

        int32_t index = RIDE_INDEX_NONE;
        ASSERT_NE(game_command_issue(GAME_COMMAND_CREATE_RIDE, 0, 0, GAME_COMMAND_FLAG_APPLY, rr.m_Type, slot, 0, 0,
                                     &index, nullptr),
                  GAME_COMMAND_FAILURE);
        const int set = track_ride_table_set(index);
        m_Placed.clear();
        std::vector<Placed>& placed = m_Placed;
        for (size_t i = 0; i < m_Pieces.size(); ++i) {
            bool done = false;
            for (const int t : {m_Pieces[i], 0}) {
                const TrackPieceGeometry* g = track_piece_geometry(set, t);
                if (g == nullptr || !painted(rr.m_Type, t))
                    continue;
                const int origin = z - g->m_EntryHeight;
                const bool lift = int(i) >= LIFT_FIRST && int(i) <= LIFT_LAST;
                const int32_t plain = index | t << 8 | (rr.m_Inverted ? int32_t(TRACK_PIECE_WORD_INVERTED) : 0);
                const int32_t piece = plain | (lift ? int32_t(TRACK_PIECE_WORD_LIFT) : 0);
                if (game_command_issue(GAME_COMMAND_PLACE_TRACK, x, y, GAME_COMMAND_FLAG_APPLY, origin, dir, piece, 0,
                                       nullptr, nullptr) == GAME_COMMAND_FAILURE &&
                    game_command_issue(GAME_COMMAND_PLACE_TRACK, x, y, GAME_COMMAND_FLAG_APPLY, origin, dir, plain, 0,
                                       nullptr, nullptr) == GAME_COMMAND_FAILURE)
                    continue;
                placed.push_back({t, x, y, origin, dir, t == m_Pieces[i]});
                // Where a vertical piece ends the next begins on its own tile: the track says
                // (with no piece there yet, where one would begin).
                TrackNext next;
                const TileElement* laid = m_Follow ? track_piece_at(x, y, origin, index) : nullptr;
                if (laid != nullptr) {
                    track_block_get_next(x, y, laid, &next);
                    x = next.m_X;
                    y = next.m_Y;
                    z = next.m_Z;
                    dir = next.m_Direction;
                    done = true;
                    break;
                }
                int dx = 0, dy = 0;
                track_piece_rotate(g->m_ExitX, g->m_ExitY, dir, dx, dy);
                dir = (dir + g->m_ExitDirection) & 3;
                x += dx + DIRECTION_STEP[dir].m_X;
                y += dy + DIRECTION_STEP[dir].m_Y;
                z = origin + g->m_ExitHeight;
                done = true;
                break;
            }
            ASSERT_TRUE(done) << "ride type " << int(rr.m_Type) << " piece " << i << " refused, reason "
                              << g_GameCommandErrorReason;
        }
        Ride* r = ride_get_used(uint8_t(index));
        ASSERT_NE(r, nullptr);
        for (uint8_t& c : r->m_TrackMainColours)
            c = 2;
        for (auto& c : r->m_VehicleColours)
            c[0] = 28;
        TileElement* station = nullptr;
        for (TileElement* e = map_get_first_element_at(placed[0].m_X, placed[0].m_Y); e != nullptr;
             e = tile_element_is_last(e) ? nullptr : e + 1)
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == index)
                station = e;
        ASSERT_NE(station, nullptr);
        ASSERT_TRUE(ride_create_trains(index, placed[0].m_X / 32, placed[0].m_Y / 32, station, true));
        std::vector<SpriteRecord*> cars;
        for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t)
            for (SpriteRecord* car = r->m_Trains[t] == SPRITE_INDEX_NONE ? nullptr : sprite_get(r->m_Trains[t]);
                 car != nullptr;) {
                cars.push_back(car);
                const uint16_t next = vehicle_get_next_car(car);
                car = next == SPRITE_INDEX_NONE ? nullptr : sprite_get(next);
            }
        ASSERT_FALSE(cars.empty());
        m_Riders = riders;
        for (SpriteRecord* car : cars)
            SetRiders(car, riders);
        m_Fronts.clear();
        for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t)
            if (r->m_Trains[t] != SPRITE_INDEX_NONE)
                m_Fronts.push_back(sprite_get(r->m_Trains[t]));
        const int offset = ride_type_vehicle_data(rr.m_Type)->m_HeightOffset;

        // The pieces from the last station piece on, a car at each one's middle, as many at once
        // as the ride has cars.
        std::vector<std::pair<size_t, float>> targets;
        for (size_t i = 2; i < placed.size(); ++i)
            for (const float along : m_Along)
                targets.push_back({i, along});
        for (size_t first = 0; first < targets.size(); first += cars.size()) {
            std::vector<std::pair<size_t, SpriteRecord*>> at;
            for (size_t k = 0; k < cars.size(); ++k) {
                Vehicle* v = vehicle_of(cars[k]);
                sprite_move(cars[k], 0x8000, 0, 0);
                if (first + k >= targets.size())
                    continue;
                const Placed& p = placed[targets[first + k].first];
                const VehicleMotionRun run = vehicle_motion_data_get(v->m_MotionKind, p.m_Type * 4 + p.m_Direction);
                const int progress = std::min(int(float(run.m_Count) * targets[first + k].second), run.m_Count - 1);
                VehicleMotionPoint pt{};
                if (!vehicle_motion_point(run, progress, pt))
                    continue;
                v->m_TrackX = uint16_t(p.m_X);
                v->m_TrackY = uint16_t(p.m_Y);
                v->m_TrackZ = uint16_t(p.m_Z);
                v->m_TrackTypeDir = uint16_t(p.m_Type * 4 + p.m_Direction);
                v->m_TrackProgress = uint16_t(progress);
                cars[k]->m_Orientation = pt.m_Direction;
                v->m_Pitch = pt.m_Pitch;
                v->m_Bank = pt.m_Bank;
                v->m_RestraintPosition = 0;
                at.push_back({targets[first + k].first, cars[k]});
            }
            for (const auto& [piece, car] : at) {
                const Placed& p = placed[piece];
                const Vehicle* v = vehicle_of(car);
                const VehicleMotionRun run = vehicle_motion_data_get(v->m_MotionKind, v->m_TrackTypeDir);
                VehicleMotionPoint pt{};
                vehicle_motion_point(run, v->m_TrackProgress, pt);
                sprite_move(car, p.m_X + pt.m_X, p.m_Y + pt.m_Y, p.m_Z + pt.m_Z + offset - lower);
            }
            for (int rotation = 0; rotation < 4; ++rotation)
                Fit(rr, uint8_t(index), at, rotation, first / cars.size(), fits);
        }
    }

    // Riders in every seat of a car (of one colour, the ride's cars in another), or none.
    static void SetRiders(SpriteRecord* car, bool riders) {
        Vehicle* v = vehicle_of(car);
        v->m_RiderCount = riders ? std::max<uint8_t>(v->m_SeatCount, 2) : 0;
        std::fill(std::begin(v->m_RiderColours), std::end(v->m_RiderColours), uint8_t(RIDER_COLOUR));
    }

    void Fit(const RailRide& rr, uint8_t ride, const std::vector<std::pair<size_t, SpriteRecord*>>& at, int rotation,
             size_t batch, std::vector<CarFit>* fits) {
        // The view round every car.
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        std::vector<std::pair<int, int>> points;
        for (const auto& [piece, car] : at) {
            int32_t sx = 0, sy = 0;
            paint_world_to_screen(uint16_t(car->m_X), uint16_t(car->m_Y), uint16_t(car->m_Z), &sx, &sy,
                                  uint8_t(rotation));
            points.push_back({sx, sy});
            x0 = std::min(x0, int(sx) - 48);
            x1 = std::max(x1, int(sx) + 48);
            y0 = std::min(y0, int(sy) - 64);
            y1 = std::max(y1, int(sy) + 48);
        }
        if (at.empty())
            return;
        // Sprites are culled by their boxes in the main view's rotation.
        view_set_rotation_cache(0, rotation);
        sprites_reposition_all();
        const ScreenshotArea area{int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0), 0};
        std::vector<std::pair<int, int>> saved;
        const auto hide_cars = [&](bool hide) {
            for (size_t k = 0; k < at.size(); ++k) {
                SpriteRecord* car = at[k].second;
                if (hide) {
                    saved.push_back({car->m_X, car->m_Y});
                    saved.back().second = car->m_Y;
                    m_Z.push_back(car->m_Z);
                    sprite_move(car, 0x8000, 0, 0);
                } else {
                    sprite_move(car, saved[k].first, saved[k].second, m_Z[k]);
                }
            }
            if (!hide) {
                saved.clear();
                m_Z.clear();
            }
        };
        // The track leaves the picture while its elements name no ride.
        const auto hide_track = [&](bool hide) {
            for (int ty = 0; ty < map_get_size(); ++ty)
                for (int tx = 0; tx < map_get_size(); ++tx)
                    for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr;
                         e = tile_element_is_last(e) ? nullptr : e + 1)
                        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK &&
                            track_element_get_ride(e) == (hide ? ride : HIDDEN_RIDE))
                            track_element_set_ride(e, hide ? HIDDEN_RIDE : ride);
        };
        const std::string stem = std::string(rr.m_File).substr(0, std::string(rr.m_File).find('.'));
        const std::string name = (m_Riders ? "riders_on_" + stem
                                           : m_Shots + std::to_string(rr.m_Type) + (rr.m_Inverted ? "_inverted" : "")) +
                                 "_r" + std::to_string(rotation) + (batch > 0 ? "_" + std::to_string(batch) : "");
        // The car standing in the station is watched as the painter draws it.
        const auto standing =
            std::find_if(at.begin(), at.end(), [](const auto& a) { return a.first == STATION_PIECE; });
        StationCover cover;
        Frame both;
        {
            std::optional<StationCoverWatch> watch;
            if (standing != at.end())
                watch.emplace(area, standing->second, ride);
            both = Shoot(area, rotation, name);
            if (watch)
                cover = watch->Result();
        }
        hide_track(true);
        const Frame cars = Shoot(area, rotation, "f4");
        // The cars without their riders: what differs from them is the riders'.
        Frame empty;
        if (m_Riders) {
            for (const auto& [piece, car] : at)
                SetRiders(car, false);
            empty = Shoot(area, rotation, "f6");
            for (const auto& [piece, car] : at)
                SetRiders(car, true);
        }
        // Each car alone: a neighbour's pixels in its columns are not its own.
        std::vector<Frame> alone;
        for (size_t k = 0; k < at.size(); ++k) {
            hide_cars(true);
            sprite_move(at[k].second, saved[k].first, saved[k].second, m_Z[k]);
            alone.push_back(Shoot(area, rotation, "f5"));
            sprite_move(at[k].second, 0x8000, 0, 0);
            hide_cars(false);
        }
        hide_cars(true);
        const Frame land = Shoot(area, rotation, "f1");
        hide_track(false);
        const Frame track = Shoot(area, rotation, "f2", PAINT_FLAG_HIDE_SUPPORTS);
        hide_cars(false);
        for (size_t k = 0; k < at.size(); ++k) {
            CarFit fit;
            fit.m_Piece = int(at[k].first);
            fit.m_Listed = m_Placed[at[k].first].m_Listed;
            fit.m_Front = std::find(m_Fronts.begin(), m_Fronts.end(), at[k].second) != m_Fronts.end();
            fit.m_Rotation = rotation;
            const auto [cx, cy] = points[k];
            int own = 0, shown = 0, own_alone = 0, shown_alone = 0, riders = 0, riders_shown = 0;
            std::vector<int> gaps, unders;
            const auto same = [](const uint8_t* a, const uint8_t* b) {
                return a && b && a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
            };
            for (int x = cx - 24; x <= cx + 24; ++x) {
                // The car's lowest pixel and the track's highest, each drawn alone.
                int car_low = INT32_MIN, car_high = INT32_MAX, track_low = INT32_MIN, track_high = INT32_MAX;
                std::vector<int> track_rows;
                for (int y = cy - 48; y <= cy + 32; ++y) {
                    if (cars.Differs(land, x, y)) {
                        ++own;
                        shown += same(both.At(x, y), cars.At(x, y));
                    }
                    if (m_Riders && cars.Differs(empty, x, y)) {
                        ++riders;
                        riders_shown += same(both.At(x, y), cars.At(x, y));
                    }
                    if (alone[k].Differs(land, x, y)) {
                        ++own_alone;
                        shown_alone += same(both.At(x, y), alone[k].At(x, y));
                        car_low = std::max(car_low, y);
                        car_high = std::min(car_high, y);
                    }
                    if (track.Differs(land, x, y)) {
                        track_low = std::max(track_low, y);
                        track_high = std::min(track_high, y);
                        track_rows.push_back(y);
                    }
                }
                if (car_low == INT32_MIN || track_low == INT32_MIN)
                    continue;
                unders.push_back(car_low - track_low);
                if (rr.m_Riding != HANGING) {
                    gaps.push_back(track_high - rr.m_Bed - car_low - 1);
                    continue;
                }
                // A hanging car: the rows from the rail's lowest pixel over the car's bottom
                // down to the car's top (below 0: the car's top is up in the rail).
                int over = INT32_MIN;
                for (const int y : track_rows)
                    if (y <= car_low)
                        over = std::max(over, y);
                if (over != INT32_MIN)
                    gaps.push_back(car_high - over - 1);
            }
            fit.m_Columns = int(gaps.size());
            if (!gaps.empty()) {
                const size_t q = gaps.size() / 2;
                std::nth_element(gaps.begin(), gaps.begin() + q, gaps.end());
                fit.m_Gap = gaps[q];
            }
            if (!unders.empty()) {
                const size_t q = unders.size() / 2;
                std::nth_element(unders.begin(), unders.begin() + q, unders.end());
                fit.m_Under = unders[q];
            }
            fit.m_Shown = own > 0 ? float(shown) / float(own) : 1.0f;
            fit.m_ShownAlone = own_alone > 0 ? float(shown_alone) / float(own_alone) : 1.0f;
            fit.m_RiderPixels = riders;
            fit.m_RidersShown = riders > 0 ? float(riders_shown) / float(riders) : 1.0f;
            if (fit.m_Piece == STATION_PIECE)
                fit.m_Cover = cover;
            fits->push_back(fit);
        }
    }

    static constexpr uint8_t RIDER_COLOUR = 18;
    std::vector<int> m_Pieces = PIECES;   // the track laid, in order
    bool m_Follow = false;                // each piece laid where the one before leads
    std::vector<float> m_Along = {0.5f};  // where along each piece a car is set
    std::string m_Shots = "cars_on_rails_";
    std::vector<Placed> m_Placed;
    std::vector<SpriteRecord*> m_Fronts;
    bool m_Riders = false;
    std::vector<int> m_Z;
};

// Whether a car's fit is one the rules hold for: on a listed slope, bank (where the cars have
// banked pictures), turn or level piece clear of the platforms; `slope_or_bank` says which.
bool judged(const RailRide& rr, const CarFit& f, bool* slope_or_bank) {
    const int type = PIECES[f.m_Piece];
    *slope_or_bank = sloped(type) || (rr.m_Banks && banked(type));
    // The level piece after the station stands beside its platforms.
    const bool level = type == LEVEL && f.m_Piece != STATION_PIECE + 1;
    return f.m_Listed && (*slope_or_bank || turning(type) || level);
}

// The average of a measure of the cars (the hanging cars' gaps, their reach under the rail)
// over the judged fits.
float average_of(const RailRide& rr, const std::vector<CarFit>& fits, int CarFit::*measure) {
    float sum = 0;
    int count = 0;
    bool slope_or_bank = false;
    for (const CarFit& f : fits)
        if (judged(rr, f, &slope_or_bank)) {
            sum += float(f.*measure);
            ++count;
        }
    return count > 0 ? sum / float(count) : 0.0f;
}

class CarsOnRailsOf : public CarsOnRails, public testing::WithParamInterface<RailRide> {};

TEST_P(CarsOnRailsOf, CarsSitOnTheirRailsAndShowOverTheTrackAndThePlatforms) {
    const RailRide rr = GetParam();
    std::vector<CarFit> fits;
    ASSERT_NO_FATAL_FAILURE(Measure(rr, &fits));
    float shown = 0, at_platform = 0, alone_at_platform = 0, on_turns = 0, alone_on_level = 0, level_or_turn = 0;
    int count = 0, platform_count = 0, turn_count = 0, level_count = 0, level_or_turn_count = 0;
    StationCover standing;
    for (const CarFit& f : fits) {
        // The car standing in the station shows between its platforms.
        if (f.m_Piece == STATION_PIECE) {
            standing.Add(f.m_Cover);
            at_platform += f.m_Shown;
            alone_at_platform += f.m_ShownAlone;
            ++platform_count;
        }
        bool slope_or_bank = false;
        if (!judged(rr, f, &slope_or_bank))
            continue;
        SCOPED_TRACE("piece " + std::to_string(f.m_Piece) + " (type " + std::to_string(PIECES[f.m_Piece]) +
                     ") rotation " + std::to_string(f.m_Rotation) + (f.m_Front ? ", its train's first car" : ""));
        EXPECT_GT(f.m_Columns, 8);
        // A hanging car's top lies up in its rail, as many rows as its kind says.
        // A boat or sled lies down in its channel, its bottom five rows or more under the far rim.
        EXPECT_LE(f.m_Gap, rr.m_Riding == HANGING ? -rr.m_Hang : rr.m_Riding == IN_CHANNEL ? -5 : 2);
        if (turning(PIECES[f.m_Piece])) {
            on_turns += f.m_Shown;
            ++turn_count;
        }
        if (PIECES[f.m_Piece] == LEVEL) {
            alone_on_level += f.m_ShownAlone;
            ++level_count;
        }
        level_or_turn += f.m_Shown;
        ++level_or_turn_count;
        if (!slope_or_bank)
            continue;
        shown += f.m_Shown;
        ++count;
    }
    // A ride whose painters draw no slope or bank (the rowing boats, the carts) shows its cars
    // on its level track and turns.
    const bool climbs = std::any_of(PIECES.begin(), PIECES.end(), [&](int t) {
        return painted(rr.m_Type, t) && (sloped(t) || (rr.m_Banks && banked(t)));
    });
    if (!climbs) {
        shown = level_or_turn;
        count = level_or_turn_count;
    }
    ASSERT_GT(count, 0);
    if (rr.m_Riding == HANGING) {
        EXPECT_LE(average_of(rr, fits, &CarFit::m_Gap), float(-rr.m_Hang - HANG_AVERAGE));
        EXPECT_GE(average_of(rr, fits, &CarFit::m_Under), float(HANG_UNDER));
    }
    // A hanging car's chassis runs inside its rail, which is drawn over it.
    EXPECT_GE(shown / float(count), rr.m_Riding == HANGING ? 0.5f : 0.75f);
    // Boats, sleds and rafts show on the turns as on the slopes: of a channel's turn only its
    // near wall is drawn over them.
    if (rr.m_Riding == IN_CHANNEL || rr.m_Riding == ON_RIVER) {
        ASSERT_GT(turn_count, 0);
        EXPECT_GE(on_turns / float(turn_count), 0.75f);
    }
    ASSERT_EQ(platform_count, 4);
    EXPECT_GE(at_platform / float(platform_count), 0.3f);
    // Counted alone, a car standing on rails or a raft shows nearly whole, with at most a
    // little of it under the station's far parts; a hanging car's station hides no more of
    // it than its rail does on the level.
    EXPECT_GE(alone_at_platform / float(platform_count), STATION_SHOWN[rr.m_Riding]);
    ASSERT_GT(standing.m_Car, 0);
    if (rr.m_Riding == ON_RAILS || rr.m_Riding == ON_RIVER) {
        EXPECT_LE(standing.Behind(), 0.02f);
    }
    if (rr.m_Riding == HANGING) {
        ASSERT_GT(level_count, 0);
        EXPECT_GE(alone_at_platform / float(platform_count),
                  alone_on_level / float(level_count) - HANGING_STATION_SLACK);
    }
    // Whatever of the near platform and fence lies over the car stays in front of it.
    EXPECT_EQ(standing.m_InFront[COVER_NEAR], standing.m_Overlap[COVER_NEAR]);
}

// The hanging check tells a car hung from its rail from one a little under it: the hanging
// mouse cars drawn four units low fail it.
TEST_F(CarsOnRails, HangingCheckFailsCarsHungFourUnitsLow) {
    const RailRide rr =
        *std::find_if(std::begin(RAIL_RIDES), std::end(RAIL_RIDES), [](const RailRide& r) { return r.m_Type == 76; });
    std::vector<CarFit> fits;
    ASSERT_NO_FATAL_FAILURE(Measure(rr, &fits, 4));
    EXPECT_GT(average_of(rr, fits, &CarFit::m_Gap), float(-rr.m_Hang - HANG_AVERAGE));
}

// Coasters whose cars stand on rails and have banked pictures, of the tubular, box, wooden
// and mine tracks, with low cars (the junior, looping and launched coasters' carry their cars
// less high over the rails than the others); the lay-down coaster's riders lie on their
// backs in an open cradle, the flying coaster's on plates high over a deep spine.
constexpr RailRide BANKED_RIDES[] = {
    {0, "spiral1.pob", true},
    {1, "stand1.pob", true},
    {4, "junior1.pob", true},
    {15, "loop2.pob", true},
    {15, "loop1.pob", true},
    {17, "mine1.pob", true},
    {19, "cork1.pob", true},
    {44, "drop1.pob", true},
    {51, "twistc1.pob", true},
    {52, "wood1.pob", true},
    {68, "hyper1.pob", true},
    {75, "airlnch1.pob", true},
    {87, "miner1.pob", true},
    {90, "launch1.pob", true},
    {62, "layc1.pob", true},
    {57, "flyc1.pob", true},
    // The rotating seat coaster's riders hang beside its rails: banked towards the viewer its
    // near seat drops behind the near rail, and its car rises only as far as keeps its spine
    // on the far rail (on the banks 82 % of its riders showed against 91 % on the level in
    // rotation 0, 72 % against 87 % in rotation 1).
    {55, "rotseat1.pob", true, ON_RAILS, 0, 0, 0.05f},
};

class CarsOnBanks : public CarsOnRails, public testing::WithParamInterface<RailRide> {};

// Riders aboard: on a bank the track's near lip is drawn over the cars in two rotations, and
// its far rails cross them low on their bodies, under the riders, who show as much as on the
// level in every rotation.
TEST_P(CarsOnBanks, RidersShowOnTheBanksAsOnTheLevel) {
    const RailRide rr = GetParam();
    std::vector<CarFit> fits;
    ASSERT_NO_FATAL_FAILURE(Measure(rr, &fits, 0, true));
    std::array<float, 4> level{}, bank{};
    std::array<int, 4> level_count{}, bank_count{};
    for (const CarFit& f : fits) {
        bool slope_or_bank = false;
        const int type = PIECES[f.m_Piece];
        if (!judged(rr, f, &slope_or_bank) || f.m_RiderPixels < 8 || (type != LEVEL && !banked(type)))
            continue;
        (banked(type) ? bank : level)[size_t(f.m_Rotation)] += f.m_RidersShown;
        ++(banked(type) ? bank_count : level_count)[size_t(f.m_Rotation)];
    }
    for (int rotation = 0; rotation < 4; ++rotation) {
        const size_t r = size_t(rotation);
        ASSERT_GT(level_count[r], 0) << "rotation " << rotation;
        ASSERT_GT(bank_count[r], 0) << "rotation " << rotation;
        EXPECT_GE(bank[r] / float(bank_count[r]), level[r] / float(level_count[r]) - RIDER_SLACK - rr.m_BankSlack)
            << "rotation " << rotation;
    }
}

// The vertical launch car up its climber to the vertical, at five places along it, in each
// rotation (cars_on_spike_42_r<rotation>_<n>.png, the climber's from 15 on): it rides against
// its rail, sharing columns with it, and shows past it.
TEST_F(CarsOnRails, TheVerticalLaunchCarRidesUpItsSpike) {
    constexpr int CLIMBER = 124;
    m_Pieces = {1, 1, 1, 0, 0, CLIMBER};
    m_Shots = "cars_on_spike_";
    m_Follow = true;
    m_Along = {0.2f, 0.5f, 0.7f, 0.85f, 0.95f};
    std::vector<CarFit> fits;
    ASSERT_NO_FATAL_FAILURE(Measure({42, "vlaunch1.pob", true}, &fits));
    ASSERT_EQ(m_Placed.back().m_Type, CLIMBER);
    int checked = 0;
    for (const CarFit& f : fits) {
        if (f.m_Piece != int(m_Placed.size()) - 1)
            continue;
        SCOPED_TRACE("rotation " + std::to_string(f.m_Rotation));
        EXPECT_GT(f.m_Columns, 8);
        EXPECT_GE(f.m_Shown, 0.5f);
        ++checked;
    }
    EXPECT_EQ(checked, 4 * 5);
}

// The chairlift's chairs round its bullwheels, at its far end (motion kind 3) and its near
// one (kind 4): a chair a quarter, half and three quarters along each turn, shot in each
// rotation at zoom 0 and 1 (cars_on_bullwheel_<kind>_<n>_r<rotation>_z<zoom>.png), shows
// beside the end tower it turns about as on the straight.
TEST_F(CarsOnRails, ChairsShowRoundTheBullwheels) {
    m_Pieces = {1, 1, 0, 0, 0, 0, 1, 1};
    m_Along = {};
    std::vector<CarFit> fits;
    ASSERT_NO_FATAL_FAILURE(Measure({18, "chair1.pob", false}, &fits));
    ASSERT_FALSE(m_Fronts.empty());
    SpriteRecord* chair = m_Fronts[0];
    for (size_t k = 1; k < m_Fronts.size(); ++k)
        sprite_move(m_Fronts[k], 0x8000, 0, 0);
    const int offset = ride_type_vehicle_data(18)->m_HeightOffset;
    for (const auto& [kind, piece] : {std::pair{3, m_Placed.back()}, std::pair{4, m_Placed.front()}}) {
        const VehicleMotionRun run = vehicle_motion_data_get(kind, piece.m_Type * 4 + piece.m_Direction);
        ASSERT_GT(run.m_Count, 0) << "kind " << kind;
        for (int n = 1; n <= 3; ++n) {
            VehicleMotionPoint pt{};
            const int progress = int(run.m_Count) * n / 4;
            ASSERT_TRUE(vehicle_motion_point(run, progress, pt));
            Vehicle* v = vehicle_of(chair);
            v->m_TrackX = uint16_t(piece.m_X);
            v->m_TrackY = uint16_t(piece.m_Y);
            v->m_TrackZ = uint16_t(piece.m_Z);
            v->m_TrackTypeDir = uint16_t(piece.m_Type * 4 + piece.m_Direction);
            v->m_TrackProgress = uint16_t(progress);
            v->m_Pitch = pt.m_Pitch;
            v->m_Bank = pt.m_Bank;
            chair->m_Orientation = pt.m_Direction;
            const int cx = piece.m_X + pt.m_X, cy = piece.m_Y + pt.m_Y, cz = piece.m_Z + pt.m_Z + offset;
            for (int rotation = 0; rotation < 4; ++rotation) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " place " << n << " rotation " << rotation);
                view_set_rotation_cache(0, rotation);
                int32_t sx = 0, sy = 0;
                paint_world_to_screen(uint16_t(piece.m_X + 16), uint16_t(piece.m_Y + 16), uint16_t(piece.m_Z + offset),
                                      &sx, &sy, uint8_t(rotation));
                for (const int zoom : {0, 1}) {
                    const ScreenshotArea area{int16_t(sx - 80), int16_t(sy - 40), 160, 144, uint16_t(zoom)};
                    sprite_move(chair, cx, cy, cz);
                    sprites_reposition_all();
                    const Frame with = Shoot(area, rotation,
                                             "cars_on_bullwheel_" + std::to_string(kind) + "_" + std::to_string(n) +
                                                 "_r" + std::to_string(rotation) + "_z" + std::to_string(zoom));
                    sprite_move(chair, 0x8000, 0, 0);
                    const Frame without = Shoot(area, rotation, "f7");
                    int shown = 0;
                    for (int y = 0; y < area.m_Height; ++y)
                        for (int x = 0; x < area.m_Width; ++x)
                            shown += with.Differs(without, area.m_Left + x, area.m_Top + y);
                    // A chair shows some 60 pixels at zoom 0 and a quarter of them at zoom 1.
                    EXPECT_GE(shown, zoom == 0 ? 40 : 10) << "zoom " << zoom;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tracked, CarsOnRailsOf, testing::ValuesIn(RAIL_RIDES),
                         [](const testing::TestParamInfo<RailRide>& i) {
                             return std::to_string(i.param.m_Type) + (i.param.m_Inverted ? "_inverted" : "");
                         });
INSTANTIATE_TEST_SUITE_P(Banked, CarsOnBanks, testing::ValuesIn(BANKED_RIDES),
                         [](const testing::TestParamInfo<RailRide>& i) {
                             return std::to_string(i.param.m_Type) + "_" + std::to_string(i.index);
                         });

}  // namespace
