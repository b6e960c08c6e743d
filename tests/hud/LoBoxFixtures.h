#pragma once
// The fixtures of the warning and help box tests (plain and GL), named after the screens: they
// live in their own namespace, where they hide the screen classes (reached as ::LoWarning and
// ::LoHelpBox).

#include <string>
#include <utility>

#include "engine/DataObjectAnimSet.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/LoHelpBox.h"
#include "hud/LoWarning.h"
#include "tests/support/HudHarness.h"

namespace lo_box_tests {

class LoWarning : public HudHarness {
protected:
    ::LoWarning* Warning() const { return static_cast<::LoWarning*>(FindLayout(LAYOUT_WARNING)); }
    float Scale() const { return Engine()->GetUIScale(); }
    MthVector2 PanelPosition() const {
        MthVector2 p{0, 0};
        Warning()->GetRoot()->GetPosition(&p);
        return p;
    }
};

class LoHelpBox : public HudHarness {
protected:
    // The pop-in animations, told apart by the alpha they end on.
    void AddPopAnims() {
        for (const auto& [name, alpha] : {std::pair{"HelpPopInUp", 0.25f}, std::pair{"HelpPopInDown", 0.75f}}) {
            HXObjectAnim* anim = Resources().m_Anims.AddAnim(name, 0);
            ASSERT_NE(anim, nullptr);
            HXObjectAnimState* a = anim->AddState(TWEEN_LINEAR, 0.0f);
            a->m_SetMask = ANIM_SET_ALPHA;
            a->m_Alpha = alpha;
            HXObjectAnimState* b = anim->AddState(TWEEN_LINEAR, 0.1f);
            b->m_Alpha = alpha;
        }
    }
    ::LoHelpBox* Open(const char* text) {
        return static_cast<::LoHelpBox*>(Layouts()->OpenLayoutWithString(LAYOUT_HELP_BOX, text, false));
    }
    // A control at (x, y) in GUI units to attach to.
    GUIView* Control(float x, float y) {
        GUIView* view = GUIView::FromObject(Gui()->SpawnObject(GUITYPE_VIEW, 2));
        view->SetSize(10.0f, 10.0f);
        view->SetPositionXY(x, y);
        Gui()->RefreshAllLayouts(true);
        return view;
    }
    float Scale() const { return Engine()->GetUIScale(); }
};

}  // namespace lo_box_tests
