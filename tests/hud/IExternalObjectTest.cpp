// The callback interface as the engine drives it: defaults that do nothing, touches that reach
// the widget manager with or without a touch handler, the last position of a cancelled touch,
// an object leaving the update list from its own update, and keys and mouse reaching the
// touch handler while the key-down table follows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIManager.h"
#include "hud/IExternalObject.h"
#include "tests/support/FakeEngine.h"

namespace {

// Overrides nothing.
struct Bare : IExternalObject {};

// Turns the callbacks it overrides into text lines, so a test can compare order and arguments in
// one go. Touch begin and move are not overridden and leave no line. Both pointers must be set
// before the engine calls it, which the fixture's SetUp does.
struct Recorder : IExternalObject {
    std::vector<std::string>* m_Out = nullptr;
    FakeEngine* m_Engine = nullptr;
    // Starts false, so it also stays false when the ended callback never comes.
    bool m_EndedSlotFree = false;

    void Say(const std::string& line) { m_Out->push_back(line); }
    void OnTouchEnded(int index, const MthVector2& p) override {
        // Sampled inside the callback, because a check made after the removal returns could not
        // tell whether the slot was freed before or after the handler ran.
        m_EndedSlotFree = !m_Engine->IsTouchSlotInUse(index);
        Say("ended " + std::to_string(index) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    void OnInputPressed(int key, int modifiers) override {
        // The key table is read during the callback, so the line records whether the engine
        // updated it first: a press reads "down 1" and a release "down 0".
        Say("pressed " + std::to_string(key) + " " + std::to_string(modifiers) + " down " +
            std::to_string(m_Engine->IsKeyDown(key)));
    }
    void OnInputReleased(int key, int modifiers) override {
        Say("released " + std::to_string(key) + " " + std::to_string(modifiers) + " down " +
            std::to_string(m_Engine->IsKeyDown(key)));
    }
    void OnMouseWheel(float dx, float dy) override {
        Say("wheel " + std::to_string(int(dx)) + "," + std::to_string(int(dy)));
    }
    void OnMouseButtonDown(int button) override { Say("button down " + std::to_string(button)); }
    void OnMouseButtonUp() override { Say("button up"); }
};

// Updated through the engine's list; one of them deletes itself on its second update.
struct Updater : IExternalObject {
    std::vector<std::string>* m_Out = nullptr;
    FakeEngine* m_Engine = nullptr;
    std::string m_Name;
    bool m_DeleteSelf = false;
    int m_Updates = 0;

    // The name is recorded before any deletion, so the object's last update still shows in the
    // list.
    bool Update(float) override {
        m_Out->push_back(m_Name);
        // The counter only advances for the object marked to delete itself, as the left side is
        // tested first.
        if (m_DeleteSelf && ++m_Updates == 2) {
            // Leaving the list has to come before the delete, or the engine would keep a pointer
            // to freed memory. After the delete no member may be touched; the return below uses a
            // constant only. Objects of this type marked for deletion must come from new.
            m_Engine->RemoveExternalObject(this);
            delete this;
        }
        return false;
    }
};

// Gives each test a fresh engine and a wired recorder. The recorder is not registered here; a test
// that wants it sets it as the touch handler. TearDown deletes the engine before the members are
// destroyed, so the recorder outlives the engine that may still point to it.
class ExternalObject : public testing::Test {
protected:
    void SetUp() override {
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new FakeEngine(&config);
        m_Engine->Init();
        m_Recorder.m_Out = &m_Lines;
        m_Recorder.m_Engine = m_Engine;
    }
    void TearDown() override { delete m_Engine; }

    FakeEngine* m_Engine = nullptr;
    std::vector<std::string> m_Lines;
    Recorder m_Recorder;
};

}  // namespace

// One object takes all three handler roles and a place in the update list, then every kind of
// event is sent through the engine. The event part passes by simply running to the end; the
// expectations cover the default return values.
TEST_F(ExternalObject, AnObjectThatOverridesNothingHearsEverythingAndAnswersTheDefaults) {
    Bare bare;
    m_Engine->SetExternalTouchHandler(&bare);
    m_Engine->SetExternalUIHandler(&bare);
    m_Engine->SetExternalSystemHandler(&bare);
    m_Engine->AddExternalObject(&bare);
    const MthVector2 p{10, 10}, q{20, 20};
    // The slot the engine returns is the one to use for the move and the removal.
    const int slot = m_Engine->TouchAddPosition(&p, -1);
    m_Engine->TouchMovePosition(slot, &q);
    m_Engine->TouchRemovePosition(slot);
    m_Engine->KeyPressed(65, 0);
    m_Engine->KeyReleased(65, 0);
    m_Engine->MouseWheel(0, 1);
    m_Engine->MouseButtonDown(1);
    m_Engine->MouseButtonUp();
    m_Engine->NotifyEmailResult(1);
    m_Engine->NotifyImageSaved(0);
    m_Engine->Update(1.0f / 60.0f);
    EXPECT_TRUE(bare.IsHandledCode(0));
    EXPECT_TRUE(bare.IsHandledCode(4));
    EXPECT_EQ(bare.ReservedL(), 0);
    EXPECT_TRUE(bare.ReservedN());
    EXPECT_EQ(bare.GetGameInterface(), nullptr);
    // The object lives on the stack and dies before TearDown deletes the engine, so it is taken
    // out of the list and all three roles first.
    m_Engine->RemoveExternalObject(&bare);
    m_Engine->ClearExternalTouchHandler();
    m_Engine->ClearExternalUIHandler();
    m_Engine->ClearExternalSystemHandler();
}

TEST_F(ExternalObject, TouchesReachTheWidgetManagerWithoutATouchHandler) {
    ASSERT_EQ(m_Engine->GetExternalTouchHandler(), nullptr);
    const MthVector2 p{30, 40};
    const int slot = m_Engine->TouchAddPosition(&p, 2);
    ASSERT_EQ(slot, 2);
    // No engine update runs between the calls, so the widget manager's record must change within
    // the touch call itself.
    EXPECT_TRUE(m_Engine->GetGUIManager()->GetTouchRecord(2).HasBegan());
    m_Engine->TouchRemovePosition(2);
    EXPECT_TRUE(m_Engine->GetGUIManager()->GetTouchRecord(2).HasEnded());
}

TEST_F(ExternalObject, ACancelledTouchEndsAtItsLastPositionWithItsSlotAlreadyFree) {
    m_Engine->SetExternalTouchHandler(&m_Recorder);
    const MthVector2 p{5, 6}, q{50, 60};
    const int slot = m_Engine->TouchAddPosition(&p, 4);
    // The removal takes no position, so the 50,60 reported at the end can only be the one stored
    // by this move.
    m_Engine->TouchMovePosition(slot, &q);
    // The platform's cancel removes the touch as an end does.
    m_Engine->TouchRemovePosition(slot);
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"ended 4 50,60"}));
    EXPECT_TRUE(m_Recorder.m_EndedSlotFree);
    const MthVector2 again{1, 1};
    // The freed slot can be taken again under the same number.
    EXPECT_EQ(m_Engine->TouchAddPosition(&again, 4), 4);
    m_Engine->ClearExternalTouchHandler();
}

TEST_F(ExternalObject, AnObjectDeletedInItsOwnUpdateLeavesTheListWalkable) {
    auto* first = new Updater;
    auto* second = new Updater;
    auto* third = new Updater;
    int n = 0;
    for (Updater* u : {first, second, third}) {
        u->m_Out = &m_Lines;
        u->m_Engine = m_Engine;
        // Names the objects a, b and c in the order they are added, which is also the order the
        // updates are expected in.
        u->m_Name = std::string(1, char('a' + n++));
        m_Engine->AddExternalObject(u);
    }
    // The middle object is chosen so that the walk has a neighbour on both sides when it goes.
    second->m_DeleteSelf = true;
    m_Engine->Update(0.01f);
    m_Engine->Update(0.01f);
    m_Engine->Update(0.01f);
    // Three rounds: a b c, a b c, a c. The "c" of the second round shows that the walk continued
    // past the object deleted during it, and the third round has no "b".
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "c"}));
    // The second object has already deleted itself, so only the other two are taken off the list
    // and freed here.
    m_Engine->RemoveExternalObject(first);
    m_Engine->RemoveExternalObject(third);
    delete first;
    delete third;
}

TEST_F(ExternalObject, KeysAndTheMouseReachTheTouchHandlerAndTheKeyTableFollows) {
    m_Engine->SetExternalTouchHandler(&m_Recorder);
    m_Engine->KeyPressed(16, 0);
    // Key 65 is sent with modifier value 16, which must reach the handler unchanged.
    m_Engine->KeyPressed(65, 16);
    EXPECT_TRUE(m_Engine->IsKeyDown(16));
    m_Engine->KeyReleased(65, 16);
    m_Engine->MouseWheel(0, -1);
    m_Engine->MouseButtonDown(1);
    m_Engine->MouseButtonUp();
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"pressed 16 0 down 1", "pressed 65 16 down 1", "released 65 16 down 0",
                                                 "wheel 0,-1", "button down 1", "button up"}));
    // Releasing 65 leaves 16 down: each key is tracked by itself until ReleaseAllKeys clears what
    // remains.
    EXPECT_TRUE(m_Engine->IsKeyDown(16));
    EXPECT_FALSE(m_Engine->IsKeyDown(65));
    m_Engine->ReleaseAllKeys();
    EXPECT_FALSE(m_Engine->IsKeyDown(16));

    // Codes outside the table still reach the handler, and are never down.
    m_Lines.clear();
    // The recorder asks IsKeyDown about these codes during the callback as well, so the lookup has
    // to cope with 300 and -1 there too.
    m_Engine->KeyPressed(300, 0);
    m_Engine->KeyPressed(-1, 0);
    EXPECT_EQ(m_Lines.size(), 2u);
    EXPECT_FALSE(m_Engine->IsKeyDown(300));
    EXPECT_FALSE(m_Engine->IsKeyDown(-1));

    // Without a handler the table still follows.
    m_Engine->ClearExternalTouchHandler();
    // Press and release are both checked, since the table must follow each of them with no handler
    // set.
    m_Engine->KeyPressed(17, 0);
    EXPECT_TRUE(m_Engine->IsKeyDown(17));
    m_Engine->KeyReleased(17, 0);
    EXPECT_FALSE(m_Engine->IsKeyDown(17));
}
