/*
 * Turns the widget events of a save screen into one SaveScreenAction, and keyboard texts into one
 * SaveScreenTyped, leaving it to the caller to act on them. A press only clicks or is offered to
 * the row hold; the choices are made on release. A release is tested in a fixed order, from the
 * yes buttons through the panel's buttons, the backdrop and the popup down to the rows, and the
 * first match wins.
 */
#include "hud/screens/common/SaveScreenEvents.h"

#include <cstdio>
#include <cstring>

#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "hud/HudEventManager.h"
#include "hud/HudManager.h"
#include "hud/screens/common/DeleteRenamePopup.h"
#include "hud/screens/common/SaveScreenHold.h"

namespace {

// The sender is the yes button of the question asked under `prefix`.
bool is_yes_of(const GUIObject* sender, const char* prefix) {
    const char* own = sender != nullptr ? sender->GetId() : nullptr;
    char yes[96];
    const int n = std::snprintf(yes, sizeof yes, "%sDialogYes", prefix != nullptr ? prefix : "");
    // snprintf returns the length the whole id needs, so an id that does not fit the buffer counts
    // as no match instead of being compared cut short.
    return own != nullptr && n > 0 && size_t(n) < sizeof yes && std::strcmp(own, yes) == 0;
}

}  // namespace

SaveScreenAction save_screen_event(GUIObject* const* panel, bool withCancel, GUIObject* backdrop,
                                   const SaveScreenPrompts& prompts, SaveScreenHold& hold, int row, GUIView* rowView,
                                   GUIObject* sender, int eventType) {
    if (panel == nullptr || sender == nullptr || g_HudManager == nullptr)
        return SaveScreenAction::None;
    HudManager& hud = *g_HudManager;
    // The name field, keyboard, Save and Cancel follow the panel, title and label.
    int button = -1;
    // Without Cancel only panel[3] to panel[5] are read, so slot 6 is free for other use.
    for (int i = 0; i < (withCancel ? 4 : 3) && button < 0; ++i)
        if (sender == panel[3 + i])
            button = i;
    if (eventType == GUI_EVENT_PRESS) {
        if (button >= 0)
            hud.PlayClickSound();
        else if (hold.Press(row, rowView))
            return SaveScreenAction::RowPressed;
        return SaveScreenAction::None;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return SaveScreenAction::None;
    if (is_yes_of(sender, prompts.m_Replace))
        return SaveScreenAction::ReplaceYes;
    if (is_yes_of(sender, prompts.m_Delete))
        return SaveScreenAction::DeleteYes;
    if (button >= 0) {
        hud.PlayReleaseSoundPanned();
        // In the order of the panel's slots: a release on panel[5] gives button 2, which is Save.
        constexpr SaveScreenAction BUTTONS[4] = {SaveScreenAction::ShowPicker, SaveScreenAction::Keyboard,
                                                 SaveScreenAction::Save, SaveScreenAction::Cancel};
        return BUTTONS[button];
    }
    if (backdrop != nullptr && sender == backdrop)
        return SaveScreenAction::ClosePicker;
    // A dismissed popup uses up the release, so no row is taken by it; only DELETE_RENAME_NONE
    // goes on to the row test.
    switch (delete_rename_popup_answer(sender, prompts.m_Popup)) {
    case DELETE_RENAME_DELETE: return SaveScreenAction::Delete;
    case DELETE_RENAME_RENAME: return SaveScreenAction::Rename;
    case DELETE_RENAME_DISMISSED: return SaveScreenAction::None;
    case DELETE_RENAME_NONE: break;
    }
    // The hold decides whether this release counts as choosing the row; when it refuses, there is
    // no sound either.
    if (!hold.TakesRow(row))
        return SaveScreenAction::None;
    hud.PlayReleaseSound();
    return SaveScreenAction::TakeRow;
}

SaveScreenTyped save_screen_typed(const SaveScreenNames& names, int kind, const char* name, const char* text) {
    // Other events and null strings are turned away first, since strcmp needs a real name and the
    // caller passes the text on.
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr)
        return SaveScreenTyped::None;
    if (std::strcmp(name, names.m_SaveNameKeyboard) == 0)
        return SaveScreenTyped::SaveName;
    if (std::strcmp(name, names.m_RenameKeyboard) == 0)
        return SaveScreenTyped::Rename;
    return SaveScreenTyped::None;
}
