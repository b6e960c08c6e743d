#pragma once
// The scenario editor's landscape stage bar (layout type 54): the view rotations and the park
// map over the park view, and the terraform, scenery and footpath tools on a plate in the
// bottom left corner. The editor controller opens it for the landscape stage and closes it
// with the other stage screens; its first update opens the park map once.

#include "hud/screens/editor/LoEditorToolBar.h"

class LoEditorLandscape : public LoEditorToolBar {
public:
    enum Tool { TERRAFORM, SCENERY, PATH };

    LoEditorLandscape();

    void OnInputPressed(int keyCode, int modifiers) override;

protected:
    void OnFirstUpdate() override;
    void OpenTool(int tool) override;
};
