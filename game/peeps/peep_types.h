/*
 * Fixes the bytes of a person record and the numbers stored in them, so that code can view a
 * sprite slot directly as a Peep. Guests and staff share the one layout, and m_PeepType decides
 * how the few double-use fields are read. Thoughts and pathfinding memory sit inside the record as
 * small fixed arrays, while the carried items are split over two words far apart. The assertions
 * at the end stop the build when a field moves.
 */
#pragma once
// The person record: a guest or a staff member is a 256-byte sprite slot of kind 1. The
// layout is part of every park file and quick-resume dump, so every offset is fixed and
// checked here. Also the state numbering, flag and item words and the thought slot, and
// the guests' values kept in the park state (park offset 108, saved with the park).
#include <cstddef>
#include <cstdint>

constexpr int PARK_PROBLEM_COOLDOWNS = 7;

struct GuestValues {
    uint32_t m_NextGuestNumber;
    // Since 0 already selects the default, a park whose guests bring no cash needs the separate
    // value 0xFFFF.
    uint16_t m_NewGuestCash;  // 0xFFFF: guests bring no cash; 0: the default
    uint16_t m_RidesInUse;
    uint16_t m_LostComplaints;
    uint16_t m_ExitComplaints;
    // As 0 means the default, a starting happiness of exactly 0 can't be asked for here.
    uint8_t m_NewGuestHappiness;  // 0: the default
    uint8_t m_NewGuestHunger;
    uint8_t m_NewGuestThirst;
    uint8_t m_ProblemCooldowns[PARK_PROBLEM_COOLDOWNS];
    uint8_t m_Spare[2];
};
// 4 + 4 x 2 + 3 + 7 + 2 = 24 bytes, with no padding. m_Spare fills the last two, so a change to
// PARK_PROBLEM_COOLDOWNS has to be balanced there.
static_assert(sizeof(GuestValues) == 24);

// ---- States ----

enum PeepState : uint8_t {
    // The numbers are stored in m_State and so end up in saved parks: renumbering or inserting a
    // state in the middle would change what old records mean.
    PEEP_STATE_FALLING = 0,
    PEEP_STATE_LANDED = 1,
    PEEP_STATE_QUEUING_FRONT = 2,
    PEEP_STATE_ON_RIDE = 3,
    PEEP_STATE_LEAVING_RIDE = 4,
    PEEP_STATE_WALKING = 5,
    PEEP_STATE_QUEUING = 6,
    PEEP_STATE_ENTERING_RIDE = 7,
    PEEP_STATE_SITTING = 8,
    PEEP_STATE_PICKED_UP = 9,
    PEEP_STATE_PATROLLING = 10,
    PEEP_STATE_MOWING = 11,
    PEEP_STATE_SWEEPING = 12,
    PEEP_STATE_ENTERING_PARK = 13,
    PEEP_STATE_LEAVING_PARK = 14,
    PEEP_STATE_ANSWERING = 15,
    PEEP_STATE_FIXING = 16,
    PEEP_STATE_BUYING = 17,
    PEEP_STATE_WATCHING = 18,
    PEEP_STATE_EMPTYING_BIN = 19,
    PEEP_STATE_USING_BIN = 20,
    PEEP_STATE_WATERING = 21,
    PEEP_STATE_HEADING_TO_INSPECT = 22,
    PEEP_STATE_INSPECTING = 23,
};
// One more than the highest state, 23; a new state at the end must raise it.
constexpr int PEEP_STATE_COUNT = 24;

enum : uint8_t {
    PEEP_TYPE_GUEST = 0,
    PEEP_TYPE_STAFF = 1,
};

// Ride-visit steps the walking code sets (states 6 and 7).
enum : uint8_t {
    PEEP_RIDE_SUB_STATE_QUEUE_END = 10,
    PEEP_RIDE_SUB_STATE_AT_ENTRANCE = 11,
    PEEP_RIDE_SUB_STATE_IN_FACILITY = 19,
};

// ---- Flags ----

enum PeepFlags : uint32_t {
    PEEP_FLAG_LEAVING_PARK = 1u << 0,
    // Tracked exactly by PEEP_TICK_SLOW_WALK, so both setting and clearing this flag must be
    // followed by peep_tick_bits_note.
    PEEP_FLAG_SLOW_WALK = 1u << 1,
    PEEP_FLAG_PATHFIND_WIDE = 1u << 2,  // the next searches may pass 16 junctions
    PEEP_FLAG_TRACKING = 1u << 3,
    PEEP_FLAG_WAVING = 1u << 4,
    PEEP_FLAG_HAS_PAID_FOR_PARK_ENTRY = 1u << 5,
    PEEP_FLAG_PHOTO = 1u << 6,
    PEEP_FLAG_PAINTING = 1u << 7,
    PEEP_FLAG_WOW = 1u << 8,
    PEEP_FLAG_LITTER = 1u << 9,
    PEEP_FLAG_LOST = 1u << 10,
    PEEP_FLAG_HUNGER = 1u << 11,
    PEEP_FLAG_TOILET = 1u << 12,
    PEEP_FLAG_CROWDED = 1u << 13,
    PEEP_FLAG_HAPPINESS = 1u << 14,
    PEEP_FLAG_NAUSEA = 1u << 15,
    // This flag, pizza, contagious, joy and ice cream share the one tick bit PEEP_TICK_FLAGS.
    // Setting one without a note can leave that bit clear, and the guest's effect is then skipped.
    PEEP_FLAG_PURPLE = 1u << 16,
    PEEP_FLAG_PIZZA = 1u << 17,
    PEEP_FLAG_EXPLODE = 1u << 18,
    PEEP_FLAG_RIDE_SHOULD_BE_MARKED_AS_FAVOURITE = 1u << 19,
    PEEP_FLAG_PARK_ENTRANCE_CHOSEN = 1u << 20,
    PEEP_FLAG_LOST_CHECK_TOGGLE = 1u << 21,
    PEEP_FLAG_CONTAGIOUS = 1u << 22,
    PEEP_FLAG_JOY = 1u << 23,
    PEEP_FLAG_ANGRY = 1u << 24,
    PEEP_FLAG_ICE_CREAM = 1u << 25,
    PEEP_FLAG_NICE_RIDE = 1u << 26,
    PEEP_FLAG_JOY_RIDE = 1u << 27,  // a thought of joy on boarding some rides
};

// ---- Items ----

// What a guest carries: item n < 32 is bit n of items_low, n >= 32 bit n - 32 of items_high.
enum PeepItem : uint8_t {
    // Numbers are bit positions and have gaps. For example, SHOP_ITEM_PRETZEL is 35, so it is bit
    // 35 - 32 = 3 of the high word, mask 0x8.
    SHOP_ITEM_BALLOON = 0,
    SHOP_ITEM_MAP = 2,
    SHOP_ITEM_UMBRELLA = 4,
    SHOP_ITEM_DRINK = 5,
    SHOP_ITEM_BURGER = 6,
    SHOP_ITEM_FRIES = 7,
    SHOP_ITEM_ICE_CREAM = 8,
    SHOP_ITEM_CANDYFLOSS = 9,
    SHOP_ITEM_PIZZA = 13,
    SHOP_ITEM_VOUCHER = 14,
    SHOP_ITEM_POPCORN = 15,
    SHOP_ITEM_HOT_DOG = 16,
    SHOP_ITEM_TENTACLE = 17,
    SHOP_ITEM_HAT = 18,
    SHOP_ITEM_TOFFEE_APPLE = 19,
    SHOP_ITEM_TSHIRT = 20,
    SHOP_ITEM_DOUGHNUT = 21,
    SHOP_ITEM_COFFEE = 22,
    SHOP_ITEM_CHICKEN = 24,
    SHOP_ITEM_LEMONADE = 25,
    SHOP_ITEM_PRETZEL = 35,
    SHOP_ITEM_CHOCOLATE = 36,
    SHOP_ITEM_ICED_TEA = 37,
    SHOP_ITEM_FUNNEL_CAKE = 38,
    SHOP_ITEM_SUNGLASSES = 39,
    SHOP_ITEM_BEEF_NOODLES = 40,
    SHOP_ITEM_FRIED_RICE_NOODLES = 41,
    SHOP_ITEM_WONTON_SOUP = 42,
    SHOP_ITEM_MEATBALL_SOUP = 43,
    SHOP_ITEM_FRUIT_JUICE = 44,
    SHOP_ITEM_SOYBEAN_MILK = 45,
    SHOP_ITEM_SUJONGKWA = 46,
    SHOP_ITEM_SUB_SANDWICH = 47,
    SHOP_ITEM_COOKIE = 48,
    SHOP_ITEM_ROAST_SAUSAGE = 52,
};
constexpr int PEEP_ITEM_COUNT = 64;

// Item masks follow the same split: 0x012BA3C0 has bit 6 set for the burger and bit 13 for the
// pizza. Test the low masks against m_ItemsLow and the high ones against m_ItemsHigh; mixing them
// would match unrelated items.
constexpr uint32_t PEEP_ITEMS_FOOD_LOW = 0x012BA3C0;
constexpr uint32_t PEEP_ITEMS_FOOD_HIGH = 0x00118F48;
// The food masks plus the drinks: bits 5, 22 and 25 are added in the low word, and bits 4, 5, 12,
// 13 and 14 in the high word. A new food item belongs in both pairs.
constexpr uint32_t PEEP_ITEMS_FOOD_OR_DRINK_LOW = 0x036BA3E0;
constexpr uint32_t PEEP_ITEMS_FOOD_OR_DRINK_HIGH = 0x0011FF78;
// Shares no bit with the food and drink masks, so an item counts as one or the other. The bits set
// are items 10, 11, 12, 23, 26 and 27 here, and 49, 50, 51 and 53 in the high word.
constexpr uint32_t PEEP_ITEMS_CONTAINER_LOW = 0x0C801C00;
constexpr uint32_t PEEP_ITEMS_CONTAINER_HIGH = 0x002E0000;

// Voucher kinds.
enum : uint8_t {
    // 0 is a real kind, so m_VoucherType alone can't show that a guest has no voucher; carrying
    // one is item bit 14.
    PEEP_VOUCHER_FREE_ENTRY = 0,
    PEEP_VOUCHER_FREE_RIDE = 1,
    PEEP_VOUCHER_HALF_PRICE_ENTRY = 2,
    PEEP_VOUCHER_FREE_ITEM = 3,
};

// ---- Actions and animation ----

enum : uint8_t {
    PEEP_ACTION_SICK = 8,
    PEEP_ACTION_WAVE = 24,
    PEEP_ACTION_JOY = 20,
    PEEP_ACTION_READ_MAP = 21,
    // The two "none" values are the highest on purpose of the test m_Action >=
    // PEEP_ACTION_NONE_IDLE, which accepts both. A real action must stay below 254.
    PEEP_ACTION_NONE_IDLE = 254,  // none, free for an idle action
    PEEP_ACTION_NONE = 255,
};
constexpr int PEEP_ACTION_COUNT = 31;

constexpr int PEEP_SPRITE_SET_COUNT = 48;
constexpr int PEEP_ANIM_GROUP_COUNT = 37;
constexpr uint8_t PEEP_ANIM_GROUP_HELD = 11;
constexpr uint8_t PEEP_ANIM_GROUP_NONE = 255;
constexpr uint8_t PEEP_ANIM_STANDING = 2;
constexpr uint8_t PEEP_ANIM_SITTING = 7;
constexpr uint8_t PEEP_FRAME_END = 255;

// window_flags bits.
enum : uint8_t {
    // Separate bits, so changes of several kinds can be OR-ed into m_WindowFlags without losing
    // one another.
    PEEP_WINDOW_THOUGHTS = 1u << 0,
    PEEP_WINDOW_MOOD = 1u << 1,
    PEEP_WINDOW_NEEDS = 1u << 2,
    PEEP_WINDOW_INVENTORY = 1u << 3,
    PEEP_WINDOW_FAVOURITE = 1u << 4,
};

// next_flags: a footpath's slope bits, or 8 on the land surface.
enum : uint8_t {
    // The direction means something only together with the slope bit: 0x06 is a slope with
    // direction 2, while 0x02 has no slope.
    PEEP_NEXT_SLOPE_DIRECTION = 0x03,
    PEEP_NEXT_SLOPED = 0x04,
    PEEP_NEXT_SURFACE = 0x08,
    // A mask of two bits, one of them PEEP_NEXT_SURFACE, so test it with & and not with equality.
    PEEP_NEXT_NOT_PATH = 0x18,
};

// ---- Thoughts ----

struct PeepThought {
    uint8_t m_Type;       // 0 to 171; PEEP_THOUGHT_NONE ends the list
    uint8_t m_Argument;   // ride or item, 255 none
    // Moves only forward: 0 waits its turn, 1 is on show, and on reaching 28 the thought is
    // removed by peep_thoughts_age.
    uint8_t m_Freshness;  // 0 new, 1 shown, 2 to 27 ageing
    // Stands still while the thought is new, counts to 220 while it is shown, then restarts and
    // wraps at 256 for each further step of freshness.
    uint8_t m_Timer;
};
static_assert(sizeof(PeepThought) == 4);
// Each slot takes 4 bytes of the record, so the five fill offsets 176 to 195. Another slot would
// move all the fields behind them.
constexpr int PEEP_THOUGHT_SLOTS = 5;
// Outside the type range 0 to 171, so it can't clash with a real thought. An all-zero slot is a
// thought of type 0, not an empty one.
constexpr uint8_t PEEP_THOUGHT_NONE = 255;
constexpr int PEEP_THOUGHT_TYPE_COUNT = 172;

// ---- Pathfinding memory ----

struct PeepPathGoal {
    uint8_t m_X;  // tile
    uint8_t m_Y;
    uint8_t m_Z;
    // Its range is that of PEEP_JUNCTION_SLOTS, so the two must change together.
    uint8_t m_NextSlot;  // 0 to 3
};
struct PeepJunction {
    uint8_t m_X;
    uint8_t m_Y;
    uint8_t m_Z;
    // A bit is cleared as its direction is taken; 0 means that all four have been tried.
    uint8_t m_Untried;  // directions not taken yet, low four bits
};
constexpr int PEEP_JUNCTION_SLOTS = 4;

// ---- The record ----

struct Peep {
    // Common sprite header.
    uint8_t m_Kind;
    uint8_t m_Subtype;
    uint16_t m_NextInTile;
    uint16_t m_Next;
    uint16_t m_Previous;
    uint8_t m_List;
    uint8_t m_SpriteHeightBelow;
    uint16_t m_Index;
    uint16_t m_SpriteFlags;
    // In a signed 16-bit field 0x8000 reads back as -32768, so compare with that value or a cast.
    // The plain literal 0x8000 is the int 32768 and would not match.
    int16_t m_X;  // 0x8000: off the map
    int16_t m_Y;
    int16_t m_Z;
    uint8_t m_SpriteWidth;
    uint8_t m_SpriteHeightAbove;
    int16_t m_Box[4];
    // The factor leaves the low three bits free: direction 3 is stored as 24, and dividing by 8
    // gives it back.
    uint8_t m_SpriteDirection;  // direction x 8
    // Holds offsets 31 to 33 so that m_NameId stays at 34.
    uint8_t m_Raw31[3];
    uint16_t m_NameId;
    // Person fields.
    uint16_t m_NextX;
    uint16_t m_NextY;
    uint8_t m_NextZ;
    uint8_t m_NextFlags;
    uint8_t m_OutsidePark;
    // A plain byte rather than the enum, so a value read from a file can lie outside PeepState;
    // check it against PEEP_STATE_COUNT before using it as an index.
    uint8_t m_State;  // PeepState
    uint8_t m_SubState;
    uint8_t m_SpriteSet;
    uint8_t m_PeepType;
    // Check m_PeepType before reading or counting this up: on a staff record the same byte is the
    // staff type.
    uint8_t m_RidesRidden;  // staff: the staff type
    uint8_t m_ShirtColour;
    uint8_t m_TrousersColour;
    int16_t m_DestX;
    int16_t m_DestY;
    uint8_t m_DestTolerance;
    uint8_t m_StateVar;
    uint8_t m_Energy;
    uint8_t m_EnergyTarget;
    uint8_t m_Happiness;
    uint8_t m_HappinessTarget;
    uint8_t m_Nausea;
    uint8_t m_NauseaTarget;
    uint8_t m_Hunger;
    uint8_t m_Thirst;
    uint8_t m_Toilet;
    uint8_t m_Mass;
    uint8_t m_ConsumeTime;
    uint8_t m_IntensityPref;
    uint8_t m_NauseaTolerance;
    uint8_t m_WindowFlags;
    // The other two tallies are at offsets 232 and 234, so the three can't be walked as an array.
    uint16_t m_ItemSpendingTally0;
    uint8_t m_RideTypesRidden[16];
    // Items 32 to 63. The low word is the record's last field, at offset 252, so the pair can't be
    // read as one 64-bit value.
    uint32_t m_ItemsHigh;
    // Three entries only; m_PhotoRide3 lies apart at offset 199, and a loop over this array
    // doesn't reach it.
    uint8_t m_PhotoRides[3];
    uint8_t m_Reserved95[9];
    uint8_t m_CurrentRide;
    uint8_t m_CurrentStation;
    uint8_t m_CurrentTrain;
    uint8_t m_CurrentCar;
    uint8_t m_CurrentSeat;
    uint8_t m_ActivitySprite;
    uint8_t m_AnimGroup;
    uint8_t m_PendingAnim;
    uint8_t m_AnimFrame;
    uint8_t m_Action;
    uint8_t m_ActionStep;
    uint8_t m_StepBudget;
    // Link of the station's queue. Changing m_State alone leaves it in place;
    // peep_remove_from_queue is what joins the neighbours and shortens the queue.
    uint16_t m_NextInQueue;
    uint8_t m_Reserved118[2];
    uint8_t m_Direction;
    uint8_t m_LastEntranceRide;
    uint16_t m_TimeInQueue;
    // 32 bytes are 256 bits, room for one bit for each value a byte-sized ride index can take.
    uint8_t m_RidesRiddenMask[32];
    uint32_t m_GuestId;
    uint32_t m_Cash;
    uint32_t m_CashSpent;
    uint32_t m_ParkEntryTime;
    uint8_t m_BoardingWait;
    // RIDE_INDEX_NONE when there is none. After storing a ride here call peep_tick_bits_note, or
    // PEEP_TICK_PREVIOUS_RIDE may stay clear and the tick won't look at it.
    uint8_t m_PreviousRide;
    uint16_t m_PreviousRideTimer;
    // Newest first and without gaps: the ageing loop stops at the first empty slot, so a thought
    // behind a hole would no longer age. Slot 0 alone tells whether the list is empty.
    PeepThought m_Thoughts[PEEP_THOUGHT_SLOTS];
    uint8_t m_PathCheckCounter;
    // Holds a ride for guests but a staff slot for staff, so code that clears or compares target
    // rides must leave staff records out.
    uint8_t m_TargetRide;  // staff: the staff slot
    uint8_t m_TargetTimer;
    uint8_t m_PhotoRide3;
    // PEEP_TICK_FLAGS and PEEP_TICK_SLOW_WALK are derived from this word; note the record after
    // writing it, not before.
    uint32_t m_PeepFlags;
    PeepPathGoal m_PathGoal;  // all 0xFF: none
    PeepJunction m_Junctions[PEEP_JUNCTION_SLOTS];
    uint8_t m_WalkFrame;
    uint8_t m_LitterSeen;
    uint8_t m_RideTime;
    uint8_t m_VomitSeen;
    uint16_t m_EntrySpending;
    uint16_t m_RideSpending;
    uint16_t m_ItemSpendingTally1;
    uint16_t m_ItemSpendingTally2;
    uint8_t m_PurchaseCounts[3];
    uint8_t m_VandalismSeen;
    uint8_t m_VoucherType;
    uint8_t m_VoucherTarget;
    uint8_t m_SurroundingsTimer;
    uint8_t m_AngryTimer;
    uint8_t m_NoTargetCounter;
    uint8_t m_QueueDays;
    uint8_t m_BalloonColour;
    uint8_t m_UmbrellaColour;
    uint8_t m_HatColour;
    uint8_t m_FavouriteRide;
    uint8_t m_FavouriteRideRating;
    // Fills offset 251 so that m_ItemsLow starts at 252, a multiple of 4, and ends the record at
    // exactly 256.
    uint8_t m_Reserved251;
    uint32_t m_ItemsLow;
};
// One record must fill one sprite slot; a larger struct would reach into the next sprite.
static_assert(sizeof(Peep) == 256);
// Keeps the record usable at any address that is a multiple of 4; a field with 8-byte alignment
// would ask more of the slot than that.
static_assert(alignof(Peep) <= 4);
// The size check alone would miss two fields of equal size changing places, so the offsets are
// pinned one by one. When a field grows, the first failing line points to the field just behind
// it. A new field should take over reserved bytes and get its own line here.
static_assert(offsetof(Peep, m_NextInTile) == 2);
static_assert(offsetof(Peep, m_Next) == 4);
static_assert(offsetof(Peep, m_Previous) == 6);
static_assert(offsetof(Peep, m_List) == 8);
static_assert(offsetof(Peep, m_SpriteHeightBelow) == 9);
static_assert(offsetof(Peep, m_Index) == 10);
static_assert(offsetof(Peep, m_X) == 14);
static_assert(offsetof(Peep, m_Y) == 16);
static_assert(offsetof(Peep, m_Z) == 18);
static_assert(offsetof(Peep, m_SpriteWidth) == 20);
static_assert(offsetof(Peep, m_SpriteHeightAbove) == 21);
static_assert(offsetof(Peep, m_Box) == 22);
static_assert(offsetof(Peep, m_SpriteDirection) == 30);
static_assert(offsetof(Peep, m_NameId) == 34);
static_assert(offsetof(Peep, m_NextX) == 36);
static_assert(offsetof(Peep, m_NextY) == 38);
static_assert(offsetof(Peep, m_NextZ) == 40);
static_assert(offsetof(Peep, m_NextFlags) == 41);
static_assert(offsetof(Peep, m_OutsidePark) == 42);
static_assert(offsetof(Peep, m_State) == 43);
static_assert(offsetof(Peep, m_SubState) == 44);
static_assert(offsetof(Peep, m_SpriteSet) == 45);
static_assert(offsetof(Peep, m_PeepType) == 46);
static_assert(offsetof(Peep, m_RidesRidden) == 47);
static_assert(offsetof(Peep, m_ShirtColour) == 48);
static_assert(offsetof(Peep, m_TrousersColour) == 49);
static_assert(offsetof(Peep, m_DestX) == 50);
static_assert(offsetof(Peep, m_DestY) == 52);
static_assert(offsetof(Peep, m_DestTolerance) == 54);
static_assert(offsetof(Peep, m_StateVar) == 55);
static_assert(offsetof(Peep, m_Energy) == 56);
static_assert(offsetof(Peep, m_EnergyTarget) == 57);
static_assert(offsetof(Peep, m_Happiness) == 58);
static_assert(offsetof(Peep, m_HappinessTarget) == 59);
static_assert(offsetof(Peep, m_Nausea) == 60);
static_assert(offsetof(Peep, m_NauseaTarget) == 61);
static_assert(offsetof(Peep, m_Hunger) == 62);
static_assert(offsetof(Peep, m_Thirst) == 63);
static_assert(offsetof(Peep, m_Toilet) == 64);
static_assert(offsetof(Peep, m_Mass) == 65);
static_assert(offsetof(Peep, m_ConsumeTime) == 66);
static_assert(offsetof(Peep, m_IntensityPref) == 67);
static_assert(offsetof(Peep, m_NauseaTolerance) == 68);
static_assert(offsetof(Peep, m_WindowFlags) == 69);
static_assert(offsetof(Peep, m_ItemSpendingTally0) == 70);
static_assert(offsetof(Peep, m_RideTypesRidden) == 72);
static_assert(offsetof(Peep, m_ItemsHigh) == 88);
static_assert(offsetof(Peep, m_PhotoRides) == 92);
static_assert(offsetof(Peep, m_Reserved95) == 95);
static_assert(offsetof(Peep, m_CurrentRide) == 104);
static_assert(offsetof(Peep, m_CurrentStation) == 105);
static_assert(offsetof(Peep, m_CurrentTrain) == 106);
static_assert(offsetof(Peep, m_CurrentCar) == 107);
static_assert(offsetof(Peep, m_CurrentSeat) == 108);
static_assert(offsetof(Peep, m_ActivitySprite) == 109);
static_assert(offsetof(Peep, m_AnimGroup) == 110);
static_assert(offsetof(Peep, m_PendingAnim) == 111);
static_assert(offsetof(Peep, m_AnimFrame) == 112);
static_assert(offsetof(Peep, m_Action) == 113);
static_assert(offsetof(Peep, m_ActionStep) == 114);
static_assert(offsetof(Peep, m_StepBudget) == 115);
static_assert(offsetof(Peep, m_NextInQueue) == 116);
static_assert(offsetof(Peep, m_Reserved118) == 118);
static_assert(offsetof(Peep, m_Direction) == 120);
static_assert(offsetof(Peep, m_LastEntranceRide) == 121);
static_assert(offsetof(Peep, m_TimeInQueue) == 122);
static_assert(offsetof(Peep, m_RidesRiddenMask) == 124);
static_assert(offsetof(Peep, m_GuestId) == 156);
static_assert(offsetof(Peep, m_Cash) == 160);
static_assert(offsetof(Peep, m_CashSpent) == 164);
static_assert(offsetof(Peep, m_ParkEntryTime) == 168);
static_assert(offsetof(Peep, m_BoardingWait) == 172);
static_assert(offsetof(Peep, m_PreviousRide) == 173);
static_assert(offsetof(Peep, m_PreviousRideTimer) == 174);
static_assert(offsetof(Peep, m_Thoughts) == 176);
static_assert(offsetof(Peep, m_PathCheckCounter) == 196);
static_assert(offsetof(Peep, m_TargetRide) == 197);
static_assert(offsetof(Peep, m_TargetTimer) == 198);
static_assert(offsetof(Peep, m_PhotoRide3) == 199);
static_assert(offsetof(Peep, m_PeepFlags) == 200);
static_assert(offsetof(Peep, m_PathGoal) == 204);
static_assert(offsetof(Peep, m_Junctions) == 208);
static_assert(offsetof(Peep, m_WalkFrame) == 224);
static_assert(offsetof(Peep, m_LitterSeen) == 225);
static_assert(offsetof(Peep, m_RideTime) == 226);
static_assert(offsetof(Peep, m_VomitSeen) == 227);
static_assert(offsetof(Peep, m_EntrySpending) == 228);
static_assert(offsetof(Peep, m_RideSpending) == 230);
static_assert(offsetof(Peep, m_ItemSpendingTally1) == 232);
static_assert(offsetof(Peep, m_ItemSpendingTally2) == 234);
static_assert(offsetof(Peep, m_PurchaseCounts) == 236);
static_assert(offsetof(Peep, m_VandalismSeen) == 239);
static_assert(offsetof(Peep, m_VoucherType) == 240);
static_assert(offsetof(Peep, m_VoucherTarget) == 241);
static_assert(offsetof(Peep, m_SurroundingsTimer) == 242);
static_assert(offsetof(Peep, m_AngryTimer) == 243);
static_assert(offsetof(Peep, m_NoTargetCounter) == 244);
static_assert(offsetof(Peep, m_QueueDays) == 245);
static_assert(offsetof(Peep, m_BalloonColour) == 246);
static_assert(offsetof(Peep, m_UmbrellaColour) == 247);
static_assert(offsetof(Peep, m_HatColour) == 248);
static_assert(offsetof(Peep, m_FavouriteRide) == 249);
static_assert(offsetof(Peep, m_FavouriteRideRating) == 250);
static_assert(offsetof(Peep, m_ItemsLow) == 252);
