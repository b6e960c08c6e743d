// A click or a tap that the tutorial hint takes, while a ride is being placed, never reaches the
// park under it: nothing is built and the ghost stays where it stood. Nor does the second click
// of a double click that dismissed it, which comes after the hint's quick fade.
#include "engine/DataObjectAnimSet.h"
#include "gui/GUIFrameView.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/frontend/LoTutorialHint.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"

namespace {

class RideConstructionHint : public RideConstructionHarness {
public:
    RideConstructionHint() { m_Options.m_Gl = true; }
    void SetUp() override {
        RideConstructionHarness::SetUp();
        // The hint's fades as the game's animations have them.
        AddFade("HintOutAnim", 0.4f);
        AddFade("HintOutFastAnim", 0.12f);
    }
    void AddFade(const char* name, float seconds) {
        HXObjectAnim* anim = Resources().m_Anims.AddAnim(name, 0);
        ASSERT_NE(anim, nullptr);
        HXObjectAnimState* start = anim->AddState(TWEEN_LINEAR, 0.0f);
        start->m_SetMask = ANIM_SET_ALPHA;
        start->m_Alpha = 1.0f;
        anim->AddState(TWEEN_LINEAR, seconds)->m_Alpha = 0.0f;
    }
    LoTutorialHint* Hint() const { return static_cast<LoTutorialHint*>(FindLayout(LAYOUT_TUTORIAL_HINT)); }
    // A flat ride's tool with its ghost on the free land, by the pointer's hover or a finger's tap;
    // the ride's index.
    int PlacedFlatRide(bool pointer) {
        PointerMode(pointer);
        NewRide(FLAT_TYPE);
        const MthVector2 p = TilePoint(FREE_X, FREE_Y);
        if (pointer) {
            MoveMouse(p.x + 2.0f, p.y);
            Frames(2);
            MoveMouse(p.x, p.y);
            Frames(2);
        } else {
            TapAt(p);
        }
        EXPECT_TRUE(Tool()->IsPlaced()) << Record().m_MessageText;
        return Tool()->GetRide();
    }
    void EndTool() {
        g_HudGame->CloseRideTool();
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Layouts()->CloseLayoutsOfType(LAYOUT_TUTORIAL_HINT);
        Frames(3);
        ASSERT_EQ(Tool(), nullptr);
    }
    // Hint 12 (the placing hint) shown, past the seconds in which it ignores a tap.
    LoTutorialHint* ShowHint() {
        m_Session->SetTutorialHints(true);
        m_Session->ResetTutorialHintsSeen();
        g_HudTutorialManager->ShowHint(12);
        Wait(LoTutorialHint::TAP_SECONDS + 0.5f);
        return Hint();
    }
};

TEST_F(RideConstructionHint, AClickOnTheHintBuildsNothing) {
    enum class Way { Mouse, QuickMouse, EngineClick, Tap };
    struct Case {
        const char* m_Id;
        Way m_Way;
    };
    const Case cases[] = {
        {"TutorialHintPanel", Way::Mouse},       {"TutorialHintPanel", Way::QuickMouse},
        {"TutorialHintPanel", Way::EngineClick}, {"TutorialHintPanel", Way::Tap},
        {"TutorialHintHelp", Way::Mouse},        {"TutorialHintHelp", Way::Tap},
        {"TutorialHintHelpText", Way::Mouse},    {"TutorialHintHelpText", Way::Tap},
    };
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Id << " way " << int(c.m_Way));
        const bool pointer = c.m_Way != Way::Tap;
        const int ride = PlacedFlatRide(pointer);
        const int32_t cx = Tool()->GetCursorX(), cy = Tool()->GetCursorY();
        ASSERT_NE(ShowHint(), nullptr);
        GUIObject* w = Widget(c.m_Id);
        ASSERT_NE(w, nullptr);
        const MthVector2 at = Centre(w);
        switch (c.m_Way) {
        case Way::Mouse: MousePressRelease(at, at); break;
        case Way::QuickMouse: MousePressRelease(at, at, true); break;
        case Way::EngineClick: Click(c.m_Id); break;
        case Way::Tap: TapAt(at); break;
        }
        // While the hint is there the pointer over it moves no ghost either.
        ASSERT_NE(Hint(), nullptr);
        EXPECT_EQ(Tool()->GetCursorX(), cx);
        EXPECT_EQ(Tool()->GetCursorY(), cy);
        // A second click at once, while the dismissed hint fades, is the hint's too.
        if (pointer)
            MousePressRelease(at, at, true);
        EXPECT_EQ(TrackElementsOf(ride), 0);
        Frames(30);
        EXPECT_EQ(TrackElementsOf(ride), 0);
        EndTool();
    }
}

TEST_F(RideConstructionHint, TheSecondClickOfADoubleClickThatDismissedTheHintBuildsNothing) {
    PlayPark();
    for (const float gap : {0.15f, 0.3f, 0.45f}) {
        for (const bool pointer : {true, false}) {
            SCOPED_TRACE(testing::Message() << (pointer ? "mouse" : "finger") << ", " << gap << " s apart");
            const int ride = PlacedFlatRide(pointer);
            ASSERT_NE(ShowHint(), nullptr);
            const MthVector2 at = Centre(Widget("TutorialHintPanel"));
            if (pointer)
                MousePressRelease(at, at, true);
            else
                TapAt(at);
            Wait(gap);
            if (pointer)
                MousePressRelease(at, at, true);
            else
                TapAt(at);
            Frames(2);
            EXPECT_EQ(TrackElementsOf(ride), 0);
            // The hint goes once a double click's time is over.
            Wait(0.6f);
            EXPECT_EQ(Hint(), nullptr);
            EndTool();
        }
    }
}

// At 800 x 600 the construction window at the top left reaches down into the hint's usual place
// with its body, below the handle it hangs from: the hint stands beside all of it, not only
// beside its title.
TEST_F(RideConstructionHint, AtEightHundredBySixHundredTheHintStandsBesideTheWholeConstructionWindow) {
    HudHarnessOptions options = m_Options;
    options.m_ScreenWidth = 800;
    options.m_ScreenHeight = 600;
    Restart(options);
    AddFade("HintOutFastAnim", 0.12f);
    // The hint grows in as the game's does: an animation that holds the panel where it began.
    HXObjectAnim* in = Resources().m_Anims.AddAnim("TutorialHintInAnim", 0);
    ASSERT_NE(in, nullptr);
    HXObjectAnimState* start = in->AddState(TWEEN_LINEAR, 0.0f);
    start->m_SetMask = ANIM_SET_ALPHA | ANIM_SET_SCALE;
    start->m_Alpha = 0.0f;
    start->m_Scale[0] = start->m_Scale[1] = 0.6f;
    HXObjectAnimState* end = in->AddState(TWEEN_LINEAR, 0.25f);
    end->m_Alpha = 1.0f;
    end->m_Scale[0] = end->m_Scale[1] = 1.0f;
    PlayPark();
    PointerMode(true);
    // The window's own hint, opened with the window, before the window is laid out.
    m_Session->SetTutorialHints(true);
    m_Session->ResetTutorialHintsSeen();
    NewRide(FLAT_TYPE);
    Wait(1.0f);
    LoTutorialHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    Gui()->RefreshAllLayouts(true);
    MthVector2 min{0, 0}, max{0, 0};
    hint->GetPanel()->GetClipBounds(&min, &max);
    int drawn = 0;
    const auto apart = [&](GUIObject* w, const auto& self) -> void {
        if (w == nullptr || !w->GetCanDraw())
            return;
        MthVector2 a{0, 0}, b{0, 0};
        w->GetClipBounds(&a, &b);
        if (b.x > a.x && b.y > a.y) {
            ++drawn;
            EXPECT_TRUE(b.x <= min.x || max.x <= a.x || b.y <= min.y || max.y <= a.y)
                << "the hint covers " << w->GetId() << " at " << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
        for (GUIObject* child = w->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            self(child, self);
    };
    apart(Window()->GetRoot(), apart);
    EXPECT_GT(drawn, 10);
    EXPECT_GE(hint->GetSpot().m_Width, LO_HINT_MIN_WIDTH);
    SavePng(std::string(PW_TEST_BINARY_DIR) + "/RideConstructionHintGl_800x600.png");
}

}  // namespace
