#pragma once
// The track designer's always-visible bar (layout type 60): the view rotations and the
// view-options button over the park view, and the scenery, footpath and ride tools on a plate
// in the bottom left corner. Its first update opens the ride tool with its selector, so the
// designer starts in ride building; the keys also turn the view, show the map, pick a tool and
// step the game speed round.

#include "hud/screens/editor/LoEditorToolBar.h"

class LoEditorTrackDesigner : public LoEditorToolBar {
public:
    enum Tool { SCENERY, PATH, RIDES };
    static constexpr int SPEEDS = 4;  // 0..3

    LoEditorTrackDesigner();

    void OnInputPressed(int keyCode, int modifiers) override;

protected:
    void OnFirstUpdate() override;
    void OpenTool(int tool) override;

private:
    // One step up or down, round from the last speed to the first and back.
    void StepSpeed(int step);
};
