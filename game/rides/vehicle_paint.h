#pragma once
// The painter of vehicle sprites: every car turns its pitch, bank, direction, swing,
// spin, animation, restraints, riders and colours into sprites with boxes, by the paint
// kinds of its vehicle entry. Most cars take the standard program, which picks an image
// group by pitch and bank and falls back to simpler groups the entry lacks.
#include <cstdint>

struct SpriteRecord;
struct RideVehicleEntry;
struct Vehicle;

// A car's box: offsets from the car (z from its height) and lengths, z less one.
struct VehicleBox {
    int8_t m_X, m_Y, m_Z;
    int8_t m_LengthX, m_LengthY, m_LengthZLess1;
};
struct VehicleBoxTable {
    const VehicleBox* m_Boxes;
    uint16_t m_Count;
};
constexpr int VEHICLE_DRAW_ORDER_COUNT = 16;
// The boxes by draw order, made by the build (tools/vehicle_boxes).
extern const VehicleBoxTable g_VehicleBoxTables[VEHICLE_DRAW_ORDER_COUNT];

// The entry cable-lift cars (ride object 255) are drawn with.
const RideVehicleEntry& vehicle_paint_cable_lift_entry();

// Paints the car at height z, direction d (the car's direction plus 8 x the view
// rotation, 0 to 31); the session's origin is at the car.
void vehicle_paint(const SpriteRecord* vehicle, int z, int direction);

// What the standard program picks for a car: an image (before swing, spin and animation)
// and a box index, and the entry whose images it is.
struct VehicleImagePick {
    uint32_t m_Image;
    int m_Box;
    bool m_Restraint;  // a restraint image: takes no swing frame
    const RideVehicleEntry* m_Entry;
};
// `entries` are the car's object's four entries (null past the object), `index` the
// entry in use. False when the entry is missing.
bool vehicle_paint_pick(const Vehicle& car, const RideVehicleEntry* const entries[4], int index, int direction,
                        VehicleImagePick* out);
