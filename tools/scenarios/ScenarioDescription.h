#pragma once
// The description of one packaged scenario, read from a terse line-based text (see
// docs/files.md, "Scenario descriptions"): one line per park, "Name: key=value ... | details",
// and "defaults: key=value ..." lines whose values every later park starts from.
#include <cstdint>
#include <string>
#include <vector>

enum : uint8_t { SCENARIO_SALE_NONE = 0, SCENARIO_SALE_LAND = 1, SCENARIO_SALE_RIGHTS = 2 };
enum : uint8_t { SCENARIO_ENTRY_PARK = 0, SCENARIO_ENTRY_RIDES = 1 };
enum : uint8_t { SCENARIO_PATHS_NONE = 0, SCENARIO_PATHS_SPINE = 1, SCENARIO_PATHS_LOOP = 2, SCENARIO_PATHS_CROSS = 3 };

struct ScenarioDescription {
    std::string m_Name;  // the file's base name (".sea" added), also the scenario's name
    int m_Line = 0;      // where it stands in its text

    // Land: the map's size in tiles (edge ring included) and a seeded terrain recipe.
    int m_Size = 64;
    uint32_t m_Seed = 1;
    int m_Hills = 0, m_Valleys = 0, m_Cliffs = 0, m_Lakes = 0, m_Rivers = 0, m_Islands = 0;
    int m_CentreLake = 0;  // a lake this many tiles a side on the map's centre (0: none)
    int m_Surface = 0;     // surface style of the whole map
    int m_Patches = 0;     // patches of a second style
    int m_PatchStyle = 2;  // their style
    bool m_Sand = false;   // sand on the land around the water
    // The land words (ScenarioTerrain.h): when any is given the landscape is planned from
    // them and the seed, and the counts above are not used.
    uint32_t m_Land = 0;

    // Ownership: the unowned ring inside the map edge, what of it is for sale, fences.
    int m_Border = 4;
    uint8_t m_Sale = SCENARIO_SALE_NONE;
    bool m_Fence = true;

    // The park entrance: its side ('n', 'e', 's', 'w') and its offset along it from the
    // middle; the entrance's path runs straight out to the map edge.
    char m_GateSide = 's';
    int m_GateOffset = 0;

    // What stands in the park.
    uint8_t m_Paths = SCENARIO_PATHS_LOOP;
    int m_Spine = 6;  // tiles of path from the entrance to the plaza
    int m_Trees = 0;
    int m_Scenery = 0;     // small scenery other than the three default trees
    bool m_Empty = false;  // build-your-own: only the entrance and its path

    // Money.
    int32_t m_Cash = 10000;
    int32_t m_Loan = 10000;
    int32_t m_MaxLoan = 20000;
    int32_t m_Interest = 10;
    uint8_t m_Entry = SCENARIO_ENTRY_PARK;
    int32_t m_Fee = 100;  // with entry=park
    int32_t m_LandPrice = 200;
    int32_t m_RightsPrice = 100;
    // Arriving guests' hunger and thirst (255 full, 40 to 252); 0 keeps the park's default.
    int32_t m_GuestHunger = 0;
    int32_t m_GuestThirst = 0;
    bool m_Open = false;
    // A park that stands already: this many of its rides built beside the paths and open
    // at the start, with a stall of each kind it has (food, drink, toilets); the park
    // itself open or closed as `open` says.
    int m_Built = 0;
    // Days the park is played before it is saved, its gates open: guests walking and
    // riding when it is first seen (the park behind the title screen).
    int m_WarmUp = 0;

    // Objective: type 1 to 11, years, guests, value.
    int m_ObjectiveType = 1;
    int m_ObjectiveYears = 3;
    int m_ObjectiveGuests = 0;
    int32_t m_ObjectiveValue = 0;

    // Where the park's first view (and its preview) centres: on the park entrance, unless the
    // description asks for the middle of the map or the first water placed (the middle when
    // there is none): a scenario starts looking at its park.
    bool m_ViewWater = false;
    bool m_ViewGate = true;

    // Only the always-selected objects, the entrance and water, and those named: no other
    // rides or footpaths.
    bool m_OnlyNamedObjects = false;

    int m_Category = -1;  // -1: the row's
    int m_Climate = 0;

    // Objects beyond the always-selected list and the defaults, and the loaded objects
    // (identifiers) that are to be researched rather than invented.
    std::vector<std::string> m_Objects;
    std::vector<std::string> m_Research;

    std::string m_ParkName;  // "" gives the scenario's name
    std::string m_Title;     // the name players read; "" gives the name in its capitals
    std::string m_Details;
};

// Parses the text; `label` names it in errors ("scenarios.txt:12: ..."). False with the
// first error.
bool scenario_descriptions_parse(const std::string& text, const std::string& label,
                                 std::vector<ScenarioDescription>& out, std::string& error);
bool scenario_descriptions_read(const std::string& path, std::vector<ScenarioDescription>& out, std::string& error);

// A name in its proper capitals: each word's first letter raised, but for the small words
// inside it ("build your own tallpine park" reads "Build Your Own Tallpine Park").
std::string scenario_title_case(const std::string& name);
// The name players read: the description's title, else its name in capitals.
std::string scenario_display_name(const ScenarioDescription& d);
