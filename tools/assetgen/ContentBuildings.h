#pragma once
// The park's buildings: ride entrance and exit gates of every entrance style (each style a
// theme of its own, in the ride's remap colours), the park entrance's three tiles, and the
// stalls and facilities (each stall a building of its own with what it sells on top, toilets,
// first aid, an information kiosk, a cash machine), each picture fitted to the boxes the
// painters were seen to give it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/assetgen/ContentTrack.h"

// ---- Entrance gates ----

constexpr uint32_t CONTENT_GATE_FIRST = 22703;
constexpr uint32_t CONTENT_GATE_LAST = 22910;

// The theme of entrance style 0-11 ("plain", "timber", ...): its gate's model. Station
// styles of the same index follow the same themes.
const char* content_entrance_theme(int style);

// What one gate image is: its style, view direction, entrance or exit, the back or the
// front piece, and whether it is the glass laid over that piece (glass styles only).
struct ContentGatePiece {
    int m_Style = 0;
    int m_Direction = 0;
    bool m_Exit = false;
    bool m_Front = false;
    bool m_Glass = false;
};
// False for an id outside the styles' images.
bool content_gate_piece(uint32_t id, ContentGatePiece* piece);

// Draws a gate image into a canvas whose origin is the element's tile corner at its height.
void content_draw_gate(ContentCanvas& canvas, const ContentGatePiece& piece);

// The entrances as the painter uses them (made once per process): the gates' g1 ids and the
// park entrance object's images by their place in its table.
struct ContentEntranceRecording {
    ContentRecorder m_Gates;
    ContentRecorder m_Park;
};
const ContentEntranceRecording& content_entrance_recording();

// The pass: draws every gate id the painter reaches into the writer and names it.
bool content_buildings_pass(ContentPassContext& context);

// The park entrance object (`writer`, its record kept) with its twelve images drawn:
// the middle tile's arch and the two side tiles' booths, each view direction.
bool content_build_park_entrance(const ObjectFileWriter& writer, std::vector<ContentObject>* objects,
                                 std::string* error);

// ---- Stalls and facilities ----

enum ContentBuildingKind : uint8_t {
    CONTENT_BUILDING_KIOSK,
    CONTENT_BUILDING_TOILETS,
    CONTENT_BUILDING_FIRST_AID,
    CONTENT_BUILDING_INFORMATION,
    CONTENT_BUILDING_CASH_MACHINE,
};

// A catalogue row of type `stall`, read: the ride type, what it sells, its colour preset.
struct ContentStall {
    ContentBuildingKind m_Kind = CONTENT_BUILDING_KIOSK;
    int m_RideType = 0;
    uint8_t m_Item = 255;  // 255: sells nothing
    uint8_t m_Main = 0, m_Additional = 0;
    int m_Trim = 2;      // the counter's and frame's ramp
    float m_Height = 0;  // units; 0: the recipe's own
};
// Reads a stall row's recipe and parameters (ride type, item or "none", main and additional
// colour 0-31). False with the reason for a ride type that is no stall or facility, an
// unknown item or a colour out of range.
bool content_stall_read(const ContentCatalogueRow& row, ContentStall* shop, std::string* reason);

// Whether the building can draw every frame the ride type's painter reaches: each faces
// one of the four headings, has a box, and is the whole building or one of its two halves
// there; every heading has a picture. False with the frame and the reason otherwise.
bool content_stall_frames_drawable(const std::map<uint32_t, ContentTrackUse>& frames, std::string* reason);

// One stall picture: frame `frame` of the ride type's pictures (content_track_object_frames)
// with its recorded use. A frame whose direction has two pictures is the back or the front
// half of the building, cut along its thin box.
void content_stall_picture(const ContentStall& shop, uint32_t frame, const ContentTrackUse& use,
                           ContentPicture* picture);

// Draws a stall picture for the scaled blitter's sampling (an object's images have no
// zoomed-out versions of their own): each transparent pixel the blitter samples at zoom 1-3,
// on the grid of the use's phases, under an opaque pixel of the picture's reduction takes that
// pixel's colour, beside the building's own pixels; none below its walls' foot, where at zoom 0
// they stood as specks along the ground.
void content_stall_draw_for_sampling(const ContentUse& use, ContentPicture* picture);

// The kiosk in its track-recipe form, for pictures no object chooses: a stall of
// `ride_type` selling what its type's flags suggest.
void content_draw_kiosk_frame(ContentCanvas& canvas, int ride_type, uint32_t frame, const ContentTrackUse& use);

// A stall or facility ride object from its catalogue row (already checked): its previews
// and a picture for every frame the ride type's painter reaches. False, naming the image,
// for a frame past the object's table or one the building cannot draw.
bool content_build_stall(const ContentCatalogueRow& row, ContentObject* object, std::string* error);
