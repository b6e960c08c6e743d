#pragma once
// The staff list model: one staff type's members (a page of at most 32 rows), its uniform
// colour and wage, and the outcome of the last hire. Staff of the listed type carry the list
// highlight the park map shows. Apart from list_models.h: the hired member's reference is a
// Locator, whose header already reaches list_models.h.
#include <cstdint>

#include "game/core/list_models.h"
#include "game/core/list_models_staff_types.h"
#include "game/core/locator_preview.h"
#include "game/core/locator_types.h"

void staff_list_open();
// Above 3: type 0.
void staff_list_select_type(int type);
// Types 0 to 2: the colour for the type and every member; type 3 has none.
void staff_list_set_uniform_colour(int type, int colour);
// Hires one member (command 29, into the player's hand); the outcome in the hire flags.
void staff_list_hire(int type);
// Up to 32 rows from `first`; none for a count below 1.
void staff_list_fill_rows(int first, int count);
void staff_list_clear_changes();
void staff_list_close();
// Window update 25: one member (sprite index) or all (0xFFFF).
void staff_list_on_window_update(uint16_t sprite);
void staff_list_tab_image(ObjectPreviewRecord* record, int animate, uint32_t clock);
void staff_list_reset();
