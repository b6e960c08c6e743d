#pragma once
// The build's own scenery in a park made through game commands: every scenery object the
// content generator wrote (small and large scenery, walls and fences, banners, path
// additions, footpaths, stalls and facilities) loaded from the resource folder and placed apart on flat land, walls
// and fences in runs, a fence run over a hill, the additions and a banner on a path, a
// lake with a sand bank, and a ride of the build's type-72 car for each entrance style, its
// station, entrance and exit in that style. Each placed item keeps the map elements it added or changed, so a
// test can take it away again through the game's removal commands. Runs after
// TestParkBuilder's Land (the map cleared, owned, flat at TEST_PARK_LAND).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/map/map_types.h"

// The tiles the park's items and land lie in (end exclusive).
constexpr int SCENERY_PARK_X0 = 16;
constexpr int SCENERY_PARK_Y0 = 16;
constexpr int SCENERY_PARK_X1 = 64;
constexpr int SCENERY_PARK_Y1 = 60;

// The colours the items that take them are placed in: primary, secondary, tertiary.
constexpr int SCENERY_PARK_COLOURS[3] = {14, 7, 20};

// A map element an item placed, on its tile.
struct SceneryParkElement {
    int m_X = 0;  // tile
    int m_Y = 0;
    TileElement m_Element{};
};

struct SceneryParkItem {
    std::string m_Identifier;  // the object's, unpadded
    std::string m_Label;       // what it is, for messages: the identifier, and the part of a ride
    int m_Type = -1;           // object type
    int m_Slot = -1;
    // The world box of its elements: their tiles, from the lowest base to the highest
    // clearance (end exclusive).
    int m_X0 = 0, m_Y0 = 0, m_Z0 = 0, m_X1 = 0, m_Y1 = 0, m_Z1 = 0;
    std::vector<SceneryParkElement> m_Elements;
};

class SceneryParkBuilder {
public:
    // Object files are copied into `folder` (the object manager's resource search path).
    explicit SceneryParkBuilder(std::string folder);

    // Each step returns false (with a test failure) when a copy, load or command refuses.
    bool Objects();  // every scenery object of the build's manifest copied and loaded
    bool Land();     // the lake with its sand bank and the hill
    bool Items();    // every loaded scenery object placed, in manifest order
    bool Build();    // the three above

    // Takes item `index` away through the removal command of each of its elements.
    bool Remove(size_t index);

    const std::vector<SceneryParkItem>& Placed() const { return m_Items; }
    // The identifiers of the objects Objects loaded.
    std::vector<std::string> Loaded() const;
    // The lake's tiles (end exclusive) and the hill's top tile.
    static void Lake(int* x0, int* y0, int* x1, int* y1);
    static void Hill(int* x, int* y);

private:
    struct Object {
        std::string m_Identifier;
        int m_Type = -1;
        int m_Slot = -1;
        int m_RideType = -1;  // ride objects
    };
    // Issues `commands` and keeps what they changed in the park's tiles as a new item.
    bool Place(const Object& object, const char* what, const std::vector<std::vector<int32_t>>& commands);
    // Runs `build` and keeps what it changed in the park's tiles as a new item.
    bool Keep(const Object& object, const char* what, const std::function<bool()>& build);
    // A ride of `object` for each entrance style on a station piece, its exit and entrance kept as items.
    bool Gates(const Object& object);

    std::string m_Folder;
    std::vector<Object> m_Objects;
    std::vector<SceneryParkItem> m_Items;
};
