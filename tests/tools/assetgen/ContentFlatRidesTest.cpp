#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/map/plugin.h"
#include "tests/tools/assetgen/OpaqueRegions.h"
#include "tools/assetgen/ContentFlatModelParts.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentZoom.h"
#include "tools/object_file/ObjectFileWriter.h"

namespace {

constexpr uint32_t PREVIEWS = 3;

// Every flat ride type's object as the build draws it.
const std::map<int, ContentObject>& flat_objects() {
    static const std::map<int, ContentObject>* s_Objects = [] {
        auto* objects = new std::map<int, ContentObject>;
        for (const auto& [rt, frames] : content_flat_ride_recording().m_Frames) {
            ContentObject o{ObjectFileWriter(OBJECT_TYPE_RIDE, "FLATTEST", "Flat"), ContentRecorder{}, {}, {}};
            std::string error;
            if (content_build_flat_ride_object(rt, o.m_Writer, &o, &error))
                objects->emplace(rt, std::move(o));
            else
                ADD_FAILURE() << "ride type " << rt << ": " << error;
        }
        return objects;
    }();
    return *s_Objects;
}

// The frames of a ride type's structure in sight (not its riders').
std::vector<uint32_t> structure_frames(int rt) {
    std::vector<uint32_t> frames;
    for (const auto& [frame, f] : content_flat_ride_recording().m_Frames.at(rt)) {
        ContentFlatFrame meaning;
        if (!content_flat_model_frame(rt, frame, &meaning))
            ADD_FAILURE() << "ride type " << rt << ": frame " << frame << " has no meaning";
        else if (!meaning.m_Riders && meaning.m_Shown)
            frames.push_back(frame);
    }
    return frames;
}

std::vector<int> modelled_types() {
    std::vector<int> types;
    for (const auto& [rt, frames] : content_flat_ride_recording().m_Frames)
        if (content_flat_model_has(rt))
            types.push_back(rt);
    return types;
}

// Every frame a painter reaches is drawn and lies within the room its ride takes; the
// models' layouts are wholly reached.
TEST(ContentFlatRides, EveryReachedFrameIsDrawnWithinItsRidesRoom) {
    const ContentFlatRideRecording& rec = content_flat_ride_recording();
    ASSERT_TRUE(rec.m_Conflicts.empty()) << rec.m_Conflicts.front();
    ASSERT_GE(rec.m_Frames.size(), 14u);
    for (const auto& [rt, frames] : rec.m_Frames) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        ASSERT_EQ(flat_objects().count(rt), 1u);
        const ContentObject& o = flat_objects().at(rt);
        // Every flat ride is drawn as itself, each frame its layout holds reached.
        ASSERT_TRUE(content_flat_model_has(rt));
        size_t held = 0;
        for (uint32_t frame = 0; frame < content_flat_model_frames(rt); ++frame) {
            ContentFlatFrame meaning;
            held += content_flat_model_frame(rt, frame, &meaning) ? 1 : 0;
        }
        EXPECT_EQ(frames.size(), held);
        for (const auto& [frame, f] : frames) {
            const ContentPicture& p = o.m_Pictures[PREVIEWS + frame];
            ASSERT_GT(p.m_Width, 0) << "frame " << frame;
            ContentFlatExtent extent;
            if (!content_flat_model_extent(rt, frame, &extent))
                continue;
            int left = 0, top = 0, width = 0, height = 0;
            content_flat_model_canvas(extent, &left, &top, &width, &height);
            EXPECT_GE(p.m_XOffset, left) << "frame " << frame;
            EXPECT_GE(p.m_YOffset, top) << "frame " << frame;
            EXPECT_LE(p.m_XOffset + p.m_Width, left + width) << "frame " << frame;
            EXPECT_LE(p.m_YOffset + p.m_Height, top + height) << "frame " << frame;
        }
    }
}

// A ride drawn as itself shares no picture with any other flat ride.
TEST(ContentFlatRides, NoTwoTypesShareAPicture) {
    std::map<std::vector<uint8_t>, int> owner;
    for (const auto& [rt, o] : flat_objects())
        for (size_t i = PREVIEWS; i < o.m_Pictures.size(); ++i)
            if (o.m_Pictures[i].m_Width > 0)
                owner.emplace(o.m_Pictures[i].m_Pixels, rt);
    for (const int rt : modelled_types()) {
        const ContentObject& o = flat_objects().at(rt);
        for (size_t i = PREVIEWS; i < o.m_Pictures.size(); ++i) {
            if (o.m_Pictures[i].m_Width == 0)
                continue;  // a hole of the layout, which no painter reaches
            const auto it = owner.find(o.m_Pictures[i].m_Pixels);
            ASSERT_NE(it, owner.end());
            EXPECT_EQ(it->second, rt) << "ride type " << rt << " frame " << i - PREVIEWS << " is also ride type "
                                      << it->second << "'s";
        }
    }
}

// Along the cycle the structure and the riders move: no two places of one view (within the
// places the ride reaches in play) look alike.
TEST(ContentFlatRides, FramesDifferAlongTheCycle) {
    for (const int rt : modelled_types()) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        const ContentObject& o = flat_objects().at(rt);
        std::map<std::pair<bool, int>, std::set<std::tuple<int, int, std::vector<uint8_t>>>> seen;  // riders, view
        std::map<std::pair<bool, int>, int> count;
        for (const auto& [frame, f] : content_flat_ride_recording().m_Frames.at(rt)) {
            ContentFlatFrame meaning;
            ASSERT_TRUE(content_flat_model_frame(rt, frame, &meaning));
            // Pictures play never shows (a ship past nine steps, rings past their turn) may repeat.
            if (!meaning.m_Shown)
                continue;
            // A ship's row: one pair's picture per step and pair.
            const std::pair<bool, int> key{meaning.m_Riders, meaning.m_View * 8 + meaning.m_Pair};
            const ContentPicture& p = o.m_Pictures[PREVIEWS + frame];
            seen[key].insert({p.m_XOffset, p.m_YOffset, p.m_Pixels});
            ++count[key];
        }
        for (const auto& [key, pictures] : seen)
            EXPECT_EQ(pictures.size(), size_t(count[key]))
                << (key.first ? "riders" : "structure") << " of view and pair " << key.second;
    }
}

// A picture's box on screen from the sprite point, moved by the painters' shift.
struct Bounds {
    int m_X0 = 1 << 20, m_Y0 = 1 << 20, m_X1 = -(1 << 20), m_Y1 = -(1 << 20);
    void Add(const ContentPicture& p, int dx = 0, int dy = 0) {
        m_X0 = std::min(m_X0, p.m_XOffset + dx);
        m_Y0 = std::min(m_Y0, p.m_YOffset + dy);
        m_X1 = std::max(m_X1, p.m_XOffset + dx + p.m_Width);
        m_Y1 = std::max(m_Y1, p.m_YOffset + dy + p.m_Height);
    }
};

// Through each model's cycle the riders the painters add sit on the structure they add with
// them (a rider of the wrong place, or at the wrong spot of its car, falls outside it).
TEST(ContentFlatRides, RidersSitOnTheirStructureThroughTheCycle) {
    for (const int rt : modelled_types()) {
        const ContentObject& o = flat_objects().at(rt);
        for (int view = 0; view < 4; ++view)
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE("ride type " + std::to_string(rt) + " view " + std::to_string(view) + " sample " +
                             std::to_string(k));
                std::vector<ContentFlatPose> pose;
                ASSERT_TRUE(content_flat_model_pose_frames(rt, k, 6, view, &pose));
                ASSERT_FALSE(pose.empty());
                Bounds structure;
                std::vector<std::pair<uint32_t, Bounds>> riders;
                for (const ContentFlatPose& p : pose) {
                    ContentFlatFrame meaning;
                    ASSERT_TRUE(content_flat_model_frame(rt, p.m_Frame, &meaning)) << p.m_Frame;
                    const ContentPicture& q = o.m_Pictures[PREVIEWS + p.m_Frame];
                    ASSERT_GT(q.m_Width, 0) << "frame " << p.m_Frame;
                    Bounds b;
                    b.Add(q, p.m_DX, p.m_DY);
                    if (meaning.m_Riders)
                        riders.push_back({p.m_Frame, b});
                    else
                        structure.Add(q, p.m_DX, p.m_DY);
                }
                for (const auto& [frame, b] : riders) {
                    EXPECT_GE(b.m_X0, structure.m_X0 - 2) << "riders' frame " << frame;
                    EXPECT_LE(b.m_X1, structure.m_X1 + 2) << "riders' frame " << frame;
                    EXPECT_GE(b.m_Y0, structure.m_Y0 - 8) << "riders' frame " << frame;
                    EXPECT_LE(b.m_Y1, structure.m_Y1 + 2) << "riders' frame " << frame;
                }
            }
    }
}

// The frames that stand for the far places of a motion show the ride there: the looping
// ship's gondola over the top at swing 36, the flip arm's arm up at half its turn, the
// tilting wheel up on end, each picture reaching well above its rest picture's top.
TEST(ContentFlatRides, FarPlacesOfTheMotionRiseAboveTheRestPicture) {
    struct Case {
        int m_RideType;
        uint32_t m_Rest, m_Far;
        int m_Rise;  // pixels at least
    };
    const Case cases[] = {
        {27, 0, 32 + 2 * 35, 25},
        {40, 380, 380 + 24, 20},
        {81, 0, 4 * 46, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ride type " + std::to_string(c.m_RideType));
        ASSERT_EQ(flat_objects().count(c.m_RideType), 1u);
        const ContentObject& o = flat_objects().at(c.m_RideType);
        const ContentPicture& rest = o.m_Pictures[PREVIEWS + c.m_Rest];
        const ContentPicture& far = o.m_Pictures[PREVIEWS + c.m_Far];
        ASSERT_GT(rest.m_Width, 0);
        ASSERT_GT(far.m_Width, 0);
        EXPECT_GE(rest.m_YOffset - far.m_YOffset, c.m_Rise);
    }
}

// The motion simulator's painter shows frames 1 to 3 while the riders board and leave (by
// the restraint position) and frame 0 through the film: in each direction the capsule stands
// as in frame 0 in all four, its roof's top rows the same pixels at the same place, and only
// its door moves. A capsule pitched or rolled there rocked at each load and stood tilted in its
// station.
TEST(ContentFlatRides, TheSimulatorsCapsuleStandsLevelWhileItsDoorOpens) {
    ASSERT_EQ(flat_objects().count(38), 1u);
    const ContentObject& o = flat_objects().at(38);
    const auto at = [](const ContentPicture& p, int sx, int sy) -> uint8_t {
        const int x = sx - p.m_XOffset, y = sy - p.m_YOffset;
        return x < 0 || y < 0 || x >= p.m_Width || y >= p.m_Height ? 0 : p.m_Pixels[size_t(y * p.m_Width + x)];
    };
    constexpr int ROOF_ROWS = 6;
    for (uint32_t view = 0; view < 4; ++view) {
        const ContentPicture& shut = o.m_Pictures[PREVIEWS + view];
        ASSERT_GT(shut.m_Width, 0) << "view " << view;
        for (uint32_t step = 1; step < 4; ++step) {
            SCOPED_TRACE("view " + std::to_string(view) + " step " + std::to_string(step));
            const ContentPicture& open = o.m_Pictures[PREVIEWS + view + 4 * step];
            ASSERT_GT(open.m_Width, 0);
            EXPECT_EQ(open.m_YOffset, shut.m_YOffset);
            int differing = 0;
            const int x0 = std::min(shut.m_XOffset, open.m_XOffset);
            const int x1 = std::max(shut.m_XOffset + shut.m_Width, open.m_XOffset + open.m_Width);
            for (int sy = shut.m_YOffset; sy < shut.m_YOffset + ROOF_ROWS; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    differing += at(shut, sx, sy) != at(open, sx, sy);
            EXPECT_EQ(differing, 0) << "roof pixels";
        }
    }
}

TEST(ContentFlatRides, TwoRunsGiveTheSameBytes) {
    for (const int rt : modelled_types()) {
        ContentObject again{ObjectFileWriter(OBJECT_TYPE_RIDE, "FLATTEST", "Flat"), ContentRecorder{}, {}, {}};
        std::string error;
        ASSERT_TRUE(content_build_flat_ride_object(rt, again.m_Writer, &again, &error)) << error;
        const ContentObject& first = flat_objects().at(rt);
        ASSERT_EQ(again.m_Pictures.size(), first.m_Pictures.size());
        for (size_t i = 0; i < first.m_Pictures.size(); ++i) {
            EXPECT_EQ(again.m_Pictures[i].m_Pixels, first.m_Pictures[i].m_Pixels) << rt << " " << i;
            EXPECT_EQ(again.m_Pictures[i].m_XOffset, first.m_Pictures[i].m_XOffset) << rt << " " << i;
        }
    }
}

// The build stops naming the frame when the painters and a model's layout disagree.
TEST(ContentFlatRides, APainterAndItsModelDisagreeingStopsTheBuild) {
    const ContentFlatRideRecording& rec = content_flat_ride_recording();
    ASSERT_EQ(rec.m_Frames.count(33), 1u);
    struct Case {
        const char* m_What;
        void (*m_Break)(std::map<uint32_t, ContentFlatRideFrame>&);
        const char* m_Error;
    };
    const Case cases[] = {
        {"a laid-out frame nothing reaches", [](auto& f) { f.erase(5); }, "frame 5 is drawn but no painter reaches it"},
        {"a reached frame past the layout", [](auto& f) { f[500] = f.begin()->second; },
         "frame 500 is reached but the model draws no structure there"},
        {"riders where the structure was seen", [](auto& f) { f[3].m_Riders = true; },
         "frame 3 is reached but the model draws no riders there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        ContentFlatRideRecording broken = rec;
        c.m_Break(broken.m_Frames[33]);
        ContentObject o{ObjectFileWriter(OBJECT_TYPE_RIDE, "FLATTEST", "Flat"), ContentRecorder{}, {}, {}};
        std::string error;
        EXPECT_FALSE(content_build_flat_ride_object_from(broken, 33, o.m_Writer, &o, &error));
        EXPECT_EQ(error, c.m_Error);
    }
}

}  // namespace

// ---- Riders and the zoomed-out pictures ----

namespace {

int skin_pixels(const ContentPicture& p) {
    const int first = 10 + 12 * CONTENT_RAMP_SKIN;
    return int(
        std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [&](uint8_t v) { return v >= first && v < first + 12; }));
}

// The looping ship's painter lays no riders' picture over it: every swing picture, in both
// directions and over the top, shows its riders in the gondola itself.
TEST(ContentFlatRides, TheLoopingShipShowsItsRidersInEverySwingPicture) {
    ASSERT_EQ(flat_objects().count(27), 1u);
    const ContentObject& o = flat_objects().at(27);
    int frames = 0;
    for (const auto& [frame, f] : content_flat_ride_recording().m_Frames.at(27)) {
        const ContentPicture& p = o.m_Pictures[PREVIEWS + frame];
        ASSERT_GT(p.m_Width, 0) << frame;
        EXPECT_GE(skin_pixels(p), 12) << "frame " << frame;
        ++frames;
    }
    EXPECT_EQ(frames, 2 + 2 * 71);
}

// The palette entries of ramp `ramp` (12 shades from entry 10 on).
bool in_ramp(uint8_t v, int ramp) { return v >= 10 + 12 * ramp && v < 22 + 12 * ramp; }

// The merry-go-round's horses read as horses at zoom 0: in each picture of its structure the
// horses in sight (the only white-grey and brown there) stand at least as many rows high as a
// seated rider, and reach as far.
TEST(ContentFlatRides, TheCarouselsHorsesAreAsBigAsTheirRiders) {
    ASSERT_EQ(flat_objects().count(33), 1u);
    const ContentObject& o = flat_objects().at(33);
    constexpr int HORSE_ROWS = 12, HORSE_COLUMNS = 8, SPECK = 8;
    for (uint32_t frame = 0; frame < 32; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const ContentPicture& p = o.m_Pictures[PREVIEWS + frame];
        std::vector<int> rows, columns;
        for (const PixelRegion& r : pixel_regions(p, [](uint8_t v) { return in_ramp(v, 0) || in_ramp(v, 1); }))
            if (r.m_Pixels >= SPECK) {
                rows.push_back(r.m_Y1 - r.m_Y0);
                columns.push_back(r.m_X1 - r.m_X0);
            }
        ASSERT_GE(rows.size(), 6u) << "horses in sight";
        std::ranges::sort(rows);
        std::ranges::sort(columns);
        EXPECT_GE(rows[rows.size() / 2], HORSE_ROWS) << "a horse's median height";
        EXPECT_GE(columns[columns.size() / 2], HORSE_COLUMNS) << "a horse's median width";
    }
}

// The tilting wheel's gondola holds together under its canopy: drawn alone, turned every
// sixteenth of a turn, every row from the canopy down to the floor (but a corner's point)
// shows the car's own colours (its body and canopy, the player's first two colours) in two
// pixels or more, so no row of background or of thin bare posts parts the canopy from the body.
TEST(ContentFlatRides, TheTiltingWheelsGondolaJoinsItsCanopyToItsBody) {
    const auto car_colour = [](uint8_t v) { return (v >= 243 && v <= 254) || (v >= 202 && v <= 213); };
    for (int turn = 0; turn < 16; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ContentCanvas canvas(-24, -40, 48, 56, {0, 0, 0});
        flat_parts::content_flat_tilt_gondola(canvas, ContentFrame{}.Yawed(22.5f * float(turn)));
        ContentPicture p;
        canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
        ASSERT_GT(p.m_Height, 14);
        std::vector<int> car(size_t(p.m_Height), 0);
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x)
                car[size_t(y)] += car_colour(p.m_Pixels[size_t(y * p.m_Width + x)]);
        // The canopy's and the floor's corners may come to a point.
        int first = 0, last = p.m_Height - 1;
        while (first < last && car[size_t(first)] < 2)
            ++first;
        while (last > first && car[size_t(last)] < 2)
            --last;
        EXPECT_LE(first, 1);
        EXPECT_GE(last, p.m_Height - 2);
        for (int y = first; y <= last; ++y)
            EXPECT_GE(car[size_t(y)], 2) << "row " << y << " of " << p.m_Height;
    }
}

// The painters lay a riders' picture over the structure's, so nothing of a rider may lie
// where the roof over the seat is drawn: the big wheel's riders stay under their gondola's
// roof at every place and in every direction, and the merry-go-round's under its canopy at
// every place of the near half (at its ends a rider's torso stood over the canopy's far side).
TEST(ContentFlatRides, RidersShowNothingWhereTheRoofOverThemIs) {
    struct Case {
        int m_RideType;
        int m_Frames;  // riders' frames with a roof
    };
    for (const Case& c : {Case{37, 4 * 128}, Case{33, 80 - 13 + 1}}) {
        SCOPED_TRACE("ride type " + std::to_string(c.m_RideType));
        ASSERT_EQ(flat_objects().count(c.m_RideType), 1u);
        const ContentObject& o = flat_objects().at(c.m_RideType);
        int covered = 0;
        for (const auto& [frame, f] : content_flat_ride_recording().m_Frames.at(c.m_RideType)) {
            const ContentUse& u = f.m_Use.m_Use;
            ContentFlatExtent extent;
            ASSERT_TRUE(content_flat_model_extent(c.m_RideType, frame, &extent));
            int left = 0, top = 0, width = 0, height = 0;
            content_flat_model_canvas(extent, &left, &top, &width, &height);
            ContentCanvas canvas(left, top, width, height, {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f}, u.m_ScreenDX,
                                 u.m_ScreenDY);
            if (!content_flat_model_draw_cover(c.m_RideType, frame, u, canvas))
                continue;
            ContentPicture roof;
            canvas.Crop(u.m_AnchorY - u.m_AnchorX + u.m_ScreenDX, &roof.m_XOffset, &roof.m_YOffset, &roof.m_Width,
                        &roof.m_Height, &roof.m_Pixels);
            ASSERT_GT(roof.m_Width, 0) << frame;
            const ContentPicture& riders = o.m_Pictures[PREVIEWS + frame];
            ASSERT_GT(riders.m_Width, 0) << frame;
            int overlap = 0;
            for (int y = 0; y < riders.m_Height; ++y)
                for (int x = 0; x < riders.m_Width; ++x) {
                    if (riders.m_Pixels[size_t(y * riders.m_Width + x)] == 0)
                        continue;
                    const int rx = x + riders.m_XOffset - roof.m_XOffset, ry = y + riders.m_YOffset - roof.m_YOffset;
                    overlap += rx >= 0 && ry >= 0 && rx < roof.m_Width && ry < roof.m_Height &&
                               roof.m_Pixels[size_t(ry * roof.m_Width + rx)] != 0;
                }
            EXPECT_EQ(overlap, 0) << "riders' frame " << frame;
            ++covered;
        }
        EXPECT_EQ(covered, c.m_Frames);
    }
}

// What a picture shows subsampled every `step` pixels, as the zoomed-out blitter draws a
// picture it has no reduction of: the bottom row of each step x step cell of the screen and
// the column the picture's left edge puts there.
ContentPicture sampled(const ContentPicture& p, int step) {
    if (step == 1)
        return p;
    ContentPicture out;
    out.m_Width = (p.m_Width + step - 1) / step;
    out.m_Height = (p.m_Height + step - 1) / step;
    out.m_Pixels.assign(size_t(out.m_Width) * size_t(out.m_Height), 0);
    for (int j = 0; j < out.m_Height; ++j)
        for (int i = 0; i < out.m_Width; ++i) {
            const int x = i * step, y = std::min(p.m_Height - 1, j * step + step - 1);
            out.m_Pixels[size_t(j * out.m_Width + i)] = p.m_Pixels[size_t(y * p.m_Width + x)];
        }
    return out;
}

// No structure picture holds the third remap colour's ramp (46-57): the flat rides' painters
// give their pictures two colours, so the park drew those parts (the merry-go-round's and the
// twister's platforms, the big wheel's gondolas, the swinging ship's benches, a looping ship
// rider's shirt) in the ramp's raw orange whatever the ride's colours, while the ride window's
// picture of the car, which is given the ride's third colour, drew them in that.
TEST(ContentFlatRides, StructuresHoldNoThirdRemapColour) {
    for (const int rt : modelled_types()) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        const ContentObject& o = flat_objects().at(rt);
        int pictures = 0, third = 0;
        for (const uint32_t frame : structure_frames(rt)) {
            const ContentPicture& p = o.m_Pictures[PREVIEWS + frame];
            ++pictures;
            third +=
                int(std::count_if(p.m_Pixels.begin(), p.m_Pixels.end(), [](uint8_t v) { return v >= 46 && v <= 57; }));
        }
        EXPECT_GT(pictures, 0);
        EXPECT_EQ(third, 0) << third << " pixels of the third colour over " << pictures << " pictures";
    }
}

// Zoomed out, each ride's structure is drawn from a reduction of its own that holds together
// as the full size does (in as many pieces at most):
// the big wheel stays a wheel and the carousel's canopy a canopy instead of a scatter of the
// full picture's pixels; remap colours stay remap colours.
TEST(ContentFlatRides, ZoomedOutStructuresAreDrawnWholeFromReductionsOfTheirOwn) {
    for (const int rt : modelled_types()) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        ContentObject o = flat_objects().at(rt);
        EXPECT_GT(content_add_ride_object_zoom_images(o, false), 0u);
        for (const uint32_t frame : structure_frames(rt)) {
            const ContentPicture& full = o.m_Pictures[PREVIEWS + frame];
            // Parts apart at full size (a house's shutters) may stay apart, but no more.
            const int pieces = opaque_regions(full);
            const bool remapped =
                std::any_of(full.m_Pixels.begin(), full.m_Pixels.end(), [](uint8_t v) { return v >= 243 && v < 255; });
            for (int zoom = 1; zoom <= 3; ++zoom) {
                ContentPicture p;
                int step = 0;
                ASSERT_TRUE(content_object_zoomed_picture(o.m_Writer, PREVIEWS + frame, zoom, &p, &step)) << frame;
                EXPECT_EQ(step, 1) << "frame " << frame << " zoom " << zoom;
                EXPECT_LE(opaque_regions(sampled(p, step)), pieces) << "frame " << frame << " zoom " << zoom;
                if (remapped) {
                    EXPECT_TRUE(std::any_of(p.m_Pixels.begin(), p.m_Pixels.end(),
                                            [](uint8_t v) { return v >= 243 && v < 255; }))
                        << "frame " << frame << " zoom " << zoom;
                }
            }
        }
    }
}

}  // namespace
