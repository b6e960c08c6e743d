#pragma once
// The warning bubble (layout type 12): one text on a panel at the pointer or over a world
// position, with the error sound; it fades out when its lifetime runs out. Opened through
// HudManager::ShowWarning (HudLayoutManager::OpenWarning / OpenWarningAt). Takes no touches.

#include "hud/HudLayout.h"

class GUIFrameView;
class GUIObject;
class GUIText;

// A box's text (the warning's and the help box's): a GUIText on the layer, child of the
// panel, centred on it, with the font and the text; when it is wider than the screen it is
// laid out again from the panel's top on several lines of at most W / scale - 64. Null when
// it cannot be spawned. `size` is its width and height in GUI units.
// A widget of the type on the layer (null without a GUI manager), and its removal: the two
// boxes' widgets come and go this way.
GUIObject* lo_box_spawn(int type, int layer);
void lo_box_destroy(GUIObject* widget);
GUIText* lo_box_text(int layer, GUIObject* panel, const char* text, float charSize, const float colour[4],
                     MthVector2* size);

// OpenWarning's first value for a notice: good news at the top of the screen, without the
// error sound (an achievement's banner).
constexpr int32_t LO_WARNING_NOTICE = 1;

class LoWarning : public HudLayout {
public:
    // At the pointer; a notice at the top of the screen, silent.
    LoWarning(const char* text, float seconds, bool notice = false);
    // Over the world point (x, y, z) as the main view shows it.
    LoWarning(const char* text, int x, int y, int z, float seconds);
    ~LoWarning() override;

    void ReleaseWidgets() override;
    // The lifetime runs down; when it is out the bubble fades ("AlphaOutAnim") as soon as no
    // other animation plays (an opening fade first ends).
    bool Update(float dt) override;
    GUIObject* GetRoot() override;

    // Off the open windows, where the screen has room for it: along its own row nearest where
    // it is, else a row further up, else further down; it stays where no row has room. For a
    // refusal the pointer left over no window (the editor's stage arrows), which a bubble 32
    // units above it laid over what a window beside them shows.
    void StandClearOfWindows();

    GUIText* GetText() const { return m_Text; }
    float GetLifetime() const { return m_Lifetime; }

private:
    void Build(const char* text, int x, int y, int z, bool notice = false);

    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Text = nullptr;
    float m_Lifetime = 0.0f;
    bool m_CloseDue = false;
};
