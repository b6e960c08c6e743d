#pragma once
// The ride roster: a row per ride object of the project's own set, read from
// tools/assetgen/ride_roster.txt, so every ride type the game paints has objects of its own
// (trains, flat-ride vehicles, stalls), with their names, trains, colours, prices, rating
// factors, the track-piece groups construction offers and a research category. Rows are
// checked before anything is drawn: a bad row stops the build, naming its file and line.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentObjects.h"

// What draws an object's images.
enum ContentRosterKind : uint8_t {
    CONTENT_ROSTER_CARS,      // trains of cars posed by the vehicle painter
    CONTENT_ROSTER_FLAT,      // a flat ride's moving parts as its painters draw them
    CONTENT_ROSTER_BUILDING,  // a stall or facility
    CONTENT_ROSTER_NOTHING,   // a ride without vehicles or pictures of its own (the maze)
};

// What the painters of `ride_type` ask of its objects, from its ride type tables: a stall's
// pictures (stalls and facilities), nothing (rides without vehicles), a flat ride's moving
// parts (flat rides on a footprint but towers and free-moving cars), else cars.
ContentRosterKind content_roster_kind_of_type(int ride_type);

// One vehicle entry of a row: its car model and what the motion reads of it.
struct ContentRosterCar {
    ContentCarShape m_Shape;
    uint8_t m_Seats = 0;
    uint8_t m_RiderSets = 0;
    uint32_t m_Spacing = 0;  // motion units
    uint16_t m_Mass = 0;
    uint32_t m_Flags = 0;  // VehicleEntryFlags
    uint8_t m_Acceleration = 0, m_TopSpeed = 0;
    uint8_t m_SpinInertia = 0, m_SpinFriction = 0;
    uint8_t m_PaintKind = 0, m_ExtraPaintKind = 1;
    uint8_t m_AnimationKind = 0;
    uint8_t m_DrawOrder = 0;
    uint8_t m_RunningSound = 255;
    uint8_t m_ScreamKind = 0;
    bool m_AutoGroups = true;
    uint16_t m_Groups = 0;  // image groups 1-14 (bits 1-14); with m_AutoGroups, what the track reaches
};

struct ContentRosterRow {
    int m_Line = 0;
    std::string m_Identifier;
    std::vector<uint8_t> m_RideTypes;  // one to three
    uint8_t m_Category = 0;            // research and ride selector category 0-5
    std::string m_Name, m_Description, m_Capacity;
    ContentRosterKind m_Kind = CONTENT_ROSTER_CARS;
    std::string m_Model;  // a car family, "flat", "none" or a building recipe
    // Trains: entry 0 the ordinary car, entry 1 (when m_Front) the first car of each train.
    std::vector<ContentRosterCar> m_Cars;
    bool m_Front = false;
    uint8_t m_MinCars = 1, m_MaxCars = 1;
    uint8_t m_FixedTrains = 255;     // 255: sized by the station
    uint32_t m_ObjectFlags = 0;      // RideObjectFlags
    std::vector<uint8_t> m_Colours;  // presets, three colours each
    uint8_t m_Factors[3] = {0, 0, 0};
    bool m_PaintedPieces = true;  // the track-piece groups the painters draw
    uint32_t m_PieceGroups[2] = {0, 0};
    uint8_t m_ShopItems[2] = {255, 255};
    std::string m_ShopWords = "none";  // as the row names them
    int m_Trim = 2;                    // a building's counter and frame ramp
};

// The research categories by name: transport gentle coaster thrill water shop.
extern const char* const CONTENT_ROSTER_CATEGORIES[6];

// Reads the roster (`file` names it in errors). False with "file:line: reason" for a bad
// row: a malformed column, an unknown word, a repeated identifier, a ride type without
// painters, a rating factor over 75, a vehicle field outside the range the loader and the
// train builder accept, a sprite group the type's pieces never reach, a track-piece group no
// painter of the type draws, a model that draws none of the pictures the type's painters ask
// for, or a ride type with painters but no row (named at the file's last line).
bool content_roster_parse(const std::string& text, const std::string& file, std::vector<ContentRosterRow>* rows,
                          std::string* error);

// The roster as the build reads it (tools/assetgen/ride_roster.txt), parsed once per process;
// empty with the reason in `error` when it does not parse.
const std::vector<ContentRosterRow>& content_roster_rows(std::string* error = nullptr);

// ---- Track-piece groups ----

// Whether ride type `ride_type` has painters that draw anything.
bool content_roster_type_painted(int ride_type);
// Whether a ride type's cars stay level whatever their pieces' pitch (their objects name no
// attitude group): free-moving and flat-set cars, and the towers' cars climbing upright.
bool content_roster_car_stays_level(int ride_type);
// The groups (word 0: bits 0-31, word 1: groups 32-63) the painters of `ride_type` draw a
// piece of: the special pieces' own groups, and for the ordinary pieces the groups the
// construction choices that make them need (straight, the three turn sizes, gentle, steep
// and vertical slopes, banks, sloped and steep turns, banked slopes and turns, the direct and
// long steep transitions), the lift where a painted piece may carry one (steep and curved
// lifts likewise).
void content_roster_drawn_groups(int ride_type, uint32_t groups[2]);
// What an object of the type offers: the drawn groups within the type's track features.
void content_roster_painted_groups(int ride_type, uint32_t groups[2]);
// The groups the build writes into the object of `row`: its ride types' painted groups, or the
// row's own where it names them.
void content_roster_object_groups(const ContentRosterRow& row, uint32_t groups[2]);
// The groups the construction needs enabled to offer track type `type` of the standard set to
// `ride_type`: a special piece's own group (none for a piece of that ride type's own), an
// ordinary piece's curve, slopes and banks as above (a lift is the player's choice, not a
// need). False for a type no choice makes for the ride type.
bool content_roster_piece_needs(int ride_type, int type, uint32_t needs[2]);

// ---- Objects ----

// The ride objects of `rows` with their images drawn, appended to `objects`. False, naming
// `file`, the row's line and the image, for an image the painters reach that the object's
// model does not draw or cannot store.
bool content_build_roster_objects(const std::vector<ContentRosterRow>& rows, const std::string& file,
                                  std::vector<ContentObject>* objects, std::string* error);
