// The park's buildings: every entrance style's gate images, the park entrance's twelve
// images, and a stall or facility object for every stall and facility ride type, each
// picture the painters reach drawn and byte-stable; bad stall rows are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/map/plugin.h"
#include "game/paint/default_palette.h"
#include "game/paint/sprite_data.h"
#include "game/peeps/peep_types.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/TempDir.h"
#include "tests/tools/assetgen/BuiltObjects.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/common/ToolFiles.h"

namespace {

using ContentBuildingsLoad = ContentObjectFolders;

struct Gates {
    SpriteDataWriter m_Writer;
    std::vector<uint32_t> m_Named;
    std::vector<std::string> m_Lines;
    std::string m_Error;
    bool m_Ok = false;
};

const Gates& gates() {
    static Gates* s_Gates = [] {
        auto* g = new Gates;
        ContentPassContext context{g->m_Writer, g->m_Named, g->m_Lines, g->m_Error};
        g->m_Ok = content_buildings_pass(context);
        return g;
    }();
    return *s_Gates;
}

// The whole sprite file, as the build writes it.
const Gates& sprite_file() {
    static Gates* s_File = [] {
        auto* g = new Gates;
        g->m_Ok = content_build_sprite_data(g->m_Writer, &g->m_Error);
        return g;
    }();
    return *s_File;
}

// The pixels of a run-length image the writer holds, row by row.
std::vector<uint8_t> pixels_of(const SpriteDataWriter& w, uint32_t index) {
    const SpriteFileEntry& e = w.Entry(index);
    const std::vector<uint8_t>& d = w.Data(index);
    std::vector<uint8_t> out(size_t(e.m_Width) * size_t(e.m_Height), 0);
    if ((e.m_Flags & SPRITE_FLAG_RLE) == 0)
        return out;
    for (int y = 0; y < e.m_Height; ++y) {
        size_t at = size_t(d[size_t(y) * 2]) | (size_t(d[size_t(y) * 2 + 1]) << 8);
        for (;;) {
            const uint8_t len = d[at] & SPRITE_RLE_LENGTH_MASK;
            const bool last = (d[at] & SPRITE_RLE_LAST_RUN) != 0;
            const uint8_t x = d[at + 1];
            for (int i = 0; i < len; ++i)
                out[size_t(y) * size_t(e.m_Width) + x + size_t(i)] = d[at + 2 + size_t(i)];
            at += 2 + len;
            if (last)
                break;
        }
    }
    return out;
}

bool remapped(const std::vector<uint8_t>& pixels) {
    return std::any_of(pixels.begin(), pixels.end(),
                       [](uint8_t v) { return (v >= 243 && v <= 254) || (v >= 202 && v <= 213); });
}

// The toilets, the cash machine and the first aid room, drawn for their type's one preset.
bool facility(int ride_type) { return ride_type == 36 || ride_type == 45 || ride_type == 48; }

// Whether a stall of the type wears the player's colours: a facility, or a stall whose colour
// window offers its first colour.
bool recoloured(int ride_type) {
    return facility(ride_type) || (ride_type_flags(ride_type) & RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR);
}

// An image's place and pixels, to tell two images apart.
std::vector<int> signature(const SpriteDataWriter& w, uint32_t index) {
    const SpriteFileEntry& e = w.Entry(index);
    std::vector<int> s = {e.m_XOffset, e.m_YOffset, e.m_Width, e.m_Height};
    for (uint8_t v : pixels_of(w, index))
        s.push_back(v);
    return s;
}

// A palette colour's brightness (0-255), as the default palette shows it.
int light(uint8_t v) {
    const DefaultPaletteColour& c = PALETTE_DEFAULT[v];
    return (2 * c.m_Red + 5 * c.m_Green + c.m_Blue) / 8;
}

constexpr int STALL_TYPES[] = {28, 29, 30, 31, 32, 34, 35, 36, 45, 48, 80, 82, 83, 84};

std::vector<std::string> folder_files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

// 22703-22910: each style's sixteen images (thirty-two with glass) are reached by the
// painter and drawn, and the sprite file the build writes holds all 208.
TEST(ContentBuildings, EveryGateImageIsReachedAndDrawn) {
    ASSERT_TRUE(sprite_file().m_Ok) << sprite_file().m_Error;
    int non_empty = 0;
    for (uint32_t id = CONTENT_GATE_FIRST; id <= CONTENT_GATE_LAST; ++id) {
        const SpriteFileEntry& e = sprite_file().m_Writer.Entry(id);
        non_empty += e.m_Width > 1 && e.m_Height > 1 ? 1 : 0;
    }
    EXPECT_EQ(non_empty, 208);
    EXPECT_EQ(content_entrance_recording().m_Gates.Uses().size(), 208u);
    EXPECT_EQ(gates().m_Named.size(), 208u);
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
        SCOPED_TRACE(content_entrance_theme(style));
        const uint32_t base = g_EntranceStyles[style].m_ImageBase;
        const uint32_t span = style == 8 ? 32 : 16;
        for (uint32_t k = 0; k < span; ++k)
            EXPECT_TRUE(content_entrance_recording().m_Gates.Uses().count(base + k)) << k;
    }
}

// Each style wears the ride's colours; its entrance differs by direction (the board faces
// the path), from its exit and from every other style's; the glass style's panes are images
// of their own.
TEST(ContentBuildings, GatesWearTheRideColoursAndDifferByDirection) {
    ASSERT_TRUE(gates().m_Ok) << gates().m_Error;
    const SpriteDataWriter& w = gates().m_Writer;
    std::set<std::string> themes;
    std::set<std::vector<int>> entrances, exits;
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
        SCOPED_TRACE(style);
        EXPECT_TRUE(themes.insert(content_entrance_theme(style)).second);
        const uint32_t base = g_EntranceStyles[style].m_ImageBase;
        EXPECT_TRUE(entrances.insert(signature(w, base)).second);
        EXPECT_TRUE(exits.insert(signature(w, base + 8)).second);
        bool colours = false;
        for (uint32_t k = 0; k < 16; ++k)
            colours = colours || remapped(pixels_of(w, base + k));
        EXPECT_TRUE(colours);
        for (uint32_t piece : {0u, 4u}) {
            std::set<std::vector<int>> seen;
            for (uint32_t d = 0; d < 4; ++d)
                EXPECT_TRUE(seen.insert(signature(w, base + piece + d)).second) << piece << " " << d;
            EXPECT_NE(signature(w, base + piece), signature(w, base + 8 + piece));
        }
        ContentGatePiece p;
        ASSERT_TRUE(content_gate_piece(base + 13, &p));
        EXPECT_TRUE(p.m_Style == style && p.m_Exit && p.m_Front && !p.m_Glass && p.m_Direction == 1);
    }
    ContentGatePiece glass;
    ASSERT_TRUE(content_gate_piece(22831 + 20, &glass));
    EXPECT_TRUE(glass.m_Glass && glass.m_Front && !glass.m_Exit);
    EXPECT_FALSE(content_gate_piece(22702, &glass));
    EXPECT_FALSE(content_gate_piece(22911, &glass));
}

// Every style's gate follows the player's colours as a part of itself, not only its board: in
// each direction an exit (which has no board) is at least a tenth in the ride's colours. The
// castle's towers and the brick arch kept their own grey and red but for a banner on the
// towers' path side and a keystone (none at all seen from the ride's side).
TEST(ContentBuildings, EveryStylesGateWearsTheRideColours) {
    ASSERT_TRUE(gates().m_Ok) << gates().m_Error;
    const SpriteDataWriter& w = gates().m_Writer;
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style)
        for (uint32_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(testing::Message() << content_entrance_theme(style) << ", direction " << d);
            int drawn = 0, coloured = 0;
            for (const uint32_t piece : {8u, 12u})
                for (const uint8_t v : pixels_of(w, g_EntranceStyles[style].m_ImageBase + piece + d)) {
                    drawn += v != 0;
                    coloured += (v >= 243 && v <= 254) || (v >= 202 && v <= 213);
                }
            ASSERT_GT(drawn, 0);
            EXPECT_GE(coloured * 10, drawn) << coloured << " of " << drawn << " pixels in the ride's colours";
        }
}

// The game scrolls each style's sign text along one band whatever way the gate faces, its
// image's corner on the tile's corner at the sign's height: in every direction the front
// piece (drawn just before the text) holds a board under every pixel the text can take, a
// light plate in fixed colours (the letters are the sign's dark colour, and a board in the
// ride's colour hid them on a dark ride) framed in the ride's colours.
TEST(ContentBuildings, EveryEntranceBoardLiesUnderItsSignTextInEachDirection) {
    ASSERT_TRUE(gates().m_Ok) << gates().m_Error;
    const SpriteDataWriter& w = gates().m_Writer;
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style)
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(testing::Message() << content_entrance_theme(style) << ", direction " << d);
            const uint32_t front = g_EntranceStyles[style].m_ImageBase + 4 + uint32_t(d);
            const SpriteFileEntry& e = w.Entry(front);
            const std::vector<uint8_t> pixels = pixels_of(w, front);
            const ScrollPathEntry* path = scroll_path(g_EntranceStyles[style].m_ScrollingMode);
            ASSERT_NE(path, nullptr);
            int columns = 0, bare = 0, dark = 0;
            std::set<std::pair<int, int>> band;
            for (; path[columns].m_Target != SCROLL_PATH_END; ++columns) {
                const int target = int16_t(path[columns].m_Target);
                const int row = (target + SCROLLING_TEXT_WIDTH) / SCROLLING_TEXT_WIDTH - 1;
                const int x = target - row * SCROLLING_TEXT_WIDTH - e.m_XOffset;
                for (int k = 0; k < 8; ++k) {
                    const int y = row + k - g_EntranceStyles[style].m_SignHeight - e.m_YOffset;
                    const uint8_t v = x >= 0 && y >= 0 && x < e.m_Width && y < e.m_Height
                                          ? pixels[size_t(y) * size_t(e.m_Width) + size_t(x)]
                                          : 0;
                    bare += v == 0;
                    dark += v != 0 && (remapped({v}) || light(v) < 160);
                    band.insert({x, y});
                }
            }
            EXPECT_GE(columns, 20);
            EXPECT_EQ(bare, 0) << bare << " of the band's " << columns * 8 << " pixels have no board";
            EXPECT_EQ(dark, 0) << dark << " board pixels under the letters are not of the light plate";
            // The frame: pixels of the ride's colours just off the band, above and below it.
            int frame = 0;
            for (const auto& [x, y] : band)
                for (const int dy : {-4, -3, 3, 4}) {
                    const int fy = y + dy;
                    if (band.count({x, fy}) || x >= e.m_Width || fy < 0 || fy >= e.m_Height)
                        continue;
                    frame += remapped({pixels[size_t(fy) * size_t(e.m_Width) + size_t(x)]});
                }
            EXPECT_GT(frame, columns) << "no frame in the ride's colours round the plate";
        }
}

// Every entrance board, the name's band on it among them, keeps to its tile's own columns
// (32 either side of the sprite point, which stands over the tile's top corner): the view
// paints a tile only within its width, and the boards reached half a tile past its right
// corner, the name cut off at the tile's edge as it scrolled.
TEST(ContentBuildings, EveryEntranceBoardKeepsToItsTilesColumns) {
    ASSERT_TRUE(gates().m_Ok) << gates().m_Error;
    const SpriteDataWriter& w = gates().m_Writer;
    for (int style = 0; style < ENTRANCE_STYLE_COUNT; ++style) {
        SCOPED_TRACE(content_entrance_theme(style));
        const ScrollPathEntry* path = scroll_path(g_EntranceStyles[style].m_ScrollingMode);
        ASSERT_NE(path, nullptr);
        int beyond = 0;
        for (int n = 0; path[n].m_Target != SCROLL_PATH_END; ++n) {
            const int target = int16_t(path[n].m_Target);
            const int row = (target + SCROLLING_TEXT_WIDTH) / SCROLLING_TEXT_WIDTH - 1;
            beyond += target - row * SCROLLING_TEXT_WIDTH >= 32;
        }
        EXPECT_EQ(beyond, 0) << beyond << " of the name's columns past the tile's right corner";
        for (int d = 0; d < 4; ++d) {
            const uint32_t front = g_EntranceStyles[style].m_ImageBase + 4 + uint32_t(d);
            const SpriteFileEntry& e = w.Entry(front);
            const std::vector<uint8_t> pixels = pixels_of(w, front);
            int outside = 0;
            for (int y = 0; y < e.m_Height; ++y)
                for (int x = 0; x < e.m_Width; ++x) {
                    const int sx = x + e.m_XOffset;
                    outside += pixels[size_t(y) * size_t(e.m_Width) + size_t(x)] != 0 && (sx < -32 || sx >= 32);
                }
            EXPECT_EQ(outside, 0) << "direction " << d << ": " << outside << " pixels outside the tile's columns";
        }
    }
}

// The park entrance's twelve images: three tiles in four directions, in fixed colours (it
// is drawn without the ride colours), the two sides mirror images.
TEST(ContentBuildings, ParkEntranceHasTwelveImages) {
    ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
    const ContentObject* park = catalogue_object("PKENT1");
    ASSERT_NE(park, nullptr);
    ASSERT_EQ(park->m_Recorded.Uses().size(), 12u);
    ASSERT_EQ(park->m_Pictures.size(), 12u);
    std::set<std::vector<uint8_t>> seen;
    for (uint32_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const ContentPicture& p = park->m_Pictures[i];
        EXPECT_GT(p.m_Width * p.m_Height, 100);
        EXPECT_FALSE(remapped(p.m_Pixels));
        EXPECT_TRUE(seen.insert(p.m_Pixels).second);
    }
    // The middle's box starts 32 up: its arch stands on the sides' towers.
    EXPECT_EQ(park->m_Recorded.Uses().at(0).m_BoxZ0, 32);
}

// A stall or facility object for every stall and facility ride type (the roster's, as the
// build wrote them), the listed ones among them; each loads, and every picture its painter
// reaches is drawn in its colours.
TEST_F(ContentBuildingsLoad, EveryStallTypeHasAnObjectWithItsPictures) {
    // The painters' recording first: it starts from an empty object manager.
    ASSERT_FALSE(content_track_object_frames(28).empty());
    std::map<int, const BuiltObject*> by_type;
    std::vector<ObjectHeader> headers;
    std::vector<const BuiltObject*> stalls;
    for (const BuiltObject& o : built_ride_objects()) {
        if (!ride_type_is_stall_or_facility(o.RideType()))
            continue;
        by_type[o.RideType()] = &o;
        stalls.push_back(&o);
        const std::vector<uint8_t> bytes = built_object_file(o.m_File);
        ASSERT_TRUE(m_Resources.Write(o.m_File, bytes.data(), bytes.size()));
        headers.push_back(o.m_Header);
    }
    for (int type : STALL_TYPES)
        EXPECT_TRUE(by_type.count(type)) << type;
    for (const char* id : {"TLT1", "ATM1", "FAID1", "INFOK", "DRNKS", "CNDYF", "BURGB", "BALLN"})
        EXPECT_TRUE(std::any_of(stalls.begin(), stalls.end(), [id](const BuiltObject* o) {
            return o->Identifier() == id;
        })) << id;
    BuildList();
    for (const ObjectHeader& h : headers)
        ASSERT_EQ(plugin_load(h), 1) << std::string(h.m_Identifier, 8);
    plugin_reinit_all();
    for (size_t k = 0; k < stalls.size(); ++k) {
        const BuiltObject& o = *stalls[k];
        SCOPED_TRACE(o.Identifier());
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        const RideObject* object = ride_object_record(slot);
        ASSERT_NE(object, nullptr);
        const int ride_type = object->RideType(0);
        const auto& frames = content_track_object_frames(ride_type);
        ASSERT_EQ(frames.size(), ride_type == 36 || ride_type == 48 ? 6u : 4u) << ride_type;
        std::set<std::vector<uint8_t>> seen;
        for (const auto& [frame, use] : frames) {
            const uint32_t image = object->Entry(0).FirstImage() + frame;
            const SpriteEntry* e = sprite_table_get(image);
            ASSERT_NE(e, nullptr) << frame;
            EXPECT_GT(int(e->m_Width) * int(e->m_Height), 100) << frame;
            const ContentPicture& p = o.m_Images.at(image - object->FirstImage()).m_Picture;
            EXPECT_EQ(e->m_Width, p.m_Width) << frame;
            EXPECT_EQ(remapped(p.m_Pixels), recoloured(ride_type)) << frame;
            EXPECT_TRUE(seen.insert(p.m_Pixels).second) << frame;
        }
        const ContentPicture& preview = o.m_Images.at(0).m_Picture;
        EXPECT_GT(preview.m_Width * preview.m_Height, 1000);
    }
    // The pictogram tells two kiosks of one painter apart.
    EXPECT_NE(by_type.at(28)->m_Images.at(3).m_Picture.m_Pixels, by_type.at(30)->m_Images.at(3).m_Picture.m_Pixels);
}

// Every stall and facility is a building of its own: no picture of one is another's, and
// at each heading its outline (not only its sign's colours) differs from every other's.
TEST(ContentBuildings, EveryStallHasPicturesOfItsOwnAtEachHeading) {
    std::map<std::vector<uint8_t>, std::string> pictures;
    std::map<std::vector<int>, std::string> outlines;
    int stalls = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const int ride_type = o.RideType();
        if (!ride_type_is_stall_or_facility(ride_type))
            continue;
        SCOPED_TRACE(o.Identifier());
        ++stalls;
        bool heading[4] = {false, false, false, false};
        for (const auto& [frame, use] : content_track_object_frames(ride_type)) {
            const int d = use.m_First.m_Direction & 3;
            heading[d] = true;
            const ContentPicture& p = o.m_Images.at(CONTENT_RIDE_OBJECT_PREVIEWS + frame).m_Picture;
            ASSERT_GT(p.m_Width * p.m_Height, 100) << frame;
            const auto [at, fresh] = pictures.emplace(p.m_Pixels, o.Identifier());
            EXPECT_TRUE(fresh) << "frame " << frame << " is also " << at->second << "'s";
            std::vector<int> outline = {d, p.m_XOffset, p.m_YOffset, p.m_Width, p.m_Height};
            for (uint8_t v : p.m_Pixels)
                outline.push_back(v != 0);
            const auto [was, own] = outlines.emplace(outline, o.Identifier());
            EXPECT_TRUE(own) << "frame " << frame << " has the outline of " << was->second << "'s";
        }
        for (int d = 0; d < 4; ++d)
            EXPECT_TRUE(heading[d]) << d;
    }
    EXPECT_EQ(stalls, int(std::size(STALL_TYPES)));
}

// A stall's pictures hold a remap colour only where its colour window offers the player that
// colour: the stalls' track colours come from one preset of alike colours (28, 28) the player
// may not change, so a canopy striped in the two remap colours showed as one red block and
// a part in the second stayed red whatever first colour the player chose. The facilities are
// drawn for their own preset (two colours apart) and wear both.
TEST(ContentBuildings, StallsWearOnlyTheColoursTheirColourWindowOffers) {
    int stalls = 0, own = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const int ride_type = o.RideType();
        if (!ride_type_is_stall_or_facility(ride_type) || facility(ride_type))
            continue;
        SCOPED_TRACE(o.Identifier());
        ++stalls;
        const uint32_t offered = ride_type_flags(ride_type);
        own += !(offered & RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR);
        for (const auto& [frame, use] : content_track_object_frames(ride_type)) {
            const ContentPicture& p = o.m_Images.at(CONTENT_RIDE_OBJECT_PREVIEWS + frame).m_Picture;
            int first = 0, second = 0;
            for (const uint8_t v : p.m_Pixels) {
                first += v >= 243 && v <= 254;
                second += v >= 202 && v <= 213;
            }
            if (offered & RIDE_TYPE_FLAG_TRACK_MAIN_COLOUR) {
                EXPECT_GT(first, 60) << "frame " << frame << ": little of the player's first colour";
            } else {
                EXPECT_EQ(first, 0) << "frame " << frame << " holds a first colour the player never chooses";
            }
            if (!(offered & RIDE_TYPE_FLAG_TRACK_ADDITIONAL_COLOUR)) {
                EXPECT_EQ(second, 0) << "frame " << frame << " holds a second colour the player never chooses";
            }
        }
    }
    EXPECT_GT(stalls, 8);
    EXPECT_GT(own, 4);
}

namespace {

// Every picture a stall kind's painter reaches: its frame, the frame's use and the picture.
struct StallPicture {
    uint32_t m_Frame;
    ContentTrackUse m_Use;
    ContentPicture m_Picture;
};
std::vector<StallPicture> stall_pictures(ContentBuildingKind kind, int ride_type, uint8_t item = 255) {
    ContentStall stall;
    stall.m_Kind = kind;
    stall.m_RideType = ride_type;
    stall.m_Item = item;
    std::vector<StallPicture> out;
    for (const auto& [frame, use] : content_track_object_frames(ride_type)) {
        out.push_back({frame, use, {}});
        content_stall_picture(stall, frame, use, &out.back().m_Picture);
    }
    return out;
}

}  // namespace

// The toilets' band along the foot of their walls (the player's first colour, the only one
// of theirs there) is drawn cleanly: down each column of every picture (as drawn, before the
// pixels added for the zoomed-out views' sampling) it is one unbroken run, its top and its
// foot stepping at most a row from column to column as the walls' edges do. The wall it
// covered showed through it in specks.
TEST(ContentBuildings, TheToiletsBandIsCleanAlongTheirWalls) {
    const auto band = [](uint8_t v) { return v >= 243 && v <= 254; };
    int pictures = 0;
    for (const StallPicture& s : stall_pictures(CONTENT_BUILDING_TOILETS, 36)) {
        SCOPED_TRACE("frame " + std::to_string(s.m_Frame));
        const ContentPicture& p = s.m_Picture;
        // Each column's band: its top, its foot, its runs (none: -1 and 0).
        std::vector<std::array<int, 3>> col(size_t(p.m_Width), {-1, -1, 0});
        for (int x = 0; x < p.m_Width; ++x)
            for (int y = 0; y < p.m_Height; ++y) {
                std::array<int, 3>& c = col[size_t(x)];
                if (!band(p.m_Pixels[size_t(y * p.m_Width + x)]))
                    continue;
                c[2] += y == 0 || !band(p.m_Pixels[size_t((y - 1) * p.m_Width + x)]);
                c[0] = c[0] < 0 ? y : c[0];
                c[1] = y;
            }
        int columns = 0;
        for (int x = 0; x < p.m_Width; ++x) {
            if (col[size_t(x)][2] == 0)
                continue;
            ++columns;
            EXPECT_EQ(col[size_t(x)][2], 1) << "column " << x;
            // Along a stretch of the band, but at its ends, where its top and foot meet.
            const auto inner = [&](int k) {
                return k >= 2 && k + 2 < p.m_Width && col[size_t(k - 2)][2] && col[size_t(k + 2)][2];
            };
            if (inner(x) && inner(x - 1)) {
                EXPECT_LE(std::abs(col[size_t(x)][0] - col[size_t(x - 1)][0]), 1) << "the band's top at column " << x;
                EXPECT_LE(std::abs(col[size_t(x)][1] - col[size_t(x - 1)][1]), 1) << "the band's foot at column " << x;
            }
        }
        EXPECT_GT(columns, 16);
        ++pictures;
    }
    EXPECT_EQ(pictures, 6);
}

// The drinks cup's band (the player's second colour, its straw the only other part of it)
// reads as one solid stripe round the cup, in the stall's own scheme too, whose two colours
// are alike: down each column across the cup it is one run of two rows or more, and its
// shades stand two steps or more apart from the cup's just above and below it. It lay over
// the cup a fraction of a unit proud, in the cup's own shades: all that showed of it was the
// light dots of its top edge.
TEST(ContentBuildings, TheDrinksCupsBandIsASolidStripe) {
    // The drinks stall's own colours: a red cup, a yellow band.
    const auto in_ramp = [](uint8_t v, int r) { return v >= 10 + 12 * r && v < 22 + 12 * r; };
    const auto band = [&](uint8_t v) { return in_ramp(v, 4); };
    const auto cup = [&](uint8_t v) { return in_ramp(v, 14); };
    const auto shade = [](uint8_t v) { return (v - 10) % 12; };
    int pictures = 0;
    for (const StallPicture& s : stall_pictures(CONTENT_BUILDING_KIOSK, 30, SHOP_ITEM_DRINK)) {
        SCOPED_TRACE("frame " + std::to_string(s.m_Frame));
        const ContentPicture& p = s.m_Picture;
        const auto at = [&](int x, int y) { return p.m_Pixels[size_t(y * p.m_Width + x)]; };
        // Each column's lowest run of the second colour (the straw's stands above the lid):
        // its top and foot (none: -1) and its runs.
        std::vector<std::array<int, 2>> col(size_t(p.m_Width), {-1, -1});
        for (int x = 0; x < p.m_Width; ++x)
            for (int y = p.m_Height - 1; y >= 0; --y) {
                if (band(at(x, y)))
                    col[size_t(x)] = {y, col[size_t(x)][1] < 0 ? y : col[size_t(x)][1]};
                else if (col[size_t(x)][1] >= 0)
                    break;
            }
        int first = p.m_Width, last = -1;
        for (int x = 0; x < p.m_Width; ++x)
            if (col[size_t(x)][1] >= 0 && col[size_t(x)][1] > col[size_t(x)][0]) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        EXPECT_GT(last - first, 16) << "no band across the cup";
        int thin = 0, alike = 0, edges = 0;
        for (int x = first + 1; x < last; ++x) {
            const auto [top, foot] = col[size_t(x)];
            if (top < 0 || foot == top) {
                ++thin;
                continue;
            }
            for (const auto& [mine, theirs] : {std::pair{top, top - 1}, std::pair{foot, foot + 1}}) {
                if (theirs < 0 || theirs >= p.m_Height || !cup(at(x, theirs)))
                    continue;
                ++edges;
                alike += std::abs(shade(at(x, mine)) - shade(at(x, theirs))) < 2;
            }
        }
        EXPECT_EQ(thin, 0) << thin << " columns across the cup where the band is a dot or missing";
        EXPECT_GT(edges, 16);
        EXPECT_EQ(alike, 0) << alike << " of the band's " << edges << " edges in the cup's own shade";
        ++pictures;
    }
    EXPECT_GT(pictures, 3);
}

// The first aid's red crosses stand on white (its walls, a plate on its roof), never on the
// player's first colour: on a roof of it in red the roof's cross was lost. The headings drawn
// whole are looked at (a half's cut shows the roof's edge, which the other half hides).
TEST(ContentBuildings, TheFirstAidsCrossesStandOnWhite) {
    const auto red = [](uint8_t v) { return v >= 10 + 12 * 14 && v < 22 + 12 * 14; };
    const auto first_colour = [](uint8_t v) { return v >= 243 && v <= 254; };
    const std::vector<StallPicture> all = stall_pictures(CONTENT_BUILDING_FIRST_AID, 48);
    int per_heading[4] = {0, 0, 0, 0};
    for (const StallPicture& s : all)
        ++per_heading[s.m_Use.m_First.m_Direction & 3];
    int pictures = 0;
    for (const StallPicture& s : all) {
        if (per_heading[s.m_Use.m_First.m_Direction & 3] != 1)
            continue;
        SCOPED_TRACE("frame " + std::to_string(s.m_Frame));
        const ContentPicture& p = s.m_Picture;
        int crosses = 0, touching = 0;
        const auto at = [&](int x, int y) { return p.m_Pixels[size_t(y * p.m_Width + x)]; };
        for (int y = 1; y + 1 < p.m_Height; ++y)
            for (int x = 1; x + 1 < p.m_Width; ++x) {
                if (!red(at(x, y)))
                    continue;
                ++crosses;
                touching += first_colour(at(x - 1, y)) || first_colour(at(x + 1, y)) || first_colour(at(x, y - 1)) ||
                            first_colour(at(x, y + 1));
            }
        EXPECT_GT(crosses, 20);
        EXPECT_EQ(touching, 0);
        ++pictures;
    }
    EXPECT_EQ(pictures, 2);
}

// The cash machine's coin reads as gold from every side: at each heading most of its pixels
// (the yellow ramp's, the only ones of the machine) are of the ramp's upper half; turned
// from the light it was a brown disc.
TEST(ContentBuildings, TheCashMachinesCoinIsGoldAtEveryHeading) {
    constexpr int YELLOW = 10 + 12 * 4, BRIGHT = YELLOW + 6;
    int pictures = 0;
    for (const StallPicture& s : stall_pictures(CONTENT_BUILDING_CASH_MACHINE, 45)) {
        SCOPED_TRACE("frame " + std::to_string(s.m_Frame));
        const ContentPicture& p = s.m_Picture;
        int coin = 0, bright = 0;
        for (const uint8_t v : p.m_Pixels)
            if (v >= YELLOW && v < YELLOW + 12) {
                ++coin;
                bright += v >= BRIGHT;
            }
        EXPECT_GT(coin, 30);
        EXPECT_GT(2 * bright, coin);
        ++pictures;
    }
    EXPECT_EQ(pictures, 4);
}

// Every stall and facility stands cleanly on the ground at zoom 0 and whole zoomed out: the
// pixels added for the scaled blitter's sampling (the pictures have no reductions of their
// own) put nothing under the foot of a wall, where they stood along the ground as specks, and
// at each zoom the picture sampled on the blitter's grid shows every pixel of its reduction
// but at most the lowest of a column, where the wall ends a sample higher on its own pixels.
TEST(ContentBuildings, StallsStandCleanOnTheGroundAndWholeZoomedOut) {
    struct Kind {
        ContentBuildingKind m_Kind;
        int m_RideType;
    };
    std::vector<Kind> kinds;
    for (const int rt : STALL_TYPES)
        kinds.push_back({rt == 36   ? CONTENT_BUILDING_TOILETS
                         : rt == 48 ? CONTENT_BUILDING_FIRST_AID
                         : rt == 35 ? CONTENT_BUILDING_INFORMATION
                         : rt == 45 ? CONTENT_BUILDING_CASH_MACHINE
                                    : CONTENT_BUILDING_KIOSK,
                         rt});
    constexpr int STANDS = 8;  // own pixels straight over a column's lowest one: a wall's foot
    for (const Kind& kind : kinds)
        for (const StallPicture& s : stall_pictures(kind.m_Kind, kind.m_RideType)) {
            SCOPED_TRACE("ride type " + std::to_string(kind.m_RideType) + ", frame " + std::to_string(s.m_Frame));
            const ContentUse& use = s.m_Use.m_Use;
            const ContentPicture& own = s.m_Picture;
            ContentPicture p = own;
            content_stall_draw_for_sampling(use, &p);
            const auto opaque = [](const ContentPicture& q, int x, int y) {
                return x >= 0 && y >= 0 && x < q.m_Width && y < q.m_Height &&
                       q.m_Pixels[size_t(y) * size_t(q.m_Width) + size_t(x)] != 0;
            };
            // Zoom 0: under each wall's foot, nothing.
            int specks = 0;
            for (int x = 0; x < own.m_Width; ++x) {
                int foot = own.m_Height - 1;
                while (foot >= 0 && !opaque(own, x, foot))
                    --foot;
                bool stands = foot >= STANDS - 1;
                for (int k = 1; k < STANDS && stands; ++k)
                    stands = opaque(own, x, foot - k);
                if (!stands)
                    continue;
                const int px = x + own.m_XOffset - p.m_XOffset;
                for (int y = foot + own.m_YOffset - p.m_YOffset + 1; y < p.m_Height; ++y)
                    specks += opaque(p, px, y);
            }
            EXPECT_EQ(specks, 0) << "pixels under the walls' foot";
            // Zoomed out, sampled on the blitter's grid against the reduction of the picture as
            // drawn: a pixel of the reduction missing above one shown (a hole) only where the
            // building is open, no pixel of its own beside the sample.
            ContentZoomSource full;
            full.m_Picture = own;
            full.m_PhaseX = use.m_PhaseX;
            full.m_PhaseY = use.m_PhaseY;
            ContentZoomSource reduced = full;
            reduced.m_Full = &full;
            const auto floor_div = [](int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
            const auto own_beside = [&](int u, int v) {
                const int x = u + p.m_XOffset - own.m_XOffset, y = v + p.m_YOffset - own.m_YOffset;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (opaque(own, x + dx, y + dy))
                            return true;
                return false;
            };
            for (int level = 1; level <= std::min(use.m_PhaseBits, 3); ++level) {
                reduced = content_zoom_reduce(reduced);
                const int step = 1 << level;
                const int rx = floor_div(use.m_PhaseX, step), ry = floor_div(use.m_PhaseY, step);
                const int edge = use.m_PhaseX + p.m_XOffset, e = ((edge % step) + step) % step;
                const ContentPicture& q = reduced.m_Picture;
                int holes = 0, shown = 0;
                for (int j = 0; j < q.m_Height; ++j)
                    for (int i = 0; i < q.m_Width; ++i) {
                        if (!opaque(q, i, j))
                            continue;
                        const int u = (rx + q.m_XOffset + i) * step + e - edge;
                        const int v = (ry + q.m_YOffset + j) * step + step - 1 - (use.m_PhaseY + p.m_YOffset);
                        if (opaque(p, u, v)) {
                            ++shown;
                            continue;
                        }
                        for (int below = j + 1; below < q.m_Height && opaque(q, i, below); ++below)
                            if (opaque(p, u, v + (below - j) * step)) {
                                holes += own_beside(u, v);
                                break;
                            }
                    }
                EXPECT_EQ(holes, 0) << "zoom " << level << ": holes in the building";
                EXPECT_GT(shown, 0) << "zoom " << level;
            }
        }
}

// The build stops, naming the frame, on a frame a stall's painter reaches that the
// building cannot draw.
TEST(ContentBuildings, FramesTheBuildingCannotDrawAreRefused) {
    const std::map<uint32_t, ContentTrackUse>& toilets = content_track_object_frames(36);
    ASSERT_EQ(toilets.size(), 6u);
    std::string reason;
    EXPECT_TRUE(content_stall_frames_drawable(toilets, &reason)) << reason;
    struct Case {
        const char* m_What;
        std::function<void(std::map<uint32_t, ContentTrackUse>&)> m_Change;
        const char* m_Reason;
    } cases[] = {
        {"a third half", [](auto& f) { f[9] = f.at(0); }, "frame 9 is a third picture of heading"},
        {"a fifth heading",
         [](auto& f) {
             f[7] = f.at(0);
             f[7].m_First.m_Direction = 4;
         },
         "frame 7 faces direction 4"},
        {"an empty box", [](auto& f) { f.at(2).m_Use.m_BoxZ1 = f.at(2).m_Use.m_BoxZ0; }, "frame 2 has an empty box"},
        {"a heading missing", [](auto& f) { f.erase(2); }, "no frame shows heading 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        std::map<uint32_t, ContentTrackUse> frames = toilets;
        c.m_Change(frames);
        EXPECT_FALSE(content_stall_frames_drawable(frames, &reason));
        EXPECT_NE(reason.find(c.m_Reason), std::string::npos) << reason;
    }
}

// A bad stall row stops the generator with its file and line, and nothing is written.
TEST(ContentBuildings, BadStallRowsAreRefusedWithTheirLine) {
    struct Case {
        const char* m_Line;
        const char* m_Reason;
    } cases[] = {
        {"stall | SB1 | B | - | - | 0 | 0 | - | kiosk | 72 drink 1 2 | grey", "ride type 72 is no stall"},
        {"stall | SB1 | B | - | - | 0 | 0 | - | kiosk | 30 teapot 1 2 | grey", "unknown item"},
        {"stall | SB1 | B | - | - | 0 | 0 | - | kiosk | 30 drink 1 40 | grey", "not ride colours"},
        {"stall | SB1 | B | - | - | 0 | 0 | - | kiosk | 30 drink | grey", "its ride type, item"},
        {"stall | SB1 | B | - | - | 0 | 0 | - | tower | 30 drink 1 2 | grey", "unknown recipe"},
        {"stall | SB1 | B | - | - | 0 | 0 | GA | kiosk | 30 drink 1 2 | grey", "only a scenery item has a group"},
    };
    const std::string good =
        "group | GA | A | - | - | 0 | 0 | - | tab | TA1 | grey\n"
        "small | TA1 | A | - | full | 16 | 1 | GA | block | 4 | grey\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Line);
        TempDir dir, out;
        ASSERT_TRUE(dir.Write("catalogue.txt", good + c.m_Line + "\n"));
        std::vector<ContentObject> objects;
        std::string error;
        EXPECT_FALSE(content_build_objects(&objects, &error, dir.File("catalogue.txt")));
        EXPECT_NE(error.find("catalogue.txt:3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
        const std::string command = std::string("\"") + PW_MAKE_CONTENT + "\" \"" + out.File("g1.dat") + "\" \"" +
                                    out.Path() + "\" \"" + dir.File("catalogue.txt") + "\" \"" +
                                    out.File("objects.manifest") + "\" > /dev/null 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_TRUE(folder_files(out.Path()).empty());
    }
}

// The entrances recorded again and their pictures drawn again come out the same.
TEST(ContentDeterminism, BuildingsRepeat) {
    ContentRecorder gate_uses, park_uses;
    content_record_entrances(gate_uses, park_uses, CONTENT_OBJECT_IMAGE_BASE);
    const ContentEntranceRecording& first = content_entrance_recording();
    ASSERT_EQ(gate_uses.Uses().size(), first.m_Gates.Uses().size());
    ASSERT_EQ(park_uses.Uses().size(), first.m_Park.Uses().size());
    for (const auto& [index, use] : gate_uses.Uses()) {
        const ContentUse& u = first.m_Gates.Uses().at(index);
        EXPECT_TRUE(u.m_BoxX0 == use.m_BoxX0 && u.m_BoxY1 == use.m_BoxY1 && u.m_BoxZ1 == use.m_BoxZ1 &&
                    u.m_Uses == use.m_Uses)
            << index;
    }
    Gates again;
    ContentPassContext context{again.m_Writer, again.m_Named, again.m_Lines, again.m_Error};
    ASSERT_TRUE(content_buildings_pass(context)) << again.m_Error;
    ASSERT_TRUE(gates().m_Ok);
    for (uint32_t id = CONTENT_GATE_FIRST; id <= CONTENT_GATE_LAST; ++id)
        EXPECT_EQ(signature(again.m_Writer, id), signature(gates().m_Writer, id)) << id;
}

// The stalls and facilities drawn again in this process are the bytes the build wrote.
TEST(ContentDeterminism, StallsTwiceGiveTheBuildsBytes) {
    std::vector<ContentRosterRow> rows;
    for (const ContentRosterRow& r : content_roster_rows())
        if (r.m_Kind == CONTENT_ROSTER_BUILDING)
            rows.push_back(r);
    ASSERT_EQ(rows.size(), std::size(STALL_TYPES));
    std::vector<ContentObject> objects;
    std::string error;
    ASSERT_TRUE(content_build_roster_objects(rows, "ride_roster.txt", &objects, &error)) << error;
    ASSERT_EQ(objects.size(), rows.size());
    for (const ContentObject& o : objects) {
        const std::string file = object_file_name(o.m_Writer.FinalHeader());
        SCOPED_TRACE(file);
        EXPECT_TRUE(o.m_Writer.FileBytes() == built_object_file(file));
    }
}
