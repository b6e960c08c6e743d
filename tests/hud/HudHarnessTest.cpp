// The harness itself: a tap reaches a stub's button through the engine and the UI role, time
// runs in whole frames, the widget dump lists what a screen built, HUD events and typed text
// are read back, a touch script can listen without cutting the HUD off, and the test park
// builds under the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gui/GUIButton.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "tests/support/HudHarness.h"
#include "tests/support/TouchScript.h"

namespace {

constexpr int STUB = LAYOUT_PAUSE;

// Keeps the order in which the stub recorded the events, so a caller can tell a release after a
// press from one before it. A widget that sent nothing gives an empty list.
std::vector<int> events_of(const StubLayout& stub, const GUIObject* widget) {
    std::vector<int> types;
    for (const auto& event : stub.m_Events)
        if (event.first == widget)
            types.push_back(event.second);
    return types;
}

}  // namespace

TEST_F(HudHarness, ATapPressesAndReleasesAStubButtonThroughTheUIRole) {
    Stub(STUB);
    auto* stub = static_cast<StubLayout*>(Layouts()->OpenLayout(STUB, false));
    ASSERT_NE(stub, nullptr);
    ASSERT_TRUE(Tap("StubButton"));
    const std::vector<int> types = events_of(*stub, stub->GetButton());
    const auto press = std::find(types.begin(), types.end(), GUI_EVENT_PRESS);
    ASSERT_NE(press, types.end());
    // The search starts at the press just found, so a release recorded earlier does not satisfy
    // it.
    EXPECT_NE(std::find(press, types.end(), GUI_EVENT_RELEASE), types.end());
    EXPECT_EQ(Engine()->GetTouchCount(), 0);
    EXPECT_EQ(Widget("StubButton"), stub->GetButton());
    EXPECT_EQ(Widget("Nowhere"), nullptr);
}

TEST_F(HudHarness, TimeRunsInWholeFramesAndAnOpeningFadeTakesEighteen) {
    StubLayoutShape window;
    window.m_Window = true;
    Stub(STUB, window);
    auto* stub = static_cast<StubLayout*>(Layouts()->OpenLayout(STUB, true));
    ASSERT_NE(stub, nullptr);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_OPENING);
    const int start = FrameCount();
    // Seventeen frames must leave the fade running and the eighteenth must end it, which pins its
    // length from both sides.
    Frames(17);
    EXPECT_TRUE(stub->GetRoot()->IsObjectAnimPlaying());
    Frames(1);
    EXPECT_FALSE(stub->GetRoot()->IsObjectAnimPlaying());
    EXPECT_FLOAT_EQ(stub->GetRoot()->GetMasterAlpha(), 1.0f);
    // The screen sees the end at its next update.
    Frames(1);
    EXPECT_EQ(stub->GetAnimState(), HUD_ANIM_IDLE);
    Wait(HudHarnessResources::ANIM_SECONDS);
    // 17 + 1 + 1 frames were run by hand and waiting ANIM_SECONDS adds 18 more, so the count rises
    // by 37.
    EXPECT_EQ(FrameCount() - start, 19 + 18);
}

TEST_F(HudHarness, TheDumpListsEachWidgetWithItsLayerIdAndRectangle) {
    StubLayoutShape shape;
    shape.m_Layer = 3;
    Stub(STUB, shape);
    ASSERT_NE(Layouts()->OpenLayout(STUB, false), nullptr);
    Frames(1);
    const std::string dump = DumpWidgets();
    // 100 x 60 at UI scale 2 around (512, 384).
    EXPECT_NE(dump.find("L3 S0 GUIView \"Stub\" [412,324 612,444] drawn a=1.00"), std::string::npos) << dump;
    // The button is the middle half of the 200 x 120 panel: 512 - 50 to 512 + 50 across, 384 - 30
    // to 384 + 30 down.
    EXPECT_NE(dump.find("L3 S1 GUIButton \"StubButton\" [462,354 562,414] drawn"), std::string::npos) << dump;
    EXPECT_FALSE(Draws().empty());
    Layouts()->SetVisibleAll(false);
    // No frame runs between hiding and this dump, so the new state must show at once; the
    // rectangle stays as it was.
    EXPECT_NE(DumpWidgets().find("\"StubButton\" [462,354 562,414] hidden"), std::string::npos);
}

TEST_F(HudHarness, HudEventsAndTypedTextAreReadBack) {
    ListenForHudEvents();
    Type("ParkName", "Funland");
    // Typed text waits for a frame: nothing is reported until the next one has run.
    EXPECT_TRUE(HudEvents().empty());
    Frames(1);
    ASSERT_EQ(HudEvents().size(), 1u);
    EXPECT_EQ(HudEvents()[0].m_Kind, HUD_EVENT_KEYBOARD_TEXT);
    EXPECT_EQ(HudEvents()[0].m_Name, "ParkName");
    EXPECT_EQ(HudEvents()[0].m_Text, "Funland");
}

TEST_F(HudHarness, ATouchScriptCanListenAndGivesTheEngineItsHandlerBack) {
    Stub(STUB);
    auto* stub = static_cast<StubLayout*>(Layouts()->OpenLayout(STUB, false));
    ASSERT_NE(stub, nullptr);
    Frames(1);
    const MthVector2 at = Centre(stub->GetButton());
    {
        // The script has its own block so that it is destroyed before the tap below, which must
        // then reach the stub without it.
        TouchScript script(Engine(), FRAME, true);
        script.Run({touch_begin(0, at.x, at.y), touch_frame(), touch_end(0), touch_frame()});
        // Both listeners must hold the same events in the same order; the next check keeps two
        // empty lists from passing as equal.
        EXPECT_EQ(script.Types(stub->GetButton()), events_of(*stub, stub->GetButton()));
        EXPECT_FALSE(script.Types(stub->GetButton()).empty());
    }
    // Drops the script's own release, so the one found below can only come from the tap.
    stub->m_Events.clear();
    ASSERT_TRUE(Tap("StubButton"));
    const std::vector<int> after = events_of(*stub, stub->GetButton());
    EXPECT_NE(std::find(after.begin(), after.end(), GUI_EVENT_RELEASE), after.end());
}

TEST_F(HudHarness, TheTestParkBuildsUnderTheHud) {
    ASSERT_TRUE(BuildTestPark());
    Frames(2);
    EXPECT_EQ(Logs().Count("HudLayoutManager"), 0);
}
