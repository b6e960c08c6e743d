#pragma once
// The texts of a located object: its tooltip, its information window's contents and its
// object name. Main thread only.
#include <cstdint>

#include "game/core/locator_types.h"

constexpr int32_t LOCATOR_PERSON_ARGUMENT_NONE = -1;

// Tooltip texts; type 255 (and empty texts) when there is nothing to show. Banners and
// signs fill the first text but keep type 255.
void locator_cursor_info(const Locator& locator, CursorInfoRecord* record);
// Window contents; a ride record is registered for refreshes.
void locator_world_info(const Locator& locator, WorldInfoRecord* record, int32_t personArgument);
// The name of the object under the locator (display text, valid until the next call).
const char* locator_object_name(const Locator& locator);
