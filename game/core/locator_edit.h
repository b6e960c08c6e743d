#pragma once
// Changes to a located object from the HUD's windows and tools: recolouring scenery,
// walls, banners and signs, demolishing the object, and the texts, colours and
// no-entry setting of banners and signs. Each change runs through a game command or the
// recolouring code of the object's own module. A locator whose element is gone, or
// whose element names a banner slot that is not in use, acts on nothing.
#include <cstdint>

#include "game/core/locator_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

constexpr uint8_t LOCATOR_KEEP_COLOUR = 255;
constexpr uint16_t LOCATOR_SIGN_TEXT_REFUSED = TEXT_NAME_NOT_ALLOWED;
constexpr uint16_t LOCATOR_DESTROY_SOUND = 63;
// Banner texts keep their colour code and at most this many characters.
constexpr int LOCATOR_BANNER_TEXT_CHARACTERS = 30;

// Colour 255 keeps a colour.
void locator_repaint(const Locator& locator, int colour1, int colour2, int colour3);
// The command's cost, or GAME_COMMAND_FAILURE (also in *cost when given) with the title
// TEXT_CANT_REMOVE and the command's reason.
int32_t locator_destroy(const Locator& locator, bool testOnly, int32_t* cost);
// Null text: the current text again with the banner's text colour. The previous string
// id, or 0xFFFF when refused (old text kept).
uint16_t locator_set_banner_text(const Locator& locator, const char* utf8);
void locator_set_banner_no_entry(const Locator& locator, bool on);
void locator_set_banner_colour(const Locator& locator, int colour);
void locator_set_banner_text_colour(const Locator& locator, int colour);
// 0, or TEXT_NAME_NOT_ALLOWED when refused (old text kept).
uint16_t locator_set_sign_text(const Locator& locator, const char* utf8);
void locator_set_sign_colour(const Locator& locator, int colour);
void locator_set_sign_text_colour(const Locator& locator, int colour);
