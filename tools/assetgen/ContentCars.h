#pragma once
// The ride objects' cars: what a ride type's cars must show (the pitch and bank codes its
// track puts them at and the image groups of the standard vehicle program those codes
// reach), and a small model per family of car (coaster cars, hanging chairs, boats, logs,
// karts, trains, chairs, golfers ...) turned, pitched, banked, swung and spun as the vehicle
// painter asks, with its riders seated, standing, lying or hanging in it.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ContentRaster.h"

// ---- What the track asks of the cars ----

struct ContentCarCode {
    uint8_t m_Pitch;
    uint8_t m_Bank;
    bool operator<(const ContentCarCode& o) const {
        return m_Pitch != o.m_Pitch ? m_Pitch < o.m_Pitch : m_Bank < o.m_Bank;
    }
    bool operator==(const ContentCarCode& o) const { return m_Pitch == o.m_Pitch && m_Bank == o.m_Bank; }
};

// Every (pitch, bank) the cars of `ride_type` meet on the track types its painters draw, in
// all four directions, sorted, each once. Empty for a ride type without painters.
std::vector<ContentCarCode> content_car_codes(int ride_type);

// The group (1-13) the vehicle painter takes for a car at `code` when its entry names every
// group; 0 for the level base images.
int content_car_group_of(const ContentCarCode& code);

// The groups word (bits 1-13) the codes of `ride_type` reach.
uint16_t content_car_groups(int ride_type);

// The largest box index the vehicle painter picks for a car of image groups `groups` at any
// code of `ride_type`'s pieces (level alone for a type without painters), in any direction.
int content_car_largest_box(int ride_type, uint16_t groups);

// ---- Models ----

// Families of cars, each told apart by its outline.
enum ContentCarFamily : uint8_t {
    CONTENT_CAR_STEEL,        // open coaster car, lap bars, a rounded nose
    CONTENT_CAR_STANDUP,      // riders standing behind shoulder frames
    CONTENT_CAR_WOODEN,       // boxy car with side boards
    CONTENT_CAR_SUSPENDED,    // a car hanging on an arm under the rail, swinging
    CONTENT_CAR_INVERTED,     // seats under the rail, riders' legs dangling
    CONTENT_CAR_FLYING,       // riders lying face down under the rail
    CONTENT_CAR_FLYING_UP,    // the flying car over the rail, riders on their backs
    CONTENT_CAR_LAYDOWN,      // riders lying on their backs in an open cradle on the rails
    CONTENT_CAR_WINGED,       // seats on wings either side of the rail
    CONTENT_CAR_BOBSLEIGH,    // a sled, riders in line
    CONTENT_CAR_MINE,         // a wagon of planks on a frame
    CONTENT_CAR_MINE_ENGINE,  // the mine train's engine
    CONTENT_CAR_MOUSE,        // a single square car
    CONTENT_CAR_SPINNING,     // a round car on a turntable
    CONTENT_CAR_LAUNCHED,     // a sleek car with high seat backs
    CONTENT_CAR_TALL,         // a wide floorless car, two rows of four
    CONTENT_CAR_SHUTTLE,      // a long car with head rests, wedge nose
    CONTENT_CAR_WATERBOAT,    // a boat with a coaster's bogies
    CONTENT_CAR_RAFT,         // a round raft, riders facing in
    CONTENT_CAR_LOG,          // a hollowed log
    CONTENT_CAR_SPLASH,       // an open boat with a raised bow
    CONTENT_CAR_CANAL,        // a long open boat
    CONTENT_CAR_ROWBOAT,      // a small boat with oars
    CONTENT_CAR_KART,         // a low kart, one driver
    CONTENT_CAR_VINTAGE,      // an old motor car: bonnet, spoked wheels
    CONTENT_CAR_RACER,        // a racing car: long nose, wing
    CONTENT_CAR_LOCOMOTIVE,   // a railway engine: boiler, chimney, cab
    CONTENT_CAR_CARRIAGE,     // an open railway carriage with a roof
    CONTENT_CAR_MONORAIL,     // a streamlined car over a beam
    CONTENT_CAR_CHAIR,        // a chairlift chair on its hanger
    CONTENT_CAR_SKYRAIL,      // a cabin hanging from a rail
    CONTENT_CAR_CART,         // an electric cart with a canopy
    CONTENT_CAR_GOLFER,       // a mini golf player with a club
    CONTENT_CAR_BALL,         // the golf ball
    CONTENT_CAR_DODGEM,       // a bumper car with a pole
    CONTENT_CAR_SAUCER,       // a round bumper saucer
    CONTENT_CAR_CABIN,        // a tower's round glass cabin
    CONTENT_CAR_RING,         // a ring of seats round a tower, riders facing out
    CONTENT_CAR_LIFT,         // a lift's square cabin with doors and a glass front
    CONTENT_CAR_LAUNCH_RING,  // a slim ring of low seats shot up a tower, riders facing out
    CONTENT_CAR_FAMILIES
};

// The family's name as the roster writes it ("steel", "wooden" ...); false for an unknown one.
bool content_car_family_named(const std::string& name, ContentCarFamily* family);
const char* content_car_family_name(ContentCarFamily family);

// A car's shape, in painter units along its heading (length), across it (width) and up.
struct ContentCarShape {
    ContentCarFamily m_Family = CONTENT_CAR_STEEL;
    float m_Length = 20, m_Width = 12, m_Height = 7;
    float m_Lift = 3;      // the body's floor over the car's point (hanging cars: under the rail)
    bool m_Bogies = true;  // bogies under the floor; false: four wheels at the corners
    int m_Rows = 1;        // rider sets, two riders each
    // The ride type whose track the car stands on: in the poses that sink
    // (content_car_pose_sinks) the car is drawn as much lower as it takes to rest on the
    // track's far rail there; -1 for cars that hang, float or have no rails.
    int m_Track = -1;
};

// The family's own proportions for a car `length` long with `rows` rider sets.
ContentCarShape content_car_shape(ContentCarFamily family, float length, int rows);

// What one car image shows: heading step 0-31 (0 towards -a, 8 towards +b, as the motion
// runs count), the pitch and bank codes of the motion runs, the animation frame, the swing
// (an angle in degrees, swinging cars), the spin step (0-31 of a turn, spinning cars), the
// restraint (0 closed, 1-3 opening), and either the car itself (m_Riders 0) or rider set
// m_Riders - 1 (two riders, the first in remap 1, the second in remap 2).
struct ContentCarPose {
    int m_Direction = 0;
    int m_Pitch = 0;
    int m_Bank = 0;
    int m_Frame = 0;
    int m_Riders = 0;
    float m_Swing = 0;
    int m_Spin = 0;
    int m_Restraint = 0;
    // Riders drawn whole, not cut by the car's body: for the rare view in which the body
    // would hide them entirely (the painter still lays something over the car).
    bool m_Unhidden = false;
};

// Whether the cars of `ride_type` stand on their track's rails, beam or deck.
bool content_car_stands_on(int ride_type);
// The lift of a car of `s` that floats or slides in `ride_type`'s channel: its floor on the
// water or where the channel holds it, under its point as far as the ride type carries it
// over the track (the track's near half is drawn over it, the rest under it); the shape's
// own lift for the other cars.
float content_car_channel_lift(int ride_type, const ContentCarShape& s);
// What of `ride_type` decides how far its cars sink to their rails (its track model and how
// far over the track it carries them), as one number; -1 for the types no car stands on.
int content_car_track_key(int ride_type);
// Whether a car in `pose` is drawn down onto its rails: not upside down, steep or rolled far
// over. The track is drawn over the cars on its tile, so a car's body rests on the line of
// the track's far rail; how far that line lies under the car's point changes with the pose.
bool content_car_pose_rests(const ContentCarPose& pose);
// The least a car of `ride_type` sinks in the poses content_car_pose_sinks names: what its
// vehicle height over the track element leaves over the rails of its track model past the
// clearance a car has on the level; 0 for the types whose cars do not stand on rails.
float content_car_sink(int ride_type);
// Whether a car in `pose` rests and is banked or on a slope climbing towards the viewer,
// where the far rail's line lies furthest under the car's point.
bool content_car_pose_sinks(const ContentCarPose& pose);

// The pose whose picture equals `pose`'s for a car of `shape`: round cars turned about their
// middle on level track look the same for every heading less the spin, so they are drawn
// once a total turn.
ContentCarPose content_car_pose_canonical(const ContentCarShape& shape, const ContentCarPose& pose);

// The angle in degrees (nose up positive) of a pitch code; codes the track model never
// gives (44-49, 56-59) give 0.
float content_pitch_degrees(int pitch);
// The roll in degrees (left positive) of a bank code.
float content_bank_degrees(int bank);
// The roll a corkscrew's pitch code (24-43) carries, its phase; 0 for the other codes.
float content_corkscrew_roll_degrees(int pitch);

// Draws the car (remap 1 body, 2 trim, 3 seats) or its riders with the car's point at the
// canvas's origin. A rider set's picture holds only what of the riders the car's body does
// not cover (the painter lays it over the car's).
void content_draw_car(ContentCanvas& canvas, const ContentCarShape& shape, const ContentCarPose& pose);
// The same `scale` times as big (the selection list's preview), its point at `at`.
void content_draw_car_scaled(ContentCanvas& canvas, const ContentCarShape& shape, const ContentCarPose& pose,
                             float scale, const ContentPoint& at = {0, 0, 0});
// How far over its track's centre line the point of a car of `ride_type` rides (the type's
// vehicle height offset).
float content_car_track_drop(int ride_type);
