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

#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/sprite_data/SpriteDataWriter.h"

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

// Whether guests of sprite set `set` hold an item of their own in the hand or wear one
// (food, a drink, sunglasses), drawn into their walking and standing images.
bool content_person_carries(int set);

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

// A recorded vehicle image: the entry it belongs to and its first pose.
struct ContentCarImage {
    int m_Entry = 0;
    ContentCarPose m_Pose;
};
using ContentCarPoses = std::map<uint32_t, ContentCarImage>;

// How far a ride object's recording looks: images past its table stop the build.
constexpr uint32_t CONTENT_RIDE_OBJECT_IMAGES_MAX = 1u << 16;
// Images before a ride object's vehicle images: one preview per ride-type slot.
constexpr uint32_t CONTENT_RIDE_OBJECT_PREVIEWS = 3;
// The selection list's frame the preview is centred in.
constexpr int CONTENT_RIDE_OBJECT_PREVIEW_SIZE = 112;

// Runs the vehicle painter over a car of each used entry of `object` (its record, the
// entries' image fields laid out from `first` as the object manager lays them out) in every
// direction, pitch code and bank code, each animation frame, swing, spin step and restraint
// position the entry has, empty and with riders; each image's first pose goes to `poses`
// (by its place in the object's table). Mini golf players and balls, which the painter draws
// from the guest playing, are laid out from their animations instead.
void content_record_vehicle(ContentRecorder& recorder, const std::vector<uint8_t>& record, uint32_t first,
                            ContentCarPoses* poses);

// The size of a ride object's image table: three previews, then each used entry's images as
// the object manager lays them out for `record`.
uint32_t content_ride_object_table(const std::vector<uint8_t>& record);
// Where image group `group` (0 the level base images, 1-14) of entry 0 starts in that
// table; 0 when the entry does not name it.
uint32_t content_ride_object_group_first(const std::vector<uint8_t>& record, int group);
// Where entry `entry`'s images start in the table, how many a car of it has without riders
// and how many each image step holds (swing positions and frames); false for an entry that
// is not used.
bool content_ride_object_entry_images(const std::vector<uint8_t>& record, int entry, uint32_t* first, uint32_t* per_car,
                                      uint32_t* per_step = nullptr);

// The selection list's preview of a car: three times its size, centred in the frame.
ContentPicture content_ride_object_preview(const ContentCarShape& shape);

// The project's ride objects: the roster's (ContentRoster.h), appended to `objects`. False,
// naming the row and image, when a row is bad or an image cannot be drawn.
bool content_build_ride_objects(std::vector<ContentObject>* objects, std::string* error);
