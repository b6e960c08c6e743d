#pragma once
// The options screen (layout type 7): one scrolling list of group headers, on/off toggles and
// steppers. Every row reads its value from the game session and writes a change straight back
// (the session stores it in "game.cfg"); the screen keeps no values of its own.
//
// Two variants, chosen when it is built: with the front end (HudFrontend exists) a dimmed
// backdrop, a centred panel with a close button and only the general game options; in a park
// a panel at the right, the ten view options first, then every game option, no close button
// (the pause controller closes it).
//
// Controls are matched by name: a game-option row's controls are its base name with "Text",
// "OnOff", "Up", "Down" and "TextVal"; a view toggle carries its row's control name.

#include <cstdint>

#include "hud/HudLayout.h"
#include "hud/screens/common/ListArrows.h"

class GUIButton;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;

struct OptionRow {
    enum Kind : int32_t {
        EMPTY = 0,
        VIEW_TOGGLE = 1,
        GAME_OPTION = 4,
        HEADER = 5,
    };
    enum Type : int32_t {
        ON_OFF = 0,
        STEPPER = 1,
    };
    static constexpr int NAME_BYTES = 128;

    int32_t m_Kind = EMPTY;
    char m_ControlName[NAME_BYTES] = {};  // view toggles: the button's name; game options: the base
    int32_t m_ViewBit = 0;                // view toggles: bit 0..9 of the view-option flags
    int32_t m_RowType = ON_OFF;           // game options
};

class LoOptions : public HudLayout {
public:
    static constexpr int ROW_SLOTS = 48;
    static constexpr int LAYER = 15;
    static constexpr float ROW_WIDTH = 252.0f;
    static constexpr float ROW_HEIGHT = 24.0f;
    static constexpr float PANEL_WIDTH = 256.0f;
    // Master alpha of a sound toggle's label while sound effects are off.
    static constexpr float DISABLED_ALPHA = 0.2f;

    // Builds at once (Setup).
    LoOptions();
    ~LoOptions() override;

    // The variant's list, then toggles, values and the sound-dependent toggles from the
    // session; every layout highlight off.
    void Setup() override;
    void ReleaseWidgets() override;
    // The list's content is draggable only while no text selector is open.
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    bool IsModal() override { return true; }
    // Re-reads every toggle: other screens that change an option call it.
    void RefreshOptions() override { RefreshToggles(); }
    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: the front end's close button (in a park the pause menu closes the screen).
    bool OnCancelKey() override;

    // Each toggle found by name shows its stored option (a missing one is skipped).
    void RefreshToggles();
    // Each stepper's label and value text ("%s_%d" of its label key and value + 1).
    void RefreshValues();
    // Music, message and button sounds enabled while sound effects are on, else disabled and
    // their labels dimmed.
    void EnableSoundToggles(bool soundOn);

    bool IsFrontEndVariant() const { return m_FrontEnd; }
    // Row `position` (0..47; null outside).
    const OptionRow* GetRow(int position) const {
        return position >= 0 && position < ROW_SLOTS ? &m_Rows[position] : nullptr;
    }
    // Rows that are not empty.
    int CountRows() const;
    GUIView* GetBackdrop() const { return m_Backdrop; }
    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIButton* GetCloseButton() const { return m_CloseButton; }
    GUIMultiView* GetList() const { return m_List; }
    // A control under the panel by name, or null.
    GUIObject* FindControl(const char* name) const;

private:
    void BuildFrontEnd();
    void BuildInGame();
    void MakeList(GUIObject* parent, float height);
    // Row builders: a position above 47 adds nothing.
    void AddHeader(int position, const char* labelKey);
    void AddViewToggle(int position, const char* labelKey, const char* name, int bit);
    void AddGameOption(int position, const char* labelKey, const char* base, int rowType);
    GUIView* MakeRowView(int position, bool touches, const float colour[4]);
    bool HasRowsOfType(int rowType) const;
    void Activate(GUIObject* sender);
    bool ActivateOnOff(const char* id);
    bool ActivateStepper(const char* id);
    void Close();
    bool IsControl(GUIObject* sender) const;

    bool m_FrontEnd = false;
    GUIView* m_Backdrop = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIButton* m_CloseButton = nullptr;
    GUIFrameView* m_Inner = nullptr;
    GUIMultiView* m_List = nullptr;
    ListArrows m_ListArrows;
    OptionRow m_Rows[ROW_SLOTS];
};
