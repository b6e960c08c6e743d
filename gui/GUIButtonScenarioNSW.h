#pragma once

// A list-style button, GUI type 13: the row of GUIButtonTitleNSW with the label from x = 5 and
// an icon as high as the row at the right edge, hidden by any state without an icon image.
// The HUD registers the type; XML templates can name it.

#include <cstdint>

#include "gui/GUIButtonTitleNSW.h"

class GUIButtonScenarioNSW : public GUIButtonTitleNSW {
public:
    GUIButtonScenarioNSW();
    ~GUIButtonScenarioNSW() override = default;

    static GUIButtonScenarioNSW* FromObject(GUIObject* object);
    // The creation function of the type, for the HUD's registry.
    static GUIObject* Create() { return new GUIButtonScenarioNSW(); }

    const char* GetTypeName() override { return "GUIButtonScenarioNSW"; }
    int32_t GetTypeId() const override { return GUITYPE_BUTTON_SCENARIO_NSW; }
    // The row with the label from x = 5 and an h x h icon.
    void SetSizeCentered(const MthVector2* centre, bool canScaleWidth, bool canScaleHeight, float width,
                         float height) override;
    // As the title kind's without the fit; the icon shows only while the state has an image.
    void ApplyState(int32_t state) override;
};
