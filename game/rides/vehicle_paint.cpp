// The vehicle painter: the standard image program and the special paint kinds.
#include "game/rides/vehicle_paint.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"

namespace {

constexpr uint32_t WRECKAGE_IMAGE = 22492;
// Each splash bank is 32 images long, 8 frames for each of 4 headings, so the three numbers lie 32
// apart. An offset of 32 or more would show frames of the next bank.
constexpr uint32_t SPLASH_IMAGE = 29063;
constexpr uint32_t SPLASH_SIDE_IMAGE = 29095;
constexpr uint32_t SPLASH_BEHIND_IMAGE = 29127;
constexpr uint32_t MODE_THREE_COLOURS = 0x80000000u;
constexpr uint32_t MODE_TWO_COLOURS = 0xA0000000u;
constexpr uint32_t MODE_ONE_COLOUR = 0x20000000u;
// The splash kinds compare with <=, so a car at exactly this velocity shows no splash.
constexpr int32_t SPLASH_SPEED = 0x50000;
constexpr int RIDER_ZOOM_LIMIT = 2;
constexpr int RIDER_SETS_MAX = 8;
// The boxes of a station piece's floor and track end this far over its track height; its
// platforms, fences and roof start above it.
constexpr int STATION_FLOOR_TOP = 4;
constexpr int LEVEL_BOXES = 16;  // box indices 0 to 15: a level, unbanked car by heading
constexpr uint8_t CABLE_LIFT_OBJECT = 255;
constexpr uint32_t ENTRY_FLAG_HALF_BASE = 1u << 11;
constexpr uint32_t ENTRY_FLAG_SPIN_FRAMES = 1u << 14;
constexpr uint32_t ENTRY_FLAG_ANIMATED = 1u << 23;
constexpr uint32_t ENTRY_FLAG_ANIMATED_RIDERS = 1u << 24;
// Sits in the same mask as the image groups, whose numbers stop at 14, so it must not be tested as
// a group of its own.
constexpr uint16_t GROUPS_BASE_EIGHTH = 1u << 15;
// Splash and golf rules name track types of their rides.
constexpr int TRACK_TYPE_RAPIDS_FIRST = TRACK_TYPE_ALT_FLAT;  // the alternative copies
constexpr int TRACK_TYPE_RAPIDS_LAST = TRACK_TYPE_ALT_TURN_SMALL_RIGHT;
constexpr uint8_t DESIGNER_SHIRT = 17;
constexpr uint8_t DESIGNER_TROUSERS = 0;
// A neighbour's walk to the train's first car gives up after this many cars.
constexpr int TRAIN_WALK_LIMIT = 256;

// These are the values of an entry's paint kind and extra paint kind bytes. KIND_NEIGHBOUR has no
// case of its own in Painter::Run: it shares the default branch there with any value above 16.
enum : uint8_t {
    KIND_STANDARD = 0,
    KIND_END = 1,
    KIND_SWINGING_SEAT = 2,
    KIND_SWINGING_BOAT = 3,
    KIND_SPINNING_SEAT = 4,
    KIND_GOLF_PLAYER = 5,
    KIND_GOLF_BALL = 6,
    KIND_BETWEEN = 7,
    KIND_NEIGHBOUR = 8,
    KIND_RING = 9,
    KIND_SPLASH_TRACK = 10,
    KIND_SPLASH_SIDE = 11,
    KIND_SPLASH_SIDE_2 = 12,
    KIND_SPLASH_BEHIND = 13,
    KIND_SPLASH_RAPIDS = 14,
    KIND_SPINNING_FOUR = 15,
    KIND_TWO_PART = 16,
};

// The cable lift has no ride object, so its entry is built here once and every byte not written
// stays zero. The mask 7 sets bits 0, 1 and 2: group 0 has 32 headings from 29159, group 1 has 72
// images from 29191 (its highest step is d + 40 = 71), and group 2 starts at 29263.
const RideVehicleEntry s_CableLiftEntry = [] {
    RideVehicleEntry e{};
    write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGE_GROUPS, 7);
    write_le16(e.m_Bytes + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
    write_le32(e.m_Bytes + VEHICLE_ENTRY_FIRST_IMAGE, 29159);
    write_le32(e.m_Bytes + VEHICLE_ENTRY_GROUP_IMAGE_1, 29191);
    write_le32(e.m_Bytes + VEHICLE_ENTRY_GROUP_IMAGE_1 + 4, 29263);
    e.m_Bytes[VEHICLE_ENTRY_PAINT_KIND] = KIND_STANDARD;
    e.m_Bytes[VEHICLE_ENTRY_EXTRA_PAINT_KIND] = KIND_END;
    e.m_Bytes[VEHICLE_ENTRY_DRAW_ORDER] = 14;
    e.m_Bytes[VEHICLE_ENTRY_RUNNING_SOUND] = 255;
    return e;
}();

// One flag per object number, kept for the life of the program, so that a missing object is logged
// once and not on every painted frame.
bool s_MissingLogged[256];

// ---- Image picking ----

struct Pick {
    // A reference, so a Pick must not outlive the car it was made for.
    const Vehicle& m_Car;
    const RideVehicleEntry* const* m_Entries;
    int m_Index;
    int m_Draw;  // the draw order of the car's entry
    // The heading at several resolutions: d in 32 steps, q in 4, e in 8 and h in 16; q2 and h2 are
    // q and h turned by half a circle. For d = 20 they are q 2, e 5, h 10, q2 0 and h2 2. Both
    // places that build a Pick fill these by position, so the order of the fields matters.
    int d, q, e, h, q2, h2;
    VehicleImagePick m_Out{};

    const RideVehicleEntry* Own() const { return m_Entries[m_Index]; }
    // The entry before the car's: with none there the car's own.
    const RideVehicleEntry* Before() const {
        // An inverted car's index is one past its m_Entry, so for such a car this gives back the
        // entry it has when upright.
        return m_Index > 0 && m_Entries[m_Index - 1] != nullptr ? m_Entries[m_Index - 1] : Own();
    }
    bool Inverted() const { return (m_Car.m_UpdateFlags & VEHICLE_UPDATE_INVERTED) != 0; }

    static bool Has(const RideVehicleEntry* x, int group) { return (x->ImageGroups() >> group) & 1; }
    // Group 0 has its first image in a field of its own. A step is one heading or pose and spans
    // ImagesPerStep images, so step 5 with 4 images per step starts 20 images in.
    static uint32_t Group(const RideVehicleEntry* x, int group, int i) {
        const uint32_t first = group == 0 ? x->FirstImage() : x->GroupImage(group);
        return first + uint32_t(i) * x->ImagesPerStep();
    }
    // Returns true in every case, which ends the || chains below at the first group that fits. The
    // entry is stored with the image because the caller must read the flags of the entry the image
    // came from, and that may not be the car's own.
    bool Set(const RideVehicleEntry* x, int group, int i, int box) {
        m_Out = VehicleImagePick{Group(x, group, i), box, false, x};
        return true;
    }
    // Leaves m_Out untouched when the entry lacks the group, so a failed try can simply be
    // followed by the next choice.
    bool Try(const RideVehicleEntry* x, int group, int i, int box) { return Has(x, group) && Set(x, group, i, box); }

    // The last resort of every chain, and it cannot fail. Restraint images exist for the four
    // quarter headings alone, hence the d & 7 test; each stage has 4 of them. Restraint 128 at d =
    // 16 gives step ((128 - 64) >> 6) * 4 + 2 = 6. At other headings the plain base image is shown
    // even while the restraints move.
    bool Base(const RideVehicleEntry* x) {
        const int restraint = m_Car.m_RestraintPosition;
        if (restraint > 63 && Has(x, 13) && (d & 7) == 0) {
            m_Out = VehicleImagePick{Group(x, 13, ((restraint - 64) >> 6) * 4 + q), h, true, x};
            return true;
        }
        return Set(x, 0, BaseStep(x), h);
    }
    // For d = 20 the step is 20, or 10 with the half flag; the eighth bit then divides by 8,
    // giving 2 or 1.
    int BaseStep(const RideVehicleEntry* x) const {
        int n = (x->Flags() & ENTRY_FLAG_HALF_BASE) ? h : d;
        if (x->ImageGroups() & GROUPS_BASE_EIGHTH)
            n >>= 3;
        return n;
    }

    // Picks by bank for level track. Banks 1 to 4 drop to the base image when group 5 is absent,
    // the steeper ones 5 to 14 drop to bank 2 or 4 first, and 16 to 19 are banks 1 to 4 drawn with
    // the entry before. Each recursive call goes to a bank from 1 to 4, so the recursion ends
    // there.
    bool Flat(const RideVehicleEntry* x, int bank) {
        switch (bank) {
        case 1: return Try(x, 5, e, h) || Base(x);
        case 3: return Try(x, 5, e + 8, h) || Base(x);
        case 2: return Try(x, 5, d + 16, h + 108) || Base(x);
        case 4: return Try(x, 5, d + 48, h2 + 108) || Base(x);
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            const RideVehicleEntry* y = Inverted() ? Before() : x;
            const int k = bank - 5;
            // Group 6 interleaves the two directions in blocks of 4: banks 5 to 9 use steps 0-3,
            // 8-11 and so on to 32-35, banks 10 to 13 the blocks between them, and bank 14 the
            // last block, 36-39.
            return Try(y, 6, q + 8 * k, q + 124 + 4 * k) || Flat(y, 2);
        }
        case 10:
        case 11:
        case 12:
        case 13: {
            const RideVehicleEntry* y = Inverted() ? Before() : x;
            const int k = bank - 10;
            return Try(y, 6, q + 4 + 8 * k, q2 + 124 + 4 * k) || Flat(y, 4);
        }
        case 14: {
            const RideVehicleEntry* y = Inverted() ? Before() : x;
            return Try(y, 6, q + 36, q2 + 140) || Flat(y, 2);
        }
        case 16:
        case 17:
        case 18:
        case 19: return Flat(Before(), bank - 15);
        default: return Base(x);
        }
    }

    // Pitches 1 and 5: the banked gentle images, then the plain ones.
    bool Gentle(const RideVehicleEntry* x, int bank, int banked, int sideways, int plain) {
        // Banks 16 to 19 use the steps of 1 to 4, but the fallback calls still pass the unfolded
        // bank, because Flat needs it to change to the entry before.
        const int b = bank >= 16 && bank <= 19 ? bank - 15 : bank;
        switch (b) {
        case 2:
            if (Try(x, 11, q + sideways, h))
                return true;
            [[fallthrough]];
        // Pitch 5, bank 3 and d = 20 tries group 7 at step 20 + 64 + 32 = 116, then group 1 at
        // step 2 + 4 = 6, then the level images. Banks 2 and 4 arrive here too when group 11 is
        // missing, and so show the lesser bank.
        case 1: return Try(x, 7, d + banked, h) || Try(x, 1, q + plain, h) || Flat(x, bank);
        case 4:
            if (Try(x, 11, q + sideways + 4, h))
                return true;
            [[fallthrough]];
        case 3: return Try(x, 7, d + banked + 32, h) || Try(x, 1, q + plain, h) || Flat(x, bank);
        default: return Try(x, 1, q + plain, h) || Flat(x, bank);
        }
    }

    bool Slope2(const RideVehicleEntry* x, int bank) {
        const int b = bank >= 16 && bank <= 19 ? bank - 15 : bank;
        // Cars with a draw order below 5 have separate boxes, from 108 on, for banks 2 and 4; the
        // others share the slope's boxes from 16 on.
        const bool near = m_Draw < 5;
        switch (b) {
        case 1:
            if (Try(x, 9, q, h + 16))
                return true;
            break;
        case 2:
            if (Try(x, 10, d, near ? h + 108 : h + 16))
                return true;
            break;
        case 3:
            if (Try(x, 9, q + 4, h + 16))
                return true;
            break;
        case 4:
            if (Try(x, 10, d + 32, near ? h2 + 108 : h + 16))
                return true;
            break;
        default: break;
        }
        // In group 1 steps 0 to 7 belong to the gentle pitches. The steep ones follow with 32
        // headings each, 8-39 here and 40-71 in Slope6, or with 4 each, 8-11 and 12-15, when the
        // entry has spin frames, which multiply the images per heading.
        const int i = (x->Flags() & ENTRY_FLAG_SPIN_FRAMES) ? q + 8 : d + 8;
        return Try(x, 1, i, h + 16) || Flat(x, bank);
    }

    // The counterpart of Slope2 for the opposite slope: the same groups at later steps, with the
    // box heading turned by half a circle. A change to the group layout has to be made in both.
    bool Slope6(const RideVehicleEntry* x, int bank) {
        const int b = bank >= 16 && bank <= 19 ? bank - 15 : bank;
        const bool near = m_Draw < 5;
        switch (b) {
        case 1:
            if (Try(x, 9, q + 8, h2 + 16))
                return true;
            break;
        case 2:
            if (Try(x, 10, d + 64, near ? h + 108 : h2 + 16))
                return true;
            break;
        case 3:
            if (Try(x, 9, q + 12, h2 + 16))
                return true;
            break;
        case 4:
            if (Try(x, 10, d + 96, near ? h2 + 108 : h2 + 16))
                return true;
            break;
        default: break;
        }
        const int i = (x->Flags() & ENTRY_FLAG_SPIN_FRAMES) ? q + 12 : d + 40;
        return Try(x, 1, i, h2 + 16) || Flat(x, bank);
    }

    // The steeper pitches fall back one stage at a time, from here to Slope2 and then to the level
    // images, so an entry with few groups still shows the nearest slope it has.
    bool Pitch4(const RideVehicleEntry* x, int bank) { return Try(x, 2, d + 16, h + 40) || Slope2(x, bank); }
    bool Pitch8(const RideVehicleEntry* x, int bank) { return Try(x, 2, d + 48, h2 + 40) || Slope6(x, bank); }

    // Each branch ends in Flat or Base, so a car with a valid entry gets an image whatever its
    // pitch and bank.
    bool ByPitch(const RideVehicleEntry* x, int pitch, int bank) {
        const bool b1 = bank == 1 || bank == 16;
        const bool b3 = bank == 3 || bank == 18;
        switch (pitch) {
        case 0: return Flat(x, bank);
        case 1: return Gentle(x, bank, 0, 0, 0);
        case 5: return Gentle(x, bank, 64, 8, 4);
        case 2: return Slope2(x, bank);
        case 6: return Slope6(x, bank);
        case 3: return Try(x, 2, e, e + 32) || Slope2(x, bank);
        case 4: return Pitch4(x, bank);
        // e ^ 4 is the opposite heading in eighths, as h2 is in sixteenths: e = 5 becomes 1.
        case 7: return Try(x, 2, e + 8, (e ^ 4) + 32) || Slope6(x, bank);
        case 8: return Pitch8(x, bank);
        case 9: return Try(x, 3, q, q + 56) || Pitch4(x, bank);
        case 10: return Try(x, 3, d + 8, h + 60) || Pitch4(x, bank);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: {
            const int k = pitch - 11;
            // Pitches 11 to 16 and 19 to 23 share group 3 from step 72 in alternating blocks of 4.
            // Pitch 12 uses steps 80 to 83, and pitch 19 the 76 to 79 just before them.
            return Try(x, 3, q + 72 + 8 * k, q + 76 + 4 * k) || Pitch4(x, bank);
        }
        case 17: return Try(x, 3, q + 4, q2 + 56) || Pitch8(x, bank);
        case 18: return Try(x, 3, d + 40, h2 + 60) || Pitch8(x, bank);
        case 19:
        case 20:
        case 21:
        case 22:
        case 23: {
            const int k = pitch - 19;
            return Try(x, 3, q + 76 + 8 * k, q2 + 76 + 4 * k) || Pitch8(x, bank);
        }
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49: return Flat(x, bank);
        case 50: return (b1 && Try(x, 8, q, h)) || (b3 && Try(x, 8, q + 4, h)) || Try(x, 4, q, h) || Flat(x, bank);
        case 51: return Try(x, 4, q + 8, q + 100) || Flat(x, bank);
        case 52: return Try(x, 4, q + 16, q + 104) || Flat(x, bank);
        case 53:
            return (b1 && Try(x, 8, q + 8, h)) || (b3 && Try(x, 8, q + 12, h)) || Try(x, 4, q + 4, h) || Flat(x, bank);
        case 54: return Try(x, 4, q + 12, q2 + 100) || Flat(x, bank);
        case 55: return Try(x, 4, q + 20, q2 + 104) || Flat(x, bank);
        // Pitches 56 to 58 are 6 to 8 taken from the entry before, fallbacks included.
        case 56: return Slope6(Before(), bank);
        case 57: return Try(Before(), 2, e + 8, (e ^ 4) + 32) || Slope6(Before(), bank);
        case 58: return Pitch8(Before(), bank);
        case 59: return Try(x, 14, d, h + 16) || Slope2(x, bank);
        default:
            if (pitch >= 24 && pitch <= 43) {
                // Twenty pitches with four headings each. Pitch 30 at d = 20 gives 6 * 4 + 2 = 26
                // and box 170. Without group 12 the car is drawn level, with no slope tried in
                // between.
                const int k = (pitch - 24) * 4 + q;
                return Try(x, 12, k, k + 144) || Base(x);
            }
            return Gentle(x, bank, 0, 0, 0);
        }
    }
};

// Pitches 17 and 18 keep the car's own entry on these inverted track types.
bool keeps_entry(int pitch, int track_type) {
    // Asked for inverted cars at pitches 17 to 43 only; false there means the images come from the
    // entry before.
    if (pitch == 17)
        return track_type == TRACK_TYPE_VERTICAL_TO_STEEP_DOWN || track_type == TRACK_TYPE_STEEP_TO_VERTICAL_DOWN;
    if (pitch == 18)
        return track_type == TRACK_TYPE_VERTICAL_DOWN || track_type == TRACK_TYPE_VERTICAL_TO_STEEP_DOWN ||
               track_type == TRACK_TYPE_STEEP_TO_VERTICAL_DOWN;
    return false;
}

// ---- Drawing ----

struct Painter {
    const SpriteRecord* m_Sprite;
    const Vehicle& m_Car;
    // All four are filled for a car with a ride object, because a pick may need the entry before
    // m_Index. For the cable lift only the first is set and the rest stay null.
    const RideVehicleEntry* m_Entries[4];
    int m_Index;
    // z is the painting height, already raised by 16 for an inverted car, and d the heading as
    // seen in the current view, 0 to 31.
    int z, d;

    const RideVehicleEntry& Entry() const { return *m_Entries[m_Index]; }
    uint32_t CarColours(uint32_t mode) const {
        return (uint32_t(m_Car.m_MainColour) << IMAGE_ID_COLOUR_1_SHIFT) |
               (uint32_t(m_Car.m_AdditionalColour) << IMAGE_ID_COLOUR_2_SHIFT) | mode;
    }
    // Rider images show two riders each, so pair k takes colours 2k and 2k + 1: pair 3 uses 6 and
    // 7. The masks keep the index below 32.
    uint32_t RiderColours(int k) const {
        const uint8_t a = m_Car.m_RiderColours[(2 * k) & 31];
        const uint8_t b = m_Car.m_RiderColours[(2 * k + 1) & 31];
        return (uint32_t(a) << IMAGE_ID_COLOUR_1_SHIFT) | (uint32_t(b) << IMAGE_ID_COLOUR_2_SHIFT) | MODE_TWO_COLOURS;
    }
    int Zoom() const { return paint_current_zoom(); }
    bool HidesPeople() const { return (g_PaintSession.m_PaintFlags & PAINT_FLAG_HIDE_PEOPLE) != 0; }
    uint32_t Rotation() const { return g_PaintSession.m_Rotation & 3; }
    uint32_t Ticks() const { return g_GameState.m_Date.m_TickCounter; }
    // Must follow its paint_add_sprite_box call at once, since it writes to the last parent of the
    // session. When nothing was added that parent belongs to an earlier image, so the result of
    // the call is tested first.
    void ThirdColour(int added) const {
        if (added && g_PaintSession.m_LastParent != nullptr)
            g_PaintSession.m_LastParent->m_ThirdColour = m_Car.m_ThirdColour;
    }
    const Vehicle* Neighbour(uint16_t index) const {
        const SpriteRecord* s = index == SPRITE_INDEX_NONE ? nullptr : sprite_get(index);
        return s != nullptr && s->m_Kind == SPRITE_KIND_VEHICLE ? vehicle_of(s) : nullptr;
    }

    // A level car on a station piece whose box reaches under the floor stands it on the floor:
    // there the box under the track would sort the floor and the far platform in front of
    // the car, which they hide, and a box that reaches over the floor but not up to the
    // platforms (a raft on its river) sorts them so too. Standing on the floor, the car sorts
    // in front of the floor, the track and the far platform and behind the near platform, the
    // fence and the roof; on every other piece its track is drawn over it as before.
    void StandOnStationFloor(int box, int zz, VehicleBox* b) const {
        // With the track at 48 the floor is at 52. A car painted at 50 whose box starts at offset
        // 1 reaches down to 51, so the offset is raised to 2. The clamp keeps the result within
        // the signed byte it is stored in.
        const int floor = int(m_Car.m_TrackZ) + STATION_FLOOR_TOP;
        if (box < LEVEL_BOXES && track_type_is_station(m_Car.m_TrackTypeDir / 4) && zz + b->m_Z < floor)
            b->m_Z = int8_t(std::clamp(floor - zz, -128, 127));
    }

    // Takes its height as an argument because Between paints at the middle of two cars and not at
    // z.
    void Standard(int zz) {
        VehicleImagePick pick{};
        if (!vehicle_paint_pick(m_Car, m_Entries, m_Index, d, &pick))
            return;
        // The picked entry decides flags, frames and rider images, while the draw order below
        // comes from the car's own entry, the same one vehicle_paint_pick used to choose the box
        // index.
        const RideVehicleEntry& x = *pick.m_Entry;
        uint32_t image = pick.m_Image;
        // The offsets add up in a fixed sequence, and the rider images are counted from the sum.
        // Restraint images have no swing variants, so the swing offset is left out for them.
        if (!pick.m_Restraint)
            image += m_Car.m_SwingImage;
        if (x.Flags() & ENTRY_FLAG_SPIN_FRAMES)
            image += uint32_t(m_Car.m_SpinPosition >> 3);
        if (x.Flags() & ENTRY_FLAG_ANIMATED)
            image += m_Car.m_AnimationFrame;
        const int order = Entry().m_Bytes[VEHICLE_ENTRY_DRAW_ORDER];
        if (order >= VEHICLE_DRAW_ORDER_COUNT || pick.m_Box < 0 || pick.m_Box >= g_VehicleBoxTables[order].m_Count)
            return;
        // A copy, because StandOnStationFloor changes it and the table is shared by all cars.
        VehicleBox b = g_VehicleBoxTables[order].m_Boxes[pick.m_Box];
        const int lz = b.m_LengthZLess1 + 1;
        StandOnStationFloor(pick.m_Box, zz, &b);
        ThirdColour(paint_add_sprite_box(image | CarColours(MODE_THREE_COLOURS), zz, 0, 0, b.m_LengthX, b.m_LengthY, lz,
                                         b.m_X, b.m_Y, b.m_Z));
        // A designer run has no riders on board but still shows the first rider set; the further
        // sets depend on the rider count and stay away.
        const bool riders = m_Car.m_RiderCount > 0 || (m_Car.m_UpdateFlags & VEHICLE_UPDATE_DESIGNER_RUN);
        const int sets = std::min<int>(x.RiderImageSets(), RIDER_SETS_MAX);
        if (Zoom() >= RIDER_ZOOM_LIMIT || !riders || sets == 0)
            return;
        const uint32_t per_car = x.ImagesPerCar();
        // Rider sets follow the car's images in blocks of per_car: set 0 at image + per_car, set 1
        // at image + 2 * per_car, and so on. Entries with animated riders move the first set on by
        // one block per animation frame.
        uint32_t first = image + per_car;
        if (x.Flags() & ENTRY_FLAG_ANIMATED_RIDERS)
            first += per_car * m_Car.m_AnimationFrame;
        paint_add_sprite_child(first | RiderColours(0), zz, 0, 0, b.m_LengthX, b.m_LengthY, lz, b.m_X, b.m_Y, b.m_Z);
        // Each set needs a rider beyond the pairs already drawn. Five riders give sets 0, 1 and 2,
        // the last with one of its two colours belonging to no rider.
        for (int k = 1; k < RIDER_SETS_MAX && m_Car.m_RiderCount > 2 * k && sets > k; ++k)
            paint_add_sprite_child((image + uint32_t(k + 1) * per_car) | RiderColours(k), zz, 0, 0, b.m_LengthX,
                                   b.m_LengthY, lz, b.m_X, b.m_Y, b.m_Z);
    }

    // Two images side by side: a pole in front and the body.
    void Pair(uint32_t a, uint32_t second, uint32_t colours) {
        paint_add_sprite_box(a | colours, z, 0, 0, 2, 2, 42, -11, -11, 1);
        ThirdColour(paint_add_sprite_box(second | colours, z, 0, 0, 16, 16, 42, -5, -5, 1));
    }

    void SwingingSeat() {
        const RideVehicleEntry& x = Entry();
        const uint32_t g0 = x.FirstImage();
        const int restraint = m_Car.m_RestraintPosition;
        // Two images per restraint stage: a restraint of 128 gives (128 >> 5) & 6 = 4, so the pair
        // is g0 + 6 and g0 + 5. The four stages fill g0 + 1 to g0 + 8, and the riders start at g0
        // + 9.
        const uint32_t a = g0 + uint32_t((restraint >> 5) & 6);
        Pair(a + 2, a + 1, CarColours(MODE_TWO_COLOURS));
        if (Zoom() >= RIDER_ZOOM_LIMIT || m_Car.m_RiderCount == 0)
            return;
        const int q = d >> 3;
        // Three images per seat, so the last restraint stage, 3, reuses image 2; without the cap
        // it would show the next seat's first image.
        const int r = std::min(restraint >> 6, 2);
        const int seats[4] = {q, (q + 1) & 3, (q + 2) & 3, (q - 1) & 3};
        for (int k = 0; k < 4 && m_Car.m_RiderCount > 2 * k; ++k)
            paint_add_sprite_child((g0 + 9 + uint32_t(3 * seats[k] + r)) | RiderColours(k), z, 0, 0, 16, 16, 42, -5, -5,
                                   1);
    }

    void SwingingBoat() {
        const uint32_t g0 = Entry().FirstImage();
        const int restraint = m_Car.m_RestraintPosition;
        const int q = d >> 3;
        uint32_t a = g0 + 2u * m_Car.m_AnimationFrame + 8;
        // With the restraints off their rest position the swing frame is ignored. Views 0 and 3
        // keep the resting image, and the other two have their own pairs: q = 1 with restraint 128
        // gives g0 + 28 + 4.
        if (restraint >= 64)
            a = (q == 0 || q == 3) ? g0 + 8 : g0 + (q == 1 ? 28u : 22u) + uint32_t((restraint >> 5) & 6);
        const uint32_t colours = CarColours(MODE_THREE_COLOURS);
        ThirdColour(paint_add_sprite_box(a | colours, z, 0, 0, 2, 2, 42, -11, -11, 1));
        ThirdColour(paint_add_sprite_box((a + 1) | colours, z, 0, 0, 16, 16, 42, -5, -5, 1));
    }

    // Level cars need 8 spin images, and each of two slopes has 8 for each of 4 headings, 72 in
    // all, which is why the rider images lie 72 apart. The opposite pitches 5 and 6 reuse the
    // images of 1 and 2 with the heading reversed. Pitch 6, d = 8 and spin position 24 give 24 | 3
    // = 27, plus 40 is 67. Other pitches are drawn level.
    uint32_t SpinningSeatImage() const {
        const int spin = (m_Car.m_SpinPosition >> 3) & 7;
        int dd = d;
        int offset = spin;
        switch (m_Car.m_Pitch) {
        case 5:
        case 6: dd ^= 16; [[fallthrough]];
        case 1:
        case 2: offset = ((dd & 0x18) | spin) + ((m_Car.m_Pitch == 1 || m_Car.m_Pitch == 5) ? 8 : 40); break;
        default: break;
        }
        return Entry().FirstImage() + uint32_t(offset);
    }

    void SpinningSeat() {
        const uint32_t image = SpinningSeatImage();
        paint_add_sprite_box(image | CarColours(MODE_TWO_COLOURS), z, 0, 0, 26, 26, 14, -13, -13, 1);
        if (Zoom() == RIDER_ZOOM_LIMIT || m_Car.m_RiderCount == 0)
            return;
        const int w = int((Rotation() * 8 + (m_Car.m_SpinPosition >> 3)) & 31);
        const int steps[4] = {0, 16, 8, 24};
        for (int k = 0; k < 4; ++k) {
            if (k > 0 && m_Car.m_RiderCount == 2 * k)
                break;
            const int wk = (w + steps[k]) & 31;
            // Turns the pair's quarter of the circle into its block of 72: angles 0-7 give 72,
            // 8-15 give 144, 16-23 give 216 and 24-31 give 288.
            const uint32_t frame = ((wk & 8) ? 144u : 72u) + ((wk & 16) ? 144u : 0u);
            paint_add_sprite_child((image + frame) | RiderColours(k), z, 0, 0, 4, 0, 14, PAINT_KEEP, PAINT_KEEP,
                                   PAINT_KEEP);
        }
    }

    void SpinningFour() {
        const uint32_t image = SpinningSeatImage();
        paint_add_sprite_box(image | CarColours(MODE_TWO_COLOURS), z, 0, 0, 22, 22, 14, -11, -11, 1);
        if (Zoom() == RIDER_ZOOM_LIMIT)
            return;
        uint8_t slots[4] = {255, 255, 255, 255};
        const int riders = std::min<int>(m_Car.m_RiderCount, 32);
        // The view and the spin turn the riders through the four slots: rotation 1 and spin
        // position 128 put rider 0 in slot 3. A fifth rider would replace the first one's colour.
        for (int i = 0; i < riders; ++i)
            slots[(Rotation() + uint32_t(m_Car.m_SpinPosition >> 6) + uint32_t(i)) & 3] = m_Car.m_RiderColours[i];
        constexpr int ORDER[4] = {0, 1, 3, 2};
        for (int slot : ORDER) {
            if (slots[slot] == 255)
                continue;
            const uint32_t colour = (uint32_t(slots[slot]) << IMAGE_ID_COLOUR_1_SHIFT) | MODE_ONE_COLOUR;
            // Slot s uses the block of 72 images at s + 1, the same layout SpinningSeat reads, and
            // 255 marks a slot without a rider.
            paint_add_sprite_child((image + 72u * uint32_t(slot + 1)) | colour, z, 0, 0, 22, 22, 14, -11, -11, 1);
        }
    }

    void GolfPlayer() {
        const bool designer = (m_Car.m_UpdateFlags & VEHICLE_UPDATE_DESIGNER_RUN) != 0;
        if (!designer && m_Car.m_RiderCount == 0)
            return;
        if (designer) {
            const Ride* ride = ride_get_used(m_Car.m_Ride);
            // In a designer run a single figure stands for all trains, so only the car linked to
            // the last train draws it. The count is checked first because it is used as an index.
            if (ride == nullptr || ride->m_NumTrains == 0 || ride->m_NumTrains > RIDE_TRAIN_COUNT ||
                m_Car.m_PrevOnRide != ride->m_Trains[ride->m_NumTrains - 1])
                return;
        }
        if (Zoom() >= RIDER_ZOOM_LIMIT || HidesPeople())
            return;
        const VehicleMotionAnimation anim = vehicle_motion_data_length(m_Car.m_GolfAnimation);
        if (anim.m_Frames == nullptr || anim.m_Length == 0)
            return;
        // An animation that has played leaves the frame at its length until the next one
        // starts (the player walks on meanwhile): the player holds its last pose.
        const int frame = std::min<int>(m_Car.m_AnimationFrame, anim.m_Length - 1);
        uint8_t shirt = DESIGNER_SHIRT;
        uint8_t trousers = DESIGNER_TROUSERS;
        if (!designer) {
            const SpriteRecord* s = m_Car.m_Riders[0] == SPRITE_INDEX_NONE ? nullptr : sprite_get(m_Car.m_Riders[0]);
            if (s == nullptr || s->m_Kind != SPRITE_KIND_PERSON)
                return;
            shirt = peep_of(s)->m_ShirtColour;
            trousers = peep_of(s)->m_TrousersColour;
        }
        // The first image is the ball, which GolfBall draws, and the player follows with 4
        // headings per frame. A frame value of 5 at d = 16 gives 1 + 20 + 2 = 23. Both read entry
        // 0, whatever the car's own entry is.
        const uint32_t image = m_Entries[0]->FirstImage() + 1 + 4u * anim.m_Frames[frame] + uint32_t(d >> 3);
        const uint32_t colours = (uint32_t(shirt) << IMAGE_ID_COLOUR_1_SHIFT) |
                                 (uint32_t(trousers) << IMAGE_ID_COLOUR_2_SHIFT) | MODE_TWO_COLOURS;
        paint_add_sprite_box(image | colours, z, 0, 0, 1, 1, 12, 0, 0, 5);
    }

    void GolfBall() {
        if (m_Car.m_GolfAnimation != 1 || Zoom() != 0 || HidesPeople())
            return;
        paint_add_sprite_box(m_Entries[0]->FirstImage(), z, 0, 0, 1, 1, 1, 0, 0, 3);
    }

    void Between() {
        const Vehicle* prev = Neighbour(m_Car.m_PrevOnRide);
        const Vehicle* next = Neighbour(m_Car.m_NextOnRide);
        if (prev == nullptr || next == nullptr)
            return;
        const SpriteRecord* a = reinterpret_cast<const SpriteRecord*>(prev);
        const SpriteRecord* b = reinterpret_cast<const SpriteRecord*>(next);
        // Moves the session's origin, and nothing here puts it back, so an extra paint kind that
        // runs after this one is placed at the midpoint as well.
        g_PaintSession.m_OriginX = int16_t((a->m_X + b->m_X) / 2);
        g_PaintSession.m_OriginY = int16_t((a->m_Y + b->m_Y) / 2);
        Standard((a->m_Z + b->m_Z) / 2);
    }

    void Ring() {
        const uint32_t g0 = Entry().FirstImage();
        const int restraint = m_Car.m_RestraintPosition;
        const uint32_t b = g0 + uint32_t((m_Car.m_AnimationFrame >> 2) & 3);
        const uint32_t a = restraint < 64 ? b + 4 : b + uint32_t(restraint >> 6) + 11;
        Pair(a, a + 4, CarColours(MODE_TWO_COLOURS));
        uint8_t slots[64];
        std::memset(slots, 255, sizeof(slots));
        const int q = d >> 3;
        const int riders = std::min<int>(m_Car.m_RiderCount, 32);
        // Riders 0 to 3 sit 16 slots apart, a quarter of the ring each; rider 4 follows 4 slots
        // after rider 0, and so on. View and animation turn them all together: with q = 1 and
        // frame 8, rider 0 lands in slot 18.
        for (int i = 0; i < riders; ++i)
            slots[(16 * q + 16 * i + (i & 0x3C) + (m_Car.m_AnimationFrame >> 2)) & 63] = m_Car.m_RiderColours[i];
        const uint32_t extra = restraint > 63 ? 64u + uint32_t(restraint >> 6) : 0u;
        auto draw = [&](int p) {
            if (slots[p] == 255)
                return;
            const uint32_t colour = (uint32_t(slots[p]) << IMAGE_ID_COLOUR_1_SHIFT) | MODE_ONE_COLOUR;
            paint_add_sprite_child((g0 + 20 + uint32_t(p) + extra) | colour, z, 0, 0, 16, 16, 42, -5, -5, 1);
        };
        // Works inwards from both ends, 0 and 48, then 1 and 47, until slot 24 closes the run.
        // Slots 49 to 63 are not drawn.
        for (int j = 0; j < 24; ++j) {
            draw(j);
            draw(48 - j);
        }
        draw(24);
    }

    uint32_t SplashFrame(uint32_t first) const {
        // The frame changes every second tick. Orientation 8, rotation 1 and tick 6 give heading
        // offset 16 plus frame 3, image 19 of the bank.
        return first + ((uint32_t(m_Sprite->m_Orientation) + 8 * Rotation()) & 0x18) + ((Ticks() >> 1) & 7);
    }

    void SplashTrack() {
        if (m_Car.m_TrackTypeDir / 4 != TRACK_TYPE_WATER_SPLASH || m_Car.m_TrackProgress < 48 ||
            m_Car.m_TrackProgress > 111)
            return;
        const Vehicle* head = &m_Car;
        // The splash depends on the speed of the train's first car, so the walk follows
        // m_PrevOnRide until a car is no longer trailing. A broken link ends it with null and no
        // splash.
        for (int i = 0; i < TRAIN_WALK_LIMIT && head != nullptr && head->m_IsTrailingCar; ++i)
            head = Neighbour(head->m_PrevOnRide);
        if (head == nullptr || head->m_Velocity <= SPLASH_SPEED)
            return;
        const uint32_t image =
            SPLASH_IMAGE + ((Rotation() + (uint32_t(m_Sprite->m_Orientation) >> 3)) & 3) * 8 + ((Ticks() >> 1) & 7);
        paint_add_sprite_child(image, z, 0, 0, 10, 0, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    }

    void SplashSide(uint32_t first, int width) {
        if ((m_Sprite->m_Orientation & 7) != 0 || m_Car.m_Pitch != 0 || m_Car.m_Velocity <= SPLASH_SPEED)
            return;
        paint_add_sprite_child(SplashFrame(first), z, 0, 0, 0, width, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    }

    void SplashBehind(bool rapids) {
        const Vehicle* prev = Neighbour(m_Car.m_PrevOnRide);
        // The speed tested is that of the car before this one, while heading and pitch are this
        // car's own.
        if (prev == nullptr || prev->m_Velocity <= SPLASH_SPEED || (m_Sprite->m_Orientation & 7) != 0 ||
            m_Car.m_Pitch != 0)
            return;
        const int type = m_Car.m_TrackTypeDir / 4;
        if (rapids && (type < TRACK_TYPE_RAPIDS_FIRST || type > TRACK_TYPE_RAPIDS_LAST))
            return;
        paint_add_sprite_child(SplashFrame(SPLASH_BEHIND_IMAGE), z, 0, 0, 1, 1, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    }

    void TwoPart() {
        const RideVehicleEntry& x = Entry();
        const int restraint = m_Car.m_RestraintPosition;
        Pick p{m_Car, m_Entries, m_Index, 0, d, d >> 3, d >> 2, d >> 1, (d >> 3) ^ 2, (d >> 1) ^ 8};
        uint32_t image = 0;
        int box = 0;
        if (restraint < 64 || !Pick::Has(&x, 13) || (d & 3) != 0) {
            image = Pick::Group(&x, 0, p.BaseStep(&x)) + m_Car.m_SwingImage;
            box = d >> 1;
        } else {
            image = Pick::Group(&x, 13, ((restraint - 64) >> 6) * 4 + (d >> 3));
            box = 2 * d;
        }
        const int order = x.m_Bytes[VEHICLE_ENTRY_DRAW_ORDER];
        if (order >= VEHICLE_DRAW_ORDER_COUNT || box >= g_VehicleBoxTables[order].m_Count)
            return;
        const VehicleBox& b = g_VehicleBoxTables[order].m_Boxes[box];
        const uint32_t colours = CarColours(MODE_THREE_COLOURS);
        ThirdColour(paint_add_sprite_box(image | colours, z, 0, 0, b.m_LengthX, b.m_LengthY, b.m_LengthZLess1 + 1,
                                         b.m_X, b.m_Y, b.m_Z));
        // The second part is the image right after the first, in a box 3 high that starts 10
        // lower.
        ThirdColour(paint_add_sprite_box((image + 1) | colours, z, 0, 0, b.m_LengthX, b.m_LengthY, 3, b.m_X, b.m_Y,
                                         b.m_Z - 10));
    }

    // Runs one paint kind; false when painting ends with it.
    bool Run(uint8_t kind, int hops);
};

// Declared ahead because Run and paint_car call each other when a neighbour is painted in a car's
// place.
void paint_car(const SpriteRecord* sprite, int z, int d, int hops);

// The result decides whether paint_car goes on to the entry's extra paint kind. A kind that
// returns false is therefore useful as the extra one, or as the only one.
bool Painter::Run(uint8_t kind, int hops) {
    switch (kind) {
    case KIND_STANDARD: Standard(z); return true;
    case KIND_END: return false;
    case KIND_SWINGING_SEAT: SwingingSeat(); return true;
    case KIND_SWINGING_BOAT: SwingingBoat(); return true;
    case KIND_SPINNING_SEAT: SpinningSeat(); return true;
    case KIND_GOLF_PLAYER: GolfPlayer(); return false;
    case KIND_GOLF_BALL: GolfBall(); return false;
    case KIND_BETWEEN: Between(); return true;
    case KIND_RING: Ring(); return true;
    case KIND_SPLASH_TRACK: SplashTrack(); return false;
    case KIND_SPLASH_SIDE: SplashSide(SPLASH_SIDE_IMAGE, 11); return false;
    case KIND_SPLASH_SIDE_2: SplashSide(SPLASH_IMAGE, 12); return false;
    case KIND_SPLASH_BEHIND: SplashBehind(false); return false;
    case KIND_SPLASH_RAPIDS: SplashBehind(true); return false;
    case KIND_SPINNING_FOUR: SpinningFour(); return true;
    case KIND_TWO_PART: TwoPart(); return true;
    default: {
        // A neighbour car is drawn in this one's place, once: two cars naming each
        // other never hand the painting back and forth.
        if (hops > 0)
            return false;
        // A trailing car shows the car ahead of it, and a train's first car the one linked after
        // it.
        const uint16_t index = m_Car.m_IsTrailingCar ? m_Car.m_PrevOnRide : m_Car.m_NextOnRide;
        const SpriteRecord* other = index == SPRITE_INDEX_NONE ? nullptr : sprite_get(index);
        if (other == nullptr || other->m_Kind != SPRITE_KIND_VEHICLE)
            return false;
        // The interaction element and the origin must both change to the other car before it is
        // painted, or its images would be recorded and placed as this one's.
        paint_interaction().m_Element = const_cast<SpriteRecord*>(other);
        g_PaintSession.m_OriginX = other->m_X;
        g_PaintSession.m_OriginY = other->m_Y;
        // The heading has to be worked out again for the other car: orientation 28 in view 1 gives
        // (28 + 8) & 31 = 4.
        paint_car(other, other->m_Z, int((other->m_Orientation + 8 * Rotation()) & 31), hops + 1);
        return false;
    }
    }
}

void paint_car(const SpriteRecord* sprite, int z, int d, int hops) {
    const Vehicle& car = *vehicle_of(sprite);
    if (car.m_SpriteFlags & 0x80) {
        paint_add_sprite_box(WRECKAGE_IMAGE + car.m_AnimationFrame, z, 0, 0, 1, 1, 1, 0, 0, 2);
        return;
    }
    Painter p{sprite, car, {nullptr, nullptr, nullptr, nullptr}, 0, z, d & 31};
    int index = car.m_Entry;
    // The inverted images are in the next entry and are painted 16 higher. This comes before the
    // cable lift test, which resets the index but keeps the raised height.
    if (car.m_UpdateFlags & VEHICLE_UPDATE_INVERTED) {
        ++index;
        p.z += 16;
    }
    // Tested before the object lookup, because 255 stands for the built-in entry here and not for
    // an object slot.
    if (car.m_RideObject == CABLE_LIFT_OBJECT) {
        p.m_Entries[0] = &s_CableLiftEntry;
        index = 0;
    } else {
        const RideObject* object = ride_object_record(car.m_RideObject);
        if (object == nullptr) {
            // Once per slot: the painter runs every frame.
            if (!s_MissingLogged[car.m_RideObject]) {
                s_MissingLogged[car.m_RideObject] = true;
                engine_log("*WARNING - Vehicle %d not found", car.m_RideObject);
            }
            return;
        }
        for (int i = 0; i < 4; ++i)
            p.m_Entries[i] = &object->Entry(i);
        // An inverted car with entry 3 arrives here with 4 and is not drawn.
        if (index >= 4)
            return;
    }
    p.m_Index = index;
    const RideVehicleEntry& x = *p.m_Entries[index];
    if (!p.Run(x.m_Bytes[VEHICLE_ENTRY_PAINT_KIND], hops))
        return;
    p.Run(x.m_Bytes[VEHICLE_ENTRY_EXTRA_PAINT_KIND], hops);
}

}  // namespace

const RideVehicleEntry& vehicle_paint_cable_lift_entry() { return s_CableLiftEntry; }

bool vehicle_paint_pick(const Vehicle& car, const RideVehicleEntry* const entries[4], int index, int direction,
                        VehicleImagePick* out) {
    // A failed call leaves *out as it was. The cable lift has just one entry, so any index but 0
    // is refused by the null test.
    if (index < 0 || index >= 4 || entries[index] == nullptr)
        return false;
    const int d = direction & 31;
    const int draw = entries[index]->m_Bytes[VEHICLE_ENTRY_DRAW_ORDER];
    Pick p{car, entries, index, draw, d, d >> 3, d >> 2, d >> 1, (d >> 3) ^ 2, (d >> 1) ^ 8};
    const RideVehicleEntry* x = p.Own();
    const int pitch = car.m_Pitch;
    // For these pitches an inverted car uses the upright entry's images, except on the track types
    // keeps_entry names. The draw order was read from the car's own entry above and does not
    // change with it.
    if (p.Inverted() && pitch >= 17 && pitch <= 43 && !keeps_entry(pitch, car.m_TrackTypeDir / 4))
        x = p.Before();
    if (!p.ByPitch(x, pitch, car.m_Bank))
        return false;
    *out = p.m_Out;
    return true;
}

void vehicle_paint(const SpriteRecord* vehicle, int z, int direction) {
    if (vehicle == nullptr)
        return;
    // Starts with 0 hops, so one neighbour may be painted in this car's place and that neighbour
    // may not pass the painting on.
    paint_car(vehicle, z, direction, 0);
}
