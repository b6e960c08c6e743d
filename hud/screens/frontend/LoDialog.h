#pragma once
// The message dialog (layout type 10): one text on a panel over a darkened screen, with the
// error sound. When it closes on a tap, a tap anywhere closes it. Opened through
// HudManager::ShowDialog. The dim view and the text are shared with the yes/no dialog.

#include "hud/HudLayout.h"

class GUIFrameView;
class GUIObject;
class GUIText;
class GUIView;

// The dialogs' text buffer: 511 bytes and the NUL.
constexpr int LO_DIALOG_TEXT_BYTES = 512;

// A full-screen view on the layer, colour (0, 0, 0, 0.5), taking touches (null without a GUI).
GUIView* lo_dialog_dim_view(int layer);
// The dim view back to the whole screen.
void lo_dialog_fit_dim_view(GUIView* dim);
// The dialog panel: panel frame 1, warm tint, centred, taking touches.
GUIFrameView* lo_dialog_panel(int layer, float width, float height);
// The text at the panel's top centre, 4 down, wrapped at `maxWidth`; `size` gets its laid-out
// width and height in GUI units.
GUIText* lo_dialog_text(int layer, GUIFrameView* panel, const char* text, float maxWidth, MthVector2* size);
// Whether the point lies in the dim view while it draws (anywhere on the screen).
bool lo_dialog_covers(GUIView* dim, const MthVector2& point);

// What both dialogs are: a panel with its text over the dim view, which takes every touch and
// follows the screen's size. A dialog adds its own controls on the panel.
class LoDialogBase : public HudLayout {
public:
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    void OnScreenResized() override;
    // The panel (and whatever hangs from it) and the dim view destroyed and forgotten.
    void ReleaseWidgets() override;

    GUIText* GetText() const { return m_Text; }

protected:
    // The dim view and a `width` by `height` panel on `layer`, the text on it wrapped at
    // `textWidth`; `size` gets the text's laid-out size. False without a panel.
    bool BuildPanel(int layer, float width, float height, const char* text, float textWidth, MthVector2* size);
    // The panel and its frame `width` by `height`.
    void FitPanel(float width, float height);

    GUIView* m_DimView = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Text = nullptr;
};

class LoDialog : public LoDialogBase {
public:
    LoDialog(const char* text, bool closeOnTap);
    ~LoDialog() override;

    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: a tap, for a message a tap closes.
    bool OnCancelKey() override;
    // Return: the same.
    bool OnConfirmKey() override { return OnCancelKey(); }

    GUIView* GetDimView() const { return m_DimView; }
    // The copy shown (cut at 511 bytes on a character).
    const char* GetMessage() const { return m_Message; }

private:
    bool m_CloseOnTap = false;
    char m_Message[LO_DIALOG_TEXT_BYTES] = {};
};
