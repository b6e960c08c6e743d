#include "tools/assetgen/ContentEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_config.h"
#include "game/core/le_fields.h"
#include "game/core/locator_preview.h"
#include "game/core/park.h"
#include "game/core/park_types.h"
#include "game/core/sprite.h"
#include "game/core/sprite_types.h"
#include "game/map/land.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/misc_sprites.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_misc.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/sprite_preview.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/paint/view_render.h"
#include "game/peeps/guest_create.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_ratings_calc.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_preview.h"
#include "game/rides/shop_item.h"
#include "game/rides/vehicle_paint.h"
#include "tools/assetgen/ContentIcons.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"

namespace {

constexpr uint32_t INDEX_MASK = 0x7FFFF;

// ---- Effects, as their updates run them -------------------------------------------------------------

struct SeenAdd {
    std::vector<uint32_t> m_Images;
};

void on_add(void* user, const PaintObservedAdd& a) {
    static_cast<SeenAdd*>(user)->m_Images.push_back(a.m_Image & INDEX_MASK);
}

void on_attach(void*, uint32_t, int16_t, int16_t) {}

// The images `paint` adds (a painter call with the session set up as the tile walk sets it).
template <class F>
std::vector<uint32_t> observe(F paint) {
    SeenAdd seen;
    const PaintObserver observer{on_add, on_attach, &seen};
    paint_session_set_observer(&observer);
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    PaintSession& ps = g_PaintSession;
    ps.m_Target = &target;
    ps.m_Rotation = 0;
    ps.m_Interaction = nullptr;
    ps.m_EndMarker = PAINT_POOL_END_MARKER;
    paint_session_reset();
    ps.m_PaintFlags = 0;
    ps.m_PickMode = 0;
    ps.m_SupportAnchor = nullptr;
    paint();
    ps.m_Target = nullptr;
    paint_session_set_observer(nullptr);
    return seen.m_Images;
}

// The sprite's orientation as the painter sees it from view rotation `rotation`.
int seen_orientation(const SpriteRecord* s, int rotation) { return (s->m_Orientation + 8 * rotation) & 31; }

struct EffectSeen {
    int m_Kind;
    int m_Part;
    int m_Above, m_HalfWidth, m_Below;
};

// Runs one sprite from its creation until its update removes it, noting each image painted
// from each view rotation.
void run_effect(SpriteRecord* s, int kind, std::map<uint32_t, EffectSeen>* seen) {
    if (s == nullptr)
        return;
    const uint8_t subtype = s->m_Subtype;
    const uint16_t self = sprite_index_of(s);
    for (int tick = 0; tick < 60000; ++tick) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            const int orientation = seen_orientation(s, rotation);
            int k = kind, part = 0;
            if (subtype == MISC_SPRITE_CRASH_PARTICLE)
                part = misc_field_u16(*s, MISC_FIELD_PARTICLE_SHAPE);
            if (subtype == MISC_SPRITE_BALLOON && misc_field_u16(*s, MISC_FIELD_BALLOON_POPPED) != 0)
                k = CONTENT_FIXED_BALLOON_POPPED;
            if (subtype == MISC_SPRITE_FOUNTAIN_JET || subtype == MISC_SPRITE_FOUNTAIN_JET_B)
                part = (subtype == MISC_SPRITE_FOUNTAIN_JET_B ? 4 : 0) + ((orientation >> 3) & 3);
            for (uint32_t image : observe([&] { paint_misc_sprite(s, s->m_Z, orientation); }))
                seen->emplace(image, EffectSeen{k, part, s->m_ExtentAbove, s->m_HalfWidth, s->m_ExtentBelow});
        }
        misc_update(s);
        const SpriteRecord* now = sprite_get(self);
        if (now != s || s->m_Kind != SPRITE_KIND_EFFECT || s->m_Subtype != subtype)
            return;
    }
}

// A duck in every state at every place of its state's frame list, from each rotation.
void run_duck(SpriteRecord* s, std::map<uint32_t, EffectSeen>* seen) {
    if (s == nullptr)
        return;
    for (uint8_t state = DUCK_STATE_FLYING_IN; state <= DUCK_STATE_FLYING_OUT; ++state)
        for (uint16_t at = 0; at < 64; ++at) {
            misc_set_field_u8(*s, MISC_FIELD_DUCK_STATE, state);
            misc_set_field_u16(*s, MISC_FIELD_DUCK_FRAME, at);
            for (int rotation = 0; rotation < 4; ++rotation) {
                const int orientation = seen_orientation(s, rotation);
                for (uint32_t image : observe([&] { paint_misc_sprite(s, s->m_Z, orientation); }))
                    seen->emplace(image, EffectSeen{CONTENT_FIXED_DUCK, (orientation >> 3) & 3, s->m_ExtentAbove,
                                                    s->m_HalfWidth, s->m_ExtentBelow});
            }
        }
    sprite_remove(s);
}

// Litter of every type from each rotation.
void run_litter(std::map<uint32_t, EffectSeen>* seen) {
    for (int type = 0; type < LITTER_TYPE_COUNT; ++type) {
        SpriteRecord litter{};
        litter.m_Kind = SPRITE_KIND_LITTER;
        litter.m_Subtype = uint8_t(type);
        for (int orientation = 0; orientation < 32; orientation += 8)
            for (uint32_t image : observe([&] { paint_litter(&litter, 0, orientation); }))
                seen->emplace(image, EffectSeen{CONTENT_FIXED_LITTER, type, 0, 0, 0});
    }
}

void record_effects(std::vector<ContentFixedImage>* out) {
    game_state_clear();
    plugin_data_init();
    map_init();
    sprite_pool_reset();
    constexpr int X = 20 * 32 + 16, Y = 20 * 32 + 16;
    const int ground =
        map_get_surface_element_at(X, Y) ? tile_element_get_base(map_get_surface_element_at(X, Y)) * 8 : 0;
    const int z = ground + 48;
    std::map<uint32_t, EffectSeen> seen;
    run_effect(misc_create_rising_puff(X, Y, z), CONTENT_FIXED_PUFF, &seen);
    run_effect(misc_create_explosion_cloud(X, Y, z), CONTENT_FIXED_CLOUD, &seen);
    run_effect(misc_create_explosion_flare(X, Y, z), CONTENT_FIXED_FLARE, &seen);
    run_effect(misc_create_crash_splash(X, Y, z), CONTENT_FIXED_SPLASH, &seen);
    run_effect(misc_create_balloon(X, Y, z, false, 4), CONTENT_FIXED_BALLOON, &seen);
    run_effect(misc_create_balloon(X, Y, z, true, 4), CONTENT_FIXED_BALLOON, &seen);
    // Particles start at a random frame and shape: enough of them meet every pair.
    for (int i = 0; i < 400; ++i)
        run_effect(misc_create_crash_particle(X, Y, z, i & 31, (i * 7) & 31), CONTENT_FIXED_PARTICLE, &seen);
    // Jets of both kinds in each direction, with no follow-up to chase.
    for (int direction = 0; direction < 4; ++direction)
        for (int side = 0; side < 2; ++side) {
            const int flags = FOUNTAIN_FLAG_NO_FOLLOW_UP | (side ? FOUNTAIN_FLAG_SIDE : 0);
            run_effect(misc_create_fountain_jet_a(X, Y, z, direction, flags, 0), CONTENT_FIXED_JET, &seen);
            run_effect(misc_create_fountain_jet_b(X, Y, z, direction, flags, 0), CONTENT_FIXED_JET, &seen);
        }
    run_duck(misc_create_duck(X, Y), &seen);
    run_litter(&seen);
    map_init();
    plugin_data_init();
    game_state_clear();
    sprite_pool_reset();
    // Each run's frames counted from its lowest image.
    std::map<std::pair<int, int>, std::pair<uint32_t, uint32_t>> runs;
    for (const auto& [image, e] : seen) {
        auto it = runs.find({e.m_Kind, e.m_Part});
        if (it == runs.end())
            runs[{e.m_Kind, e.m_Part}] = {image, image};
        else {
            it->second.first = std::min(it->second.first, image);
            it->second.second = std::max(it->second.second, image);
        }
    }
    for (const auto& [image, e] : seen) {
        const auto& run = runs[{e.m_Kind, e.m_Part}];
        ContentFixedImage f;
        f.m_Index = image;
        f.m_Kind = e.m_Kind;
        f.m_Part = e.m_Part;
        f.m_Frame = int(image - run.first);
        f.m_Frames = int(run.second - run.first + 1);
        if (e.m_Kind == CONTENT_FIXED_DUCK) {
            // A duck's four directions interleave: frame k of direction d is 4k + d.
            f.m_Frame /= 4;
            f.m_Frames = f.m_Frames / 4 + 1;
        }
        f.m_Above = e.m_Above;
        f.m_HalfWidth = e.m_HalfWidth;
        f.m_Below = e.m_Below;
        out->push_back(f);
    }
}

// ---- The cable-lift car: its entry's image groups ----------------------------------------------

// Images in vehicle groups 0 (flat: 32 directions), 1 (gentle slopes) and 2 (steep slopes).
constexpr int CABLE_LIFT_GROUP_IMAGES[3] = {32, 72, 80};

void record_cable_lift(std::vector<ContentFixedImage>* out) {
    const RideVehicleEntry& e = vehicle_paint_cable_lift_entry();
    const uint16_t groups = read_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS);
    const uint32_t first[3] = {e.FirstImage(), read_le32(e.m_Bytes + VEHICLE_ENTRY_GROUP_IMAGE_1),
                               read_le32(e.m_Bytes + VEHICLE_ENTRY_GROUP_IMAGE_1 + 4)};
    for (int g = 0; g < 3; ++g) {
        if ((groups & (1u << g)) == 0)
            continue;
        for (int i = 0; i < CABLE_LIFT_GROUP_IMAGES[g]; ++i) {
            ContentFixedImage f;
            f.m_Index = first[g] + uint32_t(i);
            f.m_Kind = CONTENT_FIXED_CABLE_LIFT;
            f.m_Part = g;
            f.m_Frame = i;
            f.m_Frames = CABLE_LIFT_GROUP_IMAGES[g];
            out->push_back(f);
        }
    }
}

// ---- Height markers: every height at each marker step --------------------------------------------

constexpr uint32_t MARKER_STEPS[3] = {0, 256, 512};  // units, imperial, metric
constexpr uint32_t MARKER_FIRST = 5804;
constexpr int HEIGHT_MAX = 255 * 8;

void record_height_markers(std::vector<ContentFixedImage>* out) {
    const uint16_t kept = game_config_get_u16(GAME_CONFIG_OFFSET_MARKER_STEP);
    for (int set = 0; set < 3; ++set) {
        game_config_set_u16(GAME_CONFIG_OFFSET_MARKER_STEP, uint16_t(MARKER_STEPS[set]));
        const uint32_t first = paint_height_marker_image(0, MARKER_FIRST) & INDEX_MASK;
        for (int z = 0; z <= HEIGHT_MAX; z += 16) {
            ContentFixedImage f;
            f.m_Index = paint_height_marker_image(z, MARKER_FIRST) & INDEX_MASK;
            f.m_Kind = CONTENT_FIXED_HEIGHT_MARKER;
            f.m_Part = set;
            f.m_Frame = int(f.m_Index) - int(first) + int(g_PaintGameInputs.m_HeightMarkerBase);
            f.m_Frames = HEIGHT_MAX / 16 + 1;
            out->push_back(f);
        }
    }
    game_config_set_u16(GAME_CONFIG_OFFSET_MARKER_STEP, kept);
}

// ---- Ride window: track previews and tab icons -------------------------------------------------

constexpr uint32_t TRACK_PREVIEW_FIRST = 14257;  // two per ride type: track colours, supports colour
constexpr uint32_t MAZE_PREVIEW_FIRST = 22029;   // the maze's four wall styles
constexpr int MAZE_STYLES = 4;
constexpr int RIDE_TYPE_MAZE = 20;

void record_previews(std::vector<ContentFixedImage>* out) {
    for (int type = 0; type < int(RIDE_TYPE_COUNT); ++type)
        for (int half = 0; half < 2 && type != RIDE_TYPE_MAZE; ++half) {
            ContentFixedImage f;
            f.m_Index = TRACK_PREVIEW_FIRST + 2 * uint32_t(type) + uint32_t(half);
            f.m_Kind = CONTENT_FIXED_TRACK_PREVIEW;
            f.m_Part = half;
            f.m_Frame = type;
            f.m_Frames = int(RIDE_TYPE_COUNT);
            out->push_back(f);
        }
    for (int style = 0; style < MAZE_STYLES; ++style) {
        ContentFixedImage f;
        f.m_Index = MAZE_PREVIEW_FIRST + uint32_t(style);
        f.m_Kind = CONTENT_FIXED_TRACK_PREVIEW;
        f.m_Part = 2;
        f.m_Frame = style;
        f.m_Frames = MAZE_STYLES;
        out->push_back(f);
    }
}

// The icon range of the sprite file; the tab and window icon tables point into it.
constexpr uint32_t ICONS_FIRST = 5235;
constexpr uint32_t ICONS_LAST = 5631;
constexpr uint32_t PERSON_IMAGES_LAST = 14256;

// Each part's first and last image among the images seen (image: part).
std::map<int, std::pair<uint32_t, uint32_t>> part_runs(const std::map<uint32_t, int>& seen) {
    std::map<int, std::pair<uint32_t, uint32_t>> runs;
    for (const auto& [image, part] : seen) {
        auto it = runs.find(part);
        if (it == runs.end())
            runs[part] = {image, image};
        else
            it->second = {std::min(it->second.first, image), std::max(it->second.second, image)};
    }
    return runs;
}

void record_icons(std::vector<ContentFixedImage>* out) {
    // Part: 0 the default, 1 + tab for the ride tabs, 20 + kind for the other window icons.
    std::map<uint32_t, int> seen, overlays;
    seen.emplace(OBJECT_PREVIEW_DEFAULT_IMAGE, 0);
    for (int tab = 2; tab <= 8; ++tab)
        for (int animated = 0; animated < 2; ++animated)
            for (uint32_t t = 0; t < 1024; ++t) {
                ObjectPreviewRecord r{};
                r.m_Kind = uint8_t(tab);
                r.m_ColourEntry = 255;
                ride_button_image(&r, animated, t);
                seen.emplace(r.m_Group.m_Images[0] & INDEX_MASK, 1 + tab);
            }
    for (int kind = 0; kind < 7; ++kind)
        for (int animated = 0; animated < 2; ++animated)
            for (uint32_t t = 0; t < 1024; ++t) {
                ObjectPreviewRecord r{};
                r.m_Kind = uint8_t(kind);
                ride_button_image_misc(&r, animated, t);
                seen.emplace(r.m_Group.m_Images[0] & INDEX_MASK, 20 + kind);
            }
    // The finance, invention and person-type previews (parts 40, 50, 60 + kind).
    using Preview = void (*)(ObjectPreviewRecord*, int, uint32_t);
    const struct {
        Preview m_Fill;
        int m_First, m_Last, m_Part;
    } previews[] = {{finance_entity_preview_image, 0, 5, 40},
                    {editor_invention_preview_images, 0, 2, 50},
                    {peep_type_preview_images, 1, 6, 60}};
    for (const auto& p : previews)
        for (int kind = p.m_First; kind <= p.m_Last; ++kind)
            for (int animated = 0; animated < 2; ++animated)
                for (uint32_t t = 0; t < 1024; ++t) {
                    ObjectPreviewRecord r{};
                    r.m_Kind = uint8_t(kind);
                    p.m_Fill(&r, animated, t);
                    for (int i = 0; i < r.m_Group.m_Count && i < SPRITE_GROUP_IMAGE_MAX; ++i) {
                        const uint32_t image = r.m_Group.m_Images[i] & INDEX_MASK;
                        // Overlays past the person images are pictures of their own.
                        if (i > 0 && image > PERSON_IMAGES_LAST)
                            overlays.emplace(image, i);
                        else
                            seen.emplace(image, p.m_Part + kind);
                    }
                }
    // The weather icons (part 70).
    for (const WeatherTableEntry& w : g_WeatherTable)
        seen.emplace(w.m_IconSprite & INDEX_MASK, 70);
    std::map<int, std::pair<uint32_t, uint32_t>> runs = part_runs(seen);
    for (const auto& [image, part] : seen) {
        if ((image < ICONS_FIRST || image > ICONS_LAST) && part != 70)
            continue;
        ContentFixedImage f;
        f.m_Index = image;
        f.m_Kind = CONTENT_FIXED_WINDOW_ICON;
        f.m_Part = part;
        f.m_Frame = int(image - runs[part].first);
        f.m_Frames = int(runs[part].second - runs[part].first + 1);
        out->push_back(f);
    }
    for (const auto& [image, place] : overlays)
        out->push_back({image, CONTENT_FIXED_PREVIEW_OVERLAY, place, 0, 1, 0, 0, 0});
}

// The land tool's surface and edge style icons, as its list builds them.
void record_land_icons(std::vector<ContentFixedImage>* out) {
    LandSurfaceList list;
    land_tool_build_surface_list(&list);
    for (int i = 0; i < LAND_SURFACE_STYLE_COUNT; ++i)
        for (int k = 0; k < list.m_Styles[i].m_Count; ++k)
            out->push_back({list.m_Styles[i].m_Images[k] & INDEX_MASK, CONTENT_FIXED_LAND_ICON, i, 0, 1, 0, 0, 0});
    for (int i = 0; i < LAND_SURFACE_LIST_EDGES; ++i)
        for (int k = 0; k < list.m_Edges[i].m_Count; ++k)
            out->push_back({list.m_Edges[i].m_Images[k] & INDEX_MASK, CONTENT_FIXED_LAND_ICON, 100 + i, 0, 1, 0, 0, 0});
}

// The item icons as the preview records pick them, and the fixed preview picture.
void record_item_icons(std::vector<ContentFixedImage>* out) {
    std::set<uint32_t> seen;
    for (int type = 0; type < SHOP_ITEM_COUNT; ++type) {
        SpritePreviewRecord r{};
        sprite_group_set_item(r, type, 0);
        const uint32_t image = r.m_Images[0][0] & INDEX_MASK;
        if (seen.insert(image).second)
            out->push_back({image, CONTENT_FIXED_ITEM_ICON, type, 0, 1, 0, 0, 0});
    }
    SpritePreviewRecord fixed{};
    sprite_group_set_fixed(fixed);
    out->push_back({fixed.m_Images[0][0] & INDEX_MASK, CONTENT_FIXED_ITEM_ICON, -1, 0, 1, 0, 0, 0});
}

// The ride window's first tab for a ride of every type: its class's icon run.
void record_class_icons(std::vector<ContentFixedImage>* out) {
    game_state_clear();
    constexpr int SLOT = 0;
    std::map<uint32_t, int> seen;
    for (int type = 0; type < int(RIDE_TYPE_COUNT); ++type) {
        g_GameState.m_Park.m_Rides[SLOT].m_Type = uint8_t(type);
        for (int animated = 0; animated < 2; ++animated)
            for (uint32_t t = 0; t < 256; ++t) {
                ObjectPreviewRecord r{};
                r.m_Kind = 0;
                r.m_ColourEntry = SLOT;
                ride_button_image(&r, animated, t);
                const uint32_t image = r.m_Group.m_Images[0] & INDEX_MASK;
                if (image != OBJECT_PREVIEW_DEFAULT_IMAGE)
                    seen.emplace(image, ride_type_class(type));
            }
    }
    game_state_clear();
    std::map<int, uint32_t> first;
    for (const auto& [image, cls] : seen)
        first.emplace(cls, image);  // the map's order gives each class its lowest image
    std::map<int, int> count;
    for (const auto& [image, cls] : seen)
        ++count[cls];
    for (const auto& [image, cls] : seen)
        out->push_back({image, CONTENT_FIXED_CLASS_ICON, cls, int(image - first[cls]), count[cls], 0, 0, 0});
}

// The award pictures as the park window picks them, one award of each type held.
void record_awards(std::vector<ContentFixedImage>* out) {
    game_state_clear();
    park_window_open();
    for (int type = 0; type < PARK_AWARD_TYPE_COUNT; ++type) {
        g_GameState.m_Park.m_Awards[0] = ParkAward{1, uint16_t(type)};
        const ParkWindowRecord* w = park_window_fill();
        if (w->m_AwardCount > 0)
            out->push_back({uint32_t(w->m_Awards[0].m_Image) & INDEX_MASK, CONTENT_FIXED_AWARD, type, 0, 1, 0, 0, 0});
    }
    park_window_close();
    game_state_clear();
}

// The sale markers the land painter adds where land or construction rights are for sale.
void record_sale_markers(std::vector<ContentFixedImage>* out) {
    game_state_clear();
    plugin_data_init();
    map_init();
    constexpr int COL = 20, ROW = 20;
    TileElement* e = map_get_surface_element_at(COL * MAP_TILE_SIZE, ROW * MAP_TILE_SIZE);
    const struct {
        uint8_t m_Ownership;
        uint16_t m_Flags;
    } cases[] = {{0x80, PAINT_FLAG_ENTRY_POINTS}, {0x40, PAINT_FLAG_RIGHTS}};
    const auto paint_tile = [&](uint8_t ownership, uint16_t flags) {
        surface_element_set_ownership(e, ownership);
        return observe([&] {
            PaintSession& ps = g_PaintSession;
            ps.m_OriginX = ps.m_TileX = int16_t(COL * MAP_TILE_SIZE);
            ps.m_OriginY = ps.m_TileY = int16_t(ROW * MAP_TILE_SIZE);
            ps.m_PaintFlags = flags;
            paint_supports_reset();
            paint_tunnels_reset();
            g_PaintTileSurface = nullptr;
            g_PaintTileContent = 0;
            paint_surface_element(e, 0, tile_element_get_base(e) * 8);
        });
    };
    for (int kind = 0; kind < 2 && e != nullptr; ++kind) {
        // What the ownership adds beyond the bare ground.
        const std::vector<uint32_t> bare = paint_tile(0, cases[kind].m_Flags);
        for (uint32_t image : paint_tile(cases[kind].m_Ownership, cases[kind].m_Flags))
            if (std::find(bare.begin(), bare.end(), image) == bare.end())
                out->push_back({image, CONTENT_FIXED_SALE_MARKER, kind, 0, 1, 0, 0, 0});
    }
    map_init();
    plugin_data_init();
    game_state_clear();
}

// The person window's tab pictures as its preview records pick them, every kind still and
// animated; the face tab over the guest's moods, so each face it can show is met.
constexpr int PERSON_TAB_FACE = 4;
constexpr int PERSON_TAB_FACES = 100;  // a face's part: 100 + its index

void record_person_previews(std::vector<ContentFixedImage>* out) {
    game_state_clear();
    plugin_data_init();
    map_init();
    sprite_pool_reset();
    std::map<uint32_t, int> seen;  // image: part
    SpriteRecord* s = guest_create(20 * 32 + 16, 20 * 32 + 16, 48);
    const auto look = [&](int kind) {
        for (int animated = 0; animated < 2; ++animated)
            for (uint32_t t = 0; t < 256; ++t) {
                ObjectPreviewRecord r{};
                r.m_Category = OBJECT_PREVIEW_PERSON;
                r.m_Kind = uint8_t(kind);
                r.m_OwnImage = s->m_Index;
                peep_get_preview_image(&r, animated, t);
                const uint32_t image = r.m_Group.m_Images[0] & INDEX_MASK;
                if (image > OBJECT_PREVIEW_DEFAULT_IMAGE && image <= ICONS_LAST)
                    seen.emplace(image, kind == PERSON_TAB_FACE ? PERSON_TAB_FACES + peep_get_face_index(*s) : kind);
            }
    };
    if (s != nullptr) {
        Peep& p = *peep_of(s);
        for (int kind = 0; kind < PEEP_WINDOW_PREVIEWS; ++kind)
            if (kind != PERSON_TAB_FACE)
                look(kind);
        // Happiness over its range, then each other mood alone.
        const struct {
            uint8_t m_Angry, m_Nausea, m_Energy;
        } moods[] = {{0, 0, 128}, {0, 150, 128}, {0, 180, 128}, {0, 210, 128}, {0, 0, 60}, {0, 0, 40}, {1, 0, 128}};
        for (const auto& m : moods)
            for (int happiness = 0; happiness < 256; happiness += m.m_Nausea == 0 && m.m_Energy == 128 ? 1 : 256) {
                p.m_AngryTimer = m.m_Angry;
                p.m_Nausea = m.m_Nausea;
                p.m_Energy = m.m_Energy;
                p.m_Happiness = uint8_t(happiness);
                look(PERSON_TAB_FACE);
            }
    }
    map_init();
    plugin_data_init();
    game_state_clear();
    sprite_pool_reset();
    std::map<int, std::pair<uint32_t, uint32_t>> runs = part_runs(seen);
    for (const auto& [image, part] : seen)
        out->push_back({image, CONTENT_FIXED_PERSON_TAB, part, int(image - runs[part].first),
                        int(runs[part].second - runs[part].first + 1), 0, 0, 0});
}

// ---- Pictures ---------------------------------------------------------------------------------------

// A picture in screen pixels from the sprite point, clipped to a box.
struct Sheet {
    int m_Left, m_Top, m_Width, m_Height;
    std::vector<uint8_t> m_Pixels;

    Sheet(int left, int top, int width, int height)
        : m_Left(left), m_Top(top), m_Width(width), m_Height(height), m_Pixels(size_t(width) * size_t(height), 0) {}

    void Set(int x, int y, uint8_t v) {
        x -= m_Left;
        y -= m_Top;
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height)
            m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] = v;
    }
    uint8_t Get(int x, int y) const {
        x -= m_Left;
        y -= m_Top;
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height)
            return m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)];
        return 0;
    }
    // A filled disc; `colour` gives each pixel's value from its place in the disc (-1..1).
    template <class F>
    void Disc(float cx, float cy, float r, F colour) {
        for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
            for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
                const float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - cy) / r;
                if (dx * dx + dy * dy <= 1.0f) {
                    const uint8_t v = colour(dx, dy, x, y);
                    if (v != 0)
                        Set(x, y, v);
                }
            }
    }
    // Cropped to its opaque pixels.
    ContentPicture Crop() const {
        int x0 = m_Width, y0 = m_Height, x1 = -1, y1 = -1;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                if (m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] != 0) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        ContentPicture p;
        if (x1 < 0)
            return p;
        p.m_XOffset = m_Left + x0;
        p.m_YOffset = m_Top + y0;
        p.m_Width = x1 - x0 + 1;
        p.m_Height = y1 - y0 + 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                p.m_Pixels.push_back(m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)]);
        return p;
    }
};

uint32_t hash3(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 2654435761u ^ b * 2246822519u ^ c * 3266489917u;
    h ^= h >> 15;
    h *= 2654435761u;
    h ^= h >> 13;
    return h;
}

uint8_t ramp(int ramp_index, int shade) { return uint8_t(10 + 12 * ramp_index + std::clamp(shade, 0, 11)); }
uint8_t remap1(int shade) { return uint8_t(243 + std::clamp(shade, 0, 11)); }
uint8_t remap2(int shade) { return uint8_t(202 + std::clamp(shade, 0, 11)); }

// Nearest standard colour, with a cache: the pictures name colours by their look.
uint8_t colour(int r, int g, int b) {
    static const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    static std::map<int, uint8_t> cache;
    const int key = (r << 16) | (g << 8) | b;
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    const uint8_t v = content_nearest_colour(bgr, r, g, b);
    cache.emplace(key, v);
    return v;
}

// The sheet an effect's picture lives on: inside the sprite's extents.
Sheet effect_sheet(const ContentFixedImage& f) {
    const int w = std::max(f.m_HalfWidth, 1), above = std::max(f.m_Above, 1), below = std::max(f.m_Below, 1);
    return Sheet(-w, -above, 2 * w, above + below);
}

float phase(const ContentFixedImage& f) { return f.m_Frames > 1 ? float(f.m_Frame) / float(f.m_Frames - 1) : 0.0f; }

// Smoke: puffs of grey, lit from the upper left, that grow and thin as `t` runs 0..1.
void draw_smoke(Sheet& s, const ContentFixedImage& f, float cx, float cy, float radius, float t, int grey_base) {
    const float thin = std::clamp((t - 0.55f) / 0.45f, 0.0f, 0.85f);
    const float offsets[5][3] = {
        {0, 0, 1.0f}, {-0.55f, 0.2f, 0.7f}, {0.55f, 0.25f, 0.7f}, {-0.2f, -0.5f, 0.65f}, {0.3f, -0.45f, 0.6f}};
    for (const auto& o : offsets)
        s.Disc(cx + o[0] * radius, cy + o[1] * radius, std::max(1.5f, o[2] * radius),
               [&](float dx, float dy, int x, int y) -> uint8_t {
                   if (float(hash3(f.m_Index, uint32_t(x + 64), uint32_t(y + 64)) % 1000u) < thin * 1000.0f)
                       return 0;
                   const int g = grey_base + int((-dx - dy) * 40.0f);
                   return colour(std::clamp(g, 40, 250), std::clamp(g, 40, 250), std::clamp(g + 6, 40, 255));
               });
}

void draw_cloud(Sheet& s, const ContentFixedImage& f) {
    const float t = phase(f);
    const float r = 4.0f + t * float(std::min(f.m_HalfWidth, f.m_Above) - 6);
    draw_smoke(s, f, 0.0f, -r * 0.6f, r * 0.6f, t, 200 - int(t * 60.0f));
    // A fiery core for the first frames.
    if (t < 0.4f)
        s.Disc(0.0f, -r * 0.55f, r * 0.3f * (1.0f - t * 2.0f) + 1.0f, [&](float dx, float dy, int, int) {
            return dx * dx + dy * dy < 0.3f ? colour(255, 230, 90) : colour(240, 130, 30);
        });
}

void draw_flare(Sheet& s, const ContentFixedImage& f) {
    // A column of flame that shoots up and dies away.
    const float t = phase(f);
    const float rise = t < 0.3f ? t / 0.3f : 1.0f;
    const float fade = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    const float top = float(f.m_Above - 2) * rise;
    const float width = std::max(2.0f, float(f.m_HalfWidth - 4) * (0.4f + 0.6f * fade));
    for (int y = -int(top); y <= f.m_Below - 2; ++y) {
        const float u = top > 0.0f ? float(-y) / top : 0.0f;  // 0 at the base, 1 at the tip
        const float half =
            width * (1.0f - 0.8f * std::max(0.0f, u)) * (0.8f + 0.2f * std::sin(float(y) * 0.7f + t * 9));
        for (int x = -int(half); x <= int(half); ++x) {
            if (float(hash3(f.m_Index, uint32_t(x + 64), uint32_t(y + 128)) % 1000u) > fade * 1000.0f + 100.0f)
                continue;
            const float core = 1.0f - std::fabs(float(x)) / std::max(half, 1.0f);
            if (core > 0.6f && u < 0.7f)
                s.Set(x, y, colour(255, 240, 120));
            else if (core > 0.3f)
                s.Set(x, y, colour(250, 160, 40));
            else
                s.Set(x, y, colour(200, 70, 20));
        }
    }
}

void draw_splash(Sheet& s, const ContentFixedImage& f) {
    // Drops thrown up and out in a ring, falling back.
    const float t = phase(f);
    const int drops = 18;
    for (int i = 0; i < drops; ++i) {
        const float a = float(i) * 6.2831853f / float(drops) + float(hash3(uint32_t(i), 7, 1) % 100u) * 0.01f;
        const float speed = 0.6f + float(hash3(uint32_t(i), 3, 2) % 100u) * 0.004f;
        const float out = t * speed * float(f.m_HalfWidth - 3);
        const float up = 4.0f * t * (1.0f - t) * speed * float(f.m_Above - 4);
        const float x = std::cos(a) * out, y = std::sin(a) * out * 0.5f - up;
        const float r = 1.6f - t * 0.8f;
        s.Disc(x, y, r, [&](float dx, float dy, int, int) {
            return dx + dy < -0.3f ? colour(235, 245, 255) : colour(110, 160, 230);
        });
    }
    // The column in the middle, early on.
    if (t < 0.5f) {
        const float h = float(f.m_Above - 4) * std::sin(t * 3.14159f * 2.0f);
        for (int y = -int(h); y <= 0; ++y)
            for (int x = -2; x <= 2; ++x)
                s.Set(x, y, x < 0 ? colour(230, 240, 255) : colour(90, 140, 220));
    }
}

void draw_puff(Sheet& s, const ContentFixedImage& f) {
    const float t = phase(f);
    const float r = 2.0f + t * 5.0f;
    draw_smoke(s, f, 0.0f, -r - 1.0f, r, t, 215);
}

void draw_particle(Sheet& s, const ContentFixedImage& f) {
    // Five debris shapes tumbling through twelve frames, in the ride's two colours.
    const float a = float(f.m_Frame) * 6.2831853f / 12.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    const auto put = [&](float u, float v, bool second) {
        const int x = int(std::lround((u * ca - v * sa) * 1.5f)), y = int(std::lround((u * sa + v * ca) * 1.2f)) - 2;
        const int shade = 6 + int(std::lround(-u * 0.6f));
        s.Set(x, y, second ? remap2(shade) : remap1(shade));
    };
    switch (f.m_Part) {
    case 0:  // a shard
        for (float u = -3; u <= 3; u += 0.5f)
            for (float v = -1; v <= 1 - std::fabs(u) * 0.3f; v += 0.5f)
                put(u, v, v > 0.5f);
        break;
    case 1:  // a panel
        for (float u = -2.5f; u <= 2.5f; u += 0.5f)
            for (float v = -2; v <= 2; v += 0.5f)
                put(u, v, std::fabs(v) > 1.5f);
        break;
    case 2:  // a wheel
        for (float u = -2.5f; u <= 2.5f; u += 0.5f)
            for (float v = -2.5f; v <= 2.5f; v += 0.5f)
                if (u * u + v * v <= 6.5f)
                    put(u, v, u * u + v * v < 1.5f);
        break;
    case 3:  // a bar
        for (float u = -4; u <= 4; u += 0.5f)
            for (float v = -0.5f; v <= 0.5f; v += 0.5f)
                put(u, v, u > 2.0f);
        break;
    default:  // a bolt
        for (float u = -1.5f; u <= 1.5f; u += 0.5f)
            for (float v = -1.5f; v <= 1.5f; v += 0.5f)
                put(u, v, u < 0.0f);
        break;
    }
}

void draw_balloon(Sheet& s, const ContentFixedImage& f) {
    // A balloon on its string, swaying a little; the colour map gives it its colour.
    const float sway = std::sin(float(f.m_Frame) * 6.2831853f / float(std::max(f.m_Frames, 1))) * 1.2f;
    const float cx = sway, cy = -std::max(f.m_Above, 12) + 6.0f;
    for (int y = int(cy) + 5; y <= -1; ++y)
        s.Set(int(std::lround(sway * float(-y) / float(-cy))), y, ramp(0, 4));
    s.Disc(cx, cy, 4.5f, [&](float dx, float dy, int, int) {
        const float l = -dx * 0.6f - dy * 0.5f;
        return remap1(6 + int(std::lround(l * 4.0f)));
    });
    s.Set(int(std::lround(cx - 1.5f)), int(cy) - 2, remap1(11));
    s.Set(int(std::lround(cx)), int(cy) + 5, remap1(3));
}

void draw_popped(Sheet& s, const ContentFixedImage& f) {
    // Scraps flying apart from where the balloon was.
    const float t = phase(f);
    const float cy = -std::max(f.m_Above, 12) + 6.0f;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785398f + 0.3f;
        const float d = 1.5f + t * 6.0f;
        const int x = int(std::lround(std::cos(a) * d)), y = int(std::lround(cy + std::sin(a) * d));
        s.Set(x, y, remap1(7 - (i & 3)));
        s.Set(x + 1, y, remap1(5));
    }
}

// The cable-lift car: a cabin on a chassis, gripping the cable, at the image's direction and
// pitch.
void draw_cable_lift(const ContentFixedImage& f, ContentPicture* picture) {
    int direction = f.m_Frame % 32;
    float pitch = 0.0f;
    if (f.m_Part == 1) {
        pitch = f.m_Frame < 32 ? 0.2f : f.m_Frame < 64 ? -0.2f : 0.1f;
        if (f.m_Frame >= 64)
            direction = (f.m_Frame - 64) * 4;
    } else if (f.m_Part == 2) {
        pitch = f.m_Frame < 32 ? 0.45f : f.m_Frame < 64 ? -0.45f : 0.7f;
        if (f.m_Frame >= 64)
            direction = (f.m_Frame - 64) * 2;
    }
    const float yaw = float(direction) * 6.2831853f / 32.0f;
    const float fa = -std::cos(yaw), fb = std::sin(yaw);  // forward in the painter frame
    const float sa = -fb, sb = fa;                        // to its side
    const float cp = std::cos(pitch), sp = std::sin(pitch);
    const auto at = [&](float u, float w, float h) {
        const float uu = u * cp - h * sp, hh = u * sp + h * cp;
        return ContentPoint{uu * fa + w * sa, uu * fb + w * sb, hh};
    };
    ContentCanvas canvas(-64, -64, 128, 112, {0.0f, 0.0f, 0.0f});
    const auto block = [&](float u0, float u1, float w0, float w1, float h0, float h1, const ContentMaterial& m) {
        const ContentPoint c[8] = {at(u0, w0, h0), at(u1, w0, h0), at(u1, w1, h0), at(u0, w1, h0),
                                   at(u0, w0, h1), at(u1, w0, h1), at(u1, w1, h1), at(u0, w1, h1)};
        canvas.Quad(c[0], c[1], c[2], c[3], m);
        canvas.Quad(c[4], c[5], c[6], c[7], m);
        canvas.Quad(c[0], c[1], c[5], c[4], m);
        canvas.Quad(c[1], c[2], c[6], c[5], m);
        canvas.Quad(c[2], c[3], c[7], c[6], m);
        canvas.Quad(c[3], c[0], c[4], c[7], m);
    };
    ContentMaterial body;
    body.m_Remap = true;
    ContentMaterial trim;
    trim.m_Ramp = 16;  // the second remap colour
    ContentMaterial third;
    third.m_Ramp = 3;  // the third
    ContentMaterial grey;
    grey.m_Ramp = 0;
    block(-10, 10, -6, 6, 1, 4, trim);
    block(-8, 8, -5, 5, 4, 12, body);
    block(-9, 9, -5.5f, 5.5f, 12, 13, third);
    block(-2, 2, -1, 1, -3, 1, grey);
    canvas.Outline(body, 2);
    canvas.Crop(0, &picture->m_XOffset, &picture->m_YOffset, &picture->m_Width, &picture->m_Height, &picture->m_Pixels);
}

// Digits 0-9 and a minus sign, 3 x 5.
constexpr uint16_t DIGITS[11] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF,
                                 0x79EF, 0x7249, 0x7BEF, 0x7BCF, 0x01C0};

// A height label: the number in the remap colour on a dark plate.
void draw_marker(Sheet& s, const ContentFixedImage& f) {
    const int v = f.m_Frame;
    int shown = v;
    if (f.m_Part == 2)
        shown = v * 3 / 2;  // metres: a land step is a metre and a half
    else if (f.m_Part == 1)
        shown = v * 3 * 840 / 512;  // feet, as the length texts convert
    char text[16];
    std::snprintf(text, sizeof(text), "%d", shown);
    const int n = int(std::string(text).size());
    const int w = n * 4 + 1, h = 7;
    const int left = -w / 2, top = -h / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.Set(left + x, top + y, remap1(1));
    for (int i = 0; i < n; ++i) {
        const int d = text[i] == '-' ? 10 : text[i] - '0';
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (DIGITS[d] & (1u << (14 - (r * 3 + c))))
                    s.Set(left + 1 + i * 4 + c, top + 1 + r, remap1(10));
    }
}

// A ride type's track preview, drawn at (34, 20) of a 66 x 44 area: a curving run of
// track (rails and ties in the track colours) or its supports; the maze its hedge walls.
void draw_preview(const ContentFixedImage& f, ContentPicture* picture) {
    ContentCanvas canvas(-34, -20, 66, 44, {0.0f, 0.0f, 0.0f});
    const int type = f.m_Frame;
    const float bend = float(int(hash3(uint32_t(type), 11, 5) % 5u) - 2) * 0.18f;
    const float climb = float(hash3(uint32_t(type), 13, 9) % 3u) * 3.0f;
    const auto centre = [&](float t) {
        // Along +b (screen down-right) from the far end, bending sideways.
        const float b = -20.0f + 40.0f * t;
        const float a = bend * (t - 0.5f) * (t - 0.5f) * 40.0f;
        return ContentPoint{a, b, 4.0f + climb * t};
    };
    ContentMaterial rail;
    rail.m_Remap = true;
    ContentMaterial tie;
    tie.m_Ramp = 16;
    ContentMaterial wall;
    wall.m_Ramp = f.m_Part == 2 ? (f.m_Frame == 0 ? 5 : f.m_Frame == 1 ? 1 : f.m_Frame == 2 ? 6 : 0) : 0;
    if (f.m_Part == 2) {
        // Maze: a square of walls with an opening.
        canvas.Box(-20, -20, 0, 20, -16, 10, wall);
        canvas.Box(-20, -16, 0, -16, 20, 10, wall);
        canvas.Box(-4, -16, 0, 0, 8, 10, wall);
        canvas.Box(16, -16, 0, 20, 8, 10, wall);
    } else if (f.m_Part == 0) {
        for (int i = 0; i <= 12; ++i) {
            const ContentPoint p = centre(float(i) / 12.0f);
            canvas.Box(p.m_A - 6, p.m_B - 1, p.m_Z - 1, p.m_A + 6, p.m_B + 1, p.m_Z, tie);
        }
        for (int i = 0; i < 24; ++i) {
            const ContentPoint p = centre(float(i) / 24.0f), q = centre(float(i + 1) / 24.0f);
            for (const float side : {-4.0f, 4.0f})
                canvas.Box(std::min(p.m_A, q.m_A) + side - 1, p.m_B, p.m_Z, std::max(p.m_A, q.m_A) + side + 1, q.m_B,
                           p.m_Z + 1.5f, rail);
        }
    } else {
        for (int i = 0; i <= 3; ++i) {
            const ContentPoint p = centre(float(i) / 3.0f);
            canvas.Box(p.m_A - 1.5f, p.m_B - 1.5f, -12.0f, p.m_A + 1.5f, p.m_B + 1.5f, p.m_Z - 1, rail);
        }
    }
    canvas.Crop(0, &picture->m_XOffset, &picture->m_YOffset, &picture->m_Width, &picture->m_Height, &picture->m_Pixels);
}

// A fountain jet: a stream arcing one tile along its quarter's direction (kind B higher),
// its head at the frame's place: two pixels thick, lit on top, with a white head, so it reads
// over grass and paths alike (one pixel of pale blue was lost on both).
void draw_jet(Sheet& s, const ContentFixedImage& f) {
    const int q = f.m_Part & 3;
    const float da[4] = {-1, 0, 1, 0}, db[4] = {0, 1, 0, -1};
    const float peak = f.m_Part >= 4 ? 20.0f : 14.0f;
    const float head = float(f.m_Frame + 1) / float(std::max(f.m_Frames, 1));
    const uint8_t white = colour(240, 248, 255), lit = colour(150, 200, 245), body = colour(70, 125, 215);
    for (float t = std::max(0.0f, head - 0.45f); t <= head; t += 0.01f) {
        const float a = da[q] * 32.0f * t, b = db[q] * 32.0f * t;
        const float z = 4.0f * t + peak * 4.0f * t * (1.0f - t);
        const int x = int(std::lround(b - a)), y = int(std::lround((a + b) * 0.5f - z));
        const bool front = t > head - 0.08f;
        s.Set(x, y + 1, front ? white : body);
        s.Set(x, y, front ? white : lit);
        s.Set(x + 1, y + 1, front ? lit : body);
        s.Set(x + 1, y, front ? white : lit);
    }
}

// A duck by direction: swimming (0), drinking (1-3), diving (4-7) and flying (8-13).
void draw_duck(Sheet& s, const ContentFixedImage& f) {
    const float fx[4] = {1, 1, -1, -1}, fy[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
    const float ux = fx[f.m_Part & 3], uy = fy[f.m_Part & 3];
    const int frame = f.m_Frame;
    const bool flying = frame >= 8;
    const float lift = flying ? -5.0f : 0.0f;
    const float dive = frame >= 4 && frame < 8 ? float(frame - 3) / 4.0f : 0.0f;
    const float dip = frame >= 1 && frame <= 3 ? float(frame) : 0.0f;
    const uint8_t brown = colour(140, 100, 60), white = colour(235, 235, 225), green = colour(40, 120, 50),
                  beak = colour(240, 170, 40);
    if (dive < 1.0f)
        s.Disc(0.0f, -2.0f + lift + dive * 2.0f, 3.0f * (1.0f - dive * 0.5f),
               [&](float dx, float, int, int) { return dx * ux < -0.5f ? white : brown; });
    if (dive < 0.5f) {
        const float hx = ux * 3.5f, hy = -4.5f + lift + uy * 2.0f + dip;
        s.Disc(hx, hy, 1.6f, [&](float, float, int, int) { return green; });
        s.Set(int(std::lround(hx + ux * 2.0f)), int(std::lround(hy + uy + 0.5f)), beak);
    } else {
        s.Set(0, -1, white);
        s.Set(int(-ux), -2, white);
    }
    if (flying) {
        const float wing = (frame & 1) ? -4.0f : 1.0f;
        for (int i = 1; i <= 4; ++i) {
            s.Set(int(-uy * 2.0f * float(i) / 2.0f), int(-3.0f + lift + wing * float(i) / 4.0f), brown);
            s.Set(int(uy * 2.0f * float(i) / 2.0f), int(-3.0f + lift + wing * float(i) / 4.0f), brown);
        }
    }
}

// Litter: what each kind is in a few pixels, its shape mirrored with the view and lit from
// above whichever way it lies: vomit a flat splash, the stalls' empties as a can, a paper bag,
// boxes, a cup, a bottle, bowls and a carton, each in its own colours and ringed by a dark
// shade of them, so it shows on a pale path and a dark one alike. Rows from the top: '#' the
// body, '+' its lit top, '.' a fleck a shade darker, 'o' a band or end in the accent.
struct LitterLook {
    const char* m_Rows[4];
    int m_Ramp, m_Shade;         // the body
    int m_AccentRamp, m_Accent;  // the accent
};

void draw_litter(Sheet& s, const ContentFixedImage& f) {
    // Ramps: 0 grey, 1 earth, 2 tan, 4 yellow, 6 dark green, 7 lime, 8 olive, 11 blue, 13 pink,
    // 14 red (plain ramps: no remap colour, which the player's colours would take). The vomit
    // is a pale lime and a mustard, no path's colours.
    static const LitterLook LOOKS[12] = {
        {{" ++# ", "#+#+#", "##.##", " # # "}, 7, 8, 7, 5},  // vomit
        {{"#+ # ", "##+##", " ##.#", "  #  "}, 4, 8, 4, 6},  // vomit
        {{"o+++o", "o###o", "", ""}, 14, 7, 0, 10},          // can
        {{" ++#", "+###", "####", ""}, 2, 9, 2, 6},          // paper bag
        {{"++++", "#oo#", "####", ""}, 0, 10, 11, 7},        // food box
        {{"+o+", "#o#", "#o#", ""}, 0, 11, 14, 7},           // cup
        {{"+o+++", "#####", "#### ", ""}, 14, 7, 0, 11},     // chicken box
        {{"  +++", "o####", " ### ", ""}, 6, 8, 0, 11},      // bottle
        {{" ++++ ", "######", " #### ", ""}, 13, 8, 0, 11},  // bowl
        {{"++ ", "###", "o##", "###"}, 7, 8, 0, 11},         // carton
        {{" + ", "###", "#o#", "###"}, 4, 9, 14, 7},         // juice cup
        {{" ++++ ", "######", " #### ", ""}, 11, 9, 0, 11},  // bowl
    };
    const LitterLook& look = LOOKS[f.m_Part % 12];
    const uint8_t body = ramp(look.m_Ramp, look.m_Shade), lit = ramp(look.m_Ramp, look.m_Shade + 2);
    const uint8_t dark = ramp(look.m_Ramp, look.m_Shade - 2);
    const uint8_t accent = ramp(look.m_AccentRamp, look.m_Accent), rim = ramp(look.m_Ramp, 1);
    const uint8_t shadow = ramp(0, 3);
    const bool turned = (f.m_Frame & 1) != 0;
    int rows = 0, width = 0;
    while (rows < 4 && look.m_Rows[rows][0] != 0)
        width = std::max(width, int(std::strlen(look.m_Rows[rows++])));
    const int x0 = -width / 2, y0 = 3 - rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; look.m_Rows[r][c] != 0; ++c) {
            const char k = look.m_Rows[r][c];
            if (k == ' ')
                continue;
            const int x = x0 + (turned ? width - 1 - c : c);
            const uint8_t v = k == 'o' ? accent : k == '.' ? dark : k == '+' ? lit : body;
            s.Set(x, y0 + r, v);
        }
    // The ring: every empty pixel beside the shape.
    std::vector<std::pair<int, int>> ring;
    for (int y = y0 - 1; y <= y0 + rows; ++y)
        for (int x = x0 - 1; x <= x0 + width; ++x)
            if (s.Get(x, y) == 0 &&
                (s.Get(x - 1, y) != 0 || s.Get(x + 1, y) != 0 || s.Get(x, y - 1) != 0 || s.Get(x, y + 1) != 0))
                ring.emplace_back(x, y);
    for (const auto& [x, y] : ring)
        s.Set(x, y, rim);
    // Its shadow on the path, below its right end (the light comes from the top left).
    s.Set(x0 + width, y0 + rows, shadow);
}

// An item icon: a cup, a box, a cone, a ball or a flag by the item, in a colour of its own;
// the items guests carry in their colour (balloon, umbrella, hat, shirt) in the remap colour.
void draw_item_icon(Sheet& s, const ContentFixedImage& f) {
    const int item = f.m_Part;
    const bool coloured = item == 8 || item == 12 || item == 26 || item == 28;
    const int r = int(hash3(uint32_t(item + 5), 23, 1) % 18u);
    const auto ink = [&](int shade) { return coloured ? remap1(shade) : ramp(r, shade); };
    switch (item < 0 ? 5 : item % 5) {
    case 0:  // a cup
        for (int y = 3; y < 14; ++y)
            for (int x = 4 + (y - 3) / 4; x < 12 - (y - 3) / 4; ++x)
                s.Set(x, y, y == 3 ? ink(10) : ink(x < 8 ? 8 : 5));
        break;
    case 1:  // a box
        for (int y = 5; y < 13; ++y)
            for (int x = 2; x < 14; ++x)
                s.Set(x, y, y == 5 ? ink(10) : x == 2 || x == 13 ? ink(4) : ink(7));
        break;
    case 2:  // a cone
        for (int y = 2; y < 14; ++y)
            for (int x = 8 - (14 - y) / 2; x <= 8 + (14 - y) / 2; ++x)
                s.Set(x, y, x < 8 ? ink(9) : ink(6));
        break;
    case 3:  // a ball
        s.Disc(8.0f, 8.0f, 6.0f,
               [&](float dx, float dy, int, int) { return ink(6 + int(std::lround((-dx - dy) * 3.0f))); });
        break;
    case 4:  // a flag
        for (int y = 2; y < 15; ++y)
            s.Set(3, y, ramp(0, 3));
        for (int y = 2; y < 9; ++y)
            for (int x = 4; x < 14; ++x)
                s.Set(x, y, (x + y) % 4 == 0 ? ink(10) : ink(7));
        break;
    default:  // the fixed preview: a hill under a sky
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                s.Set(x, y, y > 10 - int(std::lround(3.0f * std::sin(float(x) * 0.4f))) ? ramp(5, 6) : ramp(15, 9));
        break;
    }
}

// A small pixel picture: '#' ink, '+' fill, 'o' accent, anything else clear.
struct Glyph {
    const char* m_Rows[11];
};

void draw_glyph(Sheet& s, const Glyph& g, int x0, int y0, uint8_t ink, uint8_t fill, uint8_t accent) {
    for (int y = 0; y < 11; ++y)
        for (int x = 0; g.m_Rows[y] != nullptr && g.m_Rows[y][x] != '\0'; ++x) {
            const char c = g.m_Rows[y][x];
            if (c == '#' || c == '+' || c == 'o')
                s.Set(x0 + x, y0 + y, c == '#' ? ink : c == '+' ? fill : accent);
        }
}

// The ride window's first tab: a big wheel turning (rides), a kiosk under a striped awning
// with its pennant waving (stalls), a hut whose lamp over the door blinks (facilities).
void draw_class_icon(Sheet& s, const ContentFixedImage& f) {
    const float t = f.m_Frames > 1 ? float(f.m_Frame) / float(f.m_Frames) : 0.0f;
    const uint8_t dark = colour(50, 50, 70), steel = colour(150, 155, 170), white = colour(245, 245, 240);
    if (f.m_Part == RIDE_CLASS_RIDE) {
        for (int y = 10; y < 23; ++y) {  // the stand
            const int spread = (y - 10) / 2;
            s.Set(12 - spread, y, dark);
            s.Set(12 + spread, y, dark);
        }
        s.Disc(12.0f, 10.0f, 9.5f, [&](float dx, float dy, int, int) {
            const float r = dx * dx + dy * dy;
            const float a = std::atan2(dy, dx) - t * 6.2831853f / 8.0f;
            if (r > 0.78f)
                return dx + dy < 0 ? white : steel;
            return std::fabs(std::sin(a * 4.0f)) < 0.2f || r < 0.04f ? steel : uint8_t(0);
        });
        const uint8_t cars[4] = {colour(220, 50, 40), colour(50, 110, 220), colour(240, 200, 40), colour(60, 170, 70)};
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * 0.785398f + t * 0.785398f;
            const int cx = int(std::lround(12.0f + std::cos(a) * 9.5f)),
                      cy = int(std::lround(10.0f + std::sin(a) * 9.5f));
            for (int y = 0; y < 3; ++y)
                for (int x = -1; x <= 1; ++x)
                    s.Set(cx + x, cy + y, cars[k & 3]);
        }
        for (int x = 5; x < 20; ++x)
            s.Set(x, 23, dark);
    } else if (f.m_Part == RIDE_CLASS_STALL) {
        const uint8_t red = colour(210, 40, 40), wood = colour(170, 120, 70), shade = colour(110, 75, 45);
        for (int y = 13; y < 23; ++y)  // the booth
            for (int x = 4; x < 20; ++x)
                s.Set(x, y, y == 13 || y == 17 ? shade : x < 12 ? wood : shade);
        for (int y = 14; y < 17; ++y)  // the open counter
            for (int x = 6; x < 18; ++x)
                s.Set(x, y, dark);
        for (int y = 7; y < 13; ++y)  // the awning, scalloped at its edge
            for (int x = 2 + (12 - y) / 2; x < 22 - (12 - y) / 2; ++x)
                if (y < 12 || (x % 4) != 1)
                    s.Set(x, y, ((x / 3) & 1) ? white : red);
        for (int y = 1; y < 7; ++y)
            s.Set(12, y, dark);
        for (int x = 13; x < 19; ++x) {
            const int wave = int(std::lround(std::sin(float(x) * 0.9f - t * 6.2831853f)));
            for (int y = 1; y < 4 - (x - 13) / 3; ++y)
                s.Set(x, y + wave, colour(240, 200, 40));
        }
    } else {
        const uint8_t wall = colour(225, 215, 190), roof = colour(60, 120, 180), door = colour(100, 70, 50);
        for (int y = 4; y < 11; ++y)  // a pitched roof
            for (int x = 12 - (y - 3) * 10 / 7; x <= 11 + (y - 3) * 10 / 7; ++x)
                s.Set(x, y, y == 10 ? dark : roof);
        for (int y = 11; y < 23; ++y)
            for (int x = 3; x < 21; ++x)
                s.Set(x, y, x == 3 || x == 20 ? colour(170, 160, 140) : wall);
        for (int y = 15; y < 23; ++y)
            for (int x = 10; x < 14; ++x)
                s.Set(x, y, door);
        const bool lit = (f.m_Frame & 2) == 0;
        s.Disc(12.0f, 13.0f, 1.6f,
               [&](float, float, int, int) { return lit ? colour(255, 240, 120) : colour(150, 130, 60); });
        for (int y = 16; y < 19; ++y)  // windows
            for (int x : {5, 6, 7, 16, 17, 18})
                s.Set(x, y, colour(120, 170, 220));
    }
}

// Each award's emblem, drawn on the rosette's face.
constexpr Glyph AWARD_EMBLEMS[PARK_AWARD_TYPE_COUNT] = {
    // a bin with flies over it
    {{"#.......#..", "...#.......", "..#######..", "...........", "..#######..", "..#+#+#+#..", "..#+#+#+#..",
      "..#+#+#+#..", "..#+#+#+#..", "...#####...", "..........."}},
    // a broom
    {{"........##.", ".......##..", "......##...", ".....##....", "....##.....", "...ooo.....", "..ooooo....",
      ".ooooooo...", "oo.o.o.o...", "o.o.o.o....", "..........."}},
    // a looping track
    {{"....###....", "..##...##..", ".#.......#.", "#.........#", "#.........#", ".#.......#.", "..##...##..",
      "....#.#....", "###########", "#.#.#.#.#.#", "..........."}},
    // a stack of coins
    {{"...........", "..#######..", ".#ooooooo#.", "..#######..", ".#ooooooo#.", "..#######..", ".#ooooooo#.",
      "..#######..", ".#ooooooo#.", "..#######..", "..........."}},
    // a flower
    {{"...........", "....ooo....", "..oo+o+oo..", "..o+++++o..", ".oo++#++oo.", "..o+++++o..", "..oo+o+oo..",
      "....o#o....", ".##..#..##.", "..##.#.##..", "....###...."}},
    // a stack of coins (crossed out below)
    {{"...........", "..#######..", ".#ooooooo#.", "..#######..", ".#ooooooo#.", "..#######..", ".#ooooooo#.",
      "..#######..", ".#ooooooo#.", "..#######..", "..........."}},
    // a shield with a cross
    {{".#########.", ".#+++o+++#.", ".#+++o+++#.", ".#+ooooo+#.", ".#+++o+++#.", ".#+++o+++#.", "..#+++++#..",
      "...#+++#...", "....#+#....", ".....#.....", "..........."}},
    // a peaked cap with a badge
    {{"...........", "...#####...", "..#+++++#..", ".#+++o+++#.", ".#+++++++#.", ".#+++++++#.", ".#########.",
      ".#++++++++#", "..#########", "...........", "..........."}},
    // a burger
    {{"...........", "...#####...", "..#+++++#..", ".#+#+++#+#.", ".#########.", ".ooooooooo.", ".#########.",
      ".#########.", ".#+++++++#.", "..#######..", "..........."}},
    // a burger (crossed out below)
    {{"...........", "...#####...", "..#+++++#..", ".#+#+++#+#.", ".#########.", ".ooooooooo.", ".#########.",
      ".#########.", ".#+++++++#.", "..#######..", "..........."}},
    // a roll of paper
    {{"..#######..", ".#+++++++#.", ".#+##o##+#.", ".#+++++++#.", ".#+++++++#.", ".#+++++++#.", ".#+++++++#.",
      ".#########.", ".......#+#.", ".......#+#.", ".......###."}},
    // a sad face
    {{"...#####...", "..#ooooo#..", ".#ooooooo#.", "#oo#ooo#oo#", "#ooooooooo#", "#ooooooooo#", "#ooo###ooo#",
      "#oo#ooo#oo#", ".#ooooooo#.", "..#ooooo#..", "...#####..."}},
    // waves
    {{"...........", "...oo......", "..o++o.....", ".o+..+o..o.", "o+....+oo+o", "...........", "...oo......",
      "..o++o.....", ".o+..+o..o.", "o+....+oo+o", "..........."}},
    // a spanner
    {{".......#.#.", "......##.##", "......#####", ".....####..", "....###....", "...###.....", "..###......",
      ".###.......", "###........", "##.........", "..........."}},
    // a rainbow (its colours drawn by arc)
    {{"...........", "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "..........."}},
    // a maze
    {{"###########", "#.....#...#", "#.###.#.#.#", "#.#...#.#.#", "#.#.###.#.#", "#.#.....#.#", "#.#######.#",
      "#.........#", "#####.#####", "...........", "..........."}},
    // a roundabout's canopy over its poles
    {{".....#.....", "....#o#....", "..#ooooo#..", ".#########.", "..#.#.#.#..", "..#.#.#.#..", "..o.o.o.o..",
      "..#.#.#.#..", ".#########.", "...........", "..........."}},
};

// An award: a rosette with ribbon tails (gold and bright for praise, grey and dull for
// blame) and its emblem in the middle; a crossed-out emblem marks the worse of a pair.
void draw_award(Sheet& s, const ContentFixedImage& f) {
    const int type = std::clamp(f.m_Part, 0, PARK_AWARD_TYPE_COUNT - 1);
    const bool bad = park_award_is_negative(type);
    const uint32_t h = hash3(uint32_t(type), 31, 7);
    const uint8_t ribbon = bad ? colour(90, 85, 80) : (h & 1) ? colour(40, 80, 200) : colour(200, 40, 50);
    const uint8_t ribbon_dark = bad ? colour(55, 50, 48) : (h & 1) ? colour(25, 45, 130) : colour(130, 25, 30);
    for (int y = 14; y < 30; ++y)
        for (int side = -1; side <= 1; side += 2) {
            const int cx = 12 + side * (2 + (y - 14) / 3);
            for (int x = cx - 2; x <= cx + 2; ++x)
                if (y < 27 || std::abs(x - cx) != (29 - y))  // the notched ends
                    s.Set(x, y, x == cx - 2 * side ? ribbon_dark : ribbon);
        }
    const uint8_t rim_light = bad ? colour(170, 165, 160) : colour(250, 215, 90);
    const uint8_t rim = bad ? colour(120, 115, 110) : colour(215, 165, 40);
    const uint8_t rim_dark = bad ? colour(75, 70, 68) : colour(145, 100, 25);
    const uint8_t face = bad ? colour(200, 195, 185) : colour(250, 242, 210);
    s.Disc(12.0f, 11.5f, 11.0f, [&](float dx, float dy, int, int) {
        const float r = std::sqrt(dx * dx + dy * dy);
        const float edge = 0.93f + 0.07f * std::cos(std::atan2(dy, dx) * 12.0f);
        if (r > edge)
            return uint8_t(0);
        if (r > 0.74f)
            return dx + dy < -0.3f ? rim_light : dx + dy > 0.5f ? rim_dark : rim;
        return r > 0.66f ? rim_dark : face;
    });
    const uint8_t ink = colour(40, 35, 50), fill = colour(250, 250, 245);
    const uint8_t accent = ramp(int(hash3(uint32_t(type), 5, 13) % 18u), 7);
    if (type == 14) {  // the rainbow's bands
        const uint8_t bands[4] = {colour(220, 40, 40), colour(240, 190, 40), colour(60, 170, 70), colour(50, 90, 220)};
        for (int y = 6; y < 16; ++y)
            for (int x = 6; x < 19; ++x) {
                const float r = std::sqrt(float((x - 12) * (x - 12) + (y - 15) * (y - 15)));
                const int band = int(6.5f - r);
                if (band >= 0 && band < 4 && y < 15)
                    s.Set(x, y, bands[band]);
            }
    } else {
        draw_glyph(s, AWARD_EMBLEMS[type], 7, 6, ink, fill, type == 11 ? colour(240, 210, 60) : accent);
    }
    if (type == 5 || type == 9)  // crossed out
        for (int i = -4; i <= 4; ++i) {
            s.Set(12 + i, 11 + i, colour(220, 30, 30));
            s.Set(12 + i, 11 - i, colour(220, 30, 30));
            s.Set(13 + i, 11 + i, colour(220, 30, 30));
            s.Set(13 + i, 11 - i, colour(220, 30, 30));
        }
}

// What the park window's rating tab lays over the park: a gold star (first overlay) and the
// rating's climbing bars.
void draw_overlay(Sheet& s, const ContentFixedImage& f) {
    const uint8_t ink = colour(40, 40, 60);
    if (f.m_Part <= 1) {
        const uint8_t gold = colour(245, 200, 50), light = colour(255, 240, 150);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const float dx = float(x) + 0.5f - 6.0f, dy = float(y) + 0.5f - 6.2f;
                const float a = std::atan2(dy, dx), r = std::sqrt(dx * dx + dy * dy);
                const float edge = 2.6f + 3.0f * std::pow(std::fabs(std::cos(a * 2.5f + 1.5708f * 0.2f)), 3.0f);
                if (r <= edge)
                    s.Set(x, y, r > edge - 1.0f ? ink : dx + dy < -1.0f ? light : gold);
            }
    } else {
        const uint8_t green = colour(60, 170, 70), green_light = colour(130, 220, 120);
        for (int k = 0; k < 3; ++k) {
            const int h = 3 + 3 * k;
            for (int y = 11 - h; y <= 11; ++y)
                for (int x = 1 + 3 * k; x <= 3 + 3 * k; ++x)
                    s.Set(x, y, x == 1 + 3 * k || y == 11 - h || x == 3 + 3 * k || y == 11 ? ink : green);
            s.Set(2 + 3 * k, 12 - h, green_light);
        }
    }
}

// A sale marker: a price tag on a post, standing on the tile's middle; green with a little
// field for land, blue with a raised arrow for the right to build over it.
void draw_sale_marker(Sheet& s, const ContentFixedImage& f) {
    const bool rights = f.m_Part == 1;
    const uint8_t post = colour(120, 85, 50), post_light = colour(175, 130, 80), edge = colour(40, 40, 50);
    for (int y = -14; y <= 0; ++y) {
        s.Set(0, y, post);
        s.Set(-1, y, post_light);
    }
    const uint8_t tag = rights ? colour(90, 150, 230) : colour(240, 200, 60);
    const uint8_t tag_dark = rights ? colour(40, 80, 160) : colour(170, 130, 30);
    // The tag hangs from the post's top: a card with a clipped corner and a hole.
    for (int y = -22; y <= -13; ++y)
        for (int x = -7; x <= 6; ++x) {
            const int dx = x + 7, dy = y + 22;
            if (dx + dy < 3)
                continue;
            const bool border = dx == 0 || dy == 0 || x == 6 || y == -13 || dx + dy == 3;
            s.Set(x, y, border ? edge : y > -16 ? tag_dark : tag);
        }
    s.Set(-5, -19, edge);
    s.Set(-4, -19, edge);
    if (rights) {
        for (int y = -20; y <= -15; ++y)
            s.Set(2, y, colour(245, 245, 240));
        for (int i = 1; i <= 2; ++i) {
            s.Set(2 - i, -20 + i, colour(245, 245, 240));
            s.Set(2 + i, -20 + i, colour(245, 245, 240));
        }
    } else {
        for (int y = -19; y <= -16; ++y)
            for (int x = 2 - (y + 19); x <= 2 + (y + 19); ++x)
                s.Set(x, y, colour(70, 160, 60));
    }
}

// A guest's face by its index: happiness from a frown with a tear (0) to a wide open grin (6),
// tired (7) and very tired (8) with drooping and closed eyes, queasy (9), sick (10, a drop
// of sweat running) and throwing up (11) ever greener, and red with anger (12, steam
// puffing).
void draw_face(Sheet& s, int face, int frame) {
    const uint8_t ink = colour(50, 35, 30);
    int r = 250, g = 210, b = 60;
    if (face == 9)
        r = 215, g = 215, b = 80;
    else if (face == 10 || face == 11)
        r = 150, g = 200, b = 90;
    else if (face == 12)
        r = 230, g = 80, b = 50;
    const uint8_t skin = colour(r, g, b), light = colour(std::min(r + 25, 255), std::min(g + 30, 255), b + 40),
                  dark = colour(r * 3 / 4, g * 3 / 4, b * 3 / 4);
    s.Disc(11.5f, 12.5f, 10.0f, [&](float dx, float dy, int, int) {
        const float d = dx * dx + dy * dy;
        return d > 0.92f ? uint8_t(0) : d > 0.72f ? ink : dx + dy < -0.7f ? light : dx + dy > 0.8f ? dark : skin;
    });
    // The eyes.
    for (const int ex : {8, 14}) {
        if (face == 7) {  // heavy lids
            for (int x = ex - 1; x <= ex + 1; ++x) {
                s.Set(x, 10, dark);
                s.Set(x, 11, ink);
            }
        } else if (face == 8) {  // shut
            s.Set(ex - 1, 10, ink);
            s.Set(ex, 11, ink);
            s.Set(ex + 1, 10, ink);
        } else if (face == 6) {  // smiling eyes
            s.Set(ex - 1, 10, ink);
            s.Set(ex, 9, ink);
            s.Set(ex + 1, 10, ink);
        } else {
            for (int y = 9; y <= 10; ++y)
                for (int x = ex; x <= ex + 1; ++x)
                    s.Set(x, y, ink);
        }
    }
    if (face == 12)  // brows drawn down to the nose
        for (int i = 0; i < 3; ++i) {
            s.Set(7 + i, 6 + i, ink);
            s.Set(16 - i, 6 + i, ink);
        }
    // The mouth: a curve from frown to smile.
    constexpr float CURVE[13] = {-1.0f, -0.6f, -0.25f, 0.25f, 0.65f, 0.8f, 1.0f, 0.0f, -0.15f, 0.0f, 0.0f, 0.0f, -0.9f};
    const float c = CURVE[std::clamp(face, 0, 12)];
    if (face == 11) {  // open, and what comes out of it falling further each frame
        s.Disc(11.5f, 16.5f, 2.6f, [&](float, float, int, int) { return colour(110, 30, 30); });
        const uint8_t sick = colour(120, 170, 40), sick_dark = colour(80, 120, 30);
        const int reach = 18 + (frame % 8);
        for (int y = 18; y <= reach && y < 24; ++y)
            for (int x = 10; x <= 13; ++x)
                if (((x + y + frame) % 3) != 0)
                    s.Set(x, y, x > 11 ? sick_dark : sick);
    } else if (face == 9 || face == 10) {  // wavering
        for (int x = 7; x <= 16; ++x)
            s.Set(x, 17 + int(std::lround(std::sin(float(x) * 1.3f + float(frame) * 1.57f))), ink);
    } else {
        for (int x = 7; x <= 16; ++x) {
            const float u = (float(x) - 11.5f) / 5.0f;
            const int y = int(std::lround(16.5f + c * 3.5f * (0.5f - u * u)));
            s.Set(x, y, ink);
            if (face == 6)  // wide open
                for (int yy = 15; yy < y; ++yy)
                    s.Set(x, yy, yy == 15 ? colour(245, 245, 240) : colour(150, 40, 40));
        }
    }
    if (face == 0)  // a tear
        for (int y = 12; y < 15; ++y)
            s.Set(7, y, colour(90, 160, 235));
    if (face == 10) {  // a drop of sweat running down the brow
        const int y = 4 + frame * 2;
        s.Set(18, y, colour(120, 180, 240));
        s.Set(18, y + 1, colour(70, 130, 220));
        s.Set(19, y + 1, colour(70, 130, 220));
    }
    if (face == 12)  // steam from one side and then the other
        for (int i = 0; i < 3; ++i) {
            const int x = (frame & 1) ? 19 + i : 4 - i;
            s.Set(x, 3 - i + (frame & 2 ? 0 : 1), colour(235, 235, 235));
            s.Set(x, 2 - i + (frame & 2 ? 0 : 1), colour(200, 200, 205));
        }
    if (face == 8)  // a "z" over the head
        for (int i = 0; i < 4; ++i) {
            s.Set(18 + i, 0, ink);
            s.Set(21 - i, i, ink);
            s.Set(18 + i, 3, ink);
        }
}

// A person window's tab: a thought bubble whose dots come one by one (thoughts), a clipboard
// whose orders are ticked off (a member's orders), a bag (what a guest carries), a face.
void draw_person_tab(Sheet& s, const ContentFixedImage& f) {
    const uint8_t ink = colour(40, 40, 55), white = colour(248, 248, 244);
    if (f.m_Part >= PERSON_TAB_FACES) {
        draw_face(s, f.m_Part - PERSON_TAB_FACES, f.m_Frame);
        return;
    }
    switch (f.m_Part) {
    case 7: {
        const float bubbles[5][3] = {
            {12.5f, 9.0f, 7.0f}, {7.5f, 10.5f, 5.0f}, {17.5f, 10.5f, 5.0f}, {6.0f, 18.0f, 2.2f}, {3.0f, 21.5f, 1.4f}};
        for (const auto& b : bubbles)
            s.Disc(b[0], b[1], b[2] + 1.0f, [&](float, float, int, int) { return ink; });
        for (const auto& b : bubbles)
            s.Disc(b[0], b[1], b[2], [&](float, float, int, int) { return white; });
        for (int k = 0; k < f.m_Frame % 4; ++k)
            for (int y = 10; y <= 11; ++y)
                for (int x = 8 + 4 * k; x <= 9 + 4 * k; ++x)
                    s.Set(x, y, ink);
        break;
    }
    case 1: {
        const uint8_t board = colour(170, 120, 70), board_dark = colour(110, 75, 45), grey = colour(150, 150, 160);
        for (int y = 3; y < 23; ++y)
            for (int x = 4; x < 20; ++x)
                s.Set(x, y, x == 4 || y == 3 || x == 19 || y == 22 ? board_dark : board);
        for (int y = 6; y < 21; ++y)
            for (int x = 6; x < 18; ++x)
                s.Set(x, y, white);
        for (int y = 1; y < 5; ++y)
            for (int x = 9; x < 15; ++x)
                s.Set(x, y, y == 1 ? colour(200, 200, 210) : grey);
        const int ticked = f.m_Frame / 2;
        for (int row = 0; row < 3; ++row) {
            const int y = 8 + 4 * row;
            for (int i = 0; i < 3; ++i) {
                s.Set(7 + i, y, ink);
                s.Set(7 + i, y + 2, ink);
                s.Set(7, y + i, ink);
                s.Set(9, y + i, ink);
            }
            for (int x = 11; x < 17; ++x)
                s.Set(x, y + 1, grey);
            if (row < ticked) {
                const uint8_t green = colour(40, 160, 60);
                s.Set(7, y, green);
                s.Set(8, y + 1, green);
                s.Set(9, y, green);
                s.Set(10, y - 1, green);
            }
        }
        break;
    }
    case 8: {
        const uint8_t leather = colour(165, 105, 55), leather_dark = colour(115, 70, 35), buckle = colour(240, 200, 60);
        for (int x = 7; x <= 16; ++x) {  // the handle
            const float u = (float(x) - 11.5f) / 4.5f;
            s.Set(x, int(std::lround(3.0f + 4.0f * u * u)), leather_dark);
        }
        for (int y = 8; y < 23; ++y)
            for (int x = 4; x < 20; ++x) {
                const bool corner = (y == 8 || y == 22) && (x == 4 || x == 19);
                if (!corner)
                    s.Set(x, y, x == 4 || x == 19 || y == 22 ? leather_dark : y < 13 ? leather_dark : leather);
            }
        for (int y = 12; y < 15; ++y)
            for (int x = 11; x < 13; ++x)
                s.Set(x, y, buckle);
        break;
    }
    default: break;
    }
}

ContentPicture draw_fixed(const ContentFixedImage& f) {
    ContentPicture p;
    switch (f.m_Kind) {
    case CONTENT_FIXED_CABLE_LIFT: draw_cable_lift(f, &p); return p;
    case CONTENT_FIXED_TRACK_PREVIEW: draw_preview(f, &p); return p;
    case CONTENT_FIXED_HEIGHT_MARKER: {
        Sheet s(-16, -8, 32, 16);
        draw_marker(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_WINDOW_ICON: return content_window_icon(f.m_Part, f.m_Frame, f.m_Frames);
    case CONTENT_FIXED_LAND_ICON:
        return f.m_Part >= 100 ? content_land_icon(0, f.m_Part - 100) : content_land_icon(f.m_Part, -1);
    case CONTENT_FIXED_ITEM_ICON: {
        Sheet s(0, 0, 16, 16);
        draw_item_icon(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_CLASS_ICON: {
        Sheet s(0, 0, 24, 24);
        draw_class_icon(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_AWARD: {
        Sheet s(0, 0, 24, 30);
        draw_award(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_PREVIEW_OVERLAY: {
        Sheet s(0, 0, 12, 12);
        draw_overlay(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_PERSON_TAB: {
        Sheet s(0, 0, 24, 24);
        draw_person_tab(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_SALE_MARKER: {
        Sheet s(-8, -24, 16, 25);
        draw_sale_marker(s, f);
        return s.Crop();
    }
    case CONTENT_FIXED_LITTER: {
        Sheet s(-8, -8, 16, 16);
        draw_litter(s, f);
        return s.Crop();
    }
    default: break;
    }
    Sheet s = effect_sheet(f);
    switch (f.m_Kind) {
    case CONTENT_FIXED_PUFF: draw_puff(s, f); break;
    case CONTENT_FIXED_PARTICLE: draw_particle(s, f); break;
    case CONTENT_FIXED_CLOUD: draw_cloud(s, f); break;
    case CONTENT_FIXED_SPLASH: draw_splash(s, f); break;
    case CONTENT_FIXED_FLARE: draw_flare(s, f); break;
    case CONTENT_FIXED_BALLOON: draw_balloon(s, f); break;
    case CONTENT_FIXED_BALLOON_POPPED: draw_popped(s, f); break;
    case CONTENT_FIXED_JET: draw_jet(s, f); break;
    case CONTENT_FIXED_DUCK: draw_duck(s, f); break;
    default: break;
    }
    return s.Crop();
}

}  // namespace

std::vector<ContentFixedImage> content_fixed_images() {
    std::vector<ContentFixedImage> all;
    record_effects(&all);
    record_cable_lift(&all);
    record_height_markers(&all);
    record_previews(&all);
    record_icons(&all);
    record_land_icons(&all);
    record_item_icons(&all);
    record_class_icons(&all);
    record_awards(&all);
    record_sale_markers(&all);
    record_person_previews(&all);  // after the lists whose runs its tabs share
    std::stable_sort(all.begin(), all.end(),
                     [](const ContentFixedImage& a, const ContentFixedImage& b) { return a.m_Index < b.m_Index; });
    all.erase(
        std::unique(all.begin(), all.end(),
                    [](const ContentFixedImage& a, const ContentFixedImage& b) { return a.m_Index == b.m_Index; }),
        all.end());
    return all;
}

bool content_add_fixed_images(SpriteDataWriter& writer, std::vector<uint32_t>* named, std::string* error) {
    for (const ContentFixedImage& f : content_fixed_images()) {
        char reason[120];
        if (f.m_Index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof(reason), "fixed image %u lies outside the sprite data file",
                          unsigned(f.m_Index));
            *error = reason;
            return false;
        }
        named->push_back(f.m_Index);
        const SpriteFileEntry& e = writer.Entry(f.m_Index);
        if (e.m_Width > 0 && e.m_Height > 0)
            continue;  // a recorded image keeps its recipe
        if (f.m_Index == SPRITE_BUILT_IN_IMAGE)
            continue;
        const ContentPicture p = draw_fixed(f);
        if (p.m_Width == 0 ||
            !writer.SetRle(f.m_Index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof(reason), "fixed image %u could not be drawn (%d x %d)", unsigned(f.m_Index),
                          p.m_Width, p.m_Height);
            *error = reason;
            return false;
        }
    }
    return true;
}

std::vector<uint32_t> content_census_empty(const SpriteDataWriter& writer, const ContentRecorder& recorded) {
    std::set<uint32_t> ids;
    for (const auto& [index, use] : recorded.Uses())
        ids.insert(index);
    for (const ContentFixedImage& f : content_fixed_images())
        ids.insert(f.m_Index);
    std::vector<uint32_t> empty;
    for (uint32_t index : ids) {
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            empty.push_back(index);
            continue;
        }
        const SpriteFileEntry& e = writer.Entry(index);
        if (e.m_Width <= 0 || e.m_Height <= 0)
            empty.push_back(index);
    }
    return empty;
}
