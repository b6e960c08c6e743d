#pragma once
// Staff members: people of peep type 1 with a staff type, a staff number, a slot in the
// staff slot table and orders. The hire, fire and orders commands, the wages, and the
// tidying of names and work counters when a park starts.
#include <cstdint>

#include "game/peeps/staff_types.h"

struct Peep;

enum StaffType : uint8_t {
    STAFF_TYPE_HANDYMAN = 0,
    STAFF_TYPE_MECHANIC = 1,
    STAFF_TYPE_SECURITY = 2,
    STAFF_TYPE_ENTERTAINER = 3,
};

constexpr uint8_t STAFF_EXPENDITURE_WAGES = 10;
constexpr int STAFF_HIRE_FREE_SLOTS = 400;

// Per staff type: sprite set, name text, default orders, monthly wage.
struct StaffTypeInfo {
    uint8_t m_SpriteSet;
    uint16_t m_NameId;
    uint8_t m_DefaultOrders;
    uint16_t m_MonthlyWage;
};
extern const StaffTypeInfo g_StaffTypes[4];

// Orders (`target_timer`).
enum : uint8_t {
    STAFF_ORDER_SWEEP = 0x01,
    STAFF_ORDER_WATER = 0x02,
    STAFF_ORDER_EMPTY_BINS = 0x04,
    STAFF_ORDER_MOW = 0x08,
    STAFF_ORDER_INSPECT = 0x01,
    STAFF_ORDER_FIX = 0x02,
};

// Work counters (bytes 228 to 234 of the record): handyman lawns mown, gardens watered,
// litter swept, bins emptied; mechanic rides fixed (0), rides inspected (1).
enum StaffCounter : int {
    STAFF_COUNTER_LAWNS = 0,
    STAFF_COUNTER_GARDENS = 1,
    STAFF_COUNTER_LITTER = 2,
    STAFF_COUNTER_BINS = 3,
    STAFF_COUNTER_RIDES_FIXED = 0,
    STAFF_COUNTER_RIDES_INSPECTED = 1,
};
uint16_t staff_counter(const Peep& staff, int counter);
void staff_add_to_counter(Peep& staff, int counter);

// Command 29: x, y, z (v1) and staff type (v2); res1 the new member's sprite index.
// x 0x8000 hires the member into the player's hand (state 9).
void game_command_hire_staff(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t type, int32_t v3, int32_t v4,
                             int32_t* cost, int32_t* res1, int32_t* res2);
// Command 31: the member's sprite index (v1).
void game_command_fire_staff(int32_t x, int32_t y, uint32_t flags, int32_t sprite, int32_t v2, int32_t v3, int32_t v4,
                             int32_t* cost, int32_t* res1, int32_t* res2);
// Command 32: the member's sprite index (v1) and a value (v2): bit 7 set dresses an
// entertainer in costume (value AND 0x7F), otherwise the value is the new orders byte.
void game_command_set_staff_orders(int32_t x, int32_t y, uint32_t flags, int32_t sprite, int32_t value, int32_t v3,
                                   int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// The staff member in slot `index`, null when it is not a staff member on the people list.
Peep* staff_get(uint16_t index);
// The member's staff type, or -1 when it is not one of the four.
int staff_type_of(const Peep& staff);

// Quarter-monthly: a quarter of each member's monthly wage, unless the park takes no money.
void staff_pay_wages();
// Number of staff members on the people list.
int staff_count();
// Re-sorts every staff member into the people list by name (park start and load).
void staff_update_names();
// Hire dates become the current month and the work counters 0 (park start).
void staff_reset_stats_on_start();
// Asks for a refresh of the staff list for the member.
void staff_window_refresh(const Peep& staff);
// After a load: every staff member's slot and type within their tables (logged; false
// when any was not), and the per-type patrol maps rebuilt from the loaded slots.
bool staff_validate_after_load();

// A staff member's choice of direction at a tile centre: 0 none, 1 a new destination.
int staff_choose_direction(Peep& staff);
// The security guard's look (its sprite set) by its state.
void staff_update_security_sprite(Peep& staff);
