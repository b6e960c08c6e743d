#pragma once
// The moving parts of the flat rides, as their painters draw them while the ride runs: the
// track painters of every flat ride type run over a small map with a train built, its car
// swept through every frame, swing, turn, restraint and rider count the painters read, and
// the walk-through show with a guest shown at every frame. What they add from the ride's
// object becomes the pictures of the ride objects of that type, every frame it reaches drawn
// as a part posed by its frame (riders as seated people); the show's pictures are sprite data
// images, a walking guest in the shirt colour the show keeps.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/assetgen/ContentTrack.h"

// One object frame as first added: its use and whether riders' colours were on it.
struct ContentFlatRideFrame {
    ContentTrackUse m_Use;
    bool m_Riders = false;
};

// One show picture (a sprite data id) as first added: the piece's direction and the frame.
struct ContentShowPicture {
    ContentUse m_Use;
    int m_Direction = 0;
    int m_Frame = 0;
};

struct ContentFlatRideRecording {
    // By ride type: its object's frames by offset from the entry's first image.
    std::map<int, std::map<uint32_t, ContentFlatRideFrame>> m_Frames;
    std::map<uint32_t, ContentShowPicture> m_Show;
    std::vector<std::string> m_Conflicts;
    uint64_t m_Paints = 0;
};

// Records every flat ride type with painters (not the stalls). Leaves the map, the rides and
// the sprite pool cleared.
ContentFlatRideRecording content_record_flat_rides();
// The same, made once per process.
const ContentFlatRideRecording& content_flat_ride_recording();

// The pass drawing the show's pictures into the sprite data file (named, so no zoomed-out
// reduction lands there). False, naming the image, for one past the file.
bool content_flat_rides_pass(ContentPassContext& context);

// A ride object of flat ride type `ride_type` (`writer` its record, strings and colours): a
// preview, then its entry's table reaching the highest frame the painters add, every added
// frame drawn: by the type's own model where it has one, else as a generic moving part. False, naming the object and
// frame, when the type's painters add no frame or a frame cannot be drawn.
bool content_build_flat_ride_object(int ride_type, const ObjectFileWriter& writer, ContentObject* out,
                                    std::string* error);
// The same from the recording `recording`. A type with a model of its own (ContentFlatModels.h)
// stops, naming the frame, at a frame the painters reach that the model's layout does not
// draw (or draws as riders where the structure was seen, or the other way), a frame the
// layout draws that no painter reaches, or a picture that comes out empty.
bool content_build_flat_ride_object_from(const ContentFlatRideRecording& recording, int ride_type,
                                         const ObjectFileWriter& writer, ContentObject* out, std::string* error);
