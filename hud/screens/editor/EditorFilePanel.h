#pragma once
// What the editor's full-height file panels share (the two file browsers and the export screen):
// a modal panel whose root is what a point hits, and the rows of its file list, each a view with
// its text, at most MAX_ROWS of them.

#include "hud/HudLayout.h"

class GUIText;
class GUIView;

class EditorFilePanel : public HudLayout {
public:
    static constexpr int MAX_ROWS = 1024;
    static constexpr int NAME_BYTES = 64;
    static constexpr float ROW_HEIGHT = 20.0f;

    bool HitTest(const MthVector2& point) override;
    bool IsModal() override { return true; }

    int GetRowCount() const { return m_RowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < m_RowCount ? m_Rows[row] : nullptr; }

protected:
    // A question of the panel's is open: the rows wait for its answer.
    static bool DialogOpen();

    GUIView* m_Rows[MAX_ROWS] = {};
    GUIText* m_RowTexts[MAX_ROWS] = {};
    int m_RowCount = 0;
};
