#pragma once
// The rows a text selector shows for one of the game's dropdown records: the selector reads its
// own copy, so the record may be refilled while the selector is open.

struct DropdownList;
struct TextSelectorEntryList;

// `rows` made anew from `list`: its texts, disabled marks and selection, as many entries as both
// have room for (a selection beyond them is no selection).
void screen_selector_rows(TextSelectorEntryList& rows, const DropdownList& list);
