#pragma once
// The four handlers of each object type and the dispatchers the object manager calls
// them through. Init brings a loaded object into use (strings, images, links), cleanup
// reverses it so that the data equal the file's bytes again, validation checks the
// contents, display info draws a preview or, on a text request, writes a text.
//
// | type | init | cleanup | validation | display info |
// | 0 ride object | ride_object_load | ride_object_unload | ride_object_validate | ride_object_paint_preview |
// | 1 small scenery | small_scenery_object_load | small_scenery_object_unload | passes |
// small_scenery_object_paint_preview | | 2 large scenery | large_scenery_object_load | large_scenery_object_unload |
// large_scenery_object_validate | large_scenery_object_paint_preview | | 3 wall | wall_object_load | wall_object_unload
// | wall_object_validate | wall_object_paint_preview | | 4 banner | banner_object_load | banner_object_unload |
// banner_object_validate | banner_object_paint_preview | | 5 footpath | footpath_object_init | footpath_object_unload |
// footpath_object_validate | footpath_object_paint_preview | | 6 path addition | wall_object_load |
// path_addition_object_unload | path_addition_object_validate | path_addition_object_paint_preview | | 7 scenery group
// | scenery_group_object_load | scenery_group_object_unload | passes | scenery_group_object_paint_preview | | 8 park
// entrance | park_entrance_object_load | park_entrance_object_unload | passes | park_entrance_object_paint_preview | |
// 9 water | water_object_load | water_object_unload | passes | nothing | | 10 scenario text | scenario_text_object_load
// | scenario_text_object_unload | passes | scenario_text_object_paint_preview |
//
// Every handler takes the data with its length; a type outside 0 to 10 logs the fatal
// check and does nothing (validation 0).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

void PlugInInitialise_Init(uint8_t* data, uint32_t length, int type, int slot);
void PlugInInitialise_CleanUp(uint8_t* data, uint32_t length, int type, int slot);
int PlugInInitialise_Validate(const uint8_t* data, uint32_t length, int type);
void PlugInInitialise_DisplayInfo(uint8_t* data, uint32_t length, int type, int x, int y, DrawingTarget* target,
                                  bool text_request, char* text, size_t text_length);

// The data's structure for its type: the fixed record, every string table, group header,
// frame sequence, lettering block, tile list and member list ending inside the data, and
// an image table whose entries and pixel offsets lie inside it. True with the number of
// images the object brings.
bool plugin_check_structure(int type, const uint8_t* data, uint32_t length, uint32_t* image_count);
