#pragma once
// The rides' art: every ride type's track painters run over a small map through the
// recording observer; each image they add keeps, beside its anchor and box union, the piece
// that first used it, and is drawn from the track shape model (rails, ties and a spine along
// the piece's centre curve), a stand-in from the piece's declared slopes and banks, or the
// station, stall and flat-ride recipes, fitted to its recorded box.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"

// What an image is to the piece that adds it.
enum ContentTrackRole : uint8_t {
    CONTENT_ROLE_TRACK,
    CONTENT_ROLE_PLATFORM,
    CONTENT_ROLE_WALL,
    CONTENT_ROLE_ROOF,
    CONTENT_ROLE_FENCE,
    CONTENT_ROLE_FLOOR,
    CONTENT_ROLE_SUPPORT,
    CONTENT_ROLE_COUNT,
};
const char* content_track_role_name(int role);

// The element bits a piece was painted with when it first used an image.
enum : uint8_t {
    CONTENT_VARIANT_LIFT = 1 << 0,
    CONTENT_VARIANT_ALTERNATE = 1 << 1,
    CONTENT_VARIANT_CABLE_LIFT = 1 << 2,
    CONTENT_VARIANT_BLOCK_CLOSED = 1 << 3,
    CONTENT_VARIANT_SIGNAL = 1 << 4,
    CONTENT_VARIANT_COUNTDOWN = 1 << 5,
};

// The colour word an image was first added with.
enum ContentColourWord : uint8_t {
    CONTENT_COLOUR_TRACK,     // the track word: main and additional colours
    CONTENT_COLOUR_SUPPORTS,  // the supports word: the supports colour in remap 1
    CONTENT_COLOUR_FIXED,     // the third or fourth word, or colours of its own: no remap
};

// The piece an image was first used by: ride type, track type, direction (the painter's),
// sequence and role, the element bits set and the colour word; for an object image, the
// frame offset it was added at is its index.
struct ContentPieceKey {
    uint8_t m_RideType = 0;
    uint8_t m_TrackType = 0;
    uint8_t m_Direction = 0;
    uint8_t m_Sequence = 0;
    uint8_t m_Role = CONTENT_ROLE_TRACK;
    uint8_t m_Variant = 0;  // CONTENT_VARIANT_*
    uint8_t m_Colour = CONTENT_COLOUR_TRACK;
};

constexpr int CONTENT_RIDE_TYPES = 91;

struct ContentTrackUse {
    ContentUse m_Use;
    ContentPieceKey m_First;
    std::array<bool, CONTENT_RIDE_TYPES> m_RideTypes{};  // every ride type that reached it
    bool m_OtherPieces = false;                          // reached by a piece other than the first
    bool m_OffStation = false;                           // reached by a piece other than a station's
    // A post-sized box its first piece adds beside a track image of a broad box (the tile's
    // track is that image's, the post holds only its own corner).
    bool m_BesideBroad = false;
    // A box thin across the track that its first piece adds as the tile's only track image
    // (no other half to sort the cars between): it holds the whole tile's track.
    bool m_AloneOnTile = false;
    // The low bits of the screen phase on which the uses of the first ride type agree (the
    // use's own bits count every ride type's): its zoomed-out sizes are made for them.
    uint8_t m_OwnerPhaseBits = 3;
};

// The images (g1 ids, by index) and, per ride type, the frames of its object's first vehicle
// entry (shop pictures, flat-ride parts: by offset from its first image).
struct ContentTrackRecording {
    std::map<uint32_t, ContentTrackUse> m_Images;
    std::map<int, std::map<uint32_t, ContentTrackUse>> m_ObjectFrames;
    std::vector<std::string> m_Conflicts;
    uint64_t m_Paints = 0;   // painter runs made
    uint64_t m_Skipped = 0;  // slots skipped: nothing added in their plain state
    // The tiles whose painters add track images, by content_track_tile_key: a piece's line
    // over its other tiles is drawn by the images of the tiles beside them.
    std::set<uint32_t> m_TrackTiles;
};
constexpr uint32_t content_track_tile_key(int ride_type, int track_type, int direction, int sequence) {
    return uint32_t(ride_type) << 24 | uint32_t(track_type) << 16 | uint32_t(direction) << 8 | uint32_t(sequence);
}

// ---- The scene the ride recorders paint in -----------------------------------------------------------
// One track element of ride CONTENT_SCENE_RIDE on a tile of level land. The ride object's
// first vehicle image lies far past the sprite file, so its frames are told apart from g1 ids
// (the painters bound it by the sprite table, not by the file).
struct DrawingTarget;
struct Ride;
struct TileElement;
struct TrackPaintDeclaration;

// The maze: its wall styles (the ride's supports colour, mod 4), each 13 images from its
// own first image.
constexpr int CONTENT_MAZE_RIDE_TYPE = 20;
constexpr uint8_t CONTENT_MAZE_STYLES = 4;
enum ContentMazeStyle : uint8_t { CONTENT_MAZE_BRICK, CONTENT_MAZE_HEDGE, CONTENT_MAZE_ICE, CONTENT_MAZE_FENCE };
constexpr uint32_t CONTENT_MAZE_FIRST_IMAGE[CONTENT_MAZE_STYLES] = {21990, 21977, 22003, 22016};
constexpr uint32_t CONTENT_MAZE_STYLE_IMAGES = 13;

constexpr int CONTENT_SCENE_COL = 40;  // the painted tile
constexpr int CONTENT_SCENE_ROW = 40;
constexpr int CONTENT_SCENE_LAND = 8;  // land height steps round the tile
constexpr int CONTENT_SCENE_TRACK_BASE = CONTENT_SCENE_LAND + 4;
constexpr int CONTENT_SCENE_RIDE = 3;
constexpr uint32_t CONTENT_SCENE_OBJECT_IMAGE = 40000;
constexpr uint32_t CONTENT_SCENE_OBJECT_FRAMES = 0x10000;
constexpr uint32_t CONTENT_SCENE_INDEX_MASK = 0x7FFFF;

// Clears the game state, map, sprites and rides, levels the land `reach` tiles round the tile,
// and sets up the ride: object slot 0 (the record content_scene_object gives while a
// RideObjectLookupGuard holds it), track colours 3, 7 and 9, entrance style 0, no entrances
// or exits; gives the ride.
Ride& content_scene_begin(int reach);
const uint8_t* content_scene_object(int slot);
// The ride's track element on the tile, clear of state; null when it cannot be placed.
TileElement* content_scene_track_element();
// Starts one paint of `e` at `rotation` into `target` as the tile painter does: the tile's
// session, its support state as the land leaves it when `landPainted` (else no surface).
void content_scene_paint_begin(DrawingTarget* target, TileElement* e, int rotation, bool landPainted);
// The declaration's rows that paint, as (track type, row), in type order: a first use is
// the lowest track type's.
std::vector<std::pair<int, size_t>> content_scene_rows(const TrackPaintDeclaration& d);
// The tiles of row `i` its painter tells apart.
int content_scene_tiles(const TrackPaintDeclaration& d, size_t i);
// The object recorders' conflicts, each "ride type N object <conflict>".
void content_scene_object_conflicts(const std::map<int, ContentRecorder>& objects, std::vector<std::string>* out);

// Records every ride type with painters, every (track type, direction, sequence) of its row
// at the four view rotations and in the variants the painters read (lift, alternate form,
// cable-lift run, block closed, station signal, countdown, station past the ride's four,
// a tick cycle where the picture moves, the station's entrance beside the tile or not, the
// land painted first or not). Leaves the map cleared. Ride types in [first, last].
ContentTrackRecording content_record_track(int first = 0, int last = CONTENT_RIDE_TYPES - 1);
// The recording of every ride type, made once per process.
const ContentTrackRecording& content_track_recording();

// How an image was drawn.
enum ContentTrackRecipe : uint8_t {
    CONTENT_RECIPE_SHAPED,     // the piece's centre curve
    CONTENT_RECIPE_STAND_IN,   // the declared slopes and banks across the box
    CONTENT_RECIPE_STATION,    // platform, wall, roof, fence, floor
    CONTENT_RECIPE_STRUCTURE,  // a flat ride's structure, a support piece, a block
    CONTENT_RECIPE_STALL,      // a shop's kiosk
    CONTENT_RECIPE_PART,       // a flat ride's moving part, posed by frame
    CONTENT_RECIPE_COUNT,
};
const char* content_track_recipe_name(int recipe);

// The recipe an image takes and how far it may reach past its box (painter units).
ContentTrackRecipe content_track_recipe_of(const ContentTrackUse& use);
ContentMargin content_track_margin(const ContentTrackUse& use);

// Draws one g1 image into a canvas whose origin is its sprite point; false when nothing
// could be drawn by the recipe (the caller then falls back).
bool content_draw_track_image(uint32_t index, const ContentTrackUse& use, ContentCanvas& canvas,
                              ContentTrackRecipe* used = nullptr);

// The same drawn and cropped as the pass stores it (a canvas round the box and its margin).
bool content_track_picture(uint32_t index, const ContentTrackUse& use, ContentPicture* picture,
                           ContentTrackRecipe* used = nullptr);
// The screen rectangle (from the sprite point) of a use's box grown by `margin`, projected.
void content_track_canvas_bounds(const ContentUse& use, const ContentMargin& margin, int* left, int* top, int* width,
                                 int* height);

// An object's frames the track painters of `ride_type` add (empty for none), and the
// picture of one (a stall's kiosk facing direction `frame`, a flat ride's part posed by it).
const std::map<uint32_t, ContentTrackUse>& content_track_object_frames(int ride_type);
bool content_draw_track_object_frame(int ride_type, uint32_t frame, const ContentTrackUse& use, ContentCanvas& canvas);
// The same drawn and cropped, as the object writer stores it.
void content_track_object_picture(int ride_type, uint32_t frame, const ContentTrackUse& use, ContentPicture* picture);

// What the pass drew: images by recipe, ids left to another pass, ride types sharing ids.
struct ContentTrackReport {
    std::array<uint32_t, CONTENT_RECIPE_COUNT> m_ByRecipe{};
    uint32_t m_Drawn = 0;
    uint32_t m_ShapedMissed = 0;  // stand-ins of shaped pieces whose curve misses the image's box
    uint32_t m_LeftToOthers = 0;  // ids another pass drew first
    // Lines "ride types A B ...: N ids (first id, ...)" for ids two ride types reach.
    std::vector<std::string> m_Sharing;
    // Image id -> recipe used, for the tests.
    std::map<uint32_t, uint8_t> m_Recipes;
    // Stand-ins by the ride type that first used them.
    std::map<int, uint32_t> m_StandIns;
};

// The pass: draws every recorded g1 id not drawn yet into the writer. Its report goes to
// `report` when given.
bool content_track_draw(ContentPassContext& context, const ContentTrackRecording& recording,
                        ContentTrackReport* report = nullptr);
// content_track_draw over the process's recording, its counts and sharing report as lines.
bool content_track_pass(ContentPassContext& context);
// The report of the last pass run in this process.
const ContentTrackReport& content_track_last_report();

// A contact sheet of every image the painters of ride type `ride_type` reach, as the build
// draws it, in id order, for people to look at; `lines` gets where each sits. False when
// the file cannot be written.
bool content_track_gallery(int ride_type, const std::string& path, std::vector<std::string>* lines);
