#pragma once
// The yes/no dialog (layout type 11): a question with one or two answer buttons, with the
// window sound. It calls nobody back: its buttons are "<prefix>DialogNo" and
// "<prefix>DialogYes", every open screen hears their click, and the opener knows its own
// names. The dialog closes at the same click. Opened through HudManager::ShowYesNoDialog.

#include "hud/HudLayout.h"
#include "hud/screens/frontend/LoDialog.h"

class GUIButtonFrame;

// The labels, layer, width and colours of a kind of question.
struct LoDialogKind {
    const char* m_Yes;
    const char* m_No;  // null: a single Yes button
    int m_Layer;
    float m_ButtonWidth;
    bool m_Action;  // the neutral first button instead of the orange-red one
    // Return gives the first answer only where it loses nothing (a single button, a shot, an
    // import): a demolition, a sacking, a deletion, a replaced file or a quit without saving
    // needs the click, as a desktop's own questions keep their safe default.
    bool m_ReturnAnswers;
};

class LoDialogYesNo : public LoDialogBase {
public:
    static constexpr int LABEL_BYTES = 128;
    static constexpr int KIND_COUNT = 15;
    // The kind after the fallback: anything outside 0 to 14 is kind 0.
    static int KindIndex(int kind) { return kind >= 0 && kind < KIND_COUNT ? kind : 0; }
    static const LoDialogKind& Kind(int kind);
    // Whether both answer ids of the prefix fit the id buffer (511 bytes).
    static bool PrefixFits(const char* prefix);

    LoDialogYesNo(const char* question, const char* prefix, int kind);
    ~LoDialogYesNo() override;

    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: no.
    bool OnCancelKey() override;
    // Return: the first answer where the kind lets Return give it; otherwise nothing.
    bool OnConfirmKey() override;
    void ReleaseWidgets() override;

    GUIButtonFrame* GetNoButton() const { return m_NoButton; }
    GUIButtonFrame* GetYesButton() const { return m_YesButton; }
    int GetKind() const { return m_Kind; }

private:
    GUIButtonFrame* MakeButton(const char* label, const char* id, bool first, bool right);

    GUIButtonFrame* m_NoButton = nullptr;
    GUIButtonFrame* m_YesButton = nullptr;
    int m_Kind = 0;
    char m_Question[LO_DIALOG_TEXT_BYTES] = {};
};
