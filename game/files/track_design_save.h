#pragma once
// Saving a built ride as a design: the source ride, capture of its track (or maze) into
// the design buffer in a frame relative to its first piece, the save with the selected
// scenery, and the file operations of the design screens. Names are refused when their
// safe form (file_make_safe_name) differs from them, so no name leaves the folder.
#include <cstddef>
#include <cstdint>

struct TileElement;

void track_design_set_source_ride(int ride);
int track_design_source_ride();
// "NoRideName" for a free slot, else the ride's name in safe form.
const char* track_design_current_ride_name();

// 1, or 0 with the error reason 3352.
int track_design_capture(int ride);
// Capture and write under "<name>.td6" in the documents folder; result byte 0 = 1 saved,
// else 0 and the message (TEXT_CANT_SAVE_DESIGN and the reason) in bytes 1-256.
void track_design_save(uint8_t* result, int with_scenery, const char* name);
// The capture start: the first track element of the ride in column order, or the first
// station piece met whose type is neither 1 nor 3.
bool track_find_first_element_of_ride(int ride, int* x, int* y, TileElement** element);

// 1 in the resources folder, 2 in the documents folder, 0 neither.
int track_design_file_exists(const char* name);
int track_design_file_delete(const char* name);
// -3 empty or unsafe name, -2 not a user design, -1 the name is taken, 0 renamed.
int track_design_rename(int i, const char* new_name);
// -1 not a user design, 0 deleted.
int track_design_delete(int i);

// The capture origin kept for the save.
struct TrackDesignOrigin {
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
    int m_Rotation;
    size_t m_Scenery;  // offset of the scenery list in the buffer
};
const TrackDesignOrigin& track_design_capture_origin();
