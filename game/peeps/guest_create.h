#pragma once
// New guests with their needs, looks and money; the people list kept in order of the
// displayed names; renaming with the effects of special names; the switch between
// numbered and generated person names.
#include <cstdint>

#include "text_ids.h"  // generated from resources/text/english.txt

struct Peep;
struct SpriteRecord;

constexpr uint16_t PEEP_NAME_NUMBERED = TEXT_GUEST_NAME_NUMBERED;
constexpr int PEEP_SPECIAL_NAME_COUNT = 26;
constexpr int GUEST_CREATE_FREE_SLOTS = 400;

// A new guest at a world position, outside the park and falling; null when fewer than
// 400 sprite slots are free. Counts it among the guests heading for the park.
SpriteRecord* guest_create(int x, int y, int z);

// Moves the person to its place on the people list by displayed name (after every equal
// name) and asks for a full window refresh.
void peep_sort_into_list(Peep& peep);
// Renames a person (text in the game character set). 1 done; 0 with the reason in the
// game error: TEXT_NAME_EMPTY_GUEST empty, TEXT_NAME_IN_USE the name cannot be stored.
int peep_rename(uint16_t sprite_index, const char* text);
// 1 when the typed text is special name `entry`.
int peep_name_matches_special(const char* text, int entry);
// The generated person name of the guest's number.
void peep_make_generated_name(Peep& guest);
// Every guest numbered (true) or with its generated person name (false); typed names and
// staff keep theirs.
void peep_set_generated_names(bool numbered);
