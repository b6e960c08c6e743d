#include "tools/assetgen/ContentTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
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

// ---- Recording ---------------------------------------------------------------------------------------

namespace {

constexpr int COL = 40;  // the painted tile, in a 3 x 3 block of land
constexpr int ROW = 40;
constexpr int LAND = 8;  // land height steps under the block
constexpr int TRACK_BASE = LAND + 4;
constexpr int RIDE = 3;
constexpr uint8_t MAIN = 3, ADDITIONAL = 7, SUPPORTS = 9;
// The ride object's first vehicle image: far past the sprite file, so its frames are told
// apart from g1 ids (the painters bound it by the sprite table, not by the file).
constexpr uint32_t OBJECT_IMAGE = 40000;
constexpr uint32_t OBJECT_FRAMES = 0x10000;
constexpr uint32_t IMAGE_INDEX_MASK = 0x7FFFF;

uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];
const uint8_t* object_lookup(int slot) { return slot == 0 ? s_Object : nullptr; }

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

    static uint8_t role_of_id(uint32_t index, const PaintObservedAdd& a) {
        if (index >= 22173 && index <= 22176)
            return CONTENT_ROLE_FLOOR;
        if (index >= 22177 && index <= 22180)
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

    void Note(ContentRecorder& r, std::map<uint32_t, ContentTrackUse>& out, uint32_t key, uint8_t role) {
        const auto found = r.Uses().find(key);
        if (found == r.Uses().end())
            return;
        ContentTrackUse& u = out[key];
        const bool fresh = u.m_Use.m_Uses == 0;
        u.m_Use = found->second;
        const int rt = m_Key.m_RideType;
        u.m_RideTypes[size_t(rt)] = true;
        if (fresh) {
            u.m_First = m_Key;
            u.m_First.m_Role = role;
        } else if (u.m_First.m_RideType != m_Key.m_RideType || u.m_First.m_TrackType != m_Key.m_TrackType ||
                   u.m_First.m_Direction != m_Key.m_Direction || u.m_First.m_Sequence != m_Key.m_Sequence) {
            u.m_OtherPieces = true;
        }
    }

    void Flush(uint8_t call_role) {
        for (const Pending& p : m_Pending) {
            const uint32_t image = (p.m_Attach ? p.m_Image : p.m_Add.m_Image) & IMAGE_INDEX_MASK;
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
            if (object)
                Note(r, m_Out->m_ObjectFrames[m_Key.m_RideType], image - OBJECT_IMAGE, call_role);
            else
                Note(r, m_Out->m_Images, image, role);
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
    if (call.m_Depth != 0)
        return;
    auto* r = static_cast<Recorder*>(user);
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

// The element's own bits the painters read, each set on a clear element.
using Variant = void (*)(TileElement*);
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

Ride& the_ride() { return g_GameState.m_Park.m_Rides[RIDE]; }

void set_land(int base) {
    for (int row = ROW - 1; row <= ROW + 1; ++row)
        for (int col = COL - 1; col <= COL + 1; ++col) {
            TileElement* s = map_get_surface_element_at(col * MAP_TILE_SIZE, row * MAP_TILE_SIZE);
            tile_element_set_base(s, base);
            tile_element_set_clearance(s, base);
            surface_element_set_slope(s, 0);
        }
}

// One run of the element through the track dispatch at `rotation`, as the tile painter
// makes it: the tile's session, its support state as the land leaves it (when painted
// first), then the element.
void paint_element(Recorder& r, TileElement* e, int rotation, bool land_painted) {
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    PaintSession& s = g_PaintSession;
    const int x = COL * MAP_TILE_SIZE, y = ROW * MAP_TILE_SIZE;
    paint_session_use_slots(nullptr, 0);
    s.m_Target = &target;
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
    if (land_painted) {
        paint_set_segment_heights_for_slope(0, uint16_t(LAND * 8));
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags |= 0x01;
        g_PaintTileSurface = map_get_surface_element_at(x, y);
    }
    r.m_Height = tile_element_get_base(e) * 8;
    r.m_G1.SetHeight(r.m_Height);
    r.m_Hash = 1469598103934665603ull;
    r.m_Adds = 0;
    paint_track_element(e, (track_element_get_direction(e) + rotation) & 3, r.m_Height);
    r.Flush(CONTENT_ROLE_TRACK);
    s.m_Target = nullptr;
    ++r.m_Out->m_Paints;
}

int tiles_of(const TrackPaintDeclaration& d, size_t i) {
    const track_paint_detail::Shape shape = track_paint_detail::shape(d.m_Rows, d.m_RowCount, int(i));
    const bool dispatched = !shape.m_Direct && shape.m_Tiles > 1;
    return dispatched ? shape.m_Tiles : 1;
}

}  // namespace

ContentTrackRecording content_record_track(int first, int last) {
    ContentTrackRecording out;
    Recorder rec;
    rec.m_Out = &out;
    game_state_clear();
    plugin_data_init();
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    g_PaintGameInputs = PaintGameInputs{};
    set_land(LAND);
    std::memset(s_Object, 0, sizeof s_Object);
    write_le32(s_Object + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FIRST_IMAGE, OBJECT_IMAGE);
    RideObjectLookupGuard objects(object_lookup);
    Ride& ride = the_ride();
    ride.m_Object = 0;
    for (int scheme = 0; scheme < RIDE_TRACK_COLOUR_SCHEMES; ++scheme) {
        ride.m_TrackMainColours[scheme] = MAIN;
        ride.m_TrackAdditionalColours[scheme] = ADDITIONAL;
        ride.m_TrackSupportColours[scheme] = SUPPORTS;
    }
    ride.m_VehicleColours[0][0] = 11;
    ride.m_VehicleColours[0][1] = 12;
    ride.m_EntranceStyle = 0;
    ride.m_Lifecycle = 0;
    for (int st = 0; st < RIDE_STATION_COUNT; ++st) {
        ride.m_Entrances[st] = RIDE_TILE_NONE;
        ride.m_Exits[st] = RIDE_TILE_NONE;
    }
    for (uint16_t& t : ride.m_Trains)
        t = SPRITE_INDEX_NONE;
    g_GameState.m_Park.m_ScenarioTicks = 0;
    TileElement* e = map_insert_element(COL * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE, TRACK_BASE, 0x0F);
    if (e == nullptr)
        return out;
    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
    tile_element_set_clearance(e, TRACK_BASE + 4);
    track_element_set_ride(e, RIDE);
    const PaintObserver observer{on_add, on_attach, &rec, on_call};
    paint_session_set_observer(&observer);
    const uint16_t beside[4] = {uint16_t((COL - 1) | ROW << 8), uint16_t(COL | (ROW + 1) << 8),
                                uint16_t((COL + 1) | ROW << 8), uint16_t(COL | (ROW - 1) << 8)};
    for (int rt = std::max(first, 0); rt <= std::min(last, CONTENT_RIDE_TYPES - 1); ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        if (d == nullptr || d->m_Table == nullptr)
            continue;
        ride.m_Type = uint8_t(rt);
        // Rows in type order, so the first use is the lowest track type's.
        std::vector<std::pair<int, size_t>> rows;
        for (size_t i = 0; i < d->m_RowCount; ++i)
            if (d->m_Rows[i].m_Kind != TRACK_ROW_NOTHING)
                rows.emplace_back(d->m_Rows[i].m_Type, i);
        std::sort(rows.begin(), rows.end());
        for (const auto& [type, i] : rows) {
            const int tiles = tiles_of(*d, i);
            for (int dir = 0; dir < 4; ++dir)
                for (int seq = 0; seq < tiles; ++seq) {
                    rec.m_Key = ContentPieceKey{uint8_t(rt), uint8_t(type), uint8_t(dir), uint8_t(seq)};
                    track_element_set_type(e, type);
                    track_element_set_sequence(e, seq);
                    clear_variant(e);
                    // The plain element at each rotation (element direction turned back, so
                    // the painter sees `dir` every time).
                    uint32_t adds = 0;
                    for (int r = 0; r < 4; ++r) {
                        track_element_set_direction(e, (dir - r) & 3);
                        paint_element(rec, e, r, true);
                        adds += rec.m_Adds;
                    }
                    track_element_set_direction(e, dir);
                    if (adds == 0) {
                        // Nothing for this slot: its other states are not tried.
                        ++out.m_Skipped;
                        continue;
                    }
                    paint_element(rec, e, 0, false);
                    for (Variant v : VARIANTS) {
                        clear_variant(e);
                        v(e);
                        paint_element(rec, e, 0, true);
                    }
                    clear_variant(e);
                    for (uint16_t key : beside) {
                        ride.m_Entrances[0] = key;
                        paint_element(rec, e, 0, true);
                    }
                    ride.m_Entrances[0] = RIDE_TILE_NONE;
                    // Ticks: every frame of a picture that moves within 32 ticks.
                    paint_element(rec, e, 0, true);
                    const uint64_t still = rec.m_Hash;
                    bool moves = false;
                    for (uint32_t ticks = 1; ticks <= 32 && !moves; ticks *= 2) {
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
    for (const auto& [rt, r] : rec.m_Objects)
        for (const std::string& c : r.Conflicts())
            out.m_Conflicts.push_back("ride type " + std::to_string(rt) + " object " + c);
    rides_reset_all();
    plugin_data_init();
    map_init();
    return out;
}

const ContentTrackRecording& content_track_recording() {
    static const ContentTrackRecording* s_Recording = new ContentTrackRecording(content_record_track());
    return *s_Recording;
}

// ---- Drawing (stub) ----
ContentTrackRecipe content_track_recipe_of(const ContentTrackUse&) { return CONTENT_RECIPE_STRUCTURE; }
ContentMargin content_track_margin(const ContentTrackUse&) { return {2, 1, 1}; }
bool content_draw_track_image(uint32_t, const ContentTrackUse&, ContentCanvas&, ContentTrackRecipe*) { return false; }
const std::map<uint32_t, ContentTrackUse>& content_track_object_frames(int ride_type) {
    static const std::map<uint32_t, ContentTrackUse> none;
    const auto& all = content_track_recording().m_ObjectFrames;
    const auto it = all.find(ride_type);
    return it != all.end() ? it->second : none;
}
bool content_draw_track_object_frame(int, uint32_t, const ContentTrackUse&, ContentCanvas&) { return false; }
void content_track_object_picture(int, uint32_t, const ContentTrackUse&, ContentPicture*) {}
namespace {
ContentTrackReport s_LastReport;
}
bool content_track_draw(ContentPassContext&, const ContentTrackRecording& recording, ContentTrackReport* report) {
    (void)recording;
    if (report)
        *report = {};
    return true;
}
bool content_track_pass(ContentPassContext& context) {
    const ContentTrackRecording& r = content_track_recording();
    char line[200];
    size_t frames = 0;
    for (const auto& [rt, f] : r.m_ObjectFrames)
        frames += f.size();
    std::snprintf(line, sizeof line,
                  "ride art: %zu images, %zu object frames, %llu paints, %llu slots skipped, %zu conflicts",
                  r.m_Images.size(), frames, (unsigned long long)r.m_Paints, (unsigned long long)r.m_Skipped,
                  r.m_Conflicts.size());
    context.m_Lines.push_back(line);
    return content_track_draw(context, r, &s_LastReport);
}
const ContentTrackReport& content_track_last_report() { return s_LastReport; }
