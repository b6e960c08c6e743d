#pragma once
// What the locators, views, lists and person windows ask of guests and staff: the person
// window record, names and status texts, the mood face, thought texts, what a rider sits
// in, where a person is shown and the window's preview images.
#include <cstddef>
#include <cstdint>

#include "game/core/list_models.h"
#include "game/core/locator_preview.h"
#include "game/peeps/peep_info_types.h"
#include "game/peeps/peep_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

struct GameTextArgs;
struct Ride;
struct SpriteRecord;

// Fills the person window record of the person in slot `sprite`; m_Argument is left alone.
void peep_fill_window_data(int sprite, PersonWindowRecord* record);
// The name and status lines as display text (64 bytes each), empty for no person.
void peep_get_name_and_status(int sprite, char* name, char* status);
// The name's string id, with its argument stored at `offset` of the block.
uint16_t peep_get_name_args(const SpriteRecord& peep, GameTextArgs& args, int offset);
// The common arguments of a tracked guest's news: its name (offsets 0 to 5), then the
// ride's name from offset 6 when a ride is given; the rest cleared.
void peep_set_news_args(const Peep& guest, const Ride* ride);
// The status line's text id by state, its arguments stored from `offset`; 0 for a state
// outside the table.
uint16_t peep_get_status_string(const SpriteRecord& peep, GameTextArgs& args, int offset);
// Which 0: the status text; 1: the newest thought while it is fresh (0 when there is none);
// any other: 0. The arguments start at 0 of the block.
uint16_t peep_get_status_or_thought(const SpriteRecord& peep, int which, GameTextArgs& args);
// Whether a thought type's argument is a ride.
bool peep_thought_names_ride(int type);
// A thought's text id, with its ride or item argument stored from `offset`.
uint16_t peep_get_thought_text(int type, int argument, GameTextArgs& args, int offset);
// Mood face 0 to 12 and its image.
int peep_get_face_index(const SpriteRecord& peep);
uint32_t peep_get_face_image(const SpriteRecord& peep);
// The six bar words of a guest (PEEP_BAR_* order).
void peep_get_bars(const Peep& peep, int16_t bars[PEEP_WINDOW_BARS]);
// The costume list of the loaded scenery groups: one entry per costume they allow.
void peep_fill_costume_list(DropdownList& list);
// Whether the person sits in a ride's car (states 3 and 4).
bool peep_is_on_ride(const SpriteRecord& peep);
// Where the person is shown: x 0x8000 (false) while picked up; off the map aboard a ride
// with its trains built, its car; otherwise off the map, above the ride's overall-view
// tile; on the map, 6 above its feet.
bool peep_get_display_position(const SpriteRecord& peep, int32_t* x, int32_t* y, int32_t* z);
// The car a riding person sits in, null when it has none on record.
SpriteRecord* peep_get_car(const SpriteRecord& peep);
// The image of a person window preview (category OBJECT_PREVIEW_PERSON, the preview kind in
// m_Kind, the sprite index in m_OwnImage) at frame counter `frame`.
void peep_get_preview_image(ObjectPreviewRecord* record, int animate, uint32_t frame);
