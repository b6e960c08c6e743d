// The mechanic a ride window zooms to, the tab icons and the vehicle previews.
#include "game/rides/ride_window_preview.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/locator.h"
#include "game/core/locator_preview.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/tracks/track_paint.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"
#include "game/rides/entrance_paint.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_data.h"
#include "game/rides/shop_item.h"
#include "game/rides/train.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint8_t STAFF_TYPE_MECHANIC = 1;

// Only the found flag and the text are written here. The locator keeps the empty value that
// ride_get_mechanic_locator gave the whole result beforehand.
void no_mechanic(RideMechanicResult* result) {
    result->m_Found = 0;
    format_string(TEXT_NO_MECHANIC_NEARBY, result->m_Text, sizeof(result->m_Text), nullptr);
}

// The counterpart of no_mechanic: it fills the locator and leaves the text as the caller's reset
// made it, so a reader should look at m_Found before either.
void found_mechanic(RideMechanicResult* result, const Peep& mechanic) {
    result->m_Found = 1;
    SetLocatorResultFromTypeAndIndex(LOCATOR_KIND_PERSON, mechanic.m_Index, &result->m_Locator);
}

// Tabs 2 to 8: the still image and the animated one's base, shift and frame mask.
struct TabImage {
    uint32_t m_Still;
    uint32_t m_Animated;
    uint32_t m_Shift;
    // Works as a bit mask, so it must be a power of two less one: 3 gives four frames, 15 gives
    // sixteen.
    uint32_t m_Mask;
};
// Indexed by tab less FIRST_PLAIN_TAB, so the row order matters. In each row the animated base
// equals the still image, some just written in hex (0x1474 is 5236), so the animation starts from
// the still picture. For tab 2, t = 5 gives (5 >> 1) & 3 = 2, image 5238.
constexpr TabImage TAB_IMAGES[] = {
    {5236, 0x1474, 1, 3}, {5240, 5240, 1, 15},  {5256, 0x1488, 2, 7}, {5370, 5370, 1, 15},
    {5264, 0x1490, 3, 7}, {5272, 0x1498, 3, 7}, {5288, 0x14A8, 1, 7},
};
constexpr int FIRST_PLAIN_TAB = 2;

constexpr uint32_t CLASS_IMAGE_RIDE = 5477;
constexpr uint32_t CLASS_IMAGE_STALL = 5386;
constexpr uint32_t CLASS_IMAGE_FACILITY = 5402;
constexpr uint32_t GUEST_COLOUR_FLAGS = 0xA9E00000;
constexpr uint32_t CAR_REMAP_FLAG = 0x80000000;
constexpr uint32_t RIDE_OBJECT_FLAG_HALF_TAB_HEIGHT = 1u << 0;

// Misc icons: base image (with its colour flags), time modulus and shift.
struct MiscImage {
    uint32_t m_Base;
    // The modulus is the frame count shifted left by m_Shift: 20 with shift 2 gives five frames,
    // each held for four counts of t. Frame numbers are added to a base that already holds its
    // colour flags, which works because the small sum never carries into them.
    uint32_t m_Modulus;
    uint32_t m_Shift;
};
constexpr MiscImage MISC_IMAGES[] = {
    {5572 | 0x20C00000, 20, 2},
    {5577, 32, 3},
    {5581 | 0x20C00000, 10, 1},
    {5592, 72, 2},
    {5586, 24, 2},
    {5565, 28, 2},
    {5362, 16, 1},
};
// Kind 3 rocks back and forth through these frames instead.
constexpr uint8_t MISC_KIND_3_FRAMES[] = {5, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
// This kind divides by 4 instead of using its row's shift. Its modulus of 72 therefore has to stay
// four times the 18 entries of the frame list, or the index would run past the end.
constexpr int MISC_KIND_SEQUENCE = 3;

// Resets the whole group first, so no image or offset of an earlier, larger picture survives in a
// reused record.
void set_one(SpriteGroup& g, uint32_t image, int16_t x = 0, int16_t y = 0) {
    g = SpriteGroup{};
    g.m_Count = 1;
    g.m_Images[0] = image;
    g.m_OffsetX[0] = x;
    g.m_OffsetY[0] = y;
}

// A frame lasts four counts of t; rides and stalls loop over 16 frames, facilities over 8. For a
// ride at t = 70, 70 / 4 = 17 and 17 & 15 = 1, giving image 5478.
uint32_t class_image(int type, int animated, uint32_t t) {
    switch (ride_type_class(type)) {
    case RIDE_CLASS_RIDE: return CLASS_IMAGE_RIDE + (animated ? (t / 4) & 15 : 0);
    case RIDE_CLASS_STALL: return CLASS_IMAGE_STALL + (animated ? (t / 4) & 15 : 0);
    case RIDE_CLASS_FACILITY: return CLASS_IMAGE_FACILITY + (animated ? (t / 4) & 7 : 0);
    default: return OBJECT_PREVIEW_DEFAULT_IMAGE;
    }
}

// The ride's displayed car in colour set 0; false without an object.
bool car_image(const Ride& r, int animated, uint32_t t, SpriteGroup& g) {
    const RideObject* object = ride_object_record(r.m_Object);
    if (!object)
        return false;
    const uint8_t* layout = ride_build_car_layout(r.m_Object, r.m_NumCarsPerTrain);
    const int view_car = object->m_Bytes[RIDE_OBJECT_VIEW_CAR];
    // An empty layout falls back to the object's default entry. Otherwise the first car is the
    // starting choice, and the loop replaces it only if the train is long enough to contain the
    // view car.
    int entry_index = layout[0] == RIDE_CAR_LAYOUT_END ? object->DefaultEntry() : layout[0];
    for (int i = 0; i < RIDE_CAR_LAYOUT_MAX && layout[i] != RIDE_CAR_LAYOUT_END; ++i)
        if (i == view_car)
            entry_index = layout[i];
    const RideVehicleEntry& entry = object->Entry(entry_index);
    const uint16_t rotation_mask = read_le16(entry.m_Bytes + VEHICLE_ENTRY_ROTATION_MASK);
    // Animated, the rotation runs from 16 to 143 and moves on every second count of t; the entry's
    // mask then wraps it to the rotations that exist. With a mask of 31, t = 40 gives 36, which
    // becomes 4.
    const uint32_t rotation = animated ? (t & 255) / 2 + 16 : 16;
    // Each colour is cut to five bits so that it can't spill over: the first fills bits 19 to 23,
    // the second bits 24 to 28, and the remap flag is bit 31.
    const uint32_t colours =
        uint32_t(r.m_VehicleColours[0][0] & 31) << 19 | uint32_t(r.m_VehicleColours[0][1] & 31) << 24 | CAR_REMAP_FLAG;
    // The byte is signed, so the cast is needed: 0xF8 means -8 and puts the car at y = 12, or at y
    // = 16 when the object halves the height.
    const int tab_height = int8_t(entry.m_Bytes[VEHICLE_ENTRY_TAB_HEIGHT]);
    const int y = 20 + ((object->Flags() & RIDE_OBJECT_FLAG_HALF_TAB_HEIGHT) ? tab_height / 2 : tab_height);
    set_one(g, (entry.FirstImage() + (rotation_mask & rotation) * entry.ImagesPerStep()) | colours, 15, int16_t(y));
    return true;
}

}  // namespace

// Writes the default image first and replaces it only when a case below succeeds, so an unknown
// tab, a free ride slot or a ride without an object still gets a valid picture.
void ride_button_image(ObjectPreviewRecord* record, int animated, uint32_t t) {
    if (!record)
        return;
    SpriteGroup& g = record->m_Group;
    set_one(g, OBJECT_PREVIEW_DEFAULT_IMAGE);
    const int tab = record->m_Kind;
    // The colour entry field carries the ride's index here. The result may be null, which matters
    // only to tabs 0 and 1; the others don't depend on the ride.
    const Ride* r = ride_get_used(record->m_ColourEntry);
    if (tab >= FIRST_PLAIN_TAB && tab < FIRST_PLAIN_TAB + int(sizeof(TAB_IMAGES) / sizeof(TAB_IMAGES[0]))) {
        const TabImage& image = TAB_IMAGES[tab - FIRST_PLAIN_TAB];
        g.m_Images[0] = animated ? image.m_Animated + ((t >> image.m_Shift) & image.m_Mask) : image.m_Still;
    } else if (tab == 0 && r) {
        g.m_Images[0] = class_image(r->m_Type, animated, t);
    } else if (tab == 1 && r) {
        // The result can be ignored: on false the group hasn't been touched and still holds the
        // default image.
        car_image(*r, animated, t, g);
    } else if (tab == 9) {
        // The guest's frames are four images apart. The mask 0x1C drops the low two bits, so t %
        // 24 yields 0, 4, 8 up to 20, and each of the six frames lasts four counts; t = 13 adds
        // 12.
        uint32_t image = (peep_animation_group(0, 0).m_FirstImage + 1) | GUEST_COLOUR_FLAGS;
        if (animated)
            image += (t % 24) & 0x1C;
        set_one(g, image, 16, 20);
    }
}

// Works like ride_button_image but needs no ride. A kind past the table's end keeps the default
// image.
void ride_button_image_misc(ObjectPreviewRecord* record, int animated, uint32_t t) {
    if (!record)
        return;
    SpriteGroup& g = record->m_Group;
    set_one(g, OBJECT_PREVIEW_DEFAULT_IMAGE);
    const int kind = record->m_Kind;
    if (kind >= int(sizeof(MISC_IMAGES) / sizeof(MISC_IMAGES[0])))
        return;
    const MiscImage& image = MISC_IMAGES[kind];
    uint32_t id = image.m_Base;
    // The back-and-forth kind looks its frame up: t = 70 gives entry 17, frame 4, image 5596. Its
    // animation begins at frame 5, while the still icon is frame 0.
    if (animated && kind == MISC_KIND_SEQUENCE)
        id += MISC_KIND_3_FRAMES[(t % image.m_Modulus) / 4];
    else if (animated)
        id += (t % image.m_Modulus) >> image.m_Shift;
    g.m_Images[0] = id;
}

// Prefers the mechanic already assigned to a broken-down ride and otherwise takes the one
// ride_find_mechanic_for returns. Every path after the null check leaves either a locator or the
// "no mechanic" text.
void ride_get_mechanic_locator(int ride, RideMechanicResult* result) {
    if (!result)
        return;
    *result = RideMechanicResult{};
    const Ride* r = ride_get_used(ride);
    if (!r) {
        no_mechanic(result);
        return;
    }
    if ((r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) &&
        (r->m_MechanicStatus == RIDE_MECHANIC_HEADING || r->m_MechanicStatus == RIDE_MECHANIC_FIXING ||
         r->m_MechanicStatus == RIDE_MECHANIC_FIXED)) {
        const Peep* m = peep_get(r->m_Mechanic);
        // The stored mechanic index may no longer lead to a mechanic, so the person is checked
        // before use, and on failure the search below takes over. For staff, m_RidesRidden holds
        // the staff type.
        if (m && m->m_PeepType == PEEP_TYPE_STAFF && m->m_RidesRidden == STAFF_TYPE_MECHANIC) {
            found_mechanic(result, *m);
            return;
        }
    }
    const Peep* nearest = ride_find_mechanic_for(ride, 0, false);
    if (nearest)
        found_mechanic(result, *nearest);
    else
        no_mechanic(result);
}

// ---- Vehicle previews ----

const RidePreviewAreaRect g_RidePreviewAreas[RIDE_PREVIEW_AREA_COUNT] = {
    {0, 300, 40},
    {300 * 40, 66, 44},
    {300 * 40 + 68 * 44, 66, 44},
    {300 * 40 + 2 * 68 * 44, 66, 44},
};

namespace {

constexpr int32_t PREVIEW_CENTRE = 4112;
// The two preview kinds have the same values as RIDE_TAB_VEHICLES and RIDE_TAB_COLOURS, so they
// must change together with the tab numbers.
constexpr int PREVIEW_KIND_VEHICLES = 1;
constexpr int PREVIEW_KIND_COLOURS = 4;
constexpr int RIDE_TYPE_MAZE = 20;
constexpr int RIDE_TYPE_REVERSED_TRAIN = 65;  // its cars overlap the other way

// Trains: one row each, the cars along it by their spacing.
constexpr int32_t TRAIN_ROW_LEFT = 16;
constexpr int32_t TRAIN_ROW_TOP = 24;
constexpr int32_t TRAIN_ROW_STEP = 36;
// The vertical divisor is twice the horizontal one, so a train runs one pixel down for every two
// to the right. A summed spacing of 174320 puts a car 10 pixels right and 5 down.
constexpr uint32_t SPACING_PER_PIXEL_X = 17432;
constexpr uint32_t SPACING_PER_PIXEL_Y = 34864;
constexpr uint16_t CAR_ROTATION = 16;
constexpr uint16_t CAR_ROTATION_HALF_BASE = 8;

// The small areas draw at one anchor; the chosen car turns through eight directions.
constexpr int32_t AREA_X = 34;
constexpr int32_t AREA_Y = 20;
constexpr float TURN_STEPS_PER_SECOND = 4.0f;
constexpr uint32_t TURN_STEPS = 8;
// Eight steps of four rotations cover rotations 0 to 28. At four steps a second a full turn takes
// two seconds.
constexpr uint32_t ROTATIONS_PER_TURN_STEP = 4;

constexpr uint32_t TRACK_IMAGE_BASE = 14257;
constexpr uint32_t MAZE_IMAGE_BASE = 22029;
constexpr uint8_t MAZE_STYLES = 4;
constexpr uint32_t ITEM_IMAGE_BASE = 5096;
constexpr uint32_t TWO_COLOUR_FLAGS = 0xA0000000;
constexpr uint32_t ONE_COLOUR_FLAG = 0x20000000;
constexpr uint32_t GLASS_STYLE = 0x40000000;
constexpr uint32_t GLASS_TRANSLUCENT_BASE = 0x43980000;
// Keeps the 19 bits below the first colour, which starts at bit 19.
constexpr uint32_t IMAGE_INDEX_MASK = 0x7FFFF;
constexpr uint32_t ENTRANCE_SECOND_PIECE = 4;
constexpr uint32_t ENTRANCE_GLASS = 20;
constexpr int SELECT_FULL_BITMAP = 8;

uint32_t colour1(uint8_t c) { return uint32_t(c & 31) << 19; }
uint32_t colour2(uint8_t c) { return uint32_t(c & 31) << 24; }

// The colour set a car wears by the ride's vehicle colour scheme.
int car_colour_set(const Ride& r, int train, int car) {
    // Scheme 0 paints everything from set 0, scheme 1 gives each train its own set, and the
    // remaining values give each car one. Trains or cars beyond the last set share it, which keeps
    // the index inside the colour arrays.
    const int scheme = r.m_VehicleColourScheme & 3;
    const int set = scheme == 0 ? 0 : scheme == 1 ? train : car;
    return set < RIDE_COLOUR_SET_COUNT ? set : RIDE_COLOUR_SET_COUNT - 1;
}

// The masked rotation is multiplied by the images per step because one rotation can own several
// consecutive images. The caller must pass a valid set, as car_colour_set does.
uint32_t car_picture(const RideVehicleEntry& entry, uint32_t rotation, const Ride& r, int set) {
    const uint16_t mask = read_le16(entry.m_Bytes + VEHICLE_ENTRY_ROTATION_MASK);
    return (entry.FirstImage() + (mask & rotation) * entry.ImagesPerStep()) | colour1(r.m_VehicleColours[set][0]) |
           colour2(r.m_VehicleColours[set][1]) | CAR_REMAP_FLAG;
}

void emit(RidePreviewSink sink, void* user, int area, uint32_t image, int32_t x, int32_t y, uint32_t third = 0) {
    sink(user, RidePreviewDraw{area, image, x, y, third});
}

void draw_trains(const Ride& r, const RideObject& object, RidePreviewSink sink, void* user) {
    const uint8_t* layout = ride_build_car_layout(r.m_Object, r.m_NumCarsPerTrain);
    int cars = 0;
    while (cars < RIDE_CAR_LAYOUT_MAX && layout[cars] != RIDE_CAR_LAYOUT_END)
        ++cars;
    const bool reversed = r.m_Type == RIDE_TYPE_REVERSED_TRAIN;
    const int trains = r.m_NumTrains < RIDE_TRAIN_COUNT ? r.m_NumTrains : RIDE_TRAIN_COUNT;
    for (int t = 0; t < trains; ++t) {
        int32_t x[RIDE_CAR_LAYOUT_MAX];
        int32_t y[RIDE_CAR_LAYOUT_MAX];
        // The sums stay in raw spacing units and are divided afresh for each car, so rounding
        // errors don't pile up along the train. A car is placed before its own spacing is added,
        // which puts the first one exactly at the row's start.
        uint32_t px = 0;
        uint32_t py = 0;
        for (int c = 0; c < cars; ++c) {
            x[c] = TRAIN_ROW_LEFT + int32_t(px / SPACING_PER_PIXEL_X);
            y[c] = TRAIN_ROW_TOP + t * TRAIN_ROW_STEP + int32_t(py / SPACING_PER_PIXEL_Y);
            const uint32_t spacing = object.Entry(layout[c]).CarSpacing();
            px += spacing;
            py += spacing;
        }
        // Back to front: each car lies further down the row than the one before it.
        for (int i = 0; i < cars; ++i) {
            // Only the drawing order is reversed. Position and colour set still follow the car's
            // real place c, so the pictures overlap differently but nothing moves or changes
            // colour.
            const int c = reversed ? cars - 1 - i : i;
            const RideVehicleEntry& entry = object.Entry(layout[c]);
            const uint32_t rotation =
                (entry.Flags() & VEHICLE_ENTRY_FLAG_HALF_BASE) ? CAR_ROTATION_HALF_BASE : CAR_ROTATION;
            const int set = car_colour_set(r, t, c);
            emit(sink, user, RIDE_PREVIEW_TRAINS, car_picture(entry, rotation, r, set), x[c], y[c],
                 r.m_VehicleThirdColours[set] & 31);
        }
    }
}

void draw_track(const Ride& r, int scheme, RidePreviewSink sink, void* user) {
    if (r.m_Type == RIDE_TYPE_MAZE) {
        // A maze has no supports to colour, so the first support colour holds its wall style; a
        // value outside the styles is shown as style 0.
        const uint8_t style = r.m_TrackSupportColours[0] < MAZE_STYLES ? r.m_TrackSupportColours[0] : 0;
        emit(sink, user, RIDE_PREVIEW_TRACK, MAZE_IMAGE_BASE + style, AREA_X, AREA_Y);
        return;
    }
    // Each ride type owns two neighbouring images, the track and then its supports: type 3 uses
    // 14263 and 14264. The supports are emitted second and so land on top.
    const uint32_t base = TRACK_IMAGE_BASE + 2 * uint32_t(r.m_Type);
    emit(sink, user, RIDE_PREVIEW_TRACK,
         base | colour1(r.m_TrackMainColours[scheme]) | colour2(r.m_TrackAdditionalColours[scheme]) | TWO_COLOUR_FLAGS,
         AREA_X, AREA_Y);
    emit(sink, user, RIDE_PREVIEW_TRACK, (base + 1) | colour1(r.m_TrackSupportColours[scheme]) | ONE_COLOUR_FLAG,
         AREA_X, AREA_Y);
}

void draw_entrance(const Ride& r, RidePreviewSink sink, void* user) {
    if (r.m_EntranceStyle >= ENTRANCE_STYLE_COUNT)
        return;
    const uint32_t base = g_EntranceStyles[r.m_EntranceStyle].m_ImageBase;
    const uint8_t main = r.m_TrackMainColours[0];
    const uint32_t colours = colour1(main) | colour2(r.m_TrackAdditionalColours[0]) | TWO_COLOUR_FLAGS;
    emit(sink, user, RIDE_PREVIEW_ENTRANCE, base | colours, AREA_X, AREA_Y);
    emit(sink, user, RIDE_PREVIEW_ENTRANCE, (base + ENTRANCE_SECOND_PIECE) | colours, AREA_X, AREA_Y);
    // The same style index reads the station table to learn whether there is glass. The colour is
    // added, not ORed, because the translucent base already uses bits from 19 up: colour 1 gives
    // 0x43A00000, while OR would leave 0x43980000. The mask first strips any flags from the image
    // number.
    if (g_StationStyles[r.m_EntranceStyle].m_ImageBase & GLASS_STYLE)
        emit(sink, user, RIDE_PREVIEW_ENTRANCE,
             ((base + ENTRANCE_GLASS) & IMAGE_INDEX_MASK) | (GLASS_TRANSLUCENT_BASE + colour1(main)), AREA_X, AREA_Y);
}

// The car the chosen colour set paints: with colours per car that car, else the one the
// ride shows.
void draw_turning_car(const RideWindowData& d, const Ride& r, const RideObject& object, RidePreviewSink sink,
                      void* user) {
    const uint8_t* layout = ride_build_car_layout(r.m_Object, r.m_NumCarsPerTrain);
    int cars = 0;
    while (cars < RIDE_CAR_LAYOUT_MAX && layout[cars] != RIDE_CAR_LAYOUT_END)
        ++cars;
    // A selection beyond the colour sets falls back to set 0, as it indexes the ride's colour
    // arrays below.
    const int set = d.m_SelectedColourSet < RIDE_COLOUR_SET_COUNT ? d.m_SelectedColourSet : 0;
    const int wanted = (r.m_VehicleColourScheme & 3) == 2 ? set : object.m_Bytes[RIDE_OBJECT_VIEW_CAR];
    // If the train is too short for the wanted car, its first car stands in; with no cars at all
    // the object's default entry does.
    const int entry_index = wanted < cars ? layout[wanted] : cars > 0 ? layout[0] : object.DefaultEntry();
    // The step comes from the accumulated preview time, so the turning speed doesn't depend on the
    // frame rate. At 0.6 seconds, 2.4 is cut to step 2, which is rotation 8.
    const uint32_t step = uint32_t(d.m_PreviewTime * TURN_STEPS_PER_SECOND) % TURN_STEPS;
    const RideVehicleEntry& entry = object.Entry(entry_index);
    emit(sink, user, RIDE_PREVIEW_VEHICLE, car_picture(entry, step * ROTATIONS_PER_TURN_STEP, r, set), AREA_X, AREA_Y,
         r.m_VehicleThirdColours[set] & 31);
}

// The second shop item wins over the first. If the index is still out of range after the fallback,
// nothing is drawn. The picture goes to the track area, which a stall doesn't otherwise use.
void draw_item(const Ride& r, RidePreviewSink sink, void* user) {
    uint8_t item = ride_object_second_shop_item(r.m_Object);
    if (item == SHOP_ITEM_NONE)
        item = ride_object_shop_item(r.m_Object);
    if (item >= SHOP_ITEM_COUNT)
        return;
    emit(sink, user, RIDE_PREVIEW_TRACK, (ITEM_IMAGE_BASE + item) | colour1(r.m_TrackMainColours[0]) | ONE_COLOUR_FLAG,
         AREA_X, AREA_Y);
}

// Lets the renderer notice that the view it remembers has been released in the meantime, so that
// it makes a new one instead of drawing into a dead slot.
bool view_in_use(GameViewList* list, int view) {
    const GameView* v = list->View(view);
    return v && v->m_InUse;
}

bool s_ReportedFull = false;  // the preview asks again every frame: say it once

// Sets up one view whose bitmap is shared by all the preview areas and returns its index, or -1
// when none is free. The caller stores that -1 and so tries again on the next frame.
int create_preview_view(GameInterface& gi) {
    GameViewList* list = gi.GetViewList();
    const int view = list->AcquireView(0, 0);
    if (view < 0) {
        if (!s_ReportedFull)
            engine_log("Ride window preview: no free view");
        s_ReportedFull = true;
        return -1;
    }
    list->SetBackgroundColour(view, 0, 0, 0, 0);
    list->SetViewFlags(view, 1);  // drawn here, not by the view renderer
    list->ResizeView(view, RIDE_PREVIEW_VIEW_SIZE, RIDE_PREVIEW_VIEW_SIZE, 1);
    list->SetZoomLevel(view, 0, 0);
    list->SetRotation(view, 0);
    gi.SetViewCentre(view, PREVIEW_CENTRE, PREVIEW_CENTRE, 0, 0);
    list->ResetRegions(view);
    for (int a = 0; a < RIDE_PREVIEW_AREA_COUNT; ++a) {
        const RidePreviewAreaRect& rect = g_RidePreviewAreas[a];
        // The region number is the area number; ride_window_render_vehicle_preview relies on this
        // when it selects a region by area.
        list->SetRegion(view, a, rect.m_Offset, rect.m_Width, rect.m_Height);
    }
    return view;
}

// Passed through the sink's user pointer. It points to the renderer's local target, so it is valid
// only during that one call.
struct AreaDraw {
    int m_Area;
    const DrawingTarget* m_Target;
};

void draw_into_area(void* user, const RidePreviewDraw& d) {
    const AreaDraw& a = *static_cast<const AreaDraw*>(user);
    // The draw list is produced in full for every area, and this test keeps just the sprites of
    // the region now selected. Coordinates are relative to the target's own origin.
    if (d.m_Area == a.m_Area)
        draw_sprite(*a.m_Target, d.m_Image, a.m_Target->m_X + d.m_X, a.m_Target->m_Y + d.m_Y, d.m_ThirdColour, false);
}

}  // namespace

// Decides what a preview shows without touching any bitmap: each sprite goes to the sink in
// drawing order, later ones on top within an area. An unfilled record, a free ride slot or another
// kind produces nothing.
void ride_window_preview_draws(const RideWindowData& d, int kind, RidePreviewSink sink, void* user) {
    if (sink == nullptr || d.m_Filled == 0)
        return;
    const Ride* r = ride_get_used(d.m_RideIndex);
    if (r == nullptr)
        return;
    // May be null. The vehicle previews are then skipped, but track and entrance are still drawn,
    // as they don't need the object.
    const RideObject* object = ride_object_record(r->m_Object);
    if (kind == PREVIEW_KIND_VEHICLES) {
        if (object)
            draw_trains(*r, *object, sink, user);
        return;
    }
    if (kind != PREVIEW_KIND_COLOURS)
        return;
    if (d.m_Stall) {
        if (d.m_OptionMask & RIDE_OPTION_TRACK_PREVIEW)
            draw_item(*r, sink, user);
        return;
    }
    // The mask limits the selected scheme to 0 to 3 before it indexes the track colours.
    if (d.m_OptionMask & RIDE_OPTION_TRACK_PREVIEW)
        draw_track(*r, d.m_ColourSchemes.m_Selected & 3, sink, user);
    if ((d.m_OptionMask & RIDE_OPTION_VEHICLE_PREVIEW) && object)
        draw_turning_car(d, *r, *object, sink, user);
    if (d.m_OptionMask & RIDE_OPTION_ENTRANCE_PREVIEW)
        draw_entrance(*r, sink, user);
}

void ride_window_render_vehicle_preview(RideWindowData* record, int kind, float seconds) {
    if (record == nullptr)
        return;
    // Time moves on before any early return, so the car's turn continues even when nothing can be
    // drawn. The frame counter is a single byte and wraps from 255 to 0.
    record->m_PreviewTime += seconds;
    ++record->m_PreviewFrames;
    if (kind != PREVIEW_KIND_VEHICLES && kind != PREVIEW_KIND_COLOURS)
        return;
    GameInterface* gi = g_GameInterface;
    GameViewList* list = gi ? gi->GetViewList() : nullptr;
    if (list == nullptr)
        return;
    if (record->m_PreviewViewId < 0 || !view_in_use(list, record->m_PreviewViewId))
        record->m_PreviewViewId = create_preview_view(*gi);
    const int view = record->m_PreviewViewId;
    if (view < 0)
        return;
    const int first = kind == PREVIEW_KIND_VEHICLES ? RIDE_PREVIEW_TRAINS : RIDE_PREVIEW_TRACK;
    const int last = kind == PREVIEW_KIND_VEHICLES ? RIDE_PREVIEW_TRAINS : RIDE_PREVIEW_ENTRANCE;
    for (int area = first; area <= last; ++area) {
        list->SelectRegion(view, area);
        DrawingTarget target{};
        // An area without a bitmap is skipped alone; the others are still drawn.
        if (!list->GetDrawingTarget(view, &target) || target.m_Bits == nullptr)
            continue;
        // Cleared before each drawing, since the car changes its direction and size and pixels of
        // the previous picture would otherwise remain around it.
        std::memset(target.m_Bits, 0, size_t(target.m_Pitch) * target.m_Height);
        AreaDraw a{area, &target};
        ride_window_preview_draws(*record, kind, draw_into_area, &a);
    }
    // The loop leaves the last area selected, so the whole bitmap is selected again for whoever
    // uses the view next.
    list->SelectRegion(view, SELECT_FULL_BITMAP);
    list->ResizeView(view, RIDE_PREVIEW_VIEW_SIZE, RIDE_PREVIEW_VIEW_SIZE, 1);
}

// The filled check comes before the index is used because a zeroed record would hold 0, which
// looks like a real view. Setting -1 afterwards makes a second call harmless and lets the next
// render create a new view.
void ride_window_release_preview(RideWindowData* record) {
    if (record == nullptr || record->m_Filled == 0 || record->m_PreviewViewId < 0)
        return;
    if (g_GameInterface && g_GameInterface->GetViewList())
        g_GameInterface->GetViewList()->ReleaseView(record->m_PreviewViewId);
    record->m_PreviewViewId = -1;
}
