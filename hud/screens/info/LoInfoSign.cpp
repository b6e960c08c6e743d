/*
 * Opens a window for a sign once Locates accepts the locator, and returns null otherwise. The
 * constant SIGN describes this kind of banner to the shared base: its event names, colour indexes
 * and the GameSession setters for text and colours. The constructor builds the frame first, then
 * the buttons, then the title, and calls Place last, when all the parts exist.
 */
#include "hud/screens/info/LoInfoSign.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/ScreenFrames.h"

HUD_LAYOUT(LAYOUT_INFO_SIGN, HUD_OPEN_INFO_LAYOUT, lo_info_sign_create) {
    return LoInfoSignBanner::Locates(args.m_Locator, LOCATOR_KIND_SIGN, "LoInfoSign", "sign")
               ? new LoInfoSign(*args.m_Locator)
               : nullptr;
}

namespace {

// The sign's colours in its world info: the main colour, then the second one its text takes.
constexpr LoInfoSignBanner::Kind SIGN{"LoInfoSign",
                                      "InfoSignText%llX",
                                      "InfoSignSelector1%llX",
                                      "InfoSignSelector2%llX",
                                      0,
                                      1,
                                      LoInfoSignBanner::SLOT_SIGN_DELETE,
                                      false,
                                      &GameSession::SetSignText,
                                      &GameSession::SetSignColour,
                                      &GameSession::SetSignTextColour};

}  // namespace

LoInfoSign::LoInfoSign(const Locator& locator) : LoInfoSignBanner(SIGN, locator) {
    BuildFrame();
    int row = 0;
    // Each colour the sign has, main first.
    for (const int slot : {SLOT_MAIN_COLOUR, SLOT_TEXT_COLOUR}) {
        // A sign may lack either colour. For example, if index 1 reports LOCATOR_COLOUR_NONE, only
        // the main swatch is added.
        const int colour = InfoColour(slot == SLOT_MAIN_COLOUR ? SIGN.m_MainIndex : SIGN.m_TextIndex);
        if (colour != LOCATOR_COLOUR_NONE)
            AddColourButton(slot, colour, row);
    }
    m_Widgets[SLOT_SIGN_DELETE] =
        MakePictureButton("SignInfoDelete", row, SCREEN_FRAME_REMOVE, SCREEN_FRAME_BUTTON_PRESSED);
    ShowTitle();
    Place();
}

void LoInfoSign::ShowTitle() {
    char title[TEXT_BYTES * 4];
    // snprintf cuts a title that is too long to fit and still ends it with a terminator.
    std::snprintf(title, sizeof title, "%s: '%s'", hud_text("HUD_SIGN_SIGN"), m_TextBuffer);
    ShowTitleText(title);
}
