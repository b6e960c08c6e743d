#pragma once
// The sign window (layout type 36): a scenery sign or a sign on a wall, with a swatch button
// for each colour the sign has and a delete button.

#include "hud/screens/info/SignBannerCommon.h"

class LoInfoSign : public LoInfoSignBanner {
public:
    explicit LoInfoSign(const Locator& locator);

protected:
    void ShowTitle() override;
};
