#pragma once
// The scenario builder: packaged scenario files built from descriptions (ScenarioDescription.h)
// through game commands and editor functions, saved by the game's own scenario save and
// scrambled under their own names. Same inputs, same bytes. Every row and description is
// checked and every park built before anything is written: a refusal (with its
// "file:line") leaves the out folder as it was.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/scenarios/ScenarioDescription.h"

struct ScenarioBuildJob {
    std::string m_ObjectFolder;  // the objects (and the sprite data "g1.dat" for previews)
    std::string m_OutFolder;
    std::vector<std::string> m_Rows;  // base names, each to have exactly one description
    std::string m_Descriptions;       // the text
    std::string m_Label;              // its name in errors
    int m_Workers = 1;                // processes building parks side by side
    // When set, a picture of each whole park ("<name>.png", a quarter of full size) and its
    // preview as the scenario picker shows it ("<name>.preview.png") are written here as it
    // is built: for people to look at the landscapes and the previews.
    std::string m_Gallery;
    // Only some rows built (a maintainer looking at them): the descriptions of the others
    // are read but not built.
    bool m_Subset = false;
};

bool scenario_builder_run(const ScenarioBuildJob& job, std::string& error);

// Where a park's preview centres (screen units at zoom 0, rotation 0) and its zoom: on what
// makes the park in the owned square of tiles `lo` to `hi` and on its gate's tile (paths, the
// entrance, rides and stalls: their track and entrances; ghosts left out), from their foot to
// the top of their clearance, with a tile to spare all round, on the nearest zoom from
// SCENARIO_PICTURE_ZOOM_NEAR (so the picture stays a view of a place) to _FAR that holds it
// in the picture's side, the room left over spent towards the owned square's middle (paths by
// a gate at the map's edge shown beside the park's land, not the void beyond the edge). Without
// any, on (`sx`, `sy`) at the farthest zoom. The tiles of `landmarks` (the water the park is
// named for) are held as well, from their ground to their water.
constexpr int SCENARIO_PICTURE_SIDE = 512;  // pixels, as the park file's preview
constexpr int SCENARIO_PICTURE_ZOOM_NEAR = 1, SCENARIO_PICTURE_ZOOM_FAR = 3;
struct ScenarioPictureFrame {
    int32_t m_X = 0, m_Y = 0;
    int m_Zoom = 0;
};
ScenarioPictureFrame scenario_picture_frame(int lo, int hi, int gate_x, int gate_y, int32_t sx, int32_t sy,
                                            const std::vector<std::pair<int, int>>& landmarks = {});
// The tiles of the water nearest the gate that a preview shows: the wet tiles within
// SCENARIO_LANDMARK_REACH tiles of the one nearest the gate (none on a dry map). `lo` and `hi`
// are the owned square's, whose water is nearer than the same beyond it.
constexpr int SCENARIO_LANDMARK_REACH = 3;
std::vector<std::pair<int, int>> scenario_picture_landmarks(int lo, int hi, int gate_x, int gate_y);

// The built-in table's names, in its order.
std::vector<std::string> scenario_builtin_rows();

// The fixture set the session and front-end tests use: "Amber Fair", "Birch Heights" and
// "Cobalt Square" (the first three of group 1) and "Sandbox Meadow" (category 4, no row).
constexpr int SCENARIO_BUILD_COUNT = 4;
struct ScenarioBuild {
    const char* m_FileName;
    const char* m_Details;
    uint8_t m_Category;
    uint8_t m_ObjectiveType;
    uint8_t m_ObjectiveYears;
    uint16_t m_ObjectiveGuests;
    int32_t m_ObjectiveMoney;
    int32_t m_Cash;
    int32_t m_Loan;
};
const ScenarioBuild* scenario_builds();
// Writes the fixture set into `out_folder` from the objects of `object_folder`.
bool scenario_builder_write(const std::string& object_folder, const std::string& out_folder, std::string& error);

// The park a whole game is played in: "Play Test.sc6" written into `out_folder` (a player's
// documents folder), a flat owned field of 50 tiles with the entrance on its south side and
// two tiles of path, no scenery, 50,000 in cash and no loan, the park closed, free to enter
// (its rides paid for), one flat ride ("TWIST1") and one footpath ("TARMAC") to build with,
// the view on the entrance.
// Beside it "Coaster Test.sc6": the same field with eight tiles of path, 100,000 in cash, a
// coaster ("LOOP1"), a food and a drink stall and toilets to build, and guests who arrive
// hungry and thirsty (both needs at 40).
constexpr const char* PLAY_FIXTURE_NAME = "Play Test";
constexpr const char* PLAY_COASTER_FIXTURE_NAME = "Coaster Test";
constexpr int PLAY_COASTER_FIXTURE_SPINE = 8;
bool scenario_builder_write_play_fixture(const std::string& object_folder, const std::string& out_folder,
                                         std::string& error);
