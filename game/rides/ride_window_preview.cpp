// The mechanic a ride window zooms to and the tab icons; the vehicle previews are still a
// least body.
#include "game/rides/ride_window_preview.h"

#include <cstring>

#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/locator.h"
#include "game/core/locator_preview.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/train.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint8_t STAFF_TYPE_MECHANIC = 1;

void no_mechanic(RideMechanicResult* result) {
    result->m_Found = 0;
    format_string(TEXT_NO_MECHANIC_NEARBY, result->m_Text, sizeof(result->m_Text), nullptr);
}

void found_mechanic(RideMechanicResult* result, const Peep& mechanic) {
    result->m_Found = 1;
    SetLocatorResultFromTypeAndIndex(LOCATOR_KIND_PERSON, mechanic.m_Index, &result->m_Locator);
}

// Tabs 2 to 8: the still image and the animated one's base, shift and frame mask.
struct TabImage {
    uint32_t m_Still;
    uint32_t m_Animated;
    uint32_t m_Shift;
    uint32_t m_Mask;
};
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
constexpr int MISC_KIND_SEQUENCE = 3;

void set_one(SpriteGroup& g, uint32_t image, int16_t x = 0, int16_t y = 0) {
    g = SpriteGroup{};
    g.m_Count = 1;
    g.m_Images[0] = image;
    g.m_OffsetX[0] = x;
    g.m_OffsetY[0] = y;
}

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
    int entry_index = layout[0] == RIDE_CAR_LAYOUT_END ? object->DefaultEntry() : layout[0];
    for (int i = 0; i < RIDE_CAR_LAYOUT_MAX && layout[i] != RIDE_CAR_LAYOUT_END; ++i)
        if (i == view_car)
            entry_index = layout[i];
    const RideVehicleEntry& entry = object->Entry(entry_index);
    const uint16_t rotation_mask = read_le16(entry.m_Bytes + VEHICLE_ENTRY_ROTATION_MASK);
    const uint32_t rotation = animated ? (t & 255) / 2 + 16 : 16;
    const uint32_t colours =
        uint32_t(r.m_VehicleColours[0][0] & 31) << 19 | uint32_t(r.m_VehicleColours[0][1] & 31) << 24 | CAR_REMAP_FLAG;
    const int tab_height = int8_t(entry.m_Bytes[VEHICLE_ENTRY_TAB_HEIGHT]);
    const int y = 20 + ((object->Flags() & RIDE_OBJECT_FLAG_HALF_TAB_HEIGHT) ? tab_height / 2 : tab_height);
    set_one(g, (entry.FirstImage() + (rotation_mask & rotation) * entry.ImagesPerStep()) | colours, 15, int16_t(y));
    return true;
}

}  // namespace

void ride_button_image(ObjectPreviewRecord* record, int animated, uint32_t t) {
    if (!record)
        return;
    SpriteGroup& g = record->m_Group;
    set_one(g, OBJECT_PREVIEW_DEFAULT_IMAGE);
    const int tab = record->m_Kind;
    const Ride* r = ride_get_used(record->m_ColourEntry);
    if (tab >= FIRST_PLAIN_TAB && tab < FIRST_PLAIN_TAB + int(sizeof(TAB_IMAGES) / sizeof(TAB_IMAGES[0]))) {
        const TabImage& image = TAB_IMAGES[tab - FIRST_PLAIN_TAB];
        g.m_Images[0] = animated ? image.m_Animated + ((t >> image.m_Shift) & image.m_Mask) : image.m_Still;
    } else if (tab == 0 && r) {
        g.m_Images[0] = class_image(r->m_Type, animated, t);
    } else if (tab == 1 && r) {
        car_image(*r, animated, t, g);
    } else if (tab == 9) {
        uint32_t image = (peep_animation_group(0, 0).m_FirstImage + 1) | GUEST_COLOUR_FLAGS;
        if (animated)
            image += (t % 24) & 0x1C;
        set_one(g, image, 16, 20);
    }
}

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
    if (animated && kind == MISC_KIND_SEQUENCE)
        id += MISC_KIND_3_FRAMES[(t % image.m_Modulus) / 4];
    else if (animated)
        id += (t % image.m_Modulus) >> image.m_Shift;
    g.m_Images[0] = id;
}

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

void ride_window_render_vehicle_preview(RideWindowData*, int, float) {}
