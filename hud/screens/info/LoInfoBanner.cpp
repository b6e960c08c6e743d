/*
 * Builds and runs the window for one banner, with the no-entry toggle as the state the rest
 * follows. The constructor sets the toggle from the banner's flag; LetsGuestsPass then reads it
 * back from the widget, and the title, its editability and the text-colour button depend on that
 * answer. A tap goes through OnOwnEvent to the game session, while Refresh carries the flag the
 * other way, from the game to the toggle. In both directions the toggle has to be right before
 * ShowTitle or StepOwn runs.
 */
#include "hud/screens/info/LoInfoBanner.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"

// The locator is dereferenced only once Locates has accepted it; otherwise no window is made and
// the opener gets nullptr.
HUD_LAYOUT(LAYOUT_INFO_BANNER, HUD_OPEN_INFO_LAYOUT, lo_info_banner_create) {
    return LoInfoSignBanner::Locates(args.m_Locator, LOCATOR_KIND_BANNER, "LoInfoBanner", "banner")
               ? new LoInfoBanner(*args.m_Locator)
               : nullptr;
}

namespace {

constexpr int FRAME_NO_ENTRY = 80;
constexpr int NO_ENTRY_INDEX = 0;

// The banner's world info: the no-entry flag, the main colour, the text colour.
constexpr LoInfoSignBanner::Kind BANNER{"LoInfoBanner",
                                        "InfoBannerText%llX",
                                        "InfoBannerSelector%llX",
                                        "InfoBannerTextSelector%llX",
                                        1,
                                        2,
                                        LoInfoSignBanner::SLOT_BANNER_DELETE,
                                        true,
                                        &GameSession::SetBannerText,
                                        &GameSession::SetBannerColour,
                                        &GameSession::SetBannerTextColour};

// The type id is checked before the static_cast, so an empty slot or a widget of another type
// gives nullptr, and callers need just one test.
GUIButton* toggle_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_BUTTON_ICON ? static_cast<GUIButton*>(object) : nullptr;
}

}  // namespace

LoInfoBanner::LoInfoBanner(const Locator& locator) : LoInfoSignBanner(BANNER, locator) {
    BuildFrame();
    if (g_HudTemplates != nullptr)
        g_HudTemplates->Reset();
    int row = 0;
    // The text colour always; the main colour where the banner's object has one.
    AddColourButton(SLOT_TEXT_COLOUR, InfoColour(BANNER.m_TextIndex), row);
    const int main = InfoColour(BANNER.m_MainIndex);
    if (main != LOCATOR_COLOUR_NONE)
        AddColourButton(SLOT_MAIN_COLOUR, main, row);
    if (GUIButtonIcon* noEntry = MakePictureButton("BannerInfoNoEntry", row++, FRAME_NO_ENTRY,
                                                   SCREEN_FRAME_BUTTON_TOGGLED, SCREEN_INK_PALE)) {
        noEntry->SetToggle(true);
        // The flag and the toggle are opposites: flag 0 means entry is allowed and turns the
        // toggle on, flag 1 turns it off.
        noEntry->SetToggleState(InfoColour(NO_ENTRY_INDEX) == 0);
        m_Widgets[SLOT_NO_ENTRY] = noEntry;
    }
    m_Widgets[SLOT_BANNER_DELETE] =
        MakePictureButton("BannerInfoDelete", row, SCREEN_FRAME_REMOVE, SCREEN_FRAME_BUTTON_PRESSED);
    Update(0.0f);
    // ShowTitle reads the toggle through m_Widgets, so the slot must be filled by now; with it
    // empty, the title would say no entry.
    ShowTitle();
    Place();
}

bool LoInfoBanner::LetsGuestsPass() const {
    GUIButton* noEntry = toggle_of(m_Widgets[SLOT_NO_ENTRY]);
    return noEntry != nullptr && noEntry->GetToggleState();
}

void LoInfoBanner::ShowTitle() {
    char title[TEXT_BYTES * 4];
    if (LetsGuestsPass())
        std::snprintf(title, sizeof title, "%s: '%s'", hud_text("HUD_SIGN_BANNER"), m_TextBuffer);
    else
        std::snprintf(title, sizeof title, "%s: %s", hud_text("HUD_SIGN_BANNER"), hud_text("HUD_SIGN_BANNER_NOENTRY"));
    ShowTitleText(title);
}

// Returns false for other senders, leaving them to the caller, and true for every event of the
// toggle, even those that change nothing. The setting is sent on release alone, so one tap sends
// it once.
bool LoInfoBanner::OnOwnEvent(GUIObject* sender, int eventType) {
    GUIButton* noEntry = toggle_of(m_Widgets[SLOT_NO_ENTRY]);
    if (noEntry == nullptr || sender != m_Widgets[SLOT_NO_ENTRY])
        return false;
    if (eventType != GUI_EVENT_RELEASE)
        return true;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // The toggle has flipped already: on lets guests through.
    if (g_GameSession != nullptr)
        m_Info = g_GameSession->SetBannerNoEntry(m_Locator, !noEntry->GetToggleState());
    Update(0.0f);
    ShowTitle();
    return true;
}

void LoInfoBanner::Refresh() {
    LoInfoSignBanner::Refresh();
    GUIButton* noEntry = toggle_of(m_Widgets[SLOT_NO_ENTRY]);
    const int flag = InfoColour(NO_ENTRY_INDEX);
    // A colour of LOCATOR_COLOUR_NONE says nothing about the flag, so the toggle keeps its last
    // state.
    if (IsFinished() || noEntry == nullptr || flag == LOCATOR_COLOUR_NONE)
        return;
    // A stale toggle would send the setting the banner already has on its next tap.
    const bool pass = flag == 0;
    if (noEntry->GetToggleState() == pass)
        return;
    // The toggle is set first because both calls below read it through LetsGuestsPass.
    noEntry->SetToggleState(pass);
    StepOwn();
    ShowTitle();
}

// The text colour is the banner's only while guests pass.
void LoInfoBanner::StepOwn() {
    GUIObject* text = m_Widgets[SLOT_TEXT_COLOUR];
    const bool shown = LetsGuestsPass();
    if (text != nullptr && text->GetCanDraw() != shown) {
        // Drawing and colliding change together, so a hidden button can't take taps.
        text->SetCanDraw(shown);
        text->SetCanCollide(shown);
    }
}
