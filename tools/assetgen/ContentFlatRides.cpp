/*
 * Runs the game's track painters over one track element of a small scene, listens to the sprites
 * they add, and turns what it hears into pictures. An observer sorts the added images into two
 * groups: those in the ride object's range, kept by ride type, and those of the walk-through show,
 * which have fixed ids in the sprite data file. The pass draws the show's group into that file,
 * and the object builder draws the other into one ride object per call, with a preview in front.
 * Both read a recording that is made by overwriting the global game state, and both stop before
 * drawing if it holds a conflict.
 */
#include "tools/assetgen/ContentFlatRides.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_track.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/sprite_data/SpriteDataWriter.h"

namespace {

// Written into every entry of the ride's vehicle colours before recording. Both must differ from
// RIDER_COLOUR, because on_add tells riders from structure by colour.
constexpr uint8_t CAR_MAIN = 11, CAR_TRIM = 12;
// Riders wear a colour nothing else of the ride takes, so their pictures are told apart.
constexpr uint8_t RIDER_COLOUR = 29;
constexpr uint8_t SHOW_SHIRT = 21;
constexpr uint32_t OBJECT_IMAGE = CONTENT_SCENE_OBJECT_IMAGE;
constexpr uint32_t OBJECT_FRAMES = CONTENT_SCENE_OBJECT_FRAMES;
// The walk-through show's pictures: 46 a direction.
constexpr uint32_t SHOW_FIRST = 20607;
// The range's end is exclusive: 184 pictures from 20607 make 20790 the last id on_add takes for
// the show.
constexpr uint32_t SHOW_COUNT = 4 * 46;
constexpr int SHOW_FRAMES = 48;
// Fixed places in the sprite pool; the car and the guest are written straight into them without
// being allocated.
constexpr uint16_t CAR_SLOT = 0, GUEST_SLOT = 1;
// Images 0 to 2 of an object come before its frames, so frame 5 is image 8 wherever a picture is
// looked up.
constexpr uint32_t PREVIEWS = 3;
constexpr int PREVIEW_SIZE = 112;
constexpr int PREVIEW_BORDER = 8;  // left round an enlarged preview
constexpr float PREVIEW_SCALE_MAX = 3.0f;
constexpr float PI = 3.14159265f;

// What the loops driving the painters share with on_add, which gets it through the observer's user
// pointer. The loops set the piece's key before painting it, and on_add stamps that key on each
// object frame it meets for the first time.
struct Recorder {
    ContentFlatRideRecording* m_Out = nullptr;
    std::map<int, ContentRecorder> m_Objects;
    ContentRecorder m_Show;
    ContentPieceKey m_Key;
    int m_ShowDirection = 0;
    int m_ShowFrame = 0;
    uint32_t m_Frames = 0;  // object frames and show pictures the current paint added

    // Makes a type's recorder on first use and gives it its image range at once, so none is ever
    // used without one. References stay good as more types are added, since a std::map does not
    // move its elements.
    ContentRecorder& Object(int ride_type) {
        auto it = m_Objects.find(ride_type);
        if (it == m_Objects.end()) {
            it = m_Objects.emplace(ride_type, ContentRecorder()).first;
            it->second.SetRange(OBJECT_IMAGE, OBJECT_FRAMES);
        }
        return it->second;
    }
};

// Hears of each sprite a painter adds, drops images outside both ranges, and passes the others to
// the matching recorder. It then copies that recorder's current use of the image into the
// recording, so the stored use follows later adds while the first key is kept.
void on_add(void* user, const PaintObservedAdd& a) {
    auto* r = static_cast<Recorder*>(user);
    // An image id carries colours and flags in its upper bits; only the masked part names the
    // picture.
    const uint32_t index = a.m_Image & CONTENT_SCENE_INDEX_MASK;
    ContentRecorder* target = nullptr;
    if (index >= OBJECT_IMAGE && index < OBJECT_IMAGE + OBJECT_FRAMES)
        target = &r->Object(r->m_Key.m_RideType);
    else if (index >= SHOW_FIRST && index < SHOW_FIRST + SHOW_COUNT)
        target = &r->m_Show;
    if (target == nullptr)
        return;
    // Counts adds, not distinct pictures, so a repeated image counts again. The caller only asks
    // whether the total is above zero.
    ++r->m_Frames;
    target->Add(a.m_Image, a.m_Z, a.m_OffX, a.m_OffY, a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX, a.m_BoxY, a.m_BoxZ,
                a.m_Rotation);
    const auto& uses = target->Uses();
    if (target == &r->m_Show) {
        ContentShowPicture& s = r->m_Out->m_Show[index];
        // A use count of zero means operator[] has just made the entry, so only the first add sets
        // these two fields.
        if (s.m_Use.m_Uses == 0) {
            s.m_Direction = r->m_ShowDirection;
            s.m_Frame = r->m_ShowFrame;
        }
        // The show's recorder is never given a range, so its uses are keyed by the whole image
        // index; an object's are keyed by the offset from OBJECT_IMAGE.
        s.m_Use = uses.at(index);
        return;
    }
    const uint32_t frame = index - OBJECT_IMAGE;
    ContentFlatRideFrame& f = r->m_Out->m_Frames[r->m_Key.m_RideType][frame];
    if (f.m_Use.m_Use.m_Uses == 0) {
        f.m_Use.m_First = r->m_Key;
        // Bits 19 to 23 hold a colour, which counts here only when bit 29 is set too. This is
        // settled at the frame's first add, and later adds do not change it.
        f.m_Riders = ((a.m_Image >> 19) & 31) == RIDER_COLOUR && (a.m_Image & 0x20000000u) != 0;
    }
    f.m_Use.m_Use = uses.at(frame);
    f.m_Use.m_RideTypes[size_t(r->m_Key.m_RideType)] = true;
}

// Attached images are ignored, so only those reported to on_add reach the recording.
void on_attach(void*, uint32_t, int16_t, int16_t) {}

Ride& the_ride() { return g_GameState.m_Park.m_Rides[CONTENT_SCENE_RIDE]; }
Vehicle& the_car() { return *vehicle_of(&g_GameState.m_Sprites[CAR_SLOT]); }

// One run of the element through the track dispatch at `rotation`, as the tile painter
// makes it, the land painted first.
void paint_element(Recorder& r, TileElement* e, int rotation) {
    // There is no pixel buffer, as only the adds matter. The target spans -30000 to 30000 on both
    // axes so that the small scene lies well within it.
    DrawingTarget target{nullptr, -30000, -30000, 60000, 60000, 0, 0};
    content_scene_paint_begin(&target, e, rotation, true);
    const int32_t height = tile_element_get_base(e) * 8;
    for (auto& [rt, rec] : r.m_Objects)
        rec.SetHeight(height);
    // Object() may create this type's recorder only now, after the loop above has passed, so its
    // height is set separately before the painter runs.
    r.Object(r.m_Key.m_RideType).SetHeight(height);
    r.m_Show.SetHeight(height);
    r.m_Frames = 0;
    // The painter takes the direction as seen on screen: an element facing 3 at rotation 2 is
    // painted as (3 + 2) & 3 = 1.
    paint_track_element(e, (track_element_get_direction(e) + rotation) & 3, height);
    // The target is a local, so the session must not keep a pointer to it after this function
    // returns.
    g_PaintSession.m_Target = nullptr;
    ++r.m_Out->m_Paints;
}

// Puts the car back to rest with 32 riders, every seat naming the one guest. Each swept value
// starts from here, so nothing set for one paint carries over to the next.
void reset_car() {
    Vehicle& v = the_car();
    std::memset(&v, 0, sizeof v);
    v.m_Kind = SPRITE_KIND_VEHICLE;
    // Zero is a real slot, the car's own, so links left zeroed would tie the car to itself.
    v.m_PrevOnRide = v.m_NextOnRide = v.m_NextCar = SPRITE_INDEX_NONE;
    v.m_RiderCount = 32;
    for (uint16_t& k : v.m_Riders)
        k = GUEST_SLOT;
    for (uint8_t& c : v.m_RiderColours)
        c = RIDER_COLOUR;
}

// Every state of the car (and the show) a painter reads, one field swept at a time from
// the rest state with every seat taken.
void sweep(Recorder& r, TileElement* e) {
    Vehicle& v = the_car();
    // Paints once for each value from `from` to `to` inclusive, always at rotation 0; the caller
    // has already painted the rest state at the other rotations.
    const auto run = [&](auto&& set, int from, int to, int step = 1) {
        // The counter is an int because a uint8_t could never pass 255 and the loop would not end.
        for (int k = from; k <= to; k += step) {
            reset_car();
            set(v, k);
            paint_element(r, e, 0);
        }
    };
    // The pitch at each quarter of the car's direction (some painters turn a frame by both).
    for (int quarter = 0; quarter < 4; ++quarter)
        run(
            [quarter](Vehicle& c, int k) {
                c.m_Pitch = uint8_t(k);
                // A full turn is 32 steps, so the quarters are 0, 8, 16 and 24. With 256 pitches
                // each, this sweep makes 1024 paints per tile.
                c.m_Header14[16] = uint8_t(8 * quarter);
            },
            0, 255);
    run([](Vehicle& c, int k) { c.m_Header14[16] = uint8_t(k); }, 0, 31);
    run([](Vehicle& c, int k) { c.m_Bank = uint8_t(k); }, 0, 31);
    run([](Vehicle& c, int k) { c.m_AnimationFrame = uint8_t(k); }, 0, 63);
    // Steps of 16 give sixteen paints, from 0 to 240.
    run([](Vehicle& c, int k) { c.m_RestraintPosition = uint8_t(k); }, 0, 255, 16);
    run([](Vehicle& c, int k) { c.m_RiderCount = uint8_t(k); }, 0, 32);
    run([](Vehicle& c, int k) { c.m_SwingAngle = int16_t(k); }, 0, 15);
    // The last sweep left a swing angle behind; the show is painted with the car at rest.
    reset_car();
    Ride& ride = the_ride();
    ride.m_SlideInUse = 1;
    for (int f = 0; f < SHOW_FRAMES; ++f) {
        ride.m_SlideProgress = uint8_t(f);
        r.m_ShowFrame = f;
        paint_element(r, e, 0);
    }
    ride.m_SlideInUse = 0;
    ride.m_SlideProgress = 0;
}

}  // namespace

// Paints every piece, direction and tile of each flat ride type while on_add fills the result. The
// scene, the car and the guest must be ready before the observer is set, and the observer must be
// gone before the state is cleared. Whatever park was loaded before is lost.
ContentFlatRideRecording content_record_flat_rides() {
    ContentFlatRideRecording out;
    Recorder rec;
    rec.m_Out = &out;
    Ride& ride = content_scene_begin(4);  // a 9 x 9 block of land
    RideObjectLookupGuard objects(content_scene_object);
    for (auto& colours : ride.m_VehicleColours) {
        colours[0] = CAR_MAIN;
        colours[1] = CAR_TRIM;
    }
    // A train built, every train its one car; a guest to ride in every seat and be shown.
    ride.m_Lifecycle = RIDE_LIFECYCLE_TRAINS_BUILT;
    // Every train names the same car, so a painter that looks up any train finds the one the sweep
    // changes.
    for (uint16_t& t : ride.m_Trains)
        t = CAR_SLOT;
    ride.m_NumTrains = RIDE_TRAIN_COUNT;
    ride.m_NumStations = 1;
    ride.m_SlideGuest = GUEST_SLOT;
    ride.m_SlideShirtColour = SHOW_SHIRT;
    Peep& guest = *peep_of(&g_GameState.m_Sprites[GUEST_SLOT]);
    guest.m_Kind = SPRITE_KIND_PERSON;
    guest.m_List = SPRITE_LIST_PEOPLE;
    // The same colour as the car's rider colours, so on_add sees it whether a painter reads the
    // clothes from the guest or from the car.
    guest.m_ShirtColour = RIDER_COLOUR;
    guest.m_TrousersColour = RIDER_COLOUR;
    guest.m_State = PEEP_STATE_ON_RIDE;  // some painters show only riders on the ride
    reset_car();
    // Set to a fixed value so that the result does not depend on where the clock stood before.
    g_GameState.m_Park.m_ScenarioTicks = 0;
    TileElement* e = content_scene_track_element();
    // The recording is then empty, and the object builder reports that the type adds no picture of
    // a moving part.
    if (e == nullptr)
        return out;
    const PaintObserver observer{on_add, on_attach, &rec, nullptr};
    paint_session_set_observer(&observer);
    for (int rt = 0; rt < CONTENT_RIDE_TYPES; ++rt) {
        const TrackPaintDeclaration* d = track_paint_declaration(rt);
        if (d == nullptr || d->m_Table == nullptr || !ride_type_has_flags(rt, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ||
            ride_type_has_flags(rt, RIDE_TYPE_FLAG_STALL_OR_FACILITY))
            continue;
        ride.m_Type = uint8_t(rt);
        for (const auto& [type, i] : content_scene_rows(*d)) {
            const int tiles = content_scene_tiles(*d, i);
            for (int dir = 0; dir < 4; ++dir)
                for (int seq = 0; seq < tiles; ++seq) {
                    rec.m_Key = ContentPieceKey{uint8_t(rt), uint8_t(type), uint8_t(dir), uint8_t(seq)};
                    rec.m_ShowDirection = dir;
                    track_element_set_type(e, type);
                    track_element_set_sequence(e, seq);
                    // The rest state at every rotation; a tile that adds no moving part in
                    // it, with a guest shown or not, is not swept.
                    uint32_t frames = 0;
                    reset_car();
                    // Eight paints in all: without and with the show's guest, each at four
                    // rotations.
                    for (int show = 0; show < 2; ++show) {
                        ride.m_SlideInUse = uint8_t(show);
                        for (int rot = 0; rot < 4; ++rot) {
                            // Turns the element back by the rotation so the painter still sees
                            // `dir`, as the key says. For dir 1 at rotation 3 the element faces (1
                            // - 3) & 3 = 2, and paint_element makes that (2 + 3) & 3 = 1.
                            track_element_set_direction(e, (dir - rot) & 3);
                            paint_element(rec, e, rot);
                            frames += rec.m_Frames;
                        }
                    }
                    ride.m_SlideInUse = 0;
                    // The loop above ended with the element turned for rotation 3, while the sweep
                    // paints at rotation 0 and needs `dir` itself.
                    track_element_set_direction(e, dir);
                    if (frames > 0)
                        sweep(rec, e);
                }
        }
    }
    // The observer and the recorder it points to are locals, so the session must let go of them
    // before this function returns.
    paint_session_set_observer(nullptr);
    content_scene_object_conflicts(rec.m_Objects, &out.m_Conflicts);
    for (const std::string& c : rec.m_Show.Conflicts())
        out.m_Conflicts.push_back("show " + c);
    rides_reset_all();
    sprite_pool_reset();
    plugin_data_init();
    map_init();
    return out;
}

const ContentFlatRideRecording& content_flat_ride_recording() {
    // Made at the first call and never freed, so the reference stays good until the process ends.
    // Only that first call disturbs the game state.
    static const ContentFlatRideRecording* s_Recording = new ContentFlatRideRecording(content_record_flat_rides());
    return *s_Recording;
}

// ---- The show's pictures -----------------------------------------------------------------------------

namespace {

// A walking guest crossing the structure's box over the show's frames, facing along its
// long side in the piece's direction: drawn at the painter-frame point `origin` stands for.
void show_pose(const ContentShowPicture& s, ContentPoint* origin, ContentPersonPose* pose) {
    const ContentUse& u = s.m_Use;
    const float ca = 0.5f * float(u.m_BoxX0 + u.m_BoxX1), cb = 0.5f * float(u.m_BoxY0 + u.m_BoxY1);
    const float la = float(u.m_BoxX1 - u.m_BoxX0), lb = float(u.m_BoxY1 - u.m_BoxY0);
    // Runs from -0.5 at frame 0 to 0.5 at frame 47. Scaled by 0.6 below, it keeps the walk to the
    // middle of the long side: on a box 30 long, from 9 before the centre to 9 past it.
    const float t = float(s.m_Frame) / float(SHOW_FRAMES - 1) - 0.5f;
    const bool along_a = la >= lb;
    const float a = ca + (along_a ? t * la * 0.6f : 0.0f), b = cb + (along_a ? 0.0f : t * lb * 0.6f);
    *origin = {-a, -b, -float(u.m_BoxZ0) - 2.0f};
    // At least 1, since the remainder taken below would otherwise divide by zero for an animation
    // without frames.
    const int walk_frames = std::max(peep_animation_frame_count(0, 0), 1);
    *pose = ContentPersonPose{};
    // A walk along b faces a quarter turn on from one along a. A square box counts as along a.
    pose->m_Direction = (s.m_Direction + (along_a ? 0 : 1)) & 3;
    pose->m_Frame = s.m_Frame % walk_frames;
}

}  // namespace

// Draws the show's pictures in order of id and stops at the first failure with the reason in the
// context. Pictures set before that stay in the writer.
bool content_flat_rides_pass(ContentPassContext& context) {
    const ContentFlatRideRecording& rec = content_flat_ride_recording();
    char reason[160];
    if (!rec.m_Conflicts.empty()) {
        context.m_Error = rec.m_Conflicts.front();
        return false;
    }
    int drawn = 0;
    for (const auto& [index, show] : rec.m_Show) {
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof(reason), "show picture %u lies outside the sprite data file", unsigned(index));
            context.m_Error = reason;
            return false;
        }
        // A fixed canvas is enough for one person: from -64 to 64 across and from -96 to 32 down.
        constexpr int LEFT = -64, TOP = -96, SIZE = 128;
        ContentPoint origin{};
        ContentPersonPose pose;
        show_pose(show, &origin, &pose);
        ContentCanvas canvas(LEFT, TOP, SIZE, SIZE, origin, show.m_Use.m_ScreenDX, show.m_Use.m_ScreenDY);
        content_draw_person(canvas, pose);
        ContentPicture p;
        // The first argument is the anchor's screen column, y minus x in this projection, plus the
        // use's shift: an anchor at x 10, y 26 with no shift gives 16.
        canvas.Crop(show.m_Use.m_AnchorY - show.m_Use.m_AnchorX + show.m_Use.m_ScreenDX, &p.m_XOffset, &p.m_YOffset,
                    &p.m_Width, &p.m_Height, &p.m_Pixels);
        // The width is tested first, so an empty picture never reaches the writer.
        if (p.m_Width == 0 ||
            !context.m_Writer.SetRle(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())) {
            std::snprintf(reason, sizeof(reason), "show picture %u could not be drawn", unsigned(index));
            context.m_Error = reason;
            return false;
        }
        context.m_Named.push_back(index);
        ++drawn;
    }
    context.m_Lines.push_back("flat rides: " + std::to_string(drawn) + " show pictures drawn, " +
                              std::to_string(rec.m_Frames.size()) + " ride types' moving parts recorded in " +
                              std::to_string(rec.m_Paints) + " painter runs");
    return true;
}

// ---- The objects ------------------------------------------------------------------------------------

namespace {

// A material that takes one of the ride's chosen colours; draw_riders passes 1 and 2 so that the
// two seats differ.
ContentMaterial remap_of(int colour, int shift = 0) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = colour;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial ramp_of(int ramp, int shift = 0) {
    ContentMaterial m;
    m.m_Ramp = ramp;
    m.m_ShadeShift = shift;
    return m;
}

// Riders: pairs of seated people (shirts in the pair's two colours) on a ring turned by
// the frame, inside the frame's box.
void draw_riders(const ContentUse& u, uint32_t frame, ContentCanvas& canvas) {
    const float ca = float(u.m_AnchorX) + 0.5f * float(u.m_BoxX0 + u.m_BoxX1);
    const float cb = float(u.m_AnchorY) + 0.5f * float(u.m_BoxY0 + u.m_BoxY1);
    // Keeps the ring 4 units inside the shorter side, but never under 1: a box of 24 by 32 gives
    // 12 - 4 = 8, while one 6 wide would give -1 and is raised to 1.
    const float reach = std::max(1.0f, 0.5f * float(std::min(u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0)) - 4.0f);
    // The seats sit three tenths of the way up the box, at most 8 above its floor: a height of 20
    // gives 6, and one of 40 gives 8 rather than 12.
    const float z = float(u.m_BoxZ0) + std::min(8.0f, 0.3f * float(std::max(u.m_BoxZ1 - u.m_BoxZ0, 1)));
    // 32 frames make one turn, so frame 40 stands where frame 8 does, a quarter of the way round.
    const float turn = float(frame % 32) * 2.0f * PI / 32.0f;
    for (int seat = 0; seat < 2; ++seat) {
        // Side by side across the screen, so neither hides the other at any turn.
        const float side = 1.6f * (float(seat) - 0.5f);
        // Taking `side` from a and adding it to b leaves a + b, and so the screen row, unchanged.
        // Only b - a moves, by 1.6 to the left for one seat and to the right for the other.
        const float a = ca + reach * std::cos(turn) - side, b = cb + reach * std::sin(turn) + side;
        canvas.Box(a - 1.2f, b - 1.2f, z, a + 1.2f, b + 1.2f, z + 4.0f, remap_of(seat + 1));
        // The head is a smaller box in a fixed ramp, so it does not change with the ride's
        // colours.
        canvas.Box(a - 0.9f, b - 0.9f, z + 4.0f, a + 0.9f, b + 0.9f, z + 6.0f, ramp_of(2, 1));
    }
}

bool store(const ContentPicture& p, ObjectFileImage* image) { return content_store_object_image(p, image); }

// The structure's pictures of a model's first pose laid over each other where the painters
// place them (no riders: the preview wears the ride's own colours).
ContentPicture composed_pose(int ride_type, const std::vector<ContentPicture>& pictures) {
    std::vector<ContentFlatPose> pose;
    // Sample 0 of 6 in direction 0. enlarged_pose asks for the same pose, and the two must agree
    // for one preview to replace the other.
    content_flat_model_pose_frames(ride_type, 0, 6, 0, &pose);
    std::vector<std::pair<const ContentPicture*, ContentFlatPose>> parts;
    // Starts as an inside-out rectangle, so the first part sets all four edges.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    for (const ContentFlatPose& p : pose) {
        ContentFlatFrame f;
        const size_t index = PREVIEWS + p.m_Frame;
        // The index is checked against the size before the picture is read; riders, unknown frames
        // and empty pictures are passed over.
        if (!content_flat_model_frame(ride_type, p.m_Frame, &f) || f.m_Riders || index >= pictures.size() ||
            pictures[index].m_Width == 0)
            continue;
        const ContentPicture& q = pictures[index];
        parts.push_back({&q, p});
        x0 = std::min(x0, q.m_XOffset + p.m_DX);
        y0 = std::min(y0, q.m_YOffset + p.m_DY);
        x1 = std::max(x1, q.m_XOffset + p.m_DX + q.m_Width);
        y1 = std::max(y1, q.m_YOffset + p.m_DY + q.m_Height);
    }
    ContentPicture out;
    // An empty picture has no width, and enlarged_pose hands it back as it is.
    if (parts.empty())
        return out;
    out.m_XOffset = x0;
    out.m_YOffset = y0;
    out.m_Width = x1 - x0;
    out.m_Height = y1 - y0;
    out.m_Pixels.assign(size_t(out.m_Width) * out.m_Height, 0);
    // Parts are laid in pose order, so a later one covers an earlier one.
    for (const auto& [q, p] : parts)
        for (int j = 0; j < q->m_Height; ++j)
            for (int i = 0; i < q->m_Width; ++i) {
                const uint8_t v = q->m_Pixels[size_t(j) * q->m_Width + size_t(i)];
                // Pixel value 0 is transparent and must not wipe out what lies beneath.
                if (v != 0)
                    out.m_Pixels[size_t(q->m_YOffset + p.m_DY + j - y0) * out.m_Width +
                                 size_t(q->m_XOffset + p.m_DX + i - x0)] = v;
            }
    return out;
}

}  // namespace

bool content_build_flat_ride_object(int ride_type, const ObjectFileWriter& writer, ContentObject* out,
                                    std::string* error) {
    return content_build_flat_ride_object_from(content_flat_ride_recording(), ride_type, writer, out, error);
}

namespace {

// A modelled ride's preview under half the selection list's frame across (the carpet swing's
// carpet: its towers and arms come from the sprite data file) is its first pose drawn again
// as big as fills the frame, where that pose is one structure frame the painters place as
// drawn.
ContentPicture enlarged_pose(int ride_type, const std::map<uint32_t, ContentFlatRideFrame>& frames,
                             const ContentPicture& small) {
    const int side = std::max(small.m_Width, small.m_Height);
    // A picture 56 across is kept, since twice that is 112; one of 55 is drawn larger.
    if (side == 0 || 2 * side >= PREVIEW_SIZE)
        return small;
    std::vector<ContentFlatPose> pose;
    content_flat_model_pose_frames(ride_type, 0, 6, 0, &pose);
    const ContentFlatPose* structure = nullptr;
    for (const ContentFlatPose& p : pose) {
        ContentFlatFrame f;
        if (!content_flat_model_frame(ride_type, p.m_Frame, &f) || f.m_Riders)
            continue;
        // With a second structure picture, a shift or an unrecorded frame, one enlarged frame
        // could not stand for the pose. The count check also keeps frames.at() below from
        // throwing.
        if (structure != nullptr || p.m_DX != 0 || p.m_DY != 0 || frames.count(p.m_Frame) == 0)
            return small;
        structure = &p;
    }
    if (structure == nullptr)
        return small;
    // Leaves the border free and caps the scale: 50 across gives 104 / 50 = 2.08, while 30 across
    // would give 3.47 and is held at 3.
    const float k = std::min(PREVIEW_SCALE_MAX, float(PREVIEW_SIZE - PREVIEW_BORDER) / float(side));
    const ContentUse& u = frames.at(structure->m_Frame).m_Use.m_Use;
    ContentFlatExtent extent;
    content_flat_model_extent(ride_type, structure->m_Frame, &extent);
    int left = 0, top = 0, width = 0, height = 0;
    content_flat_model_canvas(extent, &left, &top, &width, &height);
    // Rounding the corner down can move it out by almost a pixel, so the size is rounded up and
    // widened by two to keep the right and bottom edges.
    ContentCanvas canvas(int(std::floor(float(left) * k)), int(std::floor(float(top) * k)),
                         int(std::ceil(float(width) * k)) + 2, int(std::ceil(float(height) * k)) + 2,
                         {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f});
    canvas.SetScale(k);
    content_flat_model_draw(ride_type, structure->m_Frame, u, canvas);
    ContentPicture big;
    // The offsets found here do not last, as the caller centres the preview and sets its own.
    canvas.Crop(0, &big.m_XOffset, &big.m_YOffset, &big.m_Width, &big.m_Height, &big.m_Pixels);
    return big.m_Width > 0 ? big : small;
}

}  // namespace

// Draws every recorded frame, then the preview made from those pictures, and hands the images to
// the writer last. The work is done on a local object that is moved to `out` only on success, so a
// failure leaves `out` as it was and puts the reason in `error`.
bool content_build_flat_ride_object_from(const ContentFlatRideRecording& rec, int ride_type,
                                         const ObjectFileWriter& writer, ContentObject* out, std::string* error) {
    if (!rec.m_Conflicts.empty()) {
        *error = rec.m_Conflicts.front();
        return false;
    }
    char reason[160];
    const auto found = rec.m_Frames.find(ride_type);
    if (found == rec.m_Frames.end() || found->second.empty()) {
        std::snprintf(reason, sizeof(reason), "ride type %d's painters add no picture of a moving part", ride_type);
        *error = reason;
        return false;
    }
    const std::map<uint32_t, ContentFlatRideFrame>& frames = found->second;
    ContentObject object{writer, ContentRecorder{}, {}, {}};
    const char* name = object.m_Writer.Header().m_Identifier;
    // The identifier may fill all 8 characters with no ending zero, so its length is bounded. It
    // is used only in messages.
    const std::string id(name, strnlen(name, 8));
    // The highest frame sets the size, not the number of frames: frames 0, 1 and 9 need 3 + 9 + 1
    // = 13 images. The map is known not to be empty here.
    const uint32_t count = PREVIEWS + frames.rbegin()->first + 1;
    std::vector<ObjectFileImage> images(count);
    // Images that no frame fills keep this single byte, so gaps in the numbering still have pixel
    // data.
    for (ObjectFileImage& image : images)
        image.m_Pixels = {0};
    object.m_Margins.assign(count, ContentObjectMargin{2, 1, 1});
    object.m_Pictures.assign(count, ContentPicture{});
    object.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
    object.m_Recorded.SetHeight(0);
    // A type with a model of its own: every frame its layout holds is reached, riders' pictures
    // where the riders' colours were seen, and nothing past the layout.
    const bool model = content_flat_model_has(ride_type);
    if (model) {
        const uint32_t layout = content_flat_model_frames(ride_type);
        ContentFlatFrame held;
        // Finds layout frames missing from the recording; the loop over the recorded frames below
        // makes the opposite check.
        for (uint32_t frame = 0; frame < layout; ++frame)
            if (content_flat_model_frame(ride_type, frame, &held) && frames.count(frame) == 0) {
                std::snprintf(reason, sizeof(reason), "frame %u is drawn but no painter reaches it", unsigned(frame));
                *error = reason;
                return false;
            }
    }
    for (const auto& [frame, f] : frames) {
        const uint32_t index = PREVIEWS + frame;
        ContentPicture& p = object.m_Pictures[index];
        ContentFlatFrame meaning;
        if (model && (!content_flat_model_frame(ride_type, frame, &meaning) || meaning.m_Riders != f.m_Riders)) {
            std::snprintf(reason, sizeof(reason), "frame %u is reached but the model draws no %s there",
                          unsigned(frame), f.m_Riders ? "riders" : "structure");
            *error = reason;
            return false;
        }
        // A type's own model comes first; without one, a frame seen in the riders' colour gets the
        // seated pair and any other the generic part.
        if (model) {
            const ContentUse& u = f.m_Use.m_Use;
            // The whole ride's picture, which the painters sort by one tile's box.
            ContentFlatExtent extent;
            content_flat_model_extent(ride_type, frame, &extent);
            int left = 0, top = 0, width = 0, height = 0;
            content_flat_model_canvas(extent, &left, &top, &width, &height);
            ContentCanvas canvas(left, top, width, height, {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f}, u.m_ScreenDX,
                                 u.m_ScreenDY);
            content_flat_model_draw(ride_type, frame, u, canvas);
            canvas.Crop(u.m_AnchorY - u.m_AnchorX + u.m_ScreenDX, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height,
                        &p.m_Pixels);
            if (p.m_Width == 0) {
                std::snprintf(reason, sizeof(reason), "frame %u is reached but its picture is empty", unsigned(frame));
                *error = reason;
                return false;
            }
        } else if (f.m_Riders) {
            const ContentUse& u = f.m_Use.m_Use;
            int left = 0, top = 0, width = 0, height = 0;
            content_track_canvas_bounds(u, ContentMargin{2, 1, 1}, &left, &top, &width, &height);
            ContentCanvas canvas(left, top, width, height, {float(u.m_AnchorX), float(u.m_AnchorY), 0.0f}, u.m_ScreenDX,
                                 u.m_ScreenDY);
            draw_riders(u, frame, canvas);
            canvas.Crop(u.m_AnchorY - u.m_AnchorX + u.m_ScreenDX, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height,
                        &p.m_Pixels);
        } else {
            content_track_object_picture(ride_type, frame, f.m_Use, &p);
        }
        if (!store(p, &images[index])) {
            std::snprintf(reason, sizeof(reason), "object %s: frame %u could not be drawn", id.c_str(),
                          unsigned(frame));
            *error = reason;
            return false;
        }
        const ContentUse& u = f.m_Use.m_Use;
        // The use keeps its box relative to the anchor, while Add takes the box's corner and
        // lengths: an anchor of 16 with a box from -4 to 12 becomes corner 12 and length 16.
        object.m_Recorded.Add(CONTENT_OBJECT_IMAGE_BASE + index, u.m_AnchorZ, u.m_AnchorX, u.m_AnchorY,
                              u.m_BoxX1 - u.m_BoxX0, u.m_BoxY1 - u.m_BoxY0, u.m_BoxZ1 - u.m_BoxZ0,
                              u.m_AnchorX + u.m_BoxX0, u.m_AnchorY + u.m_BoxY0, u.m_AnchorZ + u.m_BoxZ0);
    }
    // The preview: the first frame at rest (a model's whole structure at its first pose),
    // centred in the selection list's frame.
    ContentPicture preview = object.m_Pictures[PREVIEWS + frames.begin()->first];
    if (model)
        preview = enlarged_pose(ride_type, frames, composed_pose(ride_type, object.m_Pictures));
    // A picture 100 wide starts at 6. One wider than the frame gets a negative offset and sticks
    // out evenly on both sides.
    preview.m_XOffset = (PREVIEW_SIZE - preview.m_Width) / 2;
    preview.m_YOffset = (PREVIEW_SIZE - preview.m_Height) / 2;
    object.m_Pictures[0] = preview;
    if (!store(preview, &images[0])) {
        std::snprintf(reason, sizeof(reason), "object %s: its preview could not be stored", id.c_str());
        *error = reason;
        return false;
    }
    // In the colours a new ride of the object shows: its first car's, the first preset.
    const std::vector<uint8_t>& parts = object.m_Writer.Parts();
    // The size is checked before the bytes are read. With fewer than four bytes, or a first byte
    // of zero, both colours fall back to 0.
    const bool preset = parts.size() > 3 && parts[0] > 0;
    const int main = preset ? parts[1] : 0, additional = preset ? parts[2] : 0;
    if (!content_share_ride_preview(images, object.m_Pictures, main, additional)) {
        std::snprintf(reason, sizeof(reason), "object %s: its preview could not be stored", id.c_str());
        *error = reason;
        return false;
    }
    object.m_Writer.SetImages(images);
    *out = std::move(object);
    return true;
}
