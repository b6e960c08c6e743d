#include "tools/assetgen/ContentTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/default_palette.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_track.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/view_render.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "platform/host/PngFile.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentStations.h"
#include "tools/assetgen/ContentTrackStyle.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/track_data/TrackShape.h"
#include "tools/track_data/TrackSource.h"

const char* content_track_role_name(int role) {
    static const char* const NAMES[CONTENT_ROLE_COUNT] = {"track", "platform", "wall",   "roof",
                                                          "fence", "floor",    "support"};
    return role >= 0 && role < CONTENT_ROLE_COUNT ? NAMES[role] : "?";
}

const char* content_track_recipe_name(int recipe) {
    static const char* const NAMES[CONTENT_RECIPE_COUNT] = {"shaped",    "stand-in", "station",
                                                            "structure", "stall",    "part"};
    return recipe >= 0 && recipe < CONTENT_RECIPE_COUNT ? NAMES[recipe] : "?";
}

// ---- The scene ---------------------------------------------------------------------------------------

namespace {

uint8_t s_SceneObject[RIDE_OBJECT_RECORD_BYTES];

}  // namespace

const uint8_t* content_scene_object(int slot) { return slot == 0 ? s_SceneObject : nullptr; }

Ride& content_scene_begin(int reach) {
    game_state_clear();
    plugin_data_init();
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    g_PaintGameInputs = PaintGameInputs{};
    constexpr int COL = CONTENT_SCENE_COL, ROW = CONTENT_SCENE_ROW;
    for (int row = ROW - reach; row <= ROW + reach; ++row)
        for (int col = COL - reach; col <= COL + reach; ++col) {
            TileElement* s = map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
            tile_element_set_base(s, CONTENT_SCENE_LAND);
            tile_element_set_clearance(s, CONTENT_SCENE_LAND);
            surface_element_set_slope(s, 0);
        }
    std::memset(s_SceneObject, 0, sizeof s_SceneObject);
    write_le32(s_SceneObject + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE, CONTENT_SCENE_OBJECT_IMAGE);
    Ride& ride = g_GameState.m_Park.m_Rides[CONTENT_SCENE_RIDE];
    ride.m_Object = 0;
    for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
        ride.m_TrackMainColours[scheme] = 3;
        ride.m_TrackAdditionalColours[scheme] = 7;
        ride.m_TrackSupportColours[scheme] = 9;
    }
    ride.m_EntranceStyle = 0;
    for (int st = 0; st < RIDE_STATION_COUNT; ++st) {
        ride.m_Entrances[st] = RIDE_TILE_NONE;
        ride.m_Exits[st] = RIDE_TILE_NONE;
    }
    return ride;
}

TileElement* content_scene_track_element() {
    TileElement* e = map_insert_element(CONTENT_SCENE_COL * MAP_TILE_SIZE, CONTENT_SCENE_ROW * MAP_TILE_SIZE,
                                        CONTENT_SCENE_TRACK_BASE, 0x0F);
    if (e == nullptr)
        return nullptr;
    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_set_clearance(e, CONTENT_SCENE_TRACK_BASE + 4);
    track_element_set_ride(e, CONTENT_SCENE_RIDE);
    return e;
}

void content_scene_paint_begin(DrawingTarget* target, TileElement* e, int rotation, bool landPainted) {
    PaintSession& s = g_PaintSession;
    const int x = CONTENT_SCENE_COL * MAP_TILE_SIZE, y = CONTENT_SCENE_ROW * MAP_TILE_SIZE;
    paint_session_use_slots(nullptr, 0);
    s.m_Target = target;
    s.m_Rotation = uint32_t(rotation & 3);
    s.m_PaintFlags = 0;
    s.m_PickMode = 0;
    s.m_Interaction = nullptr;
    s.m_EndMarker = PAINT_POOL_END_MARKER;
    s.m_TileX = int16_t(x);
    s.m_TileY = int16_t(y);
    s.m_OriginX = int16_t(x + (rotation == 1 || rotation == 2 ? 32 : 0));
    s.m_OriginY = int16_t(y + (rotation == 2 || rotation == 3 ? 32 : 0));
    s.m_BoxOffsetX = s.m_BoxOffsetY = s.m_BoxOffsetZ = 0;
    paint_session_reset();
    g_PaintInteraction = InteractionRecord{PAINT_KIND_NONE, uint16_t(x), uint16_t(y), e};
    paint_supports_reset();
    paint_tunnels_reset();
    g_PaintTileSurface = nullptr;
    g_PaintTileContent = 0;
    if (landPainted) {
        paint_set_segment_heights_for_slope(0, uint16_t(CONTENT_SCENE_LAND * 8));
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;
        g_PaintTileSurface = map_get_surface_element_at(x, y);
    }
}

std::vector<std::pair<int, size_t>> content_scene_rows(const TrackPaintDeclaration& d) {
    std::vector<std::pair<int, size_t>> rows;
    for (size_t i = 0; i < d.m_RowCount; ++i)
        if (d.m_Rows[i].m_Kind != TRACK_ROW_NOTHING)
            rows.emplace_back(d.m_Rows[i].m_Type, i);
    std::sort(rows.begin(), rows.end());
    return rows;
}

int content_scene_tiles(const TrackPaintDeclaration& d, size_t i) {
    const track_paint_detail::Shape shape = track_paint_detail::shape(d.m_Rows, d.m_RowCount, int(i));
    const bool dispatched = !shape.m_Direct && shape.m_Tiles > 1;
    return dispatched ? shape.m_Tiles : 1;
}

void content_scene_object_conflicts(const std::map<int, ContentRecorder>& objects, std::vector<std::string>* out) {
    for (const auto& [rt, r] : objects)
        for (const std::string& c : r.Conflicts())
            out->push_back("ride type " + std::to_string(rt) + " object " + c);
}

// ---- Recording ---------------------------------------------------------------------------------------

namespace {

constexpr uint32_t OBJECT_IMAGE = CONTENT_SCENE_OBJECT_IMAGE;
constexpr uint32_t SCENE_SUPPORTS_COLOUR = 9;  // content_scene_begin's supports colour
constexpr uint32_t OBJECT_FRAMES = CONTENT_SCENE_OBJECT_FRAMES;

// The painters' adds and attaches, held until the call that made them is known.
struct Pending {
    bool m_Attach;
    PaintObservedAdd m_Add;
    uint32_t m_Image;
    int16_t m_X, m_Y;
};

struct Recorder {
    ContentTrackRecording* m_Out = nullptr;
    ContentRecorder m_G1;
    std::map<int, ContentRecorder> m_Objects;
    ContentPieceKey m_Key;
    int32_t m_Height = 0;
    std::vector<Pending> m_Pending;
    uint64_t m_Hash = 0;  // of the current paint's adds (does a tick move the picture?)
    uint32_t m_Adds = 0;
    bool m_Station = false;  // the current paint set up station images
    struct RunAdd {
        uint32_t m_Image;
        int32_t m_LenX, m_LenY;
        int32_t m_BoxX, m_BoxY, m_Z;
        bool SameBox(const RunAdd& o) const {
            return m_LenX == o.m_LenX && m_LenY == o.m_LenY && m_BoxX == o.m_BoxX && m_BoxY == o.m_BoxY && m_Z == o.m_Z;
        }
    };
    std::vector<RunAdd> m_RunTrack;  // the current paint's track adds

    // The posts of the paint beside a broad track image of it are told so, and a thin box
    // that is the paint's only track image (or the only box: ride type 52 draws each of its
    // track's boxes as a pair of images).
    void NoteTileImages() {
        const auto post = [](const RunAdd& a) { return a.m_LenX <= 3 && a.m_LenY <= 3; };
        const auto thin = [](const RunAdd& a) { return (a.m_LenX <= 3) != (a.m_LenY <= 3); };
        const bool broad = std::any_of(m_RunTrack.begin(), m_RunTrack.end(),
                                       [](const RunAdd& a) { return a.m_LenX > 3 && a.m_LenY > 3; });
        for (const RunAdd& a : m_RunTrack) {
            const auto it = m_Out->m_Images.find(a.m_Image);
            if (it == m_Out->m_Images.end())
                continue;
            const ContentPieceKey& f = it->second.m_First;
            if (f.m_RideType != m_Key.m_RideType || f.m_TrackType != m_Key.m_TrackType ||
                f.m_Direction != m_Key.m_Direction || f.m_Sequence != m_Key.m_Sequence)
                continue;
            if (broad && post(a))
                it->second.m_BesideBroad = true;
            if (thin(a) &&
                std::all_of(m_RunTrack.begin(), m_RunTrack.end(), [&](const RunAdd& o) { return o.SameBox(a); }))
                it->second.m_AloneOnTile = true;
        }
        m_RunTrack.clear();
    }

    // The colour word of an image id as the scene's colours make them (supports colour 9).
    static uint8_t colour_of(uint32_t image) {
        if (image & 0x80000000u)
            return CONTENT_COLOUR_TRACK;
        if ((image & 0xE0000000u) == 0x20000000u && ((image >> 19) & 0x1F) == SCENE_SUPPORTS_COLOUR)
            return CONTENT_COLOUR_SUPPORTS;
        return CONTENT_COLOUR_FIXED;
    }

    static uint8_t role_of_id(uint32_t index, const PaintObservedAdd& a) {
        if (index >= 22173 && index <= 22176)
            return CONTENT_ROLE_FLOOR;
        // The square flat rides' fences, the gyroscope's set too (its painter draws them, as the
        // others', in the third colour word, so a track's colours on them showed raw).
        if ((index >= 22177 && index <= 22180) || (index >= 22185 && index <= 22188))
            return CONTENT_ROLE_FENCE;
        if (index >= 22401 && index <= 22471) {
            if (std::min(a.m_LenX, a.m_LenY) <= 2 && a.m_LenZ >= 4)
                return CONTENT_ROLE_FENCE;
            if (a.m_LenX >= 28 && a.m_LenY >= 28)
                return CONTENT_ROLE_FLOOR;
            return CONTENT_ROLE_PLATFORM;
        }
        return CONTENT_ROLE_TRACK;
    }

    // `add` is the use as this add saw it (null for an attached image).
    void Note(ContentRecorder& r, std::map<uint32_t, ContentTrackUse>& out, uint32_t key, uint8_t role, uint8_t colour,
              const ContentUse* add) {
        const auto found = r.Uses().find(key);
        if (found == r.Uses().end())
            return;
        ContentTrackUse& u = out[key];
        const bool fresh = u.m_Use.m_Uses == 0;
        u.m_Use = found->second;
        const int rt = m_Key.m_RideType;
        u.m_RideTypes[size_t(rt)] = true;
        u.m_OffStation = u.m_OffStation || !track_type_is_station(m_Key.m_TrackType);
        // Another ride type may add the image at a height of its own (the flying rides'
        // inverted form over the inverted ride's track): its uses are not counted against
        // the sizes made for the first ride type's.
        if (fresh) {
            u.m_OwnerPhaseBits = uint8_t(found->second.m_PhaseBits);
        } else if (rt == u.m_First.m_RideType) {
            const int agree =
                add != nullptr ? ((u.m_Use.m_PhaseX ^ add->m_PhaseX) | (u.m_Use.m_PhaseY ^ add->m_PhaseY)) : ~0;
            while (u.m_OwnerPhaseBits > 0 && (agree & ((1 << u.m_OwnerPhaseBits) - 1)) != 0)
                --u.m_OwnerPhaseBits;
        }
        if (fresh) {
            u.m_First = m_Key;
            u.m_First.m_Role = role;
            u.m_First.m_Colour = colour;
        } else if (u.m_First.m_RideType != m_Key.m_RideType || u.m_First.m_TrackType != m_Key.m_TrackType ||
                   u.m_First.m_Direction != m_Key.m_Direction || u.m_First.m_Sequence != m_Key.m_Sequence) {
            u.m_OtherPieces = true;
        }
    }

    void Flush(uint8_t call_role) {
        for (const Pending& p : m_Pending) {
            const uint32_t image = (p.m_Attach ? p.m_Image : p.m_Add.m_Image) & CONTENT_SCENE_INDEX_MASK;
            const bool object = image >= OBJECT_IMAGE && image < OBJECT_IMAGE + OBJECT_FRAMES;
            ContentRecorder& r = object ? ObjectRecorder() : m_G1;
            if (p.m_Attach) {
                r.Attach(p.m_Image, p.m_X, p.m_Y);
            } else {
                const PaintObservedAdd& a = p.m_Add;
                r.Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX, a.m_BoxY, a.m_BoxZ,
                      a.m_Rotation);
            }
            const uint8_t role =
                call_role != CONTENT_ROLE_TRACK || p.m_Attach || object ? call_role : role_of_id(image, p.m_Add);
            const ContentUse* add = p.m_Attach ? nullptr : r.LastAdd();
            if (!p.m_Attach && !object && role == CONTENT_ROLE_TRACK) {
                m_RunTrack.push_back(
                    {image, p.m_Add.m_LenX, p.m_Add.m_LenY, p.m_Add.m_BoxX, p.m_Add.m_BoxY, p.m_Add.m_Z});
                m_Out->m_TrackTiles.insert(
                    content_track_tile_key(m_Key.m_RideType, m_Key.m_TrackType, m_Key.m_Direction, m_Key.m_Sequence));
            }
            if (object)
                Note(r, m_Out->m_ObjectFrames[m_Key.m_RideType], image - OBJECT_IMAGE, call_role, CONTENT_COLOUR_TRACK,
                     add);
            else
                Note(r, m_Out->m_Images, image, role, colour_of(p.m_Attach ? p.m_Image : p.m_Add.m_Image), add);
        }
        m_Pending.clear();
    }

    ContentRecorder& ObjectRecorder() {
        auto it = m_Objects.find(m_Key.m_RideType);
        if (it == m_Objects.end()) {
            it = m_Objects.emplace(m_Key.m_RideType, ContentRecorder()).first;
            it->second.SetRange(OBJECT_IMAGE, OBJECT_FRAMES);
        }
        it->second.SetHeight(m_Height);
        return it->second;
    }
};

void mix(uint64_t& h, int64_t v) { h = (h ^ uint64_t(v)) * 1099511628211ull; }

void on_add(void* user, const PaintObservedAdd& a) {
    auto* r = static_cast<Recorder*>(user);
    r->m_Pending.push_back({false, a, 0, 0, 0});
    ++r->m_Adds;
    mix(r->m_Hash, a.m_Image);
    mix(r->m_Hash, a.m_OffX * 65536 + a.m_OffY);
    mix(r->m_Hash, a.m_Z);
}

void on_attach(void* user, uint32_t image, int16_t x, int16_t y) {
    auto* r = static_cast<Recorder*>(user);
    r->m_Pending.push_back({true, {}, image, x, y});
    mix(r->m_Hash, image);
    mix(r->m_Hash, x * 65536 + y);
}

void on_call(void* user, const PaintObservedCall& call) {
    auto* r = static_cast<Recorder*>(user);
    if (call.m_Kind == PAINT_CALL_STATION_IMAGES || call.m_Kind == PAINT_CALL_STATION_NEXT)
        r->m_Station = true;
    if (call.m_Depth != 0)
        return;
    uint8_t role = CONTENT_ROLE_TRACK;
    switch (call.m_Kind) {
    case PAINT_CALL_STATION_WALL: role = CONTENT_ROLE_WALL; break;
    case PAINT_CALL_STATION_ROOF: role = CONTENT_ROLE_ROOF; break;
    case PAINT_CALL_METAL:
    case PAINT_CALL_METAL_SIMPLE:
    case PAINT_CALL_METAL_GENERAL:
    case PAINT_CALL_METAL_ALTERNATE:
    case PAINT_CALL_WOODEN:
    case PAINT_CALL_WOODEN_VARIANT: role = CONTENT_ROLE_SUPPORT; break;
    default: break;
    }
    r->Flush(role);
}

// The element's own bits the painters read, each set on a clear element, and the bits
// the art is told.
using Variant = void (*)(TileElement*);
constexpr uint8_t VARIANT_BITS[] = {CONTENT_VARIANT_LIFT,         CONTENT_VARIANT_ALTERNATE,
                                    CONTENT_VARIANT_CABLE_LIFT,   CONTENT_VARIANT_LIFT | CONTENT_VARIANT_CABLE_LIFT,
                                    CONTENT_VARIANT_BLOCK_CLOSED, CONTENT_VARIANT_SIGNAL,
                                    CONTENT_VARIANT_COUNTDOWN,    0};
constexpr Variant VARIANTS[] = {
    [](TileElement* e) { track_element_set_lift(e, true); },
    [](TileElement* e) { track_element_set_inverted(e, true); },
    [](TileElement* e) { track_element_set_cable_lift_run(e, true); },
    [](TileElement* e) {
        track_element_set_lift(e, true);
        track_element_set_cable_lift_run(e, true);
    },
    [](TileElement* e) { track_element_set_block_closed(e, true); },
    [](TileElement* e) { track_element_set_station_signal(e, true); },
    [](TileElement* e) { track_element_set_countdown(e, 3); },
    [](TileElement* e) { track_element_set_station(e, 7); },
};

void clear_variant(TileElement* e) {
    track_element_set_lift(e, false);
    track_element_set_inverted(e, false);
    track_element_set_cable_lift_run(e, false);
    track_element_set_block_closed(e, false);
    track_element_set_countdown(e, 0);  // with the station and its signal
}

// One run of the element through the track dispatch at `rotation`, as the tile painter
// makes it: the tile's session, its support state as the land leaves it (when painted
// first), then the element.
void paint_element(Recorder& r, TileElement* e, int rotation, bool land_painted) {
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    content_scene_paint_begin(&target, e, rotation, land_painted);
    r.m_Height = tile_element_get_base(e) * 8;
    r.m_G1.SetHeight(r.m_Height);
    r.m_Hash = 1469598103934665603ull;
    r.m_Adds = 0;
    paint_track_element(e, (track_element_get_direction(e) + rotation) & 3, r.m_Height);
    r.Flush(CONTENT_ROLE_TRACK);
    r.NoteTileImages();
    g_PaintSession.m_Target = nullptr;
    ++r.m_Out->m_Paints;
}

}  // namespace

ContentTrackRecording content_record_track(int first, int last) {
    ContentTrackRecording out;
    Recorder rec;
    rec.m_Out = &out;
    Ride& ride = content_scene_begin(1);  // a 3 x 3 block of land
    RideObjectLookupGuard objects(content_scene_object);
    ride.m_VehicleColours[0][0] = 11;
    ride.m_VehicleColours[0][1] = 12;
    ride.m_Lifecycle = 0;
    for (uint16_t& t : ride.m_Trains)
        t = SPRITE_INDEX_NONE;
    g_GameState.m_Park.m_ScenarioTicks = 0;
    TileElement* e = content_scene_track_element();
    if (e == nullptr)
        return out;
    const PaintObserver observer{on_add, on_attach, &rec, on_call};
    paint_session_set_observer(&observer);
    constexpr int COL = CONTENT_SCENE_COL, ROW = CONTENT_SCENE_ROW;
    const uint16_t beside[4] = {uint16_t((COL - 1) | ROW << 8), uint16_t(COL | (ROW + 1) << 8),
                                uint16_t((COL + 1) | ROW << 8), uint16_t(COL | (ROW - 1) << 8)};
    for (int rt = std::max(first, 0); rt <= std::min(last, CONTENT_RIDE_TYPES - 1); ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        if (d == nullptr || d->m_Table == nullptr)
            continue;
        ride.m_Type = uint8_t(rt);
        const bool flat = ride_type_has_flags(rt, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK);
        for (const auto& [type, i] : content_scene_rows(*d)) {
            const int tiles = content_scene_tiles(*d, i);
            for (int dir = 0; dir < 4; ++dir)
                for (int seq = 0; seq < tiles; ++seq) {
                    rec.m_Key = ContentPieceKey{uint8_t(rt), uint8_t(type), uint8_t(dir), uint8_t(seq)};
                    track_element_set_type(e, type);
                    track_element_set_sequence(e, seq);
                    clear_variant(e);
                    // The plain element at each rotation (element direction turned back, so
                    // the painter sees `dir` every time).
                    uint32_t adds = 0;
                    rec.m_Station = false;
                    for (int r = 0; r < 4; ++r) {
                        track_element_set_direction(e, (dir - r) & 3);
                        paint_element(rec, e, r, true);
                        adds += rec.m_Adds;
                    }
                    const bool station = rec.m_Station;
                    track_element_set_direction(e, dir);
                    if (adds == 0) {
                        // Nothing for this slot: its other states are not tried.
                        ++out.m_Skipped;
                        continue;
                    }
                    paint_element(rec, e, 0, false);
                    for (size_t v = 0; v < std::size(VARIANTS); ++v) {
                        clear_variant(e);
                        VARIANTS[v](e);
                        rec.m_Key.m_Variant = VARIANT_BITS[v];
                        paint_element(rec, e, 0, true);
                    }
                    rec.m_Key.m_Variant = 0;
                    clear_variant(e);
                    // Stations and flat rides tell the tiles beside their entrance apart.
                    if (station || flat)
                        for (uint16_t key : beside) {
                            ride.m_Entrances[0] = key;
                            paint_element(rec, e, 0, true);
                        }
                    ride.m_Entrances[0] = RIDE_TILE_NONE;
                    // The walls and roofs come from the entrance style, and style 0 has none:
                    // every style, with the entrance beside the tile and without.
                    if (station)
                        for (int style = 1; style < TRACK_STATION_STYLE_COUNT; ++style) {
                            ride.m_EntranceStyle = uint8_t(style);
                            paint_element(rec, e, 0, true);
                            for (uint16_t key : beside) {
                                ride.m_Entrances[0] = key;
                                paint_element(rec, e, 0, true);
                            }
                            ride.m_Entrances[0] = RIDE_TILE_NONE;
                        }
                    ride.m_EntranceStyle = 0;
                    // The maze's wall style is its supports colour: every style, every wall up.
                    if (rt == CONTENT_MAZE_RIDE_TYPE) {
                        const int walls = track_element_get_maze_walls(e);
                        track_element_set_maze_walls(e, 0xFFFF);
                        for (uint8_t style = 0; style < CONTENT_MAZE_STYLES; ++style) {
                            ride.m_TrackSupportColours[0] = uint8_t((SCENE_SUPPORTS_COLOUR & ~3u) | style);
                            paint_element(rec, e, 0, true);
                        }
                        ride.m_TrackSupportColours[0] = uint8_t(SCENE_SUPPORTS_COLOUR);
                        track_element_set_maze_walls(e, walls);
                    }
                    // Ticks: every frame of a picture that moves within 64 ticks (tick 1 moves
                    // what turns every tick, 63 what turns at any slower power of two).
                    paint_element(rec, e, 0, true);
                    const uint64_t still = rec.m_Hash;
                    bool moves = false;
                    for (uint32_t ticks : {1u, 63u}) {
                        if (moves)
                            break;
                        g_GameState.m_Park.m_ScenarioTicks = ticks;
                        paint_element(rec, e, 0, true);
                        moves = rec.m_Hash != still;
                    }
                    for (uint32_t ticks = 0; moves && ticks < 64; ++ticks) {
                        g_GameState.m_Park.m_ScenarioTicks = ticks;
                        paint_element(rec, e, 0, true);
                    }
                    g_GameState.m_Park.m_ScenarioTicks = 0;
                }
        }
    }
    paint_session_set_observer(nullptr);
    out.m_Conflicts = rec.m_G1.Conflicts();
    content_scene_object_conflicts(rec.m_Objects, &out.m_Conflicts);
    rides_reset_all();
    plugin_data_init();
    map_init();
    return out;
}

const ContentTrackRecording& content_track_recording() {
    static const ContentTrackRecording* s_Recording = new ContentTrackRecording(content_record_track());
    return *s_Recording;
}

// ---- Drawing -----------------------------------------------------------------------------------------

namespace {

constexpr float PI = 3.14159265f;

int set_of(int ride_type) {
    return ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD;
}

bool is_flat_ride(int ride_type) {
    return ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ||
           ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_STALL_OR_FACILITY);
}

// The centre curve of each (set, type), in units; empty where the model has no shape.
struct Curve {
    std::vector<ContentPoint> m_Points;
    std::vector<float> m_Roll;  // degrees, left positive
};

const Curve& curve_of(int set, int type) {
    static std::map<int, Curve> s_Curves;
    const int key = set * 256 + type;
    auto it = s_Curves.find(key);
    if (it != s_Curves.end())
        return it->second;
    Curve c;
    const TrackSourceRow* row = track_source_row(set, type);
    std::vector<TrackCurveSample> samples;
    if (row != nullptr && row->m_Shape != TRACK_SHAPE_NONE && row->m_Shape != TRACK_SHAPE_FOOTPRINT &&
        track_shape_curve(*row, samples)) {
        // A point two units along: the rails are drawn a step at a time.
        constexpr float ONE = float(TRACK_FIXED_ONE);
        for (size_t i = 0; i < samples.size(); ++i) {
            const TrackCurveSample& p = samples[i];
            const ContentPoint q{float(p.m_X) / ONE, float(p.m_Y) / ONE, float(p.m_Z) / ONE};
            if (!c.m_Points.empty() && i + 1 < samples.size()) {
                const ContentPoint& l = c.m_Points.back();
                const float d = std::abs(q.m_A - l.m_A) + std::abs(q.m_B - l.m_B) + std::abs(q.m_Z - l.m_Z);
                if (d < 2.0f)
                    continue;
            }
            c.m_Points.push_back(q);
            c.m_Roll.push_back(float(p.m_Roll) / ONE);
        }
    }
    return s_Curves.emplace(key, std::move(c)).first->second;
}

// A point of the piece frame turned to direction `d` about the tile's centre.
ContentPoint turn(ContentPoint p, int d) {
    for (int k = 0; k < (d & 3); ++k)
        p = {p.m_B, 32.0f - p.m_A, p.m_Z};
    return p;
}

ContentPoint turn_vector(ContentPoint v, int d) {
    for (int k = 0; k < (d & 3); ++k)
        v = {v.m_B, -v.m_A, v.m_Z};
    return v;
}

using Clip = ContentTrackClip;

Clip clip_of(const ContentUse& u, const ContentMargin& m) {
    const float ax = float(u.m_AnchorX), ay = float(u.m_AnchorY);
    return {ax + float(u.m_BoxX0 - m.m_Sides), ax + float(u.m_BoxX1 + m.m_Sides), ay + float(u.m_BoxY0 - m.m_Sides),
            ay + float(u.m_BoxY1 + m.m_Sides), float(u.m_BoxZ0 - m.m_Below),      float(u.m_BoxZ1 + m.m_Above)};
}

ContentMaterial remap(int colour, int shift = 0) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = colour;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial ramp(int r, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = r;
    m.m_ShadeShift = shift;
    return m;
}

ContentPoint add(ContentPoint p, ContentPoint v, float k) {
    return {p.m_A + v.m_A * k, p.m_B + v.m_B * k, p.m_Z + v.m_Z * k};
}

float slope_rate(uint8_t code) {
    switch (code) {
    case TRACK_SLOPE_GENTLE_UP: return 0.5f;
    case TRACK_SLOPE_STEEP_UP: return 2.0f;
    case TRACK_SLOPE_GENTLE_DOWN: return -0.5f;
    case TRACK_SLOPE_STEEP_DOWN: return -2.0f;
    case TRACK_SLOPE_VERTICAL_UP: return 4.0f;
    case TRACK_SLOPE_VERTICAL_DOWN: return -4.0f;
    default: return 0.0f;
    }
}

float bank_roll(uint8_t code) {
    switch (code) {
    case 1: return 12.5f;
    case TRACK_BANK_LEFT: return 25.0f;
    case 3: return -12.5f;
    case TRACK_BANK_RIGHT: return -25.0f;
    case TRACK_BANK_UPSIDE_DOWN: return 180.0f;
    default: return 0.0f;
    }
}

bool is_diagonal(const TrackSourceRow* row) { return row != nullptr && row->m_Shape == TRACK_SHAPE_DIAGONAL; }

// The stand-in's path: the declared entry and exit slope and bank across the box along its
// long axis (the diagonal layout's across its diagonal), in the travel direction where it
// lies along it, starting at the box's floor.
void stand_in_path(const ContentTrackUse& use, std::vector<ContentPoint>* path, std::vector<float>* roll, float* rise) {
    const ContentPieceKey& k = use.m_First;
    const ContentUse& u = use.m_Use;
    const TrackSourceRow* row = track_source_row(set_of(k.m_RideType), k.m_TrackType);
    const float s0 = row ? slope_rate(row->m_EntrySlope) : 0.0f, s1 = row ? slope_rate(row->m_ExitSlope) : 0.0f;
    const float r0 = row ? bank_roll(row->m_EntryBank) : 0.0f, r1 = row ? bank_roll(row->m_ExitBank) : 0.0f;
    const float a0 = float(u.m_AnchorX + u.m_BoxX0), a1 = float(u.m_AnchorX + u.m_BoxX1);
    const float b0 = float(u.m_AnchorY + u.m_BoxY0), b1 = float(u.m_AnchorY + u.m_BoxY1);
    const float ca = (a0 + a1) * 0.5f, cb = (b0 + b1) * 0.5f;
    ContentPoint from, to;
    const ContentPoint travel = turn_vector({-1, 0, 0}, k.m_Direction);
    if (is_diagonal(row)) {
        const ContentPoint h = turn_vector({-1, 1, 0}, k.m_Direction);
        const float half = std::min(a1 - a0, b1 - b0) * 0.5f;
        from = {ca - h.m_A * half, cb - h.m_B * half, 0};
        to = {ca + h.m_A * half, cb + h.m_B * half, 0};
    } else if (a1 - a0 >= b1 - b0) {
        const float sign = travel.m_A != 0 ? travel.m_A : 1.0f;
        from = {sign < 0 ? a1 : a0, cb, 0};
        to = {sign < 0 ? a0 : a1, cb, 0};
    } else {
        const float sign = travel.m_B != 0 ? travel.m_B : 1.0f;
        from = {ca, sign < 0 ? b1 : b0, 0};
        to = {ca, sign < 0 ? b0 : b1, 0};
    }
    const float length =
        std::sqrt((to.m_A - from.m_A) * (to.m_A - from.m_A) + (to.m_B - from.m_B) * (to.m_B - from.m_B));
    const int steps = std::max(2, int(length / 2.0f));
    std::vector<float> z(size_t(steps) + 1);
    float lo = 0.0f, hi = 0.0f;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        z[size_t(i)] = length * (s0 * t + (s1 - s0) * t * t * 0.5f);
        lo = std::min(lo, z[size_t(i)]);
        hi = std::max(hi, z[size_t(i)]);
    }
    const float base = float(u.m_BoxZ0) + 5.0f - lo;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        path->push_back({from.m_A + (to.m_A - from.m_A) * t, from.m_B + (to.m_B - from.m_B) * t, base + z[size_t(i)]});
        roll->push_back(r0 + (r1 - r0) * t);
    }
    *rise = hi - lo;
}

// The box of a use, thin sides given a body.
struct Body {
    float m_A0, m_A1, m_B0, m_B1, m_Z0, m_Z1;
};

Body body_of(const ContentUse& u) {
    Body b{float(u.m_AnchorX + u.m_BoxX0),
           float(u.m_AnchorX + u.m_BoxX1),
           float(u.m_AnchorY + u.m_BoxY0),
           float(u.m_AnchorY + u.m_BoxY1),
           float(u.m_BoxZ0),
           float(u.m_BoxZ1)};
    const auto widen = [](float& lo, float& hi) {
        if (hi - lo < 2.0f) {
            const float c = (lo + hi) * 0.5f;
            lo = c - 1.5f;
            hi = c + 1.5f;
        }
    };
    widen(b.m_A0, b.m_A1);
    widen(b.m_B0, b.m_B1);
    if (b.m_Z1 - b.m_Z0 < 1.0f)
        b.m_Z1 = b.m_Z0 + 1.0f;
    return b;
}

ContentMaterial grey(int shift = 0) { return ramp(0, shift); }

// ---- The track's own model -----------------------------------------------------------------------------

const ContentTrackStyle& style_of(const ContentTrackUse& use) { return content_track_style(use.m_First.m_RideType); }

bool has_model(const ContentTrackStyle& style) {
    return style.m_Family != CONTENT_FAMILY_NONE && style.m_Family != CONTENT_FAMILY_TOWER &&
           style.m_Family != CONTENT_FAMILY_MAZE;
}

// The fittings an image shows: the piece's own (brakes, block brakes, boosters, the
// always-lifted turns) and the element bits it was first drawn with.
uint16_t fittings_of(const ContentTrackUse& use) {
    const ContentPieceKey& k = use.m_First;
    uint16_t f = 0;
    switch (k.m_TrackType) {
    case TRACK_TYPE_BRAKES: f |= CONTENT_FIT_BRAKES; break;
    case TRACK_TYPE_BLOCK_BRAKES: f |= CONTENT_FIT_BLOCK; break;
    case TRACK_TYPE_BOOSTER: f |= CONTENT_FIT_BOOSTER; break;
    case TRACK_TYPE_LIFT_TURN_LEFT:
    case TRACK_TYPE_LIFT_TURN_RIGHT: f |= CONTENT_FIT_LIFT; break;
    case TRACK_TYPE_STATION_FRONT:
    case TRACK_TYPE_STATION_BACK:
    case TRACK_TYPE_STATION_MIDDLE: f |= CONTENT_FIT_STATION; break;
    default: break;
    }
    if ((f & CONTENT_FIT_STATION) && !use.m_OffStation)
        f |= CONTENT_FIT_STATION_FLOOR;
    if (k.m_Variant & CONTENT_VARIANT_CABLE_LIFT)
        f |= CONTENT_FIT_CABLE_LIFT;
    else if (k.m_Variant & CONTENT_VARIANT_LIFT)
        f |= CONTENT_FIT_LIFT;
    if (k.m_Variant & CONTENT_VARIANT_BLOCK_CLOSED)
        f |= CONTENT_FIT_BLOCK_CLOSED;
    if (k.m_Variant & CONTENT_VARIANT_ALTERNATE)
        f |= CONTENT_FIT_ALTERNATE;
    if (k.m_Colour == CONTENT_COLOUR_FIXED)
        f |= CONTENT_FIT_FIXED_COLOURS;
    else if (k.m_Colour == CONTENT_COLOUR_SUPPORTS)
        f |= CONTENT_FIT_SUPPORTS_COLOUR;
    // The inverted rides' cars hang with their tops between the rails, over which an image they
    // share with the flying rides' inverted form lays its saddles.
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt)
        if (use.m_RideTypes[size_t(rt)] && content_track_style(rt).m_Family == CONTENT_FAMILY_INVERTED)
            f |= CONTENT_FIT_HUNG_CARS;
    return f;
}

// The whole piece's centre line in the image's canvas frame, and how far it was raised to
// meet the image's box (the ride types whose painters draw their track above the element:
// the rail overhead, the cables of a lift).
struct PiecePath {
    std::vector<ContentPoint> m_Points;
    std::vector<float> m_Roll;
    float m_Raise = 0;
    float m_Low = 0, m_High = 0;  // the line's heights over the box's footprint
    bool m_OverBox = false;       // some of the line passes over the box's footprint
};

// How far past its box an image the line misses looks for track to draw.
constexpr int FALLBACK_REACH = 24;

// A clip grown to the whole tile across.
Clip whole_tile(Clip c) {
    c.m_A0 = std::min(c.m_A0, 0.0f);
    c.m_A1 = std::max(c.m_A1, 32.0f);
    c.m_B0 = std::min(c.m_B0, 0.0f);
    c.m_B1 = std::max(c.m_B1, 32.0f);
    return c;
}

// How far round its box a post beside the tile's track image draws the track (its kerb).
constexpr int POST_REACH = 1;

// A near box lower than this in front of the track is a bank's lip: the cars sort behind it.
constexpr int LIP_HEIGHT = 32;
// How far to each side of a far rail's line a lip draws it.
constexpr float FAR_RAIL_BAND = 1.3f;
// How far past the centre line the half of the track a side's box holds reaches.
constexpr float HALF_OVERLAP = 2.0f;
// How far past a keel's sides a lip's band for it reaches.
constexpr float KEEL_MARGIN = 0.2f;

// A box thin across the track: one side at most 3 units, the other longer.
bool thin_across(const ContentUse& u) { return (u.m_BoxX1 - u.m_BoxX0 <= 3) != (u.m_BoxY1 - u.m_BoxY0 <= 3); }

// Whether a box thin across the track stands on the near half of its tile.
bool on_near_half(const ContentUse& u) {
    return u.m_BoxY1 - u.m_BoxY0 <= 3 ? float(u.m_AnchorY) + float(u.m_BoxY0 + u.m_BoxY1) * 0.5f >= 16.0f
                                      : float(u.m_AnchorX) + float(u.m_BoxX0 + u.m_BoxX1) * 0.5f >= 16.0f;
}

// A box thin across the track on its near side, lower than a lip, that is its tile's only
// track image: the cars on the tile sort behind it.
bool bank_lip(const ContentTrackUse& use) {
    const ContentUse& u = use.m_Use;
    return use.m_AloneOnTile && thin_across(u) && on_near_half(u) && u.m_BoxZ1 - u.m_BoxZ0 < LIP_HEIGHT;
}

// The piece's line over its tiles that draw no track (the middle tiles of a climbing 2 x 2
// turn): each point of it goes to the tile with track nearest along the line, and a clip of
// that tile grows to hold it with the model's width round it.
void hold_line_over_empty_tiles(const ContentTrackUse& use, Clip* c) {
    const ContentPieceKey& k = use.m_First;
    const int set = set_of(k.m_RideType);
    const Curve& curve = curve_of(set, k.m_TrackType);
    const TrackBlock* own = track_piece_block(set, k.m_TrackType, k.m_Sequence);
    if (curve.m_Points.empty() || own == nullptr)
        return;
    const std::set<uint32_t>& drawn = content_track_recording().m_TrackTiles;
    const auto draws = [&](int s) {
        return drawn.count(content_track_tile_key(k.m_RideType, k.m_TrackType, k.m_Direction, s)) != 0;
    };
    std::vector<int> tiles;  // the piece's tiles, by sequence
    for (int s = 0;; ++s) {
        const TrackBlock* b = track_piece_block(set, k.m_TrackType, s);
        if (b == nullptr || b->m_Index == TRACK_BLOCK_END)
            break;
        tiles.push_back(s);
    }
    bool empty = false;
    for (const int s : tiles)
        empty = empty || !draws(s);
    if (!empty)
        return;
    // Each point's tile: the sequence of a tile with track under it, EMPTY over one without,
    // -1 off the piece.
    constexpr int EMPTY = -2;
    const ContentPoint shift = turn_vector({float(own->m_X), float(own->m_Y), 0}, k.m_Direction);
    std::vector<ContentPoint> local;
    std::vector<int> under;
    for (const ContentPoint& q : curve.m_Points) {
        const ContentPoint t = turn(q, k.m_Direction);
        const ContentPoint p{t.m_A - shift.m_A, t.m_B - shift.m_B, 0};
        int found = -1;
        for (const int s : tiles) {
            const TrackBlock* b = track_piece_block(set, k.m_TrackType, s);
            const ContentPoint o = turn_vector({float(b->m_X - own->m_X), float(b->m_Y - own->m_Y), 0}, k.m_Direction);
            if (p.m_A < o.m_A || p.m_A > o.m_A + 32.0f || p.m_B < o.m_B || p.m_B > o.m_B + 32.0f)
                continue;
            if (draws(s)) {
                found = s;
                break;
            }
            found = EMPTY;
        }
        local.push_back(p);
        under.push_back(found);
    }
    const float across = content_track_model_reach(style_of(use)).m_Across;
    for (size_t i = 0; i < local.size(); ++i) {
        if (under[i] != EMPTY)
            continue;
        // The nearest point along the line on a tile that draws.
        int owner = -1;
        for (size_t d = 1; d < local.size() && owner < 0; ++d) {
            if (i >= d && under[i - d] >= 0)
                owner = under[i - d];
            else if (i + d < local.size() && under[i + d] >= 0)
                owner = under[i + d];
        }
        if (owner != k.m_Sequence)
            continue;
        const ContentPoint& p = local[i];
        c->m_A0 = std::min(c->m_A0, p.m_A - across);
        c->m_A1 = std::max(c->m_A1, p.m_A + across);
        c->m_B0 = std::min(c->m_B0, p.m_B - across);
        c->m_B1 = std::max(c->m_B1, p.m_B + across);
    }
}

// Which way the piece's line runs over the image's tile where it runs straight across it: 0
// along a, 1 along b, -1 neither (a turn, a diagonal, or no line there).
int line_axis_on_tile(const ContentTrackUse& use) {
    const ContentPieceKey& k = use.m_First;
    const int set = set_of(k.m_RideType);
    const Curve& curve = curve_of(set, k.m_TrackType);
    const TrackBlock* own = track_piece_block(set, k.m_TrackType, k.m_Sequence);
    if (curve.m_Points.empty() || own == nullptr)
        return -1;
    const ContentPoint shift = turn_vector({float(own->m_X), float(own->m_Y), 0}, k.m_Direction);
    float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
    for (const ContentPoint& q : curve.m_Points) {
        const ContentPoint t = turn(q, k.m_Direction);
        const float a = t.m_A - shift.m_A, b = t.m_B - shift.m_B;
        if (a < 0.0f || a > 32.0f || b < 0.0f || b > 32.0f)
            continue;
        a0 = std::min(a0, a);
        a1 = std::max(a1, a);
        b0 = std::min(b0, b);
        b1 = std::max(b1, b);
    }
    if (a1 < a0)
        return -1;
    constexpr float ACROSS = 2.0f, ALONG = 24.0f;
    if (b1 - b0 <= ACROSS && a1 - a0 >= ALONG)
        return 0;
    if (a1 - a0 <= ACROSS && b1 - b0 >= ALONG)
        return 1;
    return -1;
}

// The part of the tile an image draws its track in: its box grown by the model's reach, and
// for a box thin across the track (its near or far side, split off so cars sort between the
// halves) the half of the track on its side, or the whole tile where it is the tile's only
// track image (but a bank's lip, whose half keeps the cars behind it in sight; it adds its far
// rails by draw_far_rails), for a post-sized box the whole tile, unless the
// piece's broad image holds the tile's track: then only what lies at the post (a post sorts
// in front of the cars on the tile, and the track it held would cover them). A broad box or
// a tile's only image also holds the line over the piece's tiles beside it that draw nothing.
Clip track_clip(const ContentTrackUse& use, const ContentMargin& m) {
    const ContentUse& u = use.m_Use;
    Clip c = clip_of(u, m);
    const int wa = u.m_BoxX1 - u.m_BoxX0, wb = u.m_BoxY1 - u.m_BoxY0;
    const float ca = float(u.m_AnchorX) + float(u.m_BoxX0 + u.m_BoxX1) * 0.5f;
    const float cb = float(u.m_AnchorY) + float(u.m_BoxY0 + u.m_BoxY1) * 0.5f;
    if (wa <= 3 && wb <= 3 && use.m_BesideBroad) {
        c = clip_of(u, {POST_REACH, m.m_Below, m.m_Above});
    } else if ((wa <= 3 && wb <= 3) || (use.m_AloneOnTile && !bank_lip(use))) {
        c = whole_tile(c);
        hold_line_over_empty_tiles(use, &c);
    } else if ((wa <= 3 || wb <= 3) && line_axis_on_tile(use) == (wb <= 3 ? 1 : 0)) {
        // A box thin along a straight line, across the track at an end of the tile (the steep
        // pieces' high end): the half of the track across on its side (the other side's box
        // holds the rest), over the whole tile along. Its end alone left the track's near half
        // over the rest of the tile to no image.
        const bool near = (wb <= 3 ? cb : ca) >= 16.0f;
        float& lo = wb <= 3 ? c.m_A0 : c.m_B0;
        float& hi = wb <= 3 ? c.m_A1 : c.m_B1;
        if (near)
            lo = 16.0f - HALF_OVERLAP;
        else
            hi = 16.0f + HALF_OVERLAP;
        float& from = wb <= 3 ? c.m_B0 : c.m_A0;
        float& to = wb <= 3 ? c.m_B1 : c.m_A1;
        from = std::min(from, 0.0f);
        to = std::max(to, 32.0f);
    } else if (wb <= 3) {
        (cb >= 16.0f ? c.m_B0 : c.m_B1) =
            cb >= 16.0f ? std::min(c.m_B0, 16.0f - HALF_OVERLAP) : std::max(c.m_B1, 16.0f + HALF_OVERLAP);
    } else if (wa <= 3) {
        (ca >= 16.0f ? c.m_A0 : c.m_A1) =
            ca >= 16.0f ? std::min(c.m_A0, 16.0f - HALF_OVERLAP) : std::max(c.m_A1, 16.0f + HALF_OVERLAP);
    } else {
        hold_line_over_empty_tiles(use, &c);
    }
    return c;
}

// How far past its tile's edges an image holding the tile's track reaches. A part of the
// model is drawn only where all its corners lie in the clip, so the images of two tiles
// meeting where the line crosses their edge aslant both dropped a part laid across the whole
// track there (the planks and the deck under them: a seam of land across the large turns).
// Past the model's reach across and a step along the line, one of them holds each part. A
// channel is swept in narrow strips and keeps the margin: reaching further, a neighbour's
// walls covered the boats and sleds.
float past_tile_edges(const ContentTrackUse& use, const ContentMargin& m) {
    const ContentTrackStyle& style = style_of(use);
    if (content_track_channel_floor(style, 0.0f) > -50.0f)
        return float(m.m_Sides);
    return std::max(float(m.m_Sides), std::ceil(content_track_model_reach(style).m_Across) + 2.0f);
}

// The clip an image draws its track in: a broad box's also holds the track over the rest of
// its tile. The view draws a tile's images only in the screen columns of the tile, so a
// neighbour's image, reaching over the tile from its own box, is cut off there (the land
// showed through the middle of the small turns).
Clip image_clip(const ContentTrackUse& use, const ContentMargin& m) {
    Clip c = track_clip(use, m);
    const ContentUse& u = use.m_Use;
    const float a0 = float(u.m_AnchorX + u.m_BoxX0), a1 = float(u.m_AnchorX + u.m_BoxX1);
    const float b0 = float(u.m_AnchorY + u.m_BoxY0), b1 = float(u.m_AnchorY + u.m_BoxY1);
    const bool on_tile = a1 > 0.0f && a0 < 32.0f && b1 > 0.0f && b0 < 32.0f;
    if (on_tile && u.m_BoxX1 - u.m_BoxX0 > 3 && u.m_BoxY1 - u.m_BoxY0 > 3) {
        const float s = past_tile_edges(use, m);
        c.m_A0 = std::min(c.m_A0, -s);
        c.m_A1 = std::max(c.m_A1, 32.0f + s);
        c.m_B0 = std::min(c.m_B0, -s);
        c.m_B1 = std::max(c.m_B1, 32.0f + s);
    }
    return c;
}

// How far a clip reaches past the box it was made for, across (for the fit of the picture).
int clip_sides(const ContentUse& u, const Clip& c) {
    const float ax = float(u.m_AnchorX), ay = float(u.m_AnchorY);
    const float reach = std::max({ax + float(u.m_BoxX0) - c.m_A0, c.m_A1 - ax - float(u.m_BoxX1),
                                  ay + float(u.m_BoxY0) - c.m_B0, c.m_B1 - ay - float(u.m_BoxY1)});
    return int(std::ceil(reach));
}

PiecePath piece_path(const ContentTrackUse& use) {
    PiecePath out;
    const ContentPieceKey& k = use.m_First;
    const int set = set_of(k.m_RideType);
    const Curve& c = curve_of(set, k.m_TrackType);
    if (c.m_Points.empty())
        return out;
    const ContentUse& u = use.m_Use;
    const TrackBlock* block = track_piece_block(set, k.m_TrackType, k.m_Sequence);
    const ContentPoint origin = block != nullptr ? ContentPoint{float(block->m_X), float(block->m_Y), float(block->m_Z)}
                                                 : ContentPoint{0, 0, 0};
    const ContentPoint shift = turn_vector(origin, k.m_Direction);
    const Clip over = track_clip(use, {2, 0, 0});
    const float a0 = over.m_A0, a1 = over.m_A1, b0 = over.m_B0, b1 = over.m_B1;
    out.m_Low = 1e9f;
    out.m_High = -1e9f;
    for (size_t i = 0; i < c.m_Points.size(); ++i) {
        const ContentPoint t = turn(c.m_Points[i], k.m_Direction);
        const ContentPoint local{t.m_A - shift.m_A, t.m_B - shift.m_B, t.m_Z - origin.m_Z - float(u.m_AnchorZ)};
        out.m_Points.push_back(local);
        out.m_Roll.push_back(c.m_Roll[i]);
        if (local.m_A >= a0 && local.m_A <= a1 && local.m_B >= b0 && local.m_B <= b1) {
            out.m_OverBox = true;
            out.m_Low = std::min(out.m_Low, local.m_Z);
            out.m_High = std::max(out.m_High, local.m_Z);
        }
    }
    // The families whose rail runs overhead have it drawn over the element.
    const ContentTrackStyle& style = style_of(use);
    out.m_Raise = (k.m_Variant & CONTENT_VARIANT_ALTERNATE) ? style.m_AlternateRaise : style.m_Raise;
    for (ContentPoint& p : out.m_Points)
        p.m_Z += out.m_Raise;
    if (out.m_OverBox) {
        out.m_Low += out.m_Raise;
        out.m_High += out.m_Raise;
    }
    return out;
}

// The towers' caps, drawn over their top section.
constexpr uint32_t LAUNCH_TOWER_CAP = 14601, DROP_TOWER_CAP = 14594;
constexpr int LAUNCH_TOWER = 12;

// A tower's images: where the box is tall and narrow a mast (the launch tower's a round steel
// tube in remap 1 banded in remap 2 every 8 units, with its launch rail; the others' a
// lattice of corner posts and braces) or its cap over the top section (the launch tower's a
// dome with an aerial, the drop tower's a wide head housing its winch under a warning lamp);
// the mast's base slab where it is flat; a cabin ring round the mast otherwise.
bool draw_tower(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    const float w = std::min(b.m_A1 - b.m_A0, b.m_B1 - b.m_B0), h = b.m_Z1 - b.m_Z0;
    const ContentMaterial post = remap(1), brace = remap(2), steel = grey(1);
    const bool launch = use.m_First.m_RideType == LAUNCH_TOWER;
    const float length = std::max(b.m_A1 - b.m_A0, b.m_B1 - b.m_B0);
    if (w <= 3.5f && length >= 16.0f) {
        // A fence along the base's edge: posts every 8 units and two rails, in remap 1.
        const bool along_a = b.m_A1 - b.m_A0 >= b.m_B1 - b.m_B0;
        const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f, z0 = b.m_Z0;
        for (float t = 1.0f; t <= length - 1.0f + 0.01f; t += (length - 2.0f) / 4.0f) {
            const float pa = along_a ? b.m_A0 + t : ca, pb = along_a ? cb : b.m_B0 + t;
            canvas.Box(pa - 0.6f, pb - 0.6f, z0, pa + 0.6f, pb + 0.6f, z0 + 8.0f, post);
        }
        for (const float z : {z0 + 3.5f, z0 + 7.0f})
            canvas.Box(along_a ? b.m_A0 : ca - 0.4f, along_a ? cb - 0.4f : b.m_B0, z, along_a ? b.m_A1 : ca + 0.4f,
                       along_a ? cb + 0.4f : b.m_B1, z + 0.8f, post);
        return true;
    }
    if (h >= 6.0f && w <= 16.0f) {
        const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
        const ContentFrame f{{ca, cb, 0}};
        if (index == LAUNCH_TOWER_CAP) {
            content_solid_drum(canvas, f, 0, 0, b.m_Z1 - 7.0f, b.m_Z1 - 3.0f, 3.0f, 3.0f, 16, brace);
            content_solid_drum(canvas, f, 0, 0, b.m_Z1 - 3.0f, b.m_Z1, 3.0f, 1.0f, 16, post);
            content_solid_bar(canvas, f, {0, 0, b.m_Z1}, {0, 0, b.m_Z1 + 0.9f}, 0.5f, grey(-4));
            return true;
        }
        if (index == DROP_TOWER_CAP) {
            content_solid_box(canvas, f, -3.2f, 3.2f, -3.2f, 3.2f, b.m_Z1 - 8.0f, b.m_Z1 - 1.5f, brace);
            content_solid_box(canvas, f, -3.5f, 3.5f, -3.5f, 3.5f, b.m_Z1 - 1.5f, b.m_Z1 - 0.5f, post);
            content_solid_box(canvas, f, -3.2f, 3.2f, -0.6f, 0.6f, b.m_Z1 - 6.0f, b.m_Z1 - 3.0f, grey(-6));
            content_solid_sphere(canvas, f.At(0, 0, b.m_Z1), 0.8f, 0.8f, ramp(CONTENT_RAMP_RED, 4));
            return true;
        }
        if (launch) {
            // As stout as its box lets it be: it carries the ring of seats and reads as the
            // tower at a quarter of its size.
            content_solid_drum(canvas, f, 0, 0, b.m_Z0, b.m_Z1, 2.6f, 2.6f, 16, post);
            for (float z = b.m_Z0 + 3.0f; z + 1.5f <= b.m_Z1; z += 8.0f)
                content_solid_drum(canvas, f, 0, 0, z, z + 1.5f, 3.0f, 3.0f, 16, brace);
            canvas.Box(ca + 2.3f, cb - 0.6f, b.m_Z0, ca + 3.1f, cb + 0.6f, b.m_Z1, steel);
            return true;
        }
        const float r = std::max(1.5f, std::min(5.0f, w * 0.5f - 0.5f));
        for (const float da : {-r, r})
            for (const float db : {-r, r})
                canvas.Box(ca + da - 0.8f, cb + db - 0.8f, b.m_Z0, ca + da + 0.8f, cb + db + 0.8f, b.m_Z1, post);
        for (float z = b.m_Z0 + 4.0f; z + 1.0f <= b.m_Z1; z += 8.0f) {
            canvas.Box(ca - r, cb + r - 0.5f, z, ca + r, cb + r + 0.5f, z + 1.0f, brace);
            canvas.Box(ca + r - 0.5f, cb - r, z, ca + r + 0.5f, cb + r, z + 1.0f, brace);
        }
        canvas.Box(ca - 0.6f, cb - 0.6f, b.m_Z0, ca + 0.6f, cb + 0.6f, b.m_Z1, steel);
        return true;
    }
    if (h < 6.0f) {
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, grey(-1));
        canvas.Speckle(uint32_t(b.m_A0 * 5 + b.m_B0 * 11), 60, grey(), 4);
        canvas.Outline(remap(1), 5);
        return true;
    }
    canvas.Box(b.m_A0 + 1, b.m_B0 + 1, b.m_Z0, b.m_A1 - 1, b.m_B1 - 1, b.m_Z1 - 2, remap(1));
    canvas.Box(b.m_A0, b.m_B0, b.m_Z1 - 2, b.m_A1, b.m_B1, b.m_Z1, remap(2));
    return true;
}

// A tower of a cable ride (a tall narrow box): a lattice pole with a crossarm at its head
// carrying a sheave each side, across the line the piece runs along.
bool draw_cable_tower(const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
    const ContentMaterial pole = remap(1), arm = remap(1, 2), sheave = ramp(6, 1);
    canvas.Box(ca - 1.0f, cb - 1.0f, b.m_Z0, ca + 1.0f, cb + 1.0f, b.m_Z1 - 1.0f, pole);
    for (float z = b.m_Z0 + 6.0f; z + 1.0f < b.m_Z1 - 2.0f; z += 6.0f)
        canvas.Box(ca - 1.4f, cb - 1.4f, z, ca + 1.4f, cb + 1.4f, z + 0.6f, arm);
    const bool along_a = (use.m_First.m_Direction & 1) == 0;
    const float da = along_a ? 0.0f : 4.0f, db = along_a ? 4.0f : 0.0f;
    canvas.Box(ca - da - 0.7f, cb - db - 0.7f, b.m_Z1 - 2.0f, ca + da + 0.7f, cb + db + 0.7f, b.m_Z1 - 0.5f, arm);
    for (const float k : {-1.0f, 1.0f})
        canvas.Box(ca + k * da * 0.6f - 0.8f, cb + k * db * 0.6f - 0.8f, b.m_Z1 - 0.5f, ca + k * da * 0.6f + 0.8f,
                   cb + k * db * 0.6f + 0.8f, b.m_Z1 + 0.5f, sheave);
    return true;
}

// A palette value `k` shades lighter (darker below zero) within its ramp.
uint8_t shaded(uint8_t v, int k) {
    if (v < 10 || v >= 226)
        return v;
    const int shade = std::clamp((v - 10) % 12 + k, 0, 11);
    return uint8_t(v - (v - 10) % 12 + shade);
}

// A maze's images in its wall style, each filling its box: hedges trimmed flat and speckled
// with leaves; brick walls in courses under a stone coping; ice blocks under a crust of snow;
// wooden fences of posts and rails (a quarter filled close-boarded). A flat box is the path
// between them.
bool draw_maze(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    if (b.m_Z1 - b.m_Z0 < 4.0f) {
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, ramp(2, -1));
        canvas.Speckle(uint32_t(b.m_A0 * 3 + b.m_B0 * 7), 90, ramp(2), 3);
        return true;
    }
    ContentMazeStyle style = CONTENT_MAZE_HEDGE;
    for (uint8_t k = 0; k < CONTENT_MAZE_STYLES; ++k)
        if (index >= CONTENT_MAZE_FIRST_IMAGE[k] && index < CONTENT_MAZE_FIRST_IMAGE[k] + CONTENT_MAZE_STYLE_IMAGES)
            style = ContentMazeStyle(k);
    const uint32_t seed = uint32_t(b.m_A0 * 13 + b.m_B0 * 17 + b.m_Z1);
    const float wa = b.m_A1 - b.m_A0, wb = b.m_B1 - b.m_B0;
    const auto joint = [](float u, float step, float width) { return std::fmod(u + 256.0f, step) < width; };
    switch (style) {
    case CONTENT_MAZE_BRICK:
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1 - 1.0f, ramp(CONTENT_RAMP_RED, -2));
        // Courses 2.5 units high, bricks 5 long, every other course half a brick on.
        canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
            const float z = at.m_Z - b.m_Z0;
            const int course = int(z / 2.5f);
            const float t = at.m_A + at.m_B + ((course & 1) ? 2.5f : 0.0f);
            return joint(z, 2.5f, 0.5f) || joint(t, 5.0f, 0.6f) ? shaded(v, 3) : v;
        });
        canvas.Box(b.m_A0 - 0.4f, b.m_B0 - 0.4f, b.m_Z1 - 1.0f, b.m_A1 + 0.4f, b.m_B1 + 0.4f, b.m_Z1,
                   ramp(CONTENT_RAMP_GREY, -3));
        break;
    case CONTENT_MAZE_ICE:
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1 - 1.0f, ramp(CONTENT_RAMP_SKY, 1));
        // Blocks 5 units square with pale joints, streaks catching the light.
        canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t v) {
            const float z = at.m_Z - b.m_Z0;
            if (joint(z, 5.0f, 0.5f) || joint(at.m_A + at.m_B, 5.0f, 0.5f))
                return shaded(v, 3);
            return (x - y + 64) % 7 == 0 ? shaded(v, 2) : v;
        });
        canvas.Box(b.m_A0 - 0.3f, b.m_B0 - 0.3f, b.m_Z1 - 1.0f, b.m_A1 + 0.3f, b.m_B1 + 0.3f, b.m_Z1,
                   ramp(CONTENT_RAMP_GREY, 4));
        canvas.Speckle(seed, 80, ramp(CONTENT_RAMP_SKY), 4);
        break;
    case CONTENT_MAZE_FENCE: {
        const ContentMaterial post = ramp(CONTENT_RAMP_EARTH, -4), rail = ramp(CONTENT_RAMP_EARTH, -2);
        const float z0 = b.m_Z0, z1 = b.m_Z1;
        if (wa <= 3.5f && wb <= 3.5f) {
            // A post with a cap.
            const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
            canvas.Box(ca - 0.9f, cb - 0.9f, z0, ca + 0.9f, cb + 0.9f, z1, post);
            canvas.Box(ca - 1.1f, cb - 1.1f, z1 - 0.6f, ca + 1.1f, cb + 1.1f, z1, rail);
            break;
        }
        if (wa > 3.5f && wb > 3.5f) {
            // A quarter filled: a close-boarded block, its planks upright, a rail round its top.
            canvas.Box(b.m_A0, b.m_B0, z0, b.m_A1, b.m_B1, z1 - 1.0f, rail);
            canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
                return at.m_Z < z1 - 1.05f && joint(at.m_A + at.m_B, 2.0f, 0.5f) ? shaded(v, -3) : v;
            });
            canvas.Box(b.m_A0 - 0.3f, b.m_B0 - 0.3f, z1 - 1.0f, b.m_A1 + 0.3f, b.m_B1 + 0.3f, z1, post);
            break;
        }
        // A fence along the box's long axis: three rails between posts every five units.
        const bool along_a = wa > wb;
        const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
        const float t0 = along_a ? b.m_A0 : b.m_B0, t1 = along_a ? b.m_A1 : b.m_B1;
        for (const float z : {z0 + 2.5f, z0 + 5.5f, z1 - 1.5f})
            canvas.Box(along_a ? t0 : ca - 0.5f, along_a ? cb - 0.5f : t0, z, along_a ? t1 : ca + 0.5f,
                       along_a ? cb + 0.5f : t1, z + 1.2f, rail);
        const int gaps = std::max(1, int(std::round((t1 - t0 - 1.4f) / 5.0f)));
        for (int i = 0; i <= gaps; ++i) {
            const float t = t0 + 0.7f + (t1 - t0 - 1.4f) * float(i) / float(gaps);
            const float pa = along_a ? t : ca, pb = along_a ? cb : t;
            canvas.Box(pa - 0.7f, pb - 0.7f, z0, pa + 0.7f, pb + 0.7f, z1, post);
        }
        break;
    }
    default:
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, ramp(5, -2));
        canvas.Speckle(seed, 220, ramp(5), 7);
        canvas.Speckle(seed * 3 + 1, 120, ramp(5), 2);
        // A shadow along its foot.
        canvas.RecolourAt(
            [&](int, int, const ContentPoint& at, uint8_t v) { return at.m_Z < b.m_Z0 + 1.2f ? shaded(v, -2) : v; });
        break;
    }
    return true;
}

// The mini golf holes (track types 201-205) end in a cup.
bool golf_hole(int track_type) { return track_type >= 201 && track_type <= 205; }

// What a hole stands over its green, in the images the painters sort in front of the
// players (a thin box high over each tile, or on some tiles, by direction, a low one along
// an edge; both draw the tile's furniture, so it shows at every rotation): over the tile where
// the piece ends the cup with its flag; over the tile of the hole's obstacle the obstacle (a
// windmill over the lane on the first, a covered bridge on the second, bumper posts on the
// third, a tree inside the turn of the fourth, a turret inside the fifth's); over the others
// a pair of marker posts at the lane's sides. The bridge in the track's main colour, flags
// and roofs in its second.
bool draw_golf_furniture(const ContentTrackUse& use, ContentCanvas& canvas) {
    const ContentUse& u = use.m_Use;
    const ContentPieceKey& k = use.m_First;
    const ContentMaterial board = remap(1), trim = remap(2), white = grey(4), dark = grey(-8);
    const PiecePath p = piece_path(use);
    const float ta = float(u.m_AnchorX), tb = float(u.m_AnchorY);
    const auto on_tile = [&](const ContentPoint& q) {
        return q.m_A >= ta - 0.5f && q.m_A <= ta + 32.5f && q.m_B >= tb - 0.5f && q.m_B <= tb + 32.5f;
    };
    std::vector<size_t> here;
    for (size_t i = 0; i < p.m_Points.size(); ++i)
        if (on_tile(p.m_Points[i]))
            here.push_back(i);
    if (here.empty() || p.m_Points.size() < 4)
        return false;
    // The lane's frame at point i: forward along it, left across it.
    const auto frame_at = [&](size_t i) {
        const size_t j = std::min(i + 1, p.m_Points.size() - 1), h = j == i ? i - 1 : i;
        const ContentPoint &q0 = p.m_Points[h], &q1 = p.m_Points[j];
        const float da = q1.m_A - q0.m_A, db = q1.m_B - q0.m_B, len = std::max(1e-3f, std::hypot(da, db));
        ContentFrame f;
        f.m_Origin = {p.m_Points[i].m_A, p.m_Points[i].m_B, p.m_Points[i].m_Z};
        f.m_F = {da / len, db / len, 0};
        f.m_L = {-db / len, da / len, 0};
        return f;
    };
    const ContentTrackStyle& style = style_of(use);
    const float w = style.m_HalfWidth > 0 ? style.m_HalfWidth : 10.0f;
    if (on_tile(p.m_Points.back())) {
        // The cup a few units short of the end, its flag on a white pole.
        const ContentFrame f = frame_at(p.m_Points.size() - 4);
        content_solid_drum(canvas, f, 0, 0, 0.02f, 0.12f, 1.6f, 1.6f, 10, dark);
        content_solid_bar(canvas, f, {0, 0, 0}, {0, 0, 14.0f}, 0.5f, white);
        content_solid_box(canvas, f, -0.2f, 0.2f, 0.2f, 5.0f, 10.0f, 14.0f, trim);
        return true;
    }
    const int obstacle_tile = k.m_TrackType >= 204 ? 1 : 0;
    const ContentFrame f = frame_at(here[here.size() / 2]);
    if (k.m_Sequence != obstacle_tile) {
        for (const float l : {-w + 1.0f, w - 1.0f}) {
            content_solid_drum(canvas, f, 0, l, 0, 3.0f, 0.7f, 0.7f, 8, white);
            content_solid_drum(canvas, f, 0, l, 3.0f, 3.8f, 0.8f, 0.4f, 8, trim);
        }
        return true;
    }
    switch (k.m_TrackType) {
    case 201: {
        // A windmill over the lane, the ball through its door; sails on the face towards the tee.
        content_solid_box(canvas, f, -4.0f, 4.0f, -5.0f, -2.0f, 0, 12.0f, white);
        content_solid_box(canvas, f, -4.0f, 4.0f, 2.0f, 5.0f, 0, 12.0f, white);
        content_solid_box(canvas, f, -4.0f, 4.0f, -5.0f, 5.0f, 5.0f, 12.0f, white);
        content_solid_box(canvas, f, -4.5f, 4.5f, -5.5f, 5.5f, 12.0f, 13.0f, board);
        content_solid_drum(canvas, f, 0, 0, 13.0f, 19.0f, 5.5f, 0.0f, 8, trim);
        for (int s = 0; s < 4; ++s) {
            const float a = (45.0f + 90.0f * float(s)) * PI / 180.0f;
            const ContentVec hub{-4.6f, 0, 10.0f}, tip{-4.6f, 9.5f * std::cos(a), 10.0f + 9.5f * std::sin(a)};
            const ContentVec mid{-4.8f, 0.35f * tip.m_B, 10.0f + 0.35f * (tip.m_Z - 10.0f)};
            content_solid_bar(canvas, f, hub, tip, 0.6f, ramp(CONTENT_RAMP_EARTH, -2));
            content_solid_bar(canvas, f, mid, {-4.8f, tip.m_B, tip.m_Z}, 2.2f, grey(3));
        }
        break;
    }
    case 202:
        // A covered bridge over the lane: two walls, a pitched roof.
        for (const float l : {-w - 1.0f, w - 1.0f})
            content_solid_box(canvas, f, -5.0f, 5.0f, l, l + 2.0f, 0, 7.0f, board);
        content_solid_box(canvas, f, -5.5f, 5.5f, -w - 1.5f, w + 1.5f, 7.0f, 8.0f, remap(1, -2));
        content_solid_loft(
            canvas, f,
            {{-5.5f, -w - 1.5f, 8.0f}, {5.5f, -w - 1.5f, 8.0f}, {5.5f, w + 1.5f, 8.0f}, {-5.5f, w + 1.5f, 8.0f}},
            {{-5.5f, -0.2f, 13.0f}, {5.5f, -0.2f, 13.0f}, {5.5f, 0.2f, 13.0f}, {-5.5f, 0.2f, 13.0f}}, trim);
        break;
    case 203:
        // Bumper posts staggered across the lane.
        for (const ContentVec& at : {ContentVec{-6.0f, -5.0f, 0}, ContentVec{0, 4.0f, 0}, ContentVec{6.0f, -2.0f, 0}}) {
            content_solid_drum(canvas, f, at.m_A, at.m_B, 0, 4.0f, 1.8f, 1.8f, 10, trim);
            content_solid_drum(canvas, f, at.m_A, at.m_B, 4.0f, 4.8f, 1.8f, 1.0f, 10, white);
        }
        break;
    case 204: {
        // A tree inside the turn (the right side).
        content_solid_drum(canvas, f, 0, -w - 3.5f, 0, 8.0f, 1.0f, 0.8f, 8, ramp(CONTENT_RAMP_EARTH, -2));
        content_solid_sphere(canvas, f.At(0, -w - 3.5f, 12.0f), 4.5f, 5.0f, ramp(CONTENT_RAMP_GRASS, -1));
        break;
    }
    default: {
        // A turret inside the turn (the left side), battlements and a pennant.
        const float l = w + 3.5f;
        content_solid_drum(canvas, f, 0, l, 0, 14.0f, 3.2f, 3.2f, 10, grey(0));
        for (int m = 0; m < 5; ++m) {
            const float a = float(m) * 2.0f * PI / 5.0f;
            content_solid_box(canvas, f, 2.7f * std::cos(a) - 0.7f, 2.7f * std::cos(a) + 0.7f,
                              l + 2.7f * std::sin(a) - 0.7f, l + 2.7f * std::sin(a) + 0.7f, 14.0f, 16.0f, grey(0));
        }
        content_solid_bar(canvas, f, {0, l, 14.0f}, {0, l, 21.0f}, 0.4f, grey(-4));
        content_solid_box(canvas, f, -0.2f, 0.2f, l, l + 3.5f, 18.5f, 21.0f, trim);
        break;
    }
    }
    return true;
}

// The bumper cars' arena (ride type 25): its images, by what the painter lays on every tile.
constexpr int DODGEMS_RIDE_TYPE = 25;
constexpr uint32_t ARENA_FLOOR = 21964, ARENA_COVER = 21965, ARENA_GLASS = 21969, ARENA_FENCE = 21973;
constexpr float ARENA_ROOF = 30.0f;  // the cover's height over the floor

// The floor a steel deck in the supports colour, its plates' joints darker; the roof over it
// a frame of beams in the track's colours (each tile's beams along its edges, the tiles'
// parities the painter alternates by banded in the second colour) and the tinted panes the
// painter lays see-through between them, so the cars show under it; the fences along the
// square's edges rails on posts, a pillar at each end carrying the roof.
bool draw_arena(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    if (index == ARENA_FLOOR) {
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, remap(1, -3));
        canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
            const auto joint = [](float u) { return std::fmod(u + 256.0f, 8.0f) < 0.6f; };
            return at.m_Z > b.m_Z1 - 0.05f && (joint(at.m_A) || joint(at.m_B)) ? shaded(v, -2) : v;
        });
        return true;
    }
    if (index >= ARENA_COVER && index < ARENA_COVER + 4) {
        const bool banded = ((index - ARENA_COVER) & 1) == 0;
        const ContentMaterial beam = remap(1), band = remap(2);
        const float z0 = b.m_Z0, z1 = z0 + 1.5f;
        for (const float a : {b.m_A0, b.m_A1 - 1.0f})
            canvas.Box(a, b.m_B0, z0, a + 1.0f, b.m_B1, z1, beam);
        for (const float bb : {b.m_B0, b.m_B1 - 1.0f})
            canvas.Box(b.m_A0, bb, z0, b.m_A1, bb + 1.0f, z1, beam);
        const float ma = (b.m_A0 + b.m_A1) * 0.5f;
        canvas.Box(ma - 0.5f, b.m_B0, z0, ma + 0.5f, b.m_B1, z1 - 0.5f, banded ? band : beam);
        if (banded)
            for (const float bb : {b.m_B0, b.m_B1 - 1.0f})
                canvas.Box(b.m_A0, bb, z1, b.m_A1, bb + 1.0f, z1 + 0.5f, band);
        return true;
    }
    if (index >= ARENA_GLASS && index < ARENA_GLASS + 4) {
        canvas.Box(b.m_A0 + 1.0f, b.m_B0 + 1.0f, b.m_Z0 + 0.5f, b.m_A1 - 1.0f, b.m_B1 - 1.0f, b.m_Z0 + 1.0f, grey(2));
        return true;
    }
    if (index >= ARENA_FENCE && index < ARENA_FENCE + 4) {
        const bool along_a = b.m_A1 - b.m_A0 >= b.m_B1 - b.m_B0;
        const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
        const float t0 = along_a ? b.m_A0 : b.m_B0, t1 = along_a ? b.m_A1 : b.m_B1, z0 = b.m_Z0;
        const ContentMaterial rail = remap(1), pillar = remap(1, -2);
        for (const float z : {z0 + 2.5f, z0 + 5.5f})
            canvas.Box(along_a ? t0 : ca - 0.4f, along_a ? cb - 0.4f : t0, z, along_a ? t1 : ca + 0.4f,
                       along_a ? cb + 0.4f : t1, z + 1.0f, rail);
        for (const float t : {t0 + 0.8f, (t0 + t1) * 0.5f, t1 - 0.8f}) {
            const float pa = along_a ? t : ca, pb = along_a ? cb : t;
            const bool end = t != (t0 + t1) * 0.5f;
            const float top = end ? ARENA_ROOF : z0 + 6.5f;
            const float r = end ? 0.9f : 0.5f;
            canvas.Box(pa - r, pb - r, 0.0f, pa + r, pb + r, top, end ? pillar : rail);
        }
        return true;
    }
    return false;
}

// The station platforms, walls, roofs and fences, in the style of the ride's family where
// the images are the ride's own and in the entrance style's theme for the walls and roofs.
bool draw_station(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas) {
    return content_draw_station_part(index, use, canvas);
}

// A flat ride's structure, a support piece or anything else: a tower section where the box
// is tall, a floor where it is flat, else a body under a cover.
bool draw_structure(const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    const float w = std::max(b.m_A1 - b.m_A0, b.m_B1 - b.m_B0), h = b.m_Z1 - b.m_Z0;
    if (use.m_First.m_Role == CONTENT_ROLE_SUPPORT) {
        // (The supports' own images are the land pass's: this is for any other a support
        // call adds.)
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, remap(1));
        return true;
    }
    if (h > 1.5f * w && h >= 8.0f) {
        // A tower section: a column with a band every 8 units.
        const float ia = (b.m_A1 - b.m_A0) * 0.2f, ib = (b.m_B1 - b.m_B0) * 0.2f;
        canvas.Box(b.m_A0 + ia, b.m_B0 + ib, b.m_Z0, b.m_A1 - ia, b.m_B1 - ib, b.m_Z1, remap(1));
        for (float z = b.m_Z0 + 6.0f; z + 2.0f <= b.m_Z1; z += 8.0f)
            canvas.Box(b.m_A0, b.m_B0, z, b.m_A1, b.m_B1, z + 2.0f, remap(2));
        return true;
    }
    if (h < 6.0f) {
        canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, b.m_Z1, remap(1, 1));
        canvas.Outline(remap(2), 4);
        return true;
    }
    // A body under a cover.
    const float split = b.m_Z0 + h * 0.7f;
    canvas.Box(b.m_A0 + 1, b.m_B0 + 1, b.m_Z0, b.m_A1 - 1, b.m_B1 - 1, split, remap(1));
    canvas.Box(b.m_A0, b.m_B0, split, b.m_A1, b.m_B1, b.m_Z1, remap(2, 1));
    return true;
}

}  // namespace

ContentTrackRecipe content_track_recipe_of(const ContentTrackUse& use) {
    const ContentPieceKey& k = use.m_First;
    if (k.m_Role == CONTENT_ROLE_SUPPORT)
        return CONTENT_RECIPE_STRUCTURE;
    if (k.m_Role != CONTENT_ROLE_TRACK)
        return CONTENT_RECIPE_STATION;
    const ContentTrackStyle& style = style_of(use);
    if (is_flat_ride(k.m_RideType) || !has_model(style))
        return CONTENT_RECIPE_STRUCTURE;
    return curve_of(set_of(k.m_RideType), k.m_TrackType).m_Points.empty() ? CONTENT_RECIPE_STAND_IN
                                                                          : CONTENT_RECIPE_SHAPED;
}

namespace {

// A slab this far or farther over the line is a cover the painters sort in front of the cars.
constexpr int COVER_OVER_LINE = 16;

// Whether an image is a thin slab high over its track, not thin across: the painters sort it
// in front of the cars on the tile (the turns').
bool high_slab(const ContentTrackUse& use) {
    const ContentUse& u = use.m_Use;
    if (thin_across(u) || u.m_BoxX1 - u.m_BoxX0 <= 3 || u.m_BoxZ1 - u.m_BoxZ0 > 3 ||
        content_track_recipe_of(use) != CONTENT_RECIPE_SHAPED)
        return false;
    const PiecePath p = piece_path(use);
    return p.m_OverBox && float(u.m_BoxZ0) >= p.m_High + float(COVER_OVER_LINE);
}

// Whether an image holds its tile's track in front of the cars by how far across the line
// each part lies (draw_in_front): a bank's lip, a high slab over a track cars stand on.
bool in_front(const ContentTrackUse& use) {
    if (content_track_running_height(style_of(use)) < 0.0f)
        return false;
    return bank_lip(use) || high_slab(use);
}

}  // namespace

ContentMargin content_track_margin(const ContentTrackUse& use) {
    const ContentTrackRecipe recipe = content_track_recipe_of(use);
    // Station walls and roofs reach past their boxes: a pitched roof rises over its slab, a
    // wall's posts stand proud of it.
    if (recipe == CONTENT_RECIPE_STATION)
        return content_station_is_underside(use)         ? content_station_underside_margin(use)
               : use.m_First.m_Role == CONTENT_ROLE_ROOF ? ContentMargin{2, 1, 9}
               : use.m_First.m_Role == CONTENT_ROLE_WALL ? ContentMargin{3, 1, 2}
                                                         : ContentMargin{2, 1, 1};
    // The bumper cars' fences carry the pillars of the roof.
    const ContentUse& box = use.m_Use;
    if (use.m_First.m_RideType == DODGEMS_RIDE_TYPE &&
        std::min(box.m_BoxX1 - box.m_BoxX0, box.m_BoxY1 - box.m_BoxY0) <= 2)
        return {2, 1 + box.m_BoxZ0, 1 + std::max(0, int(ARENA_ROOF) - box.m_BoxZ1)};
    if (recipe != CONTENT_RECIPE_SHAPED && recipe != CONTENT_RECIPE_STAND_IN)
        return {2, 1, 1};  // the box's body
    // The model reaches past its centre line; a sloped piece climbs past a box drawn flat.
    const ContentTrackReach reach = content_track_model_reach(style_of(use));
    const int sides = reach.m_Across > 8.0f ? 6 : 4;
    float below = reach.m_Below, above = reach.m_Above;
    const ContentUse& u = use.m_Use;
    const bool front = recipe == CONTENT_RECIPE_SHAPED && in_front(use);
    if (recipe == CONTENT_RECIPE_SHAPED) {
        const PiecePath p = piece_path(use);
        float low = p.m_Low, high = p.m_High;
        // Drawn in front, the image holds the line's heights over its whole tile (and over the
        // tiles beside it that draw nothing).
        const Clip over = track_clip(use, {2, 0, 0});
        const auto held = [&](const ContentPoint& q) {
            return (q.m_A >= -2.0f && q.m_A <= 34.0f && q.m_B >= -2.0f && q.m_B <= 34.0f) ||
                   (q.m_A >= over.m_A0 && q.m_A <= over.m_A1 && q.m_B >= over.m_B0 && q.m_B <= over.m_B1);
        };
        if (front)
            for (const ContentPoint& q : p.m_Points)
                if (held(q)) {
                    low = std::min(low, q.m_Z);
                    high = std::max(high, q.m_Z);
                }
        if (p.m_OverBox) {
            below += std::max(0.0f, float(u.m_BoxZ0) - low);
            above += std::max(0.0f, high - float(u.m_BoxZ1));
        }
    }
    std::vector<ContentPoint> path;
    std::vector<float> roll;
    float rise = 0;
    stand_in_path(use, &path, &roll, &rise);
    above = std::max(above, rise + 5.0f + reach.m_Above - float(u.m_BoxZ1 - u.m_BoxZ0));
    // A hole's furniture stands up to 22 units over its green, whatever box holds it.
    if (style_of(use).m_Family == CONTENT_FAMILY_GOLF && golf_hole(use.m_First.m_TrackType) && u.m_BoxZ0 >= 3)
        above = std::max(above, 22.0f - float(u.m_BoxZ1));
    const ContentMargin m{sides, 1 + int(std::ceil(below)), 1 + int(std::ceil(above))};
    // A box thin across (a side or a post) may fall back to the whole tile's track, and one
    // the line misses to the track round it.
    const bool thin = std::min(u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0) <= 3;
    int reach_sides = clip_sides(u, image_clip(use, m));
    if (thin || front)
        reach_sides = std::max(reach_sides, clip_sides(u, whole_tile(clip_of(u, m))));
    if (recipe == CONTENT_RECIPE_SHAPED && !piece_path(use).m_OverBox)
        reach_sides = std::max(reach_sides, FALLBACK_REACH);
    return {std::max(sides, reach_sides), m.m_Below, m.m_Above};
}

namespace {

// Whether an image of a channel (a trough, the half-pipe, a chute) stands in front of its
// boats or sleds: a box thin across on its near side, or a high slab.
bool channel_cover(const ContentTrackUse& use) {
    const ContentUse& u = use.m_Use;
    return thin_across(u) ? on_near_half(u) : high_slab(use);
}

// The clip the track of an image is drawn in. A channel's cover draws only its near wall,
// from partway out: the boat or sled, drawn between it and the broad image, shows over the
// rest.
Clip drawing_clip(const ContentTrackUse& use) {
    const ContentMargin m = content_track_margin(use);
    const ContentTrackStyle& style = style_of(use);
    const ContentTrackReach reach = content_track_model_reach(style);
    Clip c = image_clip(use, {reach.m_Across > 8.0f ? 6 : 4, m.m_Below, m.m_Above});
    if (content_track_channel_floor(style, 0.0f) > -50.0f && channel_cover(use))
        c.m_NearFrom = (style.m_HalfWidth > 0 ? style.m_HalfWidth : 7.0f) * 0.4f;
    return c;
}

// The track of the tile an image drawn in front of the cars holds, by how far across the
// line each part lies: the near half, the far rails (the cars' bodies, resting on them, cross
// them low on their bodies) and a keel wider than the near half reaches (a box beam, under
// the cars). True when anything was drawn.
bool draw_in_front(const ContentTrackUse& use, const PiecePath& p, const Clip& clip, ContentCanvas& canvas) {
    const ContentTrackStyle& style = style_of(use);
    bool drawn = false;
    const auto draw_across = [&](float from, float to) {
        Clip across = whole_tile(clip);
        across.m_NearFrom = from;
        across.m_NearTo = to;
        drawn = content_draw_track_model(canvas, across, style, fittings_of(use), p.m_Points, p.m_Roll) || drawn;
    };
    draw_across(-HALF_OVERLAP, CONTENT_TRACK_FAR_ANY);
    for (const ContentTrackRail& r : content_track_model_rails(style))
        if (std::abs(r.m_Across) >= 1.0f)
            draw_across(-std::abs(r.m_Across) - FAR_RAIL_BAND, -std::abs(r.m_Across) + FAR_RAIL_BAND);
    const float keel = content_track_model_keel(style);
    if (keel > HALF_OVERLAP)
        draw_across(-keel - KEEL_MARGIN, keel + KEEL_MARGIN);
    return drawn;
}

// A bank's lip holds the near half of its tile's track (the cars sort behind it); it also
// draws the far rails and a keel wider than that half, on a straight piece each in its band
// of the tile, on a curve by draw_in_front (the box's half of the tile holds only pieces of
// either rail there).
void draw_far_rails(const ContentTrackUse& use, const PiecePath& p, const Clip& clip, ContentCanvas& canvas) {
    const ContentTrackStyle& style = style_of(use);
    if (content_track_running_height(style) < 0.0f)
        return;
    const ContentUse& u = use.m_Use;
    const bool along_a = u.m_BoxY1 - u.m_BoxY0 <= 3;
    const float keel = content_track_model_keel(style);
    for (const ContentPoint& q : p.m_Points)
        if (std::abs((along_a ? q.m_B : q.m_A) - 16.0f) > 0.5f) {
            draw_in_front(use, p, clip, canvas);
            return;
        }
    const auto draw_band = [&](float from, float to) {
        Clip band = whole_tile(clip);
        (along_a ? band.m_B0 : band.m_A0) = from;
        (along_a ? band.m_B1 : band.m_A1) = to;
        content_draw_track_model(canvas, band, style, fittings_of(use), p.m_Points, p.m_Roll);
    };
    std::set<float> far;
    for (const ContentTrackRail& r : content_track_model_rails(style))
        if (std::abs(r.m_Across) >= 1.0f)
            far.insert(16.0f - std::abs(r.m_Across));
    for (const float f : far)
        draw_band(f - FAR_RAIL_BAND, f + FAR_RAIL_BAND);
    if (keel > HALF_OVERLAP)
        draw_band(16.0f - keel - KEEL_MARGIN, 16.0f + keel + KEEL_MARGIN);
}

}  // namespace

bool content_draw_track_image(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas,
                              ContentTrackRecipe* used) {
    ContentTrackRecipe recipe = content_track_recipe_of(use);
    bool drawn = false;
    const Clip clip = drawing_clip(use);
    const ContentTrackStyle& style = style_of(use);
    const uint16_t fittings = fittings_of(use);
    const ContentUse& box = use.m_Use;
    if (recipe == CONTENT_RECIPE_SHAPED && style.m_Family == CONTENT_FAMILY_CABLE && box.m_BoxX1 - box.m_BoxX0 <= 6 &&
        box.m_BoxY1 - box.m_BoxY0 <= 6 && box.m_BoxZ1 - box.m_BoxZ0 >= 16) {
        if (used)
            *used = CONTENT_RECIPE_SHAPED;
        return draw_cable_tower(use, canvas);
    }
    if (recipe == CONTENT_RECIPE_SHAPED && style.m_Family == CONTENT_FAMILY_GOLF &&
        golf_hole(use.m_First.m_TrackType) && box.m_BoxZ0 >= 3) {
        if (used)
            *used = recipe;
        return draw_golf_furniture(use, canvas);
    }
    if (recipe == CONTENT_RECIPE_SHAPED && use.m_BesideBroad) {
        // A post beside the tile's track image: the track at it, or else a post of its own.
        const PiecePath p = piece_path(use);
        if (!content_draw_track_model(canvas, clip, style, fittings, p.m_Points, p.m_Roll)) {
            // A bollard capped in the track's colour, the cap's depth and shade the family's
            // (no two families share a picture).
            const Body b = body_of(box);
            const int family = style.m_Family;
            const float cap = std::max(b.m_Z0, b.m_Z1 - 1.0f - float(family % 3));
            canvas.Box(b.m_A0, b.m_B0, b.m_Z0, b.m_A1, b.m_B1, cap, grey(1));
            canvas.Box(b.m_A0, b.m_B0, cap, b.m_A1, b.m_B1, b.m_Z1, remap(1, family % 4 - 1));
        }
        if (used)
            *used = recipe;
        return true;
    }
    if (recipe == CONTENT_RECIPE_SHAPED) {
        const PiecePath p = piece_path(use);
        // A high slab over a track cars stand on holds the tile's track in front of them.
        if (p.m_OverBox && in_front(use) && !bank_lip(use))
            drawn = draw_in_front(use, p, clip, canvas);
        else
            drawn = p.m_OverBox && content_draw_track_model(canvas, clip, style, fittings, p.m_Points, p.m_Roll);
        const ContentUse& u = use.m_Use;
        if (drawn && bank_lip(use))
            draw_far_rails(use, p, clip, canvas);
        // A side or a post whose own half of the track holds nothing: the tile's track.
        if (!drawn && std::min(u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0) <= 3)
            drawn = content_draw_track_model(canvas, whole_tile(clip), style, fittings, p.m_Points, p.m_Roll);
        // A part the line misses altogether (drawn on the tile beside the track): the track
        // round it.
        if (!drawn && !p.m_OverBox) {
            Clip round = clip;
            round.m_A0 = std::min(round.m_A0, float(u.m_AnchorX + u.m_BoxX0 - FALLBACK_REACH));
            round.m_A1 = std::max(round.m_A1, float(u.m_AnchorX + u.m_BoxX1 + FALLBACK_REACH));
            round.m_B0 = std::min(round.m_B0, float(u.m_AnchorY + u.m_BoxY0 - FALLBACK_REACH));
            round.m_B1 = std::max(round.m_B1, float(u.m_AnchorY + u.m_BoxY1 + FALLBACK_REACH));
            drawn = content_draw_track_model(canvas, round, style, fittings, p.m_Points, p.m_Roll);
        }
        // Nothing of the line lies near the box: the image stays empty, and the pass stops
        // on it rather than draw a stand-in.
        if (!drawn) {
            if (used)
                *used = recipe;
            return false;
        }
    }
    if (!drawn && recipe == CONTENT_RECIPE_STAND_IN) {
        std::vector<ContentPoint> path;
        std::vector<float> roll;
        float rise = 0;
        stand_in_path(use, &path, &roll, &rise);
        drawn = content_draw_track_model(canvas, clip, has_model(style) ? style : content_track_style(0), fittings,
                                         path, roll);
        // A family's track that its model cannot draw stays empty: the pass stops on it
        // rather than ship a block in its place.
        if (!drawn && has_model(style)) {
            if (used)
                *used = recipe;
            return false;
        }
        if (!drawn)
            recipe = CONTENT_RECIPE_STRUCTURE;
    }
    if (!drawn && recipe == CONTENT_RECIPE_STATION)
        drawn = draw_station(index, use, canvas);
    if (!drawn && use.m_First.m_Role == CONTENT_ROLE_TRACK && style.m_Family == CONTENT_FAMILY_TOWER) {
        recipe = CONTENT_RECIPE_STRUCTURE;
        drawn = draw_tower(index, use, canvas);
    }
    if (!drawn && use.m_First.m_Role == CONTENT_ROLE_TRACK && style.m_Family == CONTENT_FAMILY_MAZE) {
        recipe = CONTENT_RECIPE_STRUCTURE;
        drawn = draw_maze(index, use, canvas);
    }
    if (!drawn && use.m_First.m_RideType == DODGEMS_RIDE_TYPE) {
        recipe = CONTENT_RECIPE_STRUCTURE;
        drawn = draw_arena(index, use, canvas);
    }
    if (!drawn) {
        recipe = CONTENT_RECIPE_STRUCTURE;
        drawn = draw_structure(use, canvas);
    }
    if (used)
        *used = recipe;
    return drawn;
}

// ---- Object frames -----------------------------------------------------------------------------------

const std::map<uint32_t, ContentTrackUse>& content_track_object_frames(int ride_type) {
    static const std::map<uint32_t, ContentTrackUse> none;
    const auto& all = content_track_recording().m_ObjectFrames;
    const auto it = all.find(ride_type);
    return it != all.end() ? it->second : none;
}

namespace {

// A moving part posed by its frame: a hub with an arm turned by frame x 360/32 degrees and
// a car at its end, inside the box.
void draw_part(const Body& b, uint32_t frame, ContentCanvas& canvas) {
    const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
    const float reach = std::max(2.0f, std::min(b.m_A1 - b.m_A0, b.m_B1 - b.m_B0) * 0.5f - 4.0f);
    const float h = b.m_Z1 - b.m_Z0;
    const float angle = float(frame % 32) * 2.0f * PI / 32.0f;
    const float da = std::cos(angle), db = std::sin(angle);
    const float hub_z = b.m_Z0 + h * 0.5f;
    canvas.Box(ca - 2, cb - 2, b.m_Z0, ca + 2, cb + 2, hub_z + 2, remap(2));
    const ContentPoint side{-db, da, 0};
    const ContentPoint p0{ca, cb, hub_z}, p1{ca + da * reach, cb + db * reach, hub_z};
    canvas.Quad(add(p0, side, -1), add(p1, side, -1), add(p1, side, 1), add(p0, side, 1), remap(2, 1));
    const float car = std::min(4.0f, reach * 0.5f + 1.0f);
    const float cz = std::max(b.m_Z0, hub_z - 6.0f);
    canvas.Box(p1.m_A - car, p1.m_B - car, cz, p1.m_A + car, p1.m_B + car, std::min(b.m_Z1, cz + 7.0f), remap(1));
}

}  // namespace

bool content_draw_track_object_frame(int ride_type, uint32_t frame, const ContentTrackUse& use, ContentCanvas& canvas) {
    const Body b = body_of(use.m_Use);
    if (ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_STALL_OR_FACILITY))
        content_draw_kiosk_frame(canvas, ride_type, frame, use);
    else
        draw_part(b, frame, canvas);
    return true;
}

// ---- The pass ----------------------------------------------------------------------------------------

void content_track_canvas_bounds(const ContentUse& u, const ContentMargin& m, int* left, int* top, int* width,
                                 int* height) {
    const Clip c = clip_of(u, m);
    const float oa = float(u.m_AnchorX), ob = float(u.m_AnchorY);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const float a : {c.m_A0, c.m_A1})
        for (const float b : {c.m_B0, c.m_B1})
            for (const float z : {c.m_Z0, c.m_Z1}) {
                const float sx = (b - a) - (ob - oa) - float(u.m_ScreenDX);
                const float sy = (a + b) * 0.5f - z - (oa + ob) * 0.5f - float(u.m_ScreenDY);
                x0 = std::min(x0, sx);
                x1 = std::max(x1, sx);
                y0 = std::min(y0, sy);
                y1 = std::max(y1, sy);
            }
    *left = int(std::floor(x0)) - 2;
    *top = int(std::floor(y0)) - 2;
    *width = int(std::ceil(x1)) + 2 - *left;
    *height = int(std::ceil(y1)) + 2 - *top;
}

namespace {

// Draws into a canvas just round the box and its margin (the recipes never reach past it),
// then crops. A recipe that leaves it empty gets a small block at the box's centre.
bool draw_fitted(const ContentUse& u, const ContentMargin& m, const std::function<bool(ContentCanvas&)>& draw,
                 ContentPicture* picture, bool fill_empty) {
    int left = 0, top = 0, width = 0, height = 0;
    content_track_canvas_bounds(u, m, &left, &top, &width, &height);
    ContentCanvas canvas(left, top, width, height, {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f}, u.m_ScreenDX,
                         u.m_ScreenDY);
    if (!draw(canvas))
        return false;
    const int phase = u.m_AnchorY - u.m_AnchorX + u.m_ScreenDX;
    canvas.Crop(phase, &picture->m_XOffset, &picture->m_YOffset, &picture->m_Width, &picture->m_Height,
                &picture->m_Pixels);
    if (picture->m_Width == 0 && fill_empty) {
        const Body b = body_of(u);
        const float ca = (b.m_A0 + b.m_A1) * 0.5f, cb = (b.m_B0 + b.m_B1) * 0.5f;
        canvas.Box(ca - 1.5f, cb - 1.5f, b.m_Z0, ca + 1.5f, cb + 1.5f, b.m_Z0 + 2.0f, grey(1));
        canvas.Crop(phase, &picture->m_XOffset, &picture->m_YOffset, &picture->m_Width, &picture->m_Height,
                    &picture->m_Pixels);
    }
    return true;
}

}  // namespace

bool content_track_picture(uint32_t index, const ContentTrackUse& use, ContentPicture* picture,
                           ContentTrackRecipe* used) {
    // A swinging ride's frames, drawn to its model's room rather than one tile's box.
    const int rt = use.m_First.m_RideType;
    int types = 0;
    for (const bool t : use.m_RideTypes)
        types += t ? 1 : 0;
    if (use.m_First.m_Role == CONTENT_ROLE_TRACK && types == 1 && content_flat_structure_has(rt, index)) {
        const ContentUse& u = use.m_Use;
        ContentFlatExtent extent;
        content_flat_structure_extent(rt, index, &extent);
        int left = 0, top = 0, width = 0, height = 0;
        content_flat_model_canvas(extent, &left, &top, &width, &height);
        ContentCanvas canvas(left, top, width, height, {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f}, u.m_ScreenDX,
                             u.m_ScreenDY);
        content_flat_structure_draw(rt, index, u, canvas);
        canvas.Crop(u.m_AnchorY - u.m_AnchorX + u.m_ScreenDX, &picture->m_XOffset, &picture->m_YOffset,
                    &picture->m_Width, &picture->m_Height, &picture->m_Pixels);
        if (used)
            *used = CONTENT_RECIPE_STRUCTURE;
        return picture->m_Width > 0;
    }
    return draw_fitted(
        use.m_Use, content_track_margin(use),
        [&](ContentCanvas& canvas) { return content_draw_track_image(index, use, canvas, used); }, picture, false);
}

namespace {

ContentTrackReport s_LastReport;

// Which ride art gets sizes of its own first when the free slots run short: what most
// circuits are made of (level track, stations and their platforms and walls), then the
// common slopes and turns, the banks and special pieces, the diagonals, the rest; within a
// tier the larger pictures first.
int zoom_rank(const ContentTrackUse& use, const ContentPicture& p) {
    const ContentPieceKey& k = use.m_First;
    const int t = k.m_TrackType;
    int tier = 4;
    if (k.m_Role != CONTENT_ROLE_TRACK && k.m_Role != CONTENT_ROLE_SUPPORT)
        tier = 0;
    else if (k.m_Role == CONTENT_ROLE_SUPPORT)
        tier = 3;
    else if (t <= 3)
        tier = 0;
    else if (t <= 21 || t == 32 || t == 33 || t == 42 || t == 43 || t == 50 || t == 51)
        tier = 1;
    else if (t <= 49 || t == 99 || t == 100 || t == 114 || t == 216 || (t >= 110 && t <= 116))
        tier = 2;
    else if (t >= 133 && t <= 171)
        tier = 3;
    if (k.m_Variant & ~CONTENT_VARIANT_LIFT)
        ++tier;
    const int area = int(std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [](uint8_t v) { return v != 0; }));
    return tier * 1000000 - std::min(area, 999999);
}

std::string ride_types_text(const std::array<bool, CONTENT_RIDE_TYPES>& types) {
    std::string s;
    for (int t = 0; t < CONTENT_RIDE_TYPES; ++t) {
        if (!types[size_t(t)])
            continue;
        if (!s.empty())
            s += ' ';
        s += std::to_string(t);
    }
    return s;
}

}  // namespace

bool content_track_draw(ContentPassContext& context, const ContentTrackRecording& recording,
                        ContentTrackReport* report) {
    ContentTrackReport r;
    if (!recording.m_Conflicts.empty()) {
        context.m_Error = "ride art: " + recording.m_Conflicts.front();
        return false;
    }
    std::set<uint32_t> named(context.m_Named.begin(), context.m_Named.end());
    std::map<std::string, std::pair<uint32_t, uint32_t>> sharing;  // ride types -> count, first id
    for (const auto& [index, use] : recording.m_Images) {
        char reason[160];
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof reason,
                          "ride art: image %u (ride type %d, track type %d) lies outside the sprite data file",
                          unsigned(index), use.m_First.m_RideType, use.m_First.m_TrackType);
            context.m_Error = reason;
            return false;
        }
        int types = 0;
        for (bool t : use.m_RideTypes)
            types += t ? 1 : 0;
        if (types > 1) {
            auto& entry = sharing[ride_types_text(use.m_RideTypes)];
            if (entry.first++ == 0)
                entry.second = index;
        }
        if (named.count(index)) {
            ++r.m_LeftToOthers;
            continue;
        }
        ContentPicture p;
        ContentTrackRecipe used = CONTENT_RECIPE_STRUCTURE;
        const bool drawn = content_track_picture(index, use, &p, &used);
        if (!drawn || p.m_Width == 0) {
            const ContentUse& u = use.m_Use;
            std::snprintf(reason, sizeof reason,
                          "ride art: image %u (ride type %d, track type %d) is empty (box %d %d %d - %d %d %d)",
                          unsigned(index), use.m_First.m_RideType, use.m_First.m_TrackType, u.m_BoxX0, u.m_BoxY0,
                          u.m_BoxZ0, u.m_BoxX1, u.m_BoxY1, u.m_BoxZ1);
            context.m_Error = reason;
            return false;
        }
        if (!context.m_Writer.SetRle(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof reason, "ride art: image %u could not be stored (%d x %d)", unsigned(index),
                          p.m_Width, p.m_Height);
            context.m_Error = reason;
            return false;
        }
        context.m_Named.push_back(index);
        if (context.m_ZoomSources != nullptr && use.m_OwnerPhaseBits > 0) {
            ContentZoomSource source;
            source.m_Index = index;
            source.m_Levels = use.m_OwnerPhaseBits;
            source.m_PhaseX = use.m_Use.m_PhaseX;
            source.m_PhaseY = use.m_Use.m_PhaseY;
            source.m_RideArt = true;
            source.m_Rank = zoom_rank(use, p);
            source.m_RideType = use.m_First.m_RideType;
            if (use.m_First.m_Role != CONTENT_ROLE_TRACK && use.m_First.m_Role != CONTENT_ROLE_SUPPORT)
                source.m_Hug = -1;
            source.m_Picture = std::move(p);
            context.m_ZoomSources->push_back(std::move(source));
        }
        ++r.m_ByRecipe[used];
        ++r.m_Drawn;
        if (used == CONTENT_RECIPE_STAND_IN && content_track_recipe_of(use) == CONTENT_RECIPE_SHAPED)
            ++r.m_ShapedMissed;
        if (used == CONTENT_RECIPE_STAND_IN)
            ++r.m_StandIns[use.m_First.m_RideType];
        r.m_Recipes[index] = uint8_t(used);
    }
    for (const auto& [types, entry] : sharing)
        r.m_Sharing.push_back("ride types " + types + ": " + std::to_string(entry.first) + " ids (first " +
                              std::to_string(entry.second) + ")");
    if (report)
        *report = r;
    return true;
}

bool content_track_pass(ContentPassContext& context) {
    const ContentTrackRecording& recording = content_track_recording();
    if (!content_track_draw(context, recording, &s_LastReport))
        return false;
    // The entrance gates, drawn by the buildings' pass, go with the ride art to the zoomed-out
    // sizes, first.
    if (context.m_ZoomSources != nullptr)
        for (const auto& [index, use] : content_entrance_recording().m_Gates.Uses()) {
            ContentZoomSource source;
            if (use.m_PhaseBits == 0 || !content_zoom_source_of(context.m_Writer, index, &source))
                continue;
            source.m_Levels = use.m_PhaseBits;
            source.m_PhaseX = use.m_PhaseX;
            source.m_PhaseY = use.m_PhaseY;
            source.m_RideArt = true;
            source.m_Rank = -1;
            source.m_Hug = 1;  // a gate sorts round the guests walking through it
            context.m_ZoomSources->push_back(std::move(source));
        }
    const ContentTrackReport& r = s_LastReport;
    size_t frames = 0;
    for (const auto& [rt, f] : recording.m_ObjectFrames)
        frames += f.size();
    char line[300];
    std::snprintf(line, sizeof line,
                  "ride art: %u images drawn (shaped %u, stand-in %u of which %u shaped pieces' images whose box the "
                  "curve misses, station %u, structure %u), %u left to other passes, %zu object frames; %llu painter "
                  "runs, %llu empty slots skipped",
                  r.m_Drawn, r.m_ByRecipe[CONTENT_RECIPE_SHAPED], r.m_ByRecipe[CONTENT_RECIPE_STAND_IN],
                  r.m_ShapedMissed, r.m_ByRecipe[CONTENT_RECIPE_STATION], r.m_ByRecipe[CONTENT_RECIPE_STRUCTURE],
                  r.m_LeftToOthers, frames, (unsigned long long)recording.m_Paints,
                  (unsigned long long)recording.m_Skipped);
    context.m_Lines.push_back(line);
    if (!r.m_StandIns.empty()) {
        std::string by_type = "ride art: stand-ins by ride type:";
        for (const auto& [rt, n] : r.m_StandIns)
            by_type += " " + std::to_string(rt) + ":" + std::to_string(n);
        context.m_Lines.push_back(by_type);
    }
    for (const std::string& s : r.m_Sharing)
        context.m_Lines.push_back("ride art: shared: " + s);
    return true;
}

const ContentTrackReport& content_track_last_report() { return s_LastReport; }

void content_track_object_picture(int ride_type, uint32_t frame, const ContentTrackUse& use, ContentPicture* picture) {
    draw_fitted(
        use.m_Use, {2, 1, 1},
        [&](ContentCanvas& canvas) { return content_draw_track_object_frame(ride_type, frame, use, canvas); }, picture,
        true);
}

// ---- The gallery -------------------------------------------------------------------------------------

bool content_track_gallery(int ride_type, const std::string& path, std::vector<std::string>* lines) {
    // The whole recording: an id several ride types reach is drawn from its first use of all.
    const ContentTrackRecording& recording = content_track_recording();
    struct Cell {
        uint32_t m_Index;
        ContentPicture m_Picture;
        ContentTrackRecipe m_Recipe;
    };
    std::vector<Cell> cells;
    for (const auto& [index, use] : recording.m_Images) {
        if (ride_type < 0 || ride_type >= CONTENT_RIDE_TYPES || !use.m_RideTypes[size_t(ride_type)])
            continue;
        Cell c{index, {}, CONTENT_RECIPE_STRUCTURE};
        content_track_picture(index, use, &c.m_Picture, &c.m_Recipe);
        if (c.m_Picture.m_Width > 0)
            cells.push_back(std::move(c));
    }
    // Shelves of cells in id order, each cell its picture with a pixel of gap round it.
    constexpr int WIDTH = 2048;
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> at;
    for (const Cell& c : cells) {
        if (x + c.m_Picture.m_Width + 4 > WIDTH) {
            x = 0;
            y += shelf + 4;
            shelf = 0;
        }
        at.emplace_back(x + 2, y + 2);
        x += c.m_Picture.m_Width + 4;
        shelf = std::max(shelf, c.m_Picture.m_Height);
    }
    const int height = y + shelf + 4;
    std::vector<uint8_t> rgba(size_t(WIDTH) * size_t(height) * 4, 40);
    for (size_t i = 0; i < cells.size(); ++i) {
        const ContentPicture& p = cells[i].m_Picture;
        for (int v = 0; v < p.m_Height; ++v)
            for (int u = 0; u < p.m_Width; ++u) {
                const uint8_t value = p.m_Pixels[size_t(v) * size_t(p.m_Width) + size_t(u)];
                if (value == 0)
                    continue;
                const DefaultPaletteColour& colour = PALETTE_DEFAULT[value];
                uint8_t* out = &rgba[(size_t(at[i].second + v) * WIDTH + size_t(at[i].first + u)) * 4];
                out[0] = colour.m_Red;
                out[1] = colour.m_Green;
                out[2] = colour.m_Blue;
            }
        if (lines) {
            const ContentTrackUse& use = recording.m_Images.at(cells[i].m_Index);
            char line[200];
            const ContentUse& u = use.m_Use;
            std::snprintf(
                line, sizeof line,
                "%u at %d,%d: %s ride type %d type %d dir %d seq %d role %s variant %d colour %d anchor %d,%d,%d box "
                "%d,%d,%d - %d,%d,%d",
                unsigned(cells[i].m_Index), at[i].first, at[i].second, content_track_recipe_name(cells[i].m_Recipe),
                use.m_First.m_RideType, use.m_First.m_TrackType, use.m_First.m_Direction, use.m_First.m_Sequence,
                content_track_role_name(use.m_First.m_Role), use.m_First.m_Variant, use.m_First.m_Colour, u.m_AnchorX,
                u.m_AnchorY, u.m_AnchorZ, u.m_BoxX0, u.m_BoxY0, u.m_BoxZ0, u.m_BoxX1, u.m_BoxY1, u.m_BoxZ1);
            lines->push_back(line);
        }
    }
    for (uint8_t* p = rgba.data() + 3; p < rgba.data() + rgba.size(); p += 4)
        *p = 255;
    return host::png_write_rgba(path, rgba.data(), rgba.size(), WIDTH, height, false);
}
