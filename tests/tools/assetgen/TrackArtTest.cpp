// The track families' art: every image the painters of a ride type with track reach is drawn
// by its family's own model (never a stand-in, never empty), no two families share a
// picture, and the same recording draws the same bytes twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/rides/ride.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentStations.h"
#include "tools/assetgen/ContentSupports.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentTrackStyle.h"
#include "tools/track_data/TrackShape.h"
#include "tools/track_data/TrackSource.h"

namespace {

std::string bytes_of(const ContentPicture& p) {
    std::string s = std::to_string(p.m_XOffset) + "," + std::to_string(p.m_YOffset) + "," + std::to_string(p.m_Width) +
                    "," + std::to_string(p.m_Height) + ":";
    s.append(p.m_Pixels.begin(), p.m_Pixels.end());
    return s;
}

bool has_track(int ride_type) {
    return !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) &&
           !ride_type_has_flags(ride_type, RIDE_TYPE_FLAG_STALL_OR_FACILITY);
}

}  // namespace

// Every ride type with painters and track of its own has a family; each image its painters
// reach comes out of its recipe non-empty, the track of a family drawn by the family's model
// along the piece's line; and the track pictures of two families never coincide.
TEST(TrackArt, EveryImageIsDrawnInItsFamilysStyleAndNoTwoFamiliesShareOne) {
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        if (d != nullptr && d->m_Table != nullptr && has_track(rt)) {
            EXPECT_NE(content_track_style(rt).m_Family, CONTENT_FAMILY_NONE) << "ride type " << rt;
        }
    }
    std::map<std::string, std::set<int>> families_of;  // a track picture -> the families drawing it
    std::map<int, int> by_family;
    int checked = 0;
    for (const auto& [index, use] : content_track_recording().m_Images) {
        ContentPicture p;
        ContentTrackRecipe used = CONTENT_RECIPE_COUNT;
        ASSERT_TRUE(content_track_picture(index, use, &p, &used)) << index;
        ASSERT_GT(p.m_Width, 0) << index << " of ride type " << int(use.m_First.m_RideType);
        EXPECT_NE(used, CONTENT_RECIPE_STAND_IN) << index << " of ride type " << int(use.m_First.m_RideType)
                                                 << ", track type " << int(use.m_First.m_TrackType);
        ++checked;
        const ContentTrackStyle& style = content_track_style(use.m_First.m_RideType);
        if (use.m_First.m_Role != CONTENT_ROLE_TRACK || style.m_Family == CONTENT_FAMILY_NONE)
            continue;
        if (style.m_Family != CONTENT_FAMILY_TOWER && style.m_Family != CONTENT_FAMILY_MAZE) {
            EXPECT_EQ(used, CONTENT_RECIPE_SHAPED) << index << " of ride type " << int(use.m_First.m_RideType);
        }
        families_of[bytes_of(p)].insert(style.m_Family);
        ++by_family[style.m_Family];
    }
    EXPECT_GT(checked, 13000);
    for (const auto& [picture, families] : families_of) {
        EXPECT_EQ(families.size(), 1u) << "a picture drawn by families " << content_track_family_name(*families.begin())
                                       << " and " << content_track_family_name(*families.rbegin());
    }
    // Every family that has ride types with track draws pictures of its own.
    for (int family = 0; family < CONTENT_FAMILY_COUNT; ++family)
        EXPECT_GT(by_family[family], 0) << content_track_family_name(family);
}

// The level straight of each family's first ride type, in each direction, is a picture of
// its own, and a lift, brakes and a block brake show on the pieces that carry them.
TEST(TrackArt, FamiliesAndFittingsDrawPicturesOfTheirOwn) {
    const ContentTrackRecording& r = content_track_recording();
    const auto picture_of = [&](int ride_type, int type, int direction, uint8_t variant) {
        for (const auto& [index, use] : r.m_Images) {
            const ContentPieceKey& k = use.m_First;
            if (k.m_RideType == ride_type && k.m_TrackType == type && k.m_Direction == direction && k.m_Sequence == 0 &&
                k.m_Role == CONTENT_ROLE_TRACK && k.m_Variant == variant) {
                ContentPicture p;
                content_track_picture(index, use, &p);
                return bytes_of(p);
            }
        }
        return std::string();
    };
    std::map<std::string, int> straights;
    for (int family = 0; family < CONTENT_FAMILY_COUNT; ++family) {
        int ride_type = -1;
        for (int rt = 0; rt < CONTENT_RIDE_TYPES && ride_type < 0; ++rt)
            if (content_track_style(rt).m_Family == family && !picture_of(rt, 0, 0, 0).empty())
                ride_type = rt;
        if (ride_type < 0)
            continue;  // a family drawing no level track of its own (towers)
        for (int d = 0; d < 2; ++d) {
            const std::string p = picture_of(ride_type, 0, d, 0);
            ASSERT_FALSE(p.empty()) << content_track_family_name(family) << " direction " << d;
            const auto [it, fresh] = straights.emplace(p, family);
            EXPECT_TRUE(fresh) << content_track_family_name(family) << " draws the straight of "
                               << content_track_family_name(it->second);
        }
    }
    EXPECT_GE(straights.size(), 2u * 14u);
    // The wooden ride: a chain on the lifted slope, fins on the brakes, a signal on the block
    // brake that turns when the block closes.
    const std::string slope = picture_of(52, 4, 0, 0), lifted = picture_of(52, 4, 0, CONTENT_VARIANT_LIFT);
    const std::string level = picture_of(52, 0, 0, 0), brakes = picture_of(52, 99, 0, 0);
    const std::string block = picture_of(52, 216, 0, 0), closed = picture_of(52, 216, 0, CONTENT_VARIANT_BLOCK_CLOSED);
    for (const std::string* p : {&slope, &lifted, &level, &brakes, &block, &closed})
        ASSERT_FALSE(p->empty());
    EXPECT_NE(lifted, slope);
    EXPECT_NE(brakes, level);
    EXPECT_NE(block, brakes);
    EXPECT_NE(closed, block);
    // A booster shows its drive tyres on the first ride type that paints one.
    int boosted = -1;
    for (int rt = 0; rt < CONTENT_RIDE_TYPES && boosted < 0; ++rt)
        if (!picture_of(rt, 100, 0, 0).empty())
            boosted = rt;
    ASSERT_GE(boosted, 0);
    EXPECT_TRUE(picture_of(boosted, 100, 0, 0) != picture_of(boosted, 0, 0, 0)) << "ride type " << boosted;
}

// A ride type of each family recorded twice draws the same bytes.
TEST(TrackArt, TwoRecordingsDrawTheSameBytes) {
    for (int rt : {15, 4, 52, 73, 7, 13, 17, 54, 23, 5, 6, 18, 22, 11, 67, 12, 20, 62}) {
        const ContentTrackRecording a = content_record_track(rt, rt), b = content_record_track(rt, rt);
        ASSERT_EQ(a.m_Images.size(), b.m_Images.size()) << rt;
        ASSERT_GT(a.m_Images.size(), 0u) << rt;
        for (auto i = a.m_Images.begin(), j = b.m_Images.begin(); i != a.m_Images.end(); ++i, ++j) {
            ASSERT_EQ(i->first, j->first) << rt;
            ContentPicture p, q;
            content_track_picture(i->first, i->second, &p);
            content_track_picture(j->first, j->second, &q);
            EXPECT_EQ(bytes_of(p), bytes_of(q)) << "ride type " << rt << " image " << i->first;
        }
    }
}

// A track image its family's model cannot draw stops the pass, naming it and its ride type.
TEST(TrackArt, AnImageTheModelCannotDrawStopsThePass) {
    ContentTrackRecording r;
    ContentTrackUse use;
    use.m_Use.m_AnchorX = 900;  // a box far from the piece's line
    use.m_Use.m_BoxX1 = use.m_Use.m_BoxY1 = 20;
    use.m_Use.m_BoxZ1 = 4;
    use.m_First.m_RideType = 15;
    use.m_First.m_TrackType = 0;
    r.m_Images[20000] = use;
    SpriteDataWriter writer;
    std::vector<uint32_t> named;
    std::vector<std::string> lines;
    std::string error;
    ContentPassContext context{writer, named, lines, error};
    EXPECT_FALSE(content_track_draw(context, r));
    EXPECT_NE(error.find("image 20000 (ride type 15, track type 0) is empty"), std::string::npos) << error;
}

// A platform takes the kind of the ride types reaching it: the hung families' steel deck,
// the cable rides' boards, else the slab the rest share; and a platform only the hung or
// the cable rides reach is drawn otherwise than the slab in its place would be.
TEST(TrackArt, PlatformsAreDrawnInTheKindOfTheRidesReachingThem) {
    const struct {
        std::vector<int> m_RideTypes;
        ContentPlatformKind m_Kind;
    } CASES[] = {
        {{73}, CONTENT_PLATFORM_DECK},     {{2, 7}, CONTENT_PLATFORM_DECK},   {{62, 64, 73}, CONTENT_PLATFORM_DECK},
        {{63}, CONTENT_PLATFORM_BOARDS},   {{73, 63}, CONTENT_PLATFORM_DECK}, {{73, 15}, CONTENT_PLATFORM_SLAB},
        {{63, 52}, CONTENT_PLATFORM_SLAB}, {{15, 52}, CONTENT_PLATFORM_SLAB}, {{}, CONTENT_PLATFORM_SLAB},
    };
    for (const auto& c : CASES) {
        ContentTrackUse use;
        for (int rt : c.m_RideTypes)
            use.m_RideTypes[size_t(rt)] = true;
        EXPECT_EQ(content_platform_kind(use), c.m_Kind) << testing::PrintToString(c.m_RideTypes);
    }
    std::map<int, int> kinds;
    for (const auto& [index, use] : content_track_recording().m_Images) {
        if (use.m_First.m_Role != CONTENT_ROLE_PLATFORM && use.m_First.m_Role != CONTENT_ROLE_FLOOR)
            continue;
        const ContentPlatformKind kind = content_platform_kind(use);
        ++kinds[kind];
        if (kind == CONTENT_PLATFORM_SLAB)
            continue;
        ContentTrackUse shared = use;
        shared.m_RideTypes = {};
        shared.m_RideTypes[15] = shared.m_RideTypes[52] = true;
        ContentPicture own, slab;
        content_track_picture(index, use, &own);
        content_track_picture(index, shared, &slab);
        ASSERT_GT(own.m_Width, 0) << index;
        EXPECT_NE(bytes_of(own), bytes_of(slab)) << "platform " << index << " drawn as the slab";
    }
    EXPECT_GT(kinds[CONTENT_PLATFORM_SLAB], 0);
    EXPECT_GE(kinds[CONTENT_PLATFORM_DECK], 12);
    EXPECT_GE(kinds[CONTENT_PLATFORM_BOARDS], 2);
}

namespace {

// A support piece's picture drawn for a use as the painters add it, its box `height` units
// tall: a column at the middle of its segment (here the tile's), a wooden piece over the
// whole tile.
ContentPicture support_picture(uint32_t index, int height, bool whole_tile = false) {
    ContentUse use;
    use.m_AnchorX = use.m_AnchorY = whole_tile ? 0 : 16;
    use.m_BoxX1 = use.m_BoxY1 = whole_tile ? 32 : 0;
    use.m_BoxZ1 = height;
    ContentPicture p;
    bool drawn = false;
    content_draw_use(
        use, [&](ContentCanvas& c) { return content_draw_support_image(index, use, c); }, &p, &drawn);
    EXPECT_TRUE(drawn) << index;
    return p;
}

// The screen rows (from the lower piece's sprite point) a stack of pictures covers with no
// opaque pixel within `reach` columns of the sprite point: each picture stands `rise` pixels
// over the one before.
int empty_rows(const std::vector<ContentPicture>& stack, const std::vector<int>& rises, int reach) {
    int top = 1 << 20, bottom = -(1 << 20);
    std::map<int, bool> filled;
    int lift = 0;
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i > 0)
            lift += rises[i - 1];
        const ContentPicture& p = stack[i];
        for (int y = 0; y < p.m_Height; ++y) {
            const int row = p.m_YOffset + y - lift;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            for (int x = 0; x < p.m_Width; ++x)
                if (std::abs(p.m_XOffset + x) <= reach && p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0)
                    filled[row] = true;
        }
    }
    int empty = 0;
    for (int row = top; row <= bottom; ++row)
        empty += filled.count(row) ? 0 : 1;
    return empty;
}

}  // namespace

// Each support type is drawn as itself (every column form's full piece, every wooden
// type's bent, a picture of its own), and pieces stack on their steps without a gap: a
// full column piece under each length 1-16, a full wooden piece under a full and a half.
TEST(TrackArt, SupportsOfEachTypeDifferAndStackWithoutAGap) {
    std::map<std::pair<int, int>, uint32_t> pieces;  // (form, length) -> first column id
    std::map<int, uint32_t> full_bents, half_bents;  // wooden type -> id
    for (uint32_t i = 3156; i <= 3892; ++i) {
        const ContentSupportInfo info = content_support_info(i);
        if (info.m_Part == CONTENT_SUPPORT_COLUMN)
            pieces.emplace(std::pair{int(info.m_Form), info.m_Length}, i);
        if (info.m_Part == CONTENT_SUPPORT_BENT)
            (info.m_Length == 32 ? full_bents : half_bents).emplace(info.m_Form, i);
    }
    std::map<std::string, std::string> seen;  // picture -> what drew it
    for (const auto& [key, index] : pieces) {
        const auto [form, length] = key;
        const ContentPicture piece = support_picture(index, length);
        ASSERT_GT(piece.m_Width, 0) << index;
        if (length == 16) {
            const auto [it, fresh] = seen.emplace(bytes_of(piece), "column form " + std::to_string(form));
            EXPECT_TRUE(fresh) << "column form " << form << " draws the picture of " << it->second;
        }
        const ContentPicture full = support_picture(pieces.at({form, 16}), 16);
        EXPECT_EQ(empty_rows({full, piece}, {16}, 2), 0) << "column form " << form << ", length " << length;
    }
    EXPECT_GE(pieces.size(), 16u * 7u);
    ASSERT_EQ(full_bents.size(), 12u);
    for (const auto& [type, index] : full_bents) {
        const ContentPicture full = support_picture(index, 28, true),
                             half = support_picture(half_bents.at(type), 12, true);
        const auto [it, fresh] = seen.emplace(bytes_of(full), "wooden type " + std::to_string(type));
        EXPECT_TRUE(fresh) << "wooden type " << type << " draws the picture of " << it->second;
        EXPECT_EQ(empty_rows({full, full}, {32}, 64), 0) << "wooden type " << type;
        EXPECT_EQ(empty_rows({full, half}, {32}, 64), 0) << "wooden type " << type;
    }
}

namespace {

void on_wooden_call(void* user, const PaintObservedCall& c) {
    if ((c.m_Kind == PAINT_CALL_WOODEN || c.m_Kind == PAINT_CALL_WOODEN_VARIANT) && c.m_Depth == 0)
        static_cast<std::vector<int>*>(user)->push_back(c.m_Args[1]);
}
void on_no_add(void*, const PaintObservedAdd&) {}
void on_no_attach(void*, uint32_t, int16_t, int16_t) {}

// The piece's centre line over one of its tiles and a deck's width round it, in the painter
// frame of `direction` (the tile's far corner the origin).
std::vector<ContentPoint> line_on_tile(int type, int direction, int sequence) {
    std::vector<ContentPoint> out;
    const TrackSourceRow* row = track_source_row(TRACK_SET_STANDARD, type);
    const TrackBlock* block = track_piece_block(TRACK_SET_STANDARD, type, sequence);
    std::vector<TrackCurveSample> samples;
    if (row == nullptr || block == nullptr || !track_shape_curve(*row, samples))
        return out;
    float oa = float(block->m_X), ob = float(block->m_Y);
    for (int k = 0; k < direction; ++k)
        oa = std::exchange(ob, -oa);
    for (const TrackCurveSample& p : samples) {
        float a = float(p.m_X) / float(TRACK_FIXED_ONE), b = float(p.m_Y) / float(TRACK_FIXED_ONE);
        for (int k = 0; k < direction; ++k)
            a = std::exchange(b, 32.0f - a);
        a -= oa;
        b -= ob;
        if (a >= -8 && a <= 40 && b >= -8 && b <= 40)
            out.push_back({a, b, 0});
    }
    return out;
}

}  // namespace

namespace {

// The posts of a wooden piece's picture drawn over a whole tile from z 0 with its full height:
// each screen column's runs of 30 rows and more (a post; a brace crosses a column in a few).
// A run's foot stands for the post nearest the viewer in that column, its top for the one
// behind it, seen edge on, where the run is taller than one post. Where the posts stand in the
// tile (a = (2y - x) / 2, b = (2y + x) / 2 at the foot), a post's columns taken together.
std::vector<ContentPoint> bent_posts(const ContentPicture& p, int height) {
    std::vector<ContentPoint> found;  // one per long run
    for (int x = 0; x < p.m_Width; ++x) {
        int y = 0;
        while (y < p.m_Height) {
            if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] == 0) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < p.m_Height && p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0)
                ++y;
            if (y - top < 30)
                continue;
            const float sx = float(p.m_XOffset + x), foot = float(p.m_YOffset + y - 1),
                        back = float(p.m_YOffset + top + height);
            found.push_back({(2.0f * foot - sx) * 0.5f, (2.0f * foot + sx) * 0.5f, 0});
            if (foot - back > 2.0f)
                found.push_back({(2.0f * back - sx) * 0.5f, (2.0f * back + sx) * 0.5f, 0});
        }
    }
    // Runs of neighbouring columns standing for one post, averaged.
    std::vector<ContentPoint> posts;
    std::vector<int> counts;
    for (const ContentPoint& q : found) {
        size_t k = 0;
        while (k < posts.size() &&
               std::hypot(posts[k].m_A / float(counts[k]) - q.m_A, posts[k].m_B / float(counts[k]) - q.m_B) > 2.5f)
            ++k;
        if (k == posts.size()) {
            posts.push_back({0, 0, 0});
            counts.push_back(0);
        }
        posts[k].m_A += q.m_A;
        posts[k].m_B += q.m_B;
        ++counts[k];
    }
    for (size_t k = 0; k < posts.size(); ++k)
        posts[k] = {posts[k].m_A / float(counts[k]), posts[k].m_B / float(counts[k]), 0};
    return posts;
}

}  // namespace

// A trestle's corner bent stands under the track on every tile that stands on one, of every
// ride type: tiles whose track crosses their corner (the diagonals, the large turns' and
// S-bends' middle tiles) and the small and half turns' end tiles, whose track runs across the
// tile past its middle on the corner's side. On each, one of the bent's posts stands under the
// deck, within its side boards and a post's width of the centre line. The small and half
// turns' end tiles stood on a frame across their corner, beside the deck (572 tiles failed).
TEST(TrackArt, CornerBentsStandUnderTheTrackOnEveryTileTheyCarry) {
    std::map<int, std::vector<ContentPoint>> posts;  // wooden type -> its full piece's posts
    for (uint32_t i = 3156; i <= 3892; ++i) {
        const ContentSupportInfo info = content_support_info(i);
        if (info.m_Part == CONTENT_SUPPORT_BENT && info.m_Length == 32 && info.m_Form % 6 >= 2)
            posts[info.m_Form] = bent_posts(support_picture(i, 28, true), 32);
    }
    ASSERT_EQ(posts.size(), 8u);
    for (const auto& [type, at] : posts)
        ASSERT_GE(at.size(), 2u) << "wooden type " << type << " shows " << at.size() << " posts";
    std::vector<int> calls;
    const PaintObserver observer{on_no_add, on_no_attach, &calls, on_wooden_call};
    Ride& ride = content_scene_begin(1);
    TileElement* e = content_scene_track_element();
    ASSERT_NE(e, nullptr);
    paint_session_set_observer(&observer);
    int checked = 0;
    std::set<int> kinds;  // track types checked
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt) {
        if (!has_track(rt) || track_paint_declaration(rt) == nullptr)
            continue;
        ride.m_Type = uint8_t(rt);
        for (int type = 0; type < TRACK_TYPE_COUNT; ++type)
            for (int direction = 0; direction < 4; ++direction)
                for (int seq = 0; track_piece_block(TRACK_SET_STANDARD, type, seq) != nullptr &&
                                  track_piece_block(TRACK_SET_STANDARD, type, seq)->m_Index != TRACK_BLOCK_END;
                     ++seq) {
                    track_element_set_type(e, type);
                    track_element_set_sequence(e, seq);
                    track_element_set_direction(e, direction);
                    calls.clear();
                    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
                    content_scene_paint_begin(&target, e, 0, true);
                    paint_track_element(e, direction, tile_element_get_base(e) * 8);
                    for (const int support : calls) {
                        if (support % 6 < 2)
                            continue;  // a bent along the track
                        const std::vector<ContentPoint> line = line_on_tile(type, direction, seq);
                        if (line.empty())
                            continue;
                        float nearest = 1e9f;
                        for (const ContentPoint& post : posts.at(support))
                            for (const ContentPoint& q : line)
                                nearest = std::min(nearest, std::hypot(q.m_A - post.m_A, q.m_B - post.m_B));
                        ++checked;
                        kinds.insert(type);
                        EXPECT_LE(nearest, 7.0f) << "ride type " << rt << " track type " << type << " direction "
                                                 << direction << " tile " << seq << ": wooden type " << support
                                                 << "'s nearest post stands " << nearest << " from the line";
                    }
                }
    }
    paint_session_set_observer(nullptr);
    EXPECT_GE(checked, 1000);
    for (const int type : {16, 38, 42, 43, 87, 141})
        EXPECT_EQ(kinds.count(type), 1u) << "track type " << type << " stands on no corner bent";
}

namespace {

// The centre line of a one-tile piece over its tile, with its heights, in the painter frame of
// `direction`.
std::vector<ContentPoint> line_with_heights(int type, int direction) {
    std::vector<ContentPoint> out;
    const TrackSourceRow* row = track_source_row(TRACK_SET_STANDARD, type);
    std::vector<TrackCurveSample> samples;
    if (row == nullptr || !track_shape_curve(*row, samples))
        return out;
    for (const TrackCurveSample& p : samples) {
        constexpr float ONE = float(TRACK_FIXED_ONE);
        float a = float(p.m_X) / ONE, b = float(p.m_Y) / ONE;
        for (int k = 0; k < direction; ++k)
            a = std::exchange(b, 32.0f - a);
        out.push_back({a, b, float(p.m_Z) / ONE});
    }
    return out;
}

}  // namespace

namespace {

// A wooden support's special piece under a climb from the column's top: its id, its first
// use, the piece's centre line over the tile with its heights (from the sprite point on the
// column), their range, and its picture.
struct SlopePiece {
    uint32_t m_Index = 0;
    const ContentTrackUse* m_Use = nullptr;
    std::vector<ContentPoint> m_Line;
    float m_Low = 0, m_High = 0;
    ContentPicture m_Picture;
};

std::vector<SlopePiece> slope_pieces() {
    std::vector<SlopePiece> out;
    for (const auto& [index, use] : content_track_recording().m_Images) {
        if (content_support_info(index).m_Part != CONTENT_SUPPORT_SPECIAL)
            continue;
        SlopePiece piece;
        piece.m_Index = index;
        piece.m_Use = &use;
        piece.m_Line = line_with_heights(use.m_First.m_TrackType, use.m_First.m_Direction);
        if (piece.m_Line.empty())
            continue;
        piece.m_Low = 1e9f;
        piece.m_High = -1e9f;
        for (const ContentPoint& q : piece.m_Line) {
            piece.m_Low = std::min(piece.m_Low, q.m_Z);
            piece.m_High = std::max(piece.m_High, q.m_Z);
        }
        if (piece.m_High - piece.m_Low < 4.0f || piece.m_Low < -0.5f)
            continue;  // not a climb from the column's top
        bool drawn = false;
        const ContentUse& u = use.m_Use;
        content_draw_use(
            u, [&](ContentCanvas& c) { return content_draw_support_image(index, u, c); }, &piece.m_Picture, &drawn);
        EXPECT_TRUE(drawn) << index;
        out.push_back(std::move(piece));
    }
    return out;
}

// Screen point (from the sprite point) of a painter-frame point.
std::pair<int, int> screen_of(float a, float b, float h) {
    return {int(std::lround(b - a)), int(std::lround((a + b) * 0.5f - h))};
}

std::string named(const SlopePiece& piece) {
    return "special piece " + std::to_string(piece.m_Index) + " (track type " +
           std::to_string(int(piece.m_Use->m_First.m_TrackType)) + " direction " +
           std::to_string(int(piece.m_Use->m_First.m_Direction)) + ")";
}

}  // namespace

// A wooden support's special piece under a gentle or steep slope (a post of a box at the
// tile's back corner, or a frame hung under the track, on the column's top) carries the tile's
// bents on up to the sloped deck: every pixel of its picture lies under the deck, within the
// bents' reach of the line and no higher than the line over it, and some stand under the deck's
// higher half. The posts stood alone at the back corner, beside the track, the deck over the
// bents' tops held by nothing; the hung frames were ladders the box's height, over the deck's
// low end.
TEST(TrackArt, WoodenSlopePiecesStandUnderTheirDeck) {
    int checked = 0;
    for (const SlopePiece& piece : slope_pieces()) {
        const std::vector<ContentPoint>& line = piece.m_Line;
        const float low = piece.m_Low, high = piece.m_High;
        // The screen pixels (from the sprite point at the tile's corner) of the room under the
        // deck: within the bents' reach of the line, from the column's top to the line; and
        // those under its higher half, over a quarter of the way up.
        std::set<std::pair<int, int>> room, high_end;
        for (float a = -1.0f; a <= 33.0f; a += 0.5f)
            for (float b = -1.0f; b <= 33.0f; b += 0.5f) {
                float nearest = 1e9f, z = 0;
                for (const ContentPoint& q : line) {
                    const float d = std::hypot(q.m_A - a, q.m_B - b);
                    if (d < nearest) {
                        nearest = d;
                        z = q.m_Z;
                    }
                }
                if (nearest > 11.0f)
                    continue;
                for (float h = -1.0f; h <= z + 1.0f; h += 0.5f) {
                    const auto [x, y] = screen_of(a, b, h);
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            room.insert({x + dx, y + dy});
                    if (z >= (low + high) * 0.5f && h >= z * 0.25f)
                        high_end.insert({x, y});
                }
            }
        const ContentPicture& p = piece.m_Picture;
        int outside = 0, under_high_end = 0;
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x) {
                if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] == 0)
                    continue;
                const std::pair<int, int> at{p.m_XOffset + x, p.m_YOffset + y};
                outside += room.count(at) ? 0 : 1;
                under_high_end += high_end.count(at) ? 1 : 0;
            }
        ++checked;
        EXPECT_EQ(outside, 0) << named(piece) << " draws " << outside << " pixels beside or over its deck";
        EXPECT_GE(under_high_end, 10) << named(piece) << " holds nothing under its deck's higher half";
    }
    EXPECT_GE(checked, 48);
}

// The frames hung under the sloped pieces where they rise towards the viewer, drawn after the
// track, leave the deck in sight: no pixel of one lies where the deck (its planks and side
// boards across the line, from under the boards to the rails) shows on screen, as none of the
// bents drawn before the track does where it rises away. The bents in front of the deck's
// underside hid the steep climbs and drops in two rotations.
TEST(TrackArt, HungSlopePiecesLeaveTheirDeckInSight) {
    int checked = 0;
    for (const SlopePiece& piece : slope_pieces()) {
        const ContentUse& u = piece.m_Use->m_Use;
        if (u.m_BoxX1 - u.m_BoxX0 <= 1 && u.m_BoxY1 - u.m_BoxY0 <= 1)
            continue;  // a post of a box, drawn before the track
        std::set<std::pair<int, int>> deck;
        const std::vector<ContentPoint>& line = piece.m_Line;
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const float da = line[i + 1].m_A - line[i].m_A, db = line[i + 1].m_B - line[i].m_B;
            const float l = std::hypot(da, db);
            if (l <= 0.0f)
                continue;
            for (float f = 0.0f; f < 1.0f; f += 0.25f)
                for (float across = -5.0f; across <= 5.0f; across += 0.5f)
                    for (float dz = -2.0f; dz <= 0.5f; dz += 0.5f) {
                        const float a = line[i].m_A + da * f - db / l * across,
                                    b = line[i].m_B + db * f + da / l * across,
                                    h = line[i].m_Z + (line[i + 1].m_Z - line[i].m_Z) * f + dz;
                        if (a >= 0.0f && a <= 32.0f && b >= 0.0f && b <= 32.0f)
                            deck.insert(screen_of(a, b, h));
                    }
        }
        const ContentPicture& p = piece.m_Picture;
        int over = 0;
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x)
                if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0)
                    over += deck.count({p.m_XOffset + x, p.m_YOffset + y}) ? 1 : 0;
        ++checked;
        EXPECT_EQ(over, 0) << named(piece) << " draws " << over << " pixels over its deck";
    }
    EXPECT_GE(checked, 12);
}
