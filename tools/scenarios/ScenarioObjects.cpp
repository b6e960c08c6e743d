#include "tools/scenarios/ScenarioObjects.h"

#include <algorithm>

#include "game/map/plugin.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_ratings.h"
#include "game/rides/ride_type_tables.h"
#include "tools/scenarios/ScenarioAttractions.h"
#include "tools/scenarios/ScenarioTerrain.h"

namespace {

// The research categories a ride object may name.
enum : uint8_t {
    CATEGORY_TRANSPORT = 0,
    CATEGORY_GENTLE = 1,
    CATEGORY_COASTER = 2,
    CATEGORY_THRILL = 3,
    CATEGORY_WATER = 4,
    CATEGORY_SHOP = 5,
};

// A flat ride is a thrill ride when the intensity weighs above this in its value (swings,
// tilting and spinning rides); the roundabouts, cups, tents and houses weigh less.
constexpr int THRILL_INTENSITY = 15;

class Shuffle {
public:
    explicit Shuffle(uint32_t seed) : m_State(seed * 2654435761u ^ 0x5BD1E995u) {}
    uint32_t Next() {
        m_State = m_State * 1664525u + 1013904223u;
        return m_State >> 8;
    }
    template <class T>
    void Apply(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[Next() % i]);
    }

private:
    uint32_t m_State;
};

std::string identifier_of(const ObjectHeader& h) {
    std::string s(h.m_Identifier, h.m_Identifier + sizeof h.m_Identifier);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

const char* scenario_role_name(uint8_t role) {
    static const char* const NAMES[SCENARIO_ROLE_COUNT] = {"gentle", "thrill", "coaster", "water", "transport",
                                                           "food",   "drink",  "toilets", "shop",  "service"};
    return role < SCENARIO_ROLE_COUNT ? NAMES[role] : "?";
}

uint8_t scenario_ride_role(uint8_t ride_type, const uint8_t categories[2]) {
    const uint8_t cls = ride_type_class(ride_type);
    const uint32_t flags = ride_type_flags(ride_type);
    if (cls == RIDE_CLASS_STALL || cls == RIDE_CLASS_FACILITY) {
        if (flags & RIDE_TYPE_FLAG_IS_TOILET)
            return SCENARIO_ROLE_TOILETS;
        if (flags & RIDE_TYPE_FLAG_SELLS_FOOD)
            return SCENARIO_ROLE_FOOD;
        if (flags & RIDE_TYPE_FLAG_SELLS_DRINKS)
            return SCENARIO_ROLE_DRINK;
        return cls == RIDE_CLASS_STALL ? SCENARIO_ROLE_SHOP : SCENARIO_ROLE_SERVICE;
    }
    // The object's own category, where it names one; objects that name none (both bytes 0)
    // are sorted by their ride type.
    const uint8_t named = categories[0] != 0 ? categories[0] : categories[1];
    switch (named) {
    case CATEGORY_GENTLE: return SCENARIO_ROLE_GENTLE;
    case CATEGORY_COASTER: return SCENARIO_ROLE_COASTER;
    case CATEGORY_THRILL: return SCENARIO_ROLE_THRILL;
    case CATEGORY_WATER: return SCENARIO_ROLE_WATER;
    default: break;
    }
    if (flags & RIDE_TYPE_FLAG_WATER)
        return SCENARIO_ROLE_WATER;
    if (flags & RIDE_TYPE_FLAG_FLAT_RIDE_TRACK)
        return ride_type_rating_data(ride_type).m_Intensity > THRILL_INTENSITY ? SCENARIO_ROLE_THRILL
                                                                               : SCENARIO_ROLE_GENTLE;
    if ((flags & (RIDE_TYPE_FLAG_HAS_G_FORCES | RIDE_TYPE_FLAG_HAS_DROPS)) ==
        (RIDE_TYPE_FLAG_HAS_G_FORCES | RIDE_TYPE_FLAG_HAS_DROPS))
        return SCENARIO_ROLE_COASTER;
    // Trains, cars and boats on tracks that do not coast.
    return SCENARIO_ROLE_TRANSPORT;
}

std::vector<ScenarioRideObject> scenario_ride_catalogue() {
    std::vector<ScenarioRideObject> out;
    for (int i = 0; i < plugin_list_count(); ++i) {
        const ObjectListEntry* e = plugin_list_entry(i);
        if (e == nullptr || e->m_Header.Type() != OBJECT_TYPE_RIDE)
            continue;
        // Loaded for a moment to read its record (the temporary window is too small for a
        // train's pictures), then unloaded again unless it was loaded before.
        int type = 0, slot = -1;
        const bool was_loaded = plugin_find_loaded(e->m_Header, &type, &slot) == 1;
        if (!was_loaded && (plugin_load(e->m_Header) != 1 || plugin_find_loaded(e->m_Header, &type, &slot) != 1))
            continue;
        const uint8_t* data = ride_object_get(slot);
        if (data == nullptr) {
            if (!was_loaded)
                plugin_unload(e->m_Header);
            continue;
        }
        const RideObject& record = *reinterpret_cast<const RideObject*>(data);
        ScenarioRideObject o;
        o.m_Id = identifier_of(e->m_Header);
        o.m_Header = e->m_Header;
        o.m_RideType = record.RideType(0);
        const uint8_t categories[2] = {data[RIDE_OBJECT_CATEGORIES], data[RIDE_OBJECT_CATEGORIES + 1]};
        o.m_Item = record.ShopItem();
        if (!was_loaded)
            plugin_unload(e->m_Header);
        if (!ride_type_is_valid(o.m_RideType))
            continue;
        o.m_Role = scenario_ride_role(o.m_RideType, categories);
        const uint32_t flags = ride_type_flags(o.m_RideType);
        o.m_Flat = (flags & (RIDE_TYPE_FLAG_FLAT_RIDE_TRACK | RIDE_TYPE_FLAG_STALL_OR_FACILITY)) != 0;
        o.m_Tracked = !o.m_Flat;
        out.push_back(o);
    }
    return out;
}

bool scenario_pick_objects(const std::vector<ScenarioRideObject>& catalogue, const ScenarioObjectRequest& request,
                           ScenarioObjectPick& pick, std::string& why) {
    pick = ScenarioObjectPick{};
    Shuffle shuffle(request.m_Seed);
    std::vector<std::vector<int>> by_role(SCENARIO_ROLE_COUNT);
    for (size_t i = 0; i < catalogue.size(); ++i)
        by_role[catalogue[i].m_Role].push_back(int(i));
    for (std::vector<int>& role : by_role)
        shuffle.Apply(role);
    std::vector<uint8_t> taken(catalogue.size(), 0);
    const auto take = [&](uint8_t role, int count, std::vector<int>& into) {
        int got = 0;
        for (int i : by_role[role])
            if (got < count && !taken[size_t(i)]) {
                // Stalls of one kind sell different things.
                bool same_item = false;
                for (int j : into)
                    same_item = same_item || (catalogue[size_t(j)].m_Role == role && role >= SCENARIO_ROLE_FOOD &&
                                              catalogue[size_t(j)].m_Item == catalogue[size_t(i)].m_Item);
                if (same_item)
                    continue;
                taken[size_t(i)] = 1;
                into.push_back(i);
                ++got;
            }
        return got;
    };
    const int hard = std::clamp(request.m_Difficulty >= 3 ? 1 : request.m_Difficulty, 0, 2);
    const bool water = (request.m_Land & TERRAIN_WATER_WORDS) != 0;
    // At the start: the showpiece, gentle rides (else whatever rides there are), something
    // exciting where the objective or the park's standing wants it, and the stalls every
    // park needs.
    int rides = 0;
    if (request.m_Showpiece)
        rides += take(SCENARIO_ROLE_COASTER, 1, pick.m_Start);
    rides += take(SCENARIO_ROLE_GENTLE, request.m_Empty ? 3 : 3 - hard, pick.m_Start);
    const bool exciting = request.m_Excitement || hard == 0 || (shuffle.Next() & 1) != 0;
    if (exciting)
        rides += take(SCENARIO_ROLE_COASTER, 1, pick.m_Start);
    if (request.m_Excitement || hard < 2)
        rides += take(SCENARIO_ROLE_THRILL, 1, pick.m_Start);
    if (water)
        rides += take(SCENARIO_ROLE_WATER, 1, pick.m_Start);
    for (uint8_t role : {SCENARIO_ROLE_TRANSPORT, SCENARIO_ROLE_THRILL, SCENARIO_ROLE_WATER, SCENARIO_ROLE_COASTER})
        if (rides == 0)
            rides += take(role, 1, pick.m_Start);
    // Every park has a flat ride to build at the start: a park whose only rides are on water,
    // towers or tracks between two stations opens with nothing a new player can place simply
    // (and the scripted player none at all), and gets no guests until research finds one.
    {
        bool buildable = false;
        for (int i : pick.m_Start) {
            const ScenarioRideObject& o = catalogue[size_t(i)];
            buildable = buildable || (o.m_Role < SCENARIO_ROLE_FOOD && o.m_Flat);
        }
        // The first flat ride of the gentle ones, else of the thrilling ones.
        for (uint8_t role : {SCENARIO_ROLE_GENTLE, SCENARIO_ROLE_THRILL})
            for (int i : by_role[role])
                if (!buildable && !taken[size_t(i)] && catalogue[size_t(i)].m_Flat) {
                    taken[size_t(i)] = 1;
                    pick.m_Start.push_back(i);
                    buildable = true;
                    ++rides;
                }
    }
    // A park that stands already opens with rides of different kinds (three of one ride and
    // two of another look like a fair nobody chose): more flat rides, gentle and thrilling in
    // turn, until there is a kind for every two of its rides. Its coasters are left for the
    // player (on the small circuit a built park stands with they rate next to nothing), but
    // for the showpiece's.
    {
        const auto placeable = [&](int i) {
            const ScenarioRideObject& o = catalogue[size_t(i)];
            return o.m_Role < SCENARIO_ROLE_FOOD &&
                   (o.m_Flat || (request.m_Showpiece && o.m_Role == SCENARIO_ROLE_COASTER)) &&
                   scenario_attractions_can_build(o.m_RideType);
        };
        int kinds = int(std::count_if(pick.m_Start.begin(), pick.m_Start.end(), placeable));
        for (bool more = true; more && kinds < (request.m_Standing + 1) / 2;) {
            more = false;
            for (uint8_t role : {SCENARIO_ROLE_GENTLE, SCENARIO_ROLE_THRILL})
                for (int i : by_role[role])
                    if (kinds < (request.m_Standing + 1) / 2 && !taken[size_t(i)] && catalogue[size_t(i)].m_Flat &&
                        placeable(i)) {
                        taken[size_t(i)] = 1;
                        pick.m_Start.push_back(i);
                        ++kinds;
                        ++rides;
                        more = true;
                        break;
                    }
        }
    }
    const int food = take(SCENARIO_ROLE_FOOD, 2, pick.m_Start);
    const int drink = take(SCENARIO_ROLE_DRINK, 1, pick.m_Start);
    const int toilets = take(SCENARIO_ROLE_TOILETS, 1, pick.m_Start);
    take(SCENARIO_ROLE_SERVICE, hard == 0 ? 1 : 0, pick.m_Start);
    if (rides == 0 || food == 0 || drink == 0 || toilets == 0) {
        why = std::string("the build's ride objects give no ") +
              (rides == 0   ? "ride"
               : food == 0  ? "food stall"
               : drink == 0 ? "drinks stall"
                            : "toilets") +
              " to start with";
        return false;
    }
    // To research: the rest, a kind at a time in turn so each year brings something new;
    // harder parks have more to find. Water rides first where there is water.
    const int count = 8 + 4 * hard + (request.m_Empty ? 4 : 0);
    std::vector<uint8_t> order = {SCENARIO_ROLE_THRILL,    SCENARIO_ROLE_FOOD,    SCENARIO_ROLE_GENTLE,
                                  SCENARIO_ROLE_COASTER,   SCENARIO_ROLE_SHOP,    SCENARIO_ROLE_DRINK,
                                  SCENARIO_ROLE_TRANSPORT, SCENARIO_ROLE_SERVICE, SCENARIO_ROLE_WATER};
    if (water)
        std::rotate(order.begin(), order.end() - 1, order.end());
    for (bool more = true; more && int(pick.m_Research.size()) < count;) {
        more = false;
        for (uint8_t role : order)
            if (int(pick.m_Research.size()) < count && take(role, 1, pick.m_Research) == 1)
                more = true;
    }
    return true;
}
