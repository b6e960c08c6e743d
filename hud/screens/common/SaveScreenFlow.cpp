/*
 * Fills and empties the widget slots a save screen keeps, and words the questions and messages it
 * shows. A builder's struct is spread over the screen's slot array in a fixed order, which closing
 * the picker and the window class count on. The texts are formatted into local buffers and go out
 * through the HUD manager once its open pop-ups are closed.
 */
#include "hud/screens/common/SaveScreenFlow.h"

#include <cstdio>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SaveScreenCommon.h"

namespace {

constexpr size_t TEXT_BYTES = 512;

}  // namespace

void save_screen_show_name(GUIObject* nameButton, GUIObject* save, const char* name) {
    if (g_HudTemplates != nullptr && nameButton != nullptr)
        g_HudTemplates->SetListButtonLabel(nameButton, name);
    // Outside the test above, so Save follows the name even with no name button or template to
    // show it.
    save_screen_refresh_save(save, name);
}

// `slots` needs room for seven pointers with Cancel and six without, when index 6 is not touched.
// SaveScreenWindow keeps the addresses of slots 5 and 6, so the order cannot change here alone.
void save_screen_store_panel(const SaveScreenPanel& built, GUIObject** slots, bool withCancel) {
    slots[0] = built.m_Panel;
    slots[1] = built.m_Title;
    slots[2] = built.m_Label;
    slots[3] = built.m_Name;
    slots[4] = built.m_Keyboard;
    slots[5] = built.m_Save;
    if (withCancel)
        slots[6] = built.m_Cancel;
}

void save_screen_store_picker(const SaveScreenPicker& built, GUIObject** slots) {
    slots[1] = built.m_Panel;
    slots[2] = built.m_Inner;
    slots[3] = built.m_Title;
    slots[4] = built.m_List;
}

void save_screen_close_picker(GUIObject** slots) {
    lo_box_destroy(slots[1]);
    lo_box_destroy(slots[0]);
    // The inner frame, title and list went with the panel, so their slots would dangle if only the
    // two destroyed above were emptied.
    for (int i = 0; i < SAVE_SCREEN_PICKER_SLOTS; ++i)
        slots[i] = nullptr;
}

void save_screen_destroy_rows(GUIView** rows, int count) {
    for (int row = 0; row < count; ++row) {
        lo_box_destroy(rows[row]);
        rows[row] = nullptr;
    }
}

void save_screen_show_message(const char* text) {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->ClosePopups();
    g_HudManager->ShowDialog(text);
}

void save_screen_ask_replace(const char* name, const char* prefix, int kind) {
    if (g_HudManager == nullptr)
        return;
    char question[TEXT_BYTES];
    // A text too long for the buffer is cut at 511 characters and still terminated.
    std::snprintf(question, sizeof question, "%s \"%s\"?", hud_text("HUD_LOADSAVE_REPLACE_EXISTING_FILE"), name);
    g_HudManager->ClosePopups();
    g_HudManager->ShowYesNoDialog(question, prefix, kind);
}

void save_screen_ask_delete(const char* name, const char* detail, const char* prefix, int kind) {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->ClosePopups();
    char question[TEXT_BYTES];
    // Without a detail its line is left out, rather than shown as empty brackets.
    if (detail != nullptr)
        std::snprintf(question, sizeof question, "%s \"%s\"\n(%s)\n%s", hud_text("HUD_DELETE"), name, detail,
                      hud_text("HUD_ARE_YOU_SURE"));
    else
        std::snprintf(question, sizeof question, "%s \"%s\"\n%s", hud_text("HUD_DELETE"), name,
                      hud_text("HUD_ARE_YOU_SURE"));
    g_HudManager->ShowYesNoDialog(question, prefix, kind);
}

void save_screen_show_rename_refused(const char* name, const char* reason) {
    char message[TEXT_BYTES];
    if (reason != nullptr)
        std::snprintf(message, sizeof message, "%s %s\n%s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), name, reason);
    else
        std::snprintf(message, sizeof message, "%s %s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), name);
    save_screen_show_message(message);
}
