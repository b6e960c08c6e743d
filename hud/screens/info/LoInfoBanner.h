#pragma once
// The banner window (layout type 35): a path banner, with its text colour (while guests may
// pass), its main colour when the banner's object has one, the no-entry toggle and delete.

#include "hud/screens/info/SignBannerCommon.h"

class LoInfoBanner : public LoInfoSignBanner {
public:
    explicit LoInfoBanner(const Locator& locator);

    // The no-entry toggle is on while guests may pass.
    bool LetsGuestsPass() const;
    // Colours, and the no-entry setting changed elsewhere: the toggle, the title and the
    // text-colour button follow the game's flag.
    void Refresh() override;

protected:
    void ShowTitle() override;
    bool TitleEditable() const override { return LetsGuestsPass(); }
    bool OnOwnEvent(GUIObject* sender, int eventType) override;
    void StepOwn() override;
};
