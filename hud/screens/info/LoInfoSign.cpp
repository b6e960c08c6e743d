#include "hud/screens/info/LoInfoSign.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/ScreenFrames.h"

HUD_LAYOUT(LAYOUT_INFO_SIGN, HUD_OPEN_INFO_LAYOUT, lo_info_sign_create) {
    if (args.m_Locator == nullptr || locator_kind(*args.m_Locator) != LOCATOR_KIND_SIGN) {
        engine_log("LoInfoSign Error : Not a sign");
        return nullptr;
    }
    return new LoInfoSign(*args.m_Locator);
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
                                      false};

}  // namespace

LoInfoSign::LoInfoSign(const Locator& locator) : LoInfoSignBanner(SIGN, locator) {
    BuildFrame();
    int row = 0;
    const int main = InfoColour(SIGN.m_MainIndex);
    if (main != LOCATOR_COLOUR_NONE) {
        m_Widgets[SLOT_MAIN_COLOUR] = MakeColourButton("SignInfoMainColor", row++);
        m_MainColour = m_MainColourShown = main;
        PaintSwatch(SLOT_MAIN_COLOUR, main);
    }
    const int text = InfoColour(SIGN.m_TextIndex);
    if (text != LOCATOR_COLOUR_NONE) {
        m_Widgets[SLOT_TEXT_COLOUR] = MakeColourButton("SignInfoTextColor", row++);
        m_TextColour = m_TextColourShown = text;
        PaintSwatch(SLOT_TEXT_COLOUR, text);
    }
    m_Widgets[SLOT_SIGN_DELETE] =
        MakePictureButton("SignInfoDelete", row, SCREEN_FRAME_REMOVE, SCREEN_FRAME_BUTTON_PRESSED);
    ShowTitle();
    Place();
}

void LoInfoSign::ShowTitle() {
    char title[TEXT_BYTES * 4];
    std::snprintf(title, sizeof title, "%s: '%s'", hud_text("HUD_SIGN_SIGN"), m_TextBuffer);
    ShowTitleText(title);
}

void LoInfoSign::StoreText(const char* text) {
    if (g_GameSession != nullptr)
        m_Info = g_GameSession->SetSignText(m_Locator, text);
}

void LoInfoSign::StoreMainColour(int colour) {
    if (g_GameSession != nullptr)
        m_Info = g_GameSession->SetSignColour(m_Locator, colour);
}

void LoInfoSign::StoreTextColour(int colour) {
    if (g_GameSession != nullptr)
        m_Info = g_GameSession->SetSignTextColour(m_Locator, colour);
}
