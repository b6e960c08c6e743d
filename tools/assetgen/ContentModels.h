#pragma once
// Small procedural models for the images of moving things: a car (body, seats, wheels or
// bogies) turned, pitched and banked as the vehicle painter asks, with its riders seated
// in it, and a person (head, torso, limbs) posed by animation group and frame. The ride
// objects' vehicle images and the person images of the sprite data file are drawn from
// them, each for the use the painters were seen to make of it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

// ---- Cars ----

// A car's shape, in painter units along its heading (length), across it (width) and up.
struct ContentCarShape {
    float m_Length = 20, m_Width = 12, m_Height = 7;
    float m_Lift = 3;      // the body's floor over the rail
    bool m_Bogies = true;  // bogies under the floor; false: four wheels at the corners
    int m_Rows = 1;        // seat rows, two seats each
};

// What one car image shows: heading step 0-31 (0 towards -a, 8 towards +b, as the motion
// runs count), the pitch and bank codes of the motion runs, and either the car itself
// (m_Riders 0) or rider set m_Riders - 1 (two seated people, the first in remap 1, the
// second in remap 2).
struct ContentCarPose {
    int m_Direction = 0;
    int m_Pitch = 0;
    int m_Bank = 0;
    int m_Frame = 0;
    int m_Riders = 0;
};

// The angle in degrees (nose up positive) of a pitch code; codes the track model never
// gives (44-49, 56-59) give 0.
float content_pitch_degrees(int pitch);
// The roll in degrees (left positive) of a bank code.
float content_bank_degrees(int bank);
// The roll a corkscrew's pitch code (24-43) carries, its phase; 0 for the other codes.
float content_corkscrew_roll_degrees(int pitch);

// Draws the car (remap 1 body, 2 trim, 3 seats) or its riders with the car's point at
// the canvas's origin.
void content_draw_car(ContentCanvas& canvas, const ContentCarShape& shape, const ContentCarPose& pose);

// ---- People ----

enum ContentPersonLayer : int {
    CONTENT_LAYER_PERSON = 0,
    CONTENT_LAYER_HAT = 1,
    CONTENT_LAYER_BALLOON = 2,
    CONTENT_LAYER_UMBRELLA = 3,
};

// One person image: the view direction 0-3 (facing -a, +b, +a, -b), sprite set, animation
// group and frame number, and which layer (the person, or the item it carries, drawn in
// remap 1 as its own image).
struct ContentPersonPose {
    int m_Direction = 0;
    int m_Set = 0;
    int m_Group = 0;
    int m_Frame = 0;
    int m_Layer = CONTENT_LAYER_PERSON;
};

// The pose of person image `image` from the person table (its first set, group and frame
// in table order; an item layer is its person image's pose, 32 on). False for an id the
// table does not name.
bool content_person_pose(uint32_t image, ContentPersonPose* pose);

// Draws the person (shirt remap 1, trousers remap 2) or its item layer, feet at the origin.
void content_draw_person(ContentCanvas& canvas, const ContentPersonPose& pose);

// Runs the person painter over a guest of every sprite set, animation group and frame in
// each of the four directions, carrying hat, balloon and umbrella colours.
void content_record_people(ContentRecorder& recorder);

// Records and draws every person image and item layer into `writer`, appending each id it
// drew to `named` and, when `zoom` is given, each picture to it for its half- and
// quarter-size versions (people are drawn up to zoom 2). False, naming the image, for a
// recorded id outside the sprite data file or one the person table does not name.
bool content_add_people(SpriteDataWriter& writer, std::vector<uint32_t>* named, std::string* error,
                        std::vector<struct ContentZoomSource>* zoom = nullptr);
// The same as a pass of the sprite data build, its count as a line.
bool content_models_pass(ContentPassContext& context);

// ---- Ride objects ----

// One ride object of the project's own set: its ride type, identifier, name, car shape and
// the image groups (bits 1-14 of the entry's groups word) its track needs.
struct ContentRideObjectRecipe {
    uint8_t m_RideType;
    const char* m_Identifier;
    const char* m_Name;
    ContentCarShape m_Shape;
    uint16_t m_Groups;
    uint32_t m_Flags;          // the vehicle entry's flags
    bool m_Cars = true;        // false: a stall, whose entry holds its four pictures
    uint8_t m_ShopItem = 255;  // what a stall sells
};
const std::vector<ContentRideObjectRecipe>& content_ride_object_recipes();

// A recorded vehicle image's first pose, by its place in the object's image table.
using ContentCarPoses = std::map<uint32_t, ContentCarPose>;

// Runs the vehicle painter over a car of `object` (its record, entry 0 with its image
// fields laid out from `first`) in every direction, pitch code and bank code, each
// animation frame, empty and with riders; each image's first pose goes to `poses`.
void content_record_vehicle(ContentRecorder& recorder, const std::vector<uint8_t>& record, uint32_t first,
                            ContentCarPoses* poses);

// How far a ride object's recording looks: images past its table stop the build.
constexpr uint32_t CONTENT_RIDE_OBJECT_IMAGES_MAX = 1u << 16;

// The size of a ride object's image table: three previews, then entry 0's images as the
// object manager lays them out for `record`.
uint32_t content_ride_object_table(const std::vector<uint8_t>& record);
// Where image group `group` (0 the level base images, 1-14) of entry 0 starts in that
// table; 0 when the entry does not name it.
uint32_t content_ride_object_group_first(const std::vector<uint8_t>& record, int group);

// Draws the recorded images of a ride object (its recorder filled, `poses` by image) into a
// table of `count`: the preview, each vehicle image by its first pose, each frame the track
// painters of `ride_type` add (a stall's pictures, by the track pass's recipe), the rest a
// transparent pixel. False, naming the object and image, for an image outside the table.
bool content_draw_ride_object(ContentObject& object, const ContentRideObjectRecipe& recipe,
                              const ContentCarPoses& poses, uint32_t count, std::string* error);

// The ride objects of the test park's ride types with their vehicle images drawn, its
// stall of type 28 with its pictures and the flat rides' objects (ContentFlatRides.h),
// appended to `objects`. False, naming the object and image, when an image lies
// past its object's table or cannot be drawn.
bool content_build_ride_objects(std::vector<ContentObject>* objects, std::string* error);
