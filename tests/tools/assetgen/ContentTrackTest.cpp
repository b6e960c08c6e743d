#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/paint/paint_session.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentEffects.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentTrack.h"

namespace {

// One build shared by the tests that only read it.
struct Built {
    SpriteDataWriter m_Writer;
    ContentRecorder m_Land;
    std::string m_Error;
    bool m_Ok = false;
};

const Built& built() {
    static Built* s_Built = [] {
        auto* b = new Built;
        b->m_Ok = content_build_sprite_data(b->m_Writer, &b->m_Error, &b->m_Land);
        return b;
    }();
    return *s_Built;
}

const ContentTrackRecording& recording() { return content_track_recording(); }

bool drawn(const SpriteDataWriter& w, uint32_t index) {
    const SpriteFileEntry& e = w.Entry(index);
    return e.m_Width > 0 && e.m_Height > 0 && !w.Data(index).empty();
}

// A picture's opaque pixels by place (from the sprite point).
struct Pixels {
    std::vector<std::pair<int, int>> m_At;
    std::vector<uint8_t> m_Value;
};

Pixels pixels_of(const ContentPicture& p) {
    Pixels out;
    for (int y = 0; y < p.m_Height; ++y)
        for (int x = 0; x < p.m_Width; ++x) {
            const uint8_t v = p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)];
            if (v != 0) {
                out.m_At.emplace_back(x + p.m_XOffset, y + p.m_YOffset);
                out.m_Value.push_back(v);
            }
        }
    return out;
}

ContentPicture picture_of(uint32_t index) {
    ContentPicture p;
    content_track_picture(index, recording().m_Images.at(index), &p);
    return p;
}

// The convex hull of the use's box grown by the margin, projected as the game projects it,
// relative to the sprite point.
std::vector<std::pair<int64_t, int64_t>> box_hull(const ContentUse& use, const ContentMargin& m) {
    constexpr int ORIGIN = 4096;
    int32_t px = 0, py = 0;
    paint_world_to_screen(uint16_t(ORIGIN + use.m_AnchorX), uint16_t(ORIGIN + use.m_AnchorY), uint16_t(ORIGIN), &px,
                          &py, 0);
    px += use.m_ScreenDX;
    py += use.m_ScreenDY;
    std::vector<std::pair<int64_t, int64_t>> pts;
    for (int corner = 0; corner < 8; ++corner) {
        const int a = use.m_AnchorX + ((corner & 1) ? use.m_BoxX1 + m.m_Sides : use.m_BoxX0 - m.m_Sides);
        const int b = use.m_AnchorY + ((corner & 2) ? use.m_BoxY1 + m.m_Sides : use.m_BoxY0 - m.m_Sides);
        const int z = (corner & 4) ? use.m_BoxZ1 + m.m_Above : use.m_BoxZ0 - m.m_Below;
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(ORIGIN + a), uint16_t(ORIGIN + b), uint16_t(ORIGIN + z), &sx, &sy, 0);
        pts.emplace_back(sx - px, sy - py);
    }
    std::sort(pts.begin(), pts.end());
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3)
        return pts;
    const auto turn = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<int64_t, int64_t>> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// Whether a pixel's square (x, y)-(x + 1, y + 1) touches the hull (counter-clockwise).
bool in_hull(const std::vector<std::pair<int64_t, int64_t>>& hull, int x, int y) {
    if (hull.size() < 3)
        return false;
    for (size_t i = 0; i < hull.size(); ++i) {
        const auto& a = hull[i];
        const auto& b = hull[(i + 1) % hull.size()];
        // Outside when every corner of the pixel lies outside this edge.
        bool any_inside = false;
        for (int cx = 0; cx <= 1; ++cx)
            for (int cy = 0; cy <= 1; ++cy) {
                const int64_t w =
                    (b.first - a.first) * (y + cy - a.second) - (b.second - a.second) * (x + cx - a.first);
                any_inside = any_inside || w >= 0;
            }
        if (!any_inside)
            return false;
    }
    return true;
}

// The g1 id a piece first used in `role` (0 for none).
uint32_t first_id(int ride_type, int track_type, int direction, int sequence, int role = CONTENT_ROLE_TRACK) {
    for (const auto& [index, use] : recording().m_Images) {
        const ContentPieceKey& k = use.m_First;
        if (k.m_RideType == ride_type && k.m_TrackType == track_type && k.m_Direction == direction &&
            k.m_Sequence == sequence && k.m_Role == role)
            return index;
    }
    return 0;
}

// The covariance of a picture's pixel places: negative for a line along the painter's a
// (screen x falls as y rises), positive along b.
double covariance(const Pixels& p) {
    double mx = 0, my = 0;
    for (const auto& [x, y] : p.m_At) {
        mx += x;
        my += y;
    }
    mx /= double(p.m_At.size());
    my /= double(p.m_At.size());
    double c = 0;
    for (const auto& [x, y] : p.m_At)
        c += (x - mx) * (y - my);
    return c / double(p.m_At.size());
}

int ride_types_of(const ContentTrackUse& use) {
    int n = 0;
    for (bool b : use.m_RideTypes)
        n += b ? 1 : 0;
    return n;
}

}  // namespace

// Every ride type with painters records something; every id its painters use is drawn, and
// in each ride type's track range (its first and last track id) nothing else is drawn but
// what the land, support and fixed lists name.
TEST(ContentTrack, EveryRecordedIdIsDrawnAndNothingElseInItsRange) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    std::set<int> recorded_types;
    std::map<int, std::pair<uint32_t, uint32_t>> ranges;
    for (const auto& [index, use] : recording().m_Images) {
        EXPECT_TRUE(drawn(built().m_Writer, index)) << index << " of ride type " << int(use.m_First.m_RideType);
        recorded_types.insert(use.m_First.m_RideType);
        if (use.m_First.m_Role != CONTENT_ROLE_TRACK)
            continue;  // supports and stations lie in their shared ranges
        auto [it, fresh] = ranges.emplace(use.m_First.m_RideType, std::make_pair(index, index));
        it->second.first = std::min(it->second.first, index);
        it->second.second = std::max(it->second.second, index);
    }
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        bool any = false;
        for (const auto& [index, use] : recording().m_Images)
            any = any || use.m_RideTypes[size_t(rt)];
        any = any || !content_track_object_frames(rt).empty();
        if (d != nullptr && d->m_Table != nullptr) {
            EXPECT_TRUE(any) << "ride type " << rt << " records nothing";
        }
    }
    std::set<uint32_t> named;
    for (const auto& [index, use] : recording().m_Images)
        named.insert(index);
    for (const auto& [index, use] : built().m_Land.Uses())
        named.insert(index);
    for (const ContentFixedImage& f : content_fixed_images())
        named.insert(f.m_Index);
    // The people and their item layers, drawn by the models' pass.
    ContentRecorder people;
    content_record_people(people);
    for (const auto& [index, use] : people.Uses())
        named.insert(index);
    // The entrance gates, drawn by the buildings' pass.
    for (const auto& [index, use] : content_entrance_recording().m_Gates.Uses())
        named.insert(index);
    named.insert(SPRITE_BUILT_IN_IMAGE);
    // The walk-through show's guest pictures, drawn by the flat rides' pass.
    for (const auto& [index, show] : content_flat_ride_recording().m_Show)
        named.insert(index);
    // The land's zoomed-out reductions sit in free slots among them.
    for (uint32_t id = 0; id < SPRITE_FILE_ENTRY_COUNT; ++id) {
        for (uint32_t at = id; at < SPRITE_FILE_ENTRY_COUNT;) {
            const SpriteFileEntry& e = built().m_Writer.Entry(at);
            if (!(e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) || e.m_ZoomOffset == 0 || e.m_ZoomOffset > at)
                break;
            at -= e.m_ZoomOffset;
            named.insert(at);
        }
    }
    for (const auto& [rt, range] : ranges)
        for (uint32_t id = range.first; id <= range.second; ++id)
            if (!named.count(id) && (id < 3893 || id > 4788)) {  // the fonts lie among the supports
                EXPECT_FALSE(drawn(built().m_Writer, id)) << id << " in ride type " << rt << "'s range";
            }
}

// The file's non-empty images in each range equal what was recorded there: every ride
// type's first-use ids, the station platforms and the supports the track painters reach.
TEST(ContentTrack, NonEmptyCountsEqualRecordedCountsPerRange) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    std::map<int, int> recorded, filled;
    int stations = 0, stations_filled = 0, supports = 0, supports_filled = 0;
    for (const auto& [index, use] : recording().m_Images) {
        ++recorded[use.m_First.m_RideType];
        filled[use.m_First.m_RideType] += drawn(built().m_Writer, index) ? 1 : 0;
        if (index >= 22401 && index <= 22471) {
            ++stations;
            stations_filled += drawn(built().m_Writer, index) ? 1 : 0;
        }
        if (use.m_First.m_Role == CONTENT_ROLE_SUPPORT) {
            ++supports;
            supports_filled += drawn(built().m_Writer, index) ? 1 : 0;
        }
    }
    EXPECT_EQ(filled, recorded);
    EXPECT_GT(stations, 0);
    EXPECT_EQ(stations_filled, stations);
    int station_images = 0;
    for (uint32_t id = 22401; id <= 22471; ++id)
        station_images += drawn(built().m_Writer, id) ? 1 : 0;
    EXPECT_EQ(station_images, stations);
    EXPECT_GT(supports, 0);
    EXPECT_EQ(supports_filled, supports);
    // The pass's own count is what it drew.
    const ContentTrackReport& r = content_track_last_report();
    EXPECT_EQ(r.m_Drawn + r.m_LeftToOthers, recording().m_Images.size());
}

// Station walls and roofs come from the ride's entrance style: every style's set is recorded
// with both roles and drawn.
TEST(ContentTrack, EveryStationStyleHasItsWallsAndRoofDrawn) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    for (int style = 1; style < TRACK_STATION_STYLE_COUNT; ++style) {
        const uint32_t base = g_StationStyles[style].m_ImageBase & 0x7FFFF;
        int walls = 0, roofs = 0;
        for (uint32_t id = base; id < base + 12; ++id) {
            const auto it = recording().m_Images.find(id);
            if (it == recording().m_Images.end())
                continue;
            walls += it->second.m_First.m_Role == CONTENT_ROLE_WALL ? 1 : 0;
            roofs += it->second.m_First.m_Role == CONTENT_ROLE_ROOF ? 1 : 0;
            EXPECT_TRUE(drawn(built().m_Writer, id)) << "style " << style << " id " << id;
        }
        EXPECT_GT(walls, 0) << "style " << style;
        EXPECT_GT(roofs, 0) << "style " << style;
    }
}

// The glass style's roof is a frame over its panes, as its walls are: its solid image leaves
// the panes to the translucent overlay drawn 12 images on, so the trains under it show.
TEST(ContentTrack, TheGlassRoofLeavesItsPanesToTheOverlay) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    constexpr int GLASS = 8;
    const uint32_t base = g_StationStyles[GLASS].m_ImageBase & 0x7FFFF;
    int roofs = 0;
    for (uint32_t id = base; id < base + 12; ++id) {
        const auto it = recording().m_Images.find(id);
        if (it == recording().m_Images.end() || it->second.m_First.m_Role != CONTENT_ROLE_ROOF ||
            recording().m_Images.count(id + 12) == 0)
            continue;
        ++roofs;
        const size_t frame = pixels_of(picture_of(id)).m_At.size(), panes = pixels_of(picture_of(id + 12)).m_At.size();
        EXPECT_LT(frame * 2, panes) << "roof " << id << ": " << frame << " solid pixels over " << panes << " of glass";
    }
    EXPECT_GT(roofs, 0);
}

// Every track image lies inside its recorded box, projected, grown by its recipe's margin.
TEST(ContentTrack, EveryImageFitsItsBoxAndMargin) {
    int checked = 0;
    for (const auto& [index, use] : recording().m_Images) {
        const ContentPicture p = picture_of(index);
        const auto hull = box_hull(use.m_Use, content_track_margin(use));
        const Pixels px = pixels_of(p);
        ASSERT_FALSE(px.m_At.empty()) << index;
        // A swinging ride's frame is drawn to its ride's room, not one tile's box.
        const int rt = use.m_First.m_RideType;
        int left = 0, top = 0, width = 0, height = 0;
        const bool ride_room = content_flat_structure_has(rt, index);
        if (ride_room) {
            ContentFlatExtent extent;
            content_flat_structure_extent(rt, index, &extent);
            content_flat_model_canvas(extent, &left, &top, &width, &height);
        }
        size_t outside = 0;
        for (const auto& [x, y] : px.m_At)
            outside += (ride_room ? x >= left && y >= top && x < left + width && y < top + height : in_hull(hull, x, y))
                           ? 0
                           : 1;
        EXPECT_EQ(outside, 0u) << index << " (ride type " << int(use.m_First.m_RideType) << ", track type "
                               << int(use.m_First.m_TrackType) << ")";
        ++checked;
    }
    EXPECT_GT(checked, 10000);
}

// A post the piece adds beside its broad track image (a kerb post of a kart turn, a station's
// posts) holds only what lies at it: the tile's track is the broad image's, and the post,
// sorting in front of the cars on the tile, would cover them.
TEST(ContentTrack, PostsBesideTheTilesTrackImageHoldOnlyTheirCorner) {
    std::set<int> types;
    for (const auto& [index, use] : recording().m_Images) {
        if (!use.m_BesideBroad || content_track_recipe_of(use) != CONTENT_RECIPE_SHAPED)
            continue;
        const ContentMargin m = content_track_margin(use);
        const auto hull = box_hull(use.m_Use, {3, m.m_Below, m.m_Above});
        const Pixels px = pixels_of(picture_of(index));
        ASSERT_FALSE(px.m_At.empty()) << index;
        size_t outside = 0;
        for (const auto& [x, y] : px.m_At)
            outside += in_hull(hull, x, y) ? 0 : 1;
        EXPECT_EQ(outside, 0u) << index << " (ride type " << int(use.m_First.m_RideType) << ", track type "
                               << int(use.m_First.m_TrackType) << ")";
        types.insert(use.m_First.m_RideType);
    }
    // The karts' one-tile turn (its corner post 20839 among them) and the other types whose
    // pieces add posts so.
    EXPECT_TRUE(recording().m_Images.at(20839).m_BesideBroad);
    EXPECT_TRUE(types.count(22));
    EXPECT_GE(types.size(), 4u);
}

// A level straight runs along a in direction 0 and along b in direction 1; a shaped turn
// differs in each direction; every painted piece has a shape, so none is a stand-in.
TEST(ContentTrack, StraightsRunAlongTheirDirectionAndTurnsDiffer) {
    const uint32_t d0 = first_id(72, 0, 0, 0), d1 = first_id(72, 0, 1, 0);
    ASSERT_NE(d0, 0u);
    ASSERT_NE(d1, 0u);
    EXPECT_EQ(content_track_recipe_of(recording().m_Images.at(d0)), CONTENT_RECIPE_SHAPED);
    const Pixels p0 = pixels_of(picture_of(d0)), p1 = pixels_of(picture_of(d1));
    ASSERT_FALSE(p0.m_At.empty());
    ASSERT_FALSE(p1.m_At.empty());
    EXPECT_LT(covariance(p0), -20.0);
    EXPECT_GT(covariance(p1), 20.0);
    // Rails in the main colour, ties in the second.
    for (const Pixels* p : {&p0, &p1}) {
        EXPECT_TRUE(std::any_of(p->m_Value.begin(), p->m_Value.end(), [](uint8_t v) { return v >= 243 && v <= 254; }));
        EXPECT_TRUE(std::any_of(p->m_Value.begin(), p->m_Value.end(), [](uint8_t v) { return v >= 202 && v <= 213; }));
    }
    // A shaped quarter turn (type 42) of the first ride type that paints it.
    int turn_ride = -1;
    for (const auto& [index, use] : recording().m_Images)
        if (use.m_First.m_TrackType == 42 && content_track_recipe_of(use) == CONTENT_RECIPE_SHAPED) {
            turn_ride = use.m_First.m_RideType;
            break;
        }
    ASSERT_GE(turn_ride, 0);
    std::vector<std::vector<uint8_t>> turns;
    for (int d = 0; d < 4; ++d) {
        const uint32_t id = first_id(turn_ride, 42, d, 0);
        ASSERT_NE(id, 0u) << d;
        const ContentPicture p = picture_of(id);
        std::vector<uint8_t> shape = p.m_Pixels;
        shape.push_back(uint8_t(p.m_Width));
        for (const std::vector<uint8_t>& t : turns)
            EXPECT_NE(t, shape) << "direction " << d;
        turns.push_back(shape);
    }
    int stand_ins = 0;
    for (const auto& [index, use] : recording().m_Images)
        if (content_track_recipe_of(use) == CONTENT_RECIPE_STAND_IN) {
            ++stand_ins;
            ContentTrackRecipe used = CONTENT_RECIPE_SHAPED;
            ContentPicture p;
            ASSERT_TRUE(content_track_picture(index, use, &p, &used));
            EXPECT_GT(p.m_Width, 0) << index;
        }
    EXPECT_EQ(stand_ins, 0);
}

// Ids two ride types (or two pieces) reach are drawn once, from the first use: the lowest
// ride type; the box union holds each use, and the picture fits it. The known sharers
// appear in the report.
TEST(ContentTrack, SharedIdsAreDrawnFromTheirFirstUseAndFitEveryUse) {
    int shared = 0;
    for (const auto& [index, use] : recording().m_Images) {
        if (ride_types_of(use) < 2 && !use.m_OtherPieces)
            continue;
        ++shared;
        int lowest = -1;
        for (int t = 0; t < CONTENT_RIDE_TYPES && lowest < 0; ++t)
            if (use.m_RideTypes[size_t(t)])
                lowest = t;
        EXPECT_EQ(int(use.m_First.m_RideType), lowest) << index;
    }
    EXPECT_GT(shared, 1000);
    const auto shares = [](int a, int b) {
        for (const auto& [index, use] : recording().m_Images)
            if (use.m_RideTypes[size_t(a)] && use.m_RideTypes[size_t(b)])
                return true;
        return false;
    };
    EXPECT_TRUE(shares(19, 62));
    EXPECT_TRUE(shares(19, 64));
    EXPECT_TRUE(shares(44, 51));
    EXPECT_TRUE(shares(4, 74));
    // Each ride type's own recording of a shared id lies inside the union the pass drew to.
    const ContentTrackRecording only74 = content_record_track(74, 74);
    int inside = 0;
    for (const auto& [index, use] : only74.m_Images) {
        const ContentTrackUse& all = recording().m_Images.at(index);
        if (ride_types_of(all) < 2)
            continue;
        const ContentUse& u = use.m_Use;
        const ContentUse& w = all.m_Use;
        EXPECT_TRUE(u.m_BoxX0 >= w.m_BoxX0 && u.m_BoxY0 >= w.m_BoxY0 && u.m_BoxZ0 >= w.m_BoxZ0 &&
                    u.m_BoxX1 <= w.m_BoxX1 && u.m_BoxY1 <= w.m_BoxY1 && u.m_BoxZ1 <= w.m_BoxZ1)
            << index;
        ++inside;
    }
    EXPECT_GT(inside, 0);
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    bool listed = false;
    for (const std::string& line : content_track_last_report().m_Sharing)
        listed = listed || line.find("ride types 19 62 64:") == 0;
    EXPECT_TRUE(listed);
}

// The square flat rides' fences, which their painters draw in the third colour word (no
// remap), are fences of one look: the gyroscope's own set (22185-22188) holds the colours of
// the others' (22177-22180) and none of the second remap colour, where it was drawn as track in
// its remap colours and its rails showed raw magenta round the ride.
TEST(ContentTrack, TheGyroscopesFencesAreTheSquareRidesFences) {
    const auto colours = [](uint32_t first) {
        std::set<uint8_t> seen;
        for (uint32_t id = first; id < first + 4; ++id) {
            const Pixels px = pixels_of(picture_of(id));
            EXPECT_FALSE(px.m_At.empty()) << id;
            seen.insert(px.m_Value.begin(), px.m_Value.end());
        }
        return seen;
    };
    const std::set<uint8_t> others = colours(22177), gyroscope = colours(22185);
    for (const uint8_t v : gyroscope) {
        EXPECT_FALSE(v >= 202 && v <= 213) << int(v);
        EXPECT_TRUE(others.count(v)) << int(v) << " is no colour of the other fences";
    }
}

// The flat rides' floors (22173-22176) carry no track: each covers its tile whole, one run of
// pixels in every row across the tile, where the station floor's strips left the land showing
// through the middle of every tile of a ride.
TEST(ContentTrack, TheFlatRidesFloorsCoverTheirTilesWhole) {
    for (uint32_t id = 22173; id <= 22176; ++id) {
        SCOPED_TRACE("image " + std::to_string(id));
        const ContentPicture p = picture_of(id);
        ASSERT_GT(p.m_Width, 0);
        int pixels = 0, split = 0;
        for (int y = 0; y < p.m_Height; ++y) {
            int runs = 0;
            for (int x = 0; x < p.m_Width; ++x) {
                const bool opaque = p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0;
                pixels += opaque;
                runs += opaque && (x == 0 || p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x) - 1] == 0);
            }
            split += runs > 1;
        }
        EXPECT_EQ(split, 0) << "rows with a gap";
        EXPECT_GE(pixels, 64 * 32 / 2) << "the tile's diamond";
    }
}

// Stalls' pictures are kiosks, one per direction, each different, in the remap colours their
// colour window offers: the food stall (type 28) offers none and wears its own two colours, the
// souvenir stall (32) the player's first.
TEST(ContentTrack, StallPicturesAreKiosksPerDirection) {
    const auto any = [](const Pixels& px, int lo, int hi) {
        return std::any_of(px.m_Value.begin(), px.m_Value.end(), [&](uint8_t v) { return v >= lo && v <= hi; });
    };
    for (const int type : {28, 32}) {
        SCOPED_TRACE(type);
        const auto& frames = content_track_object_frames(type);
        ASSERT_EQ(frames.size(), 4u);
        std::vector<std::vector<uint8_t>> seen;
        for (const auto& [frame, use] : frames) {
            ContentPicture p;
            content_track_object_picture(type, frame, use, &p);
            const Pixels px = pixels_of(p);
            ASSERT_FALSE(px.m_At.empty()) << frame;
            EXPECT_EQ(any(px, 243, 254), type == 32) << frame;
            EXPECT_FALSE(any(px, 202, 213)) << frame;
            if (type == 28) {  // red under yellow
                EXPECT_TRUE(any(px, 10 + 12 * 14, 21 + 12 * 14)) << frame;
                EXPECT_TRUE(any(px, 10 + 12 * 4, 21 + 12 * 4)) << frame;
            }
            for (const std::vector<uint8_t>& s : seen)
                EXPECT_NE(s, p.m_Pixels) << frame;
            seen.push_back(p.m_Pixels);
        }
    }
}

// Pictures that draw different things are drawn apart: each maze wall style's from the
// others' (every style recorded with all its walls), the launch tower's mast and cap from the
// drop tower's, a cap from its mast, a golf hole's furniture over a tile from that tile's
// green, the bumper cars' roof frame from the panes between its beams.
TEST(ContentTrack, PicturesOfDifferentThingsAreDrawnApart) {
    ASSERT_TRUE(built().m_Ok) << built().m_Error;
    struct Apart {
        std::string m_What;
        uint32_t m_A, m_B;
    };
    std::vector<Apart> pairs = {
        {"launch and drop tower masts", 14600, 14593}, {"launch and drop tower caps", 14601, 14594},
        {"launch tower cap and mast", 14601, 14600},   {"drop tower cap and mast", 14594, 14593},
        {"hole A furniture and green", 14504, 14496},  {"hole B furniture and green", 14520, 14512},
        {"hole C furniture and green", 14536, 14528},  {"hole D furniture and green", 14556, 14544},
        {"hole E furniture and green", 14580, 14568},  {"arena roof frame and panes", 21965, 21969},
    };
    for (uint8_t a = 0; a < CONTENT_MAZE_STYLES; ++a)
        for (uint8_t b = uint8_t(a + 1); b < CONTENT_MAZE_STYLES; ++b)
            for (uint32_t k = 0; k < CONTENT_MAZE_STYLE_IMAGES; ++k)
                pairs.push_back(
                    {"maze styles " + std::to_string(a) + " and " + std::to_string(b) + " image " + std::to_string(k),
                     CONTENT_MAZE_FIRST_IMAGE[a] + k, CONTENT_MAZE_FIRST_IMAGE[b] + k});
    const SpriteDataWriter& w = built().m_Writer;
    for (const Apart& p : pairs) {
        SCOPED_TRACE(p.m_What);
        for (const uint32_t id : {p.m_A, p.m_B}) {
            EXPECT_TRUE(recording().m_Images.count(id)) << id << " is not recorded";
            EXPECT_TRUE(drawn(w, id)) << id;
        }
        EXPECT_FALSE(w.Data(p.m_A) == w.Data(p.m_B) && w.Entry(p.m_A).m_Width == w.Entry(p.m_B).m_Width);
    }
}

// The same ride types recorded twice give the same uses, keys and pictures.
TEST(ContentDeterminism, TrackRecordingAndPicturesRepeat) {
    const ContentTrackRecording a = content_record_track(72, 72), b = content_record_track(72, 72);
    ASSERT_EQ(a.m_Images.size(), b.m_Images.size());
    ASSERT_GT(a.m_Images.size(), 0u);
    for (auto i = a.m_Images.begin(), j = b.m_Images.begin(); i != a.m_Images.end(); ++i, ++j) {
        ASSERT_EQ(i->first, j->first);
        const ContentUse &u = i->second.m_Use, &v = j->second.m_Use;
        EXPECT_TRUE(u.m_AnchorX == v.m_AnchorX && u.m_AnchorY == v.m_AnchorY && u.m_AnchorZ == v.m_AnchorZ &&
                    u.m_BoxX0 == v.m_BoxX0 && u.m_BoxY1 == v.m_BoxY1 && u.m_BoxZ1 == v.m_BoxZ1 && u.m_Uses == v.m_Uses)
            << i->first;
        EXPECT_EQ(i->second.m_First.m_TrackType, j->second.m_First.m_TrackType);
        ContentPicture p, q;
        content_track_picture(i->first, i->second, &p);
        content_track_picture(j->first, j->second, &q);
        EXPECT_TRUE(p.m_Pixels == q.m_Pixels && p.m_XOffset == q.m_XOffset && p.m_YOffset == q.m_YOffset) << i->first;
    }
}

// A recorded id past the sprite file stops the pass, naming it.
TEST(ContentTrack, AnIdOutsideTheSpriteFileStopsThePass) {
    ContentTrackRecording r;
    ContentTrackUse use;
    use.m_Use.m_BoxX1 = use.m_Use.m_BoxY1 = 32;
    use.m_Use.m_BoxZ1 = 4;
    use.m_First.m_RideType = 72;
    r.m_Images[SPRITE_FILE_ENTRY_COUNT + 5] = use;
    SpriteDataWriter writer;
    std::vector<uint32_t> named;
    std::vector<std::string> lines;
    std::string error;
    ContentPassContext context{writer, named, lines, error};
    EXPECT_FALSE(content_track_draw(context, r));
    EXPECT_NE(error.find(std::to_string(SPRITE_FILE_ENTRY_COUNT + 5)), std::string::npos) << error;
    EXPECT_NE(error.find("outside the sprite data file"), std::string::npos) << error;
}
