#pragma once
// The content generator's objects: the footpath and the trees of the project's own object
// set get images drawn from what the painters were seen to use, in place of the object
// writer's placeholders.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentRecord.h"
#include "tools/object_file/ObjectFileWriter.h"

// Where an object's images are numbered from while its painter is recorded: the first
// image the object manager hands out, so recorded indices are the object's own.
constexpr uint32_t CONTENT_OBJECT_IMAGE_BASE = 62125;

// How much an object image may reach past the box it is drawn in (painter units).
struct ContentObjectMargin {
    int m_Sides;
    int m_Below;
    int m_Above;
};

// One generated object: its writer and what its painter was seen to use, by image.
struct ContentObject {
    ObjectFileWriter m_Writer;
    ContentRecorder m_Recorded;
    std::vector<ContentObjectMargin> m_Margins;  // by image
    std::vector<ContentPicture> m_Pictures;      // by image, as drawn (0 x 0 where none was)
};

// Stores a drawn picture as an object image (run-length rows); false when it is empty or too
// wide.
bool content_store_object_image(const ContentPicture& picture, ObjectFileImage* image);

// A ride object's preview in each of its preview images: the ride selector shows the second
// one for an object of one ride type and the third for one of two, stretched from its own box
// over a square item, so each is stored in a square box round the picture (clear round it;
// those two carry no offset, the first keeps the one that centres it in the object list).
// The selector draws it without remapping: given ride colours `main` and `additional` (those
// a new ride of the object shows), its first and second remap colours are put in as them.
// False when it cannot be stored.
bool content_share_ride_preview(std::vector<ObjectFileImage>& images, std::vector<ContentPicture>& pictures,
                                int main = -1, int additional = -1);

// Draws an object's images: each recorded one by `draw` on a canvas round its use (grown by
// `reach` pixels), those `direct` gives (unrecorded ones it returns true for) as they are;
// the rest stay a transparent pixel. False, naming object and image, for an image no recipe
// draws, one wider than the writer stores or one that cannot be stored.
bool content_draw_object_images(ContentObject& object, uint32_t count,
                                const std::function<bool(uint32_t, const ContentUse&, ContentCanvas&)>& draw,
                                const std::function<ContentObjectMargin(uint32_t)>& margin, std::string* error,
                                int reach = 0, const std::function<bool(uint32_t, ContentPicture*)>& direct = {});

// The project's own objects but its ride objects (the ride roster's, ContentRoster.h): the
// writer's standard set with the footpath "TARMAC" and the trees "TG1", "TSH0" and "TRF"
// drawn (the tree group holding all three). False, naming the image, when an image cannot
// be drawn or stored.
// Then the objects of the scenery catalogue at `catalogue_path` (none when empty): a bad row
// stops the build, naming its file and line.
bool content_build_objects(std::vector<ContentObject>* objects, std::string* error,
                           const std::string& catalogue_path = PW_SCENERY_CATALOGUE);
