#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/map/plugin.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentFlatRides.h"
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
    ASSERT_GE(modelled_types().size(), 4u);
    for (const auto& [rt, frames] : rec.m_Frames) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        ASSERT_EQ(flat_objects().count(rt), 1u);
        const ContentObject& o = flat_objects().at(rt);
        if (content_flat_model_has(rt)) {
            EXPECT_EQ(frames.size(), content_flat_model_frames(rt));
        }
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
            // The ship's pictures past nine steps either way are never shown (and fold flat).
            if (rt == 26 && meaning.m_Step > 18)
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
