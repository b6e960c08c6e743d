// Edits of located objects.
#include "game/core/locator_edit.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/locator_objects.h"
#include "game/core/park_start.h"
#include "game/core/text_codes.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "text_ids.h"

namespace {

// Marks an argument slot that the chosen demolish command leaves unused. Zero would not do,
// because 0 is a real value there, such as ride 0 or height 0.
constexpr int32_t ARGUMENT_NONE = -1;

// The element the locator's key names, null when it is gone.
TileElement* element_of(const Locator& l) {
    const LocatorElementKey& k = l.m_Key;
    // The key is checked before the lookup, so a position off the map or a negative height ends
    // here quietly and never reaches locator_element.
    if (!map_coords_valid(k.m_X, k.m_Y) || k.m_Z < 0)
        return nullptr;
    return locator_element(l);
}

// Whether the element is of a kind the locator kind may name.
bool element_fits(uint8_t locatorKind, int elementKind) {
    // Scenery locators take the default branch. locator_destroy then chooses the command from the
    // element kind itself and refuses kinds it has no command for.
    switch (locatorKind) {
    case LOCATOR_KIND_FOOTPATH:
    case LOCATOR_KIND_FOOTPATH_ADDITION: return elementKind == TILE_ELEMENT_KIND_PATH;
    case LOCATOR_KIND_BANNER: return elementKind == TILE_ELEMENT_KIND_BANNER;
    case LOCATOR_KIND_SIGN:
        return elementKind == TILE_ELEMENT_KIND_WALL || elementKind == TILE_ELEMENT_KIND_LARGE_SCENERY;
    default: return true;
    }
}

// The banner record a slot byte names, null for a slot outside the table or not in use.
Banner* banner_of_slot(int slot) { return banner_is_used(slot) ? banner_get(slot) : nullptr; }

// Gives the element and its banner record together. Callers may use *banner only when the result
// is non-null, since it can be set to null on the way to a null result.
TileElement* banner_element(const Locator& l, Banner** banner) {
    if (locator_kind(l) != LOCATOR_KIND_BANNER)
        return nullptr;
    TileElement* e = element_of(l);
    if (!e || tile_element_get_kind(e) != TILE_ELEMENT_KIND_BANNER)
        return nullptr;
    *banner = banner_of_slot(banner_element_get_slot(e));
    return *banner ? e : nullptr;
}

// A sign: a wall or large scenery element with a banner slot in use.
TileElement* sign_element(const Locator& l, Banner** banner) {
    if (locator_kind(l) != LOCATOR_KIND_SIGN)
        return nullptr;
    TileElement* e = element_of(l);
    if (!e)
        return nullptr;
    // Walls and large scenery keep the banner slot behind different accessors, so the kind has to
    // be known before the slot is read.
    const int kind = tile_element_get_kind(e);
    if (kind == TILE_ELEMENT_KIND_WALL)
        *banner = banner_of_slot(wall_element_get_banner_slot(e));
    else if (kind == TILE_ELEMENT_KIND_LARGE_SCENERY)
        *banner = banner_of_slot(large_scenery_element_get_banner_slot(e));
    else
        return nullptr;
    return *banner ? e : nullptr;
}

// Common path for the sign case of locator_repaint and for the two sign colour setters. Primary is
// the sign's own colour and secondary its text colour; either may be LOCATOR_KEEP_COLOUR. A wall's
// third colour is left as it is.
void recolour_sign(const Locator& l, int primary, int secondary) {
    Banner* b = nullptr;
    TileElement* e = sign_element(l, &b);
    if (!e)
        return;
    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_LARGE_SCENERY)
        large_scenery_repaint(l.m_Key.m_X, l.m_Key.m_Y, e, primary, secondary);
    else
        wall_set_colours(l.m_Key.m_X, l.m_Key.m_Y, e, primary, secondary, LOCATOR_KEEP_COLOUR);
}

// Stores the banner's text colour code and at most 30 characters of `text` (game text)
// as a new user string: the old id, or STRING_ID_NONE with the old text kept.
uint16_t store_banner_text(Banner& b, const char* text) {
    // Zero filling terminates the copy wherever the loop stops. The colour code, 30 characters and
    // the terminator need 32 bytes.
    char stored[USER_STRING_BYTES] = {};
    // The remainder keeps the code within the text colour range: colour 0 gives TEXT_COLOUR_FIRST,
    // and a colour one past the last wraps round to it again.
    stored[0] = char(TEXT_COLOUR_FIRST + (b.m_TextColour % (TEXT_COLOUR_LAST - TEXT_COLOUR_FIRST + 1)));
    size_t n = 0;
    while (n < LOCATOR_BANNER_TEXT_CHARACTERS && text[n]) {
        stored[n + 1] = text[n];
        ++n;
    }
    // The new string gets its id before the old one is freed, so a failure here leaves the banner
    // with its text intact.
    const uint16_t id = user_string_find_slot(stored, USER_STRING_ALLOW_DUPLICATE);
    if (id == STRING_ID_NONE)
        return STRING_ID_NONE;
    const uint16_t old = b.m_TextId;
    // The old id is returned after this call, so callers should take it as a sign of success and
    // not look up its text.
    user_string_free(old);
    b.m_TextId = id;
    return old;
}

// Turns the current string into display text and back into game text, then stores it with the code
// for m_TextColour. A colour change must therefore set that field before calling this.
uint16_t rebuild_banner_text(Banner& b) {
    char text[USER_STRING_BYTES];
    utf8_to_game_charset(game_string_to_display(b.m_TextId), text, sizeof text);
    return store_banner_text(b, text);
}

}  // namespace

// ---- Colours ------------------------------------------------------------------------------------

void locator_repaint(const Locator& l, int colour1, int colour2, int colour3) {
    const int x = l.m_Key.m_X;
    const int y = l.m_Key.m_Y;
    switch (locator_kind(l)) {
    case LOCATOR_KIND_SCENERY: {
        TileElement* e = element_of(l);
        if (!e)
            return;
        // Only a wall takes the third colour; for small and large scenery colour3 is ignored.
        switch (tile_element_get_kind(e)) {
        case TILE_ELEMENT_KIND_SMALL_SCENERY: small_scenery_set_colours(x, y, e, colour1, colour2); return;
        case TILE_ELEMENT_KIND_WALL: wall_set_colours(x, y, e, colour1, colour2, colour3); return;
        case TILE_ELEMENT_KIND_LARGE_SCENERY: large_scenery_repaint(x, y, e, colour1, colour2); return;
        default:
            engine_log("Landtype: %d", tile_element_get_kind(e));
            engine_log("Repaint called for unrepaintable locator");
            return;
        }
    }
    case LOCATOR_KIND_BANNER: locator_set_banner_colour(l, colour1); return;
    case LOCATOR_KIND_SIGN: recolour_sign(l, colour1, colour2); return;
    default: engine_log("Repaint called for unrepaintable locator"); return;
    }
}

// The record b is not used for the change itself. Fetching it makes sure the element's banner slot
// is in use before the element is recoloured.
void locator_set_banner_colour(const Locator& l, int colour) {
    Banner* b = nullptr;
    if (TileElement* e = banner_element(l, &b))
        banner_set_colour(l.m_Key.m_X, l.m_Key.m_Y, e, colour);
}

void locator_set_sign_colour(const Locator& l, int colour) { recolour_sign(l, colour, LOCATOR_KEEP_COLOUR); }
void locator_set_sign_text_colour(const Locator& l, int colour) { recolour_sign(l, LOCATOR_KEEP_COLOUR, colour); }

// ---- Demolition ---------------------------------------------------------------------------------

int32_t locator_destroy(const Locator& l, bool testOnly, int32_t* cost) {
    int32_t none = 0;
    // Refers to the caller's variable, or to a local when cost is null, so each write below serves
    // both cases.
    int32_t& out = cost ? *cost : none;
    // Failure is the starting value, so every early return reports it. The reason is cleared as
    // well, so that one left by an earlier command is not shown for this one.
    out = GAME_COMMAND_FAILURE;
    g_GameCommandErrorReason = STRING_ID_NONE;
    const uint8_t kind = locator_kind(l);
    if (kind < LOCATOR_KIND_FOOTPATH || kind > LOCATOR_KIND_PERSON) {
        engine_log("Destroy called for unhandle locator");
        return out;
    }
    // Without the apply flag the command is only tried out and priced.
    uint32_t flags = testOnly ? 0u : uint32_t(GAME_COMMAND_FLAG_APPLY);
    if (g_EditorModeFlags & EDITOR_MODE_SCENARIO_EDITOR)
        flags |= GAME_COMMAND_FLAG_FREE;
    g_GameCommandErrorTitle = TEXT_CANT_REMOVE;

    int command = -1;
    int32_t x = l.m_Key.m_X;
    int32_t y = l.m_Key.m_Y;
    int32_t v[4] = {ARGUMENT_NONE, ARGUMENT_NONE, ARGUMENT_NONE, ARGUMENT_NONE};
    // Rides and staff are named by index, not by map element, so no element is looked up and the
    // position is zero. The index is cut to 16 bits: 0x10005 is sent as 5.
    if (kind == LOCATOR_KIND_RIDE || kind == LOCATOR_KIND_PERSON) {
        command = kind == LOCATOR_KIND_RIDE ? GAME_COMMAND_DEMOLISH_RIDE : GAME_COMMAND_FIRE_STAFF;
        x = 0;
        y = 0;
        v[0] = int32_t(locator_index(l) & 0xFFFF);
    } else {
        const TileElement* e = element_of(l);
        if (!e)
            return out;
        // The commands take heights in steps of 8 key units: a key height of 112 becomes 14.
        const int z8 = l.m_Key.m_Z / 8;
        const uint8_t b0 = tile_element_get_byte(e, 0);
        const uint8_t b4 = tile_element_get_byte(e, 4);
        const uint8_t b5 = tile_element_get_byte(e, 5);
        const int elementKind = tile_element_get_kind(e);
        // The key can lead to an element of another kind than the locator claims. Going on would
        // send that element's bytes to the wrong command.
        if (!element_fits(kind, elementKind))
            return out;
        if (kind == LOCATOR_KIND_FOOTPATH) {
            command = GAME_COMMAND_REMOVE_FOOTPATH;
            v[0] = z8;
        } else if (kind == LOCATOR_KIND_FOOTPATH_ADDITION) {
            command = GAME_COMMAND_MODIFY_FOOTPATH;
            v[0] = z8;
            // Bit 0 of byte 0 moves to bit 7 and the high half of byte 4 fills the low bits. With
            // b0 = 0x01 and b4 = 0x35 this gives 0x83, and the next argument is 5.
            v[1] = ((b0 & 1) << 7) | (b4 >> 4);
            v[2] = b4 & 7;
            // Addition 0 means none, so modifying the path with it takes the addition away and
            // leaves the path standing.
            v[3] = 0;
        } else if (kind == LOCATOR_KIND_BANNER) {
            command = GAME_COMMAND_REMOVE_BANNER;
            v[0] = z8;
            v[1] = b5 & 3;
        } else if (elementKind == TILE_ELEMENT_KIND_SMALL_SCENERY) {
            command = GAME_COMMAND_REMOVE_SMALL_SCENERY;
            v[0] = z8;
            v[1] = b4;
            v[2] = b0;
        } else if (elementKind == TILE_ELEMENT_KIND_LARGE_SCENERY) {
            command = GAME_COMMAND_REMOVE_LARGE_SCENERY;
            v[0] = z8;
            // The low two bits of byte 5 are dropped: 0x0E gives 3.
            v[1] = b5 >> 2;
            v[2] = b0 & 3;
        } else if (elementKind == TILE_ELEMENT_KIND_WALL) {
            command = GAME_COMMAND_REMOVE_WALL;
            // The order is the reverse of the other removals: the low bits of byte 0 come first,
            // then the height.
            v[0] = b0 & 3;
            v[1] = z8;
        } else {
            engine_log("Destroy called for unhandle locator");
            return out;
        }
    }
    out = game_command_issue(command, x, y, flags, v[0], v[1], v[2], v[3]);
    // The element is looked up afresh after the command instead of reusing the pointer taken
    // before it.
    if (out != GAME_COMMAND_FAILURE && !testOnly && kind == LOCATOR_KIND_FOOTPATH_ADDITION)
        footpath_clear_addition(element_of(l), x, y);
    if (out != GAME_COMMAND_FAILURE && kind != LOCATOR_KIND_PERSON)
        game_audio_play_ui_sound(LOCATOR_DESTROY_SOUND);
    return out;
}

// ---- Banner and sign texts ----------------------------------------------------------------------

uint16_t locator_set_banner_text(const Locator& l, const char* utf8) {
    Banner* b = nullptr;
    if (!banner_element(l, &b))
        return STRING_ID_NONE;
    // Null and empty differ: null stores the current text again, while empty text is refused
    // below.
    if (!utf8)
        return rebuild_banner_text(*b);
    char text[USER_STRING_BYTES];
    player_text_to_game_charset(utf8, text, sizeof text);
    // Tested after the conversion, so a text of which nothing is left counts as empty too.
    if (!text[0])
        return STRING_ID_NONE;
    return store_banner_text(*b, text);
}

void locator_set_banner_text_colour(const Locator& l, int colour) {
    Banner* b = nullptr;
    if (!banner_element(l, &b))
        return;
    // The rebuild reads the colour from the record, so the new one is set first and put back if
    // the string can't be stored.
    const uint8_t old = b->m_TextColour;
    b->m_TextColour = uint8_t(colour);
    if (rebuild_banner_text(*b) == STRING_ID_NONE)
        b->m_TextColour = old;
}

void locator_set_banner_no_entry(const Locator& l, bool on) {
    Banner* b = nullptr;
    TileElement* picked = banner_element(l, &b);
    if (!picked)
        return;
    const int slot = banner_element_get_slot(picked);
    // The record holds tile numbers, which are scaled to map coordinates. The tile's elements are
    // then searched for the one with the same banner slot, and only the first match is changed.
    const int x = b->m_TileX * MAP_TILE_SIZE;
    const int y = b->m_TileY * MAP_TILE_SIZE;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_BANNER && banner_element_get_slot(e) == slot) {
            banner_set_no_entry(e, on);
            return;
        }
}

uint16_t locator_set_sign_text(const Locator& l, const char* utf8) {
    Banner* b = nullptr;
    // Without a sign the result is 0, the same as success, so the caller shows no refusal.
    if (!sign_element(l, &b))
        return 0;
    char text[USER_STRING_BYTES];
    player_text_to_game_charset(utf8 ? utf8 : "", text, sizeof text);
    if (!text[0])
        return LOCATOR_SIGN_TEXT_REFUSED;
    // Unlike banner texts, sign texts get no colour code and no cut at 30 characters.
    const uint16_t id = user_string_find_slot(text, USER_STRING_ALLOW_DUPLICATE);
    if (id == STRING_ID_NONE)
        return LOCATOR_SIGN_TEXT_REFUSED;
    // While the sign shows a ride name, its text id is not a string of its own to free; clearing
    // the flag is enough. Otherwise the old user string is released. Either way this happens only
    // once the new id is in hand.
    if (b->m_Flags & BANNER_FLAG_SHOW_RIDE_NAME)
        b->m_Flags &= uint8_t(~BANNER_FLAG_SHOW_RIDE_NAME);
    else
        user_string_free(b->m_TextId);
    b->m_TextId = id;
    return 0;
}
