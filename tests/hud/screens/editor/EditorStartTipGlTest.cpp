// The tip the loading screen brings into the scenario editor: once the overlay is gone it stays
// until the first input or for 12 seconds, and in that time it must not hide the object window
// the author meets first (its list, its chosen and most counts), at any window size and across
// a resize: it stands beside the window, or goes where the window leaves no room.
#include <gtest/gtest.h>

#include <string>

#include "gui/GUIFrameView.h"
#include "gui/GUIObject.h"
#include "hud/screens/editor/LoEditorObject.h"
#include "hud/screens/frontend/LoLoadingHint.h"
#include "tests/hud/screens/editor/EditorHarness.h"

namespace {

struct Box {
    float m_X0, m_Y0, m_X1, m_Y1;
};

Box box_of(GUIObject* widget) {
    MthVector2 min{0, 0}, max{0, 0};
    widget->GetClipBounds(&min, &max);
    return Box{min.x, min.y, max.x, max.y};
}

bool overlap(const Box& a, const Box& b) {
    return a.m_X0 < b.m_X1 && b.m_X0 < a.m_X1 && a.m_Y0 < b.m_Y1 && b.m_Y0 < a.m_Y1;
}

class EditorStartTip : public EditorHarness {
protected:
    LoLoadingHint* Tip() const { return static_cast<LoLoadingHint*>(FindLayout(LAYOUT_LOADING_HINT)); }

    // Every drawn widget of the object window the tip's panel covers, by id; none once the tip
    // is going (where the window leaves it no room).
    std::string Covered() {
        std::string covered;
        if (Tip() == nullptr || Tip()->IsAnimatingOut() || Tip()->IsFinished())
            return covered;
        const Box tip = box_of(Tip()->GetPanel());
        Walk(FindLayout(LAYOUT_EDITOR_OBJECT)->GetRoot(), tip, &covered);
        return covered;
    }
    void Walk(GUIObject* widget, const Box& tip, std::string* covered) {
        if (widget == nullptr || !widget->GetCanDraw())
            return;
        const Box b = box_of(widget);
        if (b.m_X1 > b.m_X0 && b.m_Y1 > b.m_Y0 && overlap(b, tip))
            *covered += std::string(" ") + widget->GetId();
        for (GUIObject* child = widget->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            Walk(child, tip, covered);
    }
};

TEST_F(EditorStartTip, TheTipCoversNothingOfTheObjectWindowAtEachSizeAndAfterAResize) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(FindLayout(LAYOUT_EDITOR_OBJECT), nullptr);
    struct Size {
        int m_Width, m_Height;
    };
    for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        // The tip as the loading screen on the way in leaves it: open, the overlay gone.
        if (Tip() == nullptr)
            Layouts()->OpenLayout(LAYOUT_LOADING_HINT, false);
        ASSERT_NE(Tip(), nullptr);
        ASSERT_NE(Tip()->GetPanel(), nullptr);
        Frames(3);
        EXPECT_EQ(Covered(), "");
        // A resize while it shows keeps it clear.
        ResizeScreen(size.m_Width + 64, size.m_Height + 48);
        Frames(2);
        EXPECT_EQ(Covered(), "") << "after a resize";
        if (Tip() != nullptr)
            Tip()->CloseNow();
        Frames(2);
    }
}

}  // namespace
