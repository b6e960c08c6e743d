#pragma once
// The button-grid selector (layout type 33): a panel of buttons that each draw a game object
// entry (footpath and terrain styles), the selected one framed and, in pointer mode, the
// hovered one too. Opened through HudLayoutManager::OpenButtonSelector (an entry list: a
// grid of 4 columns, its rows by the entry count) or OpenButtonSelectorWithObject (an owner
// record: two rows of 7 columns, or of 2 for variant 1). An entry answers as
// "<prefix>BasaltButtonSelector<n>", a tap outside as "<prefix>BasaltButtonSelectorNone".

#include <cstdint>

#include "hud/LoPopupSelector.h"

class GUIButtonBasaltDraw;

// What the footpath and terrain screens hand to the button selector: the entry count (read
// for an entry list only) and two arrays of their game object entries (the first for variant
// 0, the second for any other), passed to the buttons unread. The construction tools own the
// records; this is the part the selector reads.
struct ButtonSelectorSource {
    static constexpr int ENTRIES = 32;

    uint8_t m_Count = 0;
    const void* m_Entries[2][ENTRIES] = {};
};

class LoBasaltButtonSelector : public LoPopupSelector {
public:
    static constexpr int MAX_ENTRIES = 32;
    static constexpr int LIST_COLUMNS = 4;

    // Exactly one of `list` and `owner` is given; with both or neither nothing is built.
    LoBasaltButtonSelector(const char* prefix, const ButtonSelectorSource* list, const ButtonSelectorSource* owner,
                           int variant, int selected);
    ~LoBasaltButtonSelector() override;

    // With drag select on: the hovered entry when the touch ends inside the panel, otherwise
    // the catcher; the selector closes two frames later.
    void OnTouchEnded(int index, const MthVector2& position) override;
    // 21 hovers an entry (and moves the hover frame onto it); without drag select 23 clicks,
    // 24 on an entry plays the release sound and closes, on the catcher closes.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // The drag-select close countdown; the hover frame hides when the pointer leaves the
    // entries.
    bool Update(float dt) override;
    // Sides 1 to 4 of the opener, inside the screen.
    void AttachTo(GUIObject* anchor, int side, float margin) override;

    GUIFrameView* GetHoverFrame() const { return m_HoverFrame; }
    int GetEntryCount() const { return m_EntryCount; }

private:
    void BuildCommon(float width, float height);
    void BuildFromList(const ButtonSelectorSource& list, int variant, int selected);
    void BuildFromOwner(const ButtonSelectorSource& owner, int variant, int selected);
    // Entry `index` at (x, y) of the panel, framed first when it is the selected one.
    void AddButton(int index, const void* entry, float x, float y, bool selected);
    int EntryIndex(GUIObject* object) const;

    GUIFrameView* m_HoverFrame = nullptr;  // a child of the panel
    GUIButtonBasaltDraw* m_Buttons[MAX_ENTRIES] = {};
    int m_EntryCount = 0;
};
