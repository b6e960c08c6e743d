/*
 * Shows four picture sizes and carries a tap through to a finished screenshot. OnEvent maps the
 * released button to a size code and asks GameSession which action that size calls for: either the
 * picture is taken at once, or a yes/no question is shown and the dialog's Yes arrives later as an
 * event of its own. Both ways close the pop-up before the snapshot and then report the outcome to
 * the HUD manager. m_ChosenSize carries the size across the question.
 */
#include "hud/screens/frontend/LoScreenshot.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "game/core/screenshot_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoPause.h"

HUD_LAYOUT(LAYOUT_SCREENSHOT, HUD_OPEN_LAYOUT, lo_screenshot_create) { return new LoScreenshot(); }

namespace {

constexpr int DESTINATION_PHOTOS = 0;
constexpr int DESTINATION_DOCUMENTS = 1;
constexpr int ACTION_ASK_FIRST = 1;
constexpr int ACTION_TAKE_NOW = 2;

}  // namespace

LoScreenshot::LoScreenshot() { BuildWidgets(); }

LoScreenshot::~LoScreenshot() { ReleaseWidgets(); }

void LoScreenshot::BuildWidgets() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 2, 1, nullptr, -PANEL_RIGHT, 0.0f,
                          PANEL_WIDTH, PANEL_HEIGHT);
    // Without a panel the four button pointers stay null, which SizeCodeOf has to allow for.
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    m_Panel->SetObjectAnimSet(hud_anim_set());
    // The rows stand 25 units apart and balanced about zero: 37.5, 12.5, -12.5, -37.5.
    m_SmallButton = MakeSizeButton("HUD_OPTIONS_SCREENSHOT_SMALL", 37.5f);
    m_MediumButton = MakeSizeButton("HUD_OPTIONS_SCREENSHOT_MEDIUM", 12.5f);
    m_LargeButton = MakeSizeButton("HUD_OPTIONS_SCREENSHOT_LARGE", -12.5f);
    m_FullButton = MakeSizeButton("HUD_OPTIONS_SCREENSHOT_FULL", -37.5f);
}

GUIButtonFrame* LoScreenshot::MakeSizeButton(const char* labelKey, float y) {
    // The sizes look like the pause menu's buttons they open from.
    pause_button_style();
    return pause_button(LAYER, m_Panel, labelKey, "", y, true);
}

void LoScreenshot::ReleaseWidgets() {
    // Freeing the panel takes its buttons with it, so their pointers are only cleared; freeing
    // them as well would be a double free.
    screen_free(m_Panel);
    m_SmallButton = nullptr;  // children of the panel
    m_MediumButton = nullptr;
    m_LargeButton = nullptr;
    m_FullButton = nullptr;
}

bool LoScreenshot::Update(float dt) {
    HudLayout::Update(dt);
    return IsFinished();
}

int LoScreenshot::SizeCodeOf(GUIObject* sender) const {
    // Needed for more than tidiness: if the panel was never built, a null sender would equal the
    // null m_SmallButton and be taken for a size.
    if (sender == nullptr)
        return -1;
    if (sender == static_cast<GUIObject*>(m_SmallButton))
        return SCREENSHOT_SIZE_VIEW;
    if (sender == static_cast<GUIObject*>(m_MediumButton))
        return SCREENSHOT_SIZE_DOUBLE;
    if (sender == static_cast<GUIObject*>(m_LargeButton))
        return SCREENSHOT_SIZE_TRIPLE;
    if (sender == static_cast<GUIObject*>(m_FullButton))
        return SCREENSHOT_SIZE_WHOLE_PARK;
    return -1;
}

void LoScreenshot::ClosePopUp() {
    if (g_HudPause != nullptr)
        g_HudPause->CloseScreenshotScreen();
    else
        CloseNow();
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
}

void LoScreenshot::TakeWholePark() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayCameraShutterSound();
    ClosePopUp();
    // m_ChosenSize is read after ClosePopUp, so closing must not destroy this object on the spot.
    // A null name means that no picture was made and becomes result 1; a name gives 0.
    const char* name = g_GameSession != nullptr ? g_GameSession->TakeScreenSnapshot(m_ChosenSize) : nullptr;
    if (g_HudManager != nullptr) {
        g_HudManager->SetScreenshotFileName(name);
        g_HudManager->ShowScreenshotResult(DESTINATION_DOCUMENTS, name == nullptr ? 1 : 0);
    }
}

void LoScreenshot::TakeViewPicture(int sizeCode) {
    ClosePopUp();
    if (g_HudManager != nullptr)
        g_HudManager->PlayCameraShutterSound();
    // The library has written the picture by now, so its outcome is the result at once; its
    // later completion finds nothing pending.
    const char* name = g_GameSession != nullptr ? g_GameSession->TakeScreenSnapshot(sizeCode) : nullptr;
    if (g_HudManager != nullptr) {
        g_HudManager->SetScreenshotFileName(name);
        // The picture has to be registered as pending before OnImageSaved is called, as that call
        // reports the outcome of the pending one.
        g_HudManager->SetPendingScreenshot(DESTINATION_PHOTOS, name);
        g_HudManager->OnImageSaved(name == nullptr ? 1 : 0);
    }
}

void LoScreenshot::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr)
        return;
    // A press only clicks; the work waits for the release.
    if (eventType == GUI_EVENT_PRESS) {
        if (SizeCodeOf(sender) >= 0 && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    // The id is CONFIRM_PREFIX followed by "DialogYes", so the two must change together. It is
    // tested before the size lookup, where the dialog's button would give -1 and be dropped.
    if (id != nullptr && std::strcmp(id, "ScreenShotConfirmDialogYes") == 0) {
        TakeWholePark();
        return;
    }
    if (g_HudManager != nullptr && g_HudManager->IsScreenshotPending())
        return;
    const int sizeCode = SizeCodeOf(sender);
    if (sizeCode < 0)
        return;
    // Stored before the switch, because the answer to the question comes in a later call that no
    // longer knows which button was tapped.
    m_ChosenSize = sizeCode;
    switch (GameSession::GetScreenshotAction(sizeCode)) {
    case ACTION_ASK_FIRST:
        if (g_HudManager != nullptr) {
            g_HudManager->PlayReleaseSoundPanned();
            g_HudManager->ShowYesNoDialog(hud_text("HUD_OPTIONS_SCREENSHOT_DOCUMENTS_CONFIRM"), CONFIRM_PREFIX,
                                          CONFIRM_DIALOG_KIND);
        }
        break;
    case ACTION_TAKE_NOW: TakeViewPicture(sizeCode); break;
    default: engine_log("LoScreenshot Error : Unknown Anticipated Action"); break;
    }
}
