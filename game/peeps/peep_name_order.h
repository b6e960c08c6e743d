#pragma once
// The people list's name order at the cost of a search instead of a walk: each person's
// name as the list orders it (peep_name_order_text), formatted once and kept beside the
// sprite pool, and an index of the list in that order. Neither is saved and neither
// decides alone: the list's links stay the truth, an index that does not agree with them is
// rebuilt from them, and a list that is not in name order (a park file may carry any) is
// walked as it always was.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Peep;

// The text `peep` is ordered by: its displayed name in upper case, with the game's own words
// ("GUEST 12", "MECHANIC 3") where the language words it. The tick walks the list in its
// order, so the order must be the same in every language.
void peep_name_order_text(const Peep& peep, char* text, size_t capacity);
// Links `peep` (on the people list by its code, out of its links) into the list by name:
// in front of the first person whose name sorts after its own, else last.
void peep_name_order_link(Peep& peep);
// The person in slot `index` has left the people list's links.
void peep_name_order_forget(uint16_t index);
// Whether `changing` people can be renamed together and re-sorted by
// peep_name_order_resort: the index then holds the list as it stands.
bool peep_name_order_ready_to_resort(size_t changing);
// After every one of `renamed` (on the list, in the order they changed) has its new name:
// the list as if each had been re-sorted in turn by peep_name_order_link.
void peep_name_order_resort(const std::vector<Peep*>& renamed);
// Drops every kept name and the index: the game state or its texts changed under them.
void peep_name_order_reset();
// Whether the list was found in name order, so that the last link was a search.
bool peep_name_order_indexed();
