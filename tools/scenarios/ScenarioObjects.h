#pragma once
// Which rides and stalls a packaged scenario offers: every ride object the build has, read
// once from the object list and sorted by what it is for a park (a gentle ride, a thrill
// ride, a coaster, a water ride, transport, food, drink, toilets, a shop, a service), and a
// pick per park from the row's seed, land words and objective: a set invented at the start
// (a gentle ride or more, food, drink and toilets, a thrill ride or coaster where the
// objective wants excitement) and a list to research that opens the rest over the years.
#include <cstdint>
#include <string>
#include <vector>

#include "game/map/plugin_types.h"

enum : uint8_t {
    SCENARIO_ROLE_GENTLE = 0,
    SCENARIO_ROLE_THRILL,
    SCENARIO_ROLE_COASTER,
    SCENARIO_ROLE_WATER,
    SCENARIO_ROLE_TRANSPORT,
    SCENARIO_ROLE_FOOD,
    SCENARIO_ROLE_DRINK,
    SCENARIO_ROLE_TOILETS,
    SCENARIO_ROLE_SHOP,     // souvenirs, balloons, hats
    SCENARIO_ROLE_SERVICE,  // information, first aid, cash
    SCENARIO_ROLE_COUNT,
};

// "gentle", "thrill", ... for a role.
const char* scenario_role_name(uint8_t role);

struct ScenarioRideObject {
    std::string m_Id;  // identifier, spaces taken off
    ObjectHeader m_Header;
    uint8_t m_RideType = 255;  // the first of its ride types
    uint8_t m_Role = SCENARIO_ROLE_GENTLE;
    bool m_Flat = false;     // one piece of the flat-ride tables: placed whole
    bool m_Tracked = false;  // a circuit of track pieces
    uint8_t m_Item = 255;    // what a stall sells
};

// Every ride object of the object list, in list order, each loaded for a moment to read
// it (what was not loaded before is unloaded again).
std::vector<ScenarioRideObject> scenario_ride_catalogue();

// The role a ride object plays, from its ride type's class and flags and its own
// categories (which, when set, decide between the kinds of ride).
uint8_t scenario_ride_role(uint8_t ride_type, const uint8_t categories[2]);

struct ScenarioObjectRequest {
    uint32_t m_Seed = 1;
    uint32_t m_Land = 0;  // land words
    int m_ObjectiveType = 1;
    int m_Difficulty = 0;       // the row's category: 0 easiest to 2 hardest, 3 and 4 as 1
    bool m_Empty = false;       // build-your-own: more at the start
    bool m_Excitement = false;  // the objective wants exciting rides from the start
    // A coaster at the start (where the build has one), first in the start set.
    bool m_Showpiece = false;
    // A park that stands already: the rides built at the start. They are of different kinds,
    // no more than two of each: the start holds a kind the builder can place (a flat ride or
    // a coaster) for every two of them.
    int m_Standing = 0;
};

struct ScenarioObjectPick {
    std::vector<int> m_Start;     // catalogue indices invented at the start
    std::vector<int> m_Research;  // to research, in research order
};

// False with `why` when the catalogue cannot give a park what it must have at the start
// (a ride, food, drink and toilets).
bool scenario_pick_objects(const std::vector<ScenarioRideObject>& catalogue, const ScenarioObjectRequest& request,
                           ScenarioObjectPick& pick, std::string& why);
