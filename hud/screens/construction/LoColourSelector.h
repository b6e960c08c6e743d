#pragma once
// The colour selector (layout type 31): a pop-up palette below the colour button that opened
// it, the current colour marked. Opened only through HudLayoutManager::OpenColourSelector
// (mode 0: the 32 ride colours, 8 x 4) or OpenBannerColourSelector (mode 1: banner colours
// 1..13, 7 x 2, the last cell empty). An entry answers as "<prefix>ColourSelector<n>", a tap
// anywhere else as "<prefix>ColourSelectorNone"; the opener decodes it with
// HudLayoutManager::GetColourSelectorIndex and the selector only closes.

#include <cstdint>

#include "hud/LoPopupSelector.h"

class GUIButton;

class LoColourSelector : public LoPopupSelector {
public:
    static constexpr int MODE_RIDE = 0;
    static constexpr int MODE_BANNER = 1;
    static constexpr int MAX_ENTRIES = 32;
    static constexpr float CELL = 20.0f;

    LoColourSelector(const char* prefix, int mode, int current);
    ~LoColourSelector() override;

    // With drag select on: the hovered entry when the touch ends on the palette, else the
    // catcher; the selector closes two frames later.
    void OnTouchEnded(int index, const MthVector2& position) override;
    // 21 hovers an entry (the catcher clears it); without drag select 24 on an entry plays the
    // release sound and closes, on the catcher closes; 23 on an entry clicks.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    // The drag-select close countdown; in pointer mode the highlight only over an entry.
    bool Update(float dt) override;
    bool IsModal() override { return true; }
    // Sides 1 to 4 beside the opener (1 and 2 flip at the screen's edge), kept on the screen.
    void AttachTo(GUIObject* anchor, int side, float margin) override;

    int GetMode() const { return m_Mode; }
    int GetColumns() const { return m_Columns; }
    int GetRows() const { return m_Rows; }
    // The entry of colour n (null when the palette has none), and the marker (null when the
    // current colour is not in the palette).
    GUIButton* GetEntry(int n) const { return n >= 0 && n < MAX_ENTRIES ? m_Entries[n] : nullptr; }
    GUIObject* GetMarker() const { return m_Marker; }
    GUIObject* GetHighlight() const { return m_Highlight; }

private:
    void Build(int current);
    // The colour number of one of this palette's entries, else -1.
    int EntryIndex(GUIObject* object) const;

    int32_t m_Mode = MODE_RIDE;
    int32_t m_Columns = 8;
    int32_t m_Rows = 4;
    GUIButton* m_Entries[MAX_ENTRIES] = {};
    GUIObject* m_Marker = nullptr;
    GUIObject* m_Highlight = nullptr;
};
